// Printing and placing a page's output texts.
#include "app/outputs.h"

#include <algorithm>

namespace ritora {

// The reference points into m_texts, so chain when(), indented() or unlessEmpty() on it at once:
// the next push may reallocate the vector and leave it dangling.
OutputText& OutputList::push(std::string parameter, OutputText::Text text, bool onSheet, bool onReport) {
    OutputText& t = m_texts.emplace_back();
    t.parameter = std::move(parameter);
    t.text = std::move(text);
    t.onSheet = onSheet;
    t.onReport = onReport;
    return t;
}

void OutputList::write(const std::function<void(const std::string&)>& line) const {
    for (const auto& t : m_texts) {
        // The condition is tested before the text is composed, so the callable of a text that does
        // not hold never runs.
        if (!t.onSheet || !t.holds())
            continue;
        const std::string text = t.text(Output::Sheet);
        // Without sheetSkipsEmpty an empty text still gives a line, holding just its indent.
        if (text.empty() && t.sheetSkipsEmpty)
            continue;
        line(t.indent + text);
    }
}

std::vector<std::string> OutputList::parameterNames() const {
    std::vector<std::string> names;
    // Conditions are not consulted here, so a parameter is named even when none of its texts
    // holds.
    for (const auto& t : m_texts)
        if (t.onReport && !t.parameter.empty() &&
            std::find(names.begin(), names.end(), t.parameter) == names.end())
            names.push_back(t.parameter);
    return names;
}

std::vector<std::pair<std::string, std::string>> OutputList::parameters() const {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& name : parameterNames()) {
        std::string value;
        for (const auto& t : m_texts) {
            if (!t.onReport || t.parameter != name || !t.holds())
                continue;
            value = t.text(Output::Report);
            if (value.empty())
                value = t.reportIfEmpty;
            // The first text that holds decides, even with an empty value; later alternatives are
            // not tried.
            break;
        }
        out.emplace_back(name, std::move(value));
    }
    return out;
}

} // namespace ritora
