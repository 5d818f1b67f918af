#pragma once
// Small helpers the blocks of the construction painting share.
#include "EditorRow.h"
#include "PaintFrame.h"

class QString;
class TForm;
class TGraph01;
class TSpeedButton;
struct MemberExtents;

namespace editor_paint {
int itrunc(double v);
// Screen x of a row's x; remembered as the frame's last x.
int nx_of(PaintFrame& f, int xi);
// Ceiling and floor constructions: widens the horizontal reach the next
// automatic fit uses.
void widen_reach(PaintFrame& f, double r);
void write_extent(TGraph01* g, const EditorRow& row, ElementField field, double v);
// The W30/W34 extents a block computed, in one write; an absent one is
// left as it is.
void write_extents(TGraph01* g, const EditorRow& row, const MemberExtents& e);
// widen_reach, and the editor's reach field Edit8a alike.
void widen(TGraph01* g, PaintFrame& f, double r);
int item_index_of(TForm* form, const char* name, int absent);
// A row of the load auto-correction table for a load outside its span.
void add_correction_row(const QString& name, double xf, double yf, const QString& zn);
void show_load_warnings();
bool down(TSpeedButton* b);
}  // namespace editor_paint
