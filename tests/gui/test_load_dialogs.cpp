// The three beam load dialogs' views: each at its client size with nothing of it cut, its
// figure at 330 × 135 pixels, shown beside the window without blocking it.
#include "../engine/scripted_ui.h"
#include "gui_fixture.h"

#include "app/program.h"
#include "gui/qt_ui.h"
#include "members/load_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace ritora;

// Runs one data-driven test over three load dialogs. For each row a fresh Program is started with
// a ScriptedUi, and the form the row names is shown through a separate QtUi. The resulting window
// is looked up among the application's top-level widgets, measured, and dismissed with Esc.
class LoadDialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Column names and types must match the QFETCH calls in the test. The dialog value serves both
    // as the key for program.form and as the window's object name.
    void viewFitsItsClientArea_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("roof beam") << "kobaka" << QSize(505, 466) << QStringLiteral("小屋梁荷重計算")
                                   << QStringList{"負担面積(㎡)"};
        QTest::newRow("eaves girder")
            << "nokika" << QSize(562, 496) << QStringLiteral("軒桁荷重計算") << QStringList{"負担面積(㎡)"};
        QTest::newRow("floor beam") << "yukaka" << QSize(592, 536) << QStringLiteral("床梁・胴差荷重計算")
                                    << QStringList{"面積(㎡)", "1-3：屋根集中荷重", "4-6：床集中荷重"};
    }
    void viewFitsItsClientArea() {
        QFETCH(QString, dialog);
        QFETCH(QSize, size);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        // Locals are destroyed in reverse order: shower goes before program, whose form it shows,
        // and program before the ui and folder it was built from.
        test::StartFolder folder;
        test::ScriptedUi ui;
        Program program(ui, folder.path());
        program.start();
        QtUi shower;
        Form* model = program.form(dialog.toStdString());
        QVERIFY(model);
        shower.showDialog(*model);
        QDialog* shown = nullptr;
        // The visibility check keeps a hidden window of the same name from being picked.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == dialog && w->isVisible())
                shown = qobject_cast<QDialog*>(w);
        QVERIFY(shown);
        QVERIFY(!shown->isModal());
        QCOMPARE(shown->windowTitle(), title);
        QCOMPARE(shown->size(), size);
        // The actual size can match while the contents need more, so the hint is checked too: 510
        // × 400 would fail a 505 × 466 row on width alone.
        const QSize wanted = shown->minimumSizeHint();
        QVERIFY2(wanted.width() <= size.width() && wanted.height() <= size.height(),
                 qPrintable(QStringLiteral("wants %1x%2").arg(wanted.width()).arg(wanted.height())));
        QCOMPARE(shown->findChild<QWidget*>("figure")->size(), QSize(330, 135));
        const auto labels = shown->findChildren<QLabel*>();
        for (const QString& caption : captions)
            QVERIFY2(
                std::any_of(labels.begin(), labels.end(), [&](QLabel* l) { return l->text() == caption; }),
                qPrintable(caption));
        // A slot's load of two decimals shows whole, in the floor beam's narrower cells too.
        auto* load = shown->findChild<QLineEdit*>("slot1Long");
        QVERIFY(load);
        // Four pixels are held back: in a contents width of 60 the text may take at most 56.
        QVERIFY(load->fontMetrics().horizontalAdvance(QStringLiteral("3072.37")) <=
                load->contentsRect().width() - 4);
        // Esc is "キャンセル": the dialog hides, nothing is copied.
        QTest::keyClick(shown, Qt::Key_Escape);
        // Polls with a timeout, so a hide that happens in a later event loop pass still counts.
        QTRY_VERIFY(!shown->isVisible());
        QCOMPARE(static_cast<int>(ui.errors.size()), 0);
    }
};

RITORA_GUI_TEST_MAIN(LoadDialogsTest)
#include "test_load_dialogs.moc"
