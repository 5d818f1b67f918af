#include "Datenmodul_UG.h"
#include "Buttons.h"
#include "ComCtrls.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "PlacementClose.h"

TDatenmodul_UG* Datenmodul_UG = nullptr;

TDatenmodul_UG::TDatenmodul_UG()
{
    setObjectName(QStringLiteral("Datenmodul_UG"));
    setCaption(QStringLiteral("Auswahl Universalgelenk"));
    setClientWidth(600);
    setClientHeight(450);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setEnabled(false);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setBounds(8, 8, 110, 22);

    curx = new TEdit(this);
    curx->setObjectName(QStringLiteral("curx"));
    curx->setText(QStringLiteral("0"));
    curx->setBounds(130, 8, 60, 22);
    curx->setVisible(false);

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    Edit2 = make_control<TEdit>(this, "Edit2", 124, 8, 110, 22);
    Edit3T = make_control<TEdit>(this, "Edit3T", 240, 8, 110, 22);
    Edit4 = make_control<TEdit>(this, "Edit4", 356, 8, 60, 22);
    Edit7 = make_control<TEdit>(this, "Edit7", 422, 8, 110, 22);
    RadioButton1 = make_control<TRadioButton>(this, "RadioButton1", 8, 40, 56, 20);
    RadioButton1->setCaption(QStringLiteral("M10"));
    RadioButton2 = make_control<TRadioButton>(this, "RadioButton2", 68, 40, 56, 20);
    RadioButton2->setCaption(QStringLiteral("M12"));
    RadioButton3 = make_control<TRadioButton>(this, "RadioButton3", 128, 40, 56, 20);
    RadioButton3->setCaption(QStringLiteral("M16"));
    RadioButton4 = make_control<TRadioButton>(this, "RadioButton4", 188, 40, 56, 20);
    RadioButton4->setCaption(QStringLiteral("G1/2\""));
    RadioButton5 = make_control<TRadioButton>(this, "RadioButton5", 248, 40, 56, 20);
    RadioButton5->setCaption(QStringLiteral("G3/4\""));
    RadioButton6 = make_control<TRadioButton>(this, "RadioButton6", 308, 40, 56, 20);
    RadioButton6->setCaption(QStringLiteral("G1\""));
    RadioButton7 = make_control<TRadioButton>(this, "RadioButton7", 368, 40, 56, 20);
    RadioButton7->setCaption(QStringLiteral("="));
    TrackBar1 = make_control<TTrackBar>(this, "TrackBar1", 8, 72, 200, 45);
    TrackBar1->setMin(15);
    TrackBar1->setMax(75);
    TrackBar1->setPosition(45);
    TrackBar1->setFrequency(5);
    TrackBar1->setTickMarks(tmTopLeft);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 48, 410, 110, 30);
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 164, 410, 110, 30);
    BitBtn2->setCaption(QStringLiteral("Ändern"));
    BitBtn2->setVisible(false);
    Lage = make_control<TSpeedButton>(this, "Lage", 8, 408, 32, 32);
    Lage->OnClick = [this](TObject* s) { LageClick(s); };
}

void TDatenmodul_UG::FormClose(TObject*, TCloseAction&)
{
    // The catalogue query is closed here too.
    Timer1->setEnabled(false);
    end_placement_mode();
}

void TDatenmodul_UG::BitBtn1Click(TObject*)
{
    // writes the element row once the catalogue selection of this form exists
}

// Advances the orientation by one; the orientation pictures come with the
// form's catalogue view.
void TDatenmodul_UG::LageClick(TObject*)
{
    Lage->setTag(Lage->tag() + 1);
}
