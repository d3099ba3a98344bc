// The shared rules of every check.
#include "app/rules.h"

#include "app/cell.h"
#include "app/colour.h"
#include "app/user_interface.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>
#include <stdlib.h>
#include <vector>

namespace ritora {

namespace {

// Turns cell text into numbers and results back into text, and judges results against their
// limits. Text that does not read stops in num, and a result that is infinite, NaN or too large
// stops in finite; both throw CalcFault, which guarded catches and turns into a message. The
// rounding and verdict functions pass their figures through these two, so a fault surfaces before
// the sign and verdict cells are written.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The most decimals a half-up rounding keeps while both widths of long double hold x·10^k
// (and the snow rule's x·100) exactly.
constexpr int kMostDecimals = 3;

// Repeated multiplication keeps small powers exact in extended precision; a k of zero or less
// gives 1.
long double power10(int k) {
    long double p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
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
    // Digits may stand on either side of the point, so ".5" and "5." pass, while a blank text, "-"
    // and "." end here.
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
    // Anything left over refuses the whole text, so "12m" and "1 2" are not read as 12 and 1.
    if (i != t.size())
        return std::nullopt;
    // strtod reads the same grammar, but in the C locale whatever the process locale is: the
    // Qt front end installs the user's, and a comma decimal locale would refuse "1.25".
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    // strtod_l needs a terminated string, which a view does not promise.
    const std::string s(t);
    char* end = nullptr;
    const double value = strtod_l(s.c_str(), &end, cLocale);
    // "1e999" fits the grammar but converts to infinity, so the result is tested as well.
    if (end != s.c_str() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

// The exact decimal expansion of |x|, 1100 digits after the point: every finite double's.
std::string exactFixed(double x) {
    std::string text(1500, '\0');
    text.resize(static_cast<std::size_t>(std::snprintf(text.data(), text.size(), "%.1100f", std::fabs(x))));
    return text;
}

} // namespace

std::string fifteenDigits(long double value) {
    if constexpr (LDBL_MANT_DIG == 64) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14Le", value);
        return buf;
    }
    return fifteenDigitsBySum(value);
}

std::string fifteenDigitsBySum(long double value) {
    if (value == 0)
        return std::signbit(value) ? "-0.00000000000000e+00" : "0.00000000000000e+00";
    const bool negative = std::signbit(value);
    const long double a = std::fabs(value);
    const double parts[3] = {
        static_cast<double>(a), static_cast<double>(a - static_cast<double>(a)),
        static_cast<double>(a - static_cast<double>(a) - static_cast<double>(a - static_cast<double>(a)))};
    constexpr std::size_t kFraction = 1100;
    constexpr std::size_t kWhole = 320;
    std::vector<int> sum(kWhole + kFraction, 0); // digit i: 10^(kWhole - 1 - i)
    for (const double part : parts) {
        if (part == 0)
            continue;
        const std::string text = exactFixed(part);
        const std::size_t point = text.find('.');
        const int sign = part < 0 ? -1 : 1;
        for (std::size_t i = 0; i < point; ++i)
            sum[kWhole - point + i] += sign * (text[i] - '0');
        for (std::size_t i = 0; i < kFraction; ++i)
            sum[kWhole + i] += sign * (text[point + 1 + i] - '0');
    }
    for (std::size_t i = sum.size() - 1; i > 0; --i) {
        while (sum[i] < 0)
            sum[i] += 10, sum[i - 1] -= 1;
        sum[i - 1] += sum[i] / 10;
        sum[i] %= 10;
    }
    std::size_t first = 0;
    while (first < sum.size() && sum[first] == 0)
        ++first;
    int exponent = static_cast<int>(kWhole) - 1 - static_cast<int>(first);
    std::string digits;
    for (std::size_t i = first; i < first + 15; ++i)
        digits += static_cast<char>('0' + (i < sum.size() ? sum[i] : 0));
    // Nearest or even on the digits after the fifteenth.
    int after = first + 15 < sum.size() ? sum[first + 15] : 0;
    bool rest = false;
    for (std::size_t i = first + 16; i < sum.size() && !rest; ++i)
        rest = sum[i] != 0;
    if (after > 5 || (after == 5 && (rest || (digits.back() - '0') % 2 == 1))) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return (negative ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + tail;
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

// Returns its argument unchanged, so it can wrap part of an expression. The largest double shows
// why the read-back test exists: 15 digits round it up to 1.79769313486232E308, which readNumber
// refuses.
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
    // Compares the unrounded values, unlike ratioVerdict, so a tiny excess already fails.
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
