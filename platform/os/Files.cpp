/*
 * Carries out file operations and turns each outcome into success or a readable reason. A copy
 * streams the source into a whole-file writer and commits it at the end; a move tries a rename and
 * falls back to copy and delete only across file systems. Both require an existing source file and
 * treat two paths to the same file as already done. The quiet forms run the same code and drop the
 * result.
 */
#include "Files.h"
#include "FailureReason.h"
#include "WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace {

QString quoted(const QString& path)
{
    return QLatin1Char('"') + QDir::toNativeSeparators(path) + QLatin1Char('"');
}

OsResult copy_failure(const QString& from, const QString& to, const QString& why, int errorNumber)
{
    OsResult r = OsResult::failure(QStringLiteral("Cannot copy %1 to %2: %3").arg(quoted(from), quoted(to), why));
    // The system's error number travels with the text, so a caller can tell causes apart without
    // parsing words.
    r.errorNumber = errorNumber;
    return r;
}

bool same_file(const QString& a, const QString& b)
{
    // The canonical path has links resolved and is empty for a missing file. The empty check keeps
    // two missing paths from passing as the same file.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

}

bool file_exists(const QString& path)
{
    // QFileInfo follows links, so a link whose target is gone does not count as a file.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool directory_exists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

OsResult copy_file(const QString& from, const QString& to)
{
    // A folder as the source ends here too, since only files pass the test.
    if (!file_exists(from))
        return copy_failure(from, to, system_failure_text(ENOENT), ENOENT);
    if (same_file(from, to))
        return OsResult::success();
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        // Saved at once, because later calls may overwrite errno.
        const int why = errno;
        return copy_failure(from, to, file_failure_text(source, why, false), why);
    }
    WholeFileWriter target(to);
    if (!target.ok())
        return copy_failure(from, to, target.error(), target.error_number());
    // Copying in blocks of 65536 bytes keeps memory use the same for any file size. With full
    // reads, 150000 bytes take two whole blocks, one of 18928, and a last read of 0 that ends the
    // loop.
    char buffer[64 * 1024];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) {
            const int why = errno;
            return copy_failure(from, to, file_failure_text(source, why, false), why);
        }
        if (n == 0)
            break;
        if (!target.write(buffer, n))
            return copy_failure(from, to, target.error(), target.error_number());
    }
    if (!target.commit())
        return copy_failure(from, to, target.error(), target.error_number());
    // Keep the source's permissions, so a copied program stays executable,
    // but the copy is the user's own: a read-only installation's file must
    // not make a copy the user cannot write (a working database).
    QFile::setPermissions(to, source.permissions() | QFile::ReadOwner | QFile::WriteOwner);
    return OsResult::success();
}

OsResult make_owner_writable(const QString& path)
{
    if (!file_exists(path))
        return OsResult::failure(QStringLiteral("Cannot change %1: the file does not exist").arg(quoted(path)));
    const QFileDevice::Permissions p = QFile::permissions(path);
    // Both bits must be there already: mode 0644 returns here unchanged, while 0400 goes on and
    // becomes 0600.
    if ((p & QFile::WriteOwner) && (p & QFile::ReadOwner))
        return OsResult::success();
    if (!QFile::setPermissions(path, p | QFile::ReadOwner | QFile::WriteOwner))
        return OsResult::failure(QStringLiteral("Cannot make %1 writable").arg(quoted(path)));
    return OsResult::success();
}

OsResult move_file(const QString& from, const QString& to)
{
    if (!file_exists(from))
        return OsResult::failure(QStringLiteral("Cannot move %1 to %2: the file does not exist").arg(quoted(from), quoted(to)));
    if (same_file(from, to))
        return OsResult::success();
    // rename() replaces the target in one step when both lie on one file system.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return OsResult::success();
    // EXDEV means that the paths lie on different file systems, which a rename cannot cross. Any
    // other error is final and no copy is tried.
    if (const int why = errno; why != EXDEV)
        return OsResult::failure(QStringLiteral("Cannot move %1 to %2: %3").arg(quoted(from), quoted(to), system_failure_text(why)));
    const OsResult copied = copy_file(from, to);
    if (!copied)
        return copied;
    // Reached only with the copy committed. If the deletion fails, both files exist and the move
    // reports failure.
    return delete_file(from);
}

OsResult delete_file(const QString& path)
{
    // The link test admits links whose target is gone, which isFile() refuses. Removing a link
    // takes away the link, not its target.
    if (!QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        return OsResult::failure(QStringLiteral("Cannot delete %1: the file does not exist").arg(quoted(path)));
    QFile file(path);
    if (!file.remove()) {
        const int why = errno;
        // If no error number was left, EIO stands in, so the message does not describe a failure
        // with the text for "no error".
        return OsResult::failure(QStringLiteral("Cannot delete %1: %2").arg(quoted(path), system_failure_text(why ? why : EIO)));
    }
    return OsResult::success();
}

OsResult make_folder(const QString& path)
{
    if (directory_exists(path))
        return OsResult::success();
    // An empty path is refused before mkpath() sees it, and the folder is looked up again
    // afterwards, so success means that it is there.
    if (path.isEmpty() || !QDir().mkpath(path) || !directory_exists(path))
        return OsResult::failure(QStringLiteral("Cannot create the folder %1").arg(quoted(path)));
    return OsResult::success();
}

void copy_file_quiet(const QString& from, const QString& to)
{
    (void)copy_file(from, to);
}

void move_file_quiet(const QString& from, const QString& to)
{
    (void)move_file(from, to);
}

void delete_file_quiet(const QString& path)
{
    (void)delete_file(path);
}

void make_folder_quiet(const QString& path)
{
    (void)make_folder(path);
}
