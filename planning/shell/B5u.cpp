#include "B5u.h"

#include "ExtCtrls.h"
#include "Werbungu.h"

FormRef<TB5> B5;

TB5::TB5()
{
    setObjectName(QStringLiteral("B5"));
    setCaption(QStringLiteral("B5"));
    setClientWidth(600);
    setClientHeight(200);

    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
}

void TB5::Timer1Timer(TObject* Sender)
{
    TB1::Timer1Timer(Sender);
    if (Timer1->tag() == 255 && WERBUNG)
        WERBUNG->Timer1->setTag(30);
}
