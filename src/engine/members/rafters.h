// The rafter page ②垂木: an inclined rafter under roof and snow loads, simply supported or, with
// "軒先計算", its eaves tip as a cantilever.
#pragma once

#include "members/snow_cases.h"

namespace ritora {

class RafterPage : public SnowCasePage {
public:
    RafterPage(Program& program, const PageEntry& entry);

    void onCreate() override;
    void reset() override;
    std::optional<ReportRequest> composeReport() override;

private:
    bool eavesTip() const { return cell("eavesTip").checked(); }
    const ResultPanel& shownPanel() const override { return eavesTip() ? m_tip : m_panel; }
    std::vector<Cell*> verdictsThatRun() const override;
    const Support& support() const { return eavesTip() ? kCantilever : kSimpleSupport; }
    void showPanel();
    bool calculate();
    void loadsFromRows();
    // The sheet and report texts in sheet order.
    void declareOutputTexts();

    // The formula texts the sheet and the report share.
    std::string sizeText() const;
    std::string slopeText() const;
    std::string tipSectionText() const;
    std::string syText() const;
    std::string loadText(std::size_t k) const override;
    std::string momentLine(std::size_t k) const override;
    std::string deflectionLine(std::size_t k) const override;

    // The ordinary panel and the eaves tip's, declared in that order.
    ResultPanel m_panel;
    ResultPanel m_tip;
};

Layout report3Layout();
Layout report11Layout();

} // namespace ritora
