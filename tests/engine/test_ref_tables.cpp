// Reference tables: splitting a line into fields and the lookup that fills a page's cells.
#include "app/cell.h"
#include "app/program.h"
#include "files/text_file.h"
#include "loads/ref_table.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <cstring>
#include <gtest/gtest.h>

namespace ritora {
namespace {

using Fields = std::vector<std::string>;
using Lines = std::vector<std::string>;

// The field count depends on what follows the last comma: "a,b," gives three fields, the last one
// empty, while "a,b, \t" gives two. A change to the splitting therefore moves or removes the
// indexes that table lookups use, so each row pins one such boundary.
TEST(FieldSplitting, CommasBlanksQuotesAndFullWidthSpace) {
    const struct {
        const char* name;
        const char* line;
        Fields expected;
    } cases[] = {
        {"comma and blank are one separator", "a, b", {"a", "b"}},
        {"a half-width blank separates", "a b", {"a", "b"}},
        {"two commas keep an empty middle field", "a,,b", {"a", "", "b"}},
        {"a trailing comma adds an empty last field", "a,b,", {"a", "b", ""}},
        {"a comma followed only by blanks adds no field", "a,b, \t", {"a", "b"}},
        {"a quoted field holds a comma and a doubled quote", "\"x,y\"\"z\",w", {"x,y\"z", "w"}},
        {"a full-width space stays inside the name", "すぎ　無等級材,22.2", {"すぎ　無等級材", "22.2"}},
        {"a half-width blank in a name shifts the fields",
         "すぎ 無等級材,22.2",
         {"すぎ", "無等級材", "22.2"}},
        {"leading blanks and control characters are skipped",
         " \t\x01"
         "a,b",
         {"a", "b"}},
        {"a tab separates", "a\tb", {"a", "b"}},
        {"an empty line has no field", "", {}},
        {"a lone comma gives two empty fields", ",", {"", ""}},
        {"the sill table's empty third field", "べいひ,90,", {"べいひ", "90", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitFields(c.line), c.expected) << c.name;
}

// Members are built in the order they are declared, and the program takes both the user interface
// and the folder's path, so those two have to stay above it.
class TableLookup : public ::testing::Test {
protected:
    // The name goes without its extension, just as it is later passed to lookUp(). Calling this
    // again for the same name puts new lines in place of the old ones.
    void table(const std::string& name, const std::vector<std::string>& lines) {
        writeLines(folder.data(name + ".txt"), lines);
    }

    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};
    // The starting texts are markers: a test that still finds "before1" or "before2" knows that
    // the lookup did not write to that cell.
    Cell first{CellKind::Input, "first", "before1"};
    Cell second{CellKind::Input, "second", "before2"};
};

TEST_F(TableLookup, FactorsAndTextCopies) {
    table("jyusyu", {"ひのき　無等級材,20.7,16.2,26.7,2.1,9000", "すぎ　無等級材,17.7,13.5,22.2,1.8,7000"});
    table("kana", {"かど金物(CP-L),5.3,ZN65×10本"});
    table("yane", {"日本瓦　葺土なし,0640.50,備考"});
    const struct {
        const char* name;
        const char* table;
        int line;
        FieldTarget target;
        const char* expected;
    } cases[] = {
        {"Fb 22.2 N/mm2 becomes 2220", "jyusyu", 1, {3, &first, 100}, "2220"},
        {"E 7000 becomes 700000", "jyusyu", 1, {5, &first, 100}, "700000"},
        {"Fs 1.8 becomes 180", "jyusyu", 1, {4, &first, 100}, "180"},
        {"hardware 5.3 kN becomes 5300 N", "kana", 0, {1, &first, 1000}, "5300"},
        {"the basic data copies the text unchanged", "yane", 0, {1, &first, 1, true}, "0640.50"},
    };
    for (const auto& c : cases) {
        // Without this reset a lookup that wrote nothing could pass on the text left by the row
        // before.
        first.setText("before1");
        EXPECT_TRUE(program.lookUp(c.table, c.line, {c.target})) << c.name;
        EXPECT_EQ(first.text(), c.expected) << c.name;
    }
    EXPECT_EQ(ui.errors, Lines{});
}

TEST_F(TableLookup, ReadsTheStartFolderAgainAfterTheDirectoryMoved) {
    table("jyusyu", {"a,1,1,10,1,1", "b,1,1,20,1,1"});
    // A file dialog moved the current directory to a folder with a data folder of its own.
    test::StartFolder elsewhere;
    // The 99 tells the two folders apart: reading this file would give 9900 instead of 2000.
    writeLines(elsewhere.data("jyusyu.txt"), {"a,1,1,99,1,1", "b,1,1,99,1,1"});
    // The rest proves nothing unless the current directory really is the other folder at this
    // point.
    ASSERT_EQ(std::filesystem::current_path(), elsewhere.path());

    ASSERT_TRUE(program.lookUp("jyusyu", 1, {{3, &first, 100}}));
    EXPECT_EQ(first.text(), "2000");
    EXPECT_EQ(std::filesystem::current_path(), folder.path());

    // Edited outside the program: the next choice takes the new line at the same position.
    table("jyusyu", {"a,1,1,10,1,1", "c,1,1,30.5,1,1"});
    ASSERT_TRUE(program.lookUp("jyusyu", 1, {{3, &first, 100}}));
    EXPECT_EQ(first.text(), "3050");
    EXPECT_EQ(program.table("jyusyu").lines().back(), "c,1,1,30.5,1,1");
}

// The messages pile up over the three failures, so each later check lists the earlier ones again
// and also proves that no extra message came in between.
TEST_F(TableLookup, FailuresShowTheMessageAndKeepWhatWasWritten) {
    table("jyusyu", {"short,22.2", "bad,1,1,abc,1,1"});

    // Missing file: the operating system's text, the list emptied, no cell touched.
    std::filesystem::remove(folder.data("kana.txt"));
    // The stale line makes the emptying visible; a list that was never filled would be empty
    // anyway.
    program.table("kana").setLines({"stale,1"});
    EXPECT_FALSE(program.lookUp("kana", 0, {{1, &first, 1000}}));
    const std::string missing = folder.data("kana.txt").string() + ": " + std::strerror(ENOENT);
    EXPECT_EQ(ui.errors, Lines{missing});
    EXPECT_TRUE(program.table("kana").lines().empty());
    EXPECT_EQ(first.text(), "before1");

    // Too few fields: the cell before the missing field keeps its new text.
    EXPECT_FALSE(program.lookUp("jyusyu", 0, {{1, &first, 100}, {3, &second, 100}}));
    // Field 1 of "short,22.2" exists and is written as 2220 before field 3 is found missing. The
    // number in brackets is the index that was asked for.
    EXPECT_EQ(ui.errors, (Lines{missing, "リストのインデックスが範囲を超えています (3)"}));
    EXPECT_EQ(first.text(), "2220");
    EXPECT_EQ(second.text(), "before2");

    // A field that is no number where a factor applies: the conversion message.
    EXPECT_FALSE(program.lookUp("jyusyu", 1, {{3, &second, 100}}));
    EXPECT_EQ(ui.errors, (Lines{missing, "リストのインデックスが範囲を超えています (3)",
                                "'abc' は有効な浮動小数点数ではありません"}));
    EXPECT_EQ(second.text(), "before2");
}

} // namespace
} // namespace ritora
