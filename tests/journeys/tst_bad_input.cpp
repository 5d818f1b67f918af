// Bad numbers typed by a user are refused, not taken as 0: the L-bend
// sample opened from its button, "abc" typed as the operating temperature
// and -12 as the pipe length; each is refused with a message, the field
// shows its last good value again and the expansion stays as it was.
#include "Journey.h"

#include "TextLookup.h"

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    /// The L-bend took "abc" degrees as 0 and a pipe length of -12 m.
    void bend_refuses_what_is_no_number_and_keeps_the_value()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("bad_input"), QStringLiteral("all")));
            return;
        }
        journey::Journey j(QStringLiteral("bad_input"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the L-bend sample"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend window did not open"));
            j.shot(QStringLiteral("lbend"), bend);
            const QString temperature = j.read(QStringLiteral("Edit16"), bend);
            const QString length = j.read(QStringLiteral("Edit12"), bend);
            const QString expansion = j.read(QStringLiteral("Panel16"), bend);

            struct Case {
                const char* field;
                const char* typed;
                int message;
                QString kept;
            };
            const Case cases[] = {{"Edit16", "abc", 1200, temperature}, {"Edit12", "-12", 1201, length}};
            for (const Case& c : cases) {
                j.step(QStringLiteral("type %1 into %2").arg(QLatin1String(c.typed), QLatin1String(c.field)));
                QString said;
                j.answer_message(QMessageBox::Ok, &said);
                j.type(QString::fromLatin1(c.field), QString::fromLatin1(c.typed), Qt::Key_Tab, bend);
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
                j.check_answered();
                j.shot(QStringLiteral("refused_%1").arg(QLatin1String(c.field)), bend);
                j.check(said.contains(lookup_text(c.message)), QStringLiteral("the message was \"%1\"").arg(said));
                j.check(j.read(QString::fromLatin1(c.field), bend) == c.kept,
                        QStringLiteral("the field shows \"%1\", not \"%2\"").arg(j.read(QString::fromLatin1(c.field), bend), c.kept));
                j.check(j.read(QStringLiteral("Panel16"), bend) == expansion,
                        QStringLiteral("the expansion reads %1, was %2").arg(j.read(QStringLiteral("Panel16"), bend), expansion));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestBadInput)
#include "tst_bad_input.moc"
