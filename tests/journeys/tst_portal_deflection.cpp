// A frame portal hung from the ceiling, as a review built it: TP T 100,
// level 1 1500 mm below the ceiling, posts 1800 mm, span 1000 mm, 5 kN at
// x = 1300 (300 mm from post 1). "Ergebnisse + AUTO": the deflections the
// results page shows, held against a plane-frame model of the portal with
// its real supports (posts clamped at the ceiling, free to sway, running on
// past the level). The level shows its deflection against the chord between
// its joints times the deflection factor of the level check (3.2 / 1.2 for
// posts of the 100 series, level 1 at most 1750 mm, span below 1500 mm); a
// post shows the largest sideways displacement along it, its free end
// included.
#include "JourneyPortal.h"

#include "../planning/framestatics/FramePortalModel.h"

class TestPortalDeflection : public QObject {
    Q_OBJECT
private slots:
    /// Review: the hung portal showed a level deflection of 0,38 mm where
    /// framecheck gave 0,14 mm, and posts 0,18 / 0,12 against a sway of
    /// 0,07 / 0,11.
    void hung_portal_deflections_as_a_frame_that_sways()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_deflection"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("portal_deflection"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: frame portal hung from the ceiling"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton7"));
            j.shot(QStringLiteral("portal_window"), portal);
            const double post = journey::shown_number(j.read(QStringLiteral("Edit4"), portal));
            const double span = journey::shown_number(j.read(QStringLiteral("Edit5"), portal));
            const double eb1 = journey::shown_number(j.read(QStringLiteral("Edit_EB1"), portal));
            j.check(post == 1800 && span == 1000 && eb1 == 1500,
                    QStringLiteral("the portal window offers posts %1, span %2, level 1 at %3").arg(post).arg(span).arg(eb1));

            j.step(QStringLiteral("take the portal over"));
            journey::take_portal_over(j, portal);

            j.step(QStringLiteral("5 kN on level 1 at x = 1300"));
            j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Einzelkraft_sekrecht"), main); return b && b->isEnabled(); },
                       QStringLiteral("the point load offered on the load palette"));
            journey::place_point_force(j, QStringLiteral("1300"), QStringLiteral("3500"), QStringLiteral("5"));
            j.shot(QStringLiteral("loaded"), main);

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, statics);
            j.shot(QStringLiteral("results"), main);

            j.step(QStringLiteral("scroll the results down to level 1"));
            journey::bring_result_into_view(j, statics, QStringLiteral("Panel278"));
            j.shot(QStringLiteral("level_results"), main);

            j.step(QStringLiteral("the deflections shown, against the frame model"));
            const QString levelShown = j.read(QStringLiteral("Panel278"), statics);
            const QString post1Shown = j.read(QStringLiteral("Panel203"), statics);
            const QString post2Shown = j.read(QStringLiteral("Panel243"), statics);
            qInfo("shown: level %s mm (%s), posts %s / %s mm, level moments %s / %s kNm", qPrintable(levelShown),
                  qPrintable(j.read(QStringLiteral("Panel262"), statics)), qPrintable(post1Shown),
                  qPrintable(post2Shown), qPrintable(j.read(QStringLiteral("Panel277"), statics)),
                  qPrintable(j.read(QStringLiteral("Panel275"), statics)));

            PortalModelCase mc = portal_model_tp100(true, span, post, eb1, 300, 5);
            // The TP T 100's perforated section: A 7,8 cm^2, i 4,8 cm, I = A i^2.
            mc.A = 7.8e2;
            mc.Iy = 7.8 * 4.8 * 4.8 * 1e4;
            // The statics keep the members' length.
            mc.stretch = false;
            const PortalModelResult m = portal_model(mc);
            const double kf = 3.2 / 1.2;
            const double level = journey::shown_number(levelShown);
            const double levelModel = kf * std::abs(m.level_chord);
            j.check(std::abs(level - levelModel) <= 0.01 * levelModel + 0.005,
                    QStringLiteral("the level shows %1 mm, the model %2 mm (%3 x %4 against the chord)")
                        .arg(levelShown).arg(levelModel, 0, 'f', 4).arg(kf, 0, 'f', 4).arg(m.level_chord, 0, 'f', 4));
            const double postShown[2] = {journey::shown_number(post1Shown), journey::shown_number(post2Shown)};
            for (int s = 0; s < 2; ++s) {
                const double want = std::abs(m.post_sway[s]);
                j.check(std::abs(postShown[s] - want) <= 0.05 * want + 0.005,
                        QStringLiteral("post %1 shows %2 mm, the model %3 mm").arg(s + 1).arg(postShown[s]).arg(want, 0, 'f', 4));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestPortalDeflection)
#include "tst_portal_deflection.moc"
