#include "BeamSolver.h"

#include "VectorUnit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

void BeamSpanData::resize(int e)
{
    supports = e;
    const std::size_t n = static_cast<std::size_t>(std::max(e, 1) + 2);
    spanType.assign(n, 0);
    for (auto* v : {&spanStart, &spanEnd, &reactionLeft, &reactionRight, &momentLeft, &momentRight,
                    &finalMomentLeft, &finalMomentRight, &slopeStart, &slopeEnd})
        v->assign(n, 0.0);
}

namespace {

// Running state of the bending-line integration over one segment: deflection
// u, slope v, bending moment w (hogging positive), shear A and load q per mm,
// all at the segment start; s is the distance walked from there.
struct Walk {
    double EI = 1;
    double u = 0, v = 0, w = 0, A = 0, q = 0;

    double y(double s) const
    {
        return u + v * s + w * s * s / (2 * EI) + A * s * s * s / (6 * EI) + q * s * s * s * s / (24 * EI);
    }
    double slope(double s) const { return v + w * s / EI + A * s * s / (2 * EI) + q * s * s * s / (6 * EI); }
    double M(double s) const { return w + A * s + q * s * s / 2; }
    double V(double s) const { return A + q * s; }

    // Moves the start to the load point at distance s; the point's moment
    // enters with the sign of the walking direction.
    void pass(double s, double force, double momentJump)
    {
        const double nu = y(s), nv = slope(s), nw = M(s) + momentJump;
        A = A + force + q * s;
        u = nu;
        v = nv;
        w = nw;
    }
};

struct Ctx {
    const BeamInput& in;
    BeamResult& r;
    BeamSpanData& d;
    double EI = 0;      // kN*mm^2
    double Lm = 0;      // member length
    double G = 0;       // self weight, kN
    double g = 0;       // self weight per mm
    bool drawing = false;  // write samples (last pass of a span)
    bool loadsRise = false;   // load positions rising (equal ones allowed), none NaN

    const std::vector<BeamLoad>& loads() const { return in.loads; }
    // The rows [from, to) that can stand in the interval given by `after`
    // and `before`: with rising positions those after the first row not
    // `after` the interval's start, up to the first one not `before` its
    // end; otherwise every row. The caller still asks each row where it
    // stands: the range only leaves out rows that ask nothing.
    template <class After, class Before>
    std::pair<std::size_t, std::size_t> rows_between(After after, Before before) const
    {
        const std::size_t n = in.loads.size();
        if (!loadsRise)
            return {0, n};
        const auto first = in.loads.begin();
        const std::size_t from = static_cast<std::size_t>(
            std::partition_point(first, in.loads.end(), [&](const BeamLoad& l) { return !after(l.x); }) - first);
        const std::size_t to = static_cast<std::size_t>(
            std::partition_point(first + static_cast<std::ptrdiff_t>(from), in.loads.end(),
                                 [&](const BeamLoad& l) { return before(l.x); })
            - first);
        return {from, to};
    }
    double qmm(std::size_t j) const { return in.loads[j].q / 1000.0; }
    double prevQmm(std::size_t j) const { return j == 0 ? 0.0 : qmm(j - 1); }

    // Walking to the right: sagging moment -M, shear -(A + q s).
    void add_right(const Walk& st, double x, double s)
    {
        if (drawing && in.samples)
            r.samples.push_back({x, st.y(s), st.y(s), -st.M(s), -st.V(s)});
    }
    // Samples at E + k * D / steps (to the right) or E - k * D / steps (to
    // the left) for k = from..to: room is made for them at once and every
    // sample is written in place, the same numbers add_right or add_left
    // would push one by one.
    template <bool ToRight>
    void draw(const Walk& st, double E, double D, int from, int to, int steps)
    {
        if (!(drawing && in.samples))
            return;
        const std::size_t base = r.samples.size();
        r.samples.resize(base + static_cast<std::size_t>(to - from + 1));
        BeamSample* p = r.samples.data() + base;
        for (int k = from; k <= to; ++k, ++p) {
            const double s = k * D / steps;
            const double y = st.y(s);
            *p = {ToRight ? E + s : E - s, y, y, -st.M(s), ToRight ? -st.V(s) : st.V(s)};
        }
    }
    void draw_right(const Walk& st, double E, double D, int from, int to, int steps)
    {
        draw<true>(st, E, D, from, to, steps);
    }
    // Walking to the left the shear keeps its sign.
    void add_left(const Walk& st, double x, double s)
    {
        if (drawing && in.samples)
            r.samples.push_back({x, st.y(s), st.y(s), -st.M(s), st.V(s)});
    }
    void draw_left(const Walk& st, double E, double D, int from, int to, int steps)
    {
        draw<false>(st, E, D, from, to, steps);
    }
};

double resultant(const BeamLoad& l) { return l.q * 0.001 * l.length; }

// Strips of width s of a distributed piece. A piece of no length puts every
// strip at its start, so each strip adds the same term, a zero (its load
// factor is q * 0.001 * s): adding that zero again leaves what the first
// addition left, and one strip gives the sums of all of them.
int beam_strip_count(double s, int strips) { return s == 0 ? 1 : strips; }

// ---------------------------------------------------------------------------
// Member on one support: a cantilever on either side.

void solve_one_support(Ctx& c)
{
    BeamSpanData& d = c.d;
    const OneSupportRule& rule = c.in.oneSupport;
    const double xs = c.in.supports[0].x;
    d.spanType[0] = rule.leftSide ? 5 : 0;
    d.spanType[1] = rule.rightSide ? 6 : 4;
    d.spanStart[1] = xs;
    d.spanEnd[0] = xs;

    double MR0 = 0, RR0 = 0, ML1 = 0, RL1 = 0, Nf = 0;
    double startForce = 0, startMoment = 0;   // loads standing on the support (right side)
    for (const BeamLoad& l : c.loads()) {
        if (rule.leftSide && l.x < xs) {
            MR0 += (xs - l.x) * l.force - l.moment;
            RR0 += l.force + resultant(l);
            const double s = l.length / 50;
            for (int n = 0; n < beam_strip_count(s, 50); ++n)
                MR0 += l.q * 0.001 * s * (xs - l.x - (n + 0.5) * s);
        }
        if (rule.rightSide && l.x >= xs) {
            ML1 += (l.x - xs) * l.force + l.moment;
            RL1 += l.force + resultant(l);
            const double s = l.length / 50;
            for (int n = 0; n < beam_strip_count(s, 50); ++n)
                ML1 += l.q * 0.001 * s * (l.x - xs + (n + 0.5) * s);
            if (l.x == xs) {
                startForce += l.force;
                startMoment += l.moment;
            }
        }
        if (l.x < xs && rule.holderOffset > 0)
            Nf += l.force;
    }
    if (rule.leftSide) {
        const double a = xs - c.in.memberStart;
        MR0 += a * c.G * a / (2 * c.Lm);
        RR0 += a * c.G / c.Lm;
    }
    if (rule.rightSide) {
        const double b = c.in.memberEnd - xs;
        ML1 += b * c.G * b / (2 * c.Lm);
        RL1 += b * c.G / c.Lm;
    }
    d.momentRight[0] = MR0;
    d.reactionRight[0] = RR0;
    d.momentLeft[1] = ML1;
    d.reactionLeft[1] = RL1;
    c.r.reactions = {RL1 + RR0 + Nf};
    c.r.supportMoments = {0.0};

    c.drawing = true;
    const auto& L = c.loads();
    if (rule.leftSide) {
        Walk st;
        st.EI = c.EI;
        double B = xs;
        st.A = -RR0;
        if (rule.crossShear && xs - c.in.memberStart > 0)
            st.A -= ML1 / (xs - c.in.memberStart);
        st.w = rule.leftMoment == OneSupportMoment::Own ? MR0 : ML1 - MR0;
        st.q = c.g;
        c.r.supportMoments[0] = -st.w;
        for (std::size_t k = L.size(); k-- > 0;) {
            if (!(L[k].x < xs))
                continue;
            st.q = c.g + c.qmm(k);
            const double E = B;
            B = L[k].x;
            const double D = E - B;
            c.draw_left(st, E, D, 0, 49, 50);
            st.pass(D, L[k].force, L[k].moment);
            st.q = c.g;
        }
        if (B > c.in.memberStart) {
            c.add_left(st, B - 0.01, 0);
            const double s = B - c.in.memberStart;
            c.add_left(st, B - s, s);
        } else if (B < xs) {
            // A load at the free end: the segments stop short of their far
            // point, and no tail follows, so the tip itself, where the
            // member deflects most, is written here.
            c.add_left(st, B, 0);
        }
    }
    if (rule.rightSide) {
        Walk st;
        st.EI = c.EI;
        double B = xs;
        st.A = -RL1;
        if (rule.crossShear && c.in.memberEnd - xs > 0)
            st.A -= MR0 / (c.in.memberEnd - xs);
        switch (rule.rightMoment) {
        case OneSupportMoment::Own: st.w = ML1; break;
        case OneSupportMoment::Difference: st.w = ML1 - MR0; break;
        case OneSupportMoment::OtherSide: st.w = MR0; break;
        }
        // A load standing on the support is taken by the support itself.
        st.A += startForce;
        st.w -= startMoment;
        c.r.supportMoments[0] = -st.w;
        st.q = c.g;
        for (std::size_t k = 0; k < L.size(); ++k) {
            if (!(L[k].x > xs))
                continue;
            st.q = c.g + c.prevQmm(k);
            const double E = B;
            B = L[k].x;
            const double D = B - E;
            if (D <= 0) {
                c.add_right(st, E, 0);
            } else {
                c.draw_right(st, E, D, 0, 50, 50);
            }
            st.pass(D, L[k].force, -L[k].moment);
            st.q = c.g;
        }
        if (c.in.memberEnd > B) {
            c.add_right(st, B + 0.01, 0);
            const double s = c.in.memberEnd - B;
            c.add_right(st, B + s, s);
        }
    }
}

// ---------------------------------------------------------------------------
// Deflection line of span i between its supports, three passes of the slope
// correction; the samples come from the last pass.

struct SpanStart {
    double w = 0;            // moment at the span start (hogging positive)
    double startForce = 0;   // loads on the start support that the span terms took in
    double startMoment = 0;
};

void integrate_span(Ctx& c, int i, const SpanStart& ss, bool twoSupports, double& mStart, double& mEnd)
{
    BeamSpanData& d = c.d;
    const double a = d.spanStart[i], b = d.spanEnd[i], L = b - a;
    const auto& loads = c.loads();
    const double q0 = c.g;
    // The rows standing strictly between the supports.
    const auto inside = c.rows_between([a](double x) { return a < x; }, [b](double x) { return x < b; });
    for (int pass = 0; pass < 3; ++pass) {
        c.drawing = pass == 2;
        // The passes before the last only correct the slope: their sample
        // loops would write nothing.
        const bool draw = c.drawing && c.in.samples;
        Walk st;
        st.EI = c.EI;
        st.u = 0;
        st.v = d.slopeStart[i];
        st.A = -d.reactionLeft[i] + ss.startForce;
        st.w = ss.w - ss.startMoment;
        st.q = q0;
        mStart = -st.w;
        double B = a, yb = 0, vb = 0;
        bool inner = false;
        for (std::size_t j = inside.first; j < inside.second; ++j) {
            const double x = loads[j].x;
            if (!(a < x && x < b))
                continue;
            inner = true;
            st.q = q0 + c.prevQmm(j);
            const double E = B;
            B = x;
            const double D = B - E;
            if (draw && (twoSupports || D > 0))
                c.draw_right(st, E, D, 0, 50, 50);
            st.pass(D, loads[j].force, -loads[j].moment);
            st.q = q0;
            if (j + 1 == loads.size() || loads[j + 1].x >= b) {
                st.q = q0 + c.qmm(j);
                const double Dl = b - B;
                if (draw && twoSupports)
                    c.draw_right(st, B, Dl, 1, 200, 200);
                else if (draw)
                    c.draw_right(st, B, Dl, 0, 50, 50);
                yb = st.y(Dl);
                vb = st.slope(Dl);
                mEnd = -st.M(Dl);
                st.q = q0;
            }
        }
        if (!inner) {
            // No load point inside: one segment from support to support,
            // carrying the piece of the last row at or before the start.
            double qs = 0;
            for (std::size_t j = 0; j < loads.size() && loads[j].x <= a; ++j)
                qs = c.qmm(j);
            st.q = q0 + qs;
            const int steps = twoSupports ? 200 : 50;
            if (draw)
                c.draw_right(st, a, L, 0, steps, steps);
            yb = st.y(L);
            vb = st.slope(L);
            mEnd = -st.M(L);
        }
        d.slopeStart[i] -= yb / L;
        d.slopeEnd[i] = vb;
        if (!twoSupports)
            d.slopeStart[i + 1] = vb;
    }
    c.drawing = false;
}

// Deflection line of the overhangs of a member on two or more supports.
void integrate_left_overhang(Ctx& c, double w, double A)
{
    BeamSpanData& d = c.d;
    const auto& L = c.loads();
    c.drawing = true;
    Walk st;
    st.EI = c.EI;
    st.u = 0;
    st.v = -d.slopeStart[1];
    st.w = w;
    st.A = A;
    st.q = c.g;
    double B = d.spanStart[1];
    for (std::size_t k = L.size(); k-- > 0;) {
        if (!(L[k].x < d.spanStart[1]))
            continue;
        st.q = c.g + c.qmm(k);
        const double E = B;
        B = L[k].x;
        const double D = E - B;
        c.draw_left(st, E, D, 1, 50, 50);
        st.pass(D, L[k].force, L[k].moment);
        st.q = c.g;
    }
    if (c.in.memberStart < B) {
        c.add_left(st, B - 0.01, 0);
        const double s = B - c.in.memberStart;
        c.add_left(st, B - s, s);
    }
    c.drawing = false;
}

void integrate_right_overhang(Ctx& c, double xSupport, double slope, double w, double A)
{
    const auto& L = c.loads();
    c.drawing = true;
    Walk st;
    st.EI = c.EI;
    st.u = 0;
    st.v = slope;
    st.w = w;
    st.A = A;
    st.q = c.g;
    double B = xSupport;
    for (std::size_t k = 0; k < L.size(); ++k) {
        if (!(L[k].x > xSupport))
            continue;
        st.q = c.g + c.prevQmm(k);
        const double E = B;
        B = L[k].x;
        const double D = B - E;
        c.draw_right(st, E, D, 1, 50, 50);
        st.pass(D, L[k].force, -L[k].moment);
        st.q = c.g;
    }
    // Drawn also when no load point stands on the overhang, as on the left.
    if (c.in.memberEnd > B) {
        c.add_right(st, B + 0.01, 0);
        const double s = c.in.memberEnd - B;
        c.add_right(st, B + s, s);
    }
    c.drawing = false;
}

// ---------------------------------------------------------------------------
// Member on two supports.

void solve_two_supports(Ctx& c)
{
    BeamSpanData& d = c.d;
    const BeamSupport& s1 = c.in.supports[0];
    const BeamSupport& s2 = c.in.supports[1];
    int held = 0;   // 0 none, 2 left, 3 right, 1 both
    d.spanType[0] = 0;
    d.spanType[1] = 4;
    d.spanType[2] = 0;
    d.spanStart[1] = s1.x;
    if (s1.held) {
        held = 2;
        d.spanType[1] = 3;
    }
    d.spanEnd[1] = s2.x;
    if (s2.held) {
        if (held == 0) {
            held = 3;
            d.spanType[1] = 2;
        } else {
            held = 1;
            d.spanType[1] = 1;
        }
    }
    if (c.in.memberStart < d.spanStart[1])
        d.spanType[0] = 5;
    if (c.in.memberEnd > d.spanEnd[1])
        d.spanType[2] = 6;

    const double x1 = d.spanStart[1], x2 = d.spanEnd[1], L = x2 - x1;
    const double G = c.G, Lm = c.Lm;
    double RL = 0, RR = 0, ML = 0, MR = 0;
    SpanStart ss;
    const int type = d.spanType[1];

    for (const BeamLoad& l : c.loads()) {
        const double x = l.x, P = l.force, M = l.moment, q = l.q, Bl = l.length;
        const double a = x - x1, b = x2 - x, w = q * 0.001 * Bl;
        if (type == 4) {
            if (x == x1) {
                d.firstSupportLoad = P;
                continue;
            }
            if (!(x1 < x && x <= x2))
                continue;
            RL += b * P / L;
            RR += a * P / L;
            RL -= M / L;
            RR += M / L;
            RL += (Bl + 2 * (b - Bl)) * w / (2 * L);
            RR += (2 * a + Bl) * w / (2 * L);
            continue;
        }
        if (!(x1 <= x && x <= x2))
            continue;
        if (x == x1) {
            ss.startForce += P;
            ss.startMoment += M;
        }
        if (type == 1) {
            const double L3 = L * L * L;
            RL += P * (b / L - b * a * a / L3 + a * b * b / L3);
            RR += P * (a / L - a * b * b / L3 + b * a * a / L3);
            RL -= M / L;
            RR += M / L;
            RL += (Bl + 2 * (b - Bl)) * w / (2 * L);
            RR += (2 * a + Bl) * w / (2 * L);
            ML += P * a * b * b / (L * L);
            MR += P * a * a * b / (L * L);
            const double dML = -M * (b / L) * (3 * a / L - 1);
            const double dMR = M * (a / L) * (3 * b / L - 1);
            ML += dML;
            MR += dMR;
            // The end moments of the point moment move the reactions too.
            RL += (dML - dMR) / L;
            RR -= (dML - dMR) / L;
            const double cc = Bl / 2;
            const double t1 = ((a + cc) * (b - cc) * (b - cc) / (L * L) + Bl * Bl / (12 * L * L) * (L - 3 * (b - cc))) * w;
            const double t2 = ((b - cc) * (a + cc) * (a + cc) / (L * L) + Bl * Bl / (12 * L * L) * (L - 3 * (a + cc))) * w;
            ML += t1;
            MR += t2;
            RL += (t1 - t2) / L;
            RR += (t2 - t1) / L;
        } else if (type == 2) {
            const double L3 = L * L * L;
            RL += P * b * b * (2 * L + a) / (2 * L3);
            RR += P - P * b * b * (2 * L + a) / (2 * L3);
            RL -= M / L;
            RR += M / L;
            // Strips at their centres; a strip past the support would enter
            // with a negative distance to it.
            const double s = Bl / 20, dw = q * 0.001 * s;
            for (int n = 0; n < beam_strip_count(s, 20); ++n) {
                const double ap = a + (n + 0.5) * s, bp = b - (n + 0.5) * s;
                if (ap < L) {
                    RL += bp * bp * dw * (ap + 2 * L) / (2 * L3);
                    RR += dw - dw * bp * bp * (2 * L + ap) / (2 * L3);
                }
            }
            MR += a * b * P / (2 * L) * (a / L + 1);
            const double km = 0.5 - 1.5 * (a / L) * (a / L);
            MR += km * M;
            const double cp = Bl / 2 + a;
            MR += Bl * cp * q * 0.001 * (1 - cp * cp / (L * L) - Bl * Bl / (4 * L * L)) / 2;
            RL -= km * M / L;
            RR += km * M / L;
        } else if (type == 3) {
            const double L3 = L * L * L;
            RR += P * a * a * (2 * L + b) / (2 * L3);
            RL += P - P * a * a * (2 * L + b) / (2 * L3);
            RR += M / L;
            RL -= M / L;
            const double s = Bl / 50, dw = q * 0.001 * s;
            for (int n = 0; n < beam_strip_count(s, 50); ++n) {
                const double ap = a + (n + 0.5) * s, bp = b - (n + 0.5) * s;
                if (ap < L) {
                    RR += ap * ap * dw * (2 * L + bp) / (2 * L3);
                    RL += dw - dw * ap * ap * (2 * L + bp) / (2 * L3);
                }
            }
            ML += a * b * P / (2 * L) * (b / L + 1);
            const double km = 0.5 - 1.5 * (b / L) * (b / L);
            ML -= km * M;
            const double cpp = b - Bl / 2;
            ML += Bl * cpp * q * 0.001 * (1 - cpp * cpp / (L * L) - Bl * Bl / (4 * L * L)) / 2;
            RR += km * M / L;
            RL -= km * M / L;
        }
    }
    switch (type) {
    case 4:
        RL += L * G / (2 * Lm);
        RR += L * G / (2 * Lm);
        ML = MR = 0;
        break;
    case 1:
        RL += L * G / (2 * Lm);
        RR += L * G / (2 * Lm);
        ML += L * L * G / (12 * Lm);
        MR += L * L * G / (12 * Lm);
        break;
    case 2:
        RL += 3 * G * L / (8 * Lm);
        RR += 5 * G * L / (8 * Lm);
        ML = 0;
        MR += L * G * L / (8 * Lm);
        break;
    case 3:
        RL += 5 * G * L / (8 * Lm);
        RR += 3 * G * L / (8 * Lm);
        MR = 0;
        ML += L * G * L / (8 * Lm);
        break;
    }

    // Overhangs.
    double VA = 0, MA = 0, VB = 0, MB = 0;
    for (const BeamLoad& l : c.loads()) {
        const double w = resultant(l);
        if (d.spanType[0] == 5 && l.x < x1) {
            MA += (x1 - l.x) * l.force;
            MA -= l.moment;
            VA += l.force;
            VA += w;
            const double s = l.length / 20;
            for (int n = 0; n < beam_strip_count(s, 20); ++n)
                MA += l.q * 0.001 * s * (x1 - l.x - (n + 0.5) * s);
        }
        if (d.spanType[2] == 6 && l.x > x2) {
            MB += (l.x - x2) * l.force;
            MB += l.moment;
            VB += l.force;
            VB += w;
            const double s = l.length / 20;
            for (int n = 0; n < beam_strip_count(s, 20); ++n)
                MB += l.q * 0.001 * s * (l.x - x2 + (n + 0.5) * s);
        }
    }
    if (d.spanType[0] == 5) {
        const double u = x1 - c.in.memberStart;
        MA += u * G * u / (2 * Lm);
        VA += u * G / Lm;
    }
    if (d.spanType[2] == 6) {
        const double v = c.in.memberEnd - x2;
        MB += v * G * v / (2 * Lm);
        VB += v * G / Lm;
    }

    // Overhang moments into the span. A held end takes the moment of the
    // overhang beyond it itself, so the span sees only the other one.
    const bool left = d.spanType[0] == 5 && (type == 4 || type == 2);
    const bool right = d.spanType[2] == 6 && (type == 4 || type == 3);
    if (type == 3 && right) {
        RL -= MB / L;
        RR += MB / L;
        ML -= MB / 2;
        RL -= (MB / 2) / L;
        RR += (MB / 2) / L;
    } else if (type == 2 && left) {
        RL += MA / L;
        RR -= MA / L;
        MR -= MA / 2;
        ML += MA;
        RL += (MA / 2) / L;
        RR -= (MA / 2) / L;
    } else if (type == 4) {
        if (left) {
            RL += MA / L;
            RR -= MA / L;
            ML += MA;
        }
        if (right) {
            RL -= MB / L;
            RR += MB / L;
            MR += MB;
        }
        if (left && !right)
            MR = 0;
        if (right && !left)
            ML = 0;
    }

    d.reactionLeft[1] = RL;
    d.reactionRight[1] = RR;
    d.momentLeft[1] = ML;
    d.momentRight[1] = MR;
    d.reactionRight[0] = VA;
    d.momentRight[0] = MA;
    d.reactionLeft[2] = VB;
    d.momentLeft[2] = MB;

    c.r.reactions = {RL + VA + d.firstSupportLoad, RR + VB};

    // Deflection line.
    d.slopeStart[1] = d.slopeEnd[1] = 0;
    ss.w = ML;
    double m1 = 0, m2 = 0;
    integrate_span(c, 1, ss, true, m1, m2);
    c.r.supportMoments = {m1, m2};
    if (d.spanType[0] == 5)
        integrate_left_overhang(c, MA, -VA);
    if (d.spanType[2] == 6)
        integrate_right_overhang(c, x2, d.slopeEnd[1], MB, -VB);
}

// ---------------------------------------------------------------------------
// Member on more than two supports.

void continuous_span_model(Ctx& c, std::vector<SpanStart>& starts)
{
    BeamSpanData& d = c.d;
    const int e = d.supports;
    const auto& sup = c.in.supports;
    d.spanStart[1] = sup[0].x;
    for (int k = 2; k <= e - 1; ++k) {
        d.spanEnd[k - 1] = sup[k - 1].x;
        d.spanStart[k] = sup[k - 1].x;
    }
    d.spanEnd[e - 1] = sup[e - 1].x;
    d.leftEndKind = sup[0].held ? 11 : 10;
    if (c.in.memberStart < d.spanStart[1])
        d.leftEndKind = 12;
    d.rightEndKind = sup[e - 1].held ? 21 : 10;
    if (c.in.memberEnd > d.spanEnd[e - 1])
        d.rightEndKind = 22;

    d.spanType[1] = d.leftEndKind == 11 ? 1 : 2;
    if (d.leftEndKind == 12)
        d.spanType[0] = 5;
    for (int i = 2; i <= e - 2; ++i)
        d.spanType[i] = 1;
    d.spanType[e - 1] = d.rightEndKind == 21 ? 1 : 3;
    if (d.rightEndKind == 22)
        d.spanType[e] = 6;

    d.reactionLeft[0] = d.reactionRight[0] = d.reactionLeft[e] = d.reactionRight[e] = 0;
    d.momentLeft[0] = d.momentRight[0] = d.momentLeft[e] = d.momentRight[e] = 0;
    starts.assign(static_cast<std::size_t>(e + 1), SpanStart{});

    for (int i = 1; i <= e - 1; ++i) {
        // The span's sums are kept in locals and stored once at the end:
        // as references into the tables every strip would store and reload
        // them. Nothing in the loop reads these four entries otherwise.
        double RLi = 0, RRi = 0, MLi = 0, MRi = 0;
        const double sa = d.spanStart[i], sb = d.spanEnd[i], L = sb - sa;
        const double L2 = L * L, L3 = L2 * L;
        const bool first = i == 1, last = i == e - 1;
        const int type = d.spanType[i];

        // Self weight.
        const double Q = c.G / c.Lm * L;
        if ((first && type == 2)) {
            RLi += 3 * Q / 8;
            RRi += 5 * Q / 8;
            MLi = 0;
            MRi = L * Q / 8;
        } else if (last && type == 3) {
            RLi += 5 * Q / 8;
            RRi += 3 * Q / 8;
            MLi = L * Q / 8;
            MRi = 0;
        } else {
            RLi += Q / 2;
            RRi += Q / 2;
            MLi = L * Q / 12;
            MRi = L * Q / 12;
        }
        if (first && d.spanType[0] == 5) {
            const double u = sa - c.in.memberStart, Qu = u * Q / L;
            MLi += u * Qu / 2;
            d.reactionRight[0] += Qu;
            d.reactionLeft[0] = 0;
            RRi -= u * Qu / 2 / L;
            RLi += u * Qu / 2 / L;
        }
        if (last && d.spanType[e] == 6) {
            const double v = c.in.memberEnd - sb, Qv = v * Q / L;
            MRi += v * Qv / 2;
            d.reactionLeft[i + 1] += Qv;
            d.reactionRight[i + 1] = 0;
            RRi += v * Qv / 2 / L;
            RLi -= v * Qv / 2 / L;
        }

        // Loads: those in the span, and those on an overhang next to it.
        const bool overhangBefore = d.spanType[i - 1] == 5, overhangAfter = d.spanType[i + 1] == 6;
        const auto rows = c.rows_between([&](double x) { return overhangBefore || sa <= x; },
                                         [&](double x) { return overhangAfter || x <= sb; });
        for (std::size_t j = rows.first; j < rows.second; ++j) {
            const BeamLoad& l = c.in.loads[j];
            const double x = l.x, P = l.force, M = l.moment, q = l.q, Bl = l.length;
            const double a = x - sa, b = sb - x, w = q * 0.001 * Bl, cc = Bl / 2;
            if (x < sa && d.spanType[i - 1] == 5) {
                const double u = sa - x;
                MLi += u * P;
                MLi -= M;
                d.reactionRight[i - 1] += P;
                d.reactionLeft[i - 1] = 0;
                RLi += u * P / L;
                RRi -= u * P / L;
                RRi += M / L;
                RLi -= M / L;
                d.reactionRight[i - 1] += w;
                const double s = Bl / 20;
                for (int n = 0; n < beam_strip_count(s, 20); ++n) {
                    const double t = (n + 0.5) * s;
                    const double m = q * 0.001 * s * (u - t);
                    MLi += m;
                    RLi += m / L;
                    RRi -= m / L;
                }
                continue;
            }
            if (sa <= x && x <= sb) {
                const bool fullType1 = (first && type == 1) || (last && type == 1 && x > sa);
                const bool middle = !first && !last && x > sa;
                if (fullType1 || middle) {
                    RLi += P * (b / L - b * a * a / L3 + a * b * b / L3);
                    RRi += P * (a / L - a * b * b / L3 + b * a * a / L3);
                    MLi += P * a * b * b / L2;
                    MRi += P * a * a * b / L2;
                    RLi += -M / L;
                    RRi += M / L;
                    const double dML = -M * (b / L) * (3 * a / L - 1);
                    const double dMR = M * (a / L) * (3 * b / L - 1);
                    MLi += dML;
                    MRi += dMR;
                    if (fullType1) {
                        RLi += (Bl + 2 * (b - Bl)) * w / (2 * L);
                        RRi += (2 * a + Bl) * w / (2 * L);
                        const double Dl = ((cc + a) * (b - cc) * (b - cc) / L2 + Bl * Bl / (12 * L2) * (L - 3 * (b - cc))) * w;
                        const double Dr = ((b - cc) * (cc + a) * (cc + a) / L2 + Bl * Bl / (12 * L2) * (L - 3 * (cc + a))) * w;
                        MLi += Dl;
                        MRi += Dr;
                        RLi += (Dl - Dr) / L;
                        RRi += (Dr - Dl) / L;
                    } else {
                        const double s = Bl / 20, dw = q * 0.001 * s;
                        // The strips' terms first, side by side, then each sum
                        // in strip order, as if added strip by strip.
                        const int strips = beam_strip_count(s, 20);
                        double tML[20], tMR[20], tRL[20], tRR[20];
                        for (int n = 0; n < strips; ++n) {
                            const double t = (n + 0.5) * s, ap = a + t, bp = b - t;
                            tML[n] = ap * (bp / L) * (bp / L) * dw;
                            tMR[n] = bp * (ap / L) * (ap / L) * dw;
                            tRL[n] = (bp / L - ap * ap * bp / L3 + bp * bp * ap / L3) * dw;
                            tRR[n] = (ap / L - bp * bp * ap / L3 + ap * ap * bp / L3) * dw;
                        }
                        for (int n = 0; n < strips; ++n) {
                            MLi += tML[n];
                            MRi += tMR[n];
                            RLi += tRL[n];
                            RRi += tRR[n];
                        }
                    }
                    RLi += dML / L - dMR / L;
                    RRi -= dML / L - dMR / L;
                    if (first && x == sa) {
                        starts[1].startForce += P;
                        starts[1].startMoment += M;
                    }
                } else if (first && type == 2) {
                    if (x > sa)
                        RLi += P * b * b * (2 * L + a) / (2 * L3);
                    else
                        d.firstSupportLoad = P;
                    RRi += P - P * b * b * (2 * L + a) / (2 * L3);
                    MRi += a * b * P / (2 * L) * (a / L + 1);
                    RLi += -M / L;
                    RRi += M / L;
                    const double km = 0.5 - 1.5 * (a / L) * (a / L);
                    MRi += km * M;
                    RLi -= km * M / L;
                    RRi += km * M / L;
                    MRi += Bl * (cc + a) * q * 0.001 * (1 - (cc + a) * (cc + a) / L2 - 0.25 * Bl * Bl / L2) / 2;
                    const double s = Bl / 50, dw = q * 0.001 * s;
                    for (int n = 0; n < beam_strip_count(s, 50); ++n) {
                        const double t = (n + 0.5) * s, ap = a + t, bp = b - t;
                        if (ap < L) {
                            RLi += bp * bp * dw * (ap + 2 * L) / (2 * L3);
                            RRi += dw - bp * bp * dw * (2 * L + ap) / (2 * L3);
                        }
                    }
                    if (x == sa)
                        starts[1].startMoment += M;
                } else if (last && type == 3 && x > sa) {
                    RRi += P * a * a * (2 * L + b) / (2 * L3);
                    RLi += P - P * a * a * (2 * L + b) / (2 * L3);
                    MLi += b * a * P / (2 * L) * (b / L + 1);
                    RLi += -M / L;
                    RRi += M / L;
                    const double km = 0.5 - 1.5 * (b / L) * (b / L);
                    MLi -= km * M;
                    RLi -= km * M / L;
                    RRi += km * M / L;
                    MLi += Bl * (b - cc) * q * 0.001 * (1 - (b - cc) * (b - cc) / L2 - 0.25 * Bl * Bl / L2) / 2;
                    const double s = Bl / 50, dw = q * 0.001 * s;
                    for (int n = 0; n < beam_strip_count(s, 50); ++n) {
                        const double t = (n + 0.5) * s, ap = a + t, bp = b - t;
                        if (ap < L) {
                            RRi += ap * ap * dw * (2 * L + bp) / (2 * L3);
                            RLi += dw - ap * ap * dw * (2 * L + bp) / (2 * L3);
                        }
                    }
                }
                continue;
            }
            if (x > sb && d.spanType[i + 1] == 6) {
                const double v = x - sb;
                MRi += v * P;
                MRi += M;
                d.reactionLeft[i + 1] += P;
                d.reactionRight[i + 1] = 0;
                RLi -= v * P / L;
                RRi += v * P / L;
                RLi -= M / L;
                RRi += M / L;
                d.reactionLeft[i + 1] += w;
                const double s = Bl / 20;
                for (int n = 0; n < beam_strip_count(s, 20); ++n) {
                    const double t = (n + 0.5) * s;
                    const double m = q * 0.001 * s * (v + t);
                    MRi += m;
                    RLi -= m / L;
                    RRi += m / L;
                }
            }
        }
        d.reactionLeft[i] = RLi;
        d.reactionRight[i] = RRi;
        d.momentLeft[i] = MLi;
        d.momentRight[i] = MRi;
    }
}

void own_distribution(BeamSpanData& d)
{
    const int e = d.supports;
    const std::size_t n = static_cast<std::size_t>(e + 2);
    std::vector<double> kL(n, 0), kR(n, 0), dR(n, 0), dL(n, 0);
    auto& fML = d.finalMomentLeft;
    auto& fMR = d.finalMomentRight;
    auto len = [&](int i) { return d.spanEnd[i] - d.spanStart[i]; };
    for (int i = 0; i <= e - 1; ++i) {
        fML[i] = d.momentLeft[i];
        fMR[i] = -d.momentRight[i];
    }
    for (int i = 1; i <= e - 1; ++i) {
        if (i == 1) {
            kL[1] = 0;
            kR[1] = (d.leftEndKind == 11 ? 1.0 : 0.75) / len(1);
            if (d.leftEndKind == 12)
                fMR[1] += 0.5 * fML[1];
        }
        if (i > 1 && i < e - 1)
            kL[i] = kR[i] = 1 / len(i);
        if (i == e - 1) {
            kR[i] = 0;
            kL[i] = (d.rightEndKind == 21 ? 1.0 : 0.75) / len(i);
            if (d.rightEndKind == 22)
                fML[i] += 0.5 * fMR[i];
        }
    }
    for (int j = 1; j <= e - 2; ++j) {
        const double sum = kR[j] + kL[j + 1];
        dR[j] = kR[j] / sum;
        dL[j + 1] = kL[j + 1] / sum;
    }
    // Balance the interior joints one after the other, half of every
    // balancing moment carried to the span's far end where that end is a
    // joint too, until no joint is out of balance: from five supports on a
    // fixed number of sweeps leaves support moments several per cent off,
    // and the sweeps converge quickly. The outer ends take no carry-over
    // here: a hinged end or an overhang keeps its moment, and a clamped end
    // gets half its span's whole change below.
    double scale = 0;
    for (int i = 1; i <= e - 1; ++i)
        scale = std::max({scale, std::abs(fML[i]), std::abs(fMR[i])});
    for (int sweep = 0; sweep < 10000; ++sweep) {
        double worst = 0;
        for (int j = 1; j <= e - 2; ++j) {
            const double U = fMR[j] + fML[j + 1];
            worst = std::max(worst, std::abs(U));
            const double bR = -U * dR[j], bL = -U * dL[j + 1];
            fMR[j] += bR;
            fML[j + 1] += bL;
            if (j >= 2)
                fML[j] += 0.5 * bR;
            if (j + 1 <= e - 2)
                fMR[j + 1] += 0.5 * bL;
        }
        if (worst <= 1e-12 * scale)
            break;
    }
    if (d.leftEndKind == 11)
        fML[1] -= (-d.momentRight[1] - fMR[1]) / 2;
    if (d.rightEndKind == 21)
        fMR[e - 1] -= (d.momentLeft[e - 1] - fML[e - 1]) / 2;
}

void solve_continuous(Ctx& c)
{
    BeamSpanData& d = c.d;
    const int e = d.supports;
    std::vector<SpanStart> starts;
    d.firstSupportLoad = 0;
    continuous_span_model(c, starts);
    own_distribution(d);
    if (c.in.distribution) {
        std::vector<double> fl = d.finalMomentLeft, fr = d.finalMomentRight;
        const bool replaced = c.in.distribution(d, fl, fr);
        // The handler may have left the vector unit slowed down (see
        // VectorUnit.h); the deflection lines follow.
        clear_upper_vector_state();
        if (replaced) {
            d.finalMomentLeft = fl;
            d.finalMomentRight = fr;
        }
    }
    for (int i = 1; i <= e - 1; ++i) {
        const double L = d.spanEnd[i] - d.spanStart[i];
        const double Dl = d.momentLeft[i] - d.finalMomentLeft[i];
        const double Dr = d.momentRight[i] + d.finalMomentRight[i];
        d.reactionLeft[i] += (Dr - Dl) / L;
        d.reactionRight[i] += (Dl - Dr) / L;
    }
    c.r.reactions.assign(static_cast<std::size_t>(e), 0.0);
    c.r.reactions[0] = d.reactionLeft[1] + d.reactionRight[0] + d.firstSupportLoad;
    for (int k = 2; k <= e; ++k)
        c.r.reactions[static_cast<std::size_t>(k - 1)] = d.reactionLeft[k] + d.reactionRight[k - 1];

    c.r.supportMoments.assign(static_cast<std::size_t>(e), 0.0);
    for (int i = 1; i <= e - 1; ++i) {
        SpanStart ss = starts[static_cast<std::size_t>(i)];
        ss.w = d.finalMomentLeft[i];
        double m1 = 0, m2 = 0;
        integrate_span(c, i, ss, false, m1, m2);
        c.r.supportMoments[static_cast<std::size_t>(i - 1)] = m1;
        if (i == e - 1)
            c.r.supportMoments[static_cast<std::size_t>(e - 1)] = m2;
    }
    if (d.spanType[0] == 5)
        integrate_left_overhang(c, d.momentLeft[1], -d.reactionRight[0]);
    if (d.spanType[e] == 6)
        integrate_right_overhang(c, d.spanEnd[e - 1], d.slopeEnd[e - 1], d.momentRight[e - 1], -d.reactionLeft[e]);
}

}   // namespace

BeamResult solve_beam(const BeamInput& in)
{
    // Long chains of divisions follow: they run at full speed only with the
    // vector unit's upper state cleared (see VectorUnit.h).
    clear_upper_vector_state();
    BeamResult r;
    const int e = static_cast<int>(in.supports.size());
    r.spans.resize(e);
    if (e == 0) {
        r.error = QStringLiteral("no support");
        return r;
    }
    if (!(in.bendingStiffness > 0)) {
        r.error = QStringLiteral("no bending stiffness");
        return r;
    }
    if (!(in.memberEnd > in.memberStart)) {
        r.error = QStringLiteral("member without length");
        return r;
    }
    for (int k = 1; k < e; ++k)
        if (!(in.supports[static_cast<std::size_t>(k)].x > in.supports[static_cast<std::size_t>(k - 1)].x)) {
            r.error = QStringLiteral("supports not in rising order or two supports at one position");
            return r;
        }
    Ctx c{in, r, r.spans};
    // Room for the list: about 51 points per load and 201 per span.
    if (in.samples)
        r.samples.reserve((in.loads.size() + 2) * 52 + static_cast<std::size_t>(e + 2) * 202);
    c.EI = in.bendingStiffness * 1000;
    c.Lm = in.memberEnd - in.memberStart;
    c.G = in.selfWeight;
    c.g = c.G / c.Lm;
    c.loadsRise = true;
    {
        double previous = -std::numeric_limits<double>::infinity();
        for (const BeamLoad& l : in.loads) {
            if (!(previous <= l.x)) {
                c.loadsRise = false;
                break;
            }
            previous = l.x;
        }
    }
    if (e == 1)
        solve_one_support(c);
    else if (e == 2)
        solve_two_supports(c);
    else
        solve_continuous(c);
    r.ok = true;
    return r;
}
