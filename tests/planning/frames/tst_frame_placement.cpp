// Place check, length rules and rows of the single frame parts.
#include "testmain.h"

#include "FramePlacement.h"

namespace {

PlacedPart placement_part(const char* lk, const char* text02, double x1, double y1, double richtung)
{
    return {QLatin1String(lk), QLatin1String(text02), x1, y1, richtung};
}

FramePartCatalogueRow placement_catalogue_row()
{
    FramePartCatalogueRow r;
    r.Profil = QStringLiteral("STA T 80-E");
    r.Artikelnummer = QStringLiteral("820032");
    r.Sortierung = 32;
    r.Fn = 30, r.Fx = 10, r.B = 60, r.H = 50, r.S = 8, r.B1 = 80, r.H1 = 80, r.G = 0.7, r.Cn = 70, r.Cwn = 125;
    return r;
}

QVariant placement_value(const ElementRow& row, const char* column)
{
    return row_value(row, QLatin1String(column));
}

FramePlacementEnv placement_wall_env()
{
    FramePlacementEnv e;
    e.c = 0;
    e.lage0 = QStringLiteral("2000");
    e.lagex0 = QStringLiteral("1000");
    e.rightWallX = QStringLiteral("3000");
    e.ceilingY = QStringLiteral("3000");
    return e;
}

}  // namespace

class FramePlacementTest : public QObject {
    Q_OBJECT
private slots:
    void place_check()
    {
        const std::vector<PlacedPart> ceiling = {placement_part("AK", "TXAK", 0, 1000, 2)};
        for (int y : {781, 1000, 1219})
            QCOMPARE(frame_place_conflict(ceiling, 1, 0, y, 2, QString()), 0);
        for (int y : {780, 1220})
            QCOMPARE(frame_place_conflict(ceiling, 1, 0, y, 2, QString()), -1);
        QCOMPARE(frame_place_conflict(ceiling, 1, 0, 1000, 1, QString()), -1);   // other orientation

        const std::vector<PlacedPart> walls = {placement_part("TXWBD", "", 500, 2000, 0), placement_part("WBS", "", 900, 2000, 1)};
        QCOMPARE(frame_place_conflict(walls, 0, 500, 0, 0, QString()), 0);
        QCOMPARE(frame_place_conflict(walls, 0, 500, 0, 1, QString()), -1);
        QCOMPARE(frame_place_conflict(walls, 0, 900, 0, 1, QString()), -1);
        QCOMPARE(frame_place_conflict(walls, 0, 900, 0, 1, QStringLiteral("WBS")), 1);
        // At the walls a cantilever at the same x blocks; at the ceiling a
        // part on the same line and orientation.
        QCOMPARE(frame_place_conflict({placement_part("TXAK", "", 500, 0, 0)}, 0, 500, 0, 0, QString()), 0);
        QCOMPARE(frame_place_conflict({placement_part("TXTKO", "", 0, 1200.7, 0)}, 2, 0, 1200, 0, QString()), 0);
    }

    void lengths_data()
    {
        QTest::addColumn<QString>("rail");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("both valid") << "500" << "500" << true;
        QTest::newRow("profile 501") << "500" << "501" << false;
        QTest::newRow("profile empty") << "500" << "" << false;
        QTest::newRow("rail 0") << "0" << "500" << false;
        QTest::newRow("rail 501") << "501" << "500" << false;
        QTest::newRow("rail 999") << "999" << "300" << false;
        QTest::newRow("profile 1") << "500" << "1" << true;
        // Read as the field's check reads a typed number (German format).
        QTest::newRow("rail 250,4") << "250,4" << "500" << true;
        QTest::newRow("profile 0,5 rounds to 1") << "500" << "0,5" << true;
        QTest::newRow("profile 0,4 rounds to 0") << "500" << "0,4" << false;
        QTest::newRow("rail hexadecimal") << "$1F4" << "500" << false;
        QTest::newRow("profile hexadecimal") << "500" << "0x64" << false;
        QTest::newRow("rail 1,2,3") << "1,2,3" << "500" << false;
        QTest::newRow("profile 1e2") << "500" << "1e2" << false;
        QTest::newRow("profile --5") << "500" << "--5" << false;
        QTest::newRow("profile 12a") << "500" << "12a" << false;
        QTest::newRow("profile 2000,5") << "500" << "2000,5" << false;
        QTest::newRow("profile 99999999999") << "500" << "99999999999" << false;
    }
    void lengths()
    {
        QFETCH(QString, rail);
        QFETCH(QString, profile);
        QFETCH(bool, enabled);
        QCOMPARE(frame_part_lengths(rail, profile).buttonEnabled(), enabled);
    }

    /// The length written is the one the field's check took: "250,4" in the
    /// profile field is a profile of 250 mm, "350,5" one of 351 mm.
    void frame_part_row_takes_the_length_the_check_took()
    {
        FramePartInput in;
        in.kind = fpkEndAdapterE;
        in.x = QStringLiteral("500");
        in.y = QStringLiteral("0");
        in.railLength = QStringLiteral("500");
        in.orientation = 1;
        for (const auto& [typed, length] : {std::pair{"250,4", 250}, std::pair{"350,5", 351}, std::pair{" 1.0 ", 0}}) {
            in.profileLength = QString::fromLatin1(typed);
            const FramePartDecision d = decide_frame_part(in, placement_catalogue_row(), placement_wall_env(), {}, QString());
            if (length == 0) {
                QCOMPARE(d.refusal, FramePartRefusal::BadLength);
                continue;
            }
            QCOMPARE(d.refusal, FramePartRefusal::None);
            QCOMPARE(placement_value(d.row, "XL3").toInt(), length);
        }
    }

    void frame_part_row()
    {
        FramePartInput in;
        in.kind = fpkEndAdapterE;
        in.x = QStringLiteral("500");
        in.y = QStringLiteral("0");
        in.designation = QStringLiteral("A1");
        in.railLength = QStringLiteral("500");
        in.profileLength = QStringLiteral("350");
        in.orientation = 1;
        in.kurzzeichen = QStringLiteral("STA T 80");
        const FramePartDecision d = decide_frame_part(in, placement_catalogue_row(), placement_wall_env(), {}, QString());
        QVERIFY(d.ok());
        const ElementRow& r = d.row;
        QCOMPARE(placement_value(r, "LK").toString(), QStringLiteral("TXWBD"));
        QCOMPARE(placement_value(r, "Text02").toString(), QStringLiteral("TXSTA-E"));
        QCOMPARE(placement_value(r, "Bauteil").toString(), QStringLiteral("STA T 80-E"));
        QCOMPARE(placement_value(r, "XL3").toInt(), 350);
        QCOMPARE(placement_value(r, "W01").toInt(), 0);
        QCOMPARE(placement_value(r, "Kraft3").toInt(), 30);
        QCOMPARE(placement_value(r, "W02").toDouble(), 60.0);
        QCOMPARE(placement_value(r, "W08").toDouble(), 0.7);
        QCOMPARE(placement_value(r, "X").toString(), QStringLiteral("500"));
        QCOMPARE(placement_value(r, "Y").toString(), QStringLiteral("2000"));   // lage0 at the walls
        QCOMPARE(placement_value(r, "Richtung").toString(), QStringLiteral("1"));
        QCOMPARE(placement_value(r, "XL2").toInt(), 80);
    }

    // A profile length from 1 to 99 is refused, not silently dropped; a
    // change overwrites without the checks; a bad position writes nothing.
    void frame_part_refusals()
    {
        FramePartInput in;
        in.kind = fpkEndAdapter;
        in.x = QStringLiteral("500");
        in.y = QStringLiteral("2000");
        in.railLength = QStringLiteral("500");
        in.profileLength = QStringLiteral("99");
        const auto cat = placement_catalogue_row();
        QCOMPARE(decide_frame_part(in, cat, placement_wall_env(), {}, QString()).refusal, FramePartRefusal::ProfileLength);
        in.profileLength = QStringLiteral("100");
        QVERIFY(decide_frame_part(in, cat, placement_wall_env(), {}, QString()).ok());
        const std::vector<PlacedPart> rows = {placement_part("TXWBD", "TXSTA-0", 500, 2000, 0)};
        const FramePartDecision hit = decide_frame_part(in, cat, placement_wall_env(), rows, QString());
        QCOMPARE(hit.refusal, FramePartRefusal::Occupied);
        QCOMPARE(hit.blocking, 0);
        QVERIFY(hit.row.empty());
        in.change = true;
        QVERIFY(decide_frame_part(in, cat, placement_wall_env(), rows, QString()).ok());
        in.change = false;
        in.x = QString();
        QCOMPARE(decide_frame_part(in, cat, placement_wall_env(), {}, QString()).refusal, FramePartRefusal::BadPosition);
        in.x = QStringLiteral("700");
        in.railLength = QStringLiteral("0");
        QCOMPARE(decide_frame_part(in, cat, placement_wall_env(), {}, QString()).refusal, FramePartRefusal::BadLength);
    }

    void ordering_keys_at_the_ceiling()
    {
        FramePlacementEnv env = placement_wall_env();
        env.c = 1;
        FramePartInput in;
        in.kind = fpkBeamBracket;
        in.x = QStringLiteral("800");
        in.y = QStringLiteral("2500");
        in.railLength = in.profileLength = QStringLiteral("500");
        in.orientation = 3;
        const FramePartDecision d = decide_frame_part(in, placement_catalogue_row(), env, {}, QString());
        QCOMPARE(placement_value(d.row, "LK").toString(), QStringLiteral("AK"));
        QCOMPARE(placement_value(d.row, "Text02").toString(), QStringLiteral("TXTKO"));
        QCOMPARE(placement_value(d.row, "X").toString(), QStringLiteral("3000"));   // ceiling y
        QCOMPARE(placement_value(d.row, "Y").toString(), QStringLiteral("3000"));   // right wall x
        QVERIFY(!placement_value(d.row, "XL3").isValid());
    }

    void cantilever_row()
    {
        FramePlacementEnv env = placement_wall_env();
        env.c = 1;
        CantileverInput in;
        in.x = QStringLiteral("1000");
        in.y = QStringLiteral("2800");
        in.orientation = 1;
        in.kurzzeichen = QStringLiteral("AK T 80");
        FramePartCatalogueRow cat = placement_catalogue_row();
        cat.Profil = QStringLiteral("AK T 80-400");
        cat.L = 400;
        cat.G = 3.6;
        const FramePartDecision d = decide_frame_cantilever(in, cat, env, {}, QString());
        QVERIFY(d.ok());
        QCOMPARE(placement_value(d.row, "Text02").toString(), QStringLiteral("TXAK"));
        QCOMPARE(placement_value(d.row, "XL1").toInt(), 400);
        QCOMPARE(placement_value(d.row, "W19").toDouble(), 3.6);
        QCOMPARE(placement_value(d.row, "W18").toInt(), 2800);
        QCOMPARE(placement_value(d.row, "W16").toInt(), 1);
        QVERIFY(!placement_value(d.row, "XL3").isValid());
        in.y = QStringLiteral("28,5");   // not a whole number
        QCOMPARE(decide_frame_cantilever(in, cat, env, {}, QString()).refusal, FramePartRefusal::BadPosition);
    }

    void frame_profile_row()
    {
        FrameProfileCatalogueRow cat;
        cat.Profil = QStringLiteral("TP T 100");
        cat.H = 100, cat.B = 100, cat.Iy = 352, cat.Wy = 70.4, cat.Iz = 300, cat.Wz = 60, cat.G = 10.6;
        FrameProfileInput in;
        in.x = QStringLiteral("250");
        in.length = QStringLiteral("1500");
        in.kurzzeichen = QStringLiteral("Träger");
        const FrameProfileDecision d = decide_frame_profile(in, cat, placement_wall_env(), {QStringLiteral("WD")});
        QVERIFY(d.ok());
        QCOMPARE(placement_value(d.row, "XL1").toDouble(), 1.5);
        QCOMPARE(placement_value(d.row, "X1").toDouble(), 250.0);
        QCOMPARE(placement_value(d.row, "Y1").toDouble(), 2000.0);
        QCOMPARE(placement_value(d.row, "W01").toInt(), 0);
        QCOMPARE(placement_value(d.row, "W11").toDouble(), 352.0);
        QCOMPARE(placement_value(d.row, "XL2").toDouble(), 100.0);
        // Ceiling with anchors, 100 profile under a ceiling at 3000: 2900.
        in.anchorCeiling = true;
        const FrameProfileDecision a = decide_frame_profile(in, cat, placement_wall_env(), {});
        QCOMPARE(placement_value(a.row, "Y").toDouble(), 2900.0);
        QCOMPARE(placement_value(a.row, "Y1").toDouble(), 2900.0);
        QVERIFY(a.setsLevel);
        QCOMPARE(a.level, QStringLiteral("2900"));
        // A second spanning member is refused; a change is not.
        in.anchorCeiling = false;
        QCOMPARE(decide_frame_profile(in, cat, placement_wall_env(), {QStringLiteral("STF")}).refusal,
                 FrameProfileRefusal::RailPresent);
        in.change = true;
        QVERIFY(decide_frame_profile(in, cat, placement_wall_env(), {QStringLiteral("STF")}).ok());
        in.length = QStringLiteral("15oo");
        QCOMPARE(decide_frame_profile(in, cat, placement_wall_env(), {}).refusal, FrameProfileRefusal::BadNumber);
        // The 80/30 profile turned: weak axis values, lying flat with its
        // width as the section height.
        cat.Profil = QStringLiteral("TP T 80/30");
        cat.H = 80, cat.B = 30;
        in.length = QStringLiteral("800");
        in.orientation = 1;
        FramePlacementEnv ceiling = placement_wall_env();
        ceiling.c = 1;
        const FrameProfileDecision w = decide_frame_profile(in, cat, ceiling, {});
        QCOMPARE(placement_value(w.row, "W10").toDouble(), 60.0);
        QCOMPARE(placement_value(w.row, "XL2").toDouble(), 30.0);
        QCOMPARE(placement_value(w.row, "XL3").toDouble(), 80.0);
        QCOMPARE(placement_value(w.row, "W02").toInt(), 1);
        QCOMPARE(placement_value(w.row, "X1").toDouble(), 1000.0);   // lagex0
        QCOMPARE(placement_value(w.row, "Y1").toDouble(), 3000.0);   // ceiling y
    }

    // The orientation cycle with its skips: a cantilever under a ceiling
    // without frame parts stays at orientation 2; a beam bracket at the
    // walls with frame parts drawn always ends at 0.
    void orientation_cycle()
    {
        LageInput in;
        in.cantilever = true;
        in.c = 1;
        in.limit = 1;
        in.ceilingY = QStringLiteral("3000");
        in.lagex0 = QStringLiteral("1000");
        in.lage0 = QStringLiteral("2000");
        in.rightWallX = QStringLiteral("0");
        LageResult r = lage_step(in);
        QCOMPARE(r.tag, 2);
        QCOMPARE(r.x, QStringLiteral("1000"));
        QCOMPARE(r.y, QStringLiteral("3000"));
        in.tag = r.tag;
        QCOMPARE(lage_step(in).tag, 2);

        LageInput wall;
        wall.kind = fpkBeamBracket;
        wall.c = 0;
        wall.limit = 1;
        wall.framePartLines = {QStringLiteral("001500 002000")};
        wall.lage0 = QStringLiteral("2000");
        for (int tag : {-1, 0, 1}) {
            wall.tag = tag;
            const LageResult w = lage_step(wall);
            QCOMPARE(w.tag, 0);
            QCOMPARE(w.x, QStringLiteral("1580"));
        }
        // A holder at the walls steps 0, 1, 0 when there is a right wall.
        LageInput holder;
        holder.kind = fpkHolder;
        holder.rightWallX = QStringLiteral("3000");
        holder.lage0 = QStringLiteral("2000");
        holder.tag = 0;
        const LageResult h = lage_step(holder);
        QCOMPARE(h.tag, 1);
        QCOMPARE(h.x, QStringLiteral("3000"));
        holder.tag = 1;
        QCOMPARE(lage_step(holder).tag, 0);
    }
};

Q_DECLARE_METATYPE(FramePartRefusal)
Q_DECLARE_METATYPE(FrameProfileRefusal)
PONTIX_TEST_MAIN(FramePlacementTest)
#include "tst_frame_placement.moc"
