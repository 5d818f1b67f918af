#include "FrameOrder.h"

#include "ADODB.h"
#include "FrameParts.h"

#include <exception>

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
    return fp::kFormingScrew;
}

namespace {

QString frame_order_catalogue_article(TADOConnection& db, const char* table, const QString& designation)
{
    TADOQuery q(&db);
    q.SQL.Add(QStringLiteral("SELECT Artikelnummer FROM %1 WHERE Profil = :p").arg(QLatin1String(table)));
    q.Parameters.ParamByName(QStringLiteral("p")).setValue(designation);
    q.Open();
    const QString article = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("Artikelnummer")).AsString().trimmed();
    q.Close();
    return article;
}

}  // namespace

Articles ordered_articles(Series series, const QString& catalogueFile)
{
    Articles a;
    if (series == Series::Other)
        return a;
    a.screw = fp::kFormingScrewArticle;
    const bool s80 = series == Series::S80;
    try {
        TADOConnection db;
        db.setConnectionString(catalogueFile);
        db.setReadOnly(true);
        db.Open();
        a.profile = frame_order_catalogue_article(db, "trastel_TPTXX", ordered_profile(s80));
        a.holder = frame_order_catalogue_article(db, "trastel_wbd", ordered_holder(s80));
        a.endAdapter = frame_order_catalogue_article(db, "trastel_wbd", ordered_end_adapter(s80));
    } catch (const std::exception&) {
        // No catalogue: the numbers stay empty, the rest of the list stands.
    }
    return a;
}

}  // namespace frame_order
