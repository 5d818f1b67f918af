// "Mode=Read" in a connection string: the file is read, never written.
#include "ADODB.h"
#include "dbfixture.h"
#include "testmain.h"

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
};

PONTIX_TEST_MAIN(TestReadOnly)
#include "tst_readonly.moc"
