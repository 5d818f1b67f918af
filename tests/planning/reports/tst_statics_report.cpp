// The statics report from the main window's entries to the written PDF:
// the print dialog, the save question, the lists and row counts, the
// construction picture, the page rules and the three outputs, with every
// refusal and its message. PDFs are read back with the poppler tools.
#include "testmain.h"
#include "ChangeMark.h"
#include "print_system.h"
#include "test_files.h"
#include "file_size_limit.h"

#include "statics_report_fixture.h"
#include "report_pages.h"

#include "Brandu.h"
#include "Bslfu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "Druckop.h"
#include "ReportRun.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Knicku.h"
#include "Menus.h"
#include "PaintControls.h"
#include "Processes.h"
#include "Report.h"
#include "projektstatik.h"
#include "Folders.h"
#include "Pu_de_stu.h"
#include "ReportVariables.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "construction_rows.h"
#include "program_windows.h"
#include "zelmorbild.h"

#include <QDateTime>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include <memory>

namespace {

namespace fx = statics_report_fixture;

QString sr_tool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        qWarning() << program << "failed:" << p.readAllStandardError();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString sr_pdf_text(const QString& pdf)
{
    return sr_tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString sr_pdf_info(const QString& pdf, const QString& key)
{
    const QString out = sr_tool(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf});
    for (const QString& line : out.split(QLatin1Char('\n')))
        if (line.startsWith(key + QLatin1Char(':')))
            return line.mid(key.size() + 1).trimmed();
    return {};
}

// Share of non-white pixels inside a rectangle given in parts of the page.
double sr_ink(const QImage& page, QRectF part)
{
    const QRect r(int(part.x() * page.width()), int(part.y() * page.height()), int(part.width() * page.width()),
                  int(part.height() * page.height()));
    int ink = 0, all = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2) {
            ++all;
            if (qGray(page.pixel(x, y)) < 230)
                ++ink;
        }
    return all ? double(ink) / all : 0;
}

// Each page of the PDF as a picture (and as a PNG for a person to look at).
std::vector<QImage> sr_render(const QString& pdf, const QString& name, const QString& scratch)
{
    const QString prefix = QDir(scratch).filePath(name);
    sr_tool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), pdf, prefix});
    std::vector<QImage> pages;
    QDir dir(scratch);
    QStringList files = dir.entryList({name + QStringLiteral("-*.png")}, QDir::Files, QDir::Name);
    for (const QString& f : files)
        pages.push_back(QImage(dir.filePath(f)));
    const QByteArray shots = qgetenv("PONTIX_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(shots));
        for (const QString& f : files) {
            QFile::remove(QDir(QString::fromLocal8Bit(shots)).filePath(f));
            QFile::copy(dir.filePath(f), QDir(QString::fromLocal8Bit(shots)).filePath(f));
        }
    }
    return pages;
}

// The first words of a variable's answer, as the report prints them for
// the statics report in the state the last run left.
QString sr_value(const char* name)
{
    ReportRunScope run(ReportRun{1, false, 0});
    QString v = report_variable(QLatin1String(name)).toString().trimmed();
    v = v.section(QLatin1Char('\n'), 0, 0).trimmed();
    const int gap = int(v.indexOf(QStringLiteral("  ")));
    return (gap > 0 ? v.left(gap) : v).left(18);
}

bool sr_shows(const QString& text, const char* name)
{
    const QString v = sr_value(name);
    if (v.isEmpty())
        qWarning() << name << "answers nothing";
    return !v.isEmpty() && text.contains(v);
}

// Every page carries its title block or, on the cover, its title.
bool sr_every_page_inked(const std::vector<QImage>& pages)
{
    for (const QImage& page : pages)
        if (sr_ink(page, QRectF(0.05, 0.02, 0.9, 0.14)) < 0.001)
            return false;
    return !pages.empty();
}

}  // namespace

class TestStaticsReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void plain_pdf();
    void fire_case_with_guide_pages();
    void error_state_pdf();
    void printout_with_warnings();
    void preview_window();
    void unsaved_construction_is_refused();
    void pdf_asks_before_saving_over_the_file_data();
    void pdf_asks_before_saving_over_the_file();
    void pdf_refused_with_warnings();
    void overstressed_reports_carry_the_alarm_data();
    void overstressed_reports_carry_the_alarm();
    void cancelled_dialogs_produce_nothing();
    void missing_or_broken_template();
    void copies_zero_prints_nothing();
    void entries_choose_the_report_by_kind();
    void fire_case_with_warnings_shows_the_fire_pages();
    void hung_construction_picture();
    void data_folder_unavailable();
    void full_disk_names_its_cause();
    void failed_recalculation_is_not_retried_at_every_tick();
    void no_pdf_viewer_said_in_the_language();
    void with_the_report_variables();

private:
    void confirm_print_dialog(const QString& copies = QStringLiteral("1"));
    QString saved_file() const { return dir_.filePath(QStringLiteral("Daten.alt/Bau.stk")); }
    QString pdf_file() const { return dir_.filePath(QStringLiteral("Daten.alt/Bau_stk.pdf")); }
    void run_pdf();

    QTemporaryDir dir_;
    pontix_test::PrintSystem print_;
    std::unique_ptr<ScriptedDialogHost> host_;
    QStringList opened_;
};

void TestStaticsReport::initTestCase()
{
    // A printer of the test's own: the print commands show their dialog
    // only where the system has one.
    if (const QString why = pontix_test::PrintSystem::unavailable(); !why.isEmpty())
        QSKIP(qPrintable(why));
    QVERIFY2(print_.start_with_pdf_printer(QStringLiteral("Pontix_PDF")), qPrintable(print_.error()));
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->BS_OF->setTag(0);  // German
    ZelPlan->Timer2->setTag(1);
    QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("Daten.alt"))));
    set_url_opener([this](const QUrl& url) {
        opened_ << url.toLocalFile();
        return true;
    });
}

void TestStaticsReport::cleanupTestCase()
{
    set_url_opener(nullptr);
    destroy_all_forms();
}

void TestStaticsReport::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    opened_.clear();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    pontix_test::ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    pontix_test::ohne()->Open();
    Statik1->konstruk->setCaption("0");
    Statik1->Memo1->lines().Clear();
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->feuer->setTag(0);
    ZelPlan->Panel11->setCaption(QString());
    ZelPlan->TB_Fehler->setDown(true);
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->Edit3->setText("3");
    ZelPlan->SpeichernalsPDFneu1->setTag(0);
    ZelPlan->Druckenneu1->setTag(0);
    matrix4C->DE_AN_Pontix->setDown(false);
    konstruktionsauswahl->SP_LRW->setDown(true);
    brand->Panel19->setCaption("0");
    brand->Edit2->setText("0");
    knick->Panel3->setCaption("0");
    zelmorbild->CheckBox1->setChecked(false);
    for (int i = 0; i < BSLF->CheckListBox1->items().Count(); ++i)
        BSLF->CheckListBox1->setChecked(i, false);
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    projektstatik->Memo5->lines().Clear();
    projektstatik->Memo7->lines().Clear();
    druckoption->CheckBox6->setChecked(true);  // the project remarks are printed
    druckoption->CheckBoxBerechnen->setChecked(false);
    QFile::remove(pdf_file());
    fx::build_wall_construction(20);
    ZelPlan->SpeedButton28Click(nullptr);
    QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages()[0].text));
    // A construction saved before under a folder with a dot in its name.
    projektstatik->Panel1->setCaption(saved_file());
    Graph01->Panel34->setCaption(QStringLiteral("Projekt Bau.stk"));
    change_mark::construction_started();   // as saved there
    install_report_variable_provider();
}

void TestStaticsReport::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestStaticsReport::confirm_print_dialog(const QString& copies)
{
    fx::confirm_print_dialog(*host_, copies);
}


void TestStaticsReport::run_pdf()
{
    // The construction as the test set it up is the one saved under its name.
    change_mark::construction_started();
    confirm_print_dialog();
    host_->answerFile(pdf_file());
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
}

void TestStaticsReport::plain_pdf()
{
    projektstatik->Memo7->lines().Add(QStringLiteral("Bemerkung eins"));
    run_pdf();
    QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages()[0].text));
    QVERIFY(QFileInfo::exists(pdf_file()));
    // The entry's mode lasts for its run; the statics report is the current module.
    QCOMPARE(ZelPlan->SpeichernalsPDFneu1->tag(), 0);
    QCOMPARE(ZelPlan->Vorschauneu1->tag(), 1);
    for (TMenuItem* other : {ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3, ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5})
        QCOMPARE(other->tag(), 0);
    // The proposal keeps the dotted folder and turns the name's dots into "_".
    QCOMPARE(host_->fileRequests().size(), size_t(1));
    QCOMPARE(host_->fileRequests()[0].fileName, pdf_file());
    QVERIFY(host_->fileRequests()[0].overwritePrompt);
    QCOMPARE(opened_, QStringList({pdf_file()}));
    // The unchanged construction is not written again; automatic
    // recalculation still on.
    QVERIFY(!QFileInfo::exists(saved_file()));
    QVERIFY(ZelPlan->SpeedButton28->down());
    QCOMPARE(ZelPlan->Panelvorschau->tag(), 0);

    QCOMPARE(sr_pdf_info(pdf_file(), QStringLiteral("Title")), QStringLiteral("Bau.stk.pdf"));
    QCOMPARE(sr_pdf_info(pdf_file(), QStringLiteral("Subject")), QStringLiteral("Pontix Statik PDF export"));
    // Cover, system data, loads, drawing, fixings, warnings, remarks, closing page.
    const int pages = sr_pdf_info(pdf_file(), QStringLiteral("Pages")).toInt();
    QCOMPARE(pages, 8);
    const QString text = sr_pdf_text(pdf_file());
    for (const char* expected : {"Loslager A", "Festlager C", "F0", "Streckenlasten q2", "Bemerkung eins"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    for (const char* name : {"statik", "punktlasten", "lager_befestigung", "ankerberechnung", "systemdaten"})
        QVERIFY2(sr_shows(text, name), name);
    // The moment of 5 Nm at 1/1000 kNm and a point load of 0.1 kN.
    QVERIFY(text.contains(QStringLiteral("0,005")));
    QVERIFY(text.contains(QStringLiteral("0,100")));
    // No fire-case page, no guide page.
    QCOMPARE(DataModule1->userDataSet("UserPage4_7").RangeEndCount(), 0);

    // The construction picture: 660 × 780 times the print factor.
    const QImage picture(QDir(user_data_folder()).filePath(QStringLiteral("vorschbm03.bmp")));
    QCOMPARE(picture.size(), QSize(1980, 2340));
    // Wall kinds: a white band along the foot for the diagram, a line at x = 60.
    QCOMPARE(QColor(picture.pixel(60, 1000)), QColor(Qt::black));

    const std::vector<QImage> rendered = sr_render(pdf_file(), QStringLiteral("statics_plain"), dir_.path());
    QCOMPARE(int(rendered.size()), pages);
    QVERIFY(sr_every_page_inked(rendered));
    // The drawing page holds the picture in its upper part.
    int drawingPage = -1;
    for (int i = 0; i < pages && drawingPage < 0; ++i) {
        const QString pageText = sr_tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(i + 1),
                                                                       QStringLiteral("-l"), QString::number(i + 1),
                                                                       pdf_file(), QStringLiteral("-")});
        if (sr_shows(pageText, "konstruktion_mit_momentenverlauf"))
            drawingPage = i;
    }
    QVERIFY(drawingPage > 0);
    QVERIFY(sr_ink(rendered[size_t(drawingPage)], QRectF(0.1, 0.15, 0.8, 0.6)) > 0.01);
}

void TestStaticsReport::fire_case_with_guide_pages()
{
    fx::fire_case_state();
    BSLF->CheckListBox1->setChecked(0, true);
    BSLF->CheckListBox1->setChecked(10, true);
    // The calculation completes the fire case set by hand, which changes the
    // file's fire line: the PDF asks first and is made without saving.
    host_->answerMessage(IDNO);
    run_pdf();
    QCOMPARE(host_->messages().size(), size_t(1));
    QCOMPARE(host_->messages()[0].text, lookup_text(1369));
    QCOMPARE(brand->tag(), 1);
    const QString text = sr_pdf_text(pdf_file());
    QVERIFY(sr_shows(text, "belastung_brandfall"));  // the fire-case block of the results
    QVERIFY(sr_shows(text, "ausnutzungsgrad"));
    const std::vector<QImage> rendered = sr_render(pdf_file(), QStringLiteral("statics_fire"), dir_.path());
    // The two guide pages close the report, their picture filling the page.
    QCOMPARE(int(rendered.size()), 10);
    QVERIFY(sr_every_page_inked(rendered));
    for (size_t i = rendered.size() - 2; i < rendered.size(); ++i)
        QVERIFY2(sr_ink(rendered[i], QRectF(0.1, 0.2, 0.8, 0.6)) > 0.03, qPrintable(QString::number(i)));
    QCOMPARE(DataModule1->userDataSet("UserPage4_7").RangeEndCount(), 1);
    QCOMPARE(DataModule1->userDataSet("UserPage4_8").RangeEndCount(), 1);
    QCOMPARE(DataModule1->userDataSet("UserPage4_9").RangeEndCount(), 0);
    QCOMPARE(DataModule1->userDataSet("UserPage2_4").RangeEndCount(), 0);
}

void TestStaticsReport::error_state_pdf()
{
    // A buckling strut makes the error state without a warning, so the PDF is written.
    knick->Panel3->setCaption("1");
    run_pdf();
    QVERIFY(host_->messages().empty());
    const QString text = sr_pdf_text(pdf_file());
    QVERIFY(!text.contains(QStringLiteral("Loslager A")));  // the result pages are left out
    QVERIFY(sr_shows(text, "fehler_warnungen"));
    const int pages = sr_pdf_info(pdf_file(), QStringLiteral("Pages")).toInt();
    QCOMPARE(pages, 5);  // cover, system data, warnings, remarks, closing page
    const std::vector<QImage> rendered = sr_render(pdf_file(), QStringLiteral("statics_error"), dir_.path());
    QCOMPARE(int(rendered.size()), 5);
    QVERIFY(sr_every_page_inked(rendered));
}

void TestStaticsReport::printout_with_warnings()
{
    Statik1->Memo1->lines().Add(QStringLiteral("Grenzwert überschritten"));
    const QString printed = dir_.filePath(QStringLiteral("printout.pdf"));
    QFile::remove(printed);
    DataModule1->frxReport1->printOptions().outputFileName = printed;
    confirm_print_dialog(QStringLiteral("2"));
    ZelPlan->Druckenneu1Click(nullptr);
    DataModule1->frxReport1->printOptions().outputFileName.clear();
    QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages()[0].text));
    QCOMPARE(ZelPlan->Druckenneu1->tag(), 0);
    QCOMPARE(DataModule1->frxReport1->printOptions().copies, 2);
    QCOMPARE(DataModule1->frxReport1->printOptions().printer, Drucken->printer());
    QVERIFY(QFileInfo::exists(printed));
    QVERIFY(sr_pdf_text(printed).contains(QStringLiteral("Grenzwert überschritten")));
    QVERIFY(host_->fileRequests().empty());
}

void TestStaticsReport::preview_window()
{
    bool exportButton = true;
    bool otherButtons = false;
    auto previewScript = [&](const char* shot) {
        host_->onShowModal([&, shot](QWidget* w) {
            exportButton = w->findChild<QPushButton*>(QStringLiteral("ExportButton")) != nullptr;
            otherButtons = w->findChild<QPushButton*>(QStringLiteral("PrintButton"))
                           && w->findChild<QPushButton*>(QStringLiteral("FindButton"));
            w->resize(900, 1000);
            pontix_test::save_screenshot(w, QLatin1String(shot));
            return 0;
        });
    };
    confirm_print_dialog();
    previewScript("statics_preview");
    PU_DE_ST->setTag(1);
    ZelPlan->Vorschau1Click(nullptr);
    QCOMPARE(PU_DE_ST->tag(), 0);
    QVERIFY(host_->messages().empty());
    QVERIFY(exportButton);
    QVERIFY(otherButtons);
    QCOMPARE(host_->modalWindows().size(), 2);

    // One warning with the error display down: no quick export.
    Statik1->Memo1->lines().Add(QStringLiteral("Warnung"));
    confirm_print_dialog();
    previewScript("statics_preview_warning");
    ZelPlan->Vorschau1Click(nullptr);
    QVERIFY(!exportButton);
    ZelPlan->TB_Fehler->setDown(false);
    confirm_print_dialog();
    previewScript("statics_preview_warning_shown");
    ZelPlan->Vorschau1Click(nullptr);
    QVERIFY(exportButton);
}

void TestStaticsReport::unsaved_construction_is_refused()
{
    projektstatik->Panel1->setCaption(QString());
    confirm_print_dialog();
    host_->answerMessage(IDNO);
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QCOMPARE(host_->messages().size(), size_t(2));
    QCOMPARE(host_->messages()[0].text, lookup_text(295));
    QCOMPARE(host_->messages()[0].caption, lookup_text(124));
    // A PDF's refusal speaks of the PDF, not of printing.
    QCOMPARE(host_->messages()[1].text,
             QStringLiteral("Vor dem Speichern als PDF bitte speichern! \n\t -PDF-Erzeugung abgebrochen-"));
    QCOMPARE(host_->messages()[1].caption, lookup_text(8));
    QVERIFY(host_->fileRequests().empty());
    QVERIFY(!QFileInfo::exists(pdf_file()));
}

void TestStaticsReport::pdf_asks_before_saving_over_the_file_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("made");
    QTest::newRow("save and make the PDF") << int(IDYES) << true << true;
    QTest::newRow("PDF without saving") << int(IDNO) << false << true;
    QTest::newRow("cancel") << int(IDCANCEL) << false << false;
}

void TestStaticsReport::pdf_asks_before_saving_over_the_file()
{
    // The construction's file holds what the user saved last; an edit since
    // then replaces it only when the user says so.
    QFETCH(int, answer);
    QFETCH(bool, saved);
    QFETCH(bool, made);
    QDir().mkpath(QFileInfo(saved_file()).path());
    QFile::remove(pdf_file());
    {
        QFile f(saved_file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("gespeichert");
    }
    // An edit since the save: one force made heavier.
    change_mark::construction_started();
    TADOQuery* ohne = pontix_test::ohne();
    QVERIFY(ohne->Locate(QStringLiteral("LK"), QStringLiteral("KF")));
    ohne->Edit();
    ohne->FieldByName("Kraft1").setAsFloat(ohne->FieldByName("Kraft1").AsFloat() + 1);
    ohne->Post();
    host_->answerMessage(answer);
    confirm_print_dialog();
    if (made)
        host_->answerFile(pdf_file());
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QCOMPARE(host_->messages().size(), size_t(1));
    QCOMPARE(host_->messages()[0].text, lookup_text(1369));
    QCOMPARE(host_->messages()[0].flags & 0xF, MB_YESNOCANCEL);
    QCOMPARE(QFileInfo::exists(pdf_file()), made);
    QCOMPARE(test_files::read_file(saved_file()) != QByteArray("gespeichert"), saved);
    QCOMPARE(change_mark::construction_changed(), !saved);

    // Unchanged since: no question, and the file is not written again.
    change_mark::construction_started();
    const QByteArray before = test_files::read_file(saved_file());
    const QDateTime stamp = QFileInfo(saved_file()).lastModified();
    host_->clear();
    confirm_print_dialog();
    host_->answerFile(pdf_file());
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QVERIFY(host_->messages().empty());
    QCOMPARE(test_files::read_file(saved_file()), before);
    QCOMPARE(QFileInfo(saved_file()).lastModified(), stamp);
}

void TestStaticsReport::pdf_refused_with_warnings()
{
    // Refused before the print dialog or a save question: no dialog is
    // scripted, one shown would be unexpected.
    Statik1->Memo1->lines().Add(QStringLiteral("Warnung"));
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QCOMPARE(host_->messages().size(), size_t(1));
    // The refusal names the warning that stops it, in words for a PDF.
    QCOMPARE(host_->messages()[0].text,
             QStringLiteral("Grenzwerte überschritten - PDF-Erzeugung nicht möglich\nWarnung \n\t -PDF-Erzeugung abgebrochen-"));
    QCOMPARE(host_->messages()[0].caption, lookup_text(8, 10));
    QVERIFY(host_->fileRequests().empty());
    QVERIFY(!QFileInfo::exists(pdf_file()));

    // In the fire case, or with the error display up, the PDF is written.
    host_->clear();
    ZelPlan->TB_Fehler->setDown(false);
    run_pdf();
    QVERIFY(host_->messages().empty());
    QVERIFY(QFileInfo::exists(pdf_file()));
}

void TestStaticsReport::overstressed_reports_carry_the_alarm_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("errorDisplay");
    QTest::addColumn<bool>("alarm");
    QTest::newRow("preview") << true << true << true;
    QTest::newRow("printout") << false << true << true;
    // With the error display off the PDF is written, and the cover keeps to
    // the rule of three warning lines.
    QTest::newRow("printout, error display off") << false << false << false;
}

/// An overstressed rail (one warning, fewer than the three the cover's rule
/// asks for) previewed and printed as a complete proof, without a word on
/// the cover: the PDF was refused, the preview and the printout were not.
void TestStaticsReport::overstressed_reports_carry_the_alarm()
{
    QFETCH(bool, preview);
    QFETCH(bool, errorDisplay);
    QFETCH(bool, alarm);
    // The worked case: 424.2 N/mm^2 against the permissible 158.2 N/mm^2.
    Statik1->maxBS->setCaption(QStringLiteral("424,2"));
    Statik1->Panel11->setCaption(QStringLiteral("158,2"));
    Statik1->Memo1->lines().Add(QStringLiteral("Biegespannung 424,2 N/mm^2 > 158,2 N/mm^2"));
    ZelPlan->TB_Fehler->setDown(errorDisplay);
    const QString written = dir_.filePath(QStringLiteral("overstressed.pdf"));
    QFile::remove(written);
    confirm_print_dialog();
    if (preview) {
        // What the preview shows, written out as its quick export would.
        bool exported = false;
        host_->onShowModal([written, &exported](QWidget*) {
            exported = DataModule1->frxReport1->ExportPdf(written);
            return 0;
        });
        ZelPlan->Vorschau1Click(nullptr);
        QVERIFY(exported);
    } else {
        DataModule1->frxReport1->printOptions().outputFileName = written;
        ZelPlan->Druckenneu1Click(nullptr);
        DataModule1->frxReport1->printOptions().outputFileName.clear();
    }
    QVERIFY2(host_->messages().empty(), qPrintable(fx::messages_said(*host_)));
    const report_pages::PdfText text = report_pages::read(written);
    QVERIFY(text.count() > 2);
    QCOMPARE(text.pages[0].contains(QStringLiteral("Achtung! Grenzwerte überschritten")), alarm);
    // The sheet of the stresses marks the stress beyond the permissible one.
    QVERIFY2(text.all().contains(QStringLiteral("fy,max = 424,2 N/mm^2 > fy,zul !")), qPrintable(text.all()));
    const QStringList faults = report_pages::faults(text, ZelPlan->Panel3->caption())
                               + report_pages::other_separator(text, QLatin1Char(','))
                               + report_pages::empty_values(text);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    if (preview)
        report_pages::keep_png(written, 1, QStringLiteral("report_statics_overstressed_cover"));
}

void TestStaticsReport::cancelled_dialogs_produce_nothing()
{
    // "Abbruch" in the print dialog.
    host_->onShowModal([](QWidget* w) {
        static_cast<TDrucken*>(w)->Button3->Click();
        return 2;
    });
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QVERIFY(host_->fileRequests().empty());
    // The close box after an earlier "weiter": the Tag of that run does not count.
    Drucken->setTag(1);
    host_->onShowModal([](QWidget*) { return 2; });
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QVERIFY(host_->fileRequests().empty());
    QVERIFY(host_->messages().empty());
    // The PDF save dialog cancelled: nothing written, nothing said.
    confirm_print_dialog();
    host_->answerFileCancel();
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QCOMPARE(host_->fileRequests().size(), size_t(1));
    QVERIFY(host_->messages().empty());
    QVERIFY(!QFileInfo::exists(pdf_file()));
    QVERIFY(opened_.isEmpty());
}

void TestStaticsReport::missing_or_broken_template()
{
    const QString program = dir_.filePath(QStringLiteral("program"));
    QVERIFY(QDir().mkpath(program + QStringLiteral("/Data")));
    WERBUNG->Edit1->setText(program);
    run_pdf();
    QCOMPARE(host_->messages().size(), size_t(1));
    QVERIFY2(host_->messages()[0].text.contains(QStringLiteral("pontix_mf.xml")), qPrintable(host_->messages()[0].text));
    QVERIFY(!QFileInfo::exists(pdf_file()));
    host_->clear();

    QFile broken(program + QStringLiteral("/Data/pontix_mf.xml"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("<report><page><band height=\"10\"><text>");
    broken.close();
    confirm_print_dialog();
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QCOMPARE(host_->messages().size(), size_t(1));
    QVERIFY(host_->messages()[0].text.contains(QStringLiteral("fehlerhaft")));
    QVERIFY(host_->fileRequests().empty());
    QVERIFY(!QFileInfo::exists(pdf_file()));
}

void TestStaticsReport::copies_zero_prints_nothing()
{
    const QString printed = dir_.filePath(QStringLiteral("nothing.pdf"));
    DataModule1->frxReport1->printOptions().outputFileName = printed;
    confirm_print_dialog(QStringLiteral("0"));
    ZelPlan->Druckenneu1Click(nullptr);
    DataModule1->frxReport1->printOptions().outputFileName.clear();
    QVERIFY(host_->messages().empty());
    QVERIFY(!QFileInfo::exists(printed));
}

void TestStaticsReport::entries_choose_the_report_by_kind()
{
    // The pipe-clamp kind runs its own report, not the statics report.
    const QString other = dir_.filePath(QStringLiteral("other.xml"));
    QFile f(other);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<report><page><band height=\"10\"/></page></report>");
    f.close();
    QVERIFY(DataModule1->frxReport1->LoadFromFile(other));
    Tkonstruktionsauswahl* kinds = konstruktionsauswahl;
    kinds->SP_RS_DE->setDown(true);
    // Should the pipe-clamp report ask, it is cancelled.
    host_->onShowModal([](QWidget* w) {
        if (auto* d = dynamic_cast<TDrucken*>(w))
            d->Button3->Click();
        return 2;
    });
    host_->answerFileCancel();
    ZelPlan->SpeichernalsPDFneu1Click(nullptr);
    QVERIFY(!DataModule1->frxReport1->fileName().endsWith(QStringLiteral("pontix_mf.xml")));
    QCOMPARE(ZelPlan->SpeichernalsPDFneu1->tag(), 0);
    kinds->SP_LRW->setDown(true);
    QVERIFY(!kinds->SP_RS_DE->down());
    host_->clear();
    // With no special kind down, the entry runs the statics report.
    run_pdf();
    QVERIFY(DataModule1->frxReport1->fileName().endsWith(QStringLiteral("pontix_mf.xml")));
    QVERIFY(QFileInfo::exists(pdf_file()));
}

void TestStaticsReport::fire_case_with_warnings_shows_the_fire_pages()
{
    // More than two warnings in the fire case, the error display up: the
    // fire case counts as not calculable and its own pages stand instead.
    fx::fire_case_state();
    change_mark::construction_started();   // saved so
    ZelPlan->TB_Fehler->setDown(false);
    const QStringList warnings{QStringLiteral("Erste Warnung"), QStringLiteral("Zweite Warnung"),
                               QStringLiteral("Dritte Warnung")};
    for (const QString& w : warnings)
        Statik1->Memo1->lines().Add(w);
    run_pdf();
    QVERIFY(host_->messages().empty());
    QCOMPARE(ZelPlan->Panel11->caption(), QStringLiteral("1"));
    const QString text = sr_pdf_text(pdf_file());
    // Each warning is printed under the alarm, not the alarm alone.
    for (const QString& w : warnings)
        QVERIFY2(text.contains(w), qPrintable(w));
    QVERIFY(!text.contains(QStringLiteral("Loslager A")));
    QVERIFY(sr_shows(text, "feu_vollplast"));  // the fire-case page
    const std::vector<QImage> rendered = sr_render(pdf_file(), QStringLiteral("statics_fire_error"), dir_.path());
    QVERIFY(sr_every_page_inked(rendered));
}

void TestStaticsReport::hung_construction_picture()
{
    // The building row of a ceiling construction makes the painting a hung one.
    pontix_test::append_kind_row(pontix_test::ohne(), pontix_test::kind_ceiling, 3000);
    ZelPlan->Edit3->setText("2");
    change_mark::construction_started();   // saved so
    run_pdf();
    QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages()[0].text));
    const QImage picture(QDir(user_data_folder()).filePath(QStringLiteral("vorschbm03.bmp")));
    QCOMPARE(picture.size(), QSize(1320, 1560));
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("1"));
    // The line at x = 20·f runs the full height, f pixels wide.
    for (int y : {5, 780, 1550})
        QCOMPARE(QColor(picture.pixel(40, y)), QColor(Qt::black));
}

void TestStaticsReport::data_folder_unavailable()
{
    // A file where the per-user folder's parent should be: the folder cannot be made.
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString blocker = dir_.filePath(QStringLiteral("blocker"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("XDG_DATA_HOME", blocker.toLocal8Bit());
    run_pdf();
    qputenv("XDG_DATA_HOME", saved);
    QCOMPARE(host_->messages().size(), size_t(1));
    QVERIFY(host_->messages()[0].text.contains(QStringLiteral("Qxr_Pontix_DATA_E")));
    QVERIFY(host_->fileRequests().empty());
    QVERIFY(!QFileInfo::exists(pdf_file()));
}

void TestStaticsReport::full_disk_names_its_cause()
{
    // No write may grow a file: the calculation's data cannot be stored.
    druckoption->CheckBoxBerechnen->setChecked(true);
    // Automatic recalculation off, as after opening a file: the command's
    // own run switches it on.
    const bool automatic = ZelPlan->SpeedButton28->down();
    ZelPlan->SpeedButton28->setDown(false);
    {
        pontix_test::FileSizeLimit full(1);
        QVERIFY(full.active());
        run_pdf();
        // The program stands as before the command: the element list's
        // tick, with the disk still full, starts no run that fails again.
        QVERIFY(!ZelPlan->SpeedButton28->down());
        DBTeile->Timer1->fire();
    }
    ZelPlan->SpeedButton28->setDown(automatic);
    druckoption->CheckBoxBerechnen->setChecked(false);
    // One message, naming the cause in German and saying that no PDF was
    // made: the failure ends the command, no second box follows.
    QVERIFY2(host_->messages().size() == 1, qPrintable(fx::messages_said(*host_)));
    for (const auto& m : host_->messages()) {
        QVERIFY2(m.text.contains(lookup_text(1802)), qPrintable(m.text));
        QVERIFY2(!m.text.contains(QStringLiteral("SQL")) && !m.text.contains(QStringLiteral("transaction")),
                 qPrintable(m.text));
    }
    QVERIFY2(host_->messages().back().text.contains(lookup_text(1801)), qPrintable(fx::messages_said(*host_)));
    QVERIFY(!QFileInfo::exists(pdf_file()));
}

void TestStaticsReport::failed_recalculation_is_not_retried_at_every_tick()
{
    // Automatic recalculation on; the list's tick has seen the construction.
    ZelPlan->SpeedButton28->setDown(true);
    DBTeile->Timer1->fire();
    QVERIFY2(host_->messages().empty(), qPrintable(fx::messages_said(*host_)));
    // An element goes: the next tick recalculates, on a disk that is full.
    pontix_test::ohne()->Last();
    pontix_test::ohne()->Delete();
    {
        pontix_test::FileSizeLimit full(1);
        QVERIFY(full.active());
        DBTeile->Timer1->fire();
        QVERIFY2(host_->messages().size() == 1, qPrintable(fx::messages_said(*host_)));
        // Two seconds later, and later still: the failed run is said once,
        // not started again at every tick.
        DBTeile->Timer1->fire();
        DBTeile->Timer1->fire();
    }
    QVERIFY2(host_->messages().size() == 1, qPrintable(fx::messages_said(*host_)));
    QVERIFY2(host_->messages()[0].text.contains(lookup_text(1802)), qPrintable(host_->messages()[0].text));
}

void TestStaticsReport::no_pdf_viewer_said_in_the_language()
{
    // A machine where no program opens PDFs: the PDF stands, and the user
    // reads why it is not shown in the interface language (here Polish).
    set_url_opener([](const QUrl&) { return false; });
    ZelPlan->BS_OF->setTag(2);
    run_pdf();
    ZelPlan->BS_OF->setTag(0);
    set_url_opener([this](const QUrl& url) {
        opened_ << url.toLocalFile();
        return true;
    });
    QVERIFY(QFileInfo::exists(pdf_file()));
    QCOMPARE(host_->messages().size(), size_t(1));
    const QString text = host_->messages()[0].text;
    QVERIFY2(text.startsWith(QStringLiteral("Żadna aplikacja nie może otworzyć „%1”")
                                 .arg(QDir::toNativeSeparators(pdf_file()))),
             qPrintable(text));
}

void TestStaticsReport::with_the_report_variables()
{
    // Every name of the template is one the program's provider knows.
    run_pdf();
    QVERIFY2(host_->messages().empty(), qPrintable(host_->messages().empty() ? QString() : host_->messages()[0].text));
    for (const QString& w : DataModule1->frxReport1->warnings())
        QVERIFY2(!w.startsWith(QStringLiteral("Unbekannte Variable")), qPrintable(w));
    const QString text = sr_pdf_text(pdf_file());
    for (const char* expected : {"Loslager A", "Festlager C", "Punktlasten", "Streckenlasten", "Bezeichnung"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    QVERIFY(!text.contains(QStringLiteral("[?")));
    sr_render(pdf_file(), QStringLiteral("statics_variables"), dir_.path());
}

PONTIX_TEST_MAIN(TestStaticsReport)
#include "tst_statics_report.moc"
