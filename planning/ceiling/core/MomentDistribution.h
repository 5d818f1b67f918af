#pragma once
// Moment distribution of a mounting rail that runs continuously over several
// supports (Hardy Cross), kept as a worksheet of texts: every intermediate
// value is written with eight decimals and read back, so the worksheet is
// both the state of the calculation and its protocol.
//
// Units: positions and lengths in mm, moments in N*mm, Iy in cm^4 (only its
// ratio between spans matters). End moments follow the convention in which
// the two moments meeting at a joint add up to the joint's unbalanced
// moment.
//
// Span codes: "1(L)" ordinary span (an end that is no joint is clamped),
// "2(L)" first span behind a left overhang (left end pinned, stiffness 0.75),
// "3(L)" last span before a right overhang (right end pinned, 0.75),
// "5(L)" left overhang, "6(L)" right overhang. A pinned end keeps the moment
// the caller gives it and carries half of it once to the span's joint end;
// the caller therefore passes there the overhang's moment and at the other
// end the fixed-end moment of a span with that end pinned. Where a "2(L)"
// span is followed directly by a "3(L)" span (two spans between two
// overhangs), both count with 0.75 at their common joint and both pinned
// ends carry over to it, so that its single balance is exact.
#include <QString>

#include <vector>

namespace ceiling {

// Cells as [column][row] texts.
using GridCells = std::vector<std::vector<QString>>;

struct DistributionSheet {
    GridCells input;   // the span grid after the run (rows 1 and 3 adjusted for the overhangs)
    GridCells sheet;   // the worksheet, 100 rows; row 90 holds the balanced end moments
                       // (not balanced: each column only up to its last row written)
    // False when the factors are undefined: Iy = 0 (nothing to say; the
    // caller keeps its own distribution), or a span of length 0 or a code
    // that reaches in front of the first column (error says which). Row 90
    // is then empty.
    bool balanced = false;
    QString error;
};

// Runs the worksheet on the span grid (row 0 "L" / code / "R" per span of
// three columns, row 1 x positions and span lengths, row 2 end forces, row 3
// fixed-end moments; column 0 labels) and the text of Iy. Cells that do not
// convert raise EConvertError.
DistributionSheet run_moment_distribution(const GridCells& input, const QString& iyText);

// The same on plain numbers: one entry per span from the rail's start to its end.
struct RailSpan {
    QString code;
    double xLeft = 0, xRight = 0;             // mm
    double momentLeft = 0, momentRight = 0;   // N*mm, joint-sum convention
};
struct BalancedRail {
    std::vector<double> factorLeft, factorRight;   // distribution factors at the span ends (0 where none)
    std::vector<double> left, right;               // balanced end moments, N*mm
    bool balanced = false;
    QString error;
};
BalancedRail distribute_rail_moments(const std::vector<RailSpan>& spans, double Iy);

}
