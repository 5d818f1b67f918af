#pragma once
// "Übernehmen" of the anchor and profile holder dialogs: both check the
// position, write one row and stay open for the next one when asked to.
class TEdit;
class TForm;
class TCheckBox;
class TPanel;

struct PointFixingControls {
    TForm* form;
    TEdit* x;
    TEdit* y;
    TPanel* target;      // Panel19: -1 new, n >= 0 record number to change
    TCheckBox* more;     // "weitere ... setzen"
    bool holders;        // profile holder (PrHa) instead of anchor (BA)
};

void take_over_point_fixing(const PointFixingControls& c);
