// The joist page's view: basic inputs, the two load rows, the allowance and the two result lines.
#include "gui/pages/member_views.h"

#include "app/page.h"
#include "gui/binding.h"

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

constexpr int kNumberWidth = 50;
constexpr int kSignWidth = 20;

class Builder {
public:
    Builder(Page& page, QWidget* body) : m_form(page, body) {}

    QLineEdit* number(const char* cell) { return sized(m_form.input(cell)); }
    QLabel* result(const char* cell) { return sized(m_form.display(cell)); }
    QLabel* sign(const char* cell) {
        QLabel* w = m_form.display(cell);
        w->setFixedWidth(kSignWidth);
        w->setAlignment(Qt::AlignCenter);
        return w;
    }
    QLabel* text(const QString& caption) { return m_form.label(caption); }
    PageForm& form() { return m_form; }

private:
    template <typename W> W* sized(W* widget) {
        widget->setFixedWidth(kNumberWidth);
        return widget;
    }
    PageForm m_form;
};

// One formula line: cells and captions left to right.
QHBoxLayout* line(std::initializer_list<QWidget*> widgets) {
    auto* layout = new QHBoxLayout;
    layout->setSpacing(3);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return layout;
}

QGroupBox* basicInput(Builder& b, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(4);
    grid->addWidget(b.text(QStringLiteral("樹種")), 0, 0);
    grid->addWidget(b.form().choice("species"), 0, 1, 1, 5);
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
        grid->addWidget(b.text(QString::fromUtf8(r.caption)), gridRow, column);
        grid->addWidget(r.computed ? static_cast<QWidget*>(b.result(r.cell)) : b.number(r.cell), gridRow,
                        column + 1);
        grid->addWidget(b.text(QString::fromUtf8(r.unit)), gridRow, column + 2);
        ++index;
    }
    grid->addWidget(b.form().radio("sy", QStringLiteral("システム係数 sy")), 0, 6, 4, 1);
    // The explanatory figure is a dialog of its own, not built yet: the button stays idle.
    auto* figure = new QPushButton(QStringLiteral("説明図"), body);
    figure->setObjectName(QStringLiteral("figure"));
    grid->addWidget(figure, 4, 6);
    grid->setColumnStretch(7, 1);
    return group;
}

QGroupBox* loads(Builder& b, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(3);
    grid->addWidget(b.text(QStringLiteral("固定")), 0, 2, Qt::AlignHCenter);
    grid->addWidget(b.text(QStringLiteral("積載")), 0, 4, Qt::AlignHCenter);
    const std::pair<const char*, const char*> rows[] = {{"長期曲げ用", "bend"}, {"長期たわみ用", "defl"}};
    int r = 1;
    for (const auto& [caption, prefix] : rows) {
        const std::string p = prefix;
        int c = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 b.text(QString::fromUtf8(caption)), b.text(QStringLiteral("(")), b.number((p + "G").c_str()),
                 b.text(QStringLiteral("+")), b.number((p + "P").c_str()), b.text(QStringLiteral(")")),
                 b.text(QStringLiteral("×")), b.result((p + "S").c_str()), b.text(QStringLiteral("/100  =")),
                 b.result((p + "W").c_str()), b.text(QStringLiteral("N/cm"))})
            grid->addWidget(w, r, c++);
        ++r;
    }
    grid->setColumnStretch(11, 1);

    auto* direct = new QHBoxLayout;
    direct->addWidget(b.form().command("check"));
    direct->addWidget(b.form().check("direct", QStringLiteral("荷重直接入力")));
    direct->addWidget(b.text(QStringLiteral("曲げ用")));
    direct->addWidget(b.number("directBend"));
    direct->addWidget(b.text(QStringLiteral("たわみ用")));
    direct->addWidget(b.number("directDefl"));
    direct->addWidget(b.text(QStringLiteral("N/cm")));
    direct->addStretch();
    grid->addLayout(direct, r, 0, 1, 12);
    return group;
}

QWidget* sidePanel(Builder& b, QWidget* body) {
    auto* panel = new QWidget(body);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(b.text(QStringLiteral("場所")));
    QLineEdit* location = b.form().input("location");
    location->setFixedWidth(100);
    column->addWidget(location);
    for (const char* name : {"write", "new", "calc"})
        column->addWidget(b.form().command(name));
    column->addStretch();
    return panel;
}

} // namespace

QWidget* makeJoistView(Page& page, QWidget* parent) {
    auto* body = new QWidget(parent);
    body->setObjectName(QStringLiteral("joistView"));
    Builder b(page, body);
    auto* column = new QVBoxLayout(body);

    auto* top = new QHBoxLayout;
    auto* inputs = new QVBoxLayout;
    inputs->addWidget(basicInput(b, body));
    inputs->addWidget(loads(b, body));
    top->addLayout(inputs, 1);
    top->addWidget(sidePanel(b, body));
    column->addLayout(top);

    column->addLayout(line({b.text(QStringLiteral("長期曲げ許容応力度　Lfb=1.1/3×")), b.result("fbCopy"),
                            b.text(QStringLiteral("×")), b.result("syValue"), b.text(QStringLiteral("=")),
                            b.result("lfb"), b.text(QStringLiteral("N/c㎡"))}));
    column->addLayout(
        line({b.text(QStringLiteral("長期曲げ")), b.result("m"), b.text(QStringLiteral("N㎝ /")),
              b.result("zCopy"), b.text(QStringLiteral("㎝³ =")), b.result("sigma"),
              b.text(QStringLiteral("N/c㎡")), b.sign("bendSign"), b.result("lfbCopy"),
              b.text(QStringLiteral("N/c㎡ →")), b.result("bendVerdict")}));
    column->addLayout(line({b.text(QStringLiteral("長期たわみ")), b.result("delta"),
                            b.text(QStringLiteral("cm → 1/")), b.result("n"), b.sign("deflSign"),
                            b.result("limit"), b.text(QStringLiteral("→")), b.result("deflVerdict")}));
    column->addStretch();
    return body;
}

} // namespace ritora
