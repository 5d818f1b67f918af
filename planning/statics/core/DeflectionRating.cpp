/*
 * Rates how far a member bends, as length divided by deflection, section by section, and reports
 * the worst section with a text and a colour. The sections come ready from the grid or are cut at
 * a rail's supports, and are first kept as three-field text lines. The rating loop then replaces
 * each line with a twelve-field one, and the search for the worst reads ratio and rating back from
 * those texts, so the three steps depend on the same field order. When no section could be rated,
 * the largest deflection of the whole member is used instead.
 */
#include "DeflectionRating.h"
#include "ResultScales.h"
#include "StaticsNumbers.h"

#include "NumberRoutines.h"
#include "PointLoad.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// Turns a ratio into its class text by walking two tables from the largest limit down; the first
// limit met wins, so the rows must stay in falling order.
QString deflection_rating_text(double r)
{
    struct Step {
        double above;
        const char* text;
    };
    static const Step upper[] = {{1000, " < L/1000"}, {900, " < L/900"}, {800, " < L/800"}, {700, " < L/700"},
                                 {600, " < L/600"},   {500, " < L/500"}, {400, " < L/400"}, {300, " < L/300"},
                                 {250, " < L/250"},   {200, " < L/200"}, {150, " < L/150"}};
    // These limits must be exceeded, while the lower table also accepts equality: a ratio of 250
    // gives " < L/200", one of 100 gives " < L/100", and 95 falls through to " > L/100".
    for (const Step& s : upper)
        if (r > s.above)
            return QLatin1String(s.text);
    static const Step lower[] = {{100, " < L/100"}, {90, " > L/100"}, {80, " > L/90"}, {70, " > L/80"},
                                 {60, " > L/70"},   {50, " > L/60"},  {40, " > L/50"}};
    for (const Step& s : lower)
        if (r >= s.above)
            return QLatin1String(s.text);
    return QStringLiteral(" >> ");
}

namespace {
QString f0(double v)
{
    return FormatFloat(QStringLiteral("0"), v);
}
QString f1(double v)
{
    return FormatFloat(QStringLiteral("0.0"), v);
}
QString f5(double v)
{
    return FormatFloat(QStringLiteral("0.00000"), v);
}

// Where a point of the deflection line stands, mm.
double x_of(const DeflectionPoint& p)
{
    return p.x;
}
// The two overloads let the same templates below run over points handed in and over pairs read
// from text.
double x_of(const std::pair<double, double>& p)
{
    return p.first;
}

// One instance serves a whole rate_deflections call, so the section loop and the later
// whole-length ratings share the warned flag: a fallback adds no second warning after a section
// has given one.
struct Rater {
    const RatingInput& in;
    RatingResult& out;
    bool warned = false;

    // Text of a ratio, with the colour and the once-per-call warning.
    QString rate(double ratio)
    {
        QString text = deflection_rating_text(ratio);
        // The limits 40 and 100 match steps of the lower text table, so the colour and the text
        // change at the same ratios; a change here needs the same change there.
        if (ratio >= 40 && ratio < 100) {
            out.colour = RatingColour::Red;
            if (!warned) {
                out.warnings << in.warningPrefix + QStringLiteral("\n ") + in.deflectionWord + text;
                warned = true;
            }
        } else if (ratio < 40) {
            text = QStringLiteral(" >> ");
            out.colour = RatingColour::Fuchsia;
            if (!warned) {
                out.warnings << in.warningPrefix + QLatin1Char(' ') + in.deflectionWord + text;
                warned = true;
            }
        }
        return text;
    }
};
}  // namespace

RatingResult rate_deflections(const RatingInput& in)
{
    RatingResult out;
    Rater rater{in, out};
    const CarrierCatalogue& cat = in.catalogue ? *in.catalogue : CarrierCatalogue::standard();
    const int a = in.memberLength;
    const int n = int(in.supports.size());
    QStringList& lines = out.sections;
    // While these stay -1, the section ends take their deflection from the deflection line. The
    // rail branch sets them to 0, which fixes the start (s1) or end (s2) deflection at 0 for all
    // sections, since the rating runs only after the cutting is done.
    int s1 = -1, s2 = -1;
    auto line = [&](double x, double y, const QString& kind) {
        lines << f1(x) + QLatin1Char(';') + f1(y) + QLatin1Char(';') + kind + QLatin1Char(';');
    };

    if (in.mode == RatingMode::CeilingWithAnchors) {
        const int count = int(in.gridSections.size());
        for (int i = 0; i < count; ++i) {
            // The first position is tested first, so a single grid section becomes "A1".
            const QString kind = i == 0 ? QStringLiteral("A1") : (i == count - 1 ? QStringLiteral("A2") : QStringLiteral("T"));
            line(in.gridSections[size_t(i)].first, in.gridSections[size_t(i)].second, kind);
        }
    }
    if (in.mode == RatingMode::Rail && in.supportsOpen) {
        // b is where the previous section ended, d a code for how the closing section is named,
        // and k tells whether the last support seen was of a kind that sets it.
        int b = 0, d = 1, k = 0;
        bool c = false;
        // Example with a member of 3000 and two "LL" supports at 0 and 2500: the first gives 0 to
        // 0, the second 0 to 2500, both "T", and the closing step adds 2500 to 3000 as "A2". The
        // empty first section stays in the list but is never rated, its length being 0.
        for (int i = 0; i < n; ++i) {
            const RatingSupport& row = in.supports[size_t(i)];
            int f = trunc_int(row.X1);
            // A first support more than 299 mm from the start makes the piece before it an "A1".
            // The flag is cleared after the first support, so later pieces are "T".
            if (i == 0 && f > 299)
                c = true;
            if (i == n - 1 && f >= a - 299)
                d = -1;
            const QString& L = row.LK;
            // For these two kinds the position is taken from X from here on; the two 299 mm tests
            // above have already used X1.
            if (L == QLatin1String("WK") || L == QLatin1String("SMD"))
                f = trunc_int(row.X);
            if (f > b)
                s1 = 0;
            // Reset for each support, so after the loop it describes the last one only.
            k = 0;
            const QString first = c ? QStringLiteral("A1") : QStringLiteral("T");
            // Overwrites the -1 set above for a last support near the member's end, so for the
            // kinds that call it the support's own position decides the closing name.
            auto end_code = [&] {
                if (f == 0)
                    d = -2;
                else if (f > 0)
                    d = -3;
            };
            if (L == QLatin1String("FF")) {
                end_code();
                if (f == 0)
                    b = 0;
                if (c) {
                    line(b - a, f, QStringLiteral("A1"));
                    b = f;
                }
                k = 1;
            } else if ((L == QLatin1String("GW") || L == QLatin1String("SMD")) && n == 1) {
                end_code();
                b = f;
            } else if (L == QLatin1String("AK")) {
                end_code();
                b = f;
                k = 1;
            } else if (L == QLatin1String("WBD") || L == QLatin1String("TXWBD")) {
                end_code();
                if (f == 0)
                    b = 0;
                if (f == in.railLength)
                    d = -4;
                if (c) {
                    line(b - a, f, QStringLiteral("A1"));
                    b = f;
                }
                k = 1;
            } else if (L == QLatin1String("WK")) {
                if (f == in.railLength)
                    d = -4;
                // Unlike "LL" and "FL", a "WK" at or before the previous end adds no section.
                if (f > b) {
                    line(b, f, first);
                    b = f;
                }
                k = 1;
            } else if (L == QLatin1String("LL") || L == QLatin1String("FL")) {
                line(b, f, first);
                b = f;
                k = 1;
            }
            c = false;
        }
        // Names the stretch from the last section end to the member's end. The tests run from weak
        // to strong, a later match replacing an earlier one, so their order matters. With b equal
        // to a no section is added, yet s2 is still set.
        if (a >= b) {
            s2 = 0;
            QString kind = QStringLiteral("A2");
            if (b == 0)
                kind = QStringLiteral("T");
            if (d == -1)
                kind = QStringLiteral("T");
            if (d == -2)
                kind = QStringLiteral("A2");
            if (d == -3)
                kind = QStringLiteral("A1");
            if (n == 2 && a > b && k == 0)
                kind = QStringLiteral("T");
            if (n == 2 && a > b && k == 1)
                kind = QStringLiteral("A2");
            if (d == -4 && a > b)
                kind = QStringLiteral("T");
            if (a > b)
                line(b, a, kind);
        }
    }

    // Rating of every section.
    const int field = in.withSupportDeflection ? 2 : 1;
    // The deflection line is read once; every section looks at the part
    // of it between its ends. A line already read is looked at where it
    // stands, its values taken as the section needs them.
    const bool scaling = in.fireScaling && in.fireP26 > 0 && in.fireP20 != 0;
    const auto scaled = [&](double v) {
        if (scaling)
            v = v * in.fireP20 / in.fireP26;
        return v;
    };
    std::vector<std::pair<double, double>> read;
    if (!in.deflectionPoints) {
        read.reserve(size_t(in.deflectionLines.size()));
        for (const QString& point : in.deflectionLines)
            read.emplace_back(parse_number(extract_field(point, 0)), scaled(parse_number(extract_field(point, field))));
    }
    // The extremes of one section over the points from..to: x and the
    // (scaled) deflection as value(point) gives them.
    struct SectionExtremes {
        double startDefl = 0, endDefl = 0, neg = 0, pos = 0, absMax = 0;
    };
    const std::vector<DeflectionPoint>* given = in.deflectionPoints;
    // Chooses the member once, matching the field used for text lines, so both sources give the
    // same deflection.
    const double DeflectionPoint::*const deflection = field == 2 ? &DeflectionPoint::total : &DeflectionPoint::own;
    const auto point_value = [&](const DeflectionPoint& p) {
        return std::pair<double, double>(p.x, scaled(p.*deflection));
    };
    const auto read_value = [](const std::pair<double, double>& p) { return p; };
    // In order of x, every x a number (a position that is no number lies
    // in no section, so the whole line is looked at).
    const auto in_order = [](const auto& points) {
        // The first x is compared with itself, which fails only for NaN; for the others >= fails
        // on NaN as well as on a step back. Equal neighbours are allowed.
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!(i == 0 ? x_of(points[i]) == x_of(points[i]) : x_of(points[i]) >= x_of(points[i - 1])))
                return false;
        return true;
    };
    const bool inOrder = given ? in_order(*given) : in_order(read);
    const auto extremes = [&](const auto& points, int s, int e, auto value) {
        SectionExtremes r;
        // A section whose start lies beyond its end goes to the full walk below: it has no points
        // inside, but points standing at its two ends still give the end deflections.
        if (inOrder && s <= e) {
            // Only the points from s to e count (the ends among them);
            // along a line in order of x they are found by halving instead
            // of visiting the whole line. The points at s come first and
            // the last of them gives the start's deflection; the last point
            // gives the end's when it stands at e.
            const auto from = std::lower_bound(points.begin(), points.end(), double(s),
                                               [](const auto& p, double v) { return x_of(p) < v; });
            const auto to = std::upper_bound(from, points.end(), double(e),
                                             [](double v, const auto& p) { return v < x_of(p); });
            auto it = from;
            for (; it != to && x_of(*it) == s; ++it)
                r.startDefl = s1 == 0 ? 0.0 : double(trunc_int(value(*it).second));
            if (from != to && x_of(*(to - 1)) == e)
                r.endDefl = s2 == -1 ? double(trunc_int(value(*(to - 1)).second)) : 0.0;
            // A deflection that is no number moves none of the extremes.
            double neg = 0, pos = 0, absMax = 0;
            for (it = from; it != to; ++it) {
                const double v = value(*it).second;
                // The running value must stay the first argument: std::min and std::max return it
                // when the comparison with a NaN is false, so a NaN is skipped instead of
                // spreading.
                neg = std::min(neg, v);
                pos = std::max(pos, v);
                absMax = std::max(absMax, std::fabs(v));
            }
            r.neg = neg;
            r.pos = pos;
            r.absMax = absMax;
            return r;
        }
        for (const auto& point : points) {
            const auto [x, v] = value(point);
            if (x == s)
                r.startDefl = s1 == 0 ? 0.0 : double(trunc_int(v));
            if (x == e)
                r.endDefl = s2 == -1 ? double(trunc_int(v)) : 0.0;
            if (s <= x && x <= e) {
                if (v < 0 && v < r.neg)
                    r.neg = v;
                if (v > 0 && v > r.pos)
                    r.pos = v;
                r.absMax = std::max(r.absMax, std::fabs(v));
            }
        }
        return r;
    };
    bool bracketSpanSet = false;
    double bracketSpan = 0;
    for (QString& text : lines) {
        const int s = trunc_int(parse_number(extract_field(text, 0)));
        const int e = trunc_int(parse_number(extract_field(text, 1)));
        const QString kind = extract_field(text, 2);
        const SectionExtremes x = given ? extremes(*given, s, e, point_value) : extremes(read, s, e, read_value);
        const double startDefl = x.startDefl, endDefl = x.endDefl, neg = x.neg, pos = x.pos, absMax = x.absMax;
        double L = e - s;
        // A section must be longer than this to be rated. Others keep the rating "-" and the ratio
        // 0, which the search for the worst passes over.
        double T = n == 1 ? 95 : 350;
        // The test on n keeps an empty support list from being indexed.
        const QString& designation =
            n > 0 ? in.supports[size_t(in.mode == RatingMode::Rail ? n - 1 : 0)].Bauteil : QString();
        const int size = cat.angle_bracket_size(designation);
        static const double spans[] = {0, 0, 0, 0, 240, 315, 550, 725, 880};
        // Also keeps the index inside the table. With two supports and size 6 the limit becomes
        // 550, so a section of 500 is not rated; the span is kept as the reference length for the
        // fallback further down.
        if ((n == 2 && size >= 4 && size <= 7) || (n == 3 && size == 8)) {
            T = spans[size];
            bracketSpan = T;
            bracketSpanSet = true;
        }
        // Replaces the section's length both in the test against T and in the ratio, so even a
        // short section is measured against the whole member.
        if (in.ceilingAnchorPreselection)
            L = a;
        double mean = 0, w = 0, ratio = 0;
        QString rating = QStringLiteral("-");
        if (T < L) {
            mean = std::trunc((startDefl + endDefl) / 2);
            // The larger extreme by size is used with its own sign, the positive one on a tie.
            w = std::fabs(pos) >= std::fabs(neg) ? mean + pos : mean + neg;
            w = std::fabs(w);
            if (w == 0)
                w = L / 1500;
            ratio = L / w;
            rating = rater.rate(ratio);
        }
        // text refers into out.sections, so the line is replaced in place. Ratio and rating become
        // fields 9 and 10, which the next loop reads by number.
        text = f0(s) + QLatin1Char(';') + f0(e) + QLatin1Char(';') + f5(startDefl) + QLatin1Char(';') + f5(endDefl)
               + QLatin1Char(';') + f5(neg) + QLatin1Char(';') + f5(pos) + QLatin1Char(';') + f5(absMax)
               + QLatin1Char(';') + f5(mean) + QLatin1Char(';') + f5(w) + QLatin1Char(';') + f5(ratio)
               + QLatin1Char(';') + rating + QLatin1Char(';') + kind + QLatin1Char(';');
    }

    // The worst section.
    QString worst = QStringLiteral("< L/200");
    QString place = QStringLiteral(" - ");
    double smallest = 2e7;
    bool rated = false;
    for (const QString& text : lines) {
        const double r = parse_number(extract_field(text, 9));
        if (r == 0)
            continue;
        rated = true;
        // The strict comparison keeps the first of several sections with equal ratios. A ratio of
        // 2e7 or more leaves worst and place at their starting texts.
        if (r > 0 && r < smallest) {
            smallest = r;
            worst = extract_field(text, 10);
            place = in.automaticRecalculation ? extract_field(text, 0) + QStringLiteral(" - ") + extract_field(text, 1)
                                              : QStringLiteral(" - ");
        }
    }
    const double d = std::max(std::fabs(parse_number(in.maxD)), std::fabs(parse_number(in.minD)));
    if (!rated) {
        double m = in.memberEndCaption == QLatin1String("ax2") ? 0.0 : parse_number(in.memberEndCaption);
        if (bracketSpanSet)
            m = bracketSpan;
        worst = QStringLiteral("< L/1000");
        if (d != 0)
            worst = rater.rate(m / d);
        // Besides naming the place, this keeps the whole-length block below from rating again, as
        // it looks for the untouched " - ".
        place = f0(a);
    }
    out.ratedBySections = rated;
    if (a > 0) {
        // With fewer than two supports, a section result without a named place gives way to a
        // rating over the whole length. That happens whenever automaticRecalculation is off, since
        // place is then never filled from a section.
        if (place == QLatin1String(" - ") && n < 2) {
            worst = d != 0 ? rater.rate(a / d) : QStringLiteral("< L/1000");
            place = f0(a);
            out.ratedBySections = false;
        }
    }
    out.worst = worst;
    out.where = out.ratedBySections ? in.inSection + QStringLiteral(" [") + place + QLatin1Char(']') : in.wholeLength;
    // Must come after the last call of rate, which sets the colour itself; texts and warnings
    // already made stay.
    if (in.fireOn)
        out.colour = RatingColour::Silver;
    return out;
}
