#include "SingleInstance.h"
#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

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
        refusal_ = Refusal::FolderNotWritable;
        return false;
    }
    auto lock = std::make_unique<QLockFile>(path_);
    // Held for the whole run: never stale by age, only by a dead owner.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // A lock of a dead process stays only where it cannot be removed.
        const bool other = lock->error() == QLockFile::LockFailedError && holder_runs(*lock);
        refusal_ = other ? Refusal::AnotherCopy : Refusal::FolderNotWritable;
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
