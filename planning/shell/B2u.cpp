#include "B2u.h"

FormRef<TB2> B2;

TB2::TB2()
{
    setObjectName(QStringLiteral("B2"));
    setCaption(QStringLiteral("B2"));
    setClientWidth(600);
    setClientHeight(200);
}
