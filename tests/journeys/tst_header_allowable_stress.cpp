// The allowable stress in the editor's header, as a user reads it: nothing
// before a design gives one (a fresh start read "fy,zul = 0,0 N/mm^2", a
// zero no calculation gave), a figure once the rail is placed, and nothing
// again after File > New, as at the start. In the fire case "Abbrechen" in
// "Variable Heißbemessung" changes nothing: with 300 °C chosen, 600 typed
// and cancelled, the fire button said 600 °C and the next run took the
// allowable stress of 600 °C.
#include "JourneyBuild.h"

#include "TextLookup.h"


namespace allowable_stress_header {

using journey::Journey;

// Trimmed, so a panel that holds nothing but blanks counts as empty for the isEmpty() checks. The
// window is looked up again at each call, so no pointer is kept across File > New.
QString header(Journey& j)
{
    return j.read(QStringLiteral("Panel14"), j.find(QStringLiteral("Graph01"))).trimmed();
}

// The result is compared with the whole caption, such as "300 °C", and serves both as a condition
// to wait for and as the value under test.
QString fire_button(Journey& j)
{
    return j.read(QStringLiteral("SpeedButtonbrand"), j.find(QStringLiteral("Graph01"))).trimmed();
}

// The fire choice of the building page, clicked as the user clicks it.
void choose_fire(Journey& j, const QString& item)
{
    // The item is named by its label, so the text has to match the radio button, dots and degree
    // sign included. For "80...600 °C" the answer to the dialog must be registered with
    // answer_window before this call, because the click is what brings the dialog up.
    journey::click_radio_item(j, QStringLiteral("RG_brand"), journey::building_page(j), item);
}

}  // namespace allowable_stress_header

// Each slot has two halves. Outside a program folder it sets up an installation and runs this test
// again in it with a part name; inside, the slot whose part was asked for plays its journey and
// the other one skips. The two journeys thus share no program state, and a new slot needs a part
// name of its own.
class TestAllowableStressHeader : public QObject {
    Q_OBJECT
private slots:
    /// A fresh start read "fy,zul = 0,0 N/mm^2" before any design, as did File > New.
    void nothing_before_a_design()
    {
        // Used twice: the outer half hands it to the inner run, the inner half compares it with
        // the part it was started for.
        const QString part = QStringLiteral("header");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // The first argument is the name under which this test is started again, so it has to
            // follow a renaming of the test. A failure in the inner run comes back as false and
            // fails this slot too.
            QVERIFY(inst.run(QStringLiteral("header_allowable_stress"), part));
            return;
        }
        // A program started for "fire" reaches this slot as well and must not play the journey, or
        // the start checked here would not be a fresh one.
        if (journey::part() != part)
            QSKIP("runs in its own program");
        using allowable_stress_header::header;
        journey::Journey j(QStringLiteral("allowable_stress_header"));
        // The header is read at four points: at the start, with a kind chosen, with the rail
        // placed and after File > New. The three conditions on the figure work together: "fy,zul =
        // 0,0 N/mm^2" has the right beginning and end and fails on " 0,0 ", while "10,0" would
        // pass because no blank stands before its zero. The answer "No" is set before the menu is
        // chosen, since a message may come up during that call, and is taken back with NoButton
        // afterwards.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.check(header(j).isEmpty(), QStringLiteral("at the start the header reads \"%1\"").arg(header(j)));
            j.step(QStringLiteral("choose the kind: wall to wall"));
            journey::choose_kind(j, QStringLiteral("SpeedButton34"));
            j.check(header(j).isEmpty(), QStringLiteral("with the kind chosen the header reads \"%1\"").arg(header(j)));
            j.step(QStringLiteral("a rail between the walls"));
            journey::rail_between_walls(j, QStringLiteral("3000"), QStringLiteral("41/41/2,5"));
            j.settle_after_calculation();
            const QString given = header(j);
            j.shot(QStringLiteral("rail"), j.main_window());
            j.check(given.startsWith(QStringLiteral("fy,zul = ")) && given.endsWith(QStringLiteral(" N/mm^2"))
                        && !given.contains(QStringLiteral(" 0,0 ")),
                    QStringLiteral("with the rail the header reads \"%1\"").arg(given));
            j.step(QStringLiteral("File > New"));
            j.answer_every_message(QMessageBox::No);
            j.choose_menu({journey::plain(lookup_text(55, 0)), journey::plain(lookup_text(326, 0))});
            j.settle(800);
            j.answer_every_message(QMessageBox::NoButton);
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            if (kinds && kinds->isVisible())
                kinds->close();
            j.settle(300);
            j.shot(QStringLiteral("new"), j.main_window());
            j.check(header(j).isEmpty(), QStringLiteral("after File > New the header reads \"%1\"").arg(header(j)));
        });
    }

    /// "Abbrechen" took the typed 600 °C: the fire button and the next run used it.
    /// The window's close box counts as "Abbrechen".
    void cancelled_temperature_changes_nothing()
    {
        const QString part = QStringLiteral("fire");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("header_allowable_stress"), part));
            return;
        }
        // Keeps the fire journey out of a program started for "header".
        if (journey::part() != part)
            QSKIP("runs in its own program");
        using allowable_stress_header::fire_button;
        using allowable_stress_header::header;
        journey::Journey j(QStringLiteral("allowable_stress_fire"));
        // The header text at 300 °C is kept in at300 and is the measure for all later steps:
        // cancel, a new run and the close box must leave it equal, "Übernehmen" must change it.
        // That last check gives the others their worth, as a header that ignored the temperature
        // would pass them all. Each dialog answer is registered first, then the item is clicked,
        // then the journey waits until no answer is pending; without the wait the checks could
        // read the old values before the dialog was handled.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("the fire case, a rail between two walls"));
            journey::choose_kind(j, QStringLiteral("SpeedButton34"), true);
            j.wait_for([&] { return journey::editor_status(j) == lookup_text(1460); },
                       QStringLiteral("the next step in the status line"), 8000);
            journey::rail_between_walls(j, QStringLiteral("3000"), QStringLiteral("41/41/2,5"));
            j.settle_after_calculation();
            j.answer_every_message(QMessageBox::Ok);

            j.step(QStringLiteral("300 °C"));
            allowable_stress_header::choose_fire(j, QStringLiteral("300 °C"));
            j.settle_after_calculation();
            j.wait_for([&] { return fire_button(j) == QStringLiteral("300 °C"); },
                       QStringLiteral("the fire button to say 300 °C"));
            const QString at300 = header(j);
            j.check(at300.startsWith(QStringLiteral("fy,zul = ")), QStringLiteral("at 300 °C the header reads \"%1\"").arg(at300));

            j.step(QStringLiteral("80...600 °C: 600 typed, \"Abbrechen\""));
            j.answer_window(QStringLiteral("FWD_80_600"), [&j](QWidget* w) {
                // The dialog has to start from the temperature in force. This also makes sure that
                // 600 is a real change, so a value taken over in spite of "Abbrechen" shows in the
                // button and the header.
                j.check(j.read(QStringLiteral("Edit1"), w) == QLatin1String("300"),
                        QStringLiteral("the dialog offers \"%1\"").arg(j.read(QStringLiteral("Edit1"), w)));
                // The Tab takes the focus out of the field, so the typed value has been entered as
                // a user would leave it before the button is clicked.
                j.type(QStringLiteral("Edit1"), QStringLiteral("600"), Qt::Key_Tab, w);
                j.shot(QStringLiteral("typed"), w);
                // Button1 is "Abbrechen"; Button2, clicked in the last step, is "Übernehmen".
                j.click(QStringLiteral("Button1"), w);
            });
            allowable_stress_header::choose_fire(j, QStringLiteral("80...600 °C"));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the dialog \"Variable Heißbemessung\""));
            j.settle_after_calculation();
            j.check_answered();
            j.shot(QStringLiteral("cancelled"), main);
            j.check(fire_button(j) == QStringLiteral("300 °C"), QStringLiteral("after \"Abbrechen\" the fire button says \"%1\"").arg(fire_button(j)));
            j.check(header(j) == at300, QStringLiteral("after \"Abbrechen\" the header reads \"%1\", was \"%2\"").arg(header(j), at300));

            j.step(QStringLiteral("the next run"));
            j.click(QStringLiteral("SpeedButton25"), main);
            j.settle_after_calculation();
            j.check(fire_button(j) == QStringLiteral("300 °C"), QStringLiteral("after the run the fire button says \"%1\"").arg(fire_button(j)));
            j.check(header(j) == at300, QStringLiteral("the run took \"%1\", not \"%2\"").arg(header(j), at300));

            j.step(QStringLiteral("80...600 °C again (from 300 °C): 450 typed, the window's close box"));
            allowable_stress_header::choose_fire(j, QStringLiteral("300 °C"));
            j.settle_after_calculation();
            j.answer_window(QStringLiteral("FWD_80_600"), [&j](QWidget* w) {
                // 450 differs from both 300 and 600, so a wrong caption later on tells which step
                // it came from.
                j.type(QStringLiteral("Edit1"), QStringLiteral("450"), Qt::Key_Tab, w);
                // Goes through the window's close event and not through the button's click, which
                // is a second way out of the dialog.
                w->close();   // its close box
            });
            allowable_stress_header::choose_fire(j, QStringLiteral("80...600 °C"));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the dialog \"Variable Heißbemessung\""));
            j.settle_after_calculation();
            j.check_answered();
            j.check(fire_button(j) == QStringLiteral("300 °C"), QStringLiteral("after the close box the fire button says \"%1\"").arg(fire_button(j)));
            j.check(header(j) == at300, QStringLiteral("after the close box the header reads \"%1\", was \"%2\"").arg(header(j), at300));

            j.step(QStringLiteral("80...600 °C again (from 300 °C): 600 typed, \"Übernehmen\""));
            allowable_stress_header::choose_fire(j, QStringLiteral("300 °C"));
            j.settle_after_calculation();
            j.answer_window(QStringLiteral("FWD_80_600"), [&j](QWidget* w) {
                // The same input as in the cancelled case, so the button alone makes the
                // difference between 300 °C kept and 600 °C taken.
                j.type(QStringLiteral("Edit1"), QStringLiteral("600"), Qt::Key_Tab, w);
                j.click(QStringLiteral("Button2"), w);
            });
            allowable_stress_header::choose_fire(j, QStringLiteral("80...600 °C"));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the dialog \"Variable Heißbemessung\""));
            j.settle_after_calculation();
            j.check_answered();
            j.check(fire_button(j) == QStringLiteral("600 °C"), QStringLiteral("after \"Übernehmen\" the fire button says \"%1\"").arg(fire_button(j)));
            j.check(header(j) != at300, QStringLiteral("after \"Übernehmen\" the header still reads \"%1\"").arg(header(j)));
            j.answer_every_message(QMessageBox::NoButton);
        });
    }
};

// The moc file is included after the class because the class is defined in this source file and
// the generated code needs its full definition.
PONTIX_TEST_MAIN(TestAllowableStressHeader)
#include "tst_header_allowable_stress.moc"
