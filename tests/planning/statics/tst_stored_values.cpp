// The recalculation's row loops read a row's fields where the dataset
// stores them: every kind of stored value reads as the field itself reads
// it, a conversion error included.
#include "testmain.h"

#include "ADODB.h"
#include "StoredValues.h"

#include <cstring>

namespace {
QString stored_values_number_text(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return QString::number(bits, 16);
}

template <class Read>
QString stored_values_outcome(Read read)
{
    try {
        return read();
    } catch (const std::exception&) {
        return QStringLiteral("error");
    }
}
}  // namespace

class TestStoredValues : public QObject {
    Q_OBJECT
private slots:
    void read_as_the_fields_read();
};

void TestStoredValues::read_as_the_fields_read()
{
    QTemporaryDir dir;
    // An empty file is an empty database.
    const QString file = dir.filePath(QStringLiteral("rows.db"));
    QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    TADOConnection db;
    db.setConnectionString(QStringLiteral("Data Source=%1;").arg(file));
    db.Execute(QStringLiteral("CREATE TABLE t (name TEXT COLLATE NOCASE, x REAL, n INTEGER, mixed)"));
    // Texts, numbers, empty fields, numbers in a text column, texts in a
    // number column and an untyped column holding either.
    db.Execute(QStringLiteral("INSERT INTO t VALUES ('FF', 12.5, 3, 'x')"));
    db.Execute(QStringLiteral("INSERT INTO t VALUES (NULL, NULL, NULL, NULL)"));
    db.Execute(QStringLiteral("INSERT INTO t VALUES ('', -0.0, 9007199254740993, '')"));
    db.Execute(QStringLiteral("INSERT INTO t VALUES (12.5, '7', '2,5', '2,5')"));
    db.Execute(QStringLiteral("INSERT INTO t VALUES ('WK 3', 'abc', 4.75, 1e300)"));
    db.Execute(QStringLiteral("INSERT INTO t VALUES (' 8 ', 1e-9, -4, 17)"));
    TADOQuery q(&db);
    q.setSQL(QStringLiteral("select * from t"));
    q.Open();
    int rows = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        ++rows;
        const QVariant* v = q.current_values();
        QVERIFY(v);
        for (int i = 0; i < q.FieldCount(); ++i) {
            const TField& f = q.Fields(i);
            const QString where = QStringLiteral("row %1, %2").arg(rows).arg(f.FieldName());
            QVERIFY2(stored_text(v, f) == f.AsString(), qPrintable(where));
            QCOMPARE(stored_values_outcome([&] { return stored_values_number_text(stored_number(v, f)); }),
                     stored_values_outcome([&] { return stored_values_number_text(f.AsFloat()); }));
        }
    }
    QCOMPARE(rows, 6);
}

PONTIX_TEST_MAIN(TestStoredValues)
#include "tst_stored_values.moc"
