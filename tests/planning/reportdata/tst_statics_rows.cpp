#include "testmain.h"
#include "report_state.h"

#include "Berechnung_deu.h"
#include "ComCtrls.h"
#include "Fastseitenu.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "matrix4Cu.h"

#include <QTemporaryDir>

using report_test::set_record;
using report_test::value;

class TestStaticsRows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void point_loads_from_the_report_list();
    void point_loads_of_the_ceiling_calculation_data();
    void point_loads_of_the_ceiling_calculation();
    void line_feed_only_on_the_last_ceiling_record();
    void distributed_loads_in_every_kind();
    void anchor_rows_of_the_bearing_grid_data();
    void anchor_rows_of_the_bearing_grid();
    void bearing_records_without_anchor_row_are_empty();
    void bearings_from_the_report_list();
    void headings_follow_the_print_country();
    void unconvertible_ceiling_field_fails();

private:
    QTemporaryDir dir_;
};

void TestStaticsRows::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

void TestStaticsRows::init()
{
    report_test::reset_report_state();
    report_test::set_module(1);
    matrix4C->DE_AN_Pontix->setDown(false);
    for (TListBox* l : {fastseiten->LB_PL, fastseiten->LB_SL, fastseiten->LB_LaBe, berechnung_DE->LB_Bel_V})
        l->Clear();
    KBelastungen->StringGrid1->setRowCount(2);
    // The rail of the ceiling calculation, read on every call in that kind.
    berechnung_DE->Edit2->setText(QStringLiteral("0"));
    berechnung_DE->LB_MS->Clear();
    berechnung_DE->LB_MS->items().Add(QStringLiteral("0;0;1000;MS;41/41;1,52;"));
    for (const char* s : {"UserPage2_1", "UserPage2_2", "UserPage2_3"})
        set_record(s, 0, 0);
}

void TestStaticsRows::point_loads_from_the_report_list()
{
    // Fields pass verbatim, however they are formatted; the closing line of
    // empty fields gives empty values.
    fastseiten->LB_PL->items().Add(QStringLiteral("Rohr DN 50;1.250;300;y;2,50;-;Zusatz;"));
    fastseiten->LB_PL->items().Add(QStringLiteral(";;;;;;;;;;"));
    set_record("UserPage2_1", 0, 2);
    const QStringList names{"PL_Bez01", "PL_x", "PL_y", "PL_R", "PL_Last", "PL_M", "PL_Bez02"};
    const QStringList expected{"Rohr DN 50", "1.250", "300", "y", "2,50", "-", "Zusatz"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(value(names[i]), expected[i]);
    set_record("UserPage2_1", 1, 2);
    for (const QString& n : names)
        QCOMPARE(value(n), QString());
}

void TestStaticsRows::point_loads_of_the_ceiling_calculation_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("load");
    QTest::newRow("point") << QChar('.') << "001250;000300;2500.0000;SMD M10;V;-;Text01;" << "2.500";
    QTest::newRow("comma") << QChar(',') << "001250;000300;2500,0000;SMD M10;V;-;Text01;" << "2,500";
}

void TestStaticsRows::point_loads_of_the_ceiling_calculation()
{
    QFETCH(QChar, separator);
    QFETCH(QString, line);
    QFETCH(QString, load);
    FormatSettings().DecimalSeparator = separator;
    FormatSettings().ThousandSeparator = separator == QChar('.') ? QChar(',') : QChar('.');
    matrix4C->DE_AN_Pontix->setDown(true);
    // The report list holds something else: the ceiling list must be read.
    fastseiten->LB_PL->items().Add(QStringLiteral("falsch;1;2;3;4;5;6;"));
    berechnung_DE->LB_Bel_V->items().Add(line);
    berechnung_DE->LB_Bel_V->items().Add(line);
    set_record("UserPage2_1", 0, 2);
    QCOMPARE(value("PL_x"), QStringLiteral("1250"));
    QCOMPARE(value("PL_y"), QStringLiteral("300"));
    QCOMPARE(value("PL_Last"), load);
    QCOMPARE(value("PL_Bez01"), QStringLiteral("SMD M10"));
    QCOMPARE(value("PL_R"), QStringLiteral("V"));
    QCOMPARE(value("PL_M"), QStringLiteral("-"));
}

void TestStaticsRows::line_feed_only_on_the_last_ceiling_record()
{
    for (int i = 0; i < 3; ++i) {
        fastseiten->LB_PL->items().Add(QStringLiteral("a;1;2;y;3;-;Zeile;"));
        berechnung_DE->LB_Bel_V->items().Add(QStringLiteral("001250;000300;2500,0000;SMD;V;-;Zeile;"));
    }
    matrix4C->DE_AN_Pontix->setDown(true);
    set_record("UserPage2_1", 1, 3);
    QCOMPARE(value("PL_Bez02"), QStringLiteral("Zeile"));
    set_record("UserPage2_1", 2, 3);
    QCOMPARE(value("PL_Bez02"), QStringLiteral("Zeile\n"));
    matrix4C->DE_AN_Pontix->setDown(false);
    QCOMPARE(value("PL_Bez02"), QStringLiteral("Zeile"));
}

void TestStaticsRows::distributed_loads_in_every_kind()
{
    fastseiten->LB_SL->items().Add(QStringLiteral("Kabeltrasse;100;1.100;0,50;0,50;x;"));
    set_record("UserPage2_2", 0, 1);
    for (bool anchors : {false, true}) {
        matrix4C->DE_AN_Pontix->setDown(anchors);
        QCOMPARE(value("SL_Bez01"), QStringLiteral("Kabeltrasse"));
        QCOMPARE(value("SL_xa"), QStringLiteral("100"));
        QCOMPARE(value("SL_xe"), QStringLiteral("1.100"));
        QCOMPARE(value("SL_Last"), QStringLiteral("0,50"));
        QCOMPARE(value("SL_GLast"), QStringLiteral("0,50"));
        QCOMPARE(value("SL_EG"), QStringLiteral("x"));
    }
}

void TestStaticsRows::anchor_rows_of_the_bearing_grid_data()
{
    QTest::addColumn<QString>("force");
    QTest::addColumn<QString>("fy");
    QTest::addColumn<QString>("dy");
    QTest::newRow("12 kN") << "12,000" << "12,00" << "0,60";
    QTest::newRow("18 kN: exactly the limit") << "18,000" << "18,00" << "0,90";
    QTest::newRow("30 kN: limited") << "30,000" << "30,00" << "0,90";
    QTest::newRow("negative: not limited") << "-4,000" << "-4,00" << "-0,20";
}

void TestStaticsRows::anchor_rows_of_the_bearing_grid()
{
    QFETCH(QString, force);
    QFETCH(QString, fy);
    QFETCH(QString, dy);
    matrix4C->DE_AN_Pontix->setDown(true);
    TStringGrid* g = KBelastungen->StringGrid1;
    g->setRowCount(3);
    g->setCells(0, 2, QStringLiteral("Anker 1"));
    g->setCells(1, 2, QStringLiteral("125,4"));
    g->setCells(2, 2, QStringLiteral("0"));
    g->setCells(3, 2, QStringLiteral("nicht gelesen"));
    g->setCells(4, 2, force);
    set_record("UserPage2_3", 0, 3);
    QCOMPARE(value("LaBe_Bez01"), QStringLiteral("Anker 1"));
    QCOMPARE(value("LaBe_x"), QStringLiteral("125"));
    QCOMPARE(value("LaBe_y"), QStringLiteral("0"));
    QCOMPARE(value("LaBe_Fy"), fy);
    QCOMPARE(value("LaBe_dy"), dy);
    QCOMPARE(value("LaBe_Fx"), QStringLiteral("0,00"));
    QCOMPARE(value("LaBe_Mom"), QStringLiteral("0,00"));
}

void TestStaticsRows::bearing_records_without_anchor_row_are_empty()
{
    // The statics report sizes the bearing set to the whole grid, headings
    // included: its last two records have no anchor row.
    matrix4C->DE_AN_Pontix->setDown(true);
    TStringGrid* g = KBelastungen->StringGrid1;
    g->setRowCount(4);
    for (int r = 2; r < 4; ++r) {
        g->setCells(0, r, QStringLiteral("A"));
        g->setCells(1, r, QStringLiteral("1"));
        g->setCells(2, r, QStringLiteral("2"));
        g->setCells(4, r, QStringLiteral("3"));
    }
    for (int rec : {2, 3}) {
        set_record("UserPage2_3", rec, 4);
        for (const char* n : {"LaBe_Bez01", "LaBe_x", "LaBe_y", "LaBe_dy", "LaBe_Fx", "LaBe_Fy", "LaBe_Mom"})
            QCOMPARE(value(n), QString());
    }
    set_record("UserPage2_3", 1, 4);
    QCOMPARE(value("LaBe_Fy"), QStringLiteral("3,00"));
}

void TestStaticsRows::bearings_from_the_report_list()
{
    fastseiten->LB_LaBe->items().Add(QStringLiteral("Lager 1;0;0;0,12;0,00;1,25;0,00;"));
    set_record("UserPage2_3", 0, 1);
    const QStringList names{"LaBe_Bez01", "LaBe_x", "LaBe_y", "LaBe_dy", "LaBe_Fx", "LaBe_Fy", "LaBe_Mom"};
    const QStringList expected{"Lager 1", "0", "0", "0,12", "0,00", "1,25", "0,00"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(value(names[i]), expected[i]);
}

void TestStaticsRows::headings_follow_the_print_country()
{
    // German user interface, English print country.
    Drucken->Land1->setTag(1);
    QCOMPARE(value("PL_Bez"), lookup_text(43, 10));
    QCOMPARE(value("PL_Bez"), QStringLiteral("Designation"));
    QCOMPARE(value("PL_xB"), QStringLiteral("x [mm]"));
    QCOMPARE(value("SL_qB"), "[" + lookup_text(135, 10) + "/" + lookup_text(164, 10) + "]");
    QCOMPARE(value("LaBe_dyB"), QStringLiteral("dy [mm]"));
    QCOMPARE(value("LaBe_FyB"), QStringLiteral("Fy [kN]"));
    QCOMPARE(value("LaBe_M"), QStringLiteral("M [kNm]"));
}

void TestStaticsRows::unconvertible_ceiling_field_fails()
{
    // An empty number field of the ceiling list is a fault of the list, not
    // a zero: the report stops with the conversion error.
    matrix4C->DE_AN_Pontix->setDown(true);
    berechnung_DE->LB_Bel_V->items().Add(QStringLiteral(";000300;2500,0000;SMD;V;-;T;"));
    set_record("UserPage2_1", 0, 1);
    QVERIFY_THROWS_EXCEPTION(EConvertError, report_variable(QStringLiteral("PL_x")));
    QCOMPARE(value("PL_y"), QStringLiteral("300"));
}

PONTIX_TEST_MAIN(TestStaticsRows)
#include "tst_statics_rows.moc"
