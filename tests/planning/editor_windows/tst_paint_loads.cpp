// The loads of a painted construction: which bracket a force or pipe of a
// vertical construction hangs on (ZN), the loads listed for the load
// auto-correction, and the values the load blocks write back into rows.
#include "testmain.h"
#include "program_windows.h"
#include "construction_rows.h"

#include "ADODB.h"
#include "Auto_belastungu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "speicher.h"

#include <QTemporaryDir>

// Each test empties the building table, appends rows for one construction, runs the paint handler
// and reads back what the painting left: the number fields LN and ZN, W30 and W34 of the load
// rows, the attachment list in speicher, the load table and the warnings in Memo1. The forms are
// started once and shared by all tests, so init and cleanup must put back whatever a paint
// changes. Most tests build on the same standing construction, whose coordinates the data tables
// are worked out from. The rows have to be complete before the paint, since the handler works on
// what the table holds at that moment.
class TestPaintLoads : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void attachment_list_of_the_brackets();
    void brackets_numbered_in_painting_order_data();
    void brackets_numbered_in_painting_order();
    void force_gets_the_bracket_it_lies_on_data();
    void force_gets_the_bracket_it_lies_on();
    void pipe_gets_the_bracket_it_rests_on_data();
    void pipe_gets_the_bracket_it_rests_on();
    void load_outside_its_bracket_is_listed_data();
    void load_outside_its_bracket_is_listed();
    void correction_button_opens_the_load_table();
    void force_beside_the_member_data();
    void force_beside_the_member();
    void wall_construction_assigns_nothing();
    void write_backs_of_the_loads_data();
    void write_backs_of_the_loads();
    void force_value_text();

private:
    // The helpers move the cursor of this one query, so a test must Locate its row before it edits
    // or deletes.
    TADOQuery* ohne() { return DataModule1->ADOQuery_BE_ohne; }
    qint64 append(const QString& lk, const QString& bauteil, double x1, double y1, const QVariantMap& fields = {});
    QString field_of(qint64 id, const char* name);
    void standing_construction();
    // Calls the handler directly, so the results are there on return and no event loop has to run.
    void paint() { Graph01->PaintBox1Paint(nullptr); }
    // Five rows mean that no load is listed; the first listed load stands in row index 5.
    TStringGrid* grid() { return auto_belastung->StringGrid1; }
    QStringList warnings() { return Statik1->Memo1->lines().list(); }
    QTemporaryDir dir_;
    std::unique_ptr<ScriptedDialogHost> host_;
};

void TestPaintLoads::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
    // With the tag at 0 the painting takes the start-up as still running and sees no rows, so
    // every expectation on painted rows would fail.
    ZelPlan->Timer2->setTag(1);
    Graph01->resize(1300, 700);
    Graph01->Show();
}

void TestPaintLoads::cleanupTestCase()
{
    // The forms are global and outlive the single tests. They go while dir_, a member of this
    // object, still exists.
    destroy_all_forms();
}

void TestPaintLoads::init()
{
    host_ = std::make_unique<ScriptedDialogHost>();
    // Expected texts such as "12,5" and "-2,5 kN" depend on these separators, not on the locale of
    // the machine.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->Timer2->setTag(1);
    ZelPlan->BS_OF->setTag(0);  // German texts
    // The rows are deleted through the connection, behind the query's back; closing it first and
    // opening it afterwards keeps it from holding rows that are gone.
    ohne()->Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne()->Open();
    Statik1->CheckBox1->setChecked(false);
    Statik1->Edit1->setText("50");
    Statik1->Panel15->setCaption("400");
    Statik1->Panel12->setCaption("200");
    Statik1->konstruk->setCaption("0");
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("500");
    datenformular->Edit3->setText("0");
    Graph01->ScrollBar2->setPosition(0);
    Graph01->PaintBox1->setTag(-1);
    DBTeile->setTag(0);
    // Tests compare the list and the warnings by exact count, so lines of an earlier test must not
    // remain.
    speicher->LB_LN_ZN->items().Clear();
    Statik1->Memo1->lines().Clear();
}

void TestPaintLoads::cleanup()
{
    // A paint takes over the kind of the building row, so a floor or ceiling kind would otherwise
    // stay chosen for the next test. This puts the wall kind back.
    Statik1->konstruk->setCaption("0");
    konstruktionsauswahl->SP_FB->setDown(false);
    konstruktionsauswahl->SP_DE->setDown(false);
    konstruktionsauswahl->SP_LRW->setDown(true);
    speicher->LB_LN_ZN->items().Clear();
    Statik1->Memo1->lines().Clear();
    // Has to come before the reset, because the host holds the list of unexpected dialogs.
    QVERIFY2(host_->unexpected().isEmpty(), qPrintable(host_->unexpected().join('\n')));
    host_.reset();
}

// Writes the position into both pairs, X/Y and X1/Y1, then the extra fields, which may therefore
// override it. The new row is the current one afterwards.
qint64 TestPaintLoads::append(const QString& lk, const QString& bauteil, double x1, double y1,
                              const QVariantMap& fields)
{
    auto* q = ohne();
    q->Append();
    q->FieldByName("LK").setAsString(lk);
    q->FieldByName("Bauteil").setAsString(bauteil);
    q->FieldByName("X").setAsFloat(x1);
    q->FieldByName("X1").setAsFloat(x1);
    q->FieldByName("Y").setAsFloat(y1);
    q->FieldByName("Y1").setAsFloat(y1);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.value().typeId() == QMetaType::QString)
            q->FieldByName(it.key()).setAsString(it.value().toString());
        else
            q->FieldByName(it.key()).setAsFloat(it.value().toDouble());
    }
    q->Post();
    // Read only after Post, when the row has been stored.
    return q->FieldByName("ID").AsInteger();
}

// Returns "?" for a row that is not found, so that a lost row cannot pass for an empty field,
// which compares equal to QString(). Moves the cursor to the row.
QString TestPaintLoads::field_of(qint64 id, const char* name)
{
    return ohne()->Locate("ID", id) ? ohne()->FieldByName(name).AsString() : QStringLiteral("?");
}

// Standing on the floor, the member at x 500: a rail 41 mm wide and 2 m
// long, so its top end lies at 2000 mm. On it hang
//   02 a cantilever pointing right from x 500, y 1000, reaching 300 mm up,
//   03 a cantilever pointing left from x 900, y 1200, reaching 200 mm up,
//   04 an angle bracket turned up (1) at x 500, y 1800,
//   05 an angle bracket turned the other way (3) at x 900, y 1900.
void TestPaintLoads::standing_construction()
{
    // Without this building row the paint would fall back to a construction between two walls, and
    // no load would get a bracket.
    pontix_test::append_kind_row(ohne(), pontix_test::kind_floor, 0, 500);
    append("NC", "41/41/2,0", 500, 0, {{"XL1", 2}, {"XL2", 41}});
    // For the cantilevers XL2 is the vertical reach: 1000 + 300 gives the span 1000 to 1300 here,
    // and 1200 + 200 gives 1200 to 1400 for 03. The brackets bring their LN along, so the expected
    // numbers don't depend on the painting order.
    append("AK", "AK 41/300", 500, 1000, {{"Richtung", 0}, {"XL1", 250}, {"XL2", 300}, {"LN", QString("02")}});
    append("AK", "AK 41/200", 900, 1200, {{"Richtung", 1}, {"XL1", 150}, {"XL2", 200}, {"LN", QString("03")}});
    append("WK", "WK 200/200", 500, 1800, {{"Richtung", 1}, {"LN", QString("04")}});
    append("WK", "WK 150/150", 900, 1900, {{"Richtung", 3}, {"LN", QString("05")}});
}

void TestPaintLoads::attachment_list_of_the_brackets()
{
    standing_construction();
    paint();
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("2"));
    const QStringList list = speicher->LB_LN_ZN->items().list();
    QCOMPARE(list.size(), 5);
    // The rail brings no number and takes 01. A bracket's line holds the five-digit number, x, y,
    // Bauteil, Richtung, LK, XL2 and XL1, with zeros for the lengths an angle bracket lacks. The
    // lines stand in the order of the numbers: 03 at x 900 comes before 04 at x 500. That order
    // decides which bracket wins when a load lies on two.
    QVERIFY(list[0].startsWith("00001;"));
    QCOMPARE(list.mid(1), (QStringList{
                              "00002;500;1000;AK 41/300;0;AK;300;250;",
                              "00003;900;1200;AK 41/200;1;AK;200;150;",
                              "00004;500;1800;WK 200/200;1;WK;0;0;",
                              "00005;900;1900;WK 150/150;3;WK;0;0;",
                          }));
}

void TestPaintLoads::brackets_numbered_in_painting_order_data()
{
    QTest::addColumn<bool>("numbered_07");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("added");
    // The brackets start at 02 although they lie left of the rail, so the rail takes no number out
    // of their sequence.
    QTest::newRow("new brackets") << false << QStringList{"02", "03", "04"} << "05";
    QTest::newRow("beside a bracket numbered 07") << true << QStringList{"08", "09", "10"} << "11";
}

void TestPaintLoads::brackets_numbered_in_painting_order()
{
    QFETCH(bool, numbered_07);
    QFETCH(QStringList, first);
    QFETCH(QString, added);
    // Hung from the ceiling: a rail and three new angle brackets, met by
    // the painting in the order of their x.
    pontix_test::append_kind_row(ohne(), pontix_test::kind_ceiling, 3000, 500);
    // The rail lies right of the three new brackets, at x 500 against 300, 400 and 450.
    append("NC", "41/41/2,0", 500, 0, {{"XL1", 2}, {"XL2", 41}});
    const qint64 a = append("WK", "WK 200/200", 300, 1500, {{"Richtung", 1}});
    const qint64 b = append("WK", "WK 200/200", 400, 1500, {{"Richtung", 1}});
    const qint64 c = append("WK", "WK 200/200", 450, 1500, {{"Richtung", 1}});
    qint64 kept = 0;
    if (numbered_07)
        kept = append("WK", "WK 150/150", 800, 1500, {{"Richtung", 3}, {"LN", QString("07")}});
    paint();
    // The numbers continue after the highest one present.
    QCOMPARE((QStringList{field_of(a, "LN"), field_of(b, "LN"), field_of(c, "LN")}), first);
    // A deleted bracket leaves its gap; a new one continues after the
    // highest number, and every repaint keeps the numbers.
    QVERIFY(ohne()->Locate("ID", b));
    // Deletes the middle number. In the first case 02 and 04 remain, so the next bracket gets 05
    // and not the free 03; beside 07 the highest left is 10 and the next is 11.
    ohne()->Delete();
    // At x 100 this bracket is leftmost, yet it must not push the numbers of the others along.
    const qint64 d = append("WK", "WK 200/200", 100, 1500, {{"Richtung", 1}});
    paint();
    paint();
    QCOMPARE((QStringList{field_of(a, "LN"), field_of(c, "LN"), field_of(d, "LN")}),
             (QStringList{first[0], first[2], added}));
    if (numbered_07)
        QCOMPARE(field_of(kept, "LN"), QStringLiteral("07"));
    const QStringList list = speicher->LB_LN_ZN->items().list();
    // The rail, the two brackets left of the first three and the added one make four lines; the
    // bracket numbered 07 is the fifth.
    QCOMPARE(list.size(), numbered_07 ? 5 : 4);
    // The added bracket is the leftmost but has the highest number, so its line is the last.
    QVERIFY(list.last().startsWith("000" + added + ";100;1500;"));
}

void TestPaintLoads::force_gets_the_bracket_it_lies_on_data()
{
    QTest::addColumn<double>("xf");
    QTest::addColumn<double>("yf");
    QTest::addColumn<int>("size_code");
    QTest::addColumn<QString>("zn");
    // Cantilever 02: its span 1000 to 1300 counts with both ends; the force
    // lies at or right of the bracket's x.
    QTest::newRow("cantilever, lower end") << 600.0 << 1000.0 << 150 << "02";
    // x 950 keeps the force off cantilever 03, whose span 1200 to 1400 also contains this height
    // but which only takes loads up to x 900. It also shows that 02 has no limit to the right.
    QTest::newRow("cantilever, upper end") << 950.0 << 1300.0 << 150 << "02";
    QTest::newRow("cantilever, 1 mm above") << 950.0 << 1301.0 << 150 << "";
    QTest::newRow("cantilever, 1 mm below") << 600.0 << 999.0 << 150 << "";
    QTest::newRow("cantilever, at its x") << 500.0 << 1100.0 << 150 << "02";
    QTest::newRow("cantilever, 1 mm left of it") << 499.0 << 1100.0 << 150 << "";
    // 1300.9 is cut to 1300, the upper end of 02. Rounded, it would be 1301 and the force would
    // get no number.
    QTest::newRow("cantilever, decimals cut") << 950.0 << 1300.9 << 150 << "02";
    // On both cantilevers: the later line of the list wins.
    QTest::newRow("both cantilevers") << 900.0 << 1250.0 << 150 << "03";
    // Right of x 900 it misses 03, and at 1350 it lies above the end of 02 at 1300, so neither
    // takes it.
    QTest::newRow("left cantilever, right of it") << 901.0 << 1350.0 << 150 << "";
    QTest::newRow("left cantilever, upper end") << 700.0 << 1400.0 << 150 << "03";
    // Angle brackets: only on their own height.
    QTest::newRow("bracket up, on its height") << 500.0 << 1800.0 << 150 << "04";
    QTest::newRow("bracket up, 1 mm higher") << 500.0 << 1801.0 << 150 << "";
    // Left of 04; bracket 05 does take loads on its left, but only at height 1900.
    QTest::newRow("bracket up, left of it") << 499.0 << 1800.0 << 150 << "";
    QTest::newRow("bracket turned, at its x") << 900.0 << 1900.0 << 150 << "05";
    QTest::newRow("bracket turned, right of it") << 901.0 << 1900.0 << 150 << "";
    // Every bracket size code counts, the cantilever's 9999 too; a force
    // without one is not assigned.
    QTest::newRow("size code 550") << 600.0 << 1100.0 << 550 << "02";
    QTest::newRow("size code 9999") << 600.0 << 1100.0 << 9999 << "02";
    QTest::newRow("no size code") << 600.0 << 1100.0 << 0 << "";
    QTest::newRow("other size code") << 600.0 << 1100.0 << 300 << "";
}

void TestPaintLoads::force_gets_the_bracket_it_lies_on()
{
    QFETCH(double, xf);
    QFETCH(double, yf);
    QFETCH(int, size_code);
    QFETCH(QString, zn);
    standing_construction();
    const qint64 force = append("KF", "F 1", xf, yf, {{"Kraft1", 1.5}, {"W15", size_code}});
    // Has a valid size code, so only its place, below every bracket, keeps it without a number.
    const qint64 other = append("KF", "F 2", 2000, 50, {{"Kraft1", 1}, {"W15", 150}});
    paint();
    QCOMPARE(field_of(force, "ZN"), zn);
    // The number goes to the force's own row only.
    QCOMPARE(field_of(other, "ZN"), QString());
    // A force just assigned lies on its bracket: nothing to correct.
    QCOMPARE(grid()->rowCount(), 5);
    // Assignment and check happen in the same paint, so a wrong order or a disagreement between
    // the two would show up here as a listed load.
    QVERIFY(warnings().isEmpty());
    // The next paint keeps the number.
    paint();
    QCOMPARE(field_of(force, "ZN"), zn);
    QCOMPARE(grid()->rowCount(), 5);
}

void TestPaintLoads::pipe_gets_the_bracket_it_rests_on_data()
{
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("size_code");
    QTest::addColumn<QString>("zn");
    // A pipe is placed by its fastening point X1/Y1; its height Y plays
    // no part in the attachment.
    QTest::newRow("cantilever, upper end") << 950.0 << 1300.0 << 5000.0 << 9999 << "02";
    // The counterpart to the row above: here Y lies inside the span of 02 and Y1 just outside, and
    // the pipe stays without a number.
    QTest::newRow("cantilever, 1 mm above") << 950.0 << 1301.0 << 1100.0 << 9999 << "";
    QTest::newRow("cantilever, lower end") << 500.0 << 1000.0 << 0.0 << 200 << "02";
    QTest::newRow("both cantilevers") << 900.0 << 1200.0 << 0.0 << 9999 << "03";
    QTest::newRow("bracket up") << 700.0 << 1800.0 << 0.0 << 150 << "04";
    QTest::newRow("bracket up, left of it") << 400.0 << 1800.0 << 0.0 << 150 << "";
    // A turned bracket takes loads at or left of its x, however far: 100 against 900.
    QTest::newRow("bracket turned") << 100.0 << 1900.0 << 0.0 << 100 << "05";
    QTest::newRow("no size code") << 600.0 << 1100.0 << 0.0 << 0 << "";
}

void TestPaintLoads::pipe_gets_the_bracket_it_rests_on()
{
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(double, y);
    QFETCH(int, size_code);
    QFETCH(QString, zn);
    standing_construction();
    const qint64 pipe = append("RR", "DN 50", x1, y1, {{"XL1", 60.3}, {"XL2", 2.9}, {"W15", size_code}});
    QVERIFY(ohne()->Locate("ID", pipe));
    // append has set Y equal to Y1. Giving Y its own value afterwards shows which of the two the
    // paint uses.
    ohne()->Edit();
    ohne()->FieldByName("Y").setAsFloat(y);
    ohne()->Post();
    paint();
    QCOMPARE(field_of(pipe, "ZN"), zn);
    QCOMPARE(grid()->rowCount(), 5);
    QVERIFY(warnings().isEmpty());
}

void TestPaintLoads::load_outside_its_bracket_is_listed_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("zn");
    QTest::addColumn<double>("yf");
    QTest::addColumn<int>("size_code");
    QTest::addColumn<bool>("listed");
    QTest::newRow("force on the upper end") << "KF" << "02" << 1300.0 << 150 << false;
    // At x 600 and y 1301 the force lies on cantilever 03 as well. It is still checked against 02,
    // the number it already has, and is not moved to the other bracket.
    QTest::newRow("force 1 mm above") << "KF" << "02" << 1301.0 << 150 << true;
    QTest::newRow("force 1 mm below") << "KF" << "02" << 999.0 << 150 << true;
    QTest::newRow("force off its angle bracket") << "KF" << "04" << 1801.0 << 150 << true;
    QTest::newRow("force on its angle bracket") << "KF" << "04" << 1800.0 << 150 << false;
    // Only loads on brackets are checked, and only against a listed number.
    QTest::newRow("force without size code") << "KF" << "02" << 1500.0 << 0 << false;
    // No line of the attachment list carries 09, so there is nothing to compare the height with.
    QTest::newRow("force on an unknown number") << "KF" << "09" << 1500.0 << 150 << false;
    // Adapted pipes rest at the bracket's y plus its first attachment value.
    QTest::newRow("pipe on the upper end") << "RR" << "02" << 1300.0 << 9999 << false;
    QTest::newRow("pipe 1 mm above") << "RR" << "02" << 1301.0 << 9999 << true;
    // An angle bracket has no reach, so the pipe must lie exactly at 1900.
    QTest::newRow("pipe off its angle bracket") << "RR" << "05" << 1899.0 << 150 << true;
}

void TestPaintLoads::load_outside_its_bracket_is_listed()
{
    QFETCH(QString, lk);
    QFETCH(QString, zn);
    QFETCH(double, yf);
    QFETCH(int, size_code);
    QFETCH(bool, listed);
    standing_construction();
    QVariantMap fields = {{"W15", size_code}, {"ZN", zn}, {"Kraft1", 1}};
    if (lk == "RR")
        fields.insert("XL1", 60.3);
    const qint64 load = append(lk, "Last 7", 600, yf, fields);
    // Button and page start in the state a listed load changes, so the checks below show that the
    // paint changed them.
    Statik1->Button6->setEnabled(false);
    Statik1->PageControl1->setActivePageIndex(0);
    // Painted twice, as the canvas is on every invalidation: one row per
    // paint in the table, which each paint starts afresh, and one warning.
    paint();
    paint();
    // The stored number stays even when the load is off its bracket; the paint only lists the
    // load.
    QCOMPARE(field_of(load, "ZN"), zn);
    QCOMPARE(grid()->rowCount(), listed ? 6 : 5);
    QCOMPARE(warnings().size(), listed ? 1 : 0);
    QCOMPARE(Statik1->Button6->enabled(), listed);
    if (!listed)
        return;
    QCOMPARE(Statik1->PageControl1->activePageIndex(), 8);
    // Row index 5 is the first one for loads. Its columns hold the Bauteil, x, y, the bracket's
    // number, the action and a last value "0".
    const QStringList row = {grid()->cells(1, 5), grid()->cells(2, 5), grid()->cells(3, 5), grid()->cells(4, 5),
                             grid()->cells(5, 5), grid()->cells(6, 5)};
    QCOMPARE(row, (QStringList{"Last 7", "600", FormatFloat("0", yf), zn, "Anpassen", "0"}));
    QCOMPARE(warnings()[0], "ZN=" + zn + " Belastung über Auto-Korrektur bearbeiten oder löschen");
}

void TestPaintLoads::correction_button_opens_the_load_table()
{
    standing_construction();
    // 1400 is 100 mm above the end of cantilever 02, so the paint lists the force and enables the
    // button.
    append("KF", "Last 7", 600, 1400, {{"W15", 150}, {"ZN", QString("02")}, {"Kraft1", 1}});
    Statik1->Button6->setEnabled(false);
    paint();
    QVERIFY(Statik1->Button6->enabled());
    QWidget* shown = nullptr;
    // Stands in for the user and has to be set before the click: it notes which window is shown
    // and returns a result at once.
    host_->onShowModal([&](QWidget* w) {
        shown = w;
        return 2;
    });
    Statik1->Button6->Click();
    QCOMPARE(shown, static_cast<QWidget*>(auto_belastung));
    // Opening the dialog keeps the row the paint has filled in.
    QCOMPARE(grid()->cells(4, 5), QStringLiteral("02"));
}

void TestPaintLoads::force_beside_the_member_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("x1");
    QTest::addColumn<double>("y1");
    QTest::addColumn<bool>("listed");
    // Standing: the rail at x 500, 41 mm wide, its top end at 2000 mm.
    QTest::newRow("standing, on the end") << int(pontix_test::kind_floor) << 500.0 << 2000.0 << false;
    // 500 + 41 = 541: the far edge still counts as on the rail, and 542 no longer does.
    QTest::newRow("standing, far edge") << int(pontix_test::kind_floor) << 541.0 << 2000.0 << false;
    QTest::newRow("standing, 1 mm beyond") << int(pontix_test::kind_floor) << 542.0 << 2000.0 << true;
    QTest::newRow("standing, 1 mm before") << int(pontix_test::kind_floor) << 499.0 << 2000.0 << true;
    QTest::newRow("standing, below the end") << int(pontix_test::kind_floor) << 520.0 << 1999.0 << true;
    // Hung from a ceiling at 3000 mm: the rail's lower end lies at 1000 mm.
    QTest::newRow("hung, on the end") << int(pontix_test::kind_ceiling) << 520.0 << 1000.0 << false;
    QTest::newRow("hung, at the ceiling") << int(pontix_test::kind_ceiling) << 520.0 << 3000.0 << true;
}

void TestPaintLoads::force_beside_the_member()
{
    QFETCH(int, kind);
    QFETCH(double, x1);
    QFETCH(double, y1);
    QFETCH(bool, listed);
    // The building row's height is the ceiling for the hung kind and the floor at 0 for the
    // standing one.
    pontix_test::append_kind_row(ohne(), kind, kind == pontix_test::kind_ceiling ? 3000 : 0, 500);
    append("NC", "41/41/2,0", 500, 0, {{"XL1", 2}, {"XL2", 41}});
    // 01 is the number of the member. The force has no W15, so it is not assigned to a bracket,
    // and the check against the rail's end applies without a size code.
    append("KF", "F 1", x1, y1, {{"Kraft1", 1}, {"ZN", QString("01")}});
    Statik1->Button6->setEnabled(false);
    paint();
    paint();
    QCOMPARE(grid()->rowCount(), listed ? 6 : 5);
    QCOMPARE(Statik1->Button6->enabled(), listed);
    // Listed once, however often the canvas is painted.
    const QStringList expected = {"Kraft mit ZN=01 über Datenbank korrigieren oder löschen"};
    QCOMPARE(warnings(), listed ? expected : QStringList{});
    if (listed) {
        // For a load on the member the first column shows a fixed word, not its Bauteil "F 1".
        QCOMPARE(grid()->cells(1, 5), QStringLiteral("Kraft"));
        QCOMPARE(grid()->cells(4, 5), QStringLiteral("01"));
        QCOMPARE(grid()->cells(5, 5), QStringLiteral("Anpassen"));
    }
}

void TestPaintLoads::wall_construction_assigns_nothing()
{
    // Between two walls nothing is numbered and no load hangs on a bracket.
    append("NC", "41/41/2,0", 0, 0, {{"XL1", 3}, {"XL2", 41}});
    const qint64 bracket =
        append("AK", "AK 41/300", 500, 1000, {{"Richtung", 0}, {"XL1", 250}, {"XL2", 300}});
    // In a standing construction this place and size code would give the force the cantilever's
    // number: 1100 lies between 1000 and 1300, and 600 is right of 500. Only the kind of
    // construction prevents it here.
    const qint64 force = append("KF", "F 1", 600, 1100, {{"Kraft1", 1}, {"W15", 150}});
    const qint64 pipe = append("RR", "DN 50", 600, 1100, {{"XL1", 60.3}, {"W15", 150}});
    paint();
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("0"));
    // The bracket itself does carry a number, 01, and the list has one line; what stays empty is
    // the ZN of the loads.
    QCOMPARE(field_of(bracket, "LN"), QStringLiteral("01"));
    QCOMPARE(speicher->LB_LN_ZN->items().Count(), 1);
    QCOMPARE(field_of(force, "ZN"), QString());
    QCOMPARE(field_of(pipe, "ZN"), QString());
    QCOMPARE(grid()->rowCount(), 5);
}

void TestPaintLoads::write_backs_of_the_loads_data()
{
    // The orientation expected in konstruk: 0 between two walls, 2 standing on the floor.
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("w30");
    QTest::addColumn<QString>("w34");
    // A force 300 mm off the member line reaches 250 mm beyond it.
    QTest::newRow("force below the member") << 0 << "KF" << QVariantMap{{"W01", 300}, {"Kraft1", 2}} << "550"
                                            << "-50";
    QTest::newRow("force on the member") << 0 << "KF" << QVariantMap{{"Kraft1", 2}} << "250" << "250";
    QTest::newRow("force, standing") << 2 << "KF" << QVariantMap{{"W01", 300}, {"Kraft1", 2}} << "" << "";
    QTest::newRow("distributed load") << 0 << "QK" << QVariantMap{{"Kraft1", 2.5}, {"XL1", 800}} << "12,5"
                                      << "12,5";
    QTest::newRow("distributed load, standing") << 2 << "QK" << QVariantMap{{"Kraft1", 2.5}, {"XL1", 800}} << ""
                                                << "";
    // The eccentric force writes its lever arm whatever the construction.
    QTest::newRow("eccentric force") << 0 << "MOK" << QVariantMap{{"Kraft2", 3}, {"XL1", 150}} << "180" << "180";
    QTest::newRow("eccentric force, standing") << 2 << "MOK" << QVariantMap{{"Kraft2", 3}, {"XL1", 150}} << "180"
                                               << "180";
    QTest::newRow("moment") << 0 << "MO" << QVariantMap{{"Kraft1", 4}} << "" << "";
}

void TestPaintLoads::write_backs_of_the_loads()
{
    QFETCH(int, k);
    QFETCH(QString, lk);
    QFETCH(QVariantMap, fields);
    QFETCH(QString, w30);
    QFETCH(QString, w34);
    // Orientation 0 needs no building row, since rows without one make a wall construction. The
    // others are turned into the code the building row stores.
    if (k > 0)
        pontix_test::append_kind_row(ohne(), pontix_test::kind_code_of_orientation(k), 0, 500);
    append("NC", "41/41/2,0", k > 0 ? 500 : 0, 0, {{"XL1", 3}, {"XL2", 41}});
    const qint64 load = append(lk, "Last", 1000, 1000, fields);
    paint();
    // Checked first, because the expected values only hold for this orientation.
    QCOMPARE(Statik1->konstruk->caption(), QString::number(k));
    QCOMPARE(field_of(load, "W30"), w30);
    QCOMPARE(field_of(load, "W34"), w34);
}

void TestPaintLoads::force_value_text()
{
    // 2.5 kN pointing to -x is shown as minus two and a half kilonewtons.
    append("NC", "41/41/2,0", 0, 0, {{"XL1", 3}, {"XL2", 41}});
    // The row holds the plain amount 2.5; the minus sign in the text comes from Richtung 3.
    append("KF", "Kraft", 1000, 0, {{"Kraft1", 2.5}, {"Richtung", 3}, {"Text01", QString("F1")}});
    Statik1->CheckBox3->setChecked(true);
    TCanvas* c = Graph01->PaintBox1->Canvas();
    // The recording covers this one paint only, so text drawn earlier cannot satisfy the check.
    c->clearRecording();
    c->startRecording();
    paint();
    c->stopRecording();
    QStringList texts;
    for (const CanvasOp& op : c->recording())
        if (op.name == "TextOut")
            texts << op.text;
    // The paint writes other texts too, so the test looks for this one among them and prints them
    // all if it is absent.
    QVERIFY2(texts.contains("-2,5 kN"), qPrintable(texts.join('|')));
}

PONTIX_TEST_MAIN(TestPaintLoads)
#include "tst_paint_loads.moc"
