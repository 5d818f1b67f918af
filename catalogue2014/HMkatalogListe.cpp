// The catalogue list: the loader every database category runs, the grid's
// painting and the product pictures below it.
#include "HMkatalog.h"

#include <QRegularExpression>

#include "ADODB.h"
#include "Buttons.h"
#include "CataloguePictures.h"
#include "CategoryPanels.h"
#include "ComCtrls.h"
#include "DataModule1.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "KatalogKategorien.h"
#include "Katalogtexte.h"
#include "PaintControls.h"
#include "UserLists.h"
#include "StartupRules.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "speicher_Traeger.h"

#include <algorithm>

#include <QRegularExpression>

namespace {

QString pattern_text(const TField& f, const QString& pattern)
{
    return FormatFloat(pattern, f.AsFloat());
}

// A number the catalogue keeps as text; read with either separator so the
// value does not depend on the user's number settings.
QString number_text(const QString& text, const QString& pattern)
{
    // The list reader is tried first; only text it rejects goes on to StrToFloat.
    double v = 0;
    if (!try_read_list_number(text, v))
        v = StrToFloat(text);
    return FormatFloat(pattern, v);
}

}  // namespace

// Finds the category the grid currently shows: the first one in table order that belongs to the
// active tab and whose panel is open, or nullptr when none is. Painting and pictures both depend
// on it, and load_category keeps it unambiguous within a group by collapsing the other panels.
const CategoryDef* THMkatalog::expanded_category() const
{
    const int page = PageControl1->activePageIndex();
    for (const CategoryDef& d : catalogue_categories())
        if (d.page == page && !CategoryPanel(d.panel)->collapsed())
            return &d;
    return nullptr;
}

// Panels without a category, and the special lists, are passed over here; the special lists have
// their own expand handlers.
void THMkatalog::CategoryExpand(int panel)
{
    const CategoryDef* def = category_of_panel(panel);
    if (def && !def->special)
        load_category(*def);
}

// Rebuilds StringGrid2 for one category through the shared query ADOQuery_ZEI_AL. Row 0 holds the
// title in column 23, row 2 the column names, row 3 the units, and records start at row 4. Column
// 23 also keeps each record's designation. The drawing code relies on these positions, so both
// sides must change together.
void THMkatalog::load_category(const CategoryDef& def)
{
    TCategoryPanel* own = CategoryPanel(def.panel);
    collapse_group_except(own->panelGroup(), own);
    buttonOfPanel_.at(def.panel)->setDown(true);
    PageControl1->setActivePageIndex(def.page);
    StringGrid2->Show();
    // Cleared up front because a layout need not fill every column, while drawing and picture
    // choice read fixed columns such as 8, 9, 10 and 23. Leftovers of the previous list would show
    // up there.
    for (int r = 0; r < StringGrid2->rowCount(); ++r)
        for (int c = 0; c <= 24; ++c)
            StringGrid2->setCells(c, r, QString());
    const int flag = language_flag();
    auto text = [flag](int n) { return lookup_catalogue_text(n, flag); };

    const int item = ComboBox(def.combo)->itemIndex();
    TADOQuery* q = DataModule1->ADOQuery_ZEI_AL;
    q->Close();
    q->SQL.Clear();
    for (const QString& line : def.sql(item))
        q->SQL.Add(line);
    // The parameter can only be looked up once the SQL text is in place, and it needs its value
    // before Open. A name the query does not know is skipped.
    if (!def.paramName.isEmpty())
        if (TParameter* p = q->Parameters.FindParam(def.paramName))
            p->setValue(def.paramValue);
    q->Open();
    // Sorting applies to the opened record set, so it has to follow Open.
    if (!def.sort.isEmpty())
        q->setSort(def.sort);

    const bool basis = SpeedButton1->down();
    Memo1->Clear();
    for (const QString& line : def.remarks(item, basis, text))
        Memo1->lines().Add(line);
    Panel42->Hide();
    Panel7->Hide();
    if (def.legend)
        Panel7->Show();

    // With minOneRow an empty result still gives one data row: n goes from 0 to 1 and the grid
    // gets 5 rows.
    int n = q->RecordCount();
    if (n < 1 && def.minOneRow)
        n = 1;
    // Four heading rows come before the data, so 12 records give 16 rows, with data in rows 4 to
    // 15.
    StringGrid2->setRowCount(n + 4);
    StringGrid2->setColWidths(0, 10);
    StringGrid2->setColWidths(1, 120);
    StringGrid2->setCells(23, 0, expand_text_template(def.title, text));

    const LayoutDef& layout = layout_of(def, basis);
    // All data columns start hidden with width -1; the layout then opens the ones it uses. Without
    // this, columns of the previous layout would stay visible.
    for (int c = 2; c <= 24; ++c)
        StringGrid2->setColWidths(c, -1);
    for (const ColumnDef& col : layout.columns) {
        const QString name = expand_text_template(col.name, text);
        StringGrid2->setCells(col.col, 2, name);
        StringGrid2->setCells(col.col, 3, col.unit);
        int w = col.width;
        // A width of 0 in the layout means the column is measured from its translated heading,
        // with the layout's minimum passed along.
        if (w == 0)
            w = computed_column_width(StringGrid2->Canvas()->TextWidth(name), layout.minWidth);
        StringGrid2->setColWidths(col.col, w);
    }
    // Must come after the layout loop, because it overrides any width given there. These columns
    // carry values for the code, not for the reader: 8 and 9 choose the pictures, 10 holds the
    // cold-work mark of the rails.
    for (int c : {8, 9, 10})
        StringGrid2->setColWidths(c, -1);
    // Names and units are stored in rows 2 and 3 but stay hidden; StringGrid2DrawCell paints them
    // into rows 0 and 1.
    StringGrid2->setRowHeights(2, -1);
    StringGrid2->setRowHeights(3, -1);

    q->First();
    for (int i = 0; i < n; ++i) {
        const int row = 4 + i;
        // An empty result still shows one row, written from empty fields.
        const bool record = !q->Eof() && !q->IsEmpty();
        auto field_text = [&](const QString& name) { return record ? q->FieldByName(name).AsString() : QString(); };
        auto field_number = [&](const QString& name, const QString& pattern) {
            return record ? pattern_text(q->FieldByName(name), pattern) : FormatFloat(pattern, 0);
        };
        StringGrid2->setCells(23, row, field_text(def.designation));
        for (const ColumnDef& col : layout.columns) {
            const CellValue& v = col.value;
            QString cell;
            switch (v.kind) {
            case CellValue::Text:
                cell = field_text(v.field);
                break;
            case CellValue::TidyText: {
                // The catalogue keys its mounting angles by "Stahl ,galvanisch
                // verzinkt"; the list shows the material as it is written.
                static const QRegularExpression blankBeforeComma(QStringLiteral(" +, *"));
                // Needs at least one blank before the comma: "Stahl ,galvanisch" becomes "Stahl,
                // galvanisch", while "Stahl,galvanisch" stays as it is.
                cell = field_text(v.field).replace(blankBeforeComma, QStringLiteral(", "));
                break;
            }
            case CellValue::Pattern:
                cell = field_number(v.field, v.arg);
                break;
            case CellValue::PlaceNumber:
                // Zero and negative values count as missing here. PlaceEmpty below tests for empty
                // text instead, so with the pattern "0.0" a stored 0 shows as " - " here but as
                // "0.0" there.
                cell = record && q->FieldByName(v.field).AsFloat() > 0 ? field_number(v.field, v.arg)
                                                                        : QStringLiteral(" - ");
                break;
            case CellValue::PlaceEmpty:
                cell = field_text(v.field).isEmpty() ? QStringLiteral(" - ") : field_number(v.field, v.arg);
                break;
            case CellValue::PlaceText:
                cell = field_text(v.field).isEmpty() ? QStringLiteral(" - ") : field_text(v.field);
                break;
            case CellValue::Literal:
                cell = v.arg;
                break;
            case CellValue::Norm:
                cell = field_text(v.field).isEmpty() ? QStringLiteral(" - ") : QStringLiteral("DIN ") + field_text(v.field);
                break;
            case CellValue::NormOrEmpty:
                cell = field_text(v.field).isEmpty() ? QString() : QStringLiteral("DIN ") + field_text(v.field);
                break;
            case CellValue::NumberText:
                // Empty text is caught first, since number_text expects something it can convert.
                cell = field_text(v.field).isEmpty() ? QStringLiteral(" - ") : number_text(field_text(v.field), v.arg);
                break;
            case CellValue::CatalogueRailYield: {
                // A yield strength that is no number shows as the catalogue
                // holds it, so the rest of the list still loads.
                const CatalogueRailYield y = catalogue_rail_yield(field_text(v.field));
                cell = y.readable ? FormatFloat(QStringLiteral("0"), y.fy) : field_text(v.field);
                break;
            }
            case CellValue::RailMark:
                cell = catalogue_rail_yield(field_text(v.field)).coldWorked ? QStringLiteral("*") : QString();
                break;
            case CellValue::PipeDry:
                if (def.pipeRule == PipeWeightRule::ComputedSteel)
                    cell = FormatFloat(QStringLiteral("0.00"),
                                       record ? computed_steel_weights(q->FieldByName("Durchmesser").AsFloat(),
                                                                       q->FieldByName("WS").AsFloat()).dry
                                              : 0.0);
                else
                    cell = field_number(QStringLiteral("Gewicht_ow"), QStringLiteral("0.00"));
                break;
            case CellValue::PipeWet:
                if (def.pipeRule == PipeWeightRule::ComputedSteel) {
                    cell = FormatFloat(QStringLiteral("0.00"),
                                       record ? computed_steel_weights(q->FieldByName("Durchmesser").AsFloat(),
                                                                       q->FieldByName("WS").AsFloat()).wet
                                              : 0.0);
                } else if (def.pipeRule == PipeWeightRule::WaterAdded) {
                    // From the values as shown: D, s and the dry weight with
                    // two decimals.
                    const double D = StrToFloat(StringGrid2->cells(2, row));
                    // Columns 2, 3 and 6 of this row are read back from the grid, so the layout
                    // must list them before this column; each cell is stored at the end of its own
                    // pass.
                    const double s = StrToFloat(StringGrid2->cells(3, row));
                    const double g = StrToFloat(StringGrid2->cells(6, row));
                    cell = FormatFloat(QStringLiteral("0.00"), water_added_weight(D, s, g));
                } else {
                    cell = field_number(QStringLiteral("Gewicht_mw"), QStringLiteral("0.00"));
                }
                break;
            }
            StringGrid2->setCells(col.col, row, cell);
        }
        // The placeholder row has no record behind it, so the query is not moved on.
        if (record)
            q->Next();
    }

    if (StringGrid2->rowCount() > 4) {
        // The current cell is parked in hidden column 8, so only the row is marked and no visible
        // cell stands out.
        StringGrid2->setCol(8);
        StringGrid2->setRow(4);
    }
    StringGrid2->Invalidate();
    // Called directly so that the pictures follow the new list even when the row number in Edit1
    // stays the same.
    Edit1Change(this);
}

void THMkatalog::StringGrid2SelectCell(TObject*, int, int, bool&)
{
    // The highlight runs across the whole row, so the row being left must be repainted as well as
    // the new one.
    StringGrid2->Invalidate();
}

void THMkatalog::StringGrid2FixedCellClick(TObject*, int, int ARow)
{
    // Rows 0 to 3 are headings and never become the current row.
    if (ARow < 4)
        return;
    StringGrid2->setRow(ARow);
    StringGrid2->setCol(8);
    StringGrid2->Invalidate();
}

// Paints each cell by hand, and also keeps other controls in step: drawing the current row writes
// its number to Edit1, which drives the pictures, and the special lists' button is shown and
// placed from here. A repaint is therefore more than cosmetic.
void THMkatalog::StringGrid2DrawCell(TObject*, int ACol, int ARow, TRect Rect, int)
{
    TCanvas* cv = StringGrid2->Canvas();
    const int current = StringGrid2->row();
    cv->Brush().setStyle(bsClear);
    if (ACol == 0 && ARow == current && ARow >= 4) {
        cv->Pen().setColor(clBlack);
        cv->Brush().setStyle(bsSolid);
        cv->Brush().setColor(clBlack);
        cv->Polygon({Point(Rect.Left + 2, Rect.Top + 3), Point(Rect.Left + 7, Rect.Top + 8),
                     Point(Rect.Left + 2, Rect.Top + 13)});
        cv->Brush().setStyle(bsClear);
    }
    cv->Font().setColor(clBlack);
    // Column 1 shows the text kept in column 23: the list title in row 0, the designation in data
    // rows.
    if (ACol == 1)
        cv->TextOut(Rect.Left + 2, Rect.Top + 2, StringGrid2->cells(23, ARow));
    cv->Pen().setColor(clBlack);
    cv->Brush().setStyle(bsSolid);
    cv->Brush().setColor(clWindow);
    if (ARow == current && ACol >= 2) {
        cv->Brush().setColor(RGB(255, 255, 0));
        if (ARow >= 4)
            Edit1->setText(QString::number(ARow));
    }
    // Drawn one pixel beyond the cell on each side, so neighbouring frames overlap into a single
    // line.
    if (ARow >= 4 && ACol >= 2)
        cv->Rectangle(Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);

    const CategoryDef* def = expanded_category();
    const bool basis = SpeedButton1->down();
    // Set before the early return below, so the button also disappears when no category is open.
    Button1->setVisible(def && def->special);
    if (!def || ARow == 2 || ARow == 3)
        return;
    const LayoutDef& layout = layout_of(*def, basis);
    // A column named in neither alignment list gets its frame but no text; if it is in both, left
    // wins.
    const bool left = std::find(layout.left.begin(), layout.left.end(), ACol) != layout.left.end();
    const bool right = std::find(layout.right.begin(), layout.right.end(), ACol) != layout.right.end();

    // Cold-worked rails: their yield strength stands on the legend's blue.
    if (def->panel == 10 && basis && ACol == 11 && ARow >= 4 && rail_cold_work_marked(StringGrid2->cells(10, ARow))) {
        // Painted over the row's own fill, so the blue also replaces the yellow of the current
        // row; the text follows on top.
        cv->Brush().setColor(legend_colour());
        cv->Rectangle(Rect.Left - 1, Rect.Top - 1, Rect.Right + 1, Rect.Bottom + 1);
    }
    // The button sits at the right edge of column 9 for panel 26 and of column 7 for the other
    // special lists, moving along with the current row.
    if (def->special && ARow == current && ARow >= 4 && ACol == (def->panel == 26 ? 9 : 7)) {
        Button1->setLeft(Rect.Right - 23);
        Button1->setTop(Rect.Top + 2);
        Button1->raise();
    }
    if (!left && !right)
        return;
    if (ARow >= 4) {
        const QString t = StringGrid2->cells(ACol, ARow);
        // Right-aligned text ends 4 pixels before the edge: with Rect.Right at 200 and a text 30
        // wide, x is 166.
        const int x = left ? Rect.Left + 2 : Rect.Right - cv->TextWidth(t) - 4;
        cv->TextOut(x, Rect.Top + 2, t);
    } else {
        // The two visible heading rows borrow from the hidden ones: row 0 shows the name from row
        // 2, row 1 the unit from row 3.
        const QString t = StringGrid2->cells(ACol, ARow + 2);
        cv->Brush().setStyle(bsClear);
        const int x = left ? Rect.Left + 2 : Rect.Right - cv->TextWidth(t) - 4;
        cv->TextOut(x, Rect.Top + 2, t);
        cv->Brush().setStyle(bsSolid);
        cv->Brush().setColor(clWindow);
    }
}

// An empty name leaves the image's content as it was; visibility is up to the caller. Rail
// pictures come from speicher_Traeger when that window exists and holds the name, otherwise from
// the catalogue pictures like the rest.
void THMkatalog::show_picture(TImage* image, const QString& name)
{
    if (name.isEmpty())
        return;
    if (name.startsWith(QLatin1String("IM_Rail")) && speicher_Traeger) {
        if (TImage* stored = speicher_Traeger->picture(name)) {
            image->Picture()->Assign(stored->Picture());
            return;
        }
    }
    image->Picture()->Bitmap()->setImage(catalogue_picture(name));
}

void THMkatalog::Edit1Change(TObject*)
{
    StrToInt(Edit1->text());
    const int page = PageControl1->activePageIndex();
    if (page == 0) {
        const CategoryDef* def = expanded_category();
        if (def && def->pictures) {
            // The row comes from the grid itself, not from the number in Edit1.
            const int r = StringGrid2->row();
            const CategoryPictures p = category_pictures(*def->pictures, StringGrid2->cells(9, r),
                                                         StringGrid2->cells(8, r), SpeedButton1->down());
            Image5->setVisible(p.left.visible);
            show_picture(Image5, p.left.name);
            Image6->setVisible(p.right.visible);
            show_picture(Image6, p.right.name);
        }
    }
    // These tabs show no product pictures, so whatever the first tab left visible is hidden.
    if (page == 2 || page == 3 || page == 4) {
        Image5->Hide();
        Image6->Hide();
    }
}
