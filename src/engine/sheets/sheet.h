// Writing a calculation sheet into the text pane: the common opening, then the page's lines.
#pragma once

#include <string>

namespace ritora {

class Program;

inline constexpr const char* kSeparator = "--------------------------------------";

class SheetWriter {
public:
    // Widens the window to bring the pane into view, writes the header when the pane's first
    // line is empty, then the empty line, the separator and the empty line before a sheet.
    explicit SheetWriter(Program& program);

    void line(const std::string& text);
    void empty() { line(std::string()); }

private:
    Program& m_program;
};

} // namespace ritora
