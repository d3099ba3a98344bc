// Vector tool bar icons: a sheet, a folder, a diskette, a printer, scissors, two sheets, a clipboard.
#include "gui/tool_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

namespace ritora {

namespace {

// The colours of one icon; a disabled icon is drawn in greys of the same shapes.
struct Ink {
    QColor line, paper, accent, metal, wood;

    // Modes other than Disabled share the normal colours, so a hovered or selected icon looks like
    // a resting one.
    static Ink of(QIcon::Mode mode) {
        if (mode == QIcon::Disabled)
            return {QColor(150, 150, 150), QColor(235, 235, 235), QColor(200, 200, 200),
                    QColor(185, 185, 185), QColor(205, 205, 205)};
        return {QColor(40, 40, 48), Qt::white, QColor(70, 110, 190), QColor(150, 155, 165),
                QColor(200, 150, 80)};
    }
};

// A sheet of paper with a few lines of text.
void sheet(QPainter& p, const Ink& ink, const QRectF& r) {
    // The pen and brush stay changed on return; a caller that goes on drawing sets its own again.
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.paper);
    p.drawRect(r);
    p.setPen(QPen(ink.accent, 1));
    // The number of text lines follows from the height: a sheet from 1.5 to 11.5 gets lines at 4,
    // 6 and 8, one from 9.5 to 14.5 only the line at 12.
    for (double y = r.top() + 2.5; y < r.bottom() - 1.5; y += 2.0)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void drawNew(QPainter& p, const Ink& ink) {
    // Corners lie on half units because a pen one unit wide reaches half a unit to each side: at
    // 16 pixels an edge at 3.5 fills just the pixel column from 3 to 4.
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(3.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.paper);
    p.drawPath(page);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{QPointF(9.5, 1.5), QPointF(9.5, 4.5), QPointF(12.5, 4.5)});
}

void drawOpenText(QPainter& p, const Ink& ink) {
    const QColor folder = ink.wood.lighter(115);
    p.setPen(QPen(ink.line, 1));
    // The back is painted first in the darker shade; the front flap then covers its lower part,
    // leaning right by two units at the top.
    p.setBrush(folder.darker(115));
    p.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5),
                            QPointF(14.5, 13.5), QPointF(1.5, 13.5)});
    p.setBrush(folder);
    p.drawPolygon(QPolygonF{QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
}

void drawSave(QPainter& p, const Ink& ink) {
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.accent);
    p.drawPolygon(QPolygonF{QPointF(1.5, 1.5), QPointF(12.5, 1.5), QPointF(14.5, 3.5), QPointF(14.5, 14.5),
                            QPointF(1.5, 14.5)});
    p.setBrush(ink.paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(ink.metal);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

void drawPrint(QPainter& p, const Ink& ink) {
    // Painted from back to front: the blank sheet, the body over its lowest unit, then the printed
    // sheet over the body's lower edge.
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.paper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(ink.metal);
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    sheet(p, ink, QRectF(4.5, 9.5, 7, 5));
}

void drawCut(QPainter& p, const Ink& ink) {
    // Two blades crossing at the pivot, their finger loops below.
    p.setPen(QPen(ink.line, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.4, 10.2), QPointF(11.0, 1.5));
    p.drawLine(QPointF(9.6, 10.2), QPointF(5.0, 1.5));
    p.setPen(QPen(ink.accent, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(5.0, 12.4), 2.4, 2.4);
    p.drawEllipse(QPointF(11.0, 12.4), 2.4, 2.4);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.line);
    // The blades mirror each other about x = 8 and meet there at y of about 7.2, so moving a
    // blade's end means moving this dot too.
    p.drawEllipse(QPointF(8.0, 7.2), 0.9, 0.9);
}

void drawCopy(QPainter& p, const Ink& ink) {
    sheet(p, ink, QRectF(1.5, 1.5, 8, 10));
    // Drawn second, five units right and three down, so that its paper hides the first sheet's
    // lower right part.
    sheet(p, ink, QRectF(6.5, 4.5, 8, 10));
}

void drawPaste(QPainter& p, const Ink& ink) {
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.wood);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
    sheet(p, ink, QRectF(4.5, 5.5, 7, 8));
    // The sheet left the accent pen set. The clip comes last to lie over the board's top edge,
    // from 1 to 4 with the edge at 2.5.
    p.setPen(QPen(ink.line, 1));
    p.setBrush(ink.metal);
    p.drawRoundedRect(QRectF(5.5, 1, 5, 3), 1, 1);
}

class PaintedIcon : public QIconEngine {
public:
    explicit PaintedIcon(ToolIcon kind) : m_kind(kind) {}

    // Draws the shapes anew at each call, so they stay sharp at any size. The on/off state is
    // ignored: a checked button shows the same picture.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The shapes are drawn on a 16 × 16 grid, scaled to the rectangle asked for.
        const double side = std::min(rect.width(), rect.height());
        // Centres the square in the rectangle: in one of 24 × 16 the side is 16 and the drawing
        // moves 4 to the right. The side is a double, so an odd remainder keeps its half pixel.
        painter->translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
        // Pen widths scale too: at 32 pixels the one-unit outline is two pixels wide.
        painter->scale(side / 16.0, side / 16.0);
        const Ink ink = Ink::of(mode);
        switch (m_kind) {
        case ToolIcon::New:
            drawNew(*painter, ink);
            break;
        case ToolIcon::OpenText:
            drawOpenText(*painter, ink);
            break;
        case ToolIcon::Save:
            drawSave(*painter, ink);
            break;
        case ToolIcon::Print:
            drawPrint(*painter, ink);
            break;
        case ToolIcon::Cut:
            drawCut(*painter, ink);
            break;
        case ToolIcon::Copy:
            drawCopy(*painter, ink);
            break;
        case ToolIcon::Paste:
            drawPaste(*painter, ink);
            break;
        }
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new pixmap's content is undefined, and the shapes leave much of the grid uncovered.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    // The kind is the engine's whole state, so a fresh engine is a full copy.
    QIconEngine* clone() const override { return new PaintedIcon(m_kind); }

private:
    ToolIcon m_kind;
};

} // namespace

QIcon toolIcon(ToolIcon kind) {
    // The QIcon takes ownership of the engine and deletes it with the last icon sharing it.
    return QIcon(new PaintedIcon(kind));
}

} // namespace ritora
