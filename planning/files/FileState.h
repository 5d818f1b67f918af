#pragma once
// The construction file and the windows: the program state gathered into a
// file model for writing, and a read model applied back to the windows.
#include "ConstructionFile.h"

#include <QString>

namespace construction_files {

// The construction on screen as a file model; its tag is empty when the
// customer edition has none of its kinds chosen. Without elements: the
// header alone.
construction_file::ConstructionFile gather_construction(bool withElements = true);

// Where the user's own lists live: the program folder may be read-only.
QString recent_list_path();        // .../Data/pontix300.qxr of the user
QString last_opened_path();        // .../Data/pontix21.qxr of the user
QString save_counter_path();       // .../pontixz.qxr
QString usage_list_path();         // .../pontixx1.qxr
// The paths of the recent list as saved, or of the copy shipped in the
// program folder: one path per line, a path with a line break in its
// stored form (file_rules::recent_line).
QStringList read_recent_list();
// Saves the recent list's paths, one line each; throws EInOutError.
void write_recent_list(const QStringList& paths);

// True when the path lies in the installation (the samples' folder too).
bool in_program_folder(const QString& path);
// The user's folder for what he saves: the working path, unless that lies in
// the installation, else the home folder.
QString user_save_folder();
// A save or export proposal moved out of the installation: a file opened
// from the shipped samples is offered in the user's own folder.
QString offered_save_path(const QString& proposal);

// The sample of a source number for the edition in force; empty when the
// edition has no such sample.
QString sample_path(int number, bool customerEdition);
// Whether a path names a file of the program's own sample folder.
bool is_shipped_sample(const QString& path);

// Looks the rail article up in NC_21: the yield strength goes into the main
// window and, when found, the current row of ohne gets the section values,
// and the capacity and centroid distance the rail window writes where the
// row lacks them.
void select_rail_article(const QString& article, int orientation);

}  // namespace construction_files
