// Painting of the brackets, holders, struts, consoles and rods that fix the
// construction to the building.
#include "Zfl01.h"

#include "ADODB.h"
#include "BracketBlocks.h"
#include "DB.h"
#include "EditorGeometry.h"
#include "EditorRow.h"
#include "FrameParts.h"
#include "MemberPass.h"
#include "PaintBlocks.h"
#include "PaintFrame.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Teile.h"
#include "datenforu.h"
#include "datenmodul1.h"

using F = ElementField;
using namespace editor_paint;

namespace {

// Hands one value over as both extents, so the two cannot differ; parts with separate figures call
// write_extents themselves.
void write_both(TGraph01* g, const EditorRow& row, double v)
{
    write_extents(g, row, {v, v});
}

// 1 when the construction shows a member anywhere in the table: the wall
// holders then leave out their own arm. Read from the query's snapshot so
// the current row stays where it is.
int member_flag(int k)
{
    // A missing data module, a closed query or a missing column gives 0, the same answer as a
    // table without a member.
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !ohne->Active())
        return 0;
    const TField* lk = ohne->FindField(QStringLiteral("LK"));
    const TField* dir = ohne->FindField(QStringLiteral("Richtung"));
    if (!lk || !dir)
        return 0;
    for (int i = 0; i < ohne->RecordCount(); ++i) {
        // This scratch row carries LK and Richtung and nothing else. If is_member_row comes to
        // depend on another field, that field has to be loaded here too.
        EditorRow r;
        r.LK = ohne->value_at(i, lk->Index()).toString();
        const QVariant& d = ohne->value_at(i, dir->Index());
        // A null direction stays unset instead of turning into 0, which is a valid direction.
        if (!d.isNull())
            r.set(F::Richtung, d.toDouble());
        if (is_member_row(r, k))
            return 1;
    }
    return 0;
}

// The three frame-system parts that sit on a vertical member.
bool is_frame_connector(const QString& name)
{
    using namespace part_keys;
    return name == slide_shoe_80 || name == end_connector_80 || name == connector_80;
}

// x of a plate beside the vertical member, at the member's far edge.
int plate_x_beside_member(const PaintFrame& f)
{
    // The inner half-width term is cut to a whole number before the sum. With lagex0 = 1000, s =
    // 10, u = 41, P = 50 and mx = 20 it is 100 + 2 - 50 + 20 = 72.
    return itrunc(f.lagex0 * f.s / 100 + itrunc(f.s * f.u / 200) - f.P + f.mx());
}

double member_middle(const PaintFrame& f)
{
    // Screen y grows downwards, so subtracting moves up: with G + d = 400, s = 50 and u = 40 the
    // result is 400 - 10 = 390.
    return f.G + f.d - f.s * f.u / 200;
}

void paint_angle_bracket(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int dir = row.trunc(F::Richtung);
    const int X = row.trunc(F::X);
    // Which directions count as turned depends on k: 2 and 3 for k = 1, 0 and 1 for k = 2. The
    // flag both shifts x and reserves the extra 600 below, so the two stay in step.
    const bool turned = (f.k == 1 && (dir == 2 || dir == 3)) || (f.k == 2 && (dir == 0 || dir == 1));
    int x = 0;
    if (f.k >= 1) {
        x = itrunc(f.lagex0 * f.s / 100 - f.P);
        if (turned)
            x = itrunc(f.s * f.u / 100 + x);
        // nx_of is not called on this path, so the shared last_nx is set by hand, after the shift
        // for a turned bracket.
        f.last_nx = x;
    } else {
        x = nx_of(f, X);
    }
    double y = f.yb();
    if (f.k == 0 && (dir == 2 || dir == 3))
        y -= f.s * f.u / 100;
    if (f.k >= 1)
        y -= row.num(F::Y) * f.s / 100;
    if (f.k == 0)
        ++f.fixing_count;
    // A Bauteil without a size entry gives an empty key: nothing is drawn and no extents are
    // written, yet the fixing count, palette state and widening still take effect.
    const AngleBracketSize size = angle_bracket_size(row.Bauteil);
    if (!size.key.isEmpty()) {
        draw_angle_bracket(*f.pc, size.key, f.mx() + x, itrunc(y), f.s, dir, row.trunc(F::W35),
                           f.pc->env.marked ? psMarkedFill : psNormal);
        write_both(g, row, size.extent);
    }
    // A bracket turned away from the building needs room for its arm.
    if (turned)
        widen(g, f, 600);
    f.palette_state = 5;
    widen(g, f, X - f.lagex0);
}

void paint_frame_plate(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const int dir = row.trunc(F::Richtung);
    // An empty Text02 counts as a fixing for every k, TXSTA-A only for k = 0, and any other text
    // not at all.
    if (row.Text02.isEmpty() || (row.Text02 == QLatin1String("TXSTA-A") && f.k == 0))
        ++f.fixing_count;
    const bool connector = is_frame_connector(row.Bauteil);
    // For k = 0 a frame connector has no drawing of its own, but its extents are still written and
    // the frame is still widened.
    if (f.k == 0) {
        if (!connector)
            draw_wall_bracket(pc, f.mx() + nx_of(f, row.trunc(F::X)), itrunc(member_middle(f)), f.s, dir,
                              row.trunc(F::W03), member_flag(f.k), row.Bauteil);
    } else if (!connector) {
        draw_wall_bracket(pc, plate_x_beside_member(f), f.yb(), f.s, dir, row.trunc(F::W03), member_flag(f.k),
                          row.Bauteil);
    } else {
        // Connectors sit at lagex0 itself, without the half-width that plate_x_beside_member adds,
        // and are raised by the row's Y: Y = 2000 at s = 50 moves them up by 1000.
        draw_frame_adapter(pc, itrunc(f.lagex0 * f.s / 100 - f.P + f.mx()),
                           itrunc(f.yb() - row.num(F::Y) * f.s / 100), f.s, dir, row.trunc(F::XL3),
                           row.trunc(F::W01), row.Bauteil);
    }
    write_both(g, row, 250);
    widen(g, f, row.num(F::X) - f.lagex0);
}

void paint_standard_holder(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    // Unlike the frame plate, this holder counts as a fixing whatever k or Text02 holds.
    ++f.fixing_count;
    int x = 0;
    int y = 0;
    if (f.k == 0) {
        x = f.mx() + nx_of(f, row.trunc(F::X));
        y = itrunc(member_middle(f));
    } else {
        x = plate_x_beside_member(f);
        y = f.yb();
    }
    draw_wall_bracket(*f.pc, x, y, f.s, row.trunc(F::Richtung), row.trunc(F::W02), member_flag(f.k), row.Bauteil);
    // W02 is cut to a whole number for the drawing above, while the extents receive it with its
    // decimals.
    write_both(g, row, row.num(F::W02));
    widen(g, f, row.num(F::X) - f.lagex0);
}

void paint_old_holder(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int dir = whole_field_value(row, F::Richtung, 0);
    const int X = whole_field_value(row, F::X, 0);
    ++f.fixing_count;
    // An unknown Bauteil yields an empty key and skips only the drawing; the holder has already
    // been counted and still writes its extents of 150.
    const QString key = wall_holder_rail_key(row.Bauteil);
    const int nx = nx_of(f, X);
    if (!key.isEmpty())
        draw_wall_bracket_rail(*f.pc, key, f.mx() + nx, itrunc(member_middle(f)), f.s, dir, member_flag(f.k));
    write_both(g, row, 150);
    widen(g, f, row.num(F::X) - f.lagex0);
}

void add_position_record(const EditorRow& row, int dir)
{
    // Without the form there is no list to fill, and the record is dropped while painting goes on.
    if (datenformular)
        datenformular->ListBox1->items().Add(cantilever_position_record(
            row.trunc(F::X1), row.trunc(F::Y1), row.trunc(F::XL1), dir, row.Text02));
}

// Text02 selects the drawing: empty means a plain bracket, TKO10 a console beam for k = 0 with
// view 0 or 1, and everything else is left to frame_bracket_style. When that returns no style
// nothing is drawn, but the extents and palette state are still set.
void paint_cantilever(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const QString& code = row.Text02;
    const bool frame_cantilever = code == QLatin1String("TXAK");
    const int dir = row.trunc(F::Richtung);
    const double L = row.num(F::XL1);
    const int hb = row.trunc(F::XL2);
    const int view = row.trunc(F::W06);
    const int series = row.has(F::W26) ? row.trunc(F::W26) : 0;
    int x = row.trunc(F::X);
    // For k >= 1 the row's X is replaced by lagex0, or by X1 for TXAK. The shift by u happens
    // before nx_of, so it is added unscaled: lagex0 = 1000 and u = 41 give 1041.
    if (f.k >= 1) {
        x = itrunc(f.lagex0);
        if (frame_cantilever)
            x = row.trunc(F::X1);
        if (dir == 0 && !frame_cantilever)
            x = itrunc(x + f.u);
    }
    const int nx = f.mx() + nx_of(f, x);
    const double yb = f.yb();
    // yb keeps the unshifted base because the frame bracket branch below starts again from it with
    // Y1; taking y there would apply Y as well.
    double y = yb;
    if (f.k == 1 || f.k == 2)
        y -= row.num(F::Y) * f.s / 100;
    // For k = 1 or 2 only directions 2 and 3 count as a fixing; for k = 0 every direction does.
    if (f.k == 0 || ((f.k == 1 || f.k == 2) && (dir == 2 || dir == 3)))
        ++f.fixing_count;
    if (f.k >= 0 && f.k <= 2 && code.isEmpty()) {
        // This call takes the length as stored, while draw_console_beam gets it divided by 1000: a
        // length of 750 goes in here as 750 and there as 0.75.
        draw_cantilever_bracket(pc, row.Bauteil, nx, itrunc(y), L, f.s, dir, series);
    } else if (f.k == 0 && code == QLatin1String("TKO10") && (view == 0 || view == 1)) {
        // The beam bracket of 96 mm carries the 100 mm beam.
        draw_console_beam(pc, nx, itrunc(y), f.s, hb == 96 ? 100 : hb, L / 1000, 3, view, 1, QStringLiteral("STF"));
    } else if (const std::optional<int> style = frame_bracket_style(f.k, code)) {
        if (f.k >= 1)
            y = yb - row.num(F::Y1) * f.s / 100;
        // The direction reaches the drawing only for TXAK with k >= 1; otherwise the variant stays
        // 0.
        const int variant = frame_cantilever && f.k >= 1 ? dir : 0;
        draw_console_beam(pc, nx, itrunc(y), f.s, hb, L / 1000, *style, variant, 1,
                          frame_cantilever ? frame_parts::kProfilePrefix : QStringLiteral("STF"));
        // One direction per k leads to a position record, so rows drawn in another direction add
        // no entry to the list.
        if (dir == frame_bracket_record_direction(f.k))
            add_position_record(row, dir);
    }
    write_extents(g, row, cantilever_extents(f.k, L));
    if (f.k >= 1 && dir == 0)
        widen(g, f, L);
    f.palette_state = 2;
}

void paint_strut(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int dir = whole_field_value(row, F::Richtung, 0);
    const double L = field_value(row, F::XL1, 0);
    const int nx = nx_of(f, whole_field_value(row, F::X, 0));
    double y = f.yb();
    // A strut on the far side starts at the rail's far edge.
    if (dir == 2 || dir == 3)
        y -= f.s * f.u / 100;
    draw_strut(*f.pc, f.mx() + nx, itrunc(y), L, f.s, dir);
    // The extents depend on k as well as on the direction, unlike those of the threaded rod.
    write_extents(g, row, strut_extents(f.k, dir, L));
    widen(g, f, row.num(F::X) - f.lagex0);
}

void paint_threaded_rod(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int dir = whole_field_value(row, F::Richtung, 0);
    const double L = field_value(row, F::XL1, 0);
    const int nx = nx_of(f, whole_field_value(row, F::X, 0));
    double y = f.yb();
    // A rod rising from the member starts at the rail's top edge.
    if (dir == 0)
        y -= f.s * f.u / 100;
    draw_threaded_rod(*f.pc, row.Bauteil, f.mx() + nx, itrunc(y), L, f.s, dir);
    write_extents(g, row, threaded_rod_extents(dir, L));
    // Direction 1 alone changes the palette state; other rods leave the value set by an earlier
    // row.
    if (row.num(F::Richtung) == 1)
        f.palette_state = 4;
    widen(g, f, row.num(F::X) - f.lagex0);
}

void paint_support_console(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int c = whole_field_value(row, F::Richtung, 20);
    const double L = field_value(row, F::XL1, 0);
    const int nx = nx_of(f, whole_field_value(row, F::X, 0));
    double y = f.yb();
    // These codes end in 2 or 3 and start one scaled u higher: s = 50 and u = 40 lift the console
    // by 20. Whether the code begins with 1 or 2 makes no difference to this shift.
    if (c == 12 || c == 13 || c == 22 || c == 23)
        y -= f.s * f.u / 100;
    draw_support_console(*f.pc, f.mx() + nx, itrunc(y), L, f.s, c, 0);
    write_extents(g, row, support_console_extents(c, L));
    widen(g, f, row.num(F::X) - f.lagex0);
}

}  // namespace

// At most one painter runs per row, chosen by an exact, case-sensitive match of LK. A row of
// another kind falls through and leaves the frame untouched, so a new kind needs its own branch
// here.
void TGraph01::paint_brackets(PaintFrame& f, const EditorRow& row)
{
    const QString& lk = row.LK;
    if (lk == QLatin1String("ST"))
        paint_strut(this, f, row);
    else if (lk == QLatin1String("GW"))
        paint_threaded_rod(this, f, row);
    else if (lk == QLatin1String("SK"))
        paint_support_console(this, f, row);
    else if (lk == QLatin1String("WK"))
        paint_angle_bracket(this, f, row);
    else if (lk == QLatin1String("TXWBD"))
        paint_frame_plate(this, f, row);
    else if (lk == QLatin1String("WBD41"))
        paint_standard_holder(this, f, row);
    else if (lk == QLatin1String("WBD"))
        paint_old_holder(this, f, row);
    else if (lk == QLatin1String("AK"))
        paint_cantilever(this, f, row);
}
