// tools/ceilingcheck run on ceiling rails of two to five anchors with
// overhangs, point loads, partial distributed loads and the rail's own
// weight, each held against a continuous-beam model of the test's own: the
// moments at the anchors from the three-moment equation (overhang moments
// as cantilevers), the span moments from the simple-beam moments plus the
// linear support-moment line, the anchor forces from the parts' shears and
// the deflection from integrating M / EI with w = 0 at the anchors.
#include "test_files.h"
#include "testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct RailUdl {
    double a = 0, b = 0, q = 0;
};
struct RailCase {
    int L = 0;
    double weight = 0, E = 210000, Iy = 0;
    std::vector<int> anchors;
    std::vector<std::pair<double, double>> points;
    std::vector<RailUdl> udl;
};

QJsonObject rail_json(const RailCase& c)
{
    QJsonArray anchors, points, udl;
    for (int a : c.anchors)
        anchors.append(a);
    for (auto [x, F] : c.points)
        points.append(QJsonArray{x, F});
    for (const RailUdl& u : c.udl)
        udl.append(QJsonArray{u.a, u.b, u.q});
    return {{"L", c.L}, {"weight", c.weight}, {"E", c.E}, {"Iy", c.Iy}, {"anchors", anchors}, {"points", points},
            {"udl", udl}};
}

// The continuous beam: loads as points and uniform pieces over [0, L].
struct RailModel {
    std::vector<double> anchorMoment;   // N*mm, sagging positive
    std::vector<double> anchorForce;    // N, upward
    std::vector<double> M;              // N*mm at every whole mm
    std::vector<double> w;              // mm downward at every whole mm
};

RailModel rail_model(const RailCase& c)
{
    std::vector<RailUdl> udl = c.udl;
    udl.push_back({0, double(c.L), c.weight * 9.81 / 1000});
    const std::vector<int>& s = c.anchors;
    const size_t n = s.size();
    // Moment of the loads on [from, to] about `at`, counting loads beyond `at` (sagging from loads: negative).
    auto loadMoment = [&](double from, double to, double at) {
        double m = 0;
        for (auto [x, F] : c.points)
            if (x >= from && x <= to)
                m += F * std::abs(x - at);
        for (const RailUdl& u : udl) {
            const double a = std::max(u.a, from), b = std::min(u.b, to);
            if (b > a)
                m += u.q * (b - a) * std::abs((a + b) / 2 - at);
        }
        return m;
    };
    auto loadSum = [&](double from, double to) {
        double f = 0;
        for (auto [x, F] : c.points)
            if (x >= from && x <= to)
                f += F;
        for (const RailUdl& u : udl)
            f += u.q * std::max(0.0, std::min(u.b, to) - std::max(u.a, from));
        return f;
    };
    // Three-moment equation: M[i-1] L1 + 2 M[i] (L1 + L2) + M[i+1] L2 = -(R1 + R2), load terms
    // of the span left of support i (distance a from its left end: P a (L^2 - a^2) / L) and
    // right of it (distance b from its right end).
    auto term = [&](double x0, double x1, bool fromLeft) {
        const double Ls = x1 - x0;
        auto f = [&](double d) { return d * (Ls * Ls - d * d) / Ls; };
        double t = 0;
        for (auto [x, F] : c.points)
            if (x > x0 && x < x1)
                t += F * f(fromLeft ? x - x0 : x1 - x);
        for (const RailUdl& u : udl) {
            const double a = std::max(u.a, double(x0)), b = std::min(u.b, double(x1));
            if (b <= a)
                continue;
            // integral of d (L^2 - d^2) / L over the loaded stretch, d from the chosen end
            const double d0 = fromLeft ? a - x0 : x1 - b, d1 = fromLeft ? b - x0 : x1 - a;
            auto F = [&](double d) { return (Ls * Ls * d * d / 2 - d * d * d * d / 4) / Ls; };
            t += u.q * (F(d1) - F(d0));
        }
        return t;
    };
    std::vector<double> Ms(n, 0.0);
    Ms[0] = -loadMoment(0, s[0], s[0]);
    Ms[n - 1] = -loadMoment(s[n - 1], c.L, s[n - 1]);
    if (n > 2) {
        const size_t m = n - 2;
        std::vector<std::vector<double>> A(m, std::vector<double>(m + 1, 0.0));
        for (size_t i = 1; i + 1 < n; ++i) {
            const double L1 = s[i] - s[i - 1], L2 = s[i + 1] - s[i];
            std::vector<double>& row = A[i - 1];
            row[i - 1] = 2 * (L1 + L2);
            double rhs = -term(s[i - 1], s[i], true) - term(s[i], s[i + 1], false);
            if (i - 1 == 0)
                rhs -= Ms[0] * L1;
            else
                row[i - 2] = L1;
            if (i + 1 == n - 1)
                rhs -= Ms[n - 1] * L2;
            else
                row[i] = L2;
            row[m] = rhs;
        }
        for (size_t i = 0; i < m; ++i)
            for (size_t r = i + 1; r < m; ++r) {
                const double f = A[r][i] / A[i][i];
                for (size_t k = i; k <= m; ++k)
                    A[r][k] -= f * A[i][k];
            }
        for (size_t i = m; i-- > 0;) {
            double v = A[i][m];
            for (size_t k = i + 1; k < m; ++k)
                v -= A[i][k] * Ms[k + 1];
            Ms[i + 1] = v / A[i][i];
        }
    }
    RailModel r;
    r.anchorMoment = Ms;
    r.anchorForce.assign(n, 0.0);
    r.anchorForce[0] += loadSum(0, s[0] - 1e-9);
    r.anchorForce[n - 1] += loadSum(s[n - 1] + 1e-9, c.L);
    for (auto [x, F] : c.points)
        for (size_t k = 0; k < n; ++k)
            if (x == s[k])
                r.anchorForce[k] += F;
    for (size_t i = 0; i + 1 < n; ++i) {
        const double x0 = s[i], x1 = s[i + 1], Ls = x1 - x0;
        const double inner = loadSum(x0 + 1e-9, x1 - 1e-9);
        const double right = (loadMoment(x0 + 1e-9, x1 - 1e-9, x0) + Ms[i] - Ms[i + 1]) / Ls;
        r.anchorForce[i + 1] += right;
        r.anchorForce[i] += inner - right;
    }
    // Moments at every mm: statics from the left with the anchor forces.
    r.M.assign(size_t(c.L) + 1, 0.0);
    for (int x = 0; x <= c.L; ++x) {
        double m = -loadMoment(0, x, x);
        for (size_t k = 0; k < n; ++k)
            if (s[k] < x)
                m += r.anchorForce[k] * (x - s[k]);
        r.M[size_t(x)] = m;
    }
    // Deflection: w'' = -M / EI, w = 0 at the anchors; the overhangs leave
    // with the slope of their neighbouring span.
    const double EI = c.E * c.Iy * 1e4;
    r.w.assign(size_t(c.L) + 1, 0.0);
    std::vector<double> g(size_t(c.L) + 1, 0.0), gp(size_t(c.L) + 1, 0.0);
    for (int x = 1; x <= c.L; ++x) {
        gp[size_t(x)] = gp[size_t(x - 1)] - (r.M[size_t(x - 1)] + r.M[size_t(x)]) / 2 / EI;
        g[size_t(x)] = g[size_t(x - 1)] + (gp[size_t(x - 1)] + gp[size_t(x)]) / 2;
    }
    auto spanLine = [&](int x0, int x1, int x) {
        return g[size_t(x)] - g[size_t(x0)] - (g[size_t(x1)] - g[size_t(x0)]) * (x - x0) / double(x1 - x0);
    };
    for (size_t i = 0; i + 1 < n; ++i)
        for (int x = s[i]; x <= s[i + 1]; ++x)
            r.w[size_t(x)] = spanLine(s[i], s[i + 1], x);
    if (n > 1) {
        const double slopeL = (spanLine(s[0], s[1], s[0] + 1) - 0) / 1.0;
        for (int x = s[0] - 1; x >= 0; --x)
            r.w[size_t(x)] = g[size_t(x)] - g[size_t(s[0])] - (gp[size_t(s[0])] - slopeL) * (x - s[0])
                - gp[size_t(s[0])] * 0;
        const double slopeR = spanLine(s[n - 2], s[n - 1], s[n - 1]) - spanLine(s[n - 2], s[n - 1], s[n - 1] - 1);
        for (int x = s[n - 1] + 1; x <= c.L; ++x)
            r.w[size_t(x)] = g[size_t(x)] - g[size_t(s[n - 1])] - (gp[size_t(s[n - 1])] - slopeR) * (x - s[n - 1]);
    }
    return r;
}

std::map<QString, RailCase>& rail_cases()
{
    static std::map<QString, RailCase> cases;
    if (!cases.empty())
        return cases;
    cases["2 anchors, self-weight, overhangs"] = {2000, 3.5, 210000, 9.2, {300, 1700}, {}, {}};
    cases["2 anchors, point and partial load"] = {2400, 2.32, 210000, 6.83, {200, 2100}, {{800, 900}}, {{1200, 1900, 0.6}}};
    cases["3 anchors, overhangs, point and partial load"] =
        {3000, 2.32, 210000, 6.83, {200, 1400, 2800}, {{900, 1200}, {2950, 300}}, {{1500, 2600, 0.8}}};
    cases["4 anchors, unequal spans, anchors given out of order"] =
        {4200, 4.1, 210000, 12.5, {2600, 150, 3900, 1100}, {{500, 700}, {1900, 1500}, {3300, 400}}, {{0, 4200, 0.3}}};
    cases["5 anchors, loads on and beside anchors"] =
        {5000, 2.0, 210000, 7.1, {100, 1200, 2300, 3500, 4900}, {{1200, 500}, {1201, 800}, {4000, 600}}, {{2400, 3400, 1.1}}};
    cases["2 anchors 50 mm from the rail ends, aluminium"] = {1500, 2.32, 70000, 6.83, {50, 1450}, {{600, 1000}}, {}};
    // The hogging at an anchor governs: a heavy load at the end of a short
    // overhang and another just inside the span, where the shear beside the
    // anchor is large (the moment 1 mm off the anchor is 2 % smaller).
    cases["hogging at the first anchor: short overhang, load beside the anchor"] =
        {1000, 2.32, 210000, 6.83, {45, 955}, {{0, 2000}, {65, 2000}}, {}};
    cases["hogging at the last anchor: short overhang, loads beside it"] =
        {1000, 2.32, 210000, 6.83, {45, 500, 955}, {{935, 2000}, {1000, 2000}, {480, 300}}, {}};
    cases["hogging at an inner anchor: loads 15 mm either side"] =
        {2000, 2.32, 210000, 6.83, {100, 1000, 1900}, {{985, 1500}, {1015, 1500}}, {{100, 1900, 0.2}}};
    return cases;
}

}  // namespace

class TestCeilingCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QJsonObject all;
        for (const auto& [name, c] : rail_cases())
            all.insert(name, rail_json(c));
        results_ = test_files::run_case_tool("ceilingcheck", dir_.path(), QJsonDocument(all).toJson());
        QCOMPARE(int(results_.size()), int(rail_cases().size()));
    }

    // Anchor forces and moments, the extreme moments and the largest
    // deflection within 0.5 % of the largest value of their kind. The chain
    // lays a distributed load out as q * 1 mm at every whole millimetre,
    // one more piece than the model's q * (b - a).
    void rail_against_the_continuous_beam_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& [name, c] : rail_cases())
            QTest::newRow(qPrintable(name)) << name;
    }
    void rail_against_the_continuous_beam()
    {
        QFETCH(QString, name);
        const RailCase& c = rail_cases().at(name);
        const QJsonObject r = results_.value(name).toObject();
        QVERIFY2(!r.contains("error"), qPrintable(r.value("error").toString()));
        const RailModel m = rail_model(c);
        auto check = [&](double got, double want, double scale, const QString& what) {
            qInfo("%s: %s %.6g, model %.6g (%.3f %% of %.6g)", qPrintable(name), qPrintable(what), got, want,
                  100 * std::abs(got - want) / scale, scale);
            QVERIFY2(std::abs(got - want) <= 0.005 * scale,
                     qPrintable(QStringLiteral("%1: %2 %3, model %4").arg(name, what).arg(got).arg(want)));
        };
        const QJsonArray f = r.value("anchor_forces").toArray(), mo = r.value("anchor_moments").toArray();
        QCOMPARE(int(f.size()), int(c.anchors.size()));
        // The model's anchors in ascending order; the tool answers in the given order.
        std::vector<int> sorted = c.anchors;
        std::sort(sorted.begin(), sorted.end());
        RailCase sortedCase = c;
        sortedCase.anchors = sorted;
        const RailModel ms = rail_model(sortedCase);
        double fMax = 0, mMax = 0, wMax = 0;
        for (double v : ms.anchorForce)
            fMax = std::max(fMax, std::abs(v));
        for (double v : ms.M)
            mMax = std::max(mMax, std::abs(v));
        for (double v : ms.w)
            wMax = std::max(wMax, std::abs(v));
        for (size_t k = 0; k < c.anchors.size(); ++k) {
            const size_t j = size_t(std::find(sorted.begin(), sorted.end(), c.anchors[k]) - sorted.begin());
            check(f[int(k)].toDouble(), ms.anchorForce[j], fMax, QStringLiteral("anchor %1 force").arg(k));
            check(mo[int(k)].toDouble(), ms.anchorMoment[j], mMax, QStringLiteral("anchor %1 moment").arg(k));
        }
        double total = 0;
        for (int k = 0; k < f.size(); ++k)
            total += f[k].toDouble();
        double loads = c.weight * 9.81 / 1000 * c.L;
        for (auto [x, F] : c.points)
            loads += F;
        for (const RailUdl& u : c.udl)
            loads += u.q * (u.b - u.a + 1);
        QVERIFY2(std::abs(total - loads) <= 0.01 + 1e-6 * loads, qPrintable(QString::number(total - loads)));
        const auto hi = std::max_element(ms.M.begin(), ms.M.end()), lo = std::min_element(ms.M.begin(), ms.M.end());
        const QJsonObject mx = r.value("max_moment").toObject(), mn = r.value("min_moment").toObject();
        check(mx.value("value").toDouble(), *hi, mMax, "largest moment");
        check(mn.value("value").toDouble(), *lo, mMax, "smallest moment");
        // Where the tool puts an extreme, the model has nearly that value.
        check(ms.M[size_t(mx.value("x").toInt())], *hi, mMax, "model at the tool's largest moment");
        check(ms.M[size_t(mn.value("x").toInt())], *lo, mMax, "model at the tool's smallest moment");
        const QJsonObject d = r.value("max_deflection").toObject();
        double wExt = 0;
        for (double v : ms.w)
            if (std::abs(v) > std::abs(wExt))
                wExt = v;
        check(d.value("value").toDouble(), wExt, wMax, "largest deflection");
        check(ms.w[size_t(d.value("x").toInt())], wExt, wMax, "model at the tool's largest deflection");
        (void)m;
    }

    // Cases the chain cannot take come back with a reason; the others of
    // the file still run.
    void refused_cases()
    {
        QJsonObject all;
        RailCase base = rail_cases().at("2 anchors, self-weight, overhangs");
        all.insert("fine", rail_json(base));
        RailCase c = base;
        c.anchors = {20, 1700};
        all.insert("anchor too near the end", rail_json(c));
        c = base;
        c.anchors = {500, 500};
        all.insert("two anchors at one place", rail_json(c));
        c = base;
        c.anchors = {};
        all.insert("no anchor", rail_json(c));
        // One anchor: the program refuses the construction; the tool gave
        // a clamped rail's figures.
        RailCase c1 = base;
        c1.anchors = {1000};
        all.insert("one anchor", rail_json(c1));
        c = base;
        c.anchors = {300, 1956};
        all.insert("anchor 44 mm from the end", rail_json(c));
        c = base;
        c.anchors = {45, 1955};
        all.insert("anchors 45 mm from the ends", rail_json(c));
        c = base;
        c.points = {{2100, 100}};
        all.insert("load beyond the rail", rail_json(c));
        const QJsonObject r = test_files::run_case_tool("ceilingcheck", dir_.path(), QJsonDocument(all).toJson());
        QVERIFY(!r.value("fine").toObject().contains("error"));
        QVERIFY(!r.value("anchors 45 mm from the ends").toObject().contains("error"));
        for (const char* k : {"anchor too near the end", "two anchors at one place", "no anchor", "load beyond the rail",
                              "one anchor", "anchor 44 mm from the end"})
            QVERIFY2(!r.value(k).toObject().value("error").toString().isEmpty(), k);
        QCOMPARE(r.value("one anchor").toObject().value("error").toString(),
                 QStringLiteral("one anchor only: a rail needs two anchors at least"));
        // A file of that case alone ends with the error exit.
        int code = 0;
        const QJsonObject alone = test_files::run_case_tool(
            "ceilingcheck", dir_.path(), QJsonDocument(QJsonObject{{"one anchor", rail_json(c1)}}).toJson(), &code);
        QCOMPARE(code, 1);
        QVERIFY(!alone.value("one anchor").toObject().value("error").toString().isEmpty());
    }

private:
    QTemporaryDir dir_;
    QJsonObject results_;
};

PONTIX_TEST_MAIN(TestCeilingCheck)
#include "tst_ceilingcheck.moc"
