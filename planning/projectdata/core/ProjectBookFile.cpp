#include "ProjectBookFile.h"

#include "MessageText.h"
#include "TextLookup.h"

#include <QRegularExpression>

namespace project_book {

namespace {

constexpr int single_line_values = 3;   // Kundennummer, Projekt, Baugruppe

const QRegularExpression& escaped_pattern()
{
    // Lines that would read as a tag, and lines that already look escaped.
    static const QRegularExpression re(QStringLiteral("^\\\\*;;"));
    return re;
}

QString escape_line(const QString& line)
{
    return escaped_pattern().match(line).hasMatch() ? QLatin1Char('\\') + line : line;
}

QString unescape_line(const QString& line)
{
    static const QRegularExpression re(QStringLiteral("^\\\\+;;"));
    return re.match(line).hasMatch() ? line.mid(1) : line;
}

// Reads the file's lines with the position p of the reader; a line past the
// end reads as empty text.
class LineReader {
public:
    explicit LineReader(const QStringList& lines) : lines_(lines) {}
    QString at(int p) const { return p >= 0 && p < lines_.size() ? lines_[p] : QString(); }
    int size() const { return int(lines_.size()); }

private:
    const QStringList& lines_;
};

struct Parse {
    bool ok = false;
    QString error;
    int line = 0;
    int count = 0;
};

// A line of the file as a message quotes it: its start only.
QString quoted(const QString& text)
{
    return message_excerpt(text);
}

// Line 0: the number of entries, plain decimal digits.
Parse read_count(const LineReader& in)
{
    Parse result;
    result.line = 1;
    if (in.size() == 0) {
        result.error = lookup_text(1490);
        return result;
    }
    const QString text = in.at(0).trimmed();
    bool digits = !text.isEmpty();
    for (const QChar c : text)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool fits = false;
    const int count = digits ? text.toInt(&fits) : 0;
    if (!digits || !fits) {
        result.error = lookup_text(1491).arg(quoted(in.at(0)));
        return result;
    }
    result.count = count;
    result.line = 0;
    result.ok = true;
    return result;
}

// A multi-line value at p: its tag line and the continuation lines up to the
// line that starts with one of the end tags (or the end of the file).
void read_multi_line(const LineReader& in, int& p, const QString& tag, const QStringList& endTags,
                     QString& value)
{
    const QString first = in.at(p);
    if (!first.startsWith(tag))
        return;   // missing value: stays empty, p does not move
    QStringList collected{first.mid(tag.size())};
    int q = p + 1;
    for (; q < in.size(); ++q) {
        const QString line = in.at(q);
        bool ends = false;
        for (const QString& t : endTags)
            ends = ends || line.startsWith(t);
        if (ends)
            break;
        collected << unescape_line(line);
    }
    p = q;
    value = join_lines(collected);
}

ReadResult refused(const QString& error, int line)
{
    ReadResult result;
    result.error = error;
    result.line = line;
    return result;
}

// The import: a file that is not whole is refused, naming its first line
// that is out of place (lines counted from 1, as an editor shows them).
ReadResult read_whole_file(const QStringList& lines)
{
    const LineReader in(lines);
    const Parse count = read_count(in);
    if (!count.ok)
        return refused(count.error, count.line);
    const auto& tag = tags();
    ReadResult result;
    int p = 1;
    for (int n = 0; n < count.count; ++n) {
        ProjectBookEntry entry;
        for (int i = 0; i < value_count; ++i) {
            if (p >= in.size())
                return refused(lookup_text(1492)
                                   .arg(p + 1)
                                   .arg(n + 1)
                                   .arg(count.count)
                                   .arg(quoted(tag[i])),
                               p + 1);
            if (!in.at(p).startsWith(tag[i]))
                return refused(lookup_text(1493)
                                   .arg(p + 1)
                                   .arg(quoted(tag[i]))
                                   .arg(n + 1)
                                   .arg(count.count)
                                   .arg(quoted(in.at(p))),
                               p + 1);
            if (i < single_line_values) {
                entry.values[i] = in.at(p).mid(tag[i].size());
                ++p;
            } else {
                read_multi_line(in, p, tag[i], {i + 1 < value_count ? tag[i + 1] : tag[0]}, entry.values[i]);
            }
        }
        result.entries.push_back(entry);
    }
    for (; p < in.size(); ++p)
        if (!in.at(p).trimmed().isEmpty())
            return refused(lookup_text(1494)
                               .arg(p + 1)
                               .arg(count.count)
                               .arg(quoted(in.at(p))),
                           p + 1);
    result.ok = true;
    return result;
}

// The automatic restore from the backup: entries without a project-number
// line are still read, missing values stay empty.
ReadResult read_tolerant(const QStringList& lines)
{
    ReadResult result;
    const LineReader in(lines);
    const Parse count = read_count(in);
    if (!count.ok)
        return refused(count.error, count.line);
    const auto& tag = tags();
    int p = 1;
    for (int n = 0; n < count.count; ++n) {
        if (p >= in.size())
            return refused(lookup_text(1495)
                               .arg(p + 1)
                               .arg(n + 1)
                               .arg(count.count),
                           p + 1);
        ProjectBookEntry entry;
        auto& v = entry.values;
        const QString k = in.at(p);
        v[0] = k.startsWith(tag[0]) && k.size() > 4 ? k.mid(4) : QString();
        if (k.startsWith(tag[0]))
            ++p;
        if (in.at(p).startsWith(tag[1]))
            v[1] = in.at(p).mid(4);
        if (in.at(p + 1).startsWith(tag[2]))
            v[2] = in.at(p + 1).mid(4);
        p += 2;
        for (int i = single_line_values; i < value_count; ++i) {
            QStringList ends{i + 1 < value_count ? tag[i + 1] : tag[0]};
            if (i + 1 == value_count)
                ends << tag[1];
            read_multi_line(in, p, tag[i], ends, v[i]);
        }
        result.entries.push_back(entry);
    }
    result.ok = true;
    return result;
}
}

const std::array<QString, value_count>& column_names()
{
    static const std::array<QString, value_count> names{
        QStringLiteral("Kundennummer"), QStringLiteral("Projekt"),     QStringLiteral("Baugruppe"),
        QStringLiteral("Firma"),        QStringLiteral("Auftrag"),     QStringLiteral("Erstellt"),
        QStringLiteral("Bemerkungen"),  QStringLiteral("Aktennotiz"), QStringLiteral("Anmerkungen")};
    return names;
}

const std::array<QString, value_count>& tags()
{
    static const std::array<QString, value_count> t{
        QStringLiteral(";;K;"), QStringLiteral(";;A;"), QStringLiteral(";;B;"),
        QStringLiteral(";;C;"), QStringLiteral(";;D;"), QStringLiteral(";;E;"),
        QStringLiteral(";;F;"), QStringLiteral(";;G;"), QStringLiteral(";;H;")};
    return t;
}

QString sorted_statement()
{
    return QStringLiteral("select * from projektbuch order by Kundennummer, Projekt, Baugruppe");
}

QString join_lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

QStringList split_lines(const QString& value)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return value.split(breaks);
}

QStringList write_file(const std::vector<ProjectBookEntry>& entries)
{
    QStringList out;
    out << QString::number(entries.size());
    const auto& tag = tags();
    for (const ProjectBookEntry& entry : entries) {
        for (int i = 0; i < value_count; ++i) {
            const QStringList lines = split_lines(entry.values[i]);
            if (i < single_line_values) {
                // The reader takes these as one line each; a stray line break
                // must not shift the entries that follow.
                out << tag[i] + lines.join(QLatin1Char(' '));
                continue;
            }
            out << tag[i] + lines.first();
            for (int k = 1; k < lines.size(); ++k)
                out << escape_line(lines[k]);
        }
    }
    return out;
}

ReadResult read_file(const QStringList& lines)
{
    return read_whole_file(lines);
}

ReadResult read_backup(const QStringList& lines)
{
    return read_tolerant(lines);
}

}
