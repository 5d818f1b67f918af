/*
 * Turns one value into all units of its family and formats the numbers for display. The item
 * texts, the count, the factors and the conversion all come from one table per family, so an item
 * index means the same unit in each of them. Temperature takes its own path, because its scales
 * differ by an offset as well as a factor.
 */
#include "UnitConversion.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <array>

namespace {

struct Unit {
    const char* item;
    double factor;
};

// Factors are the exact decimal numbers: value in the base unit = value × factor.
const std::vector<Unit>& units(UnitFamily family)
{
    static const std::vector<Unit> length{{"mm", 1}, {"cm", 10}, {"dm", 100}, {"m", 1000}, {"km", 1000000}};
    static const std::vector<Unit> area{{"mm^2", 1}, {"cm^2", 100}, {"dm^2", 10000}, {"m^2", 1000000}};
    static const std::vector<Unit> pressure{
        {"N / mm^2", 1}, {"N / cm^2", 0.01}, {"kN / mm^2", 1000}, {"kN / cm^2", 10},
        {"mbar", 0.0001}, {"bar", 0.1}, {"Pa", 0.000001}, {"hPa", 0.0001},
        {"kPa", 0.001}, {"MPa", 1}, {"GPa", 1000}};
    static const std::vector<Unit> spring{{"N / mm", 1}, {"daN / mm", 10}, {"kN / mm", 1000},
                                          {"N / cm", 0.1}, {"daN / cm", 1}, {"kN / cm", 100}};
    // Only the texts and their count are used for conversion; the order must match the cases of
    // convert_temperature.
    static const std::vector<Unit> temperature{{"\u00b0 C", 0}, {"\u00b0 F", 0}, {"\u00b0 K", 0}};
    switch (family) {
    case UnitFamily::Length: return length;
    case UnitFamily::Area: return area;
    case UnitFamily::Pressure: return pressure;
    case UnitFamily::Spring: return spring;
    case UnitFamily::Temperature: break;
    }
    return temperature;
}

// The Celsius–Fahrenheit factor the converter has always used, in both directions.
constexpr double fahrenheit_factor = 0.556;
constexpr double kelvin_offset = 273.15;

// Results stand in item order: 20 °C gives 20, about 67.97 °F (20 / 0.556 + 32) and 293.15 K.
std::vector<double> convert_temperature(int from, double t)
{
    switch (from) {
    case 0: return {t, t / fahrenheit_factor + 32, t + kelvin_offset};
    case 1: return {(t - 32) * fahrenheit_factor, t, (t - 32) * fahrenheit_factor + kelvin_offset};
    default: return {t - kelvin_offset, (t - kelvin_offset) / fahrenheit_factor + 32, t};
    }
}

} // namespace

QStringList unit_items(UnitFamily family, bool input_group)
{
    QStringList items;
    for (const Unit& u : units(family))
        items << QString::fromUtf8(u.item);
    if (family == UnitFamily::Spring && input_group)
        items[1] = QStringLiteral("daN  /mm");
    return items;
}

int unit_count(UnitFamily family)
{
    return int(units(family).size());
}

double unit_factor(UnitFamily family, int i)
{
    const auto& list = units(family);
    return i >= 0 && i < int(list.size()) ? list[size_t(i)].factor : 0.0;
}

std::vector<double> convert_units(UnitFamily family, int from, double value)
{
    // Checked before the temperature branch, since convert_temperature would take any other index
    // for Kelvin.
    if (from < 0 || from >= unit_count(family))
        return {};
    if (family == UnitFamily::Temperature)
        return convert_temperature(from, value);
    const auto& list = units(family);
    std::vector<double> result;
    result.reserve(list.size());
    // Goes through the base unit: 2.5 m to cm is 2.5 × 1000 / 10 = 250. The source unit keeps the
    // value itself, free of rounding.
    for (size_t j = 0; j < list.size(); ++j)
        result.push_back(int(j) == from ? value : value * list[size_t(from)].factor / list[j].factor);
    return result;
}

QString format_converted(double value)
{
    // A positive value this small would lose its digits in the ten decimals of the format below.
    if (value < 1e-10)
        return FloatToStr(value);
    return FormatFloat(QStringLiteral("###,###,###,###,##0.##########"), value);
}

QString converter_empty_text()
{
    return FormatFloat(QStringLiteral("0.00"), 0.0);
}

double converter_input_value(const QString& text)
{
    return text.trimmed().isEmpty() ? 0.0 : parse_number(text);
}

int input_spacer_height(int item)
{
    // Item 0 gives 10, item 3 gives 88.
    return 10 + 26 * item;
}
