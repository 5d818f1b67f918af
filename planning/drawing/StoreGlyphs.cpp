// The component pictures of the shared store: orientation glyphs of the
// placement forms, glyphs of the main window's tool buttons and the pictures
// of the design pre-selection. Each is a small sketch of the component
// against the wall, ceiling or floor it is fixed to; a glyph family is one
// sketch mirrored or turned for each orientation.
#include "StorePainting.h"

#include <QPainter>
#include <QPolygonF>
#include <QString>

#include <map>

namespace store_drawing {

namespace {

using Sketch = std::function<void(QPainter&)>;

const QColor concrete_grey(205, 205, 205);
const QColor bore_water(0, 255, 255);
const QColor standard_member = steel;
const QColor customer_member(0, 128, 128);

// A sketch drawn in a box of unit_w x unit_h units, scaled to the picture.
Painting in_box(double unit_w, double unit_h, Sketch sketch)
{
    return [=](QPainter& p, double w, double h) {
        p.save();
        p.scale(w / unit_w, h / unit_h);
        sketch(p);
        p.restore();
    };
}

Painting glyph(Sketch sketch)
{
    return in_box(25, 25, std::move(sketch));
}

// The same painting mirrored and then turned by quarter turns (clockwise on
// the screen) about the picture's centre.
Painting turned(Painting base, bool mirror_x, bool mirror_y, int quarter_turns = 0)
{
    return [=](QPainter& p, double w, double h) {
        p.save();
        p.translate(w / 2, h / 2);
        p.rotate(90.0 * quarter_turns);
        p.scale(mirror_x ? -1 : 1, mirror_y ? -1 : 1);
        p.translate(-w / 2, -h / 2);
        base(p, w, h);
        p.restore();
    };
}

// Wall, ceiling or floor: hatched concrete.
void concrete(QPainter& p, QRectF r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(concrete_grey);
    p.drawRect(r);
    p.setBrush(QBrush(Qt::darkGray, Qt::BDiagPattern));
    p.drawRect(r);
}

// A member (rail or beam) seen from the side.
void member(QPainter& p, QRectF r, QColor colour = standard_member)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(colour);
    p.drawRect(r);
}

void plate(QPainter& p, QRectF r)
{
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::darkGray);
    p.drawRect(r);
}

void bar(QPainter& p, QPointF from, QPointF to, double width, QColor colour = Qt::black)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(from, to);
}

// A threaded rod: the bar with short thread strokes across it.
void threaded_rod(QPainter& p, QPointF from, QPointF to)
{
    bar(p, from, to, 2, Qt::darkGray);
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    const QPointF u = d / length, n(-u.y(), u.x());
    p.setPen(QPen(Qt::black, 0.6));
    for (double t = 1.5; t < length - 1; t += 2) {
        const QPointF c = from + u * t;
        p.drawLine(c - n * 1.6 - u * 0.5, c + n * 1.6 + u * 0.5);
    }
}

// A pipe end on: the wall and the bore (water).
void pipe(QPainter& p, QPointF centre, double radius)
{
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(steel);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(bore_water);
    p.drawEllipse(centre, radius * 0.65, radius * 0.65);
}

void joint(QPainter& p, QPointF at)
{
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::white);
    p.drawEllipse(at, 1.3, 1.3);
}

// ---------------------------------------------------------------- brackets

// Angle bracket at a left wall, its horizontal leg on top with the member
// resting on it.
void angle_bracket(QPainter& p)
{
    concrete(p, QRectF(0, 0, 4, 25));
    member(p, QRectF(11, 2, 10, 3.5));
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(Qt::darkGray);
    p.drawPolygon(QPolygonF({QPointF(4, 5.5), QPointF(22, 5.5), QPointF(22, 8.5), QPointF(7, 8.5), QPointF(7, 21),
                             QPointF(4, 21)}));
    bar(p, QPointF(7, 17), QPointF(17, 8.5), 1.4, Qt::darkGray);
}

// The pair at a left wall: one bracket above the member, one below.
void angle_bracket_pair(QPainter& p)
{
    concrete(p, QRectF(0, 0, 4, 25));
    member(p, QRectF(9, 10.75, 12, 3.5));
    for (int side : {-1, 1}) {
        p.save();
        p.translate(0, 12.5);
        p.scale(1, side);
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(Qt::darkGray);
        p.drawPolygon(QPolygonF({QPointF(4, 1.75), QPointF(21, 1.75), QPointF(21, 4.25), QPointF(6.5, 4.25),
                                 QPointF(6.5, 11.5), QPointF(4, 11.5)}));
        bar(p, QPointF(6.5, 9.5), QPointF(14, 4.25), 1.2, Qt::darkGray);
        p.restore();
    }
}

// Support bracket fixed at the left side: the member along the top and the
// strut running downwards to the left, to the wall.
void support_bracket_side(QPainter& p)
{
    concrete(p, QRectF(0, 0, 4, 25));
    member(p, QRectF(4, 3, 19, 3.5));
    plate(p, QRectF(4, 16.5, 1.8, 6));
    bar(p, QPointF(18, 6.5), QPointF(5.8, 19.5), 2.2, Qt::darkGray);
    joint(p, QPointF(18, 6.5));
    joint(p, QPointF(5.8, 19.5));
}

// Support bracket on the floor beside a standing member, leaning left.
void support_bracket_floor(QPainter& p)
{
    concrete(p, QRectF(0, 21, 25, 4));
    member(p, QRectF(18, 0, 3.5, 21));
    plate(p, QRectF(3, 19.2, 6, 1.8));
    bar(p, QPointF(18, 6), QPointF(6, 19.2), 2.2, Qt::darkGray);
    joint(p, QPointF(18, 6));
    joint(p, QPointF(6, 19.2));
}

// Support element hung from the ceiling: base plate, nut, rod and the member
// at its lower end.
void support_element(QPainter& p)
{
    concrete(p, QRectF(0, 0, 25, 4));
    plate(p, QRectF(7, 4, 11, 1.8));
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::darkGray);
    p.drawPolygon(QPolygonF({QPointF(9, 5.8), QPointF(16, 5.8), QPointF(14.2, 9), QPointF(10.8, 9)}));
    threaded_rod(p, QPointF(12.5, 9), QPointF(12.5, 19));
    member(p, QRectF(3, 19, 19, 3.5));
}

// Threaded rod from the ceiling down to the member, with its nuts.
void threaded_rod_vertical(QPainter& p)
{
    concrete(p, QRectF(0, 0, 25, 4));
    threaded_rod(p, QPointF(12.5, 4), QPointF(12.5, 19));
    plate(p, QRectF(10, 16.8, 5, 2.2));
    member(p, QRectF(3, 19, 19, 3.5));
    plate(p, QRectF(10, 22.5, 5, 2));
}

// Threaded rod leaving the left wall along the member axis.
void threaded_rod_horizontal(QPainter& p)
{
    concrete(p, QRectF(0, 0, 4, 25));
    plate(p, QRectF(4, 9, 2, 7));
    threaded_rod(p, QPointF(6, 12.5), QPointF(23, 12.5));
    plate(p, QRectF(19, 10.2, 2.2, 4.6));
}

// Frame-system cantilever bracket at a left wall: base plate, tube arm and
// gusset below it.
void frame_cantilever(QPainter& p)
{
    concrete(p, QRectF(0, 0, 4, 25));
    plate(p, QRectF(4, 5, 2, 15));
    member(p, QRectF(6, 8, 16, 6.5));
    p.setPen(QPen(Qt::white, 0.8));
    p.drawLine(QPointF(8, 11.25), QPointF(20, 11.25));
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::darkGray);
    p.drawPolygon(QPolygonF({QPointF(6, 14.5), QPointF(14, 14.5), QPointF(6, 20)}));
}

// The frame-system holder with the direction of the load it is rated for:
// down along the wall (normal), out along the arm (cross), or across the
// arm, into the picture (cross-vertical, the circled cross).
enum class HolderLoad { Normal, Cross, CrossVertical };
Sketch loaded_holder(HolderLoad load)
{
    return [load](QPainter& p) {
        frame_cantilever(p);
        p.setPen(QPen(Qt::red, 1.2));
        switch (load) {
        case HolderLoad::Normal:
            arrow(p, QPointF(19, 2), QPointF(19, 8), 2.5);
            break;
        case HolderLoad::Cross:
            arrow(p, QPointF(16, 23), QPointF(24, 23), 2.5);
            break;
        case HolderLoad::CrossVertical:
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(19, 20.5), 3, 3);
            p.drawLine(QPointF(17, 18.5), QPointF(21, 22.5));
            p.drawLine(QPointF(21, 18.5), QPointF(17, 22.5));
            break;
        }
    };
}

// A three-quarter circle with its head: the next orientation.
void turn_arrow(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 160), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 5, 15, 15), 90 * 16, 270 * 16);
    p.setPen(QPen(QColor(0, 0, 160), 1));
    p.setBrush(QColor(0, 0, 160));
    p.drawPolygon(QPolygonF({QPointF(12.5, 1.5), QPointF(17.5, 5), QPointF(12.5, 8.5)}));
}

// The beam-bracket system's bracket: wall plate, arm and the I beam it
// carries, with the beam's section at the arm's end.
void beam_bracket(QPainter& p)
{
    concrete(p, QRectF(0, 0, 6, 40));
    plate(p, QRectF(6, 10, 3, 18));
    member(p, QRectF(9, 14, 40, 8));
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(Qt::darkGray);
    p.drawPolygon(QPolygonF({QPointF(9, 22), QPointF(26, 22), QPointF(9, 30)}));
    i_section(p, QRectF(50, 6, 12, 16));
}

// --------------------------------------------------------------- pipes

// A pipe above a horizontal member, held by its clamp.
void pipe_on_member(QPainter& p)
{
    member(p, QRectF(2, 18, 21, 3.5));
    bar(p, QPointF(12.5, 13.5), QPointF(12.5, 18), 1.6, Qt::darkGray);
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12.5, 8), 6, 6);
    pipe(p, QPointF(12.5, 8), 5);
}

// A pipe on a support element standing on the floor.
void pipe_on_support_element(QPainter& p)
{
    concrete(p, QRectF(0, 21, 25, 4));
    plate(p, QRectF(8, 19.2, 9, 1.8));
    threaded_rod(p, QPointF(12.5, 13.5), QPointF(12.5, 19.2));
    p.setPen(QPen(Qt::black, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12.5, 8), 6, 6);
    pipe(p, QPointF(12.5, 8), 5);
}

// A pipe running along the member, seen from the side, on two clamps.
void pipe_along_member(QPainter& p)
{
    member(p, QRectF(2, 19, 21, 3.5));
    for (double x : {6.0, 19.0})
        bar(p, QPointF(x, 13), QPointF(x, 19), 1.6, Qt::darkGray);
    p.setPen(QPen(Qt::black, 0.8));
    p.setBrush(steel);
    p.drawRect(QRectF(1, 4, 23, 9));
    p.setBrush(bore_water);
    p.drawRect(QRectF(1, 6, 23, 5));
    p.setPen(QPen(Qt::black, 0.5, Qt::DashDotLine));
    p.drawLine(QPointF(0, 8.5), QPointF(25, 8.5));
}

// --------------------------------------------------------------- sections

Painting rail_section(int quarter_turns)
{
    return turned(in_box(15, 15, [](QPainter& p) { c_section(p, QRectF(2, 2.5, 11, 10), false); }), false, false,
                  quarter_turns);
}

Painting beam_section(bool vertical)
{
    return turned(glyph([](QPainter& p) { i_section(p, QRectF(6, 3, 13, 19)); }), false, false, vertical ? 1 : 0);
}

// --------------------------------------------------------------- tool glyphs

void rhombus(QPainter& p)
{
    p.setPen(QPen(QColor(0, 60, 120), 1));
    p.setBrush(QColor(0, 110, 190));
    p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(14.5, 8), QPointF(8, 14.5), QPointF(1.5, 8)}));
}

void parts_list(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    for (double y : {4.5, 7.5, 10.5}) {
        p.drawLine(QPointF(7, y), QPointF(11.5, y));
        p.fillRect(QRectF(4.5, y - 0.75, 1.5, 1.5), QColor(0, 90, 160));
    }
}

// Pipe clamp at the ceiling, in a box of 40 units: anchor, threaded rod and
// the clamp ring closed by its screw around the pipe.
void pipe_clamp(QPainter& p)
{
    concrete(p, QRectF(0, 0, 40, 6));
    plate(p, QRectF(16.5, 6, 7, 2.5));
    threaded_rod(p, QPointF(20, 8.5), QPointF(20, 16));
    p.setPen(QPen(Qt::black, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(20, 27), 10.5, 10.5);
    plate(p, QRectF(16, 14.5, 8, 2.5));
    pipe(p, QPointF(20, 27), 9);
}

void pipe_clamp_small(QPainter& p)
{
    concrete(p, QRectF(0, 0, 16, 3));
    bar(p, QPointF(8, 3), QPointF(8, 6.5), 1.4, Qt::darkGray);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8, 11), 4.4, 4.4);
    pipe(p, QPointF(8, 11), 3.6);
}

// --------------------------------------------------------------- pre-selection

void force_down(QPainter& p, double x, double top, double bottom)
{
    p.setPen(QPen(Qt::red, 1.5));
    arrow(p, QPointF(x, top), QPointF(x, bottom), 5);
}

// Member fixed at the left wall only, loaded at its free end.
Sketch left_wall_member(QColor colour)
{
    return [=](QPainter& p) {
        concrete(p, QRectF(0, 0, 8, 50));
        member(p, QRectF(8, 24, 58, 6), colour);
        force_down(p, 60, 6, 23);
    };
}

// Member between the left and the right wall under two loads.
Sketch wall_to_wall_member(QColor colour)
{
    return [=](QPainter& p) {
        concrete(p, QRectF(0, 0, 8, 50));
        concrete(p, QRectF(72, 0, 8, 50));
        member(p, QRectF(8, 24, 64, 6), colour);
        force_down(p, 28, 6, 23);
        force_down(p, 52, 6, 23);
    };
}

// Member at the wall hung from the ceiling by anchored threaded rods.
void wall_and_ceiling(QPainter& p)
{
    concrete(p, QRectF(0, 0, 80, 8));
    concrete(p, QRectF(0, 8, 8, 42));
    for (double x : {34.0, 62.0}) {
        p.setPen(QPen(Qt::black, 0.8));
        p.setBrush(Qt::red);
        p.drawPolygon(QPolygonF({QPointF(x - 2.5, 8), QPointF(x + 2.5, 8), QPointF(x, 3)}));
        threaded_rod(p, QPointF(x, 8), QPointF(x, 32));
    }
    member(p, QRectF(8, 32, 64, 6));
}

// Upright member hung from the ceiling, loaded sideways at its foot.
void hung_from_ceiling(QPainter& p)
{
    concrete(p, QRectF(0, 0, 80, 8));
    member(p, QRectF(37, 8, 6, 36));
    p.setPen(QPen(Qt::red, 1.5));
    arrow(p, QPointF(62, 40), QPointF(45, 40), 5);
}

// Upright member between ceiling and floor, loaded sideways at mid-height.
void ceiling_to_floor(QPainter& p)
{
    concrete(p, QRectF(0, 0, 80, 7));
    concrete(p, QRectF(0, 43, 80, 7));
    member(p, QRectF(37, 7, 6, 36));
    p.setPen(QPen(Qt::red, 1.5));
    arrow(p, QPointF(62, 25), QPointF(45, 25), 5);
}

// Upright member standing on the floor, loaded sideways at its head.
void standing_on_floor(QPainter& p)
{
    concrete(p, QRectF(0, 42, 80, 8));
    member(p, QRectF(37, 6, 6, 36));
    p.setPen(QPen(Qt::red, 1.5));
    arrow(p, QPointF(62, 10), QPointF(45, 10), 5);
}

const std::map<QString, Painting>& glyphs()
{
    static const std::map<QString, Painting> all = [] {
        std::map<QString, Painting> m;
        const Painting angle = glyph(angle_bracket), pair = glyph(angle_bracket_pair);
        m["Image21"] = angle;
        m["Image22"] = turned(angle, true, false);
        m["Image23"] = turned(angle, false, true);
        m["Image24"] = turned(angle, true, true);
        m["Image25"] = pair;
        m["Image26"] = turned(pair, true, false);
        for (int q = 0; q < 4; ++q)
            m[QStringLiteral("Image3%1").arg(q + 1)] = rail_section(q);
        const Painting side = glyph(support_bracket_side), floor = glyph(support_bracket_floor);
        m["ImageSTKU00"] = side;
        m["ImageSTKU01"] = turned(side, true, false);
        m["ImageSTKU02"] = turned(side, false, true);
        m["ImageSTKU03"] = turned(side, true, true);
        m["ImageSTKU10"] = floor;
        m["ImageSTKU11"] = turned(floor, true, false);
        m["ImageSTKU12"] = turned(floor, false, true);
        m["ImageSTKU13"] = turned(floor, true, true);
        const Painting element = glyph(support_element);
        m["ImageSMD1"] = element;
        m["ImageSMD3"] = turned(element, false, true);
        m["ImageSMD4"] = turned(element, false, false, -1);
        m["ImageGW1"] = glyph(threaded_rod_vertical);
        m["ImageGW2"] = glyph(threaded_rod_horizontal);
        const Painting cantilever = glyph(frame_cantilever);
        m["ImageWBD1"] = cantilever;
        m["ImageWBD2"] = turned(cantilever, true, false);
        m["ImageWBD3"] = turned(cantilever, false, false, 1);
        m["ImageWBD4"] = turned(cantilever, false, false, -1);
        // The holder dialog's picture and its load-direction pictures; on
        // ceilings and floors the holder hangs turned.
        m["WBD_Halter"] = glyph(frame_cantilever);
        m["WBD_N"] = glyph(loaded_holder(HolderLoad::Normal));
        m["WBD_Q"] = glyph(loaded_holder(HolderLoad::Cross));
        m["WBD_QV"] = glyph(loaded_holder(HolderLoad::CrossVertical));
        m["WBD_QV_DE"] = turned(glyph(loaded_holder(HolderLoad::CrossVertical)), false, false, 1);
        m["TKO_1X"] = in_box(64, 40, beam_bracket);
        m["IM_Drehen"] = glyph(turn_arrow);
        // The cantilever bracket dialog's picture label: on the wall, or hung.
        m["AK_N"] = glyph(frame_cantilever);
        m["AK_V"] = turned(glyph(frame_cantilever), false, false, 1);
        m["ImageTPT01"] = frame_profile(80, 80, false);
        m["ImageTPT02"] = frame_profile(100, 160, false);
        m["ImageTPT03"] = frame_profile(100, 160, true);
        // Pipes across the member: above, below, left, right; then on a
        // support element standing and hanging. Pipes along the member: the
        // same four sides.
        const Painting across = glyph(pipe_on_member), on_element = glyph(pipe_on_support_element),
                       along = glyph(pipe_along_member);
        m["ImageRR1"] = across;
        m["ImageRR2"] = turned(across, false, true);
        m["ImageRR3"] = turned(across, false, false, -1);
        m["ImageRR4"] = turned(across, false, false, 1);
        m["ImageRR5"] = on_element;
        m["ImageRR6"] = turned(on_element, false, true);
        m["ImageRR11"] = along;
        m["ImageRR21"] = turned(along, false, true);
        m["ImageRR31"] = turned(along, false, false, -1);
        m["ImageRR41"] = turned(along, false, false, 1);
        m["ImageTh"] = beam_section(false);
        m["ImageTv"] = beam_section(true);
        m["ImageRohr"] = in_box(16, 16, [](QPainter& p) { pipe(p, QPointF(8, 8), 6.5); });
        m["ImageRaute"] = in_box(16, 16, rhombus);
        m["Imageohne"] = [](QPainter&, double, double) {};  // a blank glyph
        m["ST_Liste"] = in_box(16, 16, parts_list);
        m["ImageRS"] = in_box(16, 16, pipe_clamp_small);
        m["ImageS2"] = in_box(40, 40, pipe_clamp);
        m["Image01"] = in_box(80, 50, left_wall_member(standard_member));
        m["Image02"] = in_box(80, 50, wall_to_wall_member(standard_member));
        m["Image01C"] = in_box(80, 50, left_wall_member(customer_member));
        m["Image02C"] = in_box(80, 50, wall_to_wall_member(customer_member));
        m["Image_W_DE"] = in_box(80, 50, wall_and_ceiling);
        // The upright kinds of the construction-kind buttons.
        m["Image_DE_V"] = in_box(80, 50, hung_from_ceiling);
        m["Image_DEFB"] = in_box(80, 50, ceiling_to_floor);
        m["Image_FB_V"] = in_box(80, 50, standing_on_floor);
        return m;
    }();
    return all;
}

}  // namespace

const Painting* component_glyph(const QString& name)
{
    const auto it = glyphs().find(name);
    return it == glyphs().end() ? nullptr : &it->second;
}

}  // namespace store_drawing
