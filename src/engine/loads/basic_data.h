// The basic-data page: dead, live and snow loads, their push into the member pages, fixing.
#pragma once

#include "app/page.h"

#include <functional>
#include <string>
#include <vector>

namespace ritora {

class BasicDataPage : public Page {
public:
    BasicDataPage(Program& program, const PageEntry& entry);

    void onCreate() override;
    bool atStartUp() override;
    void reset() override { clear(); }
    std::optional<ReportRequest> composeReport() override;

    // The page's buttons.
    bool calculate();
    void convertPitch();
    void fix();
    void clear();
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
    // The push of the calculation on the page's texts and window values as they stand, without
    // recomputing: a member file opened after a calculation takes the loads it would have
    // received. False when a text did not read (shown as the calculation shows it).
    bool pushCalculated();
    // Texts the program writes into the page's lists (a table editor's OK empties them) are no
    // change of the user's: the fix button keeps its face.
    void writeLists(const std::function<void()>& write);

    // The cells of the fixed basic data file after its state word, in file order.
    static const std::vector<std::string>& fixedCells();
    // Every cell the push writes to, "page.cell", in push order.
    static std::vector<std::string> pushDestinations();

private:
    void onRoofPitchChanged();
    void resetFixButton();
    // The loads into the member pages and the window values; at start on the restored texts,
    // without the recompute and only where those texts can give a value.
    void push(bool atStartUp);
    void setWindowValues();
    void setBeamCeilingValue();
    void computeSnowLoads();
    void restoreFixed();
    bool rewriteFixedFile(const std::vector<std::string>& lines);
    void emptyPage();

    // The report's and the sheet's lines share these texts; they read numbers and may fault.
    std::string roofLine() const;
    std::string roofBeamText() const;
    std::string roofCeilingText() const;
    std::string floorLine() const;
    std::string floorBeamText() const;
    std::string floorCeilingText() const;
    enum class WallForm { Sheet, Report };
    std::string wallLine(WallForm form) const;
    std::string liveLine() const;
    std::string shapeLine() const;
    std::string shortSnowLine() const;
    std::string longSnowLine() const;

    std::string text(const char* name) const { return cell(name).text(); }
    // The cell's number; a CalcFault whose text is the conversion message.
    double value(const char* name) const;

    // The restore at start and the editors write choice texts without touching the fix button's
    // colour.
    bool m_restoring = false;
};

Layout report1Layout();

} // namespace ritora
