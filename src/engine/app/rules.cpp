// The shared rules of every check.
#include "app/rules.h"

#include "app/cell.h"
#include "app/colour.h"
#include "app/user_interface.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

namespace ritora {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The most decimals a half-up rounding keeps while both widths of long double hold x·10^k
// (and the snow rule's x·100) exactly.
constexpr int kMostDecimals = 3;

long double power10(int k) {
    long double p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// A decimal of at most 15 significant digits, at most 22 after the point and no exponent (the
// texts a member file holds), read without the C library: the digits as a whole number and
// 10^decimals are both exact doubles, so one division rounds to the double nearest the text,
// the one strtod gives. Nothing for any other text; t has the grammar of readNumber.
std::optional<double> plainDecimal(std::string_view t) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (std::size_t i = t[0] == '+' || t[0] == '-' ? 1 : 0; i < t.size(); ++i) {
        if (t[i] == '.') {
            point = true;
            continue;
        }
        if (!isDigit(t[i]))
            return std::nullopt;
        if (whole != 0 || t[i] != '0')
            ++digits;
        whole = whole * 10 + static_cast<std::uint64_t>(t[i] - '0');
        decimals += point ? 1 : 0;
        if (digits > 15 || decimals > 22)
            return std::nullopt;
    }
    const double value = static_cast<double>(whole) / kPowers[decimals];
    return t[0] == '-' ? -value : value;
}

} // namespace

std::optional<double> readNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    const std::string_view t = text.substr(b, e - b);
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++expDigits;
        if (expDigits == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    if (const auto plain = plainDecimal(t))
        return plain;
    // strtod reads the same grammar, but in the C locale whatever the process locale is: the
    // Qt front end installs the user's, and a comma decimal locale would refuse "1.25".
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string s(t);
    char* end = nullptr;
    const double value = strtod_l(s.c_str(), &end, cLocale);
    if (end != s.c_str() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// A natural number as 32-bit limbs, least significant first: wide enough for the exact
// scaling of any long double by a power of ten.
using Limbs = std::vector<std::uint32_t>;

void trim(Limbs& n) {
    while (!n.empty() && n.back() == 0)
        n.pop_back();
}

void multiply(Limbs& n, std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
        carry += std::uint64_t{limb} * factor;
        limb = static_cast<std::uint32_t>(carry);
        carry >>= 32;
    }
    if (carry != 0)
        n.push_back(static_cast<std::uint32_t>(carry));
}

// 5^min(n, 13): the largest power of five one limb holds.
std::uint32_t fivesInLimb(int n) {
    std::uint32_t power = 1;
    for (int i = 0; i < std::min(n, 13); ++i)
        power *= 5;
    return power;
}

// True when the division leaves a remainder.
bool divide(Limbs& n, std::uint32_t divisor) {
    std::uint64_t rest = 0;
    for (std::size_t i = n.size(); i-- > 0;) {
        const std::uint64_t current = (rest << 32) | n[i];
        n[i] = static_cast<std::uint32_t>(current / divisor);
        rest = current % divisor;
    }
    trim(n);
    return rest != 0;
}

void shiftLeft(Limbs& n, int bits) {
    n.insert(n.begin(), static_cast<std::size_t>(bits / 32), 0);
    if (bits % 32 == 0)
        return;
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : n) {
        const std::uint32_t next = limb >> (32 - bits % 32);
        limb = (limb << (bits % 32)) | carry;
        carry = next;
    }
    if (carry != 0)
        n.push_back(carry);
}

// True when a bit shifted out was set.
bool shiftRight(Limbs& n, int bits) {
    const auto whole = static_cast<std::size_t>(bits / 32);
    bool dropped = false;
    for (std::size_t i = 0; i < whole && i < n.size(); ++i)
        dropped = dropped || n[i] != 0;
    n.erase(n.begin(), n.begin() + static_cast<std::ptrdiff_t>(std::min(whole, n.size())));
    if (bits % 32 != 0 && !n.empty()) {
        const int b = bits % 32;
        dropped = dropped || (n[0] & ((1u << b) - 1)) != 0;
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] = (n[i] >> b) | (i + 1 < n.size() ? n[i + 1] << (32 - b) : 0);
    }
    trim(n);
    return dropped;
}

} // namespace

std::string fifteenDigits(long double value) {
    if constexpr (LDBL_MANT_DIG == 64) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14Le", value);
        return buf;
    }
    return fifteenDigitsExactly(value);
}

std::string fifteenDigitsExactly(long double value) {
    if (value == 0)
        return std::signbit(value) ? "-0.00000000000000e+00" : "0.00000000000000e+00";
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    // |value| = m · 2^twos, m a whole number of LDBL_MANT_DIG bits.
    int binary = 0;
    const long double fraction = std::frexp(std::fabs(value), &binary);
    const auto m = static_cast<unsigned __int128>(std::ldexp(fraction, LDBL_MANT_DIG));
    const int twos = binary - LDBL_MANT_DIG;
    constexpr std::uint64_t kLow = 100000000000000; // 10^14
    // The decimal exponent from the binary one, at most one too small.
    int exponent = static_cast<int>(std::floor((binary - 1) * 0.30102999566398119521L));
    for (;;) {
        // 2·|value|·10^(14 - exponent), whole part and whether a fraction was dropped: its
        // last bit is the half that decides the rounding, nearest or even.
        const int k = 14 - exponent;
        Limbs n;
        for (unsigned __int128 rest = m; rest != 0; rest >>= 32)
            n.push_back(static_cast<std::uint32_t>(rest));
        for (int fives = k; fives > 0; fives -= 13)
            multiply(n, fivesInLimb(fives));
        bool inexact = false;
        if (twos + k + 1 >= 0)
            shiftLeft(n, twos + k + 1);
        else
            inexact = shiftRight(n, -(twos + k + 1));
        for (int fives = -k; fives > 0; fives -= 13)
            inexact = divide(n, fivesInLimb(fives)) || inexact;
        const std::uint64_t doubled = n.empty() ? 0 : n[0] | (n.size() > 1 ? std::uint64_t{n[1]} << 32 : 0);
        if (n.size() > 2 || doubled >= 20 * kLow) {
            ++exponent;
            continue;
        }
        if (doubled < 2 * kLow) {
            --exponent;
            continue;
        }
        std::uint64_t digits = doubled / 2;
        if (doubled % 2 == 1 && (inexact || digits % 2 == 1))
            ++digits;
        if (digits == 10 * kLow) {
            digits = kLow;
            ++exponent;
        }
        const std::string text = std::to_string(digits);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return (std::signbit(value) ? "-" : "") + text.substr(0, 1) + "." + text.substr(1) + tail;
    }
}

std::string showNumber(long double value) {
    // Formatted from extended precision: rounding to a double first could change the last digit.
    const long double v = value;
    if (v == 0 || !std::isfinite(v))
        return std::isnan(v) ? "NAN" : (v == 0 ? "0" : (v > 0 ? "INF" : "-INF"));
    // s: [-]d.dddddddddddddde[+-]xx
    std::string s = fifteenDigits(v);
    const std::size_t ePos = s.find('e');
    const int exponent = std::atoi(s.c_str() + ePos + 1);
    const bool negative = s[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (isDigit(s[i]))
            digits += s[i];
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = negative ? "-" : "";
    // The form follows the rounded digits: a value just under 0.00001 that rounds to it shows
    // as 0.00001, as that text reads back and shows again.
    if (exponent >= 15 || exponent < -5) {
        out += digits[0];
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits)
        return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

std::string shortestText(double value) {
    if (std::isnan(value))
        return "nan";
    std::string out = std::signbit(value) ? "-" : "";
    if (std::isinf(value))
        return out + "inf";
    if (value == 0)
        return out + "0";
    // The fewest significant digits whose correctly rounded text reads back; at a power of two
    // the gap below is half the gap above, so the next text up may read back where the nearest
    // does not.
    std::string digits;
    int exponent = 0;
    for (int precision = 1; precision <= 17 && digits.empty(); ++precision) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(value));
        std::string d;
        const char* p = buf;
        for (; *p != 'e'; ++p)
            if (isDigit(*p))
                d += *p;
        const int e = std::atoi(p + 1);
        auto readsBack = [&](const std::string& candidate) {
            const std::string text =
                candidate.substr(0, 1) + "." + candidate.substr(1) + "e" + std::to_string(e);
            const auto back = readNumber(text);
            return back && *back == std::fabs(value);
        };
        if (readsBack(d)) {
            digits = d, exponent = e;
            break;
        }
        std::string up = d;
        std::size_t i = up.size();
        while (i > 0 && up[i - 1] == '9')
            up[--i] = '0';
        if (i > 0 && (++up[i - 1], readsBack(up)))
            digits = up, exponent = e;
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const std::size_t n = digits.size();
    std::string plain;
    if (exponent >= 0) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        plain = n <= whole ? digits + std::string(whole - n, '0')
                           : digits.substr(0, whole) + "." + digits.substr(whole);
    } else {
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::string scientific = digits.substr(0, 1) + (n > 1 ? "." + digits.substr(1) : "") + "e" +
                             (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") +
                             std::to_string(magnitude);
    if (plain.size() > scientific.size())
        return out + scientific;
    // A whole number in the plain form shows all its digits, not the shortest ones padded.
    if (exponent >= 0 && n <= static_cast<std::size_t>(exponent) + 1) {
        char buf[320];
        std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
        return out + buf;
    }
    return out + plain;
}

bool oddRightAngle(long double degrees) {
    return std::isfinite(degrees) && std::fabs(std::fmod(degrees, 180.0L)) == 90;
}

namespace {

// π to the width of long double: emscripten's std::numbers::pi_v<long double> is only the
// double π, which moves cos 30° across the midpoint of its two doubles.
constexpr long double kPi = 3.14159265358979323846264338327950288L;

} // namespace

long double cosDegrees(long double degrees) {
    if (oddRightAngle(degrees))
        return 0;
    return extendedCos(degrees * kPi / 180);
}

long double cosSeries(long double radians) {
    const long double t2 = radians * radians;
    long double term = 1;
    long double sum = 1;
    // The terms fall below the last bit of the sum well before the 60th power of 2π.
    for (int n = 1; n < 40; ++n) {
        term = -term * t2 / ((2 * n - 1) * (2 * n));
        sum += term;
    }
    return sum;
}

long double extendedCos(long double radians) {
    if constexpr (LDBL_MANT_DIG > 64)
        return cosSeries(radians);
    return std::cos(radians);
}

namespace {

// Far above the binary noise of a value computed in a few steps from shown decimals (each
// decimal and each step off by at most 2^-53 of itself), far below any decimal a value shows.
constexpr long double kTieNoise = 0x1p-46L;

// y, a multiple of 10^k of a double, as its decimals give it: within kTieNoise of itself of
// a whole or a half it is that whole or half. A decimal tie (2.15 = 2.1499999999999999…)
// then rounds as a tie, in any width of long double; y, its nearest half and their distance
// are exact in each, and the noise is a power of two.
long double decimalHalves(long double y) {
    const long double half = std::roundl(y * 2) / 2;
    return std::fabs(y - half) <= kTieNoise * std::fabs(y) ? half : y;
}

} // namespace

double roundHalfUp(double x, int decimals) {
    // x·10^k with k ≤ 3 has at most 60 significant bits: exact in the 64 bits of the
    // desktop's long double and the 113 of WebAssembly's. The rounded result, a whole number
    // over 10^k, is farther than 2^-64 of itself from any midpoint of two doubles, so either
    // width stores it as the same double.
    if (decimals < 0 || decimals > kMostDecimals)
        throw std::logic_error("half-up rounding to " + std::to_string(decimals) + " decimals");
    finite(x);
    const long double p = power10(decimals);
    const long double y = decimalHalves(static_cast<long double>(x) * p);
    const long double whole = std::truncl(y);
    const long double fraction = y - whole;
    return static_cast<double>(finite((fraction >= 0.5L ? whole + 1 : whole) / p));
}

double snowRoundUp(double x) {
    finite(x);
    const long double whole = std::truncl(static_cast<long double>(x) * 10);
    // Below 0.1 as the hundredths past the whole tenths below 1, those hundredths taken as
    // their decimals give them (1.01 = 1.00999… is 1.01): exact in any width, where the
    // constant 0.1 is not.
    const long double hundredths = decimalHalves(static_cast<long double>(x) * 100) - whole * 10;
    return static_cast<double>(finite((hundredths < 1 ? whole : whole + 1) / 10));
}

long double truncWhole(long double x) {
    return std::truncl(finite(x));
}

namespace {

// Far above the binary noise of a quotient of two texts of 15 digits, far below any step of
// the decimals that are shown.
constexpr long double kDecimalNoise = 1e-9L;

bool nearWhole(long double x, long double whole) {
    return whole != 0 && std::fabs(x - whole) <= kDecimalNoise * std::fabs(whole);
}

} // namespace

long double decimalQuotient(long double quotient) {
    const long double whole = std::roundl(finite(quotient));
    return nearWhole(quotient, whole) ? whole : quotient;
}

long double truncQuotient(long double a, long double b) {
    return truncWhole(decimalQuotient(finite(a / b)));
}

double roundQuotientHalfUp(long double quotient, int decimals) {
    const double x = stored(finite(quotient));
    const long double p = power10(decimals);
    const long double y = static_cast<long double>(x) * p;
    // y + 0.5 near a whole number is y near a tie.
    const long double up = std::roundl(y + 0.5L);
    if (y > 0 && nearWhole(y + 0.5L, up))
        return static_cast<double>(finite(up / p));
    return roundHalfUp(x, decimals);
}

std::string_view stopReasonText(StopReason reason) {
    switch (reason) {
    case StopReason::Empty:
        return "空欄";
    case StopReason::NotNumber:
        return "数値ではありません";
    case StopReason::NotPositive:
        return "0 以下です";
    case StopReason::Negative:
        return "0 未満です";
    }
    return {};
}

CalcFault::CalcFault(const std::string& what, std::string caption, StopReason reason)
    : std::runtime_error(what), m_caption(std::move(caption)), m_reason(reason) {}

std::string CalcFault::detail() const {
    if (m_caption.empty())
        return "計算できない値になりました";
    return m_caption + "：" + std::string(stopReasonText(m_reason));
}

double num(std::string_view text) {
    const auto value = readNumber(text);
    if (!value)
        throw CalcFault("not a number: " + std::string(text));
    return *value;
}

namespace {

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

double num(const Cell& cell) {
    const auto value = readNumber(cell.text());
    if (!value)
        throw CalcFault("not a number: " + cell.text(), cell.caption(),
                        blank(cell.text()) ? StopReason::Empty : StopReason::NotNumber);
    return *value;
}

long double positive(long double value, const Cell& from) {
    if (!(value > 0))
        throw CalcFault("not above zero: " + from.name(), from.caption(), StopReason::NotPositive);
    return value;
}

double positive(const Cell& cell) {
    return static_cast<double>(positive(num(cell), cell));
}

double notNegative(const Cell& cell) {
    const double value = num(cell);
    if (value < 0)
        throw CalcFault("below zero: " + cell.name(), cell.caption(), StopReason::Negative);
    return value;
}

namespace {

// Below this, every shown text reads back.
constexpr long double kLargestShown = 1e308L;

} // namespace

long double finite(long double value) {
    // Extended precision reaches far beyond a double; a result no double holds is an overflow,
    // since every result is kept as a double. Outside a guarded block the user reads kOverflow.
    if (!std::isfinite(value) || std::fabs(value) > static_cast<long double>(DBL_MAX))
        throw CalcFault(std::string(kOverflow));
    // Just below the top of the range the 15-digit text rounds past it and would not read
    // back from a cell or a saved file: an overflow all the same.
    if (std::fabs(value) > kLargestShown && !readNumber(showNumber(value)))
        throw CalcFault(std::string(kOverflow));
    return value;
}

double WorkingValue::use() const {
    if (!m_read) {
        if (!m_from)
            throw CalcFault(std::string(kNotFilled));
        throw CalcFault(std::string(kNotFilled), m_from->caption(),
                        blank(m_from->text()) ? StopReason::Empty : StopReason::NotNumber);
    }
    return m_value;
}

double WorkingValue::usePositive() const {
    const double value = use();
    if (!(value > 0))
        throw CalcFault("not above zero", m_from ? m_from->caption() : std::string(),
                        StopReason::NotPositive);
    return value;
}

void show(Cell& cell, long double value) {
    cell.setText(showNumber(finite(value)));
}

void ratioVerdict(long double stress, long double allowable, Cell& sign, Cell& verdict, bool dashForNoSnow) {
    const long double r = roundQuotientHalfUp(stress / allowable * 100, 1);
    const bool over = r >= 100;
    sign.setText(over ? "＞" : "≦");
    verdict.setFontColour(over ? colour::red : colour::blue);
    verdict.setText(dashForNoSnow ? "－" : showNumber(r) + "%");
}

void deflectionVerdict(long double span, const Cell& delta, const Cell& limit, Cell& ratio, Cell& sign,
                       Cell& verdict, bool dashForNoSnow) {
    if (delta.text() == "0") {
        ratio.setText("－");
        sign.setText("≦");
        verdict.setFontColour(colour::blue);
        verdict.setText(dashForNoSnow ? "－" : "OK");
        return;
    }
    const long double n = truncQuotient(span, num(delta));
    show(ratio, n);
    // The limit number is the three characters after "1/".
    const std::string& l = limit.text();
    const auto limitNumber = readNumber(l.size() > 2 ? std::string_view(l).substr(2, 3) : std::string_view());
    if (!limitNumber)
        throw CalcFault("not a number: " + l, limit.caption(), StopReason::NotNumber);
    const bool over = *limitNumber > n;
    sign.setText(over ? "＞" : "≦");
    verdict.setFontColour(over ? colour::red : colour::blue);
    verdict.setText(dashForNoSnow ? "－" : (over ? "NG" : "OK"));
}

void stressVerdict(long double stress, long double allowable, Cell& sign, Cell& verdict) {
    const bool over = finite(stress) > finite(allowable);
    sign.setText(over ? "＞" : "≦");
    verdict.setFontColour(over ? colour::red : colour::blue);
    verdict.setText(over ? "NG" : "OK");
}

std::string systemCoefficientText(int index) {
    switch (index) {
    case 0:
        return "1.25";
    case 1:
        return "1.15";
    default:
        return "1.0";
    }
}

bool guarded(UserInterface& ui, const std::function<void()>& body, std::string_view message) {
    try {
        body();
        return true;
    } catch (const CalcStop& stop) {
        ui.message(stop.what());
        return false;
    } catch (const CalcFault& fault) {
        // The one message of a stop, then where and why it stopped.
        ui.message(message == kNotFilled ? std::string(message) + "\n" + fault.detail()
                                         : std::string(message));
        return false;
    }
}

} // namespace ritora
