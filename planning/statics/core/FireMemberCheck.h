#pragma once
// The fire-case check of the spanning member: its section values from the
// catalogue, the reduction of strength and stiffness at the temperature of
// the fire, the plastic moment, the largest deflection and moment per span,
// the utilisation, the deflection in the fire after an amplification
// factor, the allowable bending stress and the allowable deflection
// L^2 / (400 d). Stresses N/mm2, lengths mm, moments N*m, temperatures degC.
#include "Classes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// ---- section values
struct FireCatalogueRow {
    QString profil;           // Profil
    QString montageschiene;   // Montageschiene
    QString material, fy;     // Material, Fy as text
    QString E;                // EM as text
    double Wy = 0, Wply = 0, Iy = 0, Wz = 0, Wplz = 0, Iz = 0;   // cm3, cm4
};

struct RailFinish {
    QString bauteil;   // designation of a rail row of the construction
    int code = 0;      // W01: 0 pre-galvanised, 1 ZnMg, 2 stainless
};

// Family key of a member designation ("MTS" rails, "STF" frame system,
// "IPE", "HEA", "HEB", "IPB", "I", "U", "WK", ...).
QString fire_family_key(const QString& designation);
// The catalogue query of a key; lkName "NC7" reads the current rail table.
QString fire_section_sql(const QString& key, const QString& lkName);

struct FireSection {
    QString key;
    QString material = QStringLiteral("S");
    QString fy = QStringLiteral("0");
    QString E = QStringLiteral("0");
    double Wel = 0, Wpl = 0, I = 0;   // cm3, cm3, cm4
    bool found = false;               // a row was taken, or the angle bracket's fixed values
    QString trace;                    // designation / row / material / row material of the last row examined
};

// The words a rail's finish is named by in the user's language: band is
// text 24 ("bandverzinkt"), stainless text 71 ("Edelstahl").
struct RailFinishWords {
    QString band;
    QString stainless;
};

// designation: the member's caption; rows: the query's rows in order;
// finishes: the rail rows of the element table in order.
FireSection lookup_fire_section_values(const QString& designation, const std::vector<FireCatalogueRow>& rows,
                                       const std::vector<RailFinish>& finishes, const RailFinishWords& words);

// ---- the check
struct FireReductionRow {
    double T = 0, ky = 0, kE = 0;
};

// ky and kE at theta (limited to 20..1200) from rows 100 degC apart;
// outside every interval the last row's values.
std::pair<double, double> interpolate_reduction(const std::vector<FireReductionRow>& table, double theta);

struct FireCheckInput {
    int pass = 1;                 // 0: 16.2 min, 1: the chosen duration
    int item = 5;                 // RG_brand item
    QString fireButton;           // TGraph01.SpeedButtonbrand caption
    QString key;                  // family key of the member
    double fy = 0, E = 0;         // N/mm2
    double Wel = 0, Wpl = 0, I = 0;   // mm3, mm3, mm4 (the panels)
    double WplCm3 = 0;            // Wpl as the catalogue gives it
    std::vector<FireReductionRow> table;
    std::vector<double> supports;     // X1 of the abschn rows, mm
    double memberEnd = 0;             // ax2, mm
    QStringList deflection;           // the deflection list
    const TStrings* deflectionList = nullptr;   // ... as the list itself, read in its place when set
    double sectionDepth = 0;          // TDBTeile.Panel2, mm
    double maxBS = 0;                 // largest cold bending stress
    // The spans as fire_spans gives them for these supports and lines, when
    // the caller has them already (both passes of a run share them).
    std::optional<std::vector<std::array<QString, 5>>> spans;
};

// The spans between the fixing points, the last up to the member end, with
// the largest deflection and moment (absolute) of the deflection lines on
// each, ends included: from, to, deflection, moment, length, as shown.
std::vector<std::array<QString, 5>> fire_spans(const FireCheckInput& in);

struct FireCheckResult {
    double theta = 0;
    QString panel16, panel9, panel17, panel3, panel19, panel21, panel1, panel22, panel23, panel20, panel24;
    std::vector<std::array<QString, 5>> spans;   // columns 1..5 from row 2
    double fyzul = 0, U = 0, w = 0;
    QString verf11, verf7, verf8;
    bool durationMode = false;
    bool stressBreach = false;
    bool durationMissed = false;     // pass 1 only
    QString edit1, edit2, edit3;
};

FireCheckResult fire_member_check(const FireCheckInput& in);
