// The shipped column on the floor with two cantilever brackets (KV12): a
// rail 41/62/2,5 of 1800 mm at x 1000 to 1062 clamped in the floor, an
// AK 41-450 to the right at 1200 mm carrying 0,3 kN at x 1250 and one to the
// left at 1700 mm carrying 0,3 kN at x 750. Opened from its button and
// calculated, the results page and the bearing reactions show what the
// column takes: every load and bracket weight times its lever from the
// column's axis, and all of them on the floor. A heavier load on the right
// bracket then overloads it, and the warnings page names that bracket.
//
// A bracket fixed to a column beyond the column's end hangs in the air: on
// the floor column KV12 (41/62/2,5 of 1 800 mm, its top at y 1 800) and on
// the column KV11 hung from the ceiling at 2 500 mm (41/62/2,5 of 1 200 mm,
// its lower end at y 1 300), an angle bracket WK 300/200 and a cantilever
// bracket AK 41-450 placed by their windows are taken on the column and at
// its end, and refused 200 mm beyond it, naming the y field, the column and
// its end, with nothing stored and the window keeping the typed y; a bracket
// moved there in its change window is refused the same way and, corrected
// to a height on the column, moves its own row.
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QRegularExpression>

namespace {

// The parts as the catalogue gives them.
constexpr double rail_kg_per_m = 3.6895;        // 41/62/2,5
constexpr double rail_length = 1800;            // mm
constexpr double rail_face = 1000, rail_height = 62;
constexpr double bracket_kg = 1.84, bracket_arm = 450;   // AK 41-450
constexpr double standard_gravity = 9.81;

struct ColumnLoad {
    double height;   // mm above the floor
    double x;        // mm
    double kN;
};

// The column as a cantilever from the floor: the moment at a height is the
// sum of every force above it times its lever from the axis (a bracket's
// weight at the middle of its arm), in N*m; the floor carries everything.
double axis_x()
{
    return rail_face + rail_height / 2;
}
double bracket_kN()
{
    return bracket_kg * standard_gravity / 1000;
}
double moment_above(const std::vector<ColumnLoad>& loads, double height)
{
    double m = 0;
    for (const ColumnLoad& l : loads) {
        if (l.height <= height)
            continue;
        const bool right = l.x > axis_x();
        const double centre = right ? rail_face + rail_height + bracket_arm / 2 : rail_face - bracket_arm / 2;
        m += l.kN * (l.x - axis_x()) + bracket_kN() * (centre - axis_x());
    }
    return m;
}
double floor_reaction(const std::vector<ColumnLoad>& loads)
{
    double r = rail_kg_per_m * standard_gravity * rail_length / 1e6;
    for (const ColumnLoad& l : loads)
        r += l.kN + bracket_kN();
    return r;
}

// ---------------------------------------------------------------- column reach

// One column, the heights tried on it (y as typed, mm) and where it ends.
struct Column {
    const char* part;      // the program run
    const char* sample;    // its button on the samples page
    QString inside, atEnd, beyond, endHeight;
    QString corrected;     // a height on the column, free of the brackets placed
};

// A bracket kind as its window places it on the column's right.
struct BracketKind {
    const char* palette;   // workbench button
    const char* form;
    const char* lk;
    QString designation;
    const char* changeButton;   // "Ändern" of its change window
    bool modalChange;           // the change window is modal
};

const BracketKind angle_bracket{"SpeedButton15", "Datenmodul_WK", "WK", QStringLiteral("WK 300/200"), "BitBtn2", true};
const BracketKind cantilever{"SpeedButton10", "Datenmodul_AK", "AK", QStringLiteral("AK 41-450"), "BitBtn1", false};

QString past_end(const QString& y, const QString& endHeight)
{
    return QStringLiteral("Koordinate y = %1 mm liegt hinter dem Ende von 41/62/2,5 bei y = %2 mm; "
                          "dort trägt die Stütze nichts.").arg(y, endHeight);
}

QWidget* open_bracket_window(journey::Journey& j, const BracketKind& kind)
{
    journey::click_palette(j, kind.palette);
    QWidget* w = j.find(QLatin1String(kind.form));
    j.check(w && w->isVisible(), QStringLiteral("%1 did not open").arg(QLatin1String(kind.form)));
    journey::drag_into_sight(j, w->window());
    journey::pick_grid_row(j, QStringLiteral("DBGrid1"), w, kind.designation);
    return w;
}

// Types y into the window and takes it over: placed (one row more) or
// refused with the words of `refusal`, the window open with y kept and the
// element list as before.
void take_height(journey::Journey& j, QWidget* window, const BracketKind& kind, const QString& y,
                 const QString& button, const QString& refusal)
{
    const QStringList before = journey::listed(j);
    j.type(QStringLiteral("Edit2"), y, Qt::Key_Tab, window);
    const QString what = QStringLiteral("%1 at y %2").arg(kind.designation, y);
    if (refusal.isEmpty()) {
        j.click(button, window);
        j.settle_after_calculation();
        j.check_modals();
        j.check(journey::listed(j).size() == before.size() + 1, QStringLiteral("%1 was not placed").arg(what));
        return;
    }
    const QString said = journey::refusal_words(j, button, window);
    j.check(said == refusal, QStringLiteral("%1: the refusal said \"%2\", not \"%3\"").arg(what, said, refusal));
    j.check(window->isVisible() && j.read(QStringLiteral("Edit2"), window) == y,
            QStringLiteral("%1: the window closed or lost the typed y (%2)").arg(what, j.read(QStringLiteral("Edit2"), window)));
    j.check(journey::listed(j) == before, QStringLiteral("%1 changed the element list").arg(what));
}

void brackets_against(journey::Journey& j, const Column& column)
{
    journey::start_program_as_main(j);
    j.step(QStringLiteral("open the sample"));
    journey::open_sample(j, QLatin1String(column.sample));
    j.settle_after_calculation();
    for (const BracketKind* kind : {&angle_bracket, &cantilever}) {
        j.step(QStringLiteral("%1 on the column, at its end and beyond").arg(kind->designation));
        QWidget* w = open_bracket_window(j, *kind);
        take_height(j, w, *kind, column.inside, QStringLiteral("BitBtn1"), QString());
        take_height(j, w, *kind, column.atEnd, QStringLiteral("BitBtn1"), QString());
        take_height(j, w, *kind, column.beyond, QStringLiteral("BitBtn1"), past_end(column.beyond, column.endHeight));
        journey::leave(j, w, nullptr);

        j.step(QStringLiteral("%1 moved beyond the end in its change window, then onto the column").arg(kind->designation));
        journey::mark_last_listed(j, 7, QLatin1String(kind->lk), kind->designation);
        const QStringList before = journey::listed(j);
        const QString button = QLatin1String(kind->changeButton);
        const QString refusal = past_end(column.beyond, column.endHeight);
        QWidget* window = nullptr;
        // The refused change stays the change of its row: corrected, it
        // moves that row and adds none.
        auto change = [&](QWidget* d) {
            window = d;
            journey::drag_into_sight(j, d->window());
            take_height(j, d, *kind, column.beyond, button, refusal);
            j.type(QStringLiteral("Edit2"), column.corrected, Qt::Key_Tab, d);
            j.click(button, d);
        };
        if (kind->modalChange)
            j.answer_window(QLatin1String(kind->form), change);
        j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
        j.settle(300);
        if (kind->modalChange) {
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the change window"));
        } else {
            QWidget* d = j.find(QLatin1String(kind->form));
            j.check(d && d->isVisible(), QStringLiteral("the change window of %1 did not open").arg(kind->designation));
            change(d);
        }
        j.settle_after_calculation();
        j.check_modals();
        const QStringList after = journey::listed(j);
        j.check(window && !window->isVisible() && after.size() == before.size() && after != before,
                QStringLiteral("%1 moved to y %2 in its change window: the list reads\n%3\nafter\n%4")
                    .arg(kind->designation, column.corrected, after.join(QLatin1Char('\n')), before.join(QLatin1Char('\n'))));
    }
}

const Column floor_column{"floor", "SpeedButton40", QStringLiteral("1000"), QStringLiteral("1800"),
                          QStringLiteral("2000"), QStringLiteral("1800"), QStringLiteral("1500")};
const Column ceiling_column{"ceiling", "SpeedButton39", QStringLiteral("1800"), QStringLiteral("1300"),
                            QStringLiteral("1100"), QStringLiteral("1300"), QStringLiteral("1500")};

}

class TestColumnBrackets : public QObject {
    Q_OBJECT
private slots:
    /// The column's moment from a bracket was taken about the bracket's
    /// root, not the column's axis (75,0 Nm between the brackets where the
    /// axis gives 88,9), the floor reaction left out the brackets' weight,
    /// and an overloaded AK 41-450 was warned as "AK 41-45".
    void column_takes_its_brackets_about_its_axis()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("column_brackets"), QStringLiteral("all")));
            return;
        }
        if (journey::part() != QLatin1String("all"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("column_brackets"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("open the sample KV12"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            j.check_modals();

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("results"), main);
            const std::vector<ColumnLoad> loads = {{1200, 1250, 0.3}, {1700, 750, 0.3}};
            // Between the brackets only the upper one acts; below both their
            // moments nearly cancel.
            const double between = -moment_above(loads, 1450);
            const QString shown = j.read(QStringLiteral("maxM"), statics);
            const QString at = j.read(QStringLiteral("BL1"), statics);
            j.check(std::abs(journey::shown_number(shown) - between) < 0.06,
                    QStringLiteral("the largest moment reads %1 Nm %2, by hand %3 Nm between the brackets")
                        .arg(shown, at).arg(between, 0, 'f', 2));
            const double atY = journey::shown_number(at.section(QLatin1Char('='), 1).remove(QStringLiteral("mm")));
            j.check(atY > 1270 && atY < 1650, QStringLiteral("the largest moment is shown %1, not between the brackets").arg(at));

            j.step(QStringLiteral("the bearing reactions"));
            j.click(QStringLiteral("SpeedButton24"), main);
            QWidget* reactions = j.find(QStringLiteral("KBelastungen"));
            j.check(reactions && reactions->isVisible(), QStringLiteral("the bearing reactions did not open"));
            j.shot(QStringLiteral("reactions"), reactions);
            const QList<QStringList> rows = journey::grid_rows_named(j, reactions, QStringLiteral("FF Feste Einspannung"));
            j.check(rows.size() == 1, QStringLiteral("the bearing reactions list %1 floor clampings").arg(rows.size()));
            const double reaction = floor_reaction(loads);
            j.check(std::abs(journey::shown_number(rows[0][8]) + reaction) < 0.006,
                    QStringLiteral("the floor takes %1 kN, by hand %2 kN").arg(rows[0][8]).arg(-reaction, 0, 'f', 3));
            const double base = moment_above(loads, 0) / 1000;   // kNm
            j.check(std::abs(std::abs(journey::shown_number(rows[0][4])) - std::abs(base)) < 0.006,
                    QStringLiteral("the floor's moment reads %1 kNm, by hand %2 kNm").arg(rows[0][4]).arg(base, 0, 'f', 4));
            j.click(QStringLiteral("Button1"), reactions);

            j.step(QStringLiteral("1 kN more on the right bracket"));
            journey::place_point_force(j, QStringLiteral("1250"), QStringLiteral("1200"), QStringLiteral("1"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("overloaded"), main);
            QWidget* memo = j.find(QStringLiteral("Memo1"), statics);
            QStringList warnings;
            for (const QString& line : (memo ? journey::shown_text(memo) : QString()).split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}]"))))
                if (!line.trimmed().isEmpty())
                    warnings << line.trimmed();
            const QString named = QStringLiteral("AK 41-450 ") + lookup_text(115);
            j.check(memo && memo->isVisible() && warnings.contains(named),
                    QStringLiteral("the warnings page reads \"%1\", not \"%2\"").arg(warnings.join(QStringLiteral(" | ")), named));
        });
    }

    /// A bracket 200 mm above the floor column's top was placed without a
    /// word (the run later said only "nicht stabil").
    void bracket_past_a_floor_column_is_refused() { past_the_column(floor_column); }
    void bracket_past_a_ceiling_column_is_refused() { past_the_column(ceiling_column); }

private:
    static void past_the_column(const Column& column)
    {
        const QString part = QLatin1String(column.part);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("column_brackets"), part));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("column_reach_") + part);
        JOURNEY_RUN(j, { brackets_against(j, column); });
    }
};

PONTIX_TEST_MAIN(TestColumnBrackets)
#include "tst_column_brackets.moc"
