#include "FrameOrder.h"

#include "FrameParts.h"

namespace fp = frame_parts;

namespace frame_order {

Series series_of(const QString& seriesItem)
{
    const QString profile = fp::profile_of_series(seriesItem);
    if (profile == fp::kProfile80)
        return Series::S80;
    if (profile == fp::kProfile100)
        return Series::S100;
    return Series::Other;
}

double profile_mass_per_metre(Series series)
{
    switch (series) {
    case Series::S80: return 6.4;
    case Series::S100: return 10.8;
    case Series::Other: break;
    }
    return 0.0;
}

int screws_needed(int endAdapters)
{
    return 8 * endAdapters + 8;
}

double parts_weight(Series series, double profileMetres, int endAdapters)
{
    if (series == Series::Other)
        return 0.0;
    const double twoHolders = 12.2;
    const double endAdapter = 2.4;
    const double screw = 0.03;
    return profile_mass_per_metre(series) * profileMetres + twoHolders + endAdapter * endAdapters +
           screw * screws_needed(endAdapters);
}

QString ordered_profile(bool series80)
{
    return series80 ? fp::kProfile80 : fp::kProfile100;
}

QString ordered_holder(bool series80)
{
    return series80 ? fp::kWallPlate80 : fp::kWallPlate100;
}

QString ordered_end_adapter(bool series80)
{
    return series80 ? fp::kConnector80 : fp::kConnector100;
}

QString ordered_screw()
{
    return fp::kScrew;
}

QString printed_holder(bool series80)
{
    return series80 ? fp::kHolderPrinted80 : fp::kHolderPrinted100;
}

Articles ordered_articles(Series series)
{
    Articles a;
    if (series == Series::Other)
        return a;
    const bool s80 = series == Series::S80;
    a.profile = s80 ? fp::kArticleProfile80 : fp::kArticleProfile100;
    a.holder = s80 ? fp::kArticleHolder80 : fp::kArticleHolder100;
    a.endAdapter = s80 ? fp::kArticleConnector80 : fp::kArticleConnector100;
    a.screw = fp::kArticleScrew;
    return a;
}

}  // namespace frame_order
