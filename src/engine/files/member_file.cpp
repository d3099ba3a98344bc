// Member data files: the one reader and the one writer of every kind.
#include "files/member_file.h"

#include "app/form.h"
#include "app/rows.h"
#include "app/rules.h"
#include "files/text_file.h"
#include "loads/ref_table.h"

#include <climits>
#include <cstdlib>
#include <stdexcept>

namespace ritora {

namespace {

Cell& resolved(const Form& form, const std::string& name) {
    if (Cell* c = form.resolve(name))
        return *c;
    throw std::logic_error("data file names an unknown cell " + name);
}

// Decimal integer with an optional sign and blanks around, within the range of an int.
bool readInteger(const std::string& text, long& value) {
    std::size_t b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    const std::string t = text.substr(b, e - b);
    std::size_t i = (!t.empty() && (t[0] == '-' || t[0] == '+')) ? 1 : 0;
    if (i == t.size())
        return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9')
            return false;
    errno = 0;
    value = std::strtol(t.c_str(), nullptr, 10);
    return errno == 0 && value >= INT_MIN && value <= INT_MAX;
}

// The messages of a line that is no integer and of a list line too short, as a table lookup
// shows them.
[[noreturn]] void notAnInteger(const std::string& text) {
    throw FileError("'" + text + "' は有効な整数値ではありません");
}
[[noreturn]] void missingItem(std::size_t index) {
    throw FileError("リストのインデックスが範囲を超えています (" + std::to_string(index) + ")");
}

} // namespace

void addTexts(FileKind& kind, std::initializer_list<std::string> cells) {
    for (const auto& c : cells)
        kind.lines.push_back({ValueKind::Text, {c}});
}
void addIndex(FileKind& kind, std::string cell) {
    kind.lines.push_back({ValueKind::Index, {std::move(cell)}});
}
void addFlag(FileKind& kind, std::string cell) {
    kind.lines.push_back({ValueKind::Flag, {std::move(cell)}});
}
void addColours(FileKind& kind, std::initializer_list<std::string> cells) {
    for (const auto& c : cells)
        kind.lines.push_back({ValueKind::Colour, {c}});
}
void addList(FileKind& kind, std::vector<std::string> cells, std::string oneItem) {
    kind.lines.push_back({ValueKind::List, std::move(cells), std::move(oneItem)});
}
void addRow(FileKind& kind, const RowBase& row) {
    for (auto& c : row.fileCells())
        kind.lines.push_back({ValueKind::Text, {std::move(c)}});
}
void addColours(FileKind& kind, const std::vector<Cell*>& verdicts) {
    for (const Cell* c : verdicts)
        kind.lines.push_back({ValueKind::Colour, {c->name()}});
}

std::vector<std::string> writeMemberLines(const FileKind& kind, const Form& form) {
    std::vector<std::string> out;
    out.reserve(kind.lines.size());
    for (const auto& line : kind.lines) {
        switch (line.kind) {
        case ValueKind::Text:
            out.push_back(resolved(form, line.cells.front()).text());
            break;
        case ValueKind::Index:
            out.push_back(std::to_string(resolved(form, line.cells.front()).index()));
            break;
        case ValueKind::Flag:
            out.push_back(resolved(form, line.cells.front()).checked() ? "True" : "False");
            break;
        case ValueKind::Colour:
            out.push_back(std::to_string(resolved(form, line.cells.front()).fontColour()));
            break;
        case ValueKind::List: {
            std::string joined;
            for (std::size_t i = 0; i < line.cells.size(); ++i) {
                if (i)
                    joined += ',';
                joined += resolved(form, line.cells[i]).text();
            }
            out.push_back(joined);
            break;
        }
        }
    }
    return out;
}

void readMemberLines(const FileKind& kind, Form& form, const std::vector<std::string>& lines) {
    static const std::string empty;
    for (std::size_t i = 0; i < kind.lines.size(); ++i) {
        const auto& line = kind.lines[i];
        const std::string& text = i < lines.size() ? lines[i] : empty;
        switch (line.kind) {
        case ValueKind::Text:
            resolved(form, line.cells.front()).setText(text);
            break;
        case ValueKind::Index: {
            long value;
            if (!readInteger(text, value))
                notAnInteger(text);
            resolved(form, line.cells.front()).choose(static_cast<int>(value));
            break;
        }
        case ValueKind::Flag:
            resolved(form, line.cells.front()).setChecked(text == "True");
            break;
        case ValueKind::Colour: {
            long value;
            if (!readInteger(text, value))
                notAnInteger(text);
            resolved(form, line.cells.front()).setFontColour(static_cast<int>(value));
            break;
        }
        case ValueKind::List: {
            // Split as a table line: blanks separate items too, empty items between commas stay.
            const std::vector<std::string> items = splitFields(text);
            if (!line.oneItem.empty() && items.size() <= 1) {
                resolved(form, line.oneItem).setText(text);
                break;
            }
            // Item by item: the cells before a missing item keep their new texts.
            for (std::size_t k = 0; k < line.cells.size(); ++k) {
                if (k >= items.size())
                    missingItem(k);
                resolved(form, line.cells[k]).setText(items[k]);
            }
            break;
        }
        }
    }
}

} // namespace ritora
