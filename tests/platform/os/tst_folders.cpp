/*
 * Checks where user files are read and written, how paths with backslashes are joined, which
 * numeric identifier a locale name or the environment yields, and that the clock can be replaced.
 * Tests that depend on environment variables change them through an EnvironmentGuard, whose
 * destructor restores them even when a failed check leaves the test early. The replaced clock has
 * no such guard and is reset within its test. Paths and locales are driven by tables of inputs and
 * expected values.
 */
#include "Clock.h"
#include "Folders.h"
#include "Locale.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Sets environment variables for one test and puts the old values back.
class EnvironmentGuard {
public:
    // A null saved value marks a variable that did not exist before and is removed again, which is
    // not the same as setting it to an empty text.
    ~EnvironmentGuard()
    {
        for (auto it = saved_.cbegin(); it != saved_.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }
    // A null value removes the variable; an empty but non-null one sets it to an empty text.
    void set(const char* name, const QString& value)
    {
        // Only the first change of a name saves its value. userDataFolderFollowsXdg sets
        // XDG_DATA_HOME three times, and saving again would restore a test value instead of the
        // original.
        if (!saved_.contains(name))
            saved_.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }

private:
    // Value before the first change, by variable name; null where the variable was not set.
    QMap<QByteArray, QByteArray> saved_;
};

}

class TestFolders : public QObject {
    Q_OBJECT

private slots:
    void userDataFolderFollowsXdg();
    void userFilesAreWrittenForTheUserAndReadWithFallback();
    void programFolderHoldsTheProgram();
    void defaultWorkingPathIsHome();
    void nativePath_data();
    void nativePath();
    void localeIds_data();
    void localeIds();
    void localeFromEnvironment_data();
    void localeFromEnvironment();
    void languageIdIgnoresSortBits();
    void replaceableClock();
};

void TestFolders::userFilesAreWrittenForTheUserAndReadWithFallback()
{
    // Declared before the guard and so destroyed after it: XDG_DATA_HOME no longer points to home
    // when that folder is deleted.
    QTemporaryDir home, program;
    EnvironmentGuard env;
    env.set("XDG_DATA_HOME", home.path());
    const QString relative = QStringLiteral("Individuelle Daten/pontixAE.qxr");
    const QString shipped = program.path() + QLatin1Char('/') + relative;
    const QString own = home.path() + QStringLiteral("/Qxr_Pontix_DATA_E/") + relative;

    // Nothing anywhere: the reader names the shipped place.
    QCOMPARE(user_file(program.path(), relative, UserFileAccess::Read), shipped);
    QVERIFY(QDir().mkpath(QFileInfo(shipped).absolutePath()));
    QFile f(shipped);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    QCOMPARE(user_file(program.path(), relative, UserFileAccess::Read), shipped);

    // The writer never names the program folder, and makes the user's folder.
    const QString written = user_file(program.path(), relative, UserFileAccess::Write);
    // The shipped file exists at this point, yet the writer still gets the user's path.
    QCOMPARE(written, own);
    // Only the folder is checked here; the test creates the file itself below. It stays empty, as
    // its existence is enough for readers to prefer it.
    QVERIFY(QFileInfo(QFileInfo(own).absolutePath()).isDir());
    QFile w(written);
    QVERIFY(w.open(QIODevice::WriteOnly));
    w.close();
    // Once the user has a copy, readers take it; both spellings of the path agree.
    QCOMPARE(user_file(program.path(), relative, UserFileAccess::Read), own);
    // The leading backslash must not lead to a doubled slash or a different file.
    QCOMPARE(user_file(program.path(), QStringLiteral("\\Individuelle Daten\\pontixAE.qxr"), UserFileAccess::Read), own);

    const QString docs = user_folder_for_writing(QStringLiteral("Dokumentation"));
    // The folder does not exist before the call, so the check below shows that the call makes it.
    QCOMPARE(docs, home.path() + QStringLiteral("/Qxr_Pontix_DATA_E/Dokumentation"));
    QVERIFY(QFileInfo(docs).isDir());
}

void TestFolders::userDataFolderFollowsXdg()
{
    QTemporaryDir dir;
    EnvironmentGuard env;
    env.set("XDG_DATA_HOME", dir.path());
    QCOMPARE(user_data_folder(), dir.path() + QStringLiteral("/Qxr_Pontix_DATA_E"));

    // The null string unsets the variable, which leads to the default below the home folder.
    env.set("XDG_DATA_HOME", QString());
    QCOMPARE(user_data_folder(), QDir::homePath() + QStringLiteral("/.local/share/Qxr_Pontix_DATA_E"));
    // A relative value is not a valid base and is ignored.
    env.set("XDG_DATA_HOME", QStringLiteral("relative/share"));
    QCOMPARE(user_data_folder(), QDir::homePath() + QStringLiteral("/.local/share/Qxr_Pontix_DATA_E"));
}

void TestFolders::programFolderHoldsTheProgram()
{
    // The first argument may carry a folder, relative or absolute, so only its file name is joined
    // to program_folder().
    const QString program = QFileInfo(QCoreApplication::arguments().at(0)).fileName();
    QVERIFY(QFileInfo(program_folder() + QLatin1Char('/') + program).isExecutable());
    QVERIFY(QDir::isAbsolutePath(program_folder()));
}

void TestFolders::defaultWorkingPathIsHome()
{
    EnvironmentGuard env;
    QTemporaryDir dir;
    // A temporary HOME shows that the variable is followed, whatever the home folder of the
    // account running the test.
    env.set("HOME", dir.path());
    QCOMPARE(default_working_path(), dir.path());
}

void TestFolders::nativePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Data file") << "/opt/pontix" << "\\Data\\pfad.qxr" << "/opt/pontix/Data/pfad.qxr";
    QTest::newRow("folder with blank") << "/opt/pontix" << "\\Individuelle Daten\\pontixAE.qxr"
                                       << "/opt/pontix/Individuelle Daten/pontixAE.qxr";
    // A separator on both sides gives one slash, not two; the next row has none on either side and
    // gets one inserted.
    QTest::newRow("trailing separator") << "/opt/pontix/" << "\\DBPontix_3\\pontix_BE.db" << "/opt/pontix/DBPontix_3/pontix_BE.db";
    QTest::newRow("no leading separator") << "/opt/pontix" << "Data\\b_600x200_T1.qxr" << "/opt/pontix/Data/b_600x200_T1.qxr";
    // The character outside ASCII passes through unchanged.
    QTest::newRow("special name") << "/home/u" << "Individuelle Daten\\roodb˜.rdba" << "/home/u/Individuelle Daten/roodb˜.rdba";
    // With no folder nothing is put in front, and the relative part keeps its leading separator.
    QTest::newRow("empty folder") << "" << "\\Data\\x.qxr" << "/Data/x.qxr";
    // Backslashes in the folder are converted too, and an empty relative part adds no second
    // slash.
    QTest::newRow("empty relative") << "/opt/pontix\\" << "" << "/opt/pontix/";
}

void TestFolders::nativePath()
{
    QFETCH(QString, folder);
    QFETCH(QString, relative);
    QFETCH(QString, expected);
    QCOMPARE(join_path(folder, relative), expected);
    // With an empty folder, joining comes down to converting the separators, so native_path alone
    // must give the same: "\Data\x.qxr" becomes "/Data/x.qxr".
    if (folder.isEmpty())
        QCOMPARE(native_path(relative), expected);
}

void TestFolders::localeIds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    // An identifier is the language number plus 1024 times the number of the regional variant.
    // German is 7, so de_DE is 1 * 1024 + 7 = 1031 and de_AT is 3 * 1024 + 7 = 3079. The main
    // identifier need not be variant 1: for Spanish it is 3082, which is 3 * 1024 + 10.
    const QList<QPair<const char*, int>> rows = {
        {"de_DE", 1031}, {"de_AT", 3079}, {"de_CH", 2055}, {"de_LU", 4103}, {"de_LI", 5127},
        {"en_US", 1033}, {"en_GB", 2057}, {"en_AU", 3081}, {"en_CA", 4105}, {"en_NZ", 5129},
        {"en_IE", 6153}, {"en_ZA", 7177}, {"en_JM", 8201}, {"en_BZ", 10249}, {"en_TT", 11273},
        {"en_ZW", 12297}, {"en_PH", 13321}, {"en_IN", 16393}, {"en_MY", 17417}, {"en_SG", 18441},
        {"pl_PL", 1045}, {"ru_RU", 1049}, {"cs_CZ", 1029}, {"hu_HU", 1038}, {"lv_LV", 1062},
        {"fr_FR", 1036}, {"fr_BE", 2060}, {"fr_CA", 3084}, {"fr_CH", 4108}, {"fr_LU", 5132}, {"fr_MC", 6156},
        {"es_ES", 3082}, {"es_MX", 2058}, {"es_GT", 4106}, {"es_CR", 5130}, {"es_PA", 6154},
        {"es_DO", 7178}, {"es_VE", 8202}, {"es_CO", 9226}, {"es_PE", 10250}, {"es_AR", 11274},
        {"es_EC", 12298}, {"es_CL", 13322}, {"es_UY", 14346}, {"es_PY", 15370}, {"es_BO", 16394},
        {"es_SV", 17418}, {"es_HN", 18442}, {"es_NI", 19466}, {"es_PR", 20490}, {"es_US", 21514},
        {"it_IT", 1040}, {"it_CH", 2064}, {"sk_SK", 1051}, {"sl_SI", 1060},
        {"nl_NL", 1043}, {"nb_NO", 1044}, {"pt_PT", 2070}, {"pt_BR", 1046},
        // Spellings found in environments.
        {"de_DE.UTF-8", 1031}, {"de_AT.UTF-8@euro", 3079}, {"de-CH", 2055}, {"en_gb.utf8", 2057},
        // A territory without its own identifier gets the language's main one.
        {"de_BE", 1031}, {"es_GQ", 3082}, {"ru_UA", 1049}, {"it_SM", 1040}, {"pl", 1045},
        // No locale chosen counts as US English; unknown languages have none.
        {"C", 1033}, {"POSIX", 1033}, {"C.UTF-8", 1033}, {"", 1033}, {"xx_YY", unknown_locale_id},
    };
    // The row for the empty locale name needs a label of its own to be recognised in the test
    // output.
    for (const auto& [name, id] : rows)
        QTest::newRow(name[0] ? name : "empty") << QString::fromUtf8(name) << id;
}

void TestFolders::localeIds()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(windows_locale_id(name), id);
}

void TestFolders::localeFromEnvironment_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<int>("id");
    // The rows go up in precedence: LANG counts when it stands alone, LC_MESSAGES beats it, and
    // LC_ALL beats both. A null string means the variable is not set.
    QTest::newRow("LANG only") << QString() << QString() << "de_CH.UTF-8" << 2055;
    QTest::newRow("LC_MESSAGES over LANG") << QString() << "pl_PL.UTF-8" << "de_DE.UTF-8" << 1045;
    QTest::newRow("LC_ALL over all") << "fr_CA.UTF-8" << "pl_PL.UTF-8" << "de_DE.UTF-8" << 3084;
    QTest::newRow("nothing set") << QString() << QString() << QString() << 1033;
}

void TestFolders::localeFromEnvironment()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(int, id);
    // All three variables are set or removed for every row, so the settings of the machine cannot
    // leak in. The rows share one process, so a locale remembered from the first row would fail
    // the later ones.
    EnvironmentGuard env;
    env.set("LC_ALL", lcAll);
    env.set("LC_MESSAGES", lcMessages);
    env.set("LANG", lang);
    QCOMPARE(user_locale_id(), id);
}

void TestFolders::languageIdIgnoresSortBits()
{
    // 0x00010407 is 65536 + 1031. The sort order sits above the low 16 bits, and dropping it
    // leaves 0x0407, which is 1031.
    QCOMPARE(language_id(0x00010407), 1031);   // German with phone-book sort
    QCOMPARE(language_id(1031), 1031);
}

void TestFolders::replaceableClock()
{
    // One minute before midnight, so a shift to another time zone could change the date. The
    // one-digit month and day show that the text is padded with zeros.
    set_clock([] { return QDateTime(QDate(2024, 5, 7), QTime(23, 59)); });
    QCOMPARE(today_iso(), QStringLiteral("2024-05-07"));
    QCOMPARE(current_date(), QDate(2024, 5, 7));
    // An empty function brings back the system clock, which the tests after this one would
    // otherwise not see.
    set_clock({});
    QCOMPARE(current_date(), QDate::currentDate());
    // Today's text is not known in advance, so only its length is checked: four digits, two, two
    // and two hyphens.
    QCOMPARE(today_iso().size(), 10);
}

PONTIX_TEST_MAIN(TestFolders)
#include "tst_folders.moc"
