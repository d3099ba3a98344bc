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

    int speciesReactions = 0;
};

class MemberFileTest : public ::testing::Test {
protected:
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};
    SamplePage page{program};
};

TEST_F(MemberFileTest, WriteAndReadRestoreEveryCellByteForByte) {
    page.fill();
    const Lines written = writeMemberLines(*page.fileKind(), page);
    EXPECT_EQ(written, (Lines{"すぎ　無等級材", "stored ≦", "名称：ＡＢ邸", "True", "1", "255", "1.5,,－",
                              "２階　①"}));
    const fs::path first = folder.path() / "first.smp";
    writeLines(first, written);

    Program other(ui, folder.path());
    SamplePage restored(other);
    readMemberLines(*restored.fileKind(), restored, readLines(first));
    EXPECT_EQ(restored.speciesReactions, 1) << "reading a text must run the change reaction";
    EXPECT_EQ(restored.cell("derived").text(), "stored ≦") << "the stored text wins over the reaction";
    EXPECT_TRUE(restored.cell("direct").checked());
    EXPECT_EQ(restored.cell("sy").index(), 1);
    EXPECT_EQ(restored.cell("verdict").fontColour(), colour::red);
    EXPECT_EQ(other.jobName().text(), "名称：ＡＢ邸");

    const fs::path second = folder.path() / "second.smp";
    writeLines(second, writeMemberLines(*restored.fileKind(), restored));
    EXPECT_EQ(bytes(second), bytes(first));
}

TEST_F(MemberFileTest, ReadingStopsAtALineItCannotApply) {
    const struct {
        const char* name;
        Lines lines;
        const char* stoppedWith; // nullptr: read to the end
        bool ticked;
        const char* location;
        Lines list;
    } cases[] = {
        {"index that is a decimal",
         {"x", "", "", "True", "1.0", "255", "1,2,3", "loc"},
         "'1.0' は有効な整数値ではありません",
         true,
         "",
         {"", "", ""}},
        {"empty colour line",
         {"x", "", "", "True", "0", "", "1,2,3", "loc"},
         "'' は有効な整数値ではありません",
         true,
         "",
         {"", "", ""}},
        {"list line one item short: the items before the missing one are set",
         {"x", "", "", "True", "0", "255", "1,2", "loc"},
         "リストのインデックスが範囲を超えています (2)",
         true,
         "",
         {"1", "2", ""}},
        {"a shorter file stops at its first missing index",
         {"x"},
         "'' は有効な整数値ではありません",
         false,
         "",
         {"", "", ""}},
        {"blanks also separate list items",
         {"x", "", "", "true", "-1", "16711680", "1 2,3", "loc"},
         nullptr,
         false,
         "loc",
         {"1", "2", "3"}},
        {"commas alone give empty items",
         {"x", "", "", "False", "0", "255", ",,", "loc"},
         nullptr,
         false,
         "loc",
         {"", "", ""}},
    };
    for (const auto& c : cases) {
        SamplePage target(program);
        target.cell("derived").setText("old");
        target.cell("location").setText("");
        bool stopped = false;
        try {
            readMemberLines(*target.fileKind(), target, c.lines);
        } catch (const FileError& e) {
            stopped = true;
            ASSERT_NE(c.stoppedWith, nullptr) << c.name << ": " << e.what();
            EXPECT_STREQ(e.what(), c.stoppedWith) << c.name;
        }
        EXPECT_EQ(stopped, c.stoppedWith != nullptr) << c.name;
        // The lines before the stop are applied: the texts, the emptied job name, the flag.
        EXPECT_EQ(target.cell("species").text(), "x") << c.name;
        EXPECT_EQ(target.cell("derived").text(), "") << c.name;
        EXPECT_EQ(program.jobName().text(), "") << c.name;
        EXPECT_EQ(target.cell("direct").checked(), c.ticked) << c.name << " (only \"True\" ticks)";
        EXPECT_EQ(target.cell("location").text(), c.location) << c.name;
        EXPECT_EQ((Lines{target.cell("a").text(), target.cell("b").text(), target.cell("c").text()}), c.list)
            << c.name;
    }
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
    EXPECT_EQ(ui.fileChoices.size(), 3u);
    EXPECT_EQ(readLines(path("a.nda"))[32], "１階");

    // A basic-data file is current: the joist page's save asks again and leaves it alone.
    program.showPage(PageId::BasicData);
    ui.files.push_back(path("b.khn"));
    program.saveMemberFileAs();
    const std::string basic = bytes(path("b.khn"));
    program.showPage(PageId::Joists);
    program.saveMemberFile();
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

    // A joist file whose first colour line is empty: stops there, the location is set and the
    // current data file name stays.
    program.showPage(PageId::Joists);
    ui.files.push_back(path("good.nda"));
    program.saveMemberFileAs();
    Lines lines = readLines(path("good.nda"));
    lines[32] = "壊れた";
    lines[33] = "";
    writeLines(path("bad.nda"), lines);
    ui.files.push_back(path("bad.nda"));
    program.openMemberFile();
    EXPECT_EQ(ui.errors, Lines{"'' は有効な整数値ではありません"});
    EXPECT_EQ(program.page(PageId::Joists).cell("location").text(), "壊れた");
    EXPECT_EQ(program.currentDataFile(), path("good.nda"));
}

} // namespace
} // namespace ritora
