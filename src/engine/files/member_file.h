// Member data files: one value per line in a fixed order per kind, declared once per page
// and read and written from that same declaration.
#pragma once

#include <string>
#include <vector>

namespace ritora {

class Cell;
class Form;
struct RowBase;

enum class ValueKind { Text, Index, Flag, Colour, List };

// One line of the file: the cell it stores (several for a list line).
struct FileLine {
    ValueKind kind;
    std::vector<std::string> cells;
    // A list line that splits into one item or none goes whole into this cell, if named (a
    // file of the time when the list was one cell).
    std::string oneItem = {};
};

struct FileKind {
    std::string extension;   // "nda"
    std::string description; // "ネダ"
    std::vector<FileLine> lines;

    std::string pattern() const { return "*." + extension; }
    std::string filter() const { return description + "(*." + extension + ")|*." + extension; }
};

// Declaration helpers: each cell name becomes one line of the kind.
void addTexts(FileKind& kind, std::initializer_list<std::string> cells);
void addIndex(FileKind& kind, std::string cell);
void addFlag(FileKind& kind, std::string cell);
void addColours(FileKind& kind, std::initializer_list<std::string> cells);
void addList(FileKind& kind, std::vector<std::string> cells, std::string oneItem = {});
// A row shape's cells, one text line each, in the row's order.
void addRow(FileKind& kind, const RowBase& row);
// The text colours of verdict cells.
void addColours(FileKind& kind, const std::vector<Cell*>& verdicts);

// The file's lines for the page's cells as they stand. A text that would not read back into
// its cell (a line break; in a list line, a comma, blank or control character, or a leading
// quote) is refused with a FileError naming the cell: the save writes nothing.
std::vector<std::string> writeMemberLines(const FileKind& kind, const Form& form);
// Applies the lines to the page's cells in file order, running each cell's reactions as the
// user's edit would. A file that cannot be read whole, one shorter than the kind or with a line
// that must be an integer and is not (or a short list line), changes no cell: FileError names
// the line ("12行目: ") before the conversion (list-index) message. Lines past the kind's are
// not read.
void readMemberLines(const FileKind& kind, Form& form, const std::vector<std::string>& lines);

} // namespace ritora
