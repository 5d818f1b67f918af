#include "wand.h"
#include "StdCtrls.h"

Twand* wand = nullptr;

Twand::Twand()
{
    setObjectName(QStringLiteral("wand"));
    setCaption(QStringLiteral("Wand"));
    setClientWidth(400);
    setClientHeight(220);
    Label1 = make_control<TLabel>(this, "Label1", 16, 24, 40, 22);
    Edit1 = make_control<TEdit>(this, "Edit1", 64, 20, 110, 22);
    Button1 = make_control<TButton>(this, "Button1", 16, 160, 110, 30);
    Button1->setCaption(QStringLiteral("Ändern"));
}
