// The statics report's tables of point loads, distributed loads and
// bearings: headings in the print language and one value of the current row.
// In the ceiling construction with anchors the point loads and bearings come
// from the ceiling calculation (raw numbers, formatted here); otherwise from
// the report lists, whose fields are already formatted. The pipe clamp at
// the ceiling takes its bearing forces from the clamp's own statics.
#include "ReportVariables.h"

#include "Berechnung_deu.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Fastseitenu.h"
#include "Grids.h"
#include "Kbelastungu.h"
#include "NumberRoutines.h"
#include "Report.h"
#include "StaticsRowValues.h"
#include "StdCtrls.h"
#include "StoredNames.h"
#include "TextLookup.h"
#include "UserDataSet.h"
#include "datenmodul1.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"

#include <cmath>

namespace {

QString rows_text(int n)
{
    return lookup_text(n, 10);
}

// A load's name as the ceiling calculation lists it: the program's own
// names in the print language.
QString rows_stored_name(const QString& stored)
{
    return stored_name_shown(stored, rows_text);
}

bool rows_ceiling_with_anchors()
{
    return matrix4C && matrix4C->DE_AN_Pontix->down();
}

// Line RecNo of a report list; a record beyond the list raises the list's
// index error, as the report commands size the data sets from these lists.
QString rows_list_line(TListBox* list, const QString& dataSet)
{
    return list ? list->items().Strings(report_rec_no(dataSet)) : QString();
}

QString rows_point_load_line()
{
    if (rows_ceiling_with_anchors())
        return rows_list_line(berechnung_DE ? berechnung_DE->LB_Bel_V : nullptr, QStringLiteral("UserPage2_1"));
    return rows_list_line(fastseiten ? fastseiten->LB_PL : nullptr, QStringLiteral("UserPage2_1"));
}

int rows_record_count(const QString& dataSet)
{
    if (!DataModule1)
        return 0;
    const UserDataSet* set = DataModule1->frxReport1->findDataSet(dataSet);
    return set ? set->RecordCount() : 0;
}

// A point-load row value: the field of the report list, or of the ceiling
// calculation's load list through its conversion.
void rows_point_load(ReportBranchTable& t, const char* name, int listField, int ceilingField,
                     QString (*convert)(const QString&) = nullptr)
{
    t.add(QLatin1String(name), [=](ReportCall& c) {
        const QString line = rows_point_load_line();
        if (!rows_ceiling_with_anchors()) {
            c.set(extract_field(line, listField));
            return;
        }
        const QString field = extract_field(line, ceilingField);
        c.set(convert ? convert(field) : field);
    });
}

// A bearing row value in the ceiling construction with anchors: a cell of
// the bearing grid below its two heading rows, empty for a record without
// an anchor row.
QString rows_anchor_cell_value(int column, QString (*convert)(const QString&))
{
    TStringGrid* grid = KBelastungen ? KBelastungen->StringGrid1 : nullptr;
    const int recNo = report_rec_no(QStringLiteral("UserPage2_3"));
    if (!grid || recNo >= grid->rowCount() - 2)
        return QString();
    if (column < 0)
        return FormatFloat(QStringLiteral("0.00"), 0.0);
    const QString cell = grid->cells(column, recNo + 2);
    return convert ? convert(cell) : cell;
}

bool rows_pipe_clamp()
{
    return konstruktionsauswahl && konstruktionsauswahl->SP_RS_DE->down();
}

// A force of the pipe clamp's bearing row. The clamp has no member for the
// beam analysis, so the support table behind the bearing list keeps no
// reactions; the clamp's statics write them into the bearing grid, one row
// per element at the element's position (column 4 Fy, column 9 Fx). The
// list line finds its row there by x and y; a spacer line or an element
// the grid does not hold keeps the list's field.
QString rows_clamp_force(const QString& line, int listField, int gridColumn)
{
    const QString listed = extract_field(line, listField);
    TStringGrid* grid = KBelastungen ? KBelastungen->StringGrid1 : nullptr;
    if (!grid || extract_field(line, 0).isEmpty())
        return listed;
    const long x = std::lround(parse_number(extract_field(line, 1)));
    const long y = std::lround(parse_number(extract_field(line, 2)));
    for (int r = 2; r < grid->rowCount(); ++r) {
        if (grid->cells(0, r).isEmpty() || std::lround(parse_number(grid->cells(1, r))) != x
            || std::lround(parse_number(grid->cells(2, r))) != y)
            continue;
        const QString cell = grid->cells(gridColumn, r);
        // A joint the load does not reach keeps its cells empty: no force.
        return cell.isEmpty() ? FormatFloat(QStringLiteral("0.00"), 0.0) : cell;
    }
    return listed;
}

// clampColumn: the bearing grid's column of the pipe clamp's force, -1 for
// a value the list gives in every kind.
void rows_bearing(ReportBranchTable& t, const char* name, int listField, int gridColumn,
                  QString (*convert)(const QString&) = nullptr, int clampColumn = -1)
{
    t.add(QLatin1String(name), [=](ReportCall& c) {
        if (rows_ceiling_with_anchors()) {
            c.set(rows_anchor_cell_value(gridColumn, convert));
            return;
        }
        const QString line =
            rows_list_line(fastseiten ? fastseiten->LB_LaBe : nullptr, QStringLiteral("UserPage2_3"));
        if (clampColumn >= 0 && rows_pipe_clamp()) {
            c.set(rows_clamp_force(line, listField, clampColumn));
            return;
        }
        c.set(extract_field(line, listField));
    });
}

void rows_heading(ReportBranchTable& t, const char* name, std::function<QString()> text)
{
    t.add(QLatin1String(name), [text = std::move(text)](ReportCall& c) { c.set(text()); });
}

QString rows_unit(const char* before, int n, const char* after = "]")
{
    return QLatin1String(before) + rows_text(n) + QLatin1String(after);
}

}  // namespace

void add_statics_row_branches(ReportBranchTable& t)
{
    // Point loads.
    rows_heading(t, "PL_Bez", [] { return rows_text(43); });
    rows_heading(t, "PL_xB", [] { return rows_unit("x [", 180); });
    rows_heading(t, "PL_yB", [] { return rows_unit("y [", 180); });
    rows_heading(t, "richtung", [] { return rows_text(213); });
    rows_heading(t, "PL_LastB", [] { return rows_unit("F [", 135); });
    rows_heading(t, "PL_MB", [] { return rows_unit("M [", 137); });
    rows_heading(t, "koordinaten", [] { return rows_text(145); });
    rows_heading(t, "Last", [] { return rows_text(157); });
    rows_heading(t, "Moment", [] { return rows_text(182); });

    rows_point_load(t, "PL_Bez01", 0, 3, rows_stored_name);
    t.add(QStringLiteral("PL_Bez02"), [](ReportCall& c) {
        const QString field = extract_field(rows_point_load_line(), 6);
        if (rows_ceiling_with_anchors()
            && report_rec_no(QStringLiteral("UserPage2_1")) == rows_record_count(QStringLiteral("UserPage2_1")) - 1)
            c.set(field + QLatin1Char('\n'));
        else
            c.set(field);
    });
    rows_point_load(t, "PL_x", 1, 0, statics_row_whole_mm);
    rows_point_load(t, "PL_y", 2, 1, statics_row_whole_mm);
    rows_point_load(t, "PL_R", 3, 4);
    rows_point_load(t, "PL_Last", 4, 2, statics_row_load_kn);
    rows_point_load(t, "PL_M", 5, 5);

    // Distributed loads: the report list in every kind.
    rows_heading(t, "SL_qLast", [] { return rows_text(206); });
    rows_heading(t, "SL_GLastB", [] { return rows_text(104); });
    rows_heading(t, "SL_xB", [] { return rows_unit("xqa [", 180); });
    rows_heading(t, "SL_yB", [] { return rows_unit("xqe [", 180); });
    rows_heading(t, "SL_qB", [] { return QLatin1String("[") + rows_text(135) + QLatin1Char('/') + rows_text(164) + QLatin1Char(']'); });
    rows_heading(t, "SL_GB", [] { return rows_unit("[", 135); });
    const char* distributed[] = {"SL_Bez01", "SL_xa", "SL_xe", "SL_Last", "SL_GLast", "SL_EG"};
    for (int field = 0; field < 6; ++field)
        t.add(QLatin1String(distributed[field]), [field](ReportCall& c) {
            c.set(extract_field(rows_list_line(fastseiten ? fastseiten->LB_SL : nullptr, QStringLiteral("UserPage2_2")),
                                field));
        });

    // Bearings and fixings; in the ceiling construction with anchors the
    // anchor rows of the bearing grid (column 4 the anchor force in kN).
    rows_bearing(t, "LaBe_Bez01", 0, 0);
    rows_bearing(t, "LaBe_x", 1, 1, statics_row_whole_mm);
    rows_bearing(t, "LaBe_y", 2, 2, statics_row_whole_mm);
    rows_bearing(t, "LaBe_dy", 3, 4, statics_row_anchor_deflection);
    rows_bearing(t, "LaBe_Fx", 4, -1, nullptr, 9);
    rows_bearing(t, "LaBe_Fy", 5, 4, statics_row_anchor_force, 4);
    rows_bearing(t, "LaBe_Mom", 6, -1);

    rows_heading(t, "LaBe_Ort", [] { return rows_text(194); });
    rows_heading(t, "LaBe_LK", [] { return rows_text(156); });
    rows_heading(t, "LaBe_xB", [] { return rows_unit("x [", 180); });
    rows_heading(t, "LaBe_yB", [] { return rows_unit("y [", 180); });
    rows_heading(t, "LaBe_dyB", [] { return rows_unit("dy [", 180); });
    rows_heading(t, "LaBe_FxB", [] { return rows_unit("Fx [", 135); });
    rows_heading(t, "LaBe_FyB", [] { return rows_unit("Fy [", 135); });
    rows_heading(t, "LaBe_M", [] { return rows_unit("M [", 137); });
}
