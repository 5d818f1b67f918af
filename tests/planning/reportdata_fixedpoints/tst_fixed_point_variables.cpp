#include "testmain.h"
#include "NumberRoutines.h"
#include "program_windows.h"

#include "Axialu.h"
#include "Buttons.h"
#include "DF_RL_Axialu.h"
#include "DF_RL_LBogenu.h"
#include "DF_RL_UBogenu.h"
#include "Dialogs.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "F_punkte.h"
#include "Folders.h"
#include "Grids.h"
#include "L_bogen.h"
#include "Menus.h"
#include "PaintControls.h"
#include "ReportRun.h"
#include "ReportVariableNames.h"
#include "ReportVariables.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "U_bogenu.h"
#include "Zelpl01.h"

#include <QTemporaryDir>

namespace {

QString fpv(const QString& name)
{
    const QVariant v = report_variable(name);
    if (!v.isValid())
        QTest::qFail(qPrintable(QStringLiteral("unknown variable ") + name), __FILE__, __LINE__);
    return v.toString();
}

QString fpv_text(int n)
{
    return lookup_text(n, 10);
}

// The preview items' Tags of modules 1 to 5, as a manual export finds them.
void fpv_set_module_tags(std::initializer_list<int> modules)
{
    TMenuItem* items[] = {ZelPlan->Vorschauneu1, ZelPlan->Vorschauneu2, ZelPlan->Vorschauneu3,
                          ZelPlan->Vorschauneu4, ZelPlan->Vorschauneu5};
    for (TMenuItem* item : items)
        item->setTag(0);
    for (int m : modules)
        items[m - 1]->setTag(1);
}

// A bend's window as its calculation leaves it; the edits first, since
// each change of an edit recalculates and rewrites the panels.
struct FpvBend {
    QString D, s, L, LA, Top, Tin;
    QString standard, material, modulus, expansion, allowable, weight;
    QString minLeg, dL, bending, friction, fixedPoint;
};

void fpv_fill_bend(TBendWindow* w, const FpvBend& b)
{
    w->Edit2->setText(b.D);
    w->Edit1->setText(b.s);
    w->Edit12->setText(b.L);
    w->Edit13->setText(b.LA);
    w->Edit16->setText(b.Top);
    w->Edit15->setText(b.Tin);
    w->Panel13->setCaption(b.standard);
    w->Panel20->setCaption(b.material);
    w->Panel23->setCaption(b.modulus);
    w->Panel24->setCaption(b.expansion);
    w->Panel27->setCaption(b.allowable);
    w->Panel22->setCaption(b.weight);
    w->Panel15->setCaption(b.minLeg);
    w->Panel16->setCaption(b.dL);
    w->Panel17->setCaption(b.bending);
    w->Panel18->setCaption(b.friction);
    w->Panel19->setCaption(b.fixedPoint);
}

const FpvBend kFpvLBend{"60,3", "2,9", "10", "1,5", "80", "10", "DIN 2448", "St (Ferrit)     ", "205    ",
                        "12,15    ", "152    ", "5    ", "1,02    ", "8,5    ", "0,33    ", "0,09    ",
                        "0,42    "};
const FpvBend kFpvUBend{"114,3", "3,6", "24", "0,8", "120", "15", "DIN 2458", "St (Ferrit)     ", "204    ",
                        "12,3    ", "150    ", "14,2    ", "1,75    ", "15,6    ", "1,21    ", "0,77    ",
                        "1,98    "};

void fpv_fill_axial()
{
    Axial->Edit2->setText("88,9");
    Axial->Edit1->setText("3,2");
    Axial->Edit12->setText("30");
    Axial->Edit13->setText("2500");
    Axial->Edit16->setText("90");
    Axial->Edit15->setText("10");
    Axial->Edit4->setText("12,5");
    Axial->Edit3->setText("16");
    Axial->ComboBox2->setItemIndex(0);
    Axial->ComboBox3->setItemIndex(0);
    Axial->Panel20->setCaption("St (Ferrit)     ");
    Axial->Panel24->setCaption("0,012    ");
    Axial->Panel21->setCaption("150    ");
    Axial->Panel13->setCaption("9,1    ");
    Axial->Panel15->setCaption("2,456    ");
    Axial->Panel16->setCaption("14,4    ");
    Axial->Panel17->setCaption("0,04    ");
    Axial->Panel18->setCaption("1,15    ");
    Axial->Panel19->setCaption("3,65    ");
    Axial->Panel12->setCaption("4,37    ");
}

}  // namespace

class TestFixedPointVariables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void every_family_name_answers_a_text();
    void no_fixed_point_report();
    void lbend_report_from_its_calculation();
    void lbend_report_values();
    void module_rule_later_module_wins();
    void axial_report_and_its_leg_length();
    void axial_units_data();
    void axial_units();
    void plastic_series_and_insulation();
    void friction_texts_read_their_own_module();
    void vertical_leg_lines();
    void trestle_inputs_and_results();
    void trestle_order_list();
    void material_and_pipe_clamp_lines();

private:
    QTemporaryDir dir_;
};

void TestFixedPointVariables::initTestCase()
{
    qputenv("XDG_DATA_HOME", dir_.filePath("xdg").toUtf8());
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

void TestFixedPointVariables::cleanupTestCase()
{
    destroy_all_forms();
}

void TestFixedPointVariables::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
    ZelPlan->BS_OF->setTag(0);   // German user interface
    Drucken->Land1->setTag(0);   // German print
    fpv_set_module_tags({});
    ZelPlan->SpeedButton33->setDown(false);
    LBogen->CheckBox2->setChecked(false);
}

void TestFixedPointVariables::every_family_name_answers_a_text()
{
    // From the first pipe-data name to the last trestle name, and the last twelve.
    const std::vector<QString>& chain = report_variable_chain();
    const auto first = std::find(chain.begin(), chain.end(), QStringLiteral("LB_L"));
    const auto last = std::find(chain.begin(), chain.end(), QStringLiteral("FP_rohr_Schelle"));
    const auto stahl = std::find(chain.begin(), chain.end(), QStringLiteral("stahl"));
    QVERIFY(first != chain.end() && last != chain.end() && stahl != chain.end());
    QCOMPARE(std::distance(first, last) + 1, 72 + 57);
    QCOMPARE(std::distance(stahl, chain.end()), 12);
    fpv_set_module_tags({2, 3, 4});
    for (auto it = first; it != last + 1; ++it)
        QVERIFY2(report_variable(*it).typeId() == QMetaType::QString, qPrintable(*it));
    for (auto it = stahl; it != chain.end(); ++it)
        QVERIFY2(report_variable(*it).typeId() == QMetaType::QString, qPrintable(*it));
    // Without regard to case; a blank or underscore more is another name.
    QCOMPARE(fpv("lb_rohr_ad"), fpv_text(215));
    QCOMPARE(fpv("FP_ROHR_GFK"), fpv_text(108));
    QVERIFY(!report_variable(QStringLiteral("LB_rohr_AD ")).isValid());
    QVERIFY(!report_variable(QStringLiteral("LB_rohr__AD")).isValid());
}

void TestFixedPointVariables::no_fixed_point_report()
{
    fpv_fill_bend(LBogen, kFpvLBend);
    fpv_fill_bend(UBogen, kFpvUBend);
    // The L-bend's lengths stand, whatever report is prepared.
    QCOMPARE(fpv("LB_L"), QStringLiteral("L = 10000"));
    QCOMPARE(fpv("LB_LA"), QStringLiteral("LA = 1500"));
    QCOMPARE(fpv("LB_dx"), QStringLiteral("8,5    "));
    QCOMPARE(fpv("LB_rohr_mLA_text"), QStringLiteral("0 mm"));
    QCOMPARE(fpv("LB_rohr_AD"), fpv_text(215));
    QCOMPARE(fpv("LB_rohr_LA"), fpv_text(221));
    QCOMPARE(fpv("LB_rohr_Koe"), fpv_text(138) + " βL");
    QCOMPARE(fpv("LB_rohr_FPK"), fpv_text(94));
    for (const char* name : {"LB_rohrauswahl_text", "LB_rohr_AD_text", "LB_rohr_L_text", "LB_rohrwerkstoff_text",
                             "LB_rohr_ZS", "LB_rohr_ZS_text", "LB_rohr_ISO", "LB_rohr_LE", "LB_rohr_LE_text",
                             "LB_rohr_FPK_text", "LB_rohr_Dichte_text"})
        QVERIFY2(fpv(name).isEmpty(), name);
}

void TestFixedPointVariables::lbend_report_from_its_calculation()
{
    // The L-bend calculated from a chosen pipe: the report shows what the window shows.
    ScriptedDialogHost host;
    host.onShowModal([](QWidget* w) {
        auto* d = dynamic_cast<TDF_RL_LBogen*>(w);
        d->ComboBox1->setItemIndex(0);
        d->ComboBox1Change(d);
        for (int r = 1; r < d->StringGrid1->rowCount(); ++r)
            if (d->StringGrid1->cells(4, r) == QStringLiteral("60,3"))
                d->StringGrid1->setRow(r);
        d->SpeedButton2->setTag(0);
        d->SpeedButton1->setTag(0);
        return int(mrOk);
    });
    LBogen->Button1->Click();
    LBogen->Edit12->setText("10");
    LBogen->Edit13->setText("1,5");
    LBogen->Edit15->setText("10");
    LBogen->Edit16->setText("80");
    LBogen->Panel22->setCaption("5");
    LBogen->Edit2Change(LBogen);
    QVERIFY(host.unexpected().isEmpty());

    ReportRunScope run(ReportRun{2, false, 0});
    QCOMPARE(fpv("LB_rohrauswahl_text"), QStringLiteral("DIN 2448"));
    QCOMPARE(fpv("LB_rohrauswahl"), fpv_text(216));
    QCOMPARE(fpv("LB_rohr_AD_text"), QStringLiteral("60,3 mm"));
    QCOMPARE(fpv("LB_rohr_WS_text"), QStringLiteral("2,90 mm"));
    QCOMPARE(fpv("LB_L"), QStringLiteral("L = 10000"));
    QCOMPARE(fpv("LB_LA"), QStringLiteral("LA = 1500"));
    QCOMPARE(fpv("LB_rohr_L_text"), QStringLiteral("10000 mm"));
    QCOMPARE(fpv("LB_rohr_LA_text"), QStringLiteral("1500 mm"));
    QCOMPARE(fpv("LB_rohr_mLA_text"), QStringLiteral("1020 mm"));
    QCOMPARE(fpv("LB_rohr_LA"), fpv_text(221) + " LA");
    QCOMPARE(fpv("LB_rohr_EM_text"), QStringLiteral("205 kN/mm^2"));
    QCOMPARE(fpv("LB_rohr_Koe_text"), QStringLiteral("12,15 * 10E-6/K"));
    QCOMPARE(fpv("LB_rohr_ZS"), fpv_text(310));
    QCOMPARE(fpv("LB_rohr_ZS_text"), QStringLiteral("152 N/mm^2"));
    QCOMPARE(fpv("LB_rohr_TB_text"), QStringLiteral("80 °C"));
    QCOMPARE(fpv("LB_rohr_TE_text"), QStringLiteral("10 °C"));
    QCOMPARE(fpv("LB_rohr_BK_text"), QStringLiteral("0,33 kN"));
    QCOMPARE(fpv("LB_rohr_BK2_text"), QStringLiteral("0,01 kN"));
    QCOMPARE(fpv("LB_rohr_RK_text"), QStringLiteral("0,09 kN"));
    QCOMPARE(fpv("LB_rohr_RK2_text"), QStringLiteral("0,01 kN"));
    QCOMPARE(fpv("LB_rohr_FPK_text"), QStringLiteral("0,42 kN"));
    QCOMPARE(fpv("LB_rohr_FPK2x_text"), QStringLiteral("0,02 kN"));
    QCOMPARE(fpv("LB_rohr_QK_text"), QStringLiteral("0,02 kN"));
    QCOMPARE(fpv("LB_rohr_QK2_text"), QStringLiteral("0,42 kN"));
    QCOMPARE(fpv("LB_rohr_LE_text"), QStringLiteral("8,5 mm"));
    QCOMPARE(fpv("LB_rohr_ISO"), fpv_text(192));
    QCOMPARE(fpv("LB_rohr_Dichte_text"), fpv_text(747) + " " + lookup_text(287) + " - 1,0 kg/dm^3");
}

void TestFixedPointVariables::lbend_report_values()
{
    fpv_fill_bend(LBogen, kFpvLBend);
    fpv_set_module_tags({2});
    QCOMPARE(fpv("LB_rohrwerkstoff_text"), QStringLiteral("St (Ferrit)     "));   // not trimmed
    QCOMPARE(fpv("LB_rohr_G_text"), QStringLiteral("5 kg/m"));
    QCOMPARE(fpv("LB_rohr_LE"), fpv_text(150));
    QCOMPARE(fpv("LB_rohr_FPK"), fpv_text(94) + " FP1x");
    // The forces at FP2 under the window's names.
    QCOMPARE(fpv("LB_rohr_FPK2x"), fpv_text(94) + " FP2y");
    QCOMPARE(fpv("LB_rohr_QK2"), fpv_text(147) + " FP2x");
    QCOMPARE(fpv("LB_rohr_RK"), fpv_text(210));
    QCOMPARE(fpv("FP2"), fpv_text(93) + " FP2");
    QCOMPARE(fpv("LB_rohr_QK"), fpv_text(147) + " FP1y");

    // An empty pipe standard panel; a leg below the minimum.
    LBogen->Panel13->setCaption(QString());
    QCOMPARE(fpv("LB_rohrauswahl_text"), QStringLiteral("-----"));
    // The heading stays; the value says in words that the leg is too short.
    LBogen->Panel15->setCaption("1,6    ");
    QCOMPARE(fpv("LB_rohr_LA"), fpv_text(221) + " LA");
    QCOMPARE(fpv("LB_rohr_LA_text"), QStringLiteral("1500 mm - zu kurz (mindestens 1600 mm)"));
    LBogen->Panel15->setCaption("1,5    ");
    QCOMPARE(fpv("LB_rohr_LA"), fpv_text(221) + " LA");
    QCOMPARE(fpv("LB_rohr_LA_text"), QStringLiteral("1500 mm"));

    // The headings follow the print country, the values keep the window's texts.
    Drucken->Land1->setTag(1);
    QCOMPARE(fpv("FP1"), QStringLiteral("Fixed points"));
    QCOMPARE(fpv("LB_rohrwerkstoff_text"), QStringLiteral("St (Ferrit)     "));
}

void TestFixedPointVariables::module_rule_later_module_wins()
{
    fpv_fill_bend(LBogen, kFpvLBend);
    fpv_fill_bend(UBogen, kFpvUBend);
    // A manual export after an L-bend and a U-bend preview: both Tags 1.
    fpv_set_module_tags({2, 3});
    QCOMPARE(fpv("LB_L"), QStringLiteral("L = 24000"));
    QCOMPARE(fpv("LB_LA"), QStringLiteral("LA = 800"));
    QCOMPARE(fpv("LB_dx"), QStringLiteral("15,6    "));
    QCOMPARE(fpv("LB_rohr_AD_text"), QStringLiteral("114,3 mm"));
    QCOMPARE(fpv("LB_rohr_mLA_text"), QStringLiteral("1750 mm"));
    QCOMPARE(fpv("LB_rohr_LE"), fpv_text(150) + "/2");
    // The heading names the leg once per module; the value, the later
    // module's, says that the U-bend's leg is too short.
    QCOMPARE(fpv("LB_rohr_LA"), fpv_text(221) + " LA LA");
    QCOMPARE(fpv("LB_rohr_LA_text"), QStringLiteral("800 mm - zu kurz (mindestens 1750 mm)"));
    QCOMPARE(fpv("LB_rohr_FPK"), fpv_text(94) + " FP1x");
    // L-bend-only lines keep the L-bend's value.
    QCOMPARE(fpv("LB_rohr_BK2_text"), LBogen->Panel80->caption().trimmed() + " kN");

    // The run of a report command names its module: the Tags no longer count.
    {
        ReportRunScope run(ReportRun{2, false, 0});
        QCOMPARE(fpv("LB_rohr_AD_text"), QStringLiteral("60,3 mm"));
        QCOMPARE(fpv("LB_rohr_LA"), fpv_text(221) + " LA");
    }
    {
        ReportRunScope run(ReportRun{3, false, 0});
        QCOMPARE(fpv("LB_L"), QStringLiteral("L = 24000"));
        QCOMPARE(fpv("LB_rohr_BK2_text"), QString());
        QCOMPARE(fpv("LB_rohr_FPK"), fpv_text(94));
    }
    // A statics or trestle report: none of the three modules.
    {
        ReportRunScope run(ReportRun{5, false, 0});
        QCOMPARE(fpv("LB_L"), QStringLiteral("L = 10000"));
        QCOMPARE(fpv("LB_rohr_AD_text"), QString());
    }
}

void TestFixedPointVariables::axial_report_and_its_leg_length()
{
    fpv_fill_bend(LBogen, kFpvLBend);
    fpv_fill_axial();
    ReportRunScope run(ReportRun{4, false, 0});
    QCOMPARE(fpv("LB_L"), QStringLiteral("L = 30000"));
    // The compensator has no leg: no spring rate × 1000 printed as a length.
    QCOMPARE(fpv("LB_LA"), QString());
    QCOMPARE(fpv("LB_dx"), QStringLiteral("14,4    "));
    QCOMPARE(fpv("LB_rohr_LA"), fpv_text(221));
    QCOMPARE(fpv("LB_rohr_LA_text"), QString());
    QCOMPARE(fpv("LB_rohrauswahl_text"), QString());
    // No pipe standard in the axial report, and so no label for one.
    QCOMPARE(fpv("LB_rohrauswahl"), QString());
    QCOMPARE(fpv("LB_rohr_EM_text"), QString());
    QCOMPARE(fpv("LB_rohr_BK_text"), QString());
    QCOMPARE(fpv("LB_rohr_mLA_text"), QStringLiteral("0 mm"));
    QCOMPARE(fpv("LB_rohr_ZS"), fpv_text(310));
    QCOMPARE(fpv("LB_rohr_ZS_text"), QStringLiteral("150 N/mm^2"));
    QCOMPARE(fpv("LB_rohr_Koe"), fpv_text(259));
    QCOMPARE(fpv("LB_rohr_Koe_text"), QStringLiteral("0,012 mm/(m*K)"));
    QCOMPARE(fpv("LB_rohr_G_text"), QStringLiteral("9,1 kg/m"));
    QCOMPARE(fpv("LB_rohr_RK"), fpv_text(210) + " FR");
    QCOMPARE(fpv("LB_rohr_RK2"), fpv_text(210) + " FR");
    QCOMPARE(fpv("LB_rohr_RK_text"), QStringLiteral("1,15 kN"));
    QCOMPARE(fpv("LB_rohr_FPK"), fpv_text(94) + " FP");
    QCOMPARE(fpv("LB_rohr_FPK_text"), QStringLiteral("3,65 kN"));
    QCOMPARE(fpv("LB_rohr_LE"), fpv_text(150) + "/2");
    QCOMPARE(fpv("LB_rohr_LE_text"), QStringLiteral("14,4 mm"));
    QCOMPARE(fpv("AX_rohr_FK"), fpv_text(84) + " FF");
    QCOMPARE(fpv("AX_rohr_FK_text"), QStringLiteral("0,04 kN"));
    QCOMPARE(fpv("AX_rohr_PD_text"), QStringLiteral("16,0 bar"));
    QCOMPARE(fpv("AX_rohr_FH"), fpv_text(123) + " FH");
    QCOMPARE(fpv("AX_rohr_FH_text"), QStringLiteral("2,46 kN"));
    QCOMPARE(fpv("AX_rohr_AS_text"), QStringLiteral("4,4 N/mm^2"));
}

void TestFixedPointVariables::axial_units_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<int>("rateUnit");
    QTest::addColumn<QString>("rateText");
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("areaUnit");
    QTest::addColumn<QString>("areaText");
    QTest::newRow("N/mm, cm²") << "2500" << 0 << "2,50 kN/mm" << "12,5" << 0 << "1250 mm^2";
    QTest::newRow("N/cm, mm²") << "2500" << 2 << "0,25 kN/mm" << "12" << 1 << "12 mm^2";
    // No bellows area: the area the thrust acted on (empty: computed below).
    QTest::newRow("kN/mm") << "2,5" << 1 << "2,50 kN/mm" << "" << 0 << "";
}

void TestFixedPointVariables::axial_units()
{
    QFETCH(QString, rate);
    QFETCH(int, rateUnit);
    QFETCH(QString, rateText);
    QFETCH(QString, area);
    QFETCH(int, areaUnit);
    QFETCH(QString, areaText);
    fpv_fill_axial();
    Axial->Edit13->setText(rate);
    Axial->ComboBox2->setItemIndex(rateUnit);
    Axial->Edit4->setText(area);
    Axial->ComboBox3->setItemIndex(areaUnit);
    // The compensator's own lines answer whatever report is prepared.
    QCOMPARE(fpv("AX_rohr_FR_text"), rateText);
    if (areaText.isEmpty())
        areaText = FormatFloat(QStringLiteral("0 mm^2"), parse_number(Axial->Panel15->caption()) * 10000
                                                             / parse_number(Axial->Edit3->text()))
                   + QStringLiteral(" (") + fpv_text(1450) + QLatin1Char(')');
    QCOMPARE(fpv("AX_rohr_BQ_text"), areaText);
    QCOMPARE(fpv("AX_rohr_FR"), fpv_text(85));
}

void TestFixedPointVariables::plastic_series_and_insulation()
{
    fpv_fill_bend(UBogen, kFpvUBend);
    ReportRunScope run(ReportRun{3, false, 0});
    for (int series : {4, 5, 9, 10}) {
        DF_RL_UBogen->ComboBox1->setItemIndex(series);
        const bool plastic = series >= 5 && series <= 9;
        QCOMPARE(fpv("LB_rohr_ZS"), fpv_text(plastic ? 82 : 310));
        QCOMPARE(fpv("LB_rohr_ZS_text"), plastic ? QStringLiteral("150") : QStringLiteral("150 N/mm^2"));
    }
    DF_RL_UBogen->ComboBox1->setItemIndex(0);

    UBogen->CheckBox1->setChecked(false);
    QCOMPARE(fpv("LB_rohr_ISO"), fpv_text(192));
    UBogen->CheckBox1->setChecked(true);
    DF_RL_UBogen->ComboBox5->setItemIndex(0);
    DF_RL_UBogen->ComboBox4->setItemIndex(2);
    const QString thickness = DF_RL_UBogen->ComboBox2->text();
    QVERIFY(!thickness.isEmpty());
    QCOMPARE(fpv("LB_rohr_ISO"), fpv_text(179) + " / " + fpv_text(166) + " / " + fpv_text(130) + " - " + thickness);
    DF_RL_UBogen->ComboBox5->setItemIndex(3);
    DF_RL_UBogen->ComboBox4->setItemIndex(0);
    QCOMPARE(fpv("LB_rohr_ISO"), fpv_text(179) + " / " + fpv_text(175) + " - " + thickness);
    // The L-bend's dialog is not read for a U-bend report.
    DF_RL_LBogen->ComboBox5->setItemIndex(1);
    QCOMPARE(fpv("LB_rohr_ISO"), fpv_text(179) + " / " + fpv_text(175) + " - " + thickness);
    UBogen->CheckBox1->setChecked(false);
}

void TestFixedPointVariables::friction_texts_read_their_own_module()
{
    LBogen->ComboBox1->setItemIndex(4);
    LBogen->Panel53->setCaption("0,18");
    UBogen->ComboBox2->setItemIndex(9);
    UBogen->Panel53->setCaption("0,27");
    Axial->ComboBox7->setItemIndex(7);
    Axial->Panel53->setCaption("0,30");
    ReportRunScope run(ReportRun{4, false, 0});
    QCOMPARE(fpv("LB_rohr_RKO"), fpv_text(1045) + " " + fpv_text(1046));
    QCOMPARE(fpv("LB_rohr_RKO_text"), QStringLiteral("0,18 - Zelmor Gleitsätze GS 30 / GS-L 30"));
    QCOMPARE(fpv("UB_rohr_RKO_text"), QStringLiteral("0,27 - ") + fpv_text(1054));
    QCOMPARE(fpv("AX_rohr_RKO_text"), QStringLiteral("0,30 - Stahl auf Stahl (DIN EN 13480-3)"));
}

void TestFixedPointVariables::vertical_leg_lines()
{
    fpv_fill_bend(LBogen, kFpvLBend);
    fpv_fill_bend(UBogen, kFpvUBend);
    LBogen->CheckBox2->setChecked(true);
    LBogen->Panel93->setCaption("0,49    ");
    LBogen->Panel101->setCaption("0,33    ");

    // The note needs the L-bend module open on the main window.
    QCOMPARE(fpv("LB_eigen_text"), QString());
    ZelPlan->SpeedButton33->setDown(true);
    QCOMPARE(fpv("LB_eigen_text"), "1) " + fpv_text(420));
    QVERIFY(fpv("LB_eigen_text").contains(QStringLiteral("Eigengewicht")));   // the note of the vertical leg
    QCOMPARE(fpv("LB_rohr_EG"), fpv_text(72) + " 1)");
    {
        ReportRunScope run(ReportRun{2, false, 0});
        QCOMPARE(fpv("LB_rohr_EG_text"), QStringLiteral("0,49 kN"));
        QCOMPARE(fpv("LB_rohr_QK2_text"), QStringLiteral("0,33 kN"));
    }
    {
        // A U-bend report shows no force of the L-bend.
        ReportRunScope run(ReportRun{3, false, 0});
        QCOMPARE(fpv("LB_rohr_QK2_text"), QString());
        QCOMPARE(fpv("LB_rohr_EG_text"), QString());
    }
    LBogen->CheckBox2->setChecked(false);
    QCOMPARE(fpv("LB_rohr_EG"), fpv_text(72));
    QCOMPARE(fpv("LB_eigen_text"), QString());
}

void TestFixedPointVariables::trestle_inputs_and_results()
{
    Festp_01->RadioGroup1->setItemIndex(0);
    Festp_01->Edit1->setText("12,34");
    Festp_01->Edit2->setText("114,3");
    Festp_01->Edit3->setText("3,6");
    Festp_01->Edit4->setText("3");
    Festp_01->Edit5->setText("450");
    Festp_01->Edit9->setText(" 100 % ");
    Festp_01->Panel12->setCaption("(mit Wasser)");
    Festp_01->Panel16->setCaption("17,9   ");
    Festp_01->Panel17->setCaption("13,1   ");
    Festp_01->Panel18->setCaption(" VP 2 ");
    Festp_01->Panel19->setCaption("160");
    Festp_01->Panel20->setCaption("412,5");
    Festp_01->Panel21->setCaption("120");
    Festp_01->Panel22->setCaption("80");
    Festp_01->Panel24->setCaption("21,4");
    Festp_01->Panel28->setCaption("6,55");
    Festp_01->Panel11->setCaption(" FS 114 ");

    // The trestle lines answer whatever report is prepared.
    ReportRunScope run(ReportRun{2, false, 0});
    QCOMPARE(fpv("FP_rohr_FP"), fpv_text(94) + " FP");
    QCOMPARE(fpv("FP_rohr_FP_text"), QStringLiteral("12,3 kN"));
    QCOMPARE(fpv("FP_rohr_AD_text"), QStringLiteral("114,3 mm"));
    QCOMPARE(fpv("FP_rohr_WS_text"), QStringLiteral("3,60 mm"));
    QCOMPARE(fpv("FP_rohr_SW"), fpv_text(251) + " LST");
    QCOMPARE(fpv("FP_rohr_SW_text"), QStringLiteral("3,0 m"));
    QCOMPARE(fpv("FP_rohr_AS_text"), QStringLiteral("450 mm"));
    QCOMPARE(fpv("FP_rohr_ISO_text"), QStringLiteral(" 100 % "));
    QCOMPARE(fpv("FP_rohr_G"), fpv_text(219) + " G' (mit Wasser)");
    QCOMPARE(fpv("FP_rohr_G_text"), QStringLiteral("17,9 kg/m"));
    QCOMPARE(fpv("FP_rohr_GFK_text"), QStringLiteral("13,1 kN"));
    QCOMPARE(fpv("FP_rohr_LL"), fpv_text(161) + " LL");
    QCOMPARE(fpv("FP_rohr_LL_text"), QStringLiteral("80 mm"));
    QCOMPARE(fpv("FP_rohr_LB_text"), QStringLiteral("120 mm"));
    QCOMPARE(fpv("FP_rohr_ZS_text"), QStringLiteral("160 N/mm^2"));
    QCOMPARE(fpv("FP_rohr_VPK_text"), QStringLiteral("VP 2"));
    QCOMPARE(fpv("FP_rohr_SL_text"), QStringLiteral("412,5 mm"));
    QCOMPARE(fpv("FP_rohr_GBedarf"), fpv_text(107) + fpv_text(181));
    QVERIFY(fpv_text(181).startsWith(QLatin1Char(' ')));
    QCOMPARE(fpv("FP_rohr_GBedarf_text"), QStringLiteral("1650 mm"));
    QCOMPARE(fpv("FP_rohr_AxialS_text"), QStringLiteral("21,4 N/mm^2"));
    QCOMPARE(fpv("FP_rohr_Anker_text"), QStringLiteral("6,55 kN"));
    QCOMPARE(fpv("FP_rohr_Max"), "(" + fpv_text(169) + " 160 N/mm^2; " + fpv_text(591) + " "
                                     + Festp_01->CheckBox3->caption() + " " + fpv_text(169) + " 40 N/mm^2)");
    QCOMPARE(fpv("FP_rohr_Schelle"), fpv_text(95) + "\nFS 114");

    QCOMPARE(fpv("FP_rohr_Bauform_text"), fpv_text(264));
    Festp_01->RadioGroup1->setItemIndex(1);
    QCOMPARE(fpv("FP_rohr_Bauform_text"), fpv_text(265));
    Festp_01->RadioGroup1->setItemIndex(-1);
    QCOMPARE(fpv("FP_rohr_Bauform_text"), fpv_text(265));
    Festp_01->Panel20->setCaption(QString());
    QCOMPARE(fpv("FP_rohr_GBedarf_text"), QStringLiteral("0 mm"));
}

void TestFixedPointVariables::trestle_order_list()
{
    TStringGrid* g = Festp_01->StringGrid1;
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c)
            g->setCells(c, r, QStringLiteral("r%1c%2").arg(r).arg(c));
    g->setCells(3, 3, QString());
    const char* families[] = {"FP_rohr_BL", "FP_rohr_Menge", "FP_rohr_BZ", "FP_rohr_AN"};
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c <= 3; ++c)
            QCOMPARE(fpv(QString::fromLatin1(families[c]) + "0" + QString::number(r)), g->cells(c, r));
    QCOMPARE(fpv("FP_rohr_AN03"), QString());

    QCOMPARE(fpv("FP_rohr_BL"), QStringLiteral("Position\t"));
    QCOMPARE(fpv("Menge"), fpv_text(398));
    QCOMPARE(fpv("FP_rohr_Menge"), fpv_text(398));
    QCOMPARE(fpv("Einheit"), fpv_text(1050));
    QCOMPARE(fpv("Bezeichnung"), fpv_text(43));
    QCOMPARE(fpv("Artikelnummer"), fpv_text(369));
    QCOMPARE(fpv("Anzahl"), fpv_text(514));
}

void TestFixedPointVariables::material_and_pipe_clamp_lines()
{
    // The material words follow the program's language, not the print country.
    Drucken->Land1->setTag(1);
    QCOMPARE(fpv("stahl"), QStringLiteral("Stahl"));
    QCOMPARE(fpv("rohrausw"), lookup_text(215, 9));
    QCOMPARE(fpv("kupfer"), lookup_text(498, 9));
    QCOMPARE(fpv("sml"), lookup_text(233, 9));
    QCOMPARE(fpv("kunststoff"), lookup_text(541, 9));
    QCOMPARE(fpv("FP1"), QStringLiteral("Fixed points"));   // a report heading does
    // The pipe clamp's report names the clamp and heads its tables in the
    // print country's language, as its other headings.
    QCOMPARE(fpv("ms_RS"), QStringLiteral("Pipe clamp"));
    QCOMPARE(fpv("RS_bezeichnung"), QStringLiteral("Designation"));
    for (const char* name : {"RS_x", "RS_y", "RS_Decke"}) {
        const QVariant v = report_variable(QString::fromLatin1(name));
        QVERIFY(v.isValid());
        QCOMPARE(v.toString(), QString());
    }
    Statik1->Memo1->lines().Clear();
    QCOMPARE(fpv("RS_Fehler"), QString());
    Statik1->Memo1->lines().Add("Warnung 1");
    Statik1->Memo1->lines().Add("Warnung 2");
    QCOMPARE(fpv("RS_Fehler"), QStringLiteral("Warnung 1\r\nWarnung 2\r\n"));
    Statik1->Memo1->lines().Clear();
    QCOMPARE(fpv("IM_LBogen"), join_path(user_data_folder(), QStringLiteral("IM_LBogen.bmp")));
}

PONTIX_TEST_MAIN(TestFixedPointVariables)
#include "tst_fixed_point_variables.moc"
