// The rafter page: its check and the eaves tip's, reactions, new, sheet, data file and report.
#include "app/colour.h"
#include "member_page_test.h"
#include "members/rafters.h"
#include "report/report.h"
#include "worked_inputs.h"

namespace ritora {
namespace {

using namespace test;

// Tests of the rafter page, which has two result panels sharing one set of inputs: the ordinary
// one, a simply supported beam, and the eaves tip's, a cantilever, whose cell names begin with
// "tip". The eavesTip box decides which panel is shown, calculated, reset, written and reported,
// so many tests check that the other panel is left alone.
class RafterTest : public RoofMemberTest {
protected:
    RafterTest() : RoofMemberTest(PageId::Rafters) {}

    // The values are shared through worked_inputs.h, with the location added here. They are a 4.5
    // × 6 section, 200 long on plan at 45.5 spacing and a pitch of 21.8°.
    void enterWorkedExample() {
        cell("species").choose(0);
        // Set one at a time so that each cell's reaction runs: the pitch fills the five angle
        // cells and the spacing the three factors. On this page typing the spacing is enough for
        // that.
        for (const auto& [name, value] : worked::joined({worked::kRafter, {{"location", "屋根A"}}}))
            set(name, value);
    }
};

// Every step of the worked example: the inputs' copies, section, slope length, loads,
// allowances and the ordinary panel, with the limits of the rafter row.
const std::vector<std::pair<const char*, const char*>> kWorkedCells = {
    {"fb", "2220"},
    {"e", "700000"},
    {"z", "27"},
    {"i", "81"},
    {"slope", "215.4"},
    {"longTheta", "21.8"},
    {"snowShortTheta", "21.8"},
    {"snowShortTheta2", "21.8"},
    {"snowLongTheta", "21.8"},
    {"snowLongTheta2", "21.8"},
    {"longFactor", "0.455"},
    {"snowShortFactor", "0.455"},
    {"snowLongFactor", "0.455"},
    {"longW", "2.11"},
    {"snowShortW", "4.47"},
    {"snowLongW", "3.76"},
    {"lfbFb", "2220"},
    {"ssfbFb", "2220"},
    {"slfbFb", "2220"},
    {"lfbSy", "1.25"},
    {"ssfbSy", "1.25"},
    {"slfbSy", "1.25"},
    {"lfb", "1017.5"},
    {"ssfb", "1480"},
    {"slfb", "1322.8"},
    {"bendLM", "12237.25"},
    {"bendLZ", "27"},
    {"bendLSigma", "453.2"},
    {"bendLSign", "≦"},
    {"bendLAllow", "1017.5"},
    {"bendLVerdict", "44.5%"},
    {"bendSSM", "25924.41"},
    {"bendSSSigma", "960.2"},
    {"bendSSAllow", "1480"},
    {"bendSSVerdict", "64.9%"},
    {"bendSLM", "21806.67"},
    {"bendSLSigma", "807.7"},
    {"bendSLAllow", "1322.8"},
    {"bendSLVerdict", "61.1%"},
    {"deflLDelta", "2.09"},
    {"deflLN", "103"},
    {"deflLSign", "＞"},
    {"deflLLimit", "1/200"},
    {"deflLVerdict", "NG"},
    {"deflSSDelta", "2.21"},
    {"deflSSN", "97"},
    {"deflSSLimit", "1/150"},
    {"deflSSVerdict", "NG"},
    {"deflSLDelta", "1.86"},
    {"deflSLN", "115"},
    {"deflSLLimit", "1/200"},
    {"deflSLVerdict", "NG"},
    // The eaves tip's panel is not touched.
    {"tipBendLM", "LM"},
    {"tipDeflSLDelta", "SLδ"},
};

// As on the purlin page, each step takes the rounded text of the last: the slope length 200 / cos
// 21.8° = 215.404 becomes 215.4, and LM = 2.11 × 215.4² / 8 = 12237.25. The load on the slope
// multiplies the fixed weight by cos θ and the snow by cos² θ: (500 × 0.9285 + 600 × 0.8621) ×
// 0.455 / 100 = 4.47.
TEST_F(RafterTest, WorkedExampleGivesEveryStep) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    EXPECT_EQ(ui.messages, Lines{});
    expectTexts(kWorkedCells);
    // Bending and deflection are coloured independently: the same member passes the first at 44.5%
    // and fails the second, with 1/103 above the limit of 1/200.
    for (const char* v : {"bendLVerdict", "bendSSVerdict", "bendSLVerdict"})
        EXPECT_EQ(cell(v).fontColour(), colour::blue) << v;
    for (const char* v : {"deflLVerdict", "deflSSVerdict", "deflSLVerdict"})
        EXPECT_EQ(cell(v).fontColour(), colour::red) << v;
}

// Variants over the worked example, each computed by hand from the page's steps.
TEST_F(RafterTest, VariantsOfTheCheck) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> inputs;
        // The first flag ticks the direct-load box; the second ticks the eaves-tip box, which
        // sends the results to the other panel.
        bool direct, tip;
        // Index in the list of system coefficients: 0 gives 1.25, 1 gives 1.15 and 2 gives 1.0.
        int sy;
        std::vector<std::pair<const char*, const char*>> expected;
        std::vector<std::pair<const char*, Colour>> colours;
    };
    // The tip case uses cantilever formulas: with slope length 91 / cos 21.8° = 98, LM = 2.11 ×
    // 98² / 2 = 10132.22, and δ is w·L⁴ / 8EI instead of 5w·L⁴ / 384EI. There n is cut too: 98 /
    // 0.86 = 113.95 gives 113. The general-area case with direct loads shows that snowLongS still
    // decides whether the snow long-term verdicts are given, even while that cell is disabled. The
    // coefficient multiplies the allowances: 814 × 1.15 = 936.1.
    const Case cases[] = {
        {"general area: the snow long-term lines are worked out, their verdicts show －",
         {{"snowLongS", "0"}},
         false,
         false,
         0,
         {{"snowLongW", "2.11"},
          {"bendSLM", "12237.25"},
          {"bendSLSigma", "453.2"},
          {"bendSLSign", "≦"},
          {"bendSLVerdict", "－"},
          {"deflSLDelta", "1.04"},
          {"deflSLN", "207"},
          {"deflSLSign", "≦"},
          {"deflSLVerdict", "－"},
          {"bendSSVerdict", "64.9%"}},
         {{"bendSLVerdict", colour::blue}, {"deflSLVerdict", colour::blue}}},
        {"heavy snow over the allowance: red at 255 %, the sign turned",
         {{"snowShortS", "3942"}, {"snowLongS", "2759.4"}},
         false,
         false,
         0,
         {{"snowShortW", "17.57"},
          {"snowLongW", "12.94"},
          {"bendSSM", "101899.76"},
          {"bendSSSigma", "3774.1"},
          {"bendSSSign", "＞"},
          {"bendSSVerdict", "255%"},
          {"bendSLM", "75047.41"},
          {"bendSLSigma", "2779.5"},
          {"bendSLVerdict", "210.1%"},
          {"deflSSDelta", "8.69"},
          {"deflSSN", "24"},
          {"deflSLDelta", "6.4"},
          {"deflSLN", "33"}},
         {{"bendSSVerdict", colour::red}, {"bendSLVerdict", colour::red}, {"bendLVerdict", colour::blue}}},
        {"direct loads, the snow long-term one empty: it becomes 0, δ 0 passes",
         {{"directLong", "2.5"}, {"directSnowShort", "4.8"}},
         true,
         false,
         0,
         {{"directSnowLong", "0"},   {"longW", ""},
          {"bendLM", "14499.11"},    {"bendLSigma", "537"},
          {"bendLVerdict", "52.8%"}, {"bendSSM", "27838.3"},
          {"bendSSSigma", "1031"},   {"bendSSVerdict", "69.7%"},
          {"bendSLM", "0"},          {"bendSLSigma", "0"},
          {"bendSLSign", "≦"},       {"bendSLVerdict", "0%"},
          {"deflLDelta", "2.47"},    {"deflLN", "87"},
          {"deflSSDelta", "2.37"},   {"deflSSN", "90"},
          {"deflSLDelta", "0"},      {"deflSLN", "－"},
          {"deflSLSign", "≦"},       {"deflSLVerdict", "OK"}},
         {{"deflSLVerdict", colour::blue}}},
        {"direct loads in a general area: δ 0 shows － in its verdict too",
         {{"directLong", "2.5"}, {"directSnowShort", "4.8"}, {"snowLongS", "0"}},
         true,
         false,
         0,
         {{"bendSLVerdict", "－"}, {"deflSLN", "－"}, {"deflSLSign", "≦"}, {"deflSLVerdict", "－"}},
         {{"deflSLVerdict", colour::blue}}},
        {"eaves tip 91 on plan: a cantilever of 98 in the tip panel",
         {{"length", "91"}},
         false,
         true,
         0,
         {{"slope", "98"},
          {"tipBendLM", "10132.22"},
          {"tipBendLZ", "27"},
          {"tipBendLSigma", "375.3"},
          {"tipBendLAllow", "1017.5"},
          {"tipBendLVerdict", "36.9%"},
          {"tipBendSSM", "21464.94"},
          {"tipBendSSSigma", "795"},
          {"tipBendSSVerdict", "53.7%"},
          {"tipBendSLM", "18055.52"},
          {"tipBendSLSigma", "668.7"},
          {"tipBendSLVerdict", "50.6%"},
          {"tipDeflLDelta", "0.86"},
          {"tipDeflLN", "113"},
          {"tipDeflLLimit", "1/200"},
          {"tipDeflLVerdict", "NG"},
          {"tipDeflSSDelta", "0.91"},
          {"tipDeflSSN", "107"},
          {"tipDeflSSLimit", "1/150"},
          {"tipDeflSSVerdict", "NG"},
          {"tipDeflSLDelta", "0.76"},
          {"tipDeflSLN", "128"},
          {"tipDeflSLVerdict", "NG"},
          // The ordinary panel keeps its symbols.
          {"bendLM", "LM"},
          {"bendLZ", "Z"},
          {"deflLDelta", "Lδ"},
          {"deflLLimit", ""}},
         {{"tipBendLVerdict", colour::blue},
          {"tipDeflLVerdict", colour::red},
          {"deflLVerdict", colour::blue}}},
        {"system coefficient その他: 1.15 in all three allowances",
         {},
         false,
         false,
         1,
         {{"lfbSy", "1.15"}, {"slfbSy", "1.15"}, {"lfb", "936.1"}, {"ssfb", "1361.6"}, {"slfb", "1216.9"}},
         {}},
        {"system coefficient なし",
         {},
         false,
         false,
         2,
         {{"ssfbSy", "1.0"}, {"lfb", "814"}, {"slfb", "1058.2"}},
         {}},
    };
    for (const auto& c : cases) {
        // Starting over also puts the panel that a case does not use back to its symbols, which
        // the eaves-tip case checks.
        program = startProgram();
        enterWorkedExample();
        cell("direct").setChecked(c.direct);
        // Ticked before the calculation, because the box picks both the formulas and the panel
        // that receives the results.
        cell("eavesTip").setChecked(c.tip);
        cell("sy").choose(c.sy);
        // Comes after the worked example so that a case can replace its values, as the eaves tip
        // does with length 91.
        setAll(c.inputs);
        // Leaves only the calculation's own messages to be compared below.
        ui.messages.clear();
        ASSERT_TRUE(page().run("calc")) << c.name;
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts(c.expected, c.name);
        for (const auto& [name, colour] : c.colours)
            EXPECT_EQ(cell(name).fontColour(), colour) << c.name << " " << name;
    }
}

TEST_F(RafterTest, CalculationStopsAtTheFirstMissingValue) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> inputs;
        bool direct;
        const char* stop;
        std::vector<std::pair<const char*, const char*>> expected;
    };
    // Two cases depend on a finer order. With direct loads ticked and all three empty, the snow
    // long-term one is filled with 0 before the long-term one is found missing. With E empty the
    // deflection limits are already written, 1/200 among them, while δ still shows its symbol. A
    // width of 0 is refused as a value, not as a blank: it would make Z 0, and the bending stress
    // divides by Z.
    const Case cases[] = {
        {"an empty width: the coefficient and Fb copies are written, nothing after",
         {{"width", ""}},
         false,
         "巾：空欄",
         {{"lfbSy", "1.25"}, {"slfbSy", "1.25"}, {"slfbFb", "2220"}, {"z", "Z"}, {"slope", ""}}},
        {"an empty pitch is read with the section, before Z",
         {{"pitch", ""}},
         false,
         "勾配：空欄",
         {{"ssfbFb", "2220"}, {"z", "Z"}, {"slope", ""}}},
        {"an empty snow load: the long-term load is shown, the allowances are not",
         {{"snowShortS", ""}},
         false,
         "積雪時短期用 積雪：空欄",
         {{"slope", "215.4"}, {"longW", "2.11"}, {"snowShortW", ""}, {"lfb", ""}}},
        {"direct loads ticked and empty: the snow long-term one is set to 0 first",
         {},
         true,
         "長期用 直接入力：空欄",
         {{"slope", "215.4"}, {"directSnowLong", "0"}, {"lfb", ""}, {"bendLM", "LM"}}},
        {"an empty E: the bending lines are judged, the deflections are not",
         {{"e", ""}},
         false,
         "E：空欄",
         {{"bendSLVerdict", "61.1%"}, {"deflLLimit", "1/200"}, {"deflLDelta", "Lδ"}}},
        {"a zero width is no member: it stops before Z",
         {{"width", "0"}},
         false,
         "巾：0 以下です",
         {{"z", "Z"}, {"bendLZ", "Z"}, {"bendSLM", "SLM"}, {"bendLVerdict", "判定"}}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterWorkedExample();
        cell("direct").setChecked(c.direct);
        setAll(c.inputs);
        // Either sign of a fault is accepted here, a false result or a message. The next line then
        // pins down which message it was.
        EXPECT_FALSE(page().run("calc") && ui.messages.empty()) << c.name;
        EXPECT_EQ(ui.messages, Lines{test::stopped(c.stop)}) << c.name;
        ui.messages.clear();
        expectTexts(c.expected, c.name);
    }

    // After a full check, a fault keeps the earlier results.
    program = startProgram();
    // Filled and calculated once more, because the last case of the loop left a spoiled page.
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    set("height", "");
    page().run("calc");
    EXPECT_EQ(ui.messages, Lines{test::stopped("高さ：空欄")});
    // The stop comes before Z is written, so the whole earlier result survives, colours included,
    // although it no longer matches the emptied height.
    expectTexts({{"z", "27"}, {"bendLM", "12237.25"}, {"deflSLVerdict", "NG"}});
    EXPECT_EQ(cell("deflSLVerdict").fontColour(), colour::red);
}

TEST_F(RafterTest, PitchAndSpacingFollowTheirCells) {
    // Both snow rows hold the angle twice, once for the fixed load's cos θ and once for the snow's
    // cos² θ, which makes five copies of one pitch.
    const char* thetas[] = {"longTheta", "snowShortTheta", "snowShortTheta2", "snowLongTheta",
                            "snowLongTheta2"};
    set("pitch", "30");
    set("pitch", "");
    // The emptied pitch must not wipe the copies, just as an emptied spacing leaves the factors
    // below at 45.5 / 100 = 0.455.
    for (const char* t : thetas)
        EXPECT_EQ(text(t), "30") << t;

    set("spacing", "45.5");
    set("spacing", "");
    set("spacing", "45cm");
    // Text that is no number is reported as an error as soon as it is entered, without waiting for
    // a calculation. The empty spacing before it raises none, so one error is expected in all.
    EXPECT_EQ(ui.errors, Lines{"'45cm' は有効な浮動小数点数ではありません"});
    expectTexts({{"longFactor", "0.455"}, {"snowShortFactor", "0.455"}, {"snowLongFactor", "0.455"}});
}

TEST_F(RafterTest, DirectLoadBoxSwapsTheEnabledCells) {
    // The sixteen cells of the worked-out loads. Each snow row has one angle cell more than on the
    // purlin page.
    const char* computed[] = {"longG",           "longTheta",      "longFactor",     "longW",
                              "snowShortG",      "snowShortTheta", "snowShortS",     "snowShortTheta2",
                              "snowShortFactor", "snowShortW",     "snowLongG",      "snowLongTheta",
                              "snowLongS",       "snowLongTheta2", "snowLongFactor", "snowLongW"};
    const char* direct[] = {"directLong", "directSnowShort", "directSnowLong"};
    // Both directions in turn: a reaction that only disables would pass the first round and fail
    // the second.
    for (const bool ticked : {true, false}) {
        cell("direct").setChecked(ticked);
        for (const char* name : direct) {
            EXPECT_EQ(cell(name).enabled(), ticked) << name;
            // The two groups carry opposite colours at any moment, white for the group in use and
            // silver for the other.
            EXPECT_EQ(cell(name).background(), ticked ? colour::white : colour::silver) << name;
        }
        for (const char* name : computed) {
            EXPECT_EQ(cell(name).enabled(), !ticked) << name;
            EXPECT_EQ(cell(name).background(), ticked ? colour::silver : colour::white) << name;
        }
    }
}

// Both panels hold their own cells and are shown in turn. Switching changes visibility only: it
// neither moves results between the panels nor clears them.
TEST_F(RafterTest, EavesTipSwitchesThePanelShownWithoutRecomputing) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    // Begins with the box already unticked, then ticks and unticks it, so the starting state is
    // checked as well as both changes.
    const struct {
        bool tip;
        bool ordinaryVisible;
    } steps[] = {{false, true}, {true, false}, {false, true}};
    for (const auto& step : steps) {
        cell("eavesTip").setChecked(step.tip);
        for (const char* name : {"bendLM", "bendSLVerdict", "deflSSLimit"})
            EXPECT_EQ(cell(name).visible(), step.ordinaryVisible) << name;
        for (const char* name : {"tipBendLM", "tipBendSLVerdict", "tipDeflSSLimit"})
            EXPECT_EQ(cell(name).visible(), !step.ordinaryVisible) << name;
        // The tip panel still shows LM after being made visible: ticking the box does not start a
        // calculation for it.
        expectTexts({{"bendLM", "12237.25"}, {"tipBendLM", "LM"}});
    }
}

TEST_F(RafterTest, ChangeCheckRecomputesOnlyTheLoads) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    // cos 30° with the stored s = 0.455, even once the spacing is cleared.
    setAll({{"pitch", "30"}, {"snowShortS", "1000"}, {"spacing", ""}});
    // The check succeeds with the spacing cleared because s is read from the factor cells, which
    // keep 0.455.
    ASSERT_TRUE(page().run("check"));
    // The new loads follow from cos 30° = 0.866: 500 × 0.866 × 0.455 / 100 = 1.97, and with snow
    // (433.01 + 1000 × 0.75) × 0.00455 = 5.38. Slope length and LM still belong to 21.8°, as they
    // are outside the check.
    expectTexts({{"longW", "1.97"},
                 {"snowShortW", "5.38"},
                 {"snowLongW", "3.4"},
                 {"snowShortTheta2", "30"},
                 {"slope", "215.4"},
                 {"bendLM", "12237.25"}});
    EXPECT_EQ(ui.messages, Lines{});
    // The inputs changed since the calculation: 書込み calculates first, and its formula lines
    // are those of the new inputs: slope 200 / cos 30° = 230.94 → 230.9,
    // LM = 1.97 × 230.9² / 8 = 13128.77, SSδ = 5 × 5.38 × 230.9⁴ / (384 × 700000 × 81) = 3.51.
    EXPECT_FALSE(page().calculated());
    // The calculation that this starts also runs with the spacing empty. Unlike the purlin page,
    // where an unusable spacing stops it, this page needs only the factors.
    ASSERT_TRUE(page().run("write"));
    EXPECT_TRUE(page().calculated());
    const Lines sheet = paneFrom(*program, "○垂木：屋根A");
    // Positions count from the heading line of the sheet, so lines earlier in the pane do not
    // matter.
    EXPECT_EQ(sheet[11], "・長期用：(500×cos30°)×0.455/100=1.97N/cm");
    EXPECT_EQ(sheet[21], "・長期曲げ：LM=1.97×230.9^2/8=13128.77Ncm");
    EXPECT_EQ(sheet[31], "・積雪時短期：SSδ=5×5.38×230.9^4/(384×700000×81)=3.51㎝");

    set("snowLongG", "");
    set("longG", "400");
    page().run("check");
    // The rows are handled in order and the fault is in the last one, so the long-term load is
    // already renewed while the snow long-term load keeps its earlier 3.4.
    EXPECT_EQ(ui.messages, Lines{test::stopped("積雪時長期用 固定：空欄")});
    // 400 × cos 30° × 0.455 / 100 = 1.576…
    expectTexts({{"longW", "1.58"}, {"snowLongW", "3.4"}});
}

TEST_F(RafterTest, NewResetsTheShownPanelOnly) {
    enterWorkedExample();
    // Each panel is calculated once, the tip's first, so that both hold results when the page is
    // reset. The tip run uses the full length: 2.11 × 215.4² / 2 = 48949, the value looked for
    // below.
    cell("eavesTip").setChecked(true);
    ASSERT_TRUE(page().run("calc"));
    cell("eavesTip").setChecked(false);
    // A coefficient other than the first, so that the return to index 0 can be seen.
    cell("sy").choose(2);
    ASSERT_TRUE(page().run("calc"));
    cell("direct").setChecked(true);
    set("directLong", "2.5");

    // Supplies the reply to the question that comes before the reset.
    ui.answers = {true};
    program->newPage();
    // Section, length and spacing become empty here, since this page has no presets for them;
    // species, Fb, E, pitch and the row loads stay. The z cell also becomes empty, although a new
    // page shows its symbol there, while bendLZ goes back to Z.
    expectTexts({{"width", ""},
                 {"height", ""},
                 {"length", ""},
                 {"spacing", ""},
                 {"location", ""},
                 {"z", ""},
                 {"i", ""},
                 {"slope", ""},
                 {"longFactor", ""},
                 {"snowLongFactor", ""},
                 {"longW", ""},
                 {"snowShortW", ""},
                 {"lfbFb", "Fb"},
                 {"ssfbSy", "sy"},
                 {"slfb", ""},
                 {"bendLM", "LM"},
                 {"bendLZ", "Z"},
                 {"bendLSigma", ""},
                 {"bendLSign", ""},
                 {"bendLAllow", "Lfb"},
                 {"bendSSAllow", "SSfb"},
                 {"bendSLM", "SLM"},
                 {"bendSLVerdict", "判定"},
                 {"deflLDelta", "Lδ"},
                 {"deflSSDelta", "SSδ"},
                 {"deflSLN", ""},
                 {"deflSLLimit", ""},
                 {"deflSLVerdict", "判定"},
                 {"directLong", ""},
                 {"species", "すぎ　無等級材"},
                 {"fb", "2220"},
                 {"e", "700000"},
                 {"pitch", "21.8"},
                 {"snowShortTheta2", "21.8"},
                 {"longG", "500"},
                 {"snowShortS", "600"},
                 {"snowLongS", "420"}});
    // The coefficient is a list, so it goes back to its first choice and cannot be left empty.
    EXPECT_EQ(cell("sy").index(), 0);
    EXPECT_FALSE(cell("direct").checked());
    EXPECT_TRUE(cell("longG").enabled());
    EXPECT_FALSE(cell("eavesTip").checked());
    for (const char* v : {"bendLVerdict", "deflLVerdict", "deflSLVerdict"})
        EXPECT_EQ(cell(v).fontColour(), colour::blue) << v;
    // The eaves tip's panel, not shown, keeps its results and their colours.
    expectTexts({{"tipBendLM", "48949"}, {"tipDeflLVerdict", "NG"}});
    // The colour stays with the verdict: turning it blue while the text remained NG would show a
    // failure as a pass.
    EXPECT_EQ(cell("tipDeflLVerdict").fontColour(), colour::red);

    // Shown, it is the one reset.
    cell("eavesTip").setChecked(true);
    // The answer is supplied again for the second reset.
    ui.answers = {true};
    program->newPage();
    expectTexts({{"tipBendLM", "LM"}, {"tipDeflLVerdict", "判定"}, {"bendLM", "LM"}});
    EXPECT_EQ(cell("tipDeflLVerdict").fontColour(), colour::blue);
    // The reset leaves the box as it is. Unticking it would hide the very panel that was just
    // cleared.
    EXPECT_TRUE(cell("eavesTip").checked());
}

// The lines that open a sheet in the pane, between whatever stands above and the sheet's heading.
const Lines kOpening = {"", "--------------------------------------", ""};

// The two worked sheets themselves are their golden cases' (worked_example, eaves_tip); here,
// the two written one after the other into one pane.
TEST_F(RafterTest, SheetsOfTheOrdinaryCheckAndTheEavesTipInOnePane) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));
    cell("eavesTip").setChecked(true);
    set("length", "91");
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));

    const Lines& pane = program->textPane().lines();
    // The header once, then each sheet after its opening.
    ASSERT_GT(pane.size(), 6u);
    EXPECT_EQ(Lines(pane.begin(), pane.begin() + 3), (Lines{"ritora09s   2024/05/17 9:03:27", "", "名称："}));
    EXPECT_EQ(
        std::count_if(pane.begin(), pane.end(), [](const std::string& l) { return l.starts_with("ritora"); }),
        1);
    // Whole lines are compared, so the search for the ordinary heading cannot hit the eaves tip's,
    // which has （軒先） before the colon.
    const auto ordinary = std::find(pane.begin(), pane.end(), "○垂木：屋根A");
    const auto tip = std::find(pane.begin(), pane.end(), "○垂木（軒先）：屋根A");
    // Has to hold before the iterators are moved back and read: stepping from a failed search
    // would compare the wrong lines.
    ASSERT_NE(ordinary, pane.end());
    ASSERT_NE(tip, pane.end());
    // Three header lines and three opening lines stand before the first heading, which puts it at
    // index 6.
    EXPECT_EQ(ordinary - pane.begin(), 6);
    EXPECT_EQ(Lines(ordinary - 3, ordinary), kOpening);
    EXPECT_EQ(Lines(tip - 3, tip), kOpening);
    // Each sheet ends with the snow long-term deflection of the panel it checked.
    EXPECT_EQ(*(tip - 4), "　　　　　　δ/Ｌ=1/115＞1/200→NG");
    EXPECT_EQ(pane.back(), "　　　　　　δ/Ｌ=1/128＞1/200→NG");
    EXPECT_EQ(program->window().width, 900);
}

TEST_F(RafterTest, SheetLoadLineOfDirectLoads) {
    enterWorkedExample();
    cell("direct").setChecked(true);
    setAll({{"directLong", "2.5"}, {"directSnowShort", "4.8"}});
    for (const bool tip : {false, true}) {
        cell("eavesTip").setChecked(tip);
        ASSERT_TRUE(page().run("calc"));
        // Emptying the pane makes the next sheet start at the top with its header again, which the
        // fixed line numbers below rely on.
        program->textPane().setTextByUser("");
        ASSERT_TRUE(page().run("write"));
        const Lines& lines = program->textPane().lines();
        // The eaves tip's sheet reaches its load line two lines earlier than the ordinary one.
        const std::size_t load = tip ? 14 : 16;
        // Lines up to load + 2 are read below, so the pane has to be longer than that.
        ASSERT_GT(lines.size(), load + 2);
        EXPECT_EQ(lines[load - 1], "") << tip;
        // The eaves tip's line has no leading space.
        EXPECT_EQ(lines[load], std::string(tip ? "" : " ") +
                                   "荷重　長期用：2.5N/cm　積雪時短期用：4.8N/cm　積雪時長期用：0N/cm")
            << tip;
        EXPECT_EQ(lines[load + 1], "") << tip;
        EXPECT_EQ(lines[load + 2], " 許容応力度") << tip;
        // The snow long-term load was left empty and became 0, so δ is 0. The sheet prints 1/－ for
        // it and judges the line as passed, with ≦ and OK, in both panels.
        EXPECT_EQ(lines.back(), "　　　　　　δ/Ｌ=1/－≦1/200→OK") << tip;
    }
}

// The 121 lines of the worked example after its check.
Lines workedFileLines() {
    // The untouched tip panel: three bending blocks of moment, Z, stress, sign, allowance and
    // verdict, then three deflection blocks of δ, n, sign, limit and verdict, 18 + 15 = 33 lines.
    // Symbols are stored as they are shown, and empty cells as empty lines.
    const Lines tipPanel = {"LM",   "Z",   "",  "", "Lfb", "判定", "SSM",  "Z",  "", "", "SSfb",
                            "判定", "SLM", "Z", "", "",    "SLfb", "判定", "Lδ", "", "", "",
                            "判定", "SSδ", "",  "", "",    "判定", "SLδ",  "",   "", "", "判定"};
    // Position alone identifies a value. Bending starts at 37 and deflection at 55, the location
    // is at 70, and the six verdict colours follow at 71 to 76: three blue 16711680 for the
    // bending that passes and three red 255 for the deflections that fail. The direct-load box is
    // at 77 with its loads at 78 to 80, and the eaves-tip box at 81.
    Lines lines = {"すぎ　無等級材",
                   "2220",
                   "700000",
                   "4.5",
                   "6",
                   "200",
                   "45.5",
                   "21.8",
                   "27",
                   "81",
                   "215.4",
                   "0",
                   "500",
                   "21.8",
                   "0.455",
                   "2.11",
                   "500",
                   "21.8",
                   "600",
                   "21.8",
                   "0.455",
                   "4.47",
                   "500",
                   "21.8",
                   "420",
                   "21.8",
                   "0.455",
                   "3.76",
                   "2220",
                   "1.25",
                   "1017.5",
                   "2220",
                   "1.25",
                   "1480",
                   "2220",
                   "1.25",
                   "1322.8",
                   "12237.25",
                   "27",
                   "453.2",
                   "≦",
                   "1017.5",
                   "44.5%",
                   "25924.41",
                   "27",
                   "960.2",
                   "≦",
                   "1480",
                   "64.9%",
                   "21806.67",
                   "27",
                   "807.7",
                   "≦",
                   "1322.8",
                   "61.1%",
                   "2.09",
                   "103",
                   "＞",
                   "1/200",
                   "NG",
                   "2.21",
                   "97",
                   "＞",
                   "1/150",
                   "NG",
                   "1.86",
                   "115",
                   "＞",
                   "1/200",
                   "NG",
                   "屋根A",
                   "16711680",
                   "16711680",
                   "16711680",
                   "255",
                   "255",
                   "255",
                   "False",
                   "",
                   "",
                   "",
                   "False"};
    // The tip panel goes after all the ordinary values, from index 82 on, followed by its own six
    // colours, still blue: 82 + 33 + 6 = 121 lines.
    lines.insert(lines.end(), tipPanel.begin(), tipPanel.end());
    lines.insert(lines.end(), 6, "16711680");
    return lines;
}

TEST_F(RafterTest, DataFileWrittenAndReadBackByteForByte) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    const auto path = folder.path() / "a.tru";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    // Holds the list to its length, since the changes below address lines by number.
    ASSERT_EQ(workedFileLines().size(), 121u);
    // The file is written in code page 932, and the comparison of bytes covers encoding and line
    // ends too.
    EXPECT_EQ(bytesOf(path), cp932Lines(workedFileLines()));

    // The new program has no results of its own, so the red verdict below comes from the colour
    // stored in the file.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(cell("deflLVerdict").fontColour(), colour::red);
    const auto again = folder.path() / "b.tru";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    EXPECT_EQ(bytesOf(again), bytesOf(path));

    // An eaves-tip file with direct loads: both boxes ticked, their reactions run.
    auto lines = workedFileLines();
    // 77 and 81 are the two boxes, 78 is the direct long-term load, 82 is the tip's LM and 120,
    // the last line, is the colour of the tip's snow long-term deflection.
    lines[77] = "True";
    lines[78] = "2.5";
    lines[81] = "True";
    lines[82] = "10132.22";
    lines[120] = "255";
    writeLines(path, lines);
    ASSERT_TRUE(program->readMemberFile(path.string()));
    // Reading has to run the boxes' reactions and not merely set their ticks, or the wrong panel
    // would be visible and the wrong load cells enabled.
    EXPECT_TRUE(cell("tipBendLM").visible());
    EXPECT_FALSE(cell("bendLM").visible());
    EXPECT_TRUE(cell("directLong").enabled());
    EXPECT_FALSE(cell("longG").enabled());
    EXPECT_EQ(cell("tipDeflSLVerdict").fontColour(), colour::red);
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    // The edited values come back unchanged. The tip's LM of 10132.22 stands beside empty
    // stresses, which shows that reading does not start a calculation.
    EXPECT_EQ(bytesOf(again), cp932Lines(lines));
    EXPECT_EQ(ui.errors, Lines{});
}

using Parameters = std::vector<std::pair<std::string, std::string>>;

TEST_F(RafterTest, ReportsOfTheOrdinaryCheckAndTheEavesTip) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    // The order is part of what is compared. The figure's dimensions, oc26 to oc30, are placed
    // among the text lines they belong with and not at the end.
    const Parameters ordinary = {
        {"oc1", "○垂木：屋根A"},
        {"oc30", "θ=21.8°"},
        {"oc2", "樹種 すぎ　無等級材"},
        {"oc3", "Fb=2220N/c㎡、E=700000N/c㎡"},
        {"oc27", "@=45.5cm"},
        {"oc4", "巾4.5㎝、高さ6㎝、水平長さ200㎝、ピッチ45.5㎝、勾配 21.8°"},
        {"oc26", "L=200cm"},
        {"oc5", "Z=4.5×6^2/6=27cm3"},
        {"oc6", "I=4.5×6^3/12=81cm4"},
        {"oc7", "L=200/cos21.8°=215.4cm"},
        {"oc28", "d=6cm"},
        {"oc8", "システム係数sy=1.25"},
        {"oc29", "b=4.5cm"},
        {"oc9", "・長期用：(500×cos21.8°)×0.455/100=2.11N/cm"},
        {"oc10", "・積雪時短期用：{500×cos21.8°+600×(cos21.8°)^2}×0.455/100=4.47N/cm"},
        {"oc11", "・積雪時長期用：{500×cos21.8°+420×(cos21.8°)^2}×0.455/100=3.76N/cm"},
        {"oc12", "・長期曲げ：Lfb=1.1/3×2220×1.25=1017.5N/c㎡"},
        {"oc13", "・積雪時短期曲げ：SSfb=2/3×0.8×2220×1.25=1480N/c㎡"},
        {"oc14", "・積雪時長期曲げ：SLfb=1.1/3×1.3×2220×1.25=1322.8N/c㎡"},
        {"oc15", "・長期曲げ：LM=2.11×215.4^2/8=12237.25Ncm"},
        {"oc16", "LM/Z=12237.25/27=453.2N/c㎡≦1017.5N/c㎡→44.5%"},
        {"oc17", "積雪時短期：SSM=4.47×215.4^2/8=25924.41Ncm"},
        {"oc18", "SSM/Z=25924.41/27=960.2N/c㎡≦1480N/c㎡→64.9%"},
        {"oc19", "・積雪時長期：SLM=3.76×215.4^2/8=21806.67Ncm"},
        {"oc20", "SLM/Z=21806.67/27=807.7N/c㎡≦1322.8N/c㎡→61.1%"},
        {"oc21", "・長期：Lδ=5×2.11×215.4^4/(384×0.5×700000×81)=2.09㎝"},
        {"oc22", "δ/Ｌ=1/103＞1/200→NG"},
        {"oc23", "・積雪時短期：SSδ=5×4.47×215.4^4/(384×700000×81)=2.21㎝"},
        {"oc24", "δ/Ｌ=1/97＞1/150→NG"},
        {"oc25", "・積雪時長期：SLδ=5×3.76×215.4^4/(384×700000×81)=1.86㎝"},
        {"oc31", "δ/Ｌ=1/115＞1/200→NG"},
    };
    // Composed first and shown afterwards: the request has the parameters to compare, while the
    // shown page is used to check the figure.
    auto request = page().composeReport();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, "report3");
    EXPECT_EQ(request->parameters, ordinary);
    program->report();
    ASSERT_EQ(ui.shownReports.size(), 1u);
    ASSERT_TRUE(ui.shownReports.back().figure);
    EXPECT_EQ(ui.shownReports.back().figure->id, "rafter");

    // Direct loads: the three load lines carry the direct inputs.
    cell("direct").setChecked(true);
    // No calculation follows, so all three loads are typed, including the one that a calculation
    // would set to 0.
    setAll({{"directLong", "2.5"}, {"directSnowShort", "4.8"}, {"directSnowLong", "3"}});
    request = page().composeReport();
    ASSERT_TRUE(request);
    // Positions 13 to 15 are the load lines oc9 to oc11. The slice is taken by position because
    // the names do not follow the order of the list.
    const Parameters directLoads(request->parameters.begin() + 13, request->parameters.begin() + 16);
    EXPECT_EQ(directLoads, (Parameters{{"oc9", "・長期用：2.5N/cm"},
                                       {"oc10", "・積雪時短期用：4.8N/cm"},
                                       {"oc11", "・積雪時長期用：3N/cm"}}));

    // The eaves tip: its own report, without the figure's dimensions.
    cell("direct").setChecked(false);
    cell("eavesTip").setChecked(true);
    set("length", "91");
    // Needed because the tip panel is still empty and the slope length has to change from 215.4 to
    // 98.
    ASSERT_TRUE(page().run("calc"));
    Parameters tip = {
        {"oc1", "○垂木（軒先）：屋根A"},
        {"oc2", "樹種 すぎ　無等級材"},
        {"oc3", "Fb=2220N/c㎡、E=700000N/c㎡"},
        {"oc4", "巾4.5㎝、高さ6㎝、水平長さ91㎝、ピッチ45.5㎝、勾配 21.8°"},
        {"oc5", "Z=27cm3、I=81cm4、L=98cm"},
        {"oc6", "システム係数sy=1.25"},
        {"oc7", ""},
        {"oc8", ""},
    };
    // The loads and allowances, oc9 to oc14, do not depend on the length or on how the rafter is
    // supported, so they are taken over from the ordinary report.
    tip.insert(tip.end(), ordinary.begin() + 13, ordinary.begin() + 19);
    // The cantilever's formula lines: moments divide by 2 instead of 8, and deflections have 8 in
    // the divisor in place of the 5/384 of the ordinary panel. The factor 0.5 on E again belongs
    // to the long-term line alone.
    const Parameters tipResults = {
        {"oc15", "・長期：LM=2.11×98^2/2=10132.22Ncm"},
        {"oc16", "LM/Z=10132.22/27=375.3N/c㎡≦1017.5N/c㎡→36.9%"},
        {"oc17", "・積雪時短期：SSM=4.47×98^2/2=21464.94Ncm"},
        {"oc18", "SSM/Z=21464.94/27=795N/c㎡≦1480N/c㎡→53.7%"},
        {"oc19", "・積雪時長期：SLM=3.76×98^2/2=18055.52Ncm"},
        {"oc20", "SLM/Z=18055.52/27=668.7N/c㎡≦1322.8N/c㎡→50.6%"},
        {"oc21", "・長期：Lδ=2.11×98^4/(8×0.5×700000×81)=0.86㎝"},
        {"oc22", "δ/Ｌ=1/113＞1/200→NG"},
        {"oc23", "・積雪時短期：SSδ=4.47×98^4/(8×700000×81)=0.91㎝"},
        {"oc24", "δ/Ｌ=1/107＞1/150→NG"},
        {"oc25", "・積雪時長期：SLδ=3.76×98^4/(8×700000×81)=0.76㎝"},
        {"oc31", "δ/Ｌ=1/128＞1/200→NG"},
    };
    tip.insert(tip.end(), tipResults.begin(), tipResults.end());
    request = page().composeReport();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, "report11");
    EXPECT_EQ(request->parameters, tip);
    program->report();
    // The second page is added to the one shown before, so the tip's is the last in the list.
    ASSERT_EQ(ui.shownReports.size(), 2u);
    const ReportPage& shown = ui.shownReports.back();
    EXPECT_EQ(shown.name, "report11");
    // This report has no figure, which is why the parameters for the figure's dimensions are
    // missing from its list.
    EXPECT_FALSE(shown.figure);
    // Empty lines print nothing; the verdict lines are underlined.
    for (const auto& t : shown.texts) {
        EXPECT_FALSE(t.text.empty());
        // Tests both directions at once: a line with a stress or deflection ratio has to be
        // underlined, and no other line may be.
        EXPECT_EQ(t.underline, t.text.find("/Z=") != std::string::npos || t.text.starts_with("δ/Ｌ=1/"))
            << t.text;
    }
}

} // namespace
} // namespace ritora
