#pragma once
// Arithmetic of the painting blocks of brackets, holders, struts, rods,
// consoles, supports and joints: how they read their fields and which
// extents beside the member line they write back (mm).
#include "EditorRow.h"

#include <QString>

#include <optional>

// A field read as a value with a default: it counts only when above 0.
double field_value(const EditorRow& row, ElementField f, double fallback);
// The same, made a whole number by rounding halves to even.
int whole_field_value(const EditorRow& row, ElementField f, int fallback);

// Extents below (W30) and above (W34) the member line; nullopt writes nothing.
struct MemberExtents {
    std::optional<double> w30;
    std::optional<double> w34;
};

// Strut of length L (mm): written in wall constructions only.
MemberExtents strut_extents(int k, int direction, double L);
// Threaded rod of length L: 1 hangs below, 0 rises above the member.
MemberExtents threaded_rod_extents(int direction, double L);
// Support console of variant code c (10..13, 20..23) and length L.
MemberExtents support_console_extents(int code, double L);
// Cantilever bracket of length L by construction kind.
MemberExtents cantilever_extents(int k, double L);
// Free support: e = trunc(Y - W02), negated when W02 is below 0.
MemberExtents free_support_extents(int direction, double Y, double W02);
// Universal joint of sleeve a and length b; 0 when b is shorter than a
// (the joint then has no height to speak of).
MemberExtents universal_joint_extents(int direction, double a, double b);

// Drawing key of the older wall holder by its catalogue name ("40_22" ...);
// empty for any other name.
QString wall_holder_rail_key(const QString& name);

// Line of the frame statics' position list for a frame-system cantilever or
// beam bracket: "X1;Y1;XL1;R;code" with six-digit numbers and a two-digit R.
QString cantilever_position_record(int X1, int Y1, int XL1, int direction, const QString& code);

// Drawing style of draw_console_beam for the frame-system brackets (codes
// "TXAK", "TXTKO") by construction kind; nullopt draws nothing.
std::optional<int> frame_bracket_style(int k, const QString& code);
// Direction whose frame-system bracket leaves a position record.
int frame_bracket_record_direction(int k);
