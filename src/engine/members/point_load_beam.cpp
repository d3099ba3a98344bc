// The point-load beam calculation: each expression in extended precision, each working value
// stored as the double the pages keep.
#include "members/point_load_beam.h"

#include "app/rules.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace ritora::pointload {

namespace {

// The test is exact, so a default slot, with distance 0, is passed over whatever loads it holds.
bool takesPart(const Slot& s) {
    return s.distance != 0;
}

// The deflection numerator (× E·I) of case c at x, each load by the formula for its side of x;
// `left(j)` says whether slot j stands left of x or at it.
template <class Left>
double numeratorAt(long double l, const std::vector<Slot>& slots, int c, double x, Left left) {
    const double xr = stored(finite(l - x));
    double d = 0;
    for (std::size_t j = 0; j < slots.size(); ++j) {
        const Slot& s = slots[j];
        if (!takesPart(s))
            continue;
        if (left(j)) {
            const long double a = s.distance;
            d = stored(finite(ext(d) + s.load[c] * a * xr * (l * l - a * a - ext(xr) * xr) / (6 * l)));
        } else {
            const long double b = stored(finite(l - s.distance));
            d = stored(finite(ext(d) + s.load[c] * b * x * (l * l - b * b - ext(x) * x) / (6 * l)));
        }
    }
    return d;
}

// Where the slope is zero strictly between lo and hi, no load standing between them. There
// 6L times the slope is A + B·x + C·x²: each load left of the stretch adds
// P·a·(2L² + a²) − 6L·P·a·x + 3·P·a·x², each load right of it P·b·(L² − b²) − 3·P·b·x².
std::vector<double> levelPoints(long double l, const std::vector<Slot>& slots, int c, double lo, double hi) {
    long double a0 = 0, a1 = 0, a2 = 0;
    for (const Slot& s : slots) {
        if (!takesPart(s))
            continue;
        const long double p = s.load[c];
        if (s.distance <= lo) {
            const long double a = s.distance;
            a0 += p * a * (2 * l * l + a * a);
            a1 -= 6 * l * p * a;
            a2 += 3 * p * a;
        } else {
            const long double b = l - s.distance;
            a0 += p * b * (l * l - b * b);
            a2 -= 3 * p * b;
        }
    }
    std::vector<long double> roots;
    if (a2 == 0) {
        if (a1 != 0)
            roots.push_back(-a0 / a1);
    } else if (const long double disc = a1 * a1 - 4 * a2 * a0; disc > 0) {
        // The root of the larger magnitude first, the other from the product of the roots, so
        // that neither loses its digits to a cancellation.
        const long double q = -(a1 + std::copysign(std::sqrt(disc), a1)) / 2;
        roots.push_back(q / a2);
        if (q != 0)
            roots.push_back(a0 / q);
    }
    std::vector<double> inside;
    // A root that is no finite number fails the comparison and lies nowhere.
    for (const long double r : roots)
        if (const double x = stored(r); x > lo && x < hi)
            inside.push_back(x);
    return inside;
}

} // namespace

void reactionsAndMoments(double span, const std::vector<Slot>& slots, Forces& forces) {
    for (int c = 0; c < kCases; ++c) {
        double sumRa = 0, sumRb = 0;
        for (const Slot& s : slots) {
            if (!takesPart(s))
                continue;
            const double b = stored(finite(ext(span) - s.distance));
            sumRa = stored(finite(ext(sumRa) + stored(finite(ext(s.load[c]) * b / span))));
            sumRb = stored(finite(ext(sumRb) + stored(finite(ext(s.load[c]) * s.distance / span))));
        }
        forces.sumRa[c] = sumRa;
        forces.sumRb[c] = sumRb;

        double largest = 0;
        for (const Slot& at : slots) {
            if (!takesPart(at))
                continue;
            const double a = at.distance;
            double m = stored(finite(ext(a) * sumRa));
            for (const Slot& s : slots)
                if (takesPart(s) && s.distance < a)
                    m = stored(finite(ext(m) - (ext(a) - s.distance) * s.load[c]));
            if (m >= largest)
                largest = m;
        }
        forces.moment[c] = largest;
    }
}

void deflections(double span, const std::vector<Slot>& slots, Forces& forces) {
    const long double l = span;
    // The stretches run between the supports and the distinct load points on the span.
    std::vector<double> ends = {0};
    if (span > 0) {
        for (const Slot& s : slots)
            if (takesPart(s) && s.distance > 0 && s.distance < span)
                ends.push_back(s.distance);
        ends.push_back(span);
        std::sort(ends.begin(), ends.end());
        ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
    }
    for (int c = 0; c < kCases; ++c) {
        double largest = 0;
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (!takesPart(slots[k]))
                continue;
            const double x = slots[k].distance;
            // A load at the same distance counts on the left when its slot comes first.
            const double d = numeratorAt(l, slots, c, x, [&](std::size_t j) {
                return slots[j].distance < x || (slots[j].distance == x && j <= k);
            });
            if (d >= largest)
                largest = d;
        }
        for (std::size_t e = 1; e < ends.size(); ++e)
            for (const double x : levelPoints(l, slots, c, ends[e - 1], ends[e])) {
                const double d =
                    numeratorAt(l, slots, c, x, [&](std::size_t j) { return slots[j].distance < x; });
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
