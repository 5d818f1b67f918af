#pragma once
// The main window: tool bars, module pages, module menus and the status line.
#include "Forms.h"

#include <memory>

class TComboBox;
class TMainMenu;
class TTabSheet;
class TPopupMenu;
class QUrl;
struct UpdateJob;
class TEdit;
class TImage;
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
    TToolButton* ToolButton1;
    TToolButton* ToolButton3;
    TToolButton* ToolButton7;
    TToolButton* ToolButton8;
    TToolButton* TB_Profile;
    TToolButton* FWD_UG;  // check style; read by the element palette in the fire case
    TPageControl* PageControl1;
    TPanel* Panel3;
    TPanel* Panel7;
    TPanel* Panel13;
    TPanel* Panel17;
    TPanel* Panel18;
    TPanel* Panel20;
    TPanel* Panel22;
    TPanel* Panel19;  // hidden: keys of the free support failing the buckling check
    TEdit* Edit3;     // hidden: print factor of the report picture
    TPanel* Panel28;
    TPanel* Panel31;
    TPanel* feuer;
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
    TMenuItem* SpeichernalsPDFneu1;
    TMenuItem* Druckenneu1;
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

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormResize(TObject* Sender);
    void Beenden1Click(TObject* Sender);
    void Beenden3Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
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

    // The file named on the command line (empty: none); pfad_dat shows it.
    QString commandFile;
    // Base address of the update server (a setting; nothing real by default).
    QString updateServer;
    // The per-user data folder of this run.
    QString dataFolder() const;
    // Asks whether to save an unsaved construction; false when the user
    // cancelled or the save did not happen, so the caller must not go on.
    bool ask_to_save_construction(int titleText);
    // The update download that runs in the background, if any.
    UpdateJob* updateJob() const { return update_.get(); }

private:
    void build_frame();
    void build_menus();
    void load_factor(TMenuItem* item, double factor, int kindText);
    void open_databases();
    void dock_module_windows();
    void update_finished_download();
    std::unique_ptr<UpdateJob> update_;
    bool databasesReady_ = false;
    bool databaseErrorShown_ = false;
    bool closeAsked_ = false;
};


extern TZelPlan* ZelPlan;
