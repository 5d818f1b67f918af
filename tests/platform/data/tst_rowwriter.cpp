// The row writer against the steps it stands for (Append or Edit, the field
// setters, Post): the same rows in the dataset and on disk, the same order,
// values and kinds, the same cursor and state, also when a step fails. And
// the quick number read and the whole-table delete against the plain ones.
#include "dbfixture.h"
#include "testmain.h"

#include <QStringList>

#include <cmath>
#include <limits>

using dbfixture::exec;
using dbfixture::scalar;
using dbfixture::WorkingDb;

namespace {


// One value to set: a double with setAsFloat, a text with setAsString.
struct RowwriterValue {
    const char* field;
    QVariant value;
};
using RowwriterRow = std::vector<RowwriterValue>;

void rowwriter_by_steps(TADOQuery& q, bool append, const RowwriterRow& row)
{
    if (append)
        q.Append();
    else
        q.Edit();
    for (const RowwriterValue& v : row) {
        TField& f = q.FieldByName(QLatin1String(v.field));
        if (v.value.typeId() == QMetaType::Double)
            f.setAsFloat(v.value.toDouble());
        else
            f.setAsString(v.value.toString());
    }
    q.Post();
}

void rowwriter_by_writer(TRowWriter& w, TADOQuery& q, const RowwriterRow& row)
{
    w.begin();
    for (const RowwriterValue& v : row) {
        TField* f = &q.FieldByName(QLatin1String(v.field));
        if (v.value.typeId() == QMetaType::Double)
            w.setAsFloat(f, v.value.toDouble());
        else
            w.setAsString(f, v.value.toString());
    }
    w.post();
}

std::vector<RowwriterRow> rowwriter_rows()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {{"X1", 500.0}, {"Kraft", 1.5}, {"Bezeichnung", QStringLiteral("Rohr DN 50")}},
        // A field set twice, once as its column's own kind and once not.
        {{"Bezeichnung", 3.25},
         {"Bezeichnung", QStringLiteral("zweimal")},
         {"X1", QStringLiteral("7")},
         {"X1", 8.0},
         {"Moment", 2.0},
         {"Moment", QStringLiteral("")},
         {"Querkraft", QStringLiteral("1,5")},
         {"Querkraft", -0.0},
         {"Richtung", 1e-7},
         {"Richtung", QStringLiteral("4")}},
        {{"Bezeichnung", 12.5}, {"Kraft", QStringLiteral("-3,25")}},
        {{"X1", 100.0}, {"Kraft", -0.0}, {"Moment", QString()}, {"Bezeichnung", QString()}},
        {{"X1", 100.0}, {"Kraft", nan}, {"Bezeichnung", QStringLiteral("")}},
        {{"X1", QStringLiteral("2,5")}, {"Querkraft", 1e300}, {"Bezeichnung", QStringLiteral("Öse ∅ 12")}},
        {{"X1", 300.0}, {"X1", 200.0}, {"Richtung", 2.0}},
        {},
        {{"X1", 100.0}, {"BE", 4.0}, {"Bezeichnung", QStringLiteral("  ")}},
    };
}

// What the table holds, in storage order.
QStringList rowwriter_disk(WorkingDb& db, const QString& sql)
{
    auto q = db.query(sql);
    q->Open();
    return dbfixture::dataset_rows(*q);
}

} // namespace

class TestRowWriter : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void appended_and_edited_rows_equal_the_steps_data()
    {
        QTest::addColumn<QString>("select");
        QTest::addColumn<QString>("sort");
        QTest::addColumn<int>("existing");   // rows in the table before
        QTest::addColumn<bool>("append");
        QTest::addColumn<bool>("readBack");  // the table's rows read back after each insert
        QTest::addColumn<bool>("watched");   // a control follows the dataset
        QTest::addRow("append, empty table") << "select * from kraft" << "" << 0 << true << false << false;
        QTest::addRow("append under a sort") << "select * from kraft" << "X1, Kraft, Moment, Querkraft, BE, Richtung" << 5
                                             << true << false << false;
        QTest::addRow("append, sort descending") << "select * from kraft" << "X1 DESC" << 3 << true << false << false;
        QTest::addRow("append, read back") << "select * from kraft" << "X1" << 2 << true << true << false;
        QTest::addRow("append, watched") << "select * from kraft" << "X1" << 2 << true << false << true;
        QTest::addRow("append, some columns") << "select X1, Kraft, Bezeichnung, Moment, Querkraft, BE, Richtung from kraft"
                                              << "" << 1 << true << false << false;
        QTest::addRow("edit every row") << "select * from kraft" << "" << 7 << false << false << false;
        QTest::addRow("edit under a sort") << "select * from kraft" << "X1" << 7 << false << false << false;
        QTest::addRow("edit, watched") << "select * from kraft" << "" << 7 << false << false << true;
        QTest::addRow("edit, empty table") << "select * from kraft" << "" << 0 << false << false << false;
    }

    void appended_and_edited_rows_equal_the_steps()
    {
        QFETCH(QString, select);
        QFETCH(QString, sort);
        QFETCH(int, existing);
        QFETCH(bool, append);
        QFETCH(bool, readBack);
        QFETCH(bool, watched);
        QStringList seen[2];
        QStringList disk[2];
        QStringList afterFirst[2];
        for (int way = 0; way < 2; ++way) {
            WorkingDb db;
            for (int i = 0; i < existing; ++i)
                exec(db.path, QStringLiteral("INSERT INTO kraft (X1, Kraft, Bezeichnung) VALUES (%1, %2, 'F%3')")
                                  .arg((i * 37) % 5 * 100)
                                  .arg(i % 3)
                                  .arg(i));
            auto q = db.query(select);
            q->Open();
            q->set_read_back_inserts(readBack);
            if (!sort.isEmpty())
                q->setSort(sort);
            struct Watcher : TDataLink {
                int calls = 0;
                void record_changed(TField*) override { ++calls; }
                void editing_changed() override { ++calls; }
            } watcher;
            if (watched)
                q->add_link(&watcher);
            db.conn.BeginTrans();
            q->First();
            {
                TRowWriter w(*q, append ? TRowWriter::AppendRows : TRowWriter::EditRows);
                for (const RowwriterRow& row : rowwriter_rows()) {
                    if (!append && q->Eof() && q->RecordCount() > 0)
                        break;
                    if (way == 0)
                        rowwriter_by_steps(*q, append, row);
                    else
                        rowwriter_by_writer(w, *q, row);
                    if (!append)
                        q->Next();
                }
            }
            db.conn.CommitTrans();
            seen[way] = dbfixture::dataset_rows(*q);
            if (watched)
                QVERIFY(watcher.calls > 0);   // the controls were told, one step at a time
            q->remove_link(&watcher);
            q->First();
            afterFirst[way] = dbfixture::dataset_rows(*q);
            q->Close();
            disk[way] = rowwriter_disk(db, select);
        }
        QCOMPARE(seen[1], seen[0]);
        QCOMPARE(afterFirst[1], afterFirst[0]);
        QCOMPARE(disk[1], disk[0]);
        QVERIFY(seen[0].size() > 1);
    }

    // A value the field cannot take, and a row the table refuses: the dataset
    // is left inserting or editing the row, with what was set so far.
    void a_failed_row_is_left_as_the_steps_leave_it_data()
    {
        QTest::addColumn<bool>("append");
        QTest::addColumn<bool>("refused");   // the table refuses, or the field does
        QTest::addRow("append, bad number") << true << false;
        QTest::addRow("edit, bad number") << false << false;
        QTest::addRow("append, refused") << true << true;
        QTest::addRow("edit, refused") << false << true;
    }

    void a_failed_row_is_left_as_the_steps_leave_it()
    {
        QFETCH(bool, append);
        QFETCH(bool, refused);
        QStringList seen[2];
        QString errors[2];
        for (int way = 0; way < 2; ++way) {
            WorkingDb db;
            exec(db.path, QStringLiteral("CREATE TABLE strict (A REAL, B REAL CHECK (B < 10), T TEXT);"
                                         "INSERT INTO strict VALUES (1, 2, 'a'), (3, 4, 'b');"));
            auto q = db.query(QStringLiteral("select * from strict"));
            q->Open();
            q->Next();
            TField* a = &q->FieldByName(QLatin1String("A"));
            TField* b = &q->FieldByName(QLatin1String("B"));
            TField* t = &q->FieldByName(QLatin1String("T"));
            TRowWriter w(*q, append ? TRowWriter::AppendRows : TRowWriter::EditRows);
            try {
                if (way == 0) {
                    append ? q->Append() : q->Edit();
                    a->setAsFloat(7.5);
                    t->setAsString(QStringLiteral("neu"));
                    if (refused) {
                        b->setAsFloat(12);
                        q->Post();
                    } else {
                        b->setAsString(QStringLiteral("zwölf"));
                    }
                } else {
                    w.begin();
                    w.setAsFloat(a, 7.5);
                    w.setAsString(t, QStringLiteral("neu"));
                    if (refused) {
                        w.setAsFloat(b, 12);
                        w.post();
                    } else {
                        w.setAsString(b, QStringLiteral("zwölf"));
                    }
                }
                QFAIL("no error");
            } catch (const Exception& e) {
                errors[way] = e.message();
            }
            seen[way] = dbfixture::dataset_rows(*q);
            QCOMPARE(q->State(), append ? dsInsert : dsEdit);
            // The steps go on from there as ever: the row is dropped.
            q->Cancel();
            seen[way] += dbfixture::dataset_rows(*q);
        }
        QVERIFY(!errors[0].isEmpty());
        QCOMPARE(errors[1], errors[0]);
        QCOMPARE(seen[1], seen[0]);
    }

    // Texts reach the table as their UTF-8 bytes, in new and in changed
    // rows: empty and missing texts as empty texts, a lone surrogate as '?',
    // many long texts in one row as well as short ones.
    void texts_are_written_as_their_utf8_bytes()
    {
        const QString longText = QString(QStringLiteral("Gewindestange M10 ")).repeated(40);
        const QString lone = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
        const std::vector<std::pair<QString, QString>> cases = {
            // text, hex of the bytes stored
            {QString(), QString()},
            {QStringLiteral(""), QString()},
            {QStringLiteral("Rohr DN 50"), QString::fromLatin1(QByteArray("Rohr DN 50").toHex().toUpper())},
            {QStringLiteral("Öse ∅ 12"), QString::fromLatin1(QByteArray("\xc3\x96se \xe2\x88\x85 12").toHex().toUpper())},
            {lone, QStringLiteral("613F62")},
            {longText, QString::fromLatin1(longText.toLatin1().toHex().toUpper())},
        };
        for (const bool append : {true, false}) {
            WorkingDb db;
            exec(db.path, QStringLiteral("CREATE TABLE t (A TEXT, B TEXT, C TEXT, D TEXT);"));
            if (!append)
                for (std::size_t i = 0; i < cases.size(); ++i)
                    exec(db.path, QStringLiteral("INSERT INTO t VALUES (NULL, NULL, NULL, NULL)"));
            auto q = db.query(QStringLiteral("select * from t"));
            q->Open();
            q->First();
            TField* fields[] = {&q->FieldByName(QLatin1String("A")), &q->FieldByName(QLatin1String("B")),
                                &q->FieldByName(QLatin1String("C")), &q->FieldByName(QLatin1String("D"))};
            {
                TRowWriter w(*q, append ? TRowWriter::AppendRows : TRowWriter::EditRows);
                for (std::size_t i = 0; i < cases.size(); ++i) {
                    w.begin();
                    // Each row holds its case, the long text and the non-ASCII text beside it.
                    w.setAsString(fields[0], cases[i].first);
                    w.setAsString(fields[1], longText);
                    w.setAsString(fields[2], longText + cases[i].first);
                    w.setAsString(fields[3], cases[3].first);
                    w.post();
                    if (!append)
                        q->Next();
                }
            }
            for (std::size_t i = 0; i < cases.size(); ++i) {
                const QString where = QStringLiteral(" FROM t WHERE rowid = %1").arg(i + 1);
                QCOMPARE(scalar(db.path, QStringLiteral("SELECT typeof(A) || typeof(B) || typeof(C) || typeof(D)") + where),
                         QStringLiteral("texttexttexttext"));
                QCOMPARE(scalar(db.path, QStringLiteral("SELECT hex(A)") + where), cases[i].second);
                QCOMPARE(scalar(db.path, QStringLiteral("SELECT hex(B)") + where), cases.back().second);
                QCOMPARE(scalar(db.path, QStringLiteral("SELECT hex(C)") + where),
                         QString::fromLatin1((longText.toUtf8() + cases[i].first.toUtf8()).toHex().toUpper()));
                QCOMPARE(scalar(db.path, QStringLiteral("SELECT hex(D)") + where), cases[3].second);
            }
        }
    }

    // A row read keeps every value as the table stores it: its kind, its
    // bytes, a whole number of a number column as a double.
    void rows_read_hold_each_value_as_stored()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE k (R REAL, U NUMERIC, I INTEGER, T TEXT, B BLOB, E);"
                                     "INSERT INTO k VALUES (1.5, 3, 9007199254740993, 'Öse ∅ 12', X'00FF41', 'x'),"
                                     "(NULL, NULL, NULL, NULL, NULL, NULL),"
                                     "('abc', -0.0, 2.5, 12, '', 7);"));
        auto q = db.query(QStringLiteral("select * from k"));
        q->Open();
        const std::vector<std::vector<QVariant>> expected = {
            {1.5, 3.0, qlonglong(9007199254740993LL), QStringLiteral("Öse ∅ 12"), QByteArray("\x00\xff\x41", 3),
             QStringLiteral("x")},
            {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
            {QStringLiteral("abc"), 0.0, 2.5, QStringLiteral("12"), QString(), qlonglong(7)},
        };
        QCOMPARE(q->RecordCount(), int(expected.size()));
        for (int r = 0; r < q->RecordCount(); ++r)
            for (int f = 0; f < q->FieldCount(); ++f) {
                const QVariant& want = expected[std::size_t(r)][std::size_t(f)];
                const QVariant got = q->value_at(r, f);
                QCOMPARE(got.typeId(), want.typeId());
                QCOMPARE(got, want);
            }
    }

    // The quick read of a number agrees with the general reads for every
    // kind of stored value.
    void numbers_read_quickly_agree_with_the_field_reads()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE v (R REAL, I INTEGER, T TEXT);"
                                     "INSERT INTO v VALUES (1.25, 3, '4,5'), (NULL, NULL, NULL), (-0.0, 0, ''),"
                                     "('text', 2.5, '  '), (1e308, 9007199254740993, 'x');"));
        auto q = db.query(QStringLiteral("select * from v"));
        q->Open();
        int numbers = 0;
        int empties = 0;
        for (q->First(); !q->Eof(); q->Next()) {
            // The record's stored values, read in place, are what its fields read.
            const QVariant* stored = q->current_values();
            QVERIFY(stored);
            for (int f = 0; f < q->FieldCount(); ++f) {
                const TField& field = q->Fields(f);
                QCOMPARE(dbfixture::shown_value(stored[f]), dbfixture::shown_value(field.Value()));
                double inPlace = -1;
                double read = -1;
                QCOMPARE(TField::number_in(stored[f], inPlace), field.read_number(read));
                QCOMPARE(dbfixture::shown_value(inPlace), dbfixture::shown_value(read));
                double value = -1;
                switch (field.read_number(value)) {
                case TField::Content::Empty:
                    QVERIFY(field.IsNull());
                    QVERIFY(field.TextIsEmpty(true));
                    QCOMPARE(value, -1.0);
                    ++empties;
                    break;
                case TField::Content::Number:
                    QVERIFY(!field.IsNull());
                    QVERIFY(!field.TextIsEmpty(true));
                    QCOMPARE(std::signbit(value), std::signbit(field.AsFloat()));
                    QCOMPARE(value, field.AsFloat());
                    ++numbers;
                    break;
                case TField::Content::Other:
                    QVERIFY(field.Value().typeId() != QMetaType::Double);
                    break;
                }
            }
        }
        QCOMPARE(empties, 3);
        QVERIFY(numbers >= 4);
        // In edit state the record being edited is read.
        q->First();
        q->Edit();
        q->FieldByName(QLatin1String("R")).setAsFloat(8);
        double value = 0;
        QCOMPARE(q->FieldByName(QLatin1String("R")).read_number(value), TField::Content::Number);
        QCOMPARE(value, 8.0);
        // Not resting on a stored record: no values in place.
        QVERIFY(!q->current_values());
        q->Cancel();
        QVERIFY(q->current_values());
        q->Append();
        QVERIFY(!q->current_values());
        q->Cancel();
        auto none = db.query(QStringLiteral("select * from v where I = 12345"));
        none->Open();
        QVERIFY(!none->current_values());
        none->Close();
        QVERIFY(!none->current_values());
    }

    // A new row under a sort goes where the search through the rows puts it,
    // also when an edit has left the rows out of order (the quick place
    // behind the last row holds only for rows in order).
    void new_rows_under_a_sort_go_where_the_search_puts_them()
    {
        WorkingDb db;
        for (int x : {100, 200, 300, 400, 500})
            exec(db.path, QStringLiteral("INSERT INTO kraft (X1) VALUES (%1)").arg(x));
        auto q = db.query(QStringLiteral("select * from kraft"));
        q->Open();
        q->setSort(QStringLiteral("X1"));
        q->Append();
        q->FieldByName(QLatin1String("X1")).setAsFloat(700);
        q->Post();
        QCOMPARE(q->RecNo(), 6);   // behind the last
        q->setRecNo(4);
        q->Edit();
        q->FieldByName(QLatin1String("X1")).setAsFloat(900);
        q->Post();   // stays fourth: 100 200 300 900 500 700
        TRowWriter w(*q, TRowWriter::AppendRows);
        w.begin();
        w.setAsFloat(&q->FieldByName(QLatin1String("X1")), 800);
        w.post();
        // The binary search meets 900 first and puts 800 before it.
        QCOMPARE(q->RecNo(), 4);
        QCOMPARE(dbfixture::column_texts(*q, QStringLiteral("X1")),
                 (QStringList{"100", "200", "300", "800", "900", "500", "700"}));
        q->setSort(QStringLiteral("X1"));   // in order again
        q->Append();
        q->FieldByName(QLatin1String("X1")).setAsFloat(950);
        q->Post();
        QCOMPARE(q->RecNo(), 8);
    }

    // Deleting every row of a dataset that holds the whole table, and one
    // that holds part of it: the same rows go as one by one.
    void all_rows_deleted_at_once_are_the_rows_of_the_dataset()
    {
        for (const bool whole : {true, false}) {
            QStringList left[2];
            for (int way = 0; way < 2; ++way) {
                WorkingDb db;
                for (int i = 0; i < 12; ++i)
                    exec(db.path, QStringLiteral("INSERT INTO kraft (X1, Kraft) VALUES (%1, %2)").arg(i * 10).arg(i));
                auto q = db.query(whole ? QStringLiteral("select * from kraft")
                                        : QStringLiteral("select * from kraft where X1 >= 30"));
                q->Open();
                db.conn.BeginTrans();
                q->First();
                if (way == 0) {
                    for (int n = q->RecordCount(); n > 0; --n)
                        q->Delete();
                } else {
                    q->delete_all_rows();
                }
                QCOMPARE(q->RecordCount(), 0);
                QVERIFY(q->Eof() && q->Bof());
                db.conn.CommitTrans();
                left[way] = rowwriter_disk(db, QStringLiteral("select * from kraft"));
            }
            QCOMPARE(left[1], left[0]);
            QCOMPARE(left[0].size(), whole ? 1 : 4);
        }
    }
    // Rows given up by a closed dataset (or by deleting them all) are taken
    // again for the rows of other datasets: nothing of their old values
    // shows in the rows read or added next.
    void rows_given_up_carry_nothing_into_the_next()
    {
        WorkingDb db;
        exec(db.path, QStringLiteral("CREATE TABLE full (A REAL, T TEXT, N INTEGER, U TEXT, V REAL, W REAL);"
                                     "CREATE TABLE part (A REAL, T TEXT, N INTEGER);"
                                     "INSERT INTO part VALUES (NULL, NULL, NULL), (2.5, NULL, NULL), (NULL, 'b', 4);"));
        for (int i = 0; i < 6; ++i)
            exec(db.path, QStringLiteral("INSERT INTO full VALUES (%1, 'Text %1', %1, 'noch %1', 7.25, 8.5)").arg(i));
        auto full = db.query(QStringLiteral("select * from full"));
        full->Open();
        QCOMPARE(full->RecordCount(), 6);
        full->Close();
        auto part = db.query(QStringLiteral("select * from part"));
        part->Open();
        const QStringList read = {
            QStringLiteral("A=null T=null N=null "),
            QStringLiteral("A=%1 T=null N=null ").arg(dbfixture::shown_value(2.5)),
            QStringLiteral("A=null T=%1 N=%2 ").arg(dbfixture::shown_value(QStringLiteral("b")),
                                                    dbfixture::shown_value(qlonglong(4))),
        };
        QCOMPARE(dbfixture::dataset_rows(*part).mid(1), read);
        // The full table's rows go again, all at once, and new rows of the
        // other table are written with one field set.
        full->Open();
        db.conn.BeginTrans();
        full->First();
        full->delete_all_rows();
        db.conn.CommitTrans();
        {
            TRowWriter w(*part, TRowWriter::AppendRows);
            for (int i = 0; i < 4; ++i) {
                w.begin();
                w.setAsString(&part->FieldByName(QLatin1String("T")), QStringLiteral("neu %1").arg(i));
                w.post();
            }
        }
        QStringList added = read;
        for (int i = 0; i < 4; ++i)
            added << QStringLiteral("A=null T=%1 N=null ").arg(dbfixture::shown_value(QStringLiteral("neu %1").arg(i)));
        QCOMPARE(dbfixture::dataset_rows(*part).mid(1), added);
        part->Close();
        part->Open();
        QCOMPARE(dbfixture::dataset_rows(*part).mid(1), added);
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from part where A is null and N is null")),
                 QStringLiteral("5"));
    }
};

PONTIX_TEST_MAIN(TestRowWriter)
#include "tst_rowwriter.moc"
