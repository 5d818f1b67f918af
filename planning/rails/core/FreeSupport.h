#pragma once
// The user-defined support: a leg of rail from a joint on the main member
// to a joint on a wall. Angle and joint points are kept consistent with
// each other; the row of kind "FDS" carries the leg's values.
#include "ElementRow.h"

#include <QString>

#include <optional>

enum class SupportSide { None, LeftWall, RightWall, Floor, Ceiling };
// Joint kinds: V 0, Z 1, T 2, W 3.
enum JointKind { jointV = 0, jointZ = 1, jointT = 2, jointW = 3 };

// Side code stored in Richtung and handed to the drawing: 3 right, 2 left, 1 floor, 0 otherwise.
int support_side_code(SupportSide side);

struct SupportGeometry {
    SupportSide side = SupportSide::None;
    int y0 = 0;          // element line (lage0), mm
    int t = 0;           // rail seat offset, mm
    int rightWallX = 0;  // mm
};

// Forward calculation (angle to joint points).
struct SupportForward {
    std::optional<QString> buildingY;    // Edit5
    std::optional<QString> railY;        // Edit7
    std::optional<bool> takeOverVisible; // Button4 (left wall only)
    bool angleRed = false;               // Edit1 colour
};
SupportForward support_forward(const SupportGeometry& g, int alpha, int x);

// Reverse calculation: the angle from the rail joint x and the building
// joint y (0 without a wall or with x = 0 on the left wall).
int support_reverse_angle(const SupportGeometry& g, int x, int buildingY);

// One step of the angle buttons (step width s) and what it does to "Übernehmen".
struct SupportStep {
    int alpha = 0;
    std::optional<bool> takeOverVisible;
};
SupportStep support_step(SupportSide side, bool forward, int alpha, int s);

// Inclination of the leg against the horizontal.
int support_inclination(int alpha);

// The catalogue rail of the leg.
struct SupportRail {
    QString designation;
    QString articleNo;
    double H = 0, Iy = 0, A = 0, EM = 0, Yi = 0;
};

struct SupportInput {
    SupportSide side = SupportSide::None;
    int buildingJoint = jointV;          // W04 (V when none of Z, T, W is down)
    std::optional<int> railJoint;        // the rail joint button that is down, if any
    QString label;                       // Edit6
    QString railX, railY;                // Edit2 (empty = 0), Edit7
    QString buildingX, buildingY;        // Edit3, Edit5 (empty = 0)
    QString alpha;                       // Edit1
    QString length;                      // Edit4
    QString shortName;                   // text 367
};
// Checks every number first (EConvertError naming the bad text), then
// builds the row in the order it is written.
ElementRow support_row(const SupportInput& in, const SupportRail& rail);

// Slenderness lambda = L / (10 * Yi); 0 when Yi is 0.
double support_slenderness(double length, double Yi);
// Permissible leg force factor W10 = (90 - inclination) * (6000 div L) * 0.05.
double support_force_factor(int alpha, int length);
