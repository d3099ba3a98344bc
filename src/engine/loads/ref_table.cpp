// Reference tables: line splitting, loading and the lookup on a choice.
#include "loads/ref_table.h"

#include "app/cell.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/text_file.h"

namespace ritora {

namespace {

// Reads table files into lists of lines, splits lines into fields, and answers a choice by writing
// one line's fields into cells. RefTable keeps the lines and splits out their names only when
// asked; lookUp reads the file anew each time before it picks a line, while readStartTables loads
// a batch and keeps each failure's message beside its table. This blank test takes codes 1 to 32;
// the bytes of multibyte UTF-8 characters fall outside that range whether char is signed or not,
// so such text is never cut.
bool isSeparatorBlank(char c) {
    return c >= 1 && c <= ' ';
}

} // namespace

// For example, the line a b,,"c ""d""", gives five fields: a, b, an empty one, c "d", and a last
// empty one. A quoted field that is never closed runs to the end of the line.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    const std::size_t n = line.size();
    auto skipBlanks = [&] {
        while (i < n && isSeparatorBlank(line[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string field;
        if (line[i] == '"') {
            ++i;
            while (i < n) {
                if (line[i] == '"') {
                    if (i + 1 < n && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        } else {
            // Before a comma this reads nothing and yields an empty field; the comma step below
            // then moves on, so the loop still advances.
            while (i < n && line[i] != ',' && !isSeparatorBlank(line[i]))
                field += line[i++];
        }
        fields.push_back(std::move(field));
        skipBlanks();
        // "a," gives two fields but "a, " only one, because there the comma is not the last
        // character.
        if (i < n && line[i] == ',') {
            // Only a comma that is the line's last character adds an empty field.
            if (++i >= n)
                fields.emplace_back();
            skipBlanks();
        }
    }
    return fields;
}

void RefTable::setLines(std::vector<std::string> lines) {
    m_lines = std::move(lines);
    // Without this, names() would go on returning the names of the old lines.
    m_namesKnown = false;
    ++m_version;
}

void RefTable::setLines(std::vector<std::string> lines, std::vector<std::string> names) {
    m_lines = std::move(lines);
    m_names = std::move(names);
    m_namesKnown = true;
    ++m_version;
}

const std::vector<std::string>& RefTable::names() const {
    if (!m_namesKnown) {
        m_names.clear();
        m_names.reserve(m_lines.size());
        for (const auto& line : m_lines) {
            auto fields = splitFields(line);
            // A blank line still gets an empty name, so a name's position stays equal to its
            // line's index, which is what lookUp takes.
            m_names.push_back(fields.empty() ? std::string() : fields.front());
        }
        m_namesKnown = true;
    }
    return m_names;
}

void RefTable::load(const std::filesystem::path& startFolder) {
    // Emptying first is what leaves the list empty when readLines throws. A successful load
    // therefore raises the version by two, a failed one by one.
    setLines({});
    setLines(readLines(startFolder / path()));
}

StartTables readStartTables(const std::vector<std::string>& names, const std::filesystem::path& startFolder) {
    StartTables tables;
    for (const auto& name : names) {
        RefTable table(name);
        TableContents contents{name, {}, {}, {}};
        try {
            table.load(startFolder);
            contents.lines = table.lines();
            contents.names = table.names();
        } catch (const FileError& e) {
            // One unreadable table does not stop the batch: its lines and names stay empty and the
            // loop goes on.
            contents.error = e.what();
        }
        tables.push_back(std::move(contents));
    }
    return tables;
}

bool lookUp(RefTable& table, const std::filesystem::path& startFolder, int lineIndex,
            const std::vector<FieldTarget>& targets, UserInterface& ui) {
    try {
        table.load(startFolder);
    } catch (const FileError& e) {
        ui.error(e.what());
        return false;
    }
    const auto& lines = table.lines();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) {
        ui.error("リストのインデックスが範囲を超えています (" + std::to_string(lineIndex) + ")");
        return false;
    }
    // The fields are copies, so writing to the cells below does not depend on the table's list
    // staying unchanged.
    const auto fields = splitFields(lines[static_cast<std::size_t>(lineIndex)]);
    for (const auto& target : targets) {
        if (target.field >= static_cast<int>(fields.size())) {
            ui.error("リストのインデックスが範囲を超えています (" + std::to_string(target.field) + ")");
            return false;
        }
        const std::string& field = fields[static_cast<std::size_t>(target.field)];
        if (target.asText) {
            target.cell->setText(field);
            continue;
        }
        const auto value = readNumber(field);
        if (!value) {
            ui.error("'" + field + "' は有効な浮動小数点数ではありません");
            return false;
        }
        target.cell->setText(showNumber(static_cast<long double>(*value) * target.factor));
    }
    return true;
}

} // namespace ritora
