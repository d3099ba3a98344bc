// A form as a model: the cells, commands and choice lists of a page or a dialog, declared once.
#pragma once

#include "app/cell.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ritora {

class Program;
class Form;
namespace screen {
struct Item;
struct Layout;
} // namespace screen

// What every row shape shares: it adds its cells to the form that declares it.
struct RowBase {
    virtual ~RowBase() = default;
    // What the row's cell names begin with: "bend" for "bendM", "bendVerdict" ….
    std::string prefix;
    // The row's title as its line shows it ("長期曲げ"), for the rows declared with one.
    std::string caption;
    // The row's cells in the file's order.
    virtual std::vector<std::string> fileCells() const = 0;
    // The row's line on the page: its title, its cells and the texts between them, each in its
    // column of the result tables; none for a row that its page lays out itself.
    virtual std::vector<screen::Item> screenLine() const;

protected:
    static Cell& add(Form& form, CellKind kind, std::string name, std::string text = {});
    static void addVerdict(Form& form, Cell& verdict);
};

class Form {
public:
    struct Command {
        std::string name;    // "calc", "write", "new", …: what tests and the command line run
        std::string caption; // the button's text, "計　算(&C)"
        std::function<void()> run;
    };
    // A choice list whose items are the names of a reference table.
    struct ChoiceSource {
        std::string cell;
        std::string table;
    };

    // The name is how push routes and data files reach the form's cells: "joists.bendG".
    Form(Program& program, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& name() const { return m_name; }
    Program& program() const { return m_program; }

    const std::vector<std::unique_ptr<Cell>>& cells() const { return m_cells; }
    Cell* findCell(std::string_view name) const;
    // The named cell; a missing name is a programming error (std::logic_error).
    Cell& cell(std::string_view name) const;
    // A sheet text that names an input: its caption, the layout's sign or blank, its text
    // ("樹種 すぎ", "Fb=2220").
    std::string captioned(std::string_view name, const std::string& between = {}) const {
        const Cell& c = cell(name);
        return c.caption() + between + c.text();
    }
    // A cell of this form, or one the program resolves ("window.jobName", "grid.r1c2",
    // "kobaka.slot1Distance"), as the data file kinds name them.
    Cell* resolve(std::string_view name) const;

    const std::vector<Command>& commands() const { return m_commands; }
    // Runs the named command; false when the form has none of that name.
    bool run(std::string_view name);

    const std::vector<ChoiceSource>& choiceSources() const { return m_choiceSources; }

    // The verdict cells in screen order (start-up blue, the data file's colours).
    virtual std::vector<Cell*> verdictCells() const { return m_verdicts; }
    // Those of the checks the calculation runs with the inputs as they stand: a check left
    // unticked or a panel not shown keeps old texts that judge nothing. The command line's
    // answer, its exit status and the house summary.
    virtual std::vector<Cell*> verdictsThatRun() const { return verdictCells(); }
    // Cells the form's data file does not store, by design (the declarations test reads it).
    const std::vector<std::string>& unstoredCells() const { return m_unstored; }

    // The declared row of this shape and prefix; a missing one is a programming error.
    template <typename Row> Row* row(std::string_view prefix) const {
        for (const auto& r : m_rows)
            if (r->prefix == prefix)
                if (auto* shaped = dynamic_cast<Row*>(r.get()))
                    return shaped;
        throw std::logic_error("no row " + std::string(prefix) + " on " + m_name);
    }

    // Every declared row shape, in declaration order.
    const std::vector<std::unique_ptr<RowBase>>& rows() const { return m_rows; }
    // The declared row of this prefix, whatever its shape; a missing one is a programming error.
    const RowBase& rowNamed(std::string_view prefix) const;

    // What the page shows where (app/screen_layout.h); null for a form that declares none.
    const screen::Layout* screenLayout() const;

    // Whether the results the form shows were calculated here from the inputs it shows: its
    // calculation ran to its end and no value of the form has changed since (nor a deflection
    // limit). False at start, after "新規", an open and a calculation that stopped.
    bool calculated() const { return m_calculated; }
    // The cell's value was last set by a calculation (the column's forces written into its
    // direct-input cells), not by the user or a file.
    bool setByCalculation(const Cell& cell) const { return m_setByCalculation.contains(&cell); }
    // Whether the results shown may not be those of the inputs shown: a value changed since
    // they were calculated or read with their inputs from a file, or the last calculation
    // stopped. The symbols of a page with no results (at start, after "新規") are never stale.
    // The view greys stale verdicts.
    bool resultsStale() const { return m_stale; }
    // Told whenever calculated() or resultsStale() changes.
    void addCalculatedObserver(std::function<void()> observer);
    // The inputs changed under the results (a deflection limit).
    void markStale() { setState(false, m_holdsResults); }
    // Results and inputs read together from a file: shown as they are, calculated by no one here.
    void markRead() {
        m_holdsResults = true;
        setState(false, false);
    }
    // The page shows no results (its start, "新規").
    void markEmpty() {
        m_holdsResults = false;
        setState(false, false);
    }

    // The program's start is done, its tables read: a dialog takes from them what it shows.
    virtual void afterStart() {}

    // Every cell not kept back to its declared state, in declaration order (its reactions
    // run as the user's edits would), and the verdicts blue.
    void restoreStart();
    // Whether "新規" leaves the cell as it is.
    bool keptOnNew(const Cell& cell) const;

    // Whether the form named what it keeps beside its cells (holds()): only a program whose
    // forms all did can be taken back to its start in place of a new one.
    bool namesWhatItHolds() const { return m_namesHeld; }
    // Puts aside the members named by holds(), and puts them back.
    void keepHeld();
    void backToHeld();

protected:
    Cell& add(CellKind kind, std::string name, std::string text = {});
    // "新規" leaves these cells as they are (species, strengths, pushed loads).
    void keepOnNew(std::initializer_list<const char*> names);
    void addCommand(std::string name, std::string caption, std::function<void()> run);
    // The command "calc": the results are those of the inputs once it returns true (ran to its
    // end); the changes it makes itself leave them so.
    void addCalculation(std::string caption, std::function<bool()> calculate);
    void fillFrom(std::string cell, std::string table);
    void addVerdict(Cell& verdict) { m_verdicts.push_back(&verdict); }
    void notStored(std::initializer_list<const char*> names);
    // The layout, built the first time a front end asks for it (the command line never does).
    void declareScreen(std::function<screen::Layout()> build);
    // The members beside the cells that a calculation, a reaction or a hook may change (the
    // working values, the last calculation's figures). Every class of form calls it once in
    // its constructor, with no members when it has none; a derived class with members of its
    // own names them too. Members fixed at construction (cell and row pointers) need not be
    // named.
    template <typename... T> void holds(T&... members) {
        m_namesHeld = true;
        (m_held.push_back(std::make_unique<HeldValue<T>>(members)), ...);
    }

    // The row shapes keep their cells here and the form's verdicts in declaration order.
    template <typename Row, typename... Args> Row& declareRow(std::string prefix, Args&&... args) {
        auto row = std::make_unique<Row>(*this, prefix, std::forward<Args>(args)...);
        row->prefix = std::move(prefix);
        Row& r = *row;
        m_rows.push_back(std::move(row));
        return r;
    }

private:
    friend struct RowBase;

    struct Held {
        virtual ~Held() = default;
        virtual void keep() = 0;
        virtual void restore() = 0;
    };
    template <typename T> struct HeldValue final : Held {
        explicit HeldValue(T& member) : at(member), kept(member) {}
        void keep() override { kept = at; }
        void restore() override {
            // A member that tells its revision is copied back only when it changed.
            if constexpr (requires(const T& t) { t.revision(); })
                if (at.revision() == kept.revision())
                    return;
            at = kept;
        }
        T& at;
        T kept;
    };

    void setState(bool calculated, bool stale);

    Program& m_program;
    std::string m_name;
    std::vector<std::unique_ptr<Cell>> m_cells;
    // The cells by name: files, push routes and calculations look cells up by name all the time.
    std::unordered_map<std::string_view, Cell*> m_byName;
    std::vector<const Cell*> m_kept;
    std::vector<Command> m_commands;
    std::vector<ChoiceSource> m_choiceSources;
    std::vector<Cell*> m_verdicts;
    std::vector<std::string> m_unstored;
    std::vector<std::unique_ptr<RowBase>> m_rows;
    std::function<screen::Layout()> m_buildScreen;
    mutable std::shared_ptr<const screen::Layout> m_screen;
    std::vector<std::unique_ptr<Held>> m_held;
    bool m_namesHeld = false;
    bool m_calculated = false;
    bool m_stale = false;
    bool m_holdsResults = false;
    bool m_calculating = false;
    std::unordered_set<const Cell*> m_setByCalculation;
    bool m_keptCalculated = false;
    bool m_keptStale = false;
    bool m_keptHoldsResults = false;
    std::vector<std::function<void()>> m_calculatedObservers;
};

inline Cell& RowBase::add(Form& form, CellKind kind, std::string name, std::string text) {
    return form.add(kind, std::move(name), std::move(text));
}

inline void RowBase::addVerdict(Form& form, Cell& verdict) {
    form.addVerdict(verdict);
}

} // namespace ritora
