#include "Momentu1.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Canvas.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "Kurzzeichen.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "PointDialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zfl01.h"

#include <QFontMetrics>
#include <QPainter>

FormRef<Tmoment> moment;

namespace {
void set_locked(TEdit* e, bool locked)
{
    e->setEnabled(!locked);
    e->setColor(locked ? clBtnFace : clWindow);
}

// Force and moment carry their sense in their sign; the lever arm and the
// position are lengths. The user gives the moment or a force with its arm:
// a field left empty is one not given (0), a text that is no number is
// refused.
std::vector<DialogNumber> moment_numbers(Tmoment* f)
{
    const NumberLimits length = drawing_millimetres();
    return {{f->Edit1, [] { return input::text(147); }, {-1000, 1000, true, false, QStringLiteral("kN")}, EmptyField::Kept},
            {f->Edit2, [] { return input::text(6); }, length, EmptyField::Kept},
            {f->Edit3, [f] { return f->Label3->caption().remove(QLatin1Char(':')).trimmed(); },
             {-1000, 1000, true, false, QStringLiteral("kNm")}, EmptyField::Kept},
            {f->Edit4, [] { return input::text(362) + QStringLiteral(" x"); }, length}};
}
}  // namespace

Tmoment::Tmoment()
{
    setObjectName(QStringLiteral("moment"));
    setCaption(QStringLiteral("Moment"));
    setClientWidth(346);
    setClientHeight(246);
    setLeft(190);
    setTop(110);

    Label7 = make_control<TLabel>(this, "Label7", 152, 10, 64, 16, QStringLiteral("Bezeichnung"));
    Edit5 = make_control<TEdit>(this, "Edit5", 220, 8, 110, 21);
    Edit5->setMaxLength(10);
    Edit1 = make_control<TEdit>(this, "Edit1", 20, 20, 60, 21);
    Label1 = make_control<TLabel>(this, "Label1", 84, 22, 20, 16, QStringLiteral("kN"));
    Edit2 = make_control<TEdit>(this, "Edit2", 20, 100, 60, 21);
    Edit2->setNumbersOnly(true);
    Label2 = make_control<TLabel>(this, "Label2", 84, 102, 20, 16, QStringLiteral("mm"));
    Label3 = make_control<TLabel>(this, "Label3", 220, 34, 80, 16, QStringLiteral("Moment :"));
    Edit3 = make_control<TEdit>(this, "Edit3", 220, 50, 70, 21);
    Label4 = make_control<TLabel>(this, "Label4", 294, 52, 30, 16, QStringLiteral("kNm"));
    Edit4 = make_control<TEdit>(this, "Edit4", 20, 160, 60, 21);
    Edit4->setNumbersOnly(true);
    Label5 = make_control<TLabel>(this, "Label5", 84, 162, 20, 16, QStringLiteral("mm"));
    for (TEdit* e : {Edit1, Edit2, Edit3, Edit4})
        e->setText(QStringLiteral("0"));
    OK = make_control<TButton>(this, "OK", 240, 130, 90, 28, QStringLiteral("Übernehmen"));
    Bevel1 = make_control<TBevel>(this, "Bevel1", 4, 204, 338, 36);
    Label6 = make_control<TLabel>(this, "Label6", 10, 214, 320, 16,
                          QStringLiteral("Über Kraft und Hebelarm das Moment bestimmen."));
    Panel1 = make_control<TPanel>(this, "Panel1", 0, 0, 4, 4);
    Panel1->setVisible(false);
    setTag(-1);

    OK->OnClick = [this](TObject* s) { OKClick(s); };
    Edit1->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { Edit1KeyUp(s, k, sh); };
    Edit2->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { Edit2KeyUp(s, k, sh); };
    Edit3->OnKeyUp = [this](TObject* s, int& k, TShiftState sh) { Edit3KeyUp(s, k, sh); };
    for (TControl* c : std::initializer_list<TControl*>{OK, Edit1, Edit2, Edit3, Edit4})
        c->OnKeyPress = [this](TObject* s, QChar& k) { OKKeyPress(s, k); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnShow = [this](TObject*) { Panel1->setTag(0); };
    remember_on_entry(moment_numbers(this));
}

// While a text is no number the field that follows it keeps what it
// shows: a reader that dropped characters made "1,2,3" a force of 1,23 and
// its moment, which the check then took though the force was refused.
void Tmoment::Edit1KeyUp(TObject*, int&, TShiftState)
{
    const auto P = typed_value(Edit1->text());
    const auto a = typed_value(Edit2->text());
    if (P && a)
        Edit3->setText(FormatFloat(QStringLiteral("0.000"), moment_of(*P, *a)));
}

void Tmoment::Edit2KeyUp(TObject*, int&, TShiftState)
{
    const auto P = typed_value(Edit1->text());
    const auto a = typed_value(Edit2->text());
    if (!a)
        return;
    if (P)
        Edit3->setText(FormatFloat(QStringLiteral("0.000"), moment_of(*P, *a)));
    set_locked(Edit3, *a != 0);
}

void Tmoment::Edit3KeyUp(TObject*, int&, TShiftState)
{
    const auto M = typed_value(Edit3->text());
    const auto a = typed_value(Edit2->text());
    if (!M)
        return;
    if (a)
        Edit1->setText(FormatFloat(QStringLiteral("0.000"), force_of(*M, *a)));
    set_locked(Edit2, *M != 0);
}

void Tmoment::OKKeyPress(TObject*, QChar& Key)
{
    if (Key == QChar(27))
        Close();
}

void Tmoment::OKClick(TObject*)
{
    // A refused value keeps the dialog open: nothing is placed or changed.
    // The field that follows the others is locked again as the values put
    // back ask (an arm given: the moment follows; a moment given: no arm).
    if (!accept_numbers(moment_numbers(this))) {
        const bool arm = typed_value(Edit2->text()).value_or(0) != 0;
        set_locked(Edit3, arm);
        set_locked(Edit2, !arm && typed_value(Edit3->text()).value_or(0) != 0);
        return;
    }
    // Each field shows and keeps the number the check accepted ("1e3" is
    // 1000; a reader that drops the letter made it 13); empty is 0.
    for (const DialogNumber& f : moment_numbers(this))
        f.edit->setText(FloatToStr(judge_number(f.edit->text(), f.limits).value));
    if (tag() != -1 || element_change::bound(this)) {
        TADOQuery& q = input::ohne();
        const double M = typed_number(Edit3);
        const double a = typed_number(Edit2);
        const int record = element_change::seek(this, tag());
        if (record >= 1 && record <= q.RecordCount()) {
            q.setRecNo(record);
            q.Edit();
            q.FieldByName(QStringLiteral("Kraft1")).setAsFloat(M * 1000);
            q.FieldByName(QStringLiteral("Kraft2")).setAsFloat(typed_number(Edit1));
            q.FieldByName(QStringLiteral("XL1")).setAsFloat(a);
            q.FieldByName(QStringLiteral("X1")).setAsFloat(typed_number(Edit4));
            q.FieldByName(QStringLiteral("X")).setAsFloat(typed_number(Edit4));
            q.FieldByName(QStringLiteral("Text01")).setAsString(Edit5->text());
            q.FieldByName(QStringLiteral("Richtung")).setAsString(M < 0 ? QStringLiteral("1") : QStringLiteral("0"));
            q.FieldByName(QStringLiteral("LK")).setAsString(a > 0 ? QStringLiteral("MOK") : QStringLiteral("MO"));
            q.Post();
        }
        DBTeile->Button2Click(nullptr);
        DBTeile->Close();
        input::show_element_list();
        input::recalculate_if_auto();
    }
    Panel1->setTag(1);
    Close();
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
    setTag(-1);
    OK->setCaption(input::text(365));
}

void Tmoment::FormActivate(TObject*)
{
    Font().setSize(Screen && Screen->pixelsPerInch() * 100 / 96 == 125 ? 7 : 8);
    setCaption(input::text(182));
    Label3->setCaption(input::text(182));
    Label6->setCaption(input::text(625));
    Label7->setCaption(input::text(43));
    // The label stands before its field, ending there however long the
    // word is in this language.
    const int word = QFontMetrics(Label7->font()).horizontalAdvance(Label7->caption());
    Label7->setBounds(Edit5->left() - 4 - word, Label7->top(), word, Label7->height());
}

void Tmoment::FormClose(TObject*, TCloseAction&)
{
    input::end_placement();
    if (Panel1->tag() == 0) {
        if (Kurzzeichen)
            Kurzzeichen->setTag(5);
        for (TEdit* e : {Edit1, Edit2, Edit3, Edit4})
            e->setText(QStringLiteral("0"));
    }
    setTag(-1);
}

void Tmoment::FormPaint(TObject*)
{
    update();
}

void Tmoment::paintEvent(QPaintEvent* e)
{
    TForm::paintEvent(e);
    QPainter p(this);
    p.setPen(QPen(Qt::blue, 1));
    p.setBrush(Qt::blue);
    p.drawLine(10, 50, 150, 50);
    p.drawPolygon(QPolygon({QPoint(150, 50), QPoint(130, 45), QPoint(130, 55)}));
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(150, 45, 150, 175);
    p.drawLine(50, 50, 50, 155);
    p.drawLine(15, 190, 150, 190);
    p.drawLine(15, 155, 100, 155);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(50, 50), QPoint(48, 60), QPoint(52, 60)}));
    p.drawPolygon(QPolygon({QPoint(50, 155), QPoint(48, 145), QPoint(52, 145)}));
    p.drawPolygon(QPolygon({QPoint(150, 190), QPoint(140, 192), QPoint(140, 188)}));
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(100, 155, 200, 155);
}
