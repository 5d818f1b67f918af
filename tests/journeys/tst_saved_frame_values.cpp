// A portal saved by an older build, opened and calculated: the figures of
// the portal built now. A hung portal of the 80 series (posts 1800 mm, span
// 1000 mm, level 1 1500 mm below the ceiling) with 5 kN at mid-span: built,
// calculated and saved; the same file with the values an older build wrote
// into its rows (the whole 80 tube's, I 81,855 cm^4 and W 20,46 cm^3)
// opened with File > Open and calculated: level 1's deflection and the
// warnings read as for the portal built, and the deflection is the one a
// plane-frame model of the portal gives with the 80's perforated section
// (I 63,49 cm^4, A 4,8549 cm^2).
#include "JourneyPortal.h"

#include "ConstructionFile.h"

#include "../planning/framestatics/FramePortalModel.h"

namespace {

struct Reading {
    QString level;               // level 1's deflection as the results page shows it
    QStringList warnings;
};

Reading calculate_and_read(journey::Journey& j, const QString& label)
{
    QWidget* main = j.main_window();
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.step(QStringLiteral("Ergebnisse + AUTO (%1)").arg(label));
    journey::results_and_auto(j);
    j.wait_for([&] { return !j.find(QStringLiteral("ProgressBar2"), statics)->isVisible(); },
               QStringLiteral("the portal's results"), 20000);
    // A run with warnings ends on its warnings page: the user turns to the results.
    j.click(QStringLiteral("SpeedButton7"), main);
    journey::wait_for_portal_results(j, statics);
    journey::bring_result_into_view(j, statics, QStringLiteral("Panel278"));
    j.shot(label, main);
    Reading r{j.read(QStringLiteral("Panel278"), statics), {}};
    j.click(QStringLiteral("SpeedButton32"), main);
    j.settle(200);
    r.warnings = journey::warnings_page_lines(j);
    return r;
}

// The saved portal as an older build wrote it: posts and level with the
// whole 80 tube's values.
bool write_as_older_build(const QString& today, const QString& older)
{
    namespace cf = construction_file;
    cf::ReadResult read = cf::read_file(today);
    if (!read.ok())
        return false;
    int members = 0;
    for (cf::ElementRecord& r : read.file.elements) {
        const QString& lk = r[cf::LK];
        if (lk == QLatin1String("TP_V1") || lk == QLatin1String("TP_V2") || lk == QLatin1String("TP_E1")) {
            r[cf::W10] = QStringLiteral("20,4637");
            r[cf::W10 + 1] = QStringLiteral("81,855");
            ++members;
        }
    }
    QFile out(older);
    return members == 3 && out.open(QIODevice::WriteOnly) && out.write(cf::encode(cf::write_lines(read.file))) > 0;
}

// Level 1's deflection as the results page shows it: the deflection against
// the chord between its joints, from the frame model with the perforated
// section, times the deflection factor of the level check for posts of the
// 80 series (level 1 at most 1500 mm, span 1000 mm: 2,1).
double modelled_level(double span, double post, double eb1)
{
    PortalModelCase mc;
    mc.hung = true;
    mc.span = span;
    mc.post = post;
    mc.eb1 = eb1;
    mc.depth = 80;
    mc.Iy = 63.49e4;                        // mm^4, posts and level
    mc.A = 4.8549e2;                        // mm^2
    mc.q = 6.43629 * 1.35 * 9.81 / 1000;    // the whole tube's weight, N/mm
    mc.P = 5 * 1000 * 1.35;
    mc.loadX = span / 2;
    mc.stretch = false;   // the statics keep the members' length
    return 2.1 * std::abs(portal_model(mc).level_chord);
}

}  // namespace

class TestSavedFrameValues : public QObject {
    Q_OBJECT
private slots:
    /// Saved before the catalogue held the perforated sections, a portal
    /// kept the whole tube's values and calculated 29 % stiffer than the
    /// same portal built now.
    void older_portal_calculates_as_built_now()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("saved_frame_values"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("saved_frame_values"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("a hung portal of the 80 series"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton7"));
            journey::choose_portal_series(j, statics, "CategoryPanel22", "RadioGroup6", QStringLiteral("TP T 80"));
            const double post = journey::shown_number(j.read(QStringLiteral("Edit4"), portal));
            const double span = journey::shown_number(j.read(QStringLiteral("Edit5"), portal));
            const double eb1 = journey::shown_number(j.read(QStringLiteral("Edit_EB1"), portal));
            j.check(post == 1800 && span == 1000 && eb1 == 1500,
                    QStringLiteral("the portal window offers posts %1, span %2, level 1 at %3").arg(post).arg(span).arg(eb1));
            journey::take_portal_over(j, portal);

            j.step(QStringLiteral("5 kN at mid-span of level 1"));
            // Post V1 stands at x = 1000 as the ruler shows it.
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("3500"), QStringLiteral("5"));
            const Reading built = calculate_and_read(j, QStringLiteral("built"));
            const QString today = journey::work_folder() + QStringLiteral("/portal_today.stk");
            const QString older = journey::work_folder() + QStringLiteral("/portal_older.stk");
            journey::save_construction_as(j, today);
            j.check(write_as_older_build(today, older), QStringLiteral("%1 could not be written").arg(older));
            journey::open_construction(j, older);
            const Reading opened = calculate_and_read(j, QStringLiteral("opened"));

            j.step(QStringLiteral("the opened portal against the one built and against the frame model"));
            j.check(opened.level == built.level && opened.warnings == built.warnings,
                    QStringLiteral("opened, level 1 shows \"%1\" and the warnings read \"%2\"; built \"%3\" and \"%4\"")
                        .arg(opened.level, opened.warnings.join(QStringLiteral(" / ")), built.level,
                             built.warnings.join(QStringLiteral(" / "))));
            const double want = modelled_level(span, post, eb1);
            const double shown = journey::shown_number(opened.level);
            j.check(std::abs(shown - want) <= 0.01 * want + 0.005,
                    QStringLiteral("level 1 shows %1, the model %2 mm").arg(opened.level).arg(want, 0, 'f', 4));
        });
    }
};

PONTIX_TEST_MAIN(TestSavedFrameValues)
#include "tst_saved_frame_values.moc"
