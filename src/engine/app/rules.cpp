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
#include <stdlib.h>

namespace ritora {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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

std::string showNumber(long double value) {
    // Formatted from extended precision: rounding to a double first could change the last digit.
    const long double v = value;
    if (v == 0 || !std::isfinite(v))
        return std::isnan(v) ? "NAN" : (v == 0 ? "0" : (v > 0 ? "INF" : "-INF"));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", v);
    // buf: [-]d.dddddddddddddde[+-]xx
    std::string s(buf);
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

double roundHalfUp(double x, int decimals) {
    finite(x);
    const long double p = power10(decimals);
    const long double y = static_cast<long double>(x) * p;
    const long double whole = std::truncl(y);
    const long double fraction = y - whole;
    return static_cast<double>(finite((fraction >= 0.5L ? whole + 1 : whole) / p));
}

double snowRoundUp(double x) {
    finite(x);
    const long double y = static_cast<long double>(x) * 10;
    const long double whole = std::truncl(y);
    const long double fraction = y - whole;
    return static_cast<double>(finite((fraction < 0.1L ? whole : whole + 1) / 10));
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
