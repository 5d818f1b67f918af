// The trestle fixed point's report: its inputs, results, clamp and order
// list. Every line reads the trestle window whatever report is prepared; the
// headings follow the print country, the order rows keep the language the
// calculation wrote them in.
#include "ReportVariables.h"

#include "ExtCtrls.h"
#include "F_punkte.h"
#include "FoundationRoutines.h"
#include "FixedPointPipeValues.h"
#include "Grids.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TextLookup.h"

namespace {

QString trestle_var_text(int n)
{
    return lookup_text(n, 10);
}

void trestle_var_add(ReportBranchTable& table, const char* name, std::function<QString()> value)
{
    table.add(QLatin1String(name), [value](ReportCall& call) { call.set(value()); });
}

// A line of the trestle window; empty while the window does not exist.
void trestle_var_add_window(ReportBranchTable& table, const char* name, std::function<QString(TFestp_01*)> value)
{
    table.add(QLatin1String(name), [value](ReportCall& call) { call.set(Festp_01 ? value(Festp_01) : QString()); });
}

QString trestle_var_number(const char* pattern, const TEdit* e)
{
    return FormatFloat(QLatin1String(pattern), parse_number(e->text()));
}

QString trestle_var_with_unit(const TPanel* p, const char* unit)
{
    return Trim(p->caption()) + QLatin1String(unit);
}

}  // namespace

void add_trestle_branches(ReportBranchTable& t)
{
    // Inputs
    trestle_var_add(t, "FP_rohr_FP", [] { return trestle_var_text(94) + QStringLiteral(" FP"); });
    trestle_var_add_window(t, "FP_rohr_FP_text", [](TFestp_01* f) { return trestle_var_number("0.0 kN", f->Edit1); });
    trestle_var_add(t, "FP_rohr_AD", [] { return trestle_var_text(215) + QStringLiteral(" Da"); });
    trestle_var_add_window(t, "FP_rohr_AD_text", [](TFestp_01* f) { return trestle_var_number("0.0 mm", f->Edit2); });
    trestle_var_add(t, "FP_rohr_WS", [] { return trestle_var_text(283) + QStringLiteral(" s"); });
    trestle_var_add_window(t, "FP_rohr_WS_text", [](TFestp_01* f) { return trestle_var_number("0.00 mm", f->Edit3); });
    trestle_var_add(t, "FP_rohr_SW", [] { return trestle_var_text(251) + QStringLiteral(" LST"); });
    trestle_var_add_window(t, "FP_rohr_SW_text", [](TFestp_01* f) { return trestle_var_number("0.0 m", f->Edit4); });
    trestle_var_add(t, "FP_rohr_AS", [] { return trestle_var_text(6) + QStringLiteral(" H"); });
    trestle_var_add_window(t, "FP_rohr_AS_text", [](TFestp_01* f) { return trestle_var_number("0 mm", f->Edit5); });
    trestle_var_add(t, "FP_rohr_ISO", [] { return trestle_var_text(125); });
    trestle_var_add_window(t, "FP_rohr_ISO_text", [](TFestp_01* f) { return f->Edit9->text(); });
    trestle_var_add(t, "FP_rohr_Bauform", [] { return trestle_var_text(25); });
    trestle_var_add_window(t, "FP_rohr_Bauform_text", [](TFestp_01* f) {
        return trestle_var_text(f->RadioGroup1->itemIndex() == 0 ? 264 : 265);
    });
    trestle_var_add_window(t, "FP_rohr_G", [](TFestp_01* f) {
        return trestle_var_text(219) + QStringLiteral(" G' ") + f->Panel12->caption();
    });
    trestle_var_add_window(t, "FP_rohr_G_text", [](TFestp_01* f) { return trestle_var_with_unit(f->Panel16, " kg/m"); });

    // Results
    trestle_var_add(t, "FP_rohr_GFK", [] { return trestle_var_text(108); });
    trestle_var_add_window(t, "FP_rohr_GFK_text", [](TFestp_01* f) { return trestle_var_with_unit(f->Panel17, " kN"); });
    trestle_var_add(t, "FP_rohr_LL", [] { return trestle_var_text(161) + QStringLiteral(" LL"); });
    trestle_var_add_window(t, "FP_rohr_LL_text", [](TFestp_01* f) { return trestle_var_with_unit(f->Panel22, " mm"); });
    trestle_var_add(t, "FP_rohr_LB", [] { return trestle_var_text(161) + QStringLiteral(" LB"); });
    trestle_var_add_window(t, "FP_rohr_LB_text", [](TFestp_01* f) { return trestle_var_with_unit(f->Panel21, " mm"); });
    trestle_var_add(t, "FP_rohr_ZS", [] { return trestle_var_text(309); });
    trestle_var_add_window(t, "FP_rohr_ZS_text", [](TFestp_01* f) { return trestle_var_with_unit(f->Panel19, " N/mm^2"); });
    trestle_var_add(t, "FP_rohr_VPK", [] { return trestle_var_text(271); });
    trestle_var_add_window(t, "FP_rohr_VPK_text", [](TFestp_01* f) { return Trim(f->Panel18->caption()); });
    trestle_var_add(t, "FP_rohr_SL", [] { return trestle_var_text(225); });
    trestle_var_add_window(t, "FP_rohr_SL_text", [](TFestp_01* f) { return trestle_var_with_unit(f->Panel20, " mm"); });
    trestle_var_add(t, "FP_rohr_GBedarf", [] { return trestle_var_text(107) + trestle_var_text(181); });
    trestle_var_add_window(t, "FP_rohr_GBedarf_text",
                           [](TFestp_01* f) {
                               // Four times the saw length the window calculated, as
                               // its total and the order list give it, rather than
                               // four times the rounded length it prints.
                               if (const std::optional<double> saw = f->calculated_saw_length())
                                   return trestle_total_saw_length_text(*saw);
                               return trestle_total_saw_length_text(f->Panel20->caption());
                           });
    trestle_var_add(t, "FP_rohr_AxialS", [] { return trestle_var_text(22); });
    trestle_var_add_window(t, "FP_rohr_AxialS_text",
                           [](TFestp_01* f) { return trestle_var_with_unit(f->Panel24, " N/mm^2"); });
    // The special support's code is the one its check box shows.
    trestle_var_add_window(t, "FP_rohr_Max", [](TFestp_01* f) {
        return QStringLiteral("(") + trestle_var_text(169) + QStringLiteral(" 160 N/mm^2; ") + trestle_var_text(591)
               + QStringLiteral(" ") + f->CheckBox3->caption() + QStringLiteral(" ") + trestle_var_text(169)
               + QStringLiteral(" 40 N/mm^2)");
    });
    trestle_var_add(t, "FP_rohr_Anker", [] { return trestle_var_text(14) + QStringLiteral(" FS"); });
    trestle_var_add_window(t, "FP_rohr_Anker_text", [](TFestp_01* f) { return trestle_var_with_unit(f->Panel28, " kN"); });

    // Order list headings
    trestle_var_add(t, "FP_rohr_BL", [] { return trestle_var_text(1044); });
    trestle_var_add(t, "FP_rohr_Menge", [] { return trestle_var_text(398); });
    trestle_var_add(t, "Menge", [] { return trestle_var_text(398); });
    trestle_var_add(t, "Einheit", [] { return trestle_var_text(1050); });
    trestle_var_add(t, "FP_rohr_Bezeichnung", [] { return trestle_var_text(43); });
    trestle_var_add(t, "Bezeichnung", [] { return trestle_var_text(43); });
    trestle_var_add(t, "FP_rohr_AN", [] { return trestle_var_text(369); });
    trestle_var_add(t, "Artikelnummer", [] { return trestle_var_text(369); });
    // "Anzahl" stands a second time in the chain with the same text; one
    // branch serves both places.
    trestle_var_add(t, "Anzahl", [] { return trestle_var_text(514); });

    // Order rows: a cell of the order list, by column (the family) and row 1 to 3.
    const struct {
        const char* family;
        int column;
    } orderColumns[] = {{"FP_rohr_BL", 0}, {"FP_rohr_Menge", 1}, {"FP_rohr_BZ", 2}, {"FP_rohr_AN", 3}};
    for (int row = 1; row <= 3; ++row)
        for (const auto& c : orderColumns) {
            const QString name = QString::fromLatin1(c.family) + QStringLiteral("0") + QString::number(row);
            const int column = c.column;
            t.add(name, [column, row](ReportCall& call) {
                call.set(Festp_01 ? Festp_01->StringGrid1->cells(column, row) : QString());
            });
        }

    trestle_var_add_window(t, "FP_rohr_Schelle", [](TFestp_01* f) {
        return trestle_var_text(95) + QLatin1Char('\n') + Trim(caption_in_full(f->Panel11));
    });
}
