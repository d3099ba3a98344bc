// The view kit: the one builder of page and dialog views. It creates, sizes and binds the
// widgets of a form's cells, and lays out the shapes the pages share (formula lines, result
// rows, the side panel), so that a view is its layout and little else.
#pragma once

#include "gui/binding.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ritora {

class Form;
struct BendingRow;
struct RowBase;
struct DeflectionRow;
struct ShearRow;

class ViewKit {
public:
    // Row height 0 leaves the widgets' own height.
    struct Metrics {
        int rowHeight = 0;
        int spacing = 3;
    };

    ViewKit(Form& form, QWidget* body, Metrics metrics);
    ViewKit(Form& form, QWidget* body) : ViewKit(form, body, Metrics{}) {}

    Form& form() const { return m_form.form(); }
    QWidget* body() const { return m_form.body(); }
    PageForm& cells() { return m_form; }

    // A value's width in characters: seven digits and a decimal part fit the default.
    static constexpr int kValueChars = 9;
    int widthFor(int chars) const;
    // The width of an edit box that shows this text whole in the given font (the body's by
    // default): its frame, its margins and the caret beside the text.
    int widthOf(const QString& widest) const;
    static int widthOf(const QString& widest, const QWidget* cell);
    // The cell made as wide as the text needs in its font and style as they are now (after a
    // tint or a closer spacing).
    static void fit(QWidget* cell, const QString& widest);
    // The widest point load the dialogs give a slot: five digits and two decimals (N); the
    // widest uniform load of a beam: three digits and two decimals (N/㎝).
    static QString widestLoad() { return QStringLiteral("12345.67"); }
    static QString widestUniformLoad() { return QStringLiteral("123.45"); }

    QLineEdit* number(const std::string& cell, int chars = kValueChars);
    QLabel* result(const std::string& cell, int chars = kValueChars);
    // The same at a width in pixels, for a page whose columns must line up tightly.
    QLineEdit* numberOfWidth(const std::string& cell, int width);
    QLabel* resultOfWidth(const std::string& cell, int width);
    // A "≦"/"＞" cell.
    QLabel* sign(const std::string& cell);
    // A choice list of names: the box shows the start of the name, the whole name is its tool
    // tip, and the drop-down is as wide as the longest item.
    QComboBox* names(const std::string& cell, int width);
    QPushButton* command(const std::string& name);
    // A button whose dialog is not part of the program yet: it stays idle.
    QPushButton* idle(const char* name, const QString& caption, const QString& hint = {}, int width = 0);
    QLabel* text(const QString& caption);
    // The caption declared with the cell, with a sign of the layout after it ("Fb=").
    QLabel* caption(const std::string& cell, const QString& after = {});
    // A tall "］" that joins the cells of the rows it spans: its glyph is drawn to its height.
    QLabel* bracket();

    // The tints that tell the floor point loads from the roof ones: cyan for a floor slot's
    // distance and area, light cyan for a load for bending, light yellow for deflection.
    enum class Tint { FloorSlot, Bending, Deflection };
    static void tint(QWidget* cell, Tint tint);
    // A cell narrowed to fit the floor beam's extra column still shows a load of two decimals
    // ("3072.37") whole: its digits stand a little closer.
    static void closeUp(QWidget* cell);

    // A quantity of the basic inputs: its cell and its unit, shown after the cell's caption
    // (and the sign after it, "L=").
    struct Quantity {
        enum Kind { Typed, Listed, Computed };
        const char* cell;
        const char* unit;
        Kind kind = Typed;
        const char* afterCaption = "";
    };
    // The quantities two a line into the grid from the row on: caption, cell, unit, twice.
    void quantities(QGridLayout* grid, int firstRow, std::initializer_list<Quantity> rows);

    // One formula line: cells and captions left to right, then a stretch.
    QHBoxLayout* line(std::initializer_list<QWidget*> widgets) const;
    // Each line is the row's own (RowBase::screenLine), headed by its declared title.
    // title M "N㎝ /" Z "㎝³ =" σ "N/c㎡" sign allowable "N/c㎡ →" verdict.
    QHBoxLayout* stressLine(const BendingRow& row);
    // title δ "cm → 1/" n sign limit "→" verdict.
    QHBoxLayout* deflectionLine(const DeflectionRow& row);
    // title Q "N ×3/2 /" Ae "c㎡ =" σs "N/c㎡" sign allowable "N/c㎡ →" verdict; a row with
    // an α cell shows "N ×" α "/" in place of the fixed factor.
    QHBoxLayout* shearLine(const ShearRow& row);
    // The same lines as rows of one table, each quantity in its column under the same quantity
    // of the rows above: moments and forces, sections, stresses, signs, allowances, verdicts.
    QGridLayout* resultTable() const;
    void stressRow(QGridLayout* grid, int row, const BendingRow& r);
    void deflectionRow(QGridLayout* grid, int row, const DeflectionRow& r);
    void shearRow(QGridLayout* grid, int row, const ShearRow& r);
    // Any row shape's line into a table row, each piece in its column.
    void rowInto(QGridLayout* grid, int row, const RowBase& r);
    // The widget (a result panel that another replaces) is shown while the cell is visible.
    void showWith(QWidget* widget, const std::string& cell);
    // "場所" with its input over the page's buttons.
    QWidget* sidePanel(const std::vector<std::string>& commands);

private:
    template <typename W> W* sized(W* widget, int width);
    // A result line's widgets, each with the table column it takes.
    using ResultCells = std::vector<std::pair<QWidget*, int>>;
    ResultCells rowCells(const RowBase& row);
    QHBoxLayout* lineOf(const ResultCells& cells) const;
    void placeRow(QGridLayout* grid, int row, const ResultCells& cells) const;

    PageForm m_form;
    Metrics m_metrics;
};

// Done once a view is built, for every page and dialog: the Tab key follows the layout (its lines
// in order, a grid by rows, a box beside several rows after them), and every cell carries an accessible name
// of its own: one set on the widget, else the caption declared with the cell, its hint, the caption before
// it on its line or its group's title, numbered where two would read the same.
void finishView(QWidget* view);

} // namespace ritora
