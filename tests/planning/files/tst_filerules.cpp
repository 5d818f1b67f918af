#include "testmain.h"

#include "FileRules.h"

using namespace file_rules;

class TestFileRules : public QObject {
    Q_OBJECT
private slots:
    void recent_list_rules();
    void recent_line_keeps_one_path_data();
    void recent_line_keeps_one_path();
    void counter_data();
    void counter();
    void proposed_name();
    void store_record_and_header();
    void store_filters();
};

void TestFileRules::recent_list_rules()
{
    const QStringList list{"/a.stk", "/b.stk", "/c.stk"};
    // Already listed: the order stays.
    QCOMPARE(recent_after_save(list, "/b.stk"), list);
    // Letter case counts.
    QCOMPARE(recent_after_save(list, "/B.stk"), (QStringList{"/B.stk", "/a.stk", "/b.stk"}));
    // No current file: nothing added, but the list is cut to three.
    QCOMPARE(recent_after_save(list + QStringList{"/d.stk", "/e.stk"}, QString()), list);
    // Listed only past the third line: new on top.
    QCOMPARE(recent_after_save(list + QStringList{"/d.stk"}, "/d.stk"), (QStringList{"/d.stk", "/a.stk", "/b.stk"}));
    QCOMPARE(recent_after_save({}, "/x.stk"), QStringList{"/x.stk"});
    // Closing puts the file on top once.
    QCOMPARE(recent_after_close(list, "/a.stk"), list);
    QCOMPARE(recent_after_close(list, "/c.stk"), (QStringList{"/c.stk", "/a.stk", "/b.stk"}));
    QCOMPARE(recent_after_close(list, "/d.stk"), (QStringList{"/d.stk", "/a.stk", "/b.stk"}));
    QCOMPARE(recent_after_close(list, QString()), list);
}

void TestFileRules::recent_line_keeps_one_path_data()
{
    QTest::addColumn<QString>("path");
    // Written as older lists hold them: the line is the path.
    QTest::addColumn<bool>("asItStands");
    QTest::newRow("plain") << QStringLiteral("/home/anna/Projekte/Halle 3.stk") << true;
    QTest::newRow("percent sign") << QStringLiteral("/home/anna/50%20 Last%0A.stk") << true;
    QTest::newRow("starts like a URL") << QStringLiteral("/file:/x.stk") << true;
    QTest::newRow("line feed") << QStringLiteral("/home/anna/zwei\nZeilen.stk") << false;
    QTest::newRow("carriage return and line feed") << QStringLiteral("/home/anna/a\r\nb.stk") << false;
    QTest::newRow("line break, umlauts, blanks, # and ?") << QStringLiteral("/home/anna/Über # Maß?\n%41 ü.stk") << false;
    QTest::newRow("line break in a folder") << QStringLiteral("/home/anna/Neuer\rOrdner/x.stk") << false;
}

/// A path with a line break became two lines of the recent list, neither
/// naming the file: each path is one line that gives it back.
void TestFileRules::recent_line_keeps_one_path()
{
    QFETCH(QString, path);
    QFETCH(bool, asItStands);
    const QString line = recent_line(path);
    QVERIFY2(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')), qPrintable(line));
    QCOMPARE(line == path, asItStands);
    QCOMPARE(recent_path(line), path);
}

void TestFileRules::counter_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("next");
    QTest::newRow("41") << "00041" << "00042";
    QTest::newRow("99999") << "99999" << "100000";
    QTest::newRow("empty") << "" << "00001";
    QTest::newRow("unreadable") << "abc" << "00001";
    // A count the user's file may hold but no program reaches: no overflow.
    QTest::newRow("largest 64-bit") << "9223372036854775807" << "00001";
    QTest::newRow("past 64 bits") << "9223372036854775808" << "00001";
    QTest::newRow("bound") << "999999999" << "00001";
    QTest::newRow("below the bound") << "999999998" << "999999999";
    QTest::newRow("negative") << "-5" << "00001";
    QTest::newRow("blanks") << " 00041 " << "00042";
}

void TestFileRules::counter()
{
    QFETCH(QString, line);
    QTEST(next_counter(line), "next");
}

void TestFileRules::proposed_name()
{
    QCOMPARE(proposed_file_name("12/7", "2026-12-12", "Halle 2"), QStringLiteral("_261212_STK_Halle 2"));
    QCOMPARE(proposed_file_name("4711", "2026-12-12", "Halle 2 "), QStringLiteral("4711_261212_STK_Halle 2"));
    QCOMPARE(proposed_file_name("4711", "2026-01-05", "a/b"), QStringLiteral("4711_260105_STK_"));
}

void TestFileRules::store_record_and_header()
{
    QCOMPARE(store_columns().size(), 52);
    QCOMPARE(store_columns().at(4), QStringLiteral("Bauteil"));
    QCOMPARE(store_columns().at(13), QStringLiteral("LK"));
    QCOMPARE(store_columns().at(22), QStringLiteral("Text01"));
    QCOMPARE(store_columns().at(36), QStringLiteral("W22"));
    QCOMPARE(store_columns().at(51), QStringLiteral("ZN"));
    QCOMPARE(store_header(0, 1), QStringLiteral("0;1;"));
    QCOMPARE(read_store_header({"2;1;"}).orientation, 2);
    QCOMPARE(read_store_header({"2;1;"}).fire, 1);
    QCOMPARE(read_store_header({}).orientation, 0);
    QCOMPARE(store_record({"1", "a;b", ""}), QStringLiteral("1;a,b;;"));
}

void TestFileRules::store_filters()
{
    QVERIFY(store_takes("AK", StoreFilter::None, false));
    for (const char* lk : {"AK", "ST", "UG", "MWS", "STF", "TXWBD", "FF", "WBD41"})
        QVERIFY2(!store_takes(lk, StoreFilter::Fire, false), lk);
    for (const char* lk : {"NC7", "WK", "KF", "WD", "GW"})
        QVERIFY2(store_takes(lk, StoreFilter::Fire, false), lk);
    for (const char* lk : {"NC7", "ST", "WK", "WD", "KF", "RR", "LKA", "QK", "WBD41"})
        QVERIFY2(store_takes(lk, StoreFilter::Edition, false), lk);
    for (const char* lk : {"GW", "UG", "SK", "MO"})
        QVERIFY2(!store_takes(lk, StoreFilter::Edition, true), lk);
    QVERIFY(!store_takes("AK", StoreFilter::Edition, false));
    QVERIFY(store_takes("AK", StoreFilter::Edition, true));
}

PONTIX_TEST_MAIN(TestFileRules)
#include "tst_filerules.moc"
