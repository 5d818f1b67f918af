#pragma once
// Small rules of the project files: the working path, the editor entry and
// the project picture's fit.
#include <QString>
#include <QStringList>

#include <vector>

namespace project_files {

// The file name part of a path: what follows its last separator; empty when
// the path has no separator.
QString file_name_part(const QString& path);

// The current project's path after the working folder changed: the same
// file name in the new folder. A file of that name that already exists there
// belongs to another project, so the project keeps its old path then; an
// empty project path stays empty.
QString repointed_project(const QString& projectPath, const QString& newFolder);

// Height of the shown picture that keeps the aspect ratio of the original
// (whole pixels, integer division); the current height when the original
// has no width.
int fit_height(int originalHeight, int originalWidth, int shownWidth, int currentHeight);

// Minimum size of the working-path dialog and the width of its folder tree.
constexpr int path_dialog_min_width = 600;
constexpr int path_dialog_min_height = 400;
int folder_tree_width(int clientWidth, int rightPanelWidth);

// One entry of a file filter "caption|mask;mask|caption|mask...": what the
// filter box shows and the masks it lets through.
struct FileFilterEntry {
    QString caption;
    QStringList masks;
};
std::vector<FileFilterEntry> file_filter_entries(const QString& filter);

// The names of the files (not folders) in a folder that match one of the
// masks, sorted by name regardless of case; "*.*" takes every file, also
// one without an extension. An unreadable or missing folder lists nothing.
QStringList files_matching(const QString& folder, const QStringList& masks);

}
