// Texts cut by their controls, in every interface language the program
// offers, on the windows where users found them cut: the pipe clamp's page,
// the fire-case panel of
// the building page, the editor's strip after a construction was opened, the
// element list, the pipe dialog with its buttons at the foot, the holder and
// force dialogs, the statics warnings and results pages after a run, and the
// four fixed-point module windows (the L-bend with its note and its
// drawing), each opened from its sample, the trestle's PDF dialog, and the
// trestle after File > New
// with no clamp found; the selection windows the component palette opens,
// the holders of the wall cantilever and the ceiling, and the program's
// message boxes. Every text of these windows is measured with the font it
// is painted in (see cut_texts.h).
#include "Journey.h"
#include "JourneyBuild.h"
#include "Dialogs.h"
#include "Menus.h"
#include "TextLookup.h"
#include "cut_texts.h"

namespace {

using journey::Journey;

// What the windows of a journey show cut, each entry under the label of the
// window's picture.
struct CutList {
    journey::Journey& j;
    QStringList cut;

    // A caption shortened to a fixed room ends in "…" and carries the whole
    // text as its hint; one cut without that mark ("Change in leng") shows
    // as whole but is not.
    void collect(QWidget* window, const QString& label)
    {
        j.shot(label, window);
        for (const QString& c : pontix_test::describe_cut_texts(pontix_test::cut_texts(window)))
            cut << label + QStringLiteral(": ") + c;
        for (QWidget* w : window->findChildren<QWidget*>()) {
            auto* c = dynamic_cast<TControl*>(w);
            if (c && w->isVisible() && c->caption().contains(QChar(0x2026))
                && w->toolTip().size() < c->caption().size() - 1)
                cut << label + QStringLiteral(": %1 \"%2\": shortened without the whole text as its hint")
                                   .arg(w->objectName(), c->caption());
        }
    }

    // Every message box of the program is read as it shows, and then
    // answered as the journey expects.
    // With no_to_questions, a question (a box with a No button) is
    // answered No here.
    void read_every_message_box()
    {
        j.answer_modals_by([this](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box)
                return false;
            collect(box, QStringLiteral("message_box_%1").arg(++boxes));
            // The window manager writes the title into a bar as wide as
            // the box and cuts what does not fit.
            if (box->width() < message_title_room(box->windowTitle()))
                cut << QStringLiteral("message_box_%1: title \"%2\" wider than its box (%3 px)")
                           .arg(boxes).arg(box->windowTitle()).arg(box->width());
            if (no_to_questions && box->button(QMessageBox::No)) {
                journey::mouse_click(box->button(QMessageBox::No), Qt::LeftButton);
                return true;
            }
            return false;
        });
    }
    int boxes = 0;
    bool no_to_questions = false;
};

// The program's windows that show now.
QList<QWidget*> shown_forms()
{
    QList<QWidget*> forms;
    for (QWidget* w : QApplication::allWidgets())
        if (dynamic_cast<TForm*>(w) && w->isVisible())
            forms << w;
    return forms;
}

}

class TestWindowTexts : public QObject {
    Q_OBJECT
private slots:
    void texts_fit_data() { journey::every_language_rows(); }

    /// The fire-resistance label, the L-bend note, drawing and result label,
    /// and the pipe dialog's bottom buttons were cut.
    void texts_fit()
    {
        QFETCH(QString, language);
        const QString tag = language.left(2);
        if (!journey::in_program_folder()) {
            // The main window and the status bar show the opened file with
            // its path: the program stands in a folder of the usual length,
            // whatever the temporary folder of this machine is called.
            journey::Installation inst(QStringLiteral("/tmp"));
            QVERIFY(inst.run(QStringLiteral("window_texts"), tag, language));
            return;
        }
        if (journey::part() != tag)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("texts_") + tag);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            CutList cuts{j, {}};
            cuts.read_every_message_box();
            QStringList& cut = cuts.cut;
            auto collect = [&](QWidget* window, const QString& label) { cuts.collect(window, label); };

            // The pipe clamp at the ceiling, first: once a fixed-point module
            // has run, the design preselection offers no kind any more. Its
            // kind comes with the options tab's "RS".
            journey::set_pipe_clamp_option(j, true);
            j.step(QStringLiteral("the pipe clamp's page"));
            journey::choose_kind(j, QStringLiteral("SpeedButton8"));
            QWidget* clampPage = j.find(QStringLiteral("RS_DE"), main);
            j.check(clampPage && clampPage->isVisible(), QStringLiteral("the pipe clamp's page is not shown"));
            collect(main, QStringLiteral("pipe_clamp"));
            journey::set_pipe_clamp_option(j, false);

            j.step(QStringLiteral("a wall-to-wall construction with the fire case"));
            {
                // The clamp is not kept: a new construction for the next kind.
                cuts.no_to_questions = true;
                auto* renew = main->findChild<TMenuItem*>(QStringLiteral("Neu2"));
                auto* file = renew ? dynamic_cast<TMenuItem*>(renew->parent()) : nullptr;
                j.check(file != nullptr, QStringLiteral("there is no command for a new construction"));
                j.choose_menu({journey::plain(file->caption()), journey::plain(renew->caption())});
                j.settle(300);
                cuts.no_to_questions = false;
            }
            QWidget* kinds = j.find(QStringLiteral("vorauswahl"));
            if (!kinds || !kinds->isVisible())
                j.click(QStringLiteral("SpeedButton26"), main);
            kinds = j.find(QStringLiteral("vorauswahl"));
            j.check(kinds && kinds->isVisible(), QStringLiteral("the design preselection did not open"));
            j.click(QStringLiteral("SpeedButton_brand"), kinds);
            j.click(QStringLiteral("SpeedButton34"), kinds);
            j.settle(500);
            QWidget* fire = j.find(QStringLiteral("LabelFWD"), main);
            j.check(fire && fire->isVisible(), QStringLiteral("the fire-case panel is not shown"));
            collect(main, QStringLiteral("fire_case"));

            j.step(QStringLiteral("open the rail between two walls"));
            j.answer_message(QMessageBox::No);   // the new construction is not kept
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle(500);
            j.check_answered();
            collect(main, QStringLiteral("opened"));

            j.step(QStringLiteral("the pipe dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Rohre_R"), main);
            QWidget* pipes = j.find(QStringLiteral("DatenmodulR"));
            j.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
            collect(pipes, QStringLiteral("pipe_dialog"));
            // An insulated pipe shows the insulation's fields and the unit
            // of its thickness.
            j.click(QStringLiteral("SpeedButton2"), pipes);
            j.check(j.find(QStringLiteral("RadioGroup1"), pipes)->isVisible(), QStringLiteral("the insulation's unit is not shown"));
            collect(pipes, QStringLiteral("pipe_dialog_insulated"));
            j.click(QStringLiteral("SpeedButton2"), pipes);
            j.press_key(pipes, Qt::Key_Escape, QStringLiteral("the pipe dialog"));

            j.step(QStringLiteral("the element list"));
            QWidget* elements = j.find(QStringLiteral("DBTeile"));
            j.check(elements && elements->isVisible(), QStringLiteral("the element list is not shown"));
            collect(elements, QStringLiteral("element_list"));

            j.step(QStringLiteral("the holder dialog"));
            j.click(QStringLiteral("SpeedButton19"), main);
            j.click(QStringLiteral("SpeedButton14"), j.find(QStringLiteral("Statik1")));
            QWidget* holders = j.find(QStringLiteral("Datenmodul_WBD"));
            j.check(holders && holders->isVisible(), QStringLiteral("the holder dialog did not open"));
            j.check(Journey::bring_to_front(holders), QStringLiteral("the holder dialog did not come to the front"));
            j.settle();
            collect(holders, QStringLiteral("holder_dialog"));
            j.press_key(holders, Qt::Key_Escape, QStringLiteral("the holder dialog"));

            // The selection windows of the component palette, each as its
            // button opens it.
            j.step(QStringLiteral("the selection windows"));
            j.click(QStringLiteral("SpeedButton19"), main);
            QWidget* workbench = j.find(QStringLiteral("Statik1"));
            for (const char* button : {"SpeedButton52", "SpeedButton10", "SpeedButton15", "SpeedButton55", "SpeedButton5",
                                       "SpeedButton3", "SpeedButton9", "SpeedButton56", "SpeedButton16"}) {
                const QString name = QString::fromLatin1(button);
                j.step(QStringLiteral("the selection window of %1").arg(name));
                QWidget* b = j.find(name, workbench);
                // A component this construction does not take stays disabled.
                if (!b || !b->isVisible() || !b->isEnabled())
                    continue;
                const QList<QWidget*> before = shown_forms();
                j.click(b, name);
                j.settle(300);
                QList<QWidget*> opened;
                for (QWidget* f : shown_forms())
                    if (!before.contains(f))
                        opened << f;
                j.check(!opened.isEmpty(), QStringLiteral("%1 opened no window").arg(name));
                for (QWidget* f : opened)
                    collect(f, QStringLiteral("selection_") + f->objectName());
                // The angle window paints its heads (kept in two hidden rows)
                // into its fixed rows: each within its column.
                if (auto* angles = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), j.find(QStringLiteral("Datenmodul_MWS"))));
                    angles && angles->isVisible())
                    for (int c = 0; c < angles->colCount(); ++c)
                        for (int r : {2, 3}) {
                            const QString head = angles->cells(c, r).trimmed();
                            const int room = angles->colWidths(c) - 6;
                            if (angles->colWidths(c) > 0 && !head.isEmpty()
                                && QFontMetrics(angles->font()).horizontalAdvance(head) > room)
                                cut << QStringLiteral("selection_Datenmodul_MWS: head \"%1\" wider than its column %2").arg(head).arg(c);
                        }
                for (QWidget* f : opened)
                    if (f->isVisible()) {
                        j.press_key(f, Qt::Key_Escape, f->objectName());
                        if (f->isVisible())
                            f->close();
                    }
            }

            j.step(QStringLiteral("the force dialog"));
            j.click(QStringLiteral("SpeedButton20"), main);
            j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
            collect(force, QStringLiteral("force_dialog"));
            j.press_key(force, Qt::Key_Escape, QStringLiteral("the force dialog"));

            // The sample sags past L/200: the run ends on its warnings page;
            // the results page is one click away.
            journey::press_results_and_auto(j);
            collect(main, QStringLiteral("warnings"));
            j.click(QStringLiteral("SpeedButton7"), main);
            QWidget* stress = j.find(QStringLiteral("maxBS"), main);
            j.check(stress && stress->isVisible(), QStringLiteral("the results page is not shown"));
            collect(main, QStringLiteral("results"));

            // The four fixed-point modules, each opened from its sample, in
            // the main window's smallest size: the page of each scrolls.
            struct Module {
                const char* label;
                const char* sample;
                const char* window;
            };
            for (const Module& m : {Module{"lbend", "SpeedButton47", "LBogen"}, Module{"ubend", "SpeedButton48", "UBogen"},
                                    Module{"axial", "SpeedButton49", "Axial"}, Module{"trestle", "SpeedButton50", "Festp_01"}}) {
                const QString sample = QString::fromLatin1(m.sample);
                j.step(QStringLiteral("the %1 sample").arg(QLatin1String(m.label)));
                j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, sample), main);
                j.click(sample, main);
                j.settle(500);
                QWidget* module = j.find(QString::fromLatin1(m.window));
                j.check(module && module->isVisible(), QStringLiteral("the %1 window did not open").arg(QLatin1String(m.window)));
                collect(main, QString::fromLatin1(m.label));
            }

            // The trestle's report saved as PDF: its dialog names the module
            // in the copies box ("Exemplare Bockkonstruktion"); cancelled.
            j.step(QStringLiteral("the trestle's PDF dialog"));
            bool pdfDialog = false;
            j.answer_window(QStringLiteral("Drucken"), [&](QWidget* w) {
                pdfDialog = true;
                j.check(w->windowTitle() == lookup_text(236), QStringLiteral("the PDF dialog is titled \"%1\"").arg(w->windowTitle()));
                collect(w, QStringLiteral("trestle_pdf_dialog"));
                j.click(QStringLiteral("Button3"), w);
            });
            j.choose_menu({journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(236, 1))});
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the PDF dialog"));
            j.check_answered();
            j.check(pdfDialog, QStringLiteral("no PDF dialog showed"));

            // A new trestle project judges nothing yet; a diameter that no
            // clamp has is said whole in the clamp panel.
            j.step(QStringLiteral("the trestle after File > New, a diameter without a clamp"));
            j.answer_every_message(QMessageBox::No);
            j.choose_menu({journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(326, 1))});
            j.settle(500);
            j.answer_every_message(QMessageBox::NoButton);
            QWidget* trestle = j.find(QStringLiteral("Festp_01"));
            j.type(QStringLiteral("Edit5"), QStringLiteral("300"), Qt::Key_Tab, trestle);
            j.type(QStringLiteral("Edit2"), QStringLiteral("230"), Qt::Key_Tab, trestle);
            auto* clamp = dynamic_cast<TControl*>(j.find(QStringLiteral("Panel11"), trestle));
            j.check(clamp && clamp->isVisible(), QStringLiteral("the trestle's clamp panel is not shown"));
            const QString noClamp = lookup_text(394);
            const QString shown = clamp->caption();
            j.check(shown == noClamp && clamp->hint().isEmpty()
                        && QFontMetrics(clamp->font()).horizontalAdvance(shown) <= clamp->width() - 6,
                    QStringLiteral("the clamp panel shows \"%1\" (hint \"%2\") for \"%3\"").arg(shown, clamp->hint(), noClamp));
            collect(main, QStringLiteral("trestle_no_clamp"));

            j.check(cut.isEmpty(), QStringLiteral("cut texts:\n%1").arg(cut.join(QLatin1Char('\n'))));
        });
    }

    void holders_and_messages_fit_data() { journey::every_language_rows(); }

    /// The holders and brackets the construction kinds offer beyond the
    /// wall-to-wall rail's (the ceiling's anchor and profile holder among
    /// them), and the program's own message boxes: the question to keep a
    /// construction, a refusal, a save that fails.
    void holders_and_messages_fit()
    {
        QFETCH(QString, language);
        const QString part = QStringLiteral("boxes_") + language.left(2);
        if (!journey::in_program_folder()) {
            journey::Installation inst(QStringLiteral("/tmp"));
            QVERIFY(inst.run(QStringLiteral("window_texts"), part, language));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        journey::Journey j(part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            QWidget* workbench = j.find(QStringLiteral("Statik1"));
            CutList cuts{j, {}};
            cuts.read_every_message_box();
            // Leaving a construction for another kind: not kept.
            cuts.no_to_questions = true;

            // A command of the menu row, by the texts it shows in this language.
            auto menu_path = [&](const char* item) {
                auto* command = main->findChild<TMenuItem*>(QString::fromLatin1(item));
                j.check(command != nullptr, QStringLiteral("there is no command %1").arg(QLatin1String(item)));
                auto* top = dynamic_cast<TMenuItem*>(command->parent());
                j.check(top != nullptr, QStringLiteral("%1 is in no menu").arg(QLatin1String(item)));
                return QStringList{journey::plain(top->caption()), journey::plain(command->caption())};
            };
            // Each kind's palette: every component and ceiling holder it
            // offers, each window read once.
            QStringList read;
            const std::pair<const char*, std::vector<const char*>> pages[] = {
                {"SpeedButton19", {"SpeedButton52", "SpeedButton10", "SpeedButton15", "SpeedButton14", "SpeedButton55",
                                   "SpeedButton5", "SpeedButton3", "SpeedButton9", "SpeedButton56", "SpeedButton16"}},
                {"SpeedButton21", {"SpeedButton18", "SpeedButton48"}}};
            bool chosen = false;
            for (const char* kind : {"SpeedButton35", "SpeedButton4"}) {
                j.step(QStringLiteral("the kind %1").arg(QLatin1String(kind)));
                // A new construction, for the choice of its kind.
                if (chosen)
                    j.choose_menu(menu_path("Neu2"));
                chosen = true;
                journey::choose_kind(j, QString::fromLatin1(kind));
                // Under the ceiling the anchors come once a rail hangs there.
                if (QLatin1String(kind) == QLatin1String("SpeedButton4")) {
                    journey::hang_rail_on_anchors(j, QStringLiteral("2000"), {QStringLiteral("100")});
                    QWidget* anchor = j.find(QStringLiteral("bolzenanker"));
                    j.check(anchor && anchor->isVisible(), QStringLiteral("the anchor window is not shown"));
                    read << anchor->objectName();
                    cuts.collect(anchor, QStringLiteral("holder_bolzenanker"));
                    j.press_key(anchor, Qt::Key_Escape, QStringLiteral("the anchor window"));
                    if (anchor->isVisible())
                        anchor->close();
                }
                for (const auto& [page, buttons] : pages) {
                    QWidget* pageButton = j.find(QString::fromLatin1(page), main);
                    if (!pageButton || !pageButton->isVisible() || !pageButton->isEnabled())
                        continue;
                    j.click(pageButton, QString::fromLatin1(page));
                    for (const char* button : buttons) {
                        const QString name = QString::fromLatin1(button);
                        QWidget* b = j.find(name, workbench);
                        if (!b || !b->isVisible() || !b->isEnabled())
                            continue;
                        const QList<QWidget*> before = shown_forms();
                        j.click(b, name);
                        j.settle(300);
                        for (QWidget* f : shown_forms()) {
                            if (before.contains(f))
                                continue;
                            // Read as the user sees it: once the desktop has
                            // shown it in front (the program places some
                            // windows on their activation), not after a pause.
                            if (f->isVisible()) {
                                j.check(Journey::bring_to_front(f), QStringLiteral("%1 did not come to the front").arg(f->objectName()));
                                j.settle();
                            }
                            if (!read.contains(f->objectName())) {
                                read << f->objectName();
                                cuts.collect(f, QStringLiteral("holder_") + f->objectName());
                            }
                            if (f->isVisible()) {
                                j.press_key(f, Qt::Key_Escape, f->objectName());
                                if (f->isVisible())
                                    f->close();
                            }
                        }
                    }
                }
            }
            cuts.no_to_questions = false;

            j.step(QStringLiteral("the L-bend sample"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton47")), main);
            j.click(QStringLiteral("SpeedButton47"), main);
            j.settle(500);
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(bend && bend->isVisible(), QStringLiteral("the L-bend window did not open"));

            j.step(QStringLiteral("a refused temperature"));
            const int before = cuts.boxes;
            j.answer_message(QMessageBox::Ok);
            j.type(QStringLiteral("Edit16"), QStringLiteral("abc"), Qt::Key_Tab, bend);
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the refusal"));
            j.check_answered();

            j.step(QStringLiteral("save as into a file that stands for a folder"));
            const QString blocker = journey::work_folder() + QStringLiteral("/eine_datei");
            QFile block(blocker);
            j.check(block.open(QIODevice::WriteOnly), QStringLiteral("cannot write %1").arg(blocker));
            block.close();
            j.answer_file(blocker + QStringLiteral("/projekt.fpl"));
            j.answer_message(QMessageBox::Ok);
            j.choose_menu(menu_path("Speichernunter3"));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the not-saved message"));
            j.check_answered();

            j.check(cuts.boxes >= before + 2, QStringLiteral("%1 message boxes showed").arg(cuts.boxes - before));

            j.check(cuts.cut.isEmpty(), QStringLiteral("cut texts:\n%1").arg(cuts.cut.join(QLatin1Char('\n'))));
        });
    }
};

PONTIX_TEST_MAIN(TestWindowTexts)
#include "tst_window_texts.moc"
