#pragma once
// The universal joint placement form: a diagonal strut between two joints
// at an adjustable angle, with its connection element and slenderness.
#include "Datenmodul_SK.h"

class TGroupBox;
class TRadioButton;
class TTrackBar;

class TDatenmodul_UG : public TDatenmodul_SK {
public:
    TDatenmodul_UG();

    TEdit* Edit4;       // the strut's leg d, mm (hidden)
    TLabel* Label8;
    TPanel* PanelA;     // cross-section area, cm²
    TLabel* Label11;
    TLabel* Label9;
    TPanel* PanelT;     // second moment of area, cm⁴
    TLabel* Label12;
    TLabel* Label10;
    TPanel* Panel7;     // strut angle, degrees
    TTrackBar* TrackBar1;
    TGroupBox* GroupBox1;
    TRadioButton* RadioButton1; // M10
    TRadioButton* RadioButton2; // M12
    TRadioButton* RadioButton3; // M16
    TRadioButton* RadioButton4; // G1/2"
    TRadioButton* RadioButton5; // G3/4"
    TRadioButton* RadioButton6; // G1"
    TRadioButton* RadioButton7; // "=": the joint's own thread
    TPanel* ansicht;    // Tag: first activation done
    // Index 0..6 of the checked connection element, set by every preview.
    int connection_element_index = 0;

    void FormActivate(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    void LageClick(TObject* Sender) override;
    void BitBtn1Click(TObject* Sender) override;
    void BitBtn2Click(TObject* Sender) override;
    void Panel4Click(TObject* Sender) override;
    void Edit1KeyUp(TObject* Sender, int& Key, TShiftState Shift) override;
    void DBGrid1CellClick(TObject* Sender) override;
    void DBEditBildChange(TObject* Sender) override;
    void Edit1Change(TObject* Sender) override;
    void Timer1Timer(TObject* Sender) override;
    void TrackBar1Change(TObject* Sender);

protected:
    TADOQuery* catalogue() const override;
    int checked_connection() const;
    // The y field: the member's level, or the ceiling's or floor's y where
    // the joint's end sits there (shown, not typed); otherwise, with
    // `pointer`, the pointer's y.
    void show_y_field(bool pointer);
};

extern FormRef<TDatenmodul_UG> Datenmodul_UG;
