#include "testmain.h"
#include "screenshot.h"

#include "Classes.h"
#include "TextLookup.h"
#include "TextStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The lookup against the installed store, with the indices given directly.
class TestTextLookup : public QObject {
    Q_OBJECT

    const TextStore* store = nullptr;

    LookupContext context(int ui, int print = 0) const
    {
        LookupContext c;
        c.store = store;
        c.ui_language = ui;
        c.print_country = print;
        // Seven pixels per character, blanks included: easy to reason about.
        c.text_width = [](const QString& t) { return int(t.size()) * 7; };
        return c;
    }

private slots:
    void initTestCase()
    {
        load_program_text_store(QDir(pontix_test::install_dir()).filePath("Data/texts"));
        store = &program_text_store();
    }

    void ui_language_data()
    {
        QTest::addColumn<int>("ui");
        QTest::addColumn<QString>("text8");
        const char* texts[] = {"Achtung!", "Attention!", "Uwaga!", "Attenzione!", "Внимание!", "Pozor !",
                               "Attention!", "Uzmanību!", "Figyelem!", "¡Atención!", "Pozor!", "Pozor!"};
        for (int ui = 0; ui < 12; ++ui)
            QTest::addRow("ui %d", ui) << ui << QString::fromUtf8(texts[ui]);
        QTest::addRow("ui -1 (before start-up)") << -1 << QString();
        QTest::addRow("ui 12") << 12 << QString();
    }
    void ui_language()
    {
        QFETCH(int, ui);
        QFETCH(QString, text8);
        QCOMPARE(lookup_text(context(ui), 8, 0), text8);
        QCOMPARE(lookup_text(context(ui), 8, 1), text8);
    }

    void reduced_set_data()
    {
        QTest::addColumn<int>("ui");
        QTest::addColumn<QString>("text8");
        const char* texts[] = {"Achtung!", "Attention!", "Uwaga!", "Attention!", "Achtung!", "Attention!",
                               "Attention!", "Attention!", "Figyelem!", "¡Atención!", "Attention!", "Attention!"};
        for (int ui = 0; ui < 12; ++ui)
            QTest::addRow("ui %d", ui) << ui << QString::fromUtf8(texts[ui]);
        QTest::addRow("ui -1") << -1 << QStringLiteral("Achtung!");
        QTest::addRow("ui 12") << 12 << QStringLiteral("Achtung!");
    }
    void reduced_set()
    {
        QFETCH(int, ui);
        QFETCH(QString, text8);
        QCOMPARE(lookup_text(context(ui), 8, 9), text8);
    }

    void print_country_data()
    {
        QTest::addColumn<int>("country");
        QTest::addColumn<QString>("text8");
        const char* texts[] = {"Achtung!", "Attention!", "Attention!", "Figyelem!", "Attenzione!", "Pozor !",
                               "Attentie!", "¡Atención!", "Uwaga!", "Attention!", "OBS!", "Attention!",
                               "Achtung!", "Attention!", "Внимание!", "Uzmanību!", "Pozor!", "Pozor!"};
        for (int p = 0; p < 18; ++p)
            QTest::addRow("country %d", p) << p << QString::fromUtf8(texts[p]);
        QTest::addRow("country -1") << -1 << QString();
        QTest::addRow("country 18") << 18 << QString();
    }
    void print_country()
    {
        QFETCH(int, country);
        QFETCH(QString, text8);
        // The print country does not depend on the UI language.
        QCOMPARE(lookup_text(context(4, country), 8, 10), text8);
        QCOMPARE(lookup_text(context(-1, country), 8, 10), text8);
    }

    void texts_are_returned_verbatim()
    {
        QCOMPARE(lookup_text(context(0), 1008, 0), QStringLiteral("Abbrechen\t"));
        QCOMPARE(lookup_text(context(0), 181, 0), QStringLiteral(" (ohne Verschnitt)"));
        QCOMPARE(lookup_text(context(0), 326, 0), QStringLiteral("Neu"));
        QCOMPARE(lookup_text(context(1), 326, 0), QStringLiteral("New"));
        QCOMPARE(lookup_text(context(-1), 326, 0), QString());
        QCOMPARE(lookup_text(context(-1), 326, 9), QStringLiteral("Neu"));
        QCOMPARE(lookup_text(context(0), 0, 0), QStringLiteral("DE"));
        QCOMPARE(lookup_text(context(0), 1110, 0), QString());
    }

    void numbers_outside_the_list_raise()
    {
        const int rows = store->row_count(TextStore::DE);
        QVERIFY_THROWS_EXCEPTION(EStringListError, lookup_text(context(0), -1, 0));
        QVERIFY_THROWS_EXCEPTION(EStringListError, lookup_text(context(0), rows, 0));
        QVERIFY_THROWS_EXCEPTION(EStringListError, lookup_text(context(0), rows, 10));
        QCOMPARE(lookup_text(context(0), rows - 1, 0), QString());
    }

    void padding_data()
    {
        QTest::addColumn<int>("ui");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        // "Neu" is 21 px: padded to 100 it needs 12 blanks (105 px).
        QTest::newRow("short text padded") << 0 << 326 << 100 << QStringLiteral("Neu") + QString(12, ' ');
        QTest::newRow("exact multiple") << 0 << 326 << 91 << QStringLiteral("Neu") + QString(10, ' ');
        // Text 666 "Statikberechnung" is 112 px: already wider than 100.
        QTest::newRow("wide text unchanged") << 0 << 666 << 100 << QStringLiteral("Statikberechnung");
        QTest::newRow("no language: blanks only") << -1 << 326 << 90 << QString(13, ' ');
    }
    void padding()
    {
        QFETCH(int, ui);
        QFETCH(int, n);
        QFETCH(int, width);
        QFETCH(QString, expected);
        const QString got = lookup_text(context(ui), n, width);
        QCOMPARE(got, expected);
        QVERIFY(got.size() * 7 >= width);
    }

    void padding_stops_with_a_measurer_that_does_not_grow()
    {
        LookupContext c = context(0);
        c.text_width = [](const QString&) { return 0; };
        QVERIFY(lookup_text(c, 326, 100).size() <= 3 + 101);
    }

    /// Without Data/texts beside the program the store was read from the
    /// working directory: whatever DE.txt lay where the program was started.
    void texts_are_never_read_from_the_working_directory()
    {
        QTemporaryDir here;
        QDir(here.path()).mkpath(QStringLiteral("Data/texts"));
        const QDir installed(QDir(pontix_test::install_dir()).filePath(QStringLiteral("Data/texts")));
        for (const QString& f : installed.entryList({QStringLiteral("*.txt")}))
            QVERIFY(QFile::copy(installed.filePath(f), here.filePath(QStringLiteral("Data/texts/") + f)));
        const QString before = QDir::currentPath();
        const QByteArray install = qgetenv("PONTIX_INSTALL_DIR");
        QDir::setCurrent(here.path());
        qunsetenv("PONTIX_INSTALL_DIR");
        // The test program's own folder has no Data/texts: the folder named is
        // the expected one beside it, never the working directory's.
        const QString folder = text_store_folder();
        QVERIFY(!folder.isEmpty());
        QVERIFY(!QDir::isRelativePath(folder));
        QVERIFY(!folder.startsWith(here.path()));
        QString refusal;
        try {
            load_program_text_store(folder);
        } catch (const TextStoreError& e) {
            refusal = e.message();
        }
        for (const QString& relative : {QString(), QStringLiteral("Data/texts")}) {
            try {
                load_program_text_store(relative);
                QFAIL("a relative folder was read");
            } catch (const TextStoreError&) {
            }
        }
        QDir::setCurrent(before);
        qputenv("PONTIX_INSTALL_DIR", install);
        QVERIFY2(refusal.contains(QDir::toNativeSeparators(folder)), qPrintable(refusal));
        // The store read before stays.
        QCOMPARE(program_text_store().folder(), installed.path());
    }

    void global_lookup_reads_the_sources_at_every_call()
    {
        int ui = 0;
        int print = 12;
        set_language_sources({[&] { return ui; }, [&] { return print; }, {}});
        QCOMPARE(lookup_text(8), QStringLiteral("Achtung!"));
        ui = 1;
        QCOMPARE(lookup_text(8), QStringLiteral("Attention!"));
        QCOMPARE(lookup_text(8, 10), QStringLiteral("Achtung!"));
        print = 10;
        QCOMPARE(lookup_text(8, 10), QStringLiteral("OBS!"));
        set_language_sources({});
        QCOMPARE(lookup_text(8), QString());
    }

    void store_holds_the_binding_rows_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("gb");
        QTest::newRow("1") << 1 << "Stirnadapter" << "End Support";
        QTest::newRow("2") << 2 << "(Lochdurchmesser)" << "Hole diameter";
        QTest::newRow("3") << 3 << "1 Anker" << "One anchor";
        QTest::newRow("4") << 4 << "2 Anker" << "Two anchors";
        QTest::newRow("5") << 5 << "Abminderungsfaktor" << "Reduction factor";
        QTest::newRow("6") << 6 << "Abstand" << "Distance";
        QTest::newRow("7") << 7 << "Achtung Konstruktion fehlerhaft" << "Incorrect design!";
        QTest::newRow("9") << 9 << "Angaben zum Festpunkt" << "Fixed Point information";
        QTest::newRow("10") << 10 << "Angaben zur Rohrleitung" << "Information on pipe";
        QTest::newRow("68") << 68 << "Drucken" << "Print";
    }
    void store_holds_the_binding_rows()
    {
        QFETCH(int, n);
        QFETCH(QString, de);
        QFETCH(QString, gb);
        QCOMPARE(lookup_text(context(0), n, 0), de);
        QCOMPARE(lookup_text(context(1), n, 0), gb);
    }
};

PONTIX_TEST_MAIN(TestTextLookup)
#include "tst_textlookup.moc"
