#pragma once
// A number field as the user types it: the text it showed when the user
// entered it is kept, and leaving it with a text that is no number, or lies
// outside the field's range, says so and puts the kept text back, so that a
// typing slip never turns into a 0 in the construction or the calculation.
class TEdit;

enum class NumberRange { Any, Positive, NotNegative };

// Keeps the field's present text as its last good value; bound to the
// field's entry.
void remember_number(TEdit* edit);

// True when the field holds a number in range; otherwise the user is told
// (in the program's language) and the last good text is put back.
bool accept_number(TEdit* edit, NumberRange range);

// Whether a field the user leaves empty is refused, or stays empty as a
// value not given yet (the fixed-point modules start a new project with
// empty inputs, which their calculations take as missing).
enum class EmptyField { Refused, Kept };

// Binds both to the field: its entry keeps the text; its exit runs
// `accepted` only for a good number.
void guard_number_field(TEdit* edit, NumberRange range, EmptyField empty = EmptyField::Refused);

// A field that refuses keys (digits only, a length limit) says why at the
// field when it refuses one: the text `text_no` of the store, as a tip.
void explain_refused_keys(TEdit* edit, int text_no);
