// The purlin page's view: basic inputs with the preset lists, the three load rows, the three
// allowances and the result panel.
#include "app/page.h"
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
    // Two quantities a line: strengths, section, span and spacing, pitch and the section properties.
    kit.quantities(grid, 1,
                   {{"fb", "N/c㎡"},
                    {"e", "N/c㎡"},
                    {"width", "cm", ViewKit::Quantity::Listed},
                    {"height", "cm", ViewKit::Quantity::Listed},
                    {"span", "cm", ViewKit::Quantity::Listed},
                    {"spacing", "cm", ViewKit::Quantity::Listed},
                    {"pitch", "°"},
                    {"z", "cm³", ViewKit::Quantity::Computed},
                    {"i", "cm⁴", ViewKit::Quantity::Computed}});
    grid->addWidget(kit.command("figure"), 5, 3, 1, 3);
    grid->setColumnStretch(6, 1);
    return group;
}

} // namespace

QWidget* makePurlinView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    ViewKit kit(page, body);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);

    // The side panel beside the basic inputs; the load rows need the page's whole width.
    auto* top = new QHBoxLayout;
    top->addWidget(basicInput(kit, body), 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);
    column->addWidget(snowCaseLoads(kit, body, false));

    addAllowances(kit, column, false);
    column->addWidget(resultPanel(kit, body, "", QString()));
    column->addStretch();
    return body;
}

} // namespace ritora
