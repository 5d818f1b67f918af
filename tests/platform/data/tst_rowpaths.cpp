// The quick paths of the dataset against the plain ones: a new row kept as
// written against the same row read back from the table, field lookups by
// Latin-1 name, a repeated sort, single statements run through the
// statement cache. Same rows on disk, same order, same values and types.
#include "dbfixture.h"
#include "testmain.h"

#include <QStringList>

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

using dbfixture::exec;
using dbfixture::WorkingDb;

namespace {

// Every row of the dataset in its current order: id, then each field.
QStringList rowpaths_rows(TADOQuery& q)
{
    QStringList out;
    const int keep = q.RecNo();
    for (int r = 0; r < q.RecordCount(); ++r) {
        QString line;
        for (int f = 0; f < q.FieldCount(); ++f)
            line += q.Fields(f).FieldName() + QLatin1Char('=') + dbfixture::shown_value(q.value_at(r, f)) + QLatin1Char(' ');
        out << line;
    }
    q.setRecNo(keep);
    return out;
}

struct RowpathsValue {
    const char* field;
    QVariant value;   // a QString is set with setAsString, a double with setAsFloat, an int with setAsInteger
};

void rowpaths_set(TADOQuery& q, const RowpathsValue& v)
{
    TField& f = q.FieldByName(QLatin1String(v.field));
    switch (v.value.typeId()) {
    case QMetaType::Double:
        f.setAsFloat(v.value.toDouble());
        break;
    case QMetaType::Int:
        f.setAsInteger(v.value.toInt());
        break;
    default:
        f.setAsString(v.value.toString());
        break;
    }
}

// Rows that probe what a table can change about a value.
std::vector<std::vector<RowpathsValue>> rowpaths_probe_rows()
{
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("x");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {{"A", 1.5}, {"T", QStringLiteral("Wand links")}, {"N", 7}},
        {{"A", -0.0}, {"T", QString()}, {"N", 0}},
        {{"A", 1e300}, {"T", QStringLiteral("")}},
        {{"A", inf}, {"T", QStringLiteral("Öse ∅ 12")}, {"N", -3}},
        {{"A", nan}, {"T", QStringLiteral("NaN row")}},
        {{"T", lone}},
        {{"A", QStringLiteral("")}, {"T", QStringLiteral("  ")}},
        {{"A", QStringLiteral("2,5")}, {"N", QStringLiteral("")}},
        {{"A", 3.0}},
        {},
    };
}


} // namespace

class TestRowPaths : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    // A table that stores every value as bound: the row kept as written is
    // the row a read gives, in the dataset and on disk.
    void new_rows_kept_as_written_equal_the_rows_read_back()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE kept (A REAL, T TEXT COLLATE NOCASE, N INTEGER);"
                                     "CREATE TABLE readback (A REAL, T TEXT COLLATE NOCASE, N INTEGER);"));
        auto kept = db.query(QStringLiteral("select * from kept"));
        auto back = db.query(QStringLiteral("select * from readback"));
        kept->Open();
        back->Open();
        back->set_read_back_inserts(true);
        QVERIFY(!kept->reads_back_inserts());
        QVERIFY(back->reads_back_inserts());
        for (const auto& row : rowpaths_probe_rows()) {
            for (TADOQuery* q : {kept.get(), back.get()}) {
                q->Append();
                for (const RowpathsValue& v : row)
                    rowpaths_set(*q, v);
                q->Post();
            }
            QCOMPARE(kept->RecNo(), back->RecNo());
            QCOMPARE(kept->FieldByName(QLatin1String("A")).AsString(), back->FieldByName(QLatin1String("A")).AsString());
        }
        const QStringList posted = rowpaths_rows(*back);
        QCOMPARE(posted.size(), int(rowpaths_probe_rows().size()));
        QCOMPARE(rowpaths_rows(*kept), posted);
        // What the table holds reads the same.
        kept->Close();
        kept->Open();
        QCOMPARE(rowpaths_rows(*kept), posted);
        // The NaN went in as NULL on both ways.
        QVERIFY(posted[4].startsWith(QStringLiteral("A=null ")));
    }

    // A table keyed by its row id (as the element table): the key of a new
    // row, given or not, is the one the table gave it.
    void row_id_keys_kept_as_written_equal_the_rows_read_back()
    {
        WorkingDb db;
        QStringList rows[2];
        for (int way = 0; way < 2; ++way) {
            exec(db.path, QStringLiteral("DELETE FROM ohne; DELETE FROM sqlite_sequence WHERE name = 'ohne'"));
            auto q = db.query(QStringLiteral("select * from ohne"));
            q->Open();
            q->set_read_back_inserts(way == 1);
            QCOMPARE(q->reads_back_inserts(), way == 1);
            q->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
            for (int i = 0; i < 8; ++i) {
                q->Append();
                if (i == 3)
                    q->FieldByName(QLatin1String("ID")).setAsInteger(100);
                if (i == 5)
                    q->FieldByName(QLatin1String("ID")).setAsString(QString());
                q->FieldByName(QLatin1String("X1")).setAsFloat((i * 3) % 5 * 100.0);
                q->FieldByName(QLatin1String("Bauteil")).setAsString(QStringLiteral("WK %1").arg(i));
                q->Post();
                QCOMPARE(q->FieldByName(QLatin1String("ID")).AsInteger(), i < 3 ? i + 1 : 100 + i - 3);
            }
            rows[way] = rowpaths_rows(*q);
            q->Close();
            q->Open();
            q->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
            QCOMPARE(rowpaths_rows(*q), rows[way]);
        }
        QCOMPARE(rows[0], rows[1]);
    }

    // The rebuild of the loads table as the beam analysis does it: every row
    // deleted, the new rows appended under the table's sort, sorted again.
    void rebuilt_loads_table_is_the_same_both_ways()
    {
        QStringList results[2];
        QStringList disk[2];
        for (int way = 0; way < 2; ++way) {
            WorkingDb db;
            for (int i = 0; i < 30; ++i)
                exec(db.path, QStringLiteral("INSERT INTO kraft (X1, Kraft, Bezeichnung) VALUES (%1, %2, 'F%3')")
                                  .arg((i * 37) % 11 * 100)
                                  .arg(i % 4)
                                  .arg(i));
            auto k = db.query(QStringLiteral("select * from kraft"));
            k->Open();
            k->set_read_back_inserts(way == 1);
            const QString sort = QStringLiteral("X1, Kraft, Moment, Querkraft, BE, Richtung");
            k->setSort(sort);
            db.conn.BeginTrans();
            const int m = k->RecordCount();
            k->First();
            for (int i = 0; i < m; ++i)
                k->Delete();
            for (int i = 0; i < 40; ++i) {
                k->Append();
                k->FieldByName(QLatin1String("X1")).setAsFloat((i * 7) % 13 * 50.0);
                k->FieldByName(QLatin1String("Kraft")).setAsFloat(i % 3 == 0 ? -1.25 : 0.5 * i);
                if (i % 5 == 0)
                    k->FieldByName(QLatin1String("Moment")).setAsString(QString());
                else
                    k->FieldByName(QLatin1String("Moment")).setAsFloat(i / 10.0);
                k->FieldByName(QLatin1String("Bezeichnung")).setAsString(i % 4 == 0 ? QString() : QStringLiteral("P%1").arg(i));
                k->Post();
            }
            k->setSort(sort);
            db.conn.CommitTrans();
            results[way] = rowpaths_rows(*k);
            k->Close();
            k->Open();
            disk[way] = rowpaths_rows(*k);
        }
        QCOMPARE(results[0].size(), 40);
        QCOMPARE(results[0], results[1]);
        QCOMPARE(disk[0], disk[1]);
    }

    // Tables that change or add to a new row: the row is read back, so the
    // dataset shows the default, the key, the trigger's work, the stored form.
    // A key that is the row id is known without reading.
    void tables_that_change_a_new_row_read_it_back_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QString>("select");
        QTest::addColumn<bool>("readsBack");
        QTest::addRow("default") << QStringLiteral("CREATE TABLE t (A REAL, B REAL DEFAULT 4.5, T TEXT)")
                                 << QStringLiteral("select * from t") << true;
        QTest::addRow("auto key") << QStringLiteral("CREATE TABLE t (ID INTEGER PRIMARY KEY AUTOINCREMENT, A REAL, T TEXT)")
                                  << QStringLiteral("select * from t") << false;
        QTest::addRow("row id key") << QStringLiteral("CREATE TABLE t (A REAL, T TEXT, K integer primary key)")
                                    << QStringLiteral("select K, A, T from t") << false;
        QTest::addRow("descending key") << QStringLiteral("CREATE TABLE t (K INTEGER PRIMARY KEY DESC, A REAL, T TEXT)")
                                        << QStringLiteral("select * from t") << true;
        QTest::addRow("key of two") << QStringLiteral("CREATE TABLE t (K INTEGER, A REAL, T TEXT, PRIMARY KEY (K, T))")
                                    << QStringLiteral("select * from t") << true;
        QTest::addRow("text key") << QStringLiteral("CREATE TABLE t (K TEXT PRIMARY KEY, A REAL, T TEXT)")
                                  << QStringLiteral("select * from t") << true;
        QTest::addRow("trigger") << QStringLiteral("CREATE TABLE t (A REAL, T TEXT);"
                                                   "CREATE TRIGGER t_name AFTER INSERT ON t BEGIN "
                                                   "UPDATE t SET T = 'by trigger' WHERE rowid = new.rowid; END")
                                 << QStringLiteral("select * from t") << true;
        QTest::addRow("numeric column") << QStringLiteral("CREATE TABLE t (A NUMERIC, T MEMO)")
                                        << QStringLiteral("select * from t") << true;
        QTest::addRow("flag column") << QStringLiteral("CREATE TABLE t (A REAL, F BOOLEAN, T TEXT)")
                                     << QStringLiteral("select * from t") << true;
        QTest::addRow("generated") << QStringLiteral("CREATE TABLE t (A REAL, T TEXT, G REAL AS (A * 2))")
                                   << QStringLiteral("select A, T, G from t") << true;
        QTest::addRow("computed field") << QStringLiteral("CREATE TABLE t (A REAL, T TEXT)")
                                        << QStringLiteral("select A, T, A + 1 as B from t") << true;
        QTest::addRow("column twice") << QStringLiteral("CREATE TABLE t (A REAL, T TEXT)")
                                      << QStringLiteral("select A, T, A as A2 from t") << true;
    }

    void tables_that_change_a_new_row_read_it_back()
    {
        QFETCH(QString, schema);
        QFETCH(QString, select);
        QFETCH(bool, readsBack);
        WorkingDb db;
        exec(db.path, schema);
        auto q = db.query(select);
        q->Open();
        QCOMPARE(q->reads_back_inserts(), readsBack);
        for (int i = 0; i < 3; ++i) {
            q->Append();
            if (i == 1)   // a key given is kept by every table here
                if (TField* k = q->FindField(QLatin1String("K")))
                    k->setAsInteger(40);
            q->FieldByName(QLatin1String("A")).setAsFloat(10.0 * i);
            q->FieldByName(QLatin1String("T")).setAsString(QStringLiteral("12"));
            if (TField* f = q->FindField(QLatin1String("F")))
                f->setAsBoolean(i == 1);
            q->Post();
        }
        const QStringList posted = rowpaths_rows(*q);
        q->Close();
        q->Open();
        QCOMPARE(rowpaths_rows(*q), posted);
    }

    // The same sort set again sorts rows that an edit moved out of order,
    // keeps the current record and tells the controls.
    void the_same_sort_again_still_sorts()
    {
        WorkingDb db;
        for (int x : {300, 100, 200, 100})
            exec(db.path, QStringLiteral("INSERT INTO kraft (X1, Kraft) VALUES (%1, %2)").arg(x).arg(x / 100));
        auto q = db.query(QStringLiteral("select * from kraft"));
        q->Open();
        const QString sort = QStringLiteral("X1 DESC, Kraft");
        q->setSort(sort);
        QCOMPARE(dbfixture::column_texts(*q, QStringLiteral("X1")), (QStringList{"300", "200", "100", "100"}));
        q->setRecNo(3);
        q->Edit();
        q->FieldByName(QLatin1String("X1")).setAsFloat(400);
        q->Post();   // an edit stays where it is
        QCOMPARE(dbfixture::column_texts(*q, QStringLiteral("X1")), (QStringList{"300", "200", "400", "100"}));
        struct Counter : TDataLink {
            int changed = 0;
            void data_set_changed() override { ++changed; }
        } link;
        q->add_link(&link);
        q->setSort(sort);
        QCOMPARE(link.changed, 1);
        QCOMPARE(dbfixture::column_texts(*q, QStringLiteral("X1")), (QStringList{"400", "300", "200", "100"}));
        QCOMPARE(q->FieldByName(QLatin1String("X1")).AsFloat(), 400.0);
        q->setSort(sort);   // nothing moved: the order and the cursor stay
        QCOMPARE(link.changed, 2);
        QCOMPARE(q->RecNo(), 1);
        q->remove_link(&link);

        auto fresh = db.query(QStringLiteral("select * from kraft"));
        fresh->Open();
        fresh->setSort(sort);
        QCOMPARE(rowpaths_rows(*fresh), rowpaths_rows(*q));
    }

    void fields_are_found_by_any_spelling()
    {
        WorkingDb db;
        exec(db.path, QString::fromUtf8("CREATE TABLE t (X1 REAL, \"Länge\" REAL, Bezeichnung TEXT);"
                                        "INSERT INTO t VALUES (1, 2, 'a');"));
        auto q = db.query(QStringLiteral("select X1, X1 as x1, Bezeichnung from t"));
        q->Open();
        TField* first = q->FindField(QStringLiteral("X1"));
        QVERIFY(first);
        QCOMPARE(first->Index(), 0);   // the first of two fields of one name
        QCOMPARE(q->FindField(QLatin1String("x1")), first);
        QCOMPARE(q->FindField(QLatin1String("BEZEICHNUNG")), q->FindField(QStringLiteral("bezeichnung")));
        QVERIFY(!q->FindField(QLatin1String("X")));
        QVERIFY(!q->FindField(QLatin1String("X12")));
        QVERIFY(!q->FindField(QString()));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->FieldByName(QLatin1String("Kraft")));
        try {
            q->FieldByName(QLatin1String("Kraft"));
        } catch (const EDatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Field 'Kraft' not found"));
        }

        auto umlaut = db.query(QStringLiteral("select * from t"));
        umlaut->Open();
        TField* length = umlaut->FindField(QString::fromUtf8("LÄNGE"));
        QVERIFY(length);
        QCOMPARE(length->Index(), 1);
        QCOMPARE(umlaut->FindField(QLatin1String("l\xe4nge")), length);
        QCOMPARE(umlaut->FindField(QLatin1String("x1"))->Index(), 0);
        umlaut->Close();
        QVERIFY(!umlaut->FindField(QLatin1String("X1")));

        // Names that fold onto ASCII letters or not: the same field as the
        // plain search through the fields.
        exec(db.path, QString::fromUtf8("CREATE TABLE odd (\"Straße\" REAL, \"\u212Aelvin\" REAL, \"\u017Ftand\" REAL, "
                                        "\"kelvin\" REAL, \"STAND\" TEXT, \"Öl\" REAL)"));
        auto odd = db.query(QStringLiteral("select * from odd"));
        odd->Open();
        const QStringList asked{QStringLiteral("kelvin"), QStringLiteral("KELVIN"), QStringLiteral("stand"),
                                QStringLiteral("strasse"), QString::fromUtf8("STRASSE"), QString::fromUtf8("straße"),
                                QString::fromUtf8("STRAẞE"), QString::fromUtf8("öl"), QStringLiteral("ol"),
                                QString::fromUtf8("\u212A"), QString()};
        for (const QString& name : asked) {
            TField* plain = nullptr;
            for (int i = 0; i < odd->FieldCount() && !plain; ++i)
                if (QString::compare(odd->Fields(i).FieldName(), name, Qt::CaseInsensitive) == 0)
                    plain = &odd->Fields(i);
            QCOMPARE(odd->FindField(name), plain);
            const QByteArray latin1 = name.toLatin1();
            if (QString::fromLatin1(latin1) == name)
                QCOMPARE(odd->FindField(QLatin1String(latin1)), plain);
        }
    }

    // Single statements are kept prepared; several in one text, a statement
    // that fails and a changed schema behave as before.
    void executed_statements_are_kept_and_still_checked()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("INSERT INTO kraft (X1) VALUES (1), (2), (3)"));
        QCOMPARE(db.conn.Execute(QStringLiteral("UPDATE kraft SET Kraft = 1")), 3);
        QCOMPARE(db.conn.Execute(QStringLiteral("UPDATE kraft SET Kraft = 1")), 3);
        QCOMPARE(db.conn.Execute(QStringLiteral("DELETE FROM kraft WHERE X1 = 1;")), 1);
        QCOMPARE(db.conn.Execute(QStringLiteral("DELETE FROM kraft WHERE X1 = 2; DELETE FROM kraft WHERE X1 = 3")), 1);
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("select count(*) from kraft")), QStringLiteral("0"));
        try {
            db.conn.Execute(QStringLiteral("DELETE FROM nowhere"));
            QFAIL("no error");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("SQL error in \"DELETE FROM nowhere\": ")), qPrintable(e.message()));
        }
        // A failing step (a constraint) raises and leaves the statement usable.
        db.conn.Execute(QStringLiteral("CREATE TABLE u (K INTEGER UNIQUE)"));
        db.conn.Execute(QStringLiteral("INSERT INTO u VALUES (1)"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.conn.Execute(QStringLiteral("INSERT INTO u VALUES (1)")));
        db.conn.Execute(QStringLiteral("DELETE FROM u"));
        QCOMPARE(db.conn.Execute(QStringLiteral("INSERT INTO u VALUES (1)")), 1);
        // A kept statement follows a changed table; so does a query's shape.
        auto q = db.query(QStringLiteral("select * from u"));
        q->Open();
        QVERIFY(!q->reads_back_inserts());
        q->Close();
        db.conn.Execute(QStringLiteral("DROP TABLE u"));
        db.conn.Execute(QStringLiteral("CREATE TABLE u (K INTEGER DEFAULT 5, L TEXT)"));
        QCOMPARE(db.conn.Execute(QStringLiteral("INSERT INTO u VALUES (1, 'a')")), 1);
        q->setSQL(QStringLiteral("select K, L from u"));
        q->Open();
        QVERIFY(q->reads_back_inserts());
        q->Append();
        q->FieldByName(QLatin1String("L")).setAsString(QStringLiteral("b"));
        q->Post();
        QCOMPARE(q->FieldByName(QLatin1String("K")).AsInteger(), 5);
        // Transactions through the kept statements.
        db.conn.BeginTrans();
        db.conn.Execute(QStringLiteral("DELETE FROM u"));
        db.conn.RollbackTrans();
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("select count(*) from u")), QStringLiteral("2"));
    }

    // Deleting every row at once against Delete row by row: the same rows
    // left in the table (other rows with keys in between stay), the same
    // notifications with the same counts seen.
    void delete_all_rows_equals_deleting_row_by_row_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("handler");
        QTest::addColumn<int>("startAt");
        QTest::addColumn<bool>("watched");
        QTest::addRow("all rows, keys in a run") << QString() << false << 1 << true;
        QTest::addRow("rows with gaps, others between") << QStringLiteral(" where X1 <> 300 and X1 <> 700") << false << 1 << true;
        QTest::addRow("single rows") << QStringLiteral(" where X1 in (100, 400, 900)") << false << 1 << true;
        QTest::addRow("with a delete handler") << QString() << true << 1 << true;
        QTest::addRow("not on the first row") << QString() << false << 3 << true;
        QTest::addRow("nothing watching") << QStringLiteral(" where X1 <> 500") << false << 1 << false;
    }

    void delete_all_rows_equals_deleting_row_by_row()
    {
        QFETCH(QString, where);
        QFETCH(bool, handler);
        QFETCH(int, startAt);
        QFETCH(bool, watched);
        struct Seen : TDataLink {
            TDataSet* d = nullptr;
            QStringList log;
            void data_set_changed() override { log << QStringLiteral("changed %1").arg(d->RecordCount()); }
            void data_set_scrolled() override
            {
                log << QStringLiteral("scrolled %1 %2 %3").arg(d->RecNo()).arg(d->Eof()).arg(d->Bof());
            }
        };
        QStringList logs[2], left[2];
        int handled[2] = {0, 0};
        for (int way = 0; way < 2; ++way) {
            WorkingDb db;
            for (int i = 1; i <= 10; ++i)
                exec(db.path, QStringLiteral("INSERT INTO kraft (X1, Bezeichnung) VALUES (%1, 'K%2')").arg(i * 100).arg(i));
            auto q = db.query(QStringLiteral("select * from kraft") + where);
            q->Open();
            if (handler)
                q->BeforeDelete = [&handled, way](TDataSet*) { ++handled[way]; };
            q->setRecNo(startAt);
            Seen seen;
            seen.d = q.get();
            if (watched)
                q->add_link(&seen);
            const int m = q->RecordCount();
            if (way == 0) {
                for (int i = 0; i < m; ++i)
                    q->Delete();
            } else {
                q->delete_all_rows();
            }
            if (watched)
                q->remove_link(&seen);
            logs[way] = seen.log;
            QCOMPARE(q->RecordCount(), 0);
            QVERIFY(q->Eof() && q->Bof());
            left[way] = QStringList{dbfixture::scalar(db.path, QStringLiteral("select group_concat(X1) from kraft"))};
        }
        QCOMPARE(logs[1], logs[0]);
        QCOMPARE(left[1], left[0]);
        QCOMPARE(handled[1], handled[0]);
    }

    // A query opened again keeps what it learnt of its columns only while
    // the file and its schema stay the same.
    void reopened_query_follows_a_changed_table()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE t (A REAL, B TEXT); INSERT INTO t VALUES (1.5, '7')"));
        auto q = db.query(QStringLiteral("select A, B from t"));
        for (int run = 0; run < 2; ++run) {
            q->Open();
            QCOMPARE(q->FieldByName(QLatin1String("A")).DataType(), ftFloat);
            QCOMPARE(q->FieldByName(QLatin1String("B")).DataType(), ftString);
            QCOMPARE(q->FieldByName(QLatin1String("B")).AsString(), QStringLiteral("7"));
            q->Close();
        }
        db.conn.Close();
        exec(db.path, QStringLiteral("DROP TABLE t; CREATE TABLE t (A TEXT, B INTEGER, C REAL); INSERT INTO t VALUES ('x', 7, 2)"));
        q->Open();
        QCOMPARE(q->FieldCount(), 2);
        QCOMPARE(q->FieldByName(QLatin1String("A")).DataType(), ftString);
        QCOMPARE(q->FieldByName(QLatin1String("B")).DataType(), ftInteger);
        QCOMPARE(q->FieldByName(QLatin1String("A")).AsString(), QStringLiteral("x"));
        q->Close();
        q->setSQL(QStringLiteral("select * from t"));
        q->Open();
        QCOMPARE(q->FieldCount(), 3);
        QCOMPARE(q->FieldByName(QLatin1String("C")).AsFloat(), 2.0);
    }

    // Texts are bound for a write without a copy: what lands on disk is the
    // UTF-8 form of each text, byte for byte, for inserts and updates, for
    // rows with more texts than the binding holds inline, and again when a
    // later query reuses the same statement after the first one is gone.
    void texts_bound_in_place_are_stored_byte_for_byte()
    {
        WorkingDb db;
        const int columns = 70;
        QStringList defs;
        for (int c = 0; c < columns; ++c)
            defs << QStringLiteral("T%1 TEXT").arg(c);
        exec(db.path, QStringLiteral("CREATE TABLE wide (A REAL, %1)").arg(defs.join(QStringLiteral(", "))));
        const QString lone = QString(QChar(0xDC00)) + QStringLiteral("y");
        const QStringList kinds = {QStringLiteral("Wand links"), QString(), QStringLiteral(""), QStringLiteral("Öse ∅ 12"),
                                   lone, QString(300, QLatin1Char('x')), QStringLiteral("a'b\"\0")};
        auto text_of = [&](int row, int c) { return kinds[(row + c) % kinds.size()] + (c % 3 ? QString::number(row) : QString()); };
        // What the table must hold for a row: each text's UTF-8 bytes.
        auto expected = [&](int row) {
            QStringList parts;
            for (int c = 0; c < columns; ++c)
                parts << QStringLiteral("text:") + QString::fromLatin1(text_of(row, c).toUtf8().toHex().toUpper());
            return parts.join(QLatin1Char(' '));
        };
        QStringList select;
        for (int c = 0; c < columns; ++c)
            select << QStringLiteral("typeof(T%1) || ':' || hex(T%1)").arg(c);
        auto on_disk = [&](int a) {
            return dbfixture::scalar(db.path, QStringLiteral("select %1 from wide where A = %2")
                                                  .arg(select.join(QStringLiteral(" || ' ' || ")))
                                                  .arg(a));
        };
        auto fill = [&](TADOQuery& q, int row) {
            for (int c = 0; c < columns; ++c)
                q.FieldByName(QStringLiteral("T%1").arg(c)).setAsString(text_of(row, c));
        };
        for (int round = 0; round < 2; ++round) {
            auto q = db.query(QStringLiteral("select * from wide ORDER BY A"));
            q->Open();
            for (int row = 0; row < 3; ++row) {
                q->Append();
                q->FieldByName(QLatin1String("A")).setAsFloat(round * 10 + row);
                fill(*q, row + round);
                q->Post();
            }
            // The first row of this round gets the next row's texts.
            QVERIFY(q->Locate(QStringLiteral("A"), QVariant(double(round * 10)), {}));
            q->Edit();
            fill(*q, 7);
            q->Post();
        }
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(on_disk(round * 10), expected(7));
            for (int row = 1; row < 3; ++row)
                QCOMPARE(on_disk(round * 10 + row), expected(row + round));
        }
    }

    // A query opened again on the same file keeps its write statements and
    // what it learnt about the table; a changed schema or a new file handle
    // drops both. Each way the rows written are those a fresh query writes.
    void reopened_query_keeps_its_writes_only_while_the_table_is_unchanged()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE w (A REAL, T TEXT, N INTEGER)"));
        const QString sql = QStringLiteral("select * from w ORDER BY A");
        auto kept = db.query(sql);
        auto add = [](TADOQuery& q, double a, const QString& t) {
            q.Append();
            q.FieldByName(QLatin1String("A")).setAsFloat(a);
            q.FieldByName(QLatin1String("T")).setAsString(t);
            q.Post();
            q.Edit();
            q.FieldByName(QLatin1String("N")).setAsInteger(int(a));
            q.Post();
        };
        // step: 0 same file, 1 a trigger that changes new rows, 2 the
        // connection closed and opened again, 3 a column added.
        for (int step = 0; step < 4; ++step) {
            if (step == 1)
                exec(db.path, QStringLiteral("CREATE TRIGGER w_upper AFTER INSERT ON w BEGIN "
                                             "UPDATE w SET T = upper(T) WHERE rowid = new.rowid; END"));
            if (step == 2)
                db.conn.Close();
            if (step == 3)
                exec(db.path, QStringLiteral("ALTER TABLE w ADD COLUMN Z TEXT DEFAULT 'z'"));
            for (int run = 0; run < 2; ++run) {
                kept->Open();
                add(*kept, step * 10 + run, QStringLiteral("kept %1").arg(step));
                QCOMPARE(kept->reads_back_inserts(), step >= 1);
                const QStringList rows = rowpaths_rows(*kept);
                kept->Close();
                auto fresh = db.query(sql);
                fresh->Open();
                QCOMPARE(rowpaths_rows(*fresh), rows);
                fresh->Close();
            }
        }
        kept->Open();
        QCOMPARE(kept->RecordCount(), 8);
        kept->Last();
        QCOMPARE(kept->FieldByName(QLatin1String("T")).AsString(), QStringLiteral("KEPT 3"));
        QCOMPARE(kept->FieldByName(QLatin1String("Z")).AsString(), QStringLiteral("z"));
    }

    // A second connection to a file that stays open connects and
    // disconnects cheaply; what it sees and leaves behind is as before.
    void second_connection_to_an_open_file()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("INSERT INTO QK (X1, Querkraft) VALUES (100, 2.5)"));
        db.conn.Open();
        TADOConnection second;
        second.setConnectionString(QStringLiteral("Data Source=%1;").arg(db.path));
        TADOQuery q(&second);
        q.setSQL(QStringLiteral("select * from QK ORDER BY X1"));
        for (int run = 0; run < 3; ++run) {
            second.setConnected(true);
            q.Open();
            QCOMPARE(q.RecordCount(), run + 1);
            q.Close();
            second.setConnected(false);
            QVERIFY(!second.Connected());
            db.conn.Execute(QStringLiteral("INSERT INTO QK (X1, Querkraft) VALUES (%1, 1)").arg(200 + run));
        }
        // A transaction left running is rolled back by disconnecting.
        second.Open();
        second.BeginTrans();
        second.Execute(QStringLiteral("DELETE FROM QK"));
        second.Close();
        QVERIFY(!second.InTransaction());
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("select count(*) from QK")), QStringLiteral("4"));
        // Open again after the rollback: the rows are there.
        q.Open();
        QCOMPARE(q.RecordCount(), 4);
        q.Close();
        second.Close();
        // The last connection hands the file back in its plain journal mode.
        db.conn.Close();
        QCOMPARE(dbfixture::scalar(db.path, QStringLiteral("PRAGMA journal_mode")), QStringLiteral("delete"));
        QVERIFY(!QFile::exists(db.path + QStringLiteral("-wal")));
    }
    // A write statement keeps what its parameters hold from one row to the
    // next and binds only what changed. Rows written through long-lived
    // queries (two sharing the statements, a failed post between, the
    // connection parked and taken up again) against the same rows each
    // written by a fresh connection: the same rows, kinds and bits on disk.
    void kept_bindings_store_what_fresh_statements_store()
    {
        const QString schema = QStringLiteral(
            "CREATE TABLE t (A REAL, T TEXT COLLATE NOCASE, N INTEGER CHECK (N IS NULL OR N < 1000), B REAL)");
        WorkingDb kept;
        WorkingDb fresh;
        exec(kept.path, schema);
        exec(fresh.path, schema);
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QString lone = QString(QChar(0xD800)) + QStringLiteral("x");
        struct Step {
            char op;     // 'a' append, 'e' edit the query's last row, 'r' reconnect
            int query;   // 0 or 1
            std::vector<RowpathsValue> values;
            bool fails;
        };
        const std::vector<Step> steps = {
            {'a', 0, {{"A", 1.5}, {"T", QStringLiteral("Wand")}, {"N", 7}, {"B", 2.0}}, false},
            {'a', 0, {{"A", 1.5}, {"T", QString::fromLatin1("Wand")}, {"N", 7}, {"B", 2.0}}, false},
            {'a', 0, {{"A", -0.0}, {"T", QStringLiteral("")}, {"N", 0}, {"B", 0.0}}, false},
            {'a', 0, {{"A", 0.0}, {"T", QString()}, {"N", QStringLiteral("")}, {"B", -0.0}}, false},
            {'a', 0, {{"A", nan}, {"T", QStringLiteral("Öse ∅ 12")}, {"N", QStringLiteral("")}, {"B", inf}}, false},
            {'a', 1, {{"A", nan}, {"T", QStringLiteral("Öse ∅ 12")}, {"N", 3}, {"B", -inf}}, false},
            {'a', 0, {{"A", nan}, {"T", QStringLiteral("Öse ∅ 12")}, {"N", 3}, {"B", -inf}}, false},
            {'a', 0, {{"A", 4.0}, {"T", QStringLiteral("zu viel")}, {"N", 5000}, {"B", 1.0}}, true},
            {'a', 0, {{"A", 4.0}, {"T", QStringLiteral("zu viel")}, {"N", 999}, {"B", 1.0}}, false},
            {'a', 0, {{"A", 4.0}, {"N", 999}}, false},
            {'e', 0, {{"T", QStringLiteral("geändert")}, {"B", 2.0}}, false},
            {'e', 1, {{"T", QStringLiteral("geändert")}, {"B", 3.0}}, false},
            {'e', 0, {{"T", QStringLiteral("geändert")}, {"B", 3.0}}, false},
            {'r', 0, {}, false},
            {'a', 1, {{"A", 1.5}, {"T", QStringLiteral("Wand")}, {"N", 7}, {"B", 2.0}}, false},
            {'a', 0, {{"A", QStringLiteral("2,5")}, {"T", lone}, {"N", 7}, {"B", 2.0}}, false},
            {'a', 0, {{"A", QStringLiteral("2,5")}, {"T", lone}, {"N", 7}, {"B", QStringLiteral("")}}, false},
            {'e', 0, {{"A", 1.5}, {"T", QStringLiteral("Wand")}, {"N", 7}, {"B", 2.0}}, false},
            {'a', 0, {{"A", 1.5}, {"T", QStringLiteral("Wand")}, {"N", 7}, {"B", 2.0}}, false},
        };
        const QString sql = QStringLiteral("select * from t");
        // Another connection keeps the file open, so that a reconnect
        // parks the handle with its statements and takes it up again.
        TADOConnection other;
        other.setConnectionString(QStringLiteral("Data Source=%1;").arg(kept.path));
        other.Open();
        std::unique_ptr<TADOQuery> queries[2] = {kept.query(sql), kept.query(sql)};
        int lastRow[2] = {0, 0};   // the row each query appended last, by row id order
        int lastRecNo[2] = {0, 0};   // and where it stands in that query
        int rows = 0;
        auto write = [](TADOQuery& q, const Step& step) {
            if (step.op == 'a')
                q.Append();
            else
                q.Edit();
            for (const RowpathsValue& v : step.values)
                rowpaths_set(q, v);
            try {
                q.Post();
            } catch (const EDatabaseError&) {
                q.Cancel();
                return false;
            }
            return true;
        };
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            if (step.op == 'r') {
                kept.conn.Close();
                kept.conn.Open();
                continue;
            }
            TADOQuery& q = *queries[step.query];
            if (!q.Active())
                q.Open();
            if (step.op == 'e')
                q.setRecNo(lastRecNo[step.query]);
            QCOMPARE(write(q, step), !step.fails);
            // The same step alone on a fresh connection.
            TADOConnection conn;
            conn.setConnectionString(QStringLiteral("Data Source=%1;").arg(fresh.path));
            TADOQuery f(&conn);
            f.setSQL(sql);
            f.Open();
            if (step.op == 'e')
                f.setRecNo(lastRow[step.query]);
            QCOMPARE(write(f, step), !step.fails);
            f.Close();
            conn.Close();
            if (step.op == 'a' && !step.fails) {
                lastRow[step.query] = ++rows;
                lastRecNo[step.query] = q.RecNo();
            }
            QCOMPARE(dbfixture::disk_rows(kept.path, QStringLiteral("t")),
                     dbfixture::disk_rows(fresh.path, QStringLiteral("t")));
        }
        QCOMPARE(dbfixture::disk_rows(kept.path, QStringLiteral("t")).size(), rows);
    }
};

PONTIX_TEST_MAIN(TestRowPaths)
#include "tst_rowpaths.moc"
