// A ceiling rail on anchors where the user places an anchor the
// calculation cannot take: the rail 41/41/2,0 of 2000 mm at the ceiling,
// one anchor at 100 mm, then anchors typed 10 mm from the rail's start,
// 40 mm from its end and at 100 mm once more. Each is refused when it is
// placed, with the program's own words; calculated with the one anchor it
// has, the run says it needs two.
#include "JourneyBuild.h"

#include "TextLookup.h"

class TestAnchorPlacement : public QObject {
    Q_OBJECT
private slots:
    /// An anchor 10 mm from the rail's end was placed without a word (the
    /// calculation then refused the construction), where the checking tool
    /// refuses any nearer than 45 mm.
    void anchors_the_calculation_cannot_take_are_refused_when_placed()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("anchor_placement"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("anchor_placement"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("2000"), {QStringLiteral("100")});
            QWidget* anchor = j.find(QStringLiteral("bolzenanker"));

            const QString edge = lookup_text(1015) + QStringLiteral(" = 45 mm");
            const QString taken = lookup_text(927);
            const std::pair<const char*, QString> refused[] = {{"10", edge}, {"1960", edge}, {"100", taken}};
            for (const auto& [x, words] : refused) {
                j.step(QStringLiteral("an anchor at %1 mm").arg(QLatin1String(x)));
                QString said;
                j.answer_message(QMessageBox::Ok, &said);
                j.type(QStringLiteral("Edit_x"), QLatin1String(x), Qt::Key_Tab, anchor);
                j.click(QStringLiteral("BitBtn1"), anchor);
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the anchor at %1").arg(QLatin1String(x)));
                j.check_answered();
                j.shot(QStringLiteral("refused_%1").arg(QLatin1String(x)), main);
                j.check(said == words, QStringLiteral("the anchor at %1 mm was answered \"%2\", not \"%3\"").arg(QLatin1String(x), said, words));
            }
            // The one anchor is all there is: a second at 100 mm would have
            // let the run go on, one at an end would have been named first.
            j.step(QStringLiteral("Ergebnisse + AUTO with one anchor"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("SpeedButton25"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the calculation"));
            j.check_answered();
            j.check(said == lookup_text(1016) + QStringLiteral(" = 2"), QStringLiteral("the calculation said \"%1\"").arg(said));
        });
    }
};

PONTIX_TEST_MAIN(TestAnchorPlacement)
#include "tst_anchor_placement.moc"
