// The eaves girder page ⑥軒桁: up to five point loads from the roof beams and the uniform loads
// of the rafters and the outer wall, with its load dialog "軒桁荷重計算" (nokika).
#pragma once

#include "members/beam_page.h"

namespace ritora {

class EavesGirderPage : public BeamPage {
public:
    EavesGirderPage(Program& program, const PageEntry& entry);

    std::optional<ReportRequest> composeReport() override;

private:
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
    std::string roofStripText() const;
    std::string wallStripText() const;
};

Layout report7Layout();

} // namespace ritora
