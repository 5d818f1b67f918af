// The fire-case block of the statics report: empty outside the fire case,
// the duration or temperature of the case, the characteristic values of the
// hot design and the sentences on the fire-case deflection limit.
#include "testmain.h"
#include "statics_variables_fixture.h"

#include "FireCaseFigures.h"
#include "Zfl01.h"

using namespace statics_variables;

namespace {

// Only empty_outside_the_fire_case() walks this list, so a variable added to the fire block goes
// unchecked there until its name is entered here.
const char* const kFireBlock[] = {
    "belastung_brandfall", "kennwerte", "h_bemessung", "feu_sicherheit", "feu_faktor", "feu_abmind_ky",
    "feu_vollplast", "feu_elast", "feu_abmind_kE", "feu_verh", "feuerwiderstandsdauer", "ausnutzungsgrad",
    "kennwerte_FD", "kennwerte_SB", "kennwerte_FA", "kennwerte_Ay", "kennwerte_VB", "kennwerte_EG",
    "kennwerte_AE", "kennwerte_VH", "kennwerte_AB", "formelbrand", "formelbrand_zeichen", "zul_verformung",
    "zul_verformung_2", "zul_verformung_3"};

// A fire case of 90 minutes on a rail with Wpl 12500 and Wel 10000 mm^3.
void fire_case_results()
{
    // Tag 1 on brand switches the fire block on; with Tag 0 the same captions leave its variables
    // empty. The decimals below are written with a comma, so they rely on german_settings() being
    // in force when the report reads them.
    brand->setTag(1);
    Graph01->SpeedButtonbrand->setCaption(QStringLiteral("FWD_90"));
    brand->Panel16->setCaption(QStringLiteral("90"));
    // Several results rest on these captions: Panel5 over Panel12 gives alpha, Panel7 times
    // Panel12 the elastic moment, Panel9 over Panel17 the ratio ky / kE. A change here shifts the
    // numbers expected in characteristic_values().
    brand->Panel5->setCaption(QStringLiteral("12500"));
    brand->Panel12->setCaption(QStringLiteral("10000"));
    brand->Panel7->setCaption(QStringLiteral("235"));
    brand->Panel8->setCaption(QStringLiteral("1,0"));
    brand->Panel9->setCaption(QStringLiteral("0,47"));
    brand->Panel17->setCaption(QStringLiteral("0,31"));
    brand->Panel3->setCaption(QStringLiteral("1380,5"));
    brand->Panel19->setCaption(QStringLiteral("62,4"));
    brand->Edit1->setText(QStringLiteral("45,0"));
    brand->Edit2->setText(QStringLiteral("0,8"));
}

}  // namespace

// Qt Test runs initTestCase() once, then init() and cleanup() around every test function and every
// data row. The tests share one set of forms, so init() writes the complete fire case again and a
// test may overwrite captions without restoring them.
class TestFireCaseVariables : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void empty_outside_the_fire_case();
    void duration_or_temperature();
    void characteristic_values();
    void characteristic_values_under_a_decimal_point();
    void ratio_of_the_reduction_factors_without_kE();
    void section_factor_without_Wel();
    void caption_that_is_no_number_stops_the_report();
    // Qt Test finds this by its _data suffix and calls it to fill the table for
    // deflection_limit_sentences(); it does not run as a test of its own.
    void deflection_limit_sentences_data();
    void deflection_limit_sentences();

private:
    // Held as a member so that the folder handed to start_program_windows() lasts for all tests;
    // QTemporaryDir removes it on destruction.
    QTemporaryDir dir_;
};

void TestFireCaseVariables::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, which would otherwise use forms that
    // were not set up.
    QVERIFY(pontix_test::start_program_windows(dir_.path()));
}

void TestFireCaseVariables::cleanupTestCase()
{
    destroy_all_forms();
}

void TestFireCaseVariables::init()
{
    german_settings();
    Statik1->konstruk->setCaption(QStringLiteral("0"));
    fire_case_results();
}

void TestFireCaseVariables::cleanup()
{
    // QCOMPARE leaves a test function at the first mismatch, so the Tag and the separators are put
    // back here, where it happens after a failed test too.
    brand->setTag(0);
    german_settings();
}

void TestFireCaseVariables::empty_outside_the_fire_case()
{
    // init() has just set the Tag to 1 and filled the captions, so the empty answers come from the
    // Tag and not from missing figures.
    brand->setTag(0);
    for (const char* name : kFireBlock)
        QCOMPARE(ask(name), QString());
    // A variable from outside the block still answers, which shows that the report itself works
    // while the fire block is silent.
    QCOMPARE(ask("festpunkte"), QStringLiteral("Festpunkte"));
}

void TestFireCaseVariables::duration_or_temperature()
{
    QCOMPARE(ask("feuerwiderstandsdauer"), QStringLiteral("Feuerwiderstandsdauer"));
    QCOMPARE(ask("kennwerte_FD"), QStringLiteral("= 90 min"));
    // A caption that is not one of the known durations counts as a temperature: the label changes
    // and the caption is printed unchanged after the equals sign.
    Graph01->SpeedButtonbrand->setCaption(QStringLiteral("450 °C"));
    QCOMPARE(ask("feuerwiderstandsdauer"), QStringLiteral("Temperatur"));
    QCOMPARE(ask("kennwerte_FD"), QStringLiteral("= 450 °C"));
    // The durations are matched as written.
    Graph01->SpeedButtonbrand->setCaption(QStringLiteral("fwd_30"));
    QCOMPARE(ask("feuerwiderstandsdauer"), QStringLiteral("Temperatur"));
    QCOMPARE(ask("kennwerte_FD"), QStringLiteral("= fwd_30"));
    for (const char* caption : {"FWD_30", "FWD_60", "FWD_90", "FWD_120"})
        QVERIFY(fire_choice_is_duration(QLatin1String(caption)));
    // The match is exact: a trailing blank, a duration outside the four, and an empty caption are
    // all refused.
    for (const char* caption : {"", "FWD_45", "FWD_90 ", "300 °C"})
        QVERIFY(!fire_choice_is_duration(QLatin1String(caption)));
}

void TestFireCaseVariables::characteristic_values()
{
    QCOMPARE(ask("belastung_brandfall"), QStringLiteral("Bemessung Brandfall"));
    QCOMPARE(ask("kennwerte"), QStringLiteral("Kennwerte"));
    QCOMPARE(ask("h_bemessung"), QStringLiteral("Heißbemessung"));
    QCOMPARE(ask("feu_abmind_ky"), QStringLiteral("Abminderungsfaktor ky, theta"));
    QCOMPARE(ask("feu_vollplast"), QStringLiteral("Vollplastisches Biegemoment Mpl, theta, R"));
    QCOMPARE(ask("feu_elast"), QStringLiteral("Elastisches Grenzmoment Mel"));
    QCOMPARE(ask("feu_sicherheit"), QStringLiteral("Sicherheit im Brandfall Sfi"));
    QCOMPARE(ask("feu_faktor"), QStringLiteral("Faktor alpha = Wpl / Wel"));
    QCOMPARE(ask("feu_abmind_kE"), QStringLiteral("Abminderungsfaktor kE, theta"));
    QCOMPARE(ask("feu_verh"), QStringLiteral("Verhältnis ky, theta / kE, theta"));
    // The trailing line breaks belong to the value, here as in kennwerte_AB below, and a change to
    // them breaks the comparison.
    QCOMPARE(ask("ausnutzungsgrad"), QStringLiteral("Ausnutzungsgrad zum vollplastischen Biegemoment\n\n"));
    QCOMPARE(ask("kennwerte_SB"), QStringLiteral("= 1,0"));
    // Wpl / Wel = 12500 / 10000 = 1,25, printed with three decimals.
    QCOMPARE(ask("kennwerte_FA"), QStringLiteral("= 1,250"));
    QCOMPARE(ask("kennwerte_Ay"), QStringLiteral("= 0,470"));
    QCOMPARE(ask("kennwerte_VB"), QStringLiteral("= 1380,5 Nm"));
    // 235 N/mm^2 times Wel 10000 mm^3 is 2350000 Nmm, divided by 1000 for Nm. It uses Wel, not
    // Wpl, which would give 2937,5.
    QCOMPARE(ask("kennwerte_EG"), QStringLiteral("= 2350,0 Nm"));
    QCOMPARE(ask("kennwerte_AE"), QStringLiteral("= 0,310"));
    // 0,47 / 0,31 = 1,5161..., cut to three decimals by rounding.
    QCOMPARE(ask("kennwerte_VH"), QStringLiteral("= 1,516"));
    QCOMPARE(ask("kennwerte_AB"), QStringLiteral("= 62,4 %\n \n"));
    QCOMPARE(ask("formelbrand"), text10(1064) + QStringLiteral(" \n") + text10(1065) + QStringLiteral(" \n") + text10(1066));
    QCOMPARE(ask("formelbrand_zeichen"), QStringLiteral("d zul"));
}

void TestFireCaseVariables::characteristic_values_under_a_decimal_point()
{
    // init() has already written the captions with commas, so the two factors are written again
    // with a point. Wpl, Wel and 235 are whole numbers and read the same under either separator.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
    brand->Panel9->setCaption(QStringLiteral("0.47"));
    brand->Panel17->setCaption(QStringLiteral("0.31"));
    QCOMPARE(ask("kennwerte_FA"), QStringLiteral("= 1.250"));
    QCOMPARE(ask("kennwerte_EG"), QStringLiteral("= 2350.0 Nm"));
    QCOMPARE(ask("kennwerte_VH"), QStringLiteral("= 1.516"));
}

void TestFireCaseVariables::ratio_of_the_reduction_factors_without_kE()
{
    // kE 0 would print an infinite ratio; the report shows that it has none.
    brand->Panel17->setCaption(QStringLiteral("0"));
    QCOMPARE(ask("kennwerte_VH"), QStringLiteral("-"));
    QCOMPARE(ask("kennwerte_AE"), QStringLiteral("= 0,000"));
    // With both factors 0 the quotient would be 0 / 0, and the dash has to cover that case too.
    brand->Panel9->setCaption(QStringLiteral("0"));
    QCOMPARE(ask("kennwerte_VH"), QStringLiteral("-"));
    QCOMPARE(fire_reduction_ratio_text(0.5, 0.25), QStringLiteral("= 2,000"));
    // Negative zero compares equal to zero, so it also gets the dash instead of a negative
    // infinity.
    QCOMPARE(fire_reduction_ratio_text(0.5, -0.0), QStringLiteral("-"));
}

void TestFireCaseVariables::section_factor_without_Wel()
{
    // Without Wel there is no quotient to print and alpha stays empty, while the elastic moment is
    // a product and simply becomes 235 * 0 = 0,0.
    brand->Panel12->setCaption(QStringLiteral("0"));
    QCOMPARE(ask("kennwerte_FA"), QString());
    QCOMPARE(ask("kennwerte_EG"), QStringLiteral("= 0,0 Nm"));
    // A negative Wel is treated like 0, so the condition is a positive Wel and not merely one
    // other than zero.
    brand->Panel12->setCaption(QStringLiteral("-5"));
    QCOMPARE(ask("kennwerte_FA"), QString());
    // The two factors read tolerantly: an unreadable caption is 0.
    brand->Panel9->setCaption(QStringLiteral("k.A."));
    QCOMPARE(ask("kennwerte_Ay"), QStringLiteral("= 0,000"));
}

void TestFireCaseVariables::caption_that_is_no_number_stops_the_report()
{
    // Unlike the two reduction factors, this caption is converted strictly: the leading letter
    // raises EConvertError, which passes out of report_variable().
    brand->Panel7->setCaption(QStringLiteral("S235"));
    QVERIFY_THROWS_EXCEPTION(EConvertError, report_variable(QStringLiteral("kennwerte_EG")));
    // Outside the fire case it is not read.
    brand->setTag(0);
    QCOMPARE(ask("kennwerte_EG"), QString());
}

void TestFireCaseVariables::deflection_limit_sentences_data()
{
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<bool>("met");
    QTest::newRow("well below") << "0,35" << true;
    // The limit itself still counts as met; the row above 1 shows the switch to the other
    // sentence.
    QTest::newRow("exactly at the limit") << "1" << true;
    QTest::newRow("just above") << "1,01" << false;
}

void TestFireCaseVariables::deflection_limit_sentences()
{
    QFETCH(QString, ratio);
    QFETCH(bool, met);
    // Replaces the 0,8 from init(). The ratio is kept as text with a decimal comma, the form in
    // which the report reads it.
    brand->Edit2->setText(ratio);
    // The length at the end of the sentence is the text of Edit1, 45,0 from fire_case_results().
    const QString first = text10(1067) + QStringLiteral(". \n\n") + text10(1068) + QStringLiteral(" 45,0 mm");
    const QString second = text10(1069) + QStringLiteral("\n") + text10(1070) + QStringLiteral("\n\n");
    // The first two sentences and the third exclude each other: a ratio of 1 fills the first pair
    // and leaves the third empty, 1,01 does the reverse.
    QCOMPARE(ask("zul_verformung"), met ? first : QString());
    QCOMPARE(ask("zul_verformung_2"), met ? second : QString());
    QCOMPARE(ask("zul_verformung_3"), met ? QString() : text10(1071));
}

// The Q_OBJECT class is defined in a .cpp file, so the .moc include has to follow it at the end.
PONTIX_TEST_MAIN(TestFireCaseVariables)
#include "tst_fire_case_variables.moc"
