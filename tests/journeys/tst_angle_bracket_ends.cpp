// Loads past the arm of an angle bracket standing alone on its wall, on a
// German desktop: a wall bracket construction with a WK 300/200 at the left
// wall (its arm ends at x 300). A new force at x 301, 320, 400 or 600, the
// force's change window from 200 to 400, a new pipe at 301 or 400 and the
// pipe's change window from 250 to 420 were refused with only "Keine
// Anschlussbasis vorhanden!"; a cantilever bracket, a rail, a portal level
// or a frame profile names the field and the member's end. Each is refused
// naming the field and the bracket's end, the window kept open with what
// was typed, and nothing is written.
#include "JourneyBuild.h"

#include "TextLookup.h"

namespace angle_bracket_ends {

using journey::Journey;

QString past_end(const QString& field, const QString& x)
{
    return QStringLiteral("%1 = %2 mm liegt hinter dem Ende von WK 300/200 bei x = 300 mm; "
                          "dort trägt kein Bauteil die Last.")
        .arg(field, x);
}

QString rows_text(const QStringList& rows)
{
    return QStringLiteral("\n  ") + rows.join(QStringLiteral("\n  "));
}

// The list's row (grid row, from 1) of the first element of kind `lk`.
int listed_row(Journey& j, const QString& lk)
{
    const QStringList rows = journey::listed(j);
    for (int r = 0; r < rows.size(); ++r)
        if (rows[r].section(QLatin1Char('|'), 7, 7) == lk)
            return r + journey::element_grid(j)->fixedRows();
    j.fail(QStringLiteral("the list shows no %1:%2").arg(lk, rows_text(rows)));
    return -1;
}

// Marks the element's row and opens its change window.
QWidget* change_window(Journey& j, const QString& lk, const QString& form)
{
    const int row = listed_row(j, lk);
    journey::element_grid(j)->setRow(row);   // scrolled into view as the user scrolls
    j.settle();
    journey::mark_element_row(j, row);
    j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
    j.settle(300);
    QWidget* window = j.find(form);
    j.check(window && window->isVisible(), QStringLiteral("the change window %1 did not open").arg(form));
    return window;
}

// Types x into the window's field, accepts, and checks the refusal, the
// kept window and field, and the unchanged rows.
void refused_at(Journey& j, QWidget* window, const char* field, const char* accept, const QString& label,
                const QString& x)
{
    const QList<journey::Row> before = journey::stored_rows();
    journey::Journey::front_for_input(window);
    j.type(QLatin1String(field), x, Qt::Key_Tab, window);
    const QString said = journey::refusal_words(j, QLatin1String(accept), window);
    j.check(said == past_end(label, x), QStringLiteral("x %1: the refusal said \"%2\"").arg(x, said));
    j.check(window->isVisible() && j.read(QLatin1String(field), window) == x,
            QStringLiteral("x %1: the window closed or lost the typed x (%2)").arg(x, j.read(QLatin1String(field), window)));
    j.check(journey::stored_rows() == before, QStringLiteral("x %1: the refused load was written").arg(x));
}

QWidget* pipe_window(Journey& j)
{
    QWidget* main = j.main_window();
    j.click(QStringLiteral("SpeedButton20"), main);
    journey::wait_offered(j, QStringLiteral("Rohre_R"), main);
    j.click(QStringLiteral("Rohre_R"), main);
    QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
    j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe window did not open"));
    return pipes;
}

}  // namespace angle_bracket_ends

class TestAngleBracketEnds : public QObject {
    Q_OBJECT
private slots:
    void loads_past_a_lone_angle_bracket_are_named()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("angle_bracket_ends"), QStringLiteral("german")));
            return;
        }
        journey::Journey j(QStringLiteral("angle_bracket_ends"));
        JOURNEY_RUN(j, {
            using namespace angle_bracket_ends;
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("a wall bracket construction, WK 300/200 at the left wall"));
            journey::choose_kind(j, QStringLiteral("SpeedButton35"));
            journey::click_palette(j, "SpeedButton15");
            QWidget* bracket = j.find(QStringLiteral("Datenmodul_WK"));
            j.check(bracket && bracket->isVisible(), QStringLiteral("the angle bracket window did not open"));
            journey::drag_into_sight(j, bracket->window());
            journey::pick_grid_row(j, QStringLiteral("DBGrid1"), bracket, QStringLiteral("WK 300/200"));
            j.click(QStringLiteral("BitBtn1"), bracket);
            j.settle_after_calculation();
            j.check_modals();
            if (bracket->isVisible())
                journey::leave(j, bracket, nullptr);
            const QStringList placed = journey::listed(j);
            listed_row(j, QStringLiteral("WK"));
            const QString y = [&] {
                for (const QString& row : placed)
                    if (row.section(QLatin1Char('|'), 7, 7) == QLatin1String("WK"))
                        return row.section(QLatin1Char('|'), 1, 1);
                return QString();
            }();
            j.shot(QStringLiteral("bracket"), main);

            j.step(QStringLiteral("new forces past the arm"));
            QWidget* force = journey::fill_point_force(j, QStringLiteral("301"), y, QStringLiteral("0,2"));
            const QString xLabel = QStringLiteral("Koordinaten x");
            for (const QString& x : {QStringLiteral("301"), QStringLiteral("320"), QStringLiteral("400"), QStringLiteral("600")})
                refused_at(j, force, "Edit_x", "BitBtn1", xLabel, x);

            j.step(QStringLiteral("a force at x 200 placed, moved to 400 in its change window"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("200"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle_after_calculation();
            j.check_modals();
            if (force->isVisible())
                journey::leave(j, force, "BitBtn2");
            j.check(journey::listed(j).size() == placed.size() + 1,
                    QStringLiteral("the force at x 200 was not placed:%1").arg(rows_text(journey::listed(j))));
            QWidget* changing = change_window(j, QStringLiteral("KF"), QStringLiteral("DF_Kraft"));
            refused_at(j, changing, "Edit_x", "BitBtn1", xLabel, QStringLiteral("400"));
            journey::leave(j, changing, "BitBtn2");
            j.settle(300);

            j.step(QStringLiteral("new pipes past the arm"));
            QWidget* pipes = pipe_window(j);
            const QString pipeLabel = QStringLiteral("Koordinate x");
            for (const QString& x : {QStringLiteral("301"), QStringLiteral("400")})
                refused_at(j, pipes, "Edit1", "Button1", pipeLabel, x);

            j.step(QStringLiteral("a pipe at x 250 placed, moved to 420 in its change window"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("250"), Qt::Key_Tab, pipes);
            j.click(QStringLiteral("Button1"), pipes);
            j.settle_after_calculation();
            j.check_modals();
            if (pipes->isVisible())
                journey::leave(j, pipes, nullptr);
            j.check(journey::listed(j).size() == placed.size() + 2,
                    QStringLiteral("the pipe at x 250 was not placed:%1").arg(rows_text(journey::listed(j))));
            QWidget* pipeChange = change_window(j, QStringLiteral("RR"), QStringLiteral("DatenmodulR"));
            refused_at(j, pipeChange, "Edit1", "Button2", pipeLabel, QStringLiteral("420"));
            pipeChange->close();
            j.settle(300);
        });
    }
};

PONTIX_TEST_MAIN(TestAngleBracketEnds)
#include "tst_angle_bracket_ends.moc"
