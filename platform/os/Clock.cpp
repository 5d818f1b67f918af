/*
 * Reads the time from one replaceable clock in a function-local static; the date and its text
 * derive from it, so replacing the clock moves all three together.
 */
#include "Clock.h"

namespace {

ClockFunction& clock_function()
{
    static ClockFunction clock;
    return clock;
}

}

QDateTime current_date_time()
{
    const ClockFunction& clock = clock_function();
    return clock ? clock() : QDateTime::currentDateTime();
}

QDate current_date()
{
    return current_date_time().date();
}

QString today_iso()
{
    return current_date().toString(QStringLiteral("yyyy-MM-dd"));
}

void set_clock(ClockFunction clock)
{
    clock_function() = std::move(clock);
}
