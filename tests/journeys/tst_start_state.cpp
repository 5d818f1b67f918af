// What the start and the opening of a file leave must be what a fresh
// program shows, whatever came before: after a pipeline design a file
// opened next showed the pipe page under "Zelmor-Bauteile" in place of the
// components; a construction file named ".fpl", refused at the start, left
// the statics page half set up (the fire tab red, "Änderung Trastel", an
// empty structure tree).
#include "JourneyBuild.h"
#include "JourneyFace.h"
#include "StatusReadouts.h"

#include "TextLookup.h"

// Named, not anonymous: the journeys build as one unit.
namespace start_state {

using journey::Journey;
using journey::open_construction;

QString sample(const char* name)
{
    return qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/") + QLatin1String(name);
}

// "Zelmor-Bauteile" on the tool row, and the statics window as it then shows.
QStringList components_page(Journey& j, const QString& when)
{
    j.step(QStringLiteral("Zelmor-Bauteile (%1)").arg(when));
    j.click(QStringLiteral("SpeedButton19"), j.main_window());
    j.settle(500);
    j.shot(QStringLiteral("components_") + when, j.main_window());
    return journey::face_lines(journey::window_face(j.main_window(), {QStringLiteral("Statik1")}));
}

// The start's faces with the status lines and the read-outs as they stand.
QStringList start_and_status(Journey& j)
{
    return journey::status_and_readouts(j) + journey::start_faces(j);
}

}  // namespace start_state

using namespace start_state;

class TestStartState : public QObject {
    Q_OBJECT
private slots:
    /// After a pipeline design, a construction opened next showed the pipe
    /// page under "Zelmor-Bauteile" instead of the components, as File > New
    /// and a fresh program show them.
    void opened_file_shows_the_components_after_a_pipeline()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("palette_fresh")));
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("palette_after_pipeline")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("palette_fresh") && part != QLatin1String("palette_after_pipeline"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("start_state_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            if (part == QLatin1String("palette_fresh")) {
                open_construction(j, sample("KH_03_Wandbefestigung_mit_AK.st2"));
                journey::keep_for_next_run(j, QStringLiteral("components"), components_page(j, QStringLiteral("fresh")));
                return;
            }
            j.step(QStringLiteral("the pipeline design"));
            journey::choose_kind(j, QStringLiteral("SpeedButton3"));
            const QStringList pipes = components_page(j, QStringLiteral("pipeline"));
            open_construction(j, sample("KH_03_Wandbefestigung_mit_AK.st2"));
            const QStringList opened = components_page(j, QStringLiteral("opened"));
            const QStringList fresh = journey::kept_from_last_run(j, QStringLiteral("components"));
            j.check(pipes != fresh, QStringLiteral("the pipeline design shows the components page itself"));
            const QStringList diff = journey::face_differences(journey::face_of_lines(fresh), journey::face_of_lines(opened));
            j.check(diff.isEmpty(), QStringLiteral("after the pipeline design the opened file's components page shows:\n%1")
                                        .arg(diff.join(QLatin1Char('\n'))));
        });
    }

    /// A construction file named ".fpl" (an L-bend project by its name),
    /// refused at the start, left the statics module half set up; it shows
    /// what a start without a file shows.
    void refused_fixed_point_file_leaves_a_fresh_start()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString file = inst.work() + QStringLiteral("/Konstruktion.fpl");
            QVERIFY(QFile::copy(inst.program() + QStringLiteral("/Samples/KH_03_Wandbefestigung_mit_AK.st2"), file));
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("fpl_plain")));
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("fpl_refused"), QStringLiteral("de_DE.UTF-8"), file));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("fpl_plain") && part != QLatin1String("fpl_refused"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("start_state_") + part);
        JOURNEY_RUN(j, {
            if (part == QLatin1String("fpl_plain")) {
                journey::start_program_as_main(j);
                journey::keep_for_next_run(j, QStringLiteral("start_faces"), start_and_status(j));
                return;
            }
            // The fixed-point module's warning box says why, and "OK".
            QString said;
            j.answer_window(QStringLiteral("Warnung"), [&](QWidget* w) {
                said = j.read(QStringLiteral("Label1"), w);
                j.click(QStringLiteral("Button1"), w);
            });
            j.step(QStringLiteral("start with the file"));
            journey::use_journey_home();
            journey::use_journey_desktop();
            journey::launch_program(j);
            j.wait_for_ticks([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the file"), 60000);
            j.check_answered();
            j.check(said.contains(QStringLiteral("Konstruktion.fpl")), QStringLiteral("the refusal \"%1\" does not name the file").arg(said));
            j.step(QStringLiteral("the statics page"));
            QWidget* main = j.main_window();
            j.wait_for_ticks([&] { return main->isVisible(); }, QStringLiteral("the main window"), 60000);
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("Panel4")), main);
            j.settle(1000);
            const QMap<QString, QString> fresh = journey::face_of_lines(journey::kept_from_last_run(j, QStringLiteral("start_faces")));
            // The L-bend module the file was meant for stays open beside
            // the statics: its window is not the statics module's.
            QMap<QString, QString> now = journey::face_of_lines(start_and_status(j));
            now.removeIf([](const auto& item) { return item.key().contains(QLatin1String("LBogen")); });
            const QStringList left = journey::face_differences(fresh, now);
            j.check(left.isEmpty(), QStringLiteral("after the refused file the statics module shows what a start without one does not:\n%1")
                                        .arg(left.join(QLatin1Char('\n'))));
        });
    }

    /// File > New after a ceiling rail on anchors whose run was refused
    /// (two anchors at one place) showed another drawing scale than a
    /// fresh start: it shows what a start without a file shows.
    void new_after_a_refused_ceiling_run_is_a_fresh_start()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(journey::write_rail_with_two_anchors_at_one_place(inst.work() + QStringLiteral("/two_anchors.stk")));
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("refused_plain")));
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("refused_new")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("refused_plain") && part != QLatin1String("refused_new"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("start_state_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("refused_plain")) {
                journey::keep_for_next_run(j, QStringLiteral("start_faces"), start_and_status(j));
                return;
            }
            journey::wait_start_strip_gone(j);
            open_construction(j, journey::work_folder() + QStringLiteral("/two_anchors.stk"));
            journey::refused_run_of_two_anchors_at_one_place(j);
            journey::new_not_kept(j);
            const QMap<QString, QString> fresh = journey::face_of_lines(journey::kept_from_last_run(j, QStringLiteral("start_faces")));
            const QStringList left = journey::face_differences(fresh, journey::face_of_lines(start_and_status(j)));
            j.check(left.isEmpty(), QStringLiteral("after File > New the program shows what a fresh start does not:\n%1")
                                        .arg(left.join(QLatin1Char('\n'))));
        });
    }

    /// The main window made smaller and then maximised again kept the
    /// small window's drawing until "Zurücksetzen": the drawing follows the
    /// window, and the maximised window shows what a fresh start shows.
    void resized_window_shows_a_fresh_start()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("resize_plain")));
            QVERIFY(inst.run(QStringLiteral("start_state"), QStringLiteral("resize_back")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("resize_plain") && part != QLatin1String("resize_back"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("start_state_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            if (part == QLatin1String("resize_plain")) {
                journey::keep_for_next_run(j, QStringLiteral("start_faces"), start_and_status(j));
                return;
            }
            journey::wait_start_strip_gone(j);
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            const int tall = canvas->height();
            journey::size_main_window(j, QSize(1200, 768));
            j.shot(QStringLiteral("smallest"), j.main_window());
            const int small = canvas->height();
            j.check(small < tall, QStringLiteral("the drawing is %1 pixels high in the smallest window, %2 in the maximised one")
                                      .arg(small).arg(tall));
            journey::maximise_main_window(j);
            j.check(canvas->height() > small, QStringLiteral("the maximised window keeps the smallest window's drawing (%1 pixels high)")
                                                  .arg(canvas->height()));
            const QMap<QString, QString> fresh = journey::face_of_lines(journey::kept_from_last_run(j, QStringLiteral("start_faces")));
            const QStringList left = journey::face_differences(fresh, journey::face_of_lines(start_and_status(j)));
            j.check(left.isEmpty(), QStringLiteral("maximised again the program shows what a fresh start does not:\n%1")
                                        .arg(left.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestStartState)
#include "tst_start_state.moc"
