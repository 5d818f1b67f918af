#include "WholeFile.h"
#include "FailureReason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A link is followed to the file it finally names, through a chain of links
// too, so that file is replaced and every link stays a link. A link to
// nothing yet names the file a save creates.
QString resolved_target(const QString& path)
{
    QString current = path;
    // As many hops as the system itself follows before it gives up (ELOOP).
    for (int hop = 0; hop < 40; ++hop) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        const QString target = info.symLinkTarget();
        if (target.isEmpty())
            return current;
        current = target;
    }
    return current;
}

bool is_temporary_of(const QString& name, const QString& base)
{
    // base + "." + 8 hex digits + ".tmp", as the constructor names them.
    if (name.size() != base.size() + 13 || !name.startsWith(base) || !name.endsWith(QLatin1String(".tmp"))
        || name.at(base.size()) != QLatin1Char('.'))
        return false;
    for (int i = base.size() + 1; i < base.size() + 9; ++i) {
        const QChar c = name.at(i);
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

// Removes one temporary when no writer holds it: a writer keeps its
// temporary locked from its creation to its rename, and the lock dies with
// the writer's process, so a temporary that can be locked was left by a
// save that was killed and will never be renamed.
void remove_if_abandoned(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        (void)::unlink(name.constData());
    ::close(fd);   // also ends the lock
}

}  // namespace

void remove_stale_temporaries(const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(resolved_target(path));
    const QString base = info.fileName();
    QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({base + QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (is_temporary_of(name, base))
            remove_if_abandoned(folder.filePath(name));
}

namespace {

// Creates the locked temporary beside `target`: -1 and errno on failure.
// A cleaner that locked a new temporary before its writer did may have
// removed it; the writer then makes another.
int open_locked_temporary(const QString& target, QString& temporary)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                           QLatin1Char('0'));
        const QByteArray name = QFile::encodeName(temporary);
        // Opened with 0666: the user's umask decides, as for any new file.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        struct stat st {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Why no file can be made beside `file` when its folder is missing: the
// folder could not be made before (a read-only disk, no permission, a file
// standing where a folder should be). "No such file" would name the
// symptom, not the cause.
int missing_folder_error(const QString& file)
{
    QString folder = QFileInfo(file).absolutePath();
    for (int depth = 0; depth < 4096 && !QFileInfo::exists(folder); ++depth) {
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            return ENOENT;
        folder = parent;
    }
    if (!QFileInfo(folder).isDir())
        return ENOTDIR;
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return errno;
    return ENOENT;
}

}  // namespace

WholeFileWriter::WholeFileWriter(const QString& path)
    : target_(resolved_target(path))
{
    if (path.isEmpty()) {
        fail(ENOENT);
        return;
    }
    fd_ = open_locked_temporary(target_, temporary_);
    if (fd_ < 0) {
        int why = errno;
        if (why == ENOENT || why == ENOTDIR)
            why = missing_folder_error(target_);
        temporary_.clear();
        fail(why);
        return;
    }
    // A replaced file keeps its permissions.
    struct stat existing {};
    if (::stat(QFile::encodeName(target_).constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        (void)::fchmod(fd_, existing.st_mode & 07777);
}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

void WholeFileWriter::fail(int errorNumber)
{
    if (error_.isEmpty()) {
        error_ = system_failure_text(errorNumber);
        errorNumber_ = errorNumber;
    }
    discard();
}

void WholeFileWriter::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.isEmpty()) {
        ::unlink(QFile::encodeName(temporary_).constData());
        temporary_.clear();
    }
}

bool WholeFileWriter::write(const char* data, qint64 size)
{
    if (!ok())
        return false;
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, std::size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
            return false;
        }
        if (n == 0) {
            fail(EIO);
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

bool WholeFileWriter::commit(FileSync sync)
{
    if (!ok())
        return false;
    if (sync == FileSync::Durable && ::fsync(fd_) != 0) {
        fail(errno);
        return false;
    }
    // The lock lives on in a second descriptor until the rename: a cleaner
    // must not take the closed temporary for an abandoned one.
    const int held = ::dup(fd_);
    const int fd = fd_;
    fd_ = held;
    if (::close(fd) != 0) {
        fail(errno);
        return false;
    }
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0) {
        fail(errno);
        return false;
    }
    temporary_.clear();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    remove_stale_temporaries(target_);
    if (sync == FileSync::Scratch)
        return true;
    // The new name itself survives a power cut only once its folder is synced.
    const int folder = ::open(QFile::encodeName(QFileInfo(target_).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)::fsync(folder);
        ::close(folder);
    }
    return true;
}

QString write_file_whole(const QString& path, const QByteArray& bytes, FileSync sync, int* errorNumber)
{
    WholeFileWriter writer(path);
    writer.write(bytes);
    writer.commit(sync);
    if (errorNumber)
        *errorNumber = writer.error_number();
    return writer.error();
}

namespace {

NotSavedMessage& not_saved_source()
{
    static NotSavedMessage source;
    return source;
}

}

void set_not_saved_message(NotSavedMessage message)
{
    not_saved_source() = std::move(message);
}

QString not_saved_message(const QString& path, const QString& reason)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (const NotSavedMessage& source = not_saved_source()) {
        const QString text = source(shownPath, reason);
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("The file %1 was not saved: %2. The previous file is unchanged.").arg(shownPath, reason);
}
