/*
 * Checks how a dragged label's pointer position becomes millimetres, which caption it shows while
 * moving, and how the drop point is stored relative to its force or pipe. Positions are reduced to
 * whole 10 mm.
 */
#include "testmain.h"

#include "LabelPosition.h"

class TestLabels : public QObject {
    Q_OBJECT
private slots:
    void pointer_to_label_position_data();
    void pointer_to_label_position();
    void label_height_from_readout();
    void drag_caption_data();
    void drag_caption();
    void stored_offsets();
};

void TestLabels::pointer_to_label_position_data()
{
    QTest::addColumn<int>("X");
    QTest::addColumn<double>("P");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("mm");
    // (X + P - 20) * 100 / s, truncated, then down to whole 10 mm.
    QTest::newRow("at the margin") << 20 << 0.0 << 10 << 0;
    QTest::newRow("1237 mm -> 1230") << 143 << 0.7 << 10 << 1230;
    // The scroll offset is added before scaling: (70 + 100 - 20) * 100 / 50 = 300.
    QTest::newRow("scrolled") << 70 << 100.0 << 50 << 300;
    QTest::newRow("left of the margin") << 10 << 0.0 << 10 << -100;
}

void TestLabels::pointer_to_label_position()
{
    QFETCH(int, X);
    QFETCH(double, P);
    QFETCH(int, s);
    QFETCH(int, mm);
    QCOMPARE(label_x_mm(X, P, s), mm);
}

void TestLabels::label_height_from_readout()
{
    QCOMPARE(label_y_mm(0.42), 420);
    // 1.659 m is 1659 mm, brought down to 1650.
    QCOMPARE(label_y_mm(1.659), 1650);
    QCOMPARE(label_y_mm(-0.25), -250);
}

void TestLabels::drag_caption_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("caption");
    QTest::newRow("two fields") << "F1-2,5 kN" << "F12,5 kN";
    // The first two fields are joined without their dash, and everything from the second dash on
    // is dropped.
    QTest::newRow("cut after the second") << "F1-2,5 kN-x-y" << "F12,5 kN";
    QTest::newRow("no dash") << "F1" << "F1";
    QTest::newRow("empty") << "" << "";
}

void TestLabels::drag_caption()
{
    QFETCH(QString, list);
    QFETCH(QString, caption);
    QCOMPARE(drag_label_caption(list), caption);
}

void TestLabels::stored_offsets()
{
    // A force at (1000, 500) whose label is dropped at (1230, 420).
    const ForceLabelOffsets o = force_label_offsets(1000, 500, 1230, 420);
    QCOMPARE(o.w05, 230);
    // The vertical offset is counted the other way round, force minus label: 500 - 420 = 80. The
    // pipe below follows the same rule: 1500 - 1650 = -150.
    QCOMPARE(o.w06, 80);
    // A pipe at (2000, 1500), turned by 90 degrees, label at (1900, 1650).
    QCOMPARE(pipe_label_position(1, 2000, 1500, 1900, 1650), QStringLiteral("1;-100;-150;"));
}

PONTIX_TEST_MAIN(TestLabels)
#include "tst_labels.moc"
