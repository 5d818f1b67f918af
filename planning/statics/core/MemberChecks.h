#pragma once
// The checks after the beam analysis, on the support rows of abschn:
// C5 (an angle bracket without a mounting rail), C6 (buckling of the
// compression members) and C7 (sharing the horizontal force among the
// supports). Plain rows in, changed rows and findings out; the window
// shows the findings.
#include "CalcTables.h"

#include <QStringList>

#include <vector>

struct CarrierCatalogue;

// ---------------------------------------------------------------- C5
enum class BracketMemberKind { None, SmallBracket, LargeBracket };

struct BracketMember {
    BracketMemberKind kind = BracketMemberKind::None;
    QString designation;
    int size = 0;              // angle-bracket size 1..8
    double memberStart = 0.0;  // mm
    double memberEnd = 0.0;    // mm
    double Iy = 0.0;           // cm^4
    double Wy = 0.0;           // cm^3
    double weight = 0.0;       // G' in kN (G * 9.81 / 1000)
    double bendingStiffness = 0.0;  // N*m^2, 2100 * Iy
    QString railText;          // " - " and the bracket's rail profile
};

// Looks for an angle bracket at the left end of the rail (orientation 0 or
// 2) among the leading support rows; a small one cannot carry without a
// rail, a large one becomes the member with its arm's section values.
BracketMember find_bracket_member(const std::vector<AbschnRow>& abschn, const CarrierCatalogue& catalogue);

// ---------------------------------------------------------------- C6
struct BucklingResult {
    bool overloaded = false;        // some member's axial force exceeds Fkzul
    bool tooSlender = false;        // slenderness above 200 with compression
    bool slenderConsole = false;    // a support console's slenderness above 200
    QString markedStrut;            // "x;MO2;designation" of the last slender strut, or ""
    QStringList notCheckable;       // designations whose values give no finite force
};

// Writes Fx (struts, consoles, free struts, joints), Fkzul and Fkvorh (every
// row). k: orientation (0 wall, 1 ceiling, 2 floor); axialLoad: the axial
// force that support elements of vertical constructions carry (kN).
// A member whose buckling length, angle or joint angle gives no finite
// force is listed as not checkable and keeps Fkzul and Fkvorh at 0.
BucklingResult check_buckling(std::vector<AbschnRow>& abschn, int k, double axialLoad,
                              const CarrierCatalogue& catalogue);

// Moment of inertia (cm^4) that the buckling check keys to a compression
// member's designation; 0 when the designation is not known.
double buckling_inertia(const QString& LK, const QString& designation, const CarrierCatalogue& catalogue);

// ---------------------------------------------------------------- C7
struct HorizontalShareCell {
    int row = 0;          // 1-based row of the bearing-reaction list
    int column = 0;       // 8 permissible force, 9 share
    QString text;
};

struct HorizontalShareResult {
    bool unstable = false;  // a horizontal force and no support to take it
    double share = 0.0;     // kN per support
    std::vector<HorizontalShareCell> cells;
};

// Shares the horizontal force Hh (kN) equally among the supports that take
// it: -Hh / m per support with m the count in countA (when at least 1) or
// countB. Of the rows of one large angle bracket only the first takes it.
HorizontalShareResult share_horizontal_force(std::vector<AbschnRow>& abschn, int k, double Hh,
                                             const QString& countA, const QString& countB,
                                             const CarrierCatalogue& catalogue);
