#pragma once
// What the fixed-point windows share: the friction list, the texts of the
// pipe-line dialogs' lists and the insulation read from a dialog.
#include "PipeMaterial.h"

#include <QString>
#include <QStringList>

class TComboBox;
class TDF_RL_LBogen;

// The special support type of the trestle and the compensator: its word in
// the language in use and its type designation ("Sonderlagerung SL 100").
QString special_support_type();

// Friction items 0 to 8 with their coefficient, item 9 the free entry.
constexpr int kFrictionItems = 10;
double friction_coefficient(int item);
// Item n as the list shows it in the language in force ("0,18 - Zelmor
// Gleitsätze GS 30 / GS-L 30": the coefficient in the user's number format).
QString friction_item_text(int item);
QStringList friction_item_texts();
void fill_friction_list(TComboBox* list);
// The friction captions in the language in use: the coefficient in use
// ("Koeffizient μₒ"), its free entry ("Eingabe Koeffizient μₒ") and the
// range the entry takes ("Wert von 0,00 bis 1,00", in the user's number
// format).
QString friction_coefficient_caption();
QString friction_entry_caption();
QString friction_range_text();

// Rebuilds a dialog's jacket, insulation material and thickness-unit texts
// in the current language, keeping the selections.
void translate_pipe_dialog_lists(TDF_RL_LBogen* dialog);

// The insulation of a dialog for a pipe that is (or is not) insulated. The
// percent items are converted strictly, as the dialog's own items always are.
InsulationInput insulation_of_dialog(const TDF_RL_LBogen* dialog, bool insulated);

// The thickness text a module shows: the dialog's text, with " mm" in mm,
// "0 mm" for an empty mm text.
QString thickness_text(const QString& text, bool inMm);

// "(" + medium text + ")" for the medium tag 0 water, 1 gas, 2 other.
QString medium_label(int tag);
// The number of that medium text in the store.
int medium_text(int tag);

// Sets the combo box's index without firing, as the old library does when
// its items are rebuilt.
void rebuild_items(TComboBox* list, const QStringList& items);
