#include "UtilisationMarks.h"

#include <algorithm>
#include <cmath>

int utilisation_mark_percent(double v)
{
    if (!(v > 0))
        return 0;
    // A value read from a text such as "80,0" is exact; the small margin
    // keeps a computed 80.000000001 from showing as 81.
    return int(std::ceil(v - 1e-9));
}

QString utilisation_mark_label(double v)
{
    return QLatin1Char(' ') + QString::number(utilisation_mark_percent(v)) + QLatin1Char(' ');
}

UtilisationClass utilisation_colour_class(double v)
{
    const int p = utilisation_mark_percent(v);
    if (p > 100)
        return UtilisationClass::Red;
    if (p > 80)
        return UtilisationClass::Yellow;
    return UtilisationClass::Lime;
}

double utilisation_mark_scale(int span, int postHeight)
{
    return std::min(1800.0 / (span + 1000), 2000.0 / (postHeight + 500)) / 3.0;
}

namespace {

int umark_round(double v)
{
    return int(std::lround(v));
}

// The half-disc of a level connector, bulging right of (0, 0).
const double kUmarkHalfDisc[11][2] = {{0, -25},  {15, -20}, {20, -15}, {23, -10}, {24.5, -5}, {25, 0},
                                      {24.5, 5}, {23, 10},  {20, 15},  {15, 20},  {0, 25}};
// The dome of a building connection, standing on (0, 0).
const double kUmarkDome[11][2] = {{-25, 0},   {-20, -15}, {-15, -20}, {-10, -23}, {-5, -24.5}, {0, -25},
                                  {5, -24.5}, {10, -23},  {15, -20},  {20, -15},  {25, 0}};

}  // namespace

std::vector<UtilisationMark> utilisation_marks(const UtilisationGeometry& g)
{
    const double s = utilisation_mark_scale(g.span, g.postHeight);
    const int C = umark_round(500 * s);
    const int G = umark_round(g.span * s + C);
    const int y0 = g.floor ? 700 : umark_round(100 * s);
    const int postEnd = g.floor ? umark_round(y0 - g.postHeight * s) : umark_round(y0 + g.postHeight * s);
    const int postTop = std::min(y0, postEnd), postBottom = std::max(y0, postEnd);
    auto level_y = [&](int k) {
        const int h = g.levelHeight[size_t(k)];
        return g.floor ? umark_round(700 - s * (h - 50)) : umark_round((h + 150) * s);
    };

    std::vector<UtilisationMark> marks;
    auto post = [&](UtilisationValue v, double x1, double x2, double labelX) {
        UtilisationMark m;
        m.shape = UtilisationMark::PostBar;
        m.value = v;
        m.left = umark_round(x1);
        m.right = umark_round(x2);
        m.top = postTop;
        m.bottom = postBottom;
        m.labelX = umark_round(labelX);
        m.labelY = (postTop + postBottom) / 2;
        m.vertical = true;
        marks.push_back(m);
    };
    post(uvPostV1, C - 70 * s, C - 30 * s, C - 50 * s);
    if (g.floor)
        post(uvPostV2, G + 20 * s, G + 80 * s, G + 50 * s);
    else
        post(uvPostV2, G + 30 * s, G + 70 * s, G + 50 * s);

    const int n = std::min(g.anchors, 6);
    for (int index = 0; index < n; index += 2) {
        const int k = index / 2;
        const int y = level_y(k);
        UtilisationMark m;
        m.shape = UtilisationMark::LevelBar;
        m.value = UtilisationValue(uvLevel1 + k);
        m.left = C;
        m.right = G;
        m.top = umark_round(y - 25 * s);
        m.bottom = umark_round(y + 25 * s);
        m.labelX = C + (G - C) / 2;
        m.labelY = y;
        m.labelShiftH = 0.5;
        marks.push_back(m);
    }
    for (int index = 0; index < n; ++index) {
        const int y = level_y(index / 2);
        const bool a1 = index % 2 == 0;
        UtilisationMark m;
        m.shape = UtilisationMark::HalfDisc;
        m.value = UtilisationValue(uvConnA1E1 + index);
        for (const auto& p : kUmarkHalfDisc)
            m.polygon.push_back({a1 ? umark_round(C + p[0]) : umark_round(G - p[0]), umark_round(y + p[1])});
        m.labelX = a1 ? C + 2 : G - 2;
        m.labelShiftW = a1 ? 0 : 1;
        m.labelY = y;
        m.labelShiftH = 0.5;
        marks.push_back(m);
    }
    for (const bool a1 : {true, false}) {
        const double cx = a1 ? C - 50 * s : G + 50 * s;
        UtilisationMark m;
        m.shape = UtilisationMark::Dome;
        m.value = a1 ? uvBaseA1 : uvBaseA2;
        for (const auto& p : kUmarkDome)
            m.polygon.push_back({umark_round(cx + p[0]), umark_round(y0 + (g.floor ? p[1] : -p[1]))});
        m.labelX = umark_round(cx);
        m.labelShiftW = 0.5;
        m.labelY = y0;
        m.labelShiftH = g.floor ? 1 : 0;
        marks.push_back(m);
    }
    return marks;
}
