// The statics report of a construction that has not been calculated since
// the program started: the result captions still hold what the windows
// start with, and the report must come out all the same.
#include "testmain.h"

#include "statics_report_fixture.h"

#include "Brandu.h"
#include "Buttons.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "Druckop.h"
#include "Menus.h"
#include "Processes.h"
#include "Report.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "program_windows.h"
#include "projektstatik.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace {

QString uncalc_pdf_text(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestStaticsReportUncalculated : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void printout_before_any_calculation_data();
    void printout_before_any_calculation();

private:
    QTemporaryDir dir_;
};

void TestStaticsReportUncalculated::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->BS_OF->setTag(0);  // German
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("Daten.alt"))));
    set_url_opener([](const QUrl&) { return true; });
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    druckoption->CheckBoxBerechnen->setChecked(false);
    konstruktionsauswahl->SP_LRW->setDown(true);
    // A construction is entered, but nothing calculates it before the report.
    pontix_test::ohne()->Open();
    statics_report_fixture::build_wall_construction(8);
    projektstatik->Panel1->setCaption(dir_.filePath(QStringLiteral("Daten.alt/Neu.stk")));
    Graph01->Panel34->setCaption(QStringLiteral("Projekt Neu.stk"));
    install_report_variable_provider();
}

void TestStaticsReportUncalculated::cleanupTestCase()
{
    set_url_opener(nullptr);
    destroy_all_forms();
}

void TestStaticsReportUncalculated::printout_before_any_calculation_data()
{
    QTest::addColumn<bool>("fireCase");
    QTest::addColumn<QString>("expected");
    // The modulus and the elastic limit moment come from the calculation:
    // before it they are shown as not known.
    QTest::newRow("wall construction") << false << "E-Modul = - kN/mm\\^2\\n";
    QTest::newRow("fire case") << true << "Elastisches Grenzmoment Mel +-\\n";
}

void TestStaticsReportUncalculated::printout_before_any_calculation()
{
    QFETCH(bool, fireCase);
    QFETCH(QString, expected);
    ZelPlan->feuer->setTag(fireCase ? 1 : 0);

    ScriptedDialogHost host;
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDrucken*>(w);
        if (!d)
            return 0;
        d->Edit1->setText(QStringLiteral("1"));
        (d->Button1->visible() ? d->Button1 : d->Button4)->Click();
        return 1;
    });
    const QString printed = dir_.filePath(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".pdf"));
    DataModule1->frxReport1->printOptions().outputFileName = printed;
    ZelPlan->Druckenneu1Click(nullptr);
    DataModule1->frxReport1->printOptions().outputFileName.clear();
    ZelPlan->feuer->setTag(0);

    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages()[0].text));
    QVERIFY(QFileInfo::exists(printed));
    const QString text = uncalc_pdf_text(printed);
    QVERIFY2(text.contains(QRegularExpression(expected)), qPrintable(text));
}

PONTIX_TEST_MAIN(TestStaticsReportUncalculated)
#include "tst_statics_report_uncalculated.moc"
