#include "Anschrift.h"

#include "Buttons.h"
#include "DialogFont.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "SenderAddresses.h"
#include "StdCtrls.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "projektstatik.h"
#include "zelmoradresse.h"

FormRef<TAnschrift> Anschrift;

namespace {

Tprojektstatik* header_form(int code)
{
    switch (code) {
    case 1: return projektstatik;
    case 2: return projektLBogen1;
    case 3: return projektUBogen;
    case 4: return projektaxial1;
    case 5: return projektFP1;
    default: return nullptr;
    }
}

}

TAnschrift::TAnschrift()
{
    setObjectName(QStringLiteral("Anschrift"));
    setCaption(QStringLiteral("Anschriften"));
    setBorderStyle(bsDialog);
    setClientWidth(420);
    setClientHeight(300);

    RadioGroup1 = new TRadioGroup(this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setCaption(QStringLiteral("Zelmor"));
    RadioGroup1->setColumns(2);
    RadioGroup1->setBounds(8, 8, 404, 246);
    for (const QString& name : sender_addresses::branch_names())
        RadioGroup1->items().Add(name);
    RadioGroup1->setItemIndex(0);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Ü&bernehmen"));
    Button1->setBounds(292, 264, 120, 28);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TAnschrift::FormActivate(TObject*)
{
    apply_dialog_font({this, RadioGroup1, Button1});
    setCaption(lookup_text(368) + QStringLiteral(" ") + lookup_text(339));
    Button1->setCaption(lookup_text(365));
}

void TAnschrift::Button1Click(TObject*)
{
    const int i = RadioGroup1->itemIndex();
    const bool chosen = i >= 0 && i < sender_addresses::branch_count;
    if (tag() == 0) {
        druckoption->Memo2->Clear();
        druckoption->SpeedButton1->setVisible(false);
        druckoption->RadioButton2->setChecked(true);
        if (chosen)
            druckoption->Memo2->lines().Assign(zelmoradresse->Memo[size_t(i)]->lines());
        // Only this branch prints with the firm's logo.
        if (i == sender_addresses::logo_branch)
            druckoption->SpeedButton1->setVisible(true);
    } else if (Tprojektstatik* header = header_form(tag()); header && chosen) {
        header->Memo1a->lines().Assign(zelmoradresse->Memo[size_t(i)]->lines());
    }
    setTag(0);
    Close();
}
