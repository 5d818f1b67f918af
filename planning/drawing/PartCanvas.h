#pragma once
// The one shared drawing canvas of the element drawing routines, its draw
// targets and style codes. The routines never get a canvas of their own: they
// draw on PartContext::canvas, which select_part_canvas points at the device
// of the current draw target. What the routines read of other windows
// (construction kind, print factor, label switches ...) is gathered in
// PartEnv, so the geometry runs the same with or without windows.
#include "Canvas.h"

#include <QRect>
#include <QString>

#include <vector>

#include <cmath>
#include <functional>

// TDrawTarget values.
enum TDrawTarget : int {
    dtReport = -1,        // report picture of the whole construction
    dtEditor = 0,         // editor canvas
    dtPreview = 2,        // placement preview box
    dtPortalForm = 3,     // canvas of the frame-portal form
    dtFrameReport = 4,    // frame report construction picture
    dtFrameDiagram1 = 5,  // frame report diagrams 5, 6, 7
    dtFrameDiagram2 = 6,
    dtFrameDiagram3 = 7,
    dtHover = 20,         // floating hover picture
};

// Devices that are not draw targets but can be attached all the same.
enum PartDevice : int {
    devBodyDialog = 1000,  // preview box of the building-body dialog
    devPortalEditor = 1001,
};

// TPartStyle values.
enum TPartStyle : int {
    psNormal = 0,
    psBlueOutline = 10,
    psGreenBody = 20,
    psTealBody = 25,
    psSkyBlueBody = 30,
    psMarkedFill = -100,
    psMarkedOutline = -110,
};

constexpr TColor clPartGrey = 0x969696;  // RGB(150, 150, 150)

// Values of other windows that the drawing routines read.
struct PartEnv {
    int draw_target = dtEditor;
    int print_factor_text = 3;     // Edit3 of the main window
    int construction_kind = 0;     // konstruk: 0 wall, 1 ceiling, 2 floor
    bool marked = false;           // mark test of the current row
    double member_height = 0;      // Panel2 of the element list, mm
    bool force_labels = true;      // "Bezeichnung Kräfte"
    bool general_labels = true;    // "Schriften allg. sichtbar"
    int lage0 = 2000;              // default member level, mm
    bool frame_portal_kind = false;  // SP_UP_DE or SP_UP_FB down
    bool help_point = false;       // ButtonPunkt down
    double typed_scale = 100;      // Edit1 of the workbench, percent
    bool pipe_clamp_kind = false;  // SP_RS_DE down
    double ceiling_y = 0;          // "Decke y=" of the environment, mm
    double drawing_height = 0;     // Edit4 of the editor, mm
    int t_profile_left = 0;        // T-profile size per body, 0 = concrete
    int t_profile_right = 0;
    int t_profile_ceiling = 0;
    int t_profile_floor = 0;
    QString failing_support;       // Panel19 of the main window
    QString clamp_record;          // Panel460 of the workbench
    bool clamp_height_dimension = false;  // CheckBox17
    bool xug_dimension = false;           // CheckBox18
    QString clamp_ceiling_height;  // Edit22
    QString clamp_pipe_height;     // Edit24
    QString clamp_pipe_x;          // Edit25
    QString clamp_length;          // Panel443
    int scroll_x = 0;              // ScrollBar2 of the editor
    TColor frame_pen_color = clBlack;  // Panel13 of the portal form
    bool faded_levels = false;     // SpeedButton64 down
    bool portal_editor_active = false;
    bool hover_free = true;        // Panel22 caption "0"
    bool body_dialog_preview = false;  // building-body dialog Tag 1
    QString element_kind;          // LK of the current row
    double element_xl1 = 0;        // XL1 of the current row
    bool pipe_span_highlighted = false;
    // Arm height of a cantilever bracket from the catalogue, mm; without
    // an answer the arm is 30 mm high.
    std::function<double(const QString& designation, int series)> cantilever_arm_height;

    int pf() const { return draw_target == dtReport ? print_factor_text : 1; }
};

class PartContext {
public:
    PartContext();

    TCanvas canvas;          // part_canvas
    TPoint points[20];       // part_points
    int construction_kind = 0;  // part_construction_kind
    PartEnv env;

    // Pulls env from the windows before every selection (unset in tests).
    std::function<void(PartEnv&)> refresh_env;
    // The canvas of a draw target or PartDevice; nullptr keeps the current.
    // Asked for dtHover, the owner also clears the hover picture.
    std::function<TCanvas*(int device)> device_for;

    // Writes the draw target back where the program keeps it (unset in tests).
    std::function<void(int target)> store_draw_target;
    void set_draw_target(int target)
    {
        env.draw_target = target;
        env_read_ = false;
        report_labels.clear();
        if (store_draw_target)
            store_draw_target(target);
    }

    // The load labels of the report picture placed so far: the picture is
    // drawn once per report, after the draw target was set.
    std::vector<QRect> report_labels;

    // Reads env from the windows (nothing without refresh_env); within a
    // Drawing, only the first time.
    void refresh();

    // The span of one drawing routine. A routine changes no window while it
    // draws, so what it reads of them at its first refresh holds until it
    // returns: its later selections (two to four per element) need not read
    // the windows again. A new draw target is read anew. Nestable.
    class Drawing {
    public:
        explicit Drawing(PartContext& pc)
            : pc_(pc)
        {
            ++pc_.drawing_;
        }
        ~Drawing()
        {
            if (--pc_.drawing_ == 0)
                pc_.env_read_ = false;
        }
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;

    private:
        PartContext& pc_;
    };
    // select_part_canvas
    void select(int style);
    // The drawing preamble: mark test, style, pen width pf. Returns pf.
    int preamble(int normal_style, int marked_style = psMarkedFill);
    bool is_marked() const { return env.marked; }

    // Polygon from part_points[0 .. count-1].
    void polygon(int count);
    // Points the shared canvas at a draw target's or PartDevice's canvas.
    void attach(int device);

private:
    // select_part_canvas on the env as last read.
    void apply_style(int style);

    int drawing_ = 0;        // open Drawing spans
    bool env_read_ = false;  // env read within the outermost of them
};

// One line of a load's label: where the canvas's current font writes it.
struct ReportLabelLine {
    int x = 0;
    int y = 0;
    QString text;
};

// Writes the lines of one load's label together on c. In the report picture
// a label that would print over one placed before is moved away from the
// member (up, or sideways when turned a quarter) by its own size, up to
// six times, and left out when it still finds no room: loads close
// together stay readable rather than printing on top of each other.
// Elsewhere the labels stand where they are given.
void report_label_out(PartContext& pc, TCanvas& c, std::vector<ReportLabelLine> lines);

// The program's one drawing context, reading its values from the windows and
// drawing on their devices (PartTargets.cpp).
PartContext& part_context();

// Truncation toward zero as the drawing does it; a value without a number
// (a square root of a negative) gives 0 instead of undefined behaviour.
int trunc_px(double v);

// Maps offsets in millimetres from an anchor to pixels.
struct MmMap {
    double x = 0;
    double y = 0;
    double k = 1;   // pixels per mm
    double sx = 1;
    double sy = 1;
    TPoint at(double u, double v) const { return {trunc_px(x + u * k * sx), trunc_px(y + v * k * sy)}; }
};

// Drawing helpers on the shared canvas.
void poly(PartContext& pc, std::initializer_list<TPoint> pts);
void line(PartContext& pc, TPoint a, TPoint b);
void line(PartContext& pc, double x0, double y0, double x1, double y1);
void ellipse(PartContext& pc, TPoint a, TPoint b);
void rect(PartContext& pc, TPoint a, TPoint b);
// Red cross of pen width 2 with 10-pixel arms: the insertion point on the
// hover picture.
void hover_cross(PartContext& pc, int x, int y);
// Red 4 x 4 square of the help point, then grey fill and black pen.
void help_point_square(PartContext& pc, int x, int y);
