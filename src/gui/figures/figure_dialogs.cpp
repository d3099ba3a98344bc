// The figure and readme dialogs: fixed sizes, a "close" default button at the lower right.
#include "gui/figures/figure_dialogs.h"

#include "app/page.h"
#include "gui/figures/figure_painter.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace ritora {

namespace {

// A page's picture is "figure" and the page's tab index: "figure5" for ⑤小屋梁.
QString pictureName(PageId page) {
    return QStringLiteral("figure%1").arg(tabIndex(page));
}

// One figure; a double-click puts it on the clipboard as an image for pasting elsewhere.
// The clipboard's image is the front end's own: the engine knows texts only.
class FigurePicture : public QWidget {
public:
    FigurePicture(PageId page, QWidget* parent)
        : QWidget(parent), m_figure(*explanatoryFigure(page)), m_size(figureSize(pageEntry(page).figure)) {
        setObjectName(pictureName(page));
        setCursor(Qt::PointingHandCursor);
    }

    // Drawn at the screen's density, so the copy is as sharp as the picture on it.
    QImage image() const {
        const qreal ratio = devicePixelRatioF();
        QImage image(m_size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        paintExplanatoryFigure(p, m_figure, m_size);
        return image;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The drawing is stretched to the widget, should a style give it another size.
        p.scale(double(width()) / m_size.width(), double(height()) / m_size.height());
        paintExplanatoryFigure(p, m_figure, m_size);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { QGuiApplication::clipboard()->setImage(image()); }

private:
    Figure m_figure;
    QSize m_size;
};

// A fixed-size dialog of the window that does not block it, with its "close" default
// button at the lower right.
QDialog* makeDialog(const char* name, const QString& caption, QSize client, QWidget* parent) {
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowTitle(caption);
    dialog->setFixedSize(client);
    dialog->setWindowModality(Qt::NonModal);
    auto* close = new QPushButton(QStringLiteral("close"), dialog);
    close->setObjectName(QStringLiteral("close"));
    close->setGeometry(client.width() - 87, client.height() - 33, 75, 25);
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    return dialog;
}

// Shown first in the middle of the screen; afterwards where the user left it.
void present(QDialog* dialog, bool first) {
    if (first) {
        QScreen* screen =
            dialog->parentWidget() ? dialog->parentWidget()->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = dialog->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            dialog->move(frame.topLeft());
        }
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

QString readmeText() {
    QFile file(QStringLiteral(":/ritora/readme.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

FigureDialogs::~FigureDialogs() {
    // Dialogs without a parent window are ours to end; the others end with their window.
    delete m_small.data();
    for (auto& [page, dialog] : m_large)
        delete dialog.data();
    delete m_readme.data();
}

void FigureDialogs::showFigure(PageId page, QWidget* parent) {
    const PageEntry& entry = pageEntry(page);
    if (entry.figure == PageFigure::Large) {
        QPointer<QDialog>& dialog = m_large[page];
        const bool first = !dialog;
        if (first) {
            const std::string name = std::string(entry.name) + "FigureDialog";
            dialog = makeDialog(name.c_str(), QStringLiteral("説明図"), QSize(726, 442), parent);
            auto* picture = new FigurePicture(page, dialog);
            picture->setGeometry(QRect(QPoint(3, 3), kEavesFigureSize));
        }
        present(dialog, first);
        return;
    }
    const bool first = !m_small;
    if (first) {
        m_small = makeDialog("figureDialog", QStringLiteral("説明図"), QSize(384, 267), parent);
        for (const auto& member : pageTable())
            if (member.figure == PageFigure::Small)
                (new FigurePicture(member.id, m_small))
                    ->setGeometry(QRect(QPoint(12, 12), kMemberFigureSize));
    }
    for (const auto& member : pageTable())
        if (member.figure == PageFigure::Small)
            m_small->findChild<QWidget*>(pictureName(member.id))->setVisible(member.id == page);
    present(m_small, first);
}

void FigureDialogs::showReadme(QWidget* parent) {
    const bool first = !m_readme;
    if (first) {
        m_readme = makeDialog("readmeDialog", QStringLiteral("readme"), QSize(574, 366), parent);
        auto* text = new QPlainTextEdit(m_readme);
        text->setObjectName(QStringLiteral("readmeText"));
        text->setGeometry(4, 4, 566, 320);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        text->setPlainText(readmeText());
        // Read only, yet the user can select and copy with the mouse and the keys.
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    present(m_readme, first);
}

} // namespace ritora
