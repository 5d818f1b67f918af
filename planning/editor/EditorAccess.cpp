/*
 * Reads and sets controls of other forms by object name, so that the caller needs no member
 * pointer or class of that form. Every function goes through find, and a missing form or control
 * gives the fallback or does nothing.
 */
#include "EditorAccess.h"

#include "Buttons.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include <QWidget>

namespace {
TControl* find(QWidget* form, const char* name)
{
    if (!form)
        return nullptr;
    return form->findChild<TControl*>(QLatin1String(name));
}
}  // namespace

QString control_text(QWidget* form, const char* name, const QString& fallback)
{
    TControl* c = find(form, name);
    if (!c)
        return fallback;
    // An edit keeps its content in its text; any other control is read by its caption.
    if (auto* e = dynamic_cast<TEdit*>(c))
        return e->text();
    return c->caption();
}

void set_control_text(QWidget* form, const char* name, const QString& text)
{
    TControl* c = find(form, name);
    if (!c)
        return;
    if (auto* e = dynamic_cast<TEdit*>(c))
        e->setText(text);
    else
        c->setCaption(text);
}

bool control_checked(QWidget* form, const char* name, bool fallback)
{
    // dynamic_cast turns a null pointer into null, so a missing control and one of another class
    // both end at the fallback.
    if (auto* b = dynamic_cast<TCheckBox*>(find(form, name)))
        return b->checked();
    return fallback;
}

bool control_down(QWidget* form, const char* name)
{
    if (auto* b = dynamic_cast<TSpeedButton*>(find(form, name)))
        return b->down();
    return false;
}

int control_tag(QWidget* form, const char* name, int fallback)
{
    TControl* c = find(form, name);
    return c ? c->tag() : fallback;
}

int control_int(QWidget* form, const char* name, int fallback)
{
    TControl* c = find(form, name);
    if (!c)
        return fallback;
    // A caption its owner has not filled yet reads as the form default.
    const QString text = control_text(form, name, QString()).trimmed();
    // The text is trimmed first: " 12 " gives 12, and blanks alone give the fallback.
    return text.isEmpty() ? fallback : StrToInt(text);
}
