/*
 * Drives the program's dialogs and grids and checks what they write to the table ohne, which tags
 * and captions they set and which messages they raise. The forms are global and live from
 * initTestCase() to cleanupTestCase(), so state left by one test reaches the next. init() empties
 * the table and resets only part of that state; a test that depends on other widgets sets them
 * itself. Handlers are called directly or reached through simulated clicks and keys, and a
 * ScriptedDialogHost created beforehand collects the messages. Rows are found again by ID, because
 * a handler may move the cursor or change the order.
 */
#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DF_UG_RS.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "Kurzzeichen.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "Stwrohru.h"
#include "SysUtils.h"
#include "TextLookup.h"

#include <QLineEdit>
#include <QPushButton>
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "typed_text.h"
#include "konstruktionsauswahlu.h"
#include "verformung.h"
#include "system100120.h"
#include "wand.h"

#include <QTemporaryDir>

// Qt Test runs the private slots in declaration order and calls init() before each test function
// and each data row. A slot ending in _data is not a test; it supplies the rows for the slot of
// the same name.
class TestWorkbenchDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void bearing_grid_marks_a_breached_row();
    void bearing_grid_drops_troubleshooting_rows();
    void buckling_grid_slenderness();
    void span_window_rescales_marked_pipes();
    void span_window_refuses_span_zero_and_skips_zero_span();
    void span_window_takes_the_span_as_typed_data();
    void span_window_takes_the_span_as_typed();
    void wall_move_writes_its_row();
    void wall_move_refuses_an_empty_coordinate();
    void label_dialog_left_without_ok_cancels_data();
    void label_dialog_left_without_ok_cancels();
    void label_dialog_ok_wants_a_coordinate();
    void label_dialog_takes_x_as_typed_data();
    void label_dialog_takes_x_as_typed();
    void portal_correction_steps();
    void joint_buttons_propose_the_strut_ends();
    void beam_bracket_placement();
    void fire_deformation_view();
    void screenshots();

private:
    // This is the query the program itself works on, so tests and handlers share its cursor, sort
    // order and edit buffer. DataModule1 keeps the ownership.
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    qint64 append_pipe(double x, double span, double load, const QString& medium);
    void fill_span_window();
    // The folder is removed with its contents when the test object goes, which is after
    // cleanupTestCase() has destroyed the forms.
    QTemporaryDir dir_;
};

void TestWorkbenchDialogs::initTestCase()
{
    // On Linux Qt takes the per-user data folder from this variable. It is set before the program
    // windows start, so that nothing they look up there points to the real home folder.
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    // A failure here makes Qt Test skip the test functions, which would otherwise work on forms
    // that never finished starting.
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    // mkpath() creates the parent "prog" as well, which is the folder handed to Edit1 on the next
    // line.
    QDir(dir_.path()).mkpath("prog/Individuelle Daten");
    WERBUNG->Edit1->setText(dir_.filePath("prog"));
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
}

void TestWorkbenchDialogs::cleanupTestCase()
{
    destroy_all_forms();
}

void TestWorkbenchDialogs::init()
{
    // The tests write numbers in German notation, such as "2,40" and "1.200". The settings are
    // shared by the whole process, so they are set again before each test.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    // The query is closed while the rows are deleted through the connection. Opening it again
    // makes it load the empty table instead of keeping rows of the previous test.
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Open();
    ZelPlan->SpeedButton28->setDown(false);
    Statik1->Memo1->Clear();
    // The breach checks set these tags to 1. A 1 left from an earlier test would let a later check
    // for 1 pass without the code having done anything.
    datenformular->Fehler01->setTag(0);
    Statik1->rotknick->setTag(0);
    Statik1->rotkbelast->setTag(0);
    // beam_bracket_placement() sets this caption to "1" and leaves it so.
    Statik1->konstruk->setCaption("0");
}

// Posts one pipe at height 2000 and returns its ID. The load in Kraft1 belongs to the span in W04:
// the span window rescales it in proportion when the span changes, so a test has to choose the two
// together.
qint64 TestWorkbenchDialogs::append_pipe(double x, double span, double load, const QString& medium)
{
    ohne().Append();
    ohne().FieldByName("LK").setAsString("RR");
    ohne().FieldByName("X1").setAsFloat(x);
    ohne().FieldByName("Y1").setAsFloat(2000);
    ohne().FieldByName("XL1").setAsFloat(114.3);
    ohne().FieldByName("Kurzzeichen").setAsString("R1");
    ohne().FieldByName("W01").setAsString(medium);
    ohne().FieldByName("W04").setAsFloat(span);
    ohne().FieldByName("Kraft1").setAsFloat(load);
    ohne().Post();
    // Read after Post(), when the row is in the table and the cursor still stands on it.
    return ohne().FieldByName("ID").AsInteger();
}

// Columns 3 and 4 decide. Row 2 has 2,40 in both and passes, so equality is no breach; row 3 has
// 2,40 against -2,50 and counts as breached.
void TestWorkbenchDialogs::bearing_grid_marks_a_breached_row()
{
    TStringGrid* g = KBelastungen->StringGrid1;
    // Rows 2 and 3 carry the data; rows 0 and 1 are left as they are.
    g->setRowCount(4);
    const QStringList ok{"Lager 1", "100", "2000", "2,40", "2,40", "0", "", "", "", ""};
    const QStringList bad{"Lager 2", "900", "2000", "2,40", "-2,50", "0", "", "", "", ""};
    for (int c = 0; c < 10; ++c) {
        g->setCells(c, 2, ok[c]);
        g->setCells(c, 3, bad[c]);
    }
    QVERIFY(!KBelastungen->row_breached(2));
    QVERIFY(KBelastungen->row_breached(3));
    KBelastungen->mark_breaches();
    // The count after the first pass is remembered instead of a fixed number, so the test does not
    // depend on how many lines one breach writes.
    const int lines = Statik1->Memo1->lines().Count();
    QVERIFY(lines > 0);
    KBelastungen->mark_breaches();
    QCOMPARE(Statik1->Memo1->lines().Count(), lines);  // once per run
    // Expected texts come from lookup_text() by number, so a change of wording does not break the
    // test.
    QVERIFY(Statik1->Memo1->text().contains(lookup_text(411)));
    QCOMPARE(datenformular->Fehler01->tag(), 1);
    QCOMPARE(Statik1->rotkbelast->tag(), 1);
    QCOMPARE(Statik1->rotknick->tag(), 1);
}

// With SpeedButton28 down, leaving the window keeps all three rows and clears the tag. With the
// button up, the same call cuts the grid to two rows.
void TestWorkbenchDialogs::bearing_grid_drops_troubleshooting_rows()
{
    TStringGrid* g = KBelastungen->StringGrid1;
    g->setRowCount(3);
    Statik1->rotkbelast->setTag(1);
    ZelPlan->SpeedButton28->setDown(true);
    KBelastungen->FormDeactivate(KBelastungen);
    QCOMPARE(g->rowCount(), 3);
    QCOMPARE(Statik1->rotkbelast->tag(), 0);
    Statik1->rotkbelast->setTag(1);
    ZelPlan->SpeedButton28->setDown(false);
    KBelastungen->FormDeactivate(KBelastungen);
    QCOMPARE(g->rowCount(), 2);
}

// Column 6 holds the slenderness λ. The strut's 201 exceeds the limit of 200 and the rod's 90 does
// not, so exactly one breach is counted in the caption of Panel3. The rod also has the word "Zug"
// where the strut has a number, which must not count as a breach.
void TestWorkbenchDialogs::buckling_grid_slenderness()
{
    TStringGrid* g = knick->StringGrid1;
    g->setRowCount(3);
    const QStringList strut{"Strebe", "100", "200", "1500", "1,20", "3,40", "201"};
    const QStringList rod{"GW M10", "500", "200", "800", "Zug", "5,00", "90"};
    for (int c = 0; c < 7; ++c) {
        g->setCells(c, 1, strut[c]);
        g->setCells(c, 2, rod[c]);
    }
    // The page is chosen here so that the check below does not depend on the page an earlier test
    // left open.
    Statik1->PageControl1->setActivePageIndex(0);
    knick->Panel3->setTag(0);
    knick->mark_breaches();
    QCOMPARE(knick->Panel3->caption(), QStringLiteral("1"));
    QCOMPARE(Statik1->PageControl1->activePageIndex(), int(TStatik1::page_warnings));
    QVERIFY(Statik1->Memo1->text().contains(lookup_text(466) + " > 200"));
    QCOMPARE(Statik1->rotknick->tag(), 1);

    // λ 200 is within the limit.
    g->setCells(6, 1, "200");
    // The tag is reset by hand so that a 0 afterwards shows the second call did not set it. The
    // caption needs no reset, since the call itself rewrites it from 1 to 0.
    Statik1->rotknick->setTag(0);
    knick->mark_breaches();
    QCOMPARE(knick->Panel3->caption(), QStringLiteral("0"));
    QCOMPARE(Statik1->rotknick->tag(), 0);
}

// Copies the rows of ohne into the grid in the query's current order, so the first pipe stands in
// grid row 1. Column 6 takes the present span and column 10 the ID. Column 0 is not filled,
// because the window puts its marks there.
void TestWorkbenchDialogs::fill_span_window()
{
    // What the editor's span command does before it shows the window.
    TStringGrid* g = STWRohre->StringGrid1;
    // Cut back to the heading first, so that no rows of a longer earlier list remain when the
    // table is empty or short.
    g->setRowCount(1);
    int r = 0;
    for (ohne().First(); !ohne().Eof(); ohne().Next()) {
        ++r;
        g->setRowCount(r + 1);
        g->setCells(1, r, ohne().FieldByName("X1").AsString());
        g->setCells(2, r, ohne().FieldByName("Kurzzeichen").AsString());
        g->setCells(3, r, ohne().FieldByName("XL1").AsString());
        g->setCells(6, r, ohne().FieldByName("W04").AsString());
        g->setCells(8, r, ohne().FieldByName("W01").AsString());
        g->setCells(9, r, ohne().FieldByName("Y1").AsString());
        g->setCells(10, r, ohne().FieldByName("ID").AsString());
    }
}

// Two of three pipes are marked and set to 750 mm. Their load follows the span, 0.4 * 750 / 1000 =
// 0.3, while the unmarked third pipe keeps 2000 mm and 0.8.
void TestWorkbenchDialogs::span_window_rescales_marked_pipes()
{
    const qint64 a = append_pipe(500, 1000, 0.4, "0");
    const qint64 b = append_pipe(1500, 1000, 0.4, "7");   // a medium code outside 0-2
    const qint64 c = append_pipe(2500, 2000, 0.8, "1");
    fill_span_window();
    bool ok = true;
    // Grid rows 1 and 2 are the pipes a and b, in the order in which they were appended.
    STWRohre->StringGrid1SelectCell(STWRohre->StringGrid1, 1, 1, ok);
    STWRohre->StringGrid1SelectCell(STWRohre->StringGrid1, 1, 2, ok);
    STWRohre->Edit1->setText("750");
    STWRohre->BitBtn1Click(STWRohre->BitBtn1);
    // The macros return only from this lambda when a check fails. The failure is recorded and the
    // following calls still run.
    const auto check = [&](qint64 id, double span, double load) {
        QVERIFY(ohne().Locate("ID", id));
        QCOMPARE(ohne().FieldByName("W04").AsFloat(), span);
        QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), load);
    };
    check(a, 750, 0.3);
    check(b, 750, 0.3);
    check(c, 2000, 0.8);
    QVERIFY(ohne().Locate("ID", a));
    // The rescaled load is written to W19 too, a field append_pipe() leaves unset.
    QCOMPARE(ohne().FieldByName("W19").AsFloat(), 0.3);

    // Closing removes the marks.
    TCloseAction action = caHide;
    STWRohre->FormClose(STWRohre, action);
    QCOMPARE(STWRohre->StringGrid1->cells(0, 1), QString());
}

// The new span is taken as typed, in whole millimetres: "750,4" is 750 mm
// and shown (the digits-only field once joined it into 7504); a text that
// is no number is refused naming it, its previous value back, no pipe
// changed.
void TestWorkbenchDialogs::span_window_takes_the_span_as_typed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The value 1000 means the pipe kept its span. The test function reads it as "refused", so an
    // accepted row must not use 1000 here.
    QTest::addColumn<double>("span");   // of the marked pipe afterwards
    QTest::newRow("decimal comma") << "750,4" << "750" << 750.0;
    QTest::newRow("rounded up") << "1999,5" << "2000" << 2000.0;
    // A refused text brings back "0", which is what the field held before the typing, not the span
    // of the pipe.
    QTest::newRow("two commas") << "1,2,3" << "0" << 1000.0;
    QTest::newRow("letter") << "12a" << "0" << 1000.0;
    QTest::newRow("negative") << "-750" << "0" << 1000.0;
}

void TestWorkbenchDialogs::span_window_takes_the_span_as_typed()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, span);
    const qint64 a = append_pipe(500, 1000, 0.4, "0");
    fill_span_window();
    // BitBtn3 marks the listed pipes without a click on their rows. An unmarked pipe would not be
    // changed by BitBtn1.
    STWRohre->BitBtn3Click(STWRohre->BitBtn3);
    // Created before the click, so that a message raised by the handler lands in its list.
    ScriptedDialogHost host;
    STWRohre->Edit1->setText("0");
    STWRohre->Show();
    STWRohre->FormActivate(STWRohre);
    // Typing and a mouse click pass through the input handling of the widgets, which setText() and
    // a direct handler call would skip. That is why the window is shown first.
    pontix_test::type_over(STWRohre->Edit1, typed);
    QTest::mouseClick(STWRohre->BitBtn1->pushButton(), Qt::LeftButton);
    const bool refused = span == 1000.0;
    QCOMPARE(int(host.messages().size()), refused ? 1 : 0);
    if (refused)
        QVERIFY2(host.messages().back().text.contains(typed), qPrintable(host.messages().back().text));
    QCOMPARE(STWRohre->Edit1->text(), shown);
    QVERIFY(ohne().Locate("ID", a));
    QCOMPARE(ohne().FieldByName("W04").AsFloat(), span);
    // One formula covers both outcomes: 750 gives 0.3, and a refused entry with 1000 gives the
    // original 0.4. QCOMPARE allows doubles a small relative difference.
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 0.4 * span / 1000);
    STWRohre->Hide();
}

// "00" has to be recognised as zero by its value, not by its text; it raises one message and
// changes nothing. A pipe whose own span is 0 offers no ratio for rescaling, so a valid new span
// passes it over silently and leaves its load at 0.4.
void TestWorkbenchDialogs::span_window_refuses_span_zero_and_skips_zero_span()
{
    const qint64 a = append_pipe(500, 1000, 0.4, "0");
    const qint64 zero = append_pipe(1500, 0, 0.4, "0");
    fill_span_window();
    STWRohre->BitBtn3Click(STWRohre->BitBtn3);
    ScriptedDialogHost host;
    STWRohre->Edit1->setText("00");
    STWRohre->BitBtn1Click(STWRohre->BitBtn1);
    QCOMPARE(int(host.messages().size()), 1);
    QVERIFY(ohne().Locate("ID", a));
    QCOMPARE(ohne().FieldByName("W04").AsFloat(), 1000.0);

    // The first message is dropped so that the check for none covers the second click alone. The
    // marks survived the refusal, so BitBtn3 is not pressed again and the load becomes 0.4 * 500 /
    // 1000 = 0.2.
    host.clear();
    STWRohre->Edit1->setText("500");
    STWRohre->BitBtn1Click(STWRohre->BitBtn1);
    QVERIFY(host.messages().empty());
    QVERIFY(ohne().Locate("ID", a));
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 0.2);
    QVERIFY(ohne().Locate("ID", zero));
    QCOMPARE(ohne().FieldByName("W04").AsFloat(), 0.0);
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 0.4);
}

// The dialog is handed a record number, which holds only for one sort order, yet it has to write
// to the same row after the order has changed.
void TestWorkbenchDialogs::wall_move_writes_its_row()
{
    ohne().Append();
    ohne().FieldByName("LK").setAsString("WD");
    ohne().FieldByName("Bauteil").setAsString("Wand rechts");
    ohne().FieldByName("X1").setAsFloat(3000);
    ohne().FieldByName("X").setAsFloat(3000);
    ohne().Post();
    const qint64 id = ohne().FieldByName("ID").AsInteger();
    ohne().Append();
    ohne().FieldByName("LK").setAsString("NC7");
    ohne().FieldByName("X1").setAsFloat(100);
    ohne().Post();
    ohne().setSort("X1, Y1, Bauteil, Richtung");
    // The position of the wall is looked up under the sort just set. With x 100 before x 3000 the
    // wall is record 2.
    int recno = 0;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("ID").AsInteger() == id)
            recno = ohne().RecNo();
    ScriptedDialogHost host;
    // The bare rows of this fixture are no construction to recalculate.
    ZelPlan->Panel31->setCaption(QString());
    wand->setTag(recno);
    // The tag selects the direction: 1 here, where X1 and X are moved, and 0 in the test for the
    // ceiling, whose coordinate is Y1.
    wand->Button1->setTag(1);
    wand->FormActivate(wand);
    // The table is re-sorted while the dialog is open.
    ohne().setSort("X1 DESC");
    wand->Edit1->setText("3500");
    wand->Button1Click(wand->Button1);
    QVERIFY(ohne().Locate("ID", id));
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 3500.0);
    QCOMPARE(ohne().FieldByName("X").AsFloat(), 3500.0);
    // A finished move resets the tag to -1. A refused one keeps the record number, as the next
    // test checks.
    QCOMPARE(wand->tag(), -1);
}

void TestWorkbenchDialogs::wall_move_refuses_an_empty_coordinate()
{
    ohne().Append();
    ohne().FieldByName("LK").setAsString("WD");
    ohne().FieldByName("Bauteil").setAsString("Decke");
    ohne().FieldByName("Y1").setAsFloat(3000);
    ohne().Post();
    ScriptedDialogHost host;
    // The table holds a single row, so its record number is 1.
    wand->setTag(1);
    wand->Button1->setTag(0);
    wand->FormActivate(wand);
    wand->Edit1->setText("");
    wand->Button1Click(wand->Button1);
    QCOMPARE(int(host.messages().size()), 1);
    ohne().First();
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 3000.0);
    QCOMPARE(wand->tag(), 1);
}

// However the label dialog is left without OK, the shared flag says
// cancelled and no placement is pending, also when the caller did not set
// the flag before and it still held the 0 of an earlier OK.
void TestWorkbenchDialogs::label_dialog_left_without_ok_cancels_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<QString>("how");
    // Two starting values and three ways out give six rows.
    for (int before : {1, 0}) {
        const QString prepared = before ? QStringLiteral("prepared, ") : QStringLiteral("not prepared, ");
        for (const char* how : {"close box", "Escape", "Abbruch"})
            QTest::newRow(qPrintable(prepared + QLatin1String(how))) << before << QString::fromLatin1(how);
    }
}

void TestWorkbenchDialogs::label_dialog_left_without_ok_cancels()
{
    QFETCH(int, before);
    QFETCH(QString, how);
    // A value other than -1, so that the -1 checked at the end must come from leaving the dialog.
    Graph01->PaintBox1->setTag(500);
    Kurzzeichen->setTag(before);
    Kurzzeichen->Show();
    // Keys and clicks need a window that is really on screen. The minute is only an upper bound;
    // the wait ends as soon as the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(Kurzzeichen, 60000));
    if (how == QLatin1String("close box"))
        static_cast<QWidget*>(Kurzzeichen)->close();
    else if (how == QLatin1String("Escape"))
        QTest::keyClick(Kurzzeichen->Edit6->lineEdit(), Qt::Key_Escape);
    else
        QTest::mouseClick(Kurzzeichen->Button4->pushButton(), Qt::LeftButton);
    QVERIFY(!Kurzzeichen->isVisible());
    // The cancelled value 5 differs from both starting values, so each row proves that it was
    // written.
    QCOMPARE(Kurzzeichen->tag(), 5);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
}

// OK takes a coordinate of digits; an emptied one is refused with the
// last good value put back, and the dialog stays open.
void TestWorkbenchDialogs::label_dialog_ok_wants_a_coordinate()
{
    ScriptedDialogHost host;
    // In place before Show(), this becomes the last good value. The leading zero shows that the
    // text itself is put back and not a number formatted anew.
    Kurzzeichen->Edit6->setText("0120");
    Kurzzeichen->setTag(1);
    Kurzzeichen->Show();
    QCOMPARE(Kurzzeichen->Label10->caption(), QStringLiteral("X-Koordinate"));
    Kurzzeichen->Edit6->setText("");
    Kurzzeichen->Button1->Click();
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text,
             QStringLiteral("X-Koordinate: Das Feld ist leer. Erlaubt: 0 bis 100.000 mm. Der bisherige Wert bleibt."));
    QVERIFY(Kurzzeichen->isVisible());
    QCOMPARE(Kurzzeichen->tag(), 1);
    QCOMPARE(Kurzzeichen->Edit6->text(), QStringLiteral("0120"));
    // The restored text is accepted without further input. Tag 0 reports OK to the caller, and the
    // dialog closes.
    Kurzzeichen->Button1->Click();
    QCOMPARE(Kurzzeichen->tag(), 0);
    QVERIFY(!Kurzzeichen->isVisible());
}

// The x is typed in whole millimetres: decimals are rounded and shown (the
// digits-only field once joined "2000,5" into 20005), "1.200" is 1 200; a
// text that is no number or lies outside the drawing is refused naming
// what was typed, the last good value back, the dialog still open.
void TestWorkbenchDialogs::label_dialog_takes_x_as_typed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // "" refused
    QTest::newRow("decimal comma") << "2000,5" << "2001";
    QTest::newRow("rounded down") << "1999,4" << "1999";
    // The dot is the thousands separator set in init(), not a decimal point, so it must not turn
    // the entry into 1.
    QTest::newRow("thousands") << "1.200" << "1200";
    QTest::newRow("two commas") << "1,2,3" << "";
    QTest::newRow("doubled sign") << "--5" << "";
    QTest::newRow("negative") << "-1" << "";
    // This is beyond the 100.000 mm limit and also beyond a 32-bit integer, so it must not wrap
    // round into the permitted range.
    QTest::newRow("outside the drawing") << "99999999999" << "";
}

void TestWorkbenchDialogs::label_dialog_takes_x_as_typed()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ScriptedDialogHost host;
    // The starting value 120 is none of the expected results, so a field that ignored the typing
    // would be noticed.
    Kurzzeichen->Edit6->setText("120");
    Kurzzeichen->setTag(1);
    Kurzzeichen->Show();
    Kurzzeichen->FormActivate(Kurzzeichen);
    pontix_test::type_over(Kurzzeichen->Edit6, typed);
    QTest::mouseClick(Kurzzeichen->Button1->pushButton(), Qt::LeftButton);
    if (!shown.isEmpty()) {
        QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages().back().text));
        QCOMPARE(Kurzzeichen->Edit6->text(), shown);
        QCOMPARE(Kurzzeichen->tag(), 0);
        QVERIFY(!Kurzzeichen->isVisible());
    } else {
        QCOMPARE(int(host.messages().size()), 1);
        const QString said = host.messages().back().text;
        // Only the field name at the front and the typed text are fixed here; the wording between
        // them is left open.
        QVERIFY2(said.startsWith(QStringLiteral("X-Koordinate: ")) && said.contains(typed), qPrintable(said));
        QCOMPARE(Kurzzeichen->Edit6->text(), QStringLiteral("120"));
        QCOMPARE(Kurzzeichen->tag(), 1);
        QVERIFY(Kurzzeichen->isVisible());
        // A refused entry leaves the dialog open, and the next data row has to start with it
        // hidden.
        Kurzzeichen->Hide();
    }
}

// SpeedButton47 adds 100 and SpeedButton38 takes 100 away. At 800 the upward button is disabled;
// stepping down from 150 to 50 enables it again and leaves the downward one usable.
void TestWorkbenchDialogs::portal_correction_steps()
{
    Statik1->portal_K->setCaption("700");
    Statik1->SpeedButton47->Click();
    QCOMPARE(Statik1->portal_K->caption(), QStringLiteral("800"));
    QVERIFY(!Statik1->SpeedButton47->enabled());
    QVERIFY(Statik1->SpeedButton38->enabled());
    Statik1->portal_K->setCaption("150");
    Statik1->SpeedButton38->Click();
    QCOMPARE(Statik1->portal_K->caption(), QStringLiteral("50"));
    QVERIFY(Statik1->SpeedButton38->enabled());
    QVERIFY(Statik1->SpeedButton47->enabled());
    // Put back by hand, since init() does not reset this caption.
    Statik1->portal_K->setCaption("0");
}

// Activation rounds the deformation to whole millimetres, "12,4" becoming "12 mm", and leaves the
// text the caller put into Panel11. Closing clears Panel11 alone, so the next caller does not find
// an old value there.
void TestWorkbenchDialogs::fire_deformation_view()
{
    Statik1->maxD->setCaption("12,4");
    verformung->Panel11->setCaption("3,2 mm");
    verformung->FormActivate(verformung);
    QCOMPARE(verformung->Panel15->caption(), QStringLiteral("12 mm"));
    QCOMPARE(verformung->Panel11->caption(), QStringLiteral("3,2 mm"));
    TCloseAction action = caHide;
    verformung->FormClose(verformung, action);
    QCOMPARE(verformung->Panel11->caption(), QString());
    QCOMPARE(verformung->Panel15->caption(), QStringLiteral("12 mm"));
}

void TestWorkbenchDialogs::screenshots()
{
    // The pictures are made on request only; otherwise the test is reported as skipped, not
    // passed.
    if (qEnvironmentVariableIsEmpty("PONTIX_SCREENSHOTS"))
        QSKIP("PONTIX_SCREENSHOTS not set");
    TStringGrid* g = KBelastungen->StringGrid1;
    g->setRowCount(4);
    const QStringList ok{"Lager 1", "100", "2000", "2,40", "2,40", "0,12", "", "", "", ""};
    const QStringList bad{"Lager 2", "900", "2000", "2,40", "-2,50", "0,20", "", "", "", ""};
    for (int c = 0; c < 10; ++c) {
        g->setCells(c, 2, ok[c]);
        g->setCells(c, 3, bad[c]);
    }
    KBelastungen->show();
    // Called by hand because show() does not guarantee that the platform activates the window.
    KBelastungen->FormActivate(KBelastungen);
    QVERIFY(!pontix_test::save_screenshot(KBelastungen, "bearing_grid_breached").isEmpty());
    KBelastungen->hide();

    TStringGrid* k = knick->StringGrid1;
    k->setRowCount(3);
    const QStringList strut{"Strebe", "100", "200", "1500", "1,20", "3,40", "201"};
    const QStringList rod{"GW M10", "500", "200", "800", "Zug", "5,00", "90"};
    for (int c = 0; c < 7; ++c) {
        // Only the picture needs headings; the checks on this grid do not read row 0.
        k->setCells(c, 0, QStringList({"Bauteil", "x [mm]", "y [mm]", "Länge", "Fk vorh [kN]", "Fk zul. [kN]", ""})[c]);
        k->setCells(c, 1, strut[c]);
        k->setCells(c, 2, rod[c]);
    }
    knick->Panel3->setTag(0);
    knick->show();
    knick->FormActivate(knick);
    knick->show();
    QVERIFY(!pontix_test::save_screenshot(knick, "buckling_grid_breached").isEmpty());
    knick->hide();

    system100120->Panel5->setTag(13);
    system100120->show();
    system100120->FormActivate(system100120);
    system100120->StringGrid1->setRow(2);
    QVERIFY(!pontix_test::save_screenshot(system100120, "beam_bracket_dialog").isEmpty());
    system100120->hide();
    // Back to the size that beam_bracket_placement() works with, since init() does not touch this
    // tag.
    system100120->Panel5->setTag(100);
}

// The clamp at x = 1000 with L = 149 between its joint points: the left
// joint is proposed at 925 (1000 - 74.5, truncated), the right at 1074.
void TestWorkbenchDialogs::joint_buttons_propose_the_strut_ends()
{
    Statik1->Edit25->setText("1000");
    Statik1->Panel443->setCaption("149 mm");
    // Set to the opposite of what is expected, so that the checks show the click itself enabled
    // the field and revealed the button.
    DF_UG_RS->Edit1->setEnabled(false);
    DF_UG_RS->BitBtn1->setVisible(false);
    // A record of the dialog while it is open. The defaults of -1 and false match no expected
    // value, so a dialog that never appears fails the comparison.
    struct Seen {
        QString x, caption;
        int lage = -1, tag = -1;
        bool enabled = false;
    };
    // The buttons differ in x, in Lage (5 left, 6 right) and in the dialog's tag (0 and 1). The
    // caption is the same for both and is compared separately below.
    for (const auto& [button, expected] : {std::pair{Statik1->Button9, Seen{"925", {}, 5, 0, true}},
                                           std::pair{Statik1->Button10, Seen{"1074", {}, 6, 1, true}}}) {
        ScriptedDialogHost host;
        Seen seen;
        // Runs in place of the modal loop. A window other than DF_UG_RS gets mrNone and leaves the
        // record at its defaults; the expected one is read and then cancelled, so nothing is
        // placed.
        host.onShowModal([&seen](QWidget* w) {
            auto* d = w == DF_UG_RS ? DF_UG_RS.get() : nullptr;
            if (!d)
                return int(mrNone);
            seen = {d->Edit1->text(), d->caption(), d->Lage->tag(), d->tag(), d->Edit1->enabled()};
            return int(mrCancel);
        });
        button->Click();
        QCOMPARE(seen.x, expected.x);
        QCOMPARE(seen.lage, expected.lage);
        QCOMPARE(seen.tag, expected.tag);
        QVERIFY(seen.enabled);
        QCOMPARE(seen.caption, lookup_text(368) + QLatin1Char(' ') + lookup_text(442));
        // The dialog is no longer open, so isVisible() would be false. isVisibleTo() tells whether
        // the button would show together with its dialog.
        QVERIFY(DF_UG_RS->BitBtn1->isVisibleTo(DF_UG_RS));
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join('\n')));
    }
}

// Size 100 lists only its own brackets; "Lage" toggles; a bracket is placed
// once per position; the change path overwrites its row wherever it stands.
void TestWorkbenchDialogs::beam_bracket_placement()
{
    Tsystem100120* d = system100120;
    Statik1->konstruk->setCaption("1");
    datenformular->lage0->setText("2400");
    d->Panel5->setTag(100);
    d->setTag(12);
    // An empty caption with tag 0 in Panel4 stands for a new placement, and -1 in Panel1 for no
    // row to overwrite. The change path below sets all three.
    d->Panel4->setCaption(QString());
    d->Panel4->setTag(0);
    d->Panel1->setTag(-1);
    d->FormActivate(d);
    TStringGrid* g = d->StringGrid1;
    // One heading and three brackets of size 100.
    QCOMPARE(g->rowCount(), 4);
    for (int r = 1; r < g->rowCount(); ++r)
        QVERIFY2(g->cells(1, r).startsWith("TKO 100"), qPrintable(g->cells(1, r)));
    QCOMPARE(d->Edit2->text(), QStringLiteral("2400"));
    QCOMPARE(d->Lage->tag(), 0);   // upright after every activation
    g->setRow(2);
    d->LageClick(d->Lage);
    QCOMPARE(d->Lage->tag(), 1);
    // The label takes its value from column 7 when the bracket is turned and from column 6 when it
    // is upright.
    QCOMPARE(d->Label17->caption(), QStringLiteral("I   = ") + g->cells(7, 2) + QStringLiteral(" cm^4"));
    d->LageClick(d->Lage);
    QCOMPARE(d->Lage->tag(), 0);
    QCOMPARE(d->Label17->caption(), QStringLiteral("I   = ") + g->cells(6, 2) + QStringLiteral(" cm^4"));
    QCOMPARE(d->Label5->caption(), QStringLiteral("fy = 235 N/mm^2"));

    ScriptedDialogHost host;
    d->Edit1->setText("1200");
    d->LageClick(d->Lage);   // turned
    d->BitBtn1Click(d->BitBtn1);
    QCOMPARE(ohne().RecordCount(), 1);
    ohne().First();
    QCOMPARE(ohne().FieldByName("LK").AsString(), QStringLiteral("AK"));
    QCOMPARE(ohne().FieldByName("Text02").AsString(), QStringLiteral("TKO10"));
    // A turned bracket is recorded twice, by the suffix " q" in its name and by 1 in W06. The
    // upright one placed later has the plain name and 0.
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), g->cells(1, 2) + " q");
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), parse_number(g->cells(22, 2)));
    QCOMPARE(ohne().FieldByName("W06").AsFloat(), 1.0);
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 1200.0);
    QCOMPARE(ohne().FieldByName("Y1").AsFloat(), 2400.0);
    QCOMPARE(ohne().FieldByName("Richtung").AsFloat(), 1.0);
    QCOMPARE(d->Panel1->tag(), -1);
    QVERIFY(host.messages().empty());

    // The same position again: refused with its message, nothing written.
    // (The redraw after the placement hangs the bracket where the painting
    // puts it; the dialog is opened at that height.)
    ohne().First();
    datenformular->lage0->setText(FormatFloat("0", ohne().FieldByName("Y1").AsFloat()));
    // Activation also sets the bracket upright, so this attempt differs from the stored row in its
    // Lage and is still refused: the position decides.
    d->FormActivate(d);
    d->BitBtn1Click(d->BitBtn1);
    QCOMPARE(ohne().RecordCount(), 1);
    QCOMPARE(host.messages().size(), size_t(1));
    QCOMPARE(host.messages()[0].text, lookup_text(927));
    QCOMPARE(host.messages()[0].caption, lookup_text(360));

    // The change path overwrites the marked row in place.
    ZelPlan->Panel31->setCaption(QString());
    // The name in Panel4 tells the activation which grid row to select, here row 1 instead of the
    // row 2 used before.
    d->Panel4->setCaption(g->cells(1, 1));
    d->Panel4->setTag(1);
    d->BitBtn1->setCaption(lookup_text(366));
    d->FormActivate(d);
    QCOMPARE(g->row(), 1);
    QCOMPARE(d->BitBtn1->caption(), lookup_text(366));
    ohne().First();
    // The row to overwrite is given by its record number, taken directly before the click while
    // the order is known.
    d->Panel1->setTag(ohne().RecNo());
    d->BitBtn1Click(d->BitBtn1);
    QCOMPARE(ohne().RecordCount(), 1);
    ohne().First();
    QCOMPARE(ohne().FieldByName("Bauteil").AsString(), g->cells(1, 1));
    QCOMPARE(ohne().FieldByName("W06").AsFloat(), 0.0);
    // Still the one message from the refusal above. Changing a row at its own position is not
    // treated as occupying it twice.
    QCOMPARE(host.messages().size(), size_t(1));
    // Closing resets the change mode.
    QCOMPARE(d->Panel4->tag(), 0);
    QCOMPARE(d->BitBtn1->caption(), lookup_text(365));
}

// The generated moc code is included below because the Q_OBJECT class is defined in this source
// file and has no header.
PONTIX_TEST_MAIN(TestWorkbenchDialogs)
#include "tst_workbench_dialogs.moc"
