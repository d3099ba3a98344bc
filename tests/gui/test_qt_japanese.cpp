// Qt's own dialogs in Japanese whatever the process's locale, and dialogs wide enough for their titles.
#include "gui_fixture.h"

#include "gui/dialog_title.h"
#include "gui/main_window.h"

#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace ritora;

// Opens real dialogs and reads back what they show: button and label texts after useJapaneseQt has
// run on qApp, and the width after fitTitle has run on a dialog that already carries its title.
// The width test takes a kind of dialog and a title from each data row.
class QtJapaneseTest : public QObject {
    Q_OBJECT

private slots:
    // The test runs in the C locale: the translation must not depend on it.
    void dialogsSpeakJapanese() {
        QVERIFY2(useJapaneseQt(*qApp), "qtbase_ja.qm (qt6-translations-l10n) must be installed");
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("はい(&Y)"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("いいえ(&N)"));
        QFileDialog dialog;
        // A native file dialog has no Qt child widgets to search; with Qt's own, findChild can
        // reach the label.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* lookIn = dialog.findChild<QLabel*>("lookInLabel");
        QVERIFY(lookIn);
        // Rules out only the English source text, so a reworded translation still passes.
        QVERIFY2(lookIn->text() != QStringLiteral("Look in:"), qPrintable(lookIn->text()));
    }

    void dialogsAreWideEnoughForTheirTitles_data() {
        QTest::addColumn<bool>("messageBox");
        QTest::addColumn<QString>("title");
        QTest::newRow("the output options") << false << "出力オプション";
        QTest::newRow("the about box") << true << "バージョン情報";
    }
    void dialogsAreWideEnoughForTheirTitles() {
        QFETCH(bool, messageBox);
        QFETCH(QString, title);
        std::unique_ptr<QDialog> dialog;
        if (messageBox)
            dialog = std::make_unique<QMessageBox>(QMessageBox::Information, title, QStringLiteral("Ritora"));
        else
            dialog = std::make_unique<QDialog>();
        dialog->setWindowTitle(title);
        // Taken before fitTitle, and used only in the failure message.
        const int before = dialog->sizeHint().width();
        fitTitle(dialog.get());
        dialog->show();
        // A QMessageBox works out its size again when shown, so the width is read only after this.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const int needed = dialog->fontMetrics().horizontalAdvance(title) + 100;
        QVERIFY2(dialog->width() >= needed,
                 qPrintable(QStringLiteral("%1 < %2 (was %3)").arg(dialog->width()).arg(needed).arg(before)));
    }
};

RITORA_GUI_TEST_MAIN(QtJapaneseTest)
#include "test_qt_japanese.moc"
