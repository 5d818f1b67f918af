/*
 * Checks the rules by which bracket elements get default values, extents, rail keys, position
 * records and drawing styles. Each data table feeds the slot of the same name, and one extents
 * table serves six calculation functions, chosen by a kind text. Extents come back as two optional
 * values, w30 and w34, and the tests turn an empty one into -1 so that "not written" can be
 * compared like a number. The decimal separator is global state that one text comparison depends
 * on, so it is set before every test.
 */
#include "testmain.h"

#include "BracketBlocks.h"
#include "SysUtils.h"

#include <cmath>

using F = ElementField;

namespace {
// -1 stands for "nothing written".
double or_none(const std::optional<double>& v)
{
    // The marker works because no row expects a real extent of -1; negative extents do occur, such
    // as -750, and must stay distinguishable from it.
    return v ? *v : -1;
}
}  // namespace

class TestBracketBlocks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void field_values_with_defaults_data();
    void field_values_with_defaults();
    void extents_data();
    void extents();
    void joint_without_height();
    void old_holder_keys_data();
    void old_holder_keys();
    void position_record();
    void frame_bracket_styles_data();
    void frame_bracket_styles();
};

void TestBracketBlocks::init()
{
    // Qt Test calls init before each test function and each data row. Without the comma the
    // expected text "167,7" would depend on the settings of the machine.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
}

void TestBracketBlocks::field_values_with_defaults_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<int>("whole");
    QTest::newRow("empty takes the default") << false << 0.0 << 20 << 20;
    QTest::newRow("zero takes the default") << true << 0.0 << 20 << 20;
    // Only values above 0 count as entered, so -3 is replaced even when the default is 0.
    QTest::newRow("negative takes the default") << true << -3.0 << 0 << 0;
    QTest::newRow("1000.5 rounds to even") << true << 1000.5 << 0 << 1000;
    QTest::newRow("1001.5 rounds to even") << true << 1001.5 << 0 << 1002;
    QTest::newRow("1000.6 rounds up") << true << 1000.6 << 0 << 1001;
    QTest::newRow("code 12 stays") << true << 12.0 << 20 << 12;
}

void TestBracketBlocks::field_values_with_defaults()
{
    QFETCH(bool, present);
    QFETCH(double, value);
    QFETCH(int, fallback);
    QFETCH(int, whole);
    EditorRow row;
    // Without this the field stays unset, which is a different input from a stored 0, though both
    // must yield the default.
    if (present)
        row.set(F::Richtung, value);
    QCOMPARE(whole_field_value(row, F::Richtung, fallback), whole);
    // The unrounded reader applies the same default rule but keeps the fraction, so 1000.5 stays
    // 1000.5 here while the whole value is 1000.
    QCOMPARE(field_value(row, F::Richtung, fallback), value > 0 ? value : double(fallback));
}

void TestBracketBlocks::extents_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("w30");
    QTest::addColumn<double>("w34");
    // Struts write only in wall constructions, below for 0/1, above for 2/3.
    QTest::newRow("strut wall 1") << "ST" << 0 << 1 << 400.0 << 0.0 << 600.0 << -1.0;
    // The extent is 1.5 times the length: 1.5 * 400 = 600. The direction only decides which of the
    // two values receives it.
    QTest::newRow("strut wall 3") << "ST" << 0 << 3 << 400.0 << 0.0 << -1.0 << 600.0;
    QTest::newRow("strut ceiling") << "ST" << 1 << 0 << 400.0 << 0.0 << -1.0 << -1.0;
    QTest::newRow("strut other direction") << "ST" << 0 << 4 << 400.0 << 0.0 << -1.0 << -1.0;
    // Rods: 1 hangs below, 0 rises above, 2 writes nothing.
    QTest::newRow("rod 1") << "GW" << 1 << 1 << 800.0 << 0.0 << 1000.0 << -1.0;
    // The expected 1000 is 1.25 times the rod length of 800. The construction kind column is not
    // passed on for rods.
    QTest::newRow("rod 0") << "GW" << 0 << 0 << 800.0 << 0.0 << -1.0 << 1000.0;
    QTest::newRow("rod 2") << "GW" << 0 << 2 << 800.0 << 0.0 << -1.0 << -1.0;
    // Consoles by variant code.
    QTest::newRow("console 20") << "SK" << 0 << 20 << 300.0 << 0.0 << 450.0 << -1.0;
    QTest::newRow("console 11") << "SK" << 0 << 11 << 300.0 << 0.0 << 450.0 << -1.0;
    // The variant code picks the side, and the value is the same 1.5 * 300 = 450 on either one.
    // Code 14 fills neither.
    QTest::newRow("console 13") << "SK" << 0 << 13 << 300.0 << 0.0 << -1.0 << 450.0;
    QTest::newRow("console 22") << "SK" << 2 << 22 << 300.0 << 0.0 << -1.0 << 450.0;
    QTest::newRow("console 14") << "SK" << 0 << 14 << 300.0 << 0.0 << -1.0 << -1.0;
    // Cantilever brackets by construction kind.
    QTest::newRow("cantilever wall") << "AK" << 0 << 0 << 500.0 << 0.0 << 100.0 << 100.0;
    // The side that carries the arm gets 1.25 * 500 = 625 and the opposite side 100. The floor row
    // mirrors this, and a wall gets 100 on both.
    QTest::newRow("cantilever ceiling") << "AK" << 1 << 0 << 500.0 << 0.0 << 625.0 << 100.0;
    QTest::newRow("cantilever floor") << "AK" << 2 << 0 << 500.0 << 0.0 << 100.0 << 625.0;
    QTest::newRow("cantilever kind 3") << "AK" << 3 << 0 << 500.0 << 0.0 << -1.0 << -1.0;
    // Free supports: a = Y, b = W02.
    QTest::newRow("free support 2") << "FDS" << 0 << 2 << 1000.0 << 500.0 << 750.0 << 750.0;
    // The height is Y minus W02 and keeps its sign: 1.5 * (0 - 500) = -750. Directions 2 and 3
    // fill both values, 0 only w34 and 1 only w30.
    QTest::newRow("free support 2 below") << "FDS" << 0 << 2 << 0.0 << 500.0 << -750.0 << -750.0;
    QTest::newRow("free support 0") << "FDS" << 0 << 0 << 1000.0 << 500.0 << -1.0 << 750.0;
    QTest::newRow("free support 1") << "FDS" << 0 << 1 << 1000.0 << 500.0 << 750.0 << -1.0;
    // A negative W02 turns the sum around: 1.5 * (-500 - 1000) = -2250, not 1.5 * 1500.
    QTest::newRow("free support W02 below 0") << "FDS" << 0 << 3 << 1000.0 << -500.0 << -2250.0 << -2250.0;
    // Y is cut to 1000 before the calculation; with 1000.9 the result would be 751.35.
    QTest::newRow("free support fraction cut") << "FDS" << 0 << 1 << 1000.9 << 500.0 << 750.0 << -1.0;
    QTest::newRow("free support 5") << "FDS" << 0 << 5 << 1000.0 << 500.0 << -1.0 << -1.0;
    // Universal joints: a = W03, b = XL1; 1.5 x sqrt(150² - 100²).
    QTest::newRow("joint 0") << "UG" << 0 << 0 << 100.0 << 150.0 << 1.5 * std::sqrt(12500.0) << -1.0;
    // b is the slanted side and a the horizontal one of a right triangle, so the height follows
    // from Pythagoras: sqrt(12500) is about 111.8, times 1.5 about 167.7.
    QTest::newRow("joint 3") << "UG" << 0 << 3 << 100.0 << 150.0 << -1.0 << 1.5 * std::sqrt(12500.0);
    QTest::newRow("joint 12") << "UG" << 0 << 12 << 100.0 << 150.0 << -1.0 << -1.0;
}

void TestBracketBlocks::extents()
{
    QFETCH(QString, kind);
    QFETCH(int, k);
    QFETCH(int, direction);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, w30);
    QFETCH(double, w34);
    MemberExtents e;
    // The direction column has a different meaning per kind: for "SK" it carries the variant code.
    // A kind not named here ends in the joint branch, so a new kind needs its own branch before
    // the last else.
    if (kind == "ST")
        e = strut_extents(k, direction, a);
    else if (kind == "GW")
        e = threaded_rod_extents(direction, a);
    else if (kind == "SK")
        e = support_console_extents(direction, a);
    else if (kind == "AK")
        e = cantilever_extents(k, a);
    else if (kind == "FDS")
        e = free_support_extents(direction, a, b);
    else
        e = universal_joint_extents(direction, a, b);
    // Both values are compared in every row, so an extent written to the wrong side fails as well
    // as a wrong number.
    QCOMPARE(or_none(e.w30), w30);
    QCOMPARE(or_none(e.w34), w34);
}

void TestBracketBlocks::joint_without_height()
{
    // The worked number: about 167.7 mm for the default joint.
    QCOMPARE(FormatFloat("0.0", *universal_joint_extents(0, 100, 150).w30), QStringLiteral("167,7"));
    // A joint shorter than its sleeve has no height; no undefined number.
    const MemberExtents e = universal_joint_extents(2, 150, 100);
    // 100² - 150² is negative, and its root would be NaN. The value must still be written, as 0,
    // because direction 2 fills w34.
    QCOMPARE(*e.w34, 0.0);
    QVERIFY(std::isfinite(*e.w34));
}

void TestBracketBlocks::old_holder_keys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::newRow("40/22") << "WBD 40/22" << "40_22";
    QTest::newRow("40/38") << "WBD 40/38" << "40_38";
    QTest::newRow("40/45") << "WBD 40/45" << "40_45";
    QTest::newRow("50/40") << "WBD 50/40" << "50_40";
    QTest::newRow("40/62") << "WBD 40/62" << "40_62";
    QTest::newRow("75/65") << "WBD 75/65" << "75_65";
    // A holder outside the six listed rails gets an empty key rather than one built from its name,
    // which would be 41_21.
    QTest::newRow("41 series holder") << "WBD 41/21" << "";
    QTest::newRow("empty") << "" << "";
}

void TestBracketBlocks::old_holder_keys()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QCOMPARE(wall_holder_rail_key(name), key);
}

void TestBracketBlocks::position_record()
{
    // The three lengths are padded with zeros to six digits and the direction to two, so these
    // number fields keep their width even when they are 0.
    QCOMPARE(cantilever_position_record(1500, 600, 400, 2, "TXAK"), QStringLiteral("001500;000600;000400;02;TXAK"));
    QCOMPARE(cantilever_position_record(0, 0, 0, 0, "TXTKO"), QStringLiteral("000000;000000;000000;00;TXTKO"));
}

void TestBracketBlocks::frame_bracket_styles_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("style");   // -1: nothing drawn
    QTest::addColumn<int>("record");
    QTest::newRow("cantilever wall") << 0 << "TXAK" << 10 << 0;
    // The tens of the style follow the construction kind (10, 20, 30), and the beam bracket adds 2
    // to the cantilever's style.
    QTest::newRow("beam bracket wall") << 0 << "TXTKO" << 12 << 0;
    QTest::newRow("cantilever ceiling") << 1 << "TXAK" << 20 << 2;
    QTest::newRow("beam bracket ceiling") << 1 << "TXTKO" << 22 << 2;
    QTest::newRow("cantilever floor") << 2 << "TXAK" << 30 << 3;
    QTest::newRow("beam bracket floor") << 2 << "TXTKO" << 32 << 3;
    // The record direction is still 4 although no style exists, so the two results are independent
    // of each other.
    QTest::newRow("kind 3 draws nothing") << 3 << "TXAK" << -1 << 4;
    QTest::newRow("other code") << 0 << "TKO10" << -1 << 0;
    // The trailing blank must prevent a match; the code is not trimmed first.
    QTest::newRow("code compared whole") << 0 << "TXAK " << -1 << 0;
}

void TestBracketBlocks::frame_bracket_styles()
{
    QFETCH(int, k);
    QFETCH(QString, code);
    QFETCH(int, style);
    QFETCH(int, record);
    QCOMPARE(frame_bracket_style(k, code).value_or(-1), style);
    // This depends on the kind alone: 0 stays 0, while 1, 2 and 3 become 2, 3 and 4, so 1 does not
    // occur in the table.
    QCOMPARE(frame_bracket_record_direction(k), record);
}

PONTIX_TEST_MAIN(TestBracketBlocks)
#include "tst_bracketblocks.moc"
