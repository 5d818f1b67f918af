#pragma once
// Moves the right wall or the ceiling of the building to a typed coordinate.
#include "Forms.h"

class TButton;
class TEdit;
class TLabel;

class Twand : public TForm {
public:
    Twand();

    TEdit* Edit1;     // the new coordinate, mm
    TLabel* Label1;   // "y =" or "x ="
    TLabel* Label4;   // "mm"
    TButton* Button1; // Ändern; Tag 0 ceiling, 1 right wall

    void FormActivate(TObject* Sender);
    void Button1Click(TObject* Sender);

private:
    // The ID of the row the caller's record number named when the window
    // opened: the table may be re-sorted before the user confirms.
    qint64 row_id_ = -1;
};

extern FormRef<Twand> wand;
