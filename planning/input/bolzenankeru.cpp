#include "bolzenankeru.h"
#include "PlacementClose.h"
#include "NumberField.h"

#include "Buttons.h"
#include "Grids.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "PaintControls.h"
#include "PointFixing.h"
#include "StdCtrls.h"
#include "Zfl01.h"

FormRef<Tbolzenanker> bolzenanker;

Tbolzenanker::Tbolzenanker()
{
    setObjectName(QStringLiteral("bolzenanker"));
    setCaption(QStringLiteral("Ankeranschluss"));
    setClientWidth(200);
    setClientHeight(163);
    // Only the coordinates of the base window are used here.
    for (TControl* c : std::initializer_list<TControl*>{StringGrid1, Image1, Panel54, Panel3, Panel16, Panel40, Edit_BZ,
                                                        Edit5})
        c->setVisible(false);
    Lage->setBounds(4, 3, 60, 24);
    Panel14->setBounds(8, 34, 80, 22);
    Edit_x->setBounds(90, 34, 60, 22);
    Panel15->setBounds(152, 34, 40, 22);
    Panel12->setBounds(8, 60, 80, 22);
    Edit_y->setBounds(90, 60, 60, 22);
    Panel100->setBounds(152, 60, 40, 22);
    // Above the status strip at the foot, which takes the last 20 pixels.
    BitBtn1->setBounds(8, 114, 184, 28);

    Panel19 = new TPanel(this);
    Panel19->setObjectName(QStringLiteral("Panel19"));
    Panel19->setVisible(false);
    Panel19->setTag(-1);
    Panel17 = Panel14;
    CheckBox1 = new TCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setBounds(8, 90, 184, 17);
    CheckBox1->setCaption(QStringLiteral("weitere Anker setzen"));
    CheckBox1->setChecked(true);
    // No length limit: cutting the typed text would make "1000005" into
    // 100000, a different number taken without a word; the shared check
    // refuses what lies outside the drawing and names what was typed.
    for (TEdit* e : {Edit_x, Edit_y}) {
        e->setNumbersOnly(true);
        e->setText(QStringLiteral("0"));
    }
    BitBtn2->setVisible(false);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    close_on_escape(this);
    remember_on_entry(position_numbers(Edit_x, Edit_y));
}

void Tbolzenanker::FormActivate(TObject*)
{
    speak_field_labels();
    using input::text;
    const int size = Screen && Screen->pixelsPerInch() * 100 / 96 == 125 ? 7 : 8;
    for (TControl* c : std::initializer_list<TControl*>{this, CheckBox1, Panel15, Panel100, Panel14, BitBtn1, BitBtn2})
        c->Font().setSize(size);
    const bool change = Panel19->tag() >= 0;
    setCaption(change ? text(698) + QLatin1Char(' ') + text(1011) : text(1011));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setHint(text(503));
    CheckBox1->setCaption(text(1010));
    Panel15->setCaption(text(180));
    Panel100->setCaption(text(180));
    Panel14->setCaption(text(362) + QStringLiteral(" x"));
    BitBtn1->setCaption(change ? text(698) : text(365));
    BitBtn2->setCaption(text(513));
    int placed = tag();
    input::place_beside_editor(this, placed);
    setTag(placed);
}

void Tbolzenanker::LageClick(TObject*)
{
    // An anchor has only one position.
}

void Tbolzenanker::BitBtn1Click(TObject*)
{
    take_over_point_fixing({this, Edit_x, Edit_y, Panel19, CheckBox1, false});
}

void Tbolzenanker::BitBtn2Click(TObject*)
{
    if (Graph01)
        Graph01->PaintBox1->setTag(-1);
    Close();
}

void Tbolzenanker::FormClose(TObject*, TCloseAction&)
{
    if (Graph01) {
        Graph01->PaintBox1->setTag(-1);
        Graph01->PaintBox1->setCursorId(crCross);
    }
}
