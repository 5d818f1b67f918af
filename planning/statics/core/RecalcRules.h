#pragma once
// The rules of the recalculation run that need no window: the allowable
// yield stress, the arm of the wall's angle bracket, the fire-case support
// rule, the anchor edge check of a ceiling with anchors, the support force
// limits and the positions of the result extremes. Plain values in, plain
// values out; the pipeline reads the controls and writes the results.
#include "DeflectionLine.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct AbschnRow;
struct CarrierCatalogue;

// Field n of a ";"-separated list line as a number of the user's format;
// an empty field reads 0 (the lists start with short placeholder lines).
double list_field(const QString& line, int n);

// ------------------------------------------------------ allowable stress
// fy,zul in N/mm2 from fy (N/mm2) and the partial factors as tags
// (gamma * 100). In the fire case (fireOn) the steel temperature items
// 0..2 (and no item, -1) give steel_strength_factor(T) * 235, the duration
// items 3..6 fixed values; the entered fy and the factors are ignored then.
double allowable_yield_stress(double fy, int gammaMTag, int gammaFTag, bool fireOn, int fireItem,
                              double fireTemperature);

// ------------------------------------------------ rows of the element table
// The fields of an ohne row the run's rules read.
struct ElementLine {
    QString LK;
    QString Bauteil;
    double X = 0.0;    // mm
    double X1 = 0.0;   // mm
    double XL1 = 0.0;  // m for rails and profiles
};

// ------------------------------------------------ angle bracket of a wall
struct BracketArm {
    bool found = false;
    QString ax2;          // the arm as the caption of ax2
    int armLimit = 0;     // mm, the arm's length
    QString railSuffix;   // " - " and the rail-end piece
    QString railHeight;   // mm of the rail-end piece
};

// The arm of the last "WK" row that is one of the five angle-bracket sizes
// with a rail-end piece (CarrierCatalogue::angle_bracket_arm).
BracketArm angle_bracket_arm(const std::vector<ElementLine>& rows, const CarrierCatalogue& catalogue);

// The kinds the load model puts on the member as loads: forces, pipes,
// ducts, moments and line loads.
bool is_load_element(const QString& lk);

// The first element other than the wall and the loads that lies before 0
// or beyond the arm, or null when every one lies on it. A load off the
// member is no fault of the construction's support: the load model names
// it and leaves it out ("wirkt auf kein Bauteil"), as for every kind.
const ElementLine* element_outside_arm(const std::vector<ElementLine>& rows, double armLimit);

// True when angle brackets at both walls stand without the member they
// carry between them: two or more angle brackets and no rail, profile or
// cantilever bracket among the rows. The construction then lacks a member;
// the far wall's bracket does not lie off the near one's arm. (One angle
// bracket alone carries its loads itself.)
bool angle_brackets_without_member(const std::vector<ElementLine>& rows);

// ------------------------------------------------ portal members as opened
// The fields of a portal's rows (its members TP_V1, TP_V2, TP_E1..3 and the
// ceiling it hangs from) that the portal windows judge.
struct PortalMemberLine {
    QString LK;
    QString Bauteil;
    double Y = 0.0;          // mm
    double Richtung = 0.0;   // 0 on the floor, 1 under the ceiling
};
enum class PortalMemberFault { None, UnknownProfile, Orientation, LevelAtFixing };
struct PortalMemberRefusal {
    PortalMemberFault fault = PortalMemberFault::None;
    QString member;          // "V1", "E2" ...
    QString designation;     // Bauteil
    double y = 0.0;          // mm
    double richtung = 0.0;
};
// The first member the portal windows would not have made, as a saved file
// may hold it: a profile that is no frame profile (for a post, none of the
// 80/30 profile either), an orientation other than 0 or 1, or a level at
// its fixing surface (y 0 on the floor; under a ceiling at the ceiling's y,
// that of the ceiling row or 5000 mm without one above 0). None when every member
// is one the windows make.
PortalMemberRefusal portal_member_refusal(const std::vector<PortalMemberLine>& rows);

// ------------------------------------------------ fire-case support rule
struct FireSupportRule {
    int railLength = 0;    // mm, the last "NC7" row
    int smallest = 6000;   // mm, supports "WK", "GW", "SMD", "FL", "LL"
    int largest = 0;
    bool fails = false;    // a support does not reach the quarter points
};
FireSupportRule fire_support_rule(const std::vector<ElementLine>& rows);

// ------------------------------------------------ ceiling with anchors
struct AnchorEdgeCheck {
    int railLength = 0;   // mm
    int smallest = 100;   // mm; anchors beyond 100 mm pass at the start
    int largest = 0;
    int count = 0;
    bool edgeOk = false;  // both ends keep 45 mm
};
AnchorEdgeCheck check_anchor_edges(const std::vector<ElementLine>& rows, const CarrierCatalogue& catalogue);

// ------------------------------------------------ support force limits
struct SupportLimitResult {
    int kind = 0;         // 0 none, 1 standard edition (30 kN), 2 customer edition (10 kN)
    double Fy = 0.0;      // largest X3 of the breaching rows, kN
    double Fx = 0.0;      // largest Fx of the breaching rows, kN
    bool showButton58 = false;
    bool hideButton58 = false;
    QString detail;       // the detail line with its "\n"
};
SupportLimitResult check_support_limits(const std::vector<AbschnRow>& rows, bool standardEdition,
                                        bool customerEdition);

// ------------------------------------------------ result positions
struct ResultPositions {
    QString BL1, BL2, DL1, DL2;
    std::optional<QString> maxM, minM;   // member "SMD" only
};
// lines: the deflection list; c: orientation; prefix: text 33 or 34.
ResultPositions result_positions(const QStringList& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix);
ResultPositions result_positions(const DeflectionListView& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix);
// The same on the list itself: its lines made from numbers are read without
// their texts.
ResultPositions result_positions(const TStrings& lines, int c, double ceilingY, const QString& memberCode,
                                 const QString& prefix);
