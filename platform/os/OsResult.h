#pragma once
// Outcome of an operating-system service: success, or the reason it failed
// in words a message box can show.
#include <QString>

struct OsResult {
    bool ok = true;
    QString error;

    explicit operator bool() const { return ok; }
    static OsResult success() { return {}; }
    static OsResult failure(const QString& why) { return {false, why}; }
};
