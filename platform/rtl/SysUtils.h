#pragma once
// Number and string conversions with the semantics the program was written
// against: locale separators, rounding half away from zero, strict parsing.
#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Base of the run-time's exceptions; what() carries the message as UTF-8.
class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// Raised by the strict conversions on text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Raised where a file cannot be read or written and the caller asked to know.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// Separators used by formatting and strict parsing. Set once from the user's
// locale at start; tests set them explicitly.
struct TFormatSettings {
    QChar DecimalSeparator = QLatin1Char(',');
    QChar ThousandSeparator = QLatin1Char('.');
    QString ShortDateFormat = QStringLiteral("yyyy-MM-dd");
};
TFormatSettings& FormatSettings();
// Reads the separators of the user's locale (LC_NUMERIC / LANG) into FormatSettings().
void LoadFormatSettingsFromLocale();

QString IntToStr(long long value);
QString FloatToStr(double value);                             // general format, 15 significant digits
QString FormatFloat(const QString& pattern, double value);   // "0.00", "#,##0.00", "0.#######" ...
int StrToInt(const QString& text);                            // raises EConvertError
double StrToFloat(const QString& text);                       // raises EConvertError; DecimalSeparator only
int StrToIntDef(const QString& text, int fallback);
double StrToFloatDef(const QString& text, double fallback);
bool TryStrToFloat(const QString& text, double& value);

// What a fixed-point FormatFloat text of a finite value holds, without
// making the text: with `decimals` places ("0.0000": 4) the digits shown,
// as an integer (12.34567 with 2 places: 1235; the sign left out), and the
// value StrToFloat reads back from that text. Both are exact: they equal
// formatting and reading back, to the last bit. FormattedDigits is false
// when the digits do not fit in 15.
// Both are called for every value of long lists: the common case (a
// product below 1e11, away from a half) is inline, the rest goes through
// the decimal image.
inline bool FormattedDigits(double value, int decimals, long long& digits);
inline double FormattedValue(double value, int decimals);

// The text FormatFloat gives for a pattern of zeros ("0000000.00": 7 and 2)
// written into out from the digits shown: every place, the whole part
// padded with zeros to integerDigits, and a minus sign unless the value
// rounds to zero. Returns the count of characters written (at most
// places + integerDigits + 17), or -1 when the digits do not fit in 15 and
// FormatFloat must make it. integerDigits at most 32, places at most 8.
int PutFixedDigits(char16_t* out, double value, int places, int integerDigits, char16_t separator);

namespace rtl {

bool formatted_digits_exact(double value, int decimals, long long& digits);
// FormatFloat without its shortcut for patterns of zeros ("0.00"): the
// general path, which the shortcut must agree with.
QString format_float_general(const QString& pattern, double value);
double formatted_value_exact(double value, int decimals);

// 10^0 .. 10^8, exact as doubles.
inline constexpr double kFormattedScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

// |value| * 10^decimals rounded as FormatFloat rounds it, by arithmetic:
// FormatFloat rounds an 18-digit image to 15 significant digits and then
// to the places, half away from zero; both steps move the value by less
// than 6e-15 of it, so away from a half the nearest integer of the
// product is what they give. False near a half, or when the product is
// too large for that margin (or not finite): then the decimal image
// decides.
//
// The nearest integer n of t (0 <= t < 2^52) is (t + 2^52) - 2^52, and
// t - n is exact: with f the fraction of t, |t - n| is f or 1 - f, and
// 0.5 - |t - n| rounds the same real number as f - 0.5, so the test near a
// half is the one on the fraction itself.
inline bool formatted_digits_fast(double value, int decimals, double& digits)
{
    if (decimals < 0 || decimals > 8)
        return false;
    const double t = std::fabs(value) * kFormattedScales[decimals];
    if (!(t < 1e11))
        return false;
    constexpr double kIntegers = 4503599627370496.0;   // 2^52: from here on every double is an integer
    const double nearest = (t + kIntegers) - kIntegers;
    if (std::fabs(0.5 - std::fabs(t - nearest)) <= 1e-12 * std::max(t, 1.0))
        return false;
    digits = nearest;
    return true;
}

}  // namespace rtl

inline bool FormattedDigits(double value, int decimals, long long& digits)
{
    double fast = 0;
    if (rtl::formatted_digits_fast(value, decimals, fast)) {
        digits = static_cast<long long>(fast);
        return true;
    }
    return rtl::formatted_digits_exact(value, decimals, digits);
}

inline double FormattedValue(double value, int decimals)
{
    double fast = 0;
    if (rtl::formatted_digits_fast(value, decimals, fast)) {
        // The text's decimal number, correctly rounded as reading it is:
        // both operands are exact, so is the quotient's rounding.
        if (fast == 0)
            return 0.0;
        const double v = fast / rtl::kFormattedScales[decimals];
        return std::signbit(value) ? -v : v;
    }
    return rtl::formatted_value_exact(value, decimals);
}

// FormattedValue of two values at once, a with placesA and b with
// placesB: the same results to the last bit. The common case is worked out
// side by side, each half with the operations FormattedValue makes (the
// two-wide operations round each half as the one-wide ones do); a value
// that needs more goes through FormattedValue alone.
inline void FormattedValues(double a, int placesA, double b, int placesB, double& valueA, double& valueB)
{
    using Pair = double __attribute__((vector_size(16)));
    using Bits = long long __attribute__((vector_size(16)));
    if (placesA < 0 || placesA > 8 || placesB < 0 || placesB > 8) {
        valueA = FormattedValue(a, placesA);
        valueB = FormattedValue(b, placesB);
        return;
    }
    const Bits sign = {static_cast<long long>(0x8000000000000000ULL), static_cast<long long>(0x8000000000000000ULL)};
    const Bits magnitude = ~sign;
    const Pair integers = {4503599627370496.0, 4503599627370496.0};
    const Pair half = {0.5, 0.5};
    const Pair one = {1.0, 1.0};
    const Pair relative = {1e-12, 1e-12};
    const Pair limit = {1e11, 1e11};
    const Pair value = {a, b};
    const Pair scale = {rtl::kFormattedScales[placesA], rtl::kFormattedScales[placesB]};
    const Pair t = Pair(Bits(value) & magnitude) * scale;
    const Pair nearest = (t + integers) - integers;
    const Pair fromHalf = Pair(Bits(half - Pair(Bits(t - nearest) & magnitude)) & magnitude);
    const Bits belowOne = t < one;
    const Pair atLeastOne = Pair((Bits(one) & belowOne) | (Bits(t) & ~belowOne));
    const Pair margin = relative * atLeastOne;
    const Bits fast = (t < limit) & (fromHalf > margin);
    if (fast[0] && fast[1]) {
        // The quotient is not negative: taking the value's sign is what
        // negating it for a negative value does, and adding +0 turns the
        // -0 of a negative value that rounds to zero into 0.
        const Pair quotient = nearest / scale;
        const Pair signedQuotient = Pair(Bits(quotient) | (Bits(value) & sign));
        const Pair result = signedQuotient + Pair{0.0, 0.0};
        valueA = result[0];
        valueB = result[1];
        return;
    }
    valueA = FormattedValue(a, placesA);
    valueB = FormattedValue(b, placesB);
}

QString Trim(const QString& s);       // strips blanks and control characters at both ends
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);
// 1-based, as the old run-time counts: Copy("Pontix", 2, 3) == "ont"; Pos returns 0 when absent.
QString Copy(const QString& s, int index, int count);
int Pos(const QString& sub, const QString& s);
