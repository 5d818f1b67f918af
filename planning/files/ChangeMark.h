#pragma once
// The change marks of the construction and of the four fixed-point
// projects. A document is changed exactly when what its writer would write
// now differs from what was last saved, opened or started new; every
// question before its work is replaced or the program ends asks this, and
// the status panels show it after every action of the user (the handlers
// that write the mark at once only show it early).
#include "ConstructionFile.h"
#include "SavedState.h"

#include <QStringList>

namespace change_mark {

// ---- the construction
// Just written: this is the construction on disk.
void construction_saved(const construction_file::ConstructionFile& file);
// Opened, a sample loaded or started new: the construction as it stands.
void construction_started();
bool construction_changed();
// "No" to saving at the end of the statics module: not asked again on the
// way out of the program while the construction stays as it is.
void construction_declined();
bool construction_declined_as_it_is();
// What the construction is compared with: kept before a step that starts
// the construction anew only on its way and put back after it (a portal's
// window cancelled before anything was built).
saved_state::SavedState construction_baseline();
void restore_construction_baseline(const saved_state::SavedState& state);

// ---- the fixed-point projects (0 L-bend, 1 U-bend, 2 axial, 3 trestle)
void fixed_point_saved(int module, const QStringList& lines);
void fixed_point_started(int module);
// The first start of a module: its window's state is the new project.
void fixed_point_started_once(int module);
bool fixed_point_changed(int module);

// Writes the marks into the status panels now.
void show();
// From now on the marks are shown after every click and key of the user.
void follow_user_actions();

}  // namespace change_mark
