#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DatenAK.h"
#include "DatenGW.h"
#include "DatenNCu.h"
#include "DatenTP_TXX.h"
#include "DatenWD.h"
#include "Datenmodul_MS.h"
#include "DatenSS.h"
#include "DF_Kraft.h"
#include "Dialogs.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Image_BT.h"
#include "Kurzzeichen.h"
#include "Lageru.h"
#include "PaintControls.h"
#include "Pu_tx_de_fbu.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "kanalu.h"
#include "konstruktionsauswahlu.h"
#include "profilhalteru.h"

#include <QTemporaryDir>

// The canvas click and the pointer movement of the construction editor:
// what each placement mode hands to its form or writes itself, range
// marking, and what the pointer feeds into the open dialogs.
class TestClick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void building_body_modes_data();
    void building_body_modes();
    void ceiling_height_wins();
    void bearing_dialog_gets_the_position_data();
    void bearing_dialog_gets_the_position();
    void anchor_modes_outside_wall_kinds_data();
    void anchor_modes_outside_wall_kinds();
    void distributed_load_dialog_prepared();
    void rail_forms_take_the_x();
    void mode_550_only_ends_the_mode();
    void point_load_on_a_portal_keeps_the_typed_force();
    void popup_places_at_the_last_read_out();
    void cancelled_duct_ends_the_placement();
    void catalogue_rail_label_proposes_the_ruler_x();
    void range_marking_data();
    void range_marking();
    void range_marking_option_off_leaves_marks();
    void range_frame_follows_the_pointer();
    void cantilever_bracket_gets_member_position_data();
    void cantilever_bracket_gets_member_position();
    void cantilever_hover_on_a_ceiling();
    void frame_beam_hover_defaults_its_length();
    void strut_hover_only_on_wall_kinds();
    void building_body_preview_follows_the_pointer_data();
    void building_body_preview_follows_the_pointer();
    void distributed_load_snaps_by_the_frame_series_data();
    void distributed_load_snaps_by_the_frame_series();

private:
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    void append(const QString& lk, double x);
    int pixel_of_mm(double mm) const;
    void move(int X, int Y, TShiftState shift = 0);
    void click(int X, int Y, TShiftState shift = ssLeft);
    QStringList marked_x() const;
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestClick::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
    // A fixed scale: the pixel of a millimetre stays put between clicks.
    Statik1->CheckBox1->setChecked(false);
}

void TestClick::cleanupTestCase()
{
    destroy_all_forms();
}

void TestClick::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    ohne()->setSort(QString());
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    datenformular->Edit3->setText("0");
    datenformular->Edit4->setText("0");
    Statik1->konstruk->setCaption("0");
    konstruktionsauswahl->SP_LRW->setDown(true);
    Statik1->CheckBox1->setChecked(false);
    Statik1->Edit1->setText("50");
    Statik1->Panel6->setTag(0);
    Graph01->PaintBox1->setTag(-1);
    Graph01->PaintBox3->setTag(0);
    Graph01->ScrollBar2->setPosition(0);
    Graph01->StatusBar1->Panels(0)->setText(QString());
    Einstellungen->CheckBox3->setChecked(false);
    Einstellungen->CheckBox4->setChecked(false);
    ZelPlan->Panel22->setCaption("0");
    Image_BT->Hide();
}

void TestClick::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
    Graph01->PaintBox1->setTag(-1);
    Statik1->Panel6->setTag(0);
}

void TestClick::append(const QString& lk, double x)
{
    ohne()->Append();
    ohne()->FieldByName("LK").setAsString(lk);
    ohne()->FieldByName("Bauteil").setAsString(lk);
    ohne()->FieldByName("X").setAsFloat(x);
    ohne()->FieldByName("X1").setAsFloat(x);
    ohne()->FieldByName("Y").setAsFloat(160);
    ohne()->FieldByName("Kraft1").setAsFloat(1);
    ohne()->Post();
}

int TestClick::pixel_of_mm(double mm) const
{
    return int(mm * StrToInt(Statik1->Edit1->text()) / 100) + 20;
}

void TestClick::move(int X, int Y, TShiftState shift)
{
    Graph01->PaintBox1MouseMove(Graph01->PaintBox1, shift, X, Y);
}

void TestClick::click(int X, int Y, TShiftState shift)
{
    move(X, Y, shift);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, shift & ssLeft ? mbLeft : mbRight, shift, X, Y);
}

QStringList TestClick::marked_x() const
{
    QStringList xs;
    TStringGrid* grid = DBTeile->StringGrid1;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(0, r) == "*")
            xs << FormatFloat("0", parse_number(grid->cells(1, r)));
    return xs;
}

// ------------------------------------------------------------ placement

// The building-body form gets the kind in its Tag and the position in its
// edits; the click then takes the element over and ends the mode.
void TestClick::building_body_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");  // y edit before the click
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("ceiling, nothing known: 500") << 52 << "0" << "0" << "500";
    QTest::newRow("ceiling, typed height") << 52 << "2700" << "0" << "2700";
    QTest::newRow("plinth on the floor") << 54 << "0" << "1500" << "0";
    QTest::newRow("plinth at the ceiling, nothing known") << 55 << "0" << "1500" << "500";
}

void TestClick::building_body_modes()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, x);
    QFETCH(QString, y);
    TDatenmodul_Wand* form = Datenmodul_Wand;
    form->Edit2->setText(typed);
    Graph01->PaintBox1->setTag(mode);
    click(pixel_of_mm(1500), 100);
    QCOMPARE(form->Edit1->text(), x);
    QCOMPARE(form->Edit2->text(), y);
    QCOMPARE(form->tag(), 0);
    QCOMPARE(ohne()->RecordCount(), 1);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Graph01->PaintBox1->cursorId(), int(crCross));
    QCOMPARE(Graph01->PaintBox4->cursorId(), int(crDefault));
}

// Once a ceiling exists its height wins over whatever the form holds.
void TestClick::ceiling_height_wins()
{
    TDatenmodul_Wand* form = Datenmodul_Wand;
    form->Edit2->setText("2700");
    Graph01->PaintBox1->setTag(52);
    click(pixel_of_mm(1500), 100);
    Graph01->PaintBox1->Repaint();
    QCOMPARE(datenformular->Edit3->text(), QStringLiteral("2700"));
    form->Edit2->setText("900");
    Graph01->PaintBox1->setTag(55);
    click(pixel_of_mm(1500), 100);
    QCOMPARE(form->Edit2->text(), QStringLiteral("2700"));
}

void TestClick::bearing_dialog_gets_the_position_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::newRow("floating, wall kind: pointer x, member height") << 100 << 0 << "1500" << "2000";
    QTest::newRow("fixed, wall kind") << 200 << 0 << "1500" << "2000";
    QTest::newRow("floating, ceiling kind: member x, pointer y") << 100 << 1 << "700" << "y0";
}

void TestClick::bearing_dialog_gets_the_position()
{
    QFETCH(int, mode);
    QFETCH(int, kind);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Statik1->konstruk->setCaption(QString::number(kind));
    datenformular->lagex0->setText("700");
    Lager->Edit1->setText("old name");
    QStringList seen;
    host_->onShowModal([&](QWidget*) {
        seen << Lager->Edit1->text() << Lager->Edit2->text() << Lager->Edit3->text();
        return int(mrCancel);
    });
    Graph01->PaintBox1->setTag(mode);
    click(pixel_of_mm(1500), 100);
    if (y == "y0")
        y = FormatFloat("0", StrToFloat(Graph01->Edit7->text()) * 1000);
    QCOMPARE(seen, (QStringList{QString(), x, y}));
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// Anchors and profile holders belong to wall constructions: elsewhere the
// click places nothing, yet still ends the mode unless "further ones" is
// ticked, which keeps it and shows the form.
void TestClick::anchor_modes_outside_wall_kinds_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("further");
    QTest::newRow("anchor, single") << 210 << false;
    QTest::newRow("anchor, further") << 210 << true;
    QTest::newRow("holder, single") << 211 << false;
    QTest::newRow("holder, further") << 211 << true;
}

void TestClick::anchor_modes_outside_wall_kinds()
{
    QFETCH(int, mode);
    QFETCH(bool, further);
    TForm* form = mode == 210 ? static_cast<TForm*>(bolzenanker) : static_cast<TForm*>(profilhalter);
    TCheckBox* again = mode == 210 ? bolzenanker->CheckBox1 : profilhalter->CheckBox1;
    again->setChecked(further);
    form->Hide();
    Statik1->konstruk->setCaption("1");
    Graph01->PaintBox1->setCursorId(crHandPoint);
    Graph01->PaintBox4->setCursorId(crHandPoint);
    Graph01->PaintBox1->setTag(mode);
    click(pixel_of_mm(1500), 100);
    QCOMPARE(ohne()->RecordCount(), 0);
    QCOMPARE(Graph01->PaintBox1->tag(), further ? mode : -1);
    QCOMPARE(Graph01->PaintBox1->cursorId(), further ? int(crHandPoint) : int(crCross));
    QCOMPARE(Graph01->PaintBox4->cursorId(), int(crDefault));
    QCOMPARE(form->isVisible(), further);
    form->Hide();
    again->setChecked(false);
}

void TestClick::distributed_load_dialog_prepared()
{
    QStringList seen;
    int tag = 0;
    host_->onShowModal([&](QWidget*) {
        seen << qbelastung->Edit1->text() << qbelastung->Edit2->text() << qbelastung->Edit3->text()
             << qbelastung->caption() << qbelastung->beenden->caption() << qbelastung->BitBtn1->caption();
        tag = qbelastung->tag();
        return int(mrCancel);
    });
    Graph01->PaintBox1->setTag(1100);
    // 1230 mm on the canvas: the dialog is offered the nearer 100 mm.
    click(pixel_of_mm(1230), 100);
    QCOMPARE(seen, (QStringList{"1200", "0", "0", "Auswahl Streckenlast", "Übernehmen", "Abbruch"}));
    QCOMPARE(tag, -1);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Graph01->PaintBox1->cursorId(), int(crCross));
}

void TestClick::rail_forms_take_the_x()
{
    Datenmodul_MS->Hide();
    Graph01->PaintBox1->setTag(510);
    click(pixel_of_mm(1500), 100);
    QCOMPARE(Datenmodul_MS->Edit1->text(), QStringLiteral("1500"));
    QVERIFY(!Datenmodul_MS->isVisible());
    QCOMPARE(Graph01->PaintBox1->tag(), 510);

    Image_BT->Show();
    Graph01->PaintBox1->setTag(512);
    click(pixel_of_mm(2500), 100);
    // The rail form works the position out itself; the hover picture goes.
    QVERIFY(!Image_BT->isVisible());
}

void TestClick::mode_550_only_ends_the_mode()
{
    append("KF", 1000);
    ohne()->setSort(QString());
    Graph01->PaintBox1->setTag(550);
    click(pixel_of_mm(1500), 100);
    QCOMPARE(ohne()->RecordCount(), 1);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // Nothing was placed: the construction is not marked changed.
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
}

// On a portal the vertical force is armed again after each click, and the
// force typed in the dialog stays for the next one.
void TestClick::point_load_on_a_portal_keeps_the_typed_force()
{
    konstruktionsauswahl->SP_UP_FB->setDown(true);
    for (int i = 0; i < 4; ++i)
        host_->answerMessage(IDNO);
    DF_Kraft->Hide();
    DF_Kraft->Edit5->setText("2,5");
    DF_Kraft->Edit_y->setText(QString());
    Graph01->PaintBox1->setTag(1000);
    click(pixel_of_mm(1500), 200);
    const QString y = FloatToStr(parse_number(Graph01->Edit7->text()) * 1000);
    konstruktionsauswahl->SP_LRW->setDown(true);  // releases the portal kind
    QCOMPARE(DF_Kraft->Edit5->text(), QStringLiteral("2,5"));
    // The workbench re-arms the vertical force and shows its dialog again,
    // whose activation starts the next position afresh.
    Q_UNUSED(y);
    QVERIFY(DF_Kraft->isVisible());
    QCOMPARE(Graph01->PaintBox1->tag(), 1000);
    DF_Kraft->Hide();
}

// The popup entry clicks at pixel (10, 10) but the threaded rod lands
// where the read-outs last showed the pointer.
void TestClick::popup_places_at_the_last_read_out()
{
    Graph01->PaintBox1->setTag(650);
    move(pixel_of_mm(1500), 100);
    Graph01->WeiteresBauteileinfgen1Click(nullptr);
    QCOMPARE(Datenmodul_GW->Edit1->text(), QStringLiteral("1500"));
    QCOMPARE(Graph01->DATEN->tag(), 0);
    QCOMPARE(Graph01->PaintBox1->tag(), 650);
    Datenmodul_GW->Close();
}

void TestClick::cancelled_duct_ends_the_placement()
{
    Trechteckkanal* k = rechteckkanal;
    int shown = 0;
    host_->onShowModal([&](QWidget*) {
        ++shown;
        k->Edit8->setText("K1");
        k->Button1->Click();
        return int(mrCancel);
    });
    Graph01->PaintBox1->setTag(1300);
    click(pixel_of_mm(1000), 100);
    QCOMPARE(shown, 1);
    QCOMPARE(ohne()->RecordCount(), 0);
    QCOMPARE(k->Edit8->text(), QString());
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

// On a ceiling the label dialog proposes the pointer's x rounded to the
// ruler's 100 mm; the rail row takes the x the dialog returns.
void TestClick::catalogue_rail_label_proposes_the_ruler_x()
{
    // A ceiling construction with its ceiling at 2500 mm, set up as the
    // user would.
    konstruktionsauswahl->SP_DE->setDown(true);
    konstruktionsauswahl->SP_DE->Click();
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("1"));
    Datenmodul_Wand->Edit2->setText("2500");
    Graph01->PaintBox1->setTag(52);
    click(pixel_of_mm(500), 100);
    TADOQuery* dm = DataModule1->ADOQuery_SK_DM;
    if (!dm->Active())
        dm->Open();
    QString xAsked;
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    host_->onShowModal([&](QWidget*) {
        xAsked = Kurzzeichen->Edit6->text();
        Kurzzeichen->setTag(0);
        return int(mrOk);
    });
    Graph01->PaintBox1->setTag(500);
    click(pixel_of_mm(1230), 100);
    QCOMPARE(xAsked, QStringLiteral("1200"));
    QVERIFY(ohne()->Locate("LK", "MS"));
    QCOMPARE(datenformular->Edit3->text(), QStringLiteral("2500"));
    QCOMPARE(ohne()->FieldByName("X").AsString(), QStringLiteral("1200"));
    QCOMPARE(ohne()->FieldByName("X1").AsString(), datenformular->lagex0->text());
    QCOMPARE(ohne()->FieldByName("Y1").AsString(), QStringLiteral("2500"));
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    konstruktionsauswahl->SP_LRW->setDown(true);
    konstruktionsauswahl->SP_LRW->Click();
}

// ------------------------------------------------------------ range marking

void TestClick::range_marking_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<TShiftState>("second");
    QTest::addColumn<QStringList>("marked");
    // Elements at 1000, 2000 and 3000 mm; the ends themselves stay out.
    QTest::newRow("1000 to 3000") << 1000.0 << 3000.0 << TShiftState(ssLeft) << QStringList{"2000"};
    QTest::newRow("wider range") << 900.0 << 3100.0 << TShiftState(ssLeft) << QStringList{"1000", "2000", "3000"};
    QTest::newRow("right click finishes") << 1500.0 << 3500.0 << TShiftState(ssRight) << QStringList{"2000", "3000"};
    QTest::newRow("second click to the left") << 3000.0 << 1000.0 << TShiftState(ssLeft) << QStringList{};
}

void TestClick::range_marking()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(TShiftState, second);
    QFETCH(QStringList, marked);
    for (double x : {1000.0, 2000.0, 3000.0})
        append("KF", x);
    Einstellungen->CheckBox3->setChecked(true);
    DBTeile->FormActivate(nullptr);
    // A mark of before is cleared by the starting click.
    DBTeile->StringGrid1->setCells(0, 1, "*");
    click(pixel_of_mm(from), 120);
    QCOMPARE(Graph01->PaintBox1->tag(), -2);
    QCOMPARE(Graph01->PaintBox3->tag(), 1);
    QCOMPARE(Graph01->PaintBox3->left(), pixel_of_mm(from));
    QCOMPARE(Graph01->PaintBox3->top(), 120);
    QVERIFY(marked_x().isEmpty());
    // The starting click is no placement: no status text.
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
    click(pixel_of_mm(to), 300, second);
    QCOMPARE(marked_x(), marked);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Graph01->PaintBox3->tag(), 0);
    // The finishing click only clears the frame; it does not move it.
    QCOMPARE(Graph01->PaintBox3->left(), pixel_of_mm(from));
    QCOMPARE(Graph01->PaintBox3->top(), 120);
}

void TestClick::range_marking_option_off_leaves_marks()
{
    for (double x : {1000.0, 2000.0})
        append("KF", x);
    DBTeile->FormActivate(nullptr);
    DBTeile->StringGrid1->setCells(0, 2, "*");
    click(pixel_of_mm(500), 100);
    click(pixel_of_mm(2500), 100);
    QCOMPARE(marked_x(), QStringList{"2000"});
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QString());
}

// The frame stretches from the first click to the pointer; a widget has
// no negative size, so up and to the left of the click it shows nothing.
void TestClick::range_frame_follows_the_pointer()
{
    Einstellungen->CheckBox3->setChecked(true);
    click(400, 300);
    move(450, 380);
    QCOMPARE(Graph01->PaintBox3->width(), 50);
    QCOMPARE(Graph01->PaintBox3->height(), 80);
    move(300, 250);
    QCOMPARE(Graph01->PaintBox3->left(), 400);
    QCOMPARE(Graph01->PaintBox3->width(), 0);
    QCOMPARE(Graph01->PaintBox3->height(), 0);
    click(450, 380);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// ------------------------------------------------------------ pointer feed

// A cantilever bracket on a ceiling or floor sits on the member: its x is
// the member's x (beyond the rail when it points right), its height
// follows the pointer when the coordinate option is on.
void TestClick::cantilever_bracket_gets_member_position_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("option");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");  // "pointer": the y read-out in mm
    QTest::newRow("ceiling, right, option") << 1 << 0 << true << "741" << "pointer";
    QTest::newRow("ceiling, right, no option") << 1 << 0 << false << "741" << "untouched";
    QTest::newRow("floor, left") << 2 << 2 << true << "700" << "pointer";
    QTest::newRow("ceiling, hanging: not fed") << 1 << 1 << true << "untouched" << "untouched";
    QTest::newRow("wall kind: not fed") << 0 << 0 << true << "untouched" << "untouched";
}

void TestClick::cantilever_bracket_gets_member_position()
{
    QFETCH(int, kind);
    QFETCH(int, orientation);
    QFETCH(bool, option);
    QFETCH(QString, x);
    QFETCH(QString, y);
    Statik1->konstruk->setCaption(QString::number(kind));
    datenformular->lagex0->setText("700");
    DBTeile->Panel2->setCaption("41");
    Einstellungen->CheckBox4->setChecked(option);
    Datenmodul_AK->Lage->setTag(orientation);
    Datenmodul_AK->Edit1->setText("untouched");
    Datenmodul_AK->Edit2->setText("untouched");
    Statik1->Panel6->setTag(11);
    // No catalogue row open: the hover picture stays away.
    DataModule1->ADOQuery_SK_AK->Close();
    Graph01->PaintBox1->setTag(400);
    move(pixel_of_mm(1500), 200);
    if (y == "pointer")
        y = FormatFloat("0", parse_number(Graph01->Edit7->text()) * 1000);
    QCOMPARE(Datenmodul_AK->Edit1->text(), x);
    QCOMPARE(Datenmodul_AK->Edit2->text(), y);
    Datenmodul_AK->Lage->setTag(0);
}

// A hanging bracket stands upright beside the pointer: the picture is the
// arm's length high and twice the bracket's height wide.
void TestClick::cantilever_hover_on_a_ceiling()
{
    TADOQuery* q = DataModule1->ADOQuery_SK_AK;
    q->Close();
    q->setSQL("select * from AK08_10 order by rowid");
    q->Open();
    Statik1->konstruk->setCaption("1");
    Datenmodul_AK->Lage->setTag(1);
    Graph01->PaintBox1->setTag(400);
    const int X = 300, Y = 100;
    move(X, Y);
    const double A = q->FieldByName("A").AsFloat();
    const double length = q->FieldByName("Lang").AsFloat();
    const int W = int(0.5 * 2 * A + 1);
    const int H = int(0.5 * length + 11);
    QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("1"));
    QVERIFY(Image_BT->isVisible());
    QCOMPARE(Image_BT->width(), W);
    QCOMPARE(Image_BT->height(), H);
    const int base = ZelPlan->left() + Statik1->width() + X;
    QCOMPARE(Image_BT->left(), base - W / 2 + 12);
    QCOMPARE(Image_BT->top(), Graph01->top() + Y + 50);
    QCOMPARE(Image_BT->tag(), Image_BT->left());
    pontix_test::save_screenshot(Image_BT, "editor_hover_cantilever_hanging");
    q->Close();
    Datenmodul_AK->Lage->setTag(0);
}

void TestClick::frame_beam_hover_defaults_its_length()
{
    TADOQuery* q = DataModule1->ADOQuery_TPT;
    q->Close();
    q->setSQL("select * from trastel_TPTXX where H = 80");
    q->Open();
    QVERIFY(!q->IsEmpty());
    Datenmodul_TPTXX->Edit6->setText(QString());
    Graph01->PaintBox1->setTag(2000);
    const int X = 300, Y = 200;
    move(X, Y);
    QCOMPARE(Datenmodul_TPTXX->Edit6->text(), QStringLiteral("250"));
    // Lying profile at scale 50: 80 mm high, 250 mm long.
    QCOMPARE(Image_BT->width(), int(0.5 * 250 + 11));
    QCOMPARE(Image_BT->height(), int(0.5 * 80 + 11));
    QCOMPARE(Image_BT->top(), Graph01->top() + Y - Image_BT->height() / 2 + 44);
    QVERIFY(Image_BT->isVisible());
    pontix_test::save_screenshot(Image_BT, "editor_hover_frame_beam");
    q->Close();
}

void TestClick::strut_hover_only_on_wall_kinds()
{
    TADOQuery* q = DataModule1->ADOQuery_SK_ST;
    q->Close();
    q->setSQL("select * from ST05_10 order by rowid");
    q->Open();
    Datenmodul_ST->Lage->setTag(0);
    Statik1->konstruk->setCaption("1");
    Graph01->PaintBox1->setTag(700);
    move(300, 200);
    QVERIFY(!Image_BT->isVisible());
    QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("0"));
    Statik1->konstruk->setCaption("0");
    move(300, 200);
    QVERIFY(Image_BT->isVisible());
    // trunc(0.5 * 300 + 10) for the first strut of the catalogue
    QCOMPARE(Image_BT->height(), int(0.5 * q->FieldByName("A").AsFloat() + 10));
    q->Close();
}

// The building-body dialog's preview box hangs at the pointer by the
// element's orientation; only with the coordinate option does the dialog
// also get the position.
void TestClick::building_body_preview_follows_the_pointer_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("option");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("x_fed");
    QTest::addColumn<bool>("y_fed");
    // Box 40 x 30 pixels.
    QTest::newRow("1 wall") << 1 << true << 0 << -15 << true << false;
    QTest::newRow("2 ceiling") << 2 << true << -20 << -30 << false << true;
    QTest::newRow("4") << 4 << true << 0 << 0 << true << false;
    QTest::newRow("6") << 6 << true << 0 << -30 << true << true;
    QTest::newRow("6, option off") << 6 << false << 0 << -30 << false << false;
}

void TestClick::building_body_preview_follows_the_pointer()
{
    QFETCH(int, orientation);
    QFETCH(bool, option);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, x_fed);
    QFETCH(bool, y_fed);
    Einstellungen->CheckBox4->setChecked(option);
    Datenmodul_Wand->Lage->setTag(orientation);
    Datenmodul_Wand->Edit1->setText("untouched");
    Datenmodul_Wand->Edit2->setText("untouched");
    Graph01->PaintBox3->setBounds(0, 0, 40, 30);
    Statik1->Panel6->setTag(5);
    Graph01->PaintBox1->setTag(56);
    const int X = pixel_of_mm(1500), Y = 200;
    move(X, Y);
    QCOMPARE(Graph01->PaintBox3->left(), X + dx);
    QCOMPARE(Graph01->PaintBox3->top(), Y + dy);
    const QString y = FloatToStr(parse_number(Graph01->Edit7->text()) * 1000);
    QCOMPARE(Datenmodul_Wand->Edit1->text(), x_fed ? QStringLiteral("1500") : QStringLiteral("untouched"));
    QCOMPARE(Datenmodul_Wand->Edit2->text(), y_fed ? y : QStringLiteral("untouched"));
    Datenmodul_Wand->Lage->setTag(0);
}

// On a portal standing on the floor a distributed load lying on the
// profile snaps to a level lowered by the profile's height: 80 mm in the
// 80 series, 100 mm otherwise. The level is put 110 mm below the pointer,
// inside the 80 series' window (level - 80 + 201) but outside the other's.
void TestClick::distributed_load_snaps_by_the_frame_series_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("snapped");
    QTest::newRow("80 series") << 0 << true;
    QTest::newRow("100 series") << 1 << false;
}

void TestClick::distributed_load_snaps_by_the_frame_series()
{
    QFETCH(int, series);
    QFETCH(bool, snapped);
    konstruktionsauswahl->SP_UP_FB->setDown(true);
    Statik1->RadioGroup6->setItemIndex(series);
    Einstellungen->CheckBox4->setChecked(true);
    qbelastung->SpeedButton2->setDown(true);
    for (TEdit* e : {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3})
        e->setTag(0);
    berechnung_DE->EditE1->setTag(1);
    Statik1->Panel6->setTag(14);
    Graph01->PaintBox1->setTag(1100);
    move(pixel_of_mm(1500), 200);
    const int y = int(std::lround(parse_number(Graph01->Edit7->text()) * 1000));
    const int level = y - 110;
    PU_TX_DE_FB->Edit_EB1->setText(QString::number(level));
    PU_TX_DE_FB->Edit_EB2->setText("0");
    PU_TX_DE_FB->Edit_EB3->setText("0");
    qbelastung->Edit6->setText("untouched");
    move(pixel_of_mm(1500), 200);
    QCOMPARE(qbelastung->Edit6->text(), snapped ? QString::number(level - 80) : QStringLiteral("untouched"));
    QVERIFY(!qbelastung->Edit6->isEnabled());
    QVERIFY(qbelastung->beenden->isEnabled());
    // On the portal kinds the x read-out is half a metre on.
    QCOMPARE(qbelastung->Edit1->text(), QStringLiteral("2000"));
    konstruktionsauswahl->SP_LRW->setDown(true);  // releases the portal kind
    qbelastung->SpeedButton2->setDown(false);
    qbelastung->Edit6->setEnabled(true);
    berechnung_DE->EditE1->setTag(0);
    Statik1->RadioGroup6->setItemIndex(0);
}

PONTIX_TEST_MAIN(TestClick)
#include "tst_click.moc"
