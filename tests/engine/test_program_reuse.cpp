// A program taken back to its start gives every file exactly what a new start gives it.
#include "app/program.h"
#include "files/text_file.h"
#include "loads/basic_data.h"
#include "loads/table_editors.h"
#include "members/beam_page.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sstream>

namespace ritora {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct Step {
    fs::path file;
    bool loads = false;            // the load dialog's "荷重計算" and "OK" before the calculation
    std::optional<fs::path> basic; // revised basic data calculated before the file, then pushed
};

// What a file leaves behind: every message, the verdicts with their colours, the sheet and
// the data file written after the calculation.
struct Result {
    Lines said;
    Lines verdicts;
    Lines sheet;
    std::string written;
    bool operator==(const Result&) const = default;
};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Result runStep(Program& program, test::ScriptedUi& ui, const Step& step, const fs::path& out) {
    if (step.basic) {
        program.showPage(PageId::BasicData);
        program.readMemberFile(step.basic->string());
        program.current().run("calc");
    }
    const PageEntry* entry = pageForExtension(step.file.extension().string().substr(1));
    program.showPage(entry->id);
    program.readMemberFile(step.file.string());
    if (step.basic && entry->id != PageId::BasicData)
        dynamic_cast<BasicDataPage&>(program.page(PageId::BasicData)).pushCalculated();
    if (auto* beam = dynamic_cast<BeamPage*>(&program.current()); beam && step.loads) {
        beam->run("loads");
        beam->dialog().activate();
        beam->dialog().run("loads");
        beam->dialog().run("ok");
    }
    program.current().run("calc");
    program.current().run("write");
    fs::remove(out);
    program.writeMemberFile(out.string());

    Result r;
    r.said = ui.messages;
    r.said.insert(r.said.end(), ui.errors.begin(), ui.errors.end());
    for (const Cell* v : program.current().verdictCells())
        r.verdicts.push_back(v->name() + "=" + v->text() + "/" + std::to_string(v->fontColour()));
    r.sheet = program.textPane().lines();
    r.written = bytesOf(out);
    return r;
}

// Everything a look at the program can see: each form's cells, the window-level values, the
// text pane, the grid, the tables, the current page and file.
Lines dump(const Program& program) {
    Lines out;
    auto cell = [&out](const std::string& form, const Cell& c) {
        const CellState s = c.state();
        std::ostringstream line;
        line << form << "." << c.name() << " [" << s.text << "] " << s.index << " " << s.checked << s.enabled
             << s.visible << " " << s.background << " " << s.fontColour << " items";
        for (const auto& item : s.items)
            line << " " << item;
        out.push_back(line.str());
    };
    auto form = [&cell](const Form& f) {
        for (const auto& c : f.cells())
            cell(f.name(), *c);
    };
    for (const auto& p : program.pages())
        form(*p);
    for (const auto& d : program.dialogs())
        form(*d);
    auto& p = const_cast<Program&>(program);
    cell("window", p.jobName());
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 4; ++c)
            cell("grid", p.grid(r, c));
    const WindowValues& v = p.values();
    std::ostringstream values;
    values << v.vj << " " << v.tm[0] << v.tm[1] << v.tm[2] << " " << v.e1 << " " << v.e2 << " " << v.e3 << " "
           << v.e4 << " " << v.e5 << " " << v.e6 << " " << v.e7 << " " << v.e8 << " " << v.e9 << " " << v.e10
           << " " << v.f[1] << " " << v.f[2] << " " << v.f[3] << " " << v.zufile << " " << v.drawingSpan;
    out.push_back(values.str());
    const WindowState& w = p.window();
    out.push_back(w.caption + " " + std::to_string(w.width) + "x" + std::to_string(w.height) +
                  std::to_string(w.outerWidth) + std::to_string(w.outerHeight));
    const auto pane = p.textPane().contents();
    out.push_back("pane " + std::to_string(pane.lines.size()) + " " + std::to_string(pane.modified) + " " +
                  std::to_string(pane.selStart) + "-" + std::to_string(pane.selEnd) + " " + pane.fileName +
                  std::to_string(pane.pasteEnabled));
    out.insert(out.end(), pane.lines.begin(), pane.lines.end());
    out.push_back("rows " + std::to_string(p.gridRows()) + " page " +
                  std::to_string(tabIndex(p.currentPage())) + " file " + p.currentDataFile());
    for (const auto& t : p.tables())
        for (const auto& line : t.lines())
            out.push_back(t.name() + ": " + line);
    return out;
}

// The first line where the two dumps part, or nothing.
std::optional<std::string> firstDifference(const Lines& a, const Lines& b) {
    const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (ia == a.end() && ib == b.end())
        return std::nullopt;
    return (ia == a.end() ? "<end>" : *ia) + "  against a new start's  " + (ib == b.end() ? "<end>" : *ib);
}

std::string fixedClock() {
    return "2024/05/17 9:03:27";
}

class ProgramReuse : public ::testing::Test {
protected:
    ProgramReuse() : tables(Program::readTables(folder.path())) {
        for (const auto& entry : fs::recursive_directory_iterator(RITORA_SOURCE_GOLDEN)) {
            const std::string name = entry.path().filename().string();
            const std::string ext = entry.path().extension().string();
            // The inputs alone: not the expected data files, sheets, reports or case tables.
            if (entry.is_regular_file() && ext.size() > 1 && name.find(".out.") == std::string::npos &&
                pageForExtension(ext.substr(1)) && entry.path().parent_path().extension() != ".data")
                inputs.push_back(entry.path());
        }
        std::sort(inputs.begin(), inputs.end());
    }

    // A new program, started as the command line's batch starts it.
    std::unique_ptr<Program> started(test::ScriptedUi& ui) {
        auto p = std::make_unique<Program>(ui, folder.path());
        p->setChangesDirectory(false);
        p->clock = fixedClock;
        p->start(&tables);
        return p;
    }

    Result fresh(const Step& step) {
        test::ScriptedUi ui;
        auto p = started(ui);
        return runStep(*p, ui, step, folder.path() / "fresh" / step.file.filename());
    }

    // Every step on one program taken back to its start in between, against a new program per
    // step; before each step the program's whole visible state is a new start's.
    void runReused(const std::vector<Step>& steps) {
        test::ScriptedUi ui;
        auto reused = started(ui);
        ASSERT_TRUE(reused->keepStart());
        test::ScriptedUi newUi;
        const Lines newStart = dump(*started(newUi));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            SCOPED_TRACE("step " + std::to_string(i) + ": " + step.file.filename().string() +
                         (step.loads ? " with its load dialog" : "") +
                         (step.basic ? " on revised basic data" : ""));
            if (i > 0)
                reused->backToStart();
            ui = test::ScriptedUi();
            if (const auto diff = firstDifference(dump(*reused), newStart))
                FAIL() << "after going back: " << *diff;
            const Result again = runStep(*reused, ui, step, folder.path() / "reused" / step.file.filename());
            EXPECT_EQ(again, fresh(step));
        }
    }

    test::StartFolder folder;
    StartTables tables;
    std::vector<fs::path> inputs;
};

TEST_F(ProgramReuse, EveryFormNamesWhatItHoldsBesideItsCells) {
    test::ScriptedUi ui;
    auto p = started(ui);
    for (const auto& page : p->pages())
        EXPECT_TRUE(page->namesWhatItHolds()) << page->name();
    for (const auto& dialog : p->dialogs())
        EXPECT_TRUE(dialog->namesWhatItHolds()) << dialog->name();
}

TEST_F(ProgramReuse, EveryInputInAnyOrderGivesWhatANewStartGives) {
    fs::create_directories(folder.path() / "fresh");
    fs::create_directories(folder.path() / "reused");
    ASSERT_GE(inputs.size(), 10u);
    std::vector<Step> steps;
    for (const auto& f : inputs)
        steps.push_back({f});
    for (auto f = inputs.rbegin(); f != inputs.rend(); ++f)
        steps.push_back({*f});
    for (const auto& f : inputs) {
        steps.push_back({f});
        steps.push_back({f});
    }
    // A file that stops with a message, then each file.
    auto stopper = std::find_if(inputs.begin(), inputs.end(),
                                [this](const fs::path& f) { return !fresh({f}).said.empty(); });
    ASSERT_NE(stopper, inputs.end()) << "no input stops with a message";
    for (const auto& f : inputs) {
        steps.push_back({*stopper});
        steps.push_back({f});
    }
    // The load dialog and revised basic data, each followed by a plain run of the next file.
    const fs::path house = fs::path(RITORA_SOURCE_GOLDEN) / "basic_data" / "heavy_snow.khn";
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const fs::path& next = inputs[(i + 1) % inputs.size()];
        steps.push_back({inputs[i], true});
        steps.push_back({next});
        steps.push_back({inputs[i], false, house});
        steps.push_back({next});
    }
    runReused(steps);
}

// The editors' grids are held too, though no file touches them: copied back only when edited.
TEST_F(ProgramReuse, AnEditedTableGridGoesBackToItsStart) {
    test::ScriptedUi ui;
    auto p = started(ui);
    ASSERT_TRUE(p->keepStart());
    auto& yane = dynamic_cast<GridDialog&>(*p->form("yane"));
    const std::string first = yane.grid().line(1);
    yane.grid().select(1, 1);
    yane.grid().insertRows();
    yane.grid().setText(2, 0, "試験瓦");
    p->backToStart();
    EXPECT_EQ(yane.grid().line(1), first);
    EXPECT_NE(yane.grid().line(2), "試験瓦,,");
    EXPECT_EQ(yane.grid().rows(), static_cast<int>(p->table("yane").lines().size()) + 1);
}

TEST_F(ProgramReuse, AStartThatCannotBeKeptRefusesToGoBack) {
    test::ScriptedUi ui;
    Program p(ui, folder.path());
    p.start(&tables);
    EXPECT_THROW(p.backToStart(), std::logic_error);
}

} // namespace
} // namespace ritora
