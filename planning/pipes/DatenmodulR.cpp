#include "DatenmodulR.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "PaintControls.h"
#include "Zfl01.h"

TDatenmodulR* DatenmodulR = nullptr;

TDatenmodulR::TDatenmodulR()
{
    setObjectName(QStringLiteral("DatenmodulR"));
    setCaption(QStringLiteral("Auswahl Rohr"));
    setClientWidth(640);
    setClientHeight(480);

    Panel5 = new TPanel(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setCaption(QStringLiteral("1,0"));
    Panel5->setBounds(8, 8, 110, 22);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(124, 8, 110, 22);

    ComboBox1 = new TComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setBounds(240, 8, 150, 22);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(8, 40, 624, 360);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Übernehmen"));
    Button1->setBounds(8, 440, 110, 30);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setBounds(126, 438, 32, 32);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void TDatenmodulR::FormClose(TObject*, TCloseAction&)
{
    // Closing ends the pipe placement; the pipe catalogue query is closed here too.
    if (Graph01) {
        Graph01->PaintBox1->setTag(-1);
        Graph01->PaintBox1->setCursorId(crDefault);
    }
    Timer1->setEnabled(false);
}

void TDatenmodulR::Button1Click(TObject*)
{
    // writes the pipe row once the pipe selection of this form exists
}
