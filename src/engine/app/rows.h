// The row shapes that the pages, their data files, sheets and reports share: a row declares
// its cells with their start texts, its file lines, its verdict and its formula text.
#pragma once

#include "app/form.h"

#include <string>
#include <vector>

namespace ritora {

// Moment, Z copy, stress σ, sign, allowable copy, verdict: "<p>M", "<p>Z", "<p>Sigma",
// "<p>Sign", "<p>Allow", "<p>Verdict".
struct BendingRow : RowBase {
    // The symbols the cells show before the first calculation: "M", "Lσb", "Lfb".
    BendingRow(Form& form, const std::string& prefix, const std::string& moment, const std::string& stress,
               const std::string& allowable);

    Cell& moment;
    Cell& z;
    Cell& stress;
    Cell& sign;
    Cell& allowable;
    Cell& verdict;
    // The row's title (caption); titled() sets it and gives each cell its caption from it, after a
    // word that tells two panels of one page apart ("軒先計算 長期曲げ Lδ").
    BendingRow& titled(std::string title, const std::string& panel = {});

    std::vector<std::string> fileCells() const override;
    // title M "N㎝ /" Z "㎝³ =" σ "N/c㎡" sign allowable "N/c㎡ →" verdict.
    std::vector<screen::Item> screenLine() const override;
    // The stress line: "M/Z=" [M] "/" [Z] "=" [σ] "N/c㎡" [sign] [allowable] "N/c㎡→" [verdict],
    // headed by the moment's symbol.
    std::string text() const;
    // σ against the allowable stress as the cells show them.
    void judge(bool dashForNoSnow = false);
};

// δ, n of 1/n, sign, limit, verdict: "<p>Delta", "<p>N", "<p>Sign", "<p>Limit", "<p>Verdict".
struct DeflectionRow : RowBase {
    DeflectionRow(Form& form, const std::string& prefix, const std::string& delta);

    Cell& delta;
    Cell& n;
    Cell& sign;
    Cell& limit;
    Cell& verdict;
    DeflectionRow& titled(std::string title, const std::string& panel = {});

    std::vector<std::string> fileCells() const override;
    // title δ "cm → 1/" n sign limit "→" verdict.
    std::vector<screen::Item> screenLine() const override;
    // The deflection line: "δ/Ｌ=1/" [n] [sign] [limit] "→" [verdict].
    std::string text() const;
    void judge(long double span, bool dashForNoSnow = false);
};

// Q, Ae, σs, sign, allowable shear stress, verdict, with the α cell of the roof beam after Q:
// "<p>Q", ["<p>Alpha",] "<p>Ae", "<p>Sigma", "<p>Sign", "<p>Allow", "<p>Verdict". The force's
// symbol is "Q", or the case's own ("LQ") on the point-loaded beams.
struct ShearRow : RowBase {
    ShearRow(Form& form, const std::string& prefix, const std::string& stress, const std::string& allowable,
             bool withAlpha = false, const std::string& force = "Q");

    Cell& q;
    Cell* alpha;
    Cell& ae;
    Cell& stress;
    Cell& sign;
    Cell& allowable;
    Cell& verdict;
    ShearRow& titled(std::string title, const std::string& panel = {});

    std::vector<std::string> fileCells() const override;
    // title Q "N ×3/2 /" Ae "c㎡ =" σs "N/c㎡" sign allowable "N/c㎡ →" verdict; with an α cell
    // "N ×" α "/" in place of the fixed factor.
    std::vector<screen::Item> screenLine() const override;
    // What follows the stress: "N/c㎡" [sign] [allowable] "N/c㎡→" [verdict].
    std::string verdictText() const;
};

// A load dialog's slot: distance, tributary area and the three case loads:
// "<p>Distance", "<p>Area", "<p>Long", "<p>SnowShort", "<p>SnowLong".
struct DialogSlot : RowBase {
    DialogSlot(Form& form, const std::string& prefix);

    Cell& distance;
    Cell& area;
    Cell& longTerm;
    Cell& snowShort;
    Cell& snowLong;

    std::vector<std::string> fileCells() const override;
};

// A load dialog's unit loads per ㎡: the long-term line (roof, pitch, beam and ceiling, U_L)
// and the two snow lines (roof, pitch, beam and ceiling, snow, U): "long…", "snowShort…",
// "snowLong…" with "Roof", "Pitch", "BeamCeiling", "Snow", "Unit".
struct UnitLoadGroup : RowBase {
    struct Line {
        Cell* roof;
        Cell* pitch;
        Cell* beamCeiling;
        Cell* snow; // none on the long-term line
        Cell* unit;
    };

    // The prefix only names the group; its cells carry the names above.
    UnitLoadGroup(Form& form, const std::string& prefix);

    Line longTerm;
    Line snowShort;
    Line snowLong;

    std::vector<std::string> fileCells() const override;
};

// The wind pressure dialog's cells as its data file lines hold them: the basic inputs, E and
// q, the column band and the eaves band. The roughness category is an index line.
struct WindBlock : RowBase {
    // The prefix only names the block; its cells carry the dialog's own names.
    WindBlock(Form& form, const std::string& prefix);

    std::vector<std::string> fileCells() const override;
    // The same names without a form: the pages that store the dialog declare them.
    static std::vector<std::string> cellNames();
    // The one index line among them.
    static constexpr const char* kIndexCell = "roughness";
};

} // namespace ritora
