/*
 * Keeps designations and bracket offsets in one place, so that the load and support lists compare
 * their rows with the same spelling.
 */
#include "ReportRowListCatalogue.h"

QString row_list_beam_bracket_100_head()
{
    return QStringLiteral("TKO 100");
}

QString row_list_frame_cantilever_code()
{
    return QStringLiteral("AK T 80");
}

QString row_list_frame_beam_bracket_code()
{
    return QStringLiteral("TKO T 80");
}

QString row_list_frame_connector_prefix()
{
    return QStringLiteral("STA");
}

int row_list_square_bracket_offset(const QString& bauteil)
{
    // The whole designation must match; a suffix or other spacing gives 0.
    if (bauteil == QLatin1String("WK 100/100"))
        return 50;
    if (bauteil == QLatin1String("WK 150/150"))
        return 100;
    if (bauteil == QLatin1String("WK 200/200"))
        return 150;
    return 0;
}
