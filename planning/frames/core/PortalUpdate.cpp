#include "PortalUpdate.h"

#include "FrameParts.h"
#include "SysUtils.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace fp = frame_parts;

namespace {

bool update_whole(const QString& text, int& out)
{
    try {
        out = StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

bool update_real(const QString& text, double& out)
{
    return TryStrToFloat(text, out);
}

int update_trunc(double v)
{
    return int(std::trunc(v));
}

}  // namespace

double editor_sketch_scale(int H, int h)
{
    return double(H) / double(h + 50);
}

int editor_level_y(bool hung, int H, double s, int C, int y)
{
    return hung ? update_trunc((C - y) * s + 10) : update_trunc(H - y * s);
}

int editor_post_end_y(bool hung, int H, double s, int h)
{
    return hung ? update_trunc(10 + h * s) : update_trunc(H - 10 - h * s);
}

int portal_fixing_y(bool hung, const std::vector<PortalTableRow>& rows)
{
    // The fixing surface follows the construction kind: a floor portal stands
    // at y 0; a hung one under its ceiling row (else under its posts' top).
    if (!hung)
        return 0;
    int c = 5000;   // the height a hung portal is generated under
    bool ceiling = false;
    for (const PortalTableRow& row : rows) {
        if (row.LK == QLatin1String("WD") && row.Bauteil == QLatin1String("Decke")) {
            c = update_trunc(row.Y1);
            ceiling = true;
        }
    }
    if (!ceiling)
        for (const PortalTableRow& row : rows)
            if (row.LK == QLatin1String("TP_V1"))
                c = update_trunc(row.Y);
    return c;
}

PortalEditResult update_portal(const PortalEditInput& in, const std::vector<PortalTableRow>& rows)
{
    PortalEditResult r;
    auto refuse = [&](PortalEditRefusal why, const QString& detail) {
        r.refusal = why;
        r.detail = detail;
        return r;
    };
    if (in.seriesItem != 0 && in.seriesItem != 1)
        return refuse(PortalEditRefusal::NoSeries, QString());
    int L = 0, y[3] = {0, 0, 0}, h = 0;
    const std::pair<const QString*, int*> edits[] = {{&in.L, &L}, {&in.y1, &y[0]}, {&in.y2, &y[1]}, {&in.y3, &y[2]},
                                                     {&in.h, &h}};
    const char* names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
    for (int i = 0; i < 5; ++i)
        if (!update_whole(*edits[i].first, *edits[i].second))
            return refuse(PortalEditRefusal::BadNumber, QLatin1String(names[i]));
    if (in.level3 && !in.level2)
        return refuse(PortalEditRefusal::Level3WithoutLevel2, QString());
    const SeriesValues& sv = in.seriesItem == 0 ? in.s80 : in.s100;
    double W = 0, I = 0, G = 0;
    if (!update_real(sv.W, W) || !update_real(sv.I, I) || !update_real(sv.G, G) || W <= 0 || I <= 0 || G <= 0)
        return refuse(PortalEditRefusal::BadSection, in.seriesItem == 0 ? fp::kProfile80 : fp::kProfile100);
    int eb[3] = {0, 0, 0};
    if (in.adaptOthers)
        for (int k = 0; k < 3; ++k)
            if (!update_whole(in.eb[k], eb[k]))
                return refuse(PortalEditRefusal::BadNumber, QStringLiteral("Edit_EB%1").arg(k + 1));

    const QString designation = in.seriesItem == 0 ? fp::kProfile80 : fp::kProfile100;
    const int height = in.seriesItem == 0 ? 80 : 100;

    const int c = portal_fixing_y(in.hung, rows);
    r.c = c;
    int o[3];
    for (int k = 0; k < 3; ++k)
        o[k] = in.hung ? c - y[k] : y[k];

    int lastE2 = 0, lastE3 = 0;
    for (const PortalTableRow& row : rows) {
        const QString& lk = row.LK;
        const bool post = lk == QLatin1String("TP_V1") || lk == QLatin1String("TP_V2");
        const int level = lk == QLatin1String("TP_E1") ? 1 : lk == QLatin1String("TP_E2") ? 2
                          : lk == QLatin1String("TP_E3") ? 3 : 0;
        if (!post && level == 0)
            continue;
        // A level not built keeps the height its rows hold.
        auto kept = [&](int k, bool built) {
            const QString& stored = row.levelHeights[size_t(k)];
            return built || stored.isEmpty() ? QVariant(o[k]) : QVariant(stored);
        };
        ElementRow e{{QStringLiteral("Bauteil"), designation}, {QStringLiteral("W01"), height},
                     {QStringLiteral("W10"), W},          {QStringLiteral("W11"), I},
                     {QStringLiteral("W12"), G},          {QStringLiteral("W15"), o[0]},
                     {QStringLiteral("W14"), kept(1, in.level2)}, {QStringLiteral("W13"), kept(2, in.level2 && in.level3)},
                     {QStringLiteral("XL1"), post ? h : L}};
        if (lk == QLatin1String("TP_V2")) {
            e.push_back({QStringLiteral("X"), L + 500});
            e.push_back({QStringLiteral("X1"), L + 500});
        }
        if (level > 0) {
            e.push_back({QStringLiteral("Y"), y[level - 1]});
            e.push_back({QStringLiteral("Y1"), y[level - 1]});
        }
        r.rewrites.emplace_back(row.recNo, e);
        if (level == 2)
            lastE2 = row.recNo;
        if (level == 3)
            lastE3 = row.recNo;
    }

    const QString profileLabel = QStringLiteral(" Trastel ") + designation;
    const QString connectorLabel = QLatin1Char(' ') + (in.seriesItem == 0 ? fp::kConnector80 : fp::kConnector100);
    auto add_level = [&](int level) {
        r.added.push_back({{QStringLiteral("X"), 500},
                           {QStringLiteral("X1"), 500},
                           {QStringLiteral("Y"), y[level - 1]},
                           {QStringLiteral("Y1"), y[level - 1]},
                           {QStringLiteral("XL1"), L},
                           {QStringLiteral("W15"), o[0]},
                           {QStringLiteral("W14"), o[1]},
                           {QStringLiteral("W13"), o[2]},
                           {QStringLiteral("Richtung"), in.hung ? 1 : 0},
                           {QStringLiteral("W01"), height},
                           {QStringLiteral("W12"), G},
                           {QStringLiteral("W10"), W},
                           {QStringLiteral("W11"), I},
                           {QStringLiteral("W21"), 210000},
                           {QStringLiteral("Bauteil"), designation},
                           {QStringLiteral("LK"), level == 2 ? QStringLiteral("TP_E2") : QStringLiteral("TP_E3")},
                           {QStringLiteral("LN"), level == 2 ? QStringLiteral("02") : QStringLiteral("03")}});
        r.addedLevels.push_back(level);
        r.levelFlags[level - 1] = 1;
        r.labels = {{QStringLiteral("Panel300"), profileLabel}, {QStringLiteral("Panel386"), profileLabel},
                    {QStringLiteral("Panel391"), profileLabel}};
        for (const char* p : {"Panel302", "Panel308", "Panel412", "Panel407", "Panel402", "Panel396"})
            r.labels.emplace_back(QLatin1String(p), connectorLabel);
    };
    if (in.level2 && lastE2 == 0 && y[1] > 0)
        add_level(2);
    if (in.level3 && lastE3 == 0 && y[2] > 0)
        add_level(3);
    // A removed level is no longer flagged as present for the statics.
    if (!in.level2 && lastE2 > 0) {
        r.deleted.push_back(lastE2);
        r.levelFlags[1] = 0;
    }
    if (!in.level3 && lastE3 > 0) {
        r.deleted.push_back(lastE3);
        r.levelFlags[2] = 0;
    }
    std::sort(r.deleted.begin(), r.deleted.end(), std::greater<int>());

    if (!in.adaptOthers)
        return r;
    const int f = in.HH == QLatin1String("80") ? 80 : in.HH == QLatin1String("100") ? 100 : (in.rb100[0] ? 100 : 80);
    const int w = in.rb100[0] ? 100 : 80;
    for (const PortalTableRow& row : rows) {
        const bool kf = row.LK == QLatin1String("KF");
        const bool rr = row.LK == QLatin1String("RR");
        const bool qk = row.LK == QLatin1String("QK");
        if (!kf && !rr && !qk)
            continue;
        const int p = update_trunc(kf ? row.Y : row.Y1);
        const int d = update_trunc(row.Richtung);
        const int u = c > 0 ? c - p : p;
        bool matched = false;
        int moved = 0;
        for (int k = 0; k < 3; ++k)
            if (d == 0 && u == eb[k]) {
                matched = true;
                moved = y[k];
            }
        if (qk)
            r.panel7 = FormatFloat(QStringLiteral("0"), u) + QStringLiteral(" / ")
                       + FormatFloat(QStringLiteral("0"), eb[0] - (c > 0 ? -f : f));
        for (int k = 0; k < 3; ++k) {
            const bool below = c > 0 ? u == eb[k] + f : u == eb[k] - f;
            if (d == 1 && below) {
                matched = true;
                moved = (kf && c == 0) ? y[k] - (in.rb100[k] ? 100 : 80) : y[k] - w;
            }
        }
        if (!matched)
            continue;
        ElementRow e;
        if (kf) {
            e = {{QStringLiteral("Y"), moved}, {QStringLiteral("Y1"), moved},
                 {QStringLiteral("W01"), c == 0 ? -moved : c - moved}};
        } else {
            e = {{QStringLiteral("Y1"), moved}};
            if (qk)
                e.push_back({QStringLiteral("W01"), moved});
        }
        r.moved.emplace_back(row.recNo, e);
    }
    r.writeLevelHeights = true;
    for (int k = 0; k < 3; ++k)
        r.levelHeights[k] = IntToStr(c > 0 ? c - y[k] : y[k]);
    return r;
}
