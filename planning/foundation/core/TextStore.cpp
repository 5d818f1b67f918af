#include "TextStore.h"
#include "FailureReason.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>

namespace {

const std::array<const char*, TextStore::list_count> stems = {
    "DE", "GB", "PL", "IT", "RU", "CZ", "FR", "LV", "HU", "SP", "SK", "SI", "NL", "NO", "PO"};

constexpr int number_width = 4;

QString at_line(const QString& path, int line)
{
    return QStringLiteral("%1, line %2").arg(QDir::toNativeSeparators(path)).arg(line);
}

QString read_utf8(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw TextStoreError(QStringLiteral("Text list %1 is missing.").arg(QDir::toNativeSeparators(path)));
    // Without its texts the program has no words of its own: the reason
    // is English, as the rest of this message, not the desktop's language.
    if (!file.open(QIODevice::ReadOnly))
        throw TextStoreError(QStringLiteral("Text list %1 cannot be read: %2")
                                 .arg(QDir::toNativeSeparators(path), file_failure_text(file, errno, false)));
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        throw TextStoreError(QStringLiteral("Text list %1 is not valid UTF-8.").arg(QDir::toNativeSeparators(path)));
    return text;
}

bool is_note(QStringView line)
{
    return line.isEmpty() || line.startsWith(QLatin1Char('#'));
}

// "0042<TAB>text" or "0042", its first tab at `tab` (-1: none): returns the
// row number and leaves the field.
int split_row(QStringView line, qsizetype tab, QStringView& field, bool& ok)
{
    const QStringView number = tab < 0 ? line : line.left(tab);
    field = tab < 0 ? QStringView() : line.mid(tab + 1);
    ok = number.size() == number_width;
    int n = 0;
    for (qsizetype i = 0; ok && i < number.size(); ++i) {
        const char16_t c = number[i].unicode();
        ok = c >= u'0' && c <= u'9';
        n = 10 * n + (c - u'0');
    }
    return ok ? n : -1;
}

}

TextStoreError::TextStoreError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message)
{
}

QString TextStore::list_stem(int list)
{
    if (list < 0 || list >= list_count)
        throw std::out_of_range("text list index out of range");
    return QString::fromLatin1(stems[list]);
}

int TextStore::list_of_stem(const QString& stem)
{
    for (int i = 0; i < list_count; ++i)
        if (stem.compare(QLatin1String(stems[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString TextStore::decode(const QString& field)
{
    return decode(QStringView(field));
}

QString TextStore::decode(QStringView field)
{
    if (field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' ')))
        throw TextStoreError(QStringLiteral("a blank at either end of a text must be written \\s"));
    QString out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c == QLatin1Char('\t'))
            throw TextStoreError(QStringLiteral("a tab in a text must be written \\t"));
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            throw TextStoreError(QStringLiteral("a line break in a text must be written \\r or \\n"));
        if (c != QLatin1Char('\\')) {
            out += c;
            continue;
        }
        const QChar e = i + 1 < field.size() ? field[++i] : QChar();
        if (e == QLatin1Char('t'))
            out += QLatin1Char('\t');
        else if (e == QLatin1Char('s'))
            out += QLatin1Char(' ');
        else if (e == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (e == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (e == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        else
            throw TextStoreError(QStringLiteral("unknown escape \\%1 (use \\t, \\s, \\r, \\n or \\\\)").arg(e));
    }
    return out;
}

QString TextStore::encode(const QString& text)
{
    QString out;
    out.reserve(text.size() + 4);
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool at_end = i == 0 || i == text.size() - 1;
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char(' ') && at_end)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

QStringList TextStore::read_list_file(const QString& path)
{
    // One pass over the characters finds each line's end, its first tab and
    // whether it holds a carriage return or anything decode must look at:
    // most rows are then taken as they stand.
    const QString text = read_utf8(path);
    const char16_t* d = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    QStringList rows;
    rows.reserve(last_text + 1);
    qsizetype start = 0;
    for (int i = 0;; ++i) {
        qsizetype end = start;
        qsizetype tab = -1;
        qsizetype cr = -1;
        bool plain = true;
        for (; end < size; ++end) {
            const char16_t c = d[end];
            if (c > u'\\')   // lower-case letters and all beyond ASCII
                continue;
            if (c == u'\n')
                break;
            if (c == u'\t') {
                if (tab < 0)
                    tab = end;
                else
                    plain = false;
            } else if (c == u'\\') {
                plain = false;
            } else if (c == u'\r' && cr < 0) {
                cr = end;
            }
        }
        qsizetype stop = end;
        if (stop > start && d[stop - 1] == u'\r')
            --stop;
        // A carriage return left inside a line means the file ends its lines
        // with CR alone (or mixes line ends); say so rather than blaming the
        // first text in which the stray character sits.
        if (cr >= 0 && cr < stop)
            throw TextStoreError(QStringLiteral("%1: a line ends with a carriage return alone; lines must end "
                                                "with LF or CR LF.")
                                     .arg(at_line(path, i + 1)));
        const QStringView line(d + start, stop - start);
        if (!is_note(line)) {
            QStringView field;
            bool ok = false;
            const int n = split_row(line, tab < 0 ? -1 : tab - start, field, ok);
            if (!ok)
                throw TextStoreError(QStringLiteral("%1: a row must start with a four-digit number and a tab.")
                                         .arg(at_line(path, i + 1)));
            if (n != rows.size())
                throw TextStoreError(QStringLiteral("%1: row %2 found where row %3 was expected.")
                                         .arg(at_line(path, i + 1))
                                         .arg(n)
                                         .arg(rows.size()));
            const bool blank_end = field.startsWith(QLatin1Char(' ')) || field.endsWith(QLatin1Char(' '));
            if (plain && !blank_end && !field.isEmpty()) {
                rows.append(field.toString());
            } else {
                try {
                    rows.append(decode(field));
                } catch (const TextStoreError& e) {
                    throw TextStoreError(QStringLiteral("%1: %2").arg(at_line(path, i + 1), e.message()));
                }
            }
        }
        if (end >= size)
            break;
        start = end + 1;
    }
    return rows;
}

QStringList TextStore::read_checked_list(const QString& folder, int l)
{
    const QString path = QDir(folder).filePath(list_stem(l) + QLatin1String(".txt"));
    QStringList rows = read_list_file(path);
    if (rows.size() <= last_text)
        throw TextStoreError(QStringLiteral("Text list %1 ends after row %2; it must hold texts 1 to %3.")
                                 .arg(QDir::toNativeSeparators(path))
                                 .arg(rows.size() - 1)
                                 .arg(last_text));
    for (int n = 0; n <= last_text; ++n)
        if (rows[n].isEmpty())
            throw TextStoreError(QStringLiteral("Text list %1: row %2 is empty.")
                                     .arg(QDir::toNativeSeparators(path))
                                     .arg(n));
    return rows;
}

void TextStore::load(const QString& folder)
{
    std::array<QStringList, list_count> lists;
    for (int l = 0; l < list_count; ++l)
        lists[l] = read_checked_list(folder, l);
    lists_ = std::move(lists);
    read_.fill(true);
    folder_ = folder;
    loaded_ = true;
}

void TextStore::open(const QString& folder, std::initializer_list<int> now)
{
    std::array<QStringList, list_count> lists;
    std::array<bool, list_count> read{};
    for (int l : now) {
        lists[l] = read_checked_list(folder, l);   // list_stem refuses an index out of range
        read[l] = true;
    }
    lists_ = std::move(lists);
    read_ = read;
    folder_ = folder;
    loaded_ = true;
}

const QStringList& TextStore::rows(int list) const
{
    if (list < 0 || list >= list_count)
        throw std::out_of_range("text list index out of range");
    if (!read_[list] && loaded_) {
        lists_[list] = read_checked_list(folder_, list);
        read_[list] = true;
    }
    return lists_[list];
}

int TextStore::row_count(int list) const
{
    return rows(list).size();
}

QString TextStore::text(int list, int n) const
{
    const QStringList& r = rows(list);
    if (n < 0 || n >= r.size())
        throw std::out_of_range("text number out of range");
    return r[n];
}
