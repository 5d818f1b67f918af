#pragma once
// Project header of the statics module: its controls are the header values
// (number, name, assembly group, firm, order, editor, sender, remarks, file
// note, calculation remarks) and Panel1 the path of the construction file.
// The four fixed-point header forms and the clipboard form derive from it.
#include "Folders.h"
#include "Forms.h"

#include <QString>

class TButton;
class TLabel;
class TMainMenu;
class TMemo;
class TMenuItem;
class TEdit;
class TPanel;
class TSpeedButton;
class TToolBar;
class TToolButton;

class Tprojektstatik : public TForm {
public:
    Tprojektstatik();

    TEdit* Edit1;     // project number
    TEdit* Edit1a;    // project name
    TEdit* Edit2;     // assembly group
    TMemo* Memo10;    // firm
    TMemo* Memo12;    // order
    TMemo* Memo13;    // editor
    TMemo* Memo1a;    // sender block, read-only for the user
    TMemo* Memo7;     // remarks on the project
    TMemo* Memo6;     // file note, never printed
    TMemo* Memo5;     // remarks on the calculation
    TMemo* MemoX;     // scratch line buffer of the construction-file writer
    TPanel* Panel1;   // path of the current construction file
    TLabel* Label10;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label2;
    TLabel* Label1;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TButton* Button1;             // "Ändern": sender choice
    TSpeedButton* SpeedButton1;   // "Speichern und Beenden"
    TToolBar* ToolBar1;           // shows MainMenu1
    TToolBar* ToolBar2;           // the tool buttons
    TToolButton* ToolButton1;     // "Neu"
    TToolButton* ToolButton5;     // ">>Zwischenspeicher"
    TToolButton* ToolButton6;     // "<<Zwischenspeicher"
    TToolButton* ToolButton7;     // ">>Projektbuch"
    TToolButton* ToolButton8;     // "Projektbuch"
    TToolButton* ToolButton3;     // customer-order attachment
    TToolButton* ToolButton4;     // fire-guide pages
    TMainMenu* MainMenu1;
    TMenuItem* Datei1;
    TMenuItem* Neu1;
    TMenuItem* ffnen1;
    TMenuItem* ffnenZwischenspeicher1;
    TMenuItem* Speichern1;
    TMenuItem* SpeicherninZwischenspeicher1;
    TMenuItem* Beenden1;
    TMenuItem* Tools1;
    TMenuItem* Projektbuch1;

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void Neu1Click(TObject* Sender);
    void ToolButton5Click(TObject* Sender);
    void ToolButton6Click(TObject* Sender);
    void ToolButton7Click(TObject* Sender);
    void ToolButton8Click(TObject* Sender);
    void ToolButton3Click(TObject* Sender);
    void ToolButton4Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void Edit1aKeyPress(TObject* Sender, QChar& Key);

    // Code of the header for the project book and the sender choice:
    // 1 statics, 2 L-bend, 3 U-bend, 4 axial compensator, 5 trestle.
    virtual int header_code() const { return 1; }

    // Files read by the header: the sender template (with its shipped
    // fall-back) and the editor entry; the user's copies first, then the
    // ones shipped in the program folder. The editor entry is written to
    // the user's data folder.
    static QString sender_template_path();
    // Where the print options save the sender template: the user's copy.
    static QString sender_template_write_path();
    static QString editor_entry_path(UserFileAccess access = UserFileAccess::Read);

protected:
    // Runs the module's "Speichern"; true when the project was saved.
    virtual bool save_project();
    // A fixed-point header: no attachment or fire-guide button, and the
    // clipboard brings back neither the file note nor the calculation remarks.
    bool fixed_point() const { return header_code() >= 2; }

private:
    void build_fields();
    void build_tools();
    void build_menu();
    void set_texts();
};

extern FormRef<Tprojektstatik> projektstatik;
