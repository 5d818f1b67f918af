// The statics report's diagram labels keep their size however long the
// session: sample KH01's report made after the report of a ceiling rail on
// anchors, and at the end of a working session of portals, previews,
// fixed-point reports and "Neu", prints page 4 ("Konstruktion mit
// Momentenverlauf und Biegelinie") as the same report made first in a
// fresh program. The labels are pixels of the drawing, so the page is
// compared as a picture.
#include "JourneyBuild.h"
#include "report_pages.h"
#include "report_pictures.h"

#include "TextLookup.h"

namespace {

// Opens a sample from its button on the samples page.
void diagram_font_sample(journey::Journey& j, const QString& button)
{
    QWidget* main = j.main_window();
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, button), main);
    j.click(button, main);
    j.settle(500);
    j.check_modals();
}

void diagram_font_statics_tab(journey::Journey& j)
{
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), j.main_window());
}

// Sample KH01, calculated with "Ergebnisse + AUTO", its PDF saved; the
// sample is kept as the user's own file `ownCopy` first.
void diagram_font_kh01_pdf(journey::Journey& j, const QString& pdf, const QString& ownCopy)
{
    diagram_font_sample(j, QStringLiteral("SpeedButton14"));
    diagram_font_statics_tab(j);
    journey::results_and_auto(j);
    journey::save_report_pdf(j, pdf, ownCopy);
}

// Empty when page `page` of both PDFs looks alike within a few pixels (the
// footer, which names the saved file, left out); else how it differs, with
// a picture of the differing pixels beside the pages.
QString diagram_font_page_differs(const QString& first, const QString& later, int page, const QString& name)
{
    const QImage a = report_pictures::render(first, page, name + QStringLiteral("_first"));
    const QImage b = report_pictures::render(later, page, name + QStringLiteral("_later"));
    if (a.isNull() || a.size() != b.size())
        return QStringLiteral("page %1 was not rendered alike").arg(page);
    QImage marks = a.copy();
    const int bottom = int(a.height() * 0.91);
    const int missing = report_pictures::unmatched(a, b, 2, &marks, 0, bottom);
    const int extra = report_pictures::unmatched(b, a, 2, &marks, 0, bottom);
    if (missing + extra <= 12)
        return {};
    const QString diff = QDir(report_pictures::scratch_folder(later)).filePath(name + QStringLiteral("_diff.png"));
    marks.save(diff);
    return QStringLiteral("page %1: %2 dark pixels missing, %3 new (see %4)").arg(page).arg(missing).arg(extra).arg(diff);
}

}  // namespace

class TestReportDiagramFont : public QObject {
    Q_OBJECT
private slots:
    /// After the report of a ceiling rail on anchors, every later rail
    /// report printed the labels of its moment and deflection diagrams
    /// several times too large, overlapping and beyond the frame.
    void diagrams_as_made_first()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("report_diagram_font"), QStringLiteral("all")));
            return;
        }
        if (journey::part() != QLatin1String("all"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("report_diagram_font"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString work = journey::work_folder();

            j.step(QStringLiteral("KH01's report first"));
            const QString first = work + QStringLiteral("/KH01_first.pdf");
            diagram_font_kh01_pdf(j, first, work + QStringLiteral("/KH01_1.st2"));

            j.step(QStringLiteral("a ceiling rail on three anchors, calculated, and its report"));
            diagram_font_statics_tab(j);
            j.answer_every_message(QMessageBox::No);   // KH01 is kept as it was saved
            journey::new_of_kind(j, QStringLiteral("SpeedButton4"));
            j.answer_every_message(QMessageBox::NoButton);
            journey::hang_rail_on_anchors(j, QStringLiteral("2400"),
                                          {QStringLiteral("100"), QStringLiteral("1300"), QStringLiteral("2300")});
            journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1,5"));
            journey::results_and_auto(j);
            journey::save_report_pdf(j, work + QStringLiteral("/rail.pdf"), work + QStringLiteral("/rail.st2"));
            report_pages::keep_png(work + QStringLiteral("/rail.pdf"), 4, QStringLiteral("diagram_font_rail_p4"));

            j.step(QStringLiteral("KH01's report again"));
            const QString later = work + QStringLiteral("/KH01_later.pdf");
            diagram_font_kh01_pdf(j, later, work + QStringLiteral("/KH01_2.st2"));
            report_pages::keep_png(first, 4, QStringLiteral("diagram_font_first_p4"));
            report_pages::keep_png(later, 4, QStringLiteral("diagram_font_later_p4"));
            const QString looks = diagram_font_page_differs(first, later, 4, QStringLiteral("diagram_font_kh01_p4"));
            j.check(looks.isEmpty(), QStringLiteral("KH01's diagrams after the rail on anchors: %1").arg(looks));
        });
    }

    /// The session that found it: a portal's report, KH01's report and
    /// preview, a ceiling rail's report, the axial compensator's report
    /// before and after "Neu" in its module, "Neu" on the statics page
    /// left with Escape; KH01's report at the end looks as the first.
    void diagrams_after_a_working_session()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("report_diagram_font"), QStringLiteral("session")));
            return;
        }
        if (journey::part() != QLatin1String("session"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("report_diagram_font_session"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString work = journey::work_folder();

            j.step(QStringLiteral("KH01's report first"));
            const QString first = work + QStringLiteral("/KH01_first.pdf");
            diagram_font_kh01_pdf(j, first, work + QStringLiteral("/KH01_1.st2"));

            j.step(QStringLiteral("a standing portal with two levels, calculated, and its report"));
            diagram_font_statics_tab(j);
            j.answer_every_message(QMessageBox::No);
            journey::new_of_kind(j, QStringLiteral("SpeedButton6"));
            j.answer_every_message(QMessageBox::NoButton);
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
            j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
            journey::wait_offered(j, QStringLiteral("CategoryPanel20"), statics);
            QWidget* level2 = j.usable(QStringLiteral("CategoryPanel20"), statics);
            j.click_point(level2, QPoint(level2->width() / 2, 12));
            j.click(QStringLiteral("CheckBoxEB2"), statics);
            journey::take_portal_over(j, portal);
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("2"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, statics);
            const QString portalPdf = work + QStringLiteral("/portal.pdf");
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) {
                j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                           QStringLiteral("\"weiter\" in the print dialog"), 20000);
                j.click(QStringLiteral("Button4"), w);
            });
            j.answer_message(QMessageBox::Yes);   // save the construction first
            j.answer_file(work + QStringLiteral("/portal.st2"));
            j.answer_file(portalPdf);
            j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(236, 0))});
            j.wait_for([&] { return QFileInfo(portalPdf).size() > 0 && !j.answers_pending(); },
                       QStringLiteral("the portal's PDF"), 40000);
            j.check_answered();

            j.step(QStringLiteral("KH01's report, then its preview closed with Escape"));
            const QString second = work + QStringLiteral("/KH01_second.pdf");
            diagram_font_kh01_pdf(j, second, work + QStringLiteral("/KH01_2.st2"));
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
            j.answer_window(QStringLiteral("ReportPreview"), [&j](QWidget* preview) {
                j.shot(QStringLiteral("preview"), preview);
                j.press_key(preview, Qt::Key_Escape, QStringLiteral("the preview"));
            });
            j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(330, 0))});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the preview"), 60000);
            j.check_answered();

            j.step(QStringLiteral("a ceiling rail on three anchors, calculated, and its report"));
            diagram_font_statics_tab(j);
            j.answer_every_message(QMessageBox::No);
            journey::new_of_kind(j, QStringLiteral("SpeedButton4"));
            j.answer_every_message(QMessageBox::NoButton);
            journey::hang_rail_on_anchors(j, QStringLiteral("2400"),
                                          {QStringLiteral("100"), QStringLiteral("1300"), QStringLiteral("2300")});
            journey::place_point_force(j, QStringLiteral("700"), QStringLiteral("2459"), QStringLiteral("1,5"));
            journey::results_and_auto(j);
            journey::save_report_pdf(j, work + QStringLiteral("/rail.pdf"), work + QStringLiteral("/rail.st2"));

            j.step(QStringLiteral("FP33's report, \"Neu\" in its module, FP33's report again"));
            for (int round = 1; round <= 2; ++round) {
                diagram_font_sample(j, QStringLiteral("SpeedButton49"));
                QWidget* axial = j.find(QStringLiteral("Axial"));
                j.check(axial && axial->isVisible(), QStringLiteral("the axial compensator's window did not open"));
                journey::save_report_pdf(j, work + QStringLiteral("/FP33_%1.pdf").arg(round), QString());
                if (round == 1) {
                    j.answer_every_message(QMessageBox::No);
                    j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(326, 0))});
                    j.settle(300);
                    j.check_modals();
                    j.answer_every_message(QMessageBox::NoButton);
                }
            }

            j.step(QStringLiteral("\"Neu\" on the statics page, the kinds left with Escape"));
            diagram_font_statics_tab(j);
            j.answer_every_message(QMessageBox::No);
            j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(326, 0))});
            j.settle(500);
            j.answer_every_message(QMessageBox::NoButton);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            if (kinds && kinds->isVisible())
                j.press_key(kinds, Qt::Key_Escape, QStringLiteral("the choice of construction kinds"));
            j.settle(300);
            j.check_modals();

            j.step(QStringLiteral("KH01's report at the end"));
            const QString last = work + QStringLiteral("/KH01_last.pdf");
            diagram_font_kh01_pdf(j, last, work + QStringLiteral("/KH01_3.st2"));
            report_pages::keep_png(last, 4, QStringLiteral("diagram_font_session_last_p4"));
            for (const auto& [pdf, when] : {std::pair{second, QStringLiteral("after the portal")},
                                            std::pair{last, QStringLiteral("at the end of the session")}}) {
                const QString looks = diagram_font_page_differs(first, pdf, 4, QStringLiteral("diagram_font_session_p4"));
                j.check(looks.isEmpty(), QStringLiteral("KH01's diagrams %1: %2").arg(when, looks));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestReportDiagramFont)
#include "tst_report_diagram_font.moc"
