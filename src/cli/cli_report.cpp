// `ritora report` to a PDF file: the page's A4 report after its calculation; a set of files as
// one document behind its summary page.
#include "cli/cli_report.h"

#include "gui/report/report_output.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace ritora::cli {

namespace {

// Qt ends the process when its platform does not start; the command line ends it with its
// own message and status instead.
void platformFailed(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg)
        return;
    const std::string line =
        "ritora: no PDF: Qt's offscreen platform did not start: " + text.simplified().toStdString() + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stdout);
    std::_Exit(static_cast<int>(Outcome::Failed));
}

bool writePdf(const std::vector<ReportPage>& pages, const std::string& pdf) {
    QString error;
    if (writeReportPdf(pages, QString::fromStdString(pdf), &error))
        return true;
    const std::string text = error.toStdString();
    complainAbout({}, text.starts_with(pdf) ? text : pdf + ": " + text);
    return false;
}

} // namespace

Outcome writeReport(char* programName, const ReportOptions& options) {
    // Fonts and the PDF painter need a platform, not a display: whatever platform the
    // environment names for windows (xcb, wayland) would want one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char* argv[] = {programName, nullptr};
    const QtMessageHandler before = qInstallMessageHandler(platformFailed);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(before);

    if (options.files.size() > 1) {
        SetListener listener;
        listener.answers = true;
        listener.file = [](const std::string& answer, const std::string& err) {
            std::fwrite(err.data(), 1, err.size(), stderr);
            std::fwrite(answer.data(), 1, answer.size(), stdout);
        };
        listener.caughtUp = [] { std::fflush(stdout); };
        const ComposedSet set = composeSet(options, listener);
        if (set.pages.empty()) // the basic data stopped the set
            return Outcome::Failed;
        return writePdf(set.pages, options.pdf) ? set.status : Outcome::Failed;
    }
    const std::string& file = options.files.front();
    if (options.basic && !checkBasicData(*options.basic, options.startFolder, nullptr))
        return Outcome::Failed;
    MemberRun run(file, options.startFolder, nullptr, nullptr, options.basic ? &*options.basic : nullptr);
    std::string answer;
    const auto page = composePage(run, &answer);
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    if (!page)
        return Outcome::Failed;
    QString error;
    if (!writeReportPdf(*page, QString::fromStdString(options.pdf), &error)) {
        const std::string text = error.toStdString();
        run.ui().complain(text.starts_with(options.pdf) ? text : options.pdf + ": " + text);
        return Outcome::Failed;
    }
    return run.outcome();
}

} // namespace ritora::cli
