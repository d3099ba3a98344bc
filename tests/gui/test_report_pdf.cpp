// Report PDF: texts land at their mm positions in their sizes, A4 sheet, joist picture, failures,
// and every report's lines stay inside the right margin.
#include "../engine/scripted_ui.h"
#include "../engine/start_folder.h"

#include "app/page.h"
#include "app/program.h"
#include "gui/binding.h"
#include "gui/report/report_output.h"
#include "gui/report/report_painter.h"
#include "report/layout.h"

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <set>

using ritora::ReportFigure;
using ritora::ReportPage;
using ritora::ReportText;

namespace {

constexpr double kPtPerMm = 72.0 / 25.4;

struct Word {
    double xMin, yMin, xMax, yMax; // mm
    QString text;
};

// The fixture: one line of each kind the reports carry, each on its own y.
ReportPage fixturePage() {
    ReportPage page;
    page.name = "report2";
    page.texts = {
        {25, 25, 11, false, "○根太：２階 A-1"},
        {42, 30, 10, false, "Fb=2200N/c㎡、E=90000N/c㎡"},
        {100, 35, 10, false, "・長期曲げ用：(600+1800)×45/100=10.80N/㎝"},
        {157, 45, 10, true, "M/Z=2187/78.75=27.78N/c㎡ ≦ 81.33N/c㎡→OK"},
        {265, 135, 10, false, "ritora09s   2024/05/01 12:34:56"},
    };
    page.figure = ReportFigure{"joist", 15, 120, 72, 72};
    return page;
}

QImage render(const ReportPage& page) {
    // 150 dpi: fine enough to tell a hairline underline from the glyphs above it.
    QImage image(1240, 1754, QImage::Format_RGB32);
    image.setDotsPerMeterX(5906);
    image.setDotsPerMeterY(5906);
    image.fill(Qt::white);
    QPainter painter(&image);
    ritora::paintReport(painter, page, QRectF(0, 0, image.width(), image.height()));
    return image;
}

double pxPerMm(const QImage& image) {
    return image.width() / 210.0;
}

// Reads a PDF's sheet size (pt) and words (mm) through pdftotext.
bool readWords(const QString& pdf, QList<Word>& words, QSizeF* sheetPt, QString* why) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) {
        *why = "pdftotext (poppler-utils) is needed for this test";
        return false;
    }
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const auto pageMatch = QRegularExpression(R"re(<page width="([\d.]+)" height="([\d.]+)")re").match(html);
    if (!pageMatch.hasMatch() || html.count("<page ") != 1) {
        *why = "the report is not one page";
        return false;
    }
    if (sheetPt)
        *sheetPt = QSizeF(pageMatch.captured(1).toDouble(), pageMatch.captured(2).toDouble());
    static const QRegularExpression wordRe(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = wordRe.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.append({m.captured(1).toDouble() / kPtPerMm, m.captured(2).toDouble() / kPtPerMm,
                      m.captured(3).toDouble() / kPtPerMm, m.captured(4).toDouble() / kPtPerMm,
                      m.captured(5)});
    }
    return true;
}

QString withoutSpaces(const QString& text) {
    QString kept;
    for (const QChar c : text)
        if (!c.isSpace())
            kept += c;
    return kept.replace(QStringLiteral("&amp;"), QStringLiteral("&"))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
}

// A page filled as a designer with long names would fill it: each list at its longest name (its
// lookup fills the weights and strengths), the location long, every other empty input a
// five-digit value, then calculated. All check boxes ticked or none, which selects a page's
// report variants.
void fillLong(ritora::Page& page, bool ticked) {
    using ritora::CellKind;
    for (const auto& cell : page.cells()) {
        if (cell->kind() == CellKind::Check && cell->checked() != ticked)
            cell->setChecked(ticked);
        if (cell->kind() != CellKind::Choice || cell->items().empty())
            continue;
        const auto longest =
            std::max_element(cell->items().begin(), cell->items().end(), [](const auto& a, const auto& b) {
                return ritora::toQt(a).size() < ritora::toQt(b).size();
            });
        cell->choose(static_cast<int>(longest - cell->items().begin()));
    }
    for (const auto& cell : page.cells())
        if (cell->kind() == CellKind::Input && cell->text().empty())
            cell->setText(cell->name() == "location" ? "２階 和室８帖 X3-Y5通り 東側" : "123.45");
    page.run("calc");
}

} // namespace

class TestReportPdf : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QMap<QString, QList<Word>> m_words;
    QMap<QString, QSizeF> m_sheetPt;

    // Reads back one PDF's sheet size and words (in mm) through pdftotext.
    void readBack(const QString& output, const QString& pdf) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-bbox", pdf, "-"});
        QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) is needed for this test");
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());

        const auto pageMatch =
            QRegularExpression(R"re(<page width="([\d.]+)" height="([\d.]+)")re").match(html);
        QVERIFY(pageMatch.hasMatch());
        m_sheetPt[output] = QSizeF(pageMatch.captured(1).toDouble(), pageMatch.captured(2).toDouble());
        QVERIFY2(html.count("<page ") == 1, "the report is one page");

        static const QRegularExpression wordRe(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        QList<Word>& words = m_words[output];
        for (auto it = wordRe.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words.append({m.captured(1).toDouble() / kPtPerMm, m.captured(2).toDouble() / kPtPerMm,
                          m.captured(3).toDouble() / kPtPerMm, m.captured(4).toDouble() / kPtPerMm,
                          m.captured(5)});
        }
        QVERIFY(!words.isEmpty());
    }

    static QStringList outputs() { return {"pdf file", "printer"}; }

private slots:
    // The same page through both paths: the PDF file and the printer (which the preview uses).
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        const QString file = m_dir.filePath("report.pdf");
        QString error;
        QVERIFY2(ritora::writeReportPdf(fixturePage(), file, &error), qPrintable(error));
        readBack("pdf file", file);

        const QString printed = m_dir.filePath("printed.pdf");
        {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            printer.setPageSize(QPageSize(QPageSize::Letter)); // the report must force A4 itself
            ritora::printReport(printer, fixturePage());
        }
        readBack("printer", printed);
    }

    void sheetIsA4Portrait_data() {
        QTest::addColumn<QString>("output");
        for (const QString& output : outputs())
            QTest::newRow(qPrintable(output)) << output;
    }

    void sheetIsA4Portrait() {
        QFETCH(QString, output);
        const QSizeF sheet = m_sheetPt.value(output);
        QVERIFY2(qAbs(sheet.width() - 595.3) <= 1, qPrintable(QString::number(sheet.width())));
        QVERIFY2(qAbs(sheet.height() - 841.9) <= 1, qPrintable(QString::number(sheet.height())));
    }

    void textAtItsPosition_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("index");
        const ReportPage page = fixturePage();
        for (const QString& output : outputs())
            for (int i = 0; i < int(page.texts.size()); ++i)
                QTest::addRow("%s: %s", qPrintable(output), page.texts[i].text.c_str()) << output << i;
    }

    // The line's top is at y and its first character at x (±1 mm), and the whole text,
    // Japanese included, is there: the words found on that line read back as the text.
    void textAtItsPosition() {
        QFETCH(QString, output);
        QFETCH(int, index);
        const ReportText want = fixturePage().texts[index];
        QList<Word> line;
        for (const Word& w : m_words.value(output))
            if (qAbs(w.yMin - want.y) <= 1)
                line.append(w);
        std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
        QVERIFY2(!line.isEmpty(), "no text near that y");
        QString read;
        for (const Word& w : line)
            read += w.text;
        QCOMPARE(read, QString::fromStdString(want.text).remove(' '));
        QVERIFY2(qAbs(line.front().xMin - want.x) <= 1, qPrintable(QString::number(line.front().xMin)));
        QVERIFY2(qAbs(line.front().yMin - want.y) <= 1, qPrintable(QString::number(line.front().yMin)));
    }

    // An 11 pt title is 1.1 times as tall as a 10 pt line (both words in Liberation Sans).
    void sizeInPoints() {
        auto height = [this](const QString& text) {
            for (const Word& w : m_words.value("pdf file"))
                if (w.text == text)
                    return w.yMax - w.yMin;
            return 0.0;
        };
        const double title = height("A-1"), body = height("ritora09s");
        QVERIFY(title > 0 && body > 0);
        QVERIFY2(qAbs(title / body - 1.1) < 0.03, qPrintable(QString::number(title / body)));
        // 10 pt: a line box of about 4 mm, not pixels or mm taken for points.
        QVERIFY2(body > 3.5 && body < 4.5, qPrintable(QString::number(body)));
    }

    // The underline is a stroke just under the baseline; nothing else changes.
    void underlineUnderTheLine() {
        ReportPage plain;
        plain.texts = {{100, 30, 10, false, "M/Z=2187/78.75=27.78N/c㎡"}};
        ReportPage underlined = plain;
        underlined.texts[0].underline = true;
        const QImage a = render(plain), b = render(underlined);
        int first = -1, last = -1;
        for (int y = 0; y < a.height(); ++y)
            if (std::memcmp(a.constScanLine(y), b.constScanLine(y), a.bytesPerLine()) != 0) {
                if (first < 0)
                    first = y;
                last = y;
            }
        QVERIFY2(first >= 0, "underline drew nothing");
        const double top = first / pxPerMm(a), bottom = last / pxPerMm(a);
        // Baseline at y + ascent (3.2 mm for 10 pt); the stroke sits within the descent.
        QVERIFY2(top >= 103.0 && bottom <= 104.5, qPrintable(QString("%1..%2 mm").arg(top).arg(bottom)));
    }

    void joistFigureInItsSlot_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("joist picture") << "joist" << true;
        QTest::newRow("rafter picture") << "rafter" << true;
        QTest::newRow("purlin picture") << "purlin" << true;
        QTest::newRow("unknown id draws nothing") << "nosuch" << false;
    }

    // Blue supports and the red load strip appear inside the 72 × 72 mm slot, nothing outside.
    void joistFigureInItsSlot() {
        QFETCH(QString, id);
        QFETCH(bool, drawn);
        ReportPage page;
        page.figure = ReportFigure{id.toStdString(), 15, 120, 72, 72};
        const QImage image = render(page);
        const double s = pxPerMm(image);
        const QRect slot = QRectF(120 * s, 15 * s, 72 * s, 72 * s).toAlignedRect();
        int blue = 0, red = 0, inked = 0, outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c == Qt::white)
                    continue;
                if (!slot.contains(x, y)) {
                    ++outside;
                    continue;
                }
                ++inked;
                blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
                red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            }
        QCOMPARE(outside, 0);
        if (!drawn) {
            QCOMPARE(inked, 0);
            return;
        }
        QVERIFY2(blue > 200, qPrintable(QString::number(blue)));
        QVERIFY2(red > 200, qPrintable(QString::number(red)));
    }

    void figuresLeaveRoomForTheirDimensions_data() {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QStringList>("dimensions"); // parameter=text, the widest a member gives
        QTest::newRow("rafter") << "report3"
                                << QStringList{"oc30=θ=26.56°", "oc27=@=136.35cm", "oc26=L=272.7cm",
                                               "oc28=d=12.0cm", "oc29=b=12.0cm"};
        QTest::newRow("purlin") << "report4"
                                << QStringList{"od27=θ=26.56°", "od25=L=272.7cm", "od26=@=136.35cm",
                                               "od28=d=12.0cm", "od29=b=12.0cm"};
    }

    // The dimension texts the layout places around a member picture fall on blank paper.
    void figuresLeaveRoomForTheirDimensions() {
        QFETCH(QString, report);
        QFETCH(QStringList, dimensions);
        const ritora::Layout* layout = ritora::findLayout(report.toStdString());
        QVERIFY(layout && layout->figure);
        ReportPage page;
        page.figure = layout->figure;
        const QImage image = render(page);
        const double s = pxPerMm(image);
        QFont font;
        font.setFamilies(ritora::reportFontFamilies());
        font.setPixelSize(qRound(10 / kPtPerMm * s));
        const QFontMetricsF metrics(font);
        for (const QString& dimension : dimensions) {
            const QString parameter = dimension.section(u'=', 0, 0);
            const QString text = dimension.section(u'=', 1);
            const auto line = std::find_if(layout->lines.begin(), layout->lines.end(), [&](const auto& l) {
                return l.parameter == parameter.toStdString();
            });
            QVERIFY2(line != layout->lines.end(), qPrintable(parameter));
            const QRect box =
                QRectF(line->x * s, line->y * s, metrics.horizontalAdvance(text), metrics.height())
                    .toAlignedRect()
                    .intersected(image.rect());
            int inked = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    inked += image.pixelColor(x, y) != Qt::white;
            QVERIFY2(inked == 0, qPrintable(QStringLiteral("%1: %2 px drawn under it").arg(text).arg(inked)));
        }
    }

    // A dimension text reads as the label of the dimension line nearest to it: the span's line
    // of the rafter picture lies nearer its "L=" than the "@=" placed above it, and clear of both.
    void dimensionLineNearestItsOwnText() {
        const ritora::Layout* layout = ritora::findLayout("report3");
        QVERIFY(layout && layout->figure);
        ReportPage page;
        page.figure = layout->figure;
        const QImage image = render(page);
        const double s = pxPerMm(image);
        // The span's dimension line: the longest horizontal run of dark pixels in the picture.
        const QRect slot = QRectF(layout->figure->x * s, layout->figure->y * s, layout->figure->width * s,
                                  layout->figure->height * s)
                               .toAlignedRect();
        int lineY = -1, longest = 0;
        for (int y = slot.top(); y <= slot.bottom(); ++y) {
            int run = 0;
            for (int x = slot.left(); x <= slot.right(); ++x) {
                run = qGray(image.pixel(x, y)) < 100 ? run + 1 : 0;
                if (run > longest) {
                    longest = run;
                    lineY = y;
                }
            }
        }
        QVERIFY2(longest > 40 * s, qPrintable(QStringLiteral("longest run %1 mm").arg(longest / s)));
        const double line = lineY / s;
        QFont font;
        font.setFamilies(ritora::reportFontFamilies());
        font.setPixelSize(qRound(10 / kPtPerMm * s));
        const double height = QFontMetricsF(font).height() / s;
        // How far the text's box (top at the line's y, one line high) stands from the line.
        auto gap = [&](const char* parameter) {
            const auto l = std::find_if(layout->lines.begin(), layout->lines.end(),
                                        [&](const auto& each) { return each.parameter == parameter; });
            return l == layout->lines.end() ? -1.0 : std::max(l->y - line, line - (l->y + height));
        };
        const double spacing = gap("oc27"), span = gap("oc26");
        QVERIFY2(spacing >= 1.5 && span >= 0.3 && span < spacing,
                 qPrintable(QStringLiteral("line at %1 mm: @= %2 mm from it, L= %3 mm")
                                .arg(line)
                                .arg(spacing)
                                .arg(span)));
    }

    void failedWriteLeavesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder missing") << "missing/report.pdf";
        QTest::newRow("target is a folder") << "folder";
    }

    // A failure says why (the system's text) and leaves no file, half or temporary.
    void failedWriteLeavesNothing() {
        QFETCH(QString, target);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = dir.filePath(target);
        QString error;
        QVERIFY(!ritora::writeReportPdf(fixturePage(), path, &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"folder"});
        QVERIFY(QDir(dir.filePath("folder")).isEmpty());
    }

    // Every report the pages compose, filled with long names and values, keeps each line
    // whole and inside the right margin: a line too long for it is condensed, never cut.
    void everyReportStaysInsideTheMargin() {
        ritora::test::StartFolder folder;
        ritora::test::ScriptedUi ui;
        ritora::Program program(ui, folder.path());
        program.start();
        std::set<std::string> layoutsOfPages, composed;
        int condensed = 0;
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        QPdfWriter measure(&sink);
        measure.setResolution(1200);
        for (const auto& entry : ritora::pageTable()) {
            for (const auto layout : entry.layouts)
                layoutsOfPages.insert(layout().name);
            if (entry.layouts.empty())
                continue;
            for (const bool ticked : {false, true}) {
                program.showPage(entry.id);
                fillLong(program.page(entry.id), ticked);
                ui.shownReports.clear();
                program.report();
                QVERIFY2(ui.shownReports.size() == 1, entry.caption);
                const ReportPage page = ui.shownReports.front();
                if (!composed.insert(page.name).second)
                    continue;
                const QString pdf = m_dir.filePath(QString::fromStdString(page.name) + ".pdf");
                QString error;
                QVERIFY2(ritora::writeReportPdf(page, pdf, &error), qPrintable(error));
                QList<Word> words;
                QVERIFY2(readWords(pdf, words, nullptr, &error), qPrintable(error));
                for (const ReportText& line : page.texts) {
                    QFont font;
                    font.setFamilies(ritora::reportFontFamilies());
                    font.setPointSizeF(line.size);
                    const double naturalMm =
                        QFontMetricsF(font, &measure).horizontalAdvance(QString::fromStdString(line.text)) /
                        1200 * 25.4;
                    condensed += line.x + naturalMm > 210 - ritora::kRightMarginMm;
                    // The line's words: on its y, from its x up to the next line placed on that y.
                    double next = 1e9;
                    for (const ReportText& other : page.texts)
                        if (qAbs(other.y - line.y) <= 1.5 && other.x > line.x)
                            next = std::min(next, other.x);
                    QList<Word> mine;
                    for (const Word& w : words)
                        if (qAbs(w.yMin - line.y) <= 1.5 && w.xMin >= line.x - 1 && w.xMin < next - 1)
                            mine.append(w);
                    std::sort(mine.begin(), mine.end(),
                              [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
                    QString read;
                    for (const Word& w : mine)
                        read += w.text;
                    const QString where = QString::fromStdString(page.name + ": " + line.text);
                    QVERIFY2(!mine.isEmpty(), qPrintable(where));
                    QVERIFY2(withoutSpaces(read) == withoutSpaces(QString::fromStdString(line.text)),
                             qPrintable(where + " read back as " + read));
                    QVERIFY2(mine.back().xMax <= 210 - ritora::kRightMarginMm + 0.2,
                             qPrintable(where + QString(" ends at %1 mm").arg(mine.back().xMax)));
                    QVERIFY2(qAbs(mine.front().xMin - line.x) <= 1, qPrintable(where));
                }
            }
        }
        QCOMPARE(composed, layoutsOfPages);
        // Names this long do not fit at their natural width; otherwise the test shows nothing.
        QVERIFY2(condensed > 0, "no line needed condensing");
    }
};

// QGuiApplication alone, as the command line runs it: no widgets, no display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestReportPdf test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_report_pdf.moc"
