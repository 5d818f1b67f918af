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

// The row of kind "SOT" the canvas click appends for a chosen beam; the
// section values are converted by the locale (EConvertError on bad text)
// before anything is written.
struct SpecialBeamPlacement {
    double length = 0;      // mm
    int konstruk = 0;
    QString lage0, lagex0, ceilingY;
    QString kindName;       // text 235 "Sonderträger"
};
ElementRow special_beam_row(const SpecialBeam& beam, const SpecialBeamPlacement& at);
