#include "UserSettings.h"

#include "Classes.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The whole number on line i (0-based), or nullopt when the line is missing
// or holds something else.
std::optional<int> number_at(const QStringList& lines, int i)
{
    if (i >= lines.size())
        return std::nullopt;
    bool ok = false;
    const int v = lines[i].trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// A 0/1 line: missing or unreadable -> the default, other numbers -> unchanged.
void read_flag(const QStringList& lines, int i, bool fallback, bool& value)
{
    const auto v = number_at(lines, i);
    if (!v)
        value = fallback;
    else if (*v == 0 || *v == 1)
        value = *v == 1;
}

}

QString settings_file_relative()
{
    return QStringLiteral("Individuelle Daten/pontixAE.qxr");
}

QString settings_file_path(const QString& folder)
{
    return QDir(folder).filePath(settings_file_relative());
}

QStringList settings_file_lines(const UserSettings& s)
{
    return {QString::number(s.pixel_offset), flag(s.mouse_window), QStringLiteral("0"), s.language,
            flag(s.mouse_contact), flag(s.sprinkler), flag(s.autosave),
            QString::number(s.autosave_interval), flag(s.span_check), flag(s.name_proposal)};
}

void write_settings_file(const QString& path, const UserSettings& settings)
{
    TStringList lines;
    for (const QString& line : settings_file_lines(settings))
        lines.Add(line);
    lines.SaveToFile(path);
}

UserSettings read_settings_lines(const QStringList& lines, const UserSettings& current)
{
    const UserSettings defaults;
    UserSettings s = current;
    const auto offset = number_at(lines, 0);
    s.pixel_offset = offset ? qBound(0, *offset, 50) : defaults.pixel_offset;
    s.mouse_window = false;
    const auto language = number_at(lines, 3);
    if (!language)
        s.language = QStringLiteral("1");
    else
        s.language = *language >= 0 && *language <= 11 ? QString::number(*language) : QStringLiteral("-1");
    read_flag(lines, 4, defaults.mouse_contact, s.mouse_contact);
    read_flag(lines, 5, defaults.sprinkler, s.sprinkler);
    read_flag(lines, 6, defaults.autosave, s.autosave);
    // An index the list does not have would leave autosave on but saving
    // nothing; such a line counts as unreadable.
    const auto interval = number_at(lines, 7);
    s.autosave_interval = interval && *interval >= -1 && *interval < autosave_interval_count
        ? *interval
        : defaults.autosave_interval;
    read_flag(lines, 8, defaults.span_check, s.span_check);
    read_flag(lines, 9, defaults.name_proposal, s.name_proposal);
    return s;
}

std::optional<UserSettings> read_settings_file(const QString& path, const UserSettings& current)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    TStringList lines;
    try {
        lines.LoadFromFile(path);
    } catch (const Exception&) {
        return std::nullopt;
    }
    return read_settings_lines(lines.list(), current);
}
