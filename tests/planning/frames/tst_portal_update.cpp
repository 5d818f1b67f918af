// The editor's sketch scale and the update of a frame already in the table.
#include "testmain.h"

#include "PortalUpdate.h"

namespace {

PortalTableRow update_row(int recNo, const char* lk, double y, double y1 = 0, double richtung = 0,
                          const char* bauteil = "TP T 100")
{
    PortalTableRow r;
    r.recNo = recNo;
    r.LK = QLatin1String(lk);
    r.Bauteil = QLatin1String(bauteil);
    r.Y = y;
    r.Y1 = y1;
    r.Richtung = richtung;
    return r;
}

PortalEditInput update_input(int series, const char* L, const char* y1, const char* y2, const char* y3,
                             const char* h, bool hung)
{
    PortalEditInput in;
    in.seriesItem = series;
    in.L = QLatin1String(L);
    in.y1 = QLatin1String(y1);
    in.y2 = QLatin1String(y2);
    in.y3 = QLatin1String(y3);
    in.h = QLatin1String(h);
    in.s80 = {QStringLiteral("35,5"), QStringLiteral("142"), QStringLiteral("6,4")};
    in.s100 = {QStringLiteral("70,4"), QStringLiteral("352"), QStringLiteral("10,6")};
    in.hung = hung;
    in.HH = series == 0 ? QStringLiteral("80") : QStringLiteral("100");
    in.rb100 = {series == 1, series == 1, series == 1};
    return in;
}

QVariant update_value(const ElementRow& row, const char* column)
{
    return row_value(row, QLatin1String(column));
}

const ElementRow* change_of(const std::vector<std::pair<int, ElementRow>>& changes, int recNo)
{
    for (const auto& [n, row] : changes)
        if (n == recNo)
            return &row;
    return nullptr;
}

}  // namespace

class PortalUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void sketch_scale()
    {
        const double s = editor_sketch_scale(672, 1800);
        QVERIFY(qAbs(s - 0.36324) < 5e-6);
        QCOMPARE(editor_post_end_y(false, 672, s, 1800), 8);
        QCOMPARE(editor_level_y(false, 672, s, 2000, 1800), 18);
        QCOMPARE(editor_level_y(true, 672, s, 5000, 3500), int(1500 * s + 10));
        QCOMPARE(editor_sketch_scale(500, 0), 10.0);   // empty post height: h = 0
    }

    // Hung from a ceiling at 5000: levels 3500/4000/4500, L 1200, h 1800.
    void rewrites_members_in_place()
    {
        const std::vector<PortalTableRow> rows = {
            update_row(1, "WD", 0, 5000, 0, "Decke"), update_row(2, "TP_V1", 5000, 5000, 1),
            update_row(3, "TP_V2", 5000, 5000, 1),    update_row(4, "TP_E1", 3500, 3500, 1),
            update_row(5, "TP_E2", 4000, 4000, 1),    update_row(6, "TP_E3", 4500, 4500, 1)};
        PortalEditInput in = update_input(1, "1200", "3500", "4000", "4500", "1800", true);
        in.level2 = in.level3 = true;
        const PortalEditResult r = update_portal(in, rows);
        QVERIFY(r.ok());
        QCOMPARE(r.c, 5000);
        QCOMPARE(r.rewrites.size(), size_t(5));
        for (const auto& [n, row] : r.rewrites) {
            QCOMPARE(update_value(row, "W15").toInt(), 1500);
            QCOMPARE(update_value(row, "W14").toInt(), 1000);
            QCOMPARE(update_value(row, "W13").toInt(), 500);
            QCOMPARE(update_value(row, "W01").toInt(), 100);
            QCOMPARE(update_value(row, "W11").toDouble(), 352.0);
            QCOMPARE(update_value(row, "XL1").toInt(), n <= 3 ? 1800 : 1200);
        }
        QCOMPARE(update_value(*change_of(r.rewrites, 3), "X").toInt(), 1700);
        QCOMPARE(update_value(*change_of(r.rewrites, 3), "X1").toInt(), 1700);
        QVERIFY(!update_value(*change_of(r.rewrites, 2), "X").isValid());
        QCOMPARE(update_value(*change_of(r.rewrites, 5), "Y1").toInt(), 4000);
        QVERIFY(r.added.empty());
        QVERIFY(r.deleted.empty());
    }

    // "Übernehmen" with the portal as it stands: the heights of the levels
    // not built stay as the rows hold them (the editor shows 0 for a level
    // switched off), standing or hung; a level switched on takes its field.
    void levels_not_built_keep_their_stored_heights()
    {
        struct Case {
            const char* name;
            bool hung;
            double post, level1;
        } cases[] = {{"standing", false, 0, 1500}, {"hung", true, 5000, 3500}};
        for (const Case& c : cases) {
            std::vector<PortalTableRow> rows = {update_row(1, "TP_V1", c.post, c.post, c.hung),
                                                update_row(2, "TP_V2", c.post, c.post, c.hung),
                                                update_row(3, "TP_E1", c.level1, c.level1, c.hung)};
            for (PortalTableRow& r : rows)
                r.levelHeights = {QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("500")};
            const QByteArray y1 = QByteArray::number(int(c.level1));
            PortalEditInput in = update_input(1, "1000", y1.constData(), "0", "0", "1800", c.hung);
            in.eb = {QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("500")};
            PortalEditResult r = update_portal(in, rows);
            QVERIFY2(r.ok(), c.name);
            QCOMPARE(r.rewrites.size(), size_t(3));
            for (const auto& [n, row] : r.rewrites) {
                QVERIFY2(update_value(row, "W15").toInt() == 1500, c.name);
                QVERIFY2(update_value(row, "W14").toString() == QLatin1String("1000"), c.name);
                QVERIFY2(update_value(row, "W13").toString() == QLatin1String("500"), c.name);
            }
            // Level 2 switched on at 1200 mm from the fixing surface.
            in.level2 = true;
            in.y2 = c.hung ? QStringLiteral("3800") : QStringLiteral("1200");
            r = update_portal(in, rows);
            QVERIFY2(r.ok(), c.name);
            QVERIFY2(update_value(*change_of(r.rewrites, 1), "W14").toInt() == 1200, c.name);
            QVERIFY2(update_value(*change_of(r.rewrites, 1), "W13").toString() == QLatin1String("500"), c.name);
        }
    }

    // A floor portal stays a floor portal: offsets are the y values and an
    // added level stands (Richtung 0), with or without a floor row.
    void floor_portal_adds_level_standing()
    {
        const std::vector<PortalTableRow> rows = {update_row(1, "TP_V1", 0), update_row(2, "TP_V2", 0),
                                                  update_row(3, "TP_E1", 1500, 1500)};
        PortalEditInput in = update_input(0, "1000", "1500", "1000", "0", "1800", false);
        in.level2 = true;
        const PortalEditResult r = update_portal(in, rows);
        QVERIFY(r.ok());
        QCOMPARE(r.c, 0);
        QCOMPARE(update_value(*change_of(r.rewrites, 1), "W15").toInt(), 1500);
        QCOMPARE(update_value(*change_of(r.rewrites, 1), "W14").toInt(), 1000);
        QCOMPARE(r.added.size(), size_t(1));
        const ElementRow& e2 = r.added[0];
        QCOMPARE(update_value(e2, "LK").toString(), QStringLiteral("TP_E2"));
        QCOMPARE(update_value(e2, "LN").toString(), QStringLiteral("02"));
        QCOMPARE(update_value(e2, "Richtung").toInt(), 0);
        QCOMPARE(update_value(e2, "Y").toInt(), 1000);
        QCOMPARE(update_value(e2, "W14").toInt(), 1000);
        QCOMPARE(update_value(e2, "W21").toInt(), 210000);
        QCOMPARE(update_value(e2, "Bauteil").toString(), QStringLiteral("TP T 80"));
        QCOMPARE(r.levelFlags, (std::array<int, 3>{-1, 1, -1}));
        // Level 2 with y 0 is not added.
        in.y2 = QStringLiteral("0");
        QVERIFY(update_portal(in, rows).added.empty());
    }

    void removing_levels_resets_their_flags()
    {
        const std::vector<PortalTableRow> rows = {
            update_row(1, "TP_V1", 0), update_row(2, "TP_V2", 0), update_row(3, "TP_E1", 1500),
            update_row(4, "TP_E2", 1000), update_row(5, "TP_E2", 1000), update_row(6, "TP_E3", 500)};
        const PortalEditInput in = update_input(0, "1000", "1500", "1000", "500", "1800", false);
        const PortalEditResult r = update_portal(in, rows);
        QVERIFY(r.ok());
        // Both rows of level 2 are rewritten; only the later one is deleted.
        QVERIFY(change_of(r.rewrites, 4) && change_of(r.rewrites, 5));
        QCOMPARE(r.deleted, (std::vector<int>{6, 5}));
        QCOMPARE(r.levelFlags, (std::array<int, 3>{-1, 0, 0}));
    }

    void moves_loads_with_their_level()
    {
        const std::vector<PortalTableRow> rows = {
            update_row(1, "WD", 0, 5000, 0, "Decke"), update_row(2, "TP_V1", 5000, 5000, 1),
            update_row(3, "TP_E1", 3500, 3500, 1),    update_row(4, "TP_E2", 4000, 4000, 1),
            update_row(5, "KF", 3500, 3500, 0),       update_row(6, "RR", 0, 3920, 1),
            update_row(7, "KF", 3501, 3501, 0),       update_row(8, "QK", 0, 3500, 0)};
        PortalEditInput in = update_input(0, "1000", "3400", "4100", "4500", "1800", true);
        in.level2 = true;
        in.adaptOthers = true;
        in.eb = {QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("500")};
        const PortalEditResult r = update_portal(in, rows);
        QVERIFY(r.ok());
        const ElementRow* kf = change_of(r.moved, 5);
        QVERIFY(kf);
        QCOMPARE(update_value(*kf, "Y").toInt(), 3400);
        QCOMPARE(update_value(*kf, "Y1").toInt(), 3400);
        QCOMPARE(update_value(*kf, "W01").toInt(), 1600);
        const ElementRow* rr = change_of(r.moved, 6);
        QVERIFY(rr);
        QCOMPARE(update_value(*rr, "Y1").toInt(), 4020);
        QVERIFY(!update_value(*rr, "W01").isValid());
        QVERIFY(!change_of(r.moved, 7));
        QCOMPARE(update_value(*change_of(r.moved, 8), "W01").toInt(), 3400);
        QCOMPARE(r.panel7, QStringLiteral("1500 / 1580"));
        QVERIFY(r.writeLevelHeights);
        QCOMPARE(r.levelHeights[0], QStringLiteral("1600"));
        QCOMPARE(r.levelHeights[1], QStringLiteral("900"));
    }

    void moves_loads_on_the_floor()
    {
        const std::vector<PortalTableRow> rows = {update_row(1, "WD", 0, 0, 0, "Fußboden"),
                                                  update_row(2, "TP_V1", 0), update_row(3, "TP_E1", 1500),
                                                  update_row(4, "KF", 1500, 1500, 0)};
        PortalEditInput in = update_input(0, "1000", "1600", "1000", "500", "1800", false);
        in.adaptOthers = true;
        in.eb = {QStringLiteral("1500"), QStringLiteral("1000"), QStringLiteral("500")};
        const PortalEditResult r = update_portal(in, rows);
        const ElementRow* kf = change_of(r.moved, 4);
        QVERIFY(kf);
        QCOMPARE(update_value(*kf, "Y").toInt(), 1600);
        QCOMPARE(update_value(*kf, "W01").toInt(), -1600);
        QCOMPARE(r.levelHeights[0], QStringLiteral("1600"));
        // Without "Alle Anpassen" neither loads nor level heights change.
        in.adaptOthers = false;
        const PortalEditResult still = update_portal(in, rows);
        QVERIFY(still.moved.empty());
        QVERIFY(!still.writeLevelHeights);
    }

    void refusals()
    {
        const std::vector<PortalTableRow> rows = {update_row(1, "TP_V1", 0), update_row(2, "TP_E1", 1500)};
        PortalEditInput none = update_input(0, "1000", "1500", "1000", "500", "1800", false);
        none.seriesItem = -1;
        QCOMPARE(update_portal(none, rows).refusal, PortalEditRefusal::NoSeries);
        PortalEditInput empty = update_input(0, "", "1500", "1000", "500", "1800", false);
        QCOMPARE(update_portal(empty, rows).refusal, PortalEditRefusal::BadNumber);
        PortalEditInput level3 = update_input(0, "1000", "1500", "1000", "500", "1800", false);
        level3.level3 = true;
        QCOMPARE(update_portal(level3, rows).refusal, PortalEditRefusal::Level3WithoutLevel2);
        PortalEditInput section = update_input(1, "1000", "1500", "1000", "500", "1800", false);
        section.s100.I = QStringLiteral("I100");
        const PortalEditResult r = update_portal(section, rows);
        QCOMPARE(r.refusal, PortalEditRefusal::BadSection);
        QVERIFY(r.rewrites.empty());
    }
};

Q_DECLARE_METATYPE(PortalEditRefusal)
PONTIX_TEST_MAIN(PortalUpdateTest)
#include "tst_portal_update.moc"
