// What a page shows where, declared once with the page and read by every front end: groups
// with their titles, lines of cells with the captions, texts and units between them, tables
// whose columns line up, blocks side by side, the side panel, panels shown with a cell.
//
// A page declares its layout in its constructor, beside its cells, with the functions below,
// from a function of its file in this namespace (so that the page's own text() and cell() do
// not hide them):
//
//     namespace ritora::screen {
//     Layout joistLayout() {
//         return Layout{.root = column({
//             beside({column({group("基本入力", {table("basic", {
//                                 {caption("species"), cell("species", 24).at(1, 5), cell("sy").at(6, 1, 4)},
//                                 ...})}),
//                             uniform::floorLoadLayout()}).stretched(),
//                     side({"write", "new", "calc"})}),
//             line({text("長期曲げ許容応力度　Lfb=1.1/3×"), cell("fbCopy"), text("×"), ...}),
//             rowLine("bend"),
//             rowLine("defl"),
//         }).open(), .notShown = {}};
//     }
//     }
//     ... declareScreen(screen::joistLayout);   // in the constructor
//
// The rules both front ends keep:
// - A line's items stand left to right; what is left of its width stays after them.
// - A table's lines are its rows; an item stands in its column (.at(column)), or right after
//   the item before it, and may take several columns and lines. A table keeps its columns
//   aligned over all its lines.
// - The Tab order is the declaration's: blocks in order, a line's items in order, a table by
//   lines; an item that takes several lines comes after the last line it takes (a radio group
//   beside the quantities). tabOrder() gives it.
// - A cell's width is given in characters where it matters (chars); without one an input or a
//   panel is a value of seven digits and a decimal part, and a list as wide as a value and its
//   drop-down button. A command without chars is as wide as its caption.
// - A row shape (rowLine, row) is drawn from its row's own line (RowBase::screenLine): the row
//   knows its cells and the texts between them.
// - A group holding one table or one line is that table or line in a frame.
// - A line holding one text alone (a panel's title) is that text across the line's width.
// - A block with shownWhile(cell) is shown while that cell is visible, one with
//   enabledWhile(cell) has its texts greyed while that cell is disabled.
// Every cell of the page stands in its layout once, or is named in Layout::notShown; every
// command and every row with a line of its own once. The tests take every page that declares
// its layout by themselves: test_screen_layouts.cpp (the placing), tests/gui/
// test_screen_views.cpp and tests/web/layout.mjs (the window's and the browser's lines and Tab
// order against the declaration).
//
// Pixels are a front end's own: the Qt view (gui/pages/screen_view.h) may give a named block
// (a group by its title) its spacings, margins and stretching column, and draw widths in
// characters at pixels of its choosing. Name a block (.named, or a table's or pieces' name)
// only where its front end needs it.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace ritora {

class Form;

namespace screen {

// The backgrounds that tell a floor point load from a roof one: a floor slot's distance and
// area, a load for bending, a load for deflection.
enum class Tint { None, FloorSlot, Bending, Deflection };

// Where an item's text stands: a sign cell's "≦" in its middle, a text in a table centred over
// its column (a column head), the deflection line's "→" at the end of its room.
enum class Align { Start, Centre, End };
// Where an item stands in a table place taller than itself: in its middle, at its top (a note
// beside a grid), or at its bottom and start (a button under the note).
enum class Rise { Middle, Top, Bottom };

struct Item {
    enum class Kind {
        Cell,    // the cell's own control: input, list, panel, check box, radio group
        Caption, // the caption declared with the cell, then `text` ("Fb" and "=")
        Text,    // a fixed text or unit between cells
        Command, // a button running the form's command
        Bracket, // a tall "］" joining the cells of the lines it takes
        Gap,     // an empty room of `chars` characters
        Row,     // a row shape's line, by the row's prefix
        Pieces,  // several items standing together in one place of a table
        Limits,  // the program's deflection-limit grid ("grid.r1c2"), shown, never typed into
    };
    Kind kind = Kind::Text;
    std::string name; // the cell, the command, the row's prefix; a name for a Pieces' spacing
    std::string text; // a Text's words, a Caption's sign after the caption
    int chars = 0;    // the width in characters; 0 the item's own
    Tint tint = Tint::None;
    Align align = Align::Start;
    Rise rise = Rise::Middle;
    // A long text broken into lines to fit its place.
    bool wraps = false;
    // A superscript after the text ("×cos" with its "2"), and a text set in bold (a panel's title).
    std::string superscript;
    bool bold = false;
    // A tool tip on a command, a cell or a text ("屋根材編集").
    std::string hint;
    // A command whose face takes this cell's background (the fix button's state).
    std::string face;
    // In a table: the column it stands in (-1 right after the item before), the columns and
    // lines it takes.
    int column = -1;
    int columns = 1;
    int lines = 1;
    std::vector<Item> items; // a Pieces' items

    Item at(int column, int columns = 1, int lines = 1) const;
    Item tinted(Tint t) const;
    Item aligned(Align a) const;
    Item risen(Rise r) const;
    Item wrapped() const;
    Item hinted(std::string tip) const;
    Item inBold() const;
    Item withFace(std::string cell) const;
};

struct Block {
    enum class Kind {
        Column, // its blocks one under the other
        Beside, // its blocks side by side
        Group,  // a frame with a title around its blocks
        Line,   // items left to right
        Table,  // lines of items whose columns line up
        Side,   // "場所" with its input over the page's commands
        Row,    // a row shape's line (by prefix) as a line of its own
    };
    Kind kind = Kind::Column;
    std::string name; // a Group's title; a Row's prefix; any other block's name for its metrics
    std::vector<Block> blocks;
    std::vector<Item> items;              // a Line's
    std::vector<std::vector<Item>> lines; // a Table's
    std::vector<std::string> commands;    // a Side's, top to bottom
    // Shown while this cell is visible (a result panel that another replaces).
    std::string shownWith;
    // Its texts greyed while this cell is disabled (a check that is switched off).
    std::string enabledWith;
    // In a Beside: takes the width left over.
    bool stretch = false;
    // A Column whose room left over stays below its blocks.
    bool openEnd = false;

    Block stretched() const;
    Block open() const;
    Block shownWhile(std::string cell) const;
    Block enabledWhile(std::string cell) const;
    Block named(std::string name) const;
};

struct Layout {
    Block root;
    // Cells the page holds but does not show as cells (a button's face colour).
    std::vector<std::string> notShown;
};

Item cell(std::string name, int chars = 0);
Item caption(std::string cell, std::string after = {});
Item text(std::string words);
Item command(std::string name, int chars = 0);
Item bracket();
Item gap(int chars = 1);
Item row(std::string prefix);
Item pieces(std::vector<Item> items, std::string name = {});
Item limits();

Block column(std::vector<Block> blocks);
Block beside(std::vector<Block> blocks);
Block group(std::string title, std::vector<Block> blocks);
Block line(std::vector<Item> items, std::string name = {});
Block table(std::string name, std::vector<std::vector<Item>> lines);
Block side(std::vector<std::string> commands);
Block rowLine(std::string prefix);

// A quantity of the basic inputs: its caption (with a sign after it, "L="), its cell, its unit,
// and its cell's width where it is not a value's.
struct Quantity {
    enum Kind { Typed, Listed, Computed };
    Quantity(std::string c, std::string u, Kind k = Typed, std::string after = {}, int width = 0)
        : cell(std::move(c)), unit(std::move(u)), kind(k), afterCaption(std::move(after)), chars(width) {}
    std::string cell;
    std::string unit;
    Kind kind;
    std::string afterCaption;
    int chars;
};
// The quantities two a line, as table lines: caption, cell, unit in columns 0–2 and 3–5. The
// kind says what the cell is to the reader; the cell's own kind decides its control.
std::vector<std::vector<Item>> quantities(const std::vector<Quantity>& rows);
// The same appended to a table's lines.
void addQuantities(std::vector<std::vector<Item>>& lines, const std::vector<Quantity>& rows);

// A row shape's line with the columns of the result tables: 0 the title, 1 the moment, force
// or deflection, 2 its unit, 3 the section or span ratio, 4 its unit, 5 the stress, 6 its
// unit, 7 the sign, 8 the allowance or limit, 9 the arrow, 10 the verdict.
inline constexpr int kResultColumns = 11;

// The cells and commands the Tab key visits, in order: inputs, lists, check boxes, radio
// groups and commands (panels take no focus).
std::vector<std::string> tabOrder(const Form& form, const Layout& layout);
// The items of a table line in Tab order (an item taking several lines after the last one).
struct Placed {
    const Item* item;
    int line;
    int column;
};
std::vector<Placed> tabSequence(const Block& table);

} // namespace screen
} // namespace ritora
