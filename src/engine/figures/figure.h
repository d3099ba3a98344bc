// A picture as drawing data: shapes and texts in the figure's own units, which every front end
// draws the same way (the window with its painter, the browser as SVG).
#pragma once

#include "app/colour.h"
#include "app/page_id.h"

#include <optional>
#include <string>
#include <vector>

namespace ritora {

struct ReportPage;

struct FigurePoint {
    double x = 0, y = 0;
};

enum class FigureShape {
    Line,     // points[0] to points[1]
    Polyline, // open
    Polygon,  // closed
    Rect,     // points[0] the top-left corner, points[1] the bottom-right
    Arc,      // centre points[0], radius, from startDegrees through spanDegrees (counter-clockwise
              // on the screen, 0 at three o'clock)
    Text,     // at points[0], aligned by anchor
};

// Where a text's point sits on it: horizontally at its start, middle or end; vertically at its
// middle, or at the top of its line (a report line).
enum class FigureAnchor { Start, Middle, End };
enum class FigureBaseline { Middle, Top };

struct FigureItem {
    FigureShape shape = FigureShape::Line;
    std::vector<FigurePoint> points;
    // The outline; width 0 draws none. Lines and arcs have no fill.
    Colour stroke = 0;
    double strokeWidth = 0;
    std::optional<Colour> fill;
    // An arc's circle and its angles in degrees.
    double radius = 0, startDegrees = 0, spanDegrees = 0;
    // A text, its height in figure units (the font's pixel or point size at the figure's
    // scale), and the width it may take: a longer text is condensed to it (0: any).
    std::string text;
    double size = 0;
    FigureAnchor anchor = FigureAnchor::Middle;
    FigureBaseline baseline = FigureBaseline::Middle;
    bool reportFont = false; // the report's fonts, else the figures' Japanese gothic
    double fitWidth = 0;
    // The index of the polygon in Figure::clips the shape is cut to, or -1.
    int clip = -1;
};

struct Figure {
    std::string id;               // "joists", "report.joist"
    double width = 0, height = 0; // the box, in the figure's units
    // Shapes are cut to the box (a report's slot); texts never are.
    bool clipped = false;
    std::vector<FigureItem> items; // in drawing order
    std::vector<std::vector<FigurePoint>> clips;
};

// The page's explanatory figure ("説明図") with the symbols its page uses, in units of four
// pixels of the picture (90 × 50 for the small dialog, 180 × 100 for a large one); nothing for
// a page without one.
std::optional<Figure> explanatoryFigure(PageId page);

// The member picture of a report's figure slot in mm from the slot's top-left corner, with the
// report's dimension texts that belong to it ("L=91cm", "@=45.5cm") as its texts; nothing
// for a page without a slot or an id without a picture.
std::optional<Figure> reportFigure(const ReportPage& page);

} // namespace ritora
