#include "projektzwischen.h"

#include "StdCtrls.h"

FormRef<Tprojektzwischen> projektzwischen;

Tprojektzwischen::Tprojektzwischen()
{
    setObjectName(QStringLiteral("projektzwischen"));
    setCaption(QStringLiteral("Zwischenspeicher"));
    MemoX1 = new TMemo(this);
    MemoX1->setObjectName(QStringLiteral("MemoX1"));
    MemoX1->setWordWrap(false);
    MemoX1->setVisible(false);
}
