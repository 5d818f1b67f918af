/*
 * Stateless helpers for loads and members, in three groups. The attachment list is parsed first;
 * attached_element then finds the number of the element a force lies on, and the span checks take
 * that number to see whether the force has left it. The label height builds on the marker 9999
 * that force_size_code returns. The rest assemble catalogue SQL, position records and material
 * names from plain values.
 */
#include "LoadChecks.h"

#include "SysUtils.h"

#include <cmath>

namespace {
// Field i of a text whose fields each end with ";"; empty when missing.
QString field(const QString& line, int i)
{
    const QStringList parts = line.split(QLatin1Char(';'));
    // The part after the last ";" is no closed field.
    return i < parts.size() - 1 ? parts[i] : QString();
}

// Text that is no number counts as 0, and decimals are cut toward zero: "12.9" gives 12.
int int_of(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? int(std::trunc(v)) : 0;
}
}  // namespace

std::vector<AttachmentLine> parse_attachment_lines(const QStringList& lines)
{
    std::vector<AttachmentLine> out;
    for (int i = 1; i < lines.size(); ++i) {
        const QString& l = lines[i];
        AttachmentLine a;
        a.LN = int_of(field(l, 0));
        a.x = int_of(field(l, 1));
        a.y = int_of(field(l, 2));
        // Field 3 is not read. A last field without its closing ";" comes back empty, which turns
        // a number into 0.
        a.kind = field(l, 5);
        a.direction = int_of(field(l, 4));
        a.extent = int_of(field(l, 6));
        out.push_back(a);
    }
    return out;
}

int attached_element(const std::vector<AttachmentLine>& lines, int xf, int yf, int k)
{
    int zn = 0;
    // The loop runs on after a hit, so with overlapping elements the later line decides.
    for (const AttachmentLine& a : lines) {
        bool match = false;
        // These kinds hold a force anywhere in their vertical span, both ends included, on the
        // side their direction points to: y 500 with extent 200 takes yf 500 to 700.
        if (yf >= a.y && yf <= a.y + a.extent && (a.kind == QLatin1String("TXWBD") || a.kind == QLatin1String("AK")))
            match = (a.direction == 0 && xf >= a.x) || (a.direction == 1 && a.x >= xf);
        // A WK line needs the exact height. Its side flips between k 1 and k 2, and directions
        // other than 1 and 3 never match.
        if (yf == a.y && a.kind == QLatin1String("WK")) {
            if (a.direction == 1)
                match = (k == 2 && xf >= a.x) || (k == 1 && a.x >= xf);
            else if (a.direction == 3)
                match = (k == 2 && a.x >= xf) || (k == 1 && xf >= a.x);
        }
        if (match)
            zn = a.LN;
    }
    return zn;
}

bool outside_attached_span(const std::vector<AttachmentLine>& lines, int zn, int yf)
{
    // Several lines can share a number; one that misses the force is enough, even if another
    // contains it. An unknown number gives false.
    for (const AttachmentLine& a : lines)
        if (a.LN == zn && (yf < a.y || yf > a.y + a.extent))
            return true;
    return false;
}

int lines_outside_span(const std::vector<AttachmentLine>& lines, int zn, int yf)
{
    int n = 0;
    for (const AttachmentLine& a : lines)
        n += a.LN == zn && (yf < a.y || yf > a.y + a.extent);
    return n;
}

bool force_beside_member(double xf, double yf, int lagex0, int member_width, int member_end)
{
    // Both side edges still count as on the member, but the height must equal its end exactly.
    return xf > lagex0 + member_width || xf < lagex0 || yf != member_end;
}

int force_size_code(int w15)
{
    switch (w15) {
    case 100:
    case 150:
    case 200:
    case 230:
    case 320:
    case 550:
        // force_label_base recognises vertical brackets by this value, so the two must change
        // together.
        return 9999;
    default:
        return w15;
    }
}

int force_label_base(int dir, double L1, int k, int size_code, double y, double R)
{
    const bool vertical_bracket = size_code == 9999;
    double c = y;
    if (dir == 0) {
        c = L1 > 0 ? y + 0.05 * R : y - 0.55 * R;
        // For k 1 the bracket type replaces the choice made by the sign of L1. With y 200, R 100
        // and a positive L1, other kinds give 205.
        if (k == 1)
            c = vertical_bracket ? y - 0.55 * R : y + 0.05 * R;
    } else if (dir == 1) {
        c = L1 < 0 ? y - 0.05 * R : y + 0.55 * R;
        if (k == 1)
            c = vertical_bracket ? y + 1.55 * R : y - 0.55 * R;
        if (k == 2 && vertical_bracket)
            c = y + 1.55 * R;
    } else if (dir == 2 || dir == 3) {
        c = y - 0.2 * R;
    }
    return int(std::trunc(c));
}

QString rail_capacity_sql(bool fire_case, bool more_hot_profiles, bool fire_choice_enabled)
{
    const QString base = QStringLiteral("select * from NC_21 where Archiv = '0'");
    if (!fire_case)
        return base;
    // HBN rows join only with more_hot_profiles, HBS rows only while fire_choice_enabled is false.
    // Outside the fire case neither flag matters.
    if (more_hot_profiles)
        return base + (fire_choice_enabled ? QStringLiteral(" AND (HBemessung = 'HB' OR HBemessung = 'HBN')")
                                           : QStringLiteral(" AND (HBemessung = 'HB' OR HBemessung = 'HBN' OR "
                                                            "HBemessung = 'HBS')"));
    return base + (fire_choice_enabled ? QStringLiteral(" AND (HBemessung = 'HB')")
                                       : QStringLiteral(" AND (HBemessung = 'HB' OR HBemessung = 'HBS')"));
}

QString frame_profile_record(double X1, double Y1, double XL1_m, int level, const QString& key)
{
    const QString six = QStringLiteral("000000");
    // X1 and Y1 are truncated before formatting, whereas the length goes from metres to
    // millimetres and is left to FormatFloat.
    return FormatFloat(six, std::trunc(X1)) + QLatin1Char(';') + FormatFloat(six, std::trunc(Y1)) +
           QLatin1Char(';') + FormatFloat(six, XL1_m * 1000) + QLatin1Char(';') +
           FormatFloat(QStringLiteral("00"), level) + QLatin1Char(';') + key;
}

QString rail_material(const QString& lk, int code)
{
    const bool mounting_rail = lk == QLatin1String("NC7");
    switch (code) {
    case 0: return QStringLiteral("S235JR, bandverzinkt");
    case 1: return mounting_rail ? QStringLiteral("S235JR, ZnMg") : QStringLiteral("S235JR, tauchverzinkt");
    case 2: return QStringLiteral("Edelstahl V4A");
    case 3: return mounting_rail ? QStringLiteral("Aluminium") : QString();
    default: return QString();
    }
}
