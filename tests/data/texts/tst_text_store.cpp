/*
 * Checks the multi-language text lists and the TextStore class that reads them. The installed
 * lists are loaded once, before the other tests, into a store those tests only read: they compare
 * it with quoted phrases, two tables from the source tree and the catalogue viewer's language
 * files. The tests on loading and its errors write artificial lists into a temporary folder, spoil
 * one of them and read the folder with a store of their own. A test with a _data partner runs once
 * for each row the partner adds.
 */
#include "TextStore.h"
#include "screenshot.h"
#include "testmain.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <set>

namespace {

QString store_folder()
{
    return pontix_test::install_dir() + QStringLiteral("/Data/texts");
}

// Writes a complete, valid list file with the given rows replaced.
void write_list(const QString& path, const QMap<int, QString>& replaced = {}, int rows = 1115)
{
    // Opening for writing empties an existing file, so a second call on the same path replaces the
    // list; tests use this to break or repair one list. A failed open leaves only this helper, not
    // the calling test, because QVERIFY returns from the function it stands in.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (int n = 0; n < rows; ++n) {
        QString line = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        // The replacement stands for everything after the four-digit number, its tab included. An
        // empty one for row 500 leaves the bare line "0500", and "7\tDE" for row 0 gives "00007",
        // a tab and "DE". Rows above last_text get the number alone unless they are replaced.
        if (replaced.contains(n))
            line += replaced[n];
        else if (n <= TextStore::last_text)
            line += QStringLiteral("\tText %1").arg(n);
        f.write(line.toUtf8() + "\n");
    }
}

void write_store(const QString& folder)
{
    for (int l = 0; l < TextStore::list_count; ++l)
        write_list(folder + QLatin1Char('/') + TextStore::list_stem(l) + QStringLiteral(".txt"));
}

}

// The member store holds the installed texts for the whole run. Tests that load or open other
// folders use a local TextStore, since loading into this one would change the texts that later
// tests compare.
class TestTextStore : public QObject {
    Q_OBJECT

    TextStore store;

private slots:
    void initTestCase()
    {
        // An error while loading becomes a failure that shows the store's own message. When
        // initTestCase fails, Qt Test runs none of the test functions, so they need no check of
        // their own that the store is loaded.
        try {
            store.load(store_folder());
        } catch (const TextStoreError& e) {
            QFAIL(qPrintable(e.message()));
        }
    }

    void every_list_holds_the_whole_numbering()
    {
        // The tables attention and warnings further down hold one phrase for each of these 15
        // lists and are indexed by list number, so a new list needs an entry in both.
        QCOMPARE(TextStore::list_count, 15);
        for (int l = 0; l < TextStore::list_count; ++l) {
            const int rows = store.row_count(l);
            QCOMPARE(rows, TextStore::last_own_text + 1);
            // Row 0 is left out because it holds the list's code, which list_codes checks. The
            // numbers between last_text and first_own_text belong to neither range and must read
            // as empty rather than throw.
            for (int n = 1; n <= TextStore::last_text; ++n)
                QVERIFY2(!store.text(l, n).isEmpty(), qPrintable(QStringLiteral("%1 row %2").arg(TextStore::list_stem(l)).arg(n)));
            for (int n = TextStore::last_text + 1; n < TextStore::first_own_text; ++n)
                QCOMPARE(store.text(l, n), QString());
        }
    }

    // The program's own texts are written in every list or in none: a
    // message that exists only in German would show German under any language.
    void own_texts_are_in_every_list_or_none()
    {
        for (int n = TextStore::first_own_text; n <= TextStore::last_own_text; ++n) {
            // German decides whether a number counts as used, and the comparison works both ways.
            // A text in German only fails at a list that lacks it; a text in Polish only fails
            // too, because used is then false while the Polish row is not empty.
            const bool used = !store.text(TextStore::DE, n).isEmpty();
            for (int l = 0; l < TextStore::list_count; ++l)
                QVERIFY2(store.text(l, n).isEmpty() != used,
                         qPrintable(QStringLiteral("%1 row %2").arg(TextStore::list_stem(l)).arg(n)));
        }
    }

    // The program's own texts are written in every language: a row of another
    // list that holds the English text is one nobody translated, and a user
    // of that language reads English.
    void own_texts_are_translated()
    {
        // The same word in that language ("OK" in every one).
        const auto same_word = [](int n, int list) {
            // Row 1330 may equal the English text in every list, row 1333 only in IT and SP. A
            // further language whose word happens to be the same needs its exception here, or the
            // test reports it as untranslated.
            return n == 1330 || (n == 1333 && (list == TextStore::IT || list == TextStore::SP));
        };
        // Rows waiting for their translation, each leaving this list once
        // it has it.
        const std::set<int> still_english{};
        QStringList english;
        // Starts as a copy of the waiting list and loses each number for which some list still
        // holds the English text. What is left at the end has no English copy any more and must
        // come off still_english.
        std::set<int> translated = still_english;
        for (int n = TextStore::first_own_text; n <= TextStore::last_own_text; ++n) {
            const QString gb = store.text(TextStore::GB, n);
            if (gb.isEmpty())
                continue;
            for (int l = 0; l < TextStore::list_count; ++l) {
                // German is passed over like English itself, so a German text equal to the English
                // one is not reported. An empty row in another list differs from gb and is not
                // found here; own_texts_are_in_every_list_or_none catches it.
                if (l == TextStore::GB || l == TextStore::DE || store.text(l, n) != gb)
                    continue;
                translated.erase(n);
                if (!same_word(n, l) && !still_english.count(n))
                    english << QStringLiteral("%1 row %2: %3").arg(TextStore::list_stem(l)).arg(n).arg(gb);
            }
        }
        QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
        QVERIFY2(translated.empty(), qPrintable(QStringLiteral("translated now, take it off the list: %1").arg(*translated.begin())));
    }

    void list_codes_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("code");
        // Qt Test checks each value against the type of its column, hence the int around the list
        // constants.
        QTest::newRow("DE") << int(TextStore::DE) << "DE";
        QTest::newRow("GB") << int(TextStore::GB) << "GB";
        // Codes are compared as stored, with the leading blank of " PL" and " PO" and the longer
        // forms of SK and SI. They are therefore no substitute for the list's stem, which names
        // PL.txt without a blank.
        QTest::newRow("PL") << int(TextStore::PL) << " PL";
        QTest::newRow("SK") << int(TextStore::SK) << "SK - Slowakei";
        QTest::newRow("SI") << int(TextStore::SI) << "SI - Slowenien";
        QTest::newRow("PO") << int(TextStore::PO) << " PO";
    }
    void list_codes()
    {
        QFETCH(int, list);
        QFETCH(QString, code);
        QCOMPARE(store.code(list), code);
        QCOMPARE(store.text(list, 0), code);
    }

    void quoted_texts_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        const QStringList attention = {"Achtung!", "Attention!", "Uwaga!", "Attenzione!", "Внимание!", "Pozor !",
                                       "Attention!", "Uzmanību!", "Figyelem!", "¡Atención!", "Pozor!", "Pozor!",
                                       "Attentie!", "OBS!", "Achtung!"};
        for (int l = 0; l < TextStore::list_count; ++l)
            QTest::addRow("8 %s", qPrintable(TextStore::list_stem(l))) << l << 8 << attention[l];
        QTest::newRow("1 DE") << int(TextStore::DE) << 1 << "Stirnadapter";
        QTest::newRow("1 GB") << int(TextStore::GB) << 1 << "End Support";
        QTest::newRow("68 GB") << int(TextStore::GB) << 68 << "Print";
        QTest::newRow("326 DE") << int(TextStore::DE) << 326 << "Neu";
        QTest::newRow("326 GB") << int(TextStore::GB) << 326 << "New";
        // The text ends in a real tab, which the list file has to write as an escape because
        // decode refuses a raw one. This row and those with leading or double blanks fail as soon
        // as loading trims or simplifies a text.
        QTest::newRow("1008 trailing tab") << int(TextStore::DE) << 1008 << "Abbrechen\t";
        QTest::newRow("1086 trailing tab") << int(TextStore::DE) << 1086 << "Zwischenspeicher\t";
        QTest::newRow("181 leading blank") << int(TextStore::DE) << 181 << " (ohne Verschnitt)";
        QTest::newRow("1004 two blanks") << int(TextStore::DE) << 1004 << "Statik  Speicherung mit Voreinstellung";
        QTest::newRow("436 Greek") << int(TextStore::DE) << 436 << "Werkstoff γM";
        QTest::newRow("504 PL two blanks") << int(TextStore::PL) << 504 << "Stal  ocynk. galwanicznie";
        QTest::newRow("720 RU") << int(TextStore::RU) << 720 << "Для консолей длиной >= 500 mm рекомендуется доп.опора";
        QTest::newRow("505 SP") << int(TextStore::SP) << 505 << "Acero ZnMg";
    }
    void quoted_texts()
    {
        QFETCH(int, list);
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(store.text(list, n), text);
    }

    // The warning on bearing forces joins text 411 and text 325 with a blank:
    // in every language it reads as two sentences (the first lacked its full
    // stop in all lists).
    void exceeded_forces_warning_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("reads");
        const char* const warnings[] = {
            "Zul. Kräfte werden überschritten. Siehe Lastreaktion der Lager.",
            "Perm. forces are exceeded. See support reactions.",
            "Dop. siły są przekroczone. Patrz reakcje podpór.",
            "Forze amm. superate. Vedi reazioni vincolari degli appoggi.",
            "Доп. силы превышены. См. опорные реакции.",
            "Dov. síly jsou překročeny. Viz reakce uložení.",
            "Forces adm. dépassées. Voir réactions d'appui.",
            "Pieļ. spēki ir pārsniegti. Skatīt balstu reakcijas.",
            "Megeng. erők túllépve. Lásd a támaszreakciókat.",
            "Fuerzas adm. superadas. Ver reacciones en los apoyos.",
            "Dov. sily sú prekročené. Pozri reakcie podpôr.",
            "Dov. sile so presežene. Glej reakcije podpor.",
            "Toel. krachten worden overschreden. Zie oplegreacties.",
            "Till. krefter overskrides. Se opplagerreaksjoner.",
            "Forças adm. excedidas. Ver reações de apoio.",
        };
        for (int l = 0; l < TextStore::list_count; ++l)
            QTest::addRow("%s", qPrintable(TextStore::list_stem(l))) << l << QString::fromUtf8(warnings[l]);
    }
    void exceeded_forces_warning()
    {
        QFETCH(int, list);
        QFETCH(QString, reads);
        // The blank comes from the joining, so neither row may bring its own. In German, 411 has
        // to end with "überschritten." and 325 to start with "Siehe"; a blank at the end of 411
        // would put two between the sentences.
        QCOMPARE(store.text(list, 411) + QLatin1Char(' ') + store.text(list, 325), reads);
    }

    // Every pair collected in binding.tsv is in the store as written there.
    void binding_texts_are_kept()
    {
        QFile f(pontix_test::source_dir() + QStringLiteral("/data/texts/binding.tsv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        int checked = 0;
        // Mismatches are collected so that one run lists them all. A line that fails both checks
        // below appears twice.
        QStringList wrong;
        // Matches three digits after a point, as in "12.345", or two digits before a colon, as in
        // "10:". A hit anywhere in the last column is enough.
        static const QRegularExpression numbered_reference(QStringLiteral("\\d+\\.\\d{3}|\\d\\d:"));
        for (const QString& line : lines) {
            const QStringList cells = line.split(QLatin1Char('\t'));
            // Lines without exactly four cells are passed over in silence, like comments and the
            // header. Only the count of checked rows at the end notices a table that lost its rows
            // or its tabs.
            if (cells.size() != 4 || line.startsWith(QLatin1Char('#')) || cells[0] == QLatin1String("number"))
                continue;
            const int list = TextStore::list_of_stem(cells[1]);
            QVERIFY2(list >= 0, qPrintable(line));
            // The table uses the same escapes as the list files, so a written \t becomes a tab
            // before the comparison.
            const QString expected = TextStore::decode(cells[2]);
            if (store.text(list, cells[0].toInt()) != expected)
                wrong << line;
            // The last column names windows and routines a reader can find in
            // this project, not numbered references to documents outside it.
            if (cells[3].trimmed().isEmpty() || cells[3].contains(numbered_reference))
                wrong << line;
            ++checked;
        }
        QVERIFY(checked > 700);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // Every text a window, report or viewer fetches by a fixed number reads in
    // German as numbered_texts_de.tsv says: a row that holds another phrase
    // shows that phrase wherever the number is looked up.
    void numbered_texts_read_as_meant()
    {
        QFile f(pontix_test::source_dir() + QStringLiteral("/tests/data/texts/numbered_texts_de.tsv"));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        QStringList wrong;
        std::set<int> seen;
        for (const QString& line : lines) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const qsizetype tab = line.indexOf(QLatin1Char('\t'));
            // The number takes exactly four characters, as in "0763", which puts the first tab at
            // index 4. toInt reads base 10 by default, so the leading zero does not change the
            // value. Everything behind this tab is the text, and decode refuses a further raw tab
            // in it.
            QVERIFY2(tab == 4, qPrintable(line));
            bool ok = false;
            const int n = line.left(tab).toInt(&ok);
            QVERIFY2(ok && n > 0 && n <= TextStore::last_own_text, qPrintable(line));
            QVERIFY2(seen.insert(n).second, qPrintable(QStringLiteral("%1 listed twice").arg(n)));
            const QString must = TextStore::decode(line.mid(tab + 1));
            const QString reads = store.text(TextStore::DE, n);
            if (reads != must)
                wrong << QStringLiteral("%1 reads \"%2\", must read \"%3\"").arg(n).arg(reads, must);
        }
        // Without this check an empty table would pass. The same four numbers return in
        // fixed_point_texts with their English and Polish wording.
        QVERIFY2(seen.count(763) && seen.count(346) && seen.count(1059) && seen.count(345), "the table lost its rows");
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    }

    // The texts that were wrong once, in German and the two other languages a
    // user meets most: each row is its phrase in its own language.
    void fixed_point_texts_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("text");
        QTest::newRow("763 GB") << int(TextStore::GB) << 763 << "Attention, condition L > LA !";
        QTest::newRow("763 PL") << int(TextStore::PL) << 763 << "Uwaga, warunek L > LA !";
        QTest::newRow("346 GB") << int(TextStore::GB) << 346 << "Effective cross-section";
        QTest::newRow("346 PL") << int(TextStore::PL) << 346 << "Przekrój efektywny";
        QTest::newRow("1059 GB") << int(TextStore::GB) << 1059 << "Value from";
        QTest::newRow("1059 PL") << int(TextStore::PL) << 1059 << "Wartość od";
        QTest::newRow("345 GB") << int(TextStore::GB) << 345 << "At temperatures > 100°C note the lower permissible stress!";
        QTest::newRow("345 PL") << int(TextStore::PL) << 345
                                << "Przy temperaturze > 100°C uwzględnić niższe naprężenie dopuszczalne!";
        QTest::newRow("584 GB") << int(TextStore::GB) << 584 << "confined space";
        QTest::newRow("sliding bearing DE") << int(TextStore::DE) << 1466 << "Gleitlager";
        QTest::newRow("sliding bearing GB") << int(TextStore::GB) << 1466 << "Sliding bearing";
        QTest::newRow("sliding bearing PL") << int(TextStore::PL) << 1466 << "Łożysko ślizgowe";
    }
    void fixed_point_texts()
    {
        QFETCH(int, list);
        QFETCH(int, n);
        QFETCH(QString, text);
        QCOMPARE(store.text(list, n), text);
    }

    void out_of_range_rows()
    {
        const int rows = store.row_count(TextStore::DE);
        // The last valid row holds no text and gives an empty string, while the number after it
        // throws, as do -1 and a list number equal to list_count. A caller can thus tell an unused
        // number from an invalid one.
        QCOMPARE(store.text(TextStore::DE, rows - 1), QString());
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.text(TextStore::DE, rows));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.text(TextStore::DE, -1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, store.text(TextStore::list_count, 1));
    }

    void decode_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        // In these literals "\\t" is a backslash and a t, as the list file has it, while "\t" is a
        // real tab. decode turns \s into a blank and a doubled backslash into one. Blanks inside a
        // text stand as they are, but a raw blank at either end is refused, because nobody would
        // see it in the file.
        QTest::newRow("plain") << "Neu Zeichnen" << "Neu Zeichnen" << true;
        QTest::newRow("inner blanks") << "Statik  Speicherung" << "Statik  Speicherung" << true;
        QTest::newRow("end tab") << "Abbrechen\\t" << "Abbrechen\t" << true;
        QTest::newRow("end blanks") << "\\s(ohne)\\s" << " (ohne) " << true;
        QTest::newRow("backslash") << "\\\\BSLF_DE.pdf" << "\\BSLF_DE.pdf" << true;
        QTest::newRow("empty") << "" << "" << true;
        QTest::newRow("raw end blank") << "Neu " << "" << false;
        QTest::newRow("raw start blank") << " Neu" << "" << false;
        QTest::newRow("line feed") << "a\\nb" << "a\nb" << true;
        QTest::newRow("carriage return") << "a\\rb" << "a\rb" << true;
        QTest::newRow("CR LF at the end") << "a\\r\\n" << "a\r\n" << true;
        QTest::newRow("raw tab") << "a\tb" << "" << false;
        QTest::newRow("raw carriage return") << "a\rb" << "" << false;
        QTest::newRow("raw line feed") << "a\nb" << "" << false;
        QTest::newRow("unknown escape") << "a\\qb" << "" << false;
        QTest::newRow("lone backslash") << "a\\" << "" << false;
    }
    void decode()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        // A refused field has no text to compare or encode, so the test ends in this branch and
        // the empty text column goes unused.
        if (!ok) {
            QVERIFY_THROWS_EXCEPTION(TextStoreError, TextStore::decode(field));
            return;
        }
        QCOMPARE(TextStore::decode(field), text);
        // Only the text has to survive the round trip; encode may spell it differently from the
        // field in the table.
        const QString encoded = TextStore::encode(text);
        QCOMPARE(TextStore::decode(encoded), text);
        // An encoded text is always one line of the list file.
        QVERIFY(!encoded.contains(QLatin1Char('\r')) && !encoded.contains(QLatin1Char('\n')));
    }

    // The message names what is wrong, not a neighbouring rule.
    void decode_messages_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        // The whole message is compared, so a new wording in TextStore must be repeated here. A
        // raw CR and a raw LF share one message that names both escapes.
        QTest::newRow("tab") << "a\tb" << "a tab in a text must be written \\t";
        QTest::newRow("CR") << "a\rb" << "a line break in a text must be written \\r or \\n";
        QTest::newRow("LF") << "a\nb" << "a line break in a text must be written \\r or \\n";
    }
    void decode_messages()
    {
        QFETCH(QString, field);
        QFETCH(QString, message);
        try {
            TextStore::decode(field);
            // Reached only if decode accepts the field; without this line a missing exception
            // would pass unnoticed.
            QFAIL("no error");
        } catch (const TextStoreError& e) {
            QCOMPARE(e.message(), message);
        }
    }

    // A list saved with CR-only line ends reads as one long line; the message
    // says that, instead of complaining about a tab.
    void cr_only_line_ends_are_named()
    {
        QTemporaryDir dir;
        write_store(dir.path());
        const QString path = dir.filePath(QStringLiteral("PL.txt"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        // QFile refuses to open a file object that is still open, so it is closed between reading
        // and rewriting.
        f.close();
        bytes.replace('\n', '\r');
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        TextStore s;
        try {
            s.load(dir.path());
            QFAIL("no error");
        } catch (const TextStoreError& e) {
            QVERIFY2(e.message().contains(QLatin1String("PL.txt, line 1")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QLatin1String("carriage return alone")), qPrintable(e.message()));
            QVERIFY2(!e.message().contains(QLatin1String("tab")), qPrintable(e.message()));
        }
        // A failed load into a store that held nothing leaves it unloaded, even though the lists
        // other than PL are well formed.
        QVERIFY(!s.is_loaded());
    }

    void missing_folder_names_the_file()
    {
        TextStore s;
        try {
            s.load(QStringLiteral("/nonexistent/texts"));
            QFAIL("no error");
        } catch (const TextStoreError& e) {
            // With no list there at all, the error still has to name a file, DE.txt, and not just
            // the folder.
            QVERIFY2(e.message().contains(QLatin1String("DE.txt")), qPrintable(e.message()));
            QVERIFY(e.message().contains(QLatin1String("missing")));
        }
        QVERIFY(!s.is_loaded());
    }

    void malformed_lists_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty text") << 500 << "" << "row 500 is empty";
        QTest::newRow("wrong number") << 0 << "7\tDE" << "line 1";
        QTest::newRow("bad escape") << 12 << "\tA\\qB" << "line 13";
    }
    void malformed_lists()
    {
        QFETCH(int, row);
        QFETCH(QString, replacement);
        QFETCH(QString, message);
        QTemporaryDir dir;
        write_store(dir.path());
        TextStore s;
        // A sound set is loaded first, so that there is something the failing second load could
        // damage. In the bad escape case row 12 itself is broken on disk, and the store must still
        // give its old text.
        s.load(dir.path());
        QCOMPARE(s.text(TextStore::GB, 12), QStringLiteral("Text 12"));
        write_list(dir.filePath(QStringLiteral("GB.txt")), {{row, replacement}});
        try {
            s.load(dir.path());
            QFAIL("no error");
        } catch (const TextStoreError& e) {
            QVERIFY2(e.message().contains(QLatin1String("GB.txt")), qPrintable(e.message()));
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        // The store keeps what it held before the failed load.
        QCOMPARE(s.text(TextStore::GB, 12), QStringLiteral("Text 12"));
    }

    // The program reads German and English at start and each other list at
    // its first use: a broken list is named then, at every use until it reads.
    void lists_opened_later_are_read_at_first_use()
    {
        QTemporaryDir dir;
        write_store(dir.path());
        write_list(dir.filePath(QStringLiteral("PL.txt")), {{500, QString()}});
        TextStore s;
        // The broken PL.txt does not stop the opening, because only the lists named here are read
        // now. The store remembers the folder for the others, as later calls pass no path.
        s.open(dir.path(), {TextStore::DE, TextStore::GB});
        QVERIFY(s.is_loaded());
        QCOMPARE(s.text(TextStore::GB, 12), QStringLiteral("Text 12"));
        // Row 12 of PL is sound, but its first use reads the whole list and meets the empty row
        // 500. The second pass shows that a failed read does not leave the list marked as read.
        for (int use = 0; use < 2; ++use) {
            try {
                s.text(TextStore::PL, 12);
                QFAIL("no error");
            } catch (const TextStoreError& e) {
                QVERIFY2(e.message().contains(QLatin1String("PL.txt")), qPrintable(e.message()));
                QVERIFY2(e.message().contains(QLatin1String("row 500 is empty")), qPrintable(e.message()));
            }
        }
        // Repairing the file is enough: the same store reads it at the next use, without another
        // open.
        write_list(dir.filePath(QStringLiteral("PL.txt")), {{500, QStringLiteral("\tTekst")}});
        QCOMPARE(s.text(TextStore::PL, 500), QStringLiteral("Tekst"));
        TextStore whole;
        whole.load(dir.path());
        // Asking s for every list also reads those not used so far, which compares reading on
        // demand with reading all at once.
        for (int l = 0; l < TextStore::list_count; ++l)
            QCOMPARE(s.rows(l), whole.rows(l));

        // A list read at once that is broken refuses the opening, and the
        // store keeps what it held.
        write_list(dir.filePath(QStringLiteral("GB.txt")), {{7, QString()}});
        QVERIFY_THROWS_EXCEPTION(TextStoreError, s.open(dir.path(), {TextStore::DE, TextStore::GB}));
        QCOMPARE(s.text(TextStore::GB, 7), QStringLiteral("Text 7"));
    }

    void short_list_is_refused()
    {
        QTemporaryDir dir;
        write_store(dir.path());
        // Rows 0 to 899 are well formed, so only the missing rest can cause the refusal.
        write_list(dir.filePath(QStringLiteral("NO.txt")), {}, 900);
        TextStore s;
        QVERIFY_THROWS_EXCEPTION(TextStoreError, s.load(dir.path()));
    }

    // The catalogue viewer's language files: line n is text n, UTF-8 with
    // byte-order mark and CR LF.
    void language_files_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("list");
        QTest::newRow("SP001") << "SP001.qxr" << int(TextStore::DE);
        QTest::newRow("SP002") << "SP002.qxr" << int(TextStore::GB);
        QTest::newRow("SP003") << "SP003.qxr" << int(TextStore::PL);
    }
    void language_files()
    {
        QFETCH(QString, file);
        QFETCH(int, list);
        QFile f(pontix_test::install_dir() + QStringLiteral("/DBLumdo_3/") + file);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QByteArray bytes = f.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        bytes.remove(0, 3);
        QVERIFY(bytes.endsWith("\r\n"));
        // Every LF must belong to a CR LF pair; a single line ended by LF alone would make the
        // second count larger.
        QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));
        QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
        // Because the file ends in CR LF, split leaves an empty piece behind the last line: two
        // lines give three pieces. It has to go before the number of lines is compared with the
        // number of rows.
        lines.removeLast();
        // The catalogue's texts and the program's own, whose messages the
        // viewer shows too; an own text's line breaks become blanks.
        QCOMPARE(lines.size(), TextStore::last_own_text + 1);
        for (int n = 0; n < lines.size(); ++n) {
            QString text = store.text(list, n);
            // The pair is replaced before the single characters, so "a\r\nb" becomes "a b";
            // replacing CR and LF one by one would give two blanks. Rows up to last_text are
            // compared unchanged.
            if (n > TextStore::last_text)
                text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\r'), QLatin1Char(' '))
                    .replace(QLatin1Char('\n'), QLatin1Char(' '));
            QCOMPARE(lines[n], text);
        }
        QCOMPARE(lines[1], store.text(list, 1));
        if (list == TextStore::DE) {
            // These phrases are written out instead of taken from the store, so a shift of rows
            // common to the store and the file shows up as well.
            QCOMPARE(lines[19], QStringLiteral("Auslegerkonsole"));
            QCOMPARE(lines[369], QStringLiteral("Artikelnummer"));
            QCOMPARE(lines[1008], QStringLiteral("Abbrechen\t"));
        }
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file; it
// needs the full class above it.
PONTIX_TEST_MAIN(TestTextStore)
#include "tst_text_store.moc"
