// A member of no size is no member: a span, section, buckling length or spacing of zero or less
// stops the calculation at its cell on every page, judging nothing; a size whose zero means
// none (a round log's height, a tenon, a last span) still calculates.
#include "app/program.h"
#include "app/rules.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ritora {
namespace {

struct SizeCase {
    const char* golden; // the case opened first
    const char* cell;
    const char* text;
    const char* stop; // the message's second line; nullptr: the calculation runs to its end
};

const SizeCase kCases[] = {
    {"joists/worked_example.nda", "span", "0", "長さ：0 以下です"},
    {"joists/worked_example.nda", "width", "-4.5", "巾：0 以下です"},
    {"joists/worked_example.nda", "height", "0", "高さ：0 以下です"},
    {"joists/worked_example.nda", "spacing", "0", "＠：0 以下です"},
    {"rafters/worked_example.tru", "length", "-200", "水平長さ：0 以下です"},
    {"rafters/worked_example.tru", "height", "0", "高さ：0 以下です"},
    {"rafters/worked_example.tru", "spacing", "-45.5", "＠：0 以下です"},
    {"purlins/worked_example.moy", "span", "0", "長さ：0 以下です"},
    {"purlins/worked_example.moy", "width", "-10.5", "巾：0 以下です"},
    {"purlins/worked_example.moy", "spacing", "0", "＠：0 以下です"},
    {"small_beams/plain.kbr", "span", "-91", "長さ：0 以下です"},
    {"small_beams/plain.kbr", "width", "0", "巾：0 以下です"},
    {"small_beams/plain.kbr", "spacing", "0", "＠：0 以下です"},
    {"small_beams/notch_shear.kbr", "jointWidth", "-12", "端部仕口 巾：0 以下です"},
    {"roof_beams/third_points.khr", "span", "0", "長さ：0 以下です"},
    {"roof_beams/third_points.khr", "height", "-24", "高さ：0 以下です"},
    {"roof_beams/third_points.khr", "width", "0", "巾：0 以下です"},
    {"roof_beams/third_points.khr", "jointHeight", "0", "端部仕口 高さ：0 以下です"},
    {"roof_beams/third_points.khr", "height", "0", nullptr}, // a round log
    {"eaves_girders/point_and_strips.nkt", "height", "0", "高さ：0 以下です"},
    {"eaves_girders/point_and_strips.nkt", "span", "-360", "長さ：0 以下です"},
    {"floor_beams/ordered_floor.yhr", "span", "0", "長さ：0 以下です"},
    {"floor_beams/ordered_floor.yhr", "width", "-12", "巾：0 以下です"},
    {"columns/worked_example.hsr", "width", "-91", "ヨコ：0 以下です"},
    {"columns/worked_example.hsr", "depth", "0", "タテ：0 以下です"},
    {"columns/worked_example.hsr", "lk", "0", "座屈長さ：0 以下です"},
    {"columns/worked_example.hsr", "tenonDepth", "-3", "ホゾ タテ：0 未満です"},
    {"columns/worked_example.hsr", "tenonWidth", "0", nullptr}, // no tenon
    {"eaves/worked_example.nok", "width", "0", "巾：0 以下です"},
    {"eaves/worked_example.nok", "l1", "0", "軒桁から次の母屋距離：0 以下です"},
    {"eaves/worked_example.nok", "strutSpacing", "-182", "束間隔：0 以下です"},
    {"eaves/worked_example.nok", "spacing", "0", "＠：0 以下です"},
    {"eaves/worked_example.nok", "overhang", "-60", "軒の出：0 未満です"},
    {"eaves/worked_example.nok", "l2", "0", nullptr}, // no further span
};

TEST(MemberSizes, ZeroOrNegativeSizesStopAtTheirCell) {
    for (const auto& c : kCases) {
        const std::string name = std::string(c.golden) + " " + c.cell + "=" + c.text;
        test::StartFolder folder;
        test::ScriptedUi ui;
        Program program(ui, folder.path());
        program.start();
        const std::filesystem::path file = std::filesystem::path(RITORA_SOURCE_GOLDEN) / c.golden;
        const PageEntry* entry = pageForExtension(file.extension().string().substr(1));
        ASSERT_TRUE(entry) << name;
        program.showPage(entry->id);
        ASSERT_TRUE(program.readMemberFile(file.string())) << name;
        Page& page = program.current();
        // The case as it stands calculates to its end.
        ASSERT_TRUE(page.run("calc")) << name;
        ASSERT_TRUE(ui.messages.empty()) << name << ": " << ui.messages.front();
        std::vector<std::string> judged;
        for (const Cell* v : page.verdictsThatRun())
            judged.push_back(v->text());

        page.cell(c.cell).setText(c.text);
        page.run("calc");
        if (!c.stop) {
            EXPECT_TRUE(ui.messages.empty()) << name << ": " << ui.messages.front();
            continue;
        }
        EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(kNotFilled) + "\n" + c.stop}) << name;
        // Nothing was judged again: every verdict shows what the case before it gave.
        std::vector<std::string> after;
        for (const Cell* v : page.verdictsThatRun())
            after.push_back(v->text());
        EXPECT_EQ(after, judged) << name;
    }
}

} // namespace
} // namespace ritora
