// Which pipe row the pipe-span list highlights.
#include "testmain.h"

#include "PipeSpan.h"
#include "SysUtils.h"

// Checks when the pipe-span list highlights the current pipe: the row must carry its mark, and x,
// y, symbol, diameter and medium must agree with the key. Each data row copies the one matching
// row and alters at most one cell, so a failure points to a single column.
class TestPipeSpan : public QObject {
    Q_OBJECT
private slots:
    // The decimal comma is what lets cells such as "114,3" and "2400,0" be read as numbers.
    void initTestCase() { FormatSettings().DecimalSeparator = QLatin1Char(','); }
    void marked_span_data();
    void marked_span();
};

void TestPipeSpan::marked_span_data()
{
    QTest::addColumn<QStringList>("row");  // columns 0 .. 9 of the one span row
    QTest::addColumn<bool>("highlighted");
    // The pipe: X1 1500.7, Y1 2400, "R1", outer diameter "114,3", medium "0".
    const QStringList match{"*", "1500", "R1", "114,3", "", "", "", "", "0", "2400"};
    QTest::newRow("every key matches") << match << true;
    QStringList r = match;
    r[0] = "";
    QTest::newRow("span not marked") << r << false;
    r = match;
    r[1] = "1501";
    QTest::newRow("other x") << r << false;
    r = match;
    r[9] = "2400,0";
    QTest::newRow("y compared as a number") << r << true;
    r = match;
    r[3] = "114,30";
    QTest::newRow("diameter written back as text") << r << true;
    r = match;
    r[3] = "114.3 mm";
    QTest::newRow("diameter read tolerantly") << r << true;
    r = match;
    r[2] = "R2";
    QTest::newRow("other symbol") << r << false;
    r = match;
    r[8] = "1";
    QTest::newRow("other medium") << r << false;
}

void TestPipeSpan::marked_span()
{
    QFETCH(QStringList, row);
    QFETCH(bool, highlighted);
    const PipeSpanKey key{1500, 2400, "R1", "114,3", "0"};
    // Row 0 is the list's header; the span is row 1.
    const QStringList header{"", "x", "Kz", "D", "", "", "", "", "M", "y"};
    auto cell = [&](int c, int r) { return (r == 0 ? header : row).value(c); };
    QCOMPARE(pipe_span_marked(key, 2, cell), highlighted);
    // The second argument counts the header too. With 2 the span row is looked at, with 1 only the
    // header remains, so the answer must be false even for the row that matches.
    QVERIFY(!pipe_span_marked(key, 1, cell));
}

PONTIX_TEST_MAIN(TestPipeSpan)
#include "tst_pipespan.moc"
