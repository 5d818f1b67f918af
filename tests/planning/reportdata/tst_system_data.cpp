#include "testmain.h"
#include "report_state.h"

#include "Axialu.h"
#include "Berechnung_deu.h"
#include "Brandu.h"
#include "ComCtrls.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Fastseitenu.h"
#include "Graphics.h"
#include "L_bogen.h"
#include "PointLoad.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SystemDataValues.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "matrix4Cu.h"
#include "projektLBogen1.h"
#include "projektstatik.h"
#include "speicher.h"

#include <QTemporaryDir>

using report_test::set_module;
using report_test::set_record;
using report_test::value;

class TestSystemData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fire_case_switches_the_lines_data();
    void fire_case_switches_the_lines();
    void rail_length_and_weight();
    void fixed_length_pieces();
    void ceiling_with_anchors_reads_the_ceiling_rail();
    void section_values();
    void load_factor_kind_data();
    void load_factor_kind();
    void cold_working_remark_data();
    void cold_working_remark();
    void reference_point_by_construction_kind();
    void cover_alarm_data();
    void cover_alarm();
    void cover_alarm_of_the_windows();
    void warnings_text_of_the_statics_module();
    void warnings_text_of_the_fixed_point_modules();
    void calculation_remarks();
    void unconvertible_rail_weight_fails_every_name();
    void result_names_before_any_calculation_data();
    void result_names_before_any_calculation();

private:
    QTemporaryDir dir_;
};

void TestSystemData::initTestCase()
{
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

void TestSystemData::init()
{
    report_test::reset_report_state();
    set_module(1);
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    matrix4C->DE_AN_Pontix->setDown(false);
    brand->setTag(0);
    ZelPlan->feuer->setTag(0);
    ZelPlan->TB_Fehler->setDown(true);
    ZelPlan->Panel11->setCaption(QString());
    ZelPlan->Panel20->setCaption(QStringLiteral("235"));
    ZelPlan->ax1->setCaption(QStringLiteral("100"));
    ZelPlan->ax2->setCaption(QStringLiteral("1100"));
    ZelPlan->ToolButton1->setCaption(QStringLiteral("Werkstoff γM = 1,1"));
    ZelPlan->ToolButton3->setCaption(QStringLiteral("Einwirkung γF = 1,35 (ständig)"));
    ZelPlan->ToolButton3->setTag(100);
    Graph01->Panel15->setCaption(QStringLiteral("Profil 41/41/2,5"));
    Graph01->Panel14->setCaption(QStringLiteral("fy,zul = 160 N/mm^2"));
    speicher->GK->setText(QStringLiteral("0,025"));
    speicher->WY->setText(QStringLiteral("1,32"));
    speicher->IY->setText(QStringLiteral("3,07"));
    brand->Panel5->setCaption(QStringLiteral("2500"));
    brand->Panel6->setCaption(QStringLiteral("S235JR"));
    brand->Panel10->setCaption(QStringLiteral("210000"));
    brand->Edit1->setText(QStringLiteral("12,50"));
    brand->Edit2->setText(QStringLiteral("0,5"));
    Statik1->Memo1->Clear();
    Statik1->maxBS->setCaption(QStringLiteral("100"));
    Statik1->Panel11->setCaption(QStringLiteral("160"));
    fastseiten->LB_FW->Clear();
    projektstatik->Memo5->Clear();
    druckoption->CheckBox7->setChecked(true);
    for (const char* s : {"UserPage2_4", "UserPage2_5"})
        set_record(s, 0, 1);
}

void TestSystemData::fire_case_switches_the_lines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cold");
    QTest::addColumn<QString>("fire");
    QTest::newRow("teilsicherheitsbeiwert") << "teilsicherheitsbeiwert" << "Teilsicherheitsbeiwerte" << "";
    QTest::newRow("werkstoffkennwert") << "werkstoffkennwert" << "Werkstoffkennwerte" << "Werkstoffkennwerte [20°]";
    QTest::newRow("ms") << "ms" << "41/41/2,5" << "41/41/2,5 (S235JR)";
    QTest::newRow("ms_WpLast") << "ms_WpLast" << "" << "Wpl = 2,50 cm^3";
    QTest::newRow("yM") << "yM" << "Werkstoff γM = 1,1" << "";
    QTest::newRow("ms_yF") << "ms_yF" << "Einwirkung γF = 1,35 " << "";
    QTest::newRow("emodul") << "emodul" << "E-Modul = 210 kN/mm^2\n" << "\n";
}

void TestSystemData::fire_case_switches_the_lines()
{
    QFETCH(QString, name);
    QFETCH(QString, cold);
    QFETCH(QString, fire);
    QCOMPARE(value(name), cold);
    brand->setTag(1);
    QCOMPARE(value(name), fire);
}

void TestSystemData::rail_length_and_weight()
{
    // Rail from x = 100 to 1100: 1 m; g = 0.025 * 100 / 1 = 2.5, G = g * 10 / 9.81.
    QCOMPARE(value("ms_Lang"), QStringLiteral("L = 1000 mm"));
    QCOMPARE(value("gewicht"), QStringLiteral("G = 2,548 kg/m"));
    // Half a metre doubles the value per metre.
    ZelPlan->ax2->setCaption(QStringLiteral("600"));
    QCOMPARE(value("ms_Lang"), QStringLiteral("L = 500 mm"));
    QCOMPARE(value("gewicht"), QStringLiteral("G = 5,097 kg/m"));
    // No length: g stays unscaled.
    ZelPlan->ax2->setCaption(QStringLiteral("100"));
    QCOMPARE(value("gewicht"), QStringLiteral("G = 0,025 kg/m"));
    QCOMPARE(value("ms_EG"), QStringLiteral("mit Eigengewicht [x]"));
}

void TestSystemData::fixed_length_pieces()
{
    const CarrierCatalogue& cat = CarrierCatalogue::standard();
    const struct {
        QString designation;
        int leg;
    } brackets[] = {
        // The first dimension of the designation is the horizontal leg.
        {"WK 300/200 - " + cat.smallBracketRail, 300},
        {"WK 200/300 - " + cat.smallBracketRail, 200},
        {cat.angle_bracket(6) + " - " + cat.smallBracketRail, 550},
        {cat.angle_bracket(7) + " - " + cat.largeBracketRail, 725},
        {cat.angle_bracket(8) + " - " + cat.largeBracketRail, 880},
    };
    for (const auto& b : brackets) {
        Graph01->Panel15->setCaption("Profil " + b.designation);
        QCOMPARE(value("ms_Lang"), QStringLiteral("L = %1 mm").arg(b.leg));
        // The weight of the piece, without "G = ".
        QCOMPARE(value("gewicht"), QStringLiteral("2,55 kg/m"));
    }
    // A bracket without its rail end piece is an ordinary member.
    Graph01->Panel15->setCaption("Profil " + cat.angle_bracket(4));
    QCOMPARE(value("ms_Lang"), QStringLiteral("L = 1000 mm"));

    Graph01->Panel15->setCaption("Profil " + cat.cantileverSeries[1] + "300");
    QCOMPARE(value("gewicht"), QStringLiteral("G = 2,548 kg"));
}

void TestSystemData::ceiling_with_anchors_reads_the_ceiling_rail()
{
    matrix4C->DE_AN_Pontix->setDown(true);
    berechnung_DE->Edit1->setText(QStringLiteral("200000"));
    berechnung_DE->Edit2->setText(QStringLiteral("0,03"));
    berechnung_DE->Edit3->setText(QStringLiteral("8,5"));
    berechnung_DE->Edit4->setText(QStringLiteral("4,1"));
    berechnung_DE->LB_MS->Clear();
    berechnung_DE->LB_MS->items().Add(QStringLiteral("0;0;2000;MS;41/41;1,52;"));
    QCOMPARE(value("ms_Lang"), QStringLiteral("L = 2000 mm"));
    QCOMPARE(value("gewicht"), QStringLiteral("G = 1,52 kg/m"));
    QCOMPARE(value("ms_WeLast"), QStringLiteral("Wel = 4,10 cm^3"));
    QCOMPARE(value("ms_ieLast"), QStringLiteral("Iel = 8,50 cm^4"));
    QCOMPARE(value("emodul"), QStringLiteral("E-Modul = 200 kN/mm^2\n"));
}

void TestSystemData::section_values()
{
    QCOMPARE(value("ms_WeLast"), QStringLiteral("Wel = 1,32 cm^3"));
    QCOMPARE(value("ms_ieLast"), QStringLiteral("Iel = 3,07 cm^4"));
    QCOMPARE(value("zulbiegespannung"), QStringLiteral("zul. Biegespannung fy,zul = 160 N/mm^2"));
}

void TestSystemData::load_factor_kind_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("100") << 100 << "Einwirkung γF = 1,35 ";
    QTest::newRow("135") << 135 << "Einwirkung γF = 1,35 (ständig)";
    QTest::newRow("140") << 140 << "Einwirkung γF = 1,35 (kombiniert)";
    QTest::newRow("150") << 150 << "Einwirkung γF = 1,35 (veränderlich)";
}

void TestSystemData::load_factor_kind()
{
    QFETCH(int, tag);
    QFETCH(QString, expected);
    ZelPlan->ToolButton3->setTag(tag);
    QCOMPARE(value("ms_yF"), expected);
    // The kind word follows the print country, not the button's language.
    Drucken->Land1->setTag(1);
    QVERIFY(value("ms_yF").startsWith(lookup_text(701, 10)));
}

void TestSystemData::cold_working_remark_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("fy");
    QTest::addColumn<bool>("remark");
    for (QChar sep : {QChar(','), QChar('.')}) {
        const QString tag = sep == QChar(',') ? "comma " : "point ";
        for (const char* fy : {"255", "270", "305"})
            QTest::newRow(qPrintable(tag + fy)) << sep << QString(fy) << true;
        QTest::newRow(qPrintable(tag + "235")) << sep << QString("235") << false;
        QTest::newRow(qPrintable(tag + "256")) << sep << QString("256") << false;
        // Rounds to 255.0 as the report prints it.
        QTest::newRow(qPrintable(tag + "254.96")) << sep << QString("254") + sep + "96" << true;
    }
}

void TestSystemData::cold_working_remark()
{
    QFETCH(QChar, separator);
    QFETCH(QString, fy);
    QFETCH(bool, remark);
    FormatSettings().DecimalSeparator = separator;
    FormatSettings().ThousandSeparator = separator == QChar('.') ? QChar(',') : QChar('.');
    ZelPlan->Panel20->setCaption(fy);
    speicher->GK->setText(QStringLiteral("0"));
    const QString v = value("streckgrenze");
    QVERIFY(v.startsWith(QStringLiteral("Streckgrenze fy,k = ")));
    QCOMPARE(v.endsWith(QStringLiteral(" erhöht durch Kaltverfestigung")), remark);
    if (fy == QLatin1String("255"))
        QCOMPARE(v, QStringLiteral("Streckgrenze fy,k = 255") + separator + QStringLiteral("0 N/mm^2 erhöht durch Kaltverfestigung"));
}

void TestSystemData::reference_point_by_construction_kind()
{
    datenformular->lagex0->setText(QStringLiteral("250"));
    QCOMPARE(value("koordinate_x"), QStringLiteral("x = 0 mm"));
    Statik1->konstruk->setCaption(QStringLiteral("1"));
    QCOMPARE(value("koordinate_x"), QStringLiteral("x = 250 mm"));
    Statik1->konstruk->setCaption(QStringLiteral("2"));
    QCOMPARE(value("koordinate_x"), QStringLiteral("x = 250 mm"));
}

void TestSystemData::cover_alarm_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("display");
    QTest::addColumn<double>("maxStress");
    QTest::addColumn<bool>("fireOn");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("fireCase");
    QTest::addColumn<bool>("alarm");
    QTest::newRow("no warnings") << 0 << true << 100.0 << false << 0.0 << false << false;
    // Any warning with the error display on refuses the PDF: the cover says so.
    QTest::newRow("one line") << 1 << true << 100.0 << false << 0.0 << false << true;
    QTest::newRow("two lines") << 2 << true << 100.0 << false << 0.0 << false << true;
    QTest::newRow("two lines, display off") << 2 << false << 100.0 << false << 0.0 << false << false;
    QTest::newRow("two lines, fire on, stress within") << 2 << true << 100.0 << true << 0.0 << false << false;
    QTest::newRow("three lines") << 3 << true << 100.0 << false << 0.0 << false << true;
    QTest::newRow("three lines, display off") << 3 << false << 100.0 << false << 0.0 << false << false;
    QTest::newRow("fire on, stress within") << 3 << true << 100.0 << true << 0.0 << false << false;
    QTest::newRow("fire on, stress above") << 3 << true << 200.0 << true << 0.0 << false << true;
    QTest::newRow("fire deflection above") << 0 << true << 100.0 << true << 1.2 << true << true;
    QTest::newRow("ratio without fire case") << 0 << true << 100.0 << false << 1.2 << false << false;
}

void TestSystemData::cover_alarm()
{
    QFETCH(int, lines);
    QFETCH(bool, display);
    QFETCH(double, maxStress);
    QFETCH(bool, fireOn);
    QFETCH(double, ratio);
    QFETCH(bool, fireCase);
    QFETCH(bool, alarm);
    CoverAlarmInput in;
    in.warningLines = lines;
    in.errorDisplayOn = display;
    in.maxStress = maxStress;
    in.allowedStress = 160;
    in.fireSwitchedOn = fireOn;
    in.fireDeflectionRatio = ratio;
    in.fireCase = fireCase;
    QCOMPARE(system_data_cover_alarm(in), alarm);
}

void TestSystemData::cover_alarm_of_the_windows()
{
    QCOMPARE(value("fehler_Deckblatt"), QString());
    Statik1->Memo1->lines().Add(QStringLiteral("Warnung 1"));
    Statik1->Memo1->lines().Add(QStringLiteral("Warnung 2"));
    QCOMPARE(value("fehler_Deckblatt"), QStringLiteral("Achtung! Grenzwerte überschritten"));
    ZelPlan->TB_Fehler->setDown(false);
    QCOMPARE(value("fehler_Deckblatt"), QString());
    ZelPlan->TB_Fehler->setDown(true);
    QCOMPARE(value("fehler_RS"), QStringLiteral("Achtung! Grenzwerte überschritten"));
    Statik1->Memo1->lines().Add(QStringLiteral("Warnung 3"));
    QCOMPARE(value("fehler_Deckblatt"), QStringLiteral("Achtung! Grenzwerte überschritten"));
    Statik1->Memo1->Clear();
    QCOMPARE(value("fehler_RS"), QString());
    // A portal or a pipe clamp asks too, with the rail's result panels
    // blank: the cover follows the warnings and the report goes on.
    const QString stress = Statik1->maxBS->caption(), allowed = Statik1->Panel11->caption();
    Statik1->maxBS->setCaption(QString());
    Statik1->Panel11->setCaption(QString());
    QCOMPARE(value("fehler_Deckblatt"), QString());
    Statik1->Memo1->lines().Add(QStringLiteral("Warnung 1"));
    QCOMPARE(value("fehler_Deckblatt"), QStringLiteral("Achtung! Grenzwerte überschritten"));
    Statik1->Memo1->Clear();
    Statik1->maxBS->setCaption(stress);
    Statik1->Panel11->setCaption(allowed);
}

void TestSystemData::warnings_text_of_the_statics_module()
{
    report_test::rows(fastseiten->LB_FW).Add(QStringLiteral("Zeile 1"));
    QCOMPARE(value("fehler_warnungen_text"), QStringLiteral("Zeile 1"));

    // The fire-case deflection above its limit: 1.25 is 25 % over.
    brand->setTag(1);
    brand->Edit2->setText(QStringLiteral("1,25"));
    const QString fire = value("fehler_warnungen_text");
    QVERIFY(fire.startsWith(QStringLiteral("Zeile 1\nDie maximal zul. Grenzdurchbiegung d zul = 12,50 mm")));
    QVERIFY(fire.endsWith(QStringLiteral("um 25,0 % überschritten: \n")));

    // The one-row band replaces the sentence by the warnings list.
    ZelPlan->Panel11->setCaption(QStringLiteral("1"));
    Statik1->Memo1->lines().Add(QStringLiteral("W1"));
    QCOMPARE(value("fehler_warnungen_text"), QStringLiteral("Zeile 1Achtung Konstruktion fehlerhaft\nW1\r\n"));
    // Three warnings or more: the headline in the user-interface language,
    // the exceeded fire deflection still under it (in the report's).
    Statik1->Memo1->lines().Add(QStringLiteral("W2"));
    Statik1->Memo1->lines().Add(QStringLiteral("W3"));
    Drucken->Land1->setTag(1);
    const QString alarmed = value("fehler_warnungen_text");
    QVERIFY2(alarmed.startsWith(QStringLiteral("Zeile 1") + lookup_text(7, 0) + QLatin1Char('\n')), qPrintable(alarmed));
    QVERIFY2(alarmed.endsWith(QStringLiteral("is exceeded by 25,0 %: \n")), qPrintable(alarmed));
    brand->Edit2->setText(QStringLiteral("1,00"));
    QCOMPARE(value("fehler_warnungen_text"), QStringLiteral("Zeile 1") + lookup_text(7, 0));
    // The alarm stands once, on the list's first row: the warnings below
    // it read as they are, without the alarm glued to each.
    report_test::rows(fastseiten->LB_FW).Add(QStringLiteral("Warnung!"));
    report_test::rows(fastseiten->LB_FW).Add(QStringLiteral("W2"));
    for (int row : {1, 2}) {
        set_record("UserPage2_4", row, 3);
        QCOMPARE(value("fehler_warnungen_text"), report_test::rows(fastseiten->LB_FW).Strings(row));
    }
    set_record("UserPage2_4", 0, 3);
    QCOMPARE(value("fehler_warnungen_text"), QStringLiteral("Zeile 1") + lookup_text(7, 0));
}

void TestSystemData::warnings_text_of_the_fixed_point_modules()
{
    Drucken->Land1->setTag(1);
    const QString fault = lookup_text(7, 10);
    QVERIFY(fault != lookup_text(7, 0));
    TPanel* panels[] = {LBogen->Panel15, UBogen->Panel15, Axial->Panel15};
    for (int m = 2; m <= 4; ++m) {
        set_module(m);
        panels[m - 2]->setColor(clWhite);
        QCOMPARE(value("fehler_warnungen_text"), QString());
        panels[m - 2]->setColor(clRed);
        QCOMPARE(value("fehler_warnungen_text"), fault);
        panels[m - 2]->setColor(clWhite);
    }
    set_module(5);
    for (TControl* c : std::initializer_list<TControl*>{Festp_01->Panel20, Festp_01->Panel25, Festp_01->Edit5})
        c->setColor(clWhite);
    QCOMPARE(value("fehler_warnungen_text"), QString());
    Festp_01->Edit5->setColor(clRed);
    QCOMPARE(value("fehler_warnungen_text"), fault);
    Festp_01->Edit5->setColor(clWhite);
}

void TestSystemData::calculation_remarks()
{
    projektstatik->Memo5->lines().Add(QStringLiteral("Anmerkung 1"));
    projektstatik->Memo5->lines().Add(QStringLiteral("Anmerkung 2"));
    set_record("UserPage2_5", 1, 2);
    QCOMPARE(value("anmerkung_zur_berechnung_text"), QStringLiteral("Anmerkung 2"));
    set_record("UserPage2_5", 5, 2);
    QCOMPARE(value("anmerkung_zur_berechnung_text"), QString());
    druckoption->CheckBox7->setChecked(false);
    set_record("UserPage2_5", 0, 2);
    QCOMPARE(value("anmerkung_zur_berechnung_text"), QString());

    // A fixed-point report prints its form's remarks whole, each line with CR LF.
    set_module(2);
    projektLBogen1->Memo5->setText(QStringLiteral("L1\r\nL2"));
    QCOMPARE(value("anmerkung_zur_berechnung_text"), QStringLiteral("L1\r\nL2\r\n"));
    QCOMPARE(value("anmerkung_zur_berechnung"), QStringLiteral("Anmerkungen zur Berechnung"));
}

void TestSystemData::unconvertible_rail_weight_fails_every_name()
{
    // The rail block runs on every call, so its conversion error reaches
    // names before it in the chain as well.
    speicher->GK->setText(QStringLiteral("abc"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, report_variable(QStringLiteral("mm")));
    QVERIFY_THROWS_EXCEPTION(EConvertError, report_variable(QStringLiteral("PL_Bez")));
}

void TestSystemData::result_names_before_any_calculation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fireCase");
    QTest::addColumn<bool>("anchorCeiling");
    QTest::addColumn<QString>("expected");
    QTest::newRow("emodul") << "emodul" << false << false << "E-Modul = - kN/mm^2\n";
    // The ceiling engine's form starts with the steel modulus.
    QTest::newRow("emodul, ceiling with anchors") << "emodul" << false << true << "E-Modul = 210 kN/mm^2\n";
    QTest::newRow("ms_Lang, ceiling with anchors") << "ms_Lang" << false << true << "L = 0 mm";
    QTest::newRow("ms_WeLast, ceiling with anchors") << "ms_WeLast" << false << true << "Wel = 0,00 cm^3";
    QTest::newRow("kennwerte_FA") << "kennwerte_FA" << true << false << "";
    QTest::newRow("kennwerte_EG") << "kennwerte_EG" << true << false << "-";
    QTest::newRow("kennwerte_VH") << "kennwerte_VH" << true << false << "= 0,894";
}

void TestSystemData::result_names_before_any_calculation()
{
    QFETCH(QString, name);
    QFETCH(bool, fireCase);
    QFETCH(bool, anchorCeiling);
    QFETCH(QString, expected);
    // What the windows hold when the program has started and nothing has
    // been calculated yet.
    {
        Tbrand fire;
        for (TPanel* p : {brand->Panel5, brand->Panel7, brand->Panel9, brand->Panel10, brand->Panel12, brand->Panel17})
            p->setCaption(fire.findChild<TPanel*>(p->objectName())->caption());
        brand->Edit2->setText(fire.Edit2->text());
        Tberechnung_DE ceiling;
        for (TEdit* e : {berechnung_DE->Edit1, berechnung_DE->Edit2, berechnung_DE->Edit3, berechnung_DE->Edit4})
            e->setText(ceiling.findChild<TEdit*>(e->objectName())->text());
        berechnung_DE->LB_MS->Clear();
    }
    QVERIFY(brand->Panel10->caption().isEmpty());
    brand->setTag(fireCase ? 1 : 0);
    matrix4C->DE_AN_Pontix->setDown(anchorCeiling);
    QString answer;
    try {
        answer = value(name);
    } catch (const EConvertError& e) {
        QFAIL(e.what());
    }
    QCOMPARE(answer, expected);
}

PONTIX_TEST_MAIN(TestSystemData)
#include "tst_system_data.moc"
