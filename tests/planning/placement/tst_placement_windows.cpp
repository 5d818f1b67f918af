#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "DBTeile.h"
#include "DF_UG_RS.h"
#include "DatenAK.h"
#include "DatenGW.h"
#include "DatenMWS.h"
#include "DatenSS.h"
#include "DatenWBD.h"
#include "DatenWK.h"
#include "Datenmodul_MS.h"
#include "Datenmodul_SK.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "Dialogs.h"
#include "Eing_ms.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Graphics.h"
#include "Image_BT.h"
#include "PlacementRows.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "WallHolders.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "construction_rows.h"
#include "typed_text.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "Ms_tr_251.h"
#include "Ms_tr_26.h"
#include "matrix4Cu.h"

#include <algorithm>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>

class TestPlacementWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void form_family_runs_the_derived_handlers();
    void angle_bracket_conflict_at_the_same_x();
    void angle_bracket_on_a_ceiling();
    void angle_bracket_loads_follow_only_a_written_bracket();
    void angle_bracket_missing_wall_data();
    void angle_bracket_missing_wall();
    void angle_bracket_hover_picture();
    void change_takes_the_marked_row_of_the_kind();
    void change_of_a_deleted_row_is_dropped();
    void threaded_rod_distance_and_preview();
    void threaded_rod_refusal_names_the_kind();
    void threaded_rod_moved_onto_another_is_refused();
    void support_bracket_preview_and_slenderness();
    void support_bracket_strut_follows_only_a_typed_number();
    void universal_joint_preview_and_row();
    void universal_joint_without_section_stores_no_slenderness();
    void strut_dialog_writes_the_joint_panels();
    void support_element_takes_its_rod();
    void typed_lengths_in_whole_millimetres_data();
    void typed_lengths_in_whole_millimetres();
    void support_element_distance_and_length_as_typed();
    void rail_change_keeps_a_ceiling_holder();
    void rail_change_without_marked_rail_keeps_the_holders();
    void support_strut_positions_and_conflict();
    void holder_positions_and_refusals();
    void holder_bad_coordinate_leaves_no_row();
    void holder_direction_shown_after_activation();
    void cantilever_bracket_row();
    void cantilever_bracket_y_on_a_wall_is_shown_not_typed();
    void change_through_the_editor_keeps_the_orientation_data();
    void change_through_the_editor_keeps_the_orientation();
    void mounting_angle_from_the_catalogue_file();
    void mounting_angle_without_catalogue_file();
    void canvas_click_places_each_kind_data();
    void canvas_click_places_each_kind();
    void previews_from_the_editor();
    void grid_heads_show_whole_data();
    void grid_heads_show_whole();
    void screenshots();

private:
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    int rows(const QString& lk);
    bool seek(const QString& lk);
    QString status() { return Graph01->StatusBar1->Panels(0)->text(); }
    void mark(const QList<qint64>& ids);
    // The construction's left wall at x mm: its row, from which the editor
    // finds it when it paints, and what the editor found.
    void left_wall_at(const char* x)
    {
        const double at = QString::fromLatin1(x).toDouble();
        bool moved = false;
        for (ohne().First(); !ohne().Eof() && !moved; ohne().Next())
            if (ohne().FieldByName("LK").AsString() == QLatin1String("WD")) {
                ohne().Edit();
                ohne().FieldByName("X").setAsFloat(at);
                ohne().FieldByName("X1").setAsFloat(at);
                ohne().Post();
                moved = true;
            }
        if (!moved)
            pontix_test::append_element(&ohne(), "WD", "Wand links", at, {{"Kurzzeichen", "WaL"}, {"W06", 0}});
        datenformular->CheckBox2->setChecked(true);
        datenformular->Edit1->setText(QString::fromLatin1(x));
    }
    QTemporaryDir dir_;
};

void TestPlacementWindows::initTestCase()
{
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    WERBUNG->Edit1->setText(pontix_test::install_dir());
    ZelPlan->Timer2->setTag(1);
}

void TestPlacementWindows::cleanupTestCase()
{
    destroy_all_forms();
}

void TestPlacementWindows::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);  // German texts
    Statik1->Panel12->setCaption("200");
    Statik1->Panel15->setCaption("80");
    Statik1->Edit1->setText("100");
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    Statik1->konstruk->setCaption("0");
    ZelPlan->feuer->setTag(0);
    ZelPlan->SpeedButton28->setDown(false);
    ZelPlan->Panel31->setCaption("");
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("1000");
    datenformular->Edit2->setText("3000");
    datenformular->Edit3->setText("3000");
    datenformular->Edit4->setText("0");
    for (TPanel* p : {datenformular->sockel1, datenformular->sockel2, datenformular->sockel3})
        p->setCaption("0");
    DBTeile->Panel2->setCaption("0");
    Graph01->StatusBar1->Panels(0)->setText("");
    Graph01->Edit1->setText("0");
    Graph01->Edit7->setText("0");
    if (matrix4C) {
        matrix4C->LW_PontixC->setDown(false);
        matrix4C->LRW_PontixC->setDown(false);
    }
    for (int r = 1; r < DBTeile->StringGrid1->rowCount(); ++r)
        DBTeile->StringGrid1->setCells(0, r, "");
    Datenmodul_WK->BitBtn1->setTag(0);
    Datenmodul_WK->BitBtn2->setTag(0);
    Datenmodul_WK->Lage->setTag(-1);
    Datenmodul_WK->LageClick(nullptr);
}

int TestPlacementWindows::rows(const QString& lk)
{
    int n = 0;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        n += ohne().FieldByName("LK").AsString() == lk;
    return n;
}

bool TestPlacementWindows::seek(const QString& lk)
{
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("LK").AsString() == lk)
            return true;
    return false;
}

// Marks the element list rows of these IDs (grid row n is record n).
void TestPlacementWindows::mark(const QList<qint64>& ids)
{
    DBTeile->FormActivate(nullptr);
    for (int r = 1; r <= ohne().RecordCount(); ++r) {
        ohne().setRecNo(r);
        if (ids.contains(ohne().FieldByName("ID").AsInteger()))
            DBTeile->StringGrid1->setCells(0, r, "*");
    }
}

void TestPlacementWindows::form_family_runs_the_derived_handlers()
{
    // The support bracket cycles eight orientations, the joint stays at 0
    // on a ceiling; both through the base pointer.
    TDatenmodul_WK* sk = Datenmodul_SK;
    sk->Lage->setTag(6);
    sk->Lage->Click();
    QCOMPARE(sk->Lage->tag(), 7);
    sk->Lage->Click();
    QCOMPARE(sk->Lage->tag(), 0);
    Statik1->konstruk->setCaption("1");
    TDatenmodul_WK* ug = Datenmodul_UG;
    ug->Lage->setTag(3);
    ug->Lage->Click();
    QCOMPARE(ug->Lage->tag(), 0);
    // The glyph button beside it keeps the support bracket's cycle.
    ug->SpeedButton1->Click();
    QCOMPARE(ug->Lage->tag(), 1);
    // The angle bracket: 0..3 on ceilings.
    Datenmodul_WK->Lage->setTag(3);
    Datenmodul_WK->Lage->Click();
    QCOMPARE(Datenmodul_WK->Lage->tag(), 0);
    // Esc in an edit closes the form and disarms placement.
    Graph01->PaintBox1->setTag(300);
    Datenmodul_WK->Show();
    int key = 27;
    Datenmodul_WK->Edit1->OnKeyUp(Datenmodul_WK->Edit1, key, {});
    QVERIFY(!Datenmodul_WK->isVisible());
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    // First activation beside the editor; a moved form stays where it was put.
    Datenmodul_WK->setTag(0);
    Datenmodul_WK->FormActivate(nullptr);
    QCOMPARE(Datenmodul_WK->top(), 125);
    Datenmodul_WK->setTop(300);
    Datenmodul_WK->FormActivate(nullptr);
    QCOMPARE(Datenmodul_WK->top(), 300);
}

void TestPlacementWindows::angle_bracket_conflict_at_the_same_x()
{
    ScriptedDialogHost host;
    TADOQuery* q = DataModule1->ADOQuery_SK_WK;
    q->Open();
    QVERIFY(q->Locate("WK", "WK 200/200"));
    auto* f = Datenmodul_WK.get();
    Graph01->PaintBox1->setTag(300);
    left_wall_at("1000");
    f->Edit1->setText("1000");
    f->Edit2->setText("2000");
    f->BitBtn1Click(nullptr);
    QVERIFY(host.messages().empty());
    QCOMPARE(rows("WK"), 1);
    QVERIFY(seek("WK"));
    QCOMPARE(ohne().FieldByName("X").AsFloat(), 1000.0);
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 1050.0);
    QCOMPARE(ohne().FieldByName("XL2").AsFloat(), 1150.0);
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 7.0);
    QCOMPARE(ohne().FieldByName("W19").AsFloat(), 1.22);
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Winkelkonsole"));
    QCOMPARE(status(), QStringLiteral("Verändert"));

    // The same x is refused, and a refusal leaves the status alone.
    Graph01->StatusBar1->Panels(0)->setText("");
    f->BitBtn1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
    QCOMPARE(host.messages()[0].caption, QStringLiteral("Aktion abgebrochen"));
    QCOMPARE(rows("WK"), 1);
    QCOMPARE(status(), QString());
    // One millimetre away (the wall there too) it is accepted.
    left_wall_at("1001");
    f->Edit1->setText("1001");
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("WK"), 2);
    QCOMPARE(int(host.messages().size()), 1);
    // A holder of the rail blocks the same x too.
    pontix_test::append_element(&ohne(), rail_holder_kind, "WBD 41/41", 1500);
    left_wall_at("1500");
    f->Edit1->setText("1500");
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("WK"), 2);
    QCOMPARE(int(host.messages().size()), 2);
    QCOMPARE(host.messages()[1].text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
}

void TestPlacementWindows::angle_bracket_on_a_ceiling()
{
    ScriptedDialogHost host;
    // The painting takes the construction kind from the building row.
    pontix_test::append_kind_row(&ohne(), pontix_test::kind_ceiling, 3000);
    Statik1->konstruk->setCaption("1");
    DBTeile->Panel2->setCaption("40");
    TADOQuery* q = DataModule1->ADOQuery_SK_WK;
    q->Open();
    QVERIFY(q->Locate("WK", "WK 200/200"));
    auto* f = Datenmodul_WK.get();
    f->Lage->setTag(0);
    f->Edit1->setText("1000");
    f->Edit2->setText("150");
    f->BitBtn1Click(nullptr);
    QCOMPARE(f->Edit2->text(), QStringLiteral("200"));
    QVERIFY(seek("WK"));
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 3);
    QCOMPARE(ohne().FieldByName("X").AsFloat(), 2800.0);
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 200.0);
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 1040.0);
    f->Edit2->setText("2900");
    f->BitBtn1Click(nullptr);
    QCOMPARE(f->Edit2->text(), QStringLiteral("2800"));
    // Same y, other orientation: accepted; same orientation: refused.
    f->Edit2->setText("200");
    f->Lage->setTag(1);
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("WK"), 3);
    QVERIFY(host.messages().empty());
    f->Lage->setTag(0);
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("WK"), 3);
    QCOMPARE(int(host.messages().size()), 1);
}

void TestPlacementWindows::angle_bracket_loads_follow_only_a_written_bracket()
{
    ScriptedDialogHost host;
    pontix_test::append_kind_row(&ohne(), pontix_test::kind_ceiling, 3000);
    Statik1->konstruk->setCaption("1");
    TADOQuery* q = DataModule1->ADOQuery_SK_WK;
    q->Open();
    QVERIFY(q->Locate("WK", "WK 200/200"));
    const qint64 force = pontix_test::append_element(&ohne(), "KF", "F", 500, {{"Y1", 1000.0}, {"W15", 7.0}});
    pontix_test::append_element(&ohne(), "WK", "WK 200/200", 1000, {{"Y", 1000.0}, {"Richtung", 3.0}});
    auto* f = Datenmodul_WK.get();
    f->Lage->setTag(0);  // stored 3: refused by the bracket already there
    f->Edit2->setText("1000");
    f->BitBtn1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 1);
    for (ohne().First(); ohne().FieldByName("ID").AsInteger() != force; ohne().Next()) {
    }
    QCOMPARE(ohne().FieldByName("W15").AsFloat(), 7.0);
    f->Lage->setTag(1);  // stored 1: written, the force gets the bracket's size
    f->BitBtn1Click(nullptr);
    for (ohne().First(); ohne().FieldByName("ID").AsInteger() != force; ohne().Next()) {
    }
    QCOMPARE(ohne().FieldByName("W15").AsFloat(), 200.0);
    QCOMPARE(ohne().FieldByName("W16").AsFloat(), 1.0);
}

void TestPlacementWindows::angle_bracket_missing_wall_data()
{
    QTest::addColumn<bool>("customerKind");   // the customer edition's left-right wall kind
    QTest::addColumn<bool>("leftWall");
    QTest::addColumn<QString>("rightWallX");  // "0": no right wall
    QTest::addColumn<int>("lage");            // 0, 2, 4 at a left wall; 1, 3, 5 at a right wall
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("refusal");     // empty: the bracket is written
    const QString left = QStringLiteral("Keine linke Wand vorhanden");
    const QString right = QStringLiteral("Keine rechte Wand vorhanden");
    QTest::newRow("left wall's bracket at the left wall") << false << true << "2400" << 0 << "0" << "";
    QTest::newRow("left wall's bracket at the right wall") << false << true << "2400" << 0 << "2400" << left;
    QTest::newRow("left wall's, leg below, in the span") << false << true << "2400" << 2 << "1200" << left;
    QTest::newRow("left wall's pair at the right wall") << false << true << "2400" << 4 << "2400" << left;
    QTest::newRow("left wall's bracket without a left wall") << false << false << "2400" << 0 << "0" << left;
    QTest::newRow("right wall's bracket at the right wall") << false << true << "2400" << 1 << "2400" << "";
    QTest::newRow("right wall's pair at the right wall") << false << true << "2400" << 5 << "2400" << "";
    QTest::newRow("right wall's bracket at the left wall") << false << true << "2400" << 1 << "0" << right;
    QTest::newRow("right wall's, leg below, in the span") << false << true << "2400" << 3 << "1200" << right;
    QTest::newRow("right wall's bracket without a right wall") << false << true << "0" << 1 << "0" << right;
    QTest::newRow("customer kind: right wall's bracket at the left wall") << true << true << "3000" << 1 << "0" << right;
    QTest::newRow("customer kind: left wall's bracket at the left wall") << true << true << "3000" << 0 << "0" << "";
}

/// A bracket for the left wall placed at the right wall of a construction
/// between two walls was accepted and drawn into the right wall, its
/// bearings past the rail's end: only the customer edition's kinds checked
/// the walls.
void TestPlacementWindows::angle_bracket_missing_wall()
{
    QFETCH(bool, customerKind);
    QFETCH(bool, leftWall);
    QFETCH(QString, rightWallX);
    QFETCH(int, lage);
    QFETCH(QString, x);
    QFETCH(QString, refusal);
    ScriptedDialogHost host;
    QVERIFY(matrix4C);
    matrix4C->LRW_PontixC->setDown(customerKind);
    datenformular->Edit1->setText("0");
    datenformular->CheckBox2->setChecked(leftWall);
    datenformular->Edit2->setText(rightWallX);
    DataModule1->ADOQuery_SK_WK->Open();
    auto* f = Datenmodul_WK.get();
    f->Lage->setTag(lage);
    f->Edit1->setText(x);
    f->BitBtn1Click(nullptr);
    if (refusal.isEmpty()) {
        QCOMPARE(rows("WK"), 1);
        QVERIFY(host.messages().empty());
    } else {
        QCOMPARE(rows("WK"), 0);
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages().back().text, refusal);
        QCOMPARE(host.messages().back().caption, QStringLiteral("Aktion abgebrochen"));
    }
}

// The editor's preview paint draws the bracket's hover picture once; moving
// over the form asks for a new one.
void TestPlacementWindows::angle_bracket_hover_picture()
{
    TADOQuery* q = DataModule1->ADOQuery_SK_WK;
    q->Open();
    QVERIFY(q->Locate("WK", "WK 200/200"));
    const BracketSize* size = bracket_size_of("WK 200/200");
    QVERIFY(size);
    Datenmodul_WK->Lage->setTag(0);
    Graph01->PaintBox1->setTag(300);
    ZelPlan->Panel22->setCaption("0");
    Image_BT->setWidth(5);
    Graph01->PaintBox3Paint(nullptr);
    QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("1"));
    QCOMPARE(Image_BT->width(), int(size->width) + 11);
    QCOMPARE(Image_BT->height(), int(size->height) + 11);
    const QImage picture = Image_BT->Image1->Picture()->Bitmap()->toImage();
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ink += picture.pixelColor(x, y).lightness() < 160;
    QVERIFY(ink > 10);
    // Current: a new paint leaves the picture alone.
    Image_BT->setWidth(5);
    Graph01->PaintBox3Paint(nullptr);
    QCOMPARE(Image_BT->width(), 5);
    // The pointer over the form's grid hides it and asks for a new one.
    Datenmodul_WK->DBGrid1MouseMove(nullptr, TShiftState(), 0, 0);
    QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("0"));
    QVERIFY(!Image_BT->isVisible());
    Graph01->PaintBox1->setTag(-1);
}

void TestPlacementWindows::change_takes_the_marked_row_of_the_kind()
{
    ScriptedDialogHost host;
    TADOQuery* q = DataModule1->ADOQuery_SK_WK;
    q->Open();
    left_wall_at("1000");
    const qint64 a = pontix_test::append_element(&ohne(), "KF", "F", 100);
    const qint64 b = pontix_test::append_element(&ohne(), "WK", "WK 100/100", 1000);
    const qint64 c = pontix_test::append_element(&ohne(), "GW", "GW M10", 2000);
    mark({a, b, c});
    QVERIFY(q->Locate("WK", "WK 550/350"));
    auto* f = Datenmodul_WK.get();
    f->Lage->setTag(0);
    f->Edit1->setText("1000");  // its own place: the row under change does not block
    f->BitBtn2Click(nullptr);
    QVERIFY(host.messages().empty());
    QCOMPARE(rows("WK"), 1);
    for (ohne().First(); !ohne().Eof(); ohne().Next()) {
        const qint64 id = ohne().FieldByName("ID").AsInteger();
        const QString bauteil = ohne().FieldByName("Bauteil").AsString();
        if (id == b)
            QCOMPARE(bauteil, QStringLiteral("WK 550/350"));
        else if (id == c)
            QCOMPARE(bauteil, QStringLiteral("GW M10"));
        else if (id == a)
            QCOMPARE(bauteil, QStringLiteral("F"));
    }
    QCOMPARE(f->BitBtn1->tag(), 0);
    QCOMPARE(f->BitBtn2->tag(), 0);
}

void TestPlacementWindows::change_of_a_deleted_row_is_dropped()
{
    ScriptedDialogHost host;
    DataModule1->ADOQuery_SK_ST->Open();
    const qint64 id = pontix_test::append_element(&ohne(), "ST", "ST 41-300", 0, {{"Y1", 1700.0}});
    pontix_test::append_element(&ohne(), "KF", "F", 0);
    Datenmodul_ST->setTag(int(id));
    // The marked row goes before the change is taken over.
    for (ohne().First(); ohne().FieldByName("ID").AsInteger() != id; ohne().Next()) {
    }
    ohne().Delete();
    Datenmodul_ST->BitBtn1Click(nullptr);
    QCOMPARE(ohne().RecordCount(), 1);
    QVERIFY(seek("KF"));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("F"));
    QCOMPARE(Datenmodul_ST->tag(), -1);
}

void TestPlacementWindows::threaded_rod_distance_and_preview()
{
    auto* f = Datenmodul_GW.get();
    DataModule1->ADOQuery_SK_GW->setSQL("select * from GW05_10 where Auswahl='GWS' or Auswahl='GWR'");
    DataModule1->ADOQuery_SK_GW->Open();
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 0);
    QCOMPARE(f->Edit6->text(), QStringLiteral("1000"));
    // With a rail profile the rod only hangs.
    DBTeile->Panel2->setCaption("40");
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 0);
    DBTeile->Panel2->setCaption("0");
    // A ceiling plinth of 200 under the pointer shortens the drawn rod.
    datenformular->sockel1->setCaption("D");
    datenformular->Edit5->setText("400");
    datenformular->Edit7->setText("600");
    datenformular->Edit8->setText("200");
    datenformular->Edit15->setText("2800");
    f->Edit1->setTag(1);
    f->Edit1->setText("500");
    f->Panel4Click(nullptr);
    QCOMPARE(f->Edit8->text(), QStringLiteral("800"));
    QCOMPARE(Graph01->PaintBox3->height(), 1000);
    f->Edit1->setText("1200");
    f->Panel4Click(nullptr);
    QCOMPARE(f->Edit8->text(), QStringLiteral("1000"));
    // Placed: Y 160, the length at least 5.
    ScriptedDialogHost host;
    f->BitBtn1Click(nullptr);
    QVERIFY(seek("GW"));
    QCOMPARE(ohne().FieldByName("X").AsFloat(), 1200.0);
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 160.0);
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 1000.0);
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Gewindestab"));
}

void TestPlacementWindows::threaded_rod_refusal_names_the_kind()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_GW.get();
    DataModule1->ADOQuery_SK_GW->Open();
    pontix_test::append_element(&ohne(), "GW", "GW M10", 700, {{"Richtung", 0.0}});
    pontix_test::append_element(&ohne(), "WK", "WK 100/100", 0);
    f->setTag(-1);
    f->Lage->setTag(0);
    f->Edit1->setText("700");
    f->BitBtn1Click(nullptr);
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
    // A horizontal rod where a bracket stands at x 0.
    datenformular->lage0->setText("0");
    f->Lage->setTag(0);
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 1);
    f->BitBtn1Click(nullptr);
    QCOMPARE(host.messages().back().text, QStringLiteral("Winkelkonsole auf Koordinate bereits vorhanden"));
    QCOMPARE(rows("GW"), 1);
}

/// A rod moved onto the place of another was taken: the calculation folded
/// the two into one support and the anchor overview lost one of them.
void TestPlacementWindows::threaded_rod_moved_onto_another_is_refused()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_GW.get();
    DataModule1->ADOQuery_SK_GW->Open();
    pontix_test::append_element(&ohne(), "GW", "GW M10", 700, {{"Richtung", 0.0}});
    const qint64 moved = pontix_test::append_element(&ohne(), "GW", "GW M10", 900, {{"Richtung", 0.0}});
    auto places = [this] {
        QList<double> xs;
        for (ohne().First(); !ohne().Eof(); ohne().Next())
            if (ohne().FieldByName("LK").AsString() == QLatin1String("GW"))
                xs << ohne().FieldByName("X").AsFloat();
        std::sort(xs.begin(), xs.end());
        return xs;
    };
    f->Lage->setTag(0);
    f->setTag(int(moved));
    f->Edit1->setText("700");
    f->BitBtn1Click(nullptr);
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
    QCOMPARE(places(), (QList<double>{700, 900}));
    // Its own place does not stand in its way, nor does a free one.
    for (const char* x : {"900", "1100"}) {
        f->Lage->setTag(0);
        f->setTag(int(moved));
        f->Edit1->setText(QLatin1String(x));
        f->BitBtn1Click(nullptr);
        QCOMPARE(int(host.messages().size()), 1);
    }
    QCOMPARE(places(), (QList<double>{700, 1100}));
}

void TestPlacementWindows::support_bracket_preview_and_slenderness()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_SK.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_SK;
    q->Open();
    QVERIFY(q->Locate("Konsole", "SK 18"));
    f->Lage->setTag(0);  // 20: down to the left side
    f->Edit1->setTag(1);
    f->Edit1->setText("800");
    f->Panel4Click(nullptr);
    QCOMPARE(f->Edit7->text(), QStringLiteral("1131"));
    // An emptied strut length: no error box, no slenderness.
    f->Edit7->setText("");
    f->Timer1->fire();
    QVERIFY(host.messages().empty());
    QCOMPARE(f->Panel6->caption(), QStringLiteral("0"));
    f->Edit7->setText("1131");
    f->Timer1->fire();
    // SK 18: i = √(0.363 / 1.31) = 0.5264 cm, λ = 113.1 / 0.5264 = 215.
    QCOMPARE(f->Panel6->caption(), QStringLiteral("215"));
    QCOMPARE(f->Panel6->color(), clRed);
    QCOMPARE(f->Panel9->caption(), QStringLiteral("Lambda für Druckbeanspruchung zu groß"));
    f->BitBtn1Click(nullptr);
    QVERIFY(seek("SK"));
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 20);
    QCOMPARE(ohne().FieldByName("XL2").AsFloat(), 1131.0);
    QCOMPARE(ohne().FieldByName("W13").AsFloat(), 215.0);
    // A second one of the same orientation at the same x is refused; an
    // empty strut length is refused with its own message.
    f->BitBtn1Click(nullptr);
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
    f->Edit7->setText("0");
    f->BitBtn1Click(nullptr);
    QCOMPARE(host.messages().back().caption, QStringLiteral("Bauteil nicht vorhanden"));
    QCOMPARE(rows("SK"), 1);
}

/// The strut length is the preview's, shown and not typed; an x that is no
/// number or lies outside the drawing gives no preview (typed as
/// "99999999999" it made the strut -2147483648 mm).
void TestPlacementWindows::support_bracket_strut_follows_only_a_typed_number()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_SK.get();
    QVERIFY(f->Edit7->readOnly());
    f->Lage->setTag(0);
    f->Edit1->setTag(1);
    f->Edit1->setText("800");
    f->Panel4Click(nullptr);
    QCOMPARE(f->Edit7->text(), QStringLiteral("1131"));
    for (const char* typed : {"99999999999", "1,2,3", "-1", ""}) {
        f->Edit1->setText(QLatin1String(typed));
        f->Panel4Click(nullptr);
        QCOMPARE(f->Edit7->text(), QStringLiteral("1131"));
        QCOMPARE(f->Edit1->text(), QLatin1String(typed));
    }
    f->Edit1->setText("800");
}

void TestPlacementWindows::universal_joint_preview_and_row()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_UG.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_SU;
    q->Open();
    QVERIFY(q->Locate("UG", "UG M10"));
    f->Lage->setTag(0);
    f->Edit1->setTag(1);
    f->Edit1->setText("800");
    Graph01->Edit1->setText("0,8");
    f->TrackBar1->setPosition(45);
    f->Panel4Click(nullptr);
    QCOMPARE(f->Edit4->text(), QStringLiteral("800"));
    QCOMPARE(f->Edit7->text(), QStringLiteral("1131"));
    QCOMPARE(Graph01->PaintBox3->width(), 820);
    QCOMPARE(Graph01->PaintBox3->height(), 820);
    f->RadioButton1->setChecked(true);
    f->Timer1->fire();
    QCOMPARE(f->PanelA->caption(), QStringLiteral("0,58"));
    f->setTag(-1);
    f->BitBtn1Click(nullptr);
    QVERIFY(host.messages().empty());
    QVERIFY(seek("UG"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 1131.0);
    QCOMPARE(ohne().FieldByName("W03").AsFloat(), 800.0);
    QCOMPARE(ohne().FieldByName("W08").AsInteger(), 0);
    QCOMPARE(ohne().FieldByName("W11").AsInteger(), 45);
    // 9 mm beside it refused, 10 mm accepted.
    f->Edit1->setText("809");
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("UG"), 1);
    f->Edit1->setText("810");
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("UG"), 2);
    // Orientation 6 under the ceiling: d 960, L 1358.
    DBTeile->Panel2->setCaption("40");
    datenformular->lage0->setText("2000");
    datenformular->Edit3->setText("3000");
    f->Lage->setTag(6);
    f->Panel4Click(nullptr);
    QCOMPARE(f->Edit4->text(), QStringLiteral("960"));
    QCOMPARE(f->Edit7->text(), QStringLiteral("1358"));
}

void TestPlacementWindows::universal_joint_without_section_stores_no_slenderness()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_UG.get();
    DataModule1->ADOQuery_SK_SU->Open();
    // An emptied length: the timer shows no error box every second.
    f->Edit7->setText("");
    f->Timer1->fire();
    QVERIFY(host.messages().empty());
    // A joint whose section is not known (A and I 0): no slenderness stored.
    f->PanelA->setCaption("0");
    f->PanelT->setCaption("0");
    f->Edit7->setText("1000");
    f->Lage->setTag(0);
    f->Edit1->setText("1500");
    f->setTag(-1);
    f->BitBtn1Click(nullptr);
    QVERIFY(seek("UG"));
    QCOMPARE(ohne().FieldByName("W13").AsFloat(), 0.0);
}

void TestPlacementWindows::strut_dialog_writes_the_joint_panels()
{
    ScriptedDialogHost host;
    Statik1->Edit22->setText("2400");
    Statik1->Edit24->setText("2000");
    auto* d = DF_UG_RS.get();
    DataModule1->ADOQuery_SK_SU->Open();
    QVERIFY(DataModule1->ADOQuery_SK_SU->Locate("UG", "UG M10"));
    d->FormActivate(nullptr);
    QCOMPARE(d->Edit2->text(), QStringLiteral("400"));
    QCOMPARE(d->Edit7->text(), QStringLiteral("566"));
    QCOMPARE(d->Panel6->caption(), QStringLiteral("192"));
    d->RadioGroup1->setItemIndex(0);
    QCOMPARE(d->Panel6->caption(), QStringLiteral("241"));
    QCOMPARE(d->Panel6->color(), clRed);
    d->RadioGroup1->setItemIndex(2);
    QCOMPARE(d->Panel6->caption(), QStringLiteral("153"));
    d->TrackBar1->setPosition(30);
    QCOMPARE(d->Edit7->text(), QStringLiteral("800"));
    d->TrackBar1->setPosition(60);
    QCOMPARE(d->Edit7->text(), QStringLiteral("462"));
    d->BitBtn1Click(nullptr);
    for (const char* name : {"Panel453", "Panel458"}) {
        auto* p = Statik1->findChild<TPanel*>(name);
        QVERIFY(p);
        QCOMPARE(p->caption(), QStringLiteral("UG M10"));
        QCOMPARE(p->tag(), 214);
    }
    QCOMPARE(Statik1->findChild<TPanel*>("Panel455")->caption(), QStringLiteral("M16"));
    QCOMPARE(Statik1->findChild<TPanel*>("Panel456")->tag(), 1570);
    QCOMPARE(Statik1->findChild<TPanel*>("Panel454")->caption(), QStringLiteral("60°"));

    // Chosen from the workbench's right-hand button: the dialog proposes the
    // clamp's right end and its choice goes to the left column as well.
    Statik1->Edit25->setText("1000");
    Statik1->Panel443->setCaption("120 mm");
    for (TPanel* p : {Statik1->Panel453, Statik1->Panel458})
        p->setCaption("before");
    QString proposed;
    host.onShowModal([&](QWidget* w) {
        if (w != d)
            return int(mrCancel);
        proposed = d->Edit1->text();
        DataModule1->ADOQuery_SK_SU->Locate("UG", "UG M10");
        d->RadioGroup1->setItemIndex(1);
        d->TrackBar1->setPosition(45);
        d->BitBtn1Click(nullptr);
        return int(mrOk);
    });
    Statik1->Button10Click(nullptr);
    QCOMPARE(proposed, QStringLiteral("1060"));
    QCOMPARE(d->tag(), 1);
    QCOMPARE(Statik1->Panel453->caption(), QStringLiteral("UG M10"));
    QCOMPARE(Statik1->Panel458->caption(), QStringLiteral("UG M10"));
    QCOMPARE(Statik1->Panel455->caption(), QStringLiteral("M12"));
    QCOMPARE(Statik1->Panel455->tag(), 840);
    QCOMPARE(Statik1->Panel457->caption(), QStringLiteral("45°"));
}

void TestPlacementWindows::support_element_takes_its_rod()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_SMD.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_SMD;
    q->setSQL("select * from SMD05_10");
    q->Open();
    QVERIFY(q->Locate("SMD", "SMD M12"));
    f->Lage->setTag(0);
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 2);
    QCOMPARE(f->Edit6->text(), QStringLiteral("2000"));
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 3);
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 0);
    QCOMPARE(f->Edit6->text(), QStringLiteral("1000"));
    f->Edit1->setText("500");
    f->Edit8->setText("1000");
    f->BitBtn1Click(nullptr);
    QVERIFY(host.messages().empty());
    QVERIFY(seek("SMD"));
    TADOQuery* rod = DataModule1->ADOQuery_SK_GW;
    rod->setSQL("select * from GW05_10 where Gewindestab = 'GW M12'");
    rod->Open();
    const double wy = rod->FieldByName("Wy").AsFloat();
    rod->Close();
    QVERIFY(seek("SMD"));
    QCOMPARE(ohne().FieldByName("W01").AsFloat(), wy);
    QVERIFY(wy > 0);
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 500.0);
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2000.0);
    f->BitBtn1Click(nullptr);
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
}

using pontix_test::type_over;

// The profile dialogs and the rail length dialog take a whole number of
// millimetres: "2000,5" is rounded to 2001 and shown (a digits-only field
// dropped the comma and placed 20005), a text that is no number or a
// length of 0 is refused naming what was typed, the proposed length comes
// back and the refused "OK" places nothing.
void TestPlacementWindows::typed_lengths_in_whole_millimetres_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // "" the proposed length back
    QTest::addColumn<double>("used");     // mm; -1 the refusal
    for (const char* w : {"traeger10251", "traeger1026", "EingMS"}) {
        QTest::addRow("%s 2000,5", w) << w << "2000,5" << "2001" << 2001.0;
        QTest::addRow("%s 1999,4", w) << w << "1999,4" << "1999" << 1999.0;
        QTest::addRow("%s 1.200", w) << w << "1.200" << "1200" << 1200.0;
        QTest::addRow("%s 1,2,3", w) << w << "1,2,3" << "" << -1.0;
        QTest::addRow("%s 12a", w) << w << "12a" << "" << -1.0;
        QTest::addRow("%s 0", w) << w << "0" << "" << -1.0;
    }
}

void TestPlacementWindows::typed_lengths_in_whole_millimetres()
{
    QFETCH(QString, window);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, used);
    ScriptedDialogHost host;
    datenformular->Edit1->setText("0");
    datenformular->Edit2->setText("3000");
    const QString field = lookup_text(453, 0);
    QString proposed, after;
    double taken = -1;
    if (window == QLatin1String("EingMS")) {
        EingMS->Label1->setCaption(field);
        host.onShowModal([&](QWidget*) {
            proposed = EingMS->Edit1->text();
            type_over(EingMS->Edit1, typed);
            EingMS->Button1->Click();
            after = EingMS->Edit1->text();
            return 1;
        });
        // Closed after a refusal, the dialog gives the length it showed.
        QVERIFY(EingMS->ask(QStringLiteral("3000")));
        taken = EingMS->length();
    } else {
        Ttraeger10251* d = window == QLatin1String("traeger1026") ? traeger1026.get() : traeger10251.get();
        host.onShowModal([&](QWidget*) {
            proposed = d->Edit1->text();
            type_over(d->Edit1, typed);
            d->BitBtn2->Click();
            after = d->Edit1->text();
            return 1;
        });
        Ttraeger10251::place_profile(d == traeger1026.get() ? 534 : 531);
        if (seek("1025"))
            taken = ohne().FieldByName("XL1").AsFloat() * 1000;
        QVERIFY(rows("1025") <= 1);
    }
    QCOMPARE(proposed, QStringLiteral("3000"));
    QCOMPARE(after, shown.isEmpty() ? proposed : shown);
    if (used >= 0) {
        QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages().back().text));
        QCOMPARE(taken, used);
    } else {
        QCOMPARE(host.messages().size(), size_t(1));
        const QString said = host.messages().back().text;
        QVERIFY2(said.contains(typed) && said.contains(field), qPrintable(said));
        // The profile dialog stays open on a refusal: nothing is placed.
        // The length dialog has no cancel: it gives the proposed length.
        QCOMPARE(taken, window == QLatin1String("EingMS") ? 3000.0 : -1.0);
    }
}

// The support element's distance is a whole number of millimetres, rounded
// and shown when it is taken over; its length is used as typed. A text
// that is no number places nothing and puts the previous value back.
void TestPlacementWindows::support_element_distance_and_length_as_typed()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_SMD.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_SMD;
    q->setSQL("select * from SMD05_10");
    q->Open();
    QVERIFY(q->Locate("SMD", "SMD M12"));
    // From the ceiling: the distance is typed, the length follows it.
    f->Lage->setTag(0);
    for (int i = 0; i < 3; ++i)
        f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 0);
    QVERIFY(f->Edit6->isEnabled());
    f->Edit1->setText("500");
    f->Edit8->setText("1000");
    type_over(f->Edit6, "2000,5");
    f->BitBtn1Click(nullptr);
    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages().back().text));
    QCOMPARE(f->Edit6->text(), QStringLiteral("2001"));
    QCOMPARE(rows("SMD"), 1);

    f->Edit1->setText("900");
    type_over(f->Edit6, "1,2,3");
    f->BitBtn1Click(nullptr);
    QCOMPARE(host.messages().size(), size_t(1));
    QVERIFY2(host.messages().back().text.contains("1,2,3"), qPrintable(host.messages().back().text));
    QCOMPARE(f->Edit6->text(), QStringLiteral("2001"));
    QCOMPARE(rows("SMD"), 1);

    // From the left wall: the length is typed.
    f->LageClick(nullptr);
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 3);
    QVERIFY(f->Edit8->isEnabled());
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    type_over(f->Edit8, "2000,5");
    f->BitBtn1Click(nullptr);
    QCOMPARE(host.messages().size(), size_t(1));
    QVERIFY(seek("SMD"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 2000.5);
}

void TestPlacementWindows::rail_change_keeps_a_ceiling_holder()
{
    ScriptedDialogHost host;
    pontix_test::append_kind_row(&ohne(), pontix_test::kind_ceiling, 3000);
    Statik1->konstruk->setCaption("1");
    // A holder placed on a ceiling construction for the rail.
    TADOQuery* h = DataModule1->ADOQuery_SK_WBD;
    h->setSQL("select * from WBD05_20 where Auswahl = 'WBS'");
    h->Open();
    TADOQuery* rails = DataModule1->ADOQuery_SK_MS05;
    rails->Open();
    // A rail of the catalogue and the first holder that lists it.
    QString rail;
    for (rails->First(); !rails->Eof() && rail.isEmpty(); rails->Next()) {
        const QString r = rails->FieldByName("Montageschiene").AsString();
        for (h->First(); !h->Eof() && rail.isEmpty(); h->Next())
            for (const char* c : {"MS1", "MS2", "MS3", "MS4", "MS5"})
                if (h->FieldByName(c).AsString() == r)
                    rail = r;
    }
    QVERIFY2(!rail.isEmpty(), "a catalogue rail that a holder carries");
    for (h->First(); !h->Eof(); h->Next()) {
        bool lists = false;
        for (const char* c : {"MS1", "MS2", "MS3", "MS4", "MS5"})
            lists = lists || h->FieldByName(c).AsString() == rail;
        if (lists)
            break;
    }
    Statik1->Edit3->setText("3000");
    auto* w = Datenmodul_WBD.get();
    w->Lage->setTag(-1);
    w->LageClick(nullptr);
    QCOMPARE(w->Lage->tag(), 1);  // at the ceiling
    w->NQVLage->setTag(0);
    w->BitBtn1Click(nullptr);
    QVERIFY(seek(rail_holder_kind));
    QMap<QString, double> before;
    for (const char* c : {"Kraft1", "Kraft2", "W03", "W10", "XL1", "XL2"})
        before[c] = ohne().FieldByName(c).AsFloat();
    // The rail, changed to the same rail.
    const qint64 id = pontix_test::append_element(&ohne(), "NC", rail, 0, {{"XL1", 2.0}});
    mark({id});
    QVERIFY(rails->Locate("Montageschiene", rail));
    const double G = rails->FieldByName("G").AsFloat();
    auto* ms = Datenmodul_MS.get();
    ms->Edit6->setText("2500");
    ms->Edit2->setText("2000");  // the member height, as the change command proposes it
    ms->BitBtn2Click(nullptr);
    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages()[0].text));
    QVERIFY(seek("NC"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 2.5);
    QVERIFY(qAbs(ohne().FieldByName("W19").AsFloat() - 2.5 * G) < 1e-9);
    QVERIFY(seek(rail_holder_kind));
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(ohne().FieldByName(it.key()).AsFloat(), it.value());
}

void TestPlacementWindows::rail_change_without_marked_rail_keeps_the_holders()
{
    pontix_test::append_element(&ohne(), rail_holder_kind, "alt", 100);
    DBTeile->FormActivate(nullptr);
    DataModule1->ADOQuery_SK_MS05->Open();
    Datenmodul_MS->BitBtn2Click(nullptr);
    QVERIFY(seek(rail_holder_kind));
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("alt"));
}

void TestPlacementWindows::support_strut_positions_and_conflict()
{
    ScriptedDialogHost host;
    DBTeile->Panel2->setCaption("40");
    auto* f = Datenmodul_ST.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_ST;
    q->Open();
    QVERIFY(q->Locate("Strebe", "ST 41-300"));
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    QCOMPARE(f->Edit2->text(), QStringLiteral("1700"));
    f->Lage->setTag(1);
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 2);
    QCOMPARE(f->Edit2->text(), QStringLiteral("2340"));
    f->setTag(-1);
    f->BitBtn1Click(nullptr);
    QVERIFY(seek("ST"));
    QCOMPARE(ohne().FieldByName("X").AsFloat(), 300.0);
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("ST"), 1);
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
}

void TestPlacementWindows::holder_positions_and_refusals()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_WBD.get();
    TADOQuery* h = DataModule1->ADOQuery_SK_WBD;
    h->setSQL("select * from WBD05_20 where Auswahl = 'WBS'");
    h->Open();
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 0);
    f->NQVLage->setTag(0);
    f->BitBtn1Click(nullptr);
    QVERIFY(seek(rail_holder_kind));
    const double L1 = h->FieldByName("L1").AsFloat(), L = h->FieldByName("L").AsFloat();
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), L1);
    QCOMPARE(ohne().FieldByName("XL2").AsFloat(), L);
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 2000.0);
    // At the right wall: fixing points towards the middle.
    f->LageClick(nullptr);
    QCOMPARE(f->Lage->tag(), 2);
    QCOMPARE(f->Edit1->text(), QStringLiteral("3000"));
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows(rail_holder_kind), 2);
    QVERIFY(host.messages().empty());
    for (ohne().First(); ohne().FieldByName("Richtung").AsInteger() != 1; ohne().Next()) {
    }
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 3000 - L1);
    // A second holder in the same direction is refused.
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows(rail_holder_kind), 2);
    QCOMPARE(host.messages().back().text, QStringLiteral("WBD-Halter auf Koordinate bereits vorhanden"));
}

void TestPlacementWindows::holder_bad_coordinate_leaves_no_row()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_WBD.get();
    DataModule1->ADOQuery_SK_WBD->Open();
    f->Lage->setTag(0);
    f->Edit1->setText("");
    const int before = ohne().RecordCount();
    // Refused with the field's message, not a conversion error.
    f->BitBtn1Click(nullptr);
    QVERIFY(!host.messages().empty());
    QVERIFY2(host.messages().back().text.contains(QStringLiteral("Das Feld ist leer")), qPrintable(host.messages().back().text));
    QCOMPARE(ohne().RecordCount(), before);
    QCOMPARE(int(ohne().State()), int(dsBrowse));
}

void TestPlacementWindows::holder_direction_shown_after_activation()
{
    auto* f = Datenmodul_WBD.get();
    f->NQVLage->setTag(0);
    f->NQVLageClick(nullptr);
    QCOMPARE(f->NQVLage->tag(), 1);
    f->FormActivate(nullptr);
    QCOMPARE(f->NQVLage->caption(), QStringLiteral("Quer"));
    f->NQVLage->setTag(0);
    f->FormActivate(nullptr);
    QCOMPARE(f->NQVLage->caption(), QStringLiteral("Normal"));
}

void TestPlacementWindows::cantilever_bracket_row()
{
    ScriptedDialogHost host;
    auto* f = Datenmodul_AK.get();
    TADOQuery* q = DataModule1->ADOQuery_SK_AK;
    q->setSQL("select * from AK08_10 ORDER BY \"Index\"");
    q->Open();
    QVERIFY(q->Locate("Akonsole", "AK 41-300"));
    f->Lage->setTag(-1);
    f->LageClick(nullptr);
    f->setTag(-1);
    f->BitBtn1Click(nullptr);
    QVERIFY(seek("AK"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 300.0);
    QCOMPARE(ohne().FieldByName("W26").AsFloat(), 8.0);
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("AN").AsString(), QStringLiteral("310001"));
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("AK"), 1);
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
}

/// On a wall the bracket sits at the member level: the window showed y as
/// a field to type into, and a typed y was left unused without a word.
void TestPlacementWindows::cantilever_bracket_y_on_a_wall_is_shown_not_typed()
{
    auto* f = Datenmodul_AK.get();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    datenformular->lage0->setText(QStringLiteral("2000"));
    // As the palette opens it, before any orientation was chosen.
    f->Edit2->setReadOnly(false);
    f->Edit2->setText(QStringLiteral("500"));
    f->FormActivate(nullptr);
    QVERIFY(f->Edit2->readOnly());
    QCOMPARE(f->Edit2->text(), QStringLiteral("2000"));
}

void TestPlacementWindows::change_through_the_editor_keeps_the_orientation_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<int>("konstruk");
    QTest::addColumn<int>("richtung");
    QTest::addColumn<QString>("rightWall");
    // Hung from a ceiling the bracket stores orientations 1 and 2 swapped.
    QTest::newRow("cantilever bracket, ceiling, Richtung 1") << "AK" << "AK 41-300" << 1 << 1 << "3000";
    QTest::newRow("cantilever bracket, ceiling, Richtung 2") << "AK" << "AK 41-300" << 1 << 2 << "3000";
    QTest::newRow("cantilever bracket, floor, Richtung 3") << "AK" << "AK 41-300" << 2 << 3 << "3000";
    // A strut above the member at the left wall, with and without a right wall.
    QTest::newRow("strut above, no right wall") << "ST" << "ST 41-300" << 0 << 2 << "0";
    QTest::newRow("strut above, right wall") << "ST" << "ST 41-300" << 0 << 2 << "3000";
    QTest::newRow("strut at the right wall") << "ST" << "ST 41-300" << 0 << 3 << "3000";
}

// The editor's change command prepares the form; "Übernehmen" without any
// other input writes the row back with the orientation it had.
void TestPlacementWindows::change_through_the_editor_keeps_the_orientation()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(int, konstruk);
    QFETCH(int, richtung);
    QFETCH(QString, rightWall);
    ScriptedDialogHost host;
    Statik1->konstruk->setCaption(QString::number(konstruk));
    datenformular->Edit2->setText(rightWall);
    DataModule1->ADOQuery_SK_ST->Open();
    const qint64 id = pontix_test::append_element(&ohne(), lk, bauteil, lk == "ST" ? 300 : 1000,
                                                  {{"Y1", 2000.0}, {"Richtung", double(richtung)}, {"W26", 8.0}});
    mark({id});
    Graph01->BTndern1Click(nullptr);
    TForm* form = lk == "AK" ? static_cast<TForm*>(Datenmodul_AK) : static_cast<TForm*>(Datenmodul_ST);
    QVERIFY(form->isVisible());
    QCOMPARE(form->tag(), int(id));
    if (lk == "AK")
        Datenmodul_AK->BitBtn1Click(nullptr);
    else
        Datenmodul_ST->BitBtn1Click(nullptr);
    QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages()[0].text));
    QCOMPARE(ohne().RecordCount(), 1);
    ohne().First();
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), bauteil);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), richtung);
    QCOMPARE(form->tag(), -1);
}

void TestPlacementWindows::mounting_angle_from_the_catalogue_file()
{
    ScriptedDialogHost host;
    DBTeile->Panel2->setCaption("40");
    auto* f = Datenmodul_MWS.get();
    f->Lage->setTag(1);
    f->Panel6->setCaption("MW 60/60");
    f->FormActivate(nullptr);
    QVERIFY(host.messages().empty());
    QVERIFY(f->catalogueLoaded());
    QCOMPARE(f->StringGrid1->row(), 5);
    QCOMPARE(f->Panel6->caption(), QString());
    QCOMPARE(f->StringGrid1->cells(1, 4), QStringLiteral("MW 40/40"));
    QCOMPARE(f->Lage->tag(), 1);
    f->LageClick(nullptr);
    QCOMPARE(f->Edit2->text(), QStringLiteral("2040"));
    // The editor's click: 1.234 m.
    Graph01->PaintBox1->setTag(350);
    f->Edit1->setText(QString::number(1.234 * 1000, 'g', 17).replace('.', ','));
    f->setTag(-1);
    f->BitBtn1Click(nullptr);
    QVERIFY(seek("MWS"));
    QCOMPARE(ohne().FieldByName("X1").AsString(), QStringLiteral("1234"));
    QCOMPARE(ohne().FieldByName("X").AsString(), QStringLiteral("1234"));
    QCOMPARE(ohne().FieldByName("Y").AsFloat(), 2000.0);
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), QStringLiteral("MW 60/60"));
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 3.2);
    // Closing the form keeps placement armed.
    f->Close();
    QCOMPARE(Graph01->PaintBox1->tag(), 350);
}

void TestPlacementWindows::mounting_angle_without_catalogue_file()
{
    ScriptedDialogHost host;
    const QString keep = WERBUNG->Edit1->text();
    WERBUNG->Edit1->setText(dir_.filePath("nowhere"));
    auto* f = Datenmodul_MWS.get();
    f->FormActivate(nullptr);
    WERBUNG->Edit1->setText(keep);
    QCOMPARE(int(host.messages().size()), 1);
    QVERIFY(!f->catalogueLoaded());
    QVERIFY(!f->BitBtn1->isEnabled());
    f->BitBtn1Click(nullptr);
    QCOMPARE(rows("MWS"), 0);
}

void TestPlacementWindows::canvas_click_places_each_kind_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("lk");
    // X1 the row must carry; empty: the form's own edits decide.
    QTest::addColumn<QString>("x1");
    QTest::newRow("angle bracket") << 300 << 2 << "WK" << "1200";
    QTest::newRow("mounting angle") << 350 << 13 << "MWS" << "1200";
    QTest::newRow("cantilever bracket") << 400 << 11 << "AK" << "";
    QTest::newRow("holder") << 560 << 10 << QString(rail_holder_kind) << "";
    QTest::newRow("support element") << 600 << 7 << "SMD" << "1200";
    QTest::newRow("threaded rod") << 650 << 9 << "GW" << "1200";
    QTest::newRow("support strut") << 700 << 12 << "ST" << "";
    QTest::newRow("support bracket") << 800 << 6 << "SK" << "";
    QTest::newRow("universal joint") << 900 << 8 << "UG" << "";
}

void TestPlacementWindows::canvas_click_places_each_kind()
{
    QFETCH(int, code);
    QFETCH(int, tool);
    QFETCH(QString, lk);
    QFETCH(QString, x1);
    ScriptedDialogHost host;
    for (TADOQuery* q : {DataModule1->ADOQuery_SK_WK, DataModule1->ADOQuery_SK_AK, DataModule1->ADOQuery_SK_WBD,
                         DataModule1->ADOQuery_SK_SMD, DataModule1->ADOQuery_SK_GW, DataModule1->ADOQuery_SK_ST,
                         DataModule1->ADOQuery_SK_SK, DataModule1->ADOQuery_SK_SU})
        q->Open();
    const std::pair<int, TForm*> forms[] = {{300, Datenmodul_WK},  {350, Datenmodul_MWS}, {400, Datenmodul_AK},
                                            {560, Datenmodul_WBD}, {600, Datenmodul_SMD}, {650, Datenmodul_GW},
                                            {700, Datenmodul_ST},  {800, Datenmodul_SK},  {900, Datenmodul_UG}};
    TForm* form = nullptr;
    for (const auto& [c, f] : forms)
        if (c == code)
            form = f;
    QVERIFY(form);
    // Armed as the palette arms it: code, tool number, the form shown.
    Graph01->PaintBox1->setTag(code);
    Statik1->Panel6->setTag(tool);
    form->Show();
    if (form->OnActivate)
        form->OnActivate(form);
    // Every form starts at its first orientation (as the palettes or the
    // close-all command leave it), whatever earlier tests chose.
    if (auto* lage = form->findChild<TSpeedButton*>("Lage")) {
        lage->setTag(-1);
        lage->Click();
    }
    if (code == 900)
        Datenmodul_UG->Edit7->setText("1131");
    // The pointer stands at 1.2 m; two clicks place two components where
    // the position changes, one where the form's edits stay.
    // An angle bracket goes to a wall: the left wall stands where each click falls.
    const bool atWall = lk == QLatin1String("WK");
    if (atWall)
        left_wall_at("1200");
    Graph01->Edit1->setText("1,20");
    Graph01->PaintBox3Paint(nullptr);  // the preview the pointer's move paints
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, 1220, 300);
    QCOMPARE(rows(lk), 1);
    QVERIFY(seek(lk));
    if (!x1.isEmpty())
        QCOMPARE(ohne().FieldByName("X1").AsString(), x1);
    QCOMPARE(status(), QStringLiteral("Verändert"));
    QCOMPARE(Graph01->PaintBox1->tag(), code);  // placement stays armed
    if (atWall)
        left_wall_at("1500");
    Graph01->Edit1->setText("1,50");
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, 1520, 300);
    QCOMPARE(rows(lk), x1.isEmpty() ? 1 : 2);
    form->Close();
    Graph01->PaintBox1->setTag(-1);
    Statik1->Panel6->setTag(0);
}

void TestPlacementWindows::previews_from_the_editor()
{
    // The preview box's paint runs the armed form's preview.
    DataModule1->ADOQuery_SK_SU->Open();
    Datenmodul_UG->Lage->setTag(0);
    Datenmodul_UG->Edit1->setTag(1);
    Datenmodul_UG->Edit1->setText("500");
    Graph01->PaintBox1->setTag(900);
    Graph01->PaintBox3Paint(nullptr);
    QCOMPARE(Graph01->PaintBox3->width(), 520);
    Datenmodul_SK->Lage->setTag(1);
    Datenmodul_SK->Edit1->setTag(1);
    Datenmodul_SK->Edit1->setText("2500");
    DataModule1->ADOQuery_SK_SK->Open();
    Graph01->PaintBox1->setTag(800);
    Graph01->PaintBox3Paint(nullptr);
    QCOMPARE(Datenmodul_SK->Edit7->text(), QStringLiteral("707"));
    QCOMPARE(Graph01->PaintBox3->width(), 520);

    // What the user sees: the box, painted by the window system, holds the
    // drawing of the armed form's component.
    Graph01->resize(1100, 700);
    Graph01->Show();
    Graph01->PaintBox3->setVisible(true);
    DataModule1->ADOQuery_SK_GW->Open();
    DataModule1->ADOQuery_SK_SMD->Open();
    Datenmodul_GW->Lage->setTag(-1);
    Datenmodul_GW->LageClick(nullptr);
    Datenmodul_GW->Edit1->setTag(1);
    Datenmodul_GW->Edit1->setText("800");
    Datenmodul_SMD->Lage->setTag(-1);
    Datenmodul_SMD->LageClick(nullptr);
    Datenmodul_SMD->Edit1->setTag(1);
    Datenmodul_SMD->Edit1->setText("800");
    // The joint is drawn only while the pointer's read-out is on the
    // drawing; codes without a preview by this path leave the box empty.
    Graph01->Edit1->setText("0,50");
    for (int code : {650, 600, 800, 900, 350, 700}) {
        Graph01->PaintBox1->setTag(code);
        Graph01->PaintBox3->Repaint();  // the first paint sizes the box
        Graph01->PaintBox3->Repaint();
        const QImage image = Graph01->PaintBox3->grab().toImage();
        QVERIFY2(!image.isNull() && image.width() > 0, qPrintable(QString::number(code)));
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += image.pixelColor(x, y).lightness() < 160;
        const bool drawn = code != 350 && code != 700;
        QVERIFY2(drawn ? ink > 10 : ink == 0, qPrintable(QStringLiteral("code %1: %2 dark pixels").arg(code).arg(ink)));
    }
    Graph01->Hide();
    Graph01->PaintBox1->setTag(-1);
}

void TestPlacementWindows::grid_heads_show_whole_data()
{
    QTest::addColumn<int>("language");
    static constexpr const char* codes[] = {"DE", "GB", "PL", "IT", "RU", "CZ", "FR", "LV", "HU", "ES", "SK", "SI"};
    for (int language = 0; language < 12; ++language)
        QTest::newRow(codes[language]) << language;
}

// Every column head of the selection grids shows whole in every interface
// language: the header paints the current row's heads bold, and a column
// narrower than its head would cut it ("Numer artyk…").
void TestPlacementWindows::grid_heads_show_whole()
{
    QFETCH(int, language);
    const auto switch_to = [](int l) {
        ScriptedDialogHost host;
        ZelPlan->BS_OF->setTag(l);
        ZelPlan->ComboBox2xClick(nullptr);
    };
    switch_to(language);
    for (TADOQuery* q : {DataModule1->ADOQuery_SK_WK, DataModule1->ADOQuery_SK_GW, DataModule1->ADOQuery_SK_SK,
                         DataModule1->ADOQuery_SK_SU, DataModule1->ADOQuery_SK_SMD, DataModule1->ADOQuery_SK_MS05,
                         DataModule1->ADOQuery_SK_AK, DataModule1->ADOQuery_SK_ST, DataModule1->ADOQuery_SK_WBD})
        q->Open();
    const std::pair<TForm*, TDBGrid*> grids[] = {
        {Datenmodul_WK, Datenmodul_WK->DBGrid1},   {Datenmodul_GW, Datenmodul_GW->DBGrid1},
        {Datenmodul_SK, Datenmodul_SK->DBGrid1},   {Datenmodul_UG, Datenmodul_UG->DBGrid1},
        {Datenmodul_SMD, Datenmodul_SMD->DBGrid1}, {Datenmodul_MS, Datenmodul_MS->DBGrid1},
        {Datenmodul_AK, Datenmodul_AK->DBGrid1},   {Datenmodul_ST, Datenmodul_ST->DBGrid1},
        {Datenmodul_WBD, Datenmodul_WBD->DBGrid1}, {DF_UG_RS, DF_UG_RS->DBGrid1}};
    QStringList cut;
    for (const auto& [form, grid] : grids) {
        form->Show();
        if (form->OnActivate)
            form->OnActivate(form);
        QApplication::processEvents();
        const QHeaderView* header = grid->table_view()->horizontalHeader();
        QFont bold = header->font();
        bold.setBold(true);
        const QFontMetrics fm(bold);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            const QString head = header->model()->headerData(c, Qt::Horizontal).toString();
            const int need = fm.horizontalAdvance(head) + 2 * margin;
            if (!header->isSectionHidden(c) && need > header->sectionSize(c))
                cut << QStringLiteral("%1 \"%2\": %3 > %4").arg(form->objectName(), head).arg(need).arg(header->sectionSize(c));
        }
        const QString code = QString::fromLatin1(QTest::currentDataTag()).toLower();
        if (code == QLatin1String("pl") || code == QLatin1String("de") || code == QLatin1String("fr"))
            pontix_test::save_screenshot(form, QStringLiteral("grid_heads_%1_%2").arg(code, form->objectName()));
        form->Hide();
    }
    switch_to(0);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestPlacementWindows::screenshots()
{
    ScriptedDialogHost host;
    DataModule1->ADOQuery_SK_WK->Open();
    DataModule1->ADOQuery_SK_GW->Open();
    DataModule1->ADOQuery_SK_SK->Open();
    DataModule1->ADOQuery_SK_SU->Open();
    DataModule1->ADOQuery_SK_SMD->Open();
    DataModule1->ADOQuery_SK_MS05->Open();
    DataModule1->ADOQuery_SK_AK->Open();
    DataModule1->ADOQuery_SK_ST->Open();
    DataModule1->ADOQuery_SK_WBD->Open();
    const std::pair<TForm*, const char*> forms[] = {
        {Datenmodul_WK, "placement_angle_bracket"}, {Datenmodul_GW, "placement_threaded_rod"},
        {Datenmodul_SK, "placement_support_bracket"}, {Datenmodul_UG, "placement_universal_joint"},
        {Datenmodul_SMD, "placement_support_element"}, {Datenmodul_MS, "placement_rail_change"},
        {Datenmodul_AK, "placement_cantilever_bracket"}, {Datenmodul_ST, "placement_support_strut"},
        {Datenmodul_WBD, "placement_holder"}, {Datenmodul_MWS, "placement_mounting_angle"},
        {DF_UG_RS, "placement_strut_dialog"}};
    for (const auto& [form, name] : forms) {
        form->Show();
        if (form->OnActivate)
            form->OnActivate(form);
        // The slenderness shows after the first tick of the check.
        if (form == Datenmodul_UG)
            Datenmodul_UG->Timer1Timer(nullptr);
        QCOMPARE(form->width() > 0, true);
        pontix_test::save_screenshot(form, name);
        form->Hide();
    }
    // The editor with one element of every kind of these forms.
    pontix_test::append_kind_row(&ohne(), pontix_test::kind_two_walls);
    pontix_test::append_element(&ohne(), "NC", "41/41/2,5", 0, {{"Y1", 2000.0}, {"XL1", 3.0}, {"Y", 2000.0}});
    pontix_test::append_element(&ohne(), "WK", "WK 200/200", 0, {{"Y1", 2000.0}});
    pontix_test::append_element(&ohne(), "GW", "GW M10", 600, {{"Y1", 2000.0}, {"XL1", 1000.0}});
    pontix_test::append_element(&ohne(), "SK", "SK 18", 900, {{"Y1", 2000.0}, {"Richtung", 10.0}, {"XL1", 700.0}, {"XL2", 990.0}});
    pontix_test::append_element(&ohne(), "UG", "UG M10", 1300, {{"Y1", 2000.0}, {"Richtung", 12.0}, {"XL1", 1400.0}, {"W03", 1000.0}, {"W11", 45.0}});
    pontix_test::append_element(&ohne(), "SMD", "SMD M12", 1700, {{"Y1", 2000.0}, {"XL1", 1000.0}});
    pontix_test::append_element(&ohne(), "ST", "ST 41-300", 3000, {{"Y1", 1700.0}, {"Richtung", 1.0}, {"XL1", 300.0}});
    pontix_test::append_element(&ohne(), rail_holder_kind, "WBD 41/41", 3000, {{"Y1", 2000.0}, {"Richtung", 1.0}});
    pontix_test::append_element(&ohne(), "MWS", "MW 40/40", 2200, {{"Y1", 2000.0}});
    pontix_test::append_element(&ohne(), "AK", "AK 41-300", 0, {{"Y1", 2000.0}, {"XL1", 300.0}, {"XL2", 41.0}});
    Graph01->resize(1100, 700);
    Graph01->Show();
    // The first paint presses the construction's kind button and lays the
    // drawing out anew; the second is what the user sees.
    Graph01->PaintBox1->Repaint();
    Graph01->PaintBox1->Repaint();
    QCOMPARE(Graph01->last_paint_rows(), ohne().RecordCount());
    pontix_test::save_screenshot(Graph01, "placement_editor_every_kind");
}

PONTIX_TEST_MAIN(TestPlacementWindows)
#include "tst_placement_windows.moc"
