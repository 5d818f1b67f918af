/*
 * Maps the texts that name a frame profile to one designation and its section height. A further
 * profile has to be entered in both profile_of_series and profile_height, since is_frame_profile
 * relies on the height being non-zero.
 */
#include "FrameParts.h"

#include <QStringList>

namespace frame_parts {

QString profile_of_series(const QString& item)
{
    const QString t = item.trimmed();
    const QString named = t.startsWith(kProfilePrefix + QLatin1Char(' ')) ? t : kProfilePrefix + QLatin1Char(' ') + t;
    for (const QString& p : {kProfile80, kProfile8030, kProfile100, kProfile100160})
        if (named == p)
            return p;
    // The old designation lacks the prefix at its start, so the loop above cannot match it.
    if (t == kProfile80Old)
        return kProfile80;
    return QString();
}

int profile_height(const QString& designation)
{
    if (is_profile80(designation))
        return 80;
    if (designation == kProfile8030)
        return 30;
    if (designation == kProfile100)
        return 100;
    if (designation == kProfile100160)
        return 160;
    return 0;
}

bool is_profile80(const QString& designation)
{
    return designation == kProfile80 || designation == kProfile80Old;
}

bool is_frame_profile(const QString& designation)
{
    return profile_height(designation) != 0;
}

}  // namespace frame_parts
