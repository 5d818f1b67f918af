// The catalogue program's rules without windows: number parsing, the
// special lists' records and their order, pipe values, start-up rules,
// picture keys and the frame-system tables.
#include "CatalogueText.h"
#include "Classes.h"
#include "CategoryRules.h"
#include "FrameTables.h"
#include "PipeValues.h"
#include "UserLists.h"
#include "StartupRules.h"
#include "SysUtils.h"
#include "UserBeamList.h"
#include "testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

namespace {

// A list read from one place, whatever is on disk.
ListReadPath fixed_path(const QString& path)
{
    // The lambda holds its own copy of the path, so it stays usable after the argument, often a
    // temporary, is gone.
    return [path] { return path; };
}

// FormatSettings() is state shared by the whole process: the separators set here last until the
// next german() or english().
void german()
{
    FormatSettings().DecimalSeparator = QLatin1Char(',');
    FormatSettings().ThousandSeparator = QLatin1Char('.');
}

// A test that switches to these settings needs no clean-up of its own, as init() puts the German
// ones back before the next test or data row.
void english()
{
    FormatSettings().DecimalSeparator = QLatin1Char('.');
    FormatSettings().ThousandSeparator = QLatin1Char(',');
}

// Formats with the separators in force, so after init() the expected texts carry a comma. Rounding
// to two places hides small differences; where those matter, the tests compare the double itself
// with a tolerance of 1e-9.
QString two(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills the rows for the slot of the same name without that ending, which then runs once for each
// row. A new test needs its declaration here, or it does not run.
class TestCatalogue2014Core : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and before each data row, so separators changed by one test
    // cannot reach the next.
    void init() { german(); }

    void parse_number_data();
    void parse_number();
    void record_fields();
    void special_pipe_values_of_a_steel_pipe();
    void special_pipe_refusal_data();
    void special_pipe_refusal();
    void pipe_record();
    void beam_records();
    void round_trip_through_the_planning_reader_data();
    void round_trip_through_the_planning_reader();
    void both_programs_judge_a_beam_alike_data();
    void both_programs_judge_a_beam_alike();
    void list_numbers_read_either_separator();
    void opened_files_are_checked();
    void designations_refuse_field_breaks();
    void sort_order();
    void two_windows_keep_each_others_records();
    void sort_keeps_long_designations_and_odd_numbers();
    void pipe_category_weights();
    void language_tags_data();
    void language_tags();
    void main_window_rect();
    void install_folder();
    void widths();
    void rail_yield_and_mark();
    void picture_keys();
    void frame_catalogue_reading();
    void frame_fixed_numbers();
    void frame_profile_translation();
    void frame_catalogue_wording_data();
    void frame_catalogue_wording();
};

// The lenient parser for typed numbers: characters it cannot use are skipped and text without a
// digit gives 0, with no exception. read_list_number() is its strict counterpart and refuses
// several of these same texts.
void TestCatalogue2014Core::parse_number_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,5" << 12.5;
    QTest::newRow("point") << "12.5" << 12.5;
    // The first separator counts as the decimal mark and the later one is dropped, so this is
    // 1.2345 and not 1234.5, even under German settings.
    QTest::newRow("thousands") << "1.234,5" << 1.2345;
    QTest::newRow("unit") << "7 mm" << 7.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("minus") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("comma alone") << "," << 0.0;
    QTest::newRow("minus comma") << "-,5" << -0.5;
    // A minus counts at the front alone. Inside the number it is skipped and the digits close up:
    // 5-3 reads as 53.
    QTest::newRow("inner minus") << "5-3" << 53.0;
    QTest::newRow("double minus") << "--5" << -5.0;
    // There is no exponent form: the letter is skipped, which leaves 13 and not 1000.
    QTest::newRow("exponent") << "1e3" << 13.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("minus point") << "-." << 0.0;
}

void TestCatalogue2014Core::parse_number()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE allows doubles a tiny relative difference. Against 0.0 that leaves no room, so the
    // rows expecting zero need exactly zero.
    QCOMPARE(parse_catalogue_number(text), value);
}

// Fields are counted from 0 and each is ended by a semicolon. An index outside the record and an
// empty field both read as empty text, so a caller cannot tell one from the other.
void TestCatalogue2014Core::record_fields()
{
    const QString r = QStringLiteral("a;b;;d;tail");
    QCOMPARE(extract_catalogue_field(r, 0), QStringLiteral("a"));
    QCOMPARE(extract_catalogue_field(r, 2), QString());
    QCOMPARE(extract_catalogue_field(r, 3), QStringLiteral("d"));
    QCOMPARE(extract_catalogue_field(r, 4), QString());   // after the last ";"
    QCOMPARE(extract_catalogue_field(r, -1), QString());
    const QStringList lines{QStringLiteral("zero"), QString(5000, QLatin1Char('x'))};
    QCOMPARE(catalogue_line(lines, 0), QStringLiteral("zero"));
    // A line is cut to its first 4096 characters: of the 5000 put in, 904 are lost.
    QCOMPARE(catalogue_line(lines, 1).size(), 4096);
    // An index past the last line gives empty text, not a failure.
    QCOMPARE(catalogue_line(lines, 2), QString());
}

// Outside diameter 100 and wall 5 leave a bore of 90, and index 0 is steel. The moment of inertia
// is pi/64 * (100^4 - 90^4) = 1688115 mm^4, or 168.81 cm^4; divided by the radius of 5 cm it gives
// the section modulus 33.76.
void TestCatalogue2014Core::special_pipe_values_of_a_steel_pipe()
{
    const SpecialPipeValues steel = special_pipe_values(100, 5, 0);
    QVERIFY(!steel.refused);
    QCOMPARE(two(steel.Ix), QStringLiteral("168,81"));
    QCOMPARE(two(steel.Wx), QStringLiteral("33,76"));
    QCOMPARE(two(steel.weightDry), QStringLiteral("11,71"));
    QCOMPARE(two(steel.weightWet), QStringLiteral("18,07"));
    // Two decimals would not show which pi the weight uses. With 3.14 the wall's area is 0.785 *
    // (100^2 - 90^2) = 1491.5 mm^2, times 7.85 / 1000 = 11.708275; the full pi gives 11.7142, also
    // shown as 11,71. The moment of inertia above does need the finer pi, as 3.14 would give
    // 168,73.
    QVERIFY(qAbs(steel.weightDry - 11.708275) < 1e-9);
    // Without a material (-1) the pipe itself weighs nothing, but its water still counts: 0.785 *
    // 90^2 / 1000 = 6.3585. The wet weight is therefore not zero.
    const SpecialPipeValues none = special_pipe_values(100, 5, -1);
    QCOMPARE(two(none.weightDry), QStringLiteral("0,00"));
    QCOMPARE(two(none.weightWet), QStringLiteral("6,36"));
    QCOMPARE(special_pipe_density(2), 8.9);
    QCOMPARE(special_pipe_density(4), 1.0);
    // An index without a density gives 0 instead of failing, which makes the dry weight 0 as well.
    QCOMPARE(special_pipe_density(5), 0.0);
    // D 0: no section modulus, the pipe is refused.
    const SpecialPipeValues zero = special_pipe_values(0, 1, 0);
    // A refused pipe still carries values that can be formatted: they show as plain zeros, not as
    // an infinity from dividing by a zero radius.
    QVERIFY(zero.refused);
    QCOMPARE(two(zero.Wx), QStringLiteral("0,00"));
    QCOMPARE(two(zero.Ix), QStringLiteral("0,00"));
}

// A pipe is usable when its diameter and wall are positive and a bore is left, that is 2s < D. The
// rows take each bound in turn.
void TestCatalogue2014Core::special_pipe_refusal_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<double>("s");
    QTest::addColumn<bool>("refused");
    QTest::newRow("sound") << 100.0 << 5.0 << false;
    // The bound itself is refused: 10 - 2 * 5 leaves a bore of 0, a solid rod.
    QTest::newRow("2s = D") << 10.0 << 5.0 << true;
    QTest::newRow("s 0") << 100.0 << 0.0 << true;
    // A negative wall gives an inside diameter above D and a negative weight.
    QTest::newRow("s negative") << 100.0 << -5.0 << true;
    QTest::newRow("D negative") << -100.0 << 5.0 << true;
}

void TestCatalogue2014Core::special_pipe_refusal()
{
    QFETCH(double, D);
    QFETCH(double, s);
    QFETCH(bool, refused);
    // Each row uses steel (index 0), so the dimensions alone decide the refusal.
    QCOMPARE(special_pipe_values(D, s, 0).refused, refused);
}

// Pins the stored layout of a pipe: field 1 is D, 2 s, 3 the designation, 4 to 7 the computed
// values, 8 the norm and 9 the material. Readers find fields by position, so a field moved or left
// out would make existing lists unreadable.
void TestCatalogue2014Core::pipe_record()
{
    SpecialPipe p;
    p.D = 100;
    p.s = 5;
    p.designation = QStringLiteral("Rohr");
    const SpecialPipeValues v = special_pipe_values(100, 5, 0);
    p.Ix = v.Ix;
    p.Wx = v.Wx;
    p.weightDry = v.weightDry;
    p.weightWet = v.weightWet;
    p.material = 0;
    // Written with a point whatever the user's separator (German here).
    QCOMPARE(special_pipe_record(p), QStringLiteral("1;100.00;5.00;Rohr;168.81;33.76;11.71;18.07;;0;;;;"));
    // No material must be written as -1 and not left empty, because read_special_pipe() takes an
    // empty index for steel.
    p.material = -1;
    const QString none = special_pipe_record(p);
    QCOMPARE(extract_catalogue_field(none, 9), QStringLiteral("-1"));
    // Thirteen separators whatever the content: the empty fields at the end are written too.
    QCOMPARE(none.count(QLatin1Char(';')), 13);
    QVERIFY(none.endsWith(QStringLiteral("-1;;;;")));
}

// Layout of a beam: designation, weight, material, Wy, Wply and Iy in fields 1 to 6, an empty
// field 7, then fy and E in 8 and 9. The first six numbers have two decimals where fractional; fy
// and E are written as whole numbers.
void TestCatalogue2014Core::beam_records()
{
    auto beam = [](const char* material) {
        // The index goes straight into the table, so this helper takes known material names only;
        // an unknown one gives -1.
        const int i = special_beam_material_index(QLatin1String(material));
        // fy and E come from the table and not from the test, so the ends of the expected records
        // check the table's entries as well.
        const SpecialBeamMaterial m = special_beam_materials()[i];
        return special_beam_record({QStringLiteral("Sondertr\u00E4ger"), parse_catalogue_number("12,5"),
                                    QLatin1String(material), 100, 115, 500, m.fy, m.E});
    };
    QCOMPARE(beam("S235JR"), QStringLiteral("1;Sondertr\u00E4ger;12.50;S235JR;100.00;115.00;500.00;;235;210000;"));
    QVERIFY(beam("V4A").endsWith(QStringLiteral(";12.50;V4A;100.00;115.00;500.00;;240;170000;")));
    QVERIFY(beam("ALU").endsWith(QStringLiteral(";ALU;100.00;115.00;500.00;;80;70000;")));
    QCOMPARE(beam("S355MC").count(QLatin1Char(';')), 10);
    // A grade missing from the table is reported as -1; no similar grade is put in its place.
    QCOMPARE(special_beam_material_index(QStringLiteral("S275")), -1);
}

// The stored form must not depend on the user's separators, so the same round trip runs under both
// settings.
void TestCatalogue2014Core::round_trip_through_the_planning_reader_data()
{
    QTest::addColumn<bool>("germanSettings");
    QTest::newRow("German number settings") << true;
    QTest::newRow("English number settings") << false;
}

void TestCatalogue2014Core::round_trip_through_the_planning_reader()
{
    QFETCH(bool, germanSettings);
    // init() has already set German; the call is made for both so that the row alone decides.
    germanSettings ? german() : english();

    // The beam, as the planning program's special-beam form reads the line.
    const QString beamLine = special_beam_record(
        {QStringLiteral("HEA 100 S"), 16.7, QStringLiteral("S355MC"), 72.76, 83.01, 349.2, 355, 210000});
    // The two steps of the planning side: split the line into fields, then build the beam from
    // them. This ties the writer here to the reader there, so a change of layout on one side
    // fails.
    const SpecialBeam read = special_beam_of(split_special_beam_line(beamLine));
    QCOMPARE(read.designation, QStringLiteral("HEA 100 S"));
    QCOMPARE(read.material, QStringLiteral("S355MC"));
    SpecialBeamPlacement at{3000, 0, QStringLiteral("2000"), QStringLiteral("0"), QStringLiteral("3000"),
                            QStringLiteral("Sondertr\u00E4ger")};
    // The placed beam comes back as a row of named values, which the lookup below searches by
    // name.
    const ElementRow row = special_beam_row(read, at, 1);
    auto value = [&row](const char* name) {
        for (const auto& [k, v] : row)
            if (k == QLatin1String(name))
                return v.toDouble();
        // No expected value is negative, so a name missing from the row fails the comparison
        // instead of passing by chance.
        return -1.0;
    };
    // The names do not follow the record's order: W10 is Wy, W11 is Iy, W12 the weight, W13 Wply,
    // W14 E and W01 fy. The input uses six different numbers, so two swapped values are noticed.
    QCOMPARE(value("W10"), 72.76);
    QCOMPARE(value("W11"), 349.2);
    QCOMPARE(value("W12"), 16.7);
    QCOMPARE(value("W13"), 83.01);
    QCOMPARE(value("W14"), 210000.0);
    QCOMPARE(value("W01"), 355.0);
    // The same line through the direct reader, which gives nothing for an unusable record; that is
    // why the result is tested before it is used.
    const auto again = read_special_beam(beamLine);
    QVERIFY(again);
    QCOMPARE(again->Wy, 72.76);
    QCOMPARE(again->fy, 355);

    // The pipe, by the reader the planning program's pipe form uses.
    SpecialPipe p{88.9, 3.2, QStringLiteral("Rohr 88,9"), 0, 0, 0, 0, QStringLiteral("2448"), 2};
    // special_pipe_record() writes the values it finds in the struct and computes none, so they
    // are filled in first.
    const SpecialPipeValues v = special_pipe_values(p.D, p.s, p.material);
    p.Ix = v.Ix;
    p.Wx = v.Wx;
    p.weightDry = v.weightDry;
    p.weightWet = v.weightWet;
    const auto pipe = read_special_pipe(special_pipe_record(p));
    QVERIFY(pipe);
    QCOMPARE(pipe->D, 88.9);
    QCOMPARE(pipe->s, 3.2);
    // The comma in "Rohr 88,9" survives: a semicolon ends a field, and number reading does not
    // touch the designation.
    QCOMPARE(pipe->designation, p.designation);
    // The record keeps two decimals, so computed values are compared after rounding. D and s have
    // no more than two decimals and come back as they were.
    QCOMPARE(two(pipe->Ix), two(v.Ix));
    QCOMPARE(two(pipe->weightWet), two(v.weightWet));
    QCOMPARE(pipe->norm, QStringLiteral("2448"));
    QCOMPARE(pipe->material, 2);
}

// The strict reader for stored lists: it trims blanks and takes a comma or a point whatever the
// settings, and throws on anything that is not wholly one number.
void TestCatalogue2014Core::list_numbers_read_either_separator()
{
    QCOMPARE(read_list_number(QStringLiteral("12,50")), 12.5);
    QCOMPARE(read_list_number(QStringLiteral(" 12.50 ")), 12.5);
    QCOMPARE(read_list_number(QStringLiteral("-3")), -3.0);
    // parse_catalogue_number() turns several of these into a value, such as 13 for 1e3 or 0 for
    // empty text. In a stored record that would silently change a pipe or beam, so here they
    // throw.
    for (const char* bad : {"", "1.234,5", "12 mm", "1e3", "-", "abc"})
        QVERIFY_THROWS_EXCEPTION(EConvertError, read_list_number(QLatin1String(bad)));
    // An older list written with commas reads as the same pipe.
    const auto old = read_special_pipe(QStringLiteral("1;100,00;5,00;Rohr;168,81;33,76;11,71;18,07;;;;;;"));
    // Field 9 is empty in this record, the case the material check below relies on.
    QVERIFY(old);
    QCOMPARE(old->D, 100.0);
    QCOMPARE(old->material, 0);   // an empty index is steel
    // One unreadable number refuses the whole record, even in a field that could be computed again
    // from D and s.
    QVERIFY(!read_special_pipe(QStringLiteral("1;100,00;5,00;Rohr;x;33,76;11,71;18,07;;0;;;;")));
    // Beams the statics cannot use are refused.
    QVERIFY(!read_special_beam(QStringLiteral("1;B;0.00;S235JR;100.00;115.00;500.00;;235;210000;")));
    // A negative Wy is refused, and in the next line an Iy of 0: these values must be greater than
    // zero.
    QVERIFY(!read_special_beam(QStringLiteral("1;B;12.50;S235JR;-1.00;115.00;500.00;;235;210000;")));
    QVERIFY(!read_special_beam(QStringLiteral("1;B;12.50;S235JR;100.00;115.00;0;;235;210000;")));
}

// Decides whether an opened file is a list of the expected kind before its lines are used. One
// line that does not fit is enough to refuse it.
void TestCatalogue2014Core::opened_files_are_checked()
{
    // The empty last line belongs to the case: blank lines do not make a list invalid.
    const QStringList pipes{QStringLiteral("1;100.00;5.00;Rohr;168.81;33.76;11.71;18.07;;0;;;;"), QString()};
    const QStringList beams{QStringLiteral("1;B;12.50;S235JR;100.00;115.00;500.00;;235;210000;")};
    QVERIFY(special_list_lines_valid(pipes, SpecialListKind::Pipes));
    QVERIFY(special_list_lines_valid(beams, SpecialListKind::Beams));
    // The kinds must not be taken for each other: a beam line has 10 separators to a pipe's 13,
    // and its designation stands where a pipe has D.
    QVERIFY(!special_list_lines_valid(beams, SpecialListKind::Pipes));
    QVERIFY(!special_list_lines_valid(pipes, SpecialListKind::Beams));
    QVERIFY(!special_list_lines_valid({QStringLiteral("no record at all")}, SpecialListKind::Pipes));
    // This line has the right number of fields, but 1x0.00 is not a number. The lenient parser
    // would skip the letter and read 10.
    QVERIFY(!special_list_lines_valid({QStringLiteral("1;1x0.00;5.00;Rohr;1;1;1;1;;0;;;;")},
                                      SpecialListKind::Pipes));
}

// A semicolon in a designation would shift every later field of the record, and a line break would
// split the record in two. Commas, points and slashes do no harm.
void TestCatalogue2014Core::designations_refuse_field_breaks()
{
    QVERIFY(special_list_text_allowed(QStringLiteral("Rohr 88,9 / 3.2")));
    QVERIFY(!special_list_text_allowed(QStringLiteral("Rohr;2")));
    QVERIFY(!special_list_text_allowed(QStringLiteral("Rohr\n2")));
    QVERIFY(!special_list_text_allowed(QStringLiteral("Rohr\r")));
}

void TestCatalogue2014Core::sort_order()
{
    // The helper takes the name first, while the record has it after D and s; the numbered places
    // put them in order.
    auto pipe = [](const char* name, const char* D, const char* s) {
        return QStringLiteral("1;%1;%2;%3;1.00;1.00;1.00;1.00;;0;;;;").arg(QLatin1String(D), QLatin1String(s),
                                                                          QLatin1String(name));
    };
    const QStringList list{pipe("C", "10.00", "1.00"),      pipe("Rohr", "114.30", "3.60"),
                           pipe("B", "10.00", "1.00"),      pipe("rohr", "88.90", "3.20"),
                           pipe("A", "10.00", "1.00"),      pipe("Rohr", "88.90", "2.90"),
                           pipe("Zeta", "10.00", "1.00")};
    // The designation is compared without regard to case, so "rohr" sorts among "Rohr". Equal
    // names go by D as a number: 88.90 comes before 114.30, where comparing text would put 114.30
    // first.
    const QStringList sorted = sorted_special_list(list, SpecialListKind::Pipes);
    const QStringList expected{pipe("A", "10.00", "1.00"),    pipe("B", "10.00", "1.00"),
                               pipe("C", "10.00", "1.00"),    pipe("Rohr", "88.90", "2.90"),
                               pipe("rohr", "88.90", "3.20"), pipe("Rohr", "114.30", "3.60"),
                               pipe("Zeta", "10.00", "1.00")};
    QCOMPARE(sorted, expected);

    // Beams: by designation, then Wy as a number (also with a comma).
    const QStringList beams{QStringLiteral("1;T;1;S235JR;120,00;1;1;;235;210000;"),
                            QStringLiteral("1;T;1;S235JR;95.50;1;1;;235;210000;"),
                            QStringLiteral("1;S;1;S235JR;300.00;1;1;;235;210000;")};
    const QStringList beamsSorted = sorted_special_list(beams, SpecialListKind::Beams);
    // The designation decides first, so S leads despite its Wy of 300. Then 95.50 comes before
    // 120,00, although the two are written with different separators.
    QCOMPARE(beamsSorted, (QStringList{beams[2], beams[1], beams[0]}));
    // A sort value that is no number throws; the record is not moved to some arbitrary place.
    QVERIFY_THROWS_EXCEPTION(EConvertError,
                             sorted_special_list({QStringLiteral("1;T;1;S235JR;x;1;1;;235;210000;")},
                                                 SpecialListKind::Beams));
}

/// Two catalogue windows each added to the list they had read when their
/// panel opened and wrote it whole: the other window's pipe was lost.
void TestCatalogue2014Core::two_windows_keep_each_others_records()
{
    QTemporaryDir dir;
    // The list is read from one place and written to another: the first change starts from the
    // shipped file and saves to the user's, and later changes read the user's file.
    const QString shipped = dir.filePath(QStringLiteral("shipped/list.rdba"));
    const QString user = dir.filePath(QStringLiteral("user/list.rdba"));
    auto pipe = [](const char* name, double D) {
        SpecialPipe p;
        p.D = D, p.s = 2, p.designation = QLatin1String(name), p.material = 0;
        return special_pipe_record(p);
    };
    // The names Alt, Bogen and C-Rohr are already in sorted order. That fixes the expected lists,
    // also for Alt when it is added again at the end and comes first.
    const QString a = pipe("Alt", 50);
    // Only the shipped list's folder is made here. The user's folder does not exist yet, so the
    // first change has to create it.
    QDir().mkpath(QFileInfo(shipped).absolutePath());
    {
        TStringList start;
        start.Add(a);
        start.SaveToFile(shipped);
    }
    // Both windows opened the list while it held one pipe; each adds one.
    TStringList first, second;
    first.LoadFromFile(shipped);
    second.LoadFromFile(shipped);
    const QString b = pipe("Bogen", 60);
    const QString c = pipe("C-Rohr", 70);
    // The last two arguments are the old and the new record. No old one means an addition, no new
    // one a deletion, and both together a replacement.
    QCOMPARE(change_special_list_file(fixed_path(shipped), user, SpecialListKind::Pipes, std::nullopt, b),
             (QStringList{a, b}));
    // The list is read again from disk for each change. That is why b is in the result, although
    // this call was given c alone.
    QCOMPARE(change_special_list_file(fixed_path(user), user, SpecialListKind::Pipes, std::nullopt, c), (QStringList{a, b, c}));
    TStringList onDisk;
    onDisk.LoadFromFile(user);
    // The list returned must be the one saved, since a window goes on working with what it got
    // back.
    QCOMPARE(onDisk.list(), (QStringList{a, b, c}));
    // A change and a deletion act on the record they name, wherever the
    // other window's additions moved it.
    const QString b2 = pipe("Bogen", 65);
    // The old record is found by its whole text and not by its row number, which another window
    // may have changed.
    QCOMPARE(change_special_list_file(fixed_path(user), user, SpecialListKind::Pipes, b, b2), (QStringList{a, b2, c}));
    QCOMPARE(change_special_list_file(fixed_path(user), user, SpecialListKind::Pipes, a, std::nullopt), (QStringList{b2, c}));
    // A record another window deleted meanwhile: the change is added.
    QCOMPARE(change_special_list_file(fixed_path(user), user, SpecialListKind::Pipes, a, a), (QStringList{a, b2, c}));
    // No file yet: the record is the list.
    const QString fresh = dir.filePath(QStringLiteral("fresh/list.rdba"));
    // A missing file counts as an empty list, and its missing folder is made.
    QCOMPARE(change_special_list_file(fixed_path(fresh), fresh, SpecialListKind::Pipes, std::nullopt, c), QStringList{c});
}

// Sorting must not lose a record whose values do not fit the fixed widths of the sort key. What is
// checked here is that the lines survive unchanged, not the order they come out in.
void TestCatalogue2014Core::sort_keeps_long_designations_and_odd_numbers()
{
    // Thirty characters, more than the key has room for.
    const QString longName = QStringLiteral("1;100.00;5.00;%1;1;1;1;1;;0;;;;").arg(QString(30, QLatin1Char('W')));
    const QString negative = QStringLiteral("1;-5.00;5.00;Minus;1;1;1;1;;0;;;;");
    // Nine digits before the point, where the key shown below has places for eight.
    const QString huge = QStringLiteral("1;123456789.00;5.00;Huge;1;1;1;1;;0;;;;");
    const QString empty;
    const QStringList sorted = sorted_special_list({longName, huge, empty, negative}, SpecialListKind::Pipes);
    // The empty line is counted as well: sorting drops nothing.
    QCOMPARE(sorted.size(), 4);
    for (const QString& line : {longName, negative, huge, empty})
        QVERIFY(sorted.contains(line));
    // The key keeps its fixed length although the designation is too long, so the number parts
    // stay in the same columns for the comparison.
    QCOMPARE(special_list_sort_key(longName, SpecialListKind::Pipes).size(), 45);
    // Names are filled up with blanks and numbers with leading zeros, so comparing the keys as
    // text gives numeric order: 88.9 becomes 00000088.90.
    QCOMPARE(special_list_sort_key(QStringLiteral("1;B;1;A;88.9;1;1;;1;1;"), SpecialListKind::Beams),
             QStringLiteral("B                        ;00000088.90;"));
}

void TestCatalogue2014Core::pipe_category_weights()
{
    // Adds the water in the bore to the dry weight given, here one already rounded to 11.71: 100 -
    // 2 * 5 = 90, and 0.7854 * 90^2 / 1000 = 6.36174, together 18.07174.
    QCOMPARE(two(water_added_weight(100.00, 5.00, 11.71)), QStringLiteral("18,07"));
    QVERIFY(qAbs(water_added_weight(100.00, 5.00, 11.71) - 18.07174) < 1e-9);
    // Here both weights are computed, with 0.785 in place of 0.7854: 11.708275 for the steel plus
    // 6.3585 for the water is 18.066775. Both ways show 18,07, so the fine tolerance is what keeps
    // the two formulas apart.
    const PipeWeights sprinkler = computed_steel_weights(100, 5);
    QVERIFY(qAbs(sprinkler.dry - 11.708275) < 1e-9);
    QVERIFY(qAbs(sprinkler.wet - 18.066775) < 1e-9);
    QCOMPARE(two(sprinkler.dry), QStringLiteral("11,71"));
    QCOMPARE(two(sprinkler.wet), QStringLiteral("18,07"));
    // An empty series: one row of zeros, the computed weights too.
    QCOMPARE(two(water_added_weight(0, 0, 0)), QStringLiteral("0,00"));
    QCOMPARE(two(computed_steel_weights(0, 0).wet), QStringLiteral("0,00"));
}

// The columns are the system's language number, the tag in use before, the tag expected and the
// language file that tag opens.
void TestCatalogue2014Core::language_tags_data()
{
    QTest::addColumn<int>("locale");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("tag");
    QTest::addColumn<QString>("file");
    QTest::newRow("de_CH") << 2055 << 0 << 11 << "SP001.qxr";
    QTest::newRow("en_US") << 1033 << 0 << 21 << "SP002.qxr";
    QTest::newRow("pl_PL") << 1045 << 0 << 30 << "SP003.qxr";
    QTest::newRow("fr_FR") << 1036 << 0 << 50 << "SP002.qxr";
    QTest::newRow("es_ES modern") << 3082 << 0 << 80 << "SP002.qxr";
    // This language number is not recognised, so the earlier tag stays. It is 0 at a first start,
    // and tag 0 opens SP001.qxr.
    QTest::newRow("es_ES traditional, first") << 1034 << 0 << 0 << "SP001.qxr";
    // The same rule with an earlier choice: an unrecognised language leaves tag 21 as it was.
    QTest::newRow("nl_NL keeps English") << 1043 << 21 << 21 << "SP002.qxr";
    // The low 16 bits decide: 0x10000 | 1031 is treated as 1031 and gives tag 10.
    QTest::newRow("high bits ignored") << (0x10000 | 1031) << 0 << 10 << "SP001.qxr";
}

void TestCatalogue2014Core::language_tags()
{
    QFETCH(int, locale);
    QFETCH(int, previous);
    QFETCH(int, tag);
    QFETCH(QString, file);
    QCOMPARE(catalogue_language_tag(locale, previous), tag);
    QCOMPARE(catalogue_language_file(tag), file);
    // Tags up to 19 have flag 0 and those above have 1, so of these rows the ones that open
    // SP001.qxr give 0.
    QCOMPARE(catalogue_language_flag(tag), tag > 19 ? 1 : 0);
}

void TestCatalogue2014Core::main_window_rect()
{
    // The arguments are the screen's width and height and then its free area. On a screen of 800
    // by 600 the window takes all 600 rows, although only 560 are free.
    QCOMPARE(catalogue_main_window_rect(800, 600, QRect(0, 0, 800, 560)), QRect(0, 0, 800, 600));
    // A larger screen gives the window exactly the free area, including its offset of 30 from the
    // top.
    QCOMPARE(catalogue_main_window_rect(1024, 768, QRect(0, 30, 1024, 738)), QRect(0, 30, 1024, 738));
    // Wide but only 600 high counts as small: the window gets 800 by 600 and takes just its
    // corner, x = 10, from the free area.
    QCOMPARE(catalogue_main_window_rect(1024, 600, QRect(10, 0, 1014, 600)), QRect(10, 0, 800, 600));
}

void TestCatalogue2014Core::install_folder()
{
    // A last folder named Data is taken off, which leaves the folder the program is installed in.
    QCOMPARE(catalogue_install_folder(QStringLiteral("/opt/pontix/Data")), QStringLiteral("/opt/pontix"));
    QCOMPARE(catalogue_install_folder(QStringLiteral("/opt/pontix")), QStringLiteral("/opt/pontix"));
    QCOMPARE(catalogue_install_folder(QStringLiteral("/opt/pontix/")), QStringLiteral("/opt/pontix"));
    // The whole folder name must match; a name that merely ends in Data stays.
    QCOMPARE(catalogue_install_folder(QStringLiteral("/opt/MyData")), QStringLiteral("/opt/MyData"));
}

// A column is as wide as its text plus 5, but no narrower than the given minimum. Text of 45 with
// a minimum of 50 just fits, and 46 is the first to widen it, to 51.
void TestCatalogue2014Core::widths()
{
    QCOMPARE(computed_column_width(30, 50), 50);
    QCOMPARE(computed_column_width(44, 50), 50);
    QCOMPARE(computed_column_width(45, 50), 50);
    QCOMPARE(computed_column_width(46, 50), 51);
    QCOMPARE(computed_column_width(54, 60), 60);
    QCOMPARE(computed_column_width(80, 60), 85);
}

void TestCatalogue2014Core::rail_yield_and_mark()
{
    // The star marks cold-worked steel and is not part of the number: 275* gives 275 with the mark
    // set.
    const CatalogueRailYield cold = catalogue_rail_yield(QStringLiteral("275*"));
    QVERIFY(cold.readable && cold.coldWorked);
    QCOMPARE(cold.fy, 275);
    const CatalogueRailYield plain = catalogue_rail_yield(QStringLiteral("235"));
    QVERIFY(plain.readable && !plain.coldWorked);
    QCOMPARE(plain.fy, 235);
    // Empty text is reported as unreadable, so it cannot be taken for a yield strength of 0.
    QVERIFY(!catalogue_rail_yield(QString()).readable);
    QVERIFY(!catalogue_rail_yield(QStringLiteral("abc*")).readable);
    QVERIFY(rail_cold_work_marked(QStringLiteral("*")));
    // The star need not stand alone or at the end. In these cases one star marks the rail and two
    // do not.
    QVERIFY(rail_cold_work_marked(QStringLiteral("ab*d")));
    QVERIFY(!rail_cold_work_marked(QString()));
    QVERIFY(!rail_cold_work_marked(QStringLiteral("**x")));
}

void TestCatalogue2014Core::picture_keys()
{
    // The first key chooses the left picture and the second the right one. The last argument is
    // fixed to true for rails; other categories below are tried with both values.
    auto rail = [](const char* a, const char* b) {
        return category_pictures(PictureCategory::Rails, QLatin1String(a), QLatin1String(b), true);
    };
    // The picture name comes from a rule, not from the key itself: key 12 shows NCLoch_9 and key
    // 33 NCLoch_16.
    QCOMPARE(rail("12", "2").left.name, QStringLiteral("NCLoch_9"));
    QVERIFY(rail("12", "2").left.visible);
    // Some keys hide the picture, 200 as well as 0. Visibility is separate from the name, so both
    // have to be checked.
    QVERIFY(!rail("200", "2").left.visible);
    QVERIFY(!rail("0", "2").left.visible);
    QCOMPARE(rail("1", "134").right.name, QStringLiteral("IM_Rail134"));
    QVERIFY(rail("1", "134").right.visible);
    QVERIFY(!rail("1", "0").right.visible);
    QCOMPARE(rail("33", "35").left.name, QStringLiteral("NCLoch_16"));
    QCOMPARE(rail("33", "35").right.name, QStringLiteral("NCGraf_35"));
    // A key of no rule keeps the picture shown before.
    QVERIFY(rail("2", "3").left.name.isEmpty());
    // A key that is not a number throws, unlike an empty one, which counts as -1.
    QVERIFY_THROWS_EXCEPTION(EConvertError, rail("x", "2"));

    // The left name is built from the key, the right one is fixed for the category and has the
    // variant WK02_2 when the last argument is false.
    const CategoryPictures angle = category_pictures(PictureCategory::AngleBrackets, "39", "", true);
    QCOMPARE(angle.left.name, QStringLiteral("WK_39"));
    QCOMPARE(angle.right.name, QStringLiteral("WK02"));
    QCOMPARE(category_pictures(PictureCategory::AngleBrackets, "39", "", false).right.name,
             QStringLiteral("WK02_2"));
    QVERIFY(!category_pictures(PictureCategory::AngleBrackets, "", "", true).left.visible);
    // This category needs no key: both are empty and a picture is still named.
    QCOMPARE(category_pictures(PictureCategory::SupportElements, "", "", false).left.name,
             QStringLiteral("SMD01_2"));
    const CategoryPictures rods = category_pictures(PictureCategory::ThreadedRods, "3", "-1", true);
    QVERIFY(!rods.left.visible && !rods.right.visible);
    QCOMPARE(category_pictures(PictureCategory::SupportBrackets, "2", "", true).left.name,
             QStringLiteral("SK90_1"));
    QCOMPARE(category_pictures(PictureCategory::FreeSupports, "3", "", true).left.name,
             QStringLiteral("FDG01_2"));
    // The reason the empty keys above do not throw: they are read as -1.
    QCOMPARE(picture_key_number(QString()), -1);
}

void TestCatalogue2014Core::frame_catalogue_reading()
{
    // Stands in for the store of texts and gives back the number asked for, so each cell shows
    // which text it used.
    auto text = [](int n) { return QStringLiteral("T%1").arg(n); };
    // The header asks for 5 lines but only 3 follow: the rest read empty.
    const QStringList lines{QStringLiteral("x;5;"), QStringLiteral("0;Name;Nr;B;H;Area;e;fy;G;tail"),
                            QStringLiteral("0;TP T 80/30;810002;80;30;4,5;1,5;355;3,5;"),
                            QStringLiteral("0;Short;")};
    // The first line holds the count, the second the column titles for row 0, and the records
    // follow from row 1.
    const FrameTable t = frame_table(FrameKind::Profiles, false, lines, text);
    QCOMPARE(t.colCount, 11);
    QCOMPARE(t.rowCount, 5);
    QCOMPARE(t.currentCol, 3);
    // A cell may be written more than once and the last writing counts, as it would in a grid. The
    // marker tells a cell left untouched from one written empty.
    auto cell = [&t](int c, int r) {
        QString last = QStringLiteral("<unwritten>");
        for (const FrameCell& x : t.cells)
            if (x.col == c && x.row == r)
                last = x.text;
        return last;
    };
    QCOMPARE(cell(1, 0), QStringLiteral("T199"));
    QCOMPARE(cell(6, 0), QStringLiteral("T739 [cm^2]"));
    // From column 4 on the table runs one ahead of the record: column 4 shows field 3 and column 6
    // shows field 5. Column 3 is not filled from field 3.
    QCOMPARE(cell(4, 0), QStringLiteral("B"));
    QCOMPARE(cell(9, 0), QStringLiteral("G"));
    QCOMPARE(cell(1, 1), QStringLiteral("TP T 80/30"));
    QCOMPARE(cell(6, 1), QStringLiteral("4,5"));
    QCOMPARE(cell(10, 1), QStringLiteral("T316"));
    QCOMPARE(cell(1, 2), QStringLiteral("Short"));
    // A record that ends early gives empty cells for its missing fields, not an error.
    QCOMPARE(cell(2, 2), QString());
    QCOMPARE(cell(1, 4), QString());
    // Five rows are numbered 0 to 4, so row 5 must not be written at all.
    QCOMPARE(cell(1, 5), QStringLiteral("<unwritten>"));
    // A count of millions over one line reads the line present and the
    // table's own rows, not two million rows.
    const QStringList huge{QStringLiteral("x;2000000;"), QStringLiteral("0;Name;Nr;B;H;Area;e;fy;G;tail")};
    const FrameTable h = frame_table(FrameKind::Profiles, false, huge, text);
    // With 11 columns, fewer than 100 cells is about nine rows, so the work follows the lines
    // present and not the number announced.
    QVERIFY(h.cells.size() < 100);
    QCOMPARE(frame_line_counts(huge).announced, 2000000);
    // The line with the count is not counted itself: two lines in the list make one present.
    QCOMPARE(frame_line_counts(huge).present, 1);
    QVERIFY(frame_line_counts(huge).disagree());
    QVERIFY(!frame_line_counts({QStringLiteral("x;1;"), QStringLiteral("0;a;")}).disagree());
    QVERIFY(frame_line_counts(lines).disagree());
    // A count that is no number throws, and so does a list without its first line: no table is
    // made up from nothing.
    QVERIFY_THROWS_EXCEPTION(EConvertError, frame_table(FrameKind::Profiles, false, {QStringLiteral("x;five;")}, text));
    QVERIFY_THROWS_EXCEPTION(EConvertError, frame_table(FrameKind::Profiles, false, {}, text));
}

void TestCatalogue2014Core::frame_fixed_numbers()
{
    // Only text 80 exists here; any other number gives empty text.
    auto text = [](int n) { return n == 80 ? QStringLiteral("Plattenlochung f\u00FCr") : QString(); };
    QStringList lines{QStringLiteral("x;3;")};
    // Two equal lines, one for the titles and one for row 1. The fields are numbered 3 to 20, so a
    // cell that shows something else, such as 0,8 or 125, was not taken from the catalogue.
    for (int i = 0; i < 2; ++i)
        lines << QStringLiteral("0;AK;820011;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;20;remark;");
    // Unlike the lookup in the test before, this one returns empty text both for an empty cell and
    // for one never written.
    auto cell = [](const FrameTable& t, int c, int r) {
        QString last;
        for (const FrameCell& x : t.cells)
            if (x.col == c && x.row == r)
                last = x.text;
        return last;
    };
    const FrameTable akt = frame_table(FrameKind::CantileverBrackets, true, lines, text);
    // Fixed numbers are formatted with the separators in use, while numbers from the catalogue
    // keep the writing of the file.
    QCOMPARE(cell(akt, 7, 1), QStringLiteral("0,8"));   // German decimal comma
    QCOMPARE(cell(akt, 7, 0), QStringLiteral("Mn [kNm]"));
    QCOMPARE(cell(akt, 11, 1), QStringLiteral("125"));
    QCOMPARE(cell(akt, 14, 1), QStringLiteral("remark"));
    const FrameTable tko = frame_table(FrameKind::BeamBrackets, true, lines, text);
    QCOMPARE(cell(tko, 7, 1), QStringLiteral("2,0"));
    QCOMPARE(cell(tko, 11, 1), QStringLiteral("225"));
    // The same lines, but this kind does not show the remark in column 14.
    QCOMPARE(cell(tko, 14, 1), QString());
    // The second argument changes the table for the same kind and lines: column 4 now holds 170
    // from the program.
    const FrameTable basic = frame_table(FrameKind::BeamBrackets, false, lines, text);
    QCOMPARE(cell(basic, 4, 1), QStringLiteral("170"));
    QCOMPARE(cell(basic, 9, 1), smallest_profile_code());
    QCOMPARE(cell(basic, 11, 0), QStringLiteral("Plattenlochung f\u00FCr M12"));
    english();
    // The table is built again after the switch. A table built earlier keeps its comma, since its
    // cells are finished text.
    QCOMPARE(cell(frame_table(FrameKind::CantileverBrackets, true, lines, text), 7, 1), QStringLiteral("0.8"));

    // End adapters: the dimensions belong to the grid rows.
    QStringList sta{QStringLiteral("x;6;")};
    // Five lines give the titles and rows 1 to 4. Fields 3 to 6 are empty, so what those columns
    // show below comes from the program.
    for (int i = 0; i < 5; ++i)
        sta << QStringLiteral("0;STA;82003%1;;;;;80 x 190;;;").arg(i);
    const FrameTable ends = frame_table(FrameKind::EndAdapters, false, sta, text);
    // The dimensions are chosen by the row's number and not by the article number in the record,
    // so the order of the lines in the catalogue matters.
    QCOMPARE(cell(ends, 3, 3), QStringLiteral("-"));
    QCOMPARE(cell(ends, 4, 3), QStringLiteral("150"));
    QCOMPARE(cell(ends, 10, 1), QStringLiteral("Plattenlochung f\u00FCr M10"));
    QCOMPARE(cell(ends, 7, 1), QStringLiteral("80 x 190"));
    QCOMPARE(ends.currentCol, 5);
}

void TestCatalogue2014Core::frame_profile_translation()
{
    // Text 703 is the translated word for the profile; the type name after it must stay as it is.
    auto text = [](int n) { return n == 703 ? QStringLiteral("Beam profile") : QString(); };
    const QStringList lines{QStringLiteral("x;3;"), QStringLiteral("0;Profil;Nr;") ,
                            QStringLiteral("0;") + smallest_profile_german() + QStringLiteral(";810001;"),
                            QStringLiteral("0;tr\u00E4gerprofil TP T 80;810001;")};
    const FrameTable t = frame_table(FrameKind::Profiles, true, lines, text);
    QString first, second;
    // The last writing of a cell wins, as in the lookups of the other frame tests.
    for (const FrameCell& c : t.cells) {
        if (c.col == 1 && c.row == 1)
            first = c.text;
        if (c.col == 1 && c.row == 2)
            second = c.text;
    }
    QCOMPARE(first, QStringLiteral("Beam profile TP T 80"));
    // The German word is matched with its case, so this lower-case spelling is shown as the
    // catalogue has it.
    QCOMPARE(second, QStringLiteral("tr\u00E4gerprofil TP T 80"));
}

void TestCatalogue2014Core::frame_catalogue_wording_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");
    QTest::newRow("column title") << "Oberfl\u00e4che" << "Surface";
    // Blanks around a title do not prevent the match, and they are not shown.
    QTest::newRow("title with blanks") << " Artikelnummer " << "Part number";
    QTest::newRow("finish") << "feuerverzinkt" << "hot-dip galvanised";
    QTest::newRow("remark") << "Werte mit Lochung" << "Values with perforation";
    // A phrase with a measure in it: the 400 mm is carried over into the place held by %1 in the
    // translated text.
    QTest::newRow("cantilever length") << "Auskragl\u00e4nge 400 mm" << "Cantilever length 400 mm";
    // Without a length behind it the word does not fit the phrase and stays German.
    QTest::newRow("length word alone") << "Auskragl\u00e4nge" << "Auskragl\u00e4nge";
    QTest::newRow("steel grade") << "S235JR" << "S235JR";
    QTest::newRow("part name") << "AK T 80-400" << "AK T 80-400";
    QTest::newRow("number") << "3,60" << "3,60";
    // A title that is known but has no text falls back to the German word, so a column is not left
    // without a title.
    QTest::newRow("title without a text") << "Bemerkung" << "Bemerkung";
}

// The frame catalogues are German files: what the texts hold is shown in the
// language in use, everything else as the catalogue writes it.
void TestCatalogue2014Core::frame_catalogue_wording()
{
    QFETCH(QString, field);
    QFETCH(QString, shown);
    // English texts of the store, as the language file holds them; text 39
    // is missing, as in a shortened file.
    const std::map<int, QString> english{{369, "Part number"}, {510, "Surface"}, {1374, "Values with perforation"},
                                         {1375, "Cantilever length %1"}, {1377, "hot-dip galvanised"}};
    const auto text = [&english](int n) {
        const auto it = english.find(n);
        return it == english.end() ? QString() : it->second;
    };
    // The leading :: is needed: inside the class the plain name means this test method, which
    // hides the function under test.
    QCOMPARE(::frame_catalogue_wording(field, text), shown);
}

void TestCatalogue2014Core::both_programs_judge_a_beam_alike_data()
{
    // refusedField counts the record's fields from 0, as extract_catalogue_field() does: 2 is the
    // weight, 5 Wply and 6 Iy.
    QTest::addColumn<double>("weight");
    QTest::addColumn<double>("Wy");
    QTest::addColumn<double>("Wply");
    QTest::addColumn<double>("Iy");
    QTest::addColumn<int>("refusedField");   // -1: stored and placed
    QTest::newRow("usable") << 12.5 << 40.0 << 45.0 << 500.0 << -1;
    QTest::newRow("Wpl,y 0") << 12.5 << 40.0 << 0.0 << 500.0 << 5;
    // Judged as written: 0.004 becomes 0.00 in the record and is refused, while 0.005 in the next
    // row becomes 0.01 and is accepted.
    QTest::newRow("Wpl,y written as 0.00") << 12.5 << 40.0 << 0.004 << 500.0 << 5;
    QTest::newRow("Wpl,y written as 0.01") << 12.5 << 40.0 << 0.005 << 500.0 << -1;
    QTest::newRow("weight 0") << 0.0 << 40.0 << 45.0 << 500.0 << 2;
    QTest::newRow("Iy negative") << 12.5 << 40.0 << 45.0 << -1.0 << 6;
}

// The catalogue program stores no beam that the planning program would
// refuse to place, and refuses none that it places: the record it would
// write is judged once, the first refused value named alike.
void TestCatalogue2014Core::both_programs_judge_a_beam_alike()
{
    QFETCH(double, weight);
    QFETCH(double, Wy);
    QFETCH(double, Wply);
    QFETCH(double, Iy);
    QFETCH(int, refusedField);
    // Set here as well, because the message checked at the end must contain a decimal comma.
    german();
    // Both judgements read this one text. Rounding has therefore happened before either of them
    // looks, and they cannot differ over digits that are not stored.
    const QString record =
        special_beam_record({QStringLiteral("Probe"), weight, QStringLiteral("S235JR"), Wy, Wply, Iy, 235, 210000});
    const SpecialBeamJudgement stored = judge_special_beam_record(record);
    // The planning side takes its usual way: split the line, build the beam, then read its values.
    const SpecialBeamValuesRead placed = read_special_beam_values(special_beam_of(split_special_beam_line(record)), 1);
    QCOMPARE(placed.ok, refusedField < 0);
    // Checked against the row and not against the other result, so both sides being wrong in the
    // same way still fails.
    QCOMPARE(stored.refused.has_value(), refusedField >= 0);
    if (stored.refused) {
        QCOMPARE(special_beam_field(*stored.refused), refusedField);
        // The number as the German desktop writes it, with its unit.
        const QString said = special_beam_refusal([](int n) { return QStringLiteral("%1|%2|%3|") + QString::number(n); },
                                                  QStringLiteral("F"), stored, stored.text);
        // The message is text 1950 with the designation, the refused number and its unit filled
        // in, in that order.
        QCOMPARE(said, QStringLiteral("F|%1|%2|1950").arg(FormatFloat(QStringLiteral("0.00"), stored.value),
                                                           special_beam_unit(*stored.refused)));
        // The expected text above uses the same formatting call, so it would agree even with the
        // wrong separator. This line checks the comma itself.
        QVERIFY(said.contains(QLatin1Char(',')));
    }
}

// The class with Q_OBJECT is defined in this .cpp file, so the moc file included next has to come
// after it; without that include the test would not link.
PONTIX_TEST_MAIN(TestCatalogue2014Core)
#include "tst_catalogue2014_core.moc"
