// The roof beam page and its load dialog: the check, guarded failures, reset, dialog, data
// file, sheet and report, each worked by hand.
#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "member_page_test.h"
#include "members/load_dialog.h"
#include "members/roof_beams.h"
#include "report/layout.h"
#include "report/report.h"
#include "worked_inputs.h"

#include <fstream>
#include <gtest/gtest.h>

#include <functional>

namespace ritora {
namespace {

using test::bytesOf;
using Lines = std::vector<std::string>;
using Texts = std::vector<std::pair<const char*, const char*>>;

const std::string notFilled(kNotFilled);

// Row 5 (⑤小屋梁) is 1/300, 1/200, 1/250.
const Lines kLimits = {"1/300,-,-",         "1/200,1/150,1/200", "1/200,1/150,1/200", "1/250,-,-",
                       "1/300,1/200,1/250", "1/200,1/150,1/200", "1/300,1/225,1/300"};

// Fixture for the beam page. cell(), set() and text() reach the page's own cells, dcell() those of
// its load dialog. Both sets have cells called slot1Long, span and so on, so the helper chosen
// decides which of the two a test touches.
class RoofBeamTest : public test::MemberPageTest {
protected:
    RoofBeamTest() : MemberPageTest(PageId::RoofBeams, kLimits) {}

    // The cast holds because the constructor asks the base for PageId::RoofBeams. Nothing is
    // cached: the dialog is fetched through page() on each call, so a test may replace program and
    // go on using dialog() and dcell(). A reference kept across startProgram() would not follow.
    LoadDialog& dialog() { return static_cast<RoofBeamPage&>(page()).dialog(); }
    Cell& dcell(const char* name) { return dialog().cell(name); }

    // すぎ (Fb 2220, Fs 180, E 700000), 12 × 24 over 360, one load at mid-span, an end joint
    // 12 × 10; the dialog's OK has set f1 to a heavy-snow value.
    void enterBeam() {
        // The width is not entered here. The 12 of the hand calculation is the start value 12.0,
        // so this helper expects a page whose width has not been touched. The pitch is left alone
        // too.
        cell("species").choose(0);
        set("height", "24.0");
        set("span", "360");
        set("slot1Distance", "180");
        set("slot1Long", "6000");
        set("slot1SnowShort", "9000");
        set("slot1SnowLong", "7000");
        set("jointWidth", "12");
        set("jointHeight", "10");
        set("location", "2階 Y1");
        // Any value but 0 makes the snow long-term verdicts count; with 0 they show "－".
        program->values().f[1] = 1200;
    }
    // Compares texts, not numbers, so "50" and "50.0" differ. It looks at page cells alone; dialog
    // cells have to be checked through dcell(). A mismatch is reported with its context and the
    // loop goes on to the next cell.
    void expectTexts(const Texts& expected, const std::string& context = {}) {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(text(name), value) << context << ": " << name;
    }
};

// By hand: Z = 12·24²/6 = 1152, I = 12·24³/12 = 13824; Lfb = 2220 × 1.1/3 = 814,
// SSfb = 2220 × 2/3 × 0.8 = 1184, SLfb = 2220 × 1.1/3 × 1.3 = 1058.2.
// ΣRA = ΣRB = P/2: LM = 180·3000 = 540000, SSM = 810000, SLM = 630000;
// Lσb = 540000/1152 = 468.75 → 468.8, 57.59 % → 57.6%; SSσb = 703.125 → 703.1, 59.38 % → 59.4%;
// SLσb = 546.875 → 546.9, 51.68 % → 51.7%.
// D = P·360³/48: δL = 5832000000/(0.5·700000·13824) = 1.2054 → 1.21, n = 297 < 300;
// δSS = 8748000000/(700000·13824) = 0.9040 → 0.9, n = Int(360/0.9) = 400 (the decimals' quotient,
// though 0.9 as a double is a little over 0.9) ≧ 200; δSL = 0.703125 → 0.7, n = 514 ≧ 250.
// Ae = 10·(10·12)/24 = 50; Lfs = 66, SSfs = 96, SLfs = 85.8; σs = Q/50 × 3/2: 90, 135, 105.
const Texts kWorked = {
    {"z", "1152"},
    {"i", "13824"},
    {"fbCopyLong", "2220"},
    {"lfb", "814"},
    {"ssfb", "1184"},
    {"slfb", "1058.2"},
    {"bendLongZ", "1152"},
    {"bendLongAllow", "814"},
    {"bendLongM", "540000"},
    {"bendLongSigma", "468.8"},
    {"bendLongSign", "≦"},
    {"bendLongVerdict", "57.6%"},
    {"bendSnowShortM", "810000"},
    {"bendSnowShortSigma", "703.1"},
    {"bendSnowShortVerdict", "59.4%"},
    {"bendSnowLongM", "630000"},
    {"bendSnowLongSigma", "546.9"},
    {"bendSnowLongVerdict", "51.7%"},
    {"deflLongDelta", "1.21"},
    {"deflLongN", "297"},
    {"deflLongSign", "＞"},
    {"deflLongLimit", "1/300"},
    {"deflLongVerdict", "NG"},
    {"deflSnowShortDelta", "0.9"},
    {"deflSnowShortN", "400"},
    {"deflSnowShortLimit", "1/200"},
    {"deflSnowShortVerdict", "OK"},
    {"deflSnowLongDelta", "0.7"},
    {"deflSnowLongN", "514"},
    {"deflSnowLongLimit", "1/250"},
    {"deflSnowLongVerdict", "OK"},
    {"ae", "50"},
    {"shearLongAe", "50"},
    {"shearLongAlpha", "3/2"},
    {"fsCopyLong", "180"},
    {"lfs", "66"},
    {"ssfs", "96"},
    {"slfs", "85.8"},
    {"shearLongQ", "3000"},
    {"shearLongSigma", "90"},
    {"shearLongSign", "＞"},
    {"shearLongVerdict", "NG"},
    {"shearSnowShortQ", "4500"},
    {"shearSnowShortSigma", "135"},
    {"shearSnowLongQ", "3500"},
    {"shearSnowLongSigma", "105"},
    {"shearSnowLongAllow", "85.8"},
    {"shearSnowLongVerdict", "NG"},
};

// The expected figures rest on the values as shown, not on full precision. For the first beam n =
// Int(360/1.21) = 297, where the unrounded 1.2054 would give 298; for the two loads n =
// Int(360/0.34) = 1058. A changed rounding of δ therefore shows up in n, and near a limit in the
// verdict as well.
TEST_F(RoofBeamTest, WorkedCases) {
    // A case lists what differs from enterBeam() and the cells worth checking for it; cells it
    // does not name are not compared.
    const struct {
        const char* name;
        bool shear;
        int notch;
        double f1;
        Texts inputs; // over enterBeam()
        Texts expected;
        std::vector<std::pair<const char*, Colour>> colours;
    } cases[] = {
        {"one load at mid-span with end shear",
         true,
         0,
         1200,
         {},
         kWorked,
         {{"deflLongVerdict", colour::red},
          {"bendLongVerdict", colour::blue},
          {"shearLongVerdict", colour::red}}},
        // Z = 12·24²/6·0.9 = 1036.8, I = 0.9·12·24³/12 = 12441.6.
        {"one-sided notch",
         false,
         1,
         1200,
         {},
         {{"z", "1036.8"}, {"i", "12441.6"}, {"shearLongQ", "LQ"}},
         {}},
        // Z = π·15³/32 = 331.34 → 331.3, I = π·15⁴/64 = 2485.05 → 2485; two equal loads at 120
        // and 240, largest at mid-span: δL = 23/648·4000·360³/(0.5·700000·2485) = 7.616 → 7.62,
        // n = 47; LM = 480000, Lσb = 1448.84 → 1448.8, 178%; Ae = (10·10)²/(15·15π/4) = 56.59
        // → 56.6, α = 4/3, Lσs = 4000/56.6 × 4/3 = 94.23 → 94.2.
        {"round log of 15 with the height 0 emptied",
         true,
         2,
         1200,
         {{"width", "15"},
          {"height", "0"},
          {"slot1Distance", "120"},
          {"slot1Long", "4000"},
          {"slot2Distance", "240"},
          {"slot2Long", "4000"},
          {"jointWidth", "10"}},
         {{"height", ""},
          {"z", "331.3"},
          {"i", "2485"},
          {"bendLongM", "480000"},
          {"bendLongSigma", "1448.8"},
          {"bendLongSign", "＞"},
          {"bendLongVerdict", "178%"},
          {"deflLongDelta", "7.62"},
          {"deflLongN", "47"},
          {"ae", "56.6"},
          {"shearLongAlpha", "4/3"},
          {"shearSnowLongAlpha", "4/3"},
          {"shearLongQ", "4000"},
          {"shearLongSigma", "94.2"}},
         {{"bendLongVerdict", colour::red}}},
        // f1 = 0: the SL verdicts show "－", their stresses, signs and colours as usual.
        {"general snow area",
         true,
         0,
         0,
         {},
         {{"bendSnowLongSigma", "546.9"},
          {"bendSnowLongSign", "≦"},
          {"bendSnowLongVerdict", "－"},
          {"deflSnowLongN", "514"},
          {"deflSnowLongVerdict", "－"},
          {"shearSnowLongSign", "＞"},
          {"shearSnowLongVerdict", "－"},
          {"bendSnowShortVerdict", "59.4%"}},
         {{"shearSnowLongVerdict", colour::red}}},
        // Slot 1 at 240 and slot 2 at 120 stand where their distances say: LM = 120·1000, δL =
        // 23/648·1000·360³/(0.5·700000·13824) = 0.342 → 0.34, n = 1058; Q = 1000 either side.
        {"two loads out of slot order",
         true,
         0,
         1200,
         {{"slot1Distance", "240"},
          {"slot1Long", "1000"},
          {"slot1SnowShort", ""},
          {"slot1SnowLong", ""},
          {"slot2Distance", "120"},
          {"slot2Long", "1000"}},
         {{"bendLongM", "120000"},
          {"deflLongDelta", "0.34"},
          {"deflLongN", "1058"},
          {"shearLongQ", "1000"},
          {"bendSnowShortM", "0"}},
         {}},
        // A load without a distance takes part in nothing.
        {"a load without a distance",
         true,
         0,
         1200,
         {{"slot3Long", "50000"}, {"slot3SnowShort", "50000"}},
         {{"bendLongM", "540000"}, {"deflLongDelta", "1.21"}, {"shearLongQ", "3000"}},
         {}},
    };
    for (const auto& c : cases) {
        // A new program for every case, so that texts, colours and the notch of one case cannot
        // pass for results of the next.
        program = startProgram();
        enterBeam();
        // Index 1 takes a tenth off both Z and I: 1152 becomes 1036.8 and 13824 becomes 12441.6.
        // The round log picks index 2 and still expects the full π·15³/32 = 331.3, so the notch
        // does not reduce a round section.
        cell("notch").choose(c.notch);
        cell("endShear").setChecked(c.shear);
        for (const auto& [name, value] : c.inputs)
            set(name, value);
        // Written after enterBeam(), which puts 1200 here, so that the case's own value is the one
        // the calculation sees.
        program->values().f[1] = c.f1;
        // Messages from filling the cells must not count against the calculation.
        ui.messages.clear();
        // An ASSERT ends the whole test, so the cases after a failed one are not run; the EXPECTs
        // below let the remaining cells and cases be compared.
        ASSERT_TRUE(page().run("calc"));
        // NG is a result and not a failure: the first case has NG verdicts and still must give no
        // message.
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts(c.expected, c.name);
        // The colour is checked apart from the text because the two can part: in the general snow
        // area a verdict reads "－" and is red all the same.
        for (const auto& [name, colour] : c.colours)
            EXPECT_EQ(cell(name).fontColour(), colour) << c.name << ": " << name;
    }
}

// Each case spoils one input and looks on both sides of the stop. Cells filled before it hold
// results, later ones keep their start text, which is a placeholder such as "LM" or "Lδ" for some
// and empty for others. With E empty, for example, bendLongSigma is already 468.8 while
// deflLongDelta still reads "Lδ". The cases thus pin the order in which the inputs are read.
TEST_F(RoofBeamTest, CalculationStopsAtTheFirstMissingValue) {
    const struct {
        const char* name;
        Texts inputs;
        const char* stop;
        Texts expected;
    } cases[] = {
        {"an empty width: nothing is shown",
         {{"width", ""}},
         "巾：空欄",
         {{"z", ""}, {"fbCopyLong", "Fb"}, {"bendLongM", "LM"}}},
        {"an empty E: the bending lines are shown, no deflection",
         {{"e", ""}},
         "E：空欄",
         {{"bendLongSigma", "468.8"}, {"bendSnowLongVerdict", "51.7%"}, {"deflLongDelta", "Lδ"}}},
        {"a zero span is no member: it stops where the span is read",
         {{"span", "0"}},
         "長さ：0 以下です",
         {{"z", "1152"}, {"lfb", ""}, {"deflLongLimit", ""}, {"bendLongM", "LM"}}},
        {"a load that is no number",
         {{"slot2Long", "abc"}},
         "長期 2：数値ではありません",
         {{"bendLongZ", "1152"}, {"bendLongM", "LM"}}},
        {"an empty joint height fails after the deflections",
         {{"jointHeight", ""}},
         "端部仕口 高さ：空欄",
         {{"deflSnowLongVerdict", "OK"}, {"ae", ""}, {"shearLongQ", "LQ"}}},
        // Fs is read before its text is copied.
        {"an empty Fs fails after Ae",
         {{"fs", ""}},
         "Fs：空欄",
         {{"ae", "50"}, {"shearLongAe", "50"}, {"fsCopyLong", "Fs"}, {"lfs", ""}, {"shearLongQ", "LQ"}}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterBeam();
        // The last two cases need the shear part: with the switch off the calculation would not
        // get to Ae and the shear stresses.
        cell("endShear").setChecked(true);
        for (const auto& [name, value] : c.inputs)
            set(name, value);
        ui.messages.clear();
        // The return value is left unchecked; the message and the cells tell how far the
        // calculation came.
        page().run("calc");
        // Exactly one message is expected, so the first fault must end the run and not let later
        // inputs report as well.
        EXPECT_EQ(ui.messages, Lines{test::stopped(c.stop)}) << c.name;
        expectTexts(c.expected, c.name);
    }
}

// Follows the page from its start state through the switch and a calculation and back by "new".
// The switch acts at once, without a calculation: it enables the shear cells and turns their
// background from silver to white.
TEST_F(RoofBeamTest, EndShearSwitchAndNewRestoreTheStart) {
    EXPECT_FALSE(cell("ae").enabled());
    EXPECT_EQ(cell("shearLongAlpha").background(), colour::silver);
    cell("endShear").setChecked(true);
    for (const char* name :
         {"jointWidth", "ae", "fsCopySnowLong", "slfs", "shearSnowShortAlpha", "shearLongVerdict"}) {
        EXPECT_TRUE(cell(name).enabled()) << name;
        EXPECT_EQ(cell(name).background(), colour::white) << name;
    }
    // The inputs, the notch and the calculation move cells away from their start state, so that
    // the checks after "new" show a real return. The height, for instance, goes from 15.0 to 24.0
    // and has to come back.
    enterBeam();
    set("pitch", "30");
    cell("notch").choose(2);
    page().run("calc");
    // The yes must be waiting before "new" runs, since no user is there to answer its question.
    ui.answers = {true};
    page().run("new");
    // Three kinds of return are mixed here: inputs go back to defaults such as 15.0, result cells
    // to their placeholders or to empty, and the pitch keeps the 30 entered above.
    const Texts start = {{"species", "すぎ　無等級材"},
                         {"fb", "2220"},
                         {"pitch", "30"},
                         {"width", "12.0"},
                         {"height", "15.0"},
                         {"span", ""},
                         {"z", ""},
                         {"ae", ""},
                         {"slot1Distance", ""},
                         {"slot7SnowLong", ""},
                         {"fbCopySnowShort", "Fb"},
                         {"fsCopyLong", "Fs"},
                         {"lfb", ""},
                         {"bendLongM", "LM"},
                         {"bendSnowLongAllow", "SLfb"},
                         {"deflSnowShortDelta", "SSδ"},
                         {"deflLongN", ""},
                         {"deflLongLimit", ""},
                         {"shearSnowLongQ", "SLQ"},
                         {"shearLongAlpha", "α"},
                         {"shearLongVerdict", "判定"},
                         {"location", ""}};
    expectTexts(start);
    EXPECT_EQ(cell("notch").index(), 0);
    EXPECT_FALSE(cell("endShear").checked());
    EXPECT_FALSE(cell("ae").enabled());
    // The colour is reset together with the text; otherwise the placeholder "判定" could stay red
    // after an NG.
    EXPECT_EQ(cell("deflLongVerdict").fontColour(), colour::blue);
    // f1 belongs to the program's values and not to the page, so "new" leaves the 1200 of
    // enterBeam() in place.
    EXPECT_EQ(program->values().f[1], 1200);
}

// Adds the basic loads to the beam fixture. The beam itself is not entered: a test that needs it
// calls enterBeam() as well, and before basicLoads() if the span of 460 is to stand.
class RoofBeamDialogTest : public RoofBeamTest {
protected:
    // The basic data's unit weights with pitch 30: roof 600, beams and ceiling 150, snow 1200 and e4.
    void basicLoads(double e4 = 360) {
        worked::setBasicWeights(program->values());
        // Set after the common weights, so that the caller's value is the one that stays.
        program->values().e4 = e4;
        set("pitch", "30");
        set("span", "460");
    }
};

// U_L = 600/cos 30° + 150 = 842.82 → 842.9, U_SS = 2042.82 → 2042.9, U_SL = 1202.82 → 1202.9.
TEST_F(RoofBeamDialogTest, ActivationTakesTheBasicLoadsUntilChangedOrOpened) {
    basicLoads();
    // The page button just shows the dialog, which the test UI records by name. No window
    // activates it here, so the test calls activate() itself.
    page().run("loads");
    EXPECT_EQ(ui.dialogsShown, Lines{"kobaka"});
    dialog().activate();
    const Texts expected = {{"longPitch", "30"},        {"snowLongPitch", "30"},
                            {"longRoof", "600"},        {"longBeamCeiling", "150"},
                            {"snowShortSnow", "1200"},  {"snowLongSnow", "360"},
                            {"longUnit", "842.9"},      {"snowShortUnit", "2042.9"},
                            {"snowLongUnit", "1202.9"}, {"span", "460 ㎝"}};
    // Unit loads are rounded up at the first decimal: 600/cos 30° + 150 = 842.82 gives 842.9,
    // where rounding to the nearest would give 842.8. Stresses go to the nearest instead, as
    // 1448.84 to 1448.8 in the worked cases.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(dcell(name).text(), value) << name;
    EXPECT_TRUE(dialog().figure().frame);

    // "変更" keeps the user's loads at later activations and sets f1.
    dcell("snowLongSnow").setText("0");
    // The basic data still says 600, so the 500 found after the next activation proves that the
    // cells were not filled again.
    dcell("longRoof").setText("500");
    dialog().run("change");
    // The 0 typed as long-term snow reaches f1, the value that turns the snow long-term verdicts
    // into "－".
    EXPECT_EQ(program->values().f[1], 0);
    EXPECT_EQ(dcell("longUnit").text(), "727.4"); // 500/0.8660254 + 150 = 727.35
    dialog().activate();
    EXPECT_EQ(dcell("longRoof").text(), "500");

    // A fresh start with tm1 set keeps the cells too; pitch empty shows "0", cos = 1.
    program = startProgram();
    basicLoads();
    set("pitch", "");
    // With the marker at "1" activation must not fill the cells, so the roof load stays empty
    // although the basic data holds 600. Opening a data file sets this same marker, which keeps
    // the loads read from the file.
    program->values().tm[0] = "1";
    dialog().activate();
    EXPECT_EQ(dcell("longRoof").text(), "");
    program->values().tm[0] = "";
    dialog().activate();
    EXPECT_EQ(dcell("longPitch").text(), "0");
    // cos 0° = 1, so 600/1 + 150 = 750, and a value that is already whole is not pushed up by the
    // rounding.
    EXPECT_EQ(dcell("longUnit").text(), "750");
}

// Activation has no guard: a load cell that is no number gets the conversion message and ends
// it before the unit loads, the figure and the span.
TEST_F(RoofBeamDialogTest, ActivationStopsAtALoadCellThatIsNoNumber) {
    basicLoads();
    dialog().activate();
    // Without "変更" the next activation would fill the cells from the basic data again and replace
    // the "x" before it could be read.
    dialog().run("change");
    dcell("snowLongBeamCeiling").setText("x");
    set("span", "500");
    dialog().activate();
    // Faults of handlers without a guard arrive in ui.errors, those of guarded calculations in
    // ui.messages. Checking both tells which way the fault went.
    EXPECT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(ui.messages, Lines{});
    // The unit loads, the span cell and the dialog's own span all still come from the first
    // activation: 460, not the 500 set on the page since.
    EXPECT_EQ(dcell("longUnit").text(), "842.9");
    EXPECT_EQ(dcell("snowLongUnit").text(), "1202.9");
    EXPECT_EQ(dcell("span").text(), "460 ㎝");
    EXPECT_EQ(dialog().span(), 460);
}

// The handlers without a guard end at an overflow with the overflow message, as at a text
// that is no number: the fault must not escape the handler, and the cell it was to fill keeps
// its text.
TEST_F(RoofBeamDialogTest, AnOverflowEndsTheUnguardedHandlersWithAMessage) {
    // A case names the handler to run, the cell it would have filled and the text that cell got in
    // the setup below. The lambdas call dialog() when they run, so they reach the program started
    // for their own case.
    const struct {
        const char* what;
        std::function<void()> run;
        const char* cell;
        const char* kept;
    } cases[] = {
        {"activation: U_L = 1e308/cos 30° + 1e308",
         [this] {
             // Each value alone fits a double, whose largest is about 1.797e308. Their sum does
             // not: 1e308/0.866 + 1e308 is about 2.15e308. Activation takes both from the basic
             // data, as "変更" has not been pressed.
             program->values().e1 = 1e308;
             program->values().e2 = 1e308;
             dialog().activate();
         },
         "longUnit", "842.9"},
        {"変更: U_L = 1e308/cos 30° + 1e308",
         [this] {
             // The same sum as above, this time from the cells typed in the dialog and through
             // another handler.
             dcell("longRoof").setText("1e308");
             dcell("longBeamCeiling").setText("1e308");
             dialog().run("change");
         },
         "longUnit", "842.9"},
        {"計　算 of the area calculator: 1e200 × 1e200",
         [this] {
             // Both factors are ordinary doubles; the product 1e400 is not.
             dcell("calcA").setText("1e200");
             dcell("calcB").setText("1e200");
             dialog().run("areaCalc");
         },
         "calcC", "9"},
    };
    for (const auto& c : cases) {
        program = startProgram();
        basicLoads();
        // A good run first gives the cells something to keep: 842.9 as the unit load and 3.6 × 2.5
        // = 9 in the calculator.
        dialog().activate();
        dcell("calcA").setText("3.6");
        dcell("calcB").setText("2.5");
        dialog().run("areaCalc");
        ui.errors.clear();
        ui.messages.clear();
        // An exception that left the handler would fail the case here, with its name, and the
        // cases after it would still run.
        EXPECT_NO_THROW(c.run()) << c.what;
        EXPECT_EQ(ui.errors.size(), 1u) << c.what;
        EXPECT_EQ(ui.messages, Lines{}) << c.what;
        EXPECT_EQ(dcell(c.cell).text(), c.kept) << c.what;
    }
}

TEST_F(RoofBeamDialogTest, LoadsFromAreasWithArrowsHalvesToEven) {
    basicLoads();
    dialog().activate();
    // With the span 460 an arrow stands at distance/2 + 50, which makes the odd distances 1 and 3
    // land exactly on a half. To even, 50.5 goes down to 50 and 51.5 up to 52; rounding halves up
    // would give 51 and 52. The other slots go through the ways a distance or an area can be empty
    // or 0.
    const struct {
        const char* distance;
        const char* area;
        const char* longLoad; // after 荷重計算
    } slots[] = {
        {"1", "3.645", "3072.37"}, // 842.9 × 3.645 = 3072.3705; x = 1·230/460 + 50 = 50.5 → 50
        {"3", "2", "1685.8"},      // x = 51.5 → 52
        {"120", "0", ""},          // area "0": no loads, but its arrow at 110
        {"", "2", ""},             // no distance: loads emptied, no arrow
        {"200", "", ""},           // no area: no arrow
        {"0", "1", ""},            // distance "0": an arrow at 50, no loads
        {"", "", ""},
    };
    for (int i = 0; i < 7; ++i) {
        const std::string p = "slot" + std::to_string(i + 1);
        dialog().cell(p + "Distance").setText(slots[i].distance);
        dialog().cell(p + "Area").setText(slots[i].area);
        dialog().cell(p + "Long").setText("typed");
    }
    // Every long-term load held "typed" before this run, so an empty text afterwards means that
    // the calculation cleared the cell and did not merely pass it by.
    dialog().run("loads");
    EXPECT_EQ(ui.messages, Lines{});
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(dialog().cell("slot" + std::to_string(i + 1) + "Long").text(), slots[i].longLoad) << i + 1;
    EXPECT_EQ(dcell("slot1SnowShort").text(), "7446.37"); // 2042.9 × 3.645 = 7446.3705
    EXPECT_EQ(dcell("slot1SnowLong").text(), "4384.57");  // 1202.9 × 3.645 = 4384.5705
    // The arrows are in slot order, not sorted by position: the 50 at the end belongs to slot 6.
    // Slots 4, 5 and 7 add none.
    EXPECT_EQ(dialog().figure().arrows, (std::vector<int>{50, 52, 110, 50}));

    // OK copies the 28 slot cells, sets f1 from the snow long-term cell, selects the page and
    // writes the scratch list (a line break at its end is no line of its own).
    dcell("scratch").setText("3.6×2.5=9\n1.8×2=3.6\n");
    // Another page is made current first, otherwise the return to the roof beams after OK would
    // prove nothing.
    program->showPage(PageId::Joists);
    bool closed = false;
    // onClose is how the test sees that the dialog wants to close. The lambda holds a reference to
    // the local flag, so the flag has to live as long as the dialog may still call it.
    dialog().onClose = [&closed] { closed = true; };
    dialog().run("ok");
    EXPECT_TRUE(closed);
    EXPECT_EQ(program->currentPage(), PageId::RoofBeams);
    EXPECT_EQ(text("slot1Long"), "3072.37");
    // Slot 3 has no loads because its area is 0, yet its distance is copied to the page.
    EXPECT_EQ(text("slot3Distance"), "120");
    EXPECT_EQ(text("slot2SnowLong"), "2405.8");
    EXPECT_EQ(bytesOf(folder.data("fm1.txt")), test::cp932Lines({"3.6×2.5=9", "1.8×2=3.6"}));
    // Selecting the page after f1 was set gives it the basic long-term snow load again.
    EXPECT_EQ(program->values().f[1], 360);

    // Clearing empties the slots and removes the arrows but leaves the unit loads, so new areas
    // can be worked out at once.
    dialog().run("clear");
    EXPECT_EQ(dcell("slot1Distance").text(), "");
    EXPECT_EQ(dcell("slot1Long").text(), "");
    EXPECT_TRUE(dialog().figure().arrows.empty());
    EXPECT_EQ(dcell("longUnit").text(), "842.9");
}

TEST_F(RoofBeamDialogTest, ASpanOfZeroFailsTheLoadCalculation) {
    basicLoads();
    dialog().activate();
    set("span", "0");
    // The dialog takes over the page's span when it is activated; without this second call the
    // calculation would still divide by 460.
    dialog().activate();
    dcell("slot1Distance").setText("100");
    dcell("slot1Area").setText("2");
    dialog().run("loads");
    // This handler is guarded, so the division by the span in distance·230/span + 50 ends with the
    // stop message in ui.messages.
    EXPECT_EQ(ui.messages, Lines{test::stopped("計算できない値になりました")});
    EXPECT_EQ(dcell("slot1Long").text(), "1685.8"); // shown before the arrow faulted
}

// Runs the calculator and the list as one session, so every step builds on the cells left by the
// one before. The first run has both factors empty and must give an empty result without an error.
TEST_F(RoofBeamDialogTest, AreaCalculatorAndScratchList) {
    dialog().run("areaCalc");
    EXPECT_EQ(dcell("calcC").text(), "");
    dcell("calcA").setText("3.6");
    dcell("calcB").setText("2.5");
    dialog().run("areaCalc");
    EXPECT_EQ(dcell("calcC").text(), "9");
    EXPECT_EQ(ui.clipboard, "9");
    // Added twice to show that the line break goes between the entries: none before the first,
    // none after the last.
    dialog().run("areaAdd");
    dialog().run("areaAdd");
    EXPECT_EQ(dcell("scratch").text(), "3.6×2.5=9\n3.6×2.5=9");
    // A line break typed at the end opens no line of its own: the added line comes right after.
    dcell("scratch").setText("屋根 北\n");
    dialog().run("areaAdd");
    EXPECT_EQ(dcell("scratch").text(), "屋根 北\n3.6×2.5=9");
    // The list holds two lines at this point, and cancelling must not write them to the file.
    dialog().run("cancel");
    EXPECT_EQ(bytesOf(folder.data("fm1.txt")), "");
    dialog().run("clearScratch");
    EXPECT_EQ(dcell("scratch").text(), "");
    dialog().run("areaClear");
    EXPECT_EQ(dcell("calcA").text(), "");
    dcell("calcB").setText("x");
    dialog().run("areaCalc");
    // A is empty and B is no number: the empty factor does not hide the fault in the other. The
    // count of 1 also shows that none of the earlier steps raised an error.
    EXPECT_EQ(ui.errors.size(), 1u);
}

TEST_F(RoofBeamDialogTest, TheScratchListIsReadAtStart) {
    // The list is read when the program starts, so the file has to be written before
    // startProgram().
    writeLines(folder.data("fm1.txt"), {"1×2=2", "屋根 北"});
    program = startProgram();
    // Reading ends each line with a break, the last one too. OK takes one break off the end again,
    // which is how the empty last line below survives: its text ends in two breaks, one goes, and
    // two lines are written.
    EXPECT_EQ(dcell("scratch").text(), "1×2=2\n屋根 北\n");
    // An empty last line is a line of the list too: OK writes it back.
    writeLines(folder.data("fm1.txt"), {"1×2=2", ""});
    program = startProgram();
    basicLoads();
    // OK takes f1 from the long-term snow cell, so activation has to fill that cell first.
    dialog().activate();
    dialog().run("ok");
    EXPECT_EQ(bytesOf(folder.data("fm1.txt")), test::cp932Lines({"1×2=2", ""}));
    std::filesystem::remove(folder.data("fm1.txt"));
    ui.errors.clear();
    program = startProgram();
    // A missing file is reported once at the start and leaves the list empty.
    EXPECT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(dcell("scratch").text(), "");

    // A list that could not be read is not written over: OK says so again and stays open
    // until the file is mended or gone; a missing file is simply created.
    const std::string utf8 = "屋根 北\r\n";
    // The list is kept in CP932, as the other checks of its bytes show, and these UTF-8 bytes
    // cannot be read as such. Binary mode keeps the line end as given, and the temporary stream
    // closes at the end of the statement, so the file is complete before the program starts.
    std::ofstream(folder.data("fm1.txt"), std::ios::binary) << utf8;
    ui.errors.clear();
    program = startProgram();
    // ASSERT and not EXPECT, because errors[0] is used below.
    ASSERT_EQ(ui.errors.size(), 1u);
    basicLoads();
    dialog().activate();
    bool closed = false;
    dialog().onClose = [&closed] { closed = true; };
    dialog().run("ok");
    // Exactly two entries with the same text: the one from the start and its repeat by OK.
    EXPECT_EQ(ui.errors, (Lines{ui.errors[0], ui.errors[0]}));
    EXPECT_FALSE(closed);
    EXPECT_EQ(bytesOf(folder.data("fm1.txt")), utf8);
    std::filesystem::remove(folder.data("fm1.txt"));
    dcell("scratch").setText("1×2=2");
    // The program is not restarted: OK looks at the file again and, now that it is gone, creates
    // it and closes.
    dialog().run("ok");
    EXPECT_TRUE(closed);
    EXPECT_EQ(bytesOf(folder.data("fm1.txt")), test::cp932Lines({"1×2=2"}));
}

// Every line of the file, by its cell: 152 lines, the dialog's cells from line 114 on.
TEST_F(RoofBeamTest, DataFileRoundTripsByteForByte) {
    // The counter runs on from the page to the dialog, so no two cells share a text and a swapped
    // pair shows up in the line checks. Choices and check boxes are left out by kind and set
    // separately below.
    int n = 0;
    for (const auto& c : page().cells())
        if (c->kind() == CellKind::Input || c->kind() == CellKind::Display)
            c->setText("p" + std::to_string(++n));
    for (const auto& c : dialog().cells())
        if (c->kind() == CellKind::Input || c->kind() == CellKind::Display)
            c->setText("d" + std::to_string(++n));
    // No span: open draws no arrow, so the distances need not be numbers.
    set("span", "");
    cell("endShear").setChecked(true);
    cell("notch").choose(1);
    // One red verdict among blue ones shows that the colours are saved cell by cell. They are
    // written as decimal numbers with red in the lowest byte: red is 255, blue is 255·65536 =
    // 16711680.
    cell("bendLongVerdict").setFontColour(colour::red);
    const auto path = folder.path() / "beam.khr";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    const Lines lines = readLines(path);
    ASSERT_EQ(lines.size(), 152u);
    EXPECT_EQ(lines[8], "True");
    EXPECT_EQ(lines[14], "1");
    EXPECT_EQ(lines[15], text("slot1Distance"));
    EXPECT_EQ(lines[33], text("slot4SnowLong"));
    // Slots 6 and 7 get no lines of their own: they follow the last load of slot 5 on its line,
    // separated by commas, nine items in all.
    EXPECT_EQ(lines[34], text("slot5SnowLong") + "," + text("slot6Distance") + "," + text("slot6Long") + "," +
                             text("slot6SnowShort") + "," + text("slot6SnowLong") + "," +
                             text("slot7Distance") + "," + text("slot7Long") + "," + text("slot7SnowShort") +
                             "," + text("slot7SnowLong"));
    EXPECT_EQ(lines[35], text("fbCopyLong"));
    EXPECT_EQ(lines[46], text("slfs"));
    EXPECT_EQ(lines[80], text("sidePanel"));
    EXPECT_EQ(lines[81], text("shearLongQ"));
    EXPECT_EQ(lines[82], text("shearLongAlpha"));
    EXPECT_EQ(lines[88], text("ae"));
    EXPECT_EQ(lines[102], text("shearSnowLongVerdict"));
    EXPECT_EQ(lines[103], text("location"));
    EXPECT_EQ(lines[104], "255");
    EXPECT_EQ(lines[105], "16711680");
    EXPECT_EQ(lines[113], dcell("longRoof").text());
    EXPECT_EQ(lines[126], dcell("snowLongUnit").text());
    EXPECT_EQ(lines[127], dcell("slot1Distance").text());
    EXPECT_EQ(lines[150], dcell("slot5SnowShort").text());
    // The dialog's list has eleven items in another order than the page's: after the load of slot
    // 5 come the distances and areas of slots 6 and 7, and then their loads.
    EXPECT_EQ(lines[151], dcell("slot5SnowLong").text() + "," + dcell("slot6Distance").text() + "," +
                              dcell("slot6Area").text() + "," + dcell("slot7Distance").text() + "," +
                              dcell("slot7Area").text() + "," + dcell("slot6Long").text() + "," +
                              dcell("slot6SnowShort").text() + "," + dcell("slot6SnowLong").text() + "," +
                              dcell("slot7Long").text() + "," + dcell("slot7SnowShort").text() + "," +
                              dcell("slot7SnowLong").text());

    const std::string bytes = bytesOf(path);
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    // The last item of the list has to land in the last cell, which would fail if the line were
    // split one item short.
    EXPECT_EQ(text("slot7SnowLong"), lines[34].substr(lines[34].rfind(',') + 1));
    EXPECT_EQ(cell("bendLongVerdict").fontColour(), colour::red);
    EXPECT_EQ(program->values().tm[0], "1");
    const auto again = folder.path() / "again.khr";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    // A new program that read the file must write the same bytes. Since each text is unique, a
    // line read into the wrong cell or not read at all would change them.
    EXPECT_EQ(bytesOf(again), bytes);
}

// The file is written and then read back into the same program, so a cell the reading skips still
// holds "keep". That tells "left alone" from "emptied", which a new program with its empty cells
// could not show.
TEST_F(RoofBeamTest, ListLinesOfOneItemFillTheFifthSlotAlone) {
    const struct {
        const char* name;
        std::string page;   // line 35
        std::string dialog; // line 152
        Texts expected;
        bool fails;
    } cases[] = {
        {"one item: the old five-slot file",
         "1200",
         "800",
         {{"slot5SnowLong", "1200"}, {"slot6Distance", "keep"}, {"slot7SnowLong", "keep"}},
         false},
        {"an empty line is one item too", "", "", {{"slot5SnowLong", ""}, {"slot6Long", "keep"}}, false},
        {"eight commas empty all nine cells",
         ",,,,,,,,",
         ",,,,,,,,,,",
         {{"slot5SnowLong", ""}, {"slot6Distance", ""}, {"slot7SnowLong", ""}},
         false},
        {"three items stop the reading before any cell is set",
         "1,2,3",
         "",
         {{"slot5SnowLong", "keep"}, {"slot6Long", "keep"}, {"slot7SnowLong", "keep"}},
         true},
    };
    for (const auto& c : cases) {
        program = startProgram();
        for (const char* name : {"slot5SnowLong", "slot6Distance", "slot6Long", "slot7SnowLong"})
            set(name, "keep");
        dcell("slot7Area").setText("keep");
        const auto path = folder.path() / "list.khr";
        ASSERT_TRUE(program->writeMemberFile(path.string()));
        Lines lines = readLines(path);
        // Just the two list lines are replaced; the remaining 150 stay as the program wrote them.
        lines[34] = c.page;
        lines[151] = c.dialog;
        writeLines(path, lines);
        ui.errors.clear();
        EXPECT_EQ(program->readMemberFile(path.string()), !c.fails) << c.name;
        EXPECT_EQ(ui.errors.size(), c.fails ? 1u : 0u) << c.name;
        expectTexts(c.expected, c.name);
        // expectTexts() sees page cells only, so the dialog's half of the one-item case is checked
        // here.
        if (!c.fails && c.dialog == "800") {
            EXPECT_EQ(dcell("slot5SnowLong").text(), "800");
            EXPECT_EQ(dcell("slot7Area").text(), "keep");
        }
    }
}

// Open draws an arrow for every dialog slot with a distance at a·230/L + 50 of the file's span.
TEST_F(RoofBeamTest, OpenDrawsTheDialogArrowsOverTheStrip) {
    set("span", "460");
    dcell("slot1Distance").setText("230");
    dcell("slot7Distance").setText("460");
    // On opening a distance alone is enough for an arrow. The load calculation differs: there a
    // slot without an area gets none.
    dcell("slot7Area").setText("");
    const auto path = folder.path() / "arrows.khr";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    // A new program has no arrows yet, so those checked below come from the file.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    // 230·230/460 + 50 = 165 and 460·230/460 + 50 = 280, the middle and the far end of the strip.
    EXPECT_EQ(dialog().figure().arrows, (std::vector<int>{165, 280}));
    EXPECT_FALSE(dialog().figure().bar);
    EXPECT_EQ(program->values().drawingSpan, 460);
}

// A span or distance that is no number ends the open at the figure: the file is read and
// current, the arrows before it stay, and the page's marker is not set.
TEST_F(RoofBeamTest, OpenEndsAtAFigureValueThatIsNoNumber) {
    // The span is needed before the first arrow, so a bad one leaves no arrows at all. A bad
    // second distance leaves the arrow of slot 1, at 230·230/460 + 50 = 165.
    const struct {
        const char* name;
        const char* span;
        const char* distance2;
        std::vector<int> arrows;
    } cases[] = {
        {"span", "abc", "115", {}},
        {"second distance", "460", "x", {165}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        set("span", c.span);
        dcell("slot1Distance").setText("230");
        dcell("slot2Distance").setText(c.distance2);
        const auto path = folder.path() / "figure.khr";
        ASSERT_TRUE(program->writeMemberFile(path.string()));
        // Restarted so that the arrows, the current file and the marker can only come from this
        // opening.
        program = startProgram();
        ui.errors.clear();
        program->readMemberFile(path.string());
        EXPECT_EQ(ui.errors.size(), 1u) << c.name;
        EXPECT_EQ(dialog().figure().arrows, c.arrows) << c.name;
        EXPECT_EQ(program->currentDataFile(), path.string()) << c.name;
        EXPECT_EQ(program->values().tm[0], "") << c.name;
    }
}

// The sheet repeats the cells' texts as typed, which is why 12.0 and 24.0 keep their decimal while
// the joint shows 12 and 10. Of the seven load slots just the first has a distance, so one load
// line is written.
const Lines kSheet = {
    "○小屋梁：2階 Y1",
    "",
    "樹種 すぎ　無等級材",
    "  Fb=2220N/c㎡、Fs=180N/c㎡、E=700000N/c㎡",
    "  巾12.0㎝、高さ24.0㎝、長さ360㎝、勾配 30°",
    "  欠損低減なし",
    "  端部仕口 巾12㎝、高さ10㎝",
    "  Z=12.0×24.0^2/6=1152cm3",
    "  I=12.0×24.0^3/12=13824cm4",
    "  Ae=12×10×(10/24.0)=50c㎡",
    "",
    " 荷重",
    "・長期用：600/cos30°+150=842.9N/㎡",
    "・積雪時短期用：600/cos30°+150+1200=2042.9N/㎡",
    "・積雪時長期用：600/cos30°+150+360=1202.9N/㎡",
    "",
    "  1:距離 180㎝、長期 6000N、積雪短期 9000N、積雪長期 7000N",
    "",
    " 許容応力度",
    "・長期曲げ：Lfb=1.1/3×2220=814N/c㎡",
    "・積雪時短期曲げ：SSfb=2/3×0.8×2220=1184N/c㎡",
    "・積雪時長期曲げ：SLfb=1.1/3×1.3×2220=1058.2N/c㎡",
    "",
    "・長期せん断：Lfs=1.1/3×180=66N/c㎡",
    "・積雪時短期せん断：SSfs=2/3×0.8×180=96N/c㎡",
    "・積雪時長期せん断：SLfs=1.1/3×1.3×180=85.8N/c㎡",
    "",
    " 曲げ",
    "・長期：LM/Z=540000/1152=468.8N/c㎡≦814N/c㎡→57.6%",
    "・積雪時短期：SSM/Z=810000/1152=703.1N/c㎡≦1184N/c㎡→59.4%",
    "・積雪時長期：SLM/Z=630000/1152=546.9N/c㎡≦1058.2N/c㎡→51.7%",
    "",
    " たわみ",
    "・長期：Lδ=1.21㎝→δ/Ｌ=1/297＞1/300→NG",
    "・積雪時短期：SSδ=0.9㎝→δ/Ｌ=1/400≦1/200→OK",
    "・積雪時長期：SLδ=0.7㎝→δ/Ｌ=1/514≦1/250→OK",
    "",
    " せん断",
    "・長期：LQ×α/Ae=3000×(3/2)/50=90N/c㎡＞66N/c㎡→NG",
    "・積雪時短期：SSQ×α/Ae=4500×(3/2)/50=135N/c㎡＞96N/c㎡→NG",
    "・積雪時長期：SLQ×α/Ae=3500×(3/2)/50=105N/c㎡＞85.8N/c㎡→NG",
};

// The order matters: basicLoads() sets the span to 460, so the 360 of the worked beam is put back
// after it, and the dialog is activated last, to supply the unit loads of the "荷重" lines.
TEST_F(RoofBeamDialogTest, SheetOfTheWorkedBeam) {
    enterBeam();
    basicLoads();
    set("span", "360");
    dialog().activate();
    cell("endShear").setChecked(true);
    page().run("calc");
    program->textPane().setTextByUser("");
    page().run("write");
    const Lines pane = program->textPane().lines();
    // Without this check a shorter pane would make the subtraction below step in front of its
    // first line.
    ASSERT_GE(pane.size(), kSheet.size());
    // Compares the end of the pane, so lines standing before the sheet do not matter.
    const Lines tail(pane.end() - static_cast<long>(kSheet.size()), pane.end());
    EXPECT_EQ(tail, kSheet);
}

// An empty height makes the width the diameter of a round log. Slot 2 has a distance and no loads,
// to show that the distance alone decides whether a slot gets a line.
TEST_F(RoofBeamTest, SheetOfARoundLogWithoutShearAndTwoSlots) {
    enterBeam();
    set("height", "");
    set("slot2Distance", "240");
    page().run("calc");
    program->textPane().setTextByUser("");
    page().run("write");
    const Lines pane = program->textPane().lines();
    // Looks for a whole line and not a part of one, so " せん断" means the heading itself.
    const auto has = [&pane](const std::string& line) {
        return std::find(pane.begin(), pane.end(), line) != pane.end();
    };
    EXPECT_TRUE(has("  直径12.0㎝、長さ360㎝、勾配 °"));
    EXPECT_TRUE(has("  Z=12.0×^2/6=169.6cm3")); // π·12³/32 = 169.65 → 169.6
    EXPECT_TRUE(has("  2:距離 240㎝、長期 N、積雪短期 N、積雪長期 N"));
    EXPECT_FALSE(has(" せん断"));
    EXPECT_EQ(std::count_if(pane.begin(), pane.end(),
                            [](const std::string& l) { return l.find(":距離 ") != std::string::npos; }),
              2);
}

// Unlike the sheet, the report has fixed places: a slot without a distance keeps its line with a
// placeholder, and a part that is switched off leaves its lines empty, so the rest does not move
// up.
TEST_F(RoofBeamTest, ReportPlacesItsLinesWithPlaceholders) {
    enterBeam();
    set("height", "");
    cell("endShear").setChecked(true);
    page().run("calc");
    const auto request = page().composeReport();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->report, "report6");
    std::map<std::string, std::string> p(request->parameters.begin(), request->parameters.end());
    EXPECT_EQ(p["of1"], "○小屋梁：2階 Y1");
    EXPECT_EQ(p["of4"], "直径12.0㎝、長さ360㎝、勾配 °");
    // Ae is taken from its cell, as the round-log value, (12·10)²/(π·12²/4), about 127.3, is not
    // what this test is about; the wording around it is.
    EXPECT_EQ(p["of9"], " Ae=(12×10)^2/(π×+12.0^2/4)=" + text("ae") + "c㎡");
    EXPECT_EQ(p["of13"], "1:距離 180㎝、長期 6000N、積雪短期 9000N、積雪長期 7000N");
    EXPECT_EQ(p["of14"], "2:距離 -");
    // The start of the line is enough here, since the stresses of this round beam are not worked
    // out by hand.
    EXPECT_EQ(p["of28"].substr(0, std::string("積雪時長期：SLM/Z=").size()), "積雪時長期：SLM/Z=");
    EXPECT_EQ(p["of32"], "せん断");
    EXPECT_EQ(p["of33"].substr(0, std::string("・長期：LQ×α/Ae=").size()), "・長期：LQ×α/Ae=");

    set("slot1Distance", "");
    cell("endShear").setChecked(false);
    // Composed again without a new calculation: the emptied distance and the switch take effect
    // from the cells as they stand.
    const auto off = page().composeReport();
    // A name that is not among the parameters reads as "" from this map, just like one with an
    // empty text.
    std::map<std::string, std::string> q(off->parameters.begin(), off->parameters.end());
    EXPECT_EQ(q["of13"], "1: -");
    for (const char* name : {"of6", "of9", "of23", "of24", "of25", "of32", "of33", "of35"})
        EXPECT_EQ(q[name], "") << name;
    const Layout* layout = findLayout("report6");
    ASSERT_TRUE(layout);
    const auto placed = std::find_if(layout->lines.begin(), layout->lines.end(),
                                     [](const LayoutLine& l) { return l.parameter == "of19"; });
    // Ends the test before the iterator is used if no line of the layout takes of19.
    ASSERT_NE(placed, layout->lines.end());
    EXPECT_EQ(placed->y, 129);
    EXPECT_FALSE(layout->figure);
}

} // namespace
} // namespace ritora
