#pragma once
// The statics workbench beside the editor: the element palette, the drawing
// scale, the construction levels, the fire case, the results and warnings
// of the last calculation, and the shared values that the editor, the
// placement forms, the calculation and the reports read from its controls.
#include "Forms.h"

class TBitBtn;
class TButton;
class TCategoryPanel;
class TCategoryPanelGroup;
class TCheckBox;
class TComboBox;
class TEdit;
class TImage;
class TImageList;
class TLabel;
class TListBox;
class TMemo;
class TMenuItem;
class TPageControl;
class TPaintBox;
class TPanel;
class TPopupMenu;
class TProgressBar;
class TRadioGroup;
class TScrollBox;
class TSpeedButton;
class TStringGrid;
class TTabSheet;
class TTimer;
class TTreeView;

class TStatik1 : public TForm {
public:
    TStatik1();

    // Page indices of PageControl1, as the other windows set them.
    enum Page {
        page_building = 0, page_components = 1, page_loads = 2, page_supports = 3, page_scale = 4,
        page_info = 5, page_results = 6, page_beams = 7, page_warnings = 8, page_levels = 9,
        page_frame = 10, page_tko = 11, page_pipes = 12, page_portal_results = 13, page_pipe_clamp = 14,
    };

    // Frame of the window.
    TPanel* Panel35;          // top bar "Statikberechnung"
    TProgressBar* ProgressBar2;  // frame-portal generator's progress (hidden)
    TPanel* Panel26;          // bottom bar
    TPanel* Panel61;          // its right part, holds ProgressBar1
    TProgressBar* ProgressBar1;
    TPageControl* PageControl1;
    TTimer* Timer1;           // one-shot refresh, 2000 ms
    TImageList* ImageList1;   // pictures of the structure tree
    TPopupMenu* PopupMenu1;   // material of the building elements
    TMenuItem* BetonC20251;
    TMenuItem* IProfilStahl1;

    // The fifteen pages in their order.
    TTabSheet* wand;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* MM;
    TTabSheet* TabSheet6;
    TTabSheet* Ergebnisse;
    TTabSheet* TabSheet4;
    TTabSheet* TabSheet5;
    TTabSheet* TabSheet7;
    TTabSheet* TabSheet9;
    TTabSheet* TKO;
    TTabSheet* TabSheet8;
    TTabSheet* Trastel_PU;
    TTabSheet* RS_DE;
    TScrollBox* ScrollBox_RS;  // holds the pipe clamp page's controls

    // Page 0: structure, building elements, fire case.
    TPanel* Panel7;           // "Basiselemente Beton C20/25"
    TPanel* Panel23;          // shown after a design pre-selection
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel* CategoryPanel8;   // "Struktur"
    TTreeView* TreeView2;
    TListBox* ListBox1;
    TCategoryPanel* CategoryPanel16;  // "Basiselemente"
    TPanel* Panel22a;
    TSpeedButton* wand_l;
    TSpeedButton* wand_r;
    TSpeedButton* SpeedButton30;
    TSpeedButton* SpeedButton31;
    TSpeedButton* SpeedButton32;
    TSpeedButton* SpeedButton26;
    TSpeedButton* SpeedButton27;
    TPanel* Panelbrad;
    TImage* Image_brand;
    TLabel* LabelFWD;
    TRadioGroup* RG_brand;

    // Page 1: components.
    TCategoryPanelGroup* CategoryPanelGroup2;
    TCategoryPanel* CategoryPanel30;  // "Archiv-Datenbank"
    TSpeedButton* SpeedButton11;
    TPanel* PMS;
    TPanel* Panel33;
    TPanel* Panel22;          // hidden "Auslegerkonsole": its click prepares the bracket form
    TCategoryPanel* CategoryPanel14;  // "Bauteilauswahl"
    TSpeedButton* SpeedButton52;
    TSpeedButton* SpeedButton10;
    TSpeedButton* SpeedButton15;
    TSpeedButton* SpeedButton14;
    TSpeedButton* SpeedButton55;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton56;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton16;

    // Page 2: loads.
    TCategoryPanelGroup* CategoryPanelGroup3;
    TCategoryPanel* CategoryPanel15;
    TSpeedButton* Einzelkraft_sekrecht;
    TSpeedButton* Kraft_x;
    TSpeedButton* Belastung_q;
    TSpeedButton* Moment_M;
    TSpeedButton* Rohre_R;
    TSpeedButton* SpeedButton7;
    TSpeedButton* kraftw;     // hidden "Einzelkraft"

    // Page 3: supports.
    TCategoryPanelGroup* CategoryPanelGroup4;
    TCategoryPanel* CategoryPanel17;  // "Deckenanschluss" (hidden)
    TSpeedButton* SpeedButton18;
    TSpeedButton* SpeedButton48;
    TCategoryPanel* CategoryPanel11;  // "Feste Einspannung"
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton53;
    TSpeedButton* SpeedButton54;
    TCategoryPanel* CategoryPanel10;  // "Allgemeine Lager"
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton13;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton17;

    // Page 4: drawing scale and label switches.
    TRadioGroup* RadioGroup1;
    TEdit* Edit1;             // drawing scale in per cent
    TPanel* Panel474;         // " % benutzerdefiniert"
    TCheckBox* CheckBox1;     // "Maßstab - AUTO -"
    TCheckBox* CheckBox2;     // "Schriften allg. sichtbar"
    TCheckBox* CheckBox3;     // "Bezeichnung Kräfte"
    TCheckBox* CheckBox4a;    // hidden; the painting names the member in its profile caption
    TPanel* Panel_portal_K;   // "Portal - Korrektur"
    TPanel* portal_K;         // extra height of a frame portal, mm (0 to 800)
    TSpeedButton* SpeedButton47;  // +100
    TSpeedButton* SpeedButton38;  // -100

    // Page 5: shared state.
    TPanel* konstruk;         // construction orientation "0", "1", "2"
    TLabel* Label23;
    TPanel* Panel12;          // drawing height, px
    TLabel* Label11;
    TPanel* Panel15;          // vertical offset of the drawing, px
    TPanel* Panel6;           // Tag: armed element group
    TRadioGroup* RadioGroup2; // legend of the group codes
    TPanel* rotknick;
    TPanel* rotkbelast;
    TPanel* allesauf1;
    TBitBtn* SDuebel;
    TPanel* baumstruktur;     // Tag 1 once the result tree is built
    TPanel* massstab;         // picture size the painting computed

    // Page 6: results.
    TLabel* Label12;
    TPanel* maxBS;
    TPanel* Panel11;          // fy,zul, N/mm^2
    TLabel* Label7;
    TPanel* maxM;
    TPanel* minM;
    TLabel* BL1;
    TLabel* BL2;
    TLabel* Label10;
    TPanel* maxD;
    TPanel* minD;
    TLabel* DL1;
    TLabel* DL2;
    TPanel* Panel16;          // "  max. Durchbiegung"
    TButton* Button7;         // "Abschnitte"
    TPanel* Panel16nn;
    TMemo* Memo4;
    TTreeView* TreeView1;
    TMemo* Memo2;
    TPanel* Panel9;           // hidden yield-strength input
    TPanel* Panel17;
    TPanel* Panel18;
    TEdit* Edit2;
    TButton* Button1;
    TButton* Button2;
    TBitBtn* BitBtn1;

    // Page 7: beams and the material of the building elements.
    TCategoryPanelGroup* CategoryPanelGroup5;
    TCategoryPanel* CategoryPanel12;
    TSpeedButton* SpeedButton46;
    TSpeedButton* SpeedButton19;
    TSpeedButton* SpeedButton22;
    TSpeedButton* SpeedButton29;
    TSpeedButton* SpeedButton25;
    TSpeedButton* SpeedButton21;
    TSpeedButton* SpeedButton28;
    TCheckBox* CheckBox10;    // "T-Profil links"
    TCheckBox* CheckBox11;    // "T-Profil rechts"
    TCheckBox* CheckBox12;    // "T-Profil Fussboden"
    TCheckBox* CheckBox13;    // "T-Profil Decke"
    TComboBox* ComboBox8;     // T-profile size, mm

    // Page 8: warnings.
    TMemo* Memo1;
    TPanel* Panel19;
    TPanel* Panel21;
    TButton* Button6;         // "Auto - Korrektur"
    TButton* Button15;        // "Belastung  - Bauteile"

    // Page 9: construction levels.
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label28;
    TEdit* Edit3;             // level to apply, mm
    TSpeedButton* SpeedButton23;
    TLabel* Label6;
    TLabel* Label5;
    TEdit* Edit4;             // section to apply, mm
    TSpeedButton* SpeedButton39;
    TEdit* Edit8;             // hidden copies: ceiling y, right wall x
    TEdit* Edit9;

    // Page 10: frame system.
    TCategoryPanelGroup* CategoryPanelGroup9;
    TCategoryPanel* CategoryPanel18;  // portal levels
    TCategoryPanel* CategoryPanel7;   // the frame system's parts
    // Category "Portal / U-Joch": the post series and the three levels.
    TCategoryPanelGroup* CategoryPanelGroup10;
    TCategoryPanel* CategoryPanel22;  // "Abschnitt 1 und 2"
    TCategoryPanel* CategoryPanel19;  // level 1
    TCategoryPanel* CategoryPanel20;  // level 2
    TCategoryPanel* CategoryPanel21;  // level 3
    TRadioGroup* RadioGroup6; // post series
    TRadioGroup* RadioGroup3; // series of level 1
    TRadioGroup* RadioGroup4; // series of level 2
    TRadioGroup* RadioGroup5; // series of level 3
    TCheckBox* CheckBox16;    // posts present (always)
    TCheckBox* CheckBoxEB1;   // level 1 present (always)
    TCheckBox* CheckBoxEB2;
    TCheckBox* CheckBoxEB3;
    void RadioGroup6Click(TObject* Sender);
    void RadioGroup5Click(TObject* Sender);
    void CheckBoxEB2Click(TObject* Sender);
    TSpeedButton* SpeedButton12;
    TSpeedButton* SpeedButton20;
    TSpeedButton* SpeedButton40;
    TSpeedButton* SpeedButton41;
    TSpeedButton* SpeedButton42;
    TSpeedButton* SpeedButton43;
    TSpeedButton* SpeedButton44;
    TSpeedButton* SpeedButton45;
    TPanel *Panel285, *Panel289, *Panel292, *Panel296, *Panel300, *Panel302, *Panel308;
    TPanel *Panel386, *Panel391, *Panel396, *Panel402, *Panel407, *Panel412;

    // Page 11: beam brackets of the steel-beam system.
    TCategoryPanelGroup* CategoryPanelGroup6;
    TCategoryPanel* CategoryPanel13;  // "System 100"
    TPanel* Panel36;
    TPanel* Panel67;
    TPanel* Panel165;
    TSpeedButton* SpeedButton49;
    TSpeedButton* SpeedButton50;

    // Page 13: frame portal results (colour Panel171, values the others).
    TPanel *Panel171, *Panel215, *Panel217, *Panel185, *Panel184, *Panel275, *Panel277, *Panel210;
    TPanel *Panel208, *Panel203, *Panel196, *Panel194, *Panel243, *Panel270, *Panel268, *Panel278;
    TPanel *Panel202, *Panel290, *Panel188, *Panel295, *Panel262, *Panel301a, *Panel286, *Panel298;
    TPanel *Panel305, *Panel309, *Panel395, *Panel401, *Panel406, *Panel411;
    TPanel* Panel258;         // "1" lets the frame member check draw its result curves

    TPanel* Panel414;         // utilisation sketch with its legend
    // Result groups of the two posts; the portal report prints their captions.
    TCategoryPanel* CategoryPanel23 = nullptr;  // "Abschnitt 1" (post V1)
    TCategoryPanel* CategoryPanel28 = nullptr;  // "Abschnitt 2" (post V2)
    TPaintBox* PaintBoxDEFB;
    TSpeedButton* SpeedButton37;  // hides the sketch

    // Page 14: pipe clamp at the ceiling.
    TCheckBox* CheckBox17;    // "Höhe h [mm]"
    TCheckBox* CheckBox18;    // "Universalgelenk Xug [mm]"
    TCheckBox* CheckBox14;    // left universal joint
    TCheckBox* CheckBox15;    // right universal joint
    TEdit* Edit22;            // ceiling height, mm
    TEdit* Edit24;            // pipe height y, mm
    TEdit* Edit25;            // pipe position x, mm
    TEdit* Edit29;            // "Kraft Fx", kN
    TEdit* Edit30;            // "Kraft Fy", kN
    TPanel* Panel443;         // length L of the chosen clamp
    TPanel* Panel460;         // clamp record: band thickness;clamp width;screw;
    TPanel* Panel421;         // outer diameter of the chosen pipe, mm
    TPanel* Panel423;         // wall thickness, mm
    TPanel* Panel431;         // filling density, "1,00 kg/dm^3"
    TEdit* Edit26;            // span carried by the clamp, mm
    TRadioGroup* RadioGroup8; // support element
    TPanel *Panel453, *Panel455, *Panel454;  // left joint: designation, connector, angle
    TPanel *Panel458, *Panel456, *Panel457;  // right joint
    TButton *Button11, *Button12, *Button13, *Button14;
    TLabel* Label20;          // clamp text
    TImage* Image10;          // clamp picture beside it
    TButton* Button8;         // choose pipe and clamp
    TButton* Button9;         // choose the left joint
    TButton* Button10;        // choose the right joint
    TEdit *Edit28, *Edit27, *Edit23;  // insulation thickness, material, jacket
    TPanel* Panel438;         // mass of the pipe per metre
    TPanel* Panel429;         // the medium
    // Results of the clamp statics, read back as numbers by later passes.
    TPanel* PanelRSlinks;     // left strut force, kN
    TPanel* PanelRSrechts;    // right strut force, kN
    TPanel* PanelRSyL;        // vertical component at the left strut, kN
    TPanel* PanelRSyR;        // vertical component at the right strut, kN
    TPanel* PanelRSy;         // force in the vertical rod, kN
    TPanel* PanelRS_LR;       // moment on the clamp, Nm (hidden row)

    // Window.
    void FormActivate(TObject* Sender);
    void FormKeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void FormKeyUp(TObject* Sender, int& Key, TShiftState Shift);
    // Whether Enter where the focus stands applies the construction level.
    bool enter_applies_level() const;
    void Edit4KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void PageControl1Change(TObject* Sender);
    // The results page's read-outs as they stand before any calculation of
    // what is on screen: empty, not zeros, which read as a construction
    // that carries no load.
    void show_no_results();
    // The same for a portal's member rows and connection utilisations.
    void show_no_portal_results();
    // The frame page as the program starts: a portal greys its parts (it
    // is built from its own window), writes its parts list and sets its
    // profile series, which the next construction's frame parts read.
    void restore_frame_page();
    // The portal level boxes as the program starts (level 1 ticked, level 2
    // clear, level 3 clear and greyed), set without their clicks, which
    // show the portal window.
    void restore_level_boxes();
    // Results kept from a calculation of a construction that has changed
    // since, with no recalculation to follow: cleared, as the results page
    // shows before any calculation.
    void clear_stale_results();
    void PageControl1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Timer1Timer(TObject* Sender);
    void SDuebelClick(TObject* Sender);
    void CategoryPanel8Click(TObject* Sender);
    // Empties the result tree down to its root node.
    void reset_building_tree();

    // Scale page.
    void RadioGroup1Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void Edit1Change(TObject* Sender);
    void CategoryPanelGroup8MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);

    // Hidden yield-strength input.
    void BitBtn1KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    // Levels.
    void SpeedButton23Click(TObject* Sender);
    void SpeedButton39Click(TObject* Sender);

    // Fire case.
    void RG_brandClick(TObject* Sender);

    // Palette: building elements.
    void wand_lClick(TObject* Sender);
    void wand_rClick(TObject* Sender);
    void SpeedButton30Click(TObject* Sender);
    void SpeedButton31Click(TObject* Sender);
    void SpeedButton32Click(TObject* Sender);
    void SpeedButton26Click(TObject* Sender);
    void SpeedButton27Click(TObject* Sender);
    // Bearings and restraints.
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton17Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton53Click(TObject* Sender);
    void SpeedButton54Click(TObject* Sender);
    void SpeedButton18Click(TObject* Sender);
    void SpeedButton48Click(TObject* Sender);
    // Components.
    void SpeedButton14Click(TObject* Sender);
    void Panel22Click(TObject* Sender);
    void SpeedButton10Click(TObject* Sender);
    void SpeedButton11Click(TObject* Sender);
    void SpeedButton52Click(TObject* Sender);
    void SpeedButton15Click(TObject* Sender);
    void SpeedButton55Click(TObject* Sender);
    void SpeedButton5Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton56Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton16Click(TObject* Sender);
    // Loads.
    void Einzelkraft_sekrechtClick(TObject* Sender);
    void Kraft_xClick(TObject* Sender);
    void kraftwClick(TObject* Sender);
    void Belastung_qClick(TObject* Sender);
    void Moment_MClick(TObject* Sender);
    void Rohre_RClick(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    // Beams, frame parts, beam brackets.
    void SpeedButton46Click(TObject* Sender);
    void SpeedButton19Click(TObject* Sender);
    void SpeedButton22Click(TObject* Sender);
    void SpeedButton29Click(TObject* Sender);
    void SpeedButton25Click(TObject* Sender);
    void SpeedButton21Click(TObject* Sender);
    void SpeedButton28Click(TObject* Sender);
    void TreeView2Click(TObject* Sender);
    void IProfilStahl1Click(TObject* Sender);
    void BetonC20251Click(TObject* Sender);
    void SpeedButton20Click(TObject* Sender);
    // The frame parts of page 10: cantilever bracket and the single parts.
    void SpeedButton12Click(TObject* Sender);
    void SpeedButton40Click(TObject* Sender);
    void SpeedButton41Click(TObject* Sender);
    void SpeedButton42Click(TObject* Sender);
    void SpeedButton43Click(TObject* Sender);
    void SpeedButton44Click(TObject* Sender);
    void SpeedButton45Click(TObject* Sender);
    void SpeedButton49Click(TObject* Sender);
    void SpeedButton50Click(TObject* Sender);
    void allesauf1Click(TObject* Sender);

    // Portal correction and utilisation sketch.
    void SpeedButton47Click(TObject* Sender);
    void SpeedButton38Click(TObject* Sender);
    void PaintBoxDEFBPaint(TObject* Sender);
    void SpeedButton37Click(TObject* Sender);

    // Result buttons.
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button15Click(TObject* Sender);
    void CheckBox14Click(TObject* Sender);
    void CheckBox15Click(TObject* Sender);
    // Rebuilds the pipe-clamp construction from the page.
    void Edit22Change(TObject* Sender);
    void Edit22KeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void Button8Click(TObject* Sender);
    void Button9Click(TObject* Sender);
    void Button10Click(TObject* Sender);

    // Page 12: a pipe run on statics bearings.
    TCategoryPanelGroup* CategoryPanelGroup7;
    TComboBox* ComboBox2;     // pipe series
    TStringGrid* StringGrid1; // the pipes of the series; the selected row is the pipe
    TPanel *Panel40, *Panel41, *Panel45, *Panel46;  // column headers
    TEdit* Edit6;             // length L, mm
    TButton* Button3;         // "Rohrleitung übernehmen"
    TEdit* Edit13;            // designation of the run
    TComboBox* ComboBox3;     // filling
    TEdit* Edit12;            // density of the filling, kg/dm^3
    TComboBox* ComboBox4;     // insulation material
    TComboBox* ComboBox5;     // jacket
    TComboBox* ComboBox6;     // insulation thickness value
    TCheckBox* CheckBox9;     // insulated
    TComboBox* ComboBox7;     // unit of the thickness: "%" or "mm"
    TCheckBox* CheckBox5;     // restraint at x = 0
    TCheckBox* CheckBox6;     // restraint at x = L
    TCheckBox* CheckBox7;     // one fixed bearing ...
    TEdit* Edit5;             // ... at this x, mm
    TCheckBox* CheckBox8;     // sliding bearings: first x, count, spacing
    TEdit *Edit7, *Edit10, *Edit11;
    TButton* Button4;         // "Lager übernehmen"
    TEdit *Edit14, *Edit15;   // room and medium temperature, shown only
    TButton* Button5;         // "Alles Übernehmen"; Tag: 0 all, 1 pipe only, 2 bearings only
    TPanel* Panel42;          // green after a write, red after a change of the input
    void ComboBox2Change(TObject* Sender);
    void ComboBox3Change(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, struct TRect Rect, int State);
    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void Edit13Change(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);

    // The palette rows the edition offers, each category's rows closed up
    // in their order; a category left without a row goes too.
    void show_edition_palette(bool standard);

private:
    void create_pages();
    void create_building_page();
    void create_component_pages();
    void create_scale_and_info_pages();
    void create_result_pages();
    void create_level_page();
    void create_frame_pages();
    void create_pipe_clamp_page();
    // Fits the pipe clamp page's controls to the width its view leaves.
    void fit_pipe_clamp_page();
    void create_pipe_run_page();
    void register_cursors();
    void bind_events();
    // Sets the armed group, the placement mode and, when cursor is not
    // keep_cursor, the canvas cursor.
    void arm(int group, int mode, int cursor);
    void arm_building_element(int code, int lage_before);
    void arm_bearing(int kind, int mode, int cursor_wall, int cursor_other);
    void arm_restraint(int side);
    void arm_support_holder(int mode, int cursor);
    void recalculation_off_once();
    void choose_joint(bool left);
    void arm_frame_part(int kind);
    void arm_steel_beam(int mode, int cursor, TTabSheet* page);
    QString selected_building_key() const;
    void setup_structure_tree();
    void set_building_material(bool steel);
};

extern FormRef<TStatik1> Statik1;

// The pipe clamp page's insulation and jacket: the store's word for the
// item chosen in the clamp's pipe dialog, in the language in use; `shown`
// for an item the store does not name.
QString pipe_clamp_insulation_text(int item, const QString& shown);
QString pipe_clamp_jacket_text(int item, const QString& shown);
