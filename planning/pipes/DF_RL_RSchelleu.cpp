#include "DF_RL_RSchelleu.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"

TDF_RL_RSchelle* DF_RL_RSchelle = nullptr;

TDF_RL_RSchelle::TDF_RL_RSchelle()
{
    setObjectName(QStringLiteral("DF_RL_RSchelle"));
    setCaption(QStringLiteral("Rohrleitungsdaten"));
    setClientWidth(500);
    setClientHeight(400);

    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 8, 8, 120, 25, QStringLiteral("Wasser"));
    SpeedButton1->setTag(0);
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 136, 8, 120, 25, QStringLiteral("Dämmung"));
    SpeedButton2->setTag(1);
    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 8, 40, 200, 60, QStringLiteral("Dämmdicke"));
    RadioGroup1->items().Add(QStringLiteral("%"));
    RadioGroup1->items().Add(QStringLiteral("mm"));
    RadioGroup1->setItemIndex(0);
    ComboBox2 = make_control<TComboBox>(this, "ComboBox2", 216, 40, 120, 22);
    for (const char* t : {"25 %", "50 %", "100 % EnEV", "200 % EnEV"})
        ComboBox2->items().Add(QString::fromUtf8(t));
    ComboBox2->setItemIndex(2);
    ComboBox4 = make_control<TComboBox>(this, "ComboBox4", 216, 70, 120, 22);
    for (const char* t : {"Mineralwolle", "Schaumglas", "Kautschuk"})
        ComboBox4->items().Add(QString::fromUtf8(t));
    ComboBox4->setItemIndex(2);
    ComboBox5 = make_control<TComboBox>(this, "ComboBox5", 216, 100, 120, 22);
    for (const char* t : {"Blechmantel", "Alublech", "Kunststoff", "ohne"})
        ComboBox5->items().Add(QString::fromUtf8(t));
    ComboBox5->setItemIndex(0);
    StringGrid1 = make_control<TStringGrid>(this, "StringGrid1", 8, 130, 484, 220);
    StringGrid1->setColCount(6);
    StringGrid1->setRowCount(2);
    Panel9 = make_control<TPanel>(this, "Panel9", 8, 360, 120, 22, QStringLiteral("0"));
}
