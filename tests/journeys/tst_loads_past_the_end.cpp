// Loads past the end of what carries them, on a German desktop as a user
// places and moves them:
// - the column KV12: a new force of 0,3 kN at x 1 700 on the height of its
//   right bracket (AK 41-450, arm 450 mm from the column's face at 1 062,
//   so its end stands at x 1 512) is refused, naming the field and the
//   bracket's end, with the dialog and its x kept; the sample saved with
//   its force R1 moved there opens, and the warnings page names the force
//   as acting on nothing, and no bracket is called overloaded for a lever
//   the bracket does not have;
// - the rail between walls KH06 (0 to 2 000 mm) saved with its duct
//   "Zuluft", 600 mm wide, at x 1 800: named as acting in part, and the
//   results page shows no extreme past the rail's end;
// - the wall bracket KH03 (its AK 41-450 ends at x 450): its first pipe
//   moved in its change window to x 700 is refused, naming the field and
//   the bracket's end, with the window and the typed x kept;
// - a frame portal on the floor as its window builds it (span 1 000 mm,
//   from x 1 000 to 2 000 on the canvas): a force of 1 kN at x 2 300 on
//   level 1 is refused, naming the field and the level's end, with the
//   dialog and its x kept, and so is one at x 800, left of the portal,
//   naming where the level starts; a portal saved with a force right of its post V2
//   opens, and the warnings page names the force as acting on nothing;
// - the line-load dialog: a force F refused as no number leaves the typed
//   q of 0,5 as it was, and "Übernehmen" places 0,5 kN/m, not 0,508;
// - the column KV12 with an angle bracket WK 300/200 placed on its right at
//   a height of 1 600 mm (its 300 mm arm from the column's face at 1 062
//   ends at x 1 362): a force at x 1 400 on it is refused, naming the field
//   and the bracket's end; one at x 1 300 is placed;
// - the customer sample G2BSP_Ovrik_04 (pipes at x 250 and 450 on a rail
//   on an angle bracket WK 300/200 at the left wall) with its rail deleted:
//   the pipe at 450 stands past the bracket's 300 mm arm and is named on
//   the warnings page, and the bracket carries the other one: the results
//   page, the bearing reactions and the anchor overview show the bracket's
//   own figures, from no arm longer than 300 mm.
#include "JourneyPortal.h"

#include "TextLookup.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace loads_past_end {

using journey::Journey;

// The x of "bei x=2400 mm", mm.
double shown_place(const QString& at)
{
    return journey::shown_number(at.section(QLatin1Char('='), 1).remove(QStringLiteral("mm")).trimmed());
}

// Clicks the window's button and reads the refusal it gives, answered Ok.
QString refusal_on(Journey& j, const char* button, QWidget* window)
{
    return journey::refusal_words(j, QLatin1String(button), window);
}

// A sample written to the work folder as `name` with lines of one record
// set anew: the record found by its designation line (Text01, the record's
// line 22), each line given by its place in the record (X at 1, X1 at 3).
QString sample_with(Journey& j, const QString& sample, const QByteArray& designation,
                    const std::vector<std::pair<int, QByteArray>>& set, const QString& name)
{
    const QString file = journey::work_folder() + QLatin1Char('/') + name;
    QFile in(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/") + sample);
    j.check(in.open(QIODevice::ReadOnly), QStringLiteral("the sample %1 is not installed").arg(sample));
    QList<QByteArray> lines = in.readAll().split('\n');
    int at = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == designation)
            at = i - 22;
    j.check(at >= 0, QStringLiteral("the sample %1 has no record %2").arg(sample, QString::fromUtf8(designation)));
    for (const auto& [line, value] : set)
        lines[at + line] = value + '\r';
    QFile out(file);
    j.check(out.open(QIODevice::WriteOnly) && out.write(lines.join('\n')) > 0, QStringLiteral("cannot write %1").arg(file));
    return file;
}

}  // namespace loads_past_end

using namespace loads_past_end;

class TestLoadsPastTheEnd : public QObject {
    Q_OBJECT
private slots:
    /// Accepted without a word, drawn in the air, and "Mn = 0,19 kNm >
    /// 0,09 kNm überlastet" from a 635 mm lever on a 450 mm bracket.
    void force_past_a_bracket_is_named()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("loads_past_the_end"), QStringLiteral("bracket")));
            return;
        }
        if (journey::part() != QLatin1String("bracket"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("force_past_bracket"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the sample KV12"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            j.check_modals();
            j.step(QStringLiteral("a new force of 0,3 kN at x 1 700 on the right bracket's height: refused"));
            const QStringList before = journey::element_rows(j);
            QWidget* force = journey::fill_point_force(j, QStringLiteral("1700"), QStringLiteral("1200"), QStringLiteral("0,3"));
            const QString said = refusal_on(j, "BitBtn1", force);
            j.check(said == QStringLiteral("Koordinaten x = 1700 mm liegt hinter dem Ende von AK 41-450 bei x = 1512 mm; "
                                                   "dort trägt kein Bauteil die Last."),
                    QStringLiteral("the refusal said \"%1\"").arg(said));
            j.check(force->isVisible() && j.read(QStringLiteral("Edit_x"), force) == QLatin1String("1700"),
                    QStringLiteral("the force dialog closed or lost the typed x (%1)").arg(j.read(QStringLiteral("Edit_x"), force)));
            j.check(journey::element_rows(j) == before, QStringLiteral("the refused force was placed"));
            j.click(QStringLiteral("BitBtn2"), force);
            j.settle(300);

            j.step(QStringLiteral("open the sample saved with its force R1 moved to x 1 700"));
            // The record's X at 1, X1 at 3 and W17 at 31.
            const QString moved = sample_with(j, QStringLiteral("KV_12_Bodenstuetze_mit_Auslegern.st2"), "R1;;",
                                              {{1, "1700"}, {3, "1700"}, {31, "700"}}, QStringLiteral("kv12_force_past.st2"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
            j.answer_file(moved);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("\u00d6ffnen")});
            j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
            j.settle(300);
            j.check(j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))).endsWith(QLatin1String("kv12_force_past.st2")),
                    QStringLiteral("the file did not open"));
            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("warnings"), main);
            const QStringList warnings = journey::warnings_page_lines(j);
            const QString named = QStringLiteral("x = 1700 mm, y = 1241 mm: Kraft \"R1\" ") + lookup_text(1600);
            j.check(warnings.contains(named), QStringLiteral("the warnings page reads \"%1\"").arg(warnings.join(QStringLiteral(" | "))));
            const QString overloaded = QStringLiteral("AK 41-450 ") + lookup_text(115);
            j.check(!warnings.contains(overloaded),
                    QStringLiteral("the warnings page calls the bracket overloaded: \"%1\"").arg(warnings.join(QStringLiteral(" | "))));
        });
    }

    /// "Durchbiegung -0,24 bei x=2400 mm" on a rail of 2 000 mm.
    void duct_past_the_rail_is_named_and_stays_on_it()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("loads_past_the_end"), QStringLiteral("duct")));
            return;
        }
        if (journey::part() != QLatin1String("duct"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("duct_past_rail"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            // The change window refuses the duct there: the construction
            // comes from a file, as one saved by an older build does.
            const QString moved = sample_with(j, QStringLiteral("KH_06_Lueftungskanal_oben_unten.st2"), "Zuluft;;",
                                              {{1, "1800"}, {3, "1800"}}, QStringLiteral("kh06_duct_past.st2"));
            journey::open_construction(j, moved);
            j.check(j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))).endsWith(QLatin1String("kh06_duct_past.st2")),
                    QStringLiteral("the file did not open"));
            j.check_answered();
            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("warnings"), main);
            const QStringList warnings = journey::warnings_page_lines(j);
            const QString partly = QStringLiteral("x = 1800 mm, y = 2000 mm: Kanal \"Zuluft\" ") + lookup_text(1601);
            j.check(warnings.contains(partly), QStringLiteral("the warnings page reads \"%1\"").arg(warnings.join(QStringLiteral(" | "))));
            j.click(QStringLiteral("SpeedButton7"), main);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.wait_for([&] { QWidget* w = j.find(QStringLiteral("maxD"), statics); return w && w->isVisible(); },
                       QStringLiteral("the results page"), 10000);
            j.shot(QStringLiteral("results"), main);
            for (const char* at : {"DL1", "DL2", "BL1", "BL2"}) {
                QWidget* w = j.find(QLatin1String(at), statics);
                if (!w || journey::shown_text(w).trimmed().isEmpty())
                    continue;
                const double x = shown_place(journey::shown_text(w));
                j.check(x >= 0 && x <= 2000, QStringLiteral("the results page shows an extreme %1").arg(journey::shown_text(w)));
            }
        });
    }

    /// "Keine Anschlussbasis vorhanden!", and the change window closed with
    /// the typed x lost.
    void pipe_moved_past_a_bracket_keeps_its_window()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("loads_past_the_end"), QStringLiteral("pipe")));
            return;
        }
        if (journey::part() != QLatin1String("pipe"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("pipe_past_bracket"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the sample KH03"));
            journey::open_sample(j, QStringLiteral("SpeedButton29"));
            j.settle_after_calculation();
            j.step(QStringLiteral("move its first pipe to x 700 in its change window: refused"));
            const QStringList before = journey::element_rows(j);
            int row = -1;
            for (int i = 0; i < before.size() && row < 0; ++i)
                if (before[i].section(QLatin1Char('|'), 7, 7) == QLatin1String("RR"))
                    row = i + journey::element_grid(j)->fixedRows();
            j.check(row > 0, QStringLiteral("the list shows no pipe:\n  %1").arg(before.join(QStringLiteral("\n  "))));
            journey::element_grid(j)->setRow(row);   // scrolled into view as the user scrolls
            j.settle();
            journey::mark_element_row(j, row);
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            j.settle(300);
            QWidget* window = j.find(QStringLiteral("DatenmodulR"));
            j.check(window && window->isVisible(), QStringLiteral("the pipe's change window did not open"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("700"), Qt::Key_Tab, window);
            const QString said = refusal_on(j, "Button2", window);
            j.check(said == QStringLiteral("Koordinate x = 700 mm liegt hinter dem Ende von AK 41-450 bei x = 450 mm; "
                                                   "dort trägt kein Bauteil die Last."),
                    QStringLiteral("the refusal said \"%1\"").arg(said));
            j.check(window->isVisible() && j.read(QStringLiteral("Edit1"), window) == QLatin1String("700"),
                    QStringLiteral("the change window closed or lost the typed x (%1)").arg(j.read(QStringLiteral("Edit1"), window)));
            j.check(journey::element_rows(j) == before, QStringLiteral("the refused pipe was moved"));
            window->close();
            j.settle(300);
        });
    }

    /// A force past an angle bracket's arm was placed without a word: the
    /// angle brackets had no arm the window judged.
    void force_past_an_angle_bracket_on_a_column_is_refused()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("loads_past_the_end"), QStringLiteral("column_angle")));
            return;
        }
        if (journey::part() != QLatin1String("column_angle"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("force_past_angle_bracket"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the sample KV12, an angle bracket WK 300/200 at 1 600 mm on its right"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            j.settle_after_calculation();
            journey::click_palette(j, "SpeedButton15");
            QWidget* bracket = j.find(QStringLiteral("Datenmodul_WK"));
            j.check(bracket && bracket->isVisible(), QStringLiteral("the angle bracket window did not open"));
            journey::drag_into_sight(j, bracket->window());
            journey::pick_grid_row(j, QStringLiteral("DBGrid1"), bracket, QStringLiteral("WK 300/200"));
            j.type(QStringLiteral("Edit2"), QStringLiteral("1600"), Qt::Key_Tab, bracket);
            const int placed = int(journey::element_rows(j).size());
            j.click(QStringLiteral("BitBtn1"), bracket);
            j.settle_after_calculation();
            j.check_modals();
            j.check(int(journey::element_rows(j).size()) == placed + 1, QStringLiteral("the angle bracket was not placed"));
            journey::leave(j, bracket, nullptr);

            j.step(QStringLiteral("a force of 0,2 kN at x 1 400 on it: refused"));
            const QStringList before = journey::element_rows(j);
            QWidget* force = journey::fill_point_force(j, QStringLiteral("1400"), QStringLiteral("1600"), QStringLiteral("0,2"));
            const QString said = refusal_on(j, "BitBtn1", force);
            j.check(said == QStringLiteral("Koordinaten x = 1400 mm liegt hinter dem Ende von WK 300/200 bei x = 1362 mm; "
                                                   "dort trägt kein Bauteil die Last."),
                    QStringLiteral("the refusal said \"%1\"").arg(said));
            j.check(force->isVisible() && j.read(QStringLiteral("Edit_x"), force) == QLatin1String("1400"),
                    QStringLiteral("the force dialog closed or lost the typed x (%1)").arg(j.read(QStringLiteral("Edit_x"), force)));
            j.check(journey::element_rows(j) == before, QStringLiteral("the refused force was placed"));

            j.step(QStringLiteral("x 1 300 instead: placed"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1300"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle_after_calculation();
            j.check_modals();
            j.check(int(journey::element_rows(j).size()) == int(before.size()) + 1, QStringLiteral("the force on the arm was not placed"));
        });
    }

    /// "nicht stabil! 48,3 x 2,6 bei x = 450 mm liegt außerhalb des
    /// Auslegers (0 bis 330 mm)", and yet every page filled from an arm run
    /// on to x 450 mm.
    void pipe_past_an_angle_bracket_is_named()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("loads_past_the_end"), QStringLiteral("angle")));
            return;
        }
        if (journey::part() != QLatin1String("angle"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("pipe_past_angle_bracket"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("open the customer sample G2BSP_Ovrik_04 and calculate"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
            j.answer_file(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/G2BSP_Ovrik_04_WK_mit_MS.stk"));
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("\u00d6ffnen")});
            j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
            j.settle(300);
            j.check(j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))).endsWith(QLatin1String("G2BSP_Ovrik_04_WK_mit_MS.stk")),
                    QStringLiteral("the sample did not open"));
            journey::results_and_auto(j);

            j.step(QStringLiteral("delete the rail"));
            journey::listed(j);
            const int said = int(j.messages().size());
            journey::delete_listed_row(j, 7, QStringLiteral("NC7"), QStringLiteral("rail"));
            j.settle_after_calculation();
            j.check_modals();
            j.shot(QStringLiteral("without_rail"), main);
            j.check(int(j.messages().size()) == said,
                    QStringLiteral("the run said %1").arg(j.messages().mid(said).join(QStringLiteral("; "))));
            const QStringList warnings = journey::warnings_page_lines(j);
            j.check(warnings == QStringList{QStringLiteral("x = 450 mm, y = 2000 mm: 48,3 x 2,6 ") + lookup_text(1600)},
                    QStringLiteral("the warnings page reads \"%1\"").arg(warnings.join(QStringLiteral(" | "))));

            // By hand: the bracket at the wall (x 0) is a beam from 40 mm
            // before its first screw point (75 mm) to its arm's end at
            // 300 mm, on its screw points at 75 and 275 mm, its 3,4 kg spread
            // over that length, the pipe's 0,1076 kN at 250 mm.
            const double x0 = 75, x2 = 275, start = x0 - 40, end = 300, xP = 250;
            const double W = 3.4 * 9.81 / 1000, P = 0.10759161718575, g = W / (end - start);
            const double R2 = (W * ((start + end) / 2 - x0) + P * (xP - x0)) / (x2 - x0), R1 = W + P - R2;
            const double M = R1 * (xP - x0) - g * (xP - start) * (xP - start) / 2;

            j.step(QStringLiteral("the results page"));
            j.click(QStringLiteral("SpeedButton7"), main);
            j.wait_for([&] { QWidget* w = j.find(QStringLiteral("maxM"), statics); return w && w->isVisible(); },
                       QStringLiteral("the results page"));
            j.shot(QStringLiteral("results"), main);
            const double shownM = journey::shown_number(j.read(QStringLiteral("maxM"), statics));
            j.check(std::abs(shownM - M) <= 0.05 + 1e-9, QStringLiteral("maxM shows %1, by hand %2").arg(shownM).arg(M));
            j.check(j.read(QStringLiteral("BL1"), statics).trimmed() == QLatin1String("bei x=250 mm"),
                    QStringLiteral("maxM stands %1").arg(j.read(QStringLiteral("BL1"), statics)));
            for (const char* name : {"BL1", "BL2", "DL1", "DL2"}) {
                const QString at = j.read(QLatin1String(name), statics);
                j.check(!at.trimmed().isEmpty() && shown_place(at) >= 0 && shown_place(at) <= end,
                        QStringLiteral("the results page shows %1 \"%2\"").arg(QLatin1String(name), at));
            }

            j.step(QStringLiteral("the bearing reactions"));
            j.click(QStringLiteral("SpeedButton24"), main);
            QWidget* reactions = j.find(QStringLiteral("KBelastungen"));
            j.check(reactions && reactions->isVisible(), QStringLiteral("the bearing reactions did not open"));
            j.shot(QStringLiteral("reactions"), reactions);
            const QList<QStringList> bearings = journey::grid_rows_named(j, reactions, QStringLiteral("WK 300/200"));
            j.click(QStringLiteral("Button1"), reactions);
            QStringList shownBearings;
            for (const QStringList& b : bearings)
                shownBearings << b.join(QLatin1Char('|'));
            j.check(bearings.size() == 2, QStringLiteral("the bearing reactions list %1").arg(shownBearings.join(QStringLiteral(" / "))));
            const double hand[] = {R1, R2};
            for (int i = 0; i < 2; ++i)
                j.check(bearings[i].value(0) == QString::number(i == 0 ? x0 : x2)
                            && std::abs(journey::shown_number(bearings[i].value(3)) - hand[i]) <= 0.005 + 1e-9,
                        QStringLiteral("the bearing reactions list %1; by hand %2 and %3 kN")
                            .arg(shownBearings.join(QStringLiteral(" / "))).arg(R1).arg(R2));

            j.step(QStringLiteral("the anchor overview"));
            j.click(QStringLiteral("SpeedButton31"), main);
            QWidget* overview = j.find(QStringLiteral("Duebel"));
            j.check(overview && overview->isVisible(), QStringLiteral("the anchor overview did not open"));
            j.shot(QStringLiteral("anchors"), overview);
            const QList<QStringList> anchors = journey::grid_rows_named(j, overview, QStringLiteral("WK 300/200"));
            j.press_key(overview, Qt::Key_Escape, QStringLiteral("the anchor overview"));
            j.wait_for([overview] { return !overview->isVisible(); }, QStringLiteral("the anchor overview to close"));
            j.check(anchors.size() == 1, QStringLiteral("the anchor overview lists the bracket %1 times").arg(anchors.size()));
        });
    }

    /// A refused F turned the typed q of 0,5 into 0,508, which was placed.
    void refused_force_keeps_the_typed_line_load()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("loads_past_the_end"), QStringLiteral("line_load")));
            return;
        }
        if (journey::part() != QLatin1String("line_load"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("line_load_kept"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            const int before = int(journey::element_rows(j).size());
            j.step(QStringLiteral("a line load: x 200, b 650, q 0,5, then F \"abc\""));
            QString said, q, F;
            journey::in_armed_dialog(j, "Belastung_q", QStringLiteral("qbelastung"), [&](QWidget* d) {
                j.type(QStringLiteral("Edit1"), QStringLiteral("200"), Qt::Key_Tab, d);
                j.type(QStringLiteral("Edit2"), QStringLiteral("650"), Qt::Key_Tab, d);
                j.type(QStringLiteral("Edit3"), QStringLiteral("0,5"), Qt::Key_Tab, d);
                const QString followed = j.read(QStringLiteral("Edit4"), d);
                j.answer_message(QMessageBox::Ok, &said);
                j.type(QStringLiteral("Edit4"), QStringLiteral("abc"), Qt::Key_Tab, d);
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
                j.settle(200);
                j.shot(QStringLiteral("refused_force"), d);
                q = j.read(QStringLiteral("Edit3"), d);
                F = j.read(QStringLiteral("Edit4"), d);
                j.check(F == followed, QStringLiteral("F shows \"%1\", it held \"%2\"").arg(F, followed));
                j.click(QStringLiteral("beenden"), d);
            });
            j.check(said.contains(QStringLiteral("abc")), QStringLiteral("the refusal said \"%1\"").arg(said));
            j.check(q == QLatin1String("0,5"), QStringLiteral("q shows \"%1\" after F was refused, typed was 0,5").arg(q));
            j.settle(500);
            j.click(QStringLiteral("SpeedButton23"), j.main_window());
            j.settle(300);
            const QStringList rows = journey::element_rows(j);
            j.check(int(rows.size()) == before + 1, QStringLiteral("the list shows %1 elements, was %2").arg(rows.size()).arg(before));
            int row = -1;
            for (int i = 0; i < rows.size(); ++i)
                if (rows[i].split(QLatin1Char('|')).value(7) == QLatin1String("QK"))
                    row = i + journey::element_grid(j)->fixedRows();
            j.check(row > 0, QStringLiteral("no line load in the list:\n  %1").arg(rows.join(QStringLiteral("\n  "))));
            j.step(QStringLiteral("the placed line load's change window"));
            journey::element_grid(j)->setRow(row);
            j.settle();
            journey::mark_element_row(j, row);
            QString stored;
            j.answer_window(QStringLiteral("qbelastung"), [&](QWidget* d) {
                stored = j.read(QStringLiteral("Edit3"), d);
                j.shot(QStringLiteral("placed"), d);
                j.click(QStringLiteral("BitBtn1"), d);
            });
            j.click(QStringLiteral("Button3"), j.find(QStringLiteral("DBTeile")));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the line load's change window"));
            j.check_answered();
            j.check(stored == QLatin1String("0,5"), QStringLiteral("the line load was placed with q = %1").arg(stored));
        });
    }

    /// A force beside a portal's posts: "Keine Anschlussbasis vorhanden!"
    /// and the dialog gone; one in a saved portal left out without a word.
    void force_beside_a_portal_is_named()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("loads_past_the_end"), QStringLiteral("portal")));
            return;
        }
        if (journey::part() != QLatin1String("portal"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("force_beside_portal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("a frame portal on the floor, taken over as its window offers it"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            journey::take_portal_over(j, portal);
            const QStringList members = journey::element_rows(j);
            j.step(QStringLiteral("a force of 1 kN at x 2 300 on level 1: refused"));
            QWidget* force = journey::fill_point_force(j, QStringLiteral("2300"), QStringLiteral("1500"), QStringLiteral("1"));
            const QString said = refusal_on(j, "BitBtn1", force);
            j.check(said == QStringLiteral("Koordinaten x = 2300 mm liegt hinter dem Ende von TP T 100 bei x = 2000 mm; "
                                           "dort trägt kein Bauteil die Last."),
                    QStringLiteral("the refusal said \"%1\"").arg(said));
            j.check(force->isVisible() && j.read(QStringLiteral("Edit_x"), force) == QLatin1String("2300"),
                    QStringLiteral("the force dialog closed or lost the typed x (%1)").arg(j.read(QStringLiteral("Edit_x"), force)));
            j.check(journey::element_rows(j) == members, QStringLiteral("the refused force was placed"));
            j.step(QStringLiteral("x 800 in the same dialog, left of post V1: refused as before the level's start"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("800"), Qt::Key_Tab, force);
            const QString before = refusal_on(j, "BitBtn1", force);
            j.check(before == QStringLiteral("Koordinaten x = 800 mm liegt vor dem Anfang von TP T 100 bei x = 1000 mm; "
                                             "dort trägt kein Bauteil die Last."),
                    QStringLiteral("the refusal said \"%1\"").arg(before));
            j.check(force->isVisible() && j.read(QStringLiteral("Edit_x"), force) == QLatin1String("800"),
                    QStringLiteral("the force dialog closed or lost the typed x (%1)").arg(j.read(QStringLiteral("Edit_x"), force)));
            j.check(journey::element_rows(j) == members, QStringLiteral("the refused force was placed"));
            j.step(QStringLiteral("x 1 500 in the same dialog: placed"));
            j.type(QStringLiteral("Edit_x"), QStringLiteral("1500"), Qt::Key_Tab, force);
            j.click(QStringLiteral("BitBtn1"), force);
            j.settle(500);
            j.check_modals();
            j.check(journey::element_rows(j).size() == members.size() + 1,
                    QStringLiteral("the force between the posts was not placed"));

            j.step(QStringLiteral("open a portal saved with the force of level 1 right of post V2"));
            const QString moved = journey::work_folder() + QStringLiteral("/portal_force_past.stk");
            j.check(journey::write_portal_with_force_beside_the_posts(moved), QStringLiteral("cannot write %1").arg(moved));
            journey::open_construction(j, moved);
            j.check(j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))).endsWith(QLatin1String("portal_force_past.stk")),
                    QStringLiteral("the file did not open"));
            j.step(QStringLiteral("Ergebnisse + AUTO"));
            journey::results_and_auto(j);
            // The run ends on the warnings page: it names what refuses the proof.
            j.wait_for([&j] { return journey::warnings_page_lines(j).contains(QStringLiteral("x = 2200 mm, y = 1500 mm: Kraft wirkt auf kein Bauteil")); },
                       QStringLiteral("the warnings page to name the force right of post V2"), 10000);
            // The element list shows the force at the x the warning names.
            const QStringList listed = journey::listed(j);
            j.check(std::any_of(listed.begin(), listed.end(), [](const QString& r) {
                        return r.startsWith(QLatin1String("2200|1500|")) && r.section(QLatin1Char('|'), 7, 7) == QLatin1String("KF");
                    }),
                    QStringLiteral("the element list shows no force at x 2200:\n%1").arg(listed.join(QLatin1Char('\n'))));
            j.shot(QStringLiteral("warnings"), main);
        });
    }
};

PONTIX_TEST_MAIN(TestLoadsPastTheEnd)
#include "tst_loads_past_the_end.moc"
