/*
 * Works out where the programs read and write, and builds paths with "/" separators. The user's
 * paths start at user_data_folder(), and user_file() picks between that tree and the program
 * folder by the access asked for. join_path() passes its result through native_path(), so callers
 * may hand in either separator. Folders are made only when a path is asked for writing.
 */
#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString program_folder()
{
    // applicationDirPath() needs the application object. Before that exists, the link to the
    // running executable is resolved instead.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString user_data_folder_name()
{
    return QStringLiteral("Qxr_Pontix_DATA_E");
}

QString user_data_folder()
{
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return join_path(base, user_data_folder_name());
}

QString default_working_path()
{
    return QDir::homePath();
}

QString runtime_folder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString native_path(const QString& windows_path)
{
    QString path = windows_path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // One pass only halves a run of separators: "////" becomes "//", so it repeats until no pair
    // is left.
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    return path;
}

QString join_path(const QString& folder, const QString& relative)
{
    // An empty part must not add a separator: "" and "Data/a" would otherwise give the absolute
    // path "/Data/a".
    if (folder.isEmpty())
        return native_path(relative);
    if (relative.isEmpty())
        return native_path(folder);
    return native_path(folder + QLatin1Char('/') + relative);
}

QString user_file(const QString& program_folder, const QString& relative, UserFileAccess access)
{
    const QString own = join_path(user_data_folder(), relative);
    if (access == UserFileAccess::Write) {
        QDir().mkpath(QFileInfo(own).absolutePath());
        return own;
    }
    if (QFileInfo(own).isFile())
        return own;
    return join_path(program_folder, relative);
}

QString user_folder_for_writing(const QString& relative)
{
    const QString folder = join_path(user_data_folder(), relative);
    QDir().mkpath(folder);
    return folder;
}

namespace {

QString comparable_path(const QString& path)
{
    const QFileInfo info(path);
    // Empty for a path that does not exist, which leads to the fallbacks below.
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    // A file not made yet: its folder's real place and its name.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // When the folder is missing too, the path is only tidied as text and no links are followed.
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + QLatin1Char('/') + info.fileName();
}

}  // namespace

bool lies_in_folder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString f = comparable_path(folder);
    const QString p = comparable_path(path);
    // The separator keeps "/a/bc" from counting as inside "/a/b". The root "/" already ends in
    // one, and "//" would match nothing.
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}
