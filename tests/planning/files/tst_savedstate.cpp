#include "testmain.h"

#include "ConstructionFile.h"
#include "SavedState.h"

using namespace saved_state;

class TestSavedState : public QObject {
    Q_OBJECT
private slots:
    void digest_follows_the_bytes_data();
    void digest_follows_the_bytes();
    void changed_and_back();
    void construction_without_elements();
    void declined_content();
};

// Two line lists give the same digest exactly when the writer makes the
// same bytes of them.
void TestSavedState::digest_follows_the_bytes_data()
{
    QTest::addColumn<QStringList>("a");
    QTest::addColumn<QStringList>("b");
    QTest::addColumn<bool>("same");
    const QStringList base{"QXR_v01;;;", "0,3;1500;2000", "Einzellast"};
    QTest::newRow("equal") << base << QStringList(base) << true;
    QTest::newRow("one character") << base << QStringList{"QXR_v01;;;", "0,4;1500;2000", "Einzellast"} << false;
    QTest::newRow("lines swapped") << base << QStringList{"QXR_v01;;;", "Einzellast", "0,3;1500;2000"} << false;
    QTest::newRow("split differently") << QStringList{"ab", "c"} << QStringList{"a", "bc"} << false;
    QTest::newRow("trailing empty line") << base << (base + QStringList{QString()}) << false;
    QTest::newRow("trailing blank") << base << QStringList{"QXR_v01;;;", "0,3;1500;2000", "Einzellast "} << false;
    QTest::newRow("letter case") << base << QStringList{"QXR_v01;;;", "0,3;1500;2000", "einzellast"} << false;
    QTest::newRow("both empty") << QStringList() << QStringList() << true;
}

void TestSavedState::digest_follows_the_bytes()
{
    QFETCH(QStringList, a);
    QFETCH(QStringList, b);
    QFETCH(bool, same);
    QCOMPARE(lines_digest(a) == lines_digest(b), same);
    // And the bytes the writer makes agree.
    QCOMPARE(construction_file::encode(a) == construction_file::encode(b), same);
}

// Changed is "differs from what was last saved or opened", not "was touched":
// a change undone by hand is no change, and a save makes the new content
// the reference.
void TestSavedState::changed_and_back()
{
    const QStringList opened{"head", "rail 1000"};
    const QStringList edited{"head", "rail 1000", "force 0,3"};
    SavedState s;
    QVERIFY(!s.known());
    QVERIFY(!s.changed(lines_digest(edited)));   // never started: nothing to lose
    s.remember(lines_digest(opened));
    QVERIFY(s.known());
    QVERIFY(!s.changed(lines_digest(opened)));
    QVERIFY(s.changed(lines_digest(edited)));
    QVERIFY(!s.changed(lines_digest(opened)));   // the load deleted again
    s.remember(lines_digest(edited));            // saved
    QVERIFY(!s.changed(lines_digest(edited)));
    QVERIFY(s.changed(lines_digest(opened)));
    s.forget();
    QVERIFY(!s.changed(lines_digest(opened)));
}

// A drawing without elements cannot be saved: whatever its header says
// (kind chosen, project name typed), it is the empty construction. A saved
// construction whose elements were all deleted is changed.
void TestSavedState::construction_without_elements()
{
    const QStringList newHeader{"QXR_v01;;;", ";03;"};
    const QStringList otherHeader{"QXR_v01;Projekt;;", ";S4;"};
    const QStringList withRail = newHeader + QStringList{"rail"};
    QCOMPARE(construction_digest(newHeader, true), construction_digest(otherHeader, true));
    SavedState s;
    s.remember(construction_digest(newHeader, true));
    QVERIFY(!s.changed(construction_digest(otherHeader, true)));
    QVERIFY(s.changed(construction_digest(withRail, false)));
    s.remember(construction_digest(withRail, false));
    QVERIFY(s.changed(construction_digest(newHeader, true)));
}

// "No" holds for the content it was given to, not for later changes.
void TestSavedState::declined_content()
{
    const QByteArray saved = lines_digest({"a"});
    const QByteArray edited = lines_digest({"a", "b"});
    const QByteArray more = lines_digest({"a", "b", "c"});
    SavedState s;
    s.remember(saved);
    QVERIFY(!s.declined(edited));
    s.decline(edited);
    QVERIFY(s.declined(edited));
    QVERIFY(!s.declined(more));
    QVERIFY(s.changed(edited));      // declined is still changed
    s.remember(more);                // a save or an open starts afresh
    QVERIFY(!s.declined(edited));
    QVERIFY(!s.declined(more));
}

PONTIX_TEST_MAIN(TestSavedState)
#include "tst_savedstate.moc"
