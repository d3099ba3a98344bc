// Member data files: the line-per-value reader and writer, and the open and save commands.
#include "app/colour.h"
#include "app/program.h"
#include "files/member_file.h"
#include "files/text_file.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace ritora {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Binary mode keeps line endings and encoding exactly as stored, so comparing two results compares
// the files themselves. A file that cannot be opened yields an empty string.
std::string bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A page with one cell of every value kind; the species reaction stands for the pages'
// change reactions that fill later cells.
const PageEntry kSampleEntry{PageId::Joists, "sample", "sample", "smp", "サンプル", {}, nullptr};

class SamplePage : public Page {
public:
    explicit SamplePage(Program& program) : Page(program, kSampleEntry) {
        Cell& species = add(CellKind::Choice, "species");
        species.setItems({"すぎ　無等級材", "ひのき　無等級材"});
        species.onChange = [this] {
            ++speciesReactions;
            cell("derived").setText("from " + cell("species").text());
        };
        add(CellKind::Display, "derived");
        add(CellKind::Radio, "sy").setItems({"1.0", "1.25"});
        add(CellKind::Check, "direct");
        add(CellKind::Display, "verdict", "判定");
        for (const char* name : {"a", "b", "c", "location"})
            add(CellKind::Input, name);
        declareFile([](FileKind& k) {
            addTexts(k, {"species", "derived", "window.jobName"});
            addFlag(k, "direct");
            addIndex(k, "sy");
            addColours(k, {"verdict"});
            addList(k, {"a", "b", "c"});
            addTexts(k, {"location"});
        });
    }

    // "species" has to be set before "derived", because its reaction would otherwise replace
    // "stored ≦". Cell b is left without a text so that the list line carries an empty item
    // between two commas.
    void fill() {
        cell("species").setText("すぎ　無等級材");
        cell("derived").setText("stored ≦");
        program().jobName().setText("名称：ＡＢ邸");
        cell("direct").setChecked(true);
        cell("sy").choose(1);
        cell("verdict").setFontColour(colour::red);
        cell("a").setText("1.5");
        cell("c").setText("－");
        cell("location").setText("２階　①");
    }

    // Counts runs of the "species" reaction, which lets a test tell a text set through the
    // reaction from one set silently.
    int speciesReactions = 0;
};

class MemberFileTest : public ::testing::Test {
protected:
    // Members are built in declaration order and destroyed in reverse: the program needs the
    // folder and the UI, and the page needs the program.
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};
    SamplePage page{program};
};

TEST_F(MemberFileTest, WriteAndReadRestoreEveryCellByteForByte) {
    page.fill();
    const Lines written = writeMemberLines(*page.fileKind(), page);
    // The chosen entry is written as its zero-based index, so "1.25" gives 1, and red is written
    // as the decimal number 255.
    EXPECT_EQ(written, (Lines{"すぎ　無等級材", "stored ≦", "名称：ＡＢ邸", "True", "1", "255", "1.5,,－",
                              "２階　①"}));
    const fs::path first = folder.path() / "first.smp";
    writeLines(first, written);

    // A second program starts without the filled job name, so finding it there afterwards shows
    // that it came from the file.
    Program other(ui, folder.path());
    SamplePage restored(other);
    readMemberLines(*restored.fileKind(), restored, readLines(first));
    EXPECT_EQ(restored.speciesReactions, 1) << "reading a text must run the change reaction";
    EXPECT_EQ(restored.cell("derived").text(), "stored ≦") << "the stored text wins over the reaction";
    EXPECT_TRUE(restored.cell("direct").checked());
    EXPECT_EQ(restored.cell("sy").index(), 1);
    EXPECT_EQ(restored.cell("verdict").fontColour(), colour::red);
    EXPECT_EQ(other.jobName().text(), "名称：ＡＢ邸");

    // Writing the restored page again also covers the cells not checked one by one above, such as
    // the list and the location.
    const fs::path second = folder.path() / "second.smp";
    writeLines(second, writeMemberLines(*restored.fileKind(), restored));
    EXPECT_EQ(bytes(second), bytes(first));
}

// A file that cannot be read whole changes no cell, and the message names the line.
TEST_F(MemberFileTest, AFileNotWholeLeavesThePageAsItWas) {
    const struct {
        const char* name;
        Lines lines;
        const char* stoppedWith; // nullptr: read to the end
    } cases[] = {
        {"index that is a decimal",
         {"x", "", "", "True", "1.0", "255", "1,2,3", "loc"},
         "5行目: '1.0' は有効な整数値ではありません"},
        {"empty colour line",
         {"x", "", "", "True", "0", "", "1,2,3", "loc"},
         "6行目: '' は有効な整数値ではありません"},
        {"list line one item short",
         {"x", "", "", "True", "0", "255", "1,2", "loc"},
         "7行目: リストのインデックスが範囲を超えています (2)"},
        {"a file cut short",
         {"x", "", "", "True", "0", "255"},
         "7行目がありません（サンプル(*.smp)のファイルは8行です）"},
        {"an empty file", {}, "1行目がありません（サンプル(*.smp)のファイルは8行です）"},
        {"blanks also separate list items", {"x", "", "", "true", "-1", "16711680", "1 2,3", "loc"}, nullptr},
        {"commas alone give empty items", {"x", "", "", "False", "0", "255", ",,", "loc"}, nullptr},
        {"lines past the kind's are not read",
         {"x", "", "", "False", "0", "255", ",,", "loc", "extra"},
         nullptr},
    };
    for (const auto& c : cases) {
        SamplePage target(program);
        target.fill();
        const Lines before = writeMemberLines(*target.fileKind(), target);
        try {
            readMemberLines(*target.fileKind(), target, c.lines);
            EXPECT_EQ(c.stoppedWith, nullptr) << c.name;
        } catch (const FileError& e) {
            ASSERT_NE(c.stoppedWith, nullptr) << c.name << ": " << e.what();
            EXPECT_STREQ(e.what(), c.stoppedWith) << c.name;
        }
        const Lines after = writeMemberLines(*target.fileKind(), target);
        if (c.stoppedWith) {
            EXPECT_EQ(after, before) << c.name;
            continue;
        }
        EXPECT_EQ(target.cell("species").text(), "x") << c.name;
        EXPECT_EQ(target.cell("derived").text(), "") << c.name;
        EXPECT_EQ(program.jobName().text(), "") << c.name;
        EXPECT_FALSE(target.cell("direct").checked()) << c.name << " (only \"True\" ticks)";
        EXPECT_EQ(target.cell("location").text(), "loc") << c.name;
        EXPECT_EQ(after[6], c.lines[6] == ",," ? ",," : "1,2,3") << c.name;
    }
}

// A written file reads back into the same cells: a list item the line's split would cut or
// unquote, or a line break in any text, is refused with a message that names the text.
TEST_F(MemberFileTest, WritingRefusesATextThatWouldNotReadBack) {
    const struct {
        const char* cell;
        std::string text;
        bool stored;
    } cases[] = {
        {"a", "1.5", true},
        {"a", "", true},
        {"b", "a\"b", true},
        {"b", "１　２", true},
        {"c", "－", true},
        {"location", "1 2,3 \"x\"", true},
        {"a", "0,0", false},
        {"a", "1 2", false},
        {"b", " 12", false},
        {"b", "\"0\"", false},
        {"c", "a\tb", false},
        {"c", "\x1b[31m", false},
        {"location", "１階\r２階", false},
        {"derived", "a\nb", false},
    };
    const fs::path path = folder.path() / "saved.smp";
    for (const auto& c : cases) {
        page.fill();
        page.cell("b").setText("");
        page.cell(c.cell).setText(c.text);
        Lines written;
        try {
            written = writeMemberLines(*page.fileKind(), page);
            EXPECT_TRUE(c.stored) << c.text << " was written as " << written[6];
        } catch (const FileError& e) {
            EXPECT_FALSE(c.stored) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("「" + c.text + "」"), std::string::npos) << e.what();
            continue;
        }
        writeLines(path, written);
        Program other(ui, folder.path());
        SamplePage restored(other);
        readMemberLines(*restored.fileKind(), restored, readLines(path));
        for (const char* name : {"a", "b", "c", "location"})
            EXPECT_EQ(restored.cell(name).text(), page.cell(name).text()) << c.text << ": " << name;
    }
}

// The save of a page whose list cell would not read back writes nothing: the old file stays.
TEST(MemberFileSave, ARefusedCellLeavesTheOldFile) {
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program(ui, folder.path());
    program.start();
    program.showPage(PageId::RoofBeams);
    const fs::path path = folder.path() / "kept.khr";
    writeLines(path, {"old"});
    program.current().cell("slot5SnowLong").setText("0,0");
    EXPECT_FALSE(program.writeMemberFile(path.string()));
    EXPECT_EQ(readLines(path), Lines{"old"});
    ASSERT_EQ(ui.errors.size(), 1u);
    EXPECT_NE(ui.errors[0].find("「0,0」"), std::string::npos) << ui.errors[0];
}

// The joist page is the member page with a kind of its own; the rules are the window's.
class OpenSaveRules : public ::testing::Test {
protected:
    OpenSaveRules() { program.start(); }
    std::string path(const char* name) const { return (folder.path() / name).string(); }

    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};
};

TEST_F(OpenSaveRules, SaveAsksUntilAFileOfThePagesKindIsCurrent) {
    program.showPage(PageId::Joists);
    // No path is queued in the scripted UI, so the dialog it opens counts as cancelled and the
    // current name remains the bare pattern.
    program.saveMemberFile();
    ASSERT_EQ(ui.fileChoices.size(), 1u);
    EXPECT_EQ(ui.fileChoices[0].fileName, "*.nda");
    EXPECT_EQ(ui.fileChoices[0].filter, "ネダ(*.nda)|*.nda");
    EXPECT_EQ(program.currentDataFile(), "*.nda");
    program.saveMemberFile();
    EXPECT_EQ(ui.fileChoices.size(), 2u) << "a cancelled save as leaves no file current";

    ui.files.push_back(path("a.nda"));
    program.saveMemberFileAs();
    EXPECT_EQ(readLines(path("a.nda")).size(), program.page(PageId::Joists).fileKind()->lines.size());
    EXPECT_EQ(program.currentDataFile(), path("a.nda"));
    program.page(PageId::Joists).cell("location").setText("１階");
    program.saveMemberFile();
    // Still three dialogs, two cancelled and one answered: this save went straight to the current
    // file.
    EXPECT_EQ(ui.fileChoices.size(), 3u);
    // Index 32 counts from zero, so the location is the 33rd line of a joist file.
    EXPECT_EQ(readLines(path("a.nda"))[32], "１階");

    // A basic-data file is current: the joist page's save asks again and leaves it alone.
    program.showPage(PageId::BasicData);
    ui.files.push_back(path("b.khn"));
    program.saveMemberFileAs();
    const std::string basic = bytes(path("b.khn"));
    program.showPage(PageId::Joists);
    program.saveMemberFile();
    // The fourth dialog was the basic-data save as; the fifth comes from the joist page's plain
    // save, which starts from the pattern again rather than from a.nda.
    ASSERT_EQ(ui.fileChoices.size(), 5u);
    EXPECT_EQ(ui.fileChoices[4].fileName, "*.nda");
    EXPECT_EQ(bytes(path("b.khn")), basic);

    // Top and the chart page have no kind: nothing is asked.
    for (PageId index : {PageId::Top, PageId::Chart}) {
        program.showPage(index);
        program.saveMemberFile();
        program.saveMemberFileAs();
    }
    EXPECT_EQ(ui.fileChoices.size(), 5u);
    EXPECT_EQ(ui.errors, Lines{});
}

TEST_F(OpenSaveRules, OpenPerPage) {
    program.showPage(PageId::Chart);
    program.openMemberFile();
    EXPECT_TRUE(ui.fileChoices.empty());

    program.showPage(PageId::Top);
    program.openMemberFile();
    EXPECT_EQ(program.currentPage(), PageId::BasicData);
    ASSERT_EQ(ui.fileChoices.size(), 1u);
    EXPECT_EQ(ui.fileChoices[0].fileName, "*.khn");

    // A cancelled open on a point-load beam page still sets its marker.
    program.showPage(PageId::RoofBeams);
    program.openMemberFile();
    EXPECT_EQ(program.values().tm[0], "1");
    EXPECT_EQ(program.values().tm[1], "");

    // A joist file whose first colour line is empty, or cut short: nothing of it reaches the
    // page, and the current data file name stays.
    program.showPage(PageId::Joists);
    Page& joists = program.page(PageId::Joists);
    joists.cell("location").setText("１階");
    ui.files.push_back(path("good.nda"));
    program.saveMemberFileAs();
    Lines lines = readLines(path("good.nda"));
    lines[32] = "壊れた";
    lines[33] = "";
    writeLines(path("bad.nda"), lines);
    lines.resize(20);
    writeLines(path("short.nda"), lines);
    for (const char* bad : {"bad.nda", "short.nda"}) {
        ui.files.push_back(path(bad));
        program.openMemberFile();
        EXPECT_EQ(joists.cell("location").text(), "１階") << bad;
        EXPECT_EQ(program.currentDataFile(), path("good.nda")) << bad;
    }
    EXPECT_EQ(ui.errors, (Lines{"34行目: '' は有効な整数値ではありません",
                                "21行目がありません（ネダ(*.nda)のファイルは38行です）"}));
}

// A member file opens on its own page, whichever page asked: the page table knows every
// extension. A file of no kind is read as the page's own.
TEST_F(OpenSaveRules, AFileOpensOnItsOwnPage) {
    program.showPage(PageId::Joists);
    Page& joists = program.page(PageId::Joists);
    joists.cell("fb").setText("2000");
    joists.cell("span").setText("364");
    ui.files.push_back(path("joist.nda"));
    program.saveMemberFileAs();
    program.page(PageId::RoofBeams).cell("span").setText("455");
    ui.files.push_back(path("beam.khr"));
    program.showPage(PageId::RoofBeams);
    program.saveMemberFileAs();
    ui.answers = {true};
    program.showPage(PageId::Joists);
    program.newPage();

    Page& columns = program.page(PageId::Columns);
    program.showPage(PageId::Columns);
    const Lines column = writeMemberLines(*columns.fileKind(), columns);
    ui.files.push_back(path("joist.nda"));
    program.openMemberFile();
    EXPECT_EQ(program.currentPage(), PageId::Joists);
    EXPECT_EQ(joists.cell("fb").text(), "2000");
    EXPECT_EQ(joists.cell("span").text(), "364");
    EXPECT_EQ(writeMemberLines(*columns.fileKind(), columns), column);
    EXPECT_EQ(program.currentDataFile(), path("joist.nda"));

    // Its page's follow-up runs there: the roof beam's marker, not the page that asked.
    program.showPage(PageId::Top);
    ui.files.push_back(path("beam.khr"));
    program.openMemberFile();
    EXPECT_EQ(program.currentPage(), PageId::RoofBeams);
    EXPECT_EQ(program.page(PageId::RoofBeams).cell("span").text(), "455");
    EXPECT_EQ(program.values().tm[0], "1");

    // No kind's extension: read as the asking page's kind, and refused when it is not one.
    fs::copy_file(path("joist.nda"), path("joist.dat"));
    program.showPage(PageId::Columns);
    ui.files.push_back(path("joist.dat"));
    program.openMemberFile();
    EXPECT_EQ(program.currentPage(), PageId::Columns);
    EXPECT_EQ(writeMemberLines(*columns.fileKind(), columns), column);
    EXPECT_EQ(ui.errors, Lines{"39行目がありません（ハシラ(*.hsr)のファイルは150行です）"});
}

// Save as gives a name typed without an extension the kind's, so that the open dialog lists
// the file and the command line takes it; a file of the final name is asked about first.
TEST_F(OpenSaveRules, SaveAsAddsTheKindsExtension) {
    program.showPage(PageId::Joists);
    Page& joists = program.page(PageId::Joists);
    joists.cell("span").setText("364");
    ui.files.push_back(path("noext1"));
    program.saveMemberFileAs();
    ASSERT_EQ(ui.fileChoices.size(), 1u);
    EXPECT_EQ(ui.fileChoices[0].suffix, "nda");
    EXPECT_FALSE(fs::exists(path("noext1")));
    EXPECT_EQ(readLines(path("noext1.nda"))[5], "364");
    EXPECT_EQ(program.currentDataFile(), path("noext1.nda"));
    EXPECT_TRUE(ui.questions.empty());

    // The same name again: the file it becomes exists. No writes nothing.
    joists.cell("span").setText("455");
    const std::string saved = bytes(path("noext1.nda"));
    ui.files.push_back(path("noext1"));
    ui.answers = {false};
    program.saveMemberFileAs();
    EXPECT_EQ(ui.discarding, Lines{"noext1.nda は既に存在します。置き換えますか。"});
    EXPECT_EQ(bytes(path("noext1.nda")), saved);
    EXPECT_EQ(program.currentDataFile(), "*.nda");
    ui.files.push_back(path("noext1"));
    ui.answers = {true};
    program.saveMemberFileAs();
    EXPECT_EQ(readLines(path("noext1.nda"))[5], "455");

    // A name with an extension is the user's: used as typed.
    ui.files.push_back(path("joist.txt"));
    program.saveMemberFileAs();
    EXPECT_TRUE(fs::exists(path("joist.txt")));
    EXPECT_FALSE(fs::exists(path("joist.txt.nda")));
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.errors, Lines{});
}

// "新規" asks first, No by default, when it would throw away inputs not in a file or the fixed
// basic data; a page just begun, opened or saved is begun anew unasked (an unscripted question
// fails the test).
TEST_F(OpenSaveRules, NewAsksBeforeItDiscards) {
    const std::string discard = "このページの入力を破棄します。よろしいですか。";
    Page& joists = program.page(PageId::Joists);
    program.showPage(PageId::Joists);
    program.newPage();
    EXPECT_TRUE(ui.questions.empty());

    // Typed, then No: the input stays. The page's own button asks the same.
    joists.cell("span").setText("364");
    for (const auto& run :
         {+[](Program& p) { p.newPage(); }, +[](Program& p) { p.page(PageId::Joists).run("new"); }}) {
        ui.answers = {false};
        run(program);
        EXPECT_EQ(joists.cell("span").text(), "364");
    }
    EXPECT_EQ(ui.discarding, (Lines{discard, discard}));
    ui.answers = {true};
    program.newPage();
    EXPECT_EQ(joists.cell("span").text(), "");
    program.newPage();

    // Saved, or opened: nothing to lose.
    joists.cell("span").setText("273");
    ui.files.push_back(path("saved.nda"));
    program.saveMemberFileAs();
    program.newPage();
    EXPECT_EQ(joists.cell("span").text(), "");
    ui.files.push_back(path("saved.nda"));
    program.openMemberFile();
    EXPECT_EQ(joists.cell("span").text(), "273");
    program.newPage();
    // Cells "新規" keeps are not discarded: changing one asks nothing.
    joists.cell("fb").setText("2000");
    program.newPage();
    EXPECT_EQ(joists.cell("fb").text(), "2000");
    EXPECT_EQ(ui.questions.size(), 3u);

    // The fixed basic data: asked even with nothing typed since; No keeps the file fixed.
    Page& basic = program.page(PageId::BasicData);
    program.showPage(PageId::BasicData);
    basic.cell("roofWeight").setText("640");
    basic.run("fix");
    const std::string fixed = bytes(folder.data("kihon.txt"));
    ui.answers = {false};
    program.newPage();
    EXPECT_EQ(ui.discarding.back(), "固定した基本データを解除して、ページを空にします。よろしいですか。");
    EXPECT_EQ(bytes(folder.data("kihon.txt")), fixed);
    EXPECT_EQ(basic.cell("roofWeight").text(), "640");
    ui.answers = {true};
    program.newPage();
    EXPECT_EQ(readLines(folder.data("kihon.txt")).front(), "free");
    EXPECT_EQ(basic.cell("roofWeight").text(), "");
    program.newPage();
    EXPECT_EQ(ui.questions.size(), 5u);
    EXPECT_EQ(ui.errors, Lines{});
}

// An open replaces the inputs of the page the file opens on, which need not be the page in
// view: typed inputs there are asked about as "新規" asks, No leaving them and reading nothing.
TEST_F(OpenSaveRules, OpenAsksBeforeItReplacesTypedInputs) {
    const std::string discard = "このページの入力を破棄します。よろしいですか。";
    Page& joists = program.page(PageId::Joists);
    program.showPage(PageId::Joists);
    joists.cell("span").setText("364");
    ui.files.push_back(path("saved.nda"));
    program.saveMemberFileAs();
    joists.cell("span").setText("455");

    program.showPage(PageId::Columns);
    ui.files.push_back(path("saved.nda"));
    ui.answers = {false};
    program.openMemberFile();
    EXPECT_EQ(ui.discarding, Lines{discard});
    EXPECT_EQ(joists.cell("span").text(), "455");

    // Yes reads the file; the page then holds what the file holds, and a second open asks nothing.
    ui.files.push_back(path("saved.nda"));
    ui.answers = {true};
    program.openMemberFile();
    EXPECT_EQ(joists.cell("span").text(), "364");
    ui.files.push_back(path("saved.nda"));
    program.openMemberFile();
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_EQ(ui.errors, Lines{});
}

} // namespace
} // namespace ritora
