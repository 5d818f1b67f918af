#include "UserDefinedSettings.h"

#include "NumberRoutines.h"
#include "NumberRule.h"
#include "SysUtils.h"

std::optional<double> sprinkler_factor_from_text(const QString& text)
{
    double factor = 0;
    if (!read_typed_number(text, factor) || factor < min_sprinkler_factor || factor > max_sprinkler_factor)
        return std::nullopt;
    return factor;
}

QString format_sprinkler_factor(double factor)
{
    return FormatFloat(QStringLiteral("0.0#####"), factor);
}

std::optional<double> yield_strength_from_text(const QString& text)
{
    double value = 0;
    if (!TryStrToFloat(text.trimmed(), value))
        return std::nullopt;
    if (value < min_yield_strength || value > max_yield_strength)
        return std::nullopt;
    return value;
}

double yield_strength_in_force(const QString& shown)
{
    const double value = parse_number(shown);
    return value <= 0 ? default_yield_strength : value;
}
