// The view of the beam load dialogs (小屋梁, 軒桁, 床梁・胴差荷重計算): the unit-load formulas,
// the figure drawn at its pixel coordinates, the area calculator, the slot and load tables.
#include "gui/pages/view_kit.h"
#include "members/load_dialog.h"

#include <QDialog>
#include <QEvent>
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

namespace ritora {

namespace {

constexpr int kLoadChars = 6;
constexpr int kUnitChars = 5;
const char* const kCases[] = {"Long", "SnowShort", "SnowLong"};

// The figure: 330 × 135 pixels, x to the right and y downward, as the dialog draws it.
class LoadFigureView : public QWidget {
public:
    LoadFigureView(const LoadDialog& dialog, QWidget* parent) : QWidget(parent), m_dialog(dialog) {
        setObjectName(QStringLiteral("figure"));
        setFixedSize(330, 135);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const LoadFigure& f = m_dialog.figure();
        if (f.frame) {
            p.fillRect(QRect(QPoint(50, 55), QPoint(279, 69)), Qt::blue);
            p.setPen(Qt::black);
            p.setBrush(Qt::red);
            for (int x : {50, 280})
                p.drawPolygon(QPolygon({QPoint(x, 70), QPoint(x - 12, 91), QPoint(x + 12, 91)}));
            p.drawLine(268, 100, 292, 100);
            p.drawPolyline(QPolygon({QPoint(50, 105), QPoint(50, 120), QPoint(280, 120), QPoint(280, 105)}));
        }
        if (f.bar) {
            const QColor orange(255, 148, 96);
            p.setPen(orange);
            p.setBrush(orange);
            p.drawRect(QRect(QPoint(50, 45), QPoint(279, 54)));
        }
        p.setPen(Qt::red);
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

    void reject() override { m_dialog.run("cancel"); }

protected:
    void showEvent(QShowEvent* event) override {
        QDialog::showEvent(event);
        // Showing activates it; the window system's activation that follows is the same one.
        m_shown = true;
        m_dialog.activate();
    }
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
        auto follow = [this](const Cell& c) {
            const QString text = toQt(c.text());
            if (toPlainText() != text)
                setPlainText(text);
        };
        follow(cell);
        cell.addObserver([self = QPointer<ScratchList>(this), follow](const Cell& c) {
            if (self)
                follow(c);
        });
        connect(this, &QPlainTextEdit::textChanged, this,
                [this, &cell] { cell.setText(fromQt(toPlainText())); });
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { m_dialog.run("clearScratch"); }

private:
    LoadDialog& m_dialog;
};

QGroupBox* unitLoads(ViewKit& kit, QWidget* body, const LoadDialogShape& shape) {
    auto* group = new QGroupBox(QStringLiteral("荷重"), body);
    auto* grid = new QGridLayout(group);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    // Column 0 heads the roof and floor blocks of the floor beam's dialog beside their lines.
    const int c0 = shape.floorLines ? 1 : 0;
    const std::pair<const char*, const char*> lines[] = {
        {"長期", "long"}, {"積雪短期", "snowShort"}, {"積雪長期", "snowLong"}};
    int r = 0;
    if (shape.floorLines)
        grid->addWidget(kit.text(QStringLiteral("屋根")), 0, 0, 3, 1, Qt::AlignTop);
    for (const auto& [caption, p] : lines) {
        const std::string line = p;
        QLineEdit* roof = kit.number(line + "Roof", kUnitChars);
        roof->setToolTip(QStringLiteral("屋根荷重"));
        QLineEdit* beam = kit.number(line + "BeamCeiling", kUnitChars);
        beam->setToolTip(QStringLiteral("梁と天井荷重"));
        int c = c0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kit.text(QString::fromUtf8(caption)), roof, kit.text(QStringLiteral("/cos")),
                 kit.result(line + "Pitch", 4), kit.text(QStringLiteral("°+")), beam})
            grid->addWidget(w, r, c++);
        if (line != "long") {
            QLineEdit* snow = kit.number(line + "Snow", kUnitChars);
            snow->setToolTip(QStringLiteral("積雪荷重"));
            grid->addWidget(kit.text(QStringLiteral("+")), r, c++);
            grid->addWidget(snow, r, c++);
        } else {
            c += 2;
        }
        grid->addWidget(kit.text(QStringLiteral("=")), r, c++);
        grid->addWidget(kit.result(line + "Unit", 6), r, c++);
        grid->addWidget(kit.text(QStringLiteral("N/㎡")), r, c++);
        ++r;
    }
    const int equals = c0 + 8;
    if (shape.floorLines) {
        grid->addWidget(kit.text(QStringLiteral("床")), r, 0, 2, 1, Qt::AlignTop);
        for (const auto& [caption, p] : {std::pair{"曲げ用", "floorBend"}, {"たわみ用", "floorDefl"}}) {
            const std::string line = p;
            QLineEdit* dead = kit.number(line + "Dead", kUnitChars);
            dead->setToolTip(QStringLiteral("固定荷重"));
            QLineEdit* live = kit.number(line + "Live", kUnitChars);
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
    if (shape.wallLine) {
        grid->addWidget(kit.text(QStringLiteral("外")), r, c0 + 1, Qt::AlignHCenter);
        grid->addWidget(kit.text(QStringLiteral("軸組")), r, c0 + 3, Qt::AlignHCenter);
        grid->addWidget(kit.text(QStringLiteral("内")), r, c0 + 5, Qt::AlignHCenter);
        ++r;
        int c = c0;
        for (QWidget* w : std::initializer_list<QWidget*>{
                 kit.text(QStringLiteral("壁")), kit.number("wallOuter", kUnitChars),
                 kit.text(QStringLiteral("+")), kit.number("wallFrame", kUnitChars),
                 kit.text(QStringLiteral("+")), kit.number("wallInner", kUnitChars)})
            grid->addWidget(w, r, c++);
        grid->addWidget(kit.text(QStringLiteral("=")), r, equals);
        grid->addWidget(kit.result("wallUnit", 6), r, equals + 1);
        grid->addWidget(kit.text(QStringLiteral("N/㎡")), r, equals + 2);
        ++r;
    }
    grid->addWidget(kit.command("change"), 0, equals + 3, 2, 1);
    grid->setColumnStretch(equals + 4, 1);
    return group;
}

QHBoxLayout* figureAndCalculator(ViewKit& kit, QWidget* body, LoadDialog& dialog) {
    auto* row = new QHBoxLayout;
    row->setSpacing(3);
    auto* figure = new LoadFigureView(dialog, body);
    QLabel* span = kit.result("span", 8);
    span->setParent(figure);
    span->move(330 / 2 - span->width() / 2, 135 - span->height() - 1);
    span->setAlignment(Qt::AlignCenter);
    QPointer<LoadFigureView> shown(figure);
    dialog.onFigureChanged = [shown] {
        if (shown)
            shown->update();
    };
    row->addWidget(figure, 0, Qt::AlignTop);

    auto* calculator = new QVBoxLayout;
    calculator->setSpacing(2);
    calculator->addWidget(kit.text(QString::fromUtf8(dialog.shape().areaCaption)));
    calculator->addLayout(
        kit.line({kit.number("calcA", 3), kit.text(QStringLiteral("×")), kit.number("calcB", 3),
                  kit.text(QStringLiteral("=")), kit.number("calcC", 4), kit.text(QStringLiteral("㎡"))}));
    QPushButton* buttons[] = {kit.command("areaClear"), kit.command("areaAdd"), kit.command("areaCalc")};
    for (QPushButton* b : buttons)
        b->setFixedWidth(44);
    calculator->addLayout(kit.line({buttons[0], buttons[1], buttons[2]}));
    auto* list = new ScratchList(dialog, body);
    calculator->addWidget(list, 1);
    row->addLayout(calculator, 1);
    return row;
}

QGridLayout* slotTable(ViewKit& kit, const LoadDialog& dialog) {
    const LoadDialogShape& shape = dialog.shape();
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    grid->addWidget(kit.text(QStringLiteral("距離(㎝)")), 1, 0);
    grid->addWidget(kit.text(QStringLiteral("負担面積(㎡)")), 2, 0);
    for (int i = 1; i <= dialog.slotCount(); ++i) {
        const std::string p = LoadDialog::slotName(i);
        grid->addWidget(kit.text(QString::number(i)), 0, i, Qt::AlignHCenter);
        QLineEdit* distance = kit.number(p + "Distance", kLoadChars);
        QLineEdit* area = kit.number(p + "Area", kLoadChars);
        if (dialog.isFloorSlot(i))
            for (QLineEdit* w : {distance, area})
                w->setStyleSheet(QStringLiteral("background: rgb(102,255,255)"));
        grid->addWidget(distance, 1, i);
        grid->addWidget(area, 2, i);
    }
    int column = dialog.slotCount() + 1;
    if (shape.floorSlots > 0) {
        QLabel* explain = kit.text(QStringLiteral("1-3：屋根集中荷重  4-6：床集中荷重"));
        explain->setStyleSheet(QStringLiteral("color: blue; font-size: 8pt"));
        grid->addWidget(explain, 3, 1, 1, 6);
    }
    if (shape.roofStrip || shape.wallStrip || shape.floorStrip) {
        grid->addWidget(kit.text(QStringLiteral("等分布荷重 負担巾(m)")), 0, column, 1, 3);
        auto width = [&](const char* title, const char* cell, bool floor) {
            grid->addWidget(kit.text(QString::fromUtf8(title)), 1, column, Qt::AlignHCenter);
            QLineEdit* w = kit.number(cell, 5);
            if (floor)
                w->setStyleSheet(QStringLiteral("background: rgb(102,255,255)"));
            grid->addWidget(w, 2, column++);
        };
        if (shape.roofStrip)
            width("屋根", "roofWidth", false);
        if (shape.wallStrip)
            width("壁", "wallWidth", false);
        if (shape.floorStrip)
            width("床", "floorWidth", true);
    }
    grid->setColumnStretch(column, 1);
    return grid;
}

QFrame* loadTable(ViewKit& kit, QWidget* body, const LoadDialog& dialog) {
    const LoadDialogShape& shape = dialog.shape();
    auto* panel = new QFrame(body);
    panel->setObjectName(QStringLiteral("loadTable"));
    panel->setStyleSheet(
        QStringLiteral("#loadTable { background: navy; } #loadTable > QLabel { color: white; }"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(2);
    const char* rows[] = {"長期(N)", "雪短期(N)", "雪長期(N)"};
    for (int r = 0; r < 3; ++r) {
        QLabel* l = kit.text(QString::fromUtf8(rows[r]));
        l->setParent(panel);
        grid->addWidget(l, r, 0);
    }
    for (int i = 1; i <= dialog.slotCount(); ++i) {
        const std::string p = LoadDialog::slotName(i);
        if (dialog.isFloorSlot(i)) {
            QLineEdit* bend = kit.number(p + "Bend", kLoadChars);
            bend->setStyleSheet(QStringLiteral("background: rgb(196,255,255)"));
            bend->setToolTip(QStringLiteral("曲げ用"));
            QLineEdit* defl = kit.number(p + "Defl", kLoadChars);
            defl->setStyleSheet(QStringLiteral("background: rgb(255,255,170)"));
            defl->setToolTip(QStringLiteral("たわみ用"));
            grid->addWidget(bend, 0, i);
            grid->addWidget(defl, 1, i);
        } else {
            for (int c = 0; c < 3; ++c)
                grid->addWidget(kit.number(p + kCases[c], kLoadChars), c, i);
        }
    }
    int column = dialog.slotCount() + 1;
    auto strip = [&](const std::string& p, bool allRows) {
        for (int c = 0; c < 3; ++c) {
            QLineEdit* w = kit.number(p + kCases[c], shape.floorStrip ? 4 : 5);
            grid->addWidget(w, c, column);
            if (!allRows && c > 0)
                w->setVisible(false);
        }
        ++column;
    };
    if (shape.roofStrip)
        strip("roof", true);
    if (shape.wallStrip)
        strip("wall", false);
    if (shape.floorStrip) {
        strip("floorBend", false);
        strip("floorDefl", false);
    }
    if (column > dialog.slotCount() + 1) {
        QLabel* unit = kit.text(QStringLiteral("(N/㎝)"));
        unit->setParent(panel);
        grid->addWidget(unit, 3, column - 1);
    }
    grid->setColumnStretch(column, 1);
    return panel;
}

} // namespace

QWidget* makeLoadDialogView(Form& form, QWidget* parent) {
    auto& dialog = static_cast<LoadDialog&>(form);
    const LoadDialogShape& shape = dialog.shape();
    auto* window = new LoadDialogWindow(dialog, parent);
    window->setObjectName(QString::fromLatin1(shape.name));
    window->setWindowTitle(QString::fromUtf8(shape.title));
    window->setFixedSize(shape.clientWidth, shape.clientHeight);
    QPointer<QDialog> shown(window);
    dialog.onClose = [shown] {
        if (shown)
            shown->hide();
    };

    ViewKit kit(dialog, window);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(4, 2, 4, 0);
    column->setSpacing(2);
    column->addWidget(unitLoads(kit, window, shape));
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
    cancel->setAutoDefault(false);
    ok->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    column->addWidget(bar);
    return window;
}

} // namespace ritora
