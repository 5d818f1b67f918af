#pragma once
// The lines a fixed-point module's project file would hold, as its window
// shows the project now (module 0 L-bend, 1 U-bend, 2 axial compensator,
// 3 trestle). Nothing is checked or written: the change mark compares them.
#include <QStringList>

QStringList fixed_point_project_lines(int module);
