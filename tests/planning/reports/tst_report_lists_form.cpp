// The hidden row-list form reads the element table, the support table and
// the result grids of the windows and fills its lists.
#include "testmain.h"

#include "Abschnitteu.h"
#include "Brandu.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Duebelu.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "Fastseitenu.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "ReportVariables.h"
#include "UserDataSet.h"
#include "konstruktionsauswahlu.h"
#include "Buttons.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "construction_rows.h"
#include "matrix4Cu.h"
#include "program_windows.h"
#include "speicher.h"

#include <memory>

class TestReportListsForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void loads_from_the_element_table();
    void bearings_from_the_support_table();
    void grids_and_warnings();
    void profile_holder_resultant_halved_once();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestReportListsForm::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->BS_OF->setTag(0);
}

void TestReportListsForm::cleanupTestCase()
{
    destroy_all_forms();
}

void TestReportListsForm::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    DataModule1->ADOConnection_BE->Execute("delete from abschn");
    pontix_test::ohne()->Close();
    pontix_test::ohne()->Open();
    DataModule1->ADOQuery_BE_ABSCHN->Close();
    DataModule1->ADOQuery_BE_ABSCHN->Open();
    Statik1->konstruk->setCaption("0");
    speicher->GK->setText("0,4");
    DBTeile->Panel2->setCaption("0");
    matrix4C->DE_AN_Pontix->setDown(false);
    brand->setTag(0);
    ZelPlan->feuer->setTag(0);
}

void TestReportListsForm::loads_from_the_element_table()
{
    TADOQuery* ohne = pontix_test::ohne();
    pontix_test::append_element(ohne, "MO", "", 500, {{"Y1", 0}, {"Kraft1", 1500}});
    pontix_test::append_element(ohne, "KF", "", 700, {{"Y1", 0}, {"Kraft1", 2.5}, {"Richtung", 0},
                                                      {"Text01", QStringLiteral("F;1")}});
    pontix_test::append_element(ohne, "NC", "41/41", 0, {{"XL1", 2}});
    fastseiten->PL01->Click();
    const TStrings& pl = fastseiten->LB_PL->items();
    QCOMPARE(pl.Count(), 3);
    QCOMPARE(pl.Strings(0), QStringLiteral("Moment;500;0;-;-;1,500;;"));
    QVERIFY2(pl.Strings(1).startsWith(QStringLiteral("Kraft  F,1;700;0;y;2,500;-;")), qPrintable(pl.Strings(1)));
    QCOMPARE(pl.Strings(2), QStringLiteral(";;;;;;;;;;"));

    fastseiten->SL01->Click();
    const TStrings& sl = fastseiten->LB_SL->items();
    QCOMPARE(sl.Count(), 3);
    QCOMPARE(sl.Strings(0), QStringLiteral("Eigengewicht der Montageschiene;0;2000;0,200;0,400;;"));

    // A ceiling lists no distributed loads; the design-time placeholder is gone too.
    Statik1->konstruk->setCaption("1");
    fastseiten->SL01->Click();
    QCOMPARE(fastseiten->LB_SL->items().Count(), 0);
    // A caption that is no number ends the build with an error.
    Statik1->konstruk->setCaption("x");
    QVERIFY_THROWS_EXCEPTION(EConvertError, fastseiten->PL01Click(nullptr));
}

void TestReportListsForm::bearings_from_the_support_table()
{
    TADOQuery* abschn = DataModule1->ADOQuery_BE_ABSCHN;
    abschn->Append();
    abschn->FieldByName("LK").setAsString("WK");
    abschn->FieldByName("Bauteil").setAsString("WK 150/150");
    abschn->FieldByName("X1").setAsFloat(1000);
    abschn->FieldByName("Y").setAsFloat(300);
    abschn->FieldByName("Richtung").setAsFloat(1);
    abschn->FieldByName("Fx").setAsFloat(0.5);
    abschn->FieldByName("X3").setAsFloat(1.5);
    abschn->FieldByName("C3").setAsFloat(0.75);
    abschn->Post();
    fastseiten->LaBe01->Click();
    const TStrings& labe = fastseiten->LB_LaBe->items();
    QCOMPARE(labe.Count(), 4);
    QCOMPARE(labe.Strings(0), QStringLiteral("Winkelkonsole WK 150/150;1000;300;0,00;0,50;1,50;0,00;"));
    QCOMPARE(labe.Strings(1), QStringLiteral("Winkelkonsole WK 150/150;900;300;;0,00;0,75;0,00;"));
    ZelPlan->feuer->setTag(1);
    fastseiten->LaBe01->Click();
    QCOMPARE(fastseiten->LB_LaBe->items().Count(), 3);
}

void TestReportListsForm::grids_and_warnings()
{
    TStringGrid* kb = KBelastungen->StringGrid1;
    kb->setRowCount(3);
    const QStringList cells = {"Festlager 2", "100", "0", "5,00", "1,00", "0,00", "-", "-", "3,00", "0,20"};
    for (int c = 0; c < cells.size() && c < kb->colCount(); ++c)
        kb->setCells(c, 2, cells[c]);
    fastseiten->BeBe01->Click();
    QCOMPARE(fastseiten->LB_BeBe->items().Strings(0).section(QLatin1Char(';'), 0, 0), QStringLiteral("Festlager"));
    QCOMPARE(fastseiten->LB_BeBe->items().Count(), 3);

    knick->StringGrid1->setRowCount(1);
    fastseiten->Knick01->Click();
    QCOMPARE(fastseiten->LB_Knick->items().Count(), 0);

    Statik1->Memo1->lines().Clear();
    brand->Panel19->setCaption("0");
    fastseiten->FehlerWarnungen->Click();
    const TStrings& fw = fastseiten->LB_FW->items();
    QVERIFY2(fw.Count() >= 2, qPrintable(fw.Text()));
    QVERIFY(fw.Strings(0).isEmpty());
    QVERIFY(fw.Strings(fw.Count() - 1).isEmpty());

    TStringGrid* dg = Duebel->StringGrid1;
    dg->setRowCount(3);
    const QStringList anchor = {"WBD 1", "0", "300", "1)", "2)", "1,000", "0,500", "1,118"};
    for (int c = 0; c < anchor.size(); ++c)
        dg->setCells(c, 2, anchor[c]);
    fastseiten->Anker->Click();
    QCOMPARE(fastseiten->LB_anker->items().Strings(0), QStringLiteral("WBD 1;0;300;1) 2);1,000;0,500;1,118;;;;"));
    fastseiten->Hinweise->Click();
    QCOMPARE(fastseiten->LB_HW->items().Count(), 2);
    QVERIFY(fastseiten->LB_HW->items().Strings(0).startsWith(QStringLiteral("1) ")));
    QVERIFY(fastseiten->LB_HW->items().Strings(0).contains(QStringLiteral("     2) ")));
    QCOMPARE(fastseiten->LB_HW->items().Strings(1), QStringLiteral("\n"));

    fastseiten->Show();
    pontix_test::save_screenshot(fastseiten, QStringLiteral("report_lists_form"));
}

void TestReportListsForm::profile_holder_resultant_halved_once()
{
    // The overview shows half the stored resultant for a profile holder; the
    // report must print that half, not a quarter.
    konstruktionsauswahl->SP_DE_AN->setDown(true);
    Statik1->SpeedButton48->setEnabled(true);
    TStringGrid* dg = Duebel->StringGrid1;
    dg->setRowCount(3);
    const QStringList anchor = {"WBD 1", "0", "300", "oben", "2 Anker", "1,000", "0,500", "3,000"};
    for (int c = 0; c < anchor.size(); ++c)
        dg->setCells(c, 2, anchor[c]);
    fastseiten->Anker->Click();
    QCOMPARE(fastseiten->LB_anker->items().Strings(0).section(QLatin1Char(';'), 6, 6), QStringLiteral("3,000"));
    DataModule1->userDataSet("UserPage4_3").setRangeEndCount(fastseiten->LB_anker->Count());
    DataModule1->userDataSet("UserPage4_3").setRecNo(0);
    QCOMPARE(Duebel->displayed_cell(7, 2), QStringLiteral("1,500"));
    QCOMPARE(report_variable(QStringLiteral("anker_F3")).toString(), QStringLiteral("1,500"));
    konstruktionsauswahl->SP_LRW->setDown(true);
}

PONTIX_TEST_MAIN(TestReportListsForm)
#include "tst_report_lists_form.moc"
