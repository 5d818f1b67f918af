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

private:
    bool takenOver_ = false;
};

extern FormRef<TDatenmodul_So> Datenmodul_So;
