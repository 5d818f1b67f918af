// Every field of every window that filters keys (digits only, a length
// limit, a key filter of its own) is typed into as a user types: a key the
// field does not take, and the journey reads what the window says below the
// field. A key dropped without a word fails, naming the window and field.
#pragma once

#include "JourneyBuild.h"
#include "NumberFieldSources.h"
#include "WorkbenchPages.h"

#include "ComCtrls.h"
#include "FormCreation.h"
#include "StdCtrls.h"

#include <QMessageBox>

#include <cxxabi.h>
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
            QList<TEdit*> fields;
            for (QWidget* w : form->findChildren<QWidget*>())
                if (auto* e = dynamic_cast<TEdit*>(w); e && own_form(e) == form && filters_keys(e))
                    fields << e;
            if (fields.isEmpty())
                continue;
            std::sort(fields.begin(), fields.end(), [](TEdit* a, TEdit* b) { return a->objectName() < b->objectName(); });
            walk_window(form, fields);
        }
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

    static bool filters_keys(const TEdit* e) { return e->numbersOnly() || e->maxLength() > 0 || bool(e->OnKeyPress); }

    void leave(QWidget* w)
    {
        QPointer<QWidget> guard = w;
        QTest::keyClick(w, Qt::Key_Escape);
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

    void walk_window(TForm* window, const QList<TEdit*>& fields)
    {
        QPointer<TForm> form = window;
        const QString name = window->objectName();
        const bool shownBefore = window->isVisible();
        for (TEdit* field : fields) {
            QPointer<TEdit> e = field;
            if (!form || !e)
                break;
            QString why;
            if (!number_journey::bring_into_view(j_, form, e, &why)) {
                unreached_ << QStringLiteral("%1 %2: %3").arg(name, field->objectName(), why);
                continue;
            }
            type_refused_key(form, e);
        }
        if (form && !shownBefore && form->isVisible())
            form->Hide();
        Journey::settle();
    }

    // Every rule of the field tried in turn, at the end of what it holds:
    // a letter into a digits-only field, the keys a filter of its own may
    // drop, one character more than its length limit. Each rule is typed
    // until a key is refused, and what the field says then is read; the
    // keys it took are taken back with Backspace.
    void type_refused_key(TForm* window, TEdit* field)
    {
        QPointer<TEdit> e = field;
        const QString name = window->objectName();
        const QString fieldName = field->objectName();
        j_.step(QStringLiteral("%1, %2: a key the field does not take").arg(name, fieldName));
        window->window()->raise();
        window->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(window->window(), Journey::kDesktopDeadlineMs)) {
            unreached_ << QStringLiteral("%1 %2: the window does not become active").arg(name, fieldName);
            return;
        }
        QPointer<QLineEdit> line = field->lineEdit();
        QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
        Journey::settle();
        if (!e || !line || !line->hasFocus()) {
            unreached_ << QStringLiteral("%1 %2: the field takes no focus").arg(name, fieldName);
            return;
        }
        QStringList probes;
        if (e->numbersOnly())
            probes << QStringLiteral("a");
        if (e->OnKeyPress)
            probes << QStringLiteral("a_;:-+/ ");
        if (e->maxLength() > 0)
            probes << QString(qMax(1, e->maxLength() - int(e->text().size()) + 1), QLatin1Char('1'));
        for (const QString& probe : std::as_const(probes)) {
            if (!e || !line)
                break;
            QTest::keyClick(line, Qt::Key_End);
            int taken = 0;
            QString refused;
            for (QChar c : probe) {
                const QString before = e->text();
                QTest::keyClick(line, c.toLatin1());
                if (!e || !line)
                    break;
                if (e->text() == before) {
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
                }
            }
            for (int i = 0; i < taken && line; ++i)
                QTest::keyClick(line, Qt::Key_Backspace);
            // The hint goes when the field is entered again: the next rule
            // starts without it.
            if (line && !e->shownRefusedKeysHint().isEmpty()) {
                line->clearFocus();
                line->setFocus(Qt::MouseFocusReason);
            }
            Journey::settle();
        }
    }

    Journey& j_;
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
