#pragma once
// The calculation chain of a ceiling construction with anchors: a mounting
// rail (or frame-system beam profile) hung from the ceiling by anchors and
// loaded by point forces, distributed loads, rectangular ducts and pipes.
//
//   build_load_model      element rows -> rail, anchor and load lines
//   build_span_grid       overhangs and spans between anchors with their
//                         fixed-end forces and moments (clamped ends)
//   integrate_bending     1-mm integration of every part from its fixed-end
//                         values: deflection and bending moment per mm, as
//                         if clamped at the anchors (an intermediate line)
//   correct_moments       the moments of the continuous rail at the anchors
//                         (three-moment equation), a linear moment correction
//                         per span, the anchor forces from those moments and
//                         the deflection of the continuous rail
//
// Units: positions and lengths in mm, forces in N, moments in N*mm (the
// deflection line carries them in N*m), E in N/mm^2, Iy in cm^4, Wy in cm^3,
// line loads in N/mm, masses per metre in kg/m (g = 9.81).
//
// The steps hand their values on as texts of fixed patterns in the program;
// every value below is rounded as its text is, so the results equal what
// the texts give. Moment signs: in the span grid a hogging moment is
// positive at a part's left end and negative at its right end; the
// deflection line holds the sagging moment (positive when the rail's lower
// side is in tension) and the deflection positive downwards.
//
// The anchors are rigid supports of a continuous rail with constant E*Iy.
// The corrected deflection integrates the corrected moments twice with
// w = 0 at every anchor; an overhang leaves its anchor with the rail's slope
// there. A rail on a single anchor has no span to give that slope and keeps
// its anchor clamped (slope 0). The moment line of a span is that of the
// bending step shifted linearly, so it keeps the bending step's 1-mm offset
// (a span's line at x holds the moment at x + 1).
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ceiling {

// The fields of an element row (`ohne`) that the load model reads.
struct CeilingRow {
    QString LK, Bauteil, Text01, Text02, Kurzzeichen;
    double X = 0, Y = 0, Y1 = 0, XL1 = 0, XL2 = 0, Kraft1 = 0;
    double X1 = 0;   // the place the element list shows (X is the one calculated)
    double W01 = 0, W02 = 0, W03 = 0, W04 = 0, W05 = 0, W06 = 0, W07 = 0, W08 = 0;
    double W10 = 0, W11 = 0, W12 = 0, W13 = 0, W14 = 0, W21 = 0;
};

// Numbered texts in the user's language (text number -> text).
using TextSource = std::function<QString(int)>;

// The two designations of the frame-system beam profiles that count as a
// rail: size 80 (only with kind "STF") and size 100 (any kind).
struct RailProfiles {
    QString frame80, frame100;
};

struct PointLoad {
    int x = 0;        // mm from the rail's start
    double P = 0;     // N, rounded as its line shows it
};

// A load the rail does not carry: every place the load model gave it (or
// some of them) lies beyond the rail's ends, where the span grid takes
// nothing. Without a word it would vanish from the anchor forces.
struct LoadOffRail {
    int row = 0;          // index in the rows given to the load model
    bool partly = false;  // some of its places lie on the rail
};

struct LoadModel {
    // The lines as the calculation form's lists hold them (LB_MS sorted).
    QStringList ms, anchors, bel, belV;
    bool railFound = false;
    // Section values of the last rail row and their edit texts.
    QString eText, iyText, wyText;
    double E = 0, Iy = 0, Wy = 0;
    int railLength = 0;   // mm, whole millimetres
    // What the later steps read back from the lines.
    std::vector<int> anchorX;
    std::vector<PointLoad> loads;
    // The loads whose places lie wholly or partly off the rail (0 ... L,
    // ends included), in row order; empty without a rail.
    std::vector<LoadOffRail> offRail;
};

LoadModel build_load_model(const std::vector<CeilingRow>& rows, const RailProfiles& profiles, const TextSource& text);
// The loads of `rows` that a rail of railLength mm (from x = 0) does not
// carry wholly, judged at the places the load model gives them.
std::vector<LoadOffRail> loads_off_rail(const std::vector<CeilingRow>& rows, int railLength);

// The two description texts of a duct or pipe load line (fields 3 and 6).
struct LoadDescription {
    QString name, data;
};
LoadDescription duct_description(const CeilingRow& row, const TextSource& text);
LoadDescription pipe_description(const CeilingRow& row, const TextSource& text);

// Why the chain stops without results.
enum class ChainFault {
    None,
    AnchorClearance,    // an anchor closer than 45 mm to a rail end
    ZeroStiffness,      // E * Iy = 0
    CoincidentAnchors,  // two anchors at one position (a span of length 0)
};

// One part of the rail: the left overhang, a span between two anchors or
// the right overhang. Values as the span grid shows them.
struct SpanPart {
    QString code;            // "5(L)", "1(L)" or "6(L)"
    int xLeft = 0;           // mm
    int length = 0;          // mm
    int xRight = 0;          // mm
    double Fl = 0, Fr = 0;   // end forces, N
    double Ml = 0, Mr = 0;   // fixed-end moments, N*mm (left hogging +, right hogging -)
    double S = 0;            // load standing exactly on the left end, N
};

struct SpanGrid {
    bool railFound = false;
    QString x0Text, railName;   // the rail's start and designation from the first rail line
    int columns = 4, rows = 5;
    double q = 0;               // self-weight, N/mm, as the grid step uses it
    double qText = 0;           // the same rounded to five decimals (what the bending reads)
    std::vector<SpanPart> parts;
    ChainFault fault = ChainFault::None;
    int faultX = 0;             // the anchor of a clearance fault
};

// firstRail: the first line of the sorted rail list (start, name, weight);
// railLength in mm; anchors in list order; loads as the load lines hold them.
SpanGrid build_span_grid(const QString& firstRail, int railLength, int railLines, const std::vector<int>& anchors,
                         const std::vector<PointLoad>& loads);

struct Section {
    double E = 0;    // N/mm^2
    double Iy = 0;   // cm^4
};

struct BendingPoint {
    int x = 0;
    double w = 0;   // mm, rounded to six decimals
    double m = 0;   // sagging moment, N*m, rounded to six decimals
};

struct BendingLine {
    double EI = 0;                      // N*mm^2
    std::vector<BendingPoint> points;   // part by part, in the order they are integrated
    ChainFault fault = ChainFault::None;
    int faultX = 0;
};

BendingLine integrate_bending(const SpanGrid& grid, const Section& section, const std::vector<PointLoad>& loads);

struct CorrectedPoint {
    int x = 0;
    double w = 0, m = 0;      // m after the correction (N*m, six decimals)
    bool inSpan = false;      // a line of a span between anchors (seven fields)
    double leftShare = 0;     // the left-end share of the correction, general format
    int n = 0;                // distance from the left anchor, mm
};

struct MomentCorrection {
    // Balanced end moments per part (row "Momente neu"), N*mm.
    std::vector<double> balancedLeft, balancedRight;
    std::vector<CorrectedPoint> points;   // ascending x; no line at an anchor
    std::vector<double> anchorForces;     // N, three decimals, anchor by anchor
};

// loads: the point loads the bending step integrated.
MomentCorrection correct_moments(const SpanGrid& grid, const BendingLine& line, const std::vector<PointLoad>& loads);

// The moment of the continuous rail at each anchor, in ascending x: the
// sagging moment in N*m (hogging negative), as the lines carry moments. The
// lines of a part stop one or two millimetres short of its anchors, so a
// check that takes the extremes of the rail reads these besides the lines.
struct AnchorMoment {
    int x = 0;
    double m = 0;
};
std::vector<AnchorMoment> anchor_line_moments(const SpanGrid& grid, const MomentCorrection& correction);

// The whole chain on plain numbers, for checks against other solvers.
struct ChainInput {
    int railLength = 0;        // mm
    double weight = 0;         // kg/m
    Section section;
    std::vector<int> anchors;  // ascending x, mm
    std::vector<PointLoad> loads;
};
struct ChainResult {
    SpanGrid grid;
    BendingLine bending;
    MomentCorrection correction;
    ChainFault fault = ChainFault::None;
};
ChainResult run_ceiling_chain(const ChainInput& in);

// A distributed load as the load model lays it out: one point load of
// q * 1 mm at every whole millimetre from x while not beyond x + length.
std::vector<PointLoad> distributed_load_points(int x, double length, double qNPerMm);

}
