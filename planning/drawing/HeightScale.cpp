/*
 * Draws horizontal grid lines upwards from the member line, labels them in metres and adds the
 * axes of the result views. Heights in mm become pixels by scale / 100, and y falls as the height
 * grows. The target number decides the left edge, the enlargement for reports, and whether labels
 * or axes appear. Pen, brush and font are changed on the canvas passed in and not set back, so the
 * caller hands over one made for this drawing.
 */
#include "HeightScale.h"

#include "Canvas.h"
#include "PartCanvas.h"
#include "SysUtils.h"

// The limits are exclusive: a ceiling of exactly 5000 mm still gets lines every 100 mm, and so
// does a height of 0 or less.
HeightSteps height_steps(double H)
{
    if (H > 50000)
        return {5000, 10000, false};
    if (H > 10000)
        return {1000, 5000, false};
    if (H > 5000)
        return {500, 1000, false};
    return {100, 500, true};
}

namespace {

void hline(TCanvas& c, int x0, int x1, int y)
{
    c.MoveTo(x0, y);
    c.LineTo(x1, y);
}

void vline(TCanvas& c, int x, int y0, int y1)
{
    c.MoveTo(x, y0);
    c.LineTo(x, y1);
}

}  // namespace

void draw_height_scale(TCanvas& c, const HeightScaleInput& in)
{
    int target = in.target;
    const bool report = target == 2 || target == 3 || target == 4;
    const int r = report ? in.print_factor : 1;
    const double s = in.scale;
    double y0 = in.member_line;
    if (target == 5 || target == 4)
        y0 += in.lage0 * s / 100;
    // From here on target 5 is drawn like target 0; the shift above had to see the original
    // number.
    if (target == 5)
        target = 0;
    double H = in.ceiling;
    // Chosen before H gets its substitute, so a construction without a ceiling keeps the fine
    // steps.
    const HeightSteps st = height_steps(H);
    if (H <= 0)
        H = (target == 2 || target == 3) ? in.member_extent + 500 : 100000;
    // With a scale of 0 both steps and Hp are 0, and the loops below end at once.
    const double minor = st.minor * s / 100, major = st.major * s / 100;
    const double Hp = H * s / 100;
    int x0 = 15;
    if (target == 1)
        x0 = 0;
    else if (target == 2 || target == 4)
        x0 = 30 * r;
    else if (target == 3)
        x0 = 380 * r;
    const int x1 = in.width;
    const int iy0 = trunc_px(y0);
    if (target == 0)
        vline(c, 20, iy0, 0);
    if (report)
        c.Font().setHeight(c.Font().height() * r);
    // Without a ceiling the scale runs up 100 m: lines and labels above the
    // top edge of the picture are not drawn at all.
    const double picture_top = -20.0 * r;
    c.Pen().setColor(clMoneyGreen);
    for (double v = 0; v < Hp && y0 - v >= picture_top; v += minor)
        hline(c, x0, x1, trunc_px(y0 - v));
    const QString pattern = st.decimals ? QStringLiteral("#0.0") : QStringLiteral("#0");
    // Runs one step past the ceiling so that the scale closes on a labelled line: 2600 mm with 500
    // mm steps ends at 3.0. Drawn after the fine lines, which it covers.
    for (double v = 0; v < Hp + major && y0 - v >= picture_top; v += major) {
        c.Pen().setColor(clSkyBlue);
        hline(c, x0, x1, trunc_px(y0 - v));
        c.Pen().setColor(clBlack);
        c.Brush().setStyle(bsClear);
        // v is in pixels, so v / (s * 10) gives metres: at 10 percent, 500 mm are 50 px and show
        // as 0.5.
        if (target == 0 || target == 2 || target == 4)
            c.TextOut(0, trunc_px(y0 - v - 6 * r), FormatFloat(pattern, v / (s * 10)));
    }
    if (target == 2 || target == 4)
        c.TextOut(25 * r, 0, QStringLiteral("y[m]"));
    if (target != 1 && target != 3)
        return;
    const int p = target == 1 ? 0 : 400 * r;
    c.Pen().setWidth(r);
    const int top = trunc_px(y0 - Hp);
    vline(c, 65 * r + p, top, iy0);
    vline(c, 185 * r + p, top, iy0);
    if (!in.hung_from_ceiling && !in.on_floor)
        return;
    // If both flags are set, the ceiling wins.
    const int yl = in.hung_from_ceiling ? top : iy0;
    hline(c, 10 * r + p, 120 * r + p, yl);
    hline(c, 130 * r + p, 240 * r + p, yl);
    for (int xt : {10, 120, 130, 240})
        vline(c, xt * r + p, yl - 5 * r, yl + 5 * r);
    const int yt = in.hung_from_ceiling ? yl - 20 * r : iy0 + 10 * r;
    c.TextOut(10 * r + p, yt, QStringLiteral("M(y)"));
    c.TextOut(130 * r + p, yt, QStringLiteral("x(y)"));
}
