#include "PortalMembers.h"

QString frame_profile_key(const QString& designation)
{
    const QString d = designation.trimmed();
    if (d == QLatin1String("TP T 80"))
        return QStringLiteral("TPT80");
    if (d == QLatin1String("TP T 80/30"))
        return QStringLiteral("TPT8030");
    if (d == QLatin1String("TP T 100"))
        return QStringLiteral("TPT100");
    if (d == QLatin1String("TP T 100/160"))
        return QStringLiteral("TPT100160");
    return QString();
}

PostKeys frame_post_keys(const QString& lk, const QString& designation, bool floor)
{
    PostKeys k;
    const QString profile = frame_profile_key(designation);
    if (profile.isEmpty() || profile == QLatin1String("TPT8030"))
        return k;
    const bool right = lk == QLatin1String("TP_V2");
    k.profile = profile;
    k.connector = QStringLiteral("WBDT") + profile.mid(3);
    k.profile_code = (floor ? 12 : 10) + (right ? 1 : 0);
    k.connector_code = (floor ? 2 : 0) + (right ? 1 : 0);
    return k;
}

QString frame_end_connector(const QString& designation, int series, int choice)
{
    const QString p = frame_profile_key(designation);
    if (p == QLatin1String("TPT100160"))
        return QStringLiteral("WDT100");
    if (choice != 0 && choice != 1)
        return QString();
    const bool first = choice == 0;
    if (p == QLatin1String("TPT8030"))
        return series == fs80 && first ? QStringLiteral("STAT8030E") : QString();
    if (p == QLatin1String("TPT80")) {
        if (series == fs80)
            return first ? QStringLiteral("STAT80") : QStringLiteral("STAT80E");
        if (series == fs100)
            return first ? QStringLiteral("STAT10080") : QStringLiteral("STAT10080E");
        return QString();
    }
    if (p == QLatin1String("TPT100") && (series == fs100 || series == fs100x160))
        return first ? QStringLiteral("STAT100") : QStringLiteral("STAT100E");
    return QString();
}

int frame_level_axis(int level, int profile_height, bool floor)
{
    return (floor ? -level : level) + profile_height / 2;
}

FrameMemberEnds frame_member_ends(int xi, int length, int s, double scroll, int pen)
{
    FrameMemberEnds e;
    e.x = static_cast<int>(xi * s / 100 - scroll + 20 * pen);
    e.xr = length * s / 100 + e.x;
    return e;
}

FrameMemberCheck& frame_member_check_hook()
{
    static FrameMemberCheck hook;
    return hook;
}

void run_frame_member_check(const QString& lk, int x, int y, double scale, int length)
{
    if (const FrameMemberCheck& check = frame_member_check_hook())
        check(lk, x, y, scale, length);
}
