/*
 * Changes a horizontal force already stored as a row of ohne, reusing the fields, number check and
 * close handler of the placing dialog. The form's tag holds the record to change and is -1 when
 * there is none. The button handler checks the input, finds the row, writes it, and then rebuilds
 * the element list, sorts and recalculates.
 */
#include "Eing_02.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "Buttons.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "NumberField.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zfl01.h"

FormRef<TEingabe02> Eingabe02;

TEingabe02::TEingabe02()
{
    setObjectName(QStringLiteral("Eingabe02"));
    setCaption(QStringLiteral("Änderung Kraft"));
    BitBtn1->setCaption(QStringLiteral("Ändern"));
    for (TControl* c : std::initializer_list<TControl*>{Label5, Edit2, Label6})
        c->setVisible(true);
    Edit2->setEnabled(false);
    Edit2->setColor(clBtnFace);
    ansicht01 = new TPanel(this);
    ansicht01->setObjectName(QStringLiteral("ansicht01"));
    ansicht01->setVisible(false);
    setTag(-1);

    // The base constructor's lambdas call the base methods, so click and activation are bound
    // again here to reach the versions of this class.
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    BitBtn1->OnKeyUp = nullptr;
    Edit_Kraft->OnKeyUp = nullptr;
    OnActivate = [this](TObject* s) { FormActivate(s); };
    // The form's Tag is the record being changed; showing keeps it.
    OnShow = nullptr;
}

void TEingabe02::FormActivate(TObject* s)
{
    // The base version comes first because it sets the placing dialog's title and button text,
    // which the next lines replace.
    TEingabe01::FormActivate(s);
    setCaption(input::text(698) + QLatin1Char(' ') + input::text(147));
    BitBtn1->setCaption(input::text(366));
}

void TEingabe02::BitBtn1Click(TObject*)
{
    // An empty force counts as no force and is stored as 0, whereas an empty x or y is refused
    // below.
    if (Edit_Kraft->text().isEmpty())
        Edit_Kraft->setText(QStringLiteral("0"));
    // All inputs are read before the row is put into edit state: a text
    // that is no number ends here with the row untouched.
    if (Edit1->text().trimmed().isEmpty() || Edit2->text().trimmed().isEmpty()) {
        input::message(input::text(399) + QLatin1Char('!'), 354);
        return;
    }
    if (!accept_numbers(numbers()))
        return;
    const double force = typed_number(Edit_Kraft);
    const double x = typed_number(Edit1);
    const double y = typed_number(Edit2);
    TADOQuery& q = input::ohne();
    const int record = element_change::seek(this, tag());
    // Without a matching row the dialog stays open and nothing is written.
    if (record < 1 || record > q.RecordCount())
        return;
    q.setRecNo(record);
    q.Edit();
    q.FieldByName(QStringLiteral("Kraft2")).setAsFloat(force);
    q.FieldByName(QStringLiteral("Text01")).setAsString(Edit3->text());
    q.FieldByName(QStringLiteral("X")).setAsFloat(x);
    q.FieldByName(QStringLiteral("X1")).setAsFloat(x);
    q.FieldByName(QStringLiteral("Y1")).setAsFloat(y);
    // The direction follows the sign: -12 gives "1", 12 gives "0", and a force of 0 also gives
    // "1".
    q.FieldByName(QStringLiteral("Richtung")).setAsString(force <= 0 ? QStringLiteral("1") : QStringLiteral("0"));
    q.Post();
    Close();
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
    DBTeile->Close();
    // Cleared only now, because seek() needs the record number and the inherited close handler
    // compares the tag with 0.
    setTag(-1);
    input::show_element_list();
    DBTeile->Button2Click(nullptr);
    input::sort_ohne();
    input::recalculate_if_auto();
}
