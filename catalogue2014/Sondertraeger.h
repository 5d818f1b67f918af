#pragma once
// The special beam dialog: designation, material, weight and section values
// typed by the user, stored in the user's special beam list.
#include "Forms.h"

#include <vector>

struct OwnListNumber;

struct SpecialBeamRecord;

class TBevel;
class TBitBtn;
class TButton;
class TEdit;
class TLabel;
class TRadioGroup;
class TSaveDialog;
class TTimer;

class TSondertraeger : public TForm {
public:
    TSondertraeger();

    TEdit *Edit1, *Edit3, *Edit4, *Edit5, *Edit6;
    TLabel *Label1, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
    TRadioGroup* RadioGroup1;
    TBevel* Bevel1;
    TBitBtn* BitBtn1;   // "Übernehmen"
    TBitBtn* BitBtn2;   // "Abbruch"
    TButton* Button2;   // never visible: save the list under a chosen name
    TTimer* Timer1;
    TSaveDialog* SaveDialog1;

    void Timer1Timer(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn1KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void Edit6KeyPress(TObject* Sender, QChar& Key);
    void Button2Click(TObject* Sender);

    // Whether weight, Wy and Iy are all above 0.
    bool values_usable() const;
    SpecialBeamRecord record_of_edits() const;
    // Weight, Wpl,y, Wy and Iy, as the check reads them.
    std::vector<OwnListNumber> numbers() const;
    // Whether the record may be stored: a beam whose values the planning
    // program's statics cannot use is named in a message (the field and
    // its value as stored) and kept back.
    bool accept_beam(const QString& record);
};

extern TSondertraeger* Sondertraeger;
