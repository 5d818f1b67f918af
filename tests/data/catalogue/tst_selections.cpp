// The built catalogue databases answer every statement the programs send
// with the rows those programs expect, and their numbers hang together.
#include "screenshot.h"
#include "testmain.h"

#include <sqlite3.h>

#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Row = QVariantMap;

// Deleter for the Db handle below. unique_ptr skips it for a null pointer, so a database that
// never opened needs no special case. sqlite3_close refuses to close while prepared statements are
// alive, which is why query() finalizes its statement before it returns.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

// Opens one installed database for reading and hands ownership to the caller. On failure it
// returns an empty Db instead of failing the test itself; initTestCase() turns that into a test
// failure.
Db open_catalogue(const QString& file)
{
    const QString path = pontix_test::install_dir() + "/DBLumdo_3/" + file;
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error. The default open mode would create an
    // empty database instead and the fault would only show later as missing tables.
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed as
        // well. Closing a null handle does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    // Other tests read the same installed file at the same time.
    sqlite3_busy_timeout(db, 5000);
    return Db(db);
}

// Runs one statement with its parameters bound in order; fails the test on an SQL error.
QList<Row> query(sqlite3* db, const QString& sql, const QStringList& params = {})
{
    // Collects rows in the order SQLite delivers them. Several tests rely on that order, so it
    // must not be sorted or regrouped here.
    QList<Row> rows;
    sqlite3_stmt* st = nullptr;
    // The length -1 makes SQLite read up to the terminating zero. On an error st stays null, so
    // the early return below has nothing to finalize.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
        // qFail records the failure but does not leave the calling test. The caller goes on with
        // an empty list, so a broken statement can produce a second message about missing rows.
        QTest::qFail(qPrintable(QString("%1: %2").arg(sql, sqlite3_errmsg(db))), __FILE__, __LINE__);
        return rows;
    }
    // SQLite numbers its parameters from 1, hence i + 1. Values are bound as text throughout;
    // comparing one with a numeric column, as the ID lookup of the brackets does, works because
    // SQLite converts the text by the column's affinity.
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray p = params[i].toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy. The byte array p is gone at the end of
        // this loop pass, long before the statement is stepped.
        sqlite3_bind_text(st, i + 1, p.constData(), p.size(), SQLITE_TRANSIENT);
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // The map's keys are case-sensitive although SQL column names are not, so tests must ask
        // for a column in the spelling SQLite reports. Two result columns of the same name would
        // leave just the later value.
        Row row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(st, c));
            // The switch follows the type of the stored value, not the declared column type, so
            // one column may yield different QVariant types from row to row. The helpers below
            // even this out by converting to text or double.
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER: row[name] = qlonglong(sqlite3_column_int64(st, c)); break;
            case SQLITE_FLOAT: row[name] = sqlite3_column_double(st, c); break;
            // A NULL keeps its key but holds an invalid QVariant, which reads as an empty string
            // or 0. The holder test depends on this to skip unused rail columns.
            case SQLITE_NULL: row[name] = QVariant(); break;
            default:
                row[name] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
            }
        }
        rows.append(row);
    }
    // A statement that stops on an error has not delivered all its rows.
    if (rc != SQLITE_DONE)
        QTest::qFail(qPrintable(QString("%1: %2").arg(sql, sqlite3_errmsg(db))), __FILE__, __LINE__);
    // Finalizing comes after the error check because sqlite3_errmsg describes the latest call on
    // the connection. It is reached after a step error too, so the statement is released either
    // way.
    sqlite3_finalize(st);
    return rows;
}

// Compares as text, exactly and with case: an integer 600 matches "600", but "gw m10" does not
// match "GW M10". A column that does not exist reads as an empty string, so looking for an empty
// value would match it.
bool has_row_with(const QList<Row>& rows, const QString& column, const QString& value)
{
    for (const Row& r : rows)
        if (r.value(column).toString() == value)
            return true;
    return false;
}

// Text that is no number, a NULL and a misspelt column all give 0 without a warning. Checks such
// as a > 0 in the tests below therefore also catch a missing column.
double num(const Row& r, const char* column) { return r.value(column).toDouble(); }

}

// Qt Test pairs each slot with the one of the same name ending in _data: the latter fills a table,
// and the former runs once per row of it. All slots share the two read-only connections, so no
// test can change what another one sees.
class TestCatalogueSelections : public QObject {
    Q_OBJECT

    Db sk1_;
    Db sm1_;

    // Only "SM1" selects the second database; any other name, a mistyped one included, falls back
    // to SK1.
    sqlite3* db(const QString& name) { return name == "SM1" ? sm1_.get() : sk1_.get(); }

private slots:
    // Runs once before the other slots. If it fails, Qt Test skips them, so they can use both
    // handles without checking. Some _data slots also query SK1 to build their rows, which works
    // because they too run after this one.
    void initTestCase()
    {
        sk1_ = open_catalogue("pontix_SK1.db");
        sm1_ = open_catalogue("pontix_SM1.db");
        QVERIFY2(sk1_ && sm1_, "catalogue databases not built into DBLumdo_3");
    }

    void selections_data();
    void selections();
    void bound_statements_data();
    void bound_statements();
    void text_and_number_literals_agree_data();
    void text_and_number_literals_agree();
    void text_compares_without_case();
    void rail_families_and_codes();
    void rail_ids_follow_grid_order();
    void rail_grid_groups_data();
    void rail_grid_groups();
    void standard_profiles_match_published_values_data();
    void standard_profiles_match_published_values();
    void section_values_are_consistent_data();
    void section_values_are_consistent();
    void earlier_programme_rails_have_buckling_values_data();
    void earlier_programme_rails_have_buckling_values();
    void pipe_weights_and_moduli();
    void fire_reduction_factors();
    void fixed_component_values();
    void holder_rails_are_catalogue_rails();
    void cantilever_brackets_follow_their_geometry_data();
    void cantilever_brackets_follow_their_geometry();
};

// Statements as the programs send them ("Index" quoted), the database, the
// least number of rows a window needs, and a row that must be among them.
void TestCatalogueSelections::selections_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<int>("min_rows");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");

    // Leaving out col and val gives a row that checks the number of results only. The stream order
    // must match the order of the addColumn calls above.
    auto add = [](const char* tag, const char* dbname, const QString& sql, int min,
                   const char* col = "", const char* val = "") {
        QTest::newRow(tag) << QString(dbname) << sql << min << QString(col) << QString(val);
    };

    // Rails: every filter button of the rail form in all four variants.
    const QStringList groups = {"NCP", "NCA", "NCE", "NCT", "NCS"};
    // The position in this list matters: 0 is the plain filter, 1 to 3 are the HBemessung filters
    // that the fire flag below picks out by index, and 4 is the width filter. Inserting a variant
    // shifts that test.
    const QStringList variants = {"", " AND (HBemessung = 'HB' OR HBemessung = 'HBN')",
                                  " AND (HBemessung = 'HB' OR HBemessung = 'HBS')",
                                  " AND HBemessung = 'HB'", " AND B > 27"};
    // Five groups times five variants give 25 rows, tagged for example "NC_21 NCS v4" for the last
    // variant of NCS.
    for (const QString& g : groups) {
        for (int v = 0; v < variants.size(); ++v) {
            const bool fire = v >= 1 && v <= 3;
            // NCA may have no rail under an HBemessung filter, so 0 rows are accepted there and
            // the expected value is left empty too. The row then proves merely that the statement
            // runs. All other combinations need at least one row.
            const int min = (g == "NCA" && fire) ? 0 : 1;
            const QString sql = "select \n* from NC_21 where Auswahl='" + g + "' AND Archiv = '0'" + variants[v];
            QTest::newRow(qPrintable(QString("NC_21 %1 v%2").arg(g).arg(v)))
                << QString("SK1") << sql << min << QString("Auswahl") << (min ? g : QString());
        }
    }
    add("NC_21 Alle", "SK1", "select \n* from NC_21 where Archiv = '0' AND Auswahl <> 'NCP'", 30,
        "Montageschiene", "41/41/2,5");
    add("NC_21 Alle HB/HBN", "SK1",
        "select \n* from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBN') AND Auswahl <> 'NCP'",
        20, "Montageschiene", "27/15");
    add("NC_21 Alle HB/HBS", "SK1",
        "select \n* from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBS')  AND Auswahl <> 'NCP'",
        20, "Montageschiene", "41/41/1,5");
    // The width bound is strict: a rail 27 wide, such as 27/15, is dropped and one 41 wide stays.
    add("NC_21 Alle B>27", "SK1", "select \n* from NC_21 where Archiv = '0' AND B > 27 AND Auswahl <> 'NCP'", 20);
    add("NC_21 three fire classes", "SK1",
        "select * from NC_21 where Archiv = '0' AND (HBemessung = 'HB' OR HBemessung = 'HBN' OR HBemessung = 'HBS')",
        30);
    add("NC_21 archive 2009", "SK1", "select * from NC_21 where Archiv = '2009'", 1, "Archiv", "2009");
    // At least two rows, one of them HBN. Together with the next statement, which needs a row for
    // HB alone, this shows that both classes occur among the rails of that archive.
    add("NC_21 archive 2009 HB/HBN", "SK1",
        "select * from NC_21 WHERE Archiv = '2009' AND (HBemessung = 'HB' OR HBemessung = 'HBN')", 2,
        "HBemessung", "HBN");
    add("NC_21 archive 2009 HB", "SK1", "select * from NC_21 WHERE Archiv = '2009' AND HBemessung = 'HB'", 1);
    add("NC_21 traverses", "SK1", "select * from NC_21 WHERE Traverse>0", 5);
    add("NC_21 traverses HB", "SK1", "select * from NC_21 WHERE Traverse>0 AND HBemessung = 'HB' ", 5);
    add("NC_21 traverses HB/HBN", "SK1",
        "select * from NC_21 WHERE Traverse>0 AND (HBemessung = 'HB' OR HBemessung = 'HBN')", 5);
    add("NC_21 duct 41 from 41", "SK1",
        "select * from NC_21\nWHERE B = 41 AND H >= 41 AND H <> 42 AND H <> 36 AND H < 75 AND Archiv = '0'", 3,
        "Montageschiene", "41/62/2,5");
    // With the lower bound at 21 the exclusion of height 36 takes effect, as does that of 42. The
    // strict upper bound keeps 41/62 and drops anything 75 or higher.
    add("NC_21 duct 41 from 21", "SK1",
        "select * from NC_21\nWHERE B = 41 AND H >= 21 AND H <> 42 AND H <> 36 AND H < 75 AND Archiv = '0'", 5,
        "Montageschiene", "41/21/2,0");
    add("NC_21 current", "SK1", "SELECT * from NC_21 where Archiv = '0'", 40);
    // SQLite ignores case in table names, so nc_21 and NC_21 are the same table. Both spellings
    // are sent and both are kept here.
    add("nc_21 LIKE NC%", "SK1",
        "select * from nc_21 where Auswahl LIKE 'NC%' AND Archiv='0' AND Artikelnr <>'210105'", 40);
    // The tag is a temporary string that lives until the end of the statement; newRow copies it,
    // so handing over the pointer is enough.
    for (const char* g : {"NCA", "NCE", "NCP", "NCS", "NCT"})
        add(qPrintable(QString("nc_21 viewer %1").arg(g)), "SK1",
            QString("select * from nc_21 where Auswahl='%1' AND Archiv='0'").arg(g), 2, "Auswahl", g);
    add("NC_10 current", "SK1", "select * from NC_10 where Archiv = '0'", 30);
    add("NC_10", "SK1", "select * from NC_10", 30);
    add("NC03_10", "SK1", "select * from NC03_10", 21, "Montageschiene", "75/75/3,00 D");
    add("NC05_10", "SK1", "select * from NC05_10", 3, "Material", "S235JR, tauchverzinkt");
    add("AK03_10", "SK1", "select * from AK03_10", 21, "Montageschiene", "27/15/1,25");

    // Cantilever brackets.
    add("AK08_10 ordered", "SK1", "select * from AK08_10 ORDER BY \"Index\"", 10);
    add("AK08_10", "SK1", "select * from AK08_10", 10);
    // Index is an SQL keyword, so the column name has to stay in double quotes; bare, the
    // statement would not parse.
    add("AK08_10 current", "SK1", "select * from AK08_10 where Archiv=0 ORDER BY \"Index\"", 10);
    // Three groups with four statements each: two on the current brackets, one without an archive
    // filter and one on the AK07_10 table. Each must give at least three rows.
    for (const char* g : {"AKS", "AKF", "AKE"}) {
        add(qPrintable(QString("AK08_10 %1 current").arg(g)), "SK1",
            QString("select * \nfrom AK08_10 where (Auswahl='%1') and Archiv=0 ORDER BY \"Index\"").arg(g), 3,
            "Auswahl", g);
        add(qPrintable(QString("AK08_10 %1 viewer").arg(g)), "SK1",
            QString("select * from AK08_10 where Auswahl='%1'").arg(g), 3, "Auswahl", g);
        add(qPrintable(QString("ak08_10 %1 old viewer").arg(g)), "SK1",
            QString("select * from ak08_10 where Auswahl='%1' and Archiv=0 ORDER BY \"Index\"").arg(g), 3);
        add(qPrintable(QString("AK07_10 %1").arg(g)), "SK1",
            QString("select * \nfrom AK07_10 where (Auswahl='%1')").arg(g), 3);
    }
    add("AK07_10", "SK1", "select * from AK07_10", 10);

    // Angle brackets.
    add("WK03_10", "SK1", "select * from WK03_10", 8, "WK", "WK 300/200");
    add("WK03_10 KOX<725", "SK1", "SELECT * \nFROM WK03_10\nWHERE KOX < 725", 6);
    add("WK03_10 KOX>50", "SK1", "SELECT * \nFROM WK03_10\nWHERE KOX > 50", 8);
    add("WK03_10 KOX>210", "SK1", "SELECT * \nFROM WK03_10\nWHERE KOX > 210", 4, "WK", "WK 880/450");
    // With whole, distinct numbers from 0 the filters fit together: 0 to 7 make these 8 rows, 9
    // and 10 the next 2, 11 and 20 the next 2. Number 8 turns up only in the statement for all,
    // which therefore needs 13 rows and not 12.
    add("wk05_10 galvanised", "SK1", "select * from wk05_10 where \"Index\" < 8", 8);
    add("wk05_10 finish", "SK1", "select * from wk05_10 where \"Index\" > 8 and \"Index\" < 11", 2);
    add("wk05_10 stainless", "SK1", "select * from wk05_10 where \"Index\" = 11 or \"Index\" = 20", 2);
    add("wk05_10 Alle", "SK1", "select * from wk05_10 where \"Index\" < 12 or \"Index\" = 20", 13);
    for (const char* g : {"WKF", "WKT", "WKV"})
        add(qPrintable(QString("wk05_10 %1").arg(g)), "SK1",
            QString("select * from wk05_10 where Auswahl='%1'").arg(g), 2, "Auswahl", g);
    add("wk05_10", "SK1", "select * from wk05_10", 13);

    // Threaded rods.
    add("GW05_10", "SK1", "select * from GW05_10", 10);
    add("GW05_10 GWS", "SK1", "select * from GW05_10 where Auswahl='GWS'", 4, "Gewindestab", "GW M10");
    add("GW05_10 GWR", "SK1", "select * from GW05_10 where Auswahl='GWR'", 3, "Gewindestab", "G 3/4\"");
    // The minimum is the sum of the two statements above: 4 GWS rods and 3 GWR tubes.
    add("GW05_10 GWS or GWR", "SK1", "select * from GW05_10 where Auswahl='GWS' or Auswahl='GWR'", 7);
    add("GW05_10 GWF HB/HBN", "SK1",
        "select * from GW05_10 where Auswahl='GWF' and (HBemessung='HBN' or HBemessung='HB')", 3);
    add("GW05_10 GWF HB", "SK1", "select * from GW05_10 where Auswahl='GWF' and HBemessung='HB'", 3);
    add("gw05_10 GWT", "SK1", "select * from gw05_10 where Auswahl='GWT'", 1);

    // Supports, joints, struts, consoles.
    add("SMD05_10", "SK1", "select * from SMD05_10", 5);
    add("SMD05_10 fire", "SK1", "select * from SMD05_10 where Auswahl < 4", 3, "SMD", "SMD M16");
    add("SMD03_10", "SK1", "select * from SMD03_10", 5);
    add("SU05_10 UG", "SK1", "select * from SU05_10 where Auswahl='UG'", 4, "UG", "UG M12");
    add("su05_10", "SK1", "select * from su05_10", 4);
    add("ST05_10", "SK1", "select * from ST05_10", 5);
    add("SK03_10", "SK1", "select * from SK03_10", 3);
    add("SK05_10 D=13", "SK1", "select * from SK05_10 where D=13", 4);
    add("FDS_10 B=48", "SK1", "select * from FDS_10 where B=48", 3);
    add("FDS_10 ID>3", "SK1", "select * from FDS_10 where ID >3", 3);
    add("FDS_10 angles", "SK1", "select * from FDS_10 where Material='Stahl ,galvanisch verzinkt'", 3);
    add("FDS_10 supports", "SK1", "select * from FDS_10 where Material='Stahl S235 JR, ZnMg'", 3);
    add("FPS_10", "SK1", "select * from FPS_10", 30);

    // Holders.
    add("WBD05_20", "SK1", "select * from WBD05_20", 12);
    add("WBD03_10", "SK1", "select * from WBD03_10", 6);
    // This bound and the next one meet without a gap for whole numbers: up to 12 here, from 13 on
    // there, with at least twelve rows on each side.
    add("wbd05_10 steel", "SK1", "select * from wbd05_10 where \"Index\"<13", 12);
    add("wbd05_10 tZn", "SK1", "select * from wbd05_10 where \"Index\">12", 12);

    // Beams and the beam-bracket system.
    for (const char* t : {"I10251_10", "I10252_10", "I10253_10", "I10255_10", "u1026_10", "NOLV_10"})
        add(t, "SK1", QString("select * from %1").arg(t), 2);
    // The name without the _10 suffix has to be answered as well as I10252_10, because a statement
    // with the short name is among those the programs send.
    add("I10252 (first releases)", "SK1", "select * from I10252", 10, "Profil", "IPB 200");
    // Naming the columns makes this stricter than a select *: if one of the twelve is missing, the
    // statement already fails while it is prepared.
    add("i10255_10 column list", "SK1",
        "select Profil, Material, H, B, A, G, Wy, Wz, Wply, Wplz, Iy, Iz\nfrom i10255_10", 10, "Profil", "IPE 200");
    add("NOLV_10 STF", "SK1", "select * from NOLV_10", 2, "Profil", "STF 120");
    add("WE_10", "SK1", "select * from WE_10", 3, "Stahlsorte", "S235JR");
    add("TRAGER_10", "SK1", "select * from TRAGER_10", 4);
    add("TRAGER_10 <50", "SK1", "select * from TRAGER_10 where Auswahl < 50", 1, "Akonsole", "TKO 100");
    // The extra lower bound asks for a bracket whose Auswahl lies strictly between 0 and 50, so a
    // row marked 0 alone would not be enough.
    add("TRAGER_10 0..49", "SK1", "select * from TRAGER_10 where Auswahl < 50 and Auswahl > 0", 1);
    // TKO 120 carries Auswahl 50, as the bound statement below confirms, so it sits on the first
    // whole number this range admits. A bound of > 50 would lose it.
    add("TRAGER_10 50..99", "SK1", "select * from TRAGER_10 where Auswahl > 49 and Auswahl <100", 1,
        "Akonsole", "TKO 120");
    add("TRAGER_10 <100", "SK1", "select * from TRAGER_10 where Auswahl < 100", 2);
    add("abmindfaktor", "SK1", "SELECT * from abmindfaktor ORDER BY Temperatur", 10);

    // Pipes: every series table of the index maps.
    for (const char* t : {"R031_10", "R032_10", "R033_10", "R035_10", "R036_10", "R037_10", "R038_10",
                          "R039_10", "R040_10", "R041_10", "R042_10", "R043_10", "R044_10", "R045_10",
                          "R046_10", "R047_10"})
        add(t, "SK1", QString("select * from %1").arg(t), 5);

    // Frame system.
    add("trastel_tpt", "SK1", "select * from trastel_tpt where ID >1", 4, "Profil", "TP T 100/160");
    add("trastel_akt", "SK1", "select * from trastel_akt where ID >1", 2);
    add("trastel_tkot", "SK1", "select * from trastel_tkot", 2);
    add("trastel_stat", "SK1", "select * from trastel_stat", 5, "Profil", "STA T 80-A");
    add("trastel_TPTXX", "SM1", "select * from trastel_TPTXX", 4);
    add("trastel_TPTXX 80", "SM1", "select * from trastel_TPTXX where H = 80 and B = 80", 1, "Profil", "TP T 80");
    // One table holds several kinds of part, told apart by ranges of Sortierung: below 10, 10 to
    // 19, 20 to 29, then single values and those above 60. A part with a wrong number would appear
    // in another list.
    add("trastel_wbd holders", "SM1", "select * from trastel_wbd where Sortierung < 10", 1);
    add("trastel_wbd cantilevers", "SM1", "select * from trastel_wbd where Sortierung > 9 and Sortierung < 20", 2,
        "Profil", "AK T 80-800");
    add("trastel_wbd beam brackets", "SM1", "select * from trastel_wbd where Sortierung > 19 and Sortierung <30", 2);
    for (int s : {30, 31, 32, 40})
        add(qPrintable(QString("trastel_wbd %1").arg(s)), "SM1",
            QString("select * from trastel_wbd where Sortierung = %1").arg(s), 1);
    add("trastel_wbd other", "SM1", "select * from trastel_wbd where Sortierung > 60", 1);
}

void TestCatalogueSelections::selections()
{
    // QFETCH looks a column up by the variable's name, so each name and type must match an
    // addColumn call of the _data slot.
    QFETCH(QString, database);
    QFETCH(QString, sql);
    QFETCH(int, min_rows);
    QFETCH(QString, column);
    QFETCH(QString, value);
    // An SQL error is already reported inside query(). For rows with a minimum of 0 that is the
    // whole check, since the size test below cannot fail.
    const QList<Row> rows = query(db(database), sql);
    QVERIFY2(rows.size() >= min_rows, qPrintable(QString("%1 rows").arg(rows.size())));
    if (!column.isEmpty() && !value.isEmpty())
        QVERIFY2(has_row_with(rows, column, value), qPrintable(column + " = " + value + " missing"));
}

// Statements the programs build from a designation or key read elsewhere:
// the value is bound, and the row found is the one meant.
void TestCatalogueSelections::bound_statements_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("params");
    // The exact number of rows expected. -1 means at least one row, with the number left open, and
    // 0 means the statement must run and find nothing.
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");

    QTest::newRow("rod M10") << "SK1" << "select * from GW05_10 where Gewindestab = ?" << QStringList{"GW M10"}
                             << -1 << "Auswahl" << "GWS";
    QTest::newRow("tube 3/4") << "SK1" << "select * from GW05_10 where Gewindestab = ?" << QStringList{"G 3/4\""}
                              << 1 << "Auswahl" << "GWR";
    QTest::newRow("rail by article") << "SK1" << "select * from NC_21\nWHERE Artikelnr = ?"
                                     << QStringList{"210011"} << 1 << "Montageschiene" << "41/41/2,5";
    // An unknown article number has to give an empty result, not an error. The column is left
    // empty because there is no first row to look at.
    QTest::newRow("rail unknown article") << "SK1" << "select * from NC_21\nWHERE Artikelnr = ?"
                                          << QStringList{"000000"} << 0 << "" << "";
    // The expected rail is the first row although the statement has no ORDER BY, so this also pins
    // the order in which the table delivers its rows.
    QTest::newRow("ceiling rails") << "SK1"
                                   << "select \n* from NC_21 where Auswahl='NCS' AND Archiv = '0' AND L > 2 "
                                      "AND Artikelnr <> ? AND B > 27"
                                   << QStringList{"210105"} << -1 << "Montageschiene" << "41/21/1,5";
    // The wall-holder search of the rail elements looks at MS1 to MS3 only.
    QTest::newRow("holder for rail") << "SK1"
                                     << "select * from wbd05_20 where (Auswahl=?)\n AND ((MS1=?)\n OR (MS2=?)"
                                        " OR (MS3=?))"
                                     << QStringList{"WBS", "41/41/2,5", "41/41/2,5", "41/41/2,5"} << 1 << "WBD"
                                     << "WBD 41/41";
    QTest::newRow("cantilever by name") << "SK1" << "select * \nfrom AK08_10 where Akonsole = ?"
                                        << QStringList{"AK 41-600"} << 1 << "Lang" << "600";
    QTest::newRow("beam bracket by name") << "SK1" << "select \n* from TRAGER_10 where Akonsole = ?"
                                          << QStringList{"TKO 120"} << 1 << "Auswahl" << "50";
    QTest::newRow("frame part") << "SM1" << "select * from trastel_wbd where Profil = ?"
                                << QStringList{"WBD T 80"} << 1 << "Sortierung" << "1";
    QTest::newRow("frame bracket") << "SM1" << "select * from trastel_wbd where Sortierung > 9 and Profil = ?"
                                   << QStringList{"AK T 80-400"} << 1 << "L" << "400";
    // The whole text is compared as one designation and matches nothing. Pasted into the statement
    // instead of bound, its quotes would end the literal and the OR would match every rod.
    QTest::newRow("quote in value stays data") << "SK1" << "select * from GW05_10 where Gewindestab = ?"
                                               << QStringList{"GW M10' OR '1'='1"} << 0 << "" << "";
}

void TestCatalogueSelections::bound_statements()
{
    QFETCH(QString, database);
    QFETCH(QString, sql);
    QFETCH(QStringList, params);
    QFETCH(int, rows);
    QFETCH(QString, column);
    QFETCH(QString, value);
    const QList<Row> got = query(db(database), sql, params);
    if (rows >= 0)
        QCOMPARE(got.size(), rows);
    else
        QVERIFY(!got.isEmpty());
    // The first row may be read here because a failed check above has already left the function,
    // and the rows that expect 0 results name no column.
    if (!column.isEmpty()) {
        // The programs take the first row in delivered order.
        QCOMPARE(got.first().value(column).toString(), value);
    }
}

// Archiv is compared with 0 in one table and with '0' in another; both must
// find the same rows whichever way round a statement writes it.
void TestCatalogueSelections::text_and_number_literals_agree_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("AK08_10 (numeric column)") << "AK08_10";
    QTest::newRow("NC_21 (text column)") << "NC_21";
}

// SQLite converts a literal to the affinity of the column it is compared with: '0' becomes 0 for a
// numeric column and 0 becomes '0' for a text column. A column declared without a type would
// convert neither, and the two counts would differ.
void TestCatalogueSelections::text_and_number_literals_agree()
{
    QFETCH(QString, table);
    const int as_number = query(sk1_.get(), "select * from " + table + " where Archiv=0").size();
    const int as_text = query(sk1_.get(), "select * from " + table + " where Archiv='0'").size();
    const int all = query(sk1_.get(), "select * from " + table).size();
    // Needed before the comparison means anything, since two empty results would agree as well.
    QVERIFY(as_number > 0);
    QCOMPARE(as_text, as_number);
    QVERIFY(as_number < all);   // the archive rows stay out
}

// SQLite's = distinguishes case in text by default, so these counts agree only if the columns are
// declared with a collation such as NOCASE. The spelling of table and column names does not matter
// either way.
void TestCatalogueSelections::text_compares_without_case()
{
    const int upper = query(sk1_.get(), "select * from nc_21 where Auswahl='NCS' AND Archiv='0'").size();
    QCOMPARE(query(sk1_.get(), "select * from NC_21 where auswahl='ncs' AND Archiv='0'").size(), upper);
    QCOMPARE(query(sk1_.get(), "select * from GW05_10 where Gewindestab = 'gw m10'").size(),
             query(sk1_.get(), "select * from GW05_10 where Gewindestab = 'GW M10'").size());
}

void TestCatalogueSelections::rail_families_and_codes()
{
    const QList<Row> rails = query(sk1_.get(), "select * from NC_21 where Archiv = '0' order by Sort");
    QStringList seen;
    for (const Row& r : rails) {
        const QString d = r.value("Montageschiene").toString();
        const QString fy = r.value("Fy").toString();
        // The viewers read the first three characters of Fy as the yield strength.
        bool ok = false;
        // "235" and "235*" both pass: the first three characters convert to 235, and the length or
        // the trailing asterisk accounts for the rest. A value such as "23,5" fails the
        // conversion.
        fy.left(3).toInt(&ok);
        QVERIFY2(ok && (fy.size() == 3 || fy.endsWith('*')), qPrintable(d + " Fy " + fy));
        QCOMPARE(r.value("Artikelnr").toString().size(), 6);
        QVERIFY(r.value("Auswahl").toString().startsWith("NC"));
        // Double rails carry " D" and twice the height of their single rail.
        const QStringList parts = d.section(' ', 0, 0).split('/');
        // For "41/62/3,0 D" the part before the blank splits into 41, 62 and 3,0, so h is 62 and
        // the stored H must be 124. For "27/42 ALU" the suffix falls away and H must be 42.
        const double h = parts.value(1).toDouble();
        QCOMPARE(num(r, "H"), d.endsWith(" D") ? 2 * h : h);
        seen << r.value("Auswahl").toString();
    }
    for (const char* g : {"NCS", "NCT", "NCE", "NCA", "NCP"})
        QVERIFY2(seen.contains(g), g);
    // The rails the placement forms show with built-in pictures exist.
    for (const char* d : {"27/42 ALU", "41/31/2,0 ALU", "41/41/1,5", "41/62/3,0", "41/62/3,0 D"})
        QVERIFY2(has_row_with(rails, "Montageschiene", d), d);

    // The ceiling suspension's list leaves out exactly the unperforated rail.
    const QString ceiling = "select \n* from NC_21 where Auswahl='NCS' AND Archiv = '0' AND L > 2 "
                            "AND Artikelnr <> ? AND B > 27";
    const QList<Row> kept = query(sk1_.get(), ceiling, {"210105"});
    // The article 000000 does not exist, so excluding it gives the full list. A difference of
    // exactly one shows that 210105 is in that list and occurs once.
    QCOMPARE(kept.size(), query(sk1_.get(), ceiling, {"000000"}).size() - 1);
    for (const Row& r : kept)
        QVERIFY(!r.value("Montageschiene").toString().contains("ungelocht"));
}

// The catalogue row number is the grid's order: the forms sort by Sort and
// draw their group separators by ID.
void TestCatalogueSelections::rail_ids_follow_grid_order()
{
    const QList<Row> rows = query(sk1_.get(), "select ID, Sort from NC_21 order by Sort");
    // The number is fixed on purpose: the separator lists further down name rows by ID up to 67. A
    // rail added or removed moves the IDs after it, and those lists must then move with them.
    QCOMPARE(rows.size(), 67);
    // IDs must run 1, 2, 3 and so on in Sort order without a gap or a repeat, so an ID is also a
    // position in the grid.
    for (int i = 0; i < rows.size(); ++i)
        QCOMPARE(rows[i].value("ID").toLongLong(), qlonglong(i + 1));
}

// The rail form draws a separator under each row whose ID is in the list of
// the filter that is down. Rows of equal outer size (B, H) are one group:
// among the rows a filter shows, in grid order, a separator must stand
// exactly where the size changes (and under the last row).
void TestCatalogueSelections::rail_grid_groups_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QList<int>>("separators");
    QTest::addColumn<QList<int>>("listed_not_shown");
    // The list reads as group ends. With 3 followed by 4, the shown rows up to 3 have one size and
    // row 4 is a group of its own. It ends at 67, the last row of the table.
    QTest::newRow("Alle") << "select \n* from NC_21 where Archiv = '0' AND Auswahl <> 'NCP'"
                          << QList<int>{3,  4,  6,  13, 16, 24, 26, 29, 36, 37, 41, 47,
                                        48, 49, 51, 54, 56, 57, 59, 63, 64, 65, 66, 67}
                          << QList<int>{};
    // Row 32 is a ZnMg rail: the list names it, the filter never shows it.
    QTest::newRow("Bandverz.") << "select \n* from NC_21 where Auswahl='NCS' AND Archiv = '0'"
                               << QList<int>{13, 15, 23, 26, 29, 32, 35, 37, 40, 46, 48, 49, 51, 53, 56, 57, 59, 63}
                               << QList<int>{32};
}

void TestCatalogueSelections::rail_grid_groups()
{
    QFETCH(QString, sql);
    QFETCH(QList<int>, separators);
    QFETCH(QList<int>, listed_not_shown);
    // The statements carry no order of their own. Sorting is essential here because groups are
    // found by comparing neighbouring rows.
    const QList<Row> rows = query(sk1_.get(), sql + " order by Sort");
    QVERIFY(!rows.isEmpty());
    QList<int> shown;
    for (int i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const int id = int(num(r, "ID"));
        shown << id;
        const bool last = i + 1 == rows.size();
        // The test for the last row comes first so that rows[i + 1] is never read past the end.
        // Only neighbours are compared, so two runs of equal size with another size between them
        // count as two groups.
        const bool size_changes =
            last || num(rows[i + 1], "B") != num(r, "B") || num(rows[i + 1], "H") != num(r, "H");
        // Comparing the two flags for equality catches both mistakes: a separator missing at the
        // end of a group and one drawn in the middle of it.
        QVERIFY2(separators.contains(id) == size_changes,
                 qPrintable(QString("ID %1 (%2): separator %3, group ends %4")
                                .arg(id)
                                .arg(r.value("Montageschiene").toString())
                                .arg(separators.contains(id))
                                .arg(size_changes)));
    }
    // The loop above sees only the rows the filter delivers. This covers the opposite direction,
    // collecting listed IDs that were never shown, in the order of the list.
    QList<int> missing;
    for (int id : separators)
        if (!shown.contains(id))
            missing << id;
    QCOMPARE(missing, listed_not_shown);
}

// Published DIN values (cm^2, cm^4, cm^3) of a few common sizes.
void TestCatalogueSelections::standard_profiles_match_published_values_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("iy");
    QTest::addColumn<double>("wy");
    QTest::addColumn<double>("iz");
    QTest::addColumn<QList<double>>("hbst");   // h, b, s, t in mm
    QTest::newRow("IPE 200") << "I10255_10" << "IPE 200" << 28.5 << 1943.0 << 194.0 << 142.0
                             << QList<double>{200, 100, 5.6, 8.5};
    QTest::newRow("IPE 300") << "I10255_10" << "IPE 300" << 53.8 << 8356.0 << 557.0 << 604.0
                             << QList<double>{300, 150, 7.1, 10.7};
    QTest::newRow("IPB 200") << "I10252_10" << "IPB 200" << 78.1 << 5696.0 << 570.0 << 2003.0
                             << QList<double>{200, 200, 9, 15};
    // The number in the name is not the height here: IPBI 200 is 190 high and 200 wide. H must
    // therefore hold the real dimension and cannot be derived from the designation.
    QTest::newRow("IPBI 200") << "I10253_10" << "IPBI 200" << 53.8 << 3692.0 << 389.0 << 1336.0
                              << QList<double>{190, 200, 6.5, 10};
    QTest::newRow("IPB 300") << "I10252_10" << "IPB 300" << 149.1 << 25170.0 << 1680.0 << 8563.0
                             << QList<double>{300, 300, 11, 19};
    // Sloped flanges: narrow I beams and U channels.
    QTest::newRow("I 100") << "I10251_10" << "I 100" << 10.6 << 171.0 << 34.2 << 12.2
                           << QList<double>{100, 50, 4.5, 6.8};
    QTest::newRow("I 200") << "I10251_10" << "I 200" << 33.4 << 2140.0 << 214.0 << 117.0
                           << QList<double>{200, 90, 7.5, 11.3};
    QTest::newRow("I 400") << "I10251_10" << "I 400" << 118.0 << 29210.0 << 1460.0 << 1160.0
                           << QList<double>{400, 155, 14.4, 21.6};
    QTest::newRow("U 65") << "u1026_10" << "U 65" << 9.03 << 57.5 << 17.7 << 14.1
                          << QList<double>{65, 42, 5.5, 7.5};
    QTest::newRow("U 100") << "u1026_10" << "U 100" << 13.5 << 206.0 << 41.2 << 29.3
                           << QList<double>{100, 50, 6, 8.5};
    QTest::newRow("U 200") << "u1026_10" << "U 200" << 32.2 << 1910.0 << 191.0 << 148.0
                           << QList<double>{200, 75, 8.5, 11.5};
    QTest::newRow("U 300") << "u1026_10" << "U 300" << 58.8 << 8030.0 << 535.0 << 495.0
                           << QList<double>{300, 100, 10, 16};
}

void TestCatalogueSelections::standard_profiles_match_published_values()
{
    QFETCH(QString, table);
    QFETCH(QString, profile);
    QFETCH(double, a);
    QFETCH(double, iy);
    QFETCH(double, wy);
    QFETCH(double, iz);
    QFETCH(QList<double>, hbst);
    const QList<Row> rows = query(sk1_.get(), "select * from " + table + " where Profil = ?", {profile});
    QCOMPARE(rows.size(), 1);
    const Row& r = rows.first();
    // Allows 1 % either way, since tabulated values are rounded: for an area of 28.5 anything from
    // 28.215 to 28.785 passes. The margin scales with want, which must be positive.
    auto near = [](double got, double want) { return std::abs(got - want) <= 0.01 * want; };
    QVERIFY2(near(num(r, "A"), a), qPrintable(QString::number(num(r, "A"))));
    QVERIFY2(near(num(r, "Iy"), iy), qPrintable(QString::number(num(r, "Iy"))));
    QVERIFY2(near(num(r, "Wy"), wy), qPrintable(QString::number(num(r, "Wy"))));
    QVERIFY2(near(num(r, "Iz"), iz), qPrintable(QString::number(num(r, "Iz"))));
    // One cm^2 of steel weighs 0.785 kg per metre, so an area of 28.5 cm^2 gives 22.37 kg/m. The
    // check uses the stored area, not the published one, so the row must agree with itself.
    QVERIFY(std::abs(num(r, "G") - num(r, "A") * 0.785) < 0.01);
    // Dimensions are nominal and get no 1 % margin. The order here must be that of the hbst lists:
    // height, width, s, t.
    const QList<double> stored = {num(r, "H"), num(r, "B"), num(r, "s"), num(r, "t")};
    QCOMPARE(stored, hbst);
}

// Weight, radius of gyration and moduli follow from the stored area and
// second moments in every section table.
void TestCatalogueSelections::section_values_are_consistent_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("yi");
    QTest::addColumn<double>("density");
    // The table text is appended to "select * from ", so it may bring its own WHERE clause.
    // Aluminium rails are left out because the factor 0.785 is the weight of steel.
    QTest::newRow("NC_21 steel") << "NC_21 where Material not in ('Aluminium')" << "Yi" << 0.785;
    QTest::newRow("IPE") << "I10255_10" << "Yi" << 0.785;
    QTest::newRow("I") << "I10251_10" << "Yi" << 0.785;
    QTest::newRow("U") << "u1026_10" << "Yi" << 0.785;
    QTest::newRow("firm's beams") << "NOLV_10" << "Yi" << 0.785;
    // The frame profiles hold their perforated section beside the whole
    // tube's weight: the frame catalogue test checks them.
}

void TestCatalogueSelections::section_values_are_consistent()
{
    QFETCH(QString, table);
    QFETCH(QString, yi);
    QFETCH(double, density);
    const QList<Row> rows = query(sk1_.get(), "select * from " + table);
    QVERIFY(!rows.isEmpty());
    for (const Row& r : rows) {
        const QString name = r.value(r.contains("Profil") ? "Profil" : "Montageschiene").toString();
        const double a = num(r, "A");
        // Has to come before the radius check, which divides by the area.
        QVERIFY2(a > 0, qPrintable(name));
        QVERIFY2(std::abs(num(r, "G") - a * density) < 0.01, qPrintable(name + " weight"));
        // Radius of gyration i = sqrt(I / A). With the published IPE 200 values that is sqrt(1943
        // / 28.5) = 8.26 cm.
        QVERIFY2(std::abs(num(r, yi.toUtf8().constData()) - std::sqrt(num(r, "Iy") / a)) < 0.01,
                 qPrintable(name + " radius"));
        // A plastic modulus cannot be smaller than the elastic one of the same section. The factor
        // 0.999 leaves room for rounding where the two are nearly equal.
        QVERIFY2(num(r, "Wply") >= num(r, "Wy") * 0.999, qPrintable(name + " plastic y"));
        QVERIFY2(num(r, "Wplz") >= num(r, "Wz") * 0.999, qPrintable(name + " plastic z"));
        QVERIFY2(num(r, "It") > 0, qPrintable(name + " torsion"));
    }
}

// The rails of the earlier programme carry, beside the values the load model
// reads, the area and radii of gyration the buckling check of a vertical
// rail reads. They come from one cross-section: the same rail in the
// special-beam table has the same area and second moments.
void TestCatalogueSelections::earlier_programme_rails_have_buckling_values_data()
{
    QTest::addColumn<QString>("rail");
    // The test rows come from the table itself, so a rail added to it is checked without a change
    // here.
    const QList<Row> rows = query(sk1_.get(), "select Montageschiene from NC03_10 order by ID");
    for (const Row& r : rows) {
        const QString d = r.value("Montageschiene").toString();
        QTest::newRow(qPrintable(d)) << d;
    }
}

void TestCatalogueSelections::earlier_programme_rails_have_buckling_values()
{
    QFETCH(QString, rail);
    const QList<Row> rows = query(sk1_.get(), "select * from NC03_10 where Montageschiene = ?", {rail});
    QCOMPARE(rows.size(), 1);
    const Row& r = rows[0];
    const double a = num(r, "A");
    QVERIFY(a > 0);
    QVERIFY(num(r, "Yi") > 0 && num(r, "Zi") > 0);
    QVERIFY(std::abs(num(r, "Gewicht") - a * 0.785) < 0.0005);
    QVERIFY(std::abs(num(r, "Yi") - std::sqrt(num(r, "Iy") / a)) < 0.0005);
    QVERIFY(std::abs(num(r, "Zi") - std::sqrt(num(r, "Iz") / a)) < 0.0005);
    // A double rail is two channels back to back: about the axis across
    // the backs it keeps the single channel's radius, about the other it grows.
    if (rail.endsWith(" D")) {
        // chopped(2) removes the blank and the D, so "75/75/3,00 D" looks up "75/75/3,00". The
        // single rail must therefore exist in the table for each double one.
        const QList<Row> single =
            query(sk1_.get(), "select * from NC03_10 where Montageschiene = ?", {rail.chopped(2)});
        QCOMPARE(single.size(), 1);
        // Two equal channels double both Iz and A, so sqrt(Iz / A) stays the same. About the other
        // axis each channel's centroid lies off the common axis, which adds to Iy and makes Yi
        // larger.
        QVERIFY(std::abs(num(r, "Zi") - num(single[0], "Zi")) < 1e-4);
        QVERIFY(num(r, "Yi") > num(single[0], "Yi"));
    }

    const QList<Row> same = query(sk1_.get(), "select * from AK03_10 where Montageschiene = ?", {rail});
    QCOMPARE(same.size(), 1);
    for (const char* c : {"Iy", "Wy", "A"})
        QVERIFY2(std::abs(num(r, c) - num(same[0], c)) < 1e-4, c);
    QVERIFY(std::abs(num(r, "Iz") - num(same[0], "Iz")) < 1e-4);
    QVERIFY(std::abs(num(r, "Wz") - num(same[0], "Wz")) < 1e-4);
    // The same weight is stored under different names: Gewicht in NC03_10 and G in AK03_10.
    QVERIFY(std::abs(num(r, "Gewicht") - num(same[0], "G")) < 1e-4);
}

void TestCatalogueSelections::pipe_weights_and_moduli()
{
    // DN 15 threaded pipe 21.3 x 2.65: 1.22 kg/m empty, 0.20 l/m of water.
    const QList<Row> dn15 = query(sk1_.get(), "select * from R031_10 where Rohrbezeichnung = 'DN 15'");
    QCOMPARE(dn15.size(), 1);
    QVERIFY(std::abs(num(dn15.first(), "Gewicht_ow") - 1.22) < 0.01);
    // 1.42 is the empty weight plus the water: the bore is 21.3 - 2 * 2.65 = 16 mm, and pi / 4 *
    // 16^2 / 1000 gives 0.20 kg per metre.
    QVERIFY(std::abs(num(dn15.first(), "Gewicht_mw") - 1.42) < 0.01);
    const char* tables[] = {"R031_10", "R032_10", "R033_10", "R035_10", "R036_10", "R037_10", "R038_10",
                            "R039_10", "R040_10", "R041_10", "R042_10", "R043_10", "R044_10", "R045_10",
                            "R046_10", "R047_10"};
    for (const char* t : tables) {
        for (const Row& r : query(sk1_.get(), QString("select * from %1").arg(t))) {
            const double d = num(r, "Durchmesser");
            const double s = num(r, "WS");
            const double di = d - 2 * s;
            // Diameters are in mm, and dividing by 1e4 turns mm^4 into cm^4. For the 21.3 x 2.65
            // pipe this gives 0.689 cm^4.
            const double ix = M_PI / 64 * (std::pow(d, 4) - std::pow(di, 4)) / 1e4;
            // The bore area in mm^2 divided by 1000 is the content in litres per metre, and a
            // litre of water counts as 1 kg.
            const double water = M_PI / 4 * di * di / 1000;
            QVERIFY2(std::abs(num(r, "Ix") - ix) < 1e-3 * ix, t);
            QVERIFY2(std::abs(num(r, "Wx") - 20 * ix / d) < 1e-3 * num(r, "Wx"), t);
            QVERIFY2(std::abs(num(r, "Gewicht_mw") - num(r, "Gewicht_ow") - water) < 0.002, t);
            QVERIFY2(!r.value("DIN").toString().isEmpty(), t);
        }
    }
}

void TestCatalogueSelections::fire_reduction_factors()
{
    // No ORDER BY here, unlike the statement in selections_data(). The loop thus also requires the
    // table to deliver its rows by rising temperature.
    const QList<Row> rows = query(sk1_.get(), "SELECT * from abmindfaktor");
    QVERIFY(rows.size() >= 10);
    for (int i = 1; i < rows.size(); ++i) {
        // Steps of exactly 100 rule out a missing, repeated or misplaced temperature. Equal
        // neighbouring factors are allowed, but a factor may never rise with the temperature.
        QCOMPARE(num(rows[i], "Temperatur") - num(rows[i - 1], "Temperatur"), 100.0);
        QVERIFY(num(rows[i], "Ky") <= num(rows[i - 1], "Ky"));
        QVERIFY(num(rows[i], "Ke") <= num(rows[i - 1], "Ke"));
    }
    // 235 N/mm^2 at 800 degC: 235 * 0.11.
    const QList<Row> r800 = query(sk1_.get(), "select * from abmindfaktor where Temperatur = 800");
    // With this factor the yield strength left at 800 degC is 25.85 N/mm^2.
    QCOMPARE(num(r800.first(), "Ky"), 0.11);
}

// Values that the calculations also hold as constants.
void TestCatalogueSelections::fixed_component_values()
{
    // The order by Grafik ties each row to its place in masses. The size check comes before the
    // loop because the loop reads eight rows by index.
    const QList<Row> wk = query(sk1_.get(), "select * from WK03_10 order by Grafik");
    const double masses[] = {0.16, 0.58, 1.22, 2.32, 2.32, 4.45, 12.72, 18.43};
    QCOMPARE(wk.size(), 8);
    for (int i = 0; i < 8; ++i)
        QCOMPARE(num(wk[i], "G"), masses[i]);

    // The three arrays run in parallel with the rows by ID, so a support inserted in the table
    // needs an entry at the same place in each. Cn is one value for all five.
    const QList<Row> smd = query(sk1_.get(), "select * from SMD05_10 order by ID");
    const double fn[] = {2.4, 2.4, 4.3, 4.5, 6.5};
    const double mn[] = {0.11, 0.11, 0.2, 0.21, 0.3};
    const double l1[] = {71, 71, 65, 60, 60};
    QCOMPARE(smd.size(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(num(smd[i], "Fn"), fn[i]);
        QCOMPARE(num(smd[i], "Mn"), mn[i]);
        QCOMPARE(num(smd[i], "L1"), l1[i]);
        QCOMPARE(num(smd[i], "Cn"), 15.0);
    }

    const QList<Row> sk = query(sk1_.get(), "select * from SK03_10 order by ID");
    const double a[] = {1.31, 1.97, 2.89};
    const double ix[] = {0.363, 1.072, 2.684};
    QCOMPARE(sk.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(num(sk[i], "A"), a[i]);
        QCOMPARE(num(sk[i], "Ix"), ix[i]);
    }

    // Binding the designation lets the inch mark in the tube names pass as plain text. Only
    // presence is asked for, as a designation may occur more than once.
    for (const char* rod : {"GW M8", "GW M10", "GW M12", "GW M16", "G 1/2\"", "G 3/4\"", "G 1\""})
        QVERIFY2(!query(sk1_.get(), "select * from GW05_10 where Gewindestab = ?", {rod}).isEmpty(), rod);
    // The second rod of the plain list is the preselected default.
    QCOMPARE(query(sk1_.get(), "select * from GW05_10 where Auswahl='GWS'")[1].value("Gewindestab").toString(),
             QString("GW M10"));
}

// The rail change finds a rail's wall holder by comparing designations
// exactly: every rail a holder lists must be written as the rail table
// writes it, or that holder is never found.
void TestCatalogueSelections::holder_rails_are_catalogue_rails()
{
    const QList<Row> holders = query(sk1_.get(), "select * from WBD05_20 order by ID");
    QVERIFY(!holders.isEmpty());
    QStringList families;
    QStringList wrong;
    for (const Row& h : holders) {
        // Collects each family the first time it appears. Since the holders come by ID, the
        // comparison below fixes the order of the families as well as their names.
        if (!families.contains(h.value("Auswahl").toString()))
            families << h.value("Auswahl").toString();
        for (const char* column : {"MS1", "MS2", "MS3", "MS4", "MS5"}) {
            const QString rail = h.value(column).toString();
            if (rail.isEmpty())
                continue;
            // The table compares without case; the holder search does not.
            const QList<Row> rails = query(sk1_.get(), "select Montageschiene from NC_21 where Montageschiene = ?", {rail});
            // The query has already matched without case, so has_row_with() makes the exact
            // comparison. The trim check also rejects a name with a stray blank at either end,
            // even if the rail table held the same blank.
            if (rail != rail.trimmed() || !has_row_with(rails, "Montageschiene", rail))
                wrong << QString("%1 %2 %3: '%4'").arg(h.value("Auswahl").toString(), h.value("WBD").toString(),
                                                        column, rail);
        }
    }
    QCOMPARE(families, QStringList({"WBS", "WBT", "WBE", "WBF"}));
    // Mismatches are gathered first and reported together, so one run names every holder entry
    // that has to be corrected.
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // The standard rail 41/41/2,0 finds its holder in the rail-mounted family.
    const QList<Row> found = query(sk1_.get(),
                                   "select WBD from WBD05_20 where Auswahl = 'WBS' and ? in (MS1, MS2, MS3, MS4, MS5) "
                                   "order by ID",
                                   {"41/41/2,0"});
    QVERIFY(!found.isEmpty());
    // The first holder by ID counts. The query looks in all five rail columns, while the
    // wall-holder search among the bound statements reads only MS1 to MS3.
    QCOMPARE(found.first().value("WBD").toString(), QString("WBD 41/41"));
}

// Every cantilever bracket, current, withdrawn or of the previous catalogue,
// carries the values of its own arm: the arm is its rail (the rail table's
// section of that height), clamped at the back plate and loaded at its end.
void TestCatalogueSelections::cantilever_brackets_follow_their_geometry_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<qlonglong>("id");
    // One test row per bracket in both tables. The name only labels the row; the ID is what the
    // test looks up.
    for (const char* table : {"AK08_10", "AK07_10"})
        for (const Row& r : query(sk1_.get(), QString("select ID, Akonsole from %1 order by ID").arg(table)))
            QTest::newRow(qPrintable(QString("%1 %2").arg(table, r.value("Akonsole").toString())))
                << QString(table) << r.value("ID").toLongLong();
}

void TestCatalogueSelections::cantilever_brackets_follow_their_geometry()
{
    QFETCH(QString, table);
    QFETCH(qlonglong, id);
    const QList<Row> rows = query(sk1_.get(), "select * from " + table + " where ID = ?", {QString::number(id)});
    QCOMPARE(rows.size(), 1);
    const Row& b = rows[0];
    const double L = num(b, "Lang");  // arm length, mm
    // Builds the designation as the rail table writes it, with a decimal comma: Hoch 41 gives
    // "41/41/2,5". The cast drops decimals so that the height prints as a whole number.
    const QString rail = QString("41/%1/2,5").arg(qlonglong(num(b, "Hoch")));
    const QList<Row> rails =
        query(sk1_.get(), "select * from NC_21 where Montageschiene = ? and Auswahl = 'NCS' and Archiv = '0'", {rail});
    QCOMPARE(rails.size(), 1);
    const Row& s = rails[0];
    // Yield strength in N/mm^2, 240 for the AKE group and 235 for the others. It enters only the
    // base moment further down.
    const double fy = b.value("Auswahl").toString() == "AKE" ? 240 : 235;

    // The arm's section is the rail's.
    QVERIFY(std::abs(num(b, "Iy") - num(s, "Iy")) < 1e-4);
    QVERIFY(std::abs(num(b, "Wy") - num(s, "Wy")) < 1e-4);
    // Tip stiffness of a cantilever, 3 E I / L^3: I cm^4 -> mm^4, N/mm -> kN/mm.
    const double cn = 3 * 210000.0 * num(s, "Iy") * 1e4 / (L * L * L) / 1000;
    // As an example, Iy = 5 cm^4 and L = 600 mm give 3 * 210000 * 50000 / 2.16e8 = 145.8 N/mm,
    // which is 0.1458 kN/mm.
    QVERIFY2(std::abs(num(b, "Cn") - cn) < 0.0005, qPrintable(QString("Cn %1, 3EI/L^3 %2").arg(num(b, "Cn")).arg(cn)));
    // The sideways and rotational stiffness grow with the arm: 0.0025 L and
    // 60 + L / 10.
    QVERIFY2(std::abs(num(b, "Cx") - 0.0025 * L) <= 0.0051, qPrintable(QString("Cx %1").arg(num(b, "Cx"))));
    // An arm of 600 mm needs Cwn 120, and Cx 1.5 in the check above. The margin of 0.0051 there
    // accepts values rounded to two decimals.
    QVERIFY2(std::abs(num(b, "Cwn") - (60 + L / 10)) < 0.05, qPrintable(QString("Cwn %1").arg(num(b, "Cwn"))));
    // Weight: the rail's metre weight over the arm, and the back plate with
    // its fittings, 0.55 kg up to 600 mm and 0.8 kg beyond.
    const double g = num(s, "G") * L / 1000 + (L > 600 ? 0.8 : 0.55);
    // With a rail of 2 kg/m, an arm of 600 mm weighs 1.2 + 0.55 = 1.75 kg and one of 750 mm 1.5 +
    // 0.8 = 2.3 kg.
    QVERIFY2(std::abs(num(b, "G") - g) <= 0.0051, qPrintable(QString("G %1, computed %2").arg(num(b, "G")).arg(g)));
    // Back plate 50 mm above and below the arm, anchor rows 30 mm in.
    QCOMPARE(num(b, "A"), num(s, "H") + 100);
    // The anchor distance is the plate height less 30 mm at each end: H + 100 - 60. A rail 41 high
    // gives 141 for A and 81 for B.
    QCOMPARE(num(b, "B"), num(s, "H") + 40);
    // S and Fx change at the same bound as the weight above. An arm of exactly 600 mm still takes
    // the lower values.
    QCOMPARE(num(b, "S"), L > 600 ? 5.0 : 4.0);
    QCOMPARE(num(b, "Fx"), L > 600 ? 3.0 : 2.0);
    // Capacities: the component check's limits by arm length (moment kNm,
    // force kN); where that check has no force limit, the load at the arm's
    // end that the rail takes at the base, its moment fy / 1.5 times Wy
    // (limited to 1.2 kNm by the plate screws of the 41 high rail).
    struct Limit { double length, mn, fn; };
    // A force of 0 marks a length without a force limit, here 450 and 600 mm, and must not be read
    // as a capacity of zero.
    const Limit limits[] = {{250, 0.126, 6}, {300, 0.126, 6}, {450, 0.09, 0}, {600, 0.09, 0},
                            {750, 0.3, 10},  {900, 0.5, 12},  {1000, 0.592, 12}};
    const Limit* limit = nullptr;
    // Lengths are matched exactly, which holds for whole millimetres stored as doubles. A length
    // not in the list leaves the pointer null, and the check below ends the test before it is
    // used.
    for (const Limit& l : limits)
        if (l.length == L)
            limit = &l;
    QVERIFY2(limit, qPrintable(QString("no limit for %1 mm").arg(L)));
    QCOMPARE(num(b, "Mn"), limit->mn);
    // Wy in cm^3 times 1000 is mm^3; times N/mm^2 gives Nmm, and 1e6 of those make 1 kNm. With Wy
    // = 5 and fy = 235 the moment is 0.783 kNm. The cap of 1.2 takes over from about Wy = 7.66.
    const double base = std::min(num(s, "Wy") * 1000 * fy / 1.5 / 1e6, 1.2);
    // Force is moment over arm length in metres: 0.783 kNm on a 600 mm arm allows 1.31 kN. The
    // arm's own weight is not deducted.
    const double fn = limit->fn > 0 ? limit->fn : base / (L / 1000);
    QVERIFY2(std::abs(num(b, "Fn") - fn) <= 0.0051, qPrintable(QString("Fn %1, computed %2").arg(num(b, "Fn")).arg(fn)));
}

// The Q_OBJECT class is defined in this source file, so the code moc generates for it is included
// at the end, where the class is already complete.
PONTIX_TEST_MAIN(TestCatalogueSelections)
#include "tst_selections.moc"
