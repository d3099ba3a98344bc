// The wind pressure dialog: its worked cases by roughness category and height band, the pitch
// coefficients, failures, clear, opening, activation and OK.
#include "app/program.h"
#include "app/rules.h"
#include "member_page_test.h"
#include "members/wind.h"

#include <gtest/gtest.h>

namespace ritora {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Handed whole to the MemberPageTest constructor together with the BasicData page. Each entry
// holds three comma-separated fields, and a "-" keeps the place of a field without a ratio. No
// test below compares a result with them.
const std::vector<std::string> kLimits = {"1/300,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/300,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/300,1/225,1/300"};

// The program and the scripted ui come from the base class. GoogleTest builds a new fixture for
// each test, so a dialog begins in its start state, but inside one test its cells keep their
// contents from one calculation to the next. Tests that loop over rows therefore either clear
// first or rely on what stays.
class WindTest : public test::MemberPageTest {
protected:
    WindTest() : MemberPageTest(PageId::BasicData, kLimits) {}

    // Precondition: the form found under "kaze" is a WindDialog, since the result of the cast is
    // dereferenced at once.
    WindDialog& dialog() { return *dynamic_cast<WindDialog*>(program->form("kaze")); }
    Cell& wind(const char* name) { return dialog().cell(name); }
    // Writes the cells in list order and leaves every cell not listed as it was, so an omitted
    // input means the default or the previous value, not an empty cell.
    void enter(const Texts& texts) {
        for (const auto& [name, value] : texts)
            wind(name).setText(value);
    }
    // Compares the shown text, not a number, so "7" and "7.0" differ. EXPECT rather than ASSERT
    // lets one run report all the cells that are off, and the context tells which row they belong
    // to.
    void expect(const Texts& texts, const std::string& context) {
        for (const auto& [name, value] : texts)
            EXPECT_EQ(wind(name).text(), value) << context << ": " << name;
    }
};

// Each case by hand. Results are rounded as they are shown and used so onward.
struct WorkedCase {
    const char* name;
    // Position in the category list counted from 0, so 2 is Ⅲ and 3 is Ⅳ.
    int category;
    Texts inputs;
    // Cells left out here are not checked. The first case also lists the copies of each operand;
    // the later ones mostly leave them out.
    Texts results;
};

// The rows cover mean heights up to 10 (7 and 4), between 10 and 40 (25 and 13) and above 40 (43),
// with Z1 and Z2 on both sides of Zb and once equal to H. Because each rounded value feeds the
// next, a changed input means working the whole row again by hand, not just the cell it enters
// directly.
const WorkedCase kWorkedCases[] = {
    // H = (8+6)/2 = 7 > Zb 5: Er = 1.7 × (7/450)^0.2 = 0.739 → 0.74, Gf 2.5 (H ≤ 10),
    // E = 0.74² × 2.5 = 1.369 → 1.37, q = 0.6 × 1.37 × 30² = 739.8; Z1 = 5 is not above Zb:
    // kz1 = (5/7)^0.4 = 0.874 → 0.87, Cf = 0.8 × 0.87 + 0.2 = 0.896 → 0.9, w = 665.82 → 665.8;
    // Z2 empty counts as 0: kz2 = 0.87; θ = 20: Cf2 = 130/200 = 0.65, term −0.35,
    // Cf1 = 0.696 − 0.35 + 1 = 1.346 → 1.35, w1 = 998.73 → 998.7, w2 = 480.87 → 480.9.
    {"category Ⅲ, low building",
     2,
     {{"buildingHeight", "8"}, {"eavesHeight", "6"}, {"pitch", "20"}, {"z1", "5"}},
     {{"meanHeight", "7"}, {"er", "0.74"},      {"gf", "2.5"},        {"e", "1.37"},
      {"eCopy", "1.37"},   {"voCopy", "30"},    {"q", "739.8"},       {"kz1", "0.87"},
      {"kz1Copy", "0.87"}, {"cf", "0.9"},       {"cfCopy", "0.9"},    {"columnQ", "739.8"},
      {"w", "665.8"},      {"kz2", "0.87"},     {"kz2Copy", "0.87"},  {"pitchTerm", "-0.35"},
      {"cf1", "1.35"},     {"cf1Copy", "1.35"}, {"eavesQ1", "739.8"}, {"w1", "998.7"},
      {"cf2", "0.65"},     {"cf2Copy", "0.65"}, {"eavesQ2", "739.8"}, {"w2", "480.9"}}},
    // H = 4 ≤ Zb 5: Er = 1.7 × (5/250)^0.1 = 1.1496 → 1.15, Gf 2.0; E = 1.15² × 2 = 2.645, a
    // tie (held as 2.6449999999999996) → 2.65; q = 0.6 × 2.65 × 900 = 1431; kz1 = kz2 = 1.0
    // whatever Z1 and Z2 say; Cf = 1, w = 1431; θ = 10: Cf2 = 1, term 0, Cf1 = 1.8,
    // w1 = 2575.8, w2 = 1431.
    {"category Ⅰ, mean height at most Zb",
     0,
     {{"buildingHeight", "5"}, {"eavesHeight", "3"}, {"pitch", "10"}, {"z1", "8"}, {"z2", "12"}},
     {{"meanHeight", "4"},
      {"er", "1.15"},
      {"gf", "2"},
      {"e", "2.65"},
      {"q", "1431"},
      {"kz1", "1"},
      {"kz2", "1"},
      {"cf", "1"},
      {"w", "1431"},
      {"pitchTerm", "0"},
      {"cf1", "1.8"},
      {"w1", "2575.8"},
      {"cf2", "1"},
      {"w2", "1431"}}},
    // H = 25: Gf = (1 − 15/30) × 0.2 + 1.8 = 1.9; Er = 1.7 × 0.1^0.1 = 1.3504 → 1.35,
    // E = 1.8225 × 1.9 = 3.46275 → 3.46, q = 0.6 × 3.46 × 34² = 2399.856 → 2399.86;
    // Z1 = 12 > 5: kz1 = (12/25)^0.2 = 0.863 → 0.86, Cf = 0.888 → 0.89, w = 2135.875 → 2135.9;
    // Z2 = 3 ≤ 5: kz2 = (5/25)^0.2 = 0.725 → 0.72; θ = 30: the windward 0.3 is below the
    // leeward 0.5, so Cf2 = 0.5, term −0.5, Cf1 = 0.576 + 0.5 = 1.076 → 1.08,
    // w1 = 2591.8488 → 2591.8, w2 = 1199.93 → 1199.9.
    {"category Ⅰ, mean height between 10 and 40",
     0,
     {{"buildingHeight", "28"},
      {"eavesHeight", "22"},
      {"pitch", "30"},
      {"vo", "34"},
      {"z1", "12"},
      {"z2", "3"}},
     {{"meanHeight", "25"},
      {"er", "1.35"},
      {"gf", "1.9"},
      {"e", "3.46"},
      {"voCopy", "34"},
      {"q", "2399.86"},
      {"kz1", "0.86"},
      {"cf", "0.89"},
      {"w", "2135.9"},
      {"kz2", "0.72"},
      {"pitchTerm", "-0.5"},
      {"cf1", "1.08"},
      {"w1", "2591.8"},
      {"cf2", "0.5"},
      {"w2", "1199.9"}}},
    // H = 43 ≥ 40: Gf 2.0; Er = 1.7 × (43/350)^0.15 = 1.2412 → 1.24, E = 1.5376 × 2 = 3.0752
    // → 3.08, q = 0.6 × 3.08 × 32² = 1892.352 → 1892.35; kz1 = (30/43)^0.3 = 0.898 → 0.9,
    // Cf = 0.92, w = 1740.962 → 1741; Z2 = H: kz2 = 1; θ = 40: windward 5/50 = 0.1, so the
    // leeward Cf2 = 0.5, term −0.5, Cf1 = 0.8 + 0.5 = 1.3, w1 = 2460.055 → 2460.1,
    // w2 = 946.175 → 946.2.
    {"category Ⅱ, mean height 40 and over",
     1,
     {{"buildingHeight", "45"},
      {"eavesHeight", "41"},
      {"pitch", "40"},
      {"vo", "32"},
      {"z1", "30"},
      {"z2", "43"}},
     {{"meanHeight", "43"},
      {"er", "1.24"},
      {"gf", "2"},
      {"e", "3.08"},
      {"q", "1892.35"},
      {"kz1", "0.9"},
      {"cf", "0.92"},
      {"w", "1741"},
      {"kz2", "1"},
      {"pitchTerm", "-0.5"},
      {"cf1", "1.3"},
      {"w1", "2460.1"},
      {"cf2", "0.5"},
      {"w2", "946.2"}}},
    // Zb = 10, H = 13: Gf = (1 − 3/30) × 0.8 + 2.3 = 3.02; Er = 1.7 × (13/550)^0.27 = 0.6185
    // → 0.62, E = 0.3844 × 3.02 = 1.1609 → 1.16, q = 626.4; Z1 = 8 ≤ 10: kz1 = (10/13)^0.54
    // = 0.868 → 0.87, Cf = 0.9, w = 563.76 → 563.8; kz2 = (12/13)^0.54 = 0.958 → 0.96;
    // θ = 50: windward 0, leeward Cf2 = 0.5, term −0.5, Cf1 = 0.768 + 0.5 = 1.268 → 1.27,
    // w1 = 795.528 → 795.5, w2 = 313.2.
    {"category Ⅳ, mean height between 10 and 40",
     3,
     {{"buildingHeight", "15"}, {"eavesHeight", "11"}, {"pitch", "50"}, {"z1", "8"}, {"z2", "12"}},
     {{"meanHeight", "13"},
      {"er", "0.62"},
      {"gf", "3.02"},
      {"e", "1.16"},
      {"q", "626.4"},
      {"kz1", "0.87"},
      {"cf", "0.9"},
      {"w", "563.8"},
      {"kz2", "0.96"},
      {"pitchTerm", "-0.5"},
      {"cf1", "1.27"},
      {"w1", "795.5"},
      {"cf2", "0.5"},
      {"w2", "313.2"}}},
};

TEST_F(WindTest, WorkedCasesByCategoryAndHeightBand) {
    for (const auto& c : kWorkedCases) {
        // Puts Vo back to 30 and empties Z2 for the rows that do not give them. The last case
        // follows one with Vo 32: without this its q would be 0.6 × 1.16 × 32² = 712.7 instead of
        // 626.4. The pitch survives a clear, which is why each row brings its own.
        dialog().run("clear");
        enter(c.inputs);
        wind(WindBlock::kIndexCell).choose(c.category);
        // Stops the whole test at the first row that does not calculate, since its cells would
        // hold no results worth comparing.
        ASSERT_TRUE(dialog().run("calc"));
        EXPECT_TRUE(ui.messages.empty()) << c.name;
        expect(c.results, c.name);
    }
}

struct Roughness {
    int index;
    double zb, zg, alpha;
};

// The inputs stay the same while the category changes, without a clear in between, so each
// calculation has to replace the constants left by the one before.
TEST_F(WindTest, CategoryConstantsAreKeptAsWorkingValues) {
    const Roughness cases[] = {{0, 5, 250, 0.1}, {1, 5, 350, 0.15}, {2, 5, 450, 0.2}, {3, 10, 550, 0.27}};
    // The pitch plays no part in the constants, but an empty one would stop the calculation before
    // the category is used.
    enter({{"buildingHeight", "8"}, {"eavesHeight", "6"}, {"pitch", "0"}});
    for (const auto& c : cases) {
        wind(WindBlock::kIndexCell).choose(c.index);
        dialog().run("calc");
        // Exact comparison of doubles works here because both sides are expected to be the same
        // decimal constant. A value reached by arithmetic could differ in its last bit and fail.
        EXPECT_EQ(dialog().zb(), c.zb) << c.index;
        EXPECT_EQ(dialog().zg(), c.zg) << c.index;
        EXPECT_EQ(dialog().alpha(), c.alpha) << c.index;
    }
    // The loop ends on index 3, so the cell still shows the last category. Both labels are
    // compared character for character, full-width spaces and brackets included.
    EXPECT_EQ(wind(WindBlock::kIndexCell).text(), "Ⅳ)都市計画区域内で都市化が極めて著しい区域)");
    EXPECT_EQ(wind(WindBlock::kIndexCell).items().at(2), "Ⅲ(Ⅰ　Ⅱ　Ⅳ以外の区域)");
}

// Cf2 is the windward value (270 − 7θ)/200, (45 − θ)/50 or 0, but never below the leeward
// face's 0.5, which governs from θ = 170/7 = 24.29° up; the pitch term is Cf2 − 1. With
// H = 7 (category Ⅲ) q = 739.8 and kz2 = 0.87, so Cf1 = 0.696 + Cf2 and w2 = 739.8 × Cf2.
TEST_F(WindTest, RoofSuctionNeverBelowTheLeewardFace) {
    // The 15° row shows that Cf1 takes the rounded Cf2: 0.696 + 0.83 = 1.526 → 1.53, where 0.696 +
    // 0.825 = 1.521 would show 1.52. The 25° row is the first to tell the leeward minimum apart:
    // the windward face alone gives 95/200 = 0.475 → 0.48, while at 24.3° both ways round to 0.5.
    const struct {
        const char* pitch;
        const char* cf2;
        const char* term;
        const char* cf1;
        const char* w2;
    } cases[] = {
        {"0", "1", "0", "1.7", "739.8"},
        {"10", "1", "0", "1.7", "739.8"},
        // 0.825 (15°) rounds up; −0.245 (17°) is cut toward zero.
        {"15", "0.83", "-0.17", "1.53", "614"},
        {"17", "0.76", "-0.24", "1.46", "562.2"},
        {"20", "0.65", "-0.35", "1.35", "480.9"},
        {"24", "0.51", "-0.49", "1.21", "377.3"},
        // 0.4995 by the windward face alone.
        {"24.3", "0.5", "-0.5", "1.2", "369.9"},
        {"25", "0.5", "-0.5", "1.2", "369.9"},
        {"30", "0.5", "-0.5", "1.2", "369.9"},
        {"40", "0.5", "-0.5", "1.2", "369.9"},
        {"45", "0.5", "-0.5", "1.2", "369.9"},
        {"50", "0.5", "-0.5", "1.2", "369.9"},
    };
    // Entered once for all rows; only the pitch changes inside the loop, so q and kz2 stay at the
    // values the expected results are built on.
    enter({{"buildingHeight", "8"}, {"eavesHeight", "6"}});
    wind(WindBlock::kIndexCell).choose(2);
    for (const auto& c : cases) {
        wind("pitch").setText(c.pitch);
        ASSERT_TRUE(dialog().run("calc"));
        expect({{"cf2", c.cf2},
                {"cf2Copy", c.cf2},
                {"pitchTerm", c.term},
                {"cf1", c.cf1},
                {"cf1Copy", c.cf1},
                {"w2", c.w2}},
               std::string("pitch ") + c.pitch);
    }
    EXPECT_TRUE(ui.messages.empty());
}

// A light roof at 30°: 200 N/㎡, 173.2 normal to it, against q = 739.8. The windward face
// alone gave w2 = 221.9, a net uplift of 48.7 N/㎡; the leeward 0.5 gives 369.9 and 196.7.
// On a 100 cm spacing: ω = 200 × cos30° = 1.732 → 1.73, ω2 = 3.699 → 3.7, w2 = 1.97 N/cm
// (was 2.22 − 1.73 = 0.49), R2 = 1.97 × 181/(2 cos30°) = 205.87 → 205.9 (was 51.2).
TEST_F(WindTest, TheLeewardSuctionReachesTheEavesSpan) {
    // The page must be the current one before OK is pressed, because the dialog hands its result
    // to the page being shown. With the basic data page in front it writes nothing, as a later
    // test checks.
    program->showPage(PageId::Eaves);
    Page& eaves = program->page(PageId::Eaves);
    eaves.cell("species").choose(0);
    for (const auto& [name, value] : Texts{{"pitch", "30"},
                                           {"width", "4.5"},
                                           {"height", "6"},
                                           {"overhang", "60"},
                                           {"spacing", "100"},
                                           {"l1", "90"},
                                           {"l2", "91"},
                                           {"strutSpacing", "182"},
                                           {"roofWeight", "200"},
                                           {"girderJointCapacity", "3400"},
                                           {"purlinJointCapacity", "3400"},
                                           {"strutJointCapacity", "3400"}})
        eaves.cell(name).setText(value);
    eaves.run("wind");
    // The pitch is not typed into the dialog here, so it must already hold one: an empty pitch
    // would make calc fail. The Cf2 of 0.5 expected below fits the 30° of the eaves page.
    enter({{"buildingHeight", "8"}, {"eavesHeight", "6"}});
    wind(WindBlock::kIndexCell).choose(2);
    ASSERT_TRUE(dialog().run("calc"));
    expect({{"q", "739.8"}, {"cf2", "0.5"}, {"w1", "887.8"}, {"w2", "369.9"}}, "dialog");
    dialog().run("ok");
    // This cell is not among those filled above, so its text can be traced to the dialog's OK.
    EXPECT_EQ(eaves.cell("w2Pressure").text(), "369.9");
    ASSERT_TRUE(eaves.run("calc"));
    EXPECT_TRUE(ui.messages.empty());
    // The w2 cell of this page is the net line load in N/cm, 3.7 − 1.73 = 1.97, and not the
    // dialog's w2, which is a pressure and arrives here as w2Pressure.
    for (const auto& [name, value] :
         Texts{{"omega", "1.73"}, {"omega2", "3.7"}, {"w2", "1.97"}, {"purlinJointR", "205.9"}})
        EXPECT_EQ(eaves.cell(name).text(), value) << name;
}

// The rows pin the order in which calc works. Vo is copied before the heights are read, so voCopy
// shows 30 even when the building height is empty. Both the height and the pitch are read before H
// appears, and the category, Vo and the added term stop the calculation after it.
TEST_F(WindTest, FailuresStopWhereTheirCellIsRead) {
    const struct {
        const char* name;
        Texts inputs;
        const char* stop; // nullptr: no message
        Texts results;
    } cases[] = {
        {"empty building height",
         {{"buildingHeight", ""}},
         "建物の高さ：空欄",
         {{"meanHeight", ""}, {"voCopy", "30"}}},
        {"empty pitch", {{"pitch", ""}}, "屋根勾配：空欄", {{"meanHeight", ""}, {"voCopy", "30"}}},
        {"empty Vo: H shown, nothing after",
         {{"vo", ""}},
         "Vo：空欄",
         {{"meanHeight", "7"}, {"voCopy", ""}, {"er", "Er"}}},
        {"empty added term: nothing shown after H",
         {{"addedTerm", ""}},
         "Cf の加算値：空欄",
         {{"meanHeight", "7"}, {"q", ""}}},
        {"no category: H alone, no message",
         {{"roughnessText", ""}},
         nullptr,
         {{"meanHeight", "7"}, {"er", "Er"}}},
    };
    for (const auto& c : cases) {
        // Brings back the symbols, so an "Er" in the results proves that the cell was not written,
        // and restores the Vo and added term that an earlier row may have emptied.
        dialog().run("clear");
        enter({{"buildingHeight", "8"}, {"eavesHeight", "6"}, {"pitch", "20"}});
        wind(WindBlock::kIndexCell).choose(2);
        for (const auto& [name, value] : c.inputs) {
            // "roughnessText" is a marker of this table that stands for the category cell.
            // Emptying the text after a choice counts as having no category. The std::string makes
            // the comparison go by content, as name is a plain character pointer.
            if (std::string(name) == "roughnessText")
                wind(WindBlock::kIndexCell).setText(value);
            else
                wind(name).setText(value);
        }
        // Drops anything recorded so far, so the comparison below covers this calculation alone
        // and also catches a second message.
        ui.messages.clear();
        dialog().run("calc");
        EXPECT_EQ(ui.messages, c.stop ? std::vector<std::string>{std::string(kNotFilled) + "\n" + c.stop}
                                      : std::vector<std::string>{})
            << c.name;
        expect(c.results, c.name);
    }
}

TEST_F(WindTest, ClearGivesBackTheSymbolsAndKeepsThePitch) {
    // Vo and the added term differ from their defaults of 30 and 0.2, so a clear that skipped them
    // would be noticed.
    enter({{"buildingHeight", "8"},
           {"eavesHeight", "6"},
           {"pitch", "20"},
           {"z1", "5"},
           {"z2", "4"},
           {"vo", "34"},
           {"addedTerm", "0.3"}});
    wind(WindBlock::kIndexCell).choose(2);
    dialog().run("calc");
    dialog().run("clear");
    expect({{"buildingHeight", ""},
            {"eavesHeight", ""},
            {"z1", ""},
            {"z2", ""},
            {"vo", "30"},
            {"addedTerm", "0.2"},
            {"er", "Er"},
            {"gf", "Gf"},
            {"eCopy", "E"},
            {"voCopy", "Vo"},
            {"kz1Copy", "kz"},
            {"kz2Copy", "kz"},
            {"columnQ", "q"},
            {"eavesQ1", "q"},
            {"eavesQ2", "q"},
            {"cfCopy", "Cf"},
            {"cf1Copy", "cf1"},
            {"cf2Copy", "Cf2"},
            {"e", ""},
            {"meanHeight", ""},
            {"q", ""},
            {"kz1", ""},
            {"kz2", ""},
            {"cf", ""},
            {"w", ""},
            {"pitchTerm", ""},
            {"cf1", ""},
            {"w1", ""},
            {"cf2", ""},
            {"w2", ""},
            {"roughness", ""},
            {"pitch", "20"}},
           "after clear");
    EXPECT_EQ(wind(WindBlock::kIndexCell).index(), -1);
}

TEST_F(WindTest, StartsWithTheOperandSymbolsAndEmptyResults) {
    // Read without any calculation or clear before it. The list is not interchangeable with the
    // one after a clear: cf1Copy shows "Cf1" here and "cf1" there.
    expect({{"vo", "30"},
            {"addedTerm", "0.2"},
            {"er", "Er"},
            {"gf", "Gf"},
            {"eCopy", "E"},
            {"voCopy", "Vo"},
            {"kz1Copy", "kz"},
            {"cf1Copy", "Cf1"},
            {"cf2Copy", "Cf2"},
            {"cfCopy", "Cf"},
            {"columnQ", "q"},
            {"e", ""},
            {"q", ""},
            {"kz1", ""},
            {"cf", ""},
            {"w", ""},
            {"w1", ""},
            {"w2", ""}},
           "at start");
    EXPECT_EQ(wind(WindBlock::kIndexCell).index(), -1);
}

TEST_F(WindTest, OkOnAnotherPageWritesNothingAndCloses) {
    enter({{"buildingHeight", "8"}, {"eavesHeight", "6"}, {"pitch", "20"}});
    wind(WindBlock::kIndexCell).choose(2);
    // Gives the dialog finished results, so that OK writing nothing is due to the page in front
    // and not to empty cells.
    dialog().run("calc");
    program->showPage(PageId::BasicData);
    const std::string pitch = program->page(PageId::BasicData).cell("roofPitch").text();
    dialog().run("ok");
    EXPECT_EQ(ui.dialogsClosed, std::vector<std::string>{"kaze"});
    EXPECT_EQ(program->page(PageId::BasicData).cell("roofPitch").text(), pitch);
    // The closing is recorded once more although OK has already closed the dialog, hence two
    // entries.
    dialog().run("cancel");
    EXPECT_EQ(ui.dialogsClosed, (std::vector<std::string>{"kaze", "kaze"}));
}

TEST_F(WindTest, ComingBackToTheFrontTakesTheBasicPitchAgain) {
    program->page(PageId::BasicData).cell("roofPitch").setText("25");
    dialog().activated();
    EXPECT_EQ(wind("pitch").text(), "25");
    // A value unlike the basic pitch makes a renewed take-over visible: 31 must survive a second
    // activation and give way to 25 once the dialog has been deactivated in between.
    wind("pitch").setText("31");
    dialog().activated(); // still the active window: nothing taken
    EXPECT_EQ(wind("pitch").text(), "31");
    dialog().deactivated();
    dialog().activated();
    EXPECT_EQ(wind("pitch").text(), "25");
}

} // namespace
} // namespace ritora
