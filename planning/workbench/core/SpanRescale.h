#pragma once
// New support spans for pipes: the load one support takes from a pipe is
// proportional to the span, so a new span rescales it.
#include <QString>

#include <optional>

// What the "new span" input asks for: nothing (empty or "0"), a span in
// whole mm, or a refusal (not a whole number above 0, such as "00").
struct NewSpan {
    enum Kind { unchanged, set, refused } kind = unchanged;
    int span = 0;  // mm
};
NewSpan read_new_span(const QString& text);

// The load for the new span; none when the stored span is not above 0
// (the load cannot be scaled from it).
std::optional<double> rescaled_load(double load, double old_span, double new_span);

// The x shown for a pipe: U-portal constructions are drawn 500 mm further
// right than they are stored.
QString shown_pipe_x(const QString& cell, bool u_portal);
