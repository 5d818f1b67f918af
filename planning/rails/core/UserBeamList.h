#pragma once
// The user's special beam list (written by the older catalogue program):
// one beam per line, ten fields each ended by ";".
#include "ElementRow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// File name of the list below the program folder's "Individuelle Daten".
inline const QString special_beam_file = QStringLiteral("soodb\u02DC.sdba");

using SpecialBeamFields = std::array<QString, 10>;
// Splits one line into its ten fields; missing fields are empty.
SpecialBeamFields split_special_beam_line(const QString& line);

struct SpecialBeam {
    QString designation;   // field 1
    QString material;      // field 3
    QString G, Wy, Wply, Iy, E;   // fields 2, 4, 5, 6, 9 as written
};
SpecialBeam special_beam_of(const SpecialBeamFields& fields);

// The five section values of a beam, converted with either decimal
// separator (the list is written with its writer's).
struct SpecialBeamValues {
    double G = 0;      // kg/m
    double Wy = 0;     // cm^3
    double Wply = 0;   // cm^3
    double Iy = 0;     // cm^4
    double E = 0;      // N/mm^2
};
// A value that is no number, or not above zero, refuses the beam: the
// statics divide by these values (the catalogue program that writes the
// list judges a beam the same way before it stores it). The error, in the
// interface language, names the list's line, counted from 1, and the
// value: a number in the desktop's format, or at most 80 characters of a
// text that is none.
struct SpecialBeamValuesRead {
    bool ok = false;
    SpecialBeamValues values;
    QString error;
};
SpecialBeamValuesRead read_special_beam_values(const SpecialBeam& beam, int line);

// The row of kind "SOT" the canvas click appends for a chosen beam; the
// section values are checked as above before anything is written
// (EConvertError with that message when they are refused).
struct SpecialBeamPlacement {
    double length = 0;      // mm
    int konstruk = 0;
    QString lage0, lagex0, ceilingY;
    QString kindName;       // text 235 "Sonderträger"
};
// line: the beam's line in the list, counted from 1.
ElementRow special_beam_row(const SpecialBeam& beam, const SpecialBeamPlacement& at, int line);
