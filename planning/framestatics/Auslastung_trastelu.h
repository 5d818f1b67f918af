#pragma once
// The utilisation view of frame profiles and connections: the picture the
// main window's utilisation report draws, beside a colour legend, and its
// printout on one A4 page.
#include "Forms.h"

class TButton;
class TImage;
class TPanel;
struct TRect;

class Tauslastung_trastel : public TForm {
public:
    Tauslastung_trastel();

    TImage* Image1;   // the utilisation picture, 660 x 780
    TPanel* Panel3;   // separator
    TPanel* Panel2;   // legend column
    TPanel* Panel1;
    TPanel* Panel6;   // "Auslastung"
    TPanel* Panel4;
    TImage* Image3;   // red disc
    TPanel* Panel5;   // "> 100 %"
    TImage* Image6;
    TPanel* Panel7;
    TImage* Image4;   // yellow disc
    TPanel* Panel8;   // "> 80 - 100 %"
    TImage* Image7;
    TPanel* Panel9;
    TImage* Image5;   // green disc
    TPanel* Panel10;  // "0 - 80 %"
    TImage* Image8;
    TButton* Button2;  // "Drucken"

    void FormActivate(TObject* Sender);
    void Button2Click(TObject* Sender);
};

// Where the picture stands on the page: 25 mm from the left, 50 mm from the
// top, 169 x 200 mm, in device pixels of a page with that many pixels per mm.
TRect utilisation_print_rect(double pxPerMmX, double pxPerMmY);

extern FormRef<Tauslastung_trastel> auslastung_trastel;
