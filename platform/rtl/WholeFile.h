#pragma once
// Writing a file whole. The bytes go to a new file beside the target; only
// when every byte is written, flushed and synced does that file replace the
// target in one rename (through a chain of links, the file the last link
// names). Any failure leaves the old file as it was, removes
// the new one and gives the reason in the interface language (FailureReason.h:
// "The disk is full"), so a full disk never cuts a saved file.
#include <QByteArray>
#include <QString>

#include <functional>

// Whether a committed file must survive a power cut. A scratch file (a
// picture written only to be read back by the next step, and rewritten
// before every use) is still replaced whole, but not waited for on the disk.
enum class FileSync { Durable, Scratch };

class WholeFileWriter {
public:
    explicit WholeFileWriter(const QString& path);
    // A writer that was not committed removes what it wrote.
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // False once anything failed; error() then says why.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // Syncs (unless a scratch file), closes and renames over the target.
    bool commit(FileSync sync = FileSync::Durable);
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    // The system's error number of the failure; 0 while ok().
    int error_number() const { return errorNumber_; }

private:
    void fail(int errorNumber);
    void discard();

    QString target_;
    QString temporary_;
    int fd_ = -1;
    QString error_;
    int errorNumber_ = 0;
};

// Removes the temporaries that killed saves of `path` left beside the file
// it names (through links); a temporary that a running save holds stays.
// Every save does it once its file is whole; an open of a file should too.
void remove_stale_temporaries(const QString& path);

// The whole bytes to path: the empty text on success, else the reason (and
// its error number in *errorNumber, when asked).
QString write_file_whole(const QString& path, const QByteArray& bytes, FileSync sync = FileSync::Durable,
                         int* errorNumber = nullptr);

// The message of a failed save: the file, the reason, and that the file as it
// was stays. Each program sets it from its own texts, so the message reads in
// the interface language; until then (or where its text is missing) it is
// English.
using NotSavedMessage = std::function<QString(const QString& path, const QString& reason)>;
void set_not_saved_message(NotSavedMessage message);
QString not_saved_message(const QString& path, const QString& reason);
