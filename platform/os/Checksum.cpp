/*
 * Checks a file against a published SHA-256 text. The expected digest is looked up first by the
 * file's bare name, and the file is hashed only when there is one. Both digests are in lower case,
 * so a plain string comparison decides, and an empty string carries a failure from either step.
 */
#include "Checksum.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString sha256_of_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

QString published_checksum(const QString& published, const QString& file_name)
{
    // A digest is 256 bits, hence 64 hexadecimal digits. In "<hex> *app.zip" the second group
    // captures "app.zip" without the asterisk; on a bare digest it is empty.
    static const QRegularExpression line_form(QStringLiteral("^([0-9A-Fa-f]{64})(?:\\s+\\*?(.+))?$"));
    const QStringList lines = published.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    QString bare;
    for (const QString& raw : lines) {
        const QRegularExpressionMatch match = line_form.match(raw.trimmed());
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(2).trimmed();
        if (name.isEmpty()) {
            // The first bare digest is only a fallback: a line that names the file wins even when
            // it comes later.
            if (bare.isEmpty())
                bare = match.captured(1);
        } else if (QFileInfo(name).fileName() == file_name) {
            // Folders in the published name do not count, so "dist/app.zip" matches "app.zip".
            return match.captured(1).toLower();
        }
    }
    return bare.toLower();
}

OsResult verify_checksum(const QString& path, const QString& published)
{
    const QString name = QFileInfo(path).fileName();
    const QString expected = published_checksum(published, name);
    if (expected.isEmpty())
        return OsResult::failure(QStringLiteral("No checksum is published for \"%1\"").arg(name));
    const QString actual = sha256_of_file(path);
    if (actual.isEmpty())
        return OsResult::failure(QStringLiteral("Cannot read \"%1\"").arg(path));
    if (actual != expected)
        return OsResult::failure(QStringLiteral("The checksum of \"%1\" does not match the published one").arg(name));
    return OsResult::success();
}
