#include "testmain.h"
#include "program_windows.h"

#include "Axialu.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "L_bogen.h"
#include "Menus.h"
#include "PaintControls.h"
#include "PreparedReport.h"
#include "Report.h"
#include "ReportRun.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "U_bogenu.h"
#include "Zelpl01.h"

#include <QImage>
#include <QTemporaryDir>

class TestFixedPointTemplates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void module_templates_know_every_name_data();
    void module_templates_know_every_name();

private:
    QTemporaryDir dir_;
};

void TestFixedPointTemplates::initTestCase()
{
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    install_report_variable_provider();
}

void TestFixedPointTemplates::cleanupTestCase()
{
    destroy_all_forms();
}

void TestFixedPointTemplates::module_templates_know_every_name_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("shown");   // a value of the module's own lines
    QTest::newRow("L-bend") << "pontix_Lf_2022" << 2 << "L = 12000";
    QTest::newRow("U-bend") << "pontix_Uf" << 3 << "24000 mm";
    QTest::newRow("axial compensator") << "pontix_Af" << 4 << "2,50 kN/mm";
    QTest::newRow("trestle") << "pontix_Bf" << 5 << "1650 mm";
}

void TestFixedPointTemplates::module_templates_know_every_name()
{
    QFETCH(QString, name);
    QFETCH(int, module);
    QFETCH(QString, shown);
    LBogen->Edit12->setText("12");
    UBogen->Edit12->setText("24");
    Axial->Edit13->setText("2500");
    Axial->ComboBox2->setItemIndex(0);
    Festp_01->Panel20->setCaption("412,5");

    // The module state a module's report command leaves: its own preview
    // item's Tag 1, the run of that module.
    TMenuItem* items[] = {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3,
                          ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5};
    for (int m = 1; m <= 5; ++m)
        items[m - 1]->setTag(m == module ? 1 : 0);
    Report& report = *DataModule1->frxReport1;
    QVERIFY2(report.LoadFromFile(QDir(pontix_test::install_dir()).filePath("Data/" + name + ".xml")), qPrintable(report.lastError()));
    report.dataSet(QStringLiteral("UserPage4_6")).setRangeEndCount(1);
    ReportRunScope run(ReportRun{module, false, 0});
    QVERIFY2(report.PrepareReport(), qPrintable(report.lastError()));

    QStringList unknown;
    for (const QString& w : report.warnings())
        if (w.startsWith(QStringLiteral("Unbekannte Variable")))
            unknown << w;
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));

    QStringList texts;
    for (const report::PreparedPage& page : report.preparedReport()->pages)
        texts << report::page_texts(page);
    QVERIFY2(texts.join(QLatin1Char('\n')).contains(shown), qPrintable(shown));

    // The prepared pages as pictures, for a person to look at.
    const QString shots = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        const auto& pages = report.preparedReport()->pages;
        for (size_t i = 0; i < pages.size(); ++i)
            report::render_page(pages[i], 72).save(QDir(shots).filePath(QStringLiteral("%1_%2.png").arg(name).arg(i + 1)));
    }
}

PONTIX_TEST_MAIN(TestFixedPointTemplates)
#include "tst_fixed_point_templates.moc"
