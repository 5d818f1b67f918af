#pragma once
// The update notice: the installed version against the one the
// manufacturer's version file offers.
#include <QString>

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int build = 0;
};

// "4.2.123": major digit, point, minor digit, point, build number.
ProgramVersion installed_version(const QString& label);

struct OfferedVersion {
    ProgramVersion version;
    bool known = false;  // the file names a version 3, 4 or 5
    bool blink = false;  // "*" in place of the second "-"
};

// The version file's text: "4-2-123" or "4-2*123", then the date line.
OfferedVersion offered_version(const QString& memo);

bool is_newer(const ProgramVersion& installed, const ProgramVersion& offered);

// "Version 4.2.123 - Datum " followed by the file's date line.
QString notice_text(const QString& memo, const ProgramVersion& offered, const QString& version_word,
                    const QString& date_word);
