// A ceiling rail whose largest moment is the hogging at an anchor: the rail
// 41/41/2,0 of 1000 mm hung from the ceiling at 2500 mm, anchors at 45 and
// 955 mm, 2 kN at 5 mm on the short overhang and 2 kN at 65 mm, just inside
// the span. The overhang hangs on the first anchor with 2 kN * 40 mm plus
// its own weight; 1 mm beside the anchor the moment is already 2,5 % less,
// so the results page, its stress and the PDF must read the anchor itself.
#include "JourneyBuild.h"

#include "TextLookup.h"

namespace {

// The rail as its catalogue row gives it (41/41/2,0, article 210007).
constexpr double hogging_rail_Wy_mm3 = 3.10834e3;
constexpr double hogging_rail_weight_N_per_mm = 2.3236 * 9.81 / 1000;
constexpr double hogging_anchor = 45;                       // mm, the first anchor
constexpr double hogging_force_N = 2000, hogging_force_x = 5;

// The overhang as a cantilever from the first anchor: the point force and
// the rail's own weight over 45 mm. N*mm, hogging.
double hogging_by_hand()
{
    return hogging_force_N * (hogging_anchor - hogging_force_x)
        + hogging_rail_weight_N_per_mm * hogging_anchor * hogging_anchor / 2;
}

}

class TestAnchorHogging : public QObject {
    Q_OBJECT
private slots:
    void hogging_at_the_anchor_is_checked()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("anchor_hogging"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("hogging"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));

            journey::hang_rail_on_anchors(j, QStringLiteral("1000"), {QStringLiteral("45"), QStringLiteral("955")});
            j.step(QStringLiteral("2 kN at 5 mm and at 65 mm on the rail"));
            journey::place_point_force(j, QStringLiteral("5"), QStringLiteral("2459"), QStringLiteral("2"));
            journey::place_point_force(j, QStringLiteral("65"), QStringLiteral("2459"), QStringLiteral("2"));

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("results"), main);
            const double hand = hogging_by_hand();
            const QString minM = j.read(QStringLiteral("minM")), stressText = j.read(QStringLiteral("maxBS"));
            j.check(std::abs(journey::shown_number(minM) + hand / 1000) < 0.06,
                    QStringLiteral("the smallest moment reads %1 Nm, by hand %2 Nm").arg(minM).arg(-hand / 1000, 0, 'f', 2));
            j.check(std::abs(journey::shown_number(stressText) - hand / hogging_rail_Wy_mm3) < 0.06,
                    QStringLiteral("the stress reads %1, by hand %2 N/mm^2").arg(stressText).arg(hand / hogging_rail_Wy_mm3, 0, 'f', 2));
            const QString at = j.read(QStringLiteral("BL2"));
            j.check(at == lookup_text(33) + QStringLiteral("45 mm"),
                    QStringLiteral("the smallest moment is shown %1, at the anchor at 45 mm").arg(at));

            j.step(QStringLiteral("save the statics PDF"));
            const QString text = journey::save_statics_pdf(j, journey::work_folder() + QStringLiteral("/hogging.st2"),
                                                           journey::work_folder() + QStringLiteral("/hogging.pdf"));
            const QString printed = journey::pdf_number_after(text, QStringLiteral("fy,max"));
            j.check(printed == stressText, QStringLiteral("page %1, PDF %2").arg(stressText, printed));
        });
    }
};

PONTIX_TEST_MAIN(TestAnchorHogging)
#include "tst_anchor_hogging.moc"
