// Saves killed on the way: the settings and a PDF export, each ended by the
// system in the middle of writing (here by the file-size limit, as a crash
// or a kill ends a program), leave their temporaries beside their files.
// The next start of the program removes them, and no file of the user's
// that only looks alike.
#include "Journey.h"

#include "Folders.h"
#include "PreparedReport.h"
#include "ReportOutput.h"
#include "UserSettings.h"

#include <csignal>
#include <sys/resource.h>

namespace {

// The temporaries a whole-file save of `file` leaves: "<name>.<8 hex>.tmp".
QStringList temporaries_of(const QString& file)
{
    const QFileInfo info(file);
    QStringList found;
    const QRegularExpression own(QRegularExpression::anchoredPattern(QRegularExpression::escape(info.fileName())
                                                                     + QStringLiteral("\\.[0-9a-f]{8}\\.tmp")));
    for (const QString& name : info.dir().entryList(QDir::Files | QDir::Hidden))
        if (own.match(name).hasMatch())
            found << name;
    return found;
}

// From here on a write past `bytes` of any file ends the process, as a kill does.
void die_past(rlim_t bytes)
{
    const struct rlimit noCore {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    std::signal(SIGXFSZ, SIG_DFL);
    const struct rlimit limit {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

const char* const kPdf = "Bericht.pdf";

}  // namespace

class TestKilledSaves : public QObject {
    Q_OBJECT
private slots:
    /// A settings save or a PDF export killed while it wrote left
    /// "pontixAE.qxr.<hex>.tmp" in the data folder and "….pdf.<hex>.tmp"
    /// beside the user's PDF for good.
    void next_start_removes_what_killed_saves_left()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString settings = QFileInfo(inst.user_data()).absoluteFilePath() + QLatin1Char('/') + settings_file_relative();
            const QString pdf = inst.work() + QLatin1Char('/') + QLatin1String(kPdf);
            // Each save is ended in a program of its own.
            QVERIFY2(!inst.run(QStringLiteral("killed_saves"), QStringLiteral("settings")), "the settings save was not ended");
            QVERIFY2(!inst.run(QStringLiteral("killed_saves"), QStringLiteral("pdf")), "the PDF export was not ended");
            QCOMPARE(temporaries_of(settings).size(), 1);
            QCOMPARE(temporaries_of(pdf).size(), 1);
            // The user's own files, of names like a save's temporaries.
            const QStringList own{inst.work() + QStringLiteral("/Bericht.pdf.backup.tmp"),
                                  inst.work() + QStringLiteral("/Anderes.pdf.0123abcd.tmp"),
                                  QFileInfo(settings).absolutePath() + QStringLiteral("/pontixAE.qxr.bak")};
            for (const QString& f : own) {
                QFile file(f);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("mine");
            }
            QVERIFY(inst.run(QStringLiteral("killed_saves"), QStringLiteral("start")));
            QCOMPARE(temporaries_of(settings), QStringList());
            QCOMPARE(temporaries_of(pdf), QStringList());
            for (const QString& f : own)
                QVERIFY2(QFile::exists(f), qPrintable(f + QStringLiteral(" was removed")));
            return;
        }
        const QString part = journey::part();
        journey::use_journey_home();
        if (part == QLatin1String("settings")) {
            const QString path = join_path(user_data_folder(), settings_file_relative());
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            die_past(8);
            write_settings_file(path, UserSettings{});
            QFAIL("the settings were written whole");
        }
        if (part == QLatin1String("pdf")) {
            report::PreparedReport pages;
            pages.pages.push_back(report::PreparedPage{QSizeF(210, 297), {}});
            QString error;
            // The note of the running export is far shorter; the PDF is longer.
            die_past(600);
            (void)report::write_pdf(pages, journey::work_folder() + QLatin1Char('/') + QLatin1String(kPdf),
                                    report::PdfInfo{}, error);
            QFAIL("the PDF was written whole");
        }
        journey::Journey j(QStringLiteral("killed_saves"));
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program again"));
            journey::launch_program(j);
            j.wait_for_ticks([] { return Application->mainForm() && Application->mainForm()->isVisible(); },
                             QStringLiteral("the main window"), 60000);
            j.close_program();
        });
    }
};

PONTIX_TEST_MAIN(TestKilledSaves)
#include "tst_killed_saves.moc"
