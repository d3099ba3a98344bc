// The joist page's view: basic inputs, the two load rows, the allowance and the two result lines.
#include "app/page.h"
#include "app/rows.h"
#include "gui/pages/floor_loads.h"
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

QGroupBox* basicInput(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->addWidget(kit.caption("species"), 0, 0);
    grid->addWidget(kit.names("species", kit.widthFor(24)), 0, 1, 1, 5);
    // Two quantities a line: strengths, section, span and spacing, section properties.
    kit.quantities(grid, 1,
                   {{"fb", "N/c㎡"},
                    {"e", "N/c㎡"},
                    {"width", "cm"},
                    {"height", "cm"},
                    {"span", "cm"},
                    {"spacing", "cm"},
                    {"z", "cm³", ViewKit::Quantity::Computed},
                    {"i", "cm⁴", ViewKit::Quantity::Computed}});
    grid->addWidget(kit.cells().radio("sy"), 0, 6, 4, 1);
    grid->addWidget(kit.command("figure"), 4, 6);
    grid->setColumnStretch(7, 1);
    return group;
}

} // namespace

QWidget* makeJoistView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    ViewKit kit(page, body);
    auto* column = new QVBoxLayout(body);

    auto* top = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(basicInput(kit, body));
    inputs->addWidget(floorLoadGroup(kit, body));
    top->addLayout(inputs, 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);

    column->addLayout(
        kit.line({kit.text(QStringLiteral("長期曲げ許容応力度　Lfb=1.1/3×")), kit.result("fbCopy"),
                  kit.text(QStringLiteral("×")), kit.result("syValue", 4), kit.text(QStringLiteral("=")),
                  kit.result("lfb"), kit.text(QStringLiteral("N/c㎡"))}));
    column->addLayout(kit.stressLine(*page.row<BendingRow>("bend")));
    column->addLayout(kit.deflectionLine(*page.row<DeflectionRow>("defl")));
    column->addStretch();
    return body;
}

} // namespace ritora
