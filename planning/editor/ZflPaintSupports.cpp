// Painting of supports, joints, bearings and small fixings.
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

void TGraph01::paint_supports(PaintFrame& f, const EditorRow& row)
{
    PartContext& pc = *f.pc;
    const QString& lk = row.LK;
    const int y0 = f.yb();
    const int Q = row.trunc(F::Richtung);
    if (lk == QLatin1String("UG")) {
        const double a = row.num(F::W03) > 0 ? row.num(F::W03) : 100;
        const double b = row.num(F::XL1) > 0 ? row.num(F::XL1) : 150;
        const int nx = nx_of(f, row.rounded(F::X));
        double y = y0;
        if ((Q == 2 || Q == 3 || Q == 12 || Q == 13) && f.k == 0)
            y -= f.s * f.u / 100;
        if ((Q == 0 || Q == 1) && f.k == 1)
            y -= std::max(0.0, f.ceiling_y) * f.s / 100;
        draw_universal_joint(pc, f.mx() + nx, itrunc(y), a, b, row.Bauteil, row.num(F::W08), f.s, Q, 0);
        const double e = b > a ? 1.5 * std::sqrt(b * b - a * a) : 0;
        if (Q == 0 || Q == 1)
            write_extent(this, row, F::W30, e);
        else if (Q == 2 || Q == 3)
            write_extent(this, row, F::W34, e);
        widen_reach(f, row.num(F::X) - f.lagex0);
    } else if (lk == QLatin1String("FF")) {
        int nx = nx_of(f, row.rounded(F::X));
        double y = y0;
        if (f.k >= 1) {
            if (Q == 10) {
                int c = std::max(0, int(f.ceiling_y));
                if (c == 0)
                    c = row.trunc(F::Y);
                y -= (c * f.s) / 100;
            }
            nx = nx_of(f, int(f.lagex0));
        }
        draw_fixed_end(pc, f.mx() + nx, itrunc(y), f.s, Q);
        ++f.fixing_count;
        widen_reach(f, row.num(F::X) - f.lagex0);
    } else if (lk == QLatin1String("LL") || lk == QLatin1String("FL")) {
        int nx = nx_of(f, row.rounded(F::X));
        double y = y0;
        if (Q == 1 && f.k == 0)
            y -= f.s * f.u / 100;
        if (f.k >= 1) {
            y -= row.num(F::Y) * f.s / 100;
            if (Q == 1)
                nx = itrunc(nx + f.s * f.u / 100);
        }
        const double o = row.num(F::W05);
        if (Q == 0)
            y += f.s * o / 100;
        else if (Q == 1)
            y -= f.s * o / 100;
        if (lk == QLatin1String("LL")) {
            draw_floating_bearing(pc, f.mx() + nx, itrunc(y), f.s, Q, row.Text01);
        } else {
            draw_fixed_bearing(pc, f.mx() + nx, itrunc(y), f.s, Q, row.Text01);
            ++f.fixing_count;
        }
        widen_reach(f, row.num(F::X) - f.lagex0);
    } else if (lk == QLatin1String("BA") || lk == QLatin1String("PrHa")) {
        const int nx = nx_of(f, row.rounded(F::X));
        const double e = f.s * f.u / 100;
        if (lk == QLatin1String("BA"))
            draw_anchor_bolt(pc, f.mx() + nx, y0, f.s, Q, e);
        else
            draw_profile_holder(pc, f.mx() + nx, y0, f.s, Q, e);
        ++f.fixing_count;
    } else if (lk == QLatin1String("MWS")) {
        const int nx = nx_of(f, row.rounded(F::X));
        double y = y0;
        if ((Q == 2 || Q == 3) && f.k == 0)
            y -= f.s * f.u / 100;
        draw_mounting_angle(pc, f.mx() + nx, itrunc(y), f.s, Q, row.Bauteil);
        ++f.fixing_count;
    }
}
