// The basic-data page's view: dead loads laid out as formulas, live and snow loads, limit grid.
#include "gui/pages/member_views.h"

#include "app/page.h"
#include "app/program.h"
#include "gui/binding.h"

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
#include <QTableWidget>
#include <QVBoxLayout>

namespace ritora {

namespace {

constexpr int kNameWidth = 150;
constexpr int kNumberWidth = 52;

// The page's cells in a compact formula: fixed widths keep the columns of the three blocks aligned.
class Builder {
public:
    Builder(Page& page, QWidget* body) : m_form(page, body) {}

    QComboBox* name(const char* cell) { return sized(m_form.choice(cell), kNameWidth); }
    QLineEdit* number(const char* cell) { return sized(m_form.input(cell), kNumberWidth); }
    QLabel* result(const char* cell) { return sized(m_form.display(cell), kNumberWidth); }
    QLabel* text(const QString& caption) { return m_form.label(caption); }
    QPushButton* command(const char* name) { return m_form.command(name); }

    // The table editors are separate dialogs; until they exist their buttons stay idle.
    QPushButton* editor(const char* name, const QString& caption, const QString& hint = {}) {
        auto* button = new QPushButton(caption, m_form.body());
        button->setObjectName(QString::fromLatin1(name));
        button->setToolTip(hint);
        button->setFixedWidth(44);
        return button;
    }

private:
    template <typename W> W* sized(W* widget, int width) {
        widget->setFixedWidth(width);
        return widget;
    }
    PageForm m_form;
};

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
    auto* box = new QVBoxLayout(group);

    // Roof: (finish + もや) × 1/cos θ = term, + beams, + ceiling = total.
    auto* roof = new QGridLayout;
    roof->setHorizontalSpacing(3);
    auto* roofTail = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{b.text(QStringLiteral("+ もや")), b.number("purlin"),
                                                      b.text(QStringLiteral(")")),
                                                      b.text(QStringLiteral("×1/cos")), b.number("roofPitch"),
                                                      b.text(QStringLiteral("°=")), b.result("roofTerm")})
        roofTail->addWidget(w);
    roofTail->addStretch();
    row(roof, 0, 0,
        {b.editor("roofEditor", QStringLiteral("屋根"), QStringLiteral("屋根材編集")),
         b.text(QStringLiteral("(")), b.name("roofName"), b.number("roofWeight")});
    roof->addLayout(roofTail, 0, 4);
    row(roof, 1, 0,
        {b.editor("roofBeamEditor", QStringLiteral("梁桁"), QStringLiteral("梁桁編集")),
         b.text(QStringLiteral("+")), b.name("roofBeamName"), b.number("roofBeamWeight")});
    row(roof, 2, 0,
        {b.editor("roofCeilingEditor", QStringLiteral("天井"), QStringLiteral("天井材編集")),
         b.text(QStringLiteral("+")), b.name("roofCeilingName"), b.number("roofCeilingWeight")});
    auto* roofSum = new QHBoxLayout;
    roofSum->addWidget(b.text(QStringLiteral("=")));
    roofSum->addWidget(b.result("roofTotal"));
    roofSum->addWidget(b.text(QStringLiteral("N/㎡")));
    roofSum->addStretch();
    roof->addLayout(roofSum, 2, 4);
    box->addLayout(roof);

    // Rise per 10 into degrees; the result also becomes the roof pitch.
    auto* convert = new QGroupBox(QStringLiteral("角度変換"), group);
    auto* convertRow = new QHBoxLayout(convert);
    for (QWidget* w : std::initializer_list<QWidget*>{
             b.text(QStringLiteral("屋根勾配：")), b.number("slopeRise"), b.text(QStringLiteral("/10 =")),
             b.result("slopeAngle"), b.text(QStringLiteral("°")), b.command("convert")})
        convertRow->addWidget(w);
    convertRow->addStretch();
    box->addWidget(convert);

    // Floor: floor 1 + floor 2 = subtotal, + beams + ceiling = total.
    auto* floor = new QGridLayout;
    floor->setHorizontalSpacing(3);
    row(floor, 0, 0,
        {b.editor("floorEditor", QStringLiteral("床"), QStringLiteral("床材編集")), nullptr,
         b.name("floor1Name"), b.number("floor1Weight")});
    row(floor, 1, 0,
        {nullptr, b.text(QStringLiteral("+")), b.name("floor2Name"), b.number("floor2Weight"),
         b.text(QStringLiteral("=")), b.result("floorSubtotal")});
    row(floor, 2, 0,
        {b.editor("floorBeamEditor", QStringLiteral("梁桁"), QStringLiteral("梁桁編集")),
         b.text(QStringLiteral("+")), b.name("floorBeamName"), b.number("floorBeamWeight")});
    row(floor, 3, 0,
        {b.editor("floorCeilingEditor", QStringLiteral("天井"), QStringLiteral("天井材編集")),
         b.text(QStringLiteral("+")), b.name("floorCeilingName"), b.number("floorCeilingWeight"),
         b.text(QStringLiteral("=")), b.result("floorTotal"), b.text(QStringLiteral("N/㎡"))});
    floor->setColumnStretch(7, 1);
    box->addLayout(floor);

    // Walls: outer, framing and inner.
    auto* walls = new QGridLayout;
    walls->setHorizontalSpacing(3);
    walls->addWidget(b.editor("wallEditor", QStringLiteral("壁")), 0, 0);
    const std::pair<const char*, const char*> wallRows[] = {
        {"外", "wallOuter"}, {"軸", "wallFrame"}, {"内", "wallInner"}};
    int line = 0;
    for (const auto& [caption, cell] : wallRows) {
        const std::string base = cell;
        row(walls, line++, 1,
            {b.text(QString::fromUtf8(caption)), b.name((base + "Name").c_str()),
             b.number((base + "Weight").c_str())});
    }
    walls->setColumnStretch(4, 1);
    box->addLayout(walls);
    return group;
}

QGroupBox* liveLoads(Builder& b, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("積載荷重Ｐ"), body);
    auto* grid = new QGridLayout(group);
    grid->addWidget(b.name("useName"), 0, 0);
    grid->addWidget(b.editor("liveEditor", QStringLiteral("編集")), 0, 1);
    const std::pair<const char*, const char*> uses[] = {
        {"根太、床の小梁用", "liveJoist"}, {"床の大梁胴差用", "liveBeam"}, {"たわみ検討用", "liveDefl"}};
    int line = 1;
    for (const auto& [caption, cell] : uses) {
        grid->addWidget(b.text(QString::fromUtf8(caption)), line, 0);
        grid->addWidget(b.number(cell), line++, 1);
    }
    return group;
}

QGroupBox* snowLoads(Builder& b, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("積雪荷重Ｓ"), body);
    auto* grid = new QGridLayout(group);
    row(grid, 0, 0,
        {b.text(QStringLiteral("屋根勾配θ=")), b.number("snowPitch"), b.text(QStringLiteral("°"))});
    row(grid, 1, 0,
        {b.text(QStringLiteral("垂直積雪量")), b.number("snowDepth"), b.text(QStringLiteral("㎝"))});
    QLabel* mub = b.result("mub");
    mub->setToolTip(QStringLiteral("屋根形状係数"));
    QLabel* mubCaption = b.text(QStringLiteral("μb="));
    mubCaption->setToolTip(mub->toolTip());
    row(grid, 2, 0, {mubCaption, mub});
    row(grid, 3, 0, {b.text(QStringLiteral("w=")), b.result("snowWeight"), b.text(QStringLiteral("N/㎡"))});

    auto* unit = new QGroupBox(QStringLiteral("単位重量"), group);
    auto* unitGrid = new QGridLayout(unit);
    row(unitGrid, 0, 0, {b.text(QStringLiteral("一般：")), b.result("unitGeneral")});
    row(unitGrid, 1, 0, {b.text(QStringLiteral("多雪：")), b.number("unitHeavy")});
    grid->addWidget(unit, 0, 3, 4, 1);
    return group;
}

// The limit grid shows the program's cells; it is changed only through its editor.
QTableWidget* limitGrid(Program& program, QWidget* parent) {
    constexpr int kRows = 8;
    constexpr int kColumns = 4;
    auto* table = new QTableWidget(kRows, kColumns, parent);
    table->setObjectName(QStringLiteral("limitGrid"));
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setColumnWidth(0, 84);
    for (int c = 1; c < kColumns; ++c)
        table->setColumnWidth(c, 88);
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
    table->setFixedSize(84 + 3 * 88 + 2 * table->frameWidth(), kRows * 18 + 2 * table->frameWidth());
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return table;
}

QGroupBox* limits(Builder& b, Program& program, QWidget* body) {
    auto* group = new QGroupBox(QStringLiteral("たわみ制限"), body);
    auto* box = new QGridLayout(group);
    box->addWidget(limitGrid(program, group), 0, 0, 2, 1);
    auto* note = b.text(QStringLiteral("長期では、クリープを考慮してヤング係数を50％にしています。"));
    note->setWordWrap(true);
    box->addWidget(note, 0, 1);
    QPushButton* change = b.editor("limitEditor", QStringLiteral("変　更"));
    change->setFixedWidth(64);
    box->addWidget(change, 1, 1, Qt::AlignLeft | Qt::AlignBottom);
    return group;
}

} // namespace

QWidget* makeBasicDataView(Page& page, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("basicDataView"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* body = new QWidget;
    Builder b(page, body);
    auto* column = new QVBoxLayout(body);

    column->addWidget(deadLoads(b, body));

    auto* buttons = new QHBoxLayout;
    QPushButton* fix = b.command("fix");
    bindFace(fix, page.cell("fixButton"));
    for (QPushButton* w : {b.command("calc"), fix, b.command("clear"), b.command("write")})
        buttons->addWidget(w);
    QPushButton* species = b.editor("speciesEditor", QStringLiteral("樹種編集"));
    species->setFixedWidth(72);
    buttons->addWidget(species);
    buttons->addStretch();
    column->addLayout(buttons);

    auto* loads = new QHBoxLayout;
    loads->addWidget(liveLoads(b, body));
    loads->addWidget(snowLoads(b, body));
    column->addLayout(loads);

    column->addWidget(limits(b, page.program(), body));
    column->addStretch();
    scroll->setWidget(body);
    return scroll;
}

} // namespace ritora
