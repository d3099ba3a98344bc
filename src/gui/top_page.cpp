// The start page and its artwork: a timber house frame drawn with QPainter.
#include "gui/top_page.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace ritora {

namespace {

// A house frame in section: roof, rafters, purlins, beams, floor and columns.
class FramePicture : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Heights and column positions are fractions of the inset rectangle, so the frame follows the
    // widget's size, while pen widths and the roof's overhang stay in pixels. At 540 × 400 the
    // inset is 520 × 380 from (10, 10), which puts left at 62, right at 478, middle at 270, eaves
    // at 154.4 and ground at 371.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(10, 10, -10, -10);
        // Fills the whole widget, the 10-pixel border included, and must come before the drawing
        // it would otherwise cover.
        p.fillRect(rect(), QColor(250, 246, 236));
        const QColor timber(150, 100, 50);
        const double left = r.left() + r.width() * 0.1, right = r.right() - r.width() * 0.1;
        const double eaves = r.top() + r.height() * 0.38, ridge = r.top() + r.height() * 0.05;
        const double floor2 = r.top() + r.height() * 0.62, ground = r.bottom() - r.height() * 0.05;
        const double middle = (left + right) / 2;
        // Roof with its overhang.
        QPainterPath roof;
        // The 30 pixels of overhang have to fit in the tenth of the width left free at each side:
        // 52 pixels at the width of 540.
        roof.moveTo(left - 30, eaves + 15);
        roof.lineTo(middle, ridge);
        roof.lineTo(right + 30, eaves + 15);
        p.setPen(QPen(QColor(90, 90, 110), 6));
        // No brush is set, so the open path stays two sloping lines; with a brush it would be
        // filled as a triangle.
        p.drawPath(roof);
        p.setPen(QPen(timber, 4));
        // Roof beam, floor beam and sill.
        p.drawLine(QPointF(left, eaves), QPointF(right, eaves));
        p.drawLine(QPointF(left, floor2), QPointF(right, floor2));
        p.drawLine(QPointF(left, ground), QPointF(right, ground));
        // Columns and struts.
        for (double x : {left, middle, right})
            p.drawLine(QPointF(x, eaves), QPointF(x, ground));
        // The thinner pen serves both the struts and the joists below.
        p.setPen(QPen(timber, 2));
        // Starting at 1 and stopping at 3 leaves out the column lines: x takes 114, 166 and 218,
        // and x2 mirrors them about the middle at 426, 374 and 322, so one top height serves both
        // sides.
        for (int i = 1; i < 4; ++i) {
            const double x = left + (middle - left) * i / 4.0;
            const double top = eaves - (eaves - ridge) * (x - left + 30) / (middle - left + 30);
            p.drawLine(QPointF(x, eaves), QPointF(x, top));
            const double x2 = right - (right - middle) * i / 4.0;
            p.drawLine(QPointF(x2, eaves), QPointF(x2, top));
        }
        // Joists under the upper floor.
        for (int i = 1; i < 12; ++i) {
            const double x = left + (right - left) * i / 12.0;
            // Centred on x and begun 2 pixels down, at the lower edge of the floor beam's 4-pixel
            // stroke.
            p.drawRect(QRectF(x - 2, floor2 + 2, 4, 6));
        }
        p.setPen(QPen(QColor(60, 120, 60), 3));
        // Set 4 pixels lower so that this stroke runs just beneath the sill's instead of over it.
        p.drawLine(QPointF(r.left(), ground + 4), QPointF(r.right(), ground + 4));
    }
};

// Colours by palette, not style sheet: a style sheet brings its own style engine into start-up.
QPushButton* skyBlueButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(0x87, 0xce, 0xeb));
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

} // namespace

// Builds the page at fixed pixel positions without a layout, so resizing the panel moves nothing.
// Qt's parent ownership frees the widgets with the panel, which the caller must own if parent is
// null. An action left empty leaves its button visible but unconnected.
QWidget* makeTopPage(QWidget* parent, const TopPageActions& actions) {
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("topPage"));
    // A plain child widget does not paint its palette's Window colour unless this is set.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, QColor(32, 64, 96));
    panel->setPalette(palette);

    auto* picture = new FramePicture(panel);
    picture->setObjectName(QStringLiteral("topPicture"));
    picture->setGeometry(20, 70, 540, 400);

    auto* label = new QLabel(QStringLiteral("Ritora"), panel);
    label->setObjectName(QStringLiteral("productLabel"));
    QFont font = label->font();
    // In pixels, not points, so the text keeps to the label's fixed height of 50 at any screen
    // resolution.
    font.setPixelSize(36);
    font.setBold(true);
    label->setFont(font);
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(labelPalette);
    label->setGeometry(20, 12, 300, 50);

    auto* readme = skyBlueButton(QStringLiteral("readme"), panel);
    readme->setObjectName(QStringLiteral("readme"));
    readme->setGeometry(460, 24, 100, 28);
    if (actions.showReadme)
        QObject::connect(readme, &QPushButton::clicked, readme, actions.showReadme);

    // Laid over the picture near the member each one explains; each shows its page's figure.
    struct Member {
        const char* caption;
        PageId page;
        QPoint place;
    };
    // A row's index gives its button's object name, so reordering the rows renames the buttons.
    static const std::array<Member, 8> kMembers = {{
        {"①根太", PageId::Joists, QPoint(200, 330)},
        {"②垂木", PageId::Rafters, QPoint(110, 110)},
        {"③もや・棟木", PageId::Purlins, QPoint(300, 90)},
        {"④床の小梁", PageId::SmallBeams, QPoint(360, 330)},
        {"⑤小屋梁", PageId::RoofBeams, QPoint(220, 200)},
        {"⑥軒桁", PageId::EavesGirders, QPoint(40, 200)},
        {"⑦床梁・胴差", PageId::FloorBeams, QPoint(60, 300)},
        {"⑧柱", PageId::Columns, QPoint(440, 250)},
    }};
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        // The picture is the parent, so places count from its corner: (220, 200) is (240, 270) on
        // the panel.
        auto* button = skyBlueButton(QString::fromUtf8(kMembers[i].caption), picture);
        button->setObjectName(QStringLiteral("member%1").arg(i + 1));
        button->move(kMembers[i].place);
        // With no layout to size it, the button takes the size its caption needs; its top-left
        // corner stays put.
        button->adjustSize();
        if (actions.showFigure)
            QObject::connect(button, &QPushButton::clicked, button,
                             [show = actions.showFigure, page = kMembers[i].page] { show(page); });
    }
    return panel;
}

} // namespace ritora
