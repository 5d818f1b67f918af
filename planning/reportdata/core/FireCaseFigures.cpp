#include "FireCaseFigures.h"

#include "SysUtils.h"

#include <cmath>

bool fire_choice_is_duration(const QString& caption)
{
    return caption == QLatin1String("FWD_30") || caption == QLatin1String("FWD_60")
        || caption == QLatin1String("FWD_90") || caption == QLatin1String("FWD_120");
}

QString fire_section_factor_text(double wpl_mm3, double wel_mm3)
{
    if (!(wel_mm3 > 0))
        return QString();
    return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.000"), wpl_mm3 / wel_mm3);
}

QString fire_elastic_moment_text(double wel_mm3, double fy_n_mm2)
{
    return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.0 Nm"), wel_mm3 * fy_n_mm2 / 1000);
}

QString fire_reduction_ratio_text(double ky, double kE)
{
    const double ratio = ky / kE;
    if (kE == 0 || !std::isfinite(ratio))
        return QStringLiteral("-");
    return QStringLiteral("= ") + FormatFloat(QStringLiteral("0.000"), ratio);
}

bool fire_deflection_limit_met(double ratio)
{
    return ratio <= 1;
}
