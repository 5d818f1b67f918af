#include "Kurzzeichen.h"

#include "ADODB.h"
#include "DialogFont.h"
#include "Dialogs.h"
#include "FoundationRoutines.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "DatenmodulR.h"
#include "datenmodul1.h"

FormRef<TKurzzeichen> Kurzzeichen;

TKurzzeichen::TKurzzeichen()
{
    setObjectName(QStringLiteral("Kurzzeichen"));
    setCaption(QStringLiteral("Parameter für Bauteil"));
    setBorderStyle(bsDialog);
    setLeft(10);
    setTop(100);
    setClientWidth(344);
    setClientHeight(211);

    Label3 = make_control<TLabel>(this, "Label3", 16, 19, 110, 13, QStringLiteral("Bauteil"));
    Edit3 = make_control<TEdit>(this, "Edit3", 136, 16, 190, 21);
    // Labels longer than this do not fit their place in the drawing.
    Edit3->setMaxLength(12);
    Label4 = make_control<TLabel>(this, "Label4", 16, 51, 110, 13, QStringLiteral("Bezeichnung"));
    Edit4 = make_control<TEdit>(this, "Edit4", 136, 48, 190, 21);
    // What the caller proposes (a catalogue designation) stays whole; the
    // user types at most ten characters.
    Edit4->setMaxLength(10);
    Label10 = make_control<TLabel>(this, "Label10", 16, 83, 110, 13, QStringLiteral("X-Koordinate"));
    Edit6 = make_control<TEdit>(this, "Edit6", 136, 80, 100, 21);
    Edit6->setText(QStringLiteral("0"));
    // No digits-only rule: a refused comma joined "2000,5" into 20005; the
    // check on OK sees and names what was typed and rounds to whole mm.
    free_number_keys(Edit6);
    remember_on_entry(Edit6);
    Label11 = make_control<TLabel>(this, "Label11", 244, 83, 40, 13, QStringLiteral("mm"));

    Label12 = make_control<TLabel>(this, "Label12", 16, 115, 110, 13, QStringLiteral("Länge der AK"));
    ComboBox5 = make_control<TComboBox>(this, "ComboBox5", 136, 112, 100, 21);
    for (const char* mm : {"190", "200", "250", "260", "310", "320", "445", "555", "570", "795", "820", "1010"})
        ComboBox5->items().Add(QString::fromLatin1(mm));
    ComboBox5->setItemIndex(ComboBox5->items().IndexOf(QStringLiteral("310")));
    Label13 = make_control<TLabel>(this, "Label13", 244, 115, 40, 13, QStringLiteral("mm"));
    for (TControl* c : std::initializer_list<TControl*>{Label12, ComboBox5, Label13})
        c->setVisible(false);

    Button1 = make_control<TButton>(this, "Button1", 136, 164, 92, 28, QStringLiteral("OK"));
    Button1->setDefault(true);
    Button4 = make_control<TButton>(this, "Button4", 234, 164, 92, 28, QStringLiteral("Abbruch"));
    Button4->setCancel(true);

    // A key the field refuses is said at the field, not swallowed unseen.
    explain_refused_keys(Edit3, 1477);
    explain_refused_keys(Edit4, 1476);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button4->OnClick = [this](TObject* s) { Button4Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // However the window is closed without OK, nothing is placed: the flag
    // the caller reads says cancelled, whatever it held before.
    OnClose = [this](TObject*, TCloseAction&) {
        if (!accepting_ && modalResult() != mrOk && isVisible())
            cancel_placement();
    };
}

void TKurzzeichen::FormActivate(TObject*)
{
    apply_dialog_font({this, Label3, Edit3, Label4, Edit4, Label10, Edit6, Label11, Label12, ComboBox5, Label13,
                       Button1, Button4});
    setCaption(lookup_text(687));
    Label3->setCaption(lookup_text(27));
    Label4->setCaption(lookup_text(43));
    Label10->setCaption(QStringLiteral("X-") + lookup_text(362));
    Label11->setCaption(lookup_text(180));
    Label12->setCaption(lookup_text(1478));
    Label13->setCaption(lookup_text(180));
    Edit3->setHint(lookup_text(1477));
    Button4->setCaption(lookup_text(513));
    remember_number(Edit6);
}

void TKurzzeichen::Button1Click(TObject*)
{
    // The coordinate is a whole number of millimetres in the drawing:
    // "2000,5" is rounded to 2001 and shown; an emptied field is no
    // position (cleaned, it would place the element at 0), and a text that
    // is no number or lies outside the drawing is refused with the last
    // good value put back.
    if (!accept_number(Edit6, Label10->caption(), drawing_millimetres(true)))
        return;
    normalize_abbreviation_number();
    setTag(0);
    if (modal()) {
        // The showing ends with this result; the closing reads it.
        setModalResult(mrOk);
    } else {
        accepting_ = true;
        Close();
        accepting_ = false;
    }
    if (DatenmodulR)
        DatenmodulR->Close();
}

// Cancel: the placement that opened the dialog ends, and a catalogue row
// left in edit state is put back as it was.
void TKurzzeichen::Button4Click(TObject*)
{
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
