// The common opening of every calculation sheet.
#include "sheets/sheet.h"

#include "app/program.h"

namespace ritora {

// Starts a sheet in the shared text pane: the heading with the time and job name goes in only
// while the first line is empty, so a later sheet adds just the separator between empty lines.
SheetWriter::SheetWriter(Program& program) : m_program(program) {
    m_program.window().setWidth(900);
    TextPane& pane = m_program.textPane();
    if (pane.firstLine().empty()) {
        pane.appendLine("ritora" + m_program.values().vj + "   " + m_program.nowText());
        pane.appendLine("");
        pane.appendLine(m_program.jobName().text());
    }
    pane.appendLine("");
    pane.appendLine(kSeparator);
    pane.appendLine("");
}

void SheetWriter::line(const std::string& text) {
    m_program.textPane().appendLine(text);
}

} // namespace ritora
