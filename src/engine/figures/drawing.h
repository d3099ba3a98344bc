// Building a figure's items: the pieces the member pictures share (members, arrows, dimension
// lines, hatched strips, supports), under a placement that moves and scales what follows.
#pragma once

#include "figures/figure.h"

#include <string>
#include <vector>

namespace ritora::figure {

inline constexpr Colour kBlack = 0;
inline constexpr Colour kRed = colour::red;
inline constexpr Colour kBlue = colour::blue;
inline constexpr Colour kLightGrey = colour::silver;
inline constexpr Colour kTimber = 170 * 65536 + 215 * 256 + 235; // RGB(235, 215, 170)

struct Pen {
    Colour colour = kBlack;
    double width = 0;
};

using Points = std::vector<FigurePoint>;

inline FigurePoint operator+(FigurePoint a, FigurePoint b) {
    return {a.x + b.x, a.y + b.y};
}
inline FigurePoint operator-(FigurePoint a, FigurePoint b) {
    return {a.x - b.x, a.y - b.y};
}
inline FigurePoint operator*(FigurePoint a, double k) {
    return {a.x * k, a.y * k};
}
inline FigurePoint operator/(FigurePoint a, double k) {
    return {a.x / k, a.y / k};
}

// The corners of a rectangle as a closed outline, its first corner repeated at the end.
Points rectOutline(double left, double top, double width, double height);

class Drawing {
public:
    explicit Drawing(Figure& figure) : m_figure(figure) {}

    // What follows is moved by offset and scaled by factor about the current origin, until
    // the matching restore.
    void save() { m_saved.push_back(m_place); }
    void restore() {
        m_place = m_saved.back();
        m_saved.pop_back();
    }
    void translate(FigurePoint offset) { m_place.origin = map(offset); }
    void scale(double factor) { m_place.factor *= factor; }
    FigurePoint map(FigurePoint p) const { return m_place.origin + p * m_place.factor; }

    void line(FigurePoint a, FigurePoint b, Pen pen, int clip = -1);
    void polygon(const Points& points, Pen pen, std::optional<Colour> fill);
    void polyline(const Points& points, Pen pen);
    void rect(double left, double top, double width, double height, Pen pen, std::optional<Colour> fill);
    void arc(FigurePoint centre, double radius, double startDegrees, double spanDegrees, Pen pen);
    // A text of the figures' gothic, its size not scaled by the placement.
    void text(FigurePoint at, const std::string& text, double size, FigureAnchor anchor);
    // A polygon later shapes can be cut to.
    int clip(const Points& points);

    // A load arrow from the tail to the tip in the pen's colour, its head at the tip.
    void arrow(FigurePoint from, FigurePoint tip, Pen pen);
    // A dimension line with arrow heads at both ends, heads filled with fill.
    void dimension(FigurePoint a, FigurePoint b, Pen pen, std::optional<Colour> fill);
    // The outline of the area hatched with the pen at the given step.
    void hatch(const Points& area, double step, Pen pen);
    // A member: timber colour under a black outline.
    void beam(const Points& outline);
    // A blue triangle with its tip at the point of support.
    void support(FigurePoint tip);
    // The timber cross-section b × d with its diagonals, a hatched board on it and the two
    // dimension lines: d to the right at rightX, b below at belowY.
    void section(double left, double top, double width, double height, double rightX, double belowY);

private:
    void arrowHead(FigurePoint tip, FigurePoint from, Pen pen, std::optional<Colour> fill);
    FigureItem& add(FigureShape shape, Points points, Pen pen);

    struct Place {
        FigurePoint origin;
        double factor = 1;
    };
    Figure& m_figure;
    Place m_place;
    std::vector<Place> m_saved;
};

// The pictures, each drawn into a new figure of its own box.
Figure joistsFigure();
Figure raftersFigure();
Figure purlinsFigure();
Figure smallBeamsFigure();
Figure roofBeamsFigure();
Figure eavesGirdersFigure();
Figure floorBeamsFigure();
Figure columnsFigure();
Figure eavesFigure();

} // namespace ritora::figure
