#include "UsageLevel.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

struct UsageDay {
    int year = 0, month = 0, day = 0, count = 0;
    int number() const { return year * 10000 + month * 100 + day; }
};

bool parse_line(const QString& line, UsageDay& d)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{3})\\d;(\\d{2});(\\d{2});(\\d+);"));
    const auto m = form.match(line);
    if (!m.hasMatch())
        return false;
    d.year = QStringLiteral("2").append(m.captured(1)).toInt();
    d.month = m.captured(2).toInt();
    d.day = m.captured(3).toInt();
    // A day that is no date (month 52) would make the span negative and the
    // level as high as a day's count: the line is damaged.
    if (!QDate(d.year, d.month, d.day).isValid())
        return false;
    // The list is a file the user can edit: a day's count is bounded, so that
    // raising it and summing a year of days stay far from overflowing.
    bool ok = false;
    const qulonglong count = m.captured(4).toULongLong(&ok);
    d.count = !ok || count > kMaxDailySaves ? kMaxDailySaves : int(count);
    return true;
}

int date_number(const QDate& d)
{
    return d.year() * 10000 + d.month() * 100 + d.day();
}

QString iso_of(const UsageDay& d)
{
    return QStringLiteral("%1-%2-%3").arg(d.year).arg(d.month, 2, 10, QLatin1Char('0')).arg(d.day, 2, 10, QLatin1Char('0'));
}

} // namespace

QString usage_line(const QDate& day, const QString& count)
{
    return QStringLiteral("%1;%2;%3;%4;")
        .arg(QString::number(day.year()).mid(1, 3) + QLatin1Char('8'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(count);
}

UsageResult compute_usage_level(QStringList& lines, const QDate& today, bool counting)
{
    // A damaged line would otherwise stop every repaint of the pictogram.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const QString& l) { UsageDay d; return !parse_line(l, d); }),
                lines.end());
    QString lastDate;
    if (counting && !lines.isEmpty()) {
        UsageDay last;
        parse_line(lines.last(), last);
        lastDate = iso_of(last);
        if (last.number() == date_number(today)) {
            // Today's line is replaced by one with the raised count, also when
            // it is the only line, so that no save is counted twice.
            lines.last() = lines.last().left(11) +
                           QStringLiteral("%1;").arg(std::min(last.count + 1, kMaxDailySaves), 4, 10, QLatin1Char('0'));
        } else {
            lines.append(usage_line(today, QStringLiteral("0001")));
        }
    }
    if (lines.isEmpty())
        lines.append(usage_line(today, QStringLiteral("1")));

    const int limit = date_number(today) - 10000;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [limit](const QString& l) { UsageDay d; parse_line(l, d); return d.number() < limit; }),
                lines.end());

    UsageResult r;
    qint64 sum = 0;
    for (const QString& l : lines) {
        UsageDay d;
        parse_line(l, d);
        sum += d.count;
    }
    r.sum = int(std::min<qint64>(sum, std::numeric_limits<int>::max()));
    if (!lines.isEmpty()) {
        UsageDay first;
        parse_line(lines.first(), first);
        const int MT = today.month(), DT = today.day();
        if (first.month < MT)
            r.days = (MT - first.month) * 30 + (DT - first.day);
        else if (first.month > MT)
            r.days = (12 - first.month + MT) * 30 + (DT - first.day);
        else
            r.days = first.year < today.year() ? 360 : std::max(DT - first.day, 1);
    }
    r.diagnostic = QStringLiteral("%1;%2;%3%4").arg(r.sum).arg(r.days).arg(lastDate, today.toString(QStringLiteral("yyyy-MM-dd")));
    r.level = (r.sum / std::max(r.days, 2)) / 2;
    return r;
}
