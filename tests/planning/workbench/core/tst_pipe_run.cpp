/*
 * Checks the rows for a straight pipe run and its bearings, and the weight, insulation and series
 * values that go into them. Tests of build_pipe_run start from one default input and set the write
 * mode, which decides whether the pipe, the bearings or both come out. When both are written, the
 * bearing rows come before the pipe row. Field values are read by name and rows by position. The
 * separators set in initTestCase apply to the whole run, since the inputs and the expected texts
 * use decimal commas.
 */
#include "testmain.h"

#include "PipeRun.h"
#include "SysUtils.h"

namespace {

PipeRunInput pipe_run_defaults()
{
    PipeRunInput in;
    in.series = 0;
    // After the label come the outer diameter and the wall thickness. The last value is the listed
    // weight of 9.83 kg/m, which the W19 check uses.
    in.pipe = {QStringLiteral("114,3 x 3,6"), 114.3, 3.6, 289.0, 50.6, 9.83};
    in.length = 5000;
    in.name = QStringLiteral("R1");
    in.filling = 0;
    in.density_text = QStringLiteral("1,0");
    in.insulation_item = 2;
    in.jacket_item = 0;
    in.thickness_text = QStringLiteral("100");
    in.thickness_unit_item = 0;
    in.level_text = QStringLiteral("2000");
    in.restraint_text = QStringLiteral("Feste Einspannung");
    in.clamping_text = QStringLiteral("Einspannung");
    in.fixed_text = QStringLiteral("Festlager");
    in.sliding_text = QStringLiteral("Loslager");
    in.run_text = QStringLiteral("Rohrleitung auf Statiklager");
    return in;
}

QVariant pipe_run_field(const RowFields& row, const char* name)
{
    for (const auto& [f, v] : row)
        if (f == QLatin1String(name))
            return v;
    return {};
}

}  // namespace

class TestPipeRun : public QObject {
    Q_OBJECT
private slots:
    // QTest runs this slot first. Without the comma the weights compared as text, such as
    // "18,8274", would not match.
    void initTestCase()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    // 114.3 x 3.6 filled with water, not insulated: di = 107.1 mm.
    void water_filled_pipe_weight()
    {
        PipeRunInput in = pipe_run_defaults();
        in.mode = PipeRunWrite::pipe;
        const PipeRunResult r = build_pipe_run(in);
        // Water 107.1² * 3.14 / 4 / 1000 = 9.0043 plus the steel wall 9.8231 gives 18.8274 kg.
        // This is per metre: the run length of 5000 does not enter.
        QCOMPARE(FormatFloat("0.0000", r.weight), QStringLiteral("18,8274"));
        // 18.8274 * 9.81 / 1000 = 0.184697, in kN for each metre.
        QCOMPARE(FormatFloat("0.000000", r.force), QStringLiteral("0,184697"));
        QCOMPARE(int(r.rows.size()), 1);
        const RowFields& pipe = r.rows[0];
        QCOMPARE(pipe_run_field(pipe, "LK").toString(), QStringLiteral("RLT"));
        QCOMPARE(pipe_run_field(pipe, "Bauteil").toString(), QStringLiteral("114,3 x 3,6"));
        QCOMPARE(pipe_run_field(pipe, "Text01").toString(), QStringLiteral("R1"));
        QCOMPARE(pipe_run_field(pipe, "Kraft1").toDouble(), r.force);
        // The length goes into the row in metres: 5000 mm is 5.
        QCOMPARE(pipe_run_field(pipe, "XL1").toDouble(), 5.0);
        // The steel weight of the whole run comes from the listed 9.83 kg/m, not from the computed
        // wall weight: 5 m give 49.15 kg.
        QCOMPARE(pipe_run_field(pipe, "W19").toDouble(), 5000 * 9.83 / 1000);
        QCOMPARE(pipe_run_field(pipe, "W21").toDouble(), 210000.0);
        QCOMPARE(pipe_run_field(pipe, "Y1").toString(), QStringLiteral("2000"));
        QCOMPARE(pipe_run_field(pipe, "W03").toDouble(), 0.0);
        // The thickness is stored whether or not the pipe is insulated.
        QCOMPARE(pipe_run_field(pipe, "W05").toDouble(), 100.0);
    }

    void insulated_pipe_adds_insulation_and_jacket()
    {
        PipeRunInput in = pipe_run_defaults();
        in.mode = PipeRunWrite::pipe;
        in.insulated = true;
        in.thickness_text = QStringLiteral("50");
        const double t = 100.0 * 50 / 100;   // D capped at 100 mm first
        const double Da = 114.3 + 2 * t;
        // With t = 50 the outer diameter is 214.3. Insulation adds 2.5795 and the 1 mm steel
        // jacket 5.2823 to the 18.8274 of the filled pipe, about 26.689 in all. Pi must be 3.14
        // here as well, or the sum drifts out of tolerance.
        const double expected = 18.82738 + (Da * Da - 114.3 * 114.3) * 0.1 * 3.14 / 4 / 1000 + Da * 7.85 * 3.14 / 1000;
        const PipeRunResult r = build_pipe_run(in);
        // The base weight in expected is rounded to five decimals, so an exact comparison would
        // fail.
        QVERIFY2(qAbs(r.weight - expected) < 1e-4, qPrintable(QString::number(r.weight)));
        QCOMPARE(pipe_run_field(r.rows[0], "W03").toDouble(), 1.0);
    }

    void insulation_thickness_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<bool>("inMm");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("t");
        // Percentages apply to the diameter, but to no more than 100 mm: 219.1 at 100 % gives 100,
        // while 60.3 at 50 % gives 30.15. A millimetre value bypasses both the diameter and the
        // cap.
        QTest::newRow("100 % caps D at 100") << 219.1 << false << "100" << 100.0;
        QTest::newRow("50 % of a small pipe") << 60.3 << false << "50" << 30.15;
        QTest::newRow("millimetres as typed") << 219.1 << true << "30" << 30.0;
        QTest::newRow("no number gives 0") << 114.3 << false << "dick" << 0.0;
    }

    void insulation_thickness()
    {
        QFETCH(double, D);
        QFETCH(bool, inMm);
        QFETCH(QString, value);
        QFETCH(double, t);
        QCOMPARE(pipe_run_insulation(D, inMm, value), t);
    }

    void sliding_bearings_only()
    {
        PipeRunInput in = pipe_run_defaults();
        in.mode = PipeRunWrite::bearings;
        in.sliding_bearings = true;
        in.sliding_x_text = QStringLiteral("400");
        in.sliding_count_text = QStringLiteral("3");
        in.sliding_dx_text = QStringLiteral("500");
        const PipeRunResult r = build_pipe_run(in);
        QCOMPARE(int(r.rows.size()), 3);
        // Each bearing lies one spacing after the last: 400, 400 + 500 and 400 + 2 * 500.
        const double xs[] = {400, 900, 1400};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pipe_run_field(r.rows[size_t(i)], "LK").toString(), QStringLiteral("LL"));
            QCOMPARE(pipe_run_field(r.rows[size_t(i)], "X1").toDouble(), xs[i]);
            // The labels count from 1 while the rows count from 0.
            QCOMPARE(pipe_run_field(r.rows[size_t(i)], "Text01").toString(), QStringLiteral("LL_%1").arg(i + 1));
            // Unlike the pipe row, a bearing row carries the thickness only when the pipe is
            // insulated; the insulated run in the next test has 100 here.
            QCOMPARE(pipe_run_field(r.rows[size_t(i)], "W05").toDouble(), 0.0);   // not insulated
        }
        // A spacing below 10 mm is raised to 10; empty fields count as 0.
        in.sliding_dx_text = QStringLiteral("5");
        // The second bearing shows the raised spacing: 400 + 10 = 410 instead of 405.
        QCOMPARE(pipe_run_field(build_pipe_run(in).rows[1], "X1").toDouble(), 410.0);
        in.sliding_count_text.clear();
        // A count of 0 leaves nothing to write in bearings mode, since the pipe row is not part of
        // it.
        QVERIFY(build_pipe_run(in).rows.empty());
    }

    void restraints_and_fixed_bearing_in_order()
    {
        PipeRunInput in = pipe_run_defaults();
        in.mode = PipeRunWrite::all;
        in.restraint_start = in.restraint_end = in.fixed_bearing = true;
        in.fixed_x_text = QStringLiteral("250,7");
        in.insulated = true;
        in.construction = 1;
        const PipeRunResult r = build_pipe_run(in);
        QCOMPARE(int(r.rows.size()), 4);
        QCOMPARE(pipe_run_field(r.rows[0], "LK").toString(), QStringLiteral("FF"));
        // The two restraints sit at the ends of the run, at 0 and at its length 5000, and the one
        // at the end is marked by Richtung 1.
        QCOMPARE(pipe_run_field(r.rows[0], "X1").toDouble(), 0.0);
        QCOMPARE(pipe_run_field(r.rows[1], "X1").toDouble(), 5000.0);
        QCOMPARE(pipe_run_field(r.rows[1], "Richtung").toDouble(), 1.0);
        QCOMPARE(pipe_run_field(r.rows[1], "Y1").toDouble(), 2000.0);
        QCOMPARE(pipe_run_field(r.rows[2], "LK").toString(), QStringLiteral("FL"));
        // The typed position 250,7 is cut to whole millimetres, not rounded to 251.
        QCOMPARE(pipe_run_field(r.rows[2], "X1").toDouble(), 250.0);
        QCOMPARE(pipe_run_field(r.rows[2], "Text01").toString(), QStringLiteral("FL_1"));
        QCOMPARE(pipe_run_field(r.rows[2], "W05").toDouble(), 100.0);
        QCOMPARE(pipe_run_field(r.rows[2], "Y1").toString(), QStringLiteral("2000"));
        // Ceiling and floor kinds lay the pipe at 0, the bearings at the level.
        QCOMPARE(pipe_run_field(r.rows[3], "Y1").toString(), QStringLiteral("0"));
    }

    void series_values()
    {
        // Series 4 and 5 have their own modulus and name suffix; the steel series checked here use
        // 210000, and series 0 has no suffix.
        QCOMPARE(pipe_series_modulus(4), 100000.0);
        QCOMPARE(pipe_series_suffix(4), QStringLiteral(" Cu"));
        QCOMPARE(pipe_series_modulus(5), 170000.0);
        QCOMPARE(pipe_series_suffix(5), QStringLiteral(" V4A"));
        QCOMPARE(pipe_series_modulus(2), 210000.0);
        QCOMPARE(pipe_series_suffix(0), QString());
        QCOMPARE(pipe_series_table(2), QStringLiteral("R031_10"));
        QCOMPARE(pipe_series_table(0), QStringLiteral("R032_10"));
        // A series number without a table gives an empty name, not a fallback table.
        QCOMPARE(pipe_series_table(6), QString());
        PipeRunInput in = pipe_run_defaults();
        in.mode = PipeRunWrite::pipe;
        in.series = 4;
        // The wall stays steel in the weight of every series.
        QCOMPARE(FormatFloat("0.0000", build_pipe_run(in).weight), QStringLiteral("18,8274"));
        // The series does reach the row through its modulus, even though the weight above stays
        // the same.
        QCOMPARE(pipe_run_field(build_pipe_run(in).rows[0], "W21").toDouble(), 100000.0);
    }

    void rows_replaced_by_mode()
    {
        const char* kinds[] = {"RLT", "LL", "FL", "FF", "RR", "MS"};
        // The three arrays run parallel to kinds. A mode replaces just the kinds it writes itself,
        // so RLT belongs to the pipe, LL, FL and FF to the bearings, and RR and MS rows survive
        // each mode.
        const bool all[] = {true, true, true, true, false, false};
        const bool pipe[] = {true, false, false, false, false, false};
        const bool bearings[] = {false, true, true, true, false, false};
        for (int i = 0; i < 6; ++i) {
            const QString lk = QLatin1String(kinds[i]);
            QCOMPARE(pipe_run_replaces(PipeRunWrite::all, lk), all[i]);
            QCOMPARE(pipe_run_replaces(PipeRunWrite::pipe, lk), pipe[i]);
            QCOMPARE(pipe_run_replaces(PipeRunWrite::bearings, lk), bearings[i]);
        }
    }
};

PONTIX_TEST_MAIN(TestPipeRun)
#include "tst_pipe_run.moc"
