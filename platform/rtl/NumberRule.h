#pragma once
// A typed number judged against the range its field takes. The field keeps
// its last good value when the verdict is not Good, and the message names
// the field and the range (the window composes it from the text store).
// Values are in the field's own unit; the text is read with the format
// settings of the run-time (a decimal comma in German).
#include <QString>

#include <functional>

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
    // A field of whole numbers given decimals ("2000,5"): `value` is the
    // number rounded half away from zero, which the field then shows.
    bool rounded = false;
};

// The one reading of a typed number, for every field: blanks at both ends,
// an optional sign, digits (with the thousands separator only between
// groups of three: "1.200" is 1 200 in German), at most one decimal
// separator followed by digits. No exponent, no second sign, no letter or
// other character: "1e3", "--5", "1,2,3" and "12a" are no number. False for
// those and for an empty text; `value` is then left as it was.
bool read_typed_number(const QString& text, double& value);
// The same with the separators given (the ones above are those of the
// run-time's format settings).
bool read_typed_number(const QString& text, double& value, QChar decimal, QChar thousands);

// The typed text judged by that reading against the field's range.
NumberJudgement judge_number(const QString& text, const NumberLimits& limits);

// A bound as the range shows it: thousands grouped, at most three decimals
// ("99.999", "0,01", "-273").
QString limit_text(double bound);

// The message that refuses `typed` in the field `field`, composed from the
// program's text store, which `text` reads by number: text 1580 for a text
// that is no number, 1581 for an empty field, 1582 for a number outside the
// range, the range written with 1583 or 1584 and the unit. The planning
// program and the catalogue viewers share the store's numbering, so every
// number field of the three says the same.
QString number_refusal_text(const std::function<QString(int)>& text, const QString& field, const QString& typed,
                            const NumberJudgement& j, const NumberLimits& limits);
