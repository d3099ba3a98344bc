// The eaves and verge page: cells, reactions, the uplift check of the overhang, sheet, file and
// report.
#include "members/eaves.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/screen_layout.h"
#include "app/user_interface.h"
#include "files/member_file.h"
#include "files/text_file.h"
#include "loads/ref_table.h"
#include "members/uniform.h"
#include "members/wind.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace ritora {

namespace {

// Checks a rafter's overhang against wind uplift. Sizes, pitch and pressures become the line loads
// w1 and w2, and these become a bending stress and three joint forces, each judged against its
// allowance. The constructor sets up cells, reactions, screen, sheet, report and file. Change
// handlers keep the cosine and ＠ as working values, while check() reads the inputs, stores w1, w2,
// Z and the overhang in members, and then runs judgeOverhang and judgeJoints, which depend on
// those members. The sheet and report texts are put together from the shown cells and from the
// same members.
const char* const kDirectCells[] = {"directOmega", "directW1", "directW2"};

// The inputs in the page's own words.
const std::pair<const char*, const char*> kInputCaptions[] = {
    {"pitchCopy", "ω 屋根勾配"},
    {"sOmega", "ω 負担巾"},
    {"omega", "ω"},
    {"sW1", "ω1 負担巾"},
    {"omega1", "ω1"},
    {"omega1Copy", "w1 ω1"},
    {"omegaCopyW1", "w1 ω"},
    {"w1", "荷重 w1"},
    {"sW2", "ω2 負担巾"},
    {"omega2", "ω2"},
    {"omega2Copy", "w2 ω2"},
    {"omegaCopyW2", "w2 ω"},
    {"w2", "荷重 w2"},
    {"sfb", "短期許容曲げ応力度 sfb"},
    {"species", "樹種"},
    {"fb", "Fb"},
    {"e", "E"},
    {"pitch", "屋根勾配"},
    {"width", "巾"},
    {"height", "高さ"},
    {"overhang", "軒の出"},
    {"spacing", "＠"},
    {"l1", "軒桁から次の母屋距離"},
    {"l2", "次の母屋距離"},
    {"strutSpacing", "束間隔"},
    {"roofWeight", "屋根重量"},
    {"w1Pressure", "風圧力ω1"},
    {"w2Pressure", "風圧力ω2"},
    {"location", "場所"},
    {"directOmega", "ω 直接入力"},
    {"directW1", "w1 直接入力"},
    {"directW2", "w2 直接入力"},
};

// Disabled while the loads are typed directly.
const char* const kComputedCells[] = {
    "roofWeight", "w1Pressure", "w2Pressure", "pitchCopy",   "sOmega", "sW1",        "sW2",         "omega",
    "omega1",     "omega2",     "omega1Copy", "omegaCopyW1", "w1",     "omega2Copy", "omegaCopyW2", "w2"};

// The joints ②, ③, ④: prefix and the hardware line chosen when the page shows an empty list.
struct JointNames {
    // Start of the joint's cell and command names: "girderJoint" gives girderJointR,
    // girderJointCapacity and girderJointEditor.
    const char* prefix;
    int defaultLine;
    // Goes in front of the caption of each of the joint's cells, see JointRow::titled, and labels
    // its line on the screen.
    const char* title;
};
// The order matters: judgeJoints takes entry 0 as the girder, 1 as the purlin and 2 as the strut,
// and declareOutputTexts pairs the same indexes with r1Text, r2Text and r3Text. Reordering the
// entries would put forces on the wrong joint.
const JointNames kJoints[] = {{"girderJoint", 1, "②垂木-軒桁接合部"},
                              {"purlinJoint", 1, "③垂木-母屋接合部"},
                              {"strutJoint", 0, "④母屋-束接合部"}};

// What the eaves page shows where: the basic inputs, the three uplift load rows with their
// direct loads, the short-term bending allowance, the bending line and the joint lines.
screen::Layout eavesLayout(const Form& page) {
    using namespace screen;
    constexpr int kInputChars = 6;
    constexpr int kLoadChars = 5;
    // The computed loads run to "0.455" and "-12.34": narrower than the inputs, so that the
    // three rows fit the tab.
    constexpr int kShownChars = 4;
    constexpr Colour kEditorFace = colour::yellow;
    constexpr Colour kWindFace = colour::orange;

    std::vector<std::vector<Item>> basic{
        {caption("species"), cell("species", 16).at(1, 4), command("figure").at(5)}};
    // Values of four digits and a decimal: the group and the side panel fit the tab side by side.
    const std::pair<const char*, const char*> quantities[] = {
        {"fb", "N/c㎡"},  {"e", "N/c㎡"},         {"pitch", "°"},    {"width", "cm"},
        {"height", "cm"}, {"overhang", "cm"},     {"spacing", "㎝"}, {"l1", "㎝"},
        {"l2", "㎝"},     {"strutSpacing", "㎝"}, {"z", "㎝³"}};
    int index = 0;
    // Two quantities share a row, each taking three columns for caption, cell and unit. "width"
    // has index 3, so it joins the row that "pitch" began and takes columns 3, 4 and 5. The
    // eleventh entry, z, stands alone on the last row.
    for (const auto& [name, unit] : quantities) {
        if (index % 2 == 0)
            basic.emplace_back();
        const int column = (index % 2) * 3;
        const std::string n = name;
        // The section modulus is a result: its caption reads as a formula.
        basic.back().push_back((n == "z" ? text(" " + page.cell(n).caption() + "=") : caption(n)).at(column));
        basic.back().push_back(cell(n, n == "e" ? 0 : kInputChars).at(column + 1));
        basic.back().push_back(text(unit).at(column + 2));
        ++index;
    }

    // Pressures of four digits and a decimal (N/㎡).
    const std::string pressure = "1234.5";
    // Row 0 is ω, rows 1 and 2 are the ω1 and ω2 lines, and row 3 holds the check command and the
    // direct switch. The loops below address the rows by these numbers.
    std::vector<std::vector<Item>> loads(4);
    loads[0] = {pieces({text("ω=("), cell("roofWeight", kLoadChars), text("×cos"),
                        cell("pitchCopy").fitting("26.57"), text("°)×"), cell("sOmega", kShownChars),
                        text("/100 ="), cell("omega", kShownChars), text("N/cm")},
                       "eavesOmega")
                    .at(0, 8)};
    // The dialog's panel leads the ω1 row, whose pressure it fills; the ω1 and ω2 rows in one
    // table, so that each piece of the w2 line stands under the same piece of the w1 line.
    loads[1] = {command("wind").faced(kWindFace)};
    // The cell names are built from the row digit, so "1" gives w1Pressure, sW1, omega1,
    // omega1Copy, omegaCopyW1 and w1. Both lines start at column 1 because the wind command leads
    // row 1.
    for (const char* row : {"1", "2"}) {
        const std::string k = row;
        auto& l = loads[static_cast<std::size_t>(k == "1" ? 1 : 2)];
        // One caption: the unit of ω1 and the head of its sum.
        l.push_back(text("ω" + k + "=").at(1));
        l.insert(l.end(),
                 {cell("w" + k + "Pressure").fitting(pressure), text("×"), cell("sW" + k, kShownChars),
                  text("/100="), cell("omega" + k, kShownChars), text("N/cm     w" + k + "="),
                  cell("omega" + k + "Copy", kShownChars), text("-"), cell("omegaCopyW" + k, kShownChars),
                  text("="), cell("w" + k, kShownChars), text("N/cm")});
    }
    // Entry k of kDirectCells belongs on load row k, so directOmega stands on the ω row and
    // directW1 and directW2 on theirs. The shared column 14 lines the three up under one another.
    for (std::size_t k = 0; k < std::size(kDirectCells); ++k)
        loads[k].push_back(cell(kDirectCells[k], kLoadChars).at(14));
    loads[3] = {pieces({command("check"), cell("direct")}, "eavesDirect").at(0, 15)};

    // The hardware editor's panel stands above each list, on a line of its own.
    std::vector<std::vector<Item>> joints{{text("N").at(1), text("N").at(4)}};
    // Each pass puts the editor command on the row left open by the pass before, at column 3 above
    // the hardware list, then adds the joint's own row and opens a new one. The first pass uses
    // the heading row with the two "N" units.
    for (const auto& joint : kJoints) {
        const std::string p = joint.prefix;
        joints.back().push_back(command(p + "Editor").faced(kEditorFace).at(3));
        joints.push_back({text(page.rowNamed(p).caption), cell(p + "R", 7),
                          cell(p + "Sign", 2).aligned(Align::Centre), cell(p + "Hardware", 12),
                          cell(p + "Capacity", 6), text("→"), cell(p + "Verdict", 6)});
        joints.emplace_back();
    }
    // The last pass leaves an open row that no further joint fills.
    joints.pop_back();

    return {column({beside({group("基本入力", {table("eavesBasic", std::move(basic))}).stretched(),
                            side({"write", "new", "calc"})}),
                    group("荷重", {table("eavesLoads", std::move(loads))}),
                    line({text("短期許容曲げ応力度   sfb=2/3×"), cell("fbCopy", 6), text("="), cell("sfb", 6),
                          text("N/c㎡")}),
                    rowLine("bend"), table("eavesJoints", std::move(joints))})
                .open(),
            {}};
}

// Serves the handlers that run outside the calculation's guard, so they must report unreadable
// text themselves. The message quotes the text as it was typed.
void conversionError(Program& program, const std::string& text) {
    program.ui().error("'" + text + "' は有効な浮動小数点数ではありません");
}

} // namespace

// The members are references to cells added to the form, so the row must not outlive it. Capacity
// is an input cell: choosing hardware fills it, but a value can also be typed.
JointRow::JointRow(Form& form, const std::string& p)
    : force(add(form, CellKind::Display, p + "R", "Ｒ")), sign(add(form, CellKind::Display, p + "Sign")),
      hardware(add(form, CellKind::Choice, p + "Hardware")),
      capacity(add(form, CellKind::Input, p + "Capacity")),
      verdict(add(form, CellKind::Display, p + "Verdict", "判定")) {
    addVerdict(form, verdict);
}

// Stores the title first, since the cell captions are built from it: "②垂木-軒桁接合部" makes the
// capacity cell "②垂木-軒桁接合部 耐力". It returns the row itself, so the constructor can take its address
// straight from the chained call.
JointRow& JointRow::titled(std::string title) {
    caption = std::move(title);
    for (const auto& [cell, words] : {std::pair<Cell*, const char*>{&force, "Ｒ"},
                                      {&sign, "≦"},
                                      {&hardware, "金物"},
                                      {&capacity, "耐力"},
                                      {&verdict, "判定"}})
        cell->setCaption(caption + " " + words);
    return *this;
}

std::vector<std::string> JointRow::fileCells() const {
    return {force.name(), sign.name(), hardware.name(), capacity.name(), verdict.name()};
}

std::string JointRow::text() const {
    return sign.text() + capacity.text() + "N(" + hardware.text() + ")→" + verdict.text();
}

// The order of the steps counts. Cells and rows are added before captions, reactions and commands
// refer to them by name or through m_joints.
EavesPage::EavesPage(Program& program, const PageEntry& entry) : Page(program, entry) {
    holds(m_spacing, m_cos, m_z, m_w1, m_w2, m_a, m_r2);
    // 基本入力
    add(CellKind::Choice, "species");
    fillFrom("species", "jyusyu");
    for (const char* name :
         {"fb", "e", "pitch", "width", "height", "overhang", "spacing", "l1", "l2", "strutSpacing"})
        add(CellKind::Input, name);
    add(CellKind::Display, "z").setCaption("Z");

    // 荷重: the roof weight and the pitch take their names from the push of the basic data.
    add(CellKind::Input, "roofWeight");
    add(CellKind::Display, "pitchCopy");
    add(CellKind::Display, "sOmega");
    add(CellKind::Display, "omega");
    for (const char* row : {"1", "2"}) {
        const std::string r = row;
        add(CellKind::Input, "w" + r + "Pressure");
        add(CellKind::Display, "sW" + r);
        add(CellKind::Display, "omega" + r);
        add(CellKind::Display, "omega" + r + "Copy");
        add(CellKind::Display, "omegaCopyW" + r);
        add(CellKind::Display, "w" + r);
    }
    add(CellKind::Display, "fbCopy", "Fb");
    add(CellKind::Display, "sfb");

    // check() finds this row again under the name "bend", and the text builders read its cells
    // under the same prefix, such as bendM and bendSigma. Renaming it means changing them all.
    declareRow<BendingRow>("bend", "M", "", "sfb").titled("①垂木曲げ");
    for (int k = 0; k < 3; ++k) {
        // Keeps a plain pointer to the declared row, which the hardware reactions, onShow,
        // judgeJoints and the output texts use later.
        m_joints[k] = &declareRow<JointRow>(kJoints[k].prefix).titled(kJoints[k].title);
        fillFrom(m_joints[k]->hardware.name(), "kana");
    }

    add(CellKind::Input, "location");
    add(CellKind::Check, "direct", "荷重直接入力");
    for (const char* name : kDirectCells)
        add(CellKind::Input, name);
    // Runs after all the add calls above, because the captions are set on cells looked up by name.
    for (const auto& [name, caption] : kInputCaptions)
        cell(name).setCaption(caption);
    m_spacing.keptFrom(cell("spacing"));

    // pitchCopy is listed with pitch because the pitch change is what fills it. Keeping one
    // without the other would leave the printed formulas with a cosine that does not match the
    // input.
    keepOnNew({"species", "fb", "e", "pitch", "pitchCopy", "roofWeight", "w1Pressure", "w2Pressure",
               "girderJointHardware", "girderJointCapacity", "purlinJointHardware", "purlinJointCapacity",
               "strutJointHardware", "strutJointCapacity"});

    uniform::followSpecies(*this, {{3, "fb"}, {5, "e"}});
    for (JointRow* joint : m_joints)
        joint->hardware.onChoose = [this, joint] {
            this->program().lookUp("kana", joint->hardware.index(), {{1, &joint->capacity, 1000}});
        };
    cell("pitch").onChange = [this] { pitchChanged(); };
    cell("spacing").onChange = [this] { spacingChanged(); };
    // Switches between the two ways of giving the loads. check() asks the same "direct" cell which
    // set to read, so a new load cell belongs in one of these two lists as well.
    uniform::followDirectLoads(*this, "direct", {std::begin(kDirectCells), std::end(kDirectCells)},
                               {std::begin(kComputedCells), std::end(kComputedCells)});

    addCommand("wind", "風圧力ω", [this] {
        // The cast is to a reference, so a form of another type throws std::bad_cast instead of
        // giving a null pointer. The page passes its own id so that the dialog knows where it was
        // opened from.
        dynamic_cast<WindDialog&>(*this->program().form(this->entry().dialog)).openFrom(this->id());
    });
    for (const auto& joint : kJoints)
        addCommand(std::string(joint.prefix) + "Editor", "金物",
                   [this] { this->program().showDialog("kana"); });
    // Refreshes the loads without judging anything; the verdicts change in check().
    addCommand("check", "変更確認", [this] { recomputeLoads(); });
    addSheet([this] { writeOutputs(); });
    addCommand("new", "新規", [this] { this->program().newPage(*this); });
    addCalculation("計　算(&C)", [this] { return guarded(this->program().ui(), [this] { check(); }); });

    declareOutputTexts();
    declareScreen([this] { return eavesLayout(*this); });

    // Results are declared beside the inputs, so a saved page holds its shown loads, forces and
    // verdicts as well. The direct loads are listed whether or not the switch is on.
    declareFile([this](FileKind& k) {
        addTexts(k, {"species", "fb", "e", "pitch"});
        addTexts(k, {"width", "height", "overhang", "spacing", "l1", "l2", "strutSpacing"});
        addTexts(k, {"z"});
        addTexts(k, {"roofWeight", "pitchCopy", "sOmega", "omega"});
        addTexts(k, {"w1Pressure", "sW1", "omega1", "omega1Copy", "omegaCopyW1", "w1"});
        addTexts(k, {"w2Pressure", "sW2", "omega2", "omega2Copy", "omegaCopyW2", "w2"});
        addTexts(k, {"fbCopy", "sfb"});
        addRow(k, *row<BendingRow>("bend"));
        for (const JointRow* joint : m_joints)
            addRow(k, *joint);
        addTexts(k, {"location"});
        addFlag(k, "direct");
        for (const char* name : kDirectCells)
            addTexts(k, {name});
        addWindBlock(k);
        addColours(k, verdictCells());
    });
}

// Reloads the hardware table each time the page is shown, after going back to the start folder. If
// the file cannot be read, the error is shown and the default hardware lines are not chosen.
void EavesPage::onShow() {
    program().returnToStartFolder();
    RefTable& kana = program().table("kana");
    try {
        kana.load(program().startFolder());
    } catch (const FileError& e) {
        program().ui().error(e.what());
        return;
    }
    // The lists keep the names they were filled with; only the lookup takes the file as it is.
    for (int k = 0; k < 3; ++k) {
        Cell& hardware = m_joints[k]->hardware;
        // A joint that already has hardware keeps it, so showing the page again does not undo a
        // choice.
        if (hardware.text().empty())
            hardware.choose(kJoints[k].defaultLine);
    }
}

// The copy takes the new text even when it is no number. The loads are not worked out again here:
// ω picks up the new cosine when recomputeLoads or check runs.
void EavesPage::pitchChanged() {
    cell("pitchCopy").setText(text("pitch"));
    // Not guarded: the conversion message, and the stored cos θ stays.
    const auto theta = readNumber(text("pitch"));
    if (!theta) {
        conversionError(program(), text("pitch"));
        return;
    }
    m_cos = stored(cosDegrees(ext(*theta)));
}

double EavesPage::spacingInUse() const {
    // With no ＠ read since start the check runs on 0 and stops at the strut joint, which
    // divides by it; a ＠ that did not read after one that did must not judge with the old one.
    if (!m_spacing.read() && m_spacing.value() == 0)
        return 0;
    return m_spacing.use();
}

// An emptied cell changes nothing, so the stored ＠ stays. Text that is no number marks the stored
// value as spoiled, which keeps the loads from being worked out with the earlier spacing.
void EavesPage::spacingChanged() {
    const std::string& t = text("spacing");
    if (t.empty())
        return;
    const auto value = readNumber(t);
    if (!value) {
        m_spacing.spoil();
        conversionError(program(), t);
        return;
    }
    m_spacing.set(*value);
    // The strips are in metres: a ＠ of 45.5 cm shows 0.455 in all three cells. They are written
    // here and nowhere else in the page's calculations.
    for (const char* name : {"sOmega", "sW1", "sW2"})
        show(cell(name), ext(m_spacing.value()) / 100);
}

// ω, ω1 and ω2 from the pressures and the stored ＠ and cos θ, each half-up to 2 decimals.
void EavesPage::showLoads() {
    const double spacing = spacingInUse();
    // The divisor 10000 takes N/㎡ times cm to N/cm. A roof weight of 500, a cosine of 0.8 and a ＠
    // of 45 give 500×0.8×45/10000 = 1.80.
    show(cell("omega"),
         roundHalfUp(stored(finite(ext(num(cell("roofWeight"))) * m_cos * spacing / 10000)), 2));
    // The cosine is left out here, as wind pressure acts square to the slope. A pressure of 1234.5
    // and a ＠ of 45.5 give 5.617, shown as 5.62; the printed formula reads 1234.5×0.455/100, which
    // is the same sum.
    show(cell("omega1"), roundHalfUp(stored(finite(ext(num(cell("w1Pressure"))) * spacing / 10000)), 2));
    show(cell("omega2"), roundHalfUp(stored(finite(ext(num(cell("w2Pressure"))) * spacing / 10000)), 2));
}

// Must follow showLoads, whose results it copies. ω goes into two cells because it is subtracted
// in both the w1 and the w2 line.
void EavesPage::copyLoads() {
    cell("omega1Copy").setText(text("omega1"));
    cell("omegaCopyW1").setText(text("omega"));
    cell("omega2Copy").setText(text("omega2"));
    cell("omegaCopyW2").setText(text("omega"));
}

// Works through the loads as step 3 of check() does, but does not ask for the direct switch and
// leaves sfb and the verdicts alone. If a text fails to read, cells written before it keep their
// new values.
void EavesPage::recomputeLoads() {
    // Not guarded: the first text that is no number gets the conversion message.
    try {
        showLoads();
        copyLoads();
        cell("fbCopy").setText(text("fb"));
        // Subtracts the rounded texts on the screen, so the line adds up as printed: 5.62 - 1.80 =
        // 3.82. copyLoads must have run, or the copies would be those of an earlier calculation.
        m_w1 = stored(ext(num(cell("omega1Copy"))) - num(cell("omegaCopyW1")));
        show(cell("w1"), m_w1);
        m_w2 = stored(ext(num(cell("omega2Copy"))) - num(cell("omegaCopyW2")));
        show(cell("w2"), m_w2);
    } catch (const CalcFault& fault) {
        const std::string what = fault.what();
        // This has to match the wording of the fault exactly. What follows it is the offending
        // text, which conversionError quotes; any other fault gets the general message with its
        // detail.
        const std::string prefix = "not a number: ";
        if (what.starts_with(prefix))
            conversionError(program(), what.substr(prefix.size()));
        else
            program().ui().message(std::string(kNotFilled) + "\n" + fault.detail()); // ＠ did not read
    }
}

// The sizes and spans, read once before any cell is written.
struct EavesPage::CheckInputs {
    long double b = 0;  // 巾
    long double h = 0;  // 高さ
    long double l1 = 0; // 軒桁から次の母屋距離
    // No next span, or no overhang, is a verge or an eave of its own: zero is none.
    long double l2 = 0;
    long double strut = 0; // 束間隔
};

// The steps build on one another: the section and the loads must be ready before the overhang is
// judged, and the joints use the loads, the cosine and the overhang. It runs inside guarded, so a
// fault thrown by a step ends the check there.
void EavesPage::check() {
    // 1. Inputs.
    CheckInputs in;
    in.b = positive(cell("width"));
    in.h = positive(cell("height"));
    in.l1 = positive(cell("l1"));
    // Taken afresh from the pitch text, since pitchChanged keeps the former cosine when a text
    // does not read.
    m_cos = stored(cosDegrees(ext(num(cell("pitch")))));
    in.l2 = notNegative(cell("l2"));
    in.strut = positive(cell("strutSpacing"));
    m_a = notNegative(cell("overhang"));
    m_spacing.usePositive();

    // 2. Section.
    BendingRow& bend = *row<BendingRow>("bend");
    // The rounded Z is the one the stress divides by, so the printed M/Z can be followed by hand.
    // A width of 4.5 and a height of 10.5 give 4.5×10.5×10.5/6 = 82.69, kept as 82.7.
    m_z = roundHalfUp(stored(finite(in.b * in.h * in.h / 6)), 1);
    show(cell("z"), m_z);
    bend.z.setText(text("z"));

    // 3. Uplift loads w1, w2.
    if (direct()) {
        // The typed values go straight into the members. The cells w1 and w2 are not written on
        // this path, which is why the formula texts print m_w1 and m_w2 instead of those cells.
        m_w1 = num(cell("directW1"));
        m_w2 = num(cell("directW2"));
    } else {
        showLoads();
        // Uses ω1 and ω as shown with two decimals, not the unrounded products, so the result
        // agrees with the printed subtraction. It is negative when the roof weight outweighs the
        // uplift.
        m_w1 = stored(ext(num(cell("omega1"))) - num(cell("omega")));
        show(cell("w1"), m_w1);
        m_w2 = stored(ext(num(cell("omega2"))) - num(cell("omega")));
        show(cell("w2"), m_w2);
        copyLoads();
    }

    // 4. Allowable bending stress.
    cell("fbCopy").setText(text("fb"));
    // Reads fbCopy, so the copy above must come first. An Fb of 2000 gives 2000×2/3 = 1333.3.
    show(cell("sfb"), roundHalfUp(stored(finite(ext(num(cell("fbCopy"))) * 2 / 3)), 1));
    bend.allowable.setText(text("sfb"));

    // 5. Bending of the overhang.
    judgeOverhang(bend);

    // 6. Pull-out of the joints.
    judgeJoints(in);
}

void EavesPage::judgeOverhang(BendingRow& bend) {
    // The overhang a is measured level, so the length along the slope is a/c and a cantilever's
    // wL²/2 becomes a²×w1/(2c²). With a = 60, w1 = 3.2 and c = 0.8 that is 11520/1.28 = 9000.
    const long double a = m_a;
    const long double c = m_cos;
    // A negative moment (roof weight above the uplift) is cut toward zero, then shown positive.
    const double m = std::fabs(roundHalfUp(stored(finite(a * a * m_w1 / (2 * c * c))), 1));
    show(bend.moment, m);
    // Divides the rounded moment by the rounded Z: 9000/82.7 = 108.8. The verdict then reads the
    // stress and the allowance back from their cells, so it judges the figures that are shown.
    show(bend.stress, roundHalfUp(stored(finite(ext(m) / m_z)), 1));
    ratioVerdict(num(bend.stress), num(bend.allowable), bend.sign, bend.verdict);
}

void EavesPage::judgeJoints(const CheckInputs& in) {
    const long double a = m_a;
    const long double c = m_cos;
    const long double l1 = in.l1;
    JointRow& girder = *m_joints[0];
    // Three parts: the overhang's moment shared over the first span, half the load on that span,
    // and the whole load on the overhang. With a = 60, w1 = 3.2, w2 = 2, c = 0.8 and l1 = 90 they
    // are 80 + 112.5 + 240 = 432.5. l1 divides here, so it is read as positive.
    const long double r1 = a * a * m_w1 / (2 * c * l1) + l1 * m_w2 / (2 * c) + a * m_w1 / c;
    show(girder.force, roundHalfUp(stored(finite(r1)), 1));
    stressVerdict(num(girder.force), num(girder.capacity), girder.sign, girder.verdict);

    JointRow& purlin = *m_joints[1];
    // Half the load of the span on either side. With w2 = 2, c = 0.8 and both spans 90 it is 112.5
    // + 112.5 = 225; a next span of 0 leaves 112.5.
    m_r2 = roundHalfUp(stored(finite(m_w2 * l1 / (2 * c) + m_w2 * in.l2 / (2 * c))), 1);
    show(purlin.force, m_r2);
    stressVerdict(num(purlin.force), num(purlin.capacity), purlin.sign, purlin.verdict);

    // The strut carries the rafters over its whole spacing, a part of one included.
    JointRow& strutJoint = *m_joints[2];
    // Starts from the rounded purlin force, as r3Text prints it. A force of 225, a strut spacing
    // of 180 and a ＠ of 45 give 225×4 = 900. A ＠ of 0 would make the quotient infinite, hence the
    // finite test.
    show(strutJoint.force, roundHalfUp(stored(finite(ext(m_r2) * in.strut / spacingInUse())), 1));
    stressVerdict(num(strutJoint.force), num(strutJoint.capacity), strutJoint.sign, strutJoint.verdict);
}

std::string EavesPage::strengthText() const {
    return "Fb=" + text("fb") + "N/c㎡、E=" + text("e") + "N/c㎡、勾配" + text("pitch") + "°";
}

std::string EavesPage::sizeText() const {
    return "巾" + text("width") + "㎝、高さ" + text("height") + "㎝、軒の出" + text("overhang") +
           "㎝、ピッチ" + text("spacing") + "㎝";
}

std::string EavesPage::spanText() const {
    return "軒桁から次の母屋距離" + text("l1") + "㎝、次の母屋距離" + text("l2") + "㎝、束間隔" +
           text("strutSpacing") + "㎝";
}

std::string EavesPage::zText() const {
    return "Z=" + text("width") + "×" + text("height") + "^2/6=" + text("z") + "cm3";
}

std::string EavesPage::omegaText() const {
    return "・ω=" + text("roofWeight") + "×cos" + text("pitchCopy") + "°×" + text("sOmega") +
           "/100=" + text("omega") + "N/cm";
}

// Prints the cells as they stand, without working anything out again. The sheet and report use
// this line when the loads are not typed directly.
std::string EavesPage::omega1Text() const {
    return "・ω1=" + text("w1Pressure") + "×" + text("sW1") + "/100=" + text("omega1") +
           "N/cm　w1=" + text("omega1Copy") + "-" + text("omegaCopyW1") + "=" + text("w1") + "N/cm";
}

std::string EavesPage::omega2Text() const {
    return "・ω2=" + text("w2Pressure") + "×" + text("sW2") + "/100=" + text("omega2") +
           "N/cm　w2=" + text("omega2Copy") + "-" + text("omegaCopyW2") + "=" + text("w2") + "N/cm";
}

std::string EavesPage::sfbText() const {
    return "短期曲げ許容応力度 sfb=2/3×" + text("fbCopy") + "=" + text("sfb") + "N/c㎡";
}

// Load and overhang come from the members check() used, so the formula is also right for directly
// typed loads, while the cosine is printed as the pitch text.
std::string EavesPage::momentText() const {
    return "M=" + showNumber(m_w1) + "×" + showNumber(m_a) + "^2/{2×(cos" + text("pitchCopy") +
           "°)^2}=" + text("bendM") + "Ncm";
}

std::string EavesPage::stressText() const {
    return "M/Z=" + text("bendM") + "/" + text("bendZ") + "=" + text("bendSigma") + "N/c㎡" +
           text("bendSign") + text("bendAllow") + "N/c㎡→" + text("bendVerdict");
}

// The same three parts as in judgeJoints, printed in another order: span load, overhang load, then
// the overhang's moment.
std::string EavesPage::r1Text() const {
    const std::string cosText = "cos" + text("pitchCopy") + "°";
    const std::string w1 = showNumber(m_w1);
    return "Ｒ=" + showNumber(m_w2) + "×" + text("l1") + "/(2×" + cosText + ")+" + w1 + "×" +
           text("overhang") + "/" + cosText + "+" + w1 + "×" + text("overhang") + "^2/(2×" + cosText + "×" +
           text("l1") + ")=" + m_joints[0]->force.text() + "N";
}

std::string EavesPage::r2Text() const {
    const std::string cosText = "cos" + text("pitchCopy") + "°";
    const std::string w2 = showNumber(m_w2);
    return "Ｒ=" + w2 + "×" + text("l1") + "/(2×" + cosText + ")+" + w2 + "×" + text("l2") + "/(2×" +
           cosText + ")=" + m_joints[1]->force.text() + "N";
}

std::string EavesPage::r3Text() const {
    return "Ｒ=" + m_joints[1]->force.text() + "×" + text("strutSpacing") + "/" + text("spacing") + "=" +
           m_joints[2]->force.text() + "N";
}

// k picks the caption and the cell together, so the two arrays must stay parallel. It is not
// range-checked; callers pass 0 to 2.
std::string EavesPage::directText(int k) const {
    static const char* const kCaptions[] = {"ω：", "ω1：", "ω2："};
    static const char* const kCells[] = {"directOmega", "directW1", "directW2"};
    return kCaptions[k] + text(kCells[k]) + "N/cm";
}

void EavesPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        // Both conditions ask the switch when they are called, not when the outputs are declared.
        // They are opposites, so just one of the two load blocks applies at a time.
        const auto fromDirect = [this] { return direct(); };
        const auto fromRows = [this] { return !direct(); };
        o.both("oj1", [this] { return "○軒、けらば：" + text("location"); });
        o.empty();
        o.both("oj2", [this] { return captioned("species", " "); });
        o.both("oj3", [this] { return strengthText(); }).indented("  ");
        o.both("oj4", [this] { return sizeText(); }).indented("  ");
        o.both("oj5", [this] { return spanText(); }).indented("  ");
        o.both("oj6", [this] { return zText(); }).indented("  ");
        o.empty();
        // Direct loads share one sheet line; the report gives each its own.
        o.sheet([this] {
             return " 荷重 " + directText(0) + "　" + directText(1) + "　" + directText(2);
         }).when(fromDirect);
        // Takes the names oj7 to oj9, which the formula lines below also use. The opposite
        // conditions keep the two from meeting.
        for (int k = 0; k < 3; ++k)
            o.report("oj" + std::to_string(7 + k), [this, k] { return directText(k); }).when(fromDirect);
        o.sheet(" 荷重").when(fromRows);
        o.both("oj7", [this] { return omegaText(); }).when(fromRows);
        o.both("oj8", [this] { return omega1Text(); }).when(fromRows);
        o.both("oj9", [this] { return omega2Text(); }).when(fromRows);
        o.empty();
        o.both("oj10", [this] { return sfbText(); });
        o.empty();
        o.sheet("①垂木断面の検討");
        o.both("oj11", [this] { return momentText(); }).indented("　");
        o.both("oj12", [this] { return stressText(); }).indented("　　");
        const char* const heads[] = {"②垂木-軒桁接合部 引抜力", "③垂木-母屋接合部 引抜力",
                                     "④母屋-束接合部 引抜力"};
        for (std::size_t j = 0; j < 3; ++j) {
            o.empty();
            o.sheet(heads[j]);
            // Each joint takes two names: 13+2j for the formula and 14+2j for the verdict line, so
            // the strut joint (j = 2) has oj17 and oj18. j is captured by value because the texts
            // are built after the loop has ended.
            o.both("oj" + std::to_string(13 + 2 * j), [this, j] {
                 return j == 0 ? r1Text() : j == 1 ? r2Text() : r3Text();
             }).indented("　");
            o.both("oj" + std::to_string(14 + 2 * j), [this, j] {
                 return m_joints[j]->text();
             }).indented("　　");
        }
    });
}

std::optional<ReportRequest> EavesPage::composeReport() {
    return composeOutputs("report10");
}

} // namespace ritora
