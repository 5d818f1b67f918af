/*
 * Keeps a dialog's number field from being left with a text the check refuses.
 * bind_own_list_number hooks into the field's enter and exit events; the last readable text is
 * kept as a property on the edit itself, from where accept_own_list_number restores it and
 * own_list_number_value reads it while the typed text is unfinished.
 */
#include "OwnListNumbers.h"

#include "Dialogs.h"
#include "Forms.h"
#include "Katalogtexte.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "rohrben.h"

#include <QVariant>

namespace {

const char* const kPrevious = "ownListPreviousNumber";

// An unreadable text never replaces the remembered one. Only readability is asked here, not the
// range.
void remember(TEdit* edit)
{
    double v = 0;
    if (read_typed_number(edit->text(), v))
        edit->setProperty(kPrevious, edit->text());
}

}  // namespace

void bind_own_list_number(const OwnListNumber& field)
{
    TEdit* edit = field.edit;
    // The check sees all that was typed: a length limit would cut
    // "99999999999" into another number before it.
    edit->setMaxLength(0);
    edit->setRefusedKeysHint([] { return lookup_catalogue_text(1661, 0); });
    // Gives the field a previous value even before it is first entered.
    remember(edit);
    auto entered = edit->OnEnter;
    edit->OnEnter = [edit, entered](TObject* s) {
        remember(edit);
        if (entered)
            entered(s);
    };
    // The handler set earlier is kept and runs after the check, but only when the value was
    // accepted.
    auto left = edit->OnExit;
    edit->OnExit = [field, left](TObject* s) {
        // A dialog being hidden was not typed into.
        if (!field.edit->isVisible())
            return;
        if (accept_own_list_number(field) && left)
            left(s);
    };
}

bool accept_own_list_number(const OwnListNumber& field)
{
    TEdit* edit = field.edit;
    const QString typed = edit->text();
    const NumberJudgement j = judge_number(typed, field.limits);
    if (j.verdict == NumberVerdict::Good) {
        // Shown as the check read it: a grouped "1.200" as 1200.
        double plain = 0;
        if (!read_typed_number(typed, plain, FormatSettings().DecimalSeparator, QChar()) || plain != j.value)
            edit->setText(FloatToStr(j.value));
        remember(edit);
        return true;
    }
    // The field is restored before the message opens; the message therefore quotes the copy in
    // typed, as the field no longer holds the refused text.
    const QVariant previous = edit->property(kPrevious);
    edit->setText(previous.isValid() ? previous.toString() : QStringLiteral("0"));
    const QWidget* dialog = edit->window();
    Application->MessageBox(number_refusal_text([](int n) { return lookup_catalogue_text(n, 0); }, field.name(),
                                                typed, j, field.limits),
                            dialog ? dialog->windowTitle() : QString(), MB_OK | MB_ICONWARNING);
    return false;
}

double own_list_number_value(const TEdit* edit)
{
    double v = 0;
    if (read_typed_number(edit->text(), v))
        return v;
    if (read_typed_number(edit->property(kPrevious).toString(), v))
        return v;
    return 0;
}

QString own_list_number_name(const QString& caption)
{
    // Only the last bracket is cut: "A [b] [mm]" becomes "A [b]".
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char('=')))
        name.chop(1);
    else if (name.endsWith(QLatin1Char(']')) && name.contains(QLatin1Char('[')))
        name.truncate(name.lastIndexOf(QLatin1Char('[')));
    return name.trimmed();
}
