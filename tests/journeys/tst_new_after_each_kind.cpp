// File > New after a construction of any kind is a fresh start: what the
// program shows then (every control, the drawing with its scale, the small
// pictures, the pointer's x and y over the same place of the drawing, the
// building page and the components page) is what a program started anew
// shows, also after a refused ceiling run, after a portal and after a pipe
// clamp at the ceiling.
#include "JourneyBuild.h"
#include "JourneyFace.h"

#include "PaintControls.h"
#include "TextLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <vector>

// Named, not anonymous: the journeys build as one unit.
namespace new_after_each_kind {

using journey::Journey;
using journey::open_construction;

QString sample(const char* name)
{
    return qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/") + QLatin1String(name);
}

QString own_copy(const char* name)
{
    return journey::work_folder() + QLatin1Char('/') + QLatin1String(name);
}

void calculate(Journey& j)
{
    j.step(QStringLiteral("Ergebnisse + AUTO"));
    journey::results_and_auto(j);
    j.settle(1000);
}

// The small pictures the program shows beside the drawing (previews, the
// result strip, the sketches of the statics pages), by their pixels.
QStringList pictures(Journey& j)
{
    QStringList out;
    QWidget* main = j.main_window();
    for (QWidget* w : main->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || (!dynamic_cast<TPaintBox*>(w) && !dynamic_cast<TImage*>(w)))
            continue;
        const QString form = journey::form_of(w);
        // The drawing itself is compared as the start's face reads it; the
        // ruler's marker stands where the pointer last was.
        if (form == QLatin1String("Graph01") && (w->objectName() == QLatin1String("PaintBox1") || w->objectName() == QLatin1String("Image1")))
            continue;
        const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        out << QStringLiteral("picture %1.%2\t%3x%4 %5")
                   .arg(form, w->objectName())
                   .arg(shown.width())
                   .arg(shown.height())
                   .arg(qHashBits(shown.constBits(), size_t(shown.sizeInBytes())));
    }
    return out;
}

// The pointer's x and y read-outs with the pointer at the middle of the drawing.
QStringList pointer_readouts(Journey& j)
{
    QWidget* editor = j.find(QStringLiteral("Graph01"));
    QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), editor);
    const QPoint middle(canvas->width() / 2, canvas->height() / 2);
    for (int i = 4; i >= 0; --i) {
        journey::mouse_move(canvas, middle - QPoint(6 * i, 0));
        j.settle(30);
    }
    j.settle(300);
    return {QStringLiteral("pointer x\t") + j.read(QStringLiteral("Edit1"), editor),
            QStringLiteral("pointer y\t") + j.read(QStringLiteral("Edit7"), editor)};
}

// Everything compared: the start's faces (the main window, the drawing, the
// building page), the pictures, the pointer's read-outs and the components page.
QStringList whole_face(Journey& j)
{
    QStringList out = journey::start_faces(j);
    out << pointer_readouts(j);
    out << pictures(j);
    j.click(QStringLiteral("SpeedButton19"), j.main_window());
    j.settle(800);
    j.shot(QStringLiteral("components_page"), j.main_window());
    for (const QString& l : journey::face_lines(journey::window_face(j.main_window(), {QStringLiteral("Statik1")})))
        out << QStringLiteral("components page: ") + l;
    j.click(QStringLiteral("SpeedButton18"), j.main_window());
    j.settle(500);
    return out;
}

void portal(Journey& j, const char* kindPicture, const char* y)
{
    j.step(QStringLiteral("a portal (%1), loaded").arg(QLatin1String(kindPicture)));
    QWidget* window = journey::open_portal_window(j, QLatin1String(kindPicture));
    journey::take_portal_over(j, window);
    j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Einzelkraft_sekrecht"), j.main_window()); return b && b->isEnabled(); },
               QStringLiteral("the point load offered on the load palette"));
    journey::place_point_force(j, QStringLiteral("1300"), QLatin1String(y), QStringLiteral("1"));
    j.step(QStringLiteral("Ergebnisse + AUTO"));
    journey::results_and_auto(j);
    journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
}

void refused_ceiling_run(Journey& j)
{
    open_construction(j, own_copy("two_anchors.stk"));
    journey::refused_run_of_two_anchors_at_one_place(j);
}

struct Kind {
    const char* name;
    std::function<void(Journey&)> build;
};

// Each kind as a user meets it: a sample opened (or drawn) and its statics run.
std::vector<Kind> kinds()
{
    const auto opened = [](const char* file) {
        return [file](Journey& j) {
            open_construction(j, sample(file));
            calculate(j);
        };
    };
    const auto opened_own = [](const char* file) {
        return [file](Journey& j) {
            open_construction(j, own_copy(file));
            calculate(j);
        };
    };
    return {
        {"wall to wall", opened("KH_01_Traverse_im_Gang.st2")},
        {"wall bracket", opened("KH_03_Wandbefestigung_mit_AK.st2")},
        {"floor column", opened("KV_12_Bodenstuetze_mit_Auslegern.st2")},
        {"ceiling column", opened("KV_11_Kragarm_unter_Decke.st2")},
        {"ceiling rail on anchors, calculated", opened_own("ceiling_three.stk")},
        {"ceiling rail on anchors, refused", refused_ceiling_run},
        {"portal standing", [](Journey& j) { portal(j, "SpeedButton6", "1500"); }},
        {"portal hung", [](Journey& j) { portal(j, "SpeedButton7", "3500"); }},
        {"frame profile", [](Journey& j) { journey::frame_profile_on_floor_holder(j); }},
        {"duct", opened("KH_06_Lueftungskanal_oben_unten.st2")},
        // Its kind, the one no element records, outlived New: the next
        // construction got its upright canvas over a squeezed diagram.
        {"pipe clamp at the ceiling", opened_own("pipe_clamp.stk")},
    };
}

}  // namespace new_after_each_kind

using namespace new_after_each_kind;

class TestNewAfterEachKind : public QObject {
    Q_OBJECT
private slots:
    /// After a construction of each kind, calculated (or refused), File >
    /// New shows what a program started anew shows.
    void new_after_each_kind_is_a_fresh_start()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(journey::write_rail_with_two_anchors_at_one_place(inst.work() + QStringLiteral("/two_anchors.stk")));
            for (const QString& name : {QStringLiteral("ceiling_three.stk"), QStringLiteral("pipe_clamp.stk")}) {
                QVERIFY(QFile::copy(qEnvironmentVariable("PONTIX_SOURCE_DIR") + QStringLiteral("/tests/data/same_answer/") + name,
                                    inst.work() + QLatin1Char('/') + name));
                QFile::setPermissions(inst.work() + QLatin1Char('/') + name, QFile::ReadOwner | QFile::WriteOwner);
            }
            QVERIFY(inst.run(QStringLiteral("new_after_each_kind"), QStringLiteral("fresh")));
            QVERIFY(inst.run(QStringLiteral("new_after_each_kind"), QStringLiteral("kinds")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("fresh") && part != QLatin1String("kinds"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("new_after_each_kind_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("fresh")) {
                journey::keep_for_next_run(j, QStringLiteral("fresh_face"), whole_face(j));
                return;
            }
            const QMap<QString, QString> fresh = journey::face_of_lines(journey::kept_from_last_run(j, QStringLiteral("fresh_face")));
            QStringList wrong;
            const QString freshDrawing = fresh.value(QStringLiteral("drawing"));
            j.check(!freshDrawing.isEmpty(), QStringLiteral("the fresh start's drawing was not kept"));
            int row = 0;
            for (const Kind& kind : kinds()) {
                j.step(QStringLiteral("the kind: %1").arg(QLatin1String(kind.name)));
                kind.build(j);
                j.check_modals();
                j.shot(QStringLiteral("built_%1").arg(++row), j.main_window());
                // The construction stands in the drawing: New has something to take away.
                QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
                const QImage drawn = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
                j.check(QStringLiteral("%1x%2 %3").arg(drawn.width()).arg(drawn.height())
                                .arg(qHashBits(drawn.constBits(), size_t(drawn.sizeInBytes()))) != freshDrawing,
                        QStringLiteral("the %1 is not drawn").arg(QLatin1String(kind.name)));
                journey::new_not_kept(j);
                for (const QString& d : journey::face_differences(fresh, journey::face_of_lines(whole_face(j))))
                    wrong << QLatin1String(kind.name) + QStringLiteral(": ") + d;
            }
            j.check(wrong.isEmpty(), QStringLiteral("after File > New the program shows what a fresh start does not:\n%1")
                                         .arg(wrong.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestNewAfterEachKind)
#include "tst_new_after_each_kind.moc"
