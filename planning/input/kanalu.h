#pragma once
// The rectangular duct dialog: weight and loads of a ventilation duct, the
// traverse rail that carries a hanging duct, and a to-scale sketch.
#include "Forms.h"

class TButton;
class TCheckBox;
class TComboBox;
class TDBEdit;
class TEdit;
class TImage;
class TLabel;
class TPaintBox;
class TPanel;
class TScrollBar;
class TSpeedButton;
class TTimer;
class TADOQuery;
class TCanvas;

class Trechteckkanal : public TForm {
public:
    Trechteckkanal();

    TEdit* Edit8;          // designation
    TEdit* EditKB;         // duct width, mm
    TEdit* EditKH;         // duct height, mm
    TEdit* EditKs;         // wall sheet, mm
    TEdit* EditKD;         // insulation, mm
    TEdit* EditDichteKD;   // insulation density, kg/m^3
    TComboBox* ComboBox1;  // jacket: none, steel, aluminium
    TPanel* Panel35;
    TEdit* EditSm;         // jacket sheet, mm
    TEdit* EditKx;         // x, mm
    TEdit* EditKy;         // height of the reference corner, mm (computed)
    TPanel* Panel19;
    TEdit* EditAy;         // distance below the member, mm
    TPanel* Panel17;
    TEdit* EditTx;         // traverse length, mm
    TEdit* EditKSW;        // duct support span, mm
    TEdit* EditSk;         // additional area load, kN/m^2
    TCheckBox* CheckBox1;  // with duct fittings
    TSpeedButton* SpeedButton1;   // down = hanging duct
    TLabel* Label8;        // load per metre
    TLabel* Label20;       // load per span
    TPanel* DBCtrlGrid1;   // the chosen traverse rail; Tag = its record number
    TLabel* Label24;
    TDBEdit* DBText1;
    TSpeedButton* RailPrior;
    TSpeedButton* RailNext;
    TPanel* Panel51;       // deflection rating
    TPanel* Panel10;
    TEdit* Edit2;          // bending stress, N/mm^2
    TPanel* Panel9;        // rail designation taken by "OK"
    TCheckBox* CheckBox2;  // a traverse is drawn
    TPaintBox* PaintBox1;
    TScrollBar* ScrollBar1;
    TLabel* Label25;
    TLabel* Label26;
    TEdit* Edit1;
    TDBEdit* DBEdit1;
    TTimer* Timer1;
    TTimer* Timer2;
    TButton* Button2;      // OK
    TButton* Button5;      // Änderung
    TButton* Button1;      // Abbruch
    TButton* Button3;      // Info
    TPanel* Panel5;
    TImage* Image1;
    TButton* Button4;      // closes the picture panel

    void Edit1Change(TObject* Sender);
    void Edit1KeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void ComboBox1Change(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void DBEdit1Change(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The rail query with the SQL of the fire case, sorted by sort_key; an
    // open query is left as it is unless reopen is set.
    static void open_rail_query(const QString& sort_key, bool reopen);
    // The canvas click in placement mode 1300: asks for the duct at x and
    // appends its row.
    void place_at(int x_mm);
    // The change of a marked duct: fills the dialog from record D of ohne
    // and shows it; "Änderung" rewrites the row.
    void change_row(int D);

private:
    struct Dims {
        double KB, KH, Ks, KD, Ay, Tx;
    };
    Dims dims() const;
    double allowed_stress() const;
    double span_load_N() const;
    void select_rail(bool with_stress);
    bool rating_applies(const Dims& d) const;
    void paint_sketch(TCanvas* c, const Dims& d);
    void paint_hangers(TCanvas* c, const Dims& d, int x0, int y0, double q, double a);
    void show_loads();
    void write_common_columns(TADOQuery& q);
    bool duct_at_same_place(int x) const;
    // A duct before the start or past the end of the rail or bracket that
    // carries it on a wall construction: said with the field and the
    // member's end (or that nothing carries it); true when refused.
    bool refused_off_member();
    void append_row();
};

extern FormRef<Trechteckkanal> rechteckkanal;
