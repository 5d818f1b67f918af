#include "DatenWD.h"
#include "PlacementClose.h"

#include "ADODB.h"
#include "BuildingBody.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "DialogHost.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"

FormRef<TDatenmodul_Wand> Datenmodul_Wand;

namespace {

TPanel* edit_row(QWidget* parent, const char* name, const char* label, TEdit*& edit, int top)
{
    auto* row = new TPanel(parent);
    row->setObjectName(QString::fromUtf8(name));
    row->setBounds(8, top, 230, 26);
    auto* caption = new TLabel(row);
    caption->setCaption(QString::fromUtf8(label));
    caption->setBounds(4, 5, 40, 16);
    edit = new TEdit(row);
    edit->setText(QStringLiteral("0"));
    edit->setBounds(48, 2, 120, 21);
    auto* unit = new TLabel(row);
    unit->setCaption(QStringLiteral(" mm"));
    unit->setBounds(172, 5, 40, 16);
    // The field takes what a number is written with (the shared check's
    // keys): a decimal comma reaches the check, which rounds it to whole
    // millimetres and shows what it takes, instead of being dropped so that
    // "2000,5" became 20005.
    return row;
}

// Positions, widths and heights from 0, in whole millimetres. A width or
// height of 0 stays allowed: the form holds 0 in the rows a wall does not
// use until it has laid itself out, and a placement taken at once (as the
// sample recipes take it) must not be refused for a field the wall ignores.
NumberLimits field_limits(bool)
{
    return {0, 100000, true, true, QStringLiteral("mm")};
}

// The ceiling's y: a ceiling lies at least 25 mm above the floor. A lower
// value typed is refused with the range rather than raised unseen.
NumberLimits ceiling_limits()
{
    NumberLimits l = field_limits(false);
    l.min = building_body::min_ceiling_y;
    return l;
}

QString down_construction_kind()
{
    if (!konstruktionsauswahl)
        return {};
    const std::pair<TSpeedButton*, const char*> buttons[] = {
        {konstruktionsauswahl->SP_LRW, "SP_LRW"}, {konstruktionsauswahl->SP_LW, "SP_LW"},
        {konstruktionsauswahl->SP_DEFB, "SP_DEFB"}, {konstruktionsauswahl->SP_DE, "SP_DE"},
        {konstruktionsauswahl->SP_FB, "SP_FB"},     {konstruktionsauswahl->SP_DE_AN, "SP_DE_AN"},
        {konstruktionsauswahl->SP_UP_DE, "SP_UP_DE"}, {konstruktionsauswahl->SP_UP_FB, "SP_UP_FB"},
        {konstruktionsauswahl->SP_RS_DE, "SP_RS_DE"}};
    for (const auto& [button, name] : buttons)
        if (button && button->down())
            return QString::fromUtf8(name);
    return {};
}

std::vector<building_body::ExistingElement> building_rows(TADOQuery* ohne)
{
    std::vector<building_body::ExistingElement> rows;
    if (!ohne->Active())
        return rows;
    for (ohne->First(); !ohne->Eof(); ohne->Next())
        rows.push_back({ohne->FieldByName("LK").AsString(), ohne->FieldByName("Bauteil").AsString(),
                        ohne->FieldByName("X").AsFloat(), ohne->FieldByName("W03").AsFloat()});
    return rows;
}

void set_optional(TADOQuery* q, const char* field, const std::optional<double>& v)
{
    if (v)
        q->FieldByName(QString::fromUtf8(field)).setAsFloat(*v);
}

}

TDatenmodul_Wand::TDatenmodul_Wand()
{
    setObjectName(QStringLiteral("Datenmodul_Wand"));
    setCaption(QStringLiteral("Auswahl Baukörper"));
    setClientWidth(509);
    setClientHeight(223);

    Lage = new TSpeedButton(this);
    Lage->setObjectName(QStringLiteral("Lage"));
    Lage->setCaption(QStringLiteral("        "));
    Lage->setBounds(8, 8, 32, 28);
    Lage->setVisible(false);

    PanelE1 = edit_row(this, "PanelE1", "  x =", Edit1, 8);
    PanelE2 = edit_row(this, "PanelE2", "  y =", Edit2, 36);
    PanelE3 = edit_row(this, "PanelE3", "  B =", Edit3, 64);
    PanelE4 = edit_row(this, "PanelE4", "  H =", Edit4, 92);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit4->setObjectName(QStringLiteral("Edit4"));
    // A field left empty would put the element at 0, on top of the left
    // wall; a negative position lies outside the building.
    // The ceiling's y has a range of its own: each field is judged by the
    // range of the kind the form places when the user leaves it.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) {
        free_number_keys(e);
        remember_on_entry(e);
        e->OnExit = [this, e](TObject*) {
            if (e->isVisible())
                accept_number(e, field_name(e), limits_of(e));
        };
    }

    PaintBox1 = new TPaintBox(this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->setBounds(250, 8, 250, 180);

    Panel4 = new TPanel(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setBounds(124, 42, 10, 10);
    Panel4->setVisible(false);
    ansicht = new TPanel(this);
    ansicht->setObjectName(QStringLiteral("ansicht"));
    ansicht->setVisible(false);

    BitBtn1 = new TBitBtn(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(QStringLiteral("Übernehmen"));
    BitBtn1->setBounds(8, 190, 230, 26);

    StatusBar1 = new TStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setBounds(0, 200, 509, 23);
    StatusBar1->setVisible(false);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setEnabled(false);

    Lage->OnClick = [this](TObject* s) { LageClick(s); };
    for (TEdit* e : {Edit2, Edit3, Edit4})
        e->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { Edit2KeyUp(s, k, sh); };
    Panel4->OnClick = [this](TObject* s) { Panel4Click(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    close_on_escape(this);
}

void TDatenmodul_Wand::LageClick(TObject*)
{
    if (Lage->tag() > 5)
        Lage->setTag(-1);
    Lage->setTag(Lage->tag() + 1);
    if (Graph01)
        Graph01->PaintBox1->setTag(50 + Lage->tag());
    Timer1->setEnabled(true);
}

void TDatenmodul_Wand::Edit2KeyUp(TObject*, int& Key, TShiftState)
{
    if (Key == 27)
        Close();
}

void TDatenmodul_Wand::Panel4Click(TObject*)
{
    if (!Graph01 || !Statik1 || !DBTeile)
        return;
    const double s = StrToFloat(Statik1->Edit1->text());
    DBTeile->setTag(2);
    TPaintBox* box = Graph01->PaintBox3;
    TCanvas* c = box->Canvas();
    c->Pen().setColor(clBlue);
    c->Brush().setColor(clTeal);
    const int mode = Graph01->PaintBox1->tag();
    if (mode == 51) {
        box->setBounds(box->left(), box->top(), 25, Graph01->PaintBox1->height());
        c->Rectangle(0, 0, 25, box->height());
    } else if (mode == 52) {
        box->setBounds(box->left(), box->top(), Graph01->PaintBox1->width(), 25);
        c->Rectangle(0, 0, box->width(), 25);
    } else if (mode >= 54 && mode <= 56) {
        const building_body::PreviewBox b =
            building_body::preview_box(typed_number(Edit3), typed_number(Edit4), s);
        box->setBounds(box->left(), box->top(), b.width, b.height);
        c->Rectangle(1, 1, b.width + 1, b.height + 1);
    }
    DBTeile->setTag(0);
}

void TDatenmodul_Wand::BitBtn1Click(TObject*)
{
    using namespace building_body;
    TADOQuery* ohne = DataModule1->ADOQuery_BE_ohne;
    const BuildingKind& kind = kind_of(tag());
    // Apply pressed straight after typing: a field the user can see must
    // hold a number, or nothing is placed and the form stays open.
    const std::pair<TPanel*, TEdit*> shown[] = {{PanelE1, Edit1}, {PanelE2, Edit2}, {PanelE3, Edit3}, {PanelE4, Edit4}};
    for (const auto& [row, edit] : shown)
        if (isVisible() && row->isVisible() && !accept_number(edit, field_name(edit), limits_of(edit)))
            return;
    // Read as the check read them (a hidden row holds the form's own text).
    NewElement element;
    element.code = kind.code;
    element.x = typed_number(Edit1);
    element.y = typed_number(Edit2);
    element.width = typed_number(Edit3);
    element.height = typed_number(Edit4);
    element.plinthCount = StrToIntDef(datenformular->Edit6->text(), 0);

    const Refusal refusal = check(element, building_rows(ohne));
    const bool write = refusal == Refusal::None;
    if (write) {
        const building_body::ElementRow row = element_row(element);
        if (kind.code == 52 || kind.code == 53)
            Edit2->setText(FormatFloat(QStringLiteral("0"), row.edit2));
        ohne->Append();
        ohne->FieldByName("LK").setAsString(QStringLiteral("WD"));
        ohne->FieldByName("Text01").setAsString(QString());
        ohne->FieldByName("Bauteil").setAsString(row.Bauteil);
        ohne->FieldByName("X").setAsString(QString::number(row.X));
        ohne->FieldByName("Y").setAsString(QStringLiteral("0"));
        ohne->FieldByName("X1").setAsFloat(row.X1);
        ohne->FieldByName("Y1").setAsFloat(row.Y1);
        set_optional(ohne, "W02", row.W02);
        set_optional(ohne, "W03", row.W03);
        set_optional(ohne, "W04", row.W04);
        if (const auto code = construction_kind_code(down_construction_kind()))
            ohne->FieldByName("W06").setAsFloat(*code);
        ohne->FieldByName("Kurzzeichen").setAsString(row.Kurzzeichen);
        if (kind.code == 50)
            datenformular->Edit1->setText(QStringLiteral("0"));
        if (kind.code == 51)
            datenformular->Edit2->setText(QString::number(row.X));
        ohne->Post();
        if (Graph01)
            Graph01->PaintBox1->Invalidate();
    } else {
        QStringList parts;
        for (int n : refusal_texts(refusal))
            parts << lookup_text(n);
        dialog_host().messageBox(parts.join(QLatin1Char(' ')), lookup_text(360), MB_OK);
    }

    if (Graph01) {
        Graph01->PaintBox3->Invalidate();
        Graph01->PaintBox1->setCursorId(crCross);
        Graph01->PaintBox1->setTag(-1);
    }
    if (DBTeile)
        DBTeile->FormActivate(nullptr);
    Close();
    // A refusal leaves the construction as it was: it is not marked changed.
    if (write && Graph01 && Graph01->StatusBar1->Panels(0))
        Graph01->StatusBar1->Panels(0)->setText(lookup_text(347));
    if (ohne->Active())
        ohne->setSort(QStringLiteral("X1, Y1, Bauteil, Richtung"));
    // The status line told to place the right wall until the element
    // list's next tick, with the wall standing: it tells the next step now.
    if (write)
        if (TDBTeile* list = DBTeile.existing())
            list->show_next_step();
}

void TDatenmodul_Wand::show_rows(bool x, bool y, bool b, bool h)
{
    PanelE1->setVisible(x);
    PanelE2->setVisible(y);
    PanelE3->setVisible(b);
    PanelE4->setVisible(h);
}

void TDatenmodul_Wand::draw_picture(int mode)
{
    TCanvas* c = PaintBox1->Canvas();
    c->Brush().setColor(clWhite);
    c->FillRect(TRect{0, 0, PaintBox1->width(), PaintBox1->height()});
    c->Pen().setColor(clBlue);
    c->Brush().setColor(clTeal);
    c->Font().setColor(clBlue);
    const auto dimension = [c](int x1, int y1, int x2, int y2, const QString& letter, int tx, int ty) {
        c->MoveTo(x1, y1);
        c->LineTo(x2, y2);
        c->Brush().setStyle(bsClear);
        c->TextOut(tx, ty, letter);
        c->Brush().setColor(clTeal);
    };
    switch (mode) {
    case 0:
        c->Rectangle(20, 0, 45, 180);
        break;
    case 1:
        c->Rectangle(200, 0, 225, 170);
        dimension(0, 175, 200, 175, QStringLiteral("x"), 100, 160);
        break;
    case 2:
        c->Rectangle(0, 20, 250, 45);
        dimension(120, 45, 120, 180, QStringLiteral("y"), 126, 110);
        break;
    case 4:
    case 6:
        c->Rectangle(100, 50, 150, 150);
        c->MoveTo(0, 150);
        c->LineTo(250, 150);
        dimension(0, 40, 100, 40, QStringLiteral("x"), 50, 25);
        dimension(100, 165, 150, 165, QStringLiteral("B"), 122, 166);
        dimension(160, 50, 160, 150, QStringLiteral("H"), 166, 95);
        if (mode == 4)
            dimension(30, 150, 30, 180, QStringLiteral("y"), 36, 160);
        break;
    case 5:
        c->Rectangle(100, 50, 150, 150);
        c->MoveTo(0, 50);
        c->LineTo(250, 50);
        dimension(0, 165, 100, 165, QStringLiteral("x"), 50, 150);
        dimension(100, 30, 150, 30, QStringLiteral("B"), 122, 14);
        dimension(160, 50, 160, 150, QStringLiteral("H"), 166, 95);
        dimension(30, 0, 30, 50, QStringLiteral("y"), 36, 20);
        break;
    default:
        break;
    }
}

void TDatenmodul_Wand::Timer1Timer(TObject*)
{
    if (!ZelPlan || ZelPlan->Timer2->tag() < 1)
        return;
    PaintBox1->Repaint();
    const int mode = Lage->tag();
    const int code = 50 + mode;
    setTag(1);
    // What the window writes into a field is the value a refusal puts
    // back: the field may hold the focus since the window showed.
    const auto write = [](TEdit* e, const QString& text) {
        e->setText(text);
        remember_number(e);
    };
    switch (mode) {
    case 1: show_rows(true, false, false, false); break;
    case 2:
        show_rows(false, true, false, false);
        write(Edit2, QStringLiteral("3000"));
        break;
    case 4:
        show_rows(true, false, true, true);
        write(Edit2, datenformular->Edit4->text());
        break;
    case 5:
        show_rows(true, false, true, true);
        write(Edit2, datenformular->Edit3->text());
        break;
    case 6:
        show_rows(true, true, true, true);
        write(Edit2, datenformular->Edit4->text());
        break;
    default: show_rows(false, false, false, false); break;
    }
    if (mode >= 4) {
        for (TEdit* e : {Edit3, Edit4})
            if (typed_number(e) <= 0)
                write(e, QStringLiteral("200"));
    }
    draw_picture(mode);
    setTag(code);
    Timer1->setEnabled(false);
}

void TDatenmodul_Wand::FormActivate(TObject*)
{
    // The fields get the kind's start values when the window opens; a
    // window manager activates it again whenever it hands the focus back,
    // and what the user typed since stays.
    if (opens_now(this))
        Timer1->setEnabled(true);
    Lage->setHint(lookup_text(503));
    BitBtn1->setCaption(lookup_text(365));
    setCaption(lookup_text(368) + QLatin1Char(' ') + lookup_text(building_body::kind_of(tag() == 1 ? 50 + Lage->tag() : tag()).captionText));
    if (ansicht->tag() == 0 && Graph01) {
        move(Graph01->x() + Graph01->width() - width() - 25, 125);
        ansicht->setTag(1);
    }
}

NumberLimits TDatenmodul_Wand::limits_of(TEdit* edit) const
{
    const int code = tag() == 1 ? 50 + Lage->tag() : tag();
    return edit == Edit2 && code == 52 ? ceiling_limits() : field_limits(edit == Edit3 || edit == Edit4);
}

QString TDatenmodul_Wand::field_name(TEdit* edit) const
{
    // The walls by their side, the other elements by their kind.
    const int code = tag() == 1 ? 50 + Lage->tag() : tag();
    const QString element = lookup_text(code == 50 ? 281 : code == 51 ? 282 : building_body::kind_of(code).captionText);
    QString letter;
    if (auto* label = edit->parentWidget() ? edit->parentWidget()->findChild<TLabel*>() : nullptr)
        letter = label->caption();
    letter.remove(QLatin1Char('=')).remove(QLatin1Char(' '));
    return element + QLatin1Char(' ') + letter;
}

void TDatenmodul_Wand::FormClose(TObject*, TCloseAction&)
{
    Timer1->setEnabled(false);
}
