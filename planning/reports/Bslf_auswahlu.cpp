#include "Bslf_auswahlu.h"

#include "Buttons.h"
#include "StdCtrls.h"

Tbslf_auswahl* bslf_auswahl = nullptr;

Tbslf_auswahl::Tbslf_auswahl()
{
    setObjectName(QStringLiteral("bslf_auswahl"));
    setCaption(QStringLiteral("Brandschutzleitfaden"));
    setClientWidth(150);
    setClientHeight(187);

    Buttondeu = new TSpeedButton(this);
    Buttondeu->setObjectName(QStringLiteral("Buttondeu"));
    Buttondeu->setHint(QStringLiteral("Deutschland"));
    Buttondeu->setShowHint(true);
    Buttondeu->setBounds(8, 8, 40, 22);

    Buttoneng = new TSpeedButton(this);
    Buttoneng->setObjectName(QStringLiteral("Buttoneng"));
    Buttoneng->setHint(QStringLiteral("England"));
    Buttoneng->setShowHint(true);
    Buttoneng->setBounds(52, 8, 40, 22);

    Buttonpolen = new TSpeedButton(this);
    Buttonpolen->setObjectName(QStringLiteral("Buttonpolen"));
    Buttonpolen->setHint(QStringLiteral("Polen"));
    Buttonpolen->setShowHint(true);
    Buttonpolen->setBounds(96, 8, 40, 22);

    Buttonfranz = new TSpeedButton(this);
    Buttonfranz->setObjectName(QStringLiteral("Buttonfranz"));
    Buttonfranz->setHint(QStringLiteral("Frankreich"));
    Buttonfranz->setShowHint(true);
    Buttonfranz->setBounds(8, 34, 40, 22);

    Buttontsche = new TSpeedButton(this);
    Buttontsche->setObjectName(QStringLiteral("Buttontsche"));
    Buttontsche->setHint(QStringLiteral("CZ"));
    Buttontsche->setShowHint(true);
    Buttontsche->setBounds(52, 34, 40, 22);

    Buttonung = new TSpeedButton(this);
    Buttonung->setObjectName(QStringLiteral("Buttonung"));
    Buttonung->setHint(QStringLiteral("Ungarn"));
    Buttonung->setShowHint(true);
    Buttonung->setBounds(96, 34, 40, 22);

    Buttonspan = new TSpeedButton(this);
    Buttonspan->setObjectName(QStringLiteral("Buttonspan"));
    Buttonspan->setHint(QStringLiteral("Spanien"));
    Buttonspan->setShowHint(true);
    Buttonspan->setBounds(8, 60, 40, 22);

    Buttonital = new TSpeedButton(this);
    Buttonital->setObjectName(QStringLiteral("Buttonital"));
    Buttonital->setHint(QStringLiteral("Italien"));
    Buttonital->setShowHint(true);
    Buttonital->setEnabled(false);
    Buttonital->setBounds(52, 60, 40, 22);

    Buttonniederl = new TSpeedButton(this);
    Buttonniederl->setObjectName(QStringLiteral("Buttonniederl"));
    Buttonniederl->setHint(QStringLiteral("Niederland"));
    Buttonniederl->setShowHint(true);
    Buttonniederl->setEnabled(false);
    Buttonniederl->setBounds(96, 60, 40, 22);

    Buttonnorge = new TSpeedButton(this);
    Buttonnorge->setObjectName(QStringLiteral("Buttonnorge"));
    Buttonnorge->setHint(QStringLiteral("Norwegen"));
    Buttonnorge->setShowHint(true);
    Buttonnorge->setEnabled(false);
    Buttonnorge->setBounds(8, 86, 40, 22);

    Buttonportu = new TSpeedButton(this);
    Buttonportu->setObjectName(QStringLiteral("Buttonportu"));
    Buttonportu->setHint(QStringLiteral("Portugal"));
    Buttonportu->setShowHint(true);
    Buttonportu->setEnabled(false);
    Buttonportu->setBounds(52, 86, 40, 22);

    ButtonRus = new TSpeedButton(this);
    ButtonRus->setObjectName(QStringLiteral("ButtonRus"));
    ButtonRus->setHint(QStringLiteral("Russland"));
    ButtonRus->setShowHint(true);
    ButtonRus->setEnabled(false);
    ButtonRus->setBounds(96, 86, 40, 22);

    ButtonLV = new TSpeedButton(this);
    ButtonLV->setObjectName(QStringLiteral("ButtonLV"));
    ButtonLV->setHint(QStringLiteral("Latvia"));
    ButtonLV->setShowHint(true);
    ButtonLV->setEnabled(false);
    ButtonLV->setBounds(8, 112, 40, 22);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("&Abbruch"));
    Button1->setBounds(35, 155, 80, 25);

    Buttondeu->OnClick = [this](TObject* s) { ButtondeuClick(s); };
    Buttoneng->OnClick = [this](TObject* s) { ButtonengClick(s); };
    Buttonpolen->OnClick = [this](TObject* s) { ButtonpolenClick(s); };
    Buttonfranz->OnClick = [this](TObject* s) { ButtonfranzClick(s); };
    Buttontsche->OnClick = [this](TObject* s) { ButtontscheClick(s); };
    Buttonung->OnClick = [this](TObject* s) { ButtonungClick(s); };
    Buttonspan->OnClick = [this](TObject* s) { ButtonspanClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
}

void Tbslf_auswahl::ButtondeuClick(TObject*)
{
    choose(0);
}

void Tbslf_auswahl::ButtonengClick(TObject*)
{
    choose(1);
}

void Tbslf_auswahl::ButtonpolenClick(TObject*)
{
    choose(2);
}

void Tbslf_auswahl::ButtonfranzClick(TObject*)
{
    choose(4);
}

void Tbslf_auswahl::ButtontscheClick(TObject*)
{
    choose(5);
}

void Tbslf_auswahl::ButtonungClick(TObject*)
{
    choose(6);
}

void Tbslf_auswahl::ButtonspanClick(TObject*)
{
    choose(7);
}

void Tbslf_auswahl::Button1Click(TObject*)
{
    choose(-1);
}

void Tbslf_auswahl::choose(int language)
{
    setTag(language);
    Close();
}
