// The viewer's rules without windows: widths, headings, cell rules, pictures.
#include "CatalogueCategories.h"
#include "CellRules.h"
#include "HeadingTable.h"
#include "LocaleLanguage.h"
#include "RowPictures.h"
#include "SysUtils.h"
#include "testmain.h"

#include <QSet>
#include <map>

namespace {

// The widths a column ends with when the listing's widths are set in order.
std::map<int, int> final_widths(Category c, View v, int grid)
{
    // A map keyed by column lets a later width for the same column replace an earlier one, as it
    // would when set on a grid. A column that is never set stays out of the map, so the tests can
    // tell "not set" from a width of 0.
    std::map<int, int> w;
    for (auto [col, px] : column_widths(c, v, grid))
        w[col] = px;
    return w;
}

// Takes the place of the text lookup that column_heading calls with a text number. A number
// outside the table comes back as "#n", for example "#12", so an unexpected lookup shows up in the
// failed comparison.
QString german(int n)
{
    static const std::map<int, QString> t{{19, "Auslegerkonsole"}, {369, "Artikelnummer"}, {370, "Material"},
                                          {739, "Querschnitt"}, {743, "Schraube an"}, {736, "Grundplatte"}};
    auto it = t.find(n);
    return it == t.end() ? QStringLiteral("#%1").arg(n) : it->second;
}

}  // namespace

// Qt Test runs the private slots in order of declaration. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row, and init() runs before each of
// these runs.
class TestCatalogueCore : public QObject {
    Q_OBJECT
private slots:
    // The start takes the language of the locale: any region of a language
    // the viewer offers gives that language, any other language English.
    void language_of_the_locale_data()
    {
        // The template types must match those in the QFETCH lines, and the values must be streamed
        // in the order in which the columns are added.
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("language");
        // Each id is a Windows locale id, whose low ten bits hold the language and whose higher
        // bits hold the region. 0x0407 and 0x0C07 both give 0x007 under the mask 0x3FF, so both
        // expect language 0. Dutch and the id 0 expect 1, the same as English.
        const std::pair<const char*, std::pair<int, int>> cases[] = {
            {"de-DE", {0x0407, 0}}, {"de-AT", {0x0C07, 0}}, {"en-GB", {0x0809, 1}}, {"en-US", {0x0409, 1}},
            {"pl-PL", {0x0415, 2}}, {"it-IT", {0x0410, 3}}, {"ru-RU", {0x0419, 4}}, {"cs-CZ", {0x0405, 5}},
            {"fr-CA", {0x0C0C, 6}}, {"lv-LV", {0x0426, 7}}, {"hu-HU", {0x040E, 8}}, {"es-MX", {0x080A, 9}},
            {"sk-SK", {0x041B, 10}}, {"sl-SI", {0x0424, 11}}, {"nl-NL", {0x0413, 1}}, {"unknown", {0, 1}}};
        for (const auto& [name, c] : cases)
            QTest::newRow(name) << c.first << c.second;
    }
    void language_of_the_locale()
    {
        QFETCH(int, id);
        QFETCH(int, language);
        QCOMPARE(catalogue_language_of_locale(id), language);
    }

    // Runs before every test and every data row. torsion_constant_never_shows_zero switches the
    // global separator to a point, and without this reset optional_values would no longer get its
    // "2,50".
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }

    void width_unit_of_grid_widths()
    {
        // The expected units fit (grid - 1200) / 11, rounded down and not below 0: 1205 gives 5 /
        // 11 = 0, 1310 gives 110 / 11 = 10 and 1530 gives 330 / 11 = 30.
        QCOMPARE(width_unit(1200), 0);
        QCOMPARE(width_unit(1000), 0);
        QCOMPARE(width_unit(1205), 0);
        QCOMPARE(width_unit(1310), 10);
        QCOMPARE(width_unit(1420), 20);
        QCOMPARE(width_unit(1530), 30);
    }

    void cantilever_bracket_widths()
    {
        // At 1200 the unit is 0, so these are the base widths. Reading with [] adds a 0 entry for
        // a missing column, which fails the comparison; count(10) still works below because column
        // 10 is never read with [].
        auto dim = final_widths(Category::AK, View::Dimension, 1200);
        QCOMPARE(dim[0], 10);
        QCOMPARE(dim[1], 120);
        QCOMPARE(dim[2], 80);
        for (int c = 3; c <= 8; ++c)
            QCOMPARE(dim[c], 60);
        QCOMPARE(dim[9], 130);
        QVERIFY(!dim.count(10));

        // The unit is now 10 and each width checked here grows by it once: 120 becomes 130, 80
        // becomes 90 and 130 becomes 140.
        dim = final_widths(Category::AK, View::Dimension, 1310);
        QCOMPARE(dim[1], 130);
        QCOMPARE(dim[2], 90);
        for (int c = 3; c <= 8; ++c)
            QCOMPARE(dim[c], 70);
        QCOMPARE(dim[9], 140);
        auto stat = final_widths(Category::AK, View::Statics, 1310);
        QCOMPARE(stat[9], 70);
        QVERIFY2(!stat.count(10), "column 10 of the statics view keeps its width");
        // The dimension view ends at column 9, so column 10 does not exist there. The statics view
        // does have a column 10, but the width rules leave it alone.
        QCOMPARE(column_count(Category::AK, View::Dimension), 10);
        QCOMPARE(column_count(Category::AK, View::Statics), 11);
    }

    void category_widths_data()
    {
        // The enums travel through the table as int and are cast back in category_widths, so they
        // need no registration as Qt meta types.
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("grid");
        QTest::addColumn<QList<int>>("widths");   // columns 0, 1, 2 ...; -1 = not set
        // The unit at 1530 is 30, so 150 is 120 + 30 and 90 is 60 + 30, while column 0 stays at 10
        // in every row of this table.
        QTest::newRow("GW statics 1530") << int(Category::GW) << int(View::Statics) << 1530
                                         << QList<int>{10, 150, 90, 90, 90, 90};
        QTest::newRow("SS statics 1530") << int(Category::SS) << int(View::Statics) << 1530
                                         << QList<int>{10, 150, 110, 110, 110, 150};
        QTest::newRow("MS dimension 1000") << int(Category::MS) << int(View::Dimension) << 1000
                                           << QList<int>{10, 120, 80, 60, 60, 60, 60, 60, 60, -1};
        QTest::newRow("SMD dimension 1200") << int(Category::SMD) << int(View::Dimension) << 1200
                                            << QList<int>{10, 120, 80, 60, 60, 60, 60, 90, 90, 130};
        QTest::newRow("WBD dimension 1420") << int(Category::WBD) << int(View::Dimension) << 1420
                                            << QList<int>{10, 140, 100, 80, 80, 80, 80, 80, 80, 170};
        QTest::newRow("WBD statics 1420") << int(Category::WBD) << int(View::Statics) << 1420
                                          << QList<int>{10, 140, 80, 100, 100, 100, 80, 80, 80, 80, 80, 80};
        QTest::newRow("WK dimension 1420") << int(Category::WK) << int(View::Dimension) << 1420
                                           << QList<int>{10, 140, 100, 80, 80, 80, 80, 80, 80, 80, 80, 170};
        QTest::newRow("MW statics 1420") << int(Category::MW) << int(View::Statics) << 1420
                                         << QList<int>{10, 140, 80, 80};
        QTest::newRow("AKT statics 1420") << int(Category::AKT) << int(View::Statics) << 1420
                                          << QList<int>{10, 150, 100, 80, 80, 80, 80, 80, 80, 140};
        QTest::newRow("TPT statics 1420") << int(Category::TPT) << int(View::Statics) << 1420
                                          << QList<int>{10, 150, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
        // 1205 still has unit 0, so column 1 shows its base of 130. The AKT and TPT rows reach 150
        // from the same base with the unit 20 of 1420.
        QTest::newRow("STAT statics 1205") << int(Category::STAT) << int(View::Statics) << 1205
                                           << QList<int>{10, 130, 80, 130};
        // Only columns 0 to 5 get a width here; the entries of -1 require that columns 6 to 13 are
        // absent from the result.
        QTest::newRow("MS statics 1200") << int(Category::MS) << int(View::Statics) << 1200
                                         << QList<int>{10, 120, 60, 60, 60, 60, -1, -1, -1, -1, -1, -1, -1, -1};
    }
    void category_widths()
    {
        QFETCH(int, category);
        QFETCH(int, view);
        QFETCH(int, grid);
        QFETCH(QList<int>, widths);
        const auto w = final_widths(Category(category), View(view), grid);
        // Only the columns listed in the row are compared. The map is const, so at() is used; it
        // throws for a missing column instead of adding one.
        for (int c = 0; c < widths.size(); ++c) {
            if (widths[c] < 0)
                QVERIFY2(!w.count(c), qPrintable(QStringLiteral("column %1 keeps its width").arg(c)));
            else
                QCOMPARE(w.at(c), widths[c]);
        }
    }

    void torsion_constant_never_shows_zero()
    {
        // Values that two decimals would show as 0,00, such as 0.004, are raised to 0,01. From
        // there on normal rounding applies: 0.012 stays 0,01 and 0.016 becomes 0,02.
        const std::pair<double, const char*> cases[] = {
            {0, "0,01"}, {0.004, "0,01"}, {0.0099, "0,01"}, {0.012, "0,01"}, {0.016, "0,02"}, {1.234, "1,23"}};
        for (auto [it, text] : cases)
            QCOMPARE(torsion_text(it), QString::fromLatin1(text));
        // The separator is read when the text is made, so a change takes effect on the next call.
        // init() restores the comma for the next test.
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        QCOMPARE(torsion_text(0.0099), QStringLiteral("0.01"));
    }

    void optional_values()
    {
        // The second argument sets the decimals: "0" turns 12.4 into 12. An invalid variant and a
        // valid one holding an empty string both give the dashes.
        QCOMPARE(optional_value_text(QVariant(12.4), "0"), QStringLiteral("12"));
        QCOMPARE(optional_value_text(QVariant(), "0"), QStringLiteral("---"));
        QCOMPARE(optional_value_text(QVariant(QString()), "0.0"), QStringLiteral("---"));
        // Text is read with either separator, whatever the current setting, and written with the
        // current one: "2.5" under "0.00" becomes 2,50.
        QCOMPARE(optional_value_text(QVariant(QStringLiteral("7,5")), "0.0"), QStringLiteral("7,5"));
        QCOMPARE(optional_value_text(QVariant(QStringLiteral("2.5")), "0.00"), QStringLiteral("2,50"));
        // Not a number: the cell shows "---" and the listing goes on.
        QCOMPARE(optional_value_text(QVariant(QStringLiteral("n. a.")), "0.0"), QStringLiteral("---"));
    }

    void pad_cell_text_right_aligns_by_blanks()
    {
        // A fixed five units per character replaces real font metrics, so the result does not
        // depend on the fonts of the machine. "25" measures 10, and the 35 left over take seven
        // blanks.
        const TextWidth fiveEach = [](const QString& s) { return int(s.size()) * 5; };
        // 60 - 10 - 15 = 35: blanks until they measure 35.
        QCOMPARE(pad_cell_text("25", 60, fiveEach), QStringLiteral("       25"));
        // Nine characters measure 45 and 60 - 45 - 15 = 0, so no blank is added. In the next case
        // the remainder is negative, 10 - 5 - 15 = -10, and the text is returned whole, not cut.
        QCOMPARE(pad_cell_text("123456789", 60, fiveEach), QStringLiteral("123456789"));
        QCOMPARE(pad_cell_text("x", 10, fiveEach), QStringLiteral("x"));
    }

    void picture_designation_from_profile_mark()
    {
        // Anything before the mark "TP T" is dropped. Text without the mark, and empty text, come
        // back unchanged.
        QCOMPARE(picture_designation("xx TP T 80/30"), QStringLiteral("TP T 80/30"));
        QCOMPARE(picture_designation("TP T 80"), QStringLiteral("TP T 80"));
        QCOMPARE(picture_designation("41/41/2,0"), QStringLiteral("41/41/2,0"));
        QCOMPARE(picture_designation(QString()), QString());
    }

    void special_rails_and_codes()
    {
        QVERIFY(is_special_rail("219001"));
        QVERIFY(is_special_rail("219002"));
        // The comparison is exact, so a trailing blank is enough to miss. Category codes are
        // matched just as strictly, including case.
        QVERIFY(!is_special_rail("219001 "));
        QVERIFY(!is_special_rail("210105"));
        QCOMPARE(category_of_code("WK"), std::optional<Category>(Category::WK));
        QVERIFY(!category_of_code("wk"));
        QVERIFY(!category_of_code("Label_BT"));
        // Every category must survive the trip to its code and back, which needs enum values
        // running from 0 without gaps and a different code for each.
        for (int i = 0; i < category_count; ++i)
            QCOMPARE(category_of_code(category_code(Category(i))), std::optional<Category>(Category(i)));
    }

    void statements_bind_catalogue_keys()
    {
        const auto all = category_statement(Category::MS, 4);
        // QVERIFY leaves the test function when it fails, so the optional is not dereferenced
        // below unless it holds a statement.
        QVERIFY(all);
        QVERIFY(all->sql.contains(":excluded"));
        // The excluded key must travel as a bound parameter and not as part of the SQL text.
        QVERIFY(!all->sql.contains("210105"));
        QCOMPARE(all->params.size(), size_t(1));
        QCOMPARE(all->params[0].second, QStringLiteral("210105"));
        const auto galv = category_statement(Category::WBD, 0);
        QVERIFY(galv && galv->params.size() == 1);
        // An item number the category does not offer gives no statement, and the valid items
        // differ by category.
        QVERIFY(!category_statement(Category::MS, 6));
        QVERIFY(!category_statement(Category::SMD, 1));
        QVERIFY(category_statement(Category::TPT, 3));   // the frame ignores the item
    }

    void heading_table()
    {
        // A fixed total catches an entry lost or added by accident; a deliberate change to the
        // table has to change this number too.
        QCOMPARE(int(heading_entries().size()), 191);
        auto h = [](const char* code, View v, int col) {
            return column_heading(QLatin1String(code), v, col, german);
        };
        // Column 10 exists only in the statics view of AK, so the same code and column give a
        // heading in one view and none in the other.
        QVERIFY(!h("AK", View::Dimension, 10));
        QCOMPARE(h("AK", View::Statics, 10)->first, QStringLiteral("Cwn"));
        QCOMPARE(h("AK", View::Statics, 10)->second, QStringLiteral("kNm"));
        QCOMPARE(h("AK", View::Statics, 4)->first, QStringLiteral("I"));
        QCOMPARE(h("AK", View::Dimension, 2)->first, QStringLiteral("Artikelnummer"));
        QVERIFY(h("AK", View::Dimension, 2)->left);
        QVERIFY(h("AK", View::Dimension, 2)->second.isEmpty());
        QCOMPARE(h("MS", View::Dimension, 5)->second, QStringLiteral("m"));
        QCOMPARE(h("MS", View::Dimension, 6)->first, QStringLiteral("Querschnitt"));
        QCOMPARE(h("MS", View::Statics, 2)->second, QStringLiteral("kg/m"));
        QCOMPARE(h("SMD", View::Statics, 4)->second, QStringLiteral("kN/m"));
        // german(743) yields only "Schraube an", so the " WK" has to be added by column_heading.
        QCOMPARE(h("SS", View::Statics, 5)->first, QStringLiteral("Schraube an WK"));
        QVERIFY(h("SS", View::Statics, 5)->left);
        QCOMPARE(h("AKT", View::Dimension, 7)->second, QStringLiteral("mm"));
        QVERIFY(h("AKT", View::Dimension, 7)->left);
        QVERIFY(h("STAT", View::Statics, 2));
        // A column can have a width and still no heading: category_widths expects 130 for this
        // column, and likewise a width for column 9 of AKT below.
        QVERIFY(!h("STAT", View::Statics, 3));
        QVERIFY(!h("AKT", View::Statics, 9));
        QVERIFY(!h("TKOT", View::Statics, 9));
        QVERIFY(!h("Label_BT", View::Dimension, 2));
        QVERIFY(!h("AK", View::Dimension, 1));
        // The profiles' cross-section follows the language as the rails' does.
        QCOMPARE(column_heading("TPT", View::Dimension, 5, [](int) { return QStringLiteral("X"); })->first,
                 QStringLiteral("X"));
        // The lookup answers X to every number, so an X in the heading shows that the text came
        // from the lookup and is not fixed in the table.
        QCOMPARE(column_heading("MS", View::Dimension, 6, [](int) { return QStringLiteral("X"); })->first,
                 QStringLiteral("X"));
    }

    void row_picture_table()
    {
        // The list and the set built from it have the same size, so no designation occurs twice.
        QCOMPARE(row_picture_designations().size(), 47);
        QCOMPARE(QSet<QString>(row_picture_designations().begin(), row_picture_designations().end()).size(), 47);

        // Cross-sections: 24 names for the 26 rails.
        QSet<QString> sections;
        // This relies on the rails being the first 26 entries of the list; a new entry placed
        // among them would shift the range.
        for (const QString& d : row_picture_designations().mid(0, 26))
            sections.insert(row_pictures(d, true)->second);
        // "41/41/2,0" and its "ungelocht" and "ALU" variants share NC_41_4120, so three rails use
        // one name and 26 - 2 = 24 remain.
        QCOMPARE(sections.size(), 24);

        auto p = row_pictures("41/41/2,0 ungelocht", true);
        QVERIFY(p);
        QCOMPARE(p->first, QStringLiteral("NC_Loch_03"));
        // An unperforated rail still gets a first picture name, but the picture is flagged as
        // hidden. Callers must check the flag and not just the name.
        QVERIFY(!p->firstVisible);
        QCOMPARE(p->second, row_pictures("41/41/2,0", true)->second);
        QCOMPARE(p->second, QStringLiteral("NC_41_4120"));

        p = row_pictures("41/41/2,0 ALU", true);
        QCOMPARE(p->first, QStringLiteral("NC_Loch_04"));
        QVERIFY(!p->firstVisible);
        QCOMPARE(p->second, QStringLiteral("NC_41_4120"));
        p = row_pictures("27/42 ALU", true);
        QCOMPARE(p->first, QStringLiteral("NC_Loch_04"));
        QVERIFY(!p->firstVisible);
        // Unlike "41/41/2,0 ALU", this rail has a cross-section of its own, so the suffix alone
        // does not decide which picture is used.
        QCOMPARE(p->second, QStringLiteral("NC_27_42AL"));

        const std::tuple<const char*, const char*, const char*> rails[] = {
            {"27/15", "NC_Loch_05", "NC_27_15"},
            {"41/21/1,5", "NC_Loch_02", "NC_41_2115"},
            {"41/62/2,5", "NC_Loch_03", "NC_41_6225"},
            {"41/62/3,0", "NC_Loch_04", "NC_41_6230"},
            {"41-75/75/3,0", "NC_Loch_04", "NC_41_7575"},
            {"41/41/2,5 D", "NC_Loch_03", "NC_41_4125D"},
            {"41-75/100/2,5 D", "NC_Loch_03", "NC_41_75100D"}};
        for (auto [d, first, second] : rails) {
            p = row_pictures(d, false);
            // The designation is passed as the message because all rails run in one loop and the
            // failing line alone would not tell which one it was.
            QVERIFY2(p, d);
            QCOMPARE(p->first, QString::fromLatin1(first));
            QVERIFY(p->firstVisible);
            QCOMPARE(p->second, QString::fromLatin1(second));
        }

        p = row_pictures("WK 300/200", true);
        QCOMPARE(p->first, QStringLiteral("WK_300_200"));
        QCOMPARE(p->second, QStringLiteral("WK_300_200_bm"));
        p = row_pictures("TP T 80", true);
        QCOMPARE(p->first, QStringLiteral("TPT_80_80"));
        // An empty second name means the row exists but has only one picture. That differs from an
        // empty optional, which means the designation is unknown.
        QVERIFY(p->second.isEmpty());
        QCOMPARE(row_pictures("TP T 100/160", true)->first, QStringLiteral("TPT_100_160"));
        // For the same designation the flag selects the second picture: true gives AKT_02 and
        // false gives AKT_03.
        QCOMPARE(row_pictures("AK T 80-400", true)->second, QStringLiteral("AKT_02"));
        QCOMPARE(row_pictures("AK T 80-400", false)->second, QStringLiteral("AKT_03"));
        QCOMPARE(row_pictures("TKO T 80-500", false)->second, QStringLiteral("TKOT_03"));
        QCOMPARE(row_pictures("STA T 80-E", true)->first, QStringLiteral("STAT_02"));
        QCOMPARE(row_pictures("STA T 80-E", true)->second, QStringLiteral("STAT_05"));
        QCOMPARE(row_pictures("STA T 100-E", true)->second, QStringLiteral("STAT_05"));
        QCOMPARE(row_pictures("STA T 80-A", true)->second, QStringLiteral("STAT_06"));

        // Designations are matched whole and with case: a trailing blank, lower case, an added
        // word or an unlisted bracket each give no pictures.
        QVERIFY(!row_pictures("41/41/2,0 ", true));
        QVERIFY(!row_pictures("wk 300/200", true));
        QVERIFY(!row_pictures("WK 300/200 Sonder", true));
        QVERIFY(!row_pictures("AK 41-300", true));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included in this same
// file, after the class; otherwise its meta-object would be missing at link time.
PONTIX_TEST_MAIN(TestCatalogueCore)
#include "tst_core.moc"
