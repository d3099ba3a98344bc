// What the three point-loaded beam pages share: their cells, the end-shear switch, the
// calculation around the point-load beam module, and the formula texts of sheets and reports.
#pragma once

#include "app/page.h"
#include "app/rows.h"
#include "members/load_dialog.h"
#include "members/point_load_beam.h"

#include <array>
#include <string>
#include <vector>

namespace ritora {

struct BeamPageShape {
    const LoadDialogShape& dialog;
    int limitRow = 0;      // the deflection-limit grid's row: 5, 6, 7
    bool roundLog = false; // an empty height is a round log, with the α cells
    bool ordered = false;  // the point loads are ordered by distance first
};

class BeamPage : public Page {
public:
    BeamPage(Program& program, const PageEntry& entry, const BeamPageShape& shape);

    void onCreate() override;
    bool afterOpen() override;

    LoadDialog& dialog() const { return *m_dialog; }
    // An empty height is a round log on this page (the roof beam's).
    bool takesRoundLogs() const { return m_shape.roundLog; }
    // The names of the case-wise cells: "Long", "SnowShort", "SnowLong".
    static const char* caseName(int c);
    static std::string fbCopy(int c) { return std::string("fbCopy") + caseName(c); }
    static std::string fsCopy(int c) { return std::string("fsCopy") + caseName(c); }
    static std::string fbAllow(int c);
    static std::string fsAllow(int c);

    // The working values of the last calculation.
    const pointload::Forces& forces() const { return m_forces; }

protected:
    bool calculate();
    // "場所", what "新規" keeps, and the side panel's buttons.
    void declareSidePanel();
    // The whole data file of a page whose slots lie in it in order (the eaves girder's, the
    // floor beam's): the runs below, then the page's floor slots, which came to the file last.
    // Each page calls it from its own declareFile, which keeps one file kind per class.
    void addFileLines(FileKind& k) const;
    // The runs of data file lines the three kinds share, each laid out from the dialog's shape.
    // The basic inputs (lines 1-15).
    void addBasicInputLines(FileKind& k) const;
    // The slots' distances, then for each case the slots' loads and the uniform loads.
    void addSlotLoadLines(FileKind& k) const;
    void addAllowanceLines(FileKind& k) const;
    // The bending and deflection rows, then the shear rows when `shear`.
    void addResultRowLines(FileKind& k, bool shear) const;
    // "場所" and the verdicts' colours.
    void addLocationLines(FileKind& k) const;
    // The dialog's cells: its unit loads, floor and wall lines, its first `slots` slots, its
    // roof, wall and floor strips and its floor slots, as far as the shape has them.
    void addDialogLines(FileKind& k, int slots) const;
    bool shearChecked() const { return cell("endShear").checked(); }
    std::vector<Cell*> verdictsThatRun() const override;
    const std::string& text(const std::string& name) const { return cell(name).text(); }
    const std::string& dialogText(const std::string& name) const { return m_dialog->cell(name).text(); }
    bool noSnow() const;

    // The formula texts the sheets and reports share.
    std::string strengthText() const;
    std::string sizeText(bool roundLog) const;
    std::string notchText() const;
    std::string jointText() const;
    std::string zText() const;
    std::string iText() const;
    std::string aeText() const;
    std::string roundLogAeText() const;
    std::vector<std::string> unitLoadTexts() const;
    std::string wallUnitText() const;
    std::string floorUnitText(const char* caption, const char* line) const;
    // "1:距離 …N" for a slot with a distance, else nothing.
    std::string slotText(int i) const;
    std::string floorSlotText(int i) const;
    std::string bendAllowanceText(int c, const char* snowLongCaption) const;
    std::string shearAllowanceText(int c) const;
    // "・長期：LM/Z=…" and "・長期：Lδ=…".
    std::string bendingText(int c, const char* lead) const;
    std::string deflectionText(int c, const char* lead) const;
    // "・長期：LQ×α/Ae=…" with the α cell, or "…LQ×(3/2)/Ae=…" without.
    std::string shearText(int c, const char* lead) const;
    // Where a report's result lines word themselves otherwise than the sheet's.
    struct ResultWording {
        // The snow long-term bending allowance's lead, on the sheet as well.
        const char* snowLongAllowance = "・積雪時長期曲げ：SLfb=1.1/3×1.3×";
        bool snowShortShearAllowanceDot = true;
        const char* snowLongBending = "・積雪時長期：";
        const char* longShear = "・長期：";
    };
    // The output texts from the allowances on, the report's numbered on from `first`
    // ("of20"…"of35"): three bending and, with the end shear check, three shear allowances;
    // the three moments, deflections and, with the check, the shear head and three shears.
    void declareResultOutputs(OutputList& o, const std::string& prefix, int first,
                              const ResultWording& wording);

    std::array<BendingRow*, 3> m_bend{};
    std::array<DeflectionRow*, 3> m_defl{};
    std::array<ShearRow*, 3> m_shear{};

private:
    void endShearTicked();
    void endShear(double alpha);
    long double uniformLoad(int c, bool deflection) const;

    const BeamPageShape& m_shape;
    LoadDialog* m_dialog = nullptr;
    pointload::Forces m_forces;
    std::vector<pointload::Slot> m_slots;
    std::vector<pointload::Slot> m_deflectionSlots;
    std::array<double, 3> m_uniformRoof{};
    double m_uniformWall = 0, m_uniformFloorBend = 0, m_uniformFloorDefl = 0;
    double m_c = 1.0;
    double m_z = 0, m_i = 0, m_l = 0;
};

} // namespace ritora
