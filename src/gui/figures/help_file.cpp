// The help file command: the desktop's browser, else a help window of our own; no file, no
// message.
#include "gui/figures/help_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ritora {

QString helpFilePath() {
    const QFileInfo file(QDir::current(), QStringLiteral("help/help.htm"));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

bool openHelpFile(const std::function<bool(const QUrl&)>& open, QWidget* parent) {
    const QString path = helpFilePath();
    if (path.isEmpty())
        return false;
    // A system without a desktop has no launcher: the guide is shown all the same.
    if (!open || !open(QUrl::fromLocalFile(path)))
        showHelpWindow(path, parent);
    return true;
}

QWidget* showHelpWindow(const QString& path, QWidget* parent) {
    auto* window = parent
                       ? parent->findChild<QWidget*>(QStringLiteral("helpWindow"), Qt::FindDirectChildrenOnly)
                       : nullptr;
    QTextBrowser* browser = window ? window->findChild<QTextBrowser*>() : nullptr;
    if (!window || !browser) {
        window = new QWidget(parent, Qt::Window);
        window->setObjectName(QStringLiteral("helpWindow"));
        window->setWindowTitle(QStringLiteral("ヘルプ"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("helpText"));
        // The guide's own anchors move within it; a link out of it goes to the browser.
        browser->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        window->resize(760, 620);
    }
    browser->setSource(QUrl::fromLocalFile(path));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

} // namespace ritora
