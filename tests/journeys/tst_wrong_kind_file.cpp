// A file of the wrong kind handed over by the desktop: a construction, or
// another module's project, saved under the L-bend's ending ".fpl". The
// L-bend module refuses it, and its warning names what is wrong and the file.
#include "Journey.h"

#include "Locale.h"
#include "SingleInstance.h"

// Copies a file of another kind to the name "Projekt.fpl", starts the program with it and compares
// the warning text with the one expected for that kind. A data row passes through the test in two
// stages: outside the program folder the test sets up an installation and hands it the row's tag
// and the copied file, and inside the program folder the row named by that tag plays the journey.
class TestWrongKindFile : public QObject {
    Q_OBJECT
private slots:
    void wrong_kind_is_named_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("said");   // %1 the file
        QTest::newRow("construction") << QStringLiteral("KH_01_Traverse_im_Gang.st2")
                                      << QStringLiteral("Fehler in der Datei\n"
                                                        "Die Datei ist eine Statikdatei (.stk, .st2), kein Projekt dieses "
                                                        "Moduls (.fpl). Öffnen Sie sie im Statikmodul.\n%1");
        QTest::newRow("U-bend project") << QStringLiteral("FP_32_U-Bogen.fpu")
                                        << QStringLiteral("Fehler in der Datei\n"
                                                          "Die Datei ist das Projekt eines anderen Festpunktmoduls (.fpu), "
                                                          "nicht dieses Moduls (.fpl).\n%1");
        // The sample is looked up under "/Samples/", so the leading "../" leads out of that folder
        // to a plain text file of the installation.
        QTest::newRow("no project") << QStringLiteral("../Data/texts/DE.txt")
                                    << QStringLiteral("Fehler in der Datei\n"
                                                      "Die erste Zeile ist nicht die Kopfzeile eines Projekts dieses "
                                                      "Moduls (.fpl).\n%1");
    }
    /// A construction file saved as "….fpl" and opened by a double-click
    /// was refused with "Fehler in der Datei" alone: no file, no cause.
    void wrong_kind_is_named()
    {
        QFETCH(QString, sample);
        QFETCH(QString, said);
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        const QString name = QStringLiteral("Projekt.fpl");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString file = inst.work() + QLatin1Char('/') + name;
            // QFile::copy does not overwrite and reports failure by its return value, so a missing
            // sample stops the row here and not later as a missing warning.
            QVERIFY(QFile::copy(inst.program() + QStringLiteral("/Samples/") + sample, file));
            QVERIFY(inst.run(QStringLiteral("wrong_kind_file"), tag, QStringLiteral("de_DE.UTF-8"), file));
            return;
        }
        // QTest walks through all data rows again in the program folder; the rows whose tag was
        // not asked for are skipped.
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("wrong_kind_file_") + tag.section(QLatin1Char(' '), 0, 0));
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program with the file"));
            QString warned;
            j.answer_window(QStringLiteral("Warnung"), [&](QWidget* w) {
                // The text is read before Button1 is clicked, and the handler is registered before
                // the launch because the warning belongs to the start with the file.
                warned = j.read(QStringLiteral("Label1"), w);
                j.shot(QStringLiteral("warning"), w);
                j.click(QStringLiteral("Button1"), w);
            });
            journey::use_journey_home();
            journey::launch_program(j);
            j.wait_for_ticks([&] { return !warned.isEmpty() && !j.answers_pending(); },
                             QStringLiteral("the L-bend module's warning"), 60000);
            j.check_answered();

            j.step(QStringLiteral("read the warning"));
            const QString file = QDir::toNativeSeparators(journey::work_folder() + QLatin1Char('/') + name);
            const QString expected = said.arg(file);
            j.check(warned == expected, QStringLiteral("the warning reads \"%1\", not \"%2\"").arg(warned, expected));
            j.close_program();
        });
    }
};

PONTIX_TEST_MAIN(TestWrongKindFile)
#include "tst_wrong_kind_file.moc"
