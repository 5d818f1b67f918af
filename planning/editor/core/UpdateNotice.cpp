#include "UpdateNotice.h"

#include <QStringList>

namespace {
int number_at(const QString& text, int from, int count = -1)
{
    return text.mid(from, count).trimmed().toInt();
}
}  // namespace

ProgramVersion installed_version(const QString& label)
{
    return {number_at(label, 0, 1), number_at(label, 2, 1), number_at(label, 4)};
}

OfferedVersion offered_version(const QString& memo)
{
    QString v = memo.left(7);
    if (v.isEmpty() || v == QLatin1String("000"))
        v = QStringLiteral("0-0-000");
    OfferedVersion o;
    o.blink = v.size() > 3 && v[3] == QLatin1Char('*');
    if (v.startsWith(QLatin1String("3-")) || v.startsWith(QLatin1String("4-")) || v.startsWith(QLatin1String("5-"))) {
        o.version = {number_at(v, 0, 1), number_at(v, 2, 1), number_at(v, 4, 3)};
        o.known = true;
    }
    return o;
}

bool is_newer(const ProgramVersion& i, const ProgramVersion& o)
{
    if (i.major < o.major && i.major >= 4)
        return true;
    if (i.major == o.major && i.minor < o.minor && i.minor >= 0)
        return true;
    return i.major == o.major && i.minor == o.minor && i.build < o.build;
}

QString notice_text(const QString& memo, const ProgramVersion& o, const QString& version_word,
                    const QString& date_word)
{
    QString t = version_word + QLatin1Char(' ') + QString::number(o.major) + QLatin1Char('.') +
                QString::number(o.minor) + QLatin1Char('.') + QString::number(o.build) + QStringLiteral(" - ") +
                date_word + QLatin1Char(' ');
    // The file's second line is its release date; text from the server is
    // shown only up to the length of the notice so far.
    const QStringList lines = memo.split(QLatin1Char('\n'));
    if (lines.size() > 1)
        t += lines[1].trimmed().left(t.size());
    return t;
}
