#include "B4u.h"

FormRef<TB4> B4;

TB4::TB4()
{
    setObjectName(QStringLiteral("B4"));
    setCaption(QStringLiteral("B4"));
    setClientWidth(300);
    setClientHeight(200);
}
