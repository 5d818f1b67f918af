#pragma once
// The main window: tool bars, module pages, module menus and the status line.
#include "Forms.h"

#include <memory>
#include <vector>

class TButton;
class TSaveDialog;
class TComboBox;
struct TRect;
class TMainMenu;
class TTabSheet;
class TPopupMenu;
class QUrl;
struct DockLayout;
class TEdit;
class TImage;
class TMemo;
class TMenuItem;
class TPageControl;
class TPaintBox;
class TPanel;
class TSpeedButton;
class TTimer;
class TToolBar;
class TToolButton;

class TZelPlan : public TForm {
public:
    TZelPlan();

    TToolBar* ToolBar1;
    TToolBar* ToolBar2;
    TToolButton* ToolButton6;  // "Teilsicherheitsbeiwerte": heads the two factor buttons
    TToolButton* ToolButton1;
    TToolButton* ToolButton3;
    TToolButton* ToolButton7;
    TToolButton* ToolButton8;
    TToolButton* TB_Profile;
    TToolButton* FWD_UG;  // check style; read by the element palette in the fire case
    TToolButton* L_Lager; // check style, hidden; down: the beam analysis keeps its own moment distribution
    TToolButton* BG_RS;     // check style, "RS" on the edition page; down: the design pre-selection offers the pipe clamp
    TToolButton* TB_Fehler; // check style, hidden, down: warnings hide the result pages and block the PDF export
    TPageControl* PageControl1;
    TPanel* Panel3;
    TPanel* Panel7;
    TPanel* Panel13;
    TPanel* Panel17;
    TPanel* Panel18;
    TPanel* Panel16;
    // The member's designation, written by the painting (Tag -1 after its
    // member pass, 2 or 0 after a cantilever bracket).
    TPanel* Montageschiene;
    TPanel* Panel20;
    TPanel* Panel22;
    TPanel* Panel19;  // hidden: keys of the free support failing the buckling check
    TEdit* Edit3;     // hidden: print factor of the report picture
    TPanel* Panel28;
    TPanel* Panel31;
    TPanel* feuer;
    TPanel* feuer1;    // hidden: Tag 1 once the fire-case deformations are known
    TPanel* kontroll;  // hidden: Tag 1 runs the later stages with recalculation off
    TPanel* ax1;       // hidden: start of the beam span, mm
    TPanel* ax2;       // hidden: end of the beam span, mm ("ax2" until set)
    TMenuItem* F1351;  // the load factor's menu item, captioned like its choice
    TImage* BS_OF;
    TImage* Image4;
    TPaintBox* PaintBox1;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* pfad_dat;
    TEdit* pontix_daten;
    TComboBox* ComboBox2x;
    TSpeedButton* SpeedButton5;
    TSpeedButton* SpeedButton13;
    TSpeedButton* SpeedButton14;
    TSpeedButton* SpeedButton25;
    TSpeedButton* SpeedButton26;
    TSpeedButton* SpeedButton28;
    TSpeedButton* SpeedButton31;
    TSpeedButton* SpeedButton58;
    TSpeedButton* SpeedButton64;
    TSpeedButton* SpeedButton66;
    TSpeedButton* ButtonPunkt;
    TSpeedButton* SB_4S;
    TSpeedButton* SB_4C;
    TSpeedButton* SpeedButton33;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton8;
    TSpeedButton* SpeedButton56;
    TSpeedButton* SpeedButton57;
    TSpeedButton* SpeedButton62;
    TMenuItem* Neu2;
    TMenuItem* ffnen2;
    TMenuItem* Speichern2;
    TMenuItem* Speichernunter2;
    TMenuItem* N5;
    TMenuItem* KonstruktionZSP1;
    TMenuItem* KonstruktionZSP2;
    TMenuItem* p11;
    TMenuItem* p21;
    TMenuItem* p31;
    TMenuItem* Vorschau1;
    TMenuItem* Vorschauneu1;
    // Tag 1: the current report module (L-bend, U-bend, axial, trestle);
    // Vorschauneu1 stands for the statics.
    TMenuItem* Vorschauneu2;
    TMenuItem* Vorschauneu3;
    TMenuItem* Vorschauneu4;
    TMenuItem* Vorschauneu5;
    TMemo* Memo2;  // hidden scratch memo of the report line lists
    TMenuItem* SpeichernalsPDFneu1;
    TMenuItem* Druckenneu1;
    TSaveDialog* SaveDialog2;  // the PDF file of a report
    TMenuItem* Ausl_Trastel;
    TMenuItem* Hilfe6;
    TMenuItem* Info2;
    TTimer* Timer1;
    TTimer* Timer2;
    TTimer* Timer3;

    void Edit1Change(TObject* Sender);
    void ComboBox2xClick(TObject* Sender);
    void SpeedButton13Click(TObject* Sender);
    void SpeedButton14Click(TObject* Sender);
    void SpeedButton26Click(TObject* Sender);
    void SpeedButton28Click(TObject* Sender);
    void SpeedButton31Click(TObject* Sender);
    void SB_4SClick(TObject* Sender);
    void SpeedButton33Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton56Click(TObject* Sender);
    void SpeedButton57Click(TObject* Sender);
    void SpeedButton62Click(TObject* Sender);
    void Neu2Click(TObject* Sender);
    void ffnen2Click(TObject* Sender);
    void Speichern2Click(TObject* Sender);
    void Speichernunter2Click(TObject* Sender);
    void N5Click(TObject* Sender);
    void KonstruktionZSP1Click(TObject* Sender);
    void KonstruktionZSP2Click(TObject* Sender);
    void p11Click(TObject* Sender);
    void p21Click(TObject* Sender);
    void p31Click(TObject* Sender);
    void Vorschau1Click(TObject* Sender);
    void Vorschauneu1Click(TObject* Sender);
    void SpeichernalsPDFneu1Click(TObject* Sender);
    void Druckenneu1Click(TObject* Sender);
    void Ausl_TrastelClick(TObject* Sender);
    void Hilfe6Click(TObject* Sender);
    void Info2Click(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void Timer3Timer(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void NeuzeichnenClick(TObject* Sender);

    // ---- reports: frame portals, utilisation view, pipe clamp, parts list, information
    void VorschauPU1Click(TObject* Sender);    // portal hung from the ceiling
    void VorschauPUFBClick(TObject* Sender);   // portal standing on the floor
    void Vorschau_RSClick(TObject* Sender);    // pipe clamp at the ceiling

    // ---- reports: the statics report
    // The report of the construction kind in the mode its entry set.
    void run_report_of_construction_kind();
    // Lists, row counts, picture, pages and output of a confirmed statics
    // report; target is a TDrucken::Target.
    void produce_statics_report(const QString& program, const QString& file, int target, int copies, bool fireCase);

    // ---- reports: the fixed-point modules (2 L-bend, 3 U-bend, 4 axial
    // compensator, 5 trestle): preview, and the PDF and print entries
    void Vorschauneu2Click(TObject* Sender);
    void Vorschauneu3Click(TObject* Sender);
    void Vorschauneu4Click(TObject* Sender);
    void Vorschauneu5Click(TObject* Sender);
    void SpeichernalsPDFneu2Click(TObject* Sender);
    void SpeichernalsPDFneu3Click(TObject* Sender);
    void SpeichernalsPDFneu4Click(TObject* Sender);
    void SpeichernalsPDFneu5Click(TObject* Sender);
    void Druckenneu2Click(TObject* Sender);
    void Druckenneu3Click(TObject* Sender);
    void Druckenneu4Click(TObject* Sender);
    void Druckenneu5Click(TObject* Sender);
    // The report of a module in the mode its menu items' Tags give.
    void run_module_report(int module);
    void bind_module_report_commands();

    // ---- recalculation: the hidden stage buttons and flags of the run
    TPanel* Panel11;          // "1": the fire case was refused for a single support
    TButton* K_Belast;        // bearing reactions
    TButton* knick_Belast;    // buckling of struts and rods
    TButton* D_Berechnung;    // "Anker_Berechnung"
    TButton* AKT80_L100;      // deflection of the frame-system brackets
    void create_recalculation_controls();
    void K_BelastClick(TObject* Sender);
    void knick_BelastClick(TObject* Sender);
    void D_BerechnungClick(TObject* Sender);
    void AKT80_L100Click(TObject* Sender);
    // Whether the last recalculation got as far as the bearing reactions,
    // the last of its stages: a run that stops at a check before them
    // leaves the result windows as the run before it wrote them.
    bool statics_stages_complete() const { return staticsStagesComplete_; }
    void set_statics_stages_complete(bool complete) { staticsStagesComplete_ = complete; }

    // ---- construction files: the flags the save and the opening pass on
    void create_file_controls();
    TPanel* Panelvorschau;   // Tag 1: the next save was asked for by a report
    TPanel* PanelTest;       // the fire value of the opened file
    TPanel* Tag_x;           // Tag: last remembered left edge of the window
    // The sample constructions: their source number, read by the opening.
    void open_sample(int number);
    // New without its save question (the caller asked already); false when
    // the construction could not be emptied.
    bool new_construction();
    // Opens the construction file SpeedButton14's tag names (the reader of
    // SpeedButton14Click); false when the file was refused or nothing was
    // opened, the construction before standing as it stood.
    bool open_construction();

    // ---- frame, start-up and shutdown of the application shell
    ~TZelPlan() override;
    TPanel* ConPan;            // the top bar
    TPanel* Panel4;            // statics tool row
    TPanel* Qxr2;              // hidden holder of the state panels
    TTabSheet* TabSheet1;      // "Statik"
    TTabSheet* TabSheet2;      // "Festpunkte"
    TTabSheet* TabSheet6;      // "Beispiele"
    TTabSheet* TabSheet3;      // "Kataloge"
    TTabSheet* TabSheet5;      // "Hilfe"
    TTabSheet* TabSheet4;      // edition page
    TToolBar* ToolBar5;
    TToolButton* ToolButton4;  // "Katalog 5.4"
    TSpeedButton* SpeedButton6;
    TSpeedButton* SpeedButton11;
    TSpeedButton* SpeedButton16;
    TSpeedButton* SpeedButton17;
    TSpeedButton* SpeedButton23;
    TSpeedButton* SpeedButton55;
    TSpeedButton* SpeedButton63;
    TMainMenu* StatikMenu;
    TMainMenu* LBogenMenu;
    TMainMenu* UBogenMenu;
    TMainMenu* AxialMenu;
    TMainMenu* FestpMenu;
    TMainMenu* MainMenu1;
    TPopupMenu* MainMenu2;
    TMenuItem* Beenden1;
    TMenuItem* Beenden3;
    TMenuItem* Zurcksetzen2;
    TMenuItem* F1352;
    TMenuItem* F1401;
    TMenuItem* F1501;
    TPanel* Lage_Pontix;
    TTimer* TimerUP;
    TSpeedButton* SpeedButton54;   // language choice beside the flag

    // Statics tool row (the buttons not listed above).
    TSpeedButton* anpassen;
    TSpeedButton* Neuzeichnen;
    TSpeedButton* SpeedButton22;
    TSpeedButton* SpeedButton32;
    TSpeedButton* SpeedButton27;
    TSpeedButton* SpeedButton24;
    TSpeedButton* SpeedButton7;
    TSpeedButton* SpeedButton12;
    TSpeedButton* SpeedButton20;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton52;
    TSpeedButton* SpeedButton53;
    TSpeedButton* SpeedButton9;
    TSpeedButton* SpeedButton19;
    TSpeedButton* SpeedButton21;
    TSpeedButton* SpeedButton4;
    TSpeedButton* SpeedButton18;
    TSpeedButton* SpeedButton65;
    TSpeedButton* SpeedButton10;   // hidden "HB"
    TToolBar* ToolBar3;
    TToolButton* ToolButton5;      // "Trastel" frame adjustment
    // "Beispiele": sample constructions and fixed-point samples.
    std::vector<TSpeedButton*> sampleButtons;   // KH01 to KF24, in their order on the samples page
    TSpeedButton* SpeedButton47;
    TSpeedButton* SpeedButton48;
    TSpeedButton* SpeedButton49;
    TSpeedButton* SpeedButton50;
    TSpeedButton* SpeedButton67;   // glossary
    // Developer page.
    TTabSheet* Qxr1;
    TButton* Button8;              // "auswahlfenst"

    // Statics menu items that only carry texts or open dialogs.
    TMenuItem* N2;
    TMenuItem* ZuletztgeffneteProjekte1;
    TMenuItem* Bearbeiten3;
    TMenuItem* Option2;
    TMenuItem* Einstellungen2;
    TMenuItem* Adresse1;
    TMenuItem* Bearbeiter1;
    TMenuItem* Arbeitspfad1;
    TMenuItem* Benutzerdef1;
    TMenuItem* Projekt2;
    TMenuItem* Bearbeiten2;
    TMenuItem* Adressbuch1;
    TMenuItem* Hilfe3;

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormResize(TObject* Sender);
    // The frame's font follows the screen's scaling as every dialog's does.
    void FormActivate(TObject* Sender);
    void Beenden1Click(TObject* Sender);
    void Beenden3Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    // Shows the statics tool row, whole: "Beenden" hides it, and every way
    // back into the statics module (its tab, "Neu", an opened construction)
    // shows it again. Before the end of the start-up shows it first, nothing.
    void show_statics_tool_row();
    bool statics_row_started = false;
    void SpeedButton11Click(TObject* Sender);
    void SpeedButton23Click(TObject* Sender);
    void SpeedButton63Click(TObject* Sender);
    void SpeedButton66Click(TObject* Sender);
    void ToolButton4Click(TObject* Sender);
    void Zurcksetzen2Click(TObject* Sender);
    void F1352Click(TObject* Sender);
    void F1401Click(TObject* Sender);
    void F1501Click(TObject* Sender);
    void UpdatePontix1Click(TObject* Sender);
    void TimerUPTimer(TObject* Sender);
    void Button9Click(TObject* Sender);
    void SpeedButton54Click(TObject* Sender);
    void PageControl1DrawTab(TObject* Control, int TabIndex, const TRect& Rect, bool Active);
    void PageControl1MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void ToolBar2MouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void PaintBox1Paint(TObject* Sender);
    void Hilfe12Click(TObject* Sender);

    // Statics tool row and small commands.
    void SpeedButton5Click(TObject* Sender);
    void anpassenClick(TObject* Sender);
    void ButtonPunktClick(TObject* Sender);
    void SpeedButton22Click(TObject* Sender);
    void SpeedButton32Click(TObject* Sender);
    void SpeedButton27Click(TObject* Sender);
    void SpeedButton24Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);
    void SpeedButton25Click(TObject* Sender);
    void SpeedButton12Click(TObject* Sender);
    void SpeedButton20Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton52Click(TObject* Sender);
    void SpeedButton53Click(TObject* Sender);
    void SpeedButton9Click(TObject* Sender);
    void SpeedButton19Click(TObject* Sender);
    void SpeedButton21Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton18Click(TObject* Sender);
    void SpeedButton64Click(TObject* Sender);
    void SpeedButton65Click(TObject* Sender);
    void SpeedButton67Click(TObject* Sender);
    void ToolButton5Click(TObject* Sender);
    void ToolButton7Click(TObject* Sender);
    void SpeedButton47Click(TObject* Sender);
    void SpeedButton48Click(TObject* Sender);
    void SpeedButton49Click(TObject* Sender);
    void SpeedButton50Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Einstellungen2Click(TObject* Sender);
    void BenutzerdefiniertesDrucken2Click(TObject* Sender);
    void Bearbeiter1Click(TObject* Sender);
    void Arbeitspfad1Click(TObject* Sender);
    void Benutzerdef1Click(TObject* Sender);
    void Bearbeiten2Click(TObject* Sender);
    void Adresse1Click(TObject* Sender);

    // ---- fixed-point modules: start, "Neu", project files and samples
    // (module 0 L-bend, 1 U-bend, 2 axial compensator, 3 trestle)
    void Speichern3Click(TObject* Sender);
    void Speichernunter3Click(TObject* Sender);
    void ffnen1Click(TObject* Sender);
    void speichern_UClick(TObject* Sender);
    void spunter_UClick(TObject* Sender);
    void offnen_UClick(TObject* Sender);
    void SpeichernaxialClick(TObject* Sender);
    void SpeichernaxialunterClick(TObject* Sender);
    void ffnen4Click(TObject* Sender);
    void SpeichernFPClick(TObject* Sender);
    void SpeichernunterFPClick(TObject* Sender);
    void ffnen5Click(TObject* Sender);
    void Neu4Click(TObject* Sender);
    void Neu_UClick(TObject* Sender);
    void Neu5Click(TObject* Sender);
    void Neu6Click(TObject* Sender);
    void Beenden6Click(TObject* Sender);
    void beenden7Click(TObject* Sender);
    void Bearbeiten4Click(TObject* Sender);
    void Bearbeiten5Click(TObject* Sender);
    void Bearbeiten6Click(TObject* Sender);
    void HilfeF11Click(TObject* Sender);
    void HilfeF12Click(TObject* Sender);
    // The button whose Tag tells a module's reader where its file comes from.
    TSpeedButton* fixed_point_source_flag(int module) const;
    void start_fixed_point(int module);
    // Asks to save a changed module; false when the user cancelled or the
    // save did not happen.
    bool ask_to_save_fixed_point(int module);
    void new_fixed_point(int module);
    // Keeps what a module shows at its first start, for "Neu" to bring back.
    void take_fresh_fixed_point_face(int module);
    // Raises EInOutError when the file cannot be written; the module's file
    // name, title and change mark then stay as they were.
    void write_fixed_point_file(int module, bool saveAs);
    void save_fixed_point_as(int module);
    // Reads the module's file whole before it applies any of it; a faulty
    // file is refused with a warning and changes nothing.
    void read_fixed_point_file(int module);
    void open_fixed_point_sample(int module);
    void read_command_line_fixed_point(int module);
    void bind_fixed_point_commands();

    // The file named on the command line (empty: none); pfad_dat shows it.
    QString commandFile;
    // Base address of the update server (a setting; nothing real by default).
    QString updateServer;
    // The per-user data folder of this run.
    QString dataFolder() const;
    // Asks whether to save an unsaved construction; false when the user
    // cancelled or the save did not happen, so the caller must not go on.
    bool ask_to_save_construction(int titleText);
    // The edition switch without its question: the windows for the edition
    // whose button is down, ending with a new construction.
    void switch_edition();
    // The tools and samples of the edition: standard or customer.
    void show_edition_tools(bool standard);
    // The tool row's enabled buttons and pictures of the edition.
    void enable_edition_tools(bool standard);
    // The edition's logo in the main window and the about box.
    void show_edition_pictures();
    // The update download that runs in the background, if any.
    // Captions of the buttons of the module pages in the current language,
    // each button as wide as its caption needs; run with the language.
    void fit_page_buttons();
    // A fixed-point window made after the docking takes its place below the
    // bar as if it had been docked with the others.
    void dock_late_window(TForm* form);
    // The construction kind's layout of the editor and the workbench for the
    // main window's present size: the click handler of the kind that is
    // down runs again (the docking does it after a resize).
    void relayout_construction_kind();

private:
    void build_frame();
    void build_menus();
    void build_tool_row();
    void build_samples_page();
    void build_developer_page();
    void show_workbench_page(int page);
    void choose_beam_system(int sizeCode);
    void export_manual();
    void delete_rail_pictures(const QString& data_folder);
    void close_databases();
    void load_factor(TMenuItem* item, double factor, int kindText);
    void open_databases();
    // startWindowApart: the start window is left a window of its own (it
    // stays on screen while this window waits to be shown).
    void dock_module_windows(bool startWindowApart = false);
    DockLayout current_dock_layout() const;
    bool modulesDocked_ = false;
    void start_fixed_point_module(TForm* window, TMainMenu* menu, void (*translate)(), TForm* header);
    bool databasesReady_ = false;
    bool databaseErrorShown_ = false;
    bool closeAsked_ = false;
    bool staticsStagesComplete_ = false;
};


extern FormRef<TZelPlan> ZelPlan;

// Pixels a speed button needs beside its caption's text.
constexpr int caption_padding = 12;
// Width of the caption in the button's font plus the padding; 0 for none.
int caption_width(TSpeedButton* button, const QString& caption);
