// A page's output texts: one ordered list that the sheet prints and the report places.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace ritora {

// Which rendering asks for a text; most texts read the same in both.
enum class Output { Sheet, Report };

// One text of the list: the report parameter it fills (or none), the text, and when it appears.
struct OutputText {
    using Text = std::function<std::string(Output)>;
    using Condition = std::function<bool()>;

    std::string parameter; // empty: the sheet alone prints it
    Text text;
    Condition condition; // empty: always
    bool onSheet = true;
    bool onReport = true;
    std::string indent; // what the sheet prints before the text
    bool sheetSkipsEmpty = false;
    std::string reportIfEmpty; // what the report places when the text is empty

    OutputText& when(Condition c) {
        condition = std::move(c);
        return *this;
    }
    OutputText& indented(std::string lead) {
        indent = std::move(lead);
        return *this;
    }
    // An empty text leaves no line on the sheet and `placeholder` on the report.
    OutputText& unlessEmpty(std::string placeholder = {}) {
        sheetSkipsEmpty = true;
        reportIfEmpty = std::move(placeholder);
        return *this;
    }
    bool holds() const { return !condition || condition(); }
};

class OutputList {
public:
    // A text both print: a line of the sheet, `parameter` of the report. The text is a
    // callable of no argument, or of the Output when the two word it otherwise.
    template <typename F> OutputText& both(std::string parameter, F text) {
        return push(std::move(parameter), wrap(std::move(text)), true, true);
    }
    template <typename F> OutputText& sheet(F text) { return push({}, wrap(std::move(text)), true, false); }
    template <typename F> OutputText& report(std::string parameter, F text) {
        return push(std::move(parameter), wrap(std::move(text)), false, true);
    }
    // The sheet's empty line.
    OutputText& empty() { return sheet(std::string()); }

    bool declared() const { return !m_texts.empty(); }
    const std::vector<OutputText>& texts() const { return m_texts; }

    // The sheet's lines in order, each of the texts that hold, handed to `line` one by one:
    // a text that stops the sheet leaves the lines before it written.
    void write(const std::function<void(const std::string&)>& line) const;
    // Every parameter of the list once, in order of its first text: the text of the first of
    // its report texts that holds, empty when none does.
    std::vector<std::pair<std::string, std::string>> parameters() const;
    // The parameters the list fills, each once.
    std::vector<std::string> parameterNames() const;

private:
    template <typename F> static OutputText::Text wrap(F text) {
        if constexpr (std::is_convertible_v<F, std::string>)
            return [fixed = std::string(std::move(text))](Output) { return fixed; };
        else if constexpr (std::is_invocable_v<F, Output>)
            return OutputText::Text(std::move(text));
        else
            return [f = std::move(text)](Output) { return std::string(f()); };
    }
    OutputText& push(std::string parameter, OutputText::Text text, bool onSheet, bool onReport);

    std::vector<OutputText> m_texts;
};

} // namespace ritora
