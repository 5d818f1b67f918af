// The README's worked portal, built as a user builds it: a frame portal
// hung from the ceiling, posts 1800 mm, span 1000 mm, level 1 1500 mm below
// the ceiling, 5 kN at x = 1300 (300 mm from post 1), "Ergebnisse + AUTO".
// The results page shows what the README's framecheck paragraph states: the
// figures are read from the README itself (the paragraph on
// tools/framecheck/example.json), so the paragraph cannot drift from the
// screen; a unit test holds the same figures to framecheck and to the frame
// model.
#include "JourneyPortal.h"

#include "../planning/framestatics/ReadmePortal.h"

namespace {

// A figure the page shows against the README's: the shown text as the
// README quotes it, and the README's finer figure within the rounding.
void readme_check_shown(journey::Journey& j, const QString& what, const QString& shown, const QString& quoted, double figure)
{
    const double value = journey::shown_number(shown);
    j.check(value == readme_shown_number(quoted),
            QStringLiteral("%1: the page shows \"%2\", the README \"%3\"").arg(what, shown, quoted));
    j.check(std::abs(value - figure) <= 0.005 + 1e-9,
            QStringLiteral("%1: the page shows \"%2\", the README's figure is %3").arg(what, shown).arg(figure));
}

}  // namespace

class TestReadmePortal : public QObject {
    Q_OBJECT
private slots:
    void results_page_shows_the_readme_figures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("readme_portal"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("readme_portal"));
        JOURNEY_RUN(j, {
            const ReadmePortal readme = readme_portal(qEnvironmentVariable("PONTIX_SOURCE_DIR") + QStringLiteral("/README.md"));
            j.check(readme.found, QStringLiteral("the README's framecheck paragraph does not read as expected"));

            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: frame portal hung from the ceiling"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton7"));

            j.step(QStringLiteral("posts 1800 mm, span 1000 mm, level 1 1500 mm below the ceiling"));
            journey::portal_field_taken(j, portal, QStringLiteral("Edit4"), QStringLiteral("1800"));
            journey::portal_field_taken(j, portal, QStringLiteral("Edit5"), QStringLiteral("1000"));
            journey::portal_field_taken(j, portal, QStringLiteral("Edit_EB1"), QStringLiteral("1500"));
            j.shot(QStringLiteral("portal_window"), portal);
            journey::take_portal_over(j, portal);

            j.step(QStringLiteral("5 kN on level 1 at x = 1300"));
            journey::place_point_force(j, QStringLiteral("1300"), QStringLiteral("3500"), QStringLiteral("5"));

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, statics);
            j.shot(QStringLiteral("results"), main);

            j.step(QStringLiteral("the profile the drawing's header names: the 100 series"));
            const QString header = j.read(QStringLiteral("Panel15"), j.find(QStringLiteral("Graph01")));
            j.check(header == QLatin1String("Profil Trastel 100"), QStringLiteral("the header reads \"%1\"").arg(header));

            j.step(QStringLiteral("the deflections shown, against the README"));
            journey::bring_result_into_view(j, statics, QStringLiteral("Panel278"));
            j.shot(QStringLiteral("level_results"), main);
            readme_check_shown(j, QStringLiteral("level 1"), j.read(QStringLiteral("Panel278"), statics), readme.pageShown, readme.page);
            readme_check_shown(j, QStringLiteral("post 1"), j.read(QStringLiteral("Panel203"), statics), readme.postShown[0], readme.post[0]);
            readme_check_shown(j, QStringLiteral("post 2"), j.read(QStringLiteral("Panel243"), statics), readme.postShown[1], readme.post[1]);
        });
    }
};

PONTIX_TEST_MAIN(TestReadmePortal)
#include "tst_readme_portal.moc"
