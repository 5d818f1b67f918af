#pragma once
// Where the program and the user's files live.
#include <QString>

// Folder that holds the running program file (the installation tree's root).
QString program_folder();
// Name of the per-user data folder, and its place: $XDG_DATA_HOME (or
// ~/.local/share) + "/Qxr_Pontix_DATA_E". Not created here.
QString user_data_folder_name();
QString user_data_folder();
// Default working path for project files: the user's home folder.
QString default_working_path();
// The user's runtime folder ($XDG_RUNTIME_DIR), or a private temporary one.
QString runtime_folder();
// "\Data\pfad.qxr" -> "/Data/pfad.qxr": Windows-style separators become "/"
// and doubled separators collapse to one.
QString native_path(const QString& windows_path);
// folder + relative path in either spelling, with exactly one separator between.
QString join_path(const QString& folder, const QString& relative);
// A file the program writes where the installation names a folder of its
// own ("Individuelle Daten/roodb˜.rdba"): the same relative path below the
// per-user data folder, since the installation is read-only.
QString user_file_path(const QString& relative);
// The file to read: the user's copy when it exists, else the one shipped in
// the program folder (which may not exist either).
QString readable_user_file(const QString& program_folder, const QString& relative);
