// A card panel shows exactly one card, each filling the panel.
#include "CardPanel.h"
#include "testmain.h"

class TestCardPanel : public QObject {
    Q_OBJECT
private slots:
    void one_card_shows_at_a_time()
    {
        TCardPanel panel;
        panel.resize(200, 120);
        // The first card made on a panel becomes the active one without a call; b joins behind it,
        // hidden, as card 1.
        auto* a = new TCard(&panel);
        auto* b = new TCard(&panel);
        panel.show();
        QCOMPARE(panel.CardCount(), 2);
        QCOMPARE(panel.activeCard(), a);
        QVERIFY(a->isVisible() && !b->isVisible());
        panel.setActiveCard(b);
        QCOMPARE(panel.activeCardIndex(), 1);
        QVERIFY(!a->isVisible() && b->isVisible());
        QCOMPARE(b->geometry(), panel.rect());
        // The card shown must follow a later resize too, not just the one when it was activated.
        panel.resize(300, 90);
        QCOMPARE(b->geometry(), panel.rect());
        // A card of another panel is refused.
        TCardPanel other;
        auto* c = new TCard(&other);
        panel.setActiveCard(c);
        QCOMPARE(panel.activeCard(), b);
        // b is both active and last, so deleting it must leave the count at one and bring a back.
        delete b;
        QCOMPARE(panel.CardCount(), 1);
        QCOMPARE(panel.activeCard(), a);
    }
};

PONTIX_TEST_MAIN(TestCardPanel)
#include "tst_cardpanel.moc"
