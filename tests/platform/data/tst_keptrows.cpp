// A dataset closed and opened again takes the rows it held without reading
// the table only while they are the rows a read gives: after anything that
// may have changed the table otherwise, it reads. Every case compares the
// rows opened again with those a new query reads.
#include "dbfixture.h"
#include "file_size_limit.h"
#include "testmain.h"

#include <QStringList>

using dbfixture::exec;
using dbfixture::WorkingDb;

namespace {


void kept_append(TADOQuery& q, int from, int n, bool bulk)
{
    TRowWriter w(q, bulk ? TRowWriter::AppendRowsInBulk : TRowWriter::AppendRows);
    for (int i = from; i < from + n; ++i) {
        w.begin();
        w.setAsFloat(&q.FieldByName(QStringLiteral("X1")), i * 10);
        if (i % 3 == 1)
            w.setAsString(&q.FieldByName(QStringLiteral("Kraft")), QString());
        else
            w.setAsFloat(&q.FieldByName(QStringLiteral("Kraft")), i % 3 == 2 ? -0.0 : 0.5 + i);
        w.setAsString(&q.FieldByName(QStringLiteral("Bezeichnung")),
                      i % 4 == 0 ? QString() : (i % 4 == 1 ? QStringLiteral("") : QStringLiteral("Öse %1").arg(i)));
        w.post();
    }
    w.finish();
}

// Counts the reads of the table (the statements a dataset reads it with).
int kept_reads = 0;
int kept_trace(unsigned, void*, void* stmt, void*)
{
    if (std::strncmp(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)), "SELECT rowid, * FROM \"kraft\"", 28) == 0)
        ++kept_reads;
    return 0;
}

} // namespace

class TestKeptRows : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void rows_opened_again_are_the_rows_a_read_gives_data()
    {
        QTest::addColumn<QString>("between");   // what happens between Close and Open
        QTest::addColumn<bool>("taken");        // the rows held are taken again, no read
        QTest::addRow("nothing") << "nothing" << true;
        QTest::addRow("rows added and deleted through the dataset") << "own writes" << true;
        QTest::addRow("rows edited through the dataset") << "own edit" << false;
        QTest::addRow("a statement run as given") << "execute" << false;
        QTest::addRow("a statement of a query run as given") << "execsql" << false;
        QTest::addRow("a row added by another query") << "other query" << false;
        QTest::addRow("a row edited by another query") << "other edit" << false;
        QTest::addRow("a row added by another connection") << "other connection" << false;
        QTest::addRow("a column added by another connection") << "alter" << false;
        QTest::addRow("the dataset's own rows rolled back") << "rollback" << false;
        QTest::addRow("a trigger of another table adds a row") << "trigger" << false;
        QTest::addRow("a row of another table written") << "other table" << true;
        QTest::addRow("a row refused") << "refused" << false;
        QTest::addRow("the statement changed and back") << "sql" << false;
        QTest::addRow("the connection closed and opened") << "reconnect" << false;
    }

    void rows_opened_again_are_the_rows_a_read_gives()
    {
        QFETCH(QString, between);
        QFETCH(bool, taken);
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE other (a REAL);"
                                     "CREATE TABLE strict (X1 REAL CHECK (X1 < 1000));"));
        if (between == QLatin1String("trigger"))
            exec(db.path, QStringLiteral("CREATE TRIGGER other_kraft AFTER INSERT ON other "
                                         "BEGIN INSERT INTO kraft (X1) VALUES (new.a); END;"));
        const QString select = QStringLiteral("select * from kraft");
        auto q = db.query(select);
        q->Open();
        db.conn.BeginTrans();
        kept_append(*q, 0, 21, true);
        db.conn.CommitTrans();
        q->setSort(QStringLiteral("X1 DESC"));
        const bool rollback = between == QLatin1String("rollback");
        if (rollback) {
            db.conn.BeginTrans();
            kept_append(*q, 100, 5, false);
        }
        if (between == QLatin1String("own writes")) {
            // Added, one deleted, then all but the first deleted at once.
            db.conn.BeginTrans();
            kept_append(*q, 50, 18, true);
            q->setRecNo(3);
            q->Delete();
            kept_append(*q, 80, 2, false);
            db.conn.CommitTrans();
        }
        if (between == QLatin1String("own edit")) {
            q->setRecNo(2);
            q->Edit();
            q->FieldByName(QStringLiteral("Bezeichnung")).setAsFloat(2.5);   // stored as the text the table makes of it
            q->FieldByName(QStringLiteral("Kraft")).setAsString(QStringLiteral("7"));
            q->Post();
        }
        q->Close();
        sqlite3_trace_v2(db.conn.handle(), SQLITE_TRACE_STMT, kept_trace, nullptr);
        if (rollback)
            db.conn.RollbackTrans();
        if (between == QLatin1String("execute"))
            db.conn.Execute(QStringLiteral("UPDATE kraft SET Moment = 3 WHERE X1 > 100"));
        if (between == QLatin1String("execsql")) {
            auto x = db.query(QStringLiteral("DELETE FROM kraft WHERE X1 = 50"));
            x->ExecSQL();
        }
        if (between == QLatin1String("other query") || between == QLatin1String("other edit")) {
            auto o = db.query(QStringLiteral("select X1, Kraft, Bezeichnung from kraft"));
            o->Open();
            if (between == QLatin1String("other query")) {
                kept_append(*o, 200, 1, false);
            } else {
                o->setRecNo(4);
                o->Edit();
                o->FieldByName(QStringLiteral("Kraft")).setAsFloat(99);
                o->Post();
            }
        }
        if (between == QLatin1String("other connection") || between == QLatin1String("alter")) {
            exec(db.path, between == QLatin1String("alter") ? QStringLiteral("ALTER TABLE kraft ADD COLUMN Z REAL")
                                                            : QStringLiteral("INSERT INTO kraft (X1) VALUES (12345)"));
        }
        if (between == QLatin1String("trigger") || between == QLatin1String("other table")) {
            auto o = db.query(QStringLiteral("select * from other"));
            o->Open();
            o->Append();
            o->FieldByName(QStringLiteral("a")).setAsFloat(4711);
            o->Post();
        }
        if (between == QLatin1String("refused")) {
            // A statement of this table that fails: what it left is not known.
            auto s = db.query(QStringLiteral("select * from strict"));
            s->Open();
            s->Append();
            s->FieldByName(QStringLiteral("X1")).setAsFloat(5000);
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, s->Post());
            s->Cancel();
        }
        if (between == QLatin1String("sql")) {
            q->setSQL(QStringLiteral("select X1 from kraft"));
            q->Open();
            q->Close();
            q->setSQL(select);
        }
        if (between == QLatin1String("reconnect")) {
            db.conn.Close();
            db.conn.Open();
            sqlite3_trace_v2(db.conn.handle(), SQLITE_TRACE_STMT, kept_trace, nullptr);
        }
        kept_reads = 0;
        q->Open();
        const int reads = kept_reads;
        sqlite3_trace_v2(db.conn.handle(), 0, nullptr, nullptr);
        const QStringList opened = dbfixture::dataset_rows(*q);
        auto fresh = db.query(select);
        fresh->Open();
        QCOMPARE(opened, dbfixture::dataset_rows(*fresh));
        QCOMPARE(reads == 0, taken);
        // The rows taken again go on as read ones: written through, then
        // closed and opened again, they are what a read gives.
        fresh->Close();
        db.conn.BeginTrans();
        kept_append(*q, 300, 5, true);
        q->First();
        q->Delete();
        db.conn.CommitTrans();
        q->Close();
        q->Open();
        fresh->Open();
        QCOMPARE(dbfixture::dataset_rows(*q), dbfixture::dataset_rows(*fresh));
    }

    // A table whose own clauses change rows unseen (a row replaced on a
    // conflict, one ignored, one a trigger adds): rows written through the
    // dataset make it read the table when opened again.
    void rows_a_table_changes_itself_are_read_again()
    {
        const QStringList tables = {
            QStringLiteral("CREATE TABLE t (K REAL UNIQUE ON CONFLICT REPLACE, T TEXT);"),
            QStringLiteral("CREATE TABLE t (K REAL UNIQUE ON CONFLICT IGNORE, T TEXT);"),
            QStringLiteral("CREATE TABLE t (K REAL, T TEXT); CREATE TRIGGER t_more AFTER INSERT ON t WHEN new.K > 0 "
                           "BEGIN INSERT INTO t (K, T) VALUES (-new.K, 'echo'); END;"),
        };
        for (const QString& table : tables) {
            WorkingDb db;
            exec(db.path, table + QStringLiteral("INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c');"));
            auto q = db.query(QStringLiteral("select * from t"));
            q->Open();
            q->Append();
            q->FieldByName(QStringLiteral("K")).setAsFloat(2);
            q->FieldByName(QStringLiteral("T")).setAsString(QStringLiteral("neu"));
            q->Post();
            q->Close();
            q->Open();
            auto fresh = db.query(QStringLiteral("select * from t"));
            fresh->Open();
            QCOMPARE(dbfixture::dataset_rows(*q), dbfixture::dataset_rows(*fresh));
        }
    }

    // Rows kept through a close are let go with the query, or when it is
    // opened on another statement: nothing of them shows elsewhere.
    void rows_kept_go_with_the_query()
    {
        WorkingDb db;
        {
            auto q = db.query(QStringLiteral("select * from kraft"));
            q->Open();
            db.conn.BeginTrans();
            kept_append(*q, 0, 40, true);
            db.conn.CommitTrans();
            q->Close();
        }
        auto other = db.query(QStringLiteral("select * from QK"));
        other->Open();
        QCOMPARE(other->RecordCount(), 0);
        auto q = db.query(QStringLiteral("select * from kraft"));
        q->Open();
        QCOMPARE(q->RecordCount(), 40);
        q->Close();
        q->setSQL(QStringLiteral("select * from kraft where X1 < 100"));
        q->Open();
        QCOMPARE(q->RecordCount(), 10);
    }

    // A commit that fails for want of room is rolled back by the library:
    // its error names the cause, the caller's rollback adds nothing of its
    // own, and the next transaction begins as ever.
    void a_failed_commit_keeps_its_cause()
    {
        dbfixture::WorkingDb db;
        db.conn.Execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
        db.conn.BeginTrans();
        for (int i = 0; i < 2000; ++i)
            db.conn.Execute(QStringLiteral("INSERT INTO kraft (X1, Kraft, Bezeichnung) VALUES (%1, 1, '%2')")
                                .arg(i)
                                .arg(QString(200, QLatin1Char('x'))));
        {
            pontix_test::FileSizeLimit full(1);
            QVERIFY(full.active());
            try {
                db.conn.CommitTrans();
                QFAIL("the commit went through");
            } catch (const EDatabaseError& e) {
                QCOMPARE(e.cause(), DatabaseFailure::DiskFull);
                QVERIFY2(e.message().contains(QStringLiteral("COMMIT")), qPrintable(e.message()));
            }
            db.conn.RollbackTrans();   // no "no transaction is active"
        }
        QVERIFY(!db.conn.InTransaction());
        db.conn.BeginTrans();
        db.conn.Execute(QStringLiteral("INSERT INTO kraft (X1, Kraft) VALUES (1, 1)"));
        db.conn.CommitTrans();
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("select count(*) from kraft")), QStringLiteral("1"));
        // With no transaction at all a rollback is still refused.
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.conn.RollbackTrans());
    }
};

PONTIX_TEST_MAIN(TestKeptRows)
#include "tst_keptrows.moc"
