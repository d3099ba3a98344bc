// JSON Lines for the command line's results.
#include "cli/json_result.h"

#include "report/summary.h"

#include <nlohmann/json.hpp>

namespace ritora::cli {

std::string jsonLine(const std::string& file, MemberRun* run, bool opened, const std::string& stopped) {
    // The keys in the order a reader of the line meets them.
    using json = nlohmann::ordered_json;
    json line = json::object();
    line["file"] = file;
    const PageEntry* entry = pageForFile(file);
    line["page"] = entry ? json(entry->caption) : json(nullptr);
    json verdicts = json::array();
    json cells = json::array();
    const bool calculated = run && run->calculated();
    if (run && opened) {
        const Page& page = run->program().current();
        if (calculated)
            for (const Cell* verdict : page.verdictsThatRun())
                verdicts.push_back({{"name", verdict->name()},
                                    {"caption", verdict->caption()},
                                    {"text", verdict->text()},
                                    {"colour", colourName(verdict->fontColour())}});
        for (const auto& cell : page.cells()) {
            // The caption as diff and the stop message name the cell.
            json c = {{"name", cell->name()}, {"caption", cell->caption()}, {"text", cell->text()}};
            // A tick and a radio choice are no text; without them the state would be lost.
            if (cell->kind() == CellKind::Check)
                c["checked"] = cell->checked();
            if (cell->kind() == CellKind::Radio)
                c["index"] = cell->index();
            cells.push_back(std::move(c));
        }
    }
    line["verdicts"] = std::move(verdicts);
    line["stopped"] = calculated ? json(nullptr) : json(stopped);
    line["cells"] = std::move(cells);
    // A file name or a cell that is no UTF-8 is still one line of valid JSON.
    return line.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace ritora::cli
