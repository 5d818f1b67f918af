#pragma once
// Whether each load of a construction acts on its member.
//
// The load model puts every load, pipe and duct at one or more places on
// the member's axis (a horizontal member: the element's x; a vertical one:
// its height below the ceiling or above the floor) and the beam analysis
// takes from there what the member carries. A load the member does not
// carry is left out of the results without a word unless it is named here.
//
// Rule: a load acts on the member when every place the load model gave it
// lies on the member, from its start to its end (ends included, 0.5 mm
// allowed for the whole millimetres the dialogs write), and, for a member
// on a single support, where the beam analysis takes it: left of the
// support when the member is carried on its left or the support is a holder
// that takes such loads into its reaction, on the support or right of it
// when the member is carried on its right. A load with some places off the member acts only in part;
// one with none on it acts on nothing. Loads that the load model turns into
// an axial load of a vertical member (its running weight sum) have no place
// on the axis and always act. Without a member, or with a member of no
// length, nothing is judged: no beam analysis follows to drop a load.
//
// Units: positions in mm along the member axis; x, y of the element in mm
// as the element list shows them.
#include "BeamSolver.h"

#include <QString>

#include <optional>
#include <vector>

// One load element as the load model placed it.
struct LoadPlacement {
    int element = 0;            // index in the element rows given to the load model
    double places[2] = {0, 0};  // mm on the member axis, as the load model put it
    int count = 0;              // places used (a distributed piece: its start and its end)
    // A load on a bracket of a vertical member whose lever lies past the
    // bracket's arm (load_past_bracket_arm): it acts on nothing.
    bool pastArm = false;
    void add(double place)
    {
        if (count < 2)
            places[count++] = place;
    }
};

// The member and what holds it, after the load model.
struct MemberExtent {
    bool present = false;       // a member was found (member flag 1)
    double start = 0, end = 0;  // mm on the axis
    int supports = 0;           // support rows of the model
    OneSupportRule oneSupport;  // the sides a single support carries
    double supportX = 0;        // mm, that support's place
};

enum class LoadReach { Acts, Partly, Nothing };

struct LoadOffMember {
    LoadPlacement load;
    LoadReach reach = LoadReach::Nothing;
    // The element's names and position (X1, Y1, mm) as its list shows them;
    // the load model fills them in.
    QString designation;        // Bauteil
    QString label;              // Text01
    double x = 0, y = 0;
};

// Whether one place on the axis is carried by the member.
bool place_on_member(double place, const MemberExtent& member);
// The loads that act only in part or on nothing, in the order given.
std::vector<LoadOffMember> loads_off_member(const std::vector<LoadPlacement>& loads, const MemberExtent& member);

// The part [from, to] (mm on the axis) of a distributed load that lies on
// the member's length, ends included; false when no part of it does (a
// piece of no length at an end is none). The single-support sides are the
// beam analysis's to take; this is the member's own extent only.
bool part_on_member(double& from, double& to, const MemberExtent& member);

// Loads beside a vertical member stand on a bracket (a cantilever bracket,
// a frame-system connector) whose arm runs from the member's face: the
// point-load and pipe dialogs store the carrier's designation, side and
// height with the load, and the load's lever from the member's left face.
// Such a load is carried when its lever from the face it stands beside (a
// load on the right: the lever less the member's width) lies on the arm,
// its end included (0.5 mm allowed). One past it hangs in the air: the
// bracket cannot carry it, and the member gets no moment from it.
struct ArmOfBracket {
    QString designation;   // Bauteil
    int side = 0;          // Richtung: 0 right of the member, 1 left
    double top = 0;        // mm, where loads rest on it (Y1 + XL2)
    double length = 0;     // mm, its arm from the member's face
};
struct BracketLoad {
    QString carrier;       // Text02: the carrier's designation
    int side = 0;          // W16
    double connection = 0; // W20: height of the carrier's connection, mm
    double top = 0;        // W18: where the load rests, mm
    double lever = 0;      // W17: mm from the member's left face, negative on the left
};
// The arm of an element that carries loads beside a vertical member: a
// cantilever bracket (AK, its length XL1), a frame-system connector
// (TXWBD, its length XL3) or an angle bracket (WK, the arm of its size,
// loads resting at its height Y1); none for any other element or a length
// of 0.
std::optional<ArmOfBracket> bracket_arm(const QString& lk, const QString& designation, double direction, double y1,
                                        double xl1, double xl2, double xl3);
// The bracket that carries the load (as the anchor calculation finds it: its
// designation and side, its top within 100 mm of the connection or the
// load's rest), nullptr when none does.
const ArmOfBracket* carrying_bracket(const BracketLoad& load, const std::vector<ArmOfBracket>& arms);
// Where the arm of the bracket that carries the load ends, mm as the
// drawing's x: beside the member's right face (face + width) for a load
// right of the member, its left face for one on the left. The side follows
// the load's lever: an angle bracket's stored orientation is no side.
double bracket_arm_end(const BracketLoad& load, const ArmOfBracket& arm, double face, double memberWidth);
// True when the load's lever lies past the end of the bracket that carries
// it; a load whose bracket is not found is not judged here.
bool load_past_bracket_arm(const BracketLoad& load, const std::vector<ArmOfBracket>& arms, double memberWidth);
