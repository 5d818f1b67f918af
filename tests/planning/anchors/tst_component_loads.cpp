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
    in.catalogue.capacities[QStringLiteral("AK 41-750")] = {1.108, 3};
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
                 QStringList({ak + ";x = 800;y = 2100;Mn = 0,30 kNm <= 1,11 kNm;;;Fn = 3,00 kN <= 3,00 kN;;"}));
        // The overview shows the bracket's own y and the tension moment / 100.
        QCOMPARE(cells(r.rows[0]), QStringList({ak, "800", "2000", "1)", "", "3,00", "3,00", " "}));
        QVERIFY(r.overloadWarnings.isEmpty());

        r = run({cantilever("AK", ak, 2000, 100), load_on_cantilever(ak, 2100, 101, 3),
                 load_on_cantilever(ak, 2100, 0, 8)});
        QCOMPARE(r.componentLines, QStringList({ak + ";x = 800;y = 2100;Mn = 0,30 kNm > 1,11 kNm;überlastet;"
                                                     ";Fn = 11,00 kN > 3,00 kN;überlastet;"}));
        // Named by the bracket, not by the prefix that cuts its arm length short.
        QCOMPARE(r.overloadWarnings, QStringList({ak + " überlastet"}));

        // Orientation 2 is not gathered.
        ComponentElement turned = cantilever("AK", ak, 2000);
        turned.Richtung = 2;
        QVERIFY(run({turned}).componentLines.isEmpty());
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
