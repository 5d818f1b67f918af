#pragma once
// Undo of a deletion: the last undo copy in ohne1 goes back into ohne as a
// new row (a new ID), and the copy leaves ohne1.
class TDataSet;

// Restores the last row of ohne1 into ohne. Returns how many copies ohne1
// held before (0: nothing to restore, nothing changed).
int restore_last_deleted(TDataSet& ohne1, TDataSet& ohne);
