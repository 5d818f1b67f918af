#pragma once
// The usage level: a per-day list of construction saves, one line per day
// "0248;05;17;0003;" (year digits 2–4 followed by 8, month, day, count),
// from which a level 0 to 5 and more is computed.
#include <QDate>
#include <QString>
#include <QStringList>

struct UsageResult {
    int level = 0;
    int sum = 0;        // saves over the kept lines
    int days = 1;       // span in (30-day-month) days
    QString diagnostic; // "<sum>;<days>;<date of the last line><today>"
};

// The largest count of saves a day's line gives; a larger count in the file
// reads as this one.
inline constexpr int kMaxDailySaves = 9999;

// The list line for a day with the given count text ("1", "0001" ...).
QString usage_line(const QDate& day, const QString& count);
// Computes the level on the list and updates it: in counting mode today's
// count goes up by one; an empty list gets a first line; lines older than a
// year are dropped. Lines that do not follow the format are dropped too.
UsageResult compute_usage_level(QStringList& lines, const QDate& today, bool counting);
