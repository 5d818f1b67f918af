/*
 * Asks for a horizontal force with its designation and x coordinate, and closes as confirmed only
 * after the shared number check accepts the values. The constructor builds the fields and attaches
 * the handlers; each activation then replaces the fixed captions with looked-up texts and
 * positions the window. The form's tag carries the outcome: 0 from showing, 1 once the button
 * handler has accepted the input, and the close handler reads it to tell the two cases apart.
 */
#include "Eing_01.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "Kurzzeichen.h"
#include "NumberField.h"
#include "StdCtrls.h"

FormRef<TEingabe01> Eingabe01;

TEingabe01::TEingabe01()
{
    setObjectName(QStringLiteral("Eingabe01"));
    setCaption(QStringLiteral("Auswahl Kraft"));
    setClientWidth(260);
    setClientHeight(170);

    Label7 = make_control<TLabel>(this, "Label7", 8, 10, 90, 16, QStringLiteral("Bezeichnung"));
    Edit3 = make_control<TEdit>(this, "Edit3", 110, 8, 100, 21);
    Edit3->setMaxLength(10);
    Label1 = make_control<TLabel>(this, "Label1", 8, 38, 90, 16, QStringLiteral("Kraft Fx"));
    Edit_Kraft = make_control<TEdit>(this, "Edit_Kraft", 110, 36, 100, 21);
    Edit_Kraft->setText(QStringLiteral("0"));
    Label2 = make_control<TLabel>(this, "Label2", 216, 38, 30, 16, QStringLiteral("kN"));
    Label3 = make_control<TLabel>(this, "Label3", 8, 66, 90, 16, QStringLiteral("Koordinate x"));
    Edit1 = make_control<TEdit>(this, "Edit1", 110, 64, 100, 21);
    Edit1->setText(QStringLiteral("0"));
    Label4 = make_control<TLabel>(this, "Label4", 216, 66, 30, 16, QStringLiteral("mm"));
    Label5 = make_control<TLabel>(this, "Label5", 8, 94, 90, 16, QStringLiteral("Koordinate y"));
    Edit2 = make_control<TEdit>(this, "Edit2", 110, 92, 100, 21);
    Edit2->setNumbersOnly(true);
    Edit2->setText(QStringLiteral("0"));
    Label6 = make_control<TLabel>(this, "Label6", 216, 94, 30, 16, QStringLiteral("mm"));
    // The y row is built but hidden here; the derived change dialog makes the same controls
    // visible again.
    for (TControl* c : std::initializer_list<TControl*>{Label5, Edit2, Label6})
        c->setVisible(false);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 110, 128, 100, 28, QStringLiteral("Übernehmen"));
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);

    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn1->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { BitBtn1KeyUp(s, k, sh); };
    Edit_Kraft->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { BitBtn1KeyUp(s, k, sh); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // The taken-over flag belongs to one showing.
    OnShow = [this](TObject*) { setTag(0); };
    // Has to come after the edits exist, because numbers() hands out their pointers.
    remember_on_entry(numbers());
}

std::vector<DialogNumber> TEingabe01::numbers()
{
    // The names are lambdas so that a check reads the label as it stands at that moment, after
    // activation has changed its text. The designation and y are not in this list, so
    // accept_numbers never looks at them.
    return {{Edit_Kraft, [this] { return Label1->caption().trimmed(); }, {-1000, 1000, true, false, QStringLiteral("kN")},
             EmptyField::Kept},
            {Edit1, [this] { return Label3->caption().trimmed(); }, drawing_millimetres()}};
}

void TEingabe01::BitBtn1Click(TObject*)
{
    // A refused value keeps the dialog open: the canvas places nothing.
    if (!accept_numbers(numbers()))
        return;
    // Set before Close(), since FormClose decides by this tag; in the other order an accepted
    // force would be handled as a cancelled one.
    setTag(1);
    Close();
}

void TEingabe01::BitBtn1KeyUp(TObject* s, int& Key, TShiftState)
{
    if (Key == VK_RETURN)
        BitBtn1Click(s);
}

void TEingabe01::FormClose(TObject*, TCloseAction&)
{
    // Runs on both ways out, confirmed or not; only the tag on Kurzzeichen depends on the outcome.
    input::end_placement();
    if (tag() == 0 && Kurzzeichen)
        Kurzzeichen->setTag(5);
}

void TEingabe01::FormActivate(TObject*)
{
    using input::text;
    setCaption(text(368) + QLatin1Char(' ') + text(147));
    Label1->setCaption(text(147) + QStringLiteral(" Fx"));
    Label3->setCaption(text(362) + QStringLiteral(" x"));
    Label5->setCaption(text(362) + QStringLiteral(" y"));
    Label7->setCaption(text(43));
    BitBtn1->setCaption(text(365));
    // The hidden panel's tag keeps the placement state from one activation to the next.
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}
