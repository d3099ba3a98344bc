// The joist page's view: basic inputs, the two load rows, the allowance and the two result lines.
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

namespace ritora {

namespace {

// Loads per ㎡ and per cm, and the spacing factor: four digits and a decimal part.
constexpr int kLoadChars = 6;

QGroupBox* basicInput(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->addWidget(kit.text(QStringLiteral("樹種")), 0, 0);
    grid->addWidget(kit.names("species", kit.widthFor(24)), 0, 1, 1, 5);
    struct Row {
        const char* caption;
        const char* cell;
        const char* unit;
        bool computed = false;
    };
    // Two quantities a line: strengths, section, span and spacing, section properties.
    const Row rows[] = {{"Fb", "fb", "N/c㎡"},    {"E", "e", "N/c㎡"},    {"巾", "width", "cm"},
                        {"高さ", "height", "cm"}, {"長さ", "span", "cm"}, {"＠", "spacing", "cm"},
                        {"Z", "z", "cm³", true},  {"I", "i", "cm⁴", true}};
    int index = 0;
    for (const Row& r : rows) {
        const int gridRow = 1 + index / 2;
        const int column = (index % 2) * 3;
        grid->addWidget(kit.text(QString::fromUtf8(r.caption)), gridRow, column);
        grid->addWidget(r.computed ? static_cast<QWidget*>(kit.result(r.cell)) : kit.number(r.cell), gridRow,
                        column + 1);
        grid->addWidget(kit.text(QString::fromUtf8(r.unit)), gridRow, column + 2);
        ++index;
    }
    grid->addWidget(kit.cells().radio("sy", QStringLiteral("システム係数 sy")), 0, 6, 4, 1);
    // The explanatory figure is a dialog of its own, not built yet.
    grid->addWidget(kit.idle("figure", QStringLiteral("説明図")), 4, 6);
    grid->setColumnStretch(7, 1);
    return group;
}

QGroupBox* loads(ViewKit& kit, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(3);
    grid->addWidget(kit.text(QStringLiteral("固定")), 0, 2, Qt::AlignHCenter);
    grid->addWidget(kit.text(QStringLiteral("積載")), 0, 4, Qt::AlignHCenter);
    const std::pair<const char*, const char*> rows[] = {{"長期曲げ用", "bend"}, {"長期たわみ用", "defl"}};
    int r = 1;
    for (const auto& [caption, prefix] : rows) {
        const std::string p = prefix;
        int c = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kit.text(QString::fromUtf8(caption)), kit.text(QStringLiteral("(")),
                 kit.number(p + "G", kLoadChars), kit.text(QStringLiteral("+")),
                 kit.number(p + "P", kLoadChars), kit.text(QStringLiteral(")")),
                 kit.text(QStringLiteral("×")), kit.result(p + "S", kLoadChars),
                 kit.text(QStringLiteral("/100  =")), kit.result(p + "W", kLoadChars),
                 kit.text(QStringLiteral("N/cm"))})
            grid->addWidget(w, r, c++);
        ++r;
    }
    grid->setColumnStretch(11, 1);

    auto* direct = new QHBoxLayout;
    direct->addWidget(kit.command("check"));
    direct->addWidget(kit.cells().check("direct", QStringLiteral("荷重直接入力")));
    direct->addWidget(kit.text(QStringLiteral("曲げ用")));
    direct->addWidget(kit.number("directBend", kLoadChars));
    direct->addWidget(kit.text(QStringLiteral("たわみ用")));
    direct->addWidget(kit.number("directDefl", kLoadChars));
    direct->addWidget(kit.text(QStringLiteral("N/cm")));
    direct->addStretch();
    grid->addLayout(direct, r, 0, 1, 12);
    return group;
}

} // namespace

QWidget* makeJoistView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    body->setObjectName(QStringLiteral("joistView"));
    ViewKit kit(page, body);
    auto* column = new QVBoxLayout(body);

    auto* top = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(basicInput(kit, body));
    inputs->addWidget(loads(kit, body));
    top->addLayout(inputs, 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);

    column->addLayout(
        kit.line({kit.text(QStringLiteral("長期曲げ許容応力度　Lfb=1.1/3×")), kit.result("fbCopy"),
                  kit.text(QStringLiteral("×")), kit.result("syValue", 4), kit.text(QStringLiteral("=")),
                  kit.result("lfb"), kit.text(QStringLiteral("N/c㎡"))}));
    column->addLayout(kit.stressLine(QStringLiteral("長期曲げ"), *page.row<BendingRow>("bend")));
    column->addLayout(kit.deflectionLine(QStringLiteral("長期たわみ"), *page.row<DeflectionRow>("defl")));
    column->addStretch();
    return body;
}

} // namespace ritora
