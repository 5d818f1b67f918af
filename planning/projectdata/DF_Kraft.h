#pragma once
// The point-load dialog: places a single force on the construction or
// changes one that is already there.
#include "auswahlfensteru.h"

#include "NumberField.h"
#include "PointLoad.h"

class TButton;
class TRadioGroup;

class TDF_Kraft : public Tauswahlfenster {
public:
    TDF_Kraft();

    TButton* Button2;         // "Auto-Korrektur"
    // ID of the row a change overwrites (0: its record number in Tag). The
    // dialog stays open beside the canvas, and rows placed meanwhile move
    // the record numbers.
    qint64 changeId = 0;
    TRadioGroup* RadioGroup1; // partial safety factor of the action (U-portal kinds)
    TPanel* ansicht;          // Tag 1 once the dialog was placed beside the canvas
    // Labels of the designation, the force and the x coordinate.
    TPanel* Panel24;
    TPanel* Panel42;
    TPanel* Panel17;

    void Button2Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormDeactivate(TObject* Sender);
    void LageClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void Edit5KeyPress(TObject* Sender, QChar& Key);

private:
    std::vector<DialogNumber> number_fields() const;
    PointLoadInput read_input() const;
    void show_orientation();
    void write_row(const PointLoadDecision& d);
    void finish();
};

extern FormRef<TDF_Kraft> DF_Kraft;
