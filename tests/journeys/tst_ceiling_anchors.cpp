// A ceiling construction with anchors, built from its kind picture: the
// ceiling at 2500 mm, a rail 41/41/2,0 of 2000 mm hung from it, anchors at
// 100 and 1900 mm and 1 kN at 700 mm. "Ergebnisse + AUTO": the results
// page, the bearing reactions and the anchor overview show the moment,
// stress and anchor forces of a hand calculation, and the statics PDF
// prints the same.
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QJsonArray>

namespace {

// The rail as its catalogue row gives it (41/41/2,0, article 210007).
constexpr double anchors_rail_Wy_mm3 = 3.10834e3;
constexpr double anchors_rail_weight_N_per_mm = 2.3236 * 9.81 / 1000;
constexpr double anchors_rail_length = 2000;                 // mm, from x = 0
constexpr double anchor_left = 100, anchor_right = 1900;     // mm
constexpr double anchors_force_N = 1000, anchors_force_x = 700;

// The rail as a beam on two supports with overhangs, under the point load
// and its own weight: the anchor forces from the two equilibrium
// equations, the largest moment under the load (the shear changes sign
// there). N, N*mm.
struct AnchorHand {
    double left, right, moment;
};
AnchorHand anchors_by_hand()
{
    const double span = anchor_right - anchor_left;
    const double weight = anchors_rail_weight_N_per_mm * anchors_rail_length;
    const double right = (anchors_force_N * (anchors_force_x - anchor_left) + weight * (anchors_rail_length / 2 - anchor_left)) / span;
    const double left = anchors_force_N + weight - right;
    const double moment = left * (anchors_force_x - anchor_left)
        - anchors_rail_weight_N_per_mm * anchors_force_x * anchors_force_x / 2;
    return {left, right, moment};
}

}

class TestCeilingAnchors : public QObject {
    Q_OBJECT
private slots:
    /// A ceiling construction with anchors placed from its kind picture,
    /// calculated, read on screen and held against the PDF.
    void anchors_carry_the_hand_calculated_forces()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("ceiling_anchors"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("anchors"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));

            journey::hang_rail_on_anchors(j, QStringLiteral("2000"), {QStringLiteral("100"), QStringLiteral("1900")});
            j.step(QStringLiteral("1 kN at 700 mm on the rail"));
            journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1"));
            j.shot(QStringLiteral("built"), main);
            const QStringList tree = journey::structure_tree(j);
            j.check(tree.contains(QStringLiteral("Decke y=2500")), QStringLiteral("the structure reads %1").arg(tree.join(QStringLiteral("; "))));

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("results"), main);
            const AnchorHand hand = anchors_by_hand();
            const QStringList page = {j.read(QStringLiteral("maxM")), j.read(QStringLiteral("maxBS")), j.read(QStringLiteral("maxD"))};
            const double moment = journey::shown_number(page[0]);
            const double stress = journey::shown_number(page[1]);
            j.check(std::abs(moment - hand.moment / 1000) < 0.2,
                    QStringLiteral("the largest moment reads %1 Nm, by hand %2 Nm").arg(page[0]).arg(hand.moment / 1000, 0, 'f', 1));
            j.check(std::abs(stress - hand.moment / anchors_rail_Wy_mm3) < 0.1,
                    QStringLiteral("the stress reads %1, by hand %2 N/mm^2").arg(page[1]).arg(hand.moment / anchors_rail_Wy_mm3, 0, 'f', 1));
            // The ceiling engine samples the rail every millimetre.
            const QString at = j.read(QStringLiteral("BL1"));
            j.check(at.startsWith(lookup_text(33)) && std::abs(journey::shown_number(at.mid(lookup_text(33).size()).remove(QStringLiteral(" mm"))) - anchors_force_x) <= 1,
                    QStringLiteral("the largest moment is shown %1, under the load at 700 mm").arg(at));
            QWidget* warnings = j.find(QStringLiteral("Memo1"), statics);
            j.check(!warnings->isVisible() || journey::shown_text(warnings).trimmed().isEmpty(),
                    QStringLiteral("the warnings read %1").arg(journey::shown_text(warnings)));

            j.step(QStringLiteral("the bearing reactions"));
            j.click(QStringLiteral("SpeedButton24"), main);
            QWidget* reactions = j.find(QStringLiteral("KBelastungen"));
            j.check(reactions && reactions->isVisible(), QStringLiteral("the bearing reactions did not open"));
            j.shot(QStringLiteral("reactions"), reactions);
            const QString anchorName = lookup_text(11);
            const QList<QStringList> reactionRows = journey::grid_rows_named(j, reactions, anchorName);
            j.check(reactionRows.size() == 2, QStringLiteral("the bearing reactions list %1 anchors").arg(reactionRows.size()));
            const double handForce[2] = {hand.left / 1000, hand.right / 1000};
            for (int i = 0; i < 2; ++i)
                j.check(std::abs(journey::shown_number(reactionRows[i][3]) - handForce[i]) < 0.0006,
                        QStringLiteral("the anchor at %1 carries %2 kN, by hand %3 kN").arg(reactionRows[i][0], reactionRows[i][3]).arg(handForce[i], 0, 'f', 3));
            j.click(QStringLiteral("Button1"), reactions);

            j.step(QStringLiteral("the anchor overview"));
            j.click(QStringLiteral("SpeedButton31"), main);
            QWidget* overview = j.find(QStringLiteral("Duebel"));
            j.check(overview && overview->isVisible(), QStringLiteral("the anchor overview did not open"));
            j.shot(QStringLiteral("overview"), overview);
            const QList<QStringList> overviewRows = journey::grid_rows_named(j, overview, anchorName);
            j.check(overviewRows.size() == 2, QStringLiteral("the anchor overview lists %1 anchors").arg(overviewRows.size()));
            for (int i = 0; i < 2; ++i)
                j.check(overviewRows[i][4] == reactionRows[i][3],
                        QStringLiteral("the overview's anchor at %1 carries %2 kN, the reactions %3 kN").arg(overviewRows[i][0], overviewRows[i][4], reactionRows[i][3]));
            overview->close();

            j.step(QStringLiteral("save the statics PDF"));
            const QString text = journey::save_statics_pdf(j, journey::work_folder() + QStringLiteral("/anchors.st2"),
                                                           journey::work_folder() + QStringLiteral("/anchors.pdf"));
            const QStringList printed = {journey::pdf_number_after(text, QStringLiteral("Mb,max")),
                                         journey::pdf_number_after(text, QStringLiteral("fy,max")),
                                         journey::pdf_number_after(text, QStringLiteral("d max"))};
            j.check(printed == page, QStringLiteral("page %1, PDF %2").arg(page.join(QStringLiteral(" / ")), printed.join(QStringLiteral(" / "))));
            // The rail's own weight as the load table lists it: per metre and whole.
            const QRegularExpression weightRow(QStringLiteral("Eigengewicht der Montageschiene\\s+0\\s+2000\\s+([0-9,]+)\\s+([0-9,]+)"));
            const auto weight = weightRow.match(text);
            const double perMetre = anchors_rail_weight_N_per_mm;   // N/mm = kN/m
            j.check(weight.hasMatch() && std::abs(journey::shown_number(weight.captured(1)) - perMetre) < 0.0006
                        && std::abs(journey::shown_number(weight.captured(2)) - perMetre * anchors_rail_length / 1000) < 0.0011,
                    QStringLiteral("the PDF lists the rail's weight as %1 kN/m, %2 kN; by hand %3 kN/m, %4 kN")
                        .arg(weight.captured(1), weight.captured(2)).arg(perMetre, 0, 'f', 3).arg(perMetre * anchors_rail_length / 1000, 0, 'f', 3));
            // The deflection rating and the section it lies in, as the
            // sections window rates them, never an empty "[ - ]".
            const QRegularExpression rating(QStringLiteral("Durchbiegung ist\\s*[<>]\\s*L/\\d+\\s+im Abschnitt\\s*\\[\\d+ - \\d+\\]"));
            j.check(text.simplified().contains(rating) && !text.contains(QStringLiteral("[ - ]")),
                    QStringLiteral("the PDF rates the deflection: %1")
                        .arg(text.mid(text.indexOf(QStringLiteral("Durchbiegung ist")), 90).simplified()));

            j.step(QStringLiteral("the saved construction through constructioncheck"));
            // Opened and calculated by the checking tool, it reads as the screen.
            const QJsonObject checked = journey::construction_check(j, journey::work_folder() + QStringLiteral("/anchors.st2"));
            const QJsonObject checkedPage = checked.value(QStringLiteral("results")).toObject();
            const QStringList checkedValues = {checkedPage.value(QStringLiteral("momentMax")).toString(), checkedPage.value(QStringLiteral("stress")).toString(),
                                               checkedPage.value(QStringLiteral("deflectionMax")).toString(), checkedPage.value(QStringLiteral("momentMaxAt")).toString()};
            j.check(checkedValues == page + QStringList{at}, QStringLiteral("page %1, constructioncheck %2").arg((page + QStringList{at}).join(QStringLiteral(" / ")), checkedValues.join(QStringLiteral(" / "))));
            QStringList shownForces, checkedForces;
            for (const QStringList& r : reactionRows)
                shownForces << r[0] + QLatin1Char(':') + r[3];
            for (const QJsonValue& b : checked.value(QStringLiteral("bearings")).toArray())
                checkedForces << b.toObject().value(QStringLiteral("x")).toString() + QLatin1Char(':') + b.toObject().value(QStringLiteral("main")).toString();
            j.check(checkedForces == shownForces, QStringLiteral("anchor forces: screen %1, constructioncheck %2").arg(shownForces.join(QStringLiteral(" / ")), checkedForces.join(QStringLiteral(" / "))));

            for (const QStringList& r : overviewRows) {
                const QRegularExpression line(anchorName + QStringLiteral("\\s+") + r[0] + QStringLiteral("\\s+2500\\s+\\S+\\s+") + QRegularExpression::escape(r[4]));
                j.check(text.contains(line), QStringLiteral("the PDF prints no anchor at %1 with %2 kN").arg(r[0], r[4]));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestCeilingAnchors)
#include "tst_ceiling_anchors.moc"
