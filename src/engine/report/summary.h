// The summary page of a set of member files and the page numbers of a document of reports.
#pragma once

#include "app/colour.h"
#include "report/report.h"

#include <optional>
#include <string>
#include <vector>

namespace ritora {

struct SummaryVerdict {
    std::string text;
    Colour colour = 0;
};

// One member file of the set as its calculation left it.
struct SummaryEntry {
    std::string file;
    std::string caption;  // the page's caption, "①根太"; empty when the kind is unknown
    std::string location; // the page's "場所"
    std::vector<SummaryVerdict> verdicts;
    // The message that stopped the file (read or calculation); its verdicts are not shown.
    std::optional<std::string> stopped;
};

// "検定結果一覧": one line per file in the given order, on as many pages as the lines need;
// each page carries the footer the reports carry and, under the title, the notes.
std::vector<ReportPage> composeSummary(const std::vector<SummaryEntry>& entries, const std::string& footer,
                                       const std::vector<std::string>& notes = {});

// "n / N" in the footer of every page of the document.
void numberPages(std::vector<ReportPage>& pages);

// How a colour is named to a reader of the command line's output: "red", "blue", "default".
const char* colourName(Colour colour);

} // namespace ritora
