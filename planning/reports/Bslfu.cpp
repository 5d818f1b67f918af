#include "Bslfu.h"

#include "StdCtrls.h"

TBSLF* BSLF = nullptr;

TBSLF::TBSLF()
{
    setObjectName(QStringLiteral("BSLF"));
    setCaption(QStringLiteral("Brandschutzleitfaden Seitenauswahl"));
    setClientWidth(473);
    setClientHeight(261);

    CheckListBox1 = new TCheckListBox(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setAlign(alClient);
}
