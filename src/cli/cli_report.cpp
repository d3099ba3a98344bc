// `ritora report`: the page's A4 report after its calculation, as a PDF file or as text.
#include "cli/cli_report.h"

#include "cli/member_run.h"
#include "gui/report/report_output.h"
#include "report/layout.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ritora::cli {

namespace {

void out(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// Opens and calculates the file, then composes its page's report; nothing (said on stderr)
// when the file, the calculation or the report is missing. The answer line goes to stdout
// only on request, so that the dump's stdout is the page alone.
std::optional<ReportPage> composePage(MemberRun& run, bool printAnswer) {
    if (!run.open())
        return std::nullopt;
    const bool calculated = run.calculate();
    if (printAnswer)
        out(run.answerLine() + "\n");
    if (!calculated) {
        run.ui().complain("no report: the calculation did not run to its end");
        return std::nullopt;
    }

    Program& program = run.program();
    const auto request = program.current().composeReport();
    if (!request) {
        run.ui().complain("the page \"" + program.current().caption() + "\" has no report");
        return std::nullopt;
    }
    program.returnToStartFolder();
    const std::string footer = "ritora" + program.values().vj + "   " + program.nowText();
    auto page = layOut(*request, footer);
    if (!page)
        run.ui().complain("no layout named " + request->report);
    return page;
}

} // namespace

namespace {

// The command line's stderr carries the program's own messages only; Qt's remarks about
// its environment (a missing XDG_RUNTIME_DIR, fonts) are no concern of the user's.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = text.toStdString() + "\n";
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::abort();
    }
}

} // namespace

Outcome writeReport(char* programName, const std::filesystem::path& startFolder, const std::string& file,
                    const std::string& pdf) {
    // Fonts and the PDF painter need a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietQt);
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QGuiApplication app(argc, argv);

    MemberRun run(file, startFolder);
    const auto page = composePage(run, true);
    if (!page)
        return Outcome::Failed;
    QString error;
    if (!writeReportPdf(*page, QString::fromStdString(pdf), &error)) {
        const std::string text = error.toStdString();
        run.ui().complain(text.starts_with(pdf) ? text : pdf + ": " + text);
        return Outcome::Failed;
    }
    return run.outcome();
}

Outcome dumpReport(const std::filesystem::path& startFolder, const std::string& file) {
    MemberRun run(file, startFolder);
    const auto page = composePage(run, false);
    if (!page)
        return Outcome::Failed;
    out(pageText(*page));
    return run.outcome();
}

} // namespace ritora::cli
