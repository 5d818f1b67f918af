#include "FrameBracketCheck.h"

#include "FrameSections.h"
#include "LoadsOnMember.h"
#include "NumberRoutines.h"
#include "PointLoad.h"
#include "RecalcRules.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {
// The 80-series profile's E*I, kN*cm2.
double stiffness_80()
{
    return 2100.0 * frame_profile_80().Iy;
}

QString line_of(double x, double y, const QString& name, double M, double db, double angle, double limit,
                double ist, double L)
{
    const auto f = [](const char* p, double v) { return FormatFloat(QLatin1String(p), v) + QLatin1Char(';'); };
    return f("0.00", x) + f("0.00", y) + name + QLatin1Char(';') + f("0.000", M) + f("0.000", db)
        + f("0.00000000", angle) + f("0.000", limit) + f("0.000", ist) + f("0.00", L);
}

double field(const QString& line, int n)
{
    return list_field(line, n);
}

// Rotation of the member at reference position r from the segment that
// ends at the first point at or beyond it; at the line's start the first
// segment.
double rotation_at(const std::vector<MemberDeflection>& line, double r)
{
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i].position < r)
            continue;
        const size_t a = i == 0 ? 0 : i - 1;
        const size_t b = i == 0 ? 1 : i;
        if (b >= line.size() || line[b].position == line[a].position)
            return 0.0;
        return (line[b].deflection - line[a].deflection) / (line[b].position - line[a].position);
    }
    return 0.0;
}
}  // namespace

int load_lever(int p, int m)
{
    if (m < p)
        return p - m - 80;
    if (m > p)
        return p - m;
    return 0;
}

FrameBracketResult check_frame_brackets(const FrameBracketInput& in, const CarrierCatalogue& cat)
{
    FrameBracketResult out;
    const QString cantilever = cat.frameCantilever80.left(7);
    const QString slideShoe = cat.slideShoe;
    const QString connector = cat.connector80;
    const int m = int(std::trunc(in.lagex0));
    for (const FrameBracketRow& r : in.rows) {
        const bool part = r.Text02 == QLatin1String("TXAK") || r.Text02 == QLatin1String("TXSA-41")
            || r.Text02 == QLatin1String("TXSTA-0") || r.Text02 == QLatin1String("TXSTA-E");
        if (!part)
            continue;
        const double x = std::trunc(r.X1), y = std::trunc(r.Y1);
        const double L = r.Text02 == QLatin1String("TXAK") ? r.XL1 : r.XL3;
        const double M = (r.W19 / 100) * L / 1000 / 2;
        const double ref = in.c == 1 ? in.ceilingY - y : in.c == 2 ? y : 0.0;
        const bool reached = std::any_of(in.line.begin(), in.line.end(),
                                         [ref](const MemberDeflection& p) { return p.position >= ref; });
        const double angle = reached ? rotation_at(in.line, ref) : 0.0;
        const double db = angle * L / 2;
        const double limit = reached ? L / 2 / 100 : 0.0;
        out.lines << line_of(x, y, r.Bauteil, M, db, angle, limit, db, L);
    }
    std::vector<ArmOfBracket> arms;
    for (const FrameBracketRow& r : in.rows)
        if (auto arm = bracket_arm(r.LK, r.Bauteil, r.Richtung, r.Y1, r.XL1, r.XL2, r.XL3))
            arms.push_back(*arm);
    for (const FrameBracketRow& r : in.rows) {
        if (r.W15 != 9999)
            continue;
        const bool carried = r.Text02.left(7) == cantilever || r.Text02 == slideShoe
            || r.Text02 == slideShoe + QStringLiteral(" D") || r.Text02 == connector || r.Text02 == cat.connector80E;
        if (!carried)
            continue;
        // Past the end of its part's arm the load is carried by nothing:
        // it adds no moment and gives no verdict (the warnings page names it).
        if (load_past_bracket_arm({r.Text02, int(std::trunc(r.W16)), r.W20, r.W18, r.W17}, arms, 80))
            continue;
        const int lever = load_lever(int(std::trunc(r.X1)), m);
        const QString name = r.Bauteil == QLatin1String("Kraft") ? QStringLiteral("Kraft") : QStringLiteral("Rohr");
        out.lines << line_of(std::trunc(r.X1), std::trunc(r.W20), name, r.W19 * lever / 1000, 0, 0, 0, 0, lever);
    }
    std::sort(out.lines.begin(), out.lines.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });

    for (const QString& line : out.lines) {
        const QString name = extract_field(line, 2);
        const QString series = name.left(7);
        const bool isCantilever = series == cantilever;
        const bool isShoe = series == cat.slideShoeSeries.left(7);
        const bool isConnector = series == cat.connectorSeries.left(7);
        if (!isCantilever && !isShoe && !isConnector)
            continue;
        const double x = field(line, 0), y = field(line, 1);
        double d = field(line, 4);
        const double limit = field(line, 6);
        double M = field(line, 3);
        const double a = field(line, 8) / 2;
        for (const QString& other : out.lines) {
            const QString kind = extract_field(other, 2);
            if (kind != QLatin1String("Kraft") && kind != QLatin1String("Rohr"))
                continue;
            const double yj = field(other, 1);
            if (yj < y - 100 || yj > y + 100)
                continue;
            const double xj = field(other, 0);
            if (m < x) {
                if (xj > x)
                    M += field(other, 3);
            } else if (xj < x) {
                M -= field(other, 3);
            }
        }
        double EI = stiffness_80();
        if (isShoe)
            EI = name == slideShoe + QStringLiteral(" D") ? stiffness_80() * 36.99 : stiffness_80() * 6.19;
        const double delta = a > 0 ? (M / (a / 1000)) * a * a * a / (3 * EI * 1000) : 0.0;
        d = std::fabs(d) + 10 * delta;
        M = std::fabs(M);
        const QString where = QStringLiteral(" x=") + FormatFloat(QStringLiteral("0"), x) + QStringLiteral(" y=")
            + FormatFloat(QStringLiteral("0"), y);
        if (d > limit) {
            out.showWarningsPage = true;
            out.warnings << in.warning << series + where + QStringLiteral(" ist > L/100");
        }
        if ((isShoe && M > 0.6) || (isConnector && M > 0.7)) {
            out.showWarningsPage = true;
            out.warnings << series + where + QLatin1Char(' ') + in.momentTooLarge;
        }
    }
    return out;
}
