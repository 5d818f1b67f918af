#include "Momentu1.h"

Tmoment* moment = nullptr;

Tmoment::Tmoment()
{
    setObjectName(QStringLiteral("moment"));
    setCaption(QStringLiteral("Moment"));
    setClientWidth(400);
    setClientHeight(300);
}
