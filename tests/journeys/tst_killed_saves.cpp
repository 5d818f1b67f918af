// Saves killed on the way: the settings and a PDF export, each ended by the
// system in the middle of writing (here by the file-size limit, as a crash
// or a kill ends a program), leave their temporaries beside their files.
// The next start of the program removes them, and no file of the user's
// that only looks alike. The same holds for a report picture of the PDF (a
// logo) killed while it is written into the data folder.
#include "Journey.h"

#include "TextLookup.h"

#include "Canvas.h"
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
const char* const kReportPictures[] = {"uxxxx.bmp", "Lxxxx.bmp"};
const char* const kSavedAs = "Neuer Name.stk";
// Far beyond the working database (32 kB) and what a journey writes.
constexpr rlim_t kKilledPast = 256 * 1024;

// A construction whose file is longer than anything the program may write
// meanwhile (the working database, the save dialog's own settings, the note
// of the save): the sample KH03 with 3 000 lines of project remarks.
QByteArray long_construction(const QString& sample)
{
    QFile f(sample);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    // Line 28 counts the remarks that follow it (one in the sample).
    if (lines.size() < 30 || lines[27].trimmed() != "1")
        return {};
    lines[27] = "3000\r";
    lines.removeAt(28);
    for (int i = 0; i < 3000; ++i)
        lines.insert(28, "Bemerkung " + QByteArray::number(i) + ": " + QByteArray(100, 'x') + '\r');
    return lines.join('\n');
}

QStringList statics_file_menu(int item)
{
    return {journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(item, 1))};
}

}  // namespace

class TestKilledSaves : public QObject {
    Q_OBJECT
private slots:
    /// A settings save or a PDF export killed while it wrote left
    /// "pontixAE.qxr.<hex>.tmp" in the data folder and "….pdf.<hex>.tmp"
    /// beside the user's PDF for good; so did a report's logo picture
    /// ("uxxxx.bmp.<hex>.tmp", "Lxxxx.bmp.<hex>.tmp").
    void next_start_removes_what_killed_saves_left()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString settings = QFileInfo(inst.user_data()).absoluteFilePath() + QLatin1Char('/') + settings_file_relative();
            const QString pdf = inst.work() + QLatin1Char('/') + QLatin1String(kPdf);
            // Each save is ended in a program of its own.
            QVERIFY2(!inst.run(QStringLiteral("killed_saves"), QStringLiteral("settings")), "the settings save was not ended");
            QVERIFY2(!inst.run(QStringLiteral("killed_saves"), QStringLiteral("pdf")), "the PDF export was not ended");
            // The report's pictures of the two logos, written into the data
            // folder while the PDF is made.
            QStringList pictures;
            for (const char* name : kReportPictures) {
                pictures << QFileInfo(inst.user_data()).absoluteFilePath() + QLatin1Char('/') + QLatin1String(name);
                QVERIFY2(!inst.run(QStringLiteral("killed_saves"), QStringLiteral("picture_") + QLatin1String(name)),
                         qPrintable(QStringLiteral("the picture %1 was not ended").arg(QLatin1String(name))));
                QCOMPARE(temporaries_of(pictures.last()).size(), 1);
            }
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
            for (const QString& picture : pictures)
                QCOMPARE(temporaries_of(picture), QStringList());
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
        for (const char* name : kReportPictures)
            if (part == QStringLiteral("picture_") + QLatin1String(name)) {
                // A logo as a user may choose it, far longer than the limit,
                // written as the report writes it before its PDF.
                TPicture logo;
                logo.Bitmap()->SetSize(400, 300);
                logo.Bitmap()->Canvas()->FillRect(TRect{0, 0, 400, 300});
                QVERIFY(QDir().mkpath(user_data_folder()));
                die_past(4096);
                logo.SaveToFile(join_path(user_data_folder(), QLatin1String(name)));
                QFAIL("the picture was written whole");
            }
        // The start after every killed save.
        if (part != QLatin1String("start"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("killed_saves"));
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program again"));
            journey::launch_program(j);
            j.wait_for_ticks([] { return Application->mainForm() && Application->mainForm()->isVisible(); },
                             QStringLiteral("the main window"), 60000);
            j.close_program();
        });
    }

    /// "Speichern unter" to a new name, killed while it wrote, left
    /// "Neuer Name.stk.<hex>.tmp" in the user's folder for good: the file is
    /// never saved again under that name, which alone removed it. The next
    /// start removes it.
    void next_start_removes_what_a_killed_save_as_left()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString target = inst.work() + QLatin1Char('/') + QLatin1String(kSavedAs);
            const QByteArray construction = long_construction(inst.program() + QStringLiteral("/Samples/KH_03_Wandbefestigung_mit_AK.st2"));
            QVERIFY(construction.size() > qsizetype(kKilledPast) + 65536);
            QFile f(inst.work() + QStringLiteral("/Bemerkungen.st2"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(construction);
            f.close();
            QVERIFY2(!inst.run(QStringLiteral("killed_saves"), QStringLiteral("save_as")), "the save was not ended");
            QVERIFY2(!QFile::exists(target), "the killed save wrote its file whole");
            QCOMPARE(temporaries_of(target).size(), 1);
            QVERIFY(inst.run(QStringLiteral("killed_saves"), QStringLiteral("start")));
            QCOMPARE(temporaries_of(target), QStringList());
            QVERIFY(!QFile::exists(target));
            return;
        }
        if (journey::part() != QLatin1String("save_as"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("killed_save_as"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("File > Open the construction with its remarks"));
            j.answer_every_message(QMessageBox::No);
            j.answer_file(journey::work_folder() + QStringLiteral("/Bemerkungen.st2"));
            j.choose_menu(statics_file_menu(327));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the open dialog"));
            j.answer_every_message(QMessageBox::NoButton);
            j.settle(1000);
            j.check_answered();
            j.check(journey::element_rows(j).size() > 2, QStringLiteral("the construction shows no elements"));
            j.step(QStringLiteral("File > Save as a new name, ended while it writes"));
            j.answer_file(journey::work_folder() + QLatin1Char('/') + QLatin1String(kSavedAs));
            die_past(kKilledPast);
            j.choose_menu(statics_file_menu(329));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
            j.settle(1000);
            j.fail(QStringLiteral("the construction was saved whole"));
        });
    }
};

PONTIX_TEST_MAIN(TestKilledSaves)
#include "tst_killed_saves.moc"
