#pragma once
// The nodes of the workbench's structure tree: the building body of the
// construction (walls, ceiling, floor, plinths and concrete beams with
// their positions) under a root, then the elements node.
#include <QString>

#include <array>
#include <vector>

struct BuildingBody {
    bool left_wall = false;
    bool right_wall = false;
    bool ceiling = false;
    bool floor = false;
    double right_wall_x = 0;   // mm
    double ceiling_y = 0;      // mm
    std::array<QString, 3> plinth_types{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};  // "0", "D", "F", "T"
    std::array<double, 3> plinth_x{};  // mm
    // Material: true = steel profile, false = concrete.
    bool steel_left = false, steel_right = false, steel_floor = false, steel_ceiling = false;
};

struct StructureNode {
    int text_number;   // the node's word in the text store
    QString suffix;    // position appended to it (" x=2000")
    QString key;       // line of the key list
    int picture;       // image index
    int level;         // 0 top level, 1 child of the root
    bool enabled;
};

std::vector<StructureNode> structure_nodes(const BuildingBody& body);
