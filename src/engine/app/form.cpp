// A form's cells, commands and choice lists.
#include "app/form.h"

#include "app/colour.h"
#include "app/program.h"
#include "app/screen_layout.h"

#include <algorithm>
#include <stdexcept>

namespace ritora {

// Owns a form's cells and commands and tracks whether its results still belong to its inputs. Each
// cell added reports its edits here: one made during a calculation is recorded as the
// calculation's own, any other marks the form stale. The calc command sets m_calculating around
// the work and then the calculated and stale flags, whose changes go to the observers. keepHeld
// and backToHeld save and restore these flags together with the held values.
Form::Form(Program& program, std::string name) : m_program(program), m_name(std::move(name)) {}

Form::~Form() = default;

std::vector<screen::Item> RowBase::screenLine() const {
    return {};
}

const RowBase& Form::rowNamed(std::string_view prefix) const {
    for (const auto& r : m_rows)
        if (r->prefix == prefix)
            return *r;
    throw std::logic_error("no row " + std::string(prefix) + " on " + m_name);
}

// Dropping the built layout makes the next screenLayout call build it from the new function.
void Form::declareScreen(std::function<screen::Layout()> build) {
    m_buildScreen = std::move(build);
    m_screen.reset();
}

const screen::Layout* Form::screenLayout() const {
    // Built on first request and then kept; the result is null while no screen is declared.
    if (!m_screen && m_buildScreen)
        m_screen = std::make_shared<const screen::Layout>(m_buildScreen());
    return m_screen.get();
}

Cell& Form::add(CellKind kind, std::string name, std::string text) {
    auto cell = std::make_unique<Cell>(kind, std::move(name), std::move(text));
    // The key views the cell's own name, which lives as long as the cell.
    if (!m_byName.emplace(cell->name(), cell.get()).second)
        throw std::logic_error("duplicate cell " + cell->name() + " on " + m_name);
    cell->logChangesIn(&m_program.changeLog());
    // Captures the plain pointer, since the unique_ptr is moved into m_cells below while the cell
    // itself stays in place.
    cell->reportEditsTo([this, c = cell.get()] {
        if (m_calculating) {
            m_setByCalculation.insert(c);
        } else {
            // An edit from outside takes the cell over from the calculation that last set it.
            m_setByCalculation.erase(c);
            markStale();
        }
    });
    m_cells.push_back(std::move(cell));
    return *m_cells.back();
}

void Form::keepOnNew(std::initializer_list<const char*> names) {
    for (const char* name : names)
        m_kept.push_back(&cell(name));
}

Cell* Form::findCell(std::string_view name) const {
    const auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

Cell& Form::cell(std::string_view name) const {
    if (Cell* c = findCell(name))
        return *c;
    throw std::logic_error("no cell " + std::string(name) + " on " + m_name);
}

// The form's own cells come first, so they hide a cell of the same name elsewhere in the program.
Cell* Form::resolve(std::string_view name) const {
    if (Cell* c = findCell(name))
        return c;
    return m_program.findCell(name);
}

void Form::addCommand(std::string name, std::string caption, std::function<void()> run) {
    m_commands.push_back({std::move(name), std::move(caption), std::move(run)});
}

bool Form::run(std::string_view name) {
    for (auto& command : m_commands) {
        if (command.name == name) {
            // True means that the command was found, not that its work succeeded; a calculation
            // tells that through setState.
            command.run();
            return true;
        }
    }
    return false;
}

void Form::addCalculation(std::string caption, std::function<bool()> calculate) {
    addCommand("calc", std::move(caption), [this, calculate = std::move(calculate)] {
        m_calculating = true;
        bool ran = false;
        try {
            ran = calculate();
        } catch (...) {
            // Must be cleared before the exception leaves, or later edits would count as the
            // calculation's and no longer mark the form stale.
            m_calculating = false;
            m_holdsResults = true;
            markStale();
            throw;
        }
        m_calculating = false;
        // A stop may leave results of the inputs before it beside those it wrote.
        m_holdsResults = true;
        // A full run gives calculated and not stale, a stopped one the reverse.
        setState(ran, !ran);
    });
}

void Form::setState(bool calculated, bool stale) {
    // Calculating again with both flags as before therefore tells the observers nothing.
    if (calculated == m_calculated && stale == m_stale)
        return;
    m_calculated = calculated;
    m_stale = stale;
    for (const auto& observer : m_calculatedObservers)
        observer();
}

void Form::addCalculatedObserver(std::function<void()> observer) {
    m_calculatedObservers.push_back(std::move(observer));
}

void Form::fillFrom(std::string cell, std::string table) {
    m_choiceSources.push_back({std::move(cell), std::move(table)});
}

void Form::notStored(std::initializer_list<const char*> names) {
    // Looking the cell up makes an unknown name throw here, at the declaration.
    for (const char* name : names)
        m_unstored.emplace_back(cell(name).name());
}

bool Form::keptOnNew(const Cell& cell) const {
    return std::find(m_kept.begin(), m_kept.end(), &cell) != m_kept.end();
}

void Form::restoreStart() {
    for (const auto& c : m_cells)
        if (std::find(m_kept.begin(), m_kept.end(), c.get()) == m_kept.end())
            c->restoreStart();
    // Restoring a cell leaves its colours alone, so the verdicts get theirs back here, including
    // those kept on new.
    for (Cell* v : m_verdicts)
        v->setFontColour(colour::blue);
}

} // namespace ritora

namespace ritora {

void Form::keepHeld() {
    for (auto& held : m_held)
        held->keep();
    m_keptCalculated = m_calculated;
    m_keptStale = m_stale;
    m_keptHoldsResults = m_holdsResults;
}

void Form::backToHeld() {
    for (auto& held : m_held)
        held->restore();
    // Set before setState, whose observers may run at once and should find everything else
    // restored.
    m_holdsResults = m_keptHoldsResults;
    setState(m_keptCalculated, m_keptStale);
}

} // namespace ritora
