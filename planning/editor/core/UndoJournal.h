#pragma once
// What the undo command takes back: the user's steps on the element table
// ohne, the last first. A placement is known by the rows it appended (IDs
// only grow, so the rows above the highest ID seen last are new), a change
// by the values its element had before, a deletion by its copy in the undo
// table ohne1 (one step per deleted row, restored by restore_last_deleted).
#include <QVariant>

#include <vector>

class TDataSet;

namespace element_undo {

enum class UndoOutcome {
    Nothing,       // no step left: nothing changed
    Undone,        // the last step was taken back
    ElementGone,   // the element of the last step is gone: nothing changed, the step is dropped
};

class Journal {
public:
    // A construction opened or begun: what came before is not undone.
    void reset(const TDataSet& ohne);
    // Rows written in one go over a construction whose `replaced` rows were
    // all just deleted (each deletion a step): the rows now in ohne are the
    // restore's.
    // Taking the restore back removes them together with bringing back the
    // last deleted row, so no row stands twice; the further deleted rows
    // come back one per step.
    void note_restore(const TDataSet& ohne, int replaced);
    // Before a change writes the element on which ohne stands.
    void note_change(const TDataSet& ohne);
    // Before the element on which ohne stands is deleted (after its copy
    // went to ohne1).
    void note_deletion(const TDataSet& ohne);
    // Whether a step is left to take back.
    bool can_undo(const TDataSet& ohne);
    // Takes the last step back; ohne1 gives the deleted rows back.
    UndoOutcome undo(TDataSet& ohne, TDataSet& ohne1);

private:
    struct Step {
        enum Kind { Placed, Changed, Deleted, Restored } kind;
        qint64 id = 0;                  // the element (Deleted: as it was before)
        std::vector<QVariant> before;   // Changed: element_undo::columns(), in order
        std::vector<qint64> rows;       // Restored: the rows the restore wrote
        bool replacedRows = false;      // Restored: the steps below are its deletions
    };
    UndoOutcome undo_deletion(const Step& s, TDataSet& ohne, TDataSet& ohne1);
    void undo_restore(const Step& s, TDataSet& ohne);
    // The element of the earlier steps, brought back under a new ID.
    void renamed(qint64 was, qint64 now);
    // Rows appended since the journal last looked are placements.
    void note_placements(const TDataSet& ohne);
    // Drops changes at the top that wrote nothing (a refused or equal write).
    void drop_unchanged(TDataSet& ohne);
    std::vector<Step> steps_;
    qint64 knownMaxId_ = 0;
};

}  // namespace element_undo
