/*
 * Declares a form whose controls are plain public pointers and whose work is split between six
 * timer handlers and private steps. Other code reaches it through the shared WERBUNG reference.
 */
#pragma once
// The start window: drives the start-up sequence and the banners.
#include "Forms.h"

// Forward declarations are enough because the class holds only pointers; code that uses the
// controls includes their headers itself.
class TEdit;
class TLabel;
class TMemo;
class TPanel;
class TProgressBar;
class TTimer;

class TWERBUNG : public TForm {
public:
    TWERBUNG();

    // These pointers have no initialisers, so none may be read before the constructor has assigned
    // it.
    TEdit* Edit1;
    TEdit* pfad_dat;
    TMemo* Memo2;
    TMemo* MemoUpdate;
    TPanel* Panel3;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label4;
    TPanel* Panel11;
    TProgressBar* ProgressBar1;
    TEdit* zaehler;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;
    TTimer* Timer4;
    TTimer* Timer5;
    TTimer* Timer6;

    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void Timer3Timer(TObject* Sender);
    void Timer4Timer(TObject* Sender);
    void Timer5Timer(TObject* Sender);
    void Timer6Timer(TObject* Sender);
    void FormActivate(TObject* Sender);

    TPanel* Panel4;   // operating system version

private:
    void build_start_window();
    void first_start_tick();
    void read_settings_tick();
    void load_banners();
    void place_banners();
    void hand_over();
    void write_data_folder_files();
};

extern FormRef<TWERBUNG> WERBUNG;
