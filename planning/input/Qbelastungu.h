#pragma once
// The distributed load dialog.
#include "Forms.h"

#include <QString>

class TBitBtn;
class TButton;
class TEdit;
class TGroupBox;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TSpeedButton;
struct DistributedLoadCheck;
struct DistributedLoadInput;

class Tqbelastung : public TForm {
public:
    Tqbelastung();

    TPanel* Panel1;
    TEdit* Edit5;   // designation
    TEdit* Edit3;   // q, kN/m
    TEdit* Edit4;   // F, kN
    TEdit* Edit1;   // x, mm
    TEdit* Edit2;   // b, mm
    TPanel* Panel3;
    TEdit* Edit6;   // y, mm
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TGroupBox* GroupBox1;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TRadioGroup* RadioGroup1;
    TPaintBox* PaintBox1;
    TButton* beenden;
    TBitBtn* BitBtn1;
    TPanel* ansicht;

    void beendenClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void beendenKeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void FormActivate(TObject* Sender);
    // Title, cancel button and the portal's action group in the language
    // in use, whichever command shows the window.
    void show_texts();
    void SpeedButton1Click(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Edit3KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void Edit4KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void PaintBox1Paint(TObject* Sender);

private:
    // q and F follow each other while one is typed: true when F was typed
    // last (q follows it), false when q or b was.
    bool forceTyped_ = false;
    void mirror_load();
    // What b, q and F read at their last key (or when entered): only a key
    // that changed a field's text makes the other follow, so the key that
    // ends in a field (Tab, an arrow) never works q back from F's rounding.
    QString keyed_[3];
    bool changed_by_key(int field, const TEdit* edit);
    // b, q and F as they stood when the user entered one of them: a value
    // refused there puts all three back, so that the others read as typed
    // and not as they followed the refused text key by key.
    struct Entered {
        bool taken = false;
        QString b, q, F;
        bool forceTyped = false;
    } entered_;
    void put_back_entered();
    bool checks_pass(DistributedLoadCheck& check);
    bool refuse_line_load_off_member(const DistributedLoadInput& in, int level);
    void write_row(int level);
};

extern FormRef<Tqbelastung> qbelastung;
