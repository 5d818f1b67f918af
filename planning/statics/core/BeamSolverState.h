#pragma once

// Working record of the beam analysis: the construction taken as one member
// (mounting rail, beam profile or bracket arm) on the supports of `abschn`,
// carrying the loads of `kraft`.
//
// One instance for the whole program (`beam_solver_state()`), shared by the
// stages of the editor window: C1 clears it and writes the member scalars,
// C5 may rewrite them for an angle bracket taken as member, C2n1 fills the
// load arrays and computes the span values, C3 and the result views read them.
// Nothing of it is saved to a file; the next C1 resets it.
//
// Units: positions and lengths in mm; forces in kN, distributed loads in kN/m;
// moments formed from forces and positions in kN*mm (numerically N*m);
// bending stiffness E*I in N*m^2 (I in cm^4 times E in N/mm^2 divided by 100,
// steel: I * 2100).
//
// Invariants: every array holds at most kBeamSolverSlots entries; support and
// span indices never exceed kBeamSolverSlots - 1.

#include <array>
#include <cstdint>

inline constexpr int kBeamSolverSlots = 100;

// Kinds of span in `spanType`.
enum BeamSpanType : std::int32_t {
    SpanNoOverhang = 0,     // index 0 or e only: no overhang
    SpanBothHeld = 1,       // both ends held against rotation
    SpanHingedLeft = 2,     // hinged at the left end, held at the right end
    SpanHingedRight = 3,    // held at the left end, hinged at the right end
    SpanBothHinged = 4,     // hinged at both ends (member on two supports)
    SpanOverhangLeft = 5,   // index 0 only: member overhangs support 1 to the left
    SpanOverhangRight = 6,  // index e only: member overhangs support e to the right
};

struct TBeamSolverState {
    // --- Member scalars -------------------------------------------------
    double memberLength = 0.0;      // mm, length of the member
    double memberStart = 0.0;       // mm, x of the member's left end
    double memberEnd = 0.0;         // mm, x of the member's right end
    double bendingStiffness = 0.0;  // N*m^2, E*I of the member
    double firstSupportLoad = 0.0;  // kN, a point force standing exactly on the first support

    // --- Load arrays: index j = j-th row of `kraft` in table order --------
    // Single precision, as the stage that fills them keeps them.
    std::array<float, kBeamSolverSlots> loadX{};       // mm, `kraft`.X1
    std::array<float, kBeamSolverSlots> loadForce{};   // kN, `kraft`.Kraft
    std::array<float, kBeamSolverSlots> loadMoment{};  // kN*mm, `kraft`.Moment
    std::array<float, kBeamSolverSlots> loadQ{};       // kN/m, `kraft`.Querkraft, acting from loadX to the right

    // --- Span arrays: index i = span number --------------------------------
    // Supports are numbered 1..e in `abschn` order (ascending X1); span i runs
    // from support i to support i + 1; span 0 is the left overhang from
    // memberStart to support 1, span e the right overhang from support e to
    // memberEnd.
    std::array<double, kBeamSolverSlots> spanStart{};         // mm, x of the left end (support i)
    std::array<double, kBeamSolverSlots> spanEnd{};           // mm, x of the right end (support i + 1)
    std::array<double, kBeamSolverSlots> reactionLeft{};      // kN, share on the left support; i = e: whole overhang force on support e
    std::array<double, kBeamSolverSlots> reactionRight{};     // kN, share on the right support; i = 0: whole overhang force on support 1
    std::array<double, kBeamSolverSlots> momentLeft{};        // kN*mm, moment at the left end; i = e: overhang moment at support e
    std::array<double, kBeamSolverSlots> momentRight{};       // kN*mm, moment at the right end; i = 0: overhang moment at support 1
    std::array<double, kBeamSolverSlots> finalMomentLeft{};   // kN*mm, left end moment after the moment distribution
    std::array<double, kBeamSolverSlots> finalMomentRight{};  // kN*mm, right end moment after the moment distribution
    std::array<double, kBeamSolverSlots> slopeStart{};        // slope of the deflection line at the start of span i
    std::array<double, kBeamSolverSlots> slopeEnd{};          // slope of the deflection line at the end of span i
    std::array<double, kBeamSolverSlots> deflStart{};         // mm, deflection at the start of span i
    std::array<double, kBeamSolverSlots> deflEnd{};           // mm, deflection at the end of span i
    std::array<std::int32_t, kBeamSolverSlots> spanType{};    // BeamSpanType values

    // Sets every array entry to 0 (stage C1 does this at its start); the
    // member scalars are left to the caller, which writes them right after.
    void clear_arrays()
    {
        loadX.fill(0.0f);
        loadForce.fill(0.0f);
        loadMoment.fill(0.0f);
        loadQ.fill(0.0f);
        for (auto* a : {&spanStart, &spanEnd, &reactionLeft, &reactionRight, &momentLeft, &momentRight,
                        &finalMomentLeft, &finalMomentRight, &slopeStart, &slopeEnd, &deflStart, &deflEnd})
            a->fill(0.0);
        spanType.fill(0);
    }
};

// The one instance seen by C1, C2n1, C3, C5 and the result views.
TBeamSolverState& beam_solver_state();
