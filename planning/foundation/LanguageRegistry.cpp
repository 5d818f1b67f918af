#include "LanguageRegistry.h"

#include "ApplyLanguage.h"

#include "Controls.h"
#include "Menus.h"
#include "StdCtrls.h"

#include <QWidget>

namespace {

std::vector<LanguageStep>& steps()
{
    static std::vector<LanguageStep> all = standard_language_steps();
    return all;
}

QObject* target_of(QWidget* form, const LanguageEntry& e)
{
    return e.control.isEmpty() ? form : find_named(form, e.control);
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
    for (const LanguageStep& step : steps()) {
        QWidget* form = step.form ? step.form() : nullptr;
        if (!form)
            continue;
        for (const LanguageEntry& e : step.entries)
            if (QObject* target = target_of(form, e))
                set_text_of(target, e.target, e.text());
        if (step.after)
            step.after(form);
    }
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
        for (const LanguageEntry& e : step.entries)
            if (!target_of(form, e))
                missing << step.window + QLatin1Char('.') + e.control;
    }
    return missing;
}
