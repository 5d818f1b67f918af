#pragma once
// The files the start and the end of the program copy, move and delete.
#include <QString>
#include <QStringList>

#include <vector>

// "<data folder>/pontixupdate".
QString update_folder(const QString& data_folder);

struct StartupCopy {
    QString from;
    QString to;
    bool only_when_missing;   // the user's own data are kept
};
// Databases and the project picture copied into the per-user data folder
// at every start, in order.
std::vector<StartupCopy> startup_copies(const QString& program_folder, const QString& data_folder);
// The fire-protection guides in their seven languages (file names).
QStringList guide_file_names();

// Temporary files of the data folder deleted when the program closes.
QStringList shutdown_data_files();
