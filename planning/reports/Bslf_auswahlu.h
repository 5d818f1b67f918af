/*
 * Declares the form whose language buttons set the guide's language, reached through one shared
 * FormRef. The result leaves through the form's Tag, written by the private choose(), so there is
 * no getter: whoever shows the form looks at Tag afterwards.
 */
#pragma once
// The language choice of the fire-protection guide.
#include "Forms.h"

// The form holds pointers only, so these names are enough here. Code that calls a button's or
// panel's methods must include the header defining it.
class TButton;
class TPanel;
class TSpeedButton;

class Tbslf_auswahl : public TForm {
public:
    Tbslf_auswahl();

    TSpeedButton* Buttondeu;
    TSpeedButton* Buttoneng;
    TSpeedButton* Buttonpolen;
    TSpeedButton* Buttonfranz;
    TSpeedButton* Buttontsche;
    TSpeedButton* Buttonung;
    TSpeedButton* Buttonspan;
    TSpeedButton* Buttonital;
    TSpeedButton* Buttonniederl;
    TSpeedButton* Buttonnorge;
    TSpeedButton* Buttonportu;
    TSpeedButton* ButtonRus;
    TSpeedButton* ButtonLV;
    TSpeedButton* Buttonkroat;   // hidden
    TSpeedButton* Buttondanm;    // hidden
    TSpeedButton* Buttonschwed;  // hidden
    TPanel* Panel1;              // the flags' silver panel
    TButton* Button1;

    void FormActivate(TObject* Sender);

    void ButtondeuClick(TObject* Sender);
    void ButtonengClick(TObject* Sender);
    void ButtonpolenClick(TObject* Sender);
    void ButtonfranzClick(TObject* Sender);
    void ButtontscheClick(TObject* Sender);
    void ButtonungClick(TObject* Sender);
    void ButtonspanClick(TObject* Sender);
    void Button1Click(TObject* Sender);

private:
    // The chosen guide language is the window's Tag (-1: cancelled).
    void choose(int language);
};

extern FormRef<Tbslf_auswahl> bslf_auswahl;
