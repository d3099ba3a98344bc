// The view of the point-loaded beam pages ⑤小屋梁, ⑥軒桁 and ⑦床梁・胴差: basic inputs, the
// load slots and uniform loads laid out from the page's dialog shape, allowances and results.
#include "app/rows.h"
#include "gui/pages/view_kit.h"
#include "members/beam_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace ritora {

namespace {

constexpr int kSizeChars = 6;
constexpr int kRowHeight = 18;
constexpr int kSpacing = 1;

const char* const kCases[] = {"Long", "SnowShort", "SnowLong"};

QGroupBox* basicInput(ViewKit& kit, QWidget* body, bool roundLog) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* outer = new QHBoxLayout(group);
    // Tight margins: the size line holds the span and the pitch with their units in the tab's width.
    outer->setContentsMargins(3, 2, 3, 2);
    outer->setSpacing(2);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(kSpacing);
    lines->addLayout(kit.line({kit.names("species", kit.widthFor(20))}));
    lines->addLayout(kit.line({kit.caption("fb", QStringLiteral("=")), kit.number("fb", kSizeChars),
                               kit.caption("fs", QStringLiteral("=")), kit.number("fs", kSizeChars),
                               kit.caption("e", QStringLiteral("=")), kit.number("e"),
                               kit.text(QStringLiteral("N/c㎡"))}));
    QComboBox* width = kit.cells().choice("width");
    QComboBox* height = kit.cells().choice("height");
    for (QComboBox* list : {width, height})
        list->setFixedSize(kit.widthFor(4) + 18, kRowHeight);
    if (roundLog)
        height->setToolTip(QStringLiteral("丸太の場合高さを無記入"));
    QHBoxLayout* sizes = kit.line(
        {kit.caption("width"), width, kit.caption("height"), height, kit.caption("span"),
         kit.numberOfWidth("span", kit.widthOf(QStringLiteral("1234.5"))), kit.text(QStringLiteral("㎝")),
         kit.caption("pitch"), kit.numberOfWidth("pitch", kit.widthOf(QStringLiteral("26.57"))),
         kit.text(QStringLiteral("°"))});
    // The span's unit would touch the pitch's caption.
    sizes->insertSpacing(7, 3);
    lines->addLayout(sizes);
    lines->addLayout(kit.line({kit.cells().check("endShear"), kit.text(QStringLiteral("端部仕口")),
                               kit.numberOfWidth("jointWidth", kit.widthOf(QStringLiteral("123.5"))),
                               kit.text(QStringLiteral("×")),
                               kit.numberOfWidth("jointHeight", kit.widthOf(QStringLiteral("123.5"))),
                               kit.text(QStringLiteral("㎝"))}));
    QHBoxLayout* section = kit.line(
        {kit.caption("z", QStringLiteral("=")), kit.result("z", 7), kit.text(QStringLiteral("㎝³")),
         kit.caption("i", QStringLiteral("=")), kit.result("i", 8), kit.text(QStringLiteral("㎝⁴")),
         kit.caption("ae", QStringLiteral("=")), kit.result("ae", 6), kit.text(QStringLiteral("c㎡"))});
    section->insertSpacing(6, 4);
    section->insertSpacing(3, 4);
    lines->addLayout(section);
    body->findChild<QLabel*>(QStringLiteral("ae"))->setToolTip(QStringLiteral("せん断検討時の有効断面積"));
    outer->addLayout(lines);

    auto* side = new QVBoxLayout;
    side->setSpacing(kSpacing);
    QGroupBox* notch = kit.cells().radio("notch");
    // The group's own margins would make it taller than the five lines beside it.
    notch->layout()->setContentsMargins(2, 0, 2, 2);
    notch->layout()->setSpacing(kSpacing);
    side->addWidget(notch);
    QPushButton* figure = kit.command("figure");
    figure->setFixedHeight(kRowHeight);
    side->addWidget(figure);
    outer->addLayout(side);
    return group;
}

QGroupBox* loadGroup(ViewKit& kit, QWidget* body, const LoadDialog& dialog) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(kSpacing);
    const LoadDialogShape& shape = dialog.shape();
    const bool pairs = shape.floorSlots > 0;
    // A slot holds the widest load the dialog gives whole; its distance stands in the same width.
    const int slotWidth = kit.widthOf(ViewKit::widestLoad());
    const int uniformWidth = kit.widthOf(ViewKit::widestUniformLoad());
    const int count = dialog.slotCount();
    const char* rowCaptions[] = {"距離(㎝)", "長期(N)", "雪短期(N)", "雪長期(N)"};
    for (int r = 0; r < 4; ++r)
        grid->addWidget(kit.text(QString::fromUtf8(rowCaptions[r])), r + 1, 0);
    for (int i = 1; i <= count; ++i) {
        const std::string p = LoadDialog::slotName(i);
        grid->addWidget(kit.text(QString::number(i)), 0, i, Qt::AlignHCenter);
        QLineEdit* distance = kit.numberOfWidth(p + "Distance", slotWidth);
        grid->addWidget(distance, 1, i);
        if (dialog.isFloorSlot(i)) {
            // A floor point load: one value for bending and one for deflection.
            ViewKit::tint(distance, ViewKit::Tint::FloorSlot);
            QLineEdit* bend = kit.numberOfWidth(p + "Bend", slotWidth);
            QLineEdit* defl = kit.numberOfWidth(p + "Defl", slotWidth);
            // In the group before their tints, so that they take its font.
            grid->addWidget(bend, 2, i);
            grid->addWidget(defl, 3, i);
            ViewKit::tint(bend, ViewKit::Tint::Bending);
            bend->setToolTip(QStringLiteral("曲げ用"));
            ViewKit::tint(defl, ViewKit::Tint::Deflection);
            defl->setToolTip(QStringLiteral("たわみ用"));
        } else {
            for (int c = 0; c < 3; ++c)
                grid->addWidget(kit.numberOfWidth(p + kCases[c], slotWidth), c + 2, i);
        }
    }
    int column = count + 1;
    if (pairs) {
        auto* notes = new QWidget(group);
        auto* stacked = new QVBoxLayout(notes);
        stacked->setContentsMargins(0, 0, 0, 0);
        stacked->setSpacing(0);
        for (const QString& note : {QStringLiteral("1-3：屋根集中荷重"), QStringLiteral("4-6：床集中荷重")}) {
            QLabel* label = kit.text(note);
            label->setStyleSheet(QStringLiteral("color: blue; font-size: 8pt"));
            stacked->addWidget(label);
        }
        grid->addWidget(notes, 5, 1, 1, shape.floorStrip ? 2 : 3);
        // The pair's bracket and its two labels after the last floor slot, in the small type of
        // the slot notes.
        grid->addWidget(kit.bracket(), 2, column++, 2, 1);
        for (const auto& [caption, row] : {std::pair{"曲げ用", 2}, {"たわみ用", 3}}) {
            QLabel* label = kit.text(QString::fromUtf8(caption));
            label->setStyleSheet(QStringLiteral("font-size: 8pt"));
            grid->addWidget(label, row, column);
        }
        ++column;
    }
    // A uniform load's three cells, the snow rows' hidden where the long-term value acts in all
    // three cases (the dialog writes copies into them).
    auto cells = [&](const std::string& p, bool allRows) {
        std::vector<QLineEdit*> made;
        for (int c = 0; c < 3; ++c) {
            QLineEdit* w = kit.numberOfWidth(p + kCases[c], uniformWidth);
            if (!allRows && c > 0)
                w->setVisible(false);
            made.push_back(w);
        }
        return made;
    };
    const int uniform = column;
    // Without floor loads the uniform columns go on with the slots' numbers: "6 屋根", "7 壁".
    auto strip = [&](const QString& title, const std::string& p, bool allRows) {
        const QString caption = QString::number(column - uniform + count + 1) + QLatin1Char(' ') + title;
        grid->addWidget(kit.text(caption), 1, column, Qt::AlignHCenter);
        const auto made = cells(p, allRows);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(made[static_cast<std::size_t>(c)], c + 2, column);
        ++column;
    };
    if (shape.floorStrip) {
        // Four uniform columns beside six slots of loads in five digits would pass the tab's width:
        // the roof's three cases keep their column, the wall and floor loads, which have one
        // value for all cases, stand on the line under the floor slots.
        grid->addWidget(kit.text(QStringLiteral("等分布(N/㎝)")), 0, column, 1, 2);
        grid->addWidget(kit.text(QStringLiteral("屋根")), 1, column, Qt::AlignHCenter);
        const auto roof = cells("roof", true);
        for (int c = 0; c < 3; ++c)
            grid->addWidget(roof[static_cast<std::size_t>(c)], c + 2, column);
        ++column;
        const auto wall = cells("wall", false);
        const auto bend = cells("floorBend", false);
        const auto defl = cells("floorDefl", false);

        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        line->addStretch();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kit.text(QStringLiteral("壁")), wall[0], kit.text(QStringLiteral("床")),
                 kit.text(QStringLiteral("曲げ")), bend[0], kit.text(QStringLiteral("たわみ")), defl[0],
                 kit.text(QStringLiteral("(N/㎝)"))})
            line->addWidget(w);
        for (const auto* made : {&wall, &bend, &defl})
            for (std::size_t c = 1; c < 3; ++c)
                line->addWidget((*made)[c]);
        grid->addLayout(line, 5, 3, 1, column - 3);
        ViewKit::tint(bend.front(), ViewKit::Tint::Bending);
        ViewKit::tint(defl.front(), ViewKit::Tint::Deflection);
        grid->addWidget(kit.command("loads"), 6, column - 3, 1, 3);
    } else {
        if (shape.roofStrip)
            strip(QStringLiteral("屋根"), "roof", true);
        if (shape.wallStrip)
            strip(QStringLiteral("壁"), "wall", false);
        if (column > uniform) {
            grid->addWidget(kit.text(QStringLiteral("等分布")), 0, uniform, 1, column - uniform,
                            Qt::AlignHCenter);
            for (int r = 2; r <= 4; ++r)
                grid->addWidget(kit.text(QStringLiteral("(N/㎝)")), r, column);
            ++column;
        }
        grid->addWidget(kit.command("loads"), 5, std::max(1, column - 3), 1, 3);
    }
    grid->setColumnStretch(column, 1);
    return group;
}

QGridLayout* allowances(ViewKit& kit) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(1);
    const char* heads[] = {"長期許容応力度", "積雪時短期許容応力度", "積雪時長期許容応力度"};
    const char* bend[] = {"Lfb=1.1/3×", "SSfb=2/3×0.8×", "SLfb=1.1/3×1.3×"};
    const char* shear[] = {"Lfs=1.1/3×", "SSfs=2/3×0.8×", "SLfs=1.1/3×1.3×"};
    for (int c = 0; c < 3; ++c) {
        int col = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kit.text(QString::fromUtf8(heads[c])), kit.text(QString::fromUtf8(bend[c])),
                 kit.result(BeamPage::fbCopy(c), 4), kit.text(QStringLiteral("=")),
                 kit.result(BeamPage::fbAllow(c), 6), kit.text(QStringLiteral("N/c㎡")),
                 kit.text(QString::fromUtf8(shear[c])), kit.result(BeamPage::fsCopy(c), 4),
                 kit.text(QStringLiteral("=")), kit.result(BeamPage::fsAllow(c), 5),
                 kit.text(QStringLiteral("N/c㎡"))}) {
            grid->addWidget(w, c, col + (col >= 1) + (col >= 6));
            ++col;
        }
    }
    // Empty columns part the head, the bending half and the shear half, whose captions would touch.
    grid->setColumnMinimumWidth(1, 3);
    grid->setColumnMinimumWidth(7, 3);
    grid->setColumnStretch(13, 1);
    return grid;
}

} // namespace

QWidget* makeBeamView(Page& page, QWidget* parent) {
    auto& beam = static_cast<BeamPage&>(page);
    auto* body = new QWidget(parent);
    ViewKit kit(page, body, ViewKit::Metrics{kRowHeight, kSpacing});
    auto* column = new QVBoxLayout(body);
    column->setSpacing(kSpacing);
    column->setContentsMargins(0, 0, 0, 0);

    // The side panel stands beside the basic inputs alone: the load group takes the whole width,
    // which its slots of five-digit loads need.
    auto* top = new QHBoxLayout;
    top->setSpacing(2);
    top->addWidget(basicInput(kit, body, beam.takesRoundLogs()), 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);
    column->addWidget(loadGroup(kit, body, beam.dialog()));
    column->addLayout(allowances(kit));

    QGridLayout* results = kit.resultTable();
    for (int c = 0; c < 3; ++c) {
        kit.stressRow(results, c, *page.row<BendingRow>(std::string("bend") + kCases[c]));
        kit.deflectionRow(results, 3 + c, *page.row<DeflectionRow>(std::string("defl") + kCases[c]));
        kit.shearRow(results, 6 + c, *page.row<ShearRow>(std::string("shear") + kCases[c]));
    }
    column->addLayout(results);
    column->addStretch();
    return body;
}

} // namespace ritora
