#pragma once
// The parts list of a frame portal: the saw-length list, the order list,
// the screw note and the total weight, from the number of level members,
// the post height and the span. Plain values in, texts of the grid cells
// out; the parts-list window writes them into its grids.
//
// The parts, their article numbers and weights are those of frame_order,
// which the portal report's order list prints too, so both agree.
//
// Lengths in mm, the profile quantity in m, the weight in kg.
#include "FrameOrder.h"

#include <QString>

#include <array>

struct PortalPartsInput {
    int levelRows = 0;   // r: twice the number of level members (2, 4, 6 for 1 to 3 levels)
    int postHeight = 0;  // mm
    int span = 0;        // mm
    frame_order::Series series = frame_order::Series::S100;  // weight per metre
    bool series80 = false;           // the 80 series' parts, else those of the 100 series
    frame_order::Articles articles;  // as the frame catalogue holds them
};

// One grid row: columns 0 to 5 (5 is hidden).
using PortalPartsRow = std::array<QString, 6>;

struct PortalPartsList {
    // Saw-length list rows 1 and 2: quantity, article, length, unit, designation.
    std::array<PortalPartsRow, 2> sawRows;
    // Order list rows 1 to 4: column 0 (the position, drawn by the window)
    // empty, article, quantity, unit, designation.
    std::array<PortalPartsRow, 4> orderRows;
    QString statusLine;
    QString weightLine;
    double profileMetres = 0;  // L
    int endAdapters = 0;       // a
    int screwsNeeded = 0;      // 8 a + 8
    double weight = 0;         // kg
};

// Texts from the text store in the user-interface language; the numbers in
// the locale's decimal separator. A level count other than 2, 4 or 6 (a
// portal not calculated) leaves the quantities of the saw list empty and
// gives a profile quantity of 0.
PortalPartsList portal_parts_list(const PortalPartsInput& in);
