// The reader that decides whether a statement is a plain select over one
// table (then the dataset reads row ids and can write rows back).
#include "SqlText.h"
#include "testmain.h"

#include <sqlite3.h>

// Most slots come in pairs: the function ending in _data fills a table and Qt Test runs its
// partner once for each row, so a new case is a new row. Apart from the check against SQLite in
// autoincrement_keys, the tests hand a text to a sql_text function and compare what comes back.
class TestSqlText : public QObject {
    Q_OBJECT

private slots:
    // The rows follow the column order set up here. Where single is false the remaining values are
    // mere fillers, because select_shapes stops before it reads them.
    void select_shapes_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<bool>("canAddOrder");
        QTest::newRow("plain") << "select * from ohne" << true << "ohne" << "*" << "" << false << true;
        // The keywords match in either case, while the column list keeps its spelling and loses
        // the blanks around it. Semicolons and blanks at the end belong to no part, so rest comes
        // back empty.
        QTest::newRow("case, blanks, semicolons") << "  SELECT X1, Y1\n\tFROM  ohne ; ;  " << true << "ohne"
                                                  << "X1, Y1" << "" << false << true;
        // The rest starts with the blank right after the table name and keeps its quotes. It also
        // shows that canAddOrder is not the opposite of ordered: both are true here.
        QTest::newRow("where and order")
            << "select * from AK08_10 where Archiv=0 ORDER BY \"Index\"" << true << "AK08_10" << "*"
            << " where Archiv=0 ORDER BY \"Index\"" << true << true;
        QTest::newRow("order across blanks") << "select * from t order \n by a" << true << "t" << "*"
                                             << " order \n by a" << true << true;
        // SQL wants ORDER BY before LIMIT, so nothing can be sorted by adding text at the end, and
        // canAddOrder is false although the select still counts as single.
        QTest::newRow("limit") << "select * from t where a=1 limit 3" << true << "t" << "*" << " where a=1 limit 3"
                               << false << false;
        // Without the C++ escapes the statement ends in "a ""b""". The outer quotes go and each
        // doubled quote inside becomes one, which gives the name a "b".
        QTest::newRow("quoted table") << "select * from \"a \"\"b\"\"\"" << true << "a \"b\"" << "*" << "" << false
                                      << true;
        QTest::newRow("bracket table") << "select a from [x y] where b=2" << true << "x y" << "a" << " where b=2"
                                       << false << true;
        QTest::newRow("backtick table") << "select a from `x`" << true << "x" << "a" << "" << false << true;
        QTest::newRow("from inside a literal") << "select 'a from b' from t" << true << "t" << "'a from b'" << ""
                                               << false << true;
        // The comment after the column is left out of columns, whereas the one at the end stays in
        // rest. The words order by inside it do not make the statement ordered.
        QTest::newRow("from inside a comment") << "select a /* from b */ from t -- order by x" << true << "t"
                                               << "a" << " -- order by x" << false << true;
        QTest::newRow("word only starting with from") << "select fromage from t" << true << "t" << "fromage" << ""
                                                      << false << true;
        QTest::newRow("no table after from") << "select a from (select 1)" << false << "" << "" << "" << false
                                             << false;
        QTest::newRow("join") << "select * from a join b on a.x=b.x" << false << "" << "" << "" << false << false;
        QTest::newRow("union") << "select a from t union select a from u" << false << "" << "" << "" << false
                               << false;
        QTest::newRow("sub-select in columns") << "select (select 1) from t" << false << "" << "" << "" << false
                                               << false;
        QTest::newRow("distinct") << "select distinct a from t" << false << "" << "" << "" << false << false;
        QTest::newRow("group by") << "select a from t group  by a" << false << "" << "" << "" << false << false;
        QTest::newRow("having") << "select a from t where 1 having 1" << false << "" << "" << "" << false << false;
        // After the table name only a known clause may follow. The comma brings in a second table,
        // so the select no longer stands for one table's rows.
        QTest::newRow("rest not a clause") << "select a from t, u" << false << "" << "" << "" << false << false;
        QTest::newRow("not a select") << "update t set a=1" << false << "" << "" << "" << false << false;
        // SQLite would run this one, but the reader asks for a blank after the keyword and refuses
        // it.
        QTest::newRow("no blank after select") << "select*from t" << false << "" << "" << "" << false << false;
        QTest::newRow("empty") << "" << false << "" << "" << "" << false << false;
        QTest::newRow("unterminated quote") << "select a from \"t" << false << "" << "" << "" << false << false;
        // Long runs of blanks and long literals: the reader's work grows with
        // the length of the text, so these finish at once.
        QTest::newRow("long blank run") << QStringLiteral("select a%1x from t").arg(QString(800000, QLatin1Char(' ')))
                                        << true << "t" << QStringLiteral("a%1x").arg(QString(800000, QLatin1Char(' ')))
                                        << "" << false << true;
        QTest::newRow("long literal in the columns")
            << QStringLiteral("select '%1' from t").arg(QString(400000, QLatin1Char('x'))) << true << "t"
            << QStringLiteral("'%1'").arg(QString(400000, QLatin1Char('x'))) << "" << false << true;
        // Each of the 100000 from words is followed by a semicolon instead of a table name, so the
        // reader has to pass over it and go on to the last one. What it passed over stays in
        // columns unchanged.
        QTest::newRow("many froms without a table")
            << QStringLiteral("select a%1 from t").arg(QString(QStringLiteral(" from ;")).repeated(100000)) << true
            << "t" << QStringLiteral("a%1").arg(QString(QStringLiteral(" from ;")).repeated(100000)) << "" << false
            << true;
        QTest::newRow("many semicolons") << QStringLiteral("select a from t%1").arg(QString(300000, QLatin1Char(';')))
                                         << true << "t" << "a" << "" << false << true;
    }
    void select_shapes()
    {
        QFETCH(QString, sql);
        const sql_text::SelectShape shape = sql_text::analyse_select(sql);
        QTEST(shape.singleTable, "single");
        // For a refused statement only the refusal counts; the other fields are left unchecked.
        if (!shape.singleTable)
            return;
        QTEST(shape.table, "table");
        QTEST(shape.columns, "columns");
        QTEST(shape.rest, "rest");
        QTEST(shape.hasOrderBy, "ordered");
        QTEST(shape.canAddOrder, "canAddOrder");
    }

    void statements_that_return_rows_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("rows");
        QTest::newRow("select") << "  select 1" << true;
        // Opening brackets ahead of the first keyword are skipped, just as blanks and comments
        // are.
        QTest::newRow("bracketed") << "  ((select 1))" << true;
        QTest::newRow("with") << "WITH n AS (select 1) select * from n" << true;
        QTest::newRow("pragma") << "pragma table_info(t)" << true;
        QTest::newRow("comment first") << "/* x */ select 1" << true;
        QTest::newRow("insert") << "insert into t values (1)" << false;
        QTest::newRow("blanks then a digit") << QString(300000, QLatin1Char(' ')) + QStringLiteral("1") << false;
    }
    void statements_that_return_rows()
    {
        QFETCH(QString, sql);
        QTEST(sql_text::returns_rows(sql), "rows");
    }

    // Told from the table's text only where SQLite itself keeps the table's
    // number in sqlite_sequence; a mention anywhere else leaves it untold.
    void autoincrement_keys_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("told");
        QTest::newRow("key") << "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, X REAL)" << true;
        // Between PRIMARY KEY and AUTOINCREMENT a sort direction and a comment may stand, and both
        // have to be read over.
        QTest::newRow("lower case, ascending, comment")
            << "create table t (id integer primary key asc /* k */ autoincrement, x real)" << true;
        QTest::newRow("quoted names") << "CREATE TABLE \"t\" ([ID] INTEGER PRIMARY KEY AUTOINCREMENT, \"X\" REAL)"
                                      << true;
        QTest::newRow("plain key") << "CREATE TABLE t (ID INTEGER PRIMARY KEY, X REAL)" << false;
        QTest::newRow("word in a default") << "CREATE TABLE t (ID INTEGER PRIMARY KEY, X TEXT DEFAULT 'AUTOINCREMENT')"
                                           << false;
        QTest::newRow("word in a comment") << "CREATE TABLE t (ID INTEGER PRIMARY KEY -- AUTOINCREMENT\n, X REAL)"
                                           << false;
        QTest::newRow("key and a default") << "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT,"
                                              " X TEXT DEFAULT 'autoincrement')"
                                           << true;
        QTest::newRow("named column too") << "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, autoincrement_x REAL)"
                                          << true;
    }
    // Each row is judged twice, first by the reader and then by a real SQLite database in memory,
    // so a wrong expectation in the table fails too. The INSERT names t, so each row has to create
    // a table of that name.
    void autoincrement_keys()
    {
        QFETCH(QString, sql);
        QFETCH(bool, told);
        QCOMPARE(sql_text::declares_autoincrement_key(sql), told);
        // SQLite's own answer: a row added leaves the table's number behind.
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(":memory:", &db), SQLITE_OK);
        const QByteArray create = sql.toUtf8();
        QCOMPARE(sqlite3_exec(db, create.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        // SQLite writes a table's entry in sqlite_sequence on the first insert, so counting before
        // this would find none. DEFAULT VALUES spares the test from knowing the row's columns.
        QCOMPARE(sqlite3_exec(db, "INSERT INTO t DEFAULT VALUES", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        // Without an AUTOINCREMENT table the new database has no sqlite_sequence at all, so the
        // prepare fails and kept becomes false. The statement pointer then stays null, which
        // sqlite3_finalize accepts.
        const bool kept = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_sequence", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_int(stmt, 0) == 1;
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        QCOMPARE(kept, told);
    }

    void index_column_is_quoted()
    {
        QCOMPARE(sql_text::quote_index_column(QStringLiteral("select * from t order by Index")),
                 QStringLiteral("select * from t order by \"Index\""));
        // The bare word gets its quotes and keeps its own case, while the name already quoted and
        // the text literal stay as they are.
        QCOMPARE(sql_text::quote_index_column(QStringLiteral("update t set index = 1 where \"Index\" = 'Index'")),
                 QStringLiteral("update t set \"index\" = 1 where \"Index\" = 'Index'"));
        QCOMPARE(sql_text::quote_index_column(QStringLiteral("select Indexes, [Index] from t")),
                 QStringLiteral("select Indexes, [Index] from t"));
        // Here the word is the keyword of CREATE INDEX, and quoting it would break the statement.
        QCOMPARE(sql_text::quote_index_column(QStringLiteral("create index i on t(a)")),
                 QStringLiteral("create index i on t(a)"));
    }
};

PONTIX_TEST_MAIN(TestSqlText)
#include "tst_sql_text.moc"
