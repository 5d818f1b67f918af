/*
 * Lays out the shared controls of a dialog that places an element: a head row with orientation
 * button and designation, a grid, a picture, and fields for coordinates and force. The constructor
 * sets positions and German design texts; two methods later replace the texts from the text store.
 * The window itself handles just its activation and the click on the picture button, which it
 * passes on to the orientation button. Grid, fields and the two closing buttons get no handlers
 * here.
 */
#include "auswahlfensteru.h"

#include "TextLookup.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "StorePictures.h"

#include <QFontMetrics>

#include <algorithm>

FormRef<Tauswahlfenster> auswahlfenster;

Tauswahlfenster::Tauswahlfenster()
{
    setObjectName(QStringLiteral("auswahlfenster"));
    setCaption(QStringLiteral("Auswahl"));
    setClientWidth(640);
    setClientHeight(420);
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);

    Panel2 = new TPanel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setHeight(30);
    Panel2->setAlign(alTop);

    Lage = new TSpeedButton(Panel2);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setCaption(QStringLiteral("&Lage"));
    Lage->setShowHint(true);
    Lage->setFlat(true);
    // The head row is chained by distances that show_orientation_caption repeats: 4 + 60 + 4 gives
    // 68 for the picture button, 68 + 32 gives 100 for Panel3, and 100 + 94 gives 194 for Edit_BZ.
    // Change a position here and the offset there has to follow.
    Lage->setBounds(4, 3, 60, 24);

    SpeedButton1 = new TSpeedButton(Panel2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setFlat(true);
    // It turns the element as "Lage" does, and shows that it turns.
    SpeedButton1->setGlyph(store_picture(QStringLiteral("IM_Drehen"), 20, 20));
    SpeedButton1->setBounds(68, 3, 24, 24);

    Panel3 = new TPanel(Panel2);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setCaption(QStringLiteral("Bezeichnung"));
    Panel3->setBounds(100, 4, 90, 22);

    Edit_BZ = new TEdit(Panel2);
    Edit_BZ->setObjectName(QStringLiteral("Edit_BZ"));
    Edit_BZ->setMaxLength(10);
    Edit_BZ->setBounds(194, 4, 120, 22);

    StringGrid1 = new TStringGrid(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setBounds(0, 30, 440, 300);

    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setBounds(450, 34, 180, 140);

    Panel54 = new TPanel(this);
    Panel54->setObjectName(QStringLiteral("Panel54"));
    Panel54->setCaption(QStringLiteral("Parameter"));
    Panel54->setBounds(450, 180, 180, 140);
    // Shares the right-hand column with the picture above it and starts hidden; nothing in this
    // class makes it visible.
    Panel54->setVisible(false);

    Panel14 = new TPanel(this);
    Panel14->setObjectName(QStringLiteral("Panel14"));
    Panel14->setCaption(QStringLiteral("Koordinate x"));
    Panel14->setBounds(8, 338, 100, 22);

    Edit_x = new TEdit(this);
    Edit_x->setObjectName(QStringLiteral("Edit_x"));
    Edit_x->setText(QStringLiteral("0"));
    Edit_x->setAlignment(taRightJustify);
    Edit_x->setBounds(110, 338, 80, 22);

    Panel15 = new TPanel(this);
    Panel15->setObjectName(QStringLiteral("Panel15"));
    Panel15->setCaption(QStringLiteral("mm"));
    Panel15->setBounds(192, 338, 40, 22);

    Panel12 = new TPanel(this);
    Panel12->setObjectName(QStringLiteral("Panel12"));
    Panel12->setCaption(QStringLiteral("y"));
    Panel12->setBounds(240, 338, 30, 22);

    Edit_y = new TEdit(this);
    Edit_y->setObjectName(QStringLiteral("Edit_y"));
    Edit_y->setText(QStringLiteral("0"));
    Edit_y->setAlignment(taRightJustify);
    Edit_y->setBounds(272, 338, 80, 22);

    Panel100 = new TPanel(this);
    Panel100->setObjectName(QStringLiteral("Panel100"));
    Panel100->setCaption(QStringLiteral("mm"));
    Panel100->setBounds(354, 338, 40, 22);

    Panel16 = new TPanel(this);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->setCaption(QStringLiteral("Kraft F"));
    Panel16->setBounds(8, 364, 100, 22);

    Edit5 = new TEdit(this);
    Edit5->setObjectName(QStringLiteral("Edit5"));
    Edit5->setText(QStringLiteral("0"));
    Edit5->setBounds(110, 364, 80, 22);

    Panel40 = new TPanel(this);
    Panel40->setObjectName(QStringLiteral("Panel40"));
    Panel40->setCaption(QStringLiteral("kN"));
    Panel40->setBounds(192, 364, 40, 22);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->setKind(bkOK);
    BitBtn1->setBounds(440, 360, 100, 28);

    BitBtn2 = new TBitBtn(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setKind(bkAbort);
    BitBtn2->setBounds(544, 360, 90, 28);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setHeight(20);
    Panel1->setAlign(alBottom);

    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    // A derived dialog that assigns its own OnActivate replaces this handler, which is why it has
    // to call speak_field_labels itself.
    OnActivate = [this](TObject*) { speak_field_labels(); };
}

// Relabels the orientation button and then moves the head row from left to right.
// speak_field_labels does not include this, so a dialog that wants the button in the current
// language calls both.
void Tauswahlfenster::show_orientation_caption()
{
    const QString text = lookup_text(503);
    // The ampersand marks the first letter as the keyboard shortcut. It is left out of the hint
    // and of the measured text, since it is not drawn as a character.
    Lage->setCaption(QStringLiteral("&") + text);
    Lage->setHint(text);
    const int needed = QFontMetrics(Lage->font()).horizontalAdvance(text) + 36;
    // The button never gets narrower than its design width: a text of 50 pixels needs 86 and gets
    // it, one of 20 needs 56 and gets 60.
    Lage->setWidth(std::max(needed, 60));
    // The order matters, as each control is placed from the new position of the one before it.
    // With the button at left 4 and 86 wide, the picture button moves to 94, Panel3 to 126 and
    // Edit_BZ to 220; at 60 wide the design positions 68, 100 and 194 come out again.
    SpeedButton1->setLeft(Lage->left() + Lage->width() + 4);
    Panel3->setLeft(SpeedButton1->left() + 32);
    Edit_BZ->setLeft(Panel3->left() + 94);
}

void Tauswahlfenster::speak_field_labels()
{
    // Before a language is chosen the store answers nothing: the design
    // texts stay.
    const QString designation = lookup_text(43);
    // This one text stands for all three: if it is empty, no label is touched, so the labels do
    // not end up half replaced or reduced to their symbols.
    if (designation.isEmpty())
        return;
    Panel3->setCaption(designation);
    // The symbols x and F are added here, not taken from the store, so they stay the same in every
    // language.
    Panel14->setCaption(lookup_text(362) + QStringLiteral(" x"));
    Panel16->setCaption(lookup_text(147) + QStringLiteral(" F"));
}

void Tauswahlfenster::SpeedButton1Click(TObject*)
{
    // Forwarding the click means a dialog has to attach its turning code only to Lage; both
    // buttons then run the same handler.
    Lage->Click();
}
