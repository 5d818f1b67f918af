#pragma once
// Outcome of an operating-system service: success, or the reason it failed
// in words a message box can show.
#include <QString>

// The causes a caller may tell the user in the user's own language; the
// words in `error` are English and name every other cause.
enum class OsFailure { Other, Missing, NoApplication, ReadOnly, DiskFull, NotStarted };

struct OsResult {
    bool ok = true;
    QString error;
    OsFailure cause = OsFailure::Other;
    // The file, folder or address the failure is about, as shown.
    QString subject;
    // The system's error number behind the failure, where one is known.
    int errorNumber = 0;

    explicit operator bool() const { return ok; }
    static OsResult success() { return {}; }
    static OsResult failure(const QString& why) { return {false, why, OsFailure::Other, {}}; }
    static OsResult failure(const QString& why, OsFailure cause, const QString& subject)
    {
        return {false, why, cause, subject};
    }
};
