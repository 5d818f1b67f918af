/*
 * Checks which parts a portal offers for a chosen post series and which connectors join a beam to
 * the post. The choice of connectors depends on post, level, beam, list index and whether the
 * portal hangs from the ceiling, so the table varies these a few at a time.
 */
#include "testmain.h"

#include "PortalSeries.h"

class TestPortalSeries : public QObject {
    Q_OBJECT
private slots:
    void post_series()
    {
        const PostSeriesOffer p80 = post_series_offer("TP T 80");
        QCOMPARE(p80.holders, QStringList{"WBD T 80"});
        QCOMPARE(p80.levels, QStringList{"TP T 80"});
        QVERIFY(p80.picture == PortalPicture::post80);
        // In the connector rows for these posts the index follows this list: 0 is TP T 100 and 1
        // is TP T 100/160.
        QCOMPARE(post_series_offer("TP T 100/160").levels, (QStringList{"TP T 100", "TP T 100/160"}));
        QVERIFY(!post_series_offer("80/30").known);
    }

    void connectors_data()
    {
        QTest::addColumn<QString>("post");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("beam");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("ceiling");
        QTest::addColumn<QStringList>("connectors");
        QTest::newRow("80 on 80") << "TP T 80" << 1 << "TP T 80" << 0 << true << QStringList{"STA T 80"};
        QTest::newRow("reducer on the floor") << "TP T 100" << 3 << "TP T 80" << 0 << false << QStringList{"STA T 100-80"};
        // From the ceiling the reducer has an end variant marked -E as a second choice; the floor
        // row above gets only the plain one.
        QTest::newRow("reducer from the ceiling, each level")
            << "TP T 100" << 1 << "TP T 80" << 0 << true << QStringList{"STA T 100-80", "STA T 100-80-E"};
        QTest::newRow("100/160 posts, level 2 item 0, ceiling")
            << "TP T 100/160" << 2 << "TP T 100" << 0 << true << QStringList{"STA T 100", "STA T 100-E"};
        QTest::newRow("100/160 posts, level 2 item 0, floor")
            << "TP T 100/160" << 2 << "TP T 100" << 0 << false << QStringList{"STA T 100"};
        // Only the level differs from the ceiling row for level 2, which does offer the -E
        // variant.
        QTest::newRow("100/160 posts, level 1 never the end variant")
            << "TP T 100/160" << 1 << "TP T 100" << 0 << true << QStringList{"STA T 100"};
        QTest::newRow("plate connector") << "TP T 100/160" << 3 << "TP T 100/160" << 1 << true
                                         << QStringList{"WDP T 100-140"};
        QTest::newRow("a beam series without a row") << "TP T 80" << 1 << "TP T 80/30" << 1 << false << QStringList{};
    }

    void connectors()
    {
        QFETCH(QString, post);
        QFETCH(int, level);
        QFETCH(QString, beam);
        QFETCH(int, index);
        QFETCH(bool, ceiling);
        QFETCH(QStringList, connectors);
        const LevelConnectors c = level_connectors(post, level, beam, index, ceiling);
        // found is derived from the expected list, so an empty list in the table means that no
        // entry matches.
        QCOMPARE(c.found, !connectors.isEmpty());
        QCOMPARE(c.connectors, connectors);
    }
};

PONTIX_TEST_MAIN(TestPortalSeries)
#include "tst_portal_series.moc"
