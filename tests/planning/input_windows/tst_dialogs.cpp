#include "testmain.h"
#include "program_windows.h"

#include "ADODB.h"
#include "Auto_belastungu.h"
#include "Canvas.h"
#include "DBCtrls.h"
#include "DBGrids.h"
#include "DF_Kraft.h"
#include "Eing_01.h"
#include "FWD_XXX.h"
#include "Kurzzeichen.h"
#include "Ms_tr_251.h"
#include "Ms_tr_26.h"
#include "kanalu.h"
#include "speicher.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "Eing_02.h"
#include "ExtCtrls.h"
#include "FormCreation.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "typed_text.h"
#include "TextLookup.h"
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

#include <cmath>

class TestInputDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void list_mirrors_ohne();
    void list_shows_every_cell_of_its_rows();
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
    void distributed_load_refusal_keeps_what_was_held();
    void duct_loads_and_height();
    void duct_rail_and_deflection();
    void duct_sketch_data();
    void duct_sketch();
    void duct_placement_and_change();
    void duct_refusals();
    void steel_profile_placement();
    void hot_design_dialog();
    void hot_design_temperature_as_typed_data();
    void hot_design_temperature_as_typed();
    void load_list_table();
    void load_list_acts_only_on_listed_rows();
    void every_kind_is_painted();

private:
    TADOQuery& ohne() { return *DataModule1->ADOQuery_BE_ohne; }
    int count(const QString& lk);
    int append(const QString& lk, double x, double y, double xl1 = 0, const QString& bauteil = {});
    int recno_of(int id);
    void delete_case();
    void reset();
    void reset_duct();
    void set_duct(const QString& KB, const QString& KH, const QString& Ks, const QString& KD, const QString& Tx);
    int recno_of_kind(const QString& lk);
    bool locate_ohne(int id) { return ohne().Locate("ID", id); }
    QTemporaryDir dir_;
};

void TestInputDialogs::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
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
    // Dialogs keep what was typed last; every test starts without names.
    Lager->Edit1->setText("");
    qbelastung->Edit5->setText("");
    Eingabe01->Edit3->setText("");
    moment->Edit5->setText("");
    rechteckkanal->Edit8->setText("");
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

int TestInputDialogs::recno_of_kind(const QString& lk)
{
    ohne().setSort("X1, Y1, Bauteil, Richtung");
    for (ohne().First(); !ohne().Eof(); ohne().Next())
        if (ohne().FieldByName("LK").AsString() == lk)
            return ohne().RecNo();
    return -1;
}

void TestInputDialogs::reset_duct()
{
    Trechteckkanal* k = rechteckkanal;
    k->setTag(0);
    k->Edit8->setText("");
    k->ComboBox1->setItemIndex(0);
    k->ComboBox1Change(nullptr);
    k->EditDichteKD->setText("100");
    k->EditSm->setText("0");
    k->EditSk->setText("0");
    k->EditKSW->setText("1000");
    k->CheckBox1->setChecked(false);
    k->ScrollBar1->setPosition(0);
    k->SpeedButton1->setDown(true);
    k->SpeedButton1Click(nullptr);
    k->Label20->setCaption("0,00 kN/KSW");
    Trechteckkanal::open_rail_query("Wy", true);
}

void TestInputDialogs::set_duct(const QString& KB, const QString& KH, const QString& Ks, const QString& KD,
                                const QString& Tx)
{
    rechteckkanal->EditKB->setText(KB);
    rechteckkanal->EditKH->setText(KH);
    rechteckkanal->EditKs->setText(Ks);
    rechteckkanal->EditKD->setText(KD);
    rechteckkanal->EditTx->setText(Tx);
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

void TestInputDialogs::list_shows_every_cell_of_its_rows()
{
    // Rows of every kind the list words differently, their x growing so
    // that they stand in the order written; numbers whole and broken, on a
    // half, tiny, beyond 15 digits, negative and rounding to zero.
    struct Row {
        const char* lk;
        double x, y, richtung, kraft1, kraft2, xl1;
        const char* bauteil;
        const char* kurz;
        const char* text01;
        const char* xypos;
        double w04;   // NaN: empty
    };
    const double none = std::nan("");
    const Row rows[] = {
        {"KF", 100, 2000.5, 2, 1.005, 0, 0, "Kraft", "Kraft", "F1", "", 1},
        {"KF", 200.25, -150, 0, -0.004, 0, 0, "Kraft", "KF", "F2", "", none},
        {"KF", 250, 12.345, 3, 99999999999.995, 0, 0, "Kraft", "", "", "", 12.5},
        {"RR", 300, 0.1, 1, 2.675, 0, 0, "60,3 x 2,9", "Rohr", "R1", "", none},
        {"RR", 400, 1e-7, 0, 0.015, 0, 0, "60,3 x 2,9", "Rohr", "R2", "0;10;20;", none},
        {"MOK", 500, 2000, 0, 0, 2.5, 400, "Moment", "M", "H", "", none},
        {"MOK", 600, 2000, 0, 0, 1e16, 0, "Moment", "M", "H", "", none},
        {"MOK", 650, 2000, 0, 0, -1.5, 333.3, "Moment", "M", "", "", none},
        {"WD", 700, 0, 0, 0, 0, 0, "Wand links", "WaL", "", "", none},
        {"WD", 800, 0, 0, 0, 0, 0, "Sockel-D", "", "", "", none},
        {"LL", 900, 2000, 0, 0, 0, 0, "Loslager", "", "", "", none},
        {"AK", 123456789012.5, 2000, 1, 1.29, 2, 450, "AK 41-450", "Auslegerkonsole", "", "", none},
        {"NC7", 999999999999999, 3000, 0, 0, 0, 0, "41/41", "", "", "", none},
        {"WK", 1e16, -2500, 0, 0, 0, 0, "WK 150", "", "", "", none},
    };
    for (const Row& r : rows) {
        ohne().Append();
        ohne().FieldByName("LK").setAsString(r.lk);
        ohne().FieldByName("X1").setAsFloat(r.x);
        ohne().FieldByName("Y1").setAsFloat(r.y);
        ohne().FieldByName("Richtung").setAsFloat(r.richtung);
        ohne().FieldByName("Kraft1").setAsFloat(r.kraft1);
        ohne().FieldByName("Kraft2").setAsFloat(r.kraft2);
        ohne().FieldByName("XL1").setAsFloat(r.xl1);
        ohne().FieldByName("Bauteil").setAsString(r.bauteil);
        ohne().FieldByName("Kurzzeichen").setAsString(r.kurz);
        ohne().FieldByName("Text01").setAsString(r.text01);
        ohne().FieldByName("Text02").setAsString(QStringLiteral("T2 ") + r.lk);
        ohne().FieldByName("LN").setAsString(QStringLiteral("0%1").arg(r.richtung));
        ohne().FieldByName("ZN").setAsString(QStringLiteral("Z"));
        ohne().FieldByName("XYPos").setAsString(r.xypos);
        if (!std::isnan(r.w04))
            ohne().FieldByName("W04").setAsFloat(r.w04);
        else
            ohne().FieldByName("W04").Clear();
        ohne().Post();
    }
    // What each row must show, word by word from the rules of the columns.
    auto expected = [](const Row& r, int id, bool portal, const QString& label_before) {
        const QString lk = QLatin1String(r.lk), b = QLatin1String(r.bauteil), t1 = QLatin1String(r.text01);
        QString part = b;
        if (b == QLatin1String("Wand links"))
            part = input::text(281);
        else if (b == QLatin1String("Sockel-D"))
            part = input::text(234) + QStringLiteral("-D");
        else if (b == QLatin1String("Loslager"))
            part = input::text(162);
        QString name = t1;
        if (lk == QLatin1String("KF") || lk == QLatin1String("RR"))
            name = t1 + QLatin1Char(' ') + FormatFloat(QStringLiteral("0.00 kN"), r.kraft1);
        else if (lk == QLatin1String("MOK") && r.xl1 > 0)
            name = t1 + QLatin1Char(' ') + FormatFloat(QStringLiteral("0.000 kNm"), r.kraft2 * r.xl1 * 0.001);
        else if (lk == QLatin1String("MOK"))
            name = t1 + QLatin1Char(' ') + FormatFloat(QStringLiteral("0.00 kN"), r.kraft2);
        QString label = label_before;
        if (lk == QLatin1String("KF"))
            label = std::isnan(r.w04) ? QString() : FloatToStr(r.w04);
        else if (lk == QLatin1String("RR"))
            label = QString(QLatin1String(r.xypos)).isEmpty() ? QStringLiteral("1") : QString(QLatin1Char(r.xypos[0]));
        const QString bracket = lk == QLatin1String("AK") || lk == QLatin1String("WK") ? lk
                                : lk == QLatin1String("NC7")                       ? QStringLiteral("MS")
                                                                                    : QString();
        return QStringList{
            portal ? FormatFloat(QStringLiteral("0"), std::trunc(r.x) + 500) : FloatToStr(r.x),
            FloatToStr(r.y),
            QStringLiteral("0%1").arg(r.richtung),
            bracket,
            part,
            name,
            QStringLiteral("Z"),
            lk,
            FloatToStr(r.richtung),
            QStringLiteral("T2 ") + lk,
            QLatin1String(r.kurz) == QLatin1String("Kraft") ? input::text(147) : QString(QLatin1String(r.kurz)),
            QString::number(id),
            label};
    };
    TStringGrid* g = DBTeile->StringGrid1;
    const int n = int(std::size(rows));
    auto ids = [this] {
        std::vector<int> out;
        ohne().setSort("X1, Y1, Bauteil, Richtung");
        for (ohne().First(); !ohne().Eof(); ohne().Next())
            out.push_back(ohne().FieldByName("ID").AsInteger());
        return out;
    };
    // Twice: over the empty list, and again over itself in a portal kind
    // (x 500 larger, whole millimetres); kinds without a label keep the
    // label cell they had.
    for (const bool portal : {false, true}) {
        konstruktionsauswahl->SP_UP_FB->setDown(portal);
        QStringList labels_before;
        for (int i = 0; i < n; ++i)
            labels_before << (i == 0 ? QString() : g->cells(13, i + 1));
        g->setCells(13, 9, QStringLiteral("left from before"));   // the wall's row
        labels_before[8] = QStringLiteral("left from before");
        DBTeile->FormActivate(nullptr);
        QCOMPARE(g->rowCount(), n + 1);
        const std::vector<int> id = ids();
        for (int i = 0; i < n; ++i) {
            const QStringList want = expected(rows[i], id[std::size_t(i)], portal, labels_before[i]);
            for (int c = 1; c <= 13; ++c)
                QVERIFY2(g->cells(c, i + 1) == want[c - 1],
                         qPrintable(QStringLiteral("row %1 column %2: '%3', not '%4'")
                                        .arg(i + 1).arg(c).arg(g->cells(c, i + 1), want[c - 1])));
        }
    }
    konstruktionsauswahl->SP_UP_FB->setDown(false);
    konstruktionsauswahl->SP_LRW->setDown(true);
    // Fewer rows: the list shrinks to them, the first row empty when none.
    DataModule1->ADOConnection_BE->Execute("delete from ohne where LK <> 'KF'");
    ohne().Close();
    ohne().Open();
    DBTeile->FormActivate(nullptr);
    QCOMPARE(g->rowCount(), 4);
    // A force rounding to nothing shows no sign.
    QCOMPARE(g->cells(6, 2), QStringLiteral("F2 0,00 kN"));
    DataModule1->ADOConnection_BE->Execute("delete from ohne");
    ohne().Close();
    ohne().Open();
    DBTeile->FormActivate(nullptr);
    QCOMPARE(g->rowCount(), 2);
    for (int c = 0; c <= 13; ++c)
        QCOMPARE(g->cells(c, 1), QString());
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
    // Refused as every position field refuses nothing typed, naming the field.
    QTest::newRow("empty x") << "" << true
                             << "Koordinate x: Das Feld ist leer. Erlaubt: 0 bis 100.000 mm. Der bisherige Wert bleibt."
                             << "Warnung!";
    // The rail of 3 m: the ceiling calculation takes no anchor nearer than
    // 45 mm to an end, so none is placed there.
    QTest::newRow("10 mm from the rail's start") << "10" << true << "Mindestabstand des Ankers vom Schienenende = 45 mm"
                                                << "Aktion abgebrochen";
    QTest::newRow("44 mm from the rail's end") << "2956" << true << "Mindestabstand des Ankers vom Schienenende = 45 mm"
                                              << "Aktion abgebrochen";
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
    Lager->Edit2->setText("");    // x: filled by the click, not typed above konstruk 0
    Lager->Edit3->setText("");    // y: the field the user types above konstruk 0
    Statik1->konstruk->setCaption("1");
    // The field the user types refuses to be empty (it would put the
    // support at 0); the other one, empty, is refused as before.
    Lager->Button1->Click();
    QVERIFY2(host.messages().back().text.contains(QStringLiteral("Das Feld ist leer")), qPrintable(host.messages().back().text));
    Lager->Edit3->setText("2041");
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
    Eingabe02->Edit_Kraft->setText("0,5");
    Eingabe02->Edit1->setText("1000");
    remember_number(Eingabe02->Edit_Kraft);
    remember_number(Eingabe02->Edit1);
    Eingabe02->Edit2->setText("2000");
    // A force or x the dialog cannot take is refused in the program's
    // words naming the field; the field shows the row's value again and the
    // row stays as it was.
    struct Refused {
        TEdit* edit;
        const char* typed;
        const char* previous;
    };
    const Refused refused[] = {{Eingabe02->Edit_Kraft, "1.5", "0,5"},   // a point where the locale wants a comma
                               {Eingabe02->Edit_Kraft, "abc", "0,5"},
                               {Eingabe02->Edit_Kraft, "5000", "0,5"},
                               {Eingabe02->Edit1, "999999", "1000"}};
    for (const Refused& r : refused) {
        host.clear();
        r.edit->setText(QString::fromLatin1(r.typed));
        Eingabe02->Edit1->setText(r.edit == Eingabe02->Edit1 ? QString::fromLatin1(r.typed) : QStringLiteral("1300"));
        Eingabe02->BitBtn1->Click();
        ohne().First();
        QCOMPARE(ohne().State(), dsBrowse);
        QCOMPARE(ohne().FieldByName("X").AsInteger(), 1000);
        QCOMPARE(host.messages().size(), size_t(1));
        const QString said = host.messages().front().text;
        QVERIFY2(!said.contains(QLatin1String("valid floating")), qPrintable(said));
        const QString field = (r.edit == Eingabe02->Edit1 ? Eingabe02->Label3 : Eingabe02->Label1)->caption().trimmed();
        QVERIFY2(said.startsWith(field), qPrintable(said));
        QCOMPARE(r.edit->text(), QString::fromLatin1(r.previous));
    }
    Eingabe02->Edit1->setText("1300");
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
    // A force or arm that is no number computes nothing: a reader that
    // dropped characters showed the moment of 1,23 kN for "1,2,3" and of
    // 13 kN for "1e3", which the check then took.
    for (const char* typed : {"1,2,3", "1e3", "--5"}) {
        moment->Edit1->setText(typed);
        moment->Edit1KeyUp(nullptr, key, 0);
        QCOMPARE(moment->Edit3->text(), QStringLiteral("1,000"));
    }
    moment->Edit1->setText("2,5");
    moment->Edit2->setText("4,0,0");
    moment->Edit2KeyUp(nullptr, key, 0);
    QCOMPARE(moment->Edit3->text(), QStringLiteral("1,000"));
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


// A q that is no number comes back as the 0 it held, F follows it, and the
// next "Übernehmen" refuses that 0 in its own words: no load of 1 kN/m
// that nobody typed is put in its place.
void TestInputDialogs::distributed_load_refusal_keeps_what_was_held()
{
    append("NC7", 0, 2000, 3, "41/41");
    ScriptedDialogHost host;
    qbelastung->setTag(-1);
    qbelastung->BitBtn1->Click();   // every field at 0
    qbelastung->Edit1->setText("500");
    qbelastung->Edit2->setText("3150");
    qbelastung->Edit6->setText("2041");
    qbelastung->Edit3->setText("0.5");
    qbelastung->beenden->Click();
    qbelastung->beenden->Click();
    QCOMPARE(int(host.messages().size()), 2);
    QCOMPARE(host.messages()[0].text,
             QStringLiteral("q: „0.5“ ist keine Zahl. Erlaubt: über 0 bis 1.000 kN/m. Der bisherige Wert bleibt."));
    QCOMPARE(host.messages()[1].text, QStringLiteral("q: 0 kN/m liegt außerhalb des erlaubten Bereichs. "
                                                     "Erlaubt: über 0 bis 1.000 kN/m. Der bisherige Wert bleibt."));
    QCOMPARE(qbelastung->Edit3->text(), QStringLiteral("0"));
    QCOMPARE(qbelastung->Edit4->text(), QStringLiteral("0,00"));
    QCOMPARE(count("QK"), 0);
    qbelastung->BitBtn1->Click();
}

void TestInputDialogs::duct_loads_and_height()
{
    reset_duct();
    Trechteckkanal* k = rechteckkanal;
    set_duct("400", "300", "1", "0", "0");
    k->EditDichteKD->setText("");
    k->PaintBox1->Repaint();
    QCOMPARE(k->Label8->caption(), QStringLiteral("Belastung 0,11 kN/m"));
    QCOMPARE(k->Label20->caption(), QStringLiteral("0,11 kN/KSW"));
    // Hanging: Ay is raised to KD, the corner lies Ay below the member.
    k->EditKD->setText("50");
    k->Edit1Change(nullptr);
    QCOMPARE(k->EditAy->text(), QStringLiteral("50"));
    QCOMPARE(k->EditKy->text(), QStringLiteral("1950"));
    // Standing on the rail (41 mm profile): lage0 + 41 + KD + KH.
    k->SpeedButton1->Click();
    QVERIFY(!k->SpeedButton1->down());
    QCOMPARE(k->EditAy->text(), QStringLiteral("-1"));
    QCOMPARE(k->EditTx->text(), QStringLiteral("0"));
    QVERIFY(!k->Panel17->visible());
    QCOMPARE(k->EditKy->text(), QStringLiteral("2391"));
    // Ks above half of KB blocks "OK" and "Änderung" alike.
    k->EditKs->setText("151");
    QCOMPARE(k->PaintBox1->tag(), 0);
    QVERIFY(!k->Button2->isEnabled());
    QVERIFY(!k->Button5->isEnabled());
    k->PaintBox1->Repaint();
    QCOMPARE(k->Label8->caption(), QStringLiteral("0.00 kN/m"));
    k->EditKs->setText("150");
    QCOMPARE(k->PaintBox1->tag(), 1);
    QVERIFY(k->Button2->isEnabled());
}

void TestInputDialogs::duct_rail_and_deflection()
{
    reset_duct();
    Trechteckkanal* k = rechteckkanal;
    TADOQuery* rails = DataModule1->ADOQuery_SK_NC;
    // Tx one below KB + 2 KD + 200: no traverse is considered.
    set_duct("400", "300", "1", "0", "599");
    QVERIFY(!k->DBCtrlGrid1->visible());
    // 1 kN per span on a 1000 mm traverse: the weakest traverse rail
    // (41/41/2,0, Wy 3.108 cm^3) gives 80 N/mm^2 and is taken.
    k->Label20->setCaption("1,00 kN/KSW");
    k->EditTx->setText("1000");
    QVERIFY(k->DBCtrlGrid1->visible());
    QCOMPARE(k->Label24->tag(), 0);
    QCOMPARE(rails->FieldByName("Montageschiene").AsString(), QStringLiteral("41/41/2,0"));
    QCOMPARE(k->DBCtrlGrid1->tag(), rails->RecNo());
    // Its deflection with E·I = 210000 N/mm^2 · 68320 mm^4: 0.70 mm, well
    // below L/200 (5 mm). (With the stiffness ten times too small it would
    // read 7.01 mm, "> L/200".)
    k->DBEdit1Change(nullptr);
    QCOMPARE(k->Panel51->caption(), QStringLiteral("Durchbiegung 0,70 mm <L/200"));
    QCOMPARE(k->Panel51->color(), clLime);
    // 100 kN per span is too much for every rail: reported, not placed.
    k->Label20->setCaption("100,00 kN/KSW");
    k->Edit1Change(nullptr);
    QCOMPARE(k->Label24->tag(), 1);
    QCOMPARE(k->Label24->caption(), QStringLiteral("Traverse nicht vorhanden"));
    QVERIFY(!k->DBText1->visible());
    QCOMPARE(rails->RecNo(), rails->RecordCount());
    ScriptedDialogHost host;
    k->setTag(1);
    k->Button2->Click();
    QCOMPARE(int(host.messages().size()), 1);
    QCOMPARE(host.messages()[0].text, QStringLiteral("Traverse nicht vorhanden"));
    QCOMPARE(host.messages()[0].caption, QStringLiteral("Aktion abgebrochen"));
    QCOMPARE(k->tag(), 5);
    // Shorter than the threshold, the duct hangs at its sides: no rail is needed.
    k->EditTx->setText("500");
    QCOMPARE(k->Label24->tag(), 0);
}

void TestInputDialogs::duct_sketch_data()
{
    QTest::addColumn<QString>("Tx");
    QTest::addColumn<bool>("traverse");
    QTest::newRow("side hangers") << "599" << false;
    QTest::newRow("traverse") << "600" << true;
}

void TestInputDialogs::duct_sketch()
{
    QFETCH(QString, Tx);
    QFETCH(bool, traverse);
    reset_duct();
    Trechteckkanal* k = rechteckkanal;
    set_duct("400", "300", "1", "0", Tx);
    TCanvas* c = k->PaintBox1->Canvas();
    c->startRecording();
    k->PaintBox1->Repaint();
    c->stopRecording();
    // 284 x 278 pixels: q = 189 / 400 = 0.4725, x0 = 284 / 6 = 47, y0 = 40.
    bool wall = false;
    for (const CanvasOp& op : c->recording())
        if (op.name == "Rectangle" && op.brushColor == clBlack)
            wall = op.args == std::vector<int>{47, 40, 236, 181};
    QVERIFY(wall);
    QCOMPARE(k->CheckBox2->checked(), traverse);
    c->clearRecording();
    pontix_test::save_screenshot(k->PaintBox1, traverse ? "duct_sketch_traverse" : "duct_sketch_hangers");
    if (traverse) {
        k->FormActivate(nullptr);
        k->DBEdit1Change(nullptr);
        pontix_test::save_screenshot(k, "duct_dialog");
    }
}

void TestInputDialogs::duct_placement_and_change()
{
    append("NC7", 0, 2000, 3, "41/41");
    reset_duct();
    Trechteckkanal* k = rechteckkanal;
    ScriptedDialogHost host;
    host.onShowModal([this, k](QWidget*) {
        k->Edit8->setText("K1");
        set_duct("400", "300", "1", "50", "0");
        k->PaintBox1->Repaint();
        k->Button2->Click();
        return 1;
    });
    k->place_at(1000);
    QVERIFY2(host.messages().empty(), host.messages().empty() ? "" : qPrintable(host.messages()[0].text));
    QCOMPARE(count("LKA"), 1);
    ohne().setRecNo(recno_of_kind("LKA"));
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Kanal"));
    QCOMPARE(ohne().FieldByName("Text01").AsString(), QStringLiteral("K1"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 400.0);
    QCOMPARE(ohne().FieldByName("X").AsInteger(), 1000);
    QCOMPARE(ohne().FieldByName("Y1").AsInteger(), 2000);
    QCOMPARE(ohne().FieldByName("W05").AsFloat(), 50.0);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 0);
    QCOMPARE(ohne().FieldByName("ZN").AsString(), QStringLiteral("01"));
    QCOMPARE(ohne().FieldByName("Text02").AsString(), QString());
    QVERIFY(k->Edit8->text().isEmpty());

    // Change: the dialog comes back filled from the row; "Änderung" rewrites it.
    host.onShowModal([k](QWidget*) {
        if (k->EditKB->text() != "400" || k->EditKD->text() != "50" || !k->SpeedButton1->down())
            return 0;
        k->EditKB->setText("200");
        k->Button5->Click();
        return 1;
    });
    k->change_row(recno_of_kind("LKA"));
    QCOMPARE(count("LKA"), 1);
    ohne().setRecNo(recno_of_kind("LKA"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 200.0);

    // Impossible dimensions are refused by "Änderung" too; the row stays.
    host.onShowModal([k](QWidget*) {
        k->EditKs->setText("150");
        k->Button5Click(nullptr);
        k->Button1->Click();
        return 2;
    });
    k->change_row(recno_of_kind("LKA"));
    QCOMPARE(host.messages().back().text, QStringLiteral("Werte eingeben oder verändern!"));
    ohne().setRecNo(recno_of_kind("LKA"));
    QCOMPARE(ohne().FieldByName("W03").AsFloat(), 1.0);
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 200.0);
}

void TestInputDialogs::duct_refusals()
{
    append("NC7", 0, 2000, 3, "41/41");
    reset_duct();
    Trechteckkanal* k = rechteckkanal;
    ScriptedDialogHost host;
    // Beyond the rail's end (3000): the message, the dialog stays, nothing placed.
    host.onShowModal([this, k](QWidget*) {
        set_duct("400", "300", "1", "0", "0");
        k->Button2->Click();
        const bool open = k->tag() == 5;
        k->Button1->Click();
        return open ? 2 : 0;
    });
    k->place_at(2800);
    QCOMPARE(host.messages().back().text,
             QStringLiteral("Kx + KB = 3200 mm liegt hinter dem Ende von 41/41 bei x = 3000 mm; dort trägt kein Bauteil die Last."));
    QCOMPARE(host.messages().back().caption, QStringLiteral("Fehler"));
    QCOMPARE(count("LKA"), 0);
    // A standing duct where a standing duct already is.
    for (int i = 0; i < 2; ++i) {
        host.onShowModal([this, k](QWidget*) {
            k->SpeedButton1->setDown(false);
            k->SpeedButton1Click(nullptr);
            set_duct("400", "300", "1", "0", "0");
            k->Button2->Click();
            return 1;
        });
        k->place_at(1000);
    }
    QCOMPARE(count("LKA"), 1);
    QCOMPARE(host.messages().back().text, QStringLiteral("Bauteil auf Koordinate bereits vorhanden"));
    ohne().setRecNo(recno_of_kind("LKA"));
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 1);
    QCOMPARE(ohne().FieldByName("W05").AsFloat(), -1.0);
    QCOMPARE(ohne().FieldByName("W11").AsFloat(), 0.0);
}

void TestInputDialogs::steel_profile_placement()
{
    datenformular->Edit1->setText("600");
    datenformular->Edit2->setText("2600");
    ZelPlan->feuer->setTag(1);
    ScriptedDialogHost host;
    QString proposed;
    bool turned_columns = false;
    host.onShowModal([&](QWidget*) {
        proposed = traeger10251->Edit1->text();
        traeger10251->Lage->Click();
        turned_columns = traeger10251->DBGrid1->Columns[4].Visible && !traeger10251->DBGrid1->Columns[2].Visible;
        traeger10251->BitBtn2->Click();
        return 1;
    });
    Ttraeger10251::place_profile(531);
    ZelPlan->feuer->setTag(0);
    QVERIFY(turned_columns);
    QCOMPARE(proposed, QStringLiteral("2000"));
    QCOMPARE(count("1025"), 1);
    ohne().setRecNo(recno_of_kind("1025"));
    QCOMPARE(ohne().FieldByName("Kurzzeichen").AsString(), QStringLiteral("Profil DIN 1025 -1"));
    QCOMPARE(ohne().FieldByName("XL1").AsFloat(), 2.0);
    QCOMPARE(ohne().FieldByName("Richtung").AsInteger(), 1);
    QCOMPARE(ohne().FieldByName("W22").AsInteger(), 1);
    QCOMPARE(ohne().FieldByName("Y1").AsInteger(), 2000);
    const double W10 = ohne().FieldByName("W10").AsFloat();
    TADOQuery* cat = DataModule1->ADOQuery_SK_I1025;
    cat->setSQL("select * from I10251_10");
    cat->Open();
    QCOMPARE(W10, cat->FieldByName("Wz").AsFloat());
    cat->Close();
    traeger10251->Lage->Click();   // back to upright for later placements
    // A U channel is asked by its own dialog; the I dialog's flag accepts it.
    // With a member in the construction nothing more is added.
    host.onShowModal([](QWidget*) {
        traeger1026->BitBtn2->Click();
        return 1;
    });
    Ttraeger10251::place_profile(534);
    QCOMPARE(host.modalWindows().back(), QStringLiteral("traeger1026"));
    QCOMPARE(host.messages().back().text, QStringLiteral("Montageschiene auf Koordinate bereits vorhanden"));
    QCOMPARE(host.messages().back().caption, QStringLiteral("Aktion abgebrochen"));
    QCOMPARE(count("1025"), 1);
    datenformular->Edit2->setText("0");
}

void TestInputDialogs::hot_design_dialog()
{
    TFWD_80_600* f = FWD_80_600;
    f->RadioGroup1->setItemIndex(3);
    QCOMPARE(f->Edit1->text(), QStringLiteral("150"));
    f->RadioGroup1->setItemIndex(13);
    QCOMPARE(f->Edit1->text(), QStringLiteral("150"));
    QCOMPARE(f->temperature(), 150);
    f->Edit1->setText("50");
    QCOMPARE(f->temperature(), 80);
    f->Edit1->setText("750");
    QCOMPARE(f->temperature(), 600);
    f->Edit1->setText("600");
    f->setTag(0);
    f->Button2->Click();
    QCOMPARE(f->tag(), 1);
    f->Button1->Click();
    QCOMPARE(f->tag(), 0);
    pontix_test::save_screenshot(f, "hot_design_dialog");
}

// The free temperature is taken as typed: decimals are rounded to whole
// degrees and shown ("250,5" was 2505 once its comma was refused, then
// held to 600 °C), a text that is no number and a temperature outside 80
// to 600 °C are refused naming what was typed, the previous value back,
// nothing taken over.
void TestInputDialogs::hot_design_temperature_as_typed_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // "" the previous value back
    QTest::addColumn<int>("taken");       // °C; 0 refused
    QTest::newRow("decimal comma") << "250,5" << "251" << 251;
    QTest::newRow("whole") << "450" << "450" << 450;
    QTest::newRow("two commas") << "1,2,3" << "" << 0;
    QTest::newRow("letter") << "12a" << "" << 0;
    QTest::newRow("above the range") << "2000,5" << "" << 0;
    QTest::newRow("below the range, not raised") << "50" << "" << 0;
    QTest::newRow("empty") << "" << "" << 0;
}

void TestInputDialogs::hot_design_temperature_as_typed()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, taken);
    ScriptedDialogHost host;
    TFWD_80_600* f = FWD_80_600;
    f->RadioGroup1->setItemIndex(13);
    // As the workbench opens it: the temperature in force, then shown.
    f->Edit1->setText("300");
    f->FormActivate(f);
    f->setTag(0);
    pontix_test::type_over(f->Edit1, typed);
    f->Button2->Click();
    if (taken > 0) {
        QVERIFY2(host.messages().empty(), qPrintable(host.messages().empty() ? QString() : host.messages().back().text));
        QCOMPARE(f->Edit1->text(), shown);
        QCOMPARE(f->tag(), 1);
        QCOMPARE(f->temperature(), taken);
    } else {
        QCOMPARE(int(host.messages().size()), 1);
        const QString said = host.messages().back().text;
        QVERIFY2(said.startsWith(lookup_text(1359) + QStringLiteral(": ")) && said.contains(typed.trimmed()), qPrintable(said));
        QCOMPARE(f->Edit1->text(), QStringLiteral("300"));
        QCOMPARE(f->tag(), 0);
    }
    f->setTag(0);
}

void TestInputDialogs::load_list_table()
{
    Tauto_belastung* a = auto_belastung;
    TStringGrid* g = a->StringGrid1;
    a->FormActivate(nullptr);
    g->setRowCount(6);
    const QStringList row{"", "Winkel", "1000", "700", "02", "Anpassen", "0"};
    g->setRows(5, row);
    g->Repaint();
    QCOMPARE(g->cells(2, 2), QStringLiteral("x"));
    QCOMPARE(g->cells(2, 3), QStringLiteral("mm"));
    QVERIFY(g->rowHeights(3) < 0);
    QVERIFY(g->colWidths(6) < 0);
    // A click into the action column opens the choice over the cell.
    g->setRow(5);
    g->setCol(5);
    QCOMPARE(a->Panel1->tag(), 1);
    g->Repaint();
    QVERIFY(a->ComboBox1->visible());
    QCOMPARE(a->ComboBox1->itemIndex(), 0);
    a->ComboBox1->setItemIndex(1);
    a->ComboBox1Change(nullptr);
    QCOMPARE(g->cells(6, 5), QStringLiteral("1"));
    QCOMPARE(g->cells(5, 5), QStringLiteral("Löschen"));
    a->resize(500, 300);
    pontix_test::save_screenshot(a, "load_list_table");
    g->setCol(2);
    g->Repaint();
    QVERIFY(!a->ComboBox1->visible());
    g->setRowCount(5);
}

void TestInputDialogs::load_list_acts_only_on_listed_rows()
{
    Statik1->konstruk->setCaption("1");
    auto load = [this](double x, double y, const QString& zn) {
        const int id = append("KF", x, y);
        locate_ohne(id);
        ohne().Edit();
        ohne().FieldByName("ZN").setAsString(zn);
        ohne().Post();
        return id;
    };
    const int a = load(1000, 700, "02");
    const int kept = load(1100, 700, "02");   // on the same connector, not listed
    const int c = load(1200, 700, "02");
    const int moved = load(1300, 900, "03");
    TStrings& list = speicher->LB_LN_ZN->items();
    list.Clear();
    list.Add("00001;0;00;Träger;0;NC7;0;0;");
    list.Add("00003;1300;800;Winkel;0;WK;0;0;");
    TStringGrid* g = auto_belastung->StringGrid1;
    g->setRowCount(8);
    g->setRows(5, {"", "KF", "1000", "700", "02", "Löschen", "1"});
    g->setRows(6, {"", "KF", "1200", "700", "02", "Löschen", "1"});
    g->setRows(7, {"", "KF", "1300", "900", "03", "Anpassen", "0"});
    auto_belastung->Button4->Click();
    QVERIFY(!locate_ohne(a));
    QVERIFY(!locate_ohne(c));
    QVERIFY(locate_ohne(kept));
    QVERIFY(locate_ohne(moved));
    QCOMPARE(ohne().FieldByName("Y1").AsInteger(), 800);
    QCOMPARE(ohne().FieldByName("Text02").AsString(), QStringLiteral("Winkel"));
    g->setRowCount(5);
    list.Clear();
}

void TestInputDialogs::every_kind_is_painted()
{
    append("WD", 0, 0, 0, "Wand links");
    append("WD", 3000, 0, 0, "Wand rechts");
    datenformular->Edit1->setText("0");
    datenformular->Edit2->setText("3000");
    ScriptedDialogHost host;
    // The steel profile first: it is refused once the construction has a rail.
    host.onShowModal([](QWidget*) {
        traeger10251->Edit1->setText("800");
        traeger10251->BitBtn2->Click();
        return 1;
    });
    Ttraeger10251::place_profile(531);
    const int rail = append("NC7", 0, 2000, 3, "41/41");
    locate_ohne(rail);
    ohne().Edit();
    ohne().FieldByName("XL2").setAsFloat(41);
    ohne().Post();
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
    // The profile holder needs a frame-system beam, which is not part of
    // these dialogs: its row is written as its dialog writes it.
    const int holder = append("PrHa", 2200, 2000, 0, "Profilhalter");
    locate_ohne(holder);
    ohne().Edit();
    ohne().FieldByName("Kurzzeichen").setAsString("Profilhalter");
    ohne().Post();
    // Horizontal force and moment through the canvas click and their dialogs.
    host.onShowModal([](QWidget*) {
        Eingabe01->Edit1->setText("600");
        Eingabe01->Edit_Kraft->setText("2");
        Eingabe01->BitBtn1->Click();
        return 1;
    });
    Graph01->PaintBox1->setTag(1501);
    Graph01->PaintBox1MouseDown(nullptr, mbLeft, ssLeft, 100, 100);
    host.onShowModal([](QWidget*) {
        moment->Edit1->setText("2");
        moment->Edit2->setText("400");
        moment->Edit3->setText("0,8");
        moment->Edit4->setText("1300");
        moment->OK->Click();
        return 1;
    });
    Graph01->PaintBox1->setTag(1500);
    Graph01->PaintBox1MouseDown(nullptr, mbLeft, ssLeft, 100, 100);
    // The single force, written as the point-load dialog writes it.
    const int force = append("KF", 1700, 2000, 0, "Kraft");
    locate_ohne(force);
    ohne().Edit();
    ohne().FieldByName("Kraft1").setAsFloat(-1.5);
    ohne().FieldByName("Kurzzeichen").setAsString("Kraft");
    ohne().FieldByName("ZN").setAsString("01");
    ohne().Post();
    // The duct hangs at 2000, below the rail.
    reset_duct();
    host.onShowModal([this](QWidget*) {
        set_duct("300", "200", "1", "30", "0");
        rechteckkanal->EditAy->setText("100");
        rechteckkanal->Edit1Change(nullptr);
        rechteckkanal->Button2->Click();
        return 1;
    });
    rechteckkanal->place_at(1900);
    QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
    for (const char* lk : {"1025", "NC7", "BA", "FL", "QK", "PrHa", "MOK", "KF", "LKA"})
        QVERIFY2(count(lk) >= 1, lk);
    QCOMPARE(count("MOK"), 2);   // the horizontal force and the eccentric moment

    Graph01->resize(900, 600);
    Graph01->PaintBox1->resize(860, 500);
    TCanvas* c = Graph01->PaintBox1->Canvas();
    c->startRecording();
    Graph01->PaintBox1->Repaint();
    c->stopRecording();
    QStringList texts;
    for (const CanvasOp& op : c->recording())
        if (op.name == "TextOut")
            texts << op.text;
    c->clearRecording();
    // Each test starts from an empty construction and cleared dialogs: no
    // name typed in an earlier test may show.
    QVERIFY2(!texts.contains("neu") && !texts.contains("K1"), qPrintable(texts.join(" | ")));
    // The rail is drawn with its height, between the last element (2800)
    // and its end (3000) as well.
    const QImage shot = Graph01->PaintBox1->grab().toImage();
    const int s = Statik1->Edit1->text().toInt();
    const int column = 20 - Graph01->ScrollBar2->position() + 2900 * s / 100;
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y)
        dark += qGray(shot.pixel(column, y)) < 200;
    QVERIFY2(dark >= 4, qPrintable(QString::number(dark)));
    pontix_test::save_screenshot(Graph01->PaintBox1, "input_all_kinds");
    datenformular->Edit2->setText("0");
}

PONTIX_TEST_MAIN(TestInputDialogs)
#include "tst_dialogs.moc"
