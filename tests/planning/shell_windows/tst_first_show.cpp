// The main window appears once, whole: when it first becomes visible its
// tool row and module pages are made, shown and laid out, and the start
// window sits inside it. Until then only the start window is on screen.
// The program is started as its entry starts it, from fresh user folders;
// what the main window holds is read in the event that makes it visible.
#include "screenshot.h"
#include "testmain.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include "B1u.h"
#include "B2u.h"
#include "B3u.h"
#include "B4u.h"
#include "B5u.h"
#include "FormCreation.h"
#include "ProgramEntry.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "Zfl01.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// What the main window holds at the moment it first shows.
struct AtFirstShow {
    int shows = 0;
    bool toolRowShown = false;
    bool toolRowEnabled = false;
    QRect toolRow;
    int toolButtons = 0;
    QStringList misplaced;   // tool buttons with no size or outside the row
    int pages = 0;
    QRect pageControl;
    bool startWindowInside = false;
};

class FirstShowWatch : public QObject {
public:
    explicit FirstShowWatch(AtFirstShow& seen) : seen_(seen) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Show || watched != static_cast<QObject*>(ZelPlan.existing()))
            return false;
        if (seen_.shows++ > 0)
            return false;
        TZelPlan* main = ZelPlan.existing();
        seen_.toolRowShown = main->Panel4->isVisibleTo(main);
        seen_.toolRowEnabled = main->Panel4->isEnabled();
        seen_.toolRow = main->Panel4->geometry();
        const QRect row(QPoint(0, 0), main->Panel4->size());
        for (QObject* child : main->Panel4->children()) {
            auto* b = dynamic_cast<TSpeedButton*>(child);
            if (!b || b->isHidden())
                continue;
            ++seen_.toolButtons;
            if (b->width() <= 0 || b->height() <= 0 || !row.contains(b->geometry()))
                seen_.misplaced << b->objectName();
        }
        seen_.pages = main->PageControl1->PageCount();
        seen_.pageControl = main->PageControl1->geometry();
        seen_.startWindowInside = WERBUNG.existing() && WERBUNG->parentWidget() == main;
        pontix_test::save_screenshot(main, QStringLiteral("first_show"));
        return false;
    }

private:
    AtFirstShow& seen_;
};

}

class TestFirstShow : public QObject {
    Q_OBJECT

    QTemporaryDir home_;

private slots:
    void initTestCase()
    {
        QVERIFY(home_.isValid());
        QDir().mkpath(home_.path() + QStringLiteral("/run"));
        QFile::setPermissions(home_.path() + QStringLiteral("/run"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", (home_.path() + QStringLiteral("/data")).toUtf8());
        qputenv("XDG_RUNTIME_DIR", (home_.path() + QStringLiteral("/run")).toUtf8());
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", "de_DE.UTF-8");
        FormatSettings().DecimalSeparator = QLatin1Char(',');
        FormatSettings().ThousandSeparator = QLatin1Char('.');
    }

    void main_window_shows_whole_at_once()
    {
        AtFirstShow seen;
        FirstShowWatch watch(seen);
        start_program();
        ZelPlan->installEventFilter(&watch);
        ZelPlan->Edit2->setText(pontix_test::install_dir());
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->commandFile.clear();

        // Before the start-up ticks only the start window is on screen.
        QVERIFY(!ZelPlan->isVisible());
        QVERIFY(WERBUNG->isVisible());
        QVERIFY(WERBUNG->isWindow());

        ScriptedDialogHost host;
        run_start_up_now();
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
        ZelPlan->removeEventFilter(&watch);

        QCOMPARE(seen.shows, 1);
        QVERIFY(ZelPlan->isVisible());
        QVERIFY(seen.toolRowShown);
        QVERIFY(seen.toolRowEnabled);
        QVERIFY2(seen.toolRow.width() > 0 && seen.toolRow.height() > 0,
                 qPrintable(QStringLiteral("%1x%2").arg(seen.toolRow.width()).arg(seen.toolRow.height())));
        QVERIFY2(seen.toolButtons >= 10, qPrintable(QString::number(seen.toolButtons)));
        QVERIFY2(seen.misplaced.isEmpty(), qPrintable(seen.misplaced.join(", ")));
        QVERIFY(seen.pages >= 2);
        QVERIFY(seen.pageControl.width() > 0 && seen.pageControl.height() > 0);
        QVERIFY(seen.startWindowInside);
        destroy_all_forms();
    }

    /// The editor's fade-in was never started, so the banners stayed and
    /// their 5 ms timers ticked for the whole session.
    void start_leaves_no_fade_timer_running()
    {
        start_program();
        ZelPlan->Edit2->setText(pontix_test::install_dir());
        WERBUNG->Edit1->setText(pontix_test::install_dir());
        ZelPlan->commandFile.clear();
        ScriptedDialogHost host;
        run_start_up_now();
        QVERIFY2(host.unexpected().isEmpty(), qPrintable(host.unexpected().join("; ")));
        QVERIFY(Graph01->Timer2->enabled());
        const auto fading = [] {
            QStringList on;
            if (Graph01->Timer2->enabled())
                on << QStringLiteral("Graph01");
            for (TB1* banner : std::initializer_list<TB1*>{B1, B2, B3, B4, B5})
                if (banner->Timer1->enabled() || banner->isVisible())
                    on << banner->objectName();
            return on;
        };
        // The fade runs on the real 5 ms ticks: about 1.3 s.
        QTRY_VERIFY2_WITH_TIMEOUT(fading().isEmpty(), qPrintable(fading().join(", ")), 60000);
        QCOMPARE(Graph01->Timer2->tag(), 256);
        destroy_all_forms();
    }
};

PONTIX_TEST_MAIN(TestFirstShow)
#include "tst_first_show.moc"
