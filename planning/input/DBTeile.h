#pragma once
// The element list; its grid mirrors ohne row by row and rows marked "*"
// in column 0 are the selection of the whole program.
#include "Forms.h"

#include <set>

struct TRect;
class TButton;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
class TTimer;

class TDBTeile : public TForm {
public:
    TDBTeile();

    TStringGrid* StringGrid1;
    TPanel* Panel5;
    TPanel* Panel6;
    TPanel* Panel7;
    TRadioGroup* RadioGroup1;
    TButton* Button4;
    TButton* Button5;
    TButton* Button6;
    TButton* Button3;
    TButton* Button2;
    TButton* Button1;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TSpeedButton* SpeedButton4;
    TStatusBar* StatusBar1;
    TTimer* Timer1;
    TTimer* Timer2;
    TPanel* Panel2;
    TPanel* MS_Lang;

    void FormActivate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    // What Button2Click does (through_box false). Through the box, where it
    // is on screen, the canvas is painted by its paint box: the picture it
    // leaves is the one the window shows, and the event loop paints it again
    // only if asked to.
    void clear_marks_and_paint(bool through_box);
    void Button3Click(TObject* Sender);
    void StringGrid1Click(TObject* Sender);
    void StringGrid1SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid1KeyDown(TObject* Sender, int& Key, TShiftState Shift);
    void StringGrid1KeyUp(TObject* Sender, int& Key, TShiftState Shift);
    void StringGrid1MouseWheelDown(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    // The main window's "Datenbank" command: sized to the rows of ohne,
    // at the right edge of the work area.
    void show_sized();
    // After a construction was opened: shown at the size it has, over the
    // right part of the main window's client area, so that it stays where
    // the user looks for it whatever the size of the desktop.
    void show_in_main_window();
    // The editor's status line: the next step (a kind, the right wall) or
    // the sum of the loads, from the rows of ohne and the kind chosen.
    void show_next_step();
    // Whether grid row r (= RecNo r) is marked.
    bool row_marked(int r) const;
    int markCounter() const { return markCounter_; }
    // Its title, buttons, status text and text panel in the language in use.
    void set_texts();

private:
    std::set<int> marked_ids() const;
    // Empties column 0 of every row below the headings.
    void clear_marks();
    void navigate(int row);
    void set_label_reset_state();
    int markCounter_ = 0;
    int lastCount_ = 0;
    // The text panel is showing the marked element's label direction: the
    // radio group follows the element, and nothing is written back.
    bool showingDirection_ = false;
    // Set while the window's own activation rebuilds the list.
    bool activating_ = false;
};

extern FormRef<TDBTeile> DBTeile;
