// The editor window's creation and its timers: the tool-state refresh of the
// frame-system palette, the fade-in after start-up, the point bearing
// capacity symbol and the blinking of the update button.
#include "Zfl01.h"

#include "ADODB.h"
#include "B1u.h"
#include "B2u.h"
#include "B3u.h"
#include "B4u.h"
#include "B5u.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "LanguageRegistry.h"
#include "Menus.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "FrameTools.h"
#include "Werbungu.h"
#include "Zelpl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

#include <QFontMetrics>
#include <QPointer>

namespace {
// An object of the workbench by its name. The search walks the window's
// whole tree and runs on every paint: what was found is kept while it and
// its window live; what is not there yet is looked for again next time.
struct KeptObject {
    QPointer<QObject> object;
    QPointer<QWidget> window;
};

template <class T>
T* workbench_object(KeptObject& kept, const char* name)
{
    QWidget* now = Statik1;
    if (kept.window != now) {
        kept.window = now;
        kept.object = nullptr;
    }
    if (!kept.object)
        kept.object = find_named(now, QLatin1String(name));
    return dynamic_cast<T*>(kept.object.data());
}

void set_enabled(KeptObject& kept, const char* name, int state)
{
    if (state < 0)
        return;
    // The frame-system tools are added to the palette with the frame
    // subsystem; a tool that is not there yet has no state to take.
    if (auto* b = workbench_object<TControl>(kept, name))
        b->setEnabled(state == 1);
}

void apply_frame_tools(const FrameToolState& s, int parts)
{
    static const char* const tools[kFrameTools] = {"SpeedButton20", "SpeedButton12", "SpeedButton40",
                                                   "SpeedButton44", "SpeedButton45", "SpeedButton42",
                                                   "SpeedButton43", "SpeedButton41"};
    static KeptObject kept[kFrameTools];
    for (int i = 0; i < kFrameTools; ++i)
        set_enabled(kept[i], tools[i], s.tools[size_t(i)]);
    if (s.disable_wall_holder_and_rail) {
        Statik1->SpeedButton14->setEnabled(false);
        Statik1->SpeedButton52->setEnabled(false);
    }
    if (s.disable_vertical_supports) {
        for (TSpeedButton* b : {Statik1->SpeedButton4, Statik1->SpeedButton56, Statik1->SpeedButton55,
                                Statik1->SpeedButton14, Statik1->SpeedButton9, Statik1->SpeedButton52})
            b->setEnabled(false);
    }
    if (parts == 0) {
        for (TCheckBox* c : {Statik1->CheckBox10, Statik1->CheckBox11, Statik1->CheckBox12, Statik1->CheckBox13})
            c->setChecked(false);
    }
}
}  // namespace

namespace {
// The steel I-profile material of the structure tree: not for a
// construction without frame parts, nor for one that starts with a
// frame-system cantilever bracket; offered in the standard edition only.
void update_steel_profile_item(const TStrings& parts)
{
    static KeptObject kept;
    auto* item = workbench_object<TMenuItem>(kept, "IProfilStahl1");
    if (!item)
        return;
    const bool cantilever =
        parts.Count() > 0 && extract_field(parts.Strings(0) + QLatin1Char(';'), 4) == QLatin1String("TXAK");
    item->setEnabled(parts.Count() > 0 && !cantilever);
    if (ZelPlan && ZelPlan->SB_4S->down())
        item->setVisible(true);
    else if (ZelPlan && ZelPlan->SB_4C->down())
        item->setVisible(false);
}
}  // namespace

void TGraph01::FormCreate(TObject*)
{
    const int h = compute_panel_height();
    if (Statik1)
        Statik1->Panel12->setCaption(QString::number(h));
    Panel4a->setHeight(h - 10);
    Panel2a->setAlign(alClient);
}

void TGraph01::lay_out_strip()
{
    // The strip's parts stand side by side and the strip spans them all,
    // the profile's panel at least as wide as its caption: sized from the
    // caption alone, the strip cut off the load capacity and the
    // permissible stress after it.
    const QFontMetrics metrics(Font().qfont());
    const int gap = 4;
    const int caption = metrics.horizontalAdvance(Panel15->caption()) + 48;
    Panel15->setBounds(SpeedButtonbrand->width() + gap, 0, std::max(caption, 260), Panel15->height());
    Panel12->setLeft(Panel15->left() + Panel15->width() + gap);
    Panel14->setLeft(Panel12->left() + Panel12->width() + gap);
    Panel9->setWidth(Panel14->left() + Panel14->width() + gap);
}

void TGraph01::clear_member_capacity()
{
    Panel19->setCaption(QStringLiteral("kN"));
    Panel19->setBounds(20, 0, 98, Panel19->height());
    Image2->setVisible(false);
    Panel12->setWidth(1);
    lay_out_strip();
}

void TGraph01::restore_canvas_height()
{
    const int h = compute_panel_height();
    if (Statik1)
        Statik1->Panel12->setCaption(QString::number(h));
    Panel4a->setHeight(h - 10);
}

void TGraph01::Timer1Timer(TObject*)
{
    lay_out_strip();
    if (Statik1 && datenformular) {
        const int k = StrToInt(Statik1->konstruk->caption());
        const double c = parse_number(datenformular->Edit3->text());
        const int n = datenformular->ListBox1->items().Count();
        apply_frame_tools(frame_tool_state(k, c, datenformular->CheckBox2->checked(),
                                           datenformular->CheckBox1->checked(), n),
                          n);
        if (k == 0 && ZelPlan && konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down())
            ZelPlan->SpeedButton9->setEnabled(true);
        update_steel_profile_item(datenformular->ListBox1->items());
    }
    Timer1->setEnabled(false);
}

void TGraph01::Timer2Timer(TObject*)
{
    // Fades the editor and the workbench in, one alpha step a tick.
    const int a = Timer2->tag();
    if (a <= 255) {
        setAlphaBlendValue(a);
        if (Statik1)
            Statik1->setAlphaBlendValue(a);
        Timer2->setTag(a + 1);
    }
    if (Timer2->tag() <= 255)
        return;
    Timer2->setEnabled(false);
    for (TForm* banner : std::initializer_list<TForm*>{B1, B2, B3, B4, B5})
        if (banner)
            banner->Close();
    for (TControl* c : std::initializer_list<TControl*>{PaintBox4, PaintBox1, Panel2a, Panel4a})
        c->setCursorId(crDefault);
    if (WERBUNG) {
        WERBUNG->setCursorId(crDefault);
        if (auto* p = find_named_as<TControl>(WERBUNG, QStringLiteral("Panel2")))
            p->setCursorId(crDefault);
    }
}

void TGraph01::Timer3Timer(TObject*)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    // A row that a dialog is still writing must not be posted half-done by
    // the walk; the symbol waits for the next tick.
    if (!ohne || ohne->State() != dsBrowse)
        return;
    const int kept = ohne->RecNo();
    std::vector<std::pair<QString, QString>> rows;
    for (ohne->First(); !ohne->Eof(); ohne->Next())
        rows.emplace_back(ohne->FieldByName(QStringLiteral("LK")).AsString(),
                          ohne->FieldByName(QStringLiteral("Bauteil")).AsString());
    ohne->setRecNo(kept);
    const bool fire = ZelPlan && ZelPlan->feuer->tag() == 1;
    const bool shown = capacity_symbol_shown(rows, fire);
    Image2->setVisible(shown);
    if (!shown)
        Panel12->setWidth(1);
}

void TGraph01::Timer4Timer(TObject*)
{
    // Blinks the main window's update button for 30 ticks.
    Timer4->setTag(Timer4->tag() + 1);
    if (!ZelPlan)
        return;
    TToolButton* b = ZelPlan->ToolButton8;
    b->setImageIndex(b->imageIndex() == 0 ? -1 : 0);
    if (Timer4->tag() >= 30) {
        b->setImageIndex(0);
        Timer4->setEnabled(false);
    }
}
