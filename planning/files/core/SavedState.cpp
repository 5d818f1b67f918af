#include "SavedState.h"

#include <QCryptographicHash>

#include <algorithm>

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

QByteArray construction_digest(construction_file::ConstructionFile file)
{
    using namespace construction_file;
    if (file.elements.empty())
        return QByteArrayLiteral("empty construction");
    for (ElementRecord& r : file.elements)
        for (const int derived : {int(W10) + 20, int(W10) + 24, int(LN), int(ZN)})
            r[derived].clear();
    // The same elements in another order are the same construction: the
    // table's order follows the sort the last command set.
    std::sort(file.elements.begin(), file.elements.end(), [](const ElementRecord& a, const ElementRecord& b) {
        return std::lexicographical_compare(a.values.begin(), a.values.end(), b.values.begin(), b.values.end());
    });
    return lines_digest(write_lines(file));
}

}  // namespace saved_state
