/*
 * Feeds small hand-built lists of rows to member_pass and compares the designation, lengths, yield
 * strength, tags and extents it returns. The pass works through its rows in order, so the position
 * of a row in the list is part of each case and swapping two rows can change the expected values.
 * The numbering, screen scaling and print layout functions are checked the same way, from plain
 * input to returned result. No state is handed from one test to the next except the decimal
 * separator, which is set again before each run.
 */
#include "testmain.h"

#include "EditorGeometry.h"
#include "EditorRow.h"
#include "MemberPass.h"
#include "SysUtils.h"

using F = ElementField;

// Qt needs this registration to carry a vector of rows through a test data column and back out
// with QFETCH. It has to stay at global scope, outside the namespace, and ahead of the first use
// of the type.
Q_DECLARE_METATYPE(std::vector<EditorRow>)

namespace {
// Builds a row from kind, designation and position, with other fields as a new row has them. The
// listed values are written after X, so an F::X entry in the list would override the x argument.
// F::X1 is a separate field, and tests that need it must list it.
EditorRow row(const QString& lk, const QString& bauteil = QString(), double x = 0,
              std::initializer_list<std::pair<F, double>> values = {})
{
    EditorRow r;
    r.LK = lk;
    r.Bauteil = bauteil;
    r.set(F::X, x);
    for (const auto& [f, v] : values)
        r.set(f, v);
    return r;
}
}  // namespace

// QtTest finds the tests through the private slots, so a new test must be declared there, and its
// rows come from the slot of the same name ending in _data. As the class lives in a .cpp file, the
// moc include at the end must follow it.
class TestMemberPass : public QObject {
    Q_OBJECT
private slots:
    void init();
    void turned_members_data();
    void turned_members();
    void yield_strength_by_first_member_data();
    void yield_strength_by_first_member();
    void angle_bracket_measures_the_member();
    void caption_keeps_the_rail_family();
    void attachment_header_names_the_last_member();
    void no_member_leaves_the_attachment_list();
    void cantilever_sets_the_designation_tag();
    void pipe_clamp_at_the_ceiling_sets_the_member_end();
    void member_rows_carry_number_one_data();
    void member_rows_carry_number_one();
    void numbering_order_of_the_auto_correction();
    void ceiling_and_floor_extents_follow_lage0();
    void fire_case_rows();
    void print_starts_from_the_measured_extents();
    void print_makes_room_for_force_labels_data();
    void print_makes_room_for_force_labels();
};

void TestMemberPass::init()
{
    // The separator is a global setting and QtTest calls init before each test function and each
    // data row. The attachment header test relies on the comma when it expects 1200,5.
    FormatSettings().DecimalSeparator = QLatin1Char(',');
}

void TestMemberPass::turned_members_data()
{
    // Two different fields can turn a member: Richtung for rails and beams, W02 for the flat frame
    // profiles. Each row sets at most one of them, so a wrong suffix points to one rule.
    QTest::addColumn<QString>("lk");
    QTest::addColumn<QString>("bauteil");
    QTest::addColumn<double>("richtung");
    QTest::addColumn<double>("w02");
    QTest::addColumn<QString>("text");
    QTest::newRow("rail turned") << "NC" << "41/21/2,0" << 1.0 << 0.0 << "41/21/2,0 q";
    QTest::newRow("rail upright") << "NC" << "41/21/2,0" << 0.0 << 0.0 << "41/21/2,0";
    QTest::newRow("NC7 turned") << "NC7" << "27/18" << 1.0 << 0.0 << "27/18 q";
    QTest::newRow("beam profile turned") << "STF" << "TP 100" << 1.0 << 0.0 << "TP 100 q";
    // A plain mounting rail (MS) has no turned designation.
    QTest::newRow("MS turned") << "MS" << "MS 38/40" << 1.0 << 0.0 << "MS 38/40";
    // The steel beam gets its standard first and the q last, so the suffix has to be added after
    // the designation is complete.
    QTest::newRow("steel beam turned") << "1025" << "IPE 100" << 1.0 << 0.0 << "IPE 100 DIN 1025-1 q";
    // The two flat frame profiles lie on their side by W02 = 1.
    QTest::newRow("frame 100/160 on its side") << "STF" << "TP T 100/160" << 0.0 << 1.0 << "TP T 100/160 q";
    QTest::newRow("frame 80/30 on its side") << "STF" << "TP T 80/30" << 0.0 << 1.0 << "TP T 80/30 q";
    // The same W02 of 1 adds nothing to this profile, so the suffix depends on the designation as
    // well as on the field.
    QTest::newRow("frame 80 W02 1") << "STF" << "TP T 80" << 0.0 << 1.0 << "TP T 80";
    QTest::newRow("frame 100/160 upright") << "STF" << "TP T 100/160" << 0.0 << 0.0 << "TP T 100/160";
}

void TestMemberPass::turned_members()
{
    QFETCH(QString, lk);
    QFETCH(QString, bauteil);
    QFETCH(double, richtung);
    QFETCH(double, w02);
    QFETCH(QString, text);
    EditorRow r = row(lk, bauteil, 0, {{F::Richtung, richtung}, {F::XL1, 1}});
    // A zero leaves W02 as a new row has it instead of writing the field.
    if (w02 != 0)
        r.set(F::W02, w02);
    const MemberPassResult mp = member_pass({r}, {});
    QCOMPARE(mp.profile_text, text);
}

void TestMemberPass::yield_strength_by_first_member_data()
{
    // The expected kind is not always the row's own LK. A beam system profile counts as NC, a
    // frame profile as T80 and a special beam as AK.
    QTest::addColumn<std::vector<EditorRow>>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("yield");
    EditorRow ak = row("AK", "AK 41/300");
    EditorRow rail = row("NC", "41/21/2,0", 0, {{F::XL1, 2}});
    // The rail is reported although the bracket comes first: an angle bracket gives the kind only
    // as long as no real member follows, as the next row shows.
    QTest::newRow("bracket then rail") << std::vector<EditorRow>{row("WK", "WK 300/200"), rail} << "NC" << "235";
    QTest::newRow("bracket alone") << std::vector<EditorRow>{row("WK", "WK 300/200")} << "WK" << "235";
    QTest::newRow("rail then bracket") << std::vector<EditorRow>{rail, row("WK", "WK 300/200")} << "NC" << "235";
    // With no member the kind is empty, but the yield strength is the text 0 and not an empty
    // string.
    QTest::newRow("no member") << std::vector<EditorRow>{row("KF")} << "" << "0";
    QTest::newRow("beam system profile") << std::vector<EditorRow>{row("STF", "TP 100")} << "NC" << "235";
    QTest::newRow("frame profile") << std::vector<EditorRow>{row("STF", "TP T 80")} << "T80" << "355";
    // The row helper has no argument for Text02, so a lambda sets it. That text moves the
    // cantilever from AK with 235 to T80 with 355.
    QTest::newRow("frame cantilever") << std::vector<EditorRow>{[] {
        EditorRow r = row("AK", "AK T 80-400");
        r.Text02 = "TXAK";
        return r;
    }()} << "T80" << "355";
    // For the special beam W01 holds the strength itself, so 275 comes back unchanged.
    QTest::newRow("special beam material 275") << std::vector<EditorRow>{row("SOT", "HEA", 0, {{F::W01, 275}})}
                                               << "AK" << "275";
    QTest::newRow("cantilever") << std::vector<EditorRow>{ak} << "AK" << "235";
    QTest::newRow("pipe run steel") << std::vector<EditorRow>{row("RLT", "DN 50", 0, {{F::W01, 1}})} << "RLT"
                                    << "235";
    // In a pipe run W01 is a material code and not a strength: 1 gives 235 and 4 gives 35.
    QTest::newRow("pipe run material 4") << std::vector<EditorRow>{row("RLT", "DN 50", 0, {{F::W01, 4}})} << "RLT"
                                         << "35";
    // For this rail W02 carries the yield strength, while for a frame profile the same field lays
    // it on its side. What a field means depends on the kind, and without a value the rail falls
    // back to 235.
    QTest::newRow("NC7 own yield") << std::vector<EditorRow>{row("NC7", "27/18", 0, {{F::W02, 320}})} << "NC7"
                                   << "320";
    QTest::newRow("NC7 default") << std::vector<EditorRow>{row("NC7", "27/18")} << "NC7" << "235";
    QTest::newRow("threaded rod upright") << std::vector<EditorRow>{row("GW", "M10", 0, {{F::Richtung, 1}})} << "GW"
                                          << "235";
}

void TestMemberPass::yield_strength_by_first_member()
{
    QFETCH(std::vector<EditorRow>, rows);
    QFETCH(QString, first);
    QFETCH(QString, yield);
    const MemberPassResult mp = member_pass(rows, {});
    QCOMPARE(mp.first_member_kind, first);
    QCOMPARE(mp.yield_strength, yield);
}

void TestMemberPass::angle_bracket_measures_the_member()
{
    // The first angle bracket's height counts as the member's length when
    // it stands upright (Richtung 0 or 2); turned it leaves the length.
    MemberPassResult mp = member_pass({row("WK", "WK 300/200", 500, {{F::Richtung, 0}})}, {});
    // The length is the first number of the designation, 300 out of WK 300/200, since the row has
    // no length field set.
    QCOMPARE(mp.o, 300.0);
    // The member's end is the bracket's position plus that height: 500 + 300 = 800.
    QCOMPARE(mp.t, 800.0);
    QCOMPARE(mp.member_order, -1);
    // Turned sideways, the bracket contributes neither length nor end, so t stays 0 although the
    // row still stands at 500.
    mp = member_pass({row("WK", "WK 300/200", 500, {{F::Richtung, 1}})}, {});
    QCOMPARE(mp.o, 0.0);
    QCOMPARE(mp.t, 0.0);
    mp = member_pass({row("WK", "WK 880/450", 0, {{F::Richtung, 2}})}, {});
    QCOMPARE(mp.o, 880.0);
    // Only with the fire case does the bracket name the member.
    QVERIFY(mp.profile_text.isEmpty());
    MemberPassInput fire;
    fire.fire_case = true;
    mp = member_pass({row("WK", "WK 880/450", 0, {{F::Richtung, 2}})}, fire);
    QCOMPARE(mp.profile_text, QStringLiteral("WK 880/450"));
}

void TestMemberPass::caption_keeps_the_rail_family()
{
    const MemberPassResult mp = member_pass({row("NC", "NC 41/41/2,5", 0, {{F::XL1, 3}, {F::XL2, 41}})}, {});
    // The main window shows the designation as it stands; the editor's
    // caption and the attachment list leave the "NC" off.
    QCOMPARE(mp.member_caption, QStringLiteral("NC 41/41/2,5"));
    // Only the two letters are cut off, so the blank behind them stays at the front of the text.
    QCOMPARE(mp.profile_text, QStringLiteral(" 41/41/2,5"));
    QCOMPARE(mp.member_family, QStringLiteral("NC"));
    QCOMPARE(mp.member_tag, -1);
}

void TestMemberPass::attachment_header_names_the_last_member()
{
    EditorRow bracket = row("WK", "WK 300/200", 0, {{F::Richtung, 0}, {F::X1, 0}});
    // The length is given in metres here and appears in the header as 2500. The position 250.7
    // appears as 250, where rounding would give 251.
    EditorRow rail = row("NC", "41/21/2,0", 250, {{F::XL1, 2.5}, {F::XL2, 21}, {F::X1, 250.7}});
    MemberPassResult mp = member_pass({bracket, rail}, {});
    // The bracket comes first and has a height of its own, yet the header takes designation,
    // length and kind from the rail.
    QCOMPARE(mp.attachment_header, QStringLiteral("00001;250;00;41/21/2,0;2500;NC;"));
    // A bracket after the rail writes the line again, with the rail's values.
    EditorRow later = row("WK", "WK 300/200", 3000, {{F::X1, 3000}});
    mp = member_pass({bracket, rail, later}, {});
    QCOMPARE(mp.attachment_header, QStringLiteral("00001;3000;00;41/21/2,0;2500;NC;"));
    // The special beam: length in XL1 as it stands, its name and Text01.
    EditorRow beam = row("SOT", "HEA 100", 0, {{F::XL1, 1200.5}});
    // Text01 is joined to the designation with one blank. The kind in the header is AK, the same
    // kind the yield strength test expects for this beam.
    beam.Text01 = "T1";
    mp = member_pass({beam}, {});
    QCOMPARE(mp.attachment_header, QStringLiteral("00001;0;00;HEA 100 T1;1200,5;AK;"));
}

void TestMemberPass::no_member_leaves_the_attachment_list()
{
    // With k at 1 a cantilever in direction 0 is not taken as a member, and neither is the KF row.
    // The header then stays empty instead of describing a member of length zero.
    EditorRow ak = row("AK", "AK 41/300", 0, {{F::Richtung, 0}});
    MemberPassInput in;
    in.k = 1;
    const MemberPassResult mp = member_pass({ak, row("KF")}, in);
    QVERIFY(!mp.member_present);
    QVERIFY(mp.attachment_header.isEmpty());
}

void TestMemberPass::cantilever_sets_the_designation_tag()
{
    MemberPassResult mp = member_pass({row("AK", "AK 41/300", 0, {{F::W04, 2}})}, {});
    QCOMPARE(mp.member_tag, 2);
    mp = member_pass({row("AK", "AK 41/300", 0, {{F::W04, 1}})}, {});
    // The tag is not a copy of W04: 2 stays 2, but 1 becomes 0.
    QCOMPARE(mp.member_tag, 0);
    // Any member row after it sets the tag back to -1.
    mp = member_pass({row("AK", "AK 41/300", 0, {{F::W04, 2}}), row("MOK", "", 100)}, {});
    QCOMPARE(mp.member_tag, -1);
}

void TestMemberPass::pipe_clamp_at_the_ceiling_sets_the_member_end()
{
    MemberPassInput in;
    in.k = 1;
    in.pipe_clamp_ceiling = true;
    in.clamp_x = 1000;
    in.clamp_ceiling = 3000;
    // The drop is 3000 - 2499.5 = 500.5. Without the truncation the end would come out at 1750.75,
    // so the half millimetre tells the two ways apart.
    in.clamp_pipe_y = 2499.5;
    // 1000 + (3 * trunc(500.5)) / 2 = 1000 + 1500 / 2 = 1750; the drop of
    // 500.5 mm is truncated before the integer halving.
    const MemberPassResult mp = member_pass({row("GW", "M10", 5000, {{F::Richtung, 1}, {F::XL1, 800}})}, in);
    // Neither the rod's position of 5000 nor its length of 800 shows in the result: the clamp's
    // value replaces the end measured from the rows.
    QCOMPARE(mp.t, 1750.0);
    in.clamp_pipe_y = 2999;
    // 3 * 1 / 2 = 1 in integer arithmetic.
    QCOMPARE(member_pass({row("GW", "M10", 0, {{F::Richtung, 1}})}, in).t, 1001.0);
}

void TestMemberPass::member_rows_carry_number_one_data()
{
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QList<qint64>>("numbered");
    QTest::newRow("rail") << QStringList{"NC"} << QList<qint64>{1};
    // A cantilever is numbered when it is the first row or directly follows a rail. After a pipe
    // run, an angle bracket or a threaded rod it is not.
    QTest::newRow("cantilever after a rail") << QStringList{"NC", "AK"} << QList<qint64>{1, 2};
    QTest::newRow("cantilever after a pipe run") << QStringList{"RLT", "AK"} << QList<qint64>{};
    QTest::newRow("cantilever first") << QStringList{"AK"} << QList<qint64>{1};
    QTest::newRow("bracket after a rail") << QStringList{"NC", "WK"} << QList<qint64>{1};
    QTest::newRow("cantilever after a bracket") << QStringList{"WK", "AK"} << QList<qint64>{};
    // Unlike the cantilever, the steel beam gets its number even behind a pipe run.
    QTest::newRow("steel beam after a pipe run") << QStringList{"RLT", "1025"} << QList<qint64>{2};
    // The rod between them is enough to leave the cantilever out, although a rail stands earlier
    // in the list.
    QTest::newRow("threaded rod after a rail") << QStringList{"NC", "GW", "AK"} << QList<qint64>{1};
}

void TestMemberPass::member_rows_carry_number_one()
{
    QFETCH(QStringList, kinds);
    QFETCH(QList<qint64>, numbered);
    std::vector<EditorRow> rows;
    // Ids count from 1 in list order, so the expected ids can be read as positions in the list of
    // kinds.
    for (int i = 0; i < kinds.size(); ++i) {
        EditorRow r = row(kinds[i], "X", 100.0 * i);
        r.id = i + 1;
        rows.push_back(r);
    }
    const MemberPassResult mp = member_pass(rows, {});
    QCOMPARE(QList<qint64>(mp.numbered_ids.begin(), mp.numbered_ids.end()), numbered);
}

void TestMemberPass::numbering_order_of_the_auto_correction()
{
    // Row 4 carries a designation from this list and is numbered. Row 5 has the same kind but a
    // designation that is not listed, and is left out.
    const QStringList connectors = {"TX80 Gleitschuh 41", "TX80 Endverbinder", "TX80 Verbinder"};
    // Takes the row by value and hands the changed copy back, so that it can be used inside the
    // initializer list below.
    auto numbered = [](EditorRow r, qint64 id, const QString& ln) {
        r.id = id;
        r.LN = ln;
        return r;
    };
    // Rows 2 and 6 hold the numbers 03 and 02, yet 2 is expected ahead of 6: existing numbers
    // decide the group, not the order inside it.
    const std::vector<EditorRow> rows = {
        numbered(row("WK", "WK 300/200"), 1, QString()),
        numbered(row("AK", "AK 41/300", 0, {{F::Richtung, 0}}), 2, "03"),
        numbered(row("AK", "AK 41/300", 0, {{F::Richtung, 2}}), 3, QString()),   // a member, not numbered here
        numbered(row("TXWBD", "TX80 Verbinder"), 4, QString()),
        numbered(row("TXWBD", "TXWBD80 T"), 5, QString()),                    // a wall plate
        numbered(row("WK", "WK 200/200"), 6, "02"),
        numbered(row("AK", "AK 41/300", 0, {{F::Richtung, 1}}), 7, QString()),
        numbered(row("NC", "41/21"), 8, QString()),
    };
    // Those with a number first, in row order, then those without.
    QCOMPARE(numbering_order(rows, 1, connectors), (std::vector<qint64>{2, 6, 1, 4, 7}));
    QCOMPARE(numbering_order(rows, 2, connectors), (std::vector<qint64>{2, 6, 1, 4, 7}));
    // Wall constructions number nothing.
    QVERIFY(numbering_order(rows, 0, connectors).empty());
}

void TestMemberPass::ceiling_and_floor_extents_follow_lage0()
{
    EditorRow ceiling = row("WD", "Decke", 0, {{F::W04, 2400}});
    EditorRow floor = row("WD", "Fussboden", 0, {{F::W04, 0}});
    MemberPassInput in;
    in.lage0 = 2000;
    MemberPassResult mp = member_pass({ceiling, floor}, in);
    // The ceiling's height is measured from lage0: 2400 - 2000 = 400.
    QCOMPARE(mp.h, 400.0);
    // The floor is measured the other way, downward from lage0: 2000 - 0 = 2000.
    QCOMPARE(mp.l, 2000.0);
    QCOMPARE(mp.floor_thickness, 40);
    // A row's own member height (W24) replaces lage0 for the rows after it.
    EditorRow level = row("KF", "", 0, {{F::W24, 1500}});
    // The level row must stand ahead of the ceiling, because its W24 affects only the rows after
    // it. The result is 2400 - 1500 = 900, while the input still says 2000.
    mp = member_pass({level, ceiling}, in);
    QCOMPARE(mp.lage0, 1500.0);
    QCOMPARE(mp.h, 900.0);
    // Without lage0 the ceiling counts from the floor.
    mp = member_pass({ceiling}, {});
    QCOMPARE(mp.h, 2400.0);
}

void TestMemberPass::fire_case_rows()
{
    EditorRow load = row("QK", "", 0, {{F::W22, 1}});
    // The input's own fire case is left at its default, so the flag can only come from W22 of the
    // load row.
    QVERIFY(member_pass({load}, {}).fire_rows);
    load.set(F::W22, 0);
    QVERIFY(!member_pass({load}, {}).fire_rows);
}

void TestMemberPass::print_starts_from_the_measured_extents()
{
    // The screen fit adds 300 mm to both extents; the report picture
    // starts again from what the pass measured.
    AutoScaleInput in;
    in.t = 4000;
    in.h = 800;
    in.l = 900;
    in.canvas_width = 1000;
    in.canvas_height = 500;
    const AutoScaleResult r = auto_scale(in);
    QCOMPARE(r.h, 1100.0);
    QCOMPARE(r.l, 1200.0);
    // These are the input values without the 300 mm added to h and l above.
    QCOMPARE(r.hp, 800.0);
    QCOMPARE(r.lp, 900.0);
}

void TestMemberPass::print_makes_room_for_force_labels_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("base");
    // Wall construction on the 660 x 780 picture, t 4000: h becomes
    // 0.3 t = 1200, hp 1200, lp 850; H = 780 - 220 = 560.
    // K = 20 + 4000 = 4020: min(600 * 100 / 4020, 500 * 100 / 2050) = 14.9.
    QTest::newRow("no labels") << 0 << 14 << 173;
    // Labels 1000 mm wide: K = 4020 + 1100 = 5120, 60000 / 5120 = 11.7.
    QTest::newRow("wide labels") << 1000 << 11 << 136;
}

void TestMemberPass::print_makes_room_for_force_labels()
{
    QFETCH(int, labels);
    QFETCH(int, scale);
    QFETCH(int, base);
    PrintLayoutInput in;
    in.image_width = 660;
    in.image_height = 780;
    in.k = 0;
    in.t = 4000;
    // The pair h 1100 and hp 800 has the form auto_scale returns, with the screen value 300 mm
    // above the measured one.
    in.h = 1100;
    in.hp = 800;
    in.lp = 800;
    in.label_width = labels;
    const PrintLayoutResult r = print_layout(in);
    // The scale is cut to a whole number before the base is worked out from it: 1240 * 14 / 100 =
    // 173.6 gives 173, whereas the uncut 14.9 would give about 185.
    QCOMPARE(r.scale, scale);
    // G = trunc((1200 + 40) * s / 100).
    QCOMPARE(r.base, base);
}

PONTIX_TEST_MAIN(TestMemberPass)
#include "tst_memberpass.moc"
