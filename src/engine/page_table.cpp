// The one list of tab pages, in tab order: identity, caption, data file kind, report layouts,
// factory, figure, dialog and beam number of each page, and the list of dialogs the program
// keeps. It sits above every page it lists. A new page is its own files and one row here.
#include "app/page.h"
#include "figures/drawing.h"
#include "loads/basic_data.h"
#include "loads/table_editors.h"
#include "members/columns.h"
#include "members/eaves.h"
#include "members/eaves_girders.h"
#include "members/floor_beams.h"
#include "members/joists.h"
#include "members/purlins.h"
#include "members/rafters.h"
#include "members/roof_beams.h"
#include "members/small_beams.h"
#include "members/wind.h"
#include "report/layout.h"

namespace ritora {

namespace {

// A page whose checks are not part of the program yet: its caption and an empty body.
class StandInPage : public Page {
public:
    // It takes the same arguments as the real pages, so the Chart and Top rows can go through
    // make() like the others. A page that gains content replaces this class in its row.
    StandInPage(Program& program, const PageEntry& entry) : Page(program, entry) { holds(); }
};

// Each instantiation is a plain function that a row can name directly in .make. A page class
// therefore needs a constructor taking the program and its own table entry, and nothing is built
// until the function is called.
template <typename P> std::unique_ptr<Page> make(Program& program, const PageEntry& entry) {
    return std::make_unique<P>(program, entry);
}

// This serves dialogs that need only the program. A TableEditor also needs to know which table it
// edits, so those rows use tableEditor() instead.
template <typename D> std::unique_ptr<Form> makeDialog(Program& program) {
    return std::make_unique<D>(program);
}

// One of the shared-design table editors, by its table.
std::function<std::unique_ptr<Form>(Program&)> tableEditor(std::string_view table) {
    // The lookup happens while the dialog table is being built, but the editor is created only
    // when the returned function is called. That function holds a reference to the list element,
    // not a copy, so the list from tableEditors() must outlive it.
    for (const auto& entry : tableEditors())
        if (entry.table == table)
            return [&entry](Program& program) { return std::make_unique<TableEditor>(program, entry); };
    // A misspelt table name thus surfaces at the first call of dialogTable(), not when the user
    // opens that dialog. The exception leaves the static table uninitialised, so the next call
    // tries to build it again.
    throw std::logic_error("no table editor " + std::string(table));
}

} // namespace

// The first string is the name a page's .dialog refers to, as "kaze" does. In the editor rows it
// is written twice, as the dialog's name and as the table to look up, and the two must agree.
// LimitEditor and WindDialog are classes of their own and come from makeDialog().
const std::vector<DialogEntry>& dialogTable() {
    // The list is built on the first call and then lives until the program ends, so callers may
    // keep references to its entries.
    static const std::vector<DialogEntry> table = {
        {"yane", tableEditor("yane")},     // 屋根材編集
        {"yuhari", tableEditor("yuhari")}, // 梁桁編集
        {"ten", tableEditor("ten")},       // 天井材編集
        {"yuka", tableEditor("yuka")},     // 床材編集
        {"kabe", tableEditor("kabe")},     // 壁材編集
        {"jyusyu", tableEditor("jyusyu")}, // 樹種編集
        {"tawa", makeDialog<LimitEditor>}, // たわみ制限編集
        {"seki", tableEditor("seki")},     // 積載荷重編集
        {"dodai", tableEditor("dodai")},   // 土台樹種編集
        {"kaze", makeDialog<WindDialog>},  // 風圧力計算
        {"kana", tableEditor("kana")},     // 接合金物短期許容耐力
    };
    return table;
}

// Fields a row leaves out keep the defaults of PageEntry, as figure, dialog and beam do for
// BasicData. Designated initialisers must follow the order in which PageEntry declares its
// members. Columns and Eaves name the same dialog, "kaze", which tells them apart by page identity
// when it opens and when its results are accepted. Rafters is the one page with two report
// layouts.
const std::vector<PageEntry>& pageTable() {
    // make() receives an entry by reference. Because this vector is static and const, its entries
    // neither move nor change after the first call.
    static const std::vector<PageEntry> table = {
        {.id = PageId::BasicData,
         .name = "basic",
         .caption = "基本データ",
         .extension = "khn",
         .fileDescription = "キホン",
         .layouts = {report1Layout},
         .make = make<BasicDataPage>},
        {.id = PageId::Joists,
         .name = "joists",
         .caption = "①根太",
         .extension = "nda",
         .fileDescription = "ネダ",
         .layouts = {report2Layout},
         .make = make<JoistPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::joistsFigure},
        {.id = PageId::Rafters,
         .name = "rafters",
         .caption = "②垂木",
         .extension = "tru",
         .fileDescription = "タルキ",
         .layouts = {report3Layout, report11Layout},
         .make = make<RafterPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::raftersFigure},
        {.id = PageId::Purlins,
         .name = "purlins",
         .caption = "③もや・棟木",
         .extension = "moy",
         .fileDescription = "モヤ",
         .layouts = {report4Layout},
         .make = make<PurlinPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::purlinsFigure},
        {.id = PageId::SmallBeams,
         .name = "smallBeams",
         .caption = "④床の小梁",
         .extension = "kbr",
         .fileDescription = "コバリ",
         .layouts = {report5Layout},
         .make = make<SmallBeamPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::smallBeamsFigure},
        {.id = PageId::RoofBeams,
         .name = "roofBeams",
         .caption = "⑤小屋梁",
         .extension = "khr",
         .fileDescription = "コヤハリ",
         .layouts = {report6Layout},
         .make = make<RoofBeamPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::roofBeamsFigure,
         .dialog = "kobaka",
         .beam = 1},
        {.id = PageId::EavesGirders,
         .name = "eavesGirders",
         .caption = "⑥軒桁",
         .extension = "nkt",
         .fileDescription = "ノキケタ",
         .layouts = {report7Layout},
         .make = make<EavesGirderPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::eavesGirdersFigure,
         .dialog = "nokika",
         .beam = 2},
        {.id = PageId::FloorBeams,
         .name = "floorBeams",
         .caption = "⑦床梁・胴差",
         .extension = "yhr",
         .fileDescription = "ユカハリ",
         .layouts = {report8Layout},
         .make = make<FloorBeamPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::floorBeamsFigure,
         .dialog = "yukaka",
         .beam = 3},
        {.id = PageId::Columns,
         .name = "columns",
         .caption = "柱",
         .extension = "hsr",
         .fileDescription = "ハシラ",
         .layouts = {report9Layout},
         .make = make<ColumnPage>,
         .figure = PageFigure::Small,
         .figureDrawing = figure::columnsFigure,
         .dialog = "kaze"},
        {.id = PageId::Eaves,
         .name = "eaves",
         .caption = "軒、けらば",
         .extension = "nok",
         .fileDescription = "ノキ",
         .layouts = {report10Layout},
         .make = make<EavesPage>,
         .figure = PageFigure::Large,
         .figureDrawing = figure::eavesFigure,
         .dialog = "kaze"},
        {.id = PageId::Chart,
         .name = "chart",
         .caption = "",
         .extension = "",
         .fileDescription = "",
         .layouts = {},
         .make = make<StandInPage>},
        {.id = PageId::Top,
         .name = "top",
         .caption = "Top",
         .extension = "",
         .fileDescription = "",
         .layouts = {},
         .make = make<StandInPage>},
    };
    return table;
}

} // namespace ritora
