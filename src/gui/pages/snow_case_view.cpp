// The load rows, allowances and result panels of the rafter and purlin views.
#include "gui/pages/snow_case_view.h"

#include "app/form.h"
#include "app/rows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ritora {

namespace {

// Loads per ㎡ and per cm, and the spacing factor: four digits and a decimal part; angles less.
constexpr int kLoadChars = 6;
constexpr int kAngleChars = 4;

} // namespace

QGroupBox* snowCaseLoads(ViewKit& kit, QWidget* body, bool cosSquared) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    grid->addWidget(kit.text(QStringLiteral("固定")), 0, 2, Qt::AlignHCenter);
    grid->addWidget(kit.text(QStringLiteral("積雪")), 0, 6, Qt::AlignHCenter);
    const std::pair<const char*, const char*> rows[] = {
        {"長期用", "long"}, {"積雪時短期用", "snowShort"}, {"積雪時長期用", "snowLong"}};
    const char* direct[] = {"directLong", "directSnowShort", "directSnowLong"};
    int r = 1;
    for (const auto& [caption, prefix] : rows) {
        const std::string p = prefix;
        auto put = [&](QWidget* w, int column) { grid->addWidget(w, r, column); };
        put(kit.text(QString::fromUtf8(caption)), 0);
        put(kit.text(QStringLiteral("(")), 1);
        put(kit.number(p + "G", kLoadChars), 2);
        // The rafter's dead load times cos θ and its snow times cos² θ; the purlin's dead load
        // over cos θ and its snow per horizontal area.
        put(kit.text(cosSquared ? QStringLiteral("×cos") : QStringLiteral("/cos")), 3);
        put(kit.result(p + "Theta", kAngleChars), 4);
        if (r > 1) {
            put(kit.text(QStringLiteral("+")), 5);
            put(kit.number(p + "S", kLoadChars), 6);
            if (cosSquared) {
                // The small "2" over the second cosine.
                auto* squared = kit.text(QStringLiteral("×cos<sup>2</sup>"));
                squared->setTextFormat(Qt::RichText);
                put(squared, 7);
                put(kit.result(p + "Theta2", kAngleChars), 8);
            }
        }
        put(kit.text(QStringLiteral(")")), 9);
        put(kit.text(QStringLiteral("×")), 10);
        put(kit.result(p + "Factor", kLoadChars), 11);
        put(kit.text(QStringLiteral("/100 =")), 12);
        put(kit.result(p + "W", kLoadChars), 13);
        put(kit.text(QStringLiteral("N/cm")), 14);
        ++r;
    }
    grid->setColumnStretch(15, 1);

    auto* switches = new QHBoxLayout;
    switches->addWidget(kit.command("check"));
    switches->addWidget(kit.cells().check("direct"));
    switches->addStretch();
    grid->addLayout(switches, r++, 0, 1, 16);
    // The direct loads on a line of their own: beside the rows they would not fit the page.
    auto* directLine = new QHBoxLayout;
    directLine->setSpacing(3);
    for (int k = 0; k < 3; ++k) {
        directLine->addWidget(kit.text(QString::fromUtf8(rows[k].first)));
        directLine->addWidget(kit.number(direct[k], kLoadChars));
    }
    directLine->addWidget(kit.text(QStringLiteral("N/cm")));
    directLine->addStretch();
    grid->addLayout(directLine, r, 0, 1, 16);
    return group;
}

QWidget* resultPanel(ViewKit& kit, QWidget* body, const std::string& prefix, const QString& title) {
    // No frame: the panel needs the page's whole width and, under its title line, no more height
    // than the ordinary one, so that either fits the tab.
    auto* panel = new QWidget(body);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    if (!title.isEmpty()) {
        QLabel* heading = kit.text(title);
        heading->setParent(panel);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        column->addWidget(heading);
    }
    const Form& form = kit.form();
    const std::string bend = prefix.empty() ? "bend" : prefix + "Bend";
    const std::string defl = prefix.empty() ? "defl" : prefix + "Defl";
    const char* const cases[] = {"L", "SS", "SL"};
    for (const char* suffix : cases)
        column->addLayout(kit.stressLine(*form.row<BendingRow>(bend + suffix)));
    for (const char* suffix : cases)
        column->addLayout(kit.deflectionLine(*form.row<DeflectionRow>(defl + suffix)));
    kit.showWith(panel, bend + "LM");
    return panel;
}

void addAllowances(ViewKit& kit, QVBoxLayout* column, bool withSy) {
    const std::pair<const char*, const char*> formulas[] = {
        {"Lfb=1.1/3×", "lfb"},
        {"積雪時用短期許容応力度　SSfb=2/3×0.8×", "ssfb"},
        {"積雪時用長期許容応力度　SLfb=1.1/3×1.3×", "slfb"}};
    for (const auto& [caption, cell] : formulas) {
        const std::string p = cell;
        // Built piece by piece: the sy cells are the rafter's only.
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        if (p == "lfb")
            line->addWidget(kit.text(QStringLiteral("長期許容応力度")));
        line->addWidget(kit.text(QString::fromUtf8(caption)));
        line->addWidget(kit.result(p + "Fb"));
        if (withSy) {
            line->addWidget(kit.text(QStringLiteral("×")));
            line->addWidget(kit.result(p + "Sy", 4));
        }
        for (QWidget* w :
             {static_cast<QWidget*>(kit.text(QStringLiteral("="))), static_cast<QWidget*>(kit.result(p)),
              static_cast<QWidget*>(kit.text(QStringLiteral("N/c㎡")))})
            line->addWidget(w);
        line->addStretch();
        column->addLayout(line);
    }
}

} // namespace ritora
