#pragma once
// Hidden form whose pressed button is the current construction kind.
#include "Forms.h"

class TPanel;
class TSpeedButton;

class Tkonstruktionsauswahl : public TForm {
public:
    Tkonstruktionsauswahl();

    TPanel* Panel1;
    TSpeedButton* SP_LW;
    TSpeedButton* SP_LRW;
    TSpeedButton* SP_DE;
    TSpeedButton* SP_DEFB;
    TSpeedButton* SP_FB;
    TSpeedButton* SP_DE_AN;
    TSpeedButton* SP_UP_FB;
    TSpeedButton* SP_UP_DE;
    TSpeedButton* SP_RS_DE;

    void SP_LRWClick(TObject* Sender);
    void SP_DEClick(TObject* Sender);
    void SP_DE_ANClick(TObject* Sender);
    void SP_UP_FBClick(TObject* Sender);
    void SP_UP_DEClick(TObject* Sender);
    void SP_RS_DEClick(TObject* Sender);

    // Lays the chosen kind out again for the main window's size as it stands
    // (after a resize or File > New); what choosing the kind started on the
    // workbench and in the fields stays as it is.
    void relayout();

private:
    void show_kind_pictures();
    void wall_layout();
    void upright_layout(int panel5_width, bool side_view);
    void portal_layout(bool on_floor);
    void finish(bool portal_panel);
    void apply_portal_texts(bool on_floor);
};

extern FormRef<Tkonstruktionsauswahl> konstruktionsauswahl;
