#include "matrix4Cu.h"

#include "ComCtrls.h"

Tmatrix4C* matrix4C = nullptr;

Tmatrix4C::Tmatrix4C()
{
    setObjectName(QStringLiteral("matrix4C"));
    setCaption(QStringLiteral("matrix4C"));
    setClientWidth(400);
    setClientHeight(100);

    ToolBar1 = new TToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setHeight(28);
    ToolBar1->setAlign(alTop);

    DE_AN_Pontix = new TToolButton(ToolBar1);
    DE_AN_Pontix->setObjectName(QStringLiteral("DE_AN_Pontix"));
    DE_AN_Pontix->setStyle(tbsCheck);
}
