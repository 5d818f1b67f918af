// Loads on the fixing elements, buckling, anchors, notes, project remarks,
// the construction's path, the attachment line, two pictures and the
// warnings and calculation notes of the portal reports.
#include "ReportVariables.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Fastseitenu.h"
#include "FixingTexts.h"
#include "NumberRoutines.h"
#include "StdCtrls.h"
#include "Statik01.h"
#include "SysUtils.h"
#include "TextLookup.h"
#include "konstruktionsauswahlu.h"
#include "matrix4Cu.h"
#include "projektFP1.h"
#include "projektLBogen1.h"
#include "projektUBogen.h"
#include "projektaxial1.h"
#include "projektstatik.h"
#include "zelmorbild.h"

namespace {

QString fixing_text(int n)
{
    return lookup_text(n, 10);
}

QStringList fixing_list_lines(TListBox* list)
{
    return list ? list->items().list() : QStringList();
}

// Field n of the list's line at the record number of the band's data set.
QString fixing_row_field(TListBox* list, const char* dataSet, int n)
{
    return extract_field(report_line(fixing_list_lines(list), report_rec_no(QLatin1String(dataSet))), n);
}

bool fixing_ceiling_with_anchors()
{
    return matrix4C && matrix4C->DE_AN_Pontix->down();
}

// A ceiling kind whose rail hangs from a profile holder: the anchor rows
// then name the holder and its two anchors.
bool fixing_profile_holder_case()
{
    return konstruktionsauswahl && konstruktionsauswahl->SP_DE_AN->down() && Statik1
        && Statik1->SpeedButton48->enabled();
}

bool fixing_portal_kind()
{
    return konstruktionsauswahl
        && (konstruktionsauswahl->SP_UP_DE->down() || konstruktionsauswahl->SP_UP_FB->down());
}

bool fixing_project_remarks_printed()
{
    return projektstatik && projektstatik->Memo7->lines().Count() > 0 && druckoption
        && druckoption->CheckBox6->checked();
}

QString fixing_whole_memo(const TMemo* memo)
{
    return memo ? fixing_memo_text(memo->lines().list()) : QString();
}

// The fields of a row of the fixing loads. Outside the profile-holder case
// the ceiling with anchors has no such table.
void add_fixing_load_row(ReportBranchTable& table, const char* name, int field)
{
    table.add(QLatin1String(name), [field](ReportCall& c) {
        QString answer;
        if (!fixing_ceiling_with_anchors() || fixing_profile_holder_case())
            answer = fixing_row_field(fastseiten ? fastseiten->LB_BeBe : nullptr, "UserPage4_1", field);
        c.set(answer);
    });
}

void add_fixing_row(ReportBranchTable& table, const char* name, TListBox* Tfastseiten::*list, const char* dataSet,
                    int field)
{
    table.add(QLatin1String(name), [list, dataSet, field](ReportCall& c) {
        c.set(fixing_row_field(fastseiten ? fastseiten->*list : nullptr, dataSet, field));
    });
}

void add_fixing_text(ReportBranchTable& table, const char* name, int n)
{
    table.add(QLatin1String(name), [n](ReportCall& c) { c.set(fixing_text(n)); });
}

// The force headings name Fy first on walls (k = 0) and Fx first on
// ceilings and floors; a negative kind has none.
void add_fixing_force_heading(ReportBranchTable& table, const char* name, bool firstPair, const char* suffixKey)
{
    table.add(QLatin1String(name), [firstPair, suffixKey](ReportCall& c) {
        if (c.k < 0)
            return;
        const bool fy = (c.k == 0) == firstPair;
        c.set((fy ? QStringLiteral("Fy ") : QStringLiteral("Fx ")) + c.shared.value(QLatin1String(suffixKey)));
    });
}

}  // namespace

void add_fixing_branches(ReportBranchTable& t)
{
    // Loads on the fixing elements.
    add_fixing_text(t, "belastung_befestigungselemente", 36);
    add_fixing_text(t, "BeBe_bauteil", 27);
    t.add_block(QStringLiteral("BeBe_bauteil"), [](ReportCall& c) {
        c.shared.insert(QStringLiteral("BeBe_zul"), fixing_qualifier(fixing_text(100)));
        c.shared.insert(QStringLiteral("BeBe_vorh"), fixing_qualifier(fixing_text(99)));
    });
    add_fixing_force_heading(t, "BeBe_F1B", true, "BeBe_zul");
    add_fixing_force_heading(t, "BeBe_F2B", true, "BeBe_vorh");
    t.add(QStringLiteral("BeBe_M1B"), [](ReportCall& c) {
        if (c.k >= 0)
            c.set(fixing_text(182));
    });
    add_fixing_force_heading(t, "BeBe_F3B", false, "BeBe_zul");
    add_fixing_force_heading(t, "BeBe_F4B", false, "BeBe_vorh");
    add_fixing_text(t, "BeBe_kN", 135);
    add_fixing_text(t, "BeBe_kNm", 137);
    const char* loadRows[] = {"BeBe_Bez01", "BeBe_x", "BeBe_y", "BeBe_F1", "BeBe_F2", "BeBe_M1", "BeBe_F3", "BeBe_F4"};
    for (int i = 0; i < 8; ++i)
        add_fixing_load_row(t, loadRows[i], i);

    // Buckling.
    add_fixing_text(t, "Knickung", 136);
    add_fixing_text(t, "kn_LangB", 149);
    add_fixing_text(t, "kn_zul", 100);
    add_fixing_text(t, "kn_vorh", 99);
    add_fixing_text(t, "kn_mm", 180);
    const char* bucklingRows[] = {"kn_Bez01", "kn_x", "kn_y", "kn_Lang", "kn_F1", "kn_F2"};
    for (int i = 0; i < 6; ++i)
        add_fixing_row(t, bucklingRows[i], &Tfastseiten::LB_Knick, "UserPage4_2", i);

    // Anchors; a profile holder is fixed with two anchors, and its row
    // carries the pair's resultant force.
    t.add(QStringLiteral("Anker"), [](ReportCall& c) {
        c.set(fixing_profile_holder_case() ? QStringLiteral("Trägerprofilhalter") : fixing_text(11));
    });
    t.add(QStringLiteral("ankerberechnung"),
          [](ReportCall& c) { c.set(fixing_text(12) + QStringLiteral(" / ") + fixing_text(1097)); });
    add_fixing_text(t, "anker_NK", 188);
    add_fixing_text(t, "anker_scher", 226);
    add_fixing_text(t, "anker_res", 212);
    t.add(QStringLiteral("anker_Bez01"), [](ReportCall& c) {
        QString v = fixing_row_field(fastseiten ? fastseiten->LB_anker : nullptr, "UserPage4_3", 0);
        if (fixing_profile_holder_case() && v.size() >= 4)
            v = QStringLiteral("Trägerprofilhalter");
        c.set(v);
    });
    add_fixing_row(t, "anker_x", &Tfastseiten::LB_anker, "UserPage4_3", 1);
    add_fixing_row(t, "anker_y", &Tfastseiten::LB_anker, "UserPage4_3", 2);
    t.add(QStringLiteral("anker_01"), [](ReportCall& c) {
        QString v = fixing_row_field(fastseiten ? fastseiten->LB_anker : nullptr, "UserPage4_3", 3);
        if (fixing_profile_holder_case() && v.size() >= 4)
            v = fixing_text(4);
        c.set(v);
    });
    add_fixing_row(t, "anker_F1", &Tfastseiten::LB_anker, "UserPage4_3", 4);
    add_fixing_row(t, "anker_F2", &Tfastseiten::LB_anker, "UserPage4_3", 5);
    t.add(QStringLiteral("anker_F3"), [](ReportCall& c) {
        QString v = fixing_row_field(fastseiten ? fastseiten->LB_anker : nullptr, "UserPage4_3", 6);
        if (fixing_profile_holder_case() && !v.isEmpty())
            v = fixing_halved_force_text(StrToFloat(v));
        c.set(v);
    });

    // Notes and remarks.
    add_fixing_text(t, "hinweis_B", 121);
    t.add(QStringLiteral("hinweis_text"), [](ReportCall& c) {
        c.set(report_line(fixing_list_lines(fastseiten ? fastseiten->LB_HW : nullptr), report_rec_no(QStringLiteral("UserPage4_4"))));
    });
    add_fixing_text(t, "bemerkungen_B", 40);
    // The statics report prints the remarks line by line and only with the
    // print option; the fixed-point reports print them as one block.
    t.add(QStringLiteral("bemerkungen_text"), [](ReportCall& c) {
        if (report_module_is(1)) {
            if (!fixing_project_remarks_printed())
                c.set(QStringLiteral(" \n \n"));
            else
                c.set(report_line(projektstatik->Memo7->lines().list(), report_rec_no(QStringLiteral("UserPage4_5"))));
        }
        if (report_module_is(2) && projektLBogen1)
            c.set(fixing_whole_memo(projektLBogen1->Memo7));
        if (report_module_is(3) && projektUBogen)
            c.set(fixing_whole_memo(projektUBogen->Memo7));
        if (report_module_is(4) && projektaxial1)
            c.set(fixing_whole_memo(projektaxial1->Memo7));
        if (report_module_is(5) && projektFP1)
            c.set(fixing_whole_memo(projektFP1->Memo7));
    });
    add_fixing_text(t, "bemerkungen_portal", 40);
    t.add(QStringLiteral("bemerkungen_portal_text"), [](ReportCall& c) {
        const QString end = QStringLiteral(" \n \n");
        c.set(fixing_project_remarks_printed() ? fixing_whole_memo(projektstatik->Memo7) + end : end);
    });

    // Path of the construction file, attachments and pictures.
    add_fixing_text(t, "pfad_B", 196);
    t.add(QStringLiteral("pfad_text"),
          [](ReportCall& c) { c.set(projektstatik ? projektstatik->Panel1->caption() : QString()); });
    add_fixing_text(t, "pfad_portal", 196);
    t.add(QStringLiteral("pfad_portal_text"), [](ReportCall& c) {
        c.set(QStringLiteral("\n") + (projektstatik ? projektstatik->Panel1->caption() : QString()));
    });
    t.add(QStringLiteral("anlagen"), [](ReportCall& c) {
        c.set(fixing_text(15) + QStringLiteral(" \n\n") + (zelmorbild ? zelmorbild->Edit1->text() : QString())
              + QStringLiteral("\n\n"));
    });
    t.add(QStringLiteral("bild02"), [](ReportCall& c) { c.set(c.data_file(QStringLiteral("pontixA05.bmp"))); });
    t.add(QStringLiteral("bildpuDE"), [](ReportCall& c) { c.set(c.data_file(QStringLiteral("vorschpuDE.bmp"))); });

    // Warnings and calculation notes of the portal reports.
    t.add(QStringLiteral("PU_fehler_warnungen_text"), [](ReportCall& c) {
        c.set(fixing_portal_kind() && Statik1 ? fixing_whole_memo(Statik1->Memo1) : QString());
    });
    t.add(QStringLiteral("PU_anmerkung_zur_berechnung_text"), [](ReportCall& c) {
        c.set(fixing_portal_kind() && projektstatik ? fixing_whole_memo(projektstatik->Memo5) : QString());
    });
}
