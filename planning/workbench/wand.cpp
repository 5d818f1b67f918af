#include "wand.h"

#include "ADODB.h"
#include "BuildingBody.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

FormRef<Twand> wand;

namespace {

// The right wall stays right of the left wall.
bool right_wall_may_stand_at(TADOQuery& ohne, double x)
{
    std::vector<building_body::ExistingElement> rows;
    const int keep = ohne.RecNo();
    for (ohne.First(); !ohne.Eof(); ohne.Next())
        rows.push_back({ohne.FieldByName(QStringLiteral("LK")).AsString(),
                        ohne.FieldByName(QStringLiteral("Bauteil")).AsString(),
                        ohne.FieldByName(QStringLiteral("X")).AsFloat(), 0.0});
    if (keep > 0)
        ohne.setRecNo(keep);
    return building_body::right_of_left_wall(x, rows);
}

}  // namespace

Twand::Twand()
{
    setObjectName(QStringLiteral("wand"));
    setCaption(QStringLiteral("Wand"));
    setBorderStyle(bsToolWindow);
    setPosition(poScreenCenter);
    setClientWidth(220);
    setClientHeight(90);
    Label1 = make_control<TLabel>(this, "Label1", 16, 20, 40, 22, QStringLiteral("x ="));
    Edit1 = make_control<TEdit>(this, "Edit1", 60, 16, 90, 22);
    // Bound to the shared check, which reads what was typed and names it
    // when it refuses it; a refused value gives the field its last one back.
    free_number_keys(Edit1);
    remember_on_entry(Edit1);
    Label4 = make_control<TLabel>(this, "Label4", 156, 20, 40, 22, QStringLiteral("mm"));
    Button1 = make_control<TButton>(this, "Button1", 60, 52, 90, 28, QStringLiteral("Ändern"));
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
}

void Twand::FormActivate(TObject*)
{
    row_id_ = -1;
    Button1->setCaption(lookup_text(366));
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    if (!ohne || !ohne->Active() || tag() < 1 || tag() > ohne->RecordCount())
        return;
    ohne->setRecNo(tag());
    row_id_ = ohne->FieldByName(QStringLiteral("ID")).AsInteger();
}

void Twand::Button1Click(TObject*)
{
    TADOQuery* ohne = DataModule1 ? DataModule1->ADOQuery_BE_ohne : nullptr;
    const QString value = Edit1->text().trimmed();
    // An empty coordinate would leave the wall or ceiling without a position.
    if (value.isEmpty()) {
        Application->MessageBox(lookup_text(362) + QLatin1Char(' ') + Label1->caption() + QStringLiteral(" ? mm"),
                                lookup_text(8), MB_OK | MB_ICONWARNING);
        return;
    }
    // Opened for a change, the window moves its own wall or ceiling; one
    // deleted meanwhile is said to be gone.
    if (element_change::bound(this)) {
        if (element_change::gone(this))
            return;
        row_id_ = element_change::bound_id(this);
    } else if (row_id_ < 0) {
        FormActivate(this);
    }
    // The shared check: a coordinate outside the drawing, or a ceiling
    // below its least height, is refused with its range and moves nothing.
    const bool ceiling = Button1->tag() == 0;
    NumberLimits limits = drawing_millimetres(true);
    if (ceiling)
        limits.min = building_body::min_ceiling_y;
    QString letter = Label1->caption();
    letter.remove(QLatin1Char('=')).remove(QLatin1Char(' '));
    const QString field = lookup_text(ceiling ? 59 : 282) + QLatin1Char(' ') + letter;
    if (!accept_number(DialogNumber{Edit1, [field] { return field; }, limits}))
        return;
    const double v = typed_number(Edit1);
    if (ohne && Button1->tag() == 1 && !right_wall_may_stand_at(*ohne, v)) {
        Application->MessageBox(lookup_text(1643), lookup_text(360), MB_OK | MB_ICONWARNING);
        return;
    }
    if (ohne && row_id_ >= 0 && element_change::seek_id(row_id_) > 0) {
        ohne->Edit();
        if (Button1->tag() == 0) {
            ohne->FieldByName(QStringLiteral("Y1")).setAsFloat(v);
            ohne->FieldByName(QStringLiteral("W04")).setAsFloat(v);
        } else {
            ohne->FieldByName(QStringLiteral("X1")).setAsFloat(v);
            ohne->FieldByName(QStringLiteral("X")).setAsFloat(v);
        }
        ohne->Post();
        if (DBTeile)
            DBTeile->Button2Click(this);
        if (Button1->tag() == 0 && konstruktionsauswahl && konstruktionsauswahl->SP_UP_DE->down() && Statik1) {
            Statik1->Edit3->setText(Edit1->text());
            Statik1->SpeedButton23Click(this);
        }
    }
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
    Close();
    if (DBTeile)
        DBTeile->Close();
    setTag(-1);
    row_id_ = -1;
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(this);
    if (DBTeile)
        DBTeile->Button2Click(this);
    if (ZelPlan && ZelPlan->Panel31->caption() == QLatin1String("Auto")) {
        ZelPlan->SpeedButton28->setDown(true);
        ZelPlan->SpeedButton28Click(this);
    }
}
