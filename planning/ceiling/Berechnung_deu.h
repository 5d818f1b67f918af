#pragma once
// Hidden calculation form of the rail, ceiling and frame engines: its
// buttons are the calculation steps other windows click, its lists, grids
// and edits the texts the steps leave for each other, the result views and
// the reports.
#include "Forms.h"

#include "CeilingChain.h"

class TButton;
class TEdit;
class TListBox;
class TPanel;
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

    // The rail steps of the beam analysis: the rail members into LB_MS and
    // their section values into the edits, then the moment distribution
    // worksheet in StringGrid2 with the balanced end moments in row 90.
    void Berechnung_PontixClick(TObject* Sender);
    void momentenvergleich_PontixClick(TObject* Sender);

    // ---- the engine steps the recalculation fires by their click events;
    // the ceiling and frame engines fill them.
    void create_engine_steps();
    TButton *berechnung_Trastel, *mom_vergleich_Trastel, *biegung_Trastel;
    TButton *berechnung_DE_AN_a, *biegung_a, *mom_korr, *kraft_anker, *Button1;
    TListBox* LB_Anker;   // one item per anchor of the frame
    TEdit *Edit_ME2L, *Edit_ME2R, *Edit_ME3L, *Edit_ME3R;
    void Button9Click(TObject* Sender);   // "anzahl_STA=4"
    void Button7Click(TObject* Sender);   // "anzahl_STA=6"

    // ---- frame statics: the frame branch's lists, edits and steps
    // (planning/framestatics/FrameBranch.cpp)
    void create_frame_controls();
    TListBox *LB_MS, *LB_Bel, *LB_Bel_V, *LB_SL_VE;   // members, loads
    TListBox *LB_V1, *LB_V2, *LB_E1, *LB_E2, *LB_E3;  // bending lines of posts and levels
    // Iy of post V1, post V2, levels 1-3; Wy of the same; G of the same.
    TEdit *Edit6, *Edit7, *Edit8, *Edit10, *Edit11;
    TEdit *Edit12, *Edit13, *Edit14, *Edit15, *Edit16;
    TEdit *Edit17, *Edit18, *Edit19, *Edit20, *Edit21;
    TEdit *Edit_KE2L, *Edit_KE2R, *Edit_KE3L, *Edit_KE3R;  // end forces of levels 2, 3
    TEdit *faktorE1, *korrekturE1;                          // factors of the level check
    TPanel* Panel13;                                        // the last pipe's load line
    TButton *Button9, *Button7, *darstellung_biegung;
    void berechnung_TrastelClick(TObject* Sender);
    void mom_vergleich_TrastelClick(TObject* Sender);
    void biegung_TrastelClick(TObject* Sender);
    void darstellung_biegungClick(TObject* Sender);

    // ---- the ceiling chain and the rest of the store
    TButton* darstellung;   // the ceiling result diagram, clicked by the result box's painting
    TListBox *LB_XYZ, *LB_KOP;   // deflection and moment line of the ceiling rail, its scratch copy
    TPanel *Panel17, *Panel64, *Panel85;   // scratch captions

    // The ceiling chain, in the order the recalculation clicks it.
    void berechnung_DE_AN_aClick(TObject* Sender);
    void biegung_aClick(TObject* Sender);
    void mom_korrClick(TObject* Sender);
    void kraft_ankerClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void darstellungClick(TObject* Sender);

    // What the chain's steps hand on beside their texts (equal to them).
    struct CeilingChainState {
        bool ok = false;   // false: a step stopped the chain, the later ones write no results
        ceiling::LoadModel model;
        ceiling::SpanGrid grid;
        ceiling::BendingLine bending;
        ceiling::MomentCorrection correction;
    };
    const CeilingChainState& ceiling_chain() const { return chain_; }

private:
    void create_store_controls();
    void stop_ceiling_chain(const QString& message);
    CeilingChainState chain_;
};

extern FormRef<Tberechnung_DE> berechnung_DE;
