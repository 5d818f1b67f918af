#pragma once
// The ceiling suspension: a ceiling, two threaded rods and the rail hung on
// them, generated in one step from three dimensions and two catalogue rows.
#include "ElementRow.h"
#include "RailElement.h"

#include <QString>

#include <vector>

struct RodCatalogueRow {
    QString designation;   // Gewindestab
    double Wy = 0, Iy = 0, G = 0, Fzul = 0, F30 = 0, F60 = 0, F90 = 0, F120 = 0;
};

struct SuspensionInput {
    QString ceiling;   // Edit1: h_c, ceiling height, mm
    QString rail;      // Edit3: h_r, height of the rail's underside, mm
    QString length;    // Edit2: L, rail length, mm
    QString rodName;   // text 109
    QString railName;  // text 185
};

// The check of the three inputs. Empty or non-numeric texts are invalid:
// nothing may be written from them.
struct SuspensionCheck {
    bool heightsValid = false;   // Edit1, Edit3 colour
    bool lengthValid = false;    // Edit2 colour
    bool valid() const { return heightsValid && lengthValid; }
    int hc = 0, hr = 0, L = 0, H = 0;
};
SuspensionCheck check_suspension(const SuspensionInput& in, double railH);

// The four rows in the order they are written: ceiling, rod at x 50, rod
// at x L - 50, rail. Only for a valid check.
std::vector<ElementRow> suspension_rows(const SuspensionCheck& c, const SuspensionInput& in,
                                        const RodCatalogueRow& rod, const RailCatalogueRow& rail);
