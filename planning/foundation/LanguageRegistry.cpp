#include "LanguageRegistry.h"

#include "ApplyLanguage.h"

#include "Controls.h"
#include "Menus.h"
#include "StdCtrls.h"

#include "SysUtils.h"
#include "TextLookup.h"
#include "ToolkitLanguage.h"

#include <QHash>
#include <QWidget>

#include <optional>

namespace {

std::vector<LanguageStep>& steps()
{
    static std::vector<LanguageStep> all = standard_language_steps();
    return all;
}

// The named objects of one window, in the order a search by name meets
// them (a parent's children first, then each child's own tree), the first of
// a name kept: what find_named answers, without searching the tree for
// every entry. Built for one run over the window's entries and, for a step
// whose own work keeps the window's named controls, over that work too: a
// control renamed meanwhile is looked for again in the tree, as is a name
// the index does not hold.
class NameIndex {
public:
    explicit NameIndex(QWidget* form) : form_(form) {}

    QWidget* form() const { return form_; }

    // An entry's control: none when the window had no control of that name
    // as the run began.
    QObject* target_of(const LanguageEntry& e) { return find(e.control, false); }
    // What find_named answers for that name now.
    QObject* named(const QString& name) { return find(name, true); }

private:
    QObject* find(const QString& name, bool searchUnknown)
    {
        if (name.isEmpty() || form_->objectName() == name)
            return form_;
        if (!built_) {
            add_children_of(form_);
            built_ = true;
        }
        const auto it = names_.constFind(name);
        if (it == names_.constEnd() && !searchUnknown)
            return nullptr;
        if (it != names_.constEnd() && (*it)->objectName() == name)
            return *it;
        return form_->findChild<QObject*>(name);
    }

    void add_children_of(const QObject* parent)
    {
        const QObjectList& children = parent->children();
        for (QObject* child : children) {
            const QString name = child->objectName();
            if (!name.isEmpty() && !names_.contains(name))
                names_.insert(name, child);
        }
        for (QObject* child : children)
            add_children_of(child);
    }

    QWidget* form_;
    QHash<QString, QObject*> names_;
    bool built_ = false;
};

// The index of the window whose language step runs now: the step's own
// work looks its controls up by name through it.
NameIndex*& current_index()
{
    static NameIndex* index = nullptr;
    return index;
}

// Lends the index to find_named while the step's own work runs, when that
// work keeps the window's named controls (the index holds them unguarded).
class IndexInUse {
public:
    IndexInUse(NameIndex& index, const LanguageStep& step) : before_(current_index())
    {
        if (step.keeps_controls)
            current_index() = &index;
    }
    ~IndexInUse() { current_index() = before_; }
    IndexInUse(const IndexInUse&) = delete;
    IndexInUse& operator=(const IndexInUse&) = delete;

private:
    NameIndex* before_;
};

// What every registered text is read from: when none of it changed since the
// last run, the windows show the language in force already.
struct LanguageKey {
    int ui_language = -1;
    int print_country = 0;
    QChar decimal_separator;
    bool operator==(const LanguageKey&) const = default;
};

LanguageKey current_key()
{
    const LanguageSources& s = language_sources();
    return {s.ui_language ? s.ui_language() : -1, s.print_country ? s.print_country() : 0,
            FormatSettings().DecimalSeparator};
}

// What the last run left undone: a step whose window did not exist, or the
// entries whose control did not. A later run in an unchanged language does
// just that (and the step's list work once a missing control appeared).
struct Undone {
    bool window = false;
    std::vector<size_t> entries;
};

struct Applied {
    std::optional<LanguageKey> key;
    std::vector<Undone> undone;   // per step
};

Applied& applied()
{
    static Applied a;
    return a;
}

Undone apply_step(const LanguageStep& step)
{
    Undone undone;
    QWidget* form = step.form ? step.form() : nullptr;
    if (!form) {
        undone.window = true;
        return undone;
    }
    NameIndex index(form);
    for (size_t i = 0; i < step.entries.size(); ++i) {
        const LanguageEntry& e = step.entries[i];
        if (QObject* target = index.target_of(e))
            set_text_of(target, e.target, e.text());
        else
            undone.entries.push_back(i);
    }
    if (step.after) {
        const IndexInUse inUse(index, step);
        step.after(form);
    }
    return undone;
}

Undone apply_undone(const LanguageStep& step, const Undone& undone)
{
    if (undone.window)
        return apply_step(step);
    Undone still;
    QWidget* form = step.form ? step.form() : nullptr;
    if (!form || undone.entries.empty())
        return undone;
    bool reached = false;
    NameIndex index(form);
    for (size_t i : undone.entries) {
        const LanguageEntry& e = step.entries[i];
        if (QObject* target = index.target_of(e)) {
            set_text_of(target, e.target, e.text());
            reached = true;
        } else {
            still.entries.push_back(i);
        }
    }
    if (reached && step.after) {
        const IndexInUse inUse(index, step);
        step.after(form);
    }
    return still;
}

}

void register_language_step(LanguageStep step)
{
    steps().push_back(std::move(step));
}

const std::vector<LanguageStep>& language_steps()
{
    return steps();
}

QObject* find_named(QWidget* form, const QString& name)
{
    if (!form)
        return nullptr;
    if (NameIndex* index = current_index(); index && index->form() == form)
        return index->named(name);
    if (form->objectName() == name)
        return form;
    return form->findChild<QObject*>(name);
}

bool set_text_of(QObject* object, TextTarget target, const QString& text)
{
    if (auto* item = dynamic_cast<TMenuItem*>(object)) {
        if (target != TextTarget::MenuCaption && target != TextTarget::Caption)
            return false;
        item->setCaption(text);
        return true;
    }
    if (target == TextTarget::MemoText) {
        auto* memo = dynamic_cast<TMemo*>(object);
        if (memo)
            memo->setText(text);
        return memo != nullptr;
    }
    auto* control = dynamic_cast<TControl*>(object);
    if (!control)
        return false;
    if (target == TextTarget::Hint || target == TextTarget::CaptionAndHint)
        control->setHint(text);
    if (target != TextTarget::Hint)
        control->setCaption(text);
    return true;
}

void apply_language()
{
    Applied& a = applied();
    a.key = current_key();
    // The toolkit's dialogs and buttons follow the chosen language; before a
    // choice they keep the locale's.
    // Its translations leave the file list's kinds out in most languages
    // ("Folder" under French): those come from the program's own texts.
    if (a.key->ui_language >= 0)
        use_toolkit_language(ui_language_code(a.key->ui_language),
                             {{"QAbstractFileIconProvider", "Folder", lookup_text(1378)},
                              {"QAbstractFileIconProvider", "Drive", lookup_text(1379)}});
    a.undone.assign(steps().size(), Undone{});
    for (size_t i = 0; i < steps().size(); ++i)
        a.undone[i] = apply_step(steps()[i]);
}

void apply_language_if_changed()
{
    Applied& a = applied();
    if (a.key != current_key() || a.undone.size() != steps().size()) {
        apply_language();
        return;
    }
    for (size_t i = 0; i < steps().size(); ++i)
        a.undone[i] = apply_undone(steps()[i], a.undone[i]);
}

void apply_language_to_window(QWidget* form)
{
    Applied& a = applied();
    if (!form || !a.key || a.undone.size() != steps().size())
        return;
    for (size_t i = 0; i < steps().size(); ++i) {
        const LanguageStep& step = steps()[i];
        if (a.undone[i].window && step.form && step.form() == form)
            a.undone[i] = apply_step(step);
    }
}

bool language_applied()
{
    return applied().key.has_value();
}

QStringList unresolved_language_entries()
{
    QStringList missing;
    for (const LanguageStep& step : steps()) {
        QWidget* form = step.form ? step.form() : nullptr;
        if (!form) {
            missing << step.window;
            continue;
        }
        NameIndex index(form);
        for (const LanguageEntry& e : step.entries)
            if (!index.target_of(e))
                missing << step.window + QLatin1Char('.') + e.control;
    }
    return missing;
}
