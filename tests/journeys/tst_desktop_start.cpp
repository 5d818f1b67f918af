// The program started as the desktop starts it: with a file named on its
// command line (a double-click in the file manager), the file's module shows
// in front with the file once the start ends, the start window gone; and a
// start that cannot open its databases ends with one clear message instead
// of a program without a window.
#include "Journey.h"

#include "ComCtrls.h"
#include "progress.h"
#include "ShellFiles.h"
#include "TextLookup.h"
#include "TextStore.h"

#include <QFileInfo>

namespace {

// True when a shown control of `window` reads a text containing `part`.
bool shows_text(QWidget* window, const QString& part)
{
    if (!window)
        return false;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisible() && journey::shown_text(w).contains(part))
            return true;
    if (auto* c = dynamic_cast<TControl*>(window); c && c->caption().contains(part))
        return true;
    for (auto* bar : window->findChildren<TStatusBar*>())
        for (int i = 0; bar->isVisible() && i < bar->panelCount(); ++i)
            if (bar->Panels(i)->text().contains(part))
                return true;
    return false;
}

// True when the user sees `window` where it stands: at its centre no other
// window of the main window (the start window with its banners) lies on it.
bool in_front(journey::Journey& j, const QString& window)
{
    QWidget* main = j.main_window();
    QWidget* w = j.find(window);
    if (!main || !main->isVisible() || !w || !w->isVisible())
        return false;
    const QPoint centre = w->mapTo(main, QPoint(w->width() / 2, w->height() / 2));
    QWidget* seen = main->childAt(centre);
    return seen && (seen == w || w->isAncestorOf(seen));
}

// Names the windows that show on the desktop as windows of their own.
class WindowsShown : public QObject {
public:
    WindowsShown() { qApp->installEventFilter(this); }
    ~WindowsShown() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()
            && !names.contains(o->objectName()))
            names << o->objectName();
        return false;
    }
};

}

class TestDesktopStart : public QObject {
    Q_OBJECT
private slots:
    /// A fixed-point project given on the command line loaded, but the start
    /// window stayed in front until the user clicked the module's tab.
    void file_on_the_command_line_shows_in_front_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("window");  // the window that shows the file
        QTest::addColumn<QString>("tab");     // the main window's page in front
        QTest::addColumn<bool>("readOnly");   // an installation the user cannot write into
        QTest::newRow("construction .st2") << "KH_01_Traverse_im_Gang.st2" << "Graph01" << "Statik" << false;
        QTest::newRow("construction .stk") << "G2BSP_Ovrik_01_AK.stk" << "Graph01" << "Statik" << false;
        QTest::newRow("L-bend .fpl") << "FP_31_L-Bogen.fpl" << "LBogen" << "Festpunkte" << false;
        QTest::newRow("U-bend .fpu") << "FP_32_U-Bogen.fpu" << "UBogen" << "Festpunkte" << false;
        QTest::newRow("compensator .fpa") << "FP_33_Axialkompensator.fpa" << "Axial" << "Festpunkte" << false;
        QTest::newRow("trestle .fpb") << "FP_34_Bock.fpb" << "Festp_01" << "Festpunkte" << false;
        QTest::newRow("construction .st2, read-only installation") << "KH_03_Wandbefestigung_mit_AK.st2" << "Graph01" << "Statik" << true;
        QTest::newRow("L-bend .fpl, read-only installation") << "FP_31_L-Bogen.fpl" << "LBogen" << "Festpunkte" << true;
    }
    void file_on_the_command_line_shows_in_front()
    {
        QFETCH(QString, sample);
        QFETCH(QString, window);
        QFETCH(QString, tab);
        QFETCH(bool, readOnly);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // The user's own copy, outside the installation, as a file manager hands it over.
            const QString file = inst.work() + QLatin1Char('/') + sample;
            QVERIFY(QFile::copy(inst.program() + QStringLiteral("/Samples/") + sample, file));
            if (readOnly)
                QVERIFY(inst.make_read_only());
            const QStringList before = inst.listing();
            QVERIFY(inst.run(QStringLiteral("desktop_start"), QString::fromUtf8(QTest::currentDataTag()),
                             QStringLiteral("de_DE.UTF-8"), file));
            // Whatever the program writes goes to the user's folders.
            if (readOnly)
                QCOMPARE(inst.listing(), before);
            return;
        }
        if (journey::part() != QString::fromUtf8(QTest::currentDataTag()))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("desktop_start_") + QFileInfo(sample).suffix()
                           + (readOnly ? QStringLiteral("_read_only") : QString()));
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program with the file"));
            journey::use_journey_home();
            QApplication::setApplicationName(QStringLiteral("Pontix"));
            LoadFormatSettingsFromLocale();
            static SingleInstance instance;
            j.check(claim_single_instance(instance, language_id(user_locale_id())),
                    QStringLiteral("a second instance was refused"));
            WindowsShown windows;
            start_program();
            if (Application->ShowMainForm)
                Application->mainForm()->Show();
            // The start-up's ticks come as fast as the program takes them, so
            // the desktop sees the start's windows come and go in quick
            // succession: a hard test of where the keyboard focus ends up.
            // The module shows the file by its name; the editor shows the
            // construction's elements (a moment after it comes in front: a
            // construction file is read on the start's next tick).
            const auto shows_file = [&] {
                QWidget* shown = j.find(window);
                if (window == QLatin1String("Graph01")) {
                    QWidget* list = j.find(QStringLiteral("DBTeile"));
                    return list && list->isVisible() && !journey::element_rows(j).isEmpty();
                }
                return shows_text(shown, QFileInfo(journey::work_folder() + QLatin1Char('/') + sample).fileName());
            };
            j.wait_for_ticks([&] { return in_front(j, window) && shows_file(); },
                             QStringLiteral("%1 in front of the start window, with the file").arg(window), 60000);
            journey::Journey::settle(500);

            j.step(QStringLiteral("read what shows in front"));
            QWidget* main = j.main_window();
            j.shot(QStringLiteral("in_front"), main);
            j.check(journey::tab_of(j, window == QLatin1String("Graph01") ? QStringLiteral("SpeedButton26")
                                                                          : QStringLiteral("SpeedButton33"))
                            == tab,
                    QStringLiteral("the module's control is not on the page \"%1\"").arg(tab));
            auto* pages = dynamic_cast<TPageControl*>(j.find(QStringLiteral("PageControl1"), main));
            j.check(pages && journey::plain(pages->activePage()->caption()).trimmed() == tab,
                    QStringLiteral("the page in front is \"%1\", not \"%2\"")
                        .arg(pages ? journey::plain(pages->activePage()->caption()).trimmed() : QString(), tab));
            j.check(in_front(j, window), QStringLiteral("%1 is not in front").arg(window));
            j.check(shows_file(), window == QLatin1String("Graph01") ? QStringLiteral("the element list shows no element")
                                                                     : QStringLiteral("%1 does not name the file").arg(window));
            // The banners show inside the start window only: shown as windows
            // of their own they stood as bare boxes in the corner of the
            // screen and took the keyboard focus in turn.
            for (const char* banner : {"B1", "B2", "B3", "B4", "B5"})
                j.check(!windows.names.contains(QLatin1String(banner)),
                        QStringLiteral("the banner %1 showed as a window of its own").arg(QLatin1String(banner)));
            for (const char* other : {"LBogen", "UBogen", "Axial", "Festp_01"}) {
                QWidget* o = j.find(QLatin1String(other));
                j.check(window == QLatin1String(other) || !o || !o->isVisible(),
                        QStringLiteral("%1 shows beside %2").arg(QLatin1String(other), window));
            }
            // The keyboard goes to the program's windows, not to the start's.
            // The desktop hands the focus over in its own time, which on a
            // loaded machine can come after the window shows.
            const auto ours = [&] {
                QWidget* a = QApplication::activeWindow();
                return a && (a == main->window() || a->objectName() == QLatin1String("DBTeile"));
            };
            if (!QTest::qWaitFor(ours, journey::Journey::kDesktopDeadlineMs)) {
                QStringList shownWindows;
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (t->isVisible())
                        shownWindows << t->objectName();
                QWidget* active = QApplication::activeWindow();
                j.fail(QStringLiteral("the active window is %1 (shown: %2)")
                           .arg(active ? active->objectName() : QStringLiteral("none"), shownWindows.join(QStringLiteral(", "))));
            }
        });
    }

    /// A fixed-point project without its ending, handed over by the desktop
    /// by its content: the program opened nothing and said nothing.
    void file_without_its_ending_is_named()
    {
        const QString name = QStringLiteral("FP_31_L-Bogen");
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            const QString file = inst.work() + QLatin1Char('/') + name;
            QVERIFY(QFile::copy(inst.program() + QStringLiteral("/Samples/FP_31_L-Bogen.fpl"), file));
            QVERIFY(inst.run(QStringLiteral("desktop_start"), QStringLiteral("no ending"), QStringLiteral("de_DE.UTF-8"), file));
            return;
        }
        if (journey::part() != QLatin1String("no ending"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("desktop_start_no_ending"));
        JOURNEY_RUN(j, {
            QString said;
            j.answer_message(QMessageBox::Ok, &said);
            journey::start_program_as_main(j);
            j.wait_for_ticks([&] { return !j.answers_pending(); }, QStringLiteral("the message on the file"), 60000);
            j.check_answered();
            for (const QString& part : {name, QStringLiteral(".fpl"), QStringLiteral(".stk")})
                j.check(said.contains(part), QStringLiteral("the message \"%1\" does not say \"%2\"").arg(said, part));
            QWidget* bend = j.find(QStringLiteral("LBogen"));
            j.check(!bend || !bend->isVisible(), QStringLiteral("the L-bend module opened the file"));
        });
    }

    /// The progress window of a calculation or a file load shows over the
    /// window the user works in; it took the keyboard focus, which went to
    /// no window when it hid again (this desktop, like one without a window
    /// manager, hands the focus back to nobody).
    void progress_window_leaves_the_focus_where_it_was()
    {
        if (journey::in_program_folder())
            QSKIP("runs in the test's own process");
        TForm work;
        work.setBounds(100, 100, 400, 300);
        work.Show();
        QVERIFY(QTest::qWaitForWindowActive(&work, journey::Journey::kDesktopDeadlineMs));
        Tprogress shown;
        shown.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown, journey::Journey::kDesktopDeadlineMs));
        // A request for the focus is answered by the desktop in its own
        // time: every answer to what was asked so far is taken in first.
        QVERIFY(pontix_test::take_desktop_answers());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&work));
        shown.Hide();
        QVERIFY(pontix_test::take_desktop_answers());
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(&work));
    }

    /// Under a German interface the toolkit's file and print dialogs (and
    /// their buttons) were English.
    void toolkit_dialogs_speak_the_interface_language()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("desktop_start"), QStringLiteral("dialogs")));
            return;
        }
        if (journey::part() != QLatin1String("dialogs"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("german_dialogs"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();

            j.step(QStringLiteral("open an L-bend project"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton33")), main);
            QStringList fileTexts;
            j.answer_toolkit_dialog(QStringLiteral("file_dialog_de"), "QFileDialog", &fileTexts);
            j.choose_menu({QStringLiteral("Datei"), QStringLiteral("\u00d6ffnen")});
            j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the file dialog"));
            j.settle(300);
            for (const char* german : {"Abbrechen", "Dateiname:", "Dateien des Typs:"})
                j.check(fileTexts.contains(QLatin1String(german)),
                        QStringLiteral("the file dialog shows no \"%1\": %2").arg(QLatin1String(german), fileTexts.join(" | ")));
            j.check(!fileTexts.contains(QStringLiteral("Cancel")), QStringLiteral("the file dialog shows \"Cancel\""));

            j.step(QStringLiteral("print the glossary"));
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton67")), main);
            QStringList printTexts;
            j.answer_window(QStringLiteral("etc"), [&j](QWidget* w) {
                j.click(QStringLiteral("Button1"), w);
                j.settle(300);
                // The glossary has no cancel button: Escape closes it.
                j.press_key(w, Qt::Key_Escape, QStringLiteral("Escape"));
            });
            j.answer_toolkit_dialog(QStringLiteral("print_dialog_de"), "QPrintDialog", &printTexts);
            j.click(QStringLiteral("SpeedButton67"), main);
            j.wait_for([&j] {
                QWidget* glossary = j.find(QStringLiteral("etc"));
                return !j.answers_pending() && (!glossary || !glossary->isVisible());
            }, QStringLiteral("the print dialog and the glossary to close"));
            for (const char* german : {"Abbrechen", "Drucken", "Anzahl Exemplare"})
                j.check(printTexts.contains(QLatin1String(german)),
                        QStringLiteral("the print dialog shows no \"%1\": %2").arg(QLatin1String(german), printTexts.join(" | ")));
            j.check(!printTexts.contains(QStringLiteral("Cancel")) && !printTexts.contains(QStringLiteral("Print")),
                    QStringLiteral("the print dialog shows English buttons: %1").arg(printTexts.join(" | ")));
        });
    }

    /// A start whose working database could not be opened showed raw
    /// database errors and left a process without a window.
    void start_failure_ends_with_one_message()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // A folder where the working database belongs: nothing can open it.
            QVERIFY(QDir().mkpath(inst.user_data() + QStringLiteral("/pontix_BE.db")));
            QVERIFY(inst.run(QStringLiteral("desktop_start"), QStringLiteral("failure")));
            return;
        }
        if (journey::part() != QLatin1String("failure"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("desktop_start_failure"));
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program"));
            QString seen;
            j.answer_message(QMessageBox::Ok, &seen);
            journey::use_journey_home();
            journey::launch_program(j);
            j.wait_for_ticks([] { return Application->terminated(); }, QStringLiteral("the program to end"), 30000);
            journey::Journey::settle(1500);

            j.step(QStringLiteral("read the message"));
            j.check(j.messages().size() == 1,
                    QStringLiteral("%1 messages instead of one: %2").arg(j.messages().size()).arg(j.messages().join(" | ")));
            j.check(seen.contains(QStringLiteral("Die Datenbanken im Ordner")) && seen.contains(QStringLiteral("Qxr_Pontix_DATA_E"))
                        && seen.contains(QStringLiteral("Pontix wird beendet.")),
                    QStringLiteral("the message does not say what failed: %1").arg(seen));
            // The cause in the user's language: the working database's place
            // holds a folder.
            j.check(seen.contains(QStringLiteral("pontix_BE.db kann nicht gelesen werden."))
                        && !seen.contains(QStringLiteral("cannot be read")),
                    QStringLiteral("the message does not give the cause in German: %1").arg(seen));
            for (QWidget* w : QApplication::topLevelWidgets())
                j.check(!w->isVisible() || qobject_cast<QMessageBox*>(w),
                        QStringLiteral("%1 still shows after the failed start").arg(w->objectName()));
        });
    }

    /// A per-user data folder the user may not write in (a first start made
    /// it, then it became read-only): the start said "kann nicht geöffnet
    /// werden" with the database library's English words and never that the
    /// folder is read-only.
    void read_only_data_folder_said_data() { journey::language_rows(); }
    void read_only_data_folder_said()
    {
        QFETCH(QString, language);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            // The databases as a first start leaves them.
            QVERIFY(QDir().mkpath(inst.user_data()));
            for (const StartupCopy& c : startup_copies(inst.program(), inst.user_data()))
                if (QFileInfo::exists(c.from) && !QFileInfo::exists(c.to))
                    QVERIFY(QDir().mkpath(QFileInfo(c.to).absolutePath()) && QFile::copy(c.from, c.to));
            QVERIFY(QFileInfo::exists(inst.user_data() + QStringLiteral("/pontix_BE.db")));
            const auto readOnly = QFile::ReadOwner | QFile::ExeOwner;
            QVERIFY(QFile::setPermissions(inst.user_data(), readOnly));
            const QString why = inst.run_as_user();
            if (!why.isEmpty())
                QSKIP(qPrintable(why));
            const bool ran = inst.run(QStringLiteral("desktop_start"), QStringLiteral("read_only"), language);
            QFile::setPermissions(inst.user_data(), readOnly | QFile::WriteOwner);
            QVERIFY(ran);
            return;
        }
        if (journey::part() != QLatin1String("read_only") || qEnvironmentVariable("LANG") != language)
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("desktop_start_read_only"));
        JOURNEY_RUN(j, {
            j.step(QStringLiteral("start the program"));
            QString seen;
            j.answer_message(QMessageBox::Ok, &seen);
            journey::use_journey_home();
            journey::launch_program(j);
            j.wait_for_ticks([] { return Application->terminated(); }, QStringLiteral("the program to end"), 30000);

            j.step(QStringLiteral("read the message"));
            j.check(j.messages().size() == 1,
                    QStringLiteral("%1 messages instead of one: %2").arg(j.messages().size()).arg(j.messages().join(" | ")));
            const bool german = QLocale().language() == QLocale::German;
            const TextStore& store = program_text_store();
            const int list = german ? TextStore::DE : TextStore::GB;
            const QString readOnly = store.text(list, 1884);
            j.check(!readOnly.isEmpty() && seen.contains(readOnly) && seen.contains(QStringLiteral("Qxr_Pontix_DATA_E"))
                        && seen.contains(store.text(list, 1266)),
                    QStringLiteral("the message does not say the folder is read-only: %1").arg(seen));
            for (const char* library : {"unable to open", "readonly", "attempt to write", "SQL"})
                j.check(!seen.contains(QLatin1String(library), Qt::CaseInsensitive),
                        QStringLiteral("the message holds the library's words: %1").arg(seen));
        });
    }
};

PONTIX_TEST_MAIN(TestDesktopStart)
#include "tst_desktop_start.moc"
