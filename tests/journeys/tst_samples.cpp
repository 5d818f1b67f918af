// Every shipped sample opened from its button on the samples tab and
// calculated with "Ergebnisse + AUTO": the results page shows the largest
// stress, moment and deflection, and they are the ones of the statics PDF
// the user then saves; a stress above the permissible one or a deflection
// beyond L/200 shows its warning and gets no PDF.
#include "Journey.h"

#include "TextLookup.h"

#include <QRegularExpression>

namespace {

// The number after `label` in the PDF's text ("Mb,max = 1003,7 Nm").
QString pdf_value(const QString& text, const QString& label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral("\\s*=\\s*(-?[0-9.]*[0-9],?[0-9]*)"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

double number(const QString& shown)
{
    QString t = shown.trimmed();
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : std::nan("");
}

struct Sample {
    const char* button;
    const char* caption;
};
// The statics samples of the samples tab, in the order they show.
const Sample kSamples[] = {
    {"SpeedButton14", "KH01"}, {"SpeedButton15", "KH02"}, {"SpeedButton29", "KH03"}, {"SpeedButton30", "KH04"},
    {"SpeedButton34", "KH05"}, {"SpeedButton35", "KH06"}, {"SpeedButton36", "KH07"}, {"SpeedButton37", "KH08"},
    {"SpeedButton38", "KH09"}, {"SpeedButton39", "KV11"}, {"SpeedButton40", "KV12"}, {"SpeedButton41", "KV13"},
    {"SpeedButton42", "KF21"}, {"SpeedButton43", "KF22"}, {"SpeedButton44", "KF23"}, {"SpeedButton45", "KF24"},
};

}

class TestSamples : public QObject {
    Q_OBJECT
private slots:
    /// Each sample, opened and calculated, fills the results page with the
    /// numbers of its statics PDF (they stood at 0,00 while the diagram that
    /// filled them was hidden).
    void every_sample_calculated_agrees_with_its_pdf()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("samples"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("samples"));
        QStringList disagreements;
        QStringList summary;
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            for (const Sample& s : kSamples) {
                const QString name = QString::fromLatin1(s.caption);
                j.step(QStringLiteral("open sample %1").arg(name));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
                QWidget* button = j.usable(QString::fromLatin1(s.button), main);
                j.check(journey::shown_text(button) == name, QStringLiteral("the button reads \"%1\"").arg(journey::shown_text(button)));
                j.click(button, name);
                j.settle(500);

                j.step(QStringLiteral("calculate sample %1").arg(name));
                j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
                j.click(QStringLiteral("SpeedButton25"), main);
                j.settle_after_calculation();
                j.shot(QStringLiteral("%1_results").arg(name), main);
                // The warnings page lists what the run found, whichever page
                // the run left open.
                j.click(QStringLiteral("SpeedButton32"), main);
                const QString warnings = j.read(QStringLiteral("Memo1"), j.find(QStringLiteral("Statik1"))).trimmed();
                j.click(QStringLiteral("SpeedButton7"), main);
                j.shot(QStringLiteral("%1_results_page").arg(name), main);
                const QString stress = j.read(QStringLiteral("maxBS"));
                const QString momentMax = j.read(QStringLiteral("maxM"));
                const QString deflection = j.read(QStringLiteral("maxD"));
                const QString rating = j.read(QStringLiteral("Panel16nn")).trimmed();
                j.check(number(stress) > 0 && number(deflection) != 0,
                        QStringLiteral("the results page shows stress %1 and deflection %2").arg(stress, deflection));
                const double permissible = number(j.read(QStringLiteral("Panel11"), j.find(QStringLiteral("Statik1"))));
                // Warnings stand exactly beside a stress beyond the permissible
                // one or a deflection beyond L/200: "< L/150", "< L/100",
                // "> L/x", ">>".
                const bool beyondL200 = rating.contains(QLatin1Char('>')) || rating == QLatin1String("< L/150")
                    || rating == QLatin1String("< L/100");
                j.check((number(stress) > permissible || beyondL200) == !warnings.isEmpty(),
                        QStringLiteral("stress %1 against %2, deflection %3, with the warnings \"%4\"")
                            .arg(stress).arg(permissible).arg(rating, warnings));
                summary << QStringLiteral("%1 %2%3").arg(name, rating, warnings.isEmpty() ? QString() : QStringLiteral(" warned"));

                j.step(QStringLiteral("save the statics PDF of %1").arg(name));
                const QString pdf = journey::work_folder() + QStringLiteral("/%1.pdf").arg(name);
                QString said;
                // The fire samples keep their PDF: its fire-case pages say
                // whether the construction holds for its duration.
                const bool refused = !warnings.isEmpty() && !name.startsWith(QLatin1String("KF"));
                if (!refused) {
                    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
                    // A sample from the program folder is saved as the user's own first.
                    j.answer_message(QMessageBox::Yes);
                    j.answer_file(journey::work_folder() + QStringLiteral("/%1.st2").arg(name));
                    j.answer_file(pdf);
                } else {
                    // Refused before anything is asked.
                    j.answer_message(QMessageBox::Ok, &said);
                }
                j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")});
                j.wait_for([&] { return !j.answers_pending() && (refused || journey::opened_on_desktop().contains(pdf)); },
                           QStringLiteral("the PDF"));
                j.check_answered();
                if (refused) {
                    // A construction beyond its limits gets no statics PDF.
                    j.check(said.startsWith(lookup_text(964) + QLatin1Char('\n')) && !QFileInfo::exists(pdf),
                            QStringLiteral("the PDF command said \"%1\"").arg(said));
                    continue;
                }
                // Written, then handed to the desktop to show.
                j.check(QFileInfo(pdf).size() > 0, QStringLiteral("no PDF was written"));
                const QString text = journey::pdf_text(pdf);
                const QString pdfMoment = pdf_value(text, QStringLiteral("Mb,max"));
                const QString pdfStress = pdf_value(text, QStringLiteral("fy,max"));
                const QString pdfDeflection = pdf_value(text, QStringLiteral("d max"));
                if (number(pdfStress) != number(stress) || number(pdfMoment) != number(momentMax)
                    || number(pdfDeflection) != number(deflection))
                    disagreements << QStringLiteral("%1: page %2 N/mm^2, %3 Nm, %4 mm; PDF %5 N/mm^2, %6 Nm, %7 mm")
                                         .arg(name, stress, momentMax, deflection, pdfStress, pdfMoment, pdfDeflection);
            }
        });
        qInfo("%s", qPrintable(summary.join(QStringLiteral("; "))));
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(QStringLiteral("\n"))));
    }
};

PONTIX_TEST_MAIN(TestSamples)
#include "tst_samples.moc"
