#include "Auto_belastungu.h"

#include "StdCtrls.h"

Tauto_belastung* auto_belastung = nullptr;

Tauto_belastung::Tauto_belastung()
{
    setObjectName(QStringLiteral("auto_belastung"));
    setCaption(QStringLiteral("Belastungen"));
    setClientWidth(500);
    setClientHeight(400);

    Button4 = new TButton(this);
    Button4->setObjectName(QStringLiteral("Button4"));
    Button4->setBounds(8, 8, 110, 22);

    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
}

void Tauto_belastung::Button4Click(TObject*)
{
    // corrects the loads away from their carrying member
}
