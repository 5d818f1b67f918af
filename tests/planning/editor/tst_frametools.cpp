/*
 * Checks two decisions about a frame: which tools are offered, and whether the capacity symbol is
 * shown. frame_tools packs the returned tool states into a string, so a whole row of states is
 * compared at once. capacity_symbol unpacks short "key:designation" strings into the pairs that
 * capacity_symbol_shown takes; their order matters to the result.
 */
#include "testmain.h"

#include "FrameTools.h"

class TestFrameTools : public QObject {
    Q_OBJECT
private slots:
    void frame_tools_data();
    void frame_tools();
    void capacity_symbol_data();
    void capacity_symbol();
};

void TestFrameTools::frame_tools_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<bool>("wall");
    QTest::addColumn<bool>("floor");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("tools");
    QTest::addColumn<int>("further");  // 0 none, 1 wall holder + rail, 2 vertical supports
    QTest::newRow("wall, no parts") << 0 << 0.0 << true << false << 0 << "11100110" << 0;
    // Placing parts turns the second and third states from 1 to 0 and leaves the others as they
    // were.
    QTest::newRow("wall, parts") << 0 << 0.0 << true << false << 2 << "10000110" << 1;
    QTest::newRow("no wall") << 0 << 0.0 << false << false << 2 << "10000000" << 0;
    QTest::newRow("ceiling, no parts") << 1 << 200.0 << false << false << 0 << "10100110" << 0;
    // Compared with the row without parts, all states change except the first and the seventh.
    QTest::newRow("ceiling, parts") << 1 << 200.0 << false << false << 1 << "11011011" << 2;
    QTest::newRow("floor, parts") << 2 << 0.0 << false << true << 1 << "11011011" << 2;
    QTest::newRow("no ceiling thickness") << 1 << 0.0 << false << false << 3 << "00000000" << 0;
    // A ceiling thickness does not stand in for the missing floor: kind 2 still gets zeros
    // throughout.
    QTest::newRow("floor kind without floor") << 2 << 300.0 << false << false << 0 << "00000000" << 0;
    // A dash stands for a negative state, which is distinct from 0; an unknown kind gets it in all
    // places.
    QTest::newRow("other kind") << 7 << 300.0 << true << true << 0 << "--------" << 0;
}

void TestFrameTools::frame_tools()
{
    QFETCH(int, k);
    QFETCH(double, ceiling);
    QFETCH(bool, wall);
    QFETCH(bool, floor);
    QFETCH(int, parts);
    QFETCH(QString, tools);
    QFETCH(int, further);
    const FrameToolState s = frame_tool_state(k, ceiling, wall, floor, parts);
    QString got;
    // One character per state keeps string positions equal to tool positions; '0' + t gives a
    // digit only for 0 to 9.
    for (int t : s.tools)
        got += t < 0 ? QChar('-') : QChar('0' + t);
    QCOMPARE(got, tools);
    // Both flags are compared in each row, so further 0 demands that neither is set, and 1 or 2
    // that the other one stays clear.
    QCOMPARE(s.disable_wall_holder_and_rail, further == 1);
    QCOMPARE(s.disable_vertical_supports, further == 2);
}

void TestFrameTools::capacity_symbol_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<bool>("shown");
    QTest::newRow("rail after frame beam") << QStringList{"STF:TP T 80", "NC7:41/41"} << false << true;
    QTest::newRow("frame beam after rail") << QStringList{"NC7:41/41", "STF:TP T 80"} << false << false;
    // The designations the beam placements write: the frame profiles and the firm's beams.
    QTest::newRow("frame 100/160 beam after rail") << QStringList{"NC7:41/41", "STF:TP T 100/160"} << false << false;
    QTest::newRow("firm beam 100 after rail") << QStringList{"NC7:41/41", "STF:STF 100"} << false << false;
    QTest::newRow("firm beam 120 after rail") << QStringList{"NC7:41/41", "STF:STF 120"} << false << false;
    QTest::newRow("rail after firm beam") << QStringList{"STF:STF 120", "NC7:41/41"} << false << true;
    // Same key as the beams above, but the symbol stays: the designation counts as well as the
    // key.
    QTest::newRow("other console beam keeps it") << QStringList{"NC7:41/41", "STF:KB 100"} << false << true;
    QTest::newRow("steel profile after rail") << QStringList{"NC7:41/41", "1025:I 100"} << false << false;
    QTest::newRow("fire case") << QStringList{"NC7:41/41"} << true << false;
    QTest::newRow("no rail") << QStringList{"NC:41/21", "KF:Kraft"} << false << false;
}

void TestFrameTools::capacity_symbol()
{
    QFETCH(QStringList, rows);
    QFETCH(bool, fire);
    QFETCH(bool, shown);
    std::vector<std::pair<QString, QString>> r;
    // The split is at the first colon only; a later colon would stay in the designation.
    for (const QString& row : rows)
        r.emplace_back(row.section(':', 0, 0), row.section(':', 1));
    QCOMPARE(capacity_symbol_shown(r, fire), shown);
}

PONTIX_TEST_MAIN(TestFrameTools)
#include "tst_frametools.moc"
