/*
 * Describes each beam once and translates it for two separate calculations, so that their results
 * can be compared. input_of builds the solver's BeamInput and fe_of the finite-element model's
 * FeBeamCase from the same Case, and cases() supplies the table that tests loop over. Positions
 * stay in mm and forces in kN throughout; stiffness and distributed loads change units in fe_of.
 * Each row also carries the tolerances its comparison may use. The unnamed namespace gives every
 * source that includes the table its own copy.
 */
#pragma once
// The table of beam cases that the beam analysis and tools/beamcheck are
// held to, with the finite-element model as the reference.
#include "BeamFeModel.h"
#include "BeamLoadRows.h"
#include "BeamSolver.h"

#include <vector>

namespace {

// Filled by position in the table, so the order of the members is part of the format: inserting
// one in the middle would shift the values of the rows. A row may stop early and then keeps the
// defaults, as in the first one, which ends after the loads and so has no self weight.
struct Case {
    const char* name;
    // Member ends on the same axis as the supports; overhangs follow from the difference. With
    // start -300, end 1300 and supports at 0 and 1000, 300 mm stick out on each side. end must be
    // greater than start, because the self weight is divided by the length.
    double start, end;
    std::vector<FeSupport> supports;        // clamped = held
    std::vector<FeBeamCase::Point> points;  // kN, kN*mm
    std::vector<FeBeamCase::Udl> udls;      // q in kN/m
    double G = 0;                           // self weight, kN
    // An absolute limit, while tolRel is scaled by the largest value of the beam. Rows with
    // partial loads on held or continuous spans set both wider, for example 1e-3 and 2e-3.
    double tolForce = 1e-6;                 // kN
    double tolRel = 1e-6;                   // of the largest deflection / moment
    // With E = 210000 N/mm^2 and 100000 mm^4 this is 2.1e10 N*mm^2, which is 21000 N*m^2.
    double bendingStiffness = 21000;        // N*m^2 (Iy 10 cm^4)
};

// Hands over the self weight as a total force and the stiffness in N*m^2, unlike fe_of, which has
// to turn both into the model's units.
[[maybe_unused]] BeamInput input_of(const Case& c)
{
    BeamInput in;
    in.memberStart = c.start;
    in.memberEnd = c.end;
    in.bendingStiffness = c.bendingStiffness;
    in.selfWeight = c.G;
    // The support positions go into beam_load_rows together with the loads, so they are collected
    // before the load rows are built.
    std::vector<double> sx;
    for (const auto& s : c.supports) {
        in.supports.push_back({s.x, s.clamped});
        sx.push_back(s.x);
    }
    std::vector<BeamPointLoad> pts;
    for (const auto& p : c.points)
        pts.push_back({p.x, p.P, p.M});
    std::vector<BeamDistributedLoad> pieces;
    for (const auto& u : c.udls)
        pieces.push_back({u.a, u.b, u.q});
    in.loads = beam_load_rows(pts, pieces, sx);
    // With a single support the input also states on which side the member lies. Support 0 with
    // ends -500 and 800 sets both flags; support 1000 with ends 0 and 1000 sets the left one
    // alone. For more supports the flags keep their defaults.
    if (c.supports.size() == 1) {
        in.oneSupport.leftSide = c.start < c.supports[0].x;
        in.oneSupport.rightSide = c.end > c.supports[0].x;
    }
    return in;
}

[[maybe_unused]] FeBeamCase fe_of(const Case& c)
{
    FeBeamCase f;
    // N*m^2 to kN*mm^2: times 1e6 for the area, divided by 1000 for the force. 21000 becomes
    // 2.1e7.
    f.EI = c.bendingStiffness * 1000;
    f.start = c.start;
    f.end = c.end;
    f.supports = c.supports;
    f.points = c.points;
    // 1 kN/m is 0.001 kN/mm.
    for (const auto& u : c.udls)
        f.udls.push_back({u.a, u.b, u.q / 1000});
    // The model knows no self weight, so it becomes a uniform load over the full length, overhangs
    // included: 3 kN on 3000 mm give 0.001 kN/mm.
    if (c.G != 0)
        f.udls.push_back({c.start, c.end, c.G / (c.end - c.start)});
    return f;
}

// The table is built at the first call and lives until the program ends, so callers may keep
// pointers to its rows, as finiteElementTable does.
const std::vector<Case>& cases()
{
    // Names must be unique because tst_beam_beamcheck uses them as JSON keys; a repeated one would
    // replace the earlier case and its size check would fail. Within a row {0} is a hinged support
    // at 0 and {0, true} a clamped one, and an empty {} must hold the place of absent loads when a
    // self weight follows.
    static const std::vector<Case> all = {
        // Two supports, both ends hinged.
        {"hinged, force at mid-span", 0, 1000, {{0}, {1000}}, {{500, 1, 0}}, {}},
        {"hinged, force, moment, partial load", 0, 1000, {{0}, {1000}}, {{300, 1.2, 0}, {700, 0, 50}}, {{200, 600, 2}}},
        {"hinged, full load and self weight", 0, 1000, {{0}, {1000}}, {}, {{0, 1000, 1}}, 0.4},
        // Both ends held.
        {"held, force", 0, 1000, {{0, true}, {1000, true}}, {{300, 1, 0}}, {}},
        {"held, point moment", 0, 1000, {{0, true}, {1000, true}}, {{300, 0, 1}}, {}},
        {"held, force, moment, partial load, self weight", 0, 1000, {{0, true}, {1000, true}},
         {{250, 0.8, 0}, {650, 0, -30}}, {{100, 450, 1.5}}, 0.2},
        // Right end held.
        {"right held, force and moment", 0, 1000, {{0}, {1000, true}}, {{300, 1, 0}, {600, 0, 40}}, {}, 0.3},
        {"right held, partial load", 0, 1000, {{0}, {1000, true}}, {}, {{200, 600, 2}}, 0, 1e-3, 2e-3},
        // Left end held.
        {"left held, force and moment", 0, 1000, {{0, true}, {1000}}, {{300, 1, 0}, {600, 0, 40}}, {}, 0.3},
        {"left held, partial load", 0, 1000, {{0, true}, {1000}}, {}, {{200, 600, 2}}, 0, 1e-3, 2e-3},
        // Overhangs on both sides of a hinged span.
        {"overhangs both sides", -300, 1300, {{0}, {1000}},
         {{-300, 0.5, 0}, {-150, 0, 20}, {400, 1, 0}, {1200, 0.7, -15}}, {{-250, -50, 1}, {1100, 1300, 2}}, 0.5},
        {"left overhang only, right held", -250, 1000, {{0}, {1000, true}}, {{-250, 0.6, 0}, {500, 1, 0}}, {}, 0.2},
        {"right overhang only, left held", 0, 1250, {{0, true}, {1000}}, {{1250, 0.6, 0}, {500, 1, 0}}, {}, 0.2},
        {"left held with overhang beyond it, right overhang", -100, 1200, {{0, true}, {1000}}, {{1200, 1, 0}}, {}},
        {"right held with overhang beyond it, left overhang", -200, 1100, {{0}, {1000, true}}, {{-200, 1, 0}}, {}},
        {"left overhang, hinged span", -400, 1000, {{0}, {1000}}, {{-400, 0.5, 0}, {300, 1, 0}}, {{-300, -100, 1}}, 0.3},
        {"right overhang, hinged span", 0, 1400, {{0}, {1000}}, {{1400, 0.5, 0}, {300, 1, 0}}, {{1100, 1300, 1}}, 0.3},
        // One support, clamped.
        {"one support, member to the right", 0, 1000, {{0, true}}, {{600, 1, 0}, {800, 0, 25}}, {{100, 500, 1.5}}, 0.2},
        {"one support, member to the left", 0, 1000, {{1000, true}}, {{300, 1, 0}, {100, 0, -25}}, {{400, 900, 1}}, 0.2},
        {"one support, member on both sides", -500, 800, {{0, true}}, {{-400, 0.4, 0}, {600, 1, 0}}, {{200, 700, 1}}, 0.3},
        // Continuous members.
        {"three supports, self weight", 0, 3000, {{0}, {1000}, {3000}}, {}, {}, 3},
        {"three supports, two forces", 0, 3000, {{0}, {1000}, {3000}}, {{500, 1, 0}, {2200, 2, 0}}, {}},
        {"four supports, self weight", 0, 3000, {{0}, {1000}, {2000}, {3000}}, {}, {}, 3},
        {"four supports, forces and self weight", 0, 3500, {{0}, {1200}, {2000}, {3500}},
         {{600, 1, 0}, {1500, 0.5, 0}, {3000, 2, 0}}, {}, 1},
        {"four supports, moments and partial loads", 0, 3000, {{0}, {900}, {2100}, {3000}},
         {{400, 0, 30}, {1500, 0, -20}, {2500, 0.6, 10}}, {{1000, 1800, 1.2}, {200, 700, 0.8}, {2200, 2900, 1}}, 0, 5e-4, 2e-3},
        {"three supports, overhangs both sides", -400, 2600, {{0}, {1000}, {2200}},
         {{-400, 0.5, 0}, {-200, 0, 15}, {600, 1, 0}, {2500, 0.4, -10}}, {{-300, -100, 1}, {2300, 2500, 1.5}}, 0.6},
        {"four supports, both ends clamped", 0, 3000, {{0, true}, {1000}, {2000}, {3000, true}},
         {{400, 1, 0}, {1600, 0.5, 20}, {2700, 0.8, 0}}, {{1100, 1900, 1}}, 0.5, 5e-5, 1e-4},
        {"three supports, clamped left, overhang right", 0, 2400, {{0, true}, {1000}, {2000}},
         {{500, 1, 0}, {2400, 0.5, 0}}, {}, 0.3},
        {"three supports, loaded first and last span", 0, 2000, {{0}, {1000}, {2000}}, {},
         {{0, 1000, 1}, {1000, 2000, 2}}, 0, 1e-3, 2e-3},
        // From five supports on the joints need many sweeps of the
        // distribution; a fixed number of them left several per cent. The
        // distributed pieces of the spans are taken in strips (the file of
        // tools/beamcheck gives the self weight as such a load).
        {"five supports, self weight", 0, 4000, {{0}, {1000}, {2000}, {3000}, {4000}}, {}, {}, 4, 1e-6, 3e-3},
        {"seven supports, unequal spans, forces", 0, 6000,
         {{0}, {800}, {1900}, {3000}, {3700}, {5000}, {6000}}, {{1200, 0.5, 0}, {4300, 0.7, 0}},
         {{0, 6000, 1}}, 0.2, 3e-4, 1e-3},
        {"six supports, clamped ends, overhang free", 0, 5000,
         {{0, true}, {900}, {2000}, {2800}, {4100}, {5000, true}}, {{1500, 1, 0}, {3400, 0, 40}}, {{0, 5000, 0.5}}, 0,
         1e-4, 1e-3},
        {"six supports, overhangs both sides", -300, 4600,
         {{0}, {700}, {1800}, {2500}, {3600}, {4200}}, {{-300, 0.3, 0}, {1000, 1, 0}, {4600, 0.4, 0}},
         {{0, 4200, 1.5}}, 0.1, 3e-4, 1e-3},
    };
    return all;
}

}   // namespace
