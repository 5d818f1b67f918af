// A walk at random through the statics module: from a seed, a few hundred
// actions a user takes, each through a shown and enabled control: loads,
// pipes and holders placed and deleted, good and bad values typed, the
// construction calculated, saved, saved under a new name, opened from the
// recent list and from the open dialog, "Neu", a sample, the module left
// and entered again through the fixed-point modules, a fixed-point module
// visited, quitting started and cancelled, preview and PDF with every
// answer to their questions. The faults it looks for live between the
// fixed journeys' paths. After every action it checks, from the screen and
// the disk alone:
// - the change mark shows exactly when the construction differs from what
//   was last saved or opened (the walk keeps its own record of that: the
//   elements the list showed then, and every change since);
// - no file on the disk changed but the one a save the user confirmed wrote
//   (or the automatic save, into the construction's own file);
// - a question came before every action that would throw a difference
//   away, and answering it "Abbrechen" (button, Escape or close box)
//   changed nothing;
// - whenever the statics module shows, its tool row and pages show with it;
// - the results page after a calculation shows what it shows after the
//   saved file is opened again and calculated;
// - after a calculation every load, pipe and duct of the element list acts
//   on the member or is named on the warnings page by its place: the walk's
//   own view of the member (a rail from its wall to the right wall, a
//   cantilever bracket "AK 41-n" n mm from its wall) says which lie off it,
//   and one on a member held at both ends or by its bracket is not named.
// - after File > New the statics module shows, control by control, what it
//   shows after File > New on a fresh start, whatever came before (the
//   customer-edition samples, opened through File > Open, included).
// - no change window adds an element: the element count changes only by
//   placing, deleting, undo and opening; given only a new x, it leaves the
//   element's designation, load and kind as they were, and given nothing
//   new (a rail's window, whose place is not the user's to edit) its place
//   as well; a change window pressed again after an element was deleted
//   in the list changes its own element or says it is gone;
// - undo takes back the last placement, change or deletion (one element a
//   command), and says so where there is nothing to undo.
// - a reference construction (JourneyOracle.h) opened at any moment,
//   calculated and reported answers as it does in a fresh program: the
//   results page, the warnings, the anchor overview, the change mark, the
//   report's text and pages (the fresh readings are taken first, in the
//   same run).
// A failure names the seed, the step and the steps before. PONTIX_WALK_SEED,
// PONTIX_WALK_STEPS and PONTIX_WALK_LANGUAGE (any interface language the
// program offers, by its code: de, en, it, ...; "any": the seed chooses one)
// choose another walk for a run by hand; PONTIX_WALK_SKIP (action names, comma-separated) leaves
// actions out, to walk on past a fault already known. PONTIX_WALK_REFERENCES=1
// lets the walk open the reference constructions (their fresh readings come
// from PONTIX_SAME_ANSWER_FRESH, or are taken before the walk starts).
#include "JourneyBuild.h"
#include "JourneyFace.h"
#include "JourneyOracle.h"
#include "ConstructionFile.h"
#include "Locale.h"
#include "StartupRules.h"
#include "numeric_locale.h"

#include "ComCtrls.h"
#include "TextLookup.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>

// Named, not anonymous: the journeys build as one unit.
namespace random_walk {

using journey::Journey;

constexpr quint32 kDefaultSeed = 20261215;
constexpr int kDefaultSteps = 120;

quint32 seed()
{
    bool ok = false;
    const quint32 s = qEnvironmentVariable("PONTIX_WALK_SEED").toUInt(&ok);
    return ok ? s : kDefaultSeed;
}
int steps()
{
    bool ok = false;
    const int n = qEnvironmentVariable("PONTIX_WALK_STEPS").toInt(&ok);
    return ok && n > 0 ? n : kDefaultSteps;
}
// The interface languages the program offers, in the order of its
// settings' language list, each with the desktop locale that chooses it at
// the start: the program's own rules say which locale starts which
// language, so a language the program comes to offer is walked in too.
struct Offered {
    QString code;     // "de", "it", ...
    QString locale;   // "de_DE.UTF-8"
};
const std::vector<Offered>& offered_languages()
{
    static const std::vector<Offered> offered = [] {
        // Each language's common locale (Qt's likely territory: de_DE,
        // en_US, cs_CZ, sl_SI ...) where the program starts in it.
        std::map<int, QLocale> byIndex;
        for (const QLocale& l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            if (l.language() == QLocale::C)
                continue;
            const QLocale common(l.language());
            const auto started = locale_language(language_id(windows_locale_id(common.name())));
            if (started && settings_index_ui_language(started->settings_index) >= 0)
                byIndex.emplace(started->settings_index, common);
        }
        std::vector<Offered> out;
        for (int i = 0; settings_index_ui_language(i) >= 0; ++i) {
            const auto l = byIndex.find(i);
            if (l == byIndex.end()) {
                // An offered language no locale starts: named by its index.
                out.push_back({QStringLiteral("#%1").arg(i), QString()});
                continue;
            }
            out.push_back({QLocale::languageToCode(l->second.language()), l->second.name() + QStringLiteral(".UTF-8")});
        }
        return out;
    }();
    return offered;
}
QString offered_codes()
{
    QStringList codes;
    for (const Offered& o : offered_languages())
        codes << o.code;
    return codes.join(QStringLiteral(", "));
}
// The desktop's locale: PONTIX_WALK_LANGUAGE names an offered language by
// its code ("it") or locale ("it_IT"), or is "any": then the seed chooses
// among the offered languages. German without it. Empty for a language the
// program does not offer.
QString language()
{
    const QString l = qEnvironmentVariable("PONTIX_WALK_LANGUAGE");
    const std::vector<Offered>& offered = offered_languages();
    if (l.isEmpty())
        return QStringLiteral("de_DE.UTF-8");
    if (l == QLatin1String("any"))
        return offered[seed() % offered.size()].locale;
    for (const Offered& o : offered)
        if (!o.locale.isEmpty() && (l == o.code || o.locale.startsWith(l + QLatin1Char('.'))))
            return o.locale;
    return {};
}

// The file in the user's folder where the walk notes the step it is at, so
// that a walk the program ended on its own can still say where.
QString progress_file()
{
    return journey::work_folder() + QStringLiteral("/walk-progress.txt");
}

// The statics menu's texts, in the language the program shows.
struct Words {
    QString file, newC, open, save, saveAs, preview, pdf, recent, quit;
};
Words words()
{
    auto m = [](int n) { return journey::plain(lookup_text(n, 1)); };
    return {m(55), m(326), m(327), m(328), m(329), m(330), m(236), m(331), m(333)};
}

// How the user answers a question that offers to save.
enum class Reply { Yes, No, Cancel, Escape, CloseBox };
QString reply_name(Reply r)
{
    switch (r) {
    case Reply::Yes: return QStringLiteral("Ja");
    case Reply::No: return QStringLiteral("Nein");
    case Reply::Cancel: return QStringLiteral("Abbrechen");
    case Reply::Escape: return QStringLiteral("Escape");
    case Reply::CloseBox: return QStringLiteral("close box");
    }
    return {};
}
bool cancels(Reply r)
{
    return r == Reply::Cancel || r == Reply::Escape || r == Reply::CloseBox;
}

// A modal window that came during an action, and what the walk did.
struct Seen {
    QString kind;   // "question", "message", "save dialog", "open dialog", "pdf dialog", "print", "preview", a name
    QString text;
    QString answer;
};

// What the construction's change mark must show.
enum class Mark { Clean, Changed, Either };

// Bytes of the files a user's saves can reach, by path.
using Disk = std::map<QString, QByteArray>;

// The elements the list shows without their running number (a placed
// element gets a new one) and without their load number, in order: two
// lists that hold the same elements hold the same construction. The load
// number is the drawing's to give: the member of the construction's kind is
// "01", and a number once given stays. So a cantilever bracket "02" under a
// ceiling becomes "01" when the ceiling is deleted (without a building
// element the construction stands between walls, where the bracket is the
// member), and stays "01" when the ceiling comes back.
QStringList comparable(QStringList rows)
{
    for (QString& r : rows) {
        QStringList cells = r.split(QLatin1Char('|'));
        cells.removeLast();
        if (cells.size() > 2)
            cells[2].clear();
        r = cells.join(QLatin1Char('|'));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

struct Sample {
    const char* button;
    const char* file;   // the start of the name of the sample's file in the program folder
};
// Rails of the samples tab the loads and pipes can go on.
const Sample kSamples[] = {{"SpeedButton14", "KH_01"}, {"SpeedButton15", "KH_02"}, {"SpeedButton29", "KH_03"},
                           {"SpeedButton30", "KH_04"}};
// The customer edition's samples, opened through File > Open (the samples
// tab offers them only while that edition is on).
const char* const kCustomerSamples[] = {"G2BSP_Ovrik_01", "G2BSP_Ovrik_03", "G2BSP_Ovrik_04", "G2BSP_Ovrik_06",
                                        "G2BSP_Ovrik_07", "G2BSP_Ovrik_09"};

// The windows of the statics module (a fixed-point module visited may stand
// behind them).
const QStringList kStaticsForms{QStringLiteral("ZelPlan"), QStringLiteral("Graph01"), QStringLiteral("Statik1")};

const char* const kFixedPointButtons[] = {"SpeedButton33", "SpeedButton1", "SpeedButton3", "SpeedButton8"};
const char* const kFixedPointWindows[] = {"LBogen", "UBogen", "Axial", "Festp_01"};

class Walk {
public:
    Walk(Journey& j, quint32 seed, int steps)
        : j_(j), seed_(seed), steps_(steps), rng_(seed), language_(QLocale(language().section(QLatin1Char('.'), 0, 0)))
    {
    }

    void run()
    {
        // Pictures of every box and menu of a few hundred steps would fill
        // the folder: only a failure keeps its picture.
        const QByteArray shots = qgetenv("PONTIX_SCREENSHOTS");
        qunsetenv("PONTIX_SCREENSHOTS");
        struct Restore {
            QByteArray v;
            ~Restore()
            {
                if (!v.isEmpty())
                    qputenv("PONTIX_SCREENSHOTS", v);
            }
        } restore{shots};
        qInfo("random walk: seed %u, %d steps, %s", seed_, steps_, qPrintable(QLocale::languageToString(language_.language())));
        j_.answer_modals_by([this](QWidget* w) { return answer(w); });
        journey::start_program_as_main(j_);
        main_ = j_.main_window();
        w_ = words();
        j_.settle(1500);
        // What File > New shows after a fresh start: every later New shows it.
        j_.step(QStringLiteral("seed %1: File > New after the start").arg(seed_));
        menu({w_.file, w_.newC});
        wait_quiet();
        close_preselection();
        journey::wait_start_strip_gone(j_);
        fresh_ = journey::window_face(main_, kStaticsForms);
        rows_ = shown_rows();
        base_ = comparable(rows_);
        disk_ = read_disk();
        check_state(QStringLiteral("the start"));
        for (step_ = 1; step_ <= steps_; ++step_) {
            const Action& a = choose();
            name_ = a.name;
            j_.step(QStringLiteral("seed %1, step %2: %3").arg(seed_).arg(step_).arg(name_));
            note_progress();
            seen_.clear();
            allowed_.clear();
            rowsAtStart_ = rows_;
            QElapsedTimer t;
            t.start();
            try {
                (this->*a.run)();
                j_.check_modals();
                check_state(name_);
            } catch (journey::StepFailed& f) {
                // The steps before show how the walk got there.
                f.what += QStringLiteral("\n  the steps before: ") + history_.join(QStringLiteral("; "));
                throw;
            }
            history_ << QStringLiteral("%1 %2 [%3]").arg(step_).arg(name_, seen_text());
            if (history_.size() > 12)
                history_.removeFirst();
            time_[name_] += t.elapsed();
            ++count_[name_];
        }
        QStringList summary;
        for (const auto& [name, n] : count_)
            summary << QStringLiteral("%1 %2x %3 s").arg(name).arg(n).arg(time_[name] / 1000.0, 0, 'f', 1);
        QStringList replies;
        for (const auto& [reply, n] : replies_)
            replies << QStringLiteral("%1 %2x").arg(reply).arg(n);
        qInfo("random walk done: %d loads placed; save questions answered %s; results compared with a reopened file %d times; "
              "loads held against the warnings page %d times, %d of them off the member; "
              "%d changes written, %d of them pressed again after a deletion in the list; %d undos that took a step back; "
              "%d references read against a fresh program; %d automatic saves; %s",
              placed_, qPrintable(replies.join(QStringLiteral(", "))), compared_, judged_, offSeen_, changes_, changesAgain_,
              undone_, referencesRead_, autosaved_,
              qPrintable(summary.join(QStringLiteral("; "))));
        QFile::remove(progress_file());
    }

private:
    struct Action {
        QString name;
        int weight;
        bool (Walk::*possible)() const;
        void (Walk::*run)();
    };

    // ------------------------------------------------------------ choosing

    const Action& choose()
    {
        static const Action actions[] = {
            {QStringLiteral("place a load"), 10, &Walk::editing, &Walk::place_load},
            {QStringLiteral("type a bad load"), 4, &Walk::editing, &Walk::bad_load},
            {QStringLiteral("place a pipe"), 5, &Walk::editing, &Walk::place_pipe},
            {QStringLiteral("place a holder"), 4, &Walk::editing, &Walk::place_holder},
            {QStringLiteral("type a bad wall position"), 3, &Walk::editing, &Walk::bad_wall},
            {QStringLiteral("delete an element"), 7, &Walk::has_rows, &Walk::delete_element},
            {QStringLiteral("change an element"), 8, &Walk::has_rows, &Walk::change_element},
            {QStringLiteral("undo"), 5, &Walk::in_statics, &Walk::undo},
            {QStringLiteral("calculate"), 4, &Walk::has_rows, &Walk::calculate},
            {QStringLiteral("save"), 5, &Walk::in_statics, &Walk::save},
            {QStringLiteral("save as"), 3, &Walk::in_statics, &Walk::save_as},
            {QStringLiteral("open from the recent list"), 5, &Walk::has_recent, &Walk::open_recent},
            {QStringLiteral("open by the open dialog"), 3, &Walk::has_saved, &Walk::open_dialog},
            {QStringLiteral("new construction"), 4, &Walk::in_statics, &Walk::new_construction},
            {QStringLiteral("open a sample"), 4, &Walk::in_statics, &Walk::open_sample},
            {QStringLiteral("open a customer-edition sample"), 3, &Walk::in_statics, &Walk::open_customer_sample},
            {QStringLiteral("leave statics and come back"), 3, &Walk::in_statics, &Walk::leave_and_return},
            {QStringLiteral("visit a fixed-point module"), 2, &Walk::in_statics, &Walk::visit_fixed_points},
            {QStringLiteral("start quitting and cancel"), 3, &Walk::marked, &Walk::quit_and_cancel},
            {QStringLiteral("preview"), 3, &Walk::has_rows, &Walk::preview},
            {QStringLiteral("PDF"), 3, &Walk::has_rows, &Walk::pdf},
            {QStringLiteral("open a reference"), 3, &Walk::has_fresh, &Walk::open_reference},
        };
        // An empty drawing first gets a construction to work on.
        if (rows_.isEmpty() && rng_.bounded(3) != 0)
            return actions[14];
        static const QStringList skipped = qEnvironmentVariable("PONTIX_WALK_SKIP").split(QLatin1Char(','), Qt::SkipEmptyParts);
        auto possible = [this](const Action& a) { return !skipped.contains(a.name) && (this->*a.possible)(); };
        int total = 0;
        for (const Action& a : actions)
            total += possible(a) ? a.weight : 0;
        int pick = int(rng_.bounded(total));
        for (const Action& a : actions) {
            if (!possible(a))
                continue;
            if (pick < a.weight)
                return a;
            pick -= a.weight;
        }
        return actions[14];
    }

    bool in_statics() const { return true; }
    bool editing() const { return !rows_.isEmpty(); }
    bool has_rows() const { return !rows_.isEmpty(); }
    bool has_saved() const { return !saved_.isEmpty(); }
    bool has_recent() const { return !saved_.isEmpty(); }
    // The references are opened while PONTIX_WALK_REFERENCES=1 (and their
    // fresh readings are there).
    bool has_fresh() const
    {
        return qEnvironmentVariableIntValue("PONTIX_WALK_REFERENCES") == 1 && !qEnvironmentVariableIsEmpty("PONTIX_SAME_ANSWER_FRESH");
    }
    // Quitting is started only where a question must come: otherwise the
    // program would end.
    bool marked() const { return mark_ == Mark::Changed; }

    template <typename T>
    const T& any(const std::vector<T>& v)
    {
        return v[std::size_t(rng_.bounded(int(v.size())))];
    }
    Reply any_reply(bool withCancel = true)
    {
        static const std::vector<Reply> all{Reply::Yes, Reply::No, Reply::Cancel, Reply::Escape, Reply::CloseBox};
        static const std::vector<Reply> yesNo{Reply::Yes, Reply::No};
        return withCancel ? any(all) : any(yesNo);
    }
    QString decimal(double v) const
    {
        // As the desktop writes it: the program reads the desktop's format.
        QString s = QString::number(v, 'f', 1);
        return s.replace(QLatin1Char('.'), language_.decimalPoint());
    }

    // ------------------------------------------------------------ answering

    // Every modal window of an action comes here: a question that offers
    // to save gets the action's reply, a file dialog the action's name, the
    // print dialog its "weiter", the preview its close button, a message
    // its only button. Anything else is noted and ends the walk.
    bool answer(QWidget* w)
    {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            const QString text = box->text();
            const bool question = box->button(QMessageBox::Yes) && box->button(QMessageBox::No);
            if (!question) {
                seen_.push_back({QStringLiteral("message"), text, QStringLiteral("OK")});
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                if (!ok && !box->buttons().isEmpty())
                    ok = box->buttons().first();
                if (ok)
                    journey::mouse_click(ok, Qt::LeftButton);
                else
                    box->reject();
                return true;
            }
            if (!save_question(text)) {
                // Any other question ("Wollen Sie das Rohr einfügen?") the
                // user answers "Ja": the action goes on.
                seen_.push_back({QStringLiteral("ask"), text, QStringLiteral("Ja")});
                journey::mouse_click(box->button(QMessageBox::Yes), Qt::LeftButton);
                return true;
            }
            Reply r = reply_;
            // A reply that has no button on this box is noted as given: the
            // check after the action finds what it did.
            seen_.push_back({QStringLiteral("question"), text, reply_name(r)});
            switch (r) {
            case Reply::Yes: journey::mouse_click(box->button(QMessageBox::Yes), Qt::LeftButton); break;
            case Reply::No: journey::mouse_click(box->button(QMessageBox::No), Qt::LeftButton); break;
            case Reply::Cancel:
                if (QAbstractButton* c = box->button(QMessageBox::Cancel)) {
                    journey::mouse_click(c, Qt::LeftButton);
                } else {
                    seen_.back().answer = QStringLiteral("none: no Abbrechen");
                    noCancel_ = true;
                    box->close();
                }
                break;
            case Reply::Escape: journey::key_click(box, Qt::Key_Escape); break;
            case Reply::CloseBox: box->close(); break;
            }
            // A box that stays open after Escape or its close box (both
            // handled by the time the loop comes back) is waiting for an
            // answer: the user then clicks "Abbrechen", or "Nein" where it
            // has none.
            QTimer::singleShot(0, box, [box] {
                if (!box->isVisible())
                    return;
                if (QAbstractButton* c = box->button(QMessageBox::Cancel))
                    journey::mouse_click(c, Qt::LeftButton);
                else if (QAbstractButton* n = box->button(QMessageBox::No))
                    journey::mouse_click(n, Qt::LeftButton);
            });
            return true;
        }
        if (auto* dlg = qobject_cast<QFileDialog*>(w)) {
            const bool save = dlg->acceptMode() == QFileDialog::AcceptSave;
            const bool pdf = dlg->nameFilters().join(QLatin1Char(' ')).contains(QLatin1String("pdf"), Qt::CaseInsensitive);
            const QString kind = pdf ? QStringLiteral("pdf dialog") : save ? QStringLiteral("save dialog") : QStringLiteral("open dialog");
            QString name = pdf ? pdfName_ : save ? saveName_ : openName_;
            if (save && !pdf && cancelSaveDialog_)
                name.clear();
            seen_.push_back({kind, dlg->windowTitle(), name.isEmpty() ? QStringLiteral("cancelled") : name});
            if (name.isEmpty()) {
                dlg->reject();
                return true;
            }
            if (save && !pdf)
                allowed_ << name;
            if (pdf)
                allowed_ << name;
            if (!journey::Journey::type_file_name(dlg, name)) {
                seen_.back().answer = QStringLiteral("no name field");
                dlg->reject();
            }
            return true;
        }
        if (w->objectName() == QLatin1String("Drucken")) {
            seen_.push_back({QStringLiteral("print"), QString(), QString()});
            // "weiter" shows once the dialog has looked at the print
            // system, on a busy machine a moment after the dialog, and not
            // before a portal's results sequence, which runs on behind the
            // dialog, has ended.
            Journey::comes_within(20000, [&] {
                QWidget* b = j_.find(QStringLiteral("Button4"), w);
                return b && b->isVisible() && b->isEnabled();
            }, true);
            QWidget* go = j_.find(QStringLiteral("Button4"), w);
            if (!go || !go->isVisible() || !go->isEnabled())
                go = j_.find(QStringLiteral("Button1"), w);
            if (!go || !go->isVisible() || !go->isEnabled()) {
                seen_.back().answer = QStringLiteral("no button to go on");
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                else
                    w->close();
                return true;
            }
            seen_.back().answer = journey::shown_text(go);
            journey::mouse_click(go, Qt::LeftButton, Qt::NoModifier, go->rect().center());
            return true;
        }
        if (w->objectName() == QLatin1String("ReportPreview")) {
            seen_.push_back({QStringLiteral("preview"), w->windowTitle(), QStringLiteral("closed")});
            if (QWidget* close = w->findChild<QWidget*>(QStringLiteral("CloseButton")))
                journey::mouse_click(close, Qt::LeftButton, Qt::NoModifier, close->rect().center());
            else
                w->close();
            return true;
        }
        return false;   // unexpected: the journey notes it and the step fails
    }

    // A question that offers to save the construction (or a fixed-point
    // project) before it goes on.
    static bool save_question(const QString& text)
    {
        for (int n : {295, 562, 1369, 1470, 1471})
            if (text.contains(lookup_text(n)))
                return true;
        return false;
    }

    QList<Seen> seen_of(const QString& kind) const
    {
        QList<Seen> out;
        for (const Seen& s : seen_)
            if (s.kind == kind)
                out << s;
        return out;
    }
    QString seen_text() const
    {
        QStringList out;
        for (const Seen& s : seen_)
            out << QStringLiteral("%1 \"%2\" -> %3").arg(s.kind, QString(s.text).replace(QLatin1Char('\n'), QLatin1Char(' ')), s.answer);
        return out.isEmpty() ? QStringLiteral("no window") : out.join(QStringLiteral("; "));
    }
    // Waits until the answers of an action are given and its windows gone.
    void wait_quiet()
    {
        j_.wait_for([] { return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr; },
                    QStringLiteral("the windows of the action to close"), 30000);
        j_.settle(80);
    }

    // ------------------------------------------------------------ reading

    // Chooses a page of the main window by its tab, as captioned on screen.
    void page(const char* sheet)
    {
        auto* pc = dynamic_cast<TPageControl*>(j_.find(QStringLiteral("PageControl1"), main_));
        j_.check(pc != nullptr, QStringLiteral("the main window shows no pages"));
        for (int i = 0; i < pc->PageCount(); ++i)
            if (pc->Pages(i)->objectName() == QLatin1String(sheet)) {
                j_.click_tab(QStringLiteral("PageControl1"), journey::plain(pc->Pages(i)->caption()).trimmed(), main_);
                return;
            }
        j_.fail(QStringLiteral("the main window has no page %1").arg(QLatin1String(sheet)));
    }

    // The element list, read as a user reads it: its window is brought to
    // the front first, which builds it anew from the construction (it does
    // not follow every placement while it stands behind).
    QStringList shown_rows() const
    {
        QWidget* list = j_.find(QStringLiteral("DBTeile"));
        if (!list || !list->isVisible())
            return {};
        if (QApplication::activeWindow() != list->window()) {
            j_.check(Journey::bring_to_front(list->window()),
                     QStringLiteral("the element list did not come to the front within %1 s").arg(Journey::kDesktopDeadlineMs / 1000));
            Journey::settle(50);
        }
        return journey::element_rows(j_);
    }
    // The list follows a change within its timer's beat: the rows once
    // they differ from `before`, or after the beat those that stand.
    QStringList rows_after_change(const QStringList& before) const
    {
        // Three seconds of the program's time (its list timer's beat and
        // more), however long the machine takes to give them.
        QStringList rows = shown_rows();
        Journey::comes_within(3000, [&] {
            rows = shown_rows();
            return rows != before;
        });
        return rows;
    }
    // Whether a control is there for the user to use (shown and enabled).
    bool offered(const QString& name, QWidget* within) const
    {
        QWidget* w = j_.find(name, within);
        return w && w->isVisible() && w->isEnabled();
    }
    TStatusBar* status_bar() const
    {
        QWidget* editor = j_.find(QStringLiteral("Graph01"));
        return editor && editor->isVisible() ? dynamic_cast<TStatusBar*>(j_.find(QStringLiteral("StatusBar1"), editor))
                                             : nullptr;
    }
    // The change mark as shown: true when panel 0 reads "Verändert".
    bool mark_shown() const
    {
        TStatusBar* bar = status_bar();
        j_.check(bar && bar->isVisible(), QStringLiteral("the editor shows no status line"));
        const QString text = bar->Panels(0) ? bar->Panels(0)->text().trimmed() : QString();
        j_.check(text.isEmpty() || text == lookup_text(347), QStringLiteral("status panel 0 reads \"%1\"").arg(text));
        return !text.isEmpty();
    }

    // The workbench's notice of the automatic save shows while it is on.
    bool autosave_on() const
    {
        QWidget* statics = j_.find(QStringLiteral("Statik1"));
        QWidget* notice = statics ? j_.find(QStringLiteral("Panel61"), statics) : nullptr;
        return notice && notice->isVisibleTo(statics);
    }

    Disk read_disk() const
    {
        Disk d;
        auto add = [&d](const QString& folder, bool all) {
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString f = it.next();
                const QString suffix = QFileInfo(f).suffix().toLower();
                if (!all && suffix != QLatin1String("stk") && suffix != QLatin1String("st2") && !suffix.startsWith(QLatin1String("fp")))
                    continue;
                if (f == progress_file())
                    continue;
                // The references' copies, reports and pictures are the
                // oracle's own; the fresh readings lie beside them.
                if (f.startsWith(oracle::reference_folder() + QLatin1Char('/'))
                    || f.startsWith(journey::work_folder() + QStringLiteral("/fresh/")))
                    continue;
                QFile file(f);
                d[f] = file.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
                                                      : QByteArray("unreadable");
            }
        };
        add(journey::work_folder(), true);
        add(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER"), false);
        return d;
    }
    // The places (x / y, whole millimetres) of the elements the list rows
    // show, and of those a construction file holds, in order.
    static QStringList places_of(const QStringList& rows)
    {
        QStringList out;
        for (const QString& r : rows)
            out << QStringLiteral("%1/%2").arg(qRound64(journey::shown_number(r.section(QLatin1Char('|'), 0, 0))))
                       .arg(qRound64(journey::shown_number(r.section(QLatin1Char('|'), 1, 1))));
        out.sort();
        return out;
    }
    static QStringList places_in_file(const QString& path)
    {
        const construction_file::ReadResult read = construction_file::read_file(path);
        QStringList out;
        if (!read.ok())
            return {QStringLiteral("a file the program refuses to open")};
        for (const auto& n : read.numbers)
            out << QStringLiteral("%1/%2").arg(qRound64(n[std::size_t(construction_file::X)])).arg(qRound64(n[std::size_t(construction_file::Y)]));
        out.sort();
        return out;
    }
    static QByteArray digest_of(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1) : QByteArray();
    }

    // ------------------------------------------------------------ the checks after every action

    void check_state(const QString& after)
    {
        wait_quiet();
        // The statics module, when shown, shows whole.
        if (inStatics_) {
            QWidget* editor = j_.find(QStringLiteral("Graph01"));
            j_.check(editor && editor->isVisible(), QStringLiteral("after %1 the statics module shows no editor").arg(after));
            j_.check(j_.find(QStringLiteral("Statik1")) && j_.find(QStringLiteral("Statik1"))->isVisible(),
                     QStringLiteral("after %1 the statics module shows no workbench").arg(after));
            QWidget* row = j_.find(QStringLiteral("Panel4"), main_);
            j_.check(row && row->isVisible() && row->isEnabled(),
                     QStringLiteral("after %1 the statics tool row is %2").arg(after, !row || !row->isVisible() ? QStringLiteral("gone") : QStringLiteral("disabled")));
            for (const char* b : {"SpeedButton26", "SpeedButton25", "SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton7"}) {
                QWidget* w = j_.find(QString::fromLatin1(b), main_);
                j_.check(w && w->isVisible(), QStringLiteral("after %1 the statics tool row lacks %2").arg(after, QLatin1String(b)));
            }
        }
        // Nothing placed or removed but by the action's own intent.
        const QStringList rows = shown_rows();
        j_.check(comparable(rows) == comparable(expectedRows_.value_or(rows_)),
                 QStringLiteral("the element list shows\n  %1\nexpected\n  %2\n(%3)")
                     .arg(rows.join(QStringLiteral("\n  ")), expectedRows_.value_or(rows_).join(QStringLiteral("\n  ")), seen_text()));
        rows_ = rows;
        expectedRows_.reset();
        // The automatic save (on while the workbench shows its notice)
        // writes the construction into its own file, unasked, every few
        // minutes of the program's time: the file then holds what the
        // screen shows, as after a save.
        if (!file_.isEmpty() && file_ == fileSeen_ && !allowed_.contains(file_) && digest_of(file_) != fileDigest_
            && autosave_on()) {
            ++autosaved_;
            saved(file_);
        } else if (!fileSeen_.isEmpty() && file_ != fileSeen_ && !allowed_.contains(fileSeen_)
                   && QFileInfo::exists(fileSeen_) && digest_of(fileSeen_) != fileDigest_ && autosave_on()) {
            // An action that replaced the construction (a reference opened
            // and reported takes a minute of the program's time) may have
            // met the automatic save on its way: it wrote the construction
            // as it stood before into that construction's own file. The file
            // then holds the elements the list showed before the action, at
            // their places; anything else is a write of the program's own.
            const QStringList held = places_in_file(fileSeen_);
            j_.check(held == places_of(rowsAtStart_),
                     QStringLiteral("after %1 the former construction's file %2 was rewritten unasked, and it holds the "
                                    "elements at\n  %3\nnot those the list showed before\n  %4 (%5)")
                         .arg(after, fileSeen_, held.join(QStringLiteral(", ")), places_of(rowsAtStart_).join(QStringLiteral(", ")),
                              seen_text()));
            ++autosaved_;
            allowed_ << fileSeen_;
        }
        // The disk: only what a confirmed save wrote changed.
        const Disk now = read_disk();
        QStringList changed;
        for (const auto& [path, digest] : now) {
            const auto was = disk_.find(path);
            if ((was == disk_.end() || was->second != digest) && !allowed_.contains(path))
                changed << path + (was == disk_.end() ? QStringLiteral(" (new)") : QStringLiteral(" (rewritten)"));
        }
        for (const auto& [path, digest] : disk_)
            if (!now.count(path))
                changed << path + QStringLiteral(" (removed)");
        j_.check(changed.isEmpty(), QStringLiteral("after %1 the disk changed unasked: %2 (%3)")
                                        .arg(after, changed.join(QStringLiteral(", ")), seen_text()));
        disk_ = now;
        fileSeen_ = file_;
        fileDigest_ = file_.isEmpty() ? QByteArray() : digest_of(file_);
        // The change mark follows the content.
        if (inStatics_) {
            if (mark_ != Mark::Clean && comparable(rows_) == base_)
                mark_ = Mark::Either;
            if (comparable(rows_) != base_)
                mark_ = Mark::Changed;
            const bool shown = mark_shown();
            if (mark_ == Mark::Clean)
                j_.check(!shown, QStringLiteral("after %1 the construction is marked changed, but it is what was last %2 (%3)")
                                     .arg(after, baseWhat_, seen_text()));
            if (mark_ == Mark::Changed)
                j_.check(shown, QStringLiteral("after %1 the construction differs from what was last %2, but no change is marked (%3)")
                                    .arg(after, baseWhat_, seen_text()));
        }
    }

    // The construction as it stands is now what its file holds.
    // A save keeps the content; an open or "Neu" brings another.
    void rebase(const QString& what, const QString& file, const QString& contentFile, bool sameContent = false)
    {
        file_ = file;
        contentFile_ = contentFile;
        base_ = comparable(shown_rows());
        mark_ = Mark::Clean;
        baseWhat_ = what;
        if (!sameContent) {
            ++generation_;
            // Undo takes back what the user did to this construction only.
            undoable_.clear();
        }
    }
    void changed()
    {
        ++generation_;
        mark_ = Mark::Changed;
    }

    // Whether a question must come before the construction is thrown away:
    // when the walk's record says so; where a change was undone by hand the
    // mark shown decides (whether the bytes are the same again the walk
    // cannot tell from the list).
    bool must_ask() const { return mark_ == Mark::Changed || (mark_ == Mark::Either && mark_shown()); }

    // A question to save came exactly when there was a difference to keep;
    // returns the reply given, or nothing when none was asked.
    std::optional<Reply> check_save_question(bool mustAsk, const QString& what)
    {
        const QList<Seen> questions = seen_of(QStringLiteral("question"));
        if (mustAsk)
            j_.check(!questions.isEmpty(), QStringLiteral("%1 threw a changed construction away without a question (%2)").arg(what, seen_text()));
        else
            j_.check(questions.isEmpty(), QStringLiteral("%1 asked to save a construction that was not changed (%2)").arg(what, seen_text()));
        j_.check(questions.size() <= 1, QStringLiteral("%1 asked %2 times (%3)").arg(what).arg(questions.size()).arg(seen_text()));
        if (questions.isEmpty())
            return std::nullopt;
        ++replies_[questions.first().answer];
        if (noCancel_) {
            noCancel_ = false;
            j_.fail(QStringLiteral("%1: the question \"%2\" offers no \"Abbrechen\"").arg(what, questions.first().text));
        }
        return reply_;
    }

    // After a question was cancelled: nothing changed (rows, mark, file).
    void expect_unchanged_after_cancel(const QString& what, bool markBefore, const QString& fileBefore)
    {
        wait_quiet();
        j_.check(comparable(shown_rows()) == comparable(rows_),
                 QStringLiteral("%1, cancelled by %2, changed the construction (%3)").arg(what, reply_name(reply_), seen_text()));
        j_.check(mark_shown() == markBefore, QStringLiteral("%1, cancelled by %2, changed the change mark (%3)").arg(what, reply_name(reply_), seen_text()));
        j_.check(fileBefore == file_, QStringLiteral("%1, cancelled, changed the file").arg(what));
    }

    // The save a reply "Ja" made: to the construction's file, or through
    // the save dialog under a new name. Returns false when it was not made.
    bool note_save_by_yes()
    {
        const QList<Seen> dialogs = seen_of(QStringLiteral("save dialog"));
        QString target = file_;
        if (!dialogs.isEmpty())
            target = dialogs.last().answer == QLatin1String("cancelled") ? QString() : dialogs.last().answer;
        if (target.isEmpty())
            return false;
        j_.check(QFileInfo::exists(target), QStringLiteral("the save to %1 wrote no file").arg(target));
        saved(target);
        return true;
    }
    void saved(const QString& target)
    {
        allowed_ << target;
        if (!saved_.contains(target))
            saved_ << target;
        // The results of the last calculation belong to what was saved when
        // nothing changed since.
        if (calcGeneration_ == generation_ && !lastResults_.isEmpty())
            remember_results(digest_of(target), lastResults_, QStringLiteral("calculated before saving %1").arg(target));
        rebase(QStringLiteral("saved"), target, target, true);
    }

    QString new_name()
    {
        return journey::work_folder() + QStringLiteral("/walk_%1.stk").arg(++names_);
    }

    // ------------------------------------------------------------ the actions

    // The load palette, and in it a button when this construction offers it.
    bool load_palette(const QString& button)
    {
        j_.click(QStringLiteral("SpeedButton20"), main_);
        j_.settle(200);
        if (!offered(button, main_))
            return false;
        j_.click(button, main_);
        return true;
    }

    void place_load()
    {
        if (!load_palette(QStringLiteral("Einzelkraft_sekrecht")))
            return;
        QWidget* force = j_.find(QStringLiteral("DF_Kraft"));
        j_.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
        // Mostly beside a pipe or a load the list shows, where a rail carries
        // it; else anywhere along the drawing.
        QStringList carried;
        for (const QString& r : rows_)
            if (r.section(QLatin1Char('|'), 7, 7) == QLatin1String("RR") || r.section(QLatin1Char('|'), 7, 7) == QLatin1String("KF"))
                carried << r;
        QString x = QString::number(200 + 100 * rng_.bounded(19));
        QString y = QStringLiteral("2000");
        if (!carried.isEmpty() && rng_.bounded(4) != 0) {
            const QString r = carried.at(int(rng_.bounded(int(carried.size()))));
            x = QString::number(r.section(QLatin1Char('|'), 0, 0).toInt() + 50 * int(rng_.bounded(3)));
            y = r.section(QLatin1Char('|'), 1, 1);
        }
        // Now and then where a user leaves the fields (x = 0, y = 0), or a
        // little past the end of the member the list shows.
        const int where = int(rng_.bounded(8));
        if (where == 0) {
            x = QStringLiteral("0");
            y = QStringLiteral("0");
        } else if (where == 1 && member_view().known) {
            x = QString::number(qRound(member_view().end) + 100);
        }
        const QString kN = decimal(0.1 * (1 + rng_.bounded(4)));
        j_.type(QStringLiteral("Edit_x"), x, Qt::Key_Tab, force);
        j_.type(QStringLiteral("Edit_y"), y, Qt::Key_Tab, force);
        j_.type(QStringLiteral("Edit5"), kN, Qt::Key_Tab, force);
        j_.click(QStringLiteral("BitBtn1"), force);
        j_.settle(300);
        const QStringList rows = seen_.isEmpty() ? rows_after_change(rows_) : shown_rows();
        close_if_open(force);
        // Where no rail carries it the load is refused with a message.
        if (rows.size() == rows_.size() && !seen_of(QStringLiteral("message")).isEmpty())
            return;
        j_.check(rows.size() == rows_.size() + 1,
                 QStringLiteral("%1 kN at %2 mm: the list went from %3 to %4 rows (%5)").arg(kN, x).arg(rows_.size()).arg(rows.size()).arg(seen_text()));
        ++placed_;
        expectedRows_ = rows;
        edited(rows);
        changed();
    }

    // A window left open by an action is closed as a user closes it.
    void close_if_open(QWidget* w)
    {
        if (w && w->isVisible()) {
            j_.press_key(w, Qt::Key_Escape, w->objectName());
            if (w->isVisible())
                w->close();
            j_.settle(200);
        }
    }

    void bad_load()
    {
        if (!load_palette(QStringLiteral("Einzelkraft_sekrecht")))
            return;
        QWidget* force = j_.find(QStringLiteral("DF_Kraft"));
        j_.check(force && force->isVisible(), QStringLiteral("the force dialog did not open"));
        static const std::vector<QString> bad{QStringLiteral("abc"), QString(), QStringLiteral("1e999"), QStringLiteral("x1")};
        const QString typed = any(bad);
        j_.type(QStringLiteral("Edit_x"), QStringLiteral("1500"), Qt::Key_Tab, force);
        j_.type(QStringLiteral("Edit_y"), QStringLiteral("2000"), Qt::Key_Tab, force);
        j_.type(QStringLiteral("Edit5"), typed, Qt::Key_Tab, force);
        if (force->isVisible() && j_.find(QStringLiteral("BitBtn1"), force)->isEnabled())
            j_.click(QStringLiteral("BitBtn1"), force);
        j_.settle(150);
        wait_quiet();
        close_if_open(force);
        j_.check(!seen_of(QStringLiteral("message")).isEmpty(),
                 QStringLiteral("the force \"%1\" was taken without a word (%2)").arg(typed, seen_text()));
        // Nothing placed: the list checked after every action.
    }

    void place_pipe()
    {
        if (!load_palette(QStringLiteral("Rohre_R")))
            return;
        QWidget* pipes = j_.find(QStringLiteral("DatenmodulR"));
        j_.check(pipes && pipes->isVisible(), QStringLiteral("the pipe dialog did not open"));
        // The form keeps the span of a pipe last changed through it; one
        // under 100 mm shows red and places nothing: the user types one.
        if (journey::shown_number(j_.read(QStringLiteral("Edit3"), pipes)) < 100)
            j_.type(QStringLiteral("Edit3"), QStringLiteral("1000"), Qt::Key_Tab, pipes);
        // A pipe kept from a change that cannot bridge its span leaves
        // "Übernehmen" disabled: the user closes the form.
        if (!offered(QStringLiteral("Button1"), pipes)) {
            close_if_open(pipes);
            return;
        }
        j_.click(QStringLiteral("Button1"), pipes);
        j_.settle(300);
        const QStringList rows = seen_.isEmpty() ? rows_after_change(rows_) : shown_rows();
        close_if_open(pipes);
        // The form keeps the x last typed into it (a change typed one too):
        // where no rail carries the pipe there, it is refused with a message.
        if (rows.size() == rows_.size() && !seen_of(QStringLiteral("message")).isEmpty())
            return;
        j_.check(rows.size() > rows_.size(), QStringLiteral("the pipe placed nothing (%1)").arg(seen_text()));
        expectedRows_ = rows;
        edited(rows);
        changed();
    }

    void place_holder()
    {
        j_.click(QStringLiteral("SpeedButton19"), main_);
        j_.settle(200);
        QWidget* statics = j_.find(QStringLiteral("Statik1"));
        if (!offered(QStringLiteral("SpeedButton14"), statics))
            return;
        QList<QWidget*> before;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before << w;
        j_.click(QStringLiteral("SpeedButton14"), statics);
        j_.settle(200);
        QWidget* holders = j_.find(QStringLiteral("Datenmodul_WBD"));
        if (!holders || !holders->isVisible()) {
            // Other kinds keep other parts under this button: the user
            // closes what opened.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.contains(w))
                    close_if_open(w);
            return;
        }
        if (rng_.bounded(2))
            j_.click(QStringLiteral("Lage"), holders);
        QWidget* canvas = j_.usable(QStringLiteral("PaintBox1"), j_.find(QStringLiteral("Graph01")));
        const QPoint at(canvas->width() * (2 + int(rng_.bounded(5))) / 8, canvas->height() / 2);
        const QPoint global = canvas->mapToGlobal(at);
        QWidget* there = QApplication::widgetAt(global);
        if (there != canvas && !canvas->isAncestorOf(there)) {
            // The dialog covers that place: the user closes it instead.
            close_if_open(holders);
            return;
        }
        j_.click_point(canvas, at);
        j_.settle(300);
        const QStringList rows = seen_.isEmpty() ? rows_after_change(rows_) : shown_rows();
        close_if_open(holders);
        if (rows.size() != rows_.size()) {
            expectedRows_ = rows;
            edited(rows);
            changed();
        }
    }

    void bad_wall()
    {
        j_.click(QStringLiteral("SpeedButton18"), main_);
        QWidget* statics = j_.find(QStringLiteral("Statik1"));
        QWidget* button = nullptr;
        Journey::comes_within(1500, [&] {
            button = j_.find(QStringLiteral("wand_r"), statics);
            if (!button || !button->isVisible() || !button->isEnabled())
                button = nullptr;
            return button != nullptr;
        });
        if (!button)
            return;   // this construction has no right wall to move
        j_.click(button, QStringLiteral("wand_r"));
        // A calculation that ends after the click turns the workbench to its
        // warnings: then the form does not come and the user goes on.
        QWidget* wall = nullptr;
        Journey::comes_within(3000, [&] {
            wall = j_.find(QStringLiteral("Datenmodul_Wand"));
            if (!wall || !wall->isVisible())
                wall = nullptr;
            return wall != nullptr;
        });
        if (!wall)
            return;
        const QString before = j_.read(QStringLiteral("Edit1"), wall);
        static const std::vector<QString> bad{QStringLiteral("abc"), QStringLiteral("-500"), QString()};
        const QString typed = any(bad);
        j_.type(QStringLiteral("Edit1"), typed, Qt::Key_Tab, wall);
        wait_quiet();
        j_.check(!seen_of(QStringLiteral("message")).isEmpty(),
                 QStringLiteral("the wall position \"%1\" was taken without a word (%2)").arg(typed, seen_text()));
        if (wall->isVisible())
            j_.check(j_.read(QStringLiteral("Edit1"), wall) == before,
                     QStringLiteral("the wall position \"%1\" left \"%2\" in the field, not \"%3\"").arg(typed, j_.read(QStringLiteral("Edit1"), wall), before));
        close_if_open(wall);
    }

    // The grid rows of the element list shown whole (the user clicks only
    // those) whose element passes `take`.
    std::vector<int> rows_shown(const std::function<bool(const QString& row)>& take = {}) const
    {
        TStringGrid* grid = journey::element_grid(j_);
        std::vector<int> shown;
        for (int r = grid->fixedRows(); r < grid->fixedRows() + rows_.size(); ++r) {
            const TRect c = grid->CellRect(4, r);
            if (c.Right > c.Left && c.Bottom <= grid->clientHeight() && c.Top >= 0
                && (!take || take(rows_.value(r - grid->fixedRows()))))
                shown.push_back(r);
        }
        return shown;
    }

    void delete_element()
    {
        TStringGrid* grid = journey::element_grid(j_);
        // A portal on the floor places its floor again as soon as the tool
        // state next looks (within a second of the drawing's next paint):
        // deleting that floor changes nothing the walk could hold to.
        const bool floorPortal = std::any_of(rows_.begin(), rows_.end(), [](const QString& r) {
            return kind_of_row(r).startsWith(QLatin1String("TP_"));
        });
        const std::vector<int> shown = rows_shown([floorPortal](const QString& r) {
            return !(floorPortal && r.section(QLatin1Char('|'), 10, 10) == QLatin1String("WaF"));
        });
        if (shown.empty())
            return;
        const int row = any(shown);
        journey::mark_element_row(j_, row);
        j_.click(QStringLiteral("Button1"), j_.find(QStringLiteral("DBTeile")));
        j_.settle(300);
        const QStringList rows = rows_after_change(rows_);
        QStringList expected = rows_;
        const QString gone = expected.takeAt(row - grid->fixedRows());
        // A cantilever or angle bracket takes the loads placed on it along;
        // their rows name its designation, and its level, or none where the
        // force dialog placed them (then they lie at its height).
        QStringList onIt;
        if (kind_of_row(gone) == QLatin1String("AK") || kind_of_row(gone) == QLatin1String("WK")) {
            auto cell = [](const QString& row, int c) { return row.section(QLatin1Char('|'), c, c); };
            const QString level = cell(gone, 2), designation = cell(gone, 4);
            const int height = cell(gone, 1).toInt();
            for (const QString& r : expected) {
                const bool atItsHeight = std::abs(cell(r, 1).toInt() - height) <= 150;
                if ((cell(r, 6) == level || (cell(r, 6).isEmpty() && atItsHeight)) && cell(r, 9) == designation)
                    onIt << r;
            }
        }
        // What is left is what was there less the row, less loads on it.
        QStringList missing = comparable(expected);
        bool kept = true;
        for (const QString& r : comparable(rows))
            kept = missing.removeOne(r) && kept;
        QStringList loads = comparable(onIt);
        for (const QString& r : missing)
            kept = loads.removeOne(r) && kept;
        j_.check(kept,
                 QStringLiteral("deleting row %1 left\n  %2\nfrom\n  %3").arg(row).arg(rows.join(QStringLiteral("\n  ")), rows_.join(QStringLiteral("\n  "))));
        expectedRows_ = rows;
        edited(rows);
        changed();
    }

    // An action changed the elements from rows_ to rows: undo can take it
    // back. A change window that wrote may have changed only values the
    // list does not show (written: a step the list cannot tell).
    void edited(const QStringList& rows, bool written = false)
    {
        if (comparable(rows) != comparable(rows_) || written) {
            undoable_.push_back({comparable(rows_), comparable(rows)});
            // A write the list cannot show may still change what is
            // calculated: earlier results no longer belong to it.
            ++generation_;
        }
    }
    // A step the list cannot tell from no step: a change of unshown values,
    // or one that wrote what was there (which undo passes over).
    bool unseen_step() const { return !undoable_.empty() && undoable_.back().first == undoable_.back().second; }

    // The change windows the walk knows: non-modal, opened from the list
    // for an element of a kind; the field for its x (none: not typed) and
    // the button that writes the change.
    struct ChangeWindow {
        const char* kind;
        const char* window;
        const char* x;
        const char* button;
    };
    static const ChangeWindow* change_window_of(const QString& kind)
    {
        static const ChangeWindow windows[] = {
            {"KF", "DF_Kraft", "Edit_x", "BitBtn1"},       {"RR", "DatenmodulR", "Edit1", "Button2"},
            {"NC7", "Datenmodul_NC", nullptr, "BitBtn2"}, {"SK", "Datenmodul_SK", "Edit1", "BitBtn2"},
            {"AK", "Datenmodul_AK", "Edit1", "BitBtn1"},
        };
        for (const ChangeWindow& w : windows)
            if (kind == QLatin1String(w.kind))
                return &w;
        return nullptr;
    }
    static QString kind_of_row(const QString& row) { return row.section(QLatin1Char('|'), 7, 7); }
    QWidget* form_named(const char* name) const
    {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String(name) && dynamic_cast<TForm*>(w) && w->isVisible())
                return w;
        return nullptr;
    }
    // The rows the list shows now, with the window of a change in front.
    QStringList list_now()
    {
        const auto shown = [this] {
            QWidget* list = j_.find(QStringLiteral("DBTeile"));
            return list && list->isVisible();
        };
        // A recalculation the list's watch started may hold it closed a moment.
        Journey::comes_within(1500, shown);
        if (!shown()) {
            j_.click(QStringLiteral("SpeedButton23"), main_);
            Journey::comes_within(3000, shown);
        }
        return shown_rows();
    }

    // "Markiertes Element ändern" on an element of a kind with a known
    // window; a new x, its change button; at times another element deleted
    // in the list while the window stays open, and the change button
    // pressed again. The element count never changes but by the deletion.
    void change_element()
    {
        // The list may have gone behind a report's windows: the user shows it.
        list_now();
        TStringGrid* grid = journey::element_grid(j_);
        const std::vector<int> shown = rows_shown([](const QString& row) { return change_window_of(kind_of_row(row)) != nullptr; });
        if (shown.empty())
            return;
        const int row = any(shown);
        const QString element = rows_.at(row - grid->fixedRows());
        const ChangeWindow& cw = *change_window_of(kind_of_row(element));
        journey::mark_element_row(j_, row);
        j_.click(QStringLiteral("Button3"), j_.find(QStringLiteral("DBTeile")));
        j_.settle(300);
        QWidget* window = form_named(cw.window);
        if (!window) {
            // Nothing opened for it: nothing may have changed. The user
            // shows the list again ("Datenbank").
            list_now();
            expectedRows_ = rows_;
            return;
        }
        bool wrote = false;
        bool pressed = false;
        const auto take_over = [&](const QStringList& before, const QString& what) {
            auto* field = cw.x ? dynamic_cast<TEdit*>(j_.find(QString::fromLatin1(cw.x), window)) : nullptr;
            const bool xTyped = field && field->isVisible() && field->isEnabled() && !field->readOnly();
            if (xTyped) {
                const QString x = QString::number(200 + 100 * rng_.bounded(19));
                j_.type(QString::fromLatin1(cw.x), x, Qt::Key_Tab, window);
            }
            wrote = false;
            pressed = offered(QString::fromLatin1(cw.button), window);
            if (!pressed)
                return before;
            const qsizetype messages = seen_.size();
            j_.click(QString::fromLatin1(cw.button), window);
            j_.settle(300);
            wait_quiet();
            // Without a message the window wrote its element, perhaps only
            // values the list does not show.
            wrote = seen_.size() == messages;
            const QStringList rows = list_now();
            j_.check(rows.size() == before.size(),
                     QStringLiteral("the change window %1 (%2) made %3 elements of %4:\n  %5\nfrom\n  %6 (%7)")
                         .arg(QLatin1String(cw.window), what).arg(rows.size()).arg(before.size())
                         .arg(rows.join(QStringLiteral("\n  ")), before.join(QStringLiteral("\n  ")), seen_text()));
            // Only a new x was typed: the element stays what it is and
            // carries what it carried (a pipe taken over at once was written
            // with another row's size, its load 0,22 -> 0,03 kN).
            QStringList gone = comparable(before);
            QStringList came = comparable(rows);
            for (const QString& r : comparable(rows))
                gone.removeOne(r);
            for (const QString& r : comparable(before))
                came.removeOne(r);
            if (gone.size() == 1 && came.size() == 1) {
                const auto cell = [](const QString& r, int n) { return r.section(QLatin1Char('|'), n, n); };
                for (const int n : {4, 5, 7})
                    j_.check(cell(gone.first(), n) == cell(came.first(), n),
                             QStringLiteral("the change window %1 (%2), given only a new x, made\n  %3\nof\n  %4 (%5)")
                                 .arg(QLatin1String(cw.window), what, came.first(), gone.first(), seen_text()));
                // Given nothing new (a window whose place the user cannot
                // edit), the element stays where it stands.
                if (!xTyped)
                    for (const int n : {0, 1})
                        j_.check(cell(gone.first(), n) == cell(came.first(), n),
                                 QStringLiteral("the change window %1 (%2), given nothing new, moved\n  %3\nto\n  %4 (%5)")
                                     .arg(QLatin1String(cw.window), what, gone.first(), came.first(), seen_text()));
            }
            return rows;
        };
        QStringList rows = take_over(rows_, QStringLiteral("first"));
        ++changes_;
        expectedRows_ = rows;
        edited(rows, wrote);
        rows_ = rows;
        if (rng_.bounded(3) == 0 && window->isVisible() && rows_.size() > 1) {
            // Another element, or the changed one itself, deleted in the list
            // (shown again through "Datenbank" where the window that wrote
            // nothing left it closed).
            list_now();
            TStringGrid* g = journey::element_grid(j_);
            const std::vector<int> rowsShown = rows_shown();
            if (!rowsShown.empty()) {
                const int gone = any(rowsShown);
                const QString deleted = rows_.at(gone - g->fixedRows());
                journey::mark_element_row(j_, gone);
                j_.click(QStringLiteral("Button1"), j_.find(QStringLiteral("DBTeile")));
                j_.settle(300);
                const QStringList afterDelete = rows_after_change(rows_);
                j_.check(afterDelete.size() < rows_.size(), QStringLiteral("deleting %1 deleted nothing").arg(deleted));
                expectedRows_ = afterDelete;
                edited(afterDelete);
                rows_ = afterDelete;
                changed();
                if (window->isVisible()) {
                    const int messages = int(seen_of(QStringLiteral("message")).size());
                    rows = take_over(rows_, QStringLiteral("again, after ") + deleted + QStringLiteral(" was deleted"));
                    ++changesAgain_;
                    // Its own element gone: the window says so and writes nothing.
                    const bool ownGone = deleted.section(QLatin1Char('|'), -1) == element.section(QLatin1Char('|'), -1);
                    // A button the window does not offer (a pipe whose size
                    // cannot bridge its span) is not pressed: nothing to say.
                    if (ownGone && pressed) {
                        j_.check(seen_of(QStringLiteral("message")).size() > messages
                                     && seen_of(QStringLiteral("message")).last().text == lookup_text(1640),
                                 QStringLiteral("the window of the deleted %1 said nothing (%2)").arg(element, seen_text()));
                        j_.check(comparable(rows) == comparable(rows_),
                                 QStringLiteral("the window of the deleted %1 wrote (%2)").arg(element, seen_text()));
                    }
                    expectedRows_ = rows;
                    edited(rows, wrote);
                    rows_ = rows;
                }
            }
        }
        close_if_open(window);
        list_now();
        if (comparable(*expectedRows_) != base_)
            changed();
    }

    // "Rückgängig": takes back the last placement, change or deletion, one
    // element a command; with nothing to take back it says so.
    void undo()
    {
        QWidget* button = j_.find(QStringLiteral("SpeedButton13"), main_);
        if (!button || !button->isVisible())
            return;
        if (!button->isEnabled()) {
            while (unseen_step())
                undoable_.pop_back();
            j_.check(undoable_.empty(), QStringLiteral("undo is disabled with %1 steps to take back").arg(undoable_.size()));
            return;
        }
        j_.click(button, QStringLiteral("SpeedButton13"));
        // What was calculated before belongs to the construction before the
        // undo, even where the undo brought back what was last saved.
        ++generation_;
        j_.settle(300);
        wait_quiet();
        const QStringList rows = list_now();
        // Steps the list cannot tell: one taken back leaves the list as it
        // was; one passed over lets undo take back the step before.
        while (unseen_step()) {
            undoable_.pop_back();
            if (comparable(rows) == comparable(rows_)) {
                expectedRows_ = rows;
                return;
            }
        }
        if (undoable_.empty()) {
            j_.check(comparable(rows) == comparable(rows_),
                     QStringLiteral("undo with nothing to take back changed the elements (%1)").arg(seen_text()));
            j_.check(!seen_of(QStringLiteral("message")).isEmpty(),
                     QStringLiteral("undo with nothing to take back said nothing"));
            expectedRows_ = rows;
            return;
        }
        ++undone_;
        auto& [before, after] = undoable_.back();
        const qsizetype step = qAbs(before.size() - after.size());
        j_.check(comparable(rows_) == after,
                 QStringLiteral("the walk lost track of its last step (%1)").arg(seen_text()));
        if (step <= 1) {
            j_.check(comparable(rows) == before,
                     QStringLiteral("undo left\n  %1\nnot the elements before the last step\n  %2 (%3)")
                         .arg(rows.join(QStringLiteral("\n  ")), before.join(QStringLiteral("\n  ")), seen_text()));
            undoable_.pop_back();
        } else {
            // A step of several elements comes back one element a command.
            j_.check(qAbs(rows.size() - before.size()) == step - 1,
                     QStringLiteral("undo of a step of %1 elements went from %2 to %3 elements").arg(step).arg(rows_.size()).arg(rows.size()));
            after = comparable(rows);
            if (after == before)
                undoable_.pop_back();
        }
        expectedRows_ = rows;
        if (comparable(rows) != base_)
            changed();
    }

    void calculate()
    {
        j_.click(QStringLiteral("SpeedButton25"), main_);
        Journey::settle_after_calculation();
        wait_quiet();
        check_loads_named();
        QWidget* statics = j_.find(QStringLiteral("Statik1"));
        // A portal's results come in a sequence of their own after the
        // calculation, on a results page of their own (the rail's read-outs
        // stay hidden there).
        QWidget* progress = statics ? j_.find(QStringLiteral("ProgressBar2"), statics) : nullptr;
        if (progress && progress->isVisible())
            j_.wait_for([&] { return !progress->isVisible(); }, QStringLiteral("the portal's results"), 60000);
        const bool portal = std::any_of(rows_.cbegin(), rows_.cend(), [](const QString& r) {
            return r.contains(QLatin1String("TP_"));
        });
        j_.click(QStringLiteral("SpeedButton7"), main_);
        if (!portal)
            j_.wait_for([&] { QWidget* w = j_.find(QStringLiteral("maxBS"), statics); return w && w->isVisible(); },
                        QStringLiteral("the results page"), 10000);
        wait_quiet();
        QStringList values;
        if (portal) {
            // The portal's page as shown: its sections' read-outs.
            const QMap<QString, QString> face = journey::window_face(statics);
            for (auto it = face.cbegin(); it != face.cend(); ++it)
                values << it.key() + QLatin1Char('=') + it.value();
        } else {
            values = journey::results_page_values(j_) + QStringList{j_.read(QStringLiteral("Panel16nn")).trimmed()};
        }
        lastResults_ = values;
        calcGeneration_ = generation_;
        if (mark_ == Mark::Clean && !contentFile_.isEmpty())
            remember_results(digest_of(contentFile_), values, QStringLiteral("calculated after opening %1").arg(contentFile_));
    }
    // The member as the list shows it: a rail from its own x to the right
    // wall, or a single cantilever bracket over the arm its designation
    // names; and whether it is held where every load on it acts (a rail
    // with a holder at either end, a bracket fixed at its wall).
    struct MemberView {
        bool known = false;
        double start = 0, end = 0;
        bool heldAlong = false;
    };
    MemberView member_view() const
    {
        MemberView m;
        std::optional<double> rail, rightWall;
        QList<double> holders;
        QList<QStringList> brackets;
        for (const QString& r : rows_) {
            const QStringList c = r.split(QLatin1Char('|'));
            if (c.size() < 8)
                continue;
            const double x = journey::shown_number(c[0]);
            const QString& lk = c[7];
            if (lk == QLatin1String("NC7") || lk == QLatin1String("MS") || lk == QLatin1String("NC"))
                rail = x;
            else if (lk == QLatin1String("WD") && x > 0)
                rightWall = std::max(x, rightWall.value_or(x));
            else if (lk == QLatin1String("WBD"))
                holders << x;
            else if (lk == QLatin1String("AK"))
                brackets << c;
        }
        if (rail && rightWall) {
            m = {true, *rail, *rightWall, holders.contains(*rail) && holders.contains(*rightWall)};
        } else if (!rail && brackets.size() == 1) {
            static const QRegularExpression arm(QStringLiteral("^AK \\d+-(\\d+)$"));
            const auto a = arm.match(brackets.first()[4]);
            if (a.hasMatch()) {
                const double x = journey::shown_number(brackets.first()[0]);
                m = {true, x, x + a.captured(1).toDouble(), true};
            }
        }
        return m;
    }

    // Loads, pipes and ducts off the member named on the warnings page, and
    // none on a member that carries it wherever it stands.
    void check_loads_named()
    {
        const MemberView m = member_view();
        if (!m.known)
            return;
        j_.click(QStringLiteral("SpeedButton32"), main_);
        QWidget* statics = j_.find(QStringLiteral("Statik1"));
        QWidget* memo = nullptr;
        j_.wait_for([&] {
            memo = j_.find(QStringLiteral("Memo1"), statics);
            return memo && memo->isVisible();
        }, QStringLiteral("the warnings page"), 5000);
        const QString page = journey::shown_text(memo);
        std::set<std::pair<qint64, qint64>> named;
        static const QRegularExpression place(QStringLiteral("x = (-?\\d+) mm, y = (-?\\d+) mm:"));
        for (auto it = place.globalMatch(page); it.hasNext();) {
            const auto p = it.next();
            named.insert({p.captured(1).toLongLong(), p.captured(2).toLongLong()});
        }
        for (const QString& r : rows_) {
            const QStringList c = r.split(QLatin1Char('|'));
            if (c.size() < 8)
                continue;
            static const QStringList loads{QStringLiteral("KF"), QStringLiteral("RR"), QStringLiteral("LKA"),
                                           QStringLiteral("QK"), QStringLiteral("MO"), QStringLiteral("MOK")};
            if (!loads.contains(c[7]))
                continue;
            const double x = journey::shown_number(c[0]), y = journey::shown_number(c[1]);
            const bool isNamed = named.count({qRound64(x), qRound64(y)}) > 0;
            const bool off = x < m.start - 0.5 || x > m.end + 0.5;
            j_.check(!off || isNamed, QStringLiteral("%1 at x = %2, y = %3 lies off the member (%4 to %5 mm), but the warnings page reads \"%6\"")
                                          .arg(c[4], c[0], c[1]).arg(m.start).arg(m.end).arg(page.trimmed()));
            j_.check(off || !m.heldAlong || !isNamed, QStringLiteral("%1 at x = %2, y = %3 lies on the member (%4 to %5 mm), yet the warnings page names it: \"%6\"")
                                                         .arg(c[4], c[0], c[1]).arg(m.start).arg(m.end).arg(page.trimmed()));
            ++judged_;
            offSeen_ += off ? 1 : 0;
        }
    }

    // The results of one content of a construction file: the same wherever
    // they were calculated.
    void remember_results(const QByteArray& digest, const QStringList& values, const QString& how)
    {
        const auto was = results_.find(digest);
        if (was == results_.end()) {
            results_[digest] = {values, how};
            return;
        }
        ++compared_;
        j_.check(was->second.first == values,
                 QStringLiteral("the results page shows %1 %2, but %3 %4 of the same file")
                     .arg(values.join(QStringLiteral(" / ")), how, was->second.first.join(QStringLiteral(" / ")), was->second.second));
    }

    void save()
    {
        const bool named = !file_.isEmpty();
        saveName_ = new_name();
        cancelSaveDialog_ = !named && rng_.bounded(6) == 0;
        if (!menu({w_.file, w_.save}))
            return;
        wait_quiet();
        cancelSaveDialog_ = false;
        const QList<Seen> dialogs = seen_of(QStringLiteral("save dialog"));
        j_.check(named == dialogs.isEmpty(), named ? QStringLiteral("saving a construction with its file asked for a name (%1)").arg(seen_text())
                                                   : QStringLiteral("saving a new construction asked for no name (%1)").arg(seen_text()));
        if (named) {
            saved(file_);
            return;
        }
        if (dialogs.first().answer == QLatin1String("cancelled"))
            return;
        wrote(saveName_);
        saved(saveName_);
    }
    // A save under a name typed into the dialog wrote that file: the walk
    // goes on from a save that failed only with the program's words for it.
    void wrote(const QString& name)
    {
        j_.check(QFileInfo::exists(name), QStringLiteral("the save to %1 wrote no file (%2)").arg(name, seen_text()));
    }

    void save_as()
    {
        saveName_ = new_name();
        if (!menu({w_.file, w_.saveAs}))
            return;
        wait_quiet();
        j_.check(seen_of(QStringLiteral("save dialog")).size() == 1, QStringLiteral("save as showed %1").arg(seen_text()));
        wrote(saveName_);
        saved(saveName_);
    }

    // An action that may throw the construction away: the question and its
    // reply, and what the reply must have done. `act` does the action and
    // tells whether it was taken; returns true when the construction was
    // replaced.
    bool discarding(const QString& what, const std::function<bool()>& act)
    {
        const bool ask = must_ask();
        const bool markBefore = mark_shown();
        const QString fileBefore = file_;
        reply_ = any_reply();
        saveName_ = new_name();
        cancelSaveDialog_ = file_.isEmpty() && rng_.bounded(5) == 0;
        const bool taken = act();
        wait_quiet();
        cancelSaveDialog_ = false;
        if (!taken)
            return false;
        const std::optional<Reply> r = check_save_question(ask, what);
        if (r && cancels(*r)) {
            expect_unchanged_after_cancel(what, markBefore, fileBefore);
            return false;
        }
        if (r && *r == Reply::Yes && !note_save_by_yes()) {
            // The save was cancelled in its dialog: the action stops.
            expect_unchanged_after_cancel(what + QStringLiteral(" (save dialog cancelled)"), markBefore, fileBefore);
            return false;
        }
        return true;
    }

    void new_construction()
    {
        if (discarding(QStringLiteral("Neu"), [this] {
                return menu({w_.file, w_.newC});
            })) {
            // New is a fresh start: the pre-selection New may open is
            // closed by its close box, and the module shows what it showed
            // after New on the fresh start.
            close_preselection();
            const QStringList left = journey::face_differences(fresh_, journey::window_face(main_, kStaticsForms));
            j_.check(left.isEmpty(), QStringLiteral("after File > New the statics module shows what a fresh start does not:\n%1")
                                         .arg(left.join(QLatin1Char('\n'))));
            expectedRows_ = shown_rows();
            rebase(QStringLiteral("made new"), QString(), QString());
        }
    }
    void close_preselection()
    {
        QWidget* kinds = j_.find(QStringLiteral("vorauswahl"));
        if (kinds && kinds->isVisible()) {
            kinds->close();
            j_.settle(300);
        }
    }

    // A customer-edition sample through File > Open: the program takes its
    // edition until File > New or a file of the standard edition.
    void open_customer_sample()
    {
        const QString name = QLatin1String(kCustomerSamples[rng_.bounded(int(std::size(kCustomerSamples)))]);
        const QString file = sample_file(name);
        j_.check(!file.isEmpty(), QStringLiteral("the program has no sample %1").arg(name));
        openName_ = file;
        const bool replaced = discarding(QStringLiteral("File > Open %1").arg(name), [this] {
            return menu({w_.file, w_.open});
        });
        if (!replaced)
            return;
        j_.check(seen_of(QStringLiteral("open dialog")).size() == 1, QStringLiteral("File > Open showed %1").arg(seen_text()));
        expectedRows_ = shown_rows();
        j_.check(!expectedRows_->isEmpty(), QStringLiteral("the sample %1 shows no elements").arg(name));
        // A shipped sample opens as a new construction: it has no file of its own.
        rebase(QStringLiteral("opened"), QString(), file);
    }

    void open_sample()
    {
        const Sample& s = kSamples[rng_.bounded(int(std::size(kSamples)))];
        // The samples tab, the sample's button, and back to the statics tab
        // whatever the question's answer.
        const bool replaced = discarding(QStringLiteral("the sample %1").arg(QLatin1String(s.file)), [&] {
            page("TabSheet6");
            j_.click(QString::fromLatin1(s.button), main_);
            j_.settle(300);
            wait_quiet();
            page("TabSheet1");
            j_.settle(300);
            return true;
        });
        if (replaced) {
            expectedRows_ = shown_rows();
            j_.check(!expectedRows_->isEmpty(), QStringLiteral("the sample %1 shows no elements").arg(QLatin1String(s.file)));
            // In the customer edition the button opens that edition's
            // sample: the editor's title names the file opened.
            const QString title = j_.read(QStringLiteral("Panel34"), j_.find(QStringLiteral("Graph01")));
            const QString opened = title.mid(lookup_text(311).size() + 1);
            rebase(QStringLiteral("opened"), QString(), QFileInfo::exists(opened) ? opened : sample_file(QLatin1String(s.file)));
        }
    }
    // The sample's file in the program folder.
    static QString sample_file(const QString& name)
    {
        QDirIterator it(qEnvironmentVariable("PONTIX_JOURNEY_FOLDER"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (QFileInfo(f).fileName().startsWith(name, Qt::CaseInsensitive)
                && (f.endsWith(QLatin1String(".stk"), Qt::CaseInsensitive) || f.endsWith(QLatin1String(".st2"), Qt::CaseInsensitive)))
                return f;
        }
        return {};
    }

    void open_recent()
    {
        QString chosen;
        const bool replaced = discarding(QStringLiteral("opening from the recent list"), [&] {
            choose_last_item({w_.file, w_.recent}, [&](const QStringList& shown) {
                // The menu shows a long path by its end.
                QStringList ours;
                for (const QString& path : saved_)
                    if (shown.contains(recent_menu_caption(path)) && QFileInfo::exists(path) && !ours.contains(path))
                        ours << path;
                chosen = ours.isEmpty() ? QString() : ours.at(int(rng_.bounded(int(ours.size()))));
                return chosen.isEmpty() ? QString() : recent_menu_caption(chosen);
            });
            return !chosen.isEmpty();
        });
        if (replaced)
            opened(chosen);
    }

    void open_dialog()
    {
        openName_ = saved_.at(int(rng_.bounded(int(saved_.size()))));
        const bool replaced = discarding(QStringLiteral("File > Open"), [this] {
            return menu({w_.file, w_.open});
        });
        if (!replaced)
            return;
        j_.check(seen_of(QStringLiteral("open dialog")).size() == 1, QStringLiteral("File > Open showed %1").arg(seen_text()));
        opened(openName_);
    }

    void opened(const QString& path)
    {
        expectedRows_ = shown_rows();
        rebase(QStringLiteral("opened"), path, path);
    }

    // A menu command, when the menu offers it enabled: false when it is
    // greyed (the user closes the menu again).
    bool menu(const QStringList& path)
    {
        bool taken = false;
        const QString last = path.last();
        choose_last_item(path.mid(0, path.size() - 1), [&](const QStringList& shown) {
            taken = shown.contains(last);
            return taken ? last : QString();
        });
        return taken;
    }

    // Chooses an item of a menu's last level by what it shows: `pick`
    // gets the shown items' texts and returns the one to click (none: the
    // menu is closed with Escape).
    void choose_last_item(const QStringList& path, const std::function<QString(const QStringList&)>& pick)
    {
        QWidget* bar = j_.usable(QStringLiteral("ToolBar1"), main_);
        QWidget* top = nullptr;
        for (auto* b : bar->findChildren<TToolButton*>())
            if (b->isVisible() && journey::plain(b->caption()) == path.front())
                top = b;
        j_.check(top != nullptr, QStringLiteral("the menu row shows no \"%1\"").arg(path.front()));
        // Each menu is waited for as it drops down, however long a busy
        // machine takes to show it.
        j_.drop_menu(top, path.front(), path.mid(1), pick);
        j_.settle(150);
        j_.check_modals();
    }

    // "Beenden" of the statics menu, then back through the fixed-point page.
    void leave_and_return()
    {
        const QStringList before = rows_;
        inStatics_ = false;
        const bool left = discarding(QStringLiteral("leaving the statics module"), [this] {
            return menu({w_.file, w_.quit});
        });
        if (!left) {
            inStatics_ = true;
            return;
        }
        page("TabSheet2");
        const int m = int(rng_.bounded(4));
        j_.click(QString::fromLatin1(kFixedPointButtons[m]), main_);
        j_.settle(300);
        QWidget* module = j_.find(QString::fromLatin1(kFixedPointWindows[m]));
        j_.check(module && module->isVisible(), QStringLiteral("the fixed-point window %1 did not open").arg(QLatin1String(kFixedPointWindows[m])));
        page("TabSheet1");
        inStatics_ = true;
        j_.settle(500);
        // The construction is the one left, or a new empty one.
        const QStringList rows = shown_rows();
        if (comparable(rows) != comparable(before)) {
            j_.check(rows.isEmpty(), QStringLiteral("back in statics the list shows\n  %1\nnot the construction left\n  %2")
                                         .arg(rows.join(QStringLiteral("\n  ")), before.join(QStringLiteral("\n  "))));
            expectedRows_ = rows;
            rebase(QStringLiteral("made new"), QString(), QString());
        }
    }

    void visit_fixed_points()
    {
        page("TabSheet2");
        inStatics_ = false;
        const int m = int(rng_.bounded(4));
        j_.click(QString::fromLatin1(kFixedPointButtons[m]), main_);
        j_.settle(300);
        QWidget* module = j_.find(QString::fromLatin1(kFixedPointWindows[m]));
        j_.check(module && module->isVisible(), QStringLiteral("the fixed-point window %1 did not open").arg(QLatin1String(kFixedPointWindows[m])));
        page("TabSheet1");
        inStatics_ = true;
        j_.settle(300);
    }

    void quit_and_cancel()
    {
        const bool markBefore = mark_shown();
        reply_ = any(std::vector<Reply>{Reply::Cancel, Reply::Escape, Reply::CloseBox});
        main_->close();
        wait_quiet();
        j_.check(main_->isVisible(), QStringLiteral("the program ended (%1)").arg(seen_text()));
        check_save_question(true, QStringLiteral("quitting"));
        expect_unchanged_after_cancel(QStringLiteral("quitting"), markBefore, file_);
    }

    // Preview and PDF: the print dialog, then the questions. A construction
    // without a file is asked for one (Yes/No); a changed one with a file
    // is asked whether to save it first (Ja/Nein/Abbrechen): only "Ja"
    // writes it.
    void report(bool pdf)
    {
        reply_ = any_reply();
        saveName_ = new_name();
        pdfName_ = journey::work_folder() + QStringLiteral("/walk_%1.pdf").arg(++pdfs_);
        const bool named = !file_.isEmpty();
        const bool ask = named && must_ask();
        if (!menu({w_.file, pdf ? w_.pdf : w_.preview}))
            return;
        wait_quiet();
        const QList<Seen> questions = seen_of(QStringLiteral("question"));
        const bool printed = !seen_of(QStringLiteral("print")).isEmpty();
        if (named && !ask)
            j_.check(questions.isEmpty(), QStringLiteral("a report of an unchanged construction asked to save it (%1)").arg(seen_text()));
        if (ask && printed) {
            j_.check(!questions.isEmpty(), QStringLiteral("a report of a changed construction did not ask whether to save it (%1)").arg(seen_text()));
            j_.check(!noCancel_, QStringLiteral("the report's question \"%1\" offers no \"Abbrechen\"").arg(questions.first().text));
        }
        noCancel_ = false;
        // What a "Ja" saved; without it the file stays as it was (checked
        // on the disk after every action).
        bool yes = false;
        for (const Seen& s : questions)
            yes = yes || s.answer == reply_name(Reply::Yes);
        if (yes)
            note_save_by_yes();
        if (pdf && !seen_of(QStringLiteral("pdf dialog")).isEmpty())
            j_.check(QFileInfo(pdfName_).size() > 0, QStringLiteral("no PDF was written (%1)").arg(seen_text()));
    }
    void preview() { report(false); }
    void pdf() { report(true); }

    // A reference opened after whatever the walk did, calculated and
    // reported: it answers as in a fresh program. The construction the walk
    // worked on is thrown away unsaved ("Nein" to the question).
    void open_reference()
    {
        const auto& refs = oracle::references();
        const oracle::Reference& ref = refs[std::size_t(rng_.bounded(int(refs.size())))];
        const QString before = history_.isEmpty() ? QStringLiteral("the start") : history_.last();
        // What the last step set going is that step's: an edit in the AUTO
        // mode is calculated at the editor's next ticks, and its messages
        // (a fire case left with one support, say) come then. The user has
        // them before opening the reference.
        Journey::settle_after_calculation();
        wait_quiet();
        oracle::Answers a;
        a.yesToSave = false;
        j_.answer_modals_by([this, &a](QWidget* w) { return oracle::answer(j_, a, w); });
        struct Back {
            Walk* w;
            ~Back() { w->j_.answer_modals_by([w = this->w](QWidget* x) { return w->answer(x); }); }
        } back{this};
        inStatics_ = false;
        const QString copy = oracle::open_reference(j_, a, ref);
        a.yesToSave = true;
        const QString pdf = oracle::reference_folder() + QStringLiteral("/walk_%1.pdf").arg(QLatin1String(ref.name));
        const oracle::Reading now = oracle::take_reading(j_, a, ref, pdf);
        oracle::Reading fresh;
        j_.check(oracle::kept(qEnvironmentVariable("PONTIX_SAME_ANSWER_FRESH"), QLatin1String(ref.name), &fresh),
                 QStringLiteral("no fresh reading of %1").arg(QLatin1String(ref.name)));
        const oracle::Differences d = oracle::differences(fresh, now, QStringLiteral("walk_%1_%2").arg(step_).arg(QLatin1String(ref.name)));
        ++referencesRead_;
        // A difference whose every line is a state known to be carried over
        // today (being mended elsewhere) lets the walk go on, named.
        const QString name = QLatin1String(ref.name);
        const QString knownTexts = d.texts.isEmpty() ? QString() : oracle::known(QStringLiteral("walk"), name, false, d.texts);
        const QString knownPictures = d.pictures.isEmpty() ? QString() : oracle::known(QStringLiteral("walk"), name, true, d.pictures);
        const bool onlyKnown = (d.texts.isEmpty() || !knownTexts.isEmpty()) && (d.pictures.isEmpty() || !knownPictures.isEmpty());
        if (!d.empty() && onlyKnown) {
            const QString states = QStringList{knownTexts, knownPictures}.filter(QRegularExpression(QStringLiteral("."))).join(QStringLiteral("; "));
            qWarning("%s after step %s differs as known (%s):\n    %s", qPrintable(name), qPrintable(before), qPrintable(states),
                     qPrintable(d.all()));
        }
        j_.check(onlyKnown, QStringLiteral("the reference %1, opened after step %2, answers otherwise than in a fresh program:\n    %3")
                                .arg(name, before, d.all()));
        page("TabSheet1");
        inStatics_ = true;
        j_.settle(300);
        if (ref.fixed_point()) {
            // A customer-edition construction was thrown away to reach the
            // module's sample: the walk goes on from File > New.
            if (a.renewed) {
                expectedRows_ = shown_rows();
                rebase(QStringLiteral("made new"), QString(), QString());
            }
            return;
        }
        // The walk goes on with the reference as its construction.
        expectedRows_ = shown_rows();
        QString file = copy;
        for (const QString& w : a.written)
            if (w.endsWith(QLatin1String(".stk")))
                file = w;
        rebase(QStringLiteral("opened"), file, file);
        if (!saved_.contains(file))
            saved_ << file;
    }

    void note_progress() const
    {
        QFile f(progress_file());
        if (f.open(QIODevice::WriteOnly))
            f.write(j_.current_step().toUtf8());
    }

    Journey& j_;
    quint32 seed_;
    int steps_;
    QRandomGenerator rng_;
    QLocale language_;
    Words w_;
    QWidget* main_ = nullptr;
    int step_ = 0;
    QString name_;

    // The walk's record of the construction.
    QMap<QString, QString> fresh_;   // the module after New on the fresh start
    bool inStatics_ = true;
    QString file_;          // its own file; empty: none yet
    QString contentFile_;   // the file whose content it had when last opened or saved
    Mark mark_ = Mark::Clean;
    QString baseWhat_ = QStringLiteral("made new");
    QStringList base_;      // comparable rows when last saved or opened
    QStringList rows_;      // rows shown after the last action
    QStringList rowsAtStart_;   // ... and when the current action began
    std::optional<QStringList> expectedRows_;
    // What undo can take back, the last last: the elements (comparable)
    // before and after each placement, change and deletion.
    std::vector<std::pair<QStringList, QStringList>> undoable_;
    int generation_ = 0;
    QStringList lastResults_;
    int calcGeneration_ = -1;
    std::map<QByteArray, std::pair<QStringList, QString>> results_;

    QStringList saved_;     // files the walk saved
    int names_ = 0;
    int placed_ = 0;
    int compared_ = 0;
    int judged_ = 0;    // loads held against the warnings page
    int offSeen_ = 0;   // ... of them off the member
    int changes_ = 0;
    int changesAgain_ = 0;
    int undone_ = 0;
    int referencesRead_ = 0;
    std::map<QString, int> replies_;
    int pdfs_ = 0;
    Disk disk_;
    QString fileSeen_;       // the construction's own file after the last action
    QByteArray fileDigest_;  // ... and its digest then
    int autosaved_ = 0;

    // The current action's answers and what came.
    Reply reply_ = Reply::Cancel;
    QString saveName_, openName_, pdfName_;
    bool cancelSaveDialog_ = false;
    bool noCancel_ = false;
    QList<Seen> seen_;
    QStringList allowed_;

    QStringList history_;
    std::map<QString, qint64> time_;
    std::map<QString, int> count_;
};

}  // namespace random_walk

class TestRandomWalk : public QObject {
    Q_OBJECT
private slots:
    /// Faults between the fixed journeys' paths: an edit after a save or an
    /// open left unmarked, a report that overwrote the file unasked, Escape
    /// on a save question taken as "Nein", the tool row gone after leaving
    /// the module, bad values placed as others.
    void walk_at_random()
    {
        if (!journey::in_program_folder()) {
            QVERIFY2(!random_walk::language().isEmpty(),
                     qPrintable(QStringLiteral("PONTIX_WALK_LANGUAGE=%1: the program offers %2 (or \"any\")")
                                    .arg(qEnvironmentVariable("PONTIX_WALK_LANGUAGE"), random_walk::offered_codes())));
            qInfo("the walk of seed %u runs on a desktop in %s", random_walk::seed(), qPrintable(random_walk::language()));
            {
                // The walk's program runs on the desktop's own locale: one
                // the machine lacks would leave it in the C library's "C".
                pontix_test::NumericLocale desktop(qPrintable(random_walk::language()));
                const QLocale l(random_walk::language().section(QLatin1Char('.'), 0, 0));
                QVERIFY2(desktop.comma() || l.decimalPoint() != QLatin1String(","), qPrintable(desktop.missing()));
            }
            journey::Installation inst;
            // The references' fresh readings, in the walk's language.
            if (qEnvironmentVariableIntValue("PONTIX_WALK_REFERENCES") == 1) {
                    const QString fresh = oracle::fresh_readings(inst, QStringLiteral("same_answer"), inst.work() + QStringLiteral("/fresh"),
                                                             random_walk::language());
                QVERIFY2(!fresh.isEmpty(), "the fresh readings of the references could not be taken");
                qputenv("PONTIX_SAME_ANSWER_FRESH", fresh.toLocal8Bit());
            }
            QElapsedTimer walkTime;
            walkTime.start();
            const bool ok = inst.run(QStringLiteral("random_walk"), QStringLiteral("walk"), random_walk::language());
            qInfo("the walk of seed %u, %d steps, took %.0f s", random_walk::seed(), random_walk::steps(), walkTime.elapsed() / 1000.0);
            QFile progress(inst.work() + QStringLiteral("/walk-progress.txt"));
            if (progress.open(QIODevice::ReadOnly))
                QFAIL(qPrintable(QStringLiteral("the walk ended at %1").arg(QString::fromUtf8(progress.readAll()))));
            QVERIFY2(ok, qPrintable(QStringLiteral("the walk of seed %1").arg(random_walk::seed())));
            return;
        }
        if (journey::part() != QLatin1String("walk"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("walk"));
        random_walk::Walk walk(j, random_walk::seed(), random_walk::steps());
        JOURNEY_RUN(j, walk.run());
    }

    /// The walk found it: leaving the statics module moves the construction's
    /// file to the top of the recent list, but the menu kept its captions in
    /// the old order, so the entry naming one file opened another.
    void recent_entry_opens_the_file_it_names()
    {
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("random_walk"), QStringLiteral("recent")));
            return;
        }
        if (journey::part() != QLatin1String("recent"))
            QSKIP("runs in its own program");
        journey::Journey j(QStringLiteral("walk_recent"));
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            QWidget* main = j.main_window();
            auto m = [](int n) { return journey::plain(lookup_text(n, 1)); };
            const QString a = journey::work_folder() + QStringLiteral("/first.stk");
            const QString b = journey::work_folder() + QStringLiteral("/second.stk");
            j.step(QStringLiteral("a sample saved under two names"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            // The file commands are offered once the opened sample is painted.
            j.settle_after_calculation();
            for (const QString& name : {a, b}) {
                j.answer_file(name);
                j.choose_menu({m(55), m(329)});
                j.wait_for([&] { return !j.answers_pending(); }, QStringLiteral("the save"));
                j.check_answered();
            }
            auto opened = [&j] { return j.read(QStringLiteral("Panel34"), j.find(QStringLiteral("Graph01"))); };
            j.step(QStringLiteral("the first file opened from the recent list"));
            j.choose_menu({m(55), m(331), recent_menu_caption(a)});
            j.settle(500);
            j.check(opened().endsWith(a), QStringLiteral("the entry %1 opened \"%2\"").arg(a, opened()));
            j.step(QStringLiteral("the statics module left and entered again"));
            j.choose_menu({m(55), m(333)});
            j.settle(300);
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("SpeedButton33")), main);
            j.click_tab(QStringLiteral("PageControl1"), journey::tab_of(j, QStringLiteral("Panel4")), main);
            j.settle(300);
            for (const QString& name : {b, a}) {
                j.step(QStringLiteral("open %1 from the recent list").arg(name));
                j.choose_menu({m(55), m(331), recent_menu_caption(name)});
                j.settle(500);
                j.check(opened().endsWith(name), QStringLiteral("the entry %1 opened \"%2\"").arg(name, opened()));
            }
        });
    }
};

PONTIX_TEST_MAIN(TestRandomWalk)
#include "tst_random_walk.moc"
