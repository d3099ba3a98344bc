// The floor small-beam page: its check with notch and end shear, reactions, reset, sheet, data
// file and report.
#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "member_page_test.h"
#include "members/small_beams.h"
#include "report/report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace ritora {
namespace {

using test::bytesOf;
using test::cp932Lines;
using test::Lines;
using test::ScriptedUi;
using test::StartFolder;
using Texts = std::vector<std::pair<const char*, const char*>>;

using test::notFilled;

// Seven limit rows of three comma-separated fields, handed to the base fixture; a "-" stands where
// a row has no value. Only the fourth row holds 1/250, the limit that the deflection results
// expected below are judged against, so changing it changes the deflLimit texts, the sheet lines,
// the report parameters and the stored file lines together.
const std::vector<std::string> kLimits = {"1/300,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/250,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/300,1/225,1/300"};

// cell(), set(), text(), page(), startProgram() and expectTexts() come from the base fixture, as
// do program, ui and folder. A test that needs an untouched page assigns a new startProgram() to
// program; ui and folder are not replaced with it, so messages pile up until a test clears them.
class SmallBeamTest : public test::MemberPageTest {
protected:
    SmallBeamTest() : MemberPageTest(PageId::SmallBeams, kLimits) {}

    // A 120 × 150 beam over 273 at 100 centres: w_b = 20, w_d = 8, with a 120 × 100 end joint.
    void enterBeam() {
        // Item 0 brings Fb 2220, Fs 180 and E 700000, on which the worked numbers rest. Width and
        // height are not entered here: the beam relies on the 12.0 and 15.0 that the page starts
        // with. The notch, end shear and direct boxes are also left as they stand, so a test sets
        // those itself.
        cell("species").choose(0);
        set("span", "273");
        set("spacing", "100");
        set("bendG", "200");
        set("bendP", "1800");
        set("deflG", "200");
        set("deflP", "600");
        set("jointWidth", "12");
        set("jointHeight", "10");
        set("location", "1階 X3");
    }
    void enterNotchedShearBeam() {
        enterBeam();
        cell("notch").choose(1);
        cell("endShear").setChecked(true);
    }
};

// Every step of the notched beam with the end shear check, by hand:
// Z = 15²·12/6 × 0.9 = 405, I = 15³·12/12 × 0.9 = 3037.5, Lfb = 2220 × 1.1/3 = 814,
// M = 273² × 20/8 = 186322.5, Lσb = 186322.5/405 = 460.06 → 460.1, 460.1/814 = 56.52 %,
// δ = 5 × 8 × 273⁴/(192 × 700000 × 3037.5) = 0.544 → 0.54, n = Int(273/0.54) = 505 ≧ 250;
// Ae = 12 × 10 × 10/15 = 80, Lfs = 180 × 1.1/3 = 66, Q = 20 × 273/2 = 2730,
// Lσs = 2730/80 × 3/2 = 51.1875 → 51.2 ≦ 66.
const Texts kNotchedShearResults = {
    {"fb", "2220"},
    {"fs", "180"},
    {"e", "700000"},
    {"z", "405"},
    {"i", "3037.5"},
    {"bendS", "1"},
    {"deflS", "1"},
    {"bendW", "20"},
    {"deflW", "8"},
    {"fbCopy", "2220"},
    {"lfb", "814"},
    {"bendM", "186322.5"},
    {"bendZ", "405"},
    {"bendSigma", "460.1"},
    {"bendSign", "≦"},
    {"bendAllow", "814"},
    {"bendVerdict", "56.5%"},
    {"deflDelta", "0.54"},
    {"deflN", "505"},
    {"deflSign", "≦"},
    {"deflLimit", "1/250"},
    {"deflVerdict", "OK"},
    {"ae", "80"},
    {"fsCopy", "180"},
    {"lfs", "66"},
    {"shearQ", "2730"},
    {"shearAe", "80"},
    {"shearSigma", "51.2"},
    {"shearSign", "≦"},
    {"shearAllow", "66"},
    {"shearVerdict", "OK"},
};

// Covers the verdicts on both sides of their limits. A member that fails is still a finished
// calculation: run("calc") returns true and gives no message, and only the sign, the verdict text
// and its colour tell the result.
TEST_F(SmallBeamTest, WorkedCases) {
    // The numbers are chosen to show where rounding happens. For span 400, n comes from the
    // rounded δ and is cut, not rounded: 400/2.26 = 176.99 gives 176, while the unrounded 2.2575
    // would give 177. The end shear case at Fs 139.6 compares rounded values: 51.2 against 51.2
    // passes, though unrounded 51.1867 lies just under 51.1875. A case lists only the cells it
    // cares about, and an empty colour list checks no colour.
    const struct {
        const char* name;
        bool notch;
        bool shear;
        std::vector<std::pair<const char*, const char*>> inputs; // over enterBeam()
        Texts expected;
        std::vector<std::pair<const char*, Colour>> colours;
    } cases[] = {
        {"notched beam with end shear",
         true,
         true,
         {},
         kNotchedShearResults,
         {{"shearVerdict", colour::blue}}},
        // Z = 450, I = 3375; M = 400² × 20/8 = 400000, Lσb = 888.9, 109.2 % ≧ 100;
        // δ = 5 × 8 × 400⁴/(192 × 700000 × 3375) = 2.257 → 2.26, n = 176 < 250.
        {"no notch, bending and deflection fail",
         false,
         false,
         {{"span", "400"}},
         {{"z", "450"},
          {"i", "3375"},
          {"bendM", "400000"},
          {"bendSigma", "888.9"},
          {"bendSign", "＞"},
          {"bendVerdict", "109.2%"},
          {"deflDelta", "2.26"},
          {"deflN", "176"},
          {"deflSign", "＞"},
          {"deflVerdict", "NG"},
          {"ae", ""},
          {"shearQ", "Q"},
          {"shearAe", ""},
          {"shearVerdict", "判定"}},
         {{"bendVerdict", colour::red}, {"deflVerdict", colour::red}, {"shearVerdict", colour::blue}}},
        // Lfs = 139.6 × 1.1/3 = 51.187 → 51.2: the shear stress equals it and passes.
        {"end shear equal to the allowance passes",
         true,
         true,
         {{"fs", "139.6"}},
         {{"lfs", "51.2"}, {"shearSigma", "51.2"}, {"shearSign", "≦"}, {"shearVerdict", "OK"}},
         {{"shearVerdict", colour::blue}}},
        // Lfs = 139.4 × 1.1/3 = 51.113 → 51.1 < 51.2.
        {"end shear over the allowance fails",
         true,
         true,
         {{"fs", "139.4"}},
         {{"lfs", "51.1"}, {"shearSigma", "51.2"}, {"shearSign", "＞"}, {"shearVerdict", "NG"}},
         {{"shearVerdict", colour::red}}},
        // As entered, not rounded: M = 273² × 12.5/8 = 116451.5625 → 116451.6, Lσb = 287.5,
        // 35.3 %; δ = 0.425 → 0.43, n = 634; Q = 1706.25 → 1706.3, Lσs = 31.993 → 32.
        {"direct loads",
         true,
         true,
         {{"directBend", "12.5"}, {"directDefl", "6.25"}},
         {{"bendW", ""},
          {"bendM", "116451.6"},
          {"bendSigma", "287.5"},
          {"bendVerdict", "35.3%"},
          {"deflDelta", "0.43"},
          {"deflN", "634"},
          {"shearQ", "1706.3"},
          {"shearSigma", "32"},
          {"shearVerdict", "OK"}},
         {}},
    };
    // Each case needs its own program, because results outlive a calculation that does not write
    // them. In the second case the shear line must still show "Q"; on the page of the first case
    // it would keep 2730, as the end shear is then unticked.
    for (const auto& c : cases) {
        program = startProgram();
        enterBeam();
        cell("notch").choose(c.notch ? 1 : 0);
        cell("endShear").setChecked(c.shear);
        // The direct load cells are disabled until their box is ticked, so the box is ticked
        // before the first of them is entered. Ticking it again for the second cell leaves it
        // ticked.
        for (const auto& [name, value] : c.inputs) {
            if (std::string(name).starts_with("direct"))
                cell("direct").setChecked(true);
            set(name, value);
        }
        // Drops whatever entering the values may have reported, so that the comparison below sees
        // the messages of the calculation alone.
        ui.messages.clear();
        ASSERT_TRUE(page().run("calc"));
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts(c.expected, c.name);
        for (const auto& [name, colour] : c.colours)
            EXPECT_EQ(cell(name).fontColour(), colour) << c.name << ": " << name;
    }
}

// Pins the order in which the calculation reads its inputs. Every case spoils one value, then
// checks both the message and how far the cells were filled: those written before the stop keep
// their results, later ones stay blank or show their symbol, such as "M" or "Q". Moving a read up
// or down in the calculation therefore breaks a case here even when the final results are
// unchanged.
TEST_F(SmallBeamTest, CalculationStopsAtTheFirstMissingValue) {
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> inputs; // over the notched shear beam
        // Only the cell's label and the reason; test::stopped() builds the whole message from it.
        // An empty cell and a zero have different reasons.
        const char* stop;
        Texts expected;
    } cases[] = {
        {"an empty width: nothing is shown",
         {{"width", ""}},
         "巾：空欄",
         {{"z", ""}, {"bendW", ""}, {"fbCopy", "Fb"}}},
        // The span is read after the allowance, the limit and the copies.
        {"an empty span ends it before M",
         {{"span", ""}},
         "長さ：空欄",
         {{"z", "405"},
          {"bendW", "20"},
          {"lfb", "814"},
          {"bendAllow", "814"},
          {"deflLimit", "1/250"},
          {"bendZ", "405"},
          {"bendM", "M"}}},
        {"an empty Fs ends it after Ae",
         {{"fs", ""}},
         "Fs：空欄",
         {{"bendVerdict", "56.5%"},
          {"ae", "80"},
          {"shearAe", "80"},
          {"fsCopy", ""},
          {"lfs", ""},
          {"shearQ", "Q"}}},
        {"a zero joint height is no joint: it stops before Ae",
         {{"jointHeight", "0"}},
         "端部仕口 高さ：0 以下です",
         {{"deflVerdict", "OK"}, {"ae", ""}, {"lfs", ""}, {"shearQ", "Q"}, {"shearVerdict", "判定"}}},
        {"an empty joint width",
         {{"jointWidth", ""}},
         "端部仕口 巾：空欄",
         {{"deflVerdict", "OK"}, {"ae", ""}, {"lfs", ""}}},
        {"a zero height is no member: nothing is shown",
         {{"height", "0"}},
         "高さ：0 以下です",
         {{"z", ""}, {"bendM", "M"}, {"bendSigma", "Lσb"}}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterNotchedShearBeam();
        for (const auto& [name, value] : c.inputs)
            set(name, value);
        ui.messages.clear();
        page().run("calc");
        // Comparing the whole list also proves that there is exactly one message: the calculation
        // ends at the first bad value and does not go on to collect others.
        EXPECT_EQ(ui.messages, Lines{test::stopped(c.stop)}) << c.name;
        expectTexts(c.expected, c.name);
    }
}

// The factor is remembered between calculations, and having no item chosen leaves it alone. The
// three runs share one page on purpose: the first finds no factor yet, the second stores 0.9 and
// the third must reuse it.
TEST_F(SmallBeamTest, NotchFactorIsTakenBeforeTheCalculationAndKeptWithoutAChoice) {
    enterBeam();
    // No item and no calculation yet: the factor is still 0, so Z = 0 ends it at the stress.
    cell("notch").choose(-1);
    page().run("calc");
    EXPECT_EQ(ui.messages, Lines{test::stopped("計算できない値になりました")});
    expectTexts({{"z", "0"}, {"i", "0"}, {"bendSigma", "Lσb"}});

    cell("notch").choose(1);
    ASSERT_TRUE(page().run("calc"));
    // With the choice taken away again Z must stay 450 × 0.9 = 405. A result of 450 would mean
    // that the factor was reset to 1, and 0 that it was lost.
    cell("notch").choose(-1);
    ASSERT_TRUE(page().run("calc"));
    expectTexts({{"z", "405"}, {"i", "3037.5"}});
    // The messages are not cleared in this test, so the one counted is that of the first run, and
    // the two later runs added none.
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Eleven cells follow the box in being enabled, but only the six in the second list are checked
// for a change of background between white and silver.
TEST_F(SmallBeamTest, EndShearBoxSwitchesTheShearCells) {
    const char* enabled[] = {"jointWidth", "jointHeight", "ae",        "fsCopy",     "lfs",         "shearQ",
                             "shearAe",    "shearSigma",  "shearSign", "shearAllow", "shearVerdict"};
    const char* coloured[] = {"jointWidth", "jointHeight", "fsCopy", "lfs", "shearQ", "shearVerdict"};
    // Starts with the unticked state, then goes through both changes, so a handler that switches
    // the cells on but not back off is caught.
    for (const bool ticked : {false, true, false}) {
        cell("endShear").setChecked(ticked);
        for (const char* name : enabled)
            EXPECT_EQ(cell(name).enabled(), ticked) << name;
        for (const char* name : coloured)
            EXPECT_EQ(cell(name).background(), ticked ? colour::white : colour::silver) << name;
    }
    // The bending and deflection cells are not the box's.
    EXPECT_TRUE(cell("fbCopy").enabled());
    EXPECT_EQ(cell("fbCopy").background(), colour::buttonFace);
}

TEST_F(SmallBeamTest, DirectLoadBoxGreysOnlyTheInputs) {
    const char* inputs[] = {"bendG", "bendP", "deflG", "deflP"};
    const char* panels[] = {"bendS", "bendW", "deflS", "deflW"};
    // The panels' colours are taken before the box is touched and compared with themselves later,
    // so the test does not depend on which colour they have, only on its staying the same.
    std::vector<Colour> panelColours;
    for (const char* name : panels)
        panelColours.push_back(cell(name).background());
    for (const bool ticked : {true, false}) {
        cell("direct").setChecked(ticked);
        for (const char* name : {"directBend", "directDefl"}) {
            EXPECT_EQ(cell(name).enabled(), ticked) << name;
            EXPECT_EQ(cell(name).background(), ticked ? colour::white : colour::silver) << name;
        }
        // The load inputs run opposite to the two direct cells: whichever set is in use is enabled
        // and white, the other disabled and silver.
        for (const char* name : inputs) {
            EXPECT_EQ(cell(name).enabled(), !ticked) << name;
            EXPECT_EQ(cell(name).background(), ticked ? colour::silver : colour::white) << name;
        }
        // The factor and load panels are disabled but keep their colour.
        for (std::size_t k = 0; k < std::size(panels); ++k) {
            EXPECT_EQ(cell(panels[k]).enabled(), !ticked) << panels[k];
            EXPECT_EQ(cell(panels[k]).background(), panelColours[k]) << panels[k];
        }
    }
}

// Changes the span and empties the joint width after a full calculation, so old and new values can
// be told apart. M follows the new span, 300² × 20/8 = 225000, while Q stays at 2730 and not 20 ×
// 300/2 = 3000.
TEST_F(SmallBeamTest, EndShearOffKeepsTheShearLineAndCopiesAe) {
    enterNotchedShearBeam();
    ASSERT_TRUE(page().run("calc"));
    cell("endShear").setChecked(false);
    set("span", "300");
    set("jointWidth", "");
    // This succeeds only because the joint cells are not read with the box unticked; with it
    // ticked, the empty joint width would stop the calculation.
    ASSERT_TRUE(page().run("calc"));
    EXPECT_EQ(ui.messages, Lines{});
    expectTexts(
        {{"bendM", "225000"}, {"ae", "80"}, {"shearAe", "80"}, {"shearQ", "2730"}, {"shearVerdict", "OK"}});
}

// Uses item 1, since item 0 is what the page starts with and would not show that a choice fills
// the cells. Width, height and species are compared as text, so the trailing ".0" of the sizes
// matters: it is carried into the sheet and the data file.
TEST_F(SmallBeamTest, SpeciesFillsFbEAndFs) {
    cell("species").choose(1);
    expectTexts({{"fb", "2670"}, {"e", "900000"}, {"fs", "210"}});
    EXPECT_EQ(cell("width").items(), (Lines{"9.0", "10.5", "12.0", "13.5"}));
    EXPECT_EQ(cell("height").items().size(), 14u);
    expectTexts({{"width", "12.0"}, {"height", "15.0"}, {"species", "ひのき　無等級材"}});
    EXPECT_EQ(cell("notch").index(), 0);
}

// "check" works out the two loads per length and leaves the other results alone; "calc" works out
// the loads as well, but from the stored spacing factor. The test makes cell and stored value
// differ to tell the two sources apart.
TEST_F(SmallBeamTest, ChangeCheckTakesTheSpacingFactorsFromTheirCells) {
    // Nothing is entered yet. The loads have their starting values, but the factor cells are empty
    // without a spacing, so the check stops at the bending factor and writes no load.
    page().run("check");
    EXPECT_EQ(ui.messages, Lines{test::stopped("長期曲げ用 ＠/100：空欄")});
    EXPECT_EQ(text("bendW"), "");

    // A spacing of 100 fills both factor cells with 1, which is what lets the check pass this
    // time.
    enterBeam();
    ASSERT_TRUE(page().run("check"));
    expectTexts({{"bendW", "20"}, {"deflW", "8"}});
    // A factor cell that no longer shows the stored s, as an opened file may leave it: the
    // check uses the cell, the calculation the stored s.
    set("bendS", "0.5");
    set("deflS", "0.455");
    ASSERT_TRUE(page().run("check"));
    // (200 + 1800) × 0.5/100 = 10, (200 + 600) × 0.455/100 = 3.64; nothing else changes.
    expectTexts({{"bendW", "10"}, {"deflW", "3.64"}, {"bendM", "M"}});
    // The stored factor is still 1, so the loads return to 2000 × 1/100 = 20 and 800 × 1/100 = 8
    // although the factor cells were overwritten.
    ASSERT_TRUE(page().run("calc"));
    expectTexts({{"bendW", "20"}, {"deflW", "8"}});
    EXPECT_EQ(ui.messages.size(), 1u);
}

// Dirties the page in every way that New has to undo: entered values, results, both boxes and a
// section other than the starting one. The direct box is ticked only after the calculation, so the
// ordinary loads have been worked out and must be cleared too.
TEST_F(SmallBeamTest, NewClearsTheMemberAsTheStartLeavesIt) {
    enterBeam();
    cell("endShear").setChecked(true);
    ASSERT_TRUE(page().run("calc"));
    cell("direct").setChecked(true);
    set("directBend", "12.5");
    set("directDefl", "6.25");
    set("width", "10.5");
    set("height", "24.0");

    // The reply has to be in place before newPage() runs, because the scripted ui answers from
    // this list.
    ui.answers = {true};
    program->newPage();
    // Three kinds of reset stand side by side: member inputs and most plain results go blank, the
    // cells of the formula lines return to their symbols such as "M" or "Lσb", and the section,
    // the species with its strengths and the four loads return to their starting values.
    expectTexts({{"width", "12.0"},
                 {"height", "15.0"},
                 {"span", ""},
                 {"spacing", ""},
                 {"jointWidth", ""},
                 {"jointHeight", ""},
                 {"location", ""},
                 {"z", ""},
                 {"i", ""},
                 {"ae", ""},
                 {"bendS", ""},
                 {"deflS", ""},
                 {"bendW", ""},
                 {"deflW", ""},
                 {"fbCopy", "Fb"},
                 {"lfb", ""},
                 {"fsCopy", "Fs"},
                 {"lfs", ""},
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
                 {"shearQ", "Q"},
                 {"shearAe", "Ae"},
                 {"shearSigma", "Lσs"},
                 {"shearSign", ""},
                 {"shearAllow", "Lfs"},
                 {"shearVerdict", "判定"},
                 {"directBend", ""},
                 {"directDefl", ""},
                 {"species", "すぎ　無等級材"},
                 {"fb", "2220"},
                 {"fs", "180"},
                 {"e", "700000"},
                 {"bendG", "200"},
                 {"bendP", "1800"},
                 {"deflG", "200"},
                 {"deflP", "600"}});
    // The item the start chooses, so that a new member's notch factor does not depend on how
    // it was begun.
    EXPECT_EQ(cell("notch").index(), 0);
    // Unticking alone is not enough: the cells that depend on each box must have followed it, so
    // the joint and shear cells are checked as switched off and the load inputs as switched on
    // again.
    EXPECT_FALSE(cell("endShear").checked());
    EXPECT_FALSE(cell("jointWidth").enabled());
    EXPECT_EQ(cell("shearQ").background(), colour::silver);
    EXPECT_FALSE(cell("direct").checked());
    EXPECT_TRUE(cell("bendG").enabled());
    for (Cell* v : page().verdictCells())
        EXPECT_EQ(v->fontColour(), colour::blue);
}

// Stands once at the top of the text pane, however many sheets follow, whereas kOpening comes
// before each sheet.
const Lines kHeader = {"ritora09s   2024/05/17 9:03:27", "", "名称："};
const Lines kOpening = {"", "--------------------------------------", ""};

// Writes two sheets into the same pane from one page, with the options changed in between, so it
// also shows that the second is added below the first and that nothing of the plain variant
// lingers in it.
TEST_F(SmallBeamTest, SheetLinesOfThePlainAndTheNotchedShearVariants) {
    enterBeam();
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));
    cell("notch").choose(1);
    cell("endShear").setChecked(true);
    cell("direct").setChecked(true);
    set("directBend", "12.5");
    set("directDefl", "6.25");
    ASSERT_TRUE(page().run("calc"));
    ASSERT_TRUE(page().run("write"));

    // Z = 450, I = 3375; M = 186322.5, Lσb = 414.05 (a double just above) → 414.1, 50.9 %;
    // δ = 0.4898 → 0.49, n = 557.
    const Lines plain = {
        "○床の小梁：1階 X3",
        "",
        "樹種 すぎ　無等級材",
        "  Fb=2220N/c㎡、Fs=180N/c㎡、E=700000N/c㎡",
        "  巾12.0㎝、高さ15.0㎝、長さ273㎝、ピッチ100㎝",
        "  欠損低減なし",
        "  Z=12.0×15.0^2/6=450cm3",
        "  I=12.0×15.0^3/12=3375cm4",
        "",
        " 荷重",
        "・長期曲げ用：(200+1800)×1/100=20N/㎝",
        "・長期たわみ用：(200+600)×1/100=8N/㎝",
        "",
        " 許容応力度",
        "・長期曲げ：Lfb=1.1/3×2220=814N/c㎡",
        "・長期曲げ M=20×273^2/8=186322.5Ncm",
        "　　　　　　M/Z=186322.5/450=414.1N/c㎡≦814N/c㎡→50.9%",
        "",
        "・長期たわみ δ=5×8×273^4/(384×0.5×700000×3375)=0.49㎝",
        "　　　　　　δ/Ｌ=1/557≦1/250→OK",
    };
    // The options change the shape of the sheet as well as its numbers: the joint, Ae, Lfs and
    // shear lines appear, and the loads share one line without the working. The section sizes
    // print as their list texts, 12.0 and 15.0, the joint sizes as typed, 12 and 10. The formulas
    // use the direct loads: 12.5 × 273/2 = 1706.25, shown as 1706.3.
    const Lines notchedShear = {
        "○床の小梁：1階 X3",
        "",
        "樹種 すぎ　無等級材",
        "  Fb=2220N/c㎡、Fs=180N/c㎡、E=700000N/c㎡",
        "  巾12.0㎝、高さ15.0㎝、長さ273㎝、ピッチ100㎝",
        "  欠損低減 10%",
        "  端部仕口 巾12㎝、高さ10㎝",
        "  Z=12.0×15.0^2/6×0.9=405cm3",
        "  I=12.0×15.0^3/12×0.9=3037.5cm4",
        "  Ae=12×10×(10/15.0)=80c㎡",
        "",
        " 荷重　長期曲げ用：12.5N/cm　長期たわみ用：6.25N/cm",
        "",
        " 許容応力度",
        "・長期曲げ：Lfb=1.1/3×2220=814N/c㎡",
        "・長期せん断：Lfs=1.1/3×180=66N/c㎡",
        "",
        "・長期曲げ M=12.5×273^2/8=116451.6Ncm",
        "　　　　　　M/Z=116451.6/405=287.5N/c㎡≦814N/c㎡→35.3%",
        "",
        "・長期たわみ δ=5×6.25×273^4/(384×0.5×700000×3037.5)=0.43㎝",
        "　　　　　　δ/Ｌ=1/634≦1/250→OK",
        "",
        "・長期せん断 Q=12.5×273/2=1706.3N",
        "　　　　　　3/2×Q/Ae=1706.3×3/2/80=32N/c㎡≦66N/c㎡→OK",
    };
    Lines expected = kHeader;
    for (const auto* part : {&kOpening, &plain, &kOpening, &notchedShear})
        expected.insert(expected.end(), part->begin(), part->end());
    EXPECT_EQ(program->textPane().lines(), expected);
    EXPECT_EQ(program->window().width, 900);
}

// The 51 lines of the notched beam with the end shear check after its calculation.
Lines notchedShearFileLines() {
    // The order is the file format, and tests change single lines by index from 0: 8 is the end
    // shear box, 14 the notch item, 45 the bending verdict's colour, 47 the shear verdict's
    // colour, 48 the direct box, 49 and 50 the direct loads. Adding or moving a line shifts these.
    // Results are stored as the texts shown, so opening a file needs no calculation.
    return {"すぎ　無等級材",
            "2220",
            "180",
            "700000",
            "12.0",
            "15.0",
            "273",
            "100",
            "True",
            "12",
            "10",
            "405",
            "3037.5",
            "80",
            "1",
            "200",
            "1800",
            "1",
            "20",
            "200",
            "600",
            "1",
            "8",
            "2220",
            "814",
            "180",
            "66",
            "186322.5",
            "405",
            "460.1",
            "≦",
            "814",
            "56.5%",
            "0.54",
            "505",
            "≦",
            "1/250",
            "OK",
            "2730",
            "80",
            "51.2",
            "≦",
            "66",
            "OK",
            "1階 X3",
            "16711680",
            "16711680",
            "16711680",
            "False",
            "",
            ""};
}

TEST_F(SmallBeamTest, DataFileWrittenAndReadBackByteForByte) {
    enterNotchedShearBeam();
    ASSERT_TRUE(page().run("calc"));
    const auto path = folder.path() / "a.kbr";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    // Compares encoded bytes, not strings, so the line ends and the Japanese encoding are held
    // fixed along with the values.
    EXPECT_EQ(bytesOf(path), cp932Lines(notchedShearFileLines()));

    // A fresh program shows the stored texts without calculating and writes them again.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    expectTexts(kNotchedShearResults, "opened");
    EXPECT_TRUE(cell("endShear").checked());
    EXPECT_TRUE(cell("jointWidth").enabled());
    EXPECT_EQ(cell("notch").index(), 1);
    const auto again = folder.path() / "b.kbr";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    // Writing what was just read must give the same file. A cell that is stored but not restored,
    // or restored in another format, shows up here.
    EXPECT_EQ(bytesOf(again), bytesOf(path));

    // Red, unjudged and no notch choice; direct loads tick their box.
    auto lines = notchedShearFileLines();
    // The boxes, the notch item and the colours are changed while the results stay those of the
    // old loads. They no longer agree with the inputs, which shows that reading takes them as
    // stored: the file written afterwards must match these lines exactly.
    lines[8] = "False";
    // -1 is how the file records that no notch item is chosen; reading it must clear the choice
    // and not fall back to the first item.
    lines[14] = "-1";
    lines[45] = "255";
    lines[47] = std::to_string(colour::windowText);
    lines[48] = "True";
    lines[49] = "12.5";
    lines[50] = "6.25";
    writeLines(path, lines);
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(cell("notch").index(), -1);
    EXPECT_EQ(cell("bendVerdict").fontColour(), colour::red);
    EXPECT_EQ(cell("shearVerdict").fontColour(), colour::windowText);
    EXPECT_FALSE(cell("jointWidth").enabled());
    EXPECT_TRUE(cell("directBend").enabled());
    EXPECT_FALSE(cell("bendG").enabled());
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    EXPECT_EQ(bytesOf(again), cp932Lines(lines));
    EXPECT_EQ(ui.errors, Lines{});
}

using Parameters = std::vector<std::pair<std::string, std::string>>;

// The report has nineteen fixed places, oe1 to oe19. A variant without a line passes an empty text
// for it and does not move the later ones up, so each number keeps its meaning across the
// variants.
TEST_F(SmallBeamTest, ReportParametersOfEachVariant) {
    enterBeam();
    ASSERT_TRUE(page().run("calc"));
    auto request = page().composeReport();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, "report5");
    const Parameters plain = {
        {"oe1", "○床の小梁：1階 X3"},
        {"oe2", "樹種 すぎ　無等級材"},
        {"oe3", "Fb=2220N/c㎡、Fs=180N/c㎡、E=700000N/c㎡"},
        {"oe4", "巾12.0㎝、高さ15.0㎝、長さ273㎝、ピッチ100㎝"},
        {"oe5", "欠損低減なし"},
        {"oe6", ""},
        {"oe7", "Z=12.0×15.0^2/6=450cm3"},
        {"oe8", "I=12.0×15.0^3/12=3375cm4"},
        {"oe9", ""},
        {"oe10", "・長期曲げ用：(200+1800)×1/100=20N/㎝"},
        {"oe11", "・長期たわみ用：(200+600)×1/100=8N/㎝"},
        {"oe12", "・長期曲げ：Lfb=1.1/3×2220=814N/c㎡"},
        {"oe13", ""},
        {"oe14", "長期曲げ M=20×273^2/8=186322.5Ncm"},
        {"oe15", "M/Z=186322.5/450=414.1N/c㎡≦814N/c㎡→50.9%"},
        {"oe16", "・長期たわみ δ=5×8×273^4/(384×0.5×700000×3375)=0.49㎝"},
        {"oe17", "δ/Ｌ=1/557≦1/250→OK"},
        {"oe18", ""},
        {"oe19", ""},
    };
    EXPECT_EQ(request->parameters, plain);

    program->report();
    ASSERT_EQ(ui.shownReports.size(), 1u);
    // Of the nineteen parameters, oe6, oe9, oe13, oe18 and oe19 are empty for the plain beam,
    // which leaves the fourteen printed lines counted below.
    const ReportPage& shown = ui.shownReports.back();
    EXPECT_EQ(shown.name, "report5");
    EXPECT_FALSE(shown.figure);
    // The empty variants print nothing: fourteen lines, the two headings and the footer.
    EXPECT_EQ(shown.texts.size(), 14u + 2 + 1);

    // Notch, end shear and direct loads, opened from a file without calculating: the working
    // loads are this run's, 0 after start.
    auto lines = notchedShearFileLines();
    lines[48] = "True";
    lines[49] = "12.5";
    lines[50] = "6.25";
    const auto path = folder.path() / "d.kbr";
    writeLines(path, lines);
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    request = page().composeReport();
    ASSERT_TRUE(request);
    const Parameters notchedShear = {
        {"oe1", "○床の小梁：1階 X3"},
        {"oe2", "樹種 すぎ　無等級材"},
        {"oe3", "Fb=2220N/c㎡、Fs=180N/c㎡、E=700000N/c㎡"},
        {"oe4", "巾12.0㎝、高さ15.0㎝、長さ273㎝、ピッチ100㎝"},
        {"oe5", "欠損低減 10%"},
        {"oe6", "端部仕口 巾12㎝、高さ10㎝"},
        {"oe7", "Z=12.0×15.0^2/6×0.9=405cm3"},
        {"oe8", "I=12.0×15.0^3/12×0.9=3037.5cm4"},
        {"oe9", "Ae=12×10×(10/15.0)=80c㎡"},
        {"oe10", "・長期曲げ用：12.5N/cm"},
        {"oe11", "・長期たわみ用：6.25N/cm"},
        {"oe12", "・長期曲げ：Lfb=1.1/3×2220=814N/c㎡"},
        {"oe13", "・長期せん断：Lfs=1.1/3×180=66N/c㎡"},
        {"oe14", "長期曲げ M=0×273^2/8=186322.5Ncm"},
        {"oe15", "M/Z=186322.5/405=460.1N/c㎡≦814N/c㎡→56.5%"},
        {"oe16", "・長期たわみ δ=5×0×273^4/(384×0.5×700000×3037.5)=0.54㎝"},
        {"oe17", "δ/Ｌ=1/505≦1/250→OK"},
        {"oe18", "・長期せん断 Q=0×273/2=2730N"},
        {"oe19", "3/2×Q/Ae=2730×3/2/80=51.2N/c㎡≦66N/c㎡→OK"},
    };
    EXPECT_EQ(request->parameters, notchedShear);

    // No notch item chosen: the sheet reduces (not the first item), the report does not
    // (not "根太掘りあり"). The sheet calculates first, which keeps the factor of the
    // calculation before it.
    ASSERT_TRUE(page().run("calc"));
    cell("notch").choose(-1);
    request = page().composeReport();
    ASSERT_TRUE(request);
    // The index is one less than the parameter's number: 4 is oe5, the notch line, and 6 is oe7,
    // the Z line.
    EXPECT_EQ(request->parameters[4].second, "欠損低減なし");
    EXPECT_EQ(request->parameters[6].second, "Z=12.0×15.0^2/6=405cm3");
    ASSERT_TRUE(page().run("write"));
    const Lines& pane = program->textPane().lines();
    // Looks for the one line anywhere in the pane. This program was started afresh and has written
    // no other sheet, so a match can only come from the write just above.
    EXPECT_NE(std::find(pane.begin(), pane.end(), "  欠損低減 10%"), pane.end());
}

} // namespace
} // namespace ritora
