// The point-load beam calculation: reactions, moments, deflection numerators, the two-load
// closed form, the uniform loads and the floor beam's ordering, worked by hand.
#include "members/point_load_beam.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

namespace ritora {
namespace {

using pointload::Forces;
using pointload::Slot;

Slot slot(double distance, double longTerm, double snowShort, double snowLong) {
    return Slot{distance, {longTerm, snowShort, snowLong}};
}
Slot slot(double distance, double load) {
    return slot(distance, load, load, load);
}

struct BeamCase {
    const char* name;
    double span;
    std::vector<Slot> slots;
    // Long-term, then snow short-term where it differs (else the long-term value again).
    double sumRa, sumRb, moment, deflection;
    double snowShortMoment, snowShortDeflection;
};

// Each row by hand (bc -l for the general deflections).
const BeamCase kBeamCases[] = {
    // ΣRA = ΣRB = 3000, M = 180·3000, D = P·L³/48 = 6000·360³/48.
    {"one load at mid-span", 360, {slot(180, 6000)}, 3000, 3000, 540000, 5832000000, 540000, 5832000000},
    // The closed form: 23/648 · 4000 · 360³ = 23 · 4000 · 72000.
    {"two equal loads at the third points use the closed form",
     360,
     {slot(120, 4000), slot(240, 4000)},
     4000,
     4000,
     480000,
     6624000000,
     480000,
     6624000000},
    // The closed form does not look at a₁ = L/3: 2·100 = 200 is enough.
    {"two equal loads at 100 and 200 use the closed form too",
     360,
     {slot(100, 4000), slot(200, 4000)},
     4000 * 260.0 / 360 + 4000 * 160.0 / 360,
     4000 * 100.0 / 360 + 4000 * 200.0 / 360,
     200 * 4000 * (260.0 + 160.0) / 360 - 100 * 4000.0,
     6624000000,
     200 * 4000 * (260.0 + 160.0) / 360 - 100 * 4000.0,
     6624000000},
    // ΣRA = 2250 + 500, ΣRB = 750 + 1500; M₁ = 100·2750, M₂ = 300·2750 − 200·3000;
    // D₁ = 3000·100·300·60000/2400 + 2000·100·100·140000/2400, D₂ = 1.75e9 + 1.5e9.
    {"two unequal loads: the largest moment and deflection at the first load",
     400,
     {slot(100, 3000), slot(300, 2000)},
     2750,
     2250,
     275000,
     2250000000 + 3500000000.0 / 3,
     275000,
     2250000000 + 3500000000.0 / 3},
    // Unequal long-term loads: the general form, largest at the first load (by bc -l:
    // 4000·120·240·57600/2160 + 3000·120·120·100800/2160).
    {"equal distances ratio but unequal long-term loads take the general form",
     360,
     {slot(120, 4000), slot(240, 3000)},
     4000 * 240.0 / 360 + 1000,
     4000 * 120.0 / 360 + 2000,
     120 * (4000 * 240.0 / 360 + 1000),
     5088000000,
     120 * (4000 * 240.0 / 360 + 1000),
     5088000000},
    // A load without a distance takes part in nothing.
    {"a slot with a load and no distance takes no part",
     360,
     {slot(0, 9000), slot(180, 6000), slot(0, 0), slot(0, 5000)},
     3000,
     3000,
     540000,
     5832000000,
     540000,
     5832000000},
    // Slot 1 at 240 is taken as the left one: M₁ = 240·1000, M₂ = 120·1000 + 120·1000;
    // D₁ = 1000·240·120·57600/2160 + 1000·240·240·14400/2160 = D₂.
    {"slots out of distance order are not reordered",
     360,
     {slot(240, 1000), slot(120, 1000)},
     1000,
     1000,
     240000,
     1152000000,
     240000,
     1152000000},
    // M = 180 · (−500) < 0: the largest moment stays 0, as does the deflection.
    {"a negative moment leaves the largest moment at 0", 360, {slot(180, -1000)}, -500, -500, 0, 0, 0, 0},
    // The closed form with the snow cases' own slot-1 loads: 23/648 · 5000 · 360³.
    {"the closed form takes each snow case's slot-1 load without comparing slot 2",
     360,
     {slot(120, 4000, 5000, 4000), slot(240, 4000, 1000, 4000)},
     4000,
     4000,
     480000,
     6624000000,
     120 * (5000 * 240.0 / 360 + 1000 * 120.0 / 360),
     8280000000},
};

class PointLoadBeam : public ::testing::TestWithParam<BeamCase> {};

TEST_P(PointLoadBeam, ReactionsMomentsAndDeflections) {
    const BeamCase& c = GetParam();
    Forces f;
    pointload::reactionsAndMoments(c.span, c.slots, f);
    pointload::deflections(c.span, c.slots, f);
    EXPECT_NEAR(f.sumRa[pointload::Long], c.sumRa, 1e-9);
    EXPECT_NEAR(f.sumRb[pointload::Long], c.sumRb, 1e-9);
    EXPECT_NEAR(f.moment[pointload::Long], c.moment, 1e-7);
    EXPECT_NEAR(f.moment[pointload::SnowShort], c.snowShortMoment, 1e-7);
    EXPECT_NEAR(f.deflection[pointload::Long], c.deflection, 1e-3);
    EXPECT_NEAR(f.deflection[pointload::SnowShort], c.snowShortDeflection, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, PointLoadBeam, ::testing::ValuesIn(kBeamCases), [](const auto& info) {
    std::string n;
    for (const char ch : std::string(info.param.name))
        n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

// The general form where the closed form does not apply, by bc -l:
// D₁ = 4000·120·240·(360²−120²−240²)/2160 + 3000·120·120·(360²−120²−120²)/2160 = 5088000000,
// D₂ = 4000·120·120·(360²−120²−120²)/2160 + 3000·240·120·(360²−240²−120²)/2160 = 4992000000.
TEST(PointLoadBeamGeneral, UnequalLoadsAtTheThirdPointsTakeTheLargerLoadPoint) {
    const std::vector<Slot> slots = {slot(120, 4000), slot(240, 3000)};
    EXPECT_FALSE(pointload::twoLoadForm(slots));
    Forces f;
    pointload::deflections(360, slots, f);
    EXPECT_NEAR(f.deflection[pointload::Long], 5088000000.0, 1e-3);
}

struct ClosedFormCase {
    const char* name;
    std::vector<Slot> slots;
    bool closed;
};

const ClosedFormCase kClosedForms[] = {
    {"two equal loads with 2·a₁ = a₂", {slot(120, 4000), slot(240, 4000), slot(0, 0)}, true},
    {"a third load breaks it", {slot(120, 4000), slot(240, 4000), slot(300, 1)}, false},
    {"a third slot with a load but no distance does not",
     {slot(120, 4000), slot(240, 4000), slot(0, 50)},
     true},
    {"2·a₁ ≠ a₂", {slot(120, 4000), slot(241, 4000)}, false},
    {"unequal long-term loads", {slot(120, 4000), slot(240, 4001)}, false},
    {"unequal snow loads do not matter", {slot(120, 4000, 1, 2), slot(240, 4000, 3, 4)}, true},
    // 2·0 = 0, but loads without distances stand nowhere on the beam: no deflection from them.
    {"two equal loads without distances", {slot(0, 4000), slot(0, 4000)}, false},
};

TEST(PointLoadBeamClosedForm, AppliesExactlyWhenItsThreeConditionsHold) {
    for (const auto& c : kClosedForms)
        EXPECT_EQ(pointload::twoLoadForm(c.slots), c.closed) << c.name;
}

struct OrderCase {
    const char* name;
    std::vector<Slot> slots;
    std::vector<double> distances; // of the ordered positions
    std::vector<double> loads;     // long-term loads of the ordered positions
};

const OrderCase kOrders[] = {
    {"roof slots at 240 and 120 and a floor slot at 180",
     {slot(240, 1), slot(120, 2), slot(0, 3), slot(180, 4), slot(0, 5), slot(0, 6)},
     {120, 180, 240, 0, 0, 0},
     {2, 4, 1, 0, 0, 0}},
    {"equal distances keep their slot order",
     {slot(150, 1), slot(100, 2), slot(150, 3), slot(0, 0), slot(0, 0), slot(0, 0)},
     {100, 150, 150, 0, 0, 0},
     {2, 1, 3, 0, 0, 0}},
    {"a distance of 10000 is never placed",
     {slot(10000, 1), slot(50, 2), slot(9999.5, 3), slot(0, 0), slot(0, 0), slot(0, 0)},
     {50, 9999.5, 0, 0, 0, 0},
     {2, 3, 0, 0, 0, 0}},
};

TEST(PointLoadBeamOrder, SlotsByIncreasingDistance) {
    for (const auto& c : kOrders) {
        const auto ordered = pointload::orderByDistance(c.slots);
        ASSERT_EQ(ordered.size(), c.slots.size()) << c.name;
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            EXPECT_EQ(ordered[i].distance, c.distances[i]) << c.name << " position " << i + 1;
            EXPECT_EQ(ordered[i].load[pointload::Long], c.loads[i]) << c.name << " position " << i + 1;
        }
    }
}

// Ordered first, the moment at 240 subtracts the loads at 120 and 180: ΣRA = 1000·(240+180+120)/360
// = 1500, M(240) = 240·1500 − 120·1000 − 60·1000 = 180000, M(180) = 180·1500 − 60·1000 = 210000.
TEST(PointLoadBeamOrder, OrderedPositionsGiveTheTrueMoments) {
    const auto ordered =
        pointload::orderByDistance({slot(240, 1000), slot(120, 1000), slot(0, 0), slot(180, 1000)});
    Forces f;
    pointload::reactionsAndMoments(360, ordered, f);
    EXPECT_NEAR(f.sumRa[pointload::Long], 1500, 1e-9);
    EXPECT_NEAR(f.moment[pointload::Long], 210000, 1e-7);
}

struct UniformCase {
    const char* name;
    double pointMoment, pointShear, w, span;
    double moment, shear;
};

const UniformCase kUniform[] = {
    {"roof 3.5 and wall 1.5 over 360", 0, 0, 5, 360, 81000, 900},
    {"floor 4 over 400 on top of a point moment", 100000, 2000, 4, 400, 180000, 2800},
};

TEST(PointLoadBeamUniform, AddsTheMidSpanMomentAndHalfTheLoadToTheShear) {
    for (const auto& c : kUniform) {
        EXPECT_EQ(static_cast<double>(pointload::withUniformMoment(c.pointMoment, c.w, c.span)), c.moment)
            << c.name;
        EXPECT_EQ(static_cast<double>(pointload::withUniformShear(c.pointShear, c.w, c.span)), c.shear)
            << c.name;
    }
}

// δ_L = D/(0.5·E·I) + 5·w·L⁴/(384·E·I·0.5): with D = 5832000000, E = 700000, I = 5000 and
// w = 5 over 360: 3.3325714… + 0.6248571… (bc -l: 5*5*360^4/(384*700000*5000*0.5)).
TEST(PointLoadBeamUniform, DeflectionAddsTheUniformPartWithHalfEForTheLongTerm) {
    const long double longTerm = pointload::deflection(5832000000, 5, 360, 700000, 5000, true);
    const long double snow = pointload::deflection(5832000000, 5, 360, 700000, 5000, false);
    EXPECT_NEAR(static_cast<double>(longTerm), 3.3325714285 + 0.6248571428, 1e-9);
    EXPECT_NEAR(static_cast<double>(snow), static_cast<double>(longTerm) / 2, 1e-12);
}

TEST(PointLoadBeamShear, TheLargerReactionTheLeftOnEquality) {
    Forces f;
    f.sumRa = {2750, 100, 5};
    f.sumRb = {2250, 300, 5};
    EXPECT_EQ(pointload::shearForce(f, 0), 2750);
    EXPECT_EQ(pointload::shearForce(f, 1), 300);
    EXPECT_EQ(pointload::shearForce(f, 2), 5);
}

} // namespace
} // namespace ritora
