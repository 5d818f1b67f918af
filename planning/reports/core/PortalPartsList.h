#pragma once
// The parts list of a frame portal: the saw-length list, the order list,
// the screw note and the total weight, from the profiles of the portal's
// members, the post height and the span. Plain values in, texts of the
// grid cells out; the parts-list window writes them into its grids and the
// portal report prints the same rows, so both group and weigh alike.
//
// Lengths in mm, the profile quantity in m, the weight in kg.
#include <QString>

#include <array>
#include <vector>

// A frame profile as the catalogue holds it.
struct PortalOrderedProfile {
    QString designation;      // "TP T 100"
    QString article;
    double kgPerMetre = 0;    // catalogue G; weighed rounded to one decimal (10.7513 -> 10.8)
};

// A part ordered by the piece.
struct PortalOrderedPart {
    QString designation;      // as the list names it (the holder with its adapter: "WBD T 100-120")
    QString article;
};

struct PortalPartsInput {
    int postHeight = 0;       // mm
    int span = 0;             // mm
    PortalOrderedProfile post;
    // The level members, 1 to 3 in order; empty for a portal without level
    // rows (not generated): then the saw list has no quantities and the
    // order list no profile metres.
    std::vector<PortalOrderedProfile> levels;
    PortalOrderedPart holder;
    // The end adapter of each level (two per level); without levels, the
    // one the post series takes, counted twice.
    std::vector<PortalOrderedPart> endAdapters;
    PortalOrderedPart screw;
};

// One grid row: columns 0 to 5 (5 is hidden).
using PortalPartsRow = std::array<QString, 6>;

struct PortalPartsList {
    // Saw-length list: quantity, article, length, unit, designation. The
    // posts first, then the level beams, one row per profile with its count.
    std::vector<PortalPartsRow> sawRows;
    // Order list: column 0 (the position, drawn by the window) empty,
    // article, quantity, unit, designation. Each profile in metres (the
    // posts' profile first), the holders, each end adapter, the screws.
    std::vector<PortalPartsRow> orderRows;
    QString statusLine;
    QString weightLine;
    double profileMetres = 0;  // L, all profiles
    int endAdapters = 0;       // a
    int screwsNeeded = 0;      // 8 a + 8
    double weight = 0;         // kg
};

// Weight: each profile's metres at its catalogue mass, 12.2 kg for the two
// holders, 2.4 kg per end adapter and 0.03 kg per needed screw. Texts from
// the text store in the user-interface language (`textMode` as lookup_text
// takes it); the numbers in the locale's decimal separator.
PortalPartsList portal_parts_list(const PortalPartsInput& in, int textMode = 0);
