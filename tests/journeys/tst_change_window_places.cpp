// A change window after the building element its element stands on was
// deleted, on a German desktop: the sample KV_11 (a cantilever bracket
// AK 41-450 on a rail hung from the ceiling), the ceiling deleted in the
// element list, the bracket marked and "Markiertes Element ändern": the
// window's greyed place read x 0, y 2 500 (the deleted ceiling's) and
// "Ändern" with nothing typed moved the bracket there. Every change window
// takes its place from the row being changed: for each kind, its building
// element deleted, the window accepted as it opened leaves the element's
// place (X, Y, X1, Y1 as stored) as it was.
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QFileInfo>

namespace change_window_places {

using journey::Journey;

struct Case {
    const char* name;
    const char* sample;      // in Samples/
    const char* building;    // the designation of the building row deleted
    const char* lk;          // the element changed: its kind
    const char* designation; // and its designation as listed
    const char* form;        // its change window
    const char* accept;      // the window's accept button
    bool modal;              // the window is answered before the list goes on
};

// Wall to wall, wall bracket, angle bracket, floor column, ceiling column,
// ducts.
const Case kCases[] = {
    {"ceiling_column_bracket", "KV_11_Kragarm_unter_Decke.st2", "Decke", "AK", "AK 41-450", "Datenmodul_AK", "BitBtn1", false},
    {"wall_bracket", "KH_03_Wandbefestigung_mit_AK.st2", "Wand links", "AK", "AK 41-450", "Datenmodul_AK", "BitBtn1", false},
    {"wall_bracket_pipe", "KH_03_Wandbefestigung_mit_AK.st2", "Wand links", "RR", "", "DatenmodulR", "Button2", false},
    {"angle_bracket", "G2BSP_Ovrik_04_WK_mit_MS.stk", "Wand links", "WK", "WK 300/200", "Datenmodul_WK", "BitBtn2", true},
    {"floor_column_bracket", "KV_12_Bodenstuetze_mit_Auslegern.st2", "Fu\u00dfboden", "AK", "AK 41-450", "Datenmodul_AK", "BitBtn1", false},
    {"wall_to_wall_force", "KH_01_Traverse_im_Gang.st2", "Wand links", "KF", "", "DF_Kraft", "BitBtn1", false},
    {"wall_to_wall_pipe", "KH_02_Rohrtrasse.st2", "Wand links", "RR", "", "DatenmodulR", "Button2", false},
    {"ducts", "KH_06_Lueftungskanal_oben_unten.st2", "Wand links", "LKA", "", "rechteckkanal", "Button5", true},
};

QString rows_text(const QStringList& rows)
{
    return QStringLiteral("\n  ") + rows.join(QStringLiteral("\n  "));
}

// The list's row (grid row, from 1) of the first element of kind `lk`
// (and designation, when given).
int listed_row(Journey& j, const Case& c)
{
    const QStringList rows = journey::listed(j);
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].section(QLatin1Char('|'), 7, 7) == QLatin1String(c.lk)
            && (!*c.designation || rows[r].section(QLatin1Char('|'), 4, 4) == QLatin1String(c.designation)))
            return r + journey::element_grid(j)->fixedRows();
    j.fail(QStringLiteral("the list shows no %1 %2:%3").arg(QLatin1String(c.lk), QLatin1String(c.designation), rows_text(rows)));
    return -1;
}

// The stored place of the element with the ID.
QString stored_place(const QString& lk, const QString& id)
{
    for (const journey::Row& r : journey::stored_rows(lk))
        if (r.value(QStringLiteral("ID")) == id)
            return QStringList{r.value(QStringLiteral("X")), r.value(QStringLiteral("Y")), r.value(QStringLiteral("X1")),
                               r.value(QStringLiteral("Y1"))}
                .join(QLatin1Char('/'));
    return QStringLiteral("(gone)");
}

}  // namespace change_window_places

class TestChangeWindowPlaces : public QObject {
    Q_OBJECT
private slots:
    void change_keeps_the_rows_place_data()
    {
        QTest::addColumn<int>("index");
        int i = 0;
        for (const auto& c : change_window_places::kCases)
            QTest::newRow(c.name) << i++;
    }

    void change_keeps_the_rows_place()
    {
        QFETCH(int, index);
        const change_window_places::Case& c = change_window_places::kCases[index];
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("change_window_places"), QLatin1String(c.name)));
            return;
        }
        if (journey::part() != QLatin1String(c.name))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("change_window_places_%1").arg(QLatin1String(c.name)));
        JOURNEY_RUN(j, {
            using namespace change_window_places;
            journey::start_program_as_main(j);
            journey::open_construction(j, qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/")
                                              + QLatin1String(c.sample));
            j.settle_after_calculation();
            j.check_modals();
            const QStringList opened = journey::listed(j);
            const int row = listed_row(j, c);
            const QString id = journey::element_grid(j)->cells(12, row).trimmed();
            const QString before = stored_place(QLatin1String(c.lk), id);

            j.step(QStringLiteral("%1 deleted in the element list").arg(QLatin1String(c.building)));
            journey::delete_listed_row(j, 4, QString::fromUtf8(c.building), QString::fromUtf8(c.building));
            j.settle(500);
            j.check_modals();
            const QStringList deleted = journey::listed(j);
            j.check(deleted.size() == opened.size() - 1, QStringLiteral("after the deletion the list shows:%1").arg(rows_text(deleted)));

            j.step(QStringLiteral("%1 %2 marked, \"Markiertes Element ändern\"").arg(QLatin1String(c.lk), QLatin1String(c.designation)));
            const int marked = listed_row(j, c);
            journey::element_grid(j)->setRow(marked);   // scrolled into view as the user scrolls
            j.settle();
            journey::mark_element_row(j, marked);
            if (c.modal) {
                // A modal window is answered as it shows: accepted with
                // nothing typed.
                j.answer_window(QLatin1String(c.form), [&](QWidget* w) {
                    j.shot(QStringLiteral("change_window"), w);
                    j.answer_every_message(QMessageBox::Ok);
                    j.click(QLatin1String(c.accept), w);
                    // A refusal keeps the window: left with Escape.
                    j.settle(300);
                    if (w->isVisible())
                        j.press_key(w, Qt::Key_Escape, QStringLiteral("Escape"));
                });
                j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the change window %1").arg(QLatin1String(c.form)));
                j.settle_after_calculation();
            } else {
                j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
                j.settle(500);
                QWidget* window = j.find(QLatin1String(c.form));
                j.check(window && window->isVisible(), QStringLiteral("the change window %1 did not open").arg(QLatin1String(c.form)));
                j.shot(QStringLiteral("change_window"), window);

                j.step(QStringLiteral("accepted with nothing typed"));
                j.answer_every_message(QMessageBox::Ok);
                journey::Journey::front_for_input(window);
                j.click(QLatin1String(c.accept), window);
                j.settle_after_calculation();
            }
            j.answer_every_message(QMessageBox::NoButton);
            const QString after = stored_place(QLatin1String(c.lk), id);
            j.shot(QStringLiteral("changed"), j.main_window());
            j.check(after == before, QStringLiteral("the unchanged change moved the %1 from %2 to %3 (X/Y/X1/Y1)")
                                         .arg(QLatin1String(c.designation), before, after));
        });
    }
};

PONTIX_TEST_MAIN(TestChangeWindowPlaces)
#include "tst_change_window_places.moc"
