// Result views of the statics: the diagram of moments and deflection along
// the member, and the overview beside vertical members. Both move the
// workbench's read-outs outwards and rate the member's sections.
#include "Zfl01.h"

#include "ADODB.h"
#include "BeamSolverState.h"
#include "EditorRow.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Graphics.h"
#include "HeightScale.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "ResultScales.h"
#include "StaticsAccess.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"
#include "speicher.h"
#include "speicher_paint01.h"
#include "speicher_paint04.h"

#include <algorithm>
#include <cmath>

namespace {
const TColor kMarkedColour = TColor(1020375);  // red 215, green 145, blue 15

int trunc_int(double v)
{
    return int(std::trunc(v));
}

// The views read the workbench, the store and the tables: before they all
// exist there is nothing to show.
bool views_ready()
{
    return DataModule1 && Statik1 && ZelPlan && speicher && brand && datenformular && zwspeicher && speicher_paint04
           && speicher_paint01;
}

bool fire_deformations_known()
{
    return Statik1->Image_brand->visible() && ZelPlan->feuer1->tag() == 1;
}

std::vector<DeflectionPoint> deflection_points()
{
    return parse_deflection_line(DeflectionListView(speicher->ListB_XYV->items()));
}

bool with_support_deflection()
{
    return !Einstellungen || Einstellungen->CheckBox1->checked();
}

TColor band_tcolor(BandColour c)
{
    switch (c) {
    case BandColour::Green: return clGreen;
    case BandColour::Yellow: return clYellow;
    case BandColour::Red: return clRed;
    case BandColour::Fuchsia: return clFuchsia;
    default: return clWhite;
    }
}

bool fire_utilisation_green()
{
    return brand->tag() == 1 && parse_number(brand->Edit2->text()) <= 1;
}

// Moments and bending stress move the read-outs outwards; above the
// permissible stress the read-out turns red and the warning is added once
// per recalculation.
void check_stress(double fy)
{
    if (parse_number(Statik1->maxBS->caption()) > fy) {
        Statik1->maxBS->setColor(clRed);
        if (datenformular->Fehler04->tag() == 0) {
            datenformular->Fehler04->setTag(1);
            add_statics_warning(lookup_text(410, 0) + QLatin1Char(' ') + FormatFloat(QStringLiteral("0.0"), fy)
                                    + QStringLiteral(" N/mm^2!"),
                                0);
        }
    } else {
        Statik1->maxBS->setColor(clBtnFace);
    }
}

// The factor that scales the member's own deflection to the one of the fire
// case, 1 outside it. With `show` the largest deflection of the fire case
// goes to the read-out, as the diagram shows it.
double fire_deflection_factor(const std::vector<DeflectionPoint>& points, bool show)
{
    double D1 = 0;
    bool firstOwn = true;
    for (const DeflectionPoint& pt : points) {
        if (firstOwn || pt.own > D1)
            D1 = pt.own;
        firstOwn = false;
    }
    double phi = 1;
    if (fire_deformations_known()) {
        const double P20 = parse_number(brand->Panel20->caption());
        const double P18 = parse_number(brand->Panel18->caption());
        if (D1 > 0) {
            if (D1 < P20)
                phi = P20 / D1;
            if (show)
                Statik1->maxD->setCaption(FormatFloat("0.000", P20 + P18 + 0.5));
        }
    }
    return phi;
}

// The deflection (mm, downward positive) the diagram draws at a point:
// the settings and the fire case decide which, read once per line.
struct ShownDeflection {
    bool withSupports = with_support_deflection();
    bool fire = ZelPlan->feuer->tag() == 1;
    double phi = 1;
    double operator()(const DeflectionPoint& pt) const
    {
        if (fire)
            return pt.own * phi + (pt.total - pt.own);
        return withSupports ? pt.total : pt.own;
    }
};

// Largest and smallest deflection of the line to the read-outs.
void show_deflection_readouts(const std::vector<DeflectionPoint>& points, double phi)
{
    double smallest = 50, largest = 0;
    ShownDeflection shown;
    shown.phi = phi;
    for (const DeflectionPoint& pt : points) {
        const double d = shown(pt);
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
    }
    if (!ZelPlan->SpeedButton28->down())
        smallest = 0;
    const bool fire1 = ZelPlan->feuer1->tag() == 1;
    Statik1->maxD->setCaption(fire1 ? FormatFloat("0", largest + 0.5) : FormatFloat("0.00", largest + 0.005));
    Statik1->minD->setCaption(fire1 ? FormatFloat("0", smallest - 0.5) : FormatFloat("0.00", smallest));
}

// Moments and bending stress to the read-outs (outwards from what they
// show), the stress checked against the permissible one; returns that
// permissible stress (N/mm^2).
double show_moment_readouts(const std::vector<DeflectionPoint>& points)
{
    double fy = 0;
    if (fire_deformations_known()) {
        const double P24 = parse_number(brand->Panel24->caption());
        Statik1->Panel11->setCaption(FormatFloat("0.0", P24));
        Graph01->Panel14->setCaption(permitted_yield_symbol() + QStringLiteral(" = ") + FormatFloat("0.0 N/mm^2", P24));
    }
    const double fireW = parse_number(brand->Panel5->caption()) / 1000;
    const double permissible = parse_number(Statik1->Panel11->caption());
    const MomentReadouts r =
        moment_readouts({Statik1->maxM->caption(), Statik1->minM->caption(), Statik1->maxBS->caption()}, points,
                        fire_deformations_known(), fireW, permissible);
    if (r.unmarked == 0)
        return fy;
    Statik1->maxM->setCaption(r.maxM);
    Statik1->minM->setCaption(r.minM);
    Statik1->maxBS->setCaption(r.maxBS);
    fy = permissible;
    // The stress shown went above the permissible one at some point: its
    // warning, once per recalculation; the colour is the one the last point left.
    if (r.stressAbove && datenformular->Fehler04->tag() == 0) {
        datenformular->Fehler04->setTag(1);
        add_statics_warning(lookup_text(410, 0) + QLatin1Char(' ') + FormatFloat(QStringLiteral("0.0"), fy)
                                + QStringLiteral(" N/mm^2!"),
                            0);
    }
    Statik1->maxBS->setColor(parse_number(r.maxBS) > fy ? clRed : clBtnFace);
    return fy;
}

// A stress above the permissible one opens the warnings page with its lines
// (once per recalculation).
void warn_stress_breach(double fy)
{
    if (parse_number(Statik1->maxBS->caption()) > fy && fy > 0 && ZelPlan->feuer->tag() == 0
        && !Statik1->RG_brand->visible()) {
        show_statics_warnings_page(true);
        if (datenformular->Fehler04->tag() == 0) {
            datenformular->Fehler04->setTag(1);
            add_statics_warning(lookup_text(284, 0), 0);
            add_statics_warning(lookup_text(410, 0) + QLatin1Char(' ') + FormatFloat("0", fy)
                                    + QStringLiteral(" N/mm^2!"),
                                0);
        }
    }
}

bool supports_of_band_kinds()
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    const std::vector<AbschnRow> rows = read_abschn_rows(*q);
    if (rows.size() == 1)
        return false;
    static const QStringList kinds = {"WK", "FL", "LL", "AK", "WBD", "WBD41", "TXWBD"};
    for (const AbschnRow& r : rows)
        if (!kinds.contains(r.LK))
            return false;
    return true;
}

// The band's warning: a span of kind "T" rated between L/200 and L/100
// under a point of the deflection line. The rail diagram gives it only
// where brackets, bearings and holders alone carry the member, the side
// view wherever more than one support does. The run gives it for the view
// on screen and that view's paint gives it again (repeats are dropped), so
// a refused statics report never depends on whether the diagram painted.
void warn_tolerable_span(const std::vector<DeflectionPoint>& points, bool side_view)
{
    const auto spans = tolerable_spans(speicher->Abschnitte_xx->lines().list());
    const bool tolerable = !spans.empty() && std::any_of(points.begin(), points.end(), [&](const DeflectionPoint& pt) {
        return std::any_of(spans.begin(), spans.end(),
                           [&](const auto& span) { return pt.x >= span.first && pt.x <= span.second; });
    });
    if (!tolerable)
        return;
    const bool supported =
        side_view ? DataModule1->ADOQuery_BE_ABSCHN->RecordCount() != 1 : supports_of_band_kinds();
    if (supported)
        add_statics_warning(lookup_text(284, 0) + QLatin1Char(' ') + lookup_text(440, 0)
                                + QStringLiteral(" >L/200 ... <L/100"),
                            0);
}
}  // namespace

void TGraph01::PaintBox4Paint(TObject*)
{
    if (!views_ready())
        return;
    const bool offscreen = DBTeile && DBTeile->tag() == -1;
    const int k = offscreen ? std::max(1, StrToIntDef(ZelPlan->Edit3->text(), 1)) : 1;
    TBitmap* picture = nullptr;
    int width = PaintBox4->width();
    if (offscreen) {
        picture = zwspeicher->Image1->Picture()->Bitmap();
        width = picture->width();
    } else {
        TImage* buffer = speicher_paint04->Image_PB04;
        buffer->setWidth(PaintBox4->width());
        buffer->setHeight(PaintBox4->height());
        buffer->Picture()->Assign(speicher_paint01->Image1->Picture());
        picture = buffer->Picture()->Bitmap();
        picture->SetSize(PaintBox4->width(), PaintBox4->height());
        // Every paint starts from the blank picture, not from the last one.
        picture->Canvas()->Brush().setColor(clWhite);
        picture->Canvas()->Brush().setStyle(bsSolid);
        picture->Canvas()->FillRect(Rect(0, 0, PaintBox4->width(), PaintBox4->height()));
    }
    TCanvas& c = *picture->Canvas();
    const int height = picture->height();
    if (!DataModule1->ADOQuery_BE_ohne->Active())
        return;
    if (matrix4C && matrix4C->DE_AN_Pontix->down()) {
        // The ceiling engine draws its own diagram into the same picture.
        berechnung_DE->darstellung->Click();
        if (!offscreen)
            PaintBox4->Canvas()->Draw(0, 0, picture);
        return;
    }

    const int v = offscreen ? 520 * k : 0;
    const int u = offscreen ? 150 * k : 120;
    const int yD = u + 10 * 5 * k + v;
    const int yM = u - 10 * 5 * k + v;
    const int s = StrToIntDef(Statik1->Edit1->text(), 100);
    const int p = ScrollBar2->position();
    auto X = [&](double mm) { return int(mm / 100 * s) + 20 * k - (offscreen ? 0 : p); };

    // A diagram with no deflection line behind it (nothing calculated for
    // the construction on screen) leaves the read-outs as they stand, empty:
    // the extremes of an empty line would show 0,00 and 0,01 as results.
    struct KeptReadouts {
        std::vector<std::pair<TPanel*, QString>> shown;
        ~KeptReadouts()
        {
            for (auto& [panel, caption] : shown)
                panel->setCaption(caption);
        }
    } kept;
    if (speicher->ListB_XYV->items().Count() == 0)
        for (TPanel* r : {Statik1->maxBS, Statik1->maxM, Statik1->minM, Statik1->maxD, Statik1->minD})
            kept.shown.emplace_back(r, r->caption());

    // Frame
    Statik1->maxD->setCaption(QStringLiteral("0"));
    c.Brush().setStyle(bsClear);
    c.Pen().setColor(clBlack);
    c.Pen().setWidth(k);
    const int fontHeight = c.Font().height();
    if (offscreen)
        c.Font().setHeight(fontHeight * k);
    for (int y : {yD, yM}) {
        c.MoveTo(18 * k, y);
        c.LineTo(width - 20 * k, y);
    }
    if (!offscreen) {
        c.MoveTo(width - 20, 0);
        c.LineTo(width - 20, height);
    }
    c.Pen().setWidth(2 * k);

    // Member start and length
    double xb = 0;
    double A = parse_number(Edit6->text()) / 1000;
    if (ZelPlan->Timer2->tag() > 0) {
        TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
        const int recNo = ohne->RecNo();
        for (const EditorRow& row : read_editor_rows(*ohne)) {
            if (row.LK == "MS" || row.LK == "NC" || row.LK == "NC7" || row.LK == "STF" || row.LK == "RLT") {
                xb = row.num(ElementField::X);
                A = row.num(ElementField::XL1);
            } else if (row.LK == "AK") {
                xb = row.num(ElementField::X);
                A = row.num(ElementField::XL1) / 1000;
            }
        }
        if (recNo > 0 && recNo <= ohne->RecordCount())
            ohne->setRecNo(recNo);
    }

    // Deflection extremes
    const std::vector<DeflectionPoint> points = deflection_points();
    const bool fire1 = ZelPlan->feuer1->tag() == 1;
    Statik1->minD->setCaption(QStringLiteral("1000"));
    Statik1->maxD->setCaption(QStringLiteral("-1000"));
    double e = 0;
    for (const DeflectionPoint& pt : points) {
        if (pt.total != 0)
            e = pt.total;
        if (e > parse_number(Statik1->maxD->caption()))
            Statik1->maxD->setCaption(fire1 ? FormatFloat("0", e + 0.5) : FormatFloat("0.00", e + 0.005));
        if (e < parse_number(Statik1->minD->caption()))
            Statik1->minD->setCaption(fire1 ? FormatFloat("0", e - 0.5) : FormatFloat("0.00", e));
    }
    const double phi = fire_deflection_factor(points, true);

    // Deflection scale and axis; the store keeps the unclamped value.
    const double lowD = parse_number(Statik1->minD->caption());
    const double highD = parse_number(Statik1->maxD->caption());
    speicher->Panel1->setCaption(FloatToStr(std::max(lowD == 0 ? 1.0 : std::fabs(lowD), highD == 0 ? 1.0 : std::fabs(highD))));
    const double C = diagram_deflection_scale(lowD, highD, ZelPlan->feuer->tag() == 1 && Statik1->RG_brand->visible(),
                                              points.empty());
    const AxisRange R = diagram_deflection_range(C);
    c.Pen().setWidth(k);
    c.MoveTo(X(xb), yD + 50 * k);
    c.LineTo(X(xb), yD - 20 * k);
    for (int i = 0; i <= R.steps; ++i) {
        const double t = R.range * i / R.steps;
        const int y = yD + int(50 * k * t / R.range);
        c.MoveTo(X(xb) - 2 * k, y);
        c.LineTo(X(xb) + 2 * k, y);
        if (i == R.steps)
            c.TextOut(X(xb) + 3 * k, y - 5 * k, FormatFloat("  0.##", t));
    }
    c.TextOut(X(xb) - 19 * k, yD - 20 * k, QStringLiteral("mm"));

    // Position ticks along both zero lines
    const PositionTicks ticks = diagram_position_ticks(A, s);
    auto draw_ticks = [&](int y0) {
        for (double K = xb + ticks.step; 1000 * ticks.length >= K || K < 1200; K += ticks.step) {
            c.MoveTo(X(K), y0 - 5 * k);
            c.LineTo(X(K), y0 + 5 * k);
            QString label = FormatFloat("0.##", K / 1000);
            const bool last = 1000 * ticks.length < K + ticks.step;
            if (last && !offscreen)
                label += QStringLiteral("     x[m]");
            c.TextOut(X(K), y0 + 5 * k, label);
            if (last && offscreen)
                c.TextOut(width - 25 * k, y0 + 20 * k, QStringLiteral("x[m]"));
            if (last && ticks.length < 1.2)
                break;
            if (K > 1e6)
                break;
        }
    };
    draw_ticks(yD);

    // Deflection line
    c.Pen().setColor(clBlue);
    c.Pen().setWidth(2 * k);
    std::vector<TPoint> curve;
    curve.reserve(points.size());
    ShownDeflection shown;
    shown.phi = phi;
    for (const DeflectionPoint& pt : points)
        curve.push_back(TPoint{X(pt.x), yD + int(50 * k * shown(pt) / R.range)});
    // The curve in one painting rather than a painting per segment.
    if (!curve.empty()) {
        c.MoveTo(curve.front().X, curve.front().Y);
        c.line_to_each(std::vector<TPoint>(curve.begin() + 1, curve.end()));
    }
    show_deflection_readouts(points, phi);

    // Rating and its band
    const TBeamSolverState& st = beam_solver_state();
    rate_member_deflections(trunc_int(st.memberEnd - st.memberStart), &points);
    if (!offscreen)
        warn_tolerable_span(points, false);
    const QStringList sections = speicher->Abschnitte_xx->lines().list();
    if (!offscreen && band_visible(sections)) {
        const std::vector<BandSection> bandSections = band_sections(sections);
        for (size_t i = 0; i < points.size(); ++i) {
            const double x = points[i].x;
            const double next = i + 1 < points.size() ? points[i + 1].x : x;
            const BandPiece piece = band_colour(bandSections, x, fire_utilisation_green());
            if (x < 0)
                continue;
            c.Pen().setWidth(1);
            c.Pen().setColor(band_tcolor(piece.colour));
            for (int y = u - 119 + v; y <= u - 115 + v; ++y) {
                c.MoveTo(X(x), y);
                c.LineTo(X(next), y);
            }
            c.Pen().setColor(clBlack);
            if (i == 0) {
                c.MoveTo(X(x), u - 119);
                c.LineTo(X(x), u - 115);
            }
            if (i + 1 == points.size()) {
                c.MoveTo(X(next), u - 119);
                c.LineTo(X(next), u - 115);
            }
            for (int y : {u - 119, u - 115}) {
                c.MoveTo(X(x), y);
                c.LineTo(X(next), y);
            }
        }
    }

    // Moments and bending stress
    const double fy = show_moment_readouts(points);

    // Moment scale and curve
    double Cm = std::max(std::fabs(parse_number(Statik1->minM->caption())),
                         std::fabs(parse_number(Statik1->maxM->caption())));
    if (Cm == 0)
        Cm = 1;
    const double Rm = diagram_moment_range(Cm);
    c.Pen().setColor(clBlack);
    c.Pen().setWidth(k);
    c.MoveTo(X(xb), yM + 50 * k);
    c.LineTo(X(xb), yM - 50 * k);
    for (int y : {yM - 50 * k, yM + 50 * k}) {
        c.MoveTo(X(xb) - 2 * k, y);
        c.LineTo(X(xb) + 2 * k, y);
    }
    c.TextOut(X(xb) + 3 * k, yM - 55 * k, FormatFloat("0.##", -Rm));
    c.TextOut(X(xb) + 3 * k, yM + 45 * k, FormatFloat("0.##", Rm));
    c.TextOut(X(xb) - 19 * k, yM - 50 * k, QStringLiteral("Nm"));
    draw_ticks(yM);
    c.Pen().setColor(clGreen);
    c.Pen().setWidth(2 * k);
    c.MoveTo(X(xb), yM);
    double lastX = xb;
    // A segment takes the colour its start point gave: the points run in
    // one painting until the colour changes.
    curve.clear();
    for (const DeflectionPoint& pt : points) {
        curve.push_back(TPoint{X(pt.x), yM + int(50 * k * pt.M / Rm)});
        const TColor colour = pt.marked ? kMarkedColour : clGreen;
        if (colour != c.Pen().color()) {
            c.line_to_each(curve);
            curve.clear();
            c.Pen().setColor(colour);
        }
        lastX = pt.x;
    }
    c.line_to_each(curve);
    if (!points.empty())
        c.LineTo(X(lastX), yM);

    // Closing checks
    warn_stress_breach(fy);
    c.Pen().setWidth(k);
    if (offscreen)
        c.Font().setHeight(fontHeight);
    Panel1->setTag(Panel1->tag() + 1);
    if (!offscreen)
        PaintBox4->Canvas()->Draw(0, 0, picture);
}

void show_result_readouts()
{
    if (!views_ready() || !DataModule1->ADOQuery_BE_ohne->Active())
        return;
    // The ceiling engine fills the read-outs with its own numbers.
    if (matrix4C && matrix4C->DE_AN_Pontix->down())
        return;
    const std::vector<DeflectionPoint> points = deflection_points();
    show_deflection_readouts(points, fire_deflection_factor(points, false));
    warn_stress_breach(show_moment_readouts(points));
    // The deflection rating (worst L/x, its section and its warning) belongs
    // to the results as much as the extremes: rate the member the shown view
    // draws, so that an opened file whose diagram is not on screen is rated
    // the same as one built by hand.
    const TBeamSolverState& st = beam_solver_state();
    if (Graph01 && Graph01->Panel2a->visible()) {
        rate_member_deflections(trunc_int(st.memberEnd - st.memberStart), &points);
        warn_tolerable_span(points, false);
    } else if (Graph01 && Graph01->PaintBox5->visible()) {
        rate_member_deflections(trunc_int(st.memberLength), &points);
        warn_tolerable_span(points, true);
    }
}

double fire_case_bending_stress()
{
    const double fireW = parse_number(brand->Panel5->caption()) / 1000;
    return parse_number(moment_readouts({}, deflection_points(), true, fireW, 0).maxBS);
}

void TGraph01::PaintBox5Paint(TObject*)
{
    if (!views_ready())
        return;
    const TBeamSolverState& st = beam_solver_state();
    if (DBTeile && DBTeile->tag() == -1) {
        draw_result_overview(-1, st.memberLength);
        return;
    }
    draw_height_scale(1);
    if (ZelPlan->SpeedButton28->down())
        draw_result_overview(0, st.memberLength);
}

void draw_result_overview(int mode, double L)
{
    TGraph01* g = Graph01;
    if (!DataModule1->ADOQuery_BE_ohne->Active())
        return;
    const bool offscreen = mode == -1;
    const int k = offscreen ? std::max(1, StrToIntDef(ZelPlan->Edit3->text(), 1)) : 1;
    TCanvas& c = offscreen ? *zwspeicher->Image1->Picture()->Bitmap()->Canvas() : *g->PaintBox5->Canvas();
    const int orientation = StrToIntDef(Statik1->konstruk->caption(), 0);
    const double f = parse_number(Statik1->Edit1->text());
    const double base = offscreen ? parse_number(Statik1->massstab->caption())
                                  : parse_number(Statik1->Panel12->caption()) + parse_number(Statik1->Panel15->caption()) - 200;
    double y0 = 0, dir = 1, labelFactor = 0;
    if (orientation == 1) {
        y0 = base - parse_number(datenformular->Edit3->text()) * f / 100;
        labelFactor = 1;
    } else if (orientation == 2) {
        y0 = base;
        dir = -1;
        labelFactor = 4;
    }
    const int s = offscreen ? 400 * k : 0;
    const std::vector<DeflectionPoint> points = deflection_points();
    const bool alongMember = !points.empty() && points.back().x > 0;
    auto Y = [&](double x) { return int(alongMember ? dir * x * f / 100 + y0 : y0); };
    const bool smd = ZelPlan->Montageschiene->caption().left(3) == QLatin1String("SMD");
    const bool fire1 = ZelPlan->feuer1->tag() == 1;

    // Extremes and read-outs
    double h = 3, m = 0;
    const double fy = parse_number(Statik1->Panel11->caption());
    for (const DeflectionPoint& pt : points) {
        if (!(smd && pt.x <= 59)) {
            const double sigma = pt.M / pt.W;
            Statik1->maxM->setCaption(outward_max(Statik1->maxM->caption(), pt.M, "###0.0"));
            Statik1->minM->setCaption(outward_min(Statik1->minM->caption(), pt.M, "###0.0"));
            if (std::isfinite(sigma)) {
                Statik1->maxBS->setCaption(outward_max(Statik1->maxBS->caption(), sigma, "###0.#"));
                Statik1->maxBS->setCaption(outward_max(Statik1->maxBS->caption(), -sigma, "###0.#"));
            }
        }
        check_stress(fy);
        const double d = pt.total;
        if (d > parse_number(Statik1->maxD->caption()))
            Statik1->maxD->setCaption(fire1 ? FormatFloat("0", d + 0.5) : FormatFloat("0.00", d + 0.005));
        if (d < parse_number(Statik1->minD->caption()))
            Statik1->minD->setCaption(fire1 ? FormatFloat("0", d - 0.5) : FormatFloat("0.00", d));
        h = std::max({h, d, -d});
        m = std::max({m, pt.M, -pt.M});
    }
    const double H = overview_deflection_range(h);
    const double Mr = overview_moment_range(m);

    // Range labels
    c.Pen().setColor(clBlack);
    c.Brush().setStyle(bsClear);
    const int fontSize = c.Font().size();
    if (offscreen) {
        c.Pen().setWidth(k);
        c.Font().setSize(fontSize * k);
    }
    const int labelY = int(dir * 4 * labelFactor * k + y0);
    c.TextOut(s + 5 * k, labelY, FormatFloat("0.## Nm", -Mr));
    c.TextOut(s + 125 * k, labelY, FormatFloat("0.## mm", -H));
    if (offscreen) {
        c.Pen().setWidth(1);
        c.Font().setSize(fontSize);
    }

    // Deflection
    c.Pen().setColor(clBlue);
    c.Pen().setWidth(2 * k);
    bool first = true;
    for (const DeflectionPoint& pt : points) {
        const double d = with_support_deflection() ? pt.total : pt.own;
        const int x = s + 185 * k + int(55 * k * d / H);
        if (first)
            c.MoveTo(x, Y(pt.x));
        else
            c.LineTo(x, Y(pt.x));
        first = false;
    }

    // Rating and its band
    rate_member_deflections(trunc_int(L), &points);
    if (!offscreen)
        warn_tolerable_span(points, true);
    const QStringList sections = speicher->Abschnitte_xx->lines().list();
    if (!offscreen && band_visible(sections)) {
        const std::vector<BandSection> bandSections = band_sections(sections);
        for (size_t i = 0; i < points.size(); ++i) {
            const double x = points[i].x;
            const double next = i + 1 < points.size() ? points[i + 1].x : x;
            const BandPiece piece = band_colour(bandSections, x, false);
            if (x < 0)
                continue;
            c.Pen().setWidth(1);
            c.Pen().setColor(band_tcolor(piece.colour));
            for (int bx = s + 1; bx <= s + 4; ++bx) {
                c.MoveTo(bx, Y(x));
                c.LineTo(bx, Y(next));
            }
            c.Pen().setColor(clBlack);
            if (i == 0) {
                c.MoveTo(s + 1, Y(x));
                c.LineTo(s + 4, Y(x));
            }
            if (i + 1 == points.size()) {
                c.MoveTo(s, Y(next));
                c.LineTo(s + 4, Y(next));
            }
            for (int bx : {s + 1, s + 4}) {
                c.MoveTo(bx, Y(x));
                c.LineTo(bx, Y(next));
            }
        }
    }

    // Moment
    c.Pen().setColor(clGreen);
    c.Pen().setWidth(2 * k);
    first = true;
    for (const DeflectionPoint& pt : points) {
        const int x = s + 65 * k + int(55 * k * pt.M / Mr);
        if (first)
            c.MoveTo(x, Y(pt.x));
        else
            c.LineTo(x, Y(pt.x));
        first = false;
        c.Pen().setColor(pt.marked ? kMarkedColour : clGreen);
    }
    c.Pen().setWidth(1);
}
