// Painting of the building body, support elements, ducts and pipes.
#include "Zfl01.h"

#include "ADODB.h"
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
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <set>

using F = ElementField;
using namespace editor_paint;

void TGraph01::paint_building(PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const QString& lk = row.LK;
    if (lk == QLatin1String("SMD")) {
        const int q = row.trunc(F::Richtung);
        const int xi = f.k >= 1 ? int(f.lagex0) : row.trunc(F::X);
        const int nx = nx_of(f, xi);
        double y = f.G;
        if (q == 0 && f.k == 0)
            y = f.G - f.s * f.u / 100;
        y += f.d;
        if ((q == 0 && f.k == 1) || (q == 2 && f.k == 2))
            y -= row.num(F::Y) * f.s / 100;
        const double len = std::max(100.0, row.num(F::XL1));
        draw_support_element(pc, f.mx() + nx, itrunc(y), len, f.s, q, row.Bauteil);
        if (f.k >= 1)
            ++f.fixing_count;
        else
            ++f.support_elements;
        if (q == 2)
            write_extent(this, row, F::W30, 1.25 * len);
        else if (q == 0)
            write_extent(this, row, F::W34, 1.25 * len);
        if (row.num(F::Richtung) == 3)
            f.palette_state = 3;
        widen_reach(f, row.num(F::X) - f.lagex0);
    } else if (lk == QLatin1String("WD")) {
        const double v = row.num(F::W04);
        const QString& b = row.Bauteil;
        const int nx = nx_of(f, row.trunc(F::X));
        const bool depth = b == QLatin1String("Wand links") || b == QLatin1String("Wand rechts") ||
                           b == QLatin1String("Fussboden") || b == QLatin1String("Sockel-F");
        const double y = depth ? f.G + f.d + f.s * v / 100 + f.s * f.lage0 / 100
                               : f.G + f.d - f.s * v / 100 + f.s * f.lage0 / 100;
        const int cm = f.canvas_width * 100 / f.s;
        double lc = cm;
        if (env_right_wall_x > 0)
            lc = env_right_wall_x;
        lc -= std::max(0.0, env_left_wall_x);
        if (f.member_length > lc)
            lc = f.member_length;
        const double c = f.s * lc / 100;
        const double pw = row.num(F::W03) * f.s / 100;
        const double ph = row.num(F::W02) * f.s / 100;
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
    } else if (lk == QLatin1String("LKA")) {
        const int nx = nx_of(f, row.rounded(F::X));
        const int dir = row.trunc(F::Richtung);
        double y = f.yb();
        if (dir == 1)
            y -= f.s * f.u / 100;
        const double w05 = dir == 0 && row.num(F::W04) > row.num(F::W05) ? row.num(F::W04) : row.num(F::W05);
        draw_rectangular_duct(pc, f.mx() + nx, itrunc(y), dir, row.num(F::XL1), row.num(F::XL2), row.num(F::XL3),
                              row.num(F::W03), row.num(F::W04), w05, row.num(F::W08), row.num(F::W11), f.s,
                              row.Text02, row.Text01, row.num(F::W01));
        const double extent = 1.25 * row.num(F::XL2) + w05 + 2 * row.num(F::W03) + 2 * row.num(F::W04);
        if (dir == 0)
            write_extent(this, row, F::W30, extent);
        else if (dir == 1)
            write_extent(this, row, F::W34, extent + 150);
    }
}

void TGraph01::paint_pipes(PaintFrame& f, const EditorRow& row)
{
    if (row.LK != QLatin1String("RR"))
        return;
    PartContext& pc = *f.pc;
    const double D = row.num(F::XL1);
    const int r = row.trunc(F::Richtung);
    int xm = row.num(F::X) > 0 ? row.rounded(F::X) : 0;
    if (f.k > 0 && (r == 2 || r == 3))
        xm = int(f.lagex0);
    int nx = nx_of(f, xm);
    double ins = row.num(F::W27);
    if (row.num(F::W27) == 0 && row.num(F::W13) != 0) {
        ins = std::min(D, 100.0) * row.num(F::W13) / 100;
        if (row.num(F::W13) < 0)
            ins = -row.num(F::W13);
    }
    double y = f.yb();
    if (r == 0 && f.k == 0)
        y -= f.s * f.u / 100;
    if (f.member_height_default > 0 && r == 1 && f.k == 0)
        y += f.s * 20 / 100;
    if (f.k > 0 && r < 2) {
        y -= row.num(F::Y) * f.s / 100;
        nx = itrunc(row.num(F::W17) * f.s / 100 + f.lagex0 * f.s / 100 - f.P);
    }
    if (f.k > 0 && (r == 2 || r == 3)) {
        y -= row.num(F::Y) * f.s / 100;
        if (r == 3)
            nx = itrunc(f.s * f.u / 100 + nx);
    }
    f.last_nx = nx;
    draw_pipe(pc, f.mx() + nx, itrunc(y), D, row.num(F::XL2), ins, row.trunc(F::W01), row.trunc(F::W07),
              row.trunc(F::W03), r, f.s, pc.env.marked ? psMarkedFill : psNormal, row.XYPos, row.num(F::Kraft1),
              row.Text01);
    const double a = row.num(F::W07);
    if (r == 0) {
        write_extent(this, row, F::W30, D + a);
        write_extent(this, row, F::W34, D + a + 300);
    } else if (r == 1) {
        write_extent(this, row, F::W30, D + a + 300);
        write_extent(this, row, F::W34, D + a);
    }
    draw_pipe_labels(f, row, nx, y);
    widen_reach(f, row.num(F::X) + D - f.lagex0);
    if (f.k > 0 && speicher && force_size_code(row.trunc(F::W15)) == 9999) {
        const QStringList list = speicher->LB_LN_ZN->items().list();
        if (!list.isEmpty())
            assign_attachment(f, row, parse_attachment_lines(list), row.ZN, row.trunc(F::X1), row.trunc(F::Y1));
    }
}

// The default labels of a pipe: load and designation beside the pipe,
// vertical for pipes above or below their fastening, horizontal for pipes
// beside it.
void TGraph01::draw_pipe_labels(const PaintFrame& f, const EditorRow& row, int nx, double y)
{
    TCanvas* c = f.draw_target == dtReport && zwspeicher ? zwspeicher->Image1->Canvas() : PaintBox1->Canvas();
    const int r = row.trunc(F::Richtung);
    const double D = row.num(F::XL1);
    const double a = row.num(F::W07);
    const int w = f.w;
    const QString place = row.XYPos;
    const double load = std::max(row.num(F::Kraft1), 0.01);
    const QString t1 = QLatin1Char(' ') + FormatFloat(QStringLiteral("0.00"), load) + QStringLiteral(" kN ");
    const QString t2 = QLatin1Char(' ') + row.Text01 + QLatin1Char(' ');
    c->Brush().setColor(clBtnFace);
    c->Brush().setStyle(bsClear);
    if (r == 2 || r == 3) {
        if (!f.force_labels || !(place.isEmpty() || place == QLatin1String("0;0;0;")))
            return;
        const int g = r == 2 ? 1 : -1;
        const double b = (D / 2 + a) * g * f.s / 100;
        c->TextOut(itrunc(nx - b - g * c->TextWidth(t1)), itrunc(y + 6), t1);
        c->TextOut(itrunc(nx - b - g * c->TextWidth(t2)), itrunc(y - 6), t2);
        return;
    }
    if (!(place.isEmpty() || place == QLatin1String("1;0;0;")))
        return;
    c->Font().setName(QStringLiteral("Arial"));
    c->Font().setHeight(16 * w);
    c->Font().setOrientation(900);
    if (f.force_labels) {
        const double b = (D / 2 + a + 100) * f.s / 100;
        const bool below = r == 1 || (konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down());
        if (below) {
            c->TextOut(nx + 16 * w, itrunc(b + y + c->TextWidth(t1)), t1);
            c->TextOut(nx + 4 * w, itrunc(b + y + c->TextWidth(t2)), t2);
        } else {
            c->TextOut(nx + 16 * w, itrunc(y - b), t1);
            c->TextOut(nx + 4 * w, itrunc(y - b), t2);
        }
    }
    c->Font().setName(QStringLiteral("Arial"));
    c->Font().setHeight(14 * w);
    c->Font().setOrientation(0);
}
