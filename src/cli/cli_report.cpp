// `ritora report FILE -o OUT.pdf`: the page's A4 report after its calculation, as a PDF file.
#include "cli/cli_report.h"

#include "cli/member_run.h"
#include "gui/report/report_output.h"
#include "report/layout.h"

#include <QGuiApplication>
#include <QString>

namespace ritora::cli {

Outcome writeReport(char* programName, const std::string& file, const std::string& pdf) {
    // Fonts and the PDF painter need a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QGuiApplication app(argc, argv);

    MemberRun run(file);
    if (!run.open())
        return Outcome::Failed;
    const bool calculated = run.calculate();
    const std::string line = run.answerLine() + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    if (!calculated) {
        run.ui().complain("no report: the calculation did not run to its end");
        return Outcome::Failed;
    }

    Program& program = run.program();
    const auto request = program.current().composeReport();
    if (!request) {
        run.ui().complain("the page \"" + program.current().caption() + "\" has no report");
        return Outcome::Failed;
    }
    program.returnToStartFolder();
    const std::string footer = "ritora" + program.values().vj + "   " + program.nowText();
    const auto page = layOut(*request, footer);
    if (!page) {
        run.ui().complain("no layout named " + request->report);
        return Outcome::Failed;
    }
    QString error;
    if (!writeReportPdf(*page, QString::fromStdString(pdf), &error)) {
        run.ui().complain(pdf + ": " + error.toStdString());
        return Outcome::Failed;
    }
    return run.outcome();
}

} // namespace ritora::cli
