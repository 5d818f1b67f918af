/*
 * Works out figures, catalogue matches and warnings for the system-data page from the values
 * passed in, keeping no state between calls. The weight takes two steps: the scaled value from the
 * first function is the input of the second. The cover alarm ends in the same rule that refuses
 * the PDF, so a refused proof cannot show a clean cover.
 */
#include "SystemDataValues.h"

#include "PointLoad.h"
#include "SysUtils.h"

double system_data_scaled_weight(double g, double x1, double x2)
{
    // A weight of 0.5 from 0 to 2000 mm becomes 0.5 * 100 / 2 = 25, printed per metre as 25.484.
    // The test also keeps a zero length out of the division.
    if (x2 - x1 > 0)
        return g * 100.0 / ((x2 - x1) / 1000.0);
    return g;
}

QString system_data_weight_per_metre(double scaledWeight)
{
    return FormatFloat(QStringLiteral("0.000"), scaledWeight * 10.0 / 9.81);
}

QString system_data_designation(const QString& railLine)
{
    const qsizetype blank = railLine.indexOf(QLatin1Char(' '));
    return blank < 0 ? railLine : railLine.mid(blank + 1);
}

int system_data_bracket_leg(const QString& designation, const CarrierCatalogue& catalogue)
{
    // The five bracket sizes whose arm carries a piece of rail; the large
    // two carry the heavier rail.
    struct Leg {
        int size;
        int leg;
    };
    static const Leg legs[] = {{4, 200}, {5, 300}, {6, 550}, {7, 725}, {8, 880}};
    for (const Leg& l : legs) {
        const QString rail = l.size >= 7 ? catalogue.largeBracketRail : catalogue.smallBracketRail;
        if (designation == catalogue.angle_bracket(l.size) + QStringLiteral(" - ") + rail)
            return l.leg;
    }
    return 0;
}

bool system_data_is_cantilever(const QString& railLine, const CarrierCatalogue& catalogue)
{
    const qsizetype blank = railLine.indexOf(QLatin1Char(' '));
    // Without a blank the index is -1, so the line's own first five characters are compared.
    const QString five = railLine.mid(blank + 1, 5);
    // The two series of cantilever brackets: "AK", a blank and the rail width.
    for (int i = 0; i < 2; ++i)
        if (five == catalogue.cantileverSeries[size_t(i)].left(5))
            return true;
    return false;
}

QString system_data_load_factor_piece(const QString& caption)
{
    return Copy(caption, Pos(QStringLiteral("="), caption) - 1, 8);
}

bool system_data_is_cold_formed(double fy)
{
    // Rounding comes first, so 254.96 counts as 255.0.
    QString f = FormatFloat(QStringLiteral("0.0"), fy);
    f.replace(FormatSettings().DecimalSeparator, QLatin1Char('.'));
    return f == QLatin1String("255.0") || f == QLatin1String("270.0") || f == QLatin1String("305.0");
}

bool system_data_cover_alarm(const CoverAlarmInput& in)
{
    bool alarm = true;
    if (in.warningLines < 3)
        alarm = false;
    if (in.warningLines >= 1 && !in.errorDisplayOn)
        alarm = false;
    // The tests run in order: the ones down to here can only lower the alarm, the fire deflection
    // after them raises it again.
    if (in.maxStress <= in.allowedStress && in.fireSwitchedOn)
        alarm = false;
    if (in.fireDeflectionRatio > 1.0 && in.fireCase)
        alarm = true;
    return alarm || limits_refuse_pdf(in.warningLines, in.errorDisplayOn, in.fireSwitchedOn);
}

bool limits_refuse_pdf(int warningLines, bool errorDisplayOn, bool fireSwitchedOn)
{
    return warningLines >= 1 && errorDisplayOn && !fireSwitchedOn;
}

QString exceeded_stress_mark(const QString& stress, const QString& allowed, const QString& allowedSymbol)
{
    double s = 0, a = 0;
    // A stress equal to the permissible one gets no mark.
    if (!TryStrToFloat(stress.trimmed(), s) || !TryStrToFloat(allowed.trimmed(), a) || s <= a)
        return {};
    return QStringLiteral(" > ") + allowedSymbol + QStringLiteral(" !");
}
