// What a ceiling rail on anchors shows when a load lies past its end and
// when its calculation is refused, and what a report refused after a
// calculation that stopped says: each as a user builds and reads it.
//
// - A rail of 2 100 mm on anchors at 100 and 1 900 mm with 0,6 kN at 700,
//   0,3 kN at 2 000 and 0,4 kN at 2 050 mm, shortened to 1 950 mm in its
//   change window: the warnings page names the two forces now past its
//   end, the status line says there are warnings, and the anchors carry
//   what is on the rail.
// - A saved rail with two anchors at 1 100 mm, opened: the message, and
//   then no figure on the results page, no anchor force and no deflection
//   warning.
// - The shipped column KV12 with 1 kN more on its right bracket, an
//   AK 41-450: the statics PDF and the preview are refused with the
//   overloaded bracket and the moment that exceeds its limit, not with
//   "Berechnung erforderlich" for the calculation just run.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"

#include <QFile>
#include <QRegularExpression>

namespace ceiling_refusals {

using journey::Journey;

// The 41/41/2,0 rail's weight as its catalogue row gives it, kN/mm.
constexpr double rail_kN_per_mm = 2.3236 * 9.81 / 1e6;

QStringList warning_lines(Journey& j)
{
    return journey::warnings_page_lines(j);
}

// "Summe aller Kräfte ... Fy=2,80 kN" in the status line, once the list's
// watch has shown it: the vertical sum in kN.
double status_force_sum(Journey& j)
{
    double fy = -1;
    j.wait_for([&] {
        const QString t = journey::editor_status_panel(j, 3) ? journey::editor_status_panel(j, 3)->text() : QString();
        if (!t.contains(QStringLiteral("Fy=")))
            return false;
        fy = journey::shown_number(t.section(QStringLiteral("Fy="), 1).section(QLatin1Char(' '), 0, 0));
        return true;
    }, QStringLiteral("the force sum in the status line"), 10000);
    return fy;
}

// The anchors' forces in the bearing reactions, in kN, read in the window.
QStringList anchor_forces(Journey& j)
{
    j.click(QStringLiteral("SpeedButton24"), j.main_window());
    QWidget* reactions = j.find(QStringLiteral("KBelastungen"));
    j.check(reactions && reactions->isVisible(), QStringLiteral("the bearing reactions did not open"));
    j.shot(QStringLiteral("reactions"), reactions);
    QStringList forces;
    for (const QStringList& row : journey::grid_rows_named(j, reactions, QStringLiteral("Anker")))
        forces << row[3];
    j.click(QStringLiteral("Button1"), reactions);
    return forces;
}

double sum_of(const QStringList& shown)
{
    double s = 0;
    for (const QString& t : shown)
        s += journey::shown_number(t);
    return s;
}

}  // namespace ceiling_refusals

using namespace ceiling_refusals;

class TestCeilingRefusals : public QObject {
    Q_OBJECT
private slots:
    /// 0,4 kN 1 m past the end of a ceiling rail on anchors was drawn and
    /// summed in the status line while the anchors carried the
    /// construction without it, with no word; a rail shortened under its
    /// loads did the same.
    void loads_past_the_rail_end_are_named()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("ceiling_refusals"), QStringLiteral("past_end")));
            return;
        }
        if (journey::part() != QLatin1String("past_end"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("past_end"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("choose the kind: ceiling connection with anchors"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("2100"), {QStringLiteral("100"), QStringLiteral("1900")});
            j.step(QStringLiteral("0,6 kN at 700, 0,3 kN at 2000 and 0,4 kN at 2050 mm"));
            journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("0,6"));
            journey::place_point_force(j, QStringLiteral("2000"), QStringLiteral("2459"), QStringLiteral("0,3"));
            journey::place_point_force(j, QStringLiteral("2050"), QStringLiteral("2459"), QStringLiteral("0,4"));
            j.shot(QStringLiteral("built"), main);

            j.step(QStringLiteral("Ergebnisse + AUTO: every force on the rail"));
            journey::results_and_auto(j);
            j.check(warning_lines(j).isEmpty(), QStringLiteral("the warnings page reads \"%1\"").arg(warning_lines(j).join(QStringLiteral(" | "))));
            const double sum = status_force_sum(j);
            j.check(std::abs(sum - 1.3) < 0.005, QStringLiteral("the status line sums %1 kN").arg(sum));
            const QStringList whole = anchor_forces(j);
            j.check(whole.size() == 2 && std::abs(sum_of(whole) - (sum + 2100 * rail_kN_per_mm)) < 0.003,
                    QStringLiteral("the anchors carry %1 kN, the loads with the rail's weight %2 kN")
                        .arg(whole.join(QStringLiteral(" + "))).arg(sum + 2100 * rail_kN_per_mm, 0, 'f', 3));

            j.step(QStringLiteral("shorten the rail to 1950 mm in its change window"));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList rows = journey::element_rows(j);
            int railRow = -1;
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].section(QLatin1Char('|'), 7, 7) == QLatin1String("NC7"))
                    railRow = i + journey::element_grid(j)->fixedRows();
            j.check(railRow >= 0, QStringLiteral("the list shows no rail:\n  %1").arg(rows.join(QStringLiteral("\n  "))));
            journey::element_grid(j)->setRow(railRow);
            j.settle();
            journey::mark_element_row(j, railRow);
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            QWidget* rail = nullptr;
            j.wait_for([&] {
                rail = j.find(QStringLiteral("Datenmodul_NC"));
                return rail && rail->isVisible();
            }, QStringLiteral("the rail's change window"));
            j.type(QStringLiteral("Edit6"), QStringLiteral("1950"), Qt::Key_Tab, rail);
            j.shot(QStringLiteral("rail_change"), rail);
            j.click(QStringLiteral("BitBtn2"), rail);
            j.settle(500);
            j.check_modals();
            if (rail->isVisible())
                rail->close();

            j.step(QStringLiteral("Ergebnisse + AUTO on the shortened rail"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("shortened"), main);
            const QStringList named = {QStringLiteral("x = 2000 mm, y = 2459 mm: Kraft wirkt auf kein Bauteil"),
                                       QStringLiteral("x = 2050 mm, y = 2459 mm: Kraft wirkt auf kein Bauteil")};
            QStringList shown = warning_lines(j);
            shown.sort();
            j.check(shown == named, QStringLiteral("the warnings page reads \"%1\"").arg(shown.join(QStringLiteral(" | "))));
            const QString status = journey::editor_status_panel(j, 2) ? journey::editor_status_panel(j, 2)->text() : QString();
            j.check(status == QLatin1String("Warnungen oder Fehler sind vorhanden."), QStringLiteral("the status line reads \"%1\"").arg(status));
            // Every load counts or is named: the status line's sum less the
            // named forces, with the rail's weight, is what the anchors carry.
            const double after = status_force_sum(j);
            const QStringList shortened = anchor_forces(j);
            j.check(shortened.size() == 2 && std::abs(sum_of(shortened) - (after - 0.7 + 1950 * rail_kN_per_mm)) < 0.003,
                    QStringLiteral("the anchors of the shortened rail carry %1 kN, the loads on it with its weight %2 kN")
                        .arg(shortened.join(QStringLiteral(" + "))).arg(after - 0.7 + 1950 * rail_kN_per_mm, 0, 'f', 3));
        });
    }

    /// Two anchors at x 1 100: after the message a results page of zeros
    /// (stress 0, moments 0,0, deflection "50,00", rating ">>") and the
    /// warning "Achtung! Durchbiegung >>".
    void two_anchors_at_one_place_show_no_results()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(journey::write_rail_with_two_anchors_at_one_place(inst.work() + QStringLiteral("/two_anchors.stk")));
            QVERIFY(inst.run(QStringLiteral("ceiling_refusals"), QStringLiteral("two_anchors")));
            return;
        }
        if (journey::part() != QLatin1String("two_anchors"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("two_anchors"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("open the rail with two anchors at 1100 mm"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
            j.answer_file(journey::work_folder() + QStringLiteral("/two_anchors.stk"));
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("\u00d6ffnen")});
            j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
            j.settle(300);
            j.check(j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))).endsWith(QLatin1String("two_anchors.stk")),
                    QStringLiteral("the file did not open"));

            j.step(QStringLiteral("Ergebnisse + AUTO: refused, nothing shown"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("SpeedButton25"), main);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message of two anchors at one place"));
            j.check_answered();
            j.settle_after_calculation();
            j.check_modals();
            j.check(said == QLatin1String("Anker: x = 1100 mm (2x)"), QStringLiteral("the message read \"%1\"").arg(said));
            j.click(QStringLiteral("SpeedButton7"), main);
            j.wait_for([&] { QWidget* w = j.find(QStringLiteral("maxBS"), statics); return w && w->isVisible(); },
                       QStringLiteral("the results page"));
            j.shot(QStringLiteral("refused"), main);
            QStringList figures;
            for (const char* name : {"maxBS", "maxM", "minM", "maxD", "minD", "Panel16nn"})
                if (!j.read(QLatin1String(name), statics).trimmed().isEmpty())
                    figures << QLatin1String(name) + QStringLiteral(" \"") + j.read(QLatin1String(name), statics) + QLatin1Char('"');
            j.check(figures.isEmpty(), QStringLiteral("the refused rail's results page shows %1").arg(figures.join(QStringLiteral(", "))));
            j.check(warning_lines(j).isEmpty(), QStringLiteral("the warnings page reads \"%1\"").arg(warning_lines(j).join(QStringLiteral(" | "))));
            const QStringList forces = anchor_forces(j);
            j.check(forces.isEmpty(), QStringLiteral("the bearing reactions show anchor forces %1").arg(forces.join(QStringLiteral(", "))));
        });
    }

    /// The column with an overloaded AK 41-450, calculated: "Speichern als
    /// PDF" and "Vorschau" said "Berechnung erforderlich -Druck wird
    /// abgebrochen-" for the calculation just run and named no bracket.
    void refused_report_names_the_overloaded_bracket()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("ceiling_refusals"), QStringLiteral("report")));
            return;
        }
        if (journey::part() != QLatin1String("report"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("overloaded_report"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the sample KV12, 1 kN more on its right bracket"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            j.check_modals();
            journey::results_and_auto(j);
            journey::place_point_force(j, QStringLiteral("1250"), QStringLiteral("1200"), QStringLiteral("1"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("overloaded"), main);
            j.check(warning_lines(j).contains(QStringLiteral("AK 41-450 überlastet")),
                    QStringLiteral("the warnings page reads \"%1\"").arg(warning_lines(j).join(QStringLiteral(" | "))));

            // The refusal names the bracket and the check it fails, with
            // the figures the component load list compared (the limit is
            // the catalogue's: not held to a number here).
            const QRegularExpression limit(QStringLiteral("AK 41-450 \\(x = \\d+, y = \\d+\\): Mn = (\\d+,\\d\\d) kNm > (\\d+,\\d\\d) kNm"));
            const auto names_the_bracket = [&](const QString& refusal, const QString& head, const QString& end) {
                j.check(refusal.startsWith(head), QStringLiteral("the refusal begins \"%1\"").arg(refusal.left(60)));
                j.check(refusal.contains(QStringLiteral("\nAK 41-450 überlastet\n")), QStringLiteral("the refusal names no overloaded bracket: \"%1\"").arg(refusal));
                const auto m = limit.match(refusal);
                j.check(m.hasMatch(),
                        QStringLiteral("the refusal names no exceeded limit: \"%1\"").arg(refusal));
                j.check(refusal.endsWith(end) && !refusal.contains(QStringLiteral("Berechnung erforderlich")),
                        QStringLiteral("the refusal reads \"%1\"").arg(refusal));
            };

            j.step(QStringLiteral("Speichern als PDF"));
            // Refused before anything is asked or saved.
            QString refusal;
            j.answer_message(QMessageBox::Ok, &refusal);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the PDF"));
            j.check_answered();
            // A PDF is not printed: its refusal says that no PDF is made.
            names_the_bracket(refusal, QStringLiteral("Grenzwerte überschritten - PDF-Erzeugung nicht möglich\n"),
                              QStringLiteral("-PDF-Erzeugung abgebrochen-"));

            j.step(QStringLiteral("Vorschau"));
            QString previewRefusal;
            j.answer_message(QMessageBox::Ok, &previewRefusal);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Vorschau")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the preview"));
            j.check_answered();
            // A preview is not a printout: its refusal says that the preview ends.
            names_the_bracket(previewRefusal, QStringLiteral("Grenzwerte überschritten\n"), QStringLiteral("-Vorschau wird abgebrochen-"));
        });
    }
};

PONTIX_TEST_MAIN(TestCeilingRefusals)
#include "tst_ceiling_refusals.moc"
