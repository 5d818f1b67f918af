#include "Qbelastungu.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Berechnung_deu.h"
#include "Buttons.h"
#include "Canvas.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PointDialogs.h"
#include "PointLoad.h"
#include "Pu_tx_de_fbu.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "ComCtrls.h"

FormRef<Tqbelastung> qbelastung;

namespace {
// The live mirror of q and F while the user types follows numbers only, read
// as the check reads them; a text that is no number is refused when the
// field is left or at "Übernehmen".

QString named(TControl* label)
{
    return label->caption().remove(QLatin1Char('=')).trimmed();
}

// Position and length in whole millimetres, the load as a magnitude (its
// sense is the arrow buttons'); an empty y stands for the rail's height.
// A line load of no width or of no load is none: it is refused, never
// placed as 0 kN.
std::vector<DialogNumber> line_load_numbers(Tqbelastung* f)
{
    const NumberLimits position = drawing_millimetres(true);
    NumberLimits width = position;
    width.minIncluded = false;
    auto label = [f](const char* name) { return named(dynamic_cast<TControl*>(f->findChild<QWidget*>(QLatin1String(name)))); };
    return {{f->Edit1, [label] { return label("Label5"); }, position},
            {f->Edit6, [f] { return named(f->Panel3); }, position, EmptyField::Kept},
            {f->Edit2, [label] { return label("Label6"); }, width},
            {f->Edit3, [label] { return label("Label1"); }, {0, 1000, false, false, QStringLiteral("kN/m")}},
            {f->Edit4, [label] { return label("Label3"); }, {0, 100000, false, false, QStringLiteral("kN")}}};
}
}  // namespace

Tqbelastung::Tqbelastung()
{
    setObjectName(QStringLiteral("qbelastung"));
    setCaption(QStringLiteral("Auswahl Streckenlast"));
    setClientWidth(320);
    setClientHeight(400);

    Panel1 = make_control<TPanel>(this, "Panel1", 8, 8, 100, 22, QStringLiteral("  Bezeichnung"));
    Edit5 = make_control<TEdit>(this, "Edit5", 112, 8, 100, 22);
    Edit5->setMaxLength(10);
    make_control<TLabel>(this, "Label1", 8, 40, 30, 16, QStringLiteral("q ="));
    Edit3 = make_control<TEdit>(this, "Edit3", 40, 38, 70, 22);
    make_control<TLabel>(this, "Label2", 114, 40, 40, 16, QStringLiteral("kN/m"));
    make_control<TLabel>(this, "Label3", 160, 40, 24, 16, QStringLiteral("F="));
    Edit4 = make_control<TEdit>(this, "Edit4", 186, 38, 70, 22);
    make_control<TLabel>(this, "Label4", 260, 40, 30, 16, QStringLiteral("kN"));
    make_control<TLabel>(this, "Label5", 8, 70, 30, 16, QStringLiteral("x ="));
    Edit1 = make_control<TEdit>(this, "Edit1", 40, 68, 70, 22);
    make_control<TLabel>(this, "Label6", 160, 70, 24, 16, QStringLiteral("b ="));
    Edit2 = make_control<TEdit>(this, "Edit2", 186, 68, 70, 22);
    Panel3 = make_control<TPanel>(this, "Panel3", 8, 98, 100, 22, QStringLiteral("  y ="));
    Edit6 = make_control<TEdit>(this, "Edit6", 112, 98, 70, 22);
    SpeedButton1 = make_control<TSpeedButton>(this, "SpeedButton1", 190, 96, 26, 26, QStringLiteral("▲"));
    SpeedButton2 = make_control<TSpeedButton>(this, "SpeedButton2", 220, 96, 26, 26, QStringLiteral("▼"));
    SpeedButton1->setGroupIndex(1);
    SpeedButton2->setGroupIndex(1);
    SpeedButton1->setDown(true);
    GroupBox1 = make_control<TGroupBox>(this, "GroupBox1", 8, 126, 150, 44, QStringLiteral("Textausrichtung"));
    SpeedButton3 = make_control<TSpeedButton>(GroupBox1, "SpeedButton3", 8, 16, 60, 22, QStringLiteral("0°"));
    SpeedButton4 = make_control<TSpeedButton>(GroupBox1, "SpeedButton4", 72, 16, 60, 22, QStringLiteral("90°"));
    SpeedButton3->setGroupIndex(2);
    SpeedButton4->setGroupIndex(2);
    SpeedButton3->setDown(true);
    RadioGroup1 = make_control<TRadioGroup>(this, "RadioGroup1", 166, 126, 146, 44, QStringLiteral("Einwirkung"));
    RadioGroup1->setColumns(2);
    RadioGroup1->items().setText(QStringLiteral("1,35\n1,50"));
    RadioGroup1->setItemIndex(0);
    PaintBox1 = make_control<TPaintBox>(this, "PaintBox1", 8, 176, 295, 146);
    beenden = make_control<TButton>(this, "beenden", 8, 340, 140, 28, QStringLiteral("Übernehmen"));
    BitBtn1 = make_control<TBitBtn>(this, "BitBtn1", 164, 340, 140, 28, QStringLiteral("&Abbrechen"));
    ansicht = make_control<TPanel>(this, "ansicht", 0, 0, 4, 4);
    ansicht->setVisible(false);
    setTag(-1);

    beenden->OnClick = [this](TObject* s) { beendenClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    for (TControl* c : std::initializer_list<TControl*>{Edit1, Edit2, Edit3, Edit4})
        c->OnKeyDown = [this](TObject* s, int& k, TShiftState sh) { beendenKeyUp(s, k, sh); };
    for (TControl* c : std::initializer_list<TControl*>{beenden, BitBtn1})
        c->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { beendenKeyUp(s, k, sh); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    Edit2->OnChange = [this](TObject* s) { Edit2Change(s); };
    Edit3->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) {
        if (changed_by_key(1, Edit3))
            Edit3KeyUp(s, k, sh);
    };
    Edit2->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) {
        if (changed_by_key(0, Edit2))
            Edit3KeyUp(s, k, sh);
    };
    Edit4->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) {
        if (changed_by_key(2, Edit4))
            Edit4KeyUp(s, k, sh);
    };
    PaintBox1->OnPaint = [this](TObject* s) { PaintBox1Paint(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // Escape cancels wherever the focus stands, as in the other selection windows.
    setKeyPreview(true);
    OnKeyDown = [this](TObject* s, int& k, TShiftState) {
        if (k == VK_ESCAPE) {
            k = 0;
            BitBtn1Click(s);
        }
    };
    TEdit* keyedFields[] = {Edit2, Edit3, Edit4};
    for (int i = 0; i < 3; ++i) {
        TEdit* e = keyedFields[i];
        e->OnEnter = [this, i, e](TObject*) {
            keyed_[i] = e->text();
            entered_ = {true, Edit2->text(), Edit3->text(), Edit4->text(), forceTyped_};
        };
    }
    remember_on_entry(line_load_numbers(this));
    // A field left with what its check refuses says so at once, as
    // "Übernehmen" would; the other of q and F then follows what b, q or F
    // shows again.
    check_on_exit(line_load_numbers(this), [this](TEdit* e) {
        if (e != Edit2 && e != Edit3 && e != Edit4)
            return;
        // A refusal puts back what the field held when entered.
        const QString& before = e == Edit2 ? entered_.b : e == Edit3 ? entered_.q : entered_.F;
        if (entered_.taken && e->text() == before)
            put_back_entered();
        else
            mirror_load();
    });
}

bool Tqbelastung::changed_by_key(int field, const TEdit* edit)
{
    if (edit->text() == keyed_[field])
        return false;
    keyed_[field] = edit->text();
    return true;
}

void Tqbelastung::Edit2Change(TObject*)
{
    // q and F stay offered whatever b reads: hidden while b read 0, they
    // were left hidden when the dialog opened again after a cancel, and
    // "Übernehmen" placed a load of 0 kN. A width of 0 is refused instead.
    Edit3->setVisible(true);
    Edit4->setVisible(true);
}

void Tqbelastung::Edit3KeyUp(TObject*, int&, TShiftState)
{
    forceTyped_ = false;
    mirror_load();
}

void Tqbelastung::Edit4KeyUp(TObject*, int&, TShiftState)
{
    forceTyped_ = true;
    mirror_load();
}

// The other of q and F follows the one typed last, but only from a number:
// a text that is no number (or an emptied field) leaves the other as it
// stood, so that a refusal names what was typed and the values put back
// belong together.
void Tqbelastung::mirror_load()
{
    double b = 0, q = 0, F = 0;
    if (!read_typed_number(Edit2->text(), b))
        return;
    if (forceTyped_) {
        if (read_typed_number(Edit4->text(), F))
            Edit3->setText(b > 0 ? FormatFloat(QStringLiteral("0.000"), F / (b / 1000)) : FormatFloat(QStringLiteral("0.00"), 0));
    } else if (read_typed_number(Edit3->text(), q)) {
        Edit4->setText(FormatFloat(QStringLiteral("0.00"), q * b / 1000));
    }
}

void Tqbelastung::put_back_entered()
{
    for (auto [edit, text] : {std::pair{Edit2, &entered_.b}, std::pair{Edit3, &entered_.q}, std::pair{Edit4, &entered_.F}}) {
        edit->setText(*text);
        keyed_[edit == Edit2 ? 0 : edit == Edit3 ? 1 : 2] = *text;
    }
    forceTyped_ = entered_.forceTyped;
}

void Tqbelastung::beendenKeyUp(TObject* s, int& Key, TShiftState)
{
    if (Key == VK_ESCAPE)
        BitBtn1Click(s);
}

void Tqbelastung::BitBtn1Click(TObject*)
{
    // Reset, not typed: the fields are not checked as they are left.
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4}) {
        e->setText(QStringLiteral("0"));
        remember_number(e);
    }
    entered_.taken = false;
    input::end_placement();
    // A cancelled change must not leave its record as the target of the
    // next "Übernehmen" (the portal kinds keep the dialog open).
    setTag(-1);
    Close();
}

// A line load that starts before or ends past the member that would carry
// it (the rail, or the portal level between its end adapters) is refused
// naming the field and the member's start or end.
bool Tqbelastung::refuse_line_load_off_member(const DistributedLoadInput& in, int level)
{
    const auto label = [this](const char* name) { return named(dynamic_cast<TControl*>(findChild<QWidget*>(QLatin1String(name)))); };
    const double x = in.x.isEmpty() ? 0 : typed_number(Edit1);
    const LoadSpan load{label("Label5"), x, label("Label5") + QStringLiteral(" + ") + label("Label6"),
                         x + typed_number(Edit2)};
    if (!in.portal_from_ceiling && !in.portal_on_floor)
        return refuse_load_off_member(load, wall_member_designation(), 0, in.member_end);
    std::vector<PointLoadRow> rows;
    for (const OhneRow& r : read_ohne_rows(input::ohne()))
        rows.push_back({r.LK, r.Bauteil});
    return refuse_load_off_member(load, portal_level_designation(rows, level), 1008, in.portal_span + 1000 - 8);
}

bool Tqbelastung::checks_pass(DistributedLoadCheck& c)
{
    DistributedLoadInput in;
    in.konstruk = input::konstruk();
    in.portal_from_ceiling = konstruktionsauswahl->SP_UP_DE->down();
    in.portal_on_floor = konstruktionsauswahl->SP_UP_FB->down();
    in.x = Edit1->text().trimmed();
    in.b = Edit2->text().trimmed();
    in.y = Edit6->text().trimmed();
    in.F = Edit4->text().trimmed();
    in.member_end = parse_number(DBTeile->MS_Lang->caption());
    if (PU_TX_DE_FB) {
        in.portal_span = StrToFloatDef(PU_TX_DE_FB->Edit5->text(), 1000);
        TEdit* levels[] = {PU_TX_DE_FB->Edit_EB1, PU_TX_DE_FB->Edit_EB2, PU_TX_DE_FB->Edit_EB3};
        for (int i = 0; i < 3; ++i)
            in.level_height[i] = StrToFloatDef(levels[i]->text(), 0);
    }
    if (berechnung_DE) {
        TEdit* exists[] = {berechnung_DE->EditE1, berechnung_DE->EditE2, berechnung_DE->EditE3};
        TEdit* heights[] = {berechnung_DE->TR_E1, berechnung_DE->TR_E2, berechnung_DE->TR_E3};
        for (int i = 0; i < 3; ++i) {
            in.level_exists[i] = exists[i]->tag() == 1;
            in.level_profile[i] = StrToFloatDef(heights[i]->text(), 100);
        }
    }
    in.ceiling_y = datenformular ? StrToFloatDef(datenformular->Edit3->text(), 0) : 0;
    in.limited_member = limited_member_present(read_ohne_rows(input::ohne()));
    in.customer_edition = ZelPlan && ZelPlan->SB_4C->down();
    in.fire = input::fire_case();
    c = check_distributed_load(in);
    using input::text;
    if (c.message == 353 && refuse_line_load_off_member(in, c.level))
        return false;
    if (c.message == 353)
        input::message(text(353), 354);
    else if (c.message == 1094)
        input::message(text(1094), 354);
    else if (c.message == 1)
        input::message(text(1) + QLatin1Char(' ') + text(372) + QStringLiteral(" (s = 8 mm)"), 354);
    // A refused position stands whatever the answer to the load limit.
    if (c.message != 0)
        return false;
    if (!c.over_limit)
        return true;
    if (in.customer_edition) {
        input::message(text(35) + QLatin1Char(' ') + text(313) + QLatin1Char('\n') + text(360) + QLatin1Char('!'),
                       354);
        return false;
    }
    const QString question = text(35) + QLatin1Char(' ') + text(313) + QStringLiteral("!\n") + text(365)
                             + QLatin1Char('?');
    return Application->MessageBox(question, text(354), MB_YESNO) == IDYES;
}

void Tqbelastung::write_row(int level)
{
    const int k = input::konstruk();
    const bool portal = input::portal_kind();
    // Read as the check read them.
    const int x = int(typed_number(Edit1));
    const QString y = Edit6->text().trimmed().isEmpty() ? input::lage0_text() : FloatToStr(typed_number(Edit6));
    const double q = typed_number(Edit3);
    const double b = typed_number(Edit2);
    TADOQuery& t = input::ohne();
    if (tag() == -1 && !element_change::bound(this)) {
        t.Append();
    } else {
        const int record = element_change::seek(this, tag());
        if (record < 1)
            return;
        t.setRecNo(record);
        t.Edit();
    }
    t.FieldByName(QStringLiteral("LK")).setAsString(QStringLiteral("QK"));
    t.FieldByName(QStringLiteral("Kurzzeichen")).setAsString(QStringLiteral("Streckenlast"));
    t.FieldByName(QStringLiteral("Text01")).setAsString(Edit5->text());
    t.FieldByName(QStringLiteral("Bauteil")).setAsString(QStringLiteral("Streckenlast"));
    if (portal && k == 0)
        t.FieldByName(QStringLiteral("Kraft3")).setAsInteger(level);
    const int stored_x = portal && k == 0 ? x - 500 : x;
    t.FieldByName(QStringLiteral("X")).setAsInteger(stored_x);
    t.FieldByName(QStringLiteral("Y")).setAsString(QStringLiteral("160"));
    if (k == 0) {
        t.FieldByName(QStringLiteral("X1")).setAsInteger(stored_x);
        t.FieldByName(QStringLiteral("Y1")).setAsFloat(StrToFloat(y));
    }
    t.FieldByName(QStringLiteral("Richtung")).setAsString(SpeedButton1->down() ? QStringLiteral("0")
                                                                                : QStringLiteral("1"));
    t.FieldByName(QStringLiteral("Kraft1")).setAsFloat(q);
    t.FieldByName(QStringLiteral("XL1")).setAsFloat(b);
    t.FieldByName(QStringLiteral("W01")).setAsFloat(k == 0 ? StrToFloat(y) : input::lage0());
    t.FieldByName(QStringLiteral("W02")).setAsInteger(SpeedButton3->down() ? 0 : 4);
    if (portal)
        t.FieldByName(QStringLiteral("W22")).setAsFloat(input::fire_case() ? 1.0
                                                        : RadioGroup1->itemIndex() == 1 ? 1.5 : 1.35);
    t.FieldByName(QStringLiteral("ZN")).setAsString(portal ? FormatFloat(QStringLiteral("00"), level)
                                                           : QStringLiteral("01"));
    t.Post();
}

void Tqbelastung::beendenClick(TObject*)
{
    // Every number is checked before anything is written: a text that is
    // no number ends here with the row untouched and the dialog open.
    // The one of q and F typed last is checked before the one that follows
    // it; after a refusal the follower is made to match the value put back.
    std::vector<DialogNumber> numbers = line_load_numbers(this);
    if (forceTyped_)
        std::swap(numbers[3], numbers[4]);
    const QString shown[] = {Edit2->text(), Edit3->text(), Edit4->text()};
    if (!accept_numbers(numbers)) {
        // b, q or F refused: all three as they stood when that field was
        // entered; another field refused leaves them as typed (the one of
        // q and F that follows is then what it showed already).
        if (entered_.taken && (Edit2->text() != shown[0] || Edit3->text() != shown[1] || Edit4->text() != shown[2]))
            put_back_entered();
        else
            mirror_load();
        return;
    }
    DistributedLoadCheck check;
    if (!checks_pass(check))
        return;  // the input stays in the dialog for a correction
    const bool change = tag() != -1;
    write_row(check.level);
    Close();
    DBTeile->Close();
    if (change) {
        input::show_element_list();
        input::recalculate_if_auto();
    }
    DBTeile->Button2Click(nullptr);
    setTag(-1);
    input::sort_ohne();
    DBTeile->FormActivate(nullptr);
    input::mark_changed();
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}

void Tqbelastung::show_texts()
{
    using input::text;
    setCaption(text(368) + QLatin1Char(' ') + text(245));
    BitBtn1->setCaption(text(513));
    RadioGroup1->setCaption(text(701));
}

void Tqbelastung::FormActivate(TObject*)
{
    using input::text;
    const int size = Screen && Screen->pixelsPerInch() * 100 / 96 == 125 ? 7 : 8;
    Font().setSize(size);
    if (tag() == -1) {
        SpeedButton1->setDown(true);
        SpeedButton1Click(SpeedButton1);
    }
    Panel1->setCaption(QStringLiteral("  ") + text(43));
    GroupBox1->setCaption(text(769));
    // The title stays as the command that showed the window set it (a
    // change says so); the action group speaks the language in use and
    // offers its factors in the user's number format.
    RadioGroup1->setCaption(text(701));
    show_action_factors(RadioGroup1);
    Edit2Change(Edit2);
    if (Edit2->text().isEmpty()) {
        Edit2->setText(QStringLiteral("200"));
        Edit3->setText(FormatFloat(QStringLiteral("0.00"), 1));
        Edit4->setText(FormatFloat(QStringLiteral("0.00"), 0.2));
    }
    const bool anchors = matrix4C && matrix4C->DE_AN_Pontix->down();
    if (anchors) {
        SpeedButton2->setDown(true);
        SpeedButton1Click(SpeedButton2);
    }
    SpeedButton1->setEnabled(!anchors);
    SpeedButton2->setEnabled(!anchors);
    RadioGroup1->setVisible(input::portal_kind());
    int placed = ansicht->tag();
    input::place_beside_editor(this, placed);
    ansicht->setTag(placed);
}

void Tqbelastung::SpeedButton1Click(TObject*)
{
    const double h0 = input::lage0();
    const double member = parse_number(DBTeile->Panel2->caption());
    Edit6->setText(FormatFloat(QStringLiteral("0"), SpeedButton1->down() ? h0 + member : h0));
    PaintBox1->Invalidate();
    if (input::portal_kind())
        beenden->setEnabled(false);
}

void Tqbelastung::PaintBox1Paint(TObject*)
{
    TCanvas* c = PaintBox1->Canvas();
    c->Brush().setColor(clBtnFace);
    c->FillRect(Rect(0, 0, PaintBox1->width(), PaintBox1->height()));
    const int y = SpeedButton1->down() ? 60 : 36;
    c->Pen().setColor(clBlack);
    c->Pen().setWidth(3);
    c->MoveTo(10, y);
    c->LineTo(300, y);
    c->Pen().setWidth(1);
    c->Pen().setColor(clBlue);
    c->Brush().setColor(clBlue);
    c->Brush().setStyle(bsVertical);
    c->Rectangle(120, 38, 250, 58);
    c->Brush().setStyle(bsSolid);
    c->Pen().setColor(clBlack);
    c->MoveTo(100, 20);
    c->LineTo(130, 40);
    c->MoveTo(10, 110);
    c->LineTo(300, 110);
    for (int x : {120, 250}) {
        c->MoveTo(x, 115);
        c->LineTo(x, 60);
    }
    c->Brush().setColor(clBlack);
    c->Polygon({{250, 110}, {240, 112}, {240, 108}});
    c->Polygon({{120, 110}, {110, 112}, {110, 108}, {130, 112}, {130, 108}});
}
