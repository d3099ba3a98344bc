// A page's one list of output texts: what the sheet prints and what the report places from it.
#include "app/outputs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ritora {
namespace {

using Lines = std::vector<std::string>;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// Two alternatives of one parameter, a text each rendering words its own way, a slot the sheet
// leaves out when empty, and a parameter whose only text never holds.
struct Fixture {
    // The conditions and the slot text in the list read these two members through a captured this,
    // so they stay in use for as long as the list does.
    bool alternative = false;
    std::string slot;
    OutputList list;

    // The closures keep this object's address, so a copied or moved Fixture would carry a list
    // that still reads the first one. Build each in place, as the test loop does.
    Fixture(bool alt, std::string slotText) : alternative(alt), slot(std::move(slotText)) {
        const auto usual = [this] { return !alternative; };
        const auto other = [this] { return alternative; };
        list.both("p1", "○題");
        // Puts a blank line on the sheet and adds no parameter, so the report's names run straight
        // from p1 to p2.
        list.empty();
        list.sheet(" 荷重").when(usual);
        // The indent belongs to the sheet alone: the sheet gets "  usual" while the report gets
        // "usual".
        list.both("p2", [] { return "usual"; }).indented("  ").when(usual);
        list.sheet([] { return " 荷重 other"; }).when(other);
        // Shares the name p2 with the earlier text under the opposite condition, so one of the two
        // holds and p2 appears once in the parameters.
        list.report("p2", [] { return "other"; }).when(other);
        list.both("p3", [](Output out) { return out == Output::Sheet ? "on the sheet" : "on the report"; });
        // With an empty slot the sheet drops the line and the report takes "4: -"; with "4:距離 10"
        // both take the slot, indented on the sheet.
        list.both("p4", [this] { return slot; }).indented("  ").unlessEmpty("4: -");
        // A parameter whose text does not hold is still listed, with an empty value, so the
        // report's set of names is the same in both cases.
        list.report("p5", "never").when([] { return false; });
    }
    Lines sheet() const {
        Lines lines;
        list.write([&lines](const std::string& line) { lines.push_back(line); });
        return lines;
    }
};

struct Case {
    const char* name;
    bool alternative;
    const char* slot;
    Lines sheet;
    Parameters report;
};

const Case kCases[] = {
    {"the usual branch, an empty slot: no slot line, the report's placeholder",
     false,
     "",
     {"○題", "", " 荷重", "  usual", "on the sheet"},
     {{"p1", "○題"}, {"p2", "usual"}, {"p3", "on the report"}, {"p4", "4: -"}, {"p5", ""}}},
    {"the other branch, a slot: the parameter from its second text, the slot on both",
     true,
     "4:距離 10",
     {"○題", "", " 荷重 other", "on the sheet", "  4:距離 10"},
     {{"p1", "○題"}, {"p2", "other"}, {"p3", "on the report"}, {"p4", "4:距離 10"}, {"p5", ""}}},
};

TEST(OutputList, TheSheetPrintsAndTheReportPlacesTheTextsThatHold) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Fixture f(c.alternative, c.slot);
        EXPECT_EQ(f.sheet(), c.sheet);
        EXPECT_EQ(f.list.parameters(), c.report);
        EXPECT_EQ(f.list.parameterNames(), (Lines{"p1", "p2", "p3", "p4", "p5"}));
    }
}

TEST(OutputList, ATextThatStopsLeavesTheSheetLinesBeforeIt) {
    OutputList list;
    list.both("p1", "first");
    // Lines are handed over one at a time as their texts are made, so "first" has already arrived
    // when this one throws, and p3 is not reached.
    list.both("p2", []() -> std::string { throw std::runtime_error("no number"); });
    list.both("p3", "never written");
    Lines lines;
    EXPECT_THROW(list.write([&lines](const std::string& line) { lines.push_back(line); }),
                 std::runtime_error);
    EXPECT_EQ(lines, Lines{"first"});
}

} // namespace
} // namespace ritora
