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
    Always,
    RoofWeightGiven, // e1 exists only with a roof finish weight
    FloorTotalGivenAtStart,
    LiveJoistGivenAtStart,
    Snow, // at start only when μb or w is given, after everything else
};

struct Route {
    Source source;
    int page;
    const char* cell;
    When when = When::Always;
};

// Before the window values are set.
const Route kBeforeValues[] = {
    {Source::E3, 2, "snowShortS", When::Snow},
    {Source::E4, 2, "snowLongS", When::Snow},
    {Source::E3, 3, "snowShortS", When::Snow},
    {Source::E4, 3, "snowLongS", When::Snow},
    {Source::RoofPitch, 2, "pitch"},
    {Source::RoofPitch, 3, "pitch"},
    {Source::RoofPitch, 5, "pitch"},
    {Source::RoofPitch, 6, "pitch"},
    {Source::RoofPitch, 7, "pitch"},
    {Source::RoofPitch, 8, "pitch"},
    {Source::RoofPitch, 9, "pitch"},
    {Source::FloorSubtotal, 1, "bendG"},
    {Source::FloorSubtotal, 1, "deflG"},
    {Source::LiveJoist, 1, "bendP"},
    {Source::LiveDefl, 1, "deflP"},
    {Source::RoofWeight, 2, "longG"},
    {Source::RoofWeight, 2, "snowShortG"},
    {Source::RoofWeight, 2, "snowLongG"},
    {Source::RoofWeight, 9, "roofWeight"},
    {Source::FloorTotal, 4, "bendG", When::FloorTotalGivenAtStart},
    {Source::FloorTotal, 4, "deflG"},
    {Source::LiveJoist, 4, "bendP", When::LiveJoistGivenAtStart},
    {Source::LiveDefl, 4, "deflP", When::LiveJoistGivenAtStart},
};

// Once e1 is set.
const Route kPurlinRoutes[] = {
    {Source::E1, 3, "longG", When::RoofWeightGiven},
    {Source::E1, 3, "snowShortG", When::RoofWeightGiven},
    {Source::E1, 3, "snowLongG", When::RoofWeightGiven},
};

// Once e2 is set.
const Route kColumnRoutes[] = {
    {Source::E1, 8, "longRoof", When::RoofWeightGiven},
    {Source::E1, 8, "snowShortRoof", When::RoofWeightGiven},
    {Source::E1, 8, "snowLongRoof", When::RoofWeightGiven},
    {Source::E2, 8, "longBeamCeiling"},
    {Source::E2, 8, "snowShortBeamCeiling"},
    {Source::E2, 8, "snowLongBeamCeiling"},
    {Source::E3, 8, "snowShortSnow", When::Snow},
    {Source::E4, 8, "snowLongSnow", When::Snow},
    {Source::E5, 8, "wallOuter"},
    {Source::E6, 8, "wallFrame"},
    {Source::E7, 8, "wallInner"},
    {Source::E8, 8, "bendFloorG"},
    {Source::E8, 8, "horizFloorG"},
    {Source::E9, 8, "bendFloorP"},
    {Source::E10, 8, "horizFloorP"},
};

} // namespace

void BasicDataPage::push(bool atStartUp) {
    const auto& e = program().values().e;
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
            return showNumber(e[static_cast<std::size_t>(s) - static_cast<std::size_t>(Source::E1) + 1]);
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
            return !atStartUp;
        }
        return false;
    };
    // A page that does not have the cell (yet) is skipped.
    auto write = [&](const Route& r) {
        if (r.page < program().pageCount())
            if (Cell* c = program().page(r.page).findCell(r.cell))
                c->setText(sourceText(r.source));
    };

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

    if (atStartUp && (!text("mub").empty() || !text("snowWeight").empty())) {
        computeSnowLoads();
        writeSnow(kBeforeValues);
        writeSnow(kColumnRoutes);
    }
}

void BasicDataPage::setWindowValues() {
    auto& e = program().values().e;
    auto valueOrZero = [this](const char* name) { return text(name).empty() ? 0.0 : value(name); };
    e[5] = valueOrZero("wallOuterWeight");
    e[6] = valueOrZero("wallFrameWeight");
    e[7] = valueOrZero("wallInnerWeight");
    e[8] = valueOrZero("floorTotal");
    e[9] = valueOrZero("liveBeam");
    e[10] = valueOrZero("liveDefl");
    if (!text("roofWeight").empty())
        e[1] = static_cast<double>(static_cast<long double>(value("roofWeight")) + value("purlin"));
}

void BasicDataPage::setBeamCeilingValue() {
    auto& e = program().values().e;
    if (!text("roofBeamWeight").empty() || !text("roofCeilingWeight").empty())
        e[2] = static_cast<double>(static_cast<long double>(value("roofBeamWeight")) +
                                   value("roofCeilingWeight"));
}

} // namespace ritora
