// Every category listed from the shipped catalogue, and the rules that rest
// on its rows (cold-worked rails, special rails, the angle-bracket groups,
// the frame system's fixed values), plus a small fixture for null values.
#include "ADODB.h"
#include "CatalogueCategories.h"
#include "SysUtils.h"
#include "screenshot.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Takes the place of the translated texts in list_category: text n comes back as "#n", so an
// expected value such as "#19 - L" proves which text number was used, in no particular language.
QString text_number(int n)
{
    return QStringLiteral("#%1").arg(n);
}

// Rows count from 1, as in the window's grid where row 0 is the heading, while columns are taken
// as stored. The reference points into the listing, which must outlive it. The -1 of row_of would
// turn into index -2, so check the row first where it may be absent.
const Cell& cell_of(const Listing& l, int row, int col)
{
    return l.rows.at(row - 1).at(col);
}

// Compares column 1 exactly and returns the first match as a row number fit for cell_of, or -1,
// which is why callers test for > 0 or < 0.
int row_of(const Listing& l, const QString& designation)
{
    for (int r = 0; r < int(l.rows.size()); ++r)
        if (l.rows[r][1].text == designation)
            return r + 1;
    return -1;
}

}  // namespace

class TestListings : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Members are destroyed in reverse order: the query, then the connection, then the folder that
    // holds the database copy.
    TADOConnection connection;
    // Takes the address of the connection, which therefore has to be declared above it.
    TADOQuery query{&connection};

    Listing list(Category c, int item, View v = View::Dimension, int grid = 1200)
    {
        return list_category(query, c, item, v, grid, text_number);
    }

private slots:
    void initTestCase()
    {
        const QString shipped = QDir(pontix_test::install_dir()).filePath("DBLumdo_3/pontix_SK1.db");
        const QString copy = dir.filePath("pontix_SK1.db");
        // QFile::copy refuses to overwrite, which the fresh temporary folder rules out. If the
        // copy fails here, Qt Test skips the test functions.
        QVERIFY2(QFile::copy(shipped, copy), qPrintable(shipped));
        connection.setConnectionString("Data Source=" + copy + ";");
    }
    // Runs before each test function, so the decimal point set in frame_system_fixed_values does
    // not reach the tests that expect "6,00".
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void every_item_lists_rows_in_both_views()
    {
        // Number of choices per category, in the order of the Category enum; MS, the fourth, has
        // 6. The loop indexes this array up to category_count, so a new category needs its count
        // here.
        const int items[] = {4, 1, 3, 6, 1, 1, 1, 1, 3, 4, 1, 1, 1, 1, 1};
        for (int c = 0; c < category_count; ++c) {
            for (int i = 0; i < items[c]; ++i) {
                for (View v : {View::Dimension, View::Statics}) {
                    const Listing l = list(Category(c), i, v);
                    QVERIFY2(!l.rows.empty(), qPrintable(category_code(Category(c)) + QString::number(i)));
                    QCOMPARE(l.colCount, column_count(Category(c), v));
                    for (const auto& row : l.rows)
                        QVERIFY(!row[1].text.isEmpty());
                }
            }
        }
    }

    void cantilever_brackets_sorted_by_index()
    {
        // Item 1 is one material and item 3 is the choice of all materials, hence the longer list.
        const Listing galv = list(Category::AK, 1);
        const Listing all = list(Category::AK, 3);
        QVERIFY(all.rows.size() > galv.rows.size());
        QCOMPARE(galv.heading, QStringLiteral("#19 - L"));
        QVERIFY(cell_of(galv, 1, 9).text.size() > 0);
        QVERIFY(!cell_of(galv, 1, 9).right);
        QVERIFY(cell_of(galv, 1, 3).right);
        QVERIFY(!cell_of(galv, 1, 2).right);   // article number as text
    }

    void cold_worked_rail_keeps_its_mark_and_length()
    {
        const Listing l = list(Category::MS, 2);   // strip-galvanised
        const int r = row_of(l, "41/41/2,5");
        QVERIFY(r > 0);
        // The star marks the cold-worked rail. It makes the value a text, yet the cell must keep
        // the right flag of a number. The 41/41/2,0 rail further down has a plain 235, so the mark
        // belongs to the row and not to the column.
        QCOMPARE(cell_of(l, r, 8).text, QStringLiteral("275*"));
        QVERIFY(cell_of(l, r, 8).right);
        QCOMPARE(cell_of(l, r, 5).text, QStringLiteral("6,00"));
        QCOMPARE(cell_of(l, row_of(l, "41/41/2,0"), 8).text, QStringLiteral("235"));
        // The last block, "*)", is the footnote to the star in column 8. Blanks and line breaks
        // are part of the expected value.
        QCOMPARE(category_remark(Category::MS, text_number),
                 QStringLiteral(">> Fmax \n - #721 \n\n>> Mq \n- #722 \n\n>> *) \n- #730 \n"));
    }

    void rail_choice_all_and_special_rows()
    {
        const Listing all = list(Category::MS, 4, View::Statics);
        QVERIFY(row_of(all, "41/41/2,0 ungelocht") < 0);   // the excluded article
        QVERIFY(row_of(all, "27/42 ALU") > 0);
        QVERIFY(row_of(all, "41/52/3,0") > 0);             // group NCP begins with NC too
        int specials = 0;
        // In the statics view a special rail is recognised by " - " in column 4. Columns 7 and 13
        // must then show the dash too, while column 3 keeps a value.
        for (int r = 1; r <= int(all.rows.size()); ++r) {
            if (cell_of(all, r, 4).text != " - ")
                continue;
            ++specials;
            QCOMPARE(cell_of(all, r, 7).text, QStringLiteral(" - "));
            QCOMPARE(cell_of(all, r, 13).text, QStringLiteral(" - "));
            QVERIFY(cell_of(all, r, 3).text != " - ");
        }
        // Without this count the loop would also pass if it met no special rail.
        QCOMPARE(specials, 2);
        // The dimension view shows a special rail like any other.
        const Listing extra = list(Category::MS, 5, View::Dimension);
        QCOMPARE(int(extra.rows.size()), 2);
        // toInt gives 0 for a dash, so > 0 proves that a number stands here.
        QVERIFY(cell_of(extra, 1, 4).text.trimmed().toInt() > 0);
        // No archived rail anywhere.
        const Listing strip = list(Category::MS, 2);
        for (const auto& row : strip.rows)
            QVERIFY(row[2].text.startsWith("21"));
    }

    void angle_bracket_groups_by_index()
    {
        // Runs a fresh listing per call and returns copies of the article numbers in column 2, in
        // row order.
        auto ids = [this](int item) {
            QStringList out;
            const Listing l = list(Category::WK, item);
            for (const auto& row : l.rows)
                out << row[2].text;
            return out;
        };
        // Index 8 (article 330009) is listed only under "Alle"; 12 (330014) never.
        QVERIFY(!ids(0).contains("330009"));
        QVERIFY(ids(3).contains("330009"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!ids(i).contains("330014"));
        // The comparison includes the order. The outer parentheses keep the comma in the braces
        // from splitting the macro's arguments.
        QCOMPARE(ids(2), (QStringList{"330012", "330013"}));
        // Optional values: "---" where a bracket has two load positions.
        const Listing dim = list(Category::WK, 0);
        // A missing value here keeps the right flag of its column, unlike the "---" of the holders
        // in holders_by_variant_key.
        QCOMPARE(cell_of(dim, 1, 8).text, QStringLiteral("---"));
        QVERIFY(cell_of(dim, 1, 8).right);
        QCOMPARE(cell_of(dim, row_of(dim, "WK 880/450"), 8).text, QStringLiteral("8"));
        const Listing stat = list(Category::WK, 0, View::Statics);
        QCOMPARE(cell_of(stat, 1, 5).text, QStringLiteral("---"));
        QCOMPARE(cell_of(stat, row_of(stat, "WK 880/450"), 5).text, QStringLiteral("7,5"));
    }

    void holders_by_variant_key()
    {
        const Listing galv = list(Category::WBD, 0, View::Statics);
        const Listing tzn = list(Category::WBD, 1, View::Statics);
        const Listing all = list(Category::WBD, 2, View::Statics);
        QVERIFY(!galv.rows.empty() && !tzn.rows.empty());
        // Means at least the sum of both: with 3 and 4 rows, 7 passes because 7 > 6, and 6 fails.
        QVERIFY(all.rows.size() > galv.rows.size() + tzn.rows.size() - 1);
        bool dashSeen = false;
        for (const auto& row : all.rows) {
            if (row[5].text == "---") {
                dashSeen = true;
                QVERIFY(!row[5].right);
            }
        }
        QVERIFY2(dashSeen, "a holder without hole pattern shows ---");
    }

    void supports_threaded_rods_and_joints()
    {
        const Listing fds = list(Category::FDS, 0);
        // With no rows this loop would check nothing; every_item_lists_rows_in_both_views covers
        // that case.
        for (int r = 1; r <= int(fds.rows.size()); ++r) {
            QCOMPARE(cell_of(fds, r, 3).text, QStringLiteral("48"));
            QCOMPARE(cell_of(fds, r, 5).text, QStringLiteral("-"));
            QVERIFY(cell_of(fds, r, 5).right);
        }
        QCOMPARE(fds.heading, QStringLiteral("FDS #367"));
        const Listing mw = list(Category::MW, 0);
        QCOMPARE(int(mw.rows.size()), 3);
        const Listing sk = list(Category::SK, 0, View::Statics);
        QCOMPARE(int(sk.rows.size()), 4);   // only D = 13
        QCOMPARE(cell_of(sk, 1, 3).text, QStringLiteral("0,363"));
        const Listing ug = list(Category::UG, 0, View::Statics);
        QCOMPARE(cell_of(ug, 1, 4).text, QStringLiteral("2,50"));
        QCOMPARE(cell_of(ug, int(ug.rows.size()), 4).text, QStringLiteral("---"));
    }

    void frame_system_fixed_values()
    {
        // With a point set here, "0.80" shows that the fixed values are formatted with the current
        // separator and are not stored as finished text.
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        const Listing akt = list(Category::AKT, 0, View::Statics);
        QCOMPARE(int(akt.rows.size()), 2);   // ID 1 is never shown
        // Columns 3 to 9 of one row, so column c is compared with entry c - 3. In "#80 M10" the 80
        // is a text number, not a size.
        const QStringList aktRow{"30", "10", "0.80", "70.00", "70.00", "125.00", "#80 M10"};
        const QStringList tkotRow{"30", "10", "2.00", "70.00", "70.00", "225.00", "#80 M12"};
        const Listing tkot = list(Category::TKOT, 0, View::Statics);
        QCOMPARE(int(tkot.rows.size()), 2);
        for (int c = 3; c <= 9; ++c) {
            QCOMPARE(cell_of(akt, 1, c).text, aktRow[c - 3]);
            QCOMPARE(cell_of(tkot, 2, c).text, tkotRow[c - 3]);
        }
        QVERIFY(!cell_of(akt, 1, 9).right);
        QCOMPARE(akt.heading, QStringLiteral("#19 AK T"));
        QCOMPARE(tkot.heading, QStringLiteral("#19 TKO T"));
        const Listing aktDim = list(Category::AKT, 0, View::Dimension);
        QCOMPARE(cell_of(aktDim, 1, 6).text, QStringLiteral("11.0"));
        QCOMPARE(cell_of(aktDim, 1, 8).text, QStringLiteral("TP T 80"));
        // The temporary listing lives until the comparison is done, so the reference from cell_of
        // stays valid.
        QCOMPARE(cell_of(list(Category::TKOT, 0), 1, 6).text, QStringLiteral("14.0"));

        const Listing stat = list(Category::STAT, 0, View::Dimension);
        QCOMPARE(int(stat.rows.size()), 5);
        QCOMPARE(cell_of(stat, 1, 3).text, QStringLiteral("160"));
        QCOMPARE(cell_of(stat, 3, 4).text, QStringLiteral("62"));
        // An unwritten cell differs from one written with empty text: the fifth end adapter has no
        // value for column 3, but column 6 is still written.
        QVERIFY(!cell_of(stat, 5, 3).written);
        QVERIFY(cell_of(stat, 5, 6).written);
        const Listing statS = list(Category::STAT, 0, View::Statics);
        QCOMPARE(cell_of(statS, 1, 3).text, QStringLiteral("#80 M10"));
        QCOMPARE(cell_of(statS, 3, 3).text, QStringLiteral("#80 M12"));
        QVERIFY(!cell_of(statS, 5, 3).written);

        const Listing tpt = list(Category::TPT, 0, View::Statics);
        QCOMPARE(int(tpt.rows.size()), 4);
        QCOMPARE(cell_of(tpt, 1, 12).text, QStringLiteral("210000"));
    }

    void profile_plastic_moduli_may_be_empty()
    {
        // A small catalogue of two profiles: one with Wply 12.5, one without.
        const QString file = dir.filePath("profiles.db");
        { QFile f(file); QVERIFY(f.open(QIODevice::WriteOnly)); }
        TADOConnection db;
        // A bare path is accepted as well as the "Data Source=...;" form used in initTestCase.
        db.setConnectionString(file);
        // Wply and Wplz are TEXT so that an empty string can be stored beside a number.
        db.Execute("CREATE TABLE trastel_tpt (ID INTEGER, Profil TEXT, Artikelnr TEXT, Material TEXT, B REAL, "
                   "H REAL, A REAL, e REAL, fy REAL, G REAL, Wy REAL, Wz REAL, Iy REAL, Iz REAL, Wply TEXT, "
                   "Wplz TEXT, iiy REAL, iiz REAL, It REAL, EM REAL)");
        // ID 1 must not be listed: three rows go in and two come out. They are inserted as 1, 3,
        // 2, so insertion order would fail the check for sorting by ID.
        db.Execute("INSERT INTO trastel_tpt (ID, Profil, Wply, Wplz, EM) VALUES (1, '-', '1', '1', 1)");
        db.Execute("INSERT INTO trastel_tpt (ID, Profil, Wply, Wplz, EM) VALUES (3, 'TP T 80', '', NULL, 210000)");
        db.Execute("INSERT INTO trastel_tpt (ID, Profil, Wply, Wplz, EM) VALUES (2, 'TP T 80/30', '12.5', '3', 210000)");
        TADOQuery q(&db);
        const Listing l = list_category(q, Category::TPT, 0, View::Statics, 1200, text_number);
        QCOMPARE(int(l.rows.size()), 2);
        QCOMPARE(cell_of(l, 1, 1).text, QStringLiteral("TP T 80/30"));   // sorted by ID
        // The stored '12.5' has a point whatever the display uses; it is read as a number and
        // written with two decimals and the comma.
        QCOMPARE(cell_of(l, 1, 7).text, QStringLiteral("12,50"));
        // Both the empty string in Wply and the NULL in Wplz must give an empty cell, not "0,00".
        QCOMPARE(cell_of(l, 2, 7).text, QString());
        QCOMPARE(cell_of(l, 2, 8).text, QString());
        QCOMPARE(cell_of(l, 2, 12).text, QStringLiteral("210000"));
        // An empty table leaves only the heading row.
        db.Execute("DELETE FROM trastel_tpt");
        const Listing none = list_category(q, Category::TPT, 0, View::Dimension, 1200, text_number);
        QVERIFY(none.rows.empty());
        QCOMPARE(none.heading, QStringLiteral("#703 TP T"));
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc file is included right after this.
PONTIX_TEST_MAIN(TestListings)
#include "tst_listings.moc"
