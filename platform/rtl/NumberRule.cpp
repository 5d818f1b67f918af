/*
 * Reads a typed number by first rewriting it in C notation, then judges it against a field's
 * limits and words the refusal. judge_number trims, parses, rounds where whole numbers are wanted
 * and only then compares, and number_refusal_text picks its message from the resulting verdict.
 * The separators come from FormatSettings() unless the caller passes them.
 */
#include "NumberRule.h"

#include "SysUtils.h"

#include <charconv>
#include <cmath>
#include <string>

bool read_typed_number(const QString& text, double& value, QChar decimal, QChar thousands)
{
    const QString t = text.trimmed();
    const auto digit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    std::string c_form;
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        if (t[i] == QLatin1Char('-'))
            c_form += '-';
        ++i;
    }
    // The whole part: digits, or groups of three after a separator.
    int digits = 0;
    int group = 0;          // digits since the last thousands separator
    bool grouped = false;
    // The first separator may follow one to three digits, later ones exactly three. With '.' for
    // thousands and ',' for decimals, "1.234.567" passes, "1234.5" stops at the point, and "1.23"
    // fails the group check after the loop.
    for (; i < n; ++i) {
        if (digit(t[i])) {
            c_form += char(t[i].unicode());
            ++digits;
            ++group;
        } else if (t[i] == thousands && thousands != decimal && digits > 0 && (grouped ? group == 3 : group <= 3)) {
            grouped = true;
            group = 0;
        } else {
            break;
        }
    }
    if (grouped && group != 3)
        return false;
    if (i < n && t[i] == decimal) {
        c_form += '.';
        for (++i; i < n && digit(t[i]); ++i) {
            c_form += char(t[i].unicode());
            ++digits;
        }
    }
    // Leftover characters or no digit at all refuse the text; "5," and ",5" both pass.
    if (i != n || digits == 0)
        return false;
    double v = 0;
    // from_chars ignores the C locale, hence the '.' put in above. A refusal leaves the caller's
    // value untouched.
    const auto [end, error] = std::from_chars(c_form.data(), c_form.data() + c_form.size(), v);
    if (error != std::errc() || end != c_form.data() + c_form.size() || !std::isfinite(v))
        return false;
    value = v == 0 ? 0.0 : v;   // "-0" is 0
    return true;
}

bool read_typed_number(const QString& text, double& value)
{
    return read_typed_number(text, value, FormatSettings().DecimalSeparator, FormatSettings().ThousandSeparator);
}

NumberJudgement judge_number(const QString& text, const NumberLimits& limits)
{
    NumberJudgement j;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return j;
    double v = 0;
    if (!read_typed_number(t, v)) {
        j.verdict = NumberVerdict::NoNumber;
        return j;
    }
    if (limits.whole && v != std::trunc(v)) {
        v = std::round(v);   // half away from zero
        if (v == 0)
            v = 0.0;
        j.rounded = true;
    }
    // The limits meet the rounded value: for a whole number up to 10, 10.4 becomes 10 and passes,
    // while 10.5 becomes 11 and is out of range.
    j.value = v;
    const bool aboveMin = limits.minIncluded ? v >= limits.min : v > limits.min;
    j.verdict = aboveMin && v <= limits.max ? NumberVerdict::Good : NumberVerdict::OutOfRange;
    return j;
}

QString limit_text(double bound)
{
    return FormatFloat(QStringLiteral("#,##0.###"), bound);
}

QString number_refusal_text(const std::function<QString(int)>& text, const QString& field, const QString& typed,
                            const NumberJudgement& j, const NumberLimits& limits)
{
    // The unit brings its own leading space, so a field without one gets no stray blank.
    const QString unit = limits.unit.isEmpty() ? QString() : QLatin1Char(' ') + limits.unit;
    const QString range = text(limits.minIncluded ? 1583 : 1584).arg(limit_text(limits.min), limit_text(limits.max), unit);
    switch (j.verdict) {
    case NumberVerdict::Empty: return text(1581).arg(field, range);
    case NumberVerdict::NoNumber: return text(1580).arg(field, typed.trimmed(), range);
    default: return text(1582).arg(field, typed.trimmed() + unit, range);
    }
}
