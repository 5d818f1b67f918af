/*
 * Checks how a bracket picked from a grid row becomes a table row, and which SQL query a size
 * choice selects. The row tests start from one known placement whose cells spell out their own
 * column numbers, change an option or two, pass it to beam_bracket_row and look the resulting
 * fields up by name. An expected "c16" therefore means that the value was read from column 16.
 */
#include "testmain.h"

#include "BeamBracket.h"
#include "SysUtils.h"

namespace {

// Returns the first value stored under the name. An absent field gives an invalid QVariant, which
// the wall test uses to tell that LK was not written.
QVariant bracket_field(const RowFields& row, const char* name)
{
    for (const auto& [f, v] : row)
        if (f == QLatin1String(name))
            return v;
    return {};
}

// A grid row as the dialog lists it: column c holds "c<c>".
BeamBracketPlacement bracket_placement()
{
    BeamBracketPlacement p;
    for (int c = 0; c < 24; ++c)
        p.cells << QStringLiteral("c%1").arg(c);
    // Column 1 is overwritten after the loop, so a Bauteil of "TKO 100-300" shows that the part
    // name came from there.
    p.cells[1] = QStringLiteral("TKO 100-300");
    p.construction = 1;
    p.x = QStringLiteral("1200");
    p.y = QStringLiteral("2400");
    p.level = QStringLiteral("2000");
    p.label = QStringLiteral("K1");
    p.short_name = QStringLiteral("Trägerkonsole");
    return p;
}

}  // namespace

class TestBeamBracket : public QObject {
    Q_OBJECT
private slots:
    void size_filters()
    {
        QCOMPARE(beam_bracket_query(100), QStringLiteral("select * from TRAGER_10 where Auswahl < 50"));
        // Both bounds are strict, so whole numbers from 50 to 99 match: the part of size 13's
        // range that size 100 leaves out.
        QCOMPARE(beam_bracket_query(120), QStringLiteral("select * from TRAGER_10 where Auswahl > 49 and Auswahl <100"));
        QCOMPARE(beam_bracket_query(13), QStringLiteral("select * from TRAGER_10 where Auswahl < 100"));
        QCOMPARE(beam_bracket_query(0), QString());
    }

    // Upright and turned take their values from different columns.
    void orientation_chooses_the_columns_data()
    {
        QTest::addColumn<bool>("turned");
        QTest::addColumn<QStringList>("expected");   // Bauteil, Kraft1, W04, W05, W10, W06, Richtung
        QTest::newRow("upright") << false
                                 << QStringList{"TKO 100-300", "c16", "c4", "c6", "c17", "0", "0"};
        // Besides switching columns, such as Kraft1 from 16 to 22, turning appends " q" to the
        // part name and sets W06 and Richtung to 1.
        QTest::newRow("turned") << true
                                << QStringList{"TKO 100-300 q", "c22", "c5", "c7", "c20", "1", "1"};
    }

    void orientation_chooses_the_columns()
    {
        QFETCH(bool, turned);
        QFETCH(QStringList, expected);
        BeamBracketPlacement p = bracket_placement();
        p.turned = turned;
        const RowFields row = beam_bracket_row(p);
        // The order must match the expected lists, which are compared by position.
        const char* fields[] = {"Bauteil", "Kraft1", "W04", "W05", "W10", "W06", "Richtung"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(bracket_field(row, fields[i]).toString(), expected[i]);
        // From here on the values are the same for both data rows, so these fields must not depend
        // on turned.
        QCOMPARE(bracket_field(row, "Kraft2").toString(), QStringLiteral("c23"));
        QCOMPARE(bracket_field(row, "Kraft3").toString(), QStringLiteral("c18"));
        QCOMPARE(bracket_field(row, "W19").toString(), QStringLiteral("c8"));
        QCOMPARE(bracket_field(row, "XL1").toString(), QStringLiteral("c2"));
        QCOMPARE(bracket_field(row, "LK").toString(), QStringLiteral("AK"));
        QCOMPARE(bracket_field(row, "Text02").toString(), QStringLiteral("TKO10"));
        QCOMPARE(bracket_field(row, "Y").toString(), QStringLiteral("2400"));
    }

    // A wall construction: never turned, on the construction level.
    void wall_construction_lies_on_the_level()
    {
        BeamBracketPlacement p = bracket_placement();
        p.construction = 0;
        p.turned = true;
        const RowFields row = beam_bracket_row(p);
        QCOMPARE(bracket_field(row, "Richtung").toString(), QStringLiteral("0"));
        // The level 2000 takes the place of the typed y in Y, and the typed 2400 moves to Y1.
        QCOMPARE(bracket_field(row, "Y").toDouble(), 2000.0);
        QCOMPARE(bracket_field(row, "Y1").toString(), QStringLiteral("2400"));
        // Placed from a size button alone the row keeps no bracket kind.
        p.bracket_kind = false;
        QVERIFY(!bracket_field(beam_bracket_row(p), "LK").isValid());
    }
};

PONTIX_TEST_MAIN(TestBeamBracket)
#include "tst_beam_bracket.moc"
