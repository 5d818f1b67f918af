#include "PortalPartsList.h"

#include "SysUtils.h"
#include "TextLookup.h"

PortalPartsList portal_parts_list(const PortalPartsInput& in)
{
    namespace fo = frame_order;
    const QString profile = fo::ordered_profile(in.series80);
    // The order list names the holder after the text "WBD-Halter", so the
    // kind word of its code is left out; the code is the one the report's
    // order list prints, so that both lists of a portal agree.
    QString holder = fo::printed_holder(in.series80);
    if (holder.startsWith(QLatin1String("WBD")))
        holder = holder.mid(3);

    const int r = in.levelRows;
    const bool calculated = r == 2 || r == 4 || r == 6;
    const int p = in.postHeight - 20;
    const int b = in.span - 30;
    const int a = (r == 4 || r == 6) ? r : 2;
    const int k = calculated ? r / 2 : 0;

    PortalPartsList out;
    const QString beam = lookup_text(703) + QLatin1Char(' ') + profile;
    const QString piece = lookup_text(393);
    const QString& article = in.articles.profile;

    out.sawRows[0] = {calculated ? QStringLiteral("2") : QString(), article, FormatFloat(QStringLiteral("0"), p),
                      QStringLiteral("mm"), beam, QString()};
    out.sawRows[1] = {calculated ? FormatFloat(QStringLiteral("0"), k) : QString(), article,
                      FormatFloat(QStringLiteral("0"), b), QStringLiteral("mm"), beam, QString()};

    out.profileMetres = calculated ? (2.0 * p + double(k) * b) / 1000.0 : 0.0;
    out.endAdapters = a;
    out.screwsNeeded = fo::screws_needed(a);
    out.orderRows[0] = {QString(), article, FormatFloat(QStringLiteral("0.00"), out.profileMetres),
                        QStringLiteral("m"), beam, QString()};
    out.orderRows[1] = {QString(), in.articles.holder, QStringLiteral("2"), piece, lookup_text(288) + holder,
                        QString()};
    out.orderRows[2] = {QString(), in.articles.endAdapter, FormatFloat(QStringLiteral("0"), a), piece,
                        lookup_text(1) + QLatin1Char(' ') + fo::ordered_end_adapter(in.series80), QString()};
    out.orderRows[3] = {QString(), in.articles.screw, QString::number(fo::kScrewPack), piece,
                        lookup_text(1018) + QLatin1Char(' ') + fo::ordered_screw() + QStringLiteral(" *)"), QString()};

    out.statusLine = QStringLiteral("*) ") + lookup_text(1019) + QLatin1Char(' ')
                     + FormatFloat(QStringLiteral("0"), out.screwsNeeded) + QLatin1Char(' ') + piece + QLatin1Char(' ')
                     + lookup_text(1018) + QLatin1Char(' ') + fo::ordered_screw() + QStringLiteral(" - ")
                     + lookup_text(1020);

    // The profile at its series' weight per metre, as the report weighs it.
    out.weight = fo::parts_weight(in.series, out.profileMetres, a);
    out.weightLine = FormatFloat(QStringLiteral("0.0 kg "), out.weight) + lookup_text(1021);
    return out;
}
