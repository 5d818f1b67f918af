#pragma once
// The fire-case choice of the workbench turned into the allowable stress
// fy,zul (N/mm²), and the temperature the user picks in the free-temperature
// dialog.
#include <QString>

// Items of the fire-case choice, in their order.
enum FireItem { fire_300 = 0, fire_600 = 1, fire_free = 2, fire_fwd30 = 3, fire_fwd60 = 4,
                fire_fwd90 = 5, fire_fwd120 = 6 };

// fy,zul in N/mm² for a fire-case item; temperature_c (°C) is read for the
// free-temperature item only. Steel temperatures give 235 N/mm² times the
// strength factor at that temperature; the durations have fixed values.
// An item outside 0..6 gives -1.
double fire_allowable_stress(int item, double temperature_c = 0);

// The temperature the dialog opens with: the number on the drawing's fire
// caption, cut to whole degrees and at least 80 °C.
int fire_dialog_start(const QString& fire_caption);

// Drawing scale in per cent of the scale page's fixed steps (items 0..15);
// -1 for no step.
int scale_step(int item);
