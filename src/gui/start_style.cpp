// The window's style: image-file pictures loaded on first use.
#include "gui/start_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace ritora {

namespace {

// Stands for the style's picture and asks the style for it the first time it is drawn or measured.
class LaterIcon : public QIconEngine {
public:
    LaterIcon(const QStyle* style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Only the real picture can answer this, so the question loads it too. True when the style
    // went away before loading or has no such picture.
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("ritora.later"); }
    // The copy takes over a picture already loaded; one made earlier asks the style by itself.
    QIconEngine* clone() const override {
        auto* copy = new LaterIcon(m_style, m_which);
        copy->m_icon = m_icon;
        copy->m_loaded = m_loaded;
        return copy;
    }

private:
    QIcon& icon() {
        if (!m_loaded) {
            // Set whatever the style gives back, so an empty picture is not asked for again at
            // every repaint.
            m_loaded = true;
            if (m_style)
                m_icon = m_style->standardIcon(m_which);
        }
        return m_icon;
    }

    // Turns null when the style is destroyed, so an icon first drawn after that stays empty.
    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    QIcon m_icon;
    bool m_loaded = false;
};

} // namespace

QIcon StartStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    // The icon is given the base style: asked later, this class would only answer with another
    // LaterIcon, without end. The option and widget are not kept, as they may be gone by then.
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new LaterIcon(baseStyle(), icon));
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace ritora
