// A construction saved and opened again is the construction that was
// saved: every kind, built or opened as a user does, calculated, saved
// under a name of the user's, opened from that file and calculated again,
// shows the same figures and the same element list. After the save the
// status line carries no change mark, and saving the same construction
// again writes the same bytes; after opening it, the same but for empty
// number lines, which the reader takes as 0.
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"

#include <QFile>
#include <QAbstractScrollArea>
#include <QFileInfo>
#include <QWheelEvent>

// Named, not anonymous: the journeys build as one unit.
namespace reopen_journey {

using journey::Journey;

QString menu_word(int n)
{
    return journey::plain(lookup_text(n, 1));
}
QStringList file_menu(int item)
{
    return {menu_word(55), menu_word(item)};
}

QByteArray bytes_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Whether a file saved after opening differs from the one it was opened
// from only where an empty number line came back as 0.
bool only_empty_numbers_as_zero(const QByteArray& first, const QByteArray& reopened)
{
    const QList<QByteArray> la = first.split('\n'), lb = reopened.split('\n');
    if (la.size() != lb.size())
        return false;
    for (qsizetype i = 0; i < la.size(); ++i)
        if (la[i] != lb[i] && !(la[i].trimmed().isEmpty() && lb[i].trimmed() == "0"))
            return false;
    return true;
}

// The lines where two versions of a file differ, for the message.
QString line_differences(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
    QStringList out;
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()) && out.size() < 12; ++i)
        if (la.value(i) != lb.value(i))
            out << QStringLiteral("line %1: \"%2\" / \"%3\"").arg(i).arg(QString::fromUtf8(la.value(i).trimmed()),
                                                                 QString::fromUtf8(lb.value(i).trimmed()));
    return out.join(QLatin1Char('\n'));
}

QString change_mark(Journey& j)
{
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    j.check(bar && bar->isVisible(), QStringLiteral("the editor shows no status line"));
    return bar->Panels(0) ? bar->Panels(0)->text() : QString();
}

// The read-outs of the results page a kind fills, by name.
const QStringList kBeamPanels = {QStringLiteral("maxBS"), QStringLiteral("minM"), QStringLiteral("maxM"),
                                 QStringLiteral("minD"), QStringLiteral("maxD"), QStringLiteral("Panel16nn")};
const QStringList kClampPanels = {QStringLiteral("PanelRSy"), QStringLiteral("PanelRSlinks"), QStringLiteral("PanelRSrechts"),
                                  QStringLiteral("PanelRSyL"), QStringLiteral("PanelRSyR"),
                                  QStringLiteral("Edit29"), QStringLiteral("Edit30")};
const QStringList kPortalPanels = {QStringLiteral("Panel215"), QStringLiteral("Panel217"), QStringLiteral("Panel210"),
                                   QStringLiteral("Panel203"), QStringLiteral("Panel185"), QStringLiteral("Panel184"),
                                   QStringLiteral("Panel243"), QStringLiteral("Panel275"), QStringLiteral("Panel277"),
                                   QStringLiteral("Panel278")};

// What the user reads after a calculation: the load sum of the status
// line, the results page's read-outs and the element list.
QStringList figures(Journey& j, const QStringList& panels)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QStringList shown{QStringLiteral("status: ") + journey::editor_status(j)};
    for (const QString& name : panels) {
        QWidget* w = j.find(name, statics);
        j.check(w != nullptr, QStringLiteral("the results page has no %1").arg(name));
        shown << name + QStringLiteral(": ") + journey::shown_text(w);
    }
    j.click(QStringLiteral("SpeedButton23"), j.main_window());   // the element list
    j.settle(300);
    // Without the list's last column, the row's number in the table: an
    // opened file numbers its rows anew.
    for (const QString& row : journey::element_rows(j))
        shown << QStringLiteral("element: ") + row.section(QLatin1Char('|'), 0, -2);
    return shown;
}

void calculate(Journey& j, bool portal)
{
    journey::results_and_auto(j);
    if (portal)
        journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
    // The status line sums the loads on the element list's tick.
    j.wait_for([&] { return journey::editor_status(j).startsWith(lookup_text(392)); },
               QStringLiteral("the load sum in the status line (it reads \"%1\")").arg(journey::editor_status(j)), 8000);
}

void open_file(Journey& j, const QString& file)
{
    j.answer_every_message(QMessageBox::No);
    j.answer_file(file);
    j.choose_menu(file_menu(327));
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
    j.answer_every_message(QMessageBox::NoButton);
    j.settle(1500);
    j.check_answered();
}

void file_new(Journey& j)
{
    j.answer_every_message(QMessageBox::No);
    j.choose_menu(file_menu(326));
    j.settle(800);
    j.answer_every_message(QMessageBox::NoButton);
}

// Turns the mouse wheel over the clamp's page until `w` shows whole.
void scroll_to(Journey& j, QWidget* w)
{
    QWidget* box = j.find(QStringLiteral("ScrollBox_RS"), j.find(QStringLiteral("Statik1")));
    auto* area = box ? box->findChild<QAbstractScrollArea*>() : nullptr;
    j.check(area && w, QStringLiteral("the clamp's page does not scroll"));
    const auto rect = [](QWidget* x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
    for (int turn = 0; turn < 30 && !rect(area->viewport()).contains(rect(w)); ++turn) {
        const bool down = rect(w).top() > rect(area->viewport()).top();
        const QPoint at = area->viewport()->rect().center();
        QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area->viewport(), &wheel);
        j.settle(50);
    }
    j.check(rect(area->viewport()).contains(rect(w)), QStringLiteral("%1 does not come into view").arg(w->objectName()));
}

// The pipe clamp of the option "RS": File > New and the clamp's picture.
void build_clamp(Journey& j)
{
    journey::set_pipe_clamp_option(j, true);
    journey::new_of_kind(j, QStringLiteral("SpeedButton8"));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    for (const char* field : {"Edit29", "Edit30"})
        scroll_to(j, j.find(QString::fromLatin1(field), statics));
    j.type(QStringLiteral("Edit29"), QStringLiteral("0,4"), Qt::Key_Tab, statics);
    j.type(QStringLiteral("Edit30"), QStringLiteral("0,5"), Qt::Key_Tab, statics);
}

// A standing portal with a point load of 1 kN.
void build_portal(Journey& j)
{
    file_new(j);
    QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
    if (kinds && kinds->isVisible()) {
        kinds->close();
        j.settle(300);
    }
    QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
    journey::take_portal_over(j, portal);
    journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
}

}  // namespace reopen_journey

namespace rj = reopen_journey;

class TestReopen : public QObject {
    Q_OBJECT
private slots:

    void preselection_on_a_drawing_says_why_data()
    {
        QTest::addColumn<QString>("part");
        QTest::newRow("opened from disk") << QStringLiteral("drawn_opened");
        QTest::newRow("new, the left-wall kind") << QStringLiteral("drawn_left_wall");
    }
    /// "Designvorauswahl" on a drawing that holds elements said nothing when
    /// the drawing was opened from disk or begun by a kind (the left wall):
    /// the button was greyed. It says why it does not open and leaves the
    /// drawing as it is.
    void preselection_on_a_drawing_says_why()
    {
        QFETCH(QString, part);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("reopen"), part, QStringLiteral("de_DE.UTF-8")));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("reopen_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the drawing"));
            if (part == QLatin1String("drawn_opened")) {
                rj::open_file(j, qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/KH_09_Baukoerper.st2"));
            } else {
                rj::file_new(j);
                QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
                if (kinds && kinds->isVisible()) {
                    kinds->close();
                    j.settle(300);
                }
                journey::choose_kind(j, QStringLiteral("SpeedButton35"));
            }
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList rows = journey::element_rows(j);
            j.check(!rows.isEmpty(), QStringLiteral("the drawing holds no elements"));
            j.shot(QStringLiteral("drawing"), main);

            j.step(QStringLiteral("\"Designvorauswahl\" says why it does not open"));
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.click(QStringLiteral("SpeedButton26"), main);
            j.settle(500);
            j.check_answered();
            const QString want = lookup_text(1820).arg(lookup_text(62), lookup_text(55) + QStringLiteral(" > ") + lookup_text(326));
            j.check(said == want, QStringLiteral("the message reads \"%1\"").arg(said));
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(!kinds || !kinds->isVisible(), QStringLiteral("the kinds opened over the drawing"));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            j.check(journey::element_rows(j) == rows, QStringLiteral("the drawing changed"));
        });
    }

    /// With automatic recalculation on, deleting the only bracket ends the
    /// run with "Konstruktion überprüfen -> nicht stabil" and clears the
    /// figures, but the moment and deflection diagram of the deleted
    /// bracket stayed: it goes with them.
    void diagram_goes_with_the_figures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("reopen"), QStringLiteral("diagram"), QStringLiteral("de_DE.UTF-8")));
            return;
        }
        if (journey::part() != QLatin1String("diagram"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("reopen_diagram"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* editor = j.find(QStringLiteral("Graph01"));
            j.step(QStringLiteral("the wall bracket KH03, calculated"));
            rj::open_file(j, qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/KH_03_Wandbefestigung_mit_AK.st2"));
            rj::calculate(j, false);
            const auto diagram_shown = [&] {
                QWidget* d = j.find(QStringLiteral("PaintBox4"), editor);
                return d && d->isVisible();
            };
            j.check(diagram_shown(), QStringLiteral("the calculation shows no diagram"));
            j.check(!j.read(QStringLiteral("maxM"), j.find(QStringLiteral("Statik1"))).isEmpty(), QStringLiteral("the calculation shows no moment"));
            j.shot(QStringLiteral("calculated"), main);

            j.step(QStringLiteral("the only bracket deleted in the element list"));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList rows = journey::element_rows(j);
            qsizetype bracket = -1, brackets = 0;
            for (qsizetype i = 0; i < rows.size(); ++i)
                if (rows.at(i).section(QLatin1Char('|'), 7, 7) == QLatin1String("AK")) {
                    bracket = bracket < 0 ? i : bracket;
                    ++brackets;
                }
            j.check(brackets == 1, QStringLiteral("the sample holds %1 brackets:\n%2").arg(brackets).arg(rows.join(QLatin1Char('\n'))));
            journey::mark_element_row(j, int(bracket) + journey::element_grid(j)->fixedRows());
            j.answer_every_message(QMessageBox::Ok);
            j.click(QStringLiteral("Button1"), j.find(QStringLiteral("DBTeile")));
            j.wait_for([&] { return j.messages().contains(lookup_text(142, 0)); },
                       QStringLiteral("\"%1\" (said: %2)").arg(lookup_text(142, 0), j.messages().join(QStringLiteral("; "))), 10000);
            journey::Journey::settle_after_calculation();
            j.answer_every_message(QMessageBox::NoButton);
            j.shot(QStringLiteral("deleted"), main);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            for (const char* name : {"maxBS", "maxM", "maxD"}) {
                QWidget* w = j.find(QString::fromLatin1(name), statics);
                j.check(w && journey::shown_text(w).isEmpty(),
                        QStringLiteral("%1 still shows \"%2\"").arg(QLatin1String(name), w ? journey::shown_text(w) : QString()));
            }
            j.check(!diagram_shown(), QStringLiteral("the diagram of the deleted bracket stays"));
        });
    }

    /// After a construction of a wall kind, File > New ("Nein" to saving)
    /// and the ceiling construction chosen in "Designvorauswahl": the
    /// workbench still showed the wall kind's building elements, without
    /// "Decke", so the ceiling could not be placed (after a start it could:
    /// the palette came back only on the workbench's timer, two seconds
    /// after New). The ceiling is offered and placed, and nothing is said.
    void ceiling_after_a_wall_construction()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("reopen"), QStringLiteral("ceiling"), QStringLiteral("de_DE.UTF-8")));
            return;
        }
        if (journey::part() != QLatin1String("ceiling"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("reopen_ceiling"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("a construction on the left wall"));
            rj::file_new(j);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            if (kinds && kinds->isVisible()) {
                kinds->close();
                j.settle(300);
            }
            journey::choose_kind(j, QStringLiteral("SpeedButton35"));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            j.check(!journey::element_rows(j).isEmpty(), QStringLiteral("the left wall was not placed"));

            j.step(QStringLiteral("File > Neu, \"Nein\", the ceiling construction"));
            j.answer_every_message(QMessageBox::No);
            journey::new_of_kind(j, QStringLiteral("SpeedButton37"));
            j.answer_every_message(QMessageBox::NoButton);
            // At most the question to save, and nothing else.
            const QStringList asked = j.messages();
            for (const QString& m : asked)
                j.check(m == lookup_text(295), QStringLiteral("New said: %1").arg(asked.join(QStringLiteral("; "))));

            j.step(QStringLiteral("the ceiling at 2500 mm"));
            QWidget* ceiling = journey::open_placement_form(j, QStringLiteral("SpeedButton18"), QStringLiteral("SpeedButton30"),
                                                            QStringLiteral("Datenmodul_Wand"));
            j.wait_for([&] { return !j.find(QStringLiteral("PanelE1"), ceiling)->isVisible(); },
                       QStringLiteral("the ceiling form's layout"), 3000);
            j.type(QStringLiteral("Edit2"), QStringLiteral("2500"), Qt::Key_Tab, ceiling);
            j.click(QStringLiteral("BitBtn1"), ceiling);
            j.settle(500);
            j.check_modals();
            j.check(j.messages().size() == asked.size(), QStringLiteral("placing the ceiling said: %1")
                                                             .arg(j.messages().mid(asked.size()).join(QStringLiteral("; "))));
            j.click(QStringLiteral("SpeedButton23"), main);
            j.settle(300);
            const QStringList rows = journey::element_rows(j);
            j.check(rows.size() == 1 && rows.front().contains(QStringLiteral("|WaD|")),
                    QStringLiteral("the drawing holds:\n%1").arg(rows.join(QLatin1Char('\n'))));
            j.shot(QStringLiteral("placed"), main);
        });
    }
    void reopened_as_saved_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("source");
        // Each kind of construction file: the pipe clamp and the portal as a
        // user builds them, the others from the shipped samples.
        const struct {
            const char* row;
            const char* part;
            const char* source;
        } rows[] = {
            {"pipe clamp at the ceiling", "clamp", "clamp"},
            {"standing portal", "portal", "portal"},
            {"walls and rail (KH01)", "kh01", "KH_01_Traverse_im_Gang.st2"},
            {"ceiling cantilever (KV11)", "kv11", "KV_11_Kragarm_unter_Decke.st2"},
            {"floor to ceiling (KV13)", "kv13", "KV_13_Boden_Decke_Stuetze.st2"},
            {"fire case (KF23)", "kf23", "KF_23_F90_MS_an_Gewindestaeben.st2"},
            {"customer wall bracket (C3)", "c3", "G2BSP_Ovrik_01_AK.stk"},
            {"customer wall to wall (C4)", "c4", "G2BSP_Ovrik_05_WBD.stk"},
            {"customer ceiling rods (C5)", "c5", "G2BSP_Ovrik_09_MS_an_Gewindestaeben.stk"},
            {"customer on bearings (C6)", "c6", "G2BSP_Ovrik_06_MS_auf_Lager.stk"},
        };
        for (const auto& r : rows)
            QTest::newRow(r.row) << QString::fromLatin1(r.part) << QString::fromLatin1(r.source);
    }
    /// The pipe clamp saved and opened again counted its pipe twice (sum of
    /// forces 0,33 → 0,65 kN, the rod −0,33 → −0,65 kN, the report listed the
    /// pipe twice): the kind's preset built its clamp before the file's rows
    /// came in. Every kind opens as it was saved. After "Speichern unter" the
    /// status line still read "Verändert". Saved again after opening, a
    /// file grows by its empty number lines, which come back as 0.
    void reopened_as_saved()
    {
        QFETCH(QString, part);
        QFETCH(QString, source);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("reopen"), part, QStringLiteral("de_DE.UTF-8")));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("reopen_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const bool portal = source == QLatin1String("portal");
            const QStringList& panels = source == QLatin1String("clamp") ? rj::kClampPanels : portal ? rj::kPortalPanels : rj::kBeamPanels;

            j.step(QStringLiteral("the construction ") + source);
            if (source == QLatin1String("clamp"))
                rj::build_clamp(j);
            else if (portal)
                rj::build_portal(j);
            else
                rj::open_file(j, qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/") + source);
            rj::calculate(j, portal);
            const QStringList before = rj::figures(j, panels);
            j.shot(QStringLiteral("before"), main);

            j.step(QStringLiteral("Speichern unter"));
            const QString file = journey::work_folder() + QStringLiteral("/") + part + QStringLiteral(".stk");
            j.answer_file(file);
            j.choose_menu(rj::file_menu(329));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
            j.settle(500);
            j.check_answered();
            const QByteArray saved = rj::bytes_of(file);
            j.check(!saved.isEmpty(), QStringLiteral("nothing was saved to %1").arg(file));
            j.shot(QStringLiteral("saved"), main);
            j.check(rj::change_mark(j).isEmpty(), QStringLiteral("after the save the status line reads \"%1\"").arg(rj::change_mark(j)));

            j.step(QStringLiteral("Speichern: the same bytes"));
            j.choose_menu(rj::file_menu(328));
            j.settle(500);
            j.check_modals();
            const QByteArray again = rj::bytes_of(file);
            j.check(again == saved, QStringLiteral("saved again, the file has %1 bytes instead of %2:\n%3")
                                        .arg(again.size()).arg(saved.size()).arg(rj::line_differences(saved, again)));
            j.check(rj::change_mark(j).isEmpty(), QStringLiteral("after the second save the status line reads \"%1\"").arg(rj::change_mark(j)));

            j.step(QStringLiteral("Speichern als PDF: no question to save, the file kept"));
            const QString pdf = journey::work_folder() + QStringLiteral("/") + part + QStringLiteral(".pdf");
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
                j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                           QStringLiteral("\"weiter\" in the print dialog"), 20000);
                j.click(QStringLiteral("Button4"), w);
            });
            j.answer_file(pdf);
            j.choose_menu(rj::file_menu(236));
            j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF"), 40000);
            j.settle(300);
            j.check_answered();
            j.check(rj::bytes_of(file) == saved, QStringLiteral("the report rewrote the file: %1 bytes instead of %2:\n%3")
                                                 .arg(rj::bytes_of(file).size()).arg(saved.size())
                                                 .arg(rj::line_differences(saved, rj::bytes_of(file))));
            j.check(rj::change_mark(j).isEmpty(), QStringLiteral("after the report the status line reads \"%1\"").arg(rj::change_mark(j)));

            j.step(QStringLiteral("File > Öffnen of the saved file"));
            rj::open_file(j, file);
            rj::calculate(j, portal);
            const QStringList after = rj::figures(j, panels);
            j.shot(QStringLiteral("reopened"), main);
            QStringList differ;
            for (qsizetype i = 0; i < std::max(before.size(), after.size()); ++i)
                if (before.value(i) != after.value(i))
                    differ << QStringLiteral("saved \"%1\", opened \"%2\"").arg(before.value(i), after.value(i));
            j.check(differ.isEmpty(), QStringLiteral("opened again, the construction differs:\n%1").arg(differ.join(QLatin1Char('\n'))));
            j.check(rj::change_mark(j).isEmpty(), QStringLiteral("opened and calculated, the status line reads \"%1\"").arg(rj::change_mark(j)));

            if (source == QLatin1String("clamp")) {
                // The clamp's page builds its rows anew whenever a field is
                // left: the same values are the same construction.
                j.step(QStringLiteral("into the clamp's Fy field and out with Tab"));
                QWidget* fy = j.find(QStringLiteral("Edit30"), j.find(QStringLiteral("Statik1")));
                rj::scroll_to(j, fy);
                journey::mouse_click(fy, Qt::LeftButton);
                journey::key_click(fy, Qt::Key_Tab);
                j.settle(500);
                j.check(rj::change_mark(j).isEmpty(), QStringLiteral("a field entered and left marks the construction: \"%1\"").arg(rj::change_mark(j)));
            }

            j.step(QStringLiteral("the opened construction, Speichern unter another name"));
            const QString copy = journey::work_folder() + QStringLiteral("/") + part + QStringLiteral("_copy.stk");
            j.answer_file(copy);
            j.choose_menu(rj::file_menu(329));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
            j.settle(500);
            j.check_answered();
            j.check(rj::change_mark(j).isEmpty(), QStringLiteral("after the save the status line reads \"%1\"").arg(rj::change_mark(j)));
            const QByteArray copied = rj::bytes_of(copy);
            j.choose_menu(rj::file_menu(328));
            j.settle(500);
            j.check_modals();
            j.check(rj::bytes_of(copy) == copied, QStringLiteral("saved again, the copy has %1 bytes instead of %2:\n%3")
                                                  .arg(rj::bytes_of(copy).size()).arg(copied.size())
                                                  .arg(rj::line_differences(copied, rj::bytes_of(copy))));
            // Opened and saved, the construction is written as it was read:
            // an empty number line is read as 0 and written so, nothing else
            // changes (the standing portal's copy grew from 943 to 1 109 bytes
            // of such lines; a changed value would show here).
            j.check(rj::only_empty_numbers_as_zero(saved, copied),
                    QStringLiteral("saved, opened and saved again, the file differs in more than empty numbers read as 0:\n%1")
                        .arg(rj::line_differences(saved, copied)));
        });
    }
};

PONTIX_TEST_MAIN(TestReopen)
#include "tst_reopen.moc"
