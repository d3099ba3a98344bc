// The explanatory pictures: each member's static model with the symbols its page uses.
#include "figures/drawing.h"

#include "app/page.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace ritora {

namespace figure {

namespace {

// The pictures are laid out in units of 4 pixels (a 90 × 50 grid per 360 × 200 picture), at
// which the arrow heads and dimension lines read as they do on the report.
// The report's supports would crowd the symbols here.
constexpr double kSupportScale = 0.6;
// Text sizes: 13 pixels for a symbol, 14 for a title, 11 and 12 for a caption.
constexpr double kSymbol = 13.0 / 4, kTitle = 14.0 / 4, kSmall = 11.0 / 4, kCaption = 12.0 / 4;

const Pen kThin{kBlack, 0.2};
const Pen kLoad{kRed, 0.3};
const Pen kForce{kRed, 0.35};

class Sketch {
public:
    explicit Sketch(Drawing& d) : m_d(d) {}

    Drawing& drawing() const { return m_d; }

    void text(FigurePoint at, const std::string& s, FigureAnchor anchor = FigureAnchor::Middle,
              double size = kSymbol) const {
        m_d.text(at, s, size, anchor);
    }
    void title(const std::string& s) const { text({2, 3.5}, s, FigureAnchor::Start, kTitle); }

    // A straight member of the given thickness with its lower edge from a to b.
    void member(FigurePoint a, FigurePoint b, double thickness) const {
        const FigurePoint up = normalUp(a, b) * thickness;
        m_d.beam({a, b, b + up, a + up});
    }
    void block(double left, double top, double width, double height) const {
        m_d.beam(rectOutline(left, top, width, height));
    }

    void support(FigurePoint tip) const {
        m_d.save();
        m_d.translate(tip);
        m_d.scale(kSupportScale);
        m_d.support({0, 0});
        m_d.restore();
    }

    // count load arrows along a to b, each the offset long: pointing at the line (a load
    // pressing on the member) or away from it (uplift), joined at their tails or tips.
    void load(FigurePoint a, FigurePoint b, FigurePoint offset, int count, bool towards) const {
        for (int i = 0; i < count; ++i) {
            const FigurePoint base = a + (b - a) * (count > 1 ? double(i) / (count - 1) : 0.5);
            if (towards)
                m_d.arrow(base + offset, base, kLoad);
            else
                m_d.arrow(base, base + offset, kLoad);
        }
        m_d.line(a + offset, b + offset, kLoad);
    }
    // A load arrow of its own (a point load, a reaction).
    void force(FigurePoint from, FigurePoint tip) const { m_d.arrow(from, tip, kForce); }

    // A horizontal dimension from x0 to x1 at y, with extension lines down from the given
    // heights and its symbol above the line.
    void span(double x0, double from0, double x1, double from1, double y, const std::string& symbol) const {
        m_d.line({x0, from0}, {x0, y + 1}, kThin);
        m_d.line({x1, from1}, {x1, y + 1}, kThin);
        m_d.dimension({x0, y}, {x1, y}, kThin, kBlack);
        text({(x0 + x1) / 2, y - 2.4}, symbol);
    }
    // A vertical dimension at x from y0 to y1, the symbol to its right.
    void rise(double x, double y0, double y1, const std::string& symbol) const {
        m_d.dimension({x, y0}, {x, y1}, kThin, kBlack);
        text({x + 1.5, (y0 + y1) / 2}, symbol, FigureAnchor::Start);
    }
    void line(FigurePoint a, FigurePoint b) const { m_d.line(a, b, kThin); }

    // The pitch at the point: a horizontal line to the right, an arc up to the slope and θ.
    void pitch(FigurePoint at, double degrees, double radius) const {
        m_d.line(at, at + FigurePoint{radius * 1.4, 0}, kThin);
        m_d.arc(at, radius, 0, degrees, kThin);
        const double half = degrees / 2 * std::numbers::pi / 180;
        text(at + FigurePoint{std::cos(half), -std::sin(half)} * (radius + 2.2), "θ");
    }

    // Members seen end on: small sections of the given size centred at the x's, standing on y.
    void sections(std::initializer_list<double> xs, double y, double w, double h) const {
        for (double x : xs)
            block(x - w / 2, y - h, w, h);
    }

    // The board a floor or roof lays on its members, hatched as on the report.
    void board(double left, double top, double width, double height) const {
        m_d.hatch(rectOutline(left, top, width, height), 1.2, Pen{kRed, 0.25});
    }

private:
    static FigurePoint normalUp(FigurePoint a, FigurePoint b) {
        const FigurePoint d = b - a;
        const double len = std::hypot(d.x, d.y);
        const FigurePoint n{d.y / len, -d.x / len};
        return n.y > 0 ? FigurePoint{-n.x, -n.y} : n;
    }

    Drawing& m_d;
};

FigurePoint onSlope(FigurePoint low, double tangent, double x) {
    return {x, low.y - (x - low.x) * tangent};
}

double degreesOf(double tangent) {
    return std::atan(tangent) * 180 / std::numbers::pi;
}

// Uniform load along a horizontal member in elevation, symbol at its right end.
void pressing(const Sketch& s, double x0, double x1, double top, double bottom, int count,
              const std::string& symbol) {
    s.load({x0, bottom}, {x1, bottom}, {0, top - bottom}, count, true);
    s.text({x1 + 1.5, top + 1}, symbol, FigureAnchor::Start);
}

// The members a floor or roof of spacing ＠ is laid on, seen end on, with ＠ over them.
void spacingSection(const Sketch& s, double w, double h, const std::string& caption) {
    s.board(64, 14, 24, 2);
    s.sections({68, 76, 84}, 20, w, h < 4 ? h : 4);
    s.block(64, 20, 24, 3);
    s.line({68, 13.5}, {68, 9});
    s.line({76, 13.5}, {76, 9});
    s.span(68, 9.5, 76, 9.5, 10, "＠");
    s.text({76, 27}, caption, FigureAnchor::Middle, kSmall);
}

void joists(const Sketch& s) {
    s.title("①根太");
    pressing(s, 6, 56, 8.5, 14.5, 9, "w");
    s.block(4, 14.5, 54, 3.5);
    s.support({8, 18});
    s.support({54, 18});
    s.span(8, 22, 54, 22, 28, "L");
    spacingSection(s, 2.4, 4, "断面（根太の間隔）");
    s.text({45, 40}, "単純梁・等分布荷重", FigureAnchor::Middle, kCaption);
}

void rafters(const Sketch& s) {
    s.title("②垂木");
    constexpr double tangent = 0.42;
    const FigurePoint low{8, 34};
    const FigurePoint high = onSlope(low, tangent, 54);
    s.load(onSlope(low, tangent, 6) - FigurePoint{0, 2.4}, onSlope(low, tangent, 56) - FigurePoint{0, 2.4},
           {0, -6}, 9, true);
    s.text(onSlope(low, tangent, 56) + FigurePoint{1.5, -8}, "w", FigureAnchor::Start);
    s.member(onSlope(low, tangent, 4), onSlope(low, tangent, 58), 2.2);
    s.support(low);
    s.support(high);
    s.pitch(low, degreesOf(tangent), 9);
    s.span(8, 36, 54, high.y + 4, 43, "L（水平長さ）");
    spacingSection(s, 2.4, 3.6, "断面（垂木の間隔）");
}

void purlins(const Sketch& s) {
    s.title("③もや・棟木");
    pressing(s, 6, 56, 8, 17, 9, "w");
    // The rafters crossing the purlin, seen end on.
    s.sections({7, 13, 19, 25, 31, 37, 43, 49, 55}, 20, 2, 3);
    s.block(4, 20, 54, 4);
    s.support({8, 24});
    s.support({54, 24});
    s.span(8, 28, 54, 28, 34, "L");
    // The roof in section: purlins of spacing ＠ under the rafter at pitch θ.
    constexpr double tangent = 0.5;
    const FigurePoint low{60, 40};
    s.member(low, onSlope(low, tangent, 89), 1.6);
    for (double x : {75.0, 86.0}) {
        const FigurePoint under = onSlope(low, tangent, x);
        s.block(x - 1.5, under.y, 3, 3);
    }
    s.pitch(low, degreesOf(tangent), 6);
    s.span(75, onSlope(low, tangent, 75).y + 3.5, 86, onSlope(low, tangent, 86).y + 3.5, 45, "＠");
}

void smallBeams(const Sketch& s) {
    s.title("④床の小梁");
    pressing(s, 6, 56, 8, 16, 9, "w");
    // The joists crossing the beam, seen end on.
    s.sections({8, 15, 22, 29, 36, 43, 50}, 20, 2.4, 4);
    s.block(4, 20, 54, 4.5);
    s.support({8, 24.5});
    s.support({54, 24.5});
    s.span(8, 28.5, 54, 28.5, 35, "L");
    // Floor in section: the joist on small beams of spacing ＠.
    s.board(64, 14, 24, 2);
    s.block(64, 16, 24, 3);
    s.sections({69, 83}, 24, 3, 5);
    s.span(69, 25, 83, 25, 30, "＠");
    s.text({76, 36}, "断面（小梁の間隔）", FigureAnchor::Middle, kSmall);
}

// A simply supported beam with point loads P1… at distances a1… from the left support.
void pointLoads(const Sketch& s, double beamTop, std::initializer_list<double> loads, double loadTop) {
    const double beamBottom = beamTop + 4;
    s.block(4, beamTop, 82, 4);
    s.support({8, beamBottom});
    s.support({82, beamBottom});
    int i = 1;
    double y = beamBottom + 6;
    for (double x : loads) {
        s.force({x, loadTop}, {x, beamTop});
        s.text({x + 1.2, loadTop + 0.6}, "P" + std::to_string(i), FigureAnchor::Start);
        s.span(8, beamBottom + 2, x, beamTop + 4.5, y, "a" + std::to_string(i));
        y += 5;
        ++i;
    }
    s.span(8, beamBottom + 2, 82, beamBottom + 2, y + 1, "L");
}

void roofBeams(const Sketch& s) {
    s.title("⑤小屋梁");
    pointLoads(s, 14, {26, 45, 64}, 4);
    s.text({45, 46.5}, "小屋束からの集中荷重", FigureAnchor::Middle, kCaption);
}

void eavesGirders(const Sketch& s) {
    s.title("⑥軒桁");
    // The rafters resting on the girder bring its uniform load.
    s.load({6, 17.5}, {84, 17.5}, {0, -5}, 12, true);
    s.text({85, 11.5}, "w", FigureAnchor::Start);
    s.sections({7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 77, 84}, 20, 2, 2.5);
    pointLoads(s, 20, {32, 60}, 4);
}

void floorBeams(const Sketch& s) {
    s.title("⑦床梁・胴差");
    s.load({6, 18}, {84, 18}, {0, -5}, 12, true);
    s.text({85, 12}, "w", FigureAnchor::Start);
    pointLoads(s, 18, {28, 58}, 4);
}

void columns(const Sketch& s) {
    s.title("⑧柱");
    // A column under its axial force alone.
    s.block(8, 42, 22, 3);
    s.block(17, 10, 4, 32);
    s.force({19, 2}, {19, 10});
    s.text({20.5, 4}, "N", FigureAnchor::Start);
    s.line({21.5, 10}, {28, 10});
    s.line({30.5, 42}, {28, 42});
    s.rise(27, 10, 42, "座屈長さ");
    // An outer wall's column: the axial force and the wind on its height.
    s.block(50, 42, 22, 3);
    s.block(50, 7, 22, 3);
    s.block(59, 10, 4, 32);
    s.force({61, 0.5}, {61, 7});
    s.text({62.5, 2.2}, "N", FigureAnchor::Start);
    s.load({59, 13}, {59, 39}, {-10, 0}, 7, true);
    s.text({47.5, 26}, "w", FigureAnchor::End);
    s.line({63.5, 10}, {70, 10});
    s.line({63.5, 42}, {70, 42});
    s.rise(69, 10, 42, "座屈長さ");
}

// The eaves and verge: a rafter on the eaves girder and the next purlins, lifted by the wind.
constexpr double kEavesTangent = 0.4;
constexpr FigurePoint kTip{4, 36};
constexpr double kGirder = 22, kPurlin = 70;

FigurePoint rafterAt(double x) {
    return onSlope(kTip, kEavesTangent, x);
}

// ω acting on the rafter from x0 to x1: arrows lifting it away from its upper face.
void uplift(const Sketch& s, double x0, double x1, int count, const std::string& symbol) {
    const double angle = std::atan(kEavesTangent);
    const FigurePoint normal{-std::sin(angle), -std::cos(angle)};
    const FigurePoint face = normal * 2.2;
    s.load(rafterAt(x0) + face, rafterAt(x1) + face, normal * 6, count, false);
    s.text((rafterAt(x0) + rafterAt(x1)) / 2 + normal * 10.5, symbol);
}

void eavesRafter(const Sketch& s) {
    s.member(rafterAt(2), rafterAt(kPurlin + 4), 2.2);
    s.support(rafterAt(kGirder));
    s.support(rafterAt(kPurlin));
    s.text(rafterAt(kGirder) + FigurePoint{0, 6}, "軒桁", FigureAnchor::Middle, kSmall);
    s.text(rafterAt(kPurlin) + FigurePoint{0, 6}, "母屋", FigureAnchor::Middle, kSmall);
}

void overhang(const Sketch& s) {
    s.title("①軒の出の吹上げ");
    eavesRafter(s);
    uplift(s, 6, kGirder - 1, 4, "ω1");
    s.pitch(rafterAt(kGirder), degreesOf(kEavesTangent), 8);
    // Below the supports' names.
    s.span(kTip.x, kTip.y + 1, kGirder, rafterAt(kGirder).y + 8, 45, "a");
    s.span(kGirder, rafterAt(kGirder).y + 8, kPurlin, rafterAt(kPurlin).y + 8, 45, "L");
}

void reactions(const Sketch& s) {
    s.title("②垂木の吹上げと反力");
    eavesRafter(s);
    uplift(s, 6, kGirder - 1, 4, "ω1");
    uplift(s, kGirder + 2, kPurlin + 3, 9, "ω2");
    for (const auto& [x, symbol] : {std::pair{kGirder, "Rb"}, std::pair{kPurlin, "Rc"}}) {
        const FigurePoint at = rafterAt(x) + FigurePoint{4, 1};
        s.force(at, at + FigurePoint{0, 8});
        s.text(at + FigurePoint{1.2, 6}, symbol, FigureAnchor::Start);
    }
}

void twoSpans(const Sketch& s) {
    s.title("③垂木の2スパン");
    constexpr double tangent = 0.3;
    const FigurePoint first{8, 36};
    constexpr double middle = 45, last = 82;
    auto at = [&](double x) { return onSlope(first, tangent, x); };
    s.member(at(5), at(85), 2.2);
    for (double x : {first.x, middle, last})
        s.support(at(x));
    const double angle = std::atan(tangent);
    const FigurePoint normal{-std::sin(angle), -std::cos(angle)};
    s.load(at(6) + normal * 2.2, at(84) + normal * 2.2, normal * 6, 12, false);
    s.text(at(64) + normal * 10.5, "ω2");
    const FigurePoint below = at(middle) + FigurePoint{4, 1};
    s.force(below, below + FigurePoint{0, 8});
    s.text(below + FigurePoint{1.2, 6}, "Rb", FigureAnchor::Start);
    s.span(first.x, first.y + 4.5, middle, at(middle).y + 10, 46, "L1");
    s.span(middle, at(middle).y + 10, last, at(last).y + 4.5, 46, "L2");
}

void purlinStruts(const Sketch& s) {
    s.title("④母屋-束の引抜き");
    // The rafter forces pull the purlin up; the struts hold it down.
    for (double x = 8; x <= 84; x += 7)
        s.force({x, 19.5}, {x, 11.5});
    s.text({86, 12.5}, "R", FigureAnchor::Start);
    s.sections({8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 78, 85}, 22, 2, 2.5);
    s.block(3, 22, 85, 4);
    for (double x : {12.0, 46.0, 80.0})
        s.block(x - 1.5, 26, 3, 13);
    s.block(3, 39, 85, 3);
    s.text({5, 24}, "母屋", FigureAnchor::Start, kSmall);
    s.text({48, 33}, "束", FigureAnchor::Start, kSmall);
    s.span(12, 43, 46, 43, 47, "束間隔");
}

Figure sketched(const char* id, double width, double height, void (*draw)(const Sketch&)) {
    Figure f{.id = id, .width = width, .height = height};
    Drawing d(f);
    draw(Sketch(d));
    return f;
}

} // namespace

Figure joistsFigure() {
    return sketched("joists", 90, 50, joists);
}
Figure raftersFigure() {
    return sketched("rafters", 90, 50, rafters);
}
Figure purlinsFigure() {
    return sketched("purlins", 90, 50, purlins);
}
Figure smallBeamsFigure() {
    return sketched("smallBeams", 90, 50, smallBeams);
}
Figure roofBeamsFigure() {
    return sketched("roofBeams", 90, 50, roofBeams);
}
Figure eavesGirdersFigure() {
    return sketched("eavesGirders", 90, 50, eavesGirders);
}
Figure floorBeamsFigure() {
    return sketched("floorBeams", 90, 50, floorBeams);
}
Figure columnsFigure() {
    return sketched("columns", 90, 50, columns);
}

Figure eavesFigure() {
    Figure f{.id = "eaves", .width = 180, .height = 100};
    Drawing d(f);
    const Sketch s(d);
    // Two panels a row, each of a small figure's grid.
    const std::array<std::pair<void (*)(const Sketch&), FigurePoint>, 4> panels = {{
        {overhang, {0, 0}},
        {reactions, {90, 0}},
        {twoSpans, {0, 50}},
        {purlinStruts, {90, 50}},
    }};
    for (const auto& [panel, origin] : panels) {
        d.save();
        d.translate(origin);
        panel(s);
        d.restore();
    }
    d.line({90, 1}, {90, 99}, Pen{kLightGrey, 0.25});
    d.line({1, 50}, {179, 50}, Pen{kLightGrey, 0.25});
    return f;
}

} // namespace figure

std::optional<Figure> explanatoryFigure(PageId page) {
    if (const auto draw = pageEntry(page).figureDrawing)
        return draw();
    return std::nullopt;
}

} // namespace ritora
