#pragma once
// What the bracket and holder placement forms share beyond their base form:
// the element table as the conflict scans see it, rows found by their ID,
// the steps that follow a placement, and the building environment as the
// previews read it.
#include "PlacementPreview.h"
#include "PlacementRows.h"
#include "ColumnReach.h"

#include <QString>

#include <functional>

class TADOQuery;
class TDBGrid;
class TForm;
class TSpeedButton;

namespace placement {

TADOQuery& ohne();
int konstruk();
QString text(int n);
// Every row of the element table in record order.
std::vector<PlacedElement> element_rows();
// ID of the current row of the element table.
qint64 current_id();
// Record number of the row with that ID; 0 when it is gone.
int record_of(qint64 id);
// Appends a row, or edits the row with that ID; false (nothing written,
// the user told) when a change names a row that no longer exists.
bool write_row(const ElementRow& row, qint64 changeId);
// An OK box: the text under title text 360 "Aktion abgebrochen".
void refuse(const QString& message);
void refuse_kind(int kindText);  // kind, a blank and text 372
// A bracket or holder of a ceiling or floor construction at height y, as
// the y field shows it, `along` mm along the column from where the column
// is fixed: refused when that lies past the column's end, naming the field,
// the column and the height of its end. True when refused; the caller then
// writes nothing and keeps its window open with what was typed.
bool refuse_past_column_end(double y, double along);

// The "Ändern" of a dialog: for a dialog opened for a change, take_over
// runs with its element's ID; otherwise the first marked row of the kind in
// the element list runs it (marks of other kinds are passed over). Returns
// whether take_over ran.
bool change_marked(const TForm* dialog, const QString& kind, const std::function<void(qint64 id)>& take_over);

// Status "Verändert" and the element order every writer leaves behind.
void mark_changed_and_sort();
void clear_marks();
void rebuild_list();
void recalculate_if_down();
void recalculate_if_auto();
void end_change();  // closes the element list, shows it again through "Datenbank", clears marks, "Auto"
void cross_cursor();
void repaint_canvas();
void repaint_preview_box();

// First activation: top 125 and the right edge 25 px inside the editor's.
void place_beside_editor(TForm* form, int& flag);
// Font size 7 at exactly 120 pixels per inch, else 8.
int form_font_size();
// Titles a column of a selection grid with `title`, widened to show it
// whole (the grid scrolls when its columns need more than it has).
void set_column_title(TDBGrid* grid, int column, const QString& title, int least);
// Glyph of a picture of the hidden picture store.
void set_glyph(TSpeedButton* b, const char* storeName);
// The second orientation button beside "Lage" shows the turn it makes.
void set_turn_glyph(TSpeedButton* b);
// A component picture of the store, drawn to the image's size.
void set_picture(TImage* image, const char* storeName);
bool follow_pointer();  // "Mauskontakt x - , y - Koordinate (Zeichenfläche)"

// The building environment's plinths and beams.
PreviewPlinths plinths();
// A number of the building environment: "lage0", "lagex0", the walls
// "Edit1", "Edit2", the ceiling "Edit3" and the floor "Edit4".
double env(const char* editName);

}  // namespace placement
