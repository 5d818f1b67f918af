// Levels 2 and 3 of a portal as a new user adds them: ticked on the
// workbench's side panel, the portal window stays in front; each level's
// height, left with a value outside where the level can stand (on the
// floor line, above the level over it, below the level under it, level 1
// under level 2), is
// refused in the words that name the level and its range, and keeps what it
// held; the portal taken over has its levels where the fields show them.
#include "JourneyPortal.h"

using journey::Journey;

namespace {

// In front as the user sees it, and kept there by the desktop: a click on
// the main window (which a window manager answers by raising it) leaves
// the portal window above it.
void check_in_front(Journey& j, QWidget* portal, const QString& after)
{
    const quint64 above = journey::kept_above(portal);
    j.check(above == quint64(j.main_window()->winId()),
            QStringLiteral("after %1 the desktop keeps the portal window above window 0x%2, not the main window 0x%3")
                .arg(after)
                .arg(above, 0, 16)
                .arg(quint64(j.main_window()->winId()), 0, 16));
    const double shown = journey::share_shown_in_front(portal);
    j.check(portal->isVisible() && shown > 0.95,
            QStringLiteral("after %1 the portal window is covered: %2 % of it shows").arg(after).arg(100 * shown, 0, 'f', 1));
}

}  // namespace

class TestPortalLevels : public QObject {
    Q_OBJECT
private slots:
    /// A level 2 or 3 at 0 was taken without a word and built on the floor
    /// line; a level above the posts or out of order was refused only at
    /// "Übernehmen", naming no field; the portal window dropped behind the
    /// main window when the side panel's "Ebene 2" was clicked.
    void levels_keep_their_order_and_the_window_its_place()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_levels"), QStringLiteral("all")));
            return;
        }
        Journey j(QStringLiteral("portal_levels"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: frame portal on the floor"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            check_in_front(j, portal, QStringLiteral("choosing the kind"));

            j.step(QStringLiteral("the side panel's \"Ebene 2\""));
            journey::tick_portal_level(j, statics, "CategoryPanel20", "CheckBoxEB2");
            j.shot(QStringLiteral("level_2_ticked"));
            check_in_front(j, portal, QStringLiteral("ticking level 2"));
            j.step(QStringLiteral("the side panel's \"Ebene 3\""));
            journey::tick_portal_level(j, statics, "CategoryPanel21", "CheckBoxEB3");
            check_in_front(j, portal, QStringLiteral("ticking level 3"));
            j.check(j.read(QStringLiteral("Edit_EB2"), portal) == QLatin1String("1000")
                        && j.read(QStringLiteral("Edit_EB3"), portal) == QLatin1String("500"),
                    QStringLiteral("levels 2 and 3 stand at %1 and %2")
                        .arg(j.read(QStringLiteral("Edit_EB2"), portal), j.read(QStringLiteral("Edit_EB3"), portal)));

            j.step(QStringLiteral("level 2 on the floor line, over level 1, under level 3; level 1 under level 2"));
            const struct {
                const char* field;
                const char* typed;
                const char* range;
                const char* kept;
            } refusals[] = {
                {"Edit_EB2", "0", "710 bis 1.290", "1000"},
                {"Edit_EB2", "1400", "710 bis 1.290", "1000"},
                {"Edit_EB2", "600", "710 bis 1.290", "1000"},
                {"Edit_EB3", "0", "über 0 bis 790", "500"},
                {"Edit_EB3", "900", "über 0 bis 790", "500"},
                {"Edit_EB1", "1100", "1.210 bis 4.000", "1500"},
            };
            for (const auto& r : refusals) {
                const QString field = QLatin1String(r.field);
                const QString said = journey::portal_field_refused(j, portal, field, QLatin1String(r.typed));
                const QString words = QStringLiteral("Ebene %1 H: %2 mm liegt außerhalb des erlaubten Bereichs. "
                                                     "Erlaubt: %3 mm. Der bisherige Wert bleibt.")
                                          .arg(field.right(1), QLatin1String(r.typed), QString::fromUtf8(r.range));
                j.check(said == words, QStringLiteral("\"%1\" in %2: \"%3\"").arg(QLatin1String(r.typed), field, said));
                const QString shown = j.read(field, portal);
                j.check(shown == QLatin1String(r.kept), QStringLiteral("after \"%1\" %2 shows \"%3\", not the %4 it held")
                                                            .arg(QLatin1String(r.typed), field, shown, QLatin1String(r.kept)));
            }
            j.shot(QStringLiteral("levels_kept"), portal);

            j.step(QStringLiteral("level 3 at 600, level 2 at 1100"));
            journey::portal_field_taken(j, portal, QStringLiteral("Edit_EB3"), QStringLiteral("600"));
            journey::portal_field_taken(j, portal, QStringLiteral("Edit_EB2"), QStringLiteral("1100"));

            j.step(QStringLiteral("take the portal over"));
            journey::take_portal_over(j, portal);
            const QStringList rows = journey::element_rows(j);
            auto y_of = [&](const char* key) {
                for (const QString& r : rows)
                    if (r.section(QLatin1Char('|'), 7, 7) == QLatin1String(key))
                        return r.section(QLatin1Char('|'), 1, 1).toInt();
                j.fail(QStringLiteral("no %1 in the element list:\n%2").arg(QLatin1String(key), rows.join(QLatin1Char('\n'))));
            };
            j.check(y_of("TP_E1") == 1500 && y_of("TP_E2") == 1100 && y_of("TP_E3") == 600,
                    QStringLiteral("the levels stand at:\n%1").arg(rows.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestPortalLevels)
#include "tst_portal_levels.moc"
