// The statics PDF when the program's data folder, where the report's
// picture goes before the PDF is made, has become read-only during the
// session: the message names the PDF that was not made and the folder the
// picture could not go to, with the cause.
#include "JourneyBuild.h"

#include "Folders.h"

class TestPdfPicturePlace : public QObject {
    Q_OBJECT
private slots:
    /// "Speichern als PDF" said "Die Datei …/Qxr_Pontix_DATA_E/vorschbm03.bmp
    /// wurde nicht gespeichert … Die bisherige Datei bleibt unverändert.":
    /// a picture the user never made, and not the PDF he asked for.
    void pdf_named_when_its_picture_cannot_be_kept()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString why = inst.run_as_user();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            QVERIFY(inst.run(QStringLiteral("pdf_picture_place"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("pdf_picture_place"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString work = journey::work_folder();

            j.step(QStringLiteral("open and calculate the sample KH03"));
            journey::open_sample(j, QStringLiteral("SpeedButton29"));
            j.click(QStringLiteral("SpeedButton25"), main);
            j.settle_after_calculation();

            j.step(QStringLiteral("the data folder read-only, then Speichern als PDF"));
            const QString data = user_data_folder();
            const auto kept = QFile::permissions(data);
            j.check(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner),
                    QStringLiteral("the data folder cannot be made read-only"));
            journey::desktop_opens_nothing();
            QString said;
            j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
            j.answer_message(QMessageBox::Yes);   // the sample is saved as the user's own first
            j.answer_file(work + QStringLiteral("/KH03.st2"));
            j.answer_message(QMessageBox::Ok, &said);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message"));
            QFile::setPermissions(data, kept);
            journey::desktop_opens_nothing(false);
            j.check_answered();
            const QString expected =
                QStringLiteral("Pontix kann das Bild des Berichts für die PDF-Datei „KH03_st2.pdf“ im Ordner „%1“ nicht "
                               "speichern: Keine Berechtigung für diese Datei oder diesen Ordner.\n"
                               "Es wurde kein PDF erstellt; eine vorhandene Datei bleibt unverändert.")
                    .arg(QDir::toNativeSeparators(data));
            j.check(said == expected, QStringLiteral("the program said \"%1\", not \"%2\"").arg(said, expected));
            j.check(QDir(work).entryList({QStringLiteral("*.pdf")}).isEmpty(), QStringLiteral("a PDF was written"));
        });
    }
};

PONTIX_TEST_MAIN(TestPdfPicturePlace)
#include "tst_pdf_picture_place.moc"
