// A report of the statics report's fire-case, fixing, anchor and guide
// blocks prepared with the program's own provider: every name is known,
// the rows follow their data sets, the guide page is a picture in the PDF,
// and a data folder that cannot be made stops the report with one message.
#include "testmain.h"
#include "statics_variables_fixture.h"

#include "Fastseitenu.h"
#include "Report.h"
#include "Werbungu.h"
#include "Zfl01.h"
#include "konstruktionsauswahlu.h"

#include <QProcess>

using namespace statics_variables;

namespace {

// The report has two pages. The first places the fire-case texts in a fixed band and the fixing
// and anchor records in data bands, which repeat for the rows of their data set. The second holds
// nothing but a picture whose file name comes from a variable. The names in brackets are filled by
// the provider installed in initTestCase, and the data set names must match the ones that get a
// row count in load_blocks_template.
const char* const kBlocksTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report>
  <page name="Bemessung">
    <band height="60">
      <text x="0" y="0" width="190" height="8" size="12" bold="true">[belastung_brandfall]</text>
      <text x="0" y="10" width="90" height="6">[feuerwiderstandsdauer]</text>
      <text x="95" y="10" width="90" height="6">[kennwerte_FD]</text>
      <text x="0" y="16" width="90" height="6">[feu_faktor]</text>
      <text x="95" y="16" width="90" height="6">[kennwerte_FA]</text>
      <text x="0" y="22" width="90" height="6">[feu_elast]</text>
      <text x="95" y="22" width="90" height="6">[kennwerte_EG]</text>
      <text x="0" y="28" width="90" height="6">[feu_verh]</text>
      <text x="95" y="28" width="90" height="6">[kennwerte_VH]</text>
      <text x="0" y="36" width="190" height="6" stretch="true">[zul_verformung][zul_verformung_3]</text>
    </band>
    <data-band dataset="UserPage4_1" height="6">
      <header height="8">
        <text x="0" y="0" width="190" height="7" bold="true">[belastung_befestigungselemente]</text>
      </header>
      <text x="0" y="0" width="40" height="6">[BeBe_Bez01]</text>
      <text x="45" y="0" width="30" height="6">[BeBe_F1B] [BeBe_F1]</text>
      <text x="80" y="0" width="30" height="6">[BeBe_F2B] [BeBe_F2]</text>
    </data-band>
    <data-band dataset="UserPage4_3" height="6">
      <header height="8">
        <text x="0" y="0" width="190" height="7" bold="true">[ankerberechnung]</text>
      </header>
      <text x="0" y="0" width="50" height="6">[anker_Bez01]</text>
      <text x="55" y="0" width="40" height="6">[anker_01]</text>
      <text x="100" y="0" width="30" height="6">[anker_F3]</text>
    </data-band>
  </page>
  <page name="Leitfaden">
    <band height="250">
      <picture x="20" y="0" width="150" height="212" file="[BSLF_41]"/>
    </band>
  </page>
</report>
)";

// Giving "-" as the output name makes pdftotext write to standard output, and -layout keeps a
// label and its value together on one line. If the tool does not run, the result is empty, so look
// for expected words before concluding anything from absent ones.
QString blocks_pdf_text(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// Both tests share the windows and input values that initTestCase sets up once, and both load the
// template anew. The files they write go into the temporary folder, which is removed with the test
// object.
class TestStaticsBlocksReport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void fire_case_fixing_and_guide_page();
    void data_folder_that_cannot_be_made_stops_the_report();

private:
    void load_blocks_template();
    QTemporaryDir dir_;
};

void TestStaticsBlocksReport::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    install_report_variable_provider();
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    german_settings();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    konstruktionsauswahl->SP_LW->setDown(true);
    // Tag 1 stands for the fire case, 0 for plain statics.
    brand->setTag(1);
    Graph01->SpeedButtonbrand->setCaption(QStringLiteral("FWD_90"));
    brand->Panel16->setCaption(QStringLiteral("90"));
    // This value and the next give the alpha factor, 12500 / 10000 = 1,250. With the 235 below,
    // the moment becomes 235 * 10000 / 1000 = 2350,0 Nm.
    brand->Panel5->setCaption(QStringLiteral("12500"));
    brand->Panel12->setCaption(QStringLiteral("10000"));
    brand->Panel7->setCaption(QStringLiteral("235"));
    brand->Panel9->setCaption(QStringLiteral("0,47"));
    // Zero is the divisor of the ratio 0,47 / 0, which must not reach the page as a number.
    brand->Panel17->setCaption(QStringLiteral("0"));
    brand->Edit1->setText(QStringLiteral("45,0"));
    // 1,3 lies above the limit of 1, so the report has to print the "Reduzieren Sie" sentence.
    brand->Edit2->setText(QStringLiteral("1,3"));
    // One record per line, with semicolons between the fields. The fourth field prints after "Fy
    // zul" and the fifth after "Fy vorh". The value 1,30 stands in the second record alone, so
    // finding it in the PDF proves that row 2 was read.
    fastseiten->LB_BeBe->items().setText(QStringLiteral("Lager 1;100;0;2,50;1,20;0,10;1,80;0,40;;;\n"
                                                        "Lager 2;900;0;2,50;1,30;0,00;1,80;0,20;;;"));
    fastseiten->LB_anker->items().setText(QStringLiteral("Anker A;250;0;oben 4 Anker;1,20;0,30;3,000;;;;"));
}

void TestStaticsBlocksReport::cleanupTestCase()
{
    destroy_all_forms();
}

void TestStaticsBlocksReport::load_blocks_template()
{
    const QString path = dir_.filePath(QStringLiteral("blocks.xml"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kBlocksTemplate);
    // Closing writes out the buffered text before the report opens the same path.
    f.close();
    QVERIFY2(DataModule1->frxReport1->LoadFromFile(path), qPrintable(DataModule1->frxReport1->lastError()));
    // The counts equal the records put into the lists by initTestCase: two fixings and one anchor.
    DataModule1->userDataSet(QStringLiteral("UserPage4_1")).setRangeEndCount(2);
    DataModule1->userDataSet(QStringLiteral("UserPage4_3")).setRangeEndCount(1);
}

void TestStaticsBlocksReport::fire_case_fixing_and_guide_page()
{
    load_blocks_template();
    Report* report = DataModule1->frxReport1;
    const QString pdf = dir_.filePath(QStringLiteral("blocks.pdf"));
    {
        // The run settings apply while this object lives. The inner block ends it right after the
        // export, before the results are read.
        ReportRunScope run(ReportRun{1, false, 0});
        QVERIFY2(report->ExportPdf(pdf), qPrintable(report->lastError()));
    }
    QVERIFY2(report->warnings().isEmpty(), qPrintable(report->warnings().join(QLatin1Char('\n'))));
    QCOMPARE(report->preparedPageCount(), 2);

    const QString text = blocks_pdf_text(pdf);
    for (const char* expected : {"Bemessung Brandfall", "Feuerwiderstandsdauer", "= 90 min",
                                 "Faktor alpha = Wpl / Wel", "= 1,250", "= 2350,0 Nm", "Reduzieren Sie",
                                 "Belastung Befestigungselemente", "Lager 1", "Lager 2", "Fy zul 2,50",
                                 "Fy vorh 1,30", "Ankerberechnung / Bemessungswerte", "oben 4 Anker", "3,000"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // kE 0: the ratio has no value, and the sentence that the limit is met
    // is left out at a ratio above 1.
    QVERIFY(!text.contains(QStringLiteral("inf")));
    QVERIFY(!text.contains(QStringLiteral("DIN EN 1363-1")));

    // The guide page stands as a picture on page 2: its red title band.
    QProcess render;
    const QString prefix = dir_.filePath(QStringLiteral("page"));
    // The options -f 2 and -l 2 limit the output to page 2, so exactly one PNG may appear. The
    // tool adds the page number to the prefix itself, hence the wildcard in the search below.
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                                              QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                              QStringLiteral("2"), pdf, prefix});
    QVERIFY(render.waitForFinished(60000));
    QDir folder(dir_.path());
    const QStringList pages = folder.entryList({QStringLiteral("page*.png")});
    QCOMPARE(pages.size(), 1);
    const QImage page(folder.filePath(pages.first()));
    QVERIFY(!page.isNull());
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // White, grey and black have three equal channels and fail this condition, so the page
            // background and plain text add nothing to the count.
            if (c.red() > 140 && c.green() < 80 && c.blue() < 80)
                ++red;
        }
    QVERIFY2(red > 200, qPrintable(QString::number(red)));
    const QString shots = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (!shots.isEmpty())
        QFile::copy(folder.filePath(pages.first()), QDir(shots).filePath(QStringLiteral("statics_guide_page.png")));
}

void TestStaticsBlocksReport::data_folder_that_cannot_be_made_stops_the_report()
{
    load_blocks_template();
    const QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    // A plain file stands where the data home should be. No folder can be created below a file,
    // whatever rights the user has, so the failure does not depend on the machine.
    const QString blocker = dir_.filePath(QStringLiteral("plain-file"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    qputenv("XDG_DATA_HOME", blocker.toLocal8Bit());
    const bool prepared = DataModule1->frxReport1->PrepareReport();
    // Put back before the first check, because a failing QVERIFY leaves the function at once and
    // later code would still see the blocked path.
    qputenv("XDG_DATA_HOME", oldHome);
    QVERIFY(!prepared);
    const QString message = DataModule1->frxReport1->lastError();
    // The message names the folder, so counting that name shows that the failure was not reported
    // repeatedly.
    QCOMPARE(message.count(QStringLiteral("Qxr_Pontix_DATA_E")), 1);
    QVERIFY(message.contains(QStringLiteral("kann nicht angelegt werden")));
}

PONTIX_TEST_MAIN(TestStaticsBlocksReport)
#include "tst_statics_blocks_report.moc"
