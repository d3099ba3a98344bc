// The eaves girder page: its data file, sheet and report over the shared beam page.
#include "members/eaves_girders.h"

#include "files/member_file.h"

namespace ritora {

namespace {

// Sets up the eaves girder page on top of BeamPage, which supplies the cells and most of the
// formula texts. The constructor adds the side panel, the sheet and report lines and the file
// lines. The page's own part is the choice and order of those lines and the two strip texts, built
// from the load cells when a line is asked for.
const BeamPageShape kShape{.dialog = eavesGirderDialogShape(), .limitRow = 6};

} // namespace

EavesGirderPage::EavesGirderPage(Program& program, const PageEntry& entry)
    : BeamPage(program, entry, kShape) {
    declareSidePanel();
    declareOutputTexts();

    declareFile([this](FileKind& k) { addFileLines(k); });
}

// A blank long-term cell stands for no roof load: the result is then empty, even if the snow cells
// hold something. The unlessEmpty on og18 relies on that.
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

void EavesGirderPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        const auto shear = [this] { return shearChecked(); };
        o.both("og1", [this] { return "○軒桁：" + text("location"); });
        o.empty();
        o.both("og2", [this] { return captioned("species", " "); });
        o.both("og3", [this] { return strengthText(); }).indented("  ");
        o.both("og4", [this] { return sizeText(false); }).indented("  ");
        o.both("og5", [this] { return notchText(); }).indented("  ").unlessEmpty();
        o.both("og6", [this] { return jointText(); }).indented("  ").when(shear);
        o.both("og7", [this] { return zText(); }).indented("  ");
        o.both("og8", [this] { return iText(); }).indented("  ");
        o.sheet([this] { return aeText(); }).indented("  ").when(shear);
        o.empty();
        o.sheet(" 荷重");
        // The names run on by arithmetic: og9 to og11 for the unit loads, og12 for the wall, og13
        // to og17 for the five slots, og18 and og19 for the strips, and the results from og20.
        // Adding a line in between means renumbering those after it.
        for (std::size_t k = 0; k < 3; ++k)
            o.both("og" + std::to_string(9 + k), [this, k] { return unitLoadTexts()[k]; });
        o.both("og12", [this] { return "・壁：" + wallUnitText(); });
        o.empty();
        for (int i = 1; i <= 5; ++i)
            o.both("og" + std::to_string(12 + i), [this, i] { return slotText(i); })
                .indented("  ")
                .unlessEmpty(std::to_string(i) + ": -");
        o.both("og18", [this] { return roofStripText(); }).indented("  ").unlessEmpty("6: -");
        o.both("og19", [this] { return wallStripText(); }).indented("  ").unlessEmpty("7: -");
        o.empty();
        declareResultOutputs(o, "og", 20, {.snowLongAllowance = "・積雪時長期：SLfb=1.1/3×1.3×"});
    });
}

std::optional<ReportRequest> EavesGirderPage::composeReport() {
    return composeOutputs("report7");
}

} // namespace ritora
