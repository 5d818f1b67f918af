// A save on a full disk: the user's folders (his home with the program's
// data folder and working database, and the folder he saves into) lie on a
// small disk of their own, filled to its last byte while a command writes.
// The failure is said once, with its cause, whatever the user answers and
// however often; the program then stands where it stood (the construction
// and its change mark kept), takes the next command, and the command works
// once room is freed from outside. Each row is one way of saving.
#include "FilledDisk.h"
#include "JourneyBuild.h"

#include "ComCtrls.h"
#include "TextLookup.h"
#include "TextStore.h"

#include <QFileDialog>
#include <QLineEdit>

#include <cerrno>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

using journey::FilledDisk;

// The change mark as the editor's status line shows it.
QString change_mark_shown(journey::Journey& j)
{
    // dynamic_cast turns a missing bar, or a widget of another type, into null, and the next lines
    // turn that into an empty string. An empty result therefore means no mark or no bar at all. A
    // caller that expects a mark compares with the text itself, as the rows below do with text
    // 347.
    auto* bar = dynamic_cast<TStatusBar*>(j.find(QStringLiteral("StatusBar1"), j.find(QStringLiteral("Graph01"))));
    TStatusPanel* panel = bar ? bar->Panels(0) : nullptr;
    return panel ? panel->text() : QString();
}

// The items a menu of the main window's menu row shows when it is dropped
// down; it is closed again with Escape. Fails when it does not drop down.
QStringList menu_items(journey::Journey& j, const QString& name)
{
    QWidget* bar = j.usable(QStringLiteral("ToolBar1"), j.main_window());
    QWidget* top = nullptr;
    // Buttons are compared by caption after journey::plain, not by object name, and hidden ones
    // are passed over. The loop has no break, so with two visible buttons of the same caption the
    // later one is taken.
    for (auto* b : bar->findChildren<TToolButton*>())
        if (b->isVisible() && journey::plain(b->caption()) == name)
            top = b;
    j.check(top != nullptr, QStringLiteral("the menu row shows no \"%1\"").arg(name));
    QStringList shown;
    // The callback only copies the items out; the empty string it returns names no item, so
    // nothing is chosen. It captures shown by reference, which holds because drop_menu is called
    // while shown is still in scope.
    j.drop_menu(top, name, {}, [&shown](const QStringList& items) {
        shown = items;
        return QString();
    });
    j.check_modals();
    return shown;
}

// Every message box the command raises, answered with OK in turn by the
// Enter key and by a click of the mouse, up to 30 presses: what a user does
// who meets a box that comes back.
bool box_shows()
{
    // Only the active modal widget is looked at, and it must be a QMessageBox. A file dialog or
    // one of the program's own modal windows gives false, so the function also says when a message
    // has gone from above a settings or project window that is still open.
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
}

// Collects and answers the plain messages of one test. One object is kept through both the failed
// command and its repetition with room, and nothing resets it: a count that is still 1 at the end
// proves that the repetition said nothing new.
struct Presses {
    // The text is added before the box is answered, so an entry here does not mean that the box
    // has closed. Waiting code has to ask box_shows() as well.
    QStringList said;
    // Grows together with said. Its parity chooses between key and mouse, and at 30 it stops both
    // answer() and the waiting loop, so a box that returns forever still lets the test end with a
    // count.
    int presses = 0;

    // Returns true only for a message it has pressed away. It refuses windows that are no message
    // box, boxes without OK, boxes with a Yes button (a question, which the caller must settle)
    // and whatever comes after the 30th press.
    bool answer(journey::Journey& j, QWidget* w)
    {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A null box leaves ok null too, and the test below asks for ok first, so box is not
        // dereferenced when the window is something else.
        QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr;
        if (!ok || box->button(QMessageBox::Yes) || presses >= 30)
            return false;
        // The text and the picture are taken while the box still exists; once OK is pressed it may
        // be gone. The picture number is the size after adding, so the first message gives said_1.
        said << box->text();
        j.shot(QStringLiteral("said_%1").arg(said.size()), box);
        // The old count is tested and raised before the press is delivered: count 0 gives the
        // Enter key, 1 the mouse, 2 the key again. A box raised from within the press therefore
        // already finds the new count.
        if (presses++ % 2 == 0)
            j.press_key(box, Qt::Key_Return, QStringLiteral("the message"));
        else
            journey::mouse_click(ok, Qt::LeftButton);
        return true;
    }
    // After the first box the user waits a while; each box that comes in
    // that time is answered at once.
    void wait_for_the_failure(journey::Journey& j)
    {
        // Both conditions are needed: said fills before OK is pressed, so the list alone would end
        // the wait with the first box still on the screen.
        j.wait_for([&] { return !said.isEmpty() && !box_shows(); }, QStringLiteral("the failure to be said"));
        // Each further box starts a new wait of 5000, and the loop ends when one such wait passes
        // without a box. With one message that costs one full wait; with five, said has grown to 5
        // and check_said_once reports it.
        while (presses < 30 && journey::Journey::comes_within(5000, box_shows))
            j.wait_for([] { return !box_shows(); }, QStringLiteral("the box to be answered"));
    }
    // The argument saying is the number of a text that the message must hold besides the cause; 0
    // asks for the cause alone. Call it after wait_for_the_failure, or a box that comes late is
    // missed.
    void check_said_once(journey::Journey& j, int saying) const
    {
        // The count is checked first because the checks below index said[0], which needs at least
        // one entry.
        j.check(said.size() == 1, QStringLiteral("said %1 times in %2 presses: %3")
                                      .arg(said.size())
                                      .arg(presses)
                                      .arg(said.join(QStringLiteral(" | "))));
        // Counting instead of contains() also catches one box that gives the cause twice: a
        // message with text 1802 in two sentences counts 2 and fails, although only one box was
        // shown.
        j.check(said[0].count(lookup_text(1802)) == 1, QStringLiteral("the message names no full disk, or twice: %1").arg(said[0]));
        if (saying)
            j.check(said[0].contains(lookup_text(saying)),
                    QStringLiteral("the message misses \"%1\": %2").arg(lookup_text(saying), said[0]));
    }
};

// A file that is missing or cannot be opened gives the same empty array as a file of no length. A
// before-and-after comparison therefore proves something only when the first reading was not
// empty.
QByteArray file_bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The row's name as a part of a picture's name.
QString row_label()
{
    // The comma with its space is replaced first, so that no comma is left over: "statics PDF, not
    // saved first" becomes "statics_PDF_not_saved_first". Single spaces follow in the next line;
    // other characters, such as the hyphen in "L-bend", stay.
    QString label = QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("_"));
    return label.replace(QLatin1Char(' '), QLatin1Char('_'));
}

// The top of the user's folders, and the place handed to FilledDisk to be filled. If the variable
// is not set the result is empty, and paths built from it, such as "/data/...", would begin at the
// file system's root.
QString journey_home()
{
    return qEnvironmentVariable("PONTIX_JOURNEY_HOME");
}

}

// Runs the row in a program of its own, with the user's folders on a disk
// of their own; in that program the row's body goes on.
#define FULL_DISK_OWN_PROGRAM()                                                                         \
    do {                                                                                                \
        if (!journey::in_program_folder()) {                                                            \
            journey::Installation inst;                                                                 \
            const QString why = inst.on_own_disk();                                                     \
            if (!why.isEmpty())                                                                         \
                QSKIP(qPrintable(why));                                                                 \
            QVERIFY(inst.run(QStringLiteral("full_disk"), QString::fromUtf8(QTest::currentDataTag()))); \
            return;                                                                                     \
        }                                                                                               \
        if (journey::part() != QString::fromUtf8(QTest::currentDataTag()))                              \
            QSKIP("runs in its own program");                                                           \
    } while (0)

// QtTest calls each function's _data partner first and then the function once per row. The row's
// name also selects what the inner program runs: FULL_DISK_OWN_PROGRAM compares nothing but that
// name. Names must therefore differ across the whole class, since two functions with a row of the
// same name would both run in one inner program, on the same folders.
class TestFullDisk : public QObject {
    Q_OBJECT
private slots:
    void first_start_names_the_full_disk_data()
    {
        // No body fetches this column. The table exists for the row's name, which the macro passes
        // to the inner program and compares there.
        QTest::addColumn<int>("unused");
        QTest::newRow("first start") << 0;
    }
    /// The first start, with the user's disk full before the program has
    /// copied its databases into the per-user folder: the copy failed for
    /// lack of room, and the start said the working database "wurde nicht
    /// gefunden". It says the disk is full, once, and ends.
    void first_start_names_the_full_disk()
    {
        // In the outer program this starts the inner one, verifies its result and returns, so the
        // code below runs in the inner program only. It contains return, QVERIFY and QSKIP and so
        // has to stand directly in the test function, not in a helper or a lambda.
        FULL_DISK_OWN_PROGRAM();
        journey::Journey j(QStringLiteral("full_disk_first_start"));
        // The order matters. The answer is registered before the start, because the message is
        // modal and comes while start_program() runs. The instance lock is claimed before the disk
        // is filled, so the copying of the databases is what meets the full disk. The instance is
        // static and so outlives this block. The message must hold the cause once, the data
        // folder's name and text 1266, and must not hold the old wording about a missing database.
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program for the first time, the disk full"));
            const QString data = journey_home() + QStringLiteral("/data/Qxr_Pontix_DATA_E");
            j.check(!QFileInfo::exists(data), QStringLiteral("the per-user folder is there before the first start"));
            QString seen;
            j.answer_message(QMessageBox::Ok, &seen);
            journey::use_journey_home();
            journey::use_journey_desktop();
            QApplication::setApplicationName(QStringLiteral("Pontix"));
            LoadFormatSettingsFromLocale();
            // The single-instance lock lies in the session's runtime folder,
            // which is not on the user's disk.
            static SingleInstance instance;
            j.check(claim_single_instance(instance, language_id(user_locale_id())),
                    QStringLiteral("a second instance was refused"));
            FilledDisk disk(journey_home());
            j.check(disk.full(), QStringLiteral("the disk did not fill"));
            start_program();
            if (Application->ShowMainForm)
                Application->mainForm()->Show();
            j.wait_for_ticks([] { return Application->terminated(); }, QStringLiteral("the program to end"), 60000);

            j.step(QStringLiteral("read the message"));
            j.check(j.messages().size() == 1,
                    QStringLiteral("%1 messages instead of one: %2").arg(j.messages().size()).arg(j.messages().join(" | ")));
            const TextStore& store = program_text_store();
            const QString full = store.text(TextStore::DE, 1802);
            j.check(!full.isEmpty() && seen.count(full) == 1 && seen.contains(QStringLiteral("Qxr_Pontix_DATA_E"))
                        && seen.contains(store.text(TextStore::DE, 1266)),
                    QStringLiteral("the message does not say the disk is full: %1").arg(seen));
            j.check(!seen.contains(QStringLiteral("nicht gefunden")) && !seen.contains(QStringLiteral("pontix_BE.db")),
                    QStringLiteral("the message names a missing database: %1").arg(seen));
            for (QWidget* w : QApplication::topLevelWidgets())
                j.check(!w->isVisible() || qobject_cast<QMessageBox*>(w),
                        QStringLiteral("%1 still shows after the failed start").arg(w->objectName()));
        });
    }

    void full_runtime_folder_is_named_data()
    {
        // Unused like the column of the first start: the row only supplies a name under which the
        // inner program is started.
        QTest::addColumn<int>("unused");
        QTest::newRow("full runtime folder") << 0;
    }
    /// The first start with the runtime folder (the single-instance lock's)
    /// on a full disk said only that the folder "kann nicht geschrieben
    /// werden", where the same start with the data folder full names the
    /// full disk. It names it here too, and the program does not start.
    void full_runtime_folder_is_named()
    {
        FULL_DISK_OWN_PROGRAM();
        journey::Journey j(QStringLiteral("full_disk_runtime_folder"));
        // XDG_RUNTIME_DIR is set before the SingleInstance is made, so that the lock's folder is
        // the one on the small disk. The claim must fail here, and the program is not started at
        // all. The whole message is compared, with the folder taken from instance.folder(); since
        // that would accept any folder the instance reports, the last check ties it to the runtime
        // folder.
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program with the runtime folder's disk full"));
            // The session's runtime folder on the user's small disk.
            const QString run = journey_home() + QStringLiteral("/run");
            j.check(QFileInfo(run).isDir(), QStringLiteral("the session has no runtime folder %1").arg(run));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
            QString seen;
            j.answer_message(QMessageBox::Ok, &seen);
            journey::use_journey_home();
            QApplication::setApplicationName(QStringLiteral("Pontix"));
            LoadFormatSettingsFromLocale();
            FilledDisk disk(run);
            j.check(disk.full(), QStringLiteral("the disk did not fill"));
            SingleInstance instance;
            j.check(!claim_single_instance(instance, language_id(user_locale_id())),
                    QStringLiteral("the start went on with no room for its lock"));
            j.check_answered();
            const QString expected = QStringLiteral("Pontix kann nicht gestartet werden: In den Ordner \u201E%1\u201C kann "
                                                    "nicht geschrieben werden.\nDer Datentr\u00E4ger ist voll.")
                                         .arg(QDir::toNativeSeparators(instance.folder()));
            j.check(seen == expected, QStringLiteral("the refusal reads \"%1\", not \"%2\"").arg(seen, expected));
            j.check(instance.folder() == QFileInfo(run).absoluteFilePath(),
                    QStringLiteral("the lock's folder is %1, not the runtime folder %2").arg(instance.folder(), run));
        });
    }

    void failed_save_is_said_once_data()
    {
        // The path through the menus, from the entry in the menu row to the command. The body
        // takes its last element to tell the PDF rows from those that save the construction.
        QTest::addColumn<QStringList>("menu");
        // The answer to a question whether to save the construction first.
        QTest::addColumn<int>("saveFirst");
        // What the one message must say besides the cause.
        QTest::addColumn<int>("saying");
        const QStringList pdf{QStringLiteral("Datei"), QStringLiteral("Speichern als PDF")};
        // Answered with No, the construction's own file is left out, so the message has to hold
        // text 1801 as well as the cause. After the repetition with room only the PDF is waited
        // for; the construction's file is not compared.
        QTest::newRow("statics PDF, not saved first") << pdf << int(QMessageBox::No) << 1801;
        // Answered with Yes, the construction is saved as part of the command, so no particular
        // text besides the cause is asked for. Once there is room the PDF must exist and the
        // construction's file must have changed too.
        QTest::newRow("statics PDF, saved first") << pdf << int(QMessageBox::Yes) << 0;
        // NoButton stands for a row with no prepared answer. If a box with a Yes button comes up
        // all the same, no button matches NoButton and the handler clicks Yes.
        QTest::newRow("construction save") << QStringList{QStringLiteral("Datei"), QStringLiteral("Speichern")}
                                           << int(QMessageBox::NoButton) << 0;
        // The file dialog is given the name the construction already has, so the failed save is
        // aimed at an existing file, and the comparison with the bytes read before shows whether
        // it was damaged.
        QTest::newRow("construction save as") << QStringList{QStringLiteral("Datei"), QStringLiteral("Speichern unter")}
                                              << int(QMessageBox::NoButton) << 0;
    }
    /// With the disk full, "Speichern als PDF" > "Weiter" said "disk full,
    /// no PDF made" and then showed a new error box after every OK (28
    /// boxes for 30 presses); nothing else could be reached until space was
    /// freed.
    void failed_save_is_said_once()
    {
        QFETCH(QStringList, menu);
        QFETCH(int, saveFirst);
        QFETCH(int, saying);
        FULL_DISK_OWN_PROGRAM();
        // The rows share one body, so the row's name goes into the journey's name to tell them
        // apart: "construction save as" gives full_disk_construction_save_as.
        journey::Journey j(QStringLiteral("full_disk_") + row_label());
        // The first save succeeds and its bytes are kept; the second force then makes the
        // construction differ from its file. Without that difference neither the change mark nor
        // the later comparison could show anything. The handler is set before the command because
        // the command's windows are modal. After the failure, file and mark must be as before and
        // another menu must open. Then the same command is repeated with room, with the same
        // Presses object, and must add no message.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString construction = journey::work_folder() + QStringLiteral("/full.st2");
            const QString pdf = journey::work_folder() + QStringLiteral("/full.pdf");
            const bool toPdf = menu.last() == QLatin1String("Speichern als PDF");
            j.step(QStringLiteral("a ceiling rail on two anchors, saved"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("1000"), {QStringLiteral("45"), QStringLiteral("955")});
            journey::place_point_force(j, QStringLiteral("300"), QStringLiteral("2459"), QStringLiteral("1"));
            j.answer_file(construction);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
            j.wait_for([&] { return QFileInfo(construction).size() > 0 && !j.answers_pending(); },
                       QStringLiteral("the construction's file"));
            j.check_answered();
            const QByteArray onDisk = file_bytes(construction);
            j.check(!onDisk.isEmpty(), QStringLiteral("the construction's file cannot be read"));

            j.step(QStringLiteral("a second force: the construction is changed"));
            journey::place_point_force(j, QStringLiteral("600"), QStringLiteral("2459"), QStringLiteral("1"));
            j.settle_after_calculation();
            const QString changed = change_mark_shown(j);
            j.check(changed == lookup_text(347), QStringLiteral("the change mark reads \"%1\"").arg(changed));

            j.step(QStringLiteral("%1 with the disk full").arg(menu.join(QStringLiteral(" > "))));
            // Every window the command opens is answered as a user does;
            // every message with OK, by the key and by the mouse in turn.
            Presses p;
            j.answer_modals_by([&](QWidget* w) {
                // The windows are told apart in a fixed order: the print window by its name, the
                // file dialog by its type, then questions, then plain messages. Questions have to
                // come before p.answer(), which refuses any box with a Yes button.
                if (w->objectName() == QLatin1String("Drucken")) {
                    j.click(QStringLiteral("Button4"), w);
                    return true;
                }
                if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
                    // The same name is typed in the failing and in the repeated command, so the
                    // repetition does not depend on anything the failure left in the dialog.
                    return journey::Journey::type_file_name(dlg, toPdf ? pdf : construction);
                }
                auto* box = qobject_cast<QMessageBox*>(w);
                // A Yes button marks the box as a question. It is answered here and not added to
                // p.said, so it does not count as a second message about the failure.
                if (QAbstractButton* yes = box ? box->button(QMessageBox::Yes) : nullptr) {
                    // The row's number is turned back into a button. For No and Yes the box's own
                    // button is found; where the box lacks the wanted button the result is null
                    // and Yes is clicked in the next line.
                    QAbstractButton* answer = box->button(QMessageBox::StandardButton(saveFirst));
                    journey::mouse_click(answer ? answer : yes, Qt::LeftButton);
                    return true;
                }
                return p.answer(j, w);
            });
            FilledDisk disk(journey_home());
            j.check(disk.full(), QStringLiteral("the disk did not fill"));
            j.choose_menu(menu);
            p.wait_for_the_failure(j);
            j.check_modals();
            p.check_said_once(j, saying);
            j.check(!QFileInfo::exists(pdf), QStringLiteral("a PDF was left"));

            j.step(QStringLiteral("the program stands where it stood and takes the next command"));
            j.settle_after_calculation();
            j.check(p.said.size() == 1, QStringLiteral("more came while the disk stayed full: %1").arg(p.said.join(QStringLiteral(" | "))));
            j.check(file_bytes(construction) == onDisk, QStringLiteral("the saved construction's file changed"));
            const QString still = change_mark_shown(j);
            j.check(still == lookup_text(347), QStringLiteral("the change mark reads \"%1\"").arg(still));
            const QStringList options = menu_items(j, QStringLiteral("Optionen"));
            j.check(options.contains(QStringLiteral("Einstellungen")),
                    QStringLiteral("the menu Optionen shows %1").arg(options.join(QStringLiteral(", "))));

            j.step(QStringLiteral("with room again, %1").arg(menu.join(QStringLiteral(" > "))));
            disk.free();
            j.choose_menu(menu);
            if (toPdf)
                j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !QApplication::activeModalWidget(); }, QStringLiteral("the PDF"));
            else
                j.wait_for([&] { return change_mark_shown(j).isEmpty(); }, QStringLiteral("the change mark to go"));
            j.settle();
            j.answer_modals_by({});
            j.check_modals();
            j.check(p.said.size() == 1, QStringLiteral("the command said more: %1").arg(p.said.join(QStringLiteral(" | "))));
            if (!toPdf || saveFirst == QMessageBox::Yes)
                j.check(file_bytes(construction) != onDisk, QStringLiteral("the second force did not reach the file"));
            j.shot(QStringLiteral("saved_again"), main);
        });
    }

    /// A force placed when the disk has just filled: the working data
    /// cannot take it. Said once, by the force dialog, which stays open
    /// with what was typed; not a second time by the drawing's paint. Once
    /// there is room the construction saves.
    void change_on_a_full_disk_is_said_once_data()
    {
        // Whether the construction is calculated again after each change.
        QTest::addColumn<bool>("automatic");
        // The same text that names the row here is passed to the inner program; row_label() makes
        // "force" and "force_recalculated_automatically" of the two for the pictures.
        QTest::newRow("force") << false;
        // Automatic calculation is switched on while there is still room, so only the force itself
        // meets the full disk. Whatever the setting sets off after the refused change must not add
        // a second message.
        QTest::newRow("force, recalculated automatically") << true;
    }
    void change_on_a_full_disk_is_said_once()
    {
        QFETCH(bool, automatic);
        FULL_DISK_OWN_PROGRAM();
        journey::Journey j(QStringLiteral("full_disk_") + row_label());
        // The file's bytes are read after the calculation has settled, just before the disk is
        // filled, so later differences can only come from the steps under test. The handler
        // accepts plain messages only. Once room is freed, Datei > Speichern must finish without a
        // further message, and the empty change mark is the sign that the construction counts as
        // saved.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString construction = journey::work_folder() + QStringLiteral("/full.st2");
            j.step(QStringLiteral("a ceiling rail on two anchors, saved"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            journey::hang_rail_on_anchors(j, QStringLiteral("1000"), {QStringLiteral("45"), QStringLiteral("955")});
            journey::place_point_force(j, QStringLiteral("300"), QStringLiteral("2459"), QStringLiteral("1"));
            j.answer_file(construction);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
            j.wait_for([&] { return QFileInfo(construction).size() > 0 && !j.answers_pending(); },
                       QStringLiteral("the construction's file"));
            j.check_answered();
            if (automatic)
                journey::press_results_and_auto(j);
            j.settle_after_calculation();
            const QByteArray onDisk = file_bytes(construction);

            j.step(QStringLiteral("a second force with the disk full"));
            Presses p;
            j.answer_modals_by([&](QWidget* w) { return p.answer(j, w); });
            FilledDisk disk(journey_home());
            j.check(disk.full(), QStringLiteral("the disk did not fill"));
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            journey::place_point_force(j, QStringLiteral("600"), QStringLiteral("2459"), QStringLiteral("1"));
            p.wait_for_the_failure(j);
            j.settle_after_calculation();
            j.check_modals();
            p.check_said_once(j, 0);
            j.check(force && force->isVisible(), QStringLiteral("the force dialog closed: the force as typed is gone"));
            const QStringList options = menu_items(j, QStringLiteral("Optionen"));
            j.check(options.contains(QStringLiteral("Einstellungen")),
                    QStringLiteral("the menu Optionen shows %1").arg(options.join(QStringLiteral(", "))));
            j.check(file_bytes(construction) == onDisk, QStringLiteral("the saved construction's file changed"));

            j.step(QStringLiteral("with room again, Datei > Speichern"));
            disk.free();
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern")});
            j.settle();
            j.answer_modals_by({});
            j.check_modals();
            j.check(p.said.size() == 1, QStringLiteral("the save said more: %1").arg(p.said.join(QStringLiteral(" | "))));
            j.check(change_mark_shown(j).isEmpty(), QStringLiteral("the change mark stays: %1").arg(change_mark_shown(j)));
            j.shot(QStringLiteral("saved_again"), main);
        });
    }

    void settings_save_is_said_once_data()
    {
        // Not read by the body; "settings" is the name by which the inner program recognises its
        // row.
        QTest::addColumn<int>("unused");
        QTest::newRow("settings") << 0;
    }
    /// Optionen > Einstellungen saved on a full disk: one message, the
    /// dialog stays open with the settings as chosen and the file as it
    /// was; saved once there is room.
    void settings_save_is_said_once()
    {
        FULL_DISK_OWN_PROGRAM();
        journey::Journey j(QStringLiteral("full_disk_settings"));
        // The settings window is modal, so the full disk, the failure, the freeing and the second
        // save all happen inside the handler while choose_menu is still being served. The results
        // are therefore kept in variables out here and checked afterwards. The disk is held by a
        // pointer for the same reason: it is filled in the handler but still asked after it. At
        // the end the file's fifth line, lines[4], must end in 1 or 0 according to the changed
        // box; the size is tested before that index is used.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString file = journey_home() + QStringLiteral("/data/Qxr_Pontix_DATA_E/Individuelle Daten/pontixAE.qxr");
            const QByteArray before = file_bytes(file);
            j.step(QStringLiteral("Optionen > Einstellungen, a setting changed, saved with the disk full"));
            Presses p;
            bool chosen = false;
            bool keptOpen = false;
            bool keptChoice = false;
            QByteArray afterFailure;
            int saidAfterRoom = -1;
            std::unique_ptr<FilledDisk> disk;
            j.answer_modals_by([&](QWidget* w) {
                // The handler is entered again while this branch is still running: the failure's
                // message opens above the settings, has another object name and falls through to
                // p.answer() below. The wait in this branch relies on that.
                if (w->objectName() == QLatin1String("Einstellungen")) {
                    auto* box = dynamic_cast<TCheckBox*>(j.usable(QStringLiteral("CheckBox4"), w));
                    j.check(box != nullptr, QStringLiteral("the settings show no CheckBox4"));
                    // The opposite of the present state is noted before the click, so the test
                    // works whichever way the box starts. If it was checked, chosen is false and
                    // the saved line must end in 0.
                    chosen = !box->checked();
                    j.click(QStringLiteral("CheckBox4"), w);
                    // The disk is filled only after the window is open and the box is changed, so
                    // that the save is the first thing here to need room.
                    disk = std::make_unique<FilledDisk>(journey_home());
                    j.click(QStringLiteral("BitBtn1"), w);
                    p.wait_for_the_failure(j);
                    // These three values are read between the failure and the freeing of the disk.
                    // Later they would describe the second, successful save: the window closed and
                    // the file changed.
                    keptOpen = w->isVisible();
                    keptChoice = box->checked() == chosen;
                    afterFailure = file_bytes(file);
                    disk->free();
                    // If the failed save has closed the window there is no button left to press.
                    // The click is skipped, and keptOpen reports the case outside with its own
                    // message.
                    if (w->isVisible())
                        j.click(QStringLiteral("BitBtn1"), w);
                    // Set last, because the code outside waits for this value to leave -1. It also
                    // fixes the count after the second save, so a message raised by that save
                    // makes it 2.
                    saidAfterRoom = int(p.said.size());
                    return true;
                }
                return p.answer(j, w);
            });
            j.choose_menu({QStringLiteral("Optionen"), QStringLiteral("Einstellungen")});
            j.wait_for([&] { return saidAfterRoom >= 0 && !QApplication::activeModalWidget(); },
                       QStringLiteral("the settings to be saved"));
            j.answer_modals_by({});
            j.check_modals();
            j.check(disk && disk->full() == false, QStringLiteral("the disk was not filled"));
            j.check(saidAfterRoom == 1, QStringLiteral("said %1 times: %2").arg(saidAfterRoom).arg(p.said.join(QStringLiteral(" | "))));
            p.check_said_once(j, 0);
            j.check(keptOpen, QStringLiteral("the settings closed after the failed save"));
            j.check(keptChoice, QStringLiteral("the changed setting was not kept"));
            j.check(afterFailure == before, QStringLiteral("the settings file changed in the failed save"));
            const QList<QByteArray> lines = file_bytes(file).split('\n');
            j.check(lines.size() > 4 && lines[4].trimmed().endsWith(chosen ? "1" : "0"),
                    QStringLiteral("the saved settings lack the change: %1").arg(QString::fromUtf8(file_bytes(file))));
        });
    }

    void picture_save_is_said_once_data()
    {
        // A placeholder as in the other one-row tables; the body takes nothing from it.
        QTest::addColumn<int>("unused");
        QTest::newRow("picture") << 0;
    }
    /// Projekt > Bearbeiten > the picture window's "Grafik speichern" on a
    /// full disk: one message, no file left, saved once there is room.
    void picture_save_is_said_once()
    {
        FULL_DISK_OWN_PROGRAM();
        journey::Journey j(QStringLiteral("full_disk_picture"));
        // A rail is enough to open the project window; nothing has to be saved beforehand.
        // ToolButton3 opens the modal picture window, and the handler does the rest: it saves
        // twice, closes the window and leaves its findings in leftNone and saidAfterRoom. The wait
        // afterwards needs both the count and the absence of any modal window, so that the handler
        // is removed only when nothing is left to answer.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            const QString picture = journey::work_folder() + QStringLiteral("/picture.bmp");
            j.step(QStringLiteral("a ceiling rail, then Projekt > Bearbeiten"));
            journey::choose_kind(j, QStringLiteral("SpeedButton4"));
            j.choose_menu({QStringLiteral("Projekt"), QStringLiteral("Bearbeiten")});
            QWidget* project = j.find(QStringLiteral("projektstatik"));
            j.check(project && project->isVisible(), QStringLiteral("the project window did not open"));

            j.step(QStringLiteral("the picture window: Grafik speichern with the disk full"));
            Presses p;
            bool leftNone = false;
            int saidAfterRoom = -1;
            std::unique_ptr<FilledDisk> disk;
            j.answer_modals_by([&](QWidget* w) {
                // Reached from within the branch below: each click on ToolButton4 opens a file
                // dialog above the picture window, and this handler is entered again for it. Both
                // saves are given the same name.
                if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
                    return journey::Journey::type_file_name(dlg, picture);
                }
                if (w->objectName() == QLatin1String("zelmorbild")) {
                    disk = std::make_unique<FilledDisk>(journey_home());
                    j.click(QStringLiteral("ToolButton4"), w);
                    p.wait_for_the_failure(j);
                    // Has to be read before the second save, which creates this very file.
                    leftNone = !QFileInfo::exists(picture);
                    disk->free();
                    j.click(QStringLiteral("ToolButton4"), w);
                    // A size above 0 is asked for, not mere existence, so a file that has been
                    // created but not yet written does not end the wait.
                    j.wait_for([&] { return QFileInfo(picture).size() > 0 && !box_shows(); }, QStringLiteral("the picture"));
                    saidAfterRoom = int(p.said.size());
                    w->close();  // the close box
                    return true;
                }
                return p.answer(j, w);
            });
            j.click(QStringLiteral("ToolButton3"), project);
            j.wait_for([&] { return saidAfterRoom >= 0 && !QApplication::activeModalWidget(); },
                       QStringLiteral("the picture window to be done"));
            j.answer_modals_by({});
            j.check_modals();
            j.check(saidAfterRoom == 1, QStringLiteral("said %1 times: %2").arg(saidAfterRoom).arg(p.said.join(QStringLiteral(" | "))));
            p.check_said_once(j, 0);
            j.check(leftNone, QStringLiteral("a picture file was left by the failed save"));
        });
    }

    void fixed_point_save_is_said_once_data()
    {
        // The columns drive one body through different modules: the button of a sample on the
        // start page, the object name of the window it opens, the field to change there and the
        // text to type into it.
        QTest::addColumn<QString>("sampleButton");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // Saved through the module's Datei > Speichern unter, or, where a
        // project window is named, through Projekt > Bearbeiten >
        // "Speichern und Beenden" in it.
        QTest::addColumn<QString>("projectWindow");
        QTest::newRow("L-bend") << "SpeedButton47" << "LBogen" << "Edit12" << "15" << "";
        // Another module with its own window and field, saved by the same menu route as the row
        // above, so the single message is not checked for one module alone.
        QTest::newRow("trestle") << "SpeedButton50" << "Festp_01" << "Edit1" << "30" << "";
        // Sample, field and value are those of the first row; only the way of saving differs, so a
        // failure in this row alone points to the project window's own save.
        QTest::newRow("L-bend, save and close") << "SpeedButton47" << "LBogen" << "Edit12" << "15" << "projektLBogen1";
    }
    /// A fixed-point project saved on a full disk: one message, the project
    /// as typed, and saved once space is there again.
    void fixed_point_save_is_said_once()
    {
        QFETCH(QString, sampleButton);
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, projectWindow);
        FULL_DISK_OWN_PROGRAM();
        journey::Journey j(QStringLiteral("full_disk_") + row_label());
        // The field is read back after typing and leaving it, and this reading is what later
        // comparisons use, because the program may show a number differently from how it was
        // typed. The disk pointer is declared before the handler, which frees the disk through it,
        // and is set before the menu is chosen, so it is not null when the project window appears.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            j.step(QStringLiteral("a sample, changed"));
            j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
            j.click(sampleButton, main);
            j.settle(500);
            QWidget* w = j.find(window);
            j.check(w && w->isVisible(), QStringLiteral("the module window %1 did not open").arg(window));
            j.type(field, typed, Qt::Key_Tab, w);
            j.settle(300);
            const QString shown = j.read(field, w);

            const QStringList route = projectWindow.isEmpty()
                ? QStringList{QStringLiteral("Datei"), QStringLiteral("Speichern unter")}
                : QStringList{QStringLiteral("Projekt"), QStringLiteral("Bearbeiten")};
            j.step(QStringLiteral("%1 with the disk full").arg(route.join(QStringLiteral(" > "))));
            const QString file = journey::work_folder() + QStringLiteral("/project.fp");
            Presses p;
            std::unique_ptr<FilledDisk> disk;
            bool keptOpen = false;
            int saidAfterRoom = -1;
            j.answer_modals_by([&](QWidget* m) {
                // Taken only in the row that names a project window. The disk is already full at
                // this point, unlike in the settings and picture tests, where the handler fills
                // it.
                if (!projectWindow.isEmpty() && m->objectName() == projectWindow) {
                    // "Speichern und Beenden" on the full disk, then again
                    // once there is room.
                    j.click(QStringLiteral("SpeedButton1"), m);
                    // While this waits, the file dialog and the failure's message come to the same
                    // handler again and are dealt with by the branches below.
                    p.wait_for_the_failure(j);
                    keptOpen = m->isVisible();
                    disk->free();
                    // A second press is possible only if the window survived the failure. If it
                    // did not, keptOpen is false and the check outside names the reason.
                    if (m->isVisible())
                        j.click(QStringLiteral("SpeedButton1"), m);
                    saidAfterRoom = int(p.said.size());
                    return true;
                }
                // Both the failed and the repeated save are pointed at this one file, so its
                // presence or size afterwards tells which of them wrote it.
                if (auto* dlg = qobject_cast<QFileDialog*>(m)) {
                    return journey::Journey::type_file_name(dlg, file);
                }
                return p.answer(j, m);
            });
            disk = std::make_unique<FilledDisk>(journey_home());
            j.check(disk->full(), QStringLiteral("the disk did not fill"));
            j.choose_menu(route);
            if (!projectWindow.isEmpty()) {
                // On this route the failure and the repetition are both over when the wait ends,
                // so only the results are checked here. On the other route the handler just
                // answers windows, and the steps follow one another below.
                j.wait_for([&] { return saidAfterRoom >= 0 && !QApplication::activeModalWidget(); },
                           QStringLiteral("the project window to be done"));
                j.answer_modals_by({});
                j.check_modals();
                j.check(saidAfterRoom == 1, QStringLiteral("said %1 times: %2").arg(saidAfterRoom).arg(p.said.join(QStringLiteral(" | "))));
                p.check_said_once(j, 0);
                j.check(keptOpen, QStringLiteral("the project window closed after the failed save"));
                // QFileInfo gives size 0 for a file that does not exist, so this one test covers
                // both a missing and an empty project file.
                j.check(QFileInfo(file).size() > 0, QStringLiteral("the project was not saved once there was room"));
                j.check(j.read(field, w) == shown, QStringLiteral("the field shows \"%1\", typed was \"%2\"").arg(j.read(field, w), shown));
            } else {
                p.wait_for_the_failure(j);
                j.check_modals();
                p.check_said_once(j, 0);
                // The module window stays open behind the save, so its field can be read directly.
                // It must still show what it showed before the failure.
                j.check(j.read(field, w) == shown, QStringLiteral("the field shows \"%1\", typed was \"%2\"").arg(j.read(field, w), shown));
                // Checked while the disk is still full; the save that follows writes to the same
                // name and would hide a leftover.
                j.check(!QFileInfo::exists(file), QStringLiteral("a project file was left"));

                j.step(QStringLiteral("with room again, Datei > Speichern unter"));
                disk->free();
                j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
                // The wait also asks that no modal window is open. The handler is removed right
                // after, and a dialog still on the screen would then have nobody to answer it.
                j.wait_for([&] { return QFileInfo(file).size() > 0 && !QApplication::activeModalWidget(); }, QStringLiteral("the project's file"));
                j.answer_modals_by({});
                j.check_modals();
                // The count includes the message of the failed save, so 1 means that the
                // successful one was silent.
                j.check(p.said.size() == 1, QStringLiteral("the save said more: %1").arg(p.said.join(QStringLiteral(" | "))));
            }
        });
    }

    /// A force placed while the disk is full was refused with the full-disk
    /// message and drawn all the same: four presses of "Übernehmen" left
    /// four forces, and the next save wrote them all. A refused force
    /// leaves nothing behind, however often it is pressed.
    void refused_force_is_not_placed_data()
    {
        // The total number of presses, the first included. With 4, place_point_force makes the
        // first and the loop the other three, and four messages are expected in the end: one for
        // each refusal, unlike the single message of the other tests.
        QTest::addColumn<int>("presses");
        QTest::newRow("force pressed four times") << 4;
    }
    void refused_force_is_not_placed()
    {
        QFETCH(int, presses);
        FULL_DISK_OWN_PROGRAM();
        journey::Journey j(QStringLiteral("full_disk_") + row_label());
        // The element list, the sum and the file's bytes are taken once the calculation has
        // settled, and the sum must begin with text 392, or equal readings later would prove
        // little. After all refusals list and sum must be unchanged. The save with room must then
        // write exactly the same bytes as before: a force kept anywhere in the working data would
        // show up there even if the drawing and the list did not show it.
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            const QString construction = journey::work_folder() + QStringLiteral("/full.st2");
            j.step(QStringLiteral("the rail between two walls, saved as the user's own"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            j.answer_file(construction);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern unter")});
            j.wait_for([&] { return QFileInfo(construction).size() > 0 && !j.answers_pending(); },
                       QStringLiteral("the construction's file"));
            j.check_answered();
            j.settle_after_calculation();
            const QStringList rowsBefore = journey::element_rows(j);
            const QString sumBefore = journey::editor_status(j);
            j.check(sumBefore.startsWith(lookup_text(392)), QStringLiteral("the editor shows no sum: %1").arg(sumBefore));
            const QByteArray onDisk = file_bytes(construction);

            j.step(QStringLiteral("a second force with the disk full, \"Übernehmen\" pressed %1 times").arg(presses));
            Presses p;
            j.answer_modals_by([&](QWidget* w) { return p.answer(j, w); });
            FilledDisk disk(journey_home());
            j.check(disk.full(), QStringLiteral("the disk did not fill"));
            journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("2000"), QStringLiteral("0,5"));
            QWidget* force = j.find(QStringLiteral("DF_Kraft"));
            j.wait_for([&] { return p.said.size() == 1 && !box_shows(); }, QStringLiteral("the failure to be said"));
            for (int press = 2; press <= presses; ++press) {
                // The dialog as the user finds it: still open, or opened again.
                if (!force || !force->isVisible()) {
                    // The button for the force may be out of sight. SpeedButton20 is clicked only
                    // in that case, since a click while the button is already showing is not
                    // needed to reach it.
                    QWidget* button = j.find(QStringLiteral("Einzelkraft_sekrecht"), main);
                    if (!button || !button->isVisible())
                        j.click(QStringLiteral("SpeedButton20"), main);
                    j.click(QStringLiteral("Einzelkraft_sekrecht"), main);
                    force = j.find(QStringLiteral("DF_Kraft"));
                    j.check(force && force->isVisible(), QStringLiteral("the force dialog did not open again"));
                    // A dialog that was opened again is filled with the same place and size as the
                    // first time, so each press tries the same force. Tab leaves each field, as a
                    // user would. The force is written with a decimal comma.
                    j.type(QStringLiteral("Edit_x"), QStringLiteral("1500"), Qt::Key_Tab, force);
                    j.type(QStringLiteral("Edit_y"), QStringLiteral("2000"), Qt::Key_Tab, force);
                    j.type(QStringLiteral("Edit5"), QStringLiteral("0,5"), Qt::Key_Tab, force);
                }
                // If the dialog stayed open the fields are not typed again, so this press relies
                // on it having kept the values of the refused force.
                j.click(QStringLiteral("BitBtn1"), force);
                // Each refusal is awaited before the next press, and the count must match exactly:
                // at press 3 there must be 3 messages. A press that raised two would carry the
                // count past the number and the wait would not be met.
                j.wait_for([&] { return p.said.size() == press && !box_shows(); },
                           QStringLiteral("the failure of press %1 to be said").arg(press));
            }
            j.settle_after_calculation();
            j.check_modals();
            for (const QString& said : p.said)
                j.check(said.contains(lookup_text(1802)), QStringLiteral("a message names no full disk: %1").arg(said));
            const QStringList rowsRefused = journey::element_rows(j);
            j.shot(QStringLiteral("refused"), main);
            j.check(journey::editor_status(j) == sumBefore,
                    QStringLiteral("the sum went from \"%1\" to \"%2\"").arg(sumBefore, journey::editor_status(j)));
            j.check(rowsRefused == rowsBefore, QStringLiteral("the element list went from\n%1\nto\n%2")
                                                   .arg(rowsBefore.join(QLatin1Char('\n')), rowsRefused.join(QLatin1Char('\n'))));

            j.step(QStringLiteral("with room again, Datei > Speichern"));
            disk.free();
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("Speichern")});
            j.settle_after_calculation();
            j.answer_modals_by({});
            j.check_modals();
            j.check(p.said.size() == presses, QStringLiteral("the save said more: %1").arg(p.said.join(QStringLiteral(" | "))));
            j.check(journey::element_rows(j) == rowsBefore,
                    QStringLiteral("the element list after saving shows\n%1").arg(journey::element_rows(j).join(QLatin1Char('\n'))));
            j.check(journey::editor_status(j) == sumBefore,
                    QStringLiteral("after saving the sum reads \"%1\", was \"%2\"").arg(journey::editor_status(j), sumBefore));
            j.check(file_bytes(construction) == onDisk, QStringLiteral("the save wrote a refused force"));
        });
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code is included below, after the class. QtTest finds the private slots, and their
// _data partners, through that code.
PONTIX_TEST_MAIN(TestFullDisk)
#include "tst_full_disk.moc"
