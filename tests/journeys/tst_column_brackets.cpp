// The shipped column on the floor with two cantilever brackets (KV12): a
// rail 41/62/2,5 of 1800 mm at x 1000 to 1062 clamped in the floor, an
// AK 41-450 to the right at 1200 mm carrying 0,3 kN at x 1250 and one to the
// left at 1700 mm carrying 0,3 kN at x 750. Opened from its button and
// calculated, the results page and the bearing reactions show what the
// column takes: every load and bracket weight times its lever from the
// column's axis, and all of them on the floor. A heavier load on the right
// bracket then overloads it, and the warnings page names that bracket.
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
};

PONTIX_TEST_MAIN(TestColumnBrackets)
#include "tst_column_brackets.moc"
