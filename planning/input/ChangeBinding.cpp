/*
 * Keeps one program-wide map from dialog to element ID. Binding a dialog also gives it an event
 * filter, which drops the entry when the dialog hides after showing. Dialogs ask for their target
 * through seek or changing_id, which hand back the caller's own value when there is no entry.
 */
#include "ChangeBinding.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Menus.h"
#include "Dialogs.h"
#include "Forms.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "datenmodul1.h"

#include <QEvent>
#include <QHash>
#include <QObject>
#include <QSet>

namespace element_change {

namespace {

struct Binding {
    qint64 id = 0;
    bool shown = false;   // the dialog has shown since it was bound
};

QHash<const TForm*, Binding>& bindings()
{
    static QHash<const TForm*, Binding> b;
    return b;
}

// Ends the binding when the dialog is closed after it showed for the
// change; a close of an earlier showing (before the change shows it) does
// not count.
class CloseWatch : public QObject {
public:
    explicit CloseWatch(TForm* dialog) : QObject(dialog), dialog_(dialog) { dialog->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        auto it = bindings().find(dialog_);
        if (it == bindings().end())
            return false;
        if (e->type() == QEvent::Show)
            it->shown = true;
        else if (e->type() == QEvent::Hide && it->shown)
            bindings().erase(it);
        // The event is only observed and must still reach the dialog.
        return false;
    }

private:
    TForm* dialog_;
};

void watch(TForm* dialog)
{
    // One watch a dialog, for the dialog's life (the dialogs live as long
    // as the program).
    static QSet<const TForm*> watched;
    if (watched.contains(dialog))
        return;
    watched.insert(dialog);
    new CloseWatch(dialog);
}

bool locate(qint64 id)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    // A missing or closed table counts as not found, so the callers report the element as gone.
    return ohne && ohne->Active() && ohne->Locate(QStringLiteral("ID"), id);
}

void tell_gone()
{
    Application->MessageBox(lookup_text(1640), lookup_text(360), MB_OK | MB_ICONWARNING);
}

}  // namespace

void bind(TForm* dialog, qint64 id)
{
    if (!dialog)
        return;
    if (id <= 0) {
        unbind(dialog);
        return;
    }
    watch(dialog);
    // Replaces an earlier binding. A dialog already visible gets no new Show event, so it starts
    // as shown; otherwise its next hide would not end the binding.
    bindings().insert(dialog, {id, dialog->isVisible()});
}

void unbind(TForm* dialog)
{
    bindings().remove(dialog);
}

bool bound(const TForm* dialog)
{
    return bindings().contains(dialog);
}

qint64 bound_id(const TForm* dialog)
{
    // An unbound dialog yields 0, which cannot be a bound ID because bind refuses values below 1.
    return bindings().value(dialog).id;
}

bool gone(const TForm* dialog)
{
    if (!bound(dialog))
        return false;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // The lookup moves the table's current record, so the position is kept and put back.
    const int keep = ohne->Active() ? ohne->RecNo() : 0;
    const bool there = locate(bound_id(dialog));
    if (keep > 0)
        ohne->setRecNo(keep);
    if (!there)
        tell_gone();
    return !there;
}

int seek_id(qint64 id)
{
    if (!locate(id)) {
        tell_gone();
        return 0;
    }
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    // Must follow the lookup, which puts the table on the element, and precede the caller's write.
    DataModule1->undoJournal.note_change(*ohne);
    if (ZelPlan) {
        ZelPlan->N5->setEnabled(true);
        ZelPlan->SpeedButton13->setEnabled(true);
    }
    return ohne->RecNo();
}

int seek(const TForm* dialog, int otherwise)
{
    return bound(dialog) ? seek_id(bound_id(dialog)) : otherwise;
}

qint64 changing_id(const TForm* dialog, qint64 kept)
{
    return bound(dialog) ? bound_id(dialog) : kept;
}

}  // namespace element_change
