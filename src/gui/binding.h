// Binds Qt widgets to the engine's cells and page commands, in both directions.
#pragma once

#include "app/cell.h"

#include <QColor>
#include <QPalette>
#include <QString>

#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ritora {

class Form;

// A stored colour (blue*65536 + green*256 + red, system colours negative) in the given palette.
QColor toQColor(Colour colour, const QPalette& palette);

QString toQt(const std::string& text);
std::string fromQt(const QString& text);
// What a single-line box keeps of a text pasted into it: the part before its first line break
// (a cell is one line of a data file or a table).
QString singleLine(const QString& text);

// Each bind() shows the cell's state at once and follows it from then on; the widget's user
// actions go to the cell as typing, choosing or ticking would.
void bind(QLineEdit* edit, Cell& cell);
// An editable drop-down list: a chosen line runs the cell's choice, typing sets its text.
// Leaving the list (focus out, Enter) chooses nothing, even when its text names an item.
void bind(QComboBox* combo, Cell& cell);
// A flat read-only panel showing the cell's text in its font and background colour.
void bind(QLabel* panel, Cell& cell);
// A verdict panel of the form: as bind() while the form's results are those of its inputs;
// greyed (staleVerdictColour) with a tool tip once they are not, until the next calculation.
void bindVerdict(QLabel* panel, Cell& cell, Form& form);
QColor staleVerdictColour(const QWidget& widget);
void bind(QCheckBox* box, Cell& cell);
// A radio group: the group's radio buttons, in order, are the cell's items.
void bind(QGroupBox* group, Cell& cell);
// A button running one of the form's commands; its text is the command's caption.
void bind(QPushButton* button, Form& form, const std::string& command);

// The property in which a bound widget carries its cell's declared caption.
inline constexpr char kCaptionProperty[] = "cellCaption";

// Builds a page or dialog view's widgets: each is created on the body, named after its cell
// (or command) so that tests and styles can find it, and bound.
class PageForm {
public:
    PageForm(Form& form, QWidget* body) : m_form(form), m_body(body) {}

    Form& form() const { return m_form; }
    QWidget* body() const { return m_body; }

    QLineEdit* input(const std::string& name);
    QComboBox* choice(const std::string& name);
    QLabel* display(const std::string& name);
    // A check box and a radio group show their cell's caption.
    QCheckBox* check(const std::string& name);
    QGroupBox* radio(const std::string& name);
    QPushButton* command(const std::string& name);
    // The caption declared with the cell, as the view shows it beside the cell.
    QString captionOf(const std::string& name) const;
    QLabel* caption(const std::string& name);
    // A fixed caption between the cells ("=", "→", units).
    QLabel* label(const QString& text);

private:
    // The widget carries its cell's declared caption for the accessible name (finishView).
    template <typename W> W* named(W* widget, const std::string& name);

    Form& m_form;
    QWidget* m_body;
};

} // namespace ritora
