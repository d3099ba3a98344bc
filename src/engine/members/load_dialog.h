// The load dialog of a point-loaded beam page (kobaka, nokika, yukaka): unit loads per ㎡ from
// the basic data, tributary areas and widths turned into the page's point and uniform loads,
// the area calculator with its scratch list, and the figure's arrows.
#pragma once

#include "app/form.h"
#include "app/rows.h"

#include <functional>
#include <string>
#include <vector>

namespace ritora {

// What makes one beam page's dialog differ from the others; what it has not is off.
struct LoadDialogShape {
    const char* title = "";       // "小屋梁荷重計算"
    int roofSlots = 0;            // 7, 5, 3: slots with the three case loads
    int floorSlots = 0;           // 0, 0, 3: slots with a bending and a deflection load
    bool wallLine = false;        // "外" + "軸組" + "内"
    bool floorLines = false;      // "曲げ用" and "たわみ用" dead + live
    bool roofStrip = false;       // a roof width B_roof and its three uniform loads
    bool wallStrip = false;       // a wall width B_wall, w_wall and its two hidden copies
    bool floorStrip = false;      // a floor width B_floor, bending and deflection loads with copies
    bool barOnAnyWidth = false;   // the orange bar needs one width (floor beam) or every width
    const char* scratchFile = ""; // "data/fm1.txt"
    const char* areaCaption = ""; // "負担面積計算"
    const char* areaButton = "";  // "計　算"
};

const LoadDialogShape& roofBeamDialogShape();
const LoadDialogShape& eavesGirderDialogShape();
const LoadDialogShape& floorBeamDialogShape();

// The figure as the dialog last drew it, in its pixels (330 × 135).
struct LoadFigure {
    bool frame = false; // the beam, supports and dimension line, drawn on activation
    bool bar = false;   // the orange uniform-load bar
    std::vector<int> arrows;
};

struct PageEntry;

// The dialog of the page whose row it is: named by the row's `dialog`, filling that page and
// keeping the row's `beam` marker and long-term snow.
class LoadDialog : public Form {
public:
    LoadDialog(Program& program, const PageEntry& page, const LoadDialogShape& shape);

    const LoadDialogShape& shape() const { return m_shape; }
    int slotCount() const { return m_shape.roofSlots + m_shape.floorSlots; }
    // "slot3": the prefix of slot i's cells (1-based).
    static std::string slotName(int i) { return "slot" + std::to_string(i); }
    bool isFloorSlot(int i) const { return i > m_shape.roofSlots; }
    // The load cells of slot i: the three cases, or bending and deflection.
    std::vector<std::string> slotLoadCells(int i) const;
    // The uniform loads' prefixes: "roof", "wall", "floorBend", "floorDefl" as the shape has them.
    std::vector<std::string> strips() const;
    // The uniform-load cells, hidden copies included.
    std::vector<std::string> uniformCells() const;
    // The caption of a slot or uniform-load cell as the dialog and the page head it:
    // "距離 3", "雪短期 3", "曲げ用 4", "等分布 屋根 長期".
    static std::string loadCellCaption(const std::string& name);
    // Every cell the dialog's OK copies into the page, under the page's same names.
    std::vector<std::string> copiedCells() const;

    // Creation at program start: areas 0, the marker empty, the scratch list read.
    void create();
    // The dialog became the active window (each showing included).
    void activate();

    const LoadFigure& figure() const { return m_figure; }
    // Open's follow-up on the page: the bar where a width is given, an arrow at every slot
    // with a distance, over the strip as it stands; false when a distance is no number.
    bool drawAfterOpen(double drawingSpan);

    // The view's: repaint the figure; hide the dialog.
    std::function<void()> onFigureChanged;
    std::function<void()> onClose;

    // Working values as the dialog keeps them.
    double span() const { return m_span; }
    const std::vector<double>& areas() const { return m_areas; }

private:
    void change();
    void computeLoads();
    void clearTables();
    void ok();
    void cancel();
    void areaCalc();
    void areaAdd();
    void showUnitLoads(double cosine);
    void whiten();
    void drawArrow(double distance, double span);
    void selectPage();
    Form& page() const;
    void close();

    const PageEntry& m_page;
    const LoadDialogShape& m_shape;
    UnitLoadGroup* m_units = nullptr;
    LoadFigure m_figure;
    std::vector<double> m_areas;
    double m_cosine = 1;
    double m_span = 0;
    double m_widthRoof = 0, m_widthWall = 0, m_widthFloor = 0;
    std::string m_changed; // the changed-loads marker
    // Why the scratch file, there at start, could not be read: OK does not write over it.
    std::string m_unreadScratch;
};

namespace screen {
struct Layout;
// The dialog's layout, as its shape has it.
Layout loadDialogLayout(const LoadDialog& dialog);
} // namespace screen

} // namespace ritora
