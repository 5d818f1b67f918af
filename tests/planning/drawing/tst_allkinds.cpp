// One construction with every element kind, rendered to a picture a person
// can look at; each kind must leave pixels where it was drawn.
#include "testmain.h"

#include "HeightScale.h"
#include "Teile.h"
#include "screenshot.h"

#include <QDir>
#include <QImage>
#include <QLabel>

#include <functional>

namespace {

// The name appears in the failure message; the routine gets the shared context, so the kinds are
// drawn onto one picture.
struct Kind {
    const char* name;
    QRect area;  // where the drawing must leave pixels
    std::function<void(PartContext&)> draw;
};

// Counts what is not plain white. The area is cut to the image first because pixel() must not be
// asked for a point outside; an area wholly outside becomes empty and gives 0.
int changed_pixels(const QImage& image, const QRect& area)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

}  // namespace

class TestAllKinds : public QObject {
    Q_OBJECT
private slots:
    void every_kind_leaves_pixels();
};

void TestAllKinds::every_kind_leaves_pixels()
{
    // Declared before the context, so it outlives the canvas attached to it.
    QImage image(1400, 1000, QImage::Format_RGB32);
    // A new QImage has undefined contents, and white is the background that changed_pixels counts
    // against.
    image.fill(Qt::white);
    PartContext pc;
    pc.canvas.attach(&image);
    pc.env.draw_target = dtEditor;
    pc.env.member_height = 41;
    // Matches the drawn ceiling: at scale 50 a millimetre is half a pixel, so 1800 mm are 900 px,
    // and 940 - 900 = 40 is the y given to draw_ceiling below.
    pc.env.ceiling_y = 1800;
    pc.env.general_labels = true;
    pc.env.force_labels = true;
    const double s = 50;
    // The order matters to the picture, since areas overlap: the brackets, bearings and loads meet
    // the rail drawn before them at y = 500. An area is a rough frame in pixels around a part of
    // the element and need not hold the whole of it. The lambdas keep references to locals, so the
    // list must not outlive this function.
    const std::vector<Kind> kinds = {
        {"left wall", {40, 0, 30, 960}, [&](PartContext& c) { draw_left_wall(c, 60, 940, s); }},
        {"right wall", {1330, 0, 30, 960}, [&](PartContext& c) { draw_right_wall(c, 1340, 940, s); }},
        {"ceiling", {60, 25, 1280, 15}, [&](PartContext& c) { draw_ceiling(c, 60, 40, 1280, s); }},
        {"floor", {60, 940, 1280, 15}, [&](PartContext& c) { draw_floor(c, 60, 940, 1280, s); }},
        {"plinth", {1200, 890, 60, 50}, [&](PartContext& c) { draw_plinth(c, 1200, 940, 60, 50, 1.0); }},
        {"concrete beam", {1200, 40, 80, 40}, [&](PartContext& c) { draw_concrete_beam(c, 1200, 80, 80, 40, 1.0); }},
        {"mounting rail", {60, 480, 600, 20}, [&](PartContext& c) { draw_mounting_rail(c, "41/41/2,5 D", 60, 500, s, 41, 12); }},
        {"special beam", {700, 480, 200, 20}, [&](PartContext& c) { draw_special_beam(c, 700, 500, s, 40, 400); }},
        {"pipe run", {950, 480, 200, 20}, [&](PartContext& c) { draw_pipe_run(c, 950, 500, s, 60, 4, 20); }},
        {"distributed load", {100, 420, 200, 60}, [&](PartContext& c) { draw_distributed_load(c, 100, 500, 2000, 400, 5, s, 0, "q1", 0); }},
        {"eccentric force", {330, 400, 60, 80}, [&](PartContext& c) { draw_eccentric_force(c, 380, 500, 2, 200, s, 0, "F2"); }},
        {"moment", {420, 430, 60, 60}, [&](PartContext& c) { draw_moment(c, 450, 500, 5000, s, 0); }},
        {"force arrow", {530, 460, 10, 40}, [&](PartContext& c) { draw_force_arrow(c, 535, 500, 60, 0, "2,0 kN", "F1", 0, 0, 0); }},
        {"angle bracket", {60, 500, 50, 50}, [&](PartContext& c) { draw_angle_bracket(c, "100", 62, 502, s, 0, 0, 0); }},
        {"wall bracket", {60, 300, 70, 70}, [&](PartContext& c) { draw_wall_bracket(c, 62, 330, s, 0, 135, 0, part_keys::holder_41_62); }},
        {"wall bracket rail", {60, 200, 60, 70}, [&](PartContext& c) { draw_wall_bracket_rail(c, "40_62", 62, 230, s, 0, 0); }},
        {"frame adapter", {160, 560, 120, 120}, [&](PartContext& c) { draw_frame_adapter(c, 160, 650, s, 0, 200, 0, part_keys::connector_80); }},
        {"cantilever bracket", {1290, 470, 50, 60}, [&](PartContext& c) { draw_cantilever_bracket(c, "AK 41-750", 1338, 500, 300, s, 1, 8); }},
        {"console beam", {700, 600, 160, 60}, [&](PartContext& c) { draw_console_beam(c, 700, 650, s, 100, 0.3, 0, 0, 1, "TP T"); }},
        {"strut", {1150, 500, 150, 160}, [&](PartContext& c) { draw_strut(c, 1290, 505, 280, s, 0); }},
        {"support console", {300, 500, 160, 160}, [&](PartContext& c) { draw_support_console(c, 450, 505, 250, s, 20, 0); }},
        {"threaded rod", {980, 40, 20, 460}, [&](PartContext& c) { draw_threaded_rod(c, "GW M12", 990, 460, 800, s, 0); }},
        {"fixed end", {55, 470, 10, 50}, [&](PartContext& c) { draw_fixed_end(c, 64, 500, s, 0); }},
        {"floating bearing", {580, 500, 30, 20}, [&](PartContext& c) { draw_floating_bearing(c, 595, 500, s, 0, "A"); }},
        {"fixed bearing", {630, 500, 30, 20}, [&](PartContext& c) { draw_fixed_bearing(c, 645, 500, s, 0, "B"); }},
        {"anchor bolt", {880, 450, 30, 70}, [&](PartContext& c) { draw_anchor_bolt(c, 895, 500, s, 0, 20); }},
        {"profile holder", {920, 470, 30, 40}, [&](PartContext& c) { draw_profile_holder(c, 935, 500, s, 0, 20); }},
        {"mounting angle", {660, 500, 20, 30}, [&](PartContext& c) { draw_mounting_angle(c, 665, 500, s, 0, "MW 30/60"); }},
        {"free support", {560, 250, 150, 250}, [&](PartContext& c) { draw_free_support(c, 700, 480, 560, 300, 2, 2, 2, s, 45, 41, 200, 0, 0); }},
        {"universal joint", {750, 500, 100, 120}, [&](PartContext& c) { draw_universal_joint(c, 850, 500, 100, 150, part_keys::universal_joint_m12, 2, s, 0, 0); }},
        {"pipe", {150, 700, 80, 120}, [&](PartContext& c) { draw_pipe(c, 190, 820, 114.3, 3.6, 30, 0, 150, 1, 0, s, 0, QString(), 1.2, "R1"); }},
        {"rectangular duct", {300, 720, 200, 150}, [&](PartContext& c) { draw_rectangular_duct(c, 350, 720, 0, 200, 150, 0, 1, 20, 50, 1500, 300, s, "41/41/2,5", "K1", 30); }},
        {"support element", {1090, 790, 50, 150}, [&](PartContext& c) { draw_support_element(c, 1110, 940, 300, s, 0, part_keys::support_element_m12); }},
        {"frame profile", {550, 700, 250, 50}, [&](PartContext& c) { draw_frame_profile(c, "TP T 80", 550, 725, 0, s, 500, 0); }},
        {"frame end adapter", {820, 680, 60, 100}, [&](PartContext& c) { draw_frame_end_adapter(c, "STA T 80", 820, 725, 0, s, 125, 0); }},
        {"frame wall connector", {870, 860, 140, 80}, [&](PartContext& c) { draw_frame_wall_connector(c, "WBD T 80", 940, 880, 0, s, 0, 1); }},
    };
    for (const Kind& k : kinds) {
        // A copy of the area's pixels, taken before the kind is drawn. Counting coloured pixels
        // afterwards would not do, because a neighbour drawn earlier may already have left some
        // there.
        const QImage before = image.copy(k.area);
        k.draw(pc);
        const QImage after = image.copy(k.area);
        // The first kind that changes nothing ends the test with its name; the kinds after it are
        // then not drawn and no picture is saved.
        QVERIFY2(before != after, k.name);
        // The change alone could also come from white painted over a neighbour, so something
        // coloured must remain as well.
        QVERIFY2(changed_pixels(image, k.area) > 0, k.name);
    }
    // Drawn after the loop, so that its lines cannot count as pixels of a kind. The values repeat
    // the floor line at 940, the ceiling of the context and the width of the picture, which makes
    // the scale fit the construction. It has no check of its own and is there for the viewer.
    HeightScaleInput in;
    in.scale = s;
    in.member_line = 940;
    in.ceiling = 1800;
    in.width = 1400;
    TCanvas scale_canvas(&image);
    draw_height_scale(scale_canvas, in);

    // The directory from the environment wins; without it the picture goes to the temporary
    // directory.
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS", QDir::tempPath());
    QVERIFY(image.save(dir + QStringLiteral("/drawing_all_kinds.png")));
    QLabel label;
    label.setPixmap(QPixmap::fromImage(image));
    // The label takes the size of the picture, so that the screenshot shows it uncropped.
    label.resize(image.size());
    pontix_test::save_screenshot(&label, QStringLiteral("drawing_all_kinds"));
}

PONTIX_TEST_MAIN(TestAllKinds)
#include "tst_allkinds.moc"
