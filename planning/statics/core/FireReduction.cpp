#include "FireReduction.h"

#include "NumberRoutines.h"

#include <cmath>

double steel_strength_factor(double T)
{
    if (T < 80)
        return 1.0;
    if (T <= 200)
        return 0.673;
    if (T <= 250)
        return 0.673 - (T - 200) * 0.043 / 50;
    if (T <= 300)
        return 0.63 - (T - 250) * 0.05 / 50;
    if (T <= 350)
        return 0.58 - (T - 300) * 0.08 / 50;
    if (T <= 400)
        return 0.5 - (T - 350) * 0.06 / 50;
    if (T <= 450)
        return 0.44 - (T - 400) * 0.05 / 50;
    if (T <= 500)
        return 0.39 - (T - 450) * 0.04 / 50;
    if (T <= 600)
        return 0.35 - (T - 500) * 0.1 / 100;
    return 1.0;
}

double fire_duration_value(int fire_item_index, const QString& fire_button_caption)
{
    if (fire_item_index < 3)
        return parse_number(fire_button_caption);
    return -1.0;
}

double standard_fire_temperature(double minutes)
{
    return 20.0 + 345.0 * std::log10(8.0 * minutes + 1.0);
}

double bracket_design_temperature(int fire_item_index, const QString& fire_button_caption)
{
    QString duration = QStringLiteral("90");
    bool temperature_given = false;
    switch (fire_item_index) {
    case 0:
    case 1:
    case 2:
        temperature_given = true;
        break;
    case 3:
        duration = QStringLiteral("30");
        break;
    case 4:
        duration = QStringLiteral("60");
        break;
    case 5:
        duration = QStringLiteral("90");
        break;
    case 6:
        duration = QStringLiteral("120");
        break;
    default:
        break;
    }
    double theta = standard_fire_temperature(parse_number(duration));
    if (theta > 1200)
        theta = 1200;
    if (theta < 20)
        theta = 20;
    if (temperature_given)
        theta = parse_number(fire_button_caption);
    return theta;
}

double interpolate_ky(const std::vector<ReductionRow>& table, double theta)
{
    const int n = int(table.size());
    double ky = 0.0;
    int cursor = 0;
    for (int i = 0; i < n;) {
        const ReductionRow& first = table[size_t(cursor)];
        ky = first.ky;
        if (cursor < n - 1)
            ++cursor;
        const ReductionRow& second = table[size_t(cursor)];
        if (first.temperature <= theta && theta < second.temperature) {
            ky = first.ky - (first.ky - second.ky) * (theta - first.temperature) / 100.0;
            break;
        }
        ++i;
    }
    return ky;
}
