#include "pfadang.h"

#include "StdCtrls.h"

Tpfadang* pfadang = nullptr;

Tpfadang::Tpfadang()
{
    setObjectName(QStringLiteral("pfadang"));
    setCaption(QStringLiteral("Arbeitspfad"));
    setClientWidth(500);
    setClientHeight(200);

    Label3 = new TLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setBounds(8, 8, 140, 17);
}
