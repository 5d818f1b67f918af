/*
 * Checks how element rows of a portal become the text lists and numbers that the frame statics
 * read. Each test starts from the same three-member portal, adds load rows where it needs them,
 * passes them to build_frame_lists and compares single semicolon-separated fields, counted from 0,
 * or whole lines. Positions in the load lines count from post V1's axis, while the rows hold
 * element X. The last test carries on through portal_from_lists and unroll_frame to see which
 * loads reach the member chain.
 */
#include "testmain.h"

#include "FrameLists.h"
#include "NumberRoutines.h"
#include "SysUtils.h"

using namespace framestatics;

namespace {

// Stands in for the text lookup that build_frame_lists takes as a parameter, so the expected lines
// depend on no language table. A number without a case comes back as T and the number, which makes
// an unexpected lookup visible in a failed comparison.
QString lists_text(int n)
{
    switch (n) {
    case 214: return QStringLiteral("Rohr");
    case 224: return QStringLiteral("RSW");
    case 126: return QStringLiteral("Isolierung");
    case 287: return QStringLiteral("Wasser");
    case 238: return QStringLiteral("St");
    default: return QStringLiteral("T%1").arg(n);
    }
}

// Only kind, position, length and W01 vary between the members. W10, W11 and W12 hold different
// values, so a mix-up of these columns would show in the expected line.
FrameElementRow lists_member(const char* lk, double x, double y, double xl1, double w01)
{
    FrameElementRow r;
    r.LK = QLatin1String(lk);
    r.Bauteil = QStringLiteral("TP T 100");
    r.X = x;
    r.Y = y;
    r.XL1 = xl1;
    r.W01 = w01;
    r.W10 = 40.25;
    r.W11 = 201.5;
    r.W12 = 10;
    r.W21 = 210000;
    r.W13 = 500;
    r.W14 = 1000;
    r.W15 = 1500;
    return r;
}

// The posts stand 1000 mm apart and the level's length is the same 1000 mm. The tests index the
// member lines in this order, and they append loads behind the members so that back() and
// pop_back() reach a load.
std::vector<FrameElementRow> lists_portal()
{
    return {lists_member("TP_V1", 500, 0, 1800, 100), lists_member("TP_V2", 1500, 0, 1800, 100),
            lists_member("TP_E1", 500, 1500, 1000, 100)};
}

}  // namespace

// The slots build their own rows and share no state, so they can run singly or in any order.
// Q_OBJECT in a source file needs the moc include at the end.
class TestFrameLists : public QObject {
    Q_OBJECT
private slots:
    void members_and_connection_points()
    {
        const FrameLists L = build_frame_lists(lists_portal(), lists_text);
        QCOMPARE(L.LB_MS.size(), 3);
        // Positions and lengths are padded to six digits and decimals use a comma. The weight is
        // the design weight: 10 * 1.35 = 13,50.
        QCOMPARE(L.LB_MS[0], QStringLiteral("000500;000000;001800;TP_V1;TP T 100;13,50;201,500;40,250;100;210000;500;1000;1500;"));
        // The level's row carries 500, 1000 and 1500 in W13 to W15 like the posts' rows, but its
        // line ends in three zeros.
        QCOMPARE(L.LB_MS[2], QStringLiteral("000500;001500;001000;TP_E1;TP T 100;13,50;201,500;40,250;100;210000;0;0;0;"));
        QCOMPARE(L.LB_Anker.size(), 2);
        QCOMPARE(L.LB_Anker[0], L.LB_Anker[1]);
        QCOMPARE(extract_field(L.LB_Anker[0], 3), QStringLiteral("E1"));
        QVERIFY(L.LB_Bel.isEmpty());
        QCOMPARE(L.H[0], 1500);
        QCOMPARE(L.L1, 1000);
        QCOMPARE(L.S1, 1500);
        QCOMPARE(L.e[0].G, 13.5);
    }

    void point_loads()
    {
        std::vector<FrameElementRow> rows = lists_portal();
        FrameElementRow kf;
        kf.LK = QStringLiteral("KF");
        kf.Bauteil = QStringLiteral("Kraft");
        kf.X = 480;
        kf.Y = 1500;
        kf.Kraft1 = 2;
        rows.push_back(kf);
        // push_back has stored a copy, so reusing kf for the second force leaves the first row as
        // it was.
        kf.X = 1000;
        kf.W22 = QStringLiteral("1,5");
        rows.push_back(kf);
        const FrameLists L = build_frame_lists(rows, lists_text);
        QCOMPARE(L.LB_Bel.size(), 2);
        QCOMPARE(L.LB_Bel_V, L.LB_Bel);
        // X 480 less post V1's 500 gives -20, and the sign comes before the six digits. The force
        // is 2 * 1000 * 1.35 = 2700; with 1,5 in W22 the second one becomes 2 * 1000 * 1.5 = 3000.
        QCOMPARE(L.LB_Bel[0], QStringLiteral("-000020;001500;2700,0000;Kraft;y;-;;1,35;"));
        QCOMPARE(extract_field(L.LB_Bel[1], 2), QStringLiteral("3000,0000"));
        QCOMPARE(extract_field(L.LB_Bel[1], 7), QStringLiteral("1,50"));
        // back() is the second force. A W22 that is no number must throw and not fall back to
        // 1,35.
        rows.back().W22 = QStringLiteral("x");
        QVERIFY_THROWS_EXCEPTION(EConvertError, build_frame_lists(rows, lists_text));
    }

    // Eleven pieces at the centres of eleven parts carry the whole load, for
    // every length (a running sum gave twelve pieces for some lengths).
    void distributed_load_pieces_carry_the_load()
    {
        for (double len : {800.0, 1000.0, 1100.0, 1500.0}) {
            std::vector<FrameElementRow> rows = lists_portal();
            FrameElementRow qk;
            qk.LK = QStringLiteral("QK");
            qk.Bauteil = QStringLiteral("Streckenlast");
            qk.X = 600;
            qk.Y1 = 1500;
            qk.XL1 = len;
            qk.Kraft1 = 2;
            qk.Kraft3 = 1;
            rows.push_back(qk);
            const FrameLists L = build_frame_lists(rows, lists_text);
            QCOMPARE(L.LB_SL_VE.size(), 1);
            QCOMPARE(L.LB_Bel.size(), 11);
            // Point forces stand in both LB_Bel and LB_Bel_V. A distributed load leaves LB_Bel_V
            // empty: its pieces go to LB_Bel and the undivided load to LB_SL_VE.
            QVERIFY(L.LB_Bel_V.isEmpty());
            double sum = 0;
            for (const QString& line : L.LB_Bel)
                sum += StrToFloat(extract_field(line, 2));
            // Each piece is written with four decimals, so eleven roundings add up to less than
            // 0.001, well inside the tolerance.
            QVERIFY2(std::abs(sum - 2.7 * len) < 0.01, qPrintable(QString::number(sum)));
            if (len == 1000.0) {
                QCOMPARE(extract_field(L.LB_SL_VE[0], 2), QStringLiteral("2700,0000"));
                QCOMPARE(extract_field(L.LB_SL_VE[0], 10), QStringLiteral("1"));
                // 2.7 * 1000 / 11 = 245.4545.
                QCOMPARE(extract_field(L.LB_Bel[0], 2), QStringLiteral("245,4545"));
                // The load starts at 600 - 500 = 100 and a part is 1000 / 11 = 90.909 long. The
                // centres lie at 100 + 45.45 = 145, 100 + 136.36 = 236 and 100 + 954.55 = 1055,
                // rounded to whole millimetres.
                QCOMPARE(extract_field(L.LB_Bel[0], 0), QStringLiteral("000145"));
                QCOMPARE(extract_field(L.LB_Bel[1], 0), QStringLiteral("000236"));
                QCOMPARE(extract_field(L.LB_Bel[10], 0), QStringLiteral("001055"));
            }
        }
    }

    void pipe_lines()
    {
        struct Case {
            double W27, W13, expected;
        };
        // W27 wins when it is set; at 0 the absolute value of W13 is taken, so -40 gives 40.
        for (const Case c : {Case{0, 30, 30}, Case{0, -40, 40}, Case{25, 30, 25}}) {
            std::vector<FrameElementRow> rows = lists_portal();
            FrameElementRow rr;
            rr.LK = QStringLiteral("RR");
            rr.Bauteil = QStringLiteral("DN 150");
            rr.X = 1000;
            rr.Y1 = 1400;
            rr.XL1 = 168.3;
            rr.Kraft1 = 1;
            rr.W27 = c.W27;
            rr.W13 = c.W13;
            rr.W10 = 1;
            rr.W04 = 2500;
            rr.W08 = 1;
            rows.push_back(rr);
            const FrameLists L = build_frame_lists(rows, lists_text);
            QCOMPARE(L.LB_Bel.size(), 1);
            const QString line = L.LB_Bel[0];
            QCOMPARE(line.count(QLatin1Char(';')), 20);
            QCOMPARE(StrToFloat(extract_field(line, 11)), c.expected);
            QCOMPARE(extract_field(line, 2), QStringLiteral("1350,0000"));
            QCOMPARE(extract_field(line, 15), QStringLiteral("Rohr DN 150 St "));
            // Not insulated: the head of the insulation stays, without thickness.
            QVERIFY(extract_field(line, 19).endsWith(QStringLiteral(" / Isolierung ")));
            QVERIFY(extract_field(line, 19).startsWith(QStringLiteral("RSW = 2,50 m  DIN 2440 (EN 10255) Wasser 1,0 g/cm^3")));
            QVERIFY(L.pipe_seen);
        }
    }

    // What lies beside the posts of a portal (posts at X 500 and 1 500, span
    // 1 000 mm) reaches no member and is named; what lies between them or on
    // a post's axis is carried.
    void loads_beside_the_posts_data()
    {
        // QtTest matches the columns by name with QFETCH and insists on their exact types, hence
        // literals such as 1000.0 and the int casts of LoadReach.
        QTest::addColumn<QString>("lk");
        QTest::addColumn<double>("x");       // element X, mm
        QTest::addColumn<double>("length");  // a distributed load's XL1, mm
        QTest::addColumn<int>("reach");      // -1 carried
        // The test tells carried loads by reach < 0, so this marker works as long as no LoadReach
        // value is negative.
        const int carried = -1, partly = int(LoadReach::Partly), nothing = int(LoadReach::Nothing);
        QTest::newRow("force between the posts") << "KF" << 1000.0 << 0.0 << carried;
        QTest::newRow("force on post V1's axis") << "KF" << 500.0 << 0.0 << carried;
        QTest::newRow("force on post V2's axis") << "KF" << 1500.0 << 0.0 << carried;
        QTest::newRow("force right of post V2") << "KF" << 1700.0 << 0.0 << nothing;
        QTest::newRow("force left of post V1") << "KF" << 300.0 << 0.0 << nothing;
        // One millimetre past the axis already counts as beside the post.
        QTest::newRow("pipe right of post V2") << "RR" << 1501.0 << 0.0 << nothing;
        QTest::newRow("line load over the whole span") << "QK" << 500.0 << 1000.0 << carried;
        // Runs from 1200 to 1800 and so passes post V2 at 1500, whereas the load over the whole
        // span ends exactly on that axis.
        QTest::newRow("line load over post V2") << "QK" << 1200.0 << 600.0 << partly;
        QTest::newRow("line load wholly right of post V2") << "QK" << 1600.0 << 300.0 << nothing;
    }

    void loads_beside_the_posts()
    {
        QFETCH(QString, lk);
        QFETCH(double, x);
        QFETCH(double, length);
        QFETCH(int, reach);
        std::vector<FrameElementRow> rows = lists_portal();
        FrameElementRow load;
        load.LK = lk;
        load.Bauteil = QStringLiteral("Kraft");
        load.Text01 = QStringLiteral("R1");
        // The tests above give a force its height in Y, but a pipe or line load in Y1. Filling
        // both pairs lets one row serve all three kinds.
        load.X = load.X1 = x;
        load.Y = load.Y1 = 1500;
        load.XL1 = length;
        load.Kraft1 = 1;
        rows.push_back(load);
        const FrameLists L = build_frame_lists(rows, lists_text);
        const std::vector<LoadOffMember> off = loads_off_levels(rows, L.L1);
        if (reach < 0) {
            QVERIFY2(off.empty(), qPrintable(QString::number(off.size())));
        } else {
            QCOMPARE(int(off.size()), 1);
            QCOMPARE(int(off.front().reach), reach);
            QCOMPARE(off.front().designation, QStringLiteral("Kraft"));
            QCOMPARE(off.front().label, QStringLiteral("R1"));
            QCOMPARE(off.front().x, x + 500);   // as the element list shows it
            QCOMPARE(off.front().y, 1500.0);
        }
        // The level's bending takes only what lies between the posts: the
        // portal with the load gives the same chain as the portal with only
        // the load's part between them (nothing for a load beside them).
        if (reach == int(LoadReach::Nothing)) {
            // Removes the load from the rows only; L was built before and still holds it. Both
            // portals then get the same arguments, so a difference between the chains can come
            // only from the load.
            rows.pop_back();
            const FrameLists without = build_frame_lists(rows, lists_text);
            const FrameChain a = unroll_frame(portal_from_lists(L, FrameVariant::Standing, 5000, 1800, 1500));
            const FrameChain b = unroll_frame(portal_from_lists(without, FrameVariant::Standing, 5000, 1800, 1500));
            // QCOMPARE leaves the slot on failure, so the loop never indexes past the end of b.
            QCOMPARE(a.members.size(), b.members.size());
            for (size_t i = 0; i < a.members.size(); ++i) {
                QCOMPARE(a.members[i].RA, b.members[i].RA);
                QCOMPARE(a.members[i].RB, b.members[i].RB);
                QCOMPARE(a.members[i].MA, b.members[i].MA);
                QCOMPARE(a.members[i].MB, b.members[i].MB);
            }
        }
    }
};

PONTIX_TEST_MAIN(TestFrameLists)
#include "tst_frame_lists.moc"
