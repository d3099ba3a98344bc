// The joist page: its check, reactions, reset, sheet, data file and report.
#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "member_page_test.h"
#include "members/joists.h"
#include "report/report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace ritora {
namespace {

using test::bytesOf;
using test::cp932Lines;
using test::Lines;
using test::notFilled;
using test::ScriptedUi;
using test::StartFolder;

// Drives the joist page as a user would, by setting cells and running its commands, and compares
// cells, messages, sheet lines, file bytes and report parameters with worked values. Nearly all
// tests start from one worked example, whose rounded results reappear in the sheet, the 38-line
// data file and the report. The later tests follow the page's state: a calculation makes it
// calculated, a changed input makes its results stale, and the sheet and the report calculate
// first when needed. The constant here gives the fixture seven identical lines of deflection
// limits, which is where the 1/300 in the verdicts comes from.
const std::vector<std::string> kLimits(7, "1/300,-,-");

// Fixture for the joist page; the program, the scripted ui and the start folder come from its
// base. Tests that need an untouched page replace the program, while the ui and its collected
// messages live on.
class JoistTest : public test::MemberPageTest {
protected:
    JoistTest() : MemberPageTest(PageId::Joists, kLimits) {}

    // The worked example of a 45 × 45 joist at 455 centres over 910.
    void enterWorkedExample() {
        // Choosing the species fills Fb and E, so a test that wants another E has to type it after
        // this call. The system coefficient, the direct-load tick and the limits are not touched
        // here.
        cell("species").choose(0);
        set("width", "4.5");
        set("height", "4.5");
        set("span", "91");
        set("spacing", "45.5");
        set("bendG", "600");
        set("bendP", "1800");
        set("deflG", "600");
        set("deflP", "1800");
        set("location", "2階床");
    }
};

// Follows one member through the whole check, bending passing and deflection failing, then varies
// the coefficient and the span.
TEST_F(JoistTest, WorkedExampleGivesEveryStepAndBothVerdicts) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    EXPECT_EQ(ui.messages, Lines{});
    // Each step works on the rounded results before it. M = 10.92 × 91² / 8 = 11303.6 and Z = 15.2
    // give 743.7; with unrounded values the stress would be 744.3. Likewise 91 / 0.81 = 112.3 is
    // shown as 112, and since 1/112 is more than 1/300 the verdict is NG.
    expectTexts(
        {{"fb", "2220"},           {"e", "700000"},        {"z", "15.2"},      {"i", "34.2"},
         {"bendS", "0.455"},       {"deflS", "0.455"},     {"bendW", "10.92"}, {"deflW", "10.92"},
         {"fbCopy", "2220"},       {"syValue", "1.25"},    {"lfb", "1017.5"},  {"bendM", "11303.6"},
         {"bendZ", "15.2"},        {"bendSigma", "743.7"}, {"bendSign", "≦"},  {"bendAllow", "1017.5"},
         {"bendVerdict", "73.1%"}, {"deflDelta", "0.81"},  {"deflN", "112"},   {"deflSign", "＞"},
         {"deflLimit", "1/300"},   {"deflVerdict", "NG"}});
    EXPECT_EQ(cell("bendVerdict").fontColour(), colour::blue);
    EXPECT_EQ(cell("deflVerdict").fontColour(), colour::red);

    // The other coefficients, and a span so short that δ rounds to 0: no division by δ.
    const struct {
        // Index into the coefficient choices; index 0, the 1.25 above, is the one a new page has.
        int sy;
        const char* syText;
        const char* lfb;
    } coefficients[] = {{1, "1.15", "936.1"}, {2, "1.0", "814"}};
    set("span", "10");
    for (const auto& c : coefficients) {
        // Without the coefficient Lfb is 1.1 / 3 × 2220 = 814, so item 1 gives 814 × 1.15 = 936.1
        // and item 2 leaves 814.
        cell("sy").choose(c.sy);
        ASSERT_TRUE(page().run("calc"));
        EXPECT_EQ(text("syValue"), c.syText);
        EXPECT_EQ(text("lfb"), c.lfb);
    }
    // With a span of 10, δ = 5 × 10.92 × 10⁴ / (384 × 0.5 × 700000 × 34.2), about 0.0001, which
    // rounds to 0. The ratio is then a dash and the verdict OK.
    expectTexts({{"deflDelta", "0"}, {"deflN", "－"}, {"deflSign", "≦"}, {"deflVerdict", "OK"}});
    EXPECT_EQ(cell("deflVerdict").fontColour(), colour::blue);
}

// Fixes the order in which the calculation reads its inputs and writes its steps: what stands on
// the page after a stop shows how far it came.
TEST_F(JoistTest, CalculationStopsAtTheFirstMissingValue) {
    enterWorkedExample();
    set("width", "");
    // The width is blank, so the cells after the coefficient must still show the symbols of a page
    // never calculated.
    page().run("calc");
    EXPECT_EQ(ui.messages, Lines{test::stopped("巾：空欄")});
    // The coefficient was written before the width was needed; nothing after it.
    expectTexts({{"syValue", "1.25"}, {"z", "Z"}, {"i", "I"}, {"bendM", "M"}});

    // Direct loads ticked but empty: Z and I are shown, the loads end it.
    set("width", "4.5");
    cell("direct").setChecked(true);
    page().run("calc");
    EXPECT_EQ(ui.messages.back(), test::stopped("曲げ用：空欄"));
    expectTexts({{"z", "15.2"}, {"i", "34.2"}, {"bendW", ""}, {"fbCopy", "Fb"}, {"bendM", "M"}});

    // With them filled the direct loads are used as entered, not rounded.
    set("directBend", "12.5");
    set("directDefl", "6.255");
    // 12.5 × 91² / 8 = 12939.06, shown as 12939.1; divided by 15.2 it gives 851.3, which is 83.7%
    // of 1017.5. The computed load cell stays blank, because the direct load goes straight into
    // the moment.
    ASSERT_TRUE(page().run("calc"));
    // Still the two earlier stops: a calculation that completes adds no message.
    EXPECT_EQ(ui.messages.size(), 2u);
    expectTexts({{"bendW", ""},
                 {"bendM", "12939.1"},
                 {"bendSigma", "851.3"},
                 {"bendVerdict", "83.7%"},
                 {"deflDelta", "0.47"}});

    // A zero width is no member: it stops where the width is read, before Z.
    set("width", "0");
    set("directBend", "10");
    // The direct load of 10 would bring M down to about 10351. The old 12939.1 still being there
    // shows that a stop neither clears nor rewrites earlier results.
    page().run("calc");
    EXPECT_EQ(ui.messages.back(), test::stopped("巾：0 以下です"));
    expectTexts({{"z", "15.2"}, {"bendM", "12939.1"}, {"bendSigma", "851.3"}, {"bendVerdict", "83.7%"}});
}

// Runs odd inputs over the worked example and checks both the message and how far the results got,
// including values that overflow a double partway.
TEST_F(JoistTest, BoundaryAndHostileInputs) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::string>> inputs; // over the worked example
        const char* stop;                                        // nullptr: completes
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        {"sign and blanks are read",
         {{"width", "+4.5"}, {"height", " 4.5 "}},
         nullptr,
         {{"bendSigma", "743.7"}}},
        // 2.5² × 1.2 / 6 is just below 1.25 in extended precision, exactly 1.25 as a double.
        {"Z rounds the value a double holds", {{"width", "1.2"}, {"height", "2.5"}}, nullptr, {{"z", "1.3"}}},
        // s = 0.301 as a double is just below it, and 500 × s / 100 just below 1.505: a tie
        // all the same, rounded up.
        {"the spacing factor's tie",
         {{"spacing", "30.1"}, {"bendG", "200"}, {"bendP", "300"}},
         nullptr,
         {{"bendS", "0.301"}, {"bendW", "1.51"}}},
        {"Z beyond the double range is a fault",
         {{"width", "1e308"}},
         "計算できない値になりました",
         {{"z", "Z"}, {"i", "I"}}},
        {"M beyond the double range is never shown",
         {{"span", "1e300"}},
         "計算できない値になりました",
         {{"z", "15.2"}, {"lfb", "1017.5"}, {"bendM", "M"}}},
        {"a negative zero width is no member",
         {{"width", "-0"}},
         "巾：0 以下です",
         {{"z", "Z"}, {"bendM", "M"}}},
        {"a ten thousand character span is read before Z",
         {{"span", std::string(10000, '1')}},
         "長さ：数値ではありません",
         {{"syValue", "1.25"}, {"z", "Z"}}},
        {"E of zero ends the deflection",
         {{"e", "0"}},
         "計算できない値になりました",
         {{"bendVerdict", "73.1%"}, {"deflDelta", "δ"}}},
    };
    // The overflow cases stop at different steps. A width of 1e308 times 4.5² already passes the
    // largest double, about 1.8e308, so not even Z appears. A span of 1e300 leaves Z and Lfb alone
    // and only fails when squared for M. An E of 0 makes the divisor of δ zero, after the bending
    // verdict is written.
    for (const auto& c : cases) {
        // A new program for each case, so that "Z" or "M" in the expected values means not
        // reached, and no result of an earlier case can be mistaken for this one.
        program = startProgram();
        enterWorkedExample();
        for (const auto& [name, value] : c.inputs)
            set(name, value);
        // The ui outlives the program, so its messages from the case before have to go.
        ui.messages.clear();
        page().run("calc");
        EXPECT_EQ(ui.messages, c.stop ? Lines{test::stopped(c.stop)} : Lines{}) << c.name;
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(text(name), value) << c.name << ": " << name;
    }
}

// The spacing in cm sets both load factors as soon as it is entered, 45.5 becoming 0.455; a blank
// or unreadable entry leaves the last good factor standing.
TEST_F(JoistTest, SpacingSetsTheFactorAndAnEmptySpacingKeepsIt) {
    enterWorkedExample();
    set("spacing", "");
    expectTexts({{"bendS", "0.455"}, {"deflS", "0.455"}});
    // Completes with the spacing blank: the load needs only the kept factor, (600 + 1800) × 0.455
    // / 100 = 10.92.
    ASSERT_TRUE(page().run("calc"));
    EXPECT_EQ(text("bendW"), "10.92");

    // Not a number: the conversion message at once, the factor stays.
    set("spacing", "30cm");
    // A bad conversion on entry arrives as an error, not as a message like the stops of a
    // calculation; the next line makes sure of the difference.
    EXPECT_EQ(ui.errors, Lines{"'30cm' は有効な浮動小数点数ではありません"});
    EXPECT_EQ(ui.messages, Lines{});
    EXPECT_EQ(text("bendS"), "0.455");

    set("spacing", "30.3");
    expectTexts({{"bendS", "0.303"}, {"deflS", "0.303"}});
}

// The tick decides which of two groups of cells takes input, and background and enabled state must
// change together.
TEST_F(JoistTest, DirectLoadBoxSwapsTheEnabledRows) {
    const char* computed[] = {"bendG", "bendP", "deflG", "deflP", "bendS", "deflS", "bendW", "deflW"};
    const char* direct[] = {"directBend", "directDefl"};
    // State before any tick: the direct loads start switched off and silver.
    for (const char* name : direct) {
        EXPECT_FALSE(cell(name).enabled()) << name;
        EXPECT_EQ(cell(name).background(), colour::silver) << name;
    }
    // Ticks and then unticks, so the way back is tested as well as the way there.
    for (const bool ticked : {true, false}) {
        cell("direct").setChecked(ticked);
        for (const char* name : direct) {
            EXPECT_EQ(cell(name).enabled(), ticked) << name;
            EXPECT_EQ(cell(name).background(), ticked ? colour::white : colour::silver) << name;
        }
        for (const char* name : computed) {
            // The opposite of the direct cells, so that one group is open at a time.
            EXPECT_EQ(cell(name).enabled(), !ticked) << name;
            EXPECT_EQ(cell(name).background(), ticked ? colour::silver : colour::white) << name;
        }
    }
}

// Choosing a species reads the table file again, and the file is found by the start folder,
// whatever the current directory is.
TEST_F(JoistTest, SpeciesLookupRereadsTheTableFromTheStartFolder) {
    cell("species").choose(1);
    expectTexts({{"fb", "2670"}, {"e", "900000"}});

    // Edited outside the program, and a file dialog has moved the current directory.
    writeLines(folder.data("jyusyu.txt"), {"すぎ　無等級材,17.7,13.5,24.1,1.8,7500", test::kTestSpecies[1]});
    // Moves the whole process, so a path relative to the current directory would miss the edited
    // table. Fatal, as the test would prove nothing if the move failed.
    ASSERT_EQ(::chdir("/tmp"), 0);
    cell("species").choose(0);
    // The table's 24.1 and 7500 appear in the cells a hundred times larger, as 2410 and 750000.
    expectTexts({{"fb", "2410"}, {"e", "750000"}});
    // The edited row keeps its name, and the list must hold the same two entries, neither doubled
    // nor lost by the second reading.
    EXPECT_EQ(cell("species").items(), (std::vector<std::string>{"すぎ　無等級材", "ひのき　無等級材"}));
}

// The check command refreshes the two load cells and leaves the later steps alone, so the page can
// show new loads beside an old moment until something calculates.
TEST_F(JoistTest, ChangeCheckRecomputesOnlyTheLoads) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    set("bendP", "2800");
    set("deflG", "400");
    // Here M still belongs to the load of 10.92 although the cell beside it now says 15.47.
    ASSERT_TRUE(page().run("check"));
    // (600 + 2800) × 0.455 / 100 = 15.47 and (400 + 1800) × 0.455 / 100 = 10.01.
    expectTexts({{"bendW", "15.47"}, {"deflW", "10.01"}, {"bendM", "11303.6"}, {"deflDelta", "0.81"}});
    // The loads changed since the calculation: the sheet calculates first, and its formula
    // lines are those of the new loads. 15.47 × 91² / 8 = 16013.38 → 16013.4;
    // 5 × 10.01 × 91⁴ / (384 × 0.5 × 700000 × 34.2) = 0.7467 → 0.75.
    ASSERT_TRUE(page().run("write"));
    const Lines sheet = test::paneFrom(*program, "○根太：2階床");
    ASSERT_EQ(sheet.size(), 20u);
    EXPECT_EQ(sheet[10], "・長期曲げ用：(600+2800)×0.455/100=15.47N/㎝");
    EXPECT_EQ(sheet[15], "・長期曲げ M=15.47×91^2/8=16013.4Ncm");
    EXPECT_EQ(sheet[18], "・長期たわみ δ=5×10.01×91^4/(384×0.5×700000×34.2)=0.75㎝");

    set("deflP", "");
    page().run("check");
    // The message names the group as well as the cell, because both load rows have a cell for the
    // same kind of load.
    EXPECT_EQ(ui.messages, Lines{test::stopped("長期たわみ用 積載：空欄")});
    EXPECT_EQ(text("bendW"), "15.47");

    // With the direct loads ticked (and empty) it still recomputes the two load cells.
    set("deflP", "1800");
    set("bendP", "1800");
    cell("direct").setChecked(true);
    // The calculation stops on ticked but blank direct loads; the check does not read them and so
    // completes. Deflection still has its changed 400, hence 10.01 and not 10.92.
    ASSERT_TRUE(page().run("check"));
    expectTexts({{"bendW", "10.92"}, {"deflW", "10.01"}});
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Starting a new member empties its dimensions and results but keeps what tends to be shared by
// the next one: the species with its Fb and E, and the four area loads.
TEST_F(JoistTest, NewClearsTheMemberAndKeepsSpeciesAndLoads) {
    enterWorkedExample();
    // Set away from its first item, and the direct loads ticked and filled below, so that the
    // reset has something to undo.
    cell("sy").choose(2);
    ASSERT_TRUE(page().run("calc"));
    cell("direct").setChecked(true);
    set("directBend", "12.5");
    set("directDefl", "6.25");

    // One yes for the question asked before the page is cleared.
    ui.answers = {true};
    program->newPage();
    expectTexts({{"width", ""},
                 {"height", ""},
                 {"span", ""},
                 {"spacing", ""},
                 {"location", ""},
                 {"z", ""},
                 {"i", ""},
                 {"bendS", ""},
                 {"deflS", ""},
                 {"bendW", ""},
                 {"deflW", ""},
                 {"fbCopy", "Fb"},
                 {"syValue", "sy"},
                 {"lfb", ""},
                 {"bendM", "M"},
                 {"bendZ", "Z"},
                 {"bendSigma", "Lσb"},
                 {"bendSign", ""},
                 {"bendAllow", "Lfb"},
                 {"bendVerdict", "判定"},
                 {"deflDelta", "δ"},
                 {"deflN", ""},
                 {"deflSign", ""},
                 {"deflLimit", ""},
                 {"deflVerdict", "判定"},
                 {"directBend", ""},
                 {"directDefl", ""},
                 {"species", "すぎ　無等級材"},
                 {"fb", "2220"},
                 {"e", "700000"},
                 {"bendG", "600"},
                 {"bendP", "1800"},
                 {"deflG", "600"},
                 {"deflP", "1800"}});
    EXPECT_EQ(cell("sy").index(), 0);
    EXPECT_FALSE(cell("direct").checked());
    // Clearing the tick also has to hand input back to the computed rows, or the kept area loads
    // could not be edited.
    EXPECT_TRUE(cell("bendG").enabled());
    EXPECT_FALSE(cell("directBend").enabled());
    // The deflection verdict was red after the calculation above, so this shows that the colour is
    // reset along with the text.
    for (Cell* v : page().verdictCells())
        EXPECT_EQ(v->fontColour(), colour::blue);
}

// The three lines that stand before each sheet in the text pane and part it from what came before.
const std::vector<std::string> kSheetOpening = {"", "--------------------------------------", ""};

// Writes a sheet with computed loads and then one with direct loads for the same member, and
// compares the whole pane, so a stray or missing line anywhere fails.
TEST_F(JoistTest, SheetLinesForComputedAndDirectLoads) {
    enterWorkedExample();
    set("deflP", "600");
    // The deflection load was set to (600 + 600) × 0.455 / 100 = 5.46 so that it differs from the
    // bending load of 10.92; equal loads would hide one being used for the other.
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));
    cell("direct").setChecked(true);
    set("directBend", "12.5");
    set("directDefl", "6.25");
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));

    // Stands once at the top of the pane; the second sheet follows without it.
    const std::vector<std::string> header = {"ritora09s   2024/05/17 9:03:27", "", "名称："};
    // Both sheets begin with the same member lines.
    const std::vector<std::string> member = {
        "○根太：2階床",
        "",
        "樹種 すぎ　無等級材",
        "  Fb=2220N/c㎡、E=700000N/c㎡",
        "  巾4.5㎝、高さ4.5㎝、長さ91㎝、ピッチ45.5㎝",
        "  Z=4.5×4.5^2/6=15.2cm3",
        "  I=4.5×4.5^3/12=34.2cm4",
        "  システム係数sy=1.25",
        "",
    };
    // The ratio uses the rounded δ and drops the fraction: 91 / 0.41 = 221.95 is written as 1/221,
    // where the unrounded 0.4073 would give 223.
    const std::vector<std::string> computed = {
        " 荷重",
        "・長期曲げ用：(600+1800)×0.455/100=10.92N/㎝",
        "・長期たわみ用：(600+600)×0.455/100=5.46N/㎝",
        "",
        "長期曲げ許容応力度 Lfb=1.1/3×2220×1.25=1017.5N/c㎡",
        "",
        "・長期曲げ M=10.92×91^2/8=11303.6Ncm",
        "   M/Z=11303.6/15.2=743.7N/c㎡≦1017.5N/c㎡→73.1%",
        "",
        "・長期たわみ δ=5×5.46×91^4/(384×0.5×700000×34.2)=0.41㎝",
        "   δ/Ｌ=1/221＞1/300→NG",
    };
    // Direct loads take one line in place of the heading and two formulas, so this part is one
    // line shorter for each sheet and has no factor in it. For the ratio, 91 / 0.47 = 193.6
    // becomes 193.
    const std::vector<std::string> direct = {
        " 荷重　長期曲げ用：12.5N/㎝　長期たわみ用：6.25N/㎝",
        "",
        "長期曲げ許容応力度 Lfb=1.1/3×2220×1.25=1017.5N/c㎡",
        "",
        "・長期曲げ M=12.5×91^2/8=12939.1Ncm",
        "   M/Z=12939.1/15.2=851.3N/c㎡≦1017.5N/c㎡→83.7%",
        "",
        "・長期たわみ δ=5×6.25×91^4/(384×0.5×700000×34.2)=0.47㎝",
        "   δ/Ｌ=1/193＞1/300→NG",
    };
    std::vector<std::string> expected = header;
    // Sheets are appended, so the first must still be there unchanged after the second is written.
    for (const auto* part : {&kSheetOpening, &member, &computed, &kSheetOpening, &member, &direct})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(program->textPane().lines(), expected);
    EXPECT_EQ(program->window().width, 900);
}

// The 38 lines of the worked example after its check.
std::vector<std::string> workedFileLines() {
    // The format has no names, only positions. Counted from 0: width at 3, location at 32, the
    // colours of the two verdicts at 33 and 34, the direct-load tick at 35 and its loads at 36 and
    // 37. Tests that alter a line rely on these indexes. A colour is a decimal number with red in
    // the lowest byte, so 255 is red and 16711680, which is 255 × 65536, is blue.
    return {"すぎ　無等級材",
            "2220",
            "700000",
            "4.5",
            "4.5",
            "91",
            "45.5",
            "15.2",
            "34.2",
            "0",
            "600",
            "1800",
            "0.455",
            "10.92",
            "600",
            "1800",
            "0.455",
            "10.92",
            "2220",
            "1.25",
            "1017.5",
            "11303.6",
            "15.2",
            "743.7",
            "≦",
            "1017.5",
            "73.1%",
            "0.81",
            "112",
            "＞",
            "1/300",
            "NG",
            "2階床",
            "16711680",
            "255",
            "False",
            "",
            ""};
}

// The file stores results as well as inputs, so opening restores both without a calculation, and
// saving again must give the same bytes.
TEST_F(JoistTest, DataFileWrittenAndReadBackByteForByte) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    const auto path = folder.path() / "a.nda";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    EXPECT_EQ(bytesOf(path), cp932Lines(workedFileLines()));

    // A fresh program shows the stored results without calculating, and writes them again.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(cell("bendVerdict").fontColour(), colour::blue);
    EXPECT_EQ(cell("deflVerdict").fontColour(), colour::red);
    const auto again = folder.path() / "b.nda";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    EXPECT_EQ(bytesOf(again), bytesOf(path));

    // Verdicts never judged carry the window text colour; a direct-load file ticks the box.
    auto lines = workedFileLines();
    // A third colour, neither pass nor fail, must come through reading and writing as the number
    // it is.
    lines[33] = lines[34] = std::to_string(colour::windowText);
    lines[35] = "True";
    lines[36] = "12.5";
    lines[37] = "6.25";
    writeLines(path, lines);
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(cell("deflVerdict").fontColour(), colour::windowText);
    EXPECT_TRUE(cell("direct").checked());
    // The stored tick does more than set the box: it must also switch the two groups of cells, as
    // ticking by hand does.
    EXPECT_TRUE(cell("directBend").enabled());
    EXPECT_FALSE(cell("bendG").enabled());
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    EXPECT_EQ(bytesOf(again), cp932Lines(lines));
    EXPECT_EQ(ui.errors, Lines{});
}

// The bad line is the 34th, after 33 readable ones, so this shows that nothing is put on the page
// until the whole file has been accepted.
TEST_F(JoistTest, EmptyColourLineLeavesThePageAsItWas) {
    auto lines = workedFileLines();
    lines[33] = "";
    const auto path = folder.path() / "short.nda";
    writeLines(path, lines);
    // The lines the page would save serve as a snapshot, which covers the stored cells without
    // naming them one by one.
    const Lines before = writeMemberLines(*page().fileKind(), page());
    EXPECT_FALSE(program->readMemberFile(path.string()));
    EXPECT_EQ(ui.errors, Lines{"34行目: '' は有効な整数値ではありません"});
    EXPECT_EQ(writeMemberLines(*page().fileKind(), page()), before);
    // A refused file must not become the current one.
    EXPECT_TRUE(program->currentDataFile().empty());
}

// Feeds files with NUL bytes, bytes outside the code page and a very long line: each is either
// taken as text or refused as a whole with an exact message.
TEST_F(JoistTest, HostileDataFilesNeverCrash) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    const auto path = folder.path() / "hostile.nda";
    // Binary mode, so that the bytes reach the disk as given and the offsets in the messages stay
    // true.
    auto writeBytes = [&](const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; };
    const std::string good = cp932Lines(workedFileLines());
    // The literal is split because "\05" would be read as a single octal escape; the explicit
    // length of 3 keeps the NUL from ending the string.
    const std::string nul("4\0"
                          "5",
                          3);

    // A NUL byte is text like any other: kept through a save, refused as a number.
    auto lines = workedFileLines();
    // One NUL goes into a cell that the calculation reads as a number, the other into plain text,
    // to test both uses.
    lines[3] = nul;
    lines[32] = std::string("\0", 1);
    writeBytes(cp932Lines(lines));
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(text("width"), nul);
    const auto again = folder.path() / "again.nda";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    EXPECT_EQ(bytesOf(again), bytesOf(path));
    page().run("calc");
    // The file opens without complaint; only the calculation, which needs a number, refuses the
    // width.
    EXPECT_EQ(ui.messages, Lines{test::stopped("巾：数値ではありません")});

    // Bytes that are no code page 932 refuse the whole file: no cell changes, no current name.
    program = startProgram();
    set("location", "前");
    // The position counts bytes from 0 and points at the first byte of the pair that cannot be
    // read.
    auto unreadableAt = [](std::size_t offset) {
        return "コードページ932として読めないバイトがあります (位置 " + std::to_string(offset) + ")";
    };
    // In turn: a byte that starts no character, a pair with no character assigned, a lead byte
    // whose second byte is out of range, and a lead byte with nothing after it. Offset 10 falls
    // between two characters, since the first line is made of two-byte ones, so the damage starts
    // just there.
    const std::pair<std::string, std::string> damaged[] = {
        {good.substr(0, 10) + "\xFF" + good.substr(10), unreadableAt(10)},
        {good.substr(0, 10) + "\x85\x40" + good.substr(10), unreadableAt(10)},
        {good.substr(0, 10) + "\x81\x20" + good.substr(10), unreadableAt(10)},
        {good + "\x81", unreadableAt(good.size())}};
    for (const auto& [bytes, error] : damaged) {
        writeBytes(bytes);
        ui.errors.clear();
        EXPECT_FALSE(program->readMemberFile(path.string()));
        EXPECT_EQ(ui.errors, Lines{error});
        EXPECT_EQ(text("species"), "");
        // The location was typed before the loop, so its survival shows that the refused file did
        // not clear the page either.
        EXPECT_EQ(text("location"), "前");
        EXPECT_TRUE(program->currentDataFile().empty());
    }

    // A 10,000-character line is a text like any other.
    lines = workedFileLines();
    lines[32] = std::string(10000, 'x');
    writeBytes(cp932Lines(lines));
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(text("location").size(), 10000u);
    ASSERT_TRUE(page().run("write"));
    EXPECT_EQ(program->textPane().lines()[6], "○根太：" + std::string(10000, 'x'));
}

using Parameters = std::vector<std::pair<std::string, std::string>>;

// Builds the expected parameters in the order the page hands them over, with the figure's texts,
// ob15 to ob18, among the others; comparing vectors makes that order part of the test. The
// arguments are the four lines that change with the kind of load, and the rest belongs to the
// worked example.
Parameters reportParameters(const char* ob8, const char* ob9, const char* ob11, const char* ob13) {
    return {
        {"ob1", "○根太：2階床"},
        {"ob2", "樹種 すぎ　無等級材"},
        {"ob15", "L=91cm"},
        {"ob3", "Fb=2220N/c㎡、E=700000N/c㎡"},
        {"ob16", "@=45.5cm"},
        {"ob4", "巾4.5㎝、高さ4.5㎝、長さ91㎝、ピッチ45.5㎝"},
        {"ob5", "Z=4.5×4.5^2/6=15.2cm3"},
        {"ob17", "d=4.5cm"},
        {"ob6", "I=4.5×4.5^3/12=34.2cm4"},
        {"ob7", "システム係数sy=1.25"},
        {"ob18", "b=4.5cm"},
        {"ob8", ob8},
        {"ob9", ob9},
        {"ob10", "長期曲げ許容応力度 Lfb=1.1/3×2220×1.25=1017.5N/c㎡"},
        {"ob11", ob11},
        {"ob12", "M/Z=11303.6/15.2=743.7N/c㎡≦1017.5N/c㎡→73.1%"},
        {"ob13", ob13},
        {"ob14", "δ/Ｌ=1/112＞1/300→NG"},
    };
}

// Looks at the report twice: as the program shows it, with its picture and layout, and as the bare
// parameters the page composes.
TEST_F(JoistTest, ReportParametersInBothLoadVariants) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    const auto before = program->textPane().lines().size();
    program->report();
    // Showing a report leaves one blank line in the text pane and nothing else.
    EXPECT_EQ(program->textPane().lines().size(), before + 1);
    EXPECT_EQ(program->textPane().lines().back(), "");
    ASSERT_EQ(ui.shownReports.size(), 1u);
    const ReportPage& shown = ui.shownReports.back();
    EXPECT_EQ(shown.name, "report2");
    ASSERT_TRUE(shown.figure);
    EXPECT_EQ(shown.figure->id, "joist");
    for (const auto& t : shown.texts) {
        // The two result lines are picked by how they begin, since their place in the list is not
        // fixed here.
        if (t.text.starts_with("M/Z=") || t.text.starts_with("δ/Ｌ=1/")) {
            EXPECT_TRUE(t.underline) << t.text;
            EXPECT_EQ(t.x, 45) << t.text;
        }
    }

    const auto computed = reportParameters(
        "・長期曲げ用：(600+1800)×0.455/100=10.92N/㎝", "・長期たわみ用：(600+1800)×0.455/100=10.92N/㎝",
        "長期曲げ M=10.92×91^2/8=11303.6Ncm", "・長期たわみ δ=5×10.92×91^4/(384×0.5×700000×34.2)=0.81㎝");
    auto request = page().composeReport();
    // Fatal, as the request is dereferenced below.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, "report2");
    EXPECT_EQ(request->parameters, computed);

    // Direct loads, shown in a file opened without calculating: the working loads are this
    // run's, 0 after start.
    auto lines = workedFileLines();
    lines[35] = "True";
    lines[36] = "12.5";
    lines[37] = "6.25";
    const auto path = folder.path() / "d.nda";
    writeLines(path, lines);
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    // Composing takes the page as it stands and calculates nothing, unlike the program's report
    // command. The load lines therefore show the direct loads from the file, the results are the
    // stored 11303.6 and 0.81, and the formulas carry the 0 of a program that has not calculated.
    request = page().composeReport();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->parameters, reportParameters("・長期曲げ用：12.5N/㎝", "・長期たわみ用：6.25N/㎝",
                                                    "長期曲げ M=0×91^2/8=11303.6Ncm",
                                                    "・長期たわみ δ=5×0×91^4/(384×0.5×700000×34.2)=0.81㎝"));
}

// A file opened and written at once: the sheet and the report are those of a calculation of
// what the file holds, line for line the sheet of opening it and pressing 計算 first.
TEST_F(JoistTest, SheetAndReportAfterOpenAreThoseOfACalculation) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    const auto path = folder.path() / "w.nda";
    ASSERT_TRUE(program->writeMemberFile(path.string()));

    auto sheetOf = [&](bool calculate) {
        // Each call starts afresh, so neither the pane nor a working load from the other call can
        // make the two sheets agree.
        program = startProgram();
        EXPECT_TRUE(program->readMemberFile(path.string()));
        // Opening fills in the results but does not count as a calculation; that is what makes the
        // write command run one.
        EXPECT_FALSE(page().calculated());
        if (calculate)
            EXPECT_TRUE(page().run("calc"));
        EXPECT_TRUE(page().run("write"));
        EXPECT_TRUE(page().calculated());
        return test::paneFrom(*program, "○根太：2階床");
    };
    const Lines opened = sheetOf(false);
    EXPECT_EQ(opened, sheetOf(true));
    ASSERT_EQ(opened.size(), 20u);
    // The moment's formula must carry the real load of 10.92; a sheet made without calculating
    // would print the 0 of a fresh start here.
    EXPECT_EQ(opened[15], "・長期曲げ M=10.92×91^2/8=11303.6Ncm");
    EXPECT_EQ(opened[18], "・長期たわみ δ=5×10.92×91^4/(384×0.5×700000×34.2)=0.81㎝");

    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    program->report();
    // One report only, since the sheets above went to the text pane and not to the ui.
    ASSERT_EQ(ui.shownReports.size(), 1u);
    const auto& texts = ui.shownReports.back().texts;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const ReportText& t) {
        return t.text == "長期曲げ M=10.92×91^2/8=11303.6Ncm";
    }));
    EXPECT_EQ(ui.messages, Lines{});
}

// After a calculation that stopped nothing is written: neither the sheet nor the report, and
// the verdicts left on the page are not those of its inputs.
TEST_F(JoistTest, AStoppedCalculationWritesNothing) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    set("width", "");
    page().run("calc");
    EXPECT_FALSE(page().calculated());
    EXPECT_EQ(text("bendVerdict"), "73.1%");
    // True although no sheet is written: the return value alone does not tell whether there was
    // output, so the pane is examined below.
    ASSERT_TRUE(page().run("write"));
    program->report();
    // No heading of this member in the pane gives an empty list.
    EXPECT_EQ(test::paneFrom(*program, "○根太：2階床"), Lines{});
    EXPECT_TRUE(ui.shownReports.empty());
    // The calculation, the sheet's and the report's: each stopped with its message.
    EXPECT_EQ(ui.messages, Lines(3, test::stopped("巾：空欄")));
}

// What leaves the page uncalculated or its results stale, each after a calculation that ran
// to its end. Stale results are those its inputs may no longer give; an open or "新規" shows
// results and inputs that belong together, but calculated by no one here; "新規" none.
TEST_F(JoistTest, CalculatedUntilAValueOrALimitChanges) {
    enterWorkedExample();
    const auto path = folder.path() / "w.nda";
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    int told = 0;
    // The observer writes to the local counter by reference, so the counter has to outlive every
    // notice given in this test.
    page().addCalculatedObserver([&] { ++told; });
    // The actions are stored and run later in the loop, after the page has been brought back to a
    // known state. The last four cases must change nothing: setting a cell to the text it has,
    // writing, reporting and refilling a list are no new input.
    const struct {
        const char* what;
        std::function<void()> act;
        bool calculated;
        bool stale;
    } cases[] = {
        {"a typed value", [&] { set("span", "92"); }, false, true},
        {"a tick", [&] { cell("direct").setChecked(true); }, false, true},
        {"a radio item", [&] { cell("sy").choose(1); }, false, true},
        {"a species chosen", [&] { cell("species").choose(1); }, false, true},
        {"a deflection limit", [&] { program->grid(1, 1).setText("1/250"); }, false, true},
        {"a calculation that stopped", [&] { set("width", ""), page().run("calc"), ui.messages.clear(); },
         false, true},
        {"新規", [&] { ui.answers.push_back(true), page().run("new"); }, false, false},
        {"the window's new", [&] { ui.answers.push_back(true), program->newPage(); }, false, false},
        {"a file opened", [&] { program->readMemberFile(path.string()); }, false, false},
        {"the same text again", [&] { set("span", text("span")); }, true, false},
        {"the sheet", [&] { page().run("write"); }, true, false},
        {"the report", [&] { program->report(); }, true, false},
        {"the list's items refilled", [&] { program->fillChoiceLists("jyusyu"); }, true, false},
    };
    for (const auto& c : cases) {
        // Undoes what an earlier case left behind. The tick and the limit need their own lines
        // below because the worked example does not set them; a changed coefficient may stay, as
        // only the states are compared.
        enterWorkedExample();
        cell("direct").setChecked(false);
        program->grid(1, 1).setText("1/300");
        ASSERT_TRUE(page().run("calc")) << c.what;
        ASSERT_TRUE(page().calculated()) << c.what;
        ASSERT_FALSE(page().resultsStale()) << c.what;
        // Set back after the preparation, whose own changes of value would otherwise be counted as
        // the action's.
        told = 0;
        c.act();
        EXPECT_EQ(page().calculated(), c.calculated) << c.what;
        EXPECT_EQ(page().resultsStale(), c.stale) << c.what;
        // Observers must hear of it exactly when the calculated state is lost; how often they are
        // told is left open.
        EXPECT_EQ(told > 0, !c.calculated) << c.what;
    }
    // The case that stops on purpose clears its own message, so anything left here would be a stop
    // nobody expected.
    EXPECT_EQ(ui.messages, Lines{});

    // A page with no results shows its symbols, never stale: typed inputs after "新規" leave
    // them as they are, until a calculation stops.
    page().run("new");
    set("span", "100");
    // There is no result the new span could contradict, so typing alone does not make the page
    // stale.
    EXPECT_FALSE(page().resultsStale());
    set("width", "");
    page().run("calc");
    // A stopped calculation does, even with no verdict given: it writes the coefficient before it
    // reaches the blank width, so the page may hold part of a result.
    EXPECT_TRUE(page().resultsStale());
}

} // namespace
} // namespace ritora
