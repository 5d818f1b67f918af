#include "B3u.h"

FormRef<TB3> B3;

TB3::TB3()
{
    setObjectName(QStringLiteral("B3"));
    setCaption(QStringLiteral("B3"));
    setClientWidth(300);
    setClientHeight(200);
}
