/*
 * Turns the flags and positions of a building body into a flat list in tree order: the level 0
 * root, a level 1 child for each part that is present, then the level 0 elements node.
 */
#include "StructureTree.h"

#include "SysUtils.h"

std::vector<StructureNode> structure_nodes(const BuildingBody& b)
{
    const auto at = [](const char* axis, double v) {
        // The pattern shows whole millimetres: axis x with 2000.0 gives " x=2000".
        return QStringLiteral(" %1=").arg(QLatin1String(axis)) + FormatFloat(QStringLiteral("0"), v);
    };
    std::vector<StructureNode> nodes;
    nodes.push_back({352, QString(), QStringLiteral("Baukörper"), 6, 0, false});
    if (b.left_wall)
        nodes.push_back({281, QStringLiteral(" x=0"), QStringLiteral("Wand_links"), b.steel_left ? 26 : 19, 1, true});
    if (b.right_wall)
        nodes.push_back({282, at("x", b.right_wall_x), QStringLiteral("Wand_rechts"), b.steel_right ? 27 : 20, 1, true});
    if (b.ceiling)
        nodes.push_back({59, at("y", b.ceiling_y), QStringLiteral("Decke"), b.steel_ceiling ? 24 : 17, 1, true});
    if (b.floor)
        nodes.push_back({103, QStringLiteral(" y=0"), QStringLiteral("Fußboden"), b.steel_floor ? 25 : 18, 1, true});
    // Types other than D, F and T, such as the default "0", add no node. Type and position share
    // the index, so the two arrays must stay paired.
    for (size_t i = 0; i < b.plinth_types.size(); ++i) {
        const QString& t = b.plinth_types[i];
        if (t == QLatin1String("D") || t == QLatin1String("F"))
            nodes.push_back({234, at("x", b.plinth_x[i]), QStringLiteral("Sockel"), t == QLatin1String("D") ? 21 : 23, 1, true});
        else if (t == QLatin1String("T"))
            nodes.push_back({42, at("x", b.plinth_x[i]), QStringLiteral("BetonTräger"), 22, 1, true});
    }
    nodes.push_back({576, QString(), QStringLiteral("Elemente"), 0, 0, false});
    return nodes;
}
