// The joist page ①根太: a simply supported floor joist under the load of its floor strip.
#pragma once

#include "app/page.h"
#include "app/rows.h"
#include "members/uniform.h"

namespace ritora {

class JoistPage : public Page {
public:
    JoistPage(Program& program, const PageEntry& entry);

    void onCreate() override;
    void reset() override;
    std::optional<ReportRequest> composeReport() override;

private:
    bool calculate();
    // The two load cells from the rows and the spacing factor.
    void showRowLoads();
    // The sheet and report texts in sheet order.
    void declareOutputTexts();

    // The formula texts the sheet and the report share.
    std::string strengthText() const;
    std::string sizeText() const;
    std::string zText() const;
    std::string iText() const;
    std::string syText() const;
    std::string allowableText() const;
    std::string momentText() const;
    std::string deflectionText() const;

    const std::string& text(const char* name) const { return cell(name).text(); }

    // Declared in screen order, after the cells above them.
    uniform::FloorLoadGroup* m_loads = nullptr;
    BendingRow* m_bend = nullptr;
    DeflectionRow* m_defl = nullptr;

    // Working values of the last calculation, doubles: every rounded result is stored as one
    // (the rounding of later steps depends on it); the spacing factor follows the spacing cell.
    WorkingValue m_s;
    double m_z = 0;
    double m_i = 0;
    double m_l = 0;
    double m_wb = 0;
    double m_wd = 0;
};

Layout report2Layout();

} // namespace ritora
