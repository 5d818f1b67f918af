/*
 * Writes a connector as a line of fields closed by ";" and later reads its number, position and
 * size back from such lines. The functions share the field order set in assignment_line and pick
 * fields by index, so a change of the order affects them all.
 */
#include "LoadNumbering.h"

#include "ElementKind.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <cmath>

namespace ek = element_kind;

QString assignment_line(int number, const OhneRow& r)
{
    // Both sizes stay 0 except for a cantilever in direction 0 or 1 and for a frame plate.
    int a = 0, b = 0;
    const int dir = int(std::lround(r.Richtung));
    if (r.LK == ek::Cantilever && (dir == 0 || dir == 1)) {
        a = int(std::lround(r.XL2));
        b = int(std::lround(r.XL1));
    } else if (r.LK == ek::FramePlate) {
        a = 80;
    }
    const QString sep = QStringLiteral(";");
    return FormatFloat(QStringLiteral("00000"), number) + sep + FormatFloat(QStringLiteral("0"), r.X1) + sep
           + FormatFloat(QStringLiteral("0"), r.Y1) + sep + r.Bauteil + sep + QString::number(dir) + sep + r.LK
           + sep + QString::number(a) + sep + QString::number(b) + sep;
}

QString next_connector_number(const QStringList& lines)
{
    if (lines.isEmpty())
        return {};
    // Relies on the sorted order, as only the last line is read: 00007 gives "08", 00099 gives
    // "100".
    const int m = StrToInt(extract_field(lines.last(), 0));
    return FormatFloat(QStringLiteral("00"), m + 1);
}

QString line_of_connector(const QStringList& lines, int zn)
{
    for (const QString& l : lines)
        if (StrToIntDef(extract_field(l, 0), -1) == zn)
            return l;
    return {};
}

AdaptedLoad adapt_load(const OhneRow& load, const QString& line, int k)
{
    AdaptedLoad out;
    const double cy = StrToInt(extract_field(line, 2));
    const int a = StrToInt(extract_field(line, 6));
    const int h = int(load.Richtung);
    out.Y = out.Y1 = cy;
    const bool vertical = k == 1 || k == 2;
    if (load.LK == ek::Pipe && h == 0 && vertical)
        out.Y1 = cy + a;
    else if (load.LK == ek::Force && h == 0 && vertical)
        out.Y = out.Y1 = cy + a;
    out.Text02 = extract_field(line, 3);
    out.W18 = out.Y1;
    // The pipe keeps the connector's own height in W18, and W20 lies half the size below Y1. With
    // height 1000, a 80, direction 0 and k 2: Y 1000, Y1 1080, W18 1000, W20 1040. An odd size is
    // halved downwards, 81 to 40.
    if (load.LK == ek::Pipe) {
        out.W18 = cy;
        out.W20 = std::trunc(out.Y1 - a / 2);
        out.has_W20 = true;
    }
    return out;
}
