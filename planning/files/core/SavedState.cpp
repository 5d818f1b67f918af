#include "SavedState.h"

#include <QCryptographicHash>

namespace saved_state {

QByteArray lines_digest(const QStringList& lines)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const char16_t breakChar = u'\n';
    for (const QString& line : lines) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(line.constData()), line.size() * qsizetype(sizeof(QChar))));
        // A line break of its own between lines: "ab","c" differs from "a","bc".
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&breakChar), qsizetype(sizeof breakChar)));
    }
    // The number of lines too: a trailing empty line is a line.
    const qint64 count = lines.size();
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(&count), qsizetype(sizeof count)));
    return hash.result();
}

QByteArray construction_digest(const QStringList& lines, bool withoutElements)
{
    if (withoutElements)
        return QByteArrayLiteral("empty construction");
    return lines_digest(lines);
}

}  // namespace saved_state
