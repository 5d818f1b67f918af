/*
 * Checks what decide_point_load makes of a typed point load: its direction and sign, the carrier
 * or rail that takes it up, the position it is moved to and the messages that refuse or question
 * it. A test fills a PointLoadInput through floor_force or wall_force, changes the fields its case
 * is about, adds construction rows through row and compares the returned PointLoadDecision. The
 * decision lists its messages, and store then tells whether the load is kept when the user's
 * answer is yes (true) or no (false). Helpers for portal ends, size codes, orientation display and
 * clamping are called directly, without such an input.
 */
#include "testmain.h"

#include "PointLoad.h"

using Msg = PointLoadMessage;
// Lets a PortalKind travel inside a QVariant, which is how addColumn and QFETCH pass the values of
// the portal columns.
Q_DECLARE_METATYPE(PortalKind)

namespace {

// A floor construction: section from 1000 to 3000 mm (middle 2000), rail
// length 500 mm, nothing drawn yet.
PointLoadInput floor_force(double x, double y, double force = 1.0)
{
    // The section ends at 1000 + 2000 = 3000 and its middle is 1000 + 2000 / 2 = 2000. The
    // bracket, cantilever and rail tests place their loads on, beside or beyond these values, so a
    // change here shifts their expected results.
    PointLoadInput in;
    in.q = 2;
    in.xTyped = x;
    in.yTyped = y;
    in.force = force;
    in.lagex0 = 1000;
    in.spanLength = 2000;
    in.railLength = 500;
    in.ceilingY = 3000;
    return in;
}

// A wall construction with rails up to 4000 mm.
PointLoadInput wall_force(double x, double force)
{
    // An x up to and including 4000 is accepted. The height is fixed at 2000, so a test about
    // heights sets yTyped afterwards.
    PointLoadInput in;
    in.q = 0;
    in.xTyped = x;
    in.yTyped = 2000;
    in.force = force;
    in.railsRightEnd = 4000;
    in.spanLength = 1000;
    return in;
}

PointLoadRow row(const QString& lk, double y, double richtung = 0, const QString& bauteil = QString(), double xl2 = 0)
{
    // For an angle bracket Richtung holds the orientation that has to fit the side of the load;
    // for a cantilever XL2 is a length added to the height. Further fields, such as W01, are set
    // on the finished row.
    PointLoadRow r;
    r.LK = lk;
    r.Y = y;
    r.Richtung = richtung;
    r.Bauteil = bauteil;
    r.XL2 = xl2;
    return r;
}

}

// Qt Test runs a slot with a matching _data slot once per table row and the others once. The slots
// build their own inputs, so tests don't depend on each other, but inside a slot later steps go on
// with the input as the earlier ones left it.
class TestPointLoad : public QObject {
    Q_OBJECT
private slots:
    void direction_and_sign_data();
    void direction_and_sign();
    void angle_bracket_search_data();
    void angle_bracket_search();
    void cantilever_needs_a_side_of_the_middle();
    void support_element_turns_the_force_horizontal();
    void force_is_moved_onto_the_rail();
    void portal_range_and_shift();
    void wall_range_and_height_snap();
    void capacity_data();
    void capacity();
    void yes_does_not_revive_an_earlier_refusal();
    void portal_beams_data();
    void portal_beams();
    void size_codes_data();
    void size_codes();
    void orientation_display_data();
    void orientation_display();
    void auto_correction();
};

// The direction codes are 0 down, 1 up, 2 left and 3 right, and a positive typed force is stored
// negative for 1 and 3. A typed minus sign does not reverse the arrow: -5 downwards is stored as
// 5. With K 1 and lage 1, a typed -5 gives code 0 and 5, not code 3.
void TestPointLoad::direction_and_sign_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("K");
    QTest::addColumn<int>("lage");
    QTest::addColumn<double>("force");
    QTest::addColumn<PortalKind>("portal");
    QTest::addColumn<int>("direction");
    QTest::addColumn<double>("stored");

    QTest::newRow("wall, down") << 0 << 0 << 0 << 5.0 << PortalKind::None << 0 << 5.0;
    QTest::newRow("wall, up is negative") << 0 << 0 << 1 << 5.0 << PortalKind::None << 1 << -5.0;
    QTest::newRow("wall, pasted -5 down") << 0 << 0 << 0 << -5.0 << PortalKind::None << 0 << 5.0;
    QTest::newRow("ceiling, horizontal left") << 1 << 1 << 0 << 5.0 << PortalKind::None << 2 << 5.0;
    QTest::newRow("ceiling, horizontal right") << 1 << 1 << 1 << 5.0 << PortalKind::None << 3 << -5.0;
    QTest::newRow("ceiling, negative keeps code 0") << 1 << 1 << 1 << -5.0 << PortalKind::None << 0 << 5.0;
    QTest::newRow("portal under ceiling, up") << 0 << 0 << 1 << 5.0 << PortalKind::UnderCeiling << 1 << -5.0;
    QTest::newRow("portal under ceiling, down") << 0 << 0 << 0 << 5.0 << PortalKind::UnderCeiling << 0 << 5.0;
}

void TestPointLoad::direction_and_sign()
{
    QFETCH(int, q);
    QFETCH(int, K);
    QFETCH(int, lage);
    QFETCH(double, force);
    QFETCH(PortalKind, portal);
    PointLoadInput in = floor_force(1500, 500, force);
    in.q = q;
    in.K = K;
    in.lage = lage;
    in.portal = portal;
    const PointLoadDecision d = decide_point_load(in);
    QTEST(d.direction, "direction");
    QTEST(d.force, "stored");
    // The typed value is kept beside the stored one with its own sign: for a pasted -5 the
    // decision holds -5 here and 5 in force.
    QCOMPARE(d.forceTyped, force);
}

// The load sits at height 500, so a bracket at 600 is exactly 100 mm away and still counts, while
// 601 does not. The orientation must also fit the side of the middle at 2000. On the floor, w 0
// serves loads strictly to the right and w 2 serves one on the left; under the ceiling w 3 serves
// the right, and w 1 still serves a load exactly at the middle.
void TestPointLoad::angle_bracket_search_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("bracketY");
    QTest::addColumn<int>("w");
    QTest::addColumn<bool>("found");

    QTest::newRow("floor, right of middle, w 0") << 2 << 2500.0 << 600.0 << 0 << true;
    QTest::newRow("floor, at the middle, w 0") << 2 << 2000.0 << 600.0 << 0 << false;
    QTest::newRow("floor, left, w 2") << 2 << 1500.0 << 600.0 << 2 << true;
    QTest::newRow("ceiling, right, w 3") << 1 << 2500.0 << 600.0 << 3 << true;
    QTest::newRow("ceiling, at the middle, w 1") << 1 << 2000.0 << 600.0 << 1 << true;
    QTest::newRow("ceiling, right, w 0") << 1 << 2500.0 << 600.0 << 0 << false;
    QTest::newRow("100 mm away is near") << 2 << 2500.0 << 600.0 << 0 << true;
    QTest::newRow("101 mm away is not") << 2 << 2500.0 << 601.0 << 0 << false;
}

void TestPointLoad::angle_bracket_search()
{
    QFETCH(int, q);
    QFETCH(double, x);
    QFETCH(double, bracketY);
    QFETCH(int, w);
    QFETCH(bool, found);
    PointLoadInput in = floor_force(x, 500);
    in.q = q;
    in.rows = {row("WK", bracketY, w, "WK 200/200")};
    const PointLoadDecision d = decide_point_load(in);
    // Status 1 means that a carrier near the load takes it up. The height then jumps from the
    // typed 500 to the bracket's 600, and the decision copies the bracket's designation and
    // orientation.
    QCOMPARE(d.supportStatus == 1, found);
    if (found) {
        QCOMPARE(d.y, int(bracketY));
        QCOMPARE(d.carrier, QStringLiteral("WK 200/200"));
        QCOMPARE(d.carrierDirection, w);
        QCOMPARE(d.sizeCode, 200);
        QVERIFY(d.store(false));
    } else {
        QCOMPARE(d.messages, std::vector<Msg>{Msg::NoConnection});
        // Even a yes doesn't store the load: NoConnection is a refusal, not a question.
        QVERIFY(!d.store(true));
    }
}

// A cantilever has to lie on one side of the middle, so a load at exactly 2000 finds none and half
// a millimetre further right is enough. The comparison therefore has to use the typed fraction;
// with x truncated to 2000 first, the second case would fail as well.
void TestPointLoad::cantilever_needs_a_side_of_the_middle()
{
    PointLoadInput in = floor_force(2000, 500, 2.0);
    in.rows = {row("AK", 520, 0, "AK 41-600", 60)};
    QCOMPARE(decide_point_load(in).supportStatus, 0);

    in.xTyped = 2000.5;
    const PointLoadDecision d = decide_point_load(in);
    QCOMPARE(d.supportStatus, 1);
    // 520 + 60 = 580 for the load, and 580 - 60 / 2 = 550 for its connection.
    QCOMPARE(d.y, 580);                 // bracket y + XL2 for a force downwards
    QCOMPARE(d.connectionY, 550.0);     // minus half of XL2
    QCOMPARE(d.sizeCode, 9999);

    // The double slide shoe of the frame system adds "D" to the carrier.
    in.rows = {row("TXWBD", 520, 0, CarrierCatalogue::standard().slideShoe, 60)};
    // The row's own designation carries no "D"; W01 = 1 is what makes the decision append it.
    in.rows[0].W01 = 1;
    QCOMPARE(decide_point_load(in).carrier, CarrierCatalogue::standard().slideShoe + "D");
}

// The SMD row stands at height 0, 5000 mm below the load, and still turns it, so nearness to the
// load doesn't matter here. The WK row at 5000 with orientation 2 fits a load left of the middle
// and gives it a carrier, without which the load could be refused.
void TestPointLoad::support_element_turns_the_force_horizontal()
{
    // Downwards the force is stored positive (2), upwards negative (3).
    for (int lage : {0, 1}) {
        PointLoadInput in = floor_force(1500, 5000, 3.0);
        in.lage = lage;
        in.rows = {row("SMD", 0), row("WK", 5000, 2, "WK 100/100")};
        const PointLoadDecision d = decide_point_load(in);
        QCOMPARE(d.direction, lage == 0 ? 2 : 3);
        QCOMPARE(d.force, lage == 0 ? 3.0 : -3.0);
        QVERIFY(!d.carrierFields);
        QVERIFY(d.store(false));
    }
}

// Without a carrier, a load close to the rail is pulled onto it: x 3150 goes back to the end of
// the span at 3000 and y 650 down to the rail length of 500. The corrected values also go into
// editX and editY, so that the entry fields agree with what is stored.
void TestPointLoad::force_is_moved_onto_the_rail()
{
    // No carrier near, 150 mm above the rail end and 150 mm right of the span.
    PointLoadInput in = floor_force(1000 + 2000 + 150, 500 + 150);
    in.loadNumbersListed = true;
    const PointLoadDecision d = decide_point_load(in);
    QCOMPARE(d.supportStatus, 2);
    QCOMPARE(d.y, 500);
    QCOMPARE(d.x, 3000);
    QCOMPARE(d.editX, 3000);
    QCOMPARE(d.editY, 500);
    QCOMPARE(d.zn, QStringLiteral("01"));
    QVERIFY(d.store(false));

    // Moving onto the rail depends on loadNumbersListed. Without it the same position is refused,
    // and a yes can't change that.
    in.loadNumbersListed = false;
    const PointLoadDecision refused = decide_point_load(in);
    QCOMPARE(refused.messages, std::vector<Msg>{Msg::NoConnection});
    QVERIFY(!refused.store(true));

    in.loadNumbersListed = true;
    // At 701 the load is 201 mm above the rail end, too far to be pulled down, and the status
    // becomes 3 instead of 2.
    in.yTyped = 500 + 201;
    QCOMPARE(decide_point_load(in).supportStatus, 3);
}

// With a portal span of 1000, x from 1000 to 2000 is accepted, both ends included, and 999 and
// 2001 are refused. The accepted 1500 is stored as 1000, so xTyped and the decision's x must not
// be taken for the same measure.
void TestPointLoad::portal_range_and_shift()
{
    PointLoadInput in = wall_force(1500, 1);
    in.portal = PortalKind::OnFloor;
    in.portalSpan = 1000;
    in.beamPresent = {1, 0, 0};
    PointLoadDecision d = decide_point_load(in);
    QVERIFY(d.store(false));
    QCOMPARE(d.x, 1000);
    QCOMPARE(d.zn, QStringLiteral("01"));

    in.xTyped = 999;
    d = decide_point_load(in);
    QCOMPARE(d.messages, std::vector<Msg>{Msg::NoConnection});
    in.xTyped = 2001;
    QCOMPARE(decide_point_load(in).messages, std::vector<Msg>{Msg::NoConnection});

    // Beside the posts the levels' end nearer to x is named, with the level
    // the force was meant for; on a post's axis the force is carried.
    const struct {
        double x;
        std::optional<int> end;
    } places[] = {{999.9, 1000}, {1000, std::nullopt}, {1500, std::nullopt}, {2000.7, std::nullopt}, {2001, 2000}, {300, 1000}};
    // Whole millimetres count: 999.9 acts as 999 and lies before the post at 1000, while 2000.7
    // acts as 2000 and is still on the second post. An empty optional means that no end was
    // passed.
    for (const auto& p : places)
        QVERIFY2(portal_end_passed(p.x, 1000) == p.end, qPrintable(QString::number(p.x)));
    std::vector<PointLoadRow> rows = {row("TP_V1", 0, 0, "TP T 100"), row("TP_E1", 1500, 0, "TP T 100"),
                                      row("TP_E2", 1000, 0, "TP T 80")};
    // Level 2 finds the row TP_E2. Level 3 has no row and gives an empty string, so a caller must
    // be ready for a missing name.
    QCOMPARE(portal_level_designation(rows, 2), QStringLiteral("TP T 80"));
    QCOMPARE(portal_level_designation(rows, 0), QStringLiteral("TP T 100"));
    QCOMPARE(portal_level_designation(rows, 3), QString());
}

void TestPointLoad::wall_range_and_height_snap()
{
    PointLoadInput in = wall_force(4000, 1);
    in.lage0 = 2000;
    // The window reaches from 2000 to 2000 + 1000 + 75 = 3075. A height inside it snaps to lage0,
    // so 2500 becomes 2000, while 3076 is one millimetre too high and stays as typed.
    in.yTyped = 2500;   // within lage0 .. lage0 + 1000 + 75
    PointLoadDecision d = decide_point_load(in);
    QVERIFY(d.store(false));
    QCOMPARE(d.y, 2000);
    QCOMPARE(d.zn, QStringLiteral("01"));

    in.yTyped = 3076;
    QCOMPARE(decide_point_load(in).y, 3076);

    // A click position that is not whole millimetres is truncated, never refused.
    in.xTyped = 1234.6;
    // 1999.9 becomes 1999, just below the window, and so isn't snapped; rounding would have given
    // 2000.
    in.yTyped = 1999.9;
    d = decide_point_load(in);
    QVERIFY(d.store(false));
    QCOMPARE(d.x, 1234);
    QCOMPARE(d.y, 1999);

    in.xTyped = 4001;
    QCOMPARE(decide_point_load(in).messages, std::vector<Msg>{Msg::NoConnection});
}

// The limit itself is allowed: 30.0 passes on the rail 1025 and 30.5 raises the question. Upwards
// the force is stored as -30.5, so its size has to be compared, not its signed value. The customer
// edition already refuses 10.5 and doesn't ask. For the rail kind STF the designation decides:
// "STF 120" has the fixed 30, "TP T 100/160" the read-out.
void TestPointLoad::capacity_data()
{
    QTest::addColumn<QString>("railKind");
    QTest::addColumn<QString>("designation");
    QTest::addColumn<int>("lage");
    QTest::addColumn<double>("force");
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<std::vector<Msg>>("messages");

    const std::vector<Msg> none;
    const std::vector<Msg> question{Msg::CapacityQuestion};
    QTest::newRow("at the limit, no question") << "1025" << "" << 0 << 30.0 << false << false << none;
    QTest::newRow("above, question") << "1025" << "" << 0 << 30.5 << false << false << question;
    QTest::newRow("above upwards, question too") << "1025" << "" << 1 << 30.5 << false << false << question;
    QTest::newRow("customer edition refuses") << "1025" << "" << 0 << 10.5 << true << false
                                              << std::vector<Msg>{Msg::CapacityRefused};
    QTest::newRow("fire case checks nothing") << "1025" << "" << 0 << 99.0 << false << true << none;
    QTest::newRow("no capacity rail") << "MS" << "" << 0 << 99.0 << false << false << none;
    QTest::newRow("read-out of the frame rail") << "NC7" << "" << 0 << 12.5 << false << false << question;
    // The beams as their placement forms write them: the firm's beams have
    // the fixed capacity, the frame profiles the editor's read-out.
    QTest::newRow("firm beam STF 100, 40 kN") << "STF" << "STF 100" << 0 << 40.0 << false << false << question;
    QTest::newRow("firm beam STF 120, 30 kN") << "STF" << "STF 120" << 0 << 30.0 << false << false << none;
    QTest::newRow("firm beam, customer edition") << "STF" << "STF 120" << 0 << 10.5 << true << false
                                                 << std::vector<Msg>{Msg::CapacityRefused};
    QTest::newRow("frame profile, read-out") << "STF" << "TP T 100/160" << 0 << 12.5 << false << false << question;
}

void TestPointLoad::capacity()
{
    QFETCH(QString, railKind);
    QFETCH(QString, designation);
    QFETCH(int, lage);
    QFETCH(double, force);
    QFETCH(bool, customer);
    QFETCH(bool, fire);
    PointLoadInput in = wall_force(1000, force);
    in.lage = lage;
    in.customerEdition = customer;
    in.fireCase = fire;
    // The read-out of 12 is offered in every case. That 30.0 passes on the rail 1025 thus shows
    // that the fixed capacity is used there, and 12.5 on NC7 that the read-out is.
    in.readoutAvailable = true;
    in.readoutCapacity = 12.0;
    in.rows = {row(railKind, 0, 0, designation)};
    const PointLoadDecision d = decide_point_load(in);
    QTEST(d.messages, "messages");
    if (d.messages.empty())
        QVERIFY(d.store(false));
    else if (d.messages.front() == Msg::CapacityQuestion) {
        // A question leaves the choice to the answer, so both answers are checked. A refusal has
        // to withstand the yes.
        QVERIFY(d.store(true));
        QVERIFY(!d.store(false));
    } else
        QVERIFY(!d.store(true));
}

void TestPointLoad::yes_does_not_revive_an_earlier_refusal()
{
    // Both checks report, the range first and the capacity second. The yes answers only the
    // capacity question, and store must still see the refusal that came before it.
    PointLoadInput in = wall_force(5000, 40);   // beyond the rails and above 30 kN
    in.rows = {row("1025", 0)};
    const PointLoadDecision d = decide_point_load(in);
    QCOMPARE(d.messages, (std::vector<Msg>{Msg::NoConnection, Msg::CapacityQuestion}));
    QVERIFY(!d.store(true));
}

// A beam is hit from 100 mm above its level down to its depth plus 100 mm below it. For level 2000
// and depth 80 that is 2100 down to 1820, so 1820 hits beam 2 and 1819 hits nothing.
void TestPointLoad::portal_beams_data()
{
    QTest::addColumn<PortalKind>("portal");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("beam");

    // Levels 1000 / 2000 mm, depth 80 mm; under the ceiling (3000) they lie
    // at 2000 and 1000.
    QTest::newRow("floor, first beam") << PortalKind::OnFloor << 1100.0 << 1;
    QTest::newRow("floor, 101 above is off") << PortalKind::OnFloor << 1101.0 << 0;
    QTest::newRow("floor, within the depth") << PortalKind::OnFloor << 1900.0 - 80 << 2;
    QTest::newRow("floor, below the depth") << PortalKind::OnFloor << 2000.0 - 181 << 0;
    QTest::newRow("ceiling, lower level") << PortalKind::UnderCeiling << 1000.0 << 2;
}

void TestPointLoad::portal_beams()
{
    QFETCH(PortalKind, portal);
    QFETCH(double, y);
    QFETCH(int, beam);
    PointLoadInput in = wall_force(1500, 1);
    in.portal = portal;
    in.portalSpan = 2000;
    in.ceilingY = 3000;
    in.yTyped = y;
    in.lage0 = 99999;   // keeps y as typed
    in.beamLevel = {1000, 2000, 0};
    in.beamDepth = {80, 80, 80};
    // The third beam is marked absent, although it has a depth, and must not be matched.
    in.beamPresent = {1, 1, 0};
    const PointLoadDecision d = decide_point_load(in);
    QCOMPARE(d.beam, beam);
    if (beam == 0) {
        QCOMPARE(d.messages, std::vector<Msg>{Msg::NoBeam});
    } else {
        // The beam number, padded to two digits, becomes the load's number: beam 2 gives "02".
        QCOMPARE(d.zn, QStringLiteral("%1").arg(beam, 2, 10, QLatin1Char('0')));
        QVERIFY(d.store(false));
    }
}

// The first six bracket designations have codes of their own. Cantilevers, slide shoes and
// connectors share 9999, and an empty or other designation gives 0; "WK 725/400" is such a case
// even though it is a bracket.
void TestPointLoad::size_codes_data()
{
    QTest::addColumn<QString>("carrier");
    QTest::addColumn<int>("code");
    const auto& cat = CarrierCatalogue::standard();
    const int codes[] = {100, 150, 200, 230, 320, 550};
    for (int i = 0; i < 6; ++i)
        QTest::newRow(qPrintable(cat.angleBrackets[i])) << cat.angleBrackets[i] << codes[i];
    // The code names the bracket: 230 the 200 mm arm, 320 the 300 mm arm.
    QTest::newRow("arm 200") << "WK 200/300" << 230;
    QTest::newRow("arm 300") << "WK 300/200" << 320;
    QTest::newRow("cantilever") << "AK 41-300" << 9999;
    QTest::newRow("slide shoe double") << cat.slideShoe + "D" << 9999;
    QTest::newRow("connector E") << cat.connector80E << 9999;
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("other") << "WK 725/400" << 0;
}

void TestPointLoad::size_codes()
{
    QFETCH(QString, carrier);
    QTEST(carrier_size_code(carrier), "code");
}

// With horizontalKinds set, K switches from the vertical pair to the horizontal one, and lage
// picks the member of the pair. Anchors override both: lage 1 and K 1 are shown as down, and the
// returned lage is 0, so a caller has to take over that value too.
void TestPointLoad::orientation_display_data()
{
    QTest::addColumn<int>("lage");
    QTest::addColumn<int>("K");
    QTest::addColumn<bool>("horizontalKinds");
    QTest::addColumn<bool>("anchors");
    QTest::addColumn<int>("shownLage");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("down") << 0 << 0 << true << false << 0 << 68 << "ImageKRU";
    QTest::newRow("left") << 0 << 1 << true << false << 0 << 69 << "ImageKRvL";
    QTest::newRow("wall kinds ignore K") << 0 << 1 << false << false << 0 << 68 << "ImageKRU";
    QTest::newRow("up") << 1 << 0 << true << false << 1 << 67 << "ImageKRO";
    QTest::newRow("right") << 1 << 1 << true << false << 1 << 71 << "ImageKRvR";
    QTest::newRow("anchors fall back") << 1 << 1 << true << true << 0 << 68 << "ImageKRU";
}

void TestPointLoad::orientation_display()
{
    QFETCH(int, lage);
    QFETCH(int, K);
    QFETCH(bool, horizontalKinds);
    QFETCH(bool, anchors);
    const PointLoadOrientation o = point_load_orientation(lage, K, horizontalKinds, anchors);
    QTEST(o.lage, "shownLage");
    QTEST(o.cursor, "cursor");
    QTEST(o.glyph, "glyph");
}

// x is clamped to the span from 1000 to 1000 + 2000 = 3000, and a value already inside stays. y
// comes back as the rail length of 500.
void TestPointLoad::auto_correction()
{
    QCOMPARE(auto_correct(5000, 1000, 500, 2000).x, 3000);
    QCOMPARE(auto_correct(200, 1000, 500, 2000).x, 1000);
    QCOMPARE(auto_correct(1500, 1000, 500, 2000).x, 1500);
    QCOMPARE(auto_correct(1500, 1000, 500, 2000).y, 500);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing when linking.
PONTIX_TEST_MAIN(TestPointLoad)
#include "tst_pointload.moc"
