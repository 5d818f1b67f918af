/*
 * Declares one form class with its controls, its event handlers and a few private helpers, plus
 * the global reference through which other code reaches the form. Controls are public pointers, so
 * outside code can read them directly, while building the controls and taking over the choice stay
 * private.
 */
#pragma once
// The mounting-rail placement form: catalogue with its family filters,
// picture and section values of the chosen rail, placement and change.
#include "Forms.h"

#include <vector>

// Forward declarations are enough here because the class only uses these types through pointers,
// references and function signatures; code that touches their members has to include the full
// headers.
struct DialogNumber;
class TBitBtn;
class TColumn;
class TDBEdit;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;
class TTimer;
// A scoped enum declared without a type has int as its underlying type, so it can be returned by
// value here. Its definition must keep int or the two declarations conflict.
enum class RailFilter;
struct TRect;

class TDatenmodul_NC : public TForm {
public:
    TDatenmodul_NC();

    // The control pointers carry no default value, so each one must be assigned before a handler
    // uses it.
    TPanel* Panel1;
    TPanel* Panel5;
    TSpeedButton* Lage;
    TSpeedButton* SpeedButton1;
    TLabel* Label18;
    TEdit* Edit3T;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton7;
    TDBGrid* DBGrid1;
    TDBEdit* DBEditBild;
    TDBEdit* DBEdit1;
    TDBEdit* DBEdit2;
    TDBEdit* DBEdit3;
    TDBEdit* DBEdit4;
    TDBEdit* DBEdit5;
    TImage* Image1;
    TLabel* Label3;
    TEdit* Edit1;
    TEdit* Edit2a;
    TEdit* Edit6;
    TLabel* Label5;
    TPanel* Panel6;
    TLabel* Label17;
    TLabel* Label15;
    TPanel* Panel6a;
    TPanel* Panel13;
    TLabel* Label2;
    TPanel* Panel3;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;
    TPanel* Panel16;
    TLabel* Label9;
    TLabel* Label4;
    TPanel* Panel4;
    TPanel* ansicht;
    TStatusBar* StatusBar1;
    TTimer* Timer1;

    void FormActivate(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void DBGrid1CellClick();
    // State: the grid's draw state flags (gdSelected, gdFocused).
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column, int State);
    void DBGrid1KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void DBEditBildChange(TObject* Sender);
    void DBEdit1Change(TObject* Sender);
    void DBEdit3Change(TObject* Sender);
    void LageClick(TObject* Sender);
    // The glyph of the orientation in Lage.Tag.
    void show_orientation_glyph();
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void Panel4Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Edit6Change(TObject* Sender);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

    // The filter whose button is down.
    RailFilter current_filter() const;

private:
    void build_controls();
    void take_over();
    // DialogNumber is still incomplete here, which a declaration allows; defining or calling this
    // function needs the full type.
    std::vector<DialogNumber> length_number();
    void follow_construction_y(bool with_pointer);
    bool rail_change_running_ = false;
};

extern FormRef<TDatenmodul_NC> Datenmodul_NC;
