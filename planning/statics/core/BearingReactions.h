#pragma once
// The bearing reactions of a recalculation: the fixing moments of the
// support rows, the ten columns of the bearing-reaction grid per support
// and the breaches of the allowable forces, then the fixed limits of the
// frame-system parts at the building. Forces kN, moments kNm, mm.
#include "CalcTables.h"

#include <QStringList>

#include <array>
#include <vector>

struct CarrierCatalogue;

// A station of the beam analysis: position (mm) and bending moment (kN*mm).
struct MomentStation {
    double x = 0.0;
    double M = 0.0;
};

using GridRow = std::array<QString, 10>;

struct BearingInput {
    int c = 0;                  // orientation: 0 wall kinds, 1 ceiling, 2 floor
    bool pipeClamp = false;     // SP_RS_DE: the grid keeps only its headings
    bool fire = false;          // Tbrand.Tag 1: both rows of a bracket at X1
    QString mountingAngle = QStringLiteral("Montagewinkel");  // text 63
};

struct BearingResult {
    bool summekSet = false;
    QString summek;                 // S in general format
    std::vector<GridRow> rows;      // grid rows from row 2
    bool verticalBreach = false;
    bool horizontalBreach = false;
};

// Completes MO1 of the rows (step 1) and builds the grid rows (step 3).
// The loads are read only for a row that takes its fixing moment from them
// (see bearing_reactions_need_loads); without such a row they may be left
// empty.
BearingResult bearing_reactions(std::vector<AbschnRow>& abschn, const std::vector<KraftRow>& kraft,
                                const std::vector<MomentStation>& stations, const BearingInput& in,
                                const CarrierCatalogue& catalogue);

// Whether a row takes its fixing moment from the sum of the loads' moments
// (a support element turned by 3, a wall bracket turned by 1).
bool bearing_reactions_need_loads(const std::vector<AbschnRow>& abschn);

// Allowable force (kN) of a support element by its designation; 0 when the
// designation is none of the five sizes.
double support_element_capacity(const QString& designation, const CarrierCatalogue& catalogue);

// ---- frame-system parts of the 80 series at the building
struct FramePartInput {
    int listCount = 0;          // Tdatenformular.ListBox1 lines
    int rightWallX = 0;         // Tdatenformular.Edit2
    int ceilingY = 0;           // Tdatenformular.Edit3
    bool floor = false;         // Tdatenformular.CheckBox1
    bool tLeft = false, tRight = false, tFloor = false, tCeiling = false;   // CheckBox10, 11, 12, 13
    QString forceExceeded = QStringLiteral("wird überschritten");           // text 313
    QString momentExceeded = QStringLiteral("Moment wird überschritten");   // text 312
};

struct FramePartResult {
    QStringList warnings;
    bool showWarningsPage = false;
};

// Tests the grid rows in place (column 3 may become 2.60 where a T-profile
// is fitted). Cells are read with the locale's conversion.
FramePartResult check_frame_parts(std::vector<GridRow>& rows, const FramePartInput& in,
                                  const CarrierCatalogue& catalogue);
