#include "Brandu.h"

#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"

#include <algorithm>
#include <tuple>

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
    Panel1 = panel("Panel1", "d 750 °C - d T", "");
    Panel4 = panel("Panel4", "Profil", "");
    Panel6 = panel("Panel6", "Material", "");
    Panel7 = panel("Panel7", "fy [N/mm²]", "0");
    Panel16 = panel("Panel16", "FWD [min]", "");
    Panel9 = panel("Panel9", "ky", "0");
    Panel17 = panel("Panel17", "kE", "0");
    Panel3 = panel("Panel3", "Mpl [Nm]", "0");
    Panel12 = panel("Panel12", "Wel [mm³]", "0");
    Panel11 = panel("Panel11", "I [mm⁴]", "0");
    Panel19 = panel("Panel19", "Ausnutzung [%]", "0");
    Panel21 = panel("Panel21", "L [mm]", "0");
    Panel22 = panel("Panel22", "d el [mm]", "0");
    Panel23 = panel("Panel23", "Faktor C", "0");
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
    top += 26;
    for (auto [slot, name, left] : {std::tuple{&Edit1, "Edit1", 8}, std::tuple{&Edit3, "Edit3", 290}}) {
        *slot = new TEdit(this);
        (*slot)->setObjectName(QLatin1String(name));
        (*slot)->setBounds(left == 8 ? 160 : 420, left == 8 ? top : top - 26, 120, 22);
    }
    auto* l1 = new TLabel(this);
    l1->setCaption(QStringLiteral("max d zul"));
    l1->setBounds(8, top + 3, 150, 16);
    auto* l3 = new TLabel(this);
    l3->setCaption(QStringLiteral("max d vorh"));
    l3->setBounds(300, top - 23, 110, 16);
    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setColCount(6);
    StringGrid1->setRowCount(6);
    StringGrid1->setFixedRows(2);
    StringGrid1->setBounds(290, 8, 300, 380);
    setClientHeight(std::max(clientHeight(), top + 34));
}
