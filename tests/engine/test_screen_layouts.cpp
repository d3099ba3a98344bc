// The pages' layout declarations against the pages: every cell, command and row shape stands
// in its page's layout once, and the Tab order is the declaration's.
#include "app/page.h"
#include "app/program.h"
#include "app/rows.h"
#include "app/screen_layout.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace ritora {
namespace {

// What a layout places, counted by name.
struct Placed {
    std::map<std::string, int> cells, commands, rows;

    void item(const Form& form, const screen::Item& i) {
        using Kind = screen::Item::Kind;
        switch (i.kind) {
        case Kind::Cell:
            ++cells[i.name];
            break;
        case Kind::Caption:
            // A caption names a cell of the form, but places nothing.
            EXPECT_TRUE(form.findCell(i.name)) << form.name() << ": caption of no cell " << i.name;
            break;
        case Kind::Command:
            ++commands[i.name];
            break;
        case Kind::Row:
            row(form, i.name);
            break;
        case Kind::Pieces:
            for (const auto& inner : i.items)
                item(form, inner);
            break;
        default:
            break;
        }
    }
    void row(const Form& form, const std::string& prefix) {
        ++rows[prefix];
        for (const auto& i : form.rowNamed(prefix).screenLine())
            item(form, i);
    }
    void block(const Form& form, const screen::Block& b) {
        using Kind = screen::Block::Kind;
        for (const auto& i : b.items)
            item(form, i);
        for (const auto& line : b.lines)
            for (const auto& i : line)
                item(form, i);
        for (const auto& inner : b.blocks)
            block(form, inner);
        if (b.kind == Kind::Row)
            row(form, b.name);
        if (b.kind == Kind::Side) {
            ++cells["location"];
            for (const auto& c : b.commands)
                ++commands[c];
        }
        if (!b.shownWith.empty())
            EXPECT_TRUE(form.findCell(b.shownWith)) << form.name() << ": shown with no cell " << b.shownWith;
        if (!b.enabledWith.empty())
            EXPECT_TRUE(form.findCell(b.enabledWith))
                << form.name() << ": enabled with no cell " << b.enabledWith;
    }
};

class ScreenLayouts : public ::testing::Test {
protected:
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};

    ScreenLayouts() { program.start(); }
};

TEST_F(ScreenLayouts, EveryCellCommandAndRowStandsInItsPageOnce) {
    // These pages' views are built from their declarations; any other page that declares one
    // is held to the same.
    for (PageId id :
         {PageId::BasicData, PageId::Joists, PageId::Rafters, PageId::Purlins, PageId::SmallBeams})
        EXPECT_TRUE(program.page(id).screenLayout()) << program.page(id).name();
    for (const auto& laidOut : program.pages()) {
        const Page& page = *laidOut;
        const screen::Layout* layout = page.screenLayout();
        if (!layout)
            continue;
        SCOPED_TRACE(page.name());
        Placed placed;
        placed.block(page, layout->root);

        for (const auto& cell : page.cells()) {
            const bool hidden = std::ranges::count(layout->notShown, cell->name()) > 0;
            EXPECT_EQ(placed.cells[cell->name()], hidden ? 0 : 1) << cell->name();
        }
        for (const auto& [name, count] : placed.cells)
            EXPECT_TRUE(page.findCell(name)) << "placed but no cell: " << name;
        for (const auto& command : page.commands())
            EXPECT_EQ(placed.commands[command.name], 1) << command.name;
        EXPECT_EQ(placed.commands.size(), page.commands().size()) << "a placed command the page lacks";
        // A row with a line of its own stands as that line; the others' cells stand one by one.
        for (const auto& row : page.rows())
            EXPECT_EQ(placed.rows[row->prefix], row->screenLine().empty() ? 0 : 1) << row->prefix;
    }
}

TEST(ScreenLayout, TabOrderFollowsTheDeclarationAndTakesSpannedItemsLast) {
    // A form of its own: a radio group beside two lines comes after the second.
    class Small : public Form {
    public:
        explicit Small(Program& p) : Form(p, "small") {
            add(CellKind::Input, "a");
            add(CellKind::Input, "b");
            add(CellKind::Input, "c");
            add(CellKind::Display, "shown");
            add(CellKind::Radio, "r").setItems({"x", "y"});
            add(CellKind::Check, "tick");
            addCommand("go", "実行", [] {});
            holds();
        }
    };
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};
    Small form(program);
    using namespace screen;
    const screen::Layout layout{
        .root = column({table("t", {{cell("a"), cell("r").at(3, 1, 2)}, {cell("b"), cell("shown")}}),
                        line({pieces({cell("tick"), command("go")}), cell("c")})}),
        .notShown = {}};
    EXPECT_EQ(tabOrder(form, layout), (std::vector<std::string>{"a", "b", "r", "tick", "go", "c"}));
}

} // namespace
} // namespace ritora
