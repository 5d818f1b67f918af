#include "InfoBox.h"
#include "ProgramVersion.h"

#include <QPushButton>

#include "TextLookup.h"

#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

FormRef<TInfoBox> InfoBox;

TInfoBox::TInfoBox()
{
    setObjectName(QStringLiteral("InfoBox"));
    setCaption(QStringLiteral("Info"));
    setBorderStyle(bsNone);
    setPosition(poScreenCenter);
    setColor(clWhite);
    setClientWidth(420);
    setClientHeight(260);

    Image2 = new TImage(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setBounds(10, 10, 120, 60);

    Panel8 = new TPanel(this);
    Panel8->setObjectName(QStringLiteral("Panel8"));
    Panel8->setCaption(QStringLiteral("Produktname"));
    Panel8->setBounds(10, 80, 120, 21);

    Label8 = new TLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setCaption(QStringLiteral("Pontix 2022"));
    Label8->setBounds(140, 82, 200, 17);

    Panel7 = new TPanel(this);
    Panel7->setObjectName(QStringLiteral("Panel7"));
    Panel7->setCaption(QStringLiteral("Version"));
    Panel7->setBounds(10, 105, 120, 21);

    Label4 = new TLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setCaption(QString::fromLatin1(pontix_version));
    Label4->setBounds(140, 107, 200, 17);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("OK"));
    Button1->setBounds(170, 220, 80, 25);
    // The box closes as soon as OK receives the focus, so OK must not take
    // it when the box shows: only a click (or a deliberate SetFocus) gives it.
    Button1->setFocusPolicy(Qt::ClickFocus);
    Button1->pushButton()->setFocusPolicy(Qt::ClickFocus);

    auto* maker = new TLabel(this);
    maker->setObjectName(QStringLiteral("Label1"));
    maker->setCaption(QStringLiteral("Zelmor Befestigungstechnik GmbH"));
    maker->setBounds(140, 140, 270, 17);
    auto* contact = new TLabel(this);
    contact->setObjectName(QStringLiteral("Label2"));
    contact->setCaption(QStringLiteral("info@zelmor.example  \u00b7  www.zelmor.example"));
    contact->setBounds(140, 160, 270, 17);

    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    Button1->OnEnter = [this](TObject* s) { Button1Enter(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void TInfoBox::Button1Click(TObject*)
{
    close_box();
}

void TInfoBox::Button1Enter(TObject*)
{
    close_box();
}

void TInfoBox::close_box()
{
    // The window would give OK its focus back when it shows again, which
    // closed the box the moment it opened a second time.
    Button1->pushButton()->clearFocus();
    Close();
}

void TInfoBox::FormActivate(TObject*)
{
    Font().setSize(Screen->pixelsPerInch() == 120 ? 7 : 8);
    setCaption(lookup_text(343));
    Panel8->setCaption(lookup_text(602));
    Panel7->setCaption(lookup_text(273));
}
