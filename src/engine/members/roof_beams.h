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
    void writeSheet() override;
};

Layout report6Layout();

} // namespace ritora
