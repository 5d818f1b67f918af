/*
 * Builds the L-bend window's result rows, passes the typed inputs to the free function
 * compute_l_bend, writes the results into panels and draws the bend for the screen or as a report
 * bitmap. The panel captions carry state between these steps: draw_sketch parses the length
 * changes back out of Panel16 and Panel21, and Panel25 repeats Panel19's force for the trestle. A
 * calculation therefore has to run before the sketch can show current displacements. SpeedButton33
 * of ZelPlan governs both halves: its state goes into the calculation, and the sketch stays a
 * white sheet unless it is down.
 */
#include "L_bogen.h"

#include "DF_RL_LBogenu.h"
#include "ExtCtrls.h"
#include "FixedPointTexts.h"
#include "ModulePage.h"
#include "FoundationRoutines.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"

#include "Buttons.h"
#include "Canvas.h"
#include "Folders.h"

#include <QFontMetrics>
#include <QDir>

#include <cmath>

FormRef<TLBogen> LBogen;

namespace {

// Result rows share one left edge and size and differ only in their top t; the constructor sets
// them 24 pixels apart, from 204 to 324.
TPanel* lbend_result_panel(QWidget* parent, const char* name, int t)
{
    TPanel* p = make_control<TPanel>(parent, name, TBendWindow::kResultPanelLeft, t, 90, 21);
    p->setAlignment(taRightJustify);
    p->setColor(clWhite);
    p->setBevelOuter(bvLowered);
    return p;
}

// The trailing blanks keep the right-aligned figure off the panel's edge.
const char* const kLBendResult = "0.00    ";

}  // namespace

TLBogen::TLBogen() : TBendWindow("LBogen", QStringLiteral("Festpunktberechnung L-Bogen"))
{
    specialPipeButton_ = 1;
    lBend_ = true;
    ComboBox1 = make_control<TComboBox>(CategoryPanel2, "ComboBox1", 8, 20, 304, 22);
    // Filled before OnChange is attached, so preselecting item 4 (coefficient 0.18) does not reach
    // ComboBox1Change while the window is still being built.
    fill_friction_list(ComboBox1);
    friction_ = ComboBox1;
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };

    Panel93 = lbend_result_panel(this, "Panel93", 204);
    Label23 = make_control<TLabel>(this, "Label23", kResultLeft, 231, kResultLabelWidth, 17, QStringLiteral("Kraft FP1y"));
    Panel97 = lbend_result_panel(this, "Panel97", 228);
    Label11 = make_control<TLabel>(this, "Label11", kResultLeft, 255, kResultLabelWidth, 17, QStringLiteral("Biegekraft FP2"));
    Panel80 = lbend_result_panel(this, "Panel80", 252);
    Label17 = make_control<TLabel>(this, "Label17", kResultLeft, 279, kResultLabelWidth, 17, QStringLiteral("Reibkraft FP2"));
    Panel84 = lbend_result_panel(this, "Panel84", 276);
    Label19 = make_control<TLabel>(this, "Label19", kResultLeft, 303, kResultLabelWidth, 17, QStringLiteral("Festpunktkraft FP2y"));
    Panel89 = lbend_result_panel(this, "Panel89", 300);
    Label25 = make_control<TLabel>(this, "Label25", kResultLeft, 327, kResultLabelWidth, 17, QStringLiteral("Kraft FP2x"));
    Panel101 = lbend_result_panel(this, "Panel101", 324);
    // The longest result caption: in some languages it takes two lines,
    // centred on its value panel between the rows above and below.
    auto* weight = make_control<TLabel>(this, "Label93", kResultLeft, 199, kResultLabelWidth, 30,
                                        QStringLiteral("Eigengewicht für senkrechte Dehnschenkel"));
    // Auto-size goes off before the bounds are given again, so the label keeps its full 30 pixels
    // for two lines. Its middle, 199 + 15 = 214, meets that of Panel93, which runs from 204 to
    // 225.
    weight->setAutoSize(false);
    weight->setWordWrap(true);
    weight->setLayout(tlCenter);
    weight->setBounds(kResultLeft, 199, kResultLabelWidth, 30);
    for (const auto& [n, t] : {std::pair{"LabelR7", 207}, {"LabelR8", 231}, {"LabelR9", 255}, {"LabelR10", 279},
                               {"LabelR11", 303}, {"LabelR12", 327}})
        make_control<TLabel>(this, n, kResultUnitLeft, t, 36, 17, QStringLiteral("kN"));

    Timer1->setInterval(10);
    Timer1->setEnabled(false);
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };

    put_on_scrolled_page(this, StatusBar1);
}

TDF_RL_LBogen* TLBogen::pipe_dialog() const
{
    return DF_RL_LBogen;
}

void TLBogen::ComboBox1Change(TObject*)
{
    friction_changed();
}

void TLBogen::translate_captions()
{
    Label11->setCaption(lookup_text(45) + QStringLiteral(" FP2"));
    Label17->setCaption(lookup_text(210) + QStringLiteral(" FP2"));
    Label23->setCaption(lookup_text(147) + QStringLiteral(" FP1y"));
    Label25->setCaption(lookup_text(147) + QStringLiteral(" FP2x"));
    // The force mark must stay readable in every language, so its width is taken off first and
    // only the words before it have to fit the remainder.
    const QString mark = QStringLiteral(" FP2y");
    show_caption_in_width(Label19, lookup_text(94), kResultLabelWidth - QFontMetrics(Label19->font()).horizontalAdvance(mark), mark);
}

void TLBogen::compute_l_bend()
{
    // Without the required inputs nothing below runs, so neither the colours nor Panel25 are
    // touched here.
    if (!inputs_given({Panel16, Panel21, Panel15, Panel17, Panel80, Panel18, Panel19, Panel101, Panel84, Panel89,
                       Panel97, Panel93, Panel25}))
        return;
    BendInput in = bend_input();
    in.active = ZelPlan && ZelPlan->SpeedButton33 && ZelPlan->SpeedButton33->down();
    // The leading :: is needed: inside this class the plain name finds the member function, which
    // takes no arguments.
    const LBendResult r = ::compute_l_bend(in);

    Panel28->setCaption(r.lengthConditionFailed ? lookup_text(763) : QString());
    Panel12->setColor(r.lengthConditionFailed ? clRed : clWhite);
    update_material_data(in.T_inst, in.T_op);
    if (r.weightReset)
        write(Panel22, "0.00   ", 0);

    // draw_sketch reads Panel16 and Panel21 back with parse_number, so a changed format here must
    // still parse as a plain number.
    write(Panel16, "0.0    ", r.dL);
    write(Panel21, "0.0    ", r.dLA);
    if (r.laMinComputed) {
        // The minimum leg length has three states: a figure on white, a figure on red that also
        // reddens the entry Edit13, and an empty red panel when it could not be computed.
        write(Panel15, kLBendResult, r.laMin);
        Panel15->setColor(r.laMinRed ? clRed : clWhite);
        Edit13->setColor(r.laMinRed ? clRed : clWindow);
    } else {
        Panel15->setCaption(QString());
        Panel15->setColor(clRed);
    }
    // A step that cannot run shows zeros, never the values of an earlier job.
    write(Panel17, kLBendResult, r.B1);
    write(Panel80, kLBendResult, r.B2);
    write(Panel18, kLBendResult, r.R1);
    write(Panel19, kLBendResult, r.FP1x);
    write(Panel101, kLBendResult, r.FP2x);
    write(Panel84, kLBendResult, r.R2);
    write(Panel89, kLBendResult, r.FP2y);
    write(Panel97, kLBendResult, r.FP1y);
    write(Panel93, kLBendResult, r.W);
    // Has to follow the normal writes, which it overrides, and precede the copy into Panel25, so
    // that the trestle is offered 0 and not a force from a failed length condition. With Panel16
    // and Panel21 at 0 the sketch shows no displacement either.
    if (r.lengthConditionFailed)
        for (TPanel* p : {Panel16, Panel17, Panel18, Panel19, Panel21})
            write(p, kLBendResult, 0);
    // The trestle takes over the force this window shows.
    Panel25->setCaption(Panel19->caption());
}

void TLBogen::PaintBox1Paint(TObject*)
{
    // While Panel5n carries a caption the sketch is not drawn and the panel takes the button face
    // colour; draw_sketch turns it white again.
    if (!Panel5n->caption().isEmpty()) {
        Panel5n->setColor(clBtnFace);
        return;
    }
    // Composed off-screen and copied in one step, so the paint box never
    // shows a half-drawn sketch.
    TBitmap buffer;
    buffer.SetSize(PaintBox1->width(), PaintBox1->height());
    draw_sketch(buffer.Canvas(), PaintBox1->width(), PaintBox1->height(), false);
    PaintBox1->Canvas()->Draw(0, 0, &buffer);
}

namespace {

// Quarter circle of radius r around (cx, cy) in the upper right quadrant,
// from its rightmost to its topmost point.
void lbend_quarter(TCanvas* c, int cx, int cy, int r)
{
    c->Arc(cx - r, cy - r, cx + r, cy + r, cx + r, cy, cx, cy - r);
}

void lbend_line(TCanvas* c, int x0, int y0, int x1, int y1)
{
    c->MoveTo(x0, y0);
    c->LineTo(x1, y1);
}

void lbend_head(TCanvas* c, int x0, int y0, int x1, int y1, int x2, int y2)
{
    // The brush is set on each call, because lbend_text leaves it clear and the medium fill leaves
    // it in the medium's colour.
    c->Brush().setColor(clBlack);
    c->Brush().setStyle(bsSolid);
    c->Polygon({TPoint{x0, y0}, TPoint{x1, y1}, TPoint{x2, y2}});
}

void lbend_text(TCanvas* c, int x, int y, const QString& t)
{
    // A clear brush keeps the text's background from painting over lines already drawn.
    c->Brush().setStyle(bsClear);
    c->TextOut(x, y, t);
}

// The drawn displacement: at least 5 and at most 30 pixels either way.
int lbend_limit_shift(double v)
{
    // Zero passes through unchanged, so no movement is drawn as none. Otherwise 0.4 becomes 5, 40
    // becomes 30 and -3 becomes -5.
    if (v > 0 && v < 5)
        v = 5;
    else if (v > 30)
        v = 30;
    else if (v < 0 && v > -5)
        v = -5;
    else if (v < -30)
        v = -30;
    // The fraction is cut off, not rounded: 12.9 gives 12.
    return static_cast<int>(v);
}

}  // namespace

void TLBogen::draw_sketch(TCanvas* c, int W, int H, bool)
{
    c->Brush().setColor(clWhite);
    c->Brush().setStyle(bsSolid);
    c->FillRect(TRect{0, 0, W, H});
    c->Font().setName(QStringLiteral("Arial"));
    // The sheet is painted white before this test, so a caller gets a blank picture, not an
    // undefined one, when the button is up.
    if (!(ZelPlan && ZelPlan->SpeedButton33 && ZelPlan->SpeedButton33->down()))
        return;
    c->Font().setSize(14);
    c->Font().setColor(clBlack);
    Panel5n->setColor(clWhite);   // the button highlight colour
    // Metres become millimetres here; both lengths are only used for the dimension texts, as the
    // sketch itself is not to scale.
    const double L = parse_number(Edit12->text()) * 1000;
    const double LA = parse_number(Edit13->text()) * 1000;
    // y0 is the axis of the horizontal leg, xb the x where the bend begins and Y2 the height of
    // the lower fixed point. The 800 by 300 report picture gives y0 = 100, xb = 570 and Y2 = 230,
    // so the lowest arrow ends at 295 and the right dimension at 765, both inside the sheet.
    const int y0 = H / 3, xb = W - 230, Y2 = 2 * y0 + 30;

    c->Pen().setColor(clBlack);
    c->Pen().setStyle(psDashDot);
    c->Pen().setWidth(1);
    lbend_line(c, 80, y0, xb, y0);
    lbend_quarter(c, xb, y0 + 30, 30);
    lbend_line(c, xb + 30, y0 + 30, xb + 30, Y2 + 20);
    c->Pen().setStyle(psSolid);
    c->Pen().setWidth(2);
    lbend_line(c, 80, y0 - 15, xb, y0 - 15);
    lbend_line(c, 80, y0 + 15, xb, y0 + 15);
    // Radii 45 and 15 are the axis radius 30 plus and minus the half width 15, so the arcs meet
    // the straight walls without a gap.
    lbend_quarter(c, xb, y0 + 30, 45);
    lbend_quarter(c, xb, y0 + 30, 15);
    lbend_line(c, xb + 15, y0 + 30, xb + 15, Y2 + 10);
    lbend_line(c, xb + 45, y0 + 30, xb + 45, Y2 + 10);
    // The crosses mark the two fixed points and also close the open pipe ends. The fill below runs
    // until it meets black, so without them it would spill over the whole sheet.
    lbend_line(c, 87, y0 - 28, 113, y0 + 28);
    lbend_line(c, 113, y0 - 28, 87, y0 + 28);
    lbend_line(c, xb + 2, Y2 + 13, xb + 58, Y2 - 13);
    lbend_line(c, xb + 2, Y2 - 13, xb + 58, Y2 + 13);

    const int medium = DF_RL_LBogen ? DF_RL_LBogen->SpeedButton1->tag() : 0;
    // Gas (tag 1) leaves the pipe white, water is light cyan and other media are grey; without a
    // dialog the medium counts as water. The fill must come after the black outline and starts 5
    // pixels above the axis, clear of the dash-dot line.
    if (medium != 1) {
        c->Brush().setColor(medium == 0 ? RGB(224, 255, 255) : RGB(192, 192, 192));
        c->Brush().setStyle(bsSolid);
        c->FloodFill(150, y0 - 5, clBlack, fsBorder);
    }

    lbend_line(c, 20, y0, 80, y0);
    lbend_head(c, 80, y0, 60, y0 + 4, 60, y0 - 4);
    lbend_text(c, 20, y0 - 30, QStringLiteral("FP1x"));
    lbend_line(c, xb + 60, Y2, xb + 120, Y2);
    lbend_head(c, xb + 60, Y2, xb + 80, Y2 + 4, xb + 80, Y2 - 4);
    lbend_text(c, xb + 70, Y2 - 30, QStringLiteral("FP2x"));
    lbend_line(c, 100, y0 - 25, 100, y0 - 65);
    lbend_head(c, 100, y0 - 25, 97, y0 - 40, 103, y0 - 40);
    lbend_text(c, 110, y0 - 60, QStringLiteral("FP1y"));
    lbend_line(c, xb + 30, Y2 + 25, xb + 30, Y2 + 65);
    lbend_head(c, xb + 30, Y2 + 25, xb + 27, Y2 + 40, xb + 33, Y2 + 40);
    lbend_text(c, xb + 40, Y2 + 30, QStringLiteral("FP2y"));

    c->Pen().setWidth(1);
    lbend_line(c, 100, y0 + 25, 100, Y2 + 30);
    lbend_line(c, xb + 30, Y2 + 20, xb + 30, Y2 + 30);
    lbend_line(c, 100, Y2 + 25, xb + 30, Y2 + 25);
    // Below 10 mm, as with an entry of 0, only the letter is shown; 12.5 m gives "L = 12500". LA
    // follows the same limit.
    if (L < 10) {
        c->Font().setSize(14);
        lbend_text(c, xb / 2, Y2, QStringLiteral("L"));
    } else {
        c->Font().setSize(10);
        lbend_text(c, xb / 2, Y2 + 10, FormatFloat(QStringLiteral("L = 0.#"), L));
    }
    c->Font().setSize(10);
    lbend_head(c, 100, Y2 + 25, 106, Y2 + 27, 106, Y2 + 23);
    lbend_head(c, xb + 30, Y2 + 25, xb + 24, Y2 + 27, xb + 24, Y2 + 23);

    lbend_line(c, xb + 135, Y2, xb + 195, Y2);
    lbend_line(c, xb, y0, xb + 195, y0);
    lbend_line(c, xb + 190, Y2, xb + 190, y0);
    lbend_head(c, xb + 190, Y2, xb + 192, Y2 - 6, xb + 188, Y2 - 6);
    lbend_head(c, xb + 190, y0, xb + 192, y0 + 6, xb + 188, y0 + 6);
    c->Font().setHeight(LA < 10 ? 20 : 14);
    // The orientation counts in tenths of a degree, so 900 turns the text to read upwards. It must
    // go back to 0 before the next horizontal text.
    c->Font().setOrientation(900);
    if (LA < 10) {
        lbend_text(c, xb + 165, y0 + 30 + y0 / 2, QStringLiteral("LA"));
    } else {
        // Turned text grows upwards from its starting point, so the start is moved down by the
        // width of "LA =".
        const int w = c->TextWidth(QStringLiteral("LA ="));
        lbend_text(c, xb + 175, y0 + 30 + y0 / 2 + w, FormatFloat(QStringLiteral("LA = 0.#"), LA));
    }
    c->Font().setOrientation(0);
    c->Font().setSize(14);

    // The pipe moved by its length changes, with the dimension of dL.
    const double dL = parse_number(Panel16->caption());
    // Half a pixel per millimetre within the limits: dL = 40 moves the bend 20 pixels to the
    // right, dLA = 12 lifts it 6.
    const int dx = lbend_limit_shift(dL / 2);
    const int dy = lbend_limit_shift(parse_number(Panel21->caption()) / 2);
    c->Pen().setColor(clRed);
    c->Pen().setWidth(1);
    // Only the bend moves. The red line starts near the left fixed point and returns to xb + 45 at
    // Y2, so both ends stay put while the corner is shifted by dx and -dy.
    lbend_line(c, 90, y0 - 16, xb + dx, y0 - 16 - dy);
    lbend_quarter(c, xb + dx, y0 + 30 - dy, 45);
    lbend_line(c, xb + 45 + dx, y0 + 30 - dy, xb + 45, Y2);
    c->Pen().setColor(clBlack);
    const int yt = y0 - 15 - dy;
    lbend_line(c, xb + 45 + dx, yt - 5, xb + 45 + dx, yt - 20);
    lbend_line(c, xb + 45, yt - 5, xb + 45, yt - 20);
    // The arrowheads stand outside the two marks and point inwards, so they swap sides with the
    // sign of dx. At dx = 0 no dimension is drawn.
    if (dx > 0) {
        lbend_line(c, xb + 65 + dx, yt - 15, xb + 25, yt - 15);
        lbend_text(c, xb + 10, yt - 35, Panel16->caption());
        lbend_head(c, xb + 45, yt - 15, xb + 39, yt - 17, xb + 39, yt - 13);
        lbend_head(c, xb + 45 + dx, yt - 15, xb + 51 + dx, yt - 13, xb + 51 + dx, yt - 17);
    } else if (dx < 0) {
        const int ya = y0 - 15 + dy;
        lbend_line(c, xb + 45 + dx, ya - 5, xb + 45 + dx, ya - 20);
        lbend_line(c, xb + 45, ya - 5, xb + 45, ya - 20);
        lbend_line(c, xb + 25 + dx, ya - 15, xb + 65, ya - 15);
        // The direction is already visible from the drawing, so a shortening is labelled with its
        // amount alone: -12.5 reads 12.5.
        lbend_text(c, xb + 10, ya - 35, FormatFloat(QStringLiteral("0.##"), std::fabs(dL)));
        lbend_head(c, xb + 45, ya - 15, xb + 51, ya - 17, xb + 51, ya - 13);
        lbend_head(c, xb + 45 + dx, ya - 15, xb + 39 + dx, ya - 13, xb + 39 + dx, ya - 17);
    }
}

QString save_lbend_report_picture()
{
    // The name is fixed, so each report replaces the picture of the one before.
    const QString path = join_path(user_data_folder(), QStringLiteral("IM_LBogen.bmp"));
    TBitmap picture;
    picture.SetSize(800, 300);
    LBogen->Panel5n->setTag(1);
    // Draws from the window's controls as they stand, so the picture shows the last calculation
    // written to the panels.
    LBogen->draw_sketch(picture.Canvas(), 800, 300, true);
    LBogen->Panel5n->setTag(0);
    // The folder has to exist before the bitmap is saved into it.
    QDir().mkpath(user_data_folder());
    picture.SaveToFile(path);
    return path;
}
