// The basic-data page's cells, its choice lookups, the calculation and the pitch conversion.
#include "loads/basic_data.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/screen_layout.h"
#include "files/member_file.h"

#include <cmath>

namespace ritora::screen {

namespace {

// Widths in characters: names show their start (the drop-down shows them whole), weights,
// the purlin term ("100"), the pitch conversion ("4.5", "24.2") and the snow cells.
constexpr int kNameChars = 14;
constexpr int kUseChars = 13;
constexpr int kWeightChars = 6;
constexpr int kPurlinChars = 3;
constexpr int kSlopeChars = 4;
constexpr int kSnowChars = 5;
// The table editors' buttons; the others are as wide as their captions.
constexpr int kEditorChars = 4;

// The hint is attached only when one is given; the wall, live-load and species editors pass none.
Item editor(const char* name, const char* hint = "") {
    Item button = command(name, kEditorChars);
    return *hint ? button.hinted(hint) : button;
}

// The roof: ( finish + もや ) × 1/cos θ = term, + beams, + ceiling = total; the pitch
// conversion; the floor: floor 1 + floor 2 = subtotal, + beams + ceiling = total; the walls.
Block deadLoads() {
    Block roof =
        table("roof", {{editor("roofEditor", "屋根材編集"), text("("), cell("roofName", kNameChars),
                        cell("roofWeight", kWeightChars),
                        pieces({text("+ もや"), cell("purlin", kPurlinChars), text(")"), text("×1/cos"),
                                cell("roofPitch", kSnowChars), text("°="), cell("roofTerm", kWeightChars)},
                               "roofTerm")},
                       {editor("roofBeamEditor", "梁桁編集"), text("+"), cell("roofBeamName", kNameChars),
                        cell("roofBeamWeight", kWeightChars)},
                       {editor("roofCeilingEditor", "天井材編集"), text("+"),
                        cell("roofCeilingName", kNameChars), cell("roofCeilingWeight", kWeightChars),
                        pieces({text("="), cell("roofTotal", kWeightChars), text("N/㎡")}, "roofTotal")}});
    // Rise per 10 into degrees; the result also becomes the roof pitch.
    Block convert =
        group("角度変換", {line({text("屋根勾配："), cell("slopeRise", kSlopeChars), text("/10 ="),
                                 cell("slopeAngle", kSlopeChars), text("°"), command("convert", 5)})});
    // Kept in a vector of its own because the wall lines are appended to the same table below,
    // which puts their columns under those of the floor.
    std::vector<std::vector<Item>> floorLines{
        {editor("floorEditor", "床材編集"), cell("floor1Name", kNameChars).at(2),
         cell("floor1Weight", kWeightChars)},
        {text("+").at(1), cell("floor2Name", kNameChars), cell("floor2Weight", kWeightChars), text("="),
         cell("floorSubtotal", kWeightChars)},
        {editor("floorBeamEditor", "梁桁編集"), text("+"), cell("floorBeamName", kNameChars),
         cell("floorBeamWeight", kWeightChars)},
        {editor("floorCeilingEditor", "天井材編集"), text("+"), cell("floorCeilingName", kNameChars),
         cell("floorCeilingWeight", kWeightChars), text("="), cell("floorTotal", kWeightChars),
         text("N/㎡")}};
    // The second text is the start of a cell name: "wallOuter" leads to wallOuterName and
    // wallOuterWeight, so it must agree with the names the constructor adds.
    const std::pair<const char*, const char*> walls[] = {
        {"外", "wallOuter"}, {"軸", "wallFrame"}, {"内", "wallInner"}};
    for (const auto& [title, wall] : walls) {
        const std::string w = wall;
        // The four floor lines are in place before the first wall, so 外 finds a size of 4 and gets
        // the editor button, while 軸 and 内 find 5 and 6. A floor line added or removed above means
        // changing that 4 as well.
        std::vector<Item> l;
        if (floorLines.size() == 4)
            l.push_back(editor("wallEditor"));
        l.insert(l.end(),
                 {text(title).at(1), cell(w + "Name", kNameChars), cell(w + "Weight", kWeightChars)});
        floorLines.push_back(std::move(l));
    }
    return group("固定荷重Ｇ", {roof, convert, table("floor", std::move(floorLines))}).open();
}

Block liveLoads() {
    // The choice and its editor share the first line; the three live loads that the choice fills
    // follow, labelled with their cells' own captions.
    std::vector<std::vector<Item>> lines{{cell("useName", kUseChars), editor("liveEditor")}};
    for (const char* c : {"liveJoist", "liveBeam", "liveDefl"})
        lines.push_back({caption(c), cell(c, kWeightChars)});
    return group("積載荷重Ｐ", {table("live", std::move(lines))});
}

Block snowLoads() {
    return group(
        "積雪荷重Ｓ",
        {table("snow", {{caption("snowPitch", "="), cell("snowPitch", kSnowChars), text("°")},
                        {caption("snowDepth"), cell("snowDepth", kSnowChars), text("㎝")},
                        {text("μb=").hinted("屋根形状係数"), cell("mub", kSnowChars).hinted("屋根形状係数")},
                        {text("w="), cell("snowWeight", kSnowChars), text("N/㎡")}}),
         group("単位重量",
               {table("unit", {{caption("unitGeneral", "："), cell("unitGeneral", kWeightChars)},
                               {caption("unitHeavy", "："), cell("unitHeavy", kWeightChars)}})})});
}

// The fixButton cell is listed as not shown because it has no place of its own in the layout: the
// fix command takes it as its face.
Layout basicDataLayout() {
    return Layout{
        .root =
            column(
                {beside({deadLoads(), column({liveLoads(), snowLoads()}).open().named("sideLoads")})
                     .named("loads"),
                 line({command("calc"), command("fix").withFace("fixButton"), command("clear"),
                       command("write"), command("speciesEditor", 7)}),
                 group("たわみ制限",
                       {table("limits", {{limits().at(0, 1, 2),
                                          text("長期では、クリープを考慮してヤング係数を50％にしています。")
                                              .wrapped()
                                              .risen(Rise::Top)},
                                         {command("limitEditor", 6).at(1).risen(Rise::Bottom)}})})})
                .open(),
        .notShown = {"fixButton"}};
}

} // namespace

} // namespace ritora::screen

namespace ritora {

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// A choice list, its table and the weight or live-load inputs its chosen line fills.
struct ChoiceList {
    const char* cell;
    const char* table;
    // Pairs of a field number in the chosen table line and the name of the cell that receives it.
    // Two lists may share a table, as floor1Name and floor2Name do, and still fill different
    // cells.
    std::vector<std::pair<int, const char*>> targets;
};

// The list is static because the constructor's handlers keep references to its entries and use
// them long after the constructor has returned. For useName, one choice fills three cells: field 1
// goes to liveJoist, 2 to liveBeam and 3 to liveDefl.
const std::vector<ChoiceList>& choiceLists() {
    static const std::vector<ChoiceList> all = {
        {"roofName", "yane", {{1, "roofWeight"}}},
        {"roofBeamName", "yuhari", {{1, "roofBeamWeight"}}},
        {"roofCeilingName", "ten", {{1, "roofCeilingWeight"}}},
        {"floor1Name", "yuka", {{1, "floor1Weight"}}},
        {"floor2Name", "yuka", {{1, "floor2Weight"}}},
        {"floorBeamName", "yuhari", {{1, "floorBeamWeight"}}},
        {"floorCeilingName", "ten", {{1, "floorCeilingWeight"}}},
        {"wallOuterName", "kabe", {{1, "wallOuterWeight"}}},
        {"wallFrameName", "kabe", {{1, "wallFrameWeight"}}},
        {"wallInnerName", "kabe", {{1, "wallInnerWeight"}}},
        {"useName", "seki", {{1, "liveJoist"}, {2, "liveBeam"}, {3, "liveDefl"}}},
    };
    return all;
}

// Cells that follow every change of the roof pitch.
const char* const kPitchFollowers[] = {"rafters.pitch", "purlins.pitch", "roofBeams.pitch",
                                       "eavesGirders.pitch", "floorBeams.pitch"};
// The species lists the start empties.
const char* const kSpeciesLists[] = {"joists.species",     "rafters.species",   "purlins.species",
                                     "smallBeams.species", "roofBeams.species", "eavesGirders.species"};

} // namespace

// The cells are added first, since the handlers, the file and the screen declared after them refer
// to cells by name. A renamed cell has to be renamed in the layout, the choice lists, the file
// declaration and the calculation too; they are joined by text alone, so the compiler does not
// notice a mismatch.
BasicDataPage::BasicDataPage(Program& program, const PageEntry& entry) : Page(program, entry) {
    holds(m_restoring);
    // Roof block.
    // The captions say each cell in words: the page lays the blocks out as formulas of signs.
    add(CellKind::Choice, "roofName").setCaption("屋根材");
    add(CellKind::Input, "roofWeight").setCaption("屋根材の重量");
    // emptyPage puts the same "50" back, so the two places have to change together.
    add(CellKind::Input, "purlin", "50").setCaption("もや");
    add(CellKind::Input, "roofPitch").setCaption("屋根勾配");
    add(CellKind::Display, "roofTerm").setCaption("勾配を考えた屋根材ともやの重量");
    add(CellKind::Choice, "roofBeamName").setCaption("屋根の梁桁");
    add(CellKind::Input, "roofBeamWeight").setCaption("屋根の梁桁の重量");
    add(CellKind::Choice, "roofCeilingName").setCaption("屋根の天井材");
    add(CellKind::Input, "roofCeilingWeight").setCaption("屋根の天井材の重量");
    add(CellKind::Display, "roofTotal").setCaption("屋根の固定荷重");
    // Pitch conversion box: rise per 10 and the angle.
    add(CellKind::Input, "slopeRise").setCaption("屋根勾配(10に対する高さ)");
    add(CellKind::Display, "slopeAngle").setCaption("屋根勾配の角度");
    // Floor block.
    add(CellKind::Choice, "floor1Name").setCaption("床材1");
    add(CellKind::Input, "floor1Weight").setCaption("床材1の重量");
    add(CellKind::Choice, "floor2Name").setCaption("床材2");
    add(CellKind::Input, "floor2Weight").setCaption("床材2の重量");
    add(CellKind::Display, "floorSubtotal").setCaption("床材の重量の計");
    add(CellKind::Choice, "floorBeamName").setCaption("床の梁桁");
    add(CellKind::Input, "floorBeamWeight").setCaption("床の梁桁の重量");
    add(CellKind::Choice, "floorCeilingName").setCaption("床下の天井材");
    add(CellKind::Input, "floorCeilingWeight").setCaption("床下の天井材の重量");
    add(CellKind::Display, "floorTotal").setCaption("床の固定荷重");
    // Walls "外", "軸", "内".
    add(CellKind::Choice, "wallOuterName").setCaption("外壁");
    add(CellKind::Input, "wallOuterWeight").setCaption("外壁の重量");
    add(CellKind::Choice, "wallFrameName").setCaption("軸組");
    add(CellKind::Input, "wallFrameWeight").setCaption("軸組の重量");
    add(CellKind::Choice, "wallInnerName").setCaption("内壁");
    add(CellKind::Input, "wallInnerWeight").setCaption("内壁の重量");
    // Live loads: joists and small beams, beams and girders, deflection.
    add(CellKind::Choice, "useName").setCaption("室の用途");
    add(CellKind::Input, "liveJoist").setCaption("根太、床の小梁用");
    add(CellKind::Input, "liveBeam").setCaption("床の大梁胴差用");
    add(CellKind::Input, "liveDefl").setCaption("たわみ検討用");
    // Snow group.
    add(CellKind::Input, "snowPitch").setCaption("屋根勾配θ");
    add(CellKind::Input, "snowDepth").setCaption("垂直積雪量");
    add(CellKind::Display, "mub").setCaption("屋根形状係数 μb");
    add(CellKind::Display, "snowWeight").setCaption("積雪荷重 w");
    // This cell only shows the number: calculate() multiplies by a 20 of its own for depths below
    // 100. A new unit weight has to be entered in both places.
    add(CellKind::Display, "unitGeneral", "20").setCaption("一般");
    // Used by calculate() from a depth of 100 up. emptyPage repeats the "30".
    add(CellKind::Input, "unitHeavy", "30").setCaption("多雪");
    // The fix button's face tells whether the page still matches the fixed data.
    add(CellKind::Display, "fixButton", "ﾃﾞｰﾀ固定").setBackground(colour::buttonFace);

    // Wires each choice list to its table. A change of the text only resets the fix button, while
    // a choice from the list also fills the weights.
    for (const auto& source : choiceLists()) {
        Cell& list = cell(source.cell);
        fillFrom(source.cell, source.table);
        // m_restoring is up while onCreate or writeLists rewrites the lists; without the test,
        // such a rewrite would reset the fix button as though the user had edited the page.
        list.onChange = [this] {
            if (!m_restoring)
                resetFixButton();
        };
        // Both captured references stay valid after the loop: list is a cell of this page and
        // source an entry of the static list. A loop variable held by value would not do, as it
        // ends with its turn.
        list.onChoose = [this, &list, &source] {
            std::vector<FieldTarget> targets;
            for (const auto& [field, name] : source.targets)
                targets.push_back({field, &cell(name), 1, true});
            // The line is found by the list's index, not by the name shown, so two lines of the
            // same name stay distinct. The button is reset afterwards without asking m_restoring.
            this->program().lookUp(source.table, list.index(), targets);
            resetFixButton();
        };
    }
    // One handler serves typing, convertPitch() and the setText calls of this page, so the copies
    // of the pitch follow whichever way it changes.
    cell("roofPitch").onChange = [this] { onRoofPitchChanged(); };

    addCalculation("計　算(&C)", [this] { return calculate(); });
    addCommand("convert", "変換", [this] { convertPitch(); });
    addCommand("fix", "ﾃﾞｰﾀ固定", [this] { fix(); });
    addCommand("clear", "ﾃﾞｰﾀｸﾘｱ", [this] { clear(); });
    // A text that stops the sheet ends it with the calculation's message.
    addSheet([this] { guarded(this->program().ui(), [this] { writeOutputs(); }); });
    // The table editors' buttons: the roof's and the floor's beams and ceilings share one each.
    const struct {
        const char* command;
        const char* caption;
        const char* editor;
    } editors[] = {
        {"roofEditor", "屋根", "yane"},
        {"roofBeamEditor", "梁桁", "yuhari"},
        {"roofCeilingEditor", "天井", "ten"},
        {"floorEditor", "床", "yuka"},
        {"floorBeamEditor", "梁桁", "yuhari"},
        {"floorCeilingEditor", "天井", "ten"},
        {"wallEditor", "壁", "kabe"},
        {"liveEditor", "編集", "seki"},
        {"speciesEditor", "樹種編集", "jyusyu"},
        {"limitEditor", "変　更", "tawa"},
    };
    // The editor name is copied into the handler as a pointer to a literal. Capturing e by
    // reference would leave the handler pointing into the local array, which is gone once the
    // constructor ends.
    for (const auto& e : editors)
        addCommand(e.command, e.caption, [this, editor = e.editor] { this->program().showDialog(editor); });

    // The unit weight of general areas is fixed; the fix button's face is the window's state.
    notStored({"unitGeneral", "fixButton"});
    declareOutputTexts();
    declareScreen(screen::basicDataLayout);

    declareFile([](FileKind& k) {
        addTexts(k, {"roofName", "roofWeight", "purlin", "roofPitch", "roofTerm"});
        addTexts(k, {"roofBeamName", "roofBeamWeight", "roofCeilingName", "roofCeilingWeight", "roofTotal"});
        addTexts(k, {"slopeRise", "slopeAngle"});
        addTexts(k, {"floor1Name", "floor1Weight", "floor2Name", "floor2Weight", "floorSubtotal"});
        addTexts(
            k, {"floorBeamName", "floorBeamWeight", "floorCeilingName", "floorCeilingWeight", "floorTotal"});
        addTexts(k, {"wallOuterName", "wallOuterWeight", "wallFrameName", "wallFrameWeight", "wallInnerName",
                     "wallInnerWeight"});
        addTexts(k, {"useName", "liveJoist", "liveBeam", "liveDefl"});
        addTexts(k, {"snowPitch", "snowDepth", "mub", "snowWeight", "unitHeavy"});
        addTexts(k, {"window.jobName"});
        // The deflection-limit grid column by column.
        for (int column = 1; column <= 3; ++column)
            for (int row = 1; row <= 7; ++row)
                addTexts(k, {"grid.r" + std::to_string(row) + "c" + std::to_string(column)});
    });
}

// The flag is up while the page is emptied, so that clearing the choice names does not count as an
// edit and leaves the fix button alone.
void BasicDataPage::onCreate() {
    m_restoring = true;
    emptyPage();
    m_restoring = false;
    // These cells are named with their page's prefix and looked up through the program; one that
    // is not found is passed over.
    for (const char* name : kSpeciesLists)
        if (Cell* species = program().findCell(name))
            species->setText("");
}

void BasicDataPage::emptyPage() {
    // The weights and live loads are emptied through the same targets that a choice fills, so a
    // list added to choiceLists() is covered here without another change.
    for (const auto& source : choiceLists()) {
        cell(source.cell).setText("");
        for (const auto& [field, name] : source.targets)
            cell(name).setText("");
    }
    // The roof pitch's own reaction puts "0" back and copies it; the snow pitch is emptied after.
    for (const char* name : {"roofPitch", "roofTerm", "roofTotal", "floorSubtotal", "floorTotal", "snowPitch",
                             "snowDepth", "mub", "snowWeight", "slopeRise", "slopeAngle"})
        cell(name).setText("");
    // These two return to their starting texts instead of being emptied: value() stops the
    // calculation on an empty cell, and purlin is read in each run.
    cell("purlin").setText("50");
    cell("unitHeavy").setText("30");
}

// Reads a cell as a number or ends the calculation with a CalcFault that carries the message, the
// cell's caption and the reason. The calculations on this page call it inside guarded().
double BasicDataPage::value(const char* name) const {
    const std::string& t = cell(name).text();
    if (const auto v = readNumber(t))
        return *v;
    // Text made up of blanks and tabs counts as Empty, just like no text at all; something like
    // "abc" is NotNumber.
    throw CalcFault("'" + t + "' は有効な浮動小数点数ではありません", cell(name).caption(),
                    t.find_first_not_of(" \t") == std::string::npos ? StopReason::Empty
                                                                    : StopReason::NotNumber);
}

// Runs write with the lists' change reaction held back. The flag is a plain on and off, not a
// count, so an inner call would already lower it for the rest of the outer one.
void BasicDataPage::writeLists(const std::function<void()>& write) {
    m_restoring = true;
    write();
    m_restoring = false;
}

void BasicDataPage::resetFixButton() {
    cell("fixButton").setBackground(colour::buttonFace);
}

// The pitch is passed on as text and not checked here; one that is no number is reported when
// calculate() reads it. The return after setText matters: the inner run has already copied the
// "0", so the outer one has nothing left to do.
void BasicDataPage::onRoofPitchChanged() {
    Cell& pitch = cell("roofPitch");
    if (pitch.text().empty()) {
        pitch.setText("0"); // runs this reaction again, which copies the "0"
        return;
    }
    // The snow pitch can still be edited on its own afterwards, but the next change of the roof
    // pitch overwrites it.
    cell("snowPitch").setText(pitch.text());
    for (const char* name : kPitchFollowers)
        if (Cell* c = program().findCell(name))
            c->setText(pitch.text());
}

// Works down the page: roof, floor, snow, then the values handed on. Results go into their cells
// first and are read back from there by later steps, so the order of the statements matters and
// the totals agree with the numbers on the screen.
bool BasicDataPage::calculate() {
    return guarded(program().ui(), [this] {
        program().values().tm = {};
        if (text("roofPitch").empty())
            cell("roofPitch").setText("0");
        // An empty depth counts as 0, which gives a snow weight of 0 instead of stopping the
        // calculation in value().
        if (text("snowDepth").empty())
            cell("snowDepth").setText("0");

        const long double c = cosDegrees(ext(value("roofPitch")));
        const long double roofTerm = ext(value("roofWeight")) + value("purlin");
        // Dividing by the cosine turns weight per area of slope into weight per area of plan. A
        // finish of 100 with purlins of 50 at 60° gives 150 / 0.5 = 300 before rounding.
        show(cell("roofTerm"), snowRoundUp(stored(finite(roofTerm * 1 / c))));
        // roofTerm is read back from its cell, so the total adds the rounded number just shown.
        // This line therefore has to follow the one that shows it.
        show(cell("roofTotal"),
             ext(value("roofTerm")) + value("roofBeamWeight") + value("roofCeilingWeight"));
        show(cell("floorSubtotal"), ext(value("floor1Weight")) + value("floor2Weight"));
        // As with the roof, the subtotal comes from the cell filled just above. The wall weights
        // do not enter this total.
        show(cell("floorTotal"),
             ext(value("floorSubtotal")) + value("floorBeamWeight") + value("floorCeilingWeight"));

        // The shape factor is the square root of cos(1.5β), and 0 above 60°. At 30° that is the
        // root of cos 45° = 0.7071, about 0.8409, shown as 0.841; a flat roof gives 1. The snow
        // pitch is used here, not the roof pitch, since the two may differ.
        const long double beta = value("snowPitch");
        if (beta > 60)
            cell("mub").setText("0");
        else {
            // Up to ±60° the cosine is not negative; at exactly 60° rounding leaves it a hair below
            // zero, and its root would stop the calculation instead of giving μb 0.
            long double c = cosDegrees(1.5L * beta);
            // Only the range up to ±60° is corrected. At −80° the cosine is −0.5, a true negative
            // and no rounding error, and it is left as it is.
            if (std::fabs(beta) <= 60 && c < 0)
                c = 0;
            show(cell("mub"), roundHalfUp(stored(finite(std::sqrt(c))), 3));
        }
        const long double depth = value("snowDepth");
        // The unit weight changes at exactly 100: a depth of 99 gives 99 × 20 = 1980, and 100 with
        // the starting 30 gives 3000. unitHeavy is read only in the deep case, so an empty one
        // does not stop a calculation with less snow.
        show(cell("snowWeight"), depth >= 100 ? depth * value("unitHeavy") : depth * 20);
        // Has to wait until mub and snowWeight are shown, because it reads both from their cells;
        // push() comes after it so that the new snow loads are in place.
        computeSnowLoads();
        push(false);
    });
}

void BasicDataPage::computeSnowLoads() {
    auto& v = program().values();
    // Uses the factor as shown, rounded to three places: 0.841 × 3000 = 2523.
    const long double s = ext(value("mub")) * value("snowWeight");
    v.e3 = snowRoundUp(stored(s));
    // From a depth of 100 this is 0.7 of the same product, 1766.1 before rounding for 2523. Below
    // that it is set to 0, so a value from an earlier, deeper calculation does not stay behind.
    v.e4 = value("snowDepth") >= 100 ? snowRoundUp(stored(0.7L * s)) : 0;
}

// Turns a rise per 10 into degrees and makes the result the roof pitch. It does not start a
// calculation, so the results on the page stay as they were until calculate() runs.
void BasicDataPage::convertPitch() {
    guarded(
        program().ui(),
        [this] {
            const long double p = value("slopeRise");
            // A rise of 4.5 gives atan(0.45), about 24.23°, shown as 24.2.
            show(cell("slopeAngle"), roundHalfUp(stored(std::atan(p / 10) * 180 / kPi), 1));
            // The rounded text is taken over, so later calculations use 24.2 and not the exact
            // angle. Setting it runs onRoofPitchChanged(), which passes it on to the snow pitch
            // and the other pages.
            cell("roofPitch").setText(text("slopeAngle"));
        },
        "勾配を入力してください");
}

} // namespace ritora
