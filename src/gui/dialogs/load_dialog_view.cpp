// The view of the beam load dialogs (小屋梁, 軒桁, 床梁・胴差荷重計算): the unit-load formulas,
// the figure drawn at its pixel coordinates, the area calculator, the slot and load tables.
#include "gui/pages/view_kit.h"
#include "members/load_dialog.h"

#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <tuple>
#include <vector>

namespace ritora {

namespace {

// Shared by both tables: loadTable uses it as its frame's side margins, slotTable as its left
// margin and in sizing its last column. Changing it in only one of them would shift the slot
// columns apart.
constexpr int kPanelMargin = 3;
// Endings of the load cells' names, in the order of the load table's rows: kCases[c] goes to grid
// row c + 1, so with c = 1 the prefix "roof" gives "roofSnowShort" in row 2. The row captions in
// loadTable follow the same order and must change with it.
const char* const kCases[] = {"Long", "SnowShort", "SnowLong"};

// The figure: 330 × 135 pixels, x to the right and y downward, as the dialog draws it.
class LoadFigureView : public QWidget {
public:
    // Keeps only a reference, so the dialog must outlive every paint of this widget.
    LoadFigureView(const LoadDialog& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog) {
        setObjectName(QStringLiteral("figure"));
        setFixedSize(330, 135);
    }

protected:
    // Reads the figure from the model afresh on each paint and keeps no copy, so an update() is
    // all a change needs. The order matters: the arrows come last so that they stay visible over
    // the bar and the beam.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const LoadFigure& f = m_dialog.figure();
        if (f.frame) {
            // A QRect made from two points includes both corners, so the beam covers x 50 to 279
            // and y 55 to 69, 230 by 15 pixels. The supports' tips start right under it at y 70.
            p.fillRect(QRect(QPoint(50, 55), QPoint(279, 69)), Qt::blue);
            p.setPen(Qt::black);
            p.setBrush(Qt::red);
            // Each support is a triangle with its tip at the beam's end and a base 24 pixels wide.
            // For x = 280 the base runs from 268 to 292, the same range as the line drawn below it
            // at y 100; the left support has no such line.
            for (int x : {50, 280})
                p.drawPolygon(QPolygon({QPoint(x, 70), QPoint(x - 12, 91), QPoint(x + 12, 91)}));
            p.drawLine(268, 100, 292, 100);
            p.drawPolyline(QPolygon({QPoint(50, 105), QPoint(50, 120), QPoint(280, 120), QPoint(280, 105)}));
        }
        if (f.bar) {
            const QColor orange(255, 148, 96);
            p.setPen(orange);
            p.setBrush(orange);
            // With a pen set, drawRect reaches one pixel further right and down than the
            // rectangle, to x 280 and y 55, so the bar also covers the beam's top row.
            p.drawRect(QRect(QPoint(50, 45), QPoint(279, 54)));
        }
        p.setPen(Qt::red);
        // The arrows are pixel positions of this widget, used without scaling. Each shaft ends at
        // y 55, the top of the beam, passing through the bar when there is one.
        for (int x : f.arrows) {
            p.drawLine(x, 20, x, 55);
            p.drawLine(x, 55, x - 5, 45);
            p.drawLine(x, 55, x + 5, 45);
        }
    }

private:
    const LoadDialog& m_dialog;
};

// A modeless dialog whose activation runs the model's, and whose Esc is its "キャンセル".
class LoadDialogWindow : public QDialog {
public:
    LoadDialogWindow(LoadDialog& dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {}

    // QDialog::reject is deliberately bypassed: the command goes to the model, and hiding the
    // window is left to the onClose handler that makeLoadDialogView installs. The title bar's
    // close button comes here too, since QDialog's close handling calls reject().
    void reject() override { m_dialog.run("cancel"); }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // Showing activates it; the window system's activation that follows is the same one.
        m_shown = true;
        m_dialog.activate();
    }
    // Example: showing the window activates the model once and sets m_shown; the WindowActivate
    // that follows only clears the flag; when the user later returns from another window, the flag
    // is false and the model is activated again. The event is passed on to QDialog in either case.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate) {
            if (m_shown)
                m_shown = false;
            else
                m_dialog.activate();
        }
        return QDialog::event(event);
    }

private:
    LoadDialog& m_dialog;
    bool m_shown = false;
};

// The scratch list: a multi-line text, lines joined by "\n" in its cell; a double click empties it.
class ScratchList : public QPlainTextEdit {
public:
    ScratchList(LoadDialog& dialog, QWidget* parent) : QPlainTextEdit(parent), m_dialog(dialog) {
        setObjectName(QStringLiteral("scratch"));
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Cell& cell = dialog.cell("scratch");
        // The comparison breaks the loop between widget and cell: typing sets the cell, the cell
        // notifies this observer, and the text is already equal. Without it setPlainText would run
        // on a keystroke and throw away the cursor position and the undo history.
        auto follow = [this](const Cell& c) {
            const QString text = toQt(c.text());
            if (toPlainText() != text)
                setPlainText(text);
        };
        // Filled before textChanged is connected, so showing the initial text does not write it
        // back to the cell.
        follow(cell);
        // The observer stays with the cell and may be called after the widget is gone. follow
        // holds a bare this, so it may run only behind the QPointer check.
        cell.addObserver([self = QPointer<ScratchList>(this), follow](const Cell& c) {
            if (self)
                follow(c);
        });
        connect(this, &QPlainTextEdit::textChanged, this,
                [this, &cell] { cell.setText(fromQt(toPlainText())); });
    }

protected:
    // The base handler is not called, so a double click selects no word. The text is not cleared
    // here but by the model's command, and the change returns through the cell's observer.
    void mouseDoubleClickEvent(QMouseEvent*) override { m_dialog.run("clearScratch"); }

private:
    LoadDialog& m_dialog;
};

// Builds the formulas on one grid so that their equals signs and results line up. The rows run on
// through r: three roof lines, then two floor lines and a heading with a wall line where the shape
// has them.
QGroupBox* unitLoads(ViewKit& kit, QWidget* body, const LoadDialogShape& shape) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // Loads per area of four digits and a decimal, the snow's of five digits (N/㎡).
    const int unit = kit.widthOf(QStringLiteral("1234.5"));
    // Column 0 heads the roof and floor blocks of the floor beam's dialog beside their lines.
    const int c0 = shape.floorLines ? 1 : 0;
    // The second string is the start of the cell names: "snowShort" gives snowShortRoof,
    // snowShortBeamCeiling, snowShortPitch, snowShortSnow and snowShortUnit. The form must have a
    // cell for each.
    const std::pair<const char*, const char*> lines[] = {
        {"長期", "long"}, {"積雪短期", "snowShort"}, {"積雪長期", "snowLong"}};
    int r = 0;
    if (shape.floorLines)
        grid->addWidget(kit.text(QStringLiteral("屋根")), 0, 0, 3, 1, Qt::AlignTop);
    for (const auto& [caption, p] : lines) {
        const std::string line = p;
        QLineEdit* roof = kit.numberOfWidth(line + "Roof", unit);
        roof->setToolTip(QStringLiteral("屋根荷重"));
        QLineEdit* beam = kit.numberOfWidth(line + "BeamCeiling", unit);
        beam->setToolTip(QStringLiteral("梁と天井荷重"));
        int c = c0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kit.text(QString::fromUtf8(caption)), roof, kit.text(QStringLiteral("/cos")),
                 kit.result(line + "Pitch", 4), kit.text(QStringLiteral("°+")), beam})
            grid->addWidget(w, r, c++);
        if (line != "long") {
            QLineEdit* snow = kit.numberOfWidth(line + "Snow", unit);
            snow->setToolTip(QStringLiteral("積雪荷重"));
            grid->addWidget(kit.text(QStringLiteral("+")), r, c++);
            grid->addWidget(snow, r, c++);
        } else {
            // The long-term line has no snow term; skipping the "+" and the snow column keeps its
            // equals sign under those of the other two lines.
            c += 2;
        }
        grid->addWidget(kit.text(QStringLiteral("=")), r, c++);
        grid->addWidget(kit.result(line + "Unit", 6), r, c++);
        grid->addWidget(kit.text(QStringLiteral("N/㎡")), r, c++);
        ++r;
    }
    // The roof lines fill eight columns before their equals sign: caption, roof, "/cos", pitch,
    // "°+", beam, "+" and snow. It therefore stands in column 8, or in column 9 when column 0
    // holds the block headings. The shorter floor and wall lines jump to this column, so a term
    // added to the roof lines must be counted here.
    const int equals = c0 + 8;
    if (shape.floorLines) {
        grid->addWidget(kit.text(QStringLiteral("床")), r, 0, 2, 1, Qt::AlignTop);
        for (const auto& [caption, p] : {std::pair{"曲げ用", "floorBend"}, {"たわみ用", "floorDefl"}}) {
            const std::string line = p;
            QLineEdit* dead = kit.numberOfWidth(line + "Dead", unit);
            dead->setToolTip(QStringLiteral("固定荷重"));
            QLineEdit* live = kit.numberOfWidth(line + "Live", unit);
            live->setToolTip(QStringLiteral("積載荷重"));
            int c = c0;
            for (QWidget* w : std::initializer_list<QWidget*>{kit.text(QString::fromUtf8(caption)), dead,
                                                              kit.text(QStringLiteral("+")), live})
                grid->addWidget(w, r, c++);
            grid->addWidget(kit.text(QStringLiteral("=")), r, equals);
            grid->addWidget(kit.result(line + "Unit", 6), r, equals + 1);
            grid->addWidget(kit.text(QStringLiteral("N/㎡")), r, equals + 2);
            ++r;
        }
    }
    // The headings sit over the three inputs: the line below puts its caption at c0 and a "+"
    // between the inputs, which leaves the inputs at c0 + 1, c0 + 3 and c0 + 5.
    if (shape.wallLine) {
        grid->addWidget(kit.text(QStringLiteral("外")), r, c0 + 1, Qt::AlignHCenter);
        grid->addWidget(kit.text(QStringLiteral("軸組")), r, c0 + 3, Qt::AlignHCenter);
        grid->addWidget(kit.text(QStringLiteral("内")), r, c0 + 5, Qt::AlignHCenter);
        ++r;
        int c = c0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kit.text(QStringLiteral("壁")), kit.numberOfWidth("wallOuter", unit),
                 kit.text(QStringLiteral("+")), kit.numberOfWidth("wallFrame", unit),
                 kit.text(QStringLiteral("+")), kit.numberOfWidth("wallInner", unit)})
            grid->addWidget(w, r, c++);
        grid->addWidget(kit.text(QStringLiteral("=")), r, equals);
        grid->addWidget(kit.result("wallUnit", 6), r, equals + 1);
        grid->addWidget(kit.text(QStringLiteral("N/㎡")), r, equals + 2);
        ++r;
    }
    grid->addWidget(kit.command("change"), 0, equals + 3, 2, 1);
    // An empty column past the button takes the spare width, so the formulas stay close together
    // at the left.
    grid->setColumnStretch(equals + 4, 1);
    return group;
}

// Returns a layout without a parent; the caller must add it to the window's layout, which then
// takes ownership.
QHBoxLayout* figureAndCalculator(ViewKit& kit, QWidget* body, LoadDialog& dialog) {
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    auto* figure = new LoadFigureView(dialog, body);
    QLabel* span = kit.result("span", 8);
    // The kit makes the label on the body, so it is moved into the figure by hand and belongs to
    // no layout. The position must be set after setParent, which puts a widget at 0, 0. Its
    // centre, 330 / 2 = 165, is also the middle of the beam between x 50 and 280.
    span->setParent(figure);
    span->move(330 / 2 - span->width() / 2, 135 - span->height() - 1);
    span->setAlignment(Qt::AlignCenter);
    // The handler stays in the model, which may still call it once the window has been destroyed;
    // the QPointer is null by then and the call does nothing.
    QPointer<LoadFigureView> shown(figure);
    dialog.onFigureChanged = [shown] {
        if (shown)
            shown->update();
    };
    row->addWidget(figure, 0, Qt::AlignTop);

    auto* calculator = new QVBoxLayout;
    calculator->setSpacing(2);
    calculator->addWidget(kit.text(QString::fromUtf8(dialog.shape().areaCaption)));
    // Sides of a tributary area up to 9.99 m, its area to two digits.
    const int side = kit.widthOf(QStringLiteral("9.99"));
    // The widest area follows from the widest sides: 9.99 × 9.99 = 99.8001, so the result box is
    // sized for "99.80".
    calculator->addLayout(kit.line({kit.numberOfWidth("calcA", side), kit.text(QStringLiteral("×")),
                                    kit.numberOfWidth("calcB", side), kit.text(QStringLiteral("=")),
                                    kit.numberOfWidth("calcC", kit.widthOf(QStringLiteral("99.80"))),
                                    kit.text(QStringLiteral("㎡"))}));
    QPushButton* buttons[] = {kit.command("areaClear"), kit.command("areaAdd"), kit.command("areaCalc")};
    for (QPushButton* b : buttons)
        b->setFixedWidth(44);
    calculator->addLayout(kit.line({buttons[0], buttons[1], buttons[2]}));
    auto* list = new ScratchList(dialog, body);
    calculator->addWidget(list, 1);
    row->addLayout(calculator, 1);
    return row;
}

// The slot table and the load table under it are two grids whose columns line up: the same
// caption column, the same slot width and spacing. A slot holds the widest point load whole, its
// digits a little closer so that seven slots fit the dialog's width.
struct Columns {
    // Widths are in pixels. This one is column 0 of both tables.
    int captionWidth;
    int slotWidth;
    // Width of a column of evenly distributed loads, at the right of the load table.
    int uniformWidth;
};

// Both tables call this for themselves and get the same widths because it depends only on the
// body's font and the shape. The font must be in place before the tables are built, as nothing
// measures it again later.
Columns columnsOf(const ViewKit& kit, const LoadDialogShape& shape) {
    const QFontMetrics metrics(kit.body()->font());
    int caption = 0;
    for (const char* text : {"距離(㎝)", "長期(N)", "雪短期(N)", "雪長期(N)"})
        caption = std::max(caption, metrics.horizontalAdvance(QString::fromUtf8(text)));
    // The roof dialogs' "負担面積(㎡)" wraps under its first word.
    if (shape.floorSlots > 0)
        caption = std::max(caption, metrics.horizontalAdvance(QStringLiteral("面積(㎡)")));
    // A stand-alone box, not shown, that measures the widest load with the same font and closer
    // digits as the real slot cells. Measured with normal spacing, the slots would come out wider
    // than they need to be.
    QLineEdit probe;
    probe.setFont(kit.body()->font());
    ViewKit::closeUp(&probe);
    // A pixel or two more than the words: a label on the load table's panel, styled, asks for one.
    return {caption + 2, ViewKit::widthOf(ViewKit::widestLoad(), &probe),
            kit.widthOf(ViewKit::widestUniformLoad())};
}

constexpr int kColumnSpacing = 1;

// Makes the cells of both tables, so that their width and digit spacing agree with what columnsOf
// measured.
QLineEdit* slotCell(ViewKit& kit, const std::string& name, const Columns& columns) {
    QLineEdit* cell = kit.numberOfWidth(name, columns.slotWidth);
    ViewKit::closeUp(cell);
    return cell;
}

// Row 0 holds the slot numbers, row 1 the distances, row 2 the areas and row 3 the notes and the
// widths' label. The returned layout has no parent until the caller adds it.
QGridLayout* slotTable(ViewKit& kit, const LoadDialog& dialog) {
    const LoadDialogShape& shape = dialog.shape();
    const Columns columns = columnsOf(kit, shape);
    auto* grid = new QGridLayout;
    // The load table's panel margin, so that both tables' columns start at one x.
    grid->setContentsMargins(kPanelMargin, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, columns.captionWidth);
    grid->addWidget(kit.text(QStringLiteral("距離(㎝)")), 1, 0);
    // The floor beam's row is the shorter "面積(㎡)".
    QLabel* areas =
        kit.text(shape.floorSlots > 0 ? QStringLiteral("面積(㎡)") : QStringLiteral("負担面積(㎡)"));
    areas->setWordWrap(true);
    areas->setFixedWidth(columns.captionWidth);
    grid->addWidget(areas, 2, 0);
    // Slots count from 1 and column 0 holds the captions, so slot i stands in grid column i.
    // loadTable uses the same numbering, which is what puts each load under its distance and area.
    for (int i = 1; i <= dialog.slotCount(); ++i) {
        const std::string p = LoadDialog::slotName(i);
        grid->addWidget(kit.text(QString::number(i)), 0, i, Qt::AlignHCenter);
        QLineEdit* distance = slotCell(kit, p + "Distance", columns);
        QLineEdit* area = slotCell(kit, p + "Area", columns);
        grid->addWidget(distance, 1, i);
        grid->addWidget(area, 2, i);
        if (dialog.isFloorSlot(i))
            for (QLineEdit* w : {distance, area})
                ViewKit::tint(w, ViewKit::Tint::FloorSlot);
    }
    int column = dialog.slotCount() + 1;
    // The notes' texts and spans are fixed: columns 1 to 3 and 4 to 6. They suit a shape with
    // three roof slots followed by three floor slots; another split needs changes here, whereas
    // loadTable works its position out from roofSlots.
    if (shape.floorSlots > 0) {
        int first = 1;
        for (const QString& note : {QStringLiteral("1-3：屋根集中荷重"), QStringLiteral("4-6：床集中荷重")}) {
            QLabel* label = kit.text(note);
            label->setStyleSheet(QStringLiteral("color: blue; font-size: 8pt"));
            grid->addWidget(label, 3, first, 1, 3);
            first += 3;
        }
    }
    if (!shape.roofStrip && !shape.wallStrip && !shape.floorStrip) {
        // The room right of the slots, as in the load table: the slot columns keep their width.
        grid->setColumnStretch(column, 1);
    } else {
        // The uniform columns pushed right to stand over the load table's; the widths' label
        // under them, where the floor beam's slot notes leave room.
        grid->setColumnStretch(column++, 1);
        // With seven slots, column 8 is the stretch and the first uniform column is 9. The
        // difference between column and first is later the number of columns that the two labels
        // span.
        const int first = column;
        const int width = kit.widthOf(QStringLiteral("12.34"));
        // Places one width under its title and moves column on, so the calls below decide the
        // order from left to right. It returns the box so that the caller can tint it.
        auto widthCell = [&](const char* title, const char* cell) {
            grid->addWidget(kit.text(QString::fromUtf8(title)), 1, column, Qt::AlignHCenter);
            QLineEdit* w = kit.numberOfWidth(cell, width);
            grid->addWidget(w, 2, column, Qt::AlignHCenter);
            // The wider of the two needs wins, so a column here is not narrower than the uniform
            // load column it stands over.
            grid->setColumnMinimumWidth(column, std::max(width, columns.uniformWidth));
            ++column;
            return w;
        };
        if (shape.roofStrip)
            widthCell("屋根", "roofWidth");
        if (shape.wallStrip)
            widthCell("壁", "wallWidth");
        if (shape.floorStrip)
            ViewKit::tint(widthCell("床", "floorWidth"), ViewKit::Tint::FloorSlot);
        grid->addWidget(kit.text(QStringLiteral("等分布荷重")), 0, first, 1, column - first,
                        Qt::AlignHCenter);
        grid->addWidget(kit.text(QStringLiteral("負担巾(m)")), 3, first, 1, column - first, Qt::AlignHCenter);
        // The load table's right margin.
        grid->setColumnMinimumWidth(column, kPanelMargin - kColumnSpacing);
    }
    return grid;
}

QFrame* loadTable(ViewKit& kit, QWidget* body, const LoadDialog& dialog) {
    const LoadDialogShape& shape = dialog.shape();
    const Columns columns = columnsOf(kit, shape);
    auto* panel = new QFrame(body);
    panel->setObjectName(QStringLiteral("loadTable"));
    // The white text applies only to labels that are direct children of the panel, so labels made
    // by the kit on the body have to be given the panel as parent.
    panel->setStyleSheet(
        QStringLiteral("#loadTable { background: navy; } #loadTable > QLabel { color: white; }"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(kPanelMargin, 2, kPanelMargin, 4);
    grid->setHorizontalSpacing(kColumnSpacing);
    grid->setVerticalSpacing(2);
    grid->setColumnMinimumWidth(0, columns.captionWidth);
    auto onPanel = [&kit, panel](const QString& caption) {
        QLabel* l = kit.text(caption);
        l->setParent(panel);
        return l;
    };
    // Row 0 holds the unit over the uniform loads; the loads start a row below.
    const char* rows[] = {"長期(N)", "雪短期(N)", "雪長期(N)"};
    for (int r = 0; r < 3; ++r)
        grid->addWidget(onPanel(QString::fromUtf8(rows[r])), r + 1, 0);
    for (int i = 1; i <= dialog.slotCount(); ++i) {
        const std::string p = LoadDialog::slotName(i);
        // A floor slot has two loads, for bending in row 1 and for deflection in row 2, and leaves
        // row 3 free. Other slots have one load for each of the three cases.
        if (dialog.isFloorSlot(i)) {
            QLineEdit* bend = slotCell(kit, p + "Bend", columns);
            QLineEdit* defl = slotCell(kit, p + "Defl", columns);
            grid->addWidget(bend, 1, i);
            grid->addWidget(defl, 2, i);
            ViewKit::tint(bend, ViewKit::Tint::Bending);
            bend->setToolTip(QStringLiteral("曲げ用"));
            ViewKit::tint(defl, ViewKit::Tint::Deflection);
            defl->setToolTip(QStringLiteral("たわみ用"));
        } else {
            for (int c = 0; c < 3; ++c)
                grid->addWidget(slotCell(kit, p + kCases[c], columns), c + 1, i);
        }
    }
    int column = dialog.slotCount() + 1;
    // With six slots the bracket takes column 7 over rows 1 and 2, and its labels take column 8.
    // The stretch column then becomes 9 and the first uniform column 10.
    if (shape.floorSlots > 0) {
        // The pair's yellow bracket, and its labels in the tints of their cells.
        QLabel* bracket = kit.bracket();
        bracket->setParent(panel);
        bracket->setStyleSheet(QStringLiteral("color: yellow"));
        grid->addWidget(bracket, 1, column++, 2, 1);
        for (const auto& [caption, row, colour] :
             {std::tuple{"曲げ用", 1, "rgb(196,255,255)"}, {"たわみ用", 2, "rgb(255,255,170)"}}) {
            QLabel* label = onPanel(QString::fromUtf8(caption));
            // A label's own style sheet wins over the panel's rule, so these are not white.
            label->setStyleSheet(
                QStringLiteral("color: %1; font-size: 8pt").arg(QString::fromLatin1(colour)));
            grid->addWidget(label, row, column);
        }
        ++column;
    }
    // From here the column numbers may differ from slotTable's, which has no bracket or label
    // columns. The tables still line up because each gives its spare width to a stretch column and
    // so pushes the uniform columns to the right edge.
    grid->setColumnStretch(column++, 1);
    const int first = column;
    // The wall's and the floor's snow rows are hidden copies, as their cells say.
    auto strip = [&](const std::string& p) {
        std::vector<QLineEdit*> made;
        for (int c = 0; c < 3; ++c) {
            QLineEdit* w = kit.numberOfWidth(p + kCases[c], columns.uniformWidth);
            w->setParent(panel);
            made.push_back(w);
        }
        return made;
    };
    // Puts the three cases under each other in rows 1 to 3 and moves column on. If it is not
    // called, column stays equal to first and the unit heading at the end is left out, as it would
    // have no column to span.
    auto column3 = [&](const std::vector<QLineEdit*>& made) {
        for (int c = 0; c < 3; ++c)
            grid->addWidget(made[static_cast<std::size_t>(c)], c + 1, column);
        ++column;
    };
    if (shape.roofStrip)
        column3(strip("roof"));
    // This branch makes the wall's cells without asking shape.wallStrip, so a form with a floor
    // strip must also have the wall's three cells.
    if (shape.floorStrip) {
        // Beside six slots the wall's and the floor's loads, one value for all cases, stand under
        // the floor slots, which have no third row; the roof's three cases keep their column.
        const auto wall = strip("wall");
        const auto bend = strip("floorBend");
        const auto defl = strip("floorDefl");
        auto* line = new QHBoxLayout;
        line->setSpacing(3);
        line->addStretch();
        for (QWidget* w : std::initializer_list<QWidget*>{
                 onPanel(QStringLiteral("等分布 壁")), wall[0], onPanel(QStringLiteral("床")),
                 onPanel(QStringLiteral("曲げ")), bend[0], onPanel(QStringLiteral("たわみ")), defl[0]})
            line->addWidget(w);
        // The snow copies join the line as well, so that the layout owns their position. A hidden
        // widget takes no room in a layout, so they leave no gap.
        for (const auto* made : {&wall, &bend, &defl})
            for (std::size_t c = 1; c < 3; ++c)
                line->addWidget((*made)[c]);
        // With three roof slots and first = 10, the line starts in column 4 and spans 10 - 4 = 6
        // columns: the floor slots, the bracket, its labels and the stretch column.
        const int floorSlot = dialog.shape().roofSlots + 1;
        grid->addLayout(line, 3, floorSlot, 1, first - floorSlot);
        ViewKit::tint(bend.front(), ViewKit::Tint::Bending);
        ViewKit::tint(defl.front(), ViewKit::Tint::Deflection);
    } else if (shape.wallStrip) {
        column3(strip("wall"));
    }
    // The unit over the uniform loads.
    if (column > first)
        grid->addWidget(onPanel(QStringLiteral("(N/㎝)")), 0, first, 1, column - first, Qt::AlignHCenter);
    return panel;
}

} // namespace

// The cast is unchecked: this maker may be registered only for forms that are LoadDialog objects.
// The window is returned without being shown, and its first showing activates the model.
QWidget* makeLoadDialogView(Form& form, QWidget* parent) {
    auto& dialog = static_cast<LoadDialog&>(form);
    const LoadDialogShape& shape = dialog.shape();
    auto* window = new LoadDialogWindow(dialog, parent);
    window->setObjectName(QString::fromStdString(dialog.name()));
    window->setWindowTitle(QString::fromUtf8(shape.title));
    QPointer<QDialog> shown(window);
    // Closing only hides the window, so it can be shown again with its widgets and bindings
    // intact. The QPointer covers a call that comes after the window is destroyed.
    dialog.onClose = [shown] {
        if (shown)
            shown->hide();
    };

    ViewKit kit(dialog, window);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(4, 2, 4, 0);
    column->setSpacing(2);
    column->addWidget(unitLoads(kit, window, shape));
    // The only block with a stretch factor: spare height goes to this row, and within it to the
    // scratch list, as the figure has a fixed size.
    column->addLayout(figureAndCalculator(kit, window, dialog), 1);
    column->addLayout(slotTable(kit, dialog));
    column->addWidget(loadTable(kit, window, dialog));

    auto* bar = new QFrame(window);
    bar->setObjectName(QStringLiteral("buttonBar"));
    bar->setStyleSheet(QStringLiteral("#buttonBar { background: silver; }"));
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(6, 4, 6, 4);
    buttons->addWidget(kit.command("clear"));
    buttons->addStretch();
    buttons->addWidget(kit.command("loads"));
    QPushButton* cancel = kit.command("cancel");
    QPushButton* ok = kit.command("ok");
    // Buttons in a QDialog are auto-default, so a focused one would take the Enter key. With this
    // off, Enter goes to the ok button even while cancel has the focus.
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    column->addWidget(bar);
    return window;
}

} // namespace ritora
