#include "testmain.h"

#include "UpdateNotice.h"

class TestUpdateNotice : public QObject {
    Q_OBJECT
private slots:
    void newer_data();
    void newer();
    void unknown_files_offer_nothing_data();
    void unknown_files_offer_nothing();
    void blinking_and_text();
};

void TestUpdateNotice::newer_data()
{
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("newer");
    QTest::newRow("newer build") << "4.2.120" << "4-2-123\r\n01.03.2027" << true;
    QTest::newRow("same version") << "4.2.123" << "4-2-123\r\n01.03.2027" << false;
    QTest::newRow("older build") << "4.2.130" << "4-2-123\r\n01.03.2027" << false;
    QTest::newRow("newer minor, lower build") << "4.2.900" << "4-3-001\r\n01.03.2027" << true;
    QTest::newRow("newer major") << "4.9.900" << "5-0-001\r\n01.03.2027" << true;
    // A version 3 installation is never told about a new major version.
    QTest::newRow("major from 3") << "3.9.900" << "4-0-001\r\n01.03.2027" << false;
    QTest::newRow("older major") << "5.0.001" << "4-9-999\r\n01.03.2027" << false;
}

void TestUpdateNotice::newer()
{
    QFETCH(QString, installed);
    QFETCH(QString, file);
    QFETCH(bool, newer);
    QCOMPARE(is_newer(installed_version(installed), offered_version(file).version), newer);
}

void TestUpdateNotice::unknown_files_offer_nothing_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("empty") << "";
    QTest::newRow("no answer") << "000";
    QTest::newRow("version 6") << "6-0-001";
    QTest::newRow("not a version file") << "<html>";
}

void TestUpdateNotice::unknown_files_offer_nothing()
{
    QFETCH(QString, file);
    const OfferedVersion o = offered_version(file);
    QVERIFY(!o.known);
    QVERIFY(!is_newer(installed_version("4.2.123"), o.version));
}

void TestUpdateNotice::blinking_and_text()
{
    const QString file = "4-2*123\r\n01.03.2027";
    const OfferedVersion o = offered_version(file);
    QVERIFY(o.blink);
    QVERIFY(!offered_version("4-2-123").blink);
    QCOMPARE(o.version.build, 123);
    QCOMPARE(notice_text(file, o.version, "Version", "Datum"),
             QStringLiteral("Version 4.2.123 - Datum 01.03.2027"));
    QCOMPARE(notice_text("4-2-123\n01.03.2027", o.version, "Version", "Datum"),
             QStringLiteral("Version 4.2.123 - Datum 01.03.2027"));
}

PONTIX_TEST_MAIN(TestUpdateNotice)
#include "tst_updatenotice.moc"
