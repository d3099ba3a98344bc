// The purlin and ridge-beam page ③もや・棟木: a horizontal member under the roof and snow of its
// strip, simply supported.
#pragma once

#include "members/snow_cases.h"

#include <functional>

namespace ritora {

class PurlinPage : public SnowCasePage {
public:
    PurlinPage(Program& program, const PageEntry& entry);

    std::optional<ReportRequest> composeReport() override;

private:
    bool calculate();
    // The load cells from the rows, row by row, each with the spacing factor factor(k) gives.
    void loadsFromRows(const std::function<long double(std::size_t)>& factor);
    void readCosine();
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
    const ResultPanel& shownPanel() const override { return m_panel; }

    // The formula texts the sheet and the report share.
    std::string sizeText() const;
    std::string loadText(std::size_t k) const override;
    std::string momentLine(std::size_t k) const override;
    std::string deflectionLine(std::size_t k) const override;

    ResultPanel m_panel;
};

Layout report4Layout();

} // namespace ritora
