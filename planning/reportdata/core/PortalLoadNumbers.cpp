#include "PortalLoadNumbers.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

PortalMember portal_member(const QString& line)
{
    PortalMember m;
    m.x = StrToFloat(extract_field(line, 0));
    m.y = StrToFloat(extract_field(line, 1));
    m.length = StrToFloat(extract_field(line, 2));
    m.key = extract_field(line, 3);
    m.profile = extract_field(line, 4);
    m.massFactored = StrToFloat(extract_field(line, 5));
    return m;
}

bool portal_is_post(const QString& key)
{
    return key == QLatin1String("TP_V1") || key == QLatin1String("TP_V2");
}

bool portal_is_beam(const QString& key)
{
    return portal_level_of(key) != 0;
}

int portal_level_of(const QString& key)
{
    if (key == QLatin1String("TP_E1"))
        return 1;
    if (key == QLatin1String("TP_E2"))
        return 2;
    if (key == QLatin1String("TP_E3"))
        return 3;
    return 0;
}

double portal_member_mass(const PortalMember& m)
{
    return m.massFactored / kPortalPermanentFactor;
}

double portal_member_self_weight(const PortalMember& m)
{
    return m.massFactored * 9.81 * (m.length / 1000.0) / 1000.0 / kPortalPermanentFactor;
}

double portal_point_load(double factoredN, double gammaF)
{
    return factoredN / (gammaF * 1000.0);
}

std::optional<double> portal_line_load(double factoredTotalN, int lengthMm, double gammaF)
{
    if (lengthMm == 0)
        return std::nullopt;
    return (factoredTotalN * 1000.0 / lengthMm) / (gammaF * 1000.0);
}

double portal_line_total(double factoredTotalN, double gammaF)
{
    return factoredTotalN / (1000.0 * gammaF);
}
