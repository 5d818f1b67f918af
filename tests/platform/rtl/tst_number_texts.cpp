// FloatToStr and the decimal image take a short way for most values; the
// text and the digits must be those of the 18-digit way, kept here as the
// reference, for every double.
#include "DecimalImage.h"
#include "SysUtils.h"
#include "testmain.h"

#include <QStringList>

#include <charconv>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace {

// Brings an image to its one canonical form, so that two images can be compared field by field.
// The value is 0.digits times 10^exponent: "00120" with exponent 3 becomes "12" with exponent 1,
// both 1.2.
void texts_strip_zeros(rtl::DecimalImage& image)
{
    // Nothing but zeros, or no digits at all, is zero: no digits and exponent 0, whatever exponent
    // came in.
    const auto last = image.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        image.digits.clear();
        image.exponent = 0;
        return;
    }
    image.digits.erase(last + 1);
    const auto first = image.digits.find_first_not_of('0');
    image.digits.erase(0, first);
    // Each leading zero taken away moves the point one place, so the exponent falls by as many.
    // Trailing zeros carry no weight and leave it alone.
    image.exponent -= static_cast<int>(first);
}

// 18 correctly rounded digits, then half away from zero to the precision.
rtl::DecimalImage reference_image(double value, int significant_digits)
{
    rtl::DecimalImage image;
    // The sign is read from the bit, so -0.0 gives a negative image without digits.
    image.negative = std::signbit(value);
    if (value == 0.0)
        return image;
    char buffer[64];
    // Precision 17 in scientific form means one digit before the point and 17 after it, 18 in all.
    // to_chars writes no terminator; the last byte of the buffer is held back for it, as strchr
    // and atoi below need one.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                                       std::chars_format::scientific, 17);
    *written.ptr = '\0';
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            image.digits += *p;
    // The text has one digit before the point, the image has none, hence the added 1: 1.5 is
    // written 1.5...e+00 and becomes digits "15", exponent 1.
    image.exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    const int keep = significant_digits;
    // A negative count leaves no digits, which the strip below turns into plain zero. A count of
    // 18 or more skips both branches and keeps what to_chars gave.
    if (keep < 0) {
        image.digits.clear();
    } else if (static_cast<std::size_t>(keep) < image.digits.size()) {
        // Only the first dropped digit decides. 5e-324 has the 18 digits 494065645841246544; kept
        // to 15, the dropped part starts with 5, so the last kept digit goes from 6 to 7.
        const bool up = image.digits[keep] >= '5';
        image.digits.erase(keep);
        if (up) {
            // The carry runs left over nines. "9996" kept to 3 becomes "000" with no digit left to
            // raise, so a 1 goes in front and the exponent grows: "1000" with exponent 1, the
            // value 1. With a count of 0 the index starts at -1 and takes the same way, so 0.7
            // becomes 1.
            int i = keep - 1;
            while (i >= 0 && image.digits[i] == '9')
                image.digits[i--] = '0';
            if (i >= 0) {
                ++image.digits[i];
            } else {
                image.digits.insert(image.digits.begin(), '1');
                ++image.exponent;
            }
        }
        texts_strip_zeros(image);
    }
    // Values that were not rounded need this too: 0.5 arrives as a 5 followed by 17 zeros and
    // leaves as "5".
    texts_strip_zeros(image);
    return image;
}

// The old FloatToStr: the text built piece by piece from the image.
QString reference_float_to_str(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const rtl::DecimalImage image = reference_image(value, 15);
    // Returning before the sign is added is what makes -0.0 read "0".
    if (image.is_zero())
        return QStringLiteral("0");
    const QChar separator = FormatSettings().DecimalSeparator;
    const int point = image.exponent;
    const int n = static_cast<int>(image.digits.size());
    QString text;
    // Fixed notation holds for exponents -4 to 15. 999999999999999 has exponent 15 and stays
    // fixed, 1e15 has 16 and becomes 1E15; 0.00001 has -4 and stays fixed, 0.000009 has -5 and
    // becomes 9E-6.
    if (point <= 15 && point >= -4) {
        if (point <= 0) {
            text = QStringLiteral("0") + separator + QString(-point, QLatin1Char('0'))
                   + QString::fromLatin1(image.digits.data(), n);
        } else {
            // The image carries no trailing zeros, so a whole number may have fewer digits than
            // places: 1200 is "12" with exponent 4 and gets its two zeros back here.
            for (int i = 0; i < point; ++i)
                text += QLatin1Char(i < n ? image.digits[i] : '0');
            if (n > point)
                text += separator + QString::fromLatin1(image.digits.data() + point, n - point);
        }
    } else {
        text = QLatin1Char(image.digits[0]);
        if (n > 1)
            text += separator + QString::fromLatin1(image.digits.data() + 1, n - 1);
        // One digit stands before the separator here and none in the image, so the exponent is one
        // lower. A positive one gets no plus sign.
        text += QLatin1Char('E') + QString::number(image.exponent - 1);
    }
    if (image.negative)
        text.prepend(QLatin1Char('-'));
    return text;
}

// One section of a FormatFloat pattern, analysed once before output.
struct ReferenceSection {
    // The section as written, quotes included, because ReferenceWriter walks the same characters
    // again and must meet the placeholders in the order they were counted.
    QString text;
    int int_placeholders = 0;     // '0' and '#' before the decimal point
    int first_int_zero = -1;      // index of the first '0' among them
    int frac_placeholders = 0;    // '0' and '#' after the decimal point
    int last_frac_zero = 0;       // 1-based index of the last '0' after the point
    // From here on placeholders count as decimal places, and a comma no longer asks for grouping.
    bool has_point = false;
    bool thousands = false;

    // The first '0' makes every integer place from there on mandatory, even where '#' follows.
    // "#,##0" has 4 placeholders with the first '0' at index 3, so one digit; "00000" needs five;
    // "#" needs none, and 0 then shows no integer digit.
    int min_int_digits() const { return first_int_zero < 0 ? 0 : int_placeholders - first_int_zero; }
};

bool reference_is_quote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Splits at semicolons outside quotes. The quotes stay in the sections for the later passes. There
// is at least one section even for an empty pattern, so callers may take the first without asking.
QStringList reference_split_sections(const QString& pattern)
{
    QStringList sections;
    QString current;
    // A null character means outside quotes; otherwise it holds the mark that opened them, and
    // only that same mark closes them. A quote never closed runs to the end of the pattern.
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (reference_is_quote(c)) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// Counts what the writer must know before its first character. "#,##0.0#" gives 4 integer
// placeholders with the first '0' at index 3, 2 decimal places of which the first is mandatory,
// and grouping.
ReferenceSection reference_analyse_section(const QString& text)
{
    ReferenceSection s;
    s.text = text;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (reference_is_quote(c)) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (s.has_point) {
                ++s.frac_placeholders;
                if (c == QLatin1Char('0'))
                    s.last_frac_zero = s.frac_placeholders;
            } else {
                // Taken before the count goes up, so it is a 0-based index, while last_frac_zero
                // is taken after and counts from 1.
                if (c == QLatin1Char('0') && s.first_int_zero < 0)
                    s.first_int_zero = s.int_placeholders;
                ++s.int_placeholders;
            }
        } else if (c == QLatin1Char('.')) {
            s.has_point = true;
        } else if (c == QLatin1Char(',') && !s.has_point) {
            s.thousands = true;
        }
    }
    return s;
}

// Writes a rounded number into a pattern section: placeholders take the
// digits, everything else is copied as literal text.
class ReferenceWriter {
public:
    // Only references to the section and the settings are kept, so both must outlive the writer.
    // The digits are split here, before write() runs; write() appends to one member text and is
    // meant for a single call.
    ReferenceWriter(const ReferenceSection& section, const rtl::DecimalImage& value, const TFormatSettings& settings)
        : section_(section), settings_(settings)
    {
        split_digits(value);
    }

    // Goes through the section with the same quote and placeholder rules as the analysis. The two
    // must stay in step, since the running indexes are measured against the counts made there.
    QString write()
    {
        QChar quote;
        bool after_point = false;
        bool point_seen = false;
        int int_index = 0;
        int frac_index = 0;
        for (const QChar c : section_.text) {
            if (!quote.isNull()) {
                if (c == quote)
                    quote = QChar();
                else
                    out_ += c;
                continue;
            }
            if (reference_is_quote(c)) {
                quote = c;
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                if (after_point)
                    put_fraction_digit(frac_index++);
                else
                    put_integer_digits(int_index++);
            } else if (c == QLatin1Char('.')) {
                // Without integer placeholders nothing has written the whole part yet, so it goes
                // out just before the first point: 12.5 in ".00" gives 12, the separator and 50. A
                // second point in the section writes nothing.
                if (!point_seen && section_.int_placeholders == 0)
                    put_all_integer_digits();
                // The separator depends on the digits, not on the pattern: 3 in "0.##" has no
                // decimals left and prints "3", while in "0.00" the padding has already made them
                // "00".
                if (!point_seen && !fraction_.isEmpty())
                    out_ += settings_.DecimalSeparator;
                after_point = true;
                point_seen = true;
            } else if (c == QLatin1Char(',')) {
                // A flag for digit grouping, never printed itself.
            } else {
                out_ += c;
            }
        }
        return out_;
    }

private:
    // Turns the image into the two digit strings around the point: "15" with exponent 1 gives "1"
    // and "5", "12" with exponent 4 gives "1200" and nothing.
    void split_digits(const rtl::DecimalImage& value)
    {
        const int point = value.exponent;
        const int n = static_cast<int>(value.digits.size());
        for (int i = 0; i < point; ++i)
            integer_ += QLatin1Char(i < n ? value.digits[i] : '0');
        for (int i = std::max(point, 0); i < n; ++i)
            fraction_ += QLatin1Char(value.digits[i]);
        // A negative exponent means zeros between the point and the first digit: 0.05 is "5" with
        // exponent -1 and becomes "05".
        if (point < 0 && n > 0)
            fraction_.prepend(QString(-point, QLatin1Char('0')));
        const int min_int = section_.min_int_digits();
        if (integer_.size() < min_int)
            integer_.prepend(QString(min_int - integer_.size(), QLatin1Char('0')));
        // Zeros are first dropped, then put back only as far as the last mandatory place. With
        // "0.0#", 1 gets "0", 1.5 gets "5" and 1.25 gets "25".
        while (fraction_.endsWith(QLatin1Char('0')))
            fraction_.chop(1);
        if (fraction_.size() < section_.last_frac_zero)
            fraction_ += QString(section_.last_frac_zero - fraction_.size(), QLatin1Char('0'));
    }

    // Placeholder k of the integer part stands for the digit at place
    // (count - 1 - k); the first one also takes every digit beyond them.
    void put_integer_digits(int k)
    {
        // With "#,##0" and 1234567 there are 4 placeholders for 7 digits: the first writes 1234,
        // the others 5, 6 and 7. With 12 the first two get an end below zero and write nothing.
        const int n = static_cast<int>(integer_.size());
        const int place = section_.int_placeholders - 1 - k;
        const int from = (k == 0) ? 0 : n - 1 - place;
        const int to = n - 1 - place;
        for (int i = std::max(from, 0); i <= to; ++i)
            put_integer_digit(i, n);
    }

    // A pattern without integer placeholders (".00") still shows the whole part.
    void put_all_integer_digits()
    {
        const int n = static_cast<int>(integer_.size());
        for (int i = 0; i < n; ++i)
            put_integer_digit(i, n);
    }

    void put_integer_digit(int i, int n)
    {
        out_ += integer_.at(i);
        // The digits still to come decide the grouping, so it counts from the right: in 1234567
        // the separator follows the 1 (six left) and the 4 (three left). Padded zeros count as
        // digits too.
        const int place = n - 1 - i;
        if (section_.thousands && place > 0 && place % 3 == 0)
            out_ += settings_.ThousandSeparator;
    }

    void put_fraction_digit(int j)
    {
        // Mandatory places were filled beforehand, so a placeholder past the end is an optional
        // one and leaves no trace.
        if (j < fraction_.size())
            out_ += fraction_.at(j);
    }

    const ReferenceSection& section_;
    const TFormatSettings& settings_;
    QString integer_;
    QString fraction_;
    QString out_;
};

// The old general FormatFloat: every section analysed anew, the text
// gathered in QStrings.
QString reference_format_float(const QString& pattern, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    const QStringList sections = reference_split_sections(pattern);
    ReferenceSection section = reference_analyse_section(sections.at(0));
    // An empty first section means general notation, even where other sections follow it.
    if (section.text.isEmpty())
        return reference_float_to_str(value);
    const bool negative = std::signbit(value) && value != 0.0;
    // The digits are made from the absolute value; the sign is kept apart because it either picks
    // a section or is put in front at the end.
    const rtl::DecimalImage image = reference_image(std::fabs(value), 15);
    bool signed_section = true;
    // Zero is judged on the 15 digits, before rounding to the places of a section. With
    // "0.00;(0.00);'zero'" the value 0.001 therefore stays in the first section and prints zeros,
    // not the word. An empty section falls back to the first.
    if (image.is_zero() && sections.size() > 2 && !sections.at(2).isEmpty()) {
        section = reference_analyse_section(sections.at(2));
        signed_section = false;
    } else if (negative && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = reference_analyse_section(sections.at(1));
        signed_section = false;
    }
    const rtl::DecimalImage rounded = rtl::round_to_decimals(image, section.frac_placeholders);
    QString text = ReferenceWriter(section, rounded, FormatSettings()).write();
    // The second section brings its own marks for a negative value, so a minus is added only to
    // the first. A value rounded away to nothing gets none: -0.004 in "0.00" has no sign.
    if (signed_section && negative && !rounded.is_zero())
        text.prepend(QLatin1Char('-'));
    return text;
}

// The old strict reading: Trim, then the syntax checked into a std::string.
std::string reference_c_number_text(const QString& text, QChar decimal_separator)
{
    // Empty is the answer for all text that is not a number; otherwise the result is the same
    // number in C notation. With a comma as separator "1,5" gives "1.5", while "1.5" stops at the
    // point and is refused.
    const QString s = Trim(text);
    std::string out;
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        out += static_cast<char>(s[i++].unicode());
    int mantissa_digits = 0;
    // isDigit also accepts digits of other scripts, which the cast to char would mangle; the bound
    // keeps to ASCII.
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        out += static_cast<char>(s[i++].unicode());
        ++mantissa_digits;
    }
    if (i < n && s[i] == decimal_separator) {
        out += '.';
        ++i;
        while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9') {
            out += static_cast<char>(s[i++].unicode());
            ++mantissa_digits;
        }
    }
    // Digits on either side of the separator are enough: ",5" and "5," pass, the separator alone
    // does not.
    if (mantissa_digits == 0)
        return {};
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        out += 'e';
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            out += static_cast<char>(s[i++].unicode());
        int exponent_digits = 0;
        while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9') {
            out += static_cast<char>(s[i++].unicode());
            ++exponent_digits;
        }
        // An exponent mark must be followed by a digit, so "1e" and "1e+" are refused.
        if (exponent_digits == 0)
            return {};
    }
    // Anything left over, such as a unit or a second separator, makes the whole text invalid.
    return i == n ? out : std::string();
}

// Leaves value untouched when it returns false.
bool reference_parse_float(const QString& text, double& value)
{
    std::string c_text = reference_c_number_text(text, FormatSettings().DecimalSeparator);
    if (c_text.empty())
        return false;
    const char* begin = c_text.data();
    // from_chars takes a leading minus but no plus.
    if (*begin == '+')
        ++begin;
    double result = 0;
    const auto [end, error] = std::from_chars(begin, c_text.data() + c_text.size(), result);
    if (end != c_text.data() + c_text.size())
        return false;
    // from_chars gives this one error for both ends of the range and stores no result. strtod
    // tells them apart: 1e400 comes back infinite and is refused, 1e-400 comes back as zero and is
    // accepted.
    if (error == std::errc::result_out_of_range) {
        // The text has a point whatever the locale of the process is, so the conversion gets a C
        // locale of its own, made once and kept.
        static const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
        const double probe = strtod_l(c_text.c_str(), nullptr, c_numbers);
        if (std::isinf(probe))
            return false;
        result = probe;
    } else if (error != std::errc()) {
        return false;
    }
    value = result;
    return true;
}

// Comparing with == would take 0.0 and -0.0 for the same value.
bool texts_same_bits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whether StrToFloat, StrToFloatDef and TryStrToFloat read text as the
// old reading does: the same acceptance, the same value to the bit.
QString texts_strict_difference(const QString& text)
{
    // The result is a description of the first difference, or an empty string where all three
    // functions agree with the reference.
    double want = 0;
    const bool accepted = reference_parse_float(text, want);
    double got = -7;
    const bool tried = TryStrToFloat(text, got);
    if (tried != accepted || (accepted && !texts_same_bits(got, want)))
        return QStringLiteral("TryStrToFloat('%1'): %2 %3 vs %4 %5")
            .arg(text)
            .arg(tried)
            .arg(got, 0, 'g', 17)
            .arg(accepted)
            .arg(want, 0, 'g', 17);
    // The fallback must come back exactly when the reference refuses the text.
    const double fallback = StrToFloatDef(text, -7.25);
    if (!texts_same_bits(fallback, accepted ? want : -7.25))
        return QStringLiteral("StrToFloatDef('%1')").arg(text);
    bool threw = false;
    try {
        const double strict = StrToFloat(text);
        if (!texts_same_bits(strict, want))
            return QStringLiteral("StrToFloat('%1')").arg(text);
    } catch (const EConvertError&) {
        threw = true;
    }
    // Equal flags mean disagreement: it threw on text the reference accepts, or read text the
    // reference refuses.
    if (threw == accepted)
        return QStringLiteral("StrToFloat('%1') %2").arg(text, threw ? QStringLiteral("threw") : QStringLiteral("read"));
    return QString();
}

// Values that matter: signed zeros, halves, the borders of fixed notation,
// powers of ten and their neighbours, the ends of the range, short
// decimals as people type them, and random bit patterns of every exponent.
std::vector<double> texts_values()
{
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 1.5, 2.5, 0.05, 0.15, 0.25, 1e15, 999999999999999.0,
                                  999999999999999.4, 999999999999999.5, 1e16, 1e-5, 0.00001, 0.000099999999999999,
                                  9.99999999999999e-6, 1e-4, 123456789012345678.0, 0.1, 0.2, 0.3, 1.0 / 3, 2.0 / 3,
                                  2.01 * 1000, 1.005, 1.0000000000000002, 0.9999999999999999,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(), 5e-324, 2.2250738585072009e-308,
                                  1e308, 1e-308, 4.35, 4.345, 1234.5678, 0.000123456789012345,
                                  std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // At the top end 5 * p overflows to infinity, at the bottom the powers are denormal; both are
    // wanted in the list.
    for (int e = -320; e <= 308; ++e) {
        const double p = std::pow(10.0, e);
        for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, 2 * p), 5 * p, 9.99999999999999 * p,
                         9.999999999999995 * p, 9.9999999999999995 * p})
            values.push_back(v);
    }
    // The fixed seed gives the same values on each run, so a reported difference can be found
    // again.
    std::mt19937_64 rng(20261214);
    for (int i = 0; i < 60000; ++i) {
        const std::uint64_t bits = rng();
        // Raw bits reach all exponents, and now and then a NaN or an infinity, so users of the
        // list must cope with both.
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    std::uniform_int_distribution<long long> mantissa(0, 999999999999999LL);
    std::uniform_int_distribution<int> places(0, 20);
    std::uniform_int_distribution<int> length(1, 17);
    for (int i = 0; i < 60000; ++i) {
        // Cuts the number to the drawn length: for length 3 there are 12 divisions, and
        // 123456789012345 becomes 123. Lengths of 15 and more leave it whole.
        long long m = mantissa(rng);
        for (int k = length(rng); k < 15; ++k)
            m /= 10;
        const double v = static_cast<double>(m) / std::pow(10.0, places(rng));
        values.push_back(i % 2 ? -v : v);
        values.push_back(v + 0.5);
        values.push_back(std::nextafter(v, 1e300));
    }
    // Values whose 15th digit is decided by the 16th to 18th: fractions of
    // the 15-digit whole near 0.4995, 0.5 and 0.9995, and their neighbours.
    std::uniform_int_distribution<long long> whole(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<int> shift(0, 24);
    for (int i = 0; i < 20000; ++i) {
        const double w = static_cast<double>(whole(rng));
        const double power = std::pow(10.0, shift(rng));
        for (double fraction : {0.4995, 0.5, 0.9995, 0.0, 0.49949999, 0.49950001}) {
            const double v = (w + fraction) / power;
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, 1e300));
        }
    }
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> scale(-12, 18);
    for (int i = 0; i < 60000; ++i)
        values.push_back(unit(rng) * std::pow(10.0, scale(rng)));
    return values;
}

}  // namespace

class TestNumberTexts : public QObject {
    Q_OBJECT

private slots:
    // FormatSettings is shared by the tests, which switch the separator as they go; this puts the
    // comma back after the last one.
    void cleanupTestCase() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void imagesAsTheReference()
    {
        const std::vector<double> values = texts_values();
        for (double v : values) {
            // An image has digits and an exponent but no form for NaN or infinity; the text tests
            // below do include them.
            if (!std::isfinite(v))
                continue;
            for (int significant : {1, 2, 7, 14, 15, 16, 17, 18}) {
                const rtl::DecimalImage want = reference_image(v, significant);
                const rtl::DecimalImage got = rtl::decimal_image(v, significant);
                char digits[20];
                int exponent = 0;
                // The variant writing into a caller's buffer must give the same digits and
                // exponent. Its length is the return value, used here instead of a terminator;
                // zero must give length 0 and exponent 0.
                const int n = rtl::decimal_image_digits(v, significant, digits, exponent);
                if (got.digits != want.digits || got.exponent != want.exponent || got.negative != want.negative
                    || std::string(digits, n) != want.digits || exponent != want.exponent)
                    QFAIL(qPrintable(QStringLiteral("%1 (%2 digits): %3e%4 vs %5e%6")
                                         .arg(v, 0, 'g', 17)
                                         .arg(significant)
                                         .arg(QString::fromStdString(got.digits))
                                         .arg(got.exponent)
                                         .arg(QString::fromStdString(want.digits))
                                         .arg(want.exponent)));
            }
        }
    }

    void floatToStrAsTheReference()
    {
        const std::vector<double> values = texts_values();
        for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
            FormatSettings().DecimalSeparator = separator;
            for (double v : values) {
                const QString got = FloatToStr(v);
                const QString want = reference_float_to_str(v);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("%1: %2 vs %3").arg(v, 0, 'g', 17).arg(got, want)));
            }
        }
    }

    void strictReadingAsTheReference()
    {
        // The table holds no expected results; the reference decides under each separator. The
        // long decimals sit at the limits: 2,4703282292062327e-324 is just under half the smallest
        // double and reads as zero, the one ending in 8 is just over and reads as that double;
        // 1,7976931348623159e308 is already too large.
        const char* cases[] = {
            "", " ", "+", "-", ".", ",", "+,", "-,5", ",5", "5,", "5.", "1,5", "1.5", " \t1,5\n", "1,5 kN", "1 5",
            "1e5", "1E5", "1e", "1e+", "1e-5", "+1e+5", "1,5e3", ",e3", "1,e3", "--1", "+-1", "0x10", "$10", "inf",
            "-inf", "nan", "1e400", "-1e400", "1e-400", "4,9406564584124654e-324", "2,4703282292062327e-324",
            "2,4703282292062328e-324", "1,7976931348623157e308", "1,7976931348623159e308", "-0", "-0,0", "0,5",
            "00012,500", "\u0661\u0662", "1\u00a0", "\u00a01", "\u20001", "1,5,5", "1..5",
        };
        for (QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
            FormatSettings().DecimalSeparator = separator;
            for (const char* c : cases) {
                const QString difference = texts_strict_difference(QString::fromUtf8(c));
                QVERIFY2(difference.isEmpty(), qPrintable(difference));
            }
            // Long texts: beyond the short buffer, with blanks around them.
            for (int len : {60, 62, 63, 64, 65, 200}) {
                for (const QString& text : {QString(len, QLatin1Char('9')), QStringLiteral("  ") + QString(len, QLatin1Char('1')) + QStringLiteral("  "),
                                            QStringLiteral("0") + separator + QString(len, QLatin1Char('3')),
                                            QString(len, QLatin1Char('2')) + QStringLiteral("e-300"),
                                            QString(len, QLatin1Char('2')) + QStringLiteral("x")}) {
                    const QString difference = texts_strict_difference(text);
                    QVERIFY2(difference.isEmpty(), qPrintable(difference));
                }
            }
            std::mt19937_64 rng(31);
            // The digits appear three times, 30 of the 40 characters, so that many random texts
            // come close to being numbers instead of failing at the first character.
            const QString alphabet = QStringLiteral("012345678901234567890123456789+-.,eE \t\u00a0x");
            std::uniform_int_distribution<int> length(0, 30);
            std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
            for (int i = 0; i < 30000; ++i) {
                QString text;
                for (int k = length(rng); k > 0; --k)
                    text += alphabet[pick(rng)];
                const QString difference = texts_strict_difference(text);
                if (!difference.isEmpty())
                    QFAIL(qPrintable(difference));
            }
            // Every value FloatToStr writes reads back as before.
            for (double v : texts_values()) {
                // The text is compared as read by both ways, not with v itself: 15 digits need not
                // bring back the same bits.
                const QString difference = texts_strict_difference(FloatToStr(v));
                if (!difference.isEmpty())
                    QFAIL(qPrintable(difference));
            }
        }
    }

    // The general path of FormatFloat writes as the old one did: patterns
    // with grouping, optional places, literals, quotes and sections, on
    // every kind of value, with both pairs of separators.
    void formatFloatAsTheReference()
    {
        const char* patterns[] = {
            "0.00", "#,##0.00", "###,###,###,###,##0.##########", "0.#######", "0.0#", "#.##", ".00", "#", "0",
            "00000.000", "#,##0", "0.00 kN", "'x'0.0'y'", "\"#\"0.00", "0.00;-0.00", "0.00;(0.00);'zero'",
            "0.0;;nil", "#,##0.00;'minus' #,##0.00", "", "abc", "0.##E", "0,0.0", "#0.#0#", "000,000.0000000000",
            "0.000000000000000000000",
        };
        std::vector<double> values = texts_values();
        // The cut keeps the written-out values, the 629 * 7 values around powers of ten and part
        // of the random bit patterns. The later groups fall away, so some ordinary amounts and
        // small values near zero are added by hand.
        values.resize(std::min<std::size_t>(values.size(), 15000));
        for (double v : {0.0, -0.0, 0.004, -0.004, 0.005, -0.005, 1e-9, 123456789.125, -987654.3215, 1e20, 1e300})
            values.push_back(v);
        const std::pair<QChar, QChar> separators[] = {{QLatin1Char(','), QLatin1Char('.')},
                                                      {QLatin1Char('.'), QLatin1Char(',')}};
        for (const auto& [decimal, thousands] : separators) {
            FormatSettings().DecimalSeparator = decimal;
            FormatSettings().ThousandSeparator = thousands;
            for (const char* p : patterns) {
                const QString pattern = QString::fromUtf8(p);
                for (double v : values) {
                    const QString want = reference_format_float(pattern, v);
                    // Both entries are held to the reference, so a pattern that FormatFloat might
                    // treat on its own is covered as well as the general path.
                    if (rtl::format_float_general(pattern, v) != want || FormatFloat(pattern, v) != want)
                        QFAIL(qPrintable(QStringLiteral("'%1' %2: %3 / %4 vs %5")
                                             .arg(pattern)
                                             .arg(v, 0, 'g', 17)
                                             .arg(rtl::format_float_general(pattern, v), FormatFloat(pattern, v), want)));
                }
            }
        }
        // The last pair left the two separators swapped. Only the grouping one is put back here;
        // the decimal one is set by the tests that need it and by cleanupTestCase.
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    // A few texts written out, so that the reference itself is held.
    void floatToStrTexts()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        QCOMPARE(FloatToStr(-0.0), QStringLiteral("0"));
        // The product is slightly below 2010 as a double, 2009.9999999999998; rounding to 15
        // digits hides that.
        QCOMPARE(FloatToStr(2.01 * 1000), QStringLiteral("2010"));
        QCOMPARE(FloatToStr(999999999999999.0), QStringLiteral("999999999999999"));
        QCOMPARE(FloatToStr(1e15), QStringLiteral("1E15"));
        QCOMPARE(FloatToStr(0.0001), QStringLiteral("0,0001"));
        QCOMPARE(FloatToStr(0.00001), QStringLiteral("0,00001"));
        QCOMPARE(FloatToStr(0.000009), QStringLiteral("9E-6"));
        QCOMPARE(FloatToStr(-1.0 / 3), QStringLiteral("-0,333333333333333"));
        QCOMPARE(FloatToStr(5e-324), QStringLiteral("4,94065645841247E-324"));
        QCOMPARE(FloatToStr(std::numeric_limits<double>::max()), QStringLiteral("1,79769313486232E308"));
    }
};

PONTIX_TEST_MAIN(TestNumberTexts)
#include "tst_number_texts.moc"
