#pragma once
// Special beams from the user's own list: the list, the chosen beam and its length.
#include "Forms.h"

#include <optional>

class TBitBtn;
class TMemo;
class TPanel;
class TStringGrid;
struct TRect;
struct SpecialBeam;

class TDatenmodul_So : public TForm {
public:
    TDatenmodul_So();

    TStringGrid* StringGrid2;
    TStringGrid* StringGrid1;
    TMemo* Memo1;
    TPanel* Panel7;
    TPanel* Panel4;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    void FormActivate(TObject* Sender);
    void StringGrid2DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid2SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid1Exit(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);

    // Path of the user's list below the program folder.
    QString list_path() const;
    // The beam of the current grid row; nothing while the list is empty.
    std::optional<SpecialBeam> chosen_beam() const;
    // The length L in mm that "Übernehmen" took, as its check read it.
    double taken_length() const { return takenLength_; }

private:
    // The typed length judged by the shared check: refused with its message
    // and the length the dialog showed before put back, or taken.
    bool take_length();

    bool takenOver_ = false;
    double takenLength_ = 0;
    QString lengthBefore_;   // the L shown when the dialog opened, or last taken
};

extern FormRef<TDatenmodul_So> Datenmodul_So;
