/*
 * Checks that the reader and the writer of construction files agree with each other and with
 * literal expected lines. A model built by sample() goes through write_lines() and encode() to
 * bytes, then through read_bytes() or read_lines() back to a ReadResult, which holds either an
 * equal model or a refusal with its line, field and text. Damage tests change single lines of a
 * written file by index, so they depend on the fixed line layout. Number fields are checked
 * against a second, plainer reading kept here. The decimal separator is shared global state, set
 * to a comma before each test.
 */
#include "testmain.h"
#include "screenshot.h"

#include "ConstructionFile.h"
#include "FileRules.h"
#include "Classes.h"
#include "SysUtils.h"
#include "WholeFile.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using namespace construction_file;

namespace {

// Builds a row with the values the tests look at later. Numbers passed through FloatToStr take the
// decimal separator in force at the call, while the literal "1,5" and "0,25" keep their comma
// whatever is set.
ElementRecord record(const QString& lk, const QString& bauteil, double x)
{
    ElementRecord r;
    r[Bauteil] = bauteil;
    r[LK] = lk;
    r[X] = FloatToStr(x);
    r[X1] = FloatToStr(x);
    r[Y] = QStringLiteral("0");
    r[Y1] = QStringLiteral("0");
    r[Richtung] = QStringLiteral("0");
    r[Kraft1] = QStringLiteral("1,5");
    r[W10 + 12] = QStringLiteral("0,25");
    r[LN] = QStringLiteral("3");
    r[ZN] = QStringLiteral("4");
    return r;
}

// A construction as a saved file holds it: both marker lines present.
ConstructionFile sample(int rows)
{
    ConstructionFile f;
    f.projectName = QStringLiteral("Hall 3");
    f.projectNumber = QStringLiteral("4711");
    // Eleven digits, one for each page; the ones at index 4 and 5 mark pages 5 and 6.
    f.pageDigits = QStringLiteral("00001100000");
    f.assembly = QStringLiteral("Halle 2");
    // The empty middle line is deliberate test data: a block must keep it on reading, since only
    // empty lines at its end are dropped.
    f.blocks[0] = {QStringLiteral("Firma A"), QString(), QStringLiteral("Strasse 1")};
    f.blocks[2] = {QStringLiteral("Bearbeiter")};
    // Written as line index 20, which several tests read or overwrite.
    f.senderIndex = 3;
    // The two remarks, no note and one calculation remark put the first element line at index 30 +
    // 2 + 0 + 1 = 33. Tests that use E = 33 break if these lists change length.
    f.remarks = {QStringLiteral("Bemerkung"), QStringLiteral("zweite Zeile")};
    f.calcRemarks = {QStringLiteral("Anmerkung °C")};
    for (int i = 0; i < rows; ++i) {
        // Even rows are WK and odd rows KF, and x grows by 100.5 a row, so a record that slips or
        // swaps places is noticed in a comparison. Row 1, for example, is KF with x "100,5".
        ElementRecord r = record(i % 2 ? QStringLiteral("KF") : QStringLiteral("WK"), QStringLiteral("Teil %1").arg(i),
                                 100.5 * i);
        r[Text01] = QStringLiteral("Label");
        // Rows 0, 3, 6 and so on carry a label position and the others none, so files of several
        // rows hold both forms of the label line.
        if (i % 3 == 0)
            r[XYPos] = QStringLiteral("10;20;1;");
        f.elements.push_back(r);
    }
    // Gives the line "STWA;1;0;0;1;". Both this and the picture are optional in the model; a test
    // that wants them unset starts from a plain ConstructionFile instead.
    f.edgeProfiles = std::array<bool, 4>{true, false, false, true};
    f.picture = PictureLine{QStringLiteral("640"), QStringLiteral("480"), QStringLiteral("/tmp/bild.png")};
    return f;
}

// Gives the lines of a sample without rows: 33 lines of head and notes, then the two marker lines
// at index 33 and 34. Tests replace single lines in it by index.
QStringList empty_file_lines(const QString& tag)
{
    ConstructionFile f = sample(0);
    f.tag = tag;
    return write_lines(f);
}

// A number field read the plain way: the form checked by a pattern, then
// the C reading with "," taken as ".". The reader must agree with it on
// every input, the refusals of overflow and underflow included.
std::optional<double> plain_number_value(const QString& text)
{
    // Blanks at the ends are dropped first, so a field of blanks alone counts as empty and reads
    // as zero.
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0.0;
    // Compiled once and kept, as the comparison test calls this 200000 times. The pattern wants at
    // least one digit before or behind the separator, allows one separator at the most and takes
    // ASCII digits only, so "5," and ",5" pass while "," and "1.234,5" do not.
    static const QRegularExpression number(
        QStringLiteral("^[-+]?(?:[0-9]+(?:[.,][0-9]*)?|[.,][0-9]+)(?:[eE][-+]?[0-9]+)?$"));
    if (!number.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // The pattern cannot judge size: "1,8e308" has the right form but no finite double, and is
    // refused here.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    // Minus zero compares equal to 0.0, so it is returned as plain zero with the sign bit clear.
    // The bit comparison in the tests would otherwise tell the two apart.
    return v == 0.0 ? 0.0 : v;
}

// Turns a reading into text that can be compared as well as printed: 17 significant digits tell
// any two doubles apart, and the suffix shows a sign bit even where the value is zero.
QString shown(const std::optional<double>& v)
{
    if (!v)
        return QStringLiteral("refused");
    return QString::number(*v, 'g', 17) + (std::signbit(*v) ? QStringLiteral(" (sign set)") : QString());
}

// Compares the stored bytes, because == takes 0.0 and minus zero as equal and QCOMPARE allows a
// small relative difference between doubles.
bool same_bits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data only fills the table
// for the slot of the same name without that ending, which then runs once for each row and fetches
// the columns by name.
class TestConstructionFile : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before every test and every row. The expected strings have decimal
    // commas, and a test that switched to the point may have stopped at a failed check before
    // switching back.
    void init() { FormatSettings().DecimalSeparator = QLatin1Char(','); }
    void header_line_of_a_wall_construction();
    void empty_table_gives_32_plus_notes_lines();
    void project_blocks_six_lines_trimmed();
    void label_line_forms();
    void bytes_are_utf8_with_bom_and_crlf();
    void written_and_read_model_is_equal();
    void written_and_read_with_decimal_point();
    void exponent_form_reads_back_exactly();
    void separators_in_names_and_labels_written_as_comma();
    void refused_tags_data();
    void refused_tags();
    void header_fields_data();
    void header_fields();
    void fire_codes_data();
    void fire_codes();
    void fire_code_written_data();
    void fire_code_written();
    void kind_tags_data();
    void kind_tags();
    void company_block_drops_trailing_empty_lines();
    void truncated_block_refused();
    void markers_inside_the_element_block();
    void refusals_name_the_file_line_data();
    void refusals_name_the_file_line();
    void read_values_are_strings_of_their_own();
    void any_line_break_cuts_as_the_text_reading_does();
    void handed_lines_keep_their_breaks_as_the_rules_say();
    void marker_pass_tests_only_what_the_rules_say();
    void layout_02_reads_50_line_records();
    void counts_checked_before_reading_data();
    void counts_checked_before_reading();
    void rail_orientation_must_be_whole();
    void without_bom_utf8_or_windows_1252();
    void degree_sign_is_one_character();
    void random_bytes_never_crash();
    void mutated_files_never_crash();
    void hostile_values_read_back_data();
    void hostile_values_read_back();
    void read_write_read_is_identical();
    void damaged_numbers_refused_data();
    void damaged_numbers_refused();
    void number_field_forms_data();
    void number_field_forms();
    void number_field_agrees_with_plain_reading();
    void tag_and_size_checked_before_reading();
};

// Pins the whole header line: tag, name and number joined by ":", fire code, load tag and page
// digits, each closed by ";". The tag, the "0" and the "135" come from the defaults of the model,
// as only the name, number and pages are set.
void TestConstructionFile::header_line_of_a_wall_construction()
{
    ConstructionFile f{};
    f.projectName = QStringLiteral("Hall 3");
    f.projectNumber = QStringLiteral("4711");
    f.pageDigits = page_digits({false, false, false, false, true, true, false, false, false, false, false});
    QCOMPARE(write_lines(f).first(), QStringLiteral(";03;Hall 3:4711;0;135;00001100000;"));
}

void TestConstructionFile::empty_table_gives_32_plus_notes_lines()
{
    ConstructionFile f = sample(0);
    const QStringList lines = write_lines(f);
    // The 32 are 27 fixed lines, three count lines and two marker lines; the sample adds two
    // remarks, no note line and one calculation remark, 35 in all.
    QCOMPARE(lines.size(), 32 + 2 + 0 + 1);
    // Index 27 is the count of the remarks. They fill 28 and 29, which puts the count of the note
    // at 30.
    QCOMPARE(lines.at(27), QStringLiteral("2"));
    QCOMPARE(lines.at(30), QStringLiteral("0"));   // the empty file note is the single line "0"
    QCOMPARE(lines.at(20), QStringLiteral("3"));
    QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("STWA;1;0;0;1;"));
    QCOMPARE(lines.last(), QStringLiteral("QXR_GRF__A;640;480;/tmp/bild.png;"));
    ConstructionFile none;
    // An unset sender is written as -1, and the picture line is written even without a picture,
    // with empty fields, so the file still ends as a complete one does.
    QCOMPARE(write_lines(none).at(20), QStringLiteral("-1"));
    QCOMPARE(write_lines(none).last(), QStringLiteral("QXR_GRF__A;;;;"));
    QCOMPARE(write_lines(none).size(), 32);
}

// A project block takes exactly six lines in the file whatever the model holds: shorter ones are
// filled with empty lines, longer ones cut, and each line is trimmed.
void TestConstructionFile::project_blocks_six_lines_trimmed()
{
    ConstructionFile f;
    for (int i = 0; i < 8; ++i)
        f.blocks[1] << QStringLiteral("  Zeile %1\t").arg(i);
    f.blocks[0] = {QStringLiteral(" A "), QStringLiteral("B")};
    const QStringList lines = write_lines(f);
    QCOMPARE(lines.mid(2, 6), (QStringList{"A", "B", "", "", "", ""}));
    QCOMPARE(lines.mid(8, 6), (QStringList{"Zeile 0", "Zeile 1", "Zeile 2", "Zeile 3", "Zeile 4", "Zeile 5"}));
    // Index 14 is the first line of the third block. It must be empty, or the surplus "Zeile 6" of
    // the second block has run over and shifted everything behind it.
    QCOMPARE(lines.at(14), QString());
}

// The label line is the label, ";", the position and one more ";". A position already ends in ";",
// so "F1" with "1;2;3;" gives "F1;1;2;3;;", and with neither only ";;" is left.
void TestConstructionFile::label_line_forms()
{
    ConstructionFile f;
    ElementRecord r = record("KF", "F", 0);
    f.elements.push_back(r);
    r[Text01] = QStringLiteral("F1");
    f.elements.push_back(r);
    r[XYPos] = QStringLiteral("1;2;3;");
    f.elements.push_back(r);
    const QStringList lines = write_lines(f);
    // Without remarks or notes the records start at index 30, and the label line is the one at
    // offset 22 of the 52 lines of a record.
    QCOMPARE(lines.at(30 + 22), QStringLiteral(";;"));
    QCOMPARE(lines.at(30 + 52 + 22), QStringLiteral("F1;;"));
    QCOMPARE(lines.at(30 + 104 + 22), QStringLiteral("F1;1;2;3;;"));
    const ReadResult back = read_lines(lines);
    QVERIFY(back.ok());
    // The closing ";" belongs to the line and not to the value, so a row without a position reads
    // back empty and not as ";".
    QCOMPARE(back.file.elements.at(0)[XYPos], QString());
    QCOMPARE(back.file.elements.at(2)[XYPos], QStringLiteral("1;2;3;"));
    QCOMPARE(back.file.elements.at(2)[Text01], QStringLiteral("F1"));
}

void TestConstructionFile::bytes_are_utf8_with_bom_and_crlf()
{
    const QByteArray bytes = encode({QStringLiteral("a°"), QStringLiteral("b")});
    // The literal is split after \xBF because the letter a is a hexadecimal digit and would be
    // taken into the escape. The expected bytes show that the last line ends in CR LF too.
    QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF" "a\xC2\xB0\r\nb\r\n"));
}

// Seven rows cover both row kinds and rows with and without a position; three tags show that the
// record layout is the same for all of them.
void TestConstructionFile::written_and_read_model_is_equal()
{
    for (const QString& tag : {QStringLiteral(";03;"), QStringLiteral(";S4;"), QStringLiteral(";C5;")}) {
        ConstructionFile f = sample(7);
        f.tag = tag;
        const ReadResult r = read_bytes(encode(write_lines(f)));
        QVERIFY2(r.ok(), qPrintable(tag));
        QCOMPARE(r.file, f);
    }
}

void TestConstructionFile::written_and_read_with_decimal_point()
{
    // Set before sample() is called, so its coordinates are written with a point while its literal
    // "1,5" keeps the comma. The file then holds both separators side by side.
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    ConstructionFile f = sample(2);
    f.elements[1][W10] = FloatToStr(12.5);
    QCOMPARE(f.elements[1][W10], QStringLiteral("12.5"));
    const ReadResult r = read_bytes(encode(write_lines(f)));
    QVERIFY(r.ok());
    QCOMPARE(file_number(r.file.elements[1][W10]), 12.5);
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    // The same file reads the same number under a decimal comma.
    QCOMPARE(file_number(r.file.elements[1][W10]), 12.5);
    QCOMPARE(file_number(QStringLiteral("12,5")), 12.5);
}

void TestConstructionFile::exponent_form_reads_back_exactly()
{
    const double tiny = 0.1 + 0.2 - 0.3;
    // FloatToStr gives 15 significant digits, so reading back must give the number those digits
    // name, not the last bits of tiny itself.
    QCOMPARE(FloatToStr(tiny), QStringLiteral("5,55111512312578E-17"));
    QCOMPARE(file_number(FloatToStr(tiny)), 5.55111512312578e-17);
    QCOMPARE(file_number(QStringLiteral("1,5E20")), 1.5e20);
    QCOMPARE(file_number(QStringLiteral("-2.5E-3")), -0.0025);
    QCOMPARE(file_number(QStringLiteral("1E-11")), 1e-11);
    QCOMPARE(file_number(QStringLiteral("")), 0.0);
}

// In the header ";" ends a field and ":" parts name from number, so neither may stay inside the
// name. Left as typed, "Halle; 3: Nord" would end the name field after "Halle" and push the rest
// into the fields behind it.
void TestConstructionFile::separators_in_names_and_labels_written_as_comma()
{
    ConstructionFile f = sample(1);
    f.projectName = QStringLiteral("Halle; 3: Nord");
    f.projectNumber = QStringLiteral("47;11");
    f.elements[0][Text01] = QStringLiteral("a;b");
    const QStringList lines = write_lines(f);
    QCOMPARE(lines.first(), QStringLiteral(";03;Halle, 3, Nord:47,11;0;135;00001100000;"));
    const ReadResult r = read_lines(lines);
    QVERIFY(r.ok());
    QCOMPARE(*r.file.projectName, QStringLiteral("Halle, 3, Nord"));
    QCOMPARE(*r.file.projectNumber, QStringLiteral("47,11"));
    // The fire code stands directly behind the name field, so a "0" here shows that no separator
    // was left to shift the fields.
    QCOMPARE(r.file.fireCode, QStringLiteral("0"));
    QCOMPARE(r.file.elements[0][Text01], QStringLiteral("a,b"));
    QCOMPARE(r.file.elements[0][XYPos], QStringLiteral("10;20;1;"));
}

// The refusal travels through the table as an int, which needs no registration of the enum with
// Qt. The lower case row shows that tags are compared exactly: ";C5;" is read elsewhere, ";c5;" is
// refused.
void TestConstructionFile::refused_tags_data()
{
    QTest::addColumn<QString>("line0");
    QTest::addColumn<int>("refusal");
    QTest::newRow("01") << ";01;Halle;0;135;00000000000;" << int(Refusal::NotConstructionFile);
    QTest::newRow("lower case") << ";c5;Halle;0;135;00000000000;" << int(Refusal::NotConstructionFile);
    QTest::newRow("empty") << "" << int(Refusal::NotConstructionFile);
    QTest::newRow("pdf") << "%PDF-1.4" << int(Refusal::PdfFile);
}

void TestConstructionFile::refused_tags()
{
    QFETCH(QString, line0);
    QFETCH(int, refusal);
    QStringList lines = empty_file_lines(";03;");
    lines[0] = line0;
    const ReadResult r = read_lines(lines);
    QCOMPARE(int(r.refusal), refusal);
    QCOMPARE(r.line, 1);
    QVERIFY(r.file.elements.empty());
}

void TestConstructionFile::header_fields_data()
{
    QTest::addColumn<QString>("line0");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("number");   // "-" : not named
    QTest::addColumn<QString>("fire");
    QTest::addColumn<int>("loadTag");
    QTest::addColumn<int>("pagesChecked");
    // The last column is the number of pages marked: two ones in the digits make 2.
    QTest::newRow("140, pages 5 and 6") << ";03;Halle 3:4711;0;140;00001100000;" << "Halle 3" << "4711" << "0" << 140 << 2;
    // A load field of "100" falls back to the tag 135, and a name field without ":" leaves the
    // number unset, which differs from an empty number.
    QTest::newRow("300 °C") << ";03;Halle 3;X300°C;100;11111111111;" << "Halle 3" << "-" << "X300°C" << 135 << 11;
    // Only the first ":" separates, so "A:B:C" is name "A" and number "B:C". A page field of one
    // digit marks no page, although that digit is 1.
    QTest::newRow("150") << ";S4;A:B:C;60;150;1;" << "A" << "B:C" << "60" << 150 << 0;
    // A name needs the ";" behind it. Without one it is not taken at all, and the fields behind it
    // get their defaults.
    QTest::newRow("no separator") << ";03;Halle 3" << "-" << "-" << "0" << 135 << 0;
    // The fire code, unlike the name, is taken up to the end of the line when its ";" is missing.
    QTest::newRow("unclosed fire") << ";03;Halle;60" << "Halle" << "-" << "60" << 135 << 0;
}

void TestConstructionFile::header_fields()
{
    QFETCH(QString, line0);
    QStringList lines = empty_file_lines(";03;");
    lines[0] = line0;
    const ReadResult r = read_lines(lines);
    QVERIFY(r.ok());
    QFETCH(QString, name);
    QFETCH(QString, number);
    QCOMPARE(r.file.projectName.value_or(QStringLiteral("-")), name);
    QCOMPARE(r.file.projectNumber.value_or(QStringLiteral("-")), number);
    QTEST(r.file.fireCode, "fire");
    QTEST(load_factor_tag(r.file.loadFactor), "loadTag");
    const std::array<bool, 11> pages = page_marks(r.file.pageDigits);
    // Counts the marked pages out of the eleven; the row decides the number, and the positions are
    // checked below for one row only.
    QTEST(int(std::count(pages.begin(), pages.end(), true)), "pagesChecked");
    // True for the first row alone, as the other row named "Halle 3" has no number. Index 4 and 5
    // are pages 5 and 6.
    if (name == QLatin1String("Halle 3") && number == QLatin1String("4711"))
        QVERIFY(pages[4] && pages[5]);
}

// An index of -1 means that nothing is chosen. For the minute codes the two indexes differ by
// three: 60 gives 1 and 4, 120 gives 3 and 6. The temperature codes have no first index and end at
// 0, 1 or 2.
void TestConstructionFile::fire_codes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("fireCase");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("final");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("temperature");
    QTest::newRow("none") << "0" << 0 << false << -1 << -1 << "" << true << "";
    QTest::newRow("FWD_60") << "60" << 60 << true << 1 << 4 << "FWD_60" << true << "";
    QTest::newRow("FWD_120") << "120" << 120 << true << 3 << 6 << "FWD_120" << true << "";
    QTest::newRow("X300") << "X300°C" << 300 << true << -1 << 0 << "300 °C" << true << "";
    // S300 chooses the same item and caption as X300 and differs only in that the choice is
    // disabled.
    QTest::newRow("S300") << "S300°C" << 300 << true << -1 << 0 << "300 °C" << false << "";
    QTest::newRow("X600") << "X600°C" << 600 << true << -1 << 1 << "600 °C" << true << "";
    // The S form exists for 300 only. With 600 the code still decodes and still counts as a fire
    // case, but no item is chosen.
    QTest::newRow("S600 chooses none") << "S600°C" << 600 << true << -1 << -1 << "" << true << "";
    QTest::newRow("E450") << "E450°C" << 450 << true << -1 << 2 << "450 °C" << true << "450";
    // A free temperature of 80 is still taken and 70 no longer; the latter is no error, it only
    // leaves the choice empty.
    QTest::newRow("E80") << "E80°C" << 80 << true << -1 << 2 << "80 °C" << true << "80";
    QTest::newRow("E70 below the range") << "E70°C" << 70 << true << -1 << -1 << "" << true << "";
    QTest::newRow("45") << "45" << 45 << true << -1 << -1 << "" << true << "";
}

void TestConstructionFile::fire_codes()
{
    QFETCH(QString, code);
    const FireSetting s = decode_fire_code(code);
    // Holds for every row, also for those that choose no item: decoding succeeds, and
    // fire_application() decides what can be chosen.
    QVERIFY(s.ok);
    QTEST(s.value, "value");
    const FireApplication a = fire_application(s);
    QTEST(a.fireCase, "fireCase");
    QTEST(a.firstIndex, "first");
    QTEST(a.finalIndex, "final");
    QTEST(a.buttonCaption, "caption");
    QTEST(a.choiceEnabled, "enabled");
    QTEST(a.freeTemperature, "temperature");
    // These two refusals do not depend on the row and are simply repeated with each one.
    QVERIFY(!decode_fire_code(QStringLiteral("abc")).ok);
    QVERIFY(!decode_fire_code(QStringLiteral("X300"), false).ok);
}

// The way back from the choice to the code. Items 0 and 1 are the fixed temperatures, 2 takes its
// number from the caption, 3 and 6 give minutes; switched off, the code is "0" whatever else is
// chosen.
void TestConstructionFile::fire_code_written_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("code");
    QTest::newRow("off whatever the choice") << false << 2 << true << "450 °C" << "0";
    // The caption has a blank before the degree sign and the code has none: "450 °C" becomes
    // "E450°C".
    QTest::newRow("free 450") << true << 2 << true << "450 °C" << "E450°C";
    QTest::newRow("300 enabled") << true << 0 << true << "" << "X300°C";
    QTest::newRow("300 disabled") << true << 0 << false << "" << "S300°C";
    QTest::newRow("600") << true << 1 << true << "" << "X600°C";
    QTest::newRow("FWD_30") << true << 3 << true << "" << "30";
    QTest::newRow("FWD_120") << true << 6 << true << "" << "120";
    // Fire case on but no item chosen still writes a valid code, "90".
    QTest::newRow("no item") << true << -1 << true << "" << "90";
}

void TestConstructionFile::fire_code_written()
{
    QFETCH(bool, on);
    QFETCH(int, item);
    QFETCH(bool, enabled);
    QFETCH(QString, caption);
    QTEST(fire_code(on, item, enabled, caption), "code");
}

void TestConstructionFile::kind_tags_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("anchors");
    QTest::addColumn<QString>("tag");
    // button: 0 none, 1 portal ceiling, 2 portal floor, 3 pipe clamp, 4..7 customer kinds
    QTest::newRow("wall") << 0 << 0 << false << ";03;";
    QTest::newRow("anchors") << 0 << 0 << true << ";S4;";
    // With both set the portal floor decides; the anchors change the tag of a plain wall from
    // ";03;" to ";S4;".
    QTest::newRow("portal floor wins over anchors") << 0 << 2 << true << ";08;";
    QTest::newRow("portal ceiling") << 0 << 1 << false << ";07;";
    QTest::newRow("pipe clamp") << 0 << 3 << false << ";09;";
    QTest::newRow("customer wall") << 1 << 4 << false << ";C3;";
    QTest::newRow("customer ceiling") << 1 << 6 << false << ";C5;";
    QTest::newRow("customer bearings") << 1 << 7 << false << ";C6;";
    // The customer edition has no default kind, so nothing chosen gives an empty tag, where the
    // standard edition gives ";03;".
    QTest::newRow("customer without kind") << 1 << 0 << false << "";
}

void TestConstructionFile::kind_tags()
{
    QFETCH(int, edition);
    QFETCH(int, button);
    QFETCH(bool, anchors);
    KindState s;
    s.edition = edition ? Edition::Customer : Edition::Standard;
    // Each flag is compared with a number of its own, so one flag at the most is set, and button 0
    // sets none. The anchors are a separate column because they can go together with a kind.
    s.portalCeiling = button == 1;
    s.portalFloor = button == 2;
    s.pipeClamp = button == 3;
    s.customerWall = button == 4;
    s.customerWallToWall = button == 5;
    s.customerCeiling = button == 6;
    s.customerBearings = button == 7;
    s.ceilingAnchors = anchors;
    QTEST(kind_tag(s), "tag");
}

// The file always holds six lines for the block, so filling and typed empty lines look alike. Only
// those at the end are dropped; the one between "A" and "B" stays, or "B" would move up a line.
void TestConstructionFile::company_block_drops_trailing_empty_lines()
{
    QStringList lines = empty_file_lines(";03;");
    const QStringList company{"A", "", "B", "", "", ""};
    for (int i = 0; i < 6; ++i)
        lines[2 + i] = company.at(i);
    const ReadResult r = read_lines(lines);
    QVERIFY(r.ok());
    QCOMPARE(r.file.blocks[0], (QStringList{"A", "", "B"}));
}

void TestConstructionFile::truncated_block_refused()
{
    // 52 × 3 + 10 element lines: a fourth record cut short is a truncated file.
    ConstructionFile f = sample(4);
    QStringList lines = write_lines(f);
    // The start of the element block: 30 lines of head and counts, then two remarks, no note and
    // one calculation remark.
    const int E = 30 + 2 + 0 + 1;
    QCOMPARE(lines.size(), E + 4 * 52 + 2);
    QStringList cut = lines.mid(0, E + 3 * 52 + 10);
    // The two closing lines go back on, so the file looks complete at its end and only the length
    // of the element block, 3 × 52 + 10 = 166 lines, gives the damage away.
    cut << lines.mid(lines.size() - 2);
    const ReadResult r = read_lines(cut);
    QCOMPARE(int(r.refusal), int(Refusal::Truncated));
    QVERIFY(r.line > E);
    // Cut without the markers too.
    QCOMPARE(int(read_lines(lines.mid(0, E + 3 * 52 + 10)).refusal), int(Refusal::Truncated));
    // Whole records without the closing lines: cut at a record boundary,
    // the fourth record lost; refused as incomplete at the last line.
    const ReadResult whole = read_lines(lines.mid(0, E + 3 * 52));
    QCOMPARE(int(whole.refusal), int(Refusal::Incomplete));
    // The refusal names the last line there is, 33 + 156 = 189.
    QCOMPARE(whole.line, E + 3 * 52);
    // The edge-profile line alone is a cut too: the picture line is last.
    const ReadResult edgeOnly = read_lines(lines.mid(0, lines.size() - 1));
    QCOMPARE(int(edgeOnly.refusal), int(Refusal::Incomplete));
    QCOMPARE(edgeOnly.line, int(lines.size()) - 1);
    // A picture line without an edge-profile line reads: the boxes stay.
    QStringList noEdge = lines;
    // Takes out the edge-profile line, the last but one, and leaves the picture line at the end.
    noEdge.removeAt(lines.size() - 2);
    const ReadResult picture = read_lines(noEdge);
    QVERIFY(picture.ok());
    QCOMPARE(picture.file.elements.size(), std::size_t(4));
    QVERIFY(!picture.file.edgeProfiles);
}

void TestConstructionFile::markers_inside_the_element_block()
{
    ConstructionFile f = sample(3);
    QStringList lines = write_lines(f);
    const QString edge = lines.at(lines.size() - 2);
    const QString picture = lines.last();
    lines.removeLast();
    lines.removeLast();
    const int E = 33;
    // Both go into the second record, next to each other. The insert at E + 5 comes last, as it
    // moves everything behind it down by one.
    lines.insert(E + 52 + 7, edge);
    lines.insert(E + 52 + 8, picture);
    lines.insert(E + 5, QStringLiteral("QXR_GRF__A;1;1;/second.png;"));
    const ReadResult r = read_lines(lines);
    QVERIFY(r.ok());
    // Equal elements show that all three marker lines, the unused second picture line included,
    // were taken out before the block was cut into records of 52.
    QCOMPARE(r.file.elements, f.elements);
    QCOMPARE(r.file.edgeProfiles, f.edgeProfiles);
    // The first picture line counts.
    QCOMPARE(r.file.picture->path, QStringLiteral("/second.png"));
}

void TestConstructionFile::refusals_name_the_file_line_data()
{
    // Where the two marker lines stand, counted in element-block lines.
    QTest::addColumn<int>("markersAt");
    // With -1 the marker lines stay where the writer puts them.
    QTest::newRow("at the end") << -1;
    QTest::newRow("before the first record") << 0;
    QTest::newRow("inside the damaged record") << 52 + 3;
    QTest::newRow("after the damaged line") << 52 + W10 + 5;
}

void TestConstructionFile::refusals_name_the_file_line()
{
    // The marker lines are taken out before the records are cut; a refusal
    // still names the line of the file the user would look at.
    QFETCH(int, markersAt);
    QStringList lines = write_lines(sample(3));
    const int E = 33;
    // The refusal must call the field W13, which is W10 + 3.
    lines[E + 52 + W10 + 3] = QStringLiteral("12abc");   // W13 of the second record
    if (markersAt >= 0) {
        const QString edge = lines.at(lines.size() - 2);
        const QString picture = lines.last();
        lines.removeLast();
        lines.removeLast();
        // The picture goes in first and the edge line then at the same index, so the edge line
        // ends up ahead. The other order would not do: a line directly after a picture line is not
        // tested for being a marker.
        lines.insert(E + markersAt, picture);
        lines.insert(E + markersAt, edge);
    }
    const ReadResult bad = read_lines(lines);
    QCOMPARE(int(bad.refusal), int(Refusal::BadNumber));
    // The expected line is searched for in the changed list, so it already counts the markers
    // standing before it; the 1 is added because file lines count from 1.
    QCOMPARE(bad.line, lines.indexOf(QStringLiteral("12abc")) + 1);
    QCOMPARE(bad.field, QStringLiteral("W13"));

    // Ten lines short: the last line of the cut record is named.
    lines[lines.indexOf(QStringLiteral("12abc"))] = QStringLiteral("0");
    const auto is_marker = [](const QString& l) {
        return l.startsWith(QLatin1String("STWA")) || l.startsWith(QLatin1String("QXR_GRF__A"));
    };
    // Marker lines at the end must survive the cut, so the ten lines are taken from in front of
    // them; elsewhere there is nothing to spare at the end.
    const qsizetype tail = markersAt < 0 ? 2 : 0;
    lines.remove(lines.size() - tail - 10, 10);
    qsizetype last = lines.size() - 1;
    // Steps back over closing marker lines to the last line that belongs to an element, which is
    // the one the refusal has to name.
    while (is_marker(lines.at(last)))
        --last;
    const ReadResult cut = read_lines(lines);
    QCOMPARE(int(cut.refusal), int(Refusal::Truncated));
    QCOMPARE(cut.line, int(last) + 1);
}

void TestConstructionFile::read_values_are_strings_of_their_own()
{
    // The values of a record are read into one block of memory; each must
    // still behave as a string of its own, with the model kept or gone.
    ConstructionFile f = sample(3);
    f.elements[1][Bauteil] = QStringLiteral("Träger links");
    f.elements[1][W10 + 5] = QStringLiteral("-12,75");
    std::vector<ElementRecord> kept;
    QString bauteil;
    QString kind;
    {
        const ReadResult r = read_bytes(encode(write_lines(f)));
        QVERIFY(r.ok());
        QCOMPARE(r.file.elements, f.elements);
        for (const ElementRecord& e : r.file.elements)
            for (const QString& v : e.values)
                if (!v.isEmpty())
                    QCOMPARE(v.constData()[v.size()], QChar(0));   // ends as every string does
        // Copies of the values outlive the ReadResult, which goes at the end of this scope;
        // whatever memory they share must stay alive for them.
        kept = r.file.elements;
        bauteil = r.file.elements[1][Bauteil];
        kind = r.file.elements[2][LK];
    }
    // A value changed changes alone, while others share its block ...
    bauteil[0] = QLatin1Char('t');
    bauteil.append(QStringLiteral(" (neu)"));
    QCOMPARE(bauteil, QStringLiteral("träger links (neu)"));
    QCOMPARE(kept, f.elements);
    // ... and once it is the last one holding the block, in its place.
    kept.clear();
    // Longer than the value was by far, so growing in place would run over the neighbouring values
    // if the string took their room for its own.
    kind.append(QStringLiteral("-Kraft mit einem langen Anhang, länger als der Rest der Zeile"));
    kind.prepend(QLatin1Char('>'));
    QCOMPARE(kind, QStringLiteral(">WK-Kraft mit einem langen Anhang, länger als der Rest der Zeile"));
    // Removes all but three characters; the check below wants the closing null moved along to the
    // new end.
    kind.chop(kind.size() - 3);
    QCOMPARE(kind, QStringLiteral(">WK"));
    QCOMPARE(kind.constData()[kind.size()], QChar(0));
}

void TestConstructionFile::any_line_break_cuts_as_the_text_reading_does()
{
    // CR LF, LF or a lone CR end a line, wherever they fall among the
    // characters (the reader looks at several at a time): the bytes read as
    // the lines the platform's text reading cuts from them.
    QStringList lines = write_lines(sample(4));
    // An empty line among mixed breaks is the hard case: a CR ending the line before it and an LF
    // ending it make one CR LF, and the line vanishes. The result is therefore compared with
    // split_lines() on the same bytes and not with the lines put in.
    lines[40] = QString();
    lines[41] = QStringLiteral("Teil mit Ümlaut und einem längeren Namen");
    // A fixed seed gives the same sequence in every run, so a failing round can be repeated.
    QRandomGenerator rng(5150);
    const char* const breaks[] = {"\r\n", "\n", "\r"};
    for (int round = 0; round < 200; ++round) {
        QByteArray bytes("\xEF\xBB\xBF");
        for (const QString& l : lines) {
            bytes += l.toUtf8();
            bytes += breaks[rng.bounded(3)];
        }
        if (rng.bounded(2))
            bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);   // no break after the last line
        const ReadResult bytesRead = read_bytes(bytes);
        const ReadResult linesRead = read_lines(split_lines(decode_text_file(bytes)));
        // Refusals are compared as well as models, so the two ways must agree on files that are
        // not accepted too.
        QCOMPARE(int(bytesRead.refusal), int(linesRead.refusal));
        QCOMPARE(bytesRead.line, linesRead.line);
        QCOMPARE(bytesRead.file, linesRead.file);
        QVERIFY(bytesRead.numbers == linesRead.numbers);
    }
}

void TestConstructionFile::handed_lines_keep_their_breaks_as_the_rules_say()
{
    // Lines handed over (not cut from a file) may hold a line break: a text
    // field gets a blank for it, a number field is kept as it stands.
    QStringList lines = write_lines(sample(2));
    const int E = 33;
    // CR LF counts as one break and gives one blank, not two.
    lines[E + 52 + Bauteil] = QStringLiteral("Teil\r\nzwei");
    lines[E + 52 + X] = QStringLiteral("5\n");
    const ReadResult r = read_lines(lines);
    QVERIFY(r.ok());
    QCOMPARE(r.file.elements[1][Bauteil], QStringLiteral("Teil zwei"));
    QCOMPARE(r.file.elements[1][X], QStringLiteral("5\n"));
    // The break at the end of "5\n" is dropped like a blank when the number is read, while the
    // text of the field keeps it. The numbers stand beside the model, found by row and field.
    QCOMPARE(r.numbers[1][X], 5.0);
}

void TestConstructionFile::marker_pass_tests_only_what_the_rules_say()
{
    // A line after a picture line is not tested: here it is a second edge
    // line, which then stays in the element block as a value, with the
    // blank before it that the writer gives such a value.
    ConstructionFile f;
    // No remarks or notes here, so the record starts at index 30 and its first line is the
    // Bauteil.
    f.elements.push_back(record("KF", "F", 1));
    QStringList lines = write_lines(f);
    lines.removeLast();
    lines.removeLast();
    QStringList tail{QStringLiteral("QXR_GRF__A;;;a.png;")};
    lines.insert(30, tail.first());
    lines.insert(31, QStringLiteral("STWA;1;1;1;1;"));
    // Takes out the original Bauteil line. With the picture line removed by the reader, the second
    // inserted line then stands in its place and the block has 52 lines again.
    lines.removeAt(32);   // keep 52 element lines
    const ReadResult r = read_lines(lines);
    QVERIFY(r.ok());
    QVERIFY(!r.file.edgeProfiles);
    QCOMPARE(r.file.elements.at(0)[Bauteil], QStringLiteral(" STWA;1;1;1;1;"));
}

void TestConstructionFile::layout_02_reads_50_line_records()
{
    ConstructionFile f = sample(3);
    f.tag = QStringLiteral(";03;");
    QStringList lines = write_lines(f);
    // Drop LN and ZN of every record: the older layout.
    const int E = 33;
    // Goes from the last record to the first, and within a record from offset 51 to 50, so a
    // removal never moves a line still to be removed. What is left is 3 × 50 element lines.
    for (int k = 2; k >= 0; --k) {
        lines.removeAt(E + 52 * k + 51);
        lines.removeAt(E + 52 * k + 50);
    }
    lines[0].replace(0, 4, QStringLiteral(";02;"));
    const ReadResult r = read_lines(lines);
    QVERIFY(r.ok());
    QCOMPARE(r.file.elements.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i) {
        // The two fields the older layout lacks read as empty strings, while the fields before
        // them keep their places in all three records.
        QCOMPARE(r.file.elements[i][LN], QString());
        QCOMPARE(r.file.elements[i][ZN], QString());
        QCOMPARE(r.file.elements[i][Bauteil], f.elements[i][Bauteil]);
        QCOMPARE(r.file.elements[i][W35], f.elements[i][W35]);
    }
}

// In the sample without rows the three counts stand at index 27, 30 and 31, the calculation remark
// at 32 and the markers at 33 and 34. The last column is the line, counted from 1, that the
// refusal must name.
void TestConstructionFile::counts_checked_before_reading_data()
{
    QTest::addColumn<int>("lineIndex");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("reported");
    QTest::newRow("empty count") << 27 << "" << 28;
    QTest::newRow("not whole") << 27 << "2,5" << 28;
    QTest::newRow("negative") << 27 << "-1" << 28;
    // The largest 32-bit int: adding it to a line index in an int would overflow, so the count has
    // to be compared with the lines that are left.
    QTest::newRow("past the end") << 27 << "2147483647" << 28;
    QTest::newRow("into the markers") << 31 << "2" << 28;
    QTest::newRow("count reads a marker") << 30 << "2" << 34;
    QTest::newRow("second count broken") << 30 << "x" << 31;
}

void TestConstructionFile::counts_checked_before_reading()
{
    QFETCH(int, lineIndex);
    QFETCH(QString, value);
    QStringList lines = write_lines(sample(0));
    lines[lineIndex] = value;
    const ReadResult r = read_lines(lines);
    QCOMPARE(int(r.refusal), int(Refusal::BadCount));
    QTEST(r.line, "reported");
}

// The writer puts out an empty orientation as it is; it is the reader that refuses it, and for NC7
// rows only.
void TestConstructionFile::rail_orientation_must_be_whole()
{
    ConstructionFile f;
    ElementRecord rail = record("NC7", "MS 41/41", 0);
    rail[Richtung] = QStringLiteral("1");
    f.elements.push_back(rail);
    QVERIFY(read_lines(write_lines(f)).ok());
    f.elements[0][Richtung] = QString();
    const ReadResult r = read_lines(write_lines(f));
    QCOMPARE(int(r.refusal), int(Refusal::BadOrientation));
    // The block starts at index 30 and the orientation is offset 5 of the record; 1 more makes it
    // a line number: 36.
    QCOMPARE(r.line, 30 + 5 + 1);
    // Other rows take any orientation text.
    f.elements[0][LK] = QStringLiteral("KF");
    QVERIFY(read_lines(write_lines(f)).ok());
}

void TestConstructionFile::without_bom_utf8_or_windows_1252()
{
    QStringList lines = write_lines(sample(0));
    lines[1] = QStringLiteral("Büro °");
    // Cuts off the three bytes of the mark and keeps the UTF-8 text behind it.
    const QByteArray utf8 = encode(lines).mid(3);
    QCOMPARE(read_bytes(utf8).file.assembly, QStringLiteral("Büro °"));
    QByteArray latin;
    for (const QString& l : lines)
        latin += l.toLatin1() + "\r\n";
    QCOMPARE(read_bytes(latin).file.assembly, QStringLiteral("Büro °"));
    latin.replace("\r\n", "\n");
    QCOMPARE(read_bytes(latin).file.assembly, QStringLiteral("Büro °"));
}

void TestConstructionFile::degree_sign_is_one_character()
{
    QStringList lines = write_lines(sample(0));
    lines[0] = QStringLiteral(";03;A:1;E450°C;100;00000000000;");
    const ReadResult r = read_bytes(encode(lines));
    QVERIFY(r.ok());
    QCOMPARE(decode_fire_code(r.file.fireCode).value, 450);
    // The sign is two bytes in UTF-8 but one character once decoded. Read byte by byte, the code
    // would be seven long and the "°C" at its end would not be recognised.
    QCOMPARE(r.file.fireCode.size(), 6);
}

void TestConstructionFile::random_bytes_never_crash()
{
    QRandomGenerator rng(4711);
    for (int round = 0; round < 300; ++round) {
        QByteArray bytes(int(rng.bounded(4000)), '\0');
        for (char& c : bytes)
            c = char(rng.bounded(256));
        // Every third round starts with a valid tag, so the noise gets past the tag check and into
        // the code behind it. The outcome is ignored; returning at all is the test.
        if (round % 3 == 0)
            bytes.prepend(";03;");
        (void)read_bytes(bytes);
    }
}

void TestConstructionFile::mutated_files_never_crash()
{
    // A valid file with single lines replaced by hostile values: every
    // outcome is a model or a refusal.
    const QStringList base = write_lines(sample(3));
    const QStringList hostile{"", "-1", "999999999999", "2147483647", "STWA;", "QXR_GRF__A", "NC7", ";;;;;;", "x",
                              "1E999", "-", "°°°"};
    // 191 lines with 12 values each, and for every index also the file cut off before it,
    // beginning with no line at all.
    for (int i = 0; i < base.size(); ++i) {
        for (const QString& h : hostile) {
            QStringList lines = base;
            lines[i] = h;
            const ReadResult r = read_lines(lines);
            if (r.ok())
                QVERIFY(r.file.elements.size() <= 3);
        }
        (void)read_lines(base.mid(0, i));
    }
}

void TestConstructionFile::hostile_values_read_back_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("back");   // as the writer gives it
    // A value starting like a marker line gets a blank in front, or the reader would take the line
    // out of the records and every value behind it would move up.
    QTest::newRow("edge marker") << "STWA 1" << " STWA 1";
    QTest::newRow("edge marker alone") << "STWA" << " STWA";
    QTest::newRow("picture marker") << "QXR_GRF__A 1" << " QXR_GRF__A 1";
    QTest::newRow("CR") << "a\rb" << "a b";
    QTest::newRow("LF") << "a\nb" << "a b";
    QTest::newRow("CR LF") << "a\r\nb" << "a b";
    // The break becomes a blank first, so the marker text no longer starts a line and needs no
    // blank in front of the value.
    QTest::newRow("break then marker") << "a\nSTWA 0" << "a STWA 0";
    QTest::newRow("tab") << "a\tb" << "a\tb";
    // Put together from parts, because a C string would end at the null character.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << QString("a") + QChar(0) + "b";
    QTest::newRow("colon") << "a:b" << "a:b";
    QTest::newRow("long") << QString(10000, QChar('x')) << QString(10000, QChar('x'));
}

void TestConstructionFile::hostile_values_read_back()
{
    // Every text the user types goes into some line: whatever it holds, the
    // file reads back with the same shape and the value as written.
    QFETCH(QString, value);
    QFETCH(QString, back);
    ConstructionFile f = sample(3);
    f.assembly = value;
    f.blocks[1] = {value};
    // Two lines, so the value also stands behind a count; a break left inside would make the block
    // longer than its count says.
    f.note = {value, value};
    for (ElementRecord& r : f.elements) {
        r[Text01] = value;
        r[Text02] = value;
        r[Bauteil] = value;
        r[LN] = value;
    }
    const ReadResult r = read_bytes(encode(write_lines(f)));
    QVERIFY2(r.ok(), qPrintable(QStringLiteral("refused at line %1").arg(r.line)));
    QCOMPARE(r.file.elements.size(), std::size_t(3));
    QCOMPARE(r.file.assembly, back);
    QCOMPARE(r.file.blocks[1], QStringList{back});
    QCOMPARE(r.file.note, (QStringList{back, back}));
    for (const ElementRecord& e : r.file.elements) {
        QCOMPARE(e[Text01], back);
        QCOMPARE(e[Text02], back);
        QCOMPARE(e[Bauteil], back);
        QCOMPARE(e[LN], back);
        // Kraft1 was not changed; finding "1,5" there shows that no line was added or lost in
        // front of it.
        QCOMPARE(e[Kraft1], QStringLiteral("1,5"));
    }
    QCOMPARE(r.file.edgeProfiles, f.edgeProfiles);
    QCOMPARE(r.file.picture, f.picture);
    // Separators of the header and the label line still become ",".
    f.projectName = QStringLiteral("STWA\r\nHalle;3");
    f.elements[0][Text01] = QStringLiteral("a;b\nc");
    const ReadResult h = read_bytes(encode(write_lines(f)));
    QVERIFY(h.ok());
    // The break gives one blank and ";" a comma. No blank is put before "STWA" here, because the
    // name stands behind the tag and cannot begin a line.
    QCOMPARE(*h.file.projectName, QStringLiteral("STWA Halle,3"));
    QCOMPARE(h.file.elements[0][Text01], QStringLiteral("a,b c"));
}

void TestConstructionFile::read_write_read_is_identical()
{
    // Every file the reader accepts reads back as the same model once
    // written: the shipped samples, each edited at random lines.
    const QDir dir(pontix_test::source_dir() + QStringLiteral("/data/install/Samples"));
    const QStringList names = dir.entryList({QStringLiteral("*.st2"), QStringLiteral("*.stk")}, QDir::Files);
    // An empty or missing folder would let the loop below pass without testing anything.
    QVERIFY(names.size() >= 20);
    const QStringList pieces{"STWA", "STWA;1;0;1;0;", "QXR_GRF__A;1;2;p;", " ", "\t", ";", ":", ";;;", "0", "-1",
                             "1,5", "1.5E-3", "abc", QString(QChar(0)), "°", "\xC3", "NC7", "x:y;z", "E", "INF"};
    QRandomGenerator rng(20261214);
    int accepted = 0;
    for (const QString& name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = split_lines(decode_text_file(file.readAll()));
        for (int round = 0; round < 200; ++round) {
            QStringList edited = lines;
            const int edits = 1 + int(rng.bounded(3));
            for (int k = 0; k < edits; ++k) {
                const int at = int(rng.bounded(edited.size()));
                QString piece = pieces.at(int(rng.bounded(pieces.size())));
                // Replaces, prepends, appends or inserts. Inserting also moves all lines behind
                // it, so counts and records no longer fit and the reader is tried on shifted files
                // too.
                switch (rng.bounded(4)) {
                case 0: edited[at] = piece; break;
                case 1: edited[at].prepend(piece); break;
                case 2: edited[at].append(piece); break;
                default: edited.insert(at, piece); break;
                }
            }
            const ReadResult first = read_lines(edited);
            // Refused files have no model to write again; the rule tested covers accepted ones
            // only.
            if (!first.ok())
                continue;
            ++accepted;
            const ReadResult second = read_bytes(encode(write_lines(first.file)));
            QVERIFY2(second.ok(), qPrintable(QStringLiteral("%1 round %2: refused at line %3")
                                                 .arg(name).arg(round).arg(second.line)));
            // Compares the second model with the first, not with the edited lines: the first
            // reading may tidy the text, but from then on writing and reading must change nothing.
            QVERIFY2(second.file == first.file, qPrintable(QStringLiteral("%1 round %2").arg(name).arg(round)));
        }
        // The samples themselves, unedited.
        const ReadResult plain = read_lines(lines);
        QVERIFY2(plain.ok(), qPrintable(name));
        QVERIFY(read_bytes(encode(write_lines(plain.file))).file == plain.file);
    }
    // Makes sure that enough of the edited files were accepted, at least 4000 being tried, as the
    // skip above would otherwise hide a reader that refuses nearly everything.
    QVERIFY2(accepted > 500, qPrintable(QString::number(accepted)));
}

// The accepted column is about the form and the range of a double only. Whether the value also
// fits a certain field is decided in the test by field_range().
void TestConstructionFile::damaged_numbers_refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("letters inside") << "12abc34" << false << 0.0;
    QTest::newRow("exponent past the range") << "1E400" << false << 0.0;
    QTest::newRow("lower exponent past the range") << "1e999" << false << 0.0;
    QTest::newRow("NaN") << "NaN" << false << 0.0;
    QTest::newRow("infinite") << "INF" << false << 0.0;
    QTest::newRow("infinite below") << "-INF" << false << 0.0;
    QTest::newRow("unit behind") << "12,5 kN" << false << 0.0;
    QTest::newRow("two separators") << "1.234,5" << false << 0.0;
    QTest::newRow("sign alone") << "-" << false << 0.0;
    QTest::newRow("exponent alone") << "E5" << false << 0.0;
    QTest::newRow("twenty digits") << "-99999999999999999999" << true << -1e20;
    QTest::newRow("largest double") << "1E308" << true << 1e308;
    QTest::newRow("largest double below") << "-1,0E308" << true << -1e308;
    QTest::newRow("empty") << "" << true << 0.0;
    QTest::newRow("comma") << "12,5" << true << 12.5;
    QTest::newRow("point") << "12.5" << true << 12.5;
    QTest::newRow("negative") << "-0,25" << true << -0.25;
    QTest::newRow("exponent") << "5,55111512312578E-17" << true << 5.55111512312578e-17;
    QTest::newRow("exponent with point") << "-2.5E-3" << true << -0.0025;
    QTest::newRow("large exponent") << "1,5E20" << true << 1.5e20;
    QTest::newRow("whole") << "4711" << true << 4711.0;
    QTest::newRow("blanks around") << " 7 " << true << 7.0;
}

void TestConstructionFile::damaged_numbers_refused()
{
    // A damaged number is refused with its line and field, never read as
    // another number; what the writer writes reads back as that number.
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    QCOMPARE(file_number_value(text).has_value(), accepted);
    if (accepted)
        QCOMPARE(*file_number_value(text), value);
    ConstructionFile f = sample(2);
    // The writer puts the damaged text out as it stands, so the refusal comes from the reader.
    f.elements[1][W10 + 3] = text;   // W13
    const ReadResult r = read_bytes(encode(write_lines(f)));
    // A number beyond the field's range is refused too, as such.
    const bool inRange = accepted && std::fabs(value) <= field_range(W10 + 3);
    QCOMPARE(r.ok(), inRange);
    if (!inRange) {
        QCOMPARE(int(r.refusal), int(accepted ? Refusal::OutOfRange : Refusal::BadNumber));
        const int E = 30 + 2 + 0 + 1;
        QCOMPARE(r.line, E + 52 + W10 + 3 + 1);
        QCOMPARE(r.field, QStringLiteral("W13"));
        QCOMPARE(r.text, text);
    }
    // The sender index is a number field of the project block.
    QStringList lines = write_lines(sample(0));
    // Index 20 is the sender. No field range is applied to it in these checks, so it must be read
    // exactly when the text is a number.
    lines[20] = text;
    const ReadResult s = read_lines(lines);
    QCOMPARE(s.ok(), accepted);
    if (!accepted)
        QCOMPARE(s.line, 21);
}

void TestConstructionFile::tag_and_size_checked_before_reading()
{
    QTemporaryDir dir;
    // A file far larger than any construction is refused unread, whatever
    // it starts with.
    const QString huge = dir.filePath(QStringLiteral("gross.stk"));
    {
        // The inner block ends the life of the QFile, which writes out and closes the file before
        // read_file() opens it.
        QFile f(huge);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(encode(write_lines(sample(3))));
        QVERIFY(f.resize(100 * 1024 * 1024));   // sparse: costs no disk
    }
    // The file begins with a whole valid construction, so only the size can be the reason for the
    // refusal.
    QCOMPARE(int(read_file(huge).refusal), int(Refusal::TooLarge));
    // Just below the limit, a file of another kind is refused by its tag.
    const QString other = dir.filePath(QStringLiteral("andere.stk"));
    {
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
        // Exactly kMaxFileBytes, so the limit itself still counts as allowed and the tag gets its
        // turn.
        QVERIFY(f.resize(kMaxFileBytes));
    }
    QCOMPARE(int(read_file(other).refusal), int(Refusal::PdfFile));
    const QString good = dir.filePath(QStringLiteral("gut.stk"));
    // An empty text from write_file_whole() means that the file was written.
    QVERIFY(write_file_whole(good, encode(write_lines(sample(3)))).isEmpty());
    const ReadResult r = read_file(good);
    QVERIFY(r.ok());
    QCOMPARE(r.file, read_bytes(encode(write_lines(sample(3)))).file);
    const ReadResult missing = read_file(dir.filePath(QStringLiteral("fehlt.stk")));
    QCOMPARE(int(missing.refusal), int(Refusal::Unreadable));
    // A file that cannot be opened has no line to name; the refusal carries a text instead.
    QVERIFY(!missing.text.isEmpty());
}

void TestConstructionFile::number_field_forms_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("value");
    // Signs and zeros: a negative zero reads as plain zero.
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("minus zero") << "-0" << true << 0.0;
    // Digits that are all zero are zero whatever the exponent, so "-0,000e-400" is no underflow
    // and "0e999999" below no overflow.
    QTest::newRow("minus zero with exponent") << "-0,000e-400" << true << 0.0;
    QTest::newRow("zero, huge exponent") << "0e999999" << true << 0.0;
    QTest::newRow("plus") << "+5" << true << 5.0;
    QTest::newRow("leading zeros") << "-00012,50" << true << -12.5;
    // Separators at either end.
    QTest::newRow("comma first") << ",5" << true << 0.5;
    QTest::newRow("point first, sign") << "-.5" << true << -0.5;
    QTest::newRow("separator last") << "5," << true << 5.0;
    QTest::newRow("separator before exponent") << "5.e3" << true << 5000.0;
    QTest::newRow("comma and exponent") << "+,25E+2" << true << 25.0;
    QTest::newRow("separator alone") << "," << false << 0.0;
    QTest::newRow("separator and exponent") << ".e3" << false << 0.0;
    QTest::newRow("sign and separator") << "-," << false << 0.0;
    QTest::newRow("two signs") << "+-5" << false << 0.0;
    QTest::newRow("sign after blank") << "- 5" << false << 0.0;
    // Exponents.
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("exponent sign only") << "1e+" << false << 0.0;
    QTest::newRow("two exponents") << "1e5e5" << false << 0.0;
    QTest::newRow("exponent with separator") << "1e5,5" << false << 0.0;
    QTest::newRow("exponent leading zeros") << "1E-00005" << true << 1e-5;
    // The length of an exponent says nothing about its size: after the leading zeros only 3 is
    // left.
    QTest::newRow("long exponent") << "1e0000000000000000000003" << true << 1000.0;
    // The range of a double: overflow and underflow refused, the smallest
    // and largest numbers read.
    QTest::newRow("largest") << "1,7976931348623157e308" << true << 1.7976931348623157e308;
    QTest::newRow("past the largest") << "1,8e308" << false << 0.0;
    QTest::newRow("minus past the largest") << "-1,8e308" << false << 0.0;
    // Nearly 1e309 without any exponent, so the range must be judged from the value and not from
    // the exponent written.
    QTest::newRow("309 digits") << QString(309, QLatin1Char('9')) << false << 0.0;
    QTest::newRow("smallest normal") << "2,2250738585072014E-308" << true << 2.2250738585072014e-308;
    QTest::newRow("subnormal") << "1e-310" << true << 1e-310;
    QTest::newRow("smallest subnormal") << "4,9406564584124654e-324" << true << 4.9406564584124654e-324;
    // The smallest double above zero is about 4.94e-324. Anything over half of it, about
    // 2.47e-324, rounds up to it, so 3e-324 is read, while 2e-324 would become zero and is
    // refused.
    QTest::newRow("rounds up to the smallest") << "3e-324" << true << 4.9406564584124654e-324;
    QTest::newRow("underflow to zero") << "2e-324" << false << 0.0;
    QTest::newRow("far below the range") << "-1e-400" << false << 0.0;
    QTest::newRow("digits far behind the point") << QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1")
                                               << false << 0.0;
    QTest::newRow("many digits") << QStringLiteral("1") + QString(40, QLatin1Char('0')) + QStringLiteral(",5")
                               << true << 1e40;
    QTest::newRow("rounding at 17 digits") << "0,10000000000000000555" << true << 0.1;
    // Fifteen digits are read at once, sixteen the full way: the same values.
    QTest::newRow("fifteen digits") << "-123456789012345" << true << -123456789012345.0;
    QTest::newRow("fifteen behind the point") << "0,123456789012345" << true << 0.123456789012345;
    // This is 2 to the power of 53 plus 1, which no double holds; it lies halfway between two
    // doubles and rounds to the even one, 9007199254740992.
    QTest::newRow("sixteen digits") << "9007199254740993" << true << 9007199254740992.0;
    QTest::newRow("sixteen behind the point") << ",1000000000000001" << true << 0.1000000000000001;
    // Blanks around, and nothing else.
    QTest::newRow("blank") << " " << true << 0.0;
    QTest::newRow("tabs around") << "\t7,5\t" << true << 7.5;
    QTest::newRow("no-break space around") << QStringLiteral("\u00a07\u00a0") << true << 7.0;
    QTest::newRow("blank inside") << "1 000" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    // Qt counts these and the Arabic digit as digits as well, so a test by QChar::isDigit() alone
    // would let them in.
    QTest::newRow("wide digits") << QStringLiteral("\uff11\uff12") << false << 0.0;
    QTest::newRow("arabic digit") << QStringLiteral("\u0663") << false << 0.0;
    QTest::newRow("nul inside") << QStringLiteral("1") + QChar(0) + QStringLiteral("2") << false << 0.0;
    // No infinity in any form.
    QTest::newRow("INF") << " INF " << false << 0.0;
    QTest::newRow("-INF") << "-INF" << false << 0.0;
    QTest::newRow("+INF") << "+INF" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("Infinity") << "Infinity" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
}

void TestConstructionFile::number_field_forms()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, value);
    const std::optional<double> read = file_number_value(text);
    QVERIFY2(read.has_value() == accepted, qPrintable(shown(read)));
    if (accepted)
        QVERIFY2(same_bits(*read, value), qPrintable(shown(read)));
    QCOMPARE(shown(plain_number_value(text)), shown(read));
    // file_number() gives 0.0 for a refused text, so its result alone cannot tell a refusal from a
    // zero; file_number_value() can.
    QCOMPARE(file_number(text), accepted ? value : 0.0);
}

void TestConstructionFile::number_field_agrees_with_plain_reading()
{
    // Strings made of what numbers are made of, in every order and length,
    // with long digit runs and exponents near the ends of the range.
    QRandomGenerator rng(4711);
    const QString pieces[] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("9"),
        QStringLiteral("00000"), QStringLiteral("123456789"), QStringLiteral("99999999999999999999"),
        QStringLiteral(","), QStringLiteral("."), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral("e"), QStringLiteral("E"), QStringLiteral("e-3"), QStringLiteral("E+2"),
        QStringLiteral("e308"), QStringLiteral("e-308"), QStringLiteral("e-320"), QStringLiteral("e-324"),
        QStringLiteral("e309"), QStringLiteral(" "), QStringLiteral("\t"), QStringLiteral("x"),
        QStringLiteral("INF"), QStringLiteral("\u00e9"),
    };
    const int n = int(std::size(pieces));
    int accepted = 0;
    for (int i = 0; i < 200000; ++i) {
        QString text;
        // Up to six pieces, and now and then none, which is the empty field.
        const int parts = int(rng.bounded(7));
        for (int k = 0; k < parts; ++k)
            text += pieces[rng.bounded(n)];
        const std::optional<double> read = file_number_value(text);
        const std::optional<double> plain = plain_number_value(text);
        // Both must refuse, or both must read and give the same bits. The values are only looked
        // at once it is known that both are there.
        const bool same = read.has_value() == plain.has_value() && (!read || same_bits(*read, *plain));
        QVERIFY2(same, qPrintable(QStringLiteral("\"%1\": %2, plainly %3").arg(text, shown(read), shown(plain))));
        accepted += read.has_value();
    }
    // The strings hold both kinds in number.
    QVERIFY2(accepted > 20000 && accepted < 180000, qPrintable(QString::number(accepted)));
}

// The moc file is included behind this line because the class with Q_OBJECT is defined in this
// source file and not in a header; its generated code needs the full class definition.
PONTIX_TEST_MAIN(TestConstructionFile)
#include "tst_constructionfile.moc"
