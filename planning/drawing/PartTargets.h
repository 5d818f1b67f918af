#pragma once
// Where the running program keeps what the drawing routines read, and the
// devices their draw targets stand for. part_context() is wired to these.
class QString;
class TCanvas;
struct PartEnv;

// Reads the draw target, print factor, mark, construction kind, switches
// and values of the current element from the windows into env. A caption of
// konstruk that is not an integer raises EConvertError.
void read_part_env(PartEnv& env);

// The canvas of a draw target or PartDevice, nullptr when there is none.
// For the hover picture it first clears the picture (only while the hover
// flag is "0": otherwise the drawing stays on the editor canvas).
TCanvas* part_target_canvas(int device);

// The print factor typed in the main window's Edit3; 1 when it is no
// positive integer.
int main_window_print_factor();

// is_element_marked: column 0 of the element list's grid, in the row of the
// current ohne record (row 1 when ohne is empty), holds "*".
bool is_element_marked();

// Arm height in mm of a cantilever bracket from the catalogue (series 8:
// AK08_10, otherwise AK07_10); -1 when the catalogue has no such bracket.
double catalogue_cantilever_arm_height(const QString& designation, int series);
