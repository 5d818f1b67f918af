// A second start while the program runs, as a double-click on a
// construction file starts it: the start is refused, and the refusal says
// that the file was not opened, in the language of the user's desktop.
#include "Journey.h"

#include "Locale.h"
#include "SingleInstance.h"

namespace {

const char* const kSample = "KH_03_Wandbefestigung_mit_AK.st2";

}  // namespace

class TestSecondStart : public QObject {
    Q_OBJECT
private slots:
    void file_not_opened_is_said_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("said");   // %1 the file
        QTest::newRow("German") << QStringLiteral("de_DE.UTF-8")
                                << QStringLiteral("Die Anwendung kann nicht mehrfach gestartet werden\n"
                                                  "Die Datei %1 wurde nicht geöffnet.");
        QTest::newRow("English") << QStringLiteral("en_GB.UTF-8")
                                 << QStringLiteral("The application cannot be launched several times\n"
                                                   "The file %1 was not opened.");
        QTest::newRow("Polish") << QStringLiteral("pl_PL.UTF-8")
                                << QStringLiteral("Program mozna otworzyc tylko jednokrotnie\n"
                                                  "Plik %1 nie został otwarty.");
        // Languages whose refusal had no words of their own read those of the
        // language in use, not English.
        QTest::newRow("Russian") << QStringLiteral("ru_RU.UTF-8")
                                 << QStringLiteral("Приложение нельзя запустить несколько раз\n"
                                                   "Файл %1 не открыт.");
        QTest::newRow("Czech") << QStringLiteral("cs_CZ.UTF-8")
                               << QStringLiteral("Aplikaci nelze spustit vícekrát\n"
                                                 "Soubor %1 nebyl otevřen.");
    }
    /// A second start with a file said only that the program cannot be
    /// started twice: the user took the file for opened in the running copy.
    void file_not_opened_is_said()
    {
        QFETCH(QString, language);
        QFETCH(QString, said);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString file = inst.work() + QLatin1Char('/') + QLatin1String(kSample);
            QVERIFY(QFile::copy(inst.program() + QStringLiteral("/Samples/") + QLatin1String(kSample), file));
            // The running copy: a process of its own holds the user's lock.
            const QString home = QFileInfo(inst.user_data()).absolutePath() + QStringLiteral("/..");
            SingleInstance running(SingleInstance::default_name(), QDir(home).absoluteFilePath(QStringLiteral("run")));
            QVERIFY(running.acquire());
            QVERIFY(inst.run(QStringLiteral("second_start"), tag, language, file));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("second_start_") + tag);
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program with a file while it runs"));
            journey::use_journey_home();
            QApplication::setApplicationName(QStringLiteral("Pontix"));
            LoadFormatSettingsFromLocale();
            QString seen;
            j.answer_message(QMessageBox::Ok, &seen);
            SingleInstance instance;
            j.check(!claim_single_instance(instance, language_id(user_locale_id())),
                    QStringLiteral("the second start was not refused"));
            j.check_answered();
            const QString file = journey::work_folder() + QLatin1Char('/') + QLatin1String(kSample);
            const QString expected = said.arg(QDir::toNativeSeparators(file));
            j.check(seen == expected, QStringLiteral("the refusal reads \"%1\", not \"%2\"").arg(seen, expected));
        });
    }
};

PONTIX_TEST_MAIN(TestSecondStart)
#include "tst_second_start.moc"
