#include "Zfl01.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Zelpl01.h"

TGraph01* Graph01 = nullptr;

TGraph01::TGraph01()
{
    setObjectName(QStringLiteral("Graph01"));
    setCaption(QStringLiteral("Statik"));
    setClientWidth(900);
    setClientHeight(640);
    setKeyPreview(true);

    Panel34 = new TPanel(this);
    Panel34->setObjectName(QStringLiteral("Panel34"));
    Panel34->setCaption(QStringLiteral("Projekt -unbenannt-"));
    Panel34->setHeight(22);
    Panel34->setAlign(alTop);

    Panel2a = new TPanel(this);
    Panel2a->setObjectName(QStringLiteral("Panel2a"));
    Panel2a->setHeight(30);
    Panel2a->setAlign(alTop);

    Sp2 = new TBitBtn(Panel2a);
    Sp2->setObjectName(QStringLiteral("Sp2"));
    Sp2->setCaption(QStringLiteral("&Sp unter"));
    Sp2->setBounds(4, 3, 80, 24);

    BitBtn5 = new TBitBtn(Panel2a);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    BitBtn5->setCaption(QStringLiteral("&Öffnen"));
    BitBtn5->setBounds(88, 3, 80, 24);

    SpeedButtonbrand = new TSpeedButton(Panel2a);
    SpeedButtonbrand->setObjectName(QStringLiteral("SpeedButtonbrand"));
    SpeedButtonbrand->setBounds(630, 3, 24, 24);

    Panel1 = new TPanel(Panel2a);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setCaption(QStringLiteral(" x-"));
    Panel1->setBounds(180, 4, 100, 22);

    Panel6a = new TPanel(Panel2a);
    Panel6a->setObjectName(QStringLiteral("Panel6a"));
    Panel6a->setCaption(QStringLiteral(" y-"));
    Panel6a->setBounds(284, 4, 100, 22);

    Panel19 = new TPanel(Panel2a);
    Panel19->setObjectName(QStringLiteral("Panel19"));
    Panel19->setCaption(QStringLiteral("kN"));
    Panel19->setHint(QStringLiteral("Punkttragfähigkeit"));
    Panel19->setShowHint(true);
    Panel19->setBounds(388, 4, 90, 22);

    Edit1 = new TEdit(Panel2a);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setText(QStringLiteral("0"));
    Edit1->setBounds(482, 4, 70, 22);

    Edit7 = new TEdit(Panel2a);
    Edit7->setObjectName(QStringLiteral("Edit7"));
    Edit7->setText(QStringLiteral("0"));
    Edit7->setBounds(556, 4, 70, 22);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->AddPanel(200);
    StatusBar1->AddPanel(200);
    StatusBar1->setHeight(20);
    StatusBar1->setAlign(alBottom);

    Panel4a = new TPanel(this);
    Panel4a->setObjectName(QStringLiteral("Panel4a"));
    Panel4a->setHeight(120);
    Panel4a->setAlign(alBottom);

    PaintBox4 = new TPaintBox(Panel4a);
    PaintBox4->setObjectName(QStringLiteral("PaintBox4"));
    PaintBox4->setAlign(alClient);

    ScrollBar2 = new TScrollBar(this);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    ScrollBar2->setHeight(17);
    ScrollBar2->setAlign(alBottom);

    PaintBox2 = new TPaintBox(this);
    PaintBox2->setObjectName(QStringLiteral("PaintBox2"));
    PaintBox2->setHeight(26);
    PaintBox2->setAlign(alTop);

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setTag(-1);
    PaintBox1->setAlign(alClient);

    PaintBox3 = new TPaintBox(this);
    PaintBox3->setObjectName(QStringLiteral("PaintBox3"));
    PaintBox3->setTag(0);
    PaintBox3->setBounds(0, 0, 120, 120);
    PaintBox3->setVisible(false);

    PaintBox5 = new TPaintBox(this);
    PaintBox5->setObjectName(QStringLiteral("PaintBox5"));
    PaintBox5->setBounds(0, 0, 200, 200);
    PaintBox5->setVisible(false);

    Image3 = new TImage(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setBounds(0, 0, 100, 100);
    Image3->setVisible(false);

    Image4 = new TImage(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setBounds(0, 0, 10, 10);
    Image4->setVisible(false);

    SaveDialog1 = new TSaveDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));

    MS_aendern = new TMenuItem(this);
    MS_aendern->setObjectName(QStringLiteral("MS_aendern"));

    BTndern1 = new TMenuItem(this);
    BTndern1->setObjectName(QStringLiteral("BTndern1"));
    BTndern1->setCaption(QStringLiteral("Markiertes Element ändern"));

    Abbruch1 = new TMenuItem(this);
    Abbruch1->setObjectName(QStringLiteral("Abbruch1"));
    Abbruch1->setCaption(QStringLiteral("Abbruch"));

    Datenbankaufrufen1 = new TMenuItem(this);
    Datenbankaufrufen1->setObjectName(QStringLiteral("Datenbankaufrufen1"));

    SttzweitefrRohrendern1 = new TMenuItem(this);
    SttzweitefrRohrendern1->setObjectName(QStringLiteral("SttzweitefrRohrendern1"));

    AutoKorrektur1 = new TMenuItem(this);
    AutoKorrektur1->setObjectName(QStringLiteral("AutoKorrektur1"));

    Speichern1 = new TMenuItem(this);
    Speichern1->setObjectName(QStringLiteral("Speichern1"));
    Speichern1->setCaption(QStringLiteral("&Speichern"));

    Speichernunter1 = new TMenuItem(this);
    Speichernunter1->setObjectName(QStringLiteral("Speichernunter1"));
    Speichernunter1->setCaption(QStringLiteral("Speichern &unter"));

    Timer5 = new TTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer5->setInterval(1000);
    Timer5->setEnabled(false);

    Sp2->OnClick = [this](TObject* s) { Sp2Click(s); };
    BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    PaintBox1->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) { PaintBox1MouseDown(s, b, sh, x, y); };
    PaintBox3->OnPaint = [this](TObject* s) { PaintBox3Paint(s); };
    BTndern1->OnClick = [this](TObject* s) { BTndern1Click(s); };
    SttzweitefrRohrendern1->OnClick = [this](TObject* s) { SttzweitefrRohrendern1Click(s); };
    Speichern1->OnClick = [this](TObject* s) { Speichern1Click(s); };
    Speichernunter1->OnClick = [this](TObject* s) { Speichernunter1Click(s); };
    Timer5->OnTimer = [this](TObject* s) { Timer5Timer(s); };
    OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TGraph01::Sp2Click(TObject*)
{
    // writes the construction file
}

void TGraph01::BitBtn5Click(TObject*)
{
    // opens a construction file
}

void TGraph01::PaintBox1Paint(TObject*)
{
    // paints the whole construction from ohne
}

void TGraph01::PaintBox1MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    // places the pending element at the pointer
}

void TGraph01::PaintBox3Paint(TObject*)
{
    // paints the placement preview
}

void TGraph01::BTndern1Click(TObject*)
{
    // changes the marked element through its own dialog
}

void TGraph01::SttzweitefrRohrendern1Click(TObject*)
{
    // pipe support spans
}

void TGraph01::Speichern1Click(TObject*)
{
    // saves the construction
}

void TGraph01::Speichernunter1Click(TObject*)
{
    // saves the construction under a chosen name
}

void TGraph01::Timer5Timer(TObject*)
{
    // checks whether a newer version is offered
}

void TGraph01::FormKeyDown(TObject* Sender, int& Key, TShiftState)
{
    // F1 opens the manual and F2 the about box, as in the main window.
    if (!ZelPlan)
        return;
    if (Key == VK_F1)
        ZelPlan->Hilfe6Click(Sender);
    else if (Key == VK_F2)
        ZelPlan->Info2Click(Sender);
}

void TGraph01::FormClose(TObject*, TCloseAction&)
{
    // asks to save an unsaved construction
}

void TGraph01::FormCreate(TObject*)
{
    // sizes the result panel
}
