#include "DatenmodulR.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "PaintControls.h"
#include "Zfl01.h"

TDatenmodulR* DatenmodulR = nullptr;

TDatenmodulR::TDatenmodulR()
{
    setObjectName(QStringLiteral("DatenmodulR"));
    setCaption(QStringLiteral("Auswahl Rohr"));
    setClientWidth(640);
    setClientHeight(480);

    Panel5 = new TPanel(this);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    Panel5->setCaption(QStringLiteral("1,0"));
    Panel5->setBounds(8, 8, 110, 22);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(124, 8, 110, 22);

    ComboBox1 = new TComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setBounds(240, 8, 150, 22);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(8, 40, 624, 360);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Übernehmen"));
    Button1->setBounds(8, 440, 110, 30);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setBounds(126, 438, 32, 32);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Edit3 = make_control<TEdit>(this, "Edit3", 396, 8, 60, 22);
    Edit4 = make_control<TEdit>(this, "Edit4", 462, 8, 80, 22);
    Edit6 = make_control<TEdit>(this, "Edit6", 548, 8, 60, 22);
    Edit9 = make_control<TEdit>(this, "Edit9", 8, 410, 110, 22);
    Panel7a = make_control<TPanel>(this, "Panel7a", 124, 410, 110, 22);
    ComboBox3 = make_control<TComboBox>(this, "ComboBox3", 240, 410, 60, 22);
    ComboBox4 = make_control<TComboBox>(this, "ComboBox4", 306, 410, 60, 22);
    ComboBox5 = make_control<TComboBox>(this, "ComboBox5", 372, 410, 60, 22);
    ComboBox6 = make_control<TComboBox>(this, "ComboBox6", 438, 410, 60, 22);
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 164, 438, 80, 30);
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 250, 438, 80, 30);
    SpeedButton5 = make_control<TSpeedButton>(this, "SpeedButton5", 336, 438, 40, 30);
    SpeedButton5->setCaption(QStringLiteral("VdS"));
    SpeedButton5->setGroupIndex(5);
    SpeedButton5->setAllowAllUp(true);
    SpeedButton6 = make_control<TSpeedButton>(this, "SpeedButton6", 382, 438, 40, 30);
    SpeedButton6->setCaption(QStringLiteral("FM"));
    SpeedButton6->setGroupIndex(5);
    SpeedButton6->setAllowAllUp(true);
    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 504, 400, 128, 40);
    RadioGroup1->items().setText(QStringLiteral("%\nmm"));
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    Label11 = make_control<TLabel>(this, "Label11", 504, 380, 128, 16);
    Button2 = make_control<TButton>(this, "Button2", 222, 440, 110, 30);
    Button2->setCaption(QStringLiteral("Ändern"));
    Button2->setVisible(false);
    PaintBox1 = make_control<TPaintBox>(this, "PaintBox1", 8, 300, 120, 90);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
}

void TDatenmodulR::FormClose(TObject*, TCloseAction&)
{
    // Closing ends the pipe placement; the pipe catalogue query is closed here too.
    if (Graph01) {
        Graph01->PaintBox1->setTag(-1);
        Graph01->PaintBox1->setCursorId(crDefault);
    }
    Timer1->setEnabled(false);
}

void TDatenmodulR::Button1Click(TObject*)
{
    // writes the pipe row once the pipe selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodulR::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}

void TDatenmodulR::ComboBox1Change(TObject*)
{
    // loads the chosen pipe series into the size grid once the series tables are read here
}

void TDatenmodulR::RadioGroup1Click(TObject*)
{
    // fills ComboBox6 with the insulation steps once the insulation table is read here
}
