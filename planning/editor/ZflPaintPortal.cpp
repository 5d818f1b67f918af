// Painting of the members of frame-system portals.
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
#include "FrameParts.h"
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

// A member of a frame-system portal: a post with its ceiling or floor
// connector, or a level beam with the connectors at both its ends. While
// automatic recalculation is on, the member check runs for each member.
void TGraph01::paint_portal_member(PaintFrame& f, const EditorRow& row)
{
    // This list is the guard for everything below: the level code treats whatever is neither TP_E1
    // nor TP_E2 as TP_E3, so other kinds have to be turned away first.
    static const QStringList kinds = {"TP_V1", "TP_V2", "TP_E1", "TP_E2", "TP_E3"};
    const QString& lk = row.LK;
    if (!kinds.contains(lk))
        return;
    PartContext& pc = *f.pc;
    const int L = row.trunc(F::XL1);
    const FrameMemberEnds ends = frame_member_ends(row.trunc(F::X), L, f.s, f.P, f.w);
    const int x = ends.x;
    const double yb = f.G + f.d;
    TEdit* flag = speicher_Trastel ? speicher_Trastel->EditDEFB : nullptr;
    // Direction 0 writes FB; direction 1 or a missing direction writes DE. Any other direction
    // leaves the text alone, and floor is then decided by what the field already held. Without the
    // form, floor is false.
    const bool has_dir = row.has(F::Richtung);
    if (flag && has_dir && row.num(F::Richtung) == 0)
        flag->setText(QStringLiteral("FB"));
    else if (flag && (!has_dir || row.num(F::Richtung) == 1))
        flag->setText(QStringLiteral("DE"));
    const bool floor = flag && flag->text() == QLatin1String("FB");
    const bool checking = ZelPlan && down(ZelPlan->SpeedButton28);
    if (lk == QLatin1String("TP_V1") || lk == QLatin1String("TP_V2")) {
        const PostKeys k = frame_post_keys(lk, row.Bauteil, floor);
        // An empty profile key suppresses the connector too, since a connector is not drawn
        // without its post. The member check below does not depend on this.
        if (!k.profile.isEmpty()) {
            draw_frame_profile(pc, k.profile, x, itrunc(yb), 0, f.s, L, k.profile_code);
            draw_frame_wall_connector(pc, k.connector, x, itrunc(yb), 0, f.s, L, k.connector_code);
        }
        if (checking)
            run_frame_member_check(lk, x, itrunc(yb), f.s, L);
        // Posts must leave here, or they would be painted a second time as a TP_E3 beam.
        return;
    }
    const bool level1 = lk == QLatin1String("TP_E1");
    const bool level2 = lk == QLatin1String("TP_E2");
    // Each level has its own field and its own radio group: W15 with RadioGroup4, W14 with
    // RadioGroup3, W13 with RadioGroup2. Both choices have to follow the same level.
    const int level = level1 ? row.trunc(F::W15) : level2 ? row.trunc(F::W14) : row.trunc(F::W13);
    TRadioGroup* choice = !PU_TX_DE_FB ? nullptr
                          : level1     ? PU_TX_DE_FB->RadioGroup4
                          : level2     ? PU_TX_DE_FB->RadioGroup3
                                       : PU_TX_DE_FB->RadioGroup2;
    const int V = frame_level_axis(level, row.trunc(F::W01), floor);
    // The axis is scaled and then added to the base line, so a negative V lies above it: V =
    // -2500, s = 20 and yb = 600 give y = 100.
    const int y = itrunc(V * f.s / 100 + yb);
    const int xr = ends.xr;
    const QString profile = frame_profile_key(row.Bauteil);
    if (!profile.isEmpty()) {
        draw_frame_profile(pc, profile, x, y, 0, f.s, L, 0);
        const int series = Statik1->RadioGroup6->itemIndex();
        // A missing form counts as choice 0. The connector therefore depends on the Bauteil, the
        // series and the choice made for this level.
        const QString end = frame_end_connector(row.Bauteil, series, choice ? choice->itemIndex() : 0);
        // This profile is tested before the empty key, so its angle pair is requested even when no
        // end connector was found. One call covers both ends; other profiles need one adapter per
        // end, told apart by the last argument, 0 at x and 1 at xr.
        if (profile == frame_parts::kProfile100160) {
            // The angle pair is drawn for the editor canvas; the paint's own
            // target stays, so a report picture keeps the rest of the
            // construction.
            draw_frame_beam_angle_pair(pc, end, x, xr, y, f.s);
        } else if (!end.isEmpty()) {
            draw_frame_end_adapter(pc, end, x, y, 0, f.s, 125, 0);
            draw_frame_end_adapter(pc, end, xr, y, 0, f.s, 125, 1);
        }
    }
    // The check gets the beam's own y, where a post passes the base line, and it runs even if no
    // profile was drawn.
    if (checking)
        run_frame_member_check(lk, x, y, f.s, L);
}
