// The statics report's template prepared with the program's provider, in
// the statics state and in the fire case with every guide chapter: no name
// is unknown, and the fire-case, fixing and guide blocks carry their values.
#include "testmain.h"
#include "statics_variables_fixture.h"

#include "Fastseitenu.h"
#include "Report.h"
#include "Werbungu.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QProcess>

using namespace statics_variables;

namespace {

// The text arrives over standard output, and a tool that does not start gives an empty string. The
// statics test looks for expected words first, so an empty string fails there before the absent
// word could pass.
QString template_pdf_text(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Picks the messages about unknown names out of the warnings. Other warnings do not fail a test
// through this list; the fire case looks for those about guide pictures itself.
QStringList unknown_variables(const QStringList& warnings)
{
    QStringList unknown;
    for (const QString& w : warnings)
        if (w.contains(QStringLiteral("Unbekannte Variable")))
            unknown << w;
    return unknown;
}

void set_count(const char* dataSet, int rows)
{
    DataModule1->userDataSet(QLatin1String(dataSet)).setRangeEndCount(rows);
}

}  // namespace

// The windows are created once, but init refills them before each test, since prepare changes the
// fire-case tag. For both states prepare then loads the template, sets row counts and page
// visibility, and exports; the tests differ in the flag they pass and the texts they expect.
class TestStaticsReportTemplate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void statics_state();
    void fire_case_with_every_guide_chapter();

private:
    bool prepare(const QString& pdf, bool fireCase);
    QTemporaryDir dir_;
};

void TestStaticsReportTemplate::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    install_report_variable_provider();
    WERBUNG->Edit1->setText(pontix_test::install_dir());
}

void TestStaticsReportTemplate::cleanupTestCase()
{
    destroy_all_forms();
}

void TestStaticsReportTemplate::init()
{
    german_settings();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    konstruktionsauswahl->SP_LW->setDown(true);
    // What a calculation of a 41/41 rail in S235 leaves in the windows the
    // system data read.
    ZelPlan->Panel20->setCaption(QStringLiteral("235,0"));
    brand->Panel10->setCaption(QStringLiteral("210000"));
    speicher->GK->setText(QStringLiteral("1,42"));
    speicher->WY->setText(QStringLiteral("2,58"));
    speicher->IY->setText(QStringLiteral("5,36"));
    // A neutral start; prepare sets the tag for the state under test.
    brand->setTag(0);
    Graph01->SpeedButtonbrand->setCaption(QStringLiteral("FWD_90"));
    brand->Panel16->setCaption(QStringLiteral("90"));
    // The fire case expects 12500 / 10000 = 1,250 and 235 * 10000 / 1000 = 2350,0 Nm from these
    // panels.
    brand->Panel5->setCaption(QStringLiteral("12500"));
    brand->Panel12->setCaption(QStringLiteral("10000"));
    brand->Panel7->setCaption(QStringLiteral("235"));
    brand->Panel9->setCaption(QStringLiteral("0,47"));
    // With a divisor other than zero the ratio is printed: 0,47 / 0,31 = 1,516.
    brand->Panel17->setCaption(QStringLiteral("0,31"));
    brand->Edit1->setText(QStringLiteral("45,0"));
    // 0,6 stays below 1, which brings the sentence with "eingehalten".
    brand->Edit2->setText(QStringLiteral("0,6"));
    // One filled record is followed by two of empty fields. The row count is taken from the list
    // length, so the data set gets three rows and the variables are also evaluated on blank
    // fields.
    fastseiten->LB_BeBe->items().setText(QStringLiteral("Lager 1;100;0;2,50;1,20;0,10;1,80;0,40;;;\n;;;;;;;;;;\n;;;;;;;;;;"));
    fastseiten->LB_Knick->items().setText(QStringLiteral("Stab 1;0;500;1200;8,40;2,10;;;;;\n;;;;;;;;;;\n;;;;;;;;;;"));
    fastseiten->LB_anker->items().setText(QStringLiteral("Lager 1;100;0;oben 2 Anker;1,20;0,30;1,24;;;;\n;;;;;;;;;;\n;;;;;;;;;;"));
    fastseiten->LB_HW->items().setText(QStringLiteral("Hinweis zur Berechnung\n\n"));
}

// Failure is logged and returned, so that the calling test can stop with its own QVERIFY. The
// template must be loaded before page() is used, and the lists must already be filled, as init
// does, because their lengths become row counts.
bool TestStaticsReportTemplate::prepare(const QString& pdf, bool fireCase)
{
    Report* report = DataModule1->frxReport1;
    if (!report->LoadFromFile(QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data/pontix_mf.xml")))) {
        qWarning() << report->lastError();
        return false;
    }
    // These sets get no rows, so their data bands have no records to print.
    for (const char* set : {"UserPage2_1", "UserPage2_2", "UserPage2_3", "UserPage2_4", "UserPage2_5"})
        set_count(set, 0);
    set_count("UserPage3_1", 1);
    set_count("UserPage4_1", fastseiten->LB_BeBe->Count());
    set_count("UserPage4_2", fastseiten->LB_Knick->Count());
    set_count("UserPage4_3", fastseiten->LB_anker->Count());
    set_count("UserPage4_4", fastseiten->LB_HW->Count());
    for (const char* set : {"UserPage4_5", "UserPage4_6", "UserPage4_7", "UserPage4_8", "UserPage4_9"})
        set_count(set, 1);
    // The tag tells the program which state it is in, while the loops below decide which pages
    // print. Both must follow the same flag.
    brand->setTag(fireCase ? 1 : 0);
    // The positions count from 0 and are fixed by the template, which needs at least eleven pages
    // for this loop. The next loop stops at the last page there is.
    for (int i = 8; i <= 10; ++i)
        report->page(i).setVisible(fireCase);
    for (int i = 13; i <= 23 && i < report->pageCount(); ++i)
        report->page(i).setVisible(fireCase);
    // Lives until prepare returns and so covers the whole export.
    ReportRunScope run(ReportRun{1, false, 0});
    if (!report->ExportPdf(pdf)) {
        qWarning() << report->lastError();
        return false;
    }
    return true;
}

void TestStaticsReportTemplate::statics_state()
{
    const QString pdf = dir_.filePath(QStringLiteral("statics.pdf"));
    QVERIFY(prepare(pdf, false));
    const QStringList unknown = unknown_variables(DataModule1->frxReport1->warnings());
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    const QString text = template_pdf_text(pdf);
    for (const char* expected : {"Belastung Befestigungselemente", "Fy zul", "Lager 1", "Knickung", "Stab 1",
                                 "Ankerberechnung / Bemessungswerte", "oben 2 Anker", "Hinweis zur Berechnung"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // The fire-case pages were hidden, so this word must be absent.
    QVERIFY(!text.contains(QStringLiteral("Heißbemessung")));
}

void TestStaticsReportTemplate::fire_case_with_every_guide_chapter()
{
    const QString pdf = dir_.filePath(QStringLiteral("fire.pdf"));
    QVERIFY(prepare(pdf, true));
    const QStringList unknown = unknown_variables(DataModule1->frxReport1->warnings());
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char('\n'))));
    // Every guide page found its picture.
    for (const QString& w : DataModule1->frxReport1->warnings())
        QVERIFY2(!w.contains(QStringLiteral("bslf_")), qPrintable(w));
    const QString text = template_pdf_text(pdf);
    for (const char* expected : {"Bemessung Brandfall", "Feuerwiderstandsdauer", "= 90 min", "= 1,250",
                                 "= 2350,0 Nm", "= 1,516", "eingehalten"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // Positions 13 to 23 are eleven pages by themselves, so a lower count means that pages
    // switched on in prepare did not print.
    QVERIFY(DataModule1->frxReport1->preparedPageCount() >= 11);
    // Pictures are made on request through the environment variable. The result of the rendering
    // is not checked, so it cannot fail the test.
    const QString shots = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QProcess render;
        render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), pdf,
                                                  QDir(shots).filePath(QStringLiteral("statics_report_fire_case"))});
        render.waitForFinished(60000);
    }
}

PONTIX_TEST_MAIN(TestStaticsReportTemplate)
#include "tst_statics_report_template.moc"
