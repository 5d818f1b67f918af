#pragma once
// Connector numbering (LN), the assignment list of connectors and the
// actions of the load table ("Anpassen", "Löschen").
#include "OhneRow.h"

#include <QString>
#include <QStringList>

#include <optional>

// The list line of a connector row: number (five digits), x, y, Bauteil,
// Richtung, LK, a, b, each closed by ";".
QString assignment_line(int number, const OhneRow& connector);
// The LN a connector without number gets: the last line's number + 1 ("00").
// Empty when the list is empty (nothing is numbered then).
QString next_connector_number(const QStringList& sorted_lines);

struct AdaptedLoad {
    double Y = 0, Y1 = 0, W18 = 0, W20 = 0;
    bool has_W20 = false;
    QString Text02;
};
// Where "Anpassen" moves a load that belongs to the connector of the line.
AdaptedLoad adapt_load(const OhneRow& load, const QString& connector_line, int konstruk);
// The first line whose number equals zn; empty when none.
QString line_of_connector(const QStringList& lines, int zn);
