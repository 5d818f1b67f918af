// The recalculation run of the main window on small constructions: the
// gate of the automatic recalculation, the refusals with their messages,
// the progress window, the allowable stress and the callers that start a
// run after an edit.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "BeamSolverState.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DeflectionLine.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "Lageru.h"
#include "RecalcStages.h"
#include "verformung.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "datenmodul2.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "progress.h"
#include "speicher.h"

#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

#include <functional>

namespace {
const QString kRecalcRail = QStringLiteral("40/45/3,00");

using pontix_test::ohne;

void add_row(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {})
{
    pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

// A rail of 2 m between a floating and a fixed bearing with two loads.
void wall_construction()
{
    add_row("MS", kRecalcRail, 0, {{"XL1", 2.0}});
    add_row("LL", {}, 0, {{"Text01", "A"}});
    add_row("FL", {}, 2000, {{"Text01", "B"}});
    add_row("KF", {}, 500, {{"Kraft1", 1.5}, {"Richtung", 0}});
    add_row("KF", {}, 1500, {{"Kraft1", 1.0}, {"Richtung", 1}});
}

void run()
{
    ZelPlan->SpeedButton28Click(nullptr);
}

// A run started leaves "0" in the buckling counter.
void arm_run_marker()
{
    knick->Panel3->setCaption(QStringLiteral("not run"));
}

bool a_run_started()
{
    return knick->Panel3->caption() == QLatin1String("0");
}

// Every row of the force table, every column as stored.
QStringList kraft_table()
{
    TADOQuery* q = DataModule1->ADOQuery_BE_KRAFT;
    QStringList rows;
    if (!q->Active())
        return rows;
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList cells;
        for (int f = 0; f < q->FieldCount(); ++f) {
            const QVariant& v = q->Fields(f).Value();
            cells << QString::fromLatin1(v.typeName()) + QLatin1Char(':') + q->Fields(f).AsString();
        }
        rows << cells.join(QLatin1Char('|'));
    }
    q->First();
    return rows;
}
}  // namespace

class TestRecalculation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void buttonUpOnlyClears();
    void fullRunFillsBothGrids();
    void stageTagSkipsTheStages();
    void noSupportIsRefused();
    void angleBracketArmHoldsItsLoad();
    void fireCaseRefusals();
    void anchorBranchMessages_data();
    void anchorBranchMessages();
    void failedRunHidesProgress();
    void overloadedRodKeepsTheLaterStages();
    void allowableStress();
    void callersStartARun();
    void placementRunsTheChain();
    void fireLimitBreachIsTold();
    void fireCaseMemberCheck();
    void fireSectionNotFound();
    void fireSectionOfSteelBeams_data();
    void fireSectionOfSteelBeams();
    void fireCaseReadsTheCatalogueAsItIsNow();
    void warningsMemoShowsEachRunsWarnings();
    void pipeClampGrids();
    void filledGridsMarkTheirBreaches();
    void fixingMomentsFromTheDeflectionList();
    void forceTableAsTheStagesOneByOne();
    void refusedRunKeepsTheLoadModelsForces();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestRecalculation::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
}

void TestRecalculation::cleanupTestCase()
{
    destroy_all_forms();
}

void TestRecalculation::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Statik1->konstruk->setCaption("0");
    Statik1->Memo1->lines().Clear();
    Statik1->Image_brand->setVisible(false);
    datenformular->Edit2->setText("2000");
    datenformular->Edit3->setText("3000");
    datenformular->Edit4->setText("0");
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton28->setTag(0);
    ZelPlan->feuer->setTag(0);
    ZelPlan->kontroll->setTag(0);
    Graph01->Edit3->setText("0");
    Graph01->B6b->setCaption("0");
    matrix4C->DE_AN_Pontix->setDown(false);
    progress->setTag(0);
    progress->Hide();
}

void TestRecalculation::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestRecalculation::buttonUpOnlyClears()
{
    wall_construction();
    ZelPlan->SpeedButton28->setDown(false);
    Statik1->Memo1->setText("alter Stand");
    Graph01->PaintBox4->setVisible(true);
    arm_run_marker();
    run();
    QVERIFY(a_run_started());
    QCOMPARE(Statik1->Memo1->text(), QString());
    // No run, no rating: the note says nothing ("im Abschnitt [ - ]" was a template).
    QCOMPARE(Statik1->Memo4->text(), QString());
    QVERIFY(!Graph01->PaintBox4->visible());
    QCOMPARE(ZelPlan->ax2->caption(), QStringLiteral("ax2"));   // C1 did not run
    // The workbench's page refresh marks the grids' values as stale.
    QCOMPARE(KBelastungen->Panel1->caption(), QStringLiteral("   ") + lookup_text(441, 0));
    QCOMPARE(knick->Panel1->caption(), QStringLiteral("   ") + lookup_text(441, 0));
    QVERIFY(!progress->visible());
    QCOMPARE(progress->tag(), 0);
    QVERIFY(host_->messages().empty());
}

void TestRecalculation::fullRunFillsBothGrids()
{
    wall_construction();
    run();
    QVERIFY(host_->messages().empty());
    QVERIFY(ZelPlan->SpeedButton28->down());
    QCOMPARE(ZelPlan->SpeedButton28->tag(), 0);
    QCOMPARE(ZelPlan->kontroll->tag(), 0);
    QCOMPARE(ZelPlan->ax2->caption(), QStringLiteral("2000"));
    QCOMPARE(progress->ProgressBar1->position(), 100);
    QCOMPARE(progress->tag(), 1);   // stays while automatic recalculation stays on
    QVERIFY(!progress->visible());
    QVERIFY(Graph01->PaintBox4->visible());
    TStringGrid* g = KBelastungen->StringGrid1;
    QCOMPARE(g->rowCount(), 4);
    QCOMPARE(g->cells(0, 0), lookup_text(27, 0));
    QCOMPARE(g->cells(0, 2), QStringLiteral("Loslager A"));
    QCOMPARE(g->cells(0, 3), QStringLiteral("Festlager B"));
    // The two loads of 1.5 and 1.0 kN and the rail's own 0.07 kN are
    // carried by the two bearings.
    const double sum = StrToFloat(g->cells(4, 2)) + StrToFloat(g->cells(4, 3));
    QVERIFY2(qAbs(sum - 2.57) < 0.011, qPrintable(g->cells(4, 2) + " " + g->cells(4, 3)));
    QCOMPARE(knick->StringGrid1->cells(0, 0), lookup_text(27, 0));
    QCOMPARE(knick->StringGrid1->rowCount(), 1);   // no strut, no rod
    QVERIFY(Statik1->DL1->caption().startsWith(lookup_text(33, 0)));
    // A run with the button up ends the period: the next run shows the window again.
    ZelPlan->SpeedButton28->setDown(false);
    run();
    QCOMPARE(progress->tag(), 0);
}

// A rod that buckles switches automatic recalculation off inside the run;
// the stages after the buckling check still run for this one result, then
// the run hands the switch back to the user.
void TestRecalculation::overloadedRodKeepsTheLaterStages()
{
    add_row("MS", kRecalcRail, 0, {{"XL1", 2.0}});
    for (const double x : {500.0, 1500.0})
        add_row("GW", QStringLiteral("GW M10"), x, {{"Richtung", 0}, {"XL1", 1000}, {"W05", 2}});
    add_row("KF", {}, 1000, {{"Kraft1", -2.0}, {"Richtung", 0}});
    run();
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(datenformular->Fehler03->tag(), 1);
    QCOMPARE(ZelPlan->kontroll->tag(), 0);
    // The bearing stage ran after the check had switched recalculation off.
    TStringGrid* g = KBelastungen->StringGrid1;
    QCOMPARE(g->rowCount(), 4);
    QCOMPARE(g->cells(0, 2).isEmpty(), false);
    QVERIFY(Graph01->PaintBox4->visible());
}

void TestRecalculation::stageTagSkipsTheStages()
{
    wall_construction();
    ZelPlan->SpeedButton28->setTag(1);
    run();
    QCOMPARE(ZelPlan->ax2->caption(), QStringLiteral("ax2"));
    QCOMPARE(ZelPlan->SpeedButton28->tag(), 0);
}

void TestRecalculation::noSupportIsRefused()
{
    add_row("MS", kRecalcRail, 0, {{"XL1", 2.0}});
    add_row("KF", {}, 500, {{"Kraft1", 1.5}, {"Richtung", 0}});
    run();
    QCOMPARE(host_->messages().size(), size_t(1));
    QCOMPARE(host_->messages()[0].text, lookup_text(142, 0));
    QCOMPARE(host_->messages()[0].caption, lookup_text(7, 0));
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(Statik1->Panel19->caption(), QStringLiteral("???") + lookup_text(153, 0) + QStringLiteral("???"));
    QCOMPARE(ZelPlan->SpeedButton28->tag(), 0);
    QCOMPARE(progress->tag(), 0);
}

// A "WK 300/200" standing alone carries on its 300 mm arm: a load at
// 250 mm is within it; one at 310 mm stands on nothing and is named, and
// the bracket is calculated without it (it was refused as "nicht stabil"
// with the figures of an arm run on to 310 mm).
void TestRecalculation::angleBracketArmHoldsItsLoad()
{
    for (double x : {250.0, 310.0}) {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        host_->clear();
        Statik1->Memo1->lines().Clear();
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->Montageschiene->setCaption(QStringLiteral("WK 300/200"));
        add_row("WK", QStringLiteral("WK 300/200"), 0,
                {{"Richtung", 0}, {"XL1", 75}, {"XL2", 225}, {"Kraft1", 9}, {"Kraft2", 7.2}, {"W05", 4.5},
                 {"W06", 3.6}, {"W08", 2}});
        add_row("KF", QStringLiteral("Kraft"), x, {{"Kraft1", 0.2}, {"Richtung", 0}});
        run();
        QCOMPARE(ZelPlan->ax2->caption(), QStringLiteral("300"));
        QStringList said;
        for (const auto& m : host_->messages())
            said << m.text;
        QVERIFY2(said.isEmpty(), qPrintable(said.join(QLatin1Char('|'))));
        QVERIFY(ZelPlan->SpeedButton28->down());
        const QStringList warnings = Statik1->Memo1->lines().list();
        const QStringList named = x > 300 ? QStringList{QStringLiteral("x = 310 mm, y = 0 mm: Kraft wirkt auf kein Bauteil")}
                                          : QStringList{};
        QCOMPARE(warnings, named);
        // The diagram ends with the arm.
        QCOMPARE(beam_solver_state().memberEnd, 300.0);
    }
}

void TestRecalculation::fireCaseRefusals()
{
    // One support of a rail in the fire case: both boxes, in order.
    add_row("MS", kRecalcRail, 0, {{"XL1", 2.0}});
    add_row("LL", {}, 300);
    add_row("KF", {}, 500, {{"Kraft1", 1.5}, {"Richtung", 0}});
    Statik1->Image_brand->setVisible(true);
    Statik1->RG_brand->setEnabled(true);
    run();
    Statik1->Image_brand->setVisible(false);
    QCOMPARE(host_->messages().size(), size_t(2));
    QCOMPARE(host_->messages()[0].text, lookup_text(408, 0) + QStringLiteral(" 1 ") + lookup_text(153, 0)
                                            + QLatin1Char(' ') + lookup_text(409, 0));
    QCOMPARE(host_->messages()[1].text, lookup_text(1012, 0));
    QCOMPARE(host_->messages()[1].caption, lookup_text(7, 0));
    QCOMPARE(ZelPlan->Panel11->caption(), QStringLiteral("1"));
    QVERIFY(Statik1->Memo1->text().contains(lookup_text(408, 0)));
    // The warnings page names why the supports fail the fire case.
    QVERIFY(Statik1->Memo1->text().contains(lookup_text(1012, 0)));
    QVERIFY(!ZelPlan->SpeedButton28->down());
}

void TestRecalculation::anchorBranchMessages_data()
{
    QTest::addColumn<QList<double>>("anchors");
    QTest::addColumn<QList<int>>("texts");
    QTest::newRow("45 and 955") << QList<double>{45, 955} << QList<int>{};
    QTest::newRow("44 and 955") << QList<double>{44, 955} << QList<int>{1015};
    QTest::newRow("one at 500") << QList<double>{500} << QList<int>{1016};
    QTest::newRow("one at 30") << QList<double>{30} << QList<int>{1015, 1016};
}

void TestRecalculation::anchorBranchMessages()
{
    QFETCH(QList<double>, anchors);
    QFETCH(QList<int>, texts);
    add_row("NC7", "41/41/2,5", 0, {{"XL1", 1.0}, {"W10", 3.3}, {"W11", 7.1}, {"W12", 2.5}, {"W21", 210000}});
    for (double x : anchors)
        add_row("BA", "Anker", x);
    matrix4C->DE_AN_Pontix->setDown(true);
    Statik1->Memo4->setText("unchanged");
    run();
    matrix4C->DE_AN_Pontix->setDown(false);
    QCOMPARE(int(host_->messages().size()), int(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        const QString suffix = texts[i] == 1015 ? QStringLiteral(" = 45 mm") : QStringLiteral(" = 2");
        QCOMPARE(host_->messages()[size_t(i)].text, lookup_text(texts[i], 0) + suffix);
        QCOMPARE(host_->messages()[size_t(i)].caption, lookup_text(354, 0));
    }
    QCOMPARE(ZelPlan->SpeedButton28->down(), texts.isEmpty());
    // A calculated construction ends the run in the branch; a refused one
    // (too few anchors as well: its results page held the last run's
    // figures) clears, and the workbench's page refresh at the end of a run
    // without automatic recalculation releases the results button again.
    const bool ended = texts.isEmpty();
    QCOMPARE(ZelPlan->SpeedButton25->down(), ended);
    QVERIFY2((Statik1->Memo4->text().trimmed() == QLatin1String("unchanged")) == ended, qPrintable(Statik1->Memo4->text()));
}

void TestRecalculation::failedRunHidesProgress()
{
    wall_construction();
    Statik1->konstruk->setCaption("Wand");
    QVERIFY_THROWS_EXCEPTION(EConvertError, run());
    QVERIFY(!progress->visible());
    QCOMPARE(progress->tag(), 0);
}

void TestRecalculation::allowableStress()
{
    ZelPlan->ToolButton1->setTag(110);
    for (const auto& [gammaF, shown] : {std::pair{135, "158,2"}, std::pair{150, "142,4"}}) {
        ZelPlan->ToolButton3->setTag(gammaF);
        ZelPlan->Edit1->setText("0");
        ZelPlan->Edit1->setText("235");
        QCOMPARE(ZelPlan->Panel20->caption(), QStringLiteral("235,0"));
        QCOMPARE(Statik1->Panel11->caption(), QLatin1String(shown));
        QCOMPARE(Graph01->Panel14->caption(), QStringLiteral("fy,zul = ") + QLatin1String(shown)
                                                   + QStringLiteral(" N/mm^2"));
    }
    // Not a number: the error box, the captions stay.
    ZelPlan->Edit1->setText("abc");   // the error box of the event
    QVERIFY_THROWS_EXCEPTION(EConvertError, ZelPlan->Edit1Change(nullptr));
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("142,4"));
    ZelPlan->ToolButton3->setTag(135);
}

void TestRecalculation::callersStartARun()
{
    wall_construction();
    // "Ergebnisse + AUTO".
    arm_run_marker();
    ZelPlan->SpeedButton25Click(nullptr);
    QVERIFY(a_run_started());
    QVERIFY(ZelPlan->SpeedButton28->down());
    // The autosave presses the button again when it was on.
    arm_run_marker();
    WERBUNG->Panel11->setCaption("1");
    WERBUNG->Timer5->setTag(4);
    WERBUNG->Timer5Timer(nullptr);
    QVERIFY(a_run_started());
    // The element list's watch when the number of rows changed.
    add_row("KF", {}, 700, {{"Kraft1", 0.5}, {"Richtung", 0}});
    arm_run_marker();
    DBTeile->Timer1Timer(nullptr);
    QVERIFY(a_run_started());
    arm_run_marker();
    DBTeile->Timer1Timer(nullptr);   // no change: no run
    QVERIFY(!a_run_started());
    // A change from the editor's popup that keeps the button's state.
    arm_run_marker();
    ZelPlan->Panel31->setCaption("Auto");
    Lager->setTag(1);
    Lager->Edit2->setText("0");
    Lager->Edit3->setText("0");
    Lager->Button1Click(nullptr);
    QVERIFY(a_run_started());
}

void TestRecalculation::placementRunsTheChain()
{
    wall_construction();
    ohne()->First();
    while (!ohne()->Eof()) {
        if (ohne()->FieldByName("LK").AsString() == QLatin1String("FL")) {
            ohne()->Delete();
            break;
        }
        ohne()->Next();
    }
    DBTeile->Timer1Timer(nullptr);
    host_->clear();
    ZelPlan->SpeedButton28->setDown(true);
    // The canvas click writes the position into the bearing form and accepts.
    Lager->Panel7->setTag(10);
    Lager->Edit1->setText("B");
    Lager->Edit2->setText("2000");
    Lager->Edit3->setText("0");
    Lager->Button2Click(nullptr);
    arm_run_marker();
    DBTeile->Timer1Timer(nullptr);
    QVERIFY(a_run_started());
    QCOMPARE(KBelastungen->StringGrid1->rowCount(), 4);
    QCOMPARE(KBelastungen->StringGrid1->cells(0, 3), QStringLiteral("Festlager B"));
    QCOMPARE(knick->StringGrid1->cells(0, 0), lookup_text(27, 0));
    KBelastungen->resize(724, 341);
    pontix_test::save_screenshot(KBelastungen, QStringLiteral("bearing_reactions"));
    knick->resize(497, 304);
    pontix_test::save_screenshot(knick, QStringLiteral("buckling"));
}

namespace {
void abschn_rows(const QStringList& values)
{
    TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
    q->Close();
    DataModule1->ADOConnection_BE->Execute("delete from abschn");
    for (const QString& v : values)
        DataModule1->ADOConnection_BE->Execute("insert into abschn (LK, X1, X3, Fx) values (" + v + ")");
    q->setSQL("select * from abschn order by X1");
    q->Open();
}

// A 2 m rail on supports at 500 and 1500 mm, loaded for the fire case.
void fire_construction(const QString& rail)
{
    ZelPlan->SpeedButton28->setDown(false);
    Statik1->RG_brand->setItemIndex(4);   // FWD_60; its click runs a clearing run
    add_row("NC7", "41/41/2,5", 0, {{"XL1", 2.0}, {"W01", 0}});
    abschn_rows({"'LL', 500, 1, 0", "'FL', 1500, 1, 0"});
    ZelPlan->Montageschiene->setCaption(rail);
    Graph01->LKName->setCaption("NC7");
    speicher->ListB_XYV->items().Clear();
    for (const char* line : {"0;-0,8;0;0;-6;", "500;0;0;0;-12;", "1000;1,9;0;0;15;", "1500;0;0;0;-9;",
                             "2000;-0,4;0;0;0;"})
        speicher->ListB_XYV->items().Add(QLatin1String(line));
    ZelPlan->ax2->setCaption("2000");
    DBTeile->Panel2->setCaption("41");
    Statik1->maxBS->setCaption("50,00");
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->feuer->setTag(1);
}
}  // namespace

void TestRecalculation::fireLimitBreachIsTold()
{
    abschn_rows({"'FL', 0, 35, 0"});
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->feuer->setTag(1);
    check_support_force_limits(nullptr);
    ZelPlan->feuer->setTag(0);
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(host_->messages().size(), size_t(1));
    QVERIFY(host_->messages()[0].text.contains(QStringLiteral("Fy = 35,00kN > 30kN")));
    QVERIFY(host_->messages()[0].text.endsWith(lookup_text(360, 0) + QLatin1Char('!')));
    QCOMPARE(host_->messages()[0].caption, lookup_text(354, 0));
}

void TestRecalculation::fireCaseMemberCheck()
{
    fire_construction("41/41/2,5");
    brand->StringGrid1->setRowCount(12);
    brand->StringGrid1->setCells(1, 9, "alt");
    evaluate_fire_case(nullptr);
    ZelPlan->feuer->setTag(0);
    QVERIFY(host_->messages().empty());
    QCOMPARE(brand->Panel4->caption(), QStringLiteral("41/41/2,5"));
    QCOMPARE(brand->Panel6->caption(), QStringLiteral("S235JR, bandverzinkt"));
    QCOMPARE(brand->Panel7->caption(), QStringLiteral("235"));   // "275*" is used as 235
    QCOMPARE(brand->Panel16->caption(), QStringLiteral("60"));
    TStringGrid* g = brand->StringGrid1;
    QCOMPARE(g->cells(1, 2) + "-" + g->cells(2, 2), QStringLiteral("0-500"));
    QCOMPARE(g->cells(1, 3) + "-" + g->cells(2, 3), QStringLiteral("500-1500"));
    QCOMPARE(g->cells(1, 4) + "-" + g->cells(2, 4), QStringLiteral("1500-2000"));
    QCOMPARE(g->cells(4, 3), QStringLiteral("15,00"));
    QCOMPARE(g->cells(1, 9), QString());   // nothing of an earlier run stays
    QCOMPARE(brand->Panel21->caption(), QStringLiteral("1000,0"));
    QCOMPARE(ZelPlan->feuer1->tag(), 1);
    QVERIFY(!verformung->Panel14->caption().isEmpty());
    QVERIFY(!brand->Edit1->text().isEmpty());
    brand->resize(600, 640);
    pontix_test::save_screenshot(brand, QStringLiteral("fire_case"));

    // Before the rail was ever painted its height is unknown: the check still
    // runs (without the limit by height) instead of ending in a number error.
    fire_construction("41/41/2,5");
    DBTeile->Panel2->setCaption(QString());
    evaluate_fire_case(nullptr);
    ZelPlan->feuer->setTag(0);
    QVERIFY(host_->messages().empty());
    QCOMPARE(brand->StringGrid1->cells(4, 3), QStringLiteral("15,00"));
    QCOMPARE(ZelPlan->feuer1->tag(), 1);
}

void TestRecalculation::fireSectionNotFound()
{
    fire_construction("41/41/9,9");
    brand->Panel3->setCaption("unchanged");
    evaluate_fire_case(nullptr);
    ZelPlan->feuer->setTag(0);
    QCOMPARE(host_->messages().size(), size_t(1));
    QVERIFY(host_->messages()[0].text.contains(QStringLiteral("41/41/9,9")));
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QCOMPARE(brand->Panel3->caption(), QStringLiteral("unchanged"));
}

// HEA and HEB beams as the catalogue names them: each finds its own row,
// and the fire-case window shows its section values in mm^3 and mm^4.
void TestRecalculation::fireSectionOfSteelBeams_data()
{
    QTest::addColumn<QString>("beam");
    QTest::addColumn<QString>("Wel");
    QTest::addColumn<QString>("Wpl");
    QTest::addColumn<QString>("I");
    QTest::newRow("HEA 200") << "IPBI 200 DIN 1025-3" << "388615" << "429485" << "36918400";
    QTest::newRow("HEB 200") << "IPB 200 DIN 1025-2" << "569586" << "642547" << "56958600";
}

void TestRecalculation::fireSectionOfSteelBeams()
{
    QFETCH(QString, beam);
    QFETCH(QString, Wel);
    QFETCH(QString, Wpl);
    QFETCH(QString, I);
    fire_construction(beam);
    evaluate_fire_case(nullptr);
    ZelPlan->feuer->setTag(0);
    QVERIFY(host_->messages().empty());
    QCOMPARE(brand->Panel4->caption(), beam);
    QCOMPARE(brand->Panel6->caption(), QStringLiteral("S235JR"));
    QCOMPARE(brand->Panel12->caption(), Wel);
    QCOMPARE(brand->Panel5->caption(), Wpl);
    QCOMPARE(brand->Panel11->caption(), I);
    QVERIFY(ZelPlan->SpeedButton28->down());
}

// The fire check reads the same catalogue rows run after run; a row changed
// since, through the program's own connection or by another program on the
// same file, gives the next run its new figures.
void TestRecalculation::fireCaseReadsTheCatalogueAsItIsNow()
{
    const QString beam = QStringLiteral("IPB 200 DIN 1025-2");
    TADOConnection* catalogue = DataModule2->ADOConnection_ZEI;
    TADOConnection other;
    other.setConnectionString(TADOConnection::connection_string_for(catalogue->DatabaseFile()));
    other.Open();
    const auto restore = qScopeGuard([&] {
        catalogue->Execute("update I10252_10 set Wy = 569.586 where Profil = 'IPB 200'");
        other.Execute("update abmindfaktor set Ky = 0.06 where Temperatur = 900");
    });
    // 60 minutes of the standard fire: the member at 945 degC, between the
    // table's rows at 900 and 1 000 degC.
    const double theta = 20 + 345 * std::log10(8.0 * 60 + 1);
    const auto ky = [theta](double at900, double at1000) {
        return FormatFloat(QStringLiteral("0.0000"), at900 + (at1000 - at900) * (theta - 900) / 100);
    };
    const auto evaluate = [&] {
        fire_construction(beam);
        evaluate_fire_case(nullptr);
        ZelPlan->feuer->setTag(0);
        QVERIFY(host_->messages().empty());
    };

    evaluate();
    QCOMPARE(brand->Panel12->caption(), QStringLiteral("569586"));
    QCOMPARE(brand->Panel9->caption(), ky(0.06, 0.04));
    const QString grid = brand->StringGrid1->cells(3, 3) + "/" + brand->StringGrid1->cells(4, 3);
    evaluate();
    QCOMPARE(brand->Panel12->caption(), QStringLiteral("569586"));
    QCOMPARE(brand->Panel9->caption(), ky(0.06, 0.04));
    QCOMPARE(brand->StringGrid1->cells(3, 3) + "/" + brand->StringGrid1->cells(4, 3), grid);

    catalogue->Execute("update I10252_10 set Wy = 600 where Profil = 'IPB 200'");
    evaluate();
    QCOMPARE(brand->Panel12->caption(), QStringLiteral("600000"));
    QCOMPARE(brand->Panel9->caption(), ky(0.06, 0.04));

    other.Execute("update abmindfaktor set Ky = 0.10 where Temperatur = 900");
    evaluate();
    QCOMPARE(brand->Panel12->caption(), QStringLiteral("600000"));
    QCOMPARE(brand->Panel9->caption(), ky(0.10, 0.04));
    QVERIFY(brand->Panel9->caption() != ky(0.06, 0.04));
}

// The warnings page shows what the last run found: the same warnings again
// leave the memo as it is, others (another language, none) replace them.
void TestRecalculation::warningsMemoShowsEachRunsWarnings()
{
    const auto construction = [](double kN) {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        add_row("MS", kRecalcRail, 0, {{"XL1", 2.0}});
        add_row("LL", {}, 0, {{"Text01", "A"}});
        add_row("FL", {}, 2000, {{"Text01", "B"}});
        add_row("KF", {}, 1000, {{"Kraft1", kN}, {"Richtung", 0}});
    };
    const auto runAgain = [] {
        ZelPlan->SpeedButton28->setDown(true);
        run();
    };
    const auto restoreLanguage = qScopeGuard([] { ZelPlan->BS_OF->setTag(0); });
    TMemo* memo = Statik1->Memo1;
    QPlainTextEdit* shown = memo->plainTextEdit();
    const auto lines = [memo] { return memo->lines().list().join(QLatin1Char('\n')); };

    construction(5.0);   // far above the allowable stress
    runAgain();
    const QString german = lines();
    QVERIFY2(german.contains(lookup_text(410, 0)), qPrintable(german));
    QCOMPARE(shown->toPlainText(), german);

    QSignalSpy laidOut(shown, &QPlainTextEdit::textChanged);
    runAgain();
    QCOMPARE(lines(), german);
    QCOMPARE(shown->toPlainText(), german);
    QCOMPARE(laidOut.count(), 0);

    ZelPlan->BS_OF->setTag(1);
    runAgain();
    const QString english = lines();
    QVERIFY2(english.contains(lookup_text(410, 0)), qPrintable(english));
    QVERIFY(english != german);
    QCOMPARE(shown->toPlainText(), english);
    ZelPlan->BS_OF->setTag(0);
    runAgain();
    QCOMPARE(shown->toPlainText(), german);

    construction(0.1);
    runAgain();
    QCOMPARE(lines(), QString());
    QCOMPARE(shown->toPlainText(), QString());
}

void TestRecalculation::pipeClampGrids()
{
    add_row("RR", "DN 100", 1000, {{"Kraft1", 0.33}});
    add_row("MOK", "Moment", 1000, {{"Kraft2", 2.0}});
    add_row("SMD", "SMD M16", 1000, {{"Y", 2058}, {"W02", 0.214}, {"XL1", 342}});
    add_row("UG", "UG M10", 925, {{"Y", 2005}, {"Richtung", 12}, {"W11", 45}, {"Kraft1", 3.0}, {"W01", 0.5}, {"XL1", 565}});
    add_row("UG", "UG M10", 1074, {{"Y", 2005}, {"Richtung", 13}, {"W11", 45}, {"Kraft1", 3.0}, {"W01", 0.5}, {"XL1", 565}});
    Statik1->Panel421->setCaption("114,3");
    Statik1->Edit25->setText("1000");
    Statik1->Edit29->setText("2");
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    run_pipe_clamp_statics();
    konstruktionsauswahl->SP_RS_DE->setDown(false);
    QCOMPARE(Statik1->PanelRSrechts->caption(), QStringLiteral("1,41 kN"));
    QCOMPARE(Statik1->PanelRSlinks->caption(), QStringLiteral("-1,41 kN"));
    QCOMPARE(Statik1->PanelRSy->caption(), QStringLiteral("-0,33 kN"));
    TStringGrid* b = KBelastungen->StringGrid1;
    QCOMPARE(b->cells(0, 2), QStringLiteral("SMD M16"));
    QCOMPARE(b->cells(3, 2), QStringLiteral("4,30"));
    QCOMPARE(b->cells(4, 3), QStringLiteral("1,00"));   // the left joint's vertical component
    QCOMPARE(b->cells(9, 3), QStringLiteral("1,00"));   // half the horizontal force
    TStringGrid* k = knick->StringGrid1;
    QCOMPARE(k->cells(4, 1), QStringLiteral("Zug"));    // the rod hangs the pipe
    QCOMPARE(k->cells(5, 1), QStringLiteral("15,17"));
    QCOMPARE(k->cells(4, 2), QStringLiteral("Zug"));    // the left strut is pulled
    QCOMPARE(k->cells(4, 3), QStringLiteral("1,41"));
    QCOMPARE(Statik1->Memo1->text().trimmed(), QString());
    knick->resize(497, 304);
    pontix_test::save_screenshot(knick, QStringLiteral("buckling_pipe_clamp"));
    KBelastungen->resize(724, 341);
    pontix_test::save_screenshot(KBelastungen, QStringLiteral("bearing_reactions_pipe_clamp"));
}

// The clamp statics fill both grids while neither is shown: a rod force
// above the support element's limit and a strut slenderness above 200 still
// reach the workbench's flags and warnings.
void TestRecalculation::filledGridsMarkTheirBreaches()
{
    add_row("RR", "DN 100", 1000, {{"Kraft1", 3.0}});
    add_row("SMD", "SMD M10", 1000, {{"Y", 2058}, {"W02", 0.214}, {"XL1", 342}});
    add_row("UG", "UG M10", 925, {{"Y", 2005}, {"Richtung", 12}, {"W11", 45}, {"Kraft1", 3.0}, {"W01", 0.5}, {"XL1", 565}});
    add_row("UG", "UG M10", 1074, {{"Y", 2005}, {"Richtung", 13}, {"W11", 45}, {"Kraft1", 3.0}, {"W01", 0.5}, {"XL1", 565}});
    Statik1->Panel421->setCaption("114,3");
    Statik1->Edit25->setText("1000");
    Statik1->Edit29->setText("0");
    Statik1->Panel457->setTag(201);   // left strut slenderness
    Statik1->rotknick->setTag(0);
    Statik1->rotkbelast->setTag(0);
    Statik1->PageControl1->setActivePageIndex(0);
    datenformular->Fehler01->setTag(0);
    knick->Hide();
    KBelastungen->Hide();
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    run_pipe_clamp_statics();
    konstruktionsauswahl->SP_LRW->setDown(true);   // releases the clamp kind
    Statik1->Panel457->setTag(0);

    TStringGrid* b = KBelastungen->StringGrid1;
    QCOMPARE(b->cells(3, 2), QStringLiteral("2,40"));
    QCOMPARE(b->cells(4, 2), QStringLiteral("-3,00"));
    QVERIFY(KBelastungen->row_breached(2));
    QCOMPARE(Statik1->rotkbelast->tag(), 1);
    QCOMPARE(Statik1->rotknick->tag(), 1);
    QCOMPARE(datenformular->Fehler01->tag(), 1);
    // The clamp kind keeps only its own warning.
    QVERIFY(Statik1->Memo1->text().startsWith(QStringLiteral("SMD M10 - 3 kN")));
    QCOMPARE(knick->Panel3->caption(), QStringLiteral("1"));
    QCOMPARE(Statik1->PageControl1->activePageIndex(), int(TStatik1::page_warnings));
    // Other kinds get the warning, once per run however often the grid is marked.
    Statik1->Memo1->lines().Clear();
    datenformular->Fehler01->setTag(0);
    KBelastungen->mark_breaches();
    KBelastungen->mark_breaches();
    QCOMPARE(Statik1->Memo1->text().count(lookup_text(411, 0)), 1);
}

// A support that takes its fixing moment from the beam analysis gets the
// moment of the first line of the deflection list, in the list's order, at
// or beyond its position, the last line's beyond every line: read from
// lines made from numbers and from lines set as text alike.
void TestRecalculation::fixingMomentsFromTheDeflectionList()
{
    struct Case {
        const char* name;
        QList<double> supports;
        bool lastAsText;
    };
    const Case cases[] = {
        {"between lines", {0, 450, 1000, 1725}, false},
        {"beyond every line", {125, 1999, 2500}, false},
        {"beyond every line, last set as text", {-10, 2500, 3000}, true},
        {"on a line set as text", {750, 1250}, true},
    };
    for (const Case& c : cases) {
        QStringList values;
        for (double x : c.supports)
            values << QStringLiteral("'FF', %1, 1, 0").arg(x);
        abschn_rows(values);
        TStrings& list = speicher->ListB_XYV->items();
        list.Clear();
        for (int i = 0; i <= 16; ++i) {
            const double x = 125.0 * i;
            const double m = 1000.0 * std::sin(i * 0.7) + (i % 5) * 0.123;
            const TLineNumbers n = deflection_line_numbers(x, 0.01 * i, 0.02 * i, QStringLiteral("3,5"), m);
            const bool asText = (i % 3 == 0 && i < 16) || (i == 16 && c.lastAsText);
            if (asText) {
                TStringList made;
                made.AddNumbers(n);
                list.Add(made.Strings(0));
            } else {
                list.AddNumbers(n);
            }
        }
        // What each support takes, read from the texts of the lines.
        const QStringList texts = list.list();
        const DeflectionListView read(texts);
        QList<double> expected;
        for (double x : c.supports) {
            double M = read.list_value(int(texts.size()) - 1, 4);
            for (int i = 0; i < texts.size(); ++i) {
                if (read.list_value(i, 0) >= x) {
                    M = read.list_value(i, 4);
                    break;
                }
            }
            expected << StrToFloat(FormatFloat(QStringLiteral("0.0000"), M / 1000.0));
        }

        ZelPlan->K_BelastClick(nullptr);

        TADOQuery* q = DataModule1->ADOQuery_BE_ABSCHN;
        QList<double> got;
        for (q->First(); !q->Eof(); q->Next())
            got << q->FieldByName(QStringLiteral("MO1")).AsFloat();
        QVERIFY2(got == expected, c.name);
    }
}

// A run hands the load model's force rows to the beam analysis without
// writing them; the force table and the deflection lines it leaves are
// those of the load model and the beam analysis run one by one, each
// writing and reading the table.
void TestRecalculation::forceTableAsTheStagesOneByOne()
{
    const struct {
        const char* name;
        std::function<void()> build;
    } cases[] = {
        {"two loads", [] { wall_construction(); }},
        {"pipes, a distributed load, loads on a support",
         [] {
             add_row("MS", kRecalcRail, 0, {{"XL1", 3.0}});
             add_row("LL", {}, 0);
             add_row("LL", {}, 1500);
             add_row("FL", {}, 3000);
             add_row("KF", {}, 1500, {{"Kraft1", 0.8}, {"Richtung", 0}});
             add_row("KF", {}, 700, {{"Kraft1", 0.3}, {"Richtung", 1}});
             add_row("KF", {}, 700, {{"Kraft1", 0.3}, {"Richtung", 0}});
             add_row("RR", QStringLiteral("DN 50"), 2200, {{"Kraft1", 0.04}, {"XL1", 60.3}, {"XL2", 2.9}});
             add_row("QK", {}, 400, {{"XL1", 900}, {"Kraft1", 0.2}});
         }},
    };
    for (const auto& c : cases) {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        ZelPlan->SpeedButton28->setDown(true);
        c.build();
        run();
        QVERIFY2(ZelPlan->SpeedButton28->down(), c.name);
        const QStringList afterRun = kraft_table();
        const QStringList linesAfterRun = speicher->ListB_XYV->items().list();
        QVERIFY2(afterRun.size() > 3, c.name);

        Graph01->C1Click(nullptr);
        Graph01->BitBtn2Click(nullptr);
        QCOMPARE(kraft_table(), afterRun);
        // The deflection stage rewrote the lines after the beam analysis:
        // those of the analysis alone are compared through the next one.
        Graph01->BitBtn12Click(nullptr);
        QCOMPARE(speicher->ListB_XYV->items().list(), linesAfterRun);
    }
}

// A run refused between the load model and the beam analysis leaves the
// force table as the load model wrote it.
void TestRecalculation::refusedRunKeepsTheLoadModelsForces()
{
    for (const bool fire : {false, true}) {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        host_->clear();
        ZelPlan->SpeedButton28->setDown(true);
        add_row("MS", kRecalcRail, 0, {{"XL1", 2.0}});
        if (fire)
            add_row("LL", {}, 300);
        add_row("KF", {}, 500, {{"Kraft1", 1.5}, {"Richtung", 0}});
        add_row("KF", {}, 900, {{"Kraft1", 0.5}, {"Richtung", 1}});
        Statik1->Image_brand->setVisible(fire);
        Statik1->RG_brand->setEnabled(fire);
        run();
        Statik1->Image_brand->setVisible(false);
        QVERIFY(!host_->messages().empty());
        QVERIFY(!ZelPlan->SpeedButton28->down());
        const QStringList afterRun = kraft_table();
        QVERIFY(afterRun.size() >= 2);
        Graph01->C1Click(nullptr);
        QCOMPARE(kraft_table(), afterRun);
    }
}

PONTIX_TEST_MAIN(TestRecalculation)
#include "tst_recalculation.moc"
