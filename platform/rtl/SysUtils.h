#pragma once
// Number and string conversions with the semantics the program was written
// against: locale separators, rounding half away from zero, strict parsing.
#include <QString>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    EInOutError(const QString& message, const QString& reason) : Exception(message), reason_(reason) {}
    // The system's words for the failure ("File too large"); may be empty.
    const QString& reason() const { return reason_; }

private:
    QString reason_;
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
// Puts the C library's number conversions (LC_NUMERIC) back to "C". Creating
// the application object sets every category from the environment, so on a
// German desktop strtod, printf and std::to_string would read and write ","
// in any code that still reaches them. Called right after the application
// object is made; what the user reads keeps following FormatSettings(), which
// takes the user's locale from the environment, not from the C library.
void use_c_numeric_locale();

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

namespace rtl {

// formatted_digits_fast for two values side by side, a with scaleA
// (10^places) and b with scaleB: true when both take the arithmetic path,
// with the nearest integer of a's product (the digits a shows) in
// nearestA and the values read back in valueA and valueB. Each half makes
// the operations FormattedValue makes (the two-wide operations round each
// half as the one-wide ones do); it takes the arithmetic path only where
// FormattedValue would, if not always where it would. 0.5 less the
// distance to the nearest integer is never negative (that distance is
// exact and at most one half), so it needs no second fabs.
#if defined(__SSE2__)
// The constants of formatted_pair_fast, both halves alike.
alignas(16) inline constexpr double kFormattedPairConstants[5][2] = {
    {-0.0, -0.0}, {4503599627370496.0, 4503599627370496.0}, {0.5, 0.5}, {1.0, 1.0}, {6e-12, 6e-12}};
// Constant k, read whole: left to itself, the compiler makes such a
// constant from its scalar in two steps wherever a long loop has no
// register to keep it in, and the lists' loops make thousands of pairs.
inline __m128d formatted_pair_constant(int k)
{
#if defined(__GNUC__)
    __m128d c;
    asm("movapd %1, %0" : "=x"(c) : "m"(kFormattedPairConstants[k]));
    return c;
#else
    return _mm_load_pd(kFormattedPairConstants[k]);
#endif
}
#endif

#if defined(__SSE2__)
// formatted_pair_fast's first half: the nearest integers of the products
// and, in `fast`, all ones for a value that takes the arithmetic path.
inline void formatted_pair_nearest(__m128d value, __m128d scale, __m128d& nearest, __m128d& fast)
{
    const __m128d sign = formatted_pair_constant(0);
    const __m128d integers = formatted_pair_constant(1);
    const __m128d t = _mm_mul_pd(_mm_andnot_pd(sign, value), scale);
    nearest = _mm_sub_pd(_mm_add_pd(t, integers), integers);
    const __m128d fromHalf = _mm_sub_pd(formatted_pair_constant(2), _mm_andnot_pd(sign, _mm_sub_pd(t, nearest)));
    // A margin six times the one alone takes fewer values the short way,
    // never one more: it holds the limit too, as 0.5 less a distance is
    // at most 0.5 and 6e-12 * t is above that from 1e11 on (and a NaN or
    // infinite t makes fromHalf NaN). max(t, 1): t where t is above 1,
    // else 1.
    const __m128d margin = _mm_mul_pd(formatted_pair_constant(4), _mm_max_pd(t, formatted_pair_constant(3)));
    fast = _mm_cmpgt_pd(fromHalf, margin);
}
// Its second half, for values that take the arithmetic path: the values
// read back.
inline __m128d formatted_pair_values(__m128d value, __m128d scale, __m128d nearest)
{
    // The quotient is not negative: taking the value's sign is what
    // negating it for a negative value does, and adding +0 turns the -0 of
    // a negative value that rounds to zero into 0.
    const __m128d quotient = _mm_div_pd(nearest, scale);
    return _mm_add_pd(_mm_or_pd(quotient, _mm_and_pd(value, formatted_pair_constant(0))), _mm_setzero_pd());
}
#endif

inline bool formatted_pair_fast(double a, double scaleA, double b, double scaleB, double& nearestA, double& valueA,
                                double& valueB)
{
#if defined(__SSE2__)
    const __m128d value = _mm_set_pd(b, a);
    const __m128d scale = _mm_set_pd(scaleB, scaleA);
    __m128d nearest, fast;
    formatted_pair_nearest(value, scale, nearest, fast);
    if (_mm_movemask_pd(fast) != 3)
        return false;
    const __m128d result = formatted_pair_values(value, scale, nearest);
    nearestA = _mm_cvtsd_f64(nearest);
    valueA = _mm_cvtsd_f64(result);
    _mm_storeh_pd(&valueB, result);
    return true;
#else
    const auto oneFast = [](double v, double scale, double& nearest, double& result) {
        const double t = std::fabs(v) * scale;
        if (!(t < 1e11))
            return false;
        nearest = (t + 4503599627370496.0) - 4503599627370496.0;
        if (std::fabs(0.5 - std::fabs(t - nearest)) <= 1e-12 * std::max(t, 1.0))
            return false;
        result = nearest == 0 ? 0.0 : std::signbit(v) ? -(nearest / scale) : nearest / scale;
        return true;
    };
    double nearestB = 0;
    return oneFast(a, scaleA, nearestA, valueA) && oneFast(b, scaleB, nearestB, valueB);
#endif
}

}  // namespace rtl

// FormattedValue of two values at once, a with placesA and b with
// placesB: the same results to the last bit. The common case is worked out
// side by side; a value that needs more goes through FormattedValue alone.
// True when both came the common way: both are then numbers (neither NaN
// nor infinite).
inline bool FormattedValues(double a, int placesA, double b, int placesB, double& valueA, double& valueB)
{
    if (placesA >= 0 && placesA <= 8 && placesB >= 0 && placesB <= 8) {
        double nearest = 0;
        if (rtl::formatted_pair_fast(a, rtl::kFormattedScales[placesA], b, rtl::kFormattedScales[placesB], nearest,
                                     valueA, valueB))
            return true;
    }
    valueA = FormattedValue(a, placesA);
    valueB = FormattedValue(b, placesB);
    return false;
}

// FormattedValues, and FormattedDigits of a: digitsKnown is its return, the
// digits go to digitsA.
inline bool FormattedValuesAndDigits(double a, int placesA, double b, int placesB, double& valueA, double& valueB,
                                     long long& digitsA, bool& digitsKnown)
{
    if (placesA >= 0 && placesA <= 8 && placesB >= 0 && placesB <= 8) {
        double nearest = 0;
        if (rtl::formatted_pair_fast(a, rtl::kFormattedScales[placesA], b, rtl::kFormattedScales[placesB], nearest,
                                     valueA, valueB)) {
            digitsA = static_cast<long long>(nearest);
            digitsKnown = true;
            return true;
        }
    }
    valueA = FormattedValue(a, placesA);
    valueB = FormattedValue(b, placesB);
    digitsKnown = FormattedDigits(a, placesA, digitsA);
    return false;
}

// FormattedValuesAndDigits of a and b, and FormattedValues of c and d: the
// same results to the last bit, with one look at whether all four take
// the common way. True when they do.
inline bool FormattedFourValuesAndDigits(double a, int placesA, double b, int placesB, double c, int placesC, double d,
                                         int placesD, double (&values)[4], long long& digitsA, bool& digitsKnown)
{
#if defined(__SSE2__)
    const auto inRange = [](int places) { return places >= 0 && places <= 8; };
    if (inRange(placesA) && inRange(placesB) && inRange(placesC) && inRange(placesD)) {
        const __m128d first = _mm_set_pd(b, a);
        const __m128d second = _mm_set_pd(d, c);
        const __m128d scaleFirst = _mm_set_pd(rtl::kFormattedScales[placesB], rtl::kFormattedScales[placesA]);
        const __m128d scaleSecond = _mm_set_pd(rtl::kFormattedScales[placesD], rtl::kFormattedScales[placesC]);
        __m128d nearestFirst, fastFirst, nearestSecond, fastSecond;
        rtl::formatted_pair_nearest(first, scaleFirst, nearestFirst, fastFirst);
        rtl::formatted_pair_nearest(second, scaleSecond, nearestSecond, fastSecond);
        if (_mm_movemask_pd(_mm_and_pd(fastFirst, fastSecond)) == 3) {
            _mm_storeu_pd(values, rtl::formatted_pair_values(first, scaleFirst, nearestFirst));
            _mm_storeu_pd(values + 2, rtl::formatted_pair_values(second, scaleSecond, nearestSecond));
            digitsA = static_cast<long long>(_mm_cvtsd_f64(nearestFirst));
            digitsKnown = true;
            return true;
        }
    }
#endif
    const bool firstNumbers = FormattedValuesAndDigits(a, placesA, b, placesB, values[0], values[1], digitsA, digitsKnown);
    return FormattedValues(c, placesC, d, placesD, values[2], values[3]) && firstNumbers;
}

QString Trim(const QString& s);       // strips blanks and control characters at both ends
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);
// 1-based, as the old run-time counts: Copy("Pontix", 2, 3) == "ont"; Pos returns 0 when absent.
QString Copy(const QString& s, int index, int count);
int Pos(const QString& sub, const QString& s);
