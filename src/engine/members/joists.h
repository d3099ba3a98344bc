// The joist page ①根太: a simply supported floor joist under the load of its floor strip.
#pragma once

#include "app/page.h"

namespace ritora {

class JoistPage : public Page {
public:
    static constexpr int kIndex = 1;

    explicit JoistPage(Program& owner);

    void onCreate() override;
    void reset() override;
    const FileKind* fileKind() const override;
    std::optional<ReportRequest> composeReport() override;
    std::vector<Cell*> verdictCells() const override;

private:
    void calculate();
    void loadsFromRows();
    void spacingChanged();
    void directChanged();
    void writeSheet();

    // Working values of the last calculation, doubles as the original's variables were (the
    // rounding of later steps depends on it); the spacing factor follows the spacing cell.
    double m_s = 0;
    double m_z = 0;
    double m_i = 0;
    double m_l = 0;
    double m_wb = 0;
    double m_wd = 0;
};

} // namespace ritora
