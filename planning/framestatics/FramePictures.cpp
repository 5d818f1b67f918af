/*
 * Paints a frame portal, its dimensions and its deflection and moment diagrams from the list rows
 * and fields of the calculation form. Apart from the pipe, the public functions come in pairs, one
 * hung from the ceiling and one standing on the floor, and both hand a floor flag to one shared
 * routine. Hung pictures count rows down from the ceiling at 100 times the scale, standing ones
 * count up from the floor at 700 times the print factor. Profiles and connectors go through the
 * shared part context, while curves, loads and texts go straight to an image canvas. Member
 * colour, pen, brush and font are shared state that outlives a call, so the order of settings and
 * the resets matter.
 */
#include "FramePictures.h"

#include "FrameParts.h"

#include "Berechnung_deu.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "FrameChecks.h"
#include "FrameMemberCheck.h"
#include "FrameStatics.h"
#include "Graphics.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "PartTargets.h"
#include "PortalMembers.h"
#include "Pu_imageu.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Teile.h"
#include "Menus.h"
#include "Zelpl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"

#include <cmath>
#include <utility>

using namespace framestatics;

namespace {

int pic_t(double v)
{
    // Callers add and scale in double and convert once at the end, so that fractions of several
    // terms are not lost one by one.
    return trunc_px(v);
}

void pic_member_colour(TColor c)
{
    // The panel's colour serves as the common colour setting: pic_hatch reads it back for its pen.
    // It stays until the next call, so a routine that switches to silver for the neighbouring
    // parts has to put black back itself. Without the form the call does nothing.
    if (PU_TX_DE_FB)
        PU_TX_DE_FB->Panel13->setColor(c);
}

// The profile key of a designation of the 80 or the 100 series; empty for
// any other.
QString pic_profile_key(const QString& designation)
{
    // Callers take the empty key as the sign to leave the part out, so one unknown profile drops
    // only its own member and the rest of the picture is still drawn.
    const QString k = frame_profile_key(designation);
    return k == frame_parts::kProfile80 || k == frame_parts::kProfile100 ? k : QString();
}

// The wall plate that stands under a post of the profile.
QString pic_wall_plate(const QString& profile)
{
    if (profile == frame_parts::kProfile80)
        return frame_parts::kWallPlate80;
    if (profile == frame_parts::kProfile100)
        return frame_parts::kWallPlate100;
    return frame_parts::kWallPlate100160;
}

// The end connector of a connector designation of the 80 or 100 series
// (its variants draw nothing).
QString pic_connector_key(const QString& designation)
{
    const QString t = designation.trimmed();
    // The variants have to be sorted out before the plain searches below: "80/30" also contains
    // "80" and "100/160" also contains "100", so both would otherwise be drawn as ordinary end
    // connectors.
    if (t.isEmpty() || t.contains(QLatin1String("80/30")) || t.contains(QLatin1String("100/160"))
        || t.endsWith(QLatin1Char('E')) || t.contains(QLatin1String("-E")))
        return QString();
    if (t.contains(QLatin1String("100")))
        return frame_parts::kConnector100;
    if (t.contains(QLatin1String("80")))
        return frame_parts::kConnector80;
    return QString();
}

// One station of a result list: u is the position along the member, w the deflection and M the
// moment there, all as stored, before any factor or drawing scale.
struct PicLine {
    double u = 0, w = 0, M = 0;
};

std::vector<PicLine> pic_lines(TListBox* box)
{
    // Takes fields 0, 1 and 3 of every row and leaves field 2 out. The order of the list is kept,
    // and the curves join the points in just that order, so the list must run along the member
    // from its start to its end. An empty list gives an empty vector.
    std::vector<PicLine> out;
    for (int i = 0; i < box->items().Count(); ++i) {
        const QString t = box->items()[i];
        out.push_back({StrToFloat(extract_field(t, 0)), StrToFloat(extract_field(t, 1)), StrToFloat(extract_field(t, 3))});
    }
    return out;
}

TCanvas* pic_image_canvas(int target)
{
    if (!PU_Image)
        return nullptr;
    // Only the first two targets are tested; any other value lands on Image3. A null result from
    // the check above makes the callers stop after the parts, before the axes and curves.
    TImage* image = target == dtFrameDiagram1 ? PU_Image->Image1
                    : target == dtFrameDiagram2 ? PU_Image->Image2
                                                : PU_Image->Image3;
    return image->Canvas();
}

void pic_hatch(double c, bool floor)
{
    // The scale c moves only the ceiling line; the floor line lies at a fixed row. With print
    // factor 1 and c = 0.5 the ceiling is at row 50 with strokes up to row 30, while the floor is
    // at row 700 with strokes down to row 720.
    PartContext& pc = part_context();
    pc.select(psNormal);
    const int w = main_window_print_factor();
    TCanvas& cv = pc.canvas;
    // The pen takes whatever member colour is set at this moment, so the caller must choose the
    // colour before asking for the hatch. Silver is the fallback when the form does not exist.
    cv.Pen().setColor(PU_TX_DE_FB ? PU_TX_DE_FB->Panel13->color() : clSilver);
    cv.Pen().setWidth(w);
    const int Y = floor ? 700 * w : pic_t(100 * c);
    cv.MoveTo(0, Y);
    cv.LineTo(660 * w, Y);
    const int y2 = floor ? 700 * w + 20 * w : pic_t(100 * c - 20 * w);
    // Strokes start every 10 units and end 20 units further left, both times the print factor. The
    // first one therefore runs to a negative column and is cut at the canvas edge.
    for (int e = 0; e < 660 * w; e = e + 10 * w) {
        cv.MoveTo(e, Y);
        cv.LineTo(e - 20 * w, y2);
    }
    cv.Pen().setColor(clBlack);
}

// ------------------------------------------------------------ post diagrams

struct PostVariant {
    // True counts heights up from the floor row, false counts them down from the ceiling row.
    bool floor;
    int post;  // 1 or 2
};

// Draws one post with stubs of its levels, then the position axis and two diagrams to its right:
// deflection around column x0 + 550 and moment around x0 + 1100. Lengths are in unscaled units and
// are multiplied by s on the way to pixels. The parts come first and need no image canvas;
// everything after them does.
void pic_post_diagram(PostVariant v, int x0, int H, int EB1, int EB2, int EB3, const QString& level1,
                      const QString& level2, const QString& level3, const QString& postName, double s)
{
    Tberechnung_DE* f = berechnung_DE;
    PartContext& pc = part_context();
    const int z = main_window_print_factor();
    pc.select(psNormal);
    pc.canvas.Pen().setWidth(pic_t(0.75 * s * z));
    const int N = f->LB_Anker->items().Count();
    // Row of a distance d from the fixing surface. With s = 0.5, print factor 1 and d = 500, the
    // standing post gives 700 - 250 = 450 and the hung one (100 + 500) * 0.5 = 300.
    auto row = [&](double d) { return v.floor ? pic_t(700.0 * z - d * s) : pic_t((100 + d) * s); };
    auto col = [&](double x) { return pic_t(x * s); };

    // Level stubs and their connectors, silver.
    pic_member_colour(clSilver);
    // Every level has two connection rows in the anchor list, one at each post, so 2, 4 or 6 rows
    // mean 1, 2 or 3 levels. Any other count draws the post without stubs.
    const int levels = N == 2 ? 1 : N == 4 ? 2 : N == 6 ? 3 : 0;
    const int EB[3] = {EB1, EB2, EB3};
    const QString names[3] = {level1, level2, level3};
    const char* connectorPanels[3] = {"Panel302", "Panel412", "Panel402"};
    for (int n = 0; n < levels; ++n) {
        const QString key = pic_profile_key(names[n]);
        // The stub is placed by its centre line. For a hung post that is the 100 of the ceiling
        // offset plus half the profile depth below EB: a level at 1000 in the 80 series with s =
        // 0.5 lies at row 1140 * 0.5 = 570.
        auto stub_row = [&](bool s80) {
            return v.floor ? row(EB[n] - 50) : pic_t((EB[n] + (s80 ? 140 : 150)) * s);
        };
        // The stub is 200 long and has to lie on the inner side of the portal: from the left post
        // it starts at x0 and runs right, at the right post it starts 200 earlier and ends at x0.
        const int xs = v.post == 1 ? x0 : x0 - 200;
        if (!key.isEmpty())
            draw_frame_profile(pc, key, col(xs), stub_row(key == frame_parts::kProfile80), 0, s, 200, 0);
        QString connector;
        // The connector's designation is the caption of a panel looked up by its object name, so
        // renaming the panel in the form would silently remove the connector from the picture. A
        // missing form or panel leaves the text empty and nothing is drawn.
        if (Statik1)
            if (auto* p = Statik1->findChild<TPanel*>(QLatin1String(connectorPanels[n])))
                connector = p->caption().trimmed();
        const QString ckey = pic_connector_key(connector);
        // The connector's row follows its own series, not that of the stub beside it.
        if (!ckey.isEmpty())
            draw_frame_end_adapter(pc, ckey, col(x0), stub_row(ckey == frame_parts::kConnector80), 0, s, 125,
                                   v.post == 1 ? 0 : 1);
    }
    // The post and its plate.
    pic_member_colour(clBlack);
    const QString pkey = pic_profile_key(postName);
    if (!pkey.isEmpty()) {
        // The code combines fixing and side: 10 and 11 are the left and right post hung from the
        // ceiling, 12 and 13 the same posts standing on the floor. The wall plate below uses the
        // same scheme counted from 0, giving 0 to 3.
        const int orientation = (v.floor ? 12 : 10) + (v.post == 2 ? 1 : 0);
        pc.refresh();
        draw_frame_profile(pc, pkey, col(x0), row(0), 0, s, H, orientation);
        pic_member_colour(clSilver);
        pc.refresh();
        draw_frame_wall_connector(pc, pic_wall_plate(pkey), col(x0), row(0), 0, s, 125,
                                  (v.floor ? 2 : 0) + (v.post == 2 ? 1 : 0));
    }

    // Post 1 goes to the second image and post 2 to the third; the first image belongs to the
    // level diagrams.
    TCanvas* c = pic_image_canvas(v.post == 1 ? dtFrameDiagram2 : dtFrameDiagram3);
    if (!c)
        return;
    // Position axis.
    c->Brush().setStyle(bsClear);
    c->Pen().setColor(clBlack);
    c->Pen().setWidth(pic_t(2 * s));
    c->MoveTo(col(200), row(0));
    c->LineTo(col(200), row(H));
    c->Font().setName(QStringLiteral("Arial"));
    c->Font().setSize(8 * z);
    c->TextOut(col(100), row(H), QStringLiteral("y[mm]"));
    // The loop stops short of H because the row at H carries the axis title. For H = 2000 the
    // marks stand at 500, 1000 and 1500.
    for (int d = 500; d < H; d += 500) {
        c->MoveTo(col(190), row(d));
        c->LineTo(col(200), row(d));
        const QString t = FormatFloat(QStringLiteral("0"), d);
        // The row is worked out again in double so that half the text height can be taken off
        // before the conversion; that centres the number on its mark.
        const double Y = v.floor ? 700.0 * z - d * s : (100.0 + d) * s;
        c->TextOut(pic_t(180 * s - c->TextWidth(t)), pic_t(Y - c->TextHeight(t) / 2), t);
    }
    // Ceiling or floor.
    pic_member_colour(clSilver);
    // Has to follow the switch to silver, since the hatch copies the member colour that is set
    // when it runs.
    pic_hatch(s, v.floor);
    pic_member_colour(clBlack);

    // Diagram frames.
    const int frameWidth = v.floor ? pic_t(2 * s) : pic_t(2 * s * z);
    c->Pen().setColor(clBlack);
    c->Pen().setWidth(frameWidth);
    // The lower end of the post on the picture in both cases: the fixing point of a standing post,
    // the free end of a hung one. The base lines and the scale labels belong there.
    const int base = v.floor ? row(0) : row(H);
    for (int axis : {x0 + 550, x0 + 1100}) {
        c->MoveTo(col(axis), row(0));
        c->LineTo(col(axis), row(H));
        c->MoveTo(col(axis - 150), base);
        c->LineTo(col(axis + 150), base);
    }
    // Read from the result list of this post, which must have been filled by the calculation
    // beforehand; with an empty list both curves collapse onto their axes.
    const std::vector<PicLine> line = pic_lines(v.post == 1 ? f->LB_V1 : f->LB_V2);
    double wmax = 0, mmax = 0;
    for (const PicLine& p : line) {
        wmax = std::max(wmax, std::abs(p.w));
        mmax = std::max(mmax, std::abs(p.M));
    }
    // The posts are checked on their own values: their diagrams carry no
    // factor of the level check, and the full scale lies 100 mm from the axis.
    const double Dw = deflection_full_scale(wmax), Dm = moment_full_scale(mmax);
    // Both scale functions must return a nonzero value even for a maximum of 0, because they are
    // divisors here. With a full scale of 5 mm, kw is 20, so a deflection of 2.5 mm is drawn 50
    // units from the axis.
    const double kw = 100.0 / Dw, km = 100.0 / Dm;
    const int sw = (v.post == 1) == v.floor ? 1 : -1;   // deflection: V1 PU -, V1 PUFB +, V2 PU +, V2 PUFB -
    // Unlike the deflection, the moment's side depends on the post alone and stays the same for
    // hung and standing portals.
    const int sm = v.post == 1 ? 1 : -1;
    const int labelRow = v.floor ? row(40) : row(H + 20);
    // For a hung post this is exactly 30 pixels below the label row, since (H + 120) * s is the
    // same row as row(H + 20). The gap is in pixels and does not shrink with the scale.
    const int unitRow = v.floor ? 700 * z + 30 : pic_t((H + 120) * s + 30);
    c->Pen().setWidth(pic_t(2 * s * z));
    c->Font().setHeight(pic_t(-11.0 * z));
    // Marks the full scale 100 units on either side of the axis, the distance kw and km are made
    // for; changing one means changing the other.
    auto ticks = [&](int axis) {
        for (int x : {axis - 100, axis + 100}) {
            c->MoveTo(col(x), v.floor ? row(20) : row(H - 20));
            c->LineTo(col(x), v.floor ? row(-20) : row(H + 20));
        }
    };
    ticks(x0 + 550);
    // The sign in front of the number is literal text of the format and is not taken from the
    // value, so it has to be chosen per variant.
    const bool minusFormat = v.post == 1 && v.floor;
    c->TextOut(col(x0 + 650), labelRow, FormatFloat(minusFormat ? QStringLiteral("-0") : QStringLiteral("+0"), Dw));
    c->TextOut(col(x0 + 650), unitRow, QStringLiteral("d [mm]"));
    c->Pen().setColor(static_cast<TColor>(0x008000));
    c->MoveTo(col(x0 + 550), row(0));
    // The curve starts on the axis at the fixing surface and is led back to it at H, so the list
    // needs no zero rows at its ends. With x0 = 0, s = 0.5, sw = 1, kw = 20 and w = 2.5 the point
    // lies at column 275 + 25 = 300.
    for (const PicLine& p : line)
        c->LineTo(pic_t((x0 + 550) * s + sw * p.w * kw * s), row(p.u));
    c->LineTo(col(x0 + 550), row(H));

    c->Pen().setColor(clBlack);
    ticks(x0 + 1100);
    c->TextOut(col(x0 + 1200), labelRow, FormatFloat(QStringLiteral("+0"), Dm));
    c->TextOut(col(x0 + 1200), unitRow, QStringLiteral("Mb [Nm]"));
    c->Pen().setColor(clMaroon);
    c->MoveTo(col(x0 + 1100), row(0));
    // Built like the deflection curve, with its own axis, sign and scale; maroon marks moments and
    // green deflections in the level diagrams too.
    for (const PicLine& p : line)
        c->LineTo(pic_t((x0 + 1100) * s + sm * p.M * km * s), row(p.u));
    c->LineTo(col(x0 + 1100), row(H));
}

// ----------------------------------------------------------- level diagrams

void pic_level_diagram(bool floor, int x_left, int x_right, const QString& beam, const QString& post1,
                       const QString& post2, const QString& connector1, const QString& connector2, int level,
                       double s)
{
    Tberechnung_DE* f = berechnung_DE;
    // The cap applies to everything below, positions and line widths alike, so a caller passing
    // 2.0 gets the picture at 1.3.
    s = std::min(s, 1.3);
    const int z = main_window_print_factor();
    PartContext& pc = part_context();
    pc.select(psNormal);
    pc.canvas.Pen().setWidth(pic_t(0.75 * s * z));
    pic_member_colour(clBlack);
    const int S = x_right - x_left;
    // The layout depends on the span and gives the beam's row yB and the distances of the two
    // diagram bands below it; all rows of this picture are counted from yB.
    const LevelDiagramLayout lay = level_diagram_layout(S);
    const int yB = lay.yB;
    auto P = [&](double x, double y) { return TPoint{pic_t(x * s), pic_t(y * s)}; };

    const QString bkey = pic_profile_key(beam);
    if (!bkey.isEmpty()) {
        pc.refresh();
        draw_frame_profile(pc, bkey, pic_t(x_left * s), pic_t(yB * s), 0, s, S, 0);
    }
    pic_member_colour(clSilver);
    pc.refresh();
    const QString k1 = pic_profile_key(post1), k2 = pic_profile_key(post2);
    // A post appears as a stub 300 long that crosses the beam, starting 140 or 150 above the
    // beam's row. In the 100 series it reaches 150 to either side.
    auto stubTop = [&](const QString& k) { return floor ? yB - 150 : yB - (k == frame_parts::kProfile80 ? 140 : 150); };
    if (!k1.isEmpty())
        draw_frame_profile(pc, k1, pic_t(x_left * s), pic_t(stubTop(k1) * s), 0, s, 300, 10);
    if (!k2.isEmpty())
        draw_frame_profile(pc, k2, pic_t(x_right * s), pic_t(stubTop(k2) * s), 0, s, 300, 11);
    const QString c1 = pic_connector_key(connector1), c2 = pic_connector_key(connector2);
    if (!c1.isEmpty())
        draw_frame_end_adapter(pc, c1, pic_t(x_left * s), pic_t(yB * s), 0, s, 125, 0);
    if (!c2.isEmpty())
        draw_frame_end_adapter(pc, c2, pic_t(x_right * s), pic_t(yB * s), 0, s, 125, 1);
    pic_member_colour(clBlack);

    TCanvas* c = pic_image_canvas(dtFrameDiagram1);
    if (!c)
        return;
    c->Brush().setStyle(bsClear);
    c->Pen().setColor(clBlack);
    c->Font().setName(QStringLiteral("Arial"));
    // Level height and axes of the sketch.
    TEdit* heights[3] = {PU_TX_DE_FB->Edit_EB1, PU_TX_DE_FB->Edit_EB2, PU_TX_DE_FB->Edit_EB3};
    // A level outside 1 to 3 has no height field and is labelled from 1500. The form must exist
    // here, as its fields are read directly.
    const int H = level >= 1 && level <= 3 ? StrToInt(heights[level - 1]->text()) : 1500;
    // Takes the unfiltered key, and whatever is not the 80 series counts as 100 deep. The label
    // then names the beam's axis: a height of 2000 gives 1960 for the 80 series and 1950
    // otherwise.
    const int Hp = frame_profile_key(beam) == frame_parts::kProfile80 ? 80 : 100;
    const QString heightText = FormatFloat(QStringLiteral("0"), std::trunc(H - Hp / 2.0));
    c->Pen().setWidth(z);
    auto line = [&](double xa, double ya, double xb, double yb) {
        const TPoint a = P(xa, ya), b = P(xb, yb);
        c->MoveTo(a.X, a.Y);
        c->LineTo(b.X, b.Y);
    };
    line(x_left - 140, yB + 250, x_right + 140, yB + 250);
    c->Font().setSize(8 * z);
    // The beam's left end is labelled 1.0, not 0. A span of 2000 reads 1.0, 1.5, 2.0, 2.5 and 3.0,
    // whereas the diagram bands below count from 0 at the same end.
    for (int w = 0; w <= S; w += 500) {
        line(x_left + w, yB + 250, x_left + w, yB + 260);
        const TPoint t = P(x_left + w - 20, yB + 260);
        c->TextOut(t.X, t.Y, FormatFloat(QStringLiteral("0.0"), (w + 1000) / 1000.0));
    }
    const TPoint xm = P(x_right + 120, yB + 260);
    c->TextOut(xm.X, xm.Y, QStringLiteral("x[m]"));
    line(x_left - 135, yB - 220, x_left - 135, yB + 220);
    const TPoint ym = P(x_left - 210, yB - 225);
    c->TextOut(ym.X, ym.Y, QStringLiteral("y[mm]"));
    // Three marks, 100 above, at and 100 below the beam's axis; only the middle one gets a number,
    // the height text set to the left of it.
    for (int dy : {-100, 0, 100})
        line(x_left - 145, yB + dy, x_left - 135, yB + dy);
    c->TextOut(pic_t((x_left - 150) * s - c->TextWidth(heightText)), pic_t(yB * s - c->TextHeight(heightText) / 2),
               heightText);

    // The two bands below the sketch.
    const double vs = floor ? s : std::max(s, 0.8);
    // Columns use the picture's scale but rows use vs, which for a hung portal does not drop below
    // 0.8. At s = 0.5 a row of 500 comes out at 400 instead of 250, which keeps the bands readable
    // and clear of the sketch. Sketch points must go through P and band points through B.
    auto B = [&](double x, double y) { return TPoint{pic_t(x * s), pic_t(y * vs)}; };
    auto bline = [&](double xa, double ya, double xb, double yb) {
        const TPoint a = B(xa, ya), b = B(xb, yb);
        c->MoveTo(a.X, a.Y);
        c->LineTo(b.X, b.Y);
    };
    TListBox* lists[3] = {f->LB_E1, f->LB_E2, f->LB_E3};
    // The clamp keeps the index valid: a level below 1 reads the first list and one above 3 the
    // last.
    const std::vector<PicLine> rows = pic_lines(lists[std::clamp(level, 1, 3) - 1]);
    // The same two fields supply the factors for whichever level is drawn. They are applied to the
    // curves and to the maxima alike; applying them to one only would push the peak away from its
    // scale.
    const double fw = StrToFloat(f->faktorE1->text()), fm = StrToFloat(f->korrekturE1->text());
    double wmax = 0, mmax = 0;
    for (const PicLine& p : rows) {
        wmax = std::max(wmax, std::abs(p.w));
        mmax = std::max(mmax, std::abs(p.M));
    }
    // Draws the empty band around the zero line y0: side lines at both posts, marks every 250 and
    // numbers every 500.
    auto frame = [&](int y0, bool deflection) {
        c->Pen().setColor(clBlack);
        c->Pen().setWidth(pic_t(2 * s));
        bline(x_left, y0 - 100, x_left, y0 + 110);
        bline(x_right, y0 - 100, x_right, y0 + 110);
        bline(x_left, y0, x_right, y0);
        c->Font().setSize(8 * z);
        for (int w = 0; w < S; w += 250)
            bline(x_left + w, y0 - 10, x_left + w, y0 + 10);
        // The standing variant numbers the end of the span inside the loop; the hung one stops
        // before it and writes the span afterwards, with the unit in the deflection band. A span
        // of 2000 gives 0.5 to 2.0 in the first case, and 0.5 to 1.5 followed by "2.0 m" in the
        // second.
        for (int w = 500; floor ? w <= S : w < S; w += 500) {
            const TPoint t = B(x_left + w - 20, y0 + 5);
            c->TextOut(t.X, t.Y, FormatFloat(QStringLiteral("0.0"), w / 1000.0));
        }
        if (!floor) {
            const TPoint t = B(x_right - 20, y0 + 5);
            c->TextOut(t.X, t.Y, FormatFloat(deflection ? QStringLiteral("0.0 m") : QStringLiteral("0.0"), S / 1000.0));
        }
    };
    // Values grow downwards, because they are added to the row of the zero line. Like the post
    // curves, the line starts and ends on zero at the two posts. With a deflection of 2, a factor
    // of 1.5 and k = 20, the point lies 60 units below the line.
    auto curve = [&](int y0, bool deflection, double k, double factor, TColor colour) {
        c->Pen().setColor(colour);
        c->Pen().setWidth(pic_t(2 * s * z));
        TPoint a = B(x_left, y0);
        c->MoveTo(a.X, a.Y);
        for (const PicLine& p : rows) {
            const TPoint q = B(x_left + p.u, y0 + (deflection ? p.w : p.M) * factor * k);
            c->LineTo(q.X, q.Y);
        }
        a = B(x_right, y0);
        c->LineTo(a.X, a.Y);
        c->Pen().setColor(clBlack);
        c->Pen().setWidth(pic_t(2 * s));
    };
    const int yd = yB + lay.deflection_offset;
    frame(yd, true);
    // The maximum is raw, so the factor goes in here before the full scale is chosen. The curve
    // gets 100 / Dw and the same factor, which puts a value equal to the full scale exactly on the
    // mark at yd + 100.
    const double Dw = deflection_full_scale(wmax * fw);
    bline(x_left - 20, yd, x_left + 20, yd);
    bline(x_left - 20, yd + 100, x_left + 20, yd + 100);
    const int hw = c->TextHeight(FormatFloat(QStringLiteral("0.0"), Dw));
    // The unit is shifted left by 1.1 times its own width, so that it ends just before the scale
    // mark whatever the font size.
    c->TextOut(pic_t((x_left - 20) * s - std::trunc(1.1 * c->TextWidth(QStringLiteral("mm")))), pic_t((yd - 50) * vs),
               QStringLiteral("mm"));
    c->TextOut(pic_t((x_left + 20) * s), pic_t((yd + 100) * vs - hw / 2), FormatFloat(QStringLiteral("+0.0"), Dw));
    curve(yd, true, 100.0 / Dw, fw, static_cast<TColor>(0x008000));

    const int ym0 = yB + lay.moment_offset;
    frame(ym0, false);
    const double Dm = moment_full_scale(mmax * fm);
    // The moment band is marked on both sides of zero, the deflection band only below it.
    bline(x_left - 20, ym0 - 100, x_left + 20, ym0 - 100);
    bline(x_left - 20, ym0 + 100, x_left + 20, ym0 + 100);
    const int hm = c->TextHeight(FormatFloat(QStringLiteral("0.0"), Dm));
    c->TextOut(pic_t((x_left - 20) * s - std::trunc(1.1 * c->TextWidth(QStringLiteral("Nm")))),
               pic_t((ym0 - 100 - hm) * vs), QStringLiteral("Nm"));
    c->TextOut(pic_t((x_left + 20) * s), pic_t((ym0 - 100) * vs - hm / 2), FormatFloat(QStringLiteral("+0.0"), Dm));
    c->TextOut(pic_t((x_left + 20) * s), pic_t((ym0 + 100) * vs - hm / 2), FormatFloat(QStringLiteral("-0.0"), Dm));
    curve(ym0, false, 100.0 / Dm, fm, clMaroon);

    // The loads of this level: single forces as arrows, distributed loads as
    // hatched bars. A load is drawn on the level the calculation puts it on
    // (the nearest level axis); one equally near to two levels is refused
    // by the calculation and drawn on neither.
    const FramePortal portal = form_portal();
    // Only the position and height of the row matter for the choice, so the third value is set to
    // 0. load_level counts from 0 and the level of this picture from 1, hence the addition.
    auto level_of = [&](const QString& line) {
        const FrameLoad load{StrToInt(extract_field(line, 0)), StrToInt(extract_field(line, 1)), 0.0};
        return load_level(portal, load) + 1;
    };
    const int a = StrToInt(f->TR_E1->text());
    // Arrows do not shrink below their size at scale 1: at s = 0.5 the tail still starts 100
    // pixels from the beam, not 50.
    const double t = std::max(s, 1.0);
    for (int i = 0; i < f->LB_Bel_V->items().Count(); ++i) {
        const QString r = f->LB_Bel_V->items()[i];
        if (level_of(r) != level)
            continue;
        if (extract_field(r, 3) == QLatin1String("RR")) {
            const int code = StrToInt(extract_field(r, 4));
            // draw_frame_pipe starts the clamp 50 away from the row it is given, which fits the
            // half depth of the 100 series. For the 80 series the row is moved 10 towards the
            // opposite side, so that the clamp starts 40 from the axis.
            int yp = yB;
            if (bkey == frame_parts::kProfile80)
                yp = code == 0 ? yB + 10 : code == 1 ? yB - 10 : yB;
            // Position and row are passed unscaled, since the pipe routine multiplies them by s
            // itself.
            draw_frame_pipe(pic_t(x_left + StrToFloat(extract_field(r, 0))), yp, StrToFloat(extract_field(r, 8)),
                            StrToFloat(extract_field(r, 9)), StrToFloat(extract_field(r, 11)),
                            StrToInt(extract_field(r, 12)), StrToInt(extract_field(r, 13)),
                            StrToInt(extract_field(r, 14)), StrToFloat(extract_field(r, 17)), extract_field(r, 6), code,
                            s, c);
            continue;
        }
        if (extract_field(r, 3) != QLatin1String("Kraft"))
            continue;
        const double x = x_left + StrToFloat(extract_field(r, 0));
        double load = frame_shown_load(StrToFloat(extract_field(r, 2)), extract_field(r, 7));
        const bool up = std::trunc(load) < 0;
        int o = 0, d = 1;
        // The offset puts the arrow's tip on the beam's surface. For the 80 series pointing down,
        // o = -10 and the tip is at yB + 10 - 50, 40 above the axis. An upward load with a = 80
        // gives o = -90 and a tip 40 below it. Its value is then made positive, as the arrow
        // already shows the direction.
        if (bkey == frame_parts::kProfile100 || bkey == frame_parts::kProfile80) {
            const int extra = bkey == frame_parts::kProfile80 ? -10 : 0;
            o = extra;
            if (load < 0) {
                o = -a + extra;
                d = -1;
                load = -load;
            }
        }
        c->Pen().setColor(clBlack);
        c->Pen().setWidth(pic_t(2 * s));
        const int px = pic_t(x * s);
        const int tipY = pic_t((yB - o - 50) * s);
        c->MoveTo(px, pic_t((yB - o) * s - 100 * t * d));
        c->LineTo(px, tipY);
        c->Brush().setStyle(bsSolid);
        c->Brush().setColor(clGreen);
        c->Pen().setWidth(1);
        // The head is 20 long and 5 wide to each side, times t. Multiplying the length by d puts
        // its base on the side the shaft comes from.
        c->Polygon(std::vector<TPoint>{{px, tipY}, {pic_t(x * s - 5 * t), pic_t((yB - o - 50) * s - 20 * t * d)},
                                       {pic_t(x * s + 5 * t), pic_t((yB - o - 50) * s - 20 * t * d)}});
        c->Brush().setStyle(bsClear);
        c->Font().setHeight(13 * z);
        // Orientation is in tenths of a degree, so the text reads upward from the point it is
        // given. It must go back to 0 after the labels, or later texts on this canvas would stand
        // upright too.
        c->Font().setOrientation(900);
        const QString value = FormatFloat(QStringLiteral("0.00 kN"), load / 1000);
        const QString label = extract_field(r, 6);
        const int w = c->TextWidth(value), h6 = c->TextHeight(label);
        // Upward text grows from its starting row towards the top. Above the beam it can start
        // just past the arrow's tail; below the beam the start is moved down by the text's length
        // as well, so that it does not run back into the arrow.
        const int ty = up ? pic_t((yB - o) * s + 105 * t + w * t) : pic_t((yB - o) * s - 105 * t);
        c->TextOut(px, ty, value);
        c->TextOut(pic_t((x - 1.1 * h6) * s), ty, label);
        c->Font().setOrientation(0);
    }
    for (int i = 0; i < f->LB_SL_VE->items().Count(); ++i) {
        const QString r = f->LB_SL_VE->items()[i];
        if (level_of(r) != level)
            continue;
        // Field 4 decides the side: "1" hangs the bar under the beam, anything else puts it on
        // top. With a = 100 the bar starts 50 from the axis and is 30 thick, pointing away from
        // the beam.
        const int d = extract_field(r, 4) == QLatin1String("1") ? -1 : 1;
        const int y0 = d == 1 ? yB - a / 2 : yB + a / 2;
        const double xa = x_left + StrToFloat(extract_field(r, 0));
        const double L = StrToFloat(extract_field(r, 8));
        const double q = frame_shown_load(StrToFloat(extract_field(r, 2)), extract_field(r, 7));
        c->Pen().setColor(clBlack);
        c->Pen().setWidth(1);
        c->Brush().setColor(clBlue);
        c->Brush().setStyle(bsVertical);
        const TPoint p0 = P(xa, y0 - 30 * d), p1 = P(xa + L, y0);
        c->Rectangle(p0.X, p0.Y, p1.X, p1.Y);
        c->Brush().setStyle(bsClear);
        c->Font().setHeight(13 * z);
        const QString value = FormatFloat(QStringLiteral("q*b = 0.00 kN"), q / 1000);
        const int h = c->TextHeight(value);
        // The value stands next to the bar and the label one line further out, so on top the order
        // is label over value and below it is value over label.
        if (d == 1) {
            c->TextOut(pic_t(xa * s), pic_t((y0 - 50) * s - h), value);
            c->TextOut(pic_t(xa * s), pic_t((y0 - 50) * s - 2 * h), extract_field(r, 6));
        } else {
            c->TextOut(pic_t(xa * s), pic_t((y0 + 50) * s), value);
            c->TextOut(pic_t(xa * s), pic_t((y0 + 50) * s + h), extract_field(r, 6));
        }
    }
    // The load loops leave thin pens behind; the pen is put back for whoever draws on this image
    // next.
    c->Pen().setColor(clBlack);
    c->Pen().setWidth(pic_t(2 * s));
    pic_member_colour(clBlack);
}

// ------------------------------------------------------------ portal sketch

bool pic_labels_off()
{
    // Labels are off only when the control exists and its tag is 1; a missing form or control
    // leaves them on.
    return ZelPlan && ZelPlan->Ausl_Trastel && ZelPlan->Ausl_Trastel->tag() == 1;
}

// The pipe figure at column X below or above its clamp, which starts at row
// a; returns the top and bottom rows of its centre cross.
std::pair<int, int> pic_pipe_figure(TCanvas* cv, double X, double a, int clamp, int p, double D, double t, double ins,
                                    int medium, double s)
{
    cv->Pen().setColor(clBlack);
    cv->Pen().setStyle(psSolid);
    cv->Brush().setStyle(bsSolid);
    cv->Brush().setColor(clGray);
    // m is the row of the pipe's centre, at the far end of the clamp. With a = 300, a clamp of 60
    // and s = 0.5, p = 1 puts it at 270 and p = -1 at 330; p = 0 keeps it at a. X and a are
    // already pixels, the other measures are scaled here.
    const int m = pic_t(a - clamp * s * p);
    cv->Rectangle(pic_t(X - 5 * s), pic_t(a), pic_t(X + 5 * s), m);
    auto circle = [&](double d, TColor fill) {
        cv->Brush().setColor(fill);
        cv->Ellipse(pic_t(X - d * s / 2), pic_t(m - d * s / 2), pic_t(X + d * s / 2), pic_t(m + d * s / 2));
    };
    // Drawn from the outside in, each disc covering the middle of the one before, so the order
    // must stay. A pipe of 60 with wall 3 and insulation 20 gives discs of 100, 60 and 54. Without
    // insulation the grey disc vanishes under the black one, and a negative medium leaves the bore
    // black.
    circle(D + 2 * ins, clGray);
    circle(D, clBlack);
    if (medium >= 0)
        circle(D - 2 * t, medium == 0 ? clAqua : medium == 1 ? clOlive : clSilver);
    cv->Pen().setColor(clYellow);
    cv->Pen().setStyle(psDashDot);
    cv->Brush().setStyle(bsClear);
    // The cross reaches 5 units beyond the insulation at each end. In the example above with s =
    // 0.5 it extends 27.5 pixels from the centre, and the two rows returned for the labels are
    // taken from these ends.
    const double e = (D + 2 * ins + 10) * s / 2;
    cv->MoveTo(pic_t(X - e), m);
    cv->LineTo(pic_t(X + e), m);
    cv->MoveTo(pic_t(X), pic_t(m - e));
    cv->LineTo(pic_t(X), pic_t(m + e));
    cv->Pen().setColor(clBlack);
    cv->Pen().setStyle(psSolid);
    return {pic_t(m - e), pic_t(m + e)};
}

// The load and the label of a pipe in the rotated font, reading upward from
// the top of the centre cross of a pipe on its clamp (position 0), ending at
// the bottom of the cross of a pipe hanging from it (position 1). Pipes of the
// other positions and the utilisation report get no text.
void pic_pipe_labels(TCanvas* cv, double X, int top, int bottom, double load, const QString& label, int position,
                     double s)
{
    const int w = main_window_print_factor();
    cv->Brush().setStyle(bsClear);
    cv->Font().setName(QStringLiteral("Arial"));
    cv->Font().setHeight(-14 * w);
    cv->Font().setOrientation(900);
    // The pipe's load is printed as it comes, so it has to be in kN already; the single forces are
    // divided by 1000 first.
    const QString value = FormatFloat(QStringLiteral("0.00 kN"), load);
    const int tw = cv->TextWidth(value), th = cv->TextHeight(label);
    if ((position == 0 || position == 1) && !pic_labels_off()) {
        // The rotated text runs upward from its row. Over a standing pipe it starts at the cross
        // and moves away from it; under a hanging pipe it starts one text length lower and so ends
        // at the cross.
        const int row = position == 0 ? top : bottom + tw;
        cv->TextOut(pic_t(X), row, value);
        cv->TextOut(pic_t(X - th * s), row, label);
    }
    cv->Font().setOrientation(0);
}

// Works in two stages: beams, posts, plates and connectors through the part context, then the
// loads on the intermediate image. Without that image the members still appear and the loads are
// left out. XL, XR, H and EB are unscaled.
void pic_portal(bool floor, int XL, int XR, int H, const int EB[3], const QString levels[3], const QString& post1,
                const QString& post2, const QString& connector1, const QString& connector2, double c)
{
    Tberechnung_DE* f = berechnung_DE;
    PartContext& pc = part_context();
    const int w = main_window_print_factor();
    pic_member_colour(clBlack);
    pc.select(psNormal);
    pc.canvas.Pen().setWidth(pic_t(c * 0.75 * w));
    pc.canvas.Brush().setColor(clBlack);
    const double Y0 = 700.0 * w;
    // EB is the distance to the beam's upper edge, and the row returned is its axis, half a
    // profile depth lower. For EB = 1000 in the 80 series with c = 0.5 and print factor 1 this is
    // 700 - 480 = 220 standing and 1140 * 0.5 = 570 hung.
    auto memberRow = [&](int EBn, bool s80) {
        return floor ? pic_t(Y0 - (EBn - (s80 ? 40 : 50)) * c) : pic_t((EBn + (s80 ? 140 : 150)) * c);
    };
    for (int n = 0; n < 3; ++n) {
        // A height of -1 means that the level does not exist. The first level is exempt from the
        // test, since a portal has at least one.
        if (n > 0 && EB[n] == -1)
            continue;
        const QString key = pic_profile_key(levels[n]);
        if (!key.isEmpty())
            draw_frame_profile(pc, key, pic_t(XL * c), memberRow(EB[n], key == frame_parts::kProfile80), 0, c, XR - XL, 0);
    }
    const int postRow = floor ? pic_t(Y0) : pic_t(100 * c);
    const QString posts[2] = {post1, post2};
    const int cols[2] = {pic_t(XL * c), pic_t(XR * c)};
    // The index is also the side: 0 is left and 1 right, and it is added to the orientation codes
    // of the post and its plate.
    for (int i = 0; i < 2; ++i) {
        const QString key = pic_profile_key(posts[i]);
        if (key.isEmpty())
            continue;
        draw_frame_profile(pc, key, cols[i], postRow, 0, c, H, (floor ? 12 : 10) + i);
        draw_frame_wall_connector(pc, pic_wall_plate(key), cols[i], postRow, 0, c, 125,
                                  (floor ? 2 : 0) + i);
    }
    // One connector designation serves a whole post, so it is repeated at each existing level on
    // that side.
    const QString connectors[2] = {connector1, connector2};
    for (int i = 0; i < 2; ++i) {
        const QString key = pic_connector_key(connectors[i]);
        if (key.isEmpty())
            continue;
        for (int n = 0; n < 3; ++n)
            if (n == 0 || EB[n] != -1)
                draw_frame_end_adapter(pc, key, cols[i], memberRow(EB[n], key == frame_parts::kConnector80), 0, c, 125, i);
    }

    if (!zwspeicher)
        return;
    TCanvas* cv = zwspeicher->Image1->Canvas();
    const bool labels = !pic_labels_off();
    // Load heights are stored upwards while the hung sketch counts down, so the depth is this
    // reference height minus y: 2000 - 1200 is 800 below the ceiling. Without the form 2000 is
    // assumed.
    const int R0 = datenformular ? StrToInt(datenformular->lage0->text()) : 2000;
    const QString l1key = pic_profile_key(levels[0]);
    for (int i = 0; i < f->LB_Bel_V->items().Count(); ++i) {
        const QString r = f->LB_Bel_V->items()[i];
        const QString kind = extract_field(r, 3);
        const double x = StrToFloat(extract_field(r, 0));
        const int y = StrToInt(extract_field(r, 1));
        if (kind == QLatin1String("Kraft")) {
            const double shown = frame_shown_load(StrToFloat(extract_field(r, 2)), extract_field(r, 7));
            double P = shown;
            // Keeps the arrow from shrinking when the scale is below 1, as t does in the level
            // diagrams.
            const double k = c > 1 ? c : 1;
            int sg = 1;
            if (P < 0) {
                sg = -1;
                P = -P;
            }
            const int L = R0 - y;
            const int X = pic_t((XL + x) * c);
            const double tip = floor ? Y0 - y * c : (L + 100) * c;
            // For a hung portal the tail is measured from the beam's axis, 50 below the load's
            // row. At depth 800, c = 1 and a downward load, the tip is at 900 and the tail at 950
            // - 100 = 850.
            const double tail = floor ? Y0 - y * c - 50 * k * sg : (L + 150) * c - 100 * k * sg;
            cv->Pen().setColor(clBlack);
            cv->Brush().setStyle(bsSolid);
            cv->Brush().setColor(clGreen);
            cv->MoveTo(X, pic_t(tail));
            cv->LineTo(X, pic_t(tip));
            cv->Polygon(std::vector<TPoint>{{X, pic_t(tip)},
                                            {pic_t((XL + x) * c - 5 * k), pic_t(tip - 20 * k * sg)},
                                            {pic_t((XL + x) * c + 5 * k), pic_t(tip - 20 * k * sg)}});
            cv->Brush().setStyle(bsClear);
            cv->Font().setName(QStringLiteral("Arial"));
            cv->Font().setHeight(-14 * w);
            cv->Font().setOrientation(900);
            const QString value = FormatFloat(QStringLiteral("0.00 kN"), P / 1000);
            const int tw = cv->TextWidth(value);
            if (labels) {
                const QString label = extract_field(r, 6);
                const int th = cv->TextHeight(label);
                const double base = floor ? Y0 - y * c : (L + 150) * c;
                // Downward loads have their text above the arrow, upward loads below it, there
                // lowered by the text's length because the text reads upward.
                const int row = std::trunc(shown) >= 0 ? pic_t(base - 105 * k) : pic_t(base + 105 * k + tw * k);
                cv->TextOut(X, row, value);
                cv->TextOut(pic_t((XL + x - 1.1 * th) * c), row, label);
            }
            cv->Font().setOrientation(0);
        } else if (kind == QLatin1String("RR")) {
            const int code = StrToInt(extract_field(r, 4));
            const double D = StrToFloat(extract_field(r, 8)), t = StrToFloat(extract_field(r, 9));
            const double ins = StrToFloat(extract_field(r, 11));
            const int medium = StrToInt(extract_field(r, 12)), clamp = StrToInt(extract_field(r, 13));
            const int insulated = StrToInt(extract_field(r, 14));
            const double load = StrToFloat(extract_field(r, 17));
            if (!floor) {
                // Both positions start the clamp at the load's row after the pipe routine has
                // added its own shift of 50. At depth 800, position 0 passes 950 and starts at
                // 900; position 1 passes 850 and also starts at 900.
                int u = R0 - y + 150;
                if (code == 1 && !l1key.isEmpty())
                    u -= 100;
                draw_frame_pipe(pic_t(XL + x), u, D, t, ins, medium, clamp, insulated, load, extract_field(r, 6), code,
                                c, cv);
            } else {
                // The standing sketch calls the figure directly, so it shows pipes of all codes: 0
                // and 3 with the clamp upward, 1 and 2 with it downward, and others centred on the
                // load's row without a clamp. The hung branch draws codes 0 and 1 only.
                const int p = code == 0 || code == 3 ? 1 : code == 1 || code == 2 ? -1 : 0;
                const double X = (XL + x) * c;
                const auto [top, bottom] = pic_pipe_figure(cv, X, Y0 - y * c, code >= 0 && code <= 3 ? clamp : 0, p,
                                                           D, t, insulated == 0 ? 0 : ins, medium, c);
                pic_pipe_labels(cv, X, top, bottom, load, extract_field(r, 6), code, c);
            }
        }
    }
    for (int i = 0; i < f->LB_SL_VE->items().Count(); ++i) {
        const QString r = f->LB_SL_VE->items()[i];
        if (extract_field(r, 3) != QLatin1String("Streckenlast"))
            continue;
        // Turns the stored side into a direction: 0 becomes 1, above the load's row, and 1 becomes
        // -1, below it. Other values pass unchanged and get a bar but no text.
        int d = StrToInt(extract_field(r, 4));
        d = d == 1 ? -1 : d == 0 ? 1 : d;
        // The left post is taken at column 500 here instead of at XL, so the bar meets the members
        // when the portal is drawn with XL = 500.
        const double xs = StrToFloat(extract_field(r, 0)) + 500;
        const double b = StrToFloat(extract_field(r, 8));
        const double q = frame_shown_load(StrToFloat(extract_field(r, 2)), extract_field(r, 7));
        const int yRaw = StrToInt(extract_field(r, 1));
        // The band stands at the load's depth below the ceiling; a raw
        // element y would put it somewhere else in the sketch.
        const double A = floor ? yRaw : R0 - yRaw + 100;
        cv->Brush().setColor(clBlue);
        cv->Brush().setStyle(bsVertical);
        if (floor)
            cv->Rectangle(pic_t(xs * c), pic_t(Y0 - A * c - 30 * d * c), pic_t((xs + b) * c), pic_t(Y0 - A * c));
        else
            cv->Rectangle(pic_t(xs * c), pic_t((A - 30 * d) * c), pic_t((xs + b) * c), pic_t(A * c));
        cv->Brush().setStyle(bsClear);
        cv->Pen().setColor(clBlack);
        cv->Font().setHeight(-13 * w);
        const QString value = FormatFloat(QStringLiteral("q*b = 0.00 kN"), q / 1000);
        const int th = cv->TextHeight(value);
        if (!labels || (d != 1 && d != -1))
            continue;
        const int X = pic_t(xs * c);
        int r1 = 0, r2 = 0;
        if (!floor) {
            // In the hung sketch the value stays next to the bar and the label goes one text
            // height further out, on whichever side the bar lies.
            r1 = d == 1 ? pic_t((A - 50) * c - th) : pic_t((A + 50) * c);
            r2 = d == 1 ? pic_t((A - 50) * c - 2 * th) : pic_t((A + 50) * c + th);
        } else {
            r1 = d == 1 ? pic_t(Y0 - (A + 100) * c) : pic_t(Y0 - (A - 50) * c - 2 * th);
            r2 = d == 1 ? pic_t(Y0 - (A + 100) * c + th) : pic_t(Y0 - (A - 50) * c - 3 * th);
        }
        cv->TextOut(X, r1, value);
        cv->TextOut(X, r2, extract_field(r, 6));
    }
}

// ------------------------------------------------------------ dimensioning

void pic_dimensions(bool floor, int XL, int XR, int H, int EB1, int EB2, int EB3, const QString& span, double c)
{
    if (!zwspeicher)
        return;
    TCanvas* cv = zwspeicher->Image1->Canvas();
    const int w = main_window_print_factor();
    // The canvas is shared with the portal sketch, so its font height is kept and given back at
    // the end.
    const int keptHeight = cv->Font().height();
    cv->Font().setHeight(pic_t(-14.0 * w));
    cv->Pen().setColor(clBlack);
    cv->Pen().setWidth(pic_t(0.75 * c * w));
    cv->Brush().setColor(clBlack);
    cv->Brush().setStyle(bsSolid);
    const double Y0 = 700.0 * w;
    // Rows of a height h from the ceiling (hung) or the floor (standing).
    auto hrow = [&](double h, double shift) { return floor ? pic_t(Y0 - h * c) : pic_t((h + shift) * c); };
    // Row of the fixing surface, where all height dimensions begin.
    const int refRow = floor ? pic_t(Y0) : pic_t(100 * c);
    auto seg = [&](int x0, int y0, int x1, int y1) {
        cv->MoveTo(x0, y0);
        cv->LineTo(x1, y1);
    };
    auto head = [&](int x, int y, int dx, int dy) {
        // Tip at (x, y), base 7 w along (dx, dy), half-width 2 w across it.
        const int bx = x + dx * 7 * w, by = y + dy * 7 * w;
        // The half-width is laid across the direction by swapping dx and dy, which is right only
        // while one of them is 0. With print factor 1, head(x, y, 1, 0) has its tip at (x, y) and
        // its base corners at (x + 7, y + 2) and (x + 7, y - 2).
        cv->Polygon(std::vector<TPoint>{{x, y}, {bx + dy * 2 * w, by + dx * 2 * w}, {bx - dy * 2 * w, by - dx * 2 * w}});
    };
    // Metre scale.
    const int ys = floor ? pic_t(750.0 * w) : std::min(pic_t((H + 150) * c + 200), pic_t(760.0 * w));
    // The scale of a hung portal follows 200 pixels below it but is held at row 760 at the latest.
    // With H = 2000 and print factor 1, c = 0.25 gives row 737, while c = 0.5 would give 1275 and
    // is cut to 760.
    seg(pic_t(XL * c - 500 * c), ys, pic_t(XR * c + 500 * c), ys);
    const int labelTop = floor ? pic_t(755.0 * w) : ys + 5;
    // The numbers are columns plus 500, so a left post at XL = 500 reads 1.0, as in the level
    // diagrams. The end of the line gets no number; the axis title stands there.
    for (int X = XL - 500; X < XR + 500; X += 500) {
        if (floor)
            seg(pic_t(X * c), pic_t(745.0 * w), pic_t(X * c), pic_t(755.0 * w));
        else
            seg(pic_t(X * c), ys - 5, pic_t(X * c), ys + 5);
        // Text drawn with the solid black brush would get a black background, so the brush is
        // cleared for it and made solid again for the filled arrowheads.
        cv->Brush().setStyle(bsClear);
        cv->TextOut(pic_t(X * c), labelTop, FormatFloat(QStringLiteral("0.0"), (X + 500) / 1000.0));
    }
    cv->TextOut(pic_t((XR + 400) * c), labelTop, QStringLiteral("x [m]"));
    cv->Brush().setStyle(bsSolid);
    // Span.
    const int spanRow = floor ? pic_t(Y0 - H * c - 100 * c) : pic_t((H + 150) * c);
    // The extension lines run slightly past the dimension line, by 5 units, so that the arrowheads
    // meet a visible edge.
    const int extTop = floor ? pic_t(Y0 - H * c + 5 * c) : pic_t((H + 150) * c + 5 * c);
    const int extBottom = floor ? pic_t(Y0 - H * c - 105 * c) : pic_t((H + 150) * c - 50 * c);
    const int xl = pic_t(XL * c), xr = pic_t(XR * c);
    seg(xl, extTop, xl, extBottom);
    seg(xr, extTop, xr, extBottom);
    seg(xl, spanRow, xr, spanRow);
    head(xl, spanRow, 1, 0);
    head(xr, spanRow, -1, 0);
    cv->Brush().setStyle(bsClear);
    const int spanTextTop = floor ? pic_t(Y0 - H * c - 105 * c - 50) : pic_t((H + 150) * c - 20 * w);
    cv->TextOut(pic_t((XR * c - XL * c) / 2 + XL * c), spanTextTop, span);
    // Heights: extension line at the level, dimension line from the fixing
    // surface to it, arrowheads pointing outward.
    cv->Brush().setStyle(bsSolid);
    const int inward = floor ? -1 : 1;  // from the fixing surface towards the portal
    // Both arrowheads have their bases inside the measured length and their tips on its ends, one
    // at the fixing surface and one at the level. The direction comes from inward, because rows
    // grow downwards while a standing portal rises.
    auto height = [&](int col, int fromX, int toX, int row) {
        seg(fromX, row, toX, row);
        seg(col, refRow, col, row);
        head(col, refRow, 0, inward);
        head(col, row, 0, -inward);
    };
    // Separate columns keep the dimensions from overlapping: level 1 and the total height stand to
    // the right of the portal, levels 2 and 3 to the left.
    const int c1 = pic_t(XR * c + 250 * c), c2 = pic_t(XL * c - 300 * c), c3 = pic_t(XL * c - 200 * c),
              cH = pic_t(XR * c + 400 * c);
    height(c1, xr, c1, hrow(EB1, 100));
    // The test for more than 0 also catches the -1 of a missing level.
    if (EB2 > 0)
        height(c2, xl, c2, hrow(EB2, 100));
    if (EB3 > 0)
        height(c3, xl, c3, hrow(EB3, 100));
    height(cH, xr, cH, floor ? hrow(H, 0) : pic_t((H + 100) * c));
    // Rotated labels beside their dimension lines, reading upward.
    cv->Font().setName(QStringLiteral("Arial"));
    cv->Font().setOrientation(900);
    cv->Brush().setStyle(bsClear);
    const QString tE1 = FormatFloat(QStringLiteral("0"), EB1);
    const int th = cv->TextHeight(tE1);
    // About half way along the dimension line; the rotated text starts here and runs upward.
    auto labelRow = [&](double h, double shift) {
        return floor ? pic_t(Y0 - h * c / 2) : pic_t((h + shift) * c / 2);
    };
    cv->TextOut(c1 - th, labelRow(EB1, 100), tE1);
    if (EB2 > 0)
        cv->TextOut(c2 - th, labelRow(EB2, 100), FormatFloat(QStringLiteral("0"), EB2));
    if (EB3 > 0)
        cv->TextOut(c3 - th, labelRow(EB3, 100), FormatFloat(QStringLiteral("0"), EB3));
    cv->TextOut(cH - th, labelRow(H, 150), FormatFloat(QStringLiteral("0"), H));
    cv->Font().setOrientation(0);
    // With the orientation and height put back, the next picture on this canvas starts from the
    // font it had before.
    cv->Font().setHeight(keptHeight);
}

}  // namespace

void draw_portal_pu(int XL, int XR, int H, int EB1, const QString& level1, int EB2, const QString& level2, int EB3,
                    const QString& level3, const QString& post1, const QString& post2, const QString& connector1,
                    const QString& connector2, double c)
{
    // The arrays are indexed by level minus 1. A second or third level that the portal lacks has
    // to come in as -1, or its connectors are drawn.
    const int EB[3] = {EB1, EB2, EB3};
    const QString levels[3] = {level1, level2, level3};
    pic_portal(false, XL, XR, H, EB, levels, post1, post2, connector1, connector2, c);
}

void draw_portal_pufb(int XL, int XR, int H, int EB1, const QString& level1, int EB2, const QString& level2, int EB3,
                      const QString& level3, const QString& post1, const QString& post2, const QString& connector1,
                      const QString& connector2, double c)
{
    const int EB[3] = {EB1, EB2, EB3};
    const QString levels[3] = {level1, level2, level3};
    pic_portal(true, XL, XR, H, EB, levels, post1, post2, connector1, connector2, c);
}

void draw_frame_pipe(int x, int y, double D, double t, double ins, int medium, int clamp, int insulated, double load,
                     const QString& label, int position, double s, TCanvas* cv)
{
    // Positions other than 0 and 1 draw nothing here, neither figure nor text; the same goes for a
    // null canvas.
    if (!cv || (position != 0 && position != 1))
        return;
    const int p = position == 0 ? 1 : -1;
    const double insulation = insulated == 0 ? 0 : ins;
    const int X = pic_t(x * s);
    // The clamp starts 50 units off the given row, above it for position 0 and below it for
    // position 1. With y = 950 and s = 0.5 it starts at row 450 or 500.
    const int a = pic_t(y * s - 50 * s * p);
    // The figure has to come first, because the labels are placed from the ends of its centre
    // cross.
    const auto [top, bottom] = pic_pipe_figure(cv, X, a, clamp, p, D, t, insulation, medium, s);
    pic_pipe_labels(cv, X, top, bottom, load, label, position, s);
}

void draw_frame_dimensions_pu(int XL, int XR, int H, int EB1, int EB2, int EB3, const QString& span, double c)
{
    // The span is printed as the text handed in and is not computed from XL and XR, so the caller
    // must keep them in step.
    pic_dimensions(false, XL, XR, H, EB1, EB2, EB3, span, c);
}

void draw_frame_dimensions_pufb(int XL, int XR, int H, int EB1, int EB2, int EB3, const QString& span, double c)
{
    pic_dimensions(true, XL, XR, H, EB1, EB2, EB3, span, c);
}

void draw_ceiling_hatch(double c)
{
    pic_hatch(c, false);
}

void draw_floor_hatch(double c)
{
    // The scale has no effect on the floor, whose row depends on the print factor alone.
    pic_hatch(c, true);
}

void draw_level_diagrams_pu(int x_left, int x_right, const QString& beam, const QString& post1, const QString& post2,
                            const QString& connector1, const QString& connector2, int level, double s)
{
    // Goes to the first image for every level, so the caller has to clear or keep it between
    // levels.
    pic_level_diagram(false, x_left, x_right, beam, post1, post2, connector1, connector2, level, s);
}

void draw_level_diagrams_pufb(int x_left, int x_right, const QString& beam, const QString& post1,
                              const QString& post2, const QString& connector1, const QString& connector2, int level,
                              double s)
{
    pic_level_diagram(true, x_left, x_right, beam, post1, post2, connector1, connector2, level, s);
}

void draw_post_v1_diagram_pu(int x0, int H, int EB1, int EB2, int EB3, const QString& level1, const QString& level2,
                             const QString& level3, const QString& post, double s)
{
    // The pair is fixing and post: it selects the result list, the image and the side on which the
    // curves and stubs lie.
    pic_post_diagram({false, 1}, x0, H, EB1, EB2, EB3, level1, level2, level3, post, s);
}

void draw_post_v1_diagram_pufb(int x0, int H, int EB1, int EB2, int EB3, const QString& level1,
                               const QString& level2, const QString& level3, const QString& post, double s)
{
    pic_post_diagram({true, 1}, x0, H, EB1, EB2, EB3, level1, level2, level3, post, s);
}

void draw_post_v2_diagram_pu(int x0, int H, int EB1, int EB2, int EB3, const QString& level1, const QString& level2,
                             const QString& level3, const QString& post, double s)
{
    pic_post_diagram({false, 2}, x0, H, EB1, EB2, EB3, level1, level2, level3, post, s);
}

void draw_post_v2_diagram_pufb(int x0, int H, int EB1, int EB2, int EB3, const QString& level1,
                               const QString& level2, const QString& level3, const QString& post, double s)
{
    pic_post_diagram({true, 2}, x0, H, EB1, EB2, EB3, level1, level2, level3, post, s);
}
