// The joist page: cells, the spacing and direct-load reactions, the check, sheet, file and report.
#include "members/joists.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"
#include "files/member_file.h"
#include "sheets/sheet.h"

namespace ritora {

namespace {

// Promotes a double so that the expression it starts is evaluated in extended precision.
long double ext(double x) {
    return x;
}

// Long-term allowance factor, kept at full precision.
constexpr long double kLongTerm = 1.1L / 3;

// The computed load rows and the direct inputs swap places when "荷重直接入力" is ticked.
const char* const kComputedLoadCells[] = {"bendG", "bendP", "deflG", "deflP",
                                          "bendS", "deflS", "bendW", "deflW"};
const char* const kDirectLoadCells[] = {"directBend", "directDefl"};

} // namespace

JoistPage::JoistPage(Program& owner) : Page(owner, kIndex, "①根太") {
    // 基本入力
    add(CellKind::Choice, "species");
    fillFrom("species", "jyusyu");
    add(CellKind::Input, "fb");
    add(CellKind::Input, "e");
    add(CellKind::Input, "width");
    add(CellKind::Input, "height");
    add(CellKind::Input, "span");
    add(CellKind::Input, "spacing");
    add(CellKind::Display, "z", "Z");
    add(CellKind::Display, "i", "I");
    Cell& sy = add(CellKind::Radio, "sy");
    sy.setItems({"面材を張る", "その他", "なし"});
    sy.choose(0);

    // 荷重: 長期曲げ用 and 長期たわみ用, each G + P times the spacing factor.
    add(CellKind::Input, "bendG");
    add(CellKind::Input, "bendP");
    add(CellKind::Display, "bendS");
    add(CellKind::Display, "bendW");
    add(CellKind::Input, "deflG");
    add(CellKind::Input, "deflP");
    add(CellKind::Display, "deflS");
    add(CellKind::Display, "deflW");
    add(CellKind::Check, "direct", "荷重直接入力");
    for (const char* name : kDirectLoadCells) {
        Cell& c = add(CellKind::Input, name);
        c.setEnabled(false);
        c.setBackground(colour::silver);
    }

    // 長期曲げ許容応力度　Lfb=1.1/3×Fb×sy
    add(CellKind::Display, "fbCopy", "Fb");
    add(CellKind::Display, "syValue", "sy");
    add(CellKind::Display, "lfb");

    // 長期曲げ: M / Z = Lσb ≦ Lfb → verdict
    add(CellKind::Display, "m", "M");
    add(CellKind::Display, "zCopy", "Z");
    add(CellKind::Display, "sigma", "Lσb");
    add(CellKind::Display, "bendSign");
    add(CellKind::Display, "lfbCopy", "Lfb");
    add(CellKind::Display, "bendVerdict", "判定");

    // 長期たわみ: δ → 1/n ≦ limit → verdict
    add(CellKind::Display, "delta", "δ");
    add(CellKind::Display, "n");
    add(CellKind::Display, "deflSign");
    add(CellKind::Display, "limit");
    add(CellKind::Display, "deflVerdict", "判定");

    add(CellKind::Input, "location");

    cell("species").onChoose = [this] {
        program().lookUp("jyusyu", cell("species").index(), {{3, &cell("fb"), 100}, {5, &cell("e"), 100}});
    };
    cell("spacing").onChange = [this] { spacingChanged(); };
    cell("direct").onChange = [this] { directChanged(); };

    // Recomputes the two load cells from the rows, whether or not the direct loads are ticked.
    addCommand("check", "変更確認", [this] { guarded(program().ui(), [this] { loadsFromRows(); }); });
    addCommand("write", "書込み(&W)", [this] { writeSheet(); });
    addCommand("new", "新規", [this] { reset(); });
    addCommand("calc", "計　算(&C)", [this] { calculate(); });
}

void JoistPage::onCreate() {
    cell("sy").choose(0);
}

void JoistPage::spacingChanged() {
    const std::string& text = cell("spacing").text();
    if (text.empty())
        return;
    // Not guarded: a spacing that is no number gets the platform's conversion message.
    const auto spacing = readNumber(text);
    if (!spacing) {
        program().ui().error("'" + text + "' は有効な浮動小数点数ではありません");
        return;
    }
    m_s = *spacing / 100;
    cell("bendS").setText(showNumber(m_s));
    cell("deflS").setText(showNumber(m_s));
}

void JoistPage::directChanged() {
    const bool direct = cell("direct").checked();
    for (const char* name : kDirectLoadCells) {
        cell(name).setEnabled(direct);
        cell(name).setBackground(direct ? colour::white : colour::silver);
    }
    for (const char* name : kComputedLoadCells) {
        cell(name).setEnabled(!direct);
        cell(name).setBackground(direct ? colour::silver : colour::white);
    }
}

void JoistPage::loadsFromRows() {
    const long double s = m_s;
    show(cell("bendW"), roundHalfUp(finite((ext(num(cell("bendG"))) + num(cell("bendP"))) * s / 100), 2));
    show(cell("deflW"), roundHalfUp(finite((ext(num(cell("deflG"))) + num(cell("deflP"))) * s / 100), 2));
    m_wb = num(cell("bendW"));
    m_wd = num(cell("deflW"));
}

void JoistPage::calculate() {
    guarded(program().ui(), [this] {
        cell("syValue").setText(systemCoefficientText(cell("sy").index()));

        // Expressions in extended precision, every rounded result a double, as the original's.
        const long double b = num(cell("width"));
        const long double h = num(cell("height"));
        m_l = num(cell("span"));
        const long double l = m_l;

        m_z = roundHalfUp(finite(h * h * b / 6), 1);
        show(cell("z"), m_z);
        m_i = roundHalfUp(finite(h * h * h * b / 12), 1);
        show(cell("i"), m_i);

        if (cell("direct").checked()) {
            m_wb = num(cell("directBend"));
            m_wd = num(cell("directDefl"));
        } else {
            loadsFromRows();
        }

        cell("fbCopy").setText(cell("fb").text());
        show(cell("lfb"), roundHalfUp(num(cell("fbCopy")) * kLongTerm * num(cell("syValue")), 1));
        cell("lfbCopy").setText(cell("lfb").text());

        cell("limit").setText(program().grid(1, 1).text());
        cell("zCopy").setText(cell("z").text());

        show(cell("m"), roundHalfUp(finite(l * l * m_wb / 8), 1));
        show(cell("sigma"), roundHalfUp(finite(ext(num(cell("m"))) / m_z), 1));
        ratioVerdict(num(cell("sigma")), num(cell("lfbCopy")), cell("bendSign"), cell("bendVerdict"));

        // Long-term deflection with half of E for creep: 5wL⁴ / (384 × 0.5E × I).
        const long double l4 = l * l * l * l;
        show(cell("delta"), roundHalfUp(finite(5.0L * m_wd * l4 / (192.0L * num(cell("e")) * m_i)), 2));
        deflectionVerdict(m_l, cell("delta"), cell("limit"), cell("n"), cell("deflSign"),
                          cell("deflVerdict"));
    });
}

void JoistPage::reset() {
    for (const char* name : {"width", "height", "span", "spacing", "location"})
        cell(name).setText("");
    cell("sy").choose(0);
    for (const char* name : {"z", "i", "bendS", "deflS", "bendW", "deflW"})
        cell(name).setText("");
    cell("fbCopy").setText("Fb");
    cell("syValue").setText("sy");
    cell("lfb").setText("");
    const std::pair<const char*, const char*> symbols[] = {
        {"m", "M"},      {"zCopy", "Z"}, {"sigma", "Lσb"}, {"lfbCopy", "Lfb"}, {"bendVerdict", "判定"},
        {"delta", "δ"},  {"n", ""},      {"deflSign", ""}, {"limit", ""},      {"deflVerdict", "判定"},
        {"bendSign", ""}};
    for (const auto& [name, text] : symbols)
        cell(name).setText(text);
    for (Cell* v : verdictCells())
        v->setFontColour(colour::blue);
    cell("direct").setChecked(false);
    for (const char* name : kDirectLoadCells)
        cell(name).setText("");
}

std::vector<Cell*> JoistPage::verdictCells() const {
    return {&cell("bendVerdict"), &cell("deflVerdict")};
}

void JoistPage::writeSheet() {
    auto t = [this](const char* name) -> const std::string& { return cell(name).text(); };
    SheetWriter w(program());
    w.line("○根太：" + t("location"));
    w.empty();
    w.line("樹種 " + t("species"));
    w.line("  Fb=" + t("fb") + "N/c㎡、E=" + t("e") + "N/c㎡");
    w.line("  巾" + t("width") + "㎝、高さ" + t("height") + "㎝、長さ" + t("span") + "㎝、ピッチ" +
           t("spacing") + "㎝");
    w.line("  Z=" + t("width") + "×" + t("height") + "^2/6=" + t("z") + "cm3");
    w.line("  I=" + t("width") + "×" + t("height") + "^3/12=" + t("i") + "cm4");
    w.line("  システム係数sy=" + t("syValue"));
    w.empty();
    if (cell("direct").checked()) {
        w.line(" 荷重　長期曲げ用：" + t("directBend") + "N/㎝　長期たわみ用：" + t("directDefl") + "N/㎝");
    } else {
        w.line(" 荷重");
        w.line("・長期曲げ用：(" + t("bendG") + "+" + t("bendP") + ")×" + t("bendS") + "/100=" + t("bendW") +
               "N/㎝");
        w.line("・長期たわみ用：(" + t("deflG") + "+" + t("deflP") + ")×" + t("deflS") +
               "/100=" + t("deflW") + "N/㎝");
    }
    w.empty();
    w.line("長期曲げ許容応力度 Lfb=1.1/3×" + t("fbCopy") + "×" + t("syValue") + "=" + t("lfb") + "N/c㎡");
    w.empty();
    w.line("・長期曲げ M=" + showNumber(m_wb) + "×" + t("span") + "^2/8=" + t("m") + "Ncm");
    w.line("   M/Z=" + t("m") + "/" + t("zCopy") + "=" + t("sigma") + "N/c㎡" + t("bendSign") + t("lfbCopy") +
           "N/c㎡→" + t("bendVerdict"));
    w.empty();
    w.line("・長期たわみ δ=5×" + showNumber(m_wd) + "×" + t("span") + "^4/(384×0.5×" + t("e") + "×" + t("i") +
           ")=" + t("delta") + "㎝");
    w.line("   δ/Ｌ=1/" + t("n") + t("deflSign") + t("limit") + "→" + t("deflVerdict"));
}

const FileKind* JoistPage::fileKind() const {
    static const FileKind kind = [] {
        FileKind k{"nda", "ネダ", {}};
        addTexts(k, {"species", "fb", "e", "width", "height", "span", "spacing", "z", "i"});
        addIndex(k, "sy");
        addTexts(k, {"bendG", "bendP", "bendS", "bendW", "deflG", "deflP", "deflS", "deflW"});
        addTexts(k, {"fbCopy", "syValue", "lfb"});
        addTexts(k, {"m", "zCopy", "sigma", "bendSign", "lfbCopy", "bendVerdict"});
        addTexts(k, {"delta", "n", "deflSign", "limit", "deflVerdict"});
        addTexts(k, {"location"});
        addColours(k, {"bendVerdict", "deflVerdict"});
        addFlag(k, "direct");
        addTexts(k, {"directBend", "directDefl"});
        return k;
    }();
    return &kind;
}

std::optional<ReportRequest> JoistPage::composeReport() {
    auto t = [this](const char* name) -> const std::string& { return cell(name).text(); };
    program().textPane().appendLine("");
    const bool direct = cell("direct").checked();
    ReportRequest r{"report2", {}};
    auto p = [&r](const char* name, std::string text) { r.parameters.emplace_back(name, std::move(text)); };
    p("ob1", "○根太：" + t("location"));
    p("ob2", "樹種 " + t("species"));
    p("ob15", "L=" + t("span") + "cm");
    p("ob3", "Fb=" + t("fb") + "N/c㎡、E=" + t("e") + "N/c㎡");
    p("ob16", "@=" + t("spacing") + "cm");
    p("ob4", "巾" + t("width") + "㎝、高さ" + t("height") + "㎝、長さ" + t("span") + "㎝、ピッチ" +
                 t("spacing") + "㎝");
    p("ob5", "Z=" + t("width") + "×" + t("height") + "^2/6=" + t("z") + "cm3");
    p("ob17", "d=" + t("height") + "cm");
    p("ob6", "I=" + t("width") + "×" + t("height") + "^3/12=" + t("i") + "cm4");
    p("ob7", "システム係数sy=" + t("syValue"));
    p("ob18", "b=" + t("width") + "cm");
    if (direct) {
        p("ob8", "・長期曲げ用：" + t("directBend") + "N/㎝");
        p("ob9", "・長期たわみ用：" + t("directDefl") + "N/㎝");
    } else {
        p("ob8", "・長期曲げ用：(" + t("bendG") + "+" + t("bendP") + ")×" + t("bendS") +
                     "/100=" + t("bendW") + "N/㎝");
        p("ob9", "・長期たわみ用：(" + t("deflG") + "+" + t("deflP") + ")×" + t("deflS") +
                     "/100=" + t("deflW") + "N/㎝");
    }
    p("ob10", "長期曲げ許容応力度 Lfb=1.1/3×" + t("fbCopy") + "×" + t("syValue") + "=" + t("lfb") + "N/c㎡");
    p("ob11", "長期曲げ M=" + showNumber(m_wb) + "×" + t("span") + "^2/8=" + t("m") + "Ncm");
    p("ob12", "M/Z=" + t("m") + "/" + t("zCopy") + "=" + t("sigma") + "N/c㎡" + t("bendSign") + t("lfbCopy") +
                  "N/c㎡→" + t("bendVerdict"));
    p("ob13", "・長期たわみ δ=5×" + showNumber(m_wd) + "×" + t("span") + "^4/(384×0.5×" + t("e") + "×" +
                  t("i") + ")=" + t("delta") + "㎝");
    p("ob14", "δ/Ｌ=1/" + t("n") + t("deflSign") + t("limit") + "→" + t("deflVerdict"));
    return r;
}

} // namespace ritora
