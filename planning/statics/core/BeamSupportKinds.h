#pragma once
// What the kind of a support means to the beam analysis: on which side a
// member on one support continues and which supports are refused, which end
// supports hold the member against rotation, and the force couple that
// stands for a small angle bracket at a member end.
#include "BeamSolver.h"

#include <QString>

#include <vector>

// Parts of the frame system's 80 mm series, told apart by their designation.
enum class FramePart { None, Holder80, Connector80, BeamBracket80, Cantilever80 };
FramePart frame_part_of(const QString& designation);

// 1, 2, 3 for the three smallest angle brackets of the catalogue (whole
// designation), 0 for any other part.
int small_angle_bracket_size(const QString& designation);

// One support row as the support table holds it.
struct BeamSupportRow {
    double x = 0;        // mm
    QString kind;        // kind code ("WK", "AK", "SMD", "GW", "WBD", "TXWBD", "FL" ...)
    QString part;        // designation; "FF" for a fixed end
    int direction = 0;   // orientation code, truncated
};

// A member on one support. k: construction orientation (0 wall, 1 ceiling,
// 2 floor).
struct OneSupportSetup {
    OneSupportRule rule;
    bool moveSupport = false;          // an angle bracket: the support row's x becomes newX
    double newX = 0;
    std::vector<double> fixedPoints;   // x of deflection-list points with deflection 0
    // Refused kinds: the text number of each kind's name, in message order;
    // the support element is named with " SMD " after its text.
    std::vector<int> refusals;
};
OneSupportSetup one_support_setup(const BeamSupportRow& s, int k, double memberStart, double memberEnd);
inline constexpr int kTextSupportElement = 248;

// Whether the first / last support of a member on two or more supports holds
// it against rotation.
bool holds_first_of_two(const BeamSupportRow& s, int k);
bool holds_last_of_two(const BeamSupportRow& s);
bool holds_first_of_many(const BeamSupportRow& s, int k);
bool holds_last_of_many(const BeamSupportRow& s);

// The force couple of a small angle bracket at a member end: the factor of
// the span length (mm), the couple force from the bracket's support force R
// of the first pass (kN) and the member's section modulus W, and the shifts
// of the support and of the extra force row (mm).
double bracket_couple_factor(double length);
double bracket_couple_force(double R, double W, double factor);
double bracket_support_shift(int size);   // 25, 50, 75
double bracket_far_row_shift(int size);   // 35, 60, 85
