/*
 * Tests number formatting, number parsing and small text helpers by fixed tables and by comparing
 * fast routines with slower ones. In the table tests a _data slot fills rows and the slot of the
 * same name runs once per row. All of them share the separators in FormatSettings(), which init
 * sets back to comma and point before each run, so a row that wants a point switches them itself.
 * The three bulk tests at the end take the general formatting path, or the single-value call, as
 * reference and demand the same bits or the same text from the shortcuts.
 */
#include "SysUtils.h"
#include "testmain.h"
#include "numeric_locale.h"

#include <cstring>
#include <random>

#include <cmath>
#include <limits>

namespace {

// Writes straight into the shared settings, and nothing here puts the old values back. A test that
// calls this relies on init to undo it before the next row.
void use_separators(QChar decimal, QChar thousands)
{
    FormatSettings().DecimalSeparator = decimal;
    FormatSettings().ThousandSeparator = thousands;
}

void use_german()
{
    use_separators(QLatin1Char(','), QLatin1Char('.'));
}

}

// Qt Test finds the tests through the private slots and pairs a slot with its data by the _data
// suffix, so renaming one of a pair without the other cuts the test off from its rows.
class TestSysUtils : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as before every plain test, so a row that
    // switched to the point locale can't affect the row after it.
    void init() { use_german(); }
    // The last tests leave other separators behind and no further init follows them, so the German
    // pair is set once more at the end.
    void cleanupTestCase() { use_german(); }

    void formatFloat_data();
    void formatFloat();
    void floatToStr_data();
    void floatToStr();
    void strToFloatAccepts_data();
    void strToFloatAccepts();
    void strToFloatRejects_data();
    void strToFloatRejects();
    void strToFloatBeyondTheRangeOnACommaDesktop_data();
    void strToFloatBeyondTheRangeOnACommaDesktop();
    void strToInt_data();
    void strToInt();
    void strToIntRejects_data();
    void strToIntRejects();
    void defaultsOnBadText();
    void separatorsFromLocale_data();
    void separatorsFromLocale();
    void trimCopyPos();
    void formattedValueReadsAsTheText();
    void formattedValuesAsOneByOne();
    void zeroPatternsAsTheGeneralPath();
};

// Each row gives a pattern, a value and the exact text expected. Patterns are written with a point
// for decimals and a comma for grouping in both locales; only the output follows the settings.
void TestSysUtils::formatFloat_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("pointLocale");
    QTest::addColumn<QString>("expected");

    // The streamed values must keep the order and types of the columns added above, as Qt Test
    // checks them by position. Rows run with the decimal comma unless the last argument says
    // otherwise.
    auto row = [](const char* name, const char* pattern, double value, const char* expected, bool point = false) {
        QTest::newRow(name) << QString::fromUtf8(pattern) << value << point << QString::fromUtf8(expected);
    };
    // Rounding on the 15-digit decimal image, half away from zero.
    row("binary error absorbed", "0", 2.01 * 1000, "2010");
    row("999.9999999999995", "0", 999.9999999999995, "1000");
    // 0.125 is exact in binary, so this is a true half: it goes up to 0,13, where rounding to even
    // would give 0,12.
    row("half up", "0.00", 0.125, "0,13");
    row("half away from zero", "0.00", -0.125, "-0,13");
    row("1.25 to one decimal", "0.0", 1.25, "1,3");
    row("0.5 is not banker's", "0", 2.5, "3");
    // The double nearest 1.0005 lies slightly below it, so rounding the binary value would give
    // 1,000. Its 15-digit image is 1.00050000000000, a half again, which rounds up to 1,001.
    row("1.0005 via its image", "0.000", 1.0005, "1,001");
    row("negative half", "0", -0.5, "-1");
    // The sign depends on the rounded digits, not on the value: -0.001 leaves only zeros at two
    // places, so no minus is written. -0.5 above rounds to 1 and keeps it.
    row("rounds to zero drops sign", "0.00", -0.001, "0,00");
    row("small negative integer", "0", -0.4, "0");
    row("minus zero", "0.0", -0.0, "0,0");
    row("tiny positive", "0.00", 1e-20, "0,00");
    row("large integer", "0", 1e20, "100000000000000000000");
    row("plain decimals", "0.000", 3.14159, "3,142");
    row("more integer digits than placeholders", "0.0", 12345.678, "12345,7");
    // Grouping.
    row("grouped", "#,##0.00", 1234567.891, "1.234.567,89");
    row("grouped zero", "#,##0.00", 0, "0,00");
    row("grouped negative", "#,##0.00", -1234.5, "-1.234,50");
    // Grouping has to come after rounding: 999.999 has three integer digits, but the carry makes
    // it 1000.00, which needs a separator.
    row("grouped small", "#,##0.00", 999.999, "1.000,00");
    // The point in this result is the thousands separator. Four zeros pad 5 to 0005, and the comma
    // in the pattern turns on grouping, which gives 0.005.
    row("zeros with comma", "0,000", 5, "0.005");
    row("zeros with comma big", "0,000", 1234, "1.234");
    // Optional decimals.
    row("optional decimals", "0.#######", 1.5, "1,5");
    row("optional decimals whole", "0.#######", 2, "2");
    row("optional decimals rounded", "0.#######", 0.12345678, "0,1234568");
    // A # before the point writes nothing for a zero integer part, so the text starts with the
    // separator. Integer digits that do exist are still written in full, as 12,50 from .00 shows
    // in the next row.
    row("no integer digit", "#.##", 0.5, ",5");
    row("only decimals", ".00", 12.5, "12,50");
    // Leading zeros.
    row("000", "000", 7, "007");
    row("0000", "0000", 42, "0042");
    row("00", "00", 5, "05");
    // Rounding comes before padding: 1234.5 becomes 1235, then two zeros fill it up to the six
    // places.
    row("000000", "000000", 1234.5, "001235");
    row("0000000.00", "0000000.00", 12.345, "0000012,35");
    // The unit converter's pattern.
    const char* wide = "###,###,###,###,##0.##########";
    row("converter km to mm", wide, 1.5 * 1e6, "1.500.000");
    row("converter bar to Pa", wide, 2.5 * 0.1 / 1e-6, "250.000");
    row("converter bar to mbar", wide, 2.5 * 0.1 / 1e-4, "2.500");
    row("converter bar to MPa", wide, 2.5 * 0.1, "0,25");
    row("converter mm to km", wide, 1e-6, "0,000001");
    // 100 / 0.556 + 32 is 211.856115107914 to 15 digits; the pattern's ten decimals cut that to
    // 211,8561151079.
    row("converter C to F", wide, 100 / 0.556 + 32, "211,8561151079");
    row("converter negative", wide, -1500000, "-1.500.000");
    // Literal text.
    row("percent", "0.0%", 12.34, "12,3%");
    row("percent blank", "0.0 %", 12.34, "12,3 %");
    row("length label", "L=0 mm", 1414.2, "L=1414 mm");
    row("row number", "- 0 -", 3, "- 3 -");
    row("trailing blank", "0 mm ", 12, "12 mm ");
    row("label around", " KSW = 0.00 m", 1.5, " KSW = 1,50 m");
    row("unit with slash", "0.00 kN/m", 2.345, "2,35 kN/m");
    row("plus sign", "+0.0", 1.5, "+1,5");
    // Placeholder characters inside quotes are plain text. Only the 0 before the quotes takes the
    // number, and the quotes themselves are not written.
    row("quoted literal", "0 \"#0.\"", 5, "5 #0.");
    row("single quoted", "'x='0", 5, "x=5");
    // Sections: positive; negative (no sign); zero.
    row("section positive", "0.00;(0.00);null", 2, "2,00");
    row("section negative", "0.00;(0.00);null", -1.5, "(1,50)");
    row("section zero", "0.00;(0.00);null", 0, "null");
    // An empty negative section falls back to the first one, and then the minus sign is written,
    // unlike with a negative section of its own.
    row("empty negative section", "0.0;;null", -1.5, "-1,5");
    // With no pattern there are no places to round to, and the value comes out in its short
    // general form.
    row("empty pattern", "", 1.5, "1,5");
    // Point locale.
    row("point grouped", "#,##0.00", 1234567.891, "1,234,567.89", true);
    row("point half up", "0.00", 0.125, "0.13", true);
    row("point optional", "0.#######", 1.5, "1.5", true);
    row("point converter", wide, 1.5 * 1e6, "1,500,000", true);
}

void TestSysUtils::formatFloat()
{
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(bool, pointLocale);
    QFETCH(QString, expected);
    // The switch has to come before the call, since the separators are taken from the settings and
    // not passed as arguments.
    if (pointLocale)
        use_separators(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(FormatFloat(pattern, value), expected);
}

// These rows fix the 15 significant digits and the limits between plain and exponent form.
void TestSysUtils::floatToStr_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("pointLocale");
    QTest::addColumn<QString>("expected");

    auto row = [](const char* name, double value, const char* expected, bool point = false) {
        QTest::newRow(name) << value << point << QString::fromUtf8(expected);
    };
    // The sum is 0.30000000000000004 as a double. Cut to 15 significant digits only 0.3 remains,
    // and trailing zeros are not shown.
    row("0.1 + 0.2", 0.1 + 0.2, "0,3");
    row("1e-11", 1e-11, "1E-11");
    row("-5e-6", -5e-6, "-5E-6");
    // 1e15 has 16 integer digits and turns to exponent form, while 999999999999999 with 15 is
    // still written out.
    row("1e15", 1e15, "1E15");
    row("15 digits fixed", 999999999999999.0, "999999999999999");
    row("18 digits", 123456789012345678.0, "1,23456789012346E17");
    // The lower limit lies between this row and the next: 0.00001 is written out, 0.000001 becomes
    // 1E-6.
    row("1e-5 still fixed", 1e-5, "0,00001");
    row("1e-6 exponent form", 1e-6, "1E-6");
    row("1.5e-7", 1.5e-7, "1,5E-7");
    row("zero", 0.0, "0");
    row("minus zero", -0.0, "0");
    row("whole", 100.0, "100");
    row("negative", -2.5, "-2,5");
    row("third", 1.0 / 3.0, "0,333333333333333");
    row("two thirds", 2.0 / 3.0, "0,666666666666667");
    row("converter -40 C", -40 / 0.556 + 32, "-39,9424460431655");
    row("converter 100 C", 100 / 0.556, "179,856115107914");
    row("not a number", std::numeric_limits<double>::quiet_NaN(), "NAN");
    row("infinite", std::numeric_limits<double>::infinity(), "INF");
    row("negative infinite", -std::numeric_limits<double>::infinity(), "-INF");
    row("point decimal", 1.5, "1.5", true);
    row("point exponent", 123456789012345678.0, "1.23456789012346E17", true);
}

void TestSysUtils::floatToStr()
{
    QFETCH(double, value);
    QFETCH(bool, pointLocale);
    QFETCH(QString, expected);
    if (pointLocale)
        use_separators(QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(FloatToStr(value), expected);
}

void TestSysUtils::strToFloatAccepts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pointLocale");
    QTest::addColumn<double>("expected");

    QTest::newRow("comma") << "1,5" << false << 1.5;
    QTest::newRow("blanks around") << "  1,5\t " << false << 1.5;
    QTest::newRow("negative") << "-2" << false << -2.0;
    QTest::newRow("plus") << "+3,25" << false << 3.25;
    QTest::newRow("exponent") << "1E3" << false << 1000.0;
    QTest::newRow("small exponent") << "1,5e-3" << false << 0.0015;
    QTest::newRow("no integer digits") << ",5" << false << 0.5;
    QTest::newRow("no decimals") << "5," << false << 5.0;
    // Too small a number is not an error and reads as zero, while 1e400 in the table of rejected
    // texts is refused.
    QTest::newRow("underflow") << "1e-400" << false << 0.0;
    QTest::newRow("round trip of 15 digits") << "0,333333333333333" << false << 0.333333333333333;
    QTest::newRow("point locale") << "1.5" << true << 1.5;
}

void TestSysUtils::strToFloatAccepts()
{
    QFETCH(QString, text);
    QFETCH(bool, pointLocale);
    QFETCH(double, expected);
    if (pointLocale)
        use_separators(QLatin1Char('.'), QLatin1Char(','));
    // QCOMPARE allows doubles a small relative difference. Where the last bit or the sign of zero
    // matters, the later tests compare memory instead.
    QCOMPARE(StrToFloat(text), expected);
    // No row expects -1, so a call that reports success without storing a result is caught.
    double value = -1;
    QVERIFY(TryStrToFloat(text, value));
    QCOMPARE(value, expected);
}

void TestSysUtils::strToFloatRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pointLocale");

    QTest::newRow("empty") << "" << false;
    QTest::newRow("blank") << "   " << false;
    QTest::newRow("letters") << "abc" << false;
    // With the German settings the point is the thousands separator, and reading neither skips it
    // nor takes it for a decimal sign. This also rules out 1.234,5, so grouped output of
    // FormatFloat can't be read back.
    QTest::newRow("other separator") << "1.5" << false;
    QTest::newRow("thousands") << "1.234,5" << false;
    QTest::newRow("two separators") << "1,5,0" << false;
    QTest::newRow("inner blank") << "1 000" << false;
    QTest::newRow("unit") << "1,5kN" << false;
    QTest::newRow("exponent without digits") << "1E" << false;
    QTest::newRow("exponent only") << "E5" << false;
    QTest::newRow("separator only") << "," << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("double sign") << "--1" << false;
    QTest::newRow("hex") << "0x10" << false;
    QTest::newRow("overflow") << "1e400" << false;
    // FloatToStr writes INF for an infinite value, but that text is not accepted on the way back.
    QTest::newRow("infinity word") << "INF" << false;
    QTest::newRow("comma under point locale") << "1,5" << true;
}

// Both ways of reading must refuse the same texts: one by throwing with a message, the other by
// returning false.
void TestSysUtils::strToFloatRejects()
{
    QFETCH(QString, text);
    QFETCH(bool, pointLocale);
    if (pointLocale)
        use_separators(QLatin1Char('.'), QLatin1Char(','));
    try {
        StrToFloat(text);
        QFAIL("no EConvertError");
    } catch (const EConvertError& e) {
        // The message quotes the text as it was passed in, before any trimming, so the blank row
        // expects its three blanks between the quotes.
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
    // The 7 is a marker: a failed read must leave the caller's variable as it was.
    double value = 7;
    QVERIFY(!TryStrToFloat(text, value));
    QCOMPARE(value, 7.0);
}

// Texts beyond the range of a double, read while the C library writes
// numbers with a comma: the nearest subnormal or zero as in the C locale
// (the compiler's own reading of the literal), and too large refused. The
// C library's reading of "4.94e-324" stopped at the point under a comma
// locale and gave 4.
void TestSysUtils::strToFloatBeyondTheRangeOnACommaDesktop_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("expected");
    QTest::newRow("smallest subnormal") << "4,9406564584124654e-324" << true << 4.9406564584124654e-324;
    // The smallest subnormal is about 4.94e-324, and half of it about 2.47032822920623272e-324.
    // This text lies just above that half and goes up, the next one just below it and goes to
    // zero, so every digit of the text has to count.
    QTest::newRow("rounds up to the smallest") << "2,4703282292062328e-324" << true << 2.4703282292062328e-324;
    QTest::newRow("rounds down to zero") << "2,4703282292062327e-324" << true << 0.0;
    QTest::newRow("negative subnormal") << "-1,5e-320" << true << -1.5e-320;
    QTest::newRow("far below") << "1,5e-400" << true << 0.0;
    QTest::newRow("largest") << "1,7976931348623157e308" << true << 1.7976931348623157e308;
    // The largest double ends in ...57e308 and the limit for rounding back to it lies near
    // ...58e308. A text with ...59 is past that limit and must fail rather than give infinity.
    QTest::newRow("above the largest") << "1,7976931348623159e308" << false << 0.0;
    QTest::newRow("far above") << "2,5e400" << false << 0.0;
}

void TestSysUtils::strToFloatBeyondTheRangeOnACommaDesktop()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, expected);
    // This is the C library's number locale, separate from FormatSettings(), which init has
    // already set to the comma. The object stays in scope until the end of the test, past the read
    // below.
    pontix_test::NumericLocale comma("de_DE.UTF-8");
    // Without a comma in the C library the row would pass without testing its case, so it fails
    // here and says why.
    QVERIFY2(comma.comma(), qPrintable(comma.missing()));
    double value = 7;
    QCOMPARE(TryStrToFloat(text, value), accepted);
    // Comparing memory asks for the exact double, including the sign of zero. A refused text must
    // leave the marker 7 alone.
    if (accepted)
        QVERIFY2(std::memcmp(&value, &expected, sizeof value) == 0,
                 qPrintable(QStringLiteral("%1 read as %2, not %3").arg(text).arg(value, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    else
        QCOMPARE(value, 7.0);
}

// Decimal and hexadecimal texts have different limits: decimal ones must fit the signed range,
// hexadecimal ones may use all 32 bits.
void TestSysUtils::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("blanks and sign") << " -7 " << -7;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("dollar hex") << "$FF" << 255;
    QTest::newRow("negative hex") << "-$10" << -16;
    QTest::newRow("0x hex") << "0x1A" << 26;
    QTest::newRow("largest") << "2147483647" << 2147483647;
    // Written as a subtraction because 2147483648 alone does not fit an int, and the minus would
    // only be applied afterwards.
    QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
    // Eight hex digits are taken as a bit pattern, so the top bit makes the result negative. A
    // ninth digit, as in $100000000, is refused.
    QTest::newRow("hex uses all bits") << "$FFFFFFFF" << -1;
}

void TestSysUtils::strToInt()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(StrToInt(text), expected);
}

void TestSysUtils::strToIntRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letter") << "x";
    QTest::newRow("decimal") << "1,5";
    QTest::newRow("trailing letters") << "12a";
    QTest::newRow("too large") << "2147483648";
    QTest::newRow("too small") << "-2147483649";
    QTest::newRow("hex too large") << "$100000000";
    QTest::newRow("dollar only") << "$";
    QTest::newRow("bad hex digit") << "$G";
    QTest::newRow("inner blank") << "1 2";
}

void TestSysUtils::strToIntRejects()
{
    QFETCH(QString, text);
    try {
        StrToInt(text);
        QFAIL("no EConvertError");
    } catch (const EConvertError& e) {
        QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        // what() has to carry the same words as message(), encoded as UTF-8.
        QCOMPARE(QString::fromUtf8(e.what()), e.message());
    }
}

void TestSysUtils::defaultsOnBadText()
{
    QCOMPARE(StrToIntDef(QStringLiteral("abc"), -1), -1);
    QCOMPARE(StrToIntDef(QStringLiteral("12"), -1), 12);
    // The point is not the decimal sign here, so the text counts as bad and the default 9.0 comes
    // back instead of 1.5.
    QCOMPARE(StrToFloatDef(QStringLiteral("1.5"), 9.0), 9.0);
    QCOMPARE(StrToFloatDef(QStringLiteral("1,5"), 9.0), 1.5);
    // The value needs more than 32 bits, and IntToStr writes it without grouping whatever the
    // settings say.
    QCOMPARE(IntToStr(-1234567890123LL), QStringLiteral("-1234567890123"));
}

// An empty cell means that the variable is not set. The rows fix the order of precedence: LC_ALL
// before LC_NUMERIC before LANG, and the point when none of them is set.
void TestSysUtils::separatorsFromLocale_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcNumeric");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");

    QTest::newRow("German") << "" << "" << "de_DE.UTF-8" << "," << ".";
    QTest::newRow("US English") << "" << "" << "en_US.UTF-8" << "." << ",";
    QTest::newRow("C") << "" << "" << "C" << "." << ",";
    QTest::newRow("POSIX") << "" << "" << "POSIX" << "." << ",";
    QTest::newRow("nothing set") << "" << "" << "" << "." << ",";
    QTest::newRow("LC_NUMERIC over LANG") << "" << "de_DE.UTF-8" << "en_US.UTF-8" << "," << ".";
    QTest::newRow("LC_ALL over all") << "en_GB.UTF-8" << "de_DE.UTF-8" << "de_DE.UTF-8" << "." << ",";
    // The part after the @ must not keep the language from being recognised.
    QTest::newRow("modifier") << "" << "" << "de_DE.UTF-8@euro" << "," << ".";
}

void TestSysUtils::separatorsFromLocale()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcNumeric);
    QFETCH(QString, lang);
    QFETCH(QString, decimal);
    QFETCH(QString, thousands);

    // The environment belongs to the whole process, so the old values are kept for putting back.
    const QByteArray saved[3] = {qgetenv("LC_ALL"), qgetenv("LC_NUMERIC"), qgetenv("LANG")};
    // Empty removes the variable instead of setting it to an empty text. This serves the rows and
    // the restoring alike, as qgetenv gives an empty array for a variable that is not set.
    auto set = [](const char* name, const QString& value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    };
    set("LC_ALL", lcAll);
    set("LC_NUMERIC", lcNumeric);
    set("LANG", lang);
    // The variables are put back right after this call and before the comparisons, because a
    // failing QCOMPARE leaves the function and would skip the restoring.
    LoadFormatSettingsFromLocale();
    set("LC_ALL", QString::fromUtf8(saved[0]));
    set("LC_NUMERIC", QString::fromUtf8(saved[1]));
    set("LANG", QString::fromUtf8(saved[2]));

    QCOMPARE(QString(FormatSettings().DecimalSeparator), decimal);
    QCOMPARE(QString(FormatSettings().ThousandSeparator), thousands);
}

// Positions count from 1 in Copy and Pos, and 0 from Pos means not found.
void TestSysUtils::trimCopyPos()
{
    QCOMPARE(Trim(QStringLiteral("\t  a b \r\n")), QStringLiteral("a b"));
    QCOMPARE(Trim(QString(QChar(0x1F)) + "x" + QChar(0x20)), QStringLiteral("x"));
    QCOMPARE(Trim(QString(QChar(0xA0)) + "x"), QString(QChar(0xA0)) + "x");   // only <= ' '
    QCOMPARE(TrimLeft(QStringLiteral("  x ")), QStringLiteral("x "));
    QCOMPARE(TrimRight(QStringLiteral("  x ")), QStringLiteral("  x"));
    QCOMPARE(Copy(QStringLiteral("Pontix"), 2, 3), QStringLiteral("ont"));
    // A count past the end is cut to what is left: from position 5 only ix remains.
    QCOMPARE(Copy(QStringLiteral("Pontix"), 5, 100), QStringLiteral("ix"));
    // A start of 0 acts like 1 and does not shorten the count.
    QCOMPARE(Copy(QStringLiteral("Pontix"), 0, 2), QStringLiteral("Po"));
    QCOMPARE(Copy(QStringLiteral("Pontix"), 7, 1), QString());
    QCOMPARE(Copy(QStringLiteral("Pontix"), 2, -1), QString());
    QCOMPARE(Pos(QStringLiteral("tix"), QStringLiteral("Pontix")), 4);
    QCOMPARE(Pos(QStringLiteral("x"), QStringLiteral("abc")), 0);
    // An empty search text counts as not found, unlike QString::indexOf, which would find it at
    // the start.
    QCOMPARE(Pos(QString(), QStringLiteral("abc")), 0);
    // Upper case can lengthen the text: the sharp s becomes two letters.
    QCOMPARE(UpperCase(QStringLiteral("Maß")), QStringLiteral("MASS"));
}

// The formatted digits and value without the text: equal to formatting and
// reading back, to the last bit, and the value read back formats as the
// text it came from, on random values, on halves and their
// neighbours, on values whose binary error hides a half, and on the large
// and tiny ones the arithmetic leaves to the decimal image.
void TestSysUtils::formattedValueReadsAsTheText()
{
    // The fixed seed gives the same values on every run, so a reported failure can be repeated.
    std::mt19937_64 random(21);
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.125, -0.125, 1.0005, 2.01 * 1000, 999.9999999999995,
                                  0.00005, -0.00005, 0.00004999999999999999, 1e-300, 5e-5, 1e11, -3e14, 1e20,
                                  123456789.123456, 0.1 + 0.2, 4.35, 1.005, 2.675, 1234.56785};
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 200000; ++i)
        values.push_back(unit(random) * std::pow(10.0, exponent(random)));
    // Halves of every place and their binary neighbours.
    for (int i = 0; i < 20000; ++i) {
        const int places = i % 9;
        // A whole number plus one half, moved right by the places: 1234.5 with two places gives
        // 12.345, which lies on the border between 12.34 and 12.35.
        const double half = (std::floor(std::fabs(unit(random)) * 1e6) + 0.5) / std::pow(10.0, places);
        for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)})
            values.insert(values.end(), {v, -v});
    }
    int checked = 0;
    for (double v : values)
        for (int places = 0; places <= 8; ++places) {
            // No places means a bare 0, because a pattern with a trailing point would be a
            // different one.
            QString pattern = QStringLiteral("0");
            if (places > 0)
                pattern += QLatin1Char('.') + QString(places, QLatin1Char('0'));
            // The general path is called by name, so the reference does not go through the
            // shortcut in FormatFloat.
            const QString text = rtl::format_float_general(pattern, v);
            const double back = StrToFloat(text);
            const double got = FormattedValue(v, places);
            // The bits are compared to tell -0 from 0: -0.001 with two places shows 0,00, which
            // reads as plain zero, so FormattedValue must not return a negative zero.
            if (std::memcmp(&back, &got, sizeof back) != 0)
                QFAIL(qPrintable(QStringLiteral("%1 with %2 places: text %3, value %4")
                                     .arg(v, 0, 'g', 17).arg(places).arg(text).arg(got, 0, 'g', 17)));
            // The value read back shows the same text again.
            if (places == 2 && FormatFloat("0000000.00", got) != FormatFloat("0000000.00", v))
                QFAIL(qPrintable(QStringLiteral("%1 padded").arg(v, 0, 'g', 17)));
            if (FormatFloat(pattern, got) != text)
                QFAIL(qPrintable(QStringLiteral("%1 with %2 places: text %3, again %4")
                                     .arg(v, 0, 'g', 17).arg(places).arg(text, FormatFloat(pattern, got))));
            // So a value kept as read back need not be formatted again.
            const double again = FormattedValue(got, places);
            if (std::memcmp(&again, &got, sizeof got) != 0)
                QFAIL(qPrintable(QStringLiteral("%1 with %2 places: not kept").arg(v, 0, 'g', 17).arg(places)));
            long long digits = -1;
            if (FormattedDigits(v, places, digits)) {
                QString shown = text;
                // The digits carry neither sign nor separator: -0.125 with two places shows -0,13,
                // which becomes 013 and compares as 13.
                shown.remove(QLatin1Char('-')).remove(FormatSettings().DecimalSeparator);
                QCOMPARE(digits, shown.toLongLong());
            } else {
                // FormattedDigits may decline only when the scaled value is above 1e14. 1e11 with
                // three places is exactly 1e14 and must still be answered; 1e20 may be declined.
                QVERIFY2(std::fabs(v) * std::pow(10.0, places) > 1e14, qPrintable(text));
            }
            ++checked;
        }
    // The lists give about 2.88 million checks, so this fails if a changed loop quietly skips most
    // of the work.
    QVERIFY(checked > 1000000);
}

// Two values formatted side by side give what each gives alone, bit for
// bit, whichever of the two needs the long way: halves and their
// neighbours, values rounding to zero from below, -0, the margins of the
// arithmetic (1e11), large, tiny and no numbers, each against every other
// with every pair of places.
void TestSysUtils::formattedValuesAsOneByOne()
{
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-10, 12);
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, 0.005, -0.005, 0.00005, -0.00005, -0.00004, -0.004,
                                  0.004999999, 1.005, 2.675, -2.675, 4.35, 1234.56785, 999999.995, 0.1 + 0.2,
                                  1e11, 99999999999.5, 1e10 + 0.5, -3e14, 1e20, 1e300, -1e-300, 5e-324,
                                  std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity()};
    for (int places = 0; places <= 8; ++places)
        for (int k = 0; k < 6; ++k) {
            const double half = (std::floor(std::fabs(unit(random)) * 1e5) + 0.5) / std::pow(10.0, places);
            for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)})
                values.insert(values.end(), {v, -v});
        }
    for (int i = 0; i < 200; ++i)
        values.push_back(unit(random) * std::pow(10.0, exponent(random)));
    // Comparing bits lets a NaN equal itself, which == would not, and keeps 0 and -0 apart.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    long long checked = 0;
    for (int placesA : {2, 4, 8})
        for (int placesB : {0, 4, 7})
            for (double a : values)
                for (double b : values) {
                    double gotA = 1, gotB = 1;
                    // Both outputs have to be right even when the call returns false, so the
                    // comparison below does not depend on the result.
                    const bool numbers = FormattedValues(a, placesA, b, placesB, gotA, gotB);
                    const double wantA = FormattedValue(a, placesA);
                    const double wantB = FormattedValue(b, placesB);
                    if (!same(gotA, wantA) || !same(gotB, wantB))
                        QFAIL(qPrintable(QStringLiteral("%1 (%2 places), %3 (%4 places): %5 %6, alone %7 %8")
                                             .arg(a, 0, 'g', 17).arg(placesA).arg(b, 0, 'g', 17).arg(placesB)
                                             .arg(gotA, 0, 'g', 17).arg(gotB, 0, 'g', 17)
                                             .arg(wantA, 0, 'g', 17).arg(wantB, 0, 'g', 17)));
                    // True promises that both outputs are finite. False makes no such promise and
                    // is not checked further here.
                    QVERIFY(!numbers || (std::isfinite(gotA) && std::isfinite(gotB)));
                    // With the digits of a: those FormattedDigits finds.
                    double withA = 1, withB = 1;
                    long long digits = -1, wantDigits = -1;
                    bool known = false;
                    QCOMPARE(FormattedValuesAndDigits(a, placesA, b, placesB, withA, withB, digits, known), numbers);
                    QVERIFY(same(withA, wantA) && same(withB, wantB));
                    // The flag must agree with what FormattedDigits returns for the first value
                    // alone; the digits are compared only when it is true.
                    QCOMPARE(known, FormattedDigits(a, placesA, wantDigits));
                    if (known)
                        QCOMPARE(digits, wantDigits);
                    // Four at once: this pair, then the pair the other way
                    // round with the places swapped.
                    double four[4] = {1, 1, 1, 1};
                    double swappedB = 1, swappedA = 1;
                    const bool swapped = FormattedValues(b, placesA, a, placesB, swappedB, swappedA);
                    long long fourDigits = -1;
                    bool fourKnown = false;
                    // Results come in argument order: a and b with their own places, then b with
                    // placesA and a with placesB. The return value is true only if both pairs on
                    // their own gave true, and the digits belong to the first value.
                    QCOMPARE(FormattedFourValuesAndDigits(a, placesA, b, placesB, b, placesA, a, placesB, four,
                                                          fourDigits, fourKnown),
                             numbers && swapped);
                    QVERIFY(same(four[0], wantA) && same(four[1], wantB));
                    QVERIFY(same(four[2], FormattedValue(b, placesA)) && same(four[3], FormattedValue(a, placesB)));
                    QCOMPARE(fourKnown, known);
                    if (known)
                        QCOMPARE(fourDigits, wantDigits);
                    ++checked;
                }
    // 553 values against each other with nine pairs of places make about 2.75 million checks.
    QVERIFY(checked > 1000000);
    // Places outside what the arithmetic covers go the long way.
    double a = 0, b = 0;
    // One value has ten places and the other none, so a request beyond the fast range must not
    // spoil its neighbour.
    FormattedValues(1.23456789012, 10, -2.5, 0, a, b);
    QVERIFY(same(a, FormattedValue(1.23456789012, 10)));
    QVERIFY(same(b, FormattedValue(-2.5, 0)));
}

// Patterns of zeros are written from their digits: the same text as the
// general path for every value, both decimal separators, the patterns that
// take the shortcut and their neighbours that do not.
void TestSysUtils::zeroPatternsAsTheGeneralPath()
{
    std::mt19937_64 random(2112);
    std::vector<double> values = {0.0, -0.0, 0.5, -0.5, -0.004, -0.005, 0.005, 0.0049999999999999999, 1.005, 2.675,
                                  4.35, -4.35, 999.995, 9999999.995, 123456789.125, 1e11, -3e14, 1e15, 1e16,
                                  -1e20, 1e300, 1e-300, -1e-300, std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-10, 16);
    for (int i = 0; i < 20000; ++i)
        values.push_back(unit(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 3000; ++i) {
        const int places = i % 9;
        const double half = (std::floor(std::fabs(unit(random)) * 1e6) + 0.5) / std::pow(10.0, places);
        for (double v : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)})
            values.insert(values.end(), {v, -v});
    }
    // The first eleven patterns hold only zeros and at most one point, some with more places than
    // the other bulk tests use. The rest differ by a #, a comma, a literal, a section or a missing
    // part.
    const QStringList patterns = {"0", "00", "0.0", "0.00", "0.000", "0.0000", "000.000", "0000000.00",
                                  "0.00000000", "0.000000000", "00000000000000000000.0",
                                  // not patterns of zeros alone
                                  "#0.00", "0.0#", "0.", ".00", "#,##0.00", "0.00 m", "0.00;-0.00", "0.00;;'null'",
                                  "0,0.00", "0.00E+00", "'x'0.00", "#", ""};
    int checked = 0;
    for (const QChar decimal : {QLatin1Char(','), QLatin1Char('.')}) {
        // The two separators swap roles together, so they are never the same character.
        use_separators(decimal, decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(','));
        for (const QString& pattern : patterns)
            for (double v : values) {
                const QString fast = FormatFloat(pattern, v);
                const QString general = rtl::format_float_general(pattern, v);
                // Comparing text shows a wrong sign as well as wrong digits, for example -0,00 in
                // place of 0,00 for -0.004.
                if (fast != general)
                    QFAIL(qPrintable(QStringLiteral("%1 with \"%2\" and '%3': %4, general %5")
                                         .arg(v, 0, 'g', 17).arg(pattern, decimal, fast, general)));
                ++checked;
            }
    }
    QVERIFY(checked > 1000000);
}

// The class with Q_OBJECT is defined in a .cpp file, so the generated moc code has to be included
// after it, as the next line does.
PONTIX_TEST_MAIN(TestSysUtils)
#include "tst_sysutils.moc"
