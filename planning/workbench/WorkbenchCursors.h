#pragma once
// The workbench's own mouse cursors, registered in the screen's cursor
// table under the numbers the palette gives the editor canvas.
#include <QCursor>
#include <QString>

#include <vector>

struct WorkbenchCursor {
    int number;
    const char* resource;   // the name the cursor is known by
    const char* glyph;      // what the picture shows beside the cross
    bool drawn;             // false: no picture under this name, the default cursor shows
};

const std::vector<WorkbenchCursor>& workbench_cursors();
QCursor make_workbench_cursor(const WorkbenchCursor& c);
