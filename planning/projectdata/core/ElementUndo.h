#pragma once
// The undo copy of the element table: before a row of ohne is deleted it is
// copied into ohne1, so that the undo command can bring it back.
#include <QStringList>

class TDataSet;

namespace element_undo {

// The columns copied, in the order the copy handles them (ID is never copied).
const QStringList& columns();

// Appends the current record of ohne to ohne1 (LE = "L") and posts it.
void copy_current(TDataSet& ohne, TDataSet& ohne1);

}
