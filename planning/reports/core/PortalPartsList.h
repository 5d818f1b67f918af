#pragma once
// The parts list of a frame portal: the saw-length list, the order list,
// the screw note and the total weight, from the number of level members,
// the post height and the span. Plain values in, texts of the grid cells
// out; the parts-list window writes them into its grids.
//
// Lengths in mm, the profile quantity in m, the weight in kg.
#include <QString>

#include <array>

// Post series of the portal (the workbench's series choice).
enum class PortalSeries { S80, S100, S100_160 };

// The series named by a series item text; the 100 series for a text that
// names neither the 80 nor the 100/160 series.
PortalSeries portal_series_of(const QString& item);

// Weight per metre of the series' profile, kg/m: 6.4 for the 80 series,
// 10.8 for the others.
double portal_profile_weight_per_metre(PortalSeries series);

struct PortalPartsInput {
    int levelRows = 0;   // r: twice the number of level members (2, 4, 6 for 1 to 3 levels)
    int postHeight = 0;  // mm
    int span = 0;        // mm
    PortalSeries series = PortalSeries::S100;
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
