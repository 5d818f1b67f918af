// The shared cursor, the client-side sort and the changes written through
// to the table, on a working database built from the shipped SQL source.
#include "dbfixture.h"
#include "testmain.h"

#include <QFileInfo>

using dbfixture::column_texts;
using dbfixture::exec;
using dbfixture::scalar;
using dbfixture::WorkingDb;

namespace {

// Counts what a data-aware control would be told.
struct CountingLink : TDataLink {
    // Tests read these totals directly, mostly as differences from an earlier reading, because
    // opening a dataset can send notices of its own.
    int scrolled = 0, changed = 0, records = 0, editing = 0, active = 0;
    void data_set_scrolled() override { ++scrolled; }
    void data_set_changed() override { ++changed; }
    void record_changed(TField*) override { ++records; }
    void editing_changed() override { ++editing; }
    void active_changed() override { ++active; }
};

// Gives the ids 1, 2 and 3 to X1 = 100, 300 and 200. Storage order and X1 order therefore differ,
// and a test can tell a sorted dataset from an unsorted one.
void fill_three(WorkingDb& db)
{
    db.add_element(100, 0, QStringLiteral("Wand links"));
    db.add_element(300, 50, QStringLiteral("AK 300"));
    db.add_element(200, 20, QStringLiteral("WK 200"));
}

} // namespace

// Most tests change data through a query on db.conn and then look twice: at the dataset in memory
// and, with scalar(), at the file by its path. The second look shows only what was committed.
class TestDataSet : public QObject {
    Q_OBJECT

private slots:
    // Also undoes the separators that conversions() sets for its own rows, as they are global and
    // would carry over into the next test.
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void cursor_moves_like_the_old_dataset()
    {
        WorkingDb db;
        fill_three(db);
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        QCOMPARE(q->RecordCount(), 3);
        QVERIFY(q->Bof());
        QVERIFY(!q->Eof());
        QCOMPARE(q->RecNo(), 1);

        q->Next();
        q->Next();
        QCOMPARE(q->RecNo(), 3);
        QVERIFY(!q->Eof());
        q->Next();  // past the end: Eof, the last record stays current
        QVERIFY(q->Eof());
        QCOMPARE(q->RecNo(), 3);
        QCOMPARE(q->FieldByName(QStringLiteral("Bauteil")).AsString(), QStringLiteral("WK 200"));

        // Moving back from the end goes to record 2, not 3: Eof was a flag on the last record, not
        // a place after it.
        q->Prior();
        QVERIFY(!q->Eof());
        QCOMPARE(q->RecNo(), 2);
        // The first call reaches record 1; the second finds nothing before it and sets Bof.
        q->Prior();
        q->Prior();
        QVERIFY(q->Bof());
        QCOMPARE(q->RecNo(), 1);

        // Sets Eof at once, whereas stepping onto the last record with Next() did not.
        q->Last();
        QVERIFY(q->Eof());
        QCOMPARE(q->RecNo(), 3);

        q->setRecNo(2);
        QCOMPARE(q->FieldByName(QStringLiteral("Bauteil")).AsString(), QStringLiteral("AK 300"));
        q->setRecNo(9);  // no such record: the cursor stays
        QCOMPARE(q->RecNo(), 2);

        QVERIFY(q->Locate(QStringLiteral("Bauteil"), QStringLiteral("wand LINKS"), loCaseInsensitive));
        QCOMPARE(q->RecNo(), 1);
        // Without the option the case has to match, so the text just found is not found now.
        QVERIFY(!q->Locate(QStringLiteral("Bauteil"), QStringLiteral("wand LINKS"), 0));
        // Two keys split at the semicolon, each with its own value; the integer 300 and the text
        // "50" both have to match number columns.
        QVERIFY(q->Locate(QStringLiteral("X1;Y1"), QVariantList{300, QStringLiteral("50")}, 0));
        QCOMPARE(q->RecNo(), 2);
        // The partial key matches the start of a text: "wk" fits "WK 200" but not "Wand links".
        QVERIFY(q->Locate(QStringLiteral("Bauteil"), QStringLiteral("wk"), loCaseInsensitive | loPartialKey));
        QCOMPARE(q->RecNo(), 3);
    }

    void empty_table_reads_empty_values()
    {
        WorkingDb db;
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        QVERIFY(q->IsEmpty());
        QVERIFY(q->Bof() && q->Eof());
        q->First();
        q->Next();
        QVERIFY(q->Eof());
        // With no current record a field reads as zero or as empty text and does not raise;
        // Delete() below does, as it needs a record.
        QCOMPARE(q->FieldByName(QStringLiteral("X1")).AsFloat(), 0.0);
        QCOMPARE(q->FieldByName(QStringLiteral("Bauteil")).AsString(), QString());
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->Delete());
    }

    void rows_come_in_storage_order_without_order_by()
    {
        WorkingDb db;
        // Built so that neither the key nor the text order is the storage order.
        db.add_element(300, 0, QStringLiteral("c"));
        db.add_element(100, 0, QStringLiteral("a"));
        // Gives SQLite a second way through the table, ordered by the filtered column. The rows
        // still have to come as they were inserted: c, a, b.
        exec(db.path, QStringLiteral("CREATE INDEX ix ON ohne (Bauteil)"));
        db.add_element(200, 0, QStringLiteral("b"));
        auto q = db.query(QStringLiteral("select * from ohne where Bauteil <> 'x'"));
        q->Open();
        QCOMPARE(column_texts(*q, QStringLiteral("Bauteil")), (QStringList{"c", "a", "b"}));

        auto ordered = db.query(QStringLiteral("select * from ohne ORDER BY X, Y, X1, Y1, Bauteil"));
        ordered->Open();
        QCOMPARE(column_texts(*ordered, QStringLiteral("Bauteil")), (QStringList{"a", "b", "c"}));
    }

    // Expected orders are written with the letters of the rows listed below; the letter stands for
    // the row id, A being 1.
    void sort_data()
    {
        QTest::addColumn<QString>("sort");
        QTest::addColumn<QStringList>("expected");
        // Rows (X1, Y1, Bauteil, Richtung, LN), in storage order:
        // A 100 0 "b" 1 "01" | B 100 0 "B" 0 "02" | C 50 9 "z" 0 "01" | D 100 0 "a" 0 "03" | E 100 0 "b" 1 "02"
        QTest::newRow("one key, ties keep storage order") << "X1" << QStringList{"C", "A", "B", "D", "E"};
        // C leads with X1 = 50 and D follows with "a". "b" and "B" are equal without case, so
        // Richtung puts B (0) before A and E (both 1), which keep storage order.
        QTest::newRow("placement order, text without case")
            << "X1, Y1, Bauteil, Richtung" << QStringList{"C", "D", "B", "A", "E"};
        // A and E tie on the first four keys; LN descending puts E ("02") before A ("01").
        QTest::newRow("painting order with LN DESC")
            << "X1, Y1, Bauteil, Richtung, LN DESC" << QStringList{"C", "D", "B", "E", "A"};
        // DESC holds for its own key alone: Bauteil still ascends, so D comes first and A, B, E
        // tie in storage order.
        QTest::newRow("descending first key") << "X1 DESC, Bauteil" << QStringList{"D", "A", "B", "E", "C"};
        QTest::newRow("bracketed name and ASC") << "[LN] ASC" << QStringList{"A", "C", "B", "E", "D"};
        QTest::newRow("empty restores read order") << "" << QStringList{"A", "B", "C", "D", "E"};
    }

    void sort()
    {
        QFETCH(QString, sort);
        QFETCH(QStringList, expected);
        WorkingDb db;
        db.add_element(100, 0, QStringLiteral("b"), 1, QStringLiteral("01"));
        db.add_element(100, 0, QStringLiteral("B"), 0, QStringLiteral("02"));
        db.add_element(50, 9, QStringLiteral("z"), 0, QStringLiteral("01"));
        db.add_element(100, 0, QStringLiteral("a"), 0, QStringLiteral("03"));
        db.add_element(100, 0, QStringLiteral("b"), 1, QStringLiteral("02"));
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        const QStringList ids{"A", "B", "C", "D", "E"};
        // LN DESC leaves D, B, E, A, C. If a sort started from the current order, sorting by X1
        // would give C, D, B, E, A and not C, A, B, D, E.
        q->setSort(QStringLiteral("LN DESC"));  // another order first: ties must still come in read order
        q->setSort(sort);
        QStringList got;
        // Row ids start at 1 and the list at 0, hence the - 1.
        for (q->First(); !q->Eof(); q->Next())
            got << ids[q->FieldByName(QStringLiteral("ID")).AsInteger() - 1];
        QCOMPARE(got, expected);
    }

    void sort_keeps_the_current_record_and_rejects_unknown_fields()
    {
        WorkingDb db;
        fill_three(db);
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        // The record followed is AK 300: second as read and third by X1, after 100 and 200.
        q->setRecNo(2);  // AK 300
        q->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
        QCOMPARE(q->FieldByName(QStringLiteral("Bauteil")).AsString(), QStringLiteral("AK 300"));
        QCOMPARE(q->RecNo(), 3);
        try {
            // X1 is a known field and comes first, so the sort has to be checked as a whole before
            // any of it takes effect; the old sort is still in place afterwards.
            q->setSort(QStringLiteral("X1, Hoehe"));
            QFAIL("an unknown sort field must raise");
        } catch (const EDatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Field 'Hoehe' not found"));
        }
        QCOMPARE(q->Sort(), QStringLiteral("X1, Y1, Bauteil, Richtung"));
    }

    void append_post_writes_the_row_and_reads_its_id()
    {
        WorkingDb db;
        fill_three(db);
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        q->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
        q->Append();
        QCOMPARE(q->State(), dsInsert);
        q->FieldByName(QStringLiteral("X1")).setAsFloat(150);
        q->FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("GW M10"));
        q->FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("GW"));
        // A row being inserted is not counted until Post() has written it.
        QCOMPARE(q->RecordCount(), 3);
        q->Post();
        QCOMPARE(q->State(), dsBrowse);
        QCOMPARE(q->RecordCount(), 4);
        // The test never set ID: the table gave it out, and Post() has to bring it into the
        // dataset, or later changes to the row would find no target.
        QCOMPARE(q->FieldByName(QStringLiteral("ID")).AsInteger(), 4);
        QCOMPARE(q->FieldByName(QStringLiteral("Bauteil")).AsString(), QStringLiteral("GW M10"));
        // Posted under a sort: the row sits in its sorted place, the cursor on it.
        QCOMPARE(q->RecNo(), 2);
        QCOMPARE(column_texts(*q, QStringLiteral("X1")), (QStringList{"100", "150", "200", "300"}));
        // SQLite writes a REAL as text with a decimal part, hence 150.0.
        QCOMPARE(scalar(db.path, QStringLiteral("select X1 || ';' || Bauteil from ohne where ID = 4")),
                 QStringLiteral("150.0;GW M10"));

        // An appended row without a sort goes to the end; Cancel drops an insert.
        auto plain = db.query(QStringLiteral("select * from ohne"));
        plain->Open();
        plain->Append();
        plain->FieldByName(QStringLiteral("X1")).setAsFloat(5);
        plain->Post();
        // This query read four rows, the one posted above among them, so its own new row is the
        // fifth.
        QCOMPARE(plain->RecNo(), 5);
        plain->Append();
        plain->FieldByName(QStringLiteral("X1")).setAsFloat(6);
        // The insert never reached the file, so both counts stay at 5.
        plain->Cancel();
        QCOMPARE(plain->RecordCount(), 5);
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from ohne")), QStringLiteral("5"));
    }

    void edit_post_and_cancel()
    {
        WorkingDb db;
        fill_three(db);
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        q->setRecNo(2);
        q->Edit();
        // The comma is the decimal separator here; the file later holds the number 12.5, not the
        // text.
        q->FieldByName(QStringLiteral("W01")).setAsString(QStringLiteral("12,5"));
        q->Cancel();
        // Cancel() brings back the NULL that was there, not a zero.
        QVERIFY(q->FieldByName(QStringLiteral("W01")).IsNull());
        QCOMPARE(scalar(db.path, QStringLiteral("select W01 from ohne where ID = 2")), QStringLiteral("<null>"));

        q->Edit();
        q->FieldByName(QStringLiteral("W01")).setAsString(QStringLiteral("12,5"));
        q->FieldByName(QStringLiteral("Text01")).setAsString(QStringLiteral("Lastfall 1"));
        q->Post();
        QCOMPARE(q->FieldByName(QStringLiteral("W01")).AsFloat(), 12.5);
        QCOMPARE(scalar(db.path, QStringLiteral("select W01 || ';' || Text01 from ohne where ID = 2")),
                 QStringLiteral("12.5;Lastfall 1"));

        // A change outside edit state is refused, not lost silently.
        try {
            // Post() has ended the edit, so the setter has to raise; were the value accepted,
            // nothing would ever write it.
            q->FieldByName(QStringLiteral("W02")).setAsFloat(1);
            QFAIL("setting a field in browse state must raise");
        } catch (const EDatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Dataset not in edit or insert mode"));
        }
    }

    void moves_while_editing()
    {
        WorkingDb db;
        fill_three(db);
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        // Put into edit state and then moved: the edit applies to the record moved to.
        q->Edit();
        // Nothing was changed yet, so the move has nothing to post and edit state goes along to
        // record 3.
        q->setRecNo(3);
        QCOMPARE(q->State(), dsEdit);
        q->FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("WK 250"));
        q->Post();
        QCOMPARE(scalar(db.path, QStringLiteral("select group_concat(Bauteil, '|') from ohne")),
                 QStringLiteral("Wand links|AK 300|WK 250"));
        // A changed record is posted when the cursor moves on.
        q->First();
        q->Edit();
        q->FieldByName(QStringLiteral("Y1")).setAsFloat(7);
        // With a value changed the move posts first, so Y1 goes to record 1, the one being left,
        // and the dataset is back in browse state.
        q->Next();
        QCOMPARE(q->State(), dsBrowse);
        QCOMPARE(scalar(db.path, QStringLiteral("select Y1 from ohne where ID = 1")), QStringLiteral("7.0"));
    }

    void delete_makes_the_undo_copy_first()
    {
        WorkingDb db;
        fill_three(db);
        // The other two rows have a smaller X, so AK 300 sorts last. W05 and XYPos give the copy a
        // fraction and a text with semicolons to carry over.
        exec(db.path, QStringLiteral("UPDATE ohne SET X = 1, W05 = 2.25, XYPos = '1;2;' WHERE ID = 2"));
        auto ohne = db.query(QStringLiteral("select * from ohne ORDER BY X, Y, X1, Y1, Bauteil"));
        auto ohne1 = db.query(QStringLiteral("select * from ohne1"));
        bool undoReady = true;
        // The undo copy of the data module: every column through its text form.
        ohne->BeforeDelete = [&](TDataSet* ds) {
            if (!undoReady)
                return;
            // Called at each deletion; the second time ohne1 is already open and gets one more
            // row.
            ohne1->Open();
            ohne1->Append();
            ohne1->FieldByName(QStringLiteral("LE")).setAsString(QStringLiteral("L"));
            for (int i = 0; i < ds->FieldCount(); ++i) {
                const QString name = ds->Fields(i).FieldName();
                // ohne1 has no ID column, so looking it up there would raise and stop the
                // deletion.
                if (name != QLatin1String("ID"))
                    ohne1->FieldByName(name).setAsString(ds->Fields(i).AsString());
            }
            // The copy is in the file before the row leaves ohne; an error here ends the hook and
            // with it the deletion.
            ohne1->Post();
        };
        ohne->Open();
        QCOMPARE(column_texts(*ohne, QStringLiteral("Bauteil")), (QStringList{"Wand links", "WK 200", "AK 300"}));
        ohne->setRecNo(3);  // AK 300, with X = 1 it sorts last
        ohne->Delete();
        QCOMPARE(ohne->RecNo(), 2);  // the last row went: the new last row is current
        ohne->First();
        // The first of two rows goes, so the cursor takes the one behind it, WK 200.
        ohne->Delete();  // the following row becomes current
        QCOMPARE(ohne->FieldByName(QStringLiteral("Bauteil")).AsString(), QStringLiteral("WK 200"));
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from ohne1 where LE = 'L'")), QStringLiteral("2"));
        // Copies are stored in the order of deletion: AK 300 first, Wand links last.
        QCOMPARE(scalar(db.path, QStringLiteral("select Bauteil || ';' || X || ';' || W05 || ';' || XYPos from ohne1 "
                                                "order by rowid limit 1")),
                 QStringLiteral("AK 300;1.0;2.25;1;2;"));
        QCOMPARE(scalar(db.path, QStringLiteral("select Bauteil from ohne1 order by rowid desc limit 1")),
                 QStringLiteral("Wand links"));

        // A hook that raises stops the deletion.
        ohne->BeforeDelete = [](TDataSet*) { throw EDatabaseError(QStringLiteral("stop")); };
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, ohne->Delete());
        QCOMPARE(ohne->RecordCount(), 1);
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from ohne")), QStringLiteral("1"));
    }

    // "typed" goes in as text, "stored" is what SQLite makes of the value when read as text, and
    // "shown" is what the field gives back in the locale.
    void conversions_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("comma locale") << QChar(',') << "1,25" << "1.25" << "1,25";
        QTest::newRow("point locale") << QChar('.') << "1.25" << "1.25" << "1.25";
        // The column stores a real, so the file reads 300.0 while the field shows no decimals.
        QTest::newRow("whole number") << QChar(',') << "300" << "300.0" << "300";
        QTest::newRow("empty text stores NULL") << QChar(',') << "" << "<null>" << "";
        // Ten zeros and a 1 after the comma make 1e-11. SQLite and the field each have their own
        // notation for it.
        QTest::newRow("small number") << QChar(',') << "0,00000000001" << "1.0e-11" << "1E-11";
    }

    void conversions()
    {
        QFETCH(QChar, separator);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        FormatSettings().DecimalSeparator = separator;
        // The thousand separator has to be the other character, or the typed point or comma would
        // have two meanings.
        FormatSettings().ThousandSeparator = separator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        WorkingDb db;
        db.add_element(1, 1, QStringLiteral("x"));
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        q->Edit();
        q->FieldByName(QStringLiteral("w10")).setAsString(typed);  // name without regard to case
        q->Post();
        QCOMPARE(scalar(db.path, QStringLiteral("select W10 from ohne")), stored);
        QCOMPARE(q->FieldByName(QStringLiteral("W10")).AsString(), shown);
        // A number written into a text column takes the locale's text form.
        q->Edit();
        q->FieldByName(QStringLiteral("Text01")).setAsFloat(2.5);
        q->Post();
        // The text column now holds "2,5" or "2.5", whichever the separator makes it, and reading
        // it as a number goes back through the same separator.
        QCOMPARE(q->FieldByName(QStringLiteral("Text01")).AsString(), QStringLiteral("2") + separator + QStringLiteral("5"));
        QCOMPARE(q->FieldByName(QStringLiteral("Text01")).AsFloat(), 2.5);
    }

    void conversion_errors()
    {
        WorkingDb db;
        db.add_element(2.5, 3.5, QStringLiteral("Wand"));
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        // Whole numbers round half to even, as the old run-time did.
        QCOMPARE(q->FieldByName(QStringLiteral("X1")).AsInteger(), 2);
        QCOMPARE(q->FieldByName(QStringLiteral("Y1")).AsInteger(), 4);
        // W20 was never set and is NULL; it reads as 0 and does not raise.
        QCOMPARE(q->FieldByName(QStringLiteral("W20")).AsInteger(), 0);
        QVERIFY_THROWS_EXCEPTION(EConvertError, q->FieldByName(QStringLiteral("Bauteil")).AsFloat());
        q->Edit();
        // The setter itself raises, not Post(), and the dataset stays in edit state, so another
        // value can be tried before Cancel().
        QVERIFY_THROWS_EXCEPTION(EConvertError, q->FieldByName(QStringLiteral("W01")).setAsString(QStringLiteral("12.5.1")));
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        QVERIFY_THROWS_EXCEPTION(EConvertError, q->FieldByName(QStringLiteral("W01")).setAsString(QStringLiteral("abc")));
        q->Cancel();
        try {
            q->FieldByName(QStringLiteral("Hoehe"));
            QFAIL("an unknown field must raise");
        } catch (const EDatabaseError& e) {
            QCOMPARE(e.message(), QStringLiteral("Field 'Hoehe' not found"));
        }
        // FindField() answers an unknown name with null, FieldByName() with an exception; both
        // find names without regard to case.
        QVERIFY(q->FindField(QStringLiteral("Hoehe")) == nullptr);
        QVERIFY(q->FindField(QStringLiteral("bauteil")) != nullptr);
    }

    void text_compares_without_case()
    {
        WorkingDb db;
        fill_three(db);
        // The second condition matches nothing, so the one row found comes from the comparison
        // without case.
        auto q = db.query(QStringLiteral("select * from ohne where Bauteil = 'WAND LINKS' or LK = 'xx'"));
        q->Open();
        QCOMPARE(q->RecordCount(), 1);
        auto ordered = db.query(QStringLiteral("select * from ohne where LK = 'ak' order by Bauteil"));
        ordered->Open();
        // Without case "wa" comes before "wk". By character codes K comes before a, and WK 200
        // would stand ahead of Wand links.
        QCOMPARE(column_texts(*ordered, QStringLiteral("Bauteil")), (QStringList{"AK 300", "Wand links", "WK 200"}));
    }

    void index_column_is_quoted()
    {
        WorkingDb db;
        // Index is a keyword in SQLite and has to be quoted here, where the text goes to SQLite as
        // it is. The statements given to queries below leave it bare.
        exec(db.path, QStringLiteral("CREATE TABLE AK08_10 (Akonsole TEXT COLLATE NOCASE, \"Index\" REAL, Archiv NUMERIC);"
                                     "INSERT INTO AK08_10 VALUES ('AK 500', 3, 0), ('AK 300', 1, 0), ('AK 400', 2, 2009);"));
        auto q = db.query(QStringLiteral("select * from AK08_10 ORDER BY Index"));
        q->Open();
        QCOMPARE(column_texts(*q, QStringLiteral("Akonsole")), (QStringList{"AK 300", "AK 400", "AK 500"}));
        q->First();
        // The first row by Index is AK 300 with 1; it becomes 7 in place.
        q->Edit();
        q->FieldByName(QStringLiteral("Index")).setAsFloat(7);
        q->Post();
        q->Append();
        q->FieldByName(QStringLiteral("Index")).setAsFloat(8);
        q->Post();
        // Storage order: AK 500 with 3, AK 300 now 7, AK 400 with 2, and the new row with 8.
        QCOMPARE(scalar(db.path, QStringLiteral("select group_concat(\"Index\", ';') from AK08_10")),
                 QStringLiteral("3.0;7.0;2.0;8.0"));
        // The name stands on both sides of the assignment and both have to be quoted. ExecSQL()
        // returns the number of rows changed.
        auto update = db.query(QStringLiteral("update AK08_10 set Index = Index + 1 where Akonsole = 'AK 500'"));
        QCOMPARE(update->ExecSQL(), 1);
        // A catalogue number column compared with a text and with a number.
        auto text = db.query(QStringLiteral("select * from AK08_10 where Archiv = '0'"));
        text->Open();
        auto number = db.query(QStringLiteral("select * from AK08_10 where (Auswahl='x' or 1=1) and Archiv=0"));
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, number->Open());  // no column Auswahl: a clear error
        // AK 500 went from 3 to 4 and AK 300 holds 7, hence their order below.
        number->setSQL(QStringLiteral("select * from AK08_10 where Archiv=0 ORDER BY Index"));
        number->Open();
        QCOMPARE(text->RecordCount(), 2);
        QCOMPARE(column_texts(*number, QStringLiteral("Akonsole")), (QStringList{"AK 500", "AK 300"}));
    }

    void parameters_are_bound_not_pasted()
    {
        WorkingDb db;
        fill_three(db);
        db.add_element(400, 0, QStringLiteral("Profil 'Sonder'"));
        auto q = db.query(QStringLiteral("select * from ohne where Bauteil = :name and X1 > :min"));
        // The quotes inside the value would end a literal early if it were put into the
        // statement's text; bound, they are plain characters.
        q->Parameters.ParamByName(QStringLiteral("name")).Value = QStringLiteral("Profil 'Sonder'");
        // Parameter names, like field names, are found without regard to case: MIN sets :min.
        q->Parameters.ParamByName(QStringLiteral("MIN")).Value = 0;
        QCOMPARE(q->Parameters.Count(), 2);
        q->Open();
        QCOMPARE(q->RecordCount(), 1);
        q->Close();
        // Put into the text, this value would add a condition that is true for every row; as a
        // bound value it is merely a name that no row has.
        q->Parameters.ParamByName(QStringLiteral("name")).Value = QStringLiteral("x' or '1'='1");
        q->Open();
        QCOMPARE(q->RecordCount(), 0);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, q->Parameters.ParamByName(QStringLiteral("nix")));

        auto del = db.query(QStringLiteral("delete from ohne where Bauteil = :b"));
        del->Parameters.ParamByName(QStringLiteral("b")).Value = QStringLiteral("x' or '1'='1");
        // Nothing has that name, so nothing is deleted and all four rows stay.
        QCOMPARE(del->ExecSQL(), 0);
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from ohne")), QStringLiteral("4"));
    }

    void connection_errors_name_the_file()
    {
        QTemporaryDir dir;
        const QString missing = dir.path() + QStringLiteral("/pontix_BE.db");
        TADOConnection conn;
        // Here the path sits in a list of key=value pairs; elsewhere the bare path is given. Both
        // forms have to lead to the file.
        conn.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;Persist Security Info=False;").arg(missing));
        TADOQuery q(&conn);
        q.SQL.Add(QStringLiteral("select * from ohne"));
        try {
            q.Open();
            QFAIL("a missing database must raise");
        } catch (const EDatabaseError& e) {
            QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
        }
        // SQLite by default creates a file that is missing, so the connection has to open it in a
        // way that rules this out.
        QVERIFY(!QFile::exists(missing));  // never created by opening
        QVERIFY(!q.Active());

        const QString garbage = dir.path() + QStringLiteral("/garbage.db");
        QFile f(garbage);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A full page of bytes without the SQLite header. SQLite looks at a file's contents only
        // when it first reads them, so Open() has to read something in order to fail here and not
        // at a later query.
        f.write(QByteArray(4096, 'x'));
        f.close();
        conn.setConnectionString(garbage);
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, conn.Open());
        QVERIFY(!conn.Connected());

        WorkingDb db;
        auto bad = db.query(QStringLiteral("select * from nichtda"));
        try {
            bad->Open();
            QFAIL("an unknown table must raise");
        } catch (const EDatabaseError& e) {
            // The message has to carry the table's name, so that the reader learns which statement
            // or database is at fault.
            QVERIFY2(e.message().contains(QStringLiteral("nichtda")), qPrintable(e.message()));
        }
    }

    void connections_connect_when_a_query_opens()
    {
        WorkingDb db;
        fill_three(db);
        // Filling the table and making the query object do not connect db.conn; opening the query
        // does.
        QVERIFY(!db.conn.Connected());
        auto q = db.query(QStringLiteral("select * from QK ORDER BY X1, Querkraft, BE, Richtung"));
        q->Open();
        QVERIFY(db.conn.Connected());
        // Closing the connection has to close the datasets opened on it as well.
        db.conn.setConnected(false);
        QVERIFY(!q->Active());

        // A second connection to the same file sees what the first wrote.
        TADOConnection second;
        second.setConnectionString(db.path);
        TADOQuery other(&second);
        other.SQL.Add(QStringLiteral("select * from ohne"));
        other.Open();
        auto mine = db.query(QStringLiteral("select * from ohne"));
        mine->Open();
        mine->Edit();
        mine->FieldByName(QStringLiteral("X1")).setAsFloat(111);
        mine->Post();
        // A dataset holds the rows as they were when it was opened, so other sees 111 only after
        // it is opened again.
        other.Close();
        other.Open();
        QCOMPARE(other.FieldByName(QStringLiteral("X1")).AsFloat(), 111.0);

        // A row deleted elsewhere cannot be changed through an old snapshot.
        other.Delete();
        mine->Edit();
        mine->FieldByName(QStringLiteral("X1")).setAsFloat(5);
        // The update finds no row with this id, which has to count as an error. The dataset stays
        // in edit state with the value unsaved until Cancel().
        QVERIFY_THROWS_EXCEPTION(EDatabaseError, mine->Post());
        QCOMPARE(mine->State(), dsEdit);
        mine->Cancel();
    }

    void changed_statement_reopens()
    {
        WorkingDb db;
        fill_three(db);
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        QCOMPARE(q->RecordCount(), 3);
        // The query is still open while its lines change, so the next Open() must run the new
        // statement and not keep the old rows.
        q->SQL.Clear();
        q->SQL.Add(QStringLiteral("select * from ohne"));
        // The lines have to be joined with a break between them, or "ohne" and "where" would run
        // together. 300 and 200 pass the condition.
        q->SQL.Add(QStringLiteral("where X1 > 150"));
        q->Open();
        QCOMPARE(q->RecordCount(), 2);
    }

    void notifications_and_disabled_controls()
    {
        WorkingDb db;
        fill_three(db);
        auto q = db.query(QStringLiteral("select * from ohne"));
        CountingLink link;
        // Added before Open(), so that the notice of becoming active reaches it.
        q->add_link(&link);
        int afterScroll = 0;
        q->AfterScroll = [&](TDataSet*) { ++afterScroll; };
        q->Open();
        QCOMPARE(link.active, 1);
        // Opening may scroll by itself; the checks that follow count from this value.
        const int scrollsAfterOpen = afterScroll;
        q->Next();
        QCOMPARE(afterScroll, scrollsAfterOpen + 1);
        QCOMPARE(link.scrolled, scrollsAfterOpen + 1);

        // Calls nest: two here need two EnableControls() before notices go out again.
        q->DisableControls();
        q->DisableControls();
        for (q->First(); !q->Eof(); q->Next()) {
        }
        q->Edit();
        q->FieldByName(QStringLiteral("W01")).setAsFloat(1);
        q->Post();
        // A whole walk, an edit and a post went by without AfterScroll, so disabling the controls
        // silences the event too and not just the links.
        QCOMPARE(afterScroll, scrollsAfterOpen + 1);
        const int changedBefore = link.changed;
        q->EnableControls();
        QCOMPARE(link.changed, changedBefore);  // still disabled once
        q->EnableControls();
        // All that was held back arrives as a single change notice at the last enabling.
        QCOMPARE(link.changed, changedBefore + 1);

        q->Edit();
        q->FieldByName(QStringLiteral("W01")).setAsFloat(2);
        // One, not two: the value set while the controls were disabled sent no notice of its own.
        // The same holds for the editing count.
        QCOMPARE(link.records, 1);
        QCOMPARE(link.editing, 1);
        // From here on the link hears nothing, so the Post() below, which ends edit state, leaves
        // its count at 1. It also has to go before link is destroyed, ahead of q.
        q->remove_link(&link);
        q->Post();
        QCOMPARE(link.editing, 1);
    }

    void transaction_batches_posts()
    {
        WorkingDb db;
        auto q = db.query(QStringLiteral("select * from kraft"));
        q->Open();
        db.conn.BeginTrans();
        for (int i = 0; i < 3; ++i) {
            q->Append();
            q->FieldByName(QStringLiteral("X1")).setAsFloat(i * 100);
            q->FieldByName(QStringLiteral("Bezeichnung")).setAsString(QStringLiteral("Kraft"));
            q->Post();
        }
        // Each Post() ran inside the transaction, so undoing it takes all three rows at once and
        // the file holds none.
        db.conn.RollbackTrans();
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from kraft")), QStringLiteral("0"));
        db.conn.BeginTrans();
        q->Append();
        q->FieldByName(QStringLiteral("X1")).setAsFloat(0);
        q->Post();
        db.conn.CommitTrans();
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from kraft")), QStringLiteral("1"));
    }

    void rollback_takes_back_the_rows_shown_data()
    {
        QTest::addColumn<bool>("commitFails");
        QTest::newRow("rolled back") << false;
        QTest::newRow("commit refused, then rolled back") << true;
    }

    /// A force placed inside a transaction that was undone (its commit
    /// failed on a full disk) stayed in the dataset, and so on screen and
    /// in the next save, while the file no longer held it. Undone, the
    /// dataset holds the file's rows again, in the order it was sorted by.
    void rollback_takes_back_the_rows_shown()
    {
        QFETCH(bool, commitFails);
        WorkingDb db;
        fill_three(db);
        // A deferred reference is checked only at the commit. A child that points to a missing
        // parent can therefore be inserted and makes CommitTrans() fail.
        exec(db.path, QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY);"
                                     "CREATE TABLE child (p INTEGER REFERENCES parent (id) DEFERRABLE INITIALLY DEFERRED);"));
        auto q = db.query(QStringLiteral("select * from ohne"));
        q->Open();
        q->setSort(QStringLiteral("X1"));
        // Walks the dataset in its current order and leaves the cursor at the end, which is why
        // the steps below place it themselves.
        const auto shown = [&] {
            QStringList rows;
            for (q->First(); !q->Eof(); q->Next())
                rows << q->FieldByName(QStringLiteral("X1")).AsString() + QLatin1Char(' ')
                            + q->FieldByName(QStringLiteral("Bauteil")).AsString();
            return rows;
        };
        const QStringList before = shown();
        QCOMPARE(before, (QStringList{QStringLiteral("100 Wand links"), QStringLiteral("200 WK 200"), QStringLiteral("300 AK 300")}));
        // SQLite ignores this setting inside a transaction, so it comes before BeginTrans().
        db.conn.Execute(QStringLiteral("PRAGMA foreign_keys = ON"));
        db.conn.BeginTrans();
        q->Append();
        q->FieldByName(QStringLiteral("X1")).setAsFloat(150);
        q->FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("Kraft"));
        q->Post();
        // An insert, a change and a deletion are all to be undone: 150 comes in, 100 gets another
        // name, and 300, last by X1, goes. That leaves 3 + 1 - 1 = 3 rows, so the count alone
        // would not show a missed undo.
        q->setRecNo(1);
        q->Edit();
        q->FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("Wand rechts"));
        q->Post();
        q->Last();
        q->Delete();
        QCOMPARE(q->RecordCount(), 3);
        if (commitFails) {
            // A commit the file refuses leaves the transaction to be undone.
            db.conn.Execute(QStringLiteral("INSERT INTO child (p) VALUES (7)"));
            // There is no parent 7, so the commit raises and the transaction stays open for the
            // rollback.
            QVERIFY_THROWS_EXCEPTION(EDatabaseError, db.conn.CommitTrans());
        }
        db.conn.RollbackTrans();
        QVERIFY(!db.conn.InTransaction());
        // Same texts in the same order as before: the changed name is back as well as the missing
        // row.
        QCOMPARE(shown(), before);
        QCOMPARE(q->Sort(), QStringLiteral("X1"));
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from ohne")), QStringLiteral("3"));
        // The next transaction writes on the rows the file holds.
        db.conn.BeginTrans();
        q->Append();
        q->FieldByName(QStringLiteral("X1")).setAsFloat(400);
        q->Post();
        db.conn.CommitTrans();
        // The fourth row is new in both dataset and file, which shows that nothing undone came
        // back with this commit.
        QCOMPARE(q->RecordCount(), 4);
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from ohne")), QStringLiteral("4"));
    }

    // Emptying a table of 400 pages hands them to the free list without
    // writing each one blanked to the log first; the rows are gone for good.
    void emptying_a_table_writes_few_pages_to_the_log()
    {
        WorkingDb db;
        // Two records of 3000 bytes do not fit into a page of 4096, so each of the 400 rows takes
        // a page of its own.
        exec(db.path, QStringLiteral("CREATE TABLE big (B BLOB);"
                                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
                                     " INSERT INTO big SELECT randomblob(3000) FROM n;"));
        // Moves the log into the database and cuts it to zero length, so its size afterwards comes
        // from the deletion alone.
        db.conn.Execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        const QString log = db.path + QStringLiteral("-wal");
        QCOMPARE(QFileInfo(log).size(), 0);
        QCOMPARE(db.conn.Execute(QStringLiteral("DELETE FROM big")), 400);
        // A frame of the log is a header of 24 bytes and one page, 4120 bytes in all; the log
        // itself starts with 32 bytes.
        const qint64 frame = 24 + 4096;
        // Ten frames make 41232 bytes at most, where 400 pages would take over 1.6 million.
        // QFileInfo is made anew each time because it keeps the size it once read.
        QVERIFY2(QFileInfo(log).size() < 32 + 10 * frame, qPrintable(QString::number(QFileInfo(log).size() / frame)));
        // Closed first, so that the count is read from the file by another connection and not from
        // what this one holds.
        db.conn.Close();
        QCOMPARE(scalar(db.path, QStringLiteral("select count(*) from big")), QStringLiteral("0"));
    }
};

PONTIX_TEST_MAIN(TestDataSet)
#include "tst_dataset.moc"
