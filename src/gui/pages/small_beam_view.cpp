// The floor small-beam page's view: basic inputs with the notch and end-joint cells, the load
// rows, the two allowances and the bending, deflection and end-shear lines.
#include "app/cell.h"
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
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace ritora {

namespace {

// Section sizes and joint sizes: "45.0" and a drop-down arrow, or three digits and a decimal.
constexpr int kSizeChars = 7;
constexpr int kJointChars = 5;

QGroupBox* basicInput(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(3);
    grid->addWidget(kit.caption("species"), 0, 0);
    grid->addWidget(kit.names("species", kit.widthFor(24)), 0, 1, 1, 5);

    enum class Shape { Input, List, Display };
    struct Row {
        const char* cell;
        const char* unit;
        Shape shape = Shape::Input;
    };
    // Two quantities a line, in the page's order: strengths, section, span and spacing.
    const Row rows[] = {{"fb", "N/c㎡"},
                        {"fs", "N/c㎡"},
                        {"e", "N/c㎡"},
                        {"width", "cm", Shape::List},
                        {"height", "cm", Shape::List},
                        {"span", "cm"},
                        {"spacing", "cm"}};
    auto place = [&kit, grid](const Row& r, int gridRow, int column) {
        grid->addWidget(kit.caption(r.cell), gridRow, column);
        QWidget* w = nullptr;
        switch (r.shape) {
        case Shape::Input:
            w = kit.number(r.cell);
            break;
        case Shape::List:
            w = kit.cells().choice(r.cell);
            w->setFixedWidth(kit.widthFor(kSizeChars));
            break;
        case Shape::Display:
            w = kit.result(r.cell);
            break;
        }
        grid->addWidget(w, gridRow, column + 1);
        grid->addWidget(kit.text(QString::fromUtf8(r.unit)), gridRow, column + 2);
    };
    int index = 0;
    for (const Row& r : rows) {
        place(r, 1 + index / 2, (index % 2) * 3);
        ++index;
    }
    grid->addWidget(kit.cells().radio("notch"), 0, 6, 3, 1);
    grid->addWidget(kit.command("figure"), 3, 6);

    // The end-shear check and the end joint it needs.
    auto* joint = new QHBoxLayout;
    joint->setSpacing(4);
    joint->addWidget(kit.cells().check("endShear"));
    joint->addSpacing(8);
    for (QWidget* w : std::initializer_list<QWidget*>{
             kit.text(QStringLiteral("端部仕口")), kit.text(QStringLiteral("巾")),
             kit.number("jointWidth", kJointChars), kit.text(QStringLiteral("㎝")),
             kit.text(QStringLiteral("高さ")), kit.number("jointHeight", kJointChars),
             kit.text(QStringLiteral("㎝"))})
        joint->addWidget(w);
    joint->addStretch();
    grid->addLayout(joint, 5, 0, 1, 7);

    const Row sections[] = {
        {"z", "cm³", Shape::Display}, {"i", "cm⁴", Shape::Display}, {"ae", "c㎡", Shape::Display}};
    for (int s = 0; s < 3; ++s)
        place(sections[s], 6 + s / 2, (s % 2) * 3);
    body->findChild<QLabel*>(QStringLiteral("ae"))->setToolTip(QStringLiteral("せん断検討時の有効断面積"));
    grid->setColumnStretch(7, 1);
    return group;
}

// A line's captions are greyed while the cell is disabled: its cells keep their own text colours,
// so the captions are what tells a switched-off shear line from a live one.
QHBoxLayout* enabledWith(ViewKit& kit, QHBoxLayout* line, const std::string& cell) {
    std::vector<QPointer<QLabel>> captions;
    for (int i = 0; i < line->count(); ++i)
        if (auto* label = qobject_cast<QLabel*>(line->itemAt(i)->widget());
            label && label->objectName().isEmpty())
            captions.emplace_back(label);
    auto follow = [captions](const Cell& c) {
        for (const QPointer<QLabel>& label : captions)
            if (label)
                label->setEnabled(c.enabled());
    };
    Cell& c = kit.form().cell(cell);
    follow(c);
    c.addObserver(follow);
    return line;
}

} // namespace

QWidget* makeSmallBeamView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    ViewKit kit(page, body);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(basicInput(kit, body));
    inputs->addWidget(floorLoadGroup(kit, body));
    top->addLayout(inputs, 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);

    column->addLayout(
        kit.line({kit.text(QStringLiteral("長期許容曲げ応力度")), kit.text(QStringLiteral("Lfb=1.1/3×")),
                  kit.result("fbCopy"), kit.text(QStringLiteral("=")), kit.result("lfb"),
                  kit.text(QStringLiteral("N/c㎡"))}));
    column->addLayout(enabledWith(
        kit,
        kit.line({kit.text(QStringLiteral("長期許容せん断応力度")), kit.text(QStringLiteral("Lfs=1.1/3×")),
                  kit.result("fsCopy"), kit.text(QStringLiteral("=")), kit.result("lfs"),
                  kit.text(QStringLiteral("N/c㎡"))}),
        "lfs"));
    column->addLayout(kit.stressLine(*page.row<BendingRow>("bend")));
    column->addLayout(kit.deflectionLine(*page.row<DeflectionRow>("defl")));
    const ShearRow& shear = *page.row<ShearRow>("shear");
    column->addLayout(enabledWith(kit, kit.shearLine(shear), shear.q.name()));
    column->addStretch();
    return body;
}

} // namespace ritora
