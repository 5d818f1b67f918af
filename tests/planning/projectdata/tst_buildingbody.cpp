/*
 * Checks the rules for placing a new wall, ceiling, floor or plinth in a building body and the row
 * values written for it, plus small helpers for preview size, construction codes, sender address
 * blocks, project paths and picture height. Placement is table-driven: each data row becomes a
 * NewElement that is checked against a list of existing elements. The other tests call the
 * functions directly with literal values. No state is shared between tests.
 */
#include "testmain.h"

#include "BuildingBody.h"
#include "ProjectFiles.h"
#include "SenderAddresses.h"

#include <QTemporaryDir>

using namespace building_body;
// QFETCH and QTEST pass column values through QVariant, which needs the enum registered as a
// metatype. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(building_body::Refusal)

namespace {

ExistingElement wd(const QString& name, double x = 0, double b = 0)
{
    return {QStringLiteral("WD"), name, x, b};
}

}

// QtTest runs the private slots as tests and pairs refusals_data with refusals by its name suffix,
// so rename both together.
class TestBuildingBody : public QObject {
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void rows_written();
    void preview_box_size();
    void construction_kind_codes();
    void sender_blocks();
    void working_path_repoints_the_project();
    void picture_fit();
};

void TestBuildingBody::refusals_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("plinths");
    QTest::addColumn<std::vector<ExistingElement>>("existing");
    QTest::addColumn<Refusal>("refusal");

    const std::vector<ExistingElement> plinthF{wd("Sockel-F", 1200, 200)};
    QTest::newRow("second left wall") << 50 << 0.0 << 0.0 << 0 << std::vector{wd("Wand links")} << Refusal::WallExists;
    // The new wall is 1000 away from the existing one and still refused: a second right wall is
    // barred wherever it stands.
    QTest::newRow("second right wall") << 51 << 4000.0 << 0.0 << 0 << std::vector{wd("Wand rechts", 3000)}
                                       << Refusal::WallExists;
    QTest::newRow("second ceiling") << 52 << 0.0 << 0.0 << 0 << std::vector{wd("Decke")} << Refusal::CeilingExists;
    QTest::newRow("second floor") << 53 << 0.0 << 0.0 << 0 << std::vector{wd("Fussboden")} << Refusal::FloorExists;
    // Touching counts as overlap: 1000 + 200 = 1200 is exactly where the existing plinth starts.
    // At 999 the end is 1199 and the plinth is accepted.
    QTest::newRow("plinth reaching the next") << 54 << 1000.0 << 200.0 << 1 << plinthF << Refusal::PlinthOverlaps;
    QTest::newRow("plinth one mm short") << 54 << 999.0 << 200.0 << 1 << plinthF << Refusal::None;
    // The existing plinth ends at 1200 + 200 = 1400, so a start at 1400 still touches it.
    QTest::newRow("plinth touching the far end") << 54 << 1400.0 << 200.0 << 1 << plinthF << Refusal::PlinthOverlaps;
    // Same position as the refused case, but code 55 is a different kind from Sockel-F; overlap
    // matters only within one kind.
    QTest::newRow("other kind may overlap") << 55 << 1000.0 << 200.0 << 1 << plinthF << Refusal::None;
    // The limit follows plinthCount, not the list, which holds a single plinth far from 9000.
    QTest::newRow("three plinths of any kind") << 56 << 9000.0 << 200.0 << 3 << plinthF << Refusal::ThreePlinths;
    // A right wall on or left of the left wall leaves no room between them.
    QTest::newRow("right wall on the left wall") << 51 << 0.0 << 0.0 << 0 << std::vector{wd("Wand links")}
                                                 << Refusal::RightWallNotRight;
    QTest::newRow("right wall 1 mm right of it") << 51 << 1.0 << 0.0 << 0 << std::vector{wd("Wand links")}
                                                 << Refusal::None;
    // With no left wall in the list, x = 0 is still refused, as if one stood at 0.
    QTest::newRow("right wall at 0 without a left wall") << 51 << 0.0 << 0.0 << 0 << std::vector<ExistingElement>{}
                                                         << Refusal::RightWallNotRight;
    QTest::newRow("right wall at 3000") << 51 << 3000.0 << 0.0 << 0 << std::vector{wd("Wand links")} << Refusal::None;
    QTest::newRow("walls of other rows do not count")
        << 50 << 0.0 << 0.0 << 0 << std::vector<ExistingElement>{{"KF", "Wand links", 0, 0}} << Refusal::None;
}

void TestBuildingBody::refusals()
{
    QFETCH(int, code);
    QFETCH(double, x);
    QFETCH(double, width);
    QFETCH(int, plinths);
    QFETCH(std::vector<ExistingElement>, existing);
    NewElement e;
    e.code = code;
    e.x = x;
    e.width = width;
    e.plinthCount = plinths;
    QTEST(check(e, existing), "refusal");
}

void TestBuildingBody::rows_written()
{
    NewElement ceiling;
    ceiling.code = 52;
    ceiling.y = 10;
    ElementRow r = element_row(ceiling);
    QCOMPARE(r.Bauteil, QStringLiteral("Decke"));
    QCOMPARE(r.Kurzzeichen, QStringLiteral("WaD"));
    // A ceiling y of 10 is expected as 25 in all three fields.
    QCOMPARE(r.Y1, 25.0);
    QCOMPARE(*r.W04, 25.0);
    QCOMPARE(r.edit2, 25.0);

    NewElement right;
    right.code = 51;
    right.x = 4000.7;
    r = element_row(right);
    // Walls lose the fraction in both X and X1, whereas the plinth below keeps 1500.5 in X1.
    QCOMPARE(r.X, 4000);
    QCOMPARE(r.X1, 4000.0);
    QVERIFY(!r.W04);

    NewElement floor;
    floor.code = 53;
    floor.y = 700;
    floor.x = 300;
    r = element_row(floor);
    // The floor ignores the x of 300 and y of 700 it was given.
    QCOMPARE(r.X, 0);
    QCOMPARE(r.edit2, 0.0);
    QCOMPARE(*r.W04, 0.0);

    NewElement plinth;
    plinth.code = 55;
    plinth.x = 1500.5;
    plinth.y = 3000;
    plinth.width = 250;
    plinth.height = 120;
    r = element_row(plinth);
    QCOMPARE(r.Bauteil, QStringLiteral("Sockel-D"));
    QCOMPARE(r.Kurzzeichen, QString());
    QCOMPARE(r.X, 1500);
    QCOMPARE(r.X1, 1500.5);
    QCOMPARE(*r.W02, 120.0);
    QCOMPARE(*r.W03, 250.0);
    QCOMPARE(*r.W04, 3000.0);

    // An unknown code falls back to the left wall instead of failing.
    QCOMPARE(kind_of(7).name, QStringLiteral("Wand links"));
}

void TestBuildingBody::preview_box_size()
{
    const PreviewBox b = preview_box(200, 200, 35);
    QCOMPARE(b.width, 70);
    QCOMPARE(b.height, 70);
    // 150 * 35 / 100 is 52.5, and the expected 52 shows it is not rounded up.
    QCOMPARE(preview_box(150, 99, 35).width, 52);
}

void TestBuildingBody::construction_kind_codes()
{
    QCOMPARE(construction_kind_code("SP_LRW").value(), 0);
    QCOMPARE(construction_kind_code("SP_UP_FB").value(), 7);
    // An unmapped name must give an empty result, because 0 is already the code of SP_LRW.
    QVERIFY(!construction_kind_code("SP_RS_DE"));
}

void TestBuildingBody::sender_blocks()
{
    using namespace sender_addresses;
    QCOMPARE(branch_names().size(), branch_count);
    QStringList thirdLines;
    int eightLines = 0;
    for (int i = 0; i < branch_count; ++i) {
        const QStringList& lines = block_lines(i);
        // QVERIFY leaves the test on failure, so the at() calls below stay in range.
        QVERIFY(lines.size() == 7 || lines.size() == 8);
        eightLines += lines.size() == 8;
        QVERIFY(lines.at(5).endsWith("@example.com"));
        QVERIFY(lines.at(3).contains("000000-"));
        // Third lines must differ between branches, or a block could not be traced back to its
        // branch by that line.
        QVERIFY(!thirdLines.contains(lines.at(2)));
        thirdLines << lines.at(2);
    }
    QCOMPARE(eightLines, 2);
    QCOMPARE(branch_of_sender(block_lines(16)), 16);
    // An unknown sender yields 0, which is also the index of the first branch.
    QCOMPARE(branch_of_sender({"a", "b", "nowhere"}), 0);
}

void TestBuildingBody::working_path_repoints_the_project()
{
    using namespace project_files;
    QTemporaryDir dir;
    QCOMPARE(file_name_part("/alt/Projekt1.stk"), QStringLiteral("Projekt1.stk"));
    QCOMPARE(file_name_part("Projekt1.stk"), QString());
    // Must run while the directory is still empty; the target file need not exist for the path to
    // be repointed.
    QCOMPARE(repointed_project("/alt/Projekt1.stk", dir.path()), dir.path() + "/Projekt1.stk");
    QCOMPARE(repointed_project("", dir.path()), QString());

    // Another project's file of the same name is never the new target.
    QFile other(dir.path() + "/Projekt1.stk");
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();
    QCOMPARE(repointed_project("/alt/Projekt1.stk", dir.path()), QStringLiteral("/alt/Projekt1.stk"));
}

void TestBuildingBody::picture_fit()
{
    // Height scales with width: 300 * 448 / 400 = 336. A zero second argument would mean dividing
    // by zero, so the last argument is returned instead.
    QCOMPARE(project_files::fit_height(300, 400, 448, 0), 336);
    QCOMPARE(project_files::fit_height(300, 0, 448, 17), 17);
}

PONTIX_TEST_MAIN(TestBuildingBody)
#include "tst_buildingbody.moc"
