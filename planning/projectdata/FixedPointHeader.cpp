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
    save->Click();
    return !Panel1->caption().isEmpty();
}
