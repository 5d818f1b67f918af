#pragma once
// The current date and time, from a clock that tests can replace.
#include <QDateTime>

#include <functional>

using ClockFunction = std::function<QDateTime()>;

QDateTime current_date_time();
QDate current_date();
// Today as "yyyy-mm-dd".
QString today_iso();
// Installs a clock; an empty function restores the system clock.
void set_clock(ClockFunction clock);
