#pragma once
// Scales and colours of the two result views (the diagram of moments and
// deflection along the member, and the overview beside vertical members),
// and the read-out rules they share. Deflections in mm, moments in N*m
// (numerically kN*mm), stresses in N/mm^2.
#include "DeflectionLine.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// One point of the deflection line: x;w;w incl. supports;W;M;marker;
struct DeflectionPoint {
    double x = 0.0;        // mm along the member
    double own = 0.0;      // deflection of the member, mm
    double total = 0.0;    // including the supports' own deflection, mm
    double W = 0.0;        // section modulus, cm^3
    double M = 0.0;        // bending moment, N*m
    bool marked = false;   // "*": left out of the read-outs, drawn in another colour
};
std::vector<DeflectionPoint> parse_deflection_line(const QStringList& lines);
std::vector<DeflectionPoint> parse_deflection_line(const DeflectionListView& lines);

// Axis range of the diagram's deflection (mm) and its number of steps.
struct AxisRange {
    double range = 0.0;
    int steps = 0;
};
AxisRange diagram_deflection_range(double C);
// The value C the deflection axis is scaled to, from the read-outs' largest
// and smallest deflection (a 0 counts as 1): at least 3, at least 15 in the
// fire case while its choice is shown, and 2 (range 3) for an empty line.
double diagram_deflection_scale(double minD, double maxD, bool fireChoiceShown, bool emptyLine);
// Moment range of the diagram: the last of 100000 ... 5 that still exceeds C.
double diagram_moment_range(double C);
// Position ticks of the diagram: step in mm, and the member length in m
// after it is lengthened by one step.
struct PositionTicks {
    double step = 0.0;
    double length = 0.0;
};
PositionTicks diagram_position_ticks(double lengthMetres, int drawingScale);

// Plot ranges of the overview beside vertical members.
double overview_deflection_range(double h);
double overview_moment_range(double m);

// Colour of the rating band at a position, from the section lines of the
// rating (fields 0, 1, 9, 11); later lines override earlier ones.
enum class BandColour { White, Green, Yellow, Red, Fuchsia };
struct BandPiece {
    BandColour colour = BandColour::White;
    bool tolerableSpan = false;  // a span rated between L/200 and L/100
};
BandPiece band_colour(const QStringList& sections, double x, bool fireUtilisationGreen);
// The same from the section lines read once, for the many points of a line.
struct BandSection {
    double start = 0;  // mm along the member
    double end = 0;
    double ratio = 0;  // |field 9|
    QString kind;      // field 11
};
std::vector<BandSection> band_sections(const QStringList& sections);
BandPiece band_colour(const std::vector<BandSection>& sections, double x, bool fireUtilisationGreen);
// The stretches [start, end] (mm along the member) of the sections of kind
// "T" rated between L/200 and L/100: a position in one of them is a
// tolerable span (`BandPiece::tolerableSpan`), whatever later lines colour
// it. Read once, for asking about many positions.
std::vector<std::pair<double, double>> tolerable_spans(const QStringList& sections);
// Whether the band is drawn at all: some section is 350 mm or longer.
bool band_visible(const QStringList& sections);

// A read-out that only moves outwards: the new caption, or the old one when
// the value does not lie further out.
QString outward_max(const QString& caption, double value, const QString& pattern);
QString outward_min(const QString& caption, double value, const QString& pattern);

// The moment read-outs (largest and smallest moment, N*m, "###0.0") and the
// bending-stress read-out (N/mm^2, "###0.#") moved outwards over the
// unmarked points of a line, as `outward_max` and `outward_min` move a
// caption point by point, with one format per read-out. The stress at a
// point is |M / W| with the point's own W, or with `fireW` (cm^3) when
// `useFireW`; a stress that is not finite is left out. `stressAbove`:
// after some point the stress shown lay above `permissible` (N/mm^2);
// `unmarked` counts the points taken.
struct MomentReadouts {
    QString maxM, minM, maxBS;
    int unmarked = 0;
    bool stressAbove = false;
};
MomentReadouts moment_readouts(const MomentReadouts& shown, const std::vector<DeflectionPoint>& points,
                               bool useFireW, double fireW, double permissible);
