#pragma once
// A typed number judged against the range its field takes. The field keeps
// its last good value when the verdict is not Good, and the message names
// the field and the range (the window composes it from the text store).
// Values are in the field's own unit; the text is read with the format
// settings of the run-time (a decimal comma in German).
#include <QString>

struct NumberLimits {
    double min = 0;
    double max = 0;
    bool minIncluded = true;   // false: the value must lie above min (a length, a force)
    bool whole = false;        // whole numbers only (millimetre positions)
    QString unit;              // shown after the range ("mm", "kN", "m")
};

enum class NumberVerdict { Good, Empty, NoNumber, OutOfRange };

struct NumberJudgement {
    NumberVerdict verdict = NumberVerdict::Empty;
    double value = 0;          // the number read, also when out of range
};

NumberJudgement judge_number(const QString& text, const NumberLimits& limits);

// A bound as the range shows it: thousands grouped, at most three decimals
// ("99.999", "0,01", "-273").
QString limit_text(double bound);

// A value the field takes, for a field whose last value it does not take
// itself (a force field that starts at 0): the lower bound when the range
// includes it, otherwise the next whole number above it, at most the upper
// bound.
double passing_value(const NumberLimits& limits);
