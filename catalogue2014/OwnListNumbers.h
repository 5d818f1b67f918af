#pragma once
// The number fields of the two dialogs that add to the user's own pipe and
// beam lists, read and checked as every number field of the programs is:
// the user's format ("1.234,5" in German), no second separator, no doubled
// sign, no letter. A text the check refuses is named in the shared message
// and the field gets its previous value back; what the dialog stores is the
// value the check accepted.
#include "NumberRule.h"

#include <functional>

class TEdit;

struct OwnListNumber {
    TEdit* edit;
    std::function<QString()> name;   // as the user reads it beside the field, asked when a message shows
    NumberLimits limits;
};

// Binds the field once, when its dialog is made (after its key filter):
// the filter says so when it drops a key; entering the field keeps its text
// as the previous value; leaving it checks it.
void bind_own_list_number(const OwnListNumber& field);

// True when the field holds a number in its range; otherwise the message
// (titled with the dialog's caption), the previous value back, and false.
bool accept_own_list_number(const OwnListNumber& field);

// The number the field holds, by the check's reading; while the text is no
// number (being typed), the previous value's; 0 when neither is one.
double own_list_number_value(const TEdit* edit);

// A label's caption as the name of its field in a message: without a
// trailing unit in brackets or "=" ("Rohrdurchmesser [mm]", "Wy =").
QString own_list_number_name(const QString& caption);
