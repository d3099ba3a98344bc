// The point-load beam calculation: reactions, moments, the largest deflection numerator along
// the span, the uniform loads and the floor beam's ordering, worked by hand.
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

// Each row by hand. One load P at a, b = L − a: at the load P·a²·b²/(3L); largest, on the longer
// side, P·s·(L² − s²)^1.5/(9√3·L) with s the shorter side. Two loads: the deflection at x sums
// P·b·x·(L² − b² − x²)/(6L) for a load right of x and P·a·(L − x)·(2Lx − x² − a²)/(6L) for one
// left of it; the largest between them where its derivative, a quadratic, is zero (bc -l, and
// checked by scanning x in steps of 0.0001).
const BeamCase kBeamCases[] = {
    // ΣRA = ΣRB = 3000, M = 180·3000, D = P·L³/48 = 6000·360³/48.
    {"one load at mid-span", 360, {slot(180, 6000)}, 3000, 3000, 540000, 5832000000, 540000, 5832000000},
    // 1000 at L/3: M = 120·2000/3; at the load 768000000, largest 1000·120·115200^1.5/(9√3·360).
    {"one load at a third of the span is largest on the longer side",
     360,
     {slot(120, 1000)},
     2000.0 / 3,
     1000.0 / 3,
     80000,
     836092498.869991,
     80000,
     836092498.869991},
    // 1000 at L/10: at the load 125971200, largest 1000·36·128304^1.5/(9√3·360); the same at 9L/10.
    {"one load at a tenth of the span",
     360,
     {slot(36, 1000)},
     900,
     100,
     32400,
     294820146.320566,
     32400,
     294820146.320566},
    {"one load at nine tenths of the span",
     360,
     {slot(324, 1000)},
     100,
     900,
     32400,
     294820146.320566,
     32400,
     294820146.320566},
    // Equal loads at the third points: largest at mid-span, 4000·120·(3·360² − 4·120²)/24
    // = 23/648 · 4000 · 360³.
    {"two equal loads at the third points",
     360,
     {slot(120, 4000), slot(240, 4000)},
     4000,
     4000,
     480000,
     6624000000,
     480000,
     6624000000},
    // At the loads 5288888888.9 and 6577777777.8; largest at x = 175.8866 between them.
    {"two equal loads at 100 and 200",
     360,
     {slot(100, 4000), slot(200, 4000)},
     4000 * 260.0 / 360 + 4000 * 160.0 / 360,
     4000 * 100.0 / 360 + 4000 * 200.0 / 360,
     200 * 4000 * (260.0 + 160.0) / 360 - 100 * 4000.0,
     6729717104.400316,
     200 * 4000 * (260.0 + 160.0) / 360 - 100 * 4000.0,
     6729717104.400316},
    // ΣRA = 2250 + 500, ΣRB = 750 + 1500; M₁ = 100·2750, M₂ = 300·2750 − 200·3000. At the loads
    // 3416666666.7 and 3250000000; the slope is zero at x² − 2400x + 430000 = 0, x = 1200 − √1010000.
    {"two unequal loads are largest between them",
     400,
     {slot(100, 3000), slot(300, 2000)},
     2750,
     2250,
     275000,
     4586453144.434160,
     275000,
     4586453144.434160},
    {"the same loads out of distance order",
     400,
     {slot(300, 2000), slot(100, 3000)},
     2750,
     2250,
     275000,
     4586453144.434160,
     275000,
     4586453144.434160},
    // At the loads 5088000000 and 4992000000; largest at x = 177.6213.
    {"unequal loads at the third points",
     360,
     {slot(120, 4000), slot(240, 3000)},
     4000 * 240.0 / 360 + 1000,
     4000 * 120.0 / 360 + 2000,
     120 * (4000 * 240.0 / 360 + 1000),
     5797189727.392171,
     120 * (4000 * 240.0 / 360 + 1000),
     5797189727.392171},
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
    // Slot 1 at 240 lies right of slot 2 at 120: M(120) = 120·1000, D = 23/648 · 1000 · 360³.
    {"slots out of distance order",
     360,
     {slot(240, 1000), slot(120, 1000)},
     1000,
     1000,
     120000,
     1656000000,
     120000,
     1656000000},
    {"two slots at one distance act as their sum",
     360,
     {slot(240, 1000), slot(120, 500), slot(120, 500)},
     1000,
     1000,
     120000,
     1656000000,
     120000,
     1656000000},
    // M = 180 · (−500) < 0: the largest moment stays 0, as does the deflection.
    {"a negative moment leaves the largest moment at 0", 360, {slot(180, -1000)}, -500, -500, 0, 0, 0, 0},
    // Each case with its own loads: the snow short-term case has 5000 at 120 and 1000 at 240,
    // M(120) = 120·(5000·240/360 + 1000·120/360); at the loads 4512000000 and 4128000000,
    // largest at x = 169.1086.
    {"each case takes its own loads at both points",
     360,
     {slot(120, 4000, 5000, 4000), slot(240, 4000, 1000, 4000)},
     4000,
     4000,
     480000,
     6624000000,
     120 * (5000 * 240.0 / 360 + 1000 * 120.0 / 360),
     4989926429.505282},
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

// The moment at 240 subtracts the loads at 120 and 180: ΣRA = 1000·(240+180+120)/360 = 1500,
// M(240) = 240·1500 − 120·1000 − 60·1000 = 180000, M(180) = 180·1500 − 60·1000 = 210000; the
// same whether the slots are ordered first or not.
TEST(PointLoadBeamOrder, OrderedOrNotTheMomentsAreTheTrueOnes) {
    const std::vector<Slot> slots = {slot(240, 1000), slot(120, 1000), slot(0, 0), slot(180, 1000)};
    for (const auto& given : {slots, pointload::orderByDistance(slots)}) {
        Forces f;
        pointload::reactionsAndMoments(360, given, f);
        EXPECT_NEAR(f.sumRa[pointload::Long], 1500, 1e-9);
        EXPECT_NEAR(f.moment[pointload::Long], 210000, 1e-7);
    }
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
