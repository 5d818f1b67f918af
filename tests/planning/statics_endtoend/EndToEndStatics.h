#pragma once
// End-to-end checks of the statics: a simple construction is built in the
// element table as the editor writes it, the rail is placed from the
// catalogue, the full recalculation is clicked, the drawing and the results
// diagram are painted as on screen, and what the user then reads (the
// bearing-reaction grid, the read-outs of the statics workbench, the
// deflection list behind the diagram) is held against closed-form beam
// formulas computed here, from the catalogue's section values. Nothing in
// here calls the program's calculation code.
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Graphics.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace statics_e2e {

// ------------------------------------------------------------ catalogue

// Section values of a rail as the catalogue lists them.
struct RailSection {
    double Iy = 0;       // cm^4
    double Wy = 0;       // cm^3
    double Wply = 0;     // cm^3 (current rail catalogue only)
    double kgPerM = 0;   // kg/m
    double E = 210000;   // N/mm^2
    QString fy;          // yield strength text of the current rail catalogue

    // Bending stiffness in kN*mm^2: N/mm^2 * cm^4 * 10^4 mm^4/cm^4 / 1000 N/kN.
    double EI() const { return E * Iy * 10.0; }
    // Weight per mm of rail in kN.
    double weightPerMm() const { return kgPerM * 9.81 / 1.0e6; }
};

// Reads one catalogue row straight from the copied catalogue database.
inline bool read_catalogue_row(const QString& folder, const QString& sql, const QString& designation,
                               const std::function<void(TADOQuery&)>& take)
{
    TADOConnection db;
    db.setConnectionString(QDir(folder).filePath(QStringLiteral("pontix_SK1.db")));
    db.setReadOnly(true);
    db.Open();
    TADOQuery q(&db);
    q.setSQL(sql);
    q.Parameters.ParamByName(QStringLiteral("d")).setValue(designation);
    q.Open();
    const bool found = !q.IsEmpty();
    if (found)
        take(q);
    q.Close();
    db.Close();
    return found;
}

// A rail of the earlier programme's table (element kind "MS"): steel.
inline RailSection ms_rail_section(const QString& folder, const QString& designation)
{
    RailSection s;
    read_catalogue_row(folder, QStringLiteral("select Iy, Wy, Gewicht from NC03_10 where Montageschiene = :d"),
                       designation, [&](TADOQuery& q) {
                           s.Iy = q.FieldByName(QStringLiteral("Iy")).AsFloat();
                           s.Wy = q.FieldByName(QStringLiteral("Wy")).AsFloat();
                           s.kgPerM = q.FieldByName(QStringLiteral("Gewicht")).AsFloat();
                       });
    return s;
}

// A rail of the current catalogue, strip-galvanised steel.
inline RailSection nc_rail_section(const QString& folder, const QString& designation)
{
    RailSection s;
    read_catalogue_row(folder,
                       QStringLiteral("select Iy, Wy, Wply, G, EM, Fy from NC_21 where Montageschiene = :d"
                                      " and Archiv = '0' and Auswahl = 'NCS'"),
                       designation, [&](TADOQuery& q) {
                           s.Iy = q.FieldByName(QStringLiteral("Iy")).AsFloat();
                           s.Wy = q.FieldByName(QStringLiteral("Wy")).AsFloat();
                           s.Wply = q.FieldByName(QStringLiteral("Wply")).AsFloat();
                           s.kgPerM = q.FieldByName(QStringLiteral("G")).AsFloat();
                           s.E = q.FieldByName(QStringLiteral("EM")).AsFloat();
                           s.fy = q.FieldByName(QStringLiteral("Fy")).AsString();
                       });
    return s;
}

// ------------------------------------------------------------ hand formulas
// Units: mm, kN, kN*mm (= N*m), kN/mm for line loads; deflection downward
// positive, moments sagging positive.

// Simply supported span of length L: a point force F at a from the left.
inline double ss_point_moment(double L, double F, double a, double x)
{
    return x <= a ? F * (L - a) * x / L : F * a * (L - x) / L;
}
inline double ss_point_deflection(double L, double F, double a, double EI, double x)
{
    if (x > a)   // mirror: the same beam seen from the right
        return ss_point_deflection(L, F, L - a, EI, L - x);
    const double b = L - a;
    return F * b * x * (L * L - b * b - x * x) / (6 * EI * L);
}
// ... a uniform line load q over the whole span.
inline double ss_udl_moment(double L, double q, double x) { return q * x * (L - x) / 2; }
inline double ss_udl_deflection(double L, double q, double EI, double x)
{
    return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI);
}
// ... a hogging end moment Mh (> 0) at the right support lifts the span.
inline double ss_end_moment_deflection(double L, double Mh, double EI, double x)
{
    return -Mh * x * (L * L - x * x) / (6 * EI * L);
}

// Largest value of f over [a, b] on a 0.1 mm grid, with its position.
struct Extreme {
    double value = 0;
    double x = 0;
};
inline Extreme largest(double a, double b, const std::function<double(double)>& f)
{
    Extreme e{f(a), a};
    const int n = int(std::round((b - a) * 10));
    for (int i = 1; i <= n; ++i) {
        const double x = a + (b - a) * i / n;
        const double v = f(x);
        if (v > e.value)
            e = {v, x};
    }
    return e;
}

// A continuous beam on hinged supports solved by the three-moment equation
// (Clapeyron): a uniform line load over the whole member plus point forces,
// no overhangs. Support moments sagging positive.
struct ThreeMomentBeam {
    std::vector<double> x;        // supports, mm, ascending; the member runs from x.front() to x.back()
    double q = 0;                 // kN/mm over the whole member
    std::vector<std::pair<double, double>> forces;   // (x mm, kN)
    double EI = 1;                // kN*mm^2

    std::vector<double> M;        // support moments, kN*mm
    std::vector<double> R;        // reactions, kN

    double span(std::size_t i) const { return x[i + 1] - x[i]; }

    void solve()
    {
        const std::size_t n = x.size();
        M.assign(n, 0.0);
        R.assign(n, 0.0);
        // Load terms 6 A a / L at the right end and 6 A b / L at the left end of every span.
        std::vector<double> right(n - 1, 0.0), left(n - 1, 0.0);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double L = span(i);
            right[i] = left[i] = q * L * L * L / 4;
            for (const auto& [xf, P] : forces)
                if (xf > x[i] && xf < x[i + 1]) {
                    const double a = xf - x[i], b = L - a;
                    right[i] += P * a * (L * L - a * a) / L;
                    left[i] += P * b * (L * L - b * b) / L;
                }
        }
        // Tridiagonal system for the interior supports 1 .. n-2 (Thomas).
        const std::size_t m = n - 2;
        std::vector<double> lo(m), di(m), up(m), rhs(m);
        for (std::size_t k = 0; k < m; ++k) {
            const std::size_t i = k + 1;
            lo[k] = span(i - 1);
            di[k] = 2 * (span(i - 1) + span(i));
            up[k] = span(i);
            rhs[k] = -(right[i - 1] + left[i]);
        }
        for (std::size_t k = 1; k < m; ++k) {
            const double f = lo[k] / di[k - 1];
            di[k] -= f * up[k - 1];
            rhs[k] -= f * rhs[k - 1];
        }
        for (std::size_t k = m; k-- > 0;)
            M[k + 1] = (rhs[k] - (k + 1 < m ? up[k] * M[k + 2] : 0.0)) / di[k];
        // Reactions: each span on its own, plus the end moments' couple.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double L = span(i);
            double rl = q * L / 2, rr = q * L / 2;
            for (const auto& [xf, P] : forces)
                if (xf > x[i] && xf < x[i + 1]) {
                    rl += P * (x[i + 1] - xf) / L;
                    rr += P * (xf - x[i]) / L;
                }
            rl += (M[i + 1] - M[i]) / L;
            rr -= (M[i + 1] - M[i]) / L;
            R[i] += rl;
            R[i + 1] += rr;
        }
    }

    std::size_t span_of(double xp) const
    {
        std::size_t i = 0;
        while (i + 2 < x.size() && xp > x[i + 1])
            ++i;
        return i;
    }
    double moment(double xp) const
    {
        const std::size_t i = span_of(xp);
        const double L = span(i), s = xp - x[i];
        double m = ss_udl_moment(L, q, s) + M[i] + (M[i + 1] - M[i]) * s / L;
        for (const auto& [xf, P] : forces)
            if (xf > x[i] && xf < x[i + 1])
                m += ss_point_moment(L, P, xf - x[i], s);
        return m;
    }
    double deflection(double xp) const
    {
        const std::size_t i = span_of(xp);
        const double L = span(i), s = xp - x[i];
        double w = ss_udl_deflection(L, q, EI, s) + ss_end_moment_deflection(L, -M[i + 1], EI, s)
            + ss_end_moment_deflection(L, -M[i], EI, L - s);
        for (const auto& [xf, P] : forces)
            if (xf > x[i] && xf < x[i + 1])
                w += ss_point_deflection(L, P, xf - x[i], EI, s);
        return w;
    }
};

// The deflection ladder of the rating: ratio of span to deflection.
inline QString rating_text(double ratio)
{
    const std::pair<double, const char*> above[] = {{1000, " < L/1000"}, {900, " < L/900"}, {800, " < L/800"},
                                                    {700, " < L/700"},   {600, " < L/600"}, {500, " < L/500"},
                                                    {400, " < L/400"},   {300, " < L/300"}, {250, " < L/250"},
                                                    {200, " < L/200"},   {150, " < L/150"}};
    for (const auto& [limit, text] : above)
        if (ratio > limit)
            return QLatin1String(text);
    const std::pair<double, const char*> atLeast[] = {{100, " < L/100"}, {90, " > L/100"}, {80, " > L/90"},
                                                      {70, " > L/80"},   {60, " > L/70"},  {50, " > L/60"},
                                                      {40, " > L/50"}};
    for (const auto& [limit, text] : atLeast)
        if (ratio >= limit)
            return QLatin1String(text);
    return QStringLiteral(" >> ");
}

// ------------------------------------------------------------ what is shown

// A number as the windows show it (German settings: decimal comma, point
// for thousands).
inline double shown_number(const QString& text)
{
    QString t = text.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

// One point of the deflection list behind the results diagram.
struct LinePoint {
    double x = 0;       // mm
    double y = 0;       // mm, member's own deflection
    double yTotal = 0;  // mm, with the supports' own deflection
    double moment = 0;  // N*m
};

inline std::vector<LinePoint> deflection_list()
{
    std::vector<LinePoint> points;
    for (const QString& line : speicher->ListB_XYV->items().list()) {
        const QStringList f = line.split(QLatin1Char(';'));
        if (f.size() < 5)
            continue;
        points.push_back({shown_number(f[0]), shown_number(f[1]), shown_number(f[2]), shown_number(f[4])});
    }
    return points;
}

// The bearing-reaction grid row of a support, found by its designation.
struct ReactionRow {
    bool found = false;
    QString x;         // column 1 as shown
    QString vertical;  // column 4 as shown, kN
    QString moment;    // column 5 as shown, kNm
};

inline ReactionRow reaction_row(const QString& designation)
{
    TStringGrid* g = KBelastungen->StringGrid1;
    for (int r = 2; r < g->rowCount(); ++r)
        if (g->cells(0, r) == designation)
            return {true, g->cells(1, r), g->cells(4, r), g->cells(5, r)};
    return {};
}

// The support reaction the beam analysis left for the support at x (kN).
inline double table_reaction_at(double x)
{
    TADOQuery* a = DataModule1->ADOQuery_BE_ABSCHN;
    for (a->First(); !a->Eof(); a->Next())
        if (std::abs(a->FieldByName(QStringLiteral("X1")).AsFloat() - x) < 0.01)
            return a->FieldByName(QStringLiteral("X3")).AsFloat();
    return std::nan("");
}

// Relative difference, safe for a zero reference.
inline double relative_error(double value, double reference)
{
    return std::abs(value - reference) / std::max(std::abs(reference), 1e-12);
}

// ------------------------------------------------------------ the program

// An empty wall construction of the given span between the walls, with the
// allowable stress of S235 outside the fire case.
inline void start_wall_construction(int wallDistance)
{
    TADOQuery* ohne = pontix_test::ohne();
    ohne->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne->Open();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    Statik1->Memo1->lines().Clear();
    Statik1->Image_brand->setVisible(false);
    datenformular->Edit2->setText(QString::number(wallDistance));
    datenformular->Edit3->setText(QStringLiteral("3000"));
    datenformular->Edit4->setText(QStringLiteral("0"));
    datenformular->lage0->setText(QStringLiteral("2000"));
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28->setTag(0);
    ZelPlan->feuer->setTag(0);
    ZelPlan->feuer1->setTag(0);
    ZelPlan->kontroll->setTag(0);
    ZelPlan->SB_4S->setDown(true);
    Graph01->Edit3->setText(QStringLiteral("0"));
    Graph01->B6b->setCaption(QStringLiteral("0"));
    ZelPlan->ToolButton1->setTag(110);
    ZelPlan->ToolButton3->setTag(135);
    ZelPlan->Edit1->setText(QStringLiteral("235"));
}

inline void add_element(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {})
{
    pontix_test::append_element(pontix_test::ohne(), lk, bauteil, x, fields);
}

// What the user sees after a change: the drawing is painted, the full
// recalculation runs with automatic recalculation on, and the results
// diagram below the drawing is painted (it fills the workbench's read-outs).
inline void recalculate_and_show()
{
    Graph01->PaintBox1->Repaint();
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28Click(nullptr);
    Graph01->PaintBox4->Repaint();
}

}  // namespace statics_e2e

namespace statics_e2e {

// Holds a program figure against its hand value; returns false (after a
// test failure naming both) when they differ by more than the tolerance.
// Every comparison is logged, so a run documents the audit.
inline bool figure_matches(const char* what, double program, double hand, double relTol, double absTol = 0)
{
    const double diff = std::abs(program - hand);
    const bool ok = std::isfinite(program) && (diff <= absTol || diff <= relTol * std::abs(hand));
    const QString line = QStringLiteral("%1: program %2, hand %3 (%4 %)")
                             .arg(QLatin1String(what))
                             .arg(program, 0, 'g', 8)
                             .arg(hand, 0, 'g', 8)
                             .arg(hand != 0 ? 100.0 * (program - hand) / std::abs(hand) : 0.0, 0, 'f', 3);
    qInfo("%s", qPrintable(line));
    if (!ok)
        QTest::qFail(qPrintable(line), __FILE__, __LINE__);
    return ok;
}

// A number shown with two decimals (kN in the reaction grid): half a unit
// of the last digit for the rounding, and a thousandth for the rounding of
// a hand value that lies on a half.
inline double shown_tolerance(double hand)
{
    return 0.0051 + 0.001 * std::abs(hand);
}

}  // namespace statics_e2e

// A figure held to its hand value; ends the test function when it differs.
#define E2E_FIGURE(what, program, hand, relTol, absTol)                                  \
    do {                                                                                 \
        if (!statics_e2e::figure_matches(what, program, hand, relTol, absTol))           \
            return;                                                                      \
    } while (false)
