#pragma once

// The frame portal form: post height, span, level heights and connection
// parts of the current portal, its preview, the dimension checks and the
// generation of the portal's members; its second timer refreshes the frame
// results page after a recalculation.
#include "Forms.h"

#include <array>
#include <vector>

class TButton;
class TCategoryPanel;
class TCategoryPanelGroup;
class TEdit;
class TImage;
class TPaintBox;
class TPanel;
class TRadioGroup;
class TTimer;
enum class PortalField;
struct FrameProfileRow;
struct NumberLimits;
struct PortalCheck;

class TPU_TX_DE_FB : public TForm {
public:
    TPU_TX_DE_FB();

    TPanel* Panel16;  // white area of the preview
    TPanel* Panel2;   // column of the connection panels
    TPanel* Panel1;   // button strip
    TEdit* Edit4;     // post height, mm
    TEdit* Edit5;     // span, mm
    TEdit* Edit_EB1;  // level heights from the fixing surface, mm
    TEdit* Edit_EB2;
    TEdit* Edit_EB3;
    TButton* Button1;  // hidden: the generation
    TButton* Button2;  // "Abbrechen"
    TButton* Button3;  // "Übernehmen": check, then generate
    TButton* Button4;  // "Zurücksetzen"; Tag 1 once the levels were initialised
    TCategoryPanelGroup* CategoryPanelGroup1;
    TCategoryPanel* CategoryPanel1;  // connection of level 3
    TCategoryPanel* CategoryPanel2;  // connection of level 1
    TCategoryPanel* CategoryPanel3;  // connection of level 2
    TCategoryPanel* CategoryPanel4;  // connection at the fixing surface
    TCategoryPanel* CategoryPanel5;  // info
    TImage* Image1;   // post cross-section
    TImage* Image2;   // level 3 profile
    TImage* Image3;   // level 2 profile
    TImage* Image4;   // level 1 profile
    TImage* Image5;   // overview of the variant
    TPaintBox* PaintBox1;  // the portal preview, 600 x 500
    TPanel* Panel13;       // hidden; its colour is the pen of the frame report drawings
    TRadioGroup* RadioGroup1;  // plate at the fixing surface
    TRadioGroup* RadioGroup4;  // connector of level 1
    TRadioGroup* RadioGroup3;  // connector of level 2
    TRadioGroup* RadioGroup2;  // connector of level 3
    TTimer* Timer1;   // one-shot resize after activation
    TTimer* Timer2;   // results page sequence after a recalculation; Tag counts ticks

    void FormActivate(TObject* Sender);
    // Fonts, captions and the connection panels in the order of the portal
    // variant, from top to bottom.
    void lay_out();
    void Timer1Timer(TObject* Sender);
    void Timer2Timer(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Edit4Change(TObject* Sender);
    void Edit5Exit(TObject* Sender);
    void Edit_EB3Exit(TObject* Sender);
    void PaintBox1Paint(TObject* Sender);
    // Shows the level fields and connection panels of the levels the
    // workbench has ticked (level 3 only with level 2) and offers level 3 on
    // the workbench only with level 2. Returns which levels stand.
    std::array<bool, 3> show_levels();
    // The window's values and the workbench's level boxes as the program
    // starts, set without showing the window: the next portal begins as in
    // a fresh program, with level 1 only and the start span and post height.
    void restore_start_values();
    // Ends the results page's sequence where it stands, as a fresh program
    // has none running: its bar hidden and its member lines off.
    void stop_results_sequence();
    void setVisible(bool visible) override;
    // While one stands the window does not show: its state is made from the
    // rows out of the user's sight, whatever asks it to show meanwhile.
    class HeldHidden {
    public:
        explicit HeldHidden(TPU_TX_DE_FB* window) : window_(window)
        {
            if (window_)
                ++window_->heldHidden_;
        }
        ~HeldHidden()
        {
            if (window_)
                --window_->heldHidden_;
        }
        HeldHidden(const HeldHidden&) = delete;
        HeldHidden& operator=(const HeldHidden&) = delete;

    private:
        TPU_TX_DE_FB* window_;
    };

private:
    int heldHidden_ = 0;
    // The range the window's dimension field takes now.
    NumberLimits field_limits(PortalField field) const;
    void reset_results_page();
    bool write_portal(const struct PortalGeneration& g);
    // The texts of the five dimension fields.
    struct PortalDimensions dimensions() const;
};

extern FormRef<TPU_TX_DE_FB> PU_TX_DE_FB;

// The frame profiles of the catalogue, as the portal is generated from them.
std::vector<FrameProfileRow> frame_profile_catalogue();
// What the whole-portal check refused, as both portal windows say it
// before they build anything; empty when it refused nothing.
QString portal_check_refusal(const PortalCheck& c);
