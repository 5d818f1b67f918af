// Point loads and distributed loads / self weights of the statics report.
#include "ReportRowLists.h"
#include "ReportRowListCatalogue.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace {

// Positions are printed as whole numbers, forces, moments and weights with three decimals.
QString loads_f0(double v) { return FormatFloat(QStringLiteral("0"), v); }
QString loads_f3(double v) { return FormatFloat(QStringLiteral("0.000"), v); }

// The orientation of a wall bracket as the report names it.
QString loads_wall_bracket_side(int k, int d, const RowListText& t)
{
    // The two values of k mirror each other: direction 1 gives text 151 with k = 1 but text 152
    // with k = 2. Any other pair leaves the field empty.
    if ((k == 1 && d == 1) || (k == 2 && d == 3))
        return t(151, 10);
    if ((k == 1 && d == 3) || (k == 2 && d == 1))
        return t(152, 10);
    return QString();
}

QString loads_cantilever_side(int d, const RowListText& t)
{
    // The same two texts as for the wall bracket, but chosen by the direction alone, and with 0
    // instead of 3 as the opposite of 1.
    if (d == 1)
        return t(151, 10);
    if (d == 0)
        return t(152, 10);
    return QString();
}

// The label of a cantilever or beam bracket row of the point-load list.
QString loads_bracket_label(const QString& bauteil, const RowListText& t)
{
    // Seven characters are compared. The frame beam bracket's code has eight, so it is cut to "TKO
    // T 8" below; compared whole it could never equal the head. The caller puts the full
    // designation after the label.
    const QString head = bauteil.left(7);
    if (head == row_list_beam_bracket_100_head())
        return t(702, 0);
    if (head == row_list_frame_cantilever_code().left(7))
        return row_list_frame_cantilever_code();
    if (head == row_list_frame_beam_bracket_code().left(7))
        return row_list_frame_beam_bracket_code();
    return t(19, 10);
}

QString loads_pipe_designation(const LoadListRow& r, const RowListText& t)
{
    QString suffix;
    if (r.Text02 == QLatin1String("VdS"))
        suffix = QStringLiteral(" VdS");
    else if (r.Text02 == QLatin1String("FM"))
        suffix = QStringLiteral(" FM");
    QString d = t(214, 10) + suffix + QLatin1Char(' ') + r.Bauteil;
    // Text numbers by material: W10 = 1 takes 238, W10 = 10 takes 233. A value outside 1 to 10
    // adds no material.
    static const int materials[] = {238, 270, 113, 54, 195, 198, 205, 105, 116, 233};
    for (int m = 1; m <= 10; ++m)
        if (r.W10 == m)
            d += QLatin1Char(' ') + t(materials[m - 1], 10);
    // Text01 follows without a space, so any gap has to come with the text itself.
    return d + r.Text01;
}

QString loads_pipe_description(const LoadListRow& r, const RowListText& t)
{
    QString s = t(224, 10) + FormatFloat(QStringLiteral(" = 0.00 m  "), r.W04 / 1000);
    // The codes jump from 5 to 14, so they are looked up as pairs and not used as an index. An
    // unknown code adds nothing.
    static const struct { int code; const char* text; } standards[] = {
        {0, "DIN 2440 (EN 10255) "}, {1, "DIN 2448 (EN 10220) "}, {2, "DIN 2458 (EN 10220) "},
        {3, "DIN 24151 "},           {4, "DIN EN 1057 "},         {5, "DIN 8062 "},
        {14, "DIN 2463 "},
    };
    for (const auto& st : standards)
        if (r.W12 == st.code)
            s += QString::fromLatin1(st.text);
    static const int media[] = {287, 106, 171};
    for (int m = 0; m <= 2; ++m)
        if (r.W01 == m)
            s += t(media[m], 10) + QLatin1Char(' ');
    s += FormatFloat(QStringLiteral("0.0 g/cm^3"), r.W08);
    s += QStringLiteral(" / ") + t(126, 10) + QLatin1Char(' ');
    // Only W03 = 1 goes on to W13, W14 and W06; every other value ends the description with text
    // 190.
    if (r.W03 != 1)
        return s + t(190, 10);
    // The sign of W13 selects the unit: 30 is printed as "30 %", -20 as "20 mm". Zero counts as a
    // percentage.
    s += r.W13 >= 0 ? FormatFloat(QStringLiteral("0 % "), r.W13) : FormatFloat(QStringLiteral("0 mm "), -r.W13);
    if (r.W14 == 0)
        s += t(175, 10) + QStringLiteral(" / ");
    else if (r.W14 == 1)
        s += t(101, 10) + QStringLiteral(" / ");
    else if (r.W14 == 2)
        s += t(130, 10) + QLatin1Char(' ');
    // Value 3 has no text and adds only a space; values outside 0 to 3 add nothing.
    if (r.W06 == 0)
        s += t(166, 10) + QLatin1Char(' ');
    else if (r.W06 == 1)
        s += t(165, 10) + QLatin1Char(' ');
    else if (r.W06 == 2)
        s += t(167, 10) + QLatin1Char(' ');
    else if (r.W06 == 3)
        s += QLatin1Char(' ');
    return s;
}

QString loads_duct_description(const LoadListRow& r, const RowListText& t)
{
    QString s = QStringLiteral("BxHxS=") + FloatToStr(r.XL1) + QLatin1Char('x') + FloatToStr(r.XL2)
                + QLatin1Char('x') + FloatToStr(r.W03) + QStringLiteral("  ") + t(126, 10) + QLatin1Char('=')
                + FloatToStr(r.W04);
    // The fraction is cut off, so 1.9 still selects text 539. Values other than 1 and 2 leave the
    // bracketed part with W07 out.
    const int sheet = int(std::trunc(r.W06));
    if (sheet == 1 || sheet == 2)
        s += QLatin1Char('(') + t(sheet == 1 ? 539 : 540, 10) + QLatin1Char('=')
             + FormatFloat(QStringLiteral("0.00"), r.W07) + QLatin1Char(')');
    s += QLatin1Char(' ');
    s += t(r.W02 != 1 ? 191 : 178, 10) + QLatin1Char(' ');
    // A negative W05 drops Ay and Tx together. Tx is printed with 100 added: W11 = 50 shows as
    // 150.
    if (r.W05 >= 0)
        s += FormatFloat(QStringLiteral("/ Ay=0"), r.W05) + FormatFloat(QStringLiteral("/ Tx=0"), r.W11 + 100);
    // A zero Kraft1 is left out rather than printed as 0.00.
    if (r.Kraft1 != 0)
        s += FormatFloat(QStringLiteral("/ Sk=0.00 kN/m^2"), r.Kraft1);
    return s;
}

bool loads_point_row_taken(const QString& lk, int k)
{
    // These kinds are point loads for every k. AK, NC and NC7 join them only when k is above 0;
    // with k = 0 build_distributed_load_list lists them as self weights, so for the same k a row
    // does not appear in both lists.
    static const QStringList always = {QStringLiteral("KF"), QStringLiteral("RR"), QStringLiteral("MO"),
                                       QStringLiteral("MOK"), QStringLiteral("LKA")};
    static const QStringList ceilingOnly = {QStringLiteral("WK"), QStringLiteral("AK"), QStringLiteral("NC7"),
                                            QStringLiteral("NC")};
    return always.contains(lk) || (k > 0 && ceilingOnly.contains(lk));
}

}  // namespace

void build_point_load_list(const std::vector<LoadListRow>& rows, const PointLoadListInput& in, QStringList& out)
{
    const RowListText& t = in.text;
    const int k = in.k;
    // Each row becomes one line of seven fields: designation, x, y, axis, force, moment, remark.
    // The branch for its kind fills them; what a branch leaves alone is printed empty, and "-"
    // marks a value that does not apply.
    for (const LoadListRow& r : rows) {
        const QString& lk = r.LK;
        if (!loads_point_row_taken(lk, k))
            continue;
        QString designation = r.Kurzzeichen;
        QString y = loads_f0(r.Y1);
        QString f3, f4, f5, f6;
        // Richtung is cut to a whole number before the branches compare it, so they can test for
        // equality.
        const int d = int(std::trunc(r.Richtung));
        if (lk == QLatin1String("WK")) {
            designation = t(290, 10) + QLatin1Char(' ') + r.Bauteil;
            f3 = QStringLiteral("y");
            f5 = QStringLiteral("-");
            f6 = loads_wall_bracket_side(k, d, t);
        } else if (lk == QLatin1String("NC") || lk == QLatin1String("NC7")) {
            designation = t(185, 10) + QLatin1Char(' ') + r.Bauteil;
            f3 = QStringLiteral("y");
            f5 = QStringLiteral("-");
        } else if (lk == QLatin1String("AK")) {
            designation = loads_bracket_label(r.Bauteil, t) + QLatin1Char(' ') + r.Bauteil;
            f3 = QStringLiteral("y");
            f5 = QStringLiteral("-");
            f6 = loads_cantilever_side(d, t);
        } else if (lk == QLatin1String("RR")) {
            designation = loads_pipe_designation(r, t);
            f3 = QStringLiteral("y");
            f4 = loads_f3(r.Kraft1);
            f5 = QStringLiteral("-");
            f6 = loads_pipe_description(r, t);
        } else if (lk == QLatin1String("LKA")) {
            designation = t(163, 10) + QLatin1Char(' ') + r.Kurzzeichen
                          + FormatFloat(QStringLiteral(" KSW = 0.00 m"), r.W08 / 1000) + QLatin1Char(' ') + r.Text01;
            f3 = QStringLiteral("y");
            // W01 times the length W08 in metres is a mass, and 9.81 / 1000 turns it into kN: W01
            // = 40 and W08 = 2500 give 100 kg and 0.981.
            f4 = loads_f3(r.W01 * r.W08 / 1000 * 9.81 / 1000);
            f5 = QStringLiteral("-");
            f6 = loads_duct_description(r, t);
            // The y of a duct is moved according to its direction; other directions keep Y1. For
            // direction 1, Y1 = 100, a distance of 50, XL2 = 300 and W04 = 30 give 480.
            if (d == 0)
                y = loads_f0(r.Y1 - r.W05);
            else if (d == 1)
                y = loads_f0(r.Y1 + in.ductDistance + r.XL2 + r.W04);
        } else if (lk == QLatin1String("MOK")) {
            // The moment of a lever load is shown in kNm like a plain moment.
            if (r.XL1 == 0) {
                // Without a lever length the row is named like a KF load and has no moment. With
                // one it is named like an MO row, and Kraft1 becomes the moment: 1500 is shown as
                // 1.500. In both cases the force comes from Kraft2.
                designation = t(147, 10) + QLatin1Char(' ') + r.Text01;
                f5 = QStringLiteral("-");
            } else {
                designation = t(182, 10) + QStringLiteral(" F x L");
                f5 = loads_f3(r.Kraft1 / 1000);
            }
            f3 = QStringLiteral("x");
            f4 = loads_f3(r.Kraft2);
        } else if (lk == QLatin1String("KF")) {
            designation = t(147, 10) + QStringLiteral("  ") + r.Text01;
            // Directions 0 and 1 act along y, 2 and 3 along x; any other direction leaves the axis
            // empty.
            if (d == 0 || d == 1)
                f3 = QStringLiteral("y");
            else if (d == 2 || d == 3)
                f3 = QStringLiteral("x");
            f4 = loads_f3(r.Kraft1);
            f5 = QStringLiteral("-");
        } else if (lk == QLatin1String("MO")) {
            designation = t(182, 10);
            f3 = QStringLiteral("-");
            f4 = QStringLiteral("-");
            f5 = loads_f3(r.Kraft1 / 1000);
        }
        // The branches of these kinds leave the force open because it is worked out the same way
        // for all of them, from the mass in W19: 100 gives 0.981.
        if (lk == QLatin1String("WK") || lk == QLatin1String("AK") || lk == QLatin1String("NC")
            || lk == QLatin1String("NC7"))
            f4 = loads_f3(r.W19 * 9.81 / 1000);
        out << row_list_line({designation, loads_f0(r.X1), y, f3, f4, f5, f6});
    }
    // One spacer here, where the distributed loads end with two.
    if (!out.isEmpty())
        out << row_list_spacer();
}

namespace {

bool loads_self_weight(const LoadListRow& r)
{
    static const QStringList kinds = {QStringLiteral("MS"),  QStringLiteral("NC"),  QStringLiteral("NC7"),
                                      QStringLiteral("AK"),  QStringLiteral("SOT"), QStringLiteral("STF"),
                                      QStringLiteral("1025")};
    // SMD and GW count as self weight in one direction only, 3 and 1 respectively; the kinds in
    // the list count in any direction.
    const int d = int(std::trunc(r.Richtung));
    return kinds.contains(r.LK) || (r.LK == QLatin1String("SMD") && d == 3)
           || (r.LK == QLatin1String("GW") && d == 1);
}

QString loads_self_weight_designation(const LoadListRow& r, const RowListText& t)
{
    const QString& lk = r.LK;
    QString d = r.Kurzzeichen;
    if (lk == QLatin1String("SMD") || lk == QLatin1String("GW"))
        d.clear();
    else if (lk == QLatin1String("AK"))
        d = r.Bauteil.left(7) == row_list_frame_beam_bracket_code().left(7) ? t(702, 0) : t(19, 10) + QLatin1Char(' ');
    else if (lk == QLatin1String("STF"))
        d = t(263, 10) + QLatin1Char(' ');
    else if (lk == QLatin1String("1025"))
        d = t(199, 10) + QLatin1Char(' ');
    // The stored German word is twelve characters long. It is replaced before the SOT step below
    // appends the part, so that the part follows the replacement text.
    if (d.left(12) == QStringLiteral("Sonderträger"))
        d = t(235, 10) + QLatin1Char(' ');
    if (lk == QLatin1String("SOT"))
        d += QLatin1Char(' ') + r.Bauteil;
    return d;
}

}  // namespace

void build_distributed_load_list(const std::vector<LoadListRow>& rows, const DistributedLoadListInput& in,
                                 QStringList& out)
{
    // For any other k the list is left untouched, without even a spacer.
    if (in.k != 0)
        return;
    const RowListText& t = in.text;
    for (const LoadListRow& r : rows) {
        // Kraft1 is the load per metre and XL1 the length in mm: 1.5 over 2000 gives a total of
        // 3.000. The line has five fields, while the self weights below have six.
        if (r.LK == QLatin1String("QK")) {
            out << row_list_line({t(246, 10) + QLatin1Char(' ') + r.Text01, loads_f0(r.X1), loads_f0(r.X1 + r.XL1),
                                  loads_f3(r.Kraft1), loads_f3(r.XL1 * r.Kraft1 / 1000)});
            continue;
        }
        if (!loads_self_weight(r))
            continue;
        // For these kinds XL1 is in metres and is brought to mm, 2 becoming 2000; the others are
        // already in mm. Without this the end position and the load per metre would be wrong by a
        // factor of 1000.
        const bool metres = r.LK == QLatin1String("MS") || r.LK == QLatin1String("NC")
                            || r.LK == QLatin1String("NC7") || r.LK == QLatin1String("STF");
        const double length = metres ? r.XL1 * 1000 : r.XL1;
        // This weight stands for the whole member. It is converted even when the ceiling weight
        // replaces it below.
        double weight = StrToFloat(in.railWeightText);
        // The ceiling engine gives the rail's weight per metre, where the
        // other stages give the member's whole weight: made whole here, or
        // a rail of 2 m would be listed with half its load.
        if (in.anchorCeiling)
            weight = in.ceilingWeightText.isEmpty() ? 0 : StrToFloat(in.ceilingWeightText) * (length != 0 ? length / 1000 : 1);
        // An element without length has no load per metre; its weight stands alone.
        QString perMetre = QStringLiteral("-");
        QString total = loads_f3(weight);
        if (length != 0) {
            // A ceiling weight of 3 per metre on a 2000 mm rail was made 6 above; here it becomes
            // 3.000 per metre again, with 6.000 as the total.
            const double q = weight / (length / 1000);
            perMetre = loads_f3(q);
            total = loads_f3(q * length / 1000);
        }
        // The report writes the name and the kind of load side by side; the
        // rail's is one phrase of its own ("Dead weight of the channel").
        const bool rail = r.LK == QLatin1String("MS") || r.LK == QLatin1String("NC") || r.LK == QLatin1String("NC7");
        out << row_list_line({rail ? t(1318, 10) : loads_self_weight_designation(r, t), loads_f0(r.X1),
                              loads_f0(r.X1 + length), perMetre, total, rail ? QString() : t(72, 10)});
    }
    if (!out.isEmpty())
        out << row_list_spacer() << row_list_spacer();
}
