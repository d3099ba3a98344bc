// The purlin and ridge-beam page: its check, the preset lists, reactions, new, sheet, data file
// and report.
#include "app/colour.h"
#include "member_page_test.h"
#include "members/purlins.h"
#include "report/report.h"

namespace ritora {
namespace {

using namespace test;

// Drives the page as a user would: cells are filled by name, an action such as "calc", "check" or
// "write" is run, and the outcome is read back as cell text, messages, pane lines or file bytes.
// The formulas are not called directly, so a change in rounding or in the order of steps shows up
// here as a changed text.
class PurlinTest : public RoofMemberTest {
protected:
    PurlinTest() : RoofMemberTest(PageId::Purlins) {}

    // The page's preset 105 square over 1818 at 909 centres, at 26.6°, in a heavy-snow area.
    void enterWorkedExample() {
        // Choosing the species fills in Fb 2220 and E 700000. Neither is typed below, yet the
        // allowances scale with Fb and the deflections divide by E.
        cell("species").choose(0);
        // A new page already lists 90.9, but its three factor cells stay empty until an item is
        // chosen. Choosing item 0 runs that reaction and writes s = 90.9 / 100 = 0.909 into them.
        cell("spacing").choose(0);
        // Width, height and span are left at their presets. The long-term snow load of 420 is what
        // makes this a heavy-snow case: with 0 there, the snow long-term verdicts show － instead
        // of a judgement.
        setAll({{"pitch", "26.6"},
                {"longG", "450"},
                {"snowShortG", "450"},
                {"snowShortS", "600"},
                {"snowLongG", "450"},
                {"snowLongS", "420"},
                {"location", "母屋1"}});
    }
};

// The reference run: the sheet, data file and report tests below expect the same figures, so a
// change in one step has to be carried through all of them.
TEST_F(PurlinTest, WorkedExampleGivesEveryStep) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    // A finished calculation is silent. A calculation that stops leaves one message naming the
    // cell at fault, so an empty list here shows that no step was cut short.
    EXPECT_EQ(ui.messages, Lines{});
    // Each step works on the rounded text of the step before. The load 450 / cos 26.6° × 0.909 /
    // 100 = 4.5747 is shown as 4.57, and LM = 4.57 × 181.8² / 8 = 18880.52 uses that 4.57.
    // Likewise δ is 0.1834 before rounding, but n comes from the shown value: 181.8 / 0.18 = 1010,
    // where the unrounded δ would give 991. Keeping more digits between steps would change these
    // texts.
    expectTexts({{"width", "10.5"},
                 {"span", "181.8"},
                 {"z", "192.9"},
                 {"i", "1012.9"},
                 {"longTheta", "26.6"},
                 {"snowLongTheta", "26.6"},
                 {"longFactor", "0.909"},
                 {"snowLongFactor", "0.909"},
                 {"longW", "4.57"},
                 {"snowShortW", "10.03"},
                 {"snowLongW", "8.39"},
                 {"lfbFb", "2220"},
                 {"slfbFb", "2220"},
                 {"lfb", "814"},
                 {"ssfb", "1184"},
                 {"slfb", "1058.2"},
                 {"bendLM", "18880.52"},
                 {"bendLZ", "192.9"},
                 {"bendLSigma", "97.9"},
                 {"bendLAllow", "814"},
                 {"bendLVerdict", "12%"},
                 {"bendSSM", "41437.99"},
                 {"bendSSSigma", "214.8"},
                 {"bendSSVerdict", "18.1%"},
                 {"bendSLM", "34662.49"},
                 {"bendSLSigma", "179.7"},
                 {"bendSLAllow", "1058.2"},
                 {"bendSLVerdict", "17%"},
                 {"deflLDelta", "0.18"},
                 {"deflLN", "1010"},
                 {"deflLSign", "≦"},
                 {"deflLLimit", "1/250"},
                 {"deflLVerdict", "OK"},
                 {"deflSSDelta", "0.2"},
                 {"deflSSN", "909"},
                 {"deflSSLimit", "1/175"},
                 {"deflSLDelta", "0.17"},
                 {"deflSLN", "1069"},
                 {"deflSLLimit", "1/225"},
                 {"deflSLVerdict", "OK"}});
    // Blue is the colour of a verdict that passes. The worked example passes all its checks, so no
    // verdict may turn red.
    for (Cell* v : page().verdictCells())
        EXPECT_EQ(v->fontColour(), colour::blue) << v->name();
}

TEST_F(PurlinTest, VariantsOfTheCheck) {
    // One variation of the worked example. Texts and colours are partial lists: a cell that is not
    // named is not checked for that case.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> inputs;
        // State of the direct-load box. When ticked, the three typed loads replace those worked
        // out from weights, pitch and spacing.
        bool direct;
        std::vector<std::pair<const char*, const char*>> expected;
        std::vector<std::pair<const char*, Colour>> colours;
    };
    // The second case shows that n is cut, not rounded: 272.7 / 1.86 = 146.6 gives 146. Its
    // long-term bending still passes at 440.9 / 814 = 54.2%, so red is decided verdict by verdict.
    // In the first case the snow long-term load equals the long-term 4.57, yet its δ is 0.09 and
    // not 0.18, because the factor 0.5 on E belongs to the long-term formula alone. In the third,
    // a load of 0 gives δ 0, for which no 1/n exists: n shows － and the line passes.
    const Case cases[] = {
        {"general area: the snow long-term verdicts show －",
         {{"snowLongS", "0"}},
         false,
         {{"snowLongW", "4.57"},
          {"bendSLM", "18880.52"},
          {"bendSLSigma", "97.9"},
          {"bendSLSign", "≦"},
          {"bendSLVerdict", "－"},
          {"deflSLDelta", "0.09"},
          {"deflSLN", "2020"},
          {"deflSLVerdict", "－"},
          {"bendSSVerdict", "18.1%"}},
         {{"bendSLVerdict", colour::blue}}},
        {"typed span and spacing over the lists, heavy snow: red bending and deflections",
         {{"span", "272.7"}, {"spacing", "181.8"}, {"snowShortS", "3942"}, {"snowLongS", "2759.4"}},
         false,
         {{"longFactor", "1.818"},   {"longW", "9.15"},           {"snowShortW", "80.81"},
          {"snowLongW", "59.32"},    {"bendLM", "85055.3"},       {"bendLSigma", "440.9"},
          {"bendLVerdict", "54.2%"}, {"bendSSM", "751182.39"},    {"bendSSSigma", "3894.2"},
          {"bendSSSign", "＞"},      {"bendSSVerdict", "328.9%"}, {"bendSLM", "551418.63"},
          {"bendSLSigma", "2858.6"}, {"bendSLVerdict", "270.1%"}, {"deflLDelta", "1.86"},
          {"deflLN", "146"},         {"deflLSign", "＞"},         {"deflLVerdict", "NG"},
          {"deflSSDelta", "8.21"},   {"deflSSN", "33"},           {"deflSLDelta", "6.02"},
          {"deflSLN", "45"},         {"deflSLVerdict", "NG"}},
         {{"bendLVerdict", colour::blue},
          {"bendSSVerdict", colour::red},
          {"bendSLVerdict", colour::red},
          {"deflLVerdict", colour::red},
          {"deflSLVerdict", colour::red}}},
        {"direct loads, the snow long-term one empty: it becomes 0",
         {{"directLong", "6"}, {"directSnowShort", "12.5"}},
         true,
         {{"directSnowLong", "0"},
          {"longW", ""},
          {"bendLM", "24788.43"},
          {"bendLSigma", "128.5"},
          {"bendLVerdict", "15.8%"},
          {"bendSSM", "51642.56"},
          {"bendSSSigma", "267.7"},
          {"bendSSVerdict", "22.6%"},
          {"bendSLM", "0"},
          {"bendSLVerdict", "0%"},
          {"deflLDelta", "0.24"},
          {"deflLN", "757"},
          {"deflSSDelta", "0.25"},
          {"deflSSN", "727"},
          {"deflSLDelta", "0"},
          {"deflSLN", "－"},
          {"deflSLSign", "≦"},
          {"deflSLVerdict", "OK"}},
         {{"deflSLVerdict", colour::blue}}},
    };
    for (const auto& c : cases) {
        // A fresh program for each case, so that no result or ticked box is carried over from the
        // one before.
        program = startProgram();
        enterWorkedExample();
        // The box is ticked before the inputs are entered because the direct-load cells are
        // enabled only while it is ticked.
        cell("direct").setChecked(c.direct);
        // Entered after the worked example, so that the case's values replace those typed there
        // and the rest stay.
        setAll(c.inputs);
        // Drops whatever filling in the cells may have reported, so that the comparison below sees
        // the calculation's messages alone.
        ui.messages.clear();
        ASSERT_TRUE(page().run("calc")) << c.name;
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts(c.expected, c.name);
        for (const auto& [name, colour] : c.colours)
            EXPECT_EQ(cell(name).fontColour(), colour) << c.name << " " << name;
    }
}

// The calculation writes results as it goes and does not roll them back. The order these cases pin
// down is: Fb copies, section values Z and I, loads, allowances, bending, deflections. Moving the
// reading of an input to another step changes which cells are filled when it is missing.
TEST_F(PurlinTest, CalculationStopsAtTheFirstMissingValue) {
    // Each case spoils one input. The expected texts take a cell on either side of the stop: one
    // already written and one not reached. In the first case the factor 0.909 is the one set when
    // the spacing was chosen from the list. In the last, deflLDelta still shows its symbol Lδ,
    // which is what an unused result cell of that panel holds.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::string>> inputs;
        const char* stop;
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        {"a spacing that is no number: the Fb copies are written, not the factors",
         {{"spacing", "90.9cm"}},
         "＠：数値ではありません",
         {{"ssfbFb", "2220"}, {"longFactor", "0.909"}, {"z", ""}}},
        {"an empty width", {{"width", ""}}, "巾：空欄", {{"slfbFb", "2220"}, {"z", ""}}},
        {"an empty pitch: Z and I are shown",
         {{"pitch", ""}},
         "屋根勾配：空欄",
         {{"z", "192.9"}, {"i", "1012.9"}, {"longW", ""}}},
        {"an empty Fb: the loads are shown, the allowances are not",
         {{"fb", ""}},
         "Fb：空欄",
         {{"lfbFb", ""}, {"snowLongW", "8.39"}, {"lfb", ""}}},
        {"an empty E: the bending lines are judged",
         {{"e", ""}},
         "E：空欄",
         {{"bendSLVerdict", "17%"}, {"deflLDelta", "Lδ"}}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterWorkedExample();
        setAll(c.inputs);
        // The returned value is left unchecked here; the message below is what identifies the
        // stop.
        page().run("calc");
        // Exactly one message is expected: the calculation names the first fault it meets and does
        // not go on to collect others.
        EXPECT_EQ(ui.messages, Lines{test::stopped(c.stop)}) << c.name;
        ui.messages.clear();
        expectTexts(c.expected, c.name);
    }
}

TEST_F(PurlinTest, PresetListsAndTheSpacingChoice) {
    // The items are compared as text, so "9.0" and "12.0" must keep their decimal. The text of a
    // chosen item also goes into the formula lines and the data file.
    const std::pair<const char*, std::vector<std::string>> lists[] = {
        {"width", {"9.0", "10.5", "12.0"}},
        {"height", {"9.0", "10.5", "12.0"}},
        {"span", {"90.9", "181.8", "272.7"}},
        {"spacing", {"90.9", "136.35", "181.8"}}};
    for (const auto& [name, items] : lists)
        EXPECT_EQ(cell(name).items(), items) << name;
    // The second item of each of the first three lists is shown at the start, and the first item
    // of the spacing list. The empty factor shows that presetting the spacing does not count as
    // choosing it.
    expectTexts(
        {{"width", "10.5"}, {"height", "10.5"}, {"span", "181.8"}, {"spacing", "90.9"}, {"longFactor", ""}});

    // Chosen from the list, the spacing sets s at once; typed, only at the next calculation.
    cell("spacing").choose(1);
    // 136.35 / 100 = 1.3635, unrounded, in the factor cells of the load rows.
    expectTexts({{"spacing", "136.35"}, {"longFactor", "1.3635"}, {"snowShortFactor", "1.3635"}});
    set("spacing", "100");
    // Had typing 100 run the same reaction as the list, the factor would now be 1. It keeps the
    // value of the last choice.
    EXPECT_EQ(text("snowLongFactor"), "1.3635");

    set("pitch", "30");
    set("pitch", "");
    // The pitch is copied to the angle cell of each load row as it is typed, but an emptied pitch
    // is not copied, so the last usable angle remains.
    expectTexts({{"longTheta", "30"}, {"snowShortTheta", "30"}, {"snowLongTheta", "30"}});
}

// The check is the short action next to the full calculation: it reworks the three loads from
// their own rows and leaves section, allowances and results alone. Its s comes from the factor
// cells, not from the spacing.
TEST_F(PurlinTest, ChangeCheckTakesEachRowsFactor) {
    // Before any spacing was shown the factor cells are empty, whatever the spacing list says.
    setAll({{"pitch", "26.6"}, {"longG", "450"}, {"snowShortG", "450"}, {"snowShortS", "600"}});
    setAll({{"snowLongG", "450"}, {"snowLongS", "420"}});
    // The pitch and loads are complete, so the first thing missing is the factor of the long-term
    // row, although the spacing list shows 90.9.
    page().run("check");
    EXPECT_EQ(ui.messages, Lines{test::stopped("長期用 ＠/100：空欄")});

    // A stored file shows its factors without setting s: the check takes the cells'.
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    set("longG", "400");
    // The check puts 400 / cos 26.6° × 0.909 / 100 = 4.07 into the long-term load but does not
    // touch LM, so the results are now behind the inputs.
    ASSERT_TRUE(page().run("check"));
    // The load changed since the calculation: the sheet calculates first, its moment line of
    // the new load, 4.07 × 181.8² / 8 = 16814.82.
    ASSERT_TRUE(page().run("write"));
    // The sheet is indexed from its heading line, so the program's header and the opening lines
    // before it do not shift the positions used below.
    const Lines sheet = paneFrom(*program, "○もや・棟木：母屋1");
    EXPECT_EQ(sheet[9], "・長期用：(400/cos26.6°)×0.909/100=4.07N/cm");
    EXPECT_EQ(sheet[19], "・長期：LM=4.07×181.8^2/8=16814.82Ncm");
    const auto path = folder.path() / "f.moy";
    // Saved after the sheet's own calculation, so the file holds LM 16814.82 for the load 4.07.
    // The last expectation on LM below relies on that.
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    // In a new program the factor cells are empty again, so whatever they hold after reading can
    // only have come from the file.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    set("longG", "400");
    ui.messages.clear();
    ASSERT_TRUE(page().run("check"));
    EXPECT_EQ(ui.messages, Lines{});
    // The check recomputes the loads only: LM stays the one the file stores.
    expectTexts({{"longW", "4.07"}, {"snowShortW", "10.03"}, {"bendLM", "16814.82"}});

    // Row by row: a row whose factor cell is empty stops the check after the rows above it.
    setAll({{"snowShortFactor", ""}, {"longG", "300"}});
    // The long-term row is finished before the snow short-term row is read, which is why its new
    // load appears although the check as a whole stops.
    page().run("check");
    EXPECT_EQ(ui.messages, Lines{test::stopped("積雪時短期用 ＠/100：空欄")});
    // 300 / cos 26.6° × 0.909 / 100 = 3.0498…
    expectTexts({{"longW", "3.05"}, {"snowShortW", "10.03"}});
}

TEST_F(PurlinTest, DirectLoadBoxSwapsTheEnabledCells) {
    // The cells that feed or show a worked-out load: weights, angles, snow loads, factors and
    // results of the three rows. A cell added to a load row has to be added here to be covered.
    const char* computed[] = {"longG",          "longTheta",  "longFactor",      "longW",      "snowShortG",
                              "snowShortTheta", "snowShortS", "snowShortFactor", "snowShortW", "snowLongG",
                              "snowLongTheta",  "snowLongS",  "snowLongFactor",  "snowLongW"};
    // Ticking comes first and unticking second, so both directions of the swap are tested, the
    // second one restoring the state of a new page.
    for (const bool ticked : {true, false}) {
        cell("direct").setChecked(ticked);
        for (const char* name : {"directLong", "directSnowShort", "directSnowLong"})
            EXPECT_EQ(cell(name).enabled(), ticked) << name;
        for (const char* name : computed) {
            EXPECT_EQ(cell(name).enabled(), !ticked) << name;
            // Silver marks a cell that is out of use. The colour has to follow the enabled state
            // both ways, or a usable cell would look disabled after unticking.
            EXPECT_EQ(cell(name).background(), ticked ? colour::silver : colour::white) << name;
        }
    }
}

TEST_F(PurlinTest, NewSetsThePresetsBackAndKeepsSpeciesAndLoads) {
    enterWorkedExample();
    setAll({{"width", "12.0"}, {"span", "272.7"}});
    // Item 2 is 181.8, giving s = 1.818. With span 272.7 and width 12.0 the long-term deflection
    // fails: I = 1157.6, δ = 1.63, and 1/167 exceeds 1/250. That leaves a red verdict for the
    // reset to turn blue.
    cell("spacing").choose(2);
    ASSERT_TRUE(page().run("calc"));
    cell("direct").setChecked(true);
    set("directLong", "6");

    // The scripted answer to the question put before the page is cleared.
    ui.answers = {true};
    program->newPage();
    // Three groups behave differently. Section, span and spacing return to their presets instead
    // of becoming empty. Results become empty or show their symbol again, such as LM, Z or 判定.
    // Species, Fb, pitch and the row loads stay, so that the next member of the same roof need not
    // be typed again. The factors are emptied although the spacing shows 90.9, as on a new page.
    expectTexts({{"width", "10.5"},
                 {"height", "10.5"},
                 {"span", "181.8"},
                 {"spacing", "90.9"},
                 {"location", ""},
                 {"z", ""},
                 {"i", ""},
                 {"longFactor", ""},
                 {"snowLongW", ""},
                 {"lfbFb", "Fb"},
                 {"slfbFb", "Fb"},
                 {"ssfb", ""},
                 {"bendLM", "LM"},
                 {"bendLZ", "Z"},
                 {"bendLSigma", ""},
                 {"bendSSAllow", "SSfb"},
                 {"bendSLM", "SLM"},
                 {"bendSLSign", ""},
                 {"deflSSDelta", "SSδ"},
                 {"deflSLN", ""},
                 {"deflLLimit", ""},
                 {"deflSLVerdict", "判定"},
                 {"directLong", ""},
                 {"species", "すぎ　無等級材"},
                 {"fb", "2220"},
                 {"pitch", "26.6"},
                 {"snowLongTheta", "26.6"},
                 {"snowShortS", "600"},
                 {"snowLongG", "450"}});
    EXPECT_FALSE(cell("direct").checked());
    // Unticking through the reset has to run the box's reaction as well, or the load rows would
    // stay disabled behind an empty box.
    EXPECT_TRUE(cell("snowLongS").enabled());
    for (Cell* v : page().verdictCells())
        EXPECT_EQ(v->fontColour(), colour::blue) << v->name();
}

TEST_F(PurlinTest, SheetOfTheWorkedExample) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));
    // The numbers in the formula lines are the cells' texts, so a line can be recalculated by hand
    // from what it prints. The factor 0.5 stands in the long-term deflection line and is absent
    // from both snow lines. The last element is an empty line that closes the sheet.
    const Lines expected = {"ritora09s   2024/05/17 9:03:27",
                            "",
                            "名称：",
                            "",
                            "--------------------------------------",
                            "",
                            "○もや・棟木：母屋1",
                            "",
                            "樹種 すぎ　無等級材",
                            "  Fb=2220N/c㎡、E=700000N/c㎡",
                            "  巾10.5㎝、高さ10.5㎝、長さ181.8㎝、ピッチ90.9㎝、勾配 26.6°",
                            "  Z=10.5×10.5^2/6=192.9cm3",
                            "  I=10.5×10.5^3/12=1012.9cm4",
                            "",
                            " 荷重",
                            "・長期用：(450/cos26.6°)×0.909/100=4.57N/cm",
                            "・積雪時短期用：(450/cos26.6°+600)×0.909/100=10.03N/cm",
                            "・積雪時長期用：(450/cos26.6°+420)×0.909/100=8.39N/cm",
                            "",
                            " 許容応力度",
                            "・長期曲げ：Lfb=1.1/3×2220=814N/c㎡",
                            "・積雪時短期曲げ：SSfb=2/3×0.8×2220=1184N/c㎡",
                            "・積雪時長期曲げ：SLfb=1.1/3×1.3×2220=1058.2N/c㎡",
                            "",
                            " 曲げ",
                            "・長期：LM=4.57×181.8^2/8=18880.52Ncm",
                            "　　　　　　LM/Z=18880.52/192.9=97.9N/c㎡≦814N/c㎡→12%",
                            "・積雪時短期：SSM=10.03×181.8^2/8=41437.99Ncm",
                            "　　　　　　SSM/Z=41437.99/192.9=214.8N/c㎡≦1184N/c㎡→18.1%",
                            "・積雪時長期：SLM=8.39×181.8^2/8=34662.49Ncm",
                            "　　　　　　SLM/Z=34662.49/192.9=179.7N/c㎡≦1058.2N/c㎡→17%",
                            "",
                            " たわみ",
                            "・長期：Lδ=5×4.57×181.8^4/(384×0.5×700000×1012.9)=0.18㎝",
                            "　　　　　　δ/Ｌ=1/1010≦1/250→OK",
                            "・積雪時短期：SSδ=5×10.03×181.8^4/(384×700000×1012.9)=0.2㎝",
                            "　　　　　　δ/Ｌ=1/909≦1/175→OK",
                            "・積雪時長期：SLδ=5×8.39×181.8^4/(384×700000×1012.9)=0.17㎝",
                            "　　　　　　δ/Ｌ=1/1069≦1/225→OK",
                            ""};
    EXPECT_EQ(program->textPane().lines(), expected);

    cell("direct").setChecked(true);
    // The snow long-term load is left empty on purpose: the calculation turns it into 0, and the
    // sheet then prints 0N/cm.
    setAll({{"directLong", "6"}, {"directSnowShort", "12.5"}});
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));
    const Lines& lines = program->textPane().lines();
    // The second sheet follows the first without a new program header. Counting from the end of
    // the first, 3 skips the opening lines to the heading, and 7 to 9 after the heading are the
    // load block. Direct loads shrink that block to one line between two empty ones, in place of a
    // title and three formulas.
    const Lines loads(lines.begin() + static_cast<long>(expected.size()) + 3 + 7,
                      lines.begin() + static_cast<long>(expected.size()) + 3 + 10);
    EXPECT_EQ(loads, (Lines{"", " 荷重　長期用：6N/cm　積雪時短期用：12.5N/cm　積雪時長期用：0N/cm", ""}));
}

// The 74 lines of the worked example after its check.
Lines workedFileLines() {
    // The order is the file format, as a value is identified by its position alone. From index 0:
    // species, Fb, E, section, span, spacing and pitch, Z and I, the load rows, allowances,
    // bending at 30 and deflections at 48. Index 63 is the location, 64 to 69 are the verdict
    // colours, 70 is the direct-load box and 71 to 73 are its loads. A colour is a decimal number
    // with red in the low byte: 255 is red and 16711680 = 255 × 65536 is blue.
    return {"すぎ　無等級材",
            "2220",
            "700000",
            "10.5",
            "10.5",
            "181.8",
            "90.9",
            "26.6",
            "192.9",
            "1012.9",
            "450",
            "26.6",
            "0.909",
            "4.57",
            "450",
            "26.6",
            "600",
            "0.909",
            "10.03",
            "450",
            "26.6",
            "420",
            "0.909",
            "8.39",
            "2220",
            "814",
            "2220",
            "1184",
            "2220",
            "1058.2",
            "18880.52",
            "192.9",
            "97.9",
            "≦",
            "814",
            "12%",
            "41437.99",
            "192.9",
            "214.8",
            "≦",
            "1184",
            "18.1%",
            "34662.49",
            "192.9",
            "179.7",
            "≦",
            "1058.2",
            "17%",
            "0.18",
            "1010",
            "≦",
            "1/250",
            "OK",
            "0.2",
            "909",
            "≦",
            "1/175",
            "OK",
            "0.17",
            "1069",
            "≦",
            "1/225",
            "OK",
            "母屋1",
            "16711680",
            "16711680",
            "16711680",
            "16711680",
            "16711680",
            "16711680",
            "False",
            "",
            "",
            ""};
}

TEST_F(PurlinTest, DataFileWrittenAndReadBackByteForByte) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    const auto path = folder.path() / "a.moy";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    // Guards the positions used further down: a line added to or lost from the list would silently
    // shift them.
    ASSERT_EQ(workedFileLines().size(), 74u);
    // Compared as bytes in code page 932, so the encoding and the line ends count as well as the
    // text.
    EXPECT_EQ(bytesOf(path), cp932Lines(workedFileLines()));

    // Read into a new program, so that a value missing from the reader cannot be hidden by one
    // left from the calculation.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    const auto again = folder.path() / "b.moy";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    EXPECT_EQ(bytesOf(again), bytesOf(path));

    // A direct-load file with a red verdict and a width not among the list's items.
    auto lines = workedFileLines();
    lines[3] = "11";
    // Index 65 is the colour of the snow short-term bending verdict. The verdict text stays at
    // 18.1%, which shows that the colour is taken from the file and not judged again.
    lines[65] = "255";
    lines[70] = "True";
    lines[71] = "6";
    writeLines(path, lines);
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(text("width"), "11");
    EXPECT_EQ(cell("bendSSVerdict").fontColour(), colour::red);
    EXPECT_TRUE(cell("directLong").enabled());
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    // Nothing is recalculated on reading: width 11 goes back out beside the Z of 192.9 that
    // belongs to 10.5.
    EXPECT_EQ(bytesOf(again), cp932Lines(lines));
    EXPECT_EQ(ui.errors, Lines{});
}

TEST_F(PurlinTest, ReportParametersInBothLoadVariants) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    // The comparison covers order as well as content, and the names do not run in numerical order:
    // od27 comes first, and od25, od26, od28 and od29 stand among the others.
    Parameters expected = {
        {"od27", "θ=26.6°"},
        {"od1", "○もや・棟木：母屋1"},
        {"od2", "樹種 すぎ　無等級材"},
        {"od3", "Fb=2220N/c㎡、E=700000N/c㎡"},
        {"od25", "L=181.8cm"},
        {"od4", "巾10.5㎝、高さ10.5㎝、長さ181.8㎝、ピッチ90.9㎝、勾配 26.6°"},
        {"od26", "@=90.9cm"},
        {"od5", "Z=10.5×10.5^2/6=192.9cm3"},
        {"od6", "I=10.5×10.5^3/12=1012.9cm4"},
        {"od28", "d=10.5cm"},
        {"od29", "b=10.5cm"},
        {"od7", "・長期用：(450/cos26.6°)×0.909/100=4.57N/cm"},
        {"od8", "・積雪時短期用：(450/cos26.6°+600)×0.909/100=10.03N/cm"},
        {"od9", "・積雪時長期用：(450/cos26.6°+420)×0.909/100=8.39N/cm"},
        {"od10", "・長期曲げ：Lfb=1.1/3×2220=814N/c㎡"},
        {"od11", "・積雪時短期曲げ：SSfb=2/3×0.8×2220=1184N/c㎡"},
        {"od12", "・積雪時長期曲げ：SLfb=1.1/3×1.3×2220=1058.2N/c㎡"},
        {"od13", "・長期：LM=4.57×181.8^2/8=18880.52Ncm"},
        {"od14", "LM/Z=18880.52/192.9=97.9N/c㎡≦814N/c㎡→12%"},
        {"od15", "・積雪時短期：SSM=10.03×181.8^2/8=41437.99Ncm"},
        {"od16", "SSM/Z=41437.99/192.9=214.8N/c㎡≦1184N/c㎡→18.1%"},
        {"od17", "・積雪時長期：SLM=8.39×181.8^2/8=34662.49Ncm"},
        {"od18", "SLM/Z=34662.49/192.9=179.7N/c㎡≦1058.2N/c㎡→17%"},
        {"od19", "・長期：Lδ=5×4.57×181.8^4/(384×0.5×700000×1012.9)=0.18㎝"},
        {"od20", "δ/Ｌ=1/1010≦1/250→OK"},
        {"od21", "・積雪時短期：SSδ=5×10.03×181.8^4/(384×700000×1012.9)=0.2㎝"},
        {"od22", "δ/Ｌ=1/909≦1/175→OK"},
        {"od23", "・積雪時長期：SLδ=5×8.39×181.8^4/(384×700000×1012.9)=0.17㎝"},
        {"od24", "δ/Ｌ=1/1069≦1/225→OK"},
    };
    // Composing gives the report's name and parameters without showing it, so the full list can be
    // compared before the program displays anything.
    auto request = page().composeReport();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, "report4");
    EXPECT_EQ(request->parameters, expected);
    program->report();
    ASSERT_EQ(ui.shownReports.size(), 1u);
    ASSERT_TRUE(ui.shownReports.back().figure);
    EXPECT_EQ(ui.shownReports.back().figure->id, "purlin");

    cell("direct").setChecked(true);
    // All three loads are typed because no calculation follows to turn an empty one into 0.
    setAll({{"directLong", "6"}, {"directSnowShort", "12.5"}, {"directSnowLong", "9"}});
    // Positions 11 to 13 are the three load lines. The moments and deflections after them stay as
    // they were, since composing reads the result cells and does not recalculate.
    expected[11].second = "・長期用：6N/cm";
    expected[12].second = "・積雪時短期用：12.5N/cm";
    expected[13].second = "・積雪時長期用：9N/cm";
    request = page().composeReport();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->parameters, expected);
}

} // namespace
} // namespace ritora
