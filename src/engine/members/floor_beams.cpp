// The floor beam page: its data file, sheet and report over the shared beam page.
#include "members/floor_beams.h"

#include "files/member_file.h"

namespace ritora {

namespace {

// Sets up the floor beam page on top of BeamPage, adding floor loads to the roof and wall loads.
// The constructor declares the side panel, the output lines and the file lines. Each output line
// is a small function that reads the cells when called, and conditions such as the shear check or
// the chosen notch decide whether it applies.
const BeamPageShape kShape{.dialog = floorBeamDialogShape(), .limitRow = 7, .ordered = true};

} // namespace

FloorBeamPage::FloorBeamPage(Program& program, const PageEntry& entry) : BeamPage(program, entry, kShape) {
    declareSidePanel();
    declareOutputTexts();

    declareFile([this](FileKind& k) { addFileLines(k); });
}

std::string FloorBeamPage::roofStripText() const {
    if (text("roofLong").empty())
        return {};
    return "屋根:長期 " + text("roofLong") + "N/㎝、積雪短期 " + text("roofSnowShort") + "N/㎝、積雪長期 " +
           text("roofSnowLong") + "N/㎝";
}

// Gives an empty text for a blank cell, without the lead, so unlessEmpty can tell that there is no
// load. The wall, floor bending and floor deflection lines share it.
std::string FloorBeamPage::uniformText(const char* lead, const char* cell) const {
    if (text(cell).empty())
        return {};
    return lead + text(cell) + "N/㎝";
}

void FloorBeamPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        const auto shear = [this] { return shearChecked(); };
        // Makes a condition for one line of the notch list. The index is captured by value, as the
        // returned function outlives this call, and the cell is read each time the condition is
        // asked.
        const auto notchIs = [this](int index) {
            return [this, index] { return cell("notch").index() == index; };
        };
        o.both("oh1", [this] { return "○床梁・胴差：" + text("location"); });
        o.empty();
        o.both("oh2", [this] { return captioned("species", " "); });
        o.both("oh3", [this] { return strengthText(); }).indented("  ");
        o.both("oh4", [this] { return sizeText(false); }).indented("  ");
        // The report gives each reduction a line of its own.
        o.sheet([this] { return notchText(); }).indented("  ").unlessEmpty();
        // The same text is offered under three names, and the notch index picks one: index 1 fills
        // oh6 and leaves oh5 and oh7 out.
        o.report("oh5", [this] { return notchText(); }).when(notchIs(0));
        o.report("oh6", [this] { return notchText(); }).when(notchIs(1));
        o.report("oh7", [this] { return notchText(); }).when(notchIs(2));
        o.both("oh8", [this] { return jointText(); }).indented("  ").when(shear);
        o.sheet([this] { return "Z=" + text("z") + "cm3、I=" + text("i") + "cm4、Ae=" + text("ae") + "c㎡"; })
            .indented("  ")
            .when(shear);
        o.both("oh9", [this] { return zText(); }).indented("  ");
        o.both("oh10", [this] { return iText(); }).indented("  ");
        o.both("oh11", [this] { return aeText(); }).indented("  ").when(shear);
        o.empty();
        o.sheet(" 荷重");
        o.sheet("  屋根");
        for (std::size_t k = 0; k < 3; ++k)
            o.both("oh" + std::to_string(12 + k), [this, k] { return unitLoadTexts()[k]; });
        o.sheet("  床");
        o.both("oh15", [this] { return floorUnitText("・曲げ用：", "floorBend"); });
        o.both("oh16", [this] { return floorUnitText("・たわみ用：", "floorDefl"); });
        o.both("oh17", [this] { return "壁：" + wallUnitText(); }).indented("  ");
        // Six slots in two kinds: 1 to 3 come from slotText and 4 to 6 from floorSlotText, under
        // the names oh18 to oh23. Slot 4, for example, is oh21.
        for (int i = 1; i <= 6; ++i)
            o.both("oh" + std::to_string(17 + i),
                   [this, i] { return i <= 3 ? slotText(i) : floorSlotText(i); })
                .indented("  ")
                .unlessEmpty(std::to_string(i) + ": -");
        o.both("oh24", [this] { return roofStripText(); }).indented("  ").unlessEmpty("屋根: -");
        o.both("oh25", [this] { return uniformText("壁: ", "wallLong"); })
            .indented("  ")
            .unlessEmpty("壁: -");
        // The wording depends on the output: the sheet names the floor in front of the bending
        // load, while the report prints the shorter lead.
        o.both("oh26",
               [this](Output out) {
                   return uniformText(out == Output::Sheet ? "床 曲げ: " : "曲げ: ", "floorBendLong");
               })
            .indented("  ")
            .unlessEmpty("曲げ: -");
        o.both("oh27", [this] { return uniformText("床 たわみ: ", "floorDeflLong"); })
            .indented("  ")
            .unlessEmpty("床 たわみ: -");
        o.empty();
        // The snow short-term shear allowance and the long-term shear have no leading "・" here.
        declareResultOutputs(o, "oh", 28, {.snowShortShearAllowanceDot = false, .longShear = "長期："});
    });
}

std::optional<ReportRequest> FloorBeamPage::composeReport() {
    return composeOutputs("report8");
}

} // namespace ritora
