/*
 * Checks the routines that read numbers, cut fields out of records, fit texts to a width and
 * collect warnings, chiefly against tables of worked cases. Qt Test runs a test slot once for each
 * row its _data slot adds, and QFETCH picks the values by column name, so names and types must
 * agree on both sides. The number format in FormatSettings() is state shared between the tests,
 * which is why init() sets it before each run. Many slots bear the name of the routine they test,
 * so the calls need the leading :: to reach the routine instead of the slot.
 */
#include "testmain.h"

#include "NumberRoutines.h"
#include "StaticsWarnings.h"
#include "SysUtils.h"

#include <QRandomGenerator>

class TestRoutines : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. Tests that switch the
    // separators therefore need not restore them, even when a failed check ends them early.
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void parse_number_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("comma alone") << "," << 0.0;
        QTest::newRow("minus comma") << "-," << 0.0;
        QTest::newRow("minus zero") << "-0" << 0.0;
        QTest::newRow("decimal comma") << "12,5" << 12.5;
        QTest::newRow("decimal point") << "12.5" << 12.5;
        QTest::newRow("blanks and unit") << " 1 234,5 kN" << 1234.5;
        // The first separator becomes the decimal mark, whichever it is, and later ones are
        // dropped: 1.234,5 is read as 1.2345, not as 1234.5.
        QTest::newRow("only first separator") << "1.234,5" << 1.2345;
        QTest::newRow("negative") << "-3" << -3.0;
        // A minus counts only before anything else has been kept. Here the digit comes first, so
        // the minus is dropped; in "a-3" the letter is not kept, so the minus still counts.
        QTest::newRow("trailing minus") << "3-" << 3.0;
        QTest::newRow("double minus") << "--3" << -3.0;
        QTest::newRow("letter then minus") << "a-3" << -3.0;
        // A separator counts as kept too, so the minus after it is dropped and .5 remains.
        QTest::newRow("minus after separator") << ".-5" << 0.5;
        // The e is dropped like any other letter and the digits close up, so 1e3 gives 13 and not
        // 1000.
        QTest::newRow("exponent dropped") << "1e3" << 13.0;
        QTest::newRow("plus dropped") << "+7" << 7.0;
        QTest::newRow("leading separator") << ",5" << 0.5;
        QTest::newRow("trailing separator") << "5," << 5.0;
        QTest::newRow("unicode minus is no minus") << QString::fromUtf8("\u22123") << 3.0;
        QTest::newRow("full-width digits dropped") << QString::fromUtf8("\uFF11\uFF122") << 2.0;
        QTest::newRow("letters only") << "abc" << 0.0;
    }
    void parse_number()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double got = ::parse_number(text);
        QCOMPARE(got, value);
        // Negative zero compares equal to 0.0, so the comparison above cannot tell them apart. The
        // sign bit shows whether "-0" or "-," came back as plain zero.
        QVERIFY(!std::signbit(got) || value < 0);
    }

    // With the point as decimal separator, both spellings must still give 12.5: the reading rests
    // on the text alone, not on FormatSettings().
    void parse_number_ignores_the_locale()
    {
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        QCOMPARE(::parse_number("12,5"), 12.5);
        QCOMPARE(::parse_number("12.5"), 12.5);
    }

    void parse_number_never_fails()
    {
        const QString alphabet = QStringLiteral("0123456789-.,+eE kN\t;\u00e4");
        // The global generator is seeded differently on each run, so the failing text is printed
        // below; it could not be had again by a rerun.
        auto* rng = QRandomGenerator::global();
        for (int i = 0; i < 3000; ++i) {
            QString s;
            // The bound is exclusive, so lengths run from 0 to 11 and the empty text is among
            // them.
            const int len = rng->bounded(12);
            for (int k = 0; k < len; ++k)
                s += alphabet[rng->bounded(int(alphabet.size()))];
            const double v = ::parse_number(s);
            QVERIFY2(std::isfinite(v), qPrintable(s));
        }
    }

    void clean_number_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        // A text that leaves no number gives "0" here, whereas filter_numeric_text leaves an empty
        // text or a lone minus as it is.
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("minus") << "-" << "0";
        QTest::newRow("point") << "." << "0";
        // The separator counts as kept, so the minus goes, and no zero is put before the comma.
        QTest::newRow("comma minus five") << ",-5" << ",5";
        QTest::newRow("point to comma") << "7.25" << "7,25";
        QTest::newRow("second separator dropped") << "-1.2.3" << "-1,23";
        QTest::newRow("letters") << "abc" << "0";
        QTest::newRow("comma kept") << "12,5" << "12,5";
    }
    void clean_number_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QCOMPARE(::clean_number_text(text), cleaned);
    }

    void filter_numeric_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filtered");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("comma passes") << "12,5" << "12,5" << false;
        // The point is replaced and also reported as a wrong character. A surplus comma or a late
        // minus is dropped without a report, as the last two rows show.
        QTest::newRow("point becomes comma") << "12.5" << "12,5" << true;
        QTest::newRow("letters dropped") << "1a2b" << "12" << true;
        // Unlike in clean_number_text, a separator does not bar a following minus here: ",-5"
        // passes unchanged, where the other gives ",5".
        QTest::newRow("leading separator is not kept") << ",-5" << ",-5" << false;
        QTest::newRow("empty stays empty") << "" << "" << false;
        QTest::newRow("minus alone stays") << "-" << "-" << false;
        QTest::newRow("second comma dropped silently") << "1,2,3" << "1,23" << false;
        QTest::newRow("late minus dropped silently") << "5-" << "5" << false;
    }
    void filter_numeric_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, filtered);
        QFETCH(bool, wrong);
        const FilteredInput r = ::filter_numeric_text(text);
        QCOMPARE(r.text, filtered);
        QCOMPARE(r.had_wrong_character, wrong);
    }

    void extract_field_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("field");
        QTest::newRow("third of closed record") << "a;b;c;" << 2 << ";" << "c";
        // Fields count from 0, and a field exists only if a separator closes it. The c has none
        // after it, so the result is empty, just as for an index beyond the end.
        QTest::newRow("unclosed last field") << "a;b;c" << 2 << ";" << "";
        QTest::newRow("empty middle") << "a;;c;" << 1 << ";" << "";
        QTest::newRow("no separator") << "x" << 0 << ";" << "";
        QTest::newRow("first") << "a;b;" << 0 << ";" << "a";
        QTest::newRow("second") << "a;b;" << 1 << ";" << "b";
        QTest::newRow("unclosed second") << "a;b" << 1 << ";" << "";
        QTest::newRow("beyond the end") << "a;b;" << 5 << ";" << "";
        QTest::newRow("negative") << "a;b;" << -1 << ";" << "";
        QTest::newRow("not trimmed") << " a ;b;" << 0 << ";" << " a ";
        QTest::newRow("colon") << "FP1:300:12,5:" << 2 << ":" << "12,5";
        QTest::newRow("dash") << "12-40-" << 1 << "-" << "40";
        // A longer separator: the rest continues one character after its start.
        QTest::newRow("two-character separator") << "a::b::" << 1 << "::" << ":b";
    }
    void extract_field()
    {
        QFETCH(QString, text);
        QFETCH(int, n);
        QFETCH(QString, separator);
        QFETCH(QString, field);
        QCOMPARE(::extract_field_sep(text, n, separator), field);
        // The form without a separator argument must agree with the explicit semicolon, so the
        // semicolon rows test both.
        if (separator == QLatin1String(";"))
            QCOMPARE(::extract_field(text, n), field);
    }

    // The field is picked as in extract_field, then its decimal mark is rewritten to the current
    // one. A mark passed as third argument overrides the format, and an unclosed field stays
    // empty.
    void extract_decimal_field_follows_the_number_format()
    {
        QCOMPARE(::extract_decimal_field("0,5;1,25;", 1), QStringLiteral("1,25"));
        FormatSettings().DecimalSeparator = QLatin1Char('.');
        FormatSettings().ThousandSeparator = QLatin1Char(',');
        QCOMPARE(::extract_decimal_field("0,5;1,25;", 1), QStringLiteral("1.25"));
        QCOMPARE(::extract_decimal_field("0,5;1,25;", 1, QLatin1Char(',')), QStringLiteral("1,25"));
        QCOMPARE(::extract_decimal_field("0,5;1,25", 1, QLatin1Char('.')), QString());
    }

    void compute_panel_height_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("panel");
        // The rows sit on both sides of each step, the last height before it and the first one on
        // it. The panel is 270 below 850, 300 from there, then grows by 50 at every further 50 of
        // height until it stays at 550 from 1100 on.
        const int rows[][2] = {{0, 270},    {849, 270},  {850, 300},  {899, 300},  {900, 350},
                               {949, 350},  {950, 400},  {999, 400},  {1000, 450}, {1049, 450},
                               {1050, 500}, {1099, 500}, {1100, 550}, {2000, 550}};
        for (const auto& r : rows)
            QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void compute_panel_height()
    {
        QFETCH(int, height);
        QFETCH(int, panel);
        QCOMPARE(::compute_panel_height(height), panel);
    }

    void fit_text_to_width_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("fitted");
        // Five characters at 7 each make exactly 35, so a text as wide as the limit still fits.
        // The umlaut must count as one character, not as its two UTF-8 bytes.
        QTest::newRow("fits") << "Länge" << 35 << "Länge";
        QTest::newRow("cut") << "Angaben zum Festpunkt" << 42 << "Angabe";
        // 41 holds five whole characters (35) but not six (42), so the cut falls back to "Angab".
        QTest::newRow("cut between characters") << "Angaben" << 41 << "Angab";
        QTest::newRow("nothing fits") << "Abc" << 3 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void fit_text_to_width()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, fitted);
        // A fixed 7 per character stands in for a font, which keeps the expected cuts free of the
        // fonts installed.
        const auto measure = [](const QString& t) { return int(t.size()) * 7; };
        const QString got = ::fit_text_to_width(text, width, measure);
        QCOMPARE(got, fitted);
        QVERIFY(text.startsWith(got));
        QVERIFY(measure(got) <= width);
        // A shortened text must also be the longest that fits: one more character has to exceed
        // the width. Without this an empty result would pass the checks above on any text.
        if (got != text)
            QVERIFY(measure(text.left(got.size() + 1)) > width);
    }

    // (lines before, text, flag, pipe-clamp kind) -> lines after.
    void add_warning_line_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("suppressed");
        QTest::addColumn<QStringList>("after");
        const QString forces = QStringLiteral("Zul. Kräfte werden überschritten");
        const QString exceeds = QStringLiteral("Konstruktion überschreitet den zulässigen Wert von");
        const QString fire = QStringLiteral("Konstruktion überschreitet die zul. Grenzwerte im Brandfall");
        QTest::newRow("first warning") << QStringList() << forces << 0 << false << QStringList{forces};
        QTest::newRow("repeat") << QStringList{forces} << forces << 0 << false << QStringList{forces};
        // Both texts begin with "Konstruktion überschreitet d" and differ only after that, so the
        // second counts as a repeat and is not added.
        QTest::newRow("same first 15 characters") << QStringList{exceeds} << fire << 0 << false
                                                  << QStringList{exceeds};
        // A short line blocks a text that begins with it. The next row shows that this does not
        // hold the other way round: "Kraft" is added after "Kraft eingeben".
        QTest::newRow("longer variant of a short line") << QStringList{"Kraft"} << "Kraft eingeben" << 0 << false
                                                        << QStringList{"Kraft"};
        QTest::newRow("shorter text than a line") << QStringList{"Kraft eingeben"} << "Kraft" << 0 << false
                                                  << QStringList{"Kraft eingeben", "Kraft"};
        QTest::newRow("case matters") << QStringList{"kraft"} << "Kraft" << 0 << false
                                      << QStringList{"kraft", "Kraft"};
        QTest::newRow("pipe clamp: nothing, even to an empty list") << QStringList() << forces << 0 << true
                                                                    << QStringList();
        QTest::newRow("flag 1 adds two empty lines") << QStringList() << forces << 1 << false
                                                     << QStringList{forces, "", ""};
        QTest::newRow("repeat with flag 1 adds nothing") << QStringList{forces, "", ""} << forces << 1 << false
                                                         << QStringList{forces, "", ""};
        // Every text begins with the empty string, so the spacer lines left by flag 1 must be left
        // out of the comparison, or they would block all later warnings.
        QTest::newRow("empty lines block nothing") << QStringList{forces, "", ""} << "Kraft" << 0 << false
                                                   << QStringList{forces, "", "", "Kraft"};
    }
    void add_warning_line()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, text);
        QFETCH(int, flag);
        QFETCH(bool, suppressed);
        QFETCH(QStringList, after);
        // The routine changes the list in place, so it gets a copy; the size of the original is
        // needed again below.
        QStringList lines = before;
        const bool added = ::add_warning_line(lines, text, flag, suppressed);
        QCOMPARE(lines, after);
        // The return value must tell whether the list grew, so it is false for a repeat and for a
        // suppressed warning.
        QCOMPARE(added, lines.size() > before.size());
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in this source file;
// without it the class's meta-object code would be missing at link time.
PONTIX_TEST_MAIN(TestRoutines)
#include "tst_routines.moc"
