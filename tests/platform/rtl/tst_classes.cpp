/*
 * Tests TStringList as a text file container: detecting the encoding on load, the exact bytes
 * written on save, line splitting, list operations and the exceptions raised on failure. The file
 * tests work in a temporary folder that init() renews, and use the raw byte helpers on one side so
 * that a matching mistake in loading and saving cannot cancel out. Failures are checked twice: the
 * exception must come, and the old list or old file must still be there.
 */
#include "Classes.h"
#include "testmain.h"

#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty, the same as an empty file. That is good enough here
// because the callers expect at least a BOM or some text.
QByteArray read_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opened without QIODevice::Text, so line ends reach the disk as given. The file is closed on
// return, before the caller loads it. A failing QVERIFY leaves only this helper; the calling test
// runs on but is marked as failed.
void write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// ˜ and € lie outside Latin-1 but inside the Windows code page, so a conversion that goes through
// Latin-1 would lose them.
const QString umlauts = QStringLiteral("Größe Ü ä ß ˜ €");

}

class TestClasses : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row. Assigning the new folder deletes the previous one
    // with its files, so no row sees another's leftovers.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void loadDetectsEncoding_data();
    void loadDetectsEncoding();
    void saveWritesBomAndCrLf();
    void roundTripWithSpecialFileName();
    void missingFileRaises();
    void failedSaveKeepsOldFile();
    void textSplitsAllLineEnds_data();
    void textSplitsAllLineEnds();
    void listOperations();

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestClasses::loadDetectsEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected");

    const QStringList lines{QStringLiteral("Größe"), QStringLiteral("˜ 1,5")};
    const QString text = lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    // The explicit length and the byte-by-byte loop fix the byte order whatever the machine's own
    // is: ˜ is U+02DC and becomes DC 02 in little endian, 02 DC in big endian.
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    for (const QChar c : text) {
        const char lo = static_cast<char>(c.unicode() & 0xFF), hi = static_cast<char>(c.unicode() >> 8);
        utf16le.append(lo).append(hi);
        utf16be.append(hi).append(lo);
    }
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << lines;
    QTest::newRow("UTF-8 without BOM") << text.toUtf8() << lines;
    QTest::newRow("UTF-16 LE") << utf16le << lines;
    QTest::newRow("UTF-16 BE") << utf16be << lines;
    // Old files written in the Windows code page: 0xF6 is ö, 0x98 is ˜.
    QTest::newRow("Windows code page") << QByteArray("Gr\xF6\xDF" "e\r\n\x98 1,5\r\n")
                                       << QStringList{QStringLiteral("Größe"), QStringLiteral("˜ 1,5")};
    QTest::newRow("empty file") << QByteArray() << QStringList();
    // The BOM is a mark and not content: it must give no line at all, not one line holding an
    // invisible character.
    QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF") << QStringList();
}

void TestClasses::loadDetectsEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    const QString path = dir_->filePath(QStringLiteral("in.qxr"));
    write_bytes(path, bytes);
    TStringList list;
    // Loading replaces the list, so this line must be gone afterwards, even for the empty file.
    list.Add(QStringLiteral("old content"));
    list.LoadFromFile(path);
    QCOMPARE(list.list(), expected);
}

void TestClasses::saveWritesBomAndCrLf()
{
    TStringList list;
    list.Add(QStringLiteral("C:\\"));
    list.Add(QString());
    list.Add(umlauts);
    const QString path = dir_->filePath(QStringLiteral("pfad.qxr"));
    list.SaveToFile(path);
    // The literal is split after \xBF because the C that follows is a hex digit and would be read
    // as part of the escape. The empty second string shows as two line ends in a row.
    QCOMPARE(read_bytes(path), QByteArray("\xEF\xBB\xBF" "C:\\\r\n\r\n") + umlauts.toUtf8() + "\r\n");

    // Saved over the longer file from above, so this also shows that the old content is cut off
    // and only the three BOM bytes remain.
    TStringList empty;
    empty.SaveToFile(path);
    QCOMPARE(read_bytes(path), QByteArray("\xEF\xBB\xBF"));
}

void TestClasses::roundTripWithSpecialFileName()
{
    const QString path = dir_->filePath(QStringLiteral("roodb˜.rdba"));
    TStringList out;
    // Mixes LF and CR LF, contains an empty line and has no break at the end; it must still come
    // back as four lines.
    out.setText(QStringLiteral("Rohr;DN 50;60,3;\n") + umlauts + QStringLiteral("\r\n\r\nletzte"));
    out.SaveToFile(path);
    QVERIFY(QFileInfo::exists(path));

    TStringList in;
    in.LoadFromFile(path);
    QCOMPARE(in.list(), (QStringList{QStringLiteral("Rohr;DN 50;60,3;"), umlauts, QString(), QStringLiteral("letzte")}));
    // Nothing but the target is left in the folder.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{QStringLiteral("roodb˜.rdba")});
}

void TestClasses::missingFileRaises()
{
    const QString path = dir_->filePath(QStringLiteral("fehlt˜.qxr"));
    TStringList list;
    list.Add(QStringLiteral("kept"));
    try {
        list.LoadFromFile(path);
        // Reached only when nothing was thrown; without it a silent load would pass the try block
        // unnoticed.
        QFAIL("no EInOutError");
    } catch (const EInOutError& e) {
        QVERIFY2(e.message().contains(path), qPrintable(e.message()));
    }
    QCOMPARE(list.list(), QStringList{QStringLiteral("kept")});
}

void TestClasses::failedSaveKeepsOldFile()
{
    const QString missingFolder = dir_->filePath(QStringLiteral("nicht da/x.qxr"));
    TStringList list;
    list.Add(QStringLiteral("neu"));
    // Two targets that cannot be written: a path whose folder does not exist, and a path that is
    // itself a folder.
    QVERIFY_THROWS_EXCEPTION(EInOutError, list.SaveToFile(missingFolder));
    QVERIFY_THROWS_EXCEPTION(EInOutError, list.SaveToFile(dir_->path()));

    // A read-only folder: the old file stays whole and no temporary is left.
    const QString folder = dir_->filePath(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/pontix300.qxr");
    write_bytes(path, "alt\r\n");
    // Without write permission no entry can be created, renamed or removed in the folder, while
    // the execute bit still allows reaching the file inside.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    bool raised = false;
    try {
        list.SaveToFile(path);
    } catch (const EInOutError& e) {
        raised = true;
        QVERIFY(e.message().contains(path));
    }
    // Given back before the skip and the checks below, which may leave the function; otherwise the
    // temporary folder could not be cleaned up.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!raised)
        QSKIP("running with rights that ignore folder permissions");
    QCOMPARE(read_bytes(path), QByteArray("alt\r\n"));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("pontix300.qxr")});
}

void TestClasses::textSplitsAllLineEnds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"};
    // Read from the left: CR LF ends "a", LF ends an empty line, a lone CR ends "b", and the last
    // CR LF ends another empty line. CR LF counts as one break, CR CR LF as two.
    QTest::newRow("mixed with empty lines") << "a\r\n\nb\r\r\n" << QStringList{"a", "", "b", ""};
    QTest::newRow("trailing break adds no line") << "a\r\n" << QStringList{"a"};
    QTest::newRow("only a break") << "\r\n" << QStringList{""};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestClasses::textSplitsAllLineEnds()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    TStringList list;
    list.setText(text);
    QCOMPARE(list.list(), lines);
    QCOMPARE(list.Count(), lines.size());
}

void TestClasses::listOperations()
{
    TStringList list;
    QCOMPARE(list.Add(QStringLiteral("Kraft")), 0);
    QCOMPARE(list.Add(QStringLiteral("Moment")), 1);
    list.Insert(0, QStringLiteral("Lager"));
    // Inserting at the index equal to the count, here 3, is allowed and appends.
    list.Insert(3, QStringLiteral("Ende"));
    QCOMPARE(list.Text(), QStringLiteral("Lager\r\nKraft\r\nMoment\r\nEnde\r\n"));
    // The search ignores case but compares whole strings, so "Mom" does not find "Moment".
    QCOMPARE(list.IndexOf(QStringLiteral("MOMENT")), 2);
    QCOMPARE(list.IndexOf(QStringLiteral("Mom")), -1);
    list.setStrings(1, QStringLiteral("Last"));
    QCOMPARE(list[1], QStringLiteral("Last"));
    list.Delete(0);
    QCOMPARE(list.Strings(0), QStringLiteral("Last"));
    // Three strings are left after the deletion, so 3 is the first index out of range for reading.
    // Insert accepts 3, which is why it is tried with 4.
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.Strings(3));
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.Strings(-1));
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.Delete(5));
    QVERIFY_THROWS_EXCEPTION(EStringListError, list.Insert(4, QString()));

    TStringList copy;
    copy.Assign(list);
    QCOMPARE(copy.list(), list.list());
    copy.Clear();
    QCOMPARE(copy.Count(), 0);
    // An empty list gives an empty text, not a single line end.
    QCOMPARE(copy.Text(), QString());
}

PONTIX_TEST_MAIN(TestClasses)
#include "tst_classes.moc"
