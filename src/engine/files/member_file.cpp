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

// Moves values between a page's cells and the lines of its data file, both ways from one FileKind.
// The add functions append to that kind, so the order of their calls is the line order of the
// file. writeMemberLines and readMemberLines walk the same list with matching cases, and a change
// to one case needs its counterpart in the other. Cells are found by name as each line is handled:
// an unknown name is a mistake in the declaration and throws logic_error, while unusable file
// content throws FileError.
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
    // Refuses an empty text, blanks alone and a lone sign.
    if (i == t.size())
        return false;
    // strtol would stop quietly at the first other character and read "12a" as 12, so every
    // character is checked beforehand.
    for (std::size_t k = i; k < t.size(); ++k)
        if (t[k] < '0' || t[k] > '9')
            return false;
    // strtol reports a value outside long only through errno, which it does not clear itself. The
    // int bounds matter where long is wider, because the callers cast the value to int.
    errno = 0;
    value = std::strtol(t.c_str(), nullptr, 10);
    return errno == 0 && value >= INT_MIN && value <= INT_MAX;
}

// The messages of a line that is no integer and of a list line too short, as a table lookup
// shows them, after the line they stop at.
std::string lineNumber(std::size_t index) {
    return std::to_string(index + 1) + "行目: ";
}
[[noreturn]] void notAnInteger(std::size_t line, const std::string& text) {
    throw FileError(lineNumber(line) + "'" + text + "' は有効な整数値ではありません");
}
[[noreturn]] void missingItem(std::size_t line, std::size_t index) {
    throw FileError(lineNumber(line) + "リストのインデックスが範囲を超えています (" + std::to_string(index) +
                    ")");
}

// A list line that the reader takes whole into its one-item cell.
bool takenWhole(const FileLine& line, const std::vector<std::string>& items) {
    return !line.oneItem.empty() && items.size() <= 1;
}

// Every line the kind has, each one readable: a file that is not whole is not mixed into the
// page, whose cells stay as they were.
void checkWhole(const FileKind& kind, const std::vector<std::string>& lines) {
    if (lines.size() < kind.lines.size())
        throw FileError(std::to_string(lines.size() + 1) + "行目がありません（" + kind.description + "(*." +
                        kind.extension + ")のファイルは" + std::to_string(kind.lines.size()) + "行です）");
    for (std::size_t i = 0; i < kind.lines.size(); ++i) {
        const auto& line = kind.lines[i];
        long value;
        switch (line.kind) {
        case ValueKind::Index:
        case ValueKind::Colour:
            if (!readInteger(lines[i], value))
                notAnInteger(i, lines[i]);
            break;
        case ValueKind::List: {
            const std::vector<std::string> items = splitFields(lines[i]);
            if (!takenWhole(line, items) && items.size() < line.cells.size())
                missingItem(i, items.size());
            break;
        }
        case ValueKind::Text:
        case ValueKind::Flag:
            break;
        }
    }
}

// A list item reads back as itself unless the line's split would cut it (a comma, a blank or
// a control character) or take it for a quoted field (a leading quote).
bool fitsListItem(const std::string& text) {
    if (!text.empty() && text.front() == '"')
        return false;
    for (const char c : text)
        if (c == ',' || (c >= 1 && c <= ' '))
            return false;
    return true;
}

// A text that would not read back into its cell: the save stops before anything is written.
[[noreturn]] void notStorable(const Cell& cell, const std::string& why) {
    throw FileError(cell.caption() + " の「" + cell.text() + "」はデータファイルに保存できません（" + why +
                    "）");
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
// The order returned by fileCells becomes part of the file format: reordering a row's cells would
// put the lines of existing files into the wrong cells.
void addRow(FileKind& kind, const RowBase& row) {
    for (auto& c : row.fileCells())
        kind.lines.push_back({ValueKind::Text, {std::move(c)}});
}
// Only the names are kept, so the pointers need to be valid just for this call.
void addColours(FileKind& kind, const std::vector<Cell*>& verdicts) {
    for (const Cell* c : verdicts)
        kind.lines.push_back({ValueKind::Colour, {c->name()}});
}

std::vector<std::string> writeMemberLines(const FileKind& kind, const Form& form) {
    std::vector<std::string> out;
    out.reserve(kind.lines.size());
    for (const auto& line : kind.lines) {
        switch (line.kind) {
        case ValueKind::Text: {
            const Cell& cell = resolved(form, line.cells.front());
            if (cell.text().find_first_of("\r\n") != std::string::npos)
                notStorable(cell, "改行は書けません");
            out.push_back(cell.text());
            break;
        }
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
                const Cell& cell = resolved(form, line.cells[i]);
                if (!fitsListItem(cell.text()))
                    notStorable(cell, "一行に並ぶ値には「,」・空白・制御文字と先頭の「\"」は書けません");
                if (i)
                    joined += ',';
                joined += cell.text();
            }
            out.push_back(joined);
            break;
        }
        }
    }
    return out;
}

void readMemberLines(const FileKind& kind, Form& form, const std::vector<std::string>& lines) {
    checkWhole(kind, lines);
    for (std::size_t i = 0; i < kind.lines.size(); ++i) {
        const auto& line = kind.lines[i];
        const std::string& text = lines[i];
        long value = 0;
        switch (line.kind) {
        case ValueKind::Text:
            resolved(form, line.cells.front()).setText(text);
            break;
        case ValueKind::Index:
            readInteger(text, value);
            resolved(form, line.cells.front()).choose(static_cast<int>(value));
            break;
        case ValueKind::Flag:
            resolved(form, line.cells.front()).setChecked(text == "True");
            break;
        case ValueKind::Colour:
            readInteger(text, value);
            resolved(form, line.cells.front()).setFontColour(static_cast<int>(value));
            break;
        case ValueKind::List: {
            // Split as a table line: blanks separate items too, empty items between commas stay.
            const std::vector<std::string> items = splitFields(text);
            if (takenWhole(line, items)) {
                resolved(form, line.oneItem).setText(text);
                break;
            }
            for (std::size_t k = 0; k < line.cells.size(); ++k)
                resolved(form, line.cells[k]).setText(items[k]);
            break;
        }
        }
    }
}

} // namespace ritora
