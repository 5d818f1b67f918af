#pragma once
// The building around the construction as the environment store holds it:
// walls, ceiling, floor and up to three plinths, derived from the building
// rows (LK = "WD") of the element table.
#include <QString>

#include <array>
#include <vector>

struct BuildingRow {
    QString Bauteil;
    double X = 0.0;
    double W02 = 0.0;
    double W03 = 0.0;
    double W04 = 0.0;
    double W08 = 0.0;
};

struct PlinthSlot {
    double x = 0.0, width = 0.0, height = 0.0, y = 0.0;
    QString kind = QStringLiteral("0");   // "F", "D", "T"; "0" when absent
};

struct BuildingEnvironment {
    double leftWallX = 0.0, rightWallX = 0.0, ceilingY = 0.0, floorY = 0.0;
    bool leftWall = false, floor = false;
    int WL = -1, WR = -1, WD = -1, WF = -1;
    int plinthCount = 0;
    std::array<PlinthSlot, 3> plinths;
    int ignoredPlinths = 0;   // plinth rows beyond the third
};

namespace building_environment {

constexpr int max_plinths = 3;

// Rows in the painting's order. A plinth beyond the third is not taken: it
// never replaces one of the three that the store holds.
BuildingEnvironment compute(const std::vector<BuildingRow>& rows);

// The state the change check compares.
struct ChangeState {
    std::array<int, 4> codes{-1, -1, -1, -1};                  // WL, WR, WD, WF
    std::array<QString, 3> plinthKinds{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    bool operator==(const ChangeState&) const = default;
};

}
