// What a refused calculation and a refused report show, as a user meets
// them on a German desktop:
// - The sample KV12 with its fixing deleted: "nicht stabil", and then the
//   warnings page says so and names what is missing, the status line says
//   there are warnings, and no page shows a figure (results, bearing
//   reactions, anchor overview); after a switch to English the page and
//   the status line speak English, and no message is repeated.
// - A frame portal on the floor calculated with its verdicts in green, then
//   its post V2 deleted: refused, and automatic recalculation goes off; the
//   results page keeps no figure and no verdict colour (utilisation,
//   l / f, heading, sketch), the drawing no moment line; its preview, printout and PDF are
//   refused before any dialog, naming the missing member; a switch to English gives the
//   warnings page in English all the same, without a message. A portal
//   calculated with a warning and then switched off by the user stays
//   uncalculated through a switch of language.
// - A saved portal opened in a fresh program, post V2 deleted and the run
//   refused: its preview, printout and PDF name the missing member, never
//   the toolkit's words of an empty figure.
// - The sample KV12 with 1 kN more on its right bracket, which overloads
//   it: the calculation stops, and the anchor overview no longer lists the
//   forces of the stopped run beside an empty table of bearing reactions.
// - A frame portal with 40 kN on level 1: "Speichern als PDF" is refused
//   before the print dialog and the save question, naming the overloaded
//   member.
// - The sample KH03 with 5 kN on its bracket: "Speichern als PDF" is
//   refused before anything is asked, naming the exceeded limit, in words
//   for a PDF; a switch to English gives the warnings page and the status
//   line in English.
// - The same construction printed: the report's warnings page carries the
//   alarm "Achtung Konstruktion fehlerhaft" once, not glued to every
//   warning.
#include "JourneyPortal.h"
#include "print_system.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Graphics.h"
#include "Grids.h"

#include <QRegularExpression>
#include <QScrollBar>

#include <algorithm>

namespace refused_runs {

using journey::Journey;

// The lines of the workbench's warnings page as shown, blank ones left out.
QStringList shown_warnings(Journey& j)
{
    QWidget* memo = j.find(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1")));
    const QString text = memo ? journey::shown_text(memo) : QString();
    QStringList out;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\r\\n\\x{2029}]")), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            out << line.trimmed();
    return out;
}

QString status_text(Journey& j)
{
    TStatusPanel* p = journey::editor_status_panel(j, 2);
    return p ? p->text() : QString();
}

// The first figure of a portal's results page (post V1's largest moment),
// read where the user reads it; empty when nothing was calculated.
QString portal_result(Journey& j)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton7"), j.main_window());
    j.wait_for([&] { QWidget* w = j.find(QStringLiteral("Panel217"), statics); return w && w->isVisible(); },
               QStringLiteral("the portal's results page"));
    return j.read(QStringLiteral("Panel217"), statics).trimmed();
}

// Whether a widget shows a colour the results give as a verdict (green
// passed, yellow nearly, red failed) anywhere, as the screen draws it.
bool shows_any_of(QWidget* w, std::initializer_list<TColor> colours)
{
    const QImage shown = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> wanted;
    for (TColor c : colours)
        wanted.push_back(to_qcolor(c).rgb());
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (std::find(wanted.begin(), wanted.end(), shown.pixel(x, y)) != wanted.end())
                return true;
    return false;
}

bool shows_verdict_colour(QWidget* w)
{
    return shows_any_of(w, {clLime, clYellow, clRed});
}

// The value panels of a portal's results page: both posts, the three
// levels and the joints.
const char* const kPortalValues[] = {
    "Panel215", "Panel217", "Panel210", "Panel208", "Panel203", "Panel202", "Panel290",   // post V1
    "Panel185", "Panel184", "Panel196", "Panel194", "Panel243", "Panel188", "Panel295",   // post V2
    "Panel275", "Panel277", "Panel270", "Panel268", "Panel278", "Panel262", "Panel301a",  // level 1
    "Panel361", "Panel237", "Panel230", "Panel376", "Panel280", "Panel381", "Panel385",   // level 2
    "Panel236", "Panel241", "Panel229", "Panel254", "Panel248", "Panel281", "Panel390",   // level 3
    "Panel286", "Panel298", "Panel305", "Panel309", "Panel395", "Panel401", "Panel406", "Panel411"};

// What the portal's results page shows that the user sees: each value
// panel in sight with its text, and "(colour)" behind the panels, the
// heading and the utilisation sketch that show a verdict colour.
QStringList portal_page_verdicts(Journey& j)
{
    portal_result(j);
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QStringList shown;
    for (const char* name : kPortalValues) {
        QWidget* w = j.find(QLatin1String(name), statics);
        if (!w || !w->isVisible())
            continue;
        const QString text = j.read(QLatin1String(name), statics).trimmed();
        if (!text.isEmpty() || shows_verdict_colour(w))
            shown << QLatin1String(name) + QStringLiteral(" \"") + text + QLatin1Char('"')
                         + (shows_verdict_colour(w) ? QStringLiteral(" (colour)") : QString());
    }
    for (const char* name : {"Panel171", "PaintBoxDEFB"})
        if (QWidget* w = j.find(QLatin1String(name), statics); w && w->isVisible() && shows_verdict_colour(w))
            shown << QLatin1String(name) + QStringLiteral(" (colour)");
    return shown;
}

// Brings a row of the element list into sight as a user does: the scroll
// bar's lower arrow, clicked until the row shows whole.
void scroll_element_list_to(Journey& j, int row)
{
    TStringGrid* grid = journey::element_grid(j);
    QScrollBar* bar = nullptr;
    for (QScrollBar* b : grid->findChildren<QScrollBar*>())
        if (b->orientation() == Qt::Vertical && b->isVisible())
            bar = b;
    const auto whole = [&] {
        const TRect cell = grid->CellRect(4, row);
        return cell.Right > cell.Left && (!bar || cell.Bottom <= bar->height());
    };
    for (int click = 0; bar && click < 50 && !whole(); ++click)
        j.click_point(bar, QPoint(bar->width() / 2, bar->height() - bar->width() / 2));
    j.check(whole(), QStringLiteral("row %1 of the element list does not come into sight").arg(row));
}

// Preview, printout and PDF of a portal whose run was refused for a
// missing member: each is refused before any dialog, naming the member, in
// the words of what was asked.
void reports_name_the_missing_member(Journey& j)
{
    const QString why = QStringLiteral("\nKonstruktion überprüfen -> nicht stabil!\n"
                                       "Dem Portal fehlt ein Pfosten oder der Riegel der Ebene 1. \n\t -");
    const struct {
        const char* command;
        QString refusal;
    } reports[] = {
        {"Vorschau", QStringLiteral("Ein Bauteil fehlt") + why + QStringLiteral("Vorschau wird abgebrochen-")},
        {"Drucken", QStringLiteral("Ein Bauteil fehlt") + why + QStringLiteral("Druck wird abgebrochen-")},
        {"Speichern als PDF", QStringLiteral("Ein Bauteil fehlt - PDF-Erzeugung nicht möglich") + why
                                  + QStringLiteral("PDF-Erzeugung abgebrochen-")},
    };
    for (const auto& report : reports) {
        j.step(QLatin1String(report.command));
        QString refusal;
        j.answer_message(QMessageBox::Ok, &refusal);
        j.choose_menu({QStringLiteral("Datei"), QLatin1String(report.command)});
        j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the report"));
        j.check_answered();
        j.check(refusal == report.refusal, QStringLiteral("%1 was refused with \"%2\"").arg(QLatin1String(report.command), refusal));
    }
}

// The figures the results page shows ("maxBS \"12,6\""), none when empty.
QStringList results_figures(Journey& j)
{
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    j.click(QStringLiteral("SpeedButton7"), j.main_window());
    j.wait_for([&] { QWidget* w = j.find(QStringLiteral("maxBS"), statics); return w && w->isVisible(); },
               QStringLiteral("the results page"));
    QStringList figures;
    for (const char* name : {"maxBS", "maxM", "minM", "maxD", "minD", "Panel16nn", "BL1", "BL2", "DL1", "DL2"})
        if (!j.read(QLatin1String(name), statics).trimmed().isEmpty())
            figures << QLatin1String(name) + QStringLiteral(" \"") + j.read(QLatin1String(name), statics) + QLatin1Char('"');
    // The stress and the deflection rating say their verdict in colour too.
    for (const char* name : {"maxBS", "Panel16nn"})
        if (QWidget* w = j.find(QLatin1String(name), statics); w && shows_any_of(w, {clLime, clYellow, clRed, clFuchsia}))
            figures << QLatin1String(name) + QStringLiteral(" (colour)");
    return figures;
}

// The data rows (from row 2) of a window's grid that show anything.
QStringList grid_data_rows(Journey& j, QWidget* window)
{
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), window));
    j.check(grid != nullptr, QStringLiteral("%1 shows no grid").arg(window->objectName()));
    QStringList rows;
    for (int r = 2; r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid->colCount(); ++c)
            cells << grid->cells(c, r).trimmed();
        if (!cells.join(QString()).isEmpty())
            rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The bearing reactions' rows, read in their window and closed again.
QStringList bearing_rows(Journey& j)
{
    j.click(QStringLiteral("SpeedButton24"), j.main_window());
    QWidget* reactions = j.find(QStringLiteral("KBelastungen"));
    j.check(reactions && reactions->isVisible(), QStringLiteral("the bearing reactions did not open"));
    j.shot(QStringLiteral("reactions"), reactions);
    const QStringList rows = grid_data_rows(j, reactions);
    j.click(QStringLiteral("Button1"), reactions);
    return rows;
}

// The anchor overview's rows, read in the overview and closed by Escape.
QStringList anchor_rows(Journey& j)
{
    j.click(QStringLiteral("SpeedButton31"), j.main_window());
    QWidget* overview = j.find(QStringLiteral("Duebel"));
    j.check(overview && overview->isVisible(), QStringLiteral("the anchor overview did not open"));
    j.shot(QStringLiteral("anchors"), overview);
    const QStringList rows = grid_data_rows(j, overview);
    j.press_key(overview, Qt::Key_Escape, QStringLiteral("the anchor overview"));
    j.wait_for([overview] { return !overview->isVisible(); }, QStringLiteral("the anchor overview to close"));
    return rows;
}

// No page shows a figure of the refused run.
void no_figures_anywhere(Journey& j)
{
    const QStringList results = results_figures(j);
    j.check(results.isEmpty(), QStringLiteral("the results page shows %1").arg(results.join(QStringLiteral(", "))));
    QWidget* diagram = j.find(QStringLiteral("PaintBox4"), j.find(QStringLiteral("Graph01")));
    j.check(!diagram || !diagram->isVisible(), QStringLiteral("the moment and deflection diagram is shown"));
    const QStringList bearings = bearing_rows(j);
    j.check(bearings.isEmpty(), QStringLiteral("the bearing reactions show %1").arg(bearings.join(QStringLiteral(" / "))));
    const QStringList anchors = anchor_rows(j);
    j.check(anchors.isEmpty(), QStringLiteral("the anchor overview shows %1").arg(anchors.join(QStringLiteral(" / "))));
}

// Deletes the listed element whose kind (LK) is `kind`, which leaves the
// construction without a support or fixing: the message, then the
// warnings page says so and names what is missing, and no page shows a
// figure.
void delete_the_fixing(Journey& j, const QString& kind, const QString& what)
{
    j.step(QStringLiteral("delete the %1").arg(what));
    QString said;
    j.answer_message(QMessageBox::Ok, &said);
    journey::listed(j);
    journey::delete_listed_row(j, 7, kind, what);
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message of an unstable construction"));
    j.check_answered();
    j.settle_after_calculation();
    j.check_modals();
    j.shot(QStringLiteral("unstable"), j.main_window());
    j.check(said == QStringLiteral("Konstruktion überprüfen -> nicht stabil"), QStringLiteral("the message read \"%1\"").arg(said));
    const QStringList warnings = shown_warnings(j);
    j.check(warnings == QStringList{QStringLiteral("Konstruktion überprüfen -> nicht stabil!"),
                                    QStringLiteral("Es fehlt ein Lager oder eine Befestigung.")},
            QStringLiteral("the warnings page reads \"%1\"").arg(warnings.join(QStringLiteral(" | "))));
    j.check(status_text(j) == QLatin1String("Warnungen oder Fehler sind vorhanden."),
            QStringLiteral("the status line reads \"%1\"").arg(status_text(j)));
    no_figures_anywhere(j);
    // Looking at the pages leaves the reason standing.
    j.check(shown_warnings(j) == warnings, QStringLiteral("the warnings page now reads \"%1\"").arg(shown_warnings(j).join(QStringLiteral(" | "))));
}

// The sample KH03 with 5 kN more on its bracket, calculated.
void overloaded_wall_bracket(Journey& j)
{
    j.step(QStringLiteral("open the sample KH03, 5 kN on its bracket"));
    journey::open_sample(j, QStringLiteral("SpeedButton29"));
    journey::results_and_auto(j);
    journey::place_point_force(j, QStringLiteral("300"), QStringLiteral("2000"), QStringLiteral("5"));
    journey::results_and_auto(j);
    j.shot(QStringLiteral("overloaded"), j.main_window());
}

}  // namespace refused_runs

using namespace refused_runs;

class TestRefusedRuns : public QObject {
    Q_OBJECT
private slots:
    /// KV12 with its fixing deleted: "nicht stabil", then an empty warnings
    /// page, and the header still showed the fixing's 6,00 kN.
    void unstable_column_says_why_and_shows_no_figures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("unstable")));
            return;
        }
        if (journey::part() != QLatin1String("unstable"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("unstable_column"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open and calculate the sample KV12"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            journey::results_and_auto(j);
            j.check(!results_figures(j).isEmpty(), QStringLiteral("the sample shows no results"));
            j.check(!anchor_rows(j).isEmpty(), QStringLiteral("the sample's anchor overview is empty"));

            delete_the_fixing(j, QStringLiteral("FF"), QStringLiteral("column's fixing"));

            // The refusal switched automatic recalculation off; its lines
            // stayed German until the next run.
            j.step(QStringLiteral("switch to English"));
            const int said = int(j.messages().size());
            journey::choose_language(j, QStringLiteral("Image_EN"));
            j.settle_after_calculation();
            j.check_modals();
            j.shot(QStringLiteral("unstable_english"), j.main_window());
            const QStringList english = shown_warnings(j);
            j.check(english == QStringList{QStringLiteral("Check construction -> not stable!"),
                                           QStringLiteral("A support or fixing is missing.")},
                    QStringLiteral("the warnings page reads \"%1\"").arg(english.join(QStringLiteral(" | "))));
            j.check(status_text(j) == QLatin1String("Warnings or errors are present."),
                    QStringLiteral("the status line reads \"%1\"").arg(status_text(j)));
            j.check(int(j.messages().size()) == said, QStringLiteral("the switch said %1").arg(j.messages().mid(said).join(QStringLiteral("; "))));
            no_figures_anywhere(j);
        });
    }

    /// A portal without its post V2 is refused and automatic recalculation
    /// goes off; after a switch to English its lines stayed German until
    /// the next run.
    void incomplete_portal_says_why_in_the_new_language()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("portal")));
            return;
        }
        if (journey::part() != QLatin1String("portal"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("incomplete_portal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("a frame portal on the floor with 1 kN on level 1, calculated"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            journey::take_portal_over(j, portal);
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
            // The passing run paints its verdicts: "Auslastung" of post V1
            // and "Verhältnis l / f" of level 1 in green.
            const QStringList passed = portal_page_verdicts(j);
            j.shot(QStringLiteral("passed"), j.main_window());
            for (const char* name : {"Panel290", "Panel262"})
                j.check(std::any_of(passed.begin(), passed.end(), [name](const QString& p) {
                            return p.startsWith(QLatin1String(name) + QLatin1Char(' ')) && p.endsWith(QStringLiteral("(colour)"));
                        }),
                        QStringLiteral("%1 shows no verdict after the passing run: %2").arg(QLatin1String(name), passed.join(QStringLiteral(", "))));

            j.step(QStringLiteral("delete post V2"));
            journey::listed(j);
            journey::delete_listed_row(j, 7, QStringLiteral("TP_V2"), QStringLiteral("post V2"));
            j.settle_after_calculation();
            j.check_modals();
            const QStringList german = shown_warnings(j);
            j.check(german == QStringList{QStringLiteral("Konstruktion überprüfen -> nicht stabil!"),
                                          QStringLiteral("Dem Portal fehlt ein Pfosten oder der Riegel der Ebene 1.")},
                    QStringLiteral("the warnings page reads \"%1\"").arg(german.join(QStringLiteral(" | "))));
            // The refused run leaves neither a figure nor a verdict colour.
            const QStringList refused = portal_page_verdicts(j);
            j.shot(QStringLiteral("refused_results"), j.main_window());
            j.check(refused.isEmpty(), QStringLiteral("the refused portal's results page shows %1").arg(refused.join(QStringLiteral(", "))));
            // Nor does the drawing keep the moment lines of the run before.
            QWidget* drawing = j.find(QStringLiteral("PaintBox1"), j.find(QStringLiteral("Graph01")));
            j.check(drawing && !shows_any_of(drawing, {clMaroon}), QStringLiteral("the drawing shows the moments of the run before"));

            // The windows still hold the figures and both posts of the run
            // before the deletion: each report is refused all the same.
            reports_name_the_missing_member(j);

            j.step(QStringLiteral("switch to English"));
            const int said = int(j.messages().size());
            journey::choose_language(j, QStringLiteral("Image_EN"));
            j.settle_after_calculation();
            j.check_modals();
            j.shot(QStringLiteral("english"), j.main_window());
            const QStringList english = shown_warnings(j);
            j.check(english == QStringList{QStringLiteral("Check construction -> not stable!"),
                                           QStringLiteral("The portal lacks a post or the beam of level 1.")},
                    QStringLiteral("the warnings page reads \"%1\"").arg(english.join(QStringLiteral(" | "))));
            j.check(status_text(j) == QLatin1String("Warnings or errors are present."),
                    QStringLiteral("the status line reads \"%1\"").arg(status_text(j)));
            j.check(int(j.messages().size()) == said, QStringLiteral("the switch said %1").arg(j.messages().mid(said).join(QStringLiteral("; "))));
        });
    }

    /// From a fresh start, a saved portal opened, its post V2 deleted and
    /// its run refused: the preview and the printout gave the toolkit's
    /// English "'' is not a valid floating point value" instead of the cause.
    void fresh_refused_portal_report_says_why()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("fresh_portal")));
            return;
        }
        if (journey::part() != QLatin1String("fresh_portal"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("fresh_refused_portal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString file = journey::work_folder() + QStringLiteral("/portal_three_levels.stk");
            QFile::remove(file);
            j.check(QFile::copy(qEnvironmentVariable("PONTIX_SOURCE_DIR") + QStringLiteral("/tests/data/same_answer/portal_three_levels.stk"), file),
                    QStringLiteral("cannot copy the portal to %1").arg(file));
            journey::open_construction(j, file);

            j.step(QStringLiteral("delete post V2, calculate"));
            const QStringList rows = journey::listed(j);
            int post = 0;
            for (int r = 0; r < rows.size(); ++r)
                if (rows[r].section(QLatin1Char('|'), 7, 7) == QLatin1String("TP_V2"))
                    post = r + 1;
            scroll_element_list_to(j, post);
            journey::delete_listed_row(j, 7, QStringLiteral("TP_V2"), QStringLiteral("post V2"));
            j.settle_after_calculation();
            journey::results_and_auto(j);
            j.shot(QStringLiteral("refused"), j.main_window());
            const QStringList german = shown_warnings(j);
            j.check(german == QStringList{QStringLiteral("Konstruktion überprüfen -> nicht stabil!"),
                                          QStringLiteral("Dem Portal fehlt ein Pfosten oder der Riegel der Ebene 1.")},
                    QStringLiteral("the warnings page reads \"%1\"").arg(german.join(QStringLiteral(" | "))));
            reports_name_the_missing_member(j);
        });
    }

    /// A portal calculated with a warning, then automatic recalculation
    /// switched off by the user: a switch of language must not calculate
    /// what the user left uncalculated.
    void switch_leaves_a_portal_uncalculated()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("portal_off")));
            return;
        }
        if (journey::part() != QLatin1String("portal_off"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_switched_off"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open a portal with a force right of post V2, calculate"));
            const QString file = journey::work_folder() + QStringLiteral("/portal_force_past.stk");
            j.check(journey::write_portal_with_force_beside_the_posts(file), QStringLiteral("cannot write %1").arg(file));
            journey::open_construction(j, file);
            journey::results_and_auto(j);
            j.wait_for([&j] { return !shown_warnings(j).isEmpty(); }, QStringLiteral("the warnings page to name the force"));
            portal_result(j);
            journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));

            j.step(QStringLiteral("automatic recalculation off"));
            j.click(QStringLiteral("SpeedButton28"), main);
            j.settle_after_calculation();
            auto* automatic = dynamic_cast<TSpeedButton*>(j.find(QStringLiteral("SpeedButton28"), main));
            j.check(automatic && !automatic->down(), QStringLiteral("automatic recalculation is still on"));
            j.check(portal_result(j).isEmpty(), QStringLiteral("the portal's results show with it off"));

            j.step(QStringLiteral("switch to English"));
            const int said = int(j.messages().size());
            journey::choose_language(j, QStringLiteral("Image_EN"));
            j.settle_after_calculation();
            j.check_modals();
            j.shot(QStringLiteral("english"), main);
            j.check(!automatic->down(), QStringLiteral("the switch turned automatic recalculation on"));
            const QString shown = portal_result(j);
            j.check(shown.isEmpty(), QStringLiteral("the switch calculated the portal: %1").arg(shown));
            j.check(int(j.messages().size()) == said, QStringLiteral("the switch said %1").arg(j.messages().mid(said).join(QStringLiteral("; "))));
        });
    }

    /// A frame profile on a frame holder on the floor, the holder deleted:
    /// the frame kinds end as the column does.
    void frame_without_its_holder_says_why()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("frame")));
            return;
        }
        if (journey::part() != QLatin1String("frame"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("frame_without_holder"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::frame_profile_on_floor_holder(j);
            journey::results_and_auto(j);
            j.check(!results_figures(j).isEmpty(), QStringLiteral("the frame shows no results"));

            const QStringList rows = journey::listed(j);
            QString holder;
            for (const QString& row : rows)
                if (row.section(QLatin1Char('|'), 7, 7) != QLatin1String("WD") && !row.section(QLatin1Char('|'), 7, 7).startsWith(QLatin1String("STF")))
                    holder = row.section(QLatin1Char('|'), 7, 7);
            j.check(!holder.isEmpty(), QStringLiteral("no holder in the element list:\n%1").arg(rows.join(QLatin1Char('\n'))));
            delete_the_fixing(j, holder, QStringLiteral("frame holder"));
        });
    }

    /// KV12 with an overloaded bracket: the calculation stopped, the
    /// bearing reactions were empty and the anchor overview listed the
    /// bracket's forces of the stopped run; the results page read "im
    /// Abschnitt [ - ]" under its empty verdict.
    void overloaded_column_shows_no_figures()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("overloaded")));
            return;
        }
        if (journey::part() != QLatin1String("overloaded"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("overloaded_column"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the sample KV12, 1 kN more on its right bracket"));
            journey::open_sample(j, QStringLiteral("SpeedButton40"));
            journey::results_and_auto(j);
            journey::place_point_force(j, QStringLiteral("1250"), QStringLiteral("1200"), QStringLiteral("1"));
            journey::results_and_auto(j);
            j.shot(QStringLiteral("overloaded"), j.main_window());
            j.check(shown_warnings(j).contains(QStringLiteral("AK 41-450 überlastet")),
                    QStringLiteral("the warnings page reads \"%1\"").arg(shown_warnings(j).join(QStringLiteral(" | "))));
            no_figures_anywhere(j);
            // No place of a rating without one: "im Abschnitt [ - ]" stood
            // under the empty verdict.
            const QString place = j.read(QStringLiteral("Memo4"), j.find(QStringLiteral("Statik1")));
            j.check(!place.contains(QLatin1Char('[')), QStringLiteral("the deflection's place reads \"%1\"").arg(place));
        });
    }

    /// KH03 with 5 kN: the PDF asked to save first, then refused with
    /// "Grenzwerte überschritten - PDF Erzeugung nicht möglich", naming no
    /// limit; after a switch to English the warnings stayed German.
    void refused_pdf_says_why_first()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("pdf")));
            return;
        }
        if (journey::part() != QLatin1String("pdf"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refused_pdf"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            overloaded_wall_bracket(j);
            const QString limit = QStringLiteral("Konstruktion überschreitet den zulässigen Wert von 158,2 N/mm^2!");
            j.check(shown_warnings(j).contains(limit), QStringLiteral("the warnings page reads \"%1\"").arg(shown_warnings(j).join(QStringLiteral(" | "))));

            j.step(QStringLiteral("Speichern als PDF: refused before anything is asked"));
            // No print dialog and no save question is answered: the refusal
            // must be the first and only thing the command says.
            QString refusal;
            j.answer_message(QMessageBox::Ok, &refusal);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the PDF"));
            j.check_answered();
            j.check_modals();
            j.check(j.messages().size() == 1, QStringLiteral("the command said %1").arg(j.messages().join(QStringLiteral("; "))));
            j.check(refusal.startsWith(QStringLiteral("Grenzwerte überschritten")), QStringLiteral("the refusal begins \"%1\"").arg(refusal.left(60)));
            j.check(refusal.contains(QLatin1Char('\n') + limit + QLatin1Char('\n')), QStringLiteral("the refusal names no limit: \"%1\"").arg(refusal));
            j.check(refusal.endsWith(QStringLiteral("-PDF-Erzeugung abgebrochen-")), QStringLiteral("the refusal ends \"%1\"").arg(refusal.right(40)));

            j.step(QStringLiteral("switch to English"));
            journey::choose_language(j, QStringLiteral("Image_EN"));
            j.settle_after_calculation();
            j.check_modals();
            j.shot(QStringLiteral("english"), j.main_window());
            const QStringList english = shown_warnings(j);
            j.check(english.contains(QStringLiteral("Warning!"))
                        && english.contains(QStringLiteral("Construction exceeds the permissible value of 158,2 N/mm^2!")),
                    QStringLiteral("the warnings page reads \"%1\"").arg(english.join(QStringLiteral(" | "))));
            j.check(!english.join(QLatin1Char(' ')).contains(QStringLiteral("Warnung")),
                    QStringLiteral("German stays on the warnings page: \"%1\"").arg(english.join(QStringLiteral(" | "))));
            j.check(status_text(j) == QLatin1String("Warnings or errors are present."),
                    QStringLiteral("the status line reads \"%1\"").arg(status_text(j)));
        });
    }

    /// A portal with 40 kN on level 1: "Speichern als PDF" showed the print
    /// dialog and the save question first, then only the heading, naming no
    /// limit; the portal's members are checked as the editor paints them.
    void overloaded_portal_pdf_refused_first()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refused_runs"), QStringLiteral("portal_pdf")));
            return;
        }
        if (journey::part() != QLatin1String("portal_pdf"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("overloaded_portal_pdf"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("a frame portal on the floor with 40 kN on level 1, calculated"));
            QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
            journey::take_portal_over(j, portal);
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("40"));
            journey::results_and_auto(j);
            j.check_modals();

            j.step(QStringLiteral("Speichern als PDF: refused before anything is asked"));
            QString refusal;
            j.answer_message(QMessageBox::Ok, &refusal);
            const int said = int(j.messages().size());
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the PDF"));
            j.check_answered();
            j.check_modals();
            j.check(int(j.messages().size()) == said + 1, QStringLiteral("the command said %1").arg(j.messages().mid(said).join(QStringLiteral("; "))));
            const QStringList lines = refusal.split(QLatin1Char('\n'));
            j.check(lines.size() >= 3 && lines.first() == QStringLiteral("Grenzwerte überschritten - PDF-Erzeugung nicht möglich")
                        && lines.mid(1).join(QLatin1Char(' ')).contains(QStringLiteral("Auslastung überschritten")),
                    QStringLiteral("the refusal names no limit: \"%1\"").arg(refusal));
            j.check(refusal.endsWith(QStringLiteral("-PDF-Erzeugung abgebrochen-")), QStringLiteral("the refusal ends \"%1\"").arg(refusal.right(40)));
        });
    }

    /// The printed report of KH03 with 5 kN: every warning line ended with
    /// "Achtung Konstruktion fehlerhaft" glued on.
    void printed_warnings_page_carries_the_alarm_once()
    {
        if (!journey::in_program_folder()) {
            const QString why = pontix_test::PrintSystem::unavailable();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            pontix_test::PrintSystem print;
            QVERIFY2(print.start_with_pdf_printer(QStringLiteral("Pontix_PDF")), qPrintable(print.error()));
            qputenv("PONTIX_JOURNEY_PRINTED", QFile::encodeName(print.outputFolder()));
            qputenv("PONTIX_JOURNEY_SPOOL", QFile::encodeName(print.spoolFolder()));
            journey::Installation inst;
            QVERIFY2(inst.run(QStringLiteral("refused_runs"), QStringLiteral("print")), qPrintable(print.log()));
            return;
        }
        if (journey::part() != QLatin1String("print"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("printed_warnings"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            overloaded_wall_bracket(j);
            j.check(shown_warnings(j).size() >= 3, QStringLiteral("the warnings page reads \"%1\"").arg(shown_warnings(j).join(QStringLiteral(" | "))));

            j.step(QStringLiteral("print the statics report"));
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
                j.pick(QStringLiteral("ComboBox1"), QStringLiteral("Pontix_PDF"), w);
                j.click(QStringLiteral("Button4"), w);
            });
            j.answer_message(QMessageBox::Yes);   // the sample is saved as the user's own first
            j.answer_file(journey::work_folder() + QStringLiteral("/KH03_5kN.st2"));
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Drucken")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the print dialog"));
            j.check_answered();
            // Once the printer has printed it, the job the program handed over.
            const QStringList printed = pontix_test::PrintSystem::printed_in(qEnvironmentVariable("PONTIX_JOURNEY_PRINTED"),
                                                                             qEnvironmentVariable("CUPS_SERVER"), 1);
            j.check(printed.size() == 1, QStringLiteral("%1 printouts").arg(printed.size()));
            const QStringList jobs = pontix_test::PrintSystem::jobs_in(qEnvironmentVariable("PONTIX_JOURNEY_SPOOL"));
            j.check(jobs.size() == 1, QStringLiteral("%1 jobs printed").arg(jobs.size()));
            const QString text = journey::pdf_text(jobs.value(0));
            const QString alarm = QStringLiteral("Achtung Konstruktion fehlerhaft");
            j.check(text.count(alarm) == 1, QStringLiteral("the report prints the alarm %1 times:\n%2").arg(text.count(alarm)).arg(text));
            j.check(!text.contains(QStringLiteral("!") + alarm) && !text.contains(QStringLiteral(".") + alarm),
                    QStringLiteral("the alarm is glued to a warning:\n%1").arg(text));
            j.check(text.count(QStringLiteral("Fehler und Warnungen")) == 1,
                    QStringLiteral("the heading stands %1 times").arg(text.count(QStringLiteral("Fehler und Warnungen"))));
        });
    }
};

PONTIX_TEST_MAIN(TestRefusedRuns)
#include "tst_refused_runs.moc"
