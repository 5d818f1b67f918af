#include "FireMemberCheck.h"

#include "DeflectionLine.h"

#include "FireReduction.h"
#include "NumberRoutines.h"
#include "RecalcRules.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
QString fmt(const char* pattern, double v)
{
    return FormatFloat(QLatin1String(pattern), v);
}

// A shown value as the later steps read it back.
double shown(const QString& text)
{
    return StrToFloat(text);
}

QString without_last(const QString& s, int n)
{
    return s.left(std::max<qsizetype>(0, s.size() - n));
}

// A span between fixing points and the largest deflection and moment
// (absolute values) of the deflection lines on it, ends included.
struct FireSpan {
    int start = 0, end = 0;
    double maxW = 0, maxM = 0;
};

// Every span walks every line and reads the fields of the lines on it.
void fire_span_maxima_by_span(const DeflectionListView& lines, std::vector<FireSpan>& spans)
{
    for (FireSpan& span : spans) {
        span.maxW = span.maxM = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const double x = lines.list_value(i, 0);
            if (x < span.start || x > span.end)
                continue;
            span.maxW = std::max(span.maxW, std::fabs(lines.list_value(i, 1)));
            span.maxM = std::max(span.maxM, std::fabs(lines.list_value(i, 4)));
        }
    }
}

// The same maxima in one walk over the lines, each line's fields read once
// and only when a span holds it (a maximum does not depend on the order
// its values come in). A line of the list made from numbers gives its
// fields as the view would; a run of such lines is read at once.
void fire_span_maxima(const DeflectionListView& lines, const TStrings* list, std::vector<FireSpan>& spans)
{
    if (spans.empty())
        return;
    const size_t count = spans.size();
    // The bounds as the comparisons with a position take them.
    std::vector<double> from(count), to(count);
    bool ascending = true;
    for (size_t k = 0; k < count; ++k) {
        from[k] = spans[k].start;
        to[k] = spans[k].end;
        ascending = ascending && (k == 0 || spans[k].start >= spans[k - 1].end);
    }
    const auto add = [&spans](size_t k, double w, double m) {
        spans[k].maxW = std::max(spans[k].maxW, w);
        spans[k].maxM = std::max(spans[k].maxM, m);
    };
    size_t k = 0;
    // Where a position lies on span k alone (spans one after the other):
    // after the span before ends, up to its own end, from its start on and
    // before the next one starts. Most lines of a span are tested only
    // against these. Where no span is k (spans that overlap, a position
    // beyond the last), no position lies there.
    constexpr double kFireNoBound = std::numeric_limits<double>::infinity();
    // The window as one closed range [lowest, highest]: the start, or the
    // next double above it where the span before ends there too (x > a is
    // x >= the next double above a); the end, or the next double below it
    // where the next span starts there.
    double lowest = kFireNoBound, highest = -kFireNoBound;
    const auto set_window = [&] {
        if (!ascending || k >= count) {
            lowest = kFireNoBound;
            highest = -kFireNoBound;
            return;
        }
        const double after = k == 0 ? -kFireNoBound : to[k - 1];
        const double nextStarts = k + 1 < count ? from[k + 1] : kFireNoBound;
        lowest = after < from[k] ? from[k] : std::nextafter(from[k], kFireNoBound);
        highest = to[k] < nextStarts ? to[k] : std::nextafter(to[k], -kFireNoBound);
    };
    set_window();
    const auto alone = [&](double x) { return lowest <= x && x <= highest; };
    // A line not on span k alone; read(w, m) gives its deflection and
    // moment (absolute), asked for only when a span holds it.
    const auto place = [&](double x, const auto& read) {
        // A position that is no number lies on every span, as no bound
        // excludes it; so does any position when spans overlap.
        if (!ascending || std::isnan(x)) {
            bool got = false;
            double w = 0, m = 0;
            for (size_t j = 0; j < count; ++j) {
                if (x < from[j] || x > to[j])
                    continue;
                if (!got) {
                    read(w, m);
                    got = true;
                }
                add(j, w, m);
            }
            return;
        }
        // Spans one after the other: the first that does not end before x
        // is the only one that can hold it, with the next when x is where
        // one ends and the next starts. The lines mostly follow each other
        // along the member: the span of the line before is tried first.
        if (!(k < count && !(to[k] < x) && (k == 0 || to[k - 1] < x))) {
            size_t lo = 0, hi = count;
            while (lo < hi) {
                const size_t mid = lo + (hi - lo) / 2;
                if (to[mid] < x)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            k = lo;
            set_window();
        }
        if (k == count || x < from[k])
            return;
        double w = 0, m = 0;
        read(w, m);
        add(k, w, m);
        if (k + 1 < count && !(x < from[k + 1]))
            add(k + 1, w, m);
    };
    const int n = lines.size();
    for (int i = 0; i < n; ++i) {
        if (list) {
            i = list->readNumberLines(i, n, [&](int, const TCarriedNumbers& numbers) {
                const DeflectionLineFields f = deflection_line_fields(numbers);
                if (alone(f.x)) {
                    add(k, std::fabs(f.y), std::fabs(f.moment));
                    return;
                }
                place(f.x, [&f](double& w, double& m) {
                    w = std::fabs(f.y);
                    m = std::fabs(f.moment);
                });
            });
            if (i == n)
                break;
        }
        const auto read = [&lines, i](double& w, double& m) {
            w = std::fabs(lines.list_value(i, 1));
            m = std::fabs(lines.list_value(i, 4));
        };
        const double x = lines.list_value(i, 0);
        if (alone(x)) {
            double w = 0, m = 0;
            read(w, m);
            add(k, w, m);
            continue;
        }
        place(x, read);
    }
}
}  // namespace

QString fire_family_key(const QString& d)
{
    // The catalogue names the wide-flange beams of the light series "IPBI"
    // and of the medium series "IPB": four letters before three, or an HEA
    // beam would be searched among the HEB beams.
    QString key = d.startsWith(QLatin1String("IPBI ")) ? QStringLiteral("HEA") : d.left(3);
    if (d.left(4) == QLatin1String("TP T"))
        key = QStringLiteral("STF");
    if (key == QLatin1String("Tra"))
        key = QStringLiteral("STF");
    if (key == QLatin1String("27/") || key == QLatin1String("41/") || key == QLatin1String("41-"))
        key = QStringLiteral("MTS");
    if (key == QLatin1String("Pro"))
        key = d.mid(7, 3);
    if (key.left(2) == QLatin1String("I "))
        key = QStringLiteral("I");
    if (key.left(2) == QLatin1String("U "))
        key = QStringLiteral("U");
    if (key.left(2) == QLatin1String("WK"))
        key = QStringLiteral("WK");
    return key;
}

QString fire_section_sql(const QString& key, const QString& lkName)
{
    QString sql = QStringLiteral("SELECT * from NC05_10");
    if (lkName == QLatin1String("NC7"))
        sql = QStringLiteral("SELECT * from NC_21 where Archiv = '0'");
    if (key == QLatin1String("STF"))
        sql = QStringLiteral("SELECT * from NOLV_10");
    if (key == QLatin1String("HEB") || key == QLatin1String("IPB"))
        sql = QStringLiteral("SELECT * from I10252_10");
    if (key == QLatin1String("HEA"))
        sql = QStringLiteral("SELECT * from I10253_10");
    if (key == QLatin1String("I"))
        sql = QStringLiteral("SELECT * from I10251_10");
    if (key == QLatin1String("U"))
        sql = QStringLiteral("SELECT * from u1026_10");
    if (key == QLatin1String("IPE"))
        sql = QStringLiteral("SELECT * from I10255_10");
    return sql;
}

FireSection lookup_fire_section_values(const QString& designation, const std::vector<FireCatalogueRow>& rows,
                                       const std::vector<RailFinish>& finishes, const RailFinishWords& words)
{
    FireSection s;
    s.key = fire_family_key(designation);
    const QString& key = s.key;
    QString d = designation;
    const bool turned = d.endsWith(QLatin1Char('q'));
    if (turned)
        d = without_last(d, 2);
    const QString P = d;
    const bool byProfil = key == QLatin1String("HEA") || key == QLatin1String("HEB") || key == QLatin1String("IPB")
        || key == QLatin1String("IPE") || key == QLatin1String("I") || key == QLatin1String("U")
        || key == QLatin1String("STF");
    const bool mts = key == QLatin1String("MTS");
    // The steel beams are compared without their standard's suffix
    // (" DIN 1025-n", " DIN 1026"), whatever their family.
    QString compared = d;
    if (key == QLatin1String("HEA") || key == QLatin1String("HEB") || key == QLatin1String("IPB")
        || key == QLatin1String("IPE") || key == QLatin1String("I"))
        compared = without_last(P, 11);
    else if (key == QLatin1String("U"))
        compared = without_last(P, 9);
    else if (key == QLatin1String("STF"))
        compared = QStringLiteral("xxxx");
    if (P.startsWith(QLatin1String("Profil ")) && byProfil && key != QLatin1String("STF"))
        compared = compared.mid(7);
    compared = compared.trimmed();
    for (const FireCatalogueRow& row : rows) {
        const QString v = byProfil ? row.profil : mts ? row.montageschiene : QString();
        QString m = QStringLiteral("S235JR");
        QString display = m;
        if (mts) {
            for (const RailFinish& f : finishes) {
                if (f.bauteil != v)
                    continue;
                if (f.code == 0) {
                    m = QStringLiteral("S235JR, bandverzinkt");
                    display = QStringLiteral("S235JR, ") + words.band;
                } else if (f.code == 1) {
                    m = display = QStringLiteral("S235JR, ZnMg");
                } else if (f.code == 2) {
                    m = QStringLiteral("Edelstahl V4A");
                    display = words.stainless + QStringLiteral(" V4A");
                }
                break;
            }
        }
        s.trace = compared + QLatin1Char('/') + v + QLatin1Char('/') + display + QLatin1Char('/') + row.material;
        s.Wel = s.Wpl = s.I = -1;
        if (compared == v && (!mts || row.material == m)) {
            s.found = true;
            // A rail's finish is named in the user's language; the catalogue
            // row keeps the German word it is matched by.
            s.material = mts ? display : row.material;
            s.fy = row.fy.left(3);
            if (s.fy > QLatin1String("235"))
                s.fy = QStringLiteral("235");
            s.E = row.E;
            s.Wel = turned ? row.Wz : row.Wy;
            s.Wpl = turned ? row.Wplz : row.Wply;
            s.I = turned ? row.Iz : row.Iy;
            break;
        }
    }
    if (key == QLatin1String("WK")) {
        s.found = true;
        s.material = QStringLiteral("S235JR");
        s.fy = QStringLiteral("235");
        s.Wel = s.Wpl = 4.86;
        s.I = 12.87;
        s.E = QStringLiteral("210000");
    }
    return s;
}

std::pair<double, double> interpolate_reduction(const std::vector<FireReductionRow>& table, double theta)
{
    theta = std::clamp(theta, 20.0, 1200.0);
    double ky = 0, kE = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const FireReductionRow& a = table[i];
        const FireReductionRow& b = i + 1 < table.size() ? table[i + 1] : a;
        ky = a.ky;
        kE = a.kE;
        if (a.T <= theta && theta < b.T) {
            ky = a.ky - (a.ky - b.ky) * (theta - a.T) / 100;
            kE = a.kE - (a.kE - b.kE) * (theta - a.T) / 100;
            break;
        }
    }
    return {ky, kE};
}

std::vector<std::array<QString, 5>> fire_spans(const FireCheckInput& in)
{
    std::vector<FireSpan> spans;
    int start = 0, end = 0;
    const int memberEnd = int(std::trunc(in.memberEnd));
    for (size_t k = 0; k <= in.supports.size(); ++k) {
        start = end;
        end = k < in.supports.size() ? int(std::trunc(in.supports[k])) : memberEnd;
        if (start < end)
            spans.push_back({start, end});
    }
    const DeflectionListView lines = in.deflectionList ? DeflectionListView(*in.deflectionList)
                                                       : DeflectionListView(in.deflection);
    try {
        fire_span_maxima(lines, in.deflectionList, spans);
    } catch (...) {
        // A field that is no number: the span by span walk raises at the
        // line it always did.
        fire_span_maxima_by_span(lines, spans);
    }
    std::vector<std::array<QString, 5>> rows;
    rows.reserve(spans.size());
    for (const FireSpan& span : spans)
        rows.push_back({fmt("0", span.start), fmt("0", span.end), fmt("0.0000", span.maxW), fmt("0.00", span.maxM),
                        fmt("0", span.end - span.start)});
    return rows;
}

FireCheckResult fire_member_check(const FireCheckInput& in)
{
    FireCheckResult r;
    static const char* durations[] = {"30", "60", "90", "120"};
    const bool tempMode = in.item <= 2;
    r.durationMode = !tempMode;
    const QString h = in.item >= 3 && in.item <= 6 ? QLatin1String(durations[in.item - 3]) : QStringLiteral("90");
    r.panel16 = tempMode ? QStringLiteral("°C") : h;
    // Temperature of the member.
    const double t = in.pass == 0 ? 16.2 : StrToFloat(h);
    r.theta = tempMode ? parse_number(in.fireButton) : standard_fire_temperature(t);
    const auto [ky, kE] = interpolate_reduction(in.table, r.theta);
    const auto [ky750, kE750] = interpolate_reduction(in.table, 750);
    r.panel9 = fmt("0.0000", ky);
    if (r.theta >= 80 && r.theta <= 600)
        r.panel9 = fmt("0.0000", steel_strength_factor(parse_number(in.fireButton)));
    r.panel17 = fmt("0.00000", kE);
    r.panel3 = fmt("0.00", in.fy * ky * in.WplCm3);

    r.spans = in.spans ? *in.spans : fire_spans(in);

    const double alpha = in.Wel != 0 ? in.Wpl / in.Wel : 1.0;
    const double Mel = in.fy * in.Wpl / alpha / 1000;
    const double kyShown = shown(r.panel9), kEShown = shown(r.panel17);
    const double rTheta = kEShown != 0 ? kyShown / kEShown : 0.0;
    const double r750 = kE750 != 0 ? ky750 / kE750 : 0.0;

    double Mmax = 0, Lmax = 0;
    for (const auto& s : r.spans) {
        const double M = std::fabs(shown(s[3]));
        if (M >= Mmax) {
            Mmax = M;
            Lmax = std::fabs(shown(s[4]));
        }
    }
    const double Mpl = shown(r.panel3);
    r.U = Mpl != 0 ? Mmax * 100 / Mpl : Mmax;
    r.panel19 = fmt("0.0", r.U);
    r.panel21 = fmt("0.0", Lmax);

    double dTheta = rTheta * Mel * Lmax * Lmax / 12;
    const double d750 = r750 * Mel * Lmax * Lmax / 12;
    r.panel1 = fmt("0.00", d750) + QStringLiteral(" - ") + fmt("0.00", dTheta);
    if (in.E != 0)
        dTheta /= in.E;
    if (in.I != 0)
        dTheta *= 1000 / in.I;
    r.panel22 = fmt("0.000", dTheta);

    double C = alpha != 0 ? (2 * (2 * alpha - 1) - 1 / alpha) / alpha : 1.0;
    const double Cbase = C;
    if (in.key == QLatin1String("MTS")) {
        const double factor = h == QLatin1String("30") ? 4.5 : h == QLatin1String("60") ? 7.2
            : h == QLatin1String("90") ? 6.8 : 6.6;
        C *= factor;
    }
    r.panel23 = fmt("0.0000", C);
    r.w = tempMode ? 0.0 : C * dTheta * r.U / 100;
    r.panel20 = fmt("0.0", r.w);

    r.fyzul = in.fy * kyShown;
    r.panel24 = fmt("0.00", r.fyzul);
    r.verf11 = fmt("0.0 mm", dTheta * r.U / 100);
    r.verf7 = fmt("0.0 mm", Cbase * dTheta * r.U / 100);
    r.verf8 = fmt("0 mm", r.w);
    r.stressBreach = in.maxBS > r.fyzul;
    r.durationMissed = in.pass == 1 && r.durationMode && r.U >= 100;

    // Allowable deflection L^2 / (400 d); without a section depth there is none.
    const double L = shown(r.panel21);
    const double present = shown(r.panel20);
    r.edit3 = fmt("0.000", present);
    if (in.sectionDepth > 0) {
        const double D = L * L / (400 * in.sectionDepth);
        r.edit1 = fmt("0.00", D);
        r.edit2 = fmt("0.00", D != 0 ? present / D : 0.0);
    } else {
        r.edit1 = QString();
        r.edit2 = fmt("0.00", 0);
    }
    return r;
}
