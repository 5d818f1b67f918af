#pragma once
// Journeys: the planning program driven as a user drives it, on a desktop of
// its own (a virtual X server). A journey starts the program as its entry
// does, from a private copy of the installation, and then only clicks,
// types and reads what is visible and enabled: every action first finds the
// control by its designer name among the shown windows and fails, naming the
// step, when the control is hidden, disabled or off the screen. Modal
// dialogs are answered as a user answers them: a poller watches for the
// modal window and clicks its button (or types into it) from a fresh timer.
// Every click and key goes through the X server as a user's hand does
// (desktop_hand.h): the window manager sees it first, activates and focuses
// windows as it does for a user, and the click reaches whatever window
// shows at that place of the screen.
// Nothing here calls a handler of the program or reads a hidden control;
// only the program's clock is hurried: where a user would pause, its timers
// tick at once as that pause would let them tick (see run_clock).
#include "desktop_answers.h"
#include "desktop_hand.h"
#include "screenshot.h"
#include "testmain.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "Grids.h"
#include "Forms.h"
#include "StdCtrls.h"

#include "Locale.h"
#include "Processes.h"
#include "ProgramEntry.h"
#include "SingleInstance.h"
#include "SysUtils.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <deque>
#include <memory>
#include <functional>
#include <unistd.h>

namespace journey {

// A step that could not be done: the message names the step and the reason.
struct StepFailed {
    QString what;
};

// ------------------------------------------------------------ the program folder

// True in the process that runs from a copy of the installation.
inline bool in_program_folder()
{
    return !qEnvironmentVariableIsEmpty("PONTIX_JOURNEY_FOLDER");
}

// The private installation and home of one journey; they outlive the
// program's runs, so a journey can end the program and start it again.
class Installation {
public:
    Installation() : Installation(QString()) {}
    // In a folder of its own below `base` (the temporary folder when empty).
    explicit Installation(const QString& base)
        : dir_(base.isEmpty() ? QDir::tempPath() + QStringLiteral("/test_journeys-XXXXXX")
                              : base + QStringLiteral("/test_journeys-XXXXXX"))
    {
        const QString from = pontix_test::install_dir();
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString rel = file.mid(from.size() + 1);
            if (rel == QLatin1String("Pontix") || rel == QLatin1String("Lumdo2022") || rel == QLatin1String("Lumdo2014"))
                continue;
            const QString target = program() + QLatin1Char('/') + rel;
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
        // The journey's own program stands in the place of the planning program.
        QFile::copy(QCoreApplication::applicationFilePath(), program() + QStringLiteral("/Pontix"));
        QFile::setPermissions(program() + QStringLiteral("/Pontix"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const char* f : {"home", "home/data", "home/config", "home/run", "work"})
            QDir().mkpath(dir_.filePath(QLatin1String(f)));
        QFile::setPermissions(dir_.filePath(QStringLiteral("home/run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ~Installation() { make_writable(); }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;

    // As an installation the user cannot write into: every file of the
    // program folder 0444 (the program 0555), every folder 0555.
    bool make_read_only() const
    {
        QDirIterator it(program(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList files;
        QStringList folders{program()};
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            (f.isDir() ? folders : files) << f.filePath();
        }
        const auto r = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        const auto x = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        bool ok = true;
        for (const QString& f : files)
            ok = QFile::setPermissions(f, f == program() + QStringLiteral("/Pontix") ? r | x : r) && ok;
        for (const QString& d : folders)
            ok = QFile::setPermissions(d, r | x) && ok;
        return ok;
    }
    void make_writable() const
    {
        QDirIterator it(program(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QFile::setPermissions(program(), QFile::permissions(program()) | QFile::WriteOwner);
        while (it.hasNext()) {
            const QString d = it.next();
            QFile::setPermissions(d, QFile::permissions(d) | QFile::WriteOwner);
        }
    }
    // Path, size and time of everything in the program folder.
    QStringList listing() const
    {
        QStringList out;
        QDirIterator it(program(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo f(it.next());
            out << QStringLiteral("%1 %2 %3").arg(f.filePath()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
        }
        out.sort();
        return out;
    }

    QString program() const { return dir_.filePath(QStringLiteral("Pontix")); }
    // The user's per-user data folder in this installation's home.
    QString user_data() const { return dir_.filePath(QStringLiteral("home/data/Qxr_Pontix_DATA_E")); }
    // A folder of the user's own, outside the program folder.
    QString work() const { return dir_.filePath(QStringLiteral("work")); }

    // Starts the program from this installation and runs the journey part
    // `part` of test class `test` in it; true when that part passed.
    // With `file` the program starts as a double-click on that file starts it.
    bool run(const QString& test, const QString& part, const QString& language = QStringLiteral("de_DE.UTF-8"),
             const QString& file = QString())
    {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        if (!file.isEmpty())
            env.insert(QStringLiteral("PONTIX_JOURNEY_FILE"), file);
        else
            env.remove(QStringLiteral("PONTIX_JOURNEY_FILE"));
        env.insert(QStringLiteral("PONTIX_JOURNEY_FOLDER"), program());
        env.insert(QStringLiteral("PONTIX_JOURNEY_WORK"), work());
        env.insert(QStringLiteral("PONTIX_JOURNEY_PART"), part);
        env.insert(QStringLiteral("PONTIX_JOURNEY_HOME"), dir_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), dir_.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("home/config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.filePath(QStringLiteral("home/run")));
        env.insert(QStringLiteral("LANG"), language);
        env.remove(QStringLiteral("LC_ALL"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.remove(QStringLiteral("LC_NUMERIC"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.setWorkingDirectory(dir_.filePath(QStringLiteral("home")));
        const QStringList arguments{test, QStringLiteral("-maxwarnings"), QStringLiteral("0")};
        if (ownDisk_)
            p.start(QStringLiteral("unshare"), QStringList{QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                                                           QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                           QString::fromLatin1(kOwnDiskScript), QStringLiteral("sh"), dir_.path(),
                                                           program() + QStringLiteral("/Pontix")}
                                                   + arguments);
        else if (screen_.isEmpty() && asUser_)
            // Root passes every permission; in a user namespace of its own
            // the program meets the folders' permissions as a user does.
            p.start(QStringLiteral("unshare"), QStringList{QStringLiteral("--user"), program() + QStringLiteral("/Pontix")} + arguments);
        else if (screen_.isEmpty())
            p.start(program() + QStringLiteral("/Pontix"), arguments);
        else
            // A desktop of its own with a screen of that size.
            p.start(QStringLiteral("xvfb-run"),
                    QStringList{QStringLiteral("-a"), QStringLiteral("-s"),
                                QStringLiteral("-screen 0 %1x%2x24 -nolisten tcp").arg(screen_.width()).arg(screen_.height()),
                                program() + QStringLiteral("/Pontix")}
                        + arguments);
        // Only a program that hangs runs into this: it lies just below the
        // test's own limit (a walk of a few hundred steps takes ten minutes
        // on a busy machine).
        constexpr int kProgramDeadlineMs = 1400000;
        if (!p.waitForFinished(kProgramDeadlineMs)) {
            qWarning("the program of the journey part %s did not end within %d s", qPrintable(part),
                     kProgramDeadlineMs / 1000);
            p.kill();
            p.waitForFinished();
            return false;
        }
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // The next runs start on a desktop whose screen has this size (a small
    // laptop's, say) instead of the test's own.
    void on_screen(QSize size) { screen_ = size; }

    // The next runs meet the permissions of files and folders as a user
    // does, also when the test runs as root. Empty when they can, else why not.
    QString run_as_user()
    {
        if (::geteuid() != 0)
            return {};
        QProcess probe;
        probe.start(QStringLiteral("unshare"), {QStringLiteral("--user"), QStringLiteral("true")});
        if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            return QStringLiteral("the test runs as root, whom permissions do not bind, and cannot make a user namespace (unshare --user)");
        asUser_ = true;
        return {};
    }

    // The next runs keep the user's home (the data folder with the working
    // database, the settings) and the work folder on one small disk of
    // their own, as a user's folders lie on one disk: a tmpfs in a mount
    // namespace of the program's, which the journey can fill to the last
    // byte (a real file system says "no space left" as a full disk does).
    // What lay in the two folders before is copied onto it; what the
    // program writes there is gone when it ends. Empty when they can, else
    // why not.
    QString on_own_disk()
    {
        QDir().mkpath(dir_.filePath(QStringLiteral("disk")));
        QProcess probe;
        probe.start(QStringLiteral("unshare"), {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
                                                QStringLiteral("mount"), QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                QStringLiteral("pontix_disk"), dir_.filePath(QStringLiteral("disk"))});
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            return QStringLiteral("no small disk of its own can be made for the program (unshare --user --mount, then mount -t tmpfs): %1")
                .arg(QString::fromLocal8Bit(probe.readAllStandardError()).trimmed());
        ownDisk_ = true;
        return {};
    }

private:
    // $1 the installation; then the program and its arguments. 32 MB hold
    // the databases and everything a journey writes many times over.
    static constexpr const char* kOwnDiskScript =
        "d=\"$1\"; shift; "
        "mount -t tmpfs -o size=32m pontix_disk \"$d/disk\" && "
        "cp -a \"$d/home\" \"$d/work\" \"$d/disk/\" && "
        "mount --bind \"$d/disk/home\" \"$d/home\" && "
        "mount --bind \"$d/disk/work\" \"$d/work\" && "
        "exec \"$@\"";

    QTemporaryDir dir_;
    QSize screen_;
    bool asUser_ = false;
    bool ownDisk_ = false;
};

// The rows of a journey run once in German and once in English: the
// locale the program is started in.
inline void language_rows()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de_DE.UTF-8");
    QTest::newRow("English") << QStringLiteral("en_GB.UTF-8");
}

inline QString part()
{
    return qEnvironmentVariable("PONTIX_JOURNEY_PART");
}
inline QString work_folder()
{
    return qEnvironmentVariable("PONTIX_JOURNEY_WORK");
}

// ------------------------------------------------------------ reading what shows

inline QString plain(QString s)
{
    return s.remove(QLatin1Char('&'));
}

// A caption as drawn where "&" marks a shortcut key: the marker goes, "&&"
// shows one "&".
inline QString without_shortcut_marks(QString s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('&') && ++i >= s.size())
            break;
        out += s.at(i);
    }
    return out;
}

// The text a user reads on a control.
inline QString shown_text(QWidget* w)
{
    if (auto* p = dynamic_cast<TPanel*>(w); p && p->showAccelChar())
        return without_shortcut_marks(p->caption());
    if (auto* e = dynamic_cast<TEdit*>(w))
        return e->text();
    if (auto* m = dynamic_cast<TMemo*>(w))
        return m->text();
    if (auto* c = dynamic_cast<TComboBox*>(w))
        return c->text();
    if (auto* c = dynamic_cast<TControl*>(w))
        return c->caption();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    return {};
}

// Text of the PDF file, as pdftotext reads it (layout kept).
inline QString pdf_text(const QString& file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// ------------------------------------------------------------ the journey

// Tells the poller at once when a window it answered hides: shown again,
// even before the next look, it is a new showing that needs its answer.
class HideWatch : public QObject {
public:
    std::function<void(QObject*)> hidden;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && hidden)
            hidden(o);
        return false;
    }
};

// The windows the desktop is still placing: shown and not active since. A
// new window comes up where the window manager maps it and may jump to its
// own place a moment later; the window manager activates it once placed,
// and a user clicks into it after that.
class PlacedWindows : public QObject {
public:
    static PlacedWindows& watch()
    {
        static PlacedWindows* w = [] {
            auto* made = new PlacedWindows;
            qApp->installEventFilter(made);
            return made;
        }();
        return *w;
    }
    bool placing(QWidget* window) const { return placing_.contains(window); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (!o->isWidgetType() || !static_cast<QWidget*>(o)->isWindow())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show)
            placing_.insert(w);
        else if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Hide || e->type() == QEvent::Destroy)
            placing_.remove(w);
        return false;
    }

private:
    QSet<QWidget*> placing_;  // compared by address only
};

class Journey {
public:
    explicit Journey(const QString& name) : name_(name)
    {
        PlacedWindows::watch();
        poller_.setInterval(20);
        QObject::connect(&poller_, &QTimer::timeout, [this] { poll(); });
        hideWatch_.hidden = [this](QObject* o) { handled_.removeIf([o](const Handled& h) { return h.window == o; }); };
        poller_.start();
    }
    ~Journey() { poller_.stop(); }
    Journey(const Journey&) = delete;
    Journey& operator=(const Journey&) = delete;

    // Names the step that the following actions belong to; the picture of the
    // previous step is kept first.
    void step(const QString& s)
    {
        check_modals();
        step_ = s;
    }
    const QString& current_step() const { return step_; }

    [[noreturn]] void fail(const QString& why) const
    {
        throw StepFailed{QStringLiteral("[%1] step \"%2\": %3").arg(name_, step_, why)};
    }
    void check(bool ok, const QString& why) const
    {
        if (!ok)
            fail(why);
    }

    // ------------------------------------------------------------ the user's hand
    // Whether clicks and keys go through the X server as a user's hand does
    // (desktop_hand.h): for the journeys that say so (through_desktop()),
    // and for every journey with PONTIX_JOURNEY_HAND set. The others hand
    // their events to the control through the test library, as they were
    // written for; the window manager then sees none of their clicks.
    static bool& desktop_input()
    {
        static bool on = !qEnvironmentVariableIsEmpty("PONTIX_JOURNEY_HAND");
        return on;
    }
    // The control a key goes to when the test library hands it over: the
    // control named, else the list dropped down, else the control with the
    // focus, else the window in front.
    static QWidget* key_target(QWidget* preferred = nullptr)
    {
        if (preferred)
            return preferred;
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return QApplication::activeWindow();
    }
    static bool input_click(QWidget* w, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
    {
        if (desktop_input())
            return pontix_test::hand_click(w->mapToGlobal(at), button, modifiers);
        QTest::mouseClick(w, button, modifiers, at);
        return true;
    }
    static bool input_key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, QWidget* to = nullptr)
    {
        if (desktop_input())
            return pontix_test::hand_key(key, modifiers);
        QWidget* target = key_target(to);
        if (!target)
            return false;
        if (key == Qt::Key_A && modifiers == Qt::ControlModifier)
            // Ctrl+A as the X server delivers it: with the control character
            // as its text (a bare "a" would meet the fields' character filters).
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_A, QString(QChar(1)), Qt::ControlModifier);
        else
            QTest::keyClick(target, key, modifiers);
        return true;
    }
    static bool input_keys(const QList<pontix_test::HandKey>& keys, QWidget* to = nullptr)
    {
        if (desktop_input())
            return pontix_test::hand_key_sequence(keys);
        for (const pontix_test::HandKey& k : keys) {
            if (k.key != Qt::Key_unknown) {
                if (!input_key(k.key, k.modifiers, to))
                    return false;
            } else if (QWidget* target = key_target(to)) {
                QTest::keyClicks(target, QString(k.character));
            } else {
                return false;
            }
        }
        return true;
    }
    static QList<pontix_test::HandKey> typed_keys(const QString& text)
    {
        QList<pontix_test::HandKey> keys;
        for (QChar c : text)
            keys.append({Qt::Key_unknown, {}, c});
        return keys;
    }

    // A failure of the hand itself (the click never reached the program):
    // thrown as a failed step, named by the step that catches it.
    [[noreturn]] static void hand_failed(const QString& what)
    {
        throw StepFailed{QStringLiteral("%1: %2").arg(what, pontix_test::hand_fault())};
    }
    // Whether the place `at` of `w` shows `w` (or a control inside it) on
    // the screen, as the X server stacks the windows.
    static bool shows_at(QWidget* w, QPoint at, QWidget** there = nullptr)
    {
        QWidget* t = QApplication::widgetAt(w->mapToGlobal(at));
        if (there)
            *there = t;
        return t && (t == w || w->isAncestorOf(t));
    }
    // Clicks a place of a control (its centre when `at` is left out) as a
    // user's hand does: the pointer moves there and the button is pressed
    // and released through the X server. A place another window covers is
    // uncovered first, as a user brings the window up before clicking into
    // it; a place that stays covered fails naming what covers it.
    // With `activating` the click itself brings its window to the front,
    // as the window manager does with a click into a window behind (the
    // drawing clicked while a placement window is in front); otherwise the
    // window is brought to the front first, as a user looks at it before
    // clicking. A window the desktop is still placing is waited for either way.
    static void hand_click_on(QWidget* w, QPoint at = QPoint(), Qt::MouseButton button = Qt::LeftButton,
                              Qt::KeyboardModifiers modifiers = {}, bool activating = false)
    {
        const QPointer<QWidget> guard = w;
        if (at.isNull())
            at = w->rect().center();
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        // A list that dropped down elsewhere (a file dialog's completions
        // may still come up as it closes) takes the next click to close
        // itself: a user who sees it closes it with Escape first.
        for (int i = 0; i < 3 && desktop_input(); ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup || popup == w->window() || popup->isAncestorOf(w) || qobject_cast<QMenu*>(popup))
                break;
            const QPointer<QWidget> stray = popup;
            if (!input_key(Qt::Key_Escape))
                hand_failed(QStringLiteral("closing the list over %1").arg(name));
            (void)QTest::qWaitFor([&] { return !stray || !stray->isVisible(); }, kDesktopDeadlineMs);
        }
        if ((!activating || PlacedWindows::watch().placing(w->window())) && !QApplication::activePopupWidget())
            front_for_input(w->window());
        if (!guard)
            return;
        if (desktop_input() && !shows_at(w, at)) {
            if (w->window() != QApplication::activeWindow() && !QApplication::activePopupWidget())
                bring_to_front(w->window());
            QWidget* there = nullptr;
            if (!QTest::qWaitFor([&] { return !guard || shows_at(guard, at, &there); }, kDesktopDeadlineMs) && guard)
                throw StepFailed{QStringLiteral("%1 at %2,%3 lies under %4")
                                     .arg(name)
                                     .arg(at.x())
                                     .arg(at.y())
                                     .arg(there ? there->objectName() + QLatin1Char(' ') + QString::fromLatin1(there->metaObject()->className())
                                                : QStringLiteral("no window of the program"))};
            if (!guard)
                return;
        }
        if (!qEnvironmentVariableIsEmpty("PONTIX_HAND_TRACE"))
            qWarning("hand trace: on %s popup %s grabber %s modal %s active %s", qPrintable(name),
                     QApplication::activePopupWidget() ? QApplication::activePopupWidget()->metaObject()->className() : "-",
                     QWidget::mouseGrabber() ? QWidget::mouseGrabber()->metaObject()->className() : "-",
                     QApplication::activeModalWidget() ? QApplication::activeModalWidget()->metaObject()->className() : "-",
                     QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "-");
        if (!input_click(w, at, button, modifiers))
            hand_failed(QStringLiteral("the click on %1").arg(name));
    }
    // Moves the pointer to a place of a control.
    static void hand_move_to(QWidget* w, QPoint at)
    {
        if (!desktop_input()) {
            QTest::mouseMove(w, at);
            return;
        }
        if (!pontix_test::hand_move(w->mapToGlobal(at)))
            hand_failed(QStringLiteral("the pointer's move to %1").arg(w->objectName()));
    }
    // Presses a key, which the desktop hands to the window in front and the
    // program to the control with the focus there.
    static void hand_key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        if (!input_key(key, modifiers))
            hand_failed(QStringLiteral("the key"));
    }
    // Types a text on the keyboard.
    static void hand_type(const QString& text)
    {
        if (!input_keys(typed_keys(text)))
            hand_failed(QStringLiteral("typing \"%1\"").arg(text));
    }
    // A key for a control: its window is brought to the front (keys go to
    // the active window only) and, where the focus stands elsewhere, the
    // user clicks into the control first.
    static void hand_key_to(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        if (!desktop_input()) {
            if (!input_key(key, modifiers, w))
                hand_failed(QStringLiteral("the key"));
            return;
        }
        focus_by_hand(w);
        hand_key(key, modifiers);
    }
    static void hand_type_into(QWidget* w, const QString& text)
    {
        if (!desktop_input()) {
            QTest::keyClicks(w, text);
            return;
        }
        focus_by_hand(w);
        hand_type(text);
    }
    static void focus_by_hand(QWidget* w)
    {
        if (QApplication::activePopupWidget() && (w == QApplication::activePopupWidget() || QApplication::activePopupWidget()->isAncestorOf(w)))
            return;
        if (w->window() != QApplication::activeWindow())
            bring_to_front(w->window());
        QWidget* focus = QApplication::focusWidget();
        const bool inside = focus && (focus == w || w->isAncestorOf(focus) || w->focusProxy() == focus);
        if (!inside && w->focusPolicy() != Qt::NoFocus)
            hand_click_on(w);
    }

    // Saves a picture of the window under `window`'s top level.
    void shot(const QString& label, QWidget* window = nullptr)
    {
        QApplication::processEvents();
        QWidget* w = window ? window->window() : QApplication::activeWindow();
        if (!w)
            w = main_window();
        pontix_test::save_screenshot(w, name_ + QLatin1Char('_') + label);
    }

    // Keeps the list of a window's shown controls beside the pictures.
    void keep_controls(const QString& label, QWidget* window) const;

    QWidget* main_window() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("ZelPlan"))
                return w;
        return nullptr;
    }

    // The shown control with this designer name (below `within` when given).
    QWidget* find(const QString& name, QWidget* within = nullptr) const
    {
        // Forms show inside the main window: a control of `within` itself
        // comes before a namesake of a form shown inside it.
        auto own_form = [](QWidget* w) {
            for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
                if (dynamic_cast<TForm*>(p))
                    return p;
            return static_cast<QWidget*>(nullptr);
        };
        QWidget* hidden = nullptr;
        QWidget* nested = nullptr;
        const QList<QWidget*> all = within ? within->findChildren<QWidget*>(name) : QApplication::allWidgets();
        for (QWidget* w : all) {
            if (w->objectName() != name)
                continue;
            if (!w->isVisible())
                hidden = w;
            else if (within && dynamic_cast<TForm*>(within) && own_form(w) != within)
                nested = nested ? nested : w;
            else
                return w;
        }
        return nested ? nested : hidden;
    }

    // The control a user can act on: shown, enabled and on the screen.
    QWidget* usable(const QString& name, QWidget* within = nullptr) const
    {
        QWidget* w = find(name, within);
        check(w != nullptr, QStringLiteral("there is no control %1").arg(name));
        check(w->isVisible(), QStringLiteral("%1 is not shown").arg(name));
        check(w->isEnabled(), QStringLiteral("%1 is disabled").arg(name));
        check_on_screen(w, name);
        return w;
    }
    void check_on_screen(QWidget* w, const QString& name) const
    {
        const QRect screen = w->screen() ? w->screen()->geometry() : QRect(0, 0, 1600, 1000);
        const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
        const QPoint centre = r.center();
        check(screen.contains(centre), QStringLiteral("%1 lies off the screen at %2,%3").arg(name).arg(centre.x()).arg(centre.y()));
        // Hidden behind the edge of its own window counts as off screen too.
        const QRect win(w->window()->mapToGlobal(QPoint(0, 0)), w->window()->size());
        check(win.contains(centre), QStringLiteral("%1 lies outside its window").arg(name));
    }

    // What the user reads on a shown control.
    QString read(const QString& name, QWidget* within = nullptr) const
    {
        QWidget* w = find(name, within);
        check(w && w->isVisible(), QStringLiteral("%1 is not shown, so it cannot be read").arg(name));
        return shown_text(w);
    }

    void click(const QString& name, QWidget* within = nullptr) { click(usable(name, within), name); }
    void click(QWidget* w, const QString& name)
    {
        check(w->isVisible() && w->isEnabled(), QStringLiteral("%1 cannot be clicked").arg(name));
        check_on_screen(w, name);
        hand_click_on(w);
        settle();
    }
    // A user clicks into the window in front. A window manager that hands
    // the activation on between a press and its release leaves a button
    // unpressed and a row unmarked: the window is brought to the front and
    // the desktop's answers taken in first. A window that takes no
    // activation, or one a modal window blocks, is only raised.
    static void front_for_input(QWidget* window)
    {
        if (QApplication::activeWindow() == window)
            return;
        const QWidget* modal = QApplication::activeModalWidget();
        const Qt::WindowType type = window->windowType();
        if ((modal && modal != window) || window->testAttribute(Qt::WA_ShowWithoutActivating)
            || window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus) || type == Qt::Popup || type == Qt::ToolTip
            || type == Qt::SplashScreen || !window->isVisible()) {
            window->raise();
            window->activateWindow();
            return;
        }
        bring_to_front(window);
    }
    // A click at a place of a control (the canvas, a picture).
    void click_at(const QString& name, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* w = usable(name);
        hand_move_to(w, at);
        hand_click_on(w, at, button);
        settle();
    }

    // A click at a point of a control, received by the control that shows there.
    void click_point(QWidget* w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QWidget* target = w->childAt(at);
        if (target)
            at = target->mapFrom(w, at);
        else
            target = w;
        hand_move_to(target, at);
        hand_click_on(target, at, button);
        settle();
    }

    // Chooses the tab with this caption of a page control.
    void click_tab(const QString& pageControl, const QString& caption, QWidget* within = nullptr)
    {
        auto* pc = dynamic_cast<TPageControl*>(usable(pageControl, within));
        check(pc != nullptr, QStringLiteral("%1 has no tabs").arg(pageControl));
        for (int i = 0; i < pc->PageCount(); ++i) {
            TTabSheet* page = pc->Pages(i);
            if (!page->tabVisible() || plain(page->caption()).trimmed() != caption)
                continue;
            const TRect r = pc->TabRect(page->tabIndex());
            click_point(pc, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            check(pc->activePage() == page, QStringLiteral("the tab %1 did not open").arg(caption));
            return;
        }
        QStringList shown;
        for (int i = 0; i < pc->PageCount(); ++i)
            if (pc->Pages(i)->tabVisible())
                shown << pc->Pages(i)->caption();
        fail(QStringLiteral("%1 shows no tab \"%2\" (it shows %3)").arg(pageControl, caption, shown.join(QStringLiteral(", "))));
    }

    // Chooses a command of the main window's menu row: the top item's button,
    // then the items of each menu that drops down, by their shown texts.
    void choose_menu(const QStringList& path)
    {
        check(!path.isEmpty(), QStringLiteral("an empty menu path"));
        // The main window's timer brings the file commands up to date with
        // the construction once a second: a user reaches for a menu a moment
        // after his last step, and so does the journey (before it looks for
        // the menu's button: a tick may build the menu row anew).
        settle(1000);
        QWidget* bar = usable(QStringLiteral("ToolBar1"), main_window());
        QWidget* top = nullptr;
        for (auto* b : bar->findChildren<TToolButton*>())
            if (b->isVisible() && plain(b->caption()) == path.front())
                top = b;
        check(top != nullptr, QStringLiteral("the menu row shows no \"%1\"").arg(path.front()));
        drop_menu(top, path.front(), path.mid(1));
        settle();
        check_modals();
    }

    // How long a journey waits for what the desktop or the program owes it
    // (a window to show or become active, a menu to drop down) before it
    // fails naming it: far beyond what a busy machine needs.
    static constexpr int kDesktopDeadlineMs = 60000;

    // Brings a window to the front as a user's click on it does, and waits
    // until it is the active window and stays so once the desktop's pending
    // answers are in: a window manager may still hand the activation of a
    // window the journey used a moment ago to it after the new one showed.
    // The wait is for the window's own activation: the toolkit counts a
    // message box as active while the window it stands over is, and asking
    // again at once on that answer flooded the window manager with
    // requests until it stopped answering anyone. The activation is asked
    // for again only after a while without an answer.
    static bool bring_to_front(QWidget* window)
    {
        // A message box may be answered and gone while this waits.
        const QPointer<QWidget> w = window;
        const auto there = [&w] { return !w.isNull(); };
        QDeadlineTimer until(kDesktopDeadlineMs);
        while (there() && !until.hasExpired()) {
            w->raise();
            w->activateWindow();
            (void)QTest::qWaitFor([&] { return !there() || w->isActiveWindow(); },
                            int(std::min<qint64>(until.remainingTime(), 5000)));
            if (there() && w->isActiveWindow()) {
                wait_until_quiet();
                if (there() && w->isActiveWindow())
                    return true;
            }
        }
        return false;
    }

    // Types a name into a file dialog's name field and presses Return, as a
    // user does with the dialog in front; false when it has no name field.
    static bool type_file_name(QFileDialog* dlg, const QString& name)
    {
        auto* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return false;
        // Typing and Return go to the active window only: a window manager
        // may leave the new dialog behind the window that was active until
        // the user clicks into it.
        bring_to_front(dlg);
        try {
            hand_click_on(edit);
        } catch (const StepFailed&) {
            return false;
        }
        if (!desktop_input())
            edit->selectAll();
        QList<pontix_test::HandKey> keys{{Qt::Key_A, Qt::ControlModifier, {}}};
        keys += typed_keys(name);
        if (!input_keys(keys, edit))
            return false;
        // The dialog offers the names it knows in a list below the field
        // while one types; a user who typed the whole name closes it and
        // presses Return for the name as it stands in the field.
        const QPointer<QLineEdit> field = edit;
        if (!QTest::qWaitFor([&] { return !field || field->text() == name; }, kDesktopDeadlineMs) || !field)
            return false;
        if (desktop_input() && QApplication::activePopupWidget() && !input_key(Qt::Key_Escape))
            return false;
        if (field && field->text() != name)
            return false;
        if (!input_key(Qt::Key_Return, {}, desktop_input() ? nullptr : field.data()))
            return false;
        return true;
    }

    // Drops down the menu of the menu-row button `top` and chooses through
    // it as a user's hand does: each of `items` is clicked once its menu
    // shows; then, when `pick` is given, one more level: `pick` gets the
    // texts of that menu's shown, enabled items and returns the one to
    // click, or nothing to close the menus with Escape. Each level waits
    // for its menu to drop down (a minute at most); what went wrong fails
    // the step through check_modals().
    void drop_menu(QWidget* top, const QString& topName, const QStringList& items,
                   const std::function<QString(const QStringList&)>& pick = {})
    {
        const int levels = int(items.size()) + (pick ? 1 : 0);
        // The menu's drop-down runs a message loop of its own, and the last
        // item may open a modal window: each item is clicked from a timer
        // once its menu shows, so that this journey goes on answering.
        auto left = std::make_shared<int>(levels);
        auto waitFrom = std::make_shared<QElapsedTimer>();
        waitFrom->start();
        auto clickedIn = std::make_shared<QPointer<QMenu>>();
        auto next = std::make_shared<std::function<void(int)>>();
        std::weak_ptr<std::function<void(int)>> again = next;
        // Looks again a hundredth of a second later: a poll, not a pause.
        auto later = [again](int i) {
            QTimer::singleShot(10, [again, i] {
                if (auto f = again.lock())
                    (*f)(i);
            });
        };
        *next = [this, items, levels, pick, left, waitFrom, clickedIn, later](int i) {
            const bool chosen = i >= items.size();
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // A menu that drops down shows first (and is not the one the
            // previous item was clicked in).
            if (!menu || !menu->isVisible() || menu == clickedIn->data()) {
                if (waitFrom->elapsed() < kDesktopDeadlineMs) {
                    later(i);
                    return;
                }
                unexpected_ << QStringLiteral("no menu dropped down within %1 s for %2")
                                   .arg(kDesktopDeadlineMs / 1000)
                                   .arg(chosen ? QStringLiteral("the choice") : QStringLiteral("\"%1\"").arg(items[i]));
                *left = 0;
                return;
            }
            QString item;
            if (chosen) {
                QStringList shown;
                for (QAction* a : menu->actions())
                    if (a->isVisible() && a->isEnabled() && !a->isSeparator())
                        shown << without_shortcut_marks(a->text());
                item = pick(shown);
                if (item.isEmpty()) {
                    // Escape closes the submenus and the menu one by one.
                    for (QWidget* p = QApplication::activePopupWidget(); p; p = QApplication::activePopupWidget()) {
                        if (!input_key(Qt::Key_Escape)) {
                            unexpected_ << pontix_test::hand_fault();
                            p->close();
                        }
                        QApplication::processEvents();
                    }
                    *left = 0;
                    return;
                }
            } else {
                item = items[i];
            }
            for (QAction* a : menu->actions())
                if (a->isVisible() && (chosen ? without_shortcut_marks(a->text()) : plain(a->text())) == item) {
                    if (!a->isEnabled()) {
                        unexpected_ << QStringLiteral("the menu item \"%1\" is disabled").arg(item);
                        *left = 0;
                        menu->close();
                        return;
                    }
                    if (!pick)
                        shot(QStringLiteral("menu_") + plain(item).simplified().replace(QLatin1Char(' '), QLatin1Char('_')), menu);
                    *clickedIn = menu;
                    const bool last = i + 1 == levels;
                    if (!last) {
                        waitFrom->start();
                        later(i + 1);
                    }
                    // The last click may not come back before its modal window closes.
                    *left = last ? 0 : *left - 1;
                    try {
                        hand_click_on(menu, menu->actionGeometry(a).center());
                    } catch (const StepFailed& f) {
                        unexpected_ << f.what;
                        *left = 0;
                        if (menu)
                            menu->close();
                    }
                    return;
                }
            QStringList shown;
            for (QAction* a : menu->actions())
                if (a->isVisible() && !a->isSeparator())
                    shown << plain(a->text());
            unexpected_ << QStringLiteral("the menu shows no \"%1\" (it shows %2)").arg(item, shown.join(QStringLiteral(", ")));
            *left = 0;
            menu->close();
        };
        if (levels > 0)
            later(0);
        // Clicked as click() clicks, but without its pause: the menu drops
        // down and its item is chosen as a user's quick hand chooses it.
        check(top->isVisible() && top->isEnabled(), QStringLiteral("%1 cannot be clicked").arg(topName));
        check_on_screen(top, topName);
        // A menu drops down in the active window only (a window closed just
        // before may leave none active for a moment).
        check(bring_to_front(top->window()),
              QStringLiteral("the window of the menu did not become active within %1 s").arg(kDesktopDeadlineMs / 1000));
        hand_click_on(top);
        wait_for([left] { return *left == 0 && !QApplication::activePopupWidget(); },
                 QStringLiteral("the menu %1 > %2 to be done").arg(topName, items.join(QStringLiteral(" > "))), kDesktopDeadlineMs);
    }

    // Types into an edit as a user does: click into it, select what stands
    // there, type the text and leave the field with Tab (or Return).
    void type(const QString& name, const QString& text, Qt::Key leave = Qt::Key_Tab, QWidget* within = nullptr)
    {
        QWidget* w = usable(name, within);
        QWidget* target = w;
        if (auto* e = dynamic_cast<TEdit*>(w)) {
            check(!e->readOnly(), QStringLiteral("%1 is read-only").arg(name));
            target = e->lineEdit();
        } else if (auto* le = qobject_cast<QLineEdit*>(w)) {
            check(!le->isReadOnly(), QStringLiteral("%1 is read-only").arg(name));
        }
        // Typing goes to the active window only (after a message box the
        // desktop may leave none active until the user clicks).
        check(bring_to_front(w->window()),
              QStringLiteral("the window of %1 did not become active within %2 s").arg(name).arg(kDesktopDeadlineMs / 1000));
        hand_click_on(target);
        // The focus comes with the click's press, or once the desktop has
        // activated the window.
        wait_for([target] { return target->hasFocus(); }, QStringLiteral("%1 to take the focus").arg(name));
        // Select all, delete it, type the text and leave, in one go.
        QList<pontix_test::HandKey> keys{{Qt::Key_A, Qt::ControlModifier, {}}, {Qt::Key_Backspace, {}, {}}};
        for (QChar c : text)
            keys.append({Qt::Key_unknown, {}, c});
        keys.append({leave, {}, {}});
        if (!input_keys(keys, target))
            hand_failed(QStringLiteral("typing \"%1\" into %2").arg(text, name));
        settle();
    }

    // Presses a key in a shown window, as a user does with the window in
    // front: it goes to the control with the focus, or to the window itself
    // when the focus stands elsewhere.
    void press_key(QWidget* window, Qt::Key key, const QString& name)
    {
        check(window && window->isVisible(), QStringLiteral("%1 is not shown, so no key reaches it").arg(name));
        check(bring_to_front(window->window()),
              QStringLiteral("the window of %1 did not become active within %2 s").arg(name).arg(kDesktopDeadlineMs / 1000));
        hand_key(key);
        settle();
    }

    // Picks an item of a drop-down list by its text.
    void pick(const QString& name, const QString& item, QWidget* within = nullptr)
    {
        QWidget* w = usable(name, within);
        auto* box = w->findChild<QComboBox*>();
        if (!box)
            box = qobject_cast<QComboBox*>(w);
        check(box != nullptr, QStringLiteral("%1 is no list").arg(name));
        const int i = box->findText(item);
        check(i >= 0, QStringLiteral("%1 has no item \"%2\"").arg(name, item));
        hand_click_on(box);
        settle();
        if (!desktop_input()) {
            box->setCurrentIndex(i);
            QTest::keyClick(box->view() ? static_cast<QWidget*>(box->view()) : box, Qt::Key_Return);
            settle();
            return;
        }
        QAbstractItemView* view = box->view();
        wait_for([view] { return view && view->isVisible(); }, QStringLiteral("the list of %1 to drop down").arg(name));
        const QModelIndex index = box->model()->index(i, box->modelColumn(), box->rootModelIndex());
        view->scrollTo(index);
        hand_click_on(view->viewport(), view->visualRect(index).center());
        settle();
    }

    // Lets the program finish what the last action started, as `ms` of a
    // user's pause would: the events it left are handled, and every tick its
    // timers would give within `ms` comes now, in the clock's order (see
    // run_clock). Then the desktop's answers (the X server's) are taken in
    // until nothing more comes.
    static void settle(int ms = 80)
    {
        run_clock(ms);
        wait_until_quiet();
    }

    // After a change of the construction the element list's timer (every
    // 2 s) recalculates once more while automatic recalculation is on: what
    // the user reads is what stands after it. Two and a half seconds of the
    // program's time let each of its two-second timers tick at least once.
    static void settle_after_calculation() { settle(2600); }

    // Waits until a condition holds; fails naming what was awaited. No
    // limit is shorter than the desktop's deadline: on a busy machine all
    // comes late, and only what never comes may fail.
    void wait_for(const std::function<bool()>& cond, const QString& what, int ms = kDesktopDeadlineMs)
    {
        const int limit = std::max(ms, kDesktopDeadlineMs);
        QDeadlineTimer until(limit);
        while (!cond()) {
            check(!until.hasExpired(), QStringLiteral("waited in vain for %1 (%2 s)").arg(what).arg(limit / 1000));
            QTest::qWait(10);
        }
        check_modals();
    }

    // Waits until a condition holds that the program's own timers bring
    // about (the start-up chain, a hand-over a few ticks later): their ticks
    // come as fast as the program handles them, in the clock's order, with
    // the desktop's events taken in between. `ms` bounds the waiting in
    // real time; the program's time may run far ahead of it.
    void wait_for_ticks(const std::function<bool()>& cond, const QString& what, int ms = kDesktopDeadlineMs)
    {
        const int limit = std::max(ms, kDesktopDeadlineMs);
        QDeadlineTimer until(limit);
        while (!cond()) {
            check(!until.hasExpired(), QStringLiteral("waited in vain for %1 (%2 s)").arg(what).arg(limit / 1000));
            // Five seconds of the program's time at a go: the start-up's
            // ticks come a second apart.
            if (run_clock(5000, cond) == 0)
                QTest::qWait(5);
        }
        check_modals();
    }

    // Whether a condition comes to hold within `ms` of the program's time
    // (something that may as well never come: a control this construction
    // does not have); looked at every tenth of a second of that time.
    // With `everyWindow` the timers of the windows behind a modal one tick
    // too, as they do while a user looks at it: for a modal window that
    // waits on what goes on behind it.
    static bool comes_within(int ms, const std::function<bool()>& cond, bool everyWindow = false)
    {
        for (int passed = 0;; passed += 100) {
            if (cond())
                return true;
            if (passed >= ms)
                return false;
            run_clock(100, {}, everyWindow);
            wait_until_quiet();
        }
    }

    // ------------------------------------------------------------ the program's clock
    // A journey never sleeps: what a pause would let happen is made to
    // happen at once. The program's timers (its TTimer, each ticking through
    // a QTimer of its own) are the only things that need time to pass; they
    // tick here in the order and number the clock would give them, each
    // restarted as the clock restarts it, and the events each tick leaves
    // are handled before the next. Timers running inside a modal window
    // tick alone while that window shows (a user's pause there does not
    // reach the windows behind it in any way that matters), unless the
    // pause is one before a window that waits on the windows behind it
    // (`everyWindow`). A timer whose tick is running (the window over it
    // may have come from that tick) never ticks into itself.

    // The timers whose tick runs now (deeper on the stack, under a modal
    // window): compared by address only.
    static QSet<QTimer*>& firing()
    {
        static QSet<QTimer*> running;
        return running;
    }

    // The timers of the program, below `within` (all windows when null).
    static QList<QPointer<QTimer>> program_timers(QWidget* within)
    {
        QList<QPointer<QTimer>> out;
        const QList<QWidget*> tops = within ? QList<QWidget*>{within} : QApplication::topLevelWidgets();
        for (QWidget* top : tops)
            for (QTimer* t : top->findChildren<QTimer*>())
                if (dynamic_cast<TTimer*>(t->parent()))
                    out << t;
        return out;
    }

    static void process_events()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    // Lets `ms` of the program's time pass at once (stopping early when
    // `until` holds); the number of ticks given. The program's time runs
    // ahead of the real time by what all pauses so far skipped, so that
    // short pauses add up as they do for a user: a timer of two seconds
    // ticks after twenty-five pauses of 80 ms, however fast they went.
    static int run_clock(int ms, const std::function<bool()>& until = {}, bool everyWindow = false)
    {
        struct Due {
            qint64 at;    // the program's time of the next tick
            qint64 real;  // when the QTimer itself would give it, in real time
        };
        struct Clock {
            QElapsedTimer real;
            qint64 skipped = 0;  // the program's time ahead of the real time
            QHash<QTimer*, Due> due;
            qint64 now() const { return real.elapsed() + skipped; }
        };
        static Clock clock;
        if (!clock.real.isValid())
            clock.real.start();
        const qint64 end = clock.now() + ms;
        int ticks = 0;
        // The timers are looked up again only when windows came or went.
        QList<QPointer<QTimer>> timers;
        QPointer<QWidget> timersOf;
        qsizetype widgets = -1;
        bool reached = false;
        for (;;) {
            process_events();
            if (until && until()) {
                reached = true;
                break;
            }
            QWidget* modal = QApplication::activeModalWidget();
            if (widgets < 0 || modal != timersOf.data() || QApplication::allWidgets().size() != widgets) {
                timers = program_timers(everyWindow ? nullptr : modal);
                timersOf = modal;
                widgets = QApplication::allWidgets().size();
            }
            // A timer started, restarted or stopped since the last look
            // (by a tick's handler or by the real clock) is taken as it stands.
            QTimer* next = nullptr;
            Due first{0, 0};
            for (QTimer* t : std::as_const(timers)) {
                if (!t || firing().contains(t))
                    continue;
                if (!t->isActive()) {
                    clock.due.remove(t);
                    continue;
                }
                const qint64 left = qMax(0, t->remainingTime());
                const qint64 realDue = clock.real.elapsed() + left;
                auto old = clock.due.find(t);
                if (old == clock.due.end() || qAbs(old->real - realDue) > 3)
                    old = clock.due.insert(t, Due{clock.now() + left, realDue});
                if (!next || old->at < first.at || (old->at == first.at && old->real < first.real)) {
                    next = t;
                    first = *old;
                }
            }
            if (!next || first.at > end)
                break;
            if (first.at > clock.now())
                clock.skipped += first.at - clock.now();
            // As the clock gives a tick: the count starts again, then the handler runs.
            next->start();
            clock.due.insert(next, Due{clock.now() + next->interval(), clock.real.elapsed() + next->interval()});
            ++ticks;
            firing().insert(next);
            struct Fired {
                QTimer* t;
                ~Fired() { firing().remove(t); }
            } fired{next};
            static_cast<TTimer*>(next->parent())->fire();
        }
        // The whole pause has passed, ticks or not (unless `until` ended it early).
        if (!reached && end > clock.now())
            clock.skipped += end - clock.now();
        return ticks;
    }

    // Takes in what the desktop answers to what the last step showed (a
    // window mapped, exposed, activated): see take_desktop_answers. The
    // program's timers are run_clock's.
    static void wait_until_quiet() { pontix_test::take_desktop_answers(kDesktopDeadlineMs); }

    // ------------------------------------------------------------ modal answers
    // Each expected modal window gets one answer, used in order.

    // The captions of the message-box buttons answer_message pressed, in turn.
    const QStringList& pressed_buttons() const { return pressed_; }
    // A message box: clicks its button of this kind (Yes, No, Ok, Cancel)
    // and keeps the box's text in `seen`.
    void answer_message(QMessageBox::StandardButton button, QString* seen = nullptr)
    {
        answers_.push_back({QStringLiteral("message box"), [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
                            [this, button, seen](QWidget* w) {
                                auto* box = static_cast<QMessageBox*>(w);
                                const QString text = box->text();
                                messages_ << text;
                                if (seen)
                                    *seen = text;
                                shot(QStringLiteral("message_%1").arg(messages_.size()), box);
                                if (QAbstractButton* b = box->button(button)) {
                                    pressed_ << b->text();
                                    click_in_answer(b);
                                    return;
                                }
                                unexpected_ << QStringLiteral("message \"%1\" has no such button").arg(text);
                                box->reject();
                            }});
    }
    // A window of the program shown modally: `act` clicks and types in it as
    // a user does (through this journey) and must end with a button that
    // closes it.
    void answer_window(const QString& formName, std::function<void(QWidget*)> act)
    {
        answers_.push_back({formName, [formName](QWidget* w) { return w->objectName() == formName; },
                            [this, act](QWidget* w) {
                                try {
                                    act(w);
                                } catch (const StepFailed& f) {
                                    unexpected_ << f.what;
                                    if (auto* d = qobject_cast<QDialog*>(w))
                                        d->reject();
                                    else
                                        w->close();
                                }
                            }});
    }
    // Any other modal window, told by `matches` (the toolkit's own dialogs):
    // `act` answers it as a user does and must end with a button that closes it.
    void answer_dialog(const QString& what, std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act)
    {
        answers_.push_back({what, std::move(matches), [this, act](QWidget* w) {
                                try {
                                    act(w);
                                } catch (const StepFailed& f) {
                                    unexpected_ << f.what;
                                    if (auto* d = qobject_cast<QDialog*>(w))
                                        d->reject();
                                }
                            }});
    }
    // A file dialog: types the path into its name field and accepts; the
    // folder it showed first is kept in `startFolder`.
    void answer_file(const QString& path, QString* startFolder = nullptr)
    {
        answers_.push_back({QStringLiteral("file dialog"), [](QWidget* w) { return qobject_cast<QFileDialog*>(w) != nullptr; },
                            [this, path, startFolder](QWidget* w) {
                                auto* dlg = static_cast<QFileDialog*>(w);
                                if (startFolder)
                                    *startFolder = dlg->directory().absolutePath();
                                shot(QStringLiteral("file_dialog"), dlg);
                                if (!type_file_name(dlg, path)) {
                                    unexpected_ << QStringLiteral("the file dialog has no name field");
                                    dlg->reject();
                                }
                            }});
    }
    // A dialog of the toolkit itself (file or print dialog, by its class
    // name): its picture is kept as `label`, the texts of its shown buttons,
    // labels and tabs go to `texts`, and it is cancelled as with Escape.
    void answer_toolkit_dialog(const QString& label, const char* className, QStringList* texts)
    {
        const QByteArray cls(className);
        answers_.push_back({QString::fromLatin1(cls), [cls](QWidget* w) { return w->inherits(cls.constData()); },
                            [this, label, texts](QWidget* w) {
                                wait_toolkit_dialog_ready(w);
                                shot(label, w);
                                if (texts) {
                                    for (QWidget* c : w->findChildren<QWidget*>())
                                        if (c->isVisible() && !shown_text(c).isEmpty())
                                            *texts << plain(shown_text(c));
                                    for (QTabBar* bar : w->findChildren<QTabBar*>())
                                        for (int i = 0; i < bar->count(); ++i)
                                            *texts << plain(bar->tabText(i));
                                }
                                if (!input_key(Qt::Key_Escape, {}, desktop_input() ? nullptr : w)) {
                                    unexpected_ << pontix_test::hand_fault();
                                    close_window(w);
                                }
                            }});
    }
    // A dialog of the toolkit as its user sees it: shown on the desktop,
    // and a file dialog's list filled (the dialog reads the folder in a
    // thread of its own): the folder is loaded, or every entry its filter
    // lets through is listed. What does not come within the desktop's
    // deadline is reported with the step; the dialog is answered anyway.
    void wait_toolkit_dialog_ready(QWidget* w)
    {
        settle();
        const QString kind = QString::fromLatin1(w->metaObject()->className());
        if (!QTest::qWaitFor([w] { return w->windowHandle() && w->windowHandle()->isExposed(); }, kDesktopDeadlineMs))
            unexpected_ << QStringLiteral("the %1 did not show within %2 s").arg(kind).arg(kDesktopDeadlineMs / 1000);
        auto* dlg = qobject_cast<QFileDialog*>(w);
        auto* model = dlg ? dlg->findChild<QFileSystemModel*>() : nullptr;
        if (!model)
            return;
        const QString folder = dlg->directory().absolutePath();
        auto loaded = std::make_shared<bool>(false);
        QObject::connect(model, &QFileSystemModel::directoryLoaded, w, [folder, loaded](const QString& path) {
            if (QDir(path) == QDir(folder))
                *loaded = true;
        });
        const int expected = int(QDir(folder)
                                     .entryList(model->nameFilterDisables() ? QStringList() : model->nameFilters(),
                                                model->filter())
                                     .size());
        auto listed = [model, folder] { return model->rowCount(model->index(folder)); };
        if (!QTest::qWaitFor([&] { return *loaded || listed() >= expected; }, kDesktopDeadlineMs))
            unexpected_ << QStringLiteral("the file dialog listed %1 of the %2 entries of %3 within %4 s")
                               .arg(listed())
                               .arg(expected)
                               .arg(folder)
                               .arg(kDesktopDeadlineMs / 1000);
        settle();
    }

    // From now on every message box is answered with this button and
    // counted (for questions whose number is itself what is checked);
    // NoButton ends that.
    void answer_every_message(QMessageBox::StandardButton button)
    {
        everyMessage_ = button;
        everyCount_ = 0;
    }
    int every_message_count() const { return everyCount_; }
    // From now on every modal window is first offered to `handler`, which
    // answers it as a user does and returns true, or returns false to leave
    // it to the answers above; an empty handler ends that.
    void answer_modals_by(std::function<bool(QWidget*)> handler) { modalHandler_ = std::move(handler); }

    // Every message box text seen so far.
    const QStringList& messages() const { return messages_; }
    bool answers_pending() const { return !answers_.empty(); }

    // An answer that finds no way to answer `w` as a user would: the step
    // fails naming `why`, and the window is closed so that the program goes
    // on to where the failure is reported (a modal window left standing
    // would hold the journey until its time ran out).
    void cannot_answer(QWidget* w, const QString& why)
    {
        const QString text = w->windowTitle() + QStringLiteral(" (") + w->objectName() + QStringLiteral("): ") + why;
        messages_ << text;
        unexpected_ << text;
        shot(QStringLiteral("unanswered_%1").arg(messages_.size()), w);
        keep_controls(QStringLiteral("unanswered_%1").arg(messages_.size()), w);
        close_window(w);
    }

    // Fails when a modal window came that nobody expected, or an answer went wrong.
    void check_modals()
    {
        if (!unexpected_.isEmpty()) {
            const QString what = unexpected_.join(QStringLiteral("; "));
            unexpected_.clear();
            fail(what);
        }
    }
    // Fails when an expected modal window did not come.
    void check_answered()
    {
        check_modals();
        if (!answers_.empty()) {
            const QString what = answers_.front().what;
            answers_.clear();
            fail(QStringLiteral("the expected %1 did not come").arg(what));
        }
    }

    // Ends the program as its user does, through the main window's close
    // box (a question to save answered No), and waits until it has closed.
    // The program's own close frees what it holds (its databases, its
    // scratch files); a journey that ended without it left them to the
    // process's end, where the leak check found them. A program the journey
    // closed already stays as it is.
    void close_program()
    {
        const QPointer<QWidget> main = Application ? Application->mainForm() : nullptr;
        if (!main || !main->isVisible())
            return;
        step(QStringLiteral("close the program"));
        answer_every_message(QMessageBox::No);
        main->close();
        wait_for([main] { return !main || !main->isVisible(); }, QStringLiteral("the program to close"));
        check_modals();
    }

private:
    struct Answer {
        QString what;
        std::function<bool(QWidget*)> matches;
        std::function<void(QWidget*)> act;
    };

    // A modal window being answered, or answered and still showing.
    struct Handled {
        QPointer<QWidget> window;
        bool answered = false;   // its answer has come back
        QElapsedTimer since;     // since its answer came back
    };

    Handled* handled(QObject* w)
    {
        for (Handled& h : handled_)
            if (h.window == w)
                return &h;
        return nullptr;
    }

    // A click inside a modal window's answer, which runs from a timer: a
    // click that fails is reported with the step, and the window closed so
    // that the program goes on to where the failure is reported.
    void click_in_answer(QWidget* w)
    {
        const QPointer<QWidget> top = w->window();
        try {
            hand_click_on(w);
        } catch (const StepFailed& f) {
            unexpected_ << f.what;
            if (top)
                close_window(top);
        }
    }

    // Closes a modal window as its close box does; one that refuses is hidden
    // (which ends its modal showing).
    static void close_window(QWidget* w)
    {
        QPointer<QWidget> guard = w;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
        if (guard && guard->isVisible())
            guard->hide();
    }

    void poll()
    {
        // A window counts as answered while it shows; shown again (told at
        // once by its hiding) it is new.
        handled_.removeIf([](const Handled& h) { return !h.window || !h.window->isVisible(); });
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (Handled* h = handled(w)) {
            // Its answer came back but the window stands: the answer did not
            // do what closes it. A user would see why; the journey says so
            // rather than wait on it for ever.
            if (h->answered && h->since.hasExpired(kDesktopDeadlineMs)) {
                h->answered = false;
                cannot_answer(w, QStringLiteral("still open %1 s after its answer").arg(kDesktopDeadlineMs / 1000));
            }
            return;
        }
        handled_ << Handled{w, false, {}};
        w->installEventFilter(&hideWatch_);
        QPointer<QWidget> guard = w;
        // The answer runs from a timer of its own: it may open a modal window
        // itself, and the poller must go on watching meanwhile.
        QTimer::singleShot(0, w, [this, guard] {
            struct Answered {
                Journey* j;
                QPointer<QWidget> w;
                ~Answered()
                {
                    if (Handled* h = w ? j->handled(w) : nullptr) {
                        h->answered = true;
                        h->since.start();
                    }
                }
            } answered{this, guard};
            try {
                answer_modal(guard);
            } catch (const StepFailed& f) {
                unexpected_ << f.what;
                if (guard)
                    close_window(guard);
            }
        });
    }

    // Answers the modal window in front (from poll's timer).
    void answer_modal(const QPointer<QWidget>& guard)
    {
        if (!guard || !guard->isVisible())
            return;
        // What the window's own timers do in a user's first moment
        // before it; and a user answers what he sees: the settling takes
        // in the desktop's answers, the window's exposure among them
        // (what types into it waits for it to become active itself).
        settle(150);
        if (!guard || !guard->isVisible())
            return;
        if (QApplication::activeModalWidget() != guard) {
            // Another modal window came in front meanwhile and takes every
            // click: this one is answered when it is in front again, as a
            // user answers the window he sees.
            handled_.removeIf([&guard](const Handled& h) { return h.window == guard; });
            return;
        }
        // A click is taken by the active window: a window manager that
        // hands the activation elsewhere between a button's press and its
        // release leaves the button unpressed and the window open.
        bring_to_front(guard);
        if (!guard || !guard->isVisible())
            return;
        auto* box = qobject_cast<QMessageBox*>(guard.data());
        if (box && everyMessage_ != QMessageBox::NoButton && box->button(everyMessage_)) {
            messages_ << box->text();
            ++everyCount_;
            shot(QStringLiteral("message_%1").arg(messages_.size()), box);
            click_in_answer(box->button(everyMessage_));
            return;
        }
        if (modalHandler_ && modalHandler_(guard))
            return;
        if (!answers_.empty() && answers_.front().matches(guard)) {
            Answer a = answers_.front();
            answers_.pop_front();
            a.act(guard);
            return;
        }
        QString text = guard->windowTitle() + QStringLiteral(" (") + guard->objectName() + QLatin1Char(')');
        if (auto* box = qobject_cast<QMessageBox*>(guard.data()))
            text += QStringLiteral(": ") + box->text();
        messages_ << text;
        unexpected_ << QStringLiteral("unexpected modal window %1").arg(text);
        shot(QStringLiteral("unexpected_%1").arg(messages_.size()), guard);
        keep_controls(QStringLiteral("unexpected_%1").arg(messages_.size()), guard);
        close_window(guard);
    }

    QString name_;
    QString step_ = QStringLiteral("start");
    QTimer poller_;
    std::deque<Answer> answers_;
    QList<Handled> handled_;
    HideWatch hideWatch_;
    QStringList messages_;
    QStringList unexpected_;
    QMessageBox::StandardButton everyMessage_ = QMessageBox::NoButton;
    QStringList pressed_;
    int everyCount_ = 0;
    std::function<bool(QWidget*)> modalHandler_;
};

// ------------------------------------------------------------ the hand, as the test library's calls
// The test library's calls by name, as a user's hand makes them: through
// the X server (Journey::hand_click_on and friends). A null place is the
// control's centre.

inline QWidget* widget_of(QWindow* window)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window)
            return w;
    throw StepFailed{QStringLiteral("no window of the program is shown in %1").arg(window ? window->objectName() : QString())};
}
inline void mouse_click(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint at = QPoint())
{
    if (!Journey::desktop_input()) {
        QTest::mouseClick(w, button, modifiers, at);
        return;
    }
    Journey::hand_click_on(w, at, button, modifiers);
}
// A click into a window that need not be in front: the click brings it
// there, through the window manager, as a user's click into the drawing
// behind a placement window does.
inline void mouse_click_through(QWidget* w, Qt::MouseButton button, QPoint at = QPoint())
{
    Journey::hand_click_on(w, at, button, {}, true);
}
inline void mouse_click(QWindow* window, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = {}, QPoint at = QPoint())
{
    if (!Journey::desktop_input()) {
        QTest::mouseClick(window, button, modifiers, at);
        return;
    }
    Journey::hand_click_on(widget_of(window), at, button, modifiers);
}
inline void mouse_move(QWidget* w, QPoint at = QPoint())
{
    if (!Journey::desktop_input()) {
        QTest::mouseMove(w, at);
        return;
    }
    Journey::hand_move_to(w, at.isNull() ? w->rect().center() : at);
}
inline void mouse_move(QWindow* window, QPoint at = QPoint())
{
    if (!Journey::desktop_input()) {
        QTest::mouseMove(window, at);
        return;
    }
    mouse_move(widget_of(window), at);
}
// A button pressed at a place and held (a drag starts here) ...
inline void mouse_press(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers = {}, QPoint at = QPoint())
{
    if (!Journey::desktop_input()) {
        QTest::mousePress(w, button, {}, at);
        return;
    }
    mouse_move(w, at);
    if (!pontix_test::hand_button(button, true))
        Journey::hand_failed(QStringLiteral("the press on %1").arg(w->objectName()));
}
// ... and released at another.
inline void mouse_release(QWidget* w, Qt::MouseButton button, Qt::KeyboardModifiers = {}, QPoint at = QPoint())
{
    if (!Journey::desktop_input()) {
        QTest::mouseRelease(w, button, {}, at);
        return;
    }
    mouse_move(w, at);
    if (!pontix_test::hand_button(button, false))
        Journey::hand_failed(QStringLiteral("the release on %1").arg(w->objectName()));
}
inline void key_click(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    Journey::hand_key_to(w, key, modifiers);
}
// The key of a character, as the test library's keyClick with a character.
inline void key_click(QWidget* w, char c)
{
    if (!Journey::desktop_input()) {
        QTest::keyClick(w, c);
        return;
    }
    Journey::hand_type_into(w, QString(QLatin1Char(c)));
}
// A key pressed down in a control's window and let up alone, wherever the
// keyboard's focus stands then.
inline void key_press(QWidget* w, Qt::Key key)
{
    if (!Journey::desktop_input()) {
        QTest::keyPress(w, key);
        return;
    }
    Journey::focus_by_hand(w);
    if (!pontix_test::hand_key_event(key, true))
        Journey::hand_failed(QStringLiteral("the key's press"));
}
inline void key_release(Qt::Key key)
{
    if (!Journey::desktop_input()) {
        if (QWidget* target = Journey::key_target())
            QTest::keyRelease(target, key);
        return;
    }
    if (!pontix_test::hand_key_event(key, false))
        Journey::hand_failed(QStringLiteral("the key's release"));
}
inline void key_clicks(QWidget* w, const QString& text)
{
    Journey::hand_type_into(w, text);
}

// ------------------------------------------------------------ the desktop

// What the program handed to the desktop to open (documents, addresses),
// in order. A journey's desktop opens everything it is given, unless
// desktop_opens_nothing() was said: then it has no program for anything, as
// a desktop without a PDF viewer.
inline QStringList& opened_on_desktop()
{
    static QStringList opened;
    return opened;
}
inline bool& desktop_has_viewer()
{
    static bool viewer = true;
    return viewer;
}
inline void desktop_opens_nothing(bool none = true)
{
    desktop_has_viewer() = !none;
}
inline void use_journey_desktop()
{
    set_url_opener([](const QUrl& url) {
        opened_on_desktop() << (url.isLocalFile() ? url.toLocalFile() : url.toString());
        return desktop_has_viewer();
    });
}

// The user's folders outlive a run of the program (the test frame gave
// this process fresh ones).
inline void use_journey_home()
{
    const QString home = qEnvironmentVariable("PONTIX_JOURNEY_HOME");
    if (!home.isEmpty()) {
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("/data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/run")).toLocal8Bit());
    }
}

// Starts the planning program as its entry does (locale, single instance,
// the windows in their order, the start-up chain) and waits until the main
// window stands ready and the banner is gone.
// Launches the planning program as its entry does (locale, single
// instance, the windows in their order, the start-up chain set going),
// without waiting for anything.
inline void launch_program(Journey& j)
{
    QApplication::setApplicationName(QStringLiteral("Pontix"));
    LoadFormatSettingsFromLocale();
    static SingleInstance instance;
    j.check(claim_single_instance(instance, language_id(user_locale_id())), QStringLiteral("a second instance was refused"));
    start_program();
    // As the message loop's start would: the program may hold its main
    // window back until the window is complete.
    if (Application->ShowMainForm)
        Application->mainForm()->Show();
}

inline void start_program_as_main(Journey& j)
{
    j.step(QStringLiteral("start the program"));
    use_journey_home();
    use_journey_desktop();
    launch_program(j);
    // The end of the start-up chain shows the statics tool row. The chain
    // runs on the program's timers (a few seconds of banners and ticks that
    // the user sees in full); the journey lets them tick without the pauses.
    j.wait_for_ticks([&j] {
        QWidget* main = j.main_window();
        QWidget* tools = main ? j.find(QStringLiteral("Panel4"), main) : nullptr;
        if (!main || !main->isVisible() || !tools || !tools->isVisible() || !tools->isEnabled())
            return false;
        // ... and then puts the statics menu into the menu row.
        int menus = 0;
        if (QWidget* bar = j.find(QStringLiteral("ToolBar1"), main))
            for (auto* b : bar->findChildren<TToolButton*>())
                menus += b->isVisible() ? 1 : 0;
        return menus > 1;
    }, QStringLiteral("the main window after the start"), 60000);
    Journey::settle(500);
    j.shot(QStringLiteral("started"), j.main_window());
}

// The main window sized as a user sizes it: the title bar's button takes it
// out of its maximised state and the frame is dragged until the window has
// `size` (or the smallest the program allows). Both go to the window
// manager, whose answer the program gets as from a user's hand.
inline void size_main_window(Journey& j, const QSize& size)
{
    j.step(QStringLiteral("the main window sized to %1 x %2").arg(size.width()).arg(size.height()));
    QWidget* main = j.main_window();
    if (main->isMaximized()) {
        main->setWindowState(main->windowState() & ~Qt::WindowMaximized);
        j.wait_for([main] { return !main->isMaximized(); }, QStringLiteral("the main window to leave its maximised state"));
    }
    main->resize(size);
    j.wait_for([main, size] { return main->size() == size.expandedTo(QSize(1200, 768)); },
               QStringLiteral("the main window at %1 x %2").arg(size.width()).arg(size.height()));
    Journey::settle(500);
}

// The title bar's button that maximises the main window, and the window
// manager's answer.
inline void maximise_main_window(Journey& j)
{
    j.step(QStringLiteral("the main window maximised"));
    QWidget* main = j.main_window();
    main->setWindowState(main->windowState() | Qt::WindowMaximized);
    const QRect area = main->screen()->availableGeometry();
    j.wait_for([main, area] { return main->isMaximized() && main->frameGeometry().width() >= area.width(); },
               QStringLiteral("the main window to fill the screen"));
    Journey::settle(500);
}

// Opens a sample of the samples tab by its button and goes back to the
// statics tab, as a user starts from a sample.
inline void open_sample(Journey& j, const QString& button)
{
    QWidget* main = j.main_window();
    j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Beispiele"), main);
    j.click(button, main);
    j.settle(300);
    j.click_tab(QStringLiteral("PageControl1"), QStringLiteral("Statik"), main);
}

// The caption of the page of the main window's page control that holds a
// control, as the user reads it on the tab (in the language shown).
inline QString tab_of(Journey& j, const QString& control)
{
    auto* pc = dynamic_cast<TPageControl*>(j.find(QStringLiteral("PageControl1"), j.main_window()));
    j.check(pc != nullptr, QStringLiteral("the main window shows no pages"));
    for (int i = 0; i < pc->PageCount(); ++i)
        if (pc->Pages(i)->findChild<QWidget*>(control))
            return plain(pc->Pages(i)->caption()).trimmed();
    j.fail(QStringLiteral("%1 is on no page").arg(control));
}

// The element list's grid, shown after a construction was opened.
inline TStringGrid* element_grid(Journey& j)
{
    QWidget* list = j.find(QStringLiteral("DBTeile"));
    j.check(list && list->isVisible(), QStringLiteral("the element list is not shown"));
    auto* grid = dynamic_cast<TStringGrid*>(j.find(QStringLiteral("StringGrid1"), list));
    j.check(grid != nullptr, QStringLiteral("the element list shows no grid"));
    return grid;
}

// The rows the element list shows: every row below the headings with a
// text, its cells between the mark and the label direction joined by "|"
// (the label direction is kept only for forces and pipes; other rows may
// show what stood there before a rebuild).
inline QStringList element_rows(Journey& j)
{
    TStringGrid* grid = element_grid(j);
    QStringList rows;
    for (int r = grid->fixedRows(); r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 1; c + 1 < grid->colCount(); ++c)
            cells << grid->cells(c, r).trimmed();
        if (!cells.join(QString()).isEmpty())
            rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Clicks a row of the element list (its designation cell), which marks it.
inline void mark_element_row(Journey& j, int row)
{
    TStringGrid* grid = element_grid(j);
    // In front first: the list builds itself anew when it becomes active,
    // and the row is looked for where it then stands.
    Journey::front_for_input(grid->window());
    const TRect cell = grid->CellRect(4, row);
    j.check(cell.Right > cell.Left, QStringLiteral("row %1 of the element list is not shown").arg(row));
    j.click_point(grid, QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
    j.check(grid->cells(0, row) == QLatin1String("*"), QStringLiteral("the click did not mark row %1").arg(row));
}

// Every shown control with a name, for finding one's way in a window.
inline QString shown_controls(QWidget* top)
{
    QString out;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        const QRect r(w->mapTo(top, QPoint(0, 0)), w->size());
        out += QStringLiteral("%1 %2 [%3,%4 %5x%6] \"%7\"\n")
                   .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
                   .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                   .arg(shown_text(w).left(40));
    }
    return out;
}

inline void Journey::keep_controls(const QString& label, QWidget* window) const
{
    const QString dir = qEnvironmentVariable("PONTIX_SCREENSHOTS");
    if (dir.isEmpty() || !window)
        return;
    QDir().mkpath(dir);
    QFile f(QDir(dir).filePath(name_ + QLatin1Char('_') + label + QStringLiteral(".txt")));
    if (f.open(QIODevice::WriteOnly))
        f.write(shown_controls(window).toUtf8());
}

// Runs a journey body; a failed step fails the test with its message.
#define JOURNEY_RUN(journeyObject, ...)                                      \
    do {                                                                      \
        try {                                                                 \
            __VA_ARGS__;                                                      \
            (journeyObject).close_program();                                  \
        } catch (const journey::StepFailed& f) {                              \
            (journeyObject).shot(QStringLiteral("failed"));                   \
            QFAIL(qPrintable(f.what));                                        \
        }                                                                     \
    } while (0)

// ------------------------------------------------------------ statics results

// The results page's stress, moment and deflection, as shown.
inline QStringList results_page_values(Journey& j)
{
    return {j.read(QStringLiteral("maxBS")), j.read(QStringLiteral("maxM")), j.read(QStringLiteral("maxD"))};
}

// "Results + AUTO", and the recalculation that follows a change.
inline void press_results_and_auto(Journey& j)
{
    j.step(QStringLiteral("Results + AUTO"));
    j.click(QStringLiteral("SpeedButton25"), j.main_window());
    j.settle_after_calculation();
}

// The statics PDF by the menu command `menu`: the construction is saved
// first under `construction`, the PDF written to `pdf`; the PDF's text.
inline QString save_statics_pdf(Journey& j, const QStringList& menu, const QString& construction, const QString& pdf)
{
    j.step(QStringLiteral("save the statics PDF"));
    j.answer_window(QStringLiteral("Drucken"), [&j](QWidget* w) { j.click(QStringLiteral("Button4"), w); });
    j.answer_message(QMessageBox::Yes);   // save the construction first
    j.answer_file(construction);
    j.answer_file(pdf);
    j.choose_menu(menu);
    j.wait_for([&] { return QFileInfo(pdf).size() > 0 && !j.answers_pending(); }, QStringLiteral("the PDF"));
    j.check_answered();
    // ... and handed to the desktop to show.
    j.wait_for([&] { return opened_on_desktop().contains(pdf); }, QStringLiteral("the PDF to be opened"), 5000);
    return pdf_text(pdf);
}

// The stress, moment and deflection the statics PDF prints, in the order
// of the results page.
inline QStringList pdf_result_values(const QString& text)
{
    QStringList values;
    for (const char* label : {"fy,max", "Mb,max", "d max"}) {
        const auto m = QRegularExpression(QRegularExpression::escape(QLatin1String(label)) + QStringLiteral("\\s*=\\s*(\\S+)")).match(text);
        values << (m.hasMatch() ? m.captured(1) : QString());
    }
    return values;
}

// Values a journey's first run keeps for its second, in the user's folder.
inline void keep_for_next_run(Journey& j, const QString& name, const QStringList& values)
{
    QFile f(work_folder() + QLatin1Char('/') + name);
    j.check(f.open(QIODevice::WriteOnly), QStringLiteral("cannot keep the values"));
    f.write(values.join(QLatin1Char('\n')).toUtf8());
}
inline QStringList kept_from_last_run(Journey& j, const QString& name)
{
    QFile f(work_folder() + QLatin1Char('/') + name);
    j.check(f.open(QIODevice::ReadOnly), QStringLiteral("the first run kept no values"));
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
}

// Ends the program of a construction saved just now by `close` (a menu
// command, the window's close box): a question to save again is answered
// No; asked more than once, the step fails.
inline void close_saved_program(Journey& j, const std::function<void()>& close)
{
    QWidget* main = j.main_window();
    j.answer_every_message(QMessageBox::No);
    close();
    j.wait_for([main] { return !main || !main->isVisible(); }, QStringLiteral("the program to close"));
    j.check(j.every_message_count() <= 1,
            QStringLiteral("closing asked %1 times: %2").arg(j.every_message_count()).arg(j.messages().join(QStringLiteral("; "))));
}

// Another interface language, chosen as a user chooses it: the flag button
// opens the language list, a flag (`image`, "Image_DE") chooses.
inline void choose_language(Journey& j, const QString& image)
{
    j.answer_window(QStringLiteral("auswahl_Land"), [&j, image](QWidget* w) { j.click(image, w); });
    j.click(QStringLiteral("SpeedButton54"), j.main_window());
    j.wait_for([&j] { return !j.answers_pending(); }, QStringLiteral("the language list"));
    j.settle(300);
    j.check_answered();
}

// Every interface language the program offers, each by a locale that
// chooses it at start.
inline void every_language_rows()
{
    QTest::addColumn<QString>("language");
    for (const char* locale : {"de_DE.UTF-8", "en_GB.UTF-8", "pl_PL.UTF-8", "it_IT.UTF-8", "ru_RU.UTF-8", "cs_CZ.UTF-8",
                               "fr_FR.UTF-8", "lv_LV.UTF-8", "hu_HU.UTF-8", "es_ES.UTF-8", "sk_SK.UTF-8", "sl_SI.UTF-8"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

}
