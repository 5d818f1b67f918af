#include "Lageru.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Canvas.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "PointDialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zfl01.h"
#include "DBTeile.h"

FormRef<TLager> Lager;

namespace {
// A coordinate field: empty gives 0 where allowed, else nothing.
bool read_coordinate(TEdit* e, bool empty_is_zero, int& value)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty()) {
        value = 0;
        return empty_is_zero;
    }
    value = StrToInt(t);
    return true;
}

// The support's position: the coordinate the construction kind lets the
// user type must hold one; the other one, filled by the click, may stay
// empty.
std::vector<DialogNumber> support_numbers(TLager* f)
{
    const NumberLimits position = drawing_millimetres(true);
    const bool walls = input::konstruk() == 0;
    return {{f->Edit2, [f] { return f->Panel3->caption().trimmed(); }, position,
             walls ? EmptyField::Refused : EmptyField::Kept},
            {f->Edit3, [f] { return f->Panel6->caption().trimmed(); }, position,
             walls ? EmptyField::Kept : EmptyField::Refused}};
}
}  // namespace

TLager::TLager()
{
    setObjectName(QStringLiteral("Lager"));
    setCaption(QStringLiteral("Lager"));
    setClientWidth(290);
    setClientHeight(170);

    Panel5 = make_control<TPanel>(this, "Panel5", 4, 4, 150, 22, QStringLiteral("   Bezeichnung"));
    Edit1 = make_control<TEdit>(this, "Edit1", 158, 4, 124, 22);
    Edit1->setMaxLength(10);
    Panel4 = make_control<TPanel>(this, "Panel4", 4, 30, 150, 22, QStringLiteral("   Lage"));
    ComboBox1 = make_control<TComboBox>(this, "ComboBox1", 158, 30, 124, 22);
    // The two orientations are shown as pictures; the item texts stay unseen.
    ComboBox1->setStyle(csOwnerDrawFixed);
    ComboBox1->OnDrawItem = [this](TObject* s, int i, TRect r, int st) { ComboBox1DrawItem(s, i, r, st); };
    ComboBox1->items().setText(QStringLiteral("Lager\nLL"));
    ComboBox1->setItemIndex(0);
    Panel3 = make_control<TPanel>(this, "Panel3", 4, 56, 150, 22, QStringLiteral("   x - Koordinate [mm]"));
    Edit2 = make_control<TEdit>(this, "Edit2", 158, 56, 124, 22);
    Edit2->setNumbersOnly(true);
    Panel6 = make_control<TPanel>(this, "Panel6", 4, 82, 150, 22, QStringLiteral("   y - Koordinate [mm]"));
    Edit3 = make_control<TEdit>(this, "Edit3", 158, 82, 124, 22);
    Edit3->setNumbersOnly(true);
    Button2 = make_control<TButton>(this, "Button2", 4, 120, 136, 28, QStringLiteral("Übernehmen"));
    Button1 = make_control<TButton>(this, "Button1", 146, 120, 136, 28, QStringLiteral("Änderung"));
    Panel7 = make_control<TPanel>(this, "Panel7", 0, 0, 4, 4);
    Panel7->setVisible(false);
    Panel7->setTag(-1);
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    setTag(-1);

    Button2->OnClick = [this](TObject* s) { Button2Click(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    remember_on_entry(support_numbers(this));
}

void TLager::FormActivate(TObject*)
{
    using input::text;
    Font().setSize(Screen && Screen->pixelsPerInch() * 100 / 96 == 125 ? 7 : 8);
    Panel3->setCaption(QStringLiteral("  x - ") + text(362));
    Panel4->setCaption(QStringLiteral("  ") + text(503));
    Panel5->setCaption(QStringLiteral("  ") + text(43));
    Panel6->setCaption(QStringLiteral("  y - ") + text(362));
    Button1->setCaption(text(366));
    Button2->setCaption(text(365));
    setCaption(text(153));
    const int code = Panel7->tag();
    if (code == 0 || code == 10)
        ComboBox1->setItemIndex(0);
    else if (code == 1 || code == 11)
        ComboBox1->setItemIndex(1);
    const bool walls = input::konstruk() == 0;
    Edit3->setEnabled(!walls);
    Edit3->setColor(walls ? clBtnFace : clWindow);
    Edit2->setEnabled(walls);
    Edit2->setColor(walls ? clWindow : clBtnFace);
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void TLager::Button2Click(TObject*)
{
    if (!accept_numbers(support_numbers(this)))
        return;
    const int k = input::konstruk();
    const QString xs = Edit2->text().trimmed(), ys = Edit3->text().trimmed();
    const int x = xs.isEmpty() ? 0 : StrToInt(xs);
    const int y = ys.isEmpty() ? 0 : StrToInt(ys);
    int p = 0;
    if (!xs.isEmpty() && k == 0)
        p = x;
    else if (!ys.isEmpty() && k > 0)
        p = y;
    TADOQuery& q = input::ohne();
    if (!bearing_position_taken(read_ohne_rows(q), k, p)) {
        const BearingCode b = bearing_of_code(Panel7->tag());
        q.Append();
        q.FieldByName(QStringLiteral("LK")).setAsString(b.LK);
        q.FieldByName(QStringLiteral("Kurzzeichen")).setAsString(b.name);
        q.FieldByName(QStringLiteral("Bauteil")).setAsString(b.name);
        q.FieldByName(QStringLiteral("Text01")).setAsString(Edit1->text());
        q.FieldByName(QStringLiteral("Kraft1")).setAsInteger(0);
        for (const char* f : {"X", "X1"})
            q.FieldByName(QLatin1String(f)).setAsInteger(x);
        for (const char* f : {"Y", "Y1"})
            q.FieldByName(QLatin1String(f)).setAsInteger(y);
        q.FieldByName(QStringLiteral("Richtung")).setAsString(QString::number(b.direction));
        q.Post();
        if (Graph01)
            Graph01->PaintBox1->Invalidate();
    } else {
        input::message(input::text(927), 360);
    }
    Panel7->setTag(-1);
    Close();
    input::sort_ohne();
}

void TLager::Button1Click(TObject*)
{
    const int k = input::konstruk();
    int x = 0, y = 0;
    // Every input is checked before the row is touched, so a refused
    // change leaves the row as it was and the input in the dialog.
    if (!accept_numbers(support_numbers(this)))
        return;
    if (!read_coordinate(Edit2, k == 0, x) || !read_coordinate(Edit3, k > 0, y)) {
        input::message(input::text(399) + QLatin1Char('!'), 354);
        return;
    }
    TADOQuery& q = input::ohne();
    const int target = element_change::seek(this, tag());
    if (target < 1 || target > q.RecordCount())
        return;
    q.setRecNo(target);
    q.Edit();
    q.FieldByName(QStringLiteral("Text01")).setAsString(Edit1->text());
    q.FieldByName(QStringLiteral("Kraft1")).setAsInteger(0);
    q.FieldByName(QStringLiteral("X")).setAsInteger(x);
    q.FieldByName(QStringLiteral("Y")).setAsInteger(y);
    if (k == 0) {
        q.FieldByName(QStringLiteral("Y1")).setAsString(input::lage0_text());
        q.FieldByName(QStringLiteral("X1")).setAsInteger(x);
    } else {
        q.FieldByName(QStringLiteral("Y1")).setAsInteger(y);
        q.FieldByName(QStringLiteral("X1")).setAsString(input::lagex0_text());
    }
    q.FieldByName(QStringLiteral("Richtung")).setAsString(ComboBox1->itemIndex() == 1 ? QStringLiteral("1")
                                                                                     : QStringLiteral("0"));
    q.Post();
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
    Close();
    DBTeile->Close();
    DBTeile->Button2Click(nullptr);
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
    setTag(-1);
    input::show_element_list();
    DBTeile->Button2Click(nullptr);
    input::sort_ohne();
    input::recalculate_if_auto();
}

void TLager::ComboBox1DrawItem(TObject*, int index, TRect rect, int)
{
    TCanvas* c = ComboBox1->Canvas();
    const int L = rect.Left;
    const int T = rect.Top;
    const int R = rect.Right;
    const int B = rect.Bottom;
    const bool walls = input::konstruk() == 0;
    c->Pen().setColor(clBlack);
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsSolid);
    if (walls)
        c->Rectangle(L, index == 0 ? T + 1 : T + 9, R, index == 0 ? T + 6 : T + 14);
    else
        c->Rectangle(L + 30, T, L + 35, B);
    c->Brush().setColor(clBlack);
    if (walls && index == 0)
        c->Polygon({{L + 10, T + 6}, {L + 15, T + 11}, {L + 5, T + 11}});
    else if (walls)
        c->Polygon({{L + 10, T + 9}, {L + 15, T + 4}, {L + 5, T + 4}});
    else if (index == 0)
        c->Polygon({{L + 30, T + 10}, {L + 25, T + 5}, {L + 25, T + 15}});
    else
        c->Polygon({{L + 35, T + 10}, {L + 40, T + 5}, {L + 40, T + 15}});
}
