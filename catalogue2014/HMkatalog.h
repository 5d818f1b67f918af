#pragma once
// The catalogue program's main window: five product families on the tabs
// of the top bar, their categories in collapsible panels at the left, the
// catalogue grid with remarks and pictures, the frame-system page, and the
// user's special pipe and beam lists.
#include "Forms.h"

#include <map>
#include <optional>
#include <vector>

class TBitBtn;
class TButton;
class TCategoryPanel;
class TCategoryPanelGroup;
class TComboBox;
class TControlBar;
class TEdit;
class TImage;
class TMemo;
class TOpenDialog;
class TPageControl;
class TPanel;
class TSpeedButton;
class TStringGrid;
class TTabSheet;
class TTimer;
class TToolBar;
struct TRect;
struct CategoryDef;

class THMkatalog : public TForm {
public:
    THMkatalog();
    ~THMkatalog() override;

    // Top bar.
    TControlBar* ControlBar1;
    TToolBar* ToolBar1;
    TPageControl* PageControl1;
    TTabSheet *TabSheet1, *TabSheet9, *TabSheet6, *TabSheet7, *TabSheet8;
    TPanel* Panel12;     // hidden: the installation folder; holds Edit1
    TEdit* Edit1;        // hidden: the current grid row, for the pictures
    TTimer* Timer1;      // its Tag is the language code

    // Korvane family.
    TSpeedButton *SpeedAK, *SpeedButton25, *SpeedGW, *SpeedButton15, *SpeedSMD, *SpeedSK, *SpeedST, *SpeedSU,
        *SpeedButton9, *SpeedWK, *SpeedButton8;
    TSpeedButton *SpeedButton1, *SpeedButton2;   // "Basisinformation", "Zusatzinformation"
    // Frame system.
    TSpeedButton *SpeedButton26, *SpeedButton27, *SpeedButton30, *SpeedButton31, *SpeedButton32, *SpeedButton33,
        *SpeedButton34, *SpeedButton35, *SpeedButton29, *SpeedButton28;
    // Profiles, pipes, materials.
    TSpeedButton *SpeedIP, *SpeedUP, *SpeedButton4, *SpeedButton5;
    TSpeedButton *SpeedButton16, *SpeedButton13, *SpeedButton17, *SpeedButton14, *SpeedButton7, *SpeedButton6,
        *SpeedButton18;
    TSpeedButton* SpeedButton19;

    // Left column.
    TPanel* Panel1;
    TPageControl* PageControl2;
    TTabSheet *Tab_Korvane, *TabNolvat, *Tab_Profile, *Tab_Rohre, *Tab_Werkstoff, *TabList;
    TPanel *Panel44, *Panel68, *Panel69, *Panel34, *Panel13, *Panel14;
    TCategoryPanelGroup *CategoryPanelGroup1, *CategoryPanelGroup2, *CategoryPanelGroup3, *CategoryPanelGroup4,
        *CategoryPanelGroup5, *CategoryPanelGroup6;
    TPanel* sonder;

    // List pages.
    TPageControl* PageControl3;
    TTabSheet *Tab_List, *Tab_Nolvat;
    TPanel* Panel3;
    TStringGrid* StringGrid2;
    TPanel *Panel10, *Panel9;
    TMemo* Memo1;
    TPanel *Panel4, *Panel42, *Panel7, *Panel5;
    TBitBtn *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5;
    TButton* Button1;    // "..." over the special lists' current row
    TImage *Image5, *Image6;
    TStringGrid* StringGrid1;
    TPanel *Panel26, *Panel27, *Panel28;
    TMemo* Memo2;
    TImage *Image3, *Image4;
    TOpenDialog *OpenDialogS1, *OpenDialogT1;

    // Category panels and their combo boxes by their designer numbers
    // (CategoryPanel7, ComboBox7 ...); nullptr for a number not used.
    TCategoryPanel* CategoryPanel(int n) const;
    TComboBox* ComboBox(int n) const;

    // Start-up and navigation.
    void FormActivate(TObject* Sender);
    void PageControl1Change(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    // A category's button (also its combo box's change): load, then expand.
    void CategoryButtonClick(int panel);
    // Loader of a database category panel (its OnExpand).
    void CategoryExpand(int panel);

    // Catalogue grid.
    void StringGrid2DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid2SelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void StringGrid2FixedCellClick(TObject* Sender, int ACol, int ARow);
    void Edit1Change(TObject* Sender);

    // Special lists.
    void CategoryPanel26Expand(TObject* Sender);
    void CategoryPanel28Expand(TObject* Sender);
    void sonderClick(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void BitBtn2Click(TObject* Sender);
    void BitBtn3Click(TObject* Sender);
    void BitBtn4Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    // The list files: written below the per-user folder, read from there or
    // from the installation.
    QString special_list_write_path(bool pipes) const;
    QString special_list_read_path(bool pipes) const;
    // One record of a list added (no old line), replaced or deleted (no new
    // record) on the file as it is now, so that what another window of the
    // catalogue wrote meanwhile stays; the working list shows the result.
    void change_special_list(bool pipes, const std::optional<QString>& old, const std::optional<QString>& record);

    // Frame system.
    void FramePanelExpand(int panel);        // CategoryPanel1Expand ... CategoryPanel6Expand
    void FrameButtonClick(int panel);        // SpeedButton26Click ... SpeedButton33Click
    void SpeedButton29Click(TObject* Sender);
    void SpeedButton34Click(TObject* Sender);
    void SpeedButton35Click(TObject* Sender);
    void CategoryPanel11Expand(TObject* Sender);
    void ComboBox11Change(TObject* Sender);
    void StringGrid1DrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, int State);
    void StringGrid1Click(TObject* Sender);
    void StringGrid1FixedCellClick(TObject* Sender, int ACol, int ARow);
    void show_frame_pictures();

    // The installation folder (caption of Panel12).
    QString install_folder() const;
    // The language flag of the loaders: 1 when the language is not German.
    int language_flag() const;
    // Shows one of the program's own windows modally; the main window's
    // activation runs when it returns.
    int show_own_window(TForm* window);

private:
    void build_top_bar();
    void build_left_column();
    void build_list_pages();
    TSpeedButton* speed_button(QWidget* parent, const char* name, int left, int width, int group,
                               const QString& caption, const QString& hint);
    TCategoryPanel* category_panel(TCategoryPanelGroup* group, int number, const QString& caption, int combo,
                                   const QStringList& items, int start);
    TCategoryPanelGroup* panel_group(QWidget* page, const char* name, const char* heading, const QString& text,
                                     TPanel** headingPanel, int top);

    const CategoryDef* expanded_category() const;
    void load_category(const CategoryDef& def);
    void show_picture(TImage* image, const QString& name);
    void special_loader(bool pipes);
    void collapse_group_except(TCategoryPanelGroup* group, TCategoryPanel* keep);
    int frame_kind_expanded() const;   // 0..5, -1 none
    bool first_show_ = true;
    bool missingReported_ = false;   // the missing catalogue folder was told in a box
    std::map<int, TCategoryPanel*> panels_;
    std::map<int, TComboBox*> combos_;
    std::map<int, TSpeedButton*> buttonOfPanel_;
};

extern THMkatalog* HMkatalog;

// The folder of the running program (tests point it at the built
// installation); the installation folder follows from it.
QString catalogue_program_folder();
// What the viewer says, in its box and in its window, when the catalogue
// folder (`folder`) is missing.
QString missing_catalogue_text(const QString& folder);
void set_catalogue_program_folder(const QString& folder);
