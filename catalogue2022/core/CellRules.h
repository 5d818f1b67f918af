#pragma once
// Small rules of the catalogue grid's cells: the spare width per column, the
// right alignment by blanks, the torsion constant of rails, optional values,
// special rails, and the designation the pictures are chosen by.
#include <QString>

#include <functional>

class QVariant;
class TextStore;

// Measures a text in pixels (the main window's font).
using TextWidth = std::function<int(const QString&)>;

// Spare width of every column: (grid width - 1200) / 11, truncated, never below 0.
int width_unit(int gridWidth);

// t preceded by blanks so that it ends about 15 pixels inside a column of
// the given width: blanks are added while the blanks measure less than
// width - width(t) - 15.
QString pad_cell_text(const QString& t, int columnWidth, const TextWidth& width);

// The torsion constant of a rail with "0.00": a value below 0.01 cm^4 gains
// 0.005 first, so that it never shows as "0.00".
QString torsion_text(double it);

// An optional value: "---" when it is null, empty or no number; otherwise the
// number formatted with the pattern. Text is read with the locale's decimal
// separator or with a point.
QString optional_value_text(const QVariant& value, const QString& pattern);

// A number stored as number or as text (locale separator or point); false
// when it is none.
bool number_of(const QVariant& value, double& out);

// Rails whose plastic moduli and torsion constant are not given.
bool is_special_rail(const QString& articleNumber);

// The designation that chooses the row pictures: from the first "TP T" on,
// or the whole designation when it holds none.
QString picture_designation(const QString& designation);

// Text n of the store in the viewer's language 0 to 11; any other index
// gives the empty text.
QString catalogue_text(const TextStore& store, int language, int n);

// Short designation of the high-corrosion-protection finish ("Stahl, " + it
// is a material choice of the rails and angle brackets).
QString finish_designation();
