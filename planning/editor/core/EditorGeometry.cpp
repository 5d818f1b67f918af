#include "EditorGeometry.h"

#include "SysUtils.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
int itrunc(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(v);
}
}  // namespace

int screen_x(int xi, int scale, double scroll)
{
    const int xs = xi * scale / 100;
    return itrunc(xs - scroll + 0.5);
}

int wall_screen_y(int base, int offset, double lage0, double height, int scale)
{
    return itrunc(base + offset + (lage0 - height) * scale / 100.0);
}

int vertical_screen_y(int base, int offset, double height, int scale)
{
    return itrunc(base + offset - height * scale / 100.0);
}

int vertical_member_x(int pen_factor, double lagex0, int scale, double scroll)
{
    return 20 * pen_factor + itrunc(lagex0 * scale / 100.0 - scroll);
}

// ------------------------------------------------------------ automatic scale

namespace {
// The frame-portal fit: the post height plus the portal's K, with a margin
// that grows as the posts get shorter on wide spans.
void fit_portal(const AutoScaleInput& in, AutoScaleResult& r, int& N)
{
    N = 100;
    double l = in.post_height + in.portal_k;
    double margin = 400;
    if (in.span >= 3000) {
        if (l <= 2500)
            margin = 600;
        if (l <= 2000)
            margin = 1000;
        if (l <= 1500)
            margin = 1500;
        if (l <= 1000)
            margin = 2000;
        if (l <= 900)
            margin = 2500;
    }
    l += margin;
    const double h = in.portal_floor ? l - 150 : 300;
    r.lp = l;
    r.hp = h;
    r.h = h;
    r.l = l;
    r.portal_fit = true;
    const int O = in.canvas_height * 100 / std::max(1, itrunc(l));
    N = std::min(N, O);
}
}  // namespace

AutoScaleResult auto_scale(const AutoScaleInput& in)
{
    AutoScaleResult r;
    double M = std::max(in.t, 1500.0);
    double g = in.g;
    if (g > M)
        M = g + 50;
    int N = std::max(1, itrunc((in.canvas_width * 100.0 - 6000) / M));
    double l = in.l + 300;
    double h = in.h + 300;
    if (in.k == 1) {
        g = std::max(in.ceiling_y, 2000.0);
        h = g + 0.3 * g;
        l = 100;
        g = in.lagex0 + in.extra_width + 200;
    } else if (in.k == 2) {
        g = std::max(in.t, 2000.0);
        if (in.ceiling_y > 0)
            g = in.ceiling_y;
        l = 100;
        h = g + 0.2 * g;
        g = in.lagex0 + in.extra_width + 200;
    }
    r.edit4 = h;
    r.edit5 = l;
    if (g < in.t)
        g = in.t;
    else
        g += 50;
    g = std::max(g, 1500.0);
    r.edit6 = g;
    r.h = h;
    r.l = l;
    double ll = h + l + 40;
    if (in.k > 0 && g > ll)
        ll = g + 0.2 * g;
    const int O = itrunc(in.canvas_height * 100.0 / ll);
    N = std::min(N, O);
    // The print layout starts from the extents the pass measured.
    r.lp = in.l;
    r.hp = in.h;
    if (in.portal)
        fit_portal(in, r, N);
    r.scale = std::max(1, N);
    return r;
}

int fitted_base(double h, int scale, bool portal_from_ceiling)
{
    if (portal_from_ceiling)
        return itrunc((h - 250) * scale / 100.0);
    return itrunc((h + 40) * scale / 100.0);
}

// ------------------------------------------------------------ print layout

PrintLayoutResult print_layout(PrintLayoutInput in)
{
    double W = in.image_width;
    double H = in.image_height;
    const int w = std::max(1, in.w);
    double lp = in.lp + 50 * w;
    double hp = in.hp + 50 * w;
    double h = in.h;
    double K = 20 * w + in.t;
    if (in.k == 0) {
        if (0.3 * in.t > h) {
            h = 0.3 * in.t;
            hp = 0.3 * in.t;
        }
        K += 1.1 * in.label_width;
    } else {
        K = in.k == 1 || in.ceiling_y > 0 ? in.ceiling_y : K;
        lp = 50;
        hp = K + 50 + 0.2 * K;
        K = in.lagex0 + in.extra_width + 200 + 1.1 * in.label_width;
    }
    K = std::max(K, 1000.0);
    if (in.k == 0)
        H -= 220 * w;
    else
        W -= 290 * w;
    PrintLayoutResult r;
    r.scale = std::max(1, itrunc(std::min((W - 60) * 100 / K, (H - 60) * 100 / (hp + lp))));
    r.base = itrunc((h + 40) * r.scale / 100.0);
    if (in.k >= 1) {
        int G = itrunc((lp + hp + 40) * r.scale / 100.0);
        G = w == 1 ? G + (700 - G) / 2 : G + (680 * w - G) / 2;
        r.base = G;
    }
    return r;
}

// ------------------------------------------------------------ pointer and click

double pointer_x_m(int X, double scroll, int scale, bool portal)
{
    double xm = (X + 0.5 + scroll - 20) / 10.0 / std::max(1, scale);
    if (xm < 0)
        xm = 0;
    if (portal)
        xm += 0.5;
    return xm;
}

double pointer_y_m(int Y, int panel_height, int base, int scale, int lage0)
{
    const int s = std::max(1, scale);
    const double ym = (Y + 200 - panel_height - base - (s * lage0 / 100)) / 10.0 / s;
    return -ym;
}

QString readout_text(double metres)
{
    return FormatFloat(QStringLiteral("0.0"), metres) + QLatin1Char('0');
}

int ruler_marker(int X, int scale, double scroll)
{
    const int s = std::max(1, scale);
    return itrunc((itrunc(X + s * 0.5) + scroll - 20) / s) * s;
}

int snapped_x_mm(double marker, int scale)
{
    return (itrunc(marker + 20) * 100 - 2000) / std::max(1, scale);
}

double raw_click_mm(int X, double scroll, int scale)
{
    return (X + scroll - 20) * 100.0 / std::max(1, scale);
}

std::vector<bool> marks_in_range(const std::vector<double>& xs, double start, double end)
{
    std::vector<bool> marks(xs.size(), false);
    for (size_t i = 0; i < xs.size(); ++i)
        marks[i] = start < xs[i] && xs[i] < end;
    return marks;
}

// ------------------------------------------------------------ small readings

int distributed_load_angle(int code)
{
    switch (code) {
    case 1: return 30;
    case 2: return 45;
    case 3: return 60;
    case 4: return 90;
    default: return 0;
    }
}

double distributed_load_level(double w01, int direction, double lage0, double rail_height)
{
    double v = w01;
    if (direction == 0)
        v = std::max(v, lage0 + rail_height);
    if (v == 0)
        v = lage0;
    return v;
}

int rail_profile_height(const QString& designation)
{
    // "41/21/2,0", "41/21/2,5 D" (back-to-back double rail), "27/15".
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)\\s*[/x×]\\s*(\\d+)"));
    const auto m = re.match(designation);
    if (!m.hasMatch())
        return 0;
    const int height = m.captured(2).toInt();
    const bool twin = designation.trimmed().endsWith(QLatin1String(" D"));
    return twin ? 2 * height : height;
}

AngleBracketSize angle_bracket_size(const QString& name)
{
    struct Entry {
        const char* name;
        const char* key;
        int extent;
        int height;
    };
    static const Entry table[] = {
        {"WK 100/100", "100", 150, 0},        {"WK 150/150", "150", 200, 0},
        {"WK 200/200", "200", 250, 0},        {"WK 300/200", "300200", 350, 300},
        {"WK 200/300", "200300", 350, 200},   {"WK 550/350", "550", 600, 550},
        {"WK 725/400", "725", 750, 725},      {"WK 880/450", "880", 900, 880},
    };
    for (const Entry& e : table)
        if (name == QLatin1String(e.name))
            return {QLatin1String(e.key), e.extent, e.height};
    return {};
}
