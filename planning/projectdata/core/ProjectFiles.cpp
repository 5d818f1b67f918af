#include "ProjectFiles.h"

#include <QDir>
#include <QFileInfo>

namespace project_files {

QString file_name_part(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.mid(slash + 1);
}

QString repointed_project(const QString& projectPath, const QString& newFolder)
{
    const QString name = file_name_part(projectPath);
    if (name.isEmpty())
        return projectPath;
    const QString target = QDir(newFolder).filePath(name);
    if (target != projectPath && QFileInfo::exists(target))
        return projectPath;
    return target;
}

int fit_height(int originalHeight, int originalWidth, int shownWidth, int currentHeight)
{
    if (originalWidth <= 0)
        return currentHeight;
    return originalHeight * shownWidth / originalWidth;
}

int folder_tree_width(int clientWidth, int rightPanelWidth)
{
    return (clientWidth - rightPanelWidth) / 2 - 16;
}

std::vector<FileFilterEntry> file_filter_entries(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    std::vector<FileFilterEntry> entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries.push_back({parts[i], parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)});
    return entries;
}

QStringList files_matching(const QString& folder, const QStringList& masks)
{
    QStringList patterns;
    for (const QString& m : masks)
        patterns << (m.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : m.trimmed());
    if (folder.isEmpty() || patterns.isEmpty())
        return {};
    return QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

}
