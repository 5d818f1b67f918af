#include "Classes.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

void check_index(int i, int count)
{
    if (i < 0 || i >= count)
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(i));
}

// Bytes 0x80..0x9F of the Windows Western code page; the rest is Latin-1.
const char16_t cp1252_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

QString decode_cp1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += (b >= 0x80 && b < 0xA0) ? QChar(cp1252_high[b - 0x80]) : QChar(b);
    }
    return text;
}

// Byte-order mark first; without one, UTF-8 when the bytes are valid UTF-8,
// else the Windows code page older files were written in.
QString decode_text_file(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return decoder(bytes.mid(2));
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? decode_cp1252(bytes) : text;
}

QStringList split_lines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // A final line break ends the last line; it does not open an empty one.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QString TStrings::Strings(int i) const
{
    check_index(i, Count());
    return lines_.at(i);
}

void TStrings::setStrings(int i, const QString& s)
{
    check_index(i, Count());
    lines_[i] = s;
    replaced(i);
}

int TStrings::Add(const QString& s)
{
    lines_.append(s);
    return appended();
}

void TStrings::Insert(int i, const QString& s)
{
    if (i != Count())
        check_index(i, Count());
    lines_.insert(i, s);
    changed();
}

void TStrings::Delete(int i)
{
    check_index(i, Count());
    lines_.removeAt(i);
    changed();
}

void TStrings::Clear()
{
    if (lines_.isEmpty())
        return;
    lines_.clear();
    changed();
}

int TStrings::IndexOf(const QString& s) const
{
    for (int i = 0; i < Count(); ++i)
        if (lines_.at(i).compare(s, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TStrings::Text() const
{
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return text;
}

void TStrings::setText(const QString& text)
{
    lines_ = split_lines(text);
    changed();
}

void TStrings::Assign(const TStrings& other)
{
    if (&other == this)
        return;
    lines_ = other.lines_;
    changed();
}

void TStrings::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString()));
    lines_ = split_lines(decode_text_file(bytes));
    changed();
}

// Written to a temporary file beside the target and renamed over it at the
// end, so a failed write never leaves half a file behind.
void TStrings::SaveToFile(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    QByteArray bytes("\xEF\xBB\xBF");
    bytes += Text().toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

int CompareByLocale(const QString& a, const QString& b)
{
    // One collator per locale: making one for every comparison is slow.
    static QCollator collator;
    static QString localeName;
    if (localeName.isEmpty() || localeName != QLocale().name()) {
        localeName = QLocale().name();
        collator = QCollator(QLocale());
        collator.setCaseSensitivity(Qt::CaseInsensitive);
    }
    return collator.compare(a, b);
}

void SortByLocale(QStringList& items)
{
    std::stable_sort(items.begin(), items.end(),
                     [](const QString& a, const QString& b) { return CompareByLocale(a, b) < 0; });
}
