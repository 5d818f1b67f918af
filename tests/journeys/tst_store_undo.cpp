// "Konstruktion << Zwischenspeicher" over unsaved work, then "Rückgängig":
// undo brought back the replaced construction's rows on top of the restored
// ones, so the wall, the rail, its holder and the line load stood twice
// (the statics of a doubled rail: unsafe figures), and the saved file held
// them twice. Now each undo brings back one replaced row, the last deleted
// first, and the first also takes the restored rows away: once every
// replaced row is back the construction is the one saved before the
// restore, row for row, and nothing stands twice. A German desktop, the
// sample KH_01 stored, a force of 2 kN placed at x = 1600 and saved, the
// store restored; the element list read as the user opens it after each
// step ("Datenbank", as undo closes it).
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QFile>

namespace store_undo {

using journey::Journey;

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}

// The element list's rows without their last cell, the row's number in the
// working table, which a row brought back gets anew; in the list's order.
QStringList without_numbers(const QStringList& rows)
{
    QStringList kept;
    for (const QString& row : rows)
        kept << row.section(QLatin1Char('|'), 0, -2);
    return kept;
}

// The element list as the user opens it ("Datenbank" where an undo or a
// placement closed it).
QStringList listed_rows(Journey& j)
{
    return without_numbers(journey::listed(j));
}

// The undo button of the main window's tool row, enabled or greyed; the
// window brings its undo controls up to date on its own timer.
bool undo_offered(Journey& j)
{
    QWidget* undo = j.find(QStringLiteral("SpeedButton13"), j.main_window());
    return undo && undo->isVisible() && undo->isEnabled();
}

// The lines of a saved construction file.
QStringList file_lines(Journey& j, const QString& file)
{
    QFile f(file);
    j.check(f.open(QIODevice::ReadOnly), QStringLiteral("%1 was not saved").arg(file));
    return QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"));
}

void save_as(Journey& j, const QString& file)
{
    QFile::remove(file);
    j.answer_file(file);
    j.choose_menu({menu_word(55), menu_word(329)});
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
    j.settle(500);
    j.check_answered();
    j.check(QFile::exists(file), QStringLiteral("nothing was saved to %1").arg(file));
}

QString rows_text(const QStringList& rows)
{
    return QStringLiteral("\n  ") + rows.join(QStringLiteral("\n  "));
}

}  // namespace store_undo

class TestStoreUndo : public QObject {
    Q_OBJECT
private slots:
    /// A restore over a saved force, undone step by step until undo greys.
    void undo_after_a_restore_brings_back_the_construction_before_it()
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
            const QStringList undoMenu = {menu_word(334), menu_word(335)};

            j.step(QStringLiteral("KH_01 into the store"));
            journey::open_sample(j, QStringLiteral("SpeedButton14"));
            j.settle_after_calculation();
            const QStringList sample = listed_rows(j);
            j.check(sample.size() >= 3, QStringLiteral("the sample lists:%1").arg(rows_text(sample)));
            j.choose_menu(toStore);
            j.settle(300);
            j.check_modals();

            j.step(QStringLiteral("a force of 2 kN at x = 1600 on the rail, saved"));
            QString railY;
            for (const QString& row : sample)
                if (row.section(QLatin1Char('|'), 7, 7) == QLatin1String("NC7"))
                    railY = row.section(QLatin1Char('|'), 1, 1);
            j.check(!railY.isEmpty(), QStringLiteral("the sample lists no rail:%1").arg(rows_text(sample)));
            journey::place_point_force(j, QStringLiteral("1600"), railY, QStringLiteral("2"));
            if (QWidget* force = j.find(QStringLiteral("DF_Kraft")); force && force->isVisible())
                journey::leave(j, force, "BitBtn2");
            const QStringList worked = listed_rows(j);
            j.check(worked.size() == sample.size() + 1, QStringLiteral("the force is not listed:%1").arg(rows_text(worked)));
            const QString before = journey::work_folder() + QStringLiteral("/before_restore.stk");
            save_as(j, before);

            j.step(QStringLiteral("the store restored over it"));
            j.choose_menu(fromStore);
            j.settle(500);
            j.check_modals();
            const QStringList restored = listed_rows(j);
            j.check(restored == sample, QStringLiteral("the restored construction lists:%1").arg(rows_text(restored)));
            j.shot(QStringLiteral("restored"), main);

            // The restore deleted the rows from the list's top down: each
            // undo brings back the next one from its end, and the first
            // takes the restored rows away.
            j.step(QStringLiteral("Rückgängig, row by row"));
            for (int undone = 1; undone <= worked.size(); ++undone) {
                j.wait_for([&] { return undo_offered(j); },
                           QStringLiteral("\"Rückgängig\" to be offered for row %1 of %2").arg(undone).arg(worked.size()));
                j.choose_menu(undoMenu);
                j.settle(300);
                j.check_modals();
                const QStringList now = listed_rows(j);
                const QStringList expected = worked.mid(worked.size() - undone);
                j.check(now == expected, QStringLiteral("after %1 undo steps the list shows:%2\ninstead of:%3")
                                             .arg(undone).arg(rows_text(now), rows_text(expected)));
                if (undone <= 3)
                    j.shot(QStringLiteral("undone_%1").arg(undone), main);
            }

            j.step(QStringLiteral("the construction before the restore, saved again"));
            const QString after = journey::work_folder() + QStringLiteral("/after_undo.stk");
            save_as(j, after);
            // The same construction: the same file, line for line.
            const QStringList a = file_lines(j, before);
            const QStringList b = file_lines(j, after);
            j.check(a.size() == b.size(), QStringLiteral("saved before the restore %1 lines, after the undo steps %2")
                                              .arg(a.size()).arg(b.size()));
            QStringList differ;
            for (int i = 0; i < std::min(a.size(), b.size()); ++i)
                if (a.at(i) != b.at(i))
                    differ << QStringLiteral("line %1: \"%2\" / \"%3\"").arg(i).arg(a.at(i), b.at(i));
            j.check(differ.isEmpty(), QStringLiteral("the files differ:\n%1").arg(differ.join(QLatin1Char('\n'))));

            j.step(QStringLiteral("the force's placement taken back, then undo greys"));
            j.wait_for([&] { return undo_offered(j); }, QStringLiteral("\"Rückgängig\" to be offered for the force"));
            j.choose_menu(undoMenu);
            j.settle(300);
            j.check_modals();
            const QStringList opened = listed_rows(j);
            j.check(opened == sample, QStringLiteral("the force taken back, the list shows:%1").arg(rows_text(opened)));
            j.wait_for([&] { return !undo_offered(j); }, QStringLiteral("\"Rückgängig\" to grey"));
            j.shot(QStringLiteral("undone"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestStoreUndo)
#include "tst_store_undo.moc"
