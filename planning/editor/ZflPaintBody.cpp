// Painting of the building body, support elements, ducts and pipes.
#include "Zfl01.h"

#include "ADODB.h"
#include "BodyBlocks.h"
#include "Auto_belastungu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "EditorAccess.h"
#include "EditorGeometry.h"
#include "ElementPaletteUpdate.h"
#include "EditorRow.h"
#include "ExtCtrls.h"
#include "FWD_XXX.h"
#include "FireCaption.h"
#include "PortalMembers.h"
#include "Pu_tx_de_fbu.h"
#include "Speicher_trastelu.h"
#include "FoundationRoutines.h"
#include "HeightScale.h"
#include "LoadChecks.h"
#include "Grids.h"
#include "MemberPass.h"
#include "PaintControls.h"
#include "BracketBlocks.h"
#include "PaintBlocks.h"
#include "PaintFrame.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Zelpl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "Berechnung_deu.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <set>

using F = ElementField;
using namespace editor_paint;

namespace {
BodyMap body_map(const PaintFrame& f)
{
    BodyMap m;
    m.s = f.s;
    m.P = f.P;
    m.G = f.G;
    m.d = f.d;
    m.k = f.k;
    m.u = f.u;
    return m;
}

// The number in an edit of the environment form, by the standard
// conversion: the painting writes only numbers there.
double number_in(TEdit* e)
{
    return e ? StrToFloat(e->text()) : 0;
}

void enable(TControl* c, bool on)
{
    if (c)
        c->setEnabled(on);
}

void paint_support_element(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    const int q = row.trunc(F::Richtung);
    const double pipe_diameter = q == 10 ? parse_number(Statik1->Panel421->caption().trimmed()) : 0;
    const SupportElementPlace p =
        support_element_place(body_map(f), q, row.num(F::X), row.num(F::Y), row.num(F::XL1), f.lagex0, pipe_diameter);
    const int nx = nx_of(f, p.xi);
    if (f.k == 0 || f.k == 1 || f.k == 2)
        draw_support_element(*f.pc, f.mx() + nx, itrunc(p.y), p.length, f.s, q, row.Bauteil);
    if (f.k >= 1)
        ++f.fixing_count;
    if (q == 2)
        write_extent(g, row, F::W30, 1.25 * p.length);
    else if (q == 0)
        write_extent(g, row, F::W34, 1.25 * p.length);
    if (row.num(F::Richtung) == 3)
        f.palette_state = 3;
    widen_reach(f, row.num(F::X) - f.lagex0);
    if (f.k == 0)
        ++f.support_elements;
}

// A wall, floor or ceiling makes the workbench's dependent buttons usable.
void enable_body_buttons(const QString& b)
{
    const bool edition = ZelPlan && down(ZelPlan->SB_4S);
    if (b == QLatin1String("Wand links")) {
        if (edition && Statik1->wand_r)
            Statik1->wand_r->setVisible(true);
    } else if (b == QLatin1String("Fussboden")) {
        enable(Statik1->SpeedButton32, true);
        enable(Statik1->SpeedButton27, true);
    } else if (b == QLatin1String("Decke") && edition) {
        const bool ceiling_kind = konstruktionsauswahl && down(konstruktionsauswahl->SP_DE_AN);
        enable(Statik1->SpeedButton26, !ceiling_kind);
        enable(Statik1->SpeedButton27, !ceiling_kind);
    }
}

void paint_body(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const QString& b = row.Bauteil;
    const double h0 = datenformular ? number_in(datenformular->lage0) : 0;
    const double pw = row.num(F::W03) * f.s / 100;
    const double ph = row.num(F::W02) * f.s / 100;
    const int nx = nx_of(f, row.trunc(F::X));
    const double y = body_reference_y(body_map(f), body_level_is_depth(b), row.num(F::W04), h0);
    enable_body_buttons(b);
    const double right = datenformular ? number_in(datenformular->Edit2) : 0;
    const double left = datenformular ? number_in(datenformular->Edit1) : 0;
    const double c = f.s * slab_length(g->PaintBox1->width(), f.s, right, left, f.member_length) / 100;
    const int x = f.mx() + nx;
    if (b == QLatin1String("Wand links"))
        draw_left_wall(pc, x, itrunc(y), f.s);
    else if (b == QLatin1String("Wand rechts"))
        draw_right_wall(pc, x, itrunc(y), f.s);
    else if (b == QLatin1String("Decke"))
        draw_ceiling(pc, x, itrunc(y), itrunc(c), f.s);
    else if (b == QLatin1String("Fussboden"))
        draw_floor(pc, x, itrunc(y), itrunc(c), f.s);
    else if (b == QLatin1String("Sockel-F"))
        draw_plinth(pc, x, itrunc(y), itrunc(pw), itrunc(ph), 1.0);
    else if (b == QLatin1String("Sockel-D"))
        draw_plinth(pc, x, itrunc(y), itrunc(pw), itrunc(-ph), 1.0);
    else if (b == QLatin1String("Sockel-T"))
        draw_concrete_beam(pc, x, itrunc(y), itrunc(pw), itrunc(ph), 1.0);
}

// A duct row that holds no insulation density at all (an older file) gets
// 100 kg/m^3, written at once whatever the write-back switch says. A stored
// 0 is a duct without insulation and stays: turned into 100, the next
// "Änderung" of the duct would store a heavier load than the user gave.
void default_duct_density(const EditorRow& row)
{
    if (row.has(F::W10))
        return;
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !ohne->Active() || ohne->Eof())
        return;
    ohne->Edit();
    ohne->FieldByName(QStringLiteral("W10")).setAsFloat(100);
    ohne->Post();
}

void paint_duct(TGraph01* g, PaintFrame& f, const EditorRow& row)
{
    auto v = [&](F field) { return positive_or_zero(row.num(field)); };
    default_duct_density(row);
    const int xi = row.num(F::X) > 0 ? row.rounded(F::X) : 0;
    const int nx = nx_of(f, xi);
    const int dir = int(v(F::Richtung));
    const double y = duct_y(body_map(f), dir);
    const double w05 = duct_distance(dir, v(F::W04), v(F::W05));
    draw_rectangular_duct(*f.pc, f.mx() + nx, itrunc(y), dir, v(F::XL1), v(F::XL2), v(F::XL3), v(F::W03), v(F::W04),
                          w05, v(F::W08), v(F::W11), f.s, row.Text02, row.Text01, v(F::W01));
    const double extent = duct_extent(dir, v(F::XL2), w05, v(F::W03), v(F::W04));
    if (dir == 0)
        write_extent(g, row, F::W30, extent);
    else if (dir == 1)
        write_extent(g, row, F::W34, extent);
}
}  // namespace

void TGraph01::paint_building(PaintFrame& f, const EditorRow& row)
{
    const QString& lk = row.LK;
    if (lk == QLatin1String("SMD"))
        paint_support_element(this, f, row);
    else if (lk == QLatin1String("WD"))
        paint_body(this, f, row);
    else if (lk == QLatin1String("LKA"))
        paint_duct(this, f, row);
}

namespace {
// Window values the fastening point of a pipe in a frame portal needs; read
// only for those kinds, as integer texts.
void read_portal_levels(PipePlaceInput& in)
{
    if (!in.portal_ceiling && !in.portal_floor)
        return;
    in.ce = datenformular ? StrToInt(datenformular->Edit3->text()) : 0;
    if (in.portal_ceiling && in.r == 1) {
        in.e1 = berechnung_DE ? StrToInt(berechnung_DE->TR_E1->text()) : 0;
        const int k3 = int(std::trunc(in.Kraft3));
        if ((k3 == 0 || k3 == 1) && PU_TX_DE_FB)
            in.eb1 = StrToInt(PU_TX_DE_FB->Edit_EB1->text());
    }
}
}  // namespace

void TGraph01::paint_pipes(PaintFrame& f, const EditorRow& row)
{
    if (row.LK != QLatin1String("RR"))
        return;
    PartContext& pc = *f.pc;
    const double D = row.num(F::XL1);
    PipePlaceInput in;
    in.X = row.num(F::X);
    in.X1 = row.num(F::X1);
    in.Y1 = row.num(F::Y1);
    in.Kraft3 = row.num(F::Kraft3);
    in.Y = row.num(F::Y);
    in.r = row.trunc(F::Richtung);
    in.W15 = row.num(F::W15);
    in.W16 = row.num(F::W16);
    in.W17 = row.num(F::W17);
    in.W18 = row.num(F::W18);
    in.W20 = row.num(F::W20);
    in.lagex0 = f.lagex0;
    in.member_height_default = f.member_height_default;
    in.portal_ceiling = f.portal_ceiling;
    in.portal_floor = f.portal_floor;
    read_portal_levels(in);
    const PipePlace p = pipe_place(body_map(f), in);
    const int r = in.r;
    const int nx = p.nx;
    const double y = p.y;
    f.last_nx = nx;
    const double ins = pipe_insulation(D, row.num(F::W27), row.num(F::W13));
    draw_pipe(pc, f.mx() + nx, itrunc(y), D, row.num(F::XL2), ins, row.trunc(F::W01), row.trunc(F::W07),
              row.trunc(F::W03), r, f.s, pc.env.marked ? psMarkedFill : psNormal, row.XYPos, row.num(F::Kraft1),
              row.Text01);
    draw_pipe_labels(f, row, nx, y);
    const double a = row.num(F::W07);
    if (r == 0) {
        write_extents(this, row, {D + a, D + a + 300});
    } else if (r == 1) {
        write_extents(this, row, {D + a + 300, D + a});
    }
    widen_reach(f, row.num(F::X) + D - f.lagex0);
    if (f.k > 0 && speicher && force_size_code(row.trunc(F::W15)) == 9999) {
        const QStringList list = speicher->LB_LN_ZN->items().list();
        if (!list.isEmpty())
            assign_attachment(f, row, parse_attachment_lines(list), row.ZN, row.trunc(F::X1), row.trunc(F::Y1));
    }
}

// The default labels of a pipe: load and designation beside the pipe,
// vertical for pipes above or below their fastening, horizontal for pipes
// beside it. They go on the device itself with a canvas state of their own,
// so nothing of it outlives the row.
void TGraph01::draw_pipe_labels(const PaintFrame& f, const EditorRow& row, int nx, double y)
{
    const bool report = f.pc->env.draw_target == dtReport && zwspeicher;
    TCanvas* c = report ? zwspeicher->Image1->Canvas() : PaintBox1->Canvas();
    TFont saved_font;
    saved_font.Assign(c->Font());
    TBrush saved_brush;
    saved_brush.Assign(c->Brush());
    const int r = row.trunc(F::Richtung);
    const double D = row.num(F::XL1);
    const double a = row.num(F::W07);
    const int w = f.w;
    const QString place = row.XYPos;
    // The label canvas starts in the font the vertical labels are drawn in,
    // so their widths place them to end where they should.
    c->Font().setName(QStringLiteral("Arial"));
    c->Font().setHeight(16 * w);
    c->Font().setOrientation(0);
    c->Font().setStyle(0);
    const double load = row.num(F::Kraft1) < 0.01 ? 0.01 : row.num(F::Kraft1);
    const QString t1 = QLatin1Char(' ') + FormatFloat(QStringLiteral("0.00"), load) + QStringLiteral(" kN ");
    const QString t2 = QLatin1Char(' ') + row.Text01 + QLatin1Char(' ');
    const int tw1 = c->TextWidth(t1);
    const int tw2 = c->TextWidth(t2);
    if (r == 2 || r == 3) {
        c->Brush().setColor(clBtnFace);
        c->Brush().setStyle(bsClear);
        if (f.force_labels && (place.isEmpty() || place == QLatin1String("0;0;0;"))) {
            const int g = r == 2 ? 1 : -1;
            const double b = (D / 2 + a) * g * f.s / 100;
            c->TextOut(itrunc(nx - b - g * tw1), itrunc(y + 6), t1);
            c->TextOut(itrunc(nx - b - g * tw2), itrunc(y - 6), t2);
        }
    } else if ((r == 0 || r == 1) && (place.isEmpty() || place == QLatin1String("1;0;0;"))) {
        c->Brush().setColor(clBtnFace);
        c->Brush().setStyle(bsClear);
        c->Font().setName(QStringLiteral("Arial"));
        c->Font().setHeight(16 * w);
        c->Font().setOrientation(900);
        if (f.force_labels) {
            const double b = (D / 2 + a + 100) * f.s / 100;
            const bool below = r == 1 || (konstruktionsauswahl && down(konstruktionsauswahl->SP_RS_DE));
            if (below) {
                c->TextOut(nx + 16 * w, itrunc(b + y + tw1), t1);
                c->TextOut(nx + 4 * w, itrunc(b + y + tw2), t2);
            } else {
                c->TextOut(nx + 16 * w, itrunc(y - b), t1);
                c->TextOut(nx + 4 * w, itrunc(y - b), t2);
            }
        }
        c->Font().setName(QStringLiteral("Arial"));
        c->Font().setHeight(14 * w);
        c->Font().setOrientation(0);
    }
    c->Font().Assign(saved_font);
    c->Brush().Assign(saved_brush);
}
