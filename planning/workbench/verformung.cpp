#include "verformung.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <tuple>

Tverformung* verformung = nullptr;

Tverformung::Tverformung()
{
    setObjectName(QStringLiteral("verformung"));
    setCaption(QStringLiteral("Verformungskomponenten im Brandfall"));
    setClientWidth(500);
    setClientHeight(360);
    int top = 16;
    for (auto [slot, name, label] : {std::tuple{&Panel11, "Panel11", "elastisch"},
                                     std::tuple{&Panel14, "Panel14", "elastisch 750 °C"},
                                     std::tuple{&Panel7, "Panel7", "mit Grundfaktor"},
                                     std::tuple{&Panel8, "Panel8", "im Brandfall"}}) {
        auto* l = new TLabel(this);
        l->setCaption(QString::fromUtf8(label));
        l->setBounds(16, top + 3, 180, 16);
        *slot = new TPanel(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setBounds(200, top, 120, 22);
        top += 30;
    }
}
