// Every field of every window that filters keys (digits only, a length
// limit, a key filter of its own), edit, drop-down box or data field, is
// typed into as a user types: a key the field does not take, and the
// journey reads what the window says below the field. A key dropped without
// a word, or with a hint that names it among the keys the field takes,
// fails, naming the window and field.
#pragma once

#include "JourneyBuild.h"
#include "NumberFieldSources.h"
#include "WorkbenchPages.h"

#include "ComCtrls.h"
#include "DBCtrls.h"
#include "FormCreation.h"
#include "StdCtrls.h"
#include "TextLookup.h"

#include <QMessageBox>

#include <cxxabi.h>
#include <optional>
#include <typeinfo>

namespace refused_keys {

using journey::Journey;

// A field that dropped a key, or one the walk could not type into.
struct Dropped {
    QString window;
    QString field;
    QString key;
    QString why;
};

inline QString form_class(const QObject* o)
{
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(*o).name(), nullptr, nullptr, &status);
    const QString out = status == 0 && d ? QString::fromLatin1(d) : QString::fromLatin1(typeid(*o).name());
    std::free(d);
    return out;
}

// A field that filters keys, whatever control it is: where the user types,
// what it holds, and its rules.
struct KeyField {
    TControl* control = nullptr;
    QWidget* input = nullptr;   // takes the clicks
    QWidget* keys = nullptr;    // takes the keys: where the focus goes
    QString text() const
    {
        if (auto* e = dynamic_cast<TEdit*>(control))
            return e->text();
        if (auto* c = dynamic_cast<TComboBox*>(control))
            return c->text();
        if (auto* d = dynamic_cast<TDBEdit*>(control))
            return d->Text();
        return {};
    }
    bool digitsOnly() const
    {
        auto* e = dynamic_cast<TEdit*>(control);
        return e && e->numbersOnly();
    }
    int maxLength() const
    {
        if (auto* e = dynamic_cast<TEdit*>(control))
            return e->maxLength();
        if (auto* d = dynamic_cast<TDBEdit*>(control))
            return d->MaxLength();
        return 0;
    }
    bool ownFilter() const { return bool(control->OnKeyPress); }
    bool filters() const { return digitsOnly() || maxLength() > 0 || ownFilter(); }
};

inline std::optional<KeyField> key_field(QWidget* w)
{
    if (auto* e = dynamic_cast<TEdit*>(w))
        return KeyField{e, e->lineEdit(), e->lineEdit()};
    if (auto* c = dynamic_cast<TComboBox*>(w))
        return KeyField{c, c->comboBox()->isEditable() ? static_cast<QWidget*>(c->comboBox()->lineEdit()) : c->comboBox(),
                        c->comboBox()};
    if (auto* d = dynamic_cast<TDBEdit*>(w); d && !d->ReadOnly())
        return KeyField{d, d->line_edit(), d->line_edit()};
    return std::nullopt;
}

// The keys a hint of the program says a field takes: a refused key among
// them is a hint that tells the user something untrue.
inline bool hint_promises(const QString& hint, QChar key)
{
    if (key.isDigit())
        return hint == lookup_text(1894) || hint == lookup_text(1661) || hint == lookup_text(1897);
    if (key == QLatin1Char(',') || key == QLatin1Char('.'))
        return hint == lookup_text(1661) || hint == lookup_text(1897);
    if (key == QLatin1Char('-'))
        return hint == lookup_text(1661);
    return false;
}

class KeyWalk {
public:
    explicit KeyWalk(Journey& j) : j_(j) {}

    void run()
    {
        const auto sources = number_journey::number_fields_in_sources(qEnvironmentVariable("PONTIX_SOURCE_DIR"),
                                                                      {QStringLiteral("planning")});
        // A window opened out of its flow may ask or warn: every message is
        // acknowledged, any other window that comes is left.
        j_.answer_modals_by([this](QWidget* w) {
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                number_journey::acknowledge(box);
                return true;
            }
            leave(w);
            return true;
        });
        for (const ProgramWindow& pw : program_windows()) {
            TForm* form = pw.get();
            if (!form || sources.developerViews.contains(form_class(form)))
                continue;
            QList<QPointer<TControl>> fields;
            for (QWidget* w : form->findChildren<QWidget*>())
                if (auto f = key_field(w); f && own_form(w) == form && f->filters())
                    fields << f->control;
            if (fields.isEmpty())
                continue;
            std::sort(fields.begin(), fields.end(),
                      [](const QPointer<TControl>& a, const QPointer<TControl>& b) { return a->objectName() < b->objectName(); });
            walk_window(form, fields);
        }
        // The fields of pages only a construction of their own kind shows.
        bool building = false;
        deferred_.walk(j_, &building, [this](TForm* form, const QList<QPointer<TControl>>& fields) { walk_window(form, fields); });
        j_.answer_modals_by({});
    }

    const QList<Dropped>& dropped() const { return dropped_; }
    const QStringList& unreached() const { return unreached_; }
    const QStringList& said() const { return said_; }

private:
    static QWidget* own_form(QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (dynamic_cast<TForm*>(p))
                return p;
        return nullptr;
    }

    void leave(QWidget* w)
    {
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
        if (guard && guard->isVisible())
            guard->hide();
    }

    void walk_window(TForm* window, const QList<QPointer<TControl>>& fields)
    {
        QPointer<TForm> form = window;
        const QString name = window->objectName();
        const bool shownBefore = window->isVisible();
        for (const QPointer<TControl>& e : fields) {
            if (!form || !e)
                break;
            QString why;
            if (!number_journey::bring_into_view(j_, form, e, &why)) {
                if (!deferred_.defer(form, e, e))
                    unreached_ << QStringLiteral("%1 %2: %3").arg(name, e->objectName(), why);
                continue;
            }
            type_refused_key(form, e);
        }
        if (form && !shownBefore && form->isVisible())
            form->Hide();
        Journey::settle();
    }

    // Every rule of the field tried in turn, at the end of what it holds:
    // a letter into a digits-only field, each key a filter of its own may
    // drop, one character more than its length limit. Each rule is typed
    // until a key is refused, and what the field says then is read; the
    // keys it took are taken back with Backspace.
    void type_refused_key(TForm* window, TControl* control)
    {
        QPointer<TControl> e = control;
        const QString name = window->objectName();
        const QString fieldName = control->objectName();
        j_.step(QStringLiteral("%1, %2: a key the field does not take").arg(name, fieldName));
        window->window()->raise();
        window->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(window->window(), Journey::kDesktopDeadlineMs)) {
            unreached_ << QStringLiteral("%1 %2: the window does not become active").arg(name, fieldName);
            return;
        }
        const KeyField field = *key_field(control);
        QPointer<QWidget> line = field.input;
        QPointer<QWidget> keys = field.keys;
        journey::mouse_click(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
        Journey::settle();
        // A drop-down box that only offers its list opens it at a click:
        // Escape closes it, the box keeps the focus.
        if (QApplication::activePopupWidget()) {
            journey::key_click(QApplication::activePopupWidget(), Qt::Key_Escape);
            Journey::settle();
        }
        if (!e || !line || !line->hasFocus()) {
            unreached_ << QStringLiteral("%1 %2: the field takes no focus").arg(name, fieldName);
            return;
        }
        QStringList probes;
        if (field.digitsOnly())
            probes << QStringLiteral("a");
        // The keys a key filter may drop, each on its own: a hint that
        // names the keys the field takes is read at each one it refuses.
        if (field.ownFilter())
            for (QChar c : QStringLiteral("a_;:-+/ ,."))
                probes << QString(c);
        if (field.maxLength() > 0)
            probes << QString(qMax(1, field.maxLength() - int(field.text().size()) + 1), QLatin1Char('1'));
        for (const QString& probe : std::as_const(probes)) {
            if (!e || !line)
                break;
            journey::key_click(keys, Qt::Key_End);
            int taken = 0;
            QString refused;
            for (QChar c : probe) {
                const QString before = field.text();
                journey::key_click(keys, c.toLatin1());
                if (!e || !line)
                    break;
                if (field.text() == before) {
                    refused = QString(c);
                    break;
                }
                ++taken;
            }
            if (!e || !line)
                break;
            const QString hint = e->shownRefusedKeysHint();
            if (!refused.isEmpty()) {
                said_ << QStringLiteral("%1 %2 \"%3\": %4").arg(name, fieldName, refused, hint.isEmpty() ? QStringLiteral("(nothing)") : hint);
                if (hint.isEmpty()) {
                    dropped_ << Dropped{name, fieldName, refused, QStringLiteral("the key was dropped without a sign")};
                    j_.shot(QStringLiteral("%1_%2_dropped").arg(name, fieldName), window);
                } else if (hint_promises(hint, refused.front())) {
                    dropped_ << Dropped{name, fieldName, refused, QStringLiteral("the hint \"%1\" says the key can be typed").arg(hint)};
                    j_.shot(QStringLiteral("%1_%2_promised").arg(name, fieldName), window);
                }
            }
            for (int i = 0; i < taken && keys; ++i)
                journey::key_click(keys, Qt::Key_Backspace);
            // The hint goes when the field is entered again: the next rule
            // starts without it.
            if (line && e && !e->shownRefusedKeysHint().isEmpty()) {
                line->clearFocus();
                line->setFocus(Qt::MouseFocusReason);
            }
            Journey::settle();
        }
    }

    Journey& j_;
    number_journey::DeferredFields<QPointer<TControl>> deferred_;
    QList<Dropped> dropped_;
    QStringList unreached_;
    QStringList said_;
};

inline QString table(const QList<Dropped>& rows)
{
    QStringList out{QStringLiteral("| window | field | key | why |"), QStringLiteral("|---|---|---|---|")};
    for (const Dropped& d : rows)
        out << QStringLiteral("| %1 | %2 | \"%3\" | %4 |").arg(d.window, d.field, d.key, d.why);
    return out.join(QLatin1Char('\n'));
}

}  // namespace refused_keys
