#pragma once
// File services. Each reports success or the reason of its failure; the
// "_quiet" forms are for callers that go on whatever happens.
#include "OsResult.h"

bool file_exists(const QString& path);        // a regular file (or a link to one)
bool directory_exists(const QString& path);

// Copies whole: the target is written beside itself and renamed at the end,
// so a failed copy leaves an existing target as it was. Overwrites. The copy
// keeps the source's permissions and is readable and writable by its owner
// whatever the source's mode (an installation may be read-only).
OsResult copy_file(const QString& from, const QString& to);
// Adds read and write permission for the owner to an existing file (a copy
// an earlier version left read-only).
OsResult make_owner_writable(const QString& path);
// Renames, or copies and then removes the source once the copy is complete.
// Overwrites the target.
OsResult move_file(const QString& from, const QString& to);
OsResult delete_file(const QString& path);
// Makes the folder and any missing parents; an existing folder is success.
OsResult make_folder(const QString& path);

void copy_file_quiet(const QString& from, const QString& to);
void move_file_quiet(const QString& from, const QString& to);
void delete_file_quiet(const QString& path);
void make_folder_quiet(const QString& path);
