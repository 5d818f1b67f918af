#pragma once
// Reading the frame statics' lists for the portal report: the member lines
// (x; y; length; key; profile; mass per metre × 1.35; ...) and the numbers
// of the point-load and distributed-load rows. Numbers are read with the
// strict conversions of the run time (decimal separator of the settings); a
// field that does not convert raises EConvertError.
//
// Units: positions and lengths mm, loads in the lists N (factored), results
// kN and kN/m, masses kg/m.
#include <QString>

#include <optional>

// The partial factor of the permanent action that the member list's mass
// field carries, and the yield strength the portal report prints.
constexpr double kPortalPermanentFactor = 1.35;
constexpr int kPortalYieldStrength = 355;  // N/mm^2

// One line of the member list.
struct PortalMember {
    double x = 0, y = 0;    // mm, as listed (the report prints x + 500)
    double length = 0;      // mm
    QString key;            // "TP_E1" .. "TP_E3", "TP_V1", "TP_V2"
    QString profile;        // profile code
    double massFactored = 0;  // kg/m × 1.35
};
PortalMember portal_member(const QString& line);

bool portal_is_post(const QString& key);
bool portal_is_beam(const QString& key);
// 1..3 for the beam keys of levels 1 to 3, 0 otherwise.
int portal_level_of(const QString& key);

// Mass per metre without the factor, kg/m.
double portal_member_mass(const PortalMember& m);
// Self-weight of the member, kN: mass × 9.81 × length.
double portal_member_self_weight(const PortalMember& m);

// A point load without its partial factor, kN: factored load in N / γF.
double portal_point_load(double factoredN, double gammaF);
// A distributed load without its partial factor, kN/m; nothing for a load
// without length (the report prints "-" there rather than an infinite
// figure).
std::optional<double> portal_line_load(double factoredTotalN, int lengthMm, double gammaF);
// The distributed load's total without its partial factor, kN.
double portal_line_total(double factoredTotalN, double gammaF);
