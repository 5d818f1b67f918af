#include "PlacementCommon.h"

#include "StorePictures.h"

#include "ADODB.h"
#include "Buttons.h"
#include "Canvas.h"
#include "ChangeBinding.h"
#include "DBGrids.h"
#include "ComCtrls.h"
#include "DBTeile.h"
#include "Einstellungen.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "InputCommon.h"
#include "NumberRoutines.h"
#include "PaintControls.h"
#include "RailsData.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "datenforu.h"
#include "datenmodul1.h"
#include "speicher.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace placement {

TADOQuery& ohne()
{
    return *DataModule1->ADOQuery_BE_ohne;
}

int konstruk()
{
    return input::konstruk();
}

QString text(int n)
{
    return lookup_text(n, 0);
}

std::vector<PlacedElement> element_rows()
{
    std::vector<PlacedElement> rows;
    TADOQuery& q = ohne();
    if (!q.Active())
        return rows;
    const int keep = q.RecNo();
    for (q.First(); !q.Eof(); q.Next()) {
        PlacedElement e;
        e.id = q.FieldByName(QStringLiteral("ID")).AsInteger();
        e.lk = q.FieldByName(QStringLiteral("LK")).AsString();
        e.X = q.FieldByName(QStringLiteral("X")).AsFloat();
        e.Y = q.FieldByName(QStringLiteral("Y")).AsFloat();
        e.X1 = q.FieldByName(QStringLiteral("X1")).AsFloat();
        e.Y1 = q.FieldByName(QStringLiteral("Y1")).AsFloat();
        e.W03 = q.FieldByName(QStringLiteral("W03")).AsFloat();
        e.richtung = int(q.FieldByName(QStringLiteral("Richtung")).AsFloat());
        rows.push_back(e);
    }
    if (keep > 0)
        q.setRecNo(keep);
    return rows;
}

qint64 current_id()
{
    TADOQuery& q = ohne();
    if (!q.Active() || q.IsEmpty())
        return 0;
    return q.FieldByName(QStringLiteral("ID")).AsInteger();
}

int record_of(qint64 id)
{
    if (id <= 0)
        return 0;
    TADOQuery& q = ohne();
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("ID")).AsInteger() == id)
            return q.RecNo();
    return 0;
}

bool write_row(const ElementRow& row, qint64 changeId)
{
    int recNo = 0;
    if (changeId > 0) {
        // The row was deleted meanwhile: the pending change has nothing to
        // write, and the user is told so.
        recNo = element_change::seek_id(changeId);
        if (recNo == 0)
            return false;
    }
    if (recNo > 0 && row_value(row, QStringLiteral("Kurzzeichen")).isValid()) {
        // An element changed in place keeps its short name: written in the
        // language of its placing, it names the same kind in any, and an
        // element taken over unchanged in another language than its file's
        // stays unchanged.
        ohne().setRecNo(recNo);
        const QString own = ohne().FieldByName(QStringLiteral("Kurzzeichen")).AsString();
        if (!own.isEmpty()) {
            ElementRow kept = row;
            for (ColumnValue& c : kept)
                if (c.column == QLatin1String("Kurzzeichen"))
                    c.value = own;
            post_row(&ohne(), kept, recNo);
            return true;
        }
    }
    post_row(&ohne(), row, recNo);
    return true;
}

void refuse(const QString& message)
{
    Application->MessageBox(message, text(360), MB_OK);
}

void refuse_kind(int kindText)
{
    refuse(text(kindText) + QLatin1Char(' ') + text(372));
}

bool refuse_past_column_end(double y, double along)
{
    const int k = konstruk();
    if (k <= 0)
        return false;
    const std::optional<ColumnEnd> column = column_end(read_editor_rows(ohne()));
    if (!column || !past_column_end(along, *column))
        return false;
    const double endHeight = column_height(k, column->end, env("Edit3"));
    const QString field = text(362) + QStringLiteral(" y");
    refuse(text(1976).arg(field, FloatToStr(y), column->designation, FloatToStr(endHeight)));
    return true;
}

bool change_marked(const TForm* dialog, const QString& kind, const std::function<void(qint64)>& take_over)
{
    // A dialog opened for a change changes its own element, whatever the
    // list marks now.
    if (element_change::bound(dialog)) {
        take_over(element_change::bound_id(dialog));
        return true;
    }
    TStringGrid* list = DBTeile->StringGrid1;
    TADOQuery& q = ohne();
    for (int r = 1; r < list->rowCount(); ++r) {
        if (list->cells(0, r) != QLatin1String("*") || r > q.RecordCount())
            continue;
        q.setRecNo(r);
        if (q.FieldByName(QStringLiteral("LK")).AsString() != kind)
            continue;
        take_over(current_id());
        return true;
    }
    return false;
}

void mark_changed_and_sort()
{
    input::mark_changed();
    input::sort_ohne();
}

void clear_marks()
{
    DBTeile->Button2Click(nullptr);
}

void rebuild_list()
{
    DBTeile->FormActivate(nullptr);
}

void recalculate_if_down()
{
    if (ZelPlan && ZelPlan->SpeedButton28->down())
        ZelPlan->SpeedButton28Click(nullptr);
}

void recalculate_if_auto()
{
    input::recalculate_if_auto();
}

void end_change()
{
    DBTeile->Close();
    if (ZelPlan)
        ZelPlan->SpeedButton23Click(nullptr);
    DBTeile->Button2Click(nullptr);
    input::recalculate_if_auto();
}

void cross_cursor()
{
    if (Graph01)
        Graph01->PaintBox1->setCursorId(crCross);
}

void repaint_canvas()
{
    if (Graph01)
        Graph01->PaintBox1->Invalidate();
}

void repaint_preview_box()
{
    if (Graph01)
        Graph01->PaintBox3->Invalidate();
}

void place_beside_editor(TForm* form, int& flag)
{
    input::place_beside_editor(form, flag);
}

int form_font_size()
{
    return Screen->pixelsPerInch() * 4 == 96 * 5 ? 7 : 8;
}

void set_column_title(TDBGrid* grid, int column, const QString& title, int least)
{
    if (column >= grid->Columns.Count())
        return;
    // Its font, its margin on either side; the grid widens the column further
    // where the header paints the title bold.
    const QHeaderView* header = grid->table_view()->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    TColumn& c = grid->Columns[column];
    c.Title.Caption = title;
    c.Width = std::max(least, header->fontMetrics().horizontalAdvance(title) + 2 * margin + 4);
    grid->LayoutChanged();
}

void set_glyph(TSpeedButton* b, const char* storeName)
{
    if (!speicher)
        return;
    if (auto* image = speicher->findChild<TImage*>(QLatin1String(storeName)))
        b->setGlyph(drawable_image(image->Picture()->Graphic()));
}

void set_turn_glyph(TSpeedButton* b)
{
    b->setGlyph(store_picture(QStringLiteral("IM_Drehen"), 22, 22));
}

void set_picture(TImage* image, const char* storeName)
{
    put_store_picture(image, QLatin1String(storeName));
}

bool follow_pointer()
{
    return Einstellungen && Einstellungen->CheckBox4->checked();
}

PreviewPlinths plinths()
{
    PreviewPlinths p;
    if (!datenformular)
        return p;
    const Tdatenformular* d = datenformular;
    const TPanel* kinds[] = {d->sockel1, d->sockel2, d->sockel3};
    const TEdit* xs[] = {d->Edit5, d->Edit9, d->Edit12};
    const TEdit* bs[] = {d->Edit7, d->Edit10, d->Edit13};
    const TEdit* hs[] = {d->Edit8, d->Edit11, d->Edit14};
    const TEdit* ys[] = {d->Edit15, d->Edit16, d->Edit17};
    for (int i = 0; i < 3; ++i) {
        const QString k = kinds[i]->caption().trimmed();
        p[size_t(i)].kind = k.size() == 1 ? char(k.at(0).toLatin1()) : '0';
        p[size_t(i)].x = parse_number(xs[i]->text());
        p[size_t(i)].B = parse_number(bs[i]->text());
        p[size_t(i)].H = parse_number(hs[i]->text());
        p[size_t(i)].Y = parse_number(ys[i]->text());
    }
    return p;
}

double env(const char* editName)
{
    if (!datenformular)
        return 0.0;
    const Tdatenformular* d = datenformular;
    const QLatin1String name(editName);
    const TEdit* edit = name == QLatin1String("lage0")    ? d->lage0
                        : name == QLatin1String("lagex0") ? d->lagex0
                        : name == QLatin1String("Edit1")  ? d->Edit1
                        : name == QLatin1String("Edit2")  ? d->Edit2
                        : name == QLatin1String("Edit3")  ? d->Edit3
                        : name == QLatin1String("Edit4")  ? d->Edit4
                                                          : nullptr;
    return edit ? parse_number(edit->text()) : 0.0;
}

}  // namespace placement
