// The windows that change a construction and then hand it to the
// recalculation: the editor's change command with the dialogs it opens,
// the element list's delete and change watch, the span command, and the
// point-force dialog. With automatic recalculation on each must leave a
// full, fresh run behind; with it off none.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Kraft.h"
#include "Dialogs.h"
#include "Eing_02.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "Lageru.h"
#include "Momentu1.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "kanalu.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "progress.h"
#include "speicher.h"
#include "wand.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {
using pontix_test::form_named;
using pontix_test::ohne;

qint64 callers_row(const QString& lk, const QString& bauteil, double x, const QVariantMap& fields = {})
{
    return pontix_test::append_element(ohne(), lk, bauteil, x, fields);
}

// A rail of 2 m on two bearings with two loads: calculable without a word.
void callers_wall_construction()
{
    callers_row("MS", QStringLiteral("40/45/3,00"), 0, {{"XL1", 2.0}});
    callers_row("LL", {}, 0, {{"Text01", "A"}, {"Y1", 2000.0}, {"Richtung", 0.0}});
    callers_row("FL", {}, 2000, {{"Text01", "B"}, {"Y1", 2000.0}, {"Richtung", 0.0}});
    callers_row("KF", {}, 500, {{"Kraft1", 1.5}, {"Richtung", 0}});
}

// Any run leaves "0" in the buckling counter; only a run with automatic
// recalculation on gets as far as the load model, which writes ax2.
void callers_arm()
{
    knick->Panel3->setCaption(QStringLiteral("not run"));
    ZelPlan->ax2->setCaption(QStringLiteral("ax2"));
}

bool callers_any_run() { return knick->Panel3->caption() == QLatin1String("0"); }

bool callers_full_run() { return ZelPlan->ax2->caption() != QLatin1String("ax2"); }

void callers_mark(qint64 id)
{
    DBTeile->FormActivate(nullptr);
    TStringGrid* g = DBTeile->StringGrid1;
    for (int r = 1; r < g->rowCount(); ++r)
        g->setCells(0, r, g->cells(12, r).toLongLong() == id ? QStringLiteral("*") : QString());
}

QString callers_said(const ScriptedDialogHost& host)
{
    QStringList said;
    for (const auto& m : host.messages())
        said << m.text;
    return said.join('\n');
}
}  // namespace

class TestRecalculationCallers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void changeCommandRestartsTheRun_data();
    void changeCommandRestartsTheRun();
    void deleteIsRecalculatedByTheWatch();
    void spanCommand();
    void newPointForceIsRecalculated();
    void pointForceInFrameKindsResets_data();
    void pointForceInFrameKindsResets();

private:
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestRecalculationCallers::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestRecalculationCallers::cleanupTestCase()
{
    destroy_all_forms();
}

void TestRecalculationCallers::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    konstruktionsauswahl->SP_LRW->setDown(true);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Statik1->konstruk->setCaption("0");
    Statik1->Kraft_x->setTag(0);
    Statik1->Image_brand->setVisible(false);
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    datenformular->Edit2->setText("2000");
    datenformular->Edit3->setText("3000");
    DBTeile->MS_Lang->setCaption("2000");
    DBTeile->Panel2->setCaption("45");
    speicher->Lang->setText("2000");
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->SpeedButton28->setTag(0);
    ZelPlan->Panel31->setCaption("0");
    ZelPlan->feuer->setTag(0);
    ZelPlan->kontroll->setTag(0);
    Graph01->PaintBox1->setTag(-1);
    matrix4C->DE_AN_Pontix->setDown(false);
    progress->setTag(0);
    progress->Hide();
}

void TestRecalculationCallers::cleanup()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != Graph01 && w != ZelPlan && w->isVisible() && dynamic_cast<TForm*>(w))
            w->hide();
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    konstruktionsauswahl->SP_LRW->setDown(true);
}

// "Markiertes Element ändern" switches the recalculation off while its
// dialog is open; the dialog's write switches it on again and recalculates
// only when it was on before.
void TestRecalculationCallers::changeCommandRestartsTheRun_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("gridRows");   // two heading rows, then one row a bearing

    QTest::newRow("bearing") << "LL" << "" << QVariantMap{{"Text01", "A"}, {"Y1", 2000.0}, {"Richtung", 0.0}}
                             << "Lager" << 5;
    QTest::newRow("point force") << "KF" << "Kraft"
                                 << QVariantMap{{"Kraft1", 1.0}, {"Richtung", 0.0}, {"Y1", 2000.0}, {"ZN", "01"},
                                                {"Text01", "F"}}
                                 << "DF_Kraft" << 4;
    QTest::newRow("distributed load") << "QK" << "Streckenlast"
                                      << QVariantMap{{"Y1", 2000.0}, {"W01", 2000.0}, {"Kraft1", 0.5},
                                                     {"XL1", 400.0}, {"Richtung", 1.0}, {"Text01", "Q"}, {"ZN", "01"}}
                                      << "qbelastung" << 4;
    QTest::newRow("moment") << "MOK" << "Moment"
                            << QVariantMap{{"Kurzzeichen", "Moment"}, {"Kraft1", 100.0}, {"Kraft2", 0.5},
                                           {"XL1", 150.0}, {"Richtung", 0.0}, {"Text01", "M"}}
                            << "moment" << 4;
    QTest::newRow("eccentric force") << "MOK" << "Kraft"
                                     << QVariantMap{{"Kurzzeichen", "Kraft"}, {"Y1", 2000.0}, {"Kraft2", 0.75},
                                                    {"Richtung", 0.0}, {"Text01", "E"}}
                                     << "Eingabe02" << 4;
    QTest::newRow("duct") << "LKA" << "Kanal"
                          << QVariantMap{{"XL1", 300.0}, {"XL2", 200.0}, {"W02", 1.0}, {"Richtung", 0.0},
                                         {"W04", 40.0}, {"W05", 60.0}, {"W03", 1.5}, {"W08", 35.0}, {"Kraft1", 0.25},
                                         {"W07", 1.25}, {"W06", 0.0}, {"W10", 100.0}, {"Text01", "K"}}
                          << "rechteckkanal" << 4;
    QTest::newRow("right wall moved") << "WD" << "Wand rechts" << QVariantMap{{"W06", 0.0}, {"Kurzzeichen", "WaR"}}
                                      << "wand" << 4;
}

void TestRecalculationCallers::changeCommandRestartsTheRun()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(QVariantMap, fields);
    QFETCH(QString, dialog);
    QFETCH(int, gridRows);

    for (const bool on : {true, false}) {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        callers_wall_construction();
        const double x = lk == QLatin1String("WD") ? 2000 : 1200;
        const qint64 id = callers_row(lk, bauteil, x, fields);
        callers_mark(id);
        ZelPlan->SpeedButton28->setDown(on);
        host_->clear();

        const auto confirm = [&] {
            callers_arm();
            if (dialog == QLatin1String("Lager")) {
                Lager->Edit1->setText("C");
                Lager->Button1->Click();
            } else if (dialog == QLatin1String("DF_Kraft")) {
                DF_Kraft->Edit_BZ->setText("F2");
                DF_Kraft->BitBtn1->Click();
            } else if (dialog == QLatin1String("qbelastung")) {
                qbelastung->beenden->Click();
            } else if (dialog == QLatin1String("Eingabe02")) {
                Eingabe02->Edit3->setText("E2");
                Eingabe02->BitBtn1->Click();
            } else if (dialog == QLatin1String("rechteckkanal")) {
                rechteckkanal->Edit8->setText("K2");
                rechteckkanal->Button5->Click();
            } else if (dialog == QLatin1String("moment")) {
                moment->Edit5->setText("M2");
                moment->OK->Click();
            } else {
                wand->Edit1->setText("2100");
                wand->Button1->Click();
            }
        };
        // The force dialog and the wall move stay open beside the editor.
        const bool modal = dialog != QLatin1String("DF_Kraft") && dialog != QLatin1String("wand");
        if (modal)
            host_->onShowModal([&](QWidget*) {
                confirm();
                return int(mrOk);
            });
        Graph01->BTndern1Click(nullptr);
        if (!modal) {
            QVERIFY(form_named(dialog)->isVisible());
            confirm();
        }
        const QString tell = QStringLiteral("%1, on %2: %3").arg(dialog).arg(on).arg(callers_said(*host_));
        QCOMPARE(ZelPlan->Panel31->caption(), on ? QStringLiteral("Auto") : QStringLiteral("0"));
        QVERIFY2(ZelPlan->SpeedButton28->down() == on, qPrintable(tell));
        QVERIFY2(callers_full_run() == on, qPrintable(tell));
        if (on) {
            QVERIFY2(callers_any_run(), qPrintable(tell));
            QCOMPARE(KBelastungen->StringGrid1->rowCount(), gridRows);
        }
    }
}

// "Markierte Elemente löschen" removes the rows; the element list's watch
// sees the smaller table on its next tick and recalculates, but only while
// automatic recalculation is on.
void TestRecalculationCallers::deleteIsRecalculatedByTheWatch()
{
    for (const bool on : {true, false}) {
        ohne()->Close();
        DataModule1->ADOConnection_BE->Execute("delete from ohne");
        ohne()->Open();
        callers_wall_construction();
        const qint64 id = callers_row("KF", {}, 1500, {{"Kraft1", 1.0}, {"Richtung", 0}});
        ZelPlan->SpeedButton28->setDown(true);
        DBTeile->Timer1Timer(nullptr);   // the watch knows the table as it is
        ZelPlan->SpeedButton28->setDown(on);
        callers_mark(id);
        DBTeile->Button1Click(nullptr);
        QCOMPARE(ohne()->RecordCount(), 4);
        callers_arm();
        DBTeile->Timer1Timer(nullptr);
        QCOMPARE(callers_any_run(), on);
        QCOMPARE(callers_full_run(), on);
        QCOMPARE(ZelPlan->SpeedButton28->down(), on);
        // The next tick without a change starts nothing.
        callers_arm();
        DBTeile->Timer1Timer(nullptr);
        QVERIFY(!callers_any_run());
    }
}

// The editor's span command recalculates after its window closes when
// automatic recalculation is on, else only repaints.
void TestRecalculationCallers::spanCommand()
{
    callers_wall_construction();
    callers_row("RR", QStringLiteral("DN 50"), 1000, {{"Y1", 1800.0}});
    for (const bool on : {true, false}) {
        ZelPlan->SpeedButton28->setDown(on);
        host_->onShowModal([](QWidget*) { return int(mrOk); });
        callers_arm();
        Graph01->SttzweitefrRohrendern1Click(nullptr);
        QCOMPARE(callers_any_run(), on);
        QCOMPARE(callers_full_run(), on);
        QCOMPARE(ZelPlan->SpeedButton28->down(), on);
    }
}

// A new point force from "Kraft eingeben": the row is appended and the
// element list's watch recalculates it; with automatic recalculation off
// nothing runs.
void TestRecalculationCallers::newPointForceIsRecalculated()
{
    callers_wall_construction();
    for (const bool on : {true, false}) {
        ZelPlan->SpeedButton28->setDown(true);
        DBTeile->Timer1Timer(nullptr);
        ZelPlan->SpeedButton28->setDown(on);
        const int before = ohne()->RecordCount();
        host_->clear();
        callers_arm();
        DF_Kraft->Show();
        DF_Kraft->FormActivate(nullptr);
        DF_Kraft->Lage->setTag(0);
        DF_Kraft->Edit_x->setText("1000");
        DF_Kraft->Edit_y->setText("2000");
        DF_Kraft->Edit5->setText("0,5");
        DF_Kraft->BitBtn1Click(nullptr);
        QVERIFY2(ohne()->RecordCount() == before + 1, qPrintable(callers_said(*host_)));
        DBTeile->Timer1Timer(nullptr);
        QCOMPARE(callers_full_run(), on);
        QCOMPARE(ZelPlan->SpeedButton28->down(), on);
        if (on)
            QCOMPARE(KBelastungen->StringGrid1->rowCount(), 4);
    }
}

// In the two frame kinds the force dialog releases automatic recalculation
// and runs the handler once more as a reset run, for a new force and for a
// changed one alike.
void TestRecalculationCallers::pointForceInFrameKindsResets_data()
{
    QTest::addColumn<bool>("fromCeiling");
    QTest::addColumn<bool>("change");
    QTest::newRow("portal from the ceiling, new") << true << false;
    QTest::newRow("portal on the floor, new") << false << false;
    QTest::newRow("portal from the ceiling, change") << true << true;
}

void TestRecalculationCallers::pointForceInFrameKindsResets()
{
    QFETCH(bool, fromCeiling);
    QFETCH(bool, change);
    (fromCeiling ? konstruktionsauswahl->SP_UP_DE : konstruktionsauswahl->SP_UP_FB)->setDown(true);
    // The building body records the kind, which the editor's painting
    // restores after the change.
    callers_row("WD", QStringLiteral("Decke"), 0, {{"W06", fromCeiling ? 6.0 : 7.0}});
    Statik1->konstruk->setCaption(fromCeiling ? "1" : "2");
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->Panel31->setCaption("Auto");
    for (TPanel* p : {Statik1->Panel215, Statik1->Panel210})
        p->setCaption("9");
    if (change) {
        const qint64 id = callers_row("KF", QStringLiteral("Kraft"), 1500,
                                      {{"Kraft1", 1.0}, {"Richtung", 0.0}, {"Y1", 2000.0}, {"ZN", "01"}});
        QVERIFY(ohne()->Locate("ID", id));
        DF_Kraft->setTag(ohne()->RecNo());
        DF_Kraft->BitBtn2->setTag(1);
    }
    callers_arm();
    DF_Kraft->Lage->setTag(0);
    DF_Kraft->Edit_x->setText("1500");
    DF_Kraft->Edit_y->setText("2000");
    DF_Kraft->Edit5->setText("0,5");
    DF_Kraft->BitBtn1Click(nullptr);
    QVERIFY(callers_any_run());
    QVERIFY(!ZelPlan->SpeedButton28->down());
    // The reset run clears the frame's results.
    QCOMPARE(Statik1->Panel215->caption(), QString());
    QCOMPARE(Statik1->Panel210->caption(), QString());
}

PONTIX_TEST_MAIN(TestRecalculationCallers)
#include "tst_recalculation_callers.moc"
