#include "DatenTrastel.h"
#include "ExtCtrls.h"

#include "Buttons.h"
#include "StdCtrls.h"

TdatenmodulTrastel* datenmodulTrastel = nullptr;

TdatenmodulTrastel::TdatenmodulTrastel()
{
    setObjectName(QStringLiteral("datenmodulTrastel"));
    setCaption(QStringLiteral("Auswahl Trastel"));
    setClientWidth(600);
    setClientHeight(450);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->setBounds(8, 410, 110, 30);
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setBounds(8, 370, 32, 32);

    Edit2 = new TEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setText(QStringLiteral("0"));
    Edit2->setBounds(48, 374, 80, 22);
    Edit1 = make_control<TEdit>(this, "Edit1", 136, 374, 80, 22);
    Edit1->setText(QStringLiteral("0"));
    Edit3 = make_control<TEdit>(this, "Edit3", 224, 374, 80, 22);
    Edit3->setText(QStringLiteral("500"));
    Edit4 = make_control<TEdit>(this, "Edit4", 312, 374, 80, 22);
    Edit4->setText(QStringLiteral("500"));
    Edit6 = make_control<TEdit>(this, "Edit6", 400, 374, 120, 22);
    ComboBox2 = make_control<TComboBox>(this, "ComboBox2", 136, 344, 120, 22);
    Panel1 = make_control<TPanel>(this, "Panel1", 8, 8, 40, 22);
    Panel1->setVisible(false);
    Panel10 = make_control<TPanel>(this, "Panel10", 56, 8, 40, 22);
    Panel10->setVisible(false);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TdatenmodulTrastel::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TdatenmodulTrastel::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
