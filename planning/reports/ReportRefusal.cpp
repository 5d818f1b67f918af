// The refusal of a statics, portal or pipe-clamp report, shown before the
// print dialog and the save question: each says what stops it.
#include "ReportRefusal.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "Druckop.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "PortalReportSteps.h"
#include "Statik01.h"
#include "StaticsAccess.h"
#include "StdCtrls.h"
#include "SystemDataValues.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "Zfl01.h"
#include "speicher.h"

namespace {

// The warnings are written in the user's language (mode 0).
RefusalMarks refusal_marks()
{
    RefusalMarks m;
    m.unstable = lookup_text(142, 0);
    m.missingMember = {lookup_text(1913, 0), lookup_text(937, 0)};
    m.loadOffMemberEnds = {lookup_text(1600, 0), lookup_text(1601, 0)};
    return m;
}

// The calculation's results stand for the construction as it is while
// automatic recalculation is on: every change recalculates. In the fire
// case the fire-case check must have run too.
bool results_current(bool fireCase)
{
    return ZelPlan->SpeedButton28->down() && (!fireCase || ZelPlan->feuer1->tag() == 1);
}

// A preview or printout of results that leave out a load carried by no
// member would show them as the construction's proof: refused as the PDF
// is, whatever else the warnings say. Exceeded limits alone let a preview
// or printout pass, its cover saying so.
bool refuse_report_of_load_on_no_member()
{
    if (!limits_refuse_pdf(Statik1->Memo1->lines().Count(), ZelPlan->TB_Fehler->down(), ZelPlan->feuer->tag() != 0))
        return false;
    const QStringList why = report_refusal_reasons(Statik1->Memo1->lines().list(),
                                                   speicher->Memo_AKWK->lines().list(), lookup_text(115));
    if (report_refusal_cause(why, refusal_marks(), false) != RefusalCause::LoadOnNoMember)
        return false;
    Application->MessageBox(report_refusal_text(report_refusal_target(), false, 0), lookup_text(8),
                            MB_OK | MB_ICONWARNING);
    return true;
}

}  // namespace

QString report_refusal_text(RefusalTarget target, bool runRefused, int mode)
{
    const QStringList why = report_refusal_reasons(Statik1->Memo1->lines().list(),
                                                   speicher->Memo_AKWK->lines().list(), lookup_text(115));
    const RefusalTexts texts = report_refusal_texts(report_refusal_cause(why, refusal_marks(), runRefused), target);
    return lookup_text(texts.head, mode) + (why.isEmpty() ? QString() : QLatin1Char('\n') + why.join(QLatin1Char('\n')))
           + QStringLiteral(" \n\t -") + lookup_text(texts.cancelled, mode) + QStringLiteral("-");
}

RefusalTarget report_refusal_target()
{
    if (ZelPlan->SpeichernalsPDFneu1->tag() == 1)
        return RefusalTarget::Pdf;
    return ZelPlan->Druckenneu1->tag() == 1 ? RefusalTarget::Print : RefusalTarget::Preview;
}

bool report_results_calculated(bool fireCase)
{
    if (fireCase)
        return ZelPlan->feuer1->tag() == 1;
    return ZelPlan->SpeedButton28->down() || ZelPlan->statics_stages_complete();
}

bool refuse_report_of_refused_run(bool fireCase)
{
    if (druckoption->CheckBoxBerechnen->checked() || !results_current(fireCase))
        report_step_recalculate(ZelPlan);
    // A portal's members are checked as the editor paints them: painted
    // now, or the warnings of this run would come only after the report.
    if (awaited_painted_checks() == PaintedChecks::PortalMembers && Graph01)
        Graph01->PaintBox1Paint(Graph01);
    if (report_results_calculated(fireCase))
        return false;
    // The result windows still hold figures of no calculation of this
    // construction, and the report would print them as the proof.
    Application->MessageBox(report_refusal_text(report_refusal_target(), true, 0), lookup_text(8),
                            MB_OK | MB_ICONWARNING);
    return true;
}

bool refuse_pdf_for_limits()
{
    if (ZelPlan->SpeichernalsPDFneu1->tag() != 1)
        return refuse_report_of_load_on_no_member();
    if (!limits_refuse_pdf(Statik1->Memo1->lines().Count(), ZelPlan->TB_Fehler->down(), ZelPlan->feuer->tag() != 0))
        return false;
    // The report's words follow the print country, as the PDF would.
    Application->MessageBox(report_refusal_text(RefusalTarget::Pdf, false, 10), lookup_text(8, 10),
                            MB_OK | MB_ICONWARNING);
    return true;
}
