#include "testmain.h"

#include "Classes.h"
#include "UserDefinedSettings.h"
#include "SysUtils.h"
#include "UserSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

class TestSettingsFile : public QObject {
    Q_OBJECT

    static QByteArray bytes_of(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void written_file_is_exact()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pontixAE.qxr");
        UserSettings s;
        s.pixel_offset = 7;
        s.language = "6";
        s.sprinkler = true;
        s.autosave_interval = -1;
        s.name_proposal = false;
        write_settings_file(path, s);
        QCOMPARE(bytes_of(path), QByteArray("\xEF\xBB\xBF" "7\r\n0\r\n0\r\n6\r\n1\r\n1\r\n1\r\n-1\r\n1\r\n0\r\n"));
    }

    void unwritable_folder_raises()
    {
        QVERIFY_THROWS_EXCEPTION(EInOutError, write_settings_file("/nonexistent-folder/pontixAE.qxr", UserSettings()));
    }

    void round_trip()
    {
        QTemporaryDir dir;
        const QString path = settings_file_path(dir.path());
        QDir(dir.path()).mkpath("Individuelle Daten");
        UserSettings s;
        s.pixel_offset = 33;
        s.language = "10";
        s.mouse_contact = false;
        s.sprinkler = true;
        s.autosave = false;
        s.autosave_interval = 4;
        s.span_check = false;
        s.name_proposal = false;
        write_settings_file(path, s);
        const auto back = read_settings_file(path, UserSettings());
        QVERIFY(back);
        QCOMPARE(settings_file_lines(*back), settings_file_lines(s));
    }

    // Lines of a file (joined by "|") -> the settings read, as file lines.
    void reading_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("settings");
        // Defaults: 10|0|0|1(English)|1|0|1|1|1|1; the "current" state below
        // is 20|0|0|-1|0|1|0|3|0|0 so that "unchanged" shows.
        QTest::newRow("complete") << "5|1|0|6|0|1|0|2|0|1" << "5|0|0|6|0|1|0|2|0|1";
        QTest::newRow("mouse window always off") << "5|1|0|0|1|0|1|1|1|1" << "5|0|0|0|1|0|1|1|1|1";
        QTest::newRow("empty file: every default") << "" << "10|0|0|1|1|0|1|1|1|1";
        QTest::newRow("three lines: English") << "4|0|0" << "4|0|0|1|1|0|1|1|1|1";
        QTest::newRow("seven lines: interval 10 minutes") << "4|0|0|2|0|1|0" << "4|0|0|2|0|1|0|1|1|1";
        QTest::newRow("long file: extra lines ignored") << "5|0|0|3|1|1|1|0|1|1|x|y|9" << "5|0|0|3|1|1|1|0|1|1";
        QTest::newRow("damaged lines take their defaults") << "abc|0|0|x|1|?|1|2,5||1" << "10|0|0|1|1|0|1|1|1|1";
        QTest::newRow("unknown values leave settings as they were") << "5|0|0|12|7|7|7|3|7|7"
                                                                    << "5|0|0|-1|0|1|0|3|0|0";
        QTest::newRow("language -1 selects none") << "5|0|0|-1|1|0|1|1|1|1" << "5|0|0|-1|1|0|1|1|1|1";
        QTest::newRow("interval out of the list") << "5|0|0|0|1|0|1|10|1|1" << "5|0|0|0|1|0|1|1|1|1";
        QTest::newRow("no interval selected") << "5|0|0|0|1|0|1|-1|1|1" << "5|0|0|0|1|0|1|-1|1|1";
        QTest::newRow("offset clamped") << "99|0|0|0|1|0|1|1|1|1" << "50|0|0|0|1|0|1|1|1|1";
        QTest::newRow("blanks around numbers") << " 5 |0|0| 6|1|0|1|1|1|1" << "5|0|0|6|1|0|1|1|1|1";
    }
    void reading()
    {
        QFETCH(QString, file);
        QFETCH(QString, settings);
        UserSettings current;
        current.pixel_offset = 20;
        current.language = "-1";
        current.mouse_contact = false;
        current.sprinkler = true;
        current.autosave = false;
        current.autosave_interval = 3;
        current.span_check = false;
        current.name_proposal = false;
        const QStringList lines = file.isEmpty() ? QStringList() : file.split('|');
        QCOMPARE(settings_file_lines(read_settings_lines(lines, current)).join('|'), settings);
    }

    void missing_file_reads_nothing()
    {
        QTemporaryDir dir;
        QVERIFY(!read_settings_file(dir.filePath("pontixAE.qxr"), UserSettings()));
    }

    void sprinkler_factor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("decimals kept") << "1,25" << true << "1,25";
        // Read as every typed number: the point groups thousands in German.
        QTest::newRow("point typed") << "1.5" << false << "";
        QTest::newRow("second separator") << "1,2,3" << false << "";
        QTest::newRow("letter") << "1,5a" << false << "";
        QTest::newRow("ten") << "10" << true << "10,0";
        QTest::newRow("above ten") << "10,5" << false << "";
        QTest::newRow("whole number") << "2" << true << "2,0";
        QTest::newRow("one") << "1" << true << "1,0";
        QTest::newRow("below one") << "0,9" << false << "";
        QTest::newRow("zero") << "0" << false << "";
        QTest::newRow("not a number") << "abc" << false << "";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("negative") << "-2" << false << "";
    }
    void sprinkler_factor()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(QString, stored);
        const auto f = sprinkler_factor_from_text(text);
        QCOMPARE(bool(f), accepted);
        if (f)
            QCOMPARE(format_sprinkler_factor(*f), stored);
    }

    void yield_strength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");  // 0: refused
        QTest::newRow("300") << "300" << 300.0;
        QTest::newRow("lower bound") << "100" << 100.0;
        QTest::newRow("upper bound") << "1000" << 1000.0;
        QTest::newRow("too small") << "99" << 0.0;
        QTest::newRow("too big") << "1001" << 0.0;
        QTest::newRow("zero") << "0" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("not a number") << "3x0" << 0.0;
    }
    void yield_strength()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const auto v = yield_strength_from_text(text);
        QCOMPARE(v.value_or(0.0), value);
    }

    void yield_strength_in_force_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("235") << "235" << 235.0;
        QTest::newRow("300") << "300" << 300.0;
        QTest::newRow("zero") << "0" << 235.0;
        QTest::newRow("empty") << "" << 235.0;
        QTest::newRow("unreadable") << "abc" << 235.0;
        QTest::newRow("negative") << "-5" << 235.0;
    }
    void yield_strength_in_force()
    {
        QFETCH(QString, shown);
        QFETCH(double, value);
        QCOMPARE(::yield_strength_in_force(shown), value);
    }
};

PONTIX_TEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
