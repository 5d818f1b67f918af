// The overloaded cantilever, built from an empty drawing: the left-wall
// kind from its picture, a rail 41/41/2,0 of 1 m from the rail form's
// list, one wall holder at x = 0 and 1 kN at the rail's free end. After
// "Ergebnisse + AUTO" the warnings page says that the stress exceeds the
// permissible one, the results page shows the stress in red (and the
// figure a hand calculation gives), and the statics PDF is refused with
// its message.
#include "JourneyBuild.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "TextLookup.h"

namespace {

// The rail the journey picks, as its catalogue row gives it: 41/41/2,0
// strip-galvanised, article 210007.
constexpr double rail_Wy_mm3 = 3.10834e3;   // 3,10834 cm^3
constexpr double rail_weight_kg_per_m = 2.3236;
constexpr double gravity = 9.81;                  // m/s^2
constexpr double rail_length_mm = 1000;
constexpr double force_N = 1000;             // at the free end

// Clamped at x = 0: the end load and the rail's own weight give at the
// wall M = F L + q L^2 / 2, and sigma = M / Wy.
double hand_moment_Nmm()
{
    const double q = rail_weight_kg_per_m * gravity / 1000;   // N/mm
    return force_N * rail_length_mm + q * rail_length_mm * rail_length_mm / 2;
}

}

class TestCantilever : public QObject {
    Q_OBJECT
private slots:
    /// The breach of an overloaded cantilever showed nowhere on screen
    /// (empty warnings, stress 0,00), yet the PDF was refused.
    void overloaded_cantilever_warns_in_red_and_gets_no_pdf()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("cantilever"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("cantilever"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("choose the kind: a construction on the left wall"));
            journey::choose_kind(j, QStringLiteral("SpeedButton35"));
            j.shot(QStringLiteral("wall"), main);

            j.step(QStringLiteral("place the rail 41/41/2,0 of 1000 mm"));
            QWidget* rail = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                         QStringLiteral("Datenmodul_NC"));
            journey::pick_list_row(j, QStringLiteral("DBGrid1"), rail, 3, QStringLiteral("210007"));
            j.check(j.read(QStringLiteral("Label15"), rail) == QLatin1String("W = 3,11 cm^3"),
                    QStringLiteral("the rail form shows %1").arg(j.read(QStringLiteral("Label15"), rail)));
            j.check(j.read(QStringLiteral("Edit6"), rail) == QLatin1String("1000"),
                    QStringLiteral("the rail's length reads %1").arg(j.read(QStringLiteral("Edit6"), rail)));
            j.shot(QStringLiteral("rail_chosen"), rail);
            journey::click_canvas(j, QPoint(100, 130));
            j.check_modals();
            j.shot(QStringLiteral("rail_placed"), main);

            j.step(QStringLiteral("place one wall holder at x = 0"));
            QWidget* holders = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton14"),
                                                            QStringLiteral("Datenmodul_WBD"));
            j.check(j.read(QStringLiteral("Edit1"), holders) == QLatin1String("0"),
                    QStringLiteral("the holder's x reads %1").arg(j.read(QStringLiteral("Edit1"), holders)));
            j.shot(QStringLiteral("holder"), holders);
            journey::click_canvas(j, QPoint(40, 130));
            j.check_modals();

            j.step(QStringLiteral("1 kN at the free end"));
            journey::place_point_force(j, QStringLiteral("1000"), QStringLiteral("2000"), QStringLiteral("1"));
            j.shot(QStringLiteral("built"), main);

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("warnings"), main);
            const QString permissible = QStringLiteral("158,2");   // 235 / (1,1 x 1,35)
            const QString warnings = j.read(QStringLiteral("Memo1"), statics);
            j.check(warnings.contains(lookup_text(410) + QLatin1Char(' ') + permissible + QStringLiteral(" N/mm^2")),
                    QStringLiteral("the warnings page reads \"%1\"").arg(warnings));

            j.step(QStringLiteral("the results page"));
            j.click(QStringLiteral("SpeedButton7"), main);
            j.wait_for([&] { return j.find(QStringLiteral("Panel11"), statics)->isVisible(); }, QStringLiteral("the results page"));
            j.shot(QStringLiteral("results"), main);
            j.check(j.read(QStringLiteral("Panel11"), statics) == permissible,
                    QStringLiteral("the permissible stress reads %1").arg(j.read(QStringLiteral("Panel11"), statics)));
            const double moment = journey::shown_number(j.read(QStringLiteral("minM")));
            const double stress = journey::shown_number(j.read(QStringLiteral("maxBS")));
            j.check(std::abs(-moment * 1000 - hand_moment_Nmm()) < 100 && j.read(QStringLiteral("BL2")).contains(QStringLiteral("x=0 ")),
                    QStringLiteral("the moment reads %1 Nm %2, by hand -%3 Nm at x=0")
                        .arg(j.read(QStringLiteral("minM")), j.read(QStringLiteral("BL2"))).arg(hand_moment_Nmm() / 1000, 0, 'f', 1));
            // The form shows W rounded to 3,11 cm^3, and the check divides by
            // that: 325,2 against 325,4 with the catalogue's unrounded value.
            const double hand = hand_moment_Nmm() / rail_Wy_mm3;
            j.check(std::abs(stress - hand) / hand < 0.002,
                    QStringLiteral("the stress reads %1, by hand %2 N/mm^2").arg(stress).arg(hand, 0, 'f', 1));
            auto* stressPanel = dynamic_cast<TPanel*>(j.find(QStringLiteral("maxBS")));
            j.check(stressPanel && stressPanel->shown_color() == clRed, QStringLiteral("the stress is not shown in red"));

            j.step(QStringLiteral("save the statics PDF"));
            const QString refusal = journey::refused_statics_pdf(j, journey::work_folder() + QStringLiteral("/cantilever.st2"),
                                                                 journey::work_folder() + QStringLiteral("/cantilever.pdf"));
            // The refusal says first that no PDF is made, then why.
            j.check(refusal.startsWith(lookup_text(964) + QLatin1Char('\n')), QStringLiteral("the PDF command said \"%1\"").arg(refusal));
        });
    }
};

PONTIX_TEST_MAIN(TestCantilever)
#include "tst_cantilever.moc"
