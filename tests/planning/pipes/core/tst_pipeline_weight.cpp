#include "testmain.h"

#include "PipeLineWeight.h"
#include "SysUtils.h"

class TestPipeLineWeight : public QObject {
    Q_OBJECT
private slots:
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void worked_pipe_with_water_and_insulation()
    {
        PipeLineInput in;
        in.D = 60.3, in.s = 2.9, in.wallDensity = 7.85, in.mediumDensity = 1;
        in.insulated = false;
        in.thickness = 100, in.thicknessIndex = 2;
        PipeLineWeight w = pipe_line_weight(in);
        QCOMPARE(FormatFloat(QStringLiteral("0.00 kg/m"), w.mass), QStringLiteral("6,43 kg/m"));
        QVERIFY(qAbs(w.mass - 6.4347) < 1e-4);
        // Rubber foam, "100 % EnEV", steel jacket.
        in.insulated = true, in.materialIndex = 2, in.jacketIndex = 0;
        w = pipe_line_weight(in);
        QCOMPARE(FormatFloat(QStringLiteral("0.0"), w.t), QStringLiteral("60,3"));
        QCOMPARE(FormatFloat(QStringLiteral("0.00 kg/m"), w.mass), QStringLiteral("13,18 kg/m"));
        QVERIFY(qAbs(w.mass - 13.1772) < 1e-4);
        // Gas adds nothing for the content.
        in.insulated = false, in.mediumDensity = 0;
        QVERIFY(qAbs(pipe_line_weight(in).mass - 4.1030) < 1e-4);
    }

    void thickness_caps_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<int>("unit");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("t");
        QTest::newRow("114.3 at 100 %") << 114.3 << 0 << 100.0 << 2 << 100.0;
        QTest::newRow("114.3 at 200 %") << 114.3 << 0 << 200.0 << 3 << 200.0;
        QTest::newRow("508 at 25 %") << 508.0 << 0 << 25.0 << 0 << 100.0;
        QTest::newRow("60.3 at 50 %") << 60.3 << 0 << 50.0 << 1 << 30.15;
        QTest::newRow("150 mm typed") << 60.3 << 1 << 150.0 << -1 << 150.0;
    }
    void thickness_caps()
    {
        QFETCH(double, D);
        QFETCH(int, unit);
        QFETCH(double, value);
        QFETCH(int, index);
        QFETCH(double, t);
        PipeLineInput in;
        in.D = D, in.s = 3, in.unit = unit, in.thickness = value, in.thicknessIndex = index;
        QCOMPARE(pipe_line_weight(in).t, t);
    }

    void densities_of_the_lists()
    {
        QCOMPARE(insulation_material_density(1), 0.165);
        QCOMPARE(insulation_material_density(-1), 0.0);
        QCOMPARE(jacket_density(1), 2.7);
        QCOMPARE(jacket_density(3), 0.0);
        QCOMPARE(jacket_density(7), 7.85);
    }
};

PONTIX_TEST_MAIN(TestPipeLineWeight)
#include "tst_pipeline_weight.moc"
