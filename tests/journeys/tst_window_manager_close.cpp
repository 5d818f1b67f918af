// Windows closed by the window manager's close button, on a German desktop,
// after a portal of three levels. The journey closes them as a window
// manager does (the message WM_DELETE_WINDOW from the X server): the
// "Speichern als PDF" dialog, three times, closes without a PDF and the
// program still takes the mouse and the next command; the main window asks
// the usual question, the process ends with no window left shown, and a
// new start is not refused as a second copy.
#include "JourneyBuild.h"
#include "JourneyFace.h"

#include "TextLookup.h"

#include <QFileDialog>

// Named, not anonymous: the journeys build as one unit.
namespace window_manager_close {

using journey::Journey;

QStringList menu(int item)
{
    return {journey::plain(lookup_text(55, 1)), journey::plain(lookup_text(item, 1))};
}

// A standing portal of three levels with a force, calculated.
void three_level_portal(Journey& j)
{
    j.step(QStringLiteral("a standing portal of three levels"));
    QWidget* statics = j.find(QStringLiteral("Statik1"));
    QWidget* portal = journey::open_portal_window(j, QStringLiteral("SpeedButton6"));
    for (const char* level : {"CategoryPanel20", "CategoryPanel21"}) {
        journey::wait_offered(j, QLatin1String(level), statics);
        QWidget* group = j.usable(QLatin1String(level), statics);
        j.click_point(group, QPoint(group->width() / 2, 12));
        j.settle(200);
        j.click(QLatin1String(level) == QLatin1String("CategoryPanel20") ? QStringLiteral("CheckBoxEB2") : QStringLiteral("CheckBoxEB3"),
                statics);
        j.settle(300);
    }
    journey::take_portal_over(j, portal);
    j.check(journey::element_rows(j).filter(QStringLiteral("TP_E3")).size() == 1, QStringLiteral("the portal has no level 3"));
    journey::place_point_force(j, QStringLiteral("1500"), QStringLiteral("1500"), QStringLiteral("1"));
    journey::results_and_auto(j);
    journey::wait_for_portal_results(j, statics);
}

// Datei > Speichern als PDF, "weiter" in the print options, then the file
// dialog closed by its title bar; a question to save first is answered No.
void pdf_dialog_closed_by_its_title_bar(Journey& j, int time)
{
    j.step(QStringLiteral("Speichern als PDF, the file dialog closed by its title bar (%1)").arg(time));
    bool closed = false;
    QStringList said;
    j.answer_modals_by([&](QWidget* w) {
        if (w->objectName() == QLatin1String("Drucken")) {
            j.wait_for([&] { QWidget* b = j.find(QStringLiteral("Button4"), w); return b && b->isVisible(); },
                       QStringLiteral("\"weiter\" in the print dialog"));
            j.click(QStringLiteral("Button4"), w);
            return true;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(w)) {
            j.wait_toolkit_dialog_ready(dialog);
            j.shot(QStringLiteral("pdf_dialog_%1").arg(time), dialog);
            j.check(pontix_test::send_window_manager_close(dialog), QStringLiteral("the desktop takes no close message"));
            closed = true;
            return true;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            said << box->text();
            QAbstractButton* b = box->button(QMessageBox::No);
            journey::mouse_click(b ? b : box->buttons().value(0), Qt::LeftButton);
            return true;
        }
        return false;
    });
    j.choose_menu(menu(236));
    const bool done = Journey::comes_within(Journey::kDesktopDeadlineMs, [&] { return closed && QApplication::activeModalWidget() == nullptr; });
    QWidget* modal = QApplication::activeModalWidget();
    j.check(done, QStringLiteral("the PDF dialog did not close (%1; %2 shows; said: %3)")
                      .arg(closed ? QStringLiteral("its close sent") : QStringLiteral("no file dialog came"),
                           modal ? modal->objectName() + QLatin1Char(' ') + modal->windowTitle() : QStringLiteral("nothing"),
                           said.join(QStringLiteral(" | "))));
    j.answer_modals_by({});
    j.settle(500);
    j.check_modals();
    j.check(said.filter(lookup_text(295)).size() == said.size(), QStringLiteral("closing the dialog said: %1").arg(said.join(QStringLiteral(" | "))));
}

}  // namespace window_manager_close

using namespace window_manager_close;

class TestWindowManagerClose : public QObject {
    Q_OBJECT
private slots:
    void closed_by_the_title_bar()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("window_manager_close"), QStringLiteral("close")));
            // The lock of the ended program is free: a new start works.
            QVERIFY(inst.run(QStringLiteral("window_manager_close"), QStringLiteral("again")));
            return;
        }
        const QString part = journey::part();
        if (part != QLatin1String("close") && part != QLatin1String("again"))
            QSKIP("runs in its own program");
        Journey j(QStringLiteral("wm_close_") + part);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            journey::wait_start_strip_gone(j);
            if (part == QLatin1String("again"))
                return;
            three_level_portal(j);
            // Saved first, as the PDF asks.
            j.step(QStringLiteral("Datei > Speichern unter"));
            const QString file = journey::work_folder() + QStringLiteral("/Portal drei Ebenen.stk");
            j.answer_file(file);
            j.choose_menu(menu(329));
            j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save dialog"));
            j.settle(500);
            j.check_answered();
            j.check(QFileInfo(file).size() > 0, QStringLiteral("the portal was not saved"));

            for (int time = 1; time <= 3; ++time)
                pdf_dialog_closed_by_its_title_bar(j, time);
            j.check(QDir(journey::work_folder()).entryList({QStringLiteral("*.pdf")}).isEmpty(), QStringLiteral("a closed dialog made a PDF"));

            // The mouse and the menus still work: a force placed, saved.
            journey::place_point_force(j, QStringLiteral("1000"), QStringLiteral("1500"), QStringLiteral("1"));
            j.step(QStringLiteral("Datei > Speichern"));
            const QByteArray before = [&] { QFile f(file); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
            j.choose_menu(menu(328));
            j.settle(500);
            j.check_modals();
            const QByteArray after = [&] { QFile f(file); return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); }();
            j.check(after != before && after.size() > 0, QStringLiteral("Datei > Speichern did not save the new force"));
            journey::place_point_force(j, QStringLiteral("2000"), QStringLiteral("1000"), QStringLiteral("1"));

            j.step(QStringLiteral("the main window closed by its title bar"));
            QPointer<QWidget> main = j.main_window();
            QString asked;
            j.answer_message(QMessageBox::No, &asked);
            j.check(pontix_test::send_window_manager_close(main), QStringLiteral("the desktop takes no close message"));
            j.wait_for_ticks([&] { return Application->terminated(); }, QStringLiteral("the program to end"), 60000);
            j.check_answered();
            j.check(asked == lookup_text(295), QStringLiteral("closing asked \"%1\"").arg(asked));
            QStringList shown;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    shown << w->objectName() + QLatin1Char(' ') + w->windowTitle();
            // The program's message loop ends as the toolkit ends it: it asks
            // every window left to close, and one that stays keeps the
            // process running without a main window (and its lock held).
            // A window that refuses its close ignores the event.
            QEvent quit(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &quit);
            j.check(quit.isAccepted(), QStringLiteral("the message loop would go on, held by the windows shown: %1").arg(shown.join(QStringLiteral(", "))));
            j.check(shown.isEmpty(), QStringLiteral("the program ended with windows shown: %1").arg(shown.join(QStringLiteral(", "))));
        });
    }
};

PONTIX_TEST_MAIN(TestWindowManagerClose)
#include "tst_window_manager_close.moc"
