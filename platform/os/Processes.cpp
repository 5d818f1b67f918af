#include "Processes.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

UrlOpener& url_opener()
{
    static UrlOpener opener;
    return opener;
}

bool hand_to_desktop(const QUrl& url)
{
    const UrlOpener& opener = url_opener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

}

OsResult start_program(const QString& program, const QStringList& arguments, const QString& working_folder,
                       qint64* pid)
{
    const QString shown = QDir::toNativeSeparators(program);
    if (program.isEmpty())
        return OsResult::failure(QStringLiteral("No program given"));
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        if (!info.isFile())
            return OsResult::failure(QStringLiteral("Cannot start \"%1\": the program does not exist").arg(shown));
        if (!info.isExecutable())
            return OsResult::failure(QStringLiteral("Cannot start \"%1\": the file is not executable").arg(shown));
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!working_folder.isEmpty())
        process.setWorkingDirectory(working_folder);
    qint64 started = 0;
    if (!process.startDetached(&started))
        return OsResult::failure(QStringLiteral("Cannot start \"%1\": %2").arg(shown, process.errorString()));
    if (pid)
        *pid = started;
    return OsResult::success();
}

OsResult open_document(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo::exists(path))
        return OsResult::failure(QStringLiteral("Cannot open \"%1\": the file does not exist").arg(shown),
                                 OsFailure::Missing, shown);
    if (!hand_to_desktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return OsResult::failure(QStringLiteral("No application could open \"%1\"").arg(shown),
                                 OsFailure::NoApplication, shown);
    return OsResult::success();
}

OsResult open_url(const QUrl& url)
{
    if (!url.isValid() || url.isEmpty())
        return OsResult::failure(QStringLiteral("Cannot open \"%1\": not a valid address").arg(url.toString()));
    if (!hand_to_desktop(url))
        return OsResult::failure(QStringLiteral("No application could open \"%1\"").arg(url.toString()),
                                 OsFailure::NoApplication, url.toString());
    return OsResult::success();
}

void set_url_opener(UrlOpener opener)
{
    url_opener() = std::move(opener);
}
