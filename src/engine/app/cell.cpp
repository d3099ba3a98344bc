// Value cells: state changes and the reactions they run.
#include "app/cell.h"

#include "app/rules.h"

#include <stdexcept>

namespace ritora {

// Keeps the value and look of one cell and runs what follows a change. A setter stores the new
// state first, then notify logs the cell and calls the observers, then edited reports a changed
// value, and the page's reaction comes last, so it finds the new state in place. Changes of look
// stop after notify. keepState and backToKept save and put back the state without reporting an
// edit or running a reaction.
Cell::Cell(CellKind kind, std::string name, std::string text)
    : m_kind(kind), m_name(std::move(name)), m_text(std::move(text)), m_startText(m_text),
      m_background(kind == CellKind::Display ? colour::buttonFace : colour::window) {}

std::string Cell::caption() const {
    if (!m_caption.empty())
        return m_caption;
    if (!m_startText.empty() && !readNumber(m_startText))
        return m_startText;
    return m_name;
}

Cell& Cell::setCaption(std::string caption) {
    m_caption = std::move(caption);
    return *this;
}

void Cell::setText(const std::string& text) {
    if (text == m_text)
        return;
    m_text = text;
    // The index survives only if its own item is the new text. With items A and B and index 1,
    // setting the text to A gives -1, not 0, as no other item is searched for.
    if (m_kind == CellKind::Choice && m_index >= 0 &&
        (m_index >= static_cast<int>(m_items.size()) || m_items[m_index] != m_text))
        m_index = -1;
    notify();
    edited();
    if (onChange)
        onChange();
}

// The items must be set before this, because choose turns an index past them into -1.
Cell& Cell::startsAt(int index) {
    m_startIndex = index;
    choose(index);
    return *this;
}

// Uses the ordinary setters, so reactions run where something differs. Setting the text comes
// first and applies to all kinds.
void Cell::restoreStart() {
    setText(m_startText);
    if (m_kind == CellKind::Radio)
        choose(m_startIndex);
    if (m_kind == CellKind::Check)
        setChecked(false);
}

void Cell::setItems(std::vector<std::string> items) {
    m_items = std::move(items);
    m_itemsChanged = true;
    if (m_index >= static_cast<int>(m_items.size()))
        m_index = -1;
    notify();
}

void Cell::choose(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        index = -1;
    // A radio group has no text to follow its index, so the index alone decides whether anything
    // changed.
    if (m_kind == CellKind::Radio) {
        if (index == m_index)
            return;
        m_index = index;
        notify();
        edited();
        if (onChange)
            onChange();
        return;
    }
    const bool indexChanged = index != m_index;
    m_index = index;
    // No line chosen shows nothing, as a list set to no choice does.
    const std::string chosen = index >= 0 ? m_items[index] : std::string();
    const bool textChanged = chosen != m_text;
    if (textChanged)
        m_text = chosen;
    notify();
    // With A typed by hand and no item chosen, choosing A changes the index but not the text: the
    // edit is reported, yet onChange does not run.
    if (indexChanged || textChanged)
        edited();
    if (textChanged && onChange)
        onChange();
    // Runs even when the same item is chosen again, which repeats the lookup. It tests the local
    // index, as onChange may have moved m_index.
    if (index >= 0 && onChoose)
        onChoose();
}

void Cell::setChecked(bool checked) {
    if (checked == m_checked)
        return;
    m_checked = checked;
    notify();
    edited();
    if (onChange)
        onChange();
}

void Cell::setEnabled(bool enabled) {
    if (enabled != m_enabled) {
        m_enabled = enabled;
        notify();
    }
}

void Cell::setVisible(bool visible) {
    if (visible != m_visible) {
        m_visible = visible;
        notify();
    }
}

void Cell::setBackground(Colour colour) {
    if (colour != m_background) {
        m_background = colour;
        notify();
    }
}

void Cell::setFontColour(Colour colour) {
    if (colour != m_fontColour) {
        m_fontColour = colour;
        notify();
    }
}

void Cell::addObserver(Observer observer) {
    m_observers.push_back(std::move(observer));
}

CellState Cell::state() const {
    return {m_text, m_items, m_index, m_checked, m_enabled, m_visible, m_background, m_fontColour};
}

void Cell::keepState() {
    m_kept = std::make_unique<CellState>(state());
    m_logged = false;
    m_itemsChanged = false;
}

void Cell::backToKept() {
    if (!m_kept)
        throw std::logic_error("cell " + m_name + " has no kept state");
    const CellState& kept = *m_kept;
    m_text = kept.text;
    // A list's items are the tables' names, seldom changed after the start: copied only then.
    if (m_itemsChanged)
        m_items = kept.items;
    m_index = kept.index;
    m_checked = kept.checked;
    m_enabled = kept.enabled;
    m_visible = kept.visible;
    m_background = kept.background;
    m_fontColour = kept.fontColour;
    m_logged = false;
    m_itemsChanged = false;
    // The observers are called directly, because notify would put the cell back on the log.
    for (const auto& observer : m_observers)
        observer(*this);
}

void Cell::notify() {
    if (m_log && !m_logged) {
        m_logged = true;
        m_log->push_back(this);
    }
    for (const auto& observer : m_observers)
        observer(*this);
}

} // namespace ritora
