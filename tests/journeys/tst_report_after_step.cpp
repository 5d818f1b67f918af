// Reports made late in a session read and look as the same reports made
// first, under a German and an English locale: the L-bend sample's report
// after the fire-case sample KF21 keeps its own design basis (no fire-case
// headings, no test report), and the report of sample KH01 after a standing
// portal's report keeps the size of its diagram labels.
#include "JourneyBuild.h"
#include "report_pages.h"
#include "report_pictures.h"

#include <QRegularExpression>

namespace {

// A page's text with the saved construction's file and the date masked.
QString after_step_masked(QString text, const QString& construction)
{
    // The title block names the saved construction's file, another one the
    // second time (of the same width, so that the page breaks its lines
    // alike): the lines that name it are masked whole, since a long path is
    // shortened in its middle or broken over lines wherever the width ends.
    QString name;
    for (const QChar c : QFileInfo(construction).fileName())
        name += (name.isEmpty() ? QString() : QStringLiteral("\\s*")) + QRegularExpression::escape(QString(c));
    if (!name.isEmpty())
        text.replace(QRegularExpression(QStringLiteral("[^\\n]*") + name + QStringLiteral("[^\\n]*")),
                     QStringLiteral("<file>"));
    static const QRegularExpression date(
        QStringLiteral("\\b(\\d{1,2}\\.\\d{1,2}\\.\\d{4}|\\d{4}-\\d{2}-\\d{2}|\\d{1,2}/\\d{1,2}/\\d{4})\\b"));
    return text.replace(date, QStringLiteral("<date>"));
}

// Empty when the two PDFs read alike page by page, else the first page and
// line where they part; each names its own construction file (empty: none).
QString after_step_text_differs(const QString& first, const QString& later, const QString& firstFile = QString(),
                                const QString& laterFile = QString())
{
    const report_pages::PdfText a = report_pages::read(first), b = report_pages::read(later);
    if (a.count() != b.count() || a.count() == 0)
        return QStringLiteral("%1 pages against %2 first").arg(b.count()).arg(a.count());
    for (int i = 0; i < a.count(); ++i) {
        const QStringList la = after_step_masked(a.pages[i], firstFile).split(QLatin1Char('\n'));
        const QStringList lb = after_step_masked(b.pages[i], laterFile).split(QLatin1Char('\n'));
        for (int n = 0; n < std::max(la.size(), lb.size()); ++n)
            if (la.value(n) != lb.value(n))
                return QStringLiteral("page %1 line %2 reads \"%3\", first \"%4\"")
                    .arg(i + 1).arg(n + 1).arg(lb.value(n).simplified(), la.value(n).simplified());
    }
    return {};
}

// Empty when page `page` of both PDFs looks alike within a few pixels (the
// footer, which names the saved file, left out); else how it differs, with
// a diff picture beside the pages.
QString after_step_page_differs(const QString& first, const QString& later, int page, const QString& name)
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

// Opens a sample from its button on the samples page.
void after_step_sample(journey::Journey& j, const QString& button)
{
    QWidget* main = j.main_window();
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, button), main);
    j.click(button, main);
    j.settle(500);
    j.check_modals();
}

// Opens sample KH01, calculates it with "Ergebnisse + AUTO" and saves its PDF.
void after_step_kh01_pdf(journey::Journey& j, const QString& pdf, const QString& ownCopy)
{
    after_step_sample(j, QStringLiteral("SpeedButton14"));
    j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), j.main_window());
    journey::results_and_auto(j);
    journey::save_report_pdf(j, pdf, ownCopy);
}

// Opens the L-bend sample FP31 and saves its PDF.
void after_step_fp31_pdf(journey::Journey& j, const QString& pdf)
{
    after_step_sample(j, QStringLiteral("SpeedButton47"));
    QWidget* lbend = j.find(QStringLiteral("LBogen"));
    j.check(lbend && lbend->isVisible(), QStringLiteral("the L-bend window did not open"));
    journey::save_report_pdf(j, pdf, QString());
}

}  // namespace

class TestReportAfterStep : public QObject {
    Q_OBJECT
private slots:
    void reports_as_made_first_data() { journey::language_rows(); }

    /// A fixed-point report after a fire-case sample printed the fire-case
    /// headings; the rail report after a portal's report printed its
    /// diagram labels five times too large.
    void reports_as_made_first()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("after_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("report_after_step"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("report_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString work = journey::work_folder();
            const QString lang = language.left(2);

            j.step(QStringLiteral("the reports of KH01 and FP31 first"));
            const QString kh01First = work + QStringLiteral("/KH01_first_%1.pdf").arg(lang);
            const QString kh01FirstFile = work + QStringLiteral("/KH01_1.st2");
            after_step_kh01_pdf(j, kh01First, kh01FirstFile);
            const QString fp31First = work + QStringLiteral("/FP31_first_%1.pdf").arg(lang);
            after_step_fp31_pdf(j, fp31First);

            j.step(QStringLiteral("the fire-case sample KF21, then FP31's report again"));
            after_step_sample(j, QStringLiteral("SpeedButton42"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
            journey::results_and_auto(j);
            const QString fp31Later = work + QStringLiteral("/FP31_after_KF21_%1.pdf").arg(lang);
            after_step_fp31_pdf(j, fp31Later);
            report_pages::keep_png(fp31Later, 1, QStringLiteral("after_step_%1_fp31_cover").arg(lang));
            const QString fp31 = after_step_text_differs(fp31First, fp31Later);
            j.check(fp31.isEmpty(), QStringLiteral("FP31's report after KF21: %1").arg(fp31));

            j.step(QStringLiteral("a standing portal with 1 kN at 1500, 1500 and its report"));
            // Back on the statics page: its menu is the construction's.
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton25")), main);
            j.answer_every_message(QMessageBox::No);   // KF21 is not kept
            journey::new_of_kind(j, QStringLiteral("SpeedButton6"));
            j.answer_every_message(QMessageBox::NoButton);
            QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
            j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
            journey::take_portal_over(j, portal);
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
            journey::results_and_auto(j);
            journey::wait_for_portal_results(j, j.find(QStringLiteral("Statik1")));
            const QString portalPdf = work + QStringLiteral("/portal_%1.pdf").arg(lang);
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

            j.step(QStringLiteral("KH01's report again"));
            const QString kh01Later = work + QStringLiteral("/KH01_after_portal_%1.pdf").arg(lang);
            const QString kh01LaterFile = work + QStringLiteral("/KH01_2.st2");
            after_step_kh01_pdf(j, kh01Later, kh01LaterFile);
            report_pages::keep_png(kh01Later, 4, QStringLiteral("after_step_%1_kh01_diagrams").arg(lang));
            const QString kh01 = after_step_text_differs(kh01First, kh01Later, kh01FirstFile, kh01LaterFile);
            j.check(kh01.isEmpty(), QStringLiteral("KH01's report after the portal: %1").arg(kh01));
            const QString looks = after_step_page_differs(kh01First, kh01Later, 4, QStringLiteral("after_step_%1_kh01_p4").arg(lang));
            j.check(looks.isEmpty(), QStringLiteral("KH01's diagrams after the portal: %1").arg(looks));
        });
    }
};

PONTIX_TEST_MAIN(TestReportAfterStep)
#include "tst_report_after_step.moc"
