/*
 * Lets the user pick the language of the fire-protection guide by clicking a flag. The constructor
 * lays the flags out in three columns and connects the selectable ones. Every click, and the
 * cancel button, ends in choose(), which stores a number in the form's Tag and closes the window.
 * The Tag is the only result, so a caller reads it once the window has closed.
 */
#include "Bslf_auswahlu.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "FlagPictures.h"
#include "StdCtrls.h"
#include "TextLookup.h"

#include <QImage>
#include <QSize>

FormRef<Tbslf_auswahl> bslf_auswahl;

namespace {

// A flag button of the silver panel: its picture, its hint as the window
// definition gives it, enabled or not.
TSpeedButton* bslf_flag(QWidget* parent, const char* name, const char* code, const char* hint, int column, int row,
                        bool enabled)
{
    // Places step by 46 pixels across and 28 down: column 1, row 2 is at x = 52, y = 62.
    auto* b = make_control<TSpeedButton>(parent, name, 6 + column * 46, 6 + row * 28, 40, 24);
    b->setGlyph(flag_picture(QLatin1String(code), language_flag_size()));
    b->setHint(QString::fromUtf8(hint));
    b->setShowHint(true);
    b->setEnabled(enabled);
    return b;
}

}  // namespace

Tbslf_auswahl::Tbslf_auswahl()
{
    setObjectName(QStringLiteral("bslf_auswahl"));
    setCaption(QStringLiteral("Brandschutzleitfaden"));
    setBorderStyle(bsToolWindow);
    setBorderIcons(0);
    setPosition(poScreenCenter);
    setClientWidth(150);
    setClientHeight(187);

    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 150, 146);
    Panel1->setColor(clSilver);
    Buttondeu = bslf_flag(Panel1, "Buttondeu", "DE", "Deutschland", 0, 0, true);
    Buttoneng = bslf_flag(Panel1, "Buttoneng", "GB", "England", 1, 0, true);
    Buttonpolen = bslf_flag(Panel1, "Buttonpolen", "PL", "Polen", 2, 0, true);
    Buttonfranz = bslf_flag(Panel1, "Buttonfranz", "FR", "Frankreich", 0, 1, true);
    Buttontsche = bslf_flag(Panel1, "Buttontsche", "CZ", "CZ", 1, 1, true);
    Buttonung = bslf_flag(Panel1, "Buttonung", "HU", "Ungarn", 2, 1, true);
    Buttonspan = bslf_flag(Panel1, "Buttonspan", "ES", "Spanien", 0, 2, true);
    Buttonital = bslf_flag(Panel1, "Buttonital", "IT", "Italien", 1, 2, false);
    Buttonniederl = bslf_flag(Panel1, "Buttonniederl", "NL", "Niederland", 2, 2, false);
    Buttonnorge = bslf_flag(Panel1, "Buttonnorge", "NO", "Norwegen", 0, 3, false);
    Buttonportu = bslf_flag(Panel1, "Buttonportu", "PT", "Portugal", 1, 3, false);
    ButtonRus = bslf_flag(Panel1, "ButtonRus", "RU", "Russland", 2, 3, false);
    ButtonLV = bslf_flag(Panel1, "ButtonLV", "LV", "Latvia", 0, 4, false);
    Buttonkroat = bslf_flag(Panel1, "Buttonkroat", "HR", "", 1, 4, true);
    Buttondanm = bslf_flag(Panel1, "Buttondanm", "DK", "", 2, 4, true);
    Buttonschwed = bslf_flag(Panel1, "Buttonschwed", "SE", "", 0, 4, true);
    // These three stay invisible and get no handler. Buttonschwed has the same place as ButtonLV,
    // so showing it needs another position.
    for (TSpeedButton* hidden : {Buttonkroat, Buttondanm, Buttonschwed}) {
        hidden->setShowHint(false);
        hidden->setVisible(false);
    }

    Button1 = make_control<TButton>(this, "Button1", 35, 155, 80, 25, QStringLiteral("&Abbruch"));

    // Only the seven flags enabled and visible above are connected; enabling another one also
    // needs a handler with its own number.
    Buttondeu->OnClick = [this](TObject* s) { ButtondeuClick(s); };
    Buttoneng->OnClick = [this](TObject* s) { ButtonengClick(s); };
    Buttonpolen->OnClick = [this](TObject* s) { ButtonpolenClick(s); };
    Buttonfranz->OnClick = [this](TObject* s) { ButtonfranzClick(s); };
    Buttontsche->OnClick = [this](TObject* s) { ButtontscheClick(s); };
    Buttonung->OnClick = [this](TObject* s) { ButtonungClick(s); };
    Buttonspan->OnClick = [this](TObject* s) { ButtonspanClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

// Sets texts only: the Tag, the result of the choice, stays as the caller
// preset it.
void Tbslf_auswahl::FormActivate(TObject*)
{
    setCaption(lookup_text(709));
    // Flags not listed here, such as Buttontsche and ButtonRus, keep the hints given in the
    // constructor.
    const std::pair<TSpeedButton*, int> hints[] = {
        {Buttondeu, 592},   {Buttoneng, 595},     {Buttonpolen, 594}, {Buttonfranz, 597}, {Buttonung, 600},
        {Buttonspan, 601},  {Buttonital, 593},    {Buttonniederl, 598}, {Buttonnorge, 599},
    };
    for (const auto& [button, text] : hints)
        button->setHint(lookup_text(text));
    Button1->setCaption(lookup_text(513));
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
    // The numbers are a fixed code, not button positions: 3 is not given out by this window, so
    // the count goes from 2 to 4.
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
    // Cancelling needs a value below zero because 0 already stands for the first flag.
    choose(-1);
}

void Tbslf_auswahl::choose(int language)
{
    // The Tag is set before Close so that the choice is in place when the window goes away.
    setTag(language);
    Close();
}
