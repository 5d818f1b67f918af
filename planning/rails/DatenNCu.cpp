#include "DatenNCu.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

TDatenmodul_NC* Datenmodul_NC = nullptr;

TDatenmodul_NC::TDatenmodul_NC()
{
    setObjectName(QStringLiteral("Datenmodul_NC"));
    setCaption(QStringLiteral("Auswahl Montageschiene"));
    setClientWidth(640);
    setClientHeight(480);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setHeight(22);
    Panel1->setAlign(alTop);

    Panel5 = new TPanel(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setHeight(30);
    Panel5->setAlign(alTop);

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setCaption(QStringLiteral("&Lage"));
    Lage->setBounds(8, 8, 32, 28);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("0"));
    Edit1->setBounds(46, 8, 110, 22);

    Edit2a = new TEdit(this);
    Edit2a->setObjectName(QStringLiteral("Edit2a"));
    Edit2a->setText(QStringLiteral("0"));
    Edit2a->setBounds(162, 8, 110, 22);

    Edit6 = new TEdit(this);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setText(QStringLiteral("0"));
    Edit6->setBounds(278, 8, 110, 22);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->setBounds(394, 8, 110, 22);

    BitBtn2 = new TBitBtn(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setCaption(QStringLiteral("Ändern"));
    BitBtn2->setBounds(510, 8, 110, 22);

    Panel4 = new TPanel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setBounds(8, 42, 110, 22);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    Panel4->OnClick = [this](TObject* s) { Panel4Click(s); };
}

void TDatenmodul_NC::LageClick(TObject*)
{
    // Orientations 0 to 3 in turn; the glyph and the shown section values
    // follow the orientation.
    if (Lage->tag() > 2)
        Lage->setTag(-1);
    Lage->setTag(Lage->tag() + 1);
}

void TDatenmodul_NC::Panel4Click(TObject*)
{
    // draws the preview of the rail
}
