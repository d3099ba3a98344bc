// The eaves girder page: its data file, sheet and report over the shared beam page.
#include "members/eaves_girders.h"

#include "files/member_file.h"
#include "sheets/sheet.h"

namespace ritora {

namespace {

const BeamPageShape kShape{.dialog = eavesGirderDialogShape(), .limitRow = 6};

} // namespace

EavesGirderPage::EavesGirderPage(Program& program, const PageEntry& entry)
    : BeamPage(program, entry, kShape) {
    declareSidePanel();

    declareFile([this](FileKind& k) {
        addBasicInputLines(k);
        addSlotLoadLines(k);
        addAllowanceLines(k);
        addResultRowLines(k, true);
        addLocationLines(k);
        addDialogLines(k, dialog().slotCount());
    });
}

std::string EavesGirderPage::roofStripText() const {
    if (text("roofLong").empty())
        return {};
    return "6:長期 " + text("roofLong") + "N/㎝、積雪短期 " + text("roofSnowShort") + "N/㎝、積雪長期 " +
           text("roofSnowLong") + "N/㎝";
}

std::string EavesGirderPage::wallStripText() const {
    if (text("wallLong").empty())
        return {};
    return "7:長期 " + text("wallLong") + "N/㎝、積雪短期 " + text("wallSnowShort") + "N/㎝、積雪長期 " +
           text("wallSnowLong") + "N/㎝";
}

void EavesGirderPage::writeSheet() {
    const bool shear = shearChecked();
    SheetWriter w(program());
    w.line("○軒桁：" + text("location"));
    w.empty();
    w.line("樹種 " + text("species"));
    w.line("  " + strengthText());
    w.line("  " + sizeText(false));
    if (const std::string notch = notchText(); !notch.empty())
        w.line("  " + notch);
    if (shear)
        w.line("  " + jointText());
    w.line("  " + zText());
    w.line("  " + iText());
    if (shear)
        w.line("  " + aeText());
    w.empty();
    w.line(" 荷重");
    for (const auto& line : unitLoadTexts())
        w.line(line);
    w.line("・壁：" + wallUnitText());
    w.empty();
    for (int i = 1; i <= 5; ++i)
        if (const std::string slot = slotText(i); !slot.empty())
            w.line("  " + slot);
    for (const std::string& strip : {roofStripText(), wallStripText()})
        if (!strip.empty())
            w.line("  " + strip);
    w.empty();
    writeResultLines(w, "・積雪時長期：SLfb=1.1/3×1.3×");
}

std::optional<ReportRequest> EavesGirderPage::composeReport() {
    const bool shear = shearChecked();
    auto onlyWithShear = [shear](std::string line) { return shear ? line : std::string(); };
    ReportRequest r{"report7", {}};
    auto p = [&r](std::string name, std::string value) {
        r.parameters.emplace_back(std::move(name), std::move(value));
    };
    p("og1", "○軒桁：" + text("location"));
    p("og2", "樹種 " + text("species"));
    p("og3", strengthText());
    p("og4", sizeText(false));
    p("og5", notchText());
    p("og6", onlyWithShear(jointText()));
    p("og7", zText());
    p("og8", iText());
    const auto units = unitLoadTexts();
    p("og9", units[0]);
    p("og10", units[1]);
    p("og11", units[2]);
    p("og12", "・壁：" + wallUnitText());
    for (int i = 1; i <= 5; ++i) {
        std::string slot = slotText(i);
        p("og" + std::to_string(12 + i), slot.empty() ? std::to_string(i) + ": -" : slot);
    }
    const std::string roof = roofStripText();
    const std::string wall = wallStripText();
    p("og18", roof.empty() ? "6: -" : roof);
    p("og19", wall.empty() ? "7: -" : wall);
    addResultParameters(r, "og", 20, {.snowLongAllowance = "・積雪時長期：SLfb=1.1/3×1.3×"});
    return r;
}

} // namespace ritora
