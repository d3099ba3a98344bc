// The column page's view: basic inputs with the sill, the load rows with their areas and
// direct forces, the allowable-stress band and the buckling, embedment and wind lines.
#include "app/page.h"
#include "gui/pages/view_kit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <string_view>

namespace ritora {

namespace {

constexpr int kSizeChars = 6;
// Inputs of four digits and a decimal; E runs to seven digits.
constexpr int kInputChars = 6;
constexpr int kSectionChars = 6;
// Allowable stresses run to "944.0": the band's lines fit the tab at this width.
constexpr int kAllowChars = 5;

void colourButton(QPushButton* button, const char* colour) {
    button->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
}

QGroupBox* basicInput(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 1, 4, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    grid->addWidget(kit.caption("species"), 0, 0);
    grid->addWidget(kit.names("species", kit.widthFor(16)), 0, 1, 1, 4);
    QPushButton* sillPanel = kit.command("sillEditor");
    sillPanel->setFixedWidth(kit.widthFor(9));
    colourButton(sillPanel, "yellow");
    grid->addWidget(sillPanel, 0, 5);
    grid->addWidget(kit.names("sillSpecies", kit.widthFor(11)), 0, 6, 1, 3);

    // The tenon's two sizes share the line's heading: their captions there are the layout's.
    const struct {
        const char* cell;
        const char* unit;
        bool list;
        const char* shown = nullptr;
    } cells[] = {{"fb", "N/c㎡", false}, {"fc", "N/c㎡", false},
                 {"e", "N/c㎡", false},  {"fcv", "N/c㎡", false},
                 {"depth", "cm", true},  {"width", "cm", true},
                 {"lk", "cm", false},    {"tenonDepth", "㎝", false, "ホゾ : タテ"},
                 {"pitch", "°", false},  {"tenonWidth", "㎝", false, "ヨコ"}};
    int index = 0;
    for (const auto& c : cells) {
        const int row = 1 + index / 2;
        const int column = (index % 2) * 5;
        grid->addWidget(c.shown ? kit.text(QString::fromUtf8(c.shown)) : kit.caption(c.cell), row, column);
        QWidget* w = nullptr;
        if (c.list) {
            w = kit.cells().choice(c.cell);
            w->setFixedWidth(kit.widthFor(kSizeChars));
        } else {
            w = kit.number(c.cell, std::string_view(c.cell) == "e" ? 7 : kInputChars);
        }
        grid->addWidget(w, row, column + 1);
        grid->addWidget(kit.text(QString::fromUtf8(c.unit)), row, column + 2);
        ++index;
    }
    // The section values in a third column beside the inputs, so that the group is hardly
    // taller than its inputs.
    const std::array<std::array<const char*, 2>, 7> shown = {{{"z", "cm³"},
                                                              {"i", "cm⁴"},
                                                              {"a", "c㎡"},
                                                              {"ae", "c㎡"},
                                                              {"gyration", ""},
                                                              {"lambda", ""},
                                                              {"fk", "N/ｃ㎡"}}};
    int at = 0;
    for (const auto& [cell, unit] : shown) {
        grid->addWidget(kit.caption(cell), at, 10);
        grid->addWidget(kit.result(cell, kSectionChars), at, 11);
        grid->addWidget(kit.text(QString::fromUtf8(unit)), at, 12);
        ++at;
    }
    QPushButton* figure = kit.command("figure");
    figure->setFixedWidth(kit.widthFor(7));
    grid->addWidget(figure, 6, 0, 1, 3);
    grid->setColumnStretch(13, 1);
    return group;
}

QGroupBox* loadGroup(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 1, 4, 1);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    // Loads per area of four digits and a decimal (N/㎡), forces of five (N).
    const int perArea = kit.widthOf(QStringLiteral("1234.5"));
    const int force = kit.widthOf(QStringLiteral("12345.6"));
    auto n = [&kit, perArea](const char* cell) { return kit.numberOfWidth(cell, perArea); };
    auto t = [&kit](const char* caption) { return kit.text(QString::fromUtf8(caption)); };
    auto roof = [&](int row, const char* caption, const std::string& line, bool snow) {
        grid->addWidget(t(caption), row, 0);
        auto* l = kit.line({n((line + "Roof").c_str()), t("/cos"),
                            kit.resultOfWidth(line + "Pitch", kit.widthOf(QStringLiteral("26.57"))), t("°+"),
                            n((line + "BeamCeiling").c_str())});
        if (snow) {
            l->insertWidget(l->count() - 1, t("+"));
            l->insertWidget(l->count() - 1, n((line + "Snow").c_str()));
        }
        grid->addLayout(l, row, 1);
        grid->addWidget(kit.resultOfWidth(line + "Unit", force), row, 2);
    };
    grid->addWidget(t("負担面積・幅"), 0, 3, Qt::AlignBottom);
    auto* directHead = new QVBoxLayout;
    directHead->setSpacing(0);
    directHead->addWidget(kit.cells().check("direct"));
    directHead->addWidget(t("直接入力"));
    grid->addLayout(directHead, 0, 4);
    roof(1, "屋根 長期", "long", false);
    roof(2, "積雪短期", "snowShort", true);
    roof(3, "積雪長期", "snowLong", true);
    const std::pair<const char*, const char*> floors[] = {{"床 曲げ用", "bendFloor"},
                                                          {"水平時用", "horizFloor"}};
    int row = 4;
    for (const auto& [caption, r] : floors) {
        const std::string p = r;
        grid->addWidget(t(caption), row, 0);
        grid->addLayout(kit.line({n((p + "G").c_str()), t("+"), n((p + "P").c_str())}), row, 1);
        grid->addWidget(kit.resultOfWidth(p + "Total", force), row, 2);
        ++row;
    }
    grid->addWidget(t("壁"), 6, 0);
    grid->addLayout(kit.line({t("外"), n("wallOuter"), t("+"), t("軸組"), n("wallFrame"), t("+"), t("内"),
                              n("wallInner")}),
                    6, 1);
    grid->addWidget(kit.resultOfWidth("wallTotal", force), 6, 2);
    grid->addWidget(t("水平時軸力"), 7, 0);
    QPushButton* wind = kit.command("wind");
    colourButton(wind, "orange");
    grid->addLayout(kit.line({kit.numberOfWidth("nh", force), t("N"), wind, n("windPressure"), t("N/㎡")}), 7,
                    1);
    // The recompute button and the direct box share the header line of the area column.
    grid->addWidget(kit.idle("change", QStringLiteral("変更確認"), {}, kit.widthFor(9)), 0, 1,
                    Qt::AlignRight | Qt::AlignBottom);
    const std::pair<int, const char*> areas[] = {
        {3, "roofArea"}, {5, "floorArea"}, {6, "wallArea"}, {7, "windWidth"}};
    for (const auto& [r, cell] : areas)
        grid->addWidget(kit.numberOfWidth(cell, kit.widthOf(QStringLiteral("12.34"))), r, 3);
    const std::pair<int, const char*> directs[] = {
        {1, "nRoofLong"},  {2, "nRoofSnowShort"}, {3, "nRoofSnowLong"},
        {4, "nFloorBend"}, {5, "nFloorHoriz"},    {6, "nWall"},
        {7, "qw"}};
    for (const auto& [r, cell] : directs)
        grid->addWidget(kit.numberOfWidth(cell, force), r, 4);
    grid->addWidget(t("(N/㎝)"), 7, 5);
    grid->setColumnStretch(6, 1);
    return group;
}

} // namespace

QWidget* makeColumnView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    ViewKit kit(page, body, ViewKit::Metrics{17, 2});
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 2, 4, 0);
    column->setSpacing(1);

    // The side panel beside the basic inputs only: the load rows take the page's whole width.
    auto* top = new QHBoxLayout;
    top->addWidget(basicInput(kit, body), 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);
    column->addWidget(loadGroup(kit, body));

    auto t = [&kit](const char* caption) { return kit.text(QString::fromUtf8(caption)); };
    const struct {
        const char* caption;
        const char* fk;
        const char* equals;
        const char* result;
    } allowances[] = {{"長期許容応力度　　  　 　Lfk=1.1/3×", "fkLong", " =", "lfk"},
                      {"積雪時短期許容応力度　SSfk=2/3×0.8×", "fkSnowShort", "=", "ssfk"},
                      {"積雪時長期許容応力度　SLfk=1.1/3×1.3×", "fkSnowLong", "=", "slfk"}};
    auto* band = new QGridLayout;
    band->setHorizontalSpacing(2);
    band->setVerticalSpacing(1);
    int bandRow = 0;
    for (const auto& a : allowances) {
        int c = 0;
        for (QWidget* w :
             {t(a.caption), kit.result(a.fk, 6), t(a.equals), kit.result(a.result, kAllowChars), t("N/c㎡")})
            band->addWidget(w, bandRow, c++);
        ++bandRow;
    }
    // The embedment allowances beside the first three lines, their heads over the cells.
    band->addWidget(t("めりこみ許容応力度fcv(N/c㎡)"), 0, 6, 1, 4);
    const std::pair<const char*, const char*> embedment[] = {
        {"長期", "lfcv"}, {"積雪短", "ssfcv"}, {"積雪長", "slfcv"}, {"水平力", "sfcv"}};
    int fcvColumn = 6;
    for (const auto& [head, cell] : embedment) {
        band->addWidget(t(head), 1, fcvColumn, Qt::AlignBottom);
        band->addWidget(kit.result(cell, kAllowChars), 2, fcvColumn);
        ++fcvColumn;
    }
    band->setColumnStretch(10, 1);
    column->addLayout(band);
    column->addLayout(
        kit.line({t("水平力作用許容応力度　Sfk=2/3×"), kit.result("fkHoriz", 6), t("="),
                  kit.result("sfk", kAllowChars), t("N/c㎡、曲げ Sfb=2/3×"),
                  kit.result("fbCopy", kAllowChars), t("="), kit.result("sfb", kAllowChars), t("N/c㎡")}));

    const char* const lines[] = {"bkLong", "bkSnowShort", "bkSnowLong", "bkHoriz"};
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(3);
    results->setVerticalSpacing(1);
    const std::pair<int, const char*> units[] = {{1, "N"}, {3, "c㎡"}, {5, "N/c㎡"}, {7, "N/c㎡"}};
    for (const auto& [c, unit] : units)
        results->addWidget(t(unit), 0, c);
    results->addWidget(t("めりこみ(Ae×Fcv)"), 0, 9, 1, 3);
    int row = 1;
    for (const char* p : lines) {
        const std::string s = p;
        int c = 0;
        for (QWidget* w :
             {kit.text(toQt(kit.form().row<RowBase>(s)->caption)), kit.result(s + "N", 7), t("/"),
              kit.result(s + "A", 4), t("="), kit.result(s + "Sigma", 6), kit.sign(s + "Sign"),
              kit.result(s + "Allow", 6), t("→"), kit.result(s + "Verdict", 6), kit.sign(s + "EmbSign"),
              kit.result(s + "Cap", 7), kit.result(s + "EmbVerdict", 6)})
            results->addWidget(w, row, c++);
        ++row;
    }
    results->setColumnStretch(13, 1);
    column->addLayout(results);
    // The wind line on one line: its cells at full width, closer together than the others,
    // each force and section under its unit.
    auto* wind = new QGridLayout;
    wind->setHorizontalSpacing(1);
    wind->setVerticalSpacing(0);
    int windColumn = 0;
    for (QWidget* w : {t("風圧力作用"), kit.result("windN", 7), t("/("), kit.result("windA", 4), t("×"),
                       kit.result("windSfk", 5), t(")+"), kit.result("windM", 7), t("/("),
                       kit.result("windZ", 5), t("×"), kit.result("windSfb", 5), t(")="),
                       kit.result("windV", 4), kit.sign("windSign"), t("1 →"), kit.result("windVerdict", 6)})
        wind->addWidget(w, 1, windColumn++);
    const std::pair<int, const char*> windUnits[] = {{1, "N"},   {3, "c㎡"}, {5, "N/c㎡"},
                                                     {7, "N㎝"}, {9, "㎝³"}, {11, "N/c㎡"}};
    for (const auto& [c, unit] : windUnits)
        wind->addWidget(t(unit), 0, c);
    wind->setColumnStretch(windColumn, 1);
    column->addLayout(wind);
    column->addStretch();
    return body;
}

} // namespace ritora
