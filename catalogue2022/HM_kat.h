#pragma once
// Main window of the catalogue viewer: tabs of the component and frame
// systems, category panels with their material choices, the catalogue grid
// in the dimension or statics view, two product pictures and a remark. The
// window's controls hold the viewer's state (category code, current row,
// designation, language).
#include "CatalogueCategories.h"
#include "Canvas.h"
#include "Forms.h"

#include <array>

class TCard;
class TCardPanel;
class TCategoryPanel;
class TCategoryPanelGroup;
class TEdit;
class TImage;
class TLabel;
class TPageControl;
class TPanel;
class TRadioGroup;
class TSpeedButton;
class TStatusBar;
class TStringGrid;
class TTabSheet;
class TToolBar;
class TToolButton;

class THM_kat : public TForm {
public:
    THM_kat();

    // Shows the data module's menu (created after this window).
    void attach_menu();

    TToolBar* MenuBar;
    TPanel* Panel1;
    TPanel* Panel5;
    TEdit* Edit1;
    TPanel* Panel6;
    TPanel* PS;
    TLabel* Label_BT;
    TPageControl* PageControl1;
    TTabSheet* TabSheet1;
    TTabSheet* TabSheet2;
    TTabSheet* TabSheet3;
    TTabSheet* TabSheet4;
    TTabSheet* TabSheet5;
    TToolBar* ToolBar1;
    std::array<TToolButton*, 15> ToolButton{};   // ToolButton[1] ... ToolButton[14]
    TToolButton* ToolButton13;
    TToolButton* ToolButton14;
    std::array<TSpeedButton*, 9> SpeedButton{};  // SpeedButton[2] ... SpeedButton[8]
    TToolBar* ToolBar2;
    TToolButton* ToolButton27;
    TToolButton* ToolButton28;
    TPanel* Panel9;
    TPanel* Panel10;
    TImage* BS_OF;
    TPanel* Panel11;
    TSpeedButton* SpeedButton54;
    TPanel* Panel3;
    TCardPanel* CardPanel1;
    TCard* Card_Korvane;
    TCard* Card_Nolvat;
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanelGroup* CategoryPanelGroup2;
    // Component panels in the order of their tool buttons (AK ... MW), then
    // the frame panels TP_T, AK_T, TKO_T, STA_T, WBD_T, SA_T, TKO_XXX.
    std::array<TCategoryPanel*, 18> CategoryPanel{};
    std::array<TRadioGroup*, 19> RadioGroup{};   // RadioGroup[1] ... RadioGroup[18]
    TPanel* Panel4;
    TPanel* Panel8;
    TLabel* Label1;
    TStringGrid* StringGrid1;
    TPanel* Panel2;
    TPanel* Panel7;
    TImage* Image01;
    TImage* Image02;
    TStatusBar* StatusBar1;

    TCategoryPanel* Category_AK() const { return CategoryPanel[0]; }
    TCategoryPanel* Category_MS() const { return CategoryPanel[3]; }
    TCategoryPanel* Category_TP_T() const { return CategoryPanel[11]; }

    void FormActivate(TObject* Sender);
    void FormResize(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    // The loader of a category (ToolButton1Click ... ToolButton11Click,
    // SpeedButton8Click, SpeedButton7Click, SpeedButton6Click, SpeedButton5Click).
    void run_loader(Category c);
    void ToolButton1Click(TObject*) { run_loader(Category::AK); }
    void ToolButton4Click(TObject*) { run_loader(Category::MS); }
    void ToolButton10Click(TObject*) { run_loader(Category::WK); }
    void SpeedButton8Click(TObject*) { run_loader(Category::TPT); }
    // Expand handler of a panel (index as in CategoryPanel).
    void CategoryExpand(int panel);
    void ToolButton13Click(TObject* Sender);
    void ToolButton27Click(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid1Click(TObject* Sender);
    void StringGrid1FixedCellClick(TObject* Sender, int ACol, int ARow);
    void Edit1Change(TObject* Sender);
    void SpeedButton54Click(TObject* Sender);

    // Text n in the language of BS_OF's tag.
    QString catalogue_text(int n) const;
    // Rewrites the component panels' captions and radio items in the current
    // language (the language dialog runs it when it closes).
    void apply_language();
    // The view the category's tab shows.
    View view_of(Category c) const;

private:
    void build_top();
    void build_component_tab();
    void build_frame_tab();
    void build_panels();
    void fill_grid(Category c);
    void apply_picture(TImage* box, const PictureStep& step);
    TCategoryPanel* panel_of(Category c) const;
    TRadioGroup* radio_of(Category c) const;
    // The per-user catalogue copy that the planning program makes.
    static QString catalogue_path();
    // When the copy is missing: says so in the window's language and how to
    // get it; true then.
    bool report_missing_catalogue();
    int loaderFailures_ = 0;
    // The missing catalogue is told once in a box; afterwards the remarks
    // area says it.
    bool missingReported_ = false;
};

extern THM_kat* HM_kat;
