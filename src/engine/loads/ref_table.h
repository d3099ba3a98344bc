// Reference tables of the data folder: comma-separated lines held in hidden lists.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ritora {

class Cell;
class UserInterface;

// Fields of a table line. Commas separate; so do half-width blanks and control characters
// outside double quotes. A full-width space is an ordinary character; a comma that ends the
// line adds one empty field.
std::vector<std::string> splitFields(std::string_view line);

// The in-memory list of one table file, named after its file ("yane" for data/yane.txt).
class RefTable {
public:
    explicit RefTable(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // Relative to the start folder, as the window field (`yanefile` …) remembers it.
    std::filesystem::path path() const { return std::filesystem::path("data") / (m_name + ".txt"); }
    const std::vector<std::string>& lines() const { return m_lines; }
    void setLines(std::vector<std::string> lines);
    // Lines whose names are already known (split once for a batch of starts).
    void setLines(std::vector<std::string> lines, std::vector<std::string> names);
    // The first field of every line, in file order: the items of the choice lists.
    const std::vector<std::string>& names() const;

    // Reads the file again into the list; on a failure the list is left empty and FileError
    // propagates.
    void load(const std::filesystem::path& startFolder);
    // Counts the contents set: a program going back to its start copies back only a table
    // that was read again.
    std::uint64_t version() const { return m_version; }

private:
    std::string m_name;
    std::vector<std::string> m_lines;
    // Split once per content: every choice list of the table shows the same names.
    mutable std::vector<std::string> m_names;
    mutable bool m_namesKnown = false;
    std::uint64_t m_version = 0;
};

// The tables as a start reads them, once for many program states of one start folder (the
// command line's batch): each table's lines, or the message its reading failed with.
struct TableContents {
    std::string name;
    std::vector<std::string> lines;
    std::vector<std::string> names;
    std::string error; // empty when the table was read
};
using StartTables = std::vector<TableContents>;
StartTables readStartTables(const std::vector<std::string>& names, const std::filesystem::path& startFolder);

// Where a chosen line's field goes, and the factor to apply (1 copies the text unchanged
// when `asText` is set; otherwise the field is read as a number and multiplied).
struct FieldTarget {
    int field;
    Cell* cell;
    double factor = 1;
    bool asText = false;
};

// The lookup on a choice: back to the start folder, re-read the file, take the line at the
// chosen position and write the fields. Failures show the file's or the field's message through the ui;
// cells written before a missing or non-numeric field keep their new texts. Returns whether
// every target was written.
bool lookUp(RefTable& table, const std::filesystem::path& startFolder, int lineIndex,
            const std::vector<FieldTarget>& targets, UserInterface& ui);

} // namespace ritora
