// The height scale in the running program: its values come from the
// workbench, the environment, the editor and the main window, and it draws
// on the editor canvas, the result overview or the report image.
#include "HeightScale.h"

#include "Buttons.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PartTargets.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "datenforu.h"
#include "konstruktionsauswahlu.h"

namespace {

bool report_target(int target)
{
    return target == 2 || target == 3 || target == 4;
}

bool is_down(const TSpeedButton* b)
{
    return b && b->down();
}

// The right end of the lines: the editor canvas's width for the screen
// targets (the result overview too), the report image's for the others.
int destination_width(int target)
{
    if (report_target(target))
        return zwspeicher ? zwspeicher->Image1->width() : 0;
    return Graph01 ? Graph01->PaintBox1->width() : 0;
}

}  // namespace

HeightScaleInput read_height_scale_input(int target)
{
    HeightScaleInput in;
    in.target = target;
    if (Statik1) {
        in.scale = parse_number(Statik1->Edit1->text());
        // The member line of the painting: the base line and drawing height
        // that the painting keeps in the workbench.
        in.member_line =
            parse_number(Statik1->Panel15->caption()) + parse_number(Statik1->Panel12->caption()) - 200;
    }
    if (datenformular) {
        in.lage0 = parse_number(datenformular->lage0->text());
        in.ceiling = parse_number(datenformular->Edit3->text());
    }
    if (Graph01)
        in.member_extent = parse_number(Graph01->Edit6->text());
    in.print_factor = main_window_print_factor();
    in.width = destination_width(target);
    if (konstruktionsauswahl) {
        in.hung_from_ceiling = is_down(konstruktionsauswahl->SP_DE);
        in.on_floor = is_down(konstruktionsauswahl->SP_DEFB) || is_down(konstruktionsauswahl->SP_FB);
    }
    return in;
}

TCanvas* height_scale_destination(int target)
{
    if (report_target(target))
        return zwspeicher ? zwspeicher->Image1->Canvas() : nullptr;
    if (!Graph01)
        return nullptr;
    return target == 1 ? Graph01->PaintBox5->Canvas() : Graph01->PaintBox1->Canvas();
}

void draw_height_scale(int target)
{
    TCanvas* destination = height_scale_destination(target);
    // A paint box that never showed has no picture yet: nothing to draw on.
    if (!destination || !destination->image() || destination->image()->isNull())
        return;
    const HeightScaleInput in = read_height_scale_input(target);
    TCanvas canvas(destination->image());
    canvas.OnChange = destination->OnChange;
    // Hundreds of lines and labels: one painter for them all, also on the
    // report picture, which no paint of its own holds open.
    canvas.begin_paint();
    draw_height_scale(canvas, in);
    canvas.end_paint();
}
