#pragma once
// Text helpers of the catalogue program: numbered lines, ";"-ended record
// fields and the tolerant number parser of the special-list dialogs.
#include <QString>
#include <QStringList>

// Field n (from 0) of a record whose fields each end with ";". Text after the
// last ";" is never a field; n beyond the last ";" or below 0 gives "".
QString extract_catalogue_field(const QString& record, int n);

// Line n (from 0) of a loaded text file, at most 4096 characters; "" for a
// number outside the list.
QString catalogue_line(const QStringList& lines, int n);

// Tolerant conversion of a typed number, which never fails: digits are kept,
// a "-" only before anything else, the first "." or "," as the decimal point,
// everything else is dropped ("1.234,5" -> 1.2345, "5-3" -> 53, "abc" -> 0).
double parse_catalogue_number(const QString& text);
