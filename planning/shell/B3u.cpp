#include "B3u.h"

TB3* B3 = nullptr;

TB3::TB3()
{
    setObjectName(QStringLiteral("B3"));
    setCaption(QStringLiteral("B3"));
    setClientWidth(300);
    setClientHeight(200);

    Show();
}
