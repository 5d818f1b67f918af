#include "WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString system_reason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

// A link is followed, so the file it names is replaced and the link stays.
QString resolved_target(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty())
            return target;
    }
    return path;
}

// When this program began: a temporary of an earlier save that is older
// than that was left by a writer that died (killed, power cut) and will
// never be renamed.
const QDateTime program_start = QDateTime::currentDateTimeUtc();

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

// Removes what dead writers of this target left beside it.
void remove_stale_temporaries(const QString& target)
{
    const QFileInfo info(target);
    const QString base = info.fileName();
    QDir folder = info.absoluteDir();
    const QStringList names = folder.entryList({base + QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!is_temporary_of(name, base))
            continue;
        const QFileInfo stale(folder.filePath(name));
        if (!stale.isSymLink() && stale.lastModified().toUTC() < program_start)
            (void)::unlink(QFile::encodeName(stale.filePath()).constData());
    }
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
    // Opened with 0666: the user's umask decides, as for any new file.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = target_ + QStringLiteral(".%1.tmp").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                             QLatin1Char('0'));
        fd_ = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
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
    if (error_.isEmpty())
        error_ = system_reason(errorNumber);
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
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        fail(errno);
        return false;
    }
    if (::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0) {
        fail(errno);
        return false;
    }
    temporary_.clear();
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

QString write_file_whole(const QString& path, const QByteArray& bytes, FileSync sync)
{
    WholeFileWriter writer(path);
    writer.write(bytes);
    writer.commit(sync);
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
