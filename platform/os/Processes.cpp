/*
 * Starts programs detached and hands documents and addresses to the desktop, reporting each
 * outcome as an OsResult. start_program() checks a path before the start and looks for the cause
 * again if the start still fails. open_document() and open_url() both go through
 * hand_to_desktop(), which uses the installed opener if there is one.
 */
#include "Processes.h"
#include "FailureReason.h"

#include <QDesktopServices>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

#include <unistd.h>

namespace {

// Returned by reference so that set_url_opener() can replace the one shared object. It is empty
// until then.
UrlOpener& url_opener()
{
    static UrlOpener opener;
    return opener;
}

bool hand_to_desktop(const QUrl& url)
{
    const UrlOpener& opener = url_opener();
    // Calling an empty std::function would throw, so it is tested first.
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

}

OsResult start_program(const QString& program, const QStringList& arguments, const QString& working_folder,
                       qint64* pid)
{
    const QString shown = QDir::toNativeSeparators(program);
    // The words are the caller's (os_failure_message); these name the cause.
    const auto not_started = [&shown](int errorNumber) {
        OsResult r = OsResult::failure(QStringLiteral("Cannot start \"%1\": %2").arg(shown, system_failure_text(errorNumber)),
                                       OsFailure::NotStarted, shown);
        r.errorNumber = errorNumber;
        return r;
    };
    if (program.isEmpty())
        return OsResult::failure(QStringLiteral("No program given"));
    // A name without a slash is searched for in PATH, so only a path can be checked on disk here.
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        // Tested before isFile(), which is false for a folder too and would report it as missing.
        if (info.isDir())
            return not_started(EISDIR);
        if (!info.isFile())
            return not_started(ENOENT);
        if (!info.isExecutable())
            return not_started(EACCES);
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (!working_folder.isEmpty())
        process.setWorkingDirectory(working_folder);
    qint64 started = 0;
    if (!process.startDetached(&started)) {
        // The toolkit keeps only its own English words: ask the system.
        int why = ENOEXEC;
        if (!program.contains(QLatin1Char('/'))) {
            if (QStandardPaths::findExecutable(program).isEmpty())
                why = ENOENT;
        } else if (::access(QFile::encodeName(program).constData(), X_OK) != 0) {
            // Read at once, before another call can change errno.
            why = errno;
        }
        return not_started(why);
    }
    // Written only after a successful start; on failure the caller's variable keeps its value.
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
    // Made absolute so that the address does not depend on the working folder of whatever
    // application receives it.
    if (!hand_to_desktop(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath())))
        return OsResult::failure(QStringLiteral("No application could open \"%1\"").arg(shown),
                                 OsFailure::NoApplication, shown);
    return OsResult::success();
}

OsResult open_url(const QUrl& url)
{
    // This failure keeps the cause Other and an empty subject, so only the error text carries the
    // address.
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
