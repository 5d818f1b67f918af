#pragma once
// Beam analysis of the construction's member: one straight member (mounting
// rail, beam profile or bracket arm) on one, two or more supports, loaded by
// point forces, point moments, distributed pieces and its own weight.
//
// The solver takes plain numbers and returns plain numbers; it reads no
// window and keeps no state, so an independent finite-element model can be
// held against it (tools/beamcheck).
//
// Units and signs:
//   positions and lengths   mm, along the member axis
//   forces                  kN, downward positive (loads) / upward positive (reactions)
//   distributed loads       kN/m (= N/mm), downward positive
//   moments                 kN*mm (numerically N*m); an applied point moment
//                           is positive clockwise (it raises the right-hand
//                           reaction)
//   bending stiffness       E*I in N*m^2 (I in cm^4 times E in N/mm^2 / 100);
//                           the bending terms divide by EI' = 1000 * E*I in kN*mm^2
//   deflection              mm, downward positive
//   bending moment          of the samples: sagging positive (the value shown
//                           as the moment of the deflection list); end moments
//                           of the spans: hogging positive
//
// Methods: a member on one support is a cantilever on either side of it; a
// member on two supports is solved span by span with closed-form terms for
// hinged or held ends and the overhangs carried into the span; a continuous
// member gets fixed-end terms per span and a moment distribution of its own,
// balanced until no joint is out of balance. The deflection line is
// integrated span by span from the support values with a slope corrected
// until the far support stays in place.

#include <QString>

#include <functional>
#include <vector>

// One row of the force table: what acts at position x.
struct BeamLoad {
    double x = 0;        // mm
    double force = 0;    // kN, downward positive
    double moment = 0;   // kN*mm, clockwise positive
    double q = 0;        // kN/m, intensity of the distributed piece starting at x
    double length = 0;   // mm, length of that piece (to the right of x)
};

struct BeamSupport {
    double x = 0;        // mm
    bool held = false;   // the member is held against rotation here (fixed end,
                         // cantilever bracket); only end supports can be held
};

// How the deflection line of a member on one support starts on either side.
// The clamped rule is the plain cantilever; the other rules serve supports
// whose two sides act on each other (see BeamSupportKinds.h).
enum class OneSupportMoment {
    Own,          // the side's own moment at the support
    Difference,   // right-side moment minus left-side moment
    OtherSide     // the moment of the left side (right side only)
};

struct OneSupportRule {
    bool leftSide = false;    // the member is carried on the left of the support
    bool rightSide = false;   // ... on the right of it
    OneSupportMoment leftMoment = OneSupportMoment::Own;
    OneSupportMoment rightMoment = OneSupportMoment::Own;
    bool crossShear = false;  // each side's start shear also takes the other
                              // side's moment over its own length
    double holderOffset = 0;  // mm; > 0: the forces left of the support are
                              // added to its reaction (holder of the 80 series)
};

// What the handler may put in place of the own moment distribution: given
// the span data before distribution, fill the end moments after distribution
// (finalLeft hogging positive, finalRight with the opposite sign, as the
// distribution itself keeps them) and return true; false keeps the own result.
struct BeamSpanData;
using BeamDistributionHook = std::function<bool(const BeamSpanData&, std::vector<double>& finalLeft,
                                                std::vector<double>& finalRight)>;

struct BeamInput {
    double memberStart = 0;        // mm, left end of the member
    double memberEnd = 0;          // mm, right end of the member
    double bendingStiffness = 0;   // N*m^2
    double selfWeight = 0;         // kN, whole weight of the member (0: none)
    std::vector<BeamSupport> supports;   // ascending x
    std::vector<BeamLoad> loads;         // ascending x (force-table order)
    OneSupportRule oneSupport;           // only for a single support
    BeamDistributionHook distribution;   // optional, more than two supports
    bool samples = true;                 // false: no deflection list (the span values only)
};

// One point of the deflection list.
struct BeamSample {
    double x = 0;        // mm
    double y = 0;        // mm, deflection of the member on rigid supports
    double yTotal = 0;   // mm, with the support displacements (stage C3); = y here
    double moment = 0;   // kN*mm, sagging positive
    double shear = 0;    // kN, positive when the part left of x is pushed up
};

// Span values in the numbering of the force/support tables: supports 1..e,
// span i from support i to i + 1, index 0 the left and index e the right
// overhang. Vectors hold e + 2 entries.
struct BeamSpanData {
    int supports = 0;                      // e
    std::vector<int> spanType;             // 0..6, see below
    std::vector<double> spanStart, spanEnd;
    std::vector<double> reactionLeft, reactionRight;   // kN
    std::vector<double> momentLeft, momentRight;       // kN*mm, hogging positive
    std::vector<double> finalMomentLeft, finalMomentRight;
    std::vector<double> slopeStart, slopeEnd;
    int leftEndKind = 10;    // 10 hinged, 11 clamped, 12 overhang (more than two supports)
    int rightEndKind = 10;   // 10 hinged, 21 clamped, 22 overhang
    double firstSupportLoad = 0;
    void resize(int e);
};
// Span types: 0 no overhang, 1 both ends held, 2 left hinged / right held,
// 3 left held / right hinged, 4 both hinged, 5 left overhang (index 0),
// 6 right overhang (index e).

struct BeamResult {
    bool ok = false;
    QString error;                       // why the member could not be solved
    std::vector<double> reactions;       // kN, upward positive, per support
    std::vector<double> supportMoments;  // kN*mm, sagging positive, per support, taken on the
                                         // side of the span (one support: of the right side
                                         // when the member continues there)
    std::vector<BeamSample> samples;     // deflection list in its order
    BeamSpanData spans;
};

// Solves the member on rigid supports.
BeamResult solve_beam(const BeamInput& in);
