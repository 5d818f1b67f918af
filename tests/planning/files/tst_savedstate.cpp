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
    void construction_values_data();
    void construction_values();
    void element_order();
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
    using namespace construction_file;
    ConstructionFile started;
    started.tag = QStringLiteral(";03;");
    ConstructionFile named = started;
    named.tag = QStringLiteral(";S4;");
    named.projectName = QStringLiteral("Halle 3");
    ConstructionFile withRail = started;
    ElementRecord rail;
    rail[LK] = QStringLiteral("NC7");
    rail[XL1] = QStringLiteral("1000");
    withRail.elements.push_back(rail);

    QCOMPARE(construction_digest(started), construction_digest(named));
    SavedState s;
    s.remember(construction_digest(started));
    QVERIFY(!s.changed(construction_digest(named)));
    QVERIFY(s.changed(construction_digest(withRail)));
    s.remember(construction_digest(withRail));
    QVERIFY(s.changed(construction_digest(started)));
}

// The extents and numbers the drawing writes back on every paint are no
// change of the user's; every other value of an element is, the header too.
void TestSavedState::construction_values_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("counts");
    using namespace construction_file;
    QTest::newRow("force") << int(Kraft1) << true;
    QTest::newRow("length") << int(XL1) << true;
    QTest::newRow("x") << int(X1) << true;
    QTest::newRow("label") << int(Text01) << true;
    QTest::newRow("W29") << int(W10 + 19) << true;
    QTest::newRow("extent W30") << int(W10 + 20) << false;
    QTest::newRow("W31") << int(W10 + 21) << true;
    QTest::newRow("extent W34") << int(W10 + 24) << false;
    QTest::newRow("W35") << int(W35) << true;
    QTest::newRow("member number LN") << int(LN) << false;
    QTest::newRow("load number ZN") << int(ZN) << false;
    QTest::newRow("kind") << int(LK) << true;
}

void TestSavedState::construction_values()
{
    QFETCH(int, field);
    QFETCH(bool, counts);
    using namespace construction_file;
    ConstructionFile f;
    f.tag = QStringLiteral(";03;");
    ElementRecord force;
    force[LK] = QStringLiteral("KF");
    force[Kraft1] = QStringLiteral("0,3");
    force[XL1] = QStringLiteral("1500");
    force[X1] = QStringLiteral("1500");
    force[field] = QStringLiteral("12");
    f.elements.push_back(force);
    ConstructionFile g = f;
    g.elements[0][field] = QStringLiteral("13");
    QCOMPARE(construction_digest(f) != construction_digest(g), counts);
    g = f;
    g.projectName = QStringLiteral("Halle 3");
    QVERIFY(construction_digest(f) != construction_digest(g));
}

// The table's sort decides the order the writer writes the elements in; a
// new sort is no change, another element or one less is.
void TestSavedState::element_order()
{
    using namespace construction_file;
    ConstructionFile f;
    f.tag = QStringLiteral(";03;");
    for (const char* x : {"500", "1500", "2500"}) {
        ElementRecord r;
        r[LK] = QStringLiteral("KF");
        r[X1] = QString::fromLatin1(x);
        f.elements.push_back(r);
    }
    ConstructionFile sorted = f;
    std::reverse(sorted.elements.begin(), sorted.elements.end());
    QCOMPARE(construction_digest(sorted), construction_digest(f));
    ConstructionFile twice = f;
    twice.elements.push_back(f.elements[0]);
    QVERIFY(construction_digest(twice) != construction_digest(f));
    ConstructionFile less = f;
    less.elements.pop_back();
    QVERIFY(construction_digest(less) != construction_digest(f));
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
