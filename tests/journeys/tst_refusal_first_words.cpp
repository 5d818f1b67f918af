// What a report's refusal says first, on a German desktop:
// - KV12 saved with its force R1 moved to x 1 700, past its bracket's arm
//   (a load on no member): the PDF was refused ("Last ohne tragendes
//   Bauteil"), but the preview opened with the cover "Achtung! Grenzwerte
//   überschritten" and offered "Drucken". Preview and printout are refused
//   as the PDF is, naming the load first, before any dialog;
// - "Speichern als PDF" on a sample not yet saved, "Nein" to saving it:
//   "Vor dem Drucken bitte speichern! -Druck wird abgebrochen-". The PDF's
//   refusal speaks of the PDF;
// - "Vorschau", the page-range dialog cancelled: a save question followed.
//   Cancelling ends the command there.
#include "JourneyBuild.h"

#include "TextLookup.h"

#include <QFile>

namespace refusal_first_words {

using journey::Journey;

// KV12 written to the work folder with its force R1 at x 1 700: the
// record's X at 1, X1 at 3 and W17 at 31 from its designation line (22).
QString kv12_force_past(Journey& j)
{
    const QString file = journey::work_folder() + QStringLiteral("/kv12_force_on_nothing.st2");
    QFile in(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER") + QStringLiteral("/Samples/KV_12_Bodenstuetze_mit_Auslegern.st2"));
    j.check(in.open(QIODevice::ReadOnly), QStringLiteral("the sample KV12 is not installed"));
    QList<QByteArray> lines = in.readAll().split('\n');
    int at = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == "R1;;")
            at = i - 22;
    j.check(at >= 0, QStringLiteral("the sample KV12 has no force R1"));
    for (const auto& [line, value] : {std::pair{1, QByteArray("1700")}, {3, QByteArray("1700")}, {31, QByteArray("700")}})
        lines[at + line] = value + '\r';
    QFile out(file);
    j.check(out.open(QIODevice::WriteOnly) && out.write(lines.join('\n')) > 0, QStringLiteral("cannot write %1").arg(file));
    return file;
}

// The report command from the file menu; the message it answers with.
QString refused(Journey& j, const QString& command)
{
    QString said;
    j.answer_message(QMessageBox::Ok, &said);
    j.choose_menu({QStringLiteral("Datei"), command});
    j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of \"%1\"").arg(command));
    j.settle(300);
    j.check_answered();
    return said;
}

}  // namespace refusal_first_words

class TestRefusalFirstWords : public QObject {
    Q_OBJECT
private slots:
    /// A load on no member refuses preview and printout as it refuses the PDF.
    void load_on_no_member_refuses_every_report()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refusal_first_words"), QStringLiteral("load")));
            return;
        }
        if (journey::part() != QLatin1String("load"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refusal_first_words_load"));
        JOURNEY_RUN(j, {
            using namespace refusal_first_words;
            journey::start_program_as_main(j);
            journey::open_construction(j, kv12_force_past(j));
            journey::results_and_auto(j);
            const QString named = QStringLiteral("x = 1700 mm, y = 1241 mm: Kraft \"R1\" ") + lookup_text(1600);
            const QStringList warnings = journey::warnings_page_lines(j);
            j.check(warnings.contains(named), QStringLiteral("the warnings page reads \"%1\"").arg(warnings.join(QStringLiteral(" | "))));
            const struct {
                const char* command;
                QString first, last;
            } reports[] = {
                {"Speichern als PDF", QStringLiteral("Last ohne tragendes Bauteil - PDF-Erzeugung nicht möglich"),
                 QStringLiteral("-PDF-Erzeugung abgebrochen-")},
                {"Vorschau", QStringLiteral("Last ohne tragendes Bauteil"), QStringLiteral("-Vorschau wird abgebrochen-")},
                {"Drucken", QStringLiteral("Last ohne tragendes Bauteil"), QStringLiteral("-Druck wird abgebrochen-")},
            };
            for (const auto& report : reports) {
                j.step(QLatin1String(report.command));
                const QString said = refused(j, QLatin1String(report.command));
                const QStringList lines = said.split(QLatin1Char('\n'));
                j.check(lines.first() == report.first && said.contains(named) && said.endsWith(report.last),
                        QStringLiteral("\"%1\" was refused with \"%2\"").arg(QLatin1String(report.command), said));
                j.check(!j.find(QStringLiteral("Drucken")) || !j.find(QStringLiteral("Drucken"))->isVisible(),
                        QStringLiteral("\"%1\" went on to the page-range dialog").arg(QLatin1String(report.command)));
            }
        });
    }

    /// "Nein" to saving before a PDF: the refusal names the PDF.
    void unsaved_pdf_refusal_speaks_of_the_pdf()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refusal_first_words"), QStringLiteral("pdf")));
            return;
        }
        if (journey::part() != QLatin1String("pdf"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refusal_first_words_pdf"));
        JOURNEY_RUN(j, {
            using namespace refusal_first_words;
            journey::start_program_as_main(j);
            journey::open_sample(j, QStringLiteral("SpeedButton14"));
            j.settle_after_calculation();
            journey::results_and_auto(j);

            j.step(QStringLiteral("Speichern als PDF, OK, \"Nein\" to saving"));
            // The dialog goes on by "OK" or, for a PDF, by "weiter".
            j.answer_window(QStringLiteral("Drucken"), [&](QWidget* w) {
                QWidget* ok = j.find(QStringLiteral("Button1"), w);
                j.click(ok && ok->isVisible() ? QStringLiteral("Button1") : QStringLiteral("Button4"), w);
            });
            QString question;
            j.answer_message(QMessageBox::No, &question);
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal of the PDF"));
            j.settle(300);
            j.check_answered();
            j.check(said == QStringLiteral("Vor dem Speichern als PDF bitte speichern! \n\t -PDF-Erzeugung abgebrochen-"),
                    QStringLiteral("after \"%1\" the PDF was refused with \"%2\"").arg(question, said));
        });
    }

    /// The preview's page-range dialog cancelled: nothing more is asked.
    void cancelled_page_range_ends_the_preview()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("refusal_first_words"), QStringLiteral("cancel")));
            return;
        }
        if (journey::part() != QLatin1String("cancel"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("refusal_first_words_cancel"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::open_sample(j, QStringLiteral("SpeedButton14"));
            j.settle_after_calculation();
            journey::results_and_auto(j);

            j.step(QStringLiteral("Vorschau, the page range cancelled"));
            j.answer_window(QStringLiteral("Drucken"), [&](QWidget* w) { j.click(QStringLiteral("Button3"), w); });
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Vorschau")});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the page-range dialog"));
            // Given the program's time, no question follows.
            j.settle_after_calculation();
            j.check_modals();
            j.shot(QStringLiteral("cancelled"), j.main_window());
        });
    }
};

PONTIX_TEST_MAIN(TestRefusalFirstWords)
#include "tst_refusal_first_words.moc"
