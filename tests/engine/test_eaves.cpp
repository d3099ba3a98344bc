// The eaves and verge page: uplift bending and joint pull-out by hand, the negative uplift,
// guarded stops, the reactions, new, the wind dialog's OK, sheet, data file and report.
#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "member_page_test.h"
#include "members/eaves.h"
#include "members/wind.h"
#include "worked_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace ritora {
namespace {

using test::bytesOf;
using Lines = std::vector<std::string>;
using Texts = std::vector<std::pair<const char*, const char*>>;

const std::string notFilled(kNotFilled);

const std::vector<std::string> kLimits = {"1/300,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/300,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/300,1/225,1/300"};

// Each test begins with a started program whose hardware table is known, so capacities can be
// checked by number. Cases that restart the program replace only `program`; the messages and
// errors gathered in `ui` carry over from the previous case until they are cleared.
class EavesTest : public test::MemberPageTest {
protected:
    EavesTest() : MemberPageTest(PageId::Eaves, kLimits) {
        // The table has to be on disk before startProgram(), because the hardware lists take their
        // names at the start. The order of the rows matters to the tests: the girder and purlin
        // joints default to the second row, the strut joint to the first, and choose(2) picks the
        // third. The second field is a thousandth of the capacity shown, so 3.4 becomes 3400 and
        // 2.1 becomes 2100.
        writeLines(folder.data("kana.txt"), {"ひねり金物(ST-12),3.4,ZN40×5本", "かすがい(C120),2.1,-",
                                             "羽子板ボルト(SB・F2),7.5,ボルトM12"});
        program = startProgram();
    }

    // A 4.5 × 6 すぎ rafter under a 30° roof, 60 overhang, ＠45.5, spans 90 and 91, struts 182.
    void enterEaves() {
        cell("species").choose(0);
        // The shared inputs get the two pressures and the location added here. The location ends
        // up in the sheet's heading, which sheetBody() searches for, so a sheet test that uses
        // that helper needs these inputs entered first.
        const auto inputs = worked::joined(
            {worked::kEaves, {{"w1Pressure", "1600"}, {"w2Pressure", "800"}, {"location", "2階 北面"}}});
        for (const auto& [name, value] : inputs)
            set(name, value);
    }
};

// By hand: cos30° = 0.866025…; Z = 4.5 × 6²/6 = 27; s = 0.455;
// ω = 600 × 0.866025 × 45.5/10000 = 2.3642 → 2.36, ω1 = 1600 × 45.5/10000 = 7.28,
// ω2 = 3.64; w1 = 7.28 − 2.36 = 4.92, w2 = 1.28; sfb = 2220 × 2/3 = 1480;
// M = 3600 × 4.92/(2 × 0.75) = 11808, σ = 11808/27 = 437.33 → 437.3 (29.5 %);
// R1 = 17712/(2c × 90) + 90 × 1.28/(2c) + 60 × 4.92/c = 113.62 + 66.51 + 340.87 = 521.0;
// R2 = 1.28 × 181/(2c) = 133.76 → 133.8; R3 = 133.8 × 182/45.5 = 535.2 (4 rafters).
const Texts kWorked = {{"z", "27"},
                       {"bendZ", "27"},
                       {"pitchCopy", "30"},
                       {"sOmega", "0.455"},
                       {"sW1", "0.455"},
                       {"sW2", "0.455"},
                       {"omega", "2.36"},
                       {"omega1", "7.28"},
                       {"omega2", "3.64"},
                       {"omega1Copy", "7.28"},
                       {"omegaCopyW1", "2.36"},
                       {"omega2Copy", "3.64"},
                       {"omegaCopyW2", "2.36"},
                       {"w1", "4.92"},
                       {"w2", "1.28"},
                       {"fbCopy", "2220"},
                       {"sfb", "1480"},
                       {"bendAllow", "1480"},
                       {"bendM", "11808"},
                       {"bendSigma", "437.3"},
                       {"bendSign", "≦"},
                       {"bendVerdict", "29.5%"},
                       {"girderJointR", "521"},
                       {"girderJointSign", "≦"},
                       {"girderJointCapacity", "2100"},
                       {"girderJointVerdict", "OK"},
                       {"purlinJointR", "133.8"},
                       {"purlinJointCapacity", "2100"},
                       {"purlinJointVerdict", "OK"},
                       {"strutJointR", "535.2"},
                       {"strutJointCapacity", "3400"},
                       {"strutJointVerdict", "OK"}};

// Besides the shown texts, this pins that r2() holds the rounded figure and not 133.76. The strut
// joint is worked from it: 133.8 × 4 = 535.2, where the unrounded value would give 535.0.
TEST_F(EavesTest, WorkedEavesByHand) {
    enterEaves();
    page().run("calc");
    EXPECT_EQ(ui.errors, Lines{});
    EXPECT_EQ(ui.messages, Lines{});
    expectTexts(kWorked);
    const auto& eaves = dynamic_cast<const EavesPage&>(page());
    EXPECT_DOUBLE_EQ(eaves.r2(), 133.8);
    EXPECT_DOUBLE_EQ(eaves.overhang(), 60);
}

// Roof weight 2000 over pressures 300 and 100 at pitch 0, ＠50, a = 55: ω = 10, ω1 = 1.5,
// ω2 = 0.5, w1 = −8.5, w2 = −9.5; M = 3025 × −8.5/2 = −12856.25, cut toward zero −12856.2,
// shown 12856.2; σ = 476.16 → 476.2 (32.2 %); R1 = −142.85 − 427.5 − 467.5 = −1037.85 → −1037.8;
// R2 = −427.5 − 432.25 = −859.75 → −859.7 (not −859.8); R3 = −859.7 × 182/50 = −3129.308
// → −3129.3.
TEST_F(EavesTest, NegativeUpliftIsCutTowardZeroAndPasses) {
    enterEaves();
    setAll({{"pitch", "0"},
            {"overhang", "55"},
            {"spacing", "50"},
            {"roofWeight", "2000"},
            {"w1Pressure", "300"},
            {"w2Pressure", "100"}});
    // The verdicts compare the signed force with the capacity, so −859.7 ≦ 2100 passes, while the
    // moment is shown without its sign and the stress follows from that: 12856.2/27 = 476.2.
    // Rounding R2 away from zero would also shift R3, since −859.8 × 3.64 gives −3129.7 instead of
    // −3129.3.
    page().run("calc");
    EXPECT_EQ(ui.messages, Lines{});
    expectTexts({{"omega", "10"},
                 {"omega1", "1.5"},
                 {"omega2", "0.5"},
                 {"w1", "-8.5"},
                 {"w2", "-9.5"},
                 {"bendM", "12856.2"},
                 {"bendSigma", "476.2"},
                 {"bendVerdict", "32.2%"},
                 {"girderJointR", "-1037.8"},
                 {"girderJointVerdict", "OK"},
                 {"purlinJointR", "-859.7"},
                 {"purlinJointSign", "≦"},
                 {"purlinJointVerdict", "OK"},
                 {"strutJointR", "-3129.3"},
                 {"strutJointVerdict", "OK"}});
}

// The comparison includes equality: 521 against 521 passes, and a tenth less fails.
TEST_F(EavesTest, JointVerdictsAgainstTheCapacity) {
    const struct {
        const char* name;
        const char* capacity;
        const char* sign;
        const char* verdict;
        std::uint32_t colour;
    } cases[] = {
        {"R equal to the capacity passes", "521", "≦", "OK", colour::blue},
        {"R over the capacity is red", "520.9", "＞", "NG", colour::red},
        {"R under the capacity passes", "4500", "≦", "OK", colour::blue},
    };
    // The inputs are entered once, because R1 stays 521 whatever the capacity is. The failing case
    // stands between two passing ones, so the last case also proves that the colour goes back from
    // red to blue on the next calculation.
    enterEaves();
    for (const auto& c : cases) {
        set("girderJointCapacity", c.capacity);
        page().run("calc");
        EXPECT_EQ(text("girderJointSign"), c.sign) << c.name;
        EXPECT_EQ(text("girderJointVerdict"), c.verdict) << c.name;
        EXPECT_EQ(cell("girderJointVerdict").fontColour(), c.colour) << c.name;
    }
}

// θ = 0, a = 60, w1 = 2: M = 3600 × 2/2 = 3600. θ = 30, w1 = 3, w2 = 1.5: R1 = 355.07 → 355.1,
// R2 = 156.75 → 156.8; strut 182 over ＠50 carries 3.64 rafters: R3 = 570.752 → 570.8.
TEST_F(EavesTest, DirectLoadsReplaceThePressures) {
    enterEaves();
    // The spacing still counts with direct loads: it no longer sizes the loads, but it sets how
    // many rafters a strut carries, here 182/50 = 3.64.
    setAll({{"spacing", "50"}});
    cell("direct").setChecked(true);
    // Ticking the box must switch the cells at once, before any calculation: the computed load is
    // disabled, the pressure turns silver and the direct load can be typed.
    EXPECT_FALSE(cell("omega").enabled());
    EXPECT_EQ(cell("w1Pressure").background(), colour::silver);
    EXPECT_TRUE(cell("directW1").enabled());
    setAll({{"directW1", "3"}, {"directW2", "1.5"}});
    page().run("calc");
    EXPECT_EQ(ui.messages, Lines{});
    // The computed load cells stay empty because no calculation has run from the pressures in this
    // test, and the direct path does not fill them. By hand at 30°, M = 3600 × 3/(2 × 0.75) =
    // 7200.
    expectTexts({{"omega", ""},
                 {"w1", ""},
                 {"bendM", "7200"},
                 {"girderJointR", "355.1"},
                 {"purlinJointR", "156.8"},
                 {"strutJointR", "570.8"}});
    set("pitch", "0");
    set("directW1", "2");
    page().run("calc");
    EXPECT_EQ(text("bendM"), "3600");
}

// The strut joint carries R2 over the strut spacing per ＠, a part of a rafter included, and the
// sheet line adds up as printed. Direct w1 = 3, w2 = 1.5 at 30°: R2 = 156.8 whatever ＠ is.
TEST_F(EavesTest, StrutJointCarriesItsShareOfRafters) {
    const struct {
        const char* spacing;
        const char* r3;
    } cases[] = {
        {"45.5", "627.2"}, // 182/45.5 = 4 rafters, as before
        {"50", "570.8"},   // 3.64 rafters: 570.752, not 3 × 156.8 = 470.4
        {"40", "713.4"},   // 4.55 rafters: 713.44, not 627.2
    };
    // Pitch, spans and direct loads stay the same through the cases, so R2 is constant and a
    // change in R3 can come from the spacing alone.
    enterEaves();
    cell("direct").setChecked(true);
    setAll({{"directW1", "3"}, {"directW2", "1.5"}});
    for (const auto& c : cases) {
        set("spacing", c.spacing);
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{}) << c.spacing;
        EXPECT_EQ(text("purlinJointR"), "156.8") << c.spacing;
        EXPECT_EQ(text("strutJointR"), c.r3) << c.spacing;
        // The sheet is written after each calculation so that its printed product can be compared
        // with the cell: R2 as printed, times 182, over the spacing, must give the printed R3.
        page().run("write");
        // The joint's force line is the sheet's last but one.
        const Lines& pane = program->textPane().lines();
        // This has to stop the test before the next line: size() is unsigned, so size() - 2 on a
        // shorter pane would wrap round to a huge index.
        ASSERT_GE(pane.size(), 2u);
        EXPECT_EQ(pane[pane.size() - 2], "　Ｒ=156.8×182/" + std::string(c.spacing) + "=" + c.r3 + "N")
            << c.spacing;
    }
}

// The calculation writes its results as it goes, and a stop leaves those already written in place.
// The first eight cases stop before joint ② is worked, so its force still shows the placeholder Ｒ.
// The capacity of joint ④ is needed last, after R1 has been written, so there 521 remains while
// the verdict of ④ is still the placeholder.
TEST_F(EavesTest, GuardedStopsKeepWhatWasWritten) {
    // The stop text is the caption of the cell, then the reason. An empty cell and an unreadable
    // one give different reasons: 6O ends in the letter O, so it counts as text that is no number,
    // not as a blank.
    const struct {
        const char* name;
        const char* cell;
        const char* value;
        const char* girder; // R1 after the stop
        const char* stop;
    } cases[] = {
        {"empty width", "width", "", "Ｒ", "巾：空欄"},
        {"overhang no number", "overhang", "6O", "Ｒ", "軒の出：数値ではありません"},
        {"empty L2", "l2", "", "Ｒ", "次の母屋距離：空欄"},
        {"empty strut spacing", "strutSpacing", "", "Ｒ", "束間隔：空欄"},
        {"empty pitch", "pitch", "", "Ｒ", "屋根勾配：空欄"},
        {"empty roof weight", "roofWeight", "", "Ｒ", "屋根重量：空欄"},
        {"empty pressure", "w2Pressure", "", "Ｒ", "風圧力ω2：空欄"},
        {"empty Fb", "fb", "", "Ｒ", "Fb：空欄"},
        {"empty capacity of joint ④", "strutJointCapacity", "", "521", "④母屋-束接合部 耐力：空欄"},
    };
    for (const auto& c : cases) {
        // A new program for each case, since results written by the previous case would stay on
        // the page and hide how far this one got.
        program = startProgram();
        ui.messages.clear();
        enterEaves();
        set(c.cell, c.value);
        ui.errors.clear();
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{test::stopped(c.stop)}) << c.name;
        EXPECT_EQ(text("girderJointR"), c.girder) << c.name;
        EXPECT_EQ(text("strutJointVerdict"), "判定") << c.name;
    }
}

// ＠ sizes the loads and the rafters one strut carries, with the computed loads and the direct
// ones alike: a spacing that did not read, none since start, or one of zero stops the check with
// the other sizes, before anything is shown.
TEST_F(EavesTest, SpacingThatDidNotReadStopsTheCheck) {
    // Both load paths are covered because each needs the spacing for R3, even when the loads
    // themselves are typed in. Empty, unreadable and non-positive spacings each have their own
    // reason text, and a negative one shares the reason of zero.
    const struct {
        const char* name;
        const char* before;  // nullptr: no spacing read first
        const char* spacing; // nullptr: never entered
        bool direct;
        const char* stop;
    } cases[] = {
        {"never entered, computed loads", nullptr, nullptr, false, "＠：空欄"},
        {"letters, computed loads", nullptr, "abc", false, "＠：数値ではありません"},
        {"never entered, direct loads", nullptr, nullptr, true, "＠：空欄"},
        {"zero, computed loads", nullptr, "0", false, "＠：0 以下です"},
        {"negative, direct loads", nullptr, "-45.5", true, "＠：0 以下です"},
        {"letters after a spacing that read", "45.5", "abc", false, "＠：数値ではありません"},
    };
    for (const auto& c : cases) {
        program = startProgram();
        ui.messages.clear();
        cell("species").choose(0);
        // The inputs are listed here instead of calling enterEaves() because the spacing must be
        // missing. The direct loads are filled for all cases, so that a case with the box ticked
        // has nothing but the spacing to stop at.
        setAll({{"pitch", "30"},
                {"width", "4.5"},
                {"height", "6"},
                {"overhang", "60"},
                {"l1", "90"},
                {"l2", "91"},
                {"strutSpacing", "182"},
                {"roofWeight", "600"},
                {"w1Pressure", "1600"},
                {"w2Pressure", "800"},
                {"directW1", "4.92"},
                {"directW2", "1.28"}});
        // The page keeps the last spacing that read as a number, as PitchAndSpacingReactions
        // shows. With 45.5 entered first and abc after it, a check that relied on the kept number
        // would go on, so the stop has to come from what the cell holds now.
        if (c.before)
            set("spacing", c.before);
        if (c.spacing)
            set("spacing", c.spacing);
        cell("direct").setChecked(c.direct);
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{test::stopped(c.stop)}) << c.name;
        // An empty Z and untouched placeholders prove that the stop comes before the first result
        // is written, not merely before the joints.
        EXPECT_EQ(text("z"), "") << c.name;
        EXPECT_EQ(text("bendM"), "M") << c.name;
        EXPECT_EQ(text("purlinJointR"), "Ｒ") << c.name;
        EXPECT_EQ(text("strutJointR"), "Ｒ") << c.name;
        EXPECT_EQ(text("strutJointVerdict"), "判定") << c.name;
    }
    // The load recompute on a page whose spacing never read: loads on a ＠ of 0.
    program = startProgram();
    ui.messages.clear();
    setAll({{"roofWeight", "600"}, {"w1Pressure", "1600"}, {"w2Pressure", "800"}});
    // Unlike calc, check does not stop at the missing spacing. The roof load is multiplied by the
    // kept spacing, which is still 0, so it comes out as 0 and no message is shown.
    page().run("check");
    EXPECT_EQ(ui.messages, Lines{});
    EXPECT_EQ(text("omega"), "0");
}

// A reaction copies or converts as the cell changes, and it must not lose the last good number
// when the new text cannot be read.
TEST_F(EavesTest, PitchAndSpacingReactions) {
    set("pitch", "30");
    // The pitch copy takes the text as it stands, so it follows even the unreadable 3O below,
    // while the cosine behind it does not.
    EXPECT_EQ(text("pitchCopy"), "30");
    const double cos30 = dynamic_cast<const EavesPage&>(page()).cosPitch();
    EXPECT_NEAR(cos30, 0.8660254037844387, 1e-15);
    set("pitch", "3O");
    EXPECT_EQ(text("pitchCopy"), "3O");
    EXPECT_EQ(ui.errors, Lines{"'3O' は有効な浮動小数点数ではありません"});
    // Compared exactly, without the tolerance used above, because the cosine has to be the
    // untouched earlier value and not one computed again.
    EXPECT_EQ(dynamic_cast<const EavesPage&>(page()).cosPitch(), cos30);

    set("spacing", "45.5");
    // The copies show the spacing divided by 100: 45.5 gives 0.455. Emptying the cell afterwards
    // leaves both the copies and the stored number as they were.
    expectTexts({{"sOmega", "0.455"}, {"sW1", "0.455"}, {"sW2", "0.455"}});
    set("spacing", "");
    EXPECT_EQ(text("sOmega"), "0.455");
    EXPECT_EQ(dynamic_cast<const EavesPage&>(page()).spacing(), 45.5);
}

// The recompute fills the loads, their copies and the Fb copy, and leaves the allowable stress and
// the moment alone, so it can run without touching the results of the checks.
TEST_F(EavesTest, LoadRecomputeShowsTheLoadsOnly) {
    enterEaves();
    page().run("check");
    expectTexts({{"omega", "2.36"},
                 {"omega1Copy", "7.28"},
                 {"omegaCopyW2", "2.36"},
                 {"w1", "4.92"},
                 {"w2", "1.28"},
                 {"fbCopy", "2220"},
                 {"sfb", ""},
                 {"bendM", "M"}});
    set("w2Pressure", "x");
    // An unreadable pressure is reported here as a conversion error in ui.errors. The stop message
    // that names the cell by its caption belongs to calc, so ui.messages must stay empty.
    page().run("check");
    EXPECT_EQ(ui.errors, Lines{"'x' は有効な浮動小数点数ではありません"});
    EXPECT_EQ(ui.messages, Lines{});
}

// The defaults are there without any action of the test. They fill joints that have no hardware
// chosen, and a choice already made must survive leaving the page and coming back.
TEST_F(EavesTest, ShowingThePageChoosesDefaultHardwareOnce) {
    expectTexts({{"girderJointHardware", "かすがい(C120)"},
                 {"girderJointCapacity", "2100"},
                 {"purlinJointHardware", "かすがい(C120)"},
                 {"purlinJointCapacity", "2100"},
                 {"strutJointHardware", "ひねり金物(ST-12)"},
                 {"strutJointCapacity", "3400"}});
    cell("girderJointHardware").choose(2);
    EXPECT_EQ(text("girderJointCapacity"), "7500");
    program->showPage(PageId::Top);
    program->showPage(PageId::Eaves);
    EXPECT_EQ(text("girderJointHardware"), "羽子板ボルト(SB・F2)");
    EXPECT_EQ(text("girderJointCapacity"), "7500");
    EXPECT_EQ(program->window().caption, "Ritora - [軒、けらば]");

    // Showing reads the table again for the lookup only: the lists keep the names of the start.
    writeLines(folder.data("kana.txt"), {"新金物A,1.1,-", "新金物B,5,-", "新金物C,6,-"});
    set("purlinJointHardware", "");
    // Only the emptied joint gets its default again. The name comes from the list made at the
    // start, but the capacity comes from the second row of the file just rewritten, 5 and thus
    // 5000. The lookup therefore goes by position and not by name: the new file has no かすがい(C120).
    program->showPage(PageId::Top);
    program->showPage(PageId::Eaves);
    expectTexts({{"purlinJointHardware", "かすがい(C120)"}, {"purlinJointCapacity", "5000"}});
    EXPECT_EQ(cell("strutJointHardware").items().front(), "ひねり金物(ST-12)");
}

// New treats cells in three ways: sizes and computed figures are emptied, several result cells go
// back to their placeholder text, and material, pitch, roof weight, pressures and hardware with
// its capacity stay.
TEST_F(EavesTest, NewKeepsMaterialsLoadsAndHardware) {
    enterEaves();
    set("girderJointCapacity", "500");
    // The box is ticked to type a direct load and then cleared, so that the calculation works from
    // the pressures: R1 = 521 over a capacity of 500 gives the red verdict that new has to turn
    // back. It is ticked once more afterwards so that new also finds a tick to remove.
    cell("direct").setChecked(true);
    set("directW1", "3");
    cell("direct").setChecked(false);
    page().run("calc");
    ASSERT_EQ(cell("girderJointVerdict").fontColour(), colour::red);
    cell("direct").setChecked(true);
    // New asks before it clears, and the scripted answer has to be in place before the action
    // runs.
    ui.answers = {true};
    page().run("new");
    expectTexts({{"width", ""},
                 {"height", ""},
                 {"overhang", ""},
                 {"spacing", ""},
                 {"l1", ""},
                 {"l2", ""},
                 {"strutSpacing", ""},
                 {"z", ""},
                 {"sOmega", ""},
                 {"sW1", ""},
                 {"omega", ""},
                 {"omega2", ""},
                 {"w1", ""},
                 {"omega1Copy", ""},
                 {"omegaCopyW2", ""},
                 {"sfb", ""},
                 {"bendSigma", ""},
                 {"bendSign", ""},
                 {"girderJointSign", ""},
                 {"fbCopy", "Fb"},
                 {"bendM", "M"},
                 {"bendZ", "Z"},
                 {"bendAllow", "sfb"},
                 {"bendVerdict", "判定"},
                 {"girderJointR", "Ｒ"},
                 {"strutJointR", "Ｒ"},
                 {"girderJointVerdict", "判定"},
                 {"directW1", ""},
                 {"location", ""},
                 {"species", "すぎ　無等級材"},
                 {"fb", "2220"},
                 {"e", "700000"},
                 {"pitch", "30"},
                 {"pitchCopy", "30"},
                 {"roofWeight", "600"},
                 {"w1Pressure", "1600"},
                 {"girderJointCapacity", "500"},
                 {"girderJointHardware", "かすがい(C120)"}});
    EXPECT_FALSE(cell("direct").checked());
    EXPECT_TRUE(cell("omega").enabled());
    // The capacity of 500 is kept, yet the colour goes back to blue: it belongs to the verdict,
    // which is now only a placeholder.
    EXPECT_EQ(cell("girderJointVerdict").fontColour(), colour::blue);
    // Emptying the cell does not reset the number behind it, the same rule as for a spacing that
    // does not read.
    EXPECT_EQ(dynamic_cast<const EavesPage&>(page()).spacing(), 45.5);
}

TEST_F(EavesTest, WindDialogOkWritesBothPressures) {
    // A cast to a reference throws if the form is of another type, so the test fails here and not
    // on a null pointer later.
    auto& wind = dynamic_cast<WindDialog&>(*program->form("kaze"));
    set("pitch", "25");
    // Opening the dialog hands it the pitch of the page. For the eaves it shows the field of the
    // second pressure and hides z1, and OK writes both pressures back to the page.
    page().run("wind");
    EXPECT_EQ(ui.dialogsShown, Lines{"kaze"});
    EXPECT_EQ(wind.cell("pitch").text(), "25");
    EXPECT_TRUE(wind.cell("w2").visible());
    EXPECT_FALSE(wind.cell("z1").visible());
    wind.cell("w1").setText("1234.5");
    wind.cell("w2").setText("678.9");
    wind.run("ok");
    EXPECT_EQ(text("w1Pressure"), "1234.5");
    EXPECT_EQ(text("w2Pressure"), "678.9");
}

const Lines kWorkedSheet = {
    "○軒、けらば：2階 北面",
    "",
    "樹種 すぎ　無等級材",
    "  Fb=2220N/c㎡、E=700000N/c㎡、勾配30°",
    "  巾4.5㎝、高さ6㎝、軒の出60㎝、ピッチ45.5㎝",
    "  軒桁から次の母屋距離90㎝、次の母屋距離91㎝、束間隔182㎝",
    "  Z=4.5×6^2/6=27cm3",
    "",
    " 荷重",
    "・ω=600×cos30°×0.455/100=2.36N/cm",
    "・ω1=1600×0.455/100=7.28N/cm　w1=7.28-2.36=4.92N/cm",
    "・ω2=800×0.455/100=3.64N/cm　w2=3.64-2.36=1.28N/cm",
    "",
    "短期曲げ許容応力度 sfb=2/3×2220=1480N/c㎡",
    "",
    "①垂木断面の検討",
    "　M=4.92×60^2/{2×(cos30°)^2}=11808Ncm",
    "　　M/Z=11808/27=437.3N/c㎡≦1480N/c㎡→29.5%",
    "",
    "②垂木-軒桁接合部 引抜力",
    "　Ｒ=1.28×90/(2×cos30°)+4.92×60/cos30°+4.92×60^2/(2×cos30°×90)=521N",
    "　　≦2100N(かすがい(C120))→OK",
    "",
    "③垂木-母屋接合部 引抜力",
    "　Ｒ=1.28×90/(2×cos30°)+1.28×91/(2×cos30°)=133.8N",
    "　　≦2100N(かすがい(C120))→OK",
    "",
    "④母屋-束接合部 引抜力",
    "　Ｒ=133.8×182/45.5=535.2N",
    "　　≦3400N(ひねり金物(ST-12))→OK",
};

// Returns the pane from the heading on, so that lines above the sheet do not disturb the
// comparison.
Lines sheetBody(Program& program) {
    return test::paneFrom(program, "○軒、けらば：2階 北面");
}

TEST_F(EavesTest, SheetOfTheWorkedEaves) {
    enterEaves();
    page().run("calc");
    page().run("write");
    EXPECT_EQ(sheetBody(*program), kWorkedSheet);
}

TEST_F(EavesTest, SheetWithDirectLoadsAndAnNgJoint) {
    enterEaves();
    set("strutJointCapacity", "4500");
    set("strutSpacing", "1820");
    cell("direct").setChecked(true);
    // These are the loads the pressures would give, so the joint figures stay those worked by
    // hand. The direct ω is printed on the sheet, but the calculation does not need it:
    // DirectLoadsReplaceThePressures runs without one.
    setAll({{"directOmega", "2"}, {"directW1", "4.92"}, {"directW2", "1.28"}});
    page().run("calc");
    page().run("write");
    const Lines body = sheetBody(*program);
    // The worked sheet has 30 lines. With direct loads, its load heading and three formula lines
    // become a single line, which leaves 27 and moves everything after it up by three.
    ASSERT_EQ(body.size(), 27u);
    EXPECT_EQ(body[8], " 荷重 ω：2N/cm　ω1：4.92N/cm　ω2：1.28N/cm");
    EXPECT_EQ(body[9], "");
    EXPECT_EQ(body[10], "短期曲げ許容応力度 sfb=2/3×2220=1480N/c㎡");
    // 40 rafters on a strut: R3 = 40 × 133.8 = 5352 > 4500.
    EXPECT_EQ(body[25], "　Ｒ=133.8×1820/45.5=5352N");
    EXPECT_EQ(body[26], "　　＞4500N(ひねり金物(ST-12))→NG");
}

TEST_F(EavesTest, SheetBeforeACalculationCalculatesFirst) {
    // Nothing entered: the calculation stops, and no line is written.
    page().run("write");
    // The heading is searched without a location because none has been entered yet. The default
    // hardware has already filled the capacities, so the width is the first thing found missing.
    EXPECT_EQ(test::paneFrom(*program, "○軒、けらば："), Lines{});
    EXPECT_EQ(ui.messages, Lines{test::stopped("巾：空欄")});
    // Entered and not calculated: the sheet is that of the calculation.
    enterEaves();
    page().run("write");
    EXPECT_EQ(sheetBody(*program), kWorkedSheet);
}

// Splits the bytes at CR LF and decodes each line afterwards. Splitting first is sound because the
// second byte of a CP932 character is never CR or LF.
Lines fileLines(const std::string& bytes) {
    Lines out;
    std::string l;
    // The condition is written as k + 1 < size() so that an empty string does not wrap round, and
    // so that bytes[k + 1] exists. Text after the last CR LF is dropped: for a, CR, LF, b the
    // result is the one line a.
    for (std::size_t k = 0; k + 1 < bytes.size(); ++k) {
        if (bytes[k] == '\r' && bytes[k + 1] == '\n') {
            out.push_back(fromCp932(l));
            l.clear();
            ++k;
        } else {
            l += bytes[k];
        }
    }
    return out;
}

TEST_F(EavesTest, DataFileHoldsTheDialogAndReadsBackByteForByte) {
    enterEaves();
    set("purlinJointCapacity", "100");
    // A purlin capacity of 100 against R2 = 133.8 puts one NG among passing verdicts, so the file
    // has to carry a failing state and its colour as well.
    page().run("calc");
    auto& wind = *program->form("kaze");
    wind.cell("buildingHeight").setText("8");
    wind.cell(WindBlock::kIndexCell).choose(2);
    const auto path = folder.path() / "e1.nok";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    const std::string bytes = bytesOf(path);
    const Lines lines = fileLines(bytes);
    ASSERT_EQ(lines.size(), 92u);
    // Line numbers count from 1, hence the minus one at the lookup. Lines not listed are covered
    // by the comparison of the two files at the end.
    const struct {
        std::size_t line;
        const char* text;
    } expected[] = {
        {1, "すぎ　無等級材"},
        {2, "2220"},
        {3, "700000"},
        {4, "30"},
        {5, "4.5"},
        {7, "60"},
        {8, "45.5"},
        {11, "182"},
        {12, "27"},
        {13, "600"},
        {14, "30"},
        {15, "0.455"},
        {16, "2.36"},
        {17, "1600"},
        {19, "7.28"},
        {21, "2.36"},
        {22, "4.92"},
        {23, "800"},
        {28, "1.28"},
        {29, "2220"},
        {30, "1480"},
        {31, "11808"},
        {32, "27"},
        {33, "437.3"},
        {34, "≦"},
        {35, "1480"},
        {36, "29.5%"},
        {37, "521"},
        {38, "≦"},
        {39, "かすがい(C120)"},
        {40, "2100"},
        {41, "OK"},
        {42, "133.8"},
        {43, "＞"},
        {45, "100"},
        {46, "NG"},
        {47, "535.2"},
        {49, "ひねり金物(ST-12)"},
        {50, "3400"},
        {51, "OK"},
        {52, "2階 北面"},
        {53, "False"},
        {54, ""},
        {57, "8"},
        {60, "2"},
        {61, "30"},
        {89, "16711680"},
        {90, "16711680"},
        {91, "255"},
        {92, "16711680"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lines.at(e.line - 1), e.text) << "line " << e.line;

    // A new program is started so that what it shows can only have come from the file. Reading
    // must also restore what lies behind the texts: the red of the verdict, the position in the
    // dialog's list and the number kept for the spacing.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(text("purlinJointVerdict"), "NG");
    EXPECT_EQ(cell("purlinJointVerdict").fontColour(), colour::red);
    EXPECT_EQ(program->form("kaze")->cell(WindBlock::kIndexCell).index(), 2);
    EXPECT_EQ(dynamic_cast<const EavesPage&>(page()).spacing(), 45.5);
    const auto again = folder.path() / "e2.nok";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    // Writing what was read must give the same bytes, so a cell that is read into the wrong place
    // or shown in another format would be noticed even if no expectation above names it.
    EXPECT_EQ(bytesOf(again), bytes);
}

TEST_F(EavesTest, ReportComposesTheWorkedEaves) {
    enterEaves();
    page().run("calc");
    const auto r = page().composeReport();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->report, "report10");
    // Counted before the move into a map, because a map keeps one entry per name and would hide a
    // parameter composed twice.
    ASSERT_EQ(r->parameters.size(), 18u);
    const std::map<std::string, std::string> p(r->parameters.begin(), r->parameters.end());
    // The parameters are the sheet's lines without their indentation. The numbered joint headings,
    // the load heading and the blank lines are not among them.
    const std::map<std::string, std::string> expected = {
        {"oj1", "○軒、けらば：2階 北面"},
        {"oj2", "樹種 すぎ　無等級材"},
        {"oj3", "Fb=2220N/c㎡、E=700000N/c㎡、勾配30°"},
        {"oj4", "巾4.5㎝、高さ6㎝、軒の出60㎝、ピッチ45.5㎝"},
        {"oj5", "軒桁から次の母屋距離90㎝、次の母屋距離91㎝、束間隔182㎝"},
        {"oj6", "Z=4.5×6^2/6=27cm3"},
        {"oj7", "・ω=600×cos30°×0.455/100=2.36N/cm"},
        {"oj8", "・ω1=1600×0.455/100=7.28N/cm　w1=7.28-2.36=4.92N/cm"},
        {"oj9", "・ω2=800×0.455/100=3.64N/cm　w2=3.64-2.36=1.28N/cm"},
        {"oj10", "短期曲げ許容応力度 sfb=2/3×2220=1480N/c㎡"},
        {"oj11", "M=4.92×60^2/{2×(cos30°)^2}=11808Ncm"},
        {"oj12", "M/Z=11808/27=437.3N/c㎡≦1480N/c㎡→29.5%"},
        {"oj13", "Ｒ=1.28×90/(2×cos30°)+4.92×60/cos30°+4.92×60^2/(2×cos30°×90)=521N"},
        {"oj14", "≦2100N(かすがい(C120))→OK"},
        {"oj15", "Ｒ=1.28×90/(2×cos30°)+1.28×91/(2×cos30°)=133.8N"},
        {"oj16", "≦2100N(かすがい(C120))→OK"},
        {"oj17", "Ｒ=133.8×182/45.5=535.2N"},
        {"oj18", "≦3400N(ひねり金物(ST-12))→OK"},
    };
    EXPECT_EQ(p, expected);

    cell("direct").setChecked(true);
    // With the box ticked, the three load lines show the typed values alone, without a formula or
    // a net load. The values differ from the computed 4.92 and 1.28, so a line still taken from
    // the pressures would be noticed.
    setAll({{"directOmega", "2"}, {"directW1", "4.9"}, {"directW2", "1.3"}});
    const auto d = page().composeReport();
    const std::map<std::string, std::string> q(d->parameters.begin(), d->parameters.end());
    EXPECT_EQ(q.at("oj7"), "ω：2N/cm");
    EXPECT_EQ(q.at("oj8"), "ω1：4.9N/cm");
    EXPECT_EQ(q.at("oj9"), "ω2：1.3N/cm");
}

} // namespace
} // namespace ritora
