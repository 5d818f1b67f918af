#pragma once
// The user-interface language choice: one flag row per language; a click
// sets the main window's language index and flag, and closing the dialog
// (by a flag, by "Abbrechen" or by the window's close box) applies the
// language to every window.
#include "Forms.h"

class TButton;
class TImage;
class TPanel;

class Tauswahl_Land : public TForm {
public:
    Tauswahl_Land();

    TImage* Image_DE;
    TImage* Image_EN;
    TImage* Image_PL;
    TImage* Image_IT;
    TImage* Image_RU;
    TImage* Image_CZ;
    TImage* Image_FR;
    TImage* Image_LV;
    TImage* Image_UG;
    TImage* Image_SP;
    TImage* Image_Slowakei;
    TImage* Image_Slowenien;
    // The caption panels beside the flags, in the order of the images above.
    TPanel* Panel_DE;
    TPanel* Panel_EN;
    TPanel* Panel_PL;
    TPanel* Panel_IT;
    TPanel* Panel_RU;
    TPanel* Panel_CZ;
    TPanel* Panel_FR;
    TPanel* Panel_LV;
    TPanel* Panel_UG;
    TPanel* Panel_SP;
    TPanel* Panel_Slowakei;
    TPanel* Panel_Slowenien;
    TButton* Button1;

    void Image_DEClick(TObject* Sender);
    void Image_ENClick(TObject* Sender);
    void Image_PLClick(TObject* Sender);
    void Image_ITClick(TObject* Sender);
    void Image_RUClick(TObject* Sender);
    void Image_CZClick(TObject* Sender);
    void Image_FRClick(TObject* Sender);
    void Image_LVClick(TObject* Sender);
    void Image_UGClick(TObject* Sender);
    void Image_SPClick(TObject* Sender);
    void Image_SlowakeiClick(TObject* Sender);
    void Image_SlowenienClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // Selects a language by the settings' numbering (0 German, 1 English,
    // 2 Polish, 3 Russian, 4 French, 5 Czech, 6 Hungarian, 7 Spanish,
    // 8 Latvian, 9 Italian, 10 Slovak, 11 Slovenian): sets the main window's
    // locale code to 10 x (index + 1) and runs that language's flag handler.
    // Other indices do nothing.
    void select_settings_language(int settings_index);
    // The same, and the windows take the language at once; nothing is kept
    // (the settings dialog keeps it on "Save").
    void apply_settings_language(int settings_index);
    // The flag image of a user-interface language index (0 to 11), or nullptr.
    TImage* flag_of_ui_language(int ui_language) const;

private:
    TImage* add_row(const QString& name, const QString& caption, const QString& flag, int column, int row,
                    TPanel*& panel, void (Tauswahl_Land::*handler)(TObject*));
    void choose(int ui_language, TImage* flag);
    // True while a language is selected by the program (at start, from the
    // settings dialog) rather than by a click on a flag.
    bool selecting_ = false;
};

extern FormRef<Tauswahl_Land> auswahl_Land;
