#pragma once
// The firm's beam profiles (catalogue NOLV_10) as the spanning member, an
// element row of kind "STF".
#include "ElementRow.h"

#include <QString>

inline const QString firm_beam_small = QStringLiteral("STF 100");
inline const QString firm_beam_large = QStringLiteral("STF 120");
inline const QString firm_beam_kind = QStringLiteral("STF");

// Kinds that refuse a new beam.
QStringList firm_beam_blocking_kinds();

struct FirmBeamRow {
    QString profile;   // Profil
    QString G, Wy, Iy, Wz, Iz;   // catalogue texts
};

struct FirmBeamInput {
    int orientation = 0;   // Lage.Tag: 0 horizontal, 1 vertical
    int konstruk = 0;
    bool fireCase = false;
    QString x;             // Edit_x
    QString length;        // Edit2, mm
    QString label;         // Edit_BZ
    QString lage0, lagex0, ceilingY;
};
// Profile height by designation: 120, 100, or 0.
int firm_beam_height(const QString& profile);
// Length proposal from the walls: right - left when above 0, else "1000".
QString firm_beam_length_proposal(const QString& leftWall, const QString& rightWall);
// lage0 is converted strictly (EConvertError) before anything is written.
ElementRow firm_beam_row(const FirmBeamRow& beam, const FirmBeamInput& in);
