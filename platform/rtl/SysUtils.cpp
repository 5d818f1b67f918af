#include "SysUtils.h"
#include "DecimalImage.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <clocale>
#include <locale.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

Exception::Exception(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings;
    return settings;
}

namespace {

// The POSIX locale name that governs numbers: LC_ALL wins over LC_NUMERIC,
// which wins over LANG; nothing set means the C locale.
QString numeric_locale_name()
{
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

QString strip_codeset(QString name)
{
    for (const QChar mark : {QLatin1Char('.'), QLatin1Char('@')}) {
        const qsizetype cut = name.indexOf(mark);
        if (cut >= 0)
            name.truncate(cut);
    }
    return name;
}

}

void use_c_numeric_locale()
{
    std::setlocale(LC_NUMERIC, "C");
}

void LoadFormatSettingsFromLocale()
{
    const QString name = strip_codeset(numeric_locale_name());
    const QLocale locale = (name == QLatin1String("C") || name == QLatin1String("POSIX") || name.isEmpty())
        ? QLocale::c()
        : QLocale(name);
    TFormatSettings& settings = FormatSettings();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    settings.DecimalSeparator = decimal.isEmpty() ? QLatin1Char('.') : decimal.at(0);
    settings.ThousandSeparator = group.isEmpty() ? QLatin1Char(',') : group.at(0);
}

QString IntToStr(long long value)
{
    return QString::number(value);
}

// ---------------------------------------------------------------------------
// Formatting

namespace {

QString special_value_text(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

}

QString FloatToStr(double value)
{
    if (!std::isfinite(value))
        return special_value_text(value);
    char digits[20];
    int exponent = 0;   // value = 0.<digits> * 10^exponent
    const int n = rtl::decimal_image_digits(value, 15, digits, exponent);
    if (n == 0)
        return QStringLiteral("0");
    const char16_t separator = FormatSettings().DecimalSeparator.unicode();
    // Written into one buffer (at most a sign, 15 digits, the separator and
    // five more characters), then made a string once.
    char16_t out[48];
    int k = 0;
    if (std::signbit(value))
        out[k++] = u'-';
    // Fixed notation while the number has at most 15 integer digits and is
    // not smaller than 0.00001; otherwise exponent form.
    if (exponent <= 15 && exponent >= -4) {
        if (exponent <= 0) {
            out[k++] = u'0';
            out[k++] = separator;
            for (int i = 0; i < -exponent; ++i)
                out[k++] = u'0';
            for (int i = 0; i < n; ++i)
                out[k++] = char16_t(digits[i]);
        } else {
            for (int i = 0; i < exponent; ++i)
                out[k++] = char16_t(i < n ? digits[i] : '0');
            if (n > exponent) {
                out[k++] = separator;
                for (int i = exponent; i < n; ++i)
                    out[k++] = char16_t(digits[i]);
            }
        }
    } else {
        out[k++] = char16_t(digits[0]);
        if (n > 1) {
            out[k++] = separator;
            for (int i = 1; i < n; ++i)
                out[k++] = char16_t(digits[i]);
        }
        out[k++] = u'E';
        int shown = exponent - 1;   // minus sign only when negative
        if (shown < 0) {
            out[k++] = u'-';
            shown = -shown;
        }
        char16_t reversed[8];
        int r = 0;
        do {
            reversed[r++] = char16_t(u'0' + shown % 10);
            shown /= 10;
        } while (shown != 0);
        while (r > 0)
            out[k++] = reversed[--r];
    }
    return QString(reinterpret_cast<const QChar*>(out), k);
}

namespace {

// One section of a FormatFloat pattern, analysed once before output.
struct PatternSection {
    QString text;
    int int_placeholders = 0;     // '0' and '#' before the decimal point
    int first_int_zero = -1;      // index of the first '0' among them
    int frac_placeholders = 0;    // '0' and '#' after the decimal point
    int last_frac_zero = 0;       // 1-based index of the last '0' after the point
    bool has_point = false;
    bool thousands = false;

    int min_int_digits() const { return first_int_zero < 0 ? 0 : int_placeholders - first_int_zero; }
};

bool is_quote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

QStringList split_sections(const QString& pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (is_quote(c)) {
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

PatternSection analyse_section(const QString& text)
{
    PatternSection s;
    s.text = text;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (is_quote(c)) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            if (s.has_point) {
                ++s.frac_placeholders;
                if (c == QLatin1Char('0'))
                    s.last_frac_zero = s.frac_placeholders;
            } else {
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
// digits, everything else is copied as literal text. (The pieces are
// gathered in buffers on the stack and made a string once: reports and
// checks format thousands of values a run.)
class SectionWriter {
public:
    SectionWriter(const PatternSection& section, const rtl::DecimalImage& value, const TFormatSettings& settings)
        : section_(section), settings_(settings)
    {
        split_digits(value);
    }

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
                    out_.append(c);
                continue;
            }
            if (is_quote(c)) {
                quote = c;
            } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
                if (after_point)
                    put_fraction_digit(frac_index++);
                else
                    put_integer_digits(int_index++);
            } else if (c == QLatin1Char('.')) {
                if (!point_seen && section_.int_placeholders == 0)
                    put_all_integer_digits();
                if (!point_seen && !fraction_.isEmpty())
                    out_.append(settings_.DecimalSeparator);
                after_point = true;
                point_seen = true;
            } else if (c == QLatin1Char(',')) {
                // A flag for digit grouping, never printed itself.
            } else {
                out_.append(c);
            }
        }
        return QString(out_.constData(), out_.size());
    }

private:
    using Chars = QVarLengthArray<QChar, 64>;

    void split_digits(const rtl::DecimalImage& value)
    {
        const int point = value.exponent;
        const int n = static_cast<int>(value.digits.size());
        const int min_int = section_.min_int_digits();
        // The whole part padded in front with zeros to min_int digits.
        for (int i = std::max(point, 0); i < min_int; ++i)
            integer_.append(QLatin1Char('0'));
        for (int i = 0; i < point; ++i)
            integer_.append(QLatin1Char(i < n ? value.digits[i] : '0'));
        if (point < 0 && n > 0)
            for (int i = point; i < 0; ++i)
                fraction_.append(QLatin1Char('0'));
        for (int i = std::max(point, 0); i < n; ++i)
            fraction_.append(QLatin1Char(value.digits[i]));
        while (!fraction_.isEmpty() && fraction_.back() == QLatin1Char('0'))
            fraction_.removeLast();
        while (fraction_.size() < section_.last_frac_zero)
            fraction_.append(QLatin1Char('0'));
    }

    // Placeholder k of the integer part stands for the digit at place
    // (count - 1 - k); the first one also takes every digit beyond them.
    void put_integer_digits(int k)
    {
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
        out_.append(integer_.at(i));
        const int place = n - 1 - i;
        if (section_.thousands && place > 0 && place % 3 == 0)
            out_.append(settings_.ThousandSeparator);
    }

    void put_fraction_digit(int j)
    {
        if (j < fraction_.size())
            out_.append(fraction_.at(j));
    }

    const PatternSection& section_;
    const TFormatSettings& settings_;
    Chars integer_;
    Chars fraction_;
    QVarLengthArray<QChar, 128> out_;
};

QString format_section(const PatternSection& section, const rtl::DecimalImage& rounded)
{
    return SectionWriter(section, rounded, FormatSettings()).write();
}

}

namespace {

// A pattern of one section made of zeros alone, with or without places
// after the point ("0", "0.00", "0000000.00"): how many of each; false for
// any other pattern.
bool fixed_zeros_pattern(const QStringList& sections, const PatternSection& first, int& integerDigits, int& places)
{
    if (sections.size() != 1 || first.thousands || first.int_placeholders == 0 || first.first_int_zero != 0)
        return false;
    if (first.has_point && (first.frac_placeholders == 0 || first.last_frac_zero != first.frac_placeholders))
        return false;
    const int length = first.int_placeholders + (first.has_point ? 1 + first.frac_placeholders : 0);
    if (first.text.size() != length)
        return false;
    integerDigits = first.int_placeholders;
    places = first.frac_placeholders;
    return places <= 8 && integerDigits <= 32;
}

// The text such a pattern gives; empty when the digits do not fit in 15
// (the general path then writes it).
QString fixed_zeros_text(double value, int integerDigits, int places)
{
    char16_t out[64];
    const int n = PutFixedDigits(out, value, places, integerDigits, FormatSettings().DecimalSeparator.unicode());
    if (n < 0)
        return QString();
    return QString(reinterpret_cast<const QChar*>(out), n);
}

QString format_float(const QString& pattern, double value, bool fixedPath);

}  // namespace

int PutFixedDigits(char16_t* out, double value, int places, int integerDigits, char16_t separator)
{
    long long digits = 0;
    if (!FormattedDigits(value, places, digits))
        return -1;
    // Written backwards from the end of a local buffer, then copied out in
    // one piece.
    char16_t buffer[64];
    char16_t* p = buffer + 64;
    unsigned long long rest = static_cast<unsigned long long>(digits);
    for (int k = 0; k < places; ++k) {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
    }
    if (places > 0)
        *--p = separator;
    int whole = 0;
    while (rest != 0) {
        *--p = char16_t(u'0' + rest % 10);
        rest /= 10;
        ++whole;
    }
    for (; whole < integerDigits; ++whole)
        *--p = u'0';
    if (digits != 0 && std::signbit(value))
        *--p = u'-';
    const int n = static_cast<int>(buffer + 64 - p);
    std::memcpy(out, p, static_cast<std::size_t>(n) * sizeof(char16_t));
    return n;
}

QString rtl::format_float_general(const QString& pattern, double value)
{
    return format_float(pattern, value, false);
}

QString FormatFloat(const QString& pattern, double value)
{
    return format_float(pattern, value, true);
}

namespace {

QString format_float(const QString& pattern, double value, bool fixedPath)
{
    if (!std::isfinite(value))
        return special_value_text(value);
    // Callers format long lists with a few patterns in turn (one per field
    // of a line): the analyses of the last few patterns are kept.
    struct CachedPattern {
        QString pattern;
        QStringList sections;
        PatternSection first;
        bool fixed = false;
        int integerDigits = 0;
        int places = 0;
    };
    thread_local std::array<CachedPattern, 8> cache;
    thread_local size_t nextSlot = 0;
    const CachedPattern* hit = nullptr;
    for (const CachedPattern& c : cache)
        if (!c.sections.isEmpty() && c.pattern == pattern) {
            hit = &c;
            break;
        }
    if (!hit) {
        CachedPattern& c = cache[nextSlot];
        nextSlot = (nextSlot + 1) % cache.size();
        c.sections = split_sections(pattern);
        c.first = analyse_section(c.sections.at(0));
        c.fixed = fixed_zeros_pattern(c.sections, c.first, c.integerDigits, c.places);
        c.pattern = pattern;
        hit = &c;
    }
    // The common patterns of zeros are written from their digits.
    if (fixedPath && hit->fixed) {
        QString text = fixed_zeros_text(value, hit->integerDigits, hit->places);
        if (!text.isNull())
            return text;
    }
    const QStringList& sections = hit->sections;
    PatternSection section = hit->first;
    if (section.text.isEmpty())
        return FloatToStr(value);

    const bool negative = std::signbit(value) && value != 0.0;
    const rtl::DecimalImage image = rtl::decimal_image(std::fabs(value), 15);
    bool signed_section = true;
    if (image.is_zero() && sections.size() > 2 && !sections.at(2).isEmpty()) {
        section = analyse_section(sections.at(2));
        signed_section = false;
    } else if (negative && sections.size() > 1 && !sections.at(1).isEmpty()) {
        section = analyse_section(sections.at(1));
        signed_section = false;
    }
    const rtl::DecimalImage rounded = rtl::round_to_decimals(image, section.frac_placeholders);
    QString text = format_section(section, rounded);
    // A value that rounds to zero is printed without its minus sign.
    if (signed_section && negative && !rounded.is_zero())
        text.prepend(QLatin1Char('-'));
    return text;
}

}  // namespace

namespace {

// The rounded decimal image FormatFloat prints for |value|.
rtl::DecimalImage formatted_image(double value, int decimals)
{
    return rtl::round_to_decimals(rtl::decimal_image(std::fabs(value), 15), decimals);
}

}  // namespace

// FormattedDigits and FormattedValue where the inline arithmetic cannot
// decide: by the decimal image FormatFloat prints.
bool rtl::formatted_digits_exact(double value, int decimals, long long& digits)
{
    if (!std::isfinite(value))
        return false;
    const rtl::DecimalImage image = formatted_image(value, decimals);
    if (image.is_zero()) {
        digits = 0;
        return true;
    }
    const int zeros = image.exponent + decimals - static_cast<int>(image.digits.size());
    if (zeros < 0 || static_cast<int>(image.digits.size()) + zeros > 15)
        return false;
    long long n = 0;
    for (char c : image.digits)
        n = n * 10 + (c - '0');
    for (int i = 0; i < zeros; ++i)
        n *= 10;
    digits = n;
    return true;
}

double rtl::formatted_value_exact(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const rtl::DecimalImage image = formatted_image(value, decimals);
    if (image.is_zero())
        return 0.0;
    std::string text = std::signbit(value) ? "-0." : "0.";
    text += image.digits;
    text += 'e';
    text += std::to_string(image.exponent);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// ---------------------------------------------------------------------------
// Strict parsing

namespace {

bool is_blank(QChar c)
{
    return c.unicode() <= 0x20;
}

// Checks the old run-time's number syntax on the text without its blanks
// and control characters at both ends, and writes it in C form ("-12.5e3")
// into out, which has room for the text's length and a terminating zero:
// returns the length written, or -1 when the text is not a number.
int c_number_chars(QStringView s, QChar decimal_separator, char* out)
{
    const auto ascii_digit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    int k = 0;
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        out[k++] = static_cast<char>(s[i++].unicode());
    int mantissa_digits = 0;
    while (i < n && ascii_digit(s[i])) {
        out[k++] = static_cast<char>(s[i++].unicode());
        ++mantissa_digits;
    }
    if (i < n && s[i] == decimal_separator) {
        out[k++] = '.';
        ++i;
        while (i < n && ascii_digit(s[i])) {
            out[k++] = static_cast<char>(s[i++].unicode());
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0)
        return -1;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        out[k++] = 'e';
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            out[k++] = static_cast<char>(s[i++].unicode());
        int exponent_digits = 0;
        while (i < n && ascii_digit(s[i])) {
            out[k++] = static_cast<char>(s[i++].unicode());
            ++exponent_digits;
        }
        if (exponent_digits == 0)
            return -1;
    }
    if (i != n)
        return -1;
    out[k] = '\0';
    return k;
}

bool parse_float(const QString& text, double& value)
{
    // The text as Trim leaves it, without making that string.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && is_blank(text[first]))
        ++first;
    while (last > first && is_blank(text[last - 1]))
        --last;
    const QStringView trimmed = QStringView(text).sliced(first, last - first);
    // The C form is never longer than the text: short ones are written on
    // the stack.
    char small[64];
    std::string large;
    char* c_text = small;
    if (trimmed.size() >= qsizetype(sizeof small)) {
        large.resize(static_cast<std::size_t>(trimmed.size()) + 1);
        c_text = large.data();
    }
    const int length = c_number_chars(trimmed, FormatSettings().DecimalSeparator, c_text);
    if (length <= 0)
        return false;
    const char* begin = c_text;
    if (*begin == '+')
        ++begin;
    double result = 0;
    const auto [end, error] = std::from_chars(begin, c_text + length, result);
    if (end != c_text + length)
        return false;
    if (error == std::errc::result_out_of_range) {
        // Too small underflows to zero (or the nearest subnormal) as the old
        // run-time did; too large is an error. The C library's reading in
        // its own "C" locale, whatever the process's LC_NUMERIC says.
        static const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
        const double probe = strtod_l(c_text, nullptr, c_numbers);
        if (std::isinf(probe))
            return false;
        result = probe;
    } else if (error != std::errc()) {
        return false;
    }
    value = result;
    return true;
}

int hex_digit(QChar c)
{
    const ushort u = c.toLower().unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

// Decimal or "$FF" / "0xFF" hexadecimal; hexadecimal may use all 32 bits.
bool parse_int(const QString& text, int& value)
{
    const QString s = Trim(text);
    int i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        negative = s[i++] == QLatin1Char('-');
    int base = 10;
    if (i < s.size() && s[i] == QLatin1Char('$')) {
        base = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == QLatin1Char('0') && s[i + 1].toLower() == QLatin1Char('x')) {
        base = 16;
        i += 2;
    }
    if (i >= s.size())
        return false;
    unsigned long long magnitude = 0;
    for (; i < s.size(); ++i) {
        const int d = hex_digit(s[i]);
        if (d < 0 || d >= base)
            return false;
        magnitude = magnitude * base + d;
        if (magnitude > 0xFFFFFFFFull)
            return false;
    }
    long long result = 0;
    if (base == 16) {
        result = static_cast<int>(static_cast<unsigned int>(magnitude));
    } else {
        const unsigned long long limit = negative ? 2147483648ull : 2147483647ull;
        if (magnitude > limit)
            return false;
        result = static_cast<long long>(magnitude);
    }
    value = static_cast<int>(negative ? -result : result);
    return true;
}

}

int StrToInt(const QString& text)
{
    int value = 0;
    if (!parse_int(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return value;
}

double StrToFloat(const QString& text)
{
    double value = 0;
    if (!parse_float(text, value))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

int StrToIntDef(const QString& text, int fallback)
{
    int value = 0;
    return parse_int(text, value) ? value : fallback;
}

double StrToFloatDef(const QString& text, double fallback)
{
    double value = 0;
    return parse_float(text, value) ? value : fallback;
}

bool TryStrToFloat(const QString& text, double& value)
{
    return parse_float(text, value);
}

// ---------------------------------------------------------------------------
// Strings

QString Trim(const QString& s)
{
    return TrimRight(TrimLeft(s));
}

QString TrimLeft(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && is_blank(s[i]))
        ++i;
    return s.mid(i);
}

QString TrimRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && is_blank(s[n - 1]))
        --n;
    return s.left(n);
}

QString UpperCase(const QString& s)
{
    return s.toUpper();
}

QString LowerCase(const QString& s)
{
    return s.toLower();
}

QString Copy(const QString& s, int index, int count)
{
    if (count <= 0)
        return {};
    const qsizetype start = std::max(index, 1) - 1;
    if (start >= s.size())
        return {};
    return s.mid(start, count);
}

int Pos(const QString& sub, const QString& s)
{
    if (sub.isEmpty())
        return 0;
    return static_cast<int>(s.indexOf(sub)) + 1;
}
