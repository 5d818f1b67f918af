// The material words of the fixed-point reports (in the program's own
// language, whatever country is printed), the pipe-clamp report's lines and
// the path of the L-bend sketch.
#include "ReportVariables.h"

#include "StdCtrls.h"
#include "Statik01.h"
#include "TextLookup.h"

namespace {

void material_var_add(ReportBranchTable& table, const char* name, std::function<QString(const ReportCall&)> value)
{
    table.add(QLatin1String(name), [value](ReportCall& call) { call.set(value(call)); });
}

}  // namespace

void add_material_branches(ReportBranchTable& t)
{
    const struct {
        const char* name;
        int text;
    } words[] = {{"stahl", 725}, {"sml", 233}, {"kupfer", 498}, {"kunststoff", 541}, {"rohrausw", 215}};
    for (const auto& w : words) {
        const int n = w.text;
        material_var_add(t, w.name, [n](const ReportCall&) { return lookup_text(n, 9); });
    }
    // The pipe clamp's name and the designation column head of its tables,
    // in the report's language.
    material_var_add(t, "ms_RS", [](const ReportCall&) { return lookup_text(222, 10); });
    material_var_add(t, "RS_bezeichnung", [](const ReportCall&) { return lookup_text(1285, 10); });
    // Placeholders of the pipe-clamp template: always empty, never the value passed in.
    for (const char* name : {"RS_x", "RS_y", "RS_Decke"})
        material_var_add(t, name, [](const ReportCall&) { return QString(); });
    material_var_add(t, "RS_Fehler",
                     [](const ReportCall&) { return Statik1 ? Statik1->Memo1->text() : QString(); });
    // The L-bend window writes the sketch there when it is painted for the report.
    material_var_add(t, "IM_LBogen", [](const ReportCall& call) { return call.data_file(QStringLiteral("IM_LBogen.bmp")); });
}
