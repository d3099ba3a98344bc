// Value cells: the edit boxes, choice lists, panels, check boxes and radio groups of a page.
#pragma once

#include "app/colour.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ritora {

enum class CellKind { Input, Choice, Display, Check, Radio };

// Everything of a cell that changes after its declaration.
struct CellState {
    std::string text;
    std::vector<std::string> items;
    int index = -1;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    Colour background = 0;
    Colour fontColour = 0;
    bool operator==(const CellState&) const = default;
};

// A cell holds what its widget shows. Setting a text, ticking a box or choosing an item runs
// the cell's reaction exactly as the user's action would, and only when the state changes.
class Cell {
public:
    using Reaction = std::function<void()>;
    using Observer = std::function<void(const Cell&)>;

    Cell(CellKind kind, std::string name, std::string text = {});
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;

    CellKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; }

    // What the cell holds in the page's own words ("長さ", "Lσb"), for a reader of the cell
    // outside the page: the declared caption, else the start text when that is a symbol (not a
    // number), else the name.
    std::string caption() const;
    Cell& setCaption(std::string caption);
    // Whether the caption was declared, not borrowed from the start text or the name.
    bool hasCaption() const { return !m_caption.empty(); }

    // The state the cell was declared with, which "新規" restores.
    const std::string& startText() const { return m_startText; }
    // A radio group's declared choice; the cell takes it at once.
    Cell& startsAt(int index);
    // Back to the declared text, choice and tick, as the user's edits would set them.
    void restoreStart();

    const std::string& text() const { return m_text; }
    // As typing: runs the change reaction when the text differs. A choice list loses its
    // chosen item unless the new text is that item.
    void setText(const std::string& text);

    // Choice lists and radio groups.
    const std::vector<std::string>& items() const { return m_items; }
    void setItems(std::vector<std::string> items);
    int index() const { return m_index; }
    // As the user's choice: a choice list takes the item's text, runs its change reaction and
    // then its choose reaction (the table lookup); a radio group runs its change reaction.
    // An index outside the items chooses nothing (-1).
    void choose(int index);

    // Check boxes: ticking runs the click reaction (carried in onChange).
    bool checked() const { return m_checked; }
    void setChecked(bool checked);

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    Colour background() const { return m_background; }
    void setBackground(Colour colour);
    Colour fontColour() const { return m_fontColour; }
    void setFontColour(Colour colour);

    // The page's reactions.
    Reaction onChange;
    Reaction onChoose;

    // The front end's view of the cell; called after every change of state.
    void addObserver(Observer observer);
    // Told whenever the cell's value changes (text, choice, tick), before its reaction runs:
    // the form's results may no longer be those of its inputs.
    void reportEditsTo(Reaction edited) { m_edited = std::move(edited); }

    // The cell's state as it stands, and that state put back as it was, no reaction run.
    CellState state() const;
    // From now on, the first change of state after each keepState() or backToKept() puts the
    // cell on the log once, so that only changed cells need to go back.
    void logChangesIn(std::vector<Cell*>* log) { m_log = log; }
    void keepState();
    // Back to the kept state; a cell kept never keeps what it has.
    void backToKept();

private:
    void notify();
    void edited() const {
        if (m_edited)
            m_edited();
    }

    CellKind m_kind;
    std::string m_name;
    std::string m_text;
    std::string m_startText;
    std::string m_caption;
    int m_startIndex = -1;
    std::vector<std::string> m_items;
    int m_index = -1;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    Colour m_background;
    Colour m_fontColour = colour::windowText;
    std::vector<Observer> m_observers;
    Reaction m_edited;
    std::vector<Cell*>* m_log = nullptr;
    bool m_logged = false;
    bool m_itemsChanged = false;
    std::unique_ptr<CellState> m_kept;
};

} // namespace ritora
