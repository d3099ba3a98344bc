// The layout declarations' builders and their Tab order.
#include "app/screen_layout.h"

#include "app/form.h"

#include <algorithm>
#include <utility>

namespace ritora::screen {

// Every modifier here changes a copy and returns it, so calls chain and one item can serve as the
// base of several; a result that is dropped changes nothing. This one sets all three placing
// fields together: a second call that gives only a column puts the spans back to 1.
Item Item::at(int c, int cs, int ls) const {
    Item i = *this;
    i.column = c;
    i.columns = cs;
    i.lines = ls;
    return i;
}

Item Item::tinted(Tint t) const {
    Item i = *this;
    i.tint = t;
    return i;
}

Item Item::aligned(Align a) const {
    Item i = *this;
    i.align = a;
    return i;
}

Item Item::risen(Rise r) const {
    Item i = *this;
    i.rise = r;
    return i;
}

Item Item::wrapped() const {
    Item i = *this;
    i.wraps = true;
    return i;
}

Item Item::hinted(std::string tip) const {
    Item i = *this;
    i.hint = std::move(tip);
    return i;
}

Item Item::inBold() const {
    Item i = *this;
    i.bold = true;
    return i;
}

Item Item::withFace(std::string cell) const {
    Item i = *this;
    i.face = std::move(cell);
    return i;
}

Block Block::stretched() const {
    Block b = *this;
    b.stretch = true;
    return b;
}

Block Block::open() const {
    Block b = *this;
    b.openEnd = true;
    return b;
}

Block Block::shownWhile(std::string cell) const {
    Block b = *this;
    b.shownWith = std::move(cell);
    return b;
}

Block Block::enabledWhile(std::string cell) const {
    Block b = *this;
    b.enabledWith = std::move(cell);
    return b;
}

Block Block::named(std::string n) const {
    Block b = *this;
    b.name = std::move(n);
    return b;
}

namespace {

// Fields not passed keep the struct's defaults, notably column -1, which lets a table place the
// item after its neighbour.
Item item(Item::Kind kind, std::string name, std::string text = {}, int chars = 0) {
    Item i;
    i.kind = kind;
    i.name = std::move(name);
    i.text = std::move(text);
    i.chars = chars;
    return i;
}

Block block(Block::Kind kind, std::string name = {}) {
    Block b;
    b.kind = kind;
    b.name = std::move(name);
    return b;
}

} // namespace

Item cell(std::string name, int chars) {
    return item(Item::Kind::Cell, std::move(name), {}, chars);
}

// The name is that of the cell whose caption is drawn, so a caption and its input share one name;
// only the caption's kind keeps it out of the Tab order.
Item caption(std::string cell, std::string after) {
    return item(Item::Kind::Caption, std::move(cell), std::move(after));
}

Item text(std::string words) {
    return item(Item::Kind::Text, {}, std::move(words));
}

Item command(std::string name, int chars) {
    return item(Item::Kind::Command, std::move(name), {}, chars);
}

// Takes a single line until at() gives it the lines it joins.
Item bracket() {
    return item(Item::Kind::Bracket, {}, "］");
}

Item gap(int chars) {
    return item(Item::Kind::Gap, {}, {}, chars);
}

Item row(std::string prefix) {
    return item(Item::Kind::Row, std::move(prefix));
}

Item pieces(std::vector<Item> items, std::string name) {
    Item i = item(Item::Kind::Pieces, std::move(name));
    i.items = std::move(items);
    return i;
}

Item limits() {
    return item(Item::Kind::Limits, "limitGrid");
}

Block column(std::vector<Block> blocks) {
    Block b = block(Block::Kind::Column);
    b.blocks = std::move(blocks);
    return b;
}

Block beside(std::vector<Block> blocks) {
    Block b = block(Block::Kind::Beside);
    b.blocks = std::move(blocks);
    return b;
}

// The title is kept in the block's name, so calling named() on a group would replace its title.
Block group(std::string title, std::vector<Block> blocks) {
    Block b = block(Block::Kind::Group, std::move(title));
    b.blocks = std::move(blocks);
    return b;
}

Block line(std::vector<Item> items, std::string name) {
    Block b = block(Block::Kind::Line, std::move(name));
    b.items = std::move(items);
    return b;
}

Block table(std::string name, std::vector<std::vector<Item>> lines) {
    Block b = block(Block::Kind::Table, std::move(name));
    b.lines = std::move(lines);
    return b;
}

// The commands alone are kept; the location input above them is implied by the kind, and visit()
// adds it.
Block side(std::vector<std::string> commands) {
    Block b = block(Block::Kind::Side);
    b.commands = std::move(commands);
    return b;
}

// The prefix is the block's name and the key visit() looks the row up by, so named() must not be
// used on the result.
Block rowLine(std::string prefix) {
    return block(Block::Kind::Row, std::move(prefix));
}

// Rounds the line count up: three quantities make two lines, the second filling columns 0–2 only,
// and an empty list makes none.
std::vector<std::vector<Item>> quantities(const std::vector<Quantity>& rows) {
    std::vector<std::vector<Item>> lines((rows.size() + 1) / 2);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Quantity& q = rows[index];
        const int first = static_cast<int>(index % 2) * 3;
        // A list is as wide as a value and its button, which chars 0 gives it.
        auto& l = lines[index / 2];
        l.push_back(caption(q.cell, q.afterCaption).at(first));
        l.push_back(cell(q.cell, q.chars).at(first + 1));
        l.push_back(text(q.unit).at(first + 2));
    }
    return lines;
}

// An odd count leaves the right half of its last line empty; quantities added by a later call
// start on a new line.
void addQuantities(std::vector<std::vector<Item>>& lines, const std::vector<Quantity>& rows) {
    for (auto& l : quantities(rows))
        lines.push_back(std::move(l));
}

// The result points into the table's own items, so the table must outlive it and keep its lines
// unchanged meanwhile.
std::vector<Placed> tabSequence(const Block& table) {
    std::vector<Placed> placed;
    for (std::size_t l = 0; l < table.lines.size(); ++l) {
        // Counts along this line alone: an item reaching down from a line above is not skipped, so
        // an item beside it needs its column given.
        int next = 0;
        for (const Item& i : table.lines[l]) {
            const int c = i.column >= 0 ? i.column : next;
            next = c + std::max(i.columns, 1);
            placed.push_back({&i, static_cast<int>(l) + std::max(i.lines, 1) - 1, c});
        }
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    });
    return placed;
}

namespace {

// Declared ahead because visitItems and visit call each other for rows and pieces.
void visit(const Form& form, const Item& i, std::vector<std::string>& order);

void visitItems(const Form& form, const std::vector<Item>& items, std::vector<std::string>& order) {
    for (const Item& i : items)
        visit(form, i, order);
}

void visit(const Form& form, const Item& i, std::vector<std::string>& order) {
    switch (i.kind) {
    case Item::Kind::Cell:
        // A display cell takes no focus, so it is left out.
        if (form.cell(i.name).kind() != CellKind::Display)
            order.push_back(i.name);
        break;
    case Item::Kind::Command:
        order.push_back(i.name);
        break;
    case Item::Kind::Row:
        visitItems(form, form.rowNamed(i.name).screenLine(), order);
        break;
    // The pieces follow in their own order at the place of the item holding them; their columns
    // and lines are not read.
    case Item::Kind::Pieces:
        visitItems(form, i.items, order);
        break;
    default:
        break;
    }
}

void visit(const Form& form, const Block& b, std::vector<std::string>& order) {
    switch (b.kind) {
    case Block::Kind::Line:
        visitItems(form, b.items, order);
        break;
    case Block::Kind::Table:
        for (const Placed& p : tabSequence(b))
            visit(form, *p.item, order);
        break;
    case Block::Kind::Side:
        order.emplace_back("location");
        order.insert(order.end(), b.commands.begin(), b.commands.end());
        break;
    case Block::Kind::Row:
        visitItems(form, form.rowNamed(b.name).screenLine(), order);
        break;
    // Columns, besides and groups are walked depth first. The cells named by shownWith and
    // enabledWith are not consulted, so the order also holds what is hidden or greyed at the
    // moment.
    default:
        for (const Block& inner : b.blocks)
            visit(form, inner, order);
        break;
    }
}

} // namespace

// Returns copied names, which stay valid after the layout is gone.
std::vector<std::string> tabOrder(const Form& form, const Layout& layout) {
    std::vector<std::string> order;
    visit(form, layout.root, order);
    return order;
}

} // namespace ritora::screen
