// The editor canvas and the windows it hands positions to: the catalogue
// rail written by the canvas, the pipe placement on portals and the pointer
// feeding the frame-part and support forms.
#include "testmain.h"
#include "program_windows.h"
#include "typed_text.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DatenGW.h"
#include "DatenSS.h"
#include "DatenWK.h"
#include "Image_BT.h"
#include "DatenTrastel.h"
#include "Datenmodul_SMD.h"
#include "Datenmodul_UG.h"
#include "DatenmodulR.h"
#include "Dialogs.h"
#include "Eing_ms.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Kurzzeichen.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "screenshot.h"

#include <QTemporaryDir>

// Each case arms the canvas by writing a mode number into PaintBox1's tag, calls its mouse
// handlers directly and then compares the target form, the building rows or the hover picture. The
// windows are created once and live for the whole run, so whatever a case changes in them stays
// until init or the case itself puts it back.
class TestEditorLinks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void catalogue_rail_placed_by_click_data();
    void catalogue_rail_placed_by_click();
    void cancelled_rail_label_writes_nothing();
    void pipe_on_a_portal_is_armed_again_data();
    void pipe_on_a_portal_is_armed_again();
    void frame_part_follows_the_pointer_data();
    void frame_part_follows_the_pointer();
    void support_forms_get_the_pointer_pixel_data();
    void support_forms_get_the_pointer_pixel();
    void hover_picture_follows_the_pointer_data();
    void hover_picture_follows_the_pointer();
    void strut_hover_only_on_walls_data();
    void strut_hover_only_on_walls();

private:
    // The query is shared with the program, so its cursor is shared too: whatever moves it here
    // also moves it for the code under test.
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    int pixel_of_mm(double mm) const;
    void building_row(const QString& bauteil, double x, double level);
    int rail_rows();
    void move(int X, int Y) { Graph01->PaintBox1MouseMove(Graph01->PaintBox1, TShiftState(), X, Y); }
    void click(int X, int Y);
    QTemporaryDir dir_;
    // Answers the modal dialogs by script. A fresh host per case keeps scripts and reports of one
    // case out of the next.
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestEditorLinks::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestEditorLinks::cleanupTestCase()
{
    destroy_all_forms();
}

// Runs before every data row, not just once per test function, so each row starts from an empty
// element table holding only the two walls and the ceiling, with the canvas in no placement mode.
void TestEditorLinks::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);  // German texts
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    // The painting takes the walls and the ceiling from the building rows.
    building_row("Wand links", 0, 0);
    // Together with the left wall at 0 this gives the 3000 mm span that the length dialog is
    // expected to propose. Moving a wall means changing that expectation as well.
    building_row("Wand rechts", 3000, 0);
    building_row("Decke", 0, 2500);
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("500");
    Statik1->konstruk->setCaption("0");
    Statik1->CheckBox1->setChecked(false);  // keep the scale the pixels are computed with
    // The scale: 50 means 50 pixels for 100 mm, so one pixel stands for 2 mm. pixel_of_mm reads
    // the same field, but several expected numbers below are written out for 50.
    Statik1->Edit1->setText("50");
    Statik1->Panel6->setTag(0);
    Graph01->PaintBox1->setTag(-1);
    // pixel_of_mm adds only the fixed margin of 20 pixels and knows nothing of scrolling, so its
    // results are right only while this scroll bar stands at 0.
    Graph01->ScrollBar2->setPosition(0);
    Einstellungen->CheckBox3->setChecked(false);
    // Off by default, so a case in which the option matters has to switch it on itself and cannot
    // inherit it from the row before.
    Einstellungen->CheckBox4->setChecked(false);
    konstruktionsauswahl->SP_UP_FB->setDown(false);
    konstruktionsauswahl->SP_UP_DE->setDown(false);
    Kurzzeichen->setTag(0);
}

// Fails the case if the host reports anything unexpected, with the reports joined as the message.
// A failing QVERIFY2 returns before the reset, which does no harm because init replaces the host
// anyway.
void TestEditorLinks::cleanup()
{
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

void TestEditorLinks::building_row(const QString& bauteil, double x, double level)
{
    pontix_test::append_element(ohne(), "WD", bauteil, x, {{"Y", 0}, {"W04", level}});
}

// Gives the canvas x of a position in the model, using the scale currently in the editor. With
// scale 50, 1000 mm becomes int(1000 * 50 / 100) + 20 = 520, and 0 mm lands on the margin at 20.
// Fractions of a pixel are cut off.
int TestEditorLinks::pixel_of_mm(double mm) const
{
    return int(mm * StrToInt(Statik1->Edit1->text()) / 100) + 20;
}

// Counts the rows of kind MS by walking the whole table. The cursor is left at the end, so a
// caller that wants to read a rail's fields has to locate the row again first.
int TestEditorLinks::rail_rows()
{
    int n = 0;
    for (ohne()->First(); !ohne()->Eof(); ohne()->Next())
        n += ohne()->FieldByName("LK").AsString() == QLatin1String("MS");
    return n;
}

// Moves to the spot before pressing, as a hand on the mouse would, so the move handler has already
// run for the position at which the press arrives.
void TestEditorLinks::click(int X, int Y)
{
    move(X, Y);
    Graph01->PaintBox1MouseDown(Graph01->PaintBox1, mbLeft, ssLeft, X, Y);
}

void TestEditorLinks::catalogue_rail_placed_by_click_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rail");
    QTest::addColumn<QString>("proposedX");
    QTest::addColumn<QString>("x1y1");
    // Expected XL2, which matches the second number of the rail's name: 15 for 27/15/1,25 and 75
    // for 75/75/3,00. The rail marked D counts it twice, 2 * 45 = 90.
    QTest::addColumn<double>("height");
    // On a wall construction the label dialog proposes x 0 wherever the pointer is.
    QTest::newRow("wall, double rail") << 0 << "40/45/3,00 D" << "0" << "0:2000" << 90.0;
    QTest::newRow("ceiling, single rail") << 1 << "27/15/1,25" << "1000" << "500:2500" << 15.0;
    QTest::newRow("floor") << 2 << "75/75/3,00" << "1000" << "500:0" << 75.0;
}

// Follows one click through two dialogs, first the length and then the label, and checks both what
// they propose and what ends up in the new row. Kind 0 is a wall construction, 1 a ceiling, 2 a
// floor.
void TestEditorLinks::catalogue_rail_placed_by_click()
{
    QFETCH(int, kind);
    QFETCH(QString, rail);
    QFETCH(QString, proposedX);
    QFETCH(QString, x1y1);
    QFETCH(double, height);
    Statik1->konstruk->setCaption(QString::number(kind));
    // A vertical construction keeps its kind and its member x (500 mm) in
    // the building row it hangs from or stands on.
    if (kind >= 1)
        pontix_test::append_kind_row(ohne(), pontix_test::kind_code_of_orientation(kind), kind == 1 ? 2500 : 0, 500);
    TADOQuery* dm = DataModule1->ADOQuery_SK_DM;
    if (!dm->Active())
        dm->Open();
    // Leaves the catalogue standing on the wanted rail. The placement takes its rail from there,
    // which is why the label dialog must later propose exactly this name.
    QVERIFY(dm->Locate("Montageschiene", rail));

    QString lengthAsked, labelAsked, nameAsked, xAsked;
    // The scripts are used in the order they are queued, so this one meets the length dialog and
    // the next one the label dialog. Returning mrNone for any other window makes a changed order
    // show up as a failure.
    host_->onShowModal([&](QWidget* w) {
        // The wall span (3000 mm) is proposed; the user types 2500.
        lengthAsked = EingMS->Edit1->text();
        EingMS->Edit1->setText("2500");
        return w == EingMS ? int(mrOk) : int(mrNone);
    });
    host_->onShowModal([&](QWidget* w) {
        labelAsked = Kurzzeichen->Edit3->text();
        nameAsked = Kurzzeichen->Edit4->text();
        xAsked = Kurzzeichen->Edit6->text();
        Kurzzeichen->Edit3->setText("MS1");
        if (kind == 0)
            pontix_test::type_over(Kurzzeichen->Edit6, "750,6");
        // The script stands in for the user, so it presses the dialog's own button to run its
        // handler before the modal result is returned.
        Kurzzeichen->Button1->Click();
        return w == Kurzzeichen ? int(mrOk) : int(mrNone);
    });
    // 500 is the placement mode for catalogue rails. The click comes at pixel 520, which is 1000
    // mm at scale 50.
    Graph01->PaintBox1->setTag(500);
    click(pixel_of_mm(1000), 100);

    QCOMPARE(lengthAsked, QStringLiteral("3000"));
    QCOMPARE(EingMS->Label1->caption(), QStringLiteral("Länge des Profils"));
    QCOMPARE(labelAsked, QStringLiteral("Montageschiene"));
    QCOMPARE(nameAsked, rail);
    QCOMPARE(xAsked, proposedX);
    QCOMPARE(rail_rows(), 1);
    // Needed after rail_rows, which has left the cursor behind the last row.
    QVERIFY(ohne()->Locate("LK", "MS"));
    auto field = [&](const char* n) { return ohne()->FieldByName(n).AsString(); };
    QCOMPARE(field("LK"), QStringLiteral("MS"));
    QCOMPARE(field("Kurzzeichen"), QStringLiteral("MS1"));
    QCOMPARE(field("Text01"), rail);
    QCOMPARE(field("Bauteil"), rail);
    // The typed x is rounded to whole millimetres, as the dialog shows it
    // (a digits-only field joined "750,6" into 7506).
    QCOMPARE(field("X"), kind == 0 ? QStringLiteral("751") : QStringLiteral("1000"));
    // Pixel row 100 at scale 50 gives (100 - 20) * 100 / 50 = 160, the reverse of what pixel_of_mm
    // does for x.
    QCOMPARE(field("Y"), QStringLiteral("160"));
    const QStringList xy = x1y1.split(':');
    // On a wall the x typed in the dialog also becomes X1, so the first half of the x1y1 column is
    // not used there. Ceiling and floor keep the member x of 500 from the kind row.
    QCOMPARE(field("X1"), kind == 0 ? QStringLiteral("751") : xy[0]);
    QCOMPARE(field("Y1"), xy[1]);
    // The length was typed as 2500 mm, while the row holds it in metres.
    QCOMPARE(ohne()->FieldByName("XL1").AsFloat(), 2.5);
    QCOMPARE(ohne()->FieldByName("XL2").AsFloat(), height);
    // One click places one rail: the mode is back at -1 and the cross cursor is shown again.
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    QCOMPARE(Graph01->PaintBox1->cursorId(), int(crCross));
    QCOMPARE(ohne()->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
}

// Confirms the length but cancels the label, in two ways: by the cancel button, which leaves 5 in
// the dialog's tag, and by the window button, where the tag still says 0 from before. Neither may
// add a row.
void TestEditorLinks::cancelled_rail_label_writes_nothing()
{
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    host_->onShowModal([](QWidget*) {
        Kurzzeichen->setTag(5);  // "Abbrechen"
        return int(mrCancel);
    });
    Graph01->PaintBox1->setTag(500);
    click(pixel_of_mm(1000), 100);
    QCOMPARE(rail_rows(), 0);
    // The dialog's own cancel, run when its showing ends without OK, ends
    // the mode.
    QCOMPARE(Graph01->PaintBox1->tag(), -1);

    // Closed by its window button after an earlier OK had left the flag at
    // 0: still nothing placed.
    Kurzzeichen->setTag(0);
    host_->onShowModal([](QWidget*) { return int(mrOk); });
    host_->onShowModal([](QWidget*) { return int(mrCancel); });
    Graph01->PaintBox1->setTag(500);
    click(pixel_of_mm(1000), 100);
    QCOMPARE(rail_rows(), 0);
    QCOMPARE(Kurzzeichen->tag(), 5);
    Graph01->PaintBox1->setTag(-1);
}

void TestEditorLinks::pipe_on_a_portal_is_armed_again_data()
{
    QTest::addColumn<bool>("portal");
    QTest::newRow("wall construction") << false;
    QTest::newRow("U-portal") << true;
}

void TestEditorLinks::pipe_on_a_portal_is_armed_again()
{
    QFETCH(bool, portal);
    konstruktionsauswahl->SP_UP_FB->setDown(portal);
    // Hidden beforehand, so that finding the form visible later proves that the click opened it.
    DatenmodulR->Hide();
    DatenmodulR->ComboBox1->setTag(0);
    Graph01->PaintBox1->setTag(1200);
    // At 520 pixels the position is 1000 mm, so the portal row expects 1000 + 500 = 1500 in the
    // form.
    click(pixel_of_mm(1000), 100);
    // Portal read-outs are 0.5 m larger than the position.
    QCOMPARE(DatenmodulR->Edit1->text(), portal ? QStringLiteral("1500") : QStringLiteral("1000"));
    // On a portal the palette's pipe button arms the next pipe: the
    // placement dialog code and the pipe catalogue say so.
    QVERIFY(DatenmodulR->isVisible());
    // Both sides are truth values: code 3 has to be set on a portal and must not be set on a wall
    // construction. The catalogue check below works the same way.
    QCOMPARE(Statik1->Panel6->tag() == 3, portal);
    QCOMPARE(DataModule1->ADOQuery_SK_Rohr->Active(), portal);
    QCOMPARE(DatenmodulR->ComboBox1->tag(), 0);
    Statik1->Panel6->setTag(0);
    DataModule1->ADOQuery_SK_Rohr->Close();
    // Unlike the rail, the pipe mode outlives the click in both rows.
    QCOMPARE(Graph01->PaintBox1->tag(), 1200);
    DatenmodulR->Hide();
    Graph01->PaintBox1->setTag(-1);
}

void TestEditorLinks::frame_part_follows_the_pointer_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("option");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("fed");
    QTest::newRow("cantilever on a ceiling") << 10 << 1 << true << 2 << true;
    QTest::newRow("connector A on a floor") << 31 << 2 << true << 0 << true;
    QTest::newRow("connection piece") << 40 << 1 << true << 3 << true;
    QTest::newRow("plate") << 1 << 1 << true << 1 << false;
    QTest::newRow("beam bracket") << 20 << 1 << true << 0 << false;
    // Uses the same part number as the cantilever row with the option still on, so the part alone
    // does not decide whether the form is fed.
    QTest::newRow("wall construction") << 10 << 0 << true << 0 << false;
    QTest::newRow("option off") << 10 << 1 << false << 0 << false;
}

void TestEditorLinks::frame_part_follows_the_pointer()
{
    QFETCH(int, part);
    QFETCH(int, kind);
    QFETCH(bool, option);
    QFETCH(int, orientation);
    QFETCH(bool, fed);
    Statik1->konstruk->setCaption(QString::number(kind));
    Einstellungen->CheckBox4->setChecked(option);
    datenmodulTrastel->setTag(part);
    datenmodulTrastel->Lage->setTag(orientation);
    // A text no number can produce, so a row that must not be fed shows at once if anything was
    // written.
    datenmodulTrastel->Edit2->setText("untouched");
    Graph01->PaintBox1->setTag(450);
    move(pixel_of_mm(1000), 300);
    // The cursor follows the orientation in every row, fed or not: orientation 2 expects cursor
    // 63.
    QCOMPARE(Graph01->PaintBox1->cursorId(), 61 + orientation);
    // The read-out is in metres and the form in millimetres. Deriving the expectation from the
    // read-out ties the two together without fixing a height here.
    const QString y = FloatToStr(parse_number(Graph01->Edit7->text()) * 1000);
    QCOMPARE(datenmodulTrastel->Edit2->text(), fed ? y : QStringLiteral("untouched"));
    Graph01->PaintBox1->setTag(-1);
}

void TestEditorLinks::support_forms_get_the_pointer_pixel_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("option");
    QTest::addColumn<bool>("fed");
    QTest::newRow("threaded rod") << 9 << true << true;
    QTest::newRow("threaded rod, option off") << 9 << false << false;
    QTest::newRow("support element") << 7 << true << true;
    // The universal joint follows the pointer whatever the option.
    QTest::newRow("universal joint, option off") << 8 << false << true;
}

void TestEditorLinks::support_forms_get_the_pointer_pixel()
{
    QFETCH(int, code);
    QFETCH(bool, option);
    QFETCH(bool, fed);
    TForm* form = code == 9 ? static_cast<TForm*>(Datenmodul_GW)
                            : code == 7 ? static_cast<TForm*>(Datenmodul_SMD) : static_cast<TForm*>(Datenmodul_UG);
    // The three forms are different classes, so the fields they have in common are looked up by
    // object name. The check below stops the case if a form lacks one.
    auto* curx = form->findChild<TEdit*>("curx");
    auto* edit1 = form->findChild<TEdit*>("Edit1");
    QVERIFY(curx && edit1);
    Einstellungen->CheckBox4->setChecked(option);
    Statik1->Panel6->setTag(code);
    Graph01->PaintBox1->setTag(code == 9 ? 650 : code == 7 ? 600 : 900);
    // Differs from any read-out of this move, so the first move counts as a new position and
    // refreshes the preview.
    Graph01->Edit8->setText("-1");
    curx->setText("0");
    edit1->setTag(1);
    const int X = pixel_of_mm(1000);
    move(X, 300);
    QCOMPARE(edit1->tag(), 0);  // the pointer leads again
    // Not fed, the preview still places the element from its own x (0 mm).
    QCOMPARE(curx->text(), fed ? QString::number(X) : QStringLiteral("20"));
    QCOMPARE(Graph01->Edit8->text(), Graph01->Edit1->text());
    // A few pixels within the same 100 mm leave the preview alone.
    move(X + 2, 300);
    QCOMPARE(curx->text(), fed ? QString::number(X) : QStringLiteral("20"));
    Statik1->Panel6->setTag(0);
    Graph01->PaintBox1->setTag(-1);
}

// The offsets fit a base of 12 across and 24 down, shifted by the picture's size. Above left takes
// off the full width, 12 - 60 = -48, and half the height, 24 - 20 = 4. Below takes off half the
// width, 12 - 30 = -18, and adds half the height, 24 + 20 = 44.
void TestEditorLinks::hover_picture_follows_the_pointer_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    // Offsets from the pointer on screen for a picture of 60 x 40 pixels.
    QTest::newRow("angle bracket above left") << 2 << 3 << -48 << 4;
    QTest::newRow("angle bracket pair, centred") << 2 << 4 << 12 << 24;
    QTest::newRow("pipe below") << 3 << 1 << -18 << 44;
    QTest::newRow("pipe right") << 3 << 3 << 12 << 24;
}

void TestEditorLinks::hover_picture_follows_the_pointer()
{
    QFETCH(int, code);
    QFETCH(int, orientation);
    QFETCH(int, dx);
    QFETCH(int, dy);
    // Only the form under test gets an orientation. The other is set to 0 so that a value from an
    // earlier row cannot place the picture.
    Datenmodul_WK->Lage->setTag(code == 2 ? orientation : 0);
    DatenmodulR->Lage->setTag(code == 3 ? orientation : 0);
    Statik1->Panel6->setTag(code);
    Graph01->PaintBox1->setTag(code == 2 ? 300 : 1200);
    Image_BT->setWidth(60);
    Image_BT->setHeight(40);
    const int X = 400, Y = 200;
    move(X, Y);
    // The picture is placed in screen terms, so the main window's left edge and the width of the
    // palette beside the canvas are added to the pointer's x.
    QCOMPARE(Image_BT->left(), ZelPlan->left() + Statik1->width() + X + dx);
    QCOMPARE(Image_BT->top(), Graph01->top() + Y + dy);
    QCOMPARE(Graph01->PaintBox1->cursorId(), int(crNone));
    Statik1->Panel6->setTag(0);
    Graph01->PaintBox1->setTag(-1);
}

void TestEditorLinks::strut_hover_only_on_walls_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("wall construction") << 0;
    QTest::newRow("ceiling") << 1;
}

void TestEditorLinks::strut_hover_only_on_walls()
{
    QFETCH(int, kind);
    TADOQuery* st = DataModule1->ADOQuery_SK_ST;
    if (!st->Active())
        st->Open();
    // The strut's size is read from the current catalogue row, so an empty catalogue has to stop
    // the case here.
    QVERIFY(!st->IsEmpty());
    const double A = st->FieldByName("A").AsFloat();
    Statik1->konstruk->setCaption(QString::number(kind));
    Datenmodul_ST->Lage->setTag(2);
    Image_BT->Hide();
    // Set to 0 so that both outcomes can be told apart: drawing the picture turns it to 1, and on
    // a ceiling it has to stay as it is.
    ZelPlan->Panel22->setCaption("0");
    Graph01->PaintBox1->setTag(700);
    const int X = 400, Y = 200;
    move(X, Y);
    if (kind != 0) {
        QVERIFY(!Image_BT->isVisible());
        QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("0"));
    } else {
        // Down and to the right of the pointer, drawn once.
        QVERIFY(Image_BT->isVisible());
        // Half the strut's A at scale 50, plus 10 pixels of room: an A of 40 would give a height
        // of 30.
        QCOMPARE(Image_BT->height(), int(50.0 / 100 * A + 10));
        QCOMPARE(Image_BT->left(), ZelPlan->left() + Statik1->width() + X + 12);
        QCOMPARE(Image_BT->top(), Graph01->top() + Y + 44);
        QCOMPARE(Image_BT->tag(), Image_BT->left());
        QCOMPARE(ZelPlan->Panel22->caption(), QStringLiteral("1"));
        pontix_test::save_screenshot(Image_BT, "editor_strut_hover");
    }
    Image_BT->Hide();
    Graph01->PaintBox1->setTag(-1);
}

PONTIX_TEST_MAIN(TestEditorLinks)
#include "tst_editor_links.moc"
