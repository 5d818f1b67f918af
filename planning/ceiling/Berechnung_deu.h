#pragma once
// Hidden calculation form of the ceiling and frame engines.
#include "Forms.h"

class TButton;
class TEdit;
class TStringGrid;

class Tberechnung_DE : public TForm {
public:
    Tberechnung_DE();

    TEdit* EditE1;
    TEdit* EditE2;
    TEdit* EditE3;
    TEdit* TR_E1;
    TEdit* TR_E2;
    TEdit* TR_E3;
    // The engine's member: elastic modulus, weight, Iy and Wy.
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
    // Moment distribution of the rail engine: span data in StringGrid1, end
    // moments in row 90 of StringGrid2 (the beam analysis puts its own
    // result in row 95 and the one it took over in row 96), StringGrid3 for
    // the engine's own values.
    TStringGrid* StringGrid1;
    TStringGrid* StringGrid2;
    TStringGrid* StringGrid3;
    // Frame member and connector check: titles in row 0, existing values in
    // column 2 (rows 1-3 first wall plate M, N, V; rows 5-7 the second).
    TStringGrid* StringGrid4;
    TButton* Berechnung_Pontix;
    TButton* momentenvergleich_Pontix;

    // The engine itself is not part of this build: both steps leave the
    // result grid as it is, so the beam analysis keeps its own distribution.
    void Berechnung_PontixClick(TObject* Sender);
    void momentenvergleich_PontixClick(TObject* Sender);
};

extern Tberechnung_DE* berechnung_DE;
