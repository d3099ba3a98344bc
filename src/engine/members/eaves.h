// The eaves and verge page 軒、けらば: uplift bending of the overhang and pull-out of the joints.
#pragma once

#include "app/page.h"
#include "app/rows.h"
#include "app/rules.h"

#include <string>
#include <vector>

namespace ritora {

struct Layout;

// A joint's pull-out line: force, sign, hardware, capacity, verdict: "<p>R", "<p>Sign",
// "<p>Hardware", "<p>Capacity", "<p>Verdict".
struct JointRow : RowBase {
    JointRow(Form& form, const std::string& prefix);

    Cell& force;
    Cell& sign;
    Cell& hardware;
    Cell& capacity;
    Cell& verdict;

    std::vector<std::string> fileCells() const override;
    // "　　" [sign] [capacity] "N(" [hardware] ")→" [verdict], without the indent.
    std::string text() const;
};

class EavesPage : public Page {
public:
    EavesPage(Program& program, const PageEntry& entry);

    void onShow() override;
    std::optional<ReportRequest> composeReport() override;

    // Working values of the last calculation and of the reactions.
    double spacing() const { return m_spacing.value(); }
    double cosPitch() const { return m_cos; }
    double z() const { return m_z; }
    double w1() const { return m_w1; }
    double w2() const { return m_w2; }
    double overhang() const { return m_a; }
    double r2() const { return m_r2; }

private:
    void pitchChanged();
    void spacingChanged();
    void recomputeLoads();
    void showLoads();
    void copyLoads();
    // The check in its steps, inside the calculation's guard.
    struct CheckInputs;
    void check();
    void judgeOverhang(BendingRow& bend);
    void judgeJoints(const CheckInputs& in);
    // The sheet and report texts in sheet order.
    void declareOutputTexts();
    // "ω：" w "N/cm", a direct load as both print it.
    std::string directText(int k) const;

    // The formula texts the sheet and the report share.
    std::string strengthText() const;
    std::string sizeText() const;
    std::string spanText() const;
    std::string zText() const;
    std::string omegaText() const;
    std::string omega1Text() const;
    std::string omega2Text() const;
    std::string sfbText() const;
    std::string momentText() const;
    std::string stressText() const;
    std::string r1Text() const;
    std::string r2Text() const;
    std::string r3Text() const;

    const std::string& text(const char* name) const { return cell(name).text(); }
    bool direct() const { return cell("direct").checked(); }

    JointRow* m_joints[3] = {};

    // ＠ as the spacing change stored it; a spacing that did not read, or none since start,
    // stops the calculation where ＠ is first used instead of judging with a zero ＠.
    WorkingValue m_spacing;
    // ＠ for the loads and the strut joint.
    double spacingInUse() const;
    // Working values, each rounded result stored as a double; 0 after start.
    double m_cos = 0;
    double m_z = 0;
    double m_w1 = 0;
    double m_w2 = 0;
    double m_a = 0;
    double m_r2 = 0;
};

Layout report10Layout();

} // namespace ritora
