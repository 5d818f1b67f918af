// Every number field of every window, typed into as a user types: the
// windows come from the program's own table of windows, their number fields
// from what the window's code does with their text (see NumberFieldSources.h).
// Into each field go the texts a slip of the hand or another desktop's habit
// gives; the window takes them as it takes a value (leaving the field, then
// its OK, "Übernehmen" or "Ändern"), and the journey reads the field, the
// message, the element list and the drawing. A number used other than
// typed, a text taken without a word, a refusal in other words than the
// shared check's, or a refusal that still placed or changed something fails,
// naming the window and the field.
#include "JourneyBuild.h"
#include "NumberFieldSources.h"
#include "WorkbenchPages.h"
#include "RefusedKeys.h"

#include "DatenSO.h"
#include "FormCreation.h"
#include "Folders.h"
#include "Grids.h"
#include "TextLookup.h"
#include "UserBeamList.h"
#include "Werbungu.h"

#include <QMessageBox>
#include <QToolTip>

#include <cmath>
#include <cxxabi.h>
#include <optional>
#include <typeinfo>
#include <vector>

namespace {

using journey::Journey;

// The texts typed into every number field.
const char* const kTyped[] = {"2000,5", "1,2,3", "--5", "12a", "1e3", "", "0", "-1", "99999999999"};

// Fields with a least value of their own above the drawing's 0: the journey
// types a value below it too. Keyed by window and field.
struct LeastValue {
    const char* window;
    const char* field;
    const char* below;   // a value under the least, in German notation
};
const LeastValue kLeastValues[] = {
    {"Datenmodul_Wand", "Edit2", "12"},
};

// Fields where an empty text stands for a value of the window's own (the
// line load's y: the rail's height), so that leaving them empty places
// without a word.
struct EmptyMeansDefault {
    const char* window;
    const char* field;
};
const EmptyMeansDefault kEmptyMeansDefault[] = {
    {"qbelastung", "Edit6"},
};

// Fields a window needs before it takes a value of another field, given
// first as a user gives them: the force dialog places no force of 0 kN, so
// its 0 is refused in the force's own words whatever else was typed.
struct GivenFirst {
    const char* window;
    const char* field;
    const char* value;
};
const GivenFirst kGivenFirst[] = {
    {"DF_Kraft", "Edit5", "2"},
};

// Fields whose window refuses a number of its range that the element
// cannot take with a message of its own, giving the field its previous
// value back (the workbench's level below the floor + 50 mm: "Ebene 20 mm:
// nicht möglich"). The message starts with the store's text `text_no`.
struct OwnRefusal {
    const char* window;
    const char* field;
    int text_no;
};
const OwnRefusal kOwnRefusals[] = {
    {"Statik1", "Edit3", 680},
};

// Windows a user opens with a button of the workbench that first readies
// them for what they place (the building element's dialog takes its kind
// from the button): the walk opens them so, never out of their flow.
// A button the workbench offers only under a ceiling is reached after the
// walk has placed one as a user does (in English no typed text of the
// ceiling's own walk places one).
struct OpenedBy {
    const char* window;
    const char* button;   // of the workbench, on one of its pages
    const char* fields;   // the fields the window shows when so opened
    bool underCeiling = false;
};
const OpenedBy kOpenedBy[] = {
    {"Datenmodul_Wand", "SpeedButton30", "Edit2"},               // "Decke": the ceiling's y
    {"Datenmodul_Wand", "wand_r", "Edit1"},                      // "Wand rechts": the wall's x
    {"Datenmodul_Wand", "SpeedButton26", "Edit3 Edit4", true},   // "Sockel -Decke-" (under a ceiling): B, H
};

// Number fields a user can never type into: the window shows in them, greyed,
// a value of the construction that it reads itself. The walk names them
// apart from the fields it could not reach.
struct ShownOnly {
    const char* window;
    const char* field;
    const char* shows;
};
const ShownOnly kShownOnly[] = {
    {"Eingabe02", "Edit2", "the force's y: the level of the rail it acts on"},
    {"Datenmodul_WK", "Edit2", "the angle bracket's y: the level of the rail or the place on the wall"},
};

// Fields that fail on the present code, marked so that the walk stays
// green while they wait for their mends. A mark names the window and the
// field; a marked field that passes is reported so that its mark goes.
enum KnownReason { kNotMended };
struct KnownFailure {
    const char* window;
    const char* field;
    KnownReason reason;
};
const std::vector<KnownFailure> kKnownFailures = {};

// Fields that hold a count of things (a whole number of copies): their
// digits-only rule may refuse a separator with its hint and keep the digits
// typed. In every other field a refused separator must not join the digits
// on either side into another number ("2000,5" kept as 20005, "1,2,3" as
// 123): the hint tells of the key, not of the number the field now holds.
struct CountField {
    const char* window;
    const char* field;
    const char* counts;   // what the number counts
};
const CountField kCounts[] = {
    {"Drucken", "Edit1", "copies to print"},
    {"Statik1", "Edit10", "sliding bearings of a pipe run"},
};

// The journey's parts: the windows with number fields are dealt round
// these groups in the order of the window table.
constexpr int kGroups = 4;

// The part that also types into the one grid cell a user types a number
// into: the special beam's length L (its dialog has no edit).
constexpr int kSpecialBeamGroup = 3;

// A special beam of the user's own list, as the older catalogue program
// writes it: the beam dialog places nothing without one.
const char* const kSpecialBeamLine = "1;Journey beam;12.50;S235JR;100.00;115.00;500.00;;235;210000;";

// What the typed text means in the user's number format, read here
// independently of the program: an optional sign, digits (grouped by the
// thousands separator in threes, or not at all), a decimal part, an
// exponent. Anything else is no number.
std::optional<double> meaning(const QString& typed)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QString dec = QRegularExpression::escape(QString(FormatSettings().DecimalSeparator));
    const QString th = QRegularExpression::escape(QString(FormatSettings().ThousandSeparator));
    const QRegularExpression re(QStringLiteral("^([+-]?)(\\d+|\\d{1,3}(?:%1\\d{3})+)(?:%2(\\d+))?(?:[eE]([+-]?\\d+))?$").arg(th, dec));
    const auto m = re.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    QString c = m.captured(1) + m.captured(2).remove(FormatSettings().ThousandSeparator);
    if (!m.captured(3).isEmpty())
        c += QLatin1Char('.') + m.captured(3);
    if (!m.captured(4).isEmpty())
        c += QLatin1Char('e') + m.captured(4);
    bool ok = false;
    const double v = c.toDouble(&ok);   // C locale: the text was made so above
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The number a reader that drops what it does not understand makes of the
// text ("2000,5" → 20005, "1e3" → 13, "--5" → 5): a value the text does not mean.
std::optional<double> dropped_reading(const QString& typed)
{
    QString digits;
    for (QChar c : typed)
        if (c.isDigit())
            digits += c;
    if (digits.isEmpty())
        return std::nullopt;
    return digits.toDouble();
}

QString number_text(double v)
{
    return FormatFloat(QStringLiteral("0.###"), v);
}

// The numbers of a row of the element list.
QList<double> row_numbers(const QString& row)
{
    QList<double> out;
    for (const QString& cell : row.split(QLatin1Char('|')))
        if (auto v = meaning(cell))
            out << *v;
    return out;
}

QString class_name(const QObject* o)
{
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const QString out = status == 0 && d ? QString::fromLatin1(d) : QString::fromLatin1(typeid(*o).name());
    std::free(d);
    return out;
}

// One row of the table: what was typed where, and what became of it.
struct Row {
    QString window;
    QString field;
    QString typed;
    QString used;
    QString message;
    QString why;
};

class Walk {
public:
    explicit Walk(Journey& j) : j_(j) {}

    // The windows of this part, the number fields they show, each typed into.
    void run(int group)
    {
        const auto sources = number_journey::number_fields_in_sources(qEnvironmentVariable("PONTIX_SOURCE_DIR"),
                                                                      {QStringLiteral("planning")});
        j_.check(!sources.byClass.isEmpty(), QStringLiteral("no window source was found below PONTIX_SOURCE_DIR"));
        // A window opened out of its flow may ask or warn: every modal
        // window is answered, and what it said kept.
        answer_everything();
        // A window the walk showed and the program then shows modally is
        // modal without the toolkit knowing (its modality came after it
        // showed): it is answered all the same.
        QTimer watchdog;
        watchdog.setInterval(250);
        QObject::connect(&watchdog, &QTimer::timeout, [this] { close_hidden_modals(); });
        watchdog.start();
        int withFields = 0;
        for (const ProgramWindow& pw : program_windows()) {
            TForm* form = pw.get();
            if (!form)
                continue;
            const QString cls = class_name(form);
            if (sources.developerViews.contains(cls)) {
                developerViews_ << form->objectName();
                continue;
            }
            const QSet<QString> names = number_journey::number_fields_of(sources, cls);
            QStringList fields;
            for (const QString& n : names)
                if (field_of(form, n))
                    fields << n;
            if (fields.isEmpty())
                continue;
            if (withFields++ % kGroups != group)
                continue;
            fields.sort();
            walk_window(form, fields);
        }
        if (group == kSpecialBeamGroup)
            walk_special_beam_length();
        // The fields of pages only a construction of their own kind shows
        // (the menus of File > New drop down meanwhile).
        deferred_.walk(j_, &building_, [this](TForm* form, const QStringList& fields) { walk_window(form, fields); });
        j_.answer_modals_by({});
    }

    const QList<Row>& rows() const { return rows_; }
    const QStringList& walked() const { return walked_; }
    const QStringList& unreached() const { return unreached_; }
    const QStringList& shown_only() const { return shownOnly_; }
    const QStringList& developer_views() const { return developerViews_; }

private:
    static QWidget* own_form(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (dynamic_cast<TForm*>(p))
                return p;
        return nullptr;
    }

    // The edit of this name that the window itself holds (a window may
    // make its controls anew).
    static TEdit* field_of(TForm* form, const QString& name)
    {
        for (QWidget* w : form->findChildren<QWidget*>(name))
            if (auto* e = dynamic_cast<TEdit*>(w); e && own_form(e) == form)
                return e;
        return nullptr;
    }

    void walk_window(TForm* window, const QStringList& fields)
    {
        QPointer<TForm> form = window;
        const QString name = window->objectName();
        const bool shownBefore = window->isVisible();
        for (const QString& field : fields) {
            // A window opened by another button than the last field's shows
            // other fields: it is closed and opened by the field's button.
            if (const QString by = opener_button(name, field); form && !by.isEmpty() && by != openedBy_ && form->isVisible())
                form->Close();
            openedBy_ = opener_button(name, field);
            QStringList typed;
            for (const char* t : kTyped)
                typed << QString::fromLatin1(t);
            for (const LeastValue& l : kLeastValues)
                if (name == QLatin1String(l.window) && field == QLatin1String(l.field))
                    typed << QString::fromLatin1(l.below);
            bool reached = true;
            for (const QString& t : typed) {
                QString why;
                TEdit* e = form ? field_of(form, field) : nullptr;
                if (!e)
                    why = QStringLiteral("the window or the field is gone");
                if (!e || !number_journey::bring_into_view(j_, form, e, &why, opener(name, field))) {
                    if (const ShownOnly* o = shown_only(name, field); o && e && !e->isEnabled())
                        shownOnly_ << QStringLiteral("%1 %2: %3").arg(name, field, QLatin1String(o->shows));
                    else if (!e || !deferred_.defer(form, e, field))
                        unreached_ << QStringLiteral("%1 %2: %3").arg(name, field, why);
                    reached = false;
                    break;
                }
                give_first(form, field);
                if (!try_value(form, e, t))
                    reached = false;
            }
            if (reached)
                walked_ << name + QLatin1Char(' ') + field;
        }
        if (form && !shownBefore && form->isVisible())
            form->Hide();
        Journey::settle();
    }

    // The length L of a special beam, typed into its cell of the beam
    // dialog's coordinates grid: the dialog opens modally at a click on the
    // drawing after the palette's "Sonderträger"; "Übernehmen" takes it.
    void walk_special_beam_length()
    {
        const QString window = QStringLiteral("Datenmodul_So");
        const QString field = QStringLiteral("StringGrid1 L");
        j_.step(QStringLiteral("a special beam in the user's own list"));
        const QString list = user_file(WERBUNG ? WERBUNG->Edit1->text() : QString(),
                                       QStringLiteral("Individuelle Daten/") + special_beam_file, UserFileAccess::Write);
        if (!QFileInfo::exists(list)) {
            QFile f(list);
            j_.check(f.open(QIODevice::WriteOnly), QStringLiteral("the user's beam list %1 cannot be written").arg(list));
            f.write(QByteArray(kSpecialBeamLine) + "\r\n");
        }
        auto* statik = dynamic_cast<TForm*>(j_.find(QStringLiteral("Statik1")));
        const auto named = statik ? statik->findChildren<TSpeedButton*>(QStringLiteral("SpeedButton28")) : QList<TSpeedButton*>();
        TSpeedButton* palette = named.isEmpty() ? nullptr : named.front();
        QStringList typed;
        for (const char* t : kTyped)
            typed << QString::fromLatin1(t);
        for (const QString& t : std::as_const(typed)) {
            j_.step(QStringLiteral("%1, %2: \"%3\"").arg(window, field, t));
            if (lastChanged_)
                j_.settle_after_calculation();
            QString why;
            if (!palette || !number_journey::bring_into_view(j_, statik, palette, &why)) {
                unreached_ << QStringLiteral("%1 %2: the palette's \"Sonderträger\" cannot be clicked: %3").arg(window, field, why);
                break;
            }
            const QStringList rowsBefore = element_rows();
            const QImage drawnBefore = drawing();
            said_.clear();
            QString previous, shown, after;
            bool opened = false;
            j_.answer_modals_by([&](QWidget* w) {
                if (auto* box = qobject_cast<QMessageBox*>(w)) {
                    said_ << box->text();
                    number_journey::acknowledge(box);
                    return true;
                }
                if (w->objectName() != window) {
                    leave_window(w);
                    return true;
                }
                opened = true;
                type_beam_length(w, t, &previous, &shown, &after);
                return true;
            });
            journey::mouse_click(palette, Qt::LeftButton, Qt::NoModifier, palette->rect().center());
            Journey::settle();
            typingBeam_ = true;
            const bool clicked = click_free_canvas();
            if (clicked)
                j_.wait_for([] { return !QApplication::activeModalWidget(); }, QStringLiteral("the beam dialog and its messages"));
            typingBeam_ = false;
            answer_everything();
            if (!clicked) {
                unreached_ << QStringLiteral("%1 %2: no place of the drawing is free to click").arg(window, field);
                break;
            }
            Journey::settle(100);
            if (!opened) {
                unreached_ << QStringLiteral("%1 %2: the click on the drawing did not open the dialog").arg(window, field);
                break;
            }
            Row r;
            r.window = QStringLiteral("%1 \"%2\"").arg(window, Datenmodul_So ? Datenmodul_So->caption() : QString());
            r.field = field;
            r.typed = t;
            r.message = said_.join(QStringLiteral(" / "));
            const QStringList rowsAfter = element_rows();
            const bool changed = rowsAfter != rowsBefore || drawing() != drawnBefore;
            lastChanged_ = changed;
            r.why = judge(t, shown, QString(), previous, after, changed, rowsBefore, rowsAfter, window, field, &r.used);
            if (!r.why.isEmpty()) {
                rows_ << r;
                j_.shot(QStringLiteral("%1_L_%2").arg(window).arg(rows_.size()), j_.main_window());
            }
            if (&t == &typed.back())
                walked_ << window + QLatin1Char(' ') + field;
        }
    }

    // In the open beam dialog: the cell L chosen, its text replaced by
    // `typed` as a user types over it (F2, Backspace), "Übernehmen"; a
    // dialog that refused the length is left with its "Abbruch".
    void type_beam_length(QWidget* dialog, const QString& typed, QString* previous, QString* shown, QString* after)
    {
        auto* grid = dynamic_cast<TStringGrid*>(j_.find(QStringLiteral("StringGrid1"), dialog));
        QWidget* take = j_.find(QStringLiteral("BitBtn1"), dialog);
        QWidget* cancel = j_.find(QStringLiteral("BitBtn2"), dialog);
        if (!grid || !take || !cancel) {
            j_.cannot_answer(dialog, QStringLiteral("the beam dialog has no length cell or buttons"));
            return;
        }
        QPointer<QWidget> guard = dialog;
        *previous = grid->cells(1, 2);
        dialog->window()->raise();
        dialog->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog->window(), Journey::kDesktopDeadlineMs)) {
            j_.cannot_answer(dialog, QStringLiteral("the beam dialog does not become active"));
            return;
        }
        const TRect cell = grid->CellRect(1, 2);
        j_.click_point(grid, QPoint((cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2));
        journey::key_click(QApplication::focusWidget(), Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (auto* e : grid->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        if (!editor) {
            j_.cannot_answer(dialog, QStringLiteral("the length cell does not open for typing"));
            return;
        }
        journey::key_click(editor, Qt::Key_Backspace);
        journey::key_clicks(editor, typed);
        *shown = editor->text();
        journey::mouse_click(take, Qt::LeftButton, Qt::NoModifier, take->rect().center());
        Journey::settle(200);
        j_.wait_for([&] { return !guard || QApplication::activeModalWidget() == guard.data() || !guard->isVisible(); },
                    QStringLiteral("the beam dialog's answer"));
        *after = grid->cells(1, 2);
        if (guard && guard->isVisible())
            journey::mouse_click(cancel, Qt::LeftButton, Qt::NoModifier, cancel->rect().center());
    }

    // A click on the drawing where no window stands over it; false where
    // there is no such place.
    bool click_free_canvas()
    {
        QWidget* canvas = j_.find(QStringLiteral("PaintBox1"), j_.find(QStringLiteral("Graph01")));
        if (!canvas || !canvas->isVisible())
            return false;
        for (int fy : {2, 1, 3})
            for (int fx : {2, 1, 3}) {
                const QPoint at(canvas->width() * fx / 4, canvas->height() * fy / 4);
                QWidget* there = QApplication::widgetAt(canvas->mapToGlobal(at));
                if (there != canvas && !canvas->isAncestorOf(there))
                    continue;
                journey::mouse_move(canvas, at);
                journey::mouse_click(canvas, Qt::LeftButton, Qt::NoModifier, at);
                return true;
            }
        return false;
    }

    // How a user opens the window, where it is not simply shown.
    std::function<void()> opener(const QString& window, const QString& field)
    {
        for (const OpenedBy& o : kOpenedBy)
            if (window == QLatin1String(o.window)
                && QString::fromLatin1(o.fields).split(QLatin1Char(' ')).contains(field))
                return [this, button = QString::fromLatin1(o.button), underCeiling = o.underCeiling] {
                    auto* statik = dynamic_cast<TForm*>(j_.find(QStringLiteral("Statik1")));
                    const auto named = statik ? statik->findChildren<TSpeedButton*>(button) : QList<TSpeedButton*>();
                    TSpeedButton* b = named.isEmpty() ? nullptr : named.front();
                    if (b && underCeiling && !b->isEnabled())
                        place_ceiling(statik, b);
                    QString why = QStringLiteral("it is not there");
                    const bool usable = b && (why.clear(), number_journey::bring_into_view(j_, statik, b, &why));
                    j_.check(usable, QStringLiteral("the workbench's %1 cannot be clicked: %2").arg(button, why));
                    journey::mouse_click(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
                    Journey::settle();
                };
        return {};
    }

    // A ceiling at 2500 mm, placed as a user places one: "Decke", its y,
    // "Übernehmen"; the workbench then offers `waiting`.
    void place_ceiling(TForm* statik, TSpeedButton* waiting)
    {
        j_.step(QStringLiteral("a ceiling at 2500 mm, under which %1 is offered").arg(waiting->objectName()));
        const auto named = statik->findChildren<TSpeedButton*>(QStringLiteral("SpeedButton30"));
        TSpeedButton* decke = named.isEmpty() ? nullptr : named.front();
        QString why = QStringLiteral("it is not there");
        j_.check(decke && (why.clear(), number_journey::bring_into_view(j_, statik, decke, &why)),
                 QStringLiteral("the workbench's \"Decke\" cannot be clicked: %1").arg(why));
        journey::mouse_click(decke, Qt::LeftButton, Qt::NoModifier, decke->rect().center());
        Journey::settle();
        QWidget* form = j_.find(QStringLiteral("Datenmodul_Wand"));
        j_.check(form && form->isVisible(), QStringLiteral("the ceiling's window did not open"));
        // The form lays itself out for the ceiling a moment after it opens.
        j_.wait_for([&] { return !j_.find(QStringLiteral("PanelE1"), form)->isVisible(); },
                    QStringLiteral("the ceiling form's layout"), 3000);
        j_.type(QStringLiteral("Edit2"), QStringLiteral("2500"), Qt::Key_Tab, form);
        j_.click(QStringLiteral("BitBtn1"), form);
        if (form->isVisible())
            dynamic_cast<TForm*>(form)->Close();
        // The window hidden with the focus would not be activated at its
        // next showing: the main window takes the focus back first.
        if (QWidget* main = j_.main_window(); main && !main->isActiveWindow()) {
            main->activateWindow();
            j_.wait_for([main] { return main->isActiveWindow(); }, QStringLiteral("the main window to take the focus back"));
        }
        j_.wait_for([waiting] { return waiting->isEnabled(); },
                    QStringLiteral("%1 to be offered under the ceiling").arg(waiting->objectName()), 5000);
    }

    static const ShownOnly* shown_only(const QString& window, const QString& field)
    {
        for (const ShownOnly& o : kShownOnly)
            if (window == QLatin1String(o.window) && field == QLatin1String(o.field))
                return &o;
        return nullptr;
    }

    static QString opener_button(const QString& window, const QString& field)
    {
        for (const OpenedBy& o : kOpenedBy)
            if (window == QLatin1String(o.window)
                && QString::fromLatin1(o.fields).split(QLatin1Char(' ')).contains(field))
                return QString::fromLatin1(o.button);
        return {};
    }

    QStringList element_rows()
    {
        QWidget* list = j_.find(QStringLiteral("DBTeile"));
        if (list && !list->isVisible()) {
            j_.click(QStringLiteral("SpeedButton23"), j_.main_window());
            Journey::settle(200);
        }
        return journey::element_rows(j_);
    }

    QImage drawing()
    {
        QWidget* canvas = j_.find(QStringLiteral("PaintBox1"), j_.find(QStringLiteral("Graph01")));
        return canvas ? canvas->grab().toImage() : QImage();
    }

    // The window's own button that takes its values, as it shows it: one
    // that takes them over before one that changes the marked element (a
    // placement window shows both, and its "Ändern" closes it).
    QWidget* accept_button(TForm* form)
    {
        // The pipe run's page takes its values with "Alles Übernehmen".
        const QStringList captions = {lookup_text(365), lookup_text(1330), QStringLiteral("OK"), QStringLiteral("Übernehmen"),
                                      lookup_text(1315), lookup_text(366), QStringLiteral("Ändern")};
        QWidget* best = nullptr;
        qsizetype rank = captions.size();
        for (QWidget* w : form->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || own_form(w) != form)
                continue;
            if (!dynamic_cast<TButton*>(w) && !dynamic_cast<TSpeedButton*>(w))
                continue;
            const qsizetype at = captions.indexOf(journey::plain(journey::shown_text(w)).trimmed());
            if (at >= 0 && at < rank) {
                best = w;
                rank = at;
            }
        }
        return best;
    }

    // Every modal window that comes while a value is taken: a message is
    // kept and acknowledged, anything else kept and closed.
    void answer_everything()
    {
        j_.answer_modals_by([this](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                said_ << box->text();
                number_journey::acknowledge(box);
                return true;
            }
            leave_window(w);
            return true;
        });
    }

    void close_hidden_modals()
    {
        // The beam dialog stays under its refusal's message till the walk
        // has read it.
        if (leaving_ || building_ || typingBeam_)
            return;
        // A menu that drops down runs a loop of its own: closed as Escape closes it.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            said_ << QStringLiteral("[menu]");
            popup->close();
            return;
        }
        for (QWidget* w : QApplication::allWidgets()) {
            if (!w->isWindow() || !w->isVisible() || w->windowModality() == Qt::NonModal
                || w == QApplication::activeModalWidget() || qobject_cast<QMessageBox*>(w))
                continue;
            leaving_ = true;
            leave_window(w);
            leaving_ = false;
            return;
        }
    }

    void leave_window(QWidget* w)
    {
        said_ << QStringLiteral("[window %1]").arg(w->objectName());
        // Left as a user leaves a window he did not ask for: Escape,
        // else its close box; one that refuses both is put away.
        QPointer<QWidget> guard = w;
        journey::key_click(w, Qt::Key_Escape);
        Journey::settle();
        if (guard && guard->isVisible()) {
            if (auto* d = qobject_cast<QDialog*>(guard.data()))
                d->reject();
            else
                guard->close();
            Journey::settle();
        }
        if (guard && guard->isVisible()) {
            said_ << QStringLiteral("[window %1 does not close]").arg(guard->objectName());
            guard->hide();
        }
    }

    // The fields the window needs besides `walked`, typed in as a user does.
    void give_first(TForm* window, const QString& walked)
    {
        for (const GivenFirst& g : kGivenFirst) {
            if (window->objectName() != QLatin1String(g.window) || walked == QLatin1String(g.field))
                continue;
            TEdit* e = field_of(window, QLatin1String(g.field));
            if (!e || !e->isVisible() || e->text() == QLatin1String(g.value))
                continue;
            j_.type(QLatin1String(g.field), QLatin1String(g.value), Qt::Key_Tab, window);
        }
    }

    // False when the text could not be typed into the field.
    bool try_value(TForm* window, TEdit* edit, const QString& typed)
    {
        QPointer<TForm> form = window;
        QPointer<TEdit> e = edit;
        const QString name = window->objectName();
        const QString caption = window->caption();
        const QString field = edit->objectName();
        j_.step(QStringLiteral("%1, %2: \"%3\"").arg(name, field, typed));
        if (qEnvironmentVariableIsSet("PONTIX_NUMBERS_TRACE"))
            qInfo().noquote() << j_.current_step();
        // A value taken before placed or changed something: the drawing
        // follows at the workbench's next refresh, before this value is tried.
        if (lastChanged_)
            j_.settle_after_calculation();
        const QStringList rowsBefore = element_rows();
        const QImage drawnBefore = drawing();
        const QString previous = e->text();
        said_.clear();
        QPointer<QLineEdit> line = e->lineEdit();
        window->window()->raise();
        window->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(window->window(), Journey::kDesktopDeadlineMs)) {
            unreached_ << QStringLiteral("%1 %2: the window does not become active").arg(name, field);
            return false;
        }
        journey::mouse_click(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
        Journey::settle();
        if (!line || !line->hasFocus()) {
            QWidget* focus = QApplication::focusWidget();
            QWidget* modal = QApplication::activeModalWidget();
            unreached_ << QStringLiteral("%1 %2: the field takes no focus (focus at %3 in %4, modal %5, field %6)")
                              .arg(name, field, focus ? focus->objectName() : QStringLiteral("none"),
                                   focus && focus->window() ? focus->window()->objectName() : QStringLiteral("-"),
                                   modal ? modal->objectName() : QStringLiteral("none"),
                                   line ? (line->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled")) : QStringLiteral("gone"))
                       + QStringLiteral(", window %4, active window %1, keyboard grab %2, after \"%3\"")
                             .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : QStringLiteral("none"),
                                  QWidget::keyboardGrabber() ? QWidget::keyboardGrabber()->objectName() : QWidget::mouseGrabber() ? QStringLiteral("mouse: ") + QWidget::mouseGrabber()->objectName() : QStringLiteral("none"),
                                  lastSaid_.join(QStringLiteral(" / ")),
                                  form ? (form->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")) : QStringLiteral("gone"));
            return false;
        }
        QToolTip::hideText();
        journey::key_click(line, Qt::Key_A, Qt::ControlModifier);
        // A field that filters keys may not take Ctrl+A: End, then
        // Shift+Home selects the whole line as well.
        journey::key_click(line, Qt::Key_End);
        journey::key_click(line, Qt::Key_Home, Qt::ShiftModifier);
        journey::key_click(line, Qt::Key_Backspace);
        journey::key_clicks(line, typed);
        const QString shown = e ? e->text() : QString();
        // A refused key's hint stands below the field; older fields show it
        // as a tooltip.
        QString hint = e ? e->shownRefusedKeysHint() : QString();
        if (hint.isEmpty() && QToolTip::isVisible())
            hint = QToolTip::text();
        if (line)
            journey::key_click(line, Qt::Key_Tab);
        Journey::settle(200);
        // A window whose button leads on to the next window of a flow (the
        // project data to the address) is taken once that way; after that
        // its fields are taken as they are left.
        if (said_.isEmpty() && form && form->isVisible() && !leadsOn_.contains(name))
            if (QWidget* ok = accept_button(form)) {
                if (qEnvironmentVariableIsSet("PONTIX_NUMBERS_TRACE"))
                    qInfo().noquote() << "  takes with" << ok->objectName();
                journey::mouse_click(ok, Qt::LeftButton, Qt::NoModifier, ok->rect().center());
                Journey::settle(300);
                for (const QString& m : std::as_const(said_))
                    if (m.startsWith(QLatin1String("[window ")))
                        leadsOn_.insert(name);
            }
        j_.wait_for([] { return !QApplication::activeModalWidget(); }, QStringLiteral("the messages to be answered"));
        Journey::settle(100);
        lastSaid_ = said_;

        Row r;
        r.window = QStringLiteral("%1 \"%2\"").arg(name, caption);
        r.field = field;
        r.typed = typed;
        r.message = said_.join(QStringLiteral(" / "));
        const QString after = e ? e->text() : previous;
        const QStringList rowsAfter = element_rows();
        const bool changed = rowsAfter != rowsBefore || drawing() != drawnBefore;
        lastChanged_ = changed;
        r.why = judge(typed, shown, hint, previous, after, changed, rowsBefore, rowsAfter, name, field, &r.used);
        if (!r.why.isEmpty()) {
            rows_ << r;
            j_.shot(QStringLiteral("%1_%2_%3").arg(name, field).arg(rows_.size()), form && form->isVisible() ? form.data() : nullptr);
        }
        return true;
    }

    static bool empty_means_default(const QString& window, const QString& field)
    {
        for (const EmptyMeansDefault& d : kEmptyMeansDefault)
            if (window == QLatin1String(d.window) && field == QLatin1String(d.field))
                return true;
        return false;
    }

    static bool counts_things(const QString& window, const QString& field)
    {
        for (const CountField& c : kCounts)
            if (window == QLatin1String(c.window) && field == QLatin1String(c.field))
                return true;
        return false;
    }

    // The decimal and thousands separators in a text: "," and "." in
    // either format.
    static qsizetype separators(const QString& text)
    {
        return text.count(QLatin1Char(',')) + text.count(QLatin1Char('.'));
    }

    bool below_least(const QString& window, const QString& field, double v) const
    {
        for (const LeastValue& l : kLeastValues)
            if (window == QLatin1String(l.window) && field == QLatin1String(l.field))
                return v < QString::fromLatin1(l.below).toDouble() + 1;
        return false;
    }

    // Empty when the window took the text as it should; else why not, and
    // in `used` what it used.
    QString judge(const QString& typed, const QString& shown, const QString& hint, const QString& previous,
                  const QString& after, bool changed, const QStringList& rowsBefore, const QStringList& rowsAfter,
                  const QString& window, const QString& field, QString* used) const
    {
        const QString stays = lookup_text(1581).section(QStringLiteral(". "), -1);
        const bool shared = !said_.isEmpty() && said_.front().endsWith(stays);
        *used = after;
        if (shown != typed && hint.isEmpty())
            return QStringLiteral("the field took \"%1\" of the typed \"%2\" without a sign").arg(shown, typed);
        const std::optional<double> typedMeaning = meaning(shown != typed && !hint.isEmpty() ? shown : typed);
        // A separator the field refused (with its hint) leaves the digits
        // on either side joined: a number nobody typed, unless the field
        // counts things. It fails where the field keeps it or an element
        // takes it.
        if (shown != typed && !hint.isEmpty() && separators(shown) < separators(typed) && !counts_things(window, field)) {
            const std::optional<double> joined = meaning(shown);
            const std::optional<double> meantTyped = meaning(typed);
            if (joined && (!meantTyped || (*joined != *meantTyped && *joined != std::round(*meantTyped)))) {
                *used = number_text(*joined);
                if (meaning(after) == joined)
                    return QStringLiteral("the field refused a separator of \"%1\" and holds %2").arg(typed, number_text(*joined));
                for (const QString& row : rowsAfter)
                    if (!rowsBefore.contains(row) && row_numbers(row).contains(*joined))
                        return QStringLiteral("the field refused a separator of \"%1\" and the element list shows %2: %3")
                            .arg(typed, number_text(*joined), row);
                *used = after;
            }
        }
        if (shared) {
            // A refusal of another field of the window leaves this one as
            // typed (an empty text is in every message; refused itself, the
            // field would show its previous text again).
            const bool otherField = after == typed && (typed.trimmed().isEmpty() || !said_.front().contains(typed.trimmed()));
            // A field that held no number gets a value of its range back.
            const bool hadNumber = meaning(previous).has_value();
            // The window may show the value in its own format ("0" as "0.0").
            const bool sameValue = after == previous || (hadNumber && meaning(after) == meaning(previous));
            if (!otherField && hadNumber && !sameValue)
                return QStringLiteral("after the refusal the field shows \"%1\", not its previous \"%2\"").arg(after, previous);
            if (changed)
                return QStringLiteral("the refusal still placed or changed something");
            if (shown != typed && !said_.front().contains(typed.trimmed()))
                return QStringLiteral("the message names \"%1\", which was not typed").arg(shown);
            return {};
        }
        for (const OwnRefusal& o : kOwnRefusals)
            if (window == QLatin1String(o.window) && field == QLatin1String(o.field) && !said_.isEmpty()
                && said_.front().startsWith(lookup_text(o.text_no)) && typedMeaning
                && said_.front().contains(number_text(*typedMeaning)) && after == previous && !changed)
                return {};
        // A message of the window's own about what the value does (a rail
        // already there, a capacity passed) follows a number it took; after
        // a text that is no number it tells of a value nobody typed.
        if (!said_.isEmpty() && !typedMeaning && !typed.trimmed().isEmpty())
            return QStringLiteral("\"%1\" is no number, and the window answered in its own words").arg(typed);
        // Taken without a word: what the field kept is what the user meant.
        const QString effective = shown != typed ? shown : typed;   // a refused key was shown with its hint
        const std::optional<double> meant = meaning(effective);
        if (!meant) {
            if (effective.trimmed().isEmpty())
                return changed && !empty_means_default(window, field)
                           ? QStringLiteral("an empty field placed or changed something without a message")
                           : QString();
            if (changed)
                return QStringLiteral("\"%1\" is no number, yet something was placed or changed without a message").arg(effective);
            return QStringLiteral("\"%1\" is no number, and the window kept it without a message").arg(effective);
        }
        if (below_least(window, field, *meant))
            return QStringLiteral("a value below the field's least was taken without the range message");
        if (const auto shownNow = meaning(after)) {
            if (*shownNow != *meant && *shownNow != std::round(*meant))
                return QStringLiteral("the field shows %1 for the typed %2").arg(number_text(*shownNow), number_text(*meant));
        } else if (after != effective && !after.trimmed().isEmpty()) {
            return QStringLiteral("the field shows \"%1\" for the typed %2").arg(after, number_text(*meant));
        }
        // A value the text does not mean, shown in the element list.
        const auto dropped = dropped_reading(effective);
        if (dropped && *dropped != std::fabs(*meant) && *dropped != std::round(std::fabs(*meant)))
            for (const QString& row : rowsAfter)
                if (!rowsBefore.contains(row) && row_numbers(row).contains(*dropped)) {
                    *used = number_text(*dropped);
                    return QStringLiteral("the element list shows %1 for the typed %2: %3").arg(number_text(*dropped), number_text(*meant), row);
                }
        return {};
    }

    Journey& j_;
    QStringList said_;
    QList<Row> rows_;
    QStringList walked_;
    QStringList unreached_;
    QStringList shownOnly_;
    QStringList developerViews_;
    bool leaving_ = false;
    bool building_ = false;
    bool typingBeam_ = false;
    bool lastChanged_ = false;
    QString openedBy_;   // the button that opened the window walked
    number_journey::DeferredFields<QString> deferred_;
    QSet<QString> leadsOn_;
    QStringList lastSaid_;   // what the windows said at the value before
};

QString table(const QList<Row>& rows)
{
    QStringList out{QStringLiteral("| window | field | typed | used | message | why |"), QStringLiteral("|---|---|---|---|---|---|")};
    for (const Row& r : rows)
        out << QStringLiteral("| %1 | %2 | \"%3\" | %4 | %5 | %6 |")
                   .arg(r.window, r.field, r.typed, r.used.isEmpty() ? QStringLiteral("(empty)") : QLatin1Char('"') + r.used + QLatin1Char('"'),
                        r.message.isEmpty() ? QStringLiteral("none") : r.message, r.why);
    return out.join(QLatin1Char('\n'));
}

const KnownFailure* known(const QString& window, const QString& field)
{
    for (const KnownFailure& k : kKnownFailures)
        if (window == QLatin1String(k.window) && field == QLatin1String(k.field))
            return &k;
    return nullptr;
}

}  // namespace

class TestNumberFields : public QObject {
    Q_OBJECT

    void walk(const char* partName, const char* locale, int group)
    {
        const QString part = QString::fromLatin1(partName);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("number_fields"), part, QString::fromLatin1(locale)));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        // A window may start a program of its own: here that is this
        // journey's program once more, which has nothing to walk.
        if (qEnvironmentVariableIsSet("PONTIX_NUMBERS_WALKING"))
            QSKIP("started by a window of the walk");
        qputenv("PONTIX_NUMBERS_WALKING", "1");
        Journey j(QStringLiteral("numbers_") + part);
        Walk w(j);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            j.click(QStringLiteral("SpeedButton23"), j.main_window());
            j.wait_for([&] {
                QWidget* list = j.find(QStringLiteral("DBTeile"));
                return list && list->isVisible();
            }, QStringLiteral("the element list"));
            w.run(group);
        });
        qInfo().noquote() << "developer views, not walked:" << w.developer_views().join(QStringLiteral(", "));
        qInfo().noquote() << "walked:" << w.walked().join(QStringLiteral(", "));
        for (const CountField& c : kCounts)
            qInfo().noquote() << "counts" << c.counts << "(a refused separator may leave the digits):" << c.window << c.field;
        if (!w.shown_only().isEmpty())
            qInfo().noquote() << "shown, never typed into:\n " << w.shown_only().join(QStringLiteral("\n  "));
        if (!w.unreached().isEmpty())
            qInfo().noquote() << "not reached:\n " << w.unreached().join(QStringLiteral("\n  "));
        qInfo().noquote() << "failures:\n" << table(w.rows());
        // One verdict per field, so that a known failure is marked by its
        // window and field and the rest fail together in one table.
        QList<Row> unknown;
        QSet<QString> failed;
        for (const Row& r : w.rows()) {
            const QString window = r.window.section(QLatin1Char(' '), 0, 0);
            const KnownFailure* k = known(window, r.field);
            if (!k) {
                unknown << r;
                continue;
            }
            const QString key = window + QLatin1Char(' ') + r.field;
            if (failed.contains(key))
                continue;
            failed.insert(key);
            QEXPECT_FAIL("", qPrintable(QStringLiteral("%1, field %2: not mended yet").arg(r.window, r.field)), Continue);
            QVERIFY2(false, qPrintable(QStringLiteral("%1, field %2: \"%3\": %4").arg(r.window, r.field, r.typed, r.why)));
        }
        for (const KnownFailure& k : kKnownFailures) {
            const QString key = QLatin1String(k.window) + QLatin1Char(' ') + QLatin1String(k.field);
            if (w.walked().contains(key) && !failed.contains(key))
                qInfo().noquote() << "marked as failing, passed here (its mark can go):" << key;
        }
        QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("\n") + table(unknown)));
    }

    // Every field that filters keys, in every window: a key it does not
    // take is said below it.
    void walk_keys(const char* partName, const char* locale)
    {
        const QString part = QString::fromLatin1(partName);
        if (!journey::in_program_folder()) {
            journey::Installation inst;
            QVERIFY(inst.run(QStringLiteral("number_fields"), part, QString::fromLatin1(locale)));
            return;
        }
        if (journey::part() != part)
            QSKIP("runs in its own program");
        if (qEnvironmentVariableIsSet("PONTIX_NUMBERS_WALKING"))
            QSKIP("started by a window of the walk");
        qputenv("PONTIX_NUMBERS_WALKING", "1");
        Journey j(QStringLiteral("numbers_") + part);
        refused_keys::KeyWalk w(j);
        JOURNEY_RUN(j, {
            journey::start_program_as_main(j);
            j.step(QStringLiteral("open the rail between two walls"));
            journey::open_sample(j, QStringLiteral("SpeedButton15"));
            j.settle_after_calculation();
            w.run();
        });
        qInfo().noquote() << "refused keys and what the field said:\n " << w.said().join(QStringLiteral("\n  "));
        if (!w.unreached().isEmpty())
            qInfo().noquote() << "not reached:\n " << w.unreached().join(QStringLiteral("\n  "));
        if (!w.dropped().isEmpty())
            qInfo().noquote() << "keys dropped without a true sign:\n" << refused_keys::table(w.dropped());
        QVERIFY2(!w.said().isEmpty(), "no field refused a key");
        QVERIFY2(w.dropped().isEmpty(), qPrintable(QStringLiteral("\n") + refused_keys::table(w.dropped())));
    }

private slots:
    void german_1() { walk("german_1", "de_DE.UTF-8", 0); }
    void german_2() { walk("german_2", "de_DE.UTF-8", 1); }
    void german_3() { walk("german_3", "de_DE.UTF-8", 2); }
    void german_4() { walk("german_4", "de_DE.UTF-8", 3); }
    void english_1() { walk("english_1", "en_GB.UTF-8", 0); }
    void english_2() { walk("english_2", "en_GB.UTF-8", 1); }
    void english_3() { walk("english_3", "en_GB.UTF-8", 2); }
    void english_4() { walk("english_4", "en_GB.UTF-8", 3); }
    void refused_keys_german() { walk_keys("refused_keys_german", "de_DE.UTF-8"); }
    void refused_keys_english() { walk_keys("refused_keys_english", "en_GB.UTF-8"); }
};

PONTIX_TEST_MAIN(TestNumberFields)
#include "tst_number_fields.moc"
