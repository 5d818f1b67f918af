#pragma once
// Turning typed text into numbers and taking records apart. Character tests
// compare single UTF-16 units: only the ASCII digits count as digits.
#include <QChar>
#include <QString>

#include <functional>

// Tolerant number reading: keeps the digits, a leading "-" and the first
// "." or "," (as decimal point) and drops everything else; never fails.
// '' '-' ',' give 0, ' 1 234,5 kN' gives 1234.5, '1.234,5' gives 1.2345.
double parse_number(QString text);

// The same cleaning, written back as text with "," as decimal separator;
// an empty result, "-" or the separator alone become "0".
QString clean_number_text(QString text);

// What the numeric input filter keeps of a typed text, and whether a
// character was met that the user should be told about.
struct FilteredInput {
    QString text;
    bool had_wrong_character = false;
};
FilteredInput filter_numeric_text(QString text);

// Field n (0 = first) of a record whose fields are each closed by ";" (or
// the given separator); a field that no separator closes is empty.
QString extract_field(QString text, int n);
QString extract_field_sep(QString text, int n, QString separator);
// Field n, with its decimal commas turned into points when the number
// format writes decimals with a point (the current FormatSettings, or the
// separator given).
QString extract_decimal_field(QString text, int n);
QString extract_decimal_field(QString text, int n, QChar decimal_separator);

// The longest leading part of the text not wider than width pixels; the
// text itself when it fits.
QString fit_text_to_width(QString text, int width, const std::function<int(const QString&)>& measure);

// Height of the drawing window's result panel for a main window H pixels high.
int compute_panel_height(int main_window_height);
