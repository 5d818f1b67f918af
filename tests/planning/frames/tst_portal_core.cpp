// Dimension checks, generated rows and preview layout of the frame portal.
#include "testmain.h"

#include "FrameParts.h"
#include "FramePortal.h"
#include "PartsList.h"

namespace {

std::vector<FrameProfileRow> portal_catalogue()
{
    return {{QStringLiteral("TP T 80"), 142.0, 35.5, 142.0, 35.5, 6.4, 210000},
            {QStringLiteral("TP T 80/30"), 62.0, 15.5, 21.0, 10.5, 4.1, 210000},
            {QStringLiteral("TP T 100"), 352.0, 70.4, 352.0, 70.4, 10.6, 210000},
            {QStringLiteral("TP T 100/160"), 1060.0, 132.5, 530.0, 106.0, 13.9, 210000}};
}

PortalDimensions portal_dims(const char* post, const char* span, const char* eb1, const char* eb2, const char* eb3)
{
    return {QLatin1String(post), QLatin1String(span), QLatin1String(eb1), QLatin1String(eb2), QLatin1String(eb3)};
}

PortalChoice portal_choice(PortalVariant v, bool level2, bool level3, const char* post = "80",
                           const char* level = "80")
{
    PortalChoice c;
    c.variant = v;
    c.postSeries = QLatin1String(post);
    c.levelSeries = {QLatin1String(level), QLatin1String(level), QLatin1String(level)};
    c.level2 = level2;
    c.level3 = level3;
    return c;
}

QVariant portal_value(const ElementRow& row, const char* column)
{
    return row_value(row, QLatin1String(column));
}

QString portal_label(const PortalGeneration& g, const char* panel)
{
    QString text;
    for (const auto& [p, t] : g.labels)
        if (p == QLatin1String(panel))
            text = t;
    return text;
}

}  // namespace

Q_DECLARE_METATYPE(PortalFault)

class PortalCoreTest : public QObject {
    Q_OBJECT
private slots:
    void dimension_check_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<QString>("post");
        QTest::addColumn<QString>("eb1");
        QTest::addColumn<QString>("eb2");
        QTest::addColumn<QString>("eb3");
        QTest::addColumn<bool>("level2");
        QTest::addColumn<bool>("level3");
        QTest::addColumn<PortalFault>("fault");
        const auto ok = PortalFault::None, height = PortalFault::PostHeight, spacing = PortalFault::Spacing;
        QTest::newRow("floor 1555 passes") << 0 << "1555" << "1500" << "1000" << "500" << false << false << ok;
        QTest::newRow("floor 1554 fails") << 0 << "1554" << "1500" << "1000" << "500" << false << false << height;
        QTest::newRow("ceiling 1665 passes") << 1 << "1665" << "1500" << "1000" << "500" << false << false << ok;
        QTest::newRow("ceiling 1664 fails") << 1 << "1664" << "1500" << "1000" << "500" << false << false << height;
        QTest::newRow("1500/1290 passes") << 0 << "1800" << "1500" << "1290" << "500" << true << false << ok;
        QTest::newRow("1500/1291 spacing") << 0 << "1800" << "1500" << "1291" << "500" << true << false << spacing;
        QTest::newRow("1500/1000/790 passes") << 0 << "1800" << "1500" << "1000" << "790" << true << true << ok;
        // The rule asks 210 mm between levels 2 and 3: 1000 - 210 = 790 < 800.
        QTest::newRow("1500/1000/800 spacing") << 0 << "1800" << "1500" << "1000" << "800" << true << true << spacing;
        QTest::newRow("1500/1000/791 spacing") << 0 << "1800" << "1500" << "1000" << "791" << true << true << spacing;
        QTest::newRow("no level 2: no spacing") << 0 << "1800" << "1500" << "1499" << "1498" << false << false << ok;
        QTest::newRow("height wins over spacing") << 0 << "1500" << "1500" << "1499" << "500" << true << false
                                                  << height;
        QTest::newRow("empty post counts 0") << 0 << "" << "1500" << "1000" << "500" << false << false << height;
        QTest::newRow("pasted text") << 0 << "18x0" << "1500" << "1000" << "500" << false << false
                                     << PortalFault::BadNumber;
    }
    void dimension_check()
    {
        QFETCH(int, variant);
        QFETCH(QString, post);
        QFETCH(QString, eb1);
        QFETCH(QString, eb2);
        QFETCH(QString, eb3);
        QFETCH(bool, level2);
        QFETCH(bool, level3);
        QFETCH(PortalFault, fault);
        const PortalCheck c = check_portal({post, QStringLiteral("1000"), eb1, eb2, eb3}, PortalVariant(variant),
                                           level2, level3);
        QCOMPARE(c.fault, fault);
    }

    // The yellow mark follows the check's comparison, also at the boundary.
    void post_height_mark()
    {
        const auto floor = PortalVariant::Floor, ceiling = PortalVariant::Ceiling;
        QVERIFY(post_height_passes(QStringLiteral("1556"), QStringLiteral("1500"), floor));
        QVERIFY(post_height_passes(QStringLiteral("1555"), QStringLiteral("1500"), floor));
        QVERIFY(!post_height_passes(QStringLiteral("1554"), QStringLiteral("1500"), floor));
        QVERIFY(post_height_passes(QStringLiteral("1665"), QStringLiteral("1500"), ceiling));
        QVERIFY(!post_height_passes(QStringLiteral("1664"), QStringLiteral("1500"), ceiling));
        for (int post = 1540; post < 1580; ++post) {
            const QString p = QString::number(post);
            QCOMPARE(post_height_passes(p, QStringLiteral("1500"), floor),
                     check_portal({p, {}, QStringLiteral("1500"), {}, {}}, floor, false, false).ok());
        }
    }

    /// The mark judges the number the field takes when the user leaves it:
    /// German "1.800" is 1800 and "1555,4" rounds to 1555, while the
    /// hexadecimal "$708" (1800), which the field refuses, took the mark
    /// away.
    void post_height_mark_reads_as_the_field()
    {
        const auto floor = PortalVariant::Floor;
        const struct {
            const char* post;
            const char* level;
            bool passes;
        } rows[] = {
            {"1.800", "1500", true},  {"1555,4", "1500", true}, {"1554,5", "1500", true}, {"1554,4", "1500", false},
            {"1800", "1.500", true},  {"$708", "1500", false},  {"0x708", "1500", false}, {"1e4", "1500", false},
            {"1,8,0,0", "1500", false}, {"--1800", "1500", false}, {"1800a", "1500", false},
            {"99999999999", "1500", false}, {"1800", "12a", false},
        };
        for (const auto& r : rows) {
            const QString post = QString::fromLatin1(r.post), level = QString::fromLatin1(r.level);
            QVERIFY2(post_height_passes(post, level, floor) == r.passes, r.post);
            QVERIFY2(check_portal({post, {}, level, {}, {}}, floor, false, false).ok() == r.passes, r.post);
        }
        const NumberLimits level1 = level1_limits(QStringLiteral("80"));
        QCOMPARE(judge_number(QStringLiteral("1.500"), level1).verdict, NumberVerdict::Good);
        QCOMPARE(judge_number(QStringLiteral("$5DC"), level1).verdict, NumberVerdict::NoNumber);
    }

    /// Each field takes one range, the one its refusal names: the span and
    /// level 1 by post series, the drawing's for a series without one.
    void ranges()
    {
        const struct {
            const char* series;
            bool span;
            const char* passes;
            const char* refused;
        } rows[] = {
            {"80", true, "500 3000 2999,6", "499 3001 0 -1"},
            {"TP T 100", true, "500 4000 1000", "499 4001 5000 0 -1"},
            {"100/160", true, "0 9000 100000", "-1 100001"},
            {"80", false, "300 3000", "299 3001 0"},
            {"100", false, "300 4000 1500", "299 4001 0"},
        };
        for (const auto& r : rows) {
            const QString series = QString::fromLatin1(r.series);
            const NumberLimits l = r.span ? span_limits(series) : level1_limits(series);
            QVERIFY(l.whole && l.minIncluded);
            QCOMPARE(l.unit, QStringLiteral("mm"));
            for (const QString& v : QString::fromLatin1(r.passes).split(QLatin1Char(' ')))
                QVERIFY2(judge_number(v, l).verdict == NumberVerdict::Good, qPrintable(series + QLatin1Char(' ') + v));
            for (const QString& v : QString::fromLatin1(r.refused).split(QLatin1Char(' ')))
                QVERIFY2(judge_number(v, l).verdict == NumberVerdict::OutOfRange, qPrintable(series + QLatin1Char(' ') + v));
        }
        QCOMPARE(span_limits(QStringLiteral("80")).max, 3000.0);
        QCOMPARE(span_limits(QStringLiteral("TP T 100")).min, 500.0);
    }

    /// The post height reaches from level 1 plus the connector's margin to
    /// the drawing's end: the least height the "Übernehmen" check passes.
    void post_height_range()
    {
        const struct {
            const char* eb1;
            PortalVariant v;
            double least;
        } rows[] = {
            {"1500", PortalVariant::Floor, 1555},  {"1500", PortalVariant::Ceiling, 1665},
            {"1.500", PortalVariant::Floor, 1555}, {"", PortalVariant::Floor, 55},
            {"12a", PortalVariant::Floor, 55},     {"99999999", PortalVariant::Floor, 100000},
        };
        for (const auto& r : rows) {
            const NumberLimits l = post_height_limits(QString::fromLatin1(r.eb1), r.v);
            QCOMPARE(l.min, r.least);
            QCOMPARE(l.max, 100000.0);
            QVERIFY(l.minIncluded && l.whole);
        }
        // The range and the check agree at the boundary.
        for (int post = 1550; post < 1560; ++post) {
            const QString p = QString::number(post);
            QCOMPARE(judge_number(p, post_height_limits(QStringLiteral("1500"), PortalVariant::Floor)).verdict
                         == NumberVerdict::Good,
                     check_portal({p, {}, QStringLiteral("1500"), {}, {}}, PortalVariant::Floor, false, false).ok());
        }
    }

    /// Levels 2 and 3 lie above the fixing surface, below the posts and in
    /// order: the range each takes ends where the "Übernehmen" check would
    /// refuse it.
    void lower_level_ranges()
    {
        const struct {
            int level;
            PortalVariant v;
            const char *post, *eb1, *eb2, *eb3;
            bool level3;
            double min;
            bool minIncluded;
            double max;
        } rows[] = {
            {2, PortalVariant::Floor, "1800", "1500", "1000", "500", false, 0, false, 1290},
            {2, PortalVariant::Floor, "1800", "1500", "1000", "500", true, 710, true, 1290},
            {3, PortalVariant::Floor, "1800", "1500", "1000", "500", true, 0, false, 790},
            // Level 1 above the posts: the posts bound the lower levels.
            {2, PortalVariant::Floor, "1400", "1500", "1000", "500", false, 0, false, 1290},
            {2, PortalVariant::Floor, "1300", "1500", "1000", "500", false, 0, false, 1245},
            {2, PortalVariant::Ceiling, "1300", "1500", "1000", "500", false, 0, false, 1135},
            // A neighbour that is no number sets no bound.
            {2, PortalVariant::Floor, "", "12a", "1000", "", true, 0, false, 100000},
            {3, PortalVariant::Floor, "1800", "1500", "", "500", true, 0, false, 1745},
        };
        for (const auto& r : rows) {
            const NumberLimits l = lower_level_limits(r.level, portal_dims(r.post, "1000", r.eb1, r.eb2, r.eb3), r.v, r.level3);
            const QString row = QStringLiteral("level %1, posts %2, levels %3/%4/%5")
                                    .arg(r.level).arg(QLatin1String(r.post), QLatin1String(r.eb1), QLatin1String(r.eb2), QLatin1String(r.eb3));
            QVERIFY2(l.min == r.min && l.minIncluded == r.minIncluded && l.max == r.max && l.whole,
                     qPrintable(row + QStringLiteral(": %1%2 .. %3").arg(l.minIncluded ? "" : ">").arg(l.min).arg(l.max)));
        }
        // Level 1: its series' range, above level 2; the posts follow it.
        const struct {
            const char* eb2;
            bool level2;
            double min, max;
        } level1Rows[] = {
            {"1000", true, 1210, 4000},
            {"1000", false, 300, 4000},
            {"", true, 300, 4000},
            {"12a", true, 300, 4000},
            {"50", true, 300, 4000},
            // A bound that leaves no height: the series' range alone.
            {"3900", true, 300, 4000},
        };
        for (const auto& r : level1Rows) {
            const NumberLimits l = level1_field_limits(QStringLiteral("TP T 100"), portal_dims("1800", "1000", "1500", r.eb2, "500"), r.level2);
            QVERIFY2(l.min == r.min && l.minIncluded && l.max == r.max && l.whole,
                     qPrintable(QStringLiteral("level 2 %1: %2 .. %3").arg(QLatin1String(r.eb2)).arg(l.min).arg(l.max)));
        }
        const NumberLimits one = level1_field_limits(QStringLiteral("TP T 100"), portal_dims("1800", "1000", "1500", "1000", "500"), true);
        for (const char* eb1 : {"1209", "1210", "1745"})
            QCOMPARE(judge_number(QLatin1String(eb1), one).verdict == NumberVerdict::Good,
                     check_portal(portal_dims("1800", "1000", eb1, "1000", "500"), PortalVariant::Floor, true, false).ok());

        // The range and the spacing check agree at their ends.
        const PortalDimensions d = portal_dims("1800", "1000", "1500", "1000", "500");
        const NumberLimits two = lower_level_limits(2, d, PortalVariant::Floor, true);
        const NumberLimits three = lower_level_limits(3, d, PortalVariant::Floor, true);
        for (const char* eb2 : {"709", "710", "1290", "1291"}) {
            const bool inRange = judge_number(QLatin1String(eb2), two).verdict == NumberVerdict::Good;
            QCOMPARE(inRange, check_portal(portal_dims("1800", "1000", "1500", eb2, "500"), PortalVariant::Floor, true, true).ok());
        }
        for (const char* eb3 : {"0", "1", "790", "791"})
            QCOMPARE(judge_number(QLatin1String(eb3), three).verdict == NumberVerdict::Good, QLatin1String(eb3) != QLatin1String("0") && QLatin1String(eb3) != QLatin1String("791"));
    }

    /// The editor of a built portal holds levels as y of the drawing: under
    /// a ceiling the height runs the other way, and a range turned round
    /// must keep its ends (a level above the fixing surface lies below the
    /// ceiling line, never on it).
    void editor_ranges_under_a_ceiling()
    {
        const PortalEditorFields f{QStringLiteral("1000"), QStringLiteral("1800"),
                                   {QStringLiteral("3500"), QStringLiteral("4000"), QStringLiteral("12a")}};
        const PortalDimensions hung = editor_dimensions(f, true, 5000);
        QCOMPARE(QStringList({hung.eb1, hung.eb2, hung.eb3}), QStringList({"1500", "1000", "12a"}));
        const PortalDimensions floor = editor_dimensions(f, false, 0);
        QCOMPARE(QStringList({floor.eb1, floor.eb2, floor.eb3}), QStringList({"3500", "4000", "12a"}));

        const struct {
            PortalField field;
            double min, max;   // of y under a ceiling at 5000
        } rows[] = {
            {PortalField::Level3, 4210, 4999},   // height over 0 to 790
            {PortalField::Level2, 3710, 4290},   // height 710 to 1290
            {PortalField::Level1, 1000, 3790},   // height 1210 to 4000
        };
        const PortalDimensions d = portal_dims("1800", "1000", "1500", "1000", "500");
        for (const auto& r : rows) {
            const NumberLimits heights = portal_field_limits(r.field, QStringLiteral("TP T 100"), d, PortalVariant::Floor, true, true);
            const NumberLimits y = editor_level_limits(heights, true, 5000);
            QVERIFY2(y.min == r.min && y.minIncluded && y.max == r.max && y.whole,
                     qPrintable(QStringLiteral("%1 .. %2").arg(y.min).arg(y.max)));
            const NumberLimits same = editor_level_limits(heights, false, 0);
            QVERIFY(same.min == heights.min && same.max == heights.max && same.minIncluded == heights.minIncluded);
        }
    }

    /// A portal read back from its file is labelled as it was generated:
    /// each member by its own profile, the 80/30 level in the 80 series.
    void labels_by_each_members_profile()
    {
        auto label = [](const std::vector<std::pair<QString, QString>>& labels, const char* panel) {
            QString text = QStringLiteral("<none>");
            for (const auto& [p, t] : labels)
                if (p == QLatin1String(panel))
                    text = t;
            return text;
        };
        const auto posts = portal_labels(QStringLiteral("TP T 100/160"), {QStringLiteral("TP T 100"), QString(), QString()});
        QCOMPARE(label(posts, "Panel289"), QStringLiteral(" Trastel TP T 100/160"));
        QCOMPARE(label(posts, "Panel285"), QStringLiteral(" WBD T 100/160"));
        QCOMPARE(label(posts, "Panel300"), QStringLiteral(" Trastel TP T 100"));
        QCOMPARE(label(posts, "Panel302"), QStringLiteral(" STA T 100"));
        const auto flat = portal_labels(QStringLiteral("TP T 80"), {QStringLiteral("TP T 80/30"), QString(), QString()});
        QCOMPARE(label(flat, "Panel285"), QStringLiteral(" WBD T 80"));
        QCOMPARE(label(flat, "Panel300"), QStringLiteral(" Trastel TP T 80/30"));
        QCOMPARE(label(flat, "Panel308"), QStringLiteral(" STA T 80/30-E"));
        QCOMPARE(label(flat, "Panel386"), QStringLiteral("<none>"));
        const struct {
            const char* level1;
            const char* series;
        } series[] = {{"TP T 80", "TP T 80"}, {"TP T 80/30", "TP T 80"}, {"Trägerprofil TP T 80", "TP T 80"},
                      {"TP T 100", "TP T 100"}, {"TP T 100/160", "TP T 100"}};
        for (const auto& r : series)
            QCOMPARE(portal_series_of_level1(QString::fromUtf8(r.level1)), QLatin1String(r.series));
    }

    void floor_portal_rows()
    {
        const PortalGeneration g = generate_portal(portal_dims("1800", "1000", "1500", "1000", "500"),
                                                   portal_choice(PortalVariant::Floor, false, false),
                                                   portal_catalogue());
        QVERIFY(g.ok());
        QCOMPARE(g.rows.size(), size_t(3));
        const int expected[3][5] = {{500, 0, 1800}, {1500, 0, 1800}, {500, 1500, 1000}};
        const char* lk[3] = {"TP_V1", "TP_V2", "TP_E1"};
        const char* ln[3] = {"11", "12", "01"};
        for (int i = 0; i < 3; ++i) {
            const ElementRow& r = g.rows[size_t(i)];
            QCOMPARE(portal_value(r, "LK").toString(), QLatin1String(lk[i]));
            QCOMPARE(portal_value(r, "LN").toString(), QLatin1String(ln[i]));
            QCOMPARE(portal_value(r, "X").toInt(), expected[i][0]);
            QCOMPARE(portal_value(r, "X1").toInt(), expected[i][0]);
            QCOMPARE(portal_value(r, "Y").toInt(), expected[i][1]);
            QCOMPARE(portal_value(r, "Y1").toInt(), expected[i][1]);
            QCOMPARE(portal_value(r, "XL1").toInt(), expected[i][2]);
            QCOMPARE(portal_value(r, "W13").toInt(), 500);
            QCOMPARE(portal_value(r, "W14").toInt(), 1000);
            QCOMPARE(portal_value(r, "W15").toInt(), 1500);
            QCOMPARE(portal_value(r, "Richtung").toInt(), 0);
            QCOMPARE(portal_value(r, "W01").toInt(), 80);
            QCOMPARE(portal_value(r, "W10").toDouble(), 35.5);
            QCOMPARE(portal_value(r, "W11").toDouble(), 142.0);
            QCOMPARE(portal_value(r, "W12").toDouble(), 6.4);
            QCOMPARE(portal_value(r, "W21").toDouble(), 210000.0);
            QCOMPARE(portal_value(r, "Bauteil").toString(), frame_parts::kProfile80);
            QVERIFY(!portal_value(r, "Text01").isValid());
        }
        QCOMPARE(g.levelFlags, (std::array<int, 3>{1, 0, 0}));
        QCOMPARE(g.base, QStringLiteral("0"));
        QCOMPARE(g.level1Height, QStringLiteral("1500"));
        QCOMPARE(portal_label(g, "Panel289"), QStringLiteral(" Trastel TP T 80"));
        QCOMPARE(portal_label(g, "Panel285"), QStringLiteral(" WBD T 80"));
        QCOMPARE(portal_label(g, "Panel396"), QStringLiteral(" STA T 80"));
    }

    void ceiling_portal_rows()
    {
        const PortalGeneration g = generate_portal(portal_dims("1800", "1000", "1500", "1000", "500"),
                                                   portal_choice(PortalVariant::Ceiling, true, true),
                                                   portal_catalogue());
        QVERIFY(g.ok());
        QCOMPARE(g.rows.size(), size_t(6));
        const ElementRow& wd = g.rows[0];
        QCOMPARE(portal_value(wd, "LK").toString(), QStringLiteral("WD"));
        QCOMPARE(portal_value(wd, "Bauteil").toString(), QStringLiteral("Decke"));
        QCOMPARE(portal_value(wd, "Kurzzeichen").toString(), QStringLiteral("WaD"));
        QCOMPARE(portal_value(wd, "X1").toInt(), 0);
        QCOMPARE(portal_value(wd, "Y1").toInt(), 5000);
        QCOMPARE(portal_value(wd, "W04").toInt(), 5000);
        QCOMPARE(portal_value(wd, "W06").toInt(), 6);
        QVERIFY(!portal_value(wd, "X").isValid());
        const char* lk[5] = {"TP_V1", "TP_V2", "TP_E1", "TP_E2", "TP_E3"};
        const int y[5] = {5000, 5000, 3500, 4000, 4500};
        for (int i = 0; i < 5; ++i) {
            const ElementRow& r = g.rows[size_t(i + 1)];
            QCOMPARE(portal_value(r, "LK").toString(), QLatin1String(lk[i]));
            QCOMPARE(portal_value(r, "Y").toInt(), y[i]);
            QCOMPARE(portal_value(r, "Y1").toInt(), y[i]);
            QCOMPARE(portal_value(r, "Richtung").toInt(), 1);
        }
        QCOMPARE(g.levelFlags, (std::array<int, 3>{1, 1, 1}));
        QCOMPARE(g.base, QStringLiteral("5000"));
    }

    void section_values_by_profile()
    {
        PortalChoice c = portal_choice(PortalVariant::Floor, true, false, "100/160", "80/30");
        c.levelSeries[1] = QStringLiteral("100/160");
        const PortalGeneration g = generate_portal(portal_dims("1800", "", "1500", "1000", "500"), c,
                                                   portal_catalogue());
        QVERIFY(g.ok());
        // Empty span: 1000.
        QCOMPARE(portal_value(g.rows[1], "X").toInt(), 1500);
        QCOMPARE(portal_value(g.rows[0], "W01").toInt(), 160);
        const ElementRow& e1 = g.rows[2];
        QCOMPARE(portal_value(e1, "W01").toInt(), 30);
        QCOMPARE(portal_value(e1, "W11").toDouble(), 21.0);   // Iz, the weak axis
        QCOMPARE(portal_value(e1, "W10").toDouble(), 10.5);   // Wz
        QCOMPARE(portal_value(e1, "XL1").toInt(), 1000);
        QCOMPARE(portal_label(g, "Panel302"), QStringLiteral(" STA T 80/30-E"));
        QCOMPARE(portal_label(g, "Panel285"), QStringLiteral(" WBD T 100/160"));
        QCOMPARE(portal_label(g, "Panel386"), QStringLiteral(" Trastel TP T 100/160"));
        QCOMPARE(portal_label(g, "Panel412"), QStringLiteral(" WDP T 100-140"));
    }

    // Nothing is generated from an input the statics could not use.
    void refusals()
    {
        const auto cat = portal_catalogue();
        const auto dims = portal_dims("1800", "1000", "1500", "1000", "500");
        struct Case {
            PortalDimensions d;
            PortalChoice c;
            std::vector<FrameProfileRow> cat;
            GenerationRefusal why;
        };
        std::vector<FrameProfileRow> no160 = cat;
        no160.pop_back();
        std::vector<FrameProfileRow> zeroE = cat;
        zeroE[0].E = 0;
        const Case cases[] = {
            {portal_dims("1800", "1o00", "1500", "1000", "500"), portal_choice(PortalVariant::Floor, false, false),
             cat, GenerationRefusal::BadNumber},
            {portal_dims("", "1000", "1500", "1000", "500"), portal_choice(PortalVariant::Floor, false, false), cat,
             GenerationRefusal::BadNumber},
            {dims, portal_choice(PortalVariant::Floor, false, true), cat, GenerationRefusal::Level3WithoutLevel2},
            {dims, portal_choice(PortalVariant::Floor, false, false, "80/30"), cat,
             GenerationRefusal::SeriesNotAllowed},
            {dims, portal_choice(PortalVariant::Floor, false, false, "80", "41/41"), cat,
             GenerationRefusal::SeriesNotAllowed},
            {dims, portal_choice(PortalVariant::Floor, false, false, "100/160"), no160,
             GenerationRefusal::ProfileMissing},
            {dims, portal_choice(PortalVariant::Ceiling, false, false), zeroE, GenerationRefusal::ProfileMissing},
        };
        for (const Case& k : cases) {
            const PortalGeneration g = generate_portal(k.d, k.c, k.cat);
            QCOMPARE(g.refusal, k.why);
            QVERIFY(g.rows.empty());
        }
    }

    void replaces_earlier_portal()
    {
        const std::vector<ExistingPortalRow> rows = {
            {1, QStringLiteral("WD"), QStringLiteral("Decke"), QStringLiteral("WaD"), 6},
            {2, QStringLiteral("WD"), QStringLiteral("Wand links"), QStringLiteral("WaL"), 6},
            {3, QStringLiteral("TP_V1"), {}, {}, 0},
            {4, QStringLiteral("KF"), {}, {}, 0},
            {5, QStringLiteral("TP_V2"), {}, {}, 0},
            {6, QStringLiteral("TP_E1"), {}, {}, 0},
            {7, QStringLiteral("WD"), QStringLiteral("Decke"), QStringLiteral("WaD"), 3},
        };
        QCOMPARE(replaced_portal_rows(rows), (std::vector<int>{1, 3, 5, 6}));
    }

    void preview_marks()
    {
        const PortalSketch ceiling = portal_sketch(PortalVariant::Ceiling, 500);
        QCOMPARE(ceiling.markY, (std::array<int, 3>{410, 275, 140}));
        QCOMPARE(ceiling.editTop, (std::array<int, 3>{410, 275, 140}));
        QCOMPARE(ceiling.levelY, (std::array<int, 3>{435, 300, 165}));
        const PortalSketch floor = portal_sketch(PortalVariant::Floor, 500);
        QCOMPARE(floor.markY, (std::array<int, 3>{50, 180, 310}));
        QCOMPARE(floor.editTop, (std::array<int, 3>{50, 180, 310}));
        QCOMPARE(floor.levelY, (std::array<int, 3>{70, 200, 335}));
    }

    // The designation column of a 300 px cell starts 6 px (heading) and 4 px
    // (lines) from its left edge; the unit is centred 40 px from the right.
    void parts_list_layout()
    {
        const int left = 100, right = left + 300;
        QCOMPARE(right - parts_list_offset(4, 57) - left, 6);
        QCOMPARE(right - parts_list_offset(4, 57) - 2 - left, 4);
        QCOMPARE(parts_list_offset(3, 21), 50);
        QCOMPARE(parts_list_offset(1, 40), 42);
        QCOMPARE(parts_list_offset(5, 40), 0);
        QCOMPARE(parts_list_heading(true, 0), 1044);   // "Position"
        QCOMPARE(parts_list_heading(false, 0), 514);   // "Anzahl"
        QCOMPARE(parts_list_heading(false, 4), 43);    // "Bezeichnung"
        QCOMPARE(parts_list_heading(true, 5), 0);
    }
};

Q_DECLARE_METATYPE(GenerationRefusal)
PONTIX_TEST_MAIN(PortalCoreTest)
#include "tst_portal_core.moc"
