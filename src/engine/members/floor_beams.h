// The floor beam and girder page ⑦床梁・胴差: roof and floor point loads ordered by distance,
// uniform loads of the roof, the wall and the floor, with its load dialog "床梁・胴差荷重計算"
// (yukaka).
#pragma once

#include "members/beam_page.h"

namespace ritora {

class FloorBeamPage : public BeamPage {
public:
    FloorBeamPage(Program& program, const PageEntry& entry);

    std::optional<ReportRequest> composeReport() override;

private:
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
    std::string roofStripText() const;
    std::string uniformText(const char* lead, const char* cell) const;
};

Layout report8Layout();

} // namespace ritora
