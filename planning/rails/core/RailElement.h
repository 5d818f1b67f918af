#pragma once
// The mounting rail as an element row of kind "NC7": orientation, material
// code, height rule and the columns the take-over writes; the length gate
// of the customer edition.
#include "ElementRow.h"

#include <QString>

#include <functional>
#include <optional>

inline const QString rail_kind = QStringLiteral("NC7");
// Kinds of which a construction holds one (the spanning member); "AK" only
// counts in a wall construction.
QStringList spanning_member_kinds(int konstruk);

// The values of the current catalogue row that the take-over reads.
struct RailCatalogueRow {
    QString designation;   // Montageschiene
    QString material;
    QString fy;            // text, a trailing "*" marks cold working
    QString articleNo;     // Artikelnr
    double H = 0, B = 0;   // mm
    double Wy = 0, Iy = 0, Wz = 0, Iz = 0;   // cm^3, cm^4
    double G = 0;          // kg/m
    double EM = 0;         // N/mm^2
    double Fmax = 0;       // kN
    double Yi = 0, A = 0;
};

// Direction written to Richtung: Lage.Tag mod 2, inverted for a ceiling or
// floor construction. 0 bends about y (height H), 1 about z (width B).
int rail_direction(int lage, int konstruk);

struct RailMaterial {
    int code = 0;            // W01: 0 strip-galvanised / unknown, 1 finish, 2 V4A, 3 aluminium
    bool known = false;      // the main window's suffix panel is set
    QString suffix;          // "", " ZnMg", " V4A"
};
RailMaterial rail_material(const QString& material);

// Controls and settings the take-over reads.
struct RailPlacementInput {
    int lage = 0;                 // Lage.Tag
    int konstruk = 0;             // TStatik1.konstruk
    bool anchorCeiling = false;   // DE_AN_Pontix down
    bool fireCase = false;
    bool change = false;          // BitBtn2.Tag not 0: rewriting a row in place
    QString x;                    // Edit1
    QString y;                    // Edit2a
    QString length;               // Edit6
    QString label;                // Edit3T
    QString lage0;                // Tdatenformular.lage0
    QString lagex0;               // Tdatenformular.lagex0
    QString ceilingY;             // Tdatenformular.Edit3
    QString shortName;            // text 185 of the current language
};

// What the take-over writes: the row and the texts of the other controls.
struct RailPlacement {
    ElementRow row;
    QString x, y;                 // Edit1, Edit2a afterwards
    QString lage0, lagex0;        // afterwards
    int y0 = 0;                   // rail height, mm
    RailMaterial material;
    QString yield3;               // first three characters of Fy
};
// Computes everything before anything is written: a text that is no number
// raises EConvertError here, so no row is ever left half-written.
RailPlacement place_rail(const RailCatalogueRow& rail, const RailPlacementInput& in);

// The length gate of the timer: nothing when the length text has at most
// one character (the gate stays as it is).
struct RailLengthGate {
    bool enabled = true;    // Panel3.Enabled (standard edition: unchanged)
    bool touchEnabled = false;
    bool red = false;       // Edit6 colour
    QString status;         // status panel 3
};
std::optional<RailLengthGate> rail_length_gate(const QString& length, bool customerEdition,
                                               const std::function<QString(int)>& text);
// "Achtung! L max. = 6000"
QString rail_length_warning(const std::function<QString(int)>& text);
