#include "testmain.h"

#include "ADODB.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Eing_02.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "Lageru.h"
#include "Momentu1.h"
#include "PaintControls.h"
#include "Qbelastungu.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "bolzenankeru.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "profilhalteru.h"
#include "screenshot.h"

#include <QTemporaryDir>

class TestInputDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void list_mirrors_ohne();
    void marks_follow_the_element();
    void delete_keeps_undo_copies();
    void kind_buttons();
    void anchor_refusals_data();
    void anchor_refusals();
    void anchor_is_placed_and_moved();
    void bearing_place_and_refuse();
    void bearing_change_checks_first();
    void force_change_keeps_row_on_bad_input();
    void moment_change();
    void distributed_load_refusal_stands();
    void distributed_load_cancel_forgets_the_row();
    void every_kind_is_painted();

private:
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    int count(const QString& lk);
    int append(const QString& lk, double x, double y, double xl1 = 0, const QString& bauteil = {});
    int recno_of(int id);
    void delete_case();
    void reset();
    QTemporaryDir dir_;
};

void TestInputDialogs::initTestCase()
{
    load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
    create_all_forms();
    install_language_sources();
    const QString db = pontix_test::install_dir();
    for (const char* f : {"DBPontix_3/pontix_BE.db", "DBPontix_3/pontix_PRO.db", "DBLumdo_3/pontix_SK1.db",
                          "DBLumdo_3/pontix_SM1.db"}) {
        const QString from = db + "/" + f;
        QVERIFY2(QFile::copy(from, dir_.filePath(QFileInfo(from).fileName())), qPrintable(from));
    }
    DataModule1->setConnectionStrings(dir_.path());
    ZelPlan->Timer2->setTag(1);
    DBTeile->Timer1->setEnabled(false);
    matrix4C->Timer1->setEnabled(false);
}

void TestInputDialogs::cleanupTestCase()
{
    destroy_all_forms();
}

void TestInputDialogs::init()
{
    try {
        reset();
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
}

void TestInputDialogs::reset()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ohne().Close();
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    DataModule1->ADOConnection_BE->Execute("delete from ohne1");
    ohne().Open();
    DataModule1->ADOQuery_BE_ohne1->Close();
    DataModule1->ADOQuery_BE_ohne1->Open();
    ZelPlan->BS_OF->setTag(0);
    Statik1->Panel12->setCaption("400");
    Statik1->Panel15->setCaption("80");
    ZelPlan->Panel31->setCaption("0");
    ZelPlan->SpeedButton28->setDown(false);
    Statik1->konstruk->setCaption("0");
    datenformular->lage0->setText("2000");
    datenformular->lagex0->setText("0");
    konstruktionsauswahl->SP_LRW->setDown(true);
    DBTeile->MS_Lang->setCaption("3000,00");
    DBTeile->Panel2->setCaption("41");
    DBTeile->FormActivate(nullptr);
}

int TestInputDialogs::count(const QString& lk)
{
    int n = 0;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        n += ohne().FieldByName("LK").AsString() == lk;
    return n;
}

int TestInputDialogs::append(const QString& lk, double x, double y, double xl1, const QString& bauteil)
{
    ohne().Append();
    ohne().FieldByName("LK").setAsString(lk);
    ohne().FieldByName("X").setAsFloat(x);
    ohne().FieldByName("X1").setAsFloat(x);
    ohne().FieldByName("Y").setAsFloat(y);
    ohne().FieldByName("Y1").setAsFloat(y);
    ohne().FieldByName("XL1").setAsFloat(xl1);
    ohne().FieldByName("Bauteil").setAsString(bauteil.isEmpty() ? lk : bauteil);
    ohne().Post();
    return ohne().FieldByName("ID").AsInteger();
}

int TestInputDialogs::recno_of(int id)
{
    ohne().setSort("X1, Y1, Bauteil, Richtung");
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("ID").AsInteger() == id)
            return ohne().RecNo();
    return -1;
}

void TestInputDialogs::list_mirrors_ohne()
{
    TStringGrid* g = DBTeile->StringGrid1;
    QCOMPARE(g->rowCount(), 2);
    QCOMPARE(g->row(), 1);
    append("KF", 1500, 2000);
    append("NC7", 0, 2000, 3, "41/41");
    DBTeile->FormActivate(nullptr);
    QCOMPARE(g->rowCount(), 3);
    QCOMPARE(g->cells(8, 1), QStringLiteral("NC7"));
    QCOMPARE(g->cells(4, 1), QStringLiteral("MS"));
    QCOMPARE(g->cells(8, 2), QStringLiteral("KF"));
    QCOMPARE(g->cells(1, 2), QStringLiteral("1500"));
    QCOMPARE(DBTeile->caption(), QStringLiteral("Datenbank Elemente"));
}

void TestInputDialogs::marks_follow_the_element()
{
    append("KF", 2000, 2000);
    const int moved = append("LL", 3000, 2000);
    DBTeile->FormActivate(nullptr);
    TStringGrid* g = DBTeile->StringGrid1;
    g->setRow(2);   // a click on the bearing marks it
    QVERIFY(DBTeile->row_marked(2));
    QCOMPARE(g->cells(8, 2), QStringLiteral("LL"));
    // A new element sorts in front: the mark moves with the bearing (the
    // current row stays, so the rebuild runs no row click).
    DBTeile->Panel6->setTag(2);
    append("FF", 100, 2000);
    DBTeile->FormActivate(nullptr);
    QCOMPARE(g->cells(12, 3).toInt(), moved);
    QVERIFY(DBTeile->row_marked(3));
    QVERIFY(!DBTeile->row_marked(2));
}

void TestInputDialogs::delete_keeps_undo_copies()
{
    try {
        delete_case();
    } catch (const std::exception& e) {
        QFAIL(e.what());
    }
}

void TestInputDialogs::delete_case()
{
    append("KF", 2000, 2000);
    const int kept = append("LL", 3000, 2000);
    DBTeile->FormActivate(nullptr);
    DBTeile->StringGrid1->setRow(2);
    DBTeile->StringGrid1->setRow(1);
    QVERIFY(DBTeile->row_marked(1));
    QVERIFY(!DBTeile->row_marked(2));
    ScriptedDialogHost host;
    DBTeile->Button1->Click();
    QVERIFY2(host.messages().empty(), host.messages().empty() ? "" : qPrintable(host.messages()[0].text));
    QCOMPARE(ohne().RecordCount(), 1);
    ohne().First();
    QCOMPARE(ohne().FieldByName("ID").AsInteger(), kept);
    auto* undo = DataModule1->ADOQuery_BE_ohne1;
    undo->Close();
    undo->Open();
    QCOMPARE(undo->RecordCount(), 1);
    QCOMPARE(undo->FieldByName("LK").AsString(), QStringLiteral("KF"));
    QCOMPARE(Graph01->StatusBar1->Panels(0)->text(), QStringLiteral("Verändert"));
}

void TestInputDialogs::kind_buttons()
{
    konstruktionsauswahl->SP_DE->setDown(true);
    konstruktionsauswahl->SP_DE->OnClick(nullptr);
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("1"));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("0"));
    QCOMPARE(datenformular->lagex0->text(), QStringLiteral("1000"));
    konstruktionsauswahl->SP_LW->setDown(true);
    konstruktionsauswahl->SP_LW->OnClick(nullptr);
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("0"));
    QCOMPARE(datenformular->lage0->text(), QStringLiteral("2000"));
    QCOMPARE(datenformular->lagex0->text(), QStringLiteral("0"));
    konstruktionsauswahl->SP_UP_FB->setDown(true);
    konstruktionsauswahl->SP_UP_FB->OnClick(nullptr);
    QCOMPARE(ZelPlan->ToolButton3->tag(), 135);
    QVERIFY(!ZelPlan->ToolButton3->isEnabled());
    QCOMPARE(Statik1->konstruk->caption(), QStringLiteral("0"));
    ZelPlan->ToolButton3->setEnabled(true);
    konstruktionsauswahl->SP_LRW->setDown(true);
}

void TestInputDialogs::anchor_refusals_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("rail");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caption");
    QTest::newRow("no rail") << "500" << false << "Montageschiene nicht vorhanden" << "Aktion abgebrochen";
    QTest::newRow("occupied") << "1000" << true << "Bauteil auf Koordinate bereits vorhanden"
                              << "Aktion abgebrochen";
    QTest::newRow("empty x") << "" << true << "Werte eingeben oder verändern!" << "Fehler";
}

void TestInputDialogs::anchor_refusals()
{
    QFETCH(QString, x);
    QFETCH(bool, rail);
    QFETCH(QString, message);
    QFETCH(QString, caption);
    if (rail)
        append("NC7", 0, 2000, 3, "41/41");
    append("FL", 1000, 2000);
    const int before = ohne().RecordCount();
    ScriptedDialogHost host;
    bolzenanker->Panel19->setTag(-1);
    bolzenanker->Edit_x->setText(x);
    bolzenanker->Edit_y->setText("2041");
    bolzenanker->BitBtn1->Click();
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, message);
    QCOMPARE(host.messages()[0].caption, caption);
    QCOMPARE(ohne().RecordCount(), before);
}

void TestInputDialogs::anchor_is_placed_and_moved()
{
    append("NC7", 0, 2000, 3, "41/41");
    ScriptedDialogHost host;
    bolzenanker->Panel19->setTag(-1);
    bolzenanker->CheckBox1->setChecked(false);
    bolzenanker->Edit_x->setText("1200");
    bolzenanker->Edit_y->setText("2041");
    bolzenanker->BitBtn1->Click();
    QCOMPARE(int(host.messages().size()), 0);
    QCOMPARE(count("BA"), 1);
    QCOMPARE(Graph01->PaintBox1->tag(), -1);
    // Moving it changes the row in place; its own old place does not block it.
    ohne().setSort("X1, Y1, Bauteil, Richtung");
    int n = 0;
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("LK").AsString() == "BA")
            n = ohne().RecNo();
    bolzenanker->Panel19->setTag(n);
    bolzenanker->Edit_x->setText("1200");
    bolzenanker->Edit_y->setText("2100");
    bolzenanker->BitBtn1->Click();
    QCOMPARE(int(host.messages().size()), 0);
    QCOMPARE(count("BA"), 1);
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("LK").AsString() == "BA") {
            QCOMPARE(ohne().FieldByName("Y1").AsInteger(), 2100);
            QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Anker"));
        }
    bolzenanker->Panel19->setTag(-1);
    // The profile holder needs the frame beam.
    profilhalter->Edit_x->setText("500");
    profilhalter->BitBtn1->Click();
    QCOMPARE(host.messages().back().text, QStringLiteral("Trastel TXX nicht vorhanden"));
}

void TestInputDialogs::bearing_place_and_refuse()
{
    ScriptedDialogHost host;
    Lager->Panel7->setTag(11);
    Lager->Edit1->setText("B1");
    Lager->Edit2->setText("1000");
    Lager->Edit3->setText("2000");
    Lager->Button2->Click();
    QCOMPARE(count("FL"), 1);
    ohne().First();
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 1);
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Festlager"));
    QCOMPARE(Lager->Panel7->tag(), -1);
    Lager->Panel7->setTag(0);
    Lager->Button2->Click();
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
    QCOMPARE(count("LL"), 0);
    Lager->Panel7->setTag(0);
    Lager->Edit2->setText("1001");
    Lager->Button2->Click();
    QCOMPARE(count("LL"), 1);
}

void TestInputDialogs::bearing_change_checks_first()
{
    const int id = append("LL", 1000, 2000);
    ScriptedDialogHost host;
    Lager->setTag(recno_of(id));
    Lager->Edit1->setText("neu");
    Lager->Edit2->setText("");    // x is the editable field of a wall kind: empty is allowed and gives 0
    Lager->Edit3->setText("");    // y: empty is only a problem above konstruk 0
    Statik1->konstruk->setCaption("1");
    Lager->Button1->Click();
    QCOMPARE(host.messages().back().text, QStringLiteral("Werte eingeben oder verändern!"));
    ohne().First();
    QCOMPARE(ohne().State(), dsBrowse);
    QCOMPARE(ohne().FieldByName("Text01").AsString(), QString());
    QCOMPARE(Lager->Edit1->text(), QStringLiteral("neu"));
    Statik1->konstruk->setCaption("0");
    Lager->Edit2->setText("1200");
    Lager->Edit3->setText("2041");
    Lager->ComboBox1->setItemIndex(1);
    Lager->Button1->Click();
    ohne().First();
    QCOMPARE(ohne().FieldByName("X").AsInteger(), 1200);
    QCOMPARE(ohne().FieldByName("Y1").AsInteger(), 2000);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 1);
    QCOMPARE(ohne().FieldByName("LK").AsString(), QStringLiteral("LL"));
    QCOMPARE(Lager->tag(), -1);
}

void TestInputDialogs::force_change_keeps_row_on_bad_input()
{
    const int id = append("MOK", 1000, 2000);
    ScriptedDialogHost host;
    Eingabe02->setTag(recno_of(id));
    Eingabe02->Edit_Kraft->setText("1.5");   // a point where the locale wants a comma
    Eingabe02->Edit1->setText("1300");
    Eingabe02->Edit2->setText("2000");
    Eingabe02->BitBtn1->Click();             // the conversion error ends the handler
    ohne().First();
    QCOMPARE(ohne().State(), dsBrowse);
    QCOMPARE(ohne().FieldByName("X").AsInteger(), 1000);
    QCOMPARE(Eingabe02->Edit_Kraft->text(), QStringLiteral("1.5"));
    Eingabe02->Edit_Kraft->setText("-1,5");
    Eingabe02->BitBtn1->Click();
    ohne().First();
    QCOMPARE(ohne().FieldByName("X").AsInteger(), 1300);
    QCOMPARE(ohne().FieldByName("Kraft2").AsFloat(), -1.5);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 1);
    QCOMPARE(Eingabe02->tag(), -1);
}

void TestInputDialogs::moment_change()
{
    const int id = append("MOK", 1000, 2000, 400);
    ScriptedDialogHost host;
    moment->setTag(recno_of(id));
    moment->Edit1->setText("2");
    moment->Edit2->setText("0");
    moment->Edit3->setText("3");
    moment->Edit4->setText("1500");
    moment->OK->Click();
    QVERIFY2(host.messages().empty(), host.messages().empty() ? "" : qPrintable(host.messages()[0].text));
    ohne().First();
    QCOMPARE(ohne().FieldByName("LK").AsString(), QStringLiteral("MO"));
    QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 3000.0);
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 0.0);
    QCOMPARE(ohne().FieldByName("X1").AsFloat(), 1500.0);
    QCOMPARE(moment->tag(), -1);
    // Typing P and a locks the moment and computes it.
    int key = 0;
    moment->Edit1->setText("2,5");
    moment->Edit2->setText("400");
    moment->Edit2KeyUp(nullptr, key, 0);
    QCOMPARE(moment->Edit3->text(), QStringLiteral("1,000"));
    QVERIFY(!moment->Edit3->isEnabled());
}

void TestInputDialogs::distributed_load_refusal_stands()
{
    append("NC7", 0, 2000, 3, "41/41");
    ScriptedDialogHost host;
    qbelastung->setTag(-1);
    qbelastung->Edit1->setText("2500");
    qbelastung->Edit2->setText("600");      // beyond the member end 3000
    qbelastung->Edit3->setText("100");
    qbelastung->Edit4->setText("60");       // above the load limit as well
    qbelastung->Edit6->setText("2041");
    qbelastung->beenden->Click();
    QCOMPARE(host.messages().front().text, QStringLiteral("Keine Anschlussbasis vorhanden!"));
    QCOMPARE(count("QK"), 0);
    QCOMPARE(qbelastung->Edit1->text(), QStringLiteral("2500"));
    // A position inside and a load over the limit asks; "Yes" writes it.
    host.answerMessage(IDYES);
    qbelastung->Edit2->setText("500");
    qbelastung->beenden->Click();
    QCOMPARE(host.messages().back().flags & MB_YESNO, MB_YESNO);
    QCOMPARE(count("QK"), 1);
    ohne().setSort("X1, Y1, Bauteil, Richtung");
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("LK").AsString() == "QK") {
            QCOMPARE(ohne().FieldByName("Kraft1").AsFloat(), 100.0);
            QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 500.0);
            QCOMPARE(ohne().FieldByName("ZN").AsString(), QStringLiteral("01"));
            QCOMPARE(ohne().FieldByName("W01").AsFloat(), 2041.0);
        }
}

void TestInputDialogs::distributed_load_cancel_forgets_the_row()
{
    append("NC7", 0, 2000, 3, "41/41");
    const int id = append("QK", 100, 2000, 200);
    ScriptedDialogHost host;
    qbelastung->setTag(recno_of(id));
    qbelastung->BitBtn1->Click();
    QCOMPARE(qbelastung->tag(), -1);
    qbelastung->Edit1->setText("1000");
    qbelastung->Edit2->setText("100");
    qbelastung->Edit3->setText("1");
    qbelastung->Edit4->setText("0,1");
    qbelastung->beenden->Click();
    QCOMPARE(count("QK"), 2);
}

void TestInputDialogs::every_kind_is_painted()
{
    append("WD", 0, 0, 0, "Wand links");
    append("WD", 3000, 0, 0, "Wand rechts");
    append("NC7", 0, 2000, 3, "41/41");
    ScriptedDialogHost host;
    host.answerMessage(IDYES);
    bolzenanker->Panel19->setTag(-1);
    bolzenanker->CheckBox1->setChecked(false);
    bolzenanker->Edit_x->setText("400");
    bolzenanker->Edit_y->setText("2041");
    bolzenanker->BitBtn1->Click();
    Lager->Panel7->setTag(10);
    Lager->Edit2->setText("2800");
    Lager->Edit3->setText("2000");
    Lager->Button2->Click();
    qbelastung->setTag(-1);
    qbelastung->Edit1->setText("1000");
    qbelastung->Edit2->setText("800");
    qbelastung->Edit3->setText("2");
    qbelastung->Edit4->setText("1,6");
    qbelastung->Edit6->setText("2041");
    qbelastung->beenden->Click();
    for (const char* lk : {"BA", "FL", "QK"})
        QVERIFY2(count(lk) == 1, lk);
    Graph01->resize(900, 600);
    Graph01->PaintBox1->resize(860, 500);
    Graph01->PaintBox1Paint(Graph01->PaintBox1);
    pontix_test::save_screenshot(Graph01->PaintBox1, "input_all_kinds");
}

PONTIX_TEST_MAIN(TestInputDialogs)
#include "tst_dialogs.moc"
