// Holders at both ends of a rail between two walls: the right one removed
// from the rail sample and placed again from the holder form, its position
// turned to the right wall with the form's position button.
#include "Journey.h"

// With a single slot there is no part to tell apart: outside a program folder the slot starts this
// test again in a new installation, and inside it plays the journey.
class TestHolders : public QObject {
    Q_OBJECT
private slots:
    /// The right end holder could not be placed: "already present".
    void right_holder_placed_again()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // The part "all" is not compared with anything in the inner run.
            QVERIFY(inst.run(QStringLiteral("holders"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("holders"));
        // The rows read before the deletion are the reference for the end. The grid row is the
        // index in that list plus the fixed rows, so index 4 under one fixed row is grid row 5;
        // this needs the list to keep the grid's order. The final comparison drops the last field,
        // so "a|WBD|7" and "a|WBD|9" count as the same holder. The size is tested before last(),
        // which must not be called on an empty list.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            const QStringList before = journey::element_rows(j);
            const auto holder_rows = [](const QStringList& rows) {
                // Keeps the order of the rows, on which the journey relies when it takes the last
                // one as the right holder.
                QStringList h;
                // The bar in the pattern means that a field after the first has to begin with WBD;
                // the letters in the middle of a field do not count.
                for (const QString& r : rows)
                    if (r.contains(QStringLiteral("|WBD")))
                        h << r;
                return h;
            };
            j.check(holder_rows(before).size() == 2, QStringLiteral("the sample lists the holders %1").arg(holder_rows(before).join(QStringLiteral("; "))));
            const QString right = holder_rows(before).last();

            j.step(QStringLiteral("delete the right holder"));
            TStringGrid* grid = journey::element_grid(j);
            QWidget* list = j.find(QStringLiteral("DBTeile"));
            const int row = int(before.indexOf(right)) + grid->fixedRows();
            grid->setRow(row);   // scrolled into view as the user scrolls
            j.settle();
            journey::mark_element_row(j, row);
            j.click(QStringLiteral("Button1"), list);
            j.settle(500);
            j.check(holder_rows(journey::element_rows(j)).size() == 1, QStringLiteral("the right holder is still listed"));

            j.step(QStringLiteral("place the right holder again"));
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.click(QStringLiteral("SpeedButton19"), main);
            j.click(QStringLiteral("SpeedButton14"), statics);
            QWidget* holders = j.find(QStringLiteral("Datenmodul_WBD"));
            j.check(holders && holders->isVisible(), QStringLiteral("the holder dialog did not open"));
            j.click(QStringLiteral("Lage"), holders);
            j.shot(QStringLiteral("turned_right"), holders);
            j.check(j.read(QStringLiteral("Edit1"), holders) == QLatin1String("3000"),
                    QStringLiteral("the holder's x reads %1").arg(j.read(QStringLiteral("Edit1"), holders)));
            QWidget* canvas = j.usable(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            j.click_point(canvas, QPoint(canvas->width() * 3 / 4, canvas->height() / 2));
            j.settle(500);
            j.check_modals();
            j.shot(QStringLiteral("placed"), main);
            const QStringList after = holder_rows(journey::element_rows(j));
            // The list's running number of the new row is another.
            const auto placed = [](const QString& r) { return r.section(QLatin1Char('|'), 0, -2); };
            j.check(after.size() == 2 && placed(after.last()) == placed(right),
                    QStringLiteral("the holders are now %1").arg(after.join(QStringLiteral("; "))));
        });
    }
};

// The moc include has to stay below the class, whose definition the generated code uses.
PONTIX_TEST_MAIN(TestHolders)
#include "tst_holders.moc"
