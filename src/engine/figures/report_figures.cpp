// The member pictures of the joist, rafter and purlin reports, on a 72 × 72 grid (mm at full
// size), with the report's dimension texts placed around them.
#include "figures/drawing.h"

#include "report/report.h"

#include <string_view>

namespace ritora {

namespace figure {

namespace {

constexpr double kGrid = 72;
constexpr double kMmPerPoint = 25.4 / 72;
const Pen kThin{kBlack, 0.2};

// Joist: elevation with load strip, supports and span, and the cross-section. The report's
// texts sit at fixed places around it: "L=" above the span line, "@=" right of it, "d=" right
// of the section and "b=" under it, so the drawing leaves those free.
void joist(Drawing& d) {
    const double left = 8, right = 56; // support points: the span L
    // Load strip: the uniform load the joist carries, hatched red.
    d.hatch(rectOutline(4, 4, 56, 6), 1.5, Pen{kRed, 0.3});
    // Beam in elevation, on blue supports under its ends.
    d.rect(3, 12, 58, 4, Pen{kBlack, 0.35}, kTimber);
    for (double x : {left, right})
        d.support({x, 16});
    // Span dimension: extension lines from the supports, the line under them.
    d.line({left, 23}, {left, 33}, kThin);
    d.line({right, 23}, {right, 33}, kThin);
    d.dimension({left, 31}, {right, 31}, kThin, kBlack);
    // Cross-section: the joist on end with a floor board on it, height d and width b.
    d.section(20, 38, 8, 18, 32, 65);
}

// Rafter: the inclined member on its two supports under the roof, its horizontal length and
// pitch, and its cross-section. The report's texts: "θ=" at (45, 14), "@=" at (13, 26),
// "L=" at (34, 31), "d=" at (41, 45), "b=" at (20, 69).
constexpr double kLow = 8, kHigh = 64; // the supports' x: the horizontal length ℓ
constexpr double kLowY = 22, kHighY = 7;

FigurePoint along(double x, double above) {
    return {x, kLowY + (x - kLow) * (kHighY - kLowY) / (kHigh - kLow) - above};
}

void rafter(Drawing& d) {
    const double left = 3, right = 67;
    // The roof load on the rafter, hatched red along the slope.
    d.hatch({along(left, 3.2), along(right, 3.2), along(right, 6.4), along(left, 6.4)}, 1.5, Pen{kRed, 0.3});
    // The rafter, resting on its two supports.
    d.beam({along(left, 0), along(right, 0), along(right, 2.6), along(left, 2.6)});
    d.support(along(kLow, 0));
    d.support(along(kHigh, 0));
    // The pitch: a small slope triangle beside its text.
    d.polygon({{36, 21.5}, {44, 21.5}, {44, 21.5 - 8 * (kLowY - kHighY) / (kHigh - kLow)}}, kThin,
              std::nullopt);
    // The horizontal length between the supports, its line under the "L=" text: a line just
    // under "@=" would read as the spacing's.
    d.line({kLow, kLowY + 5.5}, {kLow, 37.5}, kThin);
    d.line({kHigh, kHighY + 5.5}, {kHigh, 37.5}, kThin);
    d.dimension({kLow, 36.3}, {kHigh, 36.3}, kThin, kBlack);
    // The cross-section, b × d.
    d.section(23, 42, 8, 11, 36, 65.5);
}

// Purlin: the beam on its two supports under a hatched strip of roof, its span, and its
// cross-section. The report's texts: "θ=" at (63, 3), "L=" at (26, 25), "@=" at (60, 27),
// "d=" at (38, 42), "b=" at (18, 66).
void purlin(Drawing& d) {
    const double left = 8, right = 56; // the supports: the span L
    // The strip of roof the purlin carries, hatched red.
    d.hatch(rectOutline(4, 5, 54, 5), 1.5, Pen{kRed, 0.3});
    // The beam on its supports.
    d.rect(3, 11.5, 58, 4.5, Pen{kBlack, 0.35}, kTimber);
    d.support({left, 16});
    d.support({right, 16});
    // The roof pitch: a small slope triangle under its text.
    d.polygon({{62, 12}, {70, 12}, {70, 8}}, kThin, std::nullopt);
    // The span, the text under its line.
    d.line({left, 22}, {left, 24.5}, kThin);
    d.line({right, 22}, {right, 24.5}, kThin);
    d.dimension({left, 23.5}, {right, 23.5}, kThin, kBlack);
    // The cross-section, b × d.
    d.section(20, 39, 10, 11, 34.5, 63.5);
}

struct Picture {
    std::string_view id;
    void (*draw)(Drawing&);
};
constexpr Picture kPictures[] = {{"joist", joist}, {"rafter", rafter}, {"purlin", purlin}};

} // namespace

} // namespace figure

std::optional<Figure> reportFigure(const ReportPage& page) {
    if (!page.figure)
        return std::nullopt;
    const ReportFigure& slot = *page.figure;
    for (const auto& picture : figure::kPictures) {
        if (picture.id != slot.id)
            continue;
        Figure f{.id = "report." + slot.id, .width = slot.width, .height = slot.height, .clipped = true};
        // The texts first: the drawing over them keeps its lines whole where they meet.
        for (const ReportText& line : page.texts) {
            if (!line.inFigure)
                continue;
            FigureItem text;
            text.shape = FigureShape::Text;
            text.points = {{line.x - slot.x, line.y - slot.y}};
            text.text = line.text;
            text.size = line.size * figure::kMmPerPoint;
            text.anchor = FigureAnchor::Start;
            text.baseline = FigureBaseline::Top;
            text.reportFont = true;
            text.fitWidth = kReportSheetWidthMm - kReportRightMarginMm - line.x;
            f.items.push_back(std::move(text));
        }
        figure::Drawing d(f);
        d.scale(slot.width / figure::kGrid);
        picture.draw(d);
        return f;
    }
    return std::nullopt;
}

} // namespace ritora
