#pragma once
// The pipe clamp for an outer diameter: the clamping range it covers, its
// record (radial allowance mm; distance mm; screw) and the distance L
// between its joint points.
#include <QString>

struct ClampChoice {
    QString record;   // "3;171;M10 x 30"; empty when no clamp fits
    QString label;    // the clamp's description, several lines
    QString length;   // L in mm as text; empty when no clamp fits
};

// The words of the clamp's description, in the language it is shown in.
struct ClampWords {
    QString range = QStringLiteral("Spannbereich");
    QString screws = QStringLiteral("Verschraubung");
    QString spacing = QStringLiteral("Lochmittenabstand");
    QString none = QStringLiteral("Keine Schelle gefunden");
};

// D is the outer diameter in mm, compared unrounded.
ClampChoice clamp_for_diameter(double D, const ClampWords& words = {});
