// The usage list the planning program keeps per day: any content gives a
// level, a sum and a span that make sense, and a list read without counting
// stays as it is.
#include "FuzzCheck.h"
#include "UsageLevel.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QStringList lines = QString::fromUtf8(fuzz::bytes_of(data, size)).split(QLatin1Char('\n'));
    const qsizetype before = lines.size();
    const QDate today(2026, 12, 15);
    const UsageResult first = compute_usage_level(lines, today, size % 2 == 0);
    fuzz::check(first.level >= 0 && first.sum >= 0 && first.days >= 0, "usage list",
                QStringLiteral("level %1, sum %2, days %3").arg(first.level).arg(first.sum).arg(first.days));
    fuzz::check(lines.size() <= before + 1, "usage list", QStringLiteral("the list grew by more than a line"));
    // Read without counting, the list it leaves stays as it is.
    QStringList again = lines;
    const UsageResult second = compute_usage_level(again, today, false);
    QStringList third = again;
    const UsageResult last = compute_usage_level(third, today, false);
    fuzz::check(third == again && last.level == second.level, "usage list",
                QStringLiteral("level %1 reads back as %2").arg(second.level).arg(last.level));
    return 0;
}
