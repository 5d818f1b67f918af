#include "UndoRestore.h"

#include "DB.h"
#include "ElementUndo.h"

int restore_last_deleted(TDataSet& ohne1, TDataSet& ohne)
{
    if (!ohne1.Active())
        ohne1.Open();
    const int held = ohne1.RecordCount();
    if (held == 0)
        return 0;
    ohne1.Last();
    ohne.First();
    ohne.Append();
    for (const QString& name : element_undo::columns()) {
        // The stored value as it was copied: a text round trip would round
        // reals and turn empty values into 0.
        ohne.FieldByName(name).setValue(ohne1.FieldByName(name).Value());
    }
    ohne.Post();
    ohne1.Last();
    ohne1.Delete();
    return held;
}
