// Fixing and clearing the basic data in data/kihon.txt, and restoring it at start.
#include "loads/basic_data.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/text_file.h"

namespace ritora {

namespace {

// Keeps a chosen set of the page's cells in the kihon table, one text per line below a first line
// that marks the state. fix writes "fix" and the cells' texts, clear writes "free" and nearly
// blank lines, and both go through rewriteFixedFile. At start, atStartUp copies the lines back
// into the cells only under the mark "fix".
constexpr int kFreeLines = 34;
constexpr int kFreePurlinLine = 13;

} // namespace

// This order is the file format: the cell at index i is stored on line i + 1. Reordering the list
// would put the texts of files already saved into the wrong cells.
const std::vector<std::string>& BasicDataPage::fixedCells() {
    static const std::vector<std::string> cells = {
        "roofName",
        "roofBeamName",
        "roofCeilingName",
        "floor1Name",
        "floor2Name",
        "floorBeamName",
        "floorCeilingName",
        "wallOuterName",
        "wallFrameName",
        "wallInnerName",
        "useName",
        "roofWeight",
        "purlin",
        "roofPitch",
        "roofTerm",
        "roofBeamWeight",
        "roofCeilingWeight",
        "roofTotal",
        "floor1Weight",
        "floor2Weight",
        "floorSubtotal",
        "floorBeamWeight",
        "floorCeilingWeight",
        "floorTotal",
        "wallOuterWeight",
        "wallFrameWeight",
        "wallInnerWeight",
        "liveJoist",
        "liveBeam",
        "liveDefl",
        "snowPitch",
        "snowDepth",
        "mub",
        "snowWeight",
        "slopeRise",
        "slopeAngle",
        "unitHeavy",
    };
    return cells;
}

bool BasicDataPage::rewriteFixedFile(const std::vector<std::string>& lines) {
    program().returnToStartFolder();
    RefTable& kihon = program().table("kihon");
    const auto path = program().startFolder() / kihon.path();
    try {
        // The file must exist: it is read before its lines are replaced.
        kihon.load(program().startFolder());
        writeLines(path, lines);
    } catch (const FileError& e) {
        program().ui().error(e.what());
        return false;
    }
    // Reached only after the write succeeded. After a failed write the list still holds the lines
    // that load has just read.
    kihon.setLines(lines);
    return true;
}

void BasicDataPage::fix() {
    std::vector<std::string> lines{"fix"};
    for (const auto& name : fixedCells())
        lines.push_back(cell(name).text());
    if (rewriteFixedFile(lines))
        cell("fixButton").setBackground(colour::pink);
}

void BasicDataPage::clear() {
    std::vector<std::string> lines(kFreeLines + 1);
    lines[0] = "free";
    lines[kFreePurlinLine] = "50";
    if (!rewriteFixedFile(lines))
        return;
    // The button and the page are reset only once the file is rewritten, so a failure leaves the
    // page as it was.
    resetFixButton();
    emptyPage();
}

void BasicDataPage::restoreFixed() {
    const auto& lines = program().table("kihon").lines();
    cell("fixButton").setBackground(colour::pink);
    m_restoring = true;
    const auto& cells = fixedCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // With 20 lines in the file, the check fails at i = 19 and reports index 20. The 19 cells
        // filled before that keep their restored texts.
        if (i + 1 >= lines.size()) {
            // The flag is lowered before the throw too, because the page lives on after atStartUp
            // has shown the error.
            m_restoring = false;
            throw FileError("リストのインデックスが範囲を超えています (" + std::to_string(i + 1) + ")");
        }
        cell(cells[i]).setText(lines[i + 1]);
    }
    m_restoring = false;
}

bool BasicDataPage::atStartUp() {
    try {
        const auto& lines = program().table("kihon").lines();
        if (!lines.empty() && lines.front() == "fix")
            restoreFixed();
        // Runs whether or not cells were restored, but a failed restore skips it by throwing.
        push(true);
        return true;
    } catch (const FileError& e) {
        program().ui().error(e.what());
    } catch (const CalcFault& e) {
        program().ui().error(e.what());
    }
    return false;
}

} // namespace ritora
