#pragma once
// What the input dialogs share: reaching controls of other windows by
// name, the construction orientation, messages by text number, the
// placement beside the editor and the common refresh after a write.
#include <QString>
#include <QWidget>

class TADOQuery;
class TForm;

namespace input {

// A control of another window by its designer name; nullptr when that
// window does not have it.
template <class T>
T* control(QWidget* window, const char* name)
{
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

QString text(int n);
// konstruk of the workbench as a whole number.
int konstruk();
QString lage0_text();
QString lagex0_text();
int lage0();
bool portal_kind();     // SP_UP_DE or SP_UP_FB down
bool fire_case();       // feuer.Tag of the main window is 1
TADOQuery& ohne();
// An OK box titled by text number.
void message(const QString& text, int caption);

// Top 125 and right edge 25 pixels inside the editor's right edge, once.
QPoint beside_editor(const TForm* dialog);
void place_beside_editor(TForm* dialog, int& placed_flag);
// Placement mode of the canvas back to idle with the cross cursor.
void end_placement();
// The recalculation when the main window's Panel31 reads "Auto".
void recalculate_if_auto();
void mark_changed();
// The two refresh sequences every writer of ohne runs after posting.
void refresh_after_placement();
void refresh_after_change();
void sort_ohne();
// Sizes, places and shows the element list, clears its marks, redraws.
void show_element_list();

}  // namespace input
