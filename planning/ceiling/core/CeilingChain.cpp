/*
 * Takes the component rows of a ceiling rail to the forces in its anchors. build_load_model turns
 * the rows into text lines and into numbers: rail data, anchor positions and point loads.
 * run_ceiling_chain calculates from such numbers: the rail is cut into parts at the anchors, the
 * bending is integrated along them, and the moments are corrected to those of one continuous rail.
 * A fault ends the chain, since the next step relies on the result before it. The calculation
 * works in whole millimetres, N and N*mm; the moments of the points come out in Nm.
 */
#include "CeilingChain.h"

#include "CeilingNumbers.h"
#include "Classes.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace ceiling {

namespace {

int chain_trunc(double v)
{
    // Cuts toward zero, so 1234.9 gives 1234 and -0.5 gives 0. Loads and anchors both pass through
    // here, which lets their positions be compared as whole millimetres.
    return static_cast<int>(std::trunc(v));
}

QString pad6(double v)
{
    // Rounds, where chain_trunc cuts: 1234.6 gives 001235. The leading zeros make the text order
    // of the lines equal to the order of non-negative positions.
    return FormatFloat(QStringLiteral("000000"), v);
}

// "000000" of a whole number without the general formatter: the
// distributed loads write one line per millimetre.
QString pad6_int(int v)
{
    // Padding would put the zeros ahead of the minus sign, -5 as 0000-5, so negative numbers take
    // the general formatter.
    if (v < 0)
        return pad6(v);
    return QString::number(v).rightJustified(6, QLatin1Char('0'));
}

QString load_line(const QString& x, const QString& y, const QString& load, const QString& name, const QString& data)
{
    return x + u';' + y + u';' + load + u';' + name + QStringLiteral(";y;-;") + data + u';';
}

}

// ------------------------------------------------------------ descriptions
LoadDescription duct_description(const CeilingRow& r, const TextSource& text)
{
    LoadDescription d;
    d.name = text(163) + u' ' + r.Kurzzeichen + FormatFloat(QStringLiteral(" KSW = 0.00 m"), r.W08 / 1000) + u' '
        + r.Text01;
    QString s = QStringLiteral("BxHxS=") + FloatToStr(r.XL1) + u'x' + FloatToStr(r.XL2) + u'x' + FloatToStr(r.W03);
    s += QStringLiteral("  ") + text(126) + u'=' + FloatToStr(r.W04);
    const int jacket = chain_trunc(r.W06);
    if (jacket == 1)
        s += u'(' + text(539) + u'=' + FormatFloat(QStringLiteral("0.00"), r.W07) + u')';
    if (jacket == 2)
        s += u'(' + text(540) + u'=' + FormatFloat(QStringLiteral("0.00"), r.W07) + u')';
    s += u' ';
    s += (r.W02 == 1 ? text(178) : text(191)) + u' ';
    if (r.W05 >= 0)
        s += FormatFloat(QStringLiteral("/ Ay=0"), r.W05) + FormatFloat(QStringLiteral("/ Tx=0"), r.W11 + 100);
    if (r.Kraft1 != 0)
        s += FormatFloat(QStringLiteral("/ Sk=0.00 kN/m^2"), r.Kraft1);
    d.data = s;
    return d;
}

LoadDescription pipe_description(const CeilingRow& r, const TextSource& text)
{
    static const int materials[] = {238, 270, 113, 54, 195, 198, 205, 105, 116, 233};
    LoadDescription d;
    QString name = text(214);
    if (r.Text02 == QLatin1String("VdS"))
        name += QStringLiteral(" VdS");
    else if (r.Text02 == QLatin1String("FM"))
        name += QStringLiteral(" FM");
    name += u' ' + r.Bauteil;
    for (int code = 1; code <= 10; ++code)
        if (r.W10 == code)
            name += u' ' + text(materials[code - 1]);
    d.name = name + r.Text01;

    QString s = text(224) + FormatFloat(QStringLiteral(" = 0.00 m  "), r.W04 / 1000);
    static const std::pair<int, const char*> standards[] = {
        {0, "DIN 2440 (EN 10255) "}, {1, "DIN 2448 (EN 10220) "}, {2, "DIN 2458 (EN 10220) "}, {3, "DIN 24151 "},
        {4, "DIN EN 1057 "},         {5, "DIN 8062 "},            {14, "DIN 2463 "}};
    for (const auto& [code, standard] : standards)
        if (r.W12 == code)
            s += QLatin1String(standard);
    if (r.W01 == 0)
        s += text(287) + u' ';
    else if (r.W01 == 1)
        s += text(106) + u' ';
    else if (r.W01 == 2)
        s += text(171) + u' ';
    s += FormatFloat(QStringLiteral("0.0 g/cm^3"), r.W08);
    s += QStringLiteral(" / ") + text(126) + u' ';
    if (r.W03 != 1) {
        s += text(190);
    } else {
        // The sign of W13 chooses the unit: 30 is written as 30 %, -20 as 20 mm.
        s += r.W13 >= 0 ? FormatFloat(QStringLiteral("0 % "), r.W13) : FormatFloat(QStringLiteral("0 mm "), -r.W13);
        if (r.W14 == 0)
            s += text(175) + QStringLiteral(" / ");
        else if (r.W14 == 1)
            s += text(101) + QStringLiteral(" / ");
        else if (r.W14 == 2)
            s += text(130) + u' ';
        if (r.W06 == 0)
            s += text(166) + u' ';
        else if (r.W06 == 1)
            s += text(165) + u' ';
        else if (r.W06 == 2)
            s += text(167) + u' ';
        else if (r.W06 == 3)
            s += u' ';
    }
    d.data = s;
    return d;
}

// -------------------------------------------------------------- load model
std::vector<PointLoad> distributed_load_points(int x, double length, double q)
{
    std::vector<PointLoad> out;
    const double P = round_decimals(q, 4);
    for (int j = x; j <= x + length; ++j)
        out.push_back({j, P});
    return out;
}

LoadModel build_load_model(const std::vector<CeilingRow>& rows, const RailProfiles& profiles, const TextSource& text)
{
    LoadModel m;
    // Keeps the text list and the numeric list in step: line i of bel belongs to load i of loads.
    // Callers round the number to the decimals of its text.
    auto add_load = [&](int x, double rounded, const QString& line, bool preview) {
        m.bel << line;
        if (preview)
            m.belV << line;
        m.loads.push_back({x, rounded});
    };
    for (const CeilingRow& r : rows) {
        const int X = chain_trunc(r.X);
        // An unset profile name is ruled out first, or a row with an empty Bauteil would count as
        // a rail. The frame100 profile matches whatever LK the row has, frame80 with STF alone.
        const bool rail = r.LK == QLatin1String("NC7")
            || (r.LK == QLatin1String("STF") && !profiles.frame80.isEmpty() && r.Bauteil == profiles.frame80)
            || (!profiles.frame100.isEmpty() && r.Bauteil == profiles.frame100);
        if (rail) {
            m.railFound = true;
            const double E = r.LK == QLatin1String("NC7") ? r.W21 : 210000.0;
            m.eText = FormatFloat(QStringLiteral("0.00"), E);
            m.iyText = FormatFloat(QStringLiteral("0.000"), r.W11);
            m.wyText = FormatFloat(QStringLiteral("0.000"), r.W10);
            // Rounded to the decimals of the texts, so that the calculation uses what they state.
            // With several rail rows the last one sets these values, while ms collects a line from
            // each.
            m.E = round_decimals(E, 2);
            m.Iy = round_decimals(r.W11, 3);
            m.Wy = round_decimals(r.W10, 3);
            // Whole millimetres, as the rail line shows the length: a
            // fraction would not survive the grid's integer cells.
            m.railLength = round_whole(r.XL1 * 1000);
            // The field order is relied on elsewhere: build_span_grid takes the start from field
            // 0, the name from field 4 and the weight from field 5.
            m.ms << pad6(X) + u';' + pad6(chain_trunc(r.Y)) + u';' + pad6(r.XL1 * 1000) + u';' + pad6(r.XL2) + u';'
                    + r.Bauteil + u';' + FormatFloat(QStringLiteral("0.00"), r.W12) + u';';
        }
        if (r.LK == QLatin1String("BA") || r.LK == QLatin1String("PrHa")) {
            m.anchors << pad6(X) + u';' + pad6(chain_trunc(r.Y)) + u';' + r.Bauteil + u';';
            // Anchors keep the order of the rows. The span grid forms its parts from neighbours in
            // this list without sorting, so the rows must come in ascending X.
            m.anchorX.push_back(X);
        }
        if (r.LK == QLatin1String("KF")) {
            const double P = r.Kraft1 * 1000;
            add_load(X, round_decimals(P, 4),
                     load_line(pad6(X), pad6(chain_trunc(r.Y)), FormatFloat(QStringLiteral("0.0000"), P), r.Bauteil,
                               r.Text01),
                     true);
        }
        if (r.LK == QLatin1String("LKA")) {
            // Half of the weight force goes to each of two suspension points. W01 = 20 and W08 =
            // 1500 give 20 * 1.5 * 9.81 = 294.3 N, so 147.15 N a side; belV gets the whole load
            // once, at X.
            const double P = r.W01 * r.W08 / 1000 * 9.81;
            const LoadDescription d = duct_description(r, text);
            const QString y = pad6(chain_trunc(r.Y1));
            m.belV << load_line(pad6(X), y, FormatFloat(QStringLiteral("0.000"), P), d.name, d.data);
            const double half = P / 2;
            int x1 = X, x2 = chain_trunc(X + r.XL1);
            // The points stand at the duct's edges unless W11 is wider than the duct; then they
            // are W11 apart and centred on it. X = 1000, XL1 = 400 and W11 = 500 give 950 and
            // 1450.
            if (r.W11 > r.XL1) {
                x1 = chain_trunc(X - (r.W11 - r.XL1) / 2);
                x2 = chain_trunc(x1 + r.W11);
            }
            const QString halfText = FormatFloat(QStringLiteral("0.000"), half);
            for (int x : {x1, x2})
                add_load(x, round_decimals(half, 3), load_line(pad6(x), y, halfText, d.name, d.data), false);
        }
        if (r.LK == QLatin1String("QK")) {
            const QString D = text(246) + u' ' + r.Text01;
            const QString y = pad6(chain_trunc(r.Y1));
            const QString load = FormatFloat(QStringLiteral("0.0000"), r.Kraft1);
            // Kraft1 is taken without the factor 1000 of the single loads: a load in kN/m has the
            // same number in N/mm, and one point carries one millimetre.
            const double P = round_decimals(r.Kraft1, 4);
            for (int j = X; j <= X + r.XL1; ++j)
                add_load(j, P, load_line(pad6_int(j), y, load, D, D), false);
        }
        if (r.LK == QLatin1String("RR")) {
            const double P = r.Kraft1 * 1000;
            const LoadDescription d = pipe_description(r, text);
            add_load(X, round_decimals(P, 4),
                     load_line(pad6(X), pad6(chain_trunc(r.Y1)), FormatFloat(QStringLiteral("0.0000"), P), d.name,
                               d.data),
                     true);
        }
    }
    QStringList sorted = m.ms;
    SortByLocale(sorted);
    m.ms = sorted;
    if (m.railFound)
        m.offRail = loads_off_rail(rows, m.railLength);
    return m;
}

// Lists the rows whose load the calculation would lose wholly or in part, because
// loads_by_position drops points outside the rail. places counts a row's points, carried those on
// the rail; the result keeps the row's index and whether some of the load is still carried.
std::vector<LoadOffRail> loads_off_rail(const std::vector<CeilingRow>& rows, int railLength)
{
    std::vector<LoadOffRail> out;
    const auto on = [railLength](long long x) { return x >= 0 && x <= railLength; };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CeilingRow& r = rows[i];
        const int X = chain_trunc(r.X);
        long long places = 0, carried = 0;
        if (r.LK == QLatin1String("KF") || r.LK == QLatin1String("RR")) {
            places = 1;
            carried = on(X) ? 1 : 0;
        } else if (r.LK == QLatin1String("LKA")) {
            // The same placing as in build_load_model. A change there has to be made here too, or
            // the two would judge different points.
            int x1 = X, x2 = chain_trunc(X + r.XL1);
            if (r.W11 > r.XL1) {
                x1 = chain_trunc(X - (r.W11 - r.XL1) / 2);
                x2 = chain_trunc(x1 + r.W11);
            }
            places = 2;
            carried = (on(x1) ? 1 : 0) + (on(x2) ? 1 : 0);
        } else if (r.LK == QLatin1String("QK")) {
            // One point per whole millimetre from X while not beyond X + length.
            const long long last = static_cast<long long>(std::floor(X + r.XL1));
            // Counted without a loop. X = 2990 and a length of 20 on a rail of 3000 give 21 places
            // up to 3010, of which 2990 to 3000 are 11 carried, so the row is reported as partly
            // carried.
            places = last >= X ? last - X + 1 : 0;
            const long long from = std::max<long long>(X, 0), to = std::min<long long>(last, railLength);
            carried = to >= from ? to - from + 1 : 0;
        }
        if (places == 0 || carried == places)
            continue;
        out.push_back({static_cast<int>(i), carried > 0});
    }
    return out;
}

// --------------------------------------------------------------- span grid
SpanGrid build_span_grid(const QString& firstRail, int railLength, int railLines, const std::vector<int>& anchors,
                         const std::vector<PointLoad>& loads)
{
    SpanGrid g;
    const int n = static_cast<int>(anchors.size());
    g.columns = 3 * n + 4;
    g.rows = railLines + 5;
    if (railLines == 0 || n == 0)
        return g;
    g.railFound = true;
    g.x0Text = extract_field(firstRail, 0);
    g.railName = extract_field(firstRail, 4);
    const int s = StrToInt(g.x0Text);
    const double weight = StrToFloat(extract_field(firstRail, 5));
    const int L = railLength;

    int prev = 0;
    for (int k = 0; k < n; ++k) {
        const int x = anchors[static_cast<std::size_t>(k)];
        // An anchor needs 45 mm to both rail ends: with s = 0 and L = 3000 it may stand from 45 to
        // 2955.
        if (x < s + 45 || x > s + L - 45) {
            // The later steps would read the cells of an earlier run.
            g.fault = ChainFault::AnchorClearance;
            g.faultX = x;
            g.parts.clear();
            return g;
        }
        // An anchor closes one part and opens the next: anchors at 500 and 2500 on 3000 mm give 0
        // to 500, 500 to 2500 and 2500 to 3000. The codes tell the later steps the kind of part:
        // 5(L) left overhang, 1(L) span, 6(L) right overhang.
        SpanPart p;
        p.code = k == 0 ? QStringLiteral("5(L)") : QStringLiteral("1(L)");
        p.xLeft = prev;
        p.length = x - prev;
        p.xRight = x;
        g.parts.push_back(p);
        prev = x;
    }
    SpanPart last;
    last.code = QStringLiteral("6(L)");
    last.xLeft = prev;
    last.length = L - prev;
    last.xRight = L;
    g.parts.push_back(last);

    // From kg/m to N/mm: a weight of 2.34 gives 0.0229554, and qText keeps 0.02296. The end forces
    // below use the full q, the integrations qText.
    g.q = weight / 1000 * 9.81;
    g.qText = round_decimals(g.q, 5);
    const double q = g.q;
    for (int k = 0; k <= n; ++k) {
        SpanPart& p = g.parts[static_cast<std::size_t>(k)];
        const int a = p.xLeft, b = p.xRight;
        const double w = b - a;
        const double W = w * q;
        double Fl = 0, Fr = 0, Ml = 0, Mr = 0, S = 0;
        if (k == 0) {
            // A cantilever held at its right end: 100 N at 200 with the anchor at 500 add 100 to
            // Fr and -30000 to Mr. A load at b is left to S of the next part, so that it is not
            // counted twice.
            for (const PointLoad& l : loads)
                if (a <= l.x && l.x < b) {
                    Fr += l.P;
                    Mr -= l.P * (b - l.x);
                }
            Fr += W;
            Mr -= w * W / 2;
        } else if (k < n) {
            for (const PointLoad& l : loads) {
                // End forces of a beam clamped at both ends: 100 N in the middle of 2000 mm give
                // 50 N and 25000 N*mm at either end, Mr with a minus sign. The strict bounds also
                // keep w from being 0 in the divisions, since no load lies strictly between two
                // anchors at one place.
                if (a < l.x && l.x < b) {
                    const double al = l.x - a, be = b - l.x;
                    Fl += l.P * be * be * (w + 2 * al) / (w * w * w);
                    Fr += l.P * al * al * (w + 2 * be) / (w * w * w);
                    Ml += l.P * al * be * be / (w * w);
                    Mr -= l.P * al * al * be / (w * w);
                } else if (l.x == a) {
                    S += l.P;
                }
            }
            Fl += W / 2;
            Fr += W / 2;
            Ml += w * W / 12;
            Mr -= w * W / 12;
        } else {
            for (const PointLoad& l : loads) {
                if (a < l.x && l.x <= b) {
                    Fl += l.P;
                    Ml += l.P * (l.x - a);
                } else if (l.x == a) {
                    S += l.P;
                }
            }
            Fl += W;
            Ml += w * W / 2;
        }
        p.Fl = round_decimals(Fl, 8);
        p.Fr = round_decimals(Fr, 8);
        p.Ml = round_decimals(Ml, 8);
        p.Mr = round_decimals(Mr, 8);
        p.S = k == 0 ? 0.0 : round_decimals(S, 8);
    }
    return g;
}

// ----------------------------------------------------------------- bending
namespace {

// The loads summed by whole millimetre from 0 to the rail's end, so that
// each millimetre looks up its own loads instead of scanning every load line.
std::vector<double> loads_by_position(const SpanGrid& grid, const std::vector<PointLoad>& loads)
{
    int end = 0;
    for (const SpanPart& p : grid.parts)
        end = std::max({end, p.xRight, p.xLeft + p.length});
    std::vector<double> atX(static_cast<std::size_t>(end) + 1, 0.0);
    for (const PointLoad& l : loads)
        if (l.x >= 0 && l.x <= end)
            atX[static_cast<std::size_t>(l.x)] += l.P;
    return atX;
}

// Closed solution of the beam equation from a known start state: w0 to V0 hold at t = 0, and t
// counts the millimetres from there. M is positive for hogging, w for downward.
struct BeamState {
    double w0 = 0, phi0 = 0, M0 = 0, V0 = 0;
    double w = 0, phi = 0, M = 0, V = 0;
    double t = 0;

    void compute(double q, double EI)
    {
        const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
        w = w0 + phi0 * t + M0 * t2 / (2 * EI) + V0 * t3 / (6 * EI) + q * t4 / (24 * EI);
        phi = phi0 + M0 * t / EI + V0 * t2 / (2 * EI) + q * t3 / (6 * EI);
        M = M0 + V0 * t + q * t2 / 2;
        V = V0 + q * t;
    }
    // A point load S at the current position: the integration starts anew
    // from the state last computed.
    void restart(double S)
    {
        w0 = w;
        phi0 = phi;
        M0 = M;
        V0 = V + S;
        t = 1;
    }
};

}

BendingLine integrate_bending(const SpanGrid& grid, const Section& section, const std::vector<PointLoad>& loads)
{
    BendingLine line;
    // Iy is in cm^4, and 1 cm^4 is 10000 mm^4: E = 210000 and Iy = 2.5 give 5.25e9 N*mm^2.
    line.EI = section.E * section.Iy * 10000;
    if (grid.parts.empty())
        return line;
    if (line.EI == 0) {
        line.fault = ChainFault::ZeroStiffness;
        return line;
    }
    // Two anchors on one millimetre, or in descending order, give a span length the later
    // divisions cannot take. The overhangs are left out of the test, as nothing divides by their
    // lengths.
    for (std::size_t k = 1; k + 1 < grid.parts.size(); ++k)
        if (grid.parts[k].length <= 0) {
            line.fault = ChainFault::CoincidentAnchors;
            line.faultX = grid.parts[k].xLeft;
            return line;
        }
    const std::vector<double> atX = loads_by_position(grid, loads);
    const int end = static_cast<int>(atX.size()) - 1;
    auto load_at = [&](int x) { return x >= 0 && x <= end ? atX[static_cast<std::size_t>(x)] : 0.0; };

    const double EI = line.EI;
    const double q = grid.qText;
    line.points.reserve(static_cast<std::size_t>(end) + grid.parts.size() * 2);
    auto add_point = [&](int x, const BeamState& s) {
        // The sign turns here: hogging is positive inside the walk and negative in the points.
        line.points.push_back({x, round_decimals(s.w, 6), round_decimals(-s.M / 1000, 6)});
    };
    for (const SpanPart& p : grid.parts) {
        BeamState s;
        if (p.code == QLatin1String("5(L)")) {
            // The part is walked leftward, from the anchor to the free end, so moment and shear
            // enter with turned signs. Without self-weight, 100 N at 200 and the anchor at 500
            // start with 30000 N*mm and -100 N, and 300 mm on the moment is 0.
            s.M0 = -p.Mr;
            s.V0 = -p.Fr;
            s.t = 0;
            const int x1 = p.xRight;
            // Walking away from the anchor, the line at x is the moment at
            // x itself; a load standing there changes the shear for the
            // millimetres beyond it only. (Restarting before the point, as
            // the spans do, put every load one millimetre early on this walk:
            // the overhang's moments past a load were off by load × 1 mm and
            // a peak under a load was never sampled.)
            for (int x = x1; x >= 0; --x) {
                s.compute(q, EI);
                add_point(x, s);
                const double S = x < x1 ? load_at(x) : 0.0;
                if (S != 0)
                    s.restart(S);
                else
                    s.t += 1;
            }
        } else {
            s.M0 = p.Ml;
            s.V0 = -p.Fl;
            s.t = 1;
            for (int j = 0; j <= p.length; ++j) {
                const int x = p.xLeft + j;
                const double S = x > p.xLeft ? load_at(x) : 0.0;
                if (S != 0)
                    s.restart(S);
                s.compute(q, EI);
                add_point(x, s);
                s.t += 1;
            }
        }
    }
    return line;
}

// ------------------------------------------------------- moment correction
namespace {

// Hogging moments at the anchors of the continuous rail (N*mm). The outer
// anchors carry the overhangs' moments, which statics alone fixes; the
// interior ones follow from the three-moment equation written with the
// fixed-end moments of the spans:
//   L1*H(k-1) + 2*(L1+L2)*H(k) + L2*H(k+1) = L1*(2*Fr1 + Fl1) + L2*(2*Fl2 + Fr2)
// (F: fixed-end hogging moments of the span left and right of anchor k).
std::vector<double> anchor_moments(const SpanGrid& grid)
{
    const std::size_t n = grid.parts.size() - 1;   // anchors
    std::vector<double> H(n, 0.0);
    H.front() = -grid.parts.front().Mr;
    H.back() = grid.parts.back().Ml;
    if (n < 3)
        return H;
    // Tridiagonal system for the interior anchors 1 .. n-2 (Thomas algorithm).
    const std::size_t m = n - 2;
    std::vector<double> a(m), b(m), c(m), d(m);
    for (std::size_t i = 0; i < m; ++i) {
        const SpanPart& s1 = grid.parts[i + 1];   // span ending at anchor i+1
        const SpanPart& s2 = grid.parts[i + 2];   // span starting there
        const double L1 = s1.length, L2 = s2.length;
        a[i] = L1;
        b[i] = 2 * (L1 + L2);
        c[i] = L2;
        // Two spans of 2000 mm with end moments of 1000 and unloaded overhangs: b = 8000 and d =
        // 2000 * 3000 + 2000 * 3000 = 12000000, so H = 1500. Mr is negative for hogging, hence the
        // turned sign.
        d[i] = L1 * (2 * -s1.Mr + s1.Ml) + L2 * (2 * s2.Ml - s2.Mr);
    }
    // The outer moments are known, so their terms move to the right-hand side; with one unknown
    // both land in the same equation.
    d.front() -= a.front() * H.front();
    d.back() -= c.back() * H.back();
    for (std::size_t i = 1; i < m; ++i) {
        // The divisors stay above zero, because b is twice the sum of two positive lengths and
        // outweighs a and c. No row exchange is needed.
        const double f = a[i] / b[i - 1];
        b[i] -= f * c[i - 1];
        d[i] -= f * d[i - 1];
    }
    H[m] = d[m - 1] / b[m - 1];
    for (std::size_t i = m - 1; i-- > 0;)
        H[i + 1] = (d[i] - c[i] * H[i + 2]) / b[i];
    return H;
}

// The rail integrated from an anchor towards the rail's end or the next
// anchor, one millimetre at a time: hogging moment M (N*mm), its slope V
// (N), the self-weight q (N/mm) and the deflection w (mm, downward) with
// its slope phi. Between two millimetres only q acts, so the step is exact.
struct RailStep {
    double w = 0, phi = 0, M = 0, V = 0;

    void step(double q, double EI)
    {
        // Needs the old phi, M and V, so the four updates have to keep this order. The powers of
        // the step length do not appear because it is 1 mm.
        w += phi + M / (2 * EI) + V / (6 * EI) + q / (24 * EI);
        phi += M / EI + V / (2 * EI) + q / (6 * EI);
        M += V + q / 2;
        V += q;
    }
};

}

MomentCorrection correct_moments(const SpanGrid& grid, const BendingLine& line, const std::vector<PointLoad>& loads)
{
    MomentCorrection c;
    const std::size_t parts = grid.parts.size();
    if (parts < 2 || line.fault != ChainFault::None)
        return c;
    c.balancedLeft.assign(parts, 0.0);
    c.balancedRight.assign(parts, 0.0);
    // Phase 1: the moments of the continuous rail at the anchors.
    const std::vector<double> H = anchor_moments(grid);
    // An anchor's moment is the right end of part k and the left end of part k + 1, with opposite
    // signs as in Mr and Ml.
    for (std::size_t k = 0; k + 1 < parts; ++k) {
        c.balancedRight[k] = round_general(-H[k]);
        c.balancedLeft[k + 1] = round_general(H[k]);
    }
    // The end forces of a span change with its end moments: the anchor with
    // the larger hogging moment takes more.
    std::vector<double> Fl(parts), Fr(parts);
    for (std::size_t k = 0; k < parts; ++k) {
        const SpanPart& p = grid.parts[k];
        Fl[k] = p.Fl;
        Fr[k] = p.Fr;
        if (k > 0 && k + 1 < parts) {
            // The change of the left end moment less that of the right, over the length. A left
            // moment raised from 1000 to 1500 on 2000 mm, the right unchanged, moves 0.25 N from
            // the right end to the left.
            const double dF = ((c.balancedLeft[k] - p.Ml) - (-c.balancedRight[k] + p.Mr)) / p.length;
            Fl[k] += dF;
            Fr[k] -= dF;
        }
    }
    // Phase 2: the lines of a span get a linear correction; lines at the
    // anchors themselves are left out.
    std::vector<const BendingPoint*> sorted;
    sorted.reserve(line.points.size());
    for (const BendingPoint& b : line.points)
        sorted.push_back(&b);
    // The left overhang was walked from right to left, so its points come in falling x; the binary
    // searches below need rising order.
    std::stable_sort(sorted.begin(), sorted.end(), [](const BendingPoint* a, const BendingPoint* b) { return a->x < b->x; });
    for (std::size_t k = 0; k < parts; ++k) {
        const SpanPart& p = grid.parts[k];
        // These two bounds keep the lines at the anchors out: first_above starts after x,
        // first_from stops at it.
        auto first_above = [&](int x) {
            return std::upper_bound(sorted.begin(), sorted.end(), x, [](int v, const BendingPoint* b) { return v < b->x; });
        };
        auto first_from = [&](int x) {
            return std::lower_bound(sorted.begin(), sorted.end(), x, [](const BendingPoint* b, int v) { return b->x < v; });
        };
        if (p.code == QLatin1String("5(L)")) {
            for (auto it = sorted.begin(); it != first_from(p.xRight); ++it)
                c.points.push_back({(*it)->x, (*it)->w, (*it)->m, false, 0, 0});
        } else if (p.code == QLatin1String("1(L)")) {
            const double L = p.length;
            const double dl = p.Ml - c.balancedLeft[k];
            const double dr = p.Mr - c.balancedRight[k];
            for (auto it = first_above(p.xLeft); it != sorted.end() && (*it)->x < p.xRight; ++it) {
                const int n = (*it)->x - p.xLeft;
                // cl has its full weight at the left anchor and none at the right, cr the reverse.
                // With dl = -500 on 2000 mm, a point 500 mm in gets cl = 1500 * -500 / 2000 / 1000
                // = -0.375 Nm, so more hogging.
                const double cl = (L - n) * dl / L / 1000;
                const double cr = n * dr / L / 1000;
                c.points.push_back({(*it)->x, (*it)->w, round_decimals((*it)->m + cl - cr, 6), true, round_general(cl), n});
            }
        } else if (p.code == QLatin1String("6(L)")) {
            for (auto it = first_above(p.xLeft); it != sorted.end(); ++it)
                c.points.push_back({(*it)->x, (*it)->w, (*it)->m, false, 0, 0});
        }
    }
    // The deflection of the continuous rail from the corrected moments:
    // every span integrated with w = 0 at both anchors, the overhangs from
    // the slope of the rail at their anchor.
    const std::vector<double> atX = loads_by_position(grid, loads);
    const int end = static_cast<int>(atX.size()) - 1;
    std::vector<double> w(static_cast<std::size_t>(end) + 1, 0.0);
    const double EI = line.EI, q = grid.qText;
    std::vector<double> slopeLeft(parts, 0.0), slopeRight(parts, 0.0);   // dw/dx at a span's ends
    for (std::size_t k = 1; k + 1 < parts; ++k) {
        const SpanPart& p = grid.parts[k];
        RailStep s;
        // The walk starts with the rail level at the left anchor; the true slope is not known yet
        // and comes in afterwards as rot.
        s.M = c.balancedLeft[k];
        s.V = -Fl[k];
        for (int x = p.xLeft; x < p.xRight; ++x) {
            // A load on the anchor itself goes straight into the anchor and bends nothing. Others
            // change the shear from their own millimetre onward.
            if (x > p.xLeft)
                s.V += atX[static_cast<std::size_t>(x)];
            s.step(q, EI);
            w[static_cast<std::size_t>(x + 1)] = s.w;
        }
        // The free rotation that brings the far anchor back to w = 0.
        const double rot = -s.w / p.length;
        // A rotation about the left anchor adds a straight line: with s.w = 4 at the end of 2000
        // mm rot is -0.002, and the middle moves by -2.
        for (int x = p.xLeft + 1; x < p.xRight; ++x)
            w[static_cast<std::size_t>(x)] += rot * (x - p.xLeft);
        slopeLeft[k] = rot;
        slopeRight[k] = s.phi + rot;
    }
    {
        const SpanPart& p = grid.parts.front();
        RailStep s;   // runs from the first anchor towards x = 0
        s.M = -p.Mr;
        s.V = -p.Fr;
        // Walking leftward turns the sign of the slope. With a single anchor there is no span to
        // give one, and 0 is used.
        s.phi = parts > 2 ? -slopeLeft[1] : 0.0;
        for (int x = p.xRight; x > 0; --x) {
            if (x < p.xRight)
                s.V += atX[static_cast<std::size_t>(x)];
            s.step(q, EI);
            w[static_cast<std::size_t>(x - 1)] = s.w;
        }
    }
    {
        const SpanPart& p = grid.parts.back();
        RailStep s;
        s.M = p.Ml;
        s.V = -p.Fl;
        s.phi = parts > 2 ? slopeRight[parts - 2] : 0.0;
        for (int x = p.xLeft; x < end; ++x) {
            if (x > p.xLeft)
                s.V += atX[static_cast<std::size_t>(x)];
            s.step(q, EI);
            w[static_cast<std::size_t>(x + 1)] = s.w;
        }
    }
    for (CorrectedPoint& pt : c.points)
        if (pt.x >= 0 && pt.x <= end)
            pt.w = round_decimals(w[static_cast<std::size_t>(pt.x)], 6);
    // Phase 3: the force on every anchor from the end forces of the parts
    // on both sides and the load standing on it.
    for (std::size_t k = 0; k + 1 < parts; ++k)
        c.anchorForces.push_back(round_decimals(Fr[k] + Fl[k + 1] + grid.parts[k + 1].S, 3));
    return c;
}

std::vector<AnchorMoment> anchor_line_moments(const SpanGrid& grid, const MomentCorrection& c)
{
    std::vector<AnchorMoment> out;
    // An early return of correct_moments leaves balancedLeft empty; the result is then empty too,
    // instead of reading past its end.
    if (c.balancedLeft.size() != grid.parts.size())
        return out;
    // Anchor k stands between part k and part k + 1; the part that starts
    // there holds its moment as a hogging moment at its left end.
    for (std::size_t k = 0; k + 1 < grid.parts.size(); ++k)
        out.push_back({grid.parts[k].xRight, round_decimals(-c.balancedLeft[k + 1] / 1000, 6)});
    return out;
}

ChainResult run_ceiling_chain(const ChainInput& in)
{
    ChainResult r;
    // Written in the field order of the rail list, starting at 0. The weight passes through text
    // and so keeps two decimals.
    const QString rail = QStringLiteral("000000;000000;") + pad6(in.railLength) + QStringLiteral(";000000;R;")
        + FormatFloat(QStringLiteral("0.00"), in.weight) + u';';
    r.grid = build_span_grid(rail, in.railLength, 1, in.anchors, in.loads);
    r.fault = r.grid.fault;
    if (r.fault != ChainFault::None)
        return r;
    const Section s{round_decimals(in.section.E, 2), round_decimals(in.section.Iy, 3)};
    r.bending = integrate_bending(r.grid, s, in.loads);
    r.fault = r.bending.fault;
    if (r.fault != ChainFault::None)
        return r;
    r.correction = correct_moments(r.grid, r.bending, in.loads);
    return r;
}

}
