#pragma once
// The user-defined settings: the sprinkler safety factor on pipe loads, a
// changed yield strength for the current calculation and the deformation
// window of the fire case. Each value lives in the window that owns it.
#include "Forms.h"

class TButton;
class TEdit;
class TLabel;
class TPanel;
class TStaticText;

class TbenutzerdefinierteES : public TForm {
public:
    TbenutzerdefinierteES();

    TPanel* Panel1;
    TLabel* Label2;
    TPanel* Panel10;
    TPanel* Panel11;
    TPanel* Panel12;
    TEdit* Edit2;
    TButton* Button3;
    TLabel* Label3;
    TPanel* Panel16;
    TPanel* Panel18;
    TEdit* Edit3;
    TPanel* Panel19;
    TButton* Button4;
    TStaticText* StaticText3;
    TLabel* Label4;
    TButton* Button5;
    TButton* Button1;

    void FormActivate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);

private:
    // The yield strength field's name as the user reads it ("Streckgrenze fy").
    QString yield_strength_name() const;
    // The sprinkler factor field's name as the user reads it ("Sicherheitsfaktor neu").
    QString sprinkler_factor_name() const;
};

extern FormRef<TbenutzerdefinierteES> benutzerdefinierteES;
