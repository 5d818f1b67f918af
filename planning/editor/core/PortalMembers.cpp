/*
 * Maps frame profile designations to catalogue keys and connectors, and computes where such
 * members lie in the drawing. frame_profile_key comes first in both lookups, so spelling is
 * settled in one place and an unknown profile ends in empty keys. The member check runs through a
 * single shared hook, which is set through the returned reference and skipped while empty.
 */
#include "PortalMembers.h"

#include "FrameParts.h"

namespace fp = frame_parts;

QString frame_profile_key(const QString& designation)
{
    const QString d = designation.trimmed();
    // All names accepted as the 80 profile share one key; other frame profiles keep their trimmed
    // designation.
    if (fp::is_profile80(d))
        return fp::kProfile80;
    return fp::is_frame_profile(d) ? d : QString();
}

PostKeys frame_post_keys(const QString& lk, const QString& designation, bool floor)
{
    PostKeys k;
    const QString profile = frame_profile_key(designation);
    if (profile.isEmpty() || profile == fp::kProfile8030)
        return k;
    const bool right = lk == QLatin1String("TP_V2");
    k.profile = profile;
    k.connector = profile == fp::kProfile80    ? fp::kWallPlate80
                  : profile == fp::kProfile100 ? fp::kWallPlate100
                                               : fp::kWallPlate100160;
    // TP_V2 at the floor gives 13 and connector code 3, any other lk away from the floor 10 and 0.
    k.profile_code = (floor ? 12 : 10) + (right ? 1 : 0);
    k.connector_code = (floor ? 2 : 0) + (right ? 1 : 0);
    return k;
}

QString frame_end_connector(const QString& designation, int series, int choice)
{
    const QString p = frame_profile_key(designation);
    // Returns before choice is checked, so series and choice have no effect on this profile.
    if (p == fp::kProfile100160)
        return fp::kPlateConnector100;
    if (choice != 0 && choice != 1)
        return QString();
    const bool first = choice == 0;
    if (p == fp::kProfile8030)
        return series == fs80 && first ? fp::kConnector8030 : QString();
    if (p == fp::kProfile80) {
        if (series == fs80)
            return first ? fp::kConnector80 : fp::kConnector80E;
        if (series == fs100)
            return first ? fp::kConnector10080 : fp::kConnector10080E;
        return QString();
    }
    if (p == fp::kProfile100 && (series == fs100 || series == fs100x160))
        return first ? fp::kConnector100 : fp::kConnector100E;
    return QString();
}

int frame_level_axis(int level, int profile_height, bool floor)
{
    // The floor negates the level but not the half height: level 500 and height 80 give -460,
    // otherwise 540.
    return (floor ? -level : level) + profile_height / 2;
}

FrameMemberEnds frame_member_ends(int xi, int length, int s, double scroll, int pen)
{
    FrameMemberEnds e;
    // The scaling is integer division before scroll is subtracted: xi 1234 at s 50 is 617, and
    // with pen 1 and no scroll x is 637.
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
