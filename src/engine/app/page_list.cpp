// The one list of tab pages, in tab order: identity, caption, data file kind, report layouts
// and the factory of each page. A new page is its own files and one row here.
#include "app/page.h"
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
    StandInPage(Program& program, const PageEntry& entry) : Page(program, entry) { holds(); }
};

template <typename P> std::unique_ptr<Page> make(Program& program, const PageEntry& entry) {
    return std::make_unique<P>(program, entry);
}

template <typename D> std::unique_ptr<Form> makeDialog(Program& program) {
    return std::make_unique<D>(program);
}

// One of the shared-design table editors, by its table.
std::function<std::unique_ptr<Form>(Program&)> tableEditor(std::string_view table) {
    for (const auto& entry : tableEditors())
        if (entry.table == table)
            return [&entry](Program& program) { return std::make_unique<TableEditor>(program, entry); };
    throw std::logic_error("no table editor " + std::string(table));
}

} // namespace

const std::vector<DialogEntry>& dialogTable() {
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

const std::vector<PageEntry>& pageTable() {
    static const std::vector<PageEntry> table = {
        {PageId::BasicData, "basic", "基本データ", "khn", "キホン", {report1Layout}, make<BasicDataPage>},
        {PageId::Joists, "joists", "①根太", "nda", "ネダ", {report2Layout}, make<JoistPage>},
        {PageId::Rafters,
         "rafters",
         "②垂木",
         "tru",
         "タルキ",
         {report3Layout, report11Layout},
         make<RafterPage>},
        {PageId::Purlins, "purlins", "③もや・棟木", "moy", "モヤ", {report4Layout}, make<PurlinPage>},
        {PageId::SmallBeams,
         "smallBeams",
         "④床の小梁",
         "kbr",
         "コバリ",
         {report5Layout},
         make<SmallBeamPage>},
        {PageId::RoofBeams, "roofBeams", "⑤小屋梁", "khr", "コヤハリ", {report6Layout}, make<RoofBeamPage>},
        {PageId::EavesGirders,
         "eavesGirders",
         "⑥軒桁",
         "nkt",
         "ノキケタ",
         {report7Layout},
         make<EavesGirderPage>},
        {PageId::FloorBeams,
         "floorBeams",
         "⑦床梁・胴差",
         "yhr",
         "ユカハリ",
         {report8Layout},
         make<FloorBeamPage>},
        {PageId::Columns, "columns", "柱", "hsr", "ハシラ", {report9Layout}, make<ColumnPage>},
        {PageId::Eaves, "eaves", "軒、けらば", "nok", "ノキ", {report10Layout}, make<EavesPage>},
        {PageId::Chart, "chart", "", "", "", {}, make<StandInPage>},
        {PageId::Top, "top", "Top", "", "", {}, make<StandInPage>},
    };
    return table;
}

} // namespace ritora
