// The portal report's saw-length list, order list with its weight and screw
// note, and the table of anchor and holder forces. Each branch reads the
// portal form, the workbench's frame choices and the frame statics' results
// afresh when the report asks; the row is the current record of the band's
// data set.
#include "ReportVariables.h"

#include "Berechnung_deu.h"
#include "Druck1.h"
#include "ExtCtrls.h"
#include "FrameOrder.h"
#include "Grids.h"
#include "PortalPartsList.h"
#include "PortalPartsNumbers.h"
#include "PortalReportSteps.h"
#include "Pu_de_stu.h"
#include "Pu_tx_de_fbu.h"
#include "ReportRun.h"
#include "Statik01.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "datenforu.h"

namespace {

namespace fo = frame_order;

QString parts_text(int n)
{
    return lookup_text(n, 10);
}

QString parts_f(const char* pattern, double v)
{
    return FormatFloat(QLatin1String(pattern), v);
}

int parts_span()
{
    return StrToInt(PU_TX_DE_FB ? PU_TX_DE_FB->Edit5->text() : QString());
}

// The holder code of section A1 as the workbench shows it.
QString parts_holder_shown()
{
    return Statik1 ? Statik1->Panel285->caption().trimmed() : QString();
}

// The 80 series' parts when the holder shown is the 80 series' one.
bool parts_series80()
{
    return parts_holder_shown() == fo::ordered_holder(true);
}

QString parts_printed_holder()
{
    return fo::printed_holder(parts_series80());
}

int parts_ceiling_y()
{
    return StrToInt(datenformular ? datenformular->Edit3->text() : QString());
}

// A holder load of the member check's grid (column 2), in kN or kNm.
double parts_grid_load(int row)
{
    return StrToFloat(berechnung_DE ? berechnung_DE->StringGrid4->cells(2, row) : QString()) / 1000.0;
}

PortalAnchorForces parts_forces()
{
    return portal_anchor_forces({parts_grid_load(1), parts_grid_load(2), parts_grid_load(3)},
                                {parts_grid_load(5), parts_grid_load(6), parts_grid_load(7)});
}

// The order list's footer is printed when the parts-list window started the
// report or the print range asks for the order list.
bool parts_footer_wanted()
{
    const ReportRun* run = current_report_run();
    if ((run && run->partsListMode) || (PU_DE_ST && PU_DE_ST->tag() != 0))
        return true;
    const int orderListItem = 7;
    return Drucken && Drucken->CheckListBox1->items().Count() > orderListItem &&
           Drucken->CheckListBox1->checked(orderListItem);
}

using PartsRowValue = std::function<QString(int row)>;

void add_parts_row(ReportBranchTable& t, const char* name, const char* dataSet, PartsRowValue value)
{
    const QString set = QLatin1String(dataSet);
    t.add(QLatin1String(name), [set, value](ReportCall& c) { c.set(value(report_rec_no(set))); });
}

// The portal's parts list as the parts window shows it, in the report's
// language; empty when the catalogue lacks a part (the report command
// refuses such a portal before it prints).
PortalPartsList parts_list()
{
    const PortalPartsRead read = report_step_portal_parts();
    return read.missing.isEmpty() ? portal_parts_list(read.input, 10) : PortalPartsList{};
}

// A cell of a row of one of the list's tables, empty outside it.
QString parts_cell(const std::vector<PortalPartsRow>& rows, int row, int col)
{
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)][size_t(col)] : QString();
}

void add_parts_saw_list(ReportBranchTable& t)
{
    const std::pair<const char*, int> columns[] = {
        {"PU_Anzahl", 0}, {"PU_AN", 1}, {"PU_menge", 2}, {"PU_einheit", 3}, {"PU_bezeichnung", 4}};
    for (const auto& [name, col] : columns) {
        const int c = col;
        add_parts_row(t, name, "frxUser_ST", [c](int row) { return parts_cell(parts_list().sawRows, row, c); });
    }
}

void add_parts_order_list(ReportBranchTable& t)
{
    const char* be = "frxUser_BE";
    add_parts_row(t, "PU_position", be, [](int row) { return parts_f("0", row + 1); });
    const std::pair<const char*, int> columns[] = {
        {"PU_AN_B", 1}, {"PU_menge_B", 2}, {"PU_einheit_B", 3}, {"PU_bezeichnung_B", 4}};
    for (const auto& [name, col] : columns) {
        const int c = col;
        add_parts_row(t, name, be, [c](int row) {
            const PortalPartsList list = parts_list();
            // Below the list the unit stays "Stück", as it always printed.
            if (c == 3 && row >= int(list.orderRows.size()))
                return parts_text(393);
            return parts_cell(list.orderRows, row, c);
        });
    }

    t.add(QStringLiteral("PU_gewicht"), [](ReportCall& c) {
        if (!parts_footer_wanted())
            return c.set(QString());
        c.set(parts_f("0.0 kg", parts_list().weight) + QLatin1Char(' ') + parts_text(1021) + QStringLiteral(" \n"));
    });
    t.add(QStringLiteral("PU_info"), [](ReportCall& c) {
        if (!parts_footer_wanted())
            return c.set(QString());
        const QString piece = parts_text(393);
        c.set(QStringLiteral("\n*) ") + parts_text(1019) + QLatin1Char(' ') + parts_f("0", parts_list().screwsNeeded)
              + QLatin1Char(' ') + piece + QLatin1Char(' ') + parts_text(1018) + QLatin1Char(' ') + fo::ordered_screw()
              + QStringLiteral(" \n") + parts_text(1020) + QStringLiteral(" (") + QString::number(fo::kScrewPack)
              + QLatin1Char(' ') + piece + QLatin1Char(')'));
    });
}

void add_parts_force_table(ReportBranchTable& t)
{
    // The headings of the two parts lists, in the report's language.
    t.add(QStringLiteral("PU_saegeliste"), [](ReportCall& c) { c.set(parts_text(1555)); });
    t.add(QStringLiteral("PU_bestellliste"), [](ReportCall& c) { c.set(parts_text(1556)); });

    const std::pair<const char*, int> headings[] = {{"Anker_trastel", 4}, {"Normalkraft", 188}, {"Lager", 153},
                                                    {"Anzahl", 514},      {"Position", 1044},   {"Scherkraft", 226},
                                                    {"Res_kraft", 212}};
    for (const auto& [name, n] : headings) {
        // "Anzahl" stands earlier in the chain too, with the same text; a
        // branch already there answers both places.
        if (t.branch(QLatin1String(name)))
            continue;
        const int number = n;
        t.add(QLatin1String(name), [number](ReportCall& c) { c.set(parts_text(number)); });
    }

    const char* anchor = "frxUser_PUTrastel";
    const char* holder = "frxUser_PUTrastel_anker";
    auto anchorRow = [](int row) { return row >= 0 && row < 4; };
    auto holderRow = [](int row) { return row >= 0 && row < 2; };

    add_parts_row(t, "wbd_trastel", anchor,
                  [](int row) { return row == 0 || row == 2 ? parts_printed_holder() : QString(); });
    add_parts_row(t, "LE_wbd_trastel", holder,
                  [holderRow](int row) { return holderRow(row) ? parts_printed_holder() : QString(); });
    add_parts_row(t, "x_trastel", anchor, [](int row) {
        int x = 0;
        return portal_anchor_x(row, parts_span(), portal_holder_offset(parts_holder_shown()), x) ? parts_f("0", x)
                                                                                                : QString();
    });
    add_parts_row(t, "LE_x_trastel", holder, [](int row) {
        int x = 0;
        return portal_holder_x(row, parts_span(), portal_holder_offset(parts_holder_shown()), x) ? parts_f("0", x)
                                                                                                : QString();
    });
    add_parts_row(t, "LE_y_trastel", holder,
                  [holderRow](int row) { return holderRow(row) ? parts_f("0", parts_ceiling_y()) : QString(); });
    // The ceiling's y on every row, as the table has always printed it.
    add_parts_row(t, "y_trastel", anchor, [](int) { return parts_f("0", parts_ceiling_y()); });

    using Pick = std::function<double(const PortalAnchorForces&, int)>;
    auto force = [&t](const char* name, const char* set, std::function<bool(int)> valid, Pick pick) {
        add_parts_row(t, name, set, [valid, pick](int row) {
            return valid(row) ? parts_f("0.00", pick(parts_forces(), row)) : QString();
        });
    };
    force("Normalkraft_trastel", anchor, anchorRow, [](const PortalAnchorForces& f, int r) { return f.normal[r]; });
    force("LE_Normalkraft_trastel", holder, holderRow,
          [](const PortalAnchorForces& f, int r) { return f.holderNormal[r]; });
    force("Scherkraft_trastel", anchor, anchorRow, [](const PortalAnchorForces& f, int r) { return f.shear[r]; });
    force("LE_Scherkraft_trastel", holder, holderRow,
          [](const PortalAnchorForces& f, int r) { return f.holderShear[r]; });
    force("Res_kraft_trastel", anchor, anchorRow, [](const PortalAnchorForces& f, int r) { return f.resultant[r]; });
    force("LE_Res_kraft_trastel", holder, holderRow,
          [](const PortalAnchorForces& f, int r) { return f.holderResultant[r]; });
}

}  // namespace

void add_portal_parts_branches(ReportBranchTable& table)
{
    add_parts_saw_list(table);
    add_parts_order_list(table);
    add_parts_force_table(table);
}
