// Painting of the brackets, holders, struts, consoles and rods that fix the
// construction to the building.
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

void TGraph01::paint_brackets(PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const QString& lk = row.LK;
    const int yb = f.yb();
    const double member_middle = f.G + f.d - f.s * f.u / 200;
    if (lk == QLatin1String("WK")) {
        const int dir = row.trunc(F::Richtung);
        int x = nx_of(f, row.trunc(F::X));
        if (f.k >= 1) {
            x = itrunc(f.lagex0 * f.s / 100 - f.P);
            if ((f.k == 1 && (dir == 2 || dir == 3)) || (f.k == 2 && (dir == 0 || dir == 1)))
                x = itrunc(f.s * f.u / 100 + x);
            f.last_nx = x;
        }
        double y = yb;
        if (f.k == 0 && (dir == 2 || dir == 3))
            y -= f.s * f.u / 100;
        if (f.k >= 1)
            y -= row.num(F::Y) * f.s / 100;
        if (f.k == 0)
            ++f.fixing_count;
        f.palette_state = 5;
        const AngleBracketSize size = angle_bracket_size(row.Bauteil);
        if (!size.key.isEmpty()) {
            draw_angle_bracket(pc, size.key, f.mx() + x, itrunc(y), f.s, dir, row.trunc(F::W35),
                               pc.env.marked ? psMarkedFill : psNormal);
            write_extent(this, row, F::W30, size.extent);
            write_extent(this, row, F::W34, size.extent);
        }
        widen_reach(f, row.num(F::X) - f.lagex0);
    } else if (lk == QLatin1String("WBD")) {
        ++f.fixing_count;
        int x = f.mx() + nx_of(f, row.trunc(F::X));
        int y = itrunc(member_middle);
        if (f.k >= 1) {
            x = itrunc(f.lagex0 * f.s / 100 + itrunc(f.s * f.u / 200) - f.P + f.mx());
            y = yb;
        }
        draw_wall_bracket(pc, x, y, f.s, row.trunc(F::Richtung), row.trunc(F::W02), 1, row.Bauteil);
        write_extent(this, row, F::W30, row.num(F::W02));
        write_extent(this, row, F::W34, row.num(F::W02));
    } else if (lk == QLatin1String("AK")) {
        const int dir = row.trunc(F::Richtung);
        int x = row.trunc(F::X);
        if (f.k >= 1) {
            x = int(f.lagex0);
            if (row.Text02 == QLatin1String("TXAK"))
                x = row.trunc(F::X1);
            if (dir == 0 && row.Text02 != QLatin1String("TXAK"))
                x = itrunc(x + f.u);
        }
        const int nx = nx_of(f, x);
        double y = yb;
        if (f.k >= 1)
            y -= row.num(F::Y) * f.s / 100;
        if (f.k == 0 || dir == 2 || dir == 3)
            ++f.fixing_count;
        f.palette_state = 2;
        const int series = row.has(F::W26) ? row.trunc(F::W26) : 0;
        if (row.Text02.isEmpty())
            draw_cantilever_bracket(pc, row.Bauteil, f.mx() + nx, itrunc(y), row.num(F::XL1), f.s, dir, series);
        else if (row.Text02 == QLatin1String("TKO10")) {
            int hb = row.trunc(F::XL2);
            if (hb == 96)
                hb = 100;
            draw_console_beam(pc, f.mx() + nx, itrunc(y), f.s, hb, row.num(F::XL1) / 1000, 3, row.trunc(F::W06), 1,
                              QStringLiteral("STF"));
        }
    } else if (lk == QLatin1String("ST")) {
        const int dir = row.trunc(F::Richtung);
        const int nx = nx_of(f, row.trunc(F::X));
        double y = yb;
        if (dir == 2 || dir == 3)
            y = yb - f.s * f.u / 100;
        draw_strut(pc, f.mx() + nx, itrunc(y), row.num(F::XL1), f.s, dir);
        widen_reach(f, row.num(F::X) - f.lagex0);
    } else if (lk == QLatin1String("GW")) {
        const int dir = row.trunc(F::Richtung);
        const int nx = nx_of(f, row.trunc(F::X));
        double y = yb;
        if (dir == 0)
            y = yb - f.s * f.u / 100;
        draw_threaded_rod(pc, row.Bauteil, f.mx() + nx, itrunc(y), row.num(F::XL1), f.s, dir);
        if (row.num(F::Richtung) == 1)
            f.palette_state = 4;
        widen_reach(f, row.num(F::X) - f.lagex0);
    } else if (lk == QLatin1String("SK")) {
        int c = row.num(F::Richtung) > 0 ? row.trunc(F::Richtung) : 20;
        const int nx = nx_of(f, row.trunc(F::X));
        double y = yb;
        if (c == 12 || c == 13 || c == 22 || c == 23)
            y = yb - f.s * f.u / 100;
        draw_support_console(pc, f.mx() + nx, itrunc(y), row.num(F::XL1), f.s, c, 0);
        widen_reach(f, row.num(F::X) - f.lagex0);
    }
}
