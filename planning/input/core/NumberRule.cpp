/*
 * Judges a typed text against a range and gives the bound texts and fallback value for that range.
 */
#include "NumberRule.h"

#include "SysUtils.h"

#include <algorithm>
#include <cmath>

NumberJudgement judge_number(const QString& text, const NumberLimits& limits)
{
    NumberJudgement j;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return j;
    double v = 0;
    // Infinity and NaN count as no number, even if the text could be read.
    if (!TryStrToFloat(t, v) || !std::isfinite(v)) {
        j.verdict = NumberVerdict::NoNumber;
        return j;
    }
    j.value = v;
    const bool aboveMin = limits.minIncluded ? v >= limits.min : v > limits.min;
    const bool whole = !limits.whole || v == std::trunc(v);
    j.verdict = aboveMin && v <= limits.max && whole ? NumberVerdict::Good : NumberVerdict::OutOfRange;
    return j;
}

QString limit_text(double bound)
{
    return FormatFloat(QStringLiteral("#,##0.###"), bound);
}

double passing_value(const NumberLimits& limits)
{
    if (limits.minIncluded)
        return limits.min;
    // A minimum of 2.5 gives 3; a minimum of 0 with a maximum of 0.4 gives 0.4, since 1 would lie
    // above the range.
    return std::min(std::floor(limits.min) + 1, limits.max);
}
