#include "ResultScales.h"

#include "NumberRoutines.h"
#include "SysUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<DeflectionPoint> parse_deflection_line(const QStringList& lines)
{
    return parse_deflection_line(DeflectionListView(lines));
}

std::vector<DeflectionPoint> parse_deflection_line(const DeflectionListView& lines)
{
    const int n = lines.size();
    std::vector<DeflectionPoint> points(std::size_t(n < 0 ? 0 : n));
    // The section modulus is a text that stays the same along a member: it
    // is read again only where it changes. Lines made from numbers share
    // their modulus text, so the text last read is mostly the very same one.
    QString lastW;
    const QString* lastWText = nullptr;
    double lastWValue = 0;
    bool wRead = false;
    auto modulus = [&](const QString& w) {
        if (&w == lastWText)
            return lastWValue;
        if (!wRead || w != lastW) {
            lastW = w;
            lastWValue = parse_number(w);
            wRead = true;
        }
        lastWText = &w;
        return lastWValue;
    };
    const TStrings* list = lines.strings();
    for (int i = 0; i < n; ++i) {
        if (list) {
            // A run of lines made from numbers: their fields after the
            // moment are empty.
            // The modulus text last read and its value are kept beside the
            // loop while it runs.
            const QString* wText = lastWText;
            double wValue = lastWValue;
            DeflectionPoint* const out = points.data();
            i = list->readNumberLines(i, n, [&](int j, const TCarriedNumbers& carried) {
                const DeflectionLineFields f = deflection_line_fields(carried);
                DeflectionPoint& p = out[j];
                p.x = f.x;
                p.own = f.y;
                p.total = f.yTotal;
                if (carried.fieldText != wText) {
                    lastWText = wText;
                    lastWValue = wValue;
                    wValue = modulus(carried.field());
                    wText = lastWText;
                }
                p.W = wValue;
                p.M = f.moment;
                p.marked = false;
            });
            lastWText = wText;
            lastWValue = wValue;
            if (i == n)
                break;
        }
        DeflectionPoint& p = points[std::size_t(i)];
        DeflectionLineFields carried;
        const bool fromNumbers = lines.numbers_of(i, carried);
        if (fromNumbers) {
            p.x = carried.x;
            p.own = carried.y;
            p.total = carried.yTotal;
        } else {
            p.x = lines.number(i, 0);
            p.own = lines.number(i, 1);
            p.total = lines.number(i, 2);
        }
        // A text of its own: not the one a later line may share.
        const QString w = lines.text(i, 3);
        lastWText = nullptr;
        p.W = modulus(w);
        lastWText = nullptr;
        p.M = fromNumbers ? carried.moment : lines.number(i, 4);
        p.marked = !fromNumbers && lines.text(i, 5) == QLatin1String("*");
    }
    return points;
}

AxisRange diagram_deflection_range(double C)
{
    AxisRange r{50000, 5};
    static const AxisRange ladder[] = {{10000, 5}, {5000, 5}, {3000, 3}, {2000, 4}, {1000, 5}, {500, 5},
                                       {300, 3},   {200, 4},  {100, 5},  {50, 5},   {30, 3},   {20, 4},
                                       {10, 5},    {5, 5},    {3, 3}};
    for (const AxisRange& step : ladder)
        if (C <= step.range)
            r = step;
    return r;
}

double diagram_deflection_scale(double minD, double maxD, bool fireChoiceShown, bool emptyLine)
{
    auto magnitude = [](double d) { return d == 0 ? 1.0 : std::fabs(d); };
    double C = std::max(magnitude(minD), magnitude(maxD));
    if (C < 3)
        C = 3;
    if (C < 15 && fireChoiceShown)
        C = 15;
    if (emptyLine)
        C = 2;
    return C;
}

double diagram_moment_range(double C)
{
    static const double ladder[] = {100000, 50000, 30000, 20000, 10000, 5000, 3000, 2000, 1000,
                                    500,    300,   200,   100,   50,    30,   20,   10,   5};
    double r = 100000;
    for (double v : ladder)
        if (v > C)
            r = v;
    return r;
}

PositionTicks diagram_position_ticks(double A, int drawingScale)
{
    double J = 250;
    if (A > 5)
        J = 500;
    if (A > 10)
        J = 1000;
    if (A > 20)
        J = 2500;
    A += J / 1000;
    if (drawingScale < 20)
        J *= 2;
    return {J, A};
}

double overview_deflection_range(double h)
{
    double H = 2000;
    static const std::pair<double, double> ladder[] = {{1000, 1400}, {700, 1000}, {500, 700}, {300, 400},
                                                        {100, 140},  {50, 70},    {40, 50},   {30, 40},
                                                        {20, 24},    {15, 18},    {10, 14},   {7, 10},
                                                        {5, 7},      {4, 5}};
    for (const auto& [below, range] : ladder)
        if (h < below)
            H = range;
    return H;
}

double overview_moment_range(double m)
{
    double r = 100000;
    static const double ladder[] = {50000, 25000, 10000, 5000, 2500, 1000, 500, 250, 100, 50, 30, 20, 10};
    for (double v : ladder)
        if (m < v)
            r = v;
    if (m <= 5)
        r = 5;
    return r;
}

namespace {
// A rail section ("T") rated between L/200 and L/100.
bool is_tolerable_span(const BandSection& s)
{
    return s.ratio >= 100 && s.ratio < 200 && s.kind == QLatin1String("T");
}
}  // namespace

std::vector<BandSection> band_sections(const QStringList& sections)
{
    std::vector<BandSection> read;
    read.reserve(size_t(sections.size()));
    for (const QString& s : sections)
        read.push_back({parse_number(extract_field(s, 0)), parse_number(extract_field(s, 1)),
                        std::fabs(parse_number(extract_field(s, 9))), extract_field(s, 11)});
    return read;
}

BandPiece band_colour(const std::vector<BandSection>& sections, double x, bool fireUtilisationGreen)
{
    BandPiece piece;
    for (const BandSection& s : sections) {
        if (x < s.start || x > s.end)
            continue;
        const double r = s.ratio;
        if (r >= 200)
            piece.colour = BandColour::Green;
        else if (r >= 100) {
            piece.colour = s.kind == QLatin1String("A1") || s.kind == QLatin1String("A2") ? BandColour::Green
                                                                                          : BandColour::Yellow;
            if (is_tolerable_span(s))
                piece.tolerableSpan = true;
        } else if (r >= 40)
            piece.colour = BandColour::Red;
        else if (r > 0)
            piece.colour = BandColour::Fuchsia;
        if (fireUtilisationGreen)
            piece.colour = BandColour::Green;
    }
    return piece;
}

BandPiece band_colour(const QStringList& sections, double x, bool fireUtilisationGreen)
{
    return band_colour(band_sections(sections), x, fireUtilisationGreen);
}

std::vector<std::pair<double, double>> tolerable_spans(const QStringList& sections)
{
    std::vector<std::pair<double, double>> spans;
    for (const BandSection& s : band_sections(sections))
        if (is_tolerable_span(s))
            spans.emplace_back(s.start, s.end);
    return spans;
}

bool band_visible(const QStringList& sections)
{
    for (const QString& s : sections)
        if (parse_number(extract_field(s, 1)) - parse_number(extract_field(s, 0)) >= 350)
            return true;
    return false;
}

QString outward_max(const QString& caption, double value, const QString& pattern)
{
    return value > parse_number(caption) ? FormatFloat(pattern, value) : caption;
}

QString outward_min(const QString& caption, double value, const QString& pattern)
{
    return value < parse_number(caption) ? FormatFloat(pattern, value) : caption;
}

MomentReadouts moment_readouts(const MomentReadouts& shown, const std::vector<DeflectionPoint>& points,
                               bool useFireW, double fireW, double permissible)
{
    // Moving a caption outwards point by point ends on the caption of the
    // point furthest out, or on the caption it started with when no point
    // lies beyond it: the formatting is monotonic and a formatted caption
    // reads back to a number that formats to itself, so a point between
    // the last caption and the extreme formats to the extreme's caption.
    // The extremes are found in numbers and formatted once.
    MomentReadouts out = shown;
    out.unmarked = 0;
    out.stressAbove = false;
    const double shownStress = parse_number(shown.maxBS);
    double largest = 0, smallest = 0;
    // The largest stress that is a number; below 0 while none was (a
    // stress, an absolute value, is never below 0).
    double stress = -1;
    bool firstRaisesStress = false;
    const DeflectionPoint* p = points.data();
    const DeflectionPoint* const end = p + points.size();
    while (p != end && p->marked)
        ++p;
    if (p != end) {
        // The first point taken starts the extremes.
        largest = smallest = p->M;
        const double sigma = std::fabs(p->M / (useFireW ? fireW : p->W));
        firstRaisesStress = std::isfinite(sigma) && sigma > shownStress;
        // A finite absolute value: below infinity (NaN is not).
        if (sigma < std::numeric_limits<double>::infinity())
            stress = sigma;
        out.unmarked = 1;
        ++p;
    }
    const auto rest = [&](auto modulus) {
        int unmarked = 0;
        for (; p != end; ++p) {
            if (p->marked)
                continue;
            ++unmarked;
            const double M = p->M;
            largest = std::max(largest, M);
            smallest = std::min(smallest, M);
            const double sigma = std::fabs(M / modulus(*p));
            if (sigma < std::numeric_limits<double>::infinity())
                stress = std::max(stress, sigma);
        }
        out.unmarked += unmarked;
    };
    if (useFireW)
        rest([fireW](const DeflectionPoint&) { return fireW; });
    else
        rest([](const DeflectionPoint& pt) { return pt.W; });
    const bool stressSeen = stress >= 0;
    if (out.unmarked == 0)
        return out;
    if (largest > parse_number(shown.maxM))
        out.maxM = FormatFloat(QStringLiteral("###0.0"), largest);
    if (smallest < parse_number(shown.minM))
        out.minM = FormatFloat(QStringLiteral("###0.0"), smallest);
    if (stressSeen && stress > shownStress)
        out.maxBS = FormatFloat(QStringLiteral("###0.#"), stress);
    // The stress shown only grows once a point has moved it; before that it
    // is the starting one, which every point sees that does not move it.
    out.stressAbove = parse_number(out.maxBS) > permissible || (shownStress > permissible && !firstRaisesStress);
    return out;
}
