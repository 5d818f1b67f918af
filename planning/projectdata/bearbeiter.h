#pragma once
// The editor entry: the lines that the project header forms put into their
// editor field when it is empty, kept in "Individuelle Daten/bearb.qxr".
#include "Forms.h"

class TMemo;
class TSpeedButton;
class TStatusBar;

class Tbearbeiter : public TForm {
public:
    Tbearbeiter();

    TMemo* Memo1;
    TStatusBar* StatusBar1;
    TSpeedButton* SpeedButton3;   // load
    TSpeedButton* SpeedButton2;   // "Speichern"
    TSpeedButton* SpeedButton1;   // "Alles löschen"

    void FormActivate(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
};

extern FormRef<Tbearbeiter> bearbeiter;
