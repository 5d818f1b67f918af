#include "testmain.h"

#include "LoadChecks.h"
#include "SysUtils.h"

class TestLoadChecks : public QObject {
    Q_OBJECT
private slots:
    void init();
    void force_attaches_to_the_last_element_it_lies_on_data();
    void force_attaches_to_the_last_element_it_lies_on();
    void force_outside_its_span();
    void lines_as_the_painting_writes_them_data();
    void lines_as_the_painting_writes_them();
    void member_line_is_no_element();
    void force_on_the_member_end();
    void size_codes_of_vertical_brackets();
    void label_base_data();
    void label_base();
    void capacity_statement_data();
    void capacity_statement();
    void frame_profile_record();
    void rail_materials();
};

void TestLoadChecks::init()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
}

namespace {
// Header, then: two cantilever brackets at y 1000 spanning 300 mm, one
// pointing right (0) at x 0 and one pointing left (1) at x 500, and an
// angle bracket at y 2000 turned upward (1) at x 200.
const QStringList kList = {
    QStringLiteral("LN;x;y;Bauteil;R;LK;H;O;"),
    QStringLiteral("02;0;1000;AK 300;0;AK;300;0;"),
    QStringLiteral("03;500;1000;AK 300;1;AK;300;0;"),
    QStringLiteral("04;200;2000;WK 300/200;1;WK;0;0;"),
};
}  // namespace

void TestLoadChecks::force_attaches_to_the_last_element_it_lies_on_data()
{
    QTest::addColumn<int>("xf");
    QTest::addColumn<int>("yf");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("zn");
    // Between both brackets in their span: the later line wins.
    QTest::newRow("on both brackets") << 250 << 1100 << 2 << 3;
    QTest::newRow("right of the left-pointing bracket") << 600 << 1100 << 2 << 2;
    QTest::newRow("span ends inclusive") << 600 << 1300 << 2 << 2;
    QTest::newRow("above every span") << 250 << 1301 << 2 << 0;
    QTest::newRow("angle bracket, standing") << 300 << 2000 << 2 << 4;
    QTest::newRow("angle bracket, hanging") << 100 << 2000 << 1 << 4;
    QTest::newRow("angle bracket, wrong side") << 100 << 2000 << 2 << 0;
    QTest::newRow("angle bracket needs its own height") << 300 << 2001 << 2 << 0;
}

void TestLoadChecks::force_attaches_to_the_last_element_it_lies_on()
{
    QFETCH(int, xf);
    QFETCH(int, yf);
    QFETCH(int, k);
    QFETCH(int, zn);
    QCOMPARE(attached_element(parse_attachment_lines(kList), xf, yf, k), zn);
}

void TestLoadChecks::force_outside_its_span()
{
    const auto lines = parse_attachment_lines(kList);
    QVERIFY(!outside_attached_span(lines, 2, 1000));
    QVERIFY(!outside_attached_span(lines, 2, 1300));
    QVERIFY(outside_attached_span(lines, 2, 1301));
    QVERIFY(outside_attached_span(lines, 2, 999));
    // An unknown number finds no element to be outside of.
    QVERIFY(!outside_attached_span(lines, 9, 5000));
}

namespace {
// The list as the painting leaves it: the member's line, then one line per
// numbered connector with five-digit numbers, sorted by text.
const QStringList kPainted = {
    QStringLiteral("00001;500;00;41/41/2,0;2000;NC;"),
    QStringLiteral("00002;500;1800;TX80 Verbinder;0;TXWBD;80;0;"),
    QStringLiteral("00003;700;1000;WK 150/150;3;WK;0;0;"),
    QStringLiteral("00004;700;1000;WK 150/150;1;WK;0;0;"),
    QStringLiteral("00100;900;2400;AK 41/300;1;AK;300;250;"),
};
}  // namespace

void TestLoadChecks::lines_as_the_painting_writes_them_data()
{
    QTest::addColumn<int>("xf");
    QTest::addColumn<int>("yf");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("zn");
    // The frame connector reaches 80 mm up, both ends included.
    QTest::newRow("connector, upper end") << 600 << 1880 << 2 << 2;
    QTest::newRow("connector, 1 mm above") << 600 << 1881 << 2 << 0;
    QTest::newRow("connector, left of it") << 499 << 1800 << 1 << 0;
    // Two angle brackets at one point, turned opposite ways: which one a
    // load lies on depends on its side and on the construction kind.
    QTest::newRow("standing, left of both") << 600 << 1000 << 2 << 3;
    QTest::newRow("standing, right of both") << 800 << 1000 << 2 << 4;
    QTest::newRow("hung, left of both") << 600 << 1000 << 1 << 4;
    QTest::newRow("hung, right of both") << 800 << 1000 << 1 << 3;
    QTest::newRow("at both") << 700 << 1000 << 1 << 4;
    // Numbers beyond 99 keep their value.
    QTest::newRow("three-digit number") << 900 << 2700 << 2 << 100;
}

void TestLoadChecks::lines_as_the_painting_writes_them()
{
    QFETCH(int, xf);
    QFETCH(int, yf);
    QFETCH(int, k);
    QFETCH(int, zn);
    QCOMPARE(attached_element(parse_attachment_lines(kPainted), xf, yf, k), zn);
}

void TestLoadChecks::member_line_is_no_element()
{
    // The member's own line (number 1, height "00") neither takes loads nor
    // makes a load on the member lie outside a span.
    const auto lines = parse_attachment_lines(kPainted);
    QCOMPARE(int(lines.size()), 4);
    QCOMPARE(attached_element(lines, 500, 0, 2), 0);
    QCOMPARE(lines_outside_span(lines, 1, 2000), 0);
    QCOMPARE(lines_outside_span(lines, 100, 2701), 1);
    QCOMPARE(lines_outside_span(lines, 100, 2700), 0);
    // Two lines of one number: each one the load lies outside of counts.
    const auto twice = parse_attachment_lines(kPainted + QStringList{"00100;900;3000;AK 41/300;1;AK;300;250;"});
    QCOMPARE(lines_outside_span(twice, 100, 3100), 1);
    QCOMPARE(lines_outside_span(twice, 100, 2000), 2);
}

void TestLoadChecks::force_on_the_member_end()
{
    // Member at x 500 and 41 mm wide, its end at 2400 mm.
    QVERIFY(!force_beside_member(500, 2400, 500, 41, 2400));
    QVERIFY(!force_beside_member(541, 2400, 500, 41, 2400));
    QVERIFY(force_beside_member(542, 2400, 500, 41, 2400));
    QVERIFY(force_beside_member(499, 2400, 500, 41, 2400));
    QVERIFY(force_beside_member(520, 2300, 500, 41, 2400));
}

void TestLoadChecks::size_codes_of_vertical_brackets()
{
    for (int c : {100, 150, 200, 230, 320, 550})
        QCOMPARE(force_size_code(c), 9999);
    QCOMPARE(force_size_code(0), 0);
    QCOMPARE(force_size_code(300), 300);
}

void TestLoadChecks::label_base_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<double>("L1");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    // y = 400, R = 100.
    QTest::newRow("down on the member") << 0 << 0.0 << 0 << 0 << 345;
    QTest::newRow("down below the member") << 0 << 50.0 << 0 << 0 << 405;
    QTest::newRow("down, hung, plain") << 0 << 0.0 << 1 << 0 << 405;
    QTest::newRow("down, hung, bracket") << 0 << 50.0 << 1 << 9999 << 345;
    QTest::newRow("up above the member") << 1 << -10.0 << 0 << 0 << 395;
    QTest::newRow("up on the member") << 1 << 0.0 << 0 << 0 << 455;
    QTest::newRow("up, hung, plain") << 1 << 0.0 << 1 << 0 << 345;
    QTest::newRow("up, hung, bracket") << 1 << 0.0 << 1 << 9999 << 555;
    QTest::newRow("up, standing, bracket") << 1 << -10.0 << 2 << 9999 << 555;
    QTest::newRow("sideways") << 3 << 0.0 << 0 << 0 << 380;
}

void TestLoadChecks::label_base()
{
    QFETCH(int, dir);
    QFETCH(double, L1);
    QFETCH(int, k);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(force_label_base(dir, L1, k, c, 400, 100), expected);
}

void TestLoadChecks::capacity_statement_data()
{
    QTest::addColumn<bool>("fire");
    QTest::addColumn<bool>("more");
    QTest::addColumn<bool>("choice");
    QTest::addColumn<QString>("sql");
    const QString b = "select * from NC_21 where Archiv = '0'";
    QTest::newRow("cold") << false << true << false << b;
    QTest::newRow("fire, more profiles") << true << true << true
                                         << b + " AND (HBemessung = 'HB' OR HBemessung = 'HBN')";
    QTest::newRow("fire, more profiles, no choice")
        << true << true << false << b + " AND (HBemessung = 'HB' OR HBemessung = 'HBN' OR HBemessung = 'HBS')";
    QTest::newRow("fire") << true << false << true << b + " AND (HBemessung = 'HB')";
    QTest::newRow("fire, no choice") << true << false << false
                                     << b + " AND (HBemessung = 'HB' OR HBemessung = 'HBS')";
}

void TestLoadChecks::capacity_statement()
{
    QFETCH(bool, fire);
    QFETCH(bool, more);
    QFETCH(bool, choice);
    QFETCH(QString, sql);
    QCOMPARE(rail_capacity_sql(fire, more, choice), sql);
}

void TestLoadChecks::frame_profile_record()
{
    QCOMPARE(::frame_profile_record(1500.7, 2400, 2.4, 1, "TP80"), QStringLiteral("001500;002400;002400;01;TP80"));
    QCOMPARE(::frame_profile_record(0, 0, 1.25, 0, "TP80"), QStringLiteral("000000;000000;001250;00;TP80"));
}

void TestLoadChecks::rail_materials()
{
    QCOMPARE(rail_material("NC7", 3), QStringLiteral("Aluminium"));
    // The cantilever rail has no aluminium code.
    QCOMPARE(rail_material("NC", 3), QString());
    QCOMPARE(rail_material("NC", 1), QStringLiteral("S235JR, tauchverzinkt"));
    QCOMPARE(rail_material("NC7", 2), QStringLiteral("Edelstahl V4A"));
    QCOMPARE(rail_material("NC7", 9), QString());
}

PONTIX_TEST_MAIN(TestLoadChecks)
#include "tst_loadchecks.moc"
