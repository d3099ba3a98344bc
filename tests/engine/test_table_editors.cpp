// The table editors: rows inserted and deleted on a selection, OK writing the table back and
// refilling the pages' lists, Cancel, the deflection limits' restore, and a failed write.
#include "app/program.h"
#include "files/text_file.h"
#include "loads/table_editors.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace ritora {
namespace {

using Lines = std::vector<std::string>;

// Every row of the grid as a table line, the header row first.
Lines gridLines(const TableGrid& grid) {
    // Row 0 is the header, so data row r stands at index r of the result, and a grid without data
    // rows still gives one line.
    Lines lines;
    for (int r = 0; r < grid.rows(); ++r)
        lines.push_back(grid.line(r));
    return lines;
}

// Binary mode keeps CR LF and the code page 932 bytes as they are on disk. A file that cannot be
// opened gives an empty string, so a missing file and an empty one compare equal here.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Rows count from the header as 0. An insert adds as many empty rows as are selected and puts them
// right after the upper selected row: for 2 to 3 the count is 3 - 2 + 1 = 2, and they land at rows
// 3 and 4. A delete never takes the header and leaves at least one data row.
TEST(TableGridRows, InsertAndDeleteOnTheSelection) {
    enum Op { Insert, Delete };
    const struct {
        const char* name;
        Op op;
        // Passed to select in this order. The first may be the larger number, as when the user
        // drags upwards.
        int top;
        int bottom;
        Lines expected;
    } cases[] = {
        {"rows 2 and 3 selected: two empty rows as 3 and 4, the old row 3 becomes row 5",
         Insert,
         2,
         3,
         {"h,H", "1,a", "2,b", ",", ",", "3,c", "4,d"}},
        {"a selection made upwards is the same rows",
         Insert,
         3,
         2,
         {"h,H", "1,a", "2,b", ",", ",", "3,c", "4,d"}},
        {"below the last row", Insert, 4, 4, {"h,H", "1,a", "2,b", "3,c", "4,d", ","}},
        {"the header row selected: the new row comes first",
         Insert,
         0,
         0,
         {"h,H", ",", "1,a", "2,b", "3,c", "4,d"}},
        {"rows 2 and 3 go, row 4 moves up", Delete, 2, 3, {"h,H", "1,a", "4,d"}},
        {"the last row", Delete, 4, 4, {"h,H", "1,a", "2,b", "3,c"}},
        {"every data row: one empty row stays", Delete, 1, 4, {"h,H", ","}},
        {"a selection from the header row keeps the header", Delete, 0, 2, {"h,H", "3,c", "4,d"}},
        {"the whole grid: the header and one empty row", Delete, 0, 4, {"h,H", ","}},
        {"a selection past the last row stops at it", Delete, 3, 9, {"h,H", "1,a", "2,b"}},
    };
    for (const auto& c : cases) {
        // A fresh grid for each case, so that no case sees the rows another one inserted or
        // deleted.
        TableGrid grid(2);
        grid.assign({{"h", "H"}, {"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}});
        grid.select(c.top, c.bottom);
        int reshaped = 0;
        // Added after assign and select, so the count holds nothing but what the insert or delete
        // reports. A change with a negative row stands for a new shape; a change of a single cell
        // would carry its row and is not counted.
        grid.addObserver(
            [&reshaped](const TableGrid&, TableGrid::Change change) { reshaped += change.row < 0; });
        if (c.op == Insert)
            grid.insertRows();
        else
            grid.deleteRows();
        EXPECT_EQ(gridLines(grid), c.expected) << c.name;
        EXPECT_EQ(reshaped, 1) << c.name << ": the view is told once";
    }
}

// Each test gets its own start folder and a program already started on it. Two tables are
// overwritten with short known contents, which the expected rows, bytes and list items below are
// built on; the other tables come with the start folder.
class TableEditors : public ::testing::Test {
protected:
    // The files must be written before start, which reads the tables. Seven equal limit lines
    // match the seven members of the limit grid, and equal values make a restored or edited limit
    // stand out.
    TableEditors() {
        writeLines(folder.data("yane.txt"), {"瓦,640,令84条", "鉄板,200,", "スレート,300,備考"});
        writeLines(folder.data("tawa.txt"), Lines(7, "1/250,1/250,1/250"));
        program.start();
    }

    // The cast gives null for a null form as well as for a form that is no grid dialog. The throw
    // then fails the test with the name in its message instead of letting it go on through a null
    // pointer.
    GridDialog& editor(const char* name) {
        auto* dialog = dynamic_cast<GridDialog*>(program.form(name));
        if (!dialog)
            throw std::logic_error(std::string("no editor ") + name);
        return *dialog;
    }
    // The name must be that of an existing cell, since the pointer is followed at once.
    Cell& cell(const char* name) { return *program.findCell(name); }
    // Each list's items, so that a test sees a name twice or missing.
    std::vector<Lines> itemsOf(const char* table) {
        // Copies of the items, one entry for each list fed by the table, so a snapshot taken
        // before an OK or a Cancel can be compared with the state after it.
        std::vector<Lines> items;
        for (const Cell* list : program.choiceLists(table))
            items.push_back(list->items());
        return items;
    }

    // The order of these three matters. The program is built from the folder's path and the ui, so
    // it is declared last: it is constructed after them and destroyed before them.
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};
};

TEST_F(TableEditors, CreationShowsTheHeaderAndTheTableLines) {
    // The expected list stands in parentheses because the macro would otherwise split it at its
    // commas.
    EXPECT_EQ(gridLines(editor("yane").grid()),
              (Lines{"種別,重量(N/㎡),備考", "瓦,640,令84条", "鉄板,200,", "スレート,300,備考"}));
    // The sill table's third column has no header.
    const TableGrid& sill = editor("dodai").grid();
    // The line still has three fields, so the missing header shows as a trailing comma.
    EXPECT_EQ(sill.line(0), "樹種,Fcv(N/c㎡),");
    // One more than the table's lines, for the header row.
    EXPECT_EQ(sill.rows(), static_cast<int>(program.table("dodai").lines().size()) + 1);
    EXPECT_EQ(editor("jyusyu").note(), "N/m㎡");
    // The limits take the member names and the headers of the basic-data page's grid.
    const TableGrid& limits = editor("tawa").grid();
    EXPECT_EQ(limits.line(0), " 部 位,長期50%E,雪短期100%E,雪長期100%E");
    // The file's line holds three limits; the grid puts the member's name before them as column 0,
    // so the limits start at column 1.
    EXPECT_EQ(limits.line(7), "⑦床梁・胴差,1/250,1/250,1/250");
    EXPECT_EQ(limits.rows(), 8);
}

// Follows one inserted row through the file, the table in memory, the page's lists, a cancel and a
// second program that reads the file afresh.
TEST_F(TableEditors, OkWritesTheFileAndRefillsTheListsAsTyped) {
    GridDialog& yane = editor("yane");
    // With row 1 selected the new empty row becomes row 2, which the next lines fill.
    yane.grid().select(1, 1);
    yane.run("insert");
    // A name with a comma is saved as typed and splits only when the file is read again.
    yane.grid().setText(2, 0, "新,瓦");
    yane.grid().setText(2, 1, "500");
    yane.grid().setText(2, 2, "試験");
    // A choice made before the OK, with its weight filled from the table, so that the later checks
    // for empty texts prove that OK cleared them.
    cell("basic.roofName").choose(0);
    ASSERT_EQ(cell("basic.roofWeight").text(), "640");
    yane.run("ok");

    // 鉄板 keeps its trailing comma: an empty last field is written too, so the row still has three
    // fields.
    EXPECT_EQ(bytesOf(folder.data("yane.txt")),
              toCp932("瓦,640,令84条\r\n新,瓦,500,試験\r\n鉄板,200,\r\nスレート,300,備考\r\n"));
    EXPECT_EQ(program.table("yane").lines(),
              (Lines{"瓦,640,令84条", "新,瓦,500,試験", "鉄板,200,", "スレート,300,備考"}));
    // The list takes the name from the grid, where it is one cell, and so shows it whole although
    // the file's line now has four fields.
    EXPECT_EQ(cell("basic.roofName").items(), (Lines{"瓦", "新,瓦", "鉄板", "スレート"}));
    EXPECT_EQ(cell("basic.roofName").text(), "");
    EXPECT_EQ(cell("basic.roofWeight").text(), "");
    EXPECT_EQ(ui.dialogsClosed, Lines{"yane"});
    EXPECT_EQ(ui.errors, Lines{});

    // Read again, the line's fields shift: the remark falls past the grid's columns.
    yane.run("cancel");
    // The line 新,瓦,500,試験 splits into four fields for three columns: 新 is the name, 瓦 the weight,
    // 500 the remark, and 試験 has no column left.
    EXPECT_EQ(yane.grid().line(2), "新,瓦,500");
    // A second program on the same folder sees what is on disk and not what the first one holds in
    // memory, so its list shows the cut name 新.
    Program next(ui, folder.path());
    next.start();
    EXPECT_EQ(next.findCell("basic.roofName")->items(), (Lines{"瓦", "新", "鉄板", "スレート"}));
}

// OK checks the number fields of each edited row first: a message naming the row and the
// column, and the dialog stays open with nothing written or refilled.
TEST_F(TableEditors, OkRefusesAnEditedRowWhoseFigureIsNoNumber) {
    // Row and column are grid positions with the header as row 0, so the row number in the message
    // is the grid's row. The message also quotes the name in that row, the column's header and the
    // text as typed, which is empty for an emptied cell.
    const struct {
        const char* name;
        const char* editor;
        int row;
        int column;
        const char* typed;
        const char* said; // nullptr: written
    } cases[] = {
        {"a species' Fb", "jyusyu", 1, 3, "x", "1行目（すぎ　無等級材）の「Fb」が数値ではありません：x"},
        {"an emptied E", "jyusyu", 2, 5, "", "2行目（ひのき　無等級材）の「E」が数値ではありません："},
        {"a weight", "yane", 3, 1, "3OO", "3行目（スレート）の「重量(N/㎡)」が数値ではありません：3OO"},
        {"a remark is text", "yane", 3, 2, "x", nullptr},
        {"a hardware's nails are text", "kana", 1, 2, "x", nullptr},
        {"a live load", "seki", 1, 3, "-",
         "1行目（住宅の居室、住宅以外の建築物における寝室又は病室）の「地震力(N/"
         "㎡)」が数値ではありません：-"},
        {"a limit", "tawa", 2, 2, "1/15O",
         "2行目（②垂木）の「雪短期100%E」が 1/300 の形（1/ と3桁の数）でも - でもありません：1/15O"},
        {"a limit of four digits", "tawa", 1, 1, "1/1000",
         "1行目（①根太）の「長期50%E」が 1/300 の形（1/ と3桁の数）でも - でもありません：1/1000"},
        {"a limit's dash", "tawa", 1, 1, "-", nullptr},
    };
    for (const auto& c : cases) {
        GridDialog& dialog = editor(c.editor);
        // A refused edit stays in the dialog. Without this cancel the bad Fb of the first case
        // would still be there for the second, which uses the same editor, and its message would
        // not be the expected one.
        dialog.run("cancel");
        const std::string file = std::string(c.editor) + ".txt";
        // File and table are taken after the cancel and before the edit. The cases share one
        // program, so a case that was written changes the starting point of later ones.
        const std::string before = bytesOf(folder.data(file));
        const Lines table = program.table(c.editor).lines();
        // Cleared after the cancel, because a cancel is itself recorded as a closed dialog.
        ui.messages.clear();
        ui.dialogsClosed.clear();
        dialog.grid().setText(c.row, c.column, c.typed);
        dialog.run("ok");
        if (!c.said) {
            EXPECT_EQ(ui.messages, Lines{}) << c.name;
            EXPECT_EQ(ui.dialogsClosed, Lines{c.editor}) << c.name;
            // The checks below are for a refusal: file and table unchanged, and the typed text
            // still in the grid.
            continue;
        }
        EXPECT_EQ(ui.messages, Lines{c.said}) << c.name;
        EXPECT_TRUE(ui.dialogsClosed.empty()) << c.name;
        EXPECT_EQ(bytesOf(folder.data(file)), before) << c.name;
        EXPECT_EQ(program.table(c.editor).lines(), table) << c.name;
        EXPECT_EQ(dialog.grid().text(c.row, c.column), c.typed) << c.name << ": the edit stays for a fix";
    }

    // Rows as the table gave them, and empty rows, pass: only the user's edits are checked.
    writeLines(folder.data("kabe.txt"), {"壁,未定,備考"});
    // The fixture's program read its tables when it started, so a new one is needed to load the
    // changed wall table. The editor helper looks in the fixture's program, hence the direct cast
    // below.
    Program other(ui, folder.path());
    other.start();
    auto& walls = dynamic_cast<GridDialog&>(*other.form("kabe"));
    walls.grid().select(1, 1);
    walls.run("insert");
    ui.messages.clear();
    walls.run("ok");
    EXPECT_EQ(ui.messages, Lines{});
    // The inserted row was never typed into and is saved as three empty fields.
    EXPECT_EQ(readLines(folder.data("kabe.txt")), (Lines{"壁,未定,備考", ",,"}));
}

TEST_F(TableEditors, OkEmptiesTheListsTextsAndTheTablesCells) {
    // For each editor: the choice cells its table feeds, the cells an OK must empty along with
    // them, and cells that must keep their text. The species table has nothing in the second
    // group, so figures such as Fb stay as they are although the species names go blank.
    const struct {
        const char* editor;
        Lines lists;
        Lines emptied;
        Lines kept; // filled from the table only on a choice
    } cases[] = {
        {"yuhari",
         {"basic.roofBeamName", "basic.floorBeamName"},
         {"basic.roofBeamWeight", "basic.floorBeamWeight"},
         {"basic.roofWeight"}},
        {"ten",
         {"basic.roofCeilingName", "basic.floorCeilingName"},
         {"basic.roofCeilingWeight", "basic.floorCeilingWeight"},
         {}},
        {"yuka", {"basic.floor1Name", "basic.floor2Name"}, {"basic.floor1Weight", "basic.floor2Weight"}, {}},
        {"kabe",
         {"basic.wallOuterName", "basic.wallFrameName", "basic.wallInnerName"},
         {"basic.wallOuterWeight", "basic.wallFrameWeight", "basic.wallInnerWeight"},
         {}},
        {"seki", {"basic.useName"}, {"basic.liveJoist", "basic.liveBeam", "basic.liveDefl"}, {}},
        {"jyusyu",
         {"joists.species", "rafters.species", "purlins.species", "smallBeams.species", "roofBeams.species",
          "eavesGirders.species", "floorBeams.species", "columns.species", "eaves.species"},
         {},
         {"joists.fb", "columns.fc", "eaves.e"}},
        {"dodai", {"columns.sillSpecies"}, {"columns.fcv"}, {"columns.fc"}},
        {"kana",
         {"eaves.girderJointHardware", "eaves.purlinJointHardware", "eaves.strutJointHardware"},
         {},
         {"eaves.girderJointCapacity"}},
    };
    for (const auto& c : cases) {
        // Kept as pointers in the order of the case, to be compared below with the program's own
        // list of cells for the table; a cell too many, missing or out of order fails.
        std::vector<Cell*> lists;
        for (const auto& name : c.lists) {
            lists.push_back(&cell(name.c_str()));
            // A text that is no item of the list, so the check for an empty text cannot pass by
            // chance.
            lists.back()->setText("選んだ名");
        }
        for (const auto* names : {&c.emptied, &c.kept})
            for (const auto& name : *names)
                cell(name.c_str()).setText("123");
        GridDialog& dialog = editor(c.editor);
        // Renames the first data row, so that lists left with their old items are noticed.
        dialog.grid().setText(1, 0, "改名");
        dialog.run("ok");

        // The expected items are column 0 of the grid from row 1 on, read after the OK.
        Lines names;
        for (int r = 1; r < dialog.grid().rows(); ++r)
            names.push_back(dialog.grid().text(r, 0));
        EXPECT_EQ(names.front(), "改名") << c.editor;
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // first line begins with the new name.
        EXPECT_EQ(program.table(c.editor).lines().front().rfind("改名,", 0), 0u) << c.editor;
        EXPECT_EQ(program.choiceLists(c.editor), lists) << c.editor;
        for (const Cell* list : lists) {
            EXPECT_EQ(list->items(), names) << c.editor << ": " << list->name();
            EXPECT_EQ(list->text(), "") << c.editor << ": " << list->name();
        }
        for (const auto& name : c.emptied)
            EXPECT_EQ(cell(name.c_str()).text(), "") << c.editor << ": " << name;
        for (const auto& name : c.kept)
            EXPECT_EQ(cell(name.c_str()).text(), "123") << c.editor << ": " << name;
    }
    EXPECT_EQ(ui.errors, Lines{});
}

// The grid keeps one empty row when all its data rows go. Its three empty fields are saved as two
// commas, and the list gets a single item with an empty name.
TEST_F(TableEditors, DeletingEveryRowWritesOneEmptyLine) {
    GridDialog& yane = editor("yane");
    yane.grid().select(1, 3);
    yane.run("delete");
    yane.run("ok");
    EXPECT_EQ(bytesOf(folder.data("yane.txt")), ",,\r\n");
    EXPECT_EQ(cell("basic.roofName").items(), Lines{""});
}

TEST_F(TableEditors, CancelRestoresTheGridAndLeavesTheListsAlone) {
    GridDialog& yane = editor("yane");
    const Lines before = gridLines(yane.grid());
    const auto lists = itemsOf("yane");
    // Items count from 0, so this is 鉄板. Cancel must leave the choice standing, where an OK would
    // empty it.
    cell("basic.roofName").choose(1);
    // The header is changed as well, to show that Cancel brings back row 0 along with the data
    // rows.
    yane.grid().setText(0, 0, "見出し");
    yane.grid().setText(1, 0, "変更");
    yane.grid().select(1, 2);
    yane.run("insert");
    yane.run("cancel");
    EXPECT_EQ(gridLines(yane.grid()), before);
    EXPECT_EQ(itemsOf("yane"), lists);
    EXPECT_EQ(cell("basic.roofName").text(), "鉄板");
    EXPECT_EQ(ui.dialogsClosed, Lines{"yane"});
    // An OK without edits after it refills each list with each name once.
    yane.run("ok");
    EXPECT_EQ(itemsOf("yane"), lists);
}

// The page's limits and the editor's grid are separate. Cancel refills the editor from the table,
// 1/250, and must not carry that value over the page's 1/400.
TEST_F(TableEditors, LimitCancelKeepsTheLimitsOfAnOpenedHouse) {
    GridDialog& tawa = editor("tawa");
    program.grid(2, 1).setText("1/400"); // as a basic-data file restores it
    tawa.grid().setText(2, 1, "1/100");
    tawa.run("cancel");
    EXPECT_EQ(program.grid(2, 1).text(), "1/400");
    EXPECT_EQ(tawa.grid().text(2, 1), "1/250");
}

TEST_F(TableEditors, RestoreThenCancelOrOk) {
    GridDialog& tawa = editor("tawa");
    // Joins the page's limits in the form of a table line, without the member's name, so they can
    // be compared directly with the table and the file.
    const auto pageGrid = [this] {
        Lines rows;
        for (int r = 1; r <= 7; ++r)
            rows.push_back(program.grid(r, 1).text() + "," + program.grid(r, 2).text() + "," +
                           program.grid(r, 3).text());
        return rows;
    };
    // What restore brings, one line for each of the seven members. A dash is a value of its own
    // here, so it has to reach the file and the page like the fractions.
    const Lines defaults = {"1/300,-,-",         "1/200,1/150,1/200", "1/200,1/150,1/200", "1/300,-,-",
                            "1/200,1/150,1/200", "1/200,1/150,1/200", "1/300,1/225,1/300"};
    const Lines fixture(7, "1/250,1/250,1/250");

    // Restore fills the editor's grid and nothing else. The page, the table and the file change
    // with the OK, so a cancel after it brings the editor back to 1/250.
    tawa.run("restore");
    EXPECT_EQ(pageGrid(), fixture) << "nothing reaches the page before OK";
    tawa.run("cancel");
    EXPECT_EQ(tawa.grid().line(1), "①根太,1/250,1/250,1/250");
    EXPECT_EQ(pageGrid(), fixture);
    EXPECT_EQ(readLines(folder.data("tawa.txt")), fixture);

    tawa.run("restore");
    tawa.run("ok");
    EXPECT_EQ(pageGrid(), defaults);
    EXPECT_EQ(program.table("tawa").lines(), defaults);
    EXPECT_EQ(bytesOf(folder.data("tawa.txt")),
              toCp932("1/300,-,-\r\n1/200,1/150,1/200\r\n1/200,1/150,1/200\r\n"
                      "1/300,-,-\r\n1/200,1/150,1/200\r\n1/200,1/150,1/200\r\n"
                      "1/300,1/225,1/300\r\n"));
    // One entry from the cancel and one from the OK; restore leaves the dialog open.
    EXPECT_EQ(ui.dialogsClosed, (Lines{"tawa", "tawa"}));
}

// A short limit table shows as many rows; restored and accepted, the grid shows every member's
// row, and its views are told; a cancel changes nothing.
TEST(LimitEditorRows, OkShowsTheRowsOfTheNewTable) {
    // Not on the fixture, because the short table must be in place before the program starts.
    test::StartFolder folder;
    test::ScriptedUi ui;
    writeLines(folder.data("tawa.txt"), {"1/300,-,-", "1/200,1/150,1/200"});
    Program program{ui, folder.path()};
    program.start();
    // Two limit lines and the header.
    ASSERT_EQ(program.gridRows(), 3);
    std::vector<int> told;
    // Registered after start, so the first filling of the rows is not among the calls. Each call
    // notes the row count seen at that moment, which shows that the new rows are already there
    // when the views hear of it.
    program.observeGridRows([&] { told.push_back(program.gridRows()); });
    Form& tawa = *program.form("tawa");
    tawa.run("restore");
    tawa.run("cancel");
    EXPECT_EQ(program.gridRows(), 3);
    tawa.run("restore");
    tawa.run("ok");
    // Seven members and the header.
    EXPECT_EQ(program.gridRows(), 8);
    EXPECT_EQ(program.grid(7, 1).text(), "1/300");
    // A single call, from the OK; neither restore nor cancel told anyone.
    EXPECT_EQ(told, std::vector<int>{8});
    // Accepted again unchanged: the rows stand, nobody is told.
    tawa.run("ok");
    EXPECT_EQ(told, std::vector<int>{8});
}

TEST_F(TableEditors, AFailedWriteShowsTheMessageAndKeepsTheRefilledLists) {
    // A folder under the file's name makes the write fail for any user, root included, which
    // taking away permissions would not.
    std::filesystem::remove(folder.data("yane.txt"));
    std::filesystem::create_directory(folder.data("yane.txt"));
    GridDialog& yane = editor("yane");
    yane.grid().setText(1, 0, "新しい瓦");
    yane.run("ok");
    // The message is the full path, a colon and the system's text for the error.
    EXPECT_EQ(ui.errors, Lines{folder.data("yane.txt").string() + ": " + std::strerror(EISDIR)});
    // The table and the lists hold the edits even though the file could not be written, so the
    // session goes on with what the user typed.
    EXPECT_EQ(cell("basic.roofName").items(), (Lines{"新しい瓦", "鉄板", "スレート"}));
    EXPECT_EQ(program.table("yane").lines().front(), "新しい瓦,640,令84条");
    // The dialog stays open over the edits.
    EXPECT_EQ(ui.dialogsClosed, Lines{});
}

// A start that stopped at a missing table leaves the editors of that table and the later ones
// empty: their OK must not write the empty grids over the files they never showed.
TEST(TableEditorsAfterAStoppedStart, OkKeepsEveryFileTheGridDoesNotHold) {
    test::StartFolder folder;
    test::ScriptedUi ui;
    // The start stops at this table and reports one error. The tables in the loop below still have
    // their files on disk, but their editors hold nothing.
    std::filesystem::remove(folder.data("yuka.txt"));
    std::ofstream(folder.data("jyusyu.txt"), std::ios::binary) << "\x80\r\n"; // not code page 932
    Program program{ui, folder.path()};
    program.start();
    ASSERT_EQ(ui.errors.size(), 1u);
    for (const char* table : {"kabe", "jyusyu", "seki", "tawa", "kana"}) {
        const std::string before = bytesOf(folder.data(std::string(table) + ".txt"));
        ui.errors.clear();
        program.form(table)->run("ok");
        // The bytes are compared, not the lines, because the species file cannot be decoded.
        EXPECT_EQ(bytesOf(folder.data(std::string(table) + ".txt")), before) << table;
        EXPECT_EQ(ui.errors.size(), 1u) << table;
        // Never cleared in the loop, so it also shows that none of the earlier editors closed.
        EXPECT_EQ(ui.dialogsClosed, Lines{}) << table;
    }
    // The missing table's own editor creates its file, and closes.
    program.form("yuka")->run("ok");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.data("yuka.txt")));
    EXPECT_EQ(ui.dialogsClosed, Lines{"yuka"});
}

TEST_F(TableEditors, OkWritesIntoTheStartFolderWhereverTheDirectoryWent) {
    // Run with the setting on and off; the file must land in the program's own folder both times.
    for (const bool changesDirectory : {true, false}) {
        program.setChangesDirectory(changesDirectory);
        // Has a roof table of its own, so a write that followed the current directory would show
        // there. With the setting off the directory is still this folder after the OK; with it on,
        // the OK has moved it to the program's folder.
        test::StartFolder elsewhere;
        const std::string before = bytesOf(elsewhere.data("yane.txt"));
        GridDialog& yane = editor("yane");
        // A different remark in each round, so the second check cannot pass on what the first
        // round wrote.
        yane.grid().setText(1, 2, changesDirectory ? "窓から" : "コマンドから");
        yane.run("ok");
        EXPECT_EQ(readLines(folder.data("yane.txt")).front(), "瓦,640," + yane.grid().text(1, 2));
        EXPECT_EQ(bytesOf(elsewhere.data("yane.txt")), before);
        EXPECT_EQ(std::filesystem::current_path(), changesDirectory ? folder.path() : elsewhere.path());
    }
}

TEST_F(TableEditors, PageButtonsOpenTheirEditors) {
    // Several buttons share one editor: both beam buttons open the same table, as do both ceiling
    // buttons and the three joint buttons.
    const struct {
        const char* page;
        const char* command;
        const char* editor;
    } cases[] = {
        {"basic", "roofEditor", "yane"},        {"basic", "roofBeamEditor", "yuhari"},
        {"basic", "floorBeamEditor", "yuhari"}, {"basic", "roofCeilingEditor", "ten"},
        {"basic", "floorCeilingEditor", "ten"}, {"basic", "floorEditor", "yuka"},
        {"basic", "wallEditor", "kabe"},        {"basic", "liveEditor", "seki"},
        {"basic", "speciesEditor", "jyusyu"},   {"basic", "limitEditor", "tawa"},
        {"columns", "sillEditor", "dodai"},     {"eaves", "girderJointEditor", "kana"},
        {"eaves", "purlinJointEditor", "kana"}, {"eaves", "strutJointEditor", "kana"},
    };
    for (const auto& c : cases) {
        // Cleared for each button, so the check below also fails when a button opens a second
        // dialog.
        ui.dialogsShown.clear();
        EXPECT_TRUE(program.form(c.page)->run(c.command)) << c.page << "." << c.command;
        EXPECT_EQ(ui.dialogsShown, Lines{c.editor}) << c.page << "." << c.command;
    }
}

} // namespace
} // namespace ritora
