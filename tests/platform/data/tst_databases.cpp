// The databases the build lays out in DBPontix_3 open with the dataset
// layer and hold the tables and columns the program reads and writes.
#include "ADODB.h"
#include "screenshot.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>

// The column lists of the layout are checked by opening each table through a query, the shipped
// rows by reading them the same way. Connections are set read only before anything opens them.
class TestDatabases : public QObject {
    Q_OBJECT

    // The installed files are shared with the tests running beside this one
    // (the window tests copy them): read only, so that no connection here
    // switches their journal mode under a reader or a copy.
    static QString db_path(const QString& name)
    {
        return QDir(pontix_test::install_dir()).filePath(QStringLiteral("DBPontix_3/") + name);
    }

    // Opening the query also connects conn when needed, and a missing table raises there. The
    // names are returned by value, so they outlive the query.
    static QStringList fields_of(TADOConnection& conn, const QString& table)
    {
        TADOQuery q(&conn);
        q.SQL.Add(QStringLiteral("select * from ") + table);
        q.Open();
        return q.FieldNames();
    }

private slots:
    void tables_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        // The order counts as well as the names, because the lists are compared element by
        // element.
        QStringList ohne{"ID", "X", "Y", "X1", "Y1", "Bauteil", "Richtung", "Kurzzeichen", "Kraft1", "XL1",
                         "Kraft2", "XL2", "Kraft3", "XL3", "LK"};
        // Pads to two digits: W01 to W08. There is no W09; Text01 and Text02 stand between W08 and
        // W10.
        for (int i = 1; i <= 8; ++i)
            ohne << QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
        ohne << "Text01" << "Text02";
        for (int i = 10; i <= 35; ++i)
            ohne << QStringLiteral("W%1").arg(i);
        ohne << "LN" << "ZN" << "AN" << "XYPos";
        // Drops the leading ID and puts LE at the end, so ohne1 has no id column of its own and
        // the same number of columns as ohne.
        QStringList ohne1 = ohne.mid(1);
        ohne1 << "LE";
        QTest::newRow("ohne") << "pontix_BE.db" << "ohne" << ohne;
        QTest::newRow("ohne1") << "pontix_BE.db" << "ohne1" << ohne1;
        QTest::newRow("abschn") << "pontix_BE.db" << "abschn"
                                << QStringList{"X1", "X2", "X3", "X", "Y", "Y1", "Y2", "Y3", "LK", "Bauteil", "Bauteil2",
                                               "Text", "Richtung", "C1", "C2", "C3", "Cw1", "D", "Fxzul", "Fx", "Fklang",
                                               "Fkvorh", "Fkzul", "Lamda", "L1", "IY", "Aquerschnitt", "Emodul", "FDS01",
                                               "FDS02", "Winkel", "MXX", "Lage", "DB_JAHR", "MO1", "MO2", "Duebel", "DB1"};
        QTest::newRow("kraft") << "pontix_BE.db" << "kraft"
                               << QStringList{"X1", "Kraft", "Moment", "Querkraft", "BE", "Richtung", "Bezeichnung"};
        // Has no Kraft or Moment, and BE stands before Querkraft, unlike in kraft; a list copied
        // from there would fail.
        QTest::newRow("QK") << "pontix_BE.db" << "QK" << QStringList{"X1", "BE", "Querkraft", "Richtung", "Bezeichnung"};
        QTest::newRow("einstellung") << "pontix_BE.db" << "einstellung"
                                     << QStringList{"Z2", "Z3", "Z4", "Z5", "Z6", "Z7", "Z8", "Z9", "Z10", "Z11"};
        QTest::newRow("projektbuch") << "pontix_PRO.db" << "projektbuch"
                                     << QStringList{"Kundennummer", "Projekt", "Baugruppe", "Firma", "Auftrag", "Erstellt",
                                                    "Bemerkungen", "Aktennotiz", "Anmerkungen"};
    }

    void tables()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        TADOConnection conn;
        conn.setConnectionString(db_path(file));
        conn.setReadOnly(true);
        // A column too many fails as much as a missing or a moved one.
        QCOMPARE(fields_of(conn, table), columns);
    }

    void shipped_contents()
    {
        // Declared before the queries on it, so the connection is destroyed after them.
        TADOConnection be;
        be.setConnectionString(db_path(QStringLiteral("pontix_BE.db")));
        be.setReadOnly(true);
        TADOQuery trop(&be);
        trop.SQL.Add(QStringLiteral("select * from einstellung"));
        trop.Open();
        // One row of print switches: everything on but colour printing.
        QCOMPARE(trop.RecordCount(), 1);
        // Z2 and Z10 are the two switches off here and Z11 is one that is on; the remaining
        // columns are not looked at.
        QCOMPARE(trop.FieldByName(QStringLiteral("Z2")).AsFloat(), 0.0);
        QCOMPARE(trop.FieldByName(QStringLiteral("Z10")).AsFloat(), 0.0);
        QCOMPARE(trop.FieldByName(QStringLiteral("Z11")).AsFloat(), 1.0);
        // The five working tables have to ship without rows. The table's name is the failure
        // message, as the loop alone would not tell which one held some.
        for (const char* table : {"ohne", "ohne1", "abschn", "kraft", "QK"}) {
            TADOQuery q(&be);
            q.SQL.Add(QStringLiteral("select * from ") + QLatin1String(table));
            q.Open();
            QVERIFY2(q.IsEmpty(), table);
        }
        TADOConnection pro;
        pro.setConnectionString(db_path(QStringLiteral("pontix_PRO.db")));
        pro.setReadOnly(true);
        // Asks only that the table opens and has columns; neither their names nor its rows are
        // fixed here.
        QVERIFY(!fields_of(pro, QStringLiteral("adress")).isEmpty());
    }
};

PONTIX_TEST_MAIN(TestDatabases)
#include "tst_databases.moc"
