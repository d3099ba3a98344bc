// The basic-data page's view: dead loads laid out as formulas, live and snow loads, limit grid.
#include "app/page.h"
#include "app/program.h"
#include "gui/pages/view_kit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ritora {

namespace {

// The whole page has to fit the tab at the window's start size, so rows are tight.
constexpr int kRowHeight = 21;
constexpr int kSpacing = 2;
// A name list shows the start of its text; its drop-down shows the names whole.
constexpr int kNameWidth = 96;
constexpr int kNumberWidth = 44;
// Purlin term ("100"), angles ("26.57") and the snow cells: a few digits.
constexpr int kPurlinWidth = 32;
constexpr int kShortWidth = 36;
constexpr int kSnowWidth = 40;
constexpr int kEditorWidth = 36;
constexpr int kGridRowHeight = 16;

// The page's cells in a compact formula: fixed widths keep the columns of the three blocks aligned.
class Builder {
public:
    Builder(Page& page, QWidget* body) : m_kit(page, body, {kRowHeight, kSpacing}) {}

    QComboBox* name(const char* cell, int width = kNameWidth) { return m_kit.names(cell, width); }
    QLineEdit* number(const char* cell, int width = kNumberWidth) { return m_kit.numberOfWidth(cell, width); }
    QLabel* result(const char* cell, int width = kNumberWidth) { return m_kit.resultOfWidth(cell, width); }
    QLabel* text(const QString& caption) { return m_kit.text(caption); }
    QPushButton* command(const char* name) { return m_kit.command(name); }
    // A table editor's button; its caption is the command's.
    QPushButton* editor(const char* name, const QString& hint = {}, int width = kEditorWidth) {
        QPushButton* button = m_kit.command(name);
        button->setToolTip(hint);
        button->setFixedWidth(width);
        return button;
    }
    QHBoxLayout* line(std::initializer_list<QWidget*> widgets) { return m_kit.line(widgets); }
    QLabel* caption(const char* cell, const QString& after = {}) { return m_kit.caption(cell, after); }

private:
    ViewKit m_kit;
};

template <typename L> L* tight(L* layout) {
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(3, 2, 3, 3);
    return layout;
}

// Puts a row of widgets (or captions) into a grid from the given column on.
void row(QGridLayout* grid, int line, int column, std::initializer_list<QWidget*> widgets) {
    for (QWidget* w : widgets) {
        if (w)
            grid->addWidget(w, line, column);
        ++column;
    }
}

// The fix button runs its command while its face follows the page's colour cell.
void bindFace(QPushButton* button, Cell& cell) {
    QPointer<QPushButton> weak(button);
    auto apply = [weak](const Cell& c) {
        if (!weak)
            return;
        QPalette p = weak->palette();
        p.setColor(QPalette::Button, toQColor(c.background(), QApplication::palette(weak.data())));
        weak->setPalette(p);
        weak->setAutoFillBackground(true);
    };
    apply(cell);
    cell.addObserver(apply);
}

QGroupBox* deadLoads(Builder& b, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("固定荷重Ｇ"), body);
    auto* box = tight(new QVBoxLayout(group));

    // Roof: (finish + もや) × 1/cos θ = term, + beams, + ceiling = total.
    auto* roof = new QGridLayout;
    roof->setSpacing(kSpacing);
    row(roof, 0, 0,
        {b.editor("roofEditor", QStringLiteral("屋根材編集")), b.text(QStringLiteral("(")),
         b.name("roofName"), b.number("roofWeight")});
    roof->addLayout(
        b.line({b.text(QStringLiteral("+ もや")), b.number("purlin", kPurlinWidth),
                b.text(QStringLiteral(")")), b.text(QStringLiteral("×1/cos")),
                b.number("roofPitch", kSnowWidth), b.text(QStringLiteral("°=")), b.result("roofTerm")}),
        0, 4);
    row(roof, 1, 0,
        {b.editor("roofBeamEditor", QStringLiteral("梁桁編集")), b.text(QStringLiteral("+")),
         b.name("roofBeamName"), b.number("roofBeamWeight")});
    row(roof, 2, 0,
        {b.editor("roofCeilingEditor", QStringLiteral("天井材編集")), b.text(QStringLiteral("+")),
         b.name("roofCeilingName"), b.number("roofCeilingWeight")});
    roof->addLayout(
        b.line({b.text(QStringLiteral("=")), b.result("roofTotal"), b.text(QStringLiteral("N/㎡"))}), 2, 4);
    // The roof's "(" and "+" column is as wide as the walls' captions, so the two blocks line up.
    constexpr int kSignColumn = 12;
    roof->setColumnMinimumWidth(1, kSignColumn);
    box->addLayout(roof);

    // Rise per 10 into degrees; the result also becomes the roof pitch.
    auto* convert = new QGroupBox(QStringLiteral("角度変換"), group);
    auto* convertRow = tight(new QHBoxLayout(convert));
    QPushButton* convertButton = b.command("convert");
    convertButton->setFixedWidth(48);
    for (QWidget* w : std::initializer_list<QWidget*>{
             b.text(QStringLiteral("屋根勾配：")), b.number("slopeRise", kShortWidth),
             b.text(QStringLiteral("/10 =")), b.result("slopeAngle", kShortWidth),
             b.text(QStringLiteral("°")), convertButton})
        convertRow->addWidget(w);
    convertRow->addStretch();
    box->addWidget(convert);

    // Floor: floor 1 + floor 2 = subtotal, + beams + ceiling = total; walls: outer, framing, inner.
    auto* floor = new QGridLayout;
    floor->setSpacing(kSpacing);
    row(floor, 0, 0,
        {b.editor("floorEditor", QStringLiteral("床材編集")), nullptr, b.name("floor1Name"),
         b.number("floor1Weight")});
    row(floor, 1, 0,
        {nullptr, b.text(QStringLiteral("+")), b.name("floor2Name"), b.number("floor2Weight"),
         b.text(QStringLiteral("=")), b.result("floorSubtotal")});
    row(floor, 2, 0,
        {b.editor("floorBeamEditor", QStringLiteral("梁桁編集")), b.text(QStringLiteral("+")),
         b.name("floorBeamName"), b.number("floorBeamWeight")});
    row(floor, 3, 0,
        {b.editor("floorCeilingEditor", QStringLiteral("天井材編集")), b.text(QStringLiteral("+")),
         b.name("floorCeilingName"), b.number("floorCeilingWeight"), b.text(QStringLiteral("=")),
         b.result("floorTotal"), b.text(QStringLiteral("N/㎡"))});
    floor->addWidget(b.editor("wallEditor"), 4, 0);
    const std::pair<const char*, const char*> wallRows[] = {
        {"外", "wallOuter"}, {"軸", "wallFrame"}, {"内", "wallInner"}};
    int wallRow = 4;
    for (const auto& [caption, cell] : wallRows) {
        const std::string base = cell;
        row(floor, wallRow++, 1,
            {b.text(QString::fromUtf8(caption)), b.name((base + "Name").c_str()),
             b.number((base + "Weight").c_str())});
    }
    floor->setColumnMinimumWidth(1, kSignColumn);
    floor->setColumnStretch(7, 1);
    box->addLayout(floor);
    box->addStretch();
    return group;
}

QGroupBox* liveLoads(Builder& b, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("積載荷重Ｐ"), body);
    auto* grid = tight(new QGridLayout(group));
    // As wide as the longest caption under it.
    grid->addWidget(b.name("useName", 90), 0, 0);
    grid->addWidget(b.editor("liveEditor"), 0, 1);
    int useRow = 1;
    for (const char* cell : {"liveJoist", "liveBeam", "liveDefl"}) {
        grid->addWidget(b.caption(cell), useRow, 0);
        grid->addWidget(b.number(cell), useRow++, 1);
    }
    return group;
}

QGroupBox* snowLoads(Builder& b, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("積雪荷重Ｓ"), body);
    auto* grid = tight(new QGridLayout(group));
    row(grid, 0, 0,
        {b.caption("snowPitch", QStringLiteral("=")), b.number("snowPitch", kSnowWidth),
         b.text(QStringLiteral("°"))});
    row(grid, 1, 0,
        {b.caption("snowDepth"), b.number("snowDepth", kSnowWidth), b.text(QStringLiteral("㎝"))});
    QLabel* mub = b.result("mub", kSnowWidth);
    mub->setToolTip(QStringLiteral("屋根形状係数"));
    QLabel* mubCaption = b.text(QStringLiteral("μb="));
    mubCaption->setToolTip(mub->toolTip());
    row(grid, 2, 0, {mubCaption, mub});
    row(grid, 3, 0,
        {b.text(QStringLiteral("w=")), b.result("snowWeight", kSnowWidth), b.text(QStringLiteral("N/㎡"))});

    auto* unit = new QGroupBox(QStringLiteral("単位重量"), group);
    auto* unitGrid = tight(new QGridLayout(unit));
    row(unitGrid, 0, 0, {b.caption("unitGeneral", QStringLiteral("：")), b.result("unitGeneral")});
    row(unitGrid, 1, 0, {b.caption("unitHeavy", QStringLiteral("：")), b.number("unitHeavy")});
    unitGrid->setColumnStretch(2, 1);
    grid->addWidget(unit, 4, 0, 1, 3);
    return group;
}

// The limit grid shows the program's cells; it is changed only through its editor.
QTableWidget* limitGrid(Program& program, QWidget* parent) {
    constexpr int kRows = 8;
    constexpr int kColumns = 4;
    constexpr int kFirstWidth = 84;
    constexpr int kWidth = 88;
    auto* table = new QTableWidget(kRows, kColumns, parent);
    table->setObjectName(QStringLiteral("limitGrid"));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setMinimumSectionSize(kGridRowHeight);
    table->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    table->setColumnWidth(0, kFirstWidth);
    for (int c = 1; c < kColumns; ++c)
        table->setColumnWidth(c, kWidth);
    QPointer<QTableWidget> weak(table);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled);
            if (r == 0 || c == 0)
                item->setBackground(table->palette().button());
            table->setItem(r, c, item);
            Cell& cell = program.grid(r, c);
            auto show = [weak, r, c](const Cell& from) {
                if (weak)
                    weak->item(r, c)->setText(toQt(from.text()));
            };
            show(cell);
            cell.addObserver(show);
        }
        table->setRowHidden(r, r >= program.gridRows());
    }
    table->setFixedSize(kFirstWidth + (kColumns - 1) * kWidth + 2 * table->frameWidth(),
                        kRows * kGridRowHeight + 2 * table->frameWidth());
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

QGroupBox* limits(Builder& b, Program& program, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("たわみ制限"), body);
    auto* box = tight(new QGridLayout(group));
    box->setHorizontalSpacing(6);
    box->addWidget(limitGrid(program, group), 0, 0, 2, 1);
    auto* note = b.text(QStringLiteral("長期では、クリープを考慮してヤング係数を50％にしています。"));
    note->setWordWrap(true);
    box->addWidget(note, 0, 1, Qt::AlignTop);
    box->addWidget(b.editor("limitEditor", {}, 56), 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    box->setColumnStretch(1, 1);
    return group;
}

} // namespace

QWidget* makeBasicDataView(Page& page, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    Builder b(page, body);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(3);
    column->setContentsMargins(3, 3, 3, 3);

    // The dead loads on the left, the live and snow loads in a column beside them.
    auto* top = new QHBoxLayout;
    top->setSpacing(3);
    top->addWidget(deadLoads(b, body));
    auto* side = new QVBoxLayout;
    side->setSpacing(3);
    side->addWidget(liveLoads(b, body));
    side->addWidget(snowLoads(b, body));
    side->addStretch();
    top->addLayout(side);
    column->addLayout(top);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(kSpacing);
    QPushButton* fix = b.command("fix");
    bindFace(fix, page.cell("fixButton"));
    for (QPushButton* w : {b.command("calc"), fix, b.command("clear"), b.command("write")})
        buttons->addWidget(w);
    buttons->addWidget(b.editor("speciesEditor", {}, 64));
    buttons->addStretch();
    column->addLayout(buttons);

    column->addWidget(limits(b, page.program(), body));
    column->addStretch();

    scroll->setWidget(body);
    return scroll;
}

} // namespace ritora
