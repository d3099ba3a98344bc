// The floor small-beam page ④床の小梁: a simply supported beam under its floor strip, with the
// notch reduction and the optional end-shear check.
#pragma once

#include "app/page.h"
#include "app/rows.h"
#include "members/uniform.h"

namespace ritora {

class SmallBeamPage : public Page {
public:
    SmallBeamPage(Program& program, const PageEntry& entry);

    std::optional<ReportRequest> composeReport() override;

private:
    bool calculate();
    void endShear();
    void changeCheck();
    void endShearTicked();
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
    // Whether Z and I are written reduced for the notch.
    bool reduced(Output output) const;

    // The formula texts the sheet and the report share. The notch texts take whether the
    // reduction applies: the sheet and the report test the radio group differently.
    std::string strengthText() const;
    std::string sizeText() const;
    static std::string notchText(bool reduced);
    std::string jointText() const;
    std::string zText(bool reduced) const;
    std::string iText(bool reduced) const;
    std::string aeText() const;
    std::string bendAllowanceText() const;
    std::string shearAllowanceText() const;
    std::string momentText() const;
    std::string deflectionText() const;
    std::string shearForceText() const;
    std::string shearStressText() const;

    const std::string& text(const char* name) const { return cell(name).text(); }
    bool shearChecked() const { return cell("endShear").checked(); }
    std::vector<Cell*> verdictsThatRun() const override;

    uniform::FloorLoadGroup* m_loads = nullptr;
    BendingRow* m_bend = nullptr;
    DeflectionRow* m_defl = nullptr;
    ShearRow* m_shear = nullptr;

    // Working values of the last calculation, each rounded result stored as a double; 0
    // after start, as the report's formula lines show them. The notch factor stays when no
    // notch item is chosen.
    double m_k = 0;
    WorkingValue m_s;
    double m_z = 0;
    double m_i = 0;
    double m_l = 0;
    double m_wb = 0;
    double m_wd = 0;
    double m_lfb = 0;
    double m_lfs = 0;
};

Layout report5Layout();

} // namespace ritora
