// "Mode=Read" in a connection string: the file is read, never written.
#include "ADODB.h"
#include "dbfixture.h"
#include "testmain.h"

#include <QFile>

class TestReadOnly : public QObject {
    Q_OBJECT
private slots:
    void read_only_connection_refuses_writes()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("cat.db");
        dbfixture::exec(file, "CREATE TABLE t (a TEXT); INSERT INTO t VALUES ('x');");
        TADOConnection db;
        db.setConnectionString("Data Source=" + file + ";Mode=Read;");
        QVERIFY(db.ReadOnly());
        TADOQuery q(&db);
        q.setSQL("select * from t");
        q.Open();
        QCOMPARE(q.FieldByName("a").AsString(), QStringLiteral("x"));
        QVERIFY_THROWS_EXCEPTION(std::exception, db.Execute("INSERT INTO t VALUES ('y')"));
        QCOMPARE(dbfixture::scalar(file, "select count(*) from t"), QStringLiteral("1"));

        TADOConnection rw;
        rw.setConnectionString("Data Source=" + file + ";");
        QVERIFY(!rw.ReadOnly());
        rw.Execute("INSERT INTO t VALUES ('y')");
        QCOMPARE(dbfixture::scalar(file, "select count(*) from t"), QStringLiteral("2"));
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
        for (int i = 0; i < 50; ++i)
            a.Execute(QStringLiteral("INSERT INTO t VALUES (%1)").arg(i));
        TADOQuery q(&b);
        q.setSQL("select count(*) as n from t");
        q.Open();
        QCOMPARE(q.FieldByName("n").AsInteger(), 50);
        q.Close();
        a.Close();
        QCOMPARE(dbfixture::scalar(file, "select count(*) from t"), QStringLiteral("50"));
        b.Close();
        QVERIFY(!QFile::exists(file + "-wal"));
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
