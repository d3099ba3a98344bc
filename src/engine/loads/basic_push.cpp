// The push of the basic loads into the member pages, after a calculation and at start.
#include "loads/basic_data.h"

#include "app/program.h"
#include "app/rules.h"

namespace ritora {

namespace {

// What a destination receives: a cell text of this page or a window value e1..e10.
enum class Source {
    RoofPitch,
    RoofWeight,
    FloorSubtotal,
    FloorTotal,
    LiveJoist,
    LiveDefl,
    // E1 to E10 must stay consecutive and in the order of kBasicLoads: push() turns them into an
    // index by subtracting E1.
    E1,
    E2,
    E3,
    E4,
    E5,
    E6,
    E7,
    E8,
    E9,
    E10
};

// When a destination is written. The start-up push skips what its restored texts cannot give.
enum class When {
    // Written by a calculation and at start alike, even when the source text is empty, which then
    // empties the destination.
    Always,
    // Tested in a calculation as well as at start, unlike the two below, which hold back only the
    // start-up push.
    RoofWeightGiven, // e1 exists only with a roof finish weight
    FloorTotalGivenAtStart,
    // Also guards smallBeams.deflP, whose source is liveDefl: the joist load's text decides for
    // both.
    LiveJoistGivenAtStart,
    Snow, // at start only when μb or w is given, after everything else
};

struct Route {
    Source source;
    const char* cell; // "page.cell"
    When when = When::Always;
};

// Indexed by a Source's distance from E1, so entry 0 is e1 and entry 9 is e10.
constexpr double WindowValues::*kBasicLoads[] = {
    &WindowValues::e1, &WindowValues::e2, &WindowValues::e3, &WindowValues::e4, &WindowValues::e5,
    &WindowValues::e6, &WindowValues::e7, &WindowValues::e8, &WindowValues::e9, &WindowValues::e10};

// Before the window values are set.
const Route kBeforeValues[] = {
    {Source::E3, "rafters.snowShortS", When::Snow},
    {Source::E4, "rafters.snowLongS", When::Snow},
    {Source::E3, "purlins.snowShortS", When::Snow},
    {Source::E4, "purlins.snowLongS", When::Snow},
    {Source::RoofPitch, "rafters.pitch"},
    {Source::RoofPitch, "purlins.pitch"},
    {Source::RoofPitch, "roofBeams.pitch"},
    {Source::RoofPitch, "eavesGirders.pitch"},
    {Source::RoofPitch, "floorBeams.pitch"},
    {Source::RoofPitch, "columns.pitch"},
    {Source::RoofPitch, "eaves.pitch"},
    {Source::FloorSubtotal, "joists.bendG"},
    {Source::FloorSubtotal, "joists.deflG"},
    {Source::LiveJoist, "joists.bendP"},
    {Source::LiveDefl, "joists.deflP"},
    {Source::RoofWeight, "rafters.longG"},
    {Source::RoofWeight, "rafters.snowShortG"},
    {Source::RoofWeight, "rafters.snowLongG"},
    {Source::RoofWeight, "eaves.roofWeight"},
    {Source::FloorTotal, "smallBeams.bendG", When::FloorTotalGivenAtStart},
    {Source::FloorTotal, "smallBeams.deflG"},
    {Source::LiveJoist, "smallBeams.bendP", When::LiveJoistGivenAtStart},
    {Source::LiveDefl, "smallBeams.deflP", When::LiveJoistGivenAtStart},
};

// Once e1 is set.
const Route kPurlinRoutes[] = {
    {Source::E1, "purlins.longG", When::RoofWeightGiven},
    {Source::E1, "purlins.snowShortG", When::RoofWeightGiven},
    {Source::E1, "purlins.snowLongG", When::RoofWeightGiven},
};

// Once e2 is set.
const Route kColumnRoutes[] = {
    {Source::E1, "columns.longRoof", When::RoofWeightGiven},
    {Source::E1, "columns.snowShortRoof", When::RoofWeightGiven},
    {Source::E1, "columns.snowLongRoof", When::RoofWeightGiven},
    {Source::E2, "columns.longBeamCeiling"},
    {Source::E2, "columns.snowShortBeamCeiling"},
    {Source::E2, "columns.snowLongBeamCeiling"},
    {Source::E3, "columns.snowShortSnow", When::Snow},
    {Source::E4, "columns.snowLongSnow", When::Snow},
    {Source::E5, "columns.wallOuter"},
    {Source::E6, "columns.wallFrame"},
    {Source::E7, "columns.wallInner"},
    {Source::E8, "columns.bendFloorG"},
    {Source::E8, "columns.horizFloorG"},
    {Source::E9, "columns.bendFloorP"},
    {Source::E10, "columns.horizFloorP"},
};

} // namespace

// Lists the routes of all three tables without looking at their conditions, so it includes cells
// that a particular push may skip.
std::vector<std::string> BasicDataPage::pushDestinations() {
    std::vector<std::string> cells;
    auto addAll = [&cells](const auto& routes) {
        for (const auto& r : routes)
            cells.emplace_back(r.cell);
    };
    addAll(kBeforeValues);
    addAll(kPurlinRoutes);
    addAll(kColumnRoutes);
    return cells;
}

// Runs the three route tables with the window values set in between, because a route can send only
// what is set by then. Nothing is undone on a fault: if a text does not read in setWindowValues(),
// the cells of kBeforeValues have already been written.
void BasicDataPage::push(bool atStartUp) {
    // A reference, not a copy: sourceText must see the values that setWindowValues(),
    // setBeamCeilingValue() and computeSnowLoads() store while the push is under way.
    const WindowValues& values = program().values();
    auto sourceText = [&](Source s) -> std::string {
        switch (s) {
        case Source::RoofPitch:
            return text("roofPitch");
        case Source::RoofWeight:
            return text("roofWeight");
        case Source::FloorSubtotal:
            return text("floorSubtotal");
        case Source::FloorTotal:
            return text("floorTotal");
        case Source::LiveJoist:
            return text("liveJoist");
        case Source::LiveDefl:
            return text("liveDefl");
        default:
            // For E3 the difference is 2, which picks the third entry, e3.
            return showNumber(values.*kBasicLoads[static_cast<int>(s) - static_cast<int>(Source::E1)]);
        }
    };
    auto applies = [&](When when) {
        switch (when) {
        case When::Always:
            return true;
        case When::RoofWeightGiven:
            return !text("roofWeight").empty();
        case When::FloorTotalGivenAtStart:
            return !atStartUp || !text("floorTotal").empty();
        case When::LiveJoistGivenAtStart:
            return !atStartUp || !text("liveJoist").empty();
        case When::Snow:
            // At start e3 and e4 are not worked out until the main passes are over, so their
            // routes wait for writeSnow below.
            return !atStartUp;
        }
        return false;
    };
    // A page that does not have the cell (yet) is skipped.
    auto write = [&](const Route& r) {
        if (Cell* c = program().findCell(r.cell))
            c->setText(sourceText(r.source));
    };

    // Generic because the route tables are arrays of different lengths, and so of different types.
    auto writeAll = [&](const auto& routes) {
        for (const auto& r : routes)
            if (applies(r.when))
                write(r);
    };
    auto writeSnow = [&](const auto& routes) {
        for (const auto& r : routes)
            if (r.when == When::Snow)
                write(r);
    };

    writeAll(kBeforeValues);
    setWindowValues();
    writeAll(kPurlinRoutes);
    setBeamCeilingValue();
    writeAll(kColumnRoutes);

    // One of the two texts is enough to start this, but computeSnowLoads() reads both, and the
    // depth as well. Only the two tables that hold Snow routes are run again; a Snow route added
    // to kPurlinRoutes would need its own writeSnow call here.
    if (atStartUp && (!text("mub").empty() || !text("snowWeight").empty())) {
        computeSnowLoads();
        writeSnow(kBeforeValues);
        writeSnow(kColumnRoutes);
    }
}

// The other window values are taken from the texts again, but e3 and e4 go out as
// computeSnowLoads() last left them.
bool BasicDataPage::pushCalculated() {
    return guarded(program().ui(), [this] { push(false); });
}

// An empty wall, floor or live load counts as 0, while a text that is not a number stops the push.
// With an empty roof weight e1 keeps its former value, and the RoofWeightGiven routes then do not
// send it. e1 is the plain sum without the pitch: 350 + 50 gives 400, also where roofTerm shows
// 800 at 60°.
void BasicDataPage::setWindowValues() {
    auto& v = program().values();
    auto valueOrZero = [this](const char* name) { return text(name).empty() ? 0.0 : value(name); };
    v.e5 = valueOrZero("wallOuterWeight");
    v.e6 = valueOrZero("wallFrameWeight");
    v.e7 = valueOrZero("wallInnerWeight");
    v.e8 = valueOrZero("floorTotal");
    v.e9 = valueOrZero("liveBeam");
    v.e10 = valueOrZero("liveDefl");
    // An overflow in a sum fails the push instead of handing an infinite load to the pages.
    if (!text("roofWeight").empty())
        v.e1 = stored(finite(ext(value("roofWeight")) + value("purlin")));
}

// As soon as one of the two weights is given both are read, so both must be numbers. With both
// empty e2 is left as it was.
void BasicDataPage::setBeamCeilingValue() {
    auto& v = program().values();
    if (!text("roofBeamWeight").empty() || !text("roofCeilingWeight").empty())
        v.e2 = stored(finite(ext(value("roofBeamWeight")) + value("roofCeilingWeight")));
}

} // namespace ritora
