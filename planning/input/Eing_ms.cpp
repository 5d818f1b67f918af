/*
 * Asks for one length in millimetres in a modal window and reports whether the field holds an
 * acceptable one. The caller goes through ask() and then reads length(); the OK button and ask()
 * itself share take_length() as their check.
 */
#include "Eing_ms.h"

#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "StdCtrls.h"

FormRef<TEingMS> EingMS;

TEingMS::TEingMS()
{
    setObjectName(QStringLiteral("EingMS"));
    setCaption(QStringLiteral("Montageschiene"));
    setClientWidth(260);
    setClientHeight(110);

    Label1 = new TLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setBounds(12, 14, 236, 16);
    Label1->setCaption(QStringLiteral("Länge der Montageschiene:"));
    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(12, 38, 100, 21);
    // No digits-only rule: the check on "OK" sees and names what was typed.
    free_number_keys(Edit1);
    remember_on_entry(Edit1);
    Edit1->setAlignment(taRightJustify);
    Edit1->setText(QStringLiteral("1000"));
    Label2 = new TLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setBounds(118, 41, 30, 16);
    Label2->setCaption(QStringLiteral("mm"));
    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setBounds(160, 72, 88, 26);
    Button1->setCaption(QStringLiteral("OK"));
    ansicht = new TPanel(this);
    ansicht->setObjectName(QStringLiteral("ansicht"));
    ansicht->setVisible(false);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

bool TEingMS::ask(const QString& proposed)
{
    Edit1->setText(proposed);
    // Must follow setText, so that a refused entry falls back to this call's proposal and not to a
    // value from an earlier one.
    remember_number(Edit1);
    ShowModal();
    // Closed by its frame rather than "OK": the field is checked all the
    // same; a refused text takes nothing (after "OK" the check is passed).
    return take_length();
}

bool TEingMS::take_length()
{
    // The upper limit is 100000 mm. The field's name in a message comes from the prompt, so "Länge
    // der Montageschiene:" is passed without its colon, and a prompt changed by the caller is
    // picked up as well.
    const NumberLimits limits{0, 100000, false, true, QStringLiteral("mm")};
    return accept_number(Edit1, Label1->caption().remove(QLatin1Char(':')).trimmed(), limits);
}

double TEingMS::length() const
{
    // Does no checking of its own, so call it only after ask() or take_length() has returned true.
    return typed_number(Edit1);
}

void TEingMS::Button1Click(TObject*)
{
    // A refused length leaves the window open for another try.
    if (take_length())
        Close();
}

void TEingMS::FormActivate(TObject*)
{
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}
