#include "PortalPartsList.h"

#include "FrameParts.h"
#include "SysUtils.h"
#include "TextLookup.h"

PortalSeries portal_series_of(const QString& item)
{
    const QString profile = frame_parts::profile_of_series(item);
    if (frame_parts::is_profile80(profile))
        return PortalSeries::S80;
    if (profile == frame_parts::kProfile100160)
        return PortalSeries::S100_160;
    return PortalSeries::S100;
}

double portal_profile_weight_per_metre(PortalSeries series)
{
    return series == PortalSeries::S80 ? 6.4 : 10.8;
}

PortalPartsList portal_parts_list(const PortalPartsInput& in)
{
    namespace fp = frame_parts;
    const bool s80 = in.series == PortalSeries::S80;
    const QString profile = s80 ? fp::kProfile80 : fp::kProfile100;
    const QString profileArticle = s80 ? fp::kArticleProfile80 : fp::kArticleProfile100;
    const QString holderArticle = s80 ? fp::kArticleHolder80 : fp::kArticleHolder100;
    const QString connector = s80 ? fp::kConnector80 : fp::kConnector100;
    const QString connectorArticle = s80 ? fp::kArticleConnector80 : fp::kArticleConnector100;
    // The order list names the holder after the text "WBD-Halter", so the
    // kind word of its code is left out.
    QString holder = s80 ? fp::kHolderPrinted80 : fp::kHolderPrinted100;
    if (holder.startsWith(QLatin1String("WBD")))
        holder = holder.mid(3).trimmed();

    const int r = in.levelRows;
    const bool calculated = r == 2 || r == 4 || r == 6;
    const int p = in.postHeight - 20;
    const int b = in.span - 30;
    const int a = (r == 4 || r == 6) ? r : 2;
    const int k = calculated ? r / 2 : 0;

    PortalPartsList out;
    const QString beam = lookup_text(703) + QLatin1Char(' ') + profile;
    const QString piece = lookup_text(393);

    out.sawRows[0] = {calculated ? QStringLiteral("2") : QString(), profileArticle, FormatFloat(QStringLiteral("0"), p),
                      QStringLiteral("mm"), beam, QString()};
    out.sawRows[1] = {calculated ? FormatFloat(QStringLiteral("0"), k) : QString(), profileArticle,
                      FormatFloat(QStringLiteral("0"), b), QStringLiteral("mm"), beam, QString()};

    out.profileMetres = calculated ? (2.0 * p + double(k) * b) / 1000.0 : 0.0;
    out.endAdapters = a;
    out.screwsNeeded = 8 * a + 8;
    out.orderRows[0] = {QString(), profileArticle, FormatFloat(QStringLiteral("0.00"), out.profileMetres),
                        QStringLiteral("m"), beam, QString()};
    out.orderRows[1] = {QString(), holderArticle, QStringLiteral("2"), piece,
                        lookup_text(288) + QLatin1Char(' ') + holder, QString()};
    out.orderRows[2] = {QString(), connectorArticle, FormatFloat(QStringLiteral("0"), a), piece,
                        lookup_text(1) + QLatin1Char(' ') + connector, QString()};
    out.orderRows[3] = {QString(), fp::kArticleScrew, QStringLiteral("100"), piece,
                        lookup_text(1018) + QLatin1Char(' ') + fp::kScrew + QStringLiteral(" *)"), QString()};

    out.statusLine = QStringLiteral("*) ") + lookup_text(1019) + QLatin1Char(' ')
                     + FormatFloat(QStringLiteral("0"), out.screwsNeeded) + QLatin1Char(' ') + piece + QLatin1Char(' ')
                     + lookup_text(1018) + QLatin1Char(' ') + fp::kScrew + QStringLiteral(" - ") + lookup_text(1020);

    // Profile at its series' weight per metre, 12.2 kg for the two holders,
    // 2.4 kg per end adapter and 0.03 kg per needed screw.
    out.weight = portal_profile_weight_per_metre(in.series) * out.profileMetres + 12.2 + 2.4 * a + 0.24
                 + 0.03 * 8 * a;
    out.weightLine = FormatFloat(QStringLiteral("0.0 kg "), out.weight) + lookup_text(1021);
    return out;
}
