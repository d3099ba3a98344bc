// Report output: one painter for preview, printer and PDF, behind the output choice.
#include "gui/report/report_output.h"

#include "files/text_file.h"

#include "gui/dialog_title.h"
#include "gui/report/report_painter.h"

#include <QAction>
#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSaveFile>
#include <QScreen>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace ritora {

namespace {

constexpr int kPdfDpi = 1200;

enum class ReportTarget { Preview, Printer, File };

QPageLayout a4Portrait() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// The output options dialog; nothing when cancelled.
std::optional<ReportTarget> chooseTarget(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("reportOutputOptions"));
    dialog.setWindowTitle(QStringLiteral("出力オプション"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* group = new QButtonGroup(&dialog);
    const std::pair<ReportTarget, QString> choices[] = {
        {ReportTarget::Preview, QStringLiteral("プレビュー")},
        {ReportTarget::Printer, QStringLiteral("プリンタ")},
        {ReportTarget::File, QStringLiteral("ファイル (PDF)")},
    };
    for (const auto& [target, caption] : choices) {
        auto* button = new QRadioButton(caption, &dialog);
        group->addButton(button, static_cast<int>(target));
        layout->addWidget(button);
    }
    group->button(static_cast<int>(ReportTarget::Preview))->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    fitTitle(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return static_cast<ReportTarget>(group->checkedId());
}

// Most of the screen at the page's full width: the dialog's own small default showed the sheet
// at about a third of its size, too small to read.
void openReadable(QPrintPreviewDialog& dialog) {
    const QScreen* screen =
        dialog.parentWidget() ? dialog.parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect desktop = screen->availableGeometry();
        QRect frame(QPoint(), QSize(desktop.width() * 9 / 10, desktop.height() * 9 / 10));
        frame.moveCenter(desktop.center());
        dialog.setGeometry(frame);
    }
    // The dialog's own action, so its tool bar shows the mode it is in.
    if (auto* fitWidth = dialog.findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
}

void preview(QWidget* parent, const ReportPage& page) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("reportPreview"));
    dialog.setWindowTitle(QStringLiteral("レポートプレビュー"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&page](QPrinter* target) { printReport(*target, page); });
    openReadable(dialog);
    dialog.exec();
}

void print(QWidget* parent, const ReportPage& page) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(a4Portrait());
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("reportPrintDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    printReport(printer, page);
}

void saveAsPdf(QWidget* parent, const ReportPage& page) {
    // Qt's own dialog, named like the program's other file dialogs so that it can be told apart.
    QFileDialog dialog(parent, QString(), QString(), QStringLiteral("PDF (*.pdf)"));
    dialog.setObjectName(QStringLiteral("reportFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the suffix itself, so that its question before replacing a file asks
    // about the file that is written.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    QString error;
    if (!writeReportPdf(page, path, &error))
        QMessageBox::warning(parent, QString(), error);
}

} // namespace

void runReport(QWidget* parent, const ReportPage& page) {
    const auto target = chooseTarget(parent);
    if (!target)
        return;
    switch (*target) {
    case ReportTarget::Preview:
        preview(parent, page);
        break;
    case ReportTarget::Printer:
        print(parent, page);
        break;
    case ReportTarget::File:
        saveAsPdf(parent, page);
        break;
    }
}

void printReport(QPrinter& printer, const ReportPage& page) {
    // The whole sheet, so mm positions count from its corner; A4 portrait whatever
    // paper the print dialog was left at.
    printer.setFullPage(true);
    printer.setPageLayout(a4Portrait());
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    paintReport(painter, page, printer.paperRect(QPrinter::DevicePixel));
    painter.end();
}

bool writeReportPdf(const ReportPage& page, const QString& path, QString* error) {
    return writeReportPdf(std::vector<ReportPage>{page}, path, error);
}

bool writeReportPdf(const std::vector<ReportPage>& pages, const QString& path, QString* error) {
    // A device or FIFO is never replaced by a file; a link is written through and kept.
    std::filesystem::path target;
    try {
        target = writeTarget(path.toStdString());
    } catch (const FileError& e) {
        if (error)
            *error = QString::fromStdString(e.what());
        return false;
    }
    // QSaveFile writes beside the target and renames on commit, so a failed write
    // leaves no half file and an older file of that name stays as it was.
    QSaveFile file(QString::fromStdString(target.string()));
    auto fail = [&](const QString& text) {
        file.cancelWriting();
        if (error)
            *error = text;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfDpi);
        writer.setPageLayout(a4Portrait());
        writer.setTitle(pages.empty() ? QString() : QString::fromStdString(pages.front().name));
        writer.setCreator(QStringLiteral("ritora"));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("PDF: cannot start drawing"));
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0 && !writer.newPage())
                return fail(QStringLiteral("PDF: cannot start a new page"));
            paintReport(painter, pages[i], QRectF(0, 0, writer.width(), writer.height()));
        }
        painter.end();
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace ritora
