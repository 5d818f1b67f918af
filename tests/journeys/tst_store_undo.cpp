// "Konstruktion << Zwischenspeicher" over unsaved work: the restore deleted
// the construction's rows and then took every undo step away, so
// "Rückgängig" greyed a second later and the work was lost. Now undo offers
// the replaced construction's rows one by one, the last deleted first, and
// the restored rows stay. A German desktop: the sample stored, a force
// placed and not saved, the store restored; after the window's refresh the
// undo button is offered, and clicking it brings every replaced row back.
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <algorithm>

namespace store_undo {

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}

// The element list's rows without their last cell, the row's number in the
// working table, which a row brought back gets anew; sorted.
QStringList sorted(const QStringList& rows)
{
    QStringList kept;
    for (const QString& row : rows)
        kept << row.section(QLatin1Char('|'), 0, -2);
    std::sort(kept.begin(), kept.end());
    return kept;
}

// The element list as the user reads it after looking at it: it is built
// anew when its window becomes active (a click on it), not while it stands
// behind the drawing.
QStringList looked_at(journey::Journey& j)
{
    journey::listed(j);
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    j.click(QStringLiteral("StatusBar1"), list);
    j.wait_for([list] { return list->isActiveWindow(); }, QStringLiteral("the element list to be in front"));
    j.settle(200);
    return journey::element_rows(j);
}

// The undo button of the main window's tool row, once the window has had
// its refresh (its timer brings the undo controls up to date every second).
bool undo_offered(journey::Journey& j)
{
    j.settle(1500);
    QWidget* undo = j.find(QStringLiteral("SpeedButton13"), j.main_window());
    return undo && undo->isVisible() && undo->isEnabled();
}

}  // namespace store_undo

class TestStoreUndo : public QObject {
    Q_OBJECT
private slots:
    /// A restore over a construction with a force not yet saved: undo
    /// brings the force and every other replaced row back.
    void undo_after_a_restore_brings_the_replaced_rows_back()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("store_undo"), QStringLiteral("german")));
            return;
        }
        journey::Journey j(QStringLiteral("store_undo"));
        JOURNEY_RUN(j, {
            using namespace store_undo;
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QStringList toStore = {menu_word(334), lookup_text(1023, 1) + QStringLiteral(" >> ") + lookup_text(1086, 1)};
            const QStringList fromStore = {menu_word(334), lookup_text(1023, 1) + QStringLiteral(" << ") + lookup_text(1086, 1)};

            j.step(QStringLiteral("the rail between two walls into the store"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);
            const QStringList sample = looked_at(j);
            j.check(!sample.isEmpty(), QStringLiteral("the sample lists no rows"));
            j.choose_menu(toStore);
            j.settle(300);

            j.step(QStringLiteral("unsaved work: a force of 0,5 kN"));
            journey::place_point_force(j, QStringLiteral("500"), QStringLiteral("2000"), QStringLiteral("0,5"));
            const QStringList worked = looked_at(j);
            j.check(worked.size() == sample.size() + 1,
                    QStringLiteral("the force is not listed:\n%1").arg(worked.join(QLatin1Char('\n'))));

            j.step(QStringLiteral("the store restored over it"));
            j.choose_menu(fromStore);
            j.settle(500);
            j.check_modals();
            // The element list follows the construction at its next tick.
            j.check(sorted(looked_at(j)) == sorted(sample),
                    QStringLiteral("the restored construction lists:\n%1").arg(looked_at(j).join(QLatin1Char('\n'))));
            j.check(undo_offered(j), QStringLiteral("after the window's refresh \"Rückgängig\" is not offered"));
            j.shot(QStringLiteral("restored"), main);

            j.step(QStringLiteral("undo, row by row, with the tool row's button"));
            for (int undone = 1; undone <= worked.size(); ++undone) {
                j.check(undo_offered(j), QStringLiteral("\"Rückgängig\" is not offered for row %1 of %2").arg(undone).arg(worked.size()));
                j.click(QStringLiteral("SpeedButton13"), main);
                j.check_modals();
                const QStringList now = looked_at(j);
                j.check(now.size() == sample.size() + undone,
                        QStringLiteral("after %1 undo steps the list shows %2 rows:\n%3").arg(undone).arg(now.size()).arg(now.join(QLatin1Char('\n'))));
            }
            // What stands now: the restored rows and every row of the
            // construction the restore replaced, the force among them.
            j.check(sorted(looked_at(j)) == sorted(sample + worked),
                    QStringLiteral("after undo the list shows:\n%1").arg(looked_at(j).join(QLatin1Char('\n'))));
            j.shot(QStringLiteral("undone"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestStoreUndo)
#include "tst_store_undo.moc"
