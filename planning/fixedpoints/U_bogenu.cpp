/*
 * Builds the U-bend window on top of TBendWindow, calculates the bend and paints its sketch. The
 * constructor adds the friction list and labels and hides what a U-bend lacks. compute_u_bend
 * collects the entries with bend_input, passes them to the free function of the same name and
 * writes the result into panels. draw_sketch works from the controls, not from that result: it
 * reads the lengths from Edit12 and Edit13, the displacement from the caption of Panel16 and the
 * medium from the pipe dialog, so a new result must be in Panel16 before the repaint that is to
 * show it.
 */
#include "U_bogenu.h"

#include "DF_RL_UBogenu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "NumberRoutines.h"
#include "Zelpl01.h"
#include "FixedPointTexts.h"
#include "ModulePage.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"

FormRef<TUBogen> UBogen;

namespace {
const char* const kUBendResult = "0.00    ";
}

TUBogen::TUBogen() : TBendWindow("UBogen", QStringLiteral("Festpunktberechnung U-Bogen"))
{
    specialPipeButton_ = 2;
    lBend_ = false;
    ComboBox2 = make_control<TComboBox>(CategoryPanel2, "ComboBox2", 8, 20, 304, 22);
    fill_friction_list(ComboBox2);
    friction_ = ComboBox2;
    // Connected after the list is filled, so that filling it cannot reach ComboBox2Change while
    // the window is still being built.
    ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };

    Label15 = make_control<TLabel>(this, "Label15", kResultPanelLeft - 60, 63, 56, 17, QStringLiteral("L/2 ="));
    Label16 = make_control<TLabel>(this, "Label16", kResultPanelLeft - 60, 87, 56, 17, QStringLiteral("LA ="));
    Label14->setVisible(false);
    Memo2 = make_control<TMemo>(this, "Memo2", kResultLeft, 106, kResultPanelLeft - kResultLeft - 4, 24);
    Memo2->setReadOnly(true);
    Label2->setVisible(false);
    // The U-bend has no vertical leg.
    Panel122->setVisible(false);
    Panel25->setVisible(false);

    Timer1->setInterval(1000);
    Timer1->setEnabled(true);
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };

    put_on_scrolled_page(this, StatusBar1);
}

TDF_RL_LBogen* TUBogen::pipe_dialog() const
{
    return DF_RL_UBogen;
}

void TUBogen::ComboBox2Change(TObject*)
{
    friction_changed();
}

void TUBogen::translate_captions()
{
    Memo2->setText(lookup_text(176));
}

void TUBogen::compute_u_bend()
{
    if (!inputs_given({Panel16, Panel21, Panel15, Panel17, Panel18, Panel19, Panel26}))
        return;
    const BendInput in = bend_input();
    // The leading :: picks the free function; without it the name would find this member, which
    // takes no argument.
    const UBendResult r = ::compute_u_bend(in);
    Panel28->setCaption(QString());
    Panel12->setColor(clWhite);
    update_material_data(in.T_inst, in.T_op);
    if (r.weightReset)
        write(Panel22, "0.00   ", 0);
    write(Panel16, kUBendResult, r.dH);
    write(Panel21, kUBendResult, r.dLA);
    // Panel15 has three looks: white with the minimum, red with the minimum when laMinRed is set,
    // and red and empty when there is no minimum to show.
    if (r.laMinComputed) {
        write(Panel15, kUBendResult, r.laMin);
        Panel15->setColor(r.laMinRed ? clRed : clWhite);
        Edit13->setColor(r.laMinRed ? clRed : clWindow);
    } else {
        Panel15->setCaption(QString());
        Panel15->setColor(clRed);
    }
    // A step that cannot run shows zeros, never the values of an earlier job.
    write(Panel17, kUBendResult, r.FB);
    write(Panel18, kUBendResult, r.R);
    write(Panel19, kUBendResult, r.FP);
    write(Panel26, kUBendResult, r.FP);
}

void TUBogen::PaintBox1Paint(TObject*)
{
    if (!Panel5n->caption().isEmpty()) {
        Panel5n->setColor(clBtnFace);
        return;
    }
    draw_sketch(PaintBox1->Canvas(), PaintBox1->width(), PaintBox1->height());
}

namespace {

// Quarter circle of radius r around (cx, cy), counter-clockwise from the
// direction (sx, sy) to (ex, ey), each -1, 0 or 1.
void ubend_arc(TCanvas* c, int cx, int cy, int r, int sx, int sy, int ex, int ey)
{
    // Arc takes the box around the full circle and two points that set start and end. Screen y
    // grows downwards, so (1, 0) to (0, -1) runs from the right to the top, the upper right
    // quarter.
    c->Arc(cx - r, cy - r, cx + r, cy + r, cx + sx * r, cy + sy * r, cx + ex * r, cy + ey * r);
}

void ubend_line(TCanvas* c, int x0, int y0, int x1, int y1)
{
    c->MoveTo(x0, y0);
    c->LineTo(x1, y1);
}

void ubend_head(TCanvas* c, int x0, int y0, int x1, int y1, int x2, int y2)
{
    c->Brush().setColor(clBlack);
    c->Brush().setStyle(bsSolid);
    c->Polygon({TPoint{x0, y0}, TPoint{x1, y1}, TPoint{x2, y2}});
}

void ubend_text(TCanvas* c, int x, int y, const QString& t)
{
    // Text goes on a clear brush; the solid black one left by ubend_head would put a black box
    // behind it.
    c->Brush().setStyle(bsClear);
    c->TextOut(x, y, t);
}

}  // namespace

void TUBogen::draw_sketch(TCanvas* c, int W, int H)
{
    c->Font().setName(QStringLiteral("Arial"));
    const double L = parse_number(Edit12->text()) * 1000;
    const double LA = parse_number(Edit13->text()) * 1000;
    if (!(ZelPlan && ZelPlan->SpeedButton1 && ZelPlan->SpeedButton1->down()))
        return;
    c->Pen().setWidth(1);
    Panel5n->setColor(clWhite);   // the button highlight colour
    // Fixed points of the drawing: with W = 600 and H = 300, y0 = 100, o = 200, Yl = 185, Yu =
    // 215, xE = 580 and xR = 530.
    const int y0 = H / 3, o = W / 3, d = y0 - 45, Yl = 2 * y0 - 15, Yu = 2 * y0 + 15, xE = 2 * o + 180, xR = xE - 50;

    c->Pen().setColor(clBlack);
    c->Pen().setStyle(psDashDot);
    ubend_line(c, 5, y0, o, y0);
    ubend_arc(c, o, y0 + 30, 30, 1, 0, 0, -1);
    ubend_line(c, o + 30, y0 + 30, o + 30, Yl);
    ubend_arc(c, o + 60, Yl, 30, -1, 0, 0, 1);
    ubend_line(c, o + 60, Yu, o + 120, Yu);
    ubend_arc(c, o + 120, Yl, 30, 0, 1, 1, 0);
    ubend_line(c, o + 150, Yl, o + 150, y0 + 30);
    ubend_arc(c, o + 180, y0 + 30, 30, 0, -1, -1, 0);
    ubend_line(c, o + 180, y0, xE, y0);

    c->Pen().setStyle(psSolid);
    c->Pen().setWidth(2);
    // The walls lie 15 to either side of the centre line, so its arcs of radius 30 turn into arcs
    // of 45 and 15.
    ubend_line(c, 50, y0 - 15, o, y0 - 15);
    ubend_line(c, 50, y0 + 15, o, y0 + 15);
    ubend_arc(c, o, y0 + 30, 45, 1, 0, 0, -1);
    ubend_arc(c, o, y0 + 30, 15, 1, 0, 0, -1);
    ubend_line(c, o + 45, y0 + 30, o + 45, Yl);
    ubend_line(c, o + 15, y0 + 30, o + 15, Yl);
    ubend_arc(c, o + 60, Yl, 15, -1, 0, 0, 1);
    ubend_arc(c, o + 60, Yl, 45, -1, 0, 0, 1);
    ubend_line(c, o + 60, Yu - 15, o + 120, Yu - 15);
    ubend_line(c, o + 60, Yu + 15, o + 120, Yu + 15);
    ubend_arc(c, o + 120, Yl, 15, 0, 1, 1, 0);
    ubend_arc(c, o + 120, Yl, 45, 0, 1, 1, 0);
    ubend_line(c, o + 135, Yl, o + 135, y0 + 30);
    ubend_line(c, o + 165, Yl, o + 165, y0 + 30);
    ubend_arc(c, o + 180, y0 + 30, 45, 0, -1, -1, 0);
    ubend_arc(c, o + 180, y0 + 30, 15, 0, -1, -1, 0);
    ubend_line(c, o + 180, y0 + 15, xE - 20, y0 + 15);
    ubend_line(c, o + 180, y0 - 15, xE - 20, y0 - 15);
    ubend_line(c, 87, y0 - 28, 113, y0 + 28);
    ubend_line(c, 113, y0 - 28, 87, y0 + 28);
    ubend_line(c, xR - 13, y0 - 28, xR + 13, y0 + 28);
    ubend_line(c, xR + 13, y0 - 28, xR - 13, y0 + 28);

    // The fill starts between the walls and spreads to the nearest black, so it has to follow the
    // walls and both crosses, which close the open pipe ends. Medium 1 stays unfilled.
    const int medium = DF_RL_UBogen ? DF_RL_UBogen->SpeedButton1->tag() : 0;
    if (medium != 1) {
        c->Brush().setColor(medium == 0 ? RGB(224, 255, 255) : RGB(192, 192, 192));
        c->Brush().setStyle(bsSolid);
        c->FloodFill(150, y0 - 5, clBlack, fsBorder);
    }

    c->Pen().setWidth(1);
    c->Font().setColor(clBlack);
    ubend_line(c, 100, y0 - 28, 100, y0 - 58);
    ubend_line(c, xR, y0 - 28, xR, y0 - 58);
    ubend_line(c, 100, y0 - 53, xR, y0 - 53);
    ubend_head(c, 100, y0 - 53, 106, y0 - 51, 106, y0 - 55);
    ubend_head(c, xR, y0 - 53, xR - 6, y0 - 51, xR - 6, y0 - 55);
    // L is 1000 times the entry: 12.5 gives "L = 12500", while an entry under 0.01 leaves the bare
    // letter.
    if (L < 10) {
        c->Font().setSize(14);
        ubend_text(c, o + 75, y0 - 73, QStringLiteral("L"));
    } else {
        c->Font().setSize(10);
        ubend_text(c, o + 75, y0 - 68, FormatFloat(QStringLiteral("L = 0.#"), L));
    }
    c->Font().setSize(10);

    const QString dLText = Panel16->caption();
    // One unit of displacement is one pixel, cut to a whole number: 23.70 sets the second mark 23
    // pixels right of the first.
    const int v = static_cast<int>(parse_number(dLText));
    ubend_line(c, o + 45 + v, 40, o + 45 + v, 25);
    ubend_line(c, o + 45, 40, o + 45, 25);
    ubend_line(c, o + 65 + v, 30, o + 25, 30);
    ubend_text(c, o + 10, 10, dLText);
    ubend_head(c, o + 45, 30, o + 39, 28, o + 39, 32);
    ubend_head(c, o + 45 + v, 30, o + 51 + v, 32, o + 51 + v, 28);

    ubend_line(c, o + 120, Yu, xE, Yu);
    ubend_line(c, xE - 5, y0, xE - 5, Yu);
    ubend_head(c, xE - 5, y0, xE - 3, y0 + 6, xE - 7, y0 + 6);
    ubend_head(c, xE - 5, Yu, xE - 3, Yu - 6, xE - 7, Yu - 6);
    c->Font().setHeight(LA < 10 ? 20 : 14);
    c->Font().setOrientation(900);
    if (LA < 10) {
        ubend_text(c, xE - 30, y0 + 30 + d / 2, QStringLiteral("LA"));
    } else {
        // Turned by 90 degrees, the text runs upwards from its starting point, so the start is
        // moved down by the width of its first part.
        const int w = c->TextWidth(QStringLiteral("LA ="));
        ubend_text(c, xE - 20, y0 + 30 + d / 2 + w, FormatFloat(QStringLiteral("LA = 0.#"), LA));
    }
    c->Font().setOrientation(0);
}
