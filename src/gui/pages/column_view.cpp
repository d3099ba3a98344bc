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

namespace ritora {

namespace {

constexpr int kSizeChars = 6;
constexpr int kLoadChars = 5;
constexpr int kPitchChars = 3;

void colourButton(QPushButton* button, const char* colour) {
    button->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
}

QGroupBox* basicInput(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(1);
    grid->addWidget(kit.text(QStringLiteral("柱樹種")), 0, 0);
    grid->addWidget(kit.names("species", kit.widthFor(16)), 0, 1, 1, 4);
    QPushButton* sillPanel = kit.command("sillEditor");
    sillPanel->setFixedWidth(kit.widthFor(9));
    colourButton(sillPanel, "yellow");
    grid->addWidget(sillPanel, 0, 5);
    grid->addWidget(kit.names("sillSpecies", kit.widthFor(11)), 0, 6, 1, 3);

    const struct {
        const char* caption;
        const char* cell;
        const char* unit;
        bool list;
    } cells[] = {{"Fb", "fb", "N/c㎡", false},      {"Fc", "fc", "N/c㎡", false},
                 {"E", "e", "N/c㎡", false},        {"Fcv", "fcv", "N/c㎡", false},
                 {"タテ", "depth", "cm", true},     {"ヨコ", "width", "cm", true},
                 {"座屈長さ", "lk", "cm", false},   {"ホゾ : タテ", "tenonDepth", "㎝", false},
                 {"屋根勾配", "pitch", "°", false}, {"ヨコ", "tenonWidth", "㎝", false}};
    int index = 0;
    for (const auto& c : cells) {
        const int row = 1 + index / 2;
        const int column = (index % 2) * 5;
        grid->addWidget(kit.text(QString::fromUtf8(c.caption)), row, column);
        QWidget* w = nullptr;
        if (c.list) {
            w = kit.cells().choice(c.cell);
            w->setFixedWidth(kit.widthFor(kSizeChars));
        } else {
            w = kit.number(c.cell, 7);
        }
        grid->addWidget(w, row, column + 1);
        grid->addWidget(kit.text(QString::fromUtf8(c.unit)), row, column + 2);
        ++index;
    }
    // The section values in a third column beside the inputs, so that the group is hardly
    // taller than its inputs.
    const std::pair<const char*, const char*> shown[] = {
        {"Z", "z"}, {"I", "i"}, {"A", "a"}, {"Ae", "ae"}, {"i", "gyration"}, {"λ", "lambda"}, {"Fk", "fk"}};
    int at = 0;
    for (const auto& [caption, cell] : shown) {
        grid->addWidget(kit.text(QString::fromUtf8(caption)), at, 10);
        grid->addWidget(kit.result(cell, 7), at, 11);
        ++at;
    }
    QPushButton* figure = kit.command("figure");
    figure->setFixedWidth(kit.widthFor(7));
    grid->addWidget(figure, 6, 0, 1, 3);
    grid->setColumnStretch(12, 1);
    return group;
}

QGroupBox* loadGroup(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    auto n = [&kit](const char* cell) { return kit.number(cell, kLoadChars); };
    auto t = [&kit](const char* caption) { return kit.text(QString::fromUtf8(caption)); };
    auto roof = [&](int row, const char* caption, const std::string& line, bool snow) {
        grid->addWidget(t(caption), row, 0);
        auto* l = kit.line({n((line + "Roof").c_str()), t("/cos"), kit.result(line + "Pitch", kPitchChars),
                            t("°+"), n((line + "BeamCeiling").c_str())});
        if (snow) {
            l->insertWidget(l->count() - 1, t("+"));
            l->insertWidget(l->count() - 1, n((line + "Snow").c_str()));
        }
        grid->addLayout(l, row, 1);
        grid->addWidget(kit.result(line + "Unit", kLoadChars), row, 2);
    };
    grid->addWidget(t("負担面積・幅"), 0, 3, 1, 2);
    auto* direct = kit.cells().check("direct", QStringLiteral("荷重"));
    direct->setToolTip(QStringLiteral("直接入力"));
    grid->addWidget(direct, 0, 2);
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
        grid->addWidget(kit.result(p + "Total", kLoadChars), row, 2);
        ++row;
    }
    grid->addWidget(t("壁"), 6, 0);
    grid->addLayout(
        kit.line({t("外"), n("wallOuter"), t("+ 軸組"), n("wallFrame"), t("+ 内"), n("wallInner")}), 6, 1);
    grid->addWidget(kit.result("wallTotal", kLoadChars), 6, 2);
    grid->addWidget(t("水平時軸力"), 7, 0);
    QPushButton* wind = kit.command("wind");
    colourButton(wind, "orange");
    grid->addLayout(kit.line({n("nh"), t("N"), wind, n("windPressure"), t("N/㎡")}), 7, 1);
    // The recompute button and the direct box share the header line of the area column.
    grid->addWidget(kit.idle("change", QStringLiteral("変更確認"), {}, kit.widthFor(9)), 0, 1,
                    Qt::AlignRight);
    const std::pair<int, const char*> areas[] = {
        {3, "roofArea"}, {5, "floorArea"}, {6, "wallArea"}, {7, "windWidth"}};
    for (const auto& [r, cell] : areas)
        grid->addWidget(kit.number(cell, 4), r, 3);
    const std::pair<int, const char*> directs[] = {
        {1, "nRoofLong"},  {2, "nRoofSnowShort"}, {3, "nRoofSnowLong"},
        {4, "nFloorBend"}, {5, "nFloorHoriz"},    {6, "nWall"},
        {7, "qw"}};
    for (const auto& [r, cell] : directs)
        grid->addWidget(kit.number(cell, 5), r, 4);
    grid->setColumnStretch(5, 1);
    return group;
}

} // namespace

QWidget* makeColumnView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    body->setObjectName(QStringLiteral("columnView"));
    ViewKit kit(page, body, ViewKit::Metrics{17, 2});
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    auto* top = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(basicInput(kit, body));
    inputs->addWidget(loadGroup(kit, body));
    top->addLayout(inputs, 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);

    auto t = [&kit](const char* caption) { return kit.text(QString::fromUtf8(caption)); };
    const struct {
        const char* caption;
        const char* fk;
        const char* result;
    } allowances[] = {{"長期 Lfk=1.1/3×", "fkLong", "lfk"},
                      {"積雪短期 SSfk=2/3×0.8×", "fkSnowShort", "ssfk"},
                      {"積雪長期 SLfk=1.1/3×1.3×", "fkSnowLong", "slfk"}};
    auto* band = new QGridLayout;
    band->setVerticalSpacing(1);
    int bandRow = 0;
    for (const auto& a : allowances) {
        band->addWidget(t(a.caption), bandRow / 2, (bandRow % 2) * 4);
        band->addWidget(kit.result(a.fk, 6), bandRow / 2, (bandRow % 2) * 4 + 1);
        band->addWidget(t("="), bandRow / 2, (bandRow % 2) * 4 + 2);
        band->addWidget(kit.result(a.result, 6), bandRow / 2, (bandRow % 2) * 4 + 3);
        ++bandRow;
    }
    band->setColumnStretch(8, 1);
    column->addLayout(band);
    column->addLayout(kit.line({t("水平力 Sfk=2/3×"), kit.result("fkHoriz", 6), t("="), kit.result("sfk", 6),
                                t("N/c㎡、曲げ Sfb=2/3×"), kit.result("fbCopy", 6), t("="),
                                kit.result("sfb", 6), t("N/c㎡")}));
    column->addLayout(kit.line({t("めりこみ許容応力度fcv(N/c㎡) 長期"), kit.result("lfcv", 6), t("積雪短"),
                                kit.result("ssfcv", 6), t("積雪長"), kit.result("slfcv", 6), t("水平力"),
                                kit.result("sfcv", 6)}));

    const std::pair<const char*, const char*> lines[] = {{"長期座屈", "bkLong"},
                                                         {"積雪短期座屈", "bkSnowShort"},
                                                         {"積雪長期座屈", "bkSnowLong"},
                                                         {"水平力作用座屈", "bkHoriz"}};
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(3);
    results->setVerticalSpacing(1);
    results->addWidget(t("めりこみ(Ae×Fcv)"), 0, 9, 1, 3);
    int row = 1;
    for (const auto& [caption, p] : lines) {
        const std::string s = p;
        int c = 0;
        for (QWidget* w : {t(caption), kit.result(s + "N", 7), t("/"), kit.result(s + "A", 4), t("="),
                           kit.result(s + "Sigma", 6), kit.sign(s + "Sign"), kit.result(s + "Allow", 6),
                           t("→"), kit.result(s + "Verdict", 6), kit.sign(s + "EmbSign"),
                           kit.result(s + "Cap", 7), kit.result(s + "EmbVerdict", 6)})
            results->addWidget(w, row, c++);
        ++row;
    }
    results->setColumnStretch(13, 1);
    column->addLayout(results);
    // The wind line on one line: its cells at full width, closer together than the others.
    QHBoxLayout* wind =
        kit.line({t("風圧力作用"), kit.result("windN", 7), t("/("), kit.result("windA", 4), t("×"),
                  kit.result("windSfk", 5), t(")+"), kit.result("windM", 7), t("/("), kit.result("windZ", 5),
                  t("×"), kit.result("windSfb", 5), t(")="), kit.result("windV", 4), kit.sign("windSign"),
                  t("1 →"), kit.result("windVerdict", 6)});
    wind->setSpacing(1);
    column->addLayout(wind);
    column->addStretch();
    return body;
}

} // namespace ritora
