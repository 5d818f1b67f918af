#pragma once
// The glossary window: the abbreviations, symbols and units of the program
// and its printouts in a zoomable grid, printed page by page on the printer.
#include "Canvas.h"
#include "Forms.h"
#include "Grids.h"
#include "PrinterCanvas.h"

#include <vector>

class TButton;
class TComboBox;
class TImage;
class TLabel;
class TListBox;
class TMainMenu;
class TMenuItem;
class TPanel;
class TToolBar;
struct GlossaryEntry;

class Tetc : public TForm {
public:
    Tetc();

    TToolBar* ToolBar1;      // shows MainMenu1
    TPanel* Panel1;          // title
    TPanel* Panel2;          // left tool panel
    TButton* Button1;        // print
    TComboBox* ComboBox1;    // zoom 100 % to 200 %
    TPanel* Panel3;          // hidden: the table
    TListBox* ListBox1;      // abbreviations
    TListBox* ListBox2;      // units
    TListBox* ListBox3;      // explanations
    TStringGrid* StringGrid1;
    TImage* Image1;          // the firm's logo, 200 × 80
    TLabel* Label1;          // "γ ": the gamma of "γfi"
    TMainMenu* MainMenu1;
    TMenuItem* Datei1;
    TMenuItem* Drucken1;
    TMenuItem* N1;
    TMenuItem* Beenden1;
    TMenuItem* Ansicht1;
    TMenuItem* N1001;
    TMenuItem* N1251;
    TMenuItem* N1501;
    TMenuItem* N1751;
    TMenuItem* N2001;

    void FormActivate(TObject* Sender);
    // The title and the table's texts in the language in force.
    void speak();
    void FormResize(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
    void ComboBox1Change(TObject* Sender);
    void N1001Click(TObject* Sender);
    void N1251Click(TObject* Sender);
    void N1501Click(TObject* Sender);
    void N1751Click(TObject* Sender);
    void N2001Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Beenden1Click(TObject* Sender);

    // The zoom factor of the zoom box.
    double zoom() const;
    // The table the window carries, entry by entry.
    std::vector<GlossaryEntry> table() const;
    // Prints every page on the target; false (with a message) when the job
    // could not be started or finished.
    bool print_glossary(const PrinterCanvas::Target& target);

private:
    void zoom_to(int index);
};

extern FormRef<Tetc> etc;
