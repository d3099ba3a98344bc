// What the rafter and purlin pages share: the three load cases (long-term, snow short-term,
// snow long-term), their allowable stresses, result panels and the snow long-term "－" rule.
#pragma once

#include "app/page.h"
#include "app/rows.h"
#include "app/rules.h"
#include "app/screen_layout.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace ritora {

// The cases in screen order; a cell of a case is named after it: "longG", "snowShortW" ….
inline constexpr std::array<const char*, 3> kCaseNames = {"long", "snowShort", "snowLong"};
inline constexpr std::size_t kSnowLong = 2;
// The allowance of each case, "lfb", "ssfb", "slfb", beside its copies "lfbFb" (and "lfbSy").
inline constexpr std::array<const char*, 3> kAllowCells = {"lfb", "ssfb", "slfb"};
// Their factors at full precision: 1.1/3, 2/3 × 0.8 and 1.1/3 × 1.3.
inline constexpr std::array<long double, 3> kAllowFactors = {1.1L / 3, 1.6L / 3, 1.43L / 3};

// Three bending rows and three deflection rows, in screen order.
struct ResultPanel {
    std::array<BendingRow*, 3> bend{};
    std::array<DeflectionRow*, 3> defl{};

    std::vector<const RowBase*> rows() const;
};

// How the member of a panel carries its load: simply supported or as a cantilever.
struct Support {
    int momentDivisor;                   // 8: M = L²w/8
    bool fiveTimes;                      // δ = 5wL⁴/… against wL⁴/…
    std::array<int, 3> deflDivisor;      // of E·I per case: 192 (384 × 0.5E), 384, 384
    std::array<const char*, 3> deflText; // as the sheet writes it: "384×0.5×", "384×", "384×"
};
extern const Support kSimpleSupport;
extern const Support kCantilever;

class SnowCasePage : public Page {
public:
    SnowCasePage(Program& program, const PageEntry& entry);

protected:
    // "荷重": per case G, θ, [S, θ of cos²], the spacing factor and the load w. The purlin's snow
    // rows have one θ ("G / cos θ + S").
    void declareLoadRows(bool cosSquared);
    // "荷重直接入力" and its three inputs "directLong" …, swapped with the computed row cells.
    void declareDirectLoads();
    // The three allowable lines: "lfbFb", ["lfbSy",] "lfb"; "ssfbFb" …; "slfbFb" ….
    void declareAllowables(bool withSy);
    // A result panel, its rows named "<prefix>bendL", "<prefix>deflSS" …, or "bendL" … without one;
    // the panel's title heads its cells' captions where a page has two.
    ResultPanel declarePanel(const std::string& prefix, const std::string& title = {});
    // A non-empty pitch is copied into the θ cells of the load rows.
    void followPitch();

    // The θ cells of the load rows.
    const std::vector<std::string>& thetaCells() const { return m_thetaCells; }
    const std::string& text(const std::string& name) const { return cell(name).text(); }

    // Inside the guarded calculation: the three direct inputs, an empty snow long-term one set
    // to "0" first.
    void takeDirectLoads();
    // Shows w of case k half-up to 2 decimals.
    void showLoad(std::size_t k, long double w);
    // The calculation's loads, read back from the three load cells. "変更確認" shows the cells
    // only: the sheet's formula lines keep the loads that gave the moments.
    void readLoads();
    // The allowable stress of case k shown half-up to 1 decimal.
    void showAllowable(std::size_t k, long double f);
    // The panel's check over span l: allowables, Z and the limits of the grid row copied in,
    // the moments, stresses and deflections with their verdicts; σ divides by the Z copy of
    // each line when zFromCopy, else by the stored Z.
    void checkPanel(const ResultPanel& panel, const Support& support, int gridRow, long double l,
                    bool zFromCopy);

    // The texts the sheet and the report share.
    std::string strengthText() const;
    std::string zText() const;
    std::string iText() const;
    // "長期用：", "積雪時短期用：", "積雪時長期用：": how the load lines of the cases begin.
    static std::string loadCaption(std::size_t k);
    // "長期用：" w "N/cm", a direct load as both print it; "・" before it on the report.
    std::string directLoad(std::size_t k) const;
    std::string directLoadText(std::size_t k) const;
    // "荷重　長期用：…N/cm　積雪時短期用：…N/cm　積雪時長期用：…N/cm".
    std::string directLoadsLine() const;
    // "・長期曲げ：Lfb=1.1/3×" Fb ["×" sy] "=" Lfb "N/c㎡" ….
    std::string allowableText(std::size_t k) const;
    // caption (a "長期：" or the like) "LM=" w "×" length "^2/8=" LM "Ncm".
    std::string momentText(const ResultPanel& panel, std::size_t k, const std::string& caption,
                           const Support& support, const std::string& length) const;
    // caption "Lδ=5×" w "×" length "^4/(384×0.5×" E "×" I ")=" Lδ "㎝".
    std::string deflectionText(const ResultPanel& panel, std::size_t k, const std::string& caption,
                               const Support& support, const std::string& length,
                               const std::string& inertia) const;
    // The report parameters of the case-wise texts: loads, allowances, and per case the moment
    // (or deflection) line and its result pair.
    struct CaseParameters {
        std::array<const char*, 3> loads, allowances;
        std::array<std::array<const char*, 2>, 3> moments, deflections;
    };
    struct CaseWording {
        std::function<std::string()> directIndent; // before the sheet's direct-load line
        std::string bullet;                        // before the moment and deflection lines
        // The report's snow short-term moment line without the bullet, when this holds.
        std::function<bool()> plainSnowShortMoment = {};
    };
    // The output texts from the load lines on: the loads (or the direct loads), the allowances,
    // and each case's moment and deflection line with its pair, from the panel shown.
    void declareCaseOutputs(OutputList& o, const CaseParameters& names, const CaseWording& wording);
    virtual const ResultPanel& shownPanel() const = 0;
    // The page's own forms of a case's load, moment and deflection lines.
    virtual std::string loadText(std::size_t k) const = 0;
    virtual std::string momentLine(std::size_t k) const = 0;
    virtual std::string deflectionLine(std::size_t k) const = 0;

    // Working values of the last calculation, each rounded result stored as a double; the
    // spacing factor follows the spacing cell.
    WorkingValue m_s;
    double m_c = 0;
    double m_z = 0;
    double m_i = 0;
    double m_l = 0;
    std::array<double, 3> m_w{};

private:
    bool m_withSy = false;
    std::vector<std::string> m_thetaCells;
    std::vector<std::string> m_loadRowCells;
};

namespace screen {

// "荷重": per case ( G ×cos θ [+ S ×cos² θ] ) × s /100 = w under "固定" and "積雪", or with
// "/cos" and S alone; then the change check, and the direct loads on a line of their own.
Block snowCaseLoadLayout(bool cosSquared);
// The allowance lines Lfb, SSfb and SLfb, with the sy cells where the page has them.
std::vector<Block> allowanceLayout(bool withSy);
// The six result lines of the panel whose rows begin with prefix ("" or "tip"), under its
// title if it has one, shown while its cells are visible.
Block resultPanelLayout(const std::string& prefix, const std::string& title);

} // namespace screen

} // namespace ritora
