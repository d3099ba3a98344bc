// The rafter page's view: basic inputs, the three load rows, the three allowances and the two
// result panels, the ordinary one and the eaves tip's, in one place.
#include "app/page.h"
#include "app/rows.h"
#include "gui/pages/snow_case_view.h"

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

QGroupBox* basicInput(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(2);
    grid->addWidget(kit.caption("species"), 0, 0);
    grid->addWidget(kit.names("species", kit.widthFor(24)), 0, 1, 1, 5);
    grid->addWidget(kit.cells().check("eavesTip"), 5, 6);
    // Two quantities a line: strengths, section, lengths and pitch, section properties.
    kit.quantities(grid, 1,
                   {{"fb", "N/c㎡"},
                    {"e", "N/c㎡"},
                    {"width", "cm"},
                    {"height", "cm"},
                    {"length", "cm"},
                    {"spacing", "cm"},
                    {"pitch", "°"},
                    {"z", "cm³", ViewKit::Quantity::Computed},
                    {"i", "cm⁴", ViewKit::Quantity::Computed},
                    {"slope", "㎝", ViewKit::Quantity::Computed, "="}});
    grid->addWidget(kit.cells().radio("sy"), 0, 6, 4, 1);
    grid->addWidget(kit.command("figure"), 4, 6);
    grid->setColumnStretch(7, 1);
    return group;
}

} // namespace

QWidget* makeRafterView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    ViewKit kit(page, body);
    auto* column = new QVBoxLayout(body);
    // Tight, so that the eaves-tip panel with its title line fits the tab as the ordinary one.
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);

    // The side panel beside the basic inputs; the load rows need the page's whole width.
    auto* top = new QHBoxLayout;
    top->addWidget(basicInput(kit, body), 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);
    column->addWidget(snowCaseLoads(kit, body, true));

    addAllowances(kit, column, true);

    // Both panels in one place: the one "軒先計算" does not show is hidden.
    column->addWidget(resultPanel(kit, body, "", QString()));
    column->addWidget(resultPanel(kit, body, "tip", QStringLiteral("軒先計算")));
    column->addStretch();
    return body;
}

} // namespace ritora
