#pragma once
// The statics workbench beside the editor.
#include "Forms.h"

class TButton;
class TCategoryPanel;
class TCategoryPanelGroup;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;
class TPageControl;
class TPaintBox;
class TPanel;
class TProgressBar;
class TRadioGroup;
class TSpeedButton;
class TStringGrid;
class TTabSheet;
class TTimer;

class TStatik1 : public TForm {
public:
    TStatik1();

    TPanel* Panel6;
    TPanel* Panel61;
    TProgressBar* ProgressBar1;
    TPanel* konstruk;
    TEdit* Edit1;
    TPageControl* PageControl1;
    // Result read-outs of the statics (captions): permissible stress fy,zul
    // in N/mm^2, extreme deflections (mm), moments (Nm), bending stress
    // (N/mm^2), the worst deflection rating and where it applies.
    TPanel* Panel11;
    TPanel* maxD;
    TPanel* minD;
    TPanel* maxM;
    TPanel* minM;
    TPanel* maxBS;
    TPanel* Panel16nn;
    TMemo* Memo4;
    // On the warnings page: a horizontal force without support.
    TPanel* Panel19;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* TabSheet4;
    TTabSheet* TabSheet5;
    TTabSheet* TabSheet6;
    TTabSheet* TabSheet7;
    TTabSheet* TabSheet8;
    TTabSheet* TabSheet9;
    TTabSheet* TabSheet10;
    TTabSheet* TabSheet11;
    TTabSheet* TabSheet12;
    TTabSheet* TabSheet13;
    TTabSheet* TabSheet14;
    TTabSheet* TabSheet15;
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel* CategoryPanel8;
    TCategoryPanel* CategoryPanel16;
    TCategoryPanel* CategoryPanel7;
    TCategoryPanel* CategoryPanel18;
    TCategoryPanel* CategoryPanel13;
    TPanel* Panel25;
    TSpeedButton* wand_l;
    TSpeedButton* wand_r;
    TSpeedButton* SpeedButton30;
    TSpeedButton* SpeedButton31;
    TSpeedButton* SpeedButton32;
    TSpeedButton* SpeedButton26;
    TSpeedButton* SpeedButton27;
    TPanel* Panel22;
    TSpeedButton* kraftw;
    TSpeedButton* Einzelkraft_sekrecht;
    TSpeedButton* Kraft_x;
    TSpeedButton* SpeedButton10;
    TSpeedButton* SpeedButton11;
    TSpeedButton* SpeedButton52;
    TPanel* Panel165;
    TPanel* Panel36;
    TPanel* Panel67;
    TStringGrid* StringGrid1;
    TMemo* Memo1;
    TButton* Button6;   // "Auto - Korrektur": the load table, enabled by the painting
    TImage* Image_brand;
    TLabel* LabelFWD;
    TRadioGroup* RG_brand;
    TPanel* Panel15;
    TPanel* Panel12;

    // Label switches, wall profiles and pipe-clamp values read by the drawing.
    TCheckBox* CheckBox1;   // "Maßstab - AUTO -": automatic drawing scale
    TCheckBox* CheckBox2;   // "Schriften allg. sichtbar"
    TCheckBox* CheckBox3;   // "Bezeichnung Kräfte"
    TCheckBox* CheckBox10;  // "T-Profil links"
    TCheckBox* CheckBox11;  // "T-Profil rechts"
    TCheckBox* CheckBox12;  // "T-Profil Fussboden"
    TCheckBox* CheckBox13;  // "T-Profil Decke"
    TComboBox* ComboBox8;   // T-profile size, mm
    TCheckBox* CheckBox17;  // "Höhe h [mm]"
    TCheckBox* CheckBox18;  // "Universalgelenk Xug [mm]"
    TEdit* Edit22;          // ceiling height of the pipe clamp, mm
    TEdit* Edit24;          // pipe height y, mm
    TEdit* Edit25;          // pipe position x, mm
    TPanel* Panel443;       // length L of the chosen clamp
    TPanel* Panel460;       // clamp record: band thickness;clamp width;screw;
    TPanel* Panel421;       // outer diameter of the chosen pipe, mm
    TRadioGroup* RadioGroup6;  // frame series: 80, 100, 100 x 160
    // Hidden copies the painting leaves for the statics: member height
    // (lage0), member x (lagex0), ceiling y and right wall x, mm.
    TEdit* Edit3;
    TEdit* Edit4;
    TEdit* Edit8;
    TEdit* Edit9;
    TCheckBox* CheckBox4a;  // hidden; while checked the editor names the member in its profile caption
    TPanel* portal_K;       // hidden; extra height of a frame portal, mm
    TPanel* massstab;       // hidden; vertical base of the printed drawing
    TPanel* baumstruktur;   // hidden; Tag 1 once the building tree is built
    TPanel* Panel22a;
    TTimer* Timer1;

    // The element palette: which buttons are enabled follows the painted
    // construction.
    TCategoryPanel* CategoryPanel15;
    TCategoryPanel* CategoryPanel10;
    TCategoryPanel* CategoryPanel11;
    TCategoryPanel* CategoryPanel14;
    TCategoryPanel* CategoryPanel12;
    TSpeedButton* Belastung_q;
    TSpeedButton* Moment_M;
    TSpeedButton* Rohre_R;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton13;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton17;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton53;
    TSpeedButton* SpeedButton54;
    TSpeedButton* SpeedButton15;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton14;
    TSpeedButton* SpeedButton55;
    TSpeedButton* SpeedButton56;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton16;
    TSpeedButton* SpeedButton28;
    TSpeedButton* SpeedButton46;
    TSpeedButton* SpeedButton25;
    TSpeedButton* SpeedButton19;
    TSpeedButton* SpeedButton29;
    TSpeedButton* SpeedButton21;
    TSpeedButton* SpeedButton22;
    TSpeedButton* SpeedButton49;
    TSpeedButton* SpeedButton48;   // "Profilhalter"
    TSpeedButton* SDuebel;         // "Übersicht Anker"; a non-zero Tag blocks the overview
    void SDuebelClick(TObject* Sender);
    void create_drawing_switches();
    void create_palette();

    void CategoryPanel8Click(TObject* Sender);
    void wand_lClick(TObject* Sender);
    void wand_rClick(TObject* Sender);
    void SpeedButton30Click(TObject* Sender);
    void SpeedButton31Click(TObject* Sender);
    void SpeedButton32Click(TObject* Sender);
    void SpeedButton26Click(TObject* Sender);
    void SpeedButton27Click(TObject* Sender);
    void Panel22Click(TObject* Sender);
    void kraftwClick(TObject* Sender);
    void Einzelkraft_sekrechtClick(TObject* Sender);
    void Kraft_xClick(TObject* Sender);
    void Rohre_RClick(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void SpeedButton52Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void FormKeyDown(TObject* Sender, int& Key, TShiftState Shift);
    // Frame-system beam profile: prepares and shows its placement form.
    void SpeedButton20Click(TObject* Sender);

    // Frame results of the portal constructions (colour Panel171, values the others).
    TPanel *Panel171, *Panel215, *Panel217, *Panel185, *Panel184, *Panel275, *Panel277, *Panel210;
    TPanel *Panel208, *Panel203, *Panel196, *Panel194, *Panel243, *Panel270, *Panel268, *Panel278;
    TPanel *Panel202, *Panel290, *Panel188, *Panel295, *Panel262, *Panel301a, *Panel286, *Panel298;
    TPanel *Panel305, *Panel309, *Panel395, *Panel401, *Panel406, *Panel411;

    // What New resets and a construction file restores: the fire-case
    // panel, the result figures, the pipe-clamp forces, the portal levels and
    // the captions of the frame parts.
    void create_file_controls();
    TPanel* Panelbrad;
    TLabel *Label4, *Label6;
    TPanel* Panel7;          // concrete base elements
    TCategoryPanel* CategoryPanel17;
    TCategoryPanelGroup* CategoryPanelGroup9;
    TEdit* Edit29;           // "Kraft Fx", kN
    TEdit* Edit30;           // "Kraft Fy", kN
    TCheckBox *CheckBoxEB2, *CheckBoxEB3;
    TPanel *Panel285, *Panel289, *Panel292, *Panel296, *Panel300, *Panel302, *Panel308;
    TPanel *Panel386, *Panel391, *Panel396, *Panel402, *Panel407, *Panel412;
    void RG_brandClick(TObject* Sender);
    void allesauf1Click(TObject* Sender);
    // "OK" of the construction level: takes Edit3 over as the default element height.
    void SpeedButton23Click(TObject* Sender);

    // ---- what the recalculation writes: result positions, grid marks,
    // the utilisation note, the pipe-clamp forces and the joint values
    void create_recalculation_controls();
    TLabel *BL1, *BL2, *DL1, *DL2;   // "bei x=" under the extreme moments and deflections
    TPanel *rotknick, *rotkbelast;   // Tag 1: a result grid marked a breach
    TMemo* Memo2;                    // utilisation of the eccentric buckling
    TPanel *PanelRSlinks, *PanelRSrechts, *PanelRSyL, *PanelRSyR, *PanelRSy, *PanelRS_LR;
    TPanel *Panel453, *Panel454, *Panel455, *Panel456, *Panel457, *Panel458;
    TPanel* Panel258;
    TPaintBox* PaintBoxDEFB;         // utilisation sketch of the frame
};

extern TStatik1* Statik1;
