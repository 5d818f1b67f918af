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

}
