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

// Files the installation keeps below the program folder ("Individuelle
// Daten/pontixAE.qxr", "Data/pfad.qxr", "Dokumentation/...") but a program
// writes at run time. The program folder is never written: it is shared by
// every user and an installed program may not write there. Such a file goes
// to the per-user data folder under the same relative path, and readers take
// the user's copy when there is one, else the copy shipped with the program.
// All three programs use these, so what one writes the others read.
enum class UserFileAccess { Read, Write };
// Read: user_data_folder()/relative when that file exists, else
// program_folder/relative. Write: user_data_folder()/relative, with its
// folder made when missing.
QString user_file(const QString& program_folder, const QString& relative, UserFileAccess access);
// The folder counterpart for exports: user_data_folder()/relative, made when missing.
QString user_folder_for_writing(const QString& relative);

// True when `path` is `folder` or lies below it (links followed where the
// files exist, so a link into the folder counts as inside).
bool lies_in_folder(const QString& path, const QString& folder);
