// Rows appended in bulk against the same rows appended one by one: the same
// rows, row ids, values and kinds on disk, the same dataset (order, cursor,
// state, the row left being inserted), the same error for a row the table
// refuses, whichever row of a statement it is.
#include "dbfixture.h"
#include "testmain.h"

#include <QStringList>

#include <cmath>
#include <limits>

using dbfixture::exec;
using dbfixture::WorkingDb;

namespace {



// A value of row i for a number or a text column: numbers, empties, -0,
// huge and tiny values, now and then a NaN; texts empty, missing, blank,
// not ASCII, with a lone surrogate.
QVariant bulk_number(int i)
{
    // The remainder of i picks the kind of value, so seven calls in a row meet every branch.
    // Callers pass row plus column: row 3, column 1 gives 4 and the NaN, row 3, column 3 gives 6
    // and the text "6,25".
    switch (i % 7) {
    case 0:
        return double(i * 10);
    case 1:
        return QString();   // empties the field
    case 2:
        return -0.0;
    case 3:
        return 1e300;
    case 4:
        // Both remainders are 4 at i = 4 and next at 95, beyond the rows used here; 11 gives 13.5
        // instead.
        return i % 13 == 4 ? std::numeric_limits<double>::quiet_NaN() : 2.5 + i;
    case 5:
        return 1e-7;
    default:
        // The comma is the decimal separator set in init(); the field has to read "6,25" as 6.25
        // through its text setter.
        return QStringLiteral("%1,25").arg(i);   // a number given as text
    }
}

// Runs through the same cycle of seven as bulk_number. An empty text, a missing one and blanks are
// separate branches, because bulk rows must store each of them with the value and kind that a
// single append gives it.
QVariant bulk_text(int i)
{
    switch (i % 7) {
    case 0:
        return QStringLiteral("Rohr DN 50");
    case 1:
        return QStringLiteral("");
    case 2:
        return QString();
    case 3:
        return QStringLiteral("Öse ∅ 12");
    case 4:
        // Half a surrogate pair has no valid UTF-8 form, so what lands in the file depends on the
        // encoding step, which has to be alike in both ways of writing.
        return QString(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"));
    case 5:
        return QStringLiteral("  ");
    default:
        // A double makes bulk_set_row call setAsFloat on a text field, so the conversion from
        // number to text is compared too.
        return double(i);   // a number into a text column
    }
}

// The kind comes from the field's DataType(): ftString gives 't', any other type 'n', and it
// decides which of the two value functions feeds the column.
struct BulkColumn {
    QString name;
    char kind;   // 'n' number, 't' text
};

// How row i is set. The row at fault gets, by the case's kind: a value its
// CHECK refuses ("check"), the key of row 2 ("unique"), a text that is no
// number ("number"); "fewer" sets only the first column of every fifth row.
void bulk_set_row(TRowWriter& w, TADOQuery& q, const std::vector<BulkColumn>& columns, int i, int bad,
                  const QString& badKind)
{
    // An error may leave this function halfway through a row, before post(); the caller's try
    // block covers the setters, post() and the closing finish() together.
    w.begin();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Rows 3, 8, 13 and so on stop after column 0, so the set of assigned fields changes in
        // the middle of what could be one statement. The columns left out must end up as a single
        // insert leaves them.
        if (badKind == QLatin1String("fewer") && i % 5 == 3 && c > 0)
            break;
        const QString& name = columns[c].name;
        TField* f = &q.FieldByName(name);
        // Adding the column number shifts the cycle: in row 0 the first column gets case 0 and the
        // second case 1.
        QVariant v = columns[c].kind == 'n' ? bulk_number(i + int(c)) : bulk_text(i + int(c));
        // B leaves the cycle: row numbers stay at 39 or less and pass CHECK (B < 1000), while 5000
        // fails it, so the chosen row is the one refused.
        if (name == QLatin1String("B"))
            v = i == bad && badKind == QLatin1String("check") ? 5000.0 : double(i);
        // Each row's own number is a unique key; 2.0 repeats that of row 2. "unique" and "ignored"
        // write the same duplicate and differ in the conflict clause of the table.
        if (name == QLatin1String("U"))
            v = i == bad && (badKind == QLatin1String("unique") || badKind == QLatin1String("ignored")) ? 2.0 : double(i);
        // No number can be read from this text, so the numeric field refuses it by itself,
        // whatever constraints the table has.
        if (name == QLatin1String("A") && i == bad && badKind == QLatin1String("number"))
            v = QStringLiteral("zwölf");
        // The type of the value, not of the column, picks the setter, so numbers reach text
        // columns and texts reach number columns through the field's own conversions.
        if (v.typeId() == QMetaType::Double)
            w.setAsFloat(f, v.toDouble());
        else
            w.setAsString(f, v.toString());
    }
    w.post();
}

} // namespace

// Each test writes through TRowWriter in bulk and holds the result against single appends or
// against values worked out beforehand. Every test or pass makes its own WorkingDb, so row ids
// start from a known state.
class TestBulkAppend : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row. The numbers given as text, such as "6,25", can be
    // read only with the comma as decimal separator.
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    // The cases take a full statement as 16 rows: 40 rows make two full ones and 8 left over, and
    // row 22, counted from 0, is the 7th of the second, as 22 - 16 = 6. If that size changes, row
    // counts and fault positions have to move with it.
    void bulk_rows_equal_rows_appended_one_by_one_data()
    {
        QTest::addColumn<QString>("setup");    // besides the working database's tables
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("select");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<bool>("readBack");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<bool>("transaction");
        QTest::addColumn<int>("bad");          // the row at fault (0-based), -1 none
        QTest::addColumn<QString>("badKind");
        QTest::addColumn<QString>("stamp");    // a number column written again through the dataset
        QTest::addColumn<int>("before");       // rows in the table before
        // Whether rows go several a statement in bulk (1), one a statement as
        // ever (0), or either (-1).
        QTest::addColumn<int>("batched");

        const QString all = QStringLiteral("select * from kraft");
        // Ids 1 to 5 are given, then 3 and 5 go. Three rows stay, which is the case's "before",
        // the largest id is 4, and the next row takes 5 again while the hole at 3 stays.
        const QString gaps = QStringLiteral("INSERT INTO kraft (X1) VALUES (1), (2), (3), (4), (5);"
                                            "DELETE FROM kraft WHERE X1 IN (3, 5);");
        QTest::addRow("one row") << "" << "kraft" << all << 1 << "" << false << false << true << -1 << "" << "BE" << 0 << 0;
        QTest::addRow("two rows") << "" << "kraft" << all << 2 << "" << false << false << true << -1 << "" << "BE" << 0 << 0;
        QTest::addRow("five rows") << "" << "kraft" << all << 5 << "" << false << false << true << -1 << "" << "BE" << 0 << 1;
        QTest::addRow("one whole statement") << "" << "kraft" << all << 16 << "" << false << false << true << -1 << ""
                                             << "BE" << 0 << 1;
        QTest::addRow("partial last statement") << "" << "kraft" << all << 40 << "" << false << false << true << -1
                                                << "" << "BE" << 0 << 1;
        QTest::addRow("after rows, the last one deleted")
            << gaps << "kraft" << all << 37 << "" << false << false << true << -1 << "" << "BE" << 3 << 1;
        QTest::addRow("under a sort") << gaps << "kraft" << all << 35 << "X1 DESC, Bezeichnung" << false << false
                                      << true << -1 << "" << "BE" << 3 << 1;
        QTest::addRow("read back") << gaps << "kraft" << all << 35 << "X1" << true << false << true << -1 << ""
                                   << "BE" << 3 << 1;
        // With a link listening the case expects as many inserts as rows appended singly, and the
        // test also wants the link to have been called.
        QTest::addRow("watched") << "" << "kraft" << all << 20 << "" << false << true << true << -1 << "" << "BE" << 0 << 0;
        QTest::addRow("outside a transaction") << "" << "kraft" << all << 20 << "" << false << false << false << -1
                                               << "" << "BE" << 0 << 0;
        // An insert can name just the three selected columns; the other columns of kraft take the
        // table's defaults.
        QTest::addRow("some columns") << "" << "kraft" << "select Bezeichnung, X1, BE from kraft" << 20 << "" << false
                                      << false << true << -1 << "" << "BE" << 0 << 1;
        QTest::addRow("fields set change") << "" << "kraft" << all << 30 << "" << false << false << true << -1
                                           << "fewer" << "BE" << 0 << 1;
        // The largest id is 100, so the twenty new rows must be 101 to 120.
        QTest::addRow("integer key")
            << "CREATE TABLE t (ID INTEGER PRIMARY KEY, X1 REAL, Bezeichnung TEXT, BE REAL);"
               "INSERT INTO t (ID, X1) VALUES (100, 1);"
            << "t" << "select * from t" << 20 << "" << false << false << true << -1 << "" << "BE" << 1 << 1;
        // AUTOINCREMENT: a new row's id is one above the larger of the
        // largest row id and the table's number in sqlite_sequence.
        const QString counted = QStringLiteral(
            "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, X1 REAL, Bezeichnung TEXT, BE REAL);"
            "INSERT INTO t (X1) VALUES (1), (2), (3);");
        // The sequence still holds 3 while the largest id left is 2, so new rows start at 4;
        // counting from the rows alone would start at 3.
        QTest::addRow("autoincrement, the sequence above the largest row id")
            << counted + "DELETE FROM t WHERE X1 = 3;" << "t" << "select * from t" << 20 << "" << false << false
            << true << -1 << "" << "BE" << 2 << 1;
        // The table is empty but the sequence holds 3: the 37 rows take ids 4 to 40.
        QTest::addRow("autoincrement, every row deleted")
            << counted + "DELETE FROM t;" << "t" << "select * from t" << 37 << "" << false << false << true << -1
            << "" << "BE" << 0 << 1;
        // The sequence is set back to 1 while id 3 is in the table, so 3 counts and the new ids
        // run from 4 to 23.
        QTest::addRow("autoincrement, the sequence below the largest row id")
            << counted + "UPDATE sqlite_sequence SET seq = 1 WHERE name = 't';" << "t" << "select * from t" << 20 << ""
            << false << false << true << -1 << "" << "BE" << 3 << 1;
        // Without an entry for t the largest id, 3, counts alone, and the inserts have to put the
        // entry back.
        QTest::addRow("autoincrement, no sequence kept")
            << counted + "DELETE FROM sqlite_sequence;" << "t" << "select * from t" << 20 << "" << false << false
            << true << -1 << "" << "BE" << 3 << 1;
        // The seq column has no declared type, so '7' stays a text. Grouping is left open here,
        // but ids and sequence must still agree.
        QTest::addRow("autoincrement, the sequence a text")
            << counted + "DELETE FROM t WHERE X1 = 3; UPDATE sqlite_sequence SET seq = '7';" << "t"
            << "select * from t" << 20 << "" << false << false << true << -1 << "" << "BE" << 2 << -1;
        // SQL finds the table as T, yet sqlite_sequence holds the name it was created with, t. A
        // lookup there that minds case would miss the 3 and count on from 2.
        QTest::addRow("autoincrement, the table named otherwise")
            << counted + "DELETE FROM t WHERE X1 = 3;" << "T" << "select * from T" << 20 << "" << false << false
            << true << -1 << "" << "BE" << 2 << 1;
        // Two rows came and went, so the sequence stands at 2 and new ids start at 3. After the
        // refusal the ids and the number kept must be those of 22 single inserts.
        QTest::addRow("autoincrement, refused: 7th row of the second statement")
            << "CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, X1 REAL, B REAL CHECK (B < 1000),"
               " Bezeichnung TEXT, BE REAL); INSERT INTO t (X1) VALUES (1), (2); DELETE FROM t;"
            << "t" << "select * from t" << 40 << "" << false << false << true << 22 << "check" << "BE" << 0 << -1;
        // Bezeichnung is not selected, so the insert cannot name it and each row must get 'x' from
        // the default.
        QTest::addRow("defaults")
            << "CREATE TABLE t (X1 REAL, Bezeichnung TEXT DEFAULT 'x', D REAL DEFAULT 7, BE REAL);"
            << "t" << "select X1, BE, D from t" << 20 << "" << false << false << true << -1 << "" << "BE" << 0 << 1;
        // NUMERIC turns a whole 70.0 into an integer while REAL keeps it a real, so the kinds on
        // disk show whether both ways hand over the same values.
        QTest::addRow("numbers into text and numeric columns")
            << "CREATE TABLE t (X1 NUMERIC, Bezeichnung REAL, BE REAL);" << "t" << "select * from t" << 20 << ""
            << false << false << true << -1 << "" << "BE" << 0 << 1;
        QTest::addRow("trigger")
            << "CREATE TABLE t (X1 REAL, Bezeichnung TEXT, BE REAL); CREATE TABLE log (n REAL);"
               "CREATE TRIGGER t_log AFTER INSERT ON t BEGIN INSERT INTO log VALUES (new.X1); END;"
            << "t" << "select * from t" << 20 << "" << false << false << true << -1 << "" << "BE" << 0 << 0;
        const QString strict = QStringLiteral("CREATE TABLE t (X1 REAL, B REAL CHECK (B < 1000), Bezeichnung TEXT, BE REAL);");
        const QString strictSelect = QStringLiteral("select * from t");
        QTest::addRow("refused: 7th row of the first statement")
            << strict << "t" << strictSelect << 20 << "" << false << false << true << 6 << "check" << "BE" << 0 << -1;
        QTest::addRow("refused: 7th row of the second statement")
            << strict << "t" << strictSelect << 40 << "X1" << false << false << true << 22 << "check" << "BE" << 0 << -1;
        // Of 21 rows 5 are left after the first 16; row 19 is the fourth of these, so the fault
        // lies in a statement that is not full.
        QTest::addRow("refused: in the last, partial statement")
            << strict << "t" << strictSelect << 21 << "" << false << false << true << 19 << "check" << "BE" << 0 << -1;
        QTest::addRow("refused: the last row")
            << strict << "t" << strictSelect << 21 << "" << false << false << true << 20 << "check" << "BE" << 0 << -1;
        // Row 6 repeats the key of row 2 within the same 16 rows. SQLite takes back a failed
        // statement whole, so rows 0 to 5 need to go in again in some other way to match single
        // appends.
        QTest::addRow("refused: a key of a row of the same statement")
            << "CREATE TABLE t (X1 REAL, U REAL UNIQUE, Bezeichnung TEXT, BE REAL);" << "t" << "select * from t" << 20
            << "" << false << false << true << 6 << "unique" << "BE" << 0 << -1;
        // The duplicate is dropped without an error, so 19 of 20 rows arrive, and the case expects
        // one insert a row.
        QTest::addRow("a conflict clause of its own")
            << "CREATE TABLE t (X1 REAL, U REAL UNIQUE ON CONFLICT IGNORE, Bezeichnung TEXT, BE REAL);" << "t"
            << "select * from t" << 20 << "" << false << false << true << 6 << "ignored" << "BE" << 0 << 0;
        // Rows 0 to 15 fill one statement; 16 and 17 are still waiting when row 18 fails in its
        // field. Both must reach the table all the same.
        QTest::addRow("a value the field cannot take, rows held")
            << "CREATE TABLE t (A REAL, Bezeichnung TEXT, BE REAL);" << "t" << "select * from t" << 20 << ""
            << false << false << true << 18 << "number" << "BE" << 0 << 1;
    }

    // Runs the case twice, each time on a new working database: pass 0 appends singly and gives
    // the expected results, pass 1 appends in bulk. Results are kept by pass and compared once
    // both are done.
    void bulk_rows_equal_rows_appended_one_by_one()
    {
        QFETCH(QString, setup);
        QFETCH(QString, table);
        QFETCH(QString, select);
        QFETCH(int, rows);
        QFETCH(QString, sort);
        QFETCH(bool, readBack);
        QFETCH(bool, watched);
        QFETCH(bool, transaction);
        QFETCH(int, bad);
        QFETCH(QString, badKind);
        QFETCH(QString, stamp);
        QFETCH(int, before);
        QFETCH(int, batched);
        int inserts[2] = {0, 0};
        int fieldCount = 0;
        QStringList seen[2];
        QStringList disk[2];
        QStringList sequence[2];
        QStringList stamped[2];
        QString errors[2];
        QString counted[2];
        for (int way = 0; way < 2; ++way) {
            WorkingDb db;
            if (!setup.isEmpty())
                exec(db.path, setup);
            auto q = db.query(select);
            q->Open();
            q->set_read_back_inserts(readBack);
            if (!sort.isEmpty())
                q->setSort(sort);
            fieldCount = q->FieldCount();
            std::vector<BulkColumn> columns;
            for (int f = 0; f < q->FieldCount(); ++f) {
                const TField& field = q->Fields(f);
                if (field.FieldName().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
                    continue;   // the row id is left to the table
                columns.push_back({field.FieldName(), field.DataType() == ftString ? 't' : 'n'});
            }
            struct Watcher : TDataLink {
                int calls = 0;
                void editing_changed() override { ++calls; }
            } watcher;
            if (watched)
                q->add_link(&watcher);
            // Counts the insert statements run (a refused one too).
            sqlite3_trace_v2(
                db.conn.handle(), SQLITE_TRACE_STMT,
                [](unsigned, void* counter, void* stmt, void*) {
                    // The trace reports statements started, not rows, so 16 rows in one INSERT
                    // count once. SQLite also reports the start of a trigger under the same
                    // statement, so the trigger case counts more than one a row, alike in both
                    // passes.
                    if (std::strncmp(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)), "INSERT", 6) == 0)
                        ++*static_cast<int*>(counter);
                    return 0;
                },
                &inserts[way]);
            if (transaction)
                db.conn.BeginTrans();
            try {
                // Made inside the try block, so that the writer is gone, after an error too,
                // before the dataset is looked at below.
                TRowWriter w(*q, way == 0 ? TRowWriter::AppendRows : TRowWriter::AppendRowsInBulk);
                for (int i = 0; i < rows; ++i)
                    bulk_set_row(w, *q, columns, i, bad, badKind);
                // Rows still held are written here, so a refusal can come from this call as well
                // as from the loop, and the count below needs it to have run.
                w.finish();
                // Readable through SQL on the connection once the writer is done.
                auto count = db.query(QStringLiteral("select count(*) as n from %1").arg(table));
                count->Open();
                // Filled only when nothing was refused; after an error both passes leave it empty
                // and compare equal.
                counted[way] = count->Fields(0).AsString();
            } catch (const Exception& e) {
                errors[way] = e.message();
            }
            sqlite3_trace_v2(db.conn.handle(), 0, nullptr, nullptr);
            // Taken before Cancel(), because after a refusal the half-made row and the insert
            // state are part of what has to match.
            seen[way] = dbfixture::dataset_rows(*q);
            if (watched)
                QVERIFY(watcher.calls > 0);
            // The watcher is declared after q and dies before it, so the link goes first; the
            // rewriting below then no longer reaches it.
            q->remove_link(&watcher);
            // Drops the refused row, so the commit keeps just the rows that came before it.
            q->Cancel();
            if (transaction)
                db.conn.CommitTrans();
            // Read by path, hence after the commit: rows of an open transaction are not visible to
            // other connections.
            disk[way] = dbfixture::disk_rows(db.path, table);
            // A wrong number kept here would show only in the ids of later inserts, so it is
            // compared by itself.
            sequence[way] = dbfixture::disk_rows(db.path, QStringLiteral("sqlite_sequence"));
            // The dataset's rows are the table's: each row written again
            // through it lands on its own row of the table.
            int n = 0;
            // The walk follows the dataset's order. No case sorts by the stamped column, so Post()
            // does not move a row during the walk.
            for (q->First(); !q->Eof(); q->Next()) {
                q->Edit();
                // The first row gets 1000, the second 2000. A wrong row id in the dataset puts the
                // number on another row, or on none, and the two stamped lists differ.
                q->FieldByName(stamp).setAsFloat(++n * 1000);
                q->Post();
            }
            stamped[way] = dbfixture::disk_rows(db.path, table);
            q->Close();
        }
        QCOMPARE(errors[1], errors[0]);
        QCOMPARE(seen[1], seen[0]);
        QCOMPARE(disk[1], disk[0]);
        QCOMPARE(sequence[1], sequence[0]);
        QCOMPARE(stamped[1], stamped[0]);
        QCOMPARE(counted[1], counted[0]);
        // A value of -1 leaves the number of statements unchecked; the contents are compared
        // regardless.
        if (batched == 1)
            QVERIFY2(inserts[1] < inserts[0], qPrintable(QStringLiteral("%1 statements").arg(inserts[1])));
        else if (batched == 0)
            QCOMPARE(inserts[1], inserts[0]);
        if (bad < 0 || badKind == QLatin1String("ignored")) {
            QVERIFY(errors[0].isEmpty());
            // After the deleted rows that is 3 + 37 = 40; with one ignored duplicate it is 0 + 20
            // - 1 = 19.
            QCOMPARE(counted[0].toInt(), before + rows - (bad < 0 ? 0 : 1));
        } else {
            // For row 22 of the four-column table the size below is 1 + 0 + 22 + 4 = 27: one line
            // besides the rows, the 22 rows that went in, and one line for each field of the row
            // being inserted.
            QVERIFY(!errors[0].isEmpty());
            // The rows before the one at fault went in; it is being inserted.
            QCOMPARE(seen[0].size(), 1 + before + bad + fieldCount);
        }
    }

    // A query made afresh for each batch of rows (as a writer that makes its
    // query on every run) writes as the first one did, and sees a column
    // added meanwhile, by another connection or by its own.
    void a_query_made_again_writes_the_table_as_it_is_now()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE t (A REAL, T TEXT);"));
        const QString select = QStringLiteral("select * from t");
        // Each call makes its own query on the one connection, so a statement kept from an earlier
        // call must not outlive a change of the table's columns. The field count returned shows
        // what the new query saw.
        auto write = [&](int from, int n, const char* extra) {
            auto q = db.query(select);
            q->Open();
            db.conn.BeginTrans();
            {
                // The inner braces end the writer before CommitTrans(), with its rows already
                // written by finish().
                TRowWriter w(*q, TRowWriter::AppendRowsInBulk);
                for (int i = from; i < from + n; ++i) {
                    w.begin();
                    w.setAsFloat(&q->FieldByName(QStringLiteral("A")), i);
                    w.setAsString(&q->FieldByName(QStringLiteral("T")), QStringLiteral("r%1").arg(i));
                    if (extra)
                        w.setAsFloat(&q->FieldByName(QLatin1String(extra)), -i);
                    w.post();
                }
                w.finish();
            }
            db.conn.CommitTrans();
            return q->FieldCount();
        };
        QCOMPARE(write(0, 20, nullptr), 2);
        QCOMPARE(write(20, 20, nullptr), 2);
        // Goes by path and not through db.conn, so the connection has to notice a change it did
        // not make; Y is later added through db.conn itself.
        exec(db.path, QStringLiteral("ALTER TABLE t ADD COLUMN Z REAL;"));
        QCOMPARE(write(40, 20, "Z"), 3);
        db.conn.Execute(QStringLiteral("ALTER TABLE t ADD COLUMN Y REAL"));
        QCOMPARE(write(60, 20, "Y"), 4);
        // Back to Z with the table unchanged: the same table now gets another set of columns, and
        // Y stays NULL in these 20 rows.
        QCOMPARE(write(80, 20, "Z"), 4);
        // A starts at 0 and row ids at 1, hence A + 1. Without the cast, 'r' || 5.0 would read
        // r5.0 and not r5.
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("SELECT count(*) FROM t WHERE rowid = A + 1 AND T = 'r' || CAST(A AS INTEGER)")),
                 QStringLiteral("100"));
        // Z was set for A from 40 to 59 and from 80 to 99. Elsewhere it is NULL, the comparison
        // yields NULL and the row is not counted.
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("SELECT count(*) FROM t WHERE Z = -A")), QStringLiteral("40"));
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("SELECT count(*) FROM t WHERE Y = -A")), QStringLiteral("20"));
    }

    // A trigger made while the dataset is open (here: one that adds rows to
    // the same table) ends the bulk statements: the rows go as one by one.
    void a_trigger_made_meanwhile_is_heeded()
    {
        QStringList disk[2];
        QStringList seen[2];
        for (int way = 0; way < 2; ++way) {
            WorkingDb db;
            exec(db.path, QStringLiteral("CREATE TABLE t (A REAL, T TEXT);"));
            auto q = db.query(QStringLiteral("select * from t"));
            q->Open();
            // Both calls use the same open dataset, so the second writer starts with whatever q
            // found out about the table before the trigger existed.
            auto write = [&](int from) {
                db.conn.BeginTrans();
                TRowWriter w(*q, way == 0 ? TRowWriter::AppendRows : TRowWriter::AppendRowsInBulk);
                for (int i = from; i < from + 20; ++i) {
                    w.begin();
                    w.setAsFloat(&q->FieldByName(QStringLiteral("A")), i);
                    w.setAsString(&q->FieldByName(QStringLiteral("T")), QStringLiteral("r%1").arg(i));
                    w.post();
                }
                w.finish();
                db.conn.CommitTrans();
            };
            write(0);
            // Runs between two transactions, when db.conn holds no write lock. For A = 20 the
            // trigger adds -21, which fails its own WHEN, so an echo has no echo.
            exec(db.path, QStringLiteral("CREATE TRIGGER t_twice AFTER INSERT ON t WHEN new.A >= 0 "
                                         "BEGIN INSERT INTO t (A, T) VALUES (-new.A - 1, 'echo'); END;"));
            // Echoes take ids in between: A = 20 gets 21, its echo 22, A = 21 gets 23. Ids counted
            // on from the first row of a statement would miss this.
            write(20);
            seen[way] = dbfixture::dataset_rows(*q);
            disk[way] = dbfixture::disk_rows(db.path, QStringLiteral("t"));
        }
        QCOMPARE(seen[1], seen[0]);
        QCOMPARE(disk[1], disk[0]);
        // 20 rows from before the trigger, then 20 more with an echo each.
        QCOMPARE(disk[0].size(), 60);
    }

    // A temporary table without AUTOINCREMENT hides the file's table of the
    // same name that has it: new rows take their ids from the rows of the
    // temporary table alone, not from the number kept for the hidden one.
    void a_temporary_table_hiding_an_autoincrement_table()
    {
        WorkingDb db;
        // Leaves the file's t without rows but with 5 in sqlite_sequence; ids taken from there
        // would start at 6.
        exec(db.path, QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, A REAL);"
                                     "INSERT INTO t (A) VALUES (1), (2), (3), (4), (5); DELETE FROM t;"));
        // Made through db.conn, since a temporary table exists only for the connection that
        // creates it. From here on the bare name t means this table.
        db.conn.Execute(QStringLiteral("CREATE TEMP TABLE t (ID INTEGER PRIMARY KEY, A REAL)"));
        auto q = db.query(QStringLiteral("select * from t"));
        q->Open();
        db.conn.BeginTrans();
        TRowWriter w(*q, TRowWriter::AppendRowsInBulk);
        for (int i = 0; i < 20; ++i) {
            w.begin();
            w.setAsFloat(&q->FieldByName(QStringLiteral("A")), i);
            w.post();
        }
        w.finish();
        db.conn.CommitTrans();
        // The inner select puts the ids in order before they are joined, and temp.t names the
        // temporary table outright.
        auto ids = db.query(QStringLiteral("select group_concat(ID) as ids from (select ID from temp.t order by ID)"));
        ids->Open();
        QStringList expected;
        for (int i = 1; i <= 20; ++i)
            expected << QString::number(i);
        QCOMPARE(ids->Fields(0).AsString(), expected.join(QLatin1Char(',')));
    }
};

PONTIX_TEST_MAIN(TestBulkAppend)
#include "tst_bulkappend.moc"
