#pragma once
// A statics report that is refused says why before anything else is asked
// (print dialog, save question, file name): the warnings of the run and the
// limits its components exceed, and that the report is not made, in the
// words of what was asked for.
#include <QString>

// The text of a refusal: text `head`, the reasons one a line (the warnings
// list and the exceeded component limits), and that the printout, or the
// PDF, is cancelled; text `headAlone` where there is no reason to name (the
// check that stopped the calculation said why in its own message). `mode`
// is the text store's language mode of the head's and the ending's words.
QString report_refusal_text(int head, int headAlone, bool pdf, int mode);

// A PDF asked for while the warnings refuse it (outside the fire case, with
// the error display on): the refusal is shown, naming the warnings and
// limits, and true comes back; nothing has been asked or written. False
// when the PDF may be made, or when no PDF was asked for.
bool refuse_pdf_for_limits();
