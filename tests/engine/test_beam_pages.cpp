// The eaves girder and floor beam pages and their load dialogs: what they add to the roof
// beam's check (uniform loads, ordering by distance, floor loads), their data files, sheets and
// reports, worked by hand.
#include "app/colour.h"
#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "member_page_test.h"
#include "members/beam_page.h"
#include "members/load_dialog.h"
#include "worked_inputs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace ritora {
namespace {

using test::bytesOf;
using Lines = std::vector<std::string>;
using Texts = std::vector<std::pair<const char*, const char*>>;

// Held as a std::string so it can sit in a Lines list and be compared directly with ui.messages.
const std::string notFilled(kNotFilled);

const Lines kLimits = {"1/300,-,-",         "1/200,1/150,1/200", "1/200,1/150,1/200", "1/250,-,-",
                       "1/300,1/200,1/250", "1/200,1/150,1/200", "1/300,1/225,1/300"};

class BeamPageTest : public test::MemberPageTest {
protected:
    explicit BeamPageTest(PageId id) : MemberPageTest(id, kLimits) {}

    // The cast is unchecked and holds only while the fixture is built with the id of a page that
    // is a BeamPage, as both derived fixtures do.
    LoadDialog& dialog() { return static_cast<BeamPage&>(page()).dialog(); }
    // Page and dialog use the same names for many cells, such as wallLong or slot4Distance. cell,
    // set and text act on the page, dcell on the dialog.
    Cell& dcell(const char* name) { return dialog().cell(name); }

    // すぎ (E 700000), 12 × 24 over the span: Z = 1152, I = 13824.
    void enterBeam(const char* span) {
        cell("species").choose(0);
        set("height", "24.0");
        set("span", span);
        program->values().f[static_cast<std::size_t>(page().entry().beam)] = 1200;
    }
    void expectTexts(const Texts& expected, const std::string& context = {}) {
        for (const auto& [name, value] : expected)
            EXPECT_EQ(text(name), value) << context << ": " << name;
    }
    std::map<std::string, std::string> report() {
        const auto r = page().composeReport();
        return {r->parameters.begin(), r->parameters.end()};
    }
    Lines sheet() {
        program->textPane().setTextByUser("");
        page().run("write");
        return program->textPane().lines();
    }
};

class EavesGirderTest : public BeamPageTest {
protected:
    EavesGirderTest() : BeamPageTest(PageId::EavesGirders) {}
};

class FloorBeamTest : public BeamPageTest {
protected:
    FloorBeamTest() : BeamPageTest(PageId::FloorBeams) {}
};

TEST_F(EavesGirderTest, UniformLoadsJoinTheMomentDeflectionAndShear) {
    const struct {
        const char* name;
        Texts inputs;
        Texts expected;
    } cases[] = {
        // LM = 5·360²/8 = 81000, Lσb = 70.3; δL = 5·5·360⁴/(384·700000·13824·0.5) = 0.226 → 0.23;
        // Q = 5·360/2 = 900, σs = 900/50 × 3/2 = 27; the snow cases carry the wall alone:
        // SSM = 1.5·360²/8 = 24300, SLQ = 1.5·360/2 = 270.
        {"roof 3.5 and wall 1.5, no point load",
         {{"roofLong", "3.5"}, {"wallLong", "1.5"}},
         {{"bendLongM", "81000"},
          {"bendLongSigma", "70.3"},
          {"deflLongDelta", "0.23"},
          {"shearLongQ", "900"},
          {"shearLongSigma", "27"},
          {"bendSnowShortM", "24300"},
          {"shearSnowLongQ", "270"}}},
        // The snow short-term roof load enters its own case only; the wall load all three:
        // SSM = (2 + 1.5)·360²/8 = 56700, LM = SLM = 1.5·360²/8 = 24300.
        {"a roof load in the snow short-term row only",
         {{"roofSnowShort", "2"}, {"wallLong", "1.5"}},
         {{"bendLongM", "24300"}, {"bendSnowShortM", "56700"}, {"bendSnowLongM", "24300"}}},
        // Hidden wall cells of the snow rows are not read.
        {"the hidden snow-row wall cells have no effect",
         {{"wallLong", "1.5"}, {"wallSnowShort", "100"}, {"wallSnowLong", "100"}},
         {{"bendSnowShortM", "24300"}, {"bendSnowLongM", "24300"}}},
        // One load of 6000 at mid-span and the wall: LM = 540000 + 24300, Q = 3000 + 270.
        {"point and uniform loads add",
         {{"slot1Distance", "180"}, {"slot1Long", "6000"}, {"wallLong", "1.5"}},
         {{"bendLongM", "564300"}, {"shearLongQ", "3270"}}},
        // 9500 at L/3 with roof 3.5 and wall 1.5: LM = 120·9500·240/360 + 81000 = 841000; the
        // largest point-load deflection 9500·120·115200^1.5/(9√3·360) (at the load 9500·120²·240²/1080)
        // and the mid-span one of the strips add: δL = 1.8676 → 1.87, n = 192 < 200 (bc -l).
        {"a load at a third of the span with the strips",
         {{"slot1Distance", "120"}, {"slot1Long", "9500"}, {"roofLong", "3.5"}, {"wallLong", "1.5"}},
         {{"bendLongM", "841000"},
          {"deflLongDelta", "1.87"},
          {"deflLongN", "192"},
          {"deflLongSign", "＞"},
          {"deflLongVerdict", "NG"}}},
        // Slot 1 at 240 lies right of slot 2 at 120: LM = 120·1000 + 1.5·360²/8.
        {"two loads out of slot order with the wall",
         {{"slot1Distance", "240"},
          {"slot1Long", "1000"},
          {"slot2Distance", "120"},
          {"slot2Long", "1000"},
          {"wallLong", "1.5"}},
         {{"bendLongM", "144300"}, {"shearLongQ", "1270"}}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterBeam("360");
        cell("endShear").setChecked(true);
        set("jointWidth", "12");
        set("jointHeight", "10");
        for (const auto& [name, value] : c.inputs)
            set(name, value);
        ui.messages.clear();
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts(c.expected, c.name);
    }
    EXPECT_FALSE(page().findCell("shearLongAlpha"));
    EXPECT_FALSE(cell("wallSnowShort").visible());
    EXPECT_TRUE(cell("roofSnowShort").visible());
}

TEST_F(EavesGirderTest, AnEmptyHeightIsNoRoundLogHere) {
    enterBeam("360");
    set("height", "");
    page().run("calc");
    EXPECT_EQ(ui.messages, Lines{test::stopped("高さ：空欄")});
    EXPECT_EQ(text("z"), "");
}

TEST_F(FloorBeamTest, PointLoadsAreOrderedAndFloorLoadsSplitForBendingAndDeflection) {
    const struct {
        const char* name;
        Texts inputs;
        Texts expected;
    } cases[] = {
        // Ordered: 120, 180, 240, 1000 each: ΣRA = 1500; M(180) = 180·1500 − 60·1000 = 210000.
        {"slots at 240, 120 and a floor slot at 180",
         {{"slot1Distance", "240"},
          {"slot1Long", "1000"},
          {"slot2Distance", "120"},
          {"slot2Long", "1000"},
          {"slot4Distance", "180"},
          {"slot4Bend", "1000"},
          {"slot4Defl", "1000"}},
         {{"bendLongM", "210000"}}},
        // ΣRA = 1500, LM = 200·1500 + 4·400²/8 = 380000 in all cases; δL = 2500·400³/48/(0.5·E·I) +
        // 5·3·400⁴/(384·E·I·0.5) = 0.8956 → 0.9, δSS = 0.4478 → 0.45; Q = 1500 + 4·400/2 = 2300.
        {"a floor slot and floor strip, bending and deflection loads apart",
         {{"span", "400"},
          {"slot4Distance", "200"},
          {"slot4Bend", "3000"},
          {"slot4Defl", "2500"},
          {"floorBendLong", "4"},
          {"floorDeflLong", "3"}},
         {{"bendLongM", "380000"},
          {"bendSnowShortM", "380000"},
          {"bendSnowLongM", "380000"},
          {"bendLongSigma", "329.9"},
          {"deflLongDelta", "0.9"},
          {"deflSnowShortDelta", "0.45"},
          {"shearLongQ", "2300"},
          {"shearSnowLongQ", "2300"}}},
        // A distance of 10000 is never placed.
        {"a distance of 10000 takes no part",
         {{"slot1Distance", "10000"}, {"slot1Long", "5000"}, {"slot2Distance", "180"}, {"slot2Long", "6000"}},
         {{"bendLongM", "540000"}, {"shearLongQ", "3000"}}},
        // Floor slot 4 at L/3, 2500 for deflection, and the floor strip 3: δL = (2500·120·115200^1.5
        // /(9√3·360) + 5·3·360⁴/384)/(0.5·E·I) = 0.5676 → 0.57, δSS = 0.2838 → 0.28 (bc -l).
        {"a floor slot at a third of the span with the floor strip",
         {{"slot4Distance", "120"}, {"slot4Bend", "3000"}, {"slot4Defl", "2500"}, {"floorDeflLong", "3"}},
         {{"deflLongDelta", "0.57"}, {"deflSnowShortDelta", "0.28"}, {"deflSnowLongDelta", "0.28"}}},
        // Two floor slots at 120 and 240 with equal deflection loads, largest at mid-span:
        // 23/648·1000·360³/(0.5·E·I) = 0.342 → 0.34 (bc -l).
        {"equal deflection loads at the third points",
         {{"slot5Distance", "240"},
          {"slot5Bend", "1"},
          {"slot5Defl", "1000"},
          {"slot4Distance", "120"},
          {"slot4Bend", "2"},
          {"slot4Defl", "1000"}},
         {{"deflLongDelta", "0.34"}}},
    };
    for (const auto& c : cases) {
        program = startProgram();
        enterBeam("360");
        cell("endShear").setChecked(true);
        set("jointWidth", "12");
        set("jointHeight", "10");
        for (const auto& [name, value] : c.inputs)
            set(name, value);
        ui.messages.clear();
        page().run("calc");
        EXPECT_EQ(ui.messages, Lines{}) << c.name;
        expectTexts(c.expected, c.name);
    }
    ui.answers = {true};
    page().run("new");
    EXPECT_EQ(ui.discarding, Lines{"このページの入力を破棄します。よろしいですか。"});
    expectTexts({{"slot4Bend", ""}, {"floorDeflSnowLong", ""}, {"bendLongAllow", "Lfb"}, {"width", "12.0"}});
}

// Each kind's lines, numbered from its declaration, and a byte-for-byte round trip.
TEST(BeamFiles, EachKindHasItsLineCountAndRoundTrips) {
    const struct {
        PageId id;
        std::size_t lines;
        std::vector<std::pair<std::size_t, std::string>> named; // 1-based line → cell
    } kinds[] = {
        {PageId::EavesGirders,
         165,
         {{26, "roofLong"},
          {27, "wallLong"},
          {34, "wallSnowShort"},
          {41, "wallSnowLong"},
          {87, "shearLongQ"},
          {105, "location"},
          {129, "nokika.wallOuter"},
          {132, "nokika.wallUnit"},
          {133, "nokika.slot1Distance"},
          {158, "nokika.roofWidth"},
          {165, "nokika.wallSnowLong"}}},
        {PageId::FloorBeams,
         187,
         {{18, "slot3Distance"},
          {22, "roofLong"},
          {25, "floorDeflLong"},
          {32, "floorDeflSnowShort"},
          {103, "location"},
          {127, "yukaka.floorBendDead"},
          {132, "yukaka.floorDeflUnit"},
          {133, "yukaka.wallOuter"},
          {160, "yukaka.floorWidth"},
          {166, "yukaka.floorDeflSnowLong"},
          {167, "yukaka.slot4Distance"},
          {178, "yukaka.slot6Defl"},
          {179, "slot4Distance"},
          {187, "slot6Defl"}}},
    };
    for (const auto& k : kinds) {
        test::StartFolder folder;
        test::ScriptedUi ui;
        auto program = std::make_unique<Program>(ui, folder.path());
        program->start();
        program->showPage(k.id);
        Page& page = program->page(k.id);
        int n = 0;
        for (const Form* form :
             {static_cast<Form*>(&page), program->form(static_cast<BeamPage&>(page).dialog().name())})
            for (const auto& c : form->cells())
                if (c->kind() == CellKind::Input || c->kind() == CellKind::Display)
                    c->setText("v" + std::to_string(++n));
        // No span: open draws no arrow, so the distances need not be numbers.
        page.cell("span").setText("");
        const auto path = folder.path() / ("beam." + std::string(page.entry().extension));
        ASSERT_TRUE(program->writeMemberFile(path.string()));
        const Lines lines = readLines(path);
        ASSERT_EQ(lines.size(), k.lines) << page.name();
        for (const auto& [line, name] : k.named)
            EXPECT_EQ(lines[line - 1],
                      program->findCell(name.find('.') == std::string::npos ? page.name() + "." + name : name)
                          ->text())
                << page.name() << " line " << line;
        const std::string bytes = bytesOf(path);
        auto again = std::make_unique<Program>(ui, folder.path());
        again->start();
        again->showPage(k.id);
        ASSERT_TRUE(again->readMemberFile(path.string()));
        EXPECT_EQ(again->values().tm[static_cast<std::size_t>(pageEntry(k.id).beam - 1)], "1");
        const auto copy = folder.path() / ("again." + std::string(page.entry().extension));
        ASSERT_TRUE(again->writeMemberFile(copy.string()));
        EXPECT_EQ(bytesOf(copy), bytes) << page.name();
    }
}

// The dialogs live outside the pages the declarations test walks: each dialog cell is a line of
// its page's file or listed as not stored, and each cell OK copies exists on the page.
TEST(BeamDialogs, EveryDialogCellIsStoredByItsPageOrListedAsNotStored) {
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program(ui, folder.path());
    program.start();
    for (PageId id : {PageId::RoofBeams, PageId::EavesGirders, PageId::FloorBeams}) {
        const auto& page = static_cast<const BeamPage&>(program.page(id));
        const LoadDialog& dialog = page.dialog();
        // Collects names as the file declaration spells them, dialog cells with their dialog's
        // name in front. One line may list several cells.
        std::set<std::string> stored;
        for (const auto& line : page.fileKind()->lines)
            for (const auto& name : line.cells)
                stored.insert(name);
        for (const auto& cell : dialog.cells()) {
            const bool unstored =
                std::count(dialog.unstoredCells().begin(), dialog.unstoredCells().end(), cell->name()) > 0;
            // Exactly one of the two must hold. A cell that is both stored and listed as unstored
            // fails, and so does one that is neither.
            EXPECT_NE(stored.count(dialog.name() + "." + cell->name()) > 0, unstored)
                << dialog.name() << "." << cell->name();
        }
        // OK copies by equal name, so the bare dialog name is looked up on the page.
        for (const auto& name : dialog.copiedCells())
            EXPECT_TRUE(page.findCell(name)) << page.name() << "." << name;
    }
}

// Wall weights 200 + 150 + 100 = 450 and B_wall 2.8: 450 × 0.028 = 12.6, copied into the hidden
// cells; U_L = 842.9 and B_roof 0.91: 7.67039 → 7.67; both widths: the bar.
TEST_F(EavesGirderTest, DialogWallLineAndStrips) {
    worked::setBasicWeights(program->values());
    set("pitch", "30");
    set("span", "460");
    dialog().activate();
    EXPECT_EQ(dcell("wallUnit").text(), "450");
    dcell("wallWidth").setText("2.8");
    dcell("roofWidth").setText("0.91");
    dialog().run("loads");
    EXPECT_EQ(dcell("wallLong").text(), "12.6");
    EXPECT_EQ(dcell("wallSnowShort").text(), "12.6");
    EXPECT_EQ(dcell("wallSnowLong").text(), "12.6");
    EXPECT_EQ(dcell("roofLong").text(), "7.67");
    EXPECT_TRUE(dialog().figure().bar);
    // One width only: no bar, and the other strip emptied.
    dcell("roofWidth").setText("");
    dialog().run("loads");
    EXPECT_FALSE(dialog().figure().bar);
    EXPECT_EQ(dcell("roofLong").text(), "");
    dcell("wallWidth").setText("0");
    dialog().run("loads");
    EXPECT_EQ(dcell("wallLong").text(), "");
    dcell("wallWidth").setText("2.8");
    dialog().run("loads");
    program->showPage(PageId::Joists);
    dialog().run("ok");
    EXPECT_EQ(program->currentPage(), PageId::EavesGirders);
    EXPECT_EQ(text("wallSnowLong"), "12.6");
}

// Floor 600 + 1800 and 600 + 1300: U_fb = 2400, U_fd = 1900; area 4.5: 10800 and 8550;
// B_floor 1.82: 43.68 and 34.58 with their hidden copies; one width is enough for the bar.
TEST_F(FloorBeamTest, DialogFloorLinesSlotsAndStrips) {
    // The first value is shared by both sums; the second is added for bending and the third for
    // deflection.
    auto& v = program->values();
    v.e8 = 600;
    v.e9 = 1800;
    v.e10 = 1300;
    set("span", "460");
    dialog().activate();
    EXPECT_EQ(dcell("floorBendUnit").text(), "2400");
    EXPECT_EQ(dcell("floorDeflUnit").text(), "1900");
    dcell("slot4Distance").setText("230");
    dcell("slot4Area").setText("4.5");
    // Slot 5 has a distance but no area. That is accepted without a message, its typed load is
    // wiped, and it gets no arrow, so only slot 4 at 230 of 460 appears in the figure.
    dcell("slot5Distance").setText("100");
    dcell("slot5Bend").setText("typed");
    dcell("floorWidth").setText("1.82");
    dialog().run("loads");
    EXPECT_EQ(ui.messages, Lines{});
    EXPECT_EQ(dcell("slot4Bend").text(), "10800");
    EXPECT_EQ(dcell("slot4Defl").text(), "8550");
    EXPECT_EQ(dcell("slot5Bend").text(), "");
    EXPECT_EQ(dcell("floorBendLong").text(), "43.68");
    EXPECT_EQ(dcell("floorBendSnowLong").text(), "43.68");
    EXPECT_EQ(dcell("floorDeflSnowShort").text(), "34.58");
    EXPECT_EQ(dcell("roofLong").text(), "");
    EXPECT_TRUE(dialog().figure().bar);
    EXPECT_EQ(dialog().figure().arrows, std::vector<int>{165});
    dialog().run("ok");
    EXPECT_EQ(text("slot4Defl"), "8550");
    EXPECT_EQ(text("floorDeflLong"), "34.58");
    EXPECT_EQ(program->values().f[3], 0);
}

TEST_F(EavesGirderTest, SheetAndReportLines) {
    enterBeam("360");
    set("slot2Distance", "100");
    set("slot2Long", "1");
    set("wallLong", "1.5");
    set("wallSnowShort", "1.5");
    set("wallSnowLong", "1.5");
    page().run("calc");
    const Lines s = sheet();
    const auto has = [&s](const std::string& line) { return std::find(s.begin(), s.end(), line) != s.end(); };
    EXPECT_TRUE(has("○軒桁："));
    EXPECT_TRUE(has("・壁：++=N/㎡"));
    EXPECT_TRUE(has("  2:距離 100㎝、長期 1N、積雪短期 N、積雪長期 N"));
    EXPECT_TRUE(has("  7:長期 1.5N/㎝、積雪短期 1.5N/㎝、積雪長期 1.5N/㎝"));
    // An empty strip is left out of the sheet altogether, whereas the report keeps its place and
    // shows a dash, as og18 does below.
    EXPECT_FALSE(std::any_of(s.begin(), s.end(), [](const std::string& l) { return l.starts_with("  6:"); }));
    EXPECT_TRUE(has("・積雪時長期：SLfb=1.1/3×1.3×2220=1058.2N/c㎡"));
    auto r = report();
    EXPECT_EQ(r["og13"], "1: -");
    EXPECT_EQ(r["og18"], "6: -");
    EXPECT_EQ(r["og19"], "7:長期 1.5N/㎝、積雪短期 1.5N/㎝、積雪長期 1.5N/㎝");
    EXPECT_EQ(r["og22"], "・積雪時長期：SLfb=1.1/3×1.3×2220=1058.2N/c㎡");
    // Empty while the end shear box is unchecked. Checking it and calculating again fills the same
    // parameter with the shear formula.
    EXPECT_EQ(r["og33"], "");
    cell("endShear").setChecked(true);
    set("jointWidth", "12");
    set("jointHeight", "10");
    page().run("calc");
    // Only the fixed beginning is compared. The length is taken from the string itself because
    // substr counts bytes and these characters take several each. The report is composed afresh,
    // as r is a copy from before the second calculation.
    EXPECT_EQ(report()["og33"].substr(0, std::string("・長期：LQ×(3/2)/Ae=").size()), "・長期：LQ×(3/2)/Ae=");
}

TEST_F(FloorBeamTest, SheetAndReportLines) {
    enterBeam("360");
    cell("endShear").setChecked(true);
    set("jointWidth", "12");
    set("jointHeight", "10");
    // The second notch choice is the one the report words as a 10% reduction in oh6.
    cell("notch").choose(1);
    set("slot5Distance", "100");
    set("slot5Bend", "3000");
    set("slot5Defl", "2500");
    set("floorBendLong", "4");
    page().run("calc");
    const Lines s = sheet();
    const auto has = [&s](const std::string& line) { return std::find(s.begin(), s.end(), line) != s.end(); };
    EXPECT_TRUE(has("  Z=" + text("z") + "cm3、I=" + text("i") + "cm4、Ae=50c㎡"));
    EXPECT_TRUE(has("  5:距離 100㎝、曲げ用 3000N、たわみ用 2500N"));
    EXPECT_TRUE(has("  床 曲げ: 4N/㎝"));
    // Without roof loads the sheet still prints the bare heading, while the report puts a dash
    // after it in oh24.
    EXPECT_TRUE(has("  屋根"));
    EXPECT_TRUE(has("  壁：++=N/㎡"));
    auto r = report();
    EXPECT_EQ(r["oh5"], "");
    EXPECT_EQ(r["oh6"], "欠損低減 10%");
    EXPECT_EQ(r["oh22"], "5:距離 100㎝、曲げ用 3000N、たわみ用 2500N");
    EXPECT_EQ(r["oh21"], "4: -");
    EXPECT_EQ(r["oh24"], "屋根: -");
    EXPECT_EQ(r["oh26"], "曲げ: 4N/㎝");
    // Only the bending strip was filled, so the deflection parameter shows a dash. Bending and
    // deflection are reported independently.
    EXPECT_EQ(r["oh27"], "床 たわみ: -");
    EXPECT_EQ(r["oh32"], "積雪時短期せん断：SSfs=2/3×0.8×180=96N/c㎡");
    EXPECT_EQ(r["oh41"].substr(0, std::string("長期：LQ×(3/2)/Ae=").size()), "長期：LQ×(3/2)/Ae=");
}

} // namespace
} // namespace ritora
