#pragma once
// The user settings. Its controls are the settings in force: every part of
// the program reads them directly. "Speichern" writes them to pontixAE.qxr,
// "Abbrechen" puts every control back as it was when the dialog opened.
#include "Folders.h"
#include "Forms.h"
#include "UserSettings.h"

#include <vector>

class TBitBtn;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TImage;
class TMemo;
class TPanel;
class TUpDown;

class TEinstellungen : public TForm {
public:
    TEinstellungen();

    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox6;
    TCheckBox* CheckBox7;
    TCheckBox* CheckBox8;
    TCheckBox* CheckBox11;
    TCheckBox* CheckBox12;
    TCheckBox* CheckBox13;
    TCheckBox* CheckBox14;
    TCheckBox* CheckBox15;
    TCheckBox* CheckBox16;
    TComboBox* ComboBox1;
    TPanel* Panel6;
    TPanel* Panel39;
    TPanel* Panel_Aero;   // hidden: the window-design offset
    TUpDown* UpDown1;
    TEdit* Edit1;
    TGroupBox* GroupBox1;
    TPanel* Panel_DE;
    TPanel* Panel_EN;
    TPanel* Panel_PL;
    TPanel* Panel_RU;
    TPanel* Panel_FR;
    TPanel* Panel_CZ;
    TPanel* Panel_HU;
    TPanel* Panel_SP;
    TPanel* Panel_LV;
    TPanel* Panel_IT;
    TPanel* Panel_SLOWAKEI;
    TPanel* Panel_SLOWENIEN;
    TMemo* Memo1;
    TPanel* Panel9;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    void FormActivate(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void ComboBox1Change(TObject* Sender);
    void Panel_DEClick(TObject* Sender);
    void Panel_ENClick(TObject* Sender);
    void Panel_PLClick(TObject* Sender);
    void Panel_RUClick(TObject* Sender);
    void Panel_FRClick(TObject* Sender);
    void Panel_CZClick(TObject* Sender);
    void Panel_HUClick(TObject* Sender);
    void Panel_SPClick(TObject* Sender);
    void Panel_LVClick(TObject* Sender);
    void Panel_ITClick(TObject* Sender);
    void Panel_SLOWAKEIClick(TObject* Sender);
    void Panel_SLOWENIENClick(TObject* Sender);
    // Colours the panel of the settings language index yellow, the others plain.
    void SprachPanelMarkieren(int index);
    // Keeps a language chosen in the flag menu: the settings show it and the
    // settings file holds it, so that the next start begins in it. A file
    // that cannot be written is reported; the language stays in force.
    void keep_language(int settings_index);

    // The settings as the controls hold them, and back.
    UserSettings current_settings() const;
    void apply_settings(const UserSettings& settings);
    // Reads pontixAE.qxr into the controls (an unreadable line takes its
    // default) and keeps its language in Panel9, so that a later save does
    // not replace the stored language. Returns what was read; nullopt when
    // there is no readable file.
    std::optional<UserSettings> read_settings_file();
    // The settings file: read from the user's copy, else the one shipped in
    // the program folder; written to the user's data folder.
    QString settings_path(UserFileAccess access) const;

private:
    void build_language_panels();
    void choose_language(int index);
    std::vector<TPanel*> language_panels_;
    UserSettings at_activation_;
    QString language_at_activation_;
    std::vector<int> colours_at_activation_;
};

extern FormRef<TEinstellungen> Einstellungen;
