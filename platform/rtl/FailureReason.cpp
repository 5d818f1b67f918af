/*
 * Turns a system error number into a FailureReason and that into words, taken from the installed
 * source or, when none is set or it answers with nothing, from the English table. For a file
 * device the number comes first from asking the system about the path, then from the caller's
 * number, then from the device's error kind. The two installed functions live in function-local
 * statics that the setters replace and the text functions read at each call, so a new source takes
 * effect at once.
 */
#include "FailureReason.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <array>
#include <cerrno>

#include <unistd.h>

namespace {

// Built on first use, so it can be set or read while other static objects are still being
// constructed.
std::function<QString(FailureReason)>& texts()
{
    static std::function<QString(FailureReason)> source;
    return source;
}

// Used where no program's texts are set: the checking tools, tests.
QString english(FailureReason reason)
{
    // Indexed by the enum's value, so the order must match FailureReason. The size comes from
    // Count: a surplus entry does not compile, but a missing one leaves a null pointer at the end.
    static const std::array<const char*, std::size_t(FailureReason::Count)> words{{
        "Operating system error %1",
        "The disk is full",
        "The file is too large",
        "The storage location is read-only",
        "No permission for this file or folder",
        "The file or folder does not exist",
        "This is a folder, not a file",
        "Part of the path is not a folder",
        "The name is too long",
        "The file is in use",
        "The disk could not be read or written",
        "Too many files are open",
        "Not enough memory",
        "The file holds no picture that can be read",
    }};
    return QString::fromLatin1(words[std::size_t(reason)]);
}

}  // namespace

FailureReason failure_reason_of(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return FailureReason::DiskFull;
    case EFBIG: return FailureReason::FileTooLarge;
    case EROFS: return FailureReason::ReadOnly;
    case EACCES:
    case EPERM: return FailureReason::NoPermission;
    case ENOENT:
    case ENXIO: return FailureReason::NotFound;
    case EISDIR: return FailureReason::IsFolder;
    case ENOTDIR: return FailureReason::NotFolder;
    case ENAMETOOLONG: return FailureReason::NameTooLong;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return FailureReason::InUse;
    case EIO: return FailureReason::DeviceError;
    case EMFILE:
    case ENFILE: return FailureReason::TooManyFiles;
    case ENOMEM: return FailureReason::OutOfMemory;
    default: return FailureReason::Unknown;
    }
}

QString failure_reason_text(FailureReason reason, int errorNumber)
{
    QString words;
    if (const auto& source = texts())
        words = source(reason);
    if (words.isEmpty())
        words = english(reason);
    // Only the Unknown words have a place for the number.
    return reason == FailureReason::Unknown ? words.arg(errorNumber) : words;
}

QString system_failure_text(int errorNumber)
{
    return failure_reason_text(failure_reason_of(errorNumber), errorNumber);
}

int open_failure_number(const QString& path, bool forWriting)
{
    if (path.isEmpty())
        return ENOENT;
    const QFileInfo info(path);
    if (info.isDir())
        return EISDIR;
    const QByteArray name = QFile::encodeName(path);
    // exists() follows a link and is false for a dangling one; isSymLink() brings that case here
    // too, where access() reports the missing target.
    if (info.exists() || info.isSymLink()) {
        if (::access(name.constData(), forWriting ? W_OK : R_OK) != 0)
            return errno;
        return 0;
    }
    if (!forWriting) {
        // Missing: the file itself, or a folder on its way.
        return ::access(name.constData(), F_OK) != 0 ? errno : ENOENT;
    }
    // A file still to be created needs a folder that can be written to; a missing folder gives its
    // own error number here.
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    if (::access(folder.constData(), W_OK) != 0)
        return errno;
    return 0;
}

QString file_failure_text(const QFileDevice& file, int errorNumber, bool forWriting)
{
    int number = 0;
    if (file.error() == QFileDevice::OpenError && !file.fileName().isEmpty())
        number = open_failure_number(file.fileName(), forWriting);
    // The path can look usable although the open failed; the caller's number then decides.
    if (number == 0)
        number = errorNumber;
    if (number == 0 && file.error() == QFileDevice::ResourceError)
        number = ENOSPC;
    if (number == 0)
        number = EIO;
    return system_failure_text(number);
}

void set_failure_reason_texts(std::function<QString(FailureReason)> source)
{
    texts() = std::move(source);
}

namespace {

NotReadMessage& not_read_source()
{
    static NotReadMessage source;
    return source;
}

}  // namespace

void set_not_read_message(NotReadMessage message)
{
    not_read_source() = std::move(message);
}

QString not_read_message(const QString& path, const QString& reason)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    if (const NotReadMessage& source = not_read_source()) {
        const QString text = source(shownPath, reason);
        if (!text.isEmpty())
            return text;
    }
    // Both values go in with one arg call, so a "%2" inside the path is not replaced by the
    // reason.
    return QStringLiteral("The file %1 cannot be read: %2.").arg(shownPath, reason);
}
