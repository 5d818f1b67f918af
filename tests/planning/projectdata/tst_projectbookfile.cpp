/*
 * Checks the text format of the project book: a first line with the number of entries, then nine
 * tagged values per entry, whose further text lines follow untagged. write_file makes the lines,
 * read_file reads them strictly and read_backup tolerantly; both readers return a ReadResult with
 * the entries or with a reason. The tests compare written lines literally, send books through
 * write and read, and feed in damaged lines to check the refusal and the line it names. Messages
 * depend on the language set through use_language, which is 0 except in one test.
 */
#include "testmain.h"

#include "Classes.h"
#include "ProjectBookFile.h"
#include "TextLookup.h"

#include <QTemporaryDir>

using namespace project_book;

namespace {

ProjectBookEntry entry(std::array<QString, 9> v)
{
    // The nine values stand in the order of the tags: the first belongs to ";;K;", the next eight
    // to ";;A;" to ";;H;".
    ProjectBookEntry e;
    e.values = std::move(v);
    return e;
}

QStringList through_disk(const QStringList& lines, const QString& folder)
{
    // Going through a real file puts the encoding and the splitting into lines to the test as
    // well, which comparing lists in memory would not. The folder must exist, and a second call
    // with the same folder overwrites the first file.
    TStringList out;
    for (const QString& l : lines)
        out.Add(l);
    const QString path = folder + QStringLiteral("/book.prb");
    out.SaveToFile(path);
    TStringList in;
    in.LoadFromFile(path);
    return in.list();
}

}

class TestProjectBookFile : public QObject {
    Q_OBJECT
    static void use_language(int language)
    {
        // The sources are functions that are asked for the language, so the lambda captures the
        // number by value; a reference to the parameter would dangle once this method has
        // returned.
        LanguageSources sources;
        sources.ui_language = [language] { return language; };
        sources.print_country = [] { return 0; };
        set_language_sources(sources);
    }

private slots:
    // Runs once before the first test, since the expected messages are German.
    void initTestCase() { use_language(0); }
    void writes_tagged_lines();
    void empty_book_is_a_single_zero();
    void round_trip_through_a_file();
    void text_that_looks_like_a_tag_survives();
    void strict_reader_rules_data();
    void strict_reader_rules();
    void damaged_files_are_refused_data();
    void damaged_files_are_refused();
    void long_lines_are_quoted_short();
    void backup_reader_is_tolerant();
    void refusal_follows_the_language();
};

void TestProjectBookFile::writes_tagged_lines()
{
    // The line break in the fourth value produces the untagged line "Abteilung" after ";;C;Firma
    // A". Empty values still get their tag line, so the result has 1 + 9 + 1 = 11 lines.
    const auto lines = write_file({entry({"P-1", "Halle", "BG 2", "Firma A\r\nAbteilung", "", "Meier", "", "", ""})});
    const QStringList expected{"1",    ";;K;P-1", ";;A;Halle", ";;B;BG 2", ";;C;Firma A", "Abteilung",
                               ";;D;", ";;E;Meier", ";;F;",     ";;G;",     ";;H;"};
    QCOMPARE(lines, expected);
}

void TestProjectBookFile::empty_book_is_a_single_zero()
{
    QCOMPARE(write_file({}), QStringList{"0"});
    const ReadResult r = read_file({"0"});
    QVERIFY(r.ok);
    QVERIFY(r.entries.empty());
}

void TestProjectBookFile::round_trip_through_a_file()
{
    QTemporaryDir dir;
    // The awkward parts are umlauts, a blank line inside a value and a value ending in a line
    // break, which has to come back with that break. The second entry has nothing but its number,
    // so its empty values must not swallow or shift anything.
    const std::vector<ProjectBookEntry> book{
        entry({"4711", "Kühlhaus Süd", "Trägergruppe Ö", "Müller & Söhne\r\nGroßer Hof 3\r\n",
               "Auftrag 1\r\n\r\nZeile 3", "Jörg Weiß", "verdeckte Bemerkung", "Notiz\r\nzwei", "Rechnung ä"}),
        entry({"4712", "", "", "", "", "", "", "", ""}),
    };
    const ReadResult r = read_file(through_disk(write_file(book), dir.path()));
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.entries.size(), book.size());
    for (size_t i = 0; i < book.size(); ++i)
        QCOMPARE(r.entries[i].values, book[i].values);
}

void TestProjectBookFile::text_that_looks_like_a_tag_survives()
{
    // The texts imitate the tag that would end them: the fourth value contains ";;D;", the fifth
    // ";;E;" even on its first line, and the last ";;K;", which would begin a new entry. The sixth
    // already has a backslash before a tag, so reading must not strip a backslash that belongs to
    // the text.
    const std::vector<ProjectBookEntry> book{
        entry({"1", "A", "B", "Firma\r\n;;D;kein Auftrag", ";;E;erste Zeile\r\n;;E;zweite", "x\r\n\\;;H;schon maskiert",
               "", "", "Ende\r\n;;K;keine neue Zeile\r\n;;A;auch nicht"}),
        entry({"2", "C", "D", "", "", "", "", "", ""}),
    };
    const QStringList lines = write_file(book);
    for (const ReadResult& r : {read_file(lines), read_backup(lines)}) {
        QVERIFY(r.ok);
        QCOMPARE(r.entries.size(), size_t(2));
        QCOMPARE(r.entries[0].values, book[0].values);
        QCOMPARE(r.entries[1].values, book[1].values);
    }
}

void TestProjectBookFile::strict_reader_rules_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("first");   // nine values of the first entry
    QTest::addColumn<int>("count");

    // No tag follows the last value, so the end of the list closes it, and its lines "a" and "b"
    // are joined with a line break.
    QTest::newRow("end of file ends the last value")
        << QStringList{"1", ";;K;1", ";;A;", ";;B;", ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;a", "b"}
        << QStringList{"1", "", "", "", "", "", "", "", "a\r\nb"} << 1;
    QTest::newRow("blanks around the count")
        << QStringList{" 1 ", ";;K;1", ";;A;", ";;B;", ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;"}
        << QStringList{"1", "", "", "", "", "", "", "", ""} << 1;
    QTest::newRow("count with leading zeros")
        << QStringList{"01", ";;K;1", ";;A;", ";;B;", ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;"}
        << QStringList{"1", "", "", "", "", "", "", "", ""} << 1;
}

void TestProjectBookFile::strict_reader_rules()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, first);
    QFETCH(int, count);
    const ReadResult r = read_file(lines);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(int(r.entries.size()), count);
    QCOMPARE(QStringList(r.entries[0].values.begin(), r.entries[0].values.end()), first);
}

void TestProjectBookFile::damaged_files_are_refused_data()
{
    const QStringList whole{";;K;1", ";;A;", ";;B;", ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;"};
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("line");          // the line named, counted from 1
    QTest::addColumn<QString>("message");   // a part of the message
    QTest::addColumn<bool>("backupToo");    // the tolerant reader refuses it as well
    QTest::newRow("no lines") << QStringList{} << 1 << "leer" << true;
    QTest::newRow("count not a number") << QStringList{"zwei", ";;K;1"} << 1 << "\u201Ezwei\u201C" << true;
    QTest::newRow("negative count") << QStringList{"-1"} << 1 << "Zeile 1" << true;
    QTest::newRow("hexadecimal count") << (QStringList{"$1"} + whole) << 1 << "\u201E$1\u201C" << true;
    QTest::newRow("C hexadecimal count") << (QStringList{"0x1"} + whole) << 1 << "0x1" << true;
    QTest::newRow("count with a sign") << (QStringList{"+1"} + whole) << 1 << "+1" << true;
    // This count doesn't fit a 32-bit integer. The next one does, but the lines run out inside the
    // first entry.
    QTest::newRow("count too large for a number") << (QStringList{"99999999999"} + whole) << 1 << "99999999999"
                                                  << true;
    QTest::newRow("count larger than the file")
        << QStringList{"1000000000", ";;K;1", ";;A;", ";;B;"} << 5 << "Eintrag 1 von 1000000000" << true;
    QTest::newRow("second entry missing") << (QStringList{"2"} + whole) << 11 << "Eintrag 2 von 2" << true;
    QTest::newRow("a line that is no tag") << QStringList{"1", "x"} << 2 << "\u201E;;K;\u201C erwartet" << false;
    QTest::newRow("file cut inside an entry")
        << QStringList{"1", ";;K;1", ";;A;", ";;B;", ";;C;Firma", "zweite Zeile"} << 7 << "\u201E;;D;\u201C"
        << false;
    QTest::newRow("single-line tag missing")
        << QStringList{"1", ";;K;1", ";;B;", ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;"} << 3
        << "\u201E;;A;\u201C erwartet" << false;
    QTest::newRow("entry beyond the count") << (QStringList{"1"} + whole + whole) << 11 << "folgt" << false;
    QTest::newRow("an entry after a count of 0") << (QStringList{"0"} + whole) << 2 << "folgt" << false;
    // The blank line is passed over, and the first line with text is the one named.
    QTest::newRow("text after a count of 0") << QStringList{"0", "", "Rest"} << 3 << "\u201ERest\u201C" << false;
}

void TestProjectBookFile::damaged_files_are_refused()
{
    QFETCH(QStringList, lines);
    QFETCH(int, line);
    QFETCH(QString, message);
    QFETCH(bool, backupToo);
    const ReadResult r = read_file(lines);
    QVERIFY(!r.ok);
    // A refused file yields no entries at all, so a caller can't mistake the part read before the
    // fault for a book.
    QVERIFY(r.entries.empty());
    QCOMPARE(r.line, line);
    QVERIFY2(r.error.startsWith(QStringLiteral("Zeile %1: ").arg(line)) || line == 1, qPrintable(r.error));
    QVERIFY2(r.error.contains(message), qPrintable(r.error));
    // Where the flag is false, nothing is claimed about the tolerant reader.
    if (backupToo) {
        const ReadResult b = read_backup(lines);
        QVERIFY(!b.ok);
        QVERIFY(b.entries.empty());
    }
}

// A refusal quotes at most the first 80 characters of the line at fault.
void TestProjectBookFile::long_lines_are_quoted_short()
{
    const QString junk(10 * 1024 * 1024, QLatin1Char('x'));
    // The long line stands in turn as the count, in place of the first tag and after a count of 0,
    // since each of these places has its own refusal.
    for (const QStringList& lines : {QStringList{junk}, QStringList{"1", junk}, QStringList{"0", junk}}) {
        const ReadResult r = read_file(lines);
        QVERIFY(!r.ok);
        // The bound leaves room for the 80 quoted characters, the dots and the wording. The
        // failure text is cut to 300 characters, or a failing run would print ten million.
        QVERIFY2(r.error.size() < 200, qPrintable(r.error.left(300)));
        QVERIFY(r.error.contains(QString(80, QLatin1Char('x')) + QStringLiteral("...")));
    }
}

void TestProjectBookFile::backup_reader_is_tolerant()
{
    // Entries without the project-number line, and a short "K" line.
    const QStringList lines{"2",    ";;A;Ohne Nummer", ";;B;BG", ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;x",
                            ";;K;", ";;A;Zweiter",     ";;B;",   ";;C;", ";;D;", ";;E;", ";;F;", ";;G;", ";;H;"};
    const ReadResult r = read_backup(lines);
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.entries.size(), size_t(2));
    QCOMPARE(r.entries[0].values[0], QString());
    QCOMPARE(r.entries[0].values[1], QStringLiteral("Ohne Nummer"));
    QCOMPARE(r.entries[0].values[8], QStringLiteral("x"));
    QCOMPARE(r.entries[1].values[0], QString());
    QCOMPARE(r.entries[1].values[1], QStringLiteral("Zweiter"));
}

// The reason for a refusal comes in the language in use, the line of the
// file quoted as it stands.
void TestProjectBookFile::refusal_follows_the_language()
{
    use_language(1);
    const ReadResult r = read_file({"1", "Zeile mit %1"});
    // The language is set back before the comparisons, because a failing QCOMPARE leaves the
    // function at once and the tests after it would run in the wrong language. The message in r
    // was already made in the other one.
    use_language(0);
    // The quoted line contains "%1" on purpose: it must come out unchanged and not be filled in as
    // a placeholder of the message.
    QCOMPARE(r.error, QStringLiteral("Line 2: \";;K;\" expected (entry 1 of 1), found: \"Zeile mit %1\"."));
    QCOMPARE(read_file({}).error, QStringLiteral("Die Datei ist leer."));
}

PONTIX_TEST_MAIN(TestProjectBookFile)
#include "tst_projectbookfile.moc"
