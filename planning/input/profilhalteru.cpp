#include "profilhalteru.h"
#include "NumberField.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "PaintControls.h"
#include "PointFixing.h"
#include "StdCtrls.h"
#include "StorePictures.h"
#include "Zfl01.h"

FormRef<Tprofilhalter> profilhalter;

namespace {
}  // namespace

Tprofilhalter::Tprofilhalter()
{
    setObjectName(QStringLiteral("profilhalter"));
    setCaption(QStringLiteral("profilhalter"));
    setClientWidth(200);
    setClientHeight(163);

    Lage = make_control<TSpeedButton>(this, "Lage", 4, 3, 60, 24);
    // The holder has one position only; the button shows it.
    Lage->setGlyph(store_picture(QStringLiteral("IM_Profilhalter"), 22, 22));
    Panel17 = make_control<TPanel>(this, "Panel17", 8, 34, 80, 22, QStringLiteral("Koordinate x"));
    Edit_x = make_control<TEdit>(this, "Edit_x", 90, 34, 60, 22);
    Panel15 = make_control<TPanel>(this, "Panel15", 152, 34, 40, 22, QStringLiteral("mm"));
    Panel12 = make_control<TPanel>(this, "Panel12", 8, 60, 80, 22, QStringLiteral("y"));
    Edit_y = make_control<TEdit>(this, "Edit_y", 90, 60, 60, 22);
    Panel100 = make_control<TPanel>(this, "Panel100", 152, 60, 40, 22, QStringLiteral("mm"));
    for (TEdit* e : {Edit_x, Edit_y})
        e->setText(QStringLiteral("0"));
    // No digits-only rule and no length limit: a refused comma would join
    // "2000,5" into 20005, a cut text "1000005" into 100000, numbers taken
    // without a word; the shared check sees what was typed, refuses what is
    // no number or lies outside the drawing and names it.
    remember_on_entry(position_numbers(Edit_x, Edit_y));
    Edit_BZ = make_control<TEdit>(this, "Edit_BZ", 100, 4, 90, 22);
    Edit_BZ->setVisible(false);
    Edit5 = make_control<TEdit>(this, "Edit5", 100, 4, 90, 22);
    Edit5->setVisible(false);
    Panel19 = make_control<TPanel>(this, "Panel19", 0, 0, 10, 10);
    Panel19->setVisible(false);
    Panel19->setTag(-1);
    CheckBox1 = make_control<TCheckBox>(this, "CheckBox1", 8, 90, 184, 17, QStringLiteral("weitere Profilhalter setzen"));
    CheckBox1->setChecked(true);
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 8, 118, 184, 28, QStringLiteral("Übernehmen"));
    BitBtn2 = make_control<TBitBtn>(this, "BitBtn2", 8, 118, 90, 28);
    BitBtn2->setVisible(false);

    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
}

void Tprofilhalter::FormActivate(TObject*)
{
    using input::text;
    const bool change = Panel19->tag() >= 0;
    setCaption(change ? text(698) + QLatin1Char(' ') + text(1092) : text(1092));
    Lage->setHint(text(503));
    CheckBox1->setCaption(text(1093));
    Panel15->setCaption(text(180));
    Panel100->setCaption(text(180));
    Panel17->setCaption(text(362) + QStringLiteral(" x"));
    BitBtn1->setCaption(change ? text(698) : text(365));
    BitBtn2->setCaption(text(513));
    int placed = tag();
    input::place_beside_editor(this, placed);
    setTag(placed);
}

void Tprofilhalter::BitBtn1Click(TObject*)
{
    take_over_point_fixing({this, Edit_x, Edit_y, Panel19, CheckBox1, true});
}

void Tprofilhalter::BitBtn2Click(TObject*)
{
    if (Graph01)
        Graph01->PaintBox1->setTag(-1);
    Close();
}

void Tprofilhalter::FormClose(TObject*, TCloseAction&)
{
    input::end_placement();
}
