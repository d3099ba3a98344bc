// Every page declaration checked against itself: a name that points nowhere fails here at once,
// instead of a push, a file line or a report line being skipped without a word.
#include "app/program.h"
#include "app/rows.h"
#include "files/member_file.h"
#include "loads/basic_data.h"
#include "loads/table_editors.h"
#include "report/layout.h"
#include "scripted_ui.h"
#include "start_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace ritora {
namespace {

// Starts one real program and checks what its pages declare. The members are built in the order
// written, and the program needs the folder and the user interface first, so their order must
// stay.
class Declarations : public ::testing::Test {
protected:
    test::StartFolder folder;
    test::ScriptedUi ui;
    Program program{ui, folder.path()};

    Declarations() { program.start(); }
};

// A route is written "form.cell". The part before the first dot has to name a page or dialog, and
// the whole route has to lead to a cell of it. The ASSERTs end the test at a route without a dot
// or form, since nothing after them could be looked up.
TEST_F(Declarations, EveryPushRouteNamesACellOfABuiltPage) {
    for (const auto& route : BasicDataPage::pushDestinations()) {
        const auto dot = route.find('.');
        ASSERT_NE(dot, std::string::npos) << route;
        const Form* form = program.form(route.substr(0, dot));
        ASSERT_TRUE(form) << route << ": no such page or dialog";
        // A page not built yet has no cells; its routes are its future cells' names.
        if (const auto* page = dynamic_cast<const Page*>(form); page && !page->built())
            continue;
        EXPECT_TRUE(program.findCell(route)) << route;
    }
}

// Works in both directions: each name in a file line must resolve to a cell, and each cell must be
// either in a file line or in the page's list of unstored cells. Whoever adds a cell has to decide
// which.
TEST_F(Declarations, EveryCellIsStoredInTheFileOrListedAsNotStored) {
    for (const auto& page : program.pages()) {
        const FileKind* kind = page->fileKind();
        if (!page->built()) {
            EXPECT_FALSE(kind) << page->name();
            continue;
        }
        ASSERT_TRUE(kind) << page->name();
        EXPECT_EQ(kind->extension, page->entry().extension) << page->name();
        std::set<std::string> stored;
        for (const auto& line : kind->lines)
            for (const auto& name : line.cells) {
                EXPECT_TRUE(page->resolve(name)) << page->name() << ": file line names " << name;
                stored.insert(name);
            }
        for (const auto& cell : page->cells()) {
            const bool unstored =
                std::count(page->unstoredCells().begin(), page->unstoredCells().end(), cell->name()) > 0;
            // The two flags must differ. Equal flags mean either that the cell is in both places
            // or that it is in neither, and the message tells which.
            EXPECT_NE(stored.count(cell->name()) > 0, unstored)
                << page->name() << "." << cell->name()
                << (unstored ? " is stored but listed as not stored"
                             : " is neither stored nor listed as not stored");
        }
    }
}

TEST_F(Declarations, EveryReportParameterComesFromThePagesOutputList) {
    for (const auto& page : program.pages()) {
        if (page->entry().layouts.empty())
            continue;
        // Numbers everywhere, so that a report that reads its cells composes.
        for (const auto& cell : page->cells())
            if (cell->kind() == CellKind::Input)
                cell->setText("1");
        program.showPage(page->id());
        // A report that reads a result as a number (the column's λ) needs a calculation first.
        page->run("calc");
        const auto request = page->composeReport();
        ASSERT_TRUE(request) << page->name() << ": " << (ui.errors.empty() ? "" : ui.errors.back());
        const Layout* layout = findLayout(request->report);
        ASSERT_TRUE(layout) << request->report;
        const bool ownLayout = std::any_of(page->entry().layouts.begin(), page->entry().layouts.end(),
                                           [&](auto make) { return make().name == layout->name; });
        EXPECT_TRUE(ownLayout) << page->name() << " composes " << layout->name;

        std::set<std::string> placed, composed;
        for (const auto& line : layout->lines)
            if (!line.parameter.empty())
                placed.insert(line.parameter);
        for (const auto& [name, text] : request->parameters)
            EXPECT_TRUE(composed.insert(name).second) << layout->name << ": " << name << " composed twice";
        EXPECT_EQ(composed, placed) << layout->name;
        ASSERT_TRUE(page->outputs().declared()) << page->name() << " reports without an output list";
        const auto names = page->outputs().parameterNames();
        const std::set<std::string> listed(names.begin(), names.end());
        // Each layout of the page places only the list's parameters, and the list fills none
        // that no layout of the page places.
        std::set<std::string> placedAnywhere;
        for (const auto make : page->entry().layouts) {
            const Layout own = make();
            for (const auto& line : own.lines) {
                if (line.parameter.empty())
                    continue;
                placedAnywhere.insert(line.parameter);
                EXPECT_TRUE(listed.count(line.parameter)) << own.name << " places " << line.parameter
                                                          << ", which " << page->name() << " does not list";
            }
        }
        for (const auto& name : listed)
            EXPECT_TRUE(placedAnywhere.count(name))
                << page->name() << " lists " << name << ", placed nowhere";
    }
}

// A calculation that stops names the cell it stopped at by its caption: an input without one
// would be named by its identifier.
TEST_F(Declarations, EveryInputCarriesACaption) {
    auto check = [](const Form& form) {
        for (const auto& cell : form.cells())
            if (cell->kind() == CellKind::Input || cell->kind() == CellKind::Choice)
                EXPECT_NE(cell->caption(), cell->name()) << form.name() << "." << cell->name();
    };
    for (const auto& page : program.pages())
        check(*page);
    for (const auto& dialog : program.dialogs())
        check(*dialog);
}

// diff, --json and the accessible names name a cell by its caption: every cell a data file
// stores has one of its own, not its identifier (a dialog's cell not its short name either).
TEST_F(Declarations, EveryStoredCellCarriesACaption) {
    for (const auto& page : program.pages()) {
        const FileKind* kind = page->fileKind();
        if (!kind)
            continue;
        for (const auto& line : kind->lines)
            for (const auto& name : line.cells) {
                const Cell* cell = page->resolve(name);
                ASSERT_TRUE(cell) << page->name() << ": " << name;
                const std::string shortName = name.substr(name.rfind('.') + 1);
                EXPECT_NE(cell->caption(), name) << page->name() << "." << name;
                EXPECT_NE(cell->caption(), shortName) << page->name() << "." << name;
            }
    }
}

TEST_F(Declarations, EveryChoiceListNamesACellAndATable) {
    for (const auto& page : program.pages())
        for (const auto& source : page->choiceSources()) {
            EXPECT_TRUE(page->findCell(source.cell)) << page->name() << "." << source.cell;
            EXPECT_NO_THROW(program.table(source.table)) << source.table;
        }
}

// A row's dialog is one the program keeps; its beam number owns one marker and one snow value.
TEST_F(Declarations, EveryPageRowNamesItsDialogAndItsOwnBeamNumber) {
    std::set<int> beams;
    for (const auto& entry : pageTable()) {
        if (*entry.dialog != '\0') {
            const Form* dialog = program.form(entry.dialog);
            EXPECT_TRUE(dialog && !dynamic_cast<const Page*>(dialog))
                << entry.name << " opens " << entry.dialog;
        }
        if (entry.beam == 0)
            continue;
        EXPECT_TRUE(entry.beam >= 1 && entry.beam <= static_cast<int>(program.values().tm.size()))
            << entry.name;
        EXPECT_TRUE(beams.insert(entry.beam).second) << entry.name << " shares beam number " << entry.beam;
        EXPECT_NE(*entry.dialog, '\0') << entry.name << ": a beam page fills its marker from its dialog";
    }
}

// One name serves as the key of the table, of its editor dialog and of the lists it fills, so a
// misspelt entry fails in one of these lookups. The cells an editor empties are given as full
// routes.
TEST_F(Declarations, EveryTableEditorNamesItsTableItsListsAndItsCells) {
    for (const auto& entry : tableEditors()) {
        EXPECT_NO_THROW(program.table(entry.table)) << entry.table;
        EXPECT_TRUE(dynamic_cast<const TableEditor*>(program.form(entry.table))) << entry.table;
        EXPECT_FALSE(program.choiceLists(entry.table).empty()) << entry.table << " fills no list";
        for (const char* name : entry.emptied)
            EXPECT_TRUE(program.findCell(name)) << entry.table << " empties " << name;
    }
}

} // namespace
} // namespace ritora

namespace ritora {
namespace {

// A form that declares one row of each shape, as the dialogs and pages do.
class RowForm : public Form {
public:
    using Form::declareRow;
    // Each row builds its cell names from the prefix, "bendLong" giving "bendLongM", "bendLongZ"
    // and so on; the further texts are the symbols shown until there are results. The last
    // argument of "alphaShear" adds the α cell. The form keeps the rows, and the pointers just
    // refer to them.
    explicit RowForm(Program& program) : Form(program, "rows") {
        bend = &declareRow<BendingRow>("bendLong", "LM", "Lσb", "Lfb");
        defl = &declareRow<DeflectionRow>("deflLong", "Lδ");
        shear = &declareRow<ShearRow>("shear", "Lσs", "Lfs");
        alphaShear = &declareRow<ShearRow>("alphaShear", "Lσs", "Lfs", true);
        slot = &declareRow<DialogSlot>("slot1");
        units = &declareRow<UnitLoadGroup>("units");
        wind = &declareRow<WindBlock>("wind");
    }
    BendingRow* bend;
    DeflectionRow* defl;
    ShearRow* shear;
    ShearRow* alphaShear;
    DialogSlot* slot;
    UnitLoadGroup* units;
    WindBlock* wind;
};

// The order of fileCells is the order in the data file, so moving a cell within a row would shift
// values when existing files are read. That is why whole lists are compared and not just their
// contents.
TEST_F(Declarations, RowShapesGiveTheirFileLinesInOrder) {
    RowForm form(program);
    const struct {
        const char* name;
        const RowBase& row;
        std::vector<std::string> cells;
    } cases[] = {
        {"bending row",
         *form.bend,
         {"bendLongM", "bendLongZ", "bendLongSigma", "bendLongSign", "bendLongAllow", "bendLongVerdict"}},
        {"deflection row",
         *form.defl,
         {"deflLongDelta", "deflLongN", "deflLongSign", "deflLongLimit", "deflLongVerdict"}},
        {"shear row",
         *form.shear,
         {"shearQ", "shearAe", "shearSigma", "shearSign", "shearAllow", "shearVerdict"}},
        {"roof beam shear row with α",
         *form.alphaShear,
         {"alphaShearQ", "alphaShearAlpha", "alphaShearAe", "alphaShearSigma", "alphaShearSign",
          "alphaShearAllow", "alphaShearVerdict"}},
        {"dialog slot",
         *form.slot,
         {"slot1Distance", "slot1Area", "slot1Long", "slot1SnowShort", "slot1SnowLong"}},
        {"unit-load group",
         *form.units,
         {"longRoof", "longPitch", "longBeamCeiling", "longUnit", "snowShortRoof", "snowShortPitch",
          "snowShortBeamCeiling", "snowShortSnow", "snowShortUnit", "snowLongRoof", "snowLongPitch",
          "snowLongBeamCeiling", "snowLongSnow", "snowLongUnit"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.row.fileCells(), c.cells) << c.name;
        for (const auto& name : c.cells)
            EXPECT_TRUE(form.findCell(name)) << c.name << ": " << name;
    }
    const auto wind = form.wind->fileCells();
    ASSERT_EQ(wind.size(), 32u);
    EXPECT_EQ(wind[3], WindBlock::kIndexCell);
    EXPECT_EQ(form.cell("vo").text(), "30");
    EXPECT_EQ(form.cell("addedTerm").text(), "0.2");
    // Two rows of one prefix would share cells: the declaration refuses it.
    EXPECT_THROW(form.declareRow<DeflectionRow>("bendLong", "δ"), std::logic_error);
    // The verdicts of the rows, in declaration order.
    EXPECT_EQ(form.verdictCells(), (std::vector<Cell*>{&form.bend->verdict, &form.defl->verdict,
                                                       &form.shear->verdict, &form.alphaShear->verdict}));
}

TEST_F(Declarations, RowTextsJoinTheCellsAsShown) {
    RowForm form(program);
    // Before any value is set the symbols are joined as they are, and the sign is missing because
    // it is empty until judge has run.
    EXPECT_EQ(form.bend->text(), "LM/Z=LM/Z=LσbN/c㎡LfbN/c㎡→判定");
    form.bend->moment.setText("11303.6");
    form.bend->z.setText("15.2");
    form.bend->stress.setText("743.7");
    form.bend->allowable.setText("1017.5");
    form.bend->judge();
    EXPECT_EQ(form.bend->text(), "LM/Z=11303.6/15.2=743.7N/c㎡≦1017.5N/c㎡→73.1%");
    form.defl->delta.setText("0.41");
    form.defl->limit.setText("1/300");
    // The span of 130 gives the denominator: 130/0.41 = 317.07, shown as 1/317, which is within
    // 1/300. The bending row above is judged by ratio instead, 743.7/1017.5 = 73.1%.
    form.defl->judge(130);
    EXPECT_EQ(form.defl->text(), "δ/Ｌ=1/317≦1/300→OK");
    EXPECT_EQ(form.shear->verdictText(), "N/c㎡LfsN/c㎡→判定");
}

} // namespace
} // namespace ritora
