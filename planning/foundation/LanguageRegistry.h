#pragma once
// apply_language is driven by a table: each window that keeps its texts
// while the program runs registers, in order, which of its controls get
// which text. A window registered before its controls exist is applied as
// far as they exist; controls that are built later are reached by the next
// run, without a change here.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QObject;
class QWidget;

enum class TextTarget {
    Caption,         // the control's (or form's, with an empty name) caption
    Hint,
    CaptionAndHint,
    MenuCaption,     // a TMenuItem's caption
    MemoText,        // the whole text of a memo
};

struct LanguageEntry {
    QString control;                  // designer name; empty: the form itself
    TextTarget target = TextTarget::Caption;
    std::function<QString()> text;
};

struct LanguageStep {
    QString window;                            // for messages and tests: "TStatik1"
    std::function<QWidget*()> form;            // nullptr while the window does not exist (never makes it)
    std::vector<LanguageEntry> entries;        // applied in order
    std::function<void(QWidget* form)> after;  // what a table cannot say (lists, trees ...)
    // `after` neither deletes nor adds a named control of the window: it
    // looks its controls up by name through the run's index.
    bool keeps_controls = false;
};

// Appends a step; apply_language runs the steps in the order registered.
void register_language_step(LanguageStep step);
const std::vector<LanguageStep>& language_steps();

// Sets every registered text in the current user-interface language.
void apply_language();
// The same when the language, print country or number format changed since
// the last run; otherwise only the windows and controls that did not exist
// then.
void apply_language_if_changed();

// A window made after a language was applied: its steps are applied now,
// as the run would have done had the window existed then.
void apply_language_to_window(QWidget* form);
// Whether a language was applied in this run.
bool language_applied();

// Entries whose window or control does not exist (yet): "TStatik1.Panel34".
QStringList unresolved_language_entries();

// The named control, menu item or other object of a form (nullptr if none).
QObject* find_named(QWidget* form, const QString& name);
template <class T>
T* find_named_as(QWidget* form, const QString& name)
{
    return dynamic_cast<T*>(find_named(form, name));
}

// Sets one text on a control by target; false when the object cannot take it.
bool set_text_of(QObject* object, TextTarget target, const QString& text);
