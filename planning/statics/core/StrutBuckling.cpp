#include "StrutBuckling.h"

#include "FrameSections.h"
#include "NumberRoutines.h"
#include "PointLoad.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace {
QString f0(double v)
{
    return FormatFloat(QStringLiteral("0"), v);
}

QString strut_f2(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

double field_number(const QString& record, int n)
{
    const QString f = extract_field(record, n).trimmed();
    return f.isEmpty() ? 0.0 : StrToFloat(f);
}

const RailProfile* find_rail(const std::vector<RailProfile>& rows, const QString& designation)
{
    for (const RailProfile& r : rows)
        if (r.designation == designation)
            return &r;
    return nullptr;
}

struct FixedSection {
    double Yi, Zi, A;
};

// Frame-system members carry no catalogue row of their own: the profile's
// net section, and the 80's for either length of the beam bracket.
std::optional<FixedSection> frame_section(const QString& m, const CarrierCatalogue& c)
{
    const QString profile = m.startsWith(QStringLiteral("TKO T 80")) ? c.frameBeamProfiles[0] : m;
    if (std::find(c.frameBeamProfiles.begin(), c.frameBeamProfiles.end(), profile) == c.frameBeamProfiles.end())
        return std::nullopt;
    const FrameSection* s = frame_profile_section(profile);
    if (!s)
        return std::nullopt;
    return FixedSection{s->iy, s->iz, s->A};
}

bool qualifies(const AbschnRow& r)
{
    const int richtung = int(std::trunc(val(r.Richtung)));
    return r.LK == QLatin1String("ST") || r.LK == QLatin1String("SK") || r.LK == QLatin1String("UG")
        || r.LK == QLatin1String("FDS") || (r.LK == QLatin1String("SMD") && richtung != 3)
        || (r.LK == QLatin1String("GW") && richtung == 0);
}
}  // namespace

double euler_load(double I, double L, double piSquared)
{
    return I * 2100.0 * piSquared * 1000.0 / (2.5 * L * L);
}

double omega(double lambda)
{
    return 0.0002 * lambda * lambda - 0.012 * lambda + 1.2;
}

QString bracket_rail(const QString& bracket)
{
    static const std::pair<const char*, const char*> table[] = {
        {"AK 41/62", "41/62/3,0"}, {"AK 41/41", "41/41/2,5 D"}, {"AK 41", "41/41/2,5"},
        {"AK 27", "27/18/1,25"},   {"KA 41", "41/41/2,5"}};
    for (const auto& [prefix, rail] : table)
        if (bracket.startsWith(QLatin1String(prefix)))
            return QLatin1String(rail);
    return bracket;
}

StrutBucklingResult check_strut_buckling(const std::vector<AbschnRow>& abschn, const StrutBucklingInput& in,
                                         const CarrierCatalogue& catalogue)
{
    StrutBucklingResult out;
    out.Fa = in.extraAxial;
    for (const AbschnRow& r : abschn)
        if (r.Fx)
            out.Fa += *r.Fx;

    // Member rows.
    for (const AbschnRow& r : abschn) {
        if (!qualifies(r))
            continue;
        const bool second = !r.Bauteil2.isEmpty();
        KnickRow row;
        QString name = r.Bauteil + QLatin1Char(' ') + r.Text;
        if (r.LK == QLatin1String("UG")) {
            if (val(r.Winkel) > 0)
                name += QLatin1Char(' ') + FormatFloat(QStringLiteral("0°"), val(r.Winkel));
            name += QLatin1Char(' ') + (r.MXX == QLatin1String("=") ? r.Bauteil.mid(3) : r.MXX);
        }
        row[0] = name;
        row[1] = f0(val(r.X));
        row[2] = f0(val(r.Y));
        row[3] = f0(val(r.Fklang));
        row[5] = strut_f2(val(r.Fkzul));
        if (val(r.Fkvorh) > 0) {
            row[4] = strut_f2(val(r.Fkvorh));
            row[6] = f0(val(r.Lamda));
        } else {
            row[4] = in.tension;
            row[6] = QStringLiteral("0");
        }
        out.rows.push_back(row);
        if (!second)
            continue;
        KnickRow s;
        if (r.LK == QLatin1String("FDS")) {
            const double L2 = field_number(r.Bauteil2, 5);
            const double I2 = field_number(r.Bauteil2, 6);
            s[0] = extract_field(r.Bauteil2, 0);
            s[1] = f0(val(r.X));
            s[2] = extract_field(r.Bauteil2, 14);
            s[3] = f0(L2);
            s[5] = L2 > 0 ? strut_f2(euler_load(I2, L2, 9.8596)) : QString();
            const bool number = row[4].contains(QLatin1Char('.')) || row[4].contains(QLatin1Char(','));
            s[4] = number ? in.tension : strut_f2(-val(r.Fkvorh) / 2);
        }
        out.rows.push_back(s);
    }

    const bool member = in.lkName == QLatin1String("NC") || in.lkName == QLatin1String("NC7")
        || in.lkName == QLatin1String("AK") || in.lkName == QLatin1String("STF");
    if (in.k < 1 || !member)
        return out;

    // Column check of the main member.
    out.columnChecked = true;
    double l = 0.0;
    for (const AbschnRow& r : abschn)
        if (r.LK == QLatin1String("FL"))
            l = std::max(l, val(r.X1));
    double L = in.Lang;
    if (in.k == 2)
        L -= l;
    QString m = in.mainMember.trimmed();
    if (m.startsWith(QStringLiteral("AK"))) {
        const QString rest = m.left(std::max<qsizetype>(0, m.size() - 6)).trimmed();
        const QString rail = bracket_rail(rest);
        if (rail != rest)
            m = rail;
    }
    double Yi = 0, Zi = 0, A = 0;
    const RailProfile* columnRail = find_rail(in.columnRails, m);
    if (!columnRail)
        columnRail = find_rail(in.earlierRails, m);
    if (const RailProfile* p = columnRail) {
        Yi = p->Yi;
        Zi = p->Zi;
        A = p->A;
    }
    if (const auto f = frame_section(m, catalogue)) {
        Yi = f->Yi;
        Zi = f->Zi;
        A = f->A;
    }
    Yi = std::min(Yi, Zi);
    KnickRow col;
    col[0] = in.mainMember;
    col[1] = f0(std::trunc(in.lagex0));
    col[2] = in.k == 1 ? f0(std::trunc(in.ceilingY)) : QStringLiteral("0");
    col[3] = f0(in.ax2 - in.ax1);
    col[4] = out.Fa > 0 ? FormatFloat(QStringLiteral("0.000"), out.Fa) : in.tension;
    if (Yi <= 0 || L <= 0) {
        // Without a radius of gyration or a length there is no buckling
        // load: the member is reported, not passed.
        out.notCheckable = in.mainMember;
        out.rows.push_back(col);
        return out;
    }
    out.FkE = euler_load(in.IY, L, 9.8596);
    out.columnLambda = L / (Yi * 10);
    out.Fom = A * 160 * 0.1 / omega(out.columnLambda);
    out.Fzul = std::min(out.FkE, out.Fom);
    col[5] = strut_f2(out.Fzul);
    out.rows.push_back(col);
    out.columnBreach = out.Fa > out.Fzul;

    // Eccentric loads on the member.
    const double J = in.sectionDepth / 2;
    double Wy = 1, Wz = 1, eYi = 1, eZi = 1, eA = 1;
    double sumS = 0, sumNQ = 0, sumSP2 = 0;
    double nc7Length = 0;
    const bool frameMember = std::find(catalogue.frameBeamProfiles.begin(), catalogue.frameBeamProfiles.end(),
                                       in.mainMember.trimmed())
        != catalogue.frameBeamProfiles.end();
    const auto take = [&](const RailProfile* p) {
        if (p) {
            Wy = p->Wy;
            Wz = p->Wz;
            eYi = p->Yi;
            eZi = p->Zi;
            eA = p->A;
        }
        eYi = std::min(eYi, eZi);
        Wy = std::max(Wy, Wz);
    };
    for (const EccentricRow& r : in.ohne) {
        const int c = r.Richtung;
        double N = 0, P = 0, Q = 0, S = 0;
        const QString& lk = r.LK;
        if (lk == QLatin1String("AK") && (c == 0 || c == 1)) {
            N = r.XL1 / 2;
            P = r.W18;
            Q = r.W19 / 100;
            S = Q;
            if (c == 0)
                Q = -Q;
            N += J;
        }
        if (lk == QLatin1String("WK")) {
            N = double(StrToInt(r.Bauteil.mid(3, 3)) / 3);
            P = r.W18;
            Q = r.W19 / 100;
            if (c == 0 || c == 1) {
                S = Q;
                Q = -Q;
                N += J;
            } else if (c == 2 || c == 3) {
                S = Q;
                N += J;
            }
        }
        if (lk == QLatin1String("KF") && (c == 0 || c == 1)) {
            N = r.W17;
            P = r.W18;
            Q = r.W19;
            QString Z = r.ZN;
            const bool z01 = Z == QLatin1String("01");
            if (c == 0 && N >= 0 && !z01) { S = Q; Q = -Q; N = N - J; }
            if (c == 0 && N < 0 && !z01) { S = Q; N = J - N; }
            if (c == 1 && N >= 0 && !z01) { S = Q; Q = -Q; N = N - J; }
            if (c == 1 && N < 0 && !z01) { S = Q; N = N + J; }
            if (c == 0 && N >= J && Z == QLatin1String("01")) { S = Q; Q = -Q; N = N - J; Z = QStringLiteral("0"); }
            if (c == 0 && N < J && Z == QLatin1String("01")) { S = Q; Q = -Q; N = J - N; }
            N = std::fabs(N);
        }
        if (lk == QLatin1String("RR") && (c == 0 || c == 1)) {
            N = r.W17;
            P = r.W18;
            Q = r.W19;
            if (c == 0 && N >= 0) { S = Q; Q = -Q; N = N - J; }
            if (c == 0 && N < 0) { S = Q; N = N + J; }
            if (c == 1 && N >= 0) { S = Q; Q = -Q; N = N - J; }
            if (c == 1 && N < 0) { S = Q; N = N + J; }
            N = std::fabs(N);
        }
        if (lk == QLatin1String("RR") && (c == 2 || c == 3)) {
            N = r.W07;
            P = r.Y1;
            Q = r.Kraft1;
            S = Q;
            if (c == 3)
                Q = -Q;
        }
        if (lk == QLatin1String("NC7")) {
            nc7Length = r.XL1 * 1000;
            P = r.XL1;
            Q = r.W19 / 100;
            take(find_rail(in.railRows, in.mainMember));
        }
        if (lk == QLatin1String("NC"))
            take(find_rail(in.olderRails, in.mainMember));
        // A rail of the earlier programme has its section values in its own
        // table; without them the check would go on with unit values.
        if (lk == QLatin1String("MS"))
            take(find_rail(in.earlierRails, in.mainMember));
        if (lk == QLatin1String("STF") && frameMember) {
            Wy = r.W10;
            eYi = 2.95;
            eA = 7.28;
        }
        if (lk == QLatin1String("AK") && r.Text02 == QLatin1String("TXTKO")) {
            Wy = frame_profile_80().Wy;
            eYi = 2.95;
            eA = 7.28;
        }
        if (lk == QLatin1String("AK") && c == 3 && r.Text02 != QLatin1String("TXAK")
            && r.Text02 != QLatin1String("TXTKO"))
            take(find_rail(in.bracketRows, bracket_rail(in.mainMember)));
        if (P > l) {
            const double P2 = lk == QLatin1String("NC7") ? (l == 0 ? P / 2 : (P - l) / 2) : P - l;
            sumS += S;
            sumNQ += N * Q;
            sumSP2 += S * P2 * P2;
        }
    }
    if (sumS == 0 || in.k != 2)
        return out;
    out.memoShown = true;
    if (eYi <= 0) {
        out.notCheckable = in.mainMember;
        return out;
    }
    out.e = std::fabs(sumNQ / sumS / 10);
    out.s = (sumS > 0 && sumSP2 > 0) ? std::sqrt(sumSP2 / sumS) : 0.0;
    out.lambda = out.s / (eYi * 10);
    const double w = omega(out.lambda);
    out.Nzul = 160.0 * 100 * Wy * eA / (Wy * w + 0.9 * eA * out.e) / 1000;
    if (out.s > 0)
        out.Nzul = std::min(out.Nzul, euler_load(in.IY, out.s, 9.86965056));
    out.H = std::fabs(sumS);
    out.utilisation = out.Nzul != 0 ? FormatFloat(QStringLiteral("0"), out.H * 100 / out.Nzul) + QStringLiteral(" %") : QString();
    out.eccentricBreach = out.H > out.Nzul;
    if (!in.ohne.empty() && in.ohne.back().LK == QLatin1String("NC7"))
        out.lambda2 = nc7Length / (eYi * 10);
    out.slenderBreach = out.lambda > 200 || out.lambda2 > 200;
    return out;
}
