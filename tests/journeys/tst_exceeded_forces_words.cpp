// What a user reads when a load is more than the rail's fixings carry: the
// warnings page's two sentences and the refusal of the statics PDF, in the
// program's words.
#include "JourneyBuild.h"

class TestExceededForcesWords : public QObject {
    Q_OBJECT
private slots:
    /// The warnings page read "Zul. Kräfte werden überschritten Siehe
    /// Lastreaktion der Lager." (no full stop between the sentences), and the
    /// PDF refusal "PDF Erzeugung" without its hyphen.
    void warning_and_refusal_read_as_sentences()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("exceeded_forces_words"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("exceeded_forces_words"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));

            j.step(QStringLiteral("add 12 kN at 1500 mm"));
            // More than the rail's point capacity: placed all the same.
            j.answer_message(QMessageBox::Yes);
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("2000"), QStringLiteral("12"));
            j.check_answered();

            j.step(QStringLiteral("Ergebnisse + AUTO"));
            j.click(QStringLiteral("SpeedButton25"), main);
            j.settle_after_calculation();
            j.shot(QStringLiteral("warnings"), main);
            const QString warnings = j.read(QStringLiteral("Memo1"));
            const QString sentence = QStringLiteral("Zul. Kräfte werden überschritten. Siehe Lastreaktion der Lager.");
            j.check(warnings.contains(sentence), QStringLiteral("the warnings page reads \"%1\"").arg(warnings));

            j.step(QStringLiteral("save the statics PDF"));
            const QString refusal = journey::refused_statics_pdf(j, journey::work_folder() + QStringLiteral("/forces.st2"),
                                                                 journey::work_folder() + QStringLiteral("/forces.pdf"));
            const QString refused = QStringLiteral("Grenzwerte überschritten - PDF-Erzeugung nicht möglich");
            // The refusal names what stops it, then that no PDF is made.
            j.check(refusal.startsWith(refused + QLatin1Char('\n')) && refusal.contains(sentence)
                        && refusal.endsWith(QStringLiteral("-PDF-Erzeugung abgebrochen-")),
                    QStringLiteral("the PDF command said \"%1\"").arg(refusal));
        });
    }
};

PONTIX_TEST_MAIN(TestExceededForcesWords)
#include "tst_exceeded_forces_words.moc"
