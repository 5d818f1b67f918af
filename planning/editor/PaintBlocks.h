#pragma once
// Small helpers the blocks of the construction painting share.
#include "EditorRow.h"
#include "PaintFrame.h"

class QString;
class TForm;
class TGraph01;
class TSpeedButton;

namespace editor_paint {
int itrunc(double v);
// Screen x of a row's x; remembered as the frame's last x.
int nx_of(PaintFrame& f, int xi);
// Ceiling and floor constructions: widens the horizontal reach the next
// automatic fit uses.
void widen_reach(PaintFrame& f, double r);
void write_extent(TGraph01* g, const EditorRow& row, ElementField field, double v);
int item_index_of(TForm* form, const char* name, int absent);
// A row of the load auto-correction table for a load outside its span.
void add_correction_row(const QString& name, double xf, double yf, const QString& zn);
void show_load_warnings();
bool down(TSpeedButton* b);
}  // namespace editor_paint
