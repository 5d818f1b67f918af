/*
 * Shows a small window of flag buttons and passes the picked country to the Land1 button of
 * Drucken. The constructor makes each button through add_flag, which stores the country number in
 * the button's tag and routes its click to choose. choose copies tag and picture to Land1 and
 * closes the window, while Button1 closes it and leaves Land1 alone. FormActivate renews the texts
 * whenever the window is activated.
 */
#include "Fahnenu.h"

#include "Druck1.h"
#include "FlagPictures.h"
#include "TextLookup.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

FormRef<TFahnen> Fahnen;

// Border icons are switched off, so Button1 is the visible way out without a pick. Panel1 has to
// be made before the first add_flag call, which uses it as the parent.
TFahnen::TFahnen()
{
    setObjectName(QStringLiteral("Fahnen"));
    setCaption(QStringLiteral("Länderauswahl"));
    setBorderStyle(bsToolWindow);
    setBorderIcons(0);
    setClientWidth(148);
    setClientHeight(196);

    Panel1 = new TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBounds(0, 0, 148, 158);
    Panel1->setColor(clSilver);
    Panel1->setBevelOuter(bvNone);

    // The last argument is a country number of this window's own, unrelated to the settings'
    // language index: Poland is 8 here, but Polish is 2 there. The buttons stand 45 apart in three
    // columns, at 5, 50 and 95, so the last ends at 140 within the panel's 148.
    Buttondeu = add_flag("Buttondeu", "DE", 5, 5, QStringLiteral("Deutschland"), 0);
    Buttoneng = add_flag("Buttoneng", "GB", 5, 35, QStringLiteral("England"), 1);
    Buttonfranz = add_flag("Buttonfranz", "FR", 5, 65, QStringLiteral("Frankreich"), 2);
    Buttonung = add_flag("Buttonung", "HU", 5, 95, QStringLiteral("Ungarn"), 3);
    ButtonLV = add_flag("ButtonLV", "LV", 5, 122, QStringLiteral("Latvia"), 15);
    Buttonital = add_flag("Buttonital", "IT", 50, 5, QStringLiteral("Italien"), 4);
    ButtonRus = add_flag("ButtonRus", "RU", 50, 35, QStringLiteral("Russland"), 14);
    Buttonniederl = add_flag("Buttonniederl", "NL", 50, 65, QStringLiteral("Niederlande"), 6);
    Buttonspan = add_flag("Buttonspan", "ES", 50, 95, QStringLiteral("Spanien"), 7);
    SB_Slovensko = add_flag("SB_Slovensko", "SK", 50, 122, QStringLiteral("Slovensko"), 16);
    Buttonpolen = add_flag("Buttonpolen", "PL", 95, 5, QStringLiteral("Polen"), 8);
    Buttonportu = add_flag("Buttonportu", "PT", 95, 35, QStringLiteral("Portugal"), 12);
    Buttonnorge = add_flag("Buttonnorge", "NO", 95, 65, QStringLiteral("Norwegen"), 10);
    Buttontsche = add_flag("Buttontsche", "CZ", 95, 95, QString(), 5);
    SB_Slowenien = add_flag("SB_Slowenien", "SI", 95, 122, QStringLiteral("Slovenija"), 17);
    // Sweden and Croatia have no flag and stay hidden.
    Buttonschwed = add_flag("Buttonschwed", QString(), 140, 35, QString(), 11);
    // Made although hidden, so that the handlers and the members still have a real button to work
    // with.
    Buttonkroat = add_flag("Buttonkroat", QString(), 140, 65, QString(), 13);
    Buttonschwed->Hide();
    Buttonkroat->Hide();

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("&Abbruch"));
    Button1->setBounds(5, 164, 135, 25);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    OnActivate = [this](TObject* s) { FormActivate(s); };
}

// Without a flag code the button gets no picture. The 41 x 26 picture leaves two pixels free on
// each side of the 45 x 30 button.
TSpeedButton* TFahnen::add_flag(const char* name, const QString& flag, int left, int top, const QString& hint,
                                int country)
{
    auto* b = new TSpeedButton(Panel1);
    b->setObjectName(QString::fromLatin1(name));
    b->setBounds(left, top, 45, 30);
    b->setFlat(true);
    b->setTag(country);
    b->setHint(hint);
    // Decided once, here: FormActivate replaces hint texts later but does not touch this switch.
    b->setShowHint(!hint.isEmpty());
    if (!flag.isEmpty())
        b->setGlyph(flag_picture(flag, QSize(41, 26)));
    b->OnClick = [this, b](TObject*) { choose(b); };
    return b;
}

// Tag and glyph are copied together so that the number and the picture on Land1 agree; picking
// Poland gives tag 8 and the Polish flag. If Drucken or its button does not exist, the pick is
// dropped and the window closes all the same.
void TFahnen::choose(TSpeedButton* button)
{
    if (Drucken && Drucken->Land1) {
        Drucken->Land1->setTag(button->tag());
        Drucken->Land1->setGlyph(button->glyph());
    }
    Close();
}

void TFahnen::ButtondeuClick(TObject*) { choose(Buttondeu); }
void TFahnen::ButtonengClick(TObject*) { choose(Buttoneng); }
void TFahnen::ButtonfranzClick(TObject*) { choose(Buttonfranz); }
void TFahnen::ButtonungClick(TObject*) { choose(Buttonung); }
void TFahnen::ButtonitalClick(TObject*) { choose(Buttonital); }
void TFahnen::ButtontscheClick(TObject*) { choose(Buttontsche); }
void TFahnen::ButtonkroatClick(TObject*) { choose(Buttonkroat); }
void TFahnen::ButtonspanClick(TObject*) { choose(Buttonspan); }
void TFahnen::ButtonpolenClick(TObject*) { choose(Buttonpolen); }
void TFahnen::ButtonniederlClick(TObject*) { choose(Buttonniederl); }
void TFahnen::ButtonnorgeClick(TObject*) { choose(Buttonnorge); }
void TFahnen::ButtonportuClick(TObject*) { choose(Buttonportu); }
void TFahnen::ButtonschwedClick(TObject*) { choose(Buttonschwed); }
void TFahnen::ButtonRusClick(TObject*) { choose(ButtonRus); }
void TFahnen::ButtonLVClick(TObject*) { choose(ButtonLV); }
void TFahnen::SB_SlovenskoClick(TObject*) { choose(SB_Slovensko); }
void TFahnen::SB_SlowenienClick(TObject*) { choose(SB_Slowenien); }

void TFahnen::Button1Click(TObject*)
{
    Close();
}

// Only nine flags get a looked-up hint. Latvia, Russia, Slovakia, Portugal and Slovenia keep the
// text from the constructor, and the Czech button stays without one.
void TFahnen::FormActivate(TObject*)
{
    setCaption(lookup_text(709));
    Buttondeu->setHint(lookup_text(592));
    Buttoneng->setHint(lookup_text(595));
    Buttonfranz->setHint(lookup_text(597));
    Buttonung->setHint(lookup_text(600));
    Buttonital->setHint(lookup_text(593));
    Buttonniederl->setHint(lookup_text(598));
    Buttonspan->setHint(lookup_text(601));
    Buttonpolen->setHint(lookup_text(594));
    Buttonnorge->setHint(lookup_text(599));
    Button1->setCaption(lookup_text(513));
}
