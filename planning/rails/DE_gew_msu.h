#pragma once
// The ceiling suspension generator: ceiling, two threaded rods and the rail.
#include "Forms.h"
#include "NumberField.h"

#include <vector>

class TButton;
class TDBEdit;
class TDBGrid;
class TEdit;
class TMemo;
class TPaintBox;
class TPanel;

class TDE_gew_ms : public TForm {
public:
    TDE_gew_ms();

    TEdit* Edit1;   // h_c, height of the ceiling, whole mm
    TEdit* Edit3;   // h_r, height of the rail's underside, whole mm
    TEdit* Edit2;   // L, rail length, whole mm
    TPanel* Panel3;
    TDBGrid* DBGrid1;
    TDBGrid* DBGrid2;
    TDBEdit* DBEdit1;
    TMemo* Memo1;
    TPaintBox* PaintBox1;
    TEdit* Edit4;
    TButton* Button1;
    TButton* Button2;

    void FormActivate(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Edit4Exit(TObject* Sender);

private:
    // The three dimensions as the shared check takes them, each named by
    // what it measures.
    std::vector<DialogNumber> dimensions();
    void open_catalogues();
    void write_rows(int hr, const struct SuspensionCheck& check);
};

extern FormRef<TDE_gew_ms> DE_gew_ms;
