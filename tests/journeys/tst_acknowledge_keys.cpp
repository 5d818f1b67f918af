// Keys that answer or take back rather than act: a key that acknowledges a
// refused number places nothing, whichever dialog refused it; Enter applies
// the construction level only where it means the level; Escape in a special
// pipe's dimension takes back what was typed and leaves the window open.
#include "JourneyBuild.h"
#include "TextLookup.h"

#include <QMessageBox>
#include <QRadioButton>

namespace {

using journey::Journey;

// Answers the next message box as a user at the keyboard does: the box
// comes to the front and the key goes to it; the desktop then gives the
// focus back to the window below, where the key is let go. The box's text
// is kept in `said`; `closed` tells whether the key closed it.
void answer_message_by_key(Journey& j, Qt::Key key, QString* said, bool* closed)
{
    j.answer_dialog(QStringLiteral("message box"), [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                    [&j, key, said, closed](QWidget* w) {
                        auto* box = static_cast<QMessageBox*>(w);
                        *said = box->text();
                        QPointer<QWidget> below = box->parentWidget() ? box->parentWidget()->window() : nullptr;
                        j.check(QTest::qWaitForWindowActive(box, Journey::kDesktopDeadlineMs), QStringLiteral("the message does not come to the front"));
                        QPointer<QMessageBox> guard = box;
                        journey::key_press(box, key);
                        Journey::settle();
                        *closed = !guard || !guard->isVisible();
                        if ((!guard || !guard->isVisible()) && below)
                            j.check(Journey::bring_to_front(below), QStringLiteral("the window below the message does not come to the front"));
                        journey::key_release(key);
                        Journey::settle();
                        if (guard && guard->isVisible())
                            guard->reject();
                    });
}

// Types into an edit as a user does, without leaving it: click into it,
// select what stands there and type over it.
void type_in(Journey& j, QWidget* dialog, const QString& name, const QString& text)
{
    auto* edit = dynamic_cast<TEdit*>(j.usable(name, dialog));
    j.check(edit != nullptr, QStringLiteral("%1 is no edit").arg(name));
    QLineEdit* line = edit->lineEdit();
    dialog->window()->activateWindow();
    j.check(QTest::qWaitForWindowActive(dialog->window(), Journey::kDesktopDeadlineMs), QStringLiteral("the window of %1 does not become active").arg(name));
    journey::mouse_click(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
    j.check(line->hasFocus(), QStringLiteral("%1 takes no focus").arg(name));
    journey::key_click(line, Qt::Key_A, Qt::ControlModifier);
    journey::key_clicks(line, text);
    Journey::settle();
}

// The keys that close a message box.
struct AckKey {
    Qt::Key key;
    const char* name;
};
const AckKey kAckKeys[] = {{Qt::Key_Return, "Enter"}, {Qt::Key_Enter, "keypad Enter"}, {Qt::Key_Escape, "Escape"}};

// One dialog that checks its numbers through the shared check: the field
// given a text it refuses, and the button that takes the dialog's values.
struct RefusedField {
    const char* edit;
    const char* typed;
    const char* accept;
};

// In the shown dialog: the refused text, the accept button (unless leaving
// the field refused it), the refusal acknowledged by each key in turn. The
// message closes, the dialog stays open, and the element list is as
// before: the acknowledging key applied neither the refused text nor the
// value put back in its place. The message is the shared check's, in the program's language: it ends saying
// that the previous value stays, and the field shows that value again.
void acknowledge_each_key(Journey& j, const QString& form, const RefusedField& f)
{
    for (const AckKey& k : kAckKeys) {
        QWidget* dialog = j.find(form);
        j.check(dialog && dialog->isVisible(), QStringLiteral("%1 is not open").arg(form));
        const QString edit = QString::fromLatin1(f.edit);
        j.step(QStringLiteral("%1: \"%2\" in %3, accepted, the refusal acknowledged with %4")
                   .arg(form, QLatin1String(f.typed), edit, QLatin1String(k.name)));
        const QStringList before = journey::element_rows(j);
        auto* field = dynamic_cast<TEdit*>(j.find(edit, dialog));
        j.check(field != nullptr, QStringLiteral("%1 is no edit").arg(edit));
        const QString previous = field->text();
        QString said;
        bool closed = false;
        answer_message_by_key(j, k.key, &said, &closed);
        j.type(edit, QString::fromLatin1(f.typed), Qt::Key_Tab, dialog);
        // A dialog that checks a field as it is left has refused it already.
        if (j.answers_pending())
            j.click(QString::fromLatin1(f.accept), dialog);
        j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
        j.settle(300);
        j.check_answered();
        j.check(!said.isEmpty(), QStringLiteral("no refusal was shown"));
        j.check(journey::element_rows(j) == before,
                QStringLiteral("%1 on \"%2\" placed\n%3\nwas\n%4").arg(QLatin1String(k.name), said,
                                                                     journey::element_rows(j).join(QLatin1Char('\n')),
                                                                     before.join(QLatin1Char('\n'))));
        j.check(closed, QStringLiteral("%1 left the message \"%2\" open").arg(QLatin1String(k.name), said));
        j.check(dialog->isVisible(), QStringLiteral("%1 on the message closed %2").arg(QLatin1String(k.name), form));
        const QString stays = lookup_text(1581).section(QStringLiteral(". "), -1);
        j.check(said.endsWith(stays), QStringLiteral("the refusal \"%1\" is not the shared check's").arg(said));
        j.check(field->text() == previous,
                QStringLiteral("%1 shows \"%2\" after the refusal, not its previous \"%3\"").arg(edit, field->text(), previous));
    }
}

// The element list shown by its tool button, as the checks read it.
void show_element_list(Journey& j)
{
    j.click(QStringLiteral("SpeedButton23"), j.main_window());
    j.wait_for([&] {
        QWidget* list = j.find(QStringLiteral("DBTeile"));
        return list && list->isVisible();
    }, QStringLiteral("the element list"));
}

// The text of the editor's change mark ("Verändert" or nothing).
QString change_mark(Journey& j)
{
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    j.check(bar != nullptr && bar->panelCount() > 0, QStringLiteral("the editor shows no status bar"));
    return bar->Panels(0)->text();
}

}  // namespace

class TestAcknowledgeKeys : public QObject {
    Q_OBJECT
private slots:
    /// Enter that acknowledged "„12a“ ist keine Zahl" in the force dialog
    /// placed the force at the previous x, and the message stayed open.
    void a_key_that_acknowledges_a_refusal_places_nothing()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("acknowledge_keys"), QStringLiteral("refusal")));
            return;
        }
        if (journey::part() != QLatin1String("refusal"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("acknowledge_refusal"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();

            j.step(QStringLiteral("the force dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            // Good values first: the value put back after a refusal is one
            // the dialog would place.
            j.type(QStringLiteral("Edit_x"), QStringLiteral("600"), Qt::Key_Tab, force);
            j.type(QStringLiteral("Edit5"), QStringLiteral("1"), Qt::Key_Tab, force);
            acknowledge_each_key(j, QStringLiteral("DF_Kraft"), {"Edit_x", "12a", "BitBtn1"});
            acknowledge_each_key(j, QStringLiteral("DF_Kraft"), {"Edit_x", "--5", "BitBtn1"});
            acknowledge_each_key(j, QStringLiteral("DF_Kraft"), {"Edit5", "abc", "BitBtn1"});
            j.click(QStringLiteral("BitBtn2"), force);
            j.settle(200);

            j.step(QStringLiteral("the pipe dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            j.type(QStringLiteral("Edit1"), QStringLiteral("1500"), Qt::Key_Tab, pipes);
            acknowledge_each_key(j, QStringLiteral("DatenmodulR"), {"Edit3", "", "Button1"});
            journey::leave(j, pipes, nullptr);

            j.step(QStringLiteral("the angle bracket dialog"));
            journey::click_palette(j, "SpeedButton15");
            QWidget* brackets = j.find(QStringLiteral("Datenmodul_WK"));
            j.check(brackets && brackets->isVisible(), QStringLiteral("the angle bracket dialog did not open"));
            acknowledge_each_key(j, QStringLiteral("Datenmodul_WK"), {"Edit1", "", "BitBtn1"});
            journey::leave(j, brackets, nullptr);

            j.step(QStringLiteral("the rail dialog"));
            QWidget* rail = journey::open_placement_form(j, QStringLiteral("SpeedButton19"), QStringLiteral("SpeedButton52"),
                                                         QStringLiteral("Datenmodul_NC"));
            acknowledge_each_key(j, QStringLiteral("Datenmodul_NC"), {"Edit6", "0", "BitBtn1"});
            journey::leave(j, rail, nullptr);

            // The modal dialogs that a palette button arms and a click on the
            // drawing opens: the key answers a message over a modal window.
            struct Armed {
                const char* button;
                const char* form;
                RefusedField field;
                const char* cancel;
                std::vector<std::pair<const char*, const char*>> good;
            };
            const Armed armed[] = {
                {"Belastung_q", "qbelastung", {"Edit1", "abc", "beenden"}, "BitBtn1", {{"Edit2", "500"}, {"Edit3", "2"}}},
                {"Moment_M", "moment", {"Edit3", "abc", "OK"}, nullptr, {}},
                {"SpeedButton7", "rechteckkanal", {"EditKB", "abc", "Button2"}, "Button1", {}},
                {"SpeedButton1", "Lager", {"Edit2", "", "Button2"}, nullptr, {}},
            };
            for (const Armed& a : armed) {
                const QString form = QString::fromLatin1(a.form);
                j.step(QStringLiteral("the dialog %1").arg(form));
                journey::in_armed_dialog(j, a.button, form, [&](QWidget* d) {
                    for (const auto& [edit, text] : a.good)
                        j.type(QString::fromLatin1(edit), QString::fromLatin1(text), Qt::Key_Tab, d);
                    acknowledge_each_key(j, form, a.field);
                    journey::leave(j, d, a.cancel);
                });
            }

            // The pipe run is the construction of its own pre-selection, on
            // a new drawing: its page takes the length the write reads.
            j.step(QStringLiteral("the pipe run page"));
            j.answer_every_message(QMessageBox::No);   // the sample is not kept
            journey::new_of_kind(j, QStringLiteral("SpeedButton3"));
            j.answer_every_message(QMessageBox::NoButton);
            j.click(QStringLiteral("SpeedButton19"), main);
            QWidget* workbench = j.find(QStringLiteral("Statik1"));
            j.wait_for([&] {
                QWidget* length = j.find(QStringLiteral("Edit6"), workbench);
                return length && length->isVisible();
            }, QStringLiteral("the pipe run page"));
            show_element_list(j);
            acknowledge_each_key(j, QStringLiteral("Statik1"), {"Edit6", "", "Button5"});
            acknowledge_each_key(j, QStringLiteral("Statik1"), {"Edit6", "0", "Button3"});
            j.shot(QStringLiteral("pipe_run_refused"), workbench);

            // The portal window checks each dimension as the user leaves it
            // (the next click goes to another field, not to "Übernehmen").
            j.step(QStringLiteral("the portal window"));
            j.answer_every_message(QMessageBox::No);   // the pipe run is not kept
            journey::new_of_kind(j, QStringLiteral("SpeedButton7"));
            j.answer_every_message(QMessageBox::NoButton);
            QWidget* portal = j.find(QStringLiteral("PU_TX_DE_FB"));
            j.check(portal && portal->isVisible(), QStringLiteral("the portal window did not open"));
            show_element_list(j);
            acknowledge_each_key(j, QStringLiteral("PU_TX_DE_FB"), {"Edit4", "", "Edit5"});
            acknowledge_each_key(j, QStringLiteral("PU_TX_DE_FB"), {"Edit_EB1", "", "Edit5"});
            acknowledge_each_key(j, QStringLiteral("PU_TX_DE_FB"), {"Edit5", "99999999999", "Edit4"});
            j.shot(QStringLiteral("portal_refused"), portal);

            // The pipe clamp is built again from its fields as each is left:
            // an empty pipe y became the member level, which later commands
            // read as a whole number (the raw conversion message).
            j.step(QStringLiteral("the pipe clamp page"));
            j.answer_every_message(QMessageBox::No);   // the portal is not kept
            journey::set_pipe_clamp_option(j, true);
            journey::new_of_kind(j, QStringLiteral("SpeedButton8"));
            j.answer_every_message(QMessageBox::NoButton);
            show_element_list(j);
            acknowledge_each_key(j, QStringLiteral("Statik1"), {"Edit24", "", "Edit25"});
            acknowledge_each_key(j, QStringLiteral("Statik1"), {"Edit22", "abc", "Edit25"});
            j.shot(QStringLiteral("pipe_clamp_refused"), j.find(QStringLiteral("Statik1")));
        });
    }

    /// On the scale page of the sample KF23, Enter in the scale field said
    /// "Die Teile UG, SK und GW wurden ... ausgerichtet" and marked the
    /// construction changed, though nothing had changed.
    void enter_applies_the_level_only_where_it_means_the_level()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("acknowledge_keys"), QStringLiteral("level")));
            return;
        }
        if (journey::part() != QLatin1String("level"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("acknowledge_level"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* statics = j.find(QStringLiteral("Statik1"));
            j.step(QStringLiteral("open the sample KF23"));
            journey::open_sample(j, QStringLiteral("SpeedButton44"));
            j.settle_after_calculation();
            const QStringList rows = journey::element_rows(j);

            j.step(QStringLiteral("the scale page: 100 %, Enter in the scale field"));
            j.click(QStringLiteral("SpeedButton22"), main);
            j.wait_for([&] {
                QWidget* scale = j.find(QStringLiteral("Edit1"), statics);
                return scale && scale->isVisible();
            }, QStringLiteral("the scale page"));
            QRadioButton* full = nullptr;
            for (auto* b : j.find(QStringLiteral("RadioGroup1"), statics)->findChildren<QRadioButton*>())
                if (b->text() == QLatin1String("100 %"))
                    full = b;
            j.check(full != nullptr, QStringLiteral("the scale page offers no 100 %"));
            j.click(full, QStringLiteral("100 %"));
            j.settle(300);
            const QString mark = change_mark(j);
            j.click(QStringLiteral("Edit1"), statics);
            j.press_key(statics, Qt::Key_Return, QStringLiteral("the scale field"));
            j.settle(300);
            j.shot(QStringLiteral("scale_enter"), main);
            // An unexpected message ends the journey here, naming it.
            j.check_modals();
            j.check(change_mark(j) == mark, QStringLiteral("Enter in the scale field changed the mark from \"%1\" to \"%2\"")
                                                 .arg(mark, change_mark(j)));
            j.check(journey::element_rows(j) == rows, QStringLiteral("Enter in the scale field moved the elements"));

            j.step(QStringLiteral("the level page: Enter on a new level"));
            j.click(QStringLiteral("SpeedButton4"), main);
            j.wait_for([&] {
                QWidget* edit = j.find(QStringLiteral("Edit3"), statics);
                return edit && edit->isVisible() && edit->isEnabled();
            }, QStringLiteral("the level page"));
            const QString level = j.read(QStringLiteral("Edit3"), statics);
            const QString lower = QString::number(journey::shown_number(level) - 100, 'f', 0);
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            j.type(QStringLiteral("Edit3"), lower, Qt::Key_Return, statics);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the message of the aligned parts"));
            j.settle(300);
            j.check_answered();
            j.shot(QStringLiteral("level_moved"), main);
            j.check(said == lookup_text(446), QStringLiteral("the message was \"%1\"").arg(said));
            j.check(change_mark(j) == lookup_text(347), QStringLiteral("the moved construction reads \"%1\"").arg(change_mark(j)));
        });
    }

    /// Escape in the special pipe's diameter closed the window and kept the
    /// typed diameter for the next opening.
    void escape_takes_back_a_special_pipe_dimension()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("acknowledge_keys"), QStringLiteral("escape")));
            return;
        }
        if (journey::part() != QLatin1String("escape"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("acknowledge_escape"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("open the L-bend sample"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend window did not open"));

            QStringList shown;   // diameter and wall as the window first showed them
            j.step(QStringLiteral("special pipes: type over diameter and wall, Escape"));
            j.answer_window(QStringLiteral("sonderrohre"), [&](QWidget* w) {
                const QString weight = j.read(QStringLiteral("Panel9"), w);
                for (const char* field : {"Edit1", "Edit3"}) {
                    const QString name = QString::fromLatin1(field);
                    const QString before = j.read(name, w);
                    shown << before;
                    type_in(j, w, name, QStringLiteral("250"));
                    j.check(j.read(name, w) == QLatin1String("250"), QStringLiteral("%1 shows \"%2\"").arg(name, j.read(name, w)));
                    j.press_key(w, Qt::Key_Escape, name);
                    j.shot(QStringLiteral("escape_%1").arg(name), w);
                    j.check(w->isVisible(), QStringLiteral("Escape in %1 closed the window").arg(name));
                    j.check(j.read(name, w) == before,
                            QStringLiteral("after Escape %1 shows \"%2\", was \"%3\"").arg(name, j.read(name, w), before));
                    j.check(j.read(QStringLiteral("Panel9"), w) == weight,
                            QStringLiteral("after Escape the weight reads %1, was %2").arg(j.read(QStringLiteral("Panel9"), w), weight));
                }
                j.click(QStringLiteral("ToolButton4"), w);
            });
            j.click(QStringLiteral("Button3"), bend);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the special pipes window"));
            j.settle(300);
            j.check_answered();

            j.step(QStringLiteral("special pipes opened again"));
            j.answer_window(QStringLiteral("sonderrohre"), [&](QWidget* w) {
                // Left, a field shows its value with one decimal.
                const QStringList now = {j.read(QStringLiteral("Edit1"), w), j.read(QStringLiteral("Edit3"), w)};
                for (int i = 0; i < 2; ++i)
                    j.check(journey::shown_number(now[i]) == journey::shown_number(shown[i]),
                            QStringLiteral("opened again it shows %1, was %2").arg(now.join(QLatin1Char('/')), shown.join(QLatin1Char('/'))));
                j.click(QStringLiteral("ToolButton4"), w);
            });
            j.click(QStringLiteral("Button3"), bend);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the special pipes window again"));
            j.settle(300);
            j.check_answered();
        });
    }
};

PONTIX_TEST_MAIN(TestAcknowledgeKeys)
#include "tst_acknowledge_keys.moc"
