// A new special beam in Lumdo2014 on a German desktop: "Übernehmen" with
// Wpl,y 0, or with a value the list would write as 0,00, names the field and
// its value in the desktop's format, keeps the dialog open and stores
// nothing; Wpl,y 45 is stored.
#include "JourneyViewer.h"

#include "HMkatalog.h"
#include "KatalogStart.h"
#include "Katalogtexte.h"

namespace beam_values {

// The records of the user's special beam list whose designation is `name`.
QStringList stored_beams(const QString& list, const QString& name)
{
    QFile in(list);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QStringList found;
    for (const QString& line : QString::fromUtf8(in.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (line.section(QLatin1Char(';'), 1, 1) == name)
            found << line;
    return found;
}

}  // namespace beam_values

class TestSpecialBeamValues : public QObject {
    Q_OBJECT
private slots:
    /// Wpl,y 0 and 0,004 (stored as 0.00) are refused at "Übernehmen" with
    /// the field named and the number written as the German desktop writes
    /// it; the dialog stays open with what was typed; 45 is stored.
    void a_beam_the_planning_program_refuses_is_not_stored()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("special_beam_values"), QStringLiteral("german")));
            return;
        }
        journey::Journey j(QStringLiteral("special_beam_values"));
        QStringList said;
        QStringList storedWhileRefused;
        QString list;
        JOURNEY_RUN(j, {
            journey::start_viewer_as_main(j, "Lumdo2014", start_catalogue_program);
            QWidget* main = j.find(QStringLiteral("HMkatalog"));
            j.check(main && main->isVisible(), QStringLiteral("the main window is not shown"));
            list = HMkatalog->special_list_write_path(false);
            auto* pc = dynamic_cast<TPageControl*>(j.usable(QStringLiteral("PageControl1"), main));
            j.check(pc && pc->PageCount() > 2, QStringLiteral("the top bar has no beam tab"));
            j.click_tab(QStringLiteral("PageControl1"), journey::plain(pc->Pages(2)->caption()).trimmed(), main);
            j.click(QStringLiteral("SpeedButton5"), main);   // the special beams
            j.settle(100);

            j.step(QStringLiteral("a new special beam with Wpl,y 0, then 0,004, then 45"));
            j.answer_window(QStringLiteral("Sondertraeger"), [&](QWidget* w) {
                j.type(QStringLiteral("Edit1"), QStringLiteral("NullWpl"), Qt::Key_Tab, w);
                j.type(QStringLiteral("Edit6"), QStringLiteral("12,5"), Qt::Key_Tab, w);
                j.type(QStringLiteral("Edit3"), QStringLiteral("40"), Qt::Key_Tab, w);
                j.type(QStringLiteral("Edit4"), QStringLiteral("500"), Qt::Key_Tab, w);
                for (const QString& wpl : {QStringLiteral("0"), QStringLiteral("0,004")}) {
                    j.type(QStringLiteral("Edit5"), wpl, Qt::Key_Tab, w);
                    // "Übernehmen" is offered once weight, Wy and Iy are there.
                    j.wait_for_ticks([&] { return j.find(QStringLiteral("BitBtn1"), w)->isEnabled(); },
                                     QStringLiteral("\"Übernehmen\" to be offered"));
                    QString message;
                    j.answer_message(QMessageBox::Ok, &message);
                    j.click(QStringLiteral("BitBtn1"), w);
                    j.wait_for([&] { return !message.isEmpty(); }, QStringLiteral("the refusal of Wpl,y %1").arg(wpl));
                    said << message;
                    j.check(w->isVisible(), QStringLiteral("the dialog closed after the refusal of Wpl,y %1").arg(wpl));
                    j.check(j.read(QStringLiteral("Edit5"), w) == wpl,
                            QStringLiteral("Wpl,y reads \"%1\" after the refusal").arg(j.read(QStringLiteral("Edit5"), w)));
                    storedWhileRefused << beam_values::stored_beams(list, QStringLiteral("NullWpl"));
                }
                j.shot(QStringLiteral("refused"), w);
                j.type(QStringLiteral("Edit5"), QStringLiteral("45"), Qt::Key_Tab, w);
                j.click(QStringLiteral("BitBtn1"), w);
            });
            j.click(QStringLiteral("BitBtn2"), main);   // "+"
            j.wait_for([&] {
                QWidget* dialog = j.find(QStringLiteral("Sondertraeger"));
                return dialog && !dialog->isVisible();
            }, QStringLiteral("the beam dialog to close"));
            j.check_answered();
        });
        const QString refusal = QStringLiteral("Wpl,y = 0,00 cm^3: Der Wert muss gr\u00F6\u00DFer als 0 sein, sonst kann die "
                                               "Statik mit dem Sondertr\u00E4ger nicht rechnen.");
        QCOMPARE(said, (QStringList{refusal, refusal}));
        QCOMPARE(storedWhileRefused, QStringList());
        const QStringList stored = beam_values::stored_beams(list, QStringLiteral("NullWpl"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored[0].section(QLatin1Char(';'), 5, 5), QStringLiteral("45.00"));
    }
};

PONTIX_TEST_MAIN(TestSpecialBeamValues)
#include "tst_special_beam_values.moc"
