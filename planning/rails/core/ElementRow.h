#pragma once
// A row of the element table as a list of column writes in the order they
// are made. Values are text (converted by the field's rules when written)
// or numbers; the windows write them through the shared element query.
#include <QString>
#include <QVariant>

#include <vector>

struct ColumnValue {
    QString column;
    QVariant value;
};
using ElementRow = std::vector<ColumnValue>;

// The value written to a column (the last write wins); invalid when absent.
QVariant row_value(const ElementRow& row, const QString& column);

// Kinds of the one spanning member a construction may hold.
struct ExistingElement {
    int recNo = 0;   // 1-based record number in the element query's order
    QString lk;
};

// The first element that makes a further spanning member impossible: a row
// of one of the kinds, other than the row with record number exempt.
// Returns its record number, 0 when none.
int blocking_member(const std::vector<ExistingElement>& rows, const QStringList& kinds, int exempt);
