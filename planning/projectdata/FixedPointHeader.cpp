#include "FixedPointHeader.h"

#include "ExtCtrls.h"
#include "LanguageRegistry.h"
#include "Menus.h"
#include "Zelpl01.h"

TFixedPointHeader::TFixedPointHeader(int code, const char* name, const QString& caption, const char* saveItem)
    : code_(code), saveItem_(QString::fromUtf8(saveItem))
{
    setObjectName(QString::fromUtf8(name));
    setCaption(caption);
}

bool TFixedPointHeader::save_project()
{
    TMenuItem* save = ZelPlan ? find_named_as<TMenuItem>(ZelPlan, saveItem_) : nullptr;
    if (!save || !save->OnClick)
        return false;
    // The save names its file in Panel1; a cancelled or failed one leaves
    // the name that was there.
    const QString before = Panel1->caption();
    Panel1->setCaption(QString());
    try {
        // Called, not clicked: a failed save (a full disk) comes back here
        // and ends "save and close" with its one message, instead of a box
        // of its own followed by "must be saved".
        if (save->enabled())
            save->OnClick(save);
    } catch (...) {
        Panel1->setCaption(before);
        throw;
    }
    if (Panel1->caption().isEmpty()) {
        Panel1->setCaption(before);
        return false;
    }
    return true;
}
