#pragma once
// Saves whose file the user places anew each time (a PDF export). A whole-
// file save (WholeFile.h) writes a temporary beside its target; a save that
// is killed on the way leaves it there. The next save of the same file
// removes it, but a PDF is rarely saved under the same name again, so its
// temporary would stay in the user's folder for good. Such a save is noted
// in the per-user data folder while it runs (the target's path, one note per
// save); the next start removes the temporaries of every noted target that
// no running save holds, and the notes. Nothing else is ever removed: only
// "<target>.<8 hex digits>.tmp" files of a noted target, as the whole-file
// writer names them.
#include <QString>

class SaveInProgress {
public:
    // Notes `target` (an absolute path) until the object ends.
    explicit SaveInProgress(const QString& target);
    ~SaveInProgress();
    SaveInProgress(const SaveInProgress&) = delete;
    SaveInProgress& operator=(const SaveInProgress&) = delete;

private:
    QString note_;
};

// The folder of the notes, below the per-user data folder.
QString saves_in_progress_folder();

// At start: removes the temporaries of the saves that were killed while
// they ran, and their notes. A temporary a running save holds stays.
void remove_temporaries_of_killed_saves();
