// The basic-data sheet in the text pane and the texts of its A4 report.
#include "loads/basic_data.h"

#include "app/program.h"
#include "app/rules.h"
#include "app/user_interface.h"

namespace ritora {

namespace {

// Both indents start with three full-width spaces, and the second adds a half-width blank, so
// swapping them shifts a line by that blank.
constexpr const char* kIndent = "　　　";
constexpr const char* kIndentSpace = "　　　 ";

// The boundary itself counts as heavy: a depth of 99.9 takes the general-region wording, 100 the
// heavy-snow one. Both snow lines ask here, so they name the same region for the same depth.
bool heavySnow(long double depth) {
    return depth >= 100;
}

} // namespace

// Joins the cells' texts as they stand. The figure after "=" is the text of roofTerm and is not
// worked out here.
std::string BasicDataPage::roofLine() const {
    return "(" + text("roofName") + " " + text("roofWeight") + "+もや " + text("purlin") + ")×1/cos" +
           text("roofPitch") + "=" + text("roofTerm");
}

// Starts with "+" because it continues the sum of roofLine. roofCeilingText then closes that sum
// with roofTotal, so the order roof, beam, ceiling must hold wherever the three are shown.
std::string BasicDataPage::roofBeamText() const {
    return "+" + text("roofBeamName") + " " + text("roofBeamWeight") + "(梁桁)";
}

std::string BasicDataPage::roofCeilingText() const {
    return "+" + text("roofCeilingName") + " " + text("roofCeilingWeight") + "(天井)=" + text("roofTotal");
}

std::string BasicDataPage::floorLine() const {
    return text("floor1Name") + " " + text("floor1Weight") + "+" + text("floor2Name") + " " +
           text("floor2Weight") + "=" + text("floorSubtotal");
}

std::string BasicDataPage::floorBeamText() const {
    return "+" + text("floorBeamName") + " " + text("floorBeamWeight") + "(梁桁)";
}

std::string BasicDataPage::floorCeilingText() const {
    return "+" + text("floorCeilingName") + " " + text("floorCeilingWeight") + "(天井)=" + text("floorTotal");
}

// The three weights are read as numbers before any text is built, so a text that is no number
// throws CalcFault and no partial line appears. Weights of 340, 150 and 100 end the line with
// "=590" in both forms; only the row words differ.
std::string BasicDataPage::wallLine(WallForm form) const {
    // The wall sum is the one figure the sheet computes itself, unrounded.
    const long double sum =
        ext(value("wallOuterWeight")) + value("wallFrameWeight") + value("wallInnerWeight");
    // The report names each wall's row before its material; the sheet leaves that to "(外)" ….
    const bool report = form == WallForm::Report;
    // Gives an empty string for the sheet, which lets one concatenation serve both forms.
    auto prefix = [report](const char* row) { return report ? std::string(row) : std::string(); };
    return prefix("外") + text("wallOuterName") + "　" + text("wallOuterWeight") + "(外)+" + prefix("軸") +
           text("wallFrameName") + " " + text("wallFrameWeight") + "(軸)+" + prefix("内") +
           text("wallInnerName") + " " + text("wallInnerWeight") + "(内)=" + showNumber(finite(sum));
}

std::string BasicDataPage::liveLine() const {
    return text("useName") + "：" + captioned("liveJoist", " ") + "、" + captioned("liveBeam", " ") + "、" +
           captioned("liveDefl", " ");
}

// With a snowPitch of 20 degrees the formula is √cos 30°, about 0.931. The number printed is the
// text of mub, not a result computed here.
std::string BasicDataPage::shapeLine() const {
    return "屋根形状係数　√cos(1.5×" + text("snowPitch") + ")=" + text("mub");
}

// The depth is read as a number only to choose the region; the factors are printed as their cells
// show them. The result comes from the window value e3, so that value has to be set before this
// line is asked for.
std::string BasicDataPage::shortSnowLine() const {
    const auto& v = program().values();
    if (heavySnow(value("snowDepth")))
        return "短期積雪荷重(多雪地域)： " + text("mub") + "×" + text("snowDepth") + "×" + text("unitHeavy") +
               "=" + showNumber(v.e3);
    return "短期積雪荷重(一般地域)： " + text("mub") + "×" + text("snowDepth") + "×20=" + showNumber(v.e3);
}

// In the heavy-snow region the line starts from the short-term e3 and prints e4 as its result.
// Below a depth of 100 it is a fixed 0, and neither window value is read.
std::string BasicDataPage::longSnowLine() const {
    const auto& v = program().values();
    if (heavySnow(value("snowDepth")))
        return "長期積雪荷重(多雪地域)： 0.7×" + showNumber(v.e3) + "=" + showNumber(v.e4);
    return "長期積雪荷重(一般地域)： 0";
}

// The order of these calls is the order of the sheet. The texts are passed as functions that
// capture the page, so they read the cells when called and must not outlive it. Lines that reach
// the report carry a name, oa1 to oa11; lines for the sheet alone have none.
void BasicDataPage::declareOutputTexts() {
    declareOutputs([this](OutputList& o) {
        o.sheet("荷重データ (N/㎡)");
        o.empty();
        o.sheet("　固定荷重Ｇ");
        o.sheet("　・屋根");
        o.both("oa1", [this] { return roofLine(); }).indented(kIndent);
        // The sheet writes the beams and the ceiling on one line, the report on two.
        o.sheet([this] { return roofBeamText() + roofCeilingText(); }).indented(kIndent);
        o.report("oa2", [this] { return roofBeamText(); });
        o.report("oa3", [this] { return roofCeilingText(); });
        o.sheet("　・床");
        o.both("oa4", [this] { return floorLine(); }).indented(kIndentSpace);
        o.sheet([this] { return floorBeamText() + floorCeilingText(); }).indented(kIndent);
        o.report("oa5", [this] { return floorBeamText(); });
        o.report("oa6", [this] { return floorCeilingText(); });
        o.sheet("　・壁");
        // The one text that asks which output it is for, because the wall wording differs between
        // sheet and report.
        o.both("oa7", [this](Output out) {
             return wallLine(out == Output::Sheet ? WallForm::Sheet : WallForm::Report);
         }).indented(kIndentSpace);
        o.empty();
        o.sheet("　積載荷重Ｐ");
        o.both("oa8", [this] { return liveLine(); }).indented(kIndentSpace);
        o.empty();
        o.sheet("　積雪荷重Ｓ");
        o.both("oa9", [this] { return shapeLine(); }).indented(kIndentSpace);
        o.both("oa10", [this] { return shortSnowLine(); }).indented(kIndentSpace);
        o.both("oa11", [this] { return longSnowLine(); }).indented(kIndentSpace);
    });
}

// Composing runs the text functions, and those that read numbers (the wall and snow lines) can
// throw CalcFault. The fault ends here as a message and an empty result, so the caller gets no
// half-filled report.
std::optional<ReportRequest> BasicDataPage::composeReport() {
    try {
        return composeOutputs("report1");
    } catch (const CalcFault& e) {
        // The report shows the conversion error, never the calculation's message.
        program().ui().error(e.what());
        return std::nullopt;
    }
}

} // namespace ritora
