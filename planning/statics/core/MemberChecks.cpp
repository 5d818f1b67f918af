#include "MemberChecks.h"
#include "StaticsNumbers.h"

#include "NumberRoutines.h"
#include "PointLoad.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {
bool is_finite(double v)
{
    return std::isfinite(v);
}
}  // namespace

BracketMember find_bracket_member(const std::vector<AbschnRow>& abschn, const CarrierCatalogue& cat)
{
    QString B;
    double x0 = 100.0;   // mm: the first screw point, at most 100 mm from the wall
    double wall = 0.0;   // mm, where the bracket stands (its X)
    for (const AbschnRow& row : abschn) {
        const QString dir = row.Richtung ? FloatToStr(*row.Richtung) : QString();
        if (row.LK == QLatin1String("WK") && (dir == QLatin1String("0") || dir == QLatin1String("2"))) {
            B = row.Bauteil;
            // The span's place counts from the bracket's own wall, which
            // need not stand at x 0.
            wall = val(row.X);
            x0 = std::min(wall + x0, val(row.X1));
            break;
        }
        if (row.LK != QLatin1String("WK") && row.LK != QLatin1String("WD")) {
            B.clear();
            break;
        }
    }
    BracketMember m;
    const int size = cat.angle_bracket_size(B);
    if (size >= 1 && size <= 3) {
        m.kind = BracketMemberKind::SmallBracket;
        m.designation = B;
        m.size = size;
        return m;
    }
    if (size < 4)
        return m;
    static const double ends[] = {160, 260, 510, 685, 840};
    const bool heavy = size >= 7;
    m.kind = BracketMemberKind::LargeBracket;
    m.designation = B;
    m.size = size;
    // The span runs from 40 mm before the first screw point; it never runs
    // past the arm's end (a first screw point 75 mm out would otherwise end
    // a 300 mm arm at 335 mm, carrying loads where the bracket is not).
    m.memberStart = std::max(x0 - 40, wall);
    m.memberEnd = std::min(x0 + ends[size - 4], wall + CarrierCatalogue::angle_bracket_arm(size));
    m.Iy = heavy ? 12.87 : 2.22;
    m.Wy = heavy ? 4.86 : 1.41;
    m.weight = (heavy ? 6.5 : 3.4) * 9.81 / 1000;
    m.bendingStiffness = 2100 * m.Iy;
    m.railText = QStringLiteral(" - ") + (heavy ? cat.largeBracketRail : cat.smallBracketRail);
    return m;
}

double buckling_inertia(const QString& LK, const QString& b, const CarrierCatalogue& cat)
{
    auto pick = [&](const auto& names, std::initializer_list<double> values) {
        size_t i = 0;
        for (double v : values) {
            if (i < names.size() && b == names[i])
                return v;
            ++i;
        }
        return 0.0;
    };
    if (LK == QLatin1String("GW")) {
        static const std::array<QString, 7> rods = {
            QStringLiteral("GW M8"), QStringLiteral("GW M10"), QStringLiteral("GW M12"), QStringLiteral("GW M16"),
            QStringLiteral("G 1/2\""), QStringLiteral("G 3/4\""), QStringLiteral("G 1\"")};
        return pick(rods, {0.02, 0.032, 0.073, 0.214, 0.363, 1.072, 2.684});
    }
    if (LK == QLatin1String("SMD"))
        return pick(cat.supportElements, {0.032, 0.073, 0.214, 0.363, 1.072});
    if (LK == QLatin1String("ST"))
        return pick(cat.struts, {0.26, 0.57, 1.36, 1.36, 1.36});
    if (LK == QLatin1String("SK"))
        return pick(cat.supportConsoles, {0.363, 1.072, 2.684});
    if (LK == QLatin1String("UG"))
        return pick(cat.universalJoints, {0.02, 0.032, 0.073, 0.214});
    return 0.0;
}

BucklingResult check_buckling(std::vector<AbschnRow>& abschn, int k, double axialLoad, const CarrierCatalogue& cat)
{
    BucklingResult result;
    for (AbschnRow& row : abschn) {
        bool member = false;
        double EI = 0, Lk = 0, N = 0, H = 0, lambda = 0, lambda2 = 0, lambdaS = 0;
        bool horizontal = false;
        bool defined = true;  // the member's forces are finite numbers
        const QString& L = row.LK;
        const double dir = val(row.Richtung);
        const double X3 = val(row.X3);
        auto diagonal = [&] {
            H = X3;
            N = std::sqrt(2 * X3 * X3);
            if (X3 <= 0)
                N = -N;
        };
        if (L == QLatin1String("GW") && dir == 0) {
            EI = 2100 * buckling_inertia(L, row.Bauteil, cat);
            Lk = val(row.Fklang);
            N = -X3;
            member = true;
        }
        if (L == QLatin1String("SMD") && dir != 3) {
            EI = 2100 * buckling_inertia(L, row.Bauteil, cat);
            Lk = val(row.Fklang);
            N = k == 0 ? X3 : axialLoad;
            if (dir == 0 && k == 0)
                N = -N;
            member = true;
        }
        if (L == QLatin1String("ST")) {
            EI = 2100 * buckling_inertia(L, row.Bauteil, cat);
            Lk = val(row.Fklang);
            diagonal();
            if (dir == 1)
                H = -H;
            if (dir == 2) {
                N = -N;
                H = -H;
            }
            if (dir == 3)
                N = -N;
            member = horizontal = true;
        }
        if (L == QLatin1String("SK")) {
            EI = 2100 * buckling_inertia(L, row.Bauteil, cat);
            lambdaS = val(row.Lamda);
            Lk = val(row.Fklang);
            diagonal();
            const int d = trunc_int(dir);
            if (d == 11 || d == 21)
                H = -H;
            if (d == 12 || d == 22) {
                N = -N;
                H = -H;
            }
            if (d == 13 || d == 23)
                N = -N;
            member = horizontal = true;
        }
        if (L == QLatin1String("FDS")) {
            const double W = val(row.Winkel);
            const int r = trunc_int(dir);
            double a = 0;
            bool negN = false, negH = false;
            if (r == 2 && W < 90) {
                a = W;
                negN = negH = true;
            } else if (r == 2 && W > 270) {
                a = 360 - W;
            } else if (r == 3 && W > 90 && W < 180) {
                a = 180 - W;
                negN = true;
            } else if (r == 3 && W > 180 && W < 270) {
                a = W - 180;
                negH = true;
            }
            const double rad = a * M_PI / 180;
            H = X3 / std::tan(rad);
            N = X3 / std::sin(rad);
            if (negN)
                N = -N;
            if (negH)
                H = -H;
            defined = a != 0;
            Lk = val(row.Fklang);
            EI = val(row.Emodul) / 100 * val(row.IY);
            lambda = val(row.Lamda);
            if (!row.Bauteil2.isEmpty())
                lambda2 = parse_number(extract_field(row.Bauteil2, 10));
            member = horizontal = true;
        }
        if (L == QLatin1String("UG")) {
            EI = val(row.C3) > 0 ? 2100 * val(row.Y3) : 2100 * buckling_inertia(L, row.Bauteil, cat);
            Lk = val(row.Fklang);
            lambda = val(row.Lamda);
            const double phi = val(row.Y2);
            H = X3 / std::tan(phi);
            N = X3 / std::sin(phi);
            defined = phi != 0 && row.Y2.has_value();
            const int d = trunc_int(dir);
            bool negN = false, negH = false;
            switch (d) {
            case 11: negH = true; break;
            case 12: negN = negH = true; break;
            case 13: negN = true; break;
            case 1: negH = true; break;
            case 2: negN = true; negH = k != 2; break;
            case 3: negN = k != 2; negH = k == 2; break;
            case 0: negN = k >= 1; negH = k == 2; break;
            default: break;
            }
            if (negN)
                N = -N;
            if (negH)
                H = -H;
            member = horizontal = true;
        }
        double Fkzul = 0;
        if (member)
            Fkzul = 9.8596 * EI * 1000 / (2.5 * Lk * Lk);
        if (member && (!defined || !is_finite(Fkzul) || !is_finite(N) || !is_finite(H))) {
            // A zero buckling length or a missing angle gives no force: the
            // member is reported instead of written with inf or NaN.
            result.notCheckable << row.Bauteil;
            if (horizontal)
                row.Fx = 0.0;
            row.Fkzul = 0.0;
            row.Fkvorh = 0.0;
            continue;
        }
        if (horizontal)
            row.Fx = H;
        row.Fkzul = Fkzul;
        row.Fkvorh = N;
        if (N > Fkzul)
            result.overloaded = true;
        if (lambda > 200 && N > 0)
            result.tooSlender = true;
        const QString x = FormatFloat(QStringLiteral("0"), double(trunc_int(val(row.X))));
        if (lambda > 200)
            result.markedStrut = x + QLatin1Char(';') + (row.MO2 ? FloatToStr(*row.MO2) : QString())
                                 + QLatin1Char(';') + row.Bauteil;
        if (lambda2 > 200)
            result.markedStrut = x + QLatin1Char(';') + extract_field(row.Bauteil2, 2) + QLatin1Char(';')
                                 + extract_field(row.Bauteil2, 0);
        if (lambdaS > 200)
            result.slenderConsole = true;
    }
    return result;
}

HorizontalShareResult share_horizontal_force(std::vector<AbschnRow>& abschn, int k, double Hh, const QString& countA,
                                             const QString& countB, const CarrierCatalogue& cat)
{
    HorizontalShareResult result;
    int m = StrToInt(countA);
    if (m < 1)
        m = StrToInt(countB);
    result.unstable = !(m != 0 || Hh == 0);
    const double f = m > 0 ? -Hh / m : 0.0;
    result.share = f;
    int counters[9] = {0};
    int i = 0;
    for (AbschnRow& row : abschn) {
        ++i;
        const QString& L = row.LK;
        auto share = [&] {
            row.Fx = f;
            result.cells.push_back({i, 9, FormatFloat(QStringLiteral("0.000"), f)});
        };
        if (L == QLatin1String("SMD") && k >= 1)
            share();
        if (L == QLatin1String("SMD") && k == 0 && countA == QLatin1String("0")) {
            const double x2 = val(row.X2);
            row.Fx = f;
            row.Fxzul = StrToFloat(FloatToStr(x2));
            result.cells.push_back({i, 8, FloatToStr(x2)});
        }
        if (L == QLatin1String("FL") || L == QLatin1String("MWS") || L == QLatin1String("WBD")
            || L == QLatin1String("TXWBD") || L == QLatin1String("AK") || L == QLatin1String("FF")
            || L == QLatin1String("STF1") || L == QLatin1String("STF2"))
            share();
        if (L == QLatin1String("WK")) {
            const int size = cat.angle_bracket_size(row.Bauteil);
            if (size >= 1 && size <= 3) {
                share();
            } else if (size >= 4) {
                int& counter = counters[size];
                if (counter == 0) {
                    share();
                    counter = size == 8 ? -2 : -1;
                } else {
                    ++counter;
                }
            }
        }
    }
    return result;
}
