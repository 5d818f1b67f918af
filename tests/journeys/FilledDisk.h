#pragma once
// A disk filled to its last byte while the object lives, as a user's disk
// fills: a journey that runs on a small disk of its own (see
// Installation::on_own_disk) fills it before the step that writes; free()
// gives the room back, as deleting a file from outside the program does.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <vector>

namespace journey {

class FilledDisk {
public:
    explicit FilledDisk(const QString& folder)
        : folder_(QFile::encodeName(folder)), filler_(QFile::encodeName(folder + QStringLiteral("/.filler")))
    {
        // Only a small disk of the journey's own is ever filled, never the
        // machine's (a folder that is not on it would fill that).
        struct statvfs st {};
        if (::statvfs(folder_.constData(), &st) != 0 || double(st.f_blocks) * double(st.f_frsize) > kLargestFilled)
            return;
        const int fd = ::open(filler_.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return;
        // Smaller and smaller pieces until not one byte more is taken.
        const std::vector<char> block(1 << 20, 'x');
        for (size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == ssize_t(size)) {
            }
        ::close(fd);
    }
    ~FilledDisk() { free(); }
    FilledDisk(const FilledDisk&) = delete;
    FilledDisk& operator=(const FilledDisk&) = delete;

    // Whether the disk has no room left for a single block.
    bool full() const
    {
        struct statvfs st {};
        return ::statvfs(folder_.constData(), &st) == 0 && st.f_bavail == 0;
    }
    void free() { ::unlink(filler_.constData()); }

private:
    static constexpr double kLargestFilled = 256.0 * 1024 * 1024;
    QByteArray folder_;
    QByteArray filler_;
};

}  // namespace journey
