// Program start-up in a start folder, the window caption per page, and closing.
#include "app/colour.h"
#include "app/program.h"
#include "files/member_file.h"
#include "files/text_file.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace ritora {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Limits unlike the shipped ones, so that the grid shows it read this folder's table.
const Lines kLimits = {"1/301,-,-",         "1/202,1/152,1/203", "1/204,1/154,1/205", "1/306,-,-",
                       "1/207,1/157,1/208", "1/209,1/159,1/210", "1/311,1/226,1/312"};

// Row 0 is the heading row, so an expected column starts with its heading and the member rows
// follow from index 1.
Lines gridColumn(Program& program, int column) {
    Lines out;
    for (int r = 0; r < program.gridRows(); ++r)
        out.push_back(program.grid(r, column).text());
    return out;
}

// Each test gets its own start folder and scripted user interface; a test that needs other tables
// changes the folder before it calls start(), which is when they are read.
class ProgramStart : public ::testing::Test {
protected:
    // The folder member is already built when this body runs, so these limits replace the table it
    // came with.
    ProgramStart() { writeLines(folder.data("tawa.txt"), kLimits); }

    test::StartFolder folder;
    test::ScriptedUi ui;
};

TEST_F(ProgramStart, ShowsTopAndFillsTheGridFromTheStartFolder) {
    // Building the StartFolder made it the working directory, so the current path here is the
    // fixture's folder.
    Program program(ui, fs::current_path());
    program.start();
    EXPECT_EQ(ui.errors, Lines{});
    EXPECT_EQ(program.currentPage(), PageId::Top);
    EXPECT_EQ(program.window().caption, "Ritora");
    EXPECT_EQ(program.values().vj, "09s");
    EXPECT_EQ(program.values().f[1], 1.0);
    EXPECT_FALSE(program.textPane().modified());
    EXPECT_TRUE(program.textPane().lines().empty());

    EXPECT_EQ(gridColumn(program, 0), (Lines{" 部 位", "①根太", "②垂木", "③もや・棟木", "④床の小梁",
                                             "⑤小屋梁", "⑥軒桁", "⑦床梁・胴差"}));
    EXPECT_EQ(program.grid(0, 1).text(), "長期50%E");
    EXPECT_EQ(program.grid(0, 3).text(), "雪長期100%E");
    // Line n of the limit table fills row n, and its fields go to columns 1 to 3: the third line
    // "1/204,1/154,1/205" puts 1/204 in row 3 here.
    EXPECT_EQ(gridColumn(program, 1),
              (Lines{"長期50%E", "1/301", "1/202", "1/204", "1/306", "1/207", "1/209", "1/311"}));
    // Last line, third field, which shows that the whole table was placed and not just its first
    // column.
    EXPECT_EQ(program.grid(7, 3).text(), "1/312");
    // Blue is set late in start-up; the missing-table test finds these same cells still in the
    // window text colour.
    for (Cell* verdict : program.page(PageId::Joists).verdictCells())
        EXPECT_EQ(verdict->fontColour(), colour::blue) << verdict->name();
    // The choice lists hold the first field of every species line.
    const Cell& species = program.page(PageId::Joists).cell("species");
    // Must stop the test here, since front() on an empty list is undefined.
    ASSERT_FALSE(species.items().empty());
    EXPECT_EQ(species.items().front(), splitFields(readLines(folder.data("jyusyu.txt")).front()).front());
}

// The cases run in order on one program, and the order matters: page 10 is expected to show the
// caption left by page 9, so it has to come straight after it.
TEST_F(ProgramStart, CaptionFollowsThePageShown) {
    Program program(ui, folder.path());
    program.start();
    const struct {
        int page;
        const char* caption;
    } cases[] = {
        {1, "Ritora - [①根太]"},           {0, "Ritora - [基本データ]"},  {7, "Ritora - [⑦床梁・胴差]"},
        {9, "Ritora - [軒、けらば]"},      {10, "Ritora - [軒、けらば]"}, // the chart page keeps the caption
        {tabIndex(PageId::Top), "Ritora"},
    };
    for (const auto& c : cases) {
        program.showPage(pageAt(c.page));
        EXPECT_EQ(program.window().caption, c.caption) << c.page;
    }
}

TEST_F(ProgramStart, AMissingTableStopsTheRemainingSteps) {
    // Removed after the folder is filled and before start(), so the load itself meets the missing
    // file.
    fs::remove(folder.data("kana.txt"));
    Program program(ui, folder.path());
    program.start();
    // The failure arrives as one message, the full path and the system's text for a missing file,
    // and start() returns without throwing.
    EXPECT_EQ(ui.errors, Lines{folder.data("kana.txt").string() + ": " + std::strerror(ENOENT)});
    // Steps before the load ran; the grid limits and the start-up colours did not.
    EXPECT_EQ(program.window().caption, "Ritora");
    EXPECT_EQ(program.grid(1, 0).text(), "①根太");
    EXPECT_EQ(program.grid(1, 1).text(), "");
    for (Cell* verdict : program.page(PageId::Joists).verdictCells())
        EXPECT_EQ(verdict->fontColour(), colour::windowText) << verdict->name();
}

TEST_F(ProgramStart, StartedElsewhereItReadsThatFoldersData) {
    // Built after the fixture's folder, so it takes over as the working directory while the
    // fixture's still exists with its own limits.
    test::StartFolder other; // now the working directory
    // Unlike the fixture's 1/301, so the grid cell tells which of the two folders was read.
    writeLines(other.data("tawa.txt"), {"1/999,-,-"});
    Program program(ui, fs::current_path());
    program.start();
    EXPECT_EQ(program.startFolder(), other.path());
    EXPECT_EQ(program.grid(1, 1).text(), "1/999");
}

// The row count follows the table, but cells past it can still be read and come back empty: two
// lines give 3 rows with the heading, and row 7 answers "".
TEST_F(ProgramStart, AShortLimitTableStillLeavesEveryMemberRowAddressable) {
    writeLines(folder.data("tawa.txt"), {"1/300,-,-", "1/200,1/150,1/200"});
    Program program(ui, folder.path());
    program.start();
    EXPECT_EQ(program.gridRows(), 3);
    EXPECT_EQ(program.grid(2, 3).text(), "1/200");
    EXPECT_EQ(program.grid(7, 1).text(), "");
    // The basic-data file stores all 21 limit cells, present in the table or not.
    program.showPage(PageId::BasicData);
    // The name the save dialog will return has to be queued before the save asks for it.
    ui.files.push_back((folder.path() / "b.khn").string());
    program.saveMemberFileAs();
    EXPECT_EQ(ui.errors, Lines{});
    // The file must have one line for each line its kind defines; a limit left out for being
    // absent from the table would make it shorter.
    EXPECT_EQ(readLines(folder.path() / "b.khn").size(),
              program.page(PageId::BasicData).fileKind()->lines.size());
}

// Being modified decides whether the question is asked, not whether there is text. The clipboard
// is emptied in every case, even when the answer is No and the window stays.
TEST_F(ProgramStart, ClosingAsksOnlyForAModifiedPaneAndEmptiesTheClipboard) {
    Program program(ui, folder.path());
    program.start();
    const struct {
        const char* name;
        const char* text;
        bool modified;
        bool answer;
        bool closes;
        bool asked;
    } cases[] = {
        {"unmodified closes without a question", "①根太", false, false, true, false},
        {"modified, No keeps the window", "①根太", true, false, false, true},
        {"modified, Yes closes", "①根太", true, true, true, true},
        {"modified but emptied still asks, No keeps the window", "", true, false, false, true},
    };
    for (const auto& c : cases) {
        ui.questions.clear();
        ui.discarding.clear();
        ui.clipboard = "計算書";
        // Assigned afresh for each case, so the answer left unused by the unmodified case does not
        // reach the next one.
        ui.answers = {c.answer};
        program.textPane().setTextByUser(c.text);
        // Set after the text, so the flag is the case's own whatever setting the text did to it.
        program.textPane().setModified(c.modified);
        EXPECT_EQ(program.queryClose(), c.closes) << c.name;
        EXPECT_EQ(ui.questions, c.asked ? Lines{"現在の内容を破棄します。よろしいですか。"} : Lines{})
            << c.name;
        // The question must also be recorded as one that discards content, unlike the exit
        // question below.
        EXPECT_EQ(ui.discarding, ui.questions) << c.name;
        EXPECT_EQ(ui.clipboard, "") << c.name;
        // Even a Yes leaves the pane's text alone; queryClose() only answers whether the window
        // may close.
        EXPECT_EQ(program.textPane().text(), c.text) << c.name;
    }

    ui.questions.clear();
    ui.discarding.clear();
    // Answers are used in order: the first call gets No and the second Yes, and each asks again.
    ui.answers = {false, true};
    EXPECT_FALSE(program.confirmExit());
    EXPECT_TRUE(program.confirmExit());
    EXPECT_EQ(ui.questions, (Lines{"本当に終了してもよろしいですか？", "本当に終了してもよろしいですか？"}));
    EXPECT_EQ(ui.discarding, Lines{}) << "the exit question itself discards nothing";
}

// Each member page's "説明図" asks for its own figure, the eaves page's included; the other
// pages have none.
TEST_F(ProgramStart, EachMemberPageAsksForItsFigure) {
    Program program(ui, fs::current_path());
    program.start();
    const std::vector<std::pair<PageId, bool>> cases = {
        {PageId::BasicData, false},   {PageId::Joists, true},     {PageId::Rafters, true},
        {PageId::Purlins, true},      {PageId::SmallBeams, true}, {PageId::RoofBeams, true},
        {PageId::EavesGirders, true}, {PageId::FloorBeams, true}, {PageId::Columns, true},
        {PageId::Eaves, true},        {PageId::Chart, false},     {PageId::Top, false},
    };
    // Ties the table to the program's pages, so a page added later fails here until it is listed.
    ASSERT_EQ(cases.size(), program.pages().size());
    for (const auto& [id, figure] : cases) {
        Page& page = program.page(id);
        // Emptied for each page, so the comparison below sees only the request this page made.
        ui.figuresShown.clear();
        // run() returns whether the page carries out the command, so false is the expected result
        // for the three pages without a figure.
        EXPECT_EQ(page.run("figure"), figure) << page.caption();
        if (!figure)
            continue;
        EXPECT_EQ(ui.figuresShown, std::vector<PageId>{id}) << page.caption();
        const auto& commands = page.commands();
        const auto button = std::find_if(commands.begin(), commands.end(),
                                         [](const Form::Command& c) { return c.name == "figure"; });
        // Stops before the iterator is dereferenced when no command has that name.
        ASSERT_NE(button, commands.end());
        EXPECT_EQ(button->caption, "説明図");
    }
    EXPECT_EQ(ui.dialogsShown, Lines{}) << "a figure is no dialog model";
}

} // namespace
} // namespace ritora
