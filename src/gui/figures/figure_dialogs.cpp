// The figure and readme dialogs: fixed sizes, a "close" default button at the lower right.
#include "gui/figures/figure_dialogs.h"

#include "gui/figures/member_figures.h"

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <array>

namespace ritora {

namespace {

constexpr std::array kMemberFigures = {Figure::Joists,     Figure::Rafters,   Figure::Purlins,
                                       Figure::SmallBeams, Figure::RoofBeams, Figure::EavesGirders,
                                       Figure::FloorBeams, Figure::Columns};

// One figure; a double-click puts it on the clipboard as an image for pasting elsewhere.
// The clipboard's image is the front end's own: the engine knows texts only.
class FigurePicture : public QWidget {
public:
    FigurePicture(Figure figure, QWidget* parent) : QWidget(parent), m_figure(figure) {
        setCursor(Qt::PointingHandCursor);
    }

    // Drawn at the screen's density, so the copy is as sharp as the picture on it.
    QImage image() const {
        const QSize size = figureSize();
        const qreal ratio = devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        QPainter p(&image);
        paintFigure(p, m_figure);
        return image;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QSize size = figureSize();
        // The drawing is stretched to the widget, should a style give it another size.
        p.scale(double(width()) / size.width(), double(height()) / size.height());
        paintFigure(p, m_figure);
    }
    void mouseDoubleClickEvent(QMouseEvent*) override { QGuiApplication::clipboard()->setImage(image()); }

private:
    QSize figureSize() const { return m_figure == Figure::Eaves ? kEavesFigureSize : kMemberFigureSize; }

    Figure m_figure;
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

QString objectNameOf(Figure figure) {
    return QStringLiteral("figure%1").arg(static_cast<int>(figure));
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
    delete m_eaves.data();
    delete m_readme.data();
}

void FigureDialogs::showFigure(Figure figure, QWidget* parent) {
    if (figure == Figure::Eaves) {
        const bool first = !m_eaves;
        if (first) {
            m_eaves = makeDialog("eavesFigureDialog", QStringLiteral("説明図"), QSize(726, 442), parent);
            auto* picture = new FigurePicture(Figure::Eaves, m_eaves);
            picture->setObjectName(objectNameOf(Figure::Eaves));
            picture->setGeometry(QRect(QPoint(3, 3), kEavesFigureSize));
        }
        present(m_eaves, first);
        return;
    }
    m_figure = figure;
    const bool first = !m_small;
    if (first) {
        m_small = makeDialog("figureDialog", QStringLiteral("説明図"), QSize(384, 267), parent);
        for (const Figure f : kMemberFigures) {
            auto* picture = new FigurePicture(f, m_small);
            picture->setObjectName(objectNameOf(f));
            picture->setGeometry(QRect(QPoint(12, 12), kMemberFigureSize));
        }
    }
    for (const Figure f : kMemberFigures)
        m_small->findChild<QWidget*>(objectNameOf(f))->setVisible(f == m_figure);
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
