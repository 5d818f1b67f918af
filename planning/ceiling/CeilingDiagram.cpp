// The result diagram of a ceiling construction with anchors: the moment
// band above, the deflection band below, a class bar of the sections'
// deflection ratings on top, the extremes and the bending-stress check on
// the workbench. Drawn into the result box's buffer or, for a report, into
// the off-screen picture below the construction.
#include "Berechnung_deu.h"

#include "ADODB.h"
#include "Brandu.h"
#include "Buttons.h"
#include "CalcTables.h"
#include "CeilingDiagramScales.h"
#include "CeilingNumbers.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DeflectionRating.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Graphics.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PointLoad.h"
#include "StaticsAccess.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "matrix4Cu.h"
#include "speicher.h"
#include "speicher_paint04.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const TColor kDiagramBlue = TColor(0xFF0000);   // RGB(0, 0, 255)

// One sample of the rail as the LB_XYZ lines hold it: position x and deflection w in mm, section
// modulus W in cm^3, moment M in Nm. M / W is then a stress in N/mm^2 with no further factor.
struct DiagramLine {
    double x = 0, w = 0, W = 0, M = 0;
};

std::vector<DiagramLine> diagram_lines(TListBox* list)
{
    std::vector<DiagramLine> out;
    const QStringList& lines = list->items().list();
    out.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& l : lines)
        out.push_back({StrToFloat(extract_field(l, 0)), StrToFloat(extract_field(l, 1)), StrToFloat(extract_field(l, 3)),
                       StrToFloat(extract_field(l, 4))});
    return out;
}

bool ceiling_kind_down()
{
    return matrix4C && matrix4C->DE_AN_Pontix->down();
}

// A panel's caption as the number it shows.
// An empty read-out is one no calculation has filled yet.
double shown(TPanel* p)
{
    const QString text = p->caption().trimmed();
    return text.isEmpty() ? 0.0 : StrToFloat(text);
}

// The section ratings of the rail from the deflection line and the span
// triples of the result grid.
void rate_ceiling_sections(int railLength)
{
    RatingInput in;
    in.mode = RatingMode::CeilingWithAnchors;
    in.memberLength = railLength;
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    in.supportsOpen = q->Active();
    if (in.supportsOpen)
        for (const AbschnRow& row : read_abschn_rows(*q))
            in.supports.push_back({val(row.X1), val(row.X), row.LK, row.Bauteil});
    in.deflectionLines = berechnung_DE->LB_XYZ->items().list();
    TStringGrid* g3 = berechnung_DE->StringGrid3;
    // Row 1 holds three cells for each section, the first and third being its ends. With ten
    // columns c takes 1, 4 and 7; the bound on c + 2 drops an incomplete triple, and a blank end
    // skips the section because there is no number to convert.
    for (int c = 1; c + 2 < g3->colCount(); c += 3) {
        const QString a = g3->cells(c, 1), b = g3->cells(c + 2, 1);
        if (a.isEmpty() || b.isEmpty())
            continue;
        in.gridSections.push_back({StrToInt(a), StrToInt(b)});
    }
    in.railLength = railLength;
    in.fireScaling = Statik1->Image_brand->visible() && ZelPlan->feuer1->tag() == 1;
    in.fireP20 = parse_number(brand->Panel20->caption());
    in.fireP26 = parse_number(brand->Panel26->caption());
    in.maxD = Statik1->maxD->caption();
    in.minD = Statik1->minD->caption();
    in.memberEndCaption = ZelPlan->ax2->caption();
    in.automaticRecalculation = ZelPlan->SpeedButton28->down();
    in.fireOn = ZelPlan->feuer->tag() == 1;
    in.warningPrefix = lookup_text(8, 0);
    in.deflectionWord = lookup_text(440, 0);
    in.inSection = lookup_text(118, 0);
    in.wholeLength = lookup_text(44, 0);
    // The results page and the report state the worst rating as they do
    // for every other rail.
    show_deflection_rating(rate_deflections(in));
}

// Whether every support row is a kind that allows the L/200 warning, and
// the table holds other than exactly one row.
bool supports_allow_span_warning()
{
    // The walk moves the query's current row and stops at the first kind that is not allowed. A
    // closed table gives false, while an open table without rows gives true: nothing objects and n
    // is 0, not 1.
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    if (!q->Active())
        return false;
    const QString holder = CarrierCatalogue::standard().secondHolderKind;
    const int n = q->RecordCount();
    q->First();
    bool all = true;
    for (int i = 0; i < n; ++i) {
        const QString lk = q->FieldByName(QStringLiteral("LK")).AsString();
        // The holder kind counts only when it is set. Without that test an empty holder would
        // match a row whose LK is empty.
        const bool allowed = lk == QLatin1String("WK") || lk == QLatin1String("FL") || lk == QLatin1String("LL")
            || lk == QLatin1String("AK") || (!holder.isEmpty() && lk == holder) || lk == QLatin1String("TXWBD");
        if (!allowed) {
            all = false;
            break;
        }
        q->Next();
    }
    return all && n != 1;
}

TColor class_colour(ceiling::DeflectionClass c, TColor unchanged)
{
    switch (c) {
    case ceiling::DeflectionClass::Green: return clGreen;
    case ceiling::DeflectionClass::Yellow: return clYellow;
    case ceiling::DeflectionClass::Red: return clRed;
    case ceiling::DeflectionClass::Fuchsia: return clFuchsia;
    case ceiling::DeflectionClass::None: break;
    }
    return unchanged;
}

// Target canvas and geometry of one drawing run: k is the print factor, s the horizontal scale in
// percent, p the scroll offset, yD and yM the heights of the deflection and moment axes. The
// defaults fit the screen: 120 + 50 = 170 and 120 - 50 = 70.
struct DiagramFrame {
    TCanvas* c = nullptr;
    bool print = false;
    int k = 1, s = 100, p = 0;
    int width = 0, height = 0;
    int t = 120, u = 0, yD = 170, yM = 70;

    // Turns a rail position in mm into a canvas column. At s = 20 and p = 50 on the screen, X =
    // 1500 gives 1500 * 20 / 100 + 20 - 50 = 270. k widens the left margin alone; the length scale
    // comes from s.
    int x(double X) const { return static_cast<int>(std::trunc(X * s / 100 + 20 * k - p)); }

    // Draws the ticks and metre labels of one x axis at height yA. w goes in as the wanted end and
    // comes back as the end x_scale chose, which the caller hands on to its next axis.
    void scale(double v, double& w, int yA, bool extend, const char* tail)
    {
        const ceiling::XScale sc = ceiling::x_scale(v, w, parse_number(Statik1->Edit1->text()) < 20, extend);
        w = sc.end;
        for (std::size_t i = 0; i < sc.ticks.size(); ++i) {
            const double I = sc.ticks[i];
            c->Pen().setColor(clBlack);
            c->Pen().setWidth(k);
            c->MoveTo(x(I), yA - 5 * k);
            c->LineTo(x(I), yA + 5 * k);
            const QString label = FormatFloat(QStringLiteral("0.##"), I / 1000);
            c->TextOut(x(I), yA + 5 * k, label);
            if (sc.lastLabelled && i + 1 == sc.ticks.size()) {
                if (print)
                    c->TextOut(width - 25 * k, yA + 5 * k + 15 * k, QStringLiteral("x[m]"));
                else
                    c->TextOut(x(I), yA + 5 * k, label + QLatin1String(tail));
            }
        }
    }
};

}

// The order of the steps matters, because they pass values on through the workbench captions: maxD
// and minD are written before the rating reads them, the fire value goes into Panel11 before the
// stress check reads it, and the moment axis is sized from the maxM and minM captions just set. A
// report run draws the same bands but leaves out the class bar, the positions of the extremes and
// the closing notice.
void Tberechnung_DE::darstellungClick(TObject*)
{
    // 1. Target, print factor, scale and scroll position.
    DiagramFrame f;
    f.print = DBTeile->tag() == -1;
    // A missing or unreadable factor counts as 1, and zero or negative ones are raised to 1,
    // because heights and pen widths are multiplied by k.
    f.k = f.print ? std::max(1, StrToIntDef(ZelPlan->Edit3->text(), 1)) : 1;
    f.s = StrToIntDef(Statik1->Edit1->text(), 100);
    f.p = Graph01->ScrollBar2->position();
    TBitmap* picture = f.print ? zwspeicher->Image1->Picture()->Bitmap() : speicher_paint04->Image_PB04->Picture()->Bitmap();
    f.c = picture->Canvas();
    f.width = f.print ? picture->width() : Graph01->PaintBox4->width();
    f.height = f.print ? picture->height() : Graph01->PaintBox4->height();
    const int k = f.k;
    f.t = f.print ? 150 * k : 120;
    f.u = f.print ? 520 * k : 0;
    // With k = 2 a report has t = 300 and u = 1040, so yD = 300 + 100 + 1040 = 1440 and yM = 1240.
    // The axes stay 100 * k apart, which keeps the two bands from meeting.
    f.yD = f.t + 50 * k + f.u;
    f.yM = f.t - 50 * k + f.u;
    TCanvas& c = *f.c;

    // 2. Frame.
    // The report picture's font is enlarged by the print factor for this
    // diagram only: the canvas gets its font back however the drawing ends,
    // or the next report's diagrams would be enlarged once more.
    struct FontHeightBack {
        TCanvas& c;
        int height;
        bool enlarged;
        ~FontHeightBack()
        {
            if (enlarged)
                c.Font().setHeight(height);
        }
    } fontBack{c, c.Font().height(), f.print};
    // fontBack has read the height by now. It must stay ahead of this block, or it would put back
    // the enlarged height.
    if (f.print) {
        c.Pen().setWidth(k);
        c.Font().setHeight(c.Font().height() * k);
    }
    c.Brush().setStyle(bsClear);
    c.Pen().setColor(clBlack);
    for (int y : {f.yD, f.yM}) {
        c.MoveTo(18 * k, y);
        c.LineTo(f.width - 20 * k, y);
    }
    if (!f.print) {
        c.MoveTo(f.width - 20, 0);
        c.LineTo(f.width - 20, f.height);
    }

    // 3. Rail extent.
    double v = 0;
    double w = parse_number(Graph01->Edit6->text()) / 1000;
    // The loop has no early exit, so with several matching rows the last one sets v and w. XL1 of
    // an AK row is divided by 1000 and that of the other kinds taken as it stands, which brings w
    // to the unit of the preset above.
    if (ZelPlan->Timer2->tag() > 0 && DataModule1->ADOQuery_BE_ohne->Active()) {
        TADOQuery* q = DataModule1->ADOQuery_BE_ohne;
        for (q->First(); !q->Eof(); q->Next()) {
            const QString lk = q->FieldByName(QStringLiteral("LK")).AsString();
            if (lk == QLatin1String("MS") || lk == QLatin1String("NC") || lk == QLatin1String("NC7")
                || lk == QLatin1String("STF") || lk == QLatin1String("RLT")) {
                v = q->FieldByName(QStringLiteral("X")).AsFloat();
                w = q->FieldByName(QStringLiteral("XL1")).AsFloat();
            }
            if (lk == QLatin1String("AK")) {
                v = q->FieldByName(QStringLiteral("X")).AsFloat();
                w = q->FieldByName(QStringLiteral("XL1")).AsFloat() / 1000;
            }
        }
    }

    const std::vector<DiagramLine> lines = diagram_lines(LB_XYZ);

    // 4. Deflection band: extremes for the axis.
    double maxShown = -1000, minShown = 1000;
    for (const DiagramLine& l : lines) {
        if (!ceiling_kind_down())
            break;
        if (maxShown < l.w)
            maxShown = ceiling::round_decimals(l.w + 0.005, 2);
        if (minShown > l.w)
            minShown = ceiling::round_decimals(l.w, 2);
    }
    Statik1->maxD->setCaption(FormatFloat(QStringLiteral("0.00"), maxShown));
    Statik1->minD->setCaption(FormatFloat(QStringLiteral("0.00"), minShown));
    double a = minShown == 0 ? 1 : minShown, b = maxShown == 0 ? 1 : maxShown;
    double A = std::max(std::fabs(a), std::fabs(b));
    if (A < 3)
        A = 3;
    if (ZelPlan->feuer->tag() == 1 && Statik1->RG_brand->visible() && A < 15)
        A = 15;
    // With no lines the start values -1000 and 1000 are still in place and would stretch the axis
    // to 1000 mm.
    if (lines.empty())
        A = 2;
    const ceiling::DeflectionAxis axis = ceiling::deflection_axis(A);
    const double C = axis.top;

    const int x0 = f.x(v);
    c.Pen().setColor(clBlack);
    c.Pen().setWidth(k);
    c.MoveTo(x0, f.yD + 50 * k);
    c.LineTo(x0, f.yD - 20 * k);
    for (int i = 0; i <= axis.divisions; ++i) {
        const int y = f.yD + static_cast<int>(std::trunc(50 * k * (C * i / axis.divisions) / C));
        c.MoveTo(x0 - 2 * k, y);
        c.LineTo(x0 + 2 * k, y);
    }
    c.TextOut(x0 + 3 * k, f.yD + 50 * k - 5 * k, FormatFloat(QStringLiteral("  0.##"), C));
    c.TextOut(x0 - 19 * k, f.yD - 20 * k, QStringLiteral("mm"));
    f.scale(v, w, f.yD, true, "     x[m]");

    // The deflection line; with a fire case chosen it runs along the axis.
    c.Pen().setColor(kDiagramBlue);
    c.Pen().setWidth(2 * k);
    double mx = 0, mn = 50;
    // Where the extremes lie, shown beside them as the other constructions
    // show theirs (the run of this kind ends before the general positions).
    std::optional<double> xMaxD, xMinD, xMaxM, xMinM;
    double peakM = 0, lowM = 0;
    bool first = true;
    for (const DiagramLine& l : lines) {
        if (!ceiling_kind_down())
            break;
        // 50 units stand for C mm: with C = 5 a deflection of 2 mm lies 20 below the axis, times k
        // in print. Positive is downward, as canvas rows count down the picture.
        double d = 50 * l.w / C;
        if (ZelPlan->feuer->tag() != 0)
            d = 0;
        const int y = f.yD + static_cast<int>(std::trunc(k * d));
        if (first)
            c.MoveTo(f.x(l.x), y);
        first = false;
        c.LineTo(f.x(l.x), y);
        // The positions are taken before mn and mx move on; after the update these comparisons
        // could no longer be true.
        if (l.w < mn)
            xMinD = l.x;
        if (l.w > mx)
            xMaxD = l.x;
        mn = std::min(mn, l.w);
        mx = std::max(mx, l.w);
    }
    // With SpeedButton28 up the minimum is dropped together with its position, or a position would
    // stand beside a value it does not belong to.
    if (!ZelPlan->SpeedButton28->down()) {
        mn = 0;
        xMinD.reset();
    }
    const bool fireDeformations = ZelPlan->feuer1->tag() == 1;
    // These captions replace the axis extremes written earlier and have to stand before the rating
    // is called. With fire deformations they are whole millimetres rounded outward: 3.2 becomes
    // 3.7 and shows 4, -3.2 becomes -3.7 and shows -4.
    Statik1->maxD->setCaption(fireDeformations ? FormatFloat(QStringLiteral("0"), mx + 0.5)
                                                : FormatFloat(QStringLiteral("0.00"), mx + 0.005));
    Statik1->minD->setCaption(fireDeformations ? FormatFloat(QStringLiteral("0"), mn - 0.5)
                                                : FormatFloat(QStringLiteral("0.00"), mn));

    const int railLength = LB_MS->items().Count() > 0 ? StrToInt(extract_field(LB_MS->items().Strings(0), 2)) : 0;
    rate_ceiling_sections(railLength);

    // The class bar (screen only).
    if (!f.print) {
        struct Section {
            double a, b, r;
            QString code;
        };
        std::vector<Section> sections;
        bool longSection = false;
        for (const QString& s : speicher->Abschnitte_xx->lines().list()) {
            const double sa = StrToFloat(extract_field(s, 0)), sb = StrToFloat(extract_field(s, 1));
            sections.push_back({sa, sb, std::fabs(StrToFloatDef(extract_field(s, 9), 0)), extract_field(s, 11)});
            longSection = longSection || sb - sa >= 350;
        }
        int warnAllowed = -1;   // the support table is read once, when needed
        const QString warning = lookup_text(284, 0) + u' ' + lookup_text(440, 0) + QStringLiteral(" >L/200 ... <L/100");
        for (std::size_t j = 0; j < lines.size(); ++j) {
            const double xj = lines[j].x;
            TColor colour = clWhite;
            for (const Section& s : sections) {
                // Both ends belong to a section, so a line on a shared border meets two of them.
                // The later class sets the colour, unless it is None, which keeps the earlier one.
                if (s.a > xj || xj > s.b)
                    continue;
                const bool overhang = s.code == QLatin1String("A1") || s.code == QLatin1String("A2");
                // r is the divisor in L/r: a rating of 150 means L/150 and lies in the range the
                // warning names. 100 counts as inside, 200 does not.
                if (s.r >= 100 && s.r < 200) {
                    if (warnAllowed < 0)
                        warnAllowed = supports_allow_span_warning() ? 1 : 0;
                    if (warnAllowed == 1 && s.code == QLatin1String("T"))
                        add_statics_warning(warning, 0);
                }
                colour = class_colour(ceiling::deflection_class(s.r, overhang), colour);
            }
            // This skips the drawing alone. The warnings above have been raised already, so they
            // come even when no section reaches 350 mm and no bar is shown.
            if (xj < 0 || !longSection)
                continue;
            const double xn = j + 1 < lines.size() ? lines[j + 1].x : xj;
            c.Pen().setWidth(1);
            c.Pen().setColor(colour);
            for (int m = 0; m <= 4; ++m) {
                c.MoveTo(f.x(xj), f.t - 119 + m);
                c.LineTo(f.x(xn), f.t - 119 + m);
            }
            c.Pen().setColor(clBlack);
            if (j == 0) {
                c.MoveTo(f.x(xj), f.t - 119);
                c.LineTo(f.x(xj), f.t - 115);
            }
            if (j + 1 == lines.size()) {
                c.MoveTo(f.x(xn), f.t - 119);
                c.LineTo(f.x(xn), f.t - 115);
            }
            for (int y : {f.t - 119, f.t - 115}) {
                c.MoveTo(f.x(xj), y);
                c.LineTo(f.x(xn), y);
            }
            c.Pen().setWidth(k);
        }
    }

    // 5. Moment band and stress check.
    const bool fireCase = Statik1->Image_brand->visible() && ZelPlan->feuer1->tag() == 1;
    if (fireCase) {
        const double fire = StrToFloat(brand->Panel24->caption());
        Statik1->Panel11->setCaption(FormatFloat(QStringLiteral("0.0"), fire));
        Graph01->Panel14->setCaption(permitted_yield_symbol() + QStringLiteral(" = ") + FormatFloat(QStringLiteral("0.0 N/mm^2"), fire));
    }
    // The extremes start from what the workbench shows and can widen but not shrink here, so a
    // fresh result needs the captions emptied before the run. An empty caption counts as 0.
    double maxM = shown(Statik1->maxM), minM = shown(Statik1->minM), maxBS = shown(Statik1->maxBS);
    double fy = 0;
    bool zeroModulus = false;
    const double fireW = fireCase ? StrToFloat(brand->Panel5->caption()) / 1000 : 0;
    // Takes one position into the extremes and the stress check, changing the running values it
    // captures by reference. It runs for the sample lines and again for the anchors. In a fire
    // case one section modulus replaces that of the lines.
    auto check = [&](double x, double M, double lineW) {
        const double W = fireCase ? fireW : lineW;
        // maxM keeps one decimal: 12.34 is stored as 12.3, and a following 12.32 passes this test
        // again although it is no new peak.
        if (maxM < M)
            maxM = ceiling::round_decimals(M, 1);
        if (minM > M)
            minM = ceiling::round_decimals(M, 1);
        // The position follows the unrounded line: the rounded extreme
        // would stop one sample short of the peak.
        if (!xMaxM || M > peakM) {
            peakM = M;
            xMaxM = x;
        }
        if (!xMinM || M < lowM) {
            lowM = M;
            xMinM = x;
        }
        fy = shown(Statik1->Panel11);
        if (W == 0) {
            // No section modulus, no stress: told once instead of a division.
            zeroModulus = true;
            return;
        }
        // M = 120 Nm and W = 1.5 cm^3 give 80 N/mm^2. The sign is dropped, as tension and
        // compression are judged alike.
        const double sigma = std::fabs(M / W);
        if (maxBS < sigma)
            maxBS = ceiling::round_decimals(sigma, 1);
        // The test uses the running maximum, which does not fall, so once the read-out is red a
        // later, lower stress leaves it red. The tag on Fehler04 holds the warning to one for as
        // long as it is set.
        if (maxBS > fy) {
            Statik1->maxBS->setColor(clRed);
            if (datenformular->Fehler04->tag() == 0) {
                datenformular->Fehler04->setTag(1);
                add_statics_warning(lookup_text(410, 0) + u' ' + FormatFloat(QStringLiteral("0.0"), fy)
                                        + QStringLiteral(" N/mm^2!"),
                                    0);
            }
        } else {
            Statik1->maxBS->setColor(clBtnFace);
        }
    };
    for (const DiagramLine& l : lines)
        check(l.x, l.M, l.W);
    // The lines of a part stop short of its anchors, where the hogging of
    // an overhang or a neighbouring span is largest: the checks take the
    // anchors' own moments as well (the section is the rail's throughout).
    // Only while the lines are the corrected ones of the current chain.
    if (!lines.empty() && chain_.ok && chain_.correction.points.size() == lines.size())
        for (const ceiling::AnchorMoment& a : ceiling::anchor_line_moments(chain_.grid, chain_.correction))
            check(a.x, a.m, lines.front().W);
    Statik1->maxM->setCaption(FormatFloat(QStringLiteral("###0.0"), maxM));
    Statik1->minM->setCaption(FormatFloat(QStringLiteral("###0.0"), minM));
    Statik1->maxBS->setCaption(FormatFloat(QStringLiteral("###0.#"), maxBS));
    if (!f.print) {
        const auto at = [](const std::optional<double>& x) {
            return lookup_text(33, 0) + FormatFloat(QStringLiteral("0 mm"), x.value_or(0));
        };
        Statik1->BL1->setCaption(at(xMaxM));
        Statik1->BL2->setCaption(at(xMinM));
        Statik1->DL1->setCaption(at(xMaxD));
        Statik1->DL2->setCaption(at(xMinD));
    }
    if (zeroModulus)
        add_statics_warning(lookup_text(284, 0) + QStringLiteral(" Wy = 0"), 0);

    // The axis is sized from the captions, so from the rounded extremes. Zero becomes 1 because
    // the axis top divides the moments further down.
    double am = shown(Statik1->minM), bm = shown(Statik1->maxM);
    if (am == 0)
        am = 1;
    if (bm == 0)
        bm = 1;
    const double Cm = ceiling::moment_axis_top(std::max(std::fabs(am), std::fabs(bm)));
    c.Pen().setColor(clBlack);
    c.Pen().setWidth(k);
    c.MoveTo(x0, f.yM + 50 * k);
    c.LineTo(x0, f.yM - 50 * k);
    c.MoveTo(x0 - 2 * k, f.yM - 50 * k);
    c.LineTo(x0 + 2 * k, f.yM - 50 * k);
    // The negative value stands at the top: hogging moments are drawn above the axis, sagging ones
    // below. With Cm = 50 a moment of 30 Nm lies 30 * k under it.
    c.TextOut(x0 + 3 * k, f.yM - 55 * k, FormatFloat(QStringLiteral("0.##"), -Cm));
    c.TextOut(x0 - 19 * k, f.yM - 50 * k, QStringLiteral("Nm"));
    c.MoveTo(x0 - 2 * k, f.yM + 50 * k);
    c.LineTo(x0 + 2 * k, f.yM + 50 * k);
    c.TextOut(x0 + 3 * k, f.yM + 45 * k, FormatFloat(QStringLiteral("0.##"), Cm));
    f.scale(v, w, f.yM, false, "      x[m]");

    c.Pen().setColor(clGreen);
    c.Pen().setWidth(2 * k);
    c.MoveTo(x0, f.yM);
    for (const DiagramLine& l : lines)
        c.LineTo(f.x(l.x), f.yM + static_cast<int>(std::trunc(k * 50 * l.M / Cm)));
    if (!lines.empty())
        c.LineTo(f.x(lines.back().x), f.yM);

    // Outside a fire case an exceeded stress also opens the warnings page. The tag is tested again
    // so that check() and this block do not both write the warning.
    if (shown(Statik1->maxBS) > fy && ZelPlan->feuer->tag() == 0 && !Statik1->RG_brand->visible()) {
        show_statics_warnings_page(true);
        if (datenformular->Fehler04->tag() == 0) {
            datenformular->Fehler04->setTag(1);
            add_statics_warning(lookup_text(284, 0), 0);
            add_statics_warning(lookup_text(410, 0) + u' ' + FormatFloat(QStringLiteral("0"), fy) + QStringLiteral(" N/mm^2!"), 0);
        }
    }

    // 6.
    c.Pen().setWidth(k);
    if (!f.print)
        painted_checks_done(PaintedChecks::CeilingDiagram);
}
