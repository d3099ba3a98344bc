// The column page: buckling, embedment and wind bending by hand, guarded stops, resets, the
// direct forces, new, the wind dialog's OK, sheet, data file and report.
#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "member_page_test.h"
#include "members/columns.h"
#include "members/wind.h"
#include "report/report.h"
#include "worked_inputs.h"

#include <gtest/gtest.h>

namespace ritora {
namespace {

using test::bytesOf;
using test::cp932Lines;
using Lines = std::vector<std::string>;
using Texts = std::vector<std::pair<const char*, const char*>>;

// Held as a std::string so that it can stand in a Lines value and be compared whole with the
// messages the scripted user interface has collected.
const std::string notFilled(kNotFilled);

const std::vector<std::string> kLimits = {"1/300,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/300,-,-",        "1/200,1/150,1/200", "1/200,1/150,1/200",
                                          "1/300,1/225,1/300"};

class ColumnTest : public test::MemberPageTest {
protected:
    ColumnTest() : MemberPageTest(PageId::Columns, kLimits) {
        // The sill table is written before startProgram so that the program under test starts with
        // these two rows. Row 0 gives Fcv 780 and row 1 gives 600, the values the lookup test
        // expects in "fcv" after choosing index 0 or 1.
        writeLines(folder.data("dodai.txt"), {"ひのき,780,", "べいつが,600,"});
        program = startProgram();
    }

    // A 12 × 12 すぎ column, 300 long, on a ひのき sill with a 3 × 9 tenon, under a 30° roof.
    void enterColumn() {
        cell("species").choose(0);
        cell("sillSpecies").choose(0);
        using namespace worked;
        for (const auto& [name, value] : joined({kColumnSize,
                                                 kColumnLoads,
                                                 {{"windPressure", "665.8"}},
                                                 kColumnAreas,
                                                 {{"location", "1階 X2Y3"}}}))
            set(name, value);
    }

    // Compares what the cells show, not numbers, so "120" and "120.0" would differ and rounding is
    // part of each expectation. The context names the table case, which a failure inside a loop
    // would otherwise hide.
    void expectTexts(const Texts& expected, const std::string& context = {}) {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(text(name), value) << context << ": " << name;
    }
};

// Takes the text pane from the column's title line on, leaving out the common opening. The title
// includes the location typed by enterColumn, so a test that changes "location" cannot use this
// helper as it is.
Lines sheetBody(Program& program) {
    return test::paneFrom(program, "○柱：1階 X2Y3");
}

// By hand: Z = 12 × 12²/6 = 288, I = 12 × 12³/12 = 1728, A = 144, Ae = 144 − 3 × 9 = 117,
// i = √12 = 3.46 → 3.5, λ = 300/3.5 = 85.71 → 85.7, Fk = (1.3 − 0.857) × 1770 = 784.11 → 784.1;
// T_RL = 600/cos30° + 300 = 992.82 → 992.8, T_RSS = 1592.8, T_RSL = 1412.8, T_FB = 2500,
// T_FH = 1800, T_W = 850; N_RL = 992.8 × 3.3 = 3276.24 → 3276.2, N_RSS = 5256.2,
// N_RSL = 4662.2, N_FB = 8250, N_FH = 5940, N_W = 850 × 5.46 = 4641,
// q_w = 665.8 × 1.82/100 = 12.118 → 12.1;
// Lfk = 784.1 × 1.1/3 = 287.50 → 287.5, SSfk = 418.19 → 418.2, SLfk = 373.75 → 373.8,
// Sfk = 522.73 → 522.7, Sfb = 2220 × 2/3 = 1480; Lfcv = 780 × 1.1/3 = 286, SSfcv = 416,
// SLfcv = 371.8, Sfcv = 520;
// LN = 3276.2 + 8250 + 4641 = 16167.2, SSN = 18147.2, SLN = 17553.2,
// the snow force N_RSS − N_RL = 1980: SN = 0.35 × 1980 + 16167.2 + 1500 = 18360.2,
// N = 16860.2; M = 300² × 12.1/8 = 136125;
// σk: 16167.2/144 = 112.27 → 112.3, 112.3/287.5 = 39.06 → 39.1 %; 126.02 → 126, 30.1 %;
// 121.90 → 121.9, 32.6 %; 127.50 → 127.5, 24.4 %;
// v = 16860.2/(522.7 × 144) + 136125/(1480 × 288) = 0.2240 + 0.3194 = 0.543 → 0.5, 50 %;
// embedment 117 × 286 = 33462, 16167.2/33462 = 48.3 %; 48672, 37.3 %; 43500.6, 40.4 %;
// 60840, 18360.2/60840 = 30.2 %.
const Texts kWorkedResults = {
    {"fb", "2220"},
    {"fc", "1770"},
    {"e", "700000"},
    {"fcv", "780"},
    {"z", "288"},
    {"i", "1728"},
    {"a", "144"},
    {"ae", "117"},
    {"gyration", "3.5"},
    {"lambda", "85.7"},
    {"fk", "784.1"},
    {"longPitch", "30"},
    {"longUnit", "992.8"},
    {"snowShortUnit", "1592.8"},
    {"snowLongUnit", "1412.8"},
    {"bendFloorTotal", "2500"},
    {"horizFloorTotal", "1800"},
    {"wallTotal", "850"},
    {"nRoofLong", "3276.2"},
    {"nRoofSnowShort", "5256.2"},
    {"nRoofSnowLong", "4662.2"},
    {"nFloorBend", "8250"},
    {"nFloorHoriz", "5940"},
    {"nWall", "4641"},
    {"qw", "12.1"},
    {"fkLong", "784.1"},
    {"lfk", "287.5"},
    {"ssfk", "418.2"},
    {"slfk", "373.8"},
    {"sfk", "522.7"},
    {"fbCopy", "2220"},
    {"sfb", "1480"},
    {"lfcv", "286"},
    {"ssfcv", "416"},
    {"slfcv", "371.8"},
    {"sfcv", "520"},
    {"bkLongN", "16167.2"},
    {"bkLongA", "144"},
    {"bkLongSigma", "112.3"},
    {"bkLongSign", "≦"},
    {"bkLongAllow", "287.5"},
    {"bkLongVerdict", "39.1%"},
    {"bkLongEmbSign", "≦"},
    {"bkLongCap", "33462"},
    {"bkLongEmbVerdict", "48.3%"},
    {"bkSnowShortN", "18147.2"},
    {"bkSnowShortSigma", "126"},
    {"bkSnowShortVerdict", "30.1%"},
    {"bkSnowShortCap", "48672"},
    {"bkSnowShortEmbVerdict", "37.3%"},
    {"bkSnowLongN", "17553.2"},
    {"bkSnowLongSigma", "121.9"},
    {"bkSnowLongAllow", "373.8"},
    {"bkSnowLongVerdict", "32.6%"},
    {"bkSnowLongCap", "43500.6"},
    {"bkSnowLongEmbVerdict", "40.4%"},
    {"bkHorizN", "18360.2"},
    {"bkHorizSigma", "127.5"},
    {"bkHorizAllow", "522.7"},
    {"bkHorizVerdict", "24.4%"},
    {"bkHorizCap", "60840"},
    {"bkHorizEmbVerdict", "30.2%"},
    {"windN", "16860.2"},
    {"windA", "144"},
    {"windSfk", "522.7"},
    {"windM", "136125"},
    {"windZ", "288"},
    {"windSfb", "1480"},
    {"windV", "0.5"},
    {"windSign", "≦"},
    {"windVerdict", "50%"},
};

TEST_F(ColumnTest, WorkedColumnByHand) {
    enterColumn();
    page().run("calc");
    EXPECT_TRUE(ui.messages.empty());
    expectTexts(kWorkedResults, "worked column");
    auto& column = dynamic_cast<ColumnPage&>(page());
    // Exact equality of doubles is intended. The page hands out the rounded values, 3276.2 for
    // 3276.24 and 12.1 for 12.118, so other code that uses them agrees with what the cells show.
    EXPECT_EQ(column.forceRoofLong(), 3276.2);
    EXPECT_EQ(column.windLoad(), 12.1);
    for (Cell* v : page().verdictCells())
        EXPECT_EQ(v->fontColour(), colour::blue) << v->name();
}

// Walks λ across the limits 30 and 100, where the formula for Fk changes. With i = 3.5, a length
// of 105 gives exactly 30 and 350 gives exactly 100. The formulas meet at both limits, so the
// cases just beyond them tell the branches apart: at 100.1 the middle formula would give 0.299 ×
// 1770 = 529.2, not 529.9.
TEST_F(ColumnTest, SectionAndBucklingStrengthByLength) {
    const struct {
        const char* name;
        const char* lk;
        Texts results;
    } cases[] = {
        {"λ = 80",
         "280",
         {{"z", "288"}, {"i", "1728"}, {"a", "144"}, {"gyration", "3.5"}, {"lambda", "80"}, {"fk", "885"}}},
        {"λ = 30 takes Fc", "105", {{"lambda", "30"}, {"fk", "1770"}}},
        {"λ = 30.1: 0.999 Fc", "105.35", {{"lambda", "30.1"}, {"fk", "1768.2"}}},
        {"λ = 100: 0.3 Fc", "350", {{"lambda", "100"}, {"fk", "531"}}},
        // 3000 × 1770/100.1² = 529.94
        {"λ = 100.1: 3000 Fc/λ²", "350.35", {{"lambda", "100.1"}, {"fk", "529.9"}}},
    };
    // Entered once, since the cases differ in length alone. Each run has to overwrite the results
    // of the one before, so a branch that failed to write "fk" would show up as the previous
    // case's value.
    enterColumn();
    for (const auto& c : cases) {
        set("lk", c.lk);
        page().run("calc");
        expectTexts(c.results, c.name);
    }
}

// I, i and λ are about the weak axis whichever side is typed first; Z stays as typed. By hand,
// 10.5 and 12 at Lk = 280: I = 12 × 10.5³/12 = 1157.625 → 1157.6, A = 126,
// i = √(1157.6/126) = 3.031 → 3, λ = 280/3 = 93.33 → 93.3, Fk = (1.3 − 0.933) × 1770 = 649.59
// → 649.6; Z = 10.5 × 12²/6 = 252 or 12 × 10.5²/6 = 220.5. A square column: I = 1728, λ = 80.
TEST_F(ColumnTest, BucklingIsAboutTheWeakAxis) {
    const struct {
        const char* depth;
        const char* width;
        const char* z;
        const char* i;
        const char* gyration;
        const char* lambda;
        const char* fk;
        const char* iLine;
    } cases[] = {
        {"10.5", "12.0", "252", "1157.6", "3", "93.3", "649.6", "I=12.0×10.5^3/12=1157.6cm4"},
        {"12.0", "10.5", "220.5", "1157.6", "3", "93.3", "649.6", "I=12.0×10.5^3/12=1157.6cm4"},
        {"12.0", "12.0", "288", "1728", "3.5", "80", "885", "I=12.0×12.0^3/12=1728cm4"},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.depth) + " × " + c.width;
        program = startProgram();
        enterColumn();
        setAll({{"depth", c.depth}, {"width", c.width}, {"lk", "280"}});
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{}) << name;
        expectTexts({{"z", c.z},
                     {"windZ", c.z},
                     {"i", c.i},
                     {"gyration", c.gyration},
                     {"lambda", c.lambda},
                     {"fk", c.fk}},
                    name);
        page().run("write");
        const Lines body = sheetBody(*program);
        EXPECT_EQ(std::count(body.begin(), body.end(), "  " + std::string(c.iLine)), 1) << name;
        const auto r = page().composeReport();
        ASSERT_TRUE(r);
        const std::map<std::string, std::string> p(r->parameters.begin(), r->parameters.end());
        EXPECT_EQ(p.at("oi8"), c.iLine) << name;
    }
}

// 令43条6項: λ above 150 stops the check after λ is shown. By hand, 10.5 × 12 (i = 3):
// Lk = 450 gives λ = 150 and Fk = 3000 × 1770/150² = 236; Lk = 450.3 gives 150.1. A 9 × 9:
// I = 546.75 → 546.8, i = √(546.8/81) = 2.598 → 2.6, λ = 400/2.6 = 153.85 → 153.8.
TEST_F(ColumnTest, SlendernessAbove150StopsTheCheck) {
    const struct {
        const char* depth;
        const char* width;
        const char* lk;
        const char* lambda;
        const char* message; // nullptr: the check runs to its end
        const char* fk;
    } cases[] = {
        {"10.5", "12.0", "450", "150", nullptr, "236"},
        {"10.5", "12.0", "450.3", "150.1", "有効細長比λ=150.1が150を超えています（令43条6項）", ""},
        {"9.0", "9.0", "400", "153.8", "有効細長比λ=153.8が150を超えています（令43条6項）", ""},
    };
    for (const auto& c : cases) {
        program = startProgram();
        ui.messages.clear();
        enterColumn();
        setAll({{"depth", c.depth}, {"width", c.width}, {"lk", c.lk}});
        page().run("calc");
        EXPECT_EQ(ui.messages, c.message ? Lines{c.message} : Lines{}) << c.lk;
        expectTexts({{"lambda", c.lambda}, {"fk", c.fk}}, c.lk);
        // Nothing after λ is computed by a stopped check.
        EXPECT_EQ(text("bkLongN"), c.message ? "LN" : "16167.2") << c.lk;
    }
}

TEST_F(ColumnTest, UnjudgedLinesShowTheirSymbols) {
    const struct {
        const char* name;
        const char* cell;
        const char* value;
        Texts results;
    } cases[] = {
        // With no roof area N_RL = 0: LN = 8250 + 4641 = 12891.
        {"empty roof area: snow lines",
         "roofArea",
         "",
         {{"bkSnowShortN", "SSN"},
          {"bkSnowShortA", "A"},
          {"bkSnowShortSigma", "SSσk"},
          {"bkSnowShortSign", "－"},
          {"bkSnowShortAllow", "SSfk"},
          {"bkSnowShortVerdict", "判定"},
          {"bkSnowShortEmbSign", "－"},
          {"bkSnowShortCap", "SSσc"},
          {"bkSnowShortEmbVerdict", "判定"},
          {"bkSnowLongN", "SLN"},
          {"bkSnowLongSigma", "SLσk"},
          {"bkSnowLongSign", "－"},
          {"bkSnowLongCap", "SLσc"},
          {"bkLongN", "12891"},
          {"windV", "0.5"}}},
        {"roof area 0: snow lines",
         "roofArea",
         "0",
         {{"bkSnowLongAllow", "SLfk"}, {"bkSnowLongEmbSign", "－"}}},
        {"wind width 0: wind line",
         "windWidth",
         "0",
         {{"windN", "N"},
          {"windA", "A"},
          {"windSfk", "Sfk"},
          {"windM", "M"},
          {"windZ", "Z"},
          {"windSfb", "Sfb"},
          {"windV", "－"},
          {"windSign", "－"},
          {"windVerdict", "判定"},
          {"qw", "0"},
          {"bkSnowShortN", "18147.2"}}},
        {"empty wind width: wind line", "windWidth", "", {{"windM", "M"}, {"windVerdict", "判定"}}},
    };
    for (const auto& c : cases) {
        enterColumn();
        set(c.cell, c.value);
        page().run("calc");
        expectTexts(c.results, c.name);
        // The lines reset to their symbols judged nothing: the answer leaves them out.
        const auto run = page().verdictsThatRun();
        EXPECT_EQ(run.size(), std::string(c.cell) == "roofArea" ? 5u : 8u) << c.name;
        for (const Cell* verdict : run)
            EXPECT_NE(verdict->text(), "判定") << c.name << ": " << verdict->name();
    }
}

TEST_F(ColumnTest, DirectForcesReplaceTheAreas) {
    enterColumn();
    cell("direct").setChecked(true);
    EXPECT_TRUE(cell("nRoofLong").enabled());
    EXPECT_FALSE(cell("longRoof").enabled());
    EXPECT_FALSE(cell("roofArea").enabled());
    EXPECT_FALSE(cell("longPitch").enabled());
    EXPECT_TRUE(cell("nh").enabled());
    const Texts forces = {{"nRoofLong", "10000"},
                          {"nRoofSnowShort", "12000"},
                          {"nRoofSnowLong", "11000"},
                          {"nFloorBend", "5000"},
                          {"nFloorHoriz", "4000"},
                          {"nWall", "2000"},
                          {"qw", "10"}};
    for (const auto& [name, value] : forces)
        set(name, value);
    set("roofArea", "");
    set("windWidth", "0");
    page().run("calc");
    // LN = 17000 whatever the areas say; the snow and wind lines hold results, with the snow
    // force 12000 − 10000: SN = 0.35 × 2000 + 17000 + 1500.
    expectTexts({{"bkLongN", "17000"},
                 {"bkSnowShortN", "19000"},
                 {"bkHorizN", "19200"},
                 {"windN", "17700"},
                 {"windM", "112500"},
                 {"longUnit", ""},
                 {"bkSnowLongSigma", "125"}},
                "direct");
    cell("direct").setChecked(false);
    EXPECT_FALSE(cell("nRoofLong").enabled());
    EXPECT_TRUE(cell("longRoof").enabled());
}

// The snow term of SN and of the wind line is 0.35 × (N_RSS − N_RL), a force, never below 0;
// the sheet's lines add up as printed. N_FB = 5000, N_W = 2000, Nh = 1500.
TEST_F(ColumnTest, SnowTermIsTheRoofSnowForce) {
    const struct {
        const char* name;
        const char* roofLong;
        const char* roofSnowShort;
        const char* sn;
        const char* n;
        const char* snLine;
        const char* nLine;
    } cases[] = {
        {"snow force 2000: 700 added", "10000", "12000", "19200", "17700",
         "・水平力作用：SN=10000+5000+2000+2000×0.35+1500=19200N",
         "・風圧力作用：N=10000+5000+2000+2000×0.35=17700N"},
        // 1234.5 − 1000.2 = 234.3, 0.35 × 234.3 = 82.005: 8000.2 + 82.005 + 1500 = 9582.205.
        {"snow force with decimals", "1000.2", "1234.5", "9582.2", "8082.2",
         "・水平力作用：SN=1000.2+5000+2000+234.3×0.35+1500=9582.2N",
         "・風圧力作用：N=1000.2+5000+2000+234.3×0.35=8082.2N"},
        {"short-term below long-term: no snow force", "10000", "9000", "18500", "17000",
         "・水平力作用：SN=10000+5000+2000+0×0.35+1500=18500N",
         "・風圧力作用：N=10000+5000+2000+0×0.35=17000N"},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterColumn();
        cell("direct").setChecked(true);
        // The snow load per ㎡ takes no part in the direct forces' check.
        set("snowShortSnow", "");
        for (const auto& [name, value] : Texts{{"nRoofLong", c.roofLong},
                                               {"nRoofSnowShort", c.roofSnowShort},
                                               {"nRoofSnowLong", "0"},
                                               {"nFloorBend", "5000"},
                                               {"nFloorHoriz", "0"},
                                               {"nWall", "2000"},
                                               {"qw", "0"}})
            set(name, value);
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts({{"bkHorizN", c.sn}, {"windN", c.n}}, c.name);
        page().run("write");
        const Lines body = sheetBody(*program);
        EXPECT_EQ(std::count(body.begin(), body.end(), c.snLine), 1) << c.name;
        EXPECT_EQ(std::count(body.begin(), body.end(), c.nLine), 1) << c.name;
        const auto r = page().composeReport();
        ASSERT_TRUE(r);
        const std::map<std::string, std::string> p(r->parameters.begin(), r->parameters.end());
        EXPECT_EQ(p.at("oi27"), c.snLine) << c.name;
        EXPECT_EQ(p.at("oi28"), c.nLine) << c.name;
    }
}

// The boundary of the embedment check. All other forces are 0, so LN equals the capacity 117 × 286
// = 33462 to the last digit. A load equal to the capacity fails: the sign turns to ＞ and the
// verdict to red, although the ratio reads 100%.
TEST_F(ColumnTest, EmbedmentOfExactlyTheCapacityIsRed) {
    enterColumn();
    cell("direct").setChecked(true);
    for (const auto& [name, value] : Texts{{"nRoofLong", "33462"},
                                           {"nRoofSnowShort", "0"},
                                           {"nRoofSnowLong", "0"},
                                           {"nFloorBend", "0"},
                                           {"nFloorHoriz", "0"},
                                           {"nWall", "0"},
                                           {"qw", "0"}})
        set(name, value);
    page().run("calc");
    expectTexts({{"bkLongCap", "33462"}, {"bkLongEmbSign", "＞"}, {"bkLongEmbVerdict", "100%"}});
    EXPECT_EQ(cell("bkLongEmbVerdict").fontColour(), colour::red);
}

TEST_F(ColumnTest, WindBendingOverTheLimitIsRed) {
    enterColumn();
    // q_w = 665.8 × 5.46/100 = 36.35 → 36.4, M = 90000 × 36.4/8 = 409500,
    // v = 0.2176 + 409500/426240 = 1.178 → 1.2, 120 %.
    set("windWidth", "5.46");
    // The verdict is taken from v after rounding: 1.178 becomes 1.2 and then 120%, not 118%. The
    // worked column shows the same, with 0.537 giving 0.5 and 50%.
    page().run("calc");
    expectTexts(
        {{"qw", "36.4"}, {"windM", "409500"}, {"windV", "1.2"}, {"windSign", "＞"}, {"windVerdict", "120%"}});
    EXPECT_EQ(cell("windVerdict").fontColour(), colour::red);
}

TEST_F(ColumnTest, GuardedStopsKeepWhatWasWrittenAndStillReset) {
    const struct {
        const char* name;
        const char* cell;
        const char* stop;
        Texts results;
    } cases[] = {
        {"empty buckling length: λ not reached",
         "lk",
         "座屈長さ：空欄",
         {{"gyration", "3.5"}, {"lambda", ""}, {"fk", ""}}},
        {"empty tenon: nothing after A",
         "tenonDepth",
         "ホゾ タテ：空欄",
         {{"a", "144"}, {"ae", ""}, {"gyration", ""}}},
        {"empty Fc", "fc", "Fc：空欄", {{"lambda", "85.7"}, {"fk", ""}}},
        {"empty roof load",
         "longRoof",
         "長期 屋根荷重：空欄",
         {{"fk", "784.1"}, {"longUnit", ""}, {"nRoofLong", ""}}},
        {"empty snow load of the short-term row",
         "snowShortSnow",
         "雪短期 積雪荷重：空欄",
         {{"longUnit", "992.8"}, {"snowShortUnit", ""}}},
        {"empty Fcv: the forces shown, no fcv",
         "fcv",
         "Fcv：空欄",
         {{"sfb", "1480"}, {"lfcv", ""}, {"bkLongN", "LN"}}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterColumn();
        set(c.cell, "");
        set("roofArea", "");
        ui.messages.clear();
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{test::stopped(c.stop)}) << c.name;
        expectTexts(c.results, c.name);
        // The reset after the block runs whether it failed or not.
        EXPECT_EQ(text("bkSnowShortSign"), "－") << c.name;
    }
}

// The page pitch is copied to the three load rows as soon as it changes, without a calculation. An
// empty pitch is not copied, so clearing the field leaves the rows at 21.8 instead of wiping them.
TEST_F(ColumnTest, PitchCopiesAndLookups) {
    set("pitch", "21.8");
    expectTexts({{"longPitch", "21.8"}, {"snowShortPitch", "21.8"}, {"snowLongPitch", "21.8"}});
    set("pitch", "");
    EXPECT_EQ(text("longPitch"), "21.8");
    // Choosing another entry replaces the strengths at once, 2220 by 2670 for "fb" and likewise
    // for "fc" and "e". The sill list does the same for "fcv".
    cell("species").choose(1);
    expectTexts({{"fb", "2670"}, {"fc", "2070"}, {"e", "900000"}});
    cell("sillSpecies").choose(1);
    EXPECT_EQ(text("fcv"), "600");
}

TEST_F(ColumnTest, NewKeepsTheMaterialsAndLoadsAndGivesBackTheSymbols) {
    enterColumn();
    cell("direct").setChecked(true);
    cell("direct").setChecked(false);
    set("depth", "10.5");
    page().run("calc");
    ui.answers = {true};
    page().run("new");
    expectTexts({{"species", "すぎ　無等級材"},
                 {"fb", "2220"},
                 {"fc", "1770"},
                 {"pitch", "30"},
                 {"fcv", "780"},
                 {"longRoof", "600"},
                 {"wallInner", "300"},
                 {"longPitch", "30"},
                 {"depth", "12.0"},
                 {"width", "12.0"},
                 {"lk", ""},
                 {"tenonDepth", ""},
                 {"z", ""},
                 {"fk", ""},
                 {"longUnit", ""},
                 {"windPressure", ""},
                 {"roofArea", ""},
                 {"nh", ""},
                 {"nRoofLong", ""},
                 {"location", ""},
                 {"fkLong", "Fk"},
                 {"fbCopy", "Fb"},
                 {"lfk", ""},
                 {"lfcv", ""},
                 {"bkLongN", "LN"},
                 {"bkLongSigma", "Lσk"},
                 {"bkLongAllow", "Lfk"},
                 {"bkLongSign", ""},
                 {"bkLongVerdict", "判定"},
                 {"bkLongCap", "Lσc"},
                 {"windN", "N"},
                 {"windM", "M"},
                 {"windV", ""},
                 {"windSign", ""},
                 {"windVerdict", "判定"}});
    EXPECT_FALSE(cell("direct").checked());
    EXPECT_FALSE(cell("nRoofLong").enabled());
    EXPECT_EQ(cell("bkLongVerdict").fontColour(), colour::blue);
}

TEST_F(ColumnTest, WindDialogOkWritesWOnTheColumnPageOnly) {
    auto& wind = dynamic_cast<WindDialog&>(*program->form("kaze"));
    set("pitch", "25");
    // Opening the dialog carries the page's pitch into it, hence the 25 below. The dialog also
    // adapts its cells to the calling page: here "z1" is visible and "w2" is not.
    page().run("wind");
    EXPECT_EQ(ui.dialogsShown, Lines{"kaze"});
    EXPECT_EQ(wind.cell("pitch").text(), "25");
    EXPECT_TRUE(wind.cell("z1").visible());
    EXPECT_FALSE(wind.cell("w2").visible());
    for (const auto& [name, value] : Texts{{"buildingHeight", "8"}, {"eavesHeight", "6"}, {"z1", "5"}})
        wind.cell(name).setText(value);
    wind.cell(WindBlock::kIndexCell).choose(2);
    wind.run("calc");
    wind.run("ok");
    EXPECT_EQ(text("windPressure"), "665.8");
    EXPECT_EQ(ui.dialogsClosed, Lines{"kaze"});
    set("windPressure", "");
    // The dialog still holds its result of 665.8, so an OK that did not look at the page on show
    // would write it into the column's emptied cell again. With the joist page on show the cell
    // has to stay empty.
    program->showPage(PageId::Joists);
    wind.run("ok");
    EXPECT_EQ(text("windPressure"), "");
}

TEST_F(ColumnTest, SheetVariants) {
    enterColumn();
    set("roofArea", "0");
    set("windWidth", "");
    set("lk", "84");
    page().run("calc");
    page().run("write");
    Lines body = sheetBody(*program);
    // N_RL = N_RSS = 0, no snow force: SN = 12891 + 1500 = 14391, 14391/60840 = 23.65 → 23.7 %.
    // λ = 24 writes no Fk line; the unjudged snow pairs and wind lines are left out.
    EXPECT_EQ(std::count(body.begin(), body.end(), "  λ=84/3.5=24"), 1);
    EXPECT_EQ(
        std::count_if(body.begin(), body.end(), [](const std::string& l) { return l.starts_with("  Fk="); }),
        0);
    EXPECT_EQ(body.back(), "　　　　　   めりこみ 14391≦60840→23.7%");
    EXPECT_EQ(std::count_if(body.begin(), body.end(),
                            [](const std::string& l) { return l.starts_with("・積雪時短期：SSN/A"); }),
              0);

    ui.answers.push_back(true);
    program->textPane().clear();
    cell("direct").setChecked(true);
    set("lk", "360");
    page().run("calc");
    page().run("write");
    body = sheetBody(*program);
    const Lines loads(body.begin() + 16, body.begin() + 22);
    EXPECT_EQ(loads,
              (Lines{" 荷重", "  屋根:長期 0N、積雪短期 0N、積雪長期 0N", "  床:曲げ用 8250N、水平時用 5940N",
                     "  壁: 4641N", "  水平時軸力: 1500N、風圧力 0N/cm", ""}));
    // λ = 360/3.5 = 102.86 → 102.9, Fk = 3000 × 1770/102.9² = 501.49 → 501.5.
    EXPECT_EQ(body[14], "  Fk=1770×3000/(√102.9)=501.5N/c㎡");
}

// An empty Nh is no horizontal force: SN = 16167.2 + 1980 × 0.35 = 16860.2, and every line
// that names Nh prints 0, as the calculation took it.
TEST_F(ColumnTest, AnEmptyHorizontalForcePrintsAsZero) {
    enterColumn();
    set("nh", "");
    page().run("calc");
    EXPECT_EQ(text("bkHorizN"), "16860.2");
    page().run("write");
    const Lines body = sheetBody(*program);
    const std::string sn = "・水平力作用：SN=3276.2+8250+4641+1980×0.35+0=16860.2N";
    for (const std::string& line : {std::string("  水平時軸力(1.82m): 0N、  風圧力 665.8N/㎡"), sn})
        EXPECT_EQ(std::count(body.begin(), body.end(), line), 1) << line;
    const auto r = page().composeReport();
    ASSERT_TRUE(r);
    const std::map<std::string, std::string> p(r->parameters.begin(), r->parameters.end());
    EXPECT_EQ(p.at("oi22"), "水平時軸力(1.82m): 0N、  風圧力 665.8N/㎡");
    EXPECT_EQ(p.at("oi27"), sn);

    cell("direct").setChecked(true);
    page().run("calc");
    page().run("write");
    const Lines direct = sheetBody(*program);
    EXPECT_EQ(std::count(direct.begin(), direct.end(), "  水平時軸力: 0N、風圧力 12.1N/cm"), 1);
    const auto d = page().composeReport();
    const std::map<std::string, std::string> q(d->parameters.begin(), d->parameters.end());
    EXPECT_EQ(q.at("oi22"), "水平時軸力: 0N、風圧力 12.1N/cm");
}

// The worked column's sheet itself is its golden case's.
TEST_F(ColumnTest, SheetBeforeACalculationIsThatOfTheCalculation) {
    enterColumn();
    page().run("write");
    const Lines first = sheetBody(*program);
    EXPECT_EQ(ui.messages, Lines{});
    program->textPane().setTextByUser("");
    ASSERT_TRUE(page().run("calc"));
    page().run("write");
    EXPECT_EQ(first, sheetBody(*program));
    EXPECT_EQ(std::count(first.begin(), first.end(), "・長期：LN/A=16167.2/144=112.3N/c㎡≦287.5N/c㎡→39.1%"),
              1);
}

TEST_F(ColumnTest, DataFileHoldsTheDialogAndReadsBackByteForByte) {
    enterColumn();
    page().run("calc");
    auto& wind = *program->form("kaze");
    wind.cell("buildingHeight").setText("8");
    wind.cell(WindBlock::kIndexCell).choose(2);
    const auto path = folder.path() / "c1.hsr";
    ASSERT_TRUE(program->writeMemberFile(path.string()));
    const std::string bytes = bytesOf(path);
    const Lines lines = [&] {
        Lines out;
        std::string l;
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
    }();
    ASSERT_EQ(lines.size(), 150u);
    const struct {
        std::size_t line;
        const char* text;
    } expected[] = {
        {1, "すぎ　無等級材"},
        {5, "12.0"},
        {8, "30"},
        {9, "ひのき"},
        {13, "288"},
        {19, "784.1"},
        {20, "600"},
        {21, "30"},
        {23, "992.8"},
        {28, "1592.8"},
        {33, "1412.8"},
        {36, "2500"},
        {43, "850"},
        {44, "665.8"},
        {48, "1.82"},
        {49, "1500"},
        {50, "784.1"},
        {51, "287.5"},
        {58, "2220"},
        {59, "1480"},
        {60, "286,416,371.8,520,33462,48672,43500.6,60840"},
        {61, "16167.2"},
        {66, "39.1%"},
        {67, "48.3%"},
        {89, "16860.2"},
        {95, "0.5"},
        {97, "50%"},
        {98, "≦"},
        {102, "1階 X2Y3"},
        {103, "False"},
        {104, "3276.2"},
        {110, "12.1"},
        {111, "16711680"},
        {118, "16711680"},
        {119, "8"},
        {122, "2"},
        {123, "30"},
        {150, ""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(lines.at(e.line - 1), e.text) << "line " << e.line;

    // Read into a fresh program: every cell as written, the dialog's too, and the same bytes.
    program = startProgram();
    ASSERT_TRUE(program->readMemberFile(path.string()));
    EXPECT_EQ(text("bkHorizEmbVerdict"), "30.2%");
    EXPECT_EQ(program->form("kaze")->cell(WindBlock::kIndexCell).index(), 2);
    const auto again = folder.path() / "c2.hsr";
    ASSERT_TRUE(program->writeMemberFile(again.string()));
    EXPECT_EQ(bytesOf(again), bytes);

    // A file with no category leaves the list showing nothing, whatever it showed before.
    Cell& category = program->form("kaze")->cell(WindBlock::kIndexCell);
    program->form("kaze")->run("clear");
    const auto none = folder.path() / "c3.hsr";
    ASSERT_TRUE(program->writeMemberFile(none.string()));
    category.choose(1);
    ASSERT_TRUE(program->readMemberFile(none.string()));
    EXPECT_EQ(category.index(), -1);
    EXPECT_EQ(category.text(), "");
}

TEST_F(ColumnTest, ReportComposesTheWorkedColumn) {
    enterColumn();
    page().run("calc");
    const auto r = page().composeReport();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->report, "report9");
    ASSERT_EQ(r->parameters.size(), 47u);
    const std::map<std::string, std::string> p(r->parameters.begin(), r->parameters.end());
    EXPECT_EQ(p.at("oi1"), "○柱：1階 X2Y3");
    EXPECT_EQ(p.at("oi13"), "Fk=1770×(1.3-0.01×85.7)=784.1N/c㎡");
    EXPECT_EQ(p.at("oi14"), "屋根(3.3㎡)");
    EXPECT_EQ(p.at("oi15"), "・長期 600/cos30°+300=992.8N/㎡");
    EXPECT_EQ(p.at("oi22"), "水平時軸力(1.82m): 1500N、  風圧力 665.8N/㎡");
    EXPECT_EQ(p.at("oi27"), "・水平力作用：SN=3276.2+8250+4641+1980×0.35+1500=18360.2N");
    EXPECT_EQ(p.at("oi28"), "・風圧力作用：N=3276.2+8250+4641+1980×0.35=16860.2N");
    EXPECT_EQ(p.at("oi37"), "・水平荷重時めりこみ：Sfcv=2/3×780=520N/c㎡");
    EXPECT_EQ(p.at("oi39"), "めりこみ 16167.2≦33462→48.3%");
    EXPECT_EQ(p.at("oi40"), "・積雪時短期：SSN/A=18147.2/144=126N/c㎡≦418.2N/c㎡→30.1%");
    EXPECT_EQ(p.at("oi47"), "16860.2/(144×522.7)+136125/(288×1480)=0.5≦1→50%");

    cell("direct").setChecked(true);
    set("roofArea", "");
    const auto d = page().composeReport();
    const std::map<std::string, std::string> q(d->parameters.begin(), d->parameters.end());
    EXPECT_EQ(q.at("oi14"), "屋根");
    EXPECT_EQ(q.at("oi15"), "長期 3276.2N");
    EXPECT_EQ(q.at("oi21"), "壁: 4641N");
    EXPECT_EQ(q.at("oi22"), "水平時軸力: 1500N、風圧力 12.1N/cm");
    EXPECT_FALSE(q.at("oi40").empty());

    cell("direct").setChecked(false);
    const auto e = page().composeReport();
    const std::map<std::string, std::string> s(e->parameters.begin(), e->parameters.end());
    EXPECT_EQ(s.at("oi40"), "");
    EXPECT_EQ(s.at("oi43"), "");
    EXPECT_FALSE(s.at("oi44").empty());
}

} // namespace
} // namespace ritora
