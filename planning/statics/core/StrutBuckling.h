#pragma once
// The buckling check of struts and rods after the load model: the rows of
// the buckling result grid, the column check of a vertical main member
// (Euler load with safety 2.5, capped by the omega method at 160 N/mm2)
// and the eccentric buckling of a floor construction's member with its
// slenderness limit of 200. Lengths mm, radii of gyration cm, areas cm2,
// section moduli cm3, moments of inertia cm4, forces kN.
#include "CalcTables.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct CarrierCatalogue;

// A rail section of the catalogue.
struct RailProfile {
    QString designation;   // Montageschiene
    double Yi = 0.0, Zi = 0.0, A = 0.0, Wy = 0.0, Wz = 0.0;
};

// The fields of an ohne row the eccentric check reads.
struct EccentricRow {
    QString LK, Text02, Bauteil, ZN;
    int Richtung = 0;
    double XL1 = 0, Y1 = 0, Kraft1 = 0, W07 = 0, W10 = 0, W17 = 0, W18 = 0, W19 = 0;
};

struct StrutBucklingInput {
    int k = 0;                   // 0 wall kinds, 1 ceiling, 2 floor
    bool pipeClamp = false;
    double extraAxial = 0.0;     // TGraph01.Edit2, kN
    QString lkName;              // TGraph01.LKName
    QString mainMember;          // main window's Montageschiene caption
    double IY = 0.0;             // Tspeicher.IY, cm4
    double Lang = 0.0;           // Tspeicher.Lang, mm
    double ax1 = 0.0, ax2 = 0.0; // member start and end, mm
    double lagex0 = 0.0, ceilingY = 0.0;
    double sectionDepth = 0.0;   // TDBTeile.Panel2, mm
    std::vector<EccentricRow> ohne;
    std::vector<RailProfile> columnRails;   // NC_21, Archiv 0
    std::vector<RailProfile> railRows;      // the rail query of the fire case or not
    std::vector<RailProfile> bracketRows;   // the bracket query
    std::vector<RailProfile> olderRails;    // NC05_10
    // NC03_10: the rails of the earlier programme (element kind "MS"), which
    // the current catalogue does not list; the column check falls back on
    // them for a designation NC_21 does not know.
    std::vector<RailProfile> earlierRails;
    QString tension = QStringLiteral("Zug");   // text 303
};

using KnickRow = std::array<QString, 7>;

struct StrutBucklingResult {
    std::vector<KnickRow> rows;    // grid rows from row 1
    bool columnChecked = false;
    double Fa = 0.0, FkE = 0.0, Fom = 0.0, Fzul = 0.0, columnLambda = 0.0;
    bool columnBreach = false;     // message: the Montageschiene caption
    bool memoShown = false;
    double e = 0.0, s = 0.0, lambda = 0.0, lambda2 = 0.0, Nzul = 0.0, H = 0.0;
    QString utilisation;           // "0 %" of H / Nzul
    bool eccentricBreach = false;
    bool slenderBreach = false;
    // The main member could not be checked: no section values, a radius of
    // gyration or a length of 0. Its name, for the message.
    QString notCheckable;
};

// Euler load pi^2 E I / (2.5 L^2) with E 2100 and pi^2 as given, kN.
double euler_load(double I, double L, double piSquared);
// Buckling factor of the omega method.
double omega(double lambda);
// The rail a cantilever bracket is made of, by the bracket's leading
// characters; the designation itself when none fits.
QString bracket_rail(const QString& bracket);

StrutBucklingResult check_strut_buckling(const std::vector<AbschnRow>& abschn, const StrutBucklingInput& in,
                                         const CarrierCatalogue& catalogue);
