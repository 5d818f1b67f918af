#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "TextLookup.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_Zelmor_Traegeru.h"
#include "DatenFDG.h"
#include "DatenNCu.h"
#include "DatenSO.h"
#include "DatenGW.h"
#include "DatenMWS.h"
#include "DatenWK.h"
#include "Datenmodul_SMD.h"
#include "DatenmodulR.h"
#include "DF_Kraft.h"
#include "Dialogs.h"
#include "EditorGeometry.h"
#include "Eing_01.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kurzzeichen.h"
#include "Menus.h"
#include "Momentu1.h"
#include "Ms_tr_251.h"
#include "Ms_tr_26.h"
#include "PaintControls.h"
#include "PartCanvas.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Stwrohru.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "Zwischenspeicheru.h"
#include "Image_BT.h"
#include "Speicher_trastelu.h"
#include "InfoBox.h"
#include "Folders.h"
#include "Auto_belastungu.h"
#include "speicher.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "kanalu.h"
#include "screenshot.h"

#include <QImage>
#include <QTemporaryDir>

class TestEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void painting_fills_the_environment();
    void automatic_scale_fits_the_canvas();
    void report_image_holds_the_recorded_calls();
    void write_back_waits_for_the_start_up();
    void walls_placed_by_clicks();
    void fixed_clamping_data();
    void fixed_clamping();
    void right_click_places_nothing();
    void changed_mark_only_for_a_placement_data();
    void changed_mark_only_for_a_placement();
    void refused_point_load_stays_refused();
    void moment_and_force_rows_data();
    void moment_and_force_rows();
    void cancelled_moment_writes_nothing();
    void range_marking_by_two_clicks();
    void marked_range_deleted_with_undo_copies();
    void place_delete_undo();
    void label_drag_and_release_data();
    void label_drag_and_release();
    void pipe_span_table();
    void cancel_placement_closes_the_dialog();
    void capacity_symbol_follows_the_last_member();
    void fade_in_and_blinking_end_by_themselves();
    void printed_vertical_construction_has_a_metre_scale();
    void cancelled_distributed_load_change_writes_nothing();
    void anchor_change_keeps_the_anchor();
    void marks_stay_on_their_elements();
    void form_modes_hand_on_the_clicked_x_data();
    void form_modes_hand_on_the_clicked_x();
    void duct_placed_by_click();
    void member_capacity_in_the_header_data();
    void member_capacity_in_the_header();
    void frame_profile_leaves_its_position_record();
    void force_gets_the_bracket_it_hangs_on();
    void force_labels_itself_vertically_data();
    void force_labels_itself_vertically();
    void pipe_labels_data();
    void pipe_labels();
    void pipe_gets_the_angle_bracket_it_rests_on();
    void pointer_feeds_the_open_dialog_data();
    void pointer_feeds_the_open_dialog();
    void cantilever_bracket_hovers_beside_the_pointer();
    void update_notice_names_a_newer_version();
    void fire_case_named_on_the_editor();
    void portal_members_set_the_floor_flag_and_draw();
    void free_support_takes_the_clicked_point_data();
    void free_support_takes_the_clicked_point();
    void steel_profile_placed_by_click();
    void special_beam_placed_by_click_data();
    void special_beam_placed_by_click();
    void marked_duct_and_beam_open_their_change();
    void marked_rail_and_free_support_fill_their_dialogs();
    void screenshot_of_a_small_construction();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, double x, std::initializer_list<std::pair<const char*, double>> values = {});
    int rows(const QString& lk);
    int pixel_of_mm(double mm) const;
    void click(int X, int Y, TShiftState shift = ssLeft);
    void small_construction();
    void mark_rows(const QString& lk);
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestEditor::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestEditor::cleanupTestCase()
{
    destroy_all_forms();
}

void TestEditor::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestEditor::init()
{
    // Every test answers the dialogs it expects; an error box shows up in
    // unexpected() instead of blocking.
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    datenformular->Edit3->setText("0");
    Statik1->konstruk->setCaption("0");
    Statik1->Edit1->setText("50");
    Graph01->PaintBox1->setTag(-1);
    Graph01->ScrollBar2->setPosition(0);
    Graph01->StatusBar1->Panels(0)->setText(QString());
    DBTeile->setTag(0);
    Einstellungen->CheckBox3->setChecked(false);
    Einstellungen->CheckBox4->setChecked(false);
}

qint64 TestEditor::append(const QString& lk, const QString& bauteil, double x,
                          std::initializer_list<std::pair<const char*, double>> values)
{
    auto* q = ohne();
    q->Append();
    q->FieldByName("LK").setAsString(lk);
    q->FieldByName("Bauteil").setAsString(bauteil);
    q->FieldByName("X").setAsFloat(x);
    q->FieldByName("X1").setAsFloat(x);
    q->FieldByName("Y").setAsFloat(160);
    for (const auto& [name, v] : values)
        q->FieldByName(name).setAsFloat(v);
    q->Post();
    return q->FieldByName("ID").AsInteger();
}

int TestEditor::rows(const QString& lk)
{
    int n = 0;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        n += ohne()->FieldByName("LK").AsString() == lk;
    return n;
}

int TestEditor::pixel_of_mm(double mm) const
{
    const int s = StrToInt(Statik1->Edit1->text());
    return int(mm * s / 100) + 20;
}

void TestEditor::click(int X, int Y, TShiftState shift)
{
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, shift, X, Y);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, shift & ssLeft ? mbLeft : mbRight, shift, X, Y);
}

void TestEditor::small_construction()
{
    append("WD", "Wand links", 0, {{"W04", 300}});
    append("NC", "41/41/2,0", 0, {{"XL1", 3}, {"XL2", 41}, {"Y1", 2000}});
    append("WK", "WK 300/200", 0, {{"Richtung", 0}});
    append("WK", "WK 300/200", 2000, {{"Richtung", 1}});
    append("RR", "DN 100", 1000, {{"XL1", 114.3}, {"XL2", 3.6}, {"Kraft1", 0.5}, {"Richtung", 0}});
    append("KF", "Kraft", 2500, {{"Kraft1", 2.5}, {"Richtung", 0}});
}

void TestEditor::painting_fills_the_environment()
{
    append("WD", "Wand links", 0, {{"W08", 5}});
    append("WD", "Decke", 0, {{"W04", 2400}});
    append("NC", "41/21/2,0", 0, {{"XL1", 4}, {"XL2", 21}});
    Graph01->PaintBox1->Repaint();
    QCOMPARE(env_left_wall_x, 0.0);
    QCOMPARE(env_right_wall_x, -1.0);
    QCOMPARE(env_ceiling_y, 2400.0);
    QCOMPARE(datenformular->WL->caption(), QStringLiteral("10"));
    QCOMPARE(datenformular->Edit3->text(), QStringLiteral("2400"));
    QCOMPARE(Graph01->LKName->caption(), QStringLiteral("NC"));
    QCOMPARE(DBTeile->Panel2->caption(), QStringLiteral("21"));
    // The rail is the member and carries load number 01.
    QVERIFY(ohne()->Locate("LK", "NC"));
    QCOMPARE(ohne()->FieldByName("LN").AsString(), QStringLiteral("01"));
    // Its extents were written back and the sort is the list's again.
    QCOMPARE(ohne()->FieldByName("W30").AsFloat(), 50.0);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // The ceiling height above the member line.
    QCOMPARE(Graph01->Edit4->text(), QStringLiteral("400"));
}

void TestEditor::automatic_scale_fits_the_canvas()
{
    append("NC", "41/21/2,0", 0, {{"XL1", 4}, {"XL2", 21}});
    Graph01->PaintBox1->Repaint();
    // Second paint: the extents written by the first take part.
    Graph01->PaintBox1->Repaint();
    AutoScaleInput in;
    in.t = 4000;
    in.h = 800;
    in.l = 800;
    in.canvas_width = Graph01->PaintBox1->width();
    in.canvas_height = Graph01->PaintBox1->height();
    QCOMPARE(Statik1->Edit1->text(), QString::number(auto_scale(in).scale));
    QCOMPARE(Graph01->Edit6->text(), QStringLiteral("4000"));
}

void TestEditor::report_image_holds_the_recorded_calls()
{
    small_construction();
    PartContext& pc = part_context();
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    DBTeile->setTag(dtReport);
    Graph01->PaintBox1Paint(nullptr);
    DBTeile->setTag(0);
    pc.canvas.stopRecording();
    const QImage image = zwspeicher->Image1->Picture()->Bitmap()->toImage();
    QCOMPARE(image.width(), 660 * StrToInt(ZelPlan->Edit3->text()));
    int lines = 0;
    for (const CanvasOp& op : pc.canvas.recording()) {
        if (op.name != "LineTo" || op.penStyle != psSolid || op.penColor == clWhite || op.penMode != pmCopy)
            continue;
        const int x = (op.args[0] + op.args[2]) / 2;
        const int y = (op.args[1] + op.args[3]) / 2;
        if (!image.rect().contains(x, y) || (op.args[0] == op.args[2] && op.args[1] == op.args[3]))
            continue;
        ++lines;
        QVERIFY2(image.pixelColor(x, y) != QColor(Qt::white), qPrintable(op.toString()));
    }
    QVERIFY(lines > 10);
    // The report painting left the editor canvas alone and the target back at -1.
    QCOMPARE(pc.env.draw_target, int(dtReport));
    pc.set_draw_target(dtEditor);
}

void TestEditor::write_back_waits_for_the_start_up()
{
    append("NC", "41/21/2,0", 0, {{"XL1", 2}, {"XL2", 21}});
    ZelPlan->Timer2->setTag(0);
    ohne()->First();
    Graph01->store_element_value("W30", 77);
    ZelPlan->Timer2->setTag(1);
    ohne()->First();
    QVERIFY(ohne()->FieldByName("W30").IsNull());
    Graph01->store_element_value("W30", 77);
    QCOMPARE(ohne()->FieldByName("W30").AsFloat(), 77.0);
}

void TestEditor::walls_placed_by_clicks()
{
    ScriptedDialogHost& host = *host_;
    Graph01->PaintBox1->setTag(50);
    click(20, 100);
    QCOMPARE(rows("WD"), 1);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
    // The right wall lands at the pointer's x.
    Graph01->PaintBox1->Repaint();
    const int s = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1->setTag(51);
    click(20 + 30 * s, 100);
    QVERIFY(ohne()->Locate("Bauteil", "Wand rechts"));
    QCOMPARE(ohne()->FieldByName("X").AsFloat(), 3000.0);
    QVERIFY(host.unexpected().isEmpty());
}

void TestEditor::fixed_clamping_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<QString>("message");
    QTest::newRow("left wall") << 0 << true << 1 << QString();
    QTest::newRow("no left wall") << 0 << false << 0 << "Keine linke Wand vorhanden";
    QTest::newRow("no ceiling") << 10 << false << 0 << "Decke nicht vorhanden";
    QTest::newRow("no right wall") << 1 << false << 0 << QString();
}

void TestEditor::fixed_clamping()
{
    QFETCH(int, side);
    QFETCH(bool, wall);
    QFETCH(int, rowsAfter);
    QFETCH(QString, message);
    if (wall)
        append("WD", "Wand links", 500);
    Graph01->PaintBox1->Repaint();
    ScriptedDialogHost& host = *host_;
    Graph01->R1->setTag(side);
    Graph01->PaintBox1->setTag(250);
    click(200, 100);
    QCOMPARE(rows("FF"), rowsAfter);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    if (message.isEmpty()) {
        QVERIFY(host.messages().empty());
    } else {
        QCOMPARE(int(host.messages().size()), 1);
        QCOMPARE(host.messages()[0].text, message);
    }
    if (rowsAfter == 1) {
        QVERIFY(ohne()->Locate("LK", "FF"));
        QCOMPARE(ohne()->FieldByName("X").AsFloat(), 500.0);
        QCOMPARE(ohne()->FieldByName("Y1").AsFloat(), 2000.0);
        // A second clamping on the same wall is refused.
        Graph01->PaintBox1->setTag(250);
        click(200, 100);
        QCOMPARE(rows("FF"), 1);
        QCOMPARE(host.messages().back().text, QStringLiteral("Einspannung auf Koordinate bereits vorhanden"));
    }
}

void TestEditor::right_click_places_nothing()
{
    Graph01->PaintBox1->setTag(50);
    click(20, 100, ssRight);
    QCOMPARE(rows("WD"), 0);
    QCOMPARE(Graph01->PaintBox1->tag(), 50);
    // Nothing placed, so the construction is not marked changed.
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
    // A mode outside the table does nothing beyond the status text.
    Graph01->PaintBox1->setTag(1);
    click(20, 100);
    QCOMPARE(ohne()->RecordCount(), 0);
    Graph01->PaintBox1->setTag(-1);
}

// The click marks the construction changed only when an element was
// placed; a refused placement leaves the mark as it was.
void TestEditor::changed_mark_only_for_a_placement_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("saved construction") << QString();
    QTest::newRow("changed construction") << QStringLiteral("Verändert");
}

void TestEditor::changed_mark_only_for_a_placement()
{
    QFETCH(QString, before);
    ScriptedDialogHost& host = *host_;
    auto status = [] { return Graph01->StatusBar1->Panels(0)->text(); };
    auto set_status = [](const QString& text) { Graph01->StatusBar1->Panels(0)->setText(text); };

    // A point load beyond the 4 m member: "Keine Anschlussbasis vorhanden!".
    append("1025", "I 100", 0, {{"XL1", 4}, {"XL2", 100}});
    Graph01->PaintBox1->Repaint();
    set_status(before);
    host.answerMessage(IDYES);
    host.answerMessage(IDYES);
    DF_Kraft->Lage->setTag(0);
    DF_Kraft->Edit5->setText("40");
    Graph01->PaintBox1->setTag(1000);
    click(pixel_of_mm(4500), 100);
    QCOMPARE(rows("KF"), 0);
    QVERIFY(!host.messages().empty());
    QCOMPARE(status(), before);
    Graph01->PaintBox1->setTag(-1);
    DF_Kraft->Hide();

    // A clamping at the left wall: a right click places nothing, a left
    // click places it, a second one there is refused.
    append("WD", "Wand links", 500);
    Graph01->PaintBox1->Repaint();
    Graph01->R1->setTag(0);
    Graph01->PaintBox1->setTag(250);
    click(200, 100, ssRight);
    QCOMPARE(rows("FF"), 0);
    QCOMPARE(status(), before);
    click(200, 100);
    QCOMPARE(rows("FF"), 1);
    QCOMPARE(status(), QStringLiteral("Verändert"));
    set_status(before);
    Graph01->PaintBox1->setTag(250);
    click(200, 100);
    QCOMPARE(rows("FF"), 1);
    QCOMPARE(host.messages().back().text, QStringLiteral("Einspannung auf Koordinate bereits vorhanden"));
    QCOMPARE(status(), before);
}

void TestEditor::refused_point_load_stays_refused()
{
    append("1025", "I 100", 0, {{"XL1", 4}, {"XL2", 100}});
    Graph01->PaintBox1->Repaint();
    ScriptedDialogHost& host = *host_;
    host.answerMessage(IDYES);
    host.answerMessage(IDYES);
    DF_Kraft->Lage->setTag(0);
    DF_Kraft->Edit5->setText("40");
    const int s = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1->setTag(1000);
    // 4.5 m: beyond the 4 m member, said with the field and the member's
    // end before any question on the load; nothing is placed.
    click(20 + 45 * s, 100);
    QCOMPARE(rows("KF"), 0);
    QStringList asked;
    for (const auto& m : host.messages())
        asked << m.text;
    QCOMPARE(asked, QStringList{QStringLiteral("Koordinaten x = 4500 mm liegt hinter dem Ende von I 100 DIN 1025-1 bei "
                                               "x = 4000 mm; dort trägt kein Bauteil die Last.")});
    QCOMPARE(Graph01->PaintBox1->tag(), 1000);
    Graph01->PaintBox1->setTag(-1);
    DF_Kraft->Hide();
}

void TestEditor::moment_and_force_rows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("P");
    QTest::addColumn<QString>("e");
    QTest::addColumn<QString>("M");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("value");
    QTest::newRow("horizontal force -2") << 1501 << "-2" << "" << "" << "MOK:Kraft:1" << "Kraft2=-2";
    QTest::newRow("pure moment 5") << 1500 << "" << "" << "5" << "MO:Moment:0" << "Kraft1=5000";
    QTest::newRow("moment with arm") << 1500 << "3" << "100" << "5" << "MOK:Moment:0" << "Kraft2=3";
    // One of force and arm missing: only the pure moment, never two rows.
    QTest::newRow("moment, force without arm") << 1500 << "3" << "" << "-5" << "MO:Moment:1" << "Kraft1=-5000";
}

void TestEditor::moment_and_force_rows()
{
    QFETCH(int, mode);
    QFETCH(QString, P);
    QFETCH(QString, e);
    QFETCH(QString, M);
    QFETCH(QString, kinds);
    QFETCH(QString, value);
    ScriptedDialogHost& host = *host_;
    host.onShowModal([&](QWidget*) {
        if (mode == 1501) {
            Eingabe01->Edit_Kraft->setText(P);
            Eingabe01->Edit3->setText("F1");
            Eingabe01->BitBtn1->Click();
        } else {
            moment->Edit1->setText(P);
            moment->Edit2->setText(e);
            moment->Edit3->setText(M);
            moment->Edit5->setText("M1");
            moment->OK->Click();
        }
        return int(mrOk);
    });
    Graph01->PaintBox1->Repaint();
    Graph01->PaintBox1->setTag(mode);
    // The pointer on the ruler mark of 1 m: the rows land at x 1000.
    click(pixel_of_mm(1000), 100);
    QCOMPARE(ohne()->RecordCount(), 1);
    ohne()->First();
    const QStringList k = kinds.split(':');
    QCOMPARE(ohne()->FieldByName("LK").AsString(), k[0]);
    QCOMPARE(ohne()->FieldByName("Kurzzeichen").AsString(), k[1]);
    QCOMPARE(ohne()->FieldByName("Richtung").AsString(), k[2]);
    const QStringList v = value.split('=');
    QCOMPARE(ohne()->FieldByName(v[0]).AsString(), v[1]);
    QCOMPARE(ohne()->FieldByName("X").AsFloat(), 1000.0);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

void TestEditor::cancelled_moment_writes_nothing()
{
    ScriptedDialogHost& host = *host_;
    host.onShowModal([](QWidget*) {
        // Typed, then the window closed without taking the values over.
        moment->Edit3->setText("5");
        moment->Close();
        return int(mrCancel);
    });
    Graph01->PaintBox1->setTag(1500);
    click(520, 100);
    QCOMPARE(ohne()->RecordCount(), 0);
}

void TestEditor::range_marking_by_two_clicks()
{
    for (double x : {500.0, 1000.0, 1500.0, 2500.0, 3000.0})
        append("KF", "Kraft", x, {{"Kraft1", 1}});
    Einstellungen->CheckBox3->setChecked(true);
    DBTeile->FormActivate(nullptr);
    const int s = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1->setTag(-1);
    click(20 + 10 * s, 100);
    QCOMPARE(Graph01->PaintBox1->tag(), -2);
    QCOMPARE(Graph01->PaintBox3->tag(), 1);
    click(20 + 30 * s, 100, ssRight);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Graph01->PaintBox3->tag(), 0);
    QStringList marked;
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(0, r) == "*")
            marked << grid->cells(1, r);
    QCOMPARE(marked.size(), 2);
    QCOMPARE(parse_number(marked[0]), 1500.0);
    QCOMPARE(parse_number(marked[1]), 2500.0);
}

void TestEditor::marked_range_deleted_with_undo_copies()
{
    DataModule1->ADOConnection_BE->Execute("delete from ohne1");
    for (double x : {500.0, 1500.0, 2500.0})
        append("KF", "Kraft", x, {{"Kraft1", 1}});
    Einstellungen->CheckBox3->setChecked(true);
    Graph01->PaintBox1->Repaint();
    const int s = StrToInt(Statik1->Edit1->text());
    click(20 + 10 * s, 100);
    click(20 + 20 * s, 100);
    DBTeile->Button1Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 2);
    QVERIFY(!ohne()->Locate("X", 1500.0));
    TADOQuery undo(DataModule1->ADOConnection_BE);
    undo.setSQL("select * from ohne1");
    undo.Open();
    QCOMPARE(undo.RecordCount(), 1);
    QCOMPARE(undo.FieldByName("X").AsFloat(), 1500.0);
}

namespace {
QVariantList row_values(TADOQuery* q)
{
    QVariantList v;
    for (const QString& name : q->FieldNames())
        if (name != QLatin1String("ID"))
            v << q->FieldByName(name).Value();
    return v;
}

// The button's own state, whatever its tool row shows.
bool own_enabled(const QWidget* w)
{
    return !w->testAttribute(Qt::WA_ForceDisabled);
}
}  // namespace

void TestEditor::place_delete_undo()
{
    DataModule1->ADOConnection_BE->Execute("delete from ohne1");
    DataModule1->undoJournal.reset(*ohne());
    ZelPlan->N5->setEnabled(false);
    ZelPlan->SpeedButton13->setEnabled(false);
    // Two walls placed by clicks.
    Graph01->PaintBox1->setTag(50);
    click(20, 100);
    Graph01->PaintBox1->Repaint();
    const int s = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1->setTag(51);
    click(20 + 30 * s, 100);
    QCOMPARE(rows("WD"), 2);
    QVERIFY(ohne()->Locate("Bauteil", "Wand rechts"));
    const qint64 rightId = ohne()->FieldByName("ID").AsInteger();
    const QVariantList right = row_values(ohne());
    QVERIFY(ohne()->Locate("Bauteil", "Wand links"));
    const QVariantList left = row_values(ohne());

    // Both deleted through the element list, the left wall first.
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        grid->setCells(0, r, "*");
    DBTeile->Button1Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 0);
    QVERIFY(own_enabled(ZelPlan->SpeedButton13));

    // Undo brings back the last deleted first, with every column equal and
    // a new ID; automatic recalculation is switched off.
    ZelPlan->SpeedButton28->setDown(true);
    ZelPlan->SpeedButton13->Click();
    QCOMPARE(ohne()->RecordCount(), 1);
    QVERIFY(!ZelPlan->SpeedButton28->down());
    QVERIFY(ZelPlan->N5->enabled());
    QVERIFY(own_enabled(ZelPlan->SpeedButton13));
    ohne()->First();
    QCOMPARE(ohne()->FieldByName("Bauteil").AsString(), QStringLiteral("Wand rechts"));
    QVERIFY(ohne()->FieldByName("ID").AsInteger() != rightId);
    QCOMPARE(row_values(ohne()), right);

    ZelPlan->N5Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 2);
    QVERIFY(ohne()->Locate("Bauteil", "Wand links"));
    QCOMPARE(row_values(ohne()), left);
    // The two placements before the deletions can still be taken back.
    QVERIFY(ZelPlan->N5->enabled());
    QVERIFY(own_enabled(ZelPlan->SpeedButton13));

    // The restored construction paints as before.
    Graph01->PaintBox1->Repaint();
    QCOMPARE(env_left_wall_x, 0.0);
    QCOMPARE(env_right_wall_x, 3000.0);

    // Then the placements go, the last placed first.
    ZelPlan->N5Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 1);
    QVERIFY(!ohne()->Locate("Bauteil", "Wand rechts"));
    ZelPlan->N5Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 0);
    QVERIFY(!ZelPlan->N5->enabled());
    QVERIFY(!own_enabled(ZelPlan->SpeedButton13));
    QVERIFY(host_->messages().empty());
    // Nothing left to undo: a further command changes nothing and says so.
    ZelPlan->N5Click(nullptr);
    QCOMPARE(ohne()->RecordCount(), 0);
    QCOMPARE(int(host_->messages().size()), 1);
    QCOMPARE(host_->messages()[0].text, lookup_text(1641));
}

void TestEditor::label_drag_and_release_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("stored");
    QTest::newRow("force") << "KF" << 0 << int(mbLeft) << "0;230;80";
    QTest::newRow("force turned, right button") << "KF" << 1 << int(mbRight) << "1;230;80";
    QTest::newRow("pipe") << "RR" << 1 << int(mbLeft) << "1;-100;-150;";
    QTest::newRow("bearing: nothing stored") << "LL" << 0 << int(mbLeft) << "";
}

void TestEditor::label_drag_and_release()
{
    QFETCH(QString, lk);
    QFETCH(int, direction);
    QFETCH(int, button);
    QFETCH(QString, stored);
    append("NC", "41/21/2,0", 0, {{"XL1", 3}, {"XL2", 21}});
    const bool pipe = lk == "RR";
    const qint64 id = append(lk, "Element", pipe ? 2000 : 1000, {{"Y", pipe ? 1500 : 500}, {"Y1", pipe ? 1500 : 500}});
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r) {
        if (grid->cells(12, r).toLongLong() == id) {
            grid->setRow(r);
            grid->setCells(0, r, "*");
        }
    }
    DBTeile->RadioGroup1->setItemIndex(direction);
    Graph01->textPos_x->setTag(1);
    // Dragging with the left button moves the label along.
    const int s = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, ssLeft, 20 + 12 * s, 100);
    QVERIFY(Graph01->LabelTP->visible());
    QCOMPARE(Graph01->textPos_x->text(), QStringLiteral("1200"));
    // The drop position as the last movement left it.
    Graph01->textPos_x->setText(pipe ? "1900" : "1230");
    Graph01->textPos_y->setText(pipe ? "1650" : "420");
    Graph01->PaintBox1MouseUp(Graph01->PaintBox1, TMouseButton(button), 0, 0, 0);
    QVERIFY(ohne()->Locate("ID", id));
    if (lk == "KF") {
        const QString got = ohne()->FieldByName("W04").AsString() + ";" + ohne()->FieldByName("W05").AsString() + ";"
                            + ohne()->FieldByName("W06").AsString();
        QCOMPARE(got, stored);
    } else if (pipe) {
        QCOMPARE(ohne()->FieldByName("XYPos").AsString(), stored);
    } else {
        QVERIFY(ohne()->FieldByName("W05").IsNull());
    }
    // The mode ends and no element stays marked.
    QCOMPARE(Graph01->textPos_x->tag(), 0);
    QVERIFY(!Graph01->LabelTP->visible());
    for (int r = 1; r < grid->rowCount(); ++r)
        QCOMPARE(grid->cells(0, r), QString());
    // A release outside the mode stores nothing.
    ohne()->Edit();
    ohne()->FieldByName("XYPos").setAsString("x");
    ohne()->Post();
    Graph01->PaintBox1MouseUp(Graph01->PaintBox1, mbLeft, 0, 0, 0);
    QVERIFY(ohne()->Locate("ID", id));
    QCOMPARE(ohne()->FieldByName("XYPos").AsString(), QStringLiteral("x"));
}

void TestEditor::pipe_span_table()
{
    append("NC", "41/21/2,0", 0, {{"XL1", 3}, {"XL2", 21}});
    append("RR", "DN 50", 500, {{"XL1", 60.3}, {"W01", 0}, {"W10", 1}, {"W04", 2500}});
    append("KF", "Kraft", 800, {{"Kraft1", 1}});
    append("RR", "DN 80", 1200, {{"XL1", 88.9}, {"W01", 1}, {"W10", 13}, {"W04", 3000}});
    append("RR", "DN 100", 2000, {{"XL1", 114.3}, {"W01", 7}, {"W10", 2}});
    ohne()->setSort("X1, Y1, Bauteil, Richtung");
    ZelPlan->SpeedButton28->setDown(false);
    TStringGrid* grid = STWRohre->StringGrid1;
    QStringList seen;
    host_->onShowModal([&](QWidget* w) {
        if (w != STWRohre)
            return int(mrCancel);
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c < 10; ++c)
                cells << grid->cells(c, r);
            seen << cells.join('|');
        }
        return int(mrOk);
    });
    grid->setCells(4, 2, "kept");
    Graph01->SttzweitefrRohrendern1Click(nullptr);
    QCOMPARE(host_->modalWindows().size(), 1);
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen[0], QStringLiteral("x [mm]|Kurzzeichen|Da [mm]|Werkstoff|Medium|St\u00fctzweite [mm]|Bezeichnung||y [mm]"));
    QCOMPARE(seen[1].section('|', 0, 5), QStringLiteral("500||60,3|St|Wasser|2500"));
    // Gas with its hidden code; an unknown material keeps the column.
    QCOMPARE(seen[2].section('|', 3, 4), QStringLiteral("kept|Gas"));
    QCOMPARE(seen[2].section('|', 7, 7), QStringLiteral("1"));
    QCOMPARE(seen[3].section('|', 3, 4), QStringLiteral("VA|---"));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
}

void TestEditor::cancel_placement_closes_the_dialog()
{
    Graph01->PaintBox1->setTag(1000);
    DF_Kraft->Show();
    Graph01->Abbruch1->Click();
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QVERIFY(!DF_Kraft->isVisible());
}

void TestEditor::capacity_symbol_follows_the_last_member()
{
    append("STF", "TP T 80", 0, {{"XL1", 1}});
    append("NC7", "41/41/2,5", 500, {{"XL1", 2}});
    ohne()->setSort("X1, Y1, Bauteil, Richtung");
    ohne()->First();
    ohne()->Next();
    Graph01->Timer3Timer(nullptr);
    QVERIFY(!Graph01->Image2->isHidden());
    // The cursor of the shared query stays where it was.
    QCOMPARE(ohne()->RecNo(), 2);
    // The frame beam last in the query hides it.
    append("STF", "TP T 80", 3000, {{"XL1", 1}});
    Graph01->Timer3Timer(nullptr);
    QVERIFY(Graph01->Image2->isHidden());
    QCOMPARE(Graph01->Panel12->width(), 1);
}

void TestEditor::fade_in_and_blinking_end_by_themselves()
{
    Graph01->Timer2->setTag(0);
    Graph01->Timer2->setEnabled(true);
    for (int i = 0; i < 256; ++i)
        Graph01->Timer2->fire();
    QCOMPARE(Graph01->alphaBlendValue(), 255);
    QCOMPARE(Statik1->alphaBlendValue(), 255);
    QVERIFY(!Graph01->Timer2->enabled());

    Graph01->Timer4->setTag(0);
    Graph01->Timer4->setEnabled(true);
    ZelPlan->ToolButton8->setImageIndex(0);
    Graph01->Timer4->fire();
    QCOMPARE(ZelPlan->ToolButton8->imageIndex(), -1);
    for (int i = 1; i < 30; ++i)
        Graph01->Timer4->fire();
    QCOMPARE(ZelPlan->ToolButton8->imageIndex(), 0);
    QVERIFY(!Graph01->Timer4->enabled());
}

void TestEditor::printed_vertical_construction_has_a_metre_scale()
{
    // Hung from the ceiling, the member at x 500.
    append("WD", "Decke", 0, {{"W04", 2400}, {"W06", pontix_test::kind_ceiling}, {"W25", 500}});
    append("NC", "41/21/2,0", 0, {{"XL1", 2}, {"XL2", 21}});
    DBTeile->setTag(dtReport);
    Graph01->PaintBox1Paint(nullptr);
    DBTeile->setTag(0);
    part_context().set_draw_target(dtEditor);
    const int w = StrToInt(ZelPlan->Edit3->text());
    const int y0 = StrToInt(Statik1->Panel15->caption()) + StrToInt(Statik1->Panel12->caption()) - 200 + 30 * w;
    const QImage image = zwspeicher->Image1->Picture()->Bitmap()->toImage();
    QVERIFY(image.rect().contains(300 * w, y0));
    // The base line runs from 20 w to 380 w.
    QVERIFY(image.pixelColor(100 * w, y0) != QColor(Qt::white));
    QVERIFY(image.pixelColor(300 * w, y0) != QColor(Qt::white));
    Statik1->konstruk->setCaption("0");
}

void TestEditor::cancelled_distributed_load_change_writes_nothing()
{
    append("QK", "Streckenlast", 1000, {{"Kraft1", 2}, {"XL1", 500}, {"Richtung", 0}});
    DBTeile->FormActivate(nullptr);
    DBTeile->StringGrid1->setCells(0, 1, "*");
    ZelPlan->SpeedButton28->setDown(false);
    ScriptedDialogHost& host = *host_;
    QString shownForce;
    host.onShowModal([&](QWidget*) {
        // The user types a new load and cancels.
        shownForce = qbelastung->Edit4->text();
        qbelastung->Edit3->setText("9");
        qbelastung->BitBtn1->Click();
        return int(mrCancel);
    });
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(host.modalWindows().size(), 1);
    QCOMPARE(shownForce, QStringLiteral("1,00"));
    QCOMPARE(qbelastung->caption(), QStringLiteral("Änderung Streckenlast"));
    QCOMPARE(ohne()->RecordCount(), 1);
    ohne()->First();
    QCOMPARE(ohne()->FieldByName("Kraft1").AsFloat(), 2.0);
    QCOMPARE(ZelPlan->Panel31->caption(), QStringLiteral("0"));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
}

void TestEditor::anchor_change_keeps_the_anchor()
{
    append("NC", "41/21/2,0", 0, {{"XL1", 3}, {"XL2", 21}});
    const qint64 id = append("BA", "Anker", 1000, {{"Y1", 2000}});
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(8, r) == "BA")
            grid->setCells(0, r, "*");
    ScriptedDialogHost& host = *host_;
    int record = -2;
    host.onShowModal([&](QWidget*) {
        record = bolzenanker->Panel19->tag();
        return int(mrOk);
    });
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(host.modalWindows().size(), 1);
    QVERIFY(record >= 1);
    QCOMPARE(bolzenanker->Panel19->tag(), -1);
    QCOMPARE(rows("BA"), 1);
    QVERIFY(ohne()->Locate("ID", id));
}

void TestEditor::marks_stay_on_their_elements()
{
    append("NC", "41/21/2,0", 0, {{"XL1", 3}, {"XL2", 21}});
    const qint64 marked = append("KF", "Kraft", 2500, {{"Kraft1", 1}});
    append("KF", "Kraft", 1000, {{"Kraft1", 1}});
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(12, r).toLongLong() == marked)
            grid->setCells(0, r, "*");
    // A new element that sorts first moves every row of the list down.
    append("KF", "Kraft", 200, {{"Kraft1", 1}});
    DBTeile->FormActivate(nullptr);
    Graph01->PaintBox1->Repaint();
    PartContext& pc = part_context();
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    Graph01->PaintBox1->Repaint();
    pc.canvas.stopRecording();
    const int s = StrToInt(Statik1->Edit1->text());
    const int markedX = 20 + screen_x(2500, s, 0);
    int yellow = 0;
    for (const CanvasOp& op : pc.canvas.recording()) {
        if (op.brushColor != clYellow || op.brushStyle != bsSolid || op.args.empty())
            continue;
        ++yellow;
        QVERIFY2(std::abs(op.args[0] - markedX) <= 2 * s, qPrintable(op.toString()));
    }
    QVERIFY(yellow > 0);
}

void TestEditor::mark_rows(const QString& lk)
{
    DBTeile->FormActivate(nullptr);
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(8, r) == lk)
            grid->setCells(0, r, "*");
}

void TestEditor::form_modes_hand_on_the_clicked_x_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<TForm*>("form");
    QTest::newRow("angle bracket") << 300 << static_cast<TForm*>(Datenmodul_WK);
    QTest::newRow("mounting angle") << 350 << static_cast<TForm*>(Datenmodul_MWS);
    QTest::newRow("support element") << 600 << static_cast<TForm*>(Datenmodul_SMD);
    QTest::newRow("threaded rod") << 650 << static_cast<TForm*>(Datenmodul_GW);
    QTest::newRow("pipe") << 1200 << static_cast<TForm*>(DatenmodulR);
}

void TestEditor::form_modes_hand_on_the_clicked_x()
{
    QFETCH(int, mode);
    QFETCH(TForm*, form);
    auto* x_edit = form->findChild<TEdit*>("Edit1");
    QVERIFY(x_edit);
    x_edit->setText(QString());
    Graph01->PaintBox1->setTag(mode);
    const int rowsBefore = ohne()->RecordCount();
    click(pixel_of_mm(1000), 100);
    QCOMPARE(x_edit->text(), QStringLiteral("1000"));
    QVERIFY(form->isVisible());
    // Marked changed when the form took the element over.
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text() == QStringLiteral("Verändert"), ohne()->RecordCount() > rowsBefore);
    // The mode stays armed: the next click hands on the next position.
    QCOMPARE(Graph01->PaintBox1->tag(), mode);
    click(pixel_of_mm(1500), 100);
    QCOMPARE(x_edit->text(), QStringLiteral("1500"));
    // A right click hands on nothing.
    click(pixel_of_mm(2500), 100, ssRight);
    QCOMPARE(x_edit->text(), QStringLiteral("1500"));
    form->Close();
    Graph01->PaintBox1->setTag(-1);
}

void TestEditor::duct_placed_by_click()
{
    append("NC7", "41/41", 0, {{"XL1", 3}, {"XL2", 41}, {"Y1", 2000}});
    Trechteckkanal* k = rechteckkanal;
    QString proposed;
    host_->onShowModal([&](QWidget*) {
        proposed = k->EditKx->text();
        k->Edit8->setText("K1");
        k->EditKB->setText("400");
        k->EditKH->setText("300");
        k->EditKs->setText("1");
        k->EditKD->setText("50");
        k->EditTx->setText("0");
        k->Button2->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->Repaint();
    Graph01->PaintBox1->setTag(1300);
    // Between two ruler marks the duct lands on the nearer 100 mm.
    click(pixel_of_mm(1230), 100);
    QCOMPARE(proposed, QStringLiteral("1200"));
    QCOMPARE(rows("LKA"), 1);
    QVERIFY(ohne()->Locate("LK", "LKA"));
    QCOMPARE(ohne()->FieldByName("X").AsInteger(), 1200);
    QCOMPARE(ohne()->FieldByName("Text01").AsString(), QStringLiteral("K1"));
    QCOMPARE(ohne()->FieldByName("XL1").AsFloat(), 400.0);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

void TestEditor::free_support_takes_the_clicked_point_data()
{
    QTest::addColumn<bool>("above");
    QTest::newRow("above the member line") << true;
    QTest::newRow("below the member line") << false;
}

void TestEditor::free_support_takes_the_clicked_point()
{
    QFETCH(bool, above);
    append("NC", "41/41/2,5", 0, {{"XL1", 3}, {"XL2", 41}, {"Y1", 2000}});
    Graph01->PaintBox1->Repaint();
    QCOMPARE(DBTeile->Panel2->caption().trimmed(), QStringLiteral("41"));
    Graph01->PaintBox1->setTag(1600);
    click(pixel_of_mm(1000), above ? 5 : Graph01->PaintBox1->height() - 5);
    const double y_mm = StrToFloat(Graph01->Edit7->text()) * 1000;
    QCOMPARE(y_mm > 2000, above);
    TDatenmodul_FDG* f = Datenmodul_FDG;
    QCOMPARE(f->Edit2->text(), QStringLiteral("1000"));
    QCOMPARE(f->Edit3->text(), QStringLiteral("0"));
    QCOMPARE(f->Edit5->text(), FormatFloat("0", y_mm));
    // Above the member line the support reaches the member's top edge.
    QCOMPARE(f->Edit7->text(), above ? QStringLiteral("2041") : QStringLiteral("2000"));
    QCOMPARE(f->caption(), QStringLiteral("Auswahl Frei def. Stütze"));
    QVERIFY(f->isVisible());
    QCOMPARE(Graph01->PaintBox1->tag(), 1600);
    f->Close();
    Graph01->PaintBox1->setTag(-1);
}

void TestEditor::member_capacity_in_the_header_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<double>("kraft1");
    QTest::addColumn<QString>("shown");
    QTest::newRow("rail from the catalogue") << "NC7" << "27/15" << 0.0 << "1,50 kN";
    QTest::newRow("rail with its own capacity") << "NC7" << "27/15" << 3.0 << "3,00 kN";
    QTest::newRow("rail unknown to the catalogue") << "NC7" << "99/99" << 0.0 << "0,00 kN";
    QTest::newRow("steel profile") << "1025" << "IPE 100" << 0.0 << "30,00 kN";
    QTest::newRow("firm's beam") << "STF" << "STF 120" << 0.0 << "30,00 kN";
    QTest::newRow("frame profile 80") << "STF" << "TP T 80/30" << 0.0 << "10,00 kN";
    QTest::newRow("frame profile 100") << "STF" << "TP T 100" << 0.0 << "20,00 kN";
}

void TestEditor::member_capacity_in_the_header()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(double, kraft1);
    QFETCH(QString, shown);
    DataModule1->ADOQuery_SK_NC->Close();
    append(lk, bauteil, 0, {{"XL1", 3}, {"XL2", 41}, {"Kraft1", kraft1}});
    Graph01->PaintBox1->Repaint();
    QCOMPARE(Graph01->Panel19->caption(), shown);
    DataModule1->ADOQuery_SK_NC->Close();
}

void TestEditor::frame_profile_leaves_its_position_record()
{
    // A frame profile hung from the ceiling (position code 1).
    datenformular->Edit3->setText("3000");
    append("WD", "Decke", 0, {{"Y1", 3000}, {"Y", 3000}, {"W06", pontix_test::kind_ceiling}});
    append("STF", "TP T 80", 1500, {{"XL1", 2.4}, {"XL2", 80}, {"W01", 1}, {"Y1", 600}});
    Graph01->PaintBox1->Repaint();
    QCOMPARE(datenformular->ListBox1->items().Count(), 1);
    QCOMPARE(datenformular->ListBox1->items()[0], QStringLiteral("001500;000600;002400;01;TP T 80"));
    QCOMPARE(Graph01->Nolvat->caption(), QStringLiteral("stf"));
}

void TestEditor::force_gets_the_bracket_it_hangs_on()
{
    // A standing construction with a cantilever bracket at 1000 mm that
    // reaches 300 mm up; a force of a bracket size code without a number.
    // The rail is the member: the painting lists the bracket (number 02)
    // after it in the attachment list.
    pontix_test::append_kind_row(ohne(), pontix_test::kind_floor, 0, 500);
    append("NC", "41/41/2,0", 500, {{"XL1", 2}, {"XL2", 41}});
    const qint64 bracket = append("AK", "AK 300", 0, {{"Y1", 1000}, {"Richtung", 0}, {"XL2", 300}});
    QVERIFY(ohne()->Locate("ID", bracket));
    ohne()->Edit();
    ohne()->FieldByName("LN").setAsString("02");
    ohne()->Post();
    TStrings& list = speicher->LB_LN_ZN->items();
    const qint64 id = append("KF", "Kraft", 250, {{"Y", 1100}, {"W15", 150}, {"Kraft1", 1}});
    Statik1->Memo1->lines().Clear();
    Graph01->PaintBox1->Repaint();
    QVERIFY(list.list().contains("00002;0;1000;AK 300;0;AK;300;0;"));
    QVERIFY(ohne()->Locate("ID", id));
    QCOMPARE(ohne()->FieldByName("ZN").AsString(), QStringLiteral("02"));
    QCOMPARE(Statik1->Memo1->lines().Count(), 0);

    // Moved above the bracket's reach: listed for the auto-correction and
    // warned about once, however often it is painted.
    ohne()->Edit();
    ohne()->FieldByName("Y").setAsFloat(1400);
    ohne()->Post();
    const int grid_rows = auto_belastung->StringGrid1->rowCount();
    Graph01->PaintBox1->Repaint();
    Graph01->PaintBox1->Repaint();
    QVERIFY(ohne()->Locate("ID", id));
    QCOMPARE(ohne()->FieldByName("ZN").AsString(), QStringLiteral("02"));
    QCOMPARE(Statik1->Memo1->lines().Count(), 1);
    QVERIFY(Statik1->Memo1->lines()[0].startsWith("ZN=02 "));
    QVERIFY(auto_belastung->StringGrid1->rowCount() > grid_rows);
    const int last = auto_belastung->StringGrid1->rowCount() - 1;
    QCOMPARE(auto_belastung->StringGrid1->cells(3, last), QStringLiteral("1400"));
    QCOMPARE(auto_belastung->StringGrid1->cells(4, last), QStringLiteral("02"));
    list.Clear();
}

void TestEditor::force_labels_itself_vertically_data()
{
    QTest::addColumn<bool>("labels");
    QTest::addColumn<double>("offset");
    QTest::newRow("labels on") << true << 0.0;
    QTest::newRow("labels off") << false << 0.0;
    // An explicit label placement leaves the texts to the arrow.
    QTest::newRow("placed label") << true << 30.0;
}

void TestEditor::force_labels_itself_vertically()
{
    QFETCH(bool, labels);
    QFETCH(double, offset);
    append("KF", "Kraft", 1000, {{"Kraft1", 2.5}, {"Richtung", 0}, {"W05", offset}});
    ohne()->Last();
    ohne()->Edit();
    ohne()->FieldByName("Text01").setAsString("F1");
    ohne()->Post();
    const bool was = Statik1->CheckBox3->checked();
    Statik1->CheckBox3->setChecked(labels);
    TCanvas* c = Graph01->PaintBox1->Canvas();
    c->clearRecording();
    c->startRecording();
    Graph01->PaintBox1->Repaint();
    c->stopRecording();
    Statik1->CheckBox3->setChecked(was);
    std::vector<CanvasOp> texts;
    for (const CanvasOp& op : c->recording())
        if (op.name == "TextOut" && op.fontOrientation == 900)
            texts.push_back(op);
    if (!labels || offset != 0) {
        QVERIFY(texts.empty());
        return;
    }
    QCOMPARE(int(texts.size()), 2);
    QCOMPARE(texts[0].text, QStringLiteral("2,5 kN"));
    QCOMPARE(texts[1].text, QStringLiteral(" F1 "));
    // Both stand on the same height, the value 12 pixels right of the name.
    QCOMPARE(texts[0].args[1], texts[1].args[1]);
    QCOMPARE(texts[0].args[0] - texts[1].args[0], 12);
}

void TestEditor::pipe_labels_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("count");
    QTest::newRow("above, default place") << 0 << "1;0;0;" << 900 << 2;
    QTest::newRow("above, empty place") << 0 << "" << 900 << 2;
    // A moved label is the pipe drawing's own.
    QTest::newRow("above, moved") << 0 << "0;0;0;" << 900 << 0;
    QTest::newRow("beside, empty place") << 2 << "" << 0 << 2;
    QTest::newRow("beside, moved") << 2 << "1;0;0;" << 0 << 0;
}

void TestEditor::pipe_labels()
{
    QFETCH(int, dir);
    QFETCH(QString, place);
    QFETCH(int, orientation);
    QFETCH(int, count);
    append("NC", "41/41/2,5", 0, {{"XL1", 3}, {"XL2", 41}, {"Y1", 2000}});
    append("RR", "DN 100", 1000, {{"XL1", 114.3}, {"XL2", 3.6}, {"Kraft1", 0.004}, {"Richtung", dir}});
    ohne()->Last();
    ohne()->Edit();
    ohne()->FieldByName("Text01").setAsString("R1");
    ohne()->FieldByName("XYPos").setAsString(place);
    ohne()->Post();
    const bool was = Statik1->CheckBox3->checked();
    Statik1->CheckBox3->setChecked(true);
    TCanvas* c = Graph01->PaintBox1->Canvas();
    c->clearRecording();
    c->startRecording();
    Graph01->PaintBox1->Repaint();
    c->stopRecording();
    Statik1->CheckBox3->setChecked(was);
    std::vector<CanvasOp> texts;
    for (const CanvasOp& op : c->recording())
        if (op.name == "TextOut" && (op.text == " R1 " || op.text.endsWith(" kN ")))
            texts.push_back(op);
    QCOMPARE(int(texts.size()), count);
    if (count == 0)
        return;
    // A load below 0,01 kN is shown as 0,01 kN.
    QCOMPARE(texts[0].text, QStringLiteral(" 0,01 kN "));
    QCOMPARE(texts[0].fontOrientation, orientation);
    if (orientation == 900) {
        QCOMPARE(texts[0].args[1], texts[1].args[1]);
        QCOMPARE(texts[0].args[0] - texts[1].args[0], 12);
    } else {
        // Beside the pipe: the load 6 pixels below, the name 6 above.
        QCOMPARE(texts[0].args[1] - texts[1].args[1], 12);
    }
}

void TestEditor::pipe_gets_the_angle_bracket_it_rests_on()
{
    // Hung from the ceiling: an angle bracket turned upward at x 400,
    // y 1500, numbered 05; a pipe on bracket size 150 at x 300 on the same
    // height. The painting lists the bracket in the attachment list.
    pontix_test::append_kind_row(ohne(), pontix_test::kind_ceiling, 3000);
    const qint64 bracket = append("WK", "WK 150", 400, {{"Y1", 1500}, {"Richtung", 1}});
    QVERIFY(ohne()->Locate("ID", bracket));
    ohne()->Edit();
    ohne()->FieldByName("LN").setAsString("05");
    ohne()->Post();
    TStrings& list = speicher->LB_LN_ZN->items();
    const qint64 on = append("RR", "DN 50", 300, {{"Y1", 1500}, {"W15", 150}, {"XL1", 60.3}});
    const qint64 off = append("RR", "DN 50", 500, {{"Y1", 1500}, {"W15", 150}, {"XL1", 60.3}});
    Graph01->PaintBox1->Repaint();
    QVERIFY(ohne()->Locate("ID", on));
    QCOMPARE(ohne()->FieldByName("ZN").AsString(), QStringLiteral("05"));
    QVERIFY(ohne()->Locate("ID", off));
    QCOMPARE(ohne()->FieldByName("ZN").AsString(), QString());
    list.Clear();
}

void TestEditor::pointer_feeds_the_open_dialog_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("expected");
    QTest::newRow("point load x") << 4 << true << "DF_Kraft.Edit_x" << "1500";
    QTest::newRow("point load, option off") << 4 << false << "DF_Kraft.Edit_x" << "untouched";
    QTest::newRow("mounting angle x") << 13 << true << "Datenmodul_MWS.Edit1" << "1500";
    QTest::newRow("mounting angle, option off") << 13 << false << "Datenmodul_MWS.Edit1" << "untouched";
}

void TestEditor::pointer_feeds_the_open_dialog()
{
    QFETCH(int, code);
    QFETCH(bool, option);
    QFETCH(QString, control);
    QFETCH(QString, expected);
    const QStringList path = control.split('.');
    TForm* form = path[0] == "DF_Kraft" ? static_cast<TForm*>(DF_Kraft) : static_cast<TForm*>(Datenmodul_MWS);
    auto* edit = form->findChild<TEdit*>(path[1]);
    QVERIFY(edit);
    edit->setText("untouched");
    Einstellungen->CheckBox4->setChecked(option);
    const int old_code = Statik1->Panel6->tag();
    Statik1->Panel6->setTag(code);
    Graph01->PaintBox1->setTag(1000);
    Graph01->PaintBox1->Repaint();
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, 0, pixel_of_mm(1500), 100);
    Statik1->Panel6->setTag(old_code);
    Graph01->PaintBox1->setTag(-1);
    QCOMPARE(edit->text(), expected);
}

void TestEditor::cantilever_bracket_hovers_beside_the_pointer()
{
    TADOQuery* q = DataModule1->ADOQuery_SK_AK;
    q->Close();
    q->setSQL("select * from AK08_10 order by rowid");
    q->Open();
    ZelPlan->Panel22->setCaption("0");
    Graph01->PaintBox1->setTag(400);
    const int s = StrToInt(Statik1->Edit1->text());
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, 0, 300, 100);
    // Drawn once: the flag says the picture is there.
    QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("1"));
    QVERIFY(Image_BT->isVisible());
    const int H = int(s / 100.0 * 2 * q->FieldByName("A").AsFloat() + 1);
    QCOMPARE(Image_BT->height(), H);
    QCOMPARE(Image_BT->left(), ZelPlan->left() + Statik1->width() + 300 + 12);
    QCOMPARE(Image_BT->top(), Graph01->top() + 100 - H / 2 + 44);
    QCOMPARE(Image_BT->tag(), Image_BT->left());
    pontix_test::save_screenshot(Image_BT, "editor_hover_cantilever");
    // The picture follows the pointer without being drawn again.
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, 0, 340, 100);
    QCOMPARE(Image_BT->left(), ZelPlan->left() + Statik1->width() + 340 + 12);
    Image_BT->Hide();
    q->Close();
    Graph01->PaintBox1->setTag(-1);
    ZelPlan->Panel22->setCaption("0");
}

void TestEditor::update_notice_names_a_newer_version()
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QDir().mkpath(user_data_folder());
    const QString file = QDir(user_data_folder()).filePath("versioninternet.txt");
    TStrings version;
    version.setText("4-2*123\r\n01.03.2027");
    version.SaveToFile(file);
    InfoBox->Label4->setCaption("4.2.120");
    speicher->Memo1u->lines().setText("005");
    ZelPlan->ToolButton8->setVisible(false);
    Graph01->Timer4->setEnabled(false);
    Graph01->Panel20->setVisible(true);
    Graph01->Timer5->setTag(0);
    Graph01->Timer5->setEnabled(true);
    for (int i = 0; i <= 14; ++i)
        Graph01->Timer5->fire();
    QCOMPARE(Graph01->StatusBar1->Panels(4)->text(),
             QStringLiteral("Version 4.2.123 - Datum 01.03.2027 ist im Internet vorhanden"));
    QVERIFY(!Graph01->Timer5->enabled());
    QVERIFY(ZelPlan->ToolButton8->isVisibleTo(ZelPlan));
    QVERIFY(Graph01->Timer4->enabled());
    Graph01->Timer4->setEnabled(false);
    // The fetched file is removed afterwards.
    Graph01->Timer5->fire();
    QVERIFY(!QFile::exists(file));
    qunsetenv("XDG_DATA_HOME");
}

void TestEditor::fire_case_named_on_the_editor()
{
    const int choice = Statik1->RG_brand->itemIndex();
    // The workbench's fire-case choice: 300 °C, 600 °C, free, four classes.
    while (Statik1->RG_brand->items().Count() < 7)
        Statik1->RG_brand->items().Add(QString::number(Statik1->RG_brand->items().Count()));
    ZelPlan->feuer->setTag(1);
    Statik1->RG_brand->setItemIndex(4);
    Graph01->PaintBox1->Repaint();
    QVERIFY(Graph01->SpeedButtonbrand->isVisibleTo(Graph01));
    QCOMPARE(Graph01->SpeedButtonbrand->caption(), QStringLiteral("FWD_60"));
    ZelPlan->feuer->setTag(0);
    Graph01->PaintBox1->Repaint();
    QVERIFY(!Statik1->RG_brand->isVisibleTo(Statik1));
    QVERIFY(!Statik1->LabelFWD->isEnabled());
    Statik1->RG_brand->setItemIndex(choice);
}

void TestEditor::portal_members_set_the_floor_flag_and_draw()
{
    PartContext& pc = part_context();
    append("TP_V1", "TP T 80", 300, {{"XL1", 2000}, {"W01", 80}, {"Richtung", 0}});
    Graph01->PaintBox1->Repaint();
    QCOMPARE(speicher_Trastel->EditDEFB->text(), QStringLiteral("FB"));
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    append("TP_E1", "TP T 80", 300, {{"XL1", 1000}, {"W01", 80}, {"W15", 500}, {"Richtung", 1}});
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    Graph01->PaintBox1->Repaint();
    pc.canvas.stopRecording();
    QCOMPARE(speicher_Trastel->EditDEFB->text(), QStringLiteral("DE"));
    QVERIFY(!pc.canvas.recording().empty());
    // A profile the frame system does not know draws nothing.
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    append("TP_E1", "IPE 100", 300, {{"XL1", 1000}, {"W01", 80}, {"W15", 500}, {"Richtung", 1}});
    pc.canvas.clearRecording();
    pc.canvas.startRecording();
    Graph01->PaintBox1->Repaint();
    pc.canvas.stopRecording();
    int drawn = 0;
    for (const CanvasOp& op : pc.canvas.recording())
        drawn += op.name == "Polygon" || op.name == "Rectangle";
    QCOMPARE(drawn, 0);
}

void TestEditor::marked_rail_and_free_support_fill_their_dialogs()
{
    // An aluminium rail (material code 3) 3 m long.
    append("NC7", "27/42 ALU", 0, {{"XL1", 3}, {"XL2", 41}, {"W01", 3}, {"Y1", 2000}});
    ohne()->Last();
    ohne()->Edit();
    ohne()->FieldByName("Text01").setAsString("S1");
    ohne()->Post();
    mark_rows("NC7");
    Graph01->BTndern1Click(nullptr);
    TDatenmodul_NC* nc = Datenmodul_NC;
    QVERIFY(nc->isVisible());
    QCOMPARE(nc->tag(), 1);
    QCOMPARE(nc->Edit6->text(), QStringLiteral("3000"));
    QCOMPARE(nc->Edit3T->text(), QStringLiteral("S1"));
    QCOMPARE(nc->Edit2a->text(), QStringLiteral("2000"));
    QVERIFY(!nc->Edit1->isEnabled());
    QVERIFY(!nc->BitBtn1->isEnabled());
    QCOMPARE(nc->caption(), QStringLiteral("Änderung Montageschiene"));
    TADOQuery* cat = DataModule1->ADOQuery_SK_NC;
    QCOMPARE(cat->FieldByName("Montageschiene").AsString(), QStringLiteral("27/42 ALU"));
    QCOMPARE(cat->FieldByName("Material").AsString(), QStringLiteral("Aluminium"));
    nc->Hide();

    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    append("FDS", "FDS", 700, {{"Y", 1800}, {"W01", 25}, {"W02", 2900}, {"Richtung", 3}, {"W04", 2}, {"W05", 0}});
    mark_rows("FDS");
    Graph01->BTndern1Click(nullptr);
    TDatenmodul_FDG* fdg = Datenmodul_FDG;
    QVERIFY(fdg->isVisible());
    QCOMPARE(fdg->Button4->tag(), 1);
    QCOMPARE(fdg->Button4->caption(), QStringLiteral("Ändern"));
    QCOMPARE(fdg->Edit2->text(), QStringLiteral("700"));
    QCOMPARE(fdg->Edit7->text(), QStringLiteral("1800"));
    QCOMPARE(fdg->Edit5->text(), QStringLiteral("2900"));
    QVERIFY(fdg->SpeedButton11->down());
    QVERIFY(fdg->SpeedButton6->down());
    QCOMPARE(fdg->tag(), 1);
    fdg->Hide();
}

void TestEditor::special_beam_placed_by_click_data()
{
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("yield");
    QTest::newRow("aluminium") << "ALU" << "80";
    QTest::newRow("other material") << "S275" << "";
}

void TestEditor::special_beam_placed_by_click()
{
    QFETCH(QString, material);
    QFETCH(QString, yield);
    TDatenmodul_So* d = Datenmodul_So;
    host_->onShowModal([&](QWidget*) {
        TStringGrid* g = d->StringGrid2;
        if (g->rowCount() < 2)
            g->setRowCount(2);
        if (g->colCount() < 10)
            g->setColCount(10);
        const QStringList cells = {"", "SB 1", material, "2,5", "10,5", "12", "40", "", "", "70000"};
        for (int c = 0; c < cells.size(); ++c)
            g->setCells(c, 1, cells[c]);
        g->setRow(1);
        d->BitBtn1->Click();  // "Übernehmen"
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(520);
    click(pixel_of_mm(1000), 100);
    QCOMPARE(rows("SOT"), 1);
    QVERIFY(ohne()->Locate("LK", "SOT"));
    QCOMPARE(ohne()->FieldByName("Kurzzeichen").AsString(), QStringLiteral("SB 1"));
    QCOMPARE(ohne()->FieldByName("XL1").AsFloat(), 1000.0);
    QCOMPARE(ohne()->FieldByName("W10").AsFloat(), 10.5);
    QCOMPARE(ohne()->FieldByName("W14").AsFloat(), 70000.0);
    QCOMPARE(ohne()->FieldByName("W01").AsString(), yield);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    // A second beam is refused: the construction has its member.
    host_->onShowModal([d](QWidget*) {
        d->BitBtn1->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(520);
    click(pixel_of_mm(1000), 100);
    QCOMPARE(rows("SOT"), 1);
    QCOMPARE(host_->messages().back().text, QStringLiteral("Montageschiene auf Koordinate bereits vorhanden"));
}

void TestEditor::steel_profile_placed_by_click()
{
    // Without walls the dialog proposes 1000 mm.
    host_->onShowModal([](QWidget*) {
        traeger10251->BitBtn2->Click();
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(531);
    click(pixel_of_mm(1000), 100);
    QCOMPARE(rows("1025"), 1);
    QVERIFY(ohne()->Locate("LK", "1025"));
    QCOMPARE(ohne()->FieldByName("Kurzzeichen").AsString(), QStringLiteral("Profil DIN 1025 -1"));
    QCOMPARE(ohne()->FieldByName("XL1").AsFloat(), 1.0);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // A second profile is refused: the construction has its member.
    Graph01->PaintBox1->setTag(534);
    host_->onShowModal([](QWidget*) {
        traeger1026->BitBtn2->Click();
        return int(mrOk);
    });
    click(pixel_of_mm(1000), 100);
    QCOMPARE(rows("1025"), 1);
    QCOMPARE(int(host_->messages().size()), 1);
    QCOMPARE(host_->messages()[0].text, QStringLiteral("Montageschiene auf Koordinate bereits vorhanden"));
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

void TestEditor::marked_duct_and_beam_open_their_change()
{
    append("NC7", "41/41", 0, {{"XL1", 3}, {"XL2", 41}, {"Y1", 2000}});
    append("LKA", "Kanal", 1000, {{"XL1", 400}, {"XL2", 300}, {"W04", 50}, {"W03", 1}});
    mark_rows("LKA");
    QString width;
    host_->onShowModal([&](QWidget*) {
        width = rechteckkanal->EditKB->text();
        rechteckkanal->Close();
        return int(mrCancel);
    });
    Graph01->BTndern1Click(nullptr);
    QCOMPARE(width, QStringLiteral("400"));
    QCOMPARE(rows("LKA"), 1);

    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    append("STF", "STF 120", 0, {{"XL1", 2.4}, {"Richtung", 1}, {"Y1", 2000}});
    mark_rows("STF");
    Graph01->BTndern1Click(nullptr);
    TDF_Zelmor_Traeger* f = DF_Zelmor_Traeger;
    QVERIFY(f->isVisible());
    QCOMPARE(f->Panel1->tag(), 1);
    QCOMPARE(f->Panel_BT->caption(), QStringLiteral("STF 120"));
    QCOMPARE(f->Edit2->text(), QStringLiteral("2400"));
    QCOMPARE(f->Lage->tag(), 1);
    f->Hide();
}

void TestEditor::screenshot_of_a_small_construction()
{
    small_construction();
    Graph01->PaintBox1->Repaint();
    QVERIFY(Graph01->last_paint_rows() == 6);
    pontix_test::save_screenshot(Graph01, QStringLiteral("editor_small_construction"));
}

PONTIX_TEST_MAIN(TestEditor)
#include "tst_editor.moc"
