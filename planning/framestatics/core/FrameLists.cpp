/*
 * Reads the element rows in one pass and stores what it recognises both as text lines with fixed
 * number patterns and as plain numbers for the calculation. build_frame_lists gathers both in one
 * FrameLists; portal_from_lists then turns the numbers into the portal the statics work on, so the
 * lists have to be complete before it runs. Loads are moved 500 mm to the left on the way in,
 * which puts post V1 at x = 0, and loads_off_levels repeats that shift so that both judge the same
 * place. Rows with an unknown key are passed over without a message.
 */
#include "FrameLists.h"

#include "SysUtils.h"

#include <algorithm>
#include <cmath>

namespace framestatics {

namespace {

QString frame_ff(const char* pattern, double v)
{
    return FormatFloat(QLatin1String(pattern), v);
}

// Cuts towards zero: 1499.9 becomes 1499 and -0.5 becomes 0. Printed positions and kept integers
// both go through here, so they agree to the millimetre.
double frame_trunc(double v)
{
    return std::trunc(v);
}

// The last field is closed as well: "a" and "b" give "a;b;", and an empty list gives an empty
// string.
QString fields(const QStringList& f)
{
    QString s;
    for (const QString& x : f)
        s += x + QLatin1Char(';');
    return s;
}

bool is_member(const QString& lk)
{
    return lk == QLatin1String("TP_V1") || lk == QLatin1String("TP_V2") || lk == QLatin1String("TP_E1")
        || lk == QLatin1String("TP_E2") || lk == QLatin1String("TP_E3");
}

// Zero-based index into H, d, e and level_set. Posts and loads give -1, so the result has to be
// tested before it is used as an index.
int level_index(const QString& lk)
{
    if (lk == QLatin1String("TP_E1"))
        return 0;
    if (lk == QLatin1String("TP_E2"))
        return 1;
    if (lk == QLatin1String("TP_E3"))
        return 2;
    return -1;
}

QString pipe_description(const FrameElementRow& r, const std::function<QString(int)>& text)
{
    QString s = text(214);
    if (r.Text02 == QLatin1String("VdS"))
        s += QStringLiteral(" VdS");
    else if (r.Text02 == QLatin1String("FM"))
        s += QStringLiteral(" FM");
    s += QLatin1Char(' ') + r.Bauteil;
    static const int materials[10] = {238, 270, 113, 54, 195, 198, 205, 105, 116, 233};
    const int m = static_cast<int>(frame_trunc(r.W10));
    // W10 counts the materials from 1, so 3 picks text 113. A value outside 1 to 10 adds nothing
    // instead of reading past the table.
    if (m >= 1 && m <= 10)
        s += QLatin1Char(' ') + text(materials[m - 1]);
    s += QLatin1Char(' ') + r.Text01;
    return s;
}

QString pipe_details(const FrameElementRow& r, const std::function<QString(int)>& text)
{
    QString s = text(224) + QStringLiteral(" = ") + frame_ff("0.00", r.W04 / 1000.0) + QStringLiteral(" m  ");
    switch (static_cast<int>(frame_trunc(r.W12))) {
    case 0: s += QStringLiteral("DIN 2440 (EN 10255) "); break;
    case 1: s += QStringLiteral("DIN 2448 (EN 10220) "); break;
    case 2: s += QStringLiteral("DIN 2458 (EN 10220) "); break;
    case 3: s += QStringLiteral("DIN 24151 "); break;
    case 4: s += QStringLiteral("DIN EN 1057 "); break;
    case 5: s += QStringLiteral("DIN 8062 "); break;
    case 14: s += QStringLiteral("DIN 2463 "); break;
    default: break;
    }
    switch (static_cast<int>(frame_trunc(r.W01))) {
    case 0: s += text(287); break;
    case 1: s += text(106); break;
    case 2: s += text(171); break;
    default: break;
    }
    s += QLatin1Char(' ');
    s += frame_ff("0.0", r.W08) + QStringLiteral(" g/cm^3");
    s += QStringLiteral(" / ") + text(126) + QLatin1Char(' ');
    if (static_cast<int>(frame_trunc(r.W03)) == 1) {
        // The sign of W13 chooses the unit: 50 is printed as 50 %, -30 as 30 mm. pipe_insulation
        // calculates with the same convention, so the two have to change together.
        if (r.W13 >= 0)
            s += frame_ff("0", r.W13) + QStringLiteral(" % ");
        else
            s += frame_ff("0", -r.W13) + QStringLiteral(" mm ");
        switch (static_cast<int>(frame_trunc(r.W14))) {
        case 0: s += text(175) + QStringLiteral(" / "); break;
        case 1: s += text(101) + QStringLiteral(" / "); break;
        case 2: s += text(130) + QLatin1Char(' '); break;
        default: break;
        }
        switch (static_cast<int>(frame_trunc(r.W06))) {
        case 0: s += text(166) + QLatin1Char(' '); break;
        case 1: s += text(165) + QLatin1Char(' '); break;
        case 2: s += text(167) + QLatin1Char(' '); break;
        case 3: s += QLatin1Char(' '); break;
        default: break;
        }
    }
    return s;
}

}  // namespace

double frame_load_factor(const QString& W22)
{
    if (W22.isEmpty() || W22 == QLatin1String("0"))
        return 1.35;
    return StrToFloat(W22);
}

double pipe_insulation(const FrameElementRow& r)
{
    // A thickness in W27 wins. Otherwise a positive W13 is a percentage of XL1, with XL1 capped at
    // 100 mm, and a negative W13 is the thickness itself: XL1 = 60 with W13 = 50 gives 30 mm, XL1
    // = 150 with W13 = 100 gives 100 mm, W13 = -40 gives 40 mm.
    double t = r.W27;
    if (r.W27 == 0 && r.W13 != 0) {
        t = std::min(r.XL1, 100.0) * r.W13 / 100.0;
        if (r.W13 < 0)
            t = -r.W13;
    }
    return t;
}

FrameLists build_frame_lists(const std::vector<FrameElementRow>& rows, const std::function<QString(int)>& text)
{
    FrameLists L;
    for (const FrameElementRow& r : rows) {
        if (is_member(r.LK)) {
            // The design factor enters the weight here, once: 10 kg/m becomes 13.5. The statics
            // take G as it stands, so another factor there would count it twice.
            const double G = r.W12 * 1.35;
            L.E_set = true;
            L.E = r.W21;
            const bool post = r.LK == QLatin1String("TP_V1") || r.LK == QLatin1String("TP_V2");
            // W13 to W15 mean different things by key. A post prints all three and keeps W15 as S1
            // or S2; for a level one of them holds its height, so its line shows 0 in these
            // columns.
            const double w13 = post ? frame_trunc(r.W13) : 0, w14 = post ? frame_trunc(r.W14) : 0,
                         w15 = post ? frame_trunc(r.W15) : 0;
            const MemberEdits edits{true, r.W11, r.W10, G};
            if (r.LK == QLatin1String("TP_V1")) {
                L.S1 = static_cast<int>(w15);
                L.v1 = edits;
            } else if (r.LK == QLatin1String("TP_V2")) {
                L.S2 = static_cast<int>(w15);
                L.v2 = edits;
            }
            const int li = level_index(r.LK);
            if (li >= 0) {
                // The heights are stored in reverse: level 1 in W15, level 2 in W14, level 3 in
                // W13.
                const double h = li == 0 ? r.W15 : li == 1 ? r.W14 : r.W13;
                L.H[li] = static_cast<int>(frame_trunc(h));
                L.d[li] = frame_trunc(r.W01);
                L.e[li] = edits;
                L.level_set[li] = true;
                if (li == 0)
                    L.L1 = static_cast<int>(frame_trunc(r.XL1));
            }
            L.LB_MS << fields({frame_ff("000000", frame_trunc(r.X)), frame_ff("000000", frame_trunc(r.Y)),
                               frame_ff("000000", frame_trunc(r.XL1)), r.LK, r.Bauteil, frame_ff("0.00", G),
                               frame_ff("0.000", r.W11), frame_ff("0.000", r.W10), frame_ff("0", frame_trunc(r.W01)),
                               frame_ff("0", r.W21), frame_ff("0", w13), frame_ff("0", w14), frame_ff("0", w15)});
            if (li >= 0) {
                const QString anchor = fields({frame_ff("000000", frame_trunc(r.X)), frame_ff("000000", frame_trunc(r.Y)),
                                               r.Bauteil, QStringLiteral("E%1").arg(li + 1)});
                // A level is joined to two posts, so its line goes in twice. portal_from_lists
                // halves the number of these lines to get the number of levels.
                L.LB_Anker << anchor << anchor;
            }
        } else if (r.LK == QLatin1String("KF")) {
            // In the rows post V1 stands at x = 500, in the statics at 0: X = 1250 becomes 750,
            // and a load left of the post gets a negative x.
            const int x = static_cast<int>(frame_trunc(r.X)) - 500;
            const int y = static_cast<int>(frame_trunc(r.Y));
            const double f = frame_load_factor(r.W22);
            const double P = r.Kraft1 * 1000.0 * f;
            const QString line = fields({frame_ff("000000", x), frame_ff("000000", y), frame_ff("0.0000", P), r.Bauteil,
                                         QStringLiteral("y"), QStringLiteral("-"), r.Text01, frame_ff("0.00", f)});
            L.LB_Bel << line;
            L.LB_Bel_V << line;
            // Rounded to the four decimals of the text pattern, so the calculation uses the force
            // the line shows: 2 kN with factor 1.35 is 2700.0000 N.
            L.loads.push_back({x, y, round_to(P, 4)});
        } else if (r.LK == QLatin1String("QK")) {
            const int x = static_cast<int>(frame_trunc(r.X)) - 500;
            const int y = static_cast<int>(frame_trunc(r.Y1));
            const double f = frame_load_factor(r.W22);
            const double len = r.XL1;
            // Kraft1 counts per metre here while len is in mm, hence the division by 1000: 1.5
            // kN/m over 2000 mm with factor 1.35 gives 4050 N in total. The whole load goes to
            // LB_SL_VE, its pieces to LB_Bel and loads.
            const double Q = r.Kraft1 * 1000.0 * f * len / 1000.0;
            L.LB_SL_VE << fields({frame_ff("000000", x), frame_ff("000000", y), frame_ff("0.0000", Q), r.Bauteil,
                                  r.Richtung, QStringLiteral("-"), r.Text01, frame_ff("0.00", f), frame_ff("0", len),
                                  frame_ff("0.000", Q), frame_ff("0", frame_trunc(r.Kraft3))});
            // Eleven equal pieces at the centres of eleven equal parts carry
            // the load in full and keep its centre where it is.
            for (const FrameLoad& piece : distributed_load_pieces(x, y, Q, len)) {
                L.LB_Bel << fields({frame_ff("000000", piece.x), frame_ff("000000", y), frame_ff("0.0000", piece.P),
                                    r.Bauteil, r.Richtung, QStringLiteral("-"), r.Text01, frame_ff("0.00", f)});
                L.loads.push_back(piece);
            }
        } else if (r.LK == QLatin1String("RR")) {
            const int x = static_cast<int>(frame_trunc(r.X)) - 500;
            const int y = static_cast<int>(frame_trunc(r.Y1));
            // A pipe takes the fixed factor 1.35; unlike forces and distributed loads it does not
            // read W22, so its text cannot raise a conversion error here.
            const double P = r.Kraft1 * 1000.0 * 1.35;
            const QString line = fields(
                {frame_ff("000000", x), frame_ff("000000", y), frame_ff("0.0000", P), QStringLiteral("RR"), r.Richtung,
                 r.Bauteil, r.Text01, frame_ff("0.00", 1.35), frame_ff("0.00", r.XL1), frame_ff("0.00", r.XL2),
                 frame_ff("0.00", r.W04), frame_ff("0.00", pipe_insulation(r)), frame_ff("0", frame_trunc(r.W01)),
                 frame_ff("0", frame_trunc(r.W07)), frame_ff("0", frame_trunc(r.W03)), pipe_description(r, text),
                 QStringLiteral("y"), frame_ff("0.0000", r.Kraft1), QStringLiteral("-"), pipe_details(r, text)});
            L.LB_Bel << line;
            L.LB_Bel_V << line;
            L.loads.push_back({x, y, round_to(P, 4)});
            L.pipe_seen = true;
            L.pipe_line = line;
        }
    }
    return L;
}

std::vector<LoadOffMember> loads_off_levels(const std::vector<FrameElementRow>& rows, int span)
{
    // Stands for whichever level carries the load, since they all run from post axis to post axis.
    // The two supports are the posts.
    MemberExtent level;
    level.present = true;
    level.start = 0;
    level.end = span;
    level.supports = 2;
    std::vector<LoadPlacement> placed;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const FrameElementRow& r = rows[static_cast<size_t>(i)];
        const bool distributed = r.LK == QLatin1String("QK");
        if (!distributed && r.LK != QLatin1String("KF") && r.LK != QLatin1String("RR"))
            continue;
        // As build_frame_lists places them: from post V1 at x = 500.
        const double x = frame_trunc(r.X) - 500;
        LoadPlacement load;
        // The row index travels with the load because the result holds just the loads that fail
        // the test; it leads back to the row for designation, label and position.
        load.element = i;
        load.add(x);
        if (distributed)
            load.add(x + r.XL1);
        placed.push_back(load);
    }
    std::vector<LoadOffMember> off = loads_off_member(placed, level);
    for (LoadOffMember& o : off) {
        const FrameElementRow& r = rows[static_cast<size_t>(o.load.element)];
        o.designation = r.Bauteil;
        o.label = r.Text01;
        // The element list shows a portal's x 500 mm further right, where
        // the drawing's ruler puts it.
        o.x = frame_trunc(r.X1) + 500;
        o.y = r.Y1;
    }
    return off;
}

FramePortal portal_from_lists(const FrameLists& lists, FrameVariant variant, int ceiling_y, int post_height, int EB1)
{
    FramePortal p;
    p.variant = variant;
    // Two connection lines make one level, so six lines give 3. The limits keep the value usable
    // as a level count: without a level row it is 1, and more than six lines still give 3.
    p.levels = std::max(1, std::min(3, static_cast<int>(lists.LB_Anker.size()) / 2));
    p.E = round_to(lists.E, 2);
    // Iy, Wy and G are cut to three decimals, the precision their edits hold, so a portal built
    // from the lists calculates with the displayed values.
    auto section = [](const MemberEdits& e) {
        return FrameSection{round_to(e.Iy, 3), round_to(e.Wy, 3), round_to(e.G, 3)};
    };
    p.post1 = section(lists.v1);
    p.post2 = section(lists.v2);
    for (int i = 0; i < 3; ++i) {
        p.level[i].present = lists.level_set[i];
        p.level[i].H = lists.H[i];
        p.level[i].d = lists.d[i];
        p.level[i].section = section(lists.e[i]);
    }
    p.L1 = lists.L1;
    p.S1 = lists.S1;
    p.S2 = lists.S2;
    p.ceiling_y = ceiling_y;
    p.post_height = post_height;
    p.EB1 = EB1;
    p.loads = lists.loads;
    return p;
}

QString bending_line_text(const BendingPoint& p, const QString& wy)
{
    // The position is padded with zeros to seven places before the decimal sign, so 12.5 starts
    // the line as 0000012 followed by the fraction. wy goes in as ready text and is not
    // reformatted.
    return frame_ff("0000000.0", p.pos) + QLatin1Char(';') + frame_ff("0.000000", p.w) + QLatin1Char(';') + wy
        + QLatin1Char(';') + frame_ff("0.000000", p.M) + QLatin1Char(';') + frame_ff("0.00000000", p.phi)
        + QLatin1Char(';');
}

}  // namespace framestatics
