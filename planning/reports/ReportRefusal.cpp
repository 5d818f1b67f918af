// The refusal of a statics, portal or pipe-clamp report, shown before the
// print dialog and the save question: each says what stops it.
#include "ReportRefusal.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "Statik01.h"
#include "StaticsReportRules.h"
#include "StdCtrls.h"
#include "SystemDataValues.h"
#include "TextLookup.h"
#include "Zelpl01.h"
#include "speicher.h"

QString report_refusal_text(int head, int headAlone, bool pdf, int mode)
{
    const QStringList why = report_refusal_reasons(Statik1->Memo1->lines().list(),
                                                   speicher->Memo_AKWK->lines().list(), lookup_text(115));
    // A PDF is not printed: its refusal says that no PDF is made.
    const QString cancelled = pdf ? lookup_text(1910, mode) : lookup_text(67, mode);
    return lookup_text(why.isEmpty() ? headAlone : head, mode) + (why.isEmpty() ? QString() : QLatin1Char('\n') + why.join(QLatin1Char('\n')))
           + QStringLiteral(" \n\t -") + cancelled + QStringLiteral("-");
}

bool refuse_pdf_for_limits()
{
    if (ZelPlan->SpeichernalsPDFneu1->tag() != 1)
        return false;
    if (!limits_refuse_pdf(Statik1->Memo1->lines().Count(), ZelPlan->TB_Fehler->down(), ZelPlan->feuer->tag() != 0))
        return false;
    // The report's words follow the print country, as the PDF would.
    Application->MessageBox(report_refusal_text(964, 964, true, 10), lookup_text(8, 10),
                            MB_OK | MB_ICONWARNING);
    return true;
}
