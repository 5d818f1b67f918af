// The workbench as a window: activation, keys, page changes, the scale
// page, the hidden yield-strength input, the one-shot refresh and the
// result buttons.
#include "Statik01.h"

#include <utility>

#include "ADODB.h"
#include "Abschnitteu.h"
#include "Bt_brechnungu.h"
#include "Buttons.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "Duebelu.h"
#include "ExtCtrls.h"
#include "FireCase.h"
#include "FoundationRoutines.h"
#include "FrameParts.h"
#include "Image_BT.h"
#include "Kbelastungu.h"
#include "Knicku.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "UserDefinedSettings.h"
#include "Vorauswahlu.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "speicher.h"

#include <utility>

#include <QApplication>

namespace {

bool wb_down(TSpeedButton* b) { return b && b->down(); }
bool wb_down(TToolButton* b) { return b && b->down(); }

bool auto_recalculation_on() { return ZelPlan && ZelPlan->SpeedButton28->down(); }

}  // namespace

void TStatik1::FormActivate(TObject*)
{
    const bool scaled = Screen->pixelsPerInch() * 100 == 125 * 96;
    Font().setSize(scaled ? 7 : 8);
    setWidth(scaled ? 215 : 208);
}

void TStatik1::FormKeyDown(TObject*, int&, TShiftState) {}

void TStatik1::FormKeyUp(TObject* Sender, int& Key, TShiftState)
{
    if (!ZelPlan)
        return;
    if (Key == VK_F1)
        ZelPlan->Hilfe6Click(Sender);
    else if (Key == VK_F2)
        ZelPlan->Info2Click(Sender);
    else if (Key == VK_RETURN && enter_applies_level())
        SpeedButton23Click(Sender);
}

// Enter applies the level from the window itself, its tree and key list and
// the level's own field. In any other field (the scale, the section, a
// pipe-clamp dimension) it ends that field's entry and moves nothing.
bool TStatik1::enter_applies_level() const
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == this || !isAncestorOf(focus))
        return true;
    for (QWidget* bound : std::initializer_list<QWidget*>{Edit3, TreeView2, ListBox1})
        if (bound && (focus == bound || bound->isAncestorOf(focus)))
            return true;
    return false;
}

// Enter in the section edit applies the section, not the level.
void TStatik1::Edit4KeyUp(TObject* Sender, int& Key, TShiftState)
{
    if (Key == VK_RETURN) {
        SpeedButton39Click(Sender);
        Key = 0;
    }
}

void TStatik1::show_no_results()
{
    for (TPanel* p : {maxBS, minM, maxM, minD, maxD})
        p->setCaption(QString());
    for (TLabel* l : {BL1, BL2, DL1, DL2})
        l->setCaption(QString());
    maxBS->setColor(clBtnFace);
    Panel16nn->setCaption(QString());
    Panel16nn->setColor(clBtnFace);
    // Where the deflection was rated: nothing without a rating, neither a
    // section (a portal kept the last rail's, which its report does not
    // print) nor the words of one with an empty place ("im Abschnitt [ - ]").
    if (!Memo4->text().isEmpty())
        Memo4->setText(QString());
    // The moment and deflection diagram is drawn from the same run: figures
    // gone, it would show a construction that no longer stands.
    if (auto* editor = Graph01.existing())
        editor->PaintBox4->setVisible(false);
}

void TStatik1::show_no_portal_results()
{
    Panel171->setColor(clLime);
    // A value goes with its verdict colour: a utilisation or a deflection
    // ratio left green (or red) without its figure reads as a verdict on a
    // construction no run checked.
    const auto empty = [](TPanel* p) {
        p->setCaption(QString());
        p->setColor(clBtnFace);
    };
    for (TPanel* p : {Panel215, Panel217, Panel210, Panel208, Panel203, Panel202, Panel290,   // post V1
                      Panel185, Panel184, Panel196, Panel194, Panel243, Panel188, Panel295,   // post V2
                      Panel275, Panel277, Panel270, Panel268, Panel278, Panel262, Panel301a,  // level 1
                      Panel286, Panel298, Panel305, Panel309, Panel395, Panel401, Panel406, Panel411})
        empty(p);
    // Levels 2 and 3 by name: their panels have no members of their own.
    for (const char* name : {"Panel361", "Panel237", "Panel230", "Panel376", "Panel280", "Panel381", "Panel385",
                             "Panel236", "Panel241", "Panel229", "Panel254", "Panel248", "Panel281", "Panel390"})
        if (auto* p = findChild<TPanel*>(QLatin1String(name)))
            empty(p);
}

void TStatik1::restore_frame_page()
{
    CategoryPanelGroup9->setEnabled(true);
    for (TPanel* p : {Panel285, Panel289, Panel292, Panel296, Panel300, Panel302, Panel308, Panel386, Panel391,
                      Panel396, Panel402, Panel407, Panel412})
        p->setCaption(QString());
    // The series lists with the items and choice they start with; set
    // quietly, as when the page was made: a portal's own choice sets up the
    // portal window when a portal begins.
    const auto restore = [](TRadioGroup* g, std::initializer_list<QString> items) {
        const TNotifyEvent click = std::exchange(g->OnClick, TNotifyEvent{});
        g->items().Clear();
        for (const QString& item : items)
            g->items().Add(item);
        g->setItemIndex(0);
        g->OnClick = click;
    };
    restore(RadioGroup6, {frame_parts::kProfile80, frame_parts::kProfile100, frame_parts::kProfile100160});
    for (TRadioGroup* level : {RadioGroup3, RadioGroup4, RadioGroup5})
        restore(level, {frame_parts::kProfile80, frame_parts::kProfile8030, frame_parts::kRailSingle});
}

void TStatik1::restore_level_boxes()
{
    const auto quietly = [](TCheckBox* box, bool checked, bool enabled) {
        const TNotifyEvent click = std::exchange(box->OnClick, TNotifyEvent{});
        box->setChecked(checked);
        box->OnClick = click;
        box->setEnabled(enabled);
    };
    quietly(CheckBoxEB1, true, true);
    quietly(CheckBoxEB2, false, true);
    quietly(CheckBoxEB3, false, false);
}

void TStatik1::PageControl1Change(TObject*)
{
    if (ZelPlan) {
        TSpeedButton* page_button = nullptr;
        switch (PageControl1->activePageIndex()) {
        case page_components: page_button = ZelPlan->SpeedButton19; break;
        case page_loads: page_button = ZelPlan->SpeedButton20; break;
        case page_supports: page_button = ZelPlan->SpeedButton21; break;
        case page_scale: page_button = ZelPlan->SpeedButton22; break;
        case page_building: page_button = ZelPlan->SpeedButton18; break;
        case page_results: page_button = ZelPlan->SpeedButton25; break;
        default: break;
        }
        if (page_button)
            page_button->setDown(true);
    }
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (auto_recalculation_on() || !ohne || !ohne->Active())
        return;
    // Results shown while automatic recalculation is off belong to a
    // construction that may have changed since: they are cleared.
    clear_stale_results();
}

void TStatik1::clear_stale_results()
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !ohne->Active())
        return;
    if (speicher && speicher->ListB_XYV->items().Count() > 0) {
        ohne->First();
        speicher->ListB_XYV->items().Clear();
    }
    PageControl1->setVisible(true);
    show_no_results();
    if (ZelPlan)
        ZelPlan->SpeedButton25->setDown(false);
    if (!(konstruktionsauswahl && wb_down(konstruktionsauswahl->SP_RS_DE))) {
        const QString stale = QStringLiteral("   ") + lookup_text(441);
        if (KBelastungen)
            KBelastungen->Panel1->setCaption(stale);
        if (knick)
            knick->Panel1->setCaption(stale);
    }
}

void TStatik1::PageControl1MouseDown(TObject*, TMouseButton, TShiftState, int, int)
{
    if (Graph01) {
        Graph01->PaintBox1->setTag(-1);
        Graph01->PaintBox1->setCursorId(crCross);
        Graph01->PaintBox4->setCursorId(crDefault);
    }
    for (TControl* c : std::initializer_list<TControl*>{TabSheet1, TabSheet2, TabSheet3, TabSheet4, PageControl1})
        c->setCursorId(crDefault);
}

void TStatik1::RadioGroup1Click(TObject*)
{
    CheckBox1->setChecked(false);
    const int step = scale_step(RadioGroup1->itemIndex());
    if (step > 0)
        Edit1->setText(QString::number(step));
    Edit1->setEnabled(true);
    Panel474->setEnabled(true);
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(this);
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
}

void TStatik1::CheckBox1Click(TObject* Sender)
{
    if (CheckBox1->checked()) {
        Edit1->setEnabled(false);
        Panel474->setEnabled(false);
        RadioGroup1->setItemIndex(-1);
    } else {
        Edit1->setEnabled(true);
        Panel474->setEnabled(true);
        RadioGroup1Click(Sender);
    }
    if (ZelPlan)
        ZelPlan->NeuzeichnenClick(this);
}

void TStatik1::Edit1Change(TObject*)
{
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void TStatik1::CategoryPanelGroup8MouseMove(TObject*, TShiftState, int, int)
{
    if (Image_BT)
        Image_BT->setVisible(false);
    if (ZelPlan)
        ZelPlan->Panel22->setCaption(QStringLiteral("0"));
}

void TStatik1::BitBtn1KeyUp(TObject*, int& Key, TShiftState Shift)
{
    if (Key != 121 /* F10 */ || !(Shift & ssAlt) || auto_recalculation_on())
        return;
    Panel9->setVisible(true);
    Panel9->setCaption(lookup_text(247) + QStringLiteral(" fy = ")
                       + (ZelPlan ? ZelPlan->Panel20->caption() : QString()) + QStringLiteral(" N/mm^2"));
}

void TStatik1::Button1Click(TObject*)
{
    // The same range as the settings' yield strength; a refused value leaves
    // the field open with its previous value and the strength in force.
    if (!accept_number(Edit2, lookup_text(247) + QStringLiteral(" fy"),
                       {min_yield_strength, max_yield_strength, true, false, QStringLiteral("N/mm²")}))
        return;
    Panel9->setVisible(false);
    const double fy = StrToFloat(Edit2->text());
    if (!ZelPlan)
        return;
    ZelPlan->Edit1->setText(FormatFloat(QStringLiteral("0.0"), fy));
    ZelPlan->Edit1->setTag(1);
}

void TStatik1::Button2Click(TObject*)
{
    Panel9->setVisible(false);
}

void TStatik1::SDuebelClick(TObject*)
{
    if (SDuebel->tag() == 0 && Duebel)
        Duebel->Show();
}

void TStatik1::Timer1Timer(TObject*)
{
    const double c = datenformular ? parse_number(datenformular->Edit3->text()) : 0;
    double l = parse_number(Edit3->text());
    const QString k = konstruk->caption();
    const QString member = lookup_text(406) + QStringLiteral(": ") + (ZelPlan ? ZelPlan->Montageschiene->caption() : QString());
    if (k == QLatin1String("0"))
        Label4->setCaption(member);
    if (k == QLatin1String("1") || k == QLatin1String("2"))
        Label6->setCaption(member);

    const bool hung_at_ceiling = matrix4C && (wb_down(matrix4C->DE_AN_Pontix) || wb_down(matrix4C->P_U_Pontix));
    if (c > 0 && !Edit3->Focused() && k == QLatin1String("0") && !hung_at_ceiling && c - 50 < l) {
        l = c - 50;
        Edit3->setText(FloatToStr(l));
        SpeedButton23Click(this);
    }

    const bool preselected = vorauswahl && vorauswahl->tag() == 1;
    Panel22a->setVisible(preselected);
    Panel23->setVisible(preselected);

    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    const bool has_rows = ohne && ohne->Active() && ohne->RecordCount() > 0;
    if (has_rows || preselected) {
        const bool floor_or_ceiling = konstruktionsauswahl
            && (wb_down(konstruktionsauswahl->SP_FB) || wb_down(konstruktionsauswahl->SP_DEFB)
                || wb_down(konstruktionsauswahl->SP_DE));
        if (floor_or_ceiling) {
            if (ZelPlan && ZelPlan->SB_4S->down()) {
                wand_l->setVisible(false);
                wand_r->setVisible(false);
            }
            for (TSpeedButton* b : {SpeedButton26, SpeedButton27, SpeedButton32})
                b->setVisible(false);
        }
    } else {
        for (TSpeedButton* b : {wand_l, wand_r, SpeedButton30, SpeedButton31, SpeedButton26, SpeedButton27, SpeedButton32})
            b->setVisible(true);
    }

    if (konstruktionsauswahl && wb_down(konstruktionsauswahl->SP_LRW) && Graph01) {
        Graph01->Panel7->setVisible(false);
        Graph01->PaintBox5->setVisible(false);
        Graph01->Panel2a->setVisible(true);
        Graph01->Panel5->setWidth(16);
    }

    const bool wall = k == QLatin1String("0");
    for (TControl* c2 : std::initializer_list<TControl*>{Label5, Edit4, SpeedButton39, Label6})
        c2->setEnabled(!wall);
    for (TControl* c2 : std::initializer_list<TControl*>{Label28, Edit3, SpeedButton23, Label4})
        c2->setEnabled(wall);
    if (!wall)
        SpeedButton4->setEnabled(false);
    Timer1->setEnabled(false);
}

void TStatik1::Button6Click(TObject*)
{
    if (Graph01)
        Graph01->Belastungen1Click(nullptr);
}

void TStatik1::Button7Click(TObject*)
{
    if (abschnitte)
        abschnitte->ShowModal();
}

void TStatik1::Button15Click(TObject*)
{
    if (BT_berechnung)
        BT_berechnung->ShowModal();
}

// At least one universal joint stays in the pipe-clamp construction.
void TStatik1::CheckBox14Click(TObject*)
{
    if (!CheckBox14->checked() && !CheckBox15->checked())
        CheckBox15->setChecked(true);
    Edit22Change(this);
}

void TStatik1::CheckBox15Click(TObject*)
{
    if (!CheckBox15->checked() && !CheckBox14->checked())
        CheckBox14->setChecked(true);
    Edit22Change(this);
}
