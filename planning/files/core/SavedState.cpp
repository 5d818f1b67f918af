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

QByteArray element_digest(construction_file::ElementRecord record, int length)
{
    using namespace construction_file;
    for (const int derived : {int(W10) + 20, int(W10) + 24, int(LN), int(ZN)})
        record[derived].clear();
    QStringList lines;
    append_element_lines(lines, record, length);
    return lines_digest(lines);
}

QByteArray construction_digest(const construction_file::ConstructionFile& header, std::vector<QByteArray> elements)
{
    if (elements.empty())
        return QByteArrayLiteral("empty construction");
    // The same elements in another order are the same construction.
    std::sort(elements.begin(), elements.end());
    construction_file::ConstructionFile bare;
    const construction_file::ConstructionFile* h = &header;
    if (!header.elements.empty()) {
        bare = header;
        bare.elements.clear();
        h = &bare;
    }
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(lines_digest(construction_file::write_lines(*h)));
    for (const QByteArray& e : elements)
        hash.addData(e);
    return hash.result();
}

QByteArray construction_digest(const construction_file::ConstructionFile& file)
{
    const int length = construction_file::record_length(file.tag);
    std::vector<QByteArray> elements;
    elements.reserve(file.elements.size());
    for (const construction_file::ElementRecord& r : file.elements)
        elements.push_back(element_digest(r, length));
    return construction_digest(file, std::move(elements));
}

}  // namespace saved_state
