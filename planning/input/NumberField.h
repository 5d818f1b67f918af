#pragma once
// A number field as the user types it: the text it showed when the user
// entered it is kept, and leaving it with a text that is no number, or lies
// outside the field's range, says so and puts the kept text back, so that a
// typing slip never turns into a 0 in the construction or the calculation.
#include "NumberRule.h"

#include <functional>
#include <vector>

class TControl;
class TEdit;
class TRadioGroup;

enum class NumberRange { Any, Positive, NotNegative };

// Keeps the field's present text as its last good value; bound to the
// field's entry.
void remember_number(TEdit* edit);

// Keeps the field's text as its last good value each time the user enters
// it (for a field checked only when its form takes the value over).
void remember_on_entry(TEdit* edit);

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

// The same for a field with a range of its own: the message names the field
// (`field`, as the user reads it beside the edit, asked when the message
// shows so that it is in the language shown) and the range.
bool accept_number(TEdit* edit, const QString& field, const NumberLimits& limits);
void guard_number_field(TEdit* edit, std::function<QString()> field, const NumberLimits& limits,
                        EmptyField empty = EmptyField::Refused);

// One number field of a placement or change dialog: the edit, its name as
// the user reads it beside the edit (asked when a message shows, so that it
// is in the language shown) and the range it takes.
struct DialogNumber {
    TEdit* edit;
    std::function<QString()> name;
    NumberLimits limits;
    EmptyField empty = EmptyField::Refused;   // Kept: empty means "the default" to the dialog
};

// Every field keeps its text as its last good value when the user enters
// it; bound once, when the dialog is made.
void remember_on_entry(const std::vector<DialogNumber>& fields);

// The dialog's accept: true when every field its window shows holds a number
// in its range. Otherwise the first one that does not is refused (its
// message, its last good value back) and false: the dialog places and
// changes nothing. Every dialog checks its fields through this one routine.
bool accept_numbers(const std::vector<DialogNumber>& fields);

// One such field, shown or not: true when it holds a number in its range or
// is empty where empty is kept; otherwise refused as above.
bool accept_number(const DialogNumber& field);

// True when the field's text is no longer what it held when the user
// entered it (or what its check last took).
bool typed_since_entry(const TEdit* edit);

// Each field is checked when the user leaves it after changing its text,
// as the dialog's accept checks it: a text that is no number, or none, or
// a number outside the range is refused at once and the field shows what
// it held. A field left unchanged says nothing. `shown_again` runs when the
// check changed what the field shows (its kept text back, or a whole
// number rounded), for a field that another one follows.
void check_on_exit(const std::vector<DialogNumber>& fields, std::function<void(TEdit*)> shown_again = {});

// A position or length in the drawing: from 0 to 100 000 mm (whole
// millimetres where the dialog stores them so).
NumberLimits drawing_millimetres(bool whole = false);

// The x and y of a placement form ("Koordinate x", "Koordinate y"):
// millimetres inside the drawing (a clicked position need not be whole;
// `whole` where the form stores whole millimetres, rounding a decimal).
// A null edit is one the construction kind does not read.
std::vector<DialogNumber> position_numbers(TEdit* x, TEdit* y, bool whole = false);

// The message that refuses `typed` in the field, in the program's language.
QString number_refusal(const QString& field, const QString& typed, const NumberJudgement& j,
                       const NumberLimits& limits);

// A field that refuses keys (digits only, a length limit, a key filter of
// its own) says why at the field when it refuses one: the text `text_no` of
// the store, as a tip.
void explain_refused_keys(TControl* field, int text_no);

// Every field of the program whose digits-only rule or length limit refuses
// a key says so below it, unless it has a hint of its own: "only digits"
// or "at most n characters". Set once when the program starts.
void explain_refused_keys_everywhere();

// A field whose own key filter drops the keys "_", ";" and ":" (they would
// break the stored rows) says so when it drops one.
void explain_separator_keys(TControl* field);

// A number field lets everything typed reach its check, which reads it as
// typed and names it when it refuses it: no digits-only rule or length
// limit turns "2000,5" into 20005 or "99999999999" into 999999 before the
// check sees it. A key filter of the field's own (the fixed-point modules')
// says at the field what it takes when it drops a key. Every routine above
// that binds a field to the check does this too.
void free_number_keys(TEdit* edit);

// The number a field holds, read by the check's own reading (after the
// check accepted the field, the value it accepted); `fallback` when the
// field holds no number.
double typed_number(const TEdit* edit, double fallback = 0);

// The partial safety factors a portal's load offers for its action (1.35
// permanent, 1.50 variable), in the user's number format; the choice stays.
void show_action_factors(TRadioGroup* group);

// A load that a placement or change dialog puts on a bracket beside a
// vertical member (the carrier, its side and heights as the dialog found
// them, x as typed): refused when x lies past the end of the bracket's arm,
// with a message naming the field by its label, the bracket and where it
// ends. The bracket is the one the statics take for the load. True when
// refused: the dialog then stays open with what was typed.
bool refuse_load_past_bracket(const QString& field, double x, const QString& carrier, int side, double connection,
                              double top);
// The member that loads of a wall construction stand on, as the drawing
// names it: the rail, profile or bracket the main window shows, or, where
// it shows none (an angle bracket standing alone on its wall), the angle
// bracket's designation.
QString wall_member_designation();
// The refusal of a load whose x (as typed in the field labelled so) lies
// past the end of the member that would carry it, ending at x = end (mm).
void say_past_member_end(const QString& field, double x, const QString& member, double end);

// Where a load lies along the member, as typed: its start in the field
// labelled `field`; a load with a length also its end, named by the fields
// that give it (such as "x + b").
struct LoadSpan {
    QString field;
    double from = 0;     // mm
    QString endField;    // empty for a load at one point
    double to = 0;       // mm
};
// A load at one point, x as typed in the field labelled `field`.
inline LoadSpan load_at(const QString& field, double x)
{
    return {field, x, QString(), x};
}
// A load that a dialog puts before the start or past the end of the member
// that would carry it (from `start` to `end`, mm) is refused with a message
// naming the field, the member and where it starts or ends. True when
// refused: the dialog then stays open with what was typed. Nothing is said
// without a member to name.
bool refuse_load_off_member(const LoadSpan& load, const QString& member, double start, double end);
