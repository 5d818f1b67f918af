#pragma once
// The special pipe dialog: diameter, wall thickness, designation, norm and
// material; it shows the pipe's section values and weights and stores the
// pipe in the user's special pipe list.
#include "Forms.h"

#include <vector>

struct OwnListNumber;

class TBitBtn;
class TButton;
class TEdit;
class TGroupBox;
class TLabel;
class TPanel;
class TRadioGroup;
class TSaveDialog;
class TTimer;

class Trohrben : public TForm {
public:
    Trohrben();

    TEdit *Edit1, *Edit2, *Edit3, *Edit4;
    TLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label8, *Label9, *Label10;
    TRadioGroup* RadioGroup1;
    TPanel* Panel1;    // error text
    TGroupBox* GroupBox1;
    TPanel *Panel4, *Panel5, *Panel6, *Panel7;   // Ix, Wx, with water, without water
    TButton* Button1;  // "Übernehmen"
    TBitBtn* BitBtn2;  // "Abbruch"
    TButton* Button2;  // never visible: save the list under a chosen name
    TTimer* Timer1;
    TSaveDialog* SaveDialog1;

    void Timer1Timer(TObject* Sender);
    void Button1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void Edit1KeyPress(TObject* Sender, QChar& Key);
    void Button2Click(TObject* Sender);

    // Diameter and wall thickness, as the check reads them.
    std::vector<OwnListNumber> numbers() const;
};

extern Trohrben* rohrben;

// The key filter of the number edits of both special dialogs: a character
// that cannot belong to a number is dropped (the field then says which it
// takes).
void special_number_key_filter(QChar& key);
// Writes the working list (the hidden store's special list) to a file the
// user chose; raises EInOutError when it cannot be written.
void save_working_list_as(TSaveDialog* dialog);
