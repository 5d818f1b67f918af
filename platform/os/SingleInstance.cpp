#include "SingleInstance.h"
#include "FailureReason.h"
#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Whether the process a lock file names still runs: on this machine, alive,
// and (where the lock names its program) that program. A lock of another
// machine is taken as held.
bool holder_runs(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host, program;
    if (!lock.getLockInfo(&pid, &host, &program))
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    if (program.isEmpty())
        return true;
    QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    running.remove(QStringLiteral(" (deleted)"));
    return running.isEmpty() || QFileInfo(running).fileName() == program;
}

// Why nothing can be written in `folder` (or, while it does not exist, in
// the nearest folder above it that does): a full disk, or anything else.
// A probe of one byte tells, as the lock's own write failed: a full disk
// may still take an empty file.
SingleInstance::Refusal folder_refusal(const QString& folder)
{
    QString existing = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(existing).isDir() && !QDir(existing).isRoot())
        existing = QFileInfo(existing).absolutePath();
    const QByteArray probe = QFile::encodeName(existing + QStringLiteral("/.pontix_probe_%1").arg(::getpid()));
    int error = 0;
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno;
    } else {
        if (::write(fd, "x", 1) != 1 || ::fsync(fd) != 0)
            error = errno;
        ::close(fd);
        ::unlink(probe.constData());
    }
    const FailureReason reason = failure_reason_of(error);
    // A file larger than may be written fails alike: no byte more fits.
    return reason == FailureReason::DiskFull || reason == FailureReason::FileTooLarge
               ? SingleInstance::Refusal::DiskFull
               : SingleInstance::Refusal::FolderNotWritable;
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, const QString& folder)
    : path_(join_path(folder.isEmpty() ? runtime_folder() : folder, name + QStringLiteral(".lock")))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::acquire()
{
    if (held())
        return true;
    refusal_ = Refusal::None;
    if (!QDir().mkpath(folder())) {
        refusal_ = folder_refusal(folder());
        return false;
    }
    auto lock = std::make_unique<QLockFile>(path_);
    // Held for the whole run: never stale by age, only by a dead owner.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // A lock of a dead process stays only where it cannot be removed.
        const bool other = lock->error() == QLockFile::LockFailedError && holder_runs(*lock);
        refusal_ = other ? Refusal::AnotherCopy : folder_refusal(folder());
        return false;
    }
    lock_ = std::move(lock);
    return true;
}

QString SingleInstance::folder() const
{
    return QFileInfo(path_).absolutePath();
}

void SingleInstance::release()
{
    if (lock_)
        lock_->unlock();
    lock_.reset();
}

bool SingleInstance::held() const
{
    return lock_ && lock_->isLocked();
}
