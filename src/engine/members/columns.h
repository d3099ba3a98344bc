// The column page 柱: buckling and embedment into the sill for four load cases, and axial
// force with wind bending.
#pragma once

#include "app/page.h"
#include "app/rows.h"

#include <string>
#include <vector>

namespace ritora {

// One load case of the result band: N / A = σk against fk, then the embedment Ae × fcv:
// "<p>N", "<p>A", "<p>Sigma", "<p>Sign", "<p>Allow", "<p>Verdict", "<p>EmbSign", "<p>Cap",
// "<p>EmbVerdict". The file holds the first six and the embedment verdict together.
struct BucklingRow : RowBase {
    // The symbols of the case: "LN", "Lσk", "Lfk", "Lσc".
    BucklingRow(Form& form, const std::string& prefix, const std::string& force, const std::string& stress,
                const std::string& allowable, const std::string& capacity);

    Cell& force;
    Cell& area;
    Cell& stress;
    Cell& sign;
    Cell& allowable;
    Cell& verdict;
    Cell& embSign;
    Cell& capacity;
    Cell& embVerdict;

    // The line's title ("長期座屈"), heading its cells' captions; the embedment's add "めり込み".
    BucklingRow& titled(std::string title);

    std::vector<std::string> fileCells() const override;
    // title N "/" A "=" σk sign allowable "→" verdict, then the embedment's sign, capacity and
    // verdict, each in its column of the result table.
    std::vector<screen::Item> screenLine() const override;
    // The line's cells back to their symbols, with "－" in both sign cells.
    void showSymbols();
};

class ColumnPage : public Page {
public:
    ColumnPage(Program& program, const PageEntry& entry);

    std::optional<ReportRequest> composeReport() override;
    // The verdicts the command line answers: the eight of the file, then the wind line's.
    std::vector<Cell*> verdictCells() const override;
    std::vector<Cell*> verdictsThatRun() const override;

    // Working values of the last calculation.
    double forceRoofLong() const { return m_nrl; }
    double windLoad() const { return m_qw; }
    double cosPitch() const { return m_cos; }
    // The roof's snow force N_RSS − N_RL, never below 0, half-up to one decimal: the snow
    // term of the horizontal-force and wind lines.
    double snowForce() const;

private:
    bool calculate();
    // The check in its steps, inside the calculation's guard.
    struct CheckInputs;
    void check();
    void readOptionalInputs(CheckInputs& in) const;
    void showSection(CheckInputs& in);
    // λ as shown; a CalcStop above 150.
    long double showSlenderness(CheckInputs& in);
    void showBucklingStrength(long double lambda);
    void readDirectForces();
    void showForcesFromLoads(const CheckInputs& in);
    void showAllowables();
    void showAxialForces(const CheckInputs& in);
    void judgeWind();
    void judgeEmbedment();
    void resetUnjudgedLines();
    void directTicked();
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
    // The snow lines and the wind line hold results: the direct input is ticked or the area
    // (width) is given; otherwise the calculation has put their symbols back.
    bool snowLinesJudged() const;
    bool windLineJudged() const;

    // The formula texts the sheet and the report share.
    std::string strengthText() const;
    std::string sizeText() const;
    std::string sillText() const;
    std::string zText() const;
    std::string iText() const;
    std::string aText() const;
    std::string aeText() const;
    std::string gyrationText() const;
    std::string lambdaText() const;
    // Empty for λ at most 30; λ read back (a CalcFault when it is no number).
    std::string fkText() const;
    std::string roofLineText(const char* caption, const char* line) const;
    std::string floorLineText(const char* caption, const char* row) const;
    std::string wallText() const;
    std::string nhText() const;
    std::string horizontalText() const;
    std::string forceText(const char* caption, double roof, const char* total) const;
    std::string snowTermText() const;
    std::string allowanceTexts(int index) const;
    std::string bucklingText(int index) const;
    std::string embedmentText(int index) const;
    std::string windText() const;
    // The direct forces as the report words them: "長期 " N "N", "曲げ用 " N "N".
    std::string directRoofText(int k) const;
    std::string directFloorText(int k) const;
    std::string windForceText() const;

    const std::string& text(const char* name) const { return cell(name).text(); }
    bool direct() const { return cell("direct").checked(); }

    BucklingRow* m_lines[4] = {};
    std::vector<Cell*> m_verdictsShown;

    // Working values, each rounded result stored as a double; 0 after start.
    double m_z = 0;
    double m_i = 0;
    double m_a = 0;
    double m_fk = 0;
    double m_cos = 0;
    double m_nrl = 0;
    double m_nrss = 0;
    double m_nrsl = 0;
    double m_nfb = 0;
    double m_nfh = 0;
    double m_nw = 0;
    double m_qw = 0;
};

Layout report9Layout();

} // namespace ritora
