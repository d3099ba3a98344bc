// The number, rounding and verdict rules every check shares.
#include "app/cell.h"
#include "app/colour.h"
#include "app/rules.h"
#include "scripted_ui.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace ritora {
namespace {

// Tables of inputs and expected results pin how text becomes a number, how a number becomes text,
// how values are rounded, and how a stress or deflection is judged into cells. A verdict works on
// the rounded value, so the rounding cases also explain the verdict limits. An unusable value
// raises CalcFault, and guarded turns that fault into one message while cells already written keep
// their text. The locale test changes process-wide state, so it restores that state before any
// assertion on its results.
struct ReadCase {
    const char* name;
    std::string text;
    // An empty optional means the text must be refused, which is different from reading as 0: "-"
    // is refused, while the underflowing text reads as 0.
    std::optional<double> expected;
};

TEST(NumberReading, AcceptsPlainAsciiDecimalsOnly) {
    const ReadCase cases[] = {
        {"plain decimal", "1.25", 1.25},
        {"blanks around", "  12 ", 12},
        {"sign and exponent", "-1.5e3", -1500},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"empty", "", std::nullopt},
        {"blank only", "  ", std::nullopt},
        {"inf", "inf", std::nullopt},
        {"nan", "nan", std::nullopt},
        {"hex", "0x10", std::nullopt},
        {"full-width digits", "１２", std::nullopt},
        {"thousands separator", "1,000", std::nullopt},
        {"two points", "1.2.3", std::nullopt},
        {"exponent without digits", "1e", std::nullopt},
        {"overflow", "1e400", std::nullopt},
        {"letters after", "12a", std::nullopt},
        {"plus sign", "+5", 5},
        {"blank inside", "1 2", std::nullopt},
        {"sign alone", "-", std::nullopt},
        {"largest magnitude", "1e308", 1e308},
        {"below the normal range still reads", "1e-320", 1e-320},
        {"negative zero", "-0", -0.0},
        {"ten thousand digits overflow", std::string(10000, '9'), std::nullopt},
        {"underflow reads as zero", "0." + std::string(10000, '0') + "1", 0.0},
        {"NUL inside",
         std::string("1\0"
                     "2",
                     3),
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readNumber(c.text), c.expected) << c.name;
}

// The Qt front end installs the user's locale; a comma decimal locale must change nothing.
// The window installs the user's locale; a comma decimal locale must not change how cells read
// or show. The locale is compiled into a temporary folder, so the test needs no system locale.
TEST(NumberReading, IgnoresTheProcessLocale) {
    // mkdtemp writes the generated name over the X characters, so this must be a writable array
    // and not a pointer to a literal.
    char folder[] = "/tmp/ritora-locale-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string build =
        std::string("localedef -i de_DE -f UTF-8 ") + folder + "/de_DE.UTF-8 2>/dev/null";
    ASSERT_EQ(std::system(build.c_str()), 0) << "localedef (package locales) could not build de_DE";
    ::setenv("LOCPATH", folder, 1);
    // Copied into a string because a later setlocale call may overwrite the buffer that the
    // returned pointer refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // The result is kept and asserted later: a failing ASSERT here would leave the test with
    // LOCPATH set and the temporary folder still on disk.
    const bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const auto value = readNumber("1.25");
    const std::string shown = showNumber(1.25L);
    // From here the process is put back as it was before anything is compared, so later tests run
    // in their usual locale even when this one fails.
    std::setlocale(LC_NUMERIC, before.c_str());
    ::unsetenv("LOCPATH");
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(comma);
    EXPECT_EQ(value, 1.25);
    EXPECT_EQ(shown, "1.25");
}

TEST(NumberShowing, ShortestGeneralText) {
    const std::pair<long double, const char*> cases[] = {
        {12.0L, "12"},
        {0.5L, "0.5"},
        {1.25L, "1.25"},
        {700000.0L, "700000"},
        {0, "0"},
        {-3.5L, "-3.5"},
        {0.455L, "0.455"},
        {1e20L, "1E20"},
        {1e-6L, "1E-6"},
        {0.00001L, "0.00001"},
        {static_cast<long double>(9.9999999999999991e-6), "0.00001"},
        {static_cast<long double>(-9.9999999999999991e-6), "-0.00001"},
        {static_cast<long double>(9.99999999999999e-6), "9.99999999999999E-6"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1.0L / 3, "0.333333333333333"},
        {static_cast<long double>(22.2) * 100, "2220"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(showNumber(value), text) << text;
}

// The report dump's numbers: std::to_chars's shortest text, on libraries that lack it too.
TEST(NumberShowing, ShortestTextIsToCharsText) {
    std::vector<double> values = {0,
                                  -0.0,
                                  25,
                                  10.5,
                                  0.1,
                                  1e20,
                                  1e-7,
                                  123456789012345678.0,
                                  1e16,
                                  1e15,
                                  0.0001,
                                  1e-5,
                                  2.5e-5,
                                  1e300,
                                  DBL_MAX,
                                  DBL_MIN,
                                  DBL_TRUE_MIN,
                                  0x1p-1000,
                                  0x1p60,
                                  0x1p90,
                                  9007199254740993.0,
                                  5e-324,
                                  -135.25};
    // Powers of two, whose gap below is narrower than above, and doubles of every size.
    for (int e = -1074; e <= 1023; e += 7)
        values.push_back(std::ldexp(1.0, e));
    std::uint64_t bits = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v))
            values.push_back(v);
        values.push_back(static_cast<double>(bits % 300000) / 100);
    }
    for (const double v : values) {
        char buffer[64];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        ASSERT_EQ(shortestText(v), std::string(buffer, end)) << std::hexfloat << v;
    }
}

// The exact decimal digits of a double (glibc prints them all), cut to k decimals and moved
// one unit up or not as the rule says: the rounding that no width of long double can change.
std::string exactDecimals(double x) {
    char buf[1200];
    std::snprintf(buf, sizeof buf, "%.1100f", x);
    return buf;
}

// Digits "d…d.d…d" (no sign) cut after k decimals, plus one unit in the last kept place.
std::string cutAndStep(const std::string& text, int k, bool up) {
    std::string s = text.substr(0, text.find('.') + 1 + static_cast<std::size_t>(k));
    if (k == 0)
        s.pop_back();
    if (!up)
        return s;
    std::size_t i = s.size();
    while (i > 0) {
        --i;
        if (s[i] == '.')
            continue;
        if (s[i] != '9') {
            ++s[i];
            return s;
        }
        s[i] = '0';
    }
    return "1" + s;
}

// The fraction of x·10^k read from the exact digits of x, or nothing where it lies within
// 10^-4 of a whole or a half: there the rule's reading of a decimal tie decides, which the
// decimal ties below check on their own.
std::optional<double> clearFraction(const std::string& digits, int shift) {
    const std::size_t point = digits.find('.');
    const double f =
        std::strtod(("0." + digits.substr(point + 1 + static_cast<std::size_t>(shift), 17)).c_str(), nullptr);
    const double toHalf = std::fabs(f - 0.5);
    if (toHalf < 1e-4 || f < 1e-4 || f > 1 - 1e-4)
        return std::nullopt;
    return f;
}

// Half-up of the decimal m/2000 to k decimals, by whole numbers: 10^k·m/2000 up from a half.
double decimalHalfUp(std::int64_t m, int k, bool negative) {
    const std::int64_t scale = k == 1 ? 10 : k == 2 ? 100 : 1000;
    const std::int64_t twice = 2 * m * scale / 2000; // 2·(10^k·m/2000), a whole number
    const std::int64_t whole = twice / 2;
    const bool up = !negative && twice % 2 == 1;
    return static_cast<double>(negative ? -whole : whole + (up ? 1 : 0)) / static_cast<double>(scale);
}

TEST(Rounding, HalfUpAndSnowTestTheExactFractionOrTheDecimalTie) {
    std::uint64_t bits = 0x2545F4914F6CDD1Du;
    auto next = [&bits] {
        bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
        return bits;
    };
    for (int i = 0; i < 30000; ++i) {
        // A decimal m/2000 (a tie of 3 decimals when m is odd) and the doubles on either side
        // of it: all three are that decimal, whichever way a computation missed it.
        const auto m = static_cast<std::int64_t>(next() % 2000000);
        const double tie = static_cast<double>(m) / 2000;
        for (const double x : {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e9)}) {
            for (int k = 1; k <= 3; ++k) {
                ASSERT_EQ(roundHalfUp(x, k), decimalHalfUp(m, k, false)) << m << "/2000 to " << k;
                // A negative value is cut toward zero, a whole number so missed taken as it is.
                ASSERT_EQ(roundHalfUp(-x, k), decimalHalfUp(m, k, true)) << -m << "/2000 to " << k;
            }
            // Snow: up unless what lies past the tenths is below a hundredth, m/2000 past
            // m/200 tenths being (m mod 200)/2000.
            const bool snowUp = m % 200 >= 20;
            ASSERT_EQ(snowRoundUp(x), (static_cast<double>(m / 200) + (snowUp ? 1 : 0)) / 10) << m << "/2000";
        }
        // Any double from 2^20 down to 2^-39, away from a tie: its exact digits decide.
        const double x = std::ldexp(static_cast<double>(next() >> 11), -static_cast<int>(next() % 60) - 33);
        const std::string digits = exactDecimals(x);
        const std::size_t point = digits.find('.');
        for (int k = 1; k <= 3; ++k) {
            const auto f = clearFraction(digits, k);
            if (!f)
                continue;
            const double expected = std::strtod(cutAndStep(digits, k, *f >= 0.5).c_str(), nullptr);
            ASSERT_EQ(roundHalfUp(x, k), expected) << digits << " to " << k;
            ASSERT_EQ(roundHalfUp(-x, k), -std::strtod(cutAndStep(digits, k, false).c_str(), nullptr))
                << digits;
        }
        if (clearFraction(digits, 2)) {
            const bool snowUp = digits[point + 2] != '0';
            ASSERT_EQ(snowRoundUp(x), std::strtod(cutAndStep(digits, 1, snowUp).c_str(), nullptr)) << digits;
        }
    }
    EXPECT_THROW(roundHalfUp(1.5, 4), std::logic_error);
}

// Exact decimal ties as the checks compute them, each with its value by hand (bc -l). The
// double a check holds may fall just below the tie or just above it, depending on the width
// of long double it was computed in, so the double on either side must round alike.
TEST(Rounding, DecimalTiesRoundAlikeFromEitherSide) {
    const double cos30 = stored(cosDegrees(30));
    const long double cos60 = cosDegrees(60);
    const double s = stored(ext(30.1) / 100);
    struct Tie {
        const char* what;
        double value;
        int decimals; // 0: snow round-up
        const char* expected;
    };
    const Tie ties[] = {
        // 6.1 × 70.5^2 / (2 × 3/4) = 20212.35
        {"eaves moment at 30°", stored(ext(70.5) * 70.5 * 6.1 / (2 * ext(cos30) * cos30)), 1, "20212.4"},
        // 1.5 × 44.5^2 / (2 × 3/4) = 1980.25
        {"eaves moment, a binary tie", stored(ext(44.5) * 44.5 * 1.5 / (2 * ext(cos30) * cos30)), 1,
         "1980.3"},
        // (535 + 62.605) / (1/2) = 1195.21: the tenth's hundredths are 0.1 of it, not below
        {"roof term at 60°", stored((ext(535) + 62.605) * 1 / cos60), 0, "1195.3"},
        // 1.15^2 × 2 = 2.645, held as 2.6449999999999996
        {"wind E of category I", stored(ext(1.15) * 1.15 * 2.0), 2, "2.65"},
        // 500 × 0.301 / 100 = 1.505, the spacing factor held as 0.30099999999999999
        {"joist load from a spacing", stored(ext(500) * s / 100), 2, "1.51"},
        // -0.7 × (22 - 10) / 20 = -0.42, cut toward zero from -0.41999999999999998
        {"wind pitch term at 22°", stored(-0.7L * (22 - 10) / 20), 2, "-0.42"},
        // (270 - 7 × 15) / 200 = 0.825
        {"wind Cf2 at 15°", stored((270 - 7 * 15.0L) / 200), 2, "0.83"},
        {"a typed decimal tie", 2.15, 1, "2.2"},
        // 4.01 × 10 = 40.1: a tenth of a tenth is not below it
        {"snow of 4.01", 4.01, 0, "4.1"},
    };
    for (const Tie& t : ties) {
        for (const double x : {t.value, std::nextafter(t.value, -1e9), std::nextafter(t.value, 1e9)}) {
            const double r = t.decimals == 0 ? snowRoundUp(x) : roundHalfUp(x, t.decimals);
            EXPECT_EQ(showNumber(r), t.expected) << t.what << ": " << std::hexfloat << x;
        }
    }
    // Farther from a tie than the binary noise of a few steps is no tie: 2.645 less 2^-40 of
    // itself, a hundredth's tie 20212.35 less 10^-9.
    EXPECT_EQ(showNumber(roundHalfUp(2.645 * (1 - 0x1p-40), 2)), "2.64");
    EXPECT_EQ(showNumber(roundHalfUp(20212.35 - 1e-9, 1)), "20212.3");
    EXPECT_EQ(showNumber(snowRoundUp(4.01 - 1e-12)), "4");
}

TEST(Rounding, TheCosineOfAnOddRightAngleIsZero) {
    for (const long double degrees : {90.0L, -90.0L, 270.0L, 450.0L, -630.0L})
        EXPECT_EQ(cosDegrees(degrees), 0) << static_cast<double>(degrees);
    // Elsewhere the extended cos(θ·π/180): cos 60° within the width's rounding of 1/2.
    EXPECT_NEAR(static_cast<double>(cosDegrees(60)), 0.5, 1e-15);
    EXPECT_NEAR(static_cast<double>(cosDegrees(180)), -1, 1e-15);
    EXPECT_FALSE(oddRightAngle(89.99999999999999));
    // The series a wider long double takes, against this build's cosl: within a few units
    // of the last of its 64 bits over every angle a pitch or snow angle can give (the largest
    // term, near π²/2, costs the sum a few bits beyond that).
    for (int tenths = -1800; tenths <= 1800; ++tenths) {
        const long double t = tenths / 10.0L * std::numbers::pi_v<long double> / 180;
        const long double c = std::cos(t);
        EXPECT_NEAR(static_cast<double>((cosSeries(t) - c) * 0x1p63L), 0, 64) << tenths / 10.0;
    }
}

TEST(NumberShowing, FifteenDigitsWithoutTheLibrarysLongDoubleFormat) {
    std::vector<long double> values = {1, 0.5L, 1.0L / 3, 2.0L / 3, 1e20L, 1e-6L, 9.99999999999999949e-6L,
                                       // exact ties at the fifteenth digit, to even either way
                                       100000000000000.5L, 100000000000001.5L, 999999999999999.5L,
                                       0.1L + 0.2L, 1980.25L, 6938.25L};
    std::uint64_t bits = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 20000; ++i) {
        bits ^= bits << 13, bits ^= bits >> 7, bits ^= bits << 17;
        const long double x =
            std::ldexp(static_cast<long double>(bits | (1ull << 63)), -63 + static_cast<int>(bits % 80) - 40);
        values.push_back(i % 2 ? -x : x);
    }
    for (const long double v : values) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14Le", v);
        ASSERT_EQ(fifteenDigitsBySum(v), buf) << static_cast<double>(v);
    }
}

TEST(Rounding, HalfUpSnowAndTruncation) {
    EXPECT_EQ(showNumber(roundHalfUp(12.25, 1)), "12.3");
    EXPECT_EQ(showNumber(roundHalfUp(12.24, 1)), "12.2");
    EXPECT_EQ(showNumber(roundHalfUp(12.0, 1)), "12");
    EXPECT_EQ(showNumber(roundHalfUp(15.1875, 1)), "15.2");
    EXPECT_EQ(showNumber(roundHalfUp(0.8145, 2)), "0.81");
    EXPECT_EQ(showNumber(roundHalfUp(2.0005, 3)), "2.001");
    EXPECT_EQ(showNumber(snowRoundUp(1.02)), "1.1");
    EXPECT_EQ(showNumber(snowRoundUp(1.005)), "1");
    EXPECT_EQ(showNumber(snowRoundUp(123.404)), "123.4");
    EXPECT_EQ(showNumber(snowRoundUp(123.45)), "123.5");
    EXPECT_EQ(showNumber(snowRoundUp(503.204)), "503.2");
    EXPECT_EQ(showNumber(snowRoundUp(503.25)), "503.3");
    EXPECT_EQ(truncWhole(112.345L), 112);
    EXPECT_EQ(truncQuotient(182, 45.5), 4);
    EXPECT_EQ(truncQuotient(273, 9.1), 30);
    EXPECT_EQ(truncQuotient(181.9999, 45.5), 3);
    EXPECT_THROW(roundHalfUp(1.0L / 0.0L, 1), CalcFault);
    // The fraction is tested on the value as a double working variable holds it: 2.5² × 1.2 / 6
    // is 1.2499999999999999537 in extended precision, but exactly 1.25 once stored.
    EXPECT_EQ(showNumber(roundHalfUp(2.5L * 2.5L * static_cast<long double>(1.2) / 6, 1)), "1.3");
    // Beyond the double range is an overflow: every result must hold as a double.
    EXPECT_THROW(roundHalfUp(1e400L, 1), CalcFault);
    Cell big(CellKind::Display, "M", "M");
    EXPECT_THROW(show(big, 1e400L), CalcFault);
    EXPECT_EQ(big.text(), "M");
    EXPECT_THROW(truncWhole(1e400L), CalcFault);
    EXPECT_THROW(snowRoundUp(std::numeric_limits<long double>::quiet_NaN()), CalcFault);
    // Outside a guarded block the fault's text reaches the user: the overflow message.
    try {
        finite(1e400L);
        ADD_FAILURE() << "no fault";
    } catch (const CalcFault& f) {
        EXPECT_EQ(std::string(f.what()), kOverflow);
    }
}

// Fresh cells for one judgement. The verdict cell starts with its caption, which a judgement
// replaces.
struct Verdict {
    Cell sign{CellKind::Display, "sign"};
    Cell verdict{CellKind::Display, "verdict", "判定"};
    Cell delta{CellKind::Display, "delta"};
    Cell limit{CellKind::Display, "limit"};
    Cell ratio{CellKind::Display, "n"};
};

TEST(RatioVerdict, RedFromHundredAfterRounding) {
    const struct {
        const char* name;
        double stress, allowable;
        const char* sign;
        const char* text;
        Colour colour;
    } cases[] = {
        {"99.94 % stays blue", 999.4, 1000, "≦", "99.9%", colour::blue},
        {"99.95 % rounds to 100 and turns red", 999.5, 1000, "＞", "100%", colour::red},
        {"85.0 % shows without decimals", 850, 1000, "≦", "85%", colour::blue},
        {"the joist case", 743.7, 1017.5, "≦", "73.1%", colour::blue},
        // 24.7 / 200 is 12.35 in decimals, 12.3499999… in binary.
        {"an exact decimal tie rounds up", 24.7, 200, "≦", "12.4%", colour::blue},
        {"a quotient just below a tie rounds down", 24.699999, 200, "≦", "12.3%", colour::blue},
        {"an exact 99.95 % is red", 1999, 2000, "＞", "100%", colour::red},
    };
    for (const auto& c : cases) {
        Verdict v;
        ratioVerdict(c.stress, c.allowable, v.sign, v.verdict);
        EXPECT_EQ(v.sign.text(), c.sign) << c.name;
        EXPECT_EQ(v.verdict.text(), c.text) << c.name;
        EXPECT_EQ(v.verdict.fontColour(), c.colour) << c.name;
    }
    Verdict snow;
    ratioVerdict(1200, 1000, snow.sign, snow.verdict, true);
    EXPECT_EQ(snow.verdict.text(), "－");
    EXPECT_EQ(snow.sign.text(), "＞");
    EXPECT_EQ(snow.verdict.fontColour(), colour::red);
    EXPECT_THROW(ratioVerdict(1, 0, snow.sign, snow.verdict), CalcFault);
}

TEST(DeflectionVerdict, RatioAgainstTheLimit) {
    const struct {
        const char* name;
        double span;
        const char* delta;
        const char* n;
        const char* sign;
        const char* verdict;
        Colour colour;
    } cases[] = {
        {"equality passes", 364, "1.21", "300", "≦", "OK", colour::blue},
        {"one short fails", 364, "1.22", "298", "＞", "NG", colour::red},
        {"zero deflection needs no division", 364, "0", "－", "≦", "OK", colour::blue},
        {"the joist case", 91, "0.81", "112", "＞", "NG", colour::red},
        // Quotients that are whole in decimals but fall just below in binary.
        {"330 / 1.1 is exactly 300", 330, "1.1", "300", "≦", "OK", colour::blue},
        {"91 / 0.1 is exactly 910", 91, "0.1", "910", "≦", "OK", colour::blue},
        {"a quotient just below 300 stays below", 329.9999, "1.1", "299", "＞", "NG", colour::red},
    };
    for (const auto& c : cases) {
        Verdict v;
        v.delta.setText(c.delta);
        v.limit.setText("1/300");
        deflectionVerdict(c.span, v.delta, v.limit, v.ratio, v.sign, v.verdict);
        EXPECT_EQ(v.ratio.text(), c.n) << c.name;
        EXPECT_EQ(v.sign.text(), c.sign) << c.name;
        EXPECT_EQ(v.verdict.text(), c.verdict) << c.name;
        EXPECT_EQ(v.verdict.fontColour(), c.colour) << c.name;
    }
    Verdict noLimit;
    noLimit.delta.setText("0.5");
    noLimit.limit.setText("-");
    EXPECT_THROW(
        deflectionVerdict(100, noLimit.delta, noLimit.limit, noLimit.ratio, noLimit.sign, noLimit.verdict),
        CalcFault);
}

TEST(StressVerdict, EqualityPasses) {
    Verdict v;
    stressVerdict(50, 50, v.sign, v.verdict);
    EXPECT_EQ(v.verdict.text(), "OK");
    // The same cells are judged again, so the second call must overwrite the sign, text and colour
    // left by the first.
    stressVerdict(50.1, 50, v.sign, v.verdict);
    EXPECT_EQ(v.sign.text(), "＞");
    EXPECT_EQ(v.verdict.text(), "NG");
    EXPECT_EQ(v.verdict.fontColour(), colour::red);
}

TEST(SystemCoefficient, TextsOfTheThreeItems) {
    EXPECT_EQ(systemCoefficientText(0), "1.25");
    EXPECT_EQ(systemCoefficientText(1), "1.15");
    // The text keeps its decimal place, where showNumber would give "1".
    EXPECT_EQ(systemCoefficientText(2), "1.0");
}

TEST(GuardedCalculation, FirstFaultEndsTheBlockAndKeepsEarlierCells) {
    test::ScriptedUi ui;
    Cell width(CellKind::Input, "b", "");
    width.setCaption("巾");
    Cell z(CellKind::Display, "Z", "Z");
    Cell m(CellKind::Display, "M", "M");
    const bool done = guarded(ui, [&] {
        show(z, 15.2L);
        show(m, num(width) * 2);
    });
    EXPECT_FALSE(done);
    EXPECT_EQ(z.text(), "15.2");
    EXPECT_EQ(m.text(), "M");
    // The message names the cell it stopped at by its caption, and why.
    EXPECT_EQ(ui.messages, (std::vector<std::string>{"未記入のものがあります\n巾：空欄"}));

    // A division by zero is a fault before its value is shown; a block's own message stands alone.
    EXPECT_FALSE(guarded(
        ui, [&] { show(m, 1.0L / num("0")); }, "勾配を入力してください"));
    EXPECT_EQ(m.text(), "M");
    EXPECT_EQ(ui.messages.back(), "勾配を入力してください");
}

TEST(GuardedCalculation, TheMessageSaysWhereAndWhy) {
    Cell span(CellKind::Input, "span");
    span.setCaption("長さ");
    Cell spacing(CellKind::Input, "spacing");
    spacing.setCaption("＠");
    WorkingValue s;
    s.keptFrom(spacing);
    const struct {
        const char* name;
        const char* text;
        std::function<void()> body;
        const char* detail;
    } cases[] = {
        {"an empty cell", "", [&] { num(span); }, "長さ：空欄"},
        {"blanks are empty too", "  ", [&] { num(span); }, "長さ：空欄"},
        {"a letter", "9x", [&] { num(span); }, "長さ：数値ではありません"},
        {"a size of zero", "0", [&] { positive(span); }, "長さ：0 以下です"},
        {"a negative size", "-91", [&] { positive(span); }, "長さ：0 以下です"},
        {"a negative size that may be zero", "-1", [&] { notNegative(span); }, "長さ：0 未満です"},
        {"a working value never read", "", [&] { s.use(); }, "＠：空欄"},
        {"an overflow names no cell", "1", [&] { show(span, 1e400L); }, "計算できない値になりました"},
    };
    for (const auto& c : cases) {
        test::ScriptedUi ui;
        span.setText(c.text);
        EXPECT_FALSE(guarded(ui, c.body)) << c.name;
        EXPECT_EQ(ui.messages, (std::vector<std::string>{std::string(kNotFilled) + "\n" + c.detail}))
            << c.name;
    }
    // Zero and a size above it pass where they may.
    span.setText("0");
    EXPECT_EQ(notNegative(span), 0);
    span.setText("0.1");
    EXPECT_EQ(positive(span), 0.1);
    // A working value that read keeps its own check of size.
    s.set(0);
    test::ScriptedUi ui;
    EXPECT_FALSE(guarded(ui, [&] { s.usePositive(); }));
    EXPECT_EQ(ui.messages.back(), std::string(kNotFilled) + "\n＠：0 以下です");
}

// What a cell shows must read back, from the cell and from a saved file: a result whose text
// rounds past the top of the double range is an overflow like any other.
TEST(GuardedCalculation, AShownNumberAlwaysReadsBack) {
    // DBL_MAX is about 1.7976931348623157E308. Cut to 15 digits it becomes 1.79769313486232E308,
    // which is larger than any double, so its own text could not be read back.
    const struct {
        const char* name;
        long double value;
        bool faults;
    } cases[] = {
        {"the largest double shows as a text that overflows", DBL_MAX, true},
        {"its negative too", -DBL_MAX, true},
        {"1e308 shows and reads", 1e308L, false},
        {"beyond the double range", 2e308L, true},
        {"an everyday moment", 11303.6L, false},
    };
    for (const auto& c : cases) {
        Cell m(CellKind::Display, "M", "M");
        test::ScriptedUi ui;
        const bool done = guarded(ui, [&] { show(m, c.value); });
        EXPECT_EQ(done, !c.faults) << c.name;
        if (c.faults)
            EXPECT_EQ(m.text(), "M") << c.name;
        else
            EXPECT_TRUE(readNumber(m.text())) << c.name << ": " << m.text();
    }
}

} // namespace
} // namespace ritora
