#pragma once
// The drawing window of a construction.
#include "Forms.h"

class TBitBtn;
class TEdit;
class TImage;
class TMenuItem;
class TPaintBox;
class TPanel;
class TSaveDialog;
class TScrollBar;
class TSpeedButton;
class TStatusBar;
class TTimer;

class TGraph01 : public TForm {
public:
    TGraph01();

    TPanel* Panel34;
    TPanel* Panel2a;
    TBitBtn* Sp2;
    TBitBtn* BitBtn5;
    TSpeedButton* SpeedButtonbrand;
    TPanel* Panel1;
    TPanel* Panel6a;
    TPanel* Panel19;
    TEdit* Edit1;
    TEdit* Edit7;
    TStatusBar* StatusBar1;
    TPanel* Panel4a;
    TPaintBox* PaintBox4;
    TScrollBar* ScrollBar2;
    TPaintBox* PaintBox2;
    TPaintBox* PaintBox1;
    TPaintBox* PaintBox3;
    TPaintBox* PaintBox5;
    TImage* Image3;
    TImage* Image4;
    TSaveDialog* SaveDialog1;
    TMenuItem* MS_aendern;
    TMenuItem* BTndern1;
    TMenuItem* Abbruch1;
    TMenuItem* Datenbankaufrufen1;
    TMenuItem* SttzweitefrRohrendern1;
    TMenuItem* AutoKorrektur1;
    TMenuItem* Speichern1;
    TMenuItem* Speichernunter1;
    TTimer* Timer5;

    void Sp2Click(TObject* Sender);
    void BitBtn5Click(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void PaintBox1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PaintBox3Paint(TObject* Sender);
    void BTndern1Click(TObject* Sender);
    void SttzweitefrRohrendern1Click(TObject* Sender);
    void Speichern1Click(TObject* Sender);
    void Speichernunter1Click(TObject* Sender);
    void Timer5Timer(TObject* Sender);
    void FormKeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormCreate(TObject* Sender);
};

extern TGraph01* Graph01;
