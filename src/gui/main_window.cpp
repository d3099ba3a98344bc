// The window program: one program state, its Qt dialogs and its main window.
#include "gui/main_window.h"

#include "gui/first_frame.h"

#include "app/program.h"
#include "gui/qt_ui.h"
#include "gui/start_style.h"
#include "gui/window.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThreadPool>
#include <QTranslator>

namespace ritora {

bool useJapaneseQt(QApplication& app) {
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    QLocale::setDefault(japanese);
    auto* translator = new QTranslator(&app);
    if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

int runWindow(QApplication& app, const std::filesystem::path& startFolder) {
    useJapaneseQt(app);
    QApplication::setStyle(new StartStyle);
    // No display name: Qt would append it to every caption ("Ritora - [基本データ] — Ritora").
    QApplication::setApplicationName(QStringLiteral("Ritora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RITORA_VERSION));
    QtUi ui;
    Program program(ui, startFolder);
    MainWindow window(program, &ui);
    program.start();
    // Qt splits each tall fill of a paint among the global pool's threads, starting another
    // thread for each part while the pool has room: the first frame would start a dozen threads
    // for fills of a few microseconds. One until that frame is on screen, then Qt's own number.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    afterFirstFrame(&window, [pool, threads] { pool->setMaxThreadCount(threads); });
    exitAfterFirstFrameIfAsked(&window);
    window.show();
    return app.exec();
}

} // namespace ritora
