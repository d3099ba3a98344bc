// The load group of the floor member pages ①根太 and ④床の小梁: two rows G + P times the
// spacing factor, the change check and the direct loads.
#include "gui/pages/floor_loads.h"

#include "gui/pages/view_kit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ritora {

namespace {

// Loads per ㎡ and per cm, and the spacing factor: four digits and a decimal part.
constexpr int kLoadChars = 6;

} // namespace

QGroupBox* floorLoadGroup(ViewKit& kit, QWidget* body) {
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
    direct->addWidget(kit.cells().check("direct"));
    direct->addWidget(kit.caption("directBend"));
    direct->addWidget(kit.number("directBend", kLoadChars));
    direct->addWidget(kit.caption("directDefl"));
    direct->addWidget(kit.number("directDefl", kLoadChars));
    direct->addWidget(kit.text(QStringLiteral("N/cm")));
    direct->addStretch();
    grid->addLayout(direct, r, 0, 1, 12);
    return group;
}

} // namespace ritora
