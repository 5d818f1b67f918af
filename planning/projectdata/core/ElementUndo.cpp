/*
 * Copies one element record into a second dataset, column by column, along the fixed list from
 * columns(). The record copied is the one ohne currently stands on, so the call has to come before
 * that record is deleted or the cursor moves.
 */
#include "ElementUndo.h"

#include "DB.h"

namespace element_undo {

const QStringList& columns()
{
    static const QStringList c = [] {
        QStringList list{QStringLiteral("X"),      QStringLiteral("Y"),        QStringLiteral("X1"),
                         QStringLiteral("Y1"),     QStringLiteral("Bauteil"), QStringLiteral("Richtung"),
                         QStringLiteral("Kurzzeichen"), QStringLiteral("Kraft1"), QStringLiteral("XL1"),
                         QStringLiteral("Kraft2"), QStringLiteral("XL2"),      QStringLiteral("Kraft3"),
                         QStringLiteral("XL3"),    QStringLiteral("LK")};
        // W01 to W08 need the leading zero, hence a loop of their own; W09 is not in the list, and
        // the second loop starts at W10.
        for (int i = 1; i <= 8; ++i)
            list << QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
        list << QStringLiteral("Text01") << QStringLiteral("Text02");
        for (int i = 10; i <= 35; ++i)
            list << QStringLiteral("W%1").arg(i);
        list << QStringLiteral("LN") << QStringLiteral("ZN") << QStringLiteral("AN") << QStringLiteral("XYPos");
        return list;
    }();
    return c;
}

void copy_current(TDataSet& ohne, TDataSet& ohne1)
{
    if (!ohne1.Active())
        ohne1.Open();
    ohne1.Append();
    // LE is not among the copied columns, so it is set separately for the new record.
    ohne1.FieldByName(QStringLiteral("LE")).setAsString(QStringLiteral("L"));
    for (const QString& name : columns()) {
        const TField& from = ohne.FieldByName(name);
        TField& to = ohne1.FieldByName(name);
        // The stored value itself: a text round trip would round reals to
        // 15 digits and turn empty values into 0.
        to.setValue(from.Value());
    }
    ohne1.Post();
}

}
