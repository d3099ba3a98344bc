// The drawing pieces the member pictures share.
#include "figures/drawing.h"

#include <cmath>

namespace ritora::figure {

// Turns shapes given in local coordinates into items of a Figure. Each shape drawn here ends in
// add, which applies the current placement and appends the item, so call order is painting order
// and a translate or scale must come before the shapes it should affect. Compound pieces such as
// hatch, dimension and section are built from the simple ones and pass local points on, so the
// placement is applied just once.
Points rectOutline(double left, double top, double width, double height) {
    return {
        {left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}, {left, top}};
}

// The returned reference points into the items vector, so set the extra fields before the next
// add, which may reallocate it.
FigureItem& Drawing::add(FigureShape shape, Points points, Pen pen) {
    FigureItem item;
    item.shape = shape;
    for (auto& p : points)
        p = map(p);
    item.points = std::move(points);
    item.stroke = pen.colour;
    item.strokeWidth = pen.width * m_place.factor;
    m_figure.items.push_back(std::move(item));
    return m_figure.items.back();
}

// The clip index comes from clip() on the same figure; -1 leaves the line uncut.
void Drawing::line(FigurePoint a, FigurePoint b, Pen pen, int clip) {
    add(FigureShape::Line, {a, b}, pen).clip = clip;
}

void Drawing::polygon(const Points& points, Pen pen, std::optional<Colour> fill) {
    add(FigureShape::Polygon, points, pen).fill = fill;
}

void Drawing::polyline(const Points& points, Pen pen) {
    add(FigureShape::Polyline, points, pen);
}

void Drawing::rect(double left, double top, double width, double height, Pen pen,
                   std::optional<Colour> fill) {
    add(FigureShape::Rect, {{left, top}, {left + width, top + height}}, pen).fill = fill;
}

void Drawing::arc(FigurePoint centre, double radius, double startDegrees, double spanDegrees, Pen pen) {
    FigureItem& item = add(FigureShape::Arc, {centre}, pen);
    // add maps only points and pen width, so the radius has to be scaled here.
    item.radius = radius * m_place.factor;
    // Whole sixteenths of a degree, the finest angle a painter's arc takes.
    item.startDegrees = static_cast<double>(std::lround(startDegrees * 16)) / 16;
    // For example, 26.565 degrees gives 425.04 sixteenths, rounded to 425 and stored as 26.5625.
    item.spanDegrees = static_cast<double>(std::lround(spanDegrees * 16)) / 16;
}

void Drawing::text(FigurePoint at, const std::string& text, double size, FigureAnchor anchor) {
    FigureItem& item = add(FigureShape::Text, {at}, Pen{kBlack, 0});
    item.text = text;
    item.size = size;
    item.anchor = anchor;
}

// The polygon is stored already mapped, so a later change of placement does not move it.
int Drawing::clip(const Points& points) {
    Points mapped = points;
    for (auto& p : mapped)
        p = map(p);
    m_figure.clips.push_back(std::move(mapped));
    return static_cast<int>(m_figure.clips.size()) - 1;
}

void Drawing::arrowHead(FigurePoint tip, FigurePoint from, Pen pen, std::optional<Colour> fill) {
    const FigurePoint d = tip - from;
    const double len = std::hypot(d.x, d.y);
    // Coinciding points give no direction, and dividing by the zero length would yield NaN
    // corners.
    if (len <= 0)
        return;
    // u points towards the tip and n is perpendicular to it; the head is 1.6 long and 1.2 across.
    const FigurePoint u = d / len, n{-u.y, u.x};
    const double a = 1.6, w = 0.6;
    polygon({tip, tip - u * a + n * w, tip - u * a - n * w}, pen, fill);
}

void Drawing::arrow(FigurePoint from, FigurePoint tip, Pen pen) {
    line(from, tip, pen);
    arrowHead(tip, from, pen, pen.colour);
}

void Drawing::dimension(FigurePoint a, FigurePoint b, Pen pen, std::optional<Colour> fill) {
    line(a, b, pen);
    arrowHead(a, b, pen, fill);
    arrowHead(b, a, pen, fill);
}

// The area needs at least one point and the step must be above zero, or the loop would not end.
void Drawing::hatch(const Points& area, double step, Pen pen) {
    double minX = area.front().x, maxX = minX, minY = area.front().y, maxY = minY;
    for (const auto& p : area) {
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    const double width = maxX - minX, height = maxY - minY;
    const double right = minX + width, bottom = minY + height;
    const int cut = clip(area);
    // Lines rise to the right at 45 degrees, so starting one height left of the area covers its
    // top-left corner: a strip from x 12 to 36, 3 high, starts at 9.
    for (double x = minX - height; x < right; x += step)
        line({x, bottom}, {x + height, minY}, pen, cut);
    polygon(area, pen, std::nullopt);
}

void Drawing::beam(const Points& outline) {
    polygon(outline, Pen{kBlack, 0.35}, kTimber);
}

// y grows downwards, so the base lies 5 below the tip.
void Drawing::support(FigurePoint tip) {
    polygon({tip, tip + FigurePoint{-3, 5}, tip + FigurePoint{3, 5}}, Pen{kBlue, 0.3}, kBlue);
}

void Drawing::section(double left, double top, double width, double height, double rightX, double belowY) {
    hatch(rectOutline(left - 8, top - 3, width + 16, 3), 1.2, Pen{kRed, 0.25});
    rect(left, top, width, height, Pen{kBlack, 0.35}, kTimber);
    const double right = left + width, bottom = top + height;
    const Pen thin{kBlack, 0.2};
    line({left, top}, {right, bottom}, thin);
    line({right, top}, {left, bottom}, thin);
    // Extension lines start 1 off the timber and run 2 past the dimension line.
    line({right + 1, top}, {rightX + 2, top}, thin);
    line({right + 1, bottom}, {rightX + 2, bottom}, thin);
    dimension({rightX, top}, {rightX, bottom}, thin, kBlack);
    line({left, bottom + 1}, {left, belowY + 1.5}, thin);
    line({right, bottom + 1}, {right, belowY + 1.5}, thin);
    dimension({left, belowY}, {right, belowY}, thin, kBlack);
}

} // namespace ritora::figure
