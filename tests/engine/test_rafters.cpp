// The rafter page: its check and the eaves tip's, reactions, new, sheet, data file and report.
#include "app/colour.h"
#include "members/rafters.h"
#include "report/report.h"
#include "roof_member_test.h"

namespace ritora {
namespace {

using namespace test;

class RafterTest : public RoofMemberTest {
protected:
    RafterTest() : RoofMemberTest(PageId::Rafters) {}

    // A 45 × 60 rafter, 2 m on plan at 21.8°, 455 centres, in a heavy-snow area.
    void enterWorkedExample() {
        cell("species").choose(0);
        setAll({{"width", "4.5"},
                {"height", "6"},
                {"length", "200"},
                {"spacing", "45.5"},
                {"pitch", "21.8"},
                {"longG", "500"},
                {"snowShortG", "500"},
                {"snowShortS", "600"},
                {"snowLongG", "500"},
                {"snowLongS", "420"},
                {"location", "屋根A"}});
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

TEST_F(RafterTest, WorkedExampleGivesEveryStep) {
    enterWorkedExample();
    ASSERT_TRUE(page().run("calc"));
    EXPECT_EQ(ui.messages, Lines{});
    expectTexts(kWorkedCells);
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
        bool direct, tip;
        int sy;
        std::vector<std::pair<const char*, const char*>> expected;
        std::vector<std::pair<const char*, Colour>> colours;
    };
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
        program = startProgram();
        enterWorkedExample();
        cell("direct").setChecked(c.direct);
        cell("eavesTip").setChecked(c.tip);
        cell("sy").choose(c.sy);
        setAll(c.inputs);
        ui.messages.clear();
        ASSERT_TRUE(page().run("calc")) << c.name;
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts(c.expected, c.name);
        for (const auto& [name, colour] : c.colours)
            EXPECT_EQ(cell(name).fontColour(), colour) << c.name << " " << name;
    }
}

} // namespace
} // namespace ritora
