#pragma once
// The variable hot design temperature: a fixed step or a free value
// between 80 and 600 °C. The form's Tag is 1 after "Übernehmen".
#include "Forms.h"

class TButton;
class TEdit;
class TRadioGroup;

class TFWD_80_600 : public TForm {
public:
    TFWD_80_600();

    TRadioGroup* RadioGroup1;
    TEdit* Edit1;       // free temperature, whole °C, 80 to 600
    TButton* Button2;   // Übernehmen
    TButton* Button1;   // Abbrechen

    void FormActivate(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button1Click(TObject* Sender);

    // The chosen temperature in whole °C, as every reader derives it.
    int temperature() const;

private:
    // What the dialog held when it was shown: a showing that ends without
    // "Übernehmen" puts it back, since the editor and the next run read
    // the temperature from here.
    int shownIndex_ = -1;
    QString shownText_;
    bool shown_ = false;
};

extern FormRef<TFWD_80_600> FWD_80_600;
