// A duct moved in its change window, on a German desktop with a window
// manager, on each member a duct stands on: placed by the new-duct window,
// then opened from the element list ("Markiertes Element ändern") and moved
// past the end of its rail or bracket. The new-duct window refused that
// place, naming the field and the member's end; the change window took it
// and stored the duct off its member. Now it refuses it in the same words,
// writes nothing (every stored row as before) and keeps what was typed; a
// place on the member, up to its very end, is then taken and moves the same
// row, and nothing else. "Änderung" with nothing touched stores the row as
// it was.
// - a rail 41/41/2,0 of 2 000 mm on ceiling anchors, built as a user draws
//   it, and the rail on threaded rods KF23 (41/41/2,5 of 2 000 mm): a duct
//   of 200 mm from x 500, moved to 1 900, then to 1 700;
// - the rail between walls KH06 (41/41/2,5 from 0 to 2 000 mm): a duct of
//   300 mm from x 1 000, moved to 1 800, then to 1 700 (ending at the
//   rail's end);
// - the wall bracket KH03 (AK 41-450, its arm ends at x 450): a duct of
//   200 mm from x 50, moved to 300, then to 200.
// Column constructions offer no duct.
#include "JourneyBuild.h"

namespace moved_duct {

using journey::Journey;
using journey::Row;

const QString kName = QStringLiteral("K9");

// The duct named kName as stored; fails when there is not exactly one.
Row the_duct(Journey& j)
{
    QList<Row> named;
    for (const Row& r : journey::stored_rows(QStringLiteral("LKA")))
        if (r.value(QStringLiteral("Text01")) == kName)
            named << r;
    j.check(named.size() == 1, QStringLiteral("%1 ducts named %2 are stored").arg(named.size()).arg(kName));
    return named.value(0);
}

// The rows that differ between two readings of the stored rows.
QString all_differences(const QList<Row>& before, const QList<Row>& after)
{
    QStringList out;
    if (before.size() != after.size())
        out << QStringLiteral("%1 rows, were %2").arg(after.size()).arg(before.size());
    for (int i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i])
            out << QStringLiteral("ID %1: %2").arg(before[i].value(QStringLiteral("ID")), journey::row_differences(before[i], after[i]));
    return out.join(QStringLiteral(" | "));
}

// The new-duct window armed from the palette and opened by a click into the
// drawing: the duct kName typed in with its width and x, taken over.
void place_duct(Journey& j, const QString& x, const QString& width)
{
    journey::in_armed_dialog(j, "SpeedButton7", QStringLiteral("rechteckkanal"), [&](QWidget* d) {
        j.type(QStringLiteral("Edit8"), kName, Qt::Key_Tab, d);
        j.type(QStringLiteral("EditKB"), width, Qt::Key_Tab, d);
        j.type(QStringLiteral("EditKH"), QStringLiteral("200"), Qt::Key_Tab, d);
        j.type(QStringLiteral("EditKs"), QStringLiteral("1"), Qt::Key_Tab, d);
        j.type(QStringLiteral("EditKx"), x, Qt::Key_Tab, d);
        j.click(QStringLiteral("Button2"), d);
    });
}

// The duct's change window opened from the element list, its row marked
// and "Markiertes Element ändern" clicked; `act` runs in the window as the
// user's hands.
void in_change_window(Journey& j, std::function<void(QWidget*)> act)
{
    const QStringList rows = journey::listed(j);
    int row = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].split(QLatin1Char('|')).contains(kName))
            row = i + journey::element_grid(j)->fixedRows();
    j.check(row > 0, QStringLiteral("the list shows no duct %1:\n  %2").arg(kName, rows.join(QStringLiteral("\n  "))));
    journey::element_grid(j)->setRow(row);   // scrolled into view as the user scrolls
    j.settle();
    journey::mark_element_row(j, row);
    j.answer_window(QStringLiteral("rechteckkanal"), std::move(act));
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the duct's change window"));
    j.settle(300);
    j.check_answered();
}

struct Carrier {
    const char* what;
    std::function<void()> build;   // the construction, the one before not kept
    QString placedX, width;
    QString pastX;          // past the member's end with the duct's width
    QString said;           // the refusal, as the new-duct window words it
    QString validX;
};

}  // namespace moved_duct

class TestMovedDuct : public QObject {
    Q_OBJECT
private slots:
    /// The change window took a duct past its rail's end the new-duct
    /// window refuses, and stored it there.
    void moved_past_its_member_is_refused()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("moved_duct"), QStringLiteral("all")));
            return;
        }
        using namespace moved_duct;
        journey::Journey j(QStringLiteral("moved_duct"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString nobody = QStringLiteral("; dort trägt kein Bauteil die Last.");
            // A sample opened afresh, the one changed before not kept.
            auto sample = [&j](const char* button) {
                return [&j, button] {
                    j.answer_every_message(QMessageBox::No);
                    journey::open_sample(j, QLatin1String(button));
                    j.settle_after_calculation();
                    j.answer_every_message(QMessageBox::NoButton);
                };
            };
            const Carrier carriers[] = {
                {"the rail of 2 000 mm on ceiling anchors",
                 [&j] {
                     journey::choose_kind(j, QStringLiteral("SpeedButton4"));
                     journey::hang_rail_on_anchors(j, QStringLiteral("2000"), {QStringLiteral("100"), QStringLiteral("1900")});
                     journey::leave(j, j.find(QStringLiteral("bolzenanker")), nullptr);
                 },
                 QStringLiteral("500"), QStringLiteral("200"), QStringLiteral("1900"),
                 QStringLiteral("Kx + KB = 2100 mm liegt hinter dem Ende von 41/41/2,0 bei x = 2000 mm") + nobody,
                 QStringLiteral("1700")},
                {"the rail on threaded rods KF23", sample("SpeedButton44"), QStringLiteral("500"), QStringLiteral("200"),
                 QStringLiteral("1900"),
                 QStringLiteral("Kx + KB = 2100 mm liegt hinter dem Ende von 41/41/2,5 bei x = 2000 mm") + nobody,
                 QStringLiteral("1700")},
                {"the rail between walls KH06", sample("SpeedButton35"), QStringLiteral("1000"), QStringLiteral("300"),
                 QStringLiteral("1800"),
                 QStringLiteral("Kx + KB = 2100 mm liegt hinter dem Ende von 41/41/2,5 bei x = 2000 mm") + nobody,
                 QStringLiteral("1700")},
                {"the wall bracket KH03", sample("SpeedButton29"), QStringLiteral("50"), QStringLiteral("200"),
                 QStringLiteral("300"),
                 QStringLiteral("Kx + KB = 500 mm liegt hinter dem Ende von AK 41-450 bei x = 450 mm") + nobody,
                 QStringLiteral("200")},
            };
            for (const Carrier& c : carriers) {
                j.step(QStringLiteral("%1: a duct placed at x %2").arg(QLatin1String(c.what), c.placedX));
                c.build();
                place_duct(j, c.placedX, c.width);
                // The rows as they stand once the list has shown them (the
                // list numbers its rows).
                const QStringList listedBefore = journey::listed(j);
                const QList<moved_duct::Row> before = journey::stored_rows();
                const moved_duct::Row placed = the_duct(j);
                j.check(placed.value(QStringLiteral("X1")) == c.placedX,
                        QStringLiteral("the duct was placed at x %1").arg(placed.value(QStringLiteral("X1"))));

                j.step(QStringLiteral("%1: moved to x %2 in its change window, then to %3")
                           .arg(QLatin1String(c.what), c.pastX, c.validX));
                QString said;
                bool kept = false;
                QList<moved_duct::Row> refused;
                in_change_window(j, [&](QWidget* d) {
                    j.type(QStringLiteral("EditKx"), c.pastX, Qt::Key_Tab, d);
                    said = journey::refusal_words(j, QStringLiteral("Button5"), d);
                    kept = d->isVisible() && j.read(QStringLiteral("EditKx"), d) == c.pastX
                           && j.read(QStringLiteral("EditKB"), d) == c.width;
                    refused = journey::stored_rows();
                    j.type(QStringLiteral("EditKx"), c.validX, Qt::Key_Tab, d);
                    j.click(QStringLiteral("Button5"), d);
                });
                j.check(said == c.said, QStringLiteral("the refusal said \"%1\"").arg(said));
                j.check(kept, QStringLiteral("the change window closed or lost what was typed"));
                j.check(refused == before, QStringLiteral("the refusal wrote rows: %1").arg(all_differences(before, refused)));
                // The same row moved, nothing else changed: the list shows
                // the rows it showed with the duct's x anew.
                const QStringList listedMoved = journey::listed(j);
                const moved_duct::Row moved = the_duct(j);
                moved_duct::Row back = moved;
                back[QStringLiteral("X")] = placed.value(QStringLiteral("X"));
                back[QStringLiteral("X1")] = placed.value(QStringLiteral("X1"));
                QList<moved_duct::Row> after = journey::stored_rows();
                after.replace(after.indexOf(moved), back);
                j.check(after == before, QStringLiteral("the move changed more than the duct's x: %1").arg(all_differences(before, after)));
                for (const char* column : {"X", "X1"})
                    j.check(moved.value(QLatin1String(column)) == c.validX,
                            QStringLiteral("the duct's %1 is %2, not %3").arg(QLatin1String(column), moved.value(QLatin1String(column)), c.validX));
                j.check(listedMoved.size() == listedBefore.size(),
                        QStringLiteral("the list holds %1 rows, was %2:\n  %3")
                            .arg(listedMoved.size()).arg(listedBefore.size()).arg(listedMoved.join(QStringLiteral("\n  "))));

                j.step(QStringLiteral("%1: \"Änderung\" with nothing touched").arg(QLatin1String(c.what)));
                in_change_window(j, [&](QWidget* d) { j.click(QStringLiteral("Button5"), d); });
                journey::listed(j);
                const moved_duct::Row again = the_duct(j);
                j.check(again == moved, QStringLiteral("\"Änderung\" unchanged changed the row: %1").arg(journey::row_differences(moved, again)));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestMovedDuct)
#include "tst_moved_duct.moc"
