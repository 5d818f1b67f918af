#pragma once
// One running instance per user: a lock file in the user's runtime folder,
// held for the whole run. A lock left behind by a crashed or killed process
// is recognised by its dead process and taken over. Another copy is taken
// to run only while the process the lock names is alive; a lock that
// cannot be made or taken over otherwise is the folder's fault: its disk
// full, or the folder not writable (read-only, no permission), which
// refusal() tells apart.
#include <QString>

#include <memory>

class QLockFile;

class SingleInstance {
public:
    static QString default_name() { return QStringLiteral("Qxr_Pontix_Qxr"); }

    // folder empty: the user's runtime folder.
    explicit SingleInstance(const QString& name = default_name(), const QString& folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    enum class Refusal { None, AnotherCopy, FolderNotWritable, DiskFull };

    // True when this object holds the lock now (also when it held it already).
    bool acquire();
    // Why the last acquire() failed; None after a success.
    Refusal refusal() const { return refusal_; }
    QString folder() const;
    void release();
    bool held() const;
    QString lock_path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    Refusal refusal_ = Refusal::None;
};
