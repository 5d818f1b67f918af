#include "Kurzzeichen.h"

#include "ADODB.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "StdCtrls.h"
#include "DatenmodulR.h"
#include "datenmodul1.h"

FormRef<TKurzzeichen> Kurzzeichen;

TKurzzeichen::TKurzzeichen()
{
    setObjectName(QStringLiteral("Kurzzeichen"));
    setCaption(QStringLiteral("Parameter für Bauteil"));
    setClientWidth(400);
    setClientHeight(220);

    Edit6 = new TEdit(this);
    Edit6->setObjectName(QStringLiteral("Edit6"));
    Edit6->setText(QStringLiteral("0"));
    Edit6->setBounds(8, 8, 110, 22);

    Edit3 = new TEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setBounds(8, 40, 110, 22);
    // Labels longer than this do not fit their place in the drawing.
    Edit3->setMaxLength(12);

    Edit4 = new TEdit(this);
    Edit4->setObjectName(QStringLiteral("Edit4"));
    Edit4->setBounds(124, 40, 226, 22);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("OK"));
    Button1->setBounds(124, 8, 110, 22);

    Button2 = new TButton(this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setCaption(QStringLiteral("&Abbrechen"));
    Button2->setBounds(240, 8, 110, 22);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    // Closed by its window button the dialog was not accepted either: left
    // at the editor's pending flag, the element would still be placed.
    OnClose = [this](TObject*, TCloseAction&) {
        if (tag() != 0 && tag() != 5)
            cancel_placement();
    };
}

void TKurzzeichen::Button1Click(TObject*)
{
    normalize_abbreviation_number();
    setTag(0);
    Close();
    if (DatenmodulR)
        DatenmodulR->Close();
}

// Cancel: the placement that opened the dialog ends, and a catalogue row
// left in edit state is put back as it was.
void TKurzzeichen::Button2Click(TObject*)
{
    cancel_placement();
    Close();
}

void TKurzzeichen::cancel_placement()
{
    normalize_abbreviation_number();
    setTag(5);
    input::end_placement();
    if (DataModule1 && DataModule1->ADOQuery_SK_DM->State() != dsBrowse
        && DataModule1->ADOQuery_SK_DM->State() != dsInactive)
        DataModule1->ADOQuery_SK_DM->Cancel();
}
