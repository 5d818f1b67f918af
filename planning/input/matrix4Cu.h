#pragma once
// Hidden form whose down button is the tool set in force.
#include "Forms.h"

#include "ToolState.h"

class TPanel;
class TEdit;
class TTimer;
class TToolBar;
class TToolButton;

class Tmatrix4C : public TForm {
public:
    Tmatrix4C();

    TToolBar* ToolBar1;
    TToolButton* LW_PontixC;
    TToolButton* LRW_PontixC;
    TToolButton* Decke_PontixC;
    TToolButton* Lager_PontixC;
    TToolButton* LW_Pontix;
    TToolButton* LRW_Pontix;
    TToolButton* DE_AN_Pontix;
    TToolButton* P_U_Pontix;
    TToolButton* DE_RSchelle;
    TPanel* Panel3;
    TPanel* Panel2;
    TEdit* Edit1;
    TTimer* Timer1;

    void Timer1Timer(TObject* Sender);
    void LW_PontixCClick(TObject* Sender);
    void LRW_PontixCClick(TObject* Sender);
    void Decke_PontixCClick(TObject* Sender);
    void Lager_PontixCClick(TObject* Sender);
    void LW_PontixClick(TObject* Sender);
    void LRW_PontixClick(TObject* Sender);
    void DE_AN_PontixClick(TObject* Sender);
    void P_U_PontixClick(TObject* Sender);
    void DE_RSchelleClick(TObject* Sender);

    // Facts of the element list grid and the state the fixed sets read.
    ToolFacts current_facts();
    ToolContext current_context() const;

    // The timer's next tick places a portal's floor where there is none: a
    // portal on the floor is begun. Later ticks (every repaint starts one)
    // leave a floor the user deleted deleted.
    void allow_floor_placement() { floorAllowed_ = true; }

private:
    void run(ToolSet set);
    void apply(const ToolActions& actions);
    bool floorAllowed_ = false;
};

extern FormRef<Tmatrix4C> matrix4C;
