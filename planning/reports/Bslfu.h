#pragma once
// The fire-protection guide's chapter selection: eleven chapters whose pages
// the statics report appends, ticked per construction.
#include "Forms.h"

class TCheckListBox;
class TPanel;
class TSpeedButton;

class TBSLF : public TForm {
public:
    TBSLF();

    TSpeedButton* SpeedButton2;  // "Alles Auswählen"
    TSpeedButton* SpeedButton1;  // "Auswahl Löschen"
    TPanel* Panel1;              // header "BSLF"
    TCheckListBox* CheckListBox1;
    TSpeedButton* SpeedButton6;  // "Übernehmen"

    void FormActivate(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);

    // The eleven chapter labels in the current language.
    static QStringList chapter_labels();

private:
    void tick_all(bool ticked);
};

extern FormRef<TBSLF> BSLF;
