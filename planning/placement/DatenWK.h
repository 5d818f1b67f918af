#pragma once
// Base of the bracket placement forms and the angle-bracket form. The
// derived forms inherit this window and replace handlers by overriding
// them; a handler a form does not override runs the base behaviour.
#include "Forms.h"

class TBitBtn;
class TDBEdit;
class TDBGrid;
class TEdit;
class TImage;
class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;
class TADOQuery;

class TDatenmodul_WK : public TForm {
public:
    TDatenmodul_WK();

    TPanel* Panel1;         // top strip
    TSpeedButton* Lage;     // Tag: orientation
    TSpeedButton* SpeedButton1;
    TLabel* Label18;
    TEdit* Edit3T;          // free designation (Text01)
    TPanel* Panel2;         // client area
    TDBGrid* DBGrid1;       // catalogue
    TImage* Image1;         // picture of the catalogue row
    TBitBtn* BitBtn2;       // Ändern; Tag 1 while a change runs
    TBitBtn* BitBtn1;       // Übernehmen; Tag: ID of the row to change, 0 none
    TPanel* Panel4;         // hidden: its click is the preview
    TDBEdit* DBEditBild;    // hidden: the row's picture number
    TPanel* Panel3;         // coordinates
    TLabel* Label1;
    TLabel* Label6;
    TLabel* Label7;
    TEdit* Edit1;           // x, mm; Tag 1 after typing
    TEdit* Edit2;           // y, mm
    TStatusBar* StatusBar1;

    virtual void FormCreate(TObject* Sender);
    virtual void FormActivate(TObject* Sender);
    virtual void FormDeactivate(TObject* Sender);
    virtual void FormClose(TObject* Sender, TCloseAction& Action);
    virtual void LageClick(TObject* Sender);
    virtual void SpeedButton1Click(TObject* Sender);
    // "Übernehmen": takes the element over into the construction.
    virtual void BitBtn1Click(TObject* Sender);
    // "Ändern": takes over the marked element of the form's kind.
    virtual void BitBtn2Click(TObject* Sender);
    virtual void Panel4Click(TObject* Sender);
    virtual void Edit1KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    virtual void DBGrid1CellClick(TObject* Sender);
    virtual void DBGrid1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    virtual void DBEditBildChange(TObject* Sender);

protected:
    // The catalogue query of the form.
    virtual TADOQuery* catalogue() const;
    // Binds the key-up handler to a control of the form.
    void bind_key_up(QWidget* control);

private:
    static double left_wall_x();
    static double right_wall_x();
};

extern FormRef<TDatenmodul_WK> Datenmodul_WK;
