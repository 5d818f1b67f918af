#pragma once
// The project picture: one picture supplied by the user, printed as an
// appendix page of the statics report. Image2 holds it at its own size,
// Image1 shows it fitted to the window's width, and the status line holds
// the path that the construction file stores.
#include "Forms.h"

#include <QString>

class TBitmap;
class TCheckBox;
class TEdit;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TOpenPictureDialog;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TStatusBar;
class TToolBar;
class TToolButton;

class Tzelmorbild : public TForm {
public:
    Tzelmorbild();

    TToolBar* ToolBar2;            // shows MainMenu1
    TToolBar* ToolBar1;
    TToolButton* ToolButton1;      // "Neu"
    TToolButton* ToolButton2;      // "Grafik öffnen"
    TToolButton* ToolButton4;      // "Grafik speichern"
    TToolButton* ToolButton3;      // "Grafik löschen", hidden
    TToolButton* ToolButton5;      // "Drucken", no action
    TPanel* Panel2;                // appendix title and print choice
    TPanel* Panel4;                // heading of the title
    TEdit* Edit1;                  // title of the appendix
    TCheckBox* CheckBox1;          // print the picture as appendix
    TLabel* Label1;
    TPanel* Panel5;                // hidden: the picture's size
    TEdit* Edit_W;
    TEdit* Edit_H;
    TCheckBox* CheckBox2;          // "Stretch", no action
    TPanel* Panel3;                // the client area of the shown picture
    TImage* Image1;                // shown, fitted to the width
    TImage* Image2;                // the picture at its own size
    TImage* Image3;                // white-backed work copy for saving
    TImage* Image4;                // the empty picture
    TStatusBar* StatusBar1;        // path of the picture file or "Unbenannt"
    TMainMenu* MainMenu1;
    TMenuItem* Datei1;
    TMenuItem* Beenden1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Lschen1;
    TMenuItem* Einfgen1;
    TOpenPictureDialog* OpenPictureDialog1;
    TSaveDialog* SaveDialog1;

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormResize(TObject* Sender);
    void ToolButton1Click(TObject* Sender);
    void ToolButton2Click(TObject* Sender);
    void ToolButton3Click(TObject* Sender);
    void ToolButton4Click(TObject* Sender);
    void Lschen1Click(TObject* Sender);
    void Einfgen1Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void Beenden1Click(TObject* Sender);

    // The construction file's picture line names a file: it is loaded when
    // it is a regular file holding a picture; otherwise the picture is
    // removed and the user is told. Returns whether a picture was loaded.
    bool restore_picture(const QString& path);
    // The report's picture, written at every close.
    static QString report_picture_path();

private:
    void clear_picture();
    void show_loaded(const QString& status);
    void update_size_fields();
    void fit_shown_picture();
    void make_white_backed_copy();
};

extern FormRef<Tzelmorbild> zelmorbild;
