// A view built from its form's layout declaration: the Qt widgets of the groups, lines,
// tables and panels the page declares, bound to its cells through the view kit.
#pragma once

#include "gui/pages/view_kit.h"

#include <map>
#include <string>

class QWidget;

namespace ritora {

class Form;

// The pixels only this front end has: the spacings and margins of the declaration's named
// blocks (a group by its title), and widths in pixels where a page is drawn tighter than its
// widths in characters give.
struct ScreenMetrics {
    // -1: the style's (or the kit's, for a line).
    struct Spacing {
        int spacing = -1;    // a box's, or both of a grid's
        int horizontal = -1; // a grid's
        int vertical = -1;
        int left = -1, top = -1, right = -1, bottom = -1;
        // A table's column that takes the width left over: -2 the one after its last, -1 none.
        int stretchColumn = -2;
        std::map<int, int> minimumColumns;
    };
    ViewKit::Metrics kit;
    std::map<std::string, Spacing> blocks;
    std::map<int, int> cellPixels;
    std::map<int, int> commandPixels;
    // Named blocks drawn as a framed band of this colour (0xRRGGBB): the wind dialog's bands.
    std::map<std::string, unsigned> bands;
    // The page's own margins and spacing.
    Spacing page;
    // A gap of one character.
    int gapPixels = 8;
};

// The view of a form with a layout declaration; the body's layout is the declaration's root.
QWidget* buildScreen(Form& form, QWidget* parent, const ScreenMetrics& metrics = {});

} // namespace ritora
