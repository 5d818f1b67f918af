#pragma once
// The design pre-selection: a new construction gets its kind here, and the
// whole program is preset for that kind in one go.
#include "Forms.h"

class TLabel;
class TPanel;
class TSpeedButton;
class TStatusBar;
class TToolButton;

class Tvorauswahl : public TForm {
public:
    Tvorauswahl();

    TPanel* Panel4;   // row 1
    TPanel* Panel5;   // row 2
    TPanel* Panel6;   // row 3
    TPanel* Panel8;   // row 4
    TPanel* Panel7;   // row 5
    TPanel* Panel3;   // fire-case switch
    TLabel* Label2;
    TStatusBar* StatusBar1;

    TSpeedButton* SpeedButton3;           // pipe run; Tag 1 once chosen
    TSpeedButton* SpeedButton4;           // ceiling with anchors
    TSpeedButton* SpeedButton37;          // ceiling
    TSpeedButton* SpeedButton7;           // portal at the ceiling
    TSpeedButton* SpeedButton35;          // left wall
    TSpeedButton* SpeedButton34;          // wall to wall
    TSpeedButton* SpeedButton36;          // ceiling and floor
    TSpeedButton* SpeedButton4C_DE;
    TSpeedButton* SpeedButton4C_DEV;
    TSpeedButton* SpeedButton4C_PDE;
    TSpeedButton* SpeedButton_sprinkler;
    TSpeedButton* SpeedButton5;           // left wall, second button
    TSpeedButton* SpeedButton2;           // wall to wall without wall; Tag 1: no wall placed
    TSpeedButton* SpeedButton38;          // floor
    TSpeedButton* SpeedButton4C_LA;
    TSpeedButton* SpeedButton6;           // portal on the floor
    TSpeedButton* SpeedButton4C_PFB;
    TSpeedButton* SpeedButton8;           // pipe clamp at the ceiling
    TSpeedButton* SpeedButton1;           // left wall, never shown
    TSpeedButton* SpeedButton_brand;      // fire case wanted

    void FormActivate(TObject* Sender);
    void SpeedButton_brandClick(TObject* Sender);
    void SpeedButton35Click(TObject* Sender);
    void SpeedButton34Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void SpeedButton3Click(TObject* Sender);
    void SpeedButton37Click(TObject* Sender);
    void SpeedButton36Click(TObject* Sender);
    void SpeedButton38Click(TObject* Sender);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton8Click(TObject* Sender);
    void SpeedButton_sprinklerClick(TObject* Sender);
    void SpeedButton4C_DEClick(TObject* Sender);
    void SpeedButton4C_DEVClick(TObject* Sender);
    void SpeedButton4C_LAClick(TObject* Sender);
    // The portal presets.
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton7Click(TObject* Sender);

    // A construction between two walls was chosen here and its preset
    // placed the left wall: the right one is the user's next step.
    bool right_wall_to_come() const { return right_wall_to_come_; }

    // The edition switch: the fire case and the four kinds only the
    // standard edition offers. Showing the window lays its kinds out anew.
    void show_edition_kinds(bool standard);

private:
    void portal_preset(bool ceiling, TSpeedButton* pressed);
    void name_kind_pictures();
    void common_start();
    void press_kind(TSpeedButton* kind, bool click_first);
    void lock_design_button();
    void no_fire_case();
    void reset_yield_strength();
    void standard_factors();
    void finish(const char* orientation);
    bool place_left_wall();
    void clear_marks();
    void tool_state(TToolButton* down, bool timer);
    void start_tool_timer();
    void wall_to_wall(bool sprinkler);
    void ceiling_kind(TSpeedButton* kind, const char* orientation, bool floor);
    void disable_palette_for_ceiling(bool pipe_clamp);
    void show_in_row(TSpeedButton* b);
    void fit_to_shown(int width, int height);
    bool standard_edition() const;
    bool right_wall_to_come_ = false;
};

extern FormRef<Tvorauswahl> vorauswahl;
