// The roof beam page: its data file, sheet and report over the shared beam page.
#include "members/roof_beams.h"

#include "files/member_file.h"
#include "sheets/sheet.h"

namespace ritora {

namespace {

const BeamPageShape kShape{roofBeamDialogShape(), 5, true, false};

} // namespace

RoofBeamPage::RoofBeamPage(Program& program, const PageEntry& entry) : BeamPage(program, entry, kShape) {
    add(CellKind::Display, "sidePanel").setCaption("サイドパネル");
    declareSidePanel();

    declareFile([this](FileKind& k) {
        addBasicInputLines(k);
        // The page had five slots once: the sixth and seventh share line 35 with slot 5's
        // snow long-term load.
        for (const char* load : {"Distance", "Long", "SnowShort"})
            for (int i = 1; i <= 5; ++i)
                addTexts(k, {LoadDialog::slotName(i) + load});
        for (int i = 1; i <= 4; ++i)
            addTexts(k, {LoadDialog::slotName(i) + "SnowLong"});
        addList(k,
                {"slot5SnowLong", "slot6Distance", "slot6Long", "slot6SnowShort", "slot6SnowLong",
                 "slot7Distance", "slot7Long", "slot7SnowShort", "slot7SnowLong"},
                "slot5SnowLong");
        addAllowanceLines(k);
        for (const BendingRow* row : m_bend)
            addRow(k, *row);
        for (const DeflectionRow* row : m_defl)
            addRow(k, *row);
        addTexts(k, {"sidePanel"});
        addRow(k, *m_shear[0]);
        addTexts(k, {"ae"});
        addRow(k, *m_shear[1]);
        addRow(k, *m_shear[2]);
        addTexts(k, {"location"});
        addColours(k, verdictCells());

        const std::string d = std::string(dialog().name()) + ".";
        addUnitLoadLines(k);
        for (int i = 1; i <= 4; ++i)
            for (const auto& name : dialog().row<DialogSlot>(LoadDialog::slotName(i))->fileCells())
                addTexts(k, {d + name});
        for (const char* name : {"Distance", "Area", "Long", "SnowShort"})
            addTexts(k, {d + "slot5" + name});
        addList(k,
                {d + "slot5SnowLong", d + "slot6Distance", d + "slot6Area", d + "slot7Distance",
                 d + "slot7Area", d + "slot6Long", d + "slot6SnowShort", d + "slot6SnowLong", d + "slot7Long",
                 d + "slot7SnowShort", d + "slot7SnowLong"},
                d + "slot5SnowLong");
    });
}

void RoofBeamPage::writeSheet() {
    const bool shear = shearChecked();
    const bool roundLog = text("height").empty();
    SheetWriter w(program());
    w.line("○小屋梁：" + text("location"));
    w.empty();
    w.line("樹種 " + text("species"));
    w.line("  " + strengthText());
    w.line("  " + sizeText(roundLog));
    if (const std::string notch = notchText(); !notch.empty())
        w.line("  " + notch);
    if (shear)
        w.line("  " + jointText());
    w.line("  " + zText());
    w.line("  " + iText());
    if (shear)
        w.line("  " + (roundLog ? roundLogAeText() : aeText()));
    w.empty();
    w.line(" 荷重");
    for (const auto& line : unitLoadTexts())
        w.line(line);
    w.empty();
    for (int i = 1; i <= 7; ++i)
        if (const std::string slot = slotText(i); !slot.empty())
            w.line("  " + slot);
    w.empty();
    writeResultLines(w, "・積雪時長期曲げ：SLfb=1.1/3×1.3×");
}

std::optional<ReportRequest> RoofBeamPage::composeReport() {
    const bool shear = shearChecked();
    const bool roundLog = text("height").empty();
    auto onlyWithShear = [shear](std::string line) { return shear ? line : std::string(); };
    ReportRequest r{"report6", {}};
    auto p = [&r](std::string name, std::string value) {
        r.parameters.emplace_back(std::move(name), std::move(value));
    };
    p("of1", "○小屋梁：" + text("location"));
    p("of2", "樹種 " + text("species"));
    p("of3", strengthText());
    p("of4", sizeText(roundLog));
    p("of5", notchText());
    p("of6", onlyWithShear(jointText()));
    p("of7", zText());
    p("of8", iText());
    p("of9", onlyWithShear(roundLog ? " " + roundLogAeText() : aeText()));
    const auto units = unitLoadTexts();
    p("of10", units[0]);
    p("of11", units[1]);
    p("of12", units[2]);
    for (int i = 1; i <= 7; ++i) {
        std::string slot = slotText(i);
        if (slot.empty())
            slot = i == 1 ? "1: -" : std::to_string(i) + ":距離 -";
        p("of" + std::to_string(12 + i), slot);
    }
    // The snow long-term moment line has no leading "・" on this report.
    addResultParameters(r, "of", 20, {.snowLongBending = "積雪時長期："});
    return r;
}

} // namespace ritora
