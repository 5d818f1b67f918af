#include "ReportVariables.h"

#include "TextLookup.h"

void add_manual_branches(ReportBranchTable& t)
{
    // Stands after the statics table's "koordinaten", so that it answers
    // either spelling, in the user-interface language.
    t.add(QStringLiteral("Koordinaten"), [](ReportCall& c) { c.set(lookup_text(145, 0)); });
}
