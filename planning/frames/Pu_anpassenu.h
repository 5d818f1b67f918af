#pragma once
// The portal and U-yoke editor: shows a frame of the element table to
// scale, lets its series, span, post height and levels be changed, and
// rewrites its member rows (and the loads on its levels) in place.
#include "Forms.h"
#include "NumberField.h"

#include <vector>

class TCategoryPanel;
class TCategoryPanelGroup;
class TCheckBox;
class TEdit;
class TImage;
class TPaintBox;
class TPanel;
class TRadioButton;
class TRadioGroup;
class TStatusBar;
class TTimer;
class TToolBar;
class TToolButton;

class Tpu_anpassen : public TForm {
public:
    Tpu_anpassen();

    TToolBar* ToolBar1;
    TToolButton* ToolButton1;  // "Abbrechen"
    TToolButton* ToolButton2;  // "Ebene": levels panel
    TToolButton* ToolButton3;  // "Abschnitt": sections panel
    TToolButton* ToolButton4;  // separator
    TToolButton* ToolButton5;  // "Übernehmen"
    TToolButton* ToolButton6;  // "Vorschau"; Tag: 0 table mode, 1 preview mode
    TToolButton* ToolButton7;  // "Zurücksetzen"
    TToolButton* ToolButton8;  // "Neuzeichnen"
    TPanel* Panel1;
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel* CategoryPanel1;  // levels
    TCategoryPanel* CategoryPanel2;  // sections (posts)
    TCategoryPanel* CategoryPanel3;  // parts
    TCheckBox* CheckBox1;  // level 1 (always)
    TCheckBox* CheckBox2;  // level 2
    TCheckBox* CheckBox3;  // level 3, only with level 2
    TCheckBox* CheckBox4;  // section 1 (always)
    TCheckBox* CheckBox5;  // section 2 (always)
    TCheckBox* CheckBox6;  // "Alle Anpassen"
    TRadioButton *RB_T80_1, *RB_T100_1, *RB_T80_2, *RB_T100_2, *RB_T80_3, *RB_T100_3;
    TRadioButton *RB_T80_A1, *RB_T100_A1, *RB_T80_A2, *RB_T100_A2;
    TEdit* Edit1;  // span L, whole mm
    TEdit* Edit2;  // y of level 1, whole mm
    TEdit* Edit3;  // y of level 2, whole mm
    TEdit* Edit4;  // y of level 3, whole mm
    TEdit* Edit5;  // post height h, whole mm
    TRadioGroup* RadioGroup1;  // series of the whole frame: 80 or 100
    TImage* Image3;            // picture of the construction kind
    TPanel* Panel6;            // preview area
    TPaintBox* PaintBox1;
    TPanel* Panel7;
    TPanel* Panel8;
    TPanel* Panel56;           // hidden value panels
    TPanel *I80, *W80, *G80, *I100, *W100, *G100, *HH;
    TStatusBar* StatusBar1;
    TTimer* Timer1;            // level-3 rule, every second

    // True while the preview paints: the frame drawing routines draw into
    // this editor's paint box then.
    bool painting = false;

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender);
    void RadioGroup1Click(TObject* Sender);
    void Edit2Change(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void ToolButton1Click(TObject* Sender);
    void ToolButton2Click(TObject* Sender);
    void ToolButton3Click(TObject* Sender);
    void ToolButton5Click(TObject* Sender);
    void ToolButton6Click(TObject* Sender);
    void ToolButton7Click(TObject* Sender);
    void ToolButton8Click(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);

private:
    // The values of the levels the frame has, each with the range the
    // window setting up a new portal takes for it.
    std::vector<DialogNumber> frame_numbers();
    // Every value in its range and the frame as a whole as a new portal
    // would be taken; otherwise the first fault is said and false.
    bool frame_judged();
    // A field left after typing into it is judged at once.
    void judge_on_exit(TEdit* edit);
    // The member rows of the element table as this window last saw them:
    // a construction opened, started new or undone since is shown as it
    // stands, not as the last preview left the fields.
    QString member_rows_stamp() const;
    QString seenRows_;
};

extern FormRef<Tpu_anpassen> pu_anpassen;
