// A standing portal with three levels as a user reports it: the parts
// window and both PDFs list the saw lengths alike, each level's page names
// its own level, and the warnings page of an overloaded portal prints its
// heading once, apart from its lines, and says what the report leaves out.
#include "JourneyPortal.h"

#include "Grids.h"

#include <QTextLayout>

#include <variant>
#include "PreparedReport.h"
#include "Report.h"
#include "ReportPreview.h"
#include "datenmodul1.h"
#include "../support/report_pages.h"

using journey::Journey;

namespace {

// A standing portal with levels 2 and 3, one load on each level.
void build_three_levels(Journey& j, const QString& kN)
{
    // Both windows are needed: the boxes for levels 2 and 3 are looked up under the statics
    // window, while the portal window is only opened and then taken over.
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
    // Levels 2 and 3 are ticked before the take-over. Level 1 is not ticked here, although the
    // loads below count on all three levels.
    journey::tick_portal_level(j, statics, "CategoryPanel20", "CheckBoxEB2");
    journey::tick_portal_level(j, statics, "CategoryPanel21", "CheckBoxEB3");
    journey::take_portal_over(j, portal);
    // All three loads share x 1500 and the same size, so "1" gives 1 kN at each of the heights
    // 1500, 1000 and 500, which makes 3 kN in total.
    for (const char* y : {"1500", "1000", "500"})
        journey::place_point_force(j, QStringLiteral("1500"), QLatin1String(y), kN);
    journey::results_and_auto(j);
    // The results page fills itself in a visible sequence of some seconds
    // (an overloaded portal's run ends on its warnings page).
    j.wait_for([&] { return !j.find(QStringLiteral("ProgressBar2"), statics)->isVisible(); },
               QStringLiteral("the portal's results"), 20000);
    j.settle(500);
}

// The rows of a grid of the parts window, cells joined by "|".
QStringList grid_rows(Journey& j, QWidget* window, const char* name)
{
    // The cast gives null for a widget of another class as well as for none at all, so the one
    // check after it covers both cases.
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QLatin1String(name), window));
    j.check(grid != nullptr, QStringLiteral("the parts window shows no %1").arg(QLatin1String(name)));
    QStringList rows;
    // Row 0 is left out, so a grid with a row count of 1 gives an empty list.
    for (int r = 1; r < grid->rowCount(); ++r) {
        QStringList cells;
        // Five columns are read whatever the grid's own column count is. They give the form the
        // test compares with, such as "2|810003|1780|mm|Trägerprofil TP T 100". Trimming keeps
        // padding in a cell from spoiling that comparison.
        for (int c = 0; c < 5; ++c)
            cells << grid->cells(c, r).trimmed();
        // The bar keeps the cells separable, because a designation such as "Trägerprofil TP T 100"
        // contains blanks itself.
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Datei > Speichern als PDF: "weiter" in the print dialog once it offers
// it, the construction saved first where the program asks.
report_pages::PdfText save_pdf(Journey& j, const QString& pdf, const QString& construction, bool askedToSave)
{
    // The answers are laid down before the menu entry is chosen, since the dialogs they serve open
    // as a result of that choice. Their order here is print dialog, question and construction file
    // if expected, then the PDF's name.
    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
        // The button is looked up again on every poll, so one that is created or shown late is
        // still found, and a null result only means waiting on.
        j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                   QStringLiteral("\"weiter\" in the print dialog"), 20000);
        j.click(QStringLiteral("Button4"), w);
    });
    // The flag has to match what the program will do: the wait below ends only when no answer is
    // pending, so an answer for a question that never comes would hold it up until its time limit.
    if (askedToSave) {
        j.answer_message(QMessageBox::Yes);
        j.answer_file(construction);
    }
    j.answer_file(pdf);
    j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(236, 0))});
    // A new QFileInfo is made on each poll because an existing one may keep its cached size. A
    // file that does not exist yet has size 0, so the wait covers both its creation and its first
    // bytes.
    j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF %1").arg(pdf), 40000);
    j.check_answered();
    return report_pages::read(pdf);
}

}  // namespace

// Each test works in two stages. Started outside the program folder, it sets up an installation
// and runs the test program there with a part name. Inside the folder, the test whose name equals
// that part does the work and the other skips, so each construction gets a program of its own.
class TestPortalReport : public QObject {
    Q_OBJECT
private slots:
    void three_levels_as_the_user_reads_them()
    {
        // The outer run does nothing but pass on the result of the inner one, so the return must
        // come before any Journey is made.
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_report"), QStringLiteral("all")));
            return;
        }
        if (journey::part() != QLatin1String("all"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_report"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString work = journey::work_folder();
            j.step(QStringLiteral("a standing portal with three levels, 1 kN on each"));
            build_three_levels(j, QStringLiteral("1"));

            j.step(QStringLiteral("the parts window"));
            QStringList saw, order;
            QString weight;
            j.answer_window(QStringLiteral("PU_DE_ST"), [&](QWidget* w) {
                j.shot(QStringLiteral("parts_window"), w);
                // These rows serve twice: first against the fixed list of saw lengths, later
                // against the PDF. For the second use the bars become blanks, so
                // "3|810003|970|mm|Trägerprofil TP T 100" must be printed as "3 810003 970 mm
                // Trägerprofil TP T 100", in the same order.
                saw = grid_rows(j, w, "StringGrid2");
                order = grid_rows(j, w, "StringGrid1");
                weight = j.read(QStringLiteral("Panel6"), w);
                // Closing comes last, once the texts have been copied into variables that outlive
                // the window.
                w->close();
            });
            j.click(QStringLiteral("SpeedButton62"), j.main_window());
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the parts window"));
            const QStringList sawShown{QStringLiteral("2|810003|1780|mm|Trägerprofil TP T 100"),
                                       QStringLiteral("3|810003|970|mm|Trägerprofil TP T 100")};
            j.check(saw == sawShown, QStringLiteral("the parts window lists the saw lengths:\n%1").arg(saw.join(QLatin1Char('\n'))));

            j.step(QStringLiteral("the report's PDF"));
            const QString pdf = work + QStringLiteral("/portal3.pdf");
            const report_pages::PdfText text = save_pdf(j, pdf, work + QStringLiteral("/portal3.st2"), true);
            for (int p = 1; p <= text.count(); ++p)
                report_pages::keep_png(pdf, p, QStringLiteral("portal_report_p%1").arg(p));

            j.step(QStringLiteral("the saw lengths as the parts window groups them"));
            QStringList printed;
            for (const QString& line : text.all().split(QLatin1Char('\n')))
                if (line.contains(QLatin1String("810003")) && line.contains(QLatin1String(" mm ")))
                    printed << line.simplified();
            QStringList expected;
            for (const QString& row : saw)
                expected << row.split(QLatin1Char('|')).join(QLatin1Char(' '));
            j.check(printed == expected, QStringLiteral("the PDF prints the saw lengths\n%1\nwhere the parts window shows\n%2")
                                             .arg(printed.join(QLatin1Char('\n')), expected.join(QLatin1Char('\n'))));

            j.step(QStringLiteral("each level's page with its own caption"));
            for (int level = 1; level <= 3; ++level) {
                const QString heading = QStringLiteral("Ebene %1 - Durchbiegung mit Momentenverlauf").arg(level);
                // Counted per level, so that a missing page and a doubled one both fail below.
                int found = 0;
                for (const QString& page : text.pages) {
                    if (!page.contains(heading))
                        continue;
                    ++found;
                    // All three captions are looked for on the page, not just its own: the page of
                    // level 2 must carry E2 and must lack E1 and E3.
                    for (int other = 1; other <= 3; ++other) {
                        const bool shown = page.contains(QStringLiteral("Ebene E%1 = STA T 100 / Profil TP T 100").arg(other));
                        // Comparing the two truth values covers both directions at once: a caption
                        // that is there but foreign fails just as its own caption fails when
                        // absent.
                        j.check(shown == (other == level),
                                QStringLiteral("the page of level %1 %2 the caption of level %3:\n%4")
                                    .arg(level).arg(shown ? QStringLiteral("carries") : QStringLiteral("lacks")).arg(other).arg(page));
                    }
                }
                // This stands after the page loop because a report without the heading would never
                // reach the caption checks and would otherwise pass.
                j.check(found == 1, QStringLiteral("%1 pages of level %2").arg(found).arg(level));
            }
        });
    }

    // The same portal as in the other test, but with 30 kN instead of 1 kN on each level. The
    // report is read from the preview's prepared pages rather than from a PDF, because the last
    // check needs the positions of the drawn lines.
    void overloaded_report_says_what_it_leaves_out()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("portal_report"), QStringLiteral("overloaded")));
            return;
        }
        if (journey::part() != QLatin1String("overloaded"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("portal_report_overloaded"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("a standing portal with three levels, 30 kN on each"));
            build_three_levels(j, QStringLiteral("30"));

            j.step(QStringLiteral("the report's preview"));
            QStringList pages;
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
                j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                           QStringLiteral("\"weiter\" in the print dialog"), 20000);
                j.click(QStringLiteral("Button4"), w);
            });
            j.answer_message(QMessageBox::Yes);
            j.answer_file(journey::work_folder() + QStringLiteral("/overloaded.st2"));
            j.answer_window(QStringLiteral("ReportPreview"), [&](QWidget* w) {
                auto* preview = dynamic_cast<report::ReportPreview*>(w);
                j.check(preview != nullptr, QStringLiteral("the preview is no preview"));
                // The report is fetched while the preview is open, and the pointer may be null,
                // which the loop tests before it reads a page.
                const report::PreparedReport* prepared = DataModule1->frxReport1->preparedReport();
                for (int p = 0; p < preview->pageCount(); ++p) {
                    // Pages count from 0 here but from 1 in the picture names, so page 0 is kept
                    // as overloaded_p1.png. The settling that follows lets the new page be drawn
                    // before it is photographed.
                    preview->setCurrentPage(p);
                    journey::Journey::settle();
                    j.shot(QStringLiteral("page_%1").arg(p + 1), w);
                    preview->pageImage().save(journey::work_folder() + QStringLiteral("/overloaded_p%1.png").arg(p + 1));
                    // Texts are appended in page order without gaps, so an index into the list is
                    // also the index of the prepared page. The box measurement further down relies
                    // on that.
                    if (prepared && p < int(prepared->pages.size()))
                        pages << report::page_texts(prepared->pages[size_t(p)]).join(QLatin1Char('\n'));
                }
                j.click(QStringLiteral("CloseButton"), w);
            });
            j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(330, 0))});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the preview"), 40000);
            j.check_answered();

            j.step(QStringLiteral("the warnings page: its heading once, above its lines, and what the report leaves out"));
            const QString heading = QStringLiteral("Fehler und Warnungen");
            const QString line = QStringLiteral("WBD-Halter Auslastung überschritten.");
            const QString leftOut = QStringLiteral("Wegen der überschrittenen Grenzwerte enthält dieser Bericht keine "
                                                   "Ankerkräfte, kein Eigengewicht und keine Durchbiegung der Ebenen 2 und 3.");
            int warningsPage = -1;
            for (int p = 0; p < pages.size(); ++p)
                if (pages[p].contains(heading))
                    warningsPage = warningsPage < 0 ? p : -2;
            j.check(warningsPage >= 0, QStringLiteral("the heading \"%1\" stands on %2 pages").arg(heading).arg(warningsPage == -2 ? "several" : "no"));
            const QString page = pages[warningsPage];
            j.check(page.count(heading) == 1 && page.indexOf(heading) < page.indexOf(line) && page.contains(leftOut),
                    QStringLiteral("the warnings page reads:\n%1").arg(page));
            // Drawn apart: the lines of the heading and those of the warnings
            // do not meet on the page.
            const report::PreparedReport* prepared = DataModule1->frxReport1->preparedReport();
            QRectF headingBox, lineBox;
            for (const report::PreparedItem& item : prepared->pages[size_t(warningsPage)].items) {
                // Items are variants, and get_if gives null for those that are not text. Texts
                // without a layout are passed over too, as they have no lines to measure.
                const auto* t = std::get_if<report::PreparedText>(&item);
                if (!t || !t->layout)
                    continue;
                // Starts as a null rectangle, which leaves no trace when united with the first
                // line's box.
                QRectF drawn;
                for (int i = t->firstLine; i < t->firstLine + t->lineCount; ++i) {
                    const QTextLine l = t->layout->lineAt(i);
                    // The line's position is relative to the layout, so the item's origin is added
                    // to compare boxes of different items. The natural width is that of the text
                    // itself, not of the space offered to it.
                    drawn |= QRectF(t->origin + l.position(), QSizeF(l.naturalTextWidth(), l.height()));
                }
                // If one item held both the heading and the warning, both boxes would be equal and
                // the check below would fail, since a box's bottom does not lie above its own top.
                // A text that is never found leaves its box invalid, which fails as well.
                if (t->text.contains(heading))
                    headingBox = drawn;
                if (t->text.contains(line))
                    lineBox = drawn;
            }
            j.check(headingBox.isValid() && lineBox.isValid() && headingBox.bottom() <= lineBox.top(),
                    QStringLiteral("the heading (%1 to %2) and the warning lines (%3 to %4) overlap")
                        .arg(headingBox.top()).arg(headingBox.bottom()).arg(lineBox.top()).arg(lineBox.bottom()));
        });
    }
};

PONTIX_TEST_MAIN(TestPortalReport)
#include "tst_portal_report.moc"
