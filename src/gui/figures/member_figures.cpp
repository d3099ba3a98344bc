// The explanatory pictures drawn as vectors with the report figures' pieces, so that they stay
// sharp at any screen density and when copied.
#include "gui/figures/member_figures.h"

#include "gui/pages/figure_kit.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <numbers>

namespace ritora {

namespace {

// The pictures are laid out in units of 4 pixels (a 90 × 50 grid per 360 × 200 picture), at
// which the kit's arrow heads and dimension lines read as they do on the report.
constexpr double kUnit = 4;
// The kit's supports are sized for the report; here they would crowd the symbols.
constexpr double kSupportScale = 0.6;

const QColor kLoad(Qt::red);

class Sketch {
public:
    explicit Sketch(QPainter& p) : m_p(p) {}

    QPainter& painter() const { return m_p; }

    // A text in pixels (not scaled with the drawing) placed at a unit point: centred on it,
    // or starting or ending there.
    void text(QPointF at, const QString& s, Qt::Alignment align = Qt::AlignCenter, int size = 13) const {
        const QPointF px = m_p.transform().map(at);
        m_p.save();
        m_p.resetTransform();
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(size);
        m_p.setFont(font);
        m_p.setPen(Qt::black);
        const double w = 400, h = size * 2.0;
        double left = px.x() - w / 2;
        if (align & Qt::AlignLeft)
            left = px.x();
        else if (align & Qt::AlignRight)
            left = px.x() - w;
        const Qt::Alignment horizontal =
            align & Qt::AlignHorizontal_Mask ? align & Qt::AlignHorizontal_Mask : Qt::AlignHCenter;
        m_p.drawText(QRectF(left, px.y() - h / 2, w, h), static_cast<int>(horizontal | Qt::AlignVCenter), s);
        m_p.restore();
    }

    void title(const QString& s) const { text(QPointF(2, 3.5), s, Qt::AlignLeft, 14); }

    // A straight member of the given thickness with its lower edge from a to b.
    void member(QPointF a, QPointF b, double thickness) const {
        const QPointF up = normalUp(a, b) * thickness;
        figure::beam(m_p, QPolygonF{a, b, b + up, a + up});
    }
    void block(const QRectF& r) const { figure::beam(m_p, QPolygonF(r)); }

    void support(QPointF tip) const {
        m_p.save();
        m_p.translate(tip);
        m_p.scale(kSupportScale, kSupportScale);
        figure::support(m_p, QPointF(0, 0));
        m_p.restore();
    }

    // count load arrows along a to b, each the offset long: pointing at the line (a load
    // pressing on the member) or away from it (uplift), joined at their tails or tips.
    void load(QPointF a, QPointF b, QPointF offset, int count, bool towards) const {
        m_p.save();
        m_p.setPen(QPen(kLoad, 0.3));
        for (int i = 0; i < count; ++i) {
            const QPointF base = a + (b - a) * (count > 1 ? double(i) / (count - 1) : 0.5);
            if (towards)
                figure::arrow(m_p, base + offset, base);
            else
                figure::arrow(m_p, base, base + offset);
        }
        m_p.drawLine(a + offset, b + offset);
        m_p.restore();
    }
    // A load arrow of its own (a point load, a reaction).
    void force(QPointF from, QPointF tip) const {
        m_p.save();
        m_p.setPen(QPen(kLoad, 0.35));
        figure::arrow(m_p, from, tip);
        m_p.restore();
    }

    // A horizontal dimension from x0 to x1 at y, with extension lines down from the given
    // heights and its symbol above the line.
    void span(double x0, double from0, double x1, double from1, double y, const QString& symbol) const {
        thin();
        m_p.drawLine(QPointF(x0, from0), QPointF(x0, y + 1));
        m_p.drawLine(QPointF(x1, from1), QPointF(x1, y + 1));
        figure::dimension(m_p, QPointF(x0, y), QPointF(x1, y));
        m_p.restore();
        text(QPointF((x0 + x1) / 2, y - 2.4), symbol);
    }
    // A vertical dimension at x from y0 to y1, the symbol to its right.
    void rise(double x, double y0, double y1, const QString& symbol) const {
        thin();
        figure::dimension(m_p, QPointF(x, y0), QPointF(x, y1));
        m_p.restore();
        text(QPointF(x + 1.5, (y0 + y1) / 2), symbol, Qt::AlignLeft);
    }
    void line(QPointF a, QPointF b) const {
        thin();
        m_p.drawLine(a, b);
        m_p.restore();
    }

    // The pitch at the point: a horizontal line to the right, an arc up to the slope and θ.
    void pitch(QPointF at, double degrees, double radius) const {
        thin();
        m_p.setBrush(Qt::NoBrush);
        m_p.drawLine(at, at + QPointF(radius * 1.4, 0));
        m_p.drawArc(QRectF(at.x() - radius, at.y() - radius, radius * 2, radius * 2), 0,
                    static_cast<int>(std::lround(degrees * 16)));
        m_p.restore();
        const double half = degrees / 2 * std::numbers::pi / 180;
        text(at + QPointF(std::cos(half), -std::sin(half)) * (radius + 2.2), QStringLiteral("θ"));
    }

    // Members seen end on: small sections of the given size centred at the x's, standing on y.
    void sections(std::initializer_list<double> xs, double y, double w, double h) const {
        for (double x : xs)
            block(QRectF(x - w / 2, y - h, w, h));
    }

    // The board a floor or roof lays on its members, hatched as on the report.
    void board(const QRectF& r) const {
        m_p.save();
        m_p.setPen(QPen(kLoad, 0.25));
        figure::hatch(m_p, QPolygonF(r), 1.2);
        m_p.restore();
    }

private:
    static QPointF normalUp(QPointF a, QPointF b) {
        const QPointF d = b - a;
        const double len = std::hypot(d.x(), d.y());
        QPointF n(d.y() / len, -d.x() / len);
        return n.y() > 0 ? -n : n;
    }
    void thin() const {
        m_p.save();
        m_p.setPen(QPen(Qt::black, 0.2));
        m_p.setBrush(Qt::black);
    }

    QPainter& m_p;
};

QPointF onSlope(QPointF low, double tangent, double x) {
    return {x, low.y() - (x - low.x()) * tangent};
}

double degreesOf(double tangent) {
    return std::atan(tangent) * 180 / std::numbers::pi;
}

// Uniform load along a horizontal member in elevation, symbol at its right end.
void pressing(const Sketch& s, double x0, double x1, double top, double bottom, int count,
              const QString& symbol) {
    s.load(QPointF(x0, bottom), QPointF(x1, bottom), QPointF(0, top - bottom), count, true);
    s.text(QPointF(x1 + 1.5, top + 1), symbol, Qt::AlignLeft);
}

// The members a floor or roof of spacing ＠ is laid on, seen end on, with ＠ over them.
void spacingSection(const Sketch& s, double w, double h, const QString& caption) {
    s.board(QRectF(64, 14, 24, 2));
    s.sections({68, 76, 84}, 20, w, h < 4 ? h : 4);
    s.block(QRectF(64, 20, 24, 3));
    s.line(QPointF(68, 13.5), QPointF(68, 9));
    s.line(QPointF(76, 13.5), QPointF(76, 9));
    s.span(68, 9.5, 76, 9.5, 10, QStringLiteral("＠"));
    s.text(QPointF(76, 27), caption, Qt::AlignCenter, 11);
}

void joists(const Sketch& s) {
    s.title(QStringLiteral("①根太"));
    pressing(s, 6, 56, 8.5, 14.5, 9, QStringLiteral("w"));
    s.block(QRectF(4, 14.5, 54, 3.5));
    s.support(QPointF(8, 18));
    s.support(QPointF(54, 18));
    s.span(8, 22, 54, 22, 28, QStringLiteral("L"));
    spacingSection(s, 2.4, 4, QStringLiteral("断面（根太の間隔）"));
    s.text(QPointF(45, 40), QStringLiteral("単純梁・等分布荷重"), Qt::AlignCenter, 12);
}

void rafters(const Sketch& s) {
    s.title(QStringLiteral("②垂木"));
    constexpr double tangent = 0.42;
    const QPointF low(8, 34);
    const QPointF high = onSlope(low, tangent, 54);
    s.load(onSlope(low, tangent, 6) - QPointF(0, 2.4), onSlope(low, tangent, 56) - QPointF(0, 2.4),
           QPointF(0, -6), 9, true);
    s.text(onSlope(low, tangent, 56) + QPointF(1.5, -8), QStringLiteral("w"), Qt::AlignLeft);
    s.member(onSlope(low, tangent, 4), onSlope(low, tangent, 58), 2.2);
    s.support(low);
    s.support(high);
    s.pitch(low, degreesOf(tangent), 9);
    s.span(8, 36, 54, high.y() + 4, 43, QStringLiteral("L（水平長さ）"));
    spacingSection(s, 2.4, 3.6, QStringLiteral("断面（垂木の間隔）"));
}

void purlins(const Sketch& s) {
    s.title(QStringLiteral("③もや・棟木"));
    pressing(s, 6, 56, 8, 17, 9, QStringLiteral("w"));
    // The rafters crossing the purlin, seen end on.
    s.sections({7, 13, 19, 25, 31, 37, 43, 49, 55}, 20, 2, 3);
    s.block(QRectF(4, 20, 54, 4));
    s.support(QPointF(8, 24));
    s.support(QPointF(54, 24));
    s.span(8, 28, 54, 28, 34, QStringLiteral("L"));
    // The roof in section: purlins of spacing ＠ under the rafter at pitch θ.
    constexpr double tangent = 0.5;
    const QPointF low(60, 40);
    s.member(low, onSlope(low, tangent, 89), 1.6);
    for (double x : {75.0, 86.0}) {
        const QPointF under = onSlope(low, tangent, x);
        s.block(QRectF(x - 1.5, under.y(), 3, 3));
    }
    s.pitch(low, degreesOf(tangent), 6);
    s.span(75, onSlope(low, tangent, 75).y() + 3.5, 86, onSlope(low, tangent, 86).y() + 3.5, 45,
           QStringLiteral("＠"));
}

void smallBeams(const Sketch& s) {
    s.title(QStringLiteral("④床の小梁"));
    pressing(s, 6, 56, 8, 16, 9, QStringLiteral("w"));
    // The joists crossing the beam, seen end on.
    s.sections({8, 15, 22, 29, 36, 43, 50}, 20, 2.4, 4);
    s.block(QRectF(4, 20, 54, 4.5));
    s.support(QPointF(8, 24.5));
    s.support(QPointF(54, 24.5));
    s.span(8, 28.5, 54, 28.5, 35, QStringLiteral("L"));
    // Floor in section: the joist on small beams of spacing ＠.
    s.board(QRectF(64, 14, 24, 2));
    s.block(QRectF(64, 16, 24, 3));
    s.sections({69, 83}, 24, 3, 5);
    s.span(69, 25, 83, 25, 30, QStringLiteral("＠"));
    s.text(QPointF(76, 36), QStringLiteral("断面（小梁の間隔）"), Qt::AlignCenter, 11);
}

// A simply supported beam with point loads P1… at distances a1… from the left support.
void pointLoads(const Sketch& s, double beamTop, std::initializer_list<double> loads, double loadTop) {
    const double beamBottom = beamTop + 4;
    s.block(QRectF(4, beamTop, 82, 4));
    s.support(QPointF(8, beamBottom));
    s.support(QPointF(82, beamBottom));
    int i = 1;
    double y = beamBottom + 6;
    for (double x : loads) {
        s.force(QPointF(x, loadTop), QPointF(x, beamTop));
        s.text(QPointF(x + 1.2, loadTop + 0.6), QStringLiteral("P%1").arg(i), Qt::AlignLeft);
        s.span(8, beamBottom + 2, x, beamTop + 4.5, y, QStringLiteral("a%1").arg(i));
        y += 5;
        ++i;
    }
    s.span(8, beamBottom + 2, 82, beamBottom + 2, y + 1, QStringLiteral("L"));
}

void roofBeams(const Sketch& s) {
    s.title(QStringLiteral("⑤小屋梁"));
    pointLoads(s, 14, {26, 45, 64}, 4);
    s.text(QPointF(45, 46.5), QStringLiteral("小屋束からの集中荷重"), Qt::AlignCenter, 12);
}

void eavesGirders(const Sketch& s) {
    s.title(QStringLiteral("⑥軒桁"));
    // The rafters resting on the girder bring its uniform load.
    s.load(QPointF(6, 17.5), QPointF(84, 17.5), QPointF(0, -5), 12, true);
    s.text(QPointF(85, 11.5), QStringLiteral("w"), Qt::AlignLeft);
    s.sections({7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84}, 20, 2, 2.5);
    pointLoads(s, 20, {32, 60}, 4);
}

void floorBeams(const Sketch& s) {
    s.title(QStringLiteral("⑦床梁・胴差"));
    s.load(QPointF(6, 18), QPointF(84, 18), QPointF(0, -5), 12, true);
    s.text(QPointF(85, 12), QStringLiteral("w"), Qt::AlignLeft);
    pointLoads(s, 18, {28, 58}, 4);
}

void columns(const Sketch& s) {
    s.title(QStringLiteral("⑧柱"));
    // A column under its axial force alone.
    s.block(QRectF(8, 42, 22, 3));
    s.block(QRectF(17, 10, 4, 32));
    s.force(QPointF(19, 2), QPointF(19, 10));
    s.text(QPointF(20.5, 4), QStringLiteral("N"), Qt::AlignLeft);
    s.line(QPointF(21.5, 10), QPointF(28, 10));
    s.line(QPointF(30.5, 42), QPointF(28, 42));
    s.rise(27, 10, 42, QStringLiteral("座屈長さ"));
    // An outer wall's column: the axial force and the wind on its height.
    s.block(QRectF(50, 42, 22, 3));
    s.block(QRectF(50, 7, 22, 3));
    s.block(QRectF(59, 10, 4, 32));
    s.force(QPointF(61, 0.5), QPointF(61, 7));
    s.text(QPointF(62.5, 2.2), QStringLiteral("N"), Qt::AlignLeft);
    s.load(QPointF(59, 13), QPointF(59, 39), QPointF(-10, 0), 7, true);
    s.text(QPointF(47.5, 26), QStringLiteral("w"), Qt::AlignRight);
    s.line(QPointF(63.5, 10), QPointF(70, 10));
    s.line(QPointF(63.5, 42), QPointF(70, 42));
    s.rise(69, 10, 42, QStringLiteral("座屈長さ"));
}

// The eaves and verge: a rafter on the eaves girder and the next purlins, lifted by the wind.
constexpr double kEavesTangent = 0.4;
const QPointF kTip(4, 36);
constexpr double kGirder = 22, kPurlin = 70;

QPointF rafterAt(double x) {
    return onSlope(kTip, kEavesTangent, x);
}

// ω acting on the rafter from x0 to x1: arrows lifting it away from its upper face.
void uplift(const Sketch& s, double x0, double x1, int count, const QString& symbol) {
    const double angle = std::atan(kEavesTangent);
    const QPointF normal(-std::sin(angle), -std::cos(angle));
    const QPointF face = normal * 2.2;
    s.load(rafterAt(x0) + face, rafterAt(x1) + face, normal * 6, count, false);
    s.text((rafterAt(x0) + rafterAt(x1)) / 2 + normal * 10.5, symbol);
}

void eavesRafter(const Sketch& s) {
    s.member(rafterAt(2), rafterAt(kPurlin + 4), 2.2);
    s.support(rafterAt(kGirder));
    s.support(rafterAt(kPurlin));
    s.text(rafterAt(kGirder) + QPointF(0, 6), QStringLiteral("軒桁"), Qt::AlignCenter, 11);
    s.text(rafterAt(kPurlin) + QPointF(0, 6), QStringLiteral("母屋"), Qt::AlignCenter, 11);
}

void overhang(const Sketch& s) {
    s.title(QStringLiteral("①軒の出の吹上げ"));
    eavesRafter(s);
    uplift(s, 6, kGirder - 1, 4, QStringLiteral("ω1"));
    s.pitch(rafterAt(kGirder), degreesOf(kEavesTangent), 8);
    // Below the supports' names.
    s.span(kTip.x(), kTip.y() + 1, kGirder, rafterAt(kGirder).y() + 8, 45, QStringLiteral("a"));
    s.span(kGirder, rafterAt(kGirder).y() + 8, kPurlin, rafterAt(kPurlin).y() + 8, 45, QStringLiteral("L"));
}

void reactions(const Sketch& s) {
    s.title(QStringLiteral("②垂木の吹上げと反力"));
    eavesRafter(s);
    uplift(s, 6, kGirder - 1, 4, QStringLiteral("ω1"));
    uplift(s, kGirder + 2, kPurlin + 3, 9, QStringLiteral("ω2"));
    for (const auto& [x, symbol] : {std::pair{kGirder, "Rb"}, std::pair{kPurlin, "Rc"}}) {
        const QPointF at = rafterAt(x) + QPointF(4, 1);
        s.force(at, at + QPointF(0, 8));
        s.text(at + QPointF(1.2, 6), QString::fromUtf8(symbol), Qt::AlignLeft);
    }
}

void twoSpans(const Sketch& s) {
    s.title(QStringLiteral("③垂木の2スパン"));
    constexpr double tangent = 0.3;
    const QPointF first(8, 36);
    constexpr double middle = 45, last = 82;
    auto at = [&](double x) { return onSlope(first, tangent, x); };
    s.member(at(5), at(85), 2.2);
    for (double x : {first.x(), middle, last})
        s.support(at(x));
    const double angle = std::atan(tangent);
    const QPointF normal(-std::sin(angle), -std::cos(angle));
    s.load(at(6) + normal * 2.2, at(84) + normal * 2.2, normal * 6, 12, false);
    s.text(at(64) + normal * 10.5, QStringLiteral("ω2"));
    const QPointF below = at(middle) + QPointF(4, 1);
    s.force(below, below + QPointF(0, 8));
    s.text(below + QPointF(1.2, 6), QStringLiteral("Rb"), Qt::AlignLeft);
    s.span(first.x(), first.y() + 4.5, middle, at(middle).y() + 10, 46, QStringLiteral("L1"));
    s.span(middle, at(middle).y() + 10, last, at(last).y() + 4.5, 46, QStringLiteral("L2"));
}

void purlinStruts(const Sketch& s) {
    s.title(QStringLiteral("④母屋-束の引抜き"));
    // The rafter forces pull the purlin up; the struts hold it down.
    for (double x = 8; x <= 84; x += 7)
        s.force(QPointF(x, 19.5), QPointF(x, 11.5));
    s.text(QPointF(86, 12.5), QStringLiteral("R"), Qt::AlignLeft);
    s.sections({8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 78, 85}, 22, 2, 2.5);
    s.block(QRectF(3, 22, 85, 4));
    for (double x : {12.0, 46.0, 80.0})
        s.block(QRectF(x - 1.5, 26, 3, 13));
    s.block(QRectF(3, 39, 85, 3));
    s.text(QPointF(5, 24), QStringLiteral("母屋"), Qt::AlignLeft, 11);
    s.text(QPointF(48, 33), QStringLiteral("束"), Qt::AlignLeft, 11);
    s.span(12, 43, 46, 43, 47, QStringLiteral("束間隔"));
}

void eaves(QPainter& p) {
    const Sketch s(p);
    // Two panels a row, each of a small figure's grid.
    const std::array<std::pair<void (*)(const Sketch&), QPointF>, 4> panels = {{
        {overhang, QPointF(0, 0)},
        {reactions, QPointF(90, 0)},
        {twoSpans, QPointF(0, 50)},
        {purlinStruts, QPointF(90, 50)},
    }};
    for (const auto& [panel, origin] : panels) {
        p.save();
        p.translate(origin);
        panel(s);
        p.restore();
    }
    p.setPen(QPen(Qt::lightGray, 0.25));
    p.drawLine(QPointF(90, 1), QPointF(90, 99));
    p.drawLine(QPointF(1, 50), QPointF(179, 50));
}

} // namespace

void paintFigure(QPainter& painter, FigurePainter figure, QSize size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    painter.scale(kUnit, kUnit);
    figure(painter);
    painter.restore();
}

void paintJoistsFigure(QPainter& painter) {
    joists(Sketch(painter));
}
void paintRaftersFigure(QPainter& painter) {
    rafters(Sketch(painter));
}
void paintPurlinsFigure(QPainter& painter) {
    purlins(Sketch(painter));
}
void paintSmallBeamsFigure(QPainter& painter) {
    smallBeams(Sketch(painter));
}
void paintRoofBeamsFigure(QPainter& painter) {
    roofBeams(Sketch(painter));
}
void paintEavesGirdersFigure(QPainter& painter) {
    eavesGirders(Sketch(painter));
}
void paintFloorBeamsFigure(QPainter& painter) {
    floorBeams(Sketch(painter));
}
void paintColumnsFigure(QPainter& painter) {
    columns(Sketch(painter));
}
void paintEavesFigure(QPainter& painter) {
    eaves(painter);
}

} // namespace ritora
