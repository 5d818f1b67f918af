#include "BeamDeflectionStage.h"

#include "VectorUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

double fire_design_temperature(int fireChoice, double chosenTemperature)
{
    if (fireChoice >= 0 && fireChoice <= 2)
        return chosenTemperature;
    double t = 90;
    switch (fireChoice) {
    case 3: t = 30; break;
    case 4: t = 60; break;
    case 5: t = 90; break;
    case 6: t = 120; break;
    default: break;
    }
    return 20 + 345 * std::log10(8 * t + 1);
}

double hanger_heat_elongation(double length, double T)
{
    double alpha = 0.0123;
    if (T > 400)
        alpha = 0.0138;
    if (T > 600)
        alpha = 0.0148;
    return length * alpha * (T - 20) / 1000;
}

double short_span_factor(double L, double railHeight, bool nextToBearing)
{
    const double d = railHeight, D = 10 * railHeight;
    if (!(L < D))
        return 1;
    if (L <= d && nextToBearing)
        return 0;
    // A span shorter than the rail height would give a negative factor and
    // turn the support's displacement round.
    return std::clamp((L - d) / (D - d), 0.0, 1.0);
}

double free_deflection(const std::vector<double>& x, std::size_t i, double P, double EIp)
{
    const std::size_t n = x.size();
    if (n < 2)
        return 0;
    if (i == 0 || i == n - 1) {
        const double L = i == 0 ? x[1] - x[0] : x[n - 1] - x[n - 2];
        return P * L * L * L / EIp / 3;
    }
    // The member clamped at both neighbours: P a^3 b^3 / (3 EI L^3).
    const double L = x[i + 1] - x[i - 1], a = x[i] - x[i - 1], b = x[i + 1] - x[i];
    const double ra = a / L, rb = b / L;
    return P * L * L * L / (3 * EIp) * ra * ra * ra * rb * rb * rb;
}

namespace {

bool is_one_of(const QString& s, std::initializer_list<const char*> list)
{
    for (const char* c : list)
        if (s == QLatin1String(c))
            return true;
    return false;
}

// Two numbers side by side, one lane per sample.
using DeflectionLanes = double __attribute__((vector_size(16)));

// Field 4 of line i (the sagging moment), 0 when the line does not exist.
double line_moment(const std::vector<BeamSample>& line, std::size_t i)
{
    return i < line.size() ? line[i].moment : 0.0;
}

// Every position no lower than the one before, none NaN. Four pairs are
// compared at a time; a NaN fails every comparison it is part of.
bool deflection_samples_rise(const BeamSample* line, std::size_t count)
{
    if (count == 0)
        return true;
    if (std::isnan(line[0].x))
        return false;
    std::size_t j = 1;
    for (; j + 4 <= count; j += 4) {
        const bool rises = (line[j - 1].x <= line[j].x) & (line[j].x <= line[j + 1].x)
            & (line[j + 1].x <= line[j + 2].x) & (line[j + 2].x <= line[j + 3].x);
        if (!rises)
            return false;
    }
    for (; j < count; ++j)
        if (!(line[j - 1].x <= line[j].x))
            return false;
    return true;
}

}   // namespace

DeflectionStageResult beam_deflection_stage(const DeflectionStageInput& in)
{
    DeflectionStageInput copy = in;
    return beam_deflection_stage(std::move(copy));
}

DeflectionStageResult beam_deflection_stage(DeflectionStageInput&& in)
{
    // The line's loops run at full speed only with the vector unit's upper
    // state cleared (see VectorUnit.h).
    clear_upper_vector_state();
    DeflectionStageResult out;
    // The line is rewritten where it stands; until the support displacements
    // are known it holds the samples as they came.
    out.line = std::move(in.line);
    in.line.clear();
    out.rewritten.assign(out.line.size(), 0);
    const std::size_t n = in.supports.size();
    out.y1.assign(n, 0);
    out.db1.assign(n, 0);
    const double EIp = in.bendingStiffness * 1000;
    std::vector<double> xs;
    for (const auto& s : in.supports)
        xs.push_back(s.x);

    // Support displacements.
    double R = 0;   // rotation of the last bracket or holder
    for (std::size_t i = 0; i < n; ++i) {
        const DeflectionSupport& s = in.supports[i];
        double f = 0, h = 0, m = 0;
        const bool limit = n > 1;
        if (limit && EIp > 0)
            m = free_deflection(xs, i, s.force, EIp);
        if (s.hasSpring) {
            f = s.spring > 0 ? s.force / s.spring : 0;
            if (is_one_of(s.kind, {"ST", "SK", "UG"}) && s.spring > 0)
                f = s.force * 1.414214 / (0.75 * s.spring) * 1.414214;
            if (is_one_of(s.kind, {"WBD", "TXWBD", "AK", "WK"})) {
                const double Cw = s.hasRotation ? s.rotation : 0;
                double p5 = 0;
                for (const BeamSample& l : out.line)
                    if (l.x == s.x) {
                        p5 = l.moment;
                        break;
                    }
                double phi = 0;
                const FramePart fp = frame_part_of(s.part);
                if (Cw > 0) {
                    phi = -p5 / (Cw * 1000);
                    if (s.kind == QLatin1String("TXWBD") && fp == FramePart::Holder80) {
                        double v = line_moment(out.line, 1);
                        if (v < 0)
                            v -= 180 * s.force;
                        phi = -v / 220000;
                    } else if (s.kind == QLatin1String("TXWBD") && fp == FramePart::Connector80) {
                        phi = -line_moment(out.line, 1) / 115000;
                    } else if (s.kind == QLatin1String("AK") && fp == FramePart::BeamBracket80) {
                        double v = line_moment(out.line, 0);
                        if (v < 0)
                            v += 24;
                        phi = -v / 225000;
                    } else if (s.kind == QLatin1String("AK") && fp == FramePart::Cantilever80) {
                        phi = -line_moment(out.line, 0) / 120000;
                    }
                }
                R = phi;
                double e = 40;
                if (s.kind == QLatin1String("TXWBD"))
                    e = fp == FramePart::Holder80 ? 180 : fp == FramePart::Connector80 ? 125 : 40;
                if (s.kind == QLatin1String("WK")) {
                    const int size = small_angle_bracket_size(s.part);
                    e = size == 1 || size == 2 ? 25 : size == 3 ? 30 : 0;
                }
                h = phi * e + f;
            }
        }
        if (limit) {
            if (0 < m && m < f)
                f = m;
            else if (f < m && m < 0)
                f = m;
        }
        out.y1[i] = f;
        if (h == 0)
            h = f;
        if (limit) {
            if (0 < m && m < h)
                h = m;
            else if (h < m && m < 0)
                h = m;
        }
        out.db1[i] = h;
    }

    auto& line = out.line;
    // A member on one support turns with its support.
    if (n == 1 && !line.empty()) {
        const DeflectionSupport& s = in.supports[0];
        const int dir = s.hasDirection ? s.direction : 0;
        const int k = in.construction;
        const double d = out.db1[0];
        const FramePart fp = frame_part_of(s.part);
        const bool standard = (k == 0 && dir == 0) || (k == 1 && dir == 2) || (k == 2 && dir == 3);
        double g = 0;
        int turn = 0;   // 1 about x = 0, 2 about the far end
        if (s.kind == QLatin1String("AK")) {
            g = R;
            turn = standard ? 1 : 0;
        } else if (s.kind == QLatin1String("TXWBD")) {
            g = fp == FramePart::Holder80 ? d / 240 + R : fp == FramePart::Connector80 ? d / 125 + R : d / 40;
            turn = dir == 0 ? 1 : 0;
        } else if (s.kind == QLatin1String("WK")) {
            g = out.y1[0] / 30;
            if (k == 0 && (dir == 0 || dir == 2))
                turn = 1;
            else if (k == 0 && (dir == 1 || dir == 3))
                turn = 2;
        } else if (s.kind == QLatin1String("WBD")) {
            g = d / 40;
            if (standard)
                turn = 1;
            else if (k == 0 && dir == 1) {
                turn = 2;
                out.lastTakesPreviousMoment = true;
            }
        }
        if (turn != 0) {
            const double xL = line.back().x;
            for (std::size_t j = 0; j < line.size(); ++j) {
                const double y = (turn == 1 ? g * line[j].x : g * (xL - line[j].x)) + line[j].y;
                line[j].y = line[j].yTotal = y;
                out.rewritten[j] = 1;
            }
            if (out.lastTakesPreviousMoment && line.size() >= 2)
                line.back().moment = line[line.size() - 2].moment;
        }
        return out;
    }
    if (n < 2)
        return out;

    // Support settlements, in the fire case the heat elongations.
    std::vector<double> w(n + 1, 0.0);
    std::vector<int> bearing(n + 2, 0);
    const double T = fire_design_temperature(in.fireChoice, in.chosenTemperature);
    out.temperature = T;
    for (std::size_t r = 0; r < n; ++r) {
        const DeflectionSupport& s = in.supports[r];
        const std::size_t k = r + 1;
        w[k] = out.y1[r];
        if (s.kind == QLatin1String("TXWBD")) {
            double v = line_moment(line, 0);
            const FramePart fp = frame_part_of(s.part);
            if (fp == FramePart::Connector80) {
                v += 125 * s.force;
                w[k] = -125 * std::tan(-v / 115000);
            } else {
                if (fp == FramePart::Holder80)
                    v += 180 * s.force;
                w[k] = -180 * std::tan(-v / 220000);
            }
            out.y1[r] = w[k];
        }
        if (in.fire && (s.kind == QLatin1String("SMD") || s.kind == QLatin1String("GW"))) {
            w[k] = hanger_heat_elongation(s.rodLength, T);
            out.y1[r] = w[k];
        }
        if (in.fire && s.kind == QLatin1String("WK")) {
            w[k] = 5 * T / 1000;
            out.y1[r] += w[k];
        }
        bearing[k] = is_one_of(s.kind, {"FF", "FL", "LL"}) ? 1 : 0;
    }

    auto spanLen = [&](std::size_t p) { return in.spanEnd[p] - in.spanStart[p]; };
    const double rail = n <= 2 ? 0.0 : in.railHeight;
    for (std::size_t p = 1; p <= n - 1; ++p) {
        const double L = spanLen(p);
        if (L == 0)
            continue;
        const double c = short_span_factor(L, rail, bearing[p] == 1 || bearing[p + 1] == 1);
        w[p] *= c;
        w[p + 1] *= c;
    }

    const bool plain = in.frameBeamWithoutFire;
    // The line normally comes in rising x: then a span reaches only the
    // samples between its supports (the first span also those before it, the
    // last also those after it), found by bisection instead of walking the
    // whole line once per span, and the samples before, inside and after the
    // span each take their one rule in a loop of their own. Any other order,
    // or a span that does not rise, walks the samples one by one and asks
    // every rule of each. A NaN position makes no line rising.
    const std::size_t count = line.size();
    BeamSample* const lines = line.data();
    std::uint8_t* const rewritten = out.rewritten.data();
    const bool rising = deflection_samples_rise(lines, count);
    // Writes the samples [from, to) with the displaced line `moved(x, y)`,
    // or with their own y where no settlement counts. `moved` takes one
    // sample's numbers or two samples' numbers side by side (each lane
    // computed by the very operations a single number sees), so the samples
    // go two at a time; the marks are written in a run of their own.
    auto settle = [&](std::size_t from, std::size_t to, auto moved) {
        if (from >= to)
            return;
        std::fill(rewritten + from, rewritten + to, std::uint8_t{1});
        if (plain) {
            for (std::size_t j = from; j < to; ++j)
                lines[j].yTotal = lines[j].y;
            return;
        }
        std::size_t j = from;
        for (; j + 2 <= to; j += 2) {
            BeamSample& l0 = lines[j];
            BeamSample& l1 = lines[j + 1];
            const DeflectionLanes v = moved(DeflectionLanes{l0.x, l1.x}, DeflectionLanes{l0.y, l1.y});
            l0.yTotal = v[0];
            l1.yTotal = v[1];
        }
        for (; j < to; ++j) {
            BeamSample& l = lines[j];
            l.yTotal = moved(l.x, l.y);
        }
    };
    auto below = [&](std::size_t from, std::size_t to, double v) {
        return static_cast<std::size_t>(
            std::partition_point(lines + from, lines + to, [v](const BeamSample& l) { return l.x < v; }) - lines);
    };
    auto upTo = [&](std::size_t from, std::size_t to, double v) {
        return static_cast<std::size_t>(
            std::partition_point(lines + from, lines + to, [v](const BeamSample& l) { return !(v < l.x); }) - lines);
    };
    for (std::size_t p = 1; p <= n - 1; ++p) {
        const double L = spanLen(p);
        if (L == 0)
            continue;
        const double a = in.spanStart[p], b = in.spanEnd[p];
        const double delta = w[p] - w[p + 1], slope = delta / L;
        std::size_t from = 0, to = count;
        if (rising) {
            if (p != 1)
                from = below(0, count, a);
            if (p != n - 1)
                to = upTo(0, count, b);
            to = std::max(from, to);
        }
        // Which of the rules this span applies, decided once for its samples.
        const bool first = p == 1, last = p == n - 1;
        const bool curve = (p < n - 1 && n > 2) || (n == 2 && in.spanType1 != 3);
        const bool heldStart = first && n == 2 && in.spanType1 == 3;
        const bool lastCurve = last && n > 2;
        if (rising && a < b) {
            // [from, inside) lies before the span, [inside, after) in it,
            // [after, to) behind it; the first two only in the first span,
            // the last only in the last one, and in the span exactly one of
            // the three curves applies.
            const std::size_t inside = below(from, to, a);
            const std::size_t after = std::max(inside, upTo(inside, to, b));
            const double w1 = w[1], wp = w[p], wNext = w[p + 1], wn = w[n];
            if (first)
                settle(from, inside, [&](auto, auto y) { return y + w1; });
            if (curve) {
                settle(inside, after, [&](auto x, auto y) {
                    const auto s = (b - x) / L;
                    return y + delta * (3 * s * s - 2 * s * s * s) + wNext;
                });
            } else if (heldStart) {
                const double start = in.spanStart[1];
                settle(inside, after, [&](auto x, auto y) {
                    const auto s = (x - start) / L * 0.5;
                    return y - 2 * delta * (3 * s * s - 2 * s * s * s);
                });
            } else if (lastCurve) {
                settle(inside, after, [&](auto x, auto y) {
                    const auto s = (x - a) / L * 0.5;
                    return y - 2 * delta * (3 * s * s - 2 * s * s * s) + wp;
                });
            }
            if (last) {
                const double end = in.spanEnd[n - 1];
                settle(after, to, [&](auto x, auto y) { return y - (x - end) * slope + wn; });
            }
            continue;
        }
        for (std::size_t j = from; j < to; ++j) {
            const double x = line[j].x, y = line[j].y;
            auto put = [&](double v) {
                line[j].yTotal = plain ? y : v;
                rewritten[j] = 1;
            };
            if (first && x < in.spanStart[1])
                put(y + w[1]);
            const bool inSpan = a <= x && x <= b;
            if (curve && inSpan) {
                const double s = (b - x) / L;
                put(y + delta * (3 * s * s - 2 * s * s * s) + w[p + 1]);
            }
            if (heldStart && in.spanStart[1] <= x && x <= in.spanEnd[1]) {
                const double s = (x - in.spanStart[1]) / L * 0.5;
                put(y - 2 * delta * (3 * s * s - 2 * s * s * s));
            }
            if (lastCurve && inSpan) {
                const double s = (x - a) / L * 0.5;
                put(y - 2 * delta * (3 * s * s - 2 * s * s * s) + w[p]);
            }
            if (last && x > in.spanEnd[n - 1])
                put(y - (x - in.spanEnd[n - 1]) * slope + w[n]);
        }
    }

    // Fire read-outs.
    out.panels = true;
    double vmax = 0, ym = 0;
    for (const BeamSample& l : line)
        if (l.yTotal > vmax) {
            vmax = l.yTotal;
            ym = l.y;
        }
    out.maxTotal = vmax;
    out.ownAtMax = ym;
    out.difference = ym > 0 ? vmax - ym : 1.0;

    // Frame-system constructions: the end holders keep their own displacement.
    if (in.frameEnds && !line.empty()) {
        const double XF = xs[0], X2 = xs[1], Xp = xs[n - 2], XL = xs[n - 1];
        const double dF = in.supports[0].kind == QLatin1String("TXWBD") ? line.front().y - out.y1[0] : 0;
        const double dL = in.supports[n - 1].kind == QLatin1String("TXWBD") ? line.back().y - out.y1[n - 1] : 0;
        auto set = [&](std::size_t j, double y) {
            line[j].y = line[j].yTotal = y;
            out.rewritten[j] = 1;
        };
        if (n == 2) {
            if (XL != XF)
                for (std::size_t j = 0; j < line.size(); ++j) {
                    const double x = line[j].x;
                    set(j, line[j].y - dF * (XL - x) / (XL - XF) - dL * (x - XF) / (XL - XF));
                }
        } else {
            if (X2 != XF)
                for (std::size_t j = 0; j < line.size(); ++j) {
                    const double x = line[j].x;
                    set(j, line[j].y - dF * (X2 - x) / (X2 - XF));
                    if (x >= X2)
                        break;
                }
            if (XL != Xp)
                for (std::size_t j = line.size() - 1; j >= 1; --j) {
                    const double x = line[j].x;
                    set(j, line[j].y - dL * (x - Xp) / (XL - Xp));
                    if (x < Xp)
                        break;
                }
        }
    }
    return out;
}
