// "Mode=Read" in a connection string: the file is read, never written.
#include "ADODB.h"
#include "dbfixture.h"
#include "testmain.h"

#include <QDir>
#include <QFile>

// Checks what a connection string makes of a database: which file it names, whether writing is
// allowed, and what the error carries when opening fails. Qt Test runs a slot that has a _data
// twin once for each row the twin adds, and QFETCH reads that row. The slots share no state, and
// those that touch the disk work in a temporary folder of their own. Tables are set up and counts
// checked through dbfixture with the bare path, so these steps do not depend on the connection
// string being tested.
class TestReadOnly : public QObject {
    Q_OBJECT
private slots:
    void read_only_connection_refuses_writes()
    {
        // Declared before the connections, so it is destroyed after them and the folder is removed
        // only once they are gone.
        QTemporaryDir dir;
        const QString file = dir.filePath("cat.db");
        dbfixture::exec(file, "CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x');");
        TADOConnection db;
        db.setConnectionString("Data Source=" + file + ";Mode=Read;");
        // The mode is known from the string alone, as nothing has called Open yet.
        QVERIFY(db.ReadOnly());
        TADOQuery q(&db);
        q.setSQL("select * from t");
        q.Open();
        QCOMPARE(q.FieldByName("a").AsString(), QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(std::exception, db.Execute("INSERT INTO t VALUES ('y')"));
        QCOMPARE(dbfixture::scalar(file, "select count(*) from t"), QStringLiteral("1"));

        // The same INSERT goes through without Mode=Read, which shows that the mode caused the
        // refusal and not the statement or the file. The count goes from 1 to 2.
        TADOConnection rw;
        rw.setConnectionString("Data Source=" + file + ";");
        QVERIFY(!rw.ReadOnly());
        rw.Execute("INSERT INTO t VALUES ('y')");
        QCOMPARE(dbfixture::scalar(file, "select count(*) from t"), QStringLiteral("2"));
    }

    /// A database that cannot be opened says why, as a cause the program
    /// words in the user's language, with the file it concerns.
    void unopenable_file_names_its_cause_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<int>("cause");
        // The connection asks for write access, yet a file that is not there has to be reported as
        // missing instead of being created empty.
        QTest::newRow("missing") << false << int(DatabaseFailure::Missing);
        QTest::newRow("a folder in its place") << true << int(DatabaseFailure::Unreadable);
    }
    void unopenable_file_names_its_cause()
    {
        QFETCH(bool, folder);
        QFETCH(int, cause);
        QTemporaryDir dir;
        const QString file = dir.filePath("cat.db");
        // mkpath makes a folder named cat.db, so the path exists but holds no database.
        if (folder)
            QVERIFY(QDir().mkpath(file));
        TADOConnection db;
        db.setConnectionString(TADOConnection::connection_string_for(file, false));
        try {
            db.Open();
            QFAIL("opened");
        } catch (const EDatabaseError& e) {
            QCOMPARE(int(e.cause()), cause);
            QCOMPARE(e.file(), file);
        }
    }

    /// A ";" in a folder name stopped the programs from opening their
    /// databases: the path was split at it and the rest read as further keys.
    void paths_with_separators_open_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("x;y") << "x;y" << false;
        // The folder name itself reads like a key. Split at the semicolon, the path would end at
        // "x" and the connection would turn read-only, so false is expected here and true only in
        // the next row, where it is really asked for.
        QTest::newRow("x;Mode=Read") << "x;Mode=Read" << false;
        QTest::newRow("x;Mode=Read read-only") << "x;Mode=Read" << true;
        // Both kinds of quote occur in one name, so enclosing the path in the other kind is not
        // enough.
        QTest::newRow("quote and equals") << "a\"b=c;'d" << false;
        QTest::newRow("blank at the end ") << "Daten " << false;
    }
    void paths_with_separators_open()
    {
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(folder));
        const QString file = dir.filePath(folder + "/cat.db");
        dbfixture::exec(file, "CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x');");
        TADOConnection db;
        db.setConnectionString(TADOConnection::connection_string_for(file, readOnly));
        // The path has to survive the way into the string and back unchanged.
        QCOMPARE(db.DatabaseFile(), file);
        QCOMPARE(db.ReadOnly(), readOnly);
        TADOQuery q(&db);
        q.setSQL("select * from t");
        q.Open();
        QCOMPARE(q.FieldByName("a").AsString(), QStringLiteral("x"));
        q.Close();
        if (readOnly) {
            QVERIFY_THROWS_EXCEPTION(std::exception, db.Execute("INSERT INTO t VALUES ('y')"));
        } else {
            db.Execute("INSERT INTO t VALUES ('y')");
            QCOMPARE(dbfixture::scalar(file, "select count(*) from t"), QStringLiteral("2"));
        }
    }

    // A text without a key is taken whole as the path, semicolons included. With keys, blanks
    // around names and values are dropped, a quoted value may contain semicolons, and a doubled
    // quote inside it stands for one: "/a""b/c.db" gives /a"b/c.db.
    void connection_string_keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("plain file") << "/d/cat.db" << "/d/cat.db" << false;
        QTest::newRow("plain file with ;") << "/d;e/cat.db" << "/d;e/cat.db" << false;
        QTest::newRow("unquoted") << "Data Source=/d/cat.db;Mode=Read;" << "/d/cat.db" << true;
        QTest::newRow("provider first") << "Provider=X; Data Source = /d/cat.db ;" << "/d/cat.db" << false;
        QTest::newRow("double quoted") << "Data Source=\"/x;Mode=Read/c.db\";" << "/x;Mode=Read/c.db" << false;
        QTest::newRow("single quoted") << "Data Source='/x;y/c.db';Mode=Read" << "/x;y/c.db" << true;
        QTest::newRow("doubled quote") << "Data Source=\"/a\"\"b/c.db\";" << "/a\"b/c.db" << false;
        QTest::newRow("no source") << "Provider=X;" << "" << false;
    }
    void connection_string_keys()
    {
        QFETCH(QString, text);
        QFETCH(QString, file);
        QFETCH(bool, readOnly);
        // Only the parsing is tested: the connection is never opened, so the paths need not exist.
        TADOConnection db;
        db.setConnectionString(text);
        QCOMPARE(db.DatabaseFile(), file);
        QCOMPARE(db.ReadOnly(), readOnly);
    }

    // Writers keep a write-ahead log while open (commits without a disk
    // flush each); two connections to one file see each other's commits, and
    // the last one closed leaves a plain file a reader can open alone.
    void writers_share_the_file_and_leave_it_plain()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("work.db");
        dbfixture::exec(file, "CREATE TABLE t (a INTEGER);");
        TADOConnection a, b;
        a.setConnectionString("Data Source=" + file + ";");
        b.setConnectionString("Data Source=" + file + ";");
        a.Open();
        b.Open();
        // No transaction is begun, so each insert commits by itself. The values run from 0 to 49,
        // hence the count of 50 here and the maximum of 49 below.
        for (int i = 0; i < 50; ++i)
            a.Execute(QStringLiteral("INSERT INTO t VALUES (%1)").arg(i));
        TADOQuery q(&b);
        q.setSQL("select count(*) as n from t");
        q.Open();
        QCOMPARE(q.FieldByName("n").AsInteger(), 50);
        q.Close();
        // The other writer is still open here, so the rows must be readable before the last close
        // tidies up.
        a.Close();
        QCOMPARE(dbfixture::scalar(file, "select count(*) from t"), QStringLiteral("50"));
        b.Close();
        QVERIFY(!QFile::exists(file + "-wal"));
        // SQLite records write-ahead mode in the file itself, so "delete" shows that the last
        // close switched it back.
        QCOMPARE(dbfixture::scalar(file, "PRAGMA journal_mode"), QStringLiteral("delete"));
        TADOConnection reader;
        reader.setConnectionString("Data Source=" + file + ";Mode=Read;");
        TADOQuery r(&reader);
        r.setSQL("select max(a) as m from t");
        r.Open();
        QCOMPARE(r.FieldByName("m").AsInteger(), 49);
    }
};

PONTIX_TEST_MAIN(TestReadOnly)
#include "tst_readonly.moc"
