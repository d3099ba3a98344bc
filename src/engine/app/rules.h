// The shared rules of every check: reading and showing numbers, rounding, verdicts, the guard.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ritora {

class Cell;
class UserInterface;

inline constexpr std::string_view kNotFilled = "未記入のものがあります";
// The message for an overflow outside a guarded calculation.
inline constexpr std::string_view kOverflow = "浮動小数点オーバーフロー";

// Why a calculation stopped at a cell, as the stop message's second line says it.
enum class StopReason { Empty, NotNumber, NotPositive, Negative };
// "空欄", "数値ではありません", "0 以下です", "0 未満です".
std::string_view stopReasonText(StopReason reason);

// Ends a guarded calculation: a cell that does not read as a number or holds a size that
// cannot be, or a result that is not finite (a division by zero or an overflow stops the check
// instead of showing INF).
class CalcFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // Stopped at the cell of this caption ("長さ").
    CalcFault(const std::string& what, std::string caption, StopReason reason);

    // The stop message's second line: "長さ：空欄", or for a fault of the arithmetic alone
    // "計算できない値になりました".
    std::string detail() const;

private:
    std::string m_caption;
    StopReason m_reason = StopReason::NotNumber;
};

// Ends a guarded calculation with a message of its own: inputs that read but give a member the
// rules do not allow. Its text is the message shown.
class CalcStop : public CalcFault {
public:
    using CalcFault::CalcFault;
};

// Promotes a double so that the expression it starts is evaluated in extended precision; only
// its rounded result is stored, as a double.
inline long double ext(double x) {
    return x;
}
// Working values are doubles: every rounded result is stored as one, and later steps start
// from that double.
inline double stored(long double x) {
    return static_cast<double>(x);
}

// ASCII digits with an optional sign, one '.', an optional exponent, blanks around.
// Rejects "inf", "nan", hex, full-width digits, thousands separators and overflow.
std::optional<double> readNumber(std::string_view text);

// "%.14Le" of the value, its 15 significant digits rounded from the value as it is held.
std::string fifteenDigits(long double value);
// The same text made from the value as an exact sum of doubles, each printed exactly: a wider
// long double's printf (emscripten's) formats only the double nearest the value.
std::string fifteenDigitsBySum(long double value);
// Shortest general text of at most 15 significant digits: 12, 0.5, 1.25, 1E20, 1E-6.
std::string showNumber(long double value);

// Shortest text that reads back as the same double, in the plain or the exponent form,
// whichever is shorter ("25", "10.5", "1e+20"): std::to_chars's text, made here because not
// every standard library the engine builds with formats floating point that way.
std::string shortestText(double value);

// Whether an angle in degrees is an odd multiple of 90°, where its cosine is 0.
bool oddRightAngle(long double degrees);
// cos θ of an angle in degrees, as cos(θ·π/180) in extended precision, but 0 at an odd
// multiple of 90°: there π/180 misses the zero by its own rounding, which depends on the
// width of long double, and 1/cos would blow that miss up into a different huge number of
// either sign on each build.
long double cosDegrees(long double degrees);
// cos of an angle in radians to the engine's extended precision: the C library's cosl where
// long double is the desktop's, else cosSeries, since a wider long double's cosl may be no
// more precise than a double's (emscripten's is not).
long double extendedCos(long double radians);
// cos by its Taylor series in long double arithmetic: for |radians| ≤ π within a few bits of
// that arithmetic's precision, its largest term being π²/2.
long double cosSeries(long double radians);

// Half-up to k ≤ 3 decimals. x is taken as the double a working variable holds (a longer
// intermediate is rounded to double first); the fraction of x*10^k is tested exactly, as the
// extended precision of every build holds it, except that a value within 2^-46 of itself of a
// decimal tie is that tie and rounds up: 2.15, held as 2.1499999999999999…, gives 2.2, and a
// tie computed through a cosine or a longer chain rounds alike in every build. A negative x
// is cut toward zero, a whole number so missed (-0.35·100 = -34.99999…) taken as it is.
double roundHalfUp(double x, int decimals);
// Snow round-up to 1 decimal: up unless the fraction of x*10 is below 0.1, that fraction
// read as roundHalfUp reads a tie (1.01 is 1.01, not below it); x as above.
double snowRoundUp(double x);
// Integer part of a non-negative number.
long double truncWhole(long double x);
// A quotient of shown decimals as those decimals define it: within a relative 1e-9 of a whole
// number it is that whole number, so 330/1.1 is 300 and not the binary 299.99….
long double decimalQuotient(long double quotient);
// Whole-number truncation of a / b so taken.
long double truncQuotient(long double a, long double b);
// Half-up to k decimals of a quotient of shown decimals: a tie the decimals make exactly
// (24.7/200 = 12.35 %) rounds up even where the binary quotient falls just below it.
double roundQuotientHalfUp(long double quotient, int decimals);

// A working value a reaction keeps from a cell (the spacing factor of a spacing). A calculation
// may use it only once that cell has read as a number: after a text that is no number, or
// before any, its use stops the guarded calculation instead of judging with a stale factor.
class WorkingValue {
public:
    // The cell it is kept from, whose caption names a stop.
    void keptFrom(const Cell& cell) { m_from = &cell; }
    void set(double value) {
        m_value = value;
        m_read = true;
    }
    // The cell's last text did not read.
    void spoil() { m_read = false; }
    // Inside a guarded calculation: the value, or a CalcFault when its cell did not read.
    double use() const;
    // The same as a size: zero or less stops the calculation at its cell too.
    double usePositive() const;
    // The value as it stands, for the texts that print it.
    double value() const { return m_value; }
    // Whether the cell's last text read as a number.
    bool read() const { return m_read; }

private:
    double m_value = 0;
    bool m_read = false;
    const Cell* m_from = nullptr;
};

// Inside a guarded calculation: the cell's text as a number, or a CalcFault naming the cell.
double num(const Cell& cell);
double num(std::string_view text);
// A size that must be above zero (a span, a section, a buckling length, a spacing): zero or
// less is no member and stops the calculation at the cell.
double positive(const Cell& cell);
long double positive(long double value, const Cell& from);
// A size whose zero means none (a tenon) but that cannot be negative.
double notNegative(const Cell& cell);
// A CalcFault unless the value is finite and within the range of a double.
long double finite(long double value);
// Writes the number-showing text of a finite value into the cell.
void show(Cell& cell, long double value);

// "≦"/"＞" and a percentage; red from 100 % after rounding. The snow long-term variant shows
// "－" in place of the percentage when the page's long-term snow load shows exactly "0".
void ratioVerdict(long double stress, long double allowable, Cell& sign, Cell& verdict,
                  bool dashForNoSnow = false);
// δ against "1/nnn": ratio cell n = Int(L/δ); "－"/"≦"/"OK" when δ shows "0".
void deflectionVerdict(long double span, const Cell& delta, const Cell& limit, Cell& ratio, Cell& sign,
                       Cell& verdict, bool dashForNoSnow = false);
// "≦"/"OK" unless the stress exceeds the allowable value; equality passes.
void stressVerdict(long double stress, long double allowable, Cell& sign, Cell& verdict);

// The sy text of the radio item: "1.25", "1.15", "1.0".
std::string systemCoefficientText(int index);

// Runs the body; the first CalcFault ends it with the message in a modal box. Cells written
// before the fault keep their texts. Returns whether the body ran to its end.
bool guarded(UserInterface& ui, const std::function<void()>& body, std::string_view message = kNotFilled);

} // namespace ritora
