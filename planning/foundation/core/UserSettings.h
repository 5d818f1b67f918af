#pragma once
// The user settings file pontixAE.qxr: ten lines, one decimal integer each,
// UTF-8 with byte-order mark and CR LF.
#include <QString>
#include <QStringList>

#include <optional>

struct UserSettings {
    int pixel_offset = 10;        // window-design offset, 0 to 50
    bool mouse_window = false;
    QString language = QStringLiteral("-1");  // settings language index 0 to 11, or "-1"
    bool mouse_contact = true;
    bool sprinkler = false;
    bool autosave = true;
    int autosave_interval = 1;    // item index: 0 = 5, 1 = 10, 2 = 15, 3 = 20, 4 = 30 minutes; -1 none
    bool span_check = true;
    bool name_proposal = true;
};

constexpr int settings_line_count = 10;
constexpr int autosave_interval_count = 5;

// The file's place relative to the program folder; the program writes it to
// the user's data folder under the same relative path (see user_file).
QString settings_file_relative();
// "…/Individuelle Daten/pontixAE.qxr" under the given folder.
QString settings_file_path(const QString& folder);

// The ten lines of the file, in the order of the file.
QStringList settings_file_lines(const UserSettings& settings);
// Writes the file whole; raises EInOutError when it cannot be written.
void write_settings_file(const QString& path, const UserSettings& settings);

// Reading back. Starts from current (what the controls hold) and takes each
// line that is there and readable. A missing or unreadable line takes its
// default (offset 10, mouse window off, English, mouse contact on, sprinkler
// off, autosave on, interval 10 minutes, span check and name proposal on);
// a readable value that means nothing ("7" for a flag) leaves the setting as
// it was. The mouse window always ends off. Lines after the tenth are
// ignored. language is then the settings language index to select, or "-1"
// for none; a missing line selects English ("1").
UserSettings read_settings_lines(const QStringList& lines, const UserSettings& current);
// The file's settings; nullopt when there is no readable file.
std::optional<UserSettings> read_settings_file(const QString& path, const UserSettings& current);
