/*
 * Checks whether a construction may take a new level and moves its element rows one at a time.
 * check_level gives the first reason for refusal and changes nothing; shift_row_level does not ask
 * it, so the caller has to. The row functions change the row in place and add differences to its
 * coordinates, so a second call for the same move would shift it twice.
 */
#include "LevelShift.h"

#include <cmath>

namespace {
constexpr double min_level = 50;         // mm above the floor
constexpr double ceiling_clearance = 50; // mm below the ceiling
constexpr double min_ceiling_for_hangers = 500;  // mm; lower ceilings keep the hanger lengths
}

LevelRefusal check_level(const LevelMove& m)
{
    if (m.pipe_clamp)
        return LevelRefusal::pipe_clamp;
    if (m.new_level < min_level)
        return LevelRefusal::below_minimum;
    if (m.ceiling > 0) {
        // With the ceiling at 3000, an ordinary construction may go up to 2950 inclusive, one hung
        // at the ceiling itself up to 3000.
        if (m.ceiling_anchor_or_portal) {
            if (m.new_level > m.ceiling)
                return LevelRefusal::above_ceiling;
        } else if (m.ceiling - ceiling_clearance < m.new_level) {
            return LevelRefusal::too_near_ceiling;
        }
    }
    return LevelRefusal::none;
}

bool shift_row_level(LevelRow& r, const LevelMove& m)
{
    const double d = m.new_level - m.old_level;
    const double c = m.ceiling;
    const double h = m.hanger_offset;
    const double n = m.new_level;
    bool moved = false;

    if (r.lk != QLatin1String("WD"))
        r.y1 += d;
    if (r.lk == QLatin1String("WD") && r.bauteil == QLatin1String("Decke") && m.portal_ceiling) {
        r.y1 = n;
        r.w04 = n;
    }
    if (r.lk == QLatin1String("QK"))
        r.w01 += d;
    // A GW row counts as moved only under a ceiling above 500 mm, unlike the three kinds below.
    // With c 3000, n 2500 and h 40 its length becomes 460.
    if (r.lk == QLatin1String("GW") && c > min_ceiling_for_hangers) {
        moved = true;
        if (c > n && r.richtung == 0)
            r.xl1 = c - n - h;
    }
    if (r.lk == QLatin1String("SMD")) {
        moved = true;
        if (c > n) {
            if (r.richtung == 0 && c > min_ceiling_for_hangers)
                r.xl1 = c - n - h;
            else if (r.richtung == 2 && n > 0)
                r.xl1 = n;
        }
    }
    if (r.lk == QLatin1String("SK")) {
        moved = true;
        // The root of 2 makes xl2 the 45° diagonal over the height xl1: 460 gives about 650.5.
        if (c > n && c > min_ceiling_for_hangers && (r.richtung == 12 || r.richtung == 13)) {
            r.xl1 = c - n - h;
            r.xl2 = std::sqrt(2.0) * r.xl1;
        }
        if (n > 0 && (r.richtung == 10 || r.richtung == 11)) {
            r.xl1 = n;
            r.xl2 = std::sqrt(2.0) * n;
        }
    }
    if (r.lk == QLatin1String("UG")) {
        moved = true;
        // UG rows hold the height in w03 and the diagonal in xl1, where SK rows use xl1 and xl2.
        if (c > n && c > min_ceiling_for_hangers && (r.richtung == 12 || r.richtung == 13)) {
            r.w03 = c - n - h;
            r.xl1 = std::sqrt(2.0) * r.w03;
        }
        if (n > 0 && (r.richtung == 10 || r.richtung == 11)) {
            r.w03 = n;
            r.xl1 = std::sqrt(2.0) * n;
        }
    }
    // A portal on the floor is always built for level 0, whatever it shows.
    r.w24 = m.portal_floor ? 0 : n;
    return moved;
}

void shift_row_section(LevelRow& r, double old_section, double new_section)
{
    const double d = new_section - old_section;
    r.w25 = new_section;
    if (r.lk != QLatin1String("WD"))
        r.x1 += d;
    if (r.lk == QLatin1String("KF") || r.lk == QLatin1String("UG"))
        r.x += d;
}
