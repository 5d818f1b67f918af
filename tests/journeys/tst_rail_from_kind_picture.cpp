// A rail between two walls built from an empty drawing, as an
// English-speaking user builds it: the kind picture (each picture names its
// kind as a hint), the right wall, a rail from the catalogue, both end
// holders, a pipe with the pipe dialog's defaults and a point load, all by
// clicks and typing. "Results + AUTO": the page's stress, moment and
// deflection agree with the statics PDF and with a hand calculation; the
// construction is saved, the program left through File > Exit, started
// again and the construction opened from the recent list: the same numbers.
#include "JourneyBuild.h"
#include "StartupRules.h"

#include "ComCtrls.h"
#include "DBGrids.h"
#include "SysUtils.h"
#include "TextLookup.h"

#include <QRegularExpression>
#include <QTableView>

// Named, not anonymous: the journeys build as one unit.
namespace kind_rail {

using journey::click_drawing;
using journey::editor_status;
using journey::pick_grid_row;

// The number a read-out shows, whatever the decimal separator.
double shown_number(const QString& s)
{
    return QString(s).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The result diagram below the drawing: shown, with room to draw in.
void check_diagram(journey::Journey& j)
{
    QWidget* editor = j.find(QStringLiteral("Graph01"));
    QWidget* strip = j.find(QStringLiteral("Panel2a"), editor);
    QWidget* diagram = j.find(QStringLiteral("PaintBox4"), editor);
    j.check(strip && strip->isVisible() && diagram && diagram->isVisible(), QStringLiteral("the result diagram is not shown"));
    j.check(strip->height() > 100 && diagram->height() > 100,
            QStringLiteral("the result diagram is %1 px high in a strip of %2 px").arg(diagram->height()).arg(strip->height()));
    j.check_on_screen(diagram, QStringLiteral("the result diagram"));
}

QString construction_file()
{
    return journey::work_folder() + QStringLiteral("/kind_rail.st2");
}

}  // namespace kind_rail

class TestRailFromKindPicture : public QObject {
    Q_OBJECT
private slots:
    /// Both wall-to-wall kinds placed only the left wall with no word of the
    /// right one, every rail between walls was announced as a refused level
    /// 0 mm, and the kind pictures named nothing.
    void build_calculate_save_and_open_again()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY2(inst.run(QStringLiteral("rail_from_kind_picture"), QStringLiteral("build"), QStringLiteral("en_GB.UTF-8")),
                     "the first run of the program");
            QVERIFY2(inst.run(QStringLiteral("rail_from_kind_picture"), QStringLiteral("reopen"), QStringLiteral("en_GB.UTF-8")),
                     "the second run of the program");
            return;
        }
        if (journey::part() == QLatin1String("build"))
            build_and_save();
        else
            open_again();
    }

private:
    void build_and_save()
    {
        journey::Journey j(QStringLiteral("kind_rail"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("open the choice of construction kinds"));
            j.check(j.usable(QStringLiteral("SpeedButton26"), main)->toolTip() == lookup_text(62),
                    QStringLiteral("the button's hint reads \"%1\"").arg(j.find(QStringLiteral("SpeedButton26"), main)->toolTip()));
            j.click(QStringLiteral("SpeedButton26"), main);
            j.settle(300);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(kinds && kinds->isVisible(), QStringLiteral("the design preselection did not open"));
            j.shot(QStringLiteral("kinds"), kinds);
            // Every picture of the standard edition names its kind.
            const std::pair<const char*, QString> named[] = {
                {"SpeedButton3", lookup_text(838)},  {"SpeedButton4", lookup_text(1078)},
                {"SpeedButton37", lookup_text(841)}, {"SpeedButton7", lookup_text(679) + QStringLiteral(" - ") + lookup_text(59)},
                {"SpeedButton35", lookup_text(839)}, {"SpeedButton34", lookup_text(840)},
                {"SpeedButton36", lookup_text(842)}, {"SpeedButton5", lookup_text(839)},
                {"SpeedButton2", lookup_text(844)},  {"SpeedButton38", lookup_text(843)},
                {"SpeedButton6", lookup_text(679) + QStringLiteral(" - ") + lookup_text(103)},
            };
            for (const auto& [name, hint] : named) {
                QWidget* picture = j.usable(QString::fromLatin1(name), kinds);
                j.check(!hint.isEmpty() && picture->toolTip() == hint,
                        QStringLiteral("%1 hints \"%2\", not \"%3\"").arg(QLatin1String(name), picture->toolTip(), hint));
            }
            j.check(lookup_text(840) == QLatin1String("Calculation with left / right wall"),
                    QStringLiteral("the wall-to-wall kind is named \"%1\"").arg(lookup_text(840)));

            j.step(QStringLiteral("choose the rail between two walls"));
            j.click(QStringLiteral("SpeedButton34"), kinds);
            j.wait_for([&] { return kind_rail::editor_status(j) == lookup_text(1460); },
                       QStringLiteral("the next step in the status line (it reads \"%1\")").arg(kind_rail::editor_status(j)), 8000);
            j.shot(QStringLiteral("left_wall_next_step"), main);

            j.step(QStringLiteral("place the right wall at 3000 mm"));
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            journey::place_right_wall(j, QStringLiteral("3000"));
            j.wait_for([&] { return kind_rail::editor_status(j) != lookup_text(1460); },
                       QStringLiteral("the status line to leave the next step"), 8000);
            j.shot(QStringLiteral("right_wall"), main);

            j.step(QStringLiteral("place the rail 41/62/2,5"));
            j.click(QStringLiteral("SpeedButton19"), main);
            j.click(QStringLiteral("SpeedButton52"), statics);
            QWidget* rail = j.find(QStringLiteral("Datenmodul_NC"));
            j.check(rail && rail->isVisible(), QStringLiteral("the rail form did not open"));
            kind_rail::pick_grid_row(j, QStringLiteral("DBGrid1"), rail, QStringLiteral("41/62/2,5"));
            // The section modulus the form shows for the chosen rail.
            const auto w = QRegularExpression(QStringLiteral("W = ([0-9.,]+) cm\\^3")).match(j.read(QStringLiteral("Label15"), rail));
            j.check(w.hasMatch(), QStringLiteral("the rail form shows \"%1\"").arg(j.read(QStringLiteral("Label15"), rail)));
            const double W_cm3 = kind_rail::shown_number(w.captured(1));
            j.shot(QStringLiteral("rail_form"), rail);
            kind_rail::click_drawing(j, 0.5);
            j.check(j.messages().isEmpty(), QStringLiteral("placing the rail said: %1").arg(j.messages().join(QStringLiteral("; "))));
            j.shot(QStringLiteral("rail"), main);

            j.step(QStringLiteral("place the holder at the left wall"));
            j.click(QStringLiteral("SpeedButton14"), statics);
            QWidget* holders = j.find(QStringLiteral("Datenmodul_WBD"));
            j.check(holders && holders->isVisible(), QStringLiteral("the holder form did not open"));
            j.check(j.read(QStringLiteral("Edit1"), holders) == QLatin1String("0"),
                    QStringLiteral("the holder's x reads %1").arg(j.read(QStringLiteral("Edit1"), holders)));
            kind_rail::click_drawing(j, 0.1);

            j.step(QStringLiteral("place the holder at the right wall"));
            j.click(QStringLiteral("SpeedButton14"), statics);
            j.click(QStringLiteral("Lage"), holders);
            j.check(j.read(QStringLiteral("Edit1"), holders) == QLatin1String("3000"),
                    QStringLiteral("the holder's x reads %1").arg(j.read(QStringLiteral("Edit1"), holders)));
            kind_rail::click_drawing(j, 0.4);
            j.shot(QStringLiteral("holders"), main);

            j.step(QStringLiteral("place a pipe with the dialog's defaults"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            j.click(QStringLiteral("Button1"), pipes);
            j.settle(500);
            j.check(j.messages().isEmpty(), QStringLiteral("Apply said: %1").arg(j.messages().join(QStringLiteral("; "))));

            j.step(QStringLiteral("place 0.5 kN at 1000 mm"));
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1000"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit_y"), QStringLiteral("2000"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit5"), QStringLiteral("0.5"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle(500);

            j.step(QStringLiteral("the element list holds what was placed"));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            QStringList kinds_listed;
            for (const QString& r : journey::element_rows(j))
                kinds_listed << r.section(QLatin1Char('|'), 7, 7);
            kinds_listed.sort();
            j.shot(QStringLiteral("element_list"), j.find(QStringLiteral("DBTeile")));
            const QStringList expected = {QStringLiteral("KF"),    QStringLiteral("NC7"),   QStringLiteral("RR"), QStringLiteral("WBD41"),
                                          QStringLiteral("WBD41"), QStringLiteral("WD"),    QStringLiteral("WD")};
            j.check(kinds_listed == expected, QStringLiteral("the element list holds %1").arg(journey::element_rows(j).join(QStringLiteral("; "))));
            for (const QString& r : journey::element_rows(j))
                if (r.section(QLatin1Char('|'), 7, 7) == QLatin1String("NC7"))
                    j.check(r.section(QLatin1Char('|'), 1, 1) == QLatin1String("2000"), QStringLiteral("the rail stands at %1").arg(r));

            journey::press_results_and_auto(j);
            const QStringList shown = journey::results_page_values(j);
            j.shot(QStringLiteral("results"), main);
            kind_rail::check_diagram(j);

            const QString text = journey::save_statics_pdf(j, {lookup_text(55), lookup_text(236)}, kind_rail::construction_file(),
                                                           journey::work_folder() + QStringLiteral("/kind_rail.pdf"));
            const QStringList printed = journey::pdf_result_values(text);
            j.check(printed == shown, QStringLiteral("page %1, PDF %2").arg(shown.join(QStringLiteral(" / ")), printed.join(QStringLiteral(" / "))));
            j.check(text.contains(QStringLiteral("41/62/2")), QStringLiteral("the PDF names no rail 41/62/2,5"));

            j.step(QStringLiteral("the moment and the stress by hand"));
            // The rail spans L = 3000 mm between its end holders, loaded by
            // F = 500 N at a = 1000 mm, its own weight q = G·g and the pipe,
            // which stands on the left holder (x = 0) and bends nothing. As a
            // simply supported beam M(a) = F·a·b/L + q·a·b/2; the holders
            // also take end moments M_A, M_B (hogging), which lower the span
            // moment linearly: M(a) = M_simple + M_A·b/L + M_B·a/L. M_A is the
            // page's least moment (at x = 0), M_B the PDF's support moment at
            // the right holder (kNm with two decimals, so known to ±5 Nm).
            // The stress is M over the section modulus the rail form showed.
            const auto number_after = [&](const QString& pattern) {
                const auto m = QRegularExpression(pattern).match(text);
                j.check(m.hasMatch(), QStringLiteral("the PDF shows no %1").arg(pattern));
                return kind_rail::shown_number(m.captured(1));
            };
            const double G_kg_m = number_after(QStringLiteral("G = ([0-9.,]+) kg/m"));
            const double M_B_Nm = 1000 * number_after(QStringLiteral("Support WBD 41/62\\s+3000\\s+2000(?:\\s+\\S+){3}\\s+(\\S+)"));
            const double F_N = 500, a_m = 1.0, L_m = 3.0, b_m = L_m - a_m;
            const double q_N_m = G_kg_m * 9.81;
            const double M_simple_Nm = F_N * a_m * b_m / L_m + q_N_m * a_m * b_m / 2;   // 369.5 Nm
            j.check(j.read(QStringLiteral("BL1")).contains(QStringLiteral("1000")) && j.read(QStringLiteral("BL2")).contains(QStringLiteral("=0 ")),
                    QStringLiteral("the moments stand %1 and %2").arg(j.read(QStringLiteral("BL1")), j.read(QStringLiteral("BL2"))));
            const double M_A_Nm = kind_rail::shown_number(j.read(QStringLiteral("minM")));
            j.check(M_A_Nm <= 0 && M_B_Nm <= 0, QStringLiteral("end moments %1 and %2 Nm").arg(M_A_Nm).arg(M_B_Nm));
            const double M_hand_Nm = M_simple_Nm + M_A_Nm * b_m / L_m + M_B_Nm * a_m / L_m;
            const double M_shown = kind_rail::shown_number(shown[1]);
            j.check(std::abs(M_shown - M_hand_Nm) <= 5.0 * a_m / L_m + 0.1,
                    QStringLiteral("the page shows M = %1 Nm, by hand %2 Nm (simply supported %3, end moments %4 and %5)")
                        .arg(shown[1]).arg(M_hand_Nm).arg(M_simple_Nm).arg(M_A_Nm).arg(M_B_Nm));
            const auto w_shown = QRegularExpression(QStringLiteral("Wel = ([0-9.,]+) cm\\^3")).match(text);
            j.check(w_shown.hasMatch() && kind_rail::shown_number(w_shown.captured(1)) == W_cm3,
                    QStringLiteral("the PDF's section modulus differs from the form's %1 cm^3").arg(W_cm3));
            const double sigma_Nmm2 = M_shown * 1000 / (W_cm3 * 1000);
            j.check(std::abs(kind_rail::shown_number(shown[0]) - sigma_Nmm2) <= 0.06,
                    QStringLiteral("the page shows %1 N/mm^2; M / W = %2 Nm / %3 cm^3 = %4").arg(shown[0], shown[1]).arg(W_cm3).arg(sigma_Nmm2));

            j.step(QStringLiteral("File > Exit"));
            // The deflection rating and its section belong to the results
            // too: after the open they were left from whatever was rated before.
            const QStringList rating = {j.read(QStringLiteral("Panel16nn")), j.read(QStringLiteral("Memo4")).trimmed()};
            j.check(!rating[0].trimmed().isEmpty() && rating[1].contains(QStringLiteral("[0 - 3000]")),
                    QStringLiteral("the rating reads \"%1\" %2").arg(rating[0], rating[1]));
            journey::keep_for_next_run(j, QStringLiteral("results.txt"), shown + rating);
            // Exit leaves the statics; the start page's own menu ends it, in
            // the language in use too.
            journey::close_saved_program(j, [&j] {
                j.choose_menu({lookup_text(55), lookup_text(333)});
                j.choose_menu({lookup_text(55), lookup_text(333)});
            });
        });
    }

    void open_again()
    {
        journey::Journey j(QStringLiteral("kind_rail_reopen"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open from the recent list"));
            j.choose_menu({lookup_text(55), lookup_text(331), recent_menu_caption(kind_rail::construction_file())});
            j.settle(500);
            j.shot(QStringLiteral("opened"), main);
            journey::press_results_and_auto(j);
            j.shot(QStringLiteral("results"), main);
            const QStringList before = journey::kept_from_last_run(j, QStringLiteral("results.txt"));
            const QStringList now = journey::results_page_values(j)
                + QStringList{j.read(QStringLiteral("Panel16nn")), j.read(QStringLiteral("Memo4")).trimmed()};
            j.check(now == before, QStringLiteral("saved %1, opened again %2").arg(before.join(QStringLiteral(" / ")), now.join(QStringLiteral(" / "))));
        });
    }
};

PONTIX_TEST_MAIN(TestRailFromKindPicture)
#include "tst_rail_from_kind_picture.moc"
