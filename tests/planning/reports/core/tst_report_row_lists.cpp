/*
 * Checks the builders that turn report rows into lists of semicolon-separated lines, for point
 * loads, distributed loads, supports, fixing loads, warnings, buckling, anchors and notes. Small
 * helpers fill an input, pass rl_text as the text source and return the finished list, so a test
 * compares plain strings in which "<147>" stands for text 147. Builders that read a grid get it
 * through RlGrid, as a row count and a cell function. Numbers are formatted with the global
 * FormatSettings, which init sets back to German before a test because some tests switch to
 * English.
 */
#include "testmain.h"

#include "ReportRowLists.h"
#include "SysUtils.h"

#include <map>

namespace {

// Texts by number show their number and mode, so a test sees which text
// and which language a field took.
QString rl_text(int n, int mode)
{
    return mode == 10 ? QStringLiteral("<%1>").arg(n) : QStringLiteral("<%1:ui>").arg(n);
}

// A line ends with a semicolon, so the part after the last one is no field: "a;b;" splits into
// three parts and has the fields 0 and 1. A field beyond the end comes back empty, like a field
// that is there but blank.
QString rl_field(const QString& line, int n)
{
    const QStringList parts = line.split(QLatin1Char(';'));
    return n < parts.size() - 1 ? parts[n] : QString();
}

// Counts the closing semicolons, so "a;b;" has two fields. A semicolon inside a text would raise
// the count.
int rl_field_count(const QString& line)
{
    return int(line.count(QLatin1Char(';')));
}

// Changes global state that stays changed until the next call; both separators are set together so
// they cannot coincide.
void rl_german()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

void rl_english()
{
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
}

// Sets the kind alone; the tests add just the fields their case needs.
LoadListRow rl_load(const char* lk)
{
    LoadListRow r;
    r.LK = QString::fromLatin1(lk);
    return r;
}

// k is the orientation: the tests use 0 for walls, 1 for ceilings and 2 as a third one. The list
// starts empty on each call, so its size is the number of lines including spacers.
QStringList rl_point_loads(const std::vector<LoadListRow>& rows, int k = 0, int ductDistance = 0)
{
    PointLoadListInput in;
    in.k = k;
    in.ductDistance = ductDistance;
    in.text = rl_text;
    QStringList out;
    build_point_load_list(rows, in, out);
    return out;
}

// The weight is passed as text in the current number format and converted by the builder, hence
// the decimal comma in the default.
QStringList rl_distributed(const std::vector<LoadListRow>& rows, const QString& weight = QStringLiteral("0,5"),
                        int k = 0)
{
    DistributedLoadListInput in;
    in.k = k;
    in.railWeightText = weight;
    in.text = rl_text;
    QStringList out;
    build_distributed_load_list(rows, in, out);
    return out;
}

// Texts go through UTF-8, unlike the kind, because designations may hold characters beyond
// Latin-1.
SupportListRow rl_support(const char* lk, const char* bauteil = "", const char* text = "")
{
    SupportListRow r;
    r.LK = QString::fromLatin1(lk);
    r.Bauteil = QString::fromUtf8(bauteil);
    r.Text = QString::fromUtf8(text);
    return r;
}

QStringList rl_supports(const std::vector<SupportListRow>& rows, int k = 0, bool fireOn = false)
{
    SupportListInput in;
    in.k = k;
    in.fireCaseOn = fireOn;
    in.text = rl_text;
    QStringList out;
    build_support_list(rows, in, out);
    return out;
}

// A grid given by rows of cells.
struct RlGrid {
    std::vector<QStringList> rows;
    int count() const { return int(rows.size()); }
    // The reader keeps a pointer to the grid, so the grid must outlive it, and later changes to
    // rows show through it. The row count handed over beside it is a plain copy and has to be set
    // again when rows are added or removed. Arguments are column first, then row; a cell beyond
    // the end of a short row reads as empty.
    RowListCell reader() const
    {
        return [this](int c, int r) {
            return r < count() && c < rows[r].size() ? rows[r][c] : QString();
        };
    }
};

}  // namespace

class TestReportRowLists : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and data row, so a failed test cannot leave English
    // separators to the next.
    void init() { rl_german(); }
    void cleanupTestCase() { rl_german(); }

    void point_load_fields_data();
    void point_load_fields();
    void point_load_moment_follows_the_decimal_separator();
    void point_load_kinds_by_orientation();
    void point_load_spacer_only_after_rows();
    void point_load_text_with_semicolon_keeps_its_fields();
    void point_load_pipe_and_duct();
    void distributed_loads_and_self_weights();
    void distributed_loads_only_for_walls();
    void self_weight_of_length_zero();
    void self_weight_stops_on_a_bad_weight();
    void support_square_bracket_second_point();
    void support_doubled_parts();
    void support_ceiling_swaps_components();
    void support_designations_data();
    void support_designations();
    void clamp_labels_in_the_print_language();
    void fixing_loads_from_the_grid();
    void warnings_lines();
    void buckling_anchor_and_note_lists();
};

// The fields are label, x, y, axis, force, moment and description. Forces keep three decimals
// without a thousands separator. Moments are divided by 1000, so 1500 becomes 1,500. MOK takes its
// force from Kraft2, and its moment and the "F x L" label appear only with a lever XL1; with XL1 =
// 0 it reads like a plain force with "-" as moment.
void TestReportRowLists::point_load_fields_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<double>("richtung");
    QTest::addColumn<double>("xl1");
    QTest::addColumn<QString>("expected");
    // x 1000, y 250, Kraft1 1500, Kraft2 2.5, Text01 "A"
    QTest::newRow("KF up") << "KF" << 0.0 << 0.0 << "<147>  A;1000;250;y;1500,000;-;;";
    QTest::newRow("KF sideways") << "KF" << 2.0 << 0.0 << "<147>  A;1000;250;x;1500,000;-;;";
    // A direction outside the known ones leaves the axis blank but still lists the load.
    QTest::newRow("KF other direction") << "KF" << 5.0 << 0.0 << "<147>  A;1000;250;;1500,000;-;;";
    QTest::newRow("MO in kNm") << "MO" << 0.0 << 0.0 << "<182>;1000;250;-;-;1,500;;";
    QTest::newRow("MOK lever in kNm") << "MOK" << 0.0 << 200.0 << "<182> F x L;1000;250;x;2,500;1,500;;";
    QTest::newRow("MOK without lever") << "MOK" << 0.0 << 0.0 << "<147> A;1000;250;x;2,500;-;;";
}

void TestReportRowLists::point_load_fields()
{
    QFETCH(QString, lk);
    QFETCH(double, richtung);
    QFETCH(double, xl1);
    QFETCH(QString, expected);
    LoadListRow r = rl_load("");
    r.LK = lk;
    r.X1 = 1000, r.Y1 = 250, r.Kraft1 = 1500, r.Kraft2 = 2.5, r.Richtung = richtung, r.XL1 = xl1;
    r.Text01 = QStringLiteral("A");
    const QStringList out = rl_point_loads({r});
    // One line for the load and one spacer row.
    QCOMPARE(out.size(), 2);
    QCOMPARE(out[0], expected);
    QCOMPARE(out[1], row_list_spacer());
}

// Uses the same row twice, so the separator must be read at the time of building and not stored
// earlier.
void TestReportRowLists::point_load_moment_follows_the_decimal_separator()
{
    LoadListRow r = rl_load("MO");
    r.Kraft1 = 1500;
    QCOMPARE(rl_field(rl_point_loads({r})[0], 5), QStringLiteral("1,500"));
    rl_english();
    QCOMPARE(rl_field(rl_point_loads({r})[0], 5), QStringLiteral("1.500"));
}

// Six kinds go in, and the ceiling list has four lines and a spacer: QK and MS give none. The mass
// of 10 kg in W19 becomes 10 × 9.81 / 1000 = 0.0981 kN, printed as 0,098.
void TestReportRowLists::point_load_kinds_by_orientation()
{
    std::vector<LoadListRow> rows;
    for (const char* lk : {"WK", "AK", "NC", "NC7", "QK", "MS"}) {
        LoadListRow r = rl_load(lk);
        r.Bauteil = QStringLiteral("B");
        r.W19 = 10;  // kg
        r.Richtung = 1;
        rows.push_back(r);
    }
    // Walls show no brackets or rails as point loads.
    QVERIFY(rl_point_loads(rows, 0).isEmpty());
    const QStringList ceiling = rl_point_loads(rows, 1);
    QCOMPARE(ceiling.size(), 5);
    QCOMPARE(ceiling[0], QStringLiteral("<290> B;0;0;y;0,098;-;<151>;"));
    QCOMPARE(ceiling[1], QStringLiteral("<19> B;0;0;y;0,098;-;<151>;"));
    QCOMPARE(ceiling[2], QStringLiteral("<185> B;0;0;y;0,098;-;;"));
    QCOMPARE(ceiling[3], QStringLiteral("<185> B;0;0;y;0,098;-;;"));
    // The side of a wall bracket turns with the orientation, a cantilever's does not.
    QCOMPARE(rl_field(rl_point_loads(rows, 2)[0], 6), QStringLiteral("<152>"));
    QCOMPARE(rl_field(rl_point_loads(rows, 2)[1], 6), QStringLiteral("<151>"));

    // Bracket labels by catalogue code.
    const std::map<QString, QString> labels = {{QStringLiteral("TKO 100-300"), QStringLiteral("<702:ui>")},
                                               {QStringLiteral("AK T 80-400"), QStringLiteral("AK T 80")},
                                               {QStringLiteral("TKO T 80-300"), QStringLiteral("TKO T 80")},
                                               {QStringLiteral("AK 41-300"), QStringLiteral("<19>")}};
    for (const auto& [bauteil, label] : labels) {
        LoadListRow r = rl_load("AK");
        r.Bauteil = bauteil;
        QCOMPARE(rl_field(rl_point_loads({r}, 1)[0], 0), label + QLatin1Char(' ') + bauteil);
    }
}

// An empty input has to give an empty list, since a lone spacer would leave a blank row in the
// report.
void TestReportRowLists::point_load_spacer_only_after_rows()
{
    QVERIFY(rl_point_loads({}).isEmpty());
    QVERIFY(rl_distributed({}).isEmpty());
    QVERIFY(rl_supports({}).isEmpty());
    const QStringList one = rl_point_loads({rl_load("MO")});
    QCOMPARE(one.size(), 2);
    QCOMPARE(one.last(), QStringLiteral(";;;;;;;;;;"));
}

// The separator inside a user's text is replaced by a comma. Left alone it would make eight fields
// and move the force from field 4 to field 5.
void TestReportRowLists::point_load_text_with_semicolon_keeps_its_fields()
{
    LoadListRow r = rl_load("KF");
    r.Text01 = QStringLiteral("Last;Nord");
    r.Kraft1 = 1;
    const QString line = rl_point_loads({r})[0];
    QCOMPARE(rl_field_count(line), 7);
    QCOMPARE(rl_field(line, 0), QStringLiteral("<147>  Last,Nord"));
    QCOMPARE(rl_field(line, 4), QStringLiteral("1,000"));
}

void TestReportRowLists::point_load_pipe_and_duct()
{
    // The description in field 6 is put together from many small values: W04 = 2500 mm becomes
    // 2,50 m, and W08 = 1 becomes 1,0 g/cm^3. The force is Kraft1 rounded to three decimals.
    LoadListRow pipe = rl_load("RR");
    pipe.Bauteil = QStringLiteral("DN 50");
    pipe.Text02 = QStringLiteral("VdS");
    pipe.W10 = 1;
    pipe.Text01 = QStringLiteral("-Heizung");
    pipe.Kraft1 = 0.156289;
    pipe.W04 = 2500;
    pipe.W12 = 0;
    pipe.W01 = 0;
    pipe.W08 = 1;
    pipe.W03 = 1, pipe.W13 = 100, pipe.W14 = 2, pipe.W06 = 0;
    QString line = rl_point_loads({pipe})[0];
    QCOMPARE(rl_field(line, 0), QStringLiteral("<214> VdS DN 50 <238>-Heizung"));
    QCOMPARE(rl_field(line, 4), QStringLiteral("0,156"));
    QCOMPARE(rl_field(line, 6), QStringLiteral("<224> = 2,50 m  DIN 2440 (EN 10255) <287> 1,0 g/cm^3 / <126> 100 % <130> <166> "));
    // Now the insulation is given in millimetres: the sign of -40 is dropped in print, and with
    // W06 = 3 the text at the end is left out.
    pipe.W13 = -40, pipe.W14 = 0, pipe.W06 = 3;
    QVERIFY(rl_field(rl_point_loads({pipe})[0], 6).endsWith(QStringLiteral("<126> 40 mm <175> /  ")));
    // Without insulation the description ends with "ohne".
    pipe.W03 = 0;
    QVERIFY(rl_field(rl_point_loads({pipe})[0], 6).endsWith(QStringLiteral("/ <126> <190>")));

    LoadListRow duct = rl_load("LKA");
    duct.Kurzzeichen = QStringLiteral("K1");
    duct.Text01 = QStringLiteral("Abluft");
    duct.W08 = 1500;  // span, mm
    duct.W01 = 200;   // weight per metre, N/m... as kg/m
    // Width, height and sheet thickness print as BxHxS; the 50 of W04 is the insulation, W05
    // appears as Ay and the duct distance as Tx. Kraft1 is not the printed force here: it shows up
    // as Sk, while the force comes from weight and span.
    duct.XL1 = 600, duct.XL2 = 400, duct.W03 = 1, duct.W04 = 50, duct.W05 = 30, duct.W11 = 20;
    duct.W06 = 1, duct.W07 = 0.75, duct.W02 = 1, duct.Kraft1 = 0.5;
    duct.Y1 = 2000, duct.Richtung = 1;
    line = rl_point_loads({duct}, 0, 120)[0];
    QCOMPARE(rl_field(line, 0), QStringLiteral("<163> K1 KSW = 1,50 m Abluft"));
    QCOMPARE(rl_field(line, 2), QStringLiteral("2570"));  // 2000 + 120 + 400 + 50
    QCOMPARE(rl_field(line, 4), QStringLiteral("2,943"));  // 200 × 1.5 × 9.81 / 1000
    QCOMPARE(rl_field(line, 6),
             QStringLiteral("BxHxS=600x400x1  <126>=50(<539>=0,75) <178> / Ay=30/ Tx=120/ Sk=0,50 kN/m^2"));
    // With Richtung 0 the load sits on the other side: 2000 less the 30 of W05 is 1970. No duct
    // distance is passed in this call.
    duct.Richtung = 0;
    QCOMPARE(rl_field(rl_point_loads({duct})[0], 2), QStringLiteral("1970"));
}

// The fields are label, start, end, load per metre and total. Lengths are in millimetres except
// for rails, whose XL1 is in metres. For a load the total is derived, 0,75 × 1,2 m = 0,900; for a
// self-weight it is the other way round, the given 0,5 divided by the length.
void TestReportRowLists::distributed_loads_and_self_weights()
{
    LoadListRow q = rl_load("QK");
    q.Text01 = QStringLiteral("Kabel");
    q.X1 = 100, q.XL1 = 1200, q.Kraft1 = 0.75;
    LoadListRow rail = rl_load("MS");
    rail.X1 = 0, rail.XL1 = 2;  // m
    LoadListRow bracket = rl_load("AK");
    bracket.X1 = 500, bracket.XL1 = 400;  // mm
    bracket.Bauteil = QStringLiteral("TKO T 80-300");
    LoadListRow rod = rl_load("GW");
    rod.Richtung = 1, rod.XL1 = 250;
    // A threaded rod without direction and length gives no line: five rows go in, four come out.
    LoadListRow skippedRod = rl_load("GW");
    const QStringList out = rl_distributed({q, rail, bracket, rod, skippedRod}, QStringLiteral("0,5"));
    QCOMPARE(out.size(), 6);
    QCOMPARE(out[0], QStringLiteral("<246> Kabel;100;1300;0,750;0,900;"));
    // The rail's own weight is one phrase; the report sets no kind beside it.
    QCOMPARE(out[1], QStringLiteral("<1318>;0;2000;0,250;0,500;;"));
    // 0,5 over 400 mm is 1,250 per metre, and the end is 500 + 400 = 900.
    QCOMPARE(out[2], QStringLiteral("<702:ui>;500;900;1,250;0,500;<72>;"));
    QCOMPARE(out[3], QStringLiteral(";0;250;2,000;0,500;<72>;"));
    // This list closes with two spacer rows, where the point load list has one.
    QCOMPARE(out[4], row_list_spacer());
    QCOMPARE(out[5], row_list_spacer());

    // With anchorCeiling set, the rail weight of 0,5 is ignored. As long as ceilingWeightText is
    // not given, the total is 0,000.
    DistributedLoadListInput in;
    in.k = 0;
    in.railWeightText = QStringLiteral("0,5");
    in.anchorCeiling = true;
    in.text = rl_text;
    QStringList ceiling;
    build_distributed_load_list({rail}, in, ceiling);
    QCOMPARE(rl_field(ceiling[0], 4), QStringLiteral("0,000"));
    // The ceiling engine's weight is per metre: a rail of 2 m carries it
    // over its whole length.
    in.ceilingWeightText = QStringLiteral("1,2");
    ceiling.clear();
    build_distributed_load_list({rail}, in, ceiling);
    QCOMPARE(rl_field(ceiling[0], 3), QStringLiteral("1,200"));
    // 1,2 per metre over 2 m is 2,400, so here the total is multiplied up and not divided down.
    QCOMPARE(rl_field(ceiling[0], 4), QStringLiteral("2,400"));
}

// For a wall there are one line and two spacers; for the other two orientations not even the
// spacers.
void TestReportRowLists::distributed_loads_only_for_walls()
{
    LoadListRow q = rl_load("QK");
    q.XL1 = 1000, q.Kraft1 = 1;
    QCOMPARE(rl_distributed({q}, QStringLiteral("0"), 0).size(), 3);
    QVERIFY(rl_distributed({q}, QStringLiteral("0"), 1).isEmpty());
    QVERIFY(rl_distributed({q}, QStringLiteral("0"), 2).isEmpty());
}

// With no length there is nothing to divide by, so the load per metre prints "-" while the total
// stays. Start and end are both 300. The Kurzzeichen does not appear in the line; its place shows
// as the double blank.
void TestReportRowLists::self_weight_of_length_zero()
{
    LoadListRow s = rl_load("SOT");
    s.Kurzzeichen = QStringLiteral("Sonderträger 1");
    s.Bauteil = QStringLiteral("HEA 100");
    s.X1 = 300;
    const QString line = rl_distributed({s}, QStringLiteral("0,8"))[0];
    QCOMPARE(line, QStringLiteral("<235>  HEA 100;300;300;-;0,800;<72>;"));
}

// The weight text is converted when the first self-weight row needs it. The load before it is
// therefore already in the list, and the same load after it is not reached.
void TestReportRowLists::self_weight_stops_on_a_bad_weight()
{
    LoadListRow q = rl_load("QK");
    q.XL1 = 1000, q.Kraft1 = 1;
    LoadListRow rail = rl_load("NC");
    rail.XL1 = 1;
    DistributedLoadListInput in;
    in.railWeightText = QStringLiteral("abc");
    in.text = rl_text;
    QStringList out;
    QVERIFY_THROWS_EXCEPTION(EConvertError, build_distributed_load_list({q, rail, q}, in, out));
    // What was built stays, without spacer rows.
    QCOMPARE(out.size(), 1);
    QVERIFY(out[0].startsWith(QStringLiteral("<246>")));
}

// A square bracket gives two lines, one per fixing point. The first takes its x from X1 (1000),
// not from X (990), and the second is 100 away from it: 1000 - 100 = 900. The second has no dy,
// shows 0,00 for Fx, and takes its force from C3 and its moment from MO2 / 1000, so 300 becomes
// 0,30.
void TestReportRowLists::support_square_bracket_second_point()
{
    SupportListRow wk = rl_support("WK", "WK 150/150");
    wk.X1 = 1000, wk.X = 990, wk.Y = 400, wk.Richtung = 1;
    wk.Fx = 1, wk.X3 = 2, wk.MO1 = 0.1, wk.C3 = 1.25, wk.MO2 = 300, wk.DB1 = 0.04;
    QStringList out = rl_supports({wk});
    QCOMPARE(out.size(), 4);
    QCOMPARE(out[0], QStringLiteral("<290> WK 150/150;1000;400;0,04;1,00;2,00;0,10;"));
    QCOMPARE(out[1], QStringLiteral("<290> WK 150/150;900;400;;0,00;1,25;0,30;"));
    QCOMPARE(out[2], row_list_spacer());
    // Richtung 0 and 2 put the second point on the other side; a 100 mm bracket 50 mm off.
    wk.Richtung = 2;
    // The offset changes sign with the direction: 1000 + 100, then 1000 + 50 for the smaller
    // bracket.
    QCOMPARE(rl_field(rl_supports({wk})[1], 1), QStringLiteral("1100"));
    wk.Bauteil = QStringLiteral("WK 100/100");
    QCOMPARE(rl_field(rl_supports({wk})[1], 1), QStringLiteral("1050"));
    // In the fire case it has no second line; another bracket never has one.
    QCOMPARE(rl_supports({wk}, 0, true).size(), 3);
    wk.Bauteil = QStringLiteral("WK 300/200");
    QCOMPARE(rl_supports({wk}).size(), 3);
}

void TestReportRowLists::support_doubled_parts()
{
    SupportListRow fds = rl_support("FDS", "FDS 41", "S1");
    // The second part is packed into one string and read by position: index 0 is the designation,
    // 4 the angle and 14 the coordinate, here 45 and 750. The letters only fill the places
    // between.
    fds.Bauteil2 = QStringLiteral("FDS 62;a;b;c;45;f;g;h;i;j;k;l;m;n;750;");
    fds.X = 800, fds.Y = 0, fds.Fx = 3, fds.X3 = 5, fds.MO1 = 0, fds.DB1 = 0.2, fds.Winkel = 30;
    QStringList out = rl_supports({fds});
    QCOMPARE(out.size(), 4);
    // Two parts share the load, so 3 and 5 print as 1,50 and 2,50 on both lines; dy is not
    // divided.
    QCOMPARE(out[0], QStringLiteral("<367:ui> FDS 41 S1 30°;800;0;0,20;1,50;2,50;0,00;"));
    QCOMPARE(out[1], QStringLiteral("<367:ui>FDS 62 S1 45°;800;750;0,20;1,50;2,50;0,00;"));

    SupportListRow mws = rl_support("MWS", "MW 1", "M");
    // This kind has a shorter layout with the coordinate at index 2. Only the second force is
    // halved, 5 to 2,50, while Fx stays 3,00 on both lines.
    mws.Bauteil2 = QStringLiteral("MW 2;x;620;");
    mws.X = 100, mws.Fx = 3, mws.X3 = 5;
    out = rl_supports({mws});
    QCOMPARE(out.size(), 4);
    QCOMPARE(out[0], QStringLiteral("<63> MW 1 M;100;0;0,00;3,00;2,50;0,00;"));
    QCOMPARE(out[1], QStringLiteral("<63:ui> MW 2 M;100;620;0,00;3,00;2,50;0,00;"));

    // A single part keeps its forces whole.
    mws.Bauteil2.clear();
    out = rl_supports({mws});
    QCOMPARE(out.size(), 3);
    QCOMPARE(rl_field(out[0], 5), QStringLiteral("5,00"));
}

// On a ceiling the two force fields change places, 7,00 before 1,00, and dy is left blank; on a
// wall the same row prints dy and keeps the order.
void TestReportRowLists::support_ceiling_swaps_components()
{
    SupportListRow ll = rl_support("LL", "", "L1");
    ll.X = 10, ll.Y = 20, ll.Fx = 1, ll.X3 = 7, ll.DB1 = 0.5;
    QCOMPARE(rl_supports({ll}, 1)[0], QStringLiteral("<162> L1;10;20;;7,00;1,00;0,00;"));
    QCOMPARE(rl_supports({ll}, 0)[0], QStringLiteral("<162> L1;10;20;0,50;1,00;7,00;0,00;"));
    // A cantilever bracket's dy is a zero in the row's own notation: with a
    // decimal point beside the point of Fx, not a fixed comma.
    rl_english();
    // DB1 is not set here, yet the field holds a formatted zero and not a blank.
    SupportListRow ak = rl_support("AK", "AK 41-300", "");
    ak.Fx = 1.5;
    QCOMPARE(rl_field(rl_supports({ak})[0], 3), QStringLiteral("0.00"));
    QCOMPARE(rl_field(rl_supports({ak})[0], 4), QStringLiteral("1.50"));
    QCOMPARE(rl_field(rl_supports({ll})[0], 3), QStringLiteral("0.50"));
}

// The user's text "T" shows where a kind prints it: in brackets for WK, not at all for FF, WBD and
// TXWBD, and at or near the end for the others. An angle of 0 is left out, while 15 prints as
// "15°".
void TestReportRowLists::support_designations_data()
{
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<QString>("mxx");
    QTest::addColumn<double>("winkel");
    QTest::addColumn<QString>("designation");
    QTest::newRow("wall bracket") << "WK" << "WK 200/300" << "" << 0.0 << "<290> WK 200/300 (T)";
    QTest::newRow("support element") << "SMD" << "SMD 1" << "" << 0.0 << "<248> SMD 1 T";
    QTest::newRow("fixed bearing") << "FL" << "" << "" << 0.0 << "<88> T";
    QTest::newRow("clamping") << "FF" << "" << "" << 0.0 << "<87>";
    QTest::newRow("beam bracket") << "AK" << "TKO 100" << "" << 0.0 << "<702:ui> TKO 100 T";
    QTest::newRow("frame cantilever") << "AK" << "AK T 80-400" << "" << 0.0 << "AK T 80 AK T 80-400 T";
    QTest::newRow("frame beam bracket") << "AK" << "TKO T 80-300" << "" << 0.0 << "TKO T 80 TKO T 80-300 T";
    QTest::newRow("cantilever") << "AK" << "AK 41-300" << "" << 0.0 << "<19> AK 41-300 T";
    QTest::newRow("support bracket") << "SK" << "SK 1" << "" << 0.0 << "<249> SK 1 T";
    QTest::newRow("strut") << "ST" << "ST 1" << "" << 0.0 << "<250> ST 1 T";
    QTest::newRow("wall plate") << "WBD" << "WBD 41" << "" << 0.0 << "<288> WBD 41";
    QTest::newRow("frame connector") << "TXWBD" << "STA T 80" << "" << 0.0 << "STA T 80";
    QTest::newRow("threaded rod") << "GW" << "M10" << "" << 0.0 << "<109> M10 T";
    QTest::newRow("universal joint") << "UG" << "UG M10" << "M12" << 15.0 << "<267> UG M10 T 15° M12";
    // An MXX of "=" means the joint's own thread: the part of the designation after the dash, so
    // "UG-M10x" gives "M10x".
    QTest::newRow("universal joint own thread") << "UG" << "UG-M10x" << "=" << 0.0 << "<267> UG-M10x T M10x";
    // An empty expectation means that the whole list stays empty, spacers included.
    QTest::newRow("rail section gives no line") << "MS" << "" << "" << 0.0 << "";
}

void TestReportRowLists::support_designations()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(QString, mxx);
    QFETCH(double, winkel);
    QFETCH(QString, designation);
    SupportListRow r = rl_support("");
    r.LK = lk;
    r.Bauteil = bauteil;
    r.Text = QStringLiteral("T");
    r.MXX = mxx;
    r.Winkel = winkel;
    const QStringList out = rl_supports({r});
    // Leaves early, because reading out[0] from an empty list would abort the run.
    if (designation.isEmpty()) {
        QVERIFY(out.isEmpty());
        return;
    }
    QCOMPARE(rl_field(out[0], 0), designation);
}

// The pipe clamp construction stores its support element's and its joints'
// labels in German; the report shows them in the print language, the
// catalogue's designations and the user's own texts as they are.
void TestReportRowLists::clamp_labels_in_the_print_language()
{
    SupportListRow smd = rl_support("SMD", "SMD M16", "Rohrschelle");
    SupportListRow joint = rl_support("UG", "UG M10", "UG-Rohrschelle");
    joint.Winkel = 45, joint.MXX = QStringLiteral("M12");
    // The label is translated only as a whole text; with a " 2" behind it, it counts as the user's
    // own wording and stays.
    SupportListRow own = rl_support("SMD", "SMD M16", "Rohrschelle 2");
    const QStringList out = rl_supports({smd, joint, own});
    QCOMPARE(rl_field(out[0], 0), QStringLiteral("<248> SMD M16 <222>"));
    QCOMPARE(rl_field(out[1], 0), QStringLiteral("<267> UG M10 UG-<222> 45° M12"));
    QCOMPARE(rl_field(out[2], 0), QStringLiteral("<248> SMD M16 Rohrschelle 2"));
}

// Two heading rows are skipped, and columns 6 and 7, filled with "x" here, are left out.
// "Festlager 3" loses its number and becomes text 88, "Loslager" becomes text 162, and other names
// pass unchanged. The numbers are copied as text, so "1" is not reformatted to "1,00".
void TestReportRowLists::fixing_loads_from_the_grid()
{
    RlGrid g;
    g.rows = {{"head"}, {"head"},
              {"Festlager 3", "100", "0", "5,00", "1,20", "0,10", "x", "x", "4,00", "0,30"},
              {"Loslager", "900", "0", "5,00", "1,10", "0,00", "x", "x", "4,00", "0,00"},
              {"WK 100/100", "500", "0", "1", "2", "3", "x", "x", "4", "5"}};
    QStringList out;
    build_fixing_load_list(g.count(), g.reader(), rl_text, out);
    QCOMPARE(out.size(), 5);
    QCOMPARE(out[0], QStringLiteral("<88>;100;0;5,00;1,20;0,10;4,00;0,30;;;"));
    QCOMPARE(out[1], QStringLiteral("<162>;900;0;5,00;1,10;0,00;4,00;0,00;;;"));
    QCOMPARE(out[2], QStringLiteral("WK 100/100;500;0;1;2;3;4;5;;;"));
    QCOMPARE(out[3], row_list_spacer());
    // Only the headings remain, so there is no line and no spacer.
    g.rows.resize(2);
    out.clear();
    build_fixing_load_list(g.count(), g.reader(), rl_text, out);
    QVERIFY(out.isEmpty());
}

void TestReportRowLists::warnings_lines()
{
    // One heading row; column 2 is the start, 4 the end, 6 the limit and 8 the percentage. Of the
    // four sections only the one with 50 is listed: 0 and 100 give no line, and "xx" is passed
    // over without an exception.
    RlGrid sections;
    sections.rows = {{"head"},
                     {"", "", "0", "", "1000", "", "L/200", "", "50,00000"},
                     {"", "", "1000", "", "2000", "", "L/300", "", "0,00000"},
                     {"", "", "2000", "", "3000", "", "L/300", "", "100,00000"},
                     {"", "", "3000", "", "4000", "", "", "", "xx"}};
    WarningListInput in;
    in.utilisationText = QStringLiteral("80");
    in.text = rl_text;
    QStringList out;
    build_warning_list(in, out);
    // Even with nothing to report the list holds two empty strings, unlike the load lists, which
    // stay empty.
    QCOMPARE(out, QStringList({QString(), QString()}));

    in.warnings = QStringList({QStringLiteral("W1"), QStringLiteral("W2")});
    in.deflectionRows = sections.count();
    in.deflectionCell = sections.reader();
    out.clear();
    build_warning_list(in, out);
    // The warnings stand between empty strings, then follow the deflection lines and a closing
    // empty string.
    QCOMPARE(out, QStringList({QString(), QStringLiteral("W1"), QStringLiteral("W2"), QString(),
                               QStringLiteral("L/200 <440> <674> [<715> 0 - 1000]"), QString()}));

    // The fire-resistance sentence: above 100 %, fire on, a duration class.
    WarningListInput fire;
    fire.text = rl_text;
    fire.fireCaseOn = true;
    fire.fireDurationText = QStringLiteral("90");
    fire.fireClassCaption = QStringLiteral("FWD_90");
    const QString sentence = QStringLiteral("<61> 90 <173>");
    // Each case changes one condition of the second one, which is the only case to print the
    // sentence. Exactly 100 is not above the limit, and a caption naming a temperature is no
    // duration class.
    struct Case { const char* u; bool on; const char* caption; bool expected; };
    for (const Case& c : {Case{"100", true, "FWD_90", false}, Case{"100,5", true, "FWD_90", true},
                          Case{"100,5", true, "500 °C", false}, Case{"100,5", false, "FWD_90", false}}) {
        fire.utilisationText = QString::fromLatin1(c.u);
        fire.fireCaseOn = c.on;
        fire.fireClassCaption = QString::fromUtf8(c.caption);
        out.clear();
        build_warning_list(fire, out);
        QCOMPARE(out.contains(sentence), c.expected);
    }
    // Unlike a bad percentage in the deflection grid, an utilisation that is no number is an error
    // for the caller.
    fire.utilisationText = QStringLiteral("n/a");
    QVERIFY_THROWS_EXCEPTION(EConvertError, build_warning_list(fire, out));
}

void TestReportRowLists::buckling_anchor_and_note_lists()
{
    RlGrid buckling;
    buckling.rows = {{"head"}};
    QStringList out;
    // A grid with just its heading row gives no spacers either. The list is still empty afterwards
    // and can be reused without clearing.
    build_buckling_list(buckling.count(), buckling.reader(), out);
    QVERIFY(out.isEmpty());
    buckling.rows.push_back({"ST 1", "100", "200", "1500", "3,20", "1,10"});
    build_buckling_list(buckling.count(), buckling.reader(), out);
    QCOMPARE(out, QStringList({QStringLiteral("ST 1;100;200;1500;3,20;1,10;;;;;"), row_list_spacer(),
                               row_list_spacer()}));

    // Columns 3 and 4 are joined into one field with a blank. Words are replaced by texts, "oben"
    // by 189, "unten" by 268, "1 Anker" by 3 and "2 Anker" by 4, while the footnote marks "1)" and
    // "2)" pass unchanged.
    RlGrid anchors;
    anchors.rows = {{"h"}, {"h"},
                    {"WBD 1", "0", "300", "oben", "2 Anker", "1,0", "0,5", "1,118"},
                    {"WBD 2", "0", "900", "1)", "2)", "1,0", "0,5", "1,118"},
                    {"WBD 3", "0", "1500", "unten", "1 Anker", "1,0", "0,5", "1,118"}};
    AnchorListInput a;
    a.gridRows = anchors.count();
    a.cell = anchors.reader();
    a.text = rl_text;
    out.clear();
    build_anchor_list(a, out);
    // Three anchors and two spacers.
    QCOMPARE(out.size(), 5);
    QCOMPARE(out[0], QStringLiteral("WBD 1;0;300;<189> <4>;1,0;0,5;1,118;;;;"));
    QCOMPARE(out[1], QStringLiteral("WBD 2;0;900;1) 2);1,0;0,5;1,118;;;;"));
    QCOMPARE(out[2], QStringLiteral("WBD 3;0;1500;<268> <3>;1,0;0,5;1,118;;;;"));
    a.skipAll = true;
    out.clear();
    build_anchor_list(a, out);
    QVERIFY(out.isEmpty());

    // A cantilever bracket with two anchor rows (sample KH03) names itself
    // on its first row only: both rows carry loads and both are listed. The
    // blank row the anchor run leaves at the grid's end lists nothing, nor
    // does a grid of blank rows.
    RlGrid bracket;
    // The second anchor row has no name and no position word, so its line starts with an empty
    // field and its joined field with a blank. A check on the name alone would lose it. The last
    // row holds just blanks and is shorter than the others; the reader fills up the cells beyond
    // its end.
    bracket.rows = {{"h"}, {"h"}, {"AK 41-450", "0", "2060", "", "1 Anker", "1,51", "0,23", "1,53"},
                    {"", "0", "1979", "", "1 Anker", "-1,51", "0,23", "0,23"}, {" ", "", " "}};
    AnchorListInput two;
    two.gridRows = bracket.count();
    two.cell = bracket.reader();
    two.text = rl_text;
    out.clear();
    build_anchor_list(two, out);
    QCOMPARE(out, QStringList({QStringLiteral("AK 41-450;0;2060; <3>;1,51;0,23;1,53;;;;"),
                               QStringLiteral(";0;1979; <3>;-1,51;0,23;0,23;;;;"), row_list_spacer(),
                               row_list_spacer()}));
    // Two headings and two rows without cells: gridRows is 4, but no line is built and so no
    // spacer is added.
    bracket.rows = {{"h"}, {"h"}, {}, {}};
    two.gridRows = bracket.count();
    out.clear();
    build_anchor_list(two, out);
    QVERIFY(out.isEmpty());

    // Notes: both footnotes when any anchor carries "2)"; only the first with "1)".
    NoteListInput n;
    n.gridRows = anchors.count();
    n.cell = anchors.reader();
    n.text = rl_text;
    out.clear();
    build_note_list(n, out);
    QCOMPARE(out, QStringList({QStringLiteral("1) <227>     2) <762>"), QStringLiteral("\n")}));
    // Index 3 is the second anchor, after two heading rows. It keeps "1)" in column 3 and loses
    // "2)", so the second footnote goes.
    anchors.rows[3][4] = QStringLiteral("2 Anker");
    out.clear();
    build_note_list(n, out);
    QCOMPARE(out[0], QStringLiteral("1) <227>"));
    anchors.rows[3][3] = QStringLiteral("oben");
    anchors.rows[2][4] = QStringLiteral("2)");  // "2)" alone gives both parts
    out.clear();
    build_note_list(n, out);
    QCOMPARE(out[0], QStringLiteral("1) <227>     2) <762>"));
    // In the fire case the footnotes are dropped though the grid still holds "2)"; the list keeps
    // its two entries, the first now empty.
    n.fireCaseLoaded = true;
    out.clear();
    build_note_list(n, out);
    QCOMPARE(out, QStringList({QString(), QStringLiteral("\n")}));
}

// The test class is declared in this source file, so its moc output is included below.
PONTIX_TEST_MAIN(TestReportRowLists)
#include "tst_report_row_lists.moc"
