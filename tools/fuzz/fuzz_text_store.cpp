// A list file of the text store: any bytes are read or refused (with the
// store's own error) without a crash, and the rows of a list the reader
// accepts are written in the file's form and read back unchanged.
#include "FuzzCheck.h"
#include "TextStore.h"

#include <QDir>
#include <QFile>

#include <cstdint>
#include <unistd.h>

namespace {

QString scratch_path()
{
    static const QString path = QDir::temp().filePath(QStringLiteral("pontix_fuzz_texts_%1.txt").arg(::getpid()));
    return path;
}

bool write_scratch(const QByteArray& bytes)
{
    QFile f(scratch_path());
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!write_scratch(fuzz::bytes_of(data, size)))
        return 0;
    QStringList rows;
    try {
        rows = TextStore::read_list_file(scratch_path());
    } catch (const TextStoreError&) {
        return 0;
    }
    QByteArray written;
    for (int i = 0; i < rows.size(); ++i) {
        QString line = QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
        if (!rows[i].isEmpty())
            line += QLatin1Char('\t') + TextStore::encode(rows[i]);
        written += line.toUtf8() + "\r\n";
    }
    fuzz::check(write_scratch(written), "text store", QStringLiteral("the scratch file cannot be written"));
    QStringList again;
    try {
        again = TextStore::read_list_file(scratch_path());
    } catch (const TextStoreError& e) {
        fuzz::fail("text store", QStringLiteral("the written list is refused: ") + e.message());
    }
    fuzz::check(again == rows, "text store", QStringLiteral("the written list reads as other rows"));
    return 0;
}
