#pragma once
// The pictures of a selected row, by its designation: rails, angle brackets
// and the frame system's profiles, brackets and end adapters.
#include <QString>
#include <QStringList>

#include <optional>

struct RowPictures {
    QString first;            // into Image01 (loaded even when hidden)
    bool firstVisible = true;
    QString second;           // into Image02, shown; empty: Image02 is left alone
};

// Pictures of a designation, compared whole and case-sensitive; none for a
// designation outside the table. dimensionView: the frame tab's dimension
// view is down (the frame brackets show their base plate, else their loads).
std::optional<RowPictures> row_pictures(const QString& designation, bool dimensionView);

// The designations of the table, in the order of comparison.
const QStringList& row_picture_designations();

// A rail's two pictures by the naming rule (hole pattern, cross-section).
RowPictures rail_pictures(const QString& designation);
