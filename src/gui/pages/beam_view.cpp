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

namespace ritora {

namespace {

constexpr int kSizeChars = 6;
constexpr int kLoadChars = 6;
constexpr int kRowHeight = 18;
constexpr int kSpacing = 1;

const char* const kCases[] = {"Long", "SnowShort", "SnowLong"};

QGroupBox* basicInput(ViewKit& kit, QWidget* body, bool roundLog) {
    auto* group = new QGroupBox(QStringLiteral("基本入力"), body);
    auto* outer = new QHBoxLayout(group);
    outer->setContentsMargins(4, 2, 4, 2);
    outer->setSpacing(4);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(kSpacing);
    // The pitch is read by the load dialog only; it sits beside the species to keep the page narrow.
    lines->addLayout(kit.line({kit.names("species", kit.widthFor(20)), kit.text(QStringLiteral("屋根勾配")),
                               kit.number("pitch", 4), kit.text(QStringLiteral("°"))}));
    lines->addLayout(kit.line({kit.text(QStringLiteral("Fb=")), kit.number("fb", kSizeChars),
                               kit.text(QStringLiteral("Fs=")), kit.number("fs", kSizeChars),
                               kit.text(QStringLiteral("E=")), kit.number("e", kLoadChars),
                               kit.text(QStringLiteral("N/c㎡"))}));
    QComboBox* width = kit.cells().choice("width");
    QComboBox* height = kit.cells().choice("height");
    for (QComboBox* list : {width, height})
        list->setFixedSize(kit.widthFor(4) + 18, kRowHeight);
    if (roundLog)
        height->setToolTip(QStringLiteral("丸太の場合高さを無記入"));
    lines->addLayout(kit.line({kit.text(QStringLiteral("巾")), width, kit.text(QStringLiteral("高さ")),
                               height, kit.text(QStringLiteral("長さ")), kit.number("span", 5)}));
    lines->addLayout(kit.line({kit.cells().check("endShear", QStringLiteral("端部せん断検定")),
                               kit.text(QStringLiteral("端部仕口")), kit.number("jointWidth", 4),
                               kit.text(QStringLiteral("×")), kit.number("jointHeight", 4),
                               kit.text(QStringLiteral("㎝"))}));
    lines->addLayout(
        kit.line({kit.text(QStringLiteral("Z=")), kit.result("z", 7), kit.text(QStringLiteral("I=")),
                  kit.result("i", 8), kit.text(QStringLiteral("Ae=")), kit.result("ae", 6)}));
    body->findChild<QLabel*>(QStringLiteral("ae"))->setToolTip(QStringLiteral("せん断検討時の有効断面積"));
    outer->addLayout(lines);

    auto* side = new QVBoxLayout;
    side->setSpacing(kSpacing);
    QGroupBox* notch = kit.cells().radio("notch", QStringLiteral("欠損低減"));
    // The group's own margins would make it taller than the five lines beside it.
    notch->layout()->setContentsMargins(4, 0, 4, 2);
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
    const char* rowCaptions[] = {"距離(㎝)", "長期(N)", "雪短期(N)", "雪長期(N)"};
    for (int r = 0; r < 4; ++r)
        grid->addWidget(kit.text(QString::fromUtf8(rowCaptions[r])), r + 1, 0);
    for (int i = 1; i <= dialog.slotCount(); ++i) {
        const std::string p = LoadDialog::slotName(i);
        grid->addWidget(kit.text(QString::number(i)), 0, i, Qt::AlignHCenter);
        QLineEdit* distance = kit.number(p + "Distance", kLoadChars);
        grid->addWidget(distance, 1, i);
        if (dialog.isFloorSlot(i)) {
            // A floor point load: one value for bending and one for deflection.
            distance->setStyleSheet(QStringLiteral("background: rgb(102,255,255)"));
            QLineEdit* bend = kit.number(p + "Bend", kLoadChars);
            bend->setStyleSheet(QStringLiteral("background: rgb(196,255,255)"));
            bend->setToolTip(QStringLiteral("曲げ用"));
            QLineEdit* defl = kit.number(p + "Defl", kLoadChars);
            defl->setStyleSheet(QStringLiteral("background: rgb(255,255,170)"));
            defl->setToolTip(QStringLiteral("たわみ用"));
            grid->addWidget(bend, 2, i);
            grid->addWidget(defl, 3, i);
        } else {
            for (int c = 0; c < 3; ++c)
                grid->addWidget(kit.number(p + kCases[c], kLoadChars), c + 2, i);
        }
    }
    int column = dialog.slotCount() + 1;
    if (shape.floorSlots > 0) {
        auto* explain = kit.text(QStringLiteral("1-3：屋根集中荷重\n4-6：床集中荷重"));
        explain->setStyleSheet(QStringLiteral("color: blue; font-size: 8pt"));
        grid->addWidget(explain, 5, 1, 1, 4);
    }
    auto strip = [&](const QString& title, const std::string& p, bool allRows) {
        grid->addWidget(kit.text(title), 0, column, Qt::AlignHCenter);
        for (int c = 0; c < 3; ++c) {
            QLineEdit* w = kit.number(p + kCases[c], shape.floorStrip ? 4 : 5);
            grid->addWidget(w, c + 2, column);
            if (!allRows && c > 0)
                w->setVisible(false);
        }
        ++column;
    };
    if (shape.roofStrip || shape.wallStrip || shape.floorStrip)
        grid->addWidget(kit.text(QStringLiteral("等分布")), 1, dialog.slotCount() + 1, 1, 3);
    if (shape.roofStrip)
        strip(QStringLiteral("屋根"), "roof", true);
    if (shape.wallStrip)
        strip(QStringLiteral("壁"), "wall", false);
    if (shape.floorStrip) {
        strip(QStringLiteral("曲げ"), "floorBend", false);
        strip(QStringLiteral("たわみ"), "floorDefl", false);
    }
    if (column > dialog.slotCount() + 1)
        grid->addWidget(kit.text(QStringLiteral("(N/㎝)")), 1, column - 1);
    grid->addWidget(kit.command("loads"), 5, column - 3, 1, 3);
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
    static const char* const names[] = {"roofBeamView", "eavesGirderView", "floorBeamView"};
    body->setObjectName(QString::fromLatin1(names[beam.dialog().shape().beam - 1]));
    ViewKit kit(page, body, ViewKit::Metrics{kRowHeight, kSpacing});
    auto* column = new QVBoxLayout(body);
    column->setSpacing(kSpacing);
    column->setContentsMargins(0, 0, 0, 0);

    // The floor beam's load group takes the whole width; the side panel stands beside the basic
    // inputs alone there.
    const bool wideLoads = beam.dialog().shape().floorSlots > 0;
    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    auto* inputs = new QVBoxLayout;
    inputs->setSpacing(kSpacing);
    inputs->addWidget(basicInput(kit, body, beam.dialog().shape().beam == 1));
    if (!wideLoads)
        inputs->addWidget(loadGroup(kit, body, beam.dialog()));
    top->addLayout(inputs, 1);
    top->addWidget(kit.sidePanel({"write", "new", "calc"}));
    column->addLayout(top);
    if (wideLoads)
        column->addWidget(loadGroup(kit, body, beam.dialog()));
    column->addLayout(allowances(kit));

    const char* cases[] = {"長期", "積雪時短期", "積雪時長期"};
    const char* shearCases[] = {"長期", "積雪短期", "積雪長期"};
    for (int c = 0; c < 3; ++c)
        column->addLayout(kit.stressLine(QString::fromUtf8(cases[c]) + QStringLiteral("曲げ"),
                                         *page.row<BendingRow>(std::string("bend") + kCases[c])));
    for (int c = 0; c < 3; ++c)
        column->addLayout(kit.deflectionLine(QString::fromUtf8(cases[c]) + QStringLiteral("たわみ"),
                                             *page.row<DeflectionRow>(std::string("defl") + kCases[c])));
    for (int c = 0; c < 3; ++c)
        column->addLayout(kit.shearLine(QString::fromUtf8(shearCases[c]) + QStringLiteral("せん断"),
                                        *page.row<ShearRow>(std::string("shear") + kCases[c])));
    column->addStretch();
    return body;
}

} // namespace ritora
