#pragma once
// A report that is refused says why before anything else is asked (print
// dialog, save question, file name): its first line names the cause (an
// exceeded limit, an unstable construction, a missing member, a load on no
// member), the warnings of the run and the limits its components exceed
// follow one a line, and the last line says that the preview, the printout
// or the PDF is not made.
#include "StaticsReportRules.h"

#include <QString>

// The refusal's text for `target`. `runRefused`: the calculation stopped
// at a check (without any warning the refusal then says only that it
// stopped; its own message said at what). `mode` is the text store's
// language mode of the first and the last line.
QString report_refusal_text(RefusalTarget target, bool runRefused, int mode);

// Where the statics menu's flags send the report being made.
RefusalTarget report_refusal_target();

// Whether the result windows hold what a calculation of the construction
// as it stands wrote. A run that stops at a check (not stable, a missing
// member, no section values, a bearing force not taken ...) releases
// automatic recalculation and leaves figures of the run before it, of
// another construction, in the windows; in the fire case the fire-case
// check must have run.
bool report_results_calculated(bool fireCase);

// Calculates the construction where its results are not its own as it
// stands (or the print option asks for it) and refuses the report when
// that run was refused: the refusal is shown and true comes back. Checks
// that a run leaves to the painting of its results are made first, so the
// warnings are complete.
bool refuse_report_of_refused_run(bool fireCase);

// A PDF asked for while the warnings refuse it (outside the fire case, with
// the error display on): the refusal is shown, naming the cause, the
// warnings and limits, and true comes back; nothing has been asked or
// written. False when the PDF may be made, or when no PDF was asked for.
// The fire case lets the PDF pass whatever the warnings. A preview or a
// printout is refused so only for a load that no member carries.
bool refuse_pdf_for_limits();
