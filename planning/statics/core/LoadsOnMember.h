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

#include <vector>

// One load element as the load model placed it.
struct LoadPlacement {
    int element = 0;            // index in the element rows given to the load model
    double places[2] = {0, 0};  // mm on the member axis, as the load model put it
    int count = 0;              // places used (a distributed piece: its start and its end)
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
