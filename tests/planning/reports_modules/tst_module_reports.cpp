// The reports of the four fixed-point modules, written as real PDFs from the
// module menus, with the L-bend's sketch, and every way a run is refused.
#include "testmain.h"
#include "pfadang.h"
#include "print_system.h"
#include "program_windows.h"
#include "modules_pdf.h"
#include "report_pictures.h"
#include "report_pages.h"

#include "Axialu.h"
#include "BendWindow.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Folders.h"
#include "L_bogen.h"
#include "Menus.h"
#include "ModuleReportFiles.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Processes.h"
#include "Report.h"
#include "ReportPreview.h"
#include "ReportRun.h"
#include "ReportVariableNames.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "datenmodul1.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "zelmorbild.h"

#include <QRegularExpression>
#include <QUrl>


namespace {

// Text taken from a PDF may break a value over lines or space it differently, so both sides of a
// comparison lose all their white space: "60,3 mm" becomes "60,3mm". The argument is a copy, so
// the caller's text stays as it was.
QString module_collapse(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QString());
}

// The print dialog as the user answers it: "weiter", "OK", "Abbruch" or the
// window's close box; copies typed into the copies field first.
enum class PrintAnswer { Go, Ok, Cancel, CloseBox };

// Queues the answer to one modal window and does not show anything itself; the dialog comes up
// later, when a test clicks a menu entry. Any window other than the print dialog is answered with
// mrCancel. The lambda copies the two caption pointers, so the strings behind them must live until
// the click has returned.
void module_answer_print(ScriptedDialogHost& host, PrintAnswer answer, const QString& copies = QString(),
                         QString* caption = nullptr, QString* copiesCaption = nullptr)
{
    host.onShowModal([=](QWidget* w) {
        auto* d = dynamic_cast<TDrucken*>(w);
        if (!d)
            return int(mrCancel);
        // The captions are read before a button is pressed, while the dialog still shows what the
        // run gave it.
        if (caption)
            *caption = d->caption();
        if (copiesCaption)
            *copiesCaption = d->GroupBox3->caption();
        // Null means "leave the field alone", an empty string means "clear it". cancelled_runs
        // needs the difference: it passes "", which is empty but not null, and so empties the
        // copies field.
        if (!copies.isNull())
            d->Edit1->setText(copies);
        switch (answer) {
        case PrintAnswer::Go: d->Button4->Click(); return int(mrOk);
        case PrintAnswer::Ok: d->Button1->Click(); return int(mrOk);
        case PrintAnswer::Cancel: d->Button3->Click(); return int(mrCancel);
        case PrintAnswer::CloseBox: d->Close(); return int(mrCancel);
        }
        return int(mrCancel);
    });
}

// Searches the whole menu by object name. An unknown name gives null, and most callers click the
// result at once, so a new name should first be checked as trestle_menu_waits_for_a_calculation
// does.
TMenuItem* module_item(TMainMenu* menu, const char* name)
{
    return menu->findChild<TMenuItem*>(QLatin1String(name));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and they share the program
// windows that initTestCase starts and fills once. A test that changes a field, a button or a path
// which later ones rely on therefore has to put it back. The helpers use QVERIFY and QCOMPARE too:
// a failure there leaves only the helper, and the calling test goes on.
class TestModuleReports : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    pontix_test::PrintSystem print_;
    // Folder of the pretended project files; set_saved builds its paths from it, and the proposed
    // PDF names are expected in it.
    QString projects_;
    // Local paths handed to the URL opener, oldest first, collected over all the tests.
    QStringList opened_;

    // Every page complete (nothing unanswered, sheet numbers, the cover's
    // count and date), and the written PDF shown to the user.
    void expect_complete(const QString& pdf)
    {
        const report_pages::PdfText text = report_pages::read(pdf);
        // The three lists are joined before the check, so that one failing run names every fault
        // instead of the first kind alone.
        const QStringList faults = report_pages::faults(text, ZelPlan->Panel3->caption())
                                   + report_pages::other_separator(text, FormatSettings().DecimalSeparator)
                                   + report_pages::empty_values(text);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // value(0) gives an empty text when the PDF has no page, so the check fails rather than
        // reading past the end.
        QVERIFY(text.pages.value(0).contains(ZelPlan->Panel3->caption()));
        // Only the newest entry counts, since earlier tests have left theirs. With nothing opened
        // the index is -1, value() gives an empty string and the comparison fails.
        QCOMPARE(opened_.value(opened_.size() - 1), pdf);
    }

    // A label of the window and the value beside it stand on one line of the
    // report, the value as the window shows it, with its unit.
    void expect_window_value(const QString& pdfText, const QString& label, const TPanel* value, const char* unit)
    {
        // simplified() turns each run of white space into one blank, which is what the expected
        // text has between label and value. The unit brings its own leading blank: a label "F"
        // with the value "1,2" and " kN" is looked for as "F 1,2 kN".
        const QString simple = pdfText.simplified();
        const QString expected = label + QLatin1Char(' ') + value->caption().trimmed() + QLatin1String(unit);
        QVERIFY2(simple.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + simple));
    }

    // The third panel of a module's status bar holds the path of its saved project, and an empty
    // one stands for a module never saved. Only the path is entered here; no project file is
    // created, so these tests do not need one to exist.
    void set_saved(TStatusBar* status, const QString& file)
    {
        status->Panels(2)->setText(file.isEmpty() ? QString() : projects_ + QLatin1Char('/') + file);
    }

    // Runs a menu entry with the print dialog answered by "weiter" and the
    // save dialog by the file given; returns the written PDF's path.
    QString export_pdf(TMainMenu* menu, const char* item, const QString& file, ScriptedDialogHost& host)
    {
        // Both answers have to be queued before the click, because the click runs through the
        // print dialog and the save dialog before it returns. The caller must have installed the
        // host by then. The path returned is the one answered, not a proof that the file was
        // written.
        module_answer_print(host, PrintAnswer::Go);
        const QString pdf = dir_.filePath(file);
        host.answerFile(pdf);
        module_item(menu, item)->Click();
        return pdf;
    }

    // Variables of a template page the PDF must show, as the provider
    // answers them while the module's report runs.
    void expect_values(const QString& pdfText, int module, const QStringList& names)
    {
        // The scope must live until the last variable is read, because the provider's answer
        // depends on the module that runs: LB_rohr_AD_text is asked for under the modules 2, 3 and
        // 4, each with its own pipe. The numbers are 2 for the L-bend, 3 for the U-bend, 4 for the
        // axial compensator and 5 for the trestle.
        const ReportRunScope run(ReportRun{module, false, 0});
        const QString all = module_collapse(pdfText);
        for (const QString& name : names) {
            const QString value = module_collapse(report_variable(name).toString());
            // Emptiness is checked first because every text contains the empty string; a variable
            // without a value would otherwise pass the search below.
            QVERIFY2(!value.isEmpty(), qPrintable(name));
            QVERIFY2(all.contains(value), qPrintable(name + QStringLiteral(": ") + value));
        }
    }

private slots:
    void initTestCase()
    {
        // A printer of the test's own: the print commands show their dialog
        // only where the system has one.
        if (const QString why = pontix_test::PrintSystem::unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        QVERIFY2(print_.start_with_pdf_printer(QStringLiteral("Pontix_PDF")), qPrintable(print_.error()));
        // Set before the program windows start, so that whatever asks for the user's data location
        // finds the temporary folder and not the real home directory.
        qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
        QVERIFY(pontix_test::start_program_windows(dir_.path()));
        // The values below are typed with a decimal comma and looked for in the PDFs in the same
        // form, so the separators are fixed here instead of being taken from the machine's locale.
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
        ZelPlan->BS_OF->setTag(0);
        // The report templates are found below the folder in this field;
        // missing_and_broken_template points it elsewhere for a while and then sets it back.
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        install_report_variable_provider();
        // The folder name has a dot on purpose: the proposed PDF name replaces the dots of the
        // file name and must leave "FP.Halle" as it is.
        projects_ = dir_.filePath("Projekte/FP.Halle");
        QVERIFY(QDir().mkpath(projects_));

        LBogen->FormActivate(LBogen);
        LBogen->Edit2->setText("60,3");
        LBogen->Edit1->setText("2,90");
        // Both bend windows share the base class TBendWindow, and the casts give the list one
        // element type. Edit2Change is called by hand after the last field, so that it sees all
        // the values of this loop together.
        for (TBendWindow* w : {static_cast<TBendWindow*>(LBogen), static_cast<TBendWindow*>(UBogen)}) {
            w->Edit12->setText("10");
            w->Edit13->setText("1,5");
            w->Edit15->setText("10");
            w->Edit16->setText("80");
            w->Panel22->setCaption("5");
            w->Edit2Change(w);
        }
        // Each module gets a pipe diameter of its own (60,3, 88,9, 114,3 and 219,1), so a report
        // filled from another module's window shows the wrong number and is noticed.
        UBogen->Edit2->setText("88,9");
        UBogen->Edit1->setText("3,20");
        Axial->FormActivate(Axial);
        Axial->Edit2->setText("114,3");
        Axial->Edit1->setText("3,6");
        // ubend_axial_trestle_pdfs divides by this value when it works out the bellows area, so it
        // must not be zero.
        Axial->Edit3->setText("10");
        Axial->Edit12->setText("20");
        Axial->Edit13->setText("10");
        // Without temperatures the compensator shows no results.
        Axial->Edit15->setText("10");
        Axial->Edit16->setText("80");
        Festp_01->FormActivate(Festp_01);
        Festp_01->Edit5->setText("300");
        Festp_01->Edit1->setText("13,6");
        Festp_01->Edit2->setText("219,1");
        Festp_01->Edit3->setText("6,3");
        // Stands in for the desktop's viewer: the path is noted for expect_complete and true
        // reports success, so no PDF program starts during the tests. The lambda holds this object
        // and is taken out again in cleanupTestCase.
        set_url_opener([this](const QUrl& url) {
            opened_ << url.toLocalFile();
            return true;
        });
        projektLBogen1->Panel1->setCaption(QStringLiteral("Bogen"));
        for (Tprojektstatik* p : {static_cast<Tprojektstatik*>(projektLBogen1), static_cast<Tprojektstatik*>(projektUBogen),
                                  static_cast<Tprojektstatik*>(projektaxial1), static_cast<Tprojektstatik*>(projektFP1)}) {
            p->Edit1->setText(QStringLiteral("P-17"));
            p->Edit1a->setText(QStringLiteral("Halle 3"));
            p->Edit2->setText(QStringLiteral("Heizung Nord"));
        }
    }
    void cleanupTestCase()
    {
        // Opener and host are removed while the windows still exist, so nothing that happens
        // during their destruction can call back into this object.
        set_url_opener(nullptr);
        set_dialog_host(nullptr);
        destroy_all_forms();
    }

    void names_and_pages()
    {
        struct Case {
            const char* path;
            const char* proposal;
        };
        // Every dot of the file name becomes an underscore, those of the folders stay, and both
        // kinds of slash end a folder. The old extension remains part of the name, so Bogen.fpl
        // and Bogen.fpu in one folder lead to two different PDFs. A name without an extension just
        // gets ".pdf".
        const Case cases[] = {
            {"C:\\Projekte\\FP.Halle\\Bogen.fpl", "C:\\Projekte\\FP.Halle\\Bogen_fpl.pdf"},
            {"/home/a/Daten.alt/Bau.stk", "/home/a/Daten.alt/Bau_stk.pdf"},
            {"Bogen.v2.fpu", "Bogen_v2_fpu.pdf"},
            {"/home/a/ohne Endung", "/home/a/ohne Endung.pdf"},
        };
        for (const Case& c : cases)
            QCOMPARE(module_report_pdf_proposal(QString::fromUtf8(c.path)), QString::fromUtf8(c.proposal));
        QCOMPARE(module_report_pdf_title("C:\\Projekte\\FP.Halle\\Bogen_fpl.pdf"), QStringLiteral("Bogen_fpl.pdf"));
        QCOMPARE(module_report_pdf_title("/a/b/c/d/e/f/g/h/i/j/k/l/m/Bogen_fpl.pdf"), QStringLiteral("Bogen_fpl.pdf"));

        // page1 and page2 are the two forms of the calculation page, and one excludes the other;
        // page4 is the appendix with the picture. These are not sheet numbers: the calculation is
        // the second sheet of the PDF in either edition, behind the cover.
        const LBendReportPages standard = lbend_report_pages(false, false);
        QVERIFY(standard.page1 && !standard.page2 && !standard.page4);
        const LBendReportPages customer = lbend_report_pages(true, true);
        QVERIFY(!customer.page1 && customer.page2 && customer.page4);
    }

    // Every name the four templates print is one the provider answers.
    void templates_use_chain_names()
    {
        for (const char* name : {"pontix_Lf_2022", "pontix_Uf", "pontix_Af", "pontix_Bf"}) {
            QFile f(pontix_test::install_dir() + QStringLiteral("/Data/") + QLatin1String(name) + QStringLiteral(".xml"));
            QVERIFY2(f.open(QIODevice::ReadOnly), name);
            const QString xml = QString::fromUtf8(f.readAll());
            // The pattern allows no bracket inside the name, so with nested brackets the innermost
            // pair is found: "[[A] mm]" gives "A".
            QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("\\[([^\\]\\[]+)\\]")).globalMatch(xml);
            int count = 0;
            while (it.hasNext()) {
                const QString v = it.next().captured(1);
                ++count;
                // These two are not asked of the provider, so they are left out of the check,
                // though they are counted.
                if (v == QLatin1String("Page") || v == QLatin1String("TotalPages"))
                    continue;
                QVERIFY2(is_report_variable(v), qPrintable(QLatin1String(name) + QStringLiteral(": ") + v));
            }
            // Keeps the loop from passing without having checked anything, for example when a
            // template is nearly empty or writes its variables in another way. Repeated names
            // count each time.
            QVERIFY(count > 40);
            // Prepared with the program's provider: no name it does not know.
            Report r;
            QVERIFY2(r.LoadFromFile(f.fileName()), qPrintable(r.lastError()));
            r.setVariableProvider(&report_variable);
            r.dataSet(QStringLiteral("UserPage4_6")).setRangeEndCount(1);
            QVERIFY2(r.PrepareReport(), qPrintable(r.lastError()));
            // An unknown variable shows up as a warning and need not make PrepareReport fail, so
            // the warnings are searched as well. Those about other matters are let through.
            for (const QString& w : r.warnings())
                QVERIFY2(!w.contains(QStringLiteral("Variable")), qPrintable(QLatin1String(name) + QStringLiteral(": ") + w));
        }
    }

    /// The PDF of a fixed-point sample opened from "Beispiele" was offered in
    /// the installation's Samples folder. It is offered under the same name
    /// in the user's working path.
    void sample_pdf_offered_in_the_users_folder()
    {
        ZelPlan->SpeedButton33->setDown(true);
        QTemporaryDir work;
        // Kept so that the user's working path can be put back after the run; the later tests
        // share this window.
        const QString workingBefore = pfadang->Label3->caption();
        pfadang->Label3->setCaption(work.path());
        const QString sample = join_path(pontix_test::install_dir(), QStringLiteral("Samples/FP_31_L-Bogen.fpl"));
        LBogen->StatusBar1->Panels(2)->setText(sample);
        ScriptedDialogHost host;
        set_dialog_host(&host);
        module_answer_print(host, PrintAnswer::Go);
        // Only the proposed name matters here, so the save dialog is cancelled and no PDF is
        // written.
        host.answerFileCancel();
        module_item(ZelPlan->LBogenMenu, "SpeichernalsPDFneu2")->Click();
        set_dialog_host(nullptr);
        // Everything is put back before the first check, because a failing QCOMPARE returns at
        // once and would leave the temporary path and the sample's name to the tests that follow.
        pfadang->Label3->setCaption(workingBefore);
        set_saved(LBogen->StatusBar1, QString());
        // The number of requests is checked before front() is used, since front() on an empty
        // container is undefined. A failing QCOMPARE leaves the function, so the next check is not
        // reached. The same pair of checks appears in the other tests.
        QCOMPARE(host.fileRequests().size(), std::size_t(1));
        QCOMPARE(host.fileRequests().front().fileName, QDir(work.path()).filePath(QStringLiteral("FP_31_L-Bogen_fpl.pdf")));
    }

    // The L-bend with its sketch: cover, calculation and notes; the edition
    // chooses the calculation page, the picture choice the appendix.
    void lbend_pdf()
    {
        ZelPlan->SpeedButton33->setDown(true);  // the L-bend is the open module
        ScriptedDialogHost host;
        set_dialog_host(&host);
        set_saved(LBogen->StatusBar1, QStringLiteral("Bogen.fpl"));
        // A sketch from an earlier run is deleted first, so the bitmap found below must have been
        // drawn by this export.
        QFile::remove(join_path(user_data_folder(), QStringLiteral("IM_LBogen.bmp")));
        const QString pdf = export_pdf(ZelPlan->LBogenMenu, "SpeichernalsPDFneu2", QStringLiteral("Bogen_fpl.pdf"), host);
        set_dialog_host(nullptr);
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
        QVERIFY(host.messages().empty());
        QCOMPARE(host.fileRequests().size(), std::size_t(1));
        // The dialog proposes a name beside the project file, while the answer given in export_pdf
        // sends the PDF to the temporary folder; both paths are thus checked apart from each
        // other.
        QCOMPARE(host.fileRequests().front().fileName, projects_ + QStringLiteral("/Bogen_fpl.pdf"));
        QVERIFY(host.fileRequests().front().overwritePrompt);
        const QImage sketch(join_path(user_data_folder(), QStringLiteral("IM_LBogen.bmp")));
        QVERIFY(!sketch.isNull());
        // The rectangle is in fractions of the picture, so 0, 0, 1, 1 covers all of it. An empty
        // white bitmap would load without being null, which is why ink is asked for as well.
        QVERIFY(modules_pdf::ink(sketch, QRectF(0, 0, 1, 1)) > 0.005);

        for (int i = 1; i <= modules_pdf::pages(pdf); ++i)
            modules_pdf::render(pdf, i, QStringLiteral("module_lbend_page%1").arg(i));
        QCOMPARE(modules_pdf::pages(pdf), 3);
        QCOMPARE(modules_pdf::info(pdf, "Title"), QStringLiteral("Bogen_fpl.pdf"));
        QCOMPARE(modules_pdf::info(pdf, "Subject"), QStringLiteral("Pontix L-Bogen PDF export"));
        QVERIFY(!modules_pdf::info(pdf, "Author").isEmpty());
        // modules_pdf counts pages from 1, so 2 is the calculation behind the cover; the page list
        // in expect_complete starts at 0.
        const QString calc = modules_pdf::text(pdf, 2);
        expect_values(calc, 2, {"LB_rohr_AD", "LB_rohr_AD_text", "LB_rohr_WS_text", "LB_rohr_L_text",
                                "LB_rohr_FPK_text", "LB_rohr_FPK2x_text", "LB_rohr_BK2_text", "LB_rohr_mLA_text",
                                "FP_ergebnisse", "FP1", "FP2"});
        QVERIFY(calc.contains("60,3 mm") && calc.contains("2,90 mm"));
        // The forces under the window's names, with the window's values.
        for (const auto& [label, panel] : {std::pair<TLabel*, TPanel*>{LBogen->Label19, LBogen->Panel89},
                                           {LBogen->Label25, LBogen->Panel101}, {LBogen->Label23, LBogen->Panel97}})
            expect_window_value(calc, label->caption(), panel, " kN");
        expect_complete(pdf);
        QVERIFY(!calc.contains(lookup_text(258, 10)));  // no customer block on the standard page
        // The module's flags: L-bend only, and the PDF entry reset.
        QCOMPARE(ZelPlan->Vorschauneu2->tag(), 1);
        for (TMenuItem* other : {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu3, ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5})
            QCOMPARE(other->tag(), 0);
        QCOMPARE(module_item(ZelPlan->LBogenMenu, "SpeichernalsPDFneu2")->tag(), 0);

        // The sketch stands where the page shows it: ink inside its box.
        const QImage page = modules_pdf::render(pdf, 2, QStringLiteral("module_lbend_calculation"));
        QVERIFY(!page.isNull());
        // Millimetres on an A4 sheet of 210 by 297, turned into fractions: the box begins 35 mm
        // from the left and 155 mm from the top and is 140 mm wide and 45 mm high. More than a
        // hundredth of it must be inked, so an empty frame or a missing picture can be told from a
        // sketch.
        QVERIFY2(modules_pdf::ink(page, QRectF(35.0 / 210, 155.0 / 297, 140.0 / 210, 45.0 / 297)) > 0.01,
                 "no sketch on the calculation page");
        // A strip at the head of the page, 10 mm from the left and top edges, 120 mm wide and 6 mm
        // high.
        QVERIFY(modules_pdf::ink(page, QRectF(10.0 / 210, 10.0 / 297, 120.0 / 210, 6.0 / 297)) > 0.02);
    }

    void lbend_customer_edition_with_picture()
    {
        zelmorbild->CheckBox1->setEnabled(true);
        zelmorbild->CheckBox1->setChecked(true);
        ZelPlan->SB_4C->setDown(true);
        ScriptedDialogHost host;
        set_dialog_host(&host);
        set_saved(LBogen->StatusBar1, QStringLiteral("Bogen.fpl"));
        const QString pdf = export_pdf(ZelPlan->LBogenMenu, "SpeichernalsPDFneu2", QStringLiteral("kunde.pdf"), host);
        set_dialog_host(nullptr);
        // Edition and picture choice are set back before the results are checked, so that a
        // failure here does not change the reports of later tests. The check after it shows that
        // pressing one edition button releases the other.
        ZelPlan->SB_4S->setDown(true);  // back to the standard edition
        QVERIFY(!ZelPlan->SB_4C->down());
        zelmorbild->CheckBox1->setChecked(false);
        QVERIFY(host.messages().empty());
        // The three sheets of the standard report and the appendix with the picture; the
        // customer's calculation page takes the place of the standard one and adds no sheet.
        QCOMPARE(modules_pdf::pages(pdf), 4);
        expect_complete(pdf);  // no stand-in for the customer's address
        expect_values(modules_pdf::text(pdf, 2), 2, {"LB_rohr_FPK_text"});
        // Without the customer's telephone and mail lines their labels are
        // left out rather than printed beside nothing.
        for (const char* label : {"Telefon", "eMail"})
            QVERIFY2(!modules_pdf::text(pdf, 2).contains(QLatin1String(label)), label);
        expect_values(modules_pdf::text(pdf, 4), 2, {"anlagen"});
    }

    void ubend_axial_trestle_pdfs()
    {
        // One row for each remaining module. The module number also names the PDF, selects the
        // provider's values and tells which of the five Vorschauneu entries has to be marked
        // afterwards.
        struct Case {
            TMainMenu* menu;
            const char* item;
            TStatusBar* status;
            const char* file;
            int module;
            const char* subject;
            QStringList names;
            const char* diameter;
        };
        const Case cases[] = {
            {ZelPlan->UBogenMenu, "SpeichernalsPDFneu3", UBogen->StatusBar1, "Bogen.fpu", 3, "Pontix U-Bogen PDF export",
             {"LB_rohr_AD_text", "LB_rohr_LA_text", "UB_rohr_RKO_text", "LB_rohr_BK_text", "LB_rohr_FPK_text"}, "88,9 mm"},
            {ZelPlan->AxialMenu, "SpeichernalsPDFneu4", Axial->StatusBar1, "Axial.fpa", 4, "Pontix Axial PDF export",
             {"LB_rohr_AD_text", "AX_rohr_PD_text", "AX_rohr_FR_text", "AX_rohr_FH_text", "AX_rohr_AS_text"}, "114,3 mm"},
            {ZelPlan->FestpMenu, "SpeichernalsPDFneu5", Festp_01->StatusBar1, "Bock.fpb", 5, "Pontix Festpunkt PDF export",
             {"FP_rohr_FP_text", "FP_rohr_AD_text", "FP_rohr_GFK_text", "FP_rohr_BZ01", "FP_rohr_AN01", "FP_bestellliste"}, "219,1 mm"},
        };
        Festp_01->Timer2Timer(Festp_01);  // a trestle without fault: its report items are on
        for (const Case& c : cases) {
            ScriptedDialogHost host;
            set_dialog_host(&host);
            set_saved(c.status, QLatin1String(c.file));
            const QString pdf = export_pdf(c.menu, c.item, QString::number(c.module) + QStringLiteral(".pdf"), host);
            set_dialog_host(nullptr);
            QVERIFY2(host.messages().empty(), c.file);
            QCOMPARE(host.fileRequests().size(), std::size_t(1));
            // The expected name comes from the program's own function, whose results
            // names_and_pages compares with fixed texts.
            QCOMPARE(host.fileRequests().front().fileName, module_report_pdf_proposal(projects_ + QLatin1Char('/') + QLatin1String(c.file)));
            QCOMPARE(modules_pdf::pages(pdf), 2);
            QCOMPARE(modules_pdf::info(pdf, "Subject"), QLatin1String(c.subject));
            expect_values(modules_pdf::text(pdf, 2), c.module, c.names);
            expect_values(modules_pdf::text(pdf, 1), c.module, {"statik", "projekt", "projektangabe", "baugruppenangabe"});
            QVERIFY(modules_pdf::text(pdf, 2).contains(QLatin1String(c.diameter)));
            expect_complete(pdf);
            if (c.module == 4) {
                // No bellows area typed: the area the thrust was computed with.
                const double area = parse_number(Axial->Panel15->caption()) * 10000 / parse_number(Axial->Edit3->text());
                QVERIFY2(modules_pdf::text(pdf, 2).contains(FormatFloat(QStringLiteral("0 mm^2"), area)),
                         qPrintable(modules_pdf::text(pdf, 2)));
            }
            if (c.module == 5) {
                // The total need as the window states it, and as the order list counts it.
                const QString shown = Festp_01->Panel50->caption().section(QStringLiteral(" = "), 1).section(QLatin1Char(' '), 0, 0);
                QVERIFY(!shown.isEmpty());
                QVERIFY2(modules_pdf::text(pdf, 2).contains(shown + QStringLiteral(" mm")), qPrintable(shown));
            }
            // The calculation page as a person checked it.
            const QString differs = report_pictures::compare(pdf, 2, QStringLiteral("module_%1_page2").arg(c.module));
            QVERIFY2(differs.isEmpty(), qPrintable(differs));
            // The lists of the calculation page stand in its upper half.
            const QImage page = modules_pdf::render(pdf, 2, QStringLiteral("module_report_%1").arg(c.module));
            QVERIFY(modules_pdf::ink(page, QRectF(10.0 / 210, 50.0 / 297, 190.0 / 210, 60.0 / 297)) > 0.01);
            // Exactly one of the five entries may carry the mark. As the modules run one after
            // another in this loop, this also shows that the mark of the module before has been
            // taken back.
            for (int m = 1; m <= 5; ++m) {
                TMenuItem* items[] = {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3,
                                      ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5};
                QCOMPARE(items[m - 1]->tag(), m == c.module ? 1 : 0);
            }
        }
    }

    void preview()
    {
        ScriptedDialogHost host;
        set_dialog_host(&host);
        set_saved(UBogen->StatusBar1, QStringLiteral("Bogen.fpu"));
        QString caption, copiesCaption;
        // The answers are queued in the order in which the windows appear: first the print dialog,
        // then the preview.
        module_answer_print(host, PrintAnswer::Go, QString(), &caption, &copiesCaption);
        int pages = 0;
        host.onShowModal([&pages](QWidget* w) {
            auto* p = dynamic_cast<report::ReportPreview*>(w);
            // If some other window comes second, pages stays 0 and the comparison with 2 fails
            // after the run.
            if (p) {
                pages = p->pageCount();
                p->setCurrentPage(1);
                pontix_test::save_screenshot(p, QStringLiteral("module_report_preview"));
            }
            return int(mrOk);
        });
        module_item(ZelPlan->UBogenMenu, "Vorschauneu3")->Click();
        set_dialog_host(nullptr);
        QVERIFY(host.allAnswersUsed());
        QCOMPARE(pages, 2);
        QCOMPARE(caption, lookup_text(330));
        QCOMPARE(copiesCaption, lookup_text(417) + QStringLiteral(" ") + lookup_text(266));
        QCOMPARE(Drucken->Panel2->caption(), lookup_text(139));
        // The dialog is closed by now, so isVisible() would be false for everything in it;
        // isVisibleTo() tells what would show if the dialog were open.
        QVERIFY(Drucken->Panel2->isVisibleTo(Drucken) && !Drucken->CheckListBox1->isVisibleTo(Drucken));
        const int buttons = DataModule1->frxReport1->previewOptions().buttons;
        // Compared as a whole and not bit by bit, so a button too many fails just like one that is
        // missing.
        QCOMPARE(buttons, PreviewOptions::Print | PreviewOptions::Zoom | PreviewOptions::Find | PreviewOptions::Export);
    }

    // A module never saved: the message in every mode, and nothing else.
    void unsaved_module()
    {
        set_saved(Axial->StatusBar1, QString());
        // Each refusal speaks of what was asked for.
        const std::pair<const char*, QString> items[] = {
            {"Vorschauneu4", QStringLiteral("Vor dem Drucken bitte speichern! \n\t -Vorschau wird abgebrochen-")},
            {"SpeichernalsPDFneu4", QStringLiteral("Vor dem Speichern als PDF bitte speichern! \n\t -PDF-Erzeugung abgebrochen-")},
            {"Druckenneu4", QStringLiteral("Vor dem Drucken bitte speichern! \n\t -Druck wird abgebrochen-")}};
        for (const auto& [item, refusal] : items) {
            ScriptedDialogHost host;
            set_dialog_host(&host);
            // The print dialog still has to be answered, because the refusal comes after it: the
            // list of modal windows below holds that dialog once and no preview.
            module_answer_print(host, PrintAnswer::Go);
            module_item(ZelPlan->AxialMenu, item)->Click();
            set_dialog_host(nullptr);
            QCOMPARE(host.messages().size(), std::size_t(1));
            QCOMPARE(host.messages().front().caption, lookup_text(8));
            QCOMPARE(host.messages().front().text, refusal);
            QCOMPARE(host.modalWindows(), QStringList{QStringLiteral("Drucken")});
            QVERIFY(host.fileRequests().empty());
        }
    }

    // Cancelled, closed by the frame, or the save dialog cancelled: nothing
    // is written and nothing said; copies 0 in print mode alike.
    void cancelled_runs()
    {
        set_saved(UBogen->StatusBar1, QStringLiteral("Bogen.fpu"));
        for (PrintAnswer answer : {PrintAnswer::Cancel, PrintAnswer::CloseBox}) {
            ScriptedDialogHost host;
            set_dialog_host(&host);
            Drucken->setTag(1);  // left from an earlier run: must not count
            module_answer_print(host, answer);
            module_item(ZelPlan->UBogenMenu, "SpeichernalsPDFneu3")->Click();
            set_dialog_host(nullptr);
            QVERIFY(host.messages().empty());
            QVERIFY(host.fileRequests().empty());
            QCOMPARE(host.modalWindows(), QStringList{QStringLiteral("Drucken")});
        }
        {
            ScriptedDialogHost host;
            set_dialog_host(&host);
            module_answer_print(host, PrintAnswer::Go);
            host.answerFileCancel();
            module_item(ZelPlan->UBogenMenu, "SpeichernalsPDFneu3")->Click();
            set_dialog_host(nullptr);
            QVERIFY(host.messages().empty());
            QCOMPARE(host.fileRequests().size(), std::size_t(1));
            QVERIFY(!QFile::exists(dir_.filePath("Bogen_fpu.pdf")));
        }
        // Zero, an empty field and a text that is no number are treated alike: the run ends
        // without a message, although the dialog was left with OK.
        for (const char* copies : {"0", "", "x"}) {
            ScriptedDialogHost host;
            set_dialog_host(&host);
            QString caption, copiesCaption;
            module_answer_print(host, PrintAnswer::Ok, QLatin1String(copies), &caption, &copiesCaption);
            module_item(ZelPlan->UBogenMenu, "Druckenneu3")->Click();
            set_dialog_host(nullptr);
            QVERIFY(host.messages().empty());
            QCOMPARE(caption, lookup_text(68));
            QCOMPARE(copiesCaption, lookup_text(417) + QStringLiteral(" ") + lookup_text(266));
        }
        // The entry's tag must be back at 0 even though these runs ended early, or the next run
        // would start with a mark left over.
        QCOMPARE(module_item(ZelPlan->UBogenMenu, "Druckenneu3")->tag(), 0);
    }

    // Printing on a printer that is not there says so.
    void print_without_printer()
    {
        set_saved(Festp_01->StatusBar1, QStringLiteral("Bock.fpb"));
        ScriptedDialogHost host;
        set_dialog_host(&host);
        // Has its own answer instead of module_answer_print because the list of printers is
        // replaced as well. The list is filled before the index is set, since index 0 has to mean
        // the new entry.
        host.onShowModal([](QWidget* w) {
            auto* d = dynamic_cast<TDrucken*>(w);
            d->ComboBox1->items().Clear();
            d->ComboBox1->items().Add(QStringLiteral("Kein Drucker dieses Namens"));
            d->ComboBox1->setItemIndex(0);
            d->Edit1->setText("2");
            d->Button4->Click();
            return int(mrOk);
        });
        module_item(ZelPlan->FestpMenu, "Druckenneu5")->Click();
        set_dialog_host(nullptr);
        QCOMPARE(host.messages().size(), std::size_t(1));
        QVERIFY2(host.messages().front().text.contains("Kein Drucker dieses Namens"), qPrintable(host.messages().front().text));
        // The two copies have reached the report's print options even though nothing could be
        // printed.
        QCOMPARE(DataModule1->frxReport1->printOptions().copies, 2);
    }

    // A missing or broken template: a message and no output, also when the
    // report object still holds another module's template.
    void missing_and_broken_template()
    {
        QTemporaryDir program;
        QVERIFY(QDir().mkpath(program.filePath("Data")));
        // The folder gets only this one template, cut off inside its elements. The U-bend
        // therefore finds no template at all and the axial module finds a broken one, which gives
        // the two cases of the loop.
        QFile broken(program.filePath("Data/pontix_Af.xml"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<report><page name=\"x\"><band height=\"10\"><text>");
        // Closing writes the buffered text to disk; otherwise the program could find an empty file
        // instead of the broken one.
        broken.close();
        set_saved(UBogen->StatusBar1, QStringLiteral("Bogen.fpu"));
        set_saved(Axial->StatusBar1, QStringLiteral("Axial.fpa"));
        WERBUNG->Edit1->setText(program.path());
        struct Case {
            TMainMenu* menu;
            const char* item;
            const char* file;
        };
        for (const Case& c : {Case{ZelPlan->UBogenMenu, "SpeichernalsPDFneu3", "fehlt.pdf"},
                              Case{ZelPlan->AxialMenu, "SpeichernalsPDFneu4", "kaputt.pdf"}}) {
            ScriptedDialogHost host;
            set_dialog_host(&host);
            module_answer_print(host, PrintAnswer::Go);
            module_item(c.menu, c.item)->Click();
            set_dialog_host(nullptr);
            QCOMPARE(host.messages().size(), std::size_t(1));
            // The template is found wanting before a file name is asked for, which is why no
            // answer for a save dialog is queued here.
            QVERIFY(host.fileRequests().empty());
            QVERIFY(!QFile::exists(dir_.filePath(QLatin1String(c.file))));
        }
        WERBUNG->Edit1->setText(pontix_test::install_dir());
    }

    void trestle_menu_waits_for_a_calculation()
    {
        // The entries are checked for null first, as the calls below use the result of module_item
        // directly.
        for (const char* name : {"Vorschauneu5", "SpeichernalsPDFneu5", "Druckenneu5"})
            QVERIFY(module_item(ZelPlan->FestpMenu, name));
        // The timer's handler is called directly, so the test need not wait for the timer. It is
        // what brings the menu up to date: after each change of the diameter it has to run before
        // the entries are looked at.
        Festp_01->Timer2Timer(Festp_01);
        QVERIFY(module_item(ZelPlan->FestpMenu, "Vorschauneu5")->enabled());
        Festp_01->Edit2->setText("230");  // no clamp fits: the form marks it red
        Festp_01->Timer2Timer(Festp_01);
        QVERIFY(!module_item(ZelPlan->FestpMenu, "SpeichernalsPDFneu5")->enabled());
        // With the fitting diameter back, the entries must be released again: the lock follows the
        // current input and is not permanent.
        Festp_01->Edit2->setText("219,1");
        Festp_01->Timer2Timer(Festp_01);
        QVERIFY(module_item(ZelPlan->FestpMenu, "Druckenneu5")->enabled());
    }
};

// Supplies main() for this test program. The moc output is included after it because the class
// with Q_OBJECT is declared in a source file and not in a header.
PONTIX_TEST_MAIN(TestModuleReports)
#include "tst_module_reports.moc"
