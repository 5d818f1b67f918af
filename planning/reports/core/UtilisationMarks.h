#pragma once
// The marks of the frame utilisation picture: one coloured bar per post and
// level, a half-disc per level connector and a dome per building
// connection, each with its utilisation in per cent. Plain geometry in
// pixels of the 660 x 780 picture; the window draws what comes back.
#include <QString>

#include <array>
#include <vector>

// Colour class of a utilisation: up to 80 % lime, above 80 up to 100 %
// yellow, above 100 % red.
enum class UtilisationClass { Lime, Yellow, Red };

// The utilisation rounded up to a whole per cent (80.3 -> 81, 80 -> 80);
// values of 0 or less give 0.
int utilisation_mark_percent(double v);
// The label: " 81 ".
QString utilisation_mark_label(double v);
// The class of the rounded value, so label and colour always agree.
UtilisationClass utilisation_colour_class(double v);

// The thirteen values, in the order the workbench panels hold them.
enum UtilisationValue {
    uvPostV1, uvPostV2, uvLevel1, uvLevel2, uvLevel3, uvBaseA1, uvBaseA2,
    uvConnA1E1, uvConnA2E1, uvConnA1E2, uvConnA2E2, uvConnA1E3, uvConnA2E3,
    uvCount
};

struct UtilisationPoint {
    int x = 0, y = 0;
    bool operator==(const UtilisationPoint&) const = default;
};

struct UtilisationMark {
    enum Shape { PostBar, LevelBar, HalfDisc, Dome };
    Shape shape = LevelBar;
    UtilisationValue value = uvLevel1;
    int left = 0, top = 0, right = 0, bottom = 0;  // bars
    std::vector<UtilisationPoint> polygon;         // half-discs and domes
    // Where the label goes: its left edge is labelX minus the text width
    // times labelShiftW, its top labelY minus the text height times
    // labelShiftH (shifts 0, 0.5 or 1). Post labels run upwards, centred on
    // (labelX, labelY).
    int labelX = 0, labelY = 0;
    double labelShiftW = 0, labelShiftH = 0;
    bool vertical = false;
};

struct UtilisationGeometry {
    bool floor = true;   // standing on the floor, else hung from the ceiling
    int span = 0;        // mm
    int postHeight = 0;  // mm
    std::array<int, 3> levelHeight{{0, -1, -1}};  // mm, -1: absent
    int anchors = 0;     // n: lines of the anchor list (2, 4, 6)
};

// Scale of the picture: a third of the report picture's scale.
double utilisation_mark_scale(int span, int postHeight);

// The marks in drawing order: post V1, post V2, the levels, the connectors,
// the two building connections.
std::vector<UtilisationMark> utilisation_marks(const UtilisationGeometry& g);
