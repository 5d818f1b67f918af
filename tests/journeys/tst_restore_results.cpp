// "Konstruktion << Zwischenspeicher" and the results it leaves on screen, on
// a German desktop:
// - the sample KH_01 stored, its cable force of 0,80 kN changed to 2 kN in
//   its change window (automatic recalculation on: the results page shows
//   the heavier figures), the store restored: the results page showed the
//   figures of the construction with 2 kN, for the one with 0,80 kN, also
//   after "Ergebnisse". With automatic recalculation on
//   the restored construction is calculated, and the page shows what
//   "Ergebnisse + AUTO" gives for it; with it off, the page is empty;
// - a restore with nothing stored since the start deleted every row
//   without a word: it changes nothing and says so.
#include "JourneyBuild.h"

#include "TextLookup.h"

namespace restore_results {

using journey::Journey;

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}

QStringList to_store()
{
    return {menu_word(334), lookup_text(1023, 1) + QStringLiteral(" >> ") + lookup_text(1086, 1)};
}

QStringList from_store()
{
    return {menu_word(334), lookup_text(1023, 1) + QStringLiteral(" << ") + lookup_text(1086, 1)};
}

// The results page's stress, moments, deflection and the deflection's
// rating, as shown on its page after "Ergebnisse" (which calculates nothing).
QStringList shown_results(Journey& j)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton7"), j.main_window());
    j.wait_for([&] { QWidget* w = j.find(QStringLiteral("maxBS"), statics); return w && w->isVisible(); },
               QStringLiteral("the results page"));
    QStringList values;
    for (const char* name : {"maxBS", "maxM", "minM", "maxD", "Panel16nn"})
        values << j.read(QLatin1String(name), statics).trimmed();
    return values;
}

bool auto_down(Journey& j)
{
    auto* button = dynamic_cast<TSpeedButton*>(j.find(QStringLiteral("SpeedButton28"), j.main_window()));
    return button && button->down();
}

// The element list's rows without their last cell, the row's number in the
// working table, which a restored row gets anew.
QStringList listed_rows(Journey& j)
{
    QStringList kept;
    for (const QString& row : journey::listed(j))
        kept << row.section(QLatin1Char('|'), 0, -2);
    return kept;
}

QString rows_text(const QStringList& rows)
{
    return QStringLiteral("\n  ") + rows.join(QStringLiteral("\n  "));
}

// KH_01 opened and calculated ("Ergebnisse + AUTO"), stored.
void sample_stored(Journey& j, QStringList& results)
{
    journey::open_sample(j, QStringLiteral("SpeedButton14"));
    j.settle_after_calculation();
    journey::results_and_auto(j);
    results = shown_results(j);
    j.check(!results.first().isEmpty(), QStringLiteral("the sample shows no stress after \"Ergebnisse + AUTO\""));
    j.choose_menu(to_store());
    j.settle(300);
    j.check_modals();
}

// The cable force on the rail (0,80 kN in the sample) changed in its change
// window to `kN`: the construction keeps its number of rows.
void change_force(Journey& j, const QString& kN)
{
    journey::mark_last_listed(j, 7, QStringLiteral("KF"), QStringLiteral("the force"));
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    j.settle(300);
    QWidget* force = j.find(QStringLiteral("DF_Kraft"));
    j.check(force && force->isVisible(), QStringLiteral("the force's change window did not open"));
    j.type(QStringLiteral("Edit5"), kN, Qt::Key_Tab, force);
    j.click(QStringLiteral("BitBtn1"), force);
    j.settle_after_calculation();
    j.check_modals();
    if (force->isVisible())
        journey::leave(j, force, "BitBtn2");
}

void restore(Journey& j)
{
    j.choose_menu(from_store());
    j.settle_after_calculation();
    j.check_modals();
}

}  // namespace restore_results

class TestRestoreResults : public QObject {
    Q_OBJECT
private slots:
    /// With automatic recalculation on, then off.
    void restored_construction_shows_its_own_results()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("restore_results"), QStringLiteral("results")));
            return;
        }
        if (journey::part() != QLatin1String("results"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("restore_results"));
        JOURNEY_RUN(j, {
            using namespace restore_results;
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("KH_01 calculated and stored"));
            QStringList sample;
            sample_stored(j, sample);
            const QStringList sampleRows = listed_rows(j);

            j.step(QStringLiteral("the cable force changed to 2 kN, recalculated"));
            j.check(auto_down(j), QStringLiteral("\"Ergebnisse + AUTO\" left automatic recalculation off"));
            change_force(j, QStringLiteral("2"));
            journey::results_and_auto(j);
            const QStringList loaded = shown_results(j);
            j.check(loaded != sample, QStringLiteral("the force changed no figure: %1").arg(loaded.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("the store restored, automatic recalculation on"));
            restore(j);
            j.check(listed_rows(j) == sampleRows, QStringLiteral("the restore lists:%1").arg(rows_text(listed_rows(j))));
            const QStringList restored = shown_results(j);
            j.shot(QStringLiteral("restored_auto"), main);
            j.check(restored == sample, QStringLiteral("after the restore the results page shows %1 instead of the "
                                                       "restored construction's %2")
                                            .arg(restored.join(QStringLiteral(" / ")), sample.join(QStringLiteral(" / "))));

            j.step(QStringLiteral("automatic recalculation off, the force changed, the store restored"));
            j.click(QStringLiteral("SpeedButton28"), main);
            j.wait_for([&] { return !auto_down(j); }, QStringLiteral("automatic recalculation to go off"));
            change_force(j, QStringLiteral("2"));
            journey::results_and_auto(j);
            j.check(shown_results(j) == loaded, QStringLiteral("with the force again the page shows %1 instead of %2")
                                                    .arg(shown_results(j).join(QStringLiteral(" / ")),
                                                         loaded.join(QStringLiteral(" / "))));
            j.click(QStringLiteral("SpeedButton28"), main);
            j.wait_for([&] { return !auto_down(j); }, QStringLiteral("automatic recalculation to go off"));
            restore(j);
            const QStringList cleared = shown_results(j);
            j.shot(QStringLiteral("restored_manual"), main);
            j.check(cleared == QStringList(5, QString()),
                    QStringLiteral("with automatic recalculation off the restored construction shows %1")
                        .arg(cleared.join(QStringLiteral(" / "))));
            journey::results_and_auto(j);
            j.check(shown_results(j) == sample, QStringLiteral("\"Ergebnisse + AUTO\" after the restore shows %1 instead of %2")
                                                    .arg(shown_results(j).join(QStringLiteral(" / ")),
                                                         sample.join(QStringLiteral(" / "))));
        });
    }

    /// Nothing stored since the start: nothing changes, and that is said.
    void restoring_an_empty_store_changes_nothing()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("restore_results"), QStringLiteral("empty")));
            return;
        }
        if (journey::part() != QLatin1String("empty"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("restore_results_empty"));
        JOURNEY_RUN(j, {
            using namespace restore_results;
            journey::start_program_as_main(j);
            journey::open_sample(j, QStringLiteral("SpeedButton14"));
            j.settle_after_calculation();
            const QStringList rows = journey::listed(j);
            j.check(rows.size() >= 3, QStringLiteral("the sample lists:%1").arg(rows_text(rows)));

            j.step(QStringLiteral("restore with an empty store"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.choose_menu(from_store());
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the word about the empty store"));
            j.settle(300);
            j.check_answered();
            j.check(said == QStringLiteral("Der Zwischenspeicher ist leer: Die Konstruktion bleibt unverändert."),
                    QStringLiteral("the restore said \"%1\"").arg(said));
            const QStringList after = journey::listed(j);
            j.check(after == rows, QStringLiteral("after the restore the list shows:%1\ninstead of:%2")
                                       .arg(rows_text(after), rows_text(rows)));
            j.shot(QStringLiteral("empty_store"), j.main_window());
        });
    }
};

PONTIX_TEST_MAIN(TestRestoreResults)
#include "tst_restore_results.moc"
