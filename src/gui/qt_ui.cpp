// Qt dialogs for the engine: message boxes, file dialogs, the print job and the clipboard.
#include "gui/qt_ui.h"

#include "app/form.h"
#include "gui/binding.h"
#include "gui/dialog_title.h"
#include "gui/pages/view_kit.h"
#include "report/report.h"

#include "gui/report/report_output.h"
#include "gui/report/report_painter.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <stdexcept>

namespace ritora {

namespace {
// The title of the program's own message boxes.
const QString kProgramName = QStringLiteral("Ritora");
} // namespace

QString toQtFilter(const std::string& filter) {
    const QStringList parts = toQt(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the parentheses; a description without them gets them.
        if (parts[i].contains(u'('))
            filters << parts[i];
        else
            filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + u')';
    }
    if (filters.isEmpty() && !parts.isEmpty())
        filters << parts.front();
    return filters.join(QStringLiteral(";;"));
}

void QtUi::showDialog(Form& dialog) {
    QPointer<QWidget>& shown = m_dialogs[dialog.name()];
    if (!shown) {
        for (const auto& view : m_dialogViews)
            if (dialog.name() == view.form)
                shown = view.make(dialog, m_parent);
        if (!shown)
            throw std::logic_error("no view for the dialog " + dialog.name());
        finishView(shown);
        // A dialog of the window: it stays above it without blocking it.
        shown->setWindowFlag(Qt::Dialog);
        shown->setWindowModality(Qt::NonModal);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void QtUi::closeDialog(Form& dialog) {
    const auto found = m_dialogs.find(dialog.name());
    if (found != m_dialogs.end() && found->second)
        found->second->hide();
}

void QtUi::showFigure(PageId page) {
    m_figures.showFigure(page, m_parent);
}

void QtUi::showReadme() {
    m_figures.showReadme(m_parent);
}

void QtUi::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, kProgramName, toQt(text), QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("messageBox"));
    fitTitle(&box);
    box.exec();
}

void QtUi::error(const std::string& text) {
    QMessageBox box(QMessageBox::Critical, kProgramName, toQt(text), QMessageBox::Ok, m_parent);
    box.setObjectName(QStringLiteral("errorBox"));
    fitTitle(&box);
    box.exec();
}

bool QtUi::ask(const std::string& text, const std::string& title, Icon icon, YesMeans yes) {
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case Icon::None:
        break;
    case Icon::Information:
        qtIcon = QMessageBox::Information;
        break;
    case Icon::Warning:
        qtIcon = QMessageBox::Warning;
        break;
    case Icon::Error:
        qtIcon = QMessageBox::Critical;
        break;
    case Icon::Question:
        qtIcon = QMessageBox::Question;
        break;
    }
    QMessageBox box(qtIcon, toQt(title), toQt(text), QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setDefaultButton(yes == YesMeans::Discard ? QMessageBox::No : QMessageBox::Yes);
    fitTitle(&box);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtUi::chooseFile(const FileChoice& choice, bool save) {
    QFileDialog dialog(m_parent);
    dialog.setObjectName(save ? QStringLiteral("saveDialog") : QStringLiteral("openDialog"));
    // Qt's own dialog leaves the process's current directory alone and behaves the same
    // on every platform; the data folder is found from the start folder in any case.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(toQtFilter(choice.filter));
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // A name typed without an extension gets the kind's, and replacing the file of that
        // final name is confirmed.
        dialog.setDefaultSuffix(toQt(choice.suffix));
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.selectFile(toQt(choice.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return fromQt(dialog.selectedFiles().front());
}

std::optional<std::string> QtUi::chooseOpenFile(const FileChoice& choice) {
    return chooseFile(choice, false);
}

std::optional<std::string> QtUi::chooseSaveFile(const FileChoice& choice) {
    return chooseFile(choice, true);
}

void setTextPrintMargins(QPrinter& printer) {
    printer.setPageMargins(QMarginsF(kLeftMarginMm, kTopMarginMm, kRightMarginMm, kBottomMarginMm),
                           QPageLayout::Millimeter);
}

bool printLines(QPrinter& printer, const QFont& font, const std::vector<std::string>& lines) {
    // One printed line per pane line inside the margins, a new page when the next one no
    // longer fits; no header, footer or page number. An empty pane still sends its (empty) job.
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setFont(QFont(font, &printer));
    const QFontMetrics metrics = painter.fontMetrics();
    const int pageHeight = painter.viewport().height();
    int y = 0;
    for (const auto& line : lines) {
        if (y > 0 && y + metrics.height() > pageHeight) {
            printer.newPage();
            y = 0;
        }
        painter.drawText(0, y + metrics.ascent(), toQt(line));
        y += metrics.lineSpacing();
    }
    painter.end();
    return true;
}

bool QtUi::printText(const std::vector<std::string>& lines) {
    QPrinter printer;
    printer.setCopyCount(1);
    setTextPrintMargins(printer);
    QPrintDialog dialog(&printer, m_parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return printLines(printer, m_printFont, lines);
}

void QtUi::showReport(const ReportPage& page) {
    runReport(m_parent, page);
}

std::string QtUi::clipboardText() {
    return fromQt(QGuiApplication::clipboard()->text());
}

void QtUi::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

void QtUi::clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

} // namespace ritora
