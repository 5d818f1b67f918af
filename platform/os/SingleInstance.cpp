#include "SingleInstance.h"
#include "Folders.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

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
    QDir().mkpath(QFileInfo(path_).absolutePath());
    auto lock = std::make_unique<QLockFile>(path_);
    // Held for the whole run: never stale by age, only by a dead owner.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    lock_ = std::move(lock);
    return true;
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
