// Moving the text label of a force or a pipe: the element list arms the
// label mode, the pointer drags a preview label over the canvas and the
// release stores the new position in the element's row.
#include "Zfl01.h"

#include "ADODB.h"
#include "DBTeile.h"
#include "ExtCtrls.h"
#include "FoundationRoutines.h"
#include "Grids.h"
#include "LabelPosition.h"
#include "PaintControls.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "datenmodul1.h"

namespace {
// The element list's current row in ohne: by the ID the list shows for it,
// so that a list older than the table cannot name another element.
bool locate_current_list_row(TADOQuery* ohne)
{
    TStringGrid* grid = DBTeile->StringGrid1;
    const int r = grid->row();
    if (r < 1)
        return false;
    const QString id = grid->cells(12, r);
    if (!id.isEmpty())
        return ohne->Locate(QStringLiteral("ID"), id.toLongLong());
    if (r > ohne->RecordCount())
        return false;
    ohne->setRecNo(r);
    return true;
}

void store_label(TADOQuery* ohne, int px, int py)
{
    if (!DBTeile || !locate_current_list_row(ohne))
        return;
    const int x = int(ohne->FieldByName(QStringLiteral("X")).AsFloat());
    const int y = int(ohne->FieldByName(QStringLiteral("Y")).AsFloat());
    const QString lk = ohne->FieldByName(QStringLiteral("LK")).AsString();
    const int direction = DBTeile->RadioGroup1->itemIndex();
    if (lk == QLatin1String("KF")) {
        const ForceLabelOffsets o = force_label_offsets(x, y, px, py);
        ohne->Edit();
        ohne->FieldByName(QStringLiteral("W04")).setAsInteger(direction);
        ohne->FieldByName(QStringLiteral("W05")).setAsInteger(o.w05);
        ohne->FieldByName(QStringLiteral("W06")).setAsInteger(o.w06);
        ohne->Post();
    } else if (lk == QLatin1String("RR")) {
        const int x1 = int(ohne->FieldByName(QStringLiteral("X1")).AsFloat());
        const int y1 = int(ohne->FieldByName(QStringLiteral("Y1")).AsFloat());
        ohne->Edit();
        ohne->FieldByName(QStringLiteral("XYPos")).setAsString(pipe_label_position(direction, x1, y1, px, py));
        ohne->Post();
    }
}
}  // namespace

void TGraph01::drag_label(TShiftState Shift, int X, int Y)
{
    if (textPos_x->tag() != 1 || !(Shift & ssLeft) || !DBTeile)
        return;
    // A scale below 1 would divide by zero in the millimetre position.
    const int s = std::max(1, StrToIntDef(Statik1->Edit1->text().trimmed(), 1));
    const double P = ScrollBar2->position();
    TFont& font = LabelTP->Font();
    font.setName(QStringLiteral("Arial"));
    font.setHeight(16);
    font.setOrientation(DBTeile->RadioGroup1->itemIndex() == 1 ? 900 : 0);
    TStringGrid* grid = DBTeile->StringGrid1;
    LabelTP->setCaption(drag_label_caption(grid->cells(6, grid->row())));
    const int xl = label_x_mm(X, P, s);
    const int yl = label_y_mm(parse_number(Edit7->text()));
    textPos_x->setText(QString::number(xl));
    textPos_y->setText(QString::number(yl));
    labelDragged_ = true;
    const double sn = s;
    LabelTP->setLeft(int((xl + 40) * sn / 100));
    LabelTP->setTop(int(Y - LabelTP->height() * 2.5 * sn / 100));
    LabelTP->setVisible(true);
}

void TGraph01::PaintBox1MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    if (textPos_x->tag() != 1)
        return;
    // A press and release without a movement in between has recorded no
    // position for this element: the read-outs still hold an earlier drag's
    // drop, which would move this label to another element's spot.
    if (labelDragged_ && DataModule1) {
        const int px = StrToInt(textPos_x->text().trimmed());
        const int py = StrToInt(textPos_y->text().trimmed());
        store_label(DataModule1->ADOQuery_BE_ohne, px, py);
    }
    labelDragged_ = false;
    PaintBox1->Invalidate();
    LabelTP->setVisible(false);
    textPos_x->setTag(0);
    if (DBTeile) {
        TStringGrid* grid = DBTeile->StringGrid1;
        for (int r = 1; r < grid->rowCount(); ++r)
            grid->setCells(0, r, QString());
        DBTeile->Panel7->setVisible(false);
    }
}
