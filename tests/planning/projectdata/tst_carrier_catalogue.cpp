// The designations the statics and the placement dialogs compare with must
// be written exactly as the catalogue writes them: a designation the
// catalogue lacks is never matched, and a component the list lacks is
// calculated as some other kind.
#include "screenshot.h"
#include "testmain.h"

#include "PointLoad.h"

#include <sqlite3.h>

#include <QStringList>

namespace {

QStringList catalogue_column(const QString& file, const QString& sql)
{
    QStringList values;
    const QByteArray path = (pontix_test::install_dir() + "/DBLumdo_3/" + file).toUtf8();
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return values;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return values;
}

template <size_t N>
QStringList listed(const std::array<QString, N>& a)
{
    return QStringList(a.begin(), a.end());
}

}

class TestCarrierCatalogue : public QObject {
    Q_OBJECT

private slots:
    void designations_are_the_catalogues_data();
    void designations_are_the_catalogues();
    void angle_bracket_sizes_follow_the_arm();
    void beam_prefixes_are_the_catalogues_data();
    void beam_prefixes_are_the_catalogues();
};

void TestCarrierCatalogue::designations_are_the_catalogues_data()
{
    const CarrierCatalogue& c = CarrierCatalogue::standard();

    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("frame-system beam profiles")
        << "pontix_SM1.db" << "select Profil from trastel_TPTXX order by ID" << listed(c.frameBeamProfiles);
    QTest::newRow("struts") << "pontix_SK1.db" << "select Strebe from ST05_10 order by ID" << listed(c.struts);
    QTest::newRow("support elements")
        << "pontix_SK1.db" << "select SMD from SMD05_10 order by ID" << listed(c.supportElements);
    QTest::newRow("support brackets")
        << "pontix_SK1.db" << "select Konsole from SK03_10 order by ID" << listed(c.supportConsoles);
    QTest::newRow("universal joints") << "pontix_SK1.db" << "select UG from SU05_10 order by ID" << listed(c.universalJoints);
}

// Each list holds exactly the catalogue's rows, in the catalogue's order,
// since the lists are indexed by size.
void TestCarrierCatalogue::designations_are_the_catalogues()
{
    QFETCH(QString, file);
    QFETCH(QString, sql);
    QFETCH(QStringList, listed);
    const QStringList catalogue = catalogue_column(file, sql);
    QVERIFY2(!catalogue.isEmpty(), qPrintable(file + ": " + sql));
    QCOMPARE(listed, catalogue);
}

// The angle-bracket sizes go by the arm, not by the catalogue's row order
// (which lists the 300 mm arm before the 200 mm one): each size's
// designation is a catalogue row whose arm is the one the size tables of
// the statics and the anchors are made for.
void TestCarrierCatalogue::angle_bracket_sizes_follow_the_arm()
{
    const CarrierCatalogue& c = CarrierCatalogue::standard();
    const int arms[] = {100, 150, 200, 200, 300, 550, 725, 880};
    QStringList brackets;
    for (int size = 1; size <= 8; ++size) {
        const QString designation = c.angle_bracket(size);
        brackets << designation;
        const QStringList arm = catalogue_column(
            "pontix_SK1.db", "select KOX from WK03_10 where WK = '" + designation + "'");
        QCOMPARE(arm.size(), 1);
        QCOMPARE(arm[0].toDouble(), double(arms[size - 1]));
        QCOMPARE(c.angle_bracket_size(designation), size);
    }
    // Every bracket of the catalogue has its size.
    QStringList catalogue = catalogue_column("pontix_SK1.db", "select WK from WK03_10 order by ID");
    catalogue.sort();
    brackets.sort();
    QCOMPARE(brackets, catalogue);
}

void TestCarrierCatalogue::beam_prefixes_are_the_catalogues_data()
{
    const CarrierCatalogue& c = CarrierCatalogue::standard();
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("frame-system profiles")
        << "pontix_SM1.db" << "select Profil from trastel_TPTXX order by ID" << c.frameProfilePrefix;
    QTest::newRow("the firm's beams") << "pontix_SK1.db" << "select Profil from NOLV_10 order by ID" << c.slideBeamPrefix;
}

// The beam placements write the catalogue's designation into the row: the
// capacity test and the capacity symbol know a beam by the first five
// characters, so each prefix begins every designation of its catalogue
// table and no designation of the other.
void TestCarrierCatalogue::beam_prefixes_are_the_catalogues()
{
    QFETCH(QString, file);
    QFETCH(QString, sql);
    QFETCH(QString, prefix);
    const CarrierCatalogue& c = CarrierCatalogue::standard();
    QCOMPARE(prefix.size(), 5);
    const QStringList designations = catalogue_column(file, sql);
    QVERIFY2(!designations.isEmpty(), qPrintable(file + ": " + sql));
    const QString other = prefix == c.frameProfilePrefix ? c.slideBeamPrefix : c.frameProfilePrefix;
    for (const QString& d : designations) {
        QVERIFY2(d.startsWith(prefix), qPrintable(d));
        QVERIFY2(!d.startsWith(other), qPrintable(d));
    }
}

PONTIX_TEST_MAIN(TestCarrierCatalogue)
#include "tst_carrier_catalogue.moc"
