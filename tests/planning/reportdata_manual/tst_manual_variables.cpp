// The manual's variables as the provider answers them: editions, the
// contents, literal pieces, the case-insensitive chain with its later
// "Koordinaten", and the pictures copied once into the data folder.
#include "program_windows.h"
#include "testmain.h"

#include "Buttons.h"
#include "Menus.h"
#include "PaintControls.h"

#include "ReportVariables.h"
#include "TextLookup.h"
#include "TextStore.h"
#include "Werbungu.h"
#include "StdCtrls.h"
#include "Zelpl01.h"

#include <QTemporaryDir>

class TestManualVariables : public QObject {
    Q_OBJECT

    QTemporaryDir home_;
    QString data_;

    static QString v(const char* name)
    {
        const QVariant value = report_variable(QString::fromLatin1(name));
        return value.isValid() ? value.toString() : QStringLiteral("<unknown>");
    }

    static void edition(bool standard, bool customer)
    {
        // The two buttons form one group in the program; a group of its own
        // each lets a test set any state, "neither down" included.
        ZelPlan->SB_4S->setGroupIndex(101);
        ZelPlan->SB_4C->setGroupIndex(102);
        ZelPlan->SB_4S->setAllowAllUp(true);
        ZelPlan->SB_4C->setAllowAllUp(true);
        ZelPlan->SB_4S->setDown(standard);
        ZelPlan->SB_4C->setDown(customer);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(home_.path()));
        QVERIFY(pontix_test::start_program_windows(home_.path()));
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->BS_OF->setTag(0);
        data_ = home_.path() + "/Qxr_Pontix_DATA_E";
        QVERIFY(QDir().mkpath(data_));
    }

    void cleanup() { edition(true, false); }

    void cleanupTestCase() { destroy_all_forms(); }

    void editions_choose_title_contents_and_limits_data()
    {
        QTest::addColumn<bool>("standard");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<QString>("kv");
        QTest::addColumn<QString>("limitsStart");
        QTest::addColumn<bool>("catalogueChapter");
        QTest::addColumn<QString>("text033");
        QTest::newRow("standard") << true << false << "Pontix" << "=   100 m\n\n=   50" << true
                                  << lookup_text(129, 9) + " + " + lookup_text(343, 9);
        QTest::newRow("customer") << false << true << "Ovrik" << "=   6 m\n\n=   50" << false << lookup_text(343, 9);
        QTest::newRow("neither") << false << false << "" << "=   50\n\n=   50" << false << "";
    }
    void editions_choose_title_contents_and_limits()
    {
        QFETCH(bool, standard);
        QFETCH(bool, customer);
        QFETCH(QString, kv);
        QFETCH(QString, limitsStart);
        QFETCH(bool, catalogueChapter);
        QFETCH(QString, text033);
        edition(standard, customer);
        QCOMPARE(v("kv"), kv);
        QVERIFY2(v("text022").startsWith(limitsStart), qPrintable(v("text022")));
        QVERIFY(v("text022").endsWith("=   1\n"));
        const QString contents = v("verzeichnis");
        QVERIFY(contents.startsWith("  1 \t " + lookup_text(790, 9) + "\n\n"));
        QVERIFY(contents.contains("  6 \t " + lookup_text(796, 9) + "\n\n"));
        QVERIFY(contents.contains("10 \t " + lookup_text(93, 9) + "\n\n"));
        QCOMPARE(contents.contains("11 \t Pontix " + lookup_text(129, 9)), catalogueChapter);
        QVERIFY(!contents.contains("12 "));
        QCOMPARE(v("k_zeile"), lookup_text(786, 9) + " Pontix");
        QCOMPARE(v("text033"), text033);
    }

    void customer_edition_lists_its_own_construction_kinds()
    {
        edition(false, true);
        const QString rodAndRail = lookup_text(109, 9) + " + " + lookup_text(185, 9);
        QCOMPARE(v("text043"), lookup_text(839, 9));
        QCOMPARE(v("text045"), rodAndRail);
        QCOMPARE(v("text046"), rodAndRail);
        QCOMPARE(v("text047"), lookup_text(844, 9));
        QCOMPARE(v("text048"), QString());
        QCOMPARE(v("text050"), QString());
        edition(false, false);
        QCOMPARE(v("text043"), lookup_text(841, 9));
        QCOMPARE(v("text050"), lookup_text(845, 9));
    }

    /// The manual lists the languages the program offers: the twelve of the
    /// language choice, the fifteen print languages of the print dialog's
    /// country choice each once, and the wall step in the dialog's unit.
    void lists_and_steps_as_the_program_is()
    {
        QStringList shown = v("text065").split('\n', Qt::SkipEmptyParts);
        QCOMPARE(shown.takeFirst(), lookup_text(866, 9));
        QCOMPARE(shown, QStringList({"Deutsch", "Englisch", "Italienisch", "Polnisch", "Russisch", "Slowakisch",
                                     "Tschechisch", "Französisch", "Spanisch", "Lettisch", "Ungarisch", "Slowenisch"}));
        QStringList printed = (v("text079") + '\n' + v("text080")).split('\n');
        QCOMPARE(printed.size(), 15);
        QCOMPARE(int(printed.removeDuplicates()), 0);
        for (const char* language : {"Deutsch", "Französisch", "Niederländisch", "Norwegisch", "Portugiesisch",
                                     "Lettisch", "Slowakisch", "Slowenisch"})
            QVERIFY2(printed.contains(QStringLiteral("- ") + QString::fromUtf8(language)), language);
        QCOMPARE(v("text133"), QStringLiteral("Rechte Wand auswählen und bei 2000 mm setzen"));
    }

    void pieces_join_as_written()
    {
        QCOMPARE(v("text001"), lookup_text(1592, 9) + ".");
        QCOMPARE(v("u007"), "6.   " + lookup_text(796, 9));
        QCOMPARE(v("u012"), "11.   Pontix " + lookup_text(129, 9));
        QVERIFY(v("text096").endsWith("\n\n"));
        QVERIFY(v("text150").startsWith("\n\nDIN 2448 (EN 10220)\n\n"));
        QCOMPARE(v("text149").count("\n\n"), 13);
        QCOMPARE(v("text051").split('\n').value(0),
                 lookup_text(703, 9) + " TP T 80 " + lookup_text(853, 9));
        QCOMPARE(v("text008").left(4), QString("8,0 "));
        QVERIFY(v("text082").endsWith(" ~/Test Pontix/ttt_st2.pdf )"));
    }

    /// The manual said the program needs Windows 10/11 and is installed by
    /// an ".exe" that its online update would download.
    void chapters_on_requirements_and_installation_describe_linux_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
    }
    void chapters_on_requirements_and_installation_describe_linux()
    {
        QFETCH(int, language);
        ZelPlan->BS_OF->setTag(language);
        QString chapters;
        for (int i = 1; i <= 16; ++i)
            chapters += v(qPrintable(QStringLiteral("text%1").arg(i, 3, 10, QLatin1Char('0')))) + "\n";
        for (const char* foreign : {"Windows", ".exe", "Installer"})
            QVERIFY2(!chapters.contains(QLatin1String(foreign)), qPrintable(chapters));
        QVERIFY(v("text006").contains("Linux"));
        QVERIFY(v("text006").contains("X11"));
        QVERIFY(v("text011").contains("cmake --install build --prefix /usr/local"));
        QVERIFY(v("text012").contains("cmake --build build --target programs"));
        QVERIFY(v("text014").contains("cmake --install"));
        // The update chapter says plainly that there is none.
        QCOMPARE(v("text002").split('\n').value(0), lookup_text(1590, 9));
        ZelPlan->BS_OF->setTag(0);
    }

    // Russian has no manual of its own: it reads the English one, as French
    // and Italian do, never the German.
    void a_language_without_a_manual_reads_english_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Italian") << 3;
        QTest::newRow("Russian") << 4;
        QTest::newRow("French") << 6;
    }
    void a_language_without_a_manual_reads_english()
    {
        QFETCH(int, language);
        ZelPlan->BS_OF->setTag(1);
        const QString english = v("text002");
        ZelPlan->BS_OF->setTag(0);
        const QString german = v("text002");
        ZelPlan->BS_OF->setTag(language);
        const QString shown = v("text002");
        ZelPlan->BS_OF->setTag(0);
        QVERIFY(english != german);
        QCOMPARE(shown, english);
    }

    void the_later_koordinaten_answers_in_the_interface_language()
    {
        // English interface: the manual branch (mode 0) stands last in the
        // chain and wins for every spelling.
        ZelPlan->BS_OF->setTag(1);
        for (const char* name : {"Koordinaten", "koordinaten", "KOORDINATEN"})
            QCOMPARE(v(name), lookup_text(145, 0));
        QCOMPARE(v("text028"), lookup_text(145, 9));
        QCOMPARE(v("Koordinaten "), QString("<unknown>"));
        QCOMPARE(v("text_028"), QString("<unknown>"));
        ZelPlan->BS_OF->setTag(0);
    }

    /// The element list's "Delete" section told the reader to "Change element"
    /// in every language; it names the delete button the list shows.
    void deleting_names_the_delete_button_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 12; ++language)
            QTest::addRow("%d", language) << language;
    }
    void deleting_names_the_delete_button()
    {
        QFETCH(int, language);
        ZelPlan->BS_OF->setTag(language);
        // The manual's language: the reduced set, but English for Russian.
        const auto m = [language](int n) {
            return language == 4 ? program_text_store().text(TextStore::GB, n) : lookup_text(n, 9);
        };
        const QStringList lines = v("text059").split('\n');
        const int heading = lines.indexOf(m(784));
        QVERIFY2(heading >= 0, qPrintable(v("text059")));
        const QString step = lines.value(heading + 1);
        // German (also where the manual falls back to it) keeps the wording
        // of the first manual, whose button read in the singular.
        const bool german = m(578) == QStringLiteral("Markierte Elemente löschen");
        const QString button = german ? QStringLiteral("Markiertes Element löschen") : m(578);
        QVERIFY2(step.startsWith("- ") && step.contains(button), qPrintable(step));
        QVERIFY2(!step.contains(m(580)), qPrintable(step));
        ZelPlan->BS_OF->setTag(0);
    }

    void pictures_are_copied_once_and_then_kept()
    {
        const QString copy = data_ + "/S1_13_01.png";
        QFile::remove(copy);
        QCOMPARE(v("image01301"), copy);
        QVERIFY(QFile::exists(copy));
        QCOMPARE(QFileInfo(copy).size(), QFileInfo(pontix_test::install_dir() + "/Data/S1_13_01.qxr").size());
        // A copy that stands stays as it is.
        {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("kept");
        }
        QCOMPARE(v("image01301"), copy);
        QCOMPARE(QFileInfo(copy).size(), qint64(4));
        QCOMPARE(v("image01511"), data_ + "/S1_15_11.png");

        edition(false, true);
        QCOMPARE(v("image140301"), data_ + "/S1_11_01C.png");
        QVERIFY(QFile::exists(data_ + "/S1_11_01C.png"));
        edition(false, false);
        QFile::remove(data_ + "/S1_11_01.png");
        QCOMPARE(v("image140301"), QString());
        QVERIFY(!QFile::exists(data_ + "/S1_11_01.png"));
    }
};

PONTIX_TEST_MAIN(TestManualVariables)
#include "tst_manual_variables.moc"
