// The floor beam page: its data file, sheet and report over the shared beam page.
#include "members/floor_beams.h"

#include "files/member_file.h"
#include "sheets/sheet.h"

namespace ritora {

namespace {

const BeamPageShape kShape{.dialog = floorBeamDialogShape(), .limitRow = 7, .ordered = true};

} // namespace

FloorBeamPage::FloorBeamPage(Program& program, const PageEntry& entry) : BeamPage(program, entry, kShape) {
    declareSidePanel();

    declareFile([this](FileKind& k) {
        addBasicInputLines(k);
        addSlotLoadLines(k);
        addAllowanceLines(k);
        addResultRowLines(k, true);
        addLocationLines(k);
        addDialogLines(k, dialog().shape().roofSlots);
        // The floor point loads came last to the file: the page's after the dialog's.
        for (int i = dialog().shape().roofSlots + 1; i <= dialog().slotCount(); ++i)
            for (const char* name : {"Distance", "Bend", "Defl"})
                addTexts(k, {LoadDialog::slotName(i) + name});
    });
}

std::string FloorBeamPage::roofStripText() const {
    if (text("roofLong").empty())
        return {};
    return "屋根:長期 " + text("roofLong") + "N/㎝、積雪短期 " + text("roofSnowShort") + "N/㎝、積雪長期 " +
           text("roofSnowLong") + "N/㎝";
}

std::string FloorBeamPage::uniformText(const char* lead, const char* cell) const {
    if (text(cell).empty())
        return {};
    return lead + text(cell) + "N/㎝";
}

void FloorBeamPage::writeSheet() {
    const bool shear = shearChecked();
    SheetWriter w(program());
    w.line("○床梁・胴差：" + text("location"));
    w.empty();
    w.line("樹種 " + text("species"));
    w.line("  " + strengthText());
    w.line("  " + sizeText(false));
    if (const std::string notch = notchText(); !notch.empty())
        w.line("  " + notch);
    if (shear) {
        w.line("  " + jointText());
        w.line("  Z=" + text("z") + "cm3、I=" + text("i") + "cm4、Ae=" + text("ae") + "c㎡");
    }
    w.line("  " + zText());
    w.line("  " + iText());
    if (shear)
        w.line("  " + aeText());
    w.empty();
    w.line(" 荷重");
    w.line("  屋根");
    for (const auto& line : unitLoadTexts())
        w.line(line);
    w.line("  床");
    w.line(floorUnitText("・曲げ用：", "floorBend"));
    w.line(floorUnitText("・たわみ用：", "floorDefl"));
    w.line("  壁：" + wallUnitText());
    for (int i = 1; i <= 3; ++i)
        if (const std::string slot = slotText(i); !slot.empty())
            w.line("  " + slot);
    for (int i = 4; i <= 6; ++i)
        if (const std::string slot = floorSlotText(i); !slot.empty())
            w.line("  " + slot);
    for (const std::string& strip :
         {roofStripText(), uniformText("壁: ", "wallLong"), uniformText("床 曲げ: ", "floorBendLong"),
          uniformText("床 たわみ: ", "floorDeflLong")})
        if (!strip.empty())
            w.line("  " + strip);
    w.empty();
    writeResultLines(w, "・積雪時長期曲げ：SLfb=1.1/3×1.3×");
}

std::optional<ReportRequest> FloorBeamPage::composeReport() {
    const bool shear = shearChecked();
    const int notch = cell("notch").index();
    auto onlyWithShear = [shear](std::string line) { return shear ? line : std::string(); };
    ReportRequest r{"report8", {}};
    auto p = [&r](std::string name, std::string value) {
        r.parameters.emplace_back(std::move(name), std::move(value));
    };
    p("oh1", "○床梁・胴差：" + text("location"));
    p("oh2", "樹種 " + text("species"));
    p("oh3", strengthText());
    p("oh4", sizeText(false));
    p("oh5", notch == 0 ? "欠損低減なし" : "");
    p("oh6", notch == 1 ? "欠損低減 10%" : "");
    p("oh7", notch == 2 ? "欠損低減 20%" : "");
    p("oh8", onlyWithShear(jointText()));
    p("oh9", zText());
    p("oh10", iText());
    p("oh11", onlyWithShear(aeText()));
    const auto units = unitLoadTexts();
    p("oh12", units[0]);
    p("oh13", units[1]);
    p("oh14", units[2]);
    p("oh15", floorUnitText("・曲げ用：", "floorBend"));
    p("oh16", floorUnitText("・たわみ用：", "floorDefl"));
    p("oh17", "壁：" + wallUnitText());
    for (int i = 1; i <= 6; ++i) {
        std::string slot = i <= 3 ? slotText(i) : floorSlotText(i);
        p("oh" + std::to_string(17 + i), slot.empty() ? std::to_string(i) + ": -" : slot);
    }
    const std::string roof = roofStripText();
    p("oh24", roof.empty() ? "屋根: -" : roof);
    const std::string wall = uniformText("壁: ", "wallLong");
    p("oh25", wall.empty() ? "壁: -" : wall);
    const std::string bend = uniformText("曲げ: ", "floorBendLong");
    p("oh26", bend.empty() ? "曲げ: -" : bend);
    const std::string defl = uniformText("床 たわみ: ", "floorDeflLong");
    p("oh27", defl.empty() ? "床 たわみ: -" : defl);
    // The snow short-term shear allowance and the long-term shear have no leading "・" here.
    addResultParameters(r, "oh", 28, {.snowShortShearAllowanceDot = false, .longShear = "長期："});
    return r;
}

} // namespace ritora
