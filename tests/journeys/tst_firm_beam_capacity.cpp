// A 40 kN force on the firm's beam STF 100: the point bearing capacity was
// never checked for it (the check looked for a designation no catalogue row
// has), so the force was stored without the question a mounting rail gets.
// Between two walls on a German desktop: first the rail 41/41/2,0 with 40 kN,
// then, as a new construction, the STF 100 with 40 kN: both ask the same
// question; "Nein" stores nothing, "Ja" stores the force.
#include "JourneyBuild.h"

#include "TextLookup.h"

namespace firm_beam_capacity {

// The words of the question a force above the point bearing capacity asks.
QString capacity_question()
{
    return lookup_text(993) + QLatin1Char(' ') + lookup_text(313) + QStringLiteral("!\n") + lookup_text(365)
        + QLatin1Char('?');
}

QString one_line_break(QString s)
{
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The rows of forces the element list shows.
int force_rows(journey::Journey& j)
{
    int n = 0;
    for (const QString& row : journey::listed(j))
        n += row.contains(QStringLiteral("40,00")) || row.contains(QStringLiteral("40 kN"))
             || row.contains(lookup_text(147));
    return n;
}

// A 40 kN force at x on the member at 2000 mm, answered with `answer`;
// returns what the question said.
QString force_of_40(journey::Journey& j, const QString& x, QMessageBox::StandardButton answer)
{
    QString said;
    j.answer_message(answer, &said);
    journey::place_point_force(j, x, QStringLiteral("2000"), QStringLiteral("40"));
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the question of the point bearing capacity"));
    j.check_answered();
    return one_line_break(said);
}

}  // namespace firm_beam_capacity

class TestFirmBeamCapacity : public QObject {
    Q_OBJECT
private slots:
    /// A force above the point bearing capacity on an STF 100 is asked
    /// about as on a rail, and "Nein" keeps it out.
    void forty_kN_on_the_firm_beam_asks_as_on_a_rail()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("firm_beam_capacity"), QStringLiteral("german")));
            return;
        }
        journey::Journey j(QStringLiteral("firm_beam_capacity"));
        JOURNEY_RUN(j, {
            using namespace firm_beam_capacity;
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("the rail 41/41/2,0 between two walls, 40 kN on it"));
            journey::choose_kind(j, QStringLiteral("SpeedButton34"));
            journey::place_rail_2000(j);
            const QString onRail = force_of_40(j, QStringLiteral("1000"), QMessageBox::No);
            j.check(onRail == capacity_question(), QStringLiteral("on the rail the question reads \"%1\"").arg(onRail));

            j.step(QStringLiteral("a new construction between two walls: the beam STF 100"));
            QWidget* beam = journey::firm_beam_dialog_on_new_walls(j);   // the rail construction not saved
            auto* profiles = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), beam));
            j.check(profiles && profiles->cells(2, profiles->row()) == QLatin1String("STF 100"),
                    QStringLiteral("the beam dialog offers \"%1\"").arg(profiles ? profiles->cells(2, profiles->row()) : QString()));
            j.shot(QStringLiteral("beam_dialog"), beam);
            j.click(QStringLiteral("BitBtn1"), beam);
            j.settle(500);
            j.check_modals();
            j.check(journey::listed(j).join(QLatin1Char('\n')).contains(QStringLiteral("STF 100")),
                    QStringLiteral("the element list shows no STF 100:\n%1").arg(journey::listed(j).join(QLatin1Char('\n'))));

            j.step(QStringLiteral("40 kN on the STF 100, answered \"Nein\""));
            const int before = force_rows(j);
            const QString onBeam = force_of_40(j, QStringLiteral("500"), QMessageBox::No);
            j.check(onBeam == onRail, QStringLiteral("on the STF 100 the question reads \"%1\", on the rail \"%2\"").arg(onBeam, onRail));
            j.check(force_rows(j) == before, QStringLiteral("\"Nein\" stored the force:\n%1").arg(journey::listed(j).join(QLatin1Char('\n'))));

            j.step(QStringLiteral("40 kN on the STF 100, answered \"Ja\""));
            force_of_40(j, QStringLiteral("500"), QMessageBox::Yes);
            j.check(force_rows(j) == before + 1, QStringLiteral("\"Ja\" did not store the force:\n%1").arg(journey::listed(j).join(QLatin1Char('\n'))));
            j.shot(QStringLiteral("force_on_beam"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestFirmBeamCapacity)
#include "tst_firm_beam_capacity.moc"
