// The component load list of ceiling and floor constructions and the
// capacity checks of its components.
#include "testmain.h"
#include "AnchorFixture.h"

#include "SysUtils.h"

using namespace anchor_test;

namespace {
ComponentElement bracket(const QString& bauteil, int code, double x, double y, double massKg = 1.0)
{
    ComponentElement e;
    e.LK = QStringLiteral("WK");
    e.Bauteil = bauteil;
    e.X1 = x;
    e.Y1 = y;
    e.W15 = code;
    e.W16 = 0;
    e.W17 = 0;
    e.W19 = massKg;
    return e;
}

ComponentElement load_on_bracket(double y, int code, double lever, double force)
{
    ComponentElement e;
    e.LK = QStringLiteral("KF");
    e.Y1 = y;
    e.W15 = code;
    e.W16 = 0;
    e.W17 = lever;
    e.W19 = force;
    return e;
}

ComponentElement cantilever(const QString& lk, const QString& bauteil, double y, double offset = 0)
{
    ComponentElement e;
    e.LK = lk;
    e.Bauteil = bauteil;
    e.X1 = 800;
    e.Y1 = y;
    e.XL2 = offset;
    e.XL3 = 500;
    return e;
}

ComponentElement load_on_cantilever(const QString& carrier, double y, double lever, double force)
{
    ComponentElement e;
    e.LK = QStringLiteral("KF");
    e.Text02 = carrier;
    e.W15 = 9999;
    e.W16 = 0;
    e.W18 = y;
    e.W20 = -1000;
    e.W17 = lever;
    e.W19 = force;
    return e;
}

AnchorRunResult run(const std::vector<ComponentElement>& elements, int kind = 1)
{
    AnchorRunInput in;
    in.kind = kind;
    in.elements = elements;
    in.catalogue.capacities[QStringLiteral("AK 41-750")] = {0.3, 10};
    return run_anchor_calculation(in);
}

// One cantilever bracket of a type with its catalogue capacities (Mn kNm,
// Fn kN as the shipped catalogue gives them) and one load on its arm.
AnchorRunResult run_bracket(const QString& bracket, double Mn, double Fn, double force, double lever)
{
    AnchorRunInput in;
    in.kind = 1;
    in.elements = {cantilever("AK", bracket, 2000, 100), load_on_cantilever(bracket, 2100, lever, force)};
    in.catalogue.capacities[bracket] = {Mn, Fn};
    return run_anchor_calculation(in);
}
}   // namespace

class TestComponentLoads : public QObject {
    Q_OBJECT
private slots:
    void wall_construction_has_no_list()
    {
        const AnchorRunResult r = run({bracket(size_name(1), 100, 500, 2000)}, 0);
        QVERIFY(r.componentLines.isEmpty());
        QVERIFY(r.rows.empty());
    }

    void angle_bracket_limit()
    {
        const QString wk = size_name(1);
        // 1 kN at a lever of 100 mm: 100 kN*mm / 50 mm = 2.00 kN, the limit itself.
        AnchorRunResult r = run({bracket(wk, 100, 500, 2000), load_on_bracket(2000, 100, 100, 1)});
        QCOMPARE(r.componentLines, QStringList({wk + ";x = 500;y = 2000;;;;Fy <= 2,00 kN;;;;;;"}));
        QCOMPARE(int(r.rows.size()), 1);
        QCOMPARE(cells(r.rows[0]), QStringList({wk, "500", "2000", "1)", "", "2,00", "1,01", " "}));
        QVERIFY(r.noteVisible);
        QVERIFY(r.overloadWarnings.isEmpty());

        r = run({bracket(wk, 100, 500, 2000), load_on_bracket(2000, 100, 101, 1)});
        QCOMPARE(r.componentLines, QStringList({wk + ";x = 500;y = 2000;Fy <= 2,00 kN;überlastet;;;;"}));
        QCOMPARE(r.rows[0].cells[5], QStringLiteral("2,02"));
        QCOMPARE(r.overloadWarnings, QStringList({wk + " überlastet"}));

        // A load exactly 50 mm away does not count; the bracket's own mass does.
        r = run({bracket(wk, 100, 500, 2000, 10), load_on_bracket(2050, 100, 500, 10)});
        QCOMPARE(r.rows[0].cells[6], QStringLiteral("0,10"));
        QCOMPARE(r.rows[0].cells[5], QStringLiteral("0,00"));
    }

    void cantilever_checks()
    {
        // Type with a moment limit of 300 kN*mm and a force limit of 10 kN.
        const QString ak = QStringLiteral("AK 41-750");
        AnchorRunResult r = run({cantilever("AK", ak, 2000, 100), load_on_cantilever(ak, 2100, 100, 3)});
        QCOMPARE(r.componentLines,
                 QStringList({ak + ";x = 800;y = 2100;Mn = 0,30 kNm <= 0,30 kNm;;;Fn = 3,00 kN <= 10,00 kN;;"}));
        // The overview shows the bracket's own y and the tension moment / 100.
        QCOMPARE(cells(r.rows[0]), QStringList({ak, "800", "2000", "1)", "", "3,00", "3,00", " "}));
        QVERIFY(r.overloadWarnings.isEmpty());

        r = run({cantilever("AK", ak, 2000, 100), load_on_cantilever(ak, 2100, 101, 3),
                 load_on_cantilever(ak, 2100, 0, 8)});
        QCOMPARE(r.componentLines, QStringList({ak + ";x = 800;y = 2100;Mn = 0,30 kNm > 0,30 kNm;überlastet;"
                                                     ";Fn = 11,00 kN > 10,00 kN;überlastet;"}));
        // Named by the bracket, not by the prefix that cuts its arm length short.
        QCOMPARE(r.overloadWarnings, QStringList({ak + " überlastet"}));

        // Orientation 2 is not gathered.
        ComponentElement turned = cantilever("AK", ak, 2000);
        turned.Richtung = 2;
        QVERIFY(run({turned}).componentLines.isEmpty());
    }

    /// A bracket's text named the catalogue's capacity beside a verdict
    /// reached with another limit ("Mn = 0,36 kNm > 0,58 kNm / überlastet").
    /// Each type with the catalogue's Mn and Fn: a moment at its limit, just
    /// below and just above it, then a force just below and just above its
    /// limit; the figure named beside the verdict is the limit the verdict
    /// was reached with.
    void every_cantilever_type_names_the_limit_it_checks_data()
    {
        QTest::addColumn<QString>("bracket");
        QTest::addColumn<double>("Mn");          // catalogue, kNm
        QTest::addColumn<double>("Fn");          // catalogue, kN
        QTest::addColumn<double>("momentLimit"); // kN*mm
        QTest::addColumn<double>("forceLimit");  // kN, 0: none
        QTest::addColumn<QString>("warned");     // the name the warning gives
        QTest::addColumn<QString>("mnShown");
        QTest::addColumn<QString>("fnShown");
        QTest::newRow("300") << "AK 41-300" << 0.126 << 6.0 << 126.0 << 6.0 << "AK 41-300" << "0,13 kNm" << "6,00 kN";
        QTest::newRow("300 A4") << "AK 41-300 A4" << 0.126 << 6.0 << 126.0 << 6.0 << "AK 41-300" << "0,13 kNm" << "6,00 kN";
        QTest::newRow("1000") << "AK 41-1000" << 0.592 << 12.0 << 592.0 << 12.0 << "AK 41-1000" << "0,59 kNm" << "12,00 kN";
        QTest::newRow("900 F") << "AK 41-900 F" << 0.5 << 12.0 << 500.0 << 12.0 << "AK 41-900" << "0,50 kNm" << "12,00 kN";
        QTest::newRow("750") << "AK 41-750" << 0.3 << 10.0 << 300.0 << 10.0 << "AK 41-750" << "0,30 kNm" << "10,00 kN";
        QTest::newRow("250") << "AK 41-250" << 0.126 << 6.0 << 126.0 << 6.0 << "AK 41-250" << "0,13 kNm" << "6,00 kN";
        QTest::newRow("600") << "AK 41-600" << 0.09 << 0.97 << 90.0 << 0.0 << "AK 41-600" << "0,09 kNm" << "";
        QTest::newRow("450") << "AK 41-450" << 0.09 << 1.29 << 90.0 << 0.0 << "AK 41-450" << "0,09 kNm" << "";
    }
    void every_cantilever_type_names_the_limit_it_checks()
    {
        QFETCH(QString, bracket);
        QFETCH(double, Mn);
        QFETCH(double, Fn);
        QFETCH(double, momentLimit);
        QFETCH(double, forceLimit);
        QFETCH(QString, warned);
        QFETCH(QString, mnShown);
        QFETCH(QString, fnShown);
        const QString head = bracket + QStringLiteral(";x = 800;y = 2100");
        const QString over = QStringLiteral("überlastet");
        // The force text of a load F within the type's force limit.
        auto forceWithin = [&](double F) {
            return forceLimit > 0 ? ";Fn = " + FormatFloat("0.00 kN", F) + " <= " + fnShown + ";;" : QString();
        };

        // A force of limit / 100 kN at 99, 100 and 101 mm.
        const double F = momentLimit / 100;
        for (double lever : {99.0, 100.0}) {
            const AnchorRunResult r = run_bracket(bracket, Mn, Fn, F, lever);
            QCOMPARE(r.componentLines, QStringList({head + ";Mn = " + FormatFloat("0.00 kNm", F * lever / 1000) + " <= "
                                                    + mnShown + ";;" + forceWithin(F)}));
            QVERIFY(r.overloadWarnings.isEmpty());
        }
        AnchorRunResult r = run_bracket(bracket, Mn, Fn, F, 101);
        QCOMPARE(r.componentLines, QStringList({head + ";Mn = " + FormatFloat("0.00 kNm", F * 101 / 1000) + " > "
                                                + mnShown + ";" + over + ";" + forceWithin(F)}));
        QCOMPARE(r.overloadWarnings, QStringList({warned + " " + over}));

        // Four times the limit: the figures differ at a glance.
        r = run_bracket(bracket, Mn, Fn, F, 400);
        QCOMPARE(r.componentLines.value(0).section(';', 3, 4),
                 "Mn = " + FormatFloat("0.00 kNm", 4 * momentLimit / 1000) + " > " + mnShown + ";" + over);

        // The force on the back plate itself (no lever).
        if (forceLimit > 0) {
            r = run_bracket(bracket, Mn, Fn, forceLimit - 0.01, 0);
            QCOMPARE(r.componentLines, QStringList({head + ";Mn = 0,00 kNm <= " + mnShown + ";;" + forceWithin(forceLimit - 0.01)}));
            QVERIFY(r.overloadWarnings.isEmpty());
            r = run_bracket(bracket, Mn, Fn, forceLimit + 0.01, 0);
            QCOMPARE(r.componentLines, QStringList({head + ";Mn = 0,00 kNm <= " + mnShown + ";;;Fn = "
                                                    + FormatFloat("0.00 kN", forceLimit + 0.01) + " > " + fnShown + ";"
                                                    + over + ";"}));
            QCOMPARE(r.overloadWarnings, QStringList({warned + " " + over}));
        } else {
            // No force limit: a heavy load near the plate gives no force text.
            r = run_bracket(bracket, Mn, Fn, 50, 0);
            QCOMPARE(r.componentLines, QStringList({head + ";Mn = 0,00 kNm <= " + mnShown + ";;"}));
            QVERIFY(r.overloadWarnings.isEmpty());
        }
    }

    void frame_parts()
    {
        const AnchorDesignations& d = AnchorDesignations::standard();
        // Frame cantilever: fixed limits, lever reduced by 1.6, its additions.
        AnchorRunResult r = run({cantilever("AK", d.shortFrameCantilever, 2000),
                                 load_on_cantilever(d.frameCantileverPrefix + "-400", 2000, 160, 5)});
        QCOMPARE(r.componentLines, QStringList({d.shortFrameCantilever
                                                + ";x = 800;y = 2000;Mn = 0,50 kNm <= 0,80 kNm;;;Fn = 5,03 kN <= 30,00 kN;;"}));
        QCOMPARE(r.rows[0].cells[5], QStringLiteral("5,05"));   // 500 / 100 + 0.045
        QVERIFY(r.overloadWarnings.isEmpty());

        // Overloaded, it is warned like every other component.
        r = run({cantilever("AK", d.shortFrameCantilever, 2000),
                 load_on_cantilever(d.frameCantileverPrefix + "-400", 2000, 0, 31)});
        QVERIFY(r.componentLines[0].endsWith(";Fn = 31,03 kN > 30,00 kN;überlastet;"));
        QCOMPARE(r.overloadWarnings, QStringList({d.shortFrameCantilever + " überlastet"}));

        // A frame connector carries its own weight; connectors of other
        // series are not gathered.
        r = run({cantilever("TXWBD", d.frameConnector, 2000, 50), cantilever("TXWBD", "XY T 80", 2000)});
        QCOMPARE(int(r.rows.size()), 1);
        QCOMPARE(r.rows[0].cells[6], FormatFloat("0.00", 500 * 0.001 * 0.62784));
        QCOMPARE(r.componentLines, QStringList({d.frameConnector + ";x = 800;y = 2050"}));
    }

    void no_component_limit()
    {
        std::vector<ComponentElement> many;
        for (int i = 0; i < 101; ++i)
            many.push_back(bracket(size_name(2), 150, 100 + i, 2000 + 1000 * i));
        const AnchorRunResult r = run(many);
        QCOMPARE(r.componentLines.size(), 101);
        QCOMPARE(int(r.rows.size()), 101);
        QVERIFY(r.componentLines[100].startsWith(size_name(2) + ";x = 200;y = 102000"));
    }
};

PONTIX_TEST_MAIN(TestComponentLoads)
#include "tst_component_loads.moc"
