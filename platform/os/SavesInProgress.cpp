/*
 * Keeps a small note on disk for as long as a SaveInProgress object lives, so that a note still
 * there at a later start points to a save that did not end. The constructor writes the target's
 * path and the destructor deletes the note. remove_temporaries_of_killed_saves() reads the notes
 * left over and passes their targets to remove_stale_temporaries().
 */
#include "SavesInProgress.h"

#include "Folders.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

QString saves_in_progress_folder()
{
    return user_data_folder() + QStringLiteral("/Saves in progress");
}

SaveInProgress::SaveInProgress(const QString& target)
{
    const QString folder = saves_in_progress_folder();
    // Without a note the save can still go on; note_ stays empty and the destructor removes
    // nothing.
    if (target.isEmpty() || !QDir().mkpath(folder))
        return;
    // A note of its own per save: two saves never write the same note.
    for (int attempt = 0; attempt < 100 && note_.isEmpty(); ++attempt) {
        const QString name = folder + QStringLiteral("/%1.note").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                       QLatin1Char('0'));
        QFile note(name);
        // NewOnly refuses a name that exists, so another random name is tried, up to 100 times in
        // all.
        if (!note.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            continue;
        // Ended by a line break: a note cut short by a kill is told apart.
        const QByteArray line = QFile::encodeName(QFileInfo(target).absoluteFilePath()) + '\n';
        // note_ is set only once the whole line has left the program's buffer. A partly written
        // note is removed.
        if (note.write(line) == line.size() && note.flush())
            note_ = name;
        else
            note.remove();
    }
}

SaveInProgress::~SaveInProgress()
{
    if (!note_.isEmpty())
        QFile::remove(note_);
}

void remove_temporaries_of_killed_saves()
{
    const QDir folder(saves_in_progress_folder());
    if (!folder.exists())
        return;
    for (const QString& name : folder.entryList({QStringLiteral("*.note")}, QDir::Files | QDir::Hidden)) {
        const QString note = folder.filePath(name);
        QFile file(note);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = file.readAll();
        file.close();
        // Exactly one break, at the end, marks a complete note. Any other content is dropped
        // without touching a temporary.
        if (line.endsWith('\n') && line.count('\n') == 1) {
            const QString target = QFile::decodeName(line.chopped(1));
            // A relative path would be resolved against the current folder and could point at
            // unrelated files.
            if (QFileInfo(target).isAbsolute())
                remove_stale_temporaries(target);
        }
        QFile::remove(note);
    }
}
