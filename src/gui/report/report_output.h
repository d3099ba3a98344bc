// Report output: the output options dialog, preview, printing and the PDF file.
#pragma once

#include "report/report.h"

#include <QString>

#include <vector>

class QPrinter;
class QWidget;

namespace ritora {

// Asks for the output (preview, printer or file) and sends the page there.
void runReport(QWidget* parent, const ReportPage& page);

// Prints the page on the printer's whole A4 portrait sheet (the preview paints through
// this too).
void printReport(QPrinter& printer, const ReportPage& page);

// Writes the page as a one-page A4 portrait PDF. Needs only QGuiApplication, so the
// command line can call it without a display. The file appears whole or not at all;
// on failure returns false with the system's error text in *error.
bool writeReportPdf(const ReportPage& page, const QString& path, QString* error);
// The pages in order as one A4 portrait PDF, titled by the first page's name.
bool writeReportPdf(const std::vector<ReportPage>& pages, const QString& path, QString* error);

} // namespace ritora
