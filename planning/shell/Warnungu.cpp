/*
 * Builds a small message box of fixed size with a wrapping label and an OK button that closes it.
 * The caption set at construction is replaced by the looked-up text at each activation.
 */
#include "Warnungu.h"

#include "StdCtrls.h"
#include "TextLookup.h"

FormRef<TWarnung> Warnung;

TWarnung::TWarnung()
{
    setObjectName(QStringLiteral("Warnung"));
    setCaption(QStringLiteral("Warnung!"));
    setPosition(poDesktopCenter);
    // No title-bar icons, which leaves the OK button as the visible way out.
    setBorderIcons(0);
    setClientWidth(300);
    setClientHeight(140);

    // The caller's text may run over several lines.
    Label1 = new TLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setBounds(8, 8, 284, 92);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("OK"));
    Button1->setBounds(182, 108, 110, 24);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TWarnung::Button1Click(TObject*)
{
    Close();
}

void TWarnung::FormActivate(TObject*)
{
    setCaption(lookup_text(284));
}
