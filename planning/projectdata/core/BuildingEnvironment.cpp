/*
 * Condenses the building rows into one environment record. Rows are taken in the order given: a
 * repeated wall, ceiling or floor overwrites the earlier one, whereas plinths fill the slots one
 * after another until these are used up.
 */
#include "BuildingEnvironment.h"

#include <algorithm>
#include <cmath>

namespace building_environment {

namespace {

// The minimum only lifts small values: for the left wall 0 becomes 10, while 12.7 becomes 12.
int code_at_least(double w08, int minimum)
{
    return std::max(int(std::trunc(w08)), minimum);
}

QString plinth_letter(const QString& name)
{
    if (name == QLatin1String("Sockel-F"))
        return QStringLiteral("F");
    if (name == QLatin1String("Sockel-D"))
        return QStringLiteral("D");
    if (name == QLatin1String("Sockel-T"))
        return QStringLiteral("T");
    // An empty letter marks a name that is no plinth, and compute then skips the row.
    return QString();
}

}

BuildingEnvironment compute(const std::vector<BuildingRow>& rows)
{
    BuildingEnvironment env;
    for (const BuildingRow& row : rows) {
        if (row.Bauteil == QLatin1String("Wand links")) {
            env.leftWallX = row.X;
            env.leftWall = true;
            env.WL = code_at_least(row.W08, 10);
        } else if (row.Bauteil == QLatin1String("Wand rechts")) {
            env.rightWallX = row.X;
            env.WR = code_at_least(row.W08, 20);
        } else if (row.Bauteil == QLatin1String("Decke")) {
            env.ceilingY = row.W04;
            env.WD = code_at_least(row.W08, 30);
        } else if (row.Bauteil == QLatin1String("Fussboden")) {
            env.floorY = row.W04;
            env.floor = true;
            env.WF = code_at_least(row.W08, 40);
        } else if (const QString letter = plinth_letter(row.Bauteil); !letter.isEmpty()) {
            // Tested before the slot is indexed, so surplus plinths are counted but never written
            // past the array.
            if (env.plinthCount == max_plinths) {
                ++env.ignoredPlinths;
                continue;
            }
            PlinthSlot& slot = env.plinths[env.plinthCount++];
            // W03, the width, goes before W02, the height.
            slot = {row.X, row.W03, row.W02, row.W04, letter};
        }
    }
    return env;
}

}
