// Painting of supports, joints, bearings and small fixings.
#include "Zfl01.h"

#include "BracketBlocks.h"
#include "Buttons.h"
#include "EditorRow.h"
#include "ExtCtrls.h"
#include "NumberRoutines.h"
#include "PaintBlocks.h"
#include "PaintFrame.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Teile.h"
#include "datenforu.h"
#include "konstruktionsauswahlu.h"

using F = ElementField;
using namespace editor_paint;

namespace {

// Ceiling level of the environment form, mm.
double ceiling_level_mm()
{
    // Without the form the level is 0, which leaves the joint that uses it unshifted.
    return datenformular ? StrToFloat(datenformular->Edit3->text()) : 0;
}

// Whole number of an environment text. The program writes these texts
// from the building rows, where a level may carry decimals: those are cut.
int whole_environment_value(const TEdit* edit)
{
    // A missing field gives 0, which paint_fixed_end reads as no ceiling level entered.
    return edit ? itrunc(StrToFloat(edit->text())) : 0;
}

void paint_free_support(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int angle = row.trunc(F::W03);
    const int nx = nx_of(f, row.trunc(F::X));
    const double y0 = f.yb();
    // A rail coming from above meets the top edge of the member.
    const double ym = angle < 180 ? y0 - f.s * f.u / 100 : y0;
    const double W02 = row.num(F::W02);
    const double Y = row.num(F::Y);
    // Adding 0.5 before the cut rounds a positive result to the nearest whole number: mx = 20, s =
    // 50, W01 = 1001 and P = 100 give 420.5 + 0.5 = 421.
    const int xg = itrunc(f.mx() + f.s * row.num(F::W01) / 100 - f.P + 0.5);
    // Here the half is subtracted together with the height: ym = 400, W02 = 3000, Y = 1000 and s =
    // 10 give 400 - 200.5 = 199.5, cut to 199.
    const int yg = itrunc(ym - ((W02 - Y) * f.s / 100 + 0.5));
    draw_free_support(*f.pc, f.mx() + nx, itrunc(ym), xg, yg, row.trunc(F::W04), row.trunc(F::W05),
                      row.trunc(F::Richtung), f.s, angle, row.trunc(F::W07), row.trunc(F::XL1), row.trunc(F::X),
                      row.trunc(F::W02));
    write_extents(g, row, free_support_extents(row.trunc(F::Richtung), Y, W02));
    widen(g, f, row.num(F::X) - f.lagex0);
}

void paint_universal_joint(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int Q = whole_field_value(row, F::Richtung, 0);
    const double a = field_value(row, F::W03, 100);
    const double b = field_value(row, F::XL1, 150);
    // Only a missing W08 is replaced by 6; a stored 0 is passed on as 0.
    const double c = row.has(F::W08) ? row.num(F::W08) : 6;
    const int nx = nx_of(f, whole_field_value(row, F::X, 0));
    double y = f.yb();
    // The two shifts exclude each other through k: for k = 0 the joint moves up by the scaled u,
    // for k = 1 by the ceiling level, each for its own directions.
    if ((Q == 2 || Q == 3 || Q == 12 || Q == 13) && f.k == 0)
        y -= f.s * f.u / 100;
    if ((Q == 0 || Q == 1) && f.k == 1)
        y -= ceiling_level_mm() * f.s / 100;
    // Pipe clamp at the ceiling: the joint sits on the clamp's band.
    if (konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down())
        y -= (StrToFloat(extract_field(Statik1->Panel460->caption(), 0)) + 2) * f.s / 100;
    draw_universal_joint(*f.pc, f.mx() + nx, itrunc(y), a, b, row.Bauteil, c, f.s, Q, 0);
    write_extents(g, row, universal_joint_extents(Q, a, b));
    widen(g, f, row.num(F::X) - f.lagex0);
}

void paint_fixed_end(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int Q = whole_field_value(row, F::Richtung, 0);
    int nx = nx_of(f, whole_field_value(row, F::X, 0));
    int y = f.yb();
    if (f.k >= 1) {
        // Clamped at the ceiling: at the ceiling's level, else at its own.
        if (Q == 10) {
            // The form's level comes first and the row's Y steps in when it is 0. A level of 2500
            // at s = 20 raises the end by 500; directions other than 10 stay on the base line.
            int c = whole_environment_value(datenformular ? datenformular->Edit3 : nullptr);
            if (c == 0)
                c = row.trunc(F::Y);
            y -= c * f.s / 100;
        }
        // For k >= 1 the position comes from the form instead of the row's X, and a missing form
        // means position 0.
        nx = nx_of(f, whole_environment_value(datenformular ? datenformular->lagex0 : nullptr));
    }
    draw_fixed_end(*f.pc, f.mx() + nx, y, f.s, Q);
    ++f.fixing_count;
    widen(g, f, row.num(F::X) - f.lagex0);
}

// Fixed and floating bearings share all positioning; the flag decides which symbol is drawn and
// whether it counts as a fixing.
void paint_bearing(TGraph01* g, PaintFrame& f, const EditorRow& row, bool fixed)
{
    const int Q = whole_field_value(row, F::Richtung, 0);
    int nx = nx_of(f, whole_field_value(row, F::X, 0));
    double y = f.yb();
    // A bearing above the member stands on the rail's top edge.
    if (Q == 1 && f.k == 0)
        y -= f.s * f.u / 100;
    // For k >= 1 the scaled u moves a bearing of direction 1 sideways, where k = 0 moves it up.
    // The shared last_nx is updated to match the shifted position.
    if (f.k >= 1) {
        y -= row.num(F::Y) * f.s / 100;
        if (Q == 1) {
            nx = itrunc(nx + f.s * f.u / 100);
            f.last_nx = nx;
        }
    }
    // W05 pushes the bearing away from the member: down for direction 0, up for direction 1. With
    // W05 = 10 and s = 50 that is 5 either way; other directions ignore it.
    const double o = row.num(F::W05);
    if (Q == 0)
        y += f.s * o / 100;
    else if (Q == 1)
        y -= f.s * o / 100;
    if (fixed) {
        draw_fixed_bearing(*f.pc, f.mx() + nx, itrunc(y), f.s, Q, row.Text01);
        ++f.fixing_count;
    } else {
        draw_floating_bearing(*f.pc, f.mx() + nx, itrunc(y), f.s, Q, row.Text01);
    }
    widen(g, f, row.num(F::X) - f.lagex0);
}

void paint_small_fixing(PaintFrame& f, const EditorRow& row, bool anchor)
{
    const int Q = row.trunc(F::Richtung);
    const int nx = nx_of(f, row.trunc(F::X));
    // The scaled u goes to the drawing as a value of its own, so y is handed over unshifted.
    // Shifting y here as well would apply it twice if the drawing already uses e.
    const double e = f.s * f.u / 100;
    if (anchor)
        draw_anchor_bolt(*f.pc, f.mx() + nx, f.yb(), f.s, Q, e);
    else
        draw_profile_holder(*f.pc, f.mx() + nx, f.yb(), f.s, Q, e);
    // Counted even where the symbol has no drawing for this construction.
    ++f.fixing_count;
}

void paint_mounting_angle(PaintFrame& f, const EditorRow& row)
{
    const int Q = row.trunc(F::Richtung);
    const int nx = nx_of(f, row.trunc(F::X));
    double y = f.yb();
    // Only k = 0 with direction 2 or 3 raises the angle by the scaled u; otherwise it stays on the
    // base line. No extents are written and the frame is not widened for it.
    if ((Q == 2 || Q == 3) && f.k == 0)
        y -= f.s * f.u / 100;
    draw_mounting_angle(*f.pc, f.mx() + nx, itrunc(y), f.s, Q, row.Bauteil);
    ++f.fixing_count;
}

}  // namespace

// LL and FL share one painter and differ only in its flag, as do BA and PrHa; swapping a flag
// would change the symbol and, for bearings, the fixing count. Rows with any other LK pass through
// without effect.
void TGraph01::paint_supports(PaintFrame& f, const EditorRow& row)
{
    const QString& lk = row.LK;
    if (lk == QLatin1String("FDS"))
        paint_free_support(this, f, row);
    else if (lk == QLatin1String("UG"))
        paint_universal_joint(this, f, row);
    else if (lk == QLatin1String("FF"))
        paint_fixed_end(this, f, row);
    else if (lk == QLatin1String("LL"))
        paint_bearing(this, f, row, false);
    else if (lk == QLatin1String("FL"))
        paint_bearing(this, f, row, true);
    else if (lk == QLatin1String("BA"))
        paint_small_fixing(f, row, true);
    else if (lk == QLatin1String("PrHa"))
        paint_small_fixing(f, row, false);
    else if (lk == QLatin1String("MWS"))
        paint_mounting_angle(f, row);
}
