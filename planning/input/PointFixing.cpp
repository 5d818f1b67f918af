/*
 * Places or changes an anchor or a profile holder from the controls of its form.
 * take_over_point_fixing checks the typed position, finds out which row is being changed and has
 * check_point_fixing judge the position against the rows just read; only PointRefusal::None leads
 * to write_row. Unless element_change has bound the form, the Tag of the target decides: -1 places
 * a new fixing, 1 and up names the row to change.
 */
#include "PointFixing.h"
#include "NumberField.h"

#include "ADODB.h"
#include "ChangeBinding.h"
#include "ElementKind.h"
#include "ExtCtrls.h"
#include "InputCommon.h"
#include "PaintControls.h"
#include "PointDialogs.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "Zfl01.h"

namespace {

void write_row(const PointFixingControls& c, int x, int y)
{
    TADOQuery& q = input::ohne();
    const bool change = element_change::bound(c.form) || c.target->tag() >= 0;
    if (!change) {
        q.Append();
    } else {
        // A result below 1 means no row to change, and nothing is written. The row must be made
        // current before Edit, which works on the current record.
        const int target = element_change::seek(c.form, c.target->tag());
        if (target < 1)
            return;
        q.setRecNo(target);
        q.Edit();
    }
    const QString name = c.holders ? QStringLiteral("Profilhalter") : QStringLiteral("Anker");
    q.FieldByName(QStringLiteral("LK")).setAsString(c.holders ? element_kind::ProfileHolder : element_kind::Anchor);
    q.FieldByName(QStringLiteral("Kurzzeichen")).setAsString(name);
    q.FieldByName(QStringLiteral("Bauteil")).setAsString(name);
    q.FieldByName(QStringLiteral("Text01")).setAsString(QString());
    q.FieldByName(QStringLiteral("Kraft1")).setAsInteger(0);
    for (const char* f : {"X", "X1"})
        q.FieldByName(QLatin1String(f)).setAsInteger(x);
    for (const char* f : {"Y", "Y1"})
        q.FieldByName(QLatin1String(f)).setAsInteger(y);
    q.FieldByName(QStringLiteral("Richtung")).setAsString(QStringLiteral("0"));
    q.Post();
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}

}  // namespace

void take_over_point_fixing(const PointFixingControls& c)
{
    TADOQuery& q = input::ohne();
    const int target = c.target->tag();
    // An empty x is a missing input, refused by the field's own message
    // like any other that is no position. An empty y stands for 0; what is
    // typed must be a position.
    // Taken as whole millimetres below.
    std::vector<DialogNumber> fields = position_numbers(c.x, c.y, true);
    // y is the last entry of the list. Left empty it passes the check, and typed_number below then
    // returns its fallback 0.
    fields.back().empty = EmptyField::Kept;
    if (!accept_numbers(fields))
        return;
    const int x = int(typed_number(c.x));
    const int y = int(typed_number(c.y));
    const std::vector<OhneRow> rows = read_ohne_rows(q);
    // Stays 0 for a new fixing; for a change it tells the check which row is the one being
    // changed.
    int changed_id = 0;
    if (element_change::bound(c.form)) {
        changed_id = int(element_change::bound_id(c.form));
    } else if (target >= 0) {
        if (target < 1 || target > int(rows.size()))
            return;
        // The Tag counts rows from 1, the vector from 0: Tag 3 reads rows[2].
        changed_id = rows[size_t(target - 1)].ID;
    }
    switch (check_point_fixing(rows, x, c.holders, changed_id)) {
    case PointRefusal::None:
        write_row(c, x, y);
        break;
    case PointRefusal::Occupied:
        input::message(input::text(927), 360);
        break;
    case PointRefusal::NearCarrierEnd:
        input::message(input::text(1015) + QStringLiteral(" = %1 mm").arg(kFixingEndClearance), 360);
        break;
    case PointRefusal::NoCarrier:
        input::message((c.holders ? QStringLiteral("Trastel TXX ") : input::text(185) + QLatin1Char(' '))
                           + input::text(607),
                       360);
        break;
    }
    // Only a new placement with "more" ticked keeps the form open for the next one; a change ends
    // the placement even when it is ticked.
    if (c.more->checked() && c.target->tag() == -1) {
        c.form->Show();
    } else {
        input::end_placement();
        c.form->Close();
        input::recalculate_if_auto();
    }
    input::sort_ohne();
}
