// The point-load beam calculation of the roof beam, eaves girder and floor beam pages: support
// reactions, moments and deflection numerators of a simply supported beam under numbered
// point loads, the uniform loads some pages add, and the floor beam's ordering by distance.
#pragma once

#include <array>
#include <vector>

namespace ritora::pointload {

// The three load cases, in the order every page shows them.
enum Case { Long = 0, SnowShort = 1, SnowLong = 2 };
inline constexpr int kCases = 3;

// The allowance factors, each one constant at full precision.
inline constexpr long double kLongTerm = 1.1L / 3;
inline constexpr long double kSnowShortTerm = 2.0L / 3 * 0.8L;
inline constexpr long double kSnowLongTerm = 1.1L / 3 * 1.3L;

// A load slot: its distance from the left support and its load in each case. A slot whose
// distance is 0 takes no part.
struct Slot {
    double distance = 0;
    std::array<double, kCases> load{};
};

// The working values of one calculation, doubles as the pages keep them.
struct Forces {
    std::array<double, kCases> sumRa{};      // ΣRA, the left support
    std::array<double, kCases> sumRb{};      // ΣRB, the right support
    std::array<double, kCases> moment{};     // M_max, at a load point, never below 0
    std::array<double, kCases> deflection{}; // D_max, the deflection numerator (× E·I)
};

// Reactions and the largest moment at a load point. Which load lies left of which follows
// their distances, whatever order the slots are in.
void reactionsAndMoments(double span, const std::vector<Slot>& slots, Forces& forces);
// The largest deflection numerator along the span: at the load points and where the slope is
// zero between neighbouring loads or a load and a support. Loads by distance, as above.
void deflections(double span, const std::vector<Slot>& slots, Forces& forces);

// The floor beam's order: slots with a distance other than 0 by increasing distance, equal
// distances in slot order, chosen by selection from 10000 (a distance of 10000 or more is
// never placed); positions left over take distance 0 and no loads. As many positions as slots.
std::vector<Slot> orderByDistance(const std::vector<Slot>& slots);

// The larger support reaction, the left one on equality.
double shearForce(const Forces& forces, int c);

// A uniform load w (N/㎝) over the whole span adds w·L²/8 to the moment, 5·w·L⁴/384 to the
// deflection numerator and w·L/2 to the shear force; the pages round the sums themselves.
long double withUniformMoment(double moment, long double w, double span);
long double withUniformShear(double shear, long double w, double span);
// δ = D / (k·E·I) + 5·w·L⁴ / (384·E·I·k), k = 0.5 for the long-term case (creep), else 1.
long double deflection(double numerator, long double w, double span, double e, double i, bool longTerm);

} // namespace ritora::pointload
