// A calculation never judges with a working value whose cell did not read: a spacing that is
// no number, or none since start, stops the check where it is first used, on every page that
// keeps one.
#include "app/program.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ritora {
namespace {

namespace fs = std::filesystem;

// The golden cases of the pages whose spacing reaction keeps the factor, computed loads ticked.
std::vector<fs::path> spacingCases() {
    std::vector<fs::path> cases;
    const fs::path golden = fs::path(RITORA_SOURCE_DATA).parent_path() / "tests" / "golden";
    for (const auto& entry : fs::recursive_directory_iterator(golden)) {
        const fs::path& p = entry.path();
        const std::string name = p.filename().string();
        if (!entry.is_regular_file() || name.find(".out.") != std::string::npos ||
            p.extension().string().size() < 2)
            continue;
        // The eaves page's own check already stops, at its strut joint, when no ＠ ever read.
        if (const PageEntry* page = pageForExtension(p.extension().string().substr(1)))
            if (page->id != PageId::BasicData && page->id != PageId::Eaves)
                cases.push_back(p);
    }
    std::sort(cases.begin(), cases.end());
    return cases;
}

TEST(WorkingValues, ASpacingThatDidNotReadStopsTheCalculation) {
    const std::string longNumber(400, '9');
    const struct {
        const char* name;
        std::string spacing;
    } texts[] = {
        {"letters", "abc"}, {"a decimal comma", "45,5"}, {"full-width digits", "５５"}, {"inf", "inf"},
        {"nan", "nan"},     {"400 digits", longNumber},  {"empty since start", ""}};
    int checked = 0;
    for (const auto& file : spacingCases()) {
        for (const auto& t : texts) {
            test::StartFolder folder;
            test::ScriptedUi ui;
            Program program(ui, folder.path());
            program.start();
            const PageEntry* entry = pageForExtension(file.extension().string().substr(1));
            program.showPage(entry->id);
            Page& page = program.current();
            Cell* spacing = page.findCell("spacing");
            const Cell* direct = page.findCell("direct");
            if (!spacing || spacing->kind() != CellKind::Input)
                break;
            // The case's own lines, the spacing line as the row says.
            auto lines = readLines(file);
            const FileKind& kind = *page.fileKind();
            for (std::size_t i = 0; i < kind.lines.size() && i < lines.size(); ++i)
                if (kind.lines[i].cells.front() == "spacing")
                    lines[i] = t.spacing;
            const auto input = folder.path() / file.filename();
            writeLines(input, lines);
            if (!program.readMemberFile(input.string()))
                break; // a case that does not open is no case for the spacing
            if (direct && direct->checked())
                break; // direct loads use no spacing factor
            std::vector<std::string> before;
            for (const Cell* v : page.verdictCells())
                before.push_back(v->text());
            ui.messages.clear();
            page.run("calc");
            ASSERT_FALSE(ui.messages.empty()) << file.filename() << ": " << t.name;
            // A case whose own width is empty stops there, before its spacing is used.
            if (page.findCell("width") && page.cell("width").text().empty())
                break;
            EXPECT_EQ(ui.messages.back(), std::string(kNotFilled) +
                                              (t.spacing.empty() ? "\n＠：空欄" : "\n＠：数値ではありません"))
                << file.filename() << ": " << t.name;
            std::vector<std::string> after;
            for (const Cell* v : page.verdictCells())
                after.push_back(v->text());
            EXPECT_EQ(after, before) << file.filename() << ": " << t.name << " judged all the same";
            ++checked;
        }
    }
    // Joists, rafters and small beams each have a case that uses its spacing.
    EXPECT_GE(checked, 3 * static_cast<int>(std::size(texts)));
}

} // namespace
} // namespace ritora
