#include "Brandu.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

Tbrand* brand = nullptr;

Tbrand::Tbrand()
{
    setObjectName(QStringLiteral("brand"));
    setCaption(QStringLiteral("Berechnung für den Brandfall"));
    setClientWidth(600);
    setClientHeight(450);
    int top = 8;
    auto panel = [this, &top](const char* name, const char* label, const char* caption) {
        auto* l = new TLabel(this);
        l->setCaption(QString::fromUtf8(label));
        l->setBounds(8, top + 3, 150, 16);
        auto* p = new TPanel(this);
        p->setObjectName(QLatin1String(name));
        p->setCaption(QLatin1String(caption));
        p->setBounds(160, top, 120, 22);
        top += 26;
        return p;
    };
    Panel10 = panel("Panel10", "E-Modul 20 °C", "210000");
    Panel5 = panel("Panel5", "W", "0");
    Panel24 = panel("Panel24", "fy,zul", "0");
    Panel18 = panel("Panel18", "Fkorr", "0");
    Panel25 = panel("Panel25", "v max", "0");
    Panel26 = panel("Panel26", "ZV max", "0");
    Panel20 = panel("Panel20", "v Brand", "0");
    Edit2 = new TEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setText(QStringLiteral("0"));
    Edit2->setBounds(160, top, 120, 22);
}
