/*
 * Exercises the statics workbench and the windows it drives, from its pages, level moves and fire
 * cases to the tool palette, the structure tree, the portal and the pipe run. Tests add rows to
 * the element table with append(), set a field, press a button or call its handler, and read the
 * effect back through row(), from captions or from the state of the canvas. The windows and the
 * table are shared by all tests, so init() empties the table and restores the levels and the
 * construction kind each time. A ScriptedDialogHost answers modal dialogs and collects messages in
 * the tests that expect them.
 */
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DatenTP_TXX.h"
#include "DatenTrastel.h"
#include "DatenWBD.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FWD_XXX.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "Lageru.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QImage>
#include "matrix4Cu.h"
#include "speicher.h"

#include <QTemporaryDir>

// The slots run in the order declared here, and the order matters: pages_in_their_order() reads
// start values such as the 160 in Panel11, which init() does not restore and the fire case tests
// overwrite.
class TestWorkbench : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void pages_in_their_order();
    void scale_page();
    void page_change_discards_results_while_auto_is_off();
    void level_move_of_a_wall_construction();
    void refused_level_keeps_the_old_level();
    void refresh_keeps_the_level_below_the_ceiling();
    void section_move();
    void fire_case_items_data();
    void fire_case_items();
    void fire_case_free_temperature();
    void fire_case_cancelled_dialog_keeps_fy();
    void fire_choice_without_fire_case();
    void palette_rows_data();
    void palette_rows();
    void bearing_cursors_follow_the_orientation();
    void holder_query_binds_the_rail();
    void yield_strength_input();
    void structure_tree();
    void frame_profile_form_by_construction_kind();
    void frame_part_kinds();
    void portal_series_choice();
    void pipe_run_page();
    void pipe_run_without_series_is_refused();
    void portal_picture_shows_unknown_levels_unchecked();
    void screenshots();

private:
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, double x1, double y1, int richtung = 0, const QString& bauteil = {});
    QVariantMap row(qint64 id);
    QTemporaryDir dir_;
};

void TestWorkbench::initTestCase()
{
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    QDir(dir_.path()).mkpath("prog/Individuelle Daten");
    WERBUNG->Edit1->setText(dir_.filePath("prog"));
    ZelPlan->Timer2->setTag(1);
}

void TestWorkbench::cleanupTestCase()
{
    destroy_all_forms();
}

void TestWorkbench::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    Statik1->konstruk->setCaption("0");
    ZelPlan->feuer->setTag(0);
    ZelPlan->SB_4S->setDown(true);
    ZelPlan->SpeedButton28->setDown(false);
    // Level and section are held twice: in datenformular as the values in force, and in the fields
    // of Statik1 as the values typed. Both pairs start out equal, 2000 and 1000, so a test that
    // changes one field causes just that one move.
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("1000");
    // Edit2 is the position of the right wall and Edit3 the height of the ceiling, the bounds that
    // level limits and member lengths are measured against.
    datenformular->Edit2->setText("0");
    datenformular->Edit3->setText("0");
    DBTeile->Panel2->setCaption("0");
    Statik1->Edit3->setText("2000");
    Statik1->Edit4->setText("1000");
    for (TToolButton* b : {matrix4C->DE_AN_Pontix, matrix4C->P_U_Pontix})
        b->setDown(false);
    // The kinds form a group: pressing the wall kind releases the others.
    konstruktionsauswahl->SP_LW->setDown(true);
}

// Writes the position to X and X1 alike, so that a later move can be checked on both. The ID is
// read after Post(), when the record has been stored; it identifies the row for the caller however
// far the query has moved since.
qint64 TestWorkbench::append(const QString& lk, double x1, double y1, int richtung, const QString& bauteil)
{
    ohne().Append();
    ohne().FieldByName("LK").setAsString(lk);
    ohne().FieldByName("Bauteil").setAsString(bauteil);
    ohne().FieldByName("X1").setAsFloat(x1);
    ohne().FieldByName("X").setAsFloat(x1);
    ohne().FieldByName("Y1").setAsFloat(y1);
    ohne().FieldByName("Richtung").setAsFloat(richtung);
    ohne().Post();
    return ohne().FieldByName("ID").AsInteger();
}

// Positions the query on the record and copies the fields the tests compare. An unknown ID gives
// an empty map, whose entries then read as 0. The copy does not follow later changes, so callers
// fetch the row again after each action.
QVariantMap TestWorkbench::row(qint64 id)
{
    QVariantMap m;
    if (!ohne().Locate("ID", id))
        return m;
    for (const char* f : {"X", "X1", "Y1", "XL1", "XL2", "W24", "W25"})
        m[f] = ohne().FieldByName(f).AsFloat();
    return m;
}

void TestWorkbench::pages_in_their_order()
{
    // Page constants such as TStatik1::page_loads are positions in this list, so inserting or
    // moving a page changes which one setActivePageIndex() opens for them.
    const char* names[] = {"wand", "TabSheet1", "TabSheet2", "TabSheet3", "MM", "TabSheet6", "Ergebnisse",
                           "TabSheet4", "TabSheet5", "TabSheet7", "TabSheet9", "TKO", "TabSheet8",
                           "Trastel_PU", "RS_DE"};
    TPageControl* pc = Statik1->PageControl1;
    QCOMPARE(pc->PageCount(), 15);
    for (int i = 0; i < 15; ++i) {
        QCOMPARE(pc->Pages(i)->objectName(), QString::fromLatin1(names[i]));
        QVERIFY(!pc->Pages(i)->tabVisible());
    }
    QCOMPARE(pc->Pages(8)->caption(), QStringLiteral("Warnungen+Fehler"));
    QVERIFY(pc->visible());
    // The controls other windows reach live on the pages the painting opens.
    for (QWidget* w : std::initializer_list<QWidget*>{Statik1->Memo1, Statik1->Panel19, Statik1->Button6, Statik1->Button15})
        QVERIFY(Statik1->TabSheet5->isAncestorOf(w));
    for (QWidget* w : std::initializer_list<QWidget*>{Statik1->Panel11, Statik1->TreeView1, Statik1->Panel9})
        QVERIFY(Statik1->Ergebnisse->isAncestorOf(w));
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("160"));
    QVERIFY(!Statik1->Panel9->visible());
    QVERIFY(Statik1->TabSheet7->isAncestorOf(Statik1->Edit3));
    QCOMPARE(Statik1->TreeView1->Items()->Count(), 1);
    // The cursors the palette hands the canvas, except the two without a picture.
    QVERIFY(Screen->hasCursor(40));
    QVERIFY(Screen->hasCursor(87));
    QVERIFY(!Screen->hasCursor(48));
    QVERIFY(!Screen->hasCursor(51));
}

void TestWorkbench::scale_page()
{
    Statik1->CheckBox1->setChecked(true);
    // Entry 14 writes 150 into the field, unticks CheckBox1 and frees the field for typing.
    // Ticking the box again drops the entry to -1 and locks the field, so the two ways of setting
    // the scale exclude each other.
    Statik1->RadioGroup1->setItemIndex(14);
    QCOMPARE(Statik1->Edit1->text(), QStringLiteral("150"));
    QVERIFY(!Statik1->CheckBox1->checked());
    QVERIFY(Statik1->Edit1->enabled());
    Statik1->CheckBox1->setChecked(true);
    QCOMPARE(Statik1->RadioGroup1->itemIndex(), -1);
    QVERIFY(!Statik1->Edit1->enabled());
}

void TestWorkbench::page_change_discards_results_while_auto_is_off()
{
    for (TPanel* p : {Statik1->maxBS, Statik1->minM, Statik1->maxM, Statik1->minD, Statik1->maxD})
        p->setCaption("3,14");
    KBelastungen->Panel1->setCaption("");
    knick->Panel1->setCaption("");

    ZelPlan->SpeedButton28->setDown(true);
    // The change handler is called directly after the index is set, so the check does not depend
    // on a page change made in code raising the event. With the automatic calculation on, the
    // results have to stay.
    Statik1->PageControl1->setActivePageIndex(TStatik1::page_loads);
    Statik1->PageControl1Change(Statik1->PageControl1);
    QCOMPARE(Statik1->maxD->caption(), QStringLiteral("3,14"));

    // Emptied, not zeroed: 0,00 reads as a construction that carries no load.
    ZelPlan->SpeedButton28->setDown(false);
    Statik1->PageControl1Change(Statik1->PageControl1);
    for (TPanel* p : {Statik1->maxBS, Statik1->minM, Statik1->maxM, Statik1->minD, Statik1->maxD})
        QCOMPARE(p->caption(), QString());
    // Both side windows show text 441 in place of a result. The last step blanks one of these
    // lines first, so that an empty caption afterwards proves the pipe clamp kind left it alone.
    QCOMPARE(KBelastungen->Panel1->caption(), QStringLiteral("   ") + lookup_text(441));
    QCOMPARE(knick->Panel1->caption(), QStringLiteral("   ") + lookup_text(441));

    // With the pipe clamp at the ceiling the grids keep their rows' note.
    KBelastungen->Panel1->setCaption("");
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    Statik1->PageControl1Change(Statik1->PageControl1);
    QCOMPARE(KBelastungen->Panel1->caption(), QString());
}

void TestWorkbench::level_move_of_a_wall_construction()
{
    datenformular->Edit3->setText("3000");
    DBTeile->Panel2->setCaption("41");
    // Three rows for three behaviours: the wall keeps its Y1 of 0, the rail follows the level, and
    // the rod also changes its length because it reaches from the level up to the ceiling.
    const qint64 wall = append("WD", 0, 0, 0, "Wand links");
    const qint64 rail = append("NC7", 500, 2000, 0, "NC 41/21/2,0");
    const qint64 rod = append("GW", 800, 2000, 0, "GW M10");
    ScriptedDialogHost host;
    Statik1->Edit3->setText("2200");
    Statik1->SpeedButton23Click(Statik1);

    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2200"));
    QCOMPARE(row(wall)["Y1"].toDouble(), 0.0);
    QCOMPARE(row(rail)["Y1"].toDouble(), 2200.0);
    QCOMPARE(row(rod)["Y1"].toDouble(), 2200.0);
    // The rod fills the gap that is left: ceiling 3000 less the new level 2200 less the 41 from
    // DBTeile->Panel2 gives 759.
    QCOMPARE(row(rod)["XL1"].toDouble(), 3000.0 - 2200.0 - 41.0);
    for (qint64 id : {wall, rail, rod})
        QCOMPARE(row(id)["W24"].toDouble(), 2200.0);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, lookup_text(446));
    QCOMPARE(host.messages()[0].caption, lookup_text(447));

    // The level it stands at already changes nothing and says nothing.
    host.clear();
    const auto stood = [&] {
        QList<QVariantMap> rows;
        for (qint64 id : {wall, rail, rod})
            rows << row(id);
        return rows;
    };
    const QList<QVariantMap> before = stood();
    Statik1->SpeedButton23Click(Statik1);
    QCOMPARE(stood(), before);
    QVERIFY(host.messages().empty());
}

void TestWorkbench::refused_level_keeps_the_old_level()
{
    // With the ceiling at 3000 the highest level accepted is 2950, which is 50 below it. 2960 is
    // refused, the message names both the value and the limit, and the field goes back to the 2000
    // still in force.
    datenformular->Edit3->setText("3000");
    const qint64 rail = append("NC7", 500, 2000, 0, "NC 41/21/2,0");
    ScriptedDialogHost host;
    Statik1->Edit3->setText("2960");
    Statik1->SpeedButton23Click(Statik1);
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
    QCOMPARE(Statik1->Edit3->text(), QStringLiteral("2000"));
    QCOMPARE(row(rail)["Y1"].toDouble(), 2000.0);
    QCOMPARE(int(host.messages().size()), 1);
    QVERIFY(host.messages()[0].text.contains("2960"));
    QVERIFY(host.messages()[0].text.contains("2950"));

    // Hung at the ceiling, only a level above the ceiling is refused.
    host.clear();
    matrix4C->DE_AN_Pontix->setDown(true);
    // 2990 lies above the limit of 2950 for a wall construction but is accepted with DE_AN_Pontix
    // down, because the distance of 50 does not apply to that kind.
    Statik1->Edit3->setText("2990");
    Statik1->SpeedButton23Click(Statik1);
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2990"));
    QCOMPARE(row(rail)["Y1"].toDouble(), 2990.0);
    QVERIFY(host.messages().empty());

    // The pipe clamp keeps its level without a word when nothing changes.
    matrix4C->DE_AN_Pontix->setDown(false);
    konstruktionsauswahl->SP_RS_DE->setDown(true);
    Statik1->SpeedButton23Click(Statik1);
    QVERIFY(host.messages().empty());
}

void TestWorkbench::refresh_keeps_the_level_below_the_ceiling()
{
    datenformular->Edit3->setText("2400");
    // 2380 lies above 2400 - 50 = 2350, so the refresh has to pull the field, the level in force
    // and the rail's row down together.
    datenformular->lage0->setText("2380");
    const qint64 rail = append("NC7", 500, 2380, 0, "NC 41/21/2,0");
    Statik1->Edit3->setText("2380");
    ScriptedDialogHost host;
    Statik1->Timer1->setEnabled(true);
    // fire() runs the handler at once instead of waiting for the event loop. The handler switches
    // its own timer off, so one request gives one refresh.
    Statik1->Timer1->fire();
    QCOMPARE(Statik1->Edit3->text(), QStringLiteral("2350"));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2350"));
    QCOMPARE(row(rail)["Y1"].toDouble(), 2350.0);
    QVERIFY(!Statik1->Timer1->enabled());

    // Hung at the ceiling the level is left alone.
    matrix4C->DE_AN_Pontix->setDown(true);
    Statik1->Edit3->setText("2390");
    Statik1->Timer1Timer(Statik1->Timer1);
    QCOMPARE(Statik1->Edit3->text(), QStringLiteral("2390"));
}

void TestWorkbench::section_move()
{
    // The section starts at 1000. The force stands there and moves with it; the wall at 3000 keeps
    // its place and just records the new section in W25.
    const qint64 wall = append("WD", 3000, 0, 0, "Wand rechts");
    const qint64 force = append("KF", 1000, 500);
    Statik1->Edit4->setText("1250");
    Statik1->SpeedButton39Click(Statik1);
    QCOMPARE(datenformular->lagex0->text(), QStringLiteral("1250"));
    QCOMPARE(row(force)["X1"].toDouble(), 1250.0);
    QCOMPARE(row(force)["X"].toDouble(), 1250.0);
    QCOMPARE(row(wall)["X1"].toDouble(), 3000.0);
    QCOMPARE(row(wall)["W25"].toDouble(), 1250.0);
}

void TestWorkbench::fire_case_items_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("fy");
    QTest::addColumn<QString>("caption");
    // These entries bring a fixed stress. Entry 2 is not among them because it opens a dialog for
    // a free temperature, which has tests of its own below.
    QTest::newRow("300 °C") << 0 << "136,3" << "300 °C";
    QTest::newRow("600 °C") << 1 << "58,8" << "600 °C";
    QTest::newRow("FWD_60") << 4 << "12,0" << "FWD_60";
    QTest::newRow("FWD_120") << 6 << "7,1" << "FWD_120";
}

void TestWorkbench::fire_case_items()
{
    QFETCH(int, item);
    QFETCH(QString, fy);
    QFETCH(QString, caption);
    ScriptedDialogHost host;
    ZelPlan->feuer->setTag(1);
    ZelPlan->SpeedButton28->setDown(true);
    // Set to -1 first, so that the choice after it is a change and runs the handler even if an
    // earlier row had left the same entry selected.
    Statik1->RG_brand->setItemIndex(-1);
    Statik1->RG_brand->setItemIndex(item);
    QCOMPARE(Statik1->Panel11->caption(), fy);
    QCOMPARE(Graph01->Panel14->caption(), QStringLiteral("fy,zul = ") + fy + QStringLiteral(" N/mm^2"));
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), caption);
    QVERIFY(!ZelPlan->SpeedButton28->down());
}

void TestWorkbench::fire_case_free_temperature()
{
    ScriptedDialogHost host;
    ZelPlan->feuer->setTag(1);
    Graph01->SpeedButtonbrand->setCaption("FWD_30");
    QString opened_with;
    host.onShowModal([&](QWidget*) {
        // Read before the script touches the dialog, so this is the temperature the dialog itself
        // started with.
        opened_with = FWD_80_600->Edit1->text();
        FWD_80_600->RadioGroup1->setItemIndex(3);  // 150 °C
        FWD_80_600->Button2->Click();
        return int(mrOk);
    });
    Statik1->RG_brand->setItemIndex(-1);
    Statik1->RG_brand->setItemIndex(2);
    QCOMPARE(opened_with, QStringLiteral("80"));
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("158,2"));
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), QStringLiteral("150 °C"));
    QCOMPARE(FWD_80_600->tag(), 0);

    // A typed 700 °C is refused with the range message, not held to
    // 600 °C without a word: the choice in force stays.
    host.onShowModal([](QWidget*) {
        FWD_80_600->RadioGroup1->setItemIndex(13);
        FWD_80_600->Edit1->setText("700");
        FWD_80_600->Button2->Click();
        return int(mrOk);
    });
    // Entry 2 is still selected, and choosing it again would be no change, so the click handler is
    // called directly to open the dialog a second time.
    Statik1->RG_brandClick(Statik1->RG_brand);
    QCOMPARE(int(host.messages().size()), 1);
    // (This program runs without its text store: the message's words are
    // checked where the store is loaded.)
    QCOMPARE(FWD_80_600->Edit1->text(), QStringLiteral("150"));
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("158,2"));
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), QStringLiteral("150 °C"));
}

void TestWorkbench::fire_case_cancelled_dialog_keeps_fy()
{
    ScriptedDialogHost host;
    ZelPlan->feuer->setTag(1);
    Statik1->RG_brand->setItemIndex(-1);
    Statik1->RG_brand->setItemIndex(1);
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("58,8"));
    host.onShowModal([](QWidget*) {
        FWD_80_600->Button1->Click();
        return int(mrCancel);
    });
    // After a cancelled dialog the stress, its label on the canvas and the caption all have to
    // stay with the 600 °C case; otherwise the windows would name one case and calculate with
    // another.
    Statik1->RG_brand->setItemIndex(2);
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("58,8"));
    QCOMPARE(Graph01->Panel14->caption(), QStringLiteral("fy,zul = 58,8 N/mm^2"));
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), QStringLiteral("600 °C"));
}

void TestWorkbench::fire_choice_without_fire_case()
{
    ScriptedDialogHost host;
    // init() leaves feuer at 0, so the entry is chosen while no fire case is in force. The caption
    // follows the entry, but the stress has to stay at the 145,5 set here.
    Statik1->Panel11->setCaption("145,5");
    Graph01->Panel14->setCaption("fy,zul = 145,5 N/mm^2");
    ZelPlan->SpeedButton28->setDown(true);
    Statik1->RG_brand->setItemIndex(-1);
    Statik1->RG_brand->setItemIndex(5);
    QCOMPARE(Statik1->Panel11->caption(), QStringLiteral("145,5"));
    QCOMPARE(Graph01->Panel14->caption(), QStringLiteral("fy,zul = 145,5 N/mm^2"));
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), QStringLiteral("FWD_90"));
    // The choice releases the automatic calculation even though the stress stays the same, just as
    // fire_case_items() finds when the stress changes.
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QVERIFY(host.unexpected().isEmpty());
}

void TestWorkbench::palette_rows_data()
{
    QTest::addColumn<QString>("button");
    // mode is the tag the canvas ends up with and tells one tool from another, group is the tag
    // left on Panel6, and cursor is the pointer shown over the canvas.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("cursor");   // -100 = not checked
    // Far from the numbers in use. Stock cursors such as crCross are negative in the VCL, so a
    // plain -1 could be taken for a real one.
    const int any = -100;
    QTest::newRow("Wand rechts") << "wand_r" << 51 << 5 << any;
    QTest::newRow("Decke") << "SpeedButton30" << 52 << 5 << any;
    QTest::newRow("Sockel -Fußboden-") << "SpeedButton32" << 54 << 5 << any;
    QTest::newRow("Sockel -Decke-") << "SpeedButton26" << 55 << 5 << any;
    QTest::newRow("Betonträger") << "SpeedButton27" << 56 << 5 << any;
    QTest::newRow("Montageschiene") << "SpeedButton52" << 512 << 1 << any;
    QTest::newRow("Auslegerkonsole") << "SpeedButton10" << 400 << 11 << any;
    QTest::newRow("Winkelkonsole") << "SpeedButton15" << 300 << 2 << any;
    QTest::newRow("WBD - Halter") << "SpeedButton14" << 560 << 10 << any;
    QTest::newRow("Stützelement") << "SpeedButton55" << 600 << 7 << any;
    QTest::newRow("Gewindestab") << "SpeedButton5" << 650 << 9 << any;
    QTest::newRow("Stützkonsole") << "SpeedButton3" << 800 << 6 << any;
    QTest::newRow("Stützstrebe") << "SpeedButton9" << 700 << 12 << any;
    QTest::newRow("Universalgelenk") << "SpeedButton56" << 900 << 8 << any;
    QTest::newRow("Frei definierte Stütze") << "SpeedButton4" << 1600 << 0 << 83;
    QTest::newRow("Montagewinkel S") << "SpeedButton16" << 350 << 13 << any;
    QTest::newRow("Kraft senkrecht") << "Einzelkraft_sekrecht" << 1000 << 4 << 68;
    QTest::newRow("Horizontalkraft an der Wand") << "Kraft_x" << 1501 << 0 << 81;
    QTest::newRow("HEB") << "SpeedButton19" << 532 << 0 << 79;
    QTest::newRow("U") << "SpeedButton21" << 534 << 0 << 80;
    QTest::newRow("Sonderträger") << "SpeedButton28" << 520 << 0 << 77;
    QTest::newRow("Zelmor-Träger") << "SpeedButton46" << 530 << 0 << 82;
    QTest::newRow("Streckenlast") << "Belastung_q" << 1100 << 14 << 50;
    QTest::newRow("Moment") << "Moment_M" << 1500 << 0 << 70;
    QTest::newRow("Rohre") << "Rohre_R" << 1200 << 3 << crCross;
    QTest::newRow("Rechteckkanäle") << "SpeedButton7" << 1300 << 0 << 78;
    // The force dialog chooses its own cursor when it shows.
    QTest::newRow("Einzelkraft") << "kraftw" << 1000 << 4 << any;
    QTest::newRow("Anker") << "SpeedButton18" << 210 << 0 << 66;
    QTest::newRow("Profilhalter") << "SpeedButton48" << 211 << 0 << 65;
    QTest::newRow("Rechte Wand") << "SpeedButton8" << 250 << 0 << crCross;
    QTest::newRow("Linke Wand") << "SpeedButton6" << 250 << 0 << crCross;
    QTest::newRow("Einspannung Decke") << "SpeedButton53" << 250 << 0 << crCross;
    QTest::newRow("Einspannung Fußboden") << "SpeedButton54" << 250 << 0 << crCross;
    // These cursors hold for konstruk 0. With konstruk 1, bearing_cursors_follow_the_orientation()
    // expects 43 in place of 40, 42 in place of 41 and 46 in place of 45.
    QTest::newRow("Loslager 1") << "SpeedButton1" << 100 << 0 << 40;
    QTest::newRow("Loslager 2") << "SpeedButton13" << 100 << 0 << 41;
    QTest::newRow("Festlager 1") << "SpeedButton2" << 200 << 0 << 44;
    QTest::newRow("Festlager 2") << "SpeedButton17" << 200 << 0 << 45;
    QTest::newRow("Trastel-Profil") << "SpeedButton20" << 2000 << 0 << crCross;
    QTest::newRow("Auslegerkonsole AK T") << "SpeedButton12" << 451 << 0 << crCross;
    // The six frame parts share mode 450. Which part is meant is held in the tag of the part form,
    // which frame_part_kinds() checks.
    for (const char* part : {"SpeedButton40", "SpeedButton41", "SpeedButton42", "SpeedButton43", "SpeedButton44",
                             "SpeedButton45"})
        QTest::newRow(part) << part << 450 << 0 << crCross;
}

void TestWorkbench::palette_rows()
{
    QFETCH(QString, button);
    QFETCH(int, mode);
    QFETCH(int, group);
    QFETCH(int, cursor);
    ScriptedDialogHost host;
    // A tool without a group has to end with 0 here, so the group left by an earlier row is
    // cleared before the press.
    Statik1->Panel6->setTag(0);
    auto* b = Statik1->findChild<TSpeedButton*>(button);
    QVERIFY(b);
    b->Click();
    QCOMPARE(Graph01->PaintBox1->tag(), mode);
    QCOMPARE(Statik1->Panel6->tag(), group);
    if (cursor != -100)
        QCOMPARE(Graph01->PaintBox1->cursorId(), cursor);
    close_element_dialogs();
}

void TestWorkbench::bearing_cursors_follow_the_orientation()
{
    Statik1->konstruk->setCaption("1");
    Statik1->SpeedButton13->Click();
    QCOMPARE(Graph01->PaintBox1->cursorId(), 42);
    // The bearing form keeps the chosen variant in Panel7: 0 and 1 for the two sliding bearings,
    // 11 for the second fixed one, which also shows Button2 in place of Button1.
    QCOMPARE(Lager->Panel7->tag(), 1);
    Statik1->SpeedButton1->Click();
    QCOMPARE(Graph01->PaintBox1->cursorId(), 43);
    QCOMPARE(Lager->Panel7->tag(), 0);
    Statik1->SpeedButton17->Click();
    QCOMPARE(Graph01->PaintBox1->cursorId(), 46);
    QCOMPARE(Lager->Panel7->tag(), 11);
    QVERIFY(Lager->Button2->isVisibleTo(Lager));
    QVERIFY(!Lager->Button1->isVisibleTo(Lager));
}

void TestWorkbench::holder_query_binds_the_rail()
{
    // The holder query takes its rail from this row, with the leading NC dropped: the columns MS1
    // to MS5 hold designations such as 41/41/2,0.
    append("NC7", 0, 2000, 0, "NC 41/41/2,0");
    Statik1->SpeedButton14->Click();
    TADOQuery* q = DataModule1->ADOQuery_SK_WBD;
    QVERIFY(q->Active());
    // Without this check an empty result would skip the loop below and let the test pass.
    QVERIFY(q->RecordCount() > 0);
    for (q->First(); !q->Eof(); q->Next()) {
        QStringList rails;
        for (int i = 1; i <= 5; ++i)
            rails << q->FieldByName(QStringLiteral("MS%1").arg(i)).AsString();
        QVERIFY2(rails.contains("41/41/2,0"), qPrintable(rails.join(',')));
        QCOMPARE(q->FieldByName("Auswahl").AsString(), QStringLiteral("WBS"));
    }
    close_element_dialogs();

    // A quote in a designation read from a file stays a value.
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    // Spliced into the SQL text, the quotes would end the literal and add a condition that is true
    // for any record. Bound as a value, the text is just a designation that no holder lists: the
    // query still opens and finds nothing.
    append("NC7", 0, 2000, 0, "NC 41' OR '1'='1");
    Statik1->SpeedButton14->Click();
    QVERIFY(q->Active());
    QCOMPARE(q->RecordCount(), 0);
    close_element_dialogs();
}

void TestWorkbench::yield_strength_input()
{
    // 121 is the Windows key code of F10, used here together with Alt. While the automatic
    // calculation is on, the shortcut does not open the input panel.
    int f10 = 121;
    ZelPlan->SpeedButton28->setDown(true);
    Statik1->BitBtn1KeyUp(Statik1->BitBtn1, f10, ssAlt);
    QVERIFY(!Statik1->Panel9->isVisibleTo(Statik1->Ergebnisse));
    ZelPlan->SpeedButton28->setDown(false);
    Statik1->BitBtn1KeyUp(Statik1->BitBtn1, f10, ssAlt);
    QVERIFY(Statik1->Panel9->isVisibleTo(Statik1->Ergebnisse));
    // An empty field or a strength the settings would refuse is refused in
    // the program's words; the field shows its previous value, stays open,
    // and the strength in force is kept.
    {
        ScriptedDialogHost host;
        const QString inForce = ZelPlan->Edit1->text();
        const QString previous = Statik1->Edit2->text();
        // The empty text is no number, 50 is too low and 99999 too high. All three have to end in
        // the same way, with one message and nothing changed.
        for (const char* typed : {"", "50", "99999"}) {
            host.clear();
            Statik1->Edit2->setText(QString::fromLatin1(typed));
            Statik1->Button1->Click();
            QCOMPARE(host.messages().size(), size_t(1));
            const QString said = host.messages().front().text;
            QVERIFY2(said.startsWith(lookup_text(247)), qPrintable(said));
            QCOMPARE(Statik1->Edit2->text(), previous);
            QVERIFY(Statik1->Panel9->isVisibleTo(Statik1->Ergebnisse));
            QCOMPARE(ZelPlan->Edit1->text(), inForce);
        }
    }
    Statik1->Edit2->setText("355");
    Statik1->Button1->Click();
    QVERIFY(!Statik1->Panel9->isVisibleTo(Statik1->Ergebnisse));
    // 355 comes back with one decimal as 355,0, and the tag of the field goes to 1. init() does
    // not reset that tag, so the test takes it back itself.
    QCOMPARE(ZelPlan->Edit1->text(), QStringLiteral("355,0"));
    QCOMPARE(ZelPlan->Edit1->tag(), 1);
    ZelPlan->Edit1->setTag(0);
}

void TestWorkbench::structure_tree()
{
    datenformular->WL->setCaption("10");
    datenformular->WR->setCaption("20");
    // -1 marks a part of the building that is not there: the ceiling is left out of the list,
    // which goes from the right wall straight to the floor.
    datenformular->WD->setCaption("-1");
    datenformular->WF->setCaption("40");
    datenformular->Edit2->setText("2000");
    Statik1->CategoryPanel8Click(nullptr);
    QCOMPARE(Statik1->ListBox1->items().Text().split("\r\n", Qt::SkipEmptyParts),
             QStringList({"Baukörper", "Wand_links", "Wand_rechts", "Fußboden", "Elemente"}));
    TTreeNodes* nodes = Statik1->TreeView2->Items();
    QCOMPARE(nodes->Count(), 5);
    // Item() counts through the whole tree from top to bottom, so 1 to 3 are the children of node
    // 0, and 4 is the next heading at the top level.
    QCOMPARE(nodes->Item(0)->Count(), 3);
    QCOMPARE(nodes->Item(2)->text(), lookup_text(282) + " x=2000");
    QCOMPARE(nodes->Item(3)->text(), lookup_text(103) + " y=0");
    QCOMPARE(nodes->Item(4)->level(), 0);
    // The building body and the elements are headings, shown greyed; the
    // building elements carry the picture of their material.
    QVERIFY(!nodes->Item(0)->enabled());
    QVERIFY(!nodes->Item(4)->enabled());
    for (int i = 1; i <= 3; ++i)
        QVERIFY(nodes->Item(i)->enabled());
    TImageList* pictures = Statik1->TreeView2->images();
    QVERIFY(pictures);
    QCOMPARE(nodes->Item(1)->imageIndex(), 19);
    for (int index : {0, 6, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        QVERIFY2(!pictures->image(index).isNull(), qPrintable(QString::number(index)));
    // Concrete and steel look different.
    QVERIFY(pictures->image(19) != pictures->image(26));

    // The left wall declared a steel profile: the box ticked, the tree
    // rebuilt with the steel picture; concrete again clears it.
    Statik1->CheckBox10->setChecked(false);
    nodes->Item(1)->setSelected(true);
    Statik1->IProfilStahl1->Click();
    QVERIFY(Statik1->CheckBox10->checked());
    // Fetched from the tree again, because the menu command rebuilds it and node pointers taken
    // before that must not be used any more.
    QCOMPARE(Statik1->TreeView2->Items()->Item(1)->imageIndex(), 26);
    Statik1->TreeView2->Items()->Item(1)->setSelected(true);
    Statik1->BetonC20251->Click();
    QVERIFY(!Statik1->CheckBox10->checked());
    QCOMPARE(Statik1->TreeView2->Items()->Item(1)->imageIndex(), 19);
}

// The profile form starts where the construction kind puts its member.
void TestWorkbench::frame_profile_form_by_construction_kind()
{
    ScriptedDialogHost host;
    TDatenmodul_TPTXX* d = Datenmodul_TPTXX;
    datenformular->Edit1->setText("0");
    datenformular->Edit2->setText("3000");
    datenformular->Edit3->setText("2400");
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("700");
    struct Case {
        const char* kind;
        const char* x;
        const char* y;
        const char* length;
    };
    // Between walls the member lies at the level, 2000, and spans 3000 - 0 = 3000. From the
    // ceiling it starts at the section, 700, and at the height 2400; from the floor it starts at
    // the same section and height 0. Both of these are 2400 long, the full height of the room.
    for (const Case& c : {Case{"0", "0", "2000", "3000"}, Case{"1", "700", "2400", "2400"},
                          Case{"2", "700", "0", "2400"}}) {
        Statik1->konstruk->setCaption(c.kind);
        ZelPlan->Panel22->setCaption("1");
        Statik1->SpeedButton20->Click();
        QCOMPARE(d->Edit1->text(), QLatin1String(c.x));
        QCOMPARE(d->Edit2->text(), QLatin1String(c.y));
        QCOMPARE(d->Edit6->text(), QLatin1String(c.length));
        QCOMPARE(Graph01->PaintBox1->tag(), 2000);
        QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("0"));
        QVERIFY(d->isVisible());
    }
    QCOMPARE(d->caption(), lookup_text(368) + QLatin1Char(' ') + lookup_text(703) + QStringLiteral(" Trastel"));
    // A length handed over by the change command wins once.
    d->Panel1->setTag(1500);
    Statik1->SpeedButton20->Click();
    QCOMPARE(d->Edit6->text(), QStringLiteral("1500"));
    QCOMPARE(d->Panel1->tag(), 0);
    // No room between the walls: a metre.
    Statik1->konstruk->setCaption("0");
    datenformular->Edit2->setText("0");
    Statik1->SpeedButton20->Click();
    QCOMPARE(d->Edit6->text(), QStringLiteral("1000"));
    d->Hide();
}

void TestWorkbench::frame_part_kinds()
{
    ScriptedDialogHost host;
    TdatenmodulTrastel* d = datenmodulTrastel;
    const std::pair<TSpeedButton*, int> parts[] = {{Statik1->SpeedButton40, 20}, {Statik1->SpeedButton41, 40},
                                                   {Statik1->SpeedButton42, 31}, {Statik1->SpeedButton45, 32},
                                                   {Statik1->SpeedButton44, 30}, {Statik1->SpeedButton43, 1}};
    for (const auto& [button, kind] : parts) {
        d->Edit6->setText("alt");
        d->Panel1->setTag(5);
        button->Click();
        QCOMPARE(d->tag(), kind);
        QCOMPARE(d->Edit6->text(), QString());
        QCOMPARE(d->Panel1->tag(), -1);
        QVERIFY(d->isVisible());
    }
    d->Hide();
}

// The post series decides what the levels may take and which connectors
// the portal window offers.
void TestWorkbench::portal_series_choice()
{
    ScriptedDialogHost host;
    const auto items = [](TRadioGroup* g) { return g->items().list(); };
    // Set before the series is chosen, because the connector lists are filled at that moment and
    // depend on whether the portal hangs from the ceiling or stands on the floor.
    PU_TX_DE_FB->setTag(1);   // from the ceiling
    Statik1->RadioGroup6->setItemIndex(2);   // 100/160
    for (TRadioGroup* level : {Statik1->RadioGroup3, Statik1->RadioGroup4, Statik1->RadioGroup5}) {
        QCOMPARE(items(level), (QStringList{"TP T 100", "TP T 100/160"}));
        QCOMPARE(level->itemIndex(), 0);
    }
    QCOMPARE(items(PU_TX_DE_FB->RadioGroup3), (QStringList{"STA T 100", "STA T 100-E"}));   // level 2
    QCOMPARE(items(PU_TX_DE_FB->RadioGroup4), QStringList{"STA T 100"});                  // level 1
    QVERIFY(PU_TX_DE_FB->isVisible());
    // A level beam of the 100/160 series is joined by the plate connector.
    Statik1->RadioGroup5->setItemIndex(1);
    // The numbering runs against the levels: RadioGroup2 holds the connectors of level 3,
    // RadioGroup3 those of level 2 and RadioGroup4 those of level 1.
    QCOMPARE(items(PU_TX_DE_FB->RadioGroup2), QStringList{"WDP T 100-140"});
    // On the floor the 80 series offers only its straight connector.
    PU_TX_DE_FB->setTag(0);
    Statik1->RadioGroup6->setItemIndex(0);
    QCOMPARE(items(Statik1->RadioGroup3), QStringList{"TP T 80"});
    for (TRadioGroup* g : {PU_TX_DE_FB->RadioGroup2, PU_TX_DE_FB->RadioGroup3, PU_TX_DE_FB->RadioGroup4})
        QCOMPARE(items(g), QStringList{"STA T 80"});
    PU_TX_DE_FB->Hide();
}

// Series 0, the pipe 114.3 x 3.6 with water, restraints and three sliding
// bearings; then the bearings alone are replaced and the pipe stays.
void TestWorkbench::pipe_run_page()
{
    ScriptedDialogHost host;
    Statik1->ComboBox2->setItemIndex(0);
    // Setting the index in code does not raise OnChange in the VCL, so the handler that fills the
    // grid is called by hand.
    Statik1->ComboBox2->OnChange(Statik1->ComboBox2);
    TStringGrid* g = Statik1->StringGrid1;
    QVERIFY(g->rowCount() > 5);
    int pipe = -1;
    // Searched by its diameter text instead of taking a fixed row number, so further rows in the
    // series would not disturb the test.
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->cells(1, r) == QLatin1String("114,3"))
            pipe = r;
    QVERIFY(pipe >= 0);
    QCOMPARE(g->cells(2, pipe), QStringLiteral("3,60"));
    g->setRow(pipe);
    QCOMPARE(Statik1->Panel42->color(), clRed);
    // Entry 2 opens Edit12 for a typed value. Entry 0 writes 1,0 and locks the field; that is the
    // filling with water on which the expected weight rests.
    Statik1->ComboBox3->setItemIndex(2);
    Statik1->ComboBox3->OnChange(Statik1->ComboBox3);
    QVERIFY(Statik1->Edit12->enabled());
    Statik1->ComboBox3->setItemIndex(0);
    Statik1->ComboBox3->OnChange(Statik1->ComboBox3);
    QCOMPARE(Statik1->Edit12->text(), QStringLiteral("1,0"));
    QVERIFY(!Statik1->Edit12->enabled());
    Statik1->CheckBox9->setChecked(false);
    Statik1->CheckBox5->setChecked(true);
    Statik1->CheckBox6->setChecked(true);
    Statik1->CheckBox7->setChecked(false);
    Statik1->CheckBox8->setChecked(true);
    // The first bearing stands at 400 and the others follow 500 apart, so three of them lie at
    // 400, 900 and 1400. After the count is changed to 2 the test reads back 400 and 900.
    Statik1->Edit7->setText("400");
    Statik1->Edit10->setText("3");
    Statik1->Edit11->setText("500");
    Statik1->Edit6->setText("5000");
    append("RR", 700, 2000);   // another kind's row stays
    Statik1->Button5->Click();
    QCOMPARE(Statik1->Panel42->color(), clLime);
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), lookup_text(347));
    // The RR row that was there before, two restraints (FF), three sliding bearings (LL) and the
    // pipe (RLT) make seven rows.
    QCOMPARE(ohne().RecordCount(), 1 + 2 + 3 + 1);
    QStringList kinds;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        kinds << ohne().FieldByName("LK").AsString();
    QCOMPARE(kinds, (QStringList{"RR", "FF", "FF", "LL", "LL", "LL", "RLT"}));
    QVERIFY(ohne().Locate("LK", QStringLiteral("RLT")));
    // A steel pipe of 114.3 x 3.6 weighs about 9.8 kg/m and holds about 9.0 kg/m of water. The
    // 18.8 kg/m together make about 0.185 kN/m, in line with the value expected here.
    QCOMPARE(FormatFloat("0.000000", ohne().FieldByName("Kraft1").AsFloat()), QStringLiteral("0,184697"));
    QCOMPARE(ohne().FieldByName("XL2").AsFloat(), 114.3);
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), g->cells(4, pipe));
    const qint64 pipe_id = ohne().FieldByName("ID").AsInteger();

    // Any change turns the light red; "Lager übernehmen" keeps the pipe.
    Statik1->Edit10->setText("2");
    QCOMPARE(Statik1->Panel42->color(), clRed);
    Statik1->CheckBox5->setChecked(false);
    Statik1->CheckBox6->setChecked(false);
    Statik1->Button4->Click();
    QCOMPARE(Statik1->Button5->tag(), 0);
    QList<double> xs;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("LK").AsString() == QLatin1String("LL"))
            xs << ohne().FieldByName("X1").AsFloat();
    QCOMPARE(xs, (QList<double>{400, 900}));
    // Looked up by its ID, because a pipe that had been deleted and written anew would carry a
    // different one.
    QVERIFY(ohne().Locate("ID", pipe_id));
    QVERIFY(!ohne().Locate("LK", QStringLiteral("FF")));
    QVERIFY(host.messages().empty());
}

// A write before any series was chosen has no pipe to take its size from.
void TestWorkbench::pipe_run_without_series_is_refused()
{
    ScriptedDialogHost host;
    Statik1->ComboBox2->setItemIndex(-1);
    Statik1->StringGrid1->setRowCount(1);
    for (int c = 0; c < 8; ++c)
        Statik1->StringGrid1->setCells(c, 0, QString());
    // A write would replace this bearing, so finding it afterwards shows that the refusal came
    // before anything was deleted.
    append("LL", 300, 2000);
    Statik1->Button3->Click();
    QCOMPARE(host.messages().size(), size_t(1));
    QCOMPARE(ohne().RecordCount(), 1);
    QCOMPARE(Statik1->Button5->tag(), 0);
    // A length or a bearing count the write cannot take is refused in the
    // program's words, naming the field; its previous text comes back and
    // no row goes.
    Statik1->ComboBox2->setItemIndex(1);
    Statik1->ComboBox2->OnChange(Statik1->ComboBox2);
    Statik1->CheckBox8->setChecked(true);
    struct Refused {
        TEdit* edit;
        const char* typed;
        int field_text;
    };
    // The last column is the number of the text that names the field, which the message has to
    // contain. 99999999999 is more than a 32-bit integer can hold.
    const Refused refused[] = {{Statik1->Edit6, "", 221},
                               {Statik1->Edit6, "0", 221},
                               {Statik1->Edit6, "99999999999", 221},
                               {Statik1->Edit10, "99999999999", 162}};
    for (const Refused& r : refused) {
        host.clear();
        const QString before = r.edit->text();
        r.edit->setText(QString::fromLatin1(r.typed));
        Statik1->Button5->Click();
        QCOMPARE(host.messages().size(), size_t(1));
        const QString said = host.messages().front().text;
        QVERIFY2(said.startsWith(lookup_text(r.field_text)) || said.contains(lookup_text(r.field_text)), qPrintable(said));
        // "valid integer" is the wording of the VCL's own conversion error. Finding it would mean
        // that the raw exception text had reached the user.
        QVERIFY2(!said.contains(QLatin1String("valid integer")), qPrintable(said));
        QCOMPARE(r.edit->text(), before);
        QCOMPARE(ohne().RecordCount(), 1);
    }
    Statik1->CheckBox8->setChecked(false);
    Statik1->Edit6->setText("5000");
}

void TestWorkbench::screenshots()
{
    if (qEnvironmentVariableIsEmpty("PONTIX_SCREENSHOTS"))
        QSKIP("PONTIX_SCREENSHOTS not set");
    Statik1->Panel23->setVisible(true);
    Statik1->Panelbrad->setVisible(true);
    Statik1->RG_brand->setVisible(true);
    Statik1->Memo1->lines().Add("Warnung: Beispiel");
    Statik1->resize(208, 800);
    Statik1->show();
    for (int i = 0; i < Statik1->PageControl1->PageCount(); ++i) {
        Statik1->PageControl1->setActivePageIndex(i);
        QVERIFY(!pontix_test::save_screenshot(Statik1, QStringLiteral("workbench_page_%1").arg(i, 2, 10, QLatin1Char('0'))).isEmpty());
    }
}

// The macro comes after the class declaration and does not need the slot bodies, so a test can
// still be defined below it. The moc output for the class is included at the very end.
PONTIX_TEST_MAIN(TestWorkbench)
// The portal's utilisation sketch colours each level's beam by its own
// result cell; a level without one is drawn unchecked, never as a pass.
void TestWorkbench::portal_picture_shows_unknown_levels_unchecked()
{
    konstruktionsauswahl->SP_UP_DE->setDown(true);
    for (int i = 0; i < 6; ++i)
        berechnung_DE->LB_Anker->items().Add(QStringLiteral("anchor"));
    // Both cells are looked up by object name. The sketch finds them the same way, which the end
    // of the test uses to take one out of its reach by renaming it.
    auto* level2 = Statik1->findChild<TPanel*>(QStringLiteral("Panel385"));
    auto* level3 = Statik1->findChild<TPanel*>(QStringLiteral("Panel390"));
    QVERIFY(level2 && level3);
    Statik1->Panel301a->setCaption(QStringLiteral("50"));
    level2->setCaption(QStringLiteral("120"));
    level3->setCaption(QStringLiteral("90"));
    // The fixed size is what makes the pixel positions below valid. grab() paints the box into a
    // pixmap without the window being on the screen; the beams of levels 1, 2 and 3 lie 40 pixels
    // apart, at 122, 82 and 42.
    Statik1->PaintBoxDEFB->resize(180, 160);
    QImage picture = Statik1->PaintBoxDEFB->grab().toImage();
    QCOMPARE(picture.pixelColor(87, 122), QColor(0, 255, 0));   // level 1 at 50 %
    QCOMPARE(picture.pixelColor(87, 82), QColor(255, 0, 0));    // level 2 at 120 %
    QCOMPARE(picture.pixelColor(87, 42), QColor(255, 255, 0));  // level 3 at 90 %
    // Without its cell the level is not shown as a pass.
    level3->setObjectName(QStringLiteral("Panel390_gone"));
    picture = Statik1->PaintBoxDEFB->grab().toImage();
    QVERIFY(picture.pixelColor(87, 42) != QColor(0, 255, 0));
    // init() restores neither this name nor the anchor list, so both are put back here for
    // whatever runs next.
    level3->setObjectName(QStringLiteral("Panel390"));
    berechnung_DE->LB_Anker->items().Clear();
    konstruktionsauswahl->SP_LW->setDown(true);
}

#include "tst_workbench.moc"
