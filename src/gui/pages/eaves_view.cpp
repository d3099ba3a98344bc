// The eaves and verge page's view: basic inputs, the three uplift load rows, the short-term
// bending allowance and the bending and joint pull-out lines.
#include "app/page.h"
#include "app/rows.h"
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

constexpr int kInputChars = 6;
constexpr int kLoadChars = 5;
// The computed loads run to "0.455" and "-12.34": narrower than the inputs, so that the
// three rows fit the tab.
constexpr int kShownChars = 4;
constexpr int kForceChars = 7;
constexpr int kPanelHeight = 16;

void colourButton(QPushButton* button, const char* colour) {
    button->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
}

QGroupBox* basicInput(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(kit.caption("species"), 0, 0);
    grid->addWidget(kit.names("species", kit.widthFor(16)), 0, 1, 1, 4);
    grid->addWidget(kit.command("figure"), 0, 5);
    // Values of four digits and a decimal: the group and the side panel fit the tab side by side.
    const std::array<std::array<const char*, 2>, 11> quantities = {{{"fb", "N/c㎡"},
                                                                    {"e", "N/c㎡"},
                                                                    {"pitch", "°"},
                                                                    {"width", "cm"},
                                                                    {"height", "cm"},
                                                                    {"overhang", "cm"},
                                                                    {"spacing", "㎝"},
                                                                    {"l1", "㎝"},
                                                                    {"l2", "㎝"},
                                                                    {"strutSpacing", "㎝"},
                                                                    {"z", "㎝³"}}};
    int index = 0;
    for (const auto& [cell, unit] : quantities) {
        const int row = 1 + index / 2;
        const int column = (index % 2) * 3;
        // The section modulus is a result: its caption reads as a formula.
        grid->addWidget(std::string_view(cell) == "z" ? kit.text(u' ' + kit.cells().captionOf(cell) + u'=')
                                                      : kit.caption(cell),
                        row, column);
        if (std::string_view(cell) == "z")
            grid->addWidget(kit.result(cell, kInputChars), row, column + 1);
        else if (std::string_view(cell) == "e")
            grid->addWidget(kit.number(cell), row, column + 1);
        else
            grid->addWidget(kit.number(cell, kInputChars), row, column + 1);
        grid->addWidget(kit.text(QString::fromUtf8(unit)), row, column + 2);
        ++index;
    }
    grid->setColumnStretch(6, 1);
    return group;
}

QGroupBox* loadGroup(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    // Narrow margins: the ω1 and ω2 rows are the widest lines of the page.
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    auto n = [&kit](const char* cell) { return kit.number(cell, kLoadChars); };
    auto r = [&kit](const char* cell) { return kit.result(cell, kShownChars); };
    auto t = [&kit](const char* caption) { return kit.text(QString::fromUtf8(caption)); };
    // Pressures of four digits and a decimal (N/㎡).
    const int pressure = kit.widthOf(QStringLiteral("1234.5"));
    grid->addLayout(kit.line({t("ω=("), n("roofWeight"), t("×cos"),
                              kit.resultOfWidth("pitchCopy", kit.widthOf(QStringLiteral("26.57"))), t("°)×"),
                              r("sOmega"), t("/100 ="), r("omega"), t("N/cm")}),
                    0, 0, 1, 8);
    // The dialog's panel leads the ω1 row, whose pressure it fills.
    QPushButton* wind = kit.command("wind");
    colourButton(wind, "orange");
    // No wider than its caption: with it the ω1 row is the widest line of the page.
    wind->setFixedWidth(wind->fontMetrics().horizontalAdvance(wind->text()) + 12);
    grid->addWidget(wind, 1, 0);
    // The ω1 and ω2 rows in one grid, so that each piece of the w2 line stands under the same
    // piece of the w1 line.
    for (const char* row : {"1", "2"}) {
        const std::string k = row;
        const int at = k == "1" ? 1 : 2;
        // One caption: the unit of ω1 and the head of its sum.
        int c = 1;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 t(k == "1" ? "ω1=" : "ω2="), kit.numberOfWidth("w" + k + "Pressure", pressure), t("×"),
                 r(("sW" + k).c_str()), t("/100="), r(("omega" + k).c_str()),
                 t(k == "1" ? "N/cm     w1=" : "N/cm     w2="), r(("omega" + k + "Copy").c_str()), t("-"),
                 r(("omegaCopyW" + k).c_str()), t("="), r(("w" + k).c_str()), t("N/cm")})
            grid->addWidget(w, at, c++);
    }
    const char* const directs[] = {"directOmega", "directW1", "directW2"};
    for (int k = 0; k < 3; ++k)
        grid->addWidget(kit.number(directs[k], kLoadChars), k, 14);
    grid->addLayout(kit.line({kit.command("check"), kit.cells().check("direct")}), 3, 0, 1, 15);
    grid->setColumnStretch(15, 1);
    return group;
}

QGridLayout* joints(ViewKit& kit) {
    auto t = [&kit](const char* caption) { return kit.text(QString::fromUtf8(caption)); };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    grid->addWidget(t("N"), 0, 1);
    grid->addWidget(t("N"), 0, 4);
    int row = 0;
    for (const char* prefix : {"girderJoint", "purlinJoint", "strutJoint"}) {
        const std::string p = prefix;
        // The hardware editor's panel stands above each list, on a row of its own.
        QPushButton* editor = kit.command(p + "Editor");
        colourButton(editor, "yellow");
        // Low, so that the three panels over their lists leave the page within its tab.
        editor->setFixedHeight(kPanelHeight);
        grid->addWidget(editor, row, 3);
        ++row;
        grid->addWidget(kit.text(toQt(kit.form().row<RowBase>(p)->caption)), row, 0);
        grid->addWidget(kit.result(p + "R", kForceChars), row, 1);
        grid->addWidget(kit.sign(p + "Sign"), row, 2);
        grid->addWidget(kit.names(p + "Hardware", kit.widthFor(12)), row, 3);
        grid->addWidget(kit.number(p + "Capacity", 6), row, 4);
        grid->addWidget(t("→"), row, 5);
        grid->addWidget(kit.result(p + "Verdict", 6), row, 6);
        ++row;
    }
    grid->setColumnStretch(7, 1);
    return grid;
}

} // namespace

QWidget* makeEavesView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    ViewKit kit(page, body, ViewKit::Metrics{0, 2});
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    auto* top = new QHBoxLayout;
    top->addWidget(basicInput(kit, body), 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);
    column->addWidget(loadGroup(kit, body));

    auto t = [&kit](const char* caption) { return kit.text(QString::fromUtf8(caption)); };
    column->addLayout(kit.line({t("短期許容曲げ応力度   sfb=2/3×"), kit.result("fbCopy", 6), t("="),
                                kit.result("sfb", 6), t("N/c㎡")}));
    column->addLayout(kit.stressLine(*page.row<BendingRow>("bend")));
    column->addLayout(joints(kit));
    column->addStretch();
    return body;
}

} // namespace ritora
