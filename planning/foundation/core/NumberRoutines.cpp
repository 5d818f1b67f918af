#include "NumberRoutines.h"

#include "SysUtils.h"

#include <charconv>

namespace {

bool is_digit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// The scan shared by parse_number and clean_number_text: digits, a leading
// minus and the first separator, written as decimal_mark.
QString cleaned(const QString& text, QChar decimal_mark)
{
    QString out;
    bool kept = false;
    bool separated = false;
    for (QChar c : text) {
        if (is_digit(c)) {
            out += c;
            kept = true;
        } else if (c == QLatin1Char('-')) {
            if (!kept)
                out += c;
            kept = true;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
            if (!separated)
                out += decimal_mark;
            kept = true;
            separated = true;
        }
    }
    if (!separated && (out.isEmpty() || out == QLatin1String("-")))
        return QStringLiteral("0");
    if (separated && out.size() == 1)
        return QStringLiteral("0");
    return out;
}

// The same scan into a short ASCII buffer, without building a string: the
// count of characters kept (before the rules for "0" above), or -1 when
// more than the buffer holds would be kept; `separated` tells whether a
// separator was met.
constexpr int kCleanedCapacity = 64;

int cleaned_ascii(QStringView text, char decimal_mark, char (&out)[kCleanedCapacity], bool& separated)
{
    int n = 0;
    bool kept = false;
    separated = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        char put = 0;
        if (u >= u'0' && u <= u'9') {
            put = static_cast<char>(u);
            kept = true;
        } else if (u == u'-') {
            const bool first = !kept;
            kept = true;
            if (!first)
                continue;
            put = '-';
        } else if (u == u'.' || u == u',') {
            const bool first = !separated;
            kept = true;
            separated = true;
            if (!first)
                continue;
            put = decimal_mark;
        } else {
            continue;
        }
        if (n == kCleanedCapacity)
            return -1;
        out[n++] = put;
    }
    return n;
}

// Whether the kept characters stand for "0" by the rules of cleaned().
bool cleaned_is_zero_text(const char* kept, int n, bool separated)
{
    if (!separated)
        return n == 0 || (n == 1 && kept[0] == '-');
    return n == 1;
}

}

double parse_number(QString text)
{
    // What the scan keeps is "-"?digits?("."digits?)? : up to 64 characters
    // every such text with a digit is a number well inside the range of a
    // double, which from_chars reads correctly rounded, as toDouble does; a
    // text without a digit ("-.") reads as zero both ways. Longer texts go
    // the long way.
    char kept[kCleanedCapacity];
    bool separated = false;
    const int n = cleaned_ascii(text, '.', kept, separated);
    double value = 0;
    if (n >= 0) {
        if (cleaned_is_zero_text(kept, n, separated))
            return 0.0;
        const auto [end, error] = std::from_chars(kept, kept + n, value);
        if (error != std::errc() || end != kept + n)
            return 0.0;
    } else {
        bool ok = false;
        value = cleaned(text, QLatin1Char('.')).toDouble(&ok);
        if (!ok)
            return 0.0;
    }
    // "-." or "-0" must read as plain zero, never as a negative zero.
    if (value == 0.0)
        return 0.0;
    return value;
}

QString clean_number_text(QString text)
{
    char kept[kCleanedCapacity];
    bool separated = false;
    const int n = cleaned_ascii(text, ',', kept, separated);
    if (n < 0)
        return cleaned(text, QLatin1Char(','));
    if (cleaned_is_zero_text(kept, n, separated))
        return QStringLiteral("0");
    return QString::fromLatin1(kept, n);
}

FilteredInput filter_numeric_text(QString text)
{
    FilteredInput result;
    bool kept = false;
    bool separated = false;
    for (QChar c : text) {
        if (is_digit(c)) {
            result.text += c;
            kept = true;
        } else if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && !separated) {
            result.text += QLatin1Char(',');
            separated = true;
        } else if (c == QLatin1Char('-') && !kept) {
            result.text += c;
            kept = true;
        }
        const bool allowed = is_digit(c) || c == QLatin1Char(',') || c == QLatin1Char('-');
        if (!allowed)
            result.had_wrong_character = true;
    }
    return result;
}

QString extract_field(QString text, int n)
{
    return extract_field_sep(text, n, QStringLiteral(";"));
}

QString extract_field_sep(QString text, int n, QString separator)
{
    // Field n ends at the next separator; the following field starts one
    // character after the separator's start, as the old routine stepped. A
    // missing separator leaves field n empty. (Views: the statics read every
    // field of thousands of lines a run.)
    QStringView rest(text);
    QStringView field;
    for (int i = 0; i <= n; ++i) {
        const qsizetype at = rest.indexOf(separator);
        if (at < 0)
            return QString();
        field = rest.left(at);
        rest = rest.mid(at + 1);
    }
    return field.toString();
}

QString extract_decimal_field(QString text, int n)
{
    const bool point = FormatFloat(QStringLiteral("0.0"), 1.1) == QLatin1String("1.1");
    return extract_decimal_field(text, n, point ? QLatin1Char('.') : QLatin1Char(','));
}

QString extract_decimal_field(QString text, int n, QChar decimal_separator)
{
    QString field = extract_field(text, n);
    if (decimal_separator == QLatin1Char('.'))
        field.replace(QLatin1Char(','), QLatin1Char('.'));
    return field;
}

QString fit_text_to_width(QString text, int width, const std::function<int(const QString&)>& measure)
{
    if (measure(text) <= width)
        return text;
    QString fitted;
    for (int i = 0; i + 1 < text.size(); ++i) {
        const QString longer = text.left(i + 1);
        if (measure(longer) > width)
            break;
        fitted = longer;
    }
    return fitted;
}

int compute_panel_height(int h)
{
    if (h < 850)
        return 270;
    if (h >= 1100)
        return 550;
    return 300 + (h - 850) / 50 * 50;
}
