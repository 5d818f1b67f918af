#pragma once
// The row a frame placement form overwrites in change mode.
#include <QtGlobal>

// The record number of the row with this ID (the row the change was opened
// for, wherever a sort has moved it since); recNo when no such ID is known.
int frame_change_record(qint64 id, int recNo);
