#include "Auswahl_landu.h"

#include "ChangeMark.h"
#include "Druck1.h"

#include "Einstellungen.h"
#include "FlagPictures.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "StorePictures.h"
#include "speicher.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "PaintControls.h"
#include "StdCtrls.h"

FormRef<Tauswahl_Land> auswahl_Land;

namespace {
constexpr int row_height = 31;
constexpr int column_width = 190;
}

Tauswahl_Land::Tauswahl_Land()
{
    setObjectName(QStringLiteral("auswahl_Land"));
    setCaption(QString());
    setBorderStyle(bsSingle);
    setBorderIcons(biSystemMenu);
    setPosition(poScreenCenter);
    setClientWidth(2 * column_width + 16);
    setClientHeight(7 * row_height + 16);

    Image_DE = add_row("DE", QStringLiteral("Deutsch"), "DE", 0, 0, Panel_DE, &Tauswahl_Land::Image_DEClick);
    Image_EN = add_row("EN", QStringLiteral("English"), "GB", 0, 1, Panel_EN, &Tauswahl_Land::Image_ENClick);
    Image_IT = add_row("IT", QStringLiteral("Italiano"), "IT", 0, 2, Panel_IT, &Tauswahl_Land::Image_ITClick);
    Image_PL = add_row("PL", QStringLiteral("Polski"), "PL", 0, 3, Panel_PL, &Tauswahl_Land::Image_PLClick);
    // The language's own name, written with a Latin "P" as the window always had it.
    Image_RU = add_row("RU", QStringLiteral("Pусский"), "RU", 0, 4, Panel_RU, &Tauswahl_Land::Image_RUClick);
    Image_Slowakei = add_row("Slowakei", QStringLiteral("Sloven\u010dina"), "SK", 0, 5, Panel_Slowakei,
                             &Tauswahl_Land::Image_SlowakeiClick);
    Image_CZ = add_row("CZ", QStringLiteral("Čeština"), "CZ", 0, 6, Panel_CZ, &Tauswahl_Land::Image_CZClick);
    Image_FR = add_row("FR", QStringLiteral("Français"), "FR", 1, 0, Panel_FR, &Tauswahl_Land::Image_FRClick);
    Image_SP = add_row("SP", QStringLiteral("Español"), "ES", 1, 1, Panel_SP, &Tauswahl_Land::Image_SPClick);
    Image_LV = add_row("LV", QStringLiteral("Latviešu"), "LV", 1, 2, Panel_LV, &Tauswahl_Land::Image_LVClick);
    Image_UG = add_row("UG", QStringLiteral("Magyar"), "HU", 1, 3, Panel_UG, &Tauswahl_Land::Image_UGClick);
    Image_Slowenien = add_row("Slowenien", QStringLiteral("Sloven\u0161\u010dina"), "SI", 1, 4, Panel_Slowenien,
                              &Tauswahl_Land::Image_SlowenienClick);

    Button1 = new TButton(this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setCaption(QStringLiteral("Abbrechen"));
    Button1->setBounds(8 + column_width + 52, 8 + 5 * row_height + 8, 120, 25);
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };

    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    // The button speaks the language in force whenever the dialog shows.
    const auto speak = [this](TObject*) {
        if (const QString cancel = lookup_text(1331); !cancel.isEmpty())
            Button1->setCaption(cancel);
    };
    OnShow = speak;
    OnActivate = speak;
}

TImage* Tauswahl_Land::add_row(const QString& name, const QString& caption, const QString& flag, int column,
                               int row, TPanel*& panel, void (Tauswahl_Land::*handler)(TObject*))
{
    const int left = 8 + column * column_width;
    const int top = 8 + row * row_height;
    auto* image = new TImage(this);
    image->setObjectName(QStringLiteral("Image_") + name);
    image->setBounds(left, top, 40, 23);
    TBitmap bitmap;
    bitmap.setImage(flag_picture(flag, language_flag_size()));
    image->Picture()->Assign(&bitmap);
    image->setCursorId(crHandPoint);
    image->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };

    panel = new TPanel(this);
    panel->setObjectName(QStringLiteral("Panel_") + name);
    panel->setBounds(left + 46, top, column_width - 60, 23);
    panel->setCaption(caption);
    panel->setAlignment(taLeftJustify);
    panel->setBevelOuter(bvNone);
    panel->setCursorId(crHandPoint);
    panel->OnClick = [this, handler](TObject* s) { (this->*handler)(s); };
    return image;
}

namespace {

// The settings' language index of a user-interface language (the flag
// order of this dialog).
int ui_language_settings_index(int ui_language)
{
    static const int settings[] = {0, 1, 2, 9, 3, 5, 4, 8, 6, 7, 10, 11};
    return ui_language >= 0 && ui_language < 12 ? settings[ui_language] : -1;
}

}

void Tauswahl_Land::choose(int ui_language, TImage* flag)
{
    // A flag the user clicks is the language from now on, also after a restart.
    if (!selecting_ && Einstellungen)
        Einstellungen->keep_language(ui_language_settings_index(ui_language));
    if (ZelPlan && ZelPlan->BS_OF) {
        ZelPlan->BS_OF->setTag(ui_language);
        ZelPlan->BS_OF->Picture()->Assign(flag->Picture());
    }
    // What a calculation writes for its report (the load lines of a ceiling
    // on anchors or a frame) is written in the print country's language
    // before any print dialog was shown: the country follows the language.
    if (TDrucken* print = Drucken.existing())
        print->preset_print_country(ui_language);
    // The button speaks the language now in force.
    Button1->setCaption(lookup_text(1331));
    if (ZelPlan && ZelPlan->SpeedButton66) {
        // The fire-protection guide exists in Polish and German only.
        const bool polish = ui_language == 2;
        // The picture store's guide picture; drawn on its own while the store
        // window is not made yet (the start chooses the language long before
        // anything else needs that window).
        TImage* guide = speicher.existing() ? (polish ? speicher->Imagebslf_PL : speicher->Imagebslf_DE) : nullptr;
        QImage glyph = guide && !guide->Picture()->empty()
                           ? guide->Picture()->Graphic()->toImage()
                           : store_picture(polish ? QStringLiteral("Imagebslf_PL") : QStringLiteral("Imagebslf_DE"),
                                           guide_picture_width, guide_picture_height);
        if (glyph.isNull())
            glyph = flag_picture(polish ? QStringLiteral("PL") : QStringLiteral("DE"), language_flag_size());
        ZelPlan->SpeedButton66->setGlyph(glyph);
    }
    Close();
}

void Tauswahl_Land::Image_DEClick(TObject*) { choose(0, Image_DE); }
void Tauswahl_Land::Image_ENClick(TObject*) { choose(1, Image_EN); }
void Tauswahl_Land::Image_PLClick(TObject*) { choose(2, Image_PL); }
void Tauswahl_Land::Image_ITClick(TObject*) { choose(3, Image_IT); }
void Tauswahl_Land::Image_RUClick(TObject*) { choose(4, Image_RU); }
void Tauswahl_Land::Image_CZClick(TObject*) { choose(5, Image_CZ); }
void Tauswahl_Land::Image_FRClick(TObject*) { choose(6, Image_FR); }
void Tauswahl_Land::Image_LVClick(TObject*) { choose(7, Image_LV); }
void Tauswahl_Land::Image_UGClick(TObject*) { choose(8, Image_UG); }
void Tauswahl_Land::Image_SPClick(TObject*) { choose(9, Image_SP); }
void Tauswahl_Land::Image_SlowakeiClick(TObject*) { choose(10, Image_Slowakei); }
void Tauswahl_Land::Image_SlowenienClick(TObject*) { choose(11, Image_Slowenien); }

void Tauswahl_Land::Button1Click(TObject*)
{
    Close();
}

void Tauswahl_Land::FormClose(TObject*, TCloseAction&)
{
    // Also a cancelled choice re-applies the language, so the windows always
    // show the language in force.
    if (ZelPlan)
        ZelPlan->ComboBox2xClick(this);
    // A switch the user made changes words only: the change marks say what
    // the constructions say, not what a window wrote while it was
    // translated. (The start's choice of the stored language comes before
    // any construction.)
    if (!selecting_)
        change_mark::show();
}

TImage* Tauswahl_Land::flag_of_ui_language(int ui) const
{
    TImage* const flags[] = {Image_DE, Image_EN, Image_PL, Image_IT, Image_RU,       Image_CZ,
                             Image_FR, Image_LV, Image_UG, Image_SP, Image_Slowakei, Image_Slowenien};
    return ui >= 0 && ui < 12 ? flags[ui] : nullptr;
}

void Tauswahl_Land::select_settings_language(int index)
{
    if (index < 0 || index > 11)
        return;
    if (ZelPlan && ZelPlan->ComboBox2x)
        ZelPlan->ComboBox2x->setTag(10 * (index + 1));
    selecting_ = true;
    // A switch rather than a table of member-function pointers: indexing such
    // a table trips a false report of GCC 12's bounds sanitizer.
    switch (index) {
    case 0: Image_DEClick(this); break;
    case 1: Image_ENClick(this); break;
    case 2: Image_PLClick(this); break;
    case 3: Image_RUClick(this); break;
    case 4: Image_FRClick(this); break;
    case 5: Image_CZClick(this); break;
    case 6: Image_UGClick(this); break;
    case 7: Image_SPClick(this); break;
    case 8: Image_LVClick(this); break;
    case 9: Image_ITClick(this); break;
    case 10: Image_SlowakeiClick(this); break;
    case 11: Image_SlowenienClick(this); break;
    }
    selecting_ = false;
}

void Tauswahl_Land::apply_settings_language(int index)
{
    select_settings_language(index);
    if (ZelPlan)
        ZelPlan->ComboBox2xClick(this);
}
