/*
 * Gives the element drawing functions one canvas that is bound to the right window and carries the
 * right colours. An element starts with preamble, which refreshes the environment, picks the
 * normal or marked style, binds the canvas through attach and returns the print factor; the
 * helpers below then draw with whatever pen and brush are set. The environment is shared by all
 * these steps and decides the target, and report_labels collects the places already taken by
 * report texts.
 */
#include "PartCanvas.h"

#include <QImage>

#include <climits>

PartContext::PartContext() = default;

// Cuts towards zero, so 10.9 gives 10 and -2.7 gives -2. Converting a double outside the int range
// is undefined in C++, hence the clamping; infinities and NaN become 0.
int trunc_px(double v)
{
    if (!std::isfinite(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return static_cast<int>(v);
}

// Without a callback or a destination the canvas stays bound to its former surface.
void PartContext::attach(int device)
{
    if (!device_for)
        return;
    // Asked every time: an image control's picture (and so its bitmap) can
    // have been replaced since the last element.
    TCanvas* dest = device_for(device);
    if (!dest)
        return;
    if (dest->image())
        canvas.attach(dest->image());
    else if (dest->device())
        canvas.attach_device(dest->device());
    canvas.OnChange = dest->OnChange;
}

// While drawing_ is above 0 the environment is read once and then reused; otherwise each call
// reads it again, because the flag is stored as false.
void PartContext::refresh()
{
    if (drawing_ > 0 && env_read_)
        return;
    if (refresh_env)
        refresh_env(env);
    env_read_ = drawing_ > 0;
}

void PartContext::select(int s)
{
    refresh();
    apply_style(s);
}

// The order of the blocks is their precedence: later ones overwrite colours and binding of earlier
// ones. The editor comes first and so remains the surface for a target that no later block binds.
void PartContext::apply_style(int s)
{
    const int target = env.draw_target;
    TPen& pen = canvas.Pen();
    TBrush& brush = canvas.Brush();

    attach(dtEditor);
    brush.setStyle(bsClear);
    pen.setColor(clBlack);
    canvas.Font().setName(QStringLiteral("Arial"));
    canvas.Font().setSize(8);

    if (target == dtReport) {
        attach(dtReport);
        brush.setStyle(bsClear);
        pen.setColor(clBlack);
        brush.setColor(clWhite);
    }
    if (target == dtEditor) {
        pen.setColor(s == psBlueOutline ? clBlue : clBlack);
        TColor fill = clPartGrey;
        if (s == psGreenBody)
            fill = clGreen;
        else if (s == psTealBody)
            fill = clTeal;
        else if (s == psSkyBlueBody)
            fill = clSkyBlue;
        brush.setColor(fill);
    }
    // Placed before the preview, hover, portal and frame blocks, which replace the yellow fill; it
    // lasts on the editor and the report.
    if (s == psMarkedFill) {
        pen.setColor(clBlack);
        brush.setColor(clYellow);
    }
    if (target == dtPreview) {
        attach(dtPreview);
        brush.setStyle(bsClear);
        pen.setColor(clBlack);
        brush.setColor(clTeal);
    }
    // While hovering is not free, the drawing stays on the editor canvas.
    if (target == dtHover && env.hover_free) {
        attach(dtHover);
        brush.setStyle(bsClear);
        pen.setColor(clBlack);
        brush.setColor(clTeal);
    }
    if (target == dtPortalForm) {
        attach(dtPortalForm);
        brush.setStyle(bsClear);
        pen.setColor(clBlack);
        brush.setColor(clBtnFace);
    }
    if (target == dtFrameReport || (target >= dtFrameDiagram1 && target <= dtFrameDiagram3)) {
        // The target number itself serves as the device number here.
        attach(target);
        brush.setStyle(bsClear);
        brush.setColor(clPartGrey);
        pen.setColor(clBlack);
    }
    // Follows the target blocks because each of them sets the pen to black. Just the body dialog
    // below still overrides the yellow.
    if (s == psMarkedOutline)
        pen.setColor(clYellow);
    if (env.body_dialog_preview) {
        attach(devBodyDialog);
        brush.setStyle(bsClear);
        pen.setColor(clBlue);
        brush.setColor(clTeal);
    }
    construction_kind = env.construction_kind;
}

int PartContext::preamble(int normal_style, int marked_style)
{
    // The print factor and the mark belong to the element about to be drawn.
    refresh();
    const int pf = env.pf();
    // Nothing between here and the selection changes what the windows show.
    apply_style(is_marked() ? marked_style : normal_style);
    // apply_style sets no pen width, so a caller that uses select alone keeps the width of the
    // previous drawing.
    canvas.Pen().setWidth(pf);
    return pf;
}

void PartContext::polygon(int count)
{
    // The second argument is the last index, not the number: a count of 4 passes 3 and covers
    // points[0] to points[3].
    if (count > 0)
        canvas.Polygon(points, count - 1);
}

void poly(PartContext& pc, std::initializer_list<TPoint> pts)
{
    pc.canvas.Polygon(std::vector<TPoint>(pts));
}

void line(PartContext& pc, TPoint a, TPoint b)
{
    pc.canvas.MoveTo(a.X, a.Y);
    pc.canvas.LineTo(b.X, b.Y);
}

void line(PartContext& pc, double x0, double y0, double x1, double y1)
{
    line(pc, TPoint{trunc_px(x0), trunc_px(y0)}, TPoint{trunc_px(x1), trunc_px(y1)});
}

void ellipse(PartContext& pc, TPoint a, TPoint b)
{
    pc.canvas.Ellipse(a.X, a.Y, b.X, b.Y);
}

void rect(PartContext& pc, TPoint a, TPoint b)
{
    pc.canvas.Rectangle(a.X, a.Y, b.X, b.Y);
}

// Leaves a red pen of width 2 and a clear brush behind, so whatever is drawn next needs its own
// settings.
void hover_cross(PartContext& pc, int x, int y)
{
    pc.canvas.Brush().setStyle(bsClear);
    pc.canvas.Pen().setColor(clRed);
    pc.canvas.Pen().setWidth(2);
    line(pc, TPoint{x - 10, y}, TPoint{x + 10, y});
    line(pc, TPoint{x, y - 10}, TPoint{x, y + 10});
}

void help_point_square(PartContext& pc, int x, int y)
{
    pc.canvas.Pen().setColor(clRed);
    pc.canvas.Brush().setColor(clRed);
    pc.canvas.Rectangle(x - 2, y - 2, x + 2, y + 2);
    // Puts back the fixed grey and black, not the colours that were set before the call.
    pc.canvas.Brush().setColor(clPartGrey);
    pc.canvas.Pen().setColor(clBlack);
}

namespace {

// How far a report label may move from its place, in its own sizes.
constexpr int kReportLabelShifts = 6;

// Where the canvas's current font writes a text from (x, y): upright, or
// turned a quarter to read upwards from the foot point.
QRect label_box(const TCanvas& c, const ReportLabelLine& l)
{
    const int w = c.TextWidth(l.text);
    const int h = c.TextHeight(l.text);
    // Orientation counts tenths of a degree, so 900 is a quarter turn and width and height swap. A
    // text 40 wide and 12 high at (100, 200) covers x from 100 and y from 160, 12 wide and 40
    // high.
    if (c.Font().orientation() == 900)
        return QRect(l.x, l.y - w, h, w);
    return QRect(l.x, l.y, w, h);
}

}  // namespace

// On the report, a label whose place is taken moves as one block until it is free, so labels drawn
// earlier keep their places. Other targets write the lines exactly where they were asked for. The
// lines are taken by value because their positions are shifted here.
void report_label_out(PartContext& pc, TCanvas& c, std::vector<ReportLabelLine> lines)
{
    if (pc.env.draw_target == dtReport) {
        QRect box;
        for (const ReportLabelLine& l : lines)
            box |= label_box(c, l);
        const bool turned = c.Font().orientation() == 900;
        // Both directions lead away across the reading direction: turned texts move right, upright
        // ones move up, by the size of the whole block.
        const QPoint step = turned ? QPoint(box.width(), 0) : QPoint(0, -box.height());
        const auto taken = [&pc](const QRect& r) {
            for (const QRect& other : pc.report_labels)
                if (other.intersects(r))
                    return true;
            return false;
        };
        // An upright block 12 high ends at most 72 above its place, after six shifts.
        for (int tries = 0; taken(box) && tries < kReportLabelShifts; ++tries) {
            box.translate(step);
            for (ReportLabelLine& l : lines) {
                l.x += step.x();
                l.y += step.y();
            }
        }
        // With no free place found the label is left out, and its box is not recorded either.
        if (taken(box))
            return;
        pc.report_labels.push_back(box);
    }
    for (const ReportLabelLine& l : lines)
        c.TextOut(l.x, l.y, l.text);
}
