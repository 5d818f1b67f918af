#pragma once
// Why a file or folder could not be used, in the words of the interface
// language. The system's own messages (strerror, a file device's error
// string) follow the desktop's language, which need not be the program's;
// every failure is therefore first turned into one of these reasons, and
// each program supplies the words for them from its own texts. Without
// them (the checking tools, a test) the words are English.
#include <QString>

#include <functional>

class QFileDevice;

enum class FailureReason {
    Unknown,        // none of the below; shown with the system's error number
    DiskFull,       // no space left, quota exhausted
    FileTooLarge,   // larger than the file system or the process may write
    ReadOnly,       // a read-only file system
    NoPermission,   // the user may not read or write it
    NotFound,       // the file or a folder on its path does not exist
    IsFolder,       // a folder stands where a file was meant
    NotFolder,      // a file stands where a folder of the path was meant
    NameTooLong,
    InUse,          // busy: held by another program or the system
    DeviceError,    // the disk could not be read or written
    TooManyFiles,   // too many files open
    OutOfMemory,
    NoPicture,      // the file holds no picture that can be decoded
    Count
};

// The reason behind a system error number (errno).
FailureReason failure_reason_of(int errorNumber);

// The reason's words in the interface language. `errorNumber` is shown
// for an Unknown reason only.
QString failure_reason_text(FailureReason reason, int errorNumber = 0);

// failure_reason_text(failure_reason_of(errorNumber), errorNumber).
QString system_failure_text(int errorNumber);

// Why `path` cannot be opened for reading (or writing): asks the system
// about the file itself, since a file device keeps only the system's
// words. Gives 0 when the file looks usable (the failure lies elsewhere).
int open_failure_number(const QString& path, bool forWriting);

// The words for a failure of `file` (opened on a path): an open failure is
// found on the path, a read or write failure by the device's error kind
// and the error number it left.
QString file_failure_text(const QFileDevice& file, int errorNumber, bool forWriting);

// Each program sets the words from its text store at start; an empty
// answer keeps the English words.
void set_failure_reason_texts(std::function<QString(FailureReason)> texts);

// The message of a file that cannot be read: the file and the reason. Set
// by each program from its texts; English until then.
using NotReadMessage = std::function<QString(const QString& path, const QString& reason)>;
void set_not_read_message(NotReadMessage message);
QString not_read_message(const QString& path, const QString& reason);
