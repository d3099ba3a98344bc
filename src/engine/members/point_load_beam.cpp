// The point-load beam calculation: each expression in extended precision, each working value
// stored as the double the pages keep.
#include "members/point_load_beam.h"

#include "app/rules.h"

#include <cstddef>

namespace ritora::pointload {

namespace {

// The test is exact, so a default slot, with distance 0, is passed over whatever loads it holds.
bool takesPart(const Slot& s) {
    return s.distance != 0;
}

} // namespace

// Each load splits between the supports by its lever arms, then the moment is taken at each load
// point. With span 300, 30 at 100 and 60 at 200, the left reaction is 20 + 20 = 40 and the right
// 10 + 40 = 50. The moments are 4000 and 200 × 40 - 100 × 30 = 5000, so 5000 is kept.
void reactionsAndMoments(double span, const std::vector<Slot>& slots, Forces& forces) {
    for (int c = 0; c < kCases; ++c) {
        double sumRa = 0, sumRb = 0;
        for (const Slot& s : slots) {
            if (!takesPart(s))
                continue;
            const double b = stored(finite(ext(span) - s.distance));
            // Every partial sum goes back to a double, so regrouping these terms can change the
            // last digits.
            sumRa = stored(finite(ext(sumRa) + stored(finite(ext(s.load[c]) * b / span))));
            sumRb = stored(finite(ext(sumRb) + stored(finite(ext(s.load[c]) * s.distance / span))));
        }
        forces.sumRa[c] = sumRa;
        forces.sumRb[c] = sumRb;

        double largest = 0;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!takesPart(slots[i]))
                continue;
            const double a = slots[i].distance;
            double m = stored(finite(ext(a) * sumRa));
            for (std::size_t j = 0; j < i; ++j)
                if (takesPart(slots[j]))
                    m = stored(finite(ext(m) - (ext(a) - slots[j].distance) * slots[j].load[c]));
            if (m >= largest)
                largest = m;
        }
        forces.moment[c] = largest;
    }
}

// Doubling is exact in binary, so 90.9 and 181.8 do meet the equality although neither is exact
// itself.
bool twoLoadForm(const std::vector<Slot>& slots) {
    if (slots.size() < 2)
        return false;
    for (std::size_t i = 2; i < slots.size(); ++i)
        if (slots[i].distance != 0)
            return false;
    // Slots without a distance take no part in anything, so two of them form no pair either.
    return slots[0].distance != 0 && ext(2.0) * slots[0].distance == slots[1].distance &&
           slots[0].load[Long] == slots[1].load[Long];
}

// The results still have to be divided by E·I, which deflection() does. In the general case the
// deflections of all loads are summed at each load point and the largest sum is kept. One load of
// 48 at the middle of a span of 300 gives 27000000, which is P·L³/48.
void deflections(double span, const std::vector<Slot>& slots, Forces& forces) {
    const long double l = span;
    if (twoLoadForm(slots)) {
        for (int c = 0; c < kCases; ++c)
            forces.deflection[c] = stored(finite(kTwoLoadFactor * slots[0].load[c] * l * l * l));
        return;
    }
    for (int c = 0; c < kCases; ++c) {
        double largest = 0;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (!takesPart(slots[k]))
                continue;
            const double x = slots[k].distance;
            const double xr = stored(finite(l - x));
            double d = 0;
            for (std::size_t j = 0; j < slots.size(); ++j) {
                const Slot& s = slots[j];
                if (!takesPart(s))
                    continue;
                // Loads up to and including slot k count as lying left of the point and use their
                // distance from the left support with the point's distance from the right one.
                // Later slots use the mirrored pair, so the slots should be in order of distance.
                if (j <= k) {
                    const long double a = s.distance;
                    d = stored(
                        finite(ext(d) + s.load[c] * a * xr * (l * l - a * a - ext(xr) * xr) / (6 * l)));
                } else {
                    const long double b = stored(finite(l - s.distance));
                    d = stored(finite(ext(d) + s.load[c] * b * x * (l * l - b * b - ext(x) * x) / (6 * l)));
                }
            }
            if (d >= largest)
                largest = d;
        }
        forces.deflection[c] = largest;
    }
}

// Distances 200, 0 and 100 come out as 100, 200 and an empty slot. This gives the left-to-right
// order on which the moment and deflection sums depend.
std::vector<Slot> orderByDistance(const std::vector<Slot>& slots) {
    std::vector<Slot> ordered(slots.size());
    std::vector<bool> placed(slots.size(), false);
    for (std::size_t k = 0; k < slots.size(); ++k) {
        double smallest = 10000;
        std::size_t pick = slots.size();
        for (std::size_t j = 0; j < slots.size(); ++j) {
            if (placed[j] || !takesPart(slots[j]))
                continue;
            // The strict comparison keeps the earlier slot when distances are equal.
            if (slots[j].distance < smallest) {
                smallest = slots[j].distance;
                pick = j;
            }
        }
        if (pick == slots.size())
            break;
        placed[pick] = true;
        ordered[k] = slots[pick];
    }
    return ordered;
}

double shearForce(const Forces& forces, int c) {
    return forces.sumRa[c] >= forces.sumRb[c] ? forces.sumRa[c] : forces.sumRb[c];
}

long double withUniformMoment(double moment, long double w, double span) {
    return finite(ext(moment) + w * span * span / 8);
}

long double withUniformShear(double shear, long double w, double span) {
    return finite(ext(shear) + w * span / 2);
}

// The factor k divides both the point-load and the uniform part, so the long-term case doubles the
// whole deflection.
long double deflection(double numerator, long double w, double span, double e, double i, bool longTerm) {
    const long double k = longTerm ? 0.5L : 1.0L;
    const long double l = span;
    return finite(ext(numerator) / (k * e * i) + 5 * w * l * l * l * l / (384 * ext(e) * i * k));
}

} // namespace ritora::pointload
