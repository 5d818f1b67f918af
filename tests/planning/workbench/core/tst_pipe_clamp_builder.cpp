/*
 * Checks the table rows built for a pipe hung in a clamp, together with the weights, insulation
 * thickness and clamp choice behind them. Most construction tests take the same default input,
 * change a few fields and run build_pipe_clamp, then read the rows by position and field name. Row
 * order is therefore part of what is checked. The input holds text with decimal commas, so the
 * separators set in initTestCase must be in place before the other tests run.
 */
#include "testmain.h"

#include "ClampRanges.h"
#include "PipeClampBuilder.h"
#include "SysUtils.h"

namespace {

PipeClampInput defaults()
{
    PipeClampInput in;
    in.ceiling_text = "2400";
    in.pipe_y_text = "2000";
    in.x_text = "1000";
    in.d_text = "114,3";
    in.s_text = "3,60";
    in.density_text = "1,00 kg/dm^3";
    in.span_text = "1000";
    // Apart from the unit and the closing semicolon, this length and the record below are what
    // clamp_for_diameter gives for 114.3.
    in.clamp_length_text = "149 mm";
    in.clamp_record = "3;171;M10 x 30;";
    in.smd_item = "SMD M16";
    in.left = {"UG M10", 73, "M12", 840, "45°", 100};
    in.right = {"UG M10", 73, "M12", 840, "45°", 0};
    in.fx_text = "0,00";
    in.fy_text = "0,00";
    in.medium = 0;
    in.insulated = true;
    in.thickness_in_mm = false;
    in.thickness_text = "100 % EnEV";
    in.thickness_item = 2;
    in.insulation_item = 2;   // rubber
    in.jacket_item = 0;       // sheet steel
    in.rohr_text = "Rohr";
    in.support_text = "Stützelement";
    in.joint_text = "Universalgelenk";
    return in;
}

QVariant field(const RowFields& row, const char* name)
{
    for (const auto& [f, v] : row)
        if (f == QLatin1String(name))
            return v;
    return {};
}

// Collects LK in row order, so one comparison checks both which rows exist and their sequence.
QStringList kinds(const PipeClampResult& r)
{
    QStringList k;
    for (const RowFields& row : r.rows)
        k << field(row, "LK").toString();
    return k;
}

}  // namespace

class TestPipeClampBuilder : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this slot before the test functions. The expected texts from FormatFloat, such as
    // "9,0043", need the comma set here.
    void initTestCase()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }
    void pipe_weight_of_the_default_pipe();
    void default_construction();
    void insulation_thickness_modes();
    void joints_and_forces();
    void pipe_without_a_clamp_builds_nothing();
    void clamp_ranges_data();
    void clamp_ranges();
};

void TestPipeClampBuilder::pipe_weight_of_the_default_pipe()
{
    // Weights are in kg for a span of 1000 mm, with pi taken as 3.14. The inner diameter is 114.3
    // - 2 * 3.6 = 107.1, so the filling is 107.1² * 3.14 / 4 / 1000 = 9.0043. The ring up to 114.3
    // at steel density 7.85 gives 9.8231.
    const PipeWeight w = pipe_weight(114.3, 3.6, 1.0, 1000, true, 100, 2, 0);
    QCOMPARE(FormatFloat("0.0000", w.filling), QStringLiteral("9,0043"));
    QCOMPARE(FormatFloat("0.0000", w.pipe), QStringLiteral("9,8231"));
    // A thickness of 100 makes the outer diameter 314.3. Insulation is (314.3² - 114.3²) * 3.14 /
    // 4 * 0.1 / 1000 = 6.7290, and the jacket 314.3 * 3.14 * 7.85 / 1000 = 7.7472, as for a sheet
    // 1 mm thick.
    QCOMPARE(FormatFloat("0.0000", w.insulation), QStringLiteral("6,7290"));
    QCOMPARE(FormatFloat("0.0000", w.jacket), QStringLiteral("7,7472"));
    QCOMPARE(FormatFloat("0.0000", w.total), QStringLiteral("33,3036"));
    // Kilograms become kilonewtons: 33.3036 * 9.81 / 1000 = 0.326708.
    QCOMPARE(FormatFloat("0.000000", w.force), QStringLiteral("0,326708"));

    // Not insulated: filling and pipe only (water 18.8274 kg/m).
    const PipeWeight bare = pipe_weight(114.3, 3.6, 1.0, 1000, false, 100, 2, 0);
    QCOMPARE(FormatFloat("0.0000", bare.total), QStringLiteral("18,8274"));
    QCOMPARE(FormatFloat("0.000000", bare.force), QStringLiteral("0,184697"));
}

void TestPipeClampBuilder::default_construction()
{
    const PipeClampResult r = build_pipe_clamp(defaults());
    QVERIFY(!r.clamp_missing);
    QCOMPARE(kinds(r), QStringList({"WD", "RR", "SMD", "UG", "UG"}));
    QCOMPARE(r.level, QStringLiteral("2000"));
    // Half the diameter plus the insulation is 57.15 + 100 = 157.15, and a further 250 gives
    // 407.15.
    QCOMPARE(FormatFloat("0.00", r.force_offset), QStringLiteral("407,15"));

    const RowFields& pipe = r.rows[1];
    QCOMPARE(field(pipe, "Bauteil").toString(), QStringLiteral("S 114,3 x 3,60"));
    QCOMPARE(FormatFloat("0.000000", field(pipe, "Kraft1").toDouble()), QStringLiteral("0,326708"));
    QCOMPARE(field(pipe, "W27").toDouble(), 100.0);
    QCOMPARE(field(pipe, "W13").toDouble(), 100.0);

    const RowFields& smd = r.rows[2];
    // From pipe level to ceiling is 2400 - 2000 = 400; less the radius 57.15 that is 342.85, kept
    // without its fraction.
    QCOMPARE(FormatFloat("0.0", field(smd, "XL1").toDouble()), QStringLiteral("342,0"));
    QCOMPARE(field(smd, "Kraft1").toDouble(), 4.3);
    QCOMPARE(field(smd, "W04").toDouble(), 65.0);
    QCOMPARE(field(smd, "Richtung").toDouble(), 10.0);

    const RowFields& left = r.rows[3];
    const RowFields& right = r.rows[4];
    // The joints sit half a clamp length to each side of x: 1000 - 74.5 = 925.5 and 1000 + 74.5 =
    // 1074.5, both cut to whole millimetres.
    QCOMPARE(field(left, "X1").toDouble(), 925.0);
    QCOMPARE(field(right, "X1").toDouble(), 1074.0);
    QCOMPARE(field(left, "Y1").toDouble(), 2005.0);
    // W03 is the height left above Y1: 2400 - 2005 = 395.
    QCOMPARE(field(left, "W03").toDouble(), 395.0);
    // 400 * sqrt(2) = 565.69, cut to 565: the 45° length over the full height from pipe to
    // ceiling, not over the 395 in W03.
    QCOMPARE(field(left, "XL1").toDouble(), 565.0);
    QCOMPARE(field(left, "Richtung").toDouble(), 12.0);
    QCOMPARE(field(right, "Richtung").toDouble(), 13.0);
    QCOMPARE(field(left, "Kraft1").toDouble(), 8.0);
    QCOMPARE(field(left, "W10").toDouble(), 3.5);
    QCOMPARE(field(left, "W08").toDouble(), 1.0);
    QCOMPARE(field(left, "W02").toDouble(), 0.0);
    // The 73 of the joint input divided by 1000.
    QCOMPARE(field(left, "W01").toDouble(), 0.073);
    QCOMPARE(field(left, "W13").toDouble(), 100.0);

    // Twice the same table.
    QCOMPARE(build_pipe_clamp(defaults()).rows, r.rows);
}

void TestPipeClampBuilder::insulation_thickness_modes()
{
    InsulationThickness t = insulation_thickness(114.3, true, "50", 1);
    QCOMPARE(t.t, 50.0);
    // A thickness given in millimetres is stored with a minus sign, while t itself stays positive.
    QCOMPARE(t.stored, -50.0);
    // The item decides, not the text: "200 % EnEV" gives 200 with item 3 but 100 with item -1
    // below.
    t = insulation_thickness(114.3, false, "200 % EnEV", 3);
    QCOMPARE(t.t, 200.0);
    // Half of the full diameter, 114.3 * 0.5 = 57.15; the diameter is not cut to 100 here, whereas
    // 200 % above gives 200 and not 228.6.
    t = insulation_thickness(114.3, false, "50 %", 1);
    QCOMPARE(t.t, 57.15);
    t = insulation_thickness(114.3, false, "200 % EnEV", -1);
    QCOMPARE(t.t, 100.0);
}

void TestPipeClampBuilder::joints_and_forces()
{
    PipeClampInput in = defaults();
    in.left_joint = false;
    in.fx_text = "-1,5";
    in.fy_text = "2";
    in.insulated = false;
    const PipeClampResult r = build_pipe_clamp(in);
    // Without the left joint one UG row is left, the right one with Richtung 13. The two forces
    // add KF and MOK behind the joints; at "0,00" neither row appears in the default construction.
    QCOMPARE(kinds(r), QStringList({"WD", "RR", "SMD", "UG", "KF", "MOK"}));
    QCOMPARE(field(r.rows[3], "Richtung").toDouble(), 13.0);
    // Without insulation the offset still counts the thickness.
    const RowFields& kf = r.rows[4];
    // 2000 - 407.15 = 1592.85, cut to 1592. W01 is measured from that cut value, so it is 408 and
    // not 407.15.
    QCOMPARE(field(kf, "Y1").toDouble(), 1592.0);
    QCOMPARE(field(kf, "W01").toDouble(), 2000.0 - 1592.0);
    const RowFields& mok = r.rows[5];
    QCOMPARE(field(mok, "Richtung").toDouble(), 1.0);
    QCOMPARE(field(mok, "Kraft2").toDouble(), -1.5);
    // The same offset taken sideways: 1000 - 407.15 = 592.85, cut to 592. Kraft2 keeps the sign of
    // the typed -1,5.
    QCOMPARE(field(mok, "X1").toDouble(), 592.0);
    QCOMPARE(field(r.rows[1], "W03").toDouble(), 0.0);

    // An inch-size element keeps its first nine characters; no match is M10.
    QCOMPARE(support_element("SMD G 1/2\"").rod, QStringLiteral("G 1/2\""));
    QCOMPARE(support_element("unbekannt").rod, QStringLiteral("GW M10"));
}

void TestPipeClampBuilder::pipe_without_a_clamp_builds_nothing()
{
    PipeClampInput in = defaults();
    in.clamp_record = "";
    const PipeClampResult r = build_pipe_clamp(in);
    QVERIFY(r.clamp_missing);
    // The result is all or nothing: even the WD and RR rows, which otherwise come first, are left
    // out.
    QVERIFY(r.rows.empty());
}

void TestPipeClampBuilder::clamp_ranges_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("label");
    // The upper end of a range belongs to it: 521 still finds 513 - 521, while 521.01 in the next
    // row finds no range.
    QTest::newRow("521") << 521.0 << "6;631;M16 x 60" << "581"
                         << "Spannbereich \n513 - 521 mm \nVerschraubung \n(M16 x 60)\nLochmittenabstand";
    QTest::newRow("521.01") << 521.01 << "" << "" << "\nLochmittenabstand";
    QTest::newRow("140") << 140.0 << "4;210;M12 x 40" << "181"
                         << "Spannbereich \n133 - 140 mm \nVerschraubung \n(M12 x 40)\nLochmittenabstand";
    // Just past the shared end of two ranges the next larger clamp is taken; exactly 140 still
    // belongs to 133 - 140.
    QTest::newRow("140.5") << 140.5 << "4;218;M12 x 40" << "189"
                           << "Spannbereich \n140 - 148 mm \nVerschraubung \n(M12 x 40)\nLochmittenabstand";
    QTest::newRow("114.3") << 114.3 << "3;171;M10 x 30" << "149"
                           << "Spannbereich \n110 - 116 mm \nVerschraubung \n(M10 x 30)\nLochmittenabstand";
    // A diameter without a clamp still yields a record and the length 53, so only the label tells
    // that none was found.
    QTest::newRow("30") << 30.0 << "0;0;M8 x 20" << "53" << "Keine Schelle gefunden\n\n\nLochmittenabstand";
}

void TestPipeClampBuilder::clamp_ranges()
{
    QFETCH(double, D);
    QFETCH(QString, record);
    QFETCH(QString, length);
    QFETCH(QString, label);
    const ClampChoice c = clamp_for_diameter(D);
    QCOMPARE(c.record, record);
    QCOMPARE(c.length, length);
    QCOMPARE(c.label, label);
}

PONTIX_TEST_MAIN(TestPipeClampBuilder)
#include "tst_pipe_clamp_builder.moc"
