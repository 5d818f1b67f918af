/*
 * Gives tests two independent routes to one database file: exec(), scalar() and disk_rows() open
 * it with SQLite for a single call, while WorkingDb holds a TADOConnection on which query() builds
 * datasets. A test can thus change data on one route and check it on the other. The dump functions
 * turn values into tagged strings, so that a plain list comparison also shows differences in type,
 * nullness or the last bit of a number.
 */
#pragma once
// A fresh working database in a temporary folder, built from the shipped
// SQL source, and small helpers to fill and read it.
#include "ADODB.h"
#include "screenshot.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>
#include <memory>

namespace dbfixture {

// A stored value with its kind, exact to the bit for numbers.
inline QString shown_value(const QVariant& v)
{
    // In Qt 6 a variant holding a null QString is not null itself. It passes this test and appears
    // below as "text(null,0):", distinct from an empty string, "text(0):".
    if (!v.isValid() || v.isNull())
        return QStringLiteral("null");
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double d = v.toDouble();
        // Printing the bits avoids rounding: 1.0 gives "double:3ff0000000000000", and 0.0 differs
        // from -0.0.
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        return QStringLiteral("double:%1").arg(bits, 16, 16, QLatin1Char('0'));
    }
    case QMetaType::LongLong:
        return QStringLiteral("int:%1").arg(v.toLongLong());
    case QMetaType::QString: {
        const QString s = v.toString();
        // Each UTF-16 unit is written in hex, so "AK" becomes "text(2):41 4b " and invisible
        // characters can be seen.
        QString codes;
        for (QChar c : s)
            codes += QString::number(c.unicode(), 16) + QLatin1Char(' ');
        return QStringLiteral("text(%1%2):%3")
            .arg(s.isNull() ? QStringLiteral("null,") : QString())
            .arg(s.size())
            .arg(codes);
    }
    default:
        return QStringLiteral("%1:%2").arg(QString::fromLatin1(v.typeName()), v.toString());
    }
}

// Runs one or more statements separated by semicolons and stops at the first that fails. A failed
// check is recorded for the running test but leaves only this function, so the caller continues.
inline void exec(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    // The text belongs to SQLite and is copied before it is freed. It stays null on success, which
    // sqlite3_free() accepts.
    const QString message = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(message));
}

inline QString scalar(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    // Opened read-only, so a wrong path ends in "<error>" instead of creating an empty database.
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    QString result = QStringLiteral("<error>");
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW)
            result = sqlite3_column_type(stmt, 0) == SQLITE_NULL
                ? QStringLiteral("<null>")
                : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        else if (rc == SQLITE_DONE)
            result = QStringLiteral("<none>");
    }
    // The statement has to go before the connection, because sqlite3_close() refuses to close
    // while one is open. A null statement is accepted.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return result;
}

// A file that cannot be opened and an empty file both give an empty string; the caller has to
// treat them alike.
inline QString read_source(const QString& relative)
{
    QFile f(pontix_test::source_dir() + QLatin1Char('/') + relative);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// A working database made from the shipped SQL source.
struct WorkingDb {
    // Members are destroyed in reverse order, so the connection goes before the folder holding its
    // file is removed.
    QTemporaryDir dir;
    QString path;
    TADOConnection conn;

    WorkingDb()
    {
        path = dir.path() + QStringLiteral("/pontix_BE.db");
        const QString sql = read_source(QStringLiteral("data/db/pontix_BE.sql"));
        // A constructor cannot report a failed test to its caller, and without tables each later
        // check would mislead, so the whole run is aborted.
        if (sql.isEmpty())
            qFatal("data/db/pontix_BE.sql not found under the source folder");
        exec(path, sql);
        conn.setConnectionString(QStringLiteral("Provider=SQLite;Data Source=%1;").arg(path));
    }

    // Appends rows to ohne: X1, Y1, Bauteil, Richtung, LN.
    void add_element(double x1, double y1, const QString& bauteil, double richtung = 0,
                     const QString& ln = QString())
    {
        // A quote in bauteil is doubled for SQL, so a'b is stored as a'b. A null ln becomes NULL,
        // while an empty one is stored as an empty string. LK is fixed to AK.
        exec(path, QStringLiteral("INSERT INTO ohne (X1, Y1, Bauteil, Richtung, LN, LK) VALUES (%1, %2, '%3', %4, %5, 'AK')")
                       .arg(x1)
                       .arg(y1)
                       .arg(QString(bauteil).replace(QLatin1Char('\''), QStringLiteral("''")))
                       .arg(richtung)
                       .arg(ln.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + ln + QLatin1Char('\'')));
    }

    // The query is returned without being opened here. It works on conn, so it must not outlive
    // this WorkingDb.
    std::unique_ptr<TADOQuery> query(const QString& sql)
    {
        auto q = std::make_unique<TADOQuery>(&conn);
        q->SQL.Add(sql);
        return q;
    }
};

// Designations of every row in the query's current order.
inline QStringList column_texts(TADOQuery& q, const QString& field)
{
    QStringList out;
    // Reading moves the cursor through all the rows, so the position is noted here and restored
    // afterwards.
    const int keep = q.RecNo();
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName(field).AsString();
    q.setRecNo(keep);
    return out;
}

// The dataset as a whole: every row in order, the cursor, the state and,
// while a row is being inserted or edited, its values.
inline QStringList dataset_rows(TADOQuery& q)
{
    QStringList out;
    out << QStringLiteral("count=%1 recno=%2 eof=%3 bof=%4 state=%5 modified=%6")
               .arg(q.RecordCount())
               .arg(q.RecNo())
               .arg(q.Eof())
               .arg(q.Bof())
               .arg(int(q.State()))
               .arg(q.Modified());
    // value_at() addresses rows by index, so the dump does not move the cursor or end an edit in
    // progress.
    for (int r = 0; r < q.RecordCount(); ++r) {
        QString line;
        for (int f = 0; f < q.FieldCount(); ++f)
            line += q.Fields(f).FieldName() + QLatin1Char('=') + shown_value(q.value_at(r, f)) + QLatin1Char(' ');
        out << line;
    }
    if (q.State() == dsInsert || q.State() == dsEdit)
        for (int f = 0; f < q.FieldCount(); ++f)
            out << QStringLiteral("buffer %1=%2").arg(q.Fields(f).FieldName(), shown_value(q.Fields(f).Value()));
    return out;
}

// Every row of a table in row id order, each value with its stored kind and
// exact bits, read with SQLite itself.
inline QStringList disk_rows(const QString& path, const QString& table)
{
    QStringList out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    // A table name cannot be bound as a parameter, so it goes into the statement as it stands. The
    // row id comes first in each line.
    const QByteArray sql = QStringLiteral("select rowid, * from %1 order by rowid").arg(table).toUtf8();
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
        out << QStringLiteral("<error>");
    // After a failed prepare the statement is null, so the result is the single entry "<error>".
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
        QString line;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_NULL:
                line += QStringLiteral("null ");
                break;
            case SQLITE_INTEGER:
                line += QStringLiteral("int:%1 ").arg(sqlite3_column_int64(stmt, c));
                break;
            case SQLITE_FLOAT: {
                const double d = sqlite3_column_double(stmt, c);
                quint64 bits = 0;
                std::memcpy(&bits, &d, sizeof bits);
                line += QStringLiteral("real:%1 ").arg(bits, 16, 16, QLatin1Char('0'));
                break;
            }
            default:
                // Text and blobs are shown as the hex of their stored bytes, "AK" as "text:414b",
                // so zero bytes and the encoding remain visible.
                line += QStringLiteral("%1:%2 ")
                            .arg(sqlite3_column_type(stmt, c) == SQLITE_TEXT ? QStringLiteral("text") : QStringLiteral("blob"))
                            .arg(QString::fromLatin1(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, c)),
                                                                sqlite3_column_bytes(stmt, c))
                                                         .toHex()));
                break;
            }
        }
        out << line;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

}
