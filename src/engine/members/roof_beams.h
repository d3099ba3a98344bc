// The roof beam page ⑤小屋梁: up to seven point loads from the roof struts, with its load
// dialog "小屋梁荷重計算" (kobaka).
#pragma once

#include "members/beam_page.h"

namespace ritora {

class RoofBeamPage : public BeamPage {
public:
    RoofBeamPage(Program& program, const PageEntry& entry);

    std::optional<ReportRequest> composeReport() override;

private:
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
};

Layout report6Layout();

} // namespace ritora
