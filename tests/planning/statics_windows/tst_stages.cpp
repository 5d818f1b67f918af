// The statics stages of the editor window on the working database: C1
// rebuilds the calculation tables from the element table, C5 to C7 check
// and warn once per recalculation.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "BeamSolverState.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "FormCreation.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Menus.h"
#include "PointLoad.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <QTemporaryDir>

namespace {
using pontix_test::ohne;

qint64 add(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {})
{
    return pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

// "X1=..;Kraft=.." of every row of a table, in the query's order.
QStringList rows_of(TADOQuery* q, const QStringList& columns)
{
    QStringList out;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList fields;
        for (const QString& c : columns)
            fields << c + QLatin1Char('=') + q->FieldByName(c).AsString();
        out << fields.join(QLatin1Char(' '));
    }
    q->First();
    return out;
}

QStringList qk_rows()
{
    TADOQuery q(DataModule1->ADOConnection_BE);
    q.setSQL(QStringLiteral("select * from QK ORDER BY X1"));
    q.Open();
    return rows_of(&q, {QStringLiteral("X1"), QStringLiteral("BE"), QStringLiteral("Querkraft")});
}

int warning_count(const QString& text)
{
    int n = 0;
    for (const QString& line : Statik1->Memo1->lines().list())
        if (line == text)
            ++n;
    return n;
}

const QString kRail = QStringLiteral("40/45/3,00");  // Iy 11.6315 cm^4, 3.5325 kg/m
}  // namespace

class TestStages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void hidden_stage_controls();
    void wall_construction();
    void ceiling_construction();
    void floor_construction();
    void fire_case_factors();
    void empty_construction_empties_the_tables();
    void failed_run_keeps_the_tables();
    void member_without_section_stops();
    void bracket_without_rail_data();
    void bracket_without_rail();
    void buckling_warns_once();
    void horizontal_force_share();
    void horizontal_force_without_support();

private:
    void run_c1();
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestStages::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
}

void TestStages::cleanupTestCase()
{
    destroy_all_forms();
}

void TestStages::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Statik1->konstruk->setCaption("0");
    Statik1->Memo1->lines().Clear();
    datenformular->Edit3->setText("3000");
    datenformular->Edit4->setText("0");
    for (TPanel* p : {datenformular->Fehler02, datenformular->Fehler03, datenformular->Fehler07})
        p->setTag(0);
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28->setTag(0);
    ZelPlan->feuer->setTag(0);
    Graph01->Edit3->setText("0");
}

void TestStages::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestStages::run_c1()
{
    Graph01->C1->Click();
}

void TestStages::hidden_stage_controls()
{
    for (TControl* c : std::initializer_list<TControl*>{Graph01->C1, Graph01->BitBtn2, Graph01->BitBtn12, Graph01->C5,
                                                        Graph01->C6, Graph01->C7})
        QCOMPARE(c->parentWidget(), static_cast<QWidget*>(Graph01->Panel16));
    QVERIFY(!Graph01->Panel16->visible());
    QCOMPARE(Graph01->BitBtn2->caption(), QStringLiteral("C2n1"));
    QCOMPARE(Graph01->BitBtn12->caption(), QStringLiteral("C3"));
    QVERIFY(!Graph01->Steuerung->visible() && !Graph01->Steuerung2->visible());
    QCOMPARE(Graph01->Edit3->text(), QStringLiteral("0"));
}

void TestStages::wall_construction()
{
    add("MS", kRail, 0, {{"XL1", 2.0}});
    add("LL", {}, 0, {{"Text01", "A"}});
    add("FL", {}, 2000, {{"Text01", "B"}});
    add("KF", {}, 500, {{"Kraft1", 1.5}, {"Richtung", 0}});
    add("KF", {}, 1500, {{"Kraft1", 1.0}, {"Richtung", 1}});
    add("QK", {}, 200, {{"XL1", 600}, {"Kraft1", 2.0}});
    Statik1->maxD->setCaption("4,20");
    run_c1();
    QCOMPARE(Graph01->Steuerung->tag(), 1);
    QVERIFY(ZelPlan->SpeedButton28->down());
    QCOMPARE(Statik1->maxD->caption(), QStringLiteral("0,00"));
    QCOMPARE(speicher->IY->text(), QStringLiteral("11,6315"));
    QCOMPARE(speicher->WY->text(), QStringLiteral("4,829"));
    QCOMPARE(speicher->GK->text(), FloatToStr(3.5325 * 9.81 * 0.001 * 0.001 * 2000));
    QCOMPARE(Graph01->Edit2->text(), QStringLiteral("0"));
    QCOMPARE(ZelPlan->ax2->caption(), QStringLiteral("2000"));
    const TBeamSolverState& st = beam_solver_state();
    QVERIFY(qAbs(st.bendingStiffness - 11.6315 * 2100) < 1e-9);
    QCOMPARE(st.memberEnd, 2000.0);
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"X1", "LK", "Bauteil", "Text"}),
             (QStringList{"X1=0 LK=LL Bauteil=Loslager Text=A", "X1=2000 LK=FL Bauteil=Festlager Text=B"}));
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_KRAFT, {"X1", "Kraft", "Querkraft", "BE"}),
             (QStringList{"X1=0 Kraft=0 Querkraft=0 BE=0",
                          "X1=" + FloatToStr(0.00005) + " Kraft=0 Querkraft=0 BE=",
                          "X1=200 Kraft= Querkraft=2 BE=300", "X1=500 Kraft=1,5 Querkraft=2 BE=300",
                          "X1=800 Kraft= Querkraft=0 BE=0", "X1=1500 Kraft=1 Querkraft=0 BE=0",
                          "X1=2000 Kraft=0 Querkraft=0 BE=0"}));
    QCOMPARE(qk_rows(), QStringList{"X1=200 BE=600 Querkraft=2"});
    QCOMPARE(DataModule1->ADOQuery_BE_KRAFT->Sort(), QStringLiteral("X1, Kraft, Moment, Querkraft, BE, Richtung"));
    QCOMPARE(DataModule1->ADOQuery_BE_ABSCHN->Sort(), QStringLiteral("X1, Y"));
}

void TestStages::ceiling_construction()
{
    Statik1->konstruk->setCaption("1");
    add("MS", kRail, 0, {{"XL1", 2.0}});
    add("LL", {}, 0, {{"Y", 2800.0}});
    add("FL", {}, 0, {{"Y", 1000.0}});
    add("KF", {}, 0, {{"Y", 2000.0}, {"Kraft1", 1.2}, {"Richtung", 2}});
    add("RR", {}, 0, {{"Y", 1500.0}, {"Kraft1", 0.5}, {"W07", 100}, {"Richtung", 2}});
    run_c1();
    QCOMPARE(Graph01->Steuerung->tag(), 1);
    // The rail's weight and the pipe's load along the member leave the sum.
    const double gk = 3.5325 * 9.81 * 0.001 * 0.001 * 2000;
    QCOMPARE(Graph01->Edit2->text(), FormatFloat("0.000", -gk - 0.5));
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"X1", "LK"}), (QStringList{"X1=200 LK=LL", "X1=2000 LK=FL"}));
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_KRAFT, {"X1", "Kraft", "Moment"}),
             (QStringList{"X1=100 Kraft=0 Moment=", "X1=200,00005 Kraft=0 Moment=", "X1=1000 Kraft=1,2 Moment=",
                          "X1=1500 Kraft= Moment=50", "X1=2000 Kraft=0 Moment="}));
    QVERIFY(qk_rows().isEmpty());
}

void TestStages::floor_construction()
{
    Statik1->konstruk->setCaption("2");
    add("MS", kRail, 0, {{"XL1", 1.2}});
    add("FL", {}, 0, {{"Y", 100.0}});
    add("LL", {}, 0, {{"Y", 1000.0}});
    add("KF", {}, 0, {{"Y", 500.0}, {"Kraft1", 1.0}, {"Richtung", 2}});
    run_c1();
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"X1", "LK"}), (QStringList{"X1=100 LK=FL", "X1=1000 LK=LL"}));
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_KRAFT, {"X1", "Kraft"}),
             (QStringList{"X1=50 Kraft=0", "X1=100,00005 Kraft=0", "X1=500 Kraft=1", "X1=1000,00005 Kraft=0",
                          "X1=1100 Kraft=0"}));
    QCOMPARE(Graph01->Edit2->text(), FormatFloat("0.000", 3.5325 * 9.81 * 0.001 * 0.001 * 1200));
}

void TestStages::fire_case_factors()
{
    add("LL", {}, 0);
    ZelPlan->feuer->setTag(1);
    run_c1();
    QCOMPARE(ZelPlan->ToolButton1->caption(), QString::fromUtf8("Werkstoff \u03b3M = 1,0"));
    QCOMPARE(ZelPlan->ToolButton3->caption(), QString::fromUtf8("Einwirkung \u03b3F = 1,00"));
    QCOMPARE(ZelPlan->ToolButton3->tag(), 100);
    QCOMPARE(ZelPlan->Edit1->text(), QStringLiteral("0"));
    ZelPlan->feuer->setTag(0);
    run_c1();
    QCOMPARE(ZelPlan->ToolButton1->caption(), QString::fromUtf8("Werkstoff \u03b3M = 1,1"));
    QCOMPARE(ZelPlan->ToolButton3->tag(), 135);
    QCOMPARE(ZelPlan->F1351->caption(), ZelPlan->F1352->caption());
    // No member: the automatic recalculation goes up for C5.
    QCOMPARE(Graph01->Steuerung->tag(), 100);
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(ZelPlan->SpeedButton28->tag(), 1);
}

void TestStages::empty_construction_empties_the_tables()
{
    add("LL", {}, 300);
    add("KF", {}, 500, {{"Kraft1", 1.0}, {"Richtung", 0}});
    add("QK", {}, 200, {{"XL1", 600}, {"Kraft1", 2.0}});
    run_c1();
    QVERIFY(DataModule1->ADOQuery_BE_ABSCHN->RecordCount() > 0);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    ZelPlan->SpeedButton28->setDown(true);
    run_c1();
    QCOMPARE(DataModule1->ADOQuery_BE_ABSCHN->RecordCount(), 0);
    QCOMPARE(DataModule1->ADOQuery_BE_KRAFT->RecordCount(), 0);
    QVERIFY(qk_rows().isEmpty());
    QCOMPARE(Graph01->Steuerung->tag(), 0);
    QVERIFY(ZelPlan->SpeedButton28->down());
}

void TestStages::failed_run_keeps_the_tables()
{
    add("LL", {}, 300);
    run_c1();
    const QStringList before = rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"X1", "LK"});
    Statik1->konstruk->setCaption("1");
    datenformular->Edit3->setText("3000,5");  // no whole number: the bearing cannot be placed
    QVERIFY_THROWS_EXCEPTION(EConvertError, Graph01->C1Click(nullptr));
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"X1", "LK"}), before);
}

void TestStages::member_without_section_stops()
{
    add("MS", QStringLiteral("99/99/9,99"), 0, {{"XL1", 1.0}});
    add("LL", {}, 0);
    run_c1();
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(int(host_->messages().size()), 1);
    QVERIFY(host_->messages()[0].text.contains(QStringLiteral("99/99/9,99")));
}

void TestStages::bracket_without_rail_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("size 6") << 6;
    QTest::newRow("size 2") << 2;
}

void TestStages::bracket_without_rail()
{
    QFETCH(int, size);
    const QString bracket = CarrierCatalogue::standard().angle_bracket(size);
    add("WK", bracket, 80,
        {{"Richtung", 0}, {"XL1", 80}, {"XL2", 300}, {"Kraft1", 12}, {"Kraft2", 9}, {"W05", 6}, {"W06", 4.5}});
    run_c1();
    QCOMPARE(Graph01->Steuerung->tag(), 100);
    Graph01->C5->Click();
    if (size == 2) {
        QCOMPARE(int(host_->messages().size()), 1);
        QCOMPARE(host_->messages()[0].text, QStringLiteral("Winkelkonsole kann nur mit Montageschiene berechnet werden"));
        QCOMPARE(Graph01->Steuerung->tag(), 100);
        return;
    }
    const TBeamSolverState& st = beam_solver_state();
    // Standing at 80, the bracket's span starts there, not 40 mm before its
    // first screw point inside the wall; it ends 510 mm after that point,
    // within the 550 mm arm.
    QCOMPARE(st.memberStart, 80.0);
    QCOMPARE(st.memberEnd, 590.0);
    QVERIFY(qAbs(st.bendingStiffness - 4662) < 1e-9);
    QCOMPARE(speicher->GK->text(), QStringLiteral("0,033354"));
    QCOMPARE(berechnung_DE->Edit2->text(), QStringLiteral("0,03335"));
    QCOMPARE(berechnung_DE->Edit1->text(), QStringLiteral("210000,00"));
    QCOMPARE(speicher->IY->text(), QStringLiteral("2,22"));
    QVERIFY(ZelPlan->SpeedButton28->down());
    QCOMPARE(Graph01->Steuerung->tag(), 1);
    QCOMPARE(Graph01->Steuerung2->tag(), 100);
    QCOMPARE(ZelPlan->Panel18->caption(), QStringLiteral(" - ") + CarrierCatalogue::standard().smallBracketRail);
}

void TestStages::buckling_warns_once()
{
    add("GW", QStringLiteral("GW M10"), 500, {{"Richtung", 0}, {"XL1", 1000}, {"W05", 2}});
    add("GW", QStringLiteral("GW M10"), 1500, {{"Richtung", 0}, {"XL1", 1000}, {"W05", 2}});
    run_c1();
    // The beam analysis would leave the support forces.
    DataModule1->ADOConnection_BE->Execute("update abschn set X3 = -500");
    DataModule1->ADOQuery_BE_ABSCHN->Close();
    DataModule1->ADOQuery_BE_ABSCHN->Open();
    Graph01->C6->Click();
    Graph01->C6->Click();
    const QString warning = QString::fromUtf8("Knickkraft ist größer als Fk zul! Konstruktion überprüfen");
    QCOMPARE(warning_count(warning), 1);
    QCOMPARE(datenformular->Fehler03->tag(), 1);
    QCOMPARE(ZelPlan->kontroll->tag(), 1);
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(Statik1->PageControl1->activePageIndex(), 8);
    QCOMPARE(Graph01->StatusBar1->Panels(2)->text(), QStringLiteral("Warnungen oder Fehler sind vorhanden."));
    const QStringList rows = rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"Fkvorh"});
    QCOMPARE(rows, (QStringList{"Fkvorh=500", "Fkvorh=500"}));
    DataModule1->ADOQuery_BE_ABSCHN->First();
    QVERIFY(qAbs(DataModule1->ADOQuery_BE_ABSCHN->FieldByName("Fkzul").AsFloat() - 0.265) < 0.0005);
}

void TestStages::horizontal_force_share()
{
    add("FL", {}, 0);
    add("FL", {}, 1000);
    add("LL", {}, 2000);
    run_c1();
    Graph01->Edit3->setText("600");
    Graph01->B6a->setCaption("3");
    Graph01->C7->Click();
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"LK", "Fx"}),
             (QStringList{"LK=FL Fx=-200", "LK=FL Fx=-200", "LK=LL Fx="}));
    QCOMPARE(KBelastungen->StringGrid1->cells(9, 1), QStringLiteral("-200,000"));
    QCOMPARE(Statik1->Panel19->caption(), QString());
    Graph01->B6a->setCaption("1");
}

void TestStages::horizontal_force_without_support()
{
    add("FL", {}, 0);
    run_c1();
    Graph01->Edit3->setText("600");
    Graph01->B6a->setCaption("0");
    Graph01->B6b->setCaption("0");
    Graph01->C7->Click();
    Graph01->C7->Click();
    QCOMPARE(Statik1->Panel19->caption(), QString::fromUtf8("Kräfte???"));
    QCOMPARE(warning_count(QString::fromUtf8("Konstruktion überprüfen -> nicht stabil!")), 1);
    QCOMPARE(rows_of(DataModule1->ADOQuery_BE_ABSCHN, {"Fx"}), QStringList{"Fx=0"});
    Graph01->B6a->setCaption("1");
}

PONTIX_TEST_MAIN(TestStages)
#include "tst_stages.moc"
