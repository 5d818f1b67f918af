#pragma once
// One running instance per user: a lock file in the user's runtime folder,
// held for the whole run. A lock left behind by a crashed or killed process
// is recognised by its dead process and taken over.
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

    // True when this object holds the lock now (also when it held it already).
    bool acquire();
    void release();
    bool held() const;
    QString lock_path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};
